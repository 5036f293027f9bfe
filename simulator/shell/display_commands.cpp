// Display commands: the lines of each window built from the tables and files, then shown until ESC.
#include "simulator/shell/display_commands.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "simulator/machine/access.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/trace.h"
#include "simulator/shell/breakpoints.h"
#include "simulator/shell/command_file.h"
#include "simulator/shell/command_operands.h"
#include "simulator/shell/display_windows.h"
#include "simulator/shell/shell.h"
#include "simulator/shell/windows.h"

namespace vshell {

namespace {

// Carries out the display commands, mostly by building a list of text lines and passing it to a
// window. Where there is nothing to show, a message waits for a key and the command still
// succeeds. Some handlers draw nothing and only set update flags in the machine for later.
// Handlers that report an error return 1, which stops a running command file.
constexpr int hex = stc_flags::hexadecimal;
constexpr int bad_space = 321;
constexpr int use_modify_memory = 322;
constexpr int use_modify_registers = 323;
constexpr std::size_t list_line_limit = 32000;
constexpr std::size_t viewer_width = 254;

// The result is 0, so a command file goes on after the key press.
int message_and_wait(shell& s, const std::string& text) {
  vsim::display_message(s.m, text);
  vsim::press_any_key_to_continue(s.m);
  vsim::remove_message(s.m);
  return 0;
}

// A text file's lines for a list window: tabs to the next multiple of 8, at most 32000 lines
// of 254 characters.
std::vector<std::string> file_lines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  // The limit is tested before the read, so nothing past the last accepted line is fetched.
  for (std::string raw; lines.size() < list_line_limit && std::getline(in, raw);) {
    // Binary mode leaves the carriage return of a CR LF line in place, so it is dropped here.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string line;
    for (char c : raw) {
      if (c == '\t') {
        // The blank comes before the test, so a tab always adds at least one: after 3 characters
        // it fills up to 8, after 8 up to 16.
        do line += ' ';
        while (line.size() % 8 != 0);
      } else {
        line += c;
      }
    }
    if (line.size() > viewer_width) line.resize(viewer_width);
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

int display_prog_breaks(shell& s) {
  show_text_window(s, "Program Breakpoints", prog_break_lines(s.m, s.breaks));
  return 0;
}

int display_mem_breaks(shell& s) {
  show_text_window(s, "Memory Breakpoints", mem_break_lines(s.breaks));
  return 0;
}

int display_reg_breaks(shell& s) {
  show_text_window(s, "Register Breakpoints", reg_break_lines(s.breaks));
  return 0;
}

int display_cycle_breaks(shell& s) {
  show_text_window(s, "Cycle Breakpoints", cycles_break_lines(s.breaks));
  return 0;
}

int display_trace_file(shell& s) {
  if (!s.m.sim_state.trace_on || !s.m.trace.trace_fp) return message_and_wait(s, "No Trace File to Display.  Set Trace 'On'");
  // file_lines() opens the trace by name as a second stream and sees only what has been written
  // out, so the flush must come first.
  vsim::flush_trace_file(s.m);
  show_text_window(s, "Execution Trace", file_lines(s.files.trace_fname));
  return 0;
}

// The command-file forms open the symbol list window of the menu.
int display_all_symbols(shell& s) { return symbol_list_window(s, false); }

int display_global_symbols(shell& s) { return symbol_list_window(s, true); }

int display_ascii_file(shell& s) {
  const char* p = next_field(s.cmd.ptr());
  const char* e = next_token(p);
  const std::string name(p, static_cast<std::size_t>(e - p));
  // The line is moved behind the name before the window opens; what follows the name stays unread
  // for the runner.
  s.cmd.set_ptr(e);
  // The same viewer and editor as the menu's, with its edit mode and save.
  return text_file_window(s, name);
}

int modify_hex_window_address(shell& s) {
  vsim::machine& m = s.m;
  operand_reader in(s);
  std::string row = in.text();
  while (!row.empty() && row.front() == ' ') row.erase(row.begin());
  int n = 0;
  for (int i = 1; i <= 8; ++i) {
    // The match is exact: "Row 3" gives 3, while "row 3", "Row 03" and "Row 9" leave n at 0 and
    // end in error 321.
    if (row == "Row " + std::to_string(i)) n = i;
  }
  // Cleared before the checks, so that the request is also dropped when an operand is bad.
  m.flags.modify_hex_window_address_flag = 0;
  if (n == 0) return vsim::error(m, bad_space), 1;
  if (!in.comma()) return error5003(m), 1;
  std::uint32_t address = 0;
  if (!in.number(hex, address)) return 1;
  if (vsim::check_address_size(m, address)) return vsim::error332(m, address), 1;
  std::uint8_t space;
  if (!in.space(space)) return 1;
  // Reached only when every operand was good; the returns above leave the line position unchanged.
  in.commit();
  m.sim_state.hex_rows[static_cast<std::size_t>(n - 1)].address = address;
  m.flags.update_hex_window = 1;
  m.flags.update_number_window = 1;
  return 0;
}

int modify_hex_window_data(shell& s) {
  vsim::error(s.m, use_modify_memory);
  s.m.flags.modify_hex_window_data_flag = 0;
  return 1;
}

int modify_flag_fields(shell& s) {
  vsim::error(s.m, use_modify_registers);
  s.m.flags.modify_flags = 0;
  return 1;
}

int display_entire_screen(shell& s) {
  s.m.flags.update_entire_screen_flag = 1;
  return 0;
}

int display_c_screen(shell& s) {
  vsim::shared_flags& f = s.m.flags;
  if (f.sfile_type != 4 || !f.dcf_exists || !f.c_file_exists) {
    return message_and_wait(s, "No High Level Symbol Table or Debug Control File");
  }
  f.display_c_screen_flag = 1;
  // Makes the runner leave the command file for the mode switch; without an open command file
  // there is nothing to stop.
  if (f.cmd_file) s.cmd.switch_asm_c_modes_flag = true;
  return 0;
}

}  // namespace vshell
