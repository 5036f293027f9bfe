// Start and end of vlib, the directory window and the command loop.
#include "librarian/session.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

#include "librarian/command_line.h"
#include "librarian/commands.h"
#include "librarian/listings.h"
#include "pass_support/signal_cleanup.h"

namespace vlib {
namespace {

namespace key = screenkit::key;

constexpr std::size_t max_panel_path = 100;

struct panel_load {
  const char* file;
  const char* pcb;
  const char* missing;  // the line printed when it cannot be loaded
};

constexpr panel_load main_panel{"vlibp.pnl", "vlib_pcb", "Error Loading 'vlib_pcb'.  Can't Find File 'vlibp.pnl'.\n"};
constexpr panel_load line25_panel{"dsp25.pnl", "dsp25_pcb", "Error Loading 'dsp25_pcb'.  Can't Find File 'dsp25.pnl'\n"};
constexpr panel_load menu_panel{"vlibmenu.pnl", "menu_pcb", "Error Loading 'menu_pcb'.  Can't Find File 'vlibmenu.pnl'.\n"};

void wait_for_enter() {
  std::fputs("Press Enter to Continue : ", stdout);
  std::fflush(stdout);
  std::getchar();
}

// Run SIM_EXIT, when set, through the shell; its status, or 0.
int op_sys_cleanup() {
  const char* command = std::getenv("SIM_EXIT");
  if (!command || !*command) return 0;
  std::fflush(nullptr);
  const int status = std::system(command);
  if (status == -1) return 1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

bool load(session& s, const panel_load& what, screenkit::Panel& panel) {
  const int rc = s.screen.load_panel(what.file, panel);
  // The length limit holds for names made from PANELS; the built-in directory has none.
  const bool built_in = panel.path.rfind(screenkit::installed_panel_dir(), 0) == 0;
  if (rc == 0 && (panel.path.size() <= max_panel_path || built_in)) return true;
  const std::string why = s.screen.error();
  s.screen.finish();
  if (rc == 0) std::fputs("Filename Too Long With 'PANELS' Environment Variable\n", stdout);
  else std::fputs(what.missing, stdout);
  if (rc == -2) std::fprintf(stderr, "vlib: %s\n", why.c_str());
  std::fputs("Make Sure the 'PANELS' Environment Variable is Correctly Set.\n", stdout);
  wait_for_enter();
  return false;
}

// Give a key to the menu; the end of the keys ends the program.
void key_to_menu(session& s, int k) {
  if (k == key::end_of_input && !s.l.reader.command_line_mode) {
    s.input_ended = true;
    s.l.quit_flag = true;
    return;
  }
  screenkit::menu_key(s.screen, s.menu, k);
}

}  // namespace

void display_directory(session& s) {
  const std::vector<std::string> lines = directory_lines(s.l);
  screenkit::ListWindow w;
  w.lines = &lines;
  w.panel = &s.vlib_pcb;
  w.field = field::directory;
  w.first_line = 1;
  w.scroll_bars = true;
  w.return_at_once = s.l.reader.command_line_mode;
  if (s.l.update_directory_display && s.l.directory.cur_dir >= 0) {
    // The highlight follows the current module.
    w.top = s.last_top;
    w.highlight = s.l.directory.cur_dir + 1;
  } else {
    w.top = s.last_top;
    w.highlight = s.last_highlight;
  }
  s.l.update_directory_display = false;
  int last_key = 0;
  w.select = [](screenkit::ListWindow&, int) { return screenkit::ListReply::keep_open; };
  w.preproc = [&](screenkit::ListWindow&, int& k) {
    last_key = k;
    return screenkit::ListKeyReply::as_usual;
  };
  w.key_callback = [&](screenkit::ListWindow& win, int k) {
    s.current_slwy = win.highlight;
    screenkit::menu_key(s.screen, s.menu, k);
    return (s.l.update_directory_display || s.l.quit_flag) ? screenkit::ListReply::close
                                                            : screenkit::ListReply::keep_open;
  };
  const int closing = screenkit::list_run(s.screen, w);
  if (!w.return_at_once && closing == key::esc && !key::is_escape(last_key)) {
    s.input_ended = true;
    s.l.quit_flag = true;
  }
  s.current_slwy = w.highlight;
  s.last_top = w.top;
  s.last_highlight = w.highlight;
}

void run_librarian(session& s, const std::vector<std::string>& args) {
  librarian& l = s.l;
  l.from_arguments = true;
  if (!args.empty() && !args[0].empty()) open_library(l, args[0]);  // "" opens no library
  l.from_arguments = false;
  l.reader.arguments.assign(args.size() > 1 ? args.begin() + 1 : args.end(), args.end());
  l.reader.command_line_mode = !l.reader.arguments.empty();
  l.all_flag = false;
  display_directory(s);
  while (l.reader.command_line_mode && !l.quit_flag) {
    const auto line = linein(l);
    if (!line) break;
    if (line->find_first_not_of(" \t") == std::string::npos) continue;
    l.update_directory_display = false;
    l.cmdbuf = *line;
    l.oper_ptr = 0;
    l.from_arguments = true;
    cmd_lookup(l);
    l.from_arguments = false;
    if (!l.update_directory_display && l.directory.empty() && !l.quit_flag) key_to_menu(s, s.screen.get_key());
    if (!l.quit_flag) display_directory(s);
  }
  l.reader.command_line_mode = false;
  while (!l.quit_flag) {
    if (!l.update_directory_display && l.directory.empty()) {
      key_to_menu(s, s.screen.get_key());
      if (l.quit_flag) break;
    }
    display_directory(s);
  }
}

int run_vlib(const std::vector<std::string>& argv) {
  // A terminating signal removes the temporary of a library or listing being written and ends
  // vlib by that signal (on a terminal, SIGINT is the BREAK key instead).
  pass_support::install_signal_cleanup({});
  session s;
  if (s.screen.start(kit_options) != 0) {
    // The reason first (a key script that does not read, a terminal too small), then the
    // settings to check.
    if (!s.screen.error().empty()) std::fprintf(stderr, "vlib: %s\n", s.screen.error().c_str());
    std::fflush(stderr);
    for (const char* line : screenkit::start_failure_lines) std::fputs(line, stdout);
    wait_for_enter();
    op_sys_cleanup();
    return 1;
  }
  if (!load(s, main_panel, s.vlib_pcb)) {
    op_sys_cleanup();
    return 1;
  }
  s.screen.show(s.vlib_pcb, field::title);
  if (s.screen.line_25()) {
    if (!load(s, line25_panel, s.dsp25_pcb)) {
      op_sys_cleanup();
      return 1;
    }
    s.screen.show(s.dsp25_pcb, 1);
  }
  s.screen.put(s.vlib_pcb, field::version, version_text);
  s.screen.show(s.vlib_pcb, field::version);
  if (!load(s, menu_panel, s.menu_pcb)) {
    op_sys_cleanup();
    return 1;
  }
  s.menu.pcb = &s.menu_pcb;
  // Nobody reads a headless run's screen: a menu command that fails fails the run, as a
  // command line does.
  s.l.key_scripted = s.screen.headless();
  s.menu.processor = [&s](int code) { return menu_processor(s, code); };
  screenkit::menu_init(s.menu);
  screenkit::menu_draw_bar(s.screen, s.menu);
  const std::vector<std::string> args(argv.size() > 1 ? argv.begin() + 1 : argv.end(), argv.end());
  run_librarian(s, args);
  s.screen.finish();
  const bool failed = s.l.save_failed || s.l.numbered_errors > 0;
  const int exit_status = op_sys_cleanup();
  return failed ? 1 : exit_status;
}

}  // namespace vlib
