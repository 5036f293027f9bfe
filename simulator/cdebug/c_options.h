// The C option commands (function and loop stepping, screen update, execution display, option menu) and the undo count.
#pragma once

#include "simulator/cdebug/c_session.h"

namespace cdebug {

// Each option command has three forms, chosen by the machine's flags: from a command file
// (the word after the command: 0, or 1 after a refused word), while recording (the prompt's
// answer is recorded; nothing changes), and from the menu (the option toggles; 2 keeps the
// option menu open).
int function_step_command(c_session& c);         // "of": skip_functions
int loop_step_command(c_session& c);             // "ol": skip_loops
int update_screen_command(c_session& c);         // "ou": update_c_screen_flag
int execution_display_command(c_session& c);     // "oe": execution_display_flag
int retain_c_option_menu_command(c_session& c);  // "om": both retain flags

// Asks for a number of statements and undoes that many: 1 when the prompt was cancelled, else 0.
int c_undo_number_of_instructions(c_session& c);

// Items of the C option menu.
namespace option_item {
inline constexpr int loop = 0;
inline constexpr int function = 1;
inline constexpr int update = 2;
inline constexpr int record = 3;
inline constexpr int go_qualification = 4;
inline constexpr int execution_display = 5;
inline constexpr int retain_menu = 6;
}  // namespace option_item

// The text of an option menu item for the current state ("  Loop Skip", ...).
std::string option_item_text(const c_session& c, int item);

}  // namespace cdebug
