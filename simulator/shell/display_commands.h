// Display commands in their command-file form: breakpoint lists, trace, symbols, text files, hex rows, screens.
#pragma once

namespace vshell {

struct shell;

int display_prog_breaks(shell& s);    // DB
int display_mem_breaks(shell& s);     // DM
int display_reg_breaks(shell& s);     // DR
int display_cycle_breaks(shell& s);   // DY
int display_trace_file(shell& s);     // DE
int display_all_symbols(shell& s);    // DA (assembly mode)
int display_global_symbols(shell& s); // DG (assembly mode)
int display_ascii_file(shell& s);     // FA file
int modify_hex_window_address(shell& s);  // MW Row n, address [, space]
int modify_hex_window_data(shell& s);     // MH: refused in command files (322)
int modify_flag_fields(shell& s);         // MC: refused in command files (323)
int display_entire_screen(shell& s);      // DU
int display_c_screen(shell& s);           // DC

}  // namespace vshell
