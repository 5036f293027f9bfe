// C run control: entering and leaving C mode, statement steps, goes, statement undo and the call stack.
#pragma once

#include "simulator/cdebug/c_session.h"

namespace cdebug {

// The whole of C mode: entry, the loop until quit_c_flag (or quit_flag), exit.
int c_driver(c_session& c);
// Its three parts. c_mode_enter runs to a statement start, finds the function and shows the
// C screen: false when C mode could not be entered (it has been left again).
bool c_mode_enter(c_session& c);
// One pass of the C-mode loop: a command file, or one key.
void c_mode_pass(c_session& c);
void c_mode_exit(c_session& c);

// One C statement; the result is not used.
int c_single_step(c_session& c);
// Runs until a stop; also the C command "GO". 0.
int c_go_command(c_session& c);
// Undoes back to the previous statement start: 0, or 1 when the history ran out.
int c_undo(c_session& c);
// Undoes one instruction in C mode (a command file's UNDO and UB), the call stack following the
// function entries and returns crossed as c_undo's does: 0, or 1 when nothing was undone.
int c_undo_instruction(c_session& c);

void update_c_mode_field(c_session& c);
void update_function_name(c_session& c);
void redraw_c_screen(c_session& c);

// The speed bar's text for the current delay.
std::string speed_bar_text(const c_session& c);

// Code classes of run control.
bool is_function_start_step(std::uint8_t code);   // steps, goes, the end of a step, undo
bool is_function_start_entry(std::uint8_t code);  // entering and leaving C mode
bool is_function_entry_go(std::uint8_t code);     // a go's arrival test
bool is_return_step(std::uint8_t code);           // steps and goes
bool is_return_undo(std::uint8_t code);
bool is_loop_top(std::uint8_t code);

}  // namespace cdebug
