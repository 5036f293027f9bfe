// Run-option and limit commands: operands read from the command-file line, options and limits set.
#include "simulator/shell/option_commands.h"

#include <cstdio>
#include <utility>

#include "simulator/machine/access.h"
#include "simulator/machine/errors.h"
#include "simulator/shell/command_operands.h"
#include "simulator/shell/memory_spaces.h"
#include "simulator/shell/shell.h"
#include "simulator/shell/windows.h"

namespace vshell {

namespace {

// Carries out run-option and limit commands from their command-file operands. A command with
// operands reads them through operand_reader, commits the reader, checks the values and only then
// stores them in the machine or the shell options; the on/off commands share read_on_off for the
// first part. Success returns 0 and a refused command 1, with the old setting left in place. Where
// a setting is shown on the screen, an update flag is raised after the change.
constexpr int hex = stc_flags::hexadecimal;
constexpr int illegal_memory_address = 108;
constexpr int not_yes_or_no = 325;
constexpr int not_step_or_skip = 326;

char up(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Only the beginning of the word is compared, so "once" passes for ON. Letters of the word are
// raised to capitals but those of the prefix are not, so the prefix must be given in capitals.
bool starts_with_word(std::string_view word, std::string_view prefix) {
  if (word.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (up(word[i]) != prefix[i]) return false;
  }
  return true;
}

// The option word of the line: on (1), off (0), or -1 after error 325.
int read_on_off(shell& s) {
  operand_reader in(s);
  const std::string w = in.word();
  in.commit();
  const int v = on_off_word(w);
  if (v < 0) vsim::error(s.m, not_yes_or_no);
  return v;
}

std::string limit_text(std::uint32_t value) {
  char b[32];
  // Three blanks and at least four hex digits: 0x1ff becomes "   01ff".
  std::snprintf(b, sizeof b, "   %04lx", static_cast<unsigned long>(value));
  return b;
}

}  // namespace

// "Off" gives 0; "O" and "OF" are shorter than either prefix and give -1.
int on_off_word(std::string_view word) {
  if (starts_with_word(word, "ON")) return 1;
  if (starts_with_word(word, "OFF")) return 0;
  return -1;
}

int step_skip_word(std::string_view word) {
  if (starts_with_word(word, "STEP")) return 1;
  if (starts_with_word(word, "SKIP")) return 0;
  return -1;
}

int set_screen_update_address(shell& s) {
  operand_reader in(s);
  std::uint32_t a = 0;
  if (!in.number(hex, a)) return 1;
  in.commit();
  // A refused address returns before the stores, so an earlier update address stays valid.
  if (vsim::check_address_size(s.m, a)) return vsim::error332(s.m, a), 1;
  s.m.flags.screen_update_address = a;
  s.m.flags.screen_update_address_valid = 1;
  return 0;
}

int clear_screen_update_address(shell& s) {
  // The address itself is kept; readers must look at the valid flag before using it.
  s.m.flags.screen_update_address_valid = 0;
  return 0;
}

int modify_stack_limits(shell& s) {
  vsim::machine& m = s.m;
  operand_reader in(s);
  std::uint32_t low = 0, high = 0;
  std::uint8_t space = 0;
  if (!in.address_range(low, high, space)) return 1;
  in.commit();
  vsim::simulator_state& st = m.sim_state;
  const bool off = low == 0 && high == 0;  // both 0: the check is switched off
  // The space number selects the limits: 2 to 7 the system stack, 8 to 10 the user stack. Another
  // space stores nothing and still returns 0.
  if (space >= 2 && space <= 7) {
    // The range test is skipped for 0, 0, since those values only switch the check off.
    if (!off && !vsim::chk_sstk_address(m, low, high)) return vsim::error(m, illegal_memory_address), 1;
    st.sys_stack_low = low;
    st.sys_stack_high = high;
    st.sys_stack_space = space;
    st.sys_stack_check = off ? 0 : 1;
  } else if (space >= 8 && space <= 10) {
    if (!vsim::chk_io_overlap(m, low, high)) return vsim::error(m, illegal_memory_address), 1;
    st.usr_stack_low = low;
    st.usr_stack_high = high;
    st.usr_stack_space = space;
    st.usr_stack_check = off ? 0 : 1;
  }
  return 0;
}

int subroutine_step(shell& s) {
  operand_reader in(s);
  const std::string w = in.word();
  in.commit();
  const int v = step_skip_word(w);
  if (v < 0) return vsim::error(s.m, not_step_or_skip), 1;
  s.m.sim_state.step_subroutines = static_cast<std::uint8_t>(v);
  s.m.flags.update_asm_status = 1;
  return 0;
}

int trace_command(shell& s) {
  const int v = read_on_off(s);
  if (v < 0) return 1;
  // Only a real change calls set_trace_on or set_trace_off, so "on" while tracing leaves the
  // running trace alone. If tracing cannot be started, the command fails before the status update
  // is requested.
  if (v == 1 && !s.m.sim_state.trace_on) {
    if (set_trace_on(s) != 0) return 1;
  } else if (v == 0 && s.m.sim_state.trace_on) {
    set_trace_off(s);
  }
  s.m.flags.update_asm_status = 1;
  return 0;
}

int label_display(shell& s) {
  const int v = read_on_off(s);
  if (v < 0) return 1;
  s.m.sim_state.show_labels = static_cast<std::uint8_t>(v);
  s.m.flags.update_code = 1;
  return 0;
}

int update_execution_screen(shell& s) {
  const int v = read_on_off(s);
  if (v < 0) return 1;
  s.m.flags.update_execution_screen_flag = static_cast<std::uint8_t>(v);
  return 0;
}

int go_qualification_command(shell& s) {
  const int v = read_on_off(s);
  if (v < 0) return 1;
  s.options.go_qualification = v == 1;
  return 0;
}

int branch_breakpoint(shell& s) {
  const int v = read_on_off(s);
  if (v < 0) return 1;
  s.m.sim_state.branch_break = static_cast<std::uint8_t>(v);
  s.m.flags.update_asm_status = 1;
  return 0;
}

int retain_option_menu_command(shell& s) {
  operand_reader in(s);
  const std::string w = in.word();
  in.commit();
  bool on;
  // This command takes NO and YES, not ON and OFF, but shares error 325 with the on/off commands.
  if (starts_with_word(w, "NO")) {
    on = false;
  } else if (starts_with_word(w, "YES")) {
    on = true;
  } else {
    return vsim::error(s.m, not_yes_or_no), 1;
  }
  // One command sets the flag of both option menus, so they stay alike.
  s.options.retain_option_menu_flag = on;
  s.options.retain_c_option_menu_flag = on;
  return 0;
}

int display_stack_limits(shell& s) {
  const vsim::simulator_state& st = s.m.sim_state;
  // Shows the system stack limits only; those of the user stack have no display here.
  show_limits_window(s, "System Stack Limits", limit_text(st.sys_stack_low), limit_text(st.sys_stack_high),
                     center_text("Program", 20));
  return 0;
}

int display_io_limits(shell& s) {
  const vsim::simulator_state& st = s.m.sim_state;
  show_limits_window(s, "Port I/O Limits", limit_text(st.io_low), limit_text(st.io_high), center_text("Program", 20));
  return 0;
}

}  // namespace vshell
