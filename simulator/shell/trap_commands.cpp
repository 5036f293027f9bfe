// Memory trap commands: a range added from a command-file line, and the table's rows as the window shows them.
#include "simulator/shell/trap_commands.h"

#include <cstdio>
#include <utility>

#include "simulator/machine/access.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/traps.h"
#include "simulator/shell/command_operands.h"
#include "simulator/shell/shell.h"
#include "simulator/shell/windows.h"

namespace vshell {

namespace {

// Turns the operands of a trap command into a row of the machine's trap table, and turns that
// table back into text for the trap window. Names become codes by exact match against the
// machine's own name tables, and the same tables give the names back for display, so both
// directions share one numbering. The table lives in the machine, so an added range shows up the
// next time the rows are built.
constexpr int hex = stc_flags::hexadecimal;
constexpr int trap_table_full = 173;

std::string_view trimmed(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

std::string default_address(std::uint32_t a) {
  // The mask keeps four hex digits, so 0x12345 shows as 2345; with the seven blanks that makes 11
  // characters, well within the buffer.
  char b[32];
  std::snprintf(b, sizeof b, "       %04lx", static_cast<unsigned long>(a & 0xFFFF));
  return b;
}

}  // namespace

int decode_trap_attribute(std::string_view text) {
  const std::string_view t = trimmed(text);
  for (int code = 1; code <= 3; ++code) {
    if (t == vsim::trap_attribute_names[static_cast<std::size_t>(code)]) return code;
  }
  return 0;
}

int decode_trap_space(std::string_view text) {
  const std::string_view t = trimmed(text);
  for (int code = 2; code <= 10; ++code) {
    if (t == vsim::memory_space_names[static_cast<std::size_t>(code)]) return code;
  }
  return 0;
}

std::vector<std::vector<std::string>> trap_window_rows(const shell& s) {
  std::vector<std::vector<std::string>> rows;
  for (const vsim::trap_limit_entry& e : s.m.traps.trap_limits) {
    if (e.trap_attribute == vsim::trap_undefined) {
      rows.push_back({" ", " ", " ", " Undefined "});
      continue;
    }
    // Guards the table lookup: a code outside 2 to 10 gets 19 blanks, the width a name is centered
    // in.
    const bool named = e.trap_space >= 2 && e.trap_space <= 10;
    const std::string space = named ? center_text(vsim::memory_space_names[e.trap_space], 19) : std::string(19, ' ');
    const std::string attribute =
        e.trap_attribute == 2 || e.trap_attribute == 3 ? std::string(vsim::trap_attribute_names[e.trap_attribute]) : "";
    rows.push_back({default_address(e.trap_low), default_address(e.trap_high), space, attribute});
  }
  return rows;
}

int command_file_modify_traps(shell& s) {
  vsim::machine& m = s.m;
  operand_reader in(s);
  std::uint32_t low = 0, high = 0;
  if (!in.number(hex, low)) return 1;
  if (vsim::check_address_size(m, low)) return vsim::error332(m, low), 1;
  if (!in.comma()) return error5003(m), 1;
  if (!in.number(hex, high)) return 1;
  if (vsim::check_address_size(m, high)) return vsim::error332(m, high), 1;
  if (!in.comma()) return error5003(m), 1;
  const int attribute = decode_trap_attribute(in.text());
  // Stands when the line ends after the attribute, since the fourth operand is optional.
  int space = 2;
  if (in.comma()) space = decode_trap_space(in.text());
  // Reached only once the operands are read; the error returns above leave without it.
  in.commit();
  // A range given high first is stored low first, as the form does.
  if (low > high) std::swap(low, high);
  auto& rows = m.traps.trap_limits;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The first undefined row is taken, so gaps are filled before later rows.
    if (rows[i].trap_attribute != vsim::trap_undefined) continue;
    rows[i] = vsim::trap_limit_entry{static_cast<std::uint32_t>(attribute), static_cast<std::uint32_t>(space), 4, low,
                                     high};
    // Holds the highest row index used, not a count: filling row 1 when it is 5 leaves 5.
    if (m.traps.max_trap_used < static_cast<std::int32_t>(i)) m.traps.max_trap_used = static_cast<std::int32_t>(i);
    return 0;
  }
  vsim::error(m, trap_table_full);
  return 1;
}

int display_trap_limits(shell& s) {
  show_trap_window(s, trap_window_rows(s));
  return 0;
}

}  // namespace vshell
