// The command tables of the two modes: mnemonics and their handlers, in the order the runner searches them.
#include <array>

#include "simulator/machine/errors.h"
#include "simulator/shell/breakpoint_commands.h"
#include "simulator/shell/command_file.h"
#include "simulator/shell/shell.h"

namespace vshell {

namespace {

int pause_command(shell& s) {
  vsim::press_any_key_to_continue(s.m);
  return 0;
}

// The commands of both modes that the shell has so far, in table order.
constexpr std::array<command_entry, 9> general_commands{{
    {"SB", set_prog_break},
    {"SM", set_mem_break},
    {"SR", set_reg_break},
    {"SY", set_cycles_break},
    {"CB", clear_prog_break},
    {"CM", clear_mem_break},
    {"CR", clear_reg_break},
    {"CY", clear_cycles_break},
    {"PAUSE", pause_command},
}};

}  // namespace

command_table_set simulator_command_tables() {
  return {.specific = {}, .general = general_commands, .c_specific = {}, .c_general = general_commands};
}

}  // namespace vshell
