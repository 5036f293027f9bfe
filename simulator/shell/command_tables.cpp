// The command tables of the two modes: mnemonics and their handlers, in the order the runner searches them.
#include <array>
#include <cstdint>

#include "simulator/machine/errors.h"
#include "simulator/shell/breakpoint_commands.h"
#include "simulator/shell/command_file.h"
#include "simulator/shell/display_commands.h"
#include "simulator/shell/display_windows.h"
#include "simulator/shell/load_commands.h"
#include "simulator/shell/memory_commands.h"
#include "simulator/shell/option_commands.h"
#include "simulator/shell/periphery_commands.h"
#include "simulator/shell/resets.h"
#include "simulator/shell/run_commands.h"
#include "simulator/shell/trap_commands.h"
#include "simulator/shell/undo.h"
#include "simulator/shell/shell.h"

namespace vshell {

namespace {

// Binds the mnemonics of a command line to handler functions, with a specific and a general table
// for each of the two modes. Small wrappers give the C-level hooks and the key wait the common
// handler signature, so that they can stand in a table beside the ordinary handlers.
// simulator_command_tables() hands out all four tables as spans. One mnemonic can lead to
// different handlers in the two modes, so a search has to use the pair that belongs to the current
// mode.
int pause_command(shell& s) {
  vsim::press_any_key_to_continue(s.m);
  return 0;
}

// The C level's handlers, reached through its hook table.
int c_add_local_row(shell& s) { return s.c_layer.add_local_row(s); }
int c_add_global_row(shell& s) { return s.c_layer.add_global_row(s); }
int c_modify_locals(shell& s) { return s.c_layer.modify_locals(s); }
int c_modify_globals(shell& s) { return s.c_layer.modify_globals(s); }
int c_display_locals(shell& s) { return s.c_layer.display_locals(s); }
// Bound to DG, which in assembly mode lists the global symbols.
int c_display_globals(shell& s) { return s.c_layer.display_globals(s); }
// Bound to OL, which in assembly mode is label_display.
int c_loop_option(shell& s) { return s.c_layer.loop_option(s); }
int c_function_option(shell& s) { return s.c_layer.function_option(s); }
// Bound to OU, which in assembly mode is update_execution_screen.
int c_update_option(shell& s) { return s.c_layer.update_option(s); }
int c_execution_display_option(shell& s) { return s.c_layer.execution_display_option(s); }
int c_option_menu_option(shell& s) { return s.c_layer.option_menu_option(s); }
// Bound to DA, which in assembly mode lists all symbols.
int c_display_assembly(shell& s) { return s.c_layer.display_assembly(s); }
// A C-level go that met an error (an illegal opcode, a trap) fails its command, as the
// machine-level go does (the go itself always answers 0).
int c_go_command(shell& s) {
  // Taken before the go, so that only a message shown during it counts: 3 before and 4 after
  // returns 1 and stops a running command file, 3 and 3 returns 0.
  const std::uint32_t shown = s.m.latch.shown_count;
  s.c_layer.c_go_command(s);
  return s.m.latch.shown_count != shown ? 1 : 0;
}

// The four tables, in the order the runner searches them.
constexpr std::array<command_entry, 6> specific_commands{{
    {"SC", change_chip_value},
    {"SSB", select_bank_switching},
    {"SSL", select_bank_address},
    {"CS", clear_bank_switching},
    {"DL", display_bank_locations},
    {"MI", modify_io_limits},
}};

// The row count is part of the type: a row added without raising 61 does not compile, while a
// count set too high leaves rows with an empty mnemonic and a null handler. MI also stands in the
// specific table with the same handler, and that row is found first.
constexpr std::array<command_entry, 61> general_commands{{
    {"FCI", file_code_read_intel},
    {"FCM", file_code_read_motorola},
    {"FCE", file_code_read_executable},
    {"FS", file_symbol_read},
    {"FI", file_input_assignment},
    {"FO", file_output_assignment},
    {"FK", redirect_input},
    {"FA", display_ascii_file},
    {"SB", set_prog_break},
    {"SM", set_mem_break},
    {"SR", set_reg_break},
    {"SY", set_cycles_break},
    {"SI", set_interrupt},
    {"SA", set_screen_update_address},
    {"CB", clear_prog_break},
    {"CM", clear_mem_break},
    {"CR", clear_reg_break},
    {"CY", clear_cycles_break},
    {"CI", clear_interrupt},
    {"CA", clear_screen_update_address},
    {"CZ", clear_cycle_counter},
    {"CN", clear_number_conversion},
    {"DB", display_prog_breaks},
    {"DM", display_mem_breaks},
    {"DR", display_reg_breaks},
    {"DY", display_cycle_breaks},
    {"DT", display_trap_limits},
    {"DS", display_stack_limits},
    {"DP", display_io_limits},
    {"DD", display_disassembly},
    {"DN", display_number_conversions},
    {"DA", display_all_symbols},
    {"DG", display_global_symbols},
    {"DI", display_interrupt_delays},
    {"DE", display_trace_file},
    {"DU", display_entire_screen},
    {"DC", display_c_screen},
    {"MW", modify_hex_window_address},
    {"MH", modify_hex_window_data},
    {"MR", cf_modify_cpu_registers},
    {"MP", modify_program_counter},
    {"MM", command_file_modify_memory},
    {"MF", fill_memory},
    {"MT", command_file_modify_traps},
    {"MK", modify_stack_limits},
    {"MI", modify_io_limits},
    {"MC", modify_flag_fields},
    {"GO", asm_go_command},
    {"UNDO", command_file_undo},
    {"UB", command_file_undo_breakpoint},
    {"US", undo_instruction_count},
    {"OS", subroutine_step},
    {"OT", trace_command},
    {"OL", label_display},
    {"OU", update_execution_screen},
    {"OG", go_qualification_command},
    {"OB", branch_breakpoint},
    {"OM", retain_option_menu_command},
    {"EXIT", quit_cmd},
    {"ER", command_file_reset_processor},
    {"PAUSE", pause_command},
}};

// The handlers match those of the assembly mode's specific table, but the bank locations are
// reached by DK. The general C table uses DL for the local variables, and a DL row here would be
// found first and hide it.
constexpr std::array<command_entry, 6> c_specific_commands{{
    {"SC", change_chip_value},
    {"SSB", select_bank_switching},
    {"SSL", select_bank_address},
    {"CS", clear_bank_switching},
    {"DK", display_bank_locations},
    {"MI", modify_io_limits},
}};

// A mnemonic that is missing from both C tables, such as MM, MR or DD, is not found in this mode
// even though assembly mode has it. The processor reset is EP here and ER there, with the same
// handler. When a shared handler is renamed or replaced, both general tables need the change,
// since neither falls back on the other.
constexpr std::array<command_entry, 47> c_general_commands{{
    {"LA", c_add_local_row},
    {"RA", c_add_global_row},
    {"FI", file_input_assignment},
    {"FO", file_output_assignment},
    {"FK", redirect_input},
    {"FA", display_ascii_file},
    {"SB", set_prog_break},
    {"SM", set_mem_break},
    {"SR", set_reg_break},
    {"SY", set_cycles_break},
    {"SI", set_interrupt},
    {"SA", set_screen_update_address},
    {"CB", clear_prog_break},
    {"CM", clear_mem_break},
    {"CR", clear_reg_break},
    {"CY", clear_cycles_break},
    {"CI", clear_interrupt},
    {"CA", clear_screen_update_address},
    {"DB", display_prog_breaks},
    {"DM", display_mem_breaks},
    {"DR", display_reg_breaks},
    {"DY", display_cycle_breaks},
    {"DL", c_display_locals},
    {"DG", c_display_globals},
    {"DT", display_trap_limits},
    {"DS", display_stack_limits},
    {"DP", display_io_limits},
    {"DI", display_interrupt_delays},
    {"DA", c_display_assembly},
    {"ML", c_modify_locals},
    {"MG", c_modify_globals},
    {"MT", command_file_modify_traps},
    {"MK", modify_stack_limits},
    {"MP", modify_program_counter},
    {"GO", c_go_command},
    {"UNDO", command_file_undo},
    {"UB", command_file_undo_breakpoint},
    {"US", undo_instruction_count},
    {"OL", c_loop_option},
    {"OF", c_function_option},
    {"OU", c_update_option},
    {"OG", go_qualification_command},
    {"OE", c_execution_display_option},
    {"OM", c_option_menu_option},
    {"EXIT", quit_cmd},
    {"EP", command_file_reset_processor},
    {"PAUSE", pause_command},
}};

}  // namespace

command_table_set simulator_command_tables() {
  // The spans refer to arrays with static storage duration, so the returned set can be copied and
  // kept without owning anything.
  return {.specific = specific_commands,
          .general = general_commands,
          .c_specific = c_specific_commands,
          .c_general = c_general_commands};
}

}  // namespace vshell
