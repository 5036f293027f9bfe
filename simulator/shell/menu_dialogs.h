// The menu forms of the commands: each asks its operands in a dialog, or records its line while recording.
#pragma once

#include <string>
#include <vector>

#include "screenkit/menu.h"

namespace vshell {

struct shell;

// Breakpoints. Set and clear ask again after an operand error; a full program or cycle
// table ends the dialog after its message.
int set_prog_break_dialog(shell& s);
int set_mem_break_dialog(shell& s);
int set_reg_break_dialog(shell& s);
int set_cycles_break_dialog(shell& s);
int clear_prog_break_dialog(shell& s);
int clear_mem_break_dialog(shell& s);
int clear_reg_break_dialog(shell& s);
int clear_cycles_break_dialog(shell& s);
// The four listings; `table` 1 program, 2 memory, 3 register, 4 cycle.
int display_breaks(shell& s, int table);

// Addresses: the program counter (MP) and the screen update address (SA, CA).
int modify_program_counter_dialog(shell& s);
int set_screen_update_address_dialog(shell& s);
int clear_screen_update_address_menu(shell& s);
// Memory: fill (MF) and modify (MM: ten cells from the address - 4 with the fifth edited; Enter
// stores the low byte of the value and moves on, left or up goes back one, right or down on
// one, ESC ends; while recording, one row per offset, an arrow asking it again or skipping it).
// Modify Memory is in memory_dialog.cpp.
int fill_memory_dialog(shell& s);
int modify_memory_dialog(shell& s);
// Interrupt delays (SI, CI on ui.int_chosen), the cycle counter (CZ), the chip (SC).
int set_interrupt_delay_dialog(shell& s);
int clear_interrupt_delay_menu(shell& s);
int clear_cycle_counter_menu(shell& s);
int change_chip_menu(shell& s, int row);
// Ports: input file (FI), output file (FO), keyboard input (FK).
int read_port_input_file(shell& s);
int redirect_output(shell& s);
int redirect_input_dialog(shell& s);

// The option toggles of the Options menu, by item (1 subroutine step .. 8 retain option
// menu; 5, record commands, is the recorder's). keep_open while the option menu is retained.
screenkit::MenuReply toggle_option(shell& s, int item);
// The Options pull-down's texts for the current state, line 0 first.
std::vector<std::string> asm_option_texts(const shell& s);

}  // namespace vshell

namespace vshell {

// Runs a command's command-file form on operands a dialog gathered, as if they stood on a
// command-file line (the open command file, if any, is left as it was). The handler's result.
int run_with_operands(shell& s, int (*handler)(shell&), const std::string& operands);

// MT from the menu: the 16 trap rows listed; Enter on a row edits it (low, high and
// attribute; an empty low address clears the row, a reversed range is exchanged). While
// recording, one range is asked and recorded.
int modify_trap_limits(shell& s);
// The lines of the trap rows as the trap window shows them.
std::vector<std::string> trap_lines(const shell& s);

// Menu forms run through the command-file forms: MI, and DD to the screen or a file.
int modify_io_limits_dialog(shell& s);
int display_disassembly_dialog(shell& s);

}  // namespace vshell
