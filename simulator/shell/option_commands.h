// Run-option and limit commands in their command-file form: SA CA MK ER OS OT OL OU OG OB OM DS DP.
#pragma once

#include <string_view>

namespace vshell {

struct shell;

// An on/off word: 1 on ("ON..."), 0 off ("OFF..."), -1 neither. A step/skip word: 1 step,
// 0 skip, -1 neither. Letters in either case.
int on_off_word(std::string_view word);
int step_skip_word(std::string_view word);

int set_screen_update_address(shell& s);    // SA address
int clear_screen_update_address(shell& s);  // CA
int modify_stack_limits(shell& s);          // MK low, high [, space]
int subroutine_step(shell& s);              // OS step|skip
int trace_command(shell& s);                // OT on|off
int label_display(shell& s);                // OL on|off
int update_execution_screen(shell& s);      // OU on|off
int go_qualification_command(shell& s);     // OG on|off
int branch_breakpoint(shell& s);            // OB on|off
int retain_option_menu_command(shell& s);   // OM yes|no
int display_stack_limits(shell& s);         // DS
int display_io_limits(shell& s);            // DP

}  // namespace vshell
