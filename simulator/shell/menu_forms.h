// The menu forms of the loading, bank, limit, undo, reset and display commands, over their command-file forms.
#pragma once

namespace vshell {

struct shell;

// File menu: a code file of a type (0 Intel hex, 5 S-records, 2 executable image) or a
// symbol file chosen in the file-select box. 0 loaded (or recorded), 1 left or not read, 2
// when the chosen file does not exist.
int read_code_file_menu(shell& s, int type);
int read_symbol_file_menu(shell& s);
// Banks: the switch register (ui.bank_reg_name) and address, a bank definition, clearing.
int select_bank_switching_dialog(shell& s);
int select_bank_address_dialog(shell& s);
int clear_bank_switching_menu(shell& s);
// MK from the menu; DS, DP, DE, DL and DC from the Display menu.
int modify_stack_limits_dialog(shell& s);
int display_limits_menu(shell& s, bool stack);
int display_trace_menu(shell& s);
int display_banks_menu(shell& s);
int display_c_screen_menu(shell& s);
// Undo menu: n instructions (stopping quietly at the first that fails), n asked for, and
// the undo instruction count (US).
int undo_instructions_menu(shell& s, int count);
int undo_number_dialog(shell& s);
int undo_count_dialog(shell& s);
// Exit menu: reset the processor.
int reset_processor_menu(shell& s);

}  // namespace vshell
