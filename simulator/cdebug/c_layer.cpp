// Plugging the C level into the shell: the shell's C-level hook table, the C menu, the C screen and keys.
#include "simulator/cdebug/c_layer.h"

#include "screenkit/menu.h"
#include "simulator/cdebug/c_menu.h"
#include "simulator/cdebug/c_options.h"
#include "simulator/cdebug/dcf_file.h"
#include "simulator/cdebug/run_control.h"
#include "simulator/cdebug/source_window.h"
#include "simulator/machine/errors.h"
#include "simulator/shell/command_file.h"
#include "simulator/shell/recorder.h"
#include "simulator/shell/screen_fields.h"
#include "simulator/shell/undo.h"

namespace cdebug {

namespace {

// The screen and the C panels once start-up has loaded them; headless library use draws
// into the screen's grid all the same.
void attach_screen(c_session& c) {
  vshell::shell& s = c.sh;
  c.screen = &s.screen;
  c.cp_panel = s.pnl.loaded ? &s.pnl.c_pcb : nullptr;
  if (s.pnl.loaded) init_c_menu(c, s.pnl.c_menu, &s.pnl.c_menu_pcb);
}

}  // namespace

void install_c_layer(c_session& c) {
  vshell::shell& s = c.sh;
  vshell::c_layer_hooks& h = s.c_layer;

  h.read_dcf = [&c](vshell::shell& sh, const std::string& path) {
    const int result = read_dcf(sh.m, path, true, false);
    vsim::remove_message(sh.m);
    // A new program: nothing of the old one's functions may be used again.
    close_source_file(c);
    set_current_function(c, nullptr);
    c.run.function_call_stack_index = 0;
    return result == 0 ? 1 : 0;
  };
  h.c_driver = [&c](vshell::shell&) {
    attach_screen(c);
    c_driver(c);
  };
  h.redraw_c_screen = [&c](vshell::shell& sh) {
    if (sh.m.flags.c_mode_flag) redraw_c_screen(c);
  };
  h.c_go_command = [&c](vshell::shell&) { return c_go_command(c); };
  h.loop_option = [&c](vshell::shell&) { return loop_step_command(c); };
  h.function_option = [&c](vshell::shell&) { return function_step_command(c); };
  h.update_option = [&c](vshell::shell&) { return update_screen_command(c); };
  h.execution_display_option = [&c](vshell::shell&) { return execution_display_command(c); };
  const auto back_to_assembly = h.display_assembly;
  h.display_assembly = [&c, back_to_assembly](vshell::shell& sh) {
    c.m.flags.quit_c_flag = 1;
    return back_to_assembly(sh);
  };

  c_session_hooks& ch = c.hooks;
  ch.undo = [&s] { return vshell::undo(s); };
  ch.run_command_file = [&s] { vshell::simulator_command_file(s); };
  ch.record_command = [&s](const std::string& mnemonic, const std::string& operand, const std::string& comment) {
    vshell::record_command(s, mnemonic, operand, comment);
  };
  ch.show_c_screen = [&s](bool shown) {
    if (!s.pnl.loaded) return;
    if (shown) {
      s.screen.show_panel(s.pnl.c_pcb);
      screenkit::menu_draw_bar(s.screen, s.pnl.c_menu);
    } else {
      s.screen.hide_panel(s.pnl.c_pcb);
    }
  };
  ch.menu = [&s](int key) {
    if (s.pnl.loaded) screenkit::menu_key(s.screen, s.pnl.c_menu, key);
  };
  ch.cycle_field = [&s](const std::string&) { vshell::update_cycle_field(s); };
  ch.go_qualification = [&s] { return s.options.go_qualification; };
  ch.retain_option_menu = [&s](bool on) {
    s.options.retain_option_menu_flag = on;
    s.options.retain_c_option_menu_flag = on;
  };
}

}  // namespace cdebug
