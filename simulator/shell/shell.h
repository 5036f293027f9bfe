// The debugger shell's state: one record holding the machine, the symbol tables, the evaluator and the C target.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "screenkit/menu.h"
#include "screenkit/panel.h"
#include "screenkit/screen.h"
#include "simulator/machine/machine.h"
#include "simulator/machine/ports.h"
#include "simulator/machine/target_access.h"
#include "simulator/shell/argument_evaluator.h"
#include "simulator/shell/breakpoints.h"
#include "simulator/shell/c_layer_hooks.h"
#include "simulator/shell/command_file.h"
#include "simulator/shell/screens.h"
#include "simulator/shell/symbol_tables.h"
#include "simulator/shell/undo.h"

namespace vshell {

// The files a session works with: the loaded code file and the names derived from it.
struct loaded_files {
  std::string code_filename;  // the loaded code file, empty when none
  std::string undo_fname;     // the code file's name with .und
  std::string trace_fname;    // the code file's name with .trc
  std::string command_line_scf_file;  // the -s file of the command line
  // A start-up command file named (-s, SIM_ACF, VSIM_ACF) or found (NAME.acf) could not be
  // run: the session goes on after the message, and ends with a failing status.
  bool startup_command_file_refused = false;
  // A code file did not load, or a command of a command file failed (an illegal command,
  // an operand error, any stop but EXIT and a GO broken by the user): the session goes on,
  // and ends with a failing status.
  bool load_failed = false;
  bool command_failed = false;
};

// Options of the menus that command files set too.
struct menu_options {
  bool go_qualification = false;
  bool retain_option_menu_flag = false;
  bool retain_c_option_menu_flag = false;
  int int_chosen = 0;  // the interrupt the delay commands work on: 1 IRQ, 2 NMI
};

// The panels of the program, by their control blocks.
struct panels {
  screenkit::Panel dsp25_pcb, vsim_pcb, prompt_pcb, c_pcb, var_pcb, assembly_menu_pcb, c_menu_pcb;
  screenkit::MenuBlock assembly_menu, c_menu;
  bool loaded = false;  // start-up loaded them; the display routines draw only then
};

// Everything the shell keeps between commands. The machine's get_symbol hook points into
// this record, so it stays where it was made.
struct shell {
  shell();
  shell(const shell&) = delete;
  shell& operator=(const shell&) = delete;

  vsim::machine m;
  symbol_tables symbols;
  argument_evaluator evaluator{m, symbols};
  vsim::c_target c_target;
  std::string sym_filename;  // the loaded symbol file, empty when there is none
  breakpoint_tables breaks;
  command_file_state cmd;
  command_table_set commands = simulator_command_tables();
  vsim::port_table ports;
  loaded_files files;
  undo_state undo;
  menu_options options;
  screenkit::Screen screen;
  panels pnl;
  // The C level; its defaults leave the simulator at the assembly level.
  c_layer_hooks c_layer = default_c_layer_hooks();
  // The lines of the last screen listing (DD without a file), for the list window.
  std::vector<std::string> listing;
  // The screen, its windows and menus (set up when a screen is started).
  screens ui;
  // When a running program's cycle count is next shown (see update_running_cycle_field).
  std::chrono::steady_clock::time_point next_cycle_display{};
};

// Installs the machine's get_symbol hook over the tables: the name of the symbol of that
// value and kind, "" when there is none or labels are off.
void install_symbol_hook(vsim::machine& m, const symbol_tables& t);

// The addresses of the compiler's pseudo-registers __stack_ptr and __addr_reg, 0 when the
// tables lack them.
vsim::c_target c_target_from_symbols(const symbol_tables& t);

// Reads a symbol file into the shell's tables (error 113 or 114 on failure, the tables then
// empty), then sets sym_filename and the C target from what was read. 1 on success.
int read_shell_symbols(shell& s, const std::string& path);

}  // namespace vshell
