// vsim's start and end: defaults, the screen and its seven panels, the command line and files, the reset, the loop.
#include "simulator/shell/startup.h"

#include <cstdio>
#include <cstdlib>

#include "screenkit/panel_file.h"
#include "simulator/machine/code_file.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/host.h"
#include "simulator/machine/paged_memory.h"
#include "simulator/shell/load_commands.h"
#include "simulator/shell/main_loop.h"
#include "simulator/shell/memory_commands.h"
#include "simulator/shell/menus.h"
#include "simulator/shell/panel_fields.h"
#include "simulator/shell/resets.h"
#include "simulator/shell/screen_fields.h"
#include "simulator/shell/screen_hooks.h"
#include "simulator/shell/shell.h"

namespace vshell {

namespace {

// Carries a session from an unprepared machine to its exit status. Memory comes first, then the
// screen, then the panels, and only then the hooks that need them and the command line, whose
// loading may show messages. The reset follows the load, and the main loop runs last. A step that
// fails prints its reason on the ordinary terminal, cleans up and returns its own failure code, so
// the steps after it can rely on what came before.
constexpr int screen_start_option = 16;
constexpr std::size_t max_panel_path = 100;

// Menu codes of the starting assembly menu.
constexpr int menu_quit = 0x0901;  // the C menu's Exit

struct panel_load {
  const char* file;
  const char* pcb;
  int failure;
};

void wait_for_enter() {
  std::fputs("Press Enter to Continue : ", stdout);
  // The prompt has no newline, so without the flush it could stay in the buffer while the program
  // waits.
  std::fflush(stdout);
  std::getchar();
}

// Loads one panel; 0, or its failure code after the failure text was printed.
int load_one(shell& s, const panel_load& what, screenkit::Panel& panel) {
  const int rc = s.screen.load_panel(what.file, panel);
  // The length limit holds for names composed from PANELS; the built tree's directory has none.
  const bool built_in = panel.path.rfind(screenkit::installed_panel_dir(), 0) == 0;
  // A loaded panel is still refused when its path is over 100 characters, unless the path begins
  // with the installed directory.
  if (rc == 0 && (panel.path.size() <= max_panel_path || built_in)) return 0;
  // The reason is copied before the screen is closed, and the screen is closed before anything is
  // printed, so the text lands on the normal terminal.
  const std::string why = s.screen.error();
  s.screen.finish();
  if (rc == 0) {
    std::fputs("\nFilename Too Long With 'PANELS' Environment Variable\n", stdout);
    return startup_failure::panel_name_too_long;
  }
  if (what.failure == startup_failure::var_panel) {
    std::fputs("Error Loading 'var_pcb'\n", stdout);
  } else {
    std::printf("\nError Loading '%s'\n", what.pcb);
  }
  if (rc == -2 && !why.empty()) std::fprintf(stderr, "vsim: %s\n", why.c_str());
  std::fflush(stdout);
  return what.failure;
}

}  // namespace

int load_panels(shell& s) {
  panels& p = s.pnl;
  // The status panel is loaded only when the screen has a 25th line; otherwise dsp25_pcb stays
  // empty and this is no failure.
  if (s.screen.line_25()) {
    if (const int rc = load_one(s, {"dsp25.pnl", "dsp25_pcb", startup_failure::status_panel}, p.dsp25_pcb)) return rc;
    s.screen.show(p.dsp25_pcb, 1);
  }
  if (const int rc = load_one(s, {"vsimp.pnl", "vsim_pcb", startup_failure::main_panel}, p.vsim_pcb)) return rc;
  s.screen.put(p.vsim_pcb, fields::version, vsim::version);
  const panel_load rest[] = {
      {"prompt.pnl", "prompt_pcb", startup_failure::prompt_panel},
      {"cp.pnl", "c_pcb", startup_failure::c_panel},
      {"var.pnl", "var_pcb", startup_failure::var_panel},
      {"vsimam.pnl", "assembly_menu_pcb", startup_failure::assembly_menu_panel},
      {"vsimcm.pnl", "c_menu_pcb", startup_failure::c_menu_panel},
  };
  // Paired with the list above by index: a panel added to one needs its target at the same place
  // in the other.
  screenkit::Panel* targets[] = {&p.prompt_pcb, &p.c_pcb, &p.var_pcb, &p.assembly_menu_pcb, &p.c_menu_pcb};
  for (std::size_t i = 0; i < std::size(rest); ++i) {
    if (const int rc = load_one(s, rest[i], *targets[i])) return rc;
  }
  p.c_menu.pcb = &p.c_menu_pcb;
  // The menu lives inside s, so the captured reference is good for as long as the menu exists.
  p.c_menu.processor = [&s](int code) {
    if (code == menu_quit) {
      quit_cmd(s);
      return screenkit::MenuReply::close_menu;
    }
    return screenkit::MenuReply::proceed;
  };
  p.c_menu.exit = [] { return 0; };
  screenkit::menu_init(p.c_menu);
  attach_screens(s);
  // Set last, so a load that failed part way leaves the display routines switched off.
  p.loaded = true;
  return 0;
}

void cmd_line_args(shell& s, const std::vector<std::string>& argv) {
  vsim::machine& m = s.m;
  std::string name;
  for (std::size_t i = 1; i < argv.size(); ++i) {
    const std::string& a = argv[i];
    if (a.empty() || a[0] != '-') {
      // A later name replaces an earlier one, and loading waits for the end of the loop, so a file
      // type option works before or after the name.
      name = a;
      continue;
    }
    // A lone "-" gives the null character, which falls to the default case and ends the parsing.
    const char option = a.size() > 1 ? a[1] : '\0';
    switch (option) {
      case '1': m.target.file_type = vsim::code_s19; break;
      case '2': m.target.file_type = vsim::code_s28; break;
      case '3': m.target.file_type = vsim::code_s37; break;
      case 'h': case 'H': m.target.file_type = vsim::code_intel_hex; break;
      case 'x': case 'X': m.target.file_type = vsim::code_raw; break;
      case 'm': case 'M': m.flags.execute_to_main_flag = 0; break;
      case 's': case 'S':
        // The name may be joined or separate: "-sgo" and "-s go" both give "go". The separate word
        // is consumed here, so it is not taken for the code file; a final "-s" without a name is
        // ignored.
        if (a.size() > 2) {
          s.files.command_line_scf_file = a.substr(2);
        } else if (i + 1 < argv.size()) {
          s.files.command_line_scf_file = argv[++i];
        }
        break;
      case 'v': case 'V': vsim::press_any_key_to_continue(m); break;
      default: return;  // an unknown option: nothing is loaded
    }
  }
  if (name.empty()) return;
  const int type = vsim::code_file_type_for_name(name, m.target.file_type);
  m.target.file_type = static_cast<std::uint8_t>(type);
  if (rd_code(s, name, type, true, false)) {
    m.flags.dcf_exists = 0;
    load_companion_files(s, false);
  }
  vsim::remove_message(m);
}

int run_vsim(shell& s, const std::vector<std::string>& argv) {
  vsim::machine& m = s.m;
  vsim::op_sys_init(m);
  init_flags(s);
  init_traps(s);
  // The two calls report success differently, 1 for the pages and 0 for the C layer, whose memory
  // is requested only once the pages exist.
  if (vsim::init_memory_pages(m) != 1 || s.c_layer.alloc_hld_memory(s) != 0) {
    std::fputs("\nSystem Error : Not Enough Memory\n", stdout);
    vsim::op_sys_cleanup(m);
    return startup_failure::no_memory;
  }
  if (s.screen.start(screen_start_option) != 0) {
    // The reason first (a key script that does not read, a terminal too small), then the
    // settings to check.
    if (!s.screen.error().empty()) std::fprintf(stderr, "vsim: %s\n", s.screen.error().c_str());
    std::fflush(stderr);
    for (const char* line : screenkit::start_failure_lines) std::fputs(line, stdout);
    vsim::op_sys_cleanup(m);
    return startup_failure::screen;
  }
  m.flags.line_25_displays = s.screen.line_25() ? 1 : 0;
  if (const int rc = load_panels(s)) {
    // load_one has already closed the screen; the wait lets its message be read before the program
    // ends.
    wait_for_enter();
    vsim::op_sys_cleanup(m);
    return rc;
  }
  bind_screen_hooks(s);
  s.screen.show(s.pnl.vsim_pcb, fields::frame);
  vsim::sig_setup(m);
  cmd_line_args(s, argv);
  reset_processor(s);
  if (const int rc = s.c_layer.init_eval(s)) {
    s.screen.finish();
    std::fputs("\nSystem Error : Not Enough Memory\n", stdout);
    vsim::op_sys_cleanup(m);
    return rc;
  }
  // Taken after the reset, so it holds the program counter the session starts from.
  m.flags.begin_prog_counter = m.p_state.reg_pc;
  asm_driver(s);
  // However the session ended (EXIT, the C menu's Exit, ESC, the end of the key script), the
  // ports' data is written and the undo file removed.
  quit_cmd(s);
  s.screen.finish();
  vsim::op_sys_cleanup(m);
  // A refused start-up command file has its own status and takes precedence over the general
  // failure of a load or command.
  if (s.files.startup_command_file_refused) return startup_failure::command_file;
  return s.files.load_failed || s.files.command_failed ? startup_failure::session_failed : 0;
}

}  // namespace vshell
