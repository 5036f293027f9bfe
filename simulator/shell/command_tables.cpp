// The command tables of the two modes: mnemonics and their handlers, in the order the runner searches them.
#include <array>

#include "simulator/machine/errors.h"
#include "simulator/shell/breakpoint_commands.h"
#include "simulator/shell/command_file.h"
#include "simulator/shell/memory_commands.h"
#include "simulator/shell/run_commands.h"
#include "simulator/shell/shell.h"

namespace vshell {

namespace {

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
int c_display_globals(shell& s) { return s.c_layer.display_globals(s); }
int c_loop_option(shell& s) { return s.c_layer.loop_option(s); }
int c_function_option(shell& s) { return s.c_layer.function_option(s); }
int c_update_option(shell& s) { return s.c_layer.update_option(s); }
int c_execution_display_option(shell& s) { return s.c_layer.execution_display_option(s); }
int c_display_assembly(shell& s) { return s.c_layer.display_assembly(s); }
int c_go_command(shell& s) { return s.c_layer.c_go_command(s); }

// The commands the shell has so far, in table order.
constexpr std::array<command_entry, 1> specific_commands{{
    {"MI", modify_io_limits},
}};

constexpr std::array<command_entry, 18> general_commands{{
    {"FO", file_output_assignment},
    {"SB", set_prog_break},
    {"SM", set_mem_break},
    {"SR", set_reg_break},
    {"SY", set_cycles_break},
    {"CB", clear_prog_break},
    {"CM", clear_mem_break},
    {"CR", clear_reg_break},
    {"CY", clear_cycles_break},
    {"DD", display_disassembly},
    {"MR", cf_modify_cpu_registers},
    {"MP", modify_program_counter},
    {"MM", command_file_modify_memory},
    {"MF", fill_memory},
    {"MI", modify_io_limits},
    {"GO", asm_go_command},
    {"EXIT", quit_cmd},
    {"PAUSE", pause_command},
}};

constexpr std::array<command_entry, 24> c_general_commands{{
    {"LA", c_add_local_row},
    {"RA", c_add_global_row},
    {"FO", file_output_assignment},
    {"SB", set_prog_break},
    {"SM", set_mem_break},
    {"SR", set_reg_break},
    {"SY", set_cycles_break},
    {"CB", clear_prog_break},
    {"CM", clear_mem_break},
    {"CR", clear_reg_break},
    {"CY", clear_cycles_break},
    {"DL", c_display_locals},
    {"DG", c_display_globals},
    {"DA", c_display_assembly},
    {"ML", c_modify_locals},
    {"MG", c_modify_globals},
    {"MP", modify_program_counter},
    {"GO", c_go_command},
    {"OL", c_loop_option},
    {"OF", c_function_option},
    {"OU", c_update_option},
    {"OE", c_execution_display_option},
    {"EXIT", quit_cmd},
    {"PAUSE", pause_command},
}};

}  // namespace

command_table_set simulator_command_tables() {
  return {.specific = specific_commands,
          .general = general_commands,
          .c_specific = specific_commands,
          .c_general = c_general_commands};
}

}  // namespace vshell
