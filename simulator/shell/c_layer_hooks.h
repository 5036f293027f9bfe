// The calls the assembly-level shell makes into the C-level debugger: a table of hooks with do-nothing defaults.
#pragma once

#include <functional>
#include <string>

namespace vshell {

struct shell;

// The C layer plugs in here (simulator/main.cpp fills the table once it exists). Every entry
// is set; the defaults behave as a simulator without a C level: no debug control file is
// ever read, so the shell never enters the C level, and the C commands do nothing.
struct c_layer_hooks {
  // Start-up, before the command line is read: the C variable memory. 0, or a start-up
  // failure code (8 when memory runs out).
  std::function<int(shell&)> alloc_hld_memory;
  // Start-up, after the reset: the C expression evaluator. 0, or a start-up failure code.
  std::function<int(shell&)> init_eval;
  // After a symbol file with high-level symbols was read: the debug control file of the
  // same name (path given). 1 when it was read; the shell then sets dcf_exists.
  std::function<int(shell&, const std::string& path)> read_dcf;
  // The C-level main loop. Entered at start (run to main) and by DC; returns when the user
  // goes back to the assembly level (c_mode_flag cleared) or quits (quit_flag set). It runs
  // a command file it finds open (cmd_file) with vshell::simulator_command_file.
  std::function<void(shell&)> c_driver;
  // Repaints the C screen (the runner calls it after a command file ends in C mode).
  std::function<void(shell&)> redraw_c_screen;
  // GO in C mode: run the C program until a breakpoint. 0, or nonzero to stop a command file.
  std::function<int(shell&)> c_go_command;
  // One instruction undone in C mode (UNDO and UB of a command file), the C call stack kept in
  // step. 0, or nonzero when nothing was undone. The default is the assembly level's undo.
  std::function<int(shell&)> undo_instruction;

  // The command-file handlers of the C table that belong to the C level. Each reads its
  // operands from the current command-file line as the shell's handlers do and returns 0,
  // or nonzero to stop the command file.
  std::function<int(shell&)> add_local_row;            // LA
  std::function<int(shell&)> add_global_row;           // RA
  std::function<int(shell&)> modify_locals;            // ML
  std::function<int(shell&)> modify_globals;           // MG
  std::function<int(shell&)> display_locals;           // DL (C mode)
  std::function<int(shell&)> display_globals;          // DG (C mode)
  std::function<int(shell&)> loop_option;              // OL (C mode): step or skip loops
  std::function<int(shell&)> function_option;          // OF: step into or skip functions
  std::function<int(shell&)> update_option;            // OU (C mode): update the C screen
  std::function<int(shell&)> execution_display_option; // OE
  // OM (C mode): retain the option menus. The default is the assembly level's OM.
  std::function<int(shell&)> option_menu_option;
  // DA in C mode: leave the C level for the assembly screen. The default clears
  // c_mode_flag and sets switch_asm_c_modes_flag, so a running command file continues
  // in the assembly tables.
  std::function<int(shell&)> display_assembly;
};

// The table of a simulator without a C level.
c_layer_hooks default_c_layer_hooks();

}  // namespace vshell
