// The breakpoint commands in their command-file form: operands read, the tables changed, messages raised.
#include "simulator/shell/breakpoint_commands.h"

#include <optional>

#include "simulator/machine/access.h"
#include "simulator/machine/errors.h"
#include "simulator/shell/command_operands.h"
#include "simulator/shell/shell.h"

namespace vshell {

namespace {

// The bases given to operand_reader::number: addresses and the values of registers and memory are
// read as hexadecimal, cycle counts as decimal. The pass count of a program breakpoint goes
// through plain_decimal instead.
constexpr int hex = stc_flags::hexadecimal;
constexpr int dec = stc_flags::decimal;
constexpr int illegal_register = 147;

// Raises the message of a result: 0 when the command goes on, 1 when it fails. A full
// program or cycle table ends the command without failing it.
int report(shell& s, break_result r, std::uint32_t address) {
  // Apart from the address error, which needs the address in its text, the number of the message
  // is the numeric value of break_result itself, so a new enumerator with its own message needs no
  // case here unless its return value differs.
  switch (r) {
    case break_result::done: return 0;
    case break_result::address_too_large: vsim::error332(s.m, address); return 1;
    case break_result::table_full: vsim::error(s.m, static_cast<int>(r)); return 0;
    default: vsim::error(s.m, static_cast<int>(r)); return 1;
  }
}

// After a change: the machine tests what the tables now hold.
int changed(shell& s, operand_reader& in, int result) {
  // This runs whatever the result is: a refused entry also reaches it, since report has already
  // turned the refusal into a message and a return value. Commands that return early on a bad
  // operand skip it and leave both the tables and the hooks as they were.
  in.commit();
  install_breakpoint_hooks(s.m, s.breaks);
  return result;
}

// An unsigned decimal number written out in full.
bool plain_decimal(const std::string& text, std::uint32_t& value) {
  // An empty text is refused here, so a caller for which the number is optional has to test for
  // that first, as set_prog_break does. The value builds up digit by digit: "25" gives 2, then 2 *
  // 10 + 5 = 25.
  if (text.empty()) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  return true;
}

int syntax_error(shell& s) {
  error5003(s.m);
  return 1;
}

// A register name; error 147 with the name when it is none.
bool register_operand(shell& s, operand_reader& in, int& reg) {
  const std::string name = in.text();
  reg = vsim::reg_lookup(name);
  if (reg < 0) {
    vsim::error(s.m, illegal_register, name);
    return false;
  }
  return true;
}

}  // namespace

int set_prog_break(shell& s) {
  operand_reader in(s);
  std::uint32_t address = 0, pass = 0;
  if (!in.number(hex, address)) return 1;
  if (in.comma()) {
    const std::string count = in.text();
    // An empty count between the commas leaves pass at 0, which stops the program on its first
    // arrival.
    if (!count.empty() && !plain_decimal(count, pass)) return syntax_error(s);
  }
  std::uint8_t space;
  if (!in.space(space)) return 1;
  // The nesting fixes the order: the entry is set, then its message is raised, then the operands
  // are committed and the hooks installed.
  return changed(s, in, report(s, set_prog_break_entry(s.m, s.breaks, address, pass, space), address));
}

int set_cycles_break(shell& s) {
  operand_reader in(s);
  std::uint32_t cycles = 0;
  if (!in.number(dec, cycles)) return 1;
  // The address passed to report is used only for address_too_large, which the cycle functions do
  // not return, so 0 does here.
  return changed(s, in, report(s, set_cycles_break_entry(s.m, s.breaks, cycles), 0));
}

int set_reg_break(shell& s) {
  operand_reader in(s);
  int reg;
  std::uint32_t value = 0;
  if (!register_operand(s, in, reg)) return 1;
  if (!in.comma()) return syntax_error(s);
  if (!in.number(hex, value)) return 1;
  return changed(s, in, report(s, set_reg_break_entry(s.m, s.breaks, reg, value), 0));
}

int set_mem_break(shell& s) {
  operand_reader in(s);
  std::uint32_t address = 0;
  if (!in.number(hex, address)) return 1;
  if (!in.comma()) return syntax_error(s);
  // An empty value asks for a stop on change.
  std::optional<std::uint32_t> value;
  // The optional keeps a typed 0 apart from no value at all: 0 stops when memory holds zero, while
  // an empty operand makes set_mem_break_entry record the present contents.
  if (!in.empty_operand()) {
    std::uint32_t v = 0;
    if (!in.number(hex, v)) return 1;
    value = v;
  }
  if (!in.comma()) return syntax_error(s);
  const std::string size_text = in.text();
  mem_break_size size;
  // Only the first character decides, so "WORD" counts as W. An empty operand becomes a NUL and
  // ends in the syntax error, because the size has no default.
  switch (size_text.empty() ? '\0' : size_text.front()) {
    case 'B': size = mem_break_size::byte; break;
    case 'W': size = mem_break_size::word; break;
    case 'L': size = mem_break_size::long_word; break;
    default: return syntax_error(s);
  }
  std::uint8_t space;
  if (!in.space(space)) return 1;
  return changed(s, in, report(s, set_mem_break_entry(s.m, s.breaks, address, value, size, space), address));
}

int clear_prog_break(shell& s) {
  operand_reader in(s);
  // The form that clears the whole table is tried before an address is read, and it succeeds even
  // when the table is already empty.
  if (in.all()) {
    clear_all_prog_break(s.m, s.breaks);
    return changed(s, in, 0);
  }
  std::uint32_t address = 0;
  if (!in.number(hex, address)) return 1;
  return changed(s, in, report(s, clear_prog_break_entry(s.m, s.breaks, address), address));
}

int clear_cycles_break(shell& s) {
  operand_reader in(s);
  if (in.all()) {
    clear_all_cycles_break(s.m, s.breaks);
    return changed(s, in, 0);
  }
  std::uint32_t cycles = 0;
  if (!in.number(dec, cycles)) return 1;
  return changed(s, in, report(s, clear_cycles_break_entry(s.m, s.breaks, cycles), 0));
}

int clear_reg_break(shell& s) {
  operand_reader in(s);
  if (in.all()) {
    clear_all_reg_break(s.m, s.breaks);
    return changed(s, in, 0);
  }
  int reg;
  if (!register_operand(s, in, reg)) return 1;
  // One command removes every value set for the register; there is no operand to pick out a single
  // one.
  return changed(s, in, report(s, clear_reg_break_entry(s.m, s.breaks, reg), 0));
}

int clear_mem_break(shell& s) {
  operand_reader in(s);
  if (in.all()) {
    clear_all_mem_break(s.m, s.breaks);
    return changed(s, in, 0);
  }
  std::uint32_t address = 0;
  if (!in.number(hex, address)) return 1;
  return changed(s, in, report(s, clear_mem_break_entry(s.m, s.breaks, address), 0));
}

}  // namespace vshell
