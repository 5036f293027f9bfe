// Reading a command's operands from the current command-file line.
#include "simulator/shell/command_operands.h"

#include <utility>

#include "simulator/machine/access.h"
#include "simulator/machine/errors.h"
#include "simulator/shell/argument_evaluator.h"
#include "simulator/shell/command_file.h"
#include "simulator/shell/memory_spaces.h"
#include "simulator/shell/shell.h"

namespace vshell {

namespace {
// A reader works on its own copy of the line position and reads the operands from left to right;
// the command line itself moves only when commit() writes that copy back. A handler that returns
// before commit() leaves the line where it was. Texts stop in front of their delimiter, so comma()
// has to be called between two operands.
constexpr int bad_space = 321;
bool is_blank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

operand_reader::operand_reader(shell& s) : s_(s), p_(s.cmd.ptr()) {}

bool operand_reader::number(int flags, std::uint32_t& value) {
  if (stc(s_.evaluator, p_, flags) != 0) return false;
  value = s_.evaluator.stc_result;
  // The position moves only on success, by the characters stc used.
  p_ += s_.evaluator.stc_character_count;
  return true;
}

bool operand_reader::comma() {
  const char* q = p_;
  while (is_blank(*q)) ++q;
  if (*q != ',') return false;
  p_ = separator(q);
  return true;
}

std::string operand_reader::text() {
  std::string t;
  p_ = xfer_operand(p_, t);
  return t;
}

bool operand_reader::all() {
  const char* q = p_;
  while (is_blank(*q)) ++q;
  if (std::string_view(q).substr(0, 3) != "ALL") return false;
  const char after = q[3];
  // ALLOC is not ALL. Reading q[3] stays inside the text, as after three matched characters it is
  // at worst the NUL.
  if (after != '\0' && after != ' ' && after != ';' && after != '\n') return false;
  p_ = q + 3;
  return true;
}

bool operand_reader::empty_operand() const {
  const char* q = p_;
  while (is_blank(*q)) ++q;
  return *q == ',' || *q == ';' || *q == '\n' || *q == '\0';
}

bool operand_reader::space(std::uint8_t& code) {
  code = program_space;
  if (!comma()) return true;
  const int decoded = decode_fill_space(text());
  // Here 0 becomes error 321, while fill_space() hands the 0 to its caller.
  if (decoded == 0) {
    vsim::error(s_.m, bad_space);
    return false;
  }
  code = static_cast<std::uint8_t>(decoded);
  return true;
}

bool operand_reader::address_range(std::uint32_t& low, std::uint32_t& high, std::uint8_t& space) {
  vsim::machine& m = s_.m;
  if (!number(stc_flags::hexadecimal, low)) return false;
  if (vsim::check_address_size(m, low)) return vsim::error332(m, low), false;
  if (!comma()) return error5003(m), false;
  if (!number(stc_flags::hexadecimal, high)) return false;
  if (vsim::check_address_size(m, high)) return vsim::error332(m, high), false;
  if (!this->space(space)) return false;
  // Both ends have passed the size check by now: 200,100 becomes low 200 and high 100 before the
  // swap, 100 and 200 after it.
  if (low > high) std::swap(low, high);
  return true;
}

int operand_reader::fill_space() {
  if (!comma()) return program_space;
  return decode_fill_space(text());
}

std::string operand_reader::word() {
  std::string t = text();
  // text() has already stepped over the whole operand, so "ABC DEF" yields "ABC" and DEF is not
  // read again.
  if (auto end = t.find_first_of(" \t"); end != std::string::npos) t.resize(end);
  return t;
}

void operand_reader::commit() { s_.cmd.set_ptr(p_); }

}  // namespace vshell
