// Plugging the C level into the shell: the shell's C-level hook table, the C menu, the C screen and keys.
#include "simulator/cdebug/c_layer.h"

#include "screenkit/keys.h"
#include "screenkit/menu.h"
#include "simulator/cdebug/c_menu.h"
#include "simulator/cdebug/c_options.h"
#include "simulator/cdebug/dcf_file.h"
#include "simulator/cdebug/run_control.h"
#include "simulator/cdebug/source_window.h"
#include "simulator/cdebug/var_commands.h"
#include "simulator/cdebug/var_rows.h"
#include "simulator/cdebug/var_windows.h"
#include "simulator/machine/errors.h"
#include "simulator/shell/command_file.h"
#include "simulator/shell/menus.h"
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
  c.var_panel = s.pnl.loaded ? &s.pnl.var_pcb : nullptr;
  // The C screen is its fields up to the watch rows; the windows and prompts numbered after
  // them come and go on their own.
  if (s.pnl.loaded) s.pnl.c_pcb.set_range(0, cp_field::first_global_row + 4);
  if (s.pnl.loaded) init_c_menu(c, s.pnl.c_menu, &s.pnl.c_menu_pcb);
}

// Reads a prompt field of the C options or the undo count: the prompt panel's for the undo
// count and "om", the C screen's for the others. False when ESC (or a break) ended it.
bool read_prompt(vshell::shell& s, int field, std::string& text) {
  if (!s.pnl.loaded) return false;
  screenkit::Panel& p = field == undo_count_prompt || field == retain_menu_prompt ? s.pnl.prompt_pcb : s.pnl.c_pcb;
  if (p.field(field) == nullptr) return false;
  if (p.field(field)->choices.empty()) s.screen.put(p, field, "");
  s.screen.show(p, field);
  const int k = s.screen.read_field(p, field);
  text = s.screen.get(p, field);
  s.screen.hide(p, field);
  namespace key = screenkit::key;
  return k != key::esc && k != key::esc2 && k != key::brk;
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
    variable_windows_new_symbols(c);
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
  h.undo_instruction = [&c](vshell::shell&) { return c_undo_instruction(c); };
  h.loop_option = [&c](vshell::shell&) { return loop_step_command(c); };
  h.function_option = [&c](vshell::shell&) { return function_step_command(c); };
  h.update_option = [&c](vshell::shell&) { return update_screen_command(c); };
  h.execution_display_option = [&c](vshell::shell&) { return execution_display_command(c); };
  h.option_menu_option = [&c](vshell::shell&) { return retain_c_option_menu_command(c); };
  const auto back_to_assembly = h.display_assembly;
  h.display_assembly = [&c, back_to_assembly](vshell::shell& sh) {
    c.m.flags.quit_c_flag = 1;
    return back_to_assembly(sh);
  };

  h.add_global_row = [&c](vshell::shell&) { return cf_display_c_global(c); };
  h.add_local_row = [&c](vshell::shell&) { return cf_display_c_local(c); };
  h.display_globals = [&c](vshell::shell&) { return display_global_variables(c); };
  h.modify_globals = [&c](vshell::shell&) { return modify_global_variables(c); };
  h.display_locals = [&c](vshell::shell&) { return display_local_variables(c); };
  h.modify_locals = [&c](vshell::shell&) { return modify_local_variables(c); };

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
  ch.prompt = [&s](int field, std::string& text) { return read_prompt(s, field, text); };
  ch.option_item = [&s](int item, const std::string& text) {
    // The open option pull-down shows the new text at once.
    screenkit::PullDown* p = s.pnl.c_menu.preparing;
    if (p && p->level == 1 && s.pnl.c_menu.state.menu == c_menu_entry::options && item >= 0 &&
        static_cast<std::size_t>(item) < p->lines.size()) {
      p->lines[static_cast<std::size_t>(item)] = text;
    }
  };
  ch.assembly_menu_choice = [&c, &s](int menu, int item, int sub, int subsub, int code) {
    const int result = vshell::assembly_menu_choice(s, {menu, item, sub, subsub}, code);
    // Record and go qualification are the assembly menu's options: the C pull-down shows them anew.
    screenkit::PullDown* p = s.pnl.c_menu.preparing;
    if (p && p->level == 1 && s.pnl.c_menu.state.menu == c_menu_entry::options) {
      for (std::size_t i = 0; i < p->lines.size(); ++i) p->lines[i] = option_item_text(c, static_cast<int>(i));
    }
    return result;
  };
  ch.cycle_field = [&s](const std::string&) { vshell::update_cycle_field(s); };
  ch.go_qualification = [&s] { return s.options.go_qualification; };
  ch.retain_option_menu = [&s](bool on) {
    s.options.retain_option_menu_flag = on;
    s.options.retain_c_option_menu_flag = on;
  };
}

}  // namespace cdebug
