// The C-layer hook table's defaults: a simulator with no C level.
#include "simulator/shell/c_layer_hooks.h"

#include "simulator/shell/option_commands.h"
#include "simulator/shell/shell.h"
#include "simulator/shell/undo.h"

namespace vshell {

c_layer_hooks default_c_layer_hooks() {
  c_layer_hooks h;
  h.alloc_hld_memory = [](shell&) { return 0; };
  h.init_eval = [](shell&) { return 0; };
  h.read_dcf = [](shell&, const std::string&) { return 0; };
  // Nothing to show at the C level: straight back to the assembly level.
  h.c_driver = [](shell& s) { s.m.flags.c_mode_flag = 0; };
  h.redraw_c_screen = [](shell&) {};
  h.c_go_command = [](shell&) { return 0; };
  h.undo_instruction = [](shell& s) { return undo(s); };
  const auto nothing = [](shell&) { return 0; };
  h.add_local_row = nothing;
  h.add_global_row = nothing;
  h.modify_locals = nothing;
  h.modify_globals = nothing;
  h.display_locals = nothing;
  h.display_globals = nothing;
  h.loop_option = nothing;
  h.function_option = nothing;
  h.update_option = nothing;
  h.execution_display_option = nothing;
  h.option_menu_option = retain_option_menu_command;
  h.display_assembly = [](shell& s) {
    s.m.flags.c_mode_flag = 0;
    if (s.m.flags.cmd_file) s.cmd.switch_asm_c_modes_flag = true;
    s.m.flags.update_entire_screen_flag = 1;
    return 0;
  };
  return h;
}

}  // namespace vshell
