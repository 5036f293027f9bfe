// The assembly-level main loop: start-up command files, the run to main, then keys, command files and requests.
#include "simulator/shell/main_loop.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "screenkit/keys.h"
#include "simulator/machine/access.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/execute.h"
#include "simulator/machine/host.h"
#include "simulator/shell/display_windows.h"
#include "simulator/shell/editors.h"
#include "simulator/shell/load_commands.h"
#include "simulator/shell/memory_commands.h"
#include "simulator/shell/recorder.h"
#include "simulator/shell/run_commands.h"
#include "simulator/shell/screen_fields.h"
#include "simulator/shell/shell.h"
#include "simulator/shell/source_window.h"
#include "simulator/shell/undo.h"

namespace vshell {

namespace {

namespace key = screenkit::key;

constexpr std::uint32_t poll_interval = 1000;

void show_and_wait(shell& s, const std::string& text) {
  vsim::display_message(s.m, text);
  vsim::press_any_key_to_continue(s.m);
  vsim::remove_message(s.m);
}

bool is_directory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool readable(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }

// The two messages of an automatic command file that is no regular file (`shown` names it).
void refuse_automatic_file(shell& s, const std::string& shown, const std::string& name, const std::string& refused) {
  show_and_wait(s, "Error reading automatic command file : " + shown);
  show_and_wait(s, name + (refused == "not a regular file" ? " is not a regular file." : " is a directory."));
  s.files.startup_command_file_refused = true;
}

// An automatic file named by an environment variable: its messages name the variable. A variable
// set to nothing names no file, as when it is unset.
void run_environment_file(shell& s, const char* variable, bool name_in_message) {
  const char* value = std::getenv(variable);
  if (value == nullptr || *value == '\0' || s.m.flags.quit_flag) return;
  const std::string name = value;
  if (!readable(name)) {
    show_and_wait(s, "Can't Find File : " + name);
    s.files.startup_command_file_refused = true;
    return;
  }
  std::string refused;
  if (is_directory(name) || !open_command_file(s, name, &refused)) {
    refuse_automatic_file(s, name_in_message ? variable : "SIM_ACF", name, refused);
    return;
  }
  run_command_file_to_end(s);
}

// Back from the C level: the assembly screen, and a program the C level left running (a C go
// past the end of main) goes on as an assembly-level GO, which ESC, Ctrl-C and SIGINT stop.
void continue_after_c_level(shell& s) {
  redraw_assembly_screen(s, true);
  if (s.m.flags.cmd_state == 0) {
    s.screen.refresh();
    asm_go_command(s);
    redraw_assembly_screen(s, false);
  }
}

void enter_c_level(shell& s) {
  vsim::machine& m = s.m;
  m.flags.display_c_screen_flag = 0;
  m.flags.c_mode_flag = 1;
  s.c_layer.c_driver(s);
  m.flags.c_mode_flag = 0;
  if (m.flags.quit_flag) return;
  continue_after_c_level(s);
}

// The run to main of a C program: guarded instructions until PC is main's address.
void run_to_main(shell& s) {
  vsim::machine& m = s.m;
  const symbol_record* main_symbol = find_symbol(s.symbols, "main");
  s.c_target = c_target_from_symbols(s.symbols);
  if (main_symbol == nullptr) {
    show_and_wait(s, "Function 'main' Not Found.  Startup Execution Disabled.");
    return;
  }
  m.flags.cmd_state = 0;
  vsim::run_limits limits;
  limits.has_until = true;
  limits.until = static_cast<std::uint16_t>(main_symbol->sym_value);
  limits.poll_every = poll_interval;
  limits.poll = [&s](vsim::machine& mm) {
    update_running_cycle_field(s);
    return vsim::poll_user_break(mm);
  };
  const vsim::run_result r = vsim::run_instructions(m, limits);
  m.flags.cmd_state = 1;
  if (r.reason != vsim::run_stop::until) {
    redraw_assembly_screen(s, false);
    return;
  }
  redraw_assembly_screen(s, false);
  m.flags.c_mode_flag = 1;
  s.c_layer.c_driver(s);
  m.flags.c_mode_flag = 0;
  if (m.flags.quit_flag) return;
  continue_after_c_level(s);
}

}  // namespace

void run_command_file_to_end(shell& s) {
  vsim::machine& m = s.m;
  while (m.flags.cmd_file && !m.flags.quit_flag) {
    simulator_command_file(s);
    if (m.flags.display_c_screen_flag && !m.flags.quit_flag) enter_c_level(s);
  }
  // EXIT inside the file: nothing of it is left open.
  if (m.flags.cmd_file) close_command_file(s);
  m.flags.cmd_state = 1;
}

void run_automatic_command_files(shell& s) {
  vsim::machine& m = s.m;
  run_environment_file(s, "SIM_ACF", false);
  run_environment_file(s, "VSIM_ACF", true);
  if (!m.flags.quit_flag && !s.files.code_filename.empty()) {
    const std::string acf = derived_name(vsim::strip_ext(s.files.code_filename), "acf");
    std::string refused;
    if (readable(acf)) {
      if (open_command_file(s, acf, &refused)) {
        run_command_file_to_end(s);
      } else if (!refused.empty()) {
        // A directory, a device or a FIFO is readable but never a command file: said, not
        // read for ever or waited for.
        refuse_automatic_file(s, acf, acf, refused);
      }
    }
  }
  if (!m.flags.quit_flag && !s.files.command_line_scf_file.empty()) {
    const std::string& given = s.files.command_line_scf_file;
    const std::string name = given.find('.') == std::string::npos ? given + ".scf" : given;
    std::string refused;
    if (!readable(name) || !open_command_file(s, name, &refused)) {
      show_and_wait(s, cant_find_file(name, refused));
      s.files.startup_command_file_refused = true;
    } else {
      run_command_file_to_end(s);
    }
  }
  m.flags.cmd_state = 1;
}

void step_instruction(shell& s) {
  vsim::machine& m = s.m;
  install_undo_hooks(s);
  if (m.sim_state.step_subroutines) {
    m.flags.cmd_state = 1;
    vsim::execute_instruction(m);
  } else {
    m.flags.cmd_state = 0;
    std::uint32_t count = 0;
    for (;;) {
      if (!vsim::execute_instruction(m) || m.flags.cmd_state != 0) break;
      if (m.p_state.reg_pc == (m.sim_state.step_stop_address & 0xFFFF)) break;
      if (m.flags.update_execution_screen_flag) {
        // As GO with the display: a poll after every refresh, so an endless subroutine stops.
        update_asm_execution_screen(s);
        if (vsim::poll_user_break(m)) break;
      } else if (++count % poll_interval == 0) {
        update_running_cycle_field(s);
        if (vsim::poll_user_break(m)) break;
      }
    }
    m.sim_state.step_inhibit = 0;
  }
  m.flags.cmd_state = 1;
  m.flags.update_code = 1;
  m.flags.update_hex_window = 1;
  m.flags.update_cycles_flag = 1;
}

void service_requests(shell& s) {
  vsim::machine& m = s.m;
  vsim::shared_flags& f = m.flags;
  if (f.go_command_flag) {
    f.go_command_flag = 0;
    // While commands are recorded, Go from the menu is recorded and runs nothing.
    if (f.record_commands_flag) record_command(s, "go", "", "Execute Until Breakpoint");
    else asm_go_command(s);
  }
  if (f.undo_breakpoint_flag) {
    undo_to_breakpoint(s, [](shell& sh) { update_cycle_field(sh); });
    f.undo_breakpoint_flag = 0;
  }
  check_trace_file(s);
  if (f.display_c_screen_flag) {
    enter_c_level(s);
    if (f.quit_flag) return;
  }
  if (f.modify_cpu_registers_flag) modify_cpu_registers(s);
  if (f.modify_flags) edit_flag_fields(s);
  if (f.clear_number_conversion_flag) {
    const int row = s.ui.number_conversion_row_number;
    if (row == number_row_all) {
      for (int r = 1; r <= 9; ++r) remove_number_conversion_row(s, r);
    } else {
      remove_number_conversion_row(s, row);
    }
    f.clear_number_conversion_flag = 0;
  }
  if (f.modify_hex_window_data_flag) edit_hex_window_data(s);
  if (f.modify_hex_window_address_flag) edit_hex_window_addresses(s);
  if (f.update_flags) {
    update_flag_fields(s);
    f.update_flags = 0;
    f.update_code = 1;
  }
  if (f.update_interrupts) {
    const vsim::processor_state& p = m.p_state;
    update_interrupt_field(s, p.interrupt_depth == 0 ? "  None" : p.nmi_in_service ? "  NMI" : "  IRQ");
    f.update_interrupts = 0;
  }
  if (f.update_code) {
    update_register_fields(s);
    update_flag_fields(s);
    update_asm_code_field(s, m.p_state.reg_pc);
    f.update_code = 0;
  }
  if (f.update_asm_status) {
    update_asm_status_fields(s);
    f.update_asm_status = 0;
  }
  if (f.update_cycles_flag) {
    update_cycle_field(s);
    f.update_cycles_flag = 0;
  }
  if (f.update_hex_window) {
    update_hex_window_fields(s);
    f.update_hex_window = 0;
  }
  if (f.update_number_window) update_number_window_fields(s);
  if (f.update_entire_screen_flag) {
    redraw_assembly_screen(s, true);
    f.update_entire_screen_flag = 0;
  }
}

void asm_driver(shell& s) {
  vsim::machine& m = s.m;
  vsim::shared_flags& f = m.flags;
  f.modify_cpu_registers_flag = f.modify_hex_window_data_flag = f.modify_hex_window_address_flag = 0;
  f.display_c_screen_flag = 0;
  redraw_assembly_screen(s, true);
  run_automatic_command_files(s);
  // What the files asked for is on the screen before the first key is read.
  if (!f.quit_flag) service_requests(s);
  f.cmd_state = 1;
  if (!f.quit_flag && f.sfile_type == 4 && f.dcf_exists && f.execute_to_main_flag && f.c_file_exists) run_to_main(s);
  while (!f.quit_flag) {
    if (f.cmd_state == 1) {
      if (f.cmd_file) {
        run_command_file_to_end(s);
      } else {
        const int k = s.screen.get_key();
        if (k == key::end_of_input) {
          // No one is left to type: the session ends as EXIT ends it.
          quit_cmd(s);
          break;
        }
        if (k == key::enter) {
          step_instruction(s);
        } else if (k == key::left || k == key::right || k == key::up || k == key::down || k == key::home) {
          // The assembly source window scrolls only over assembly source lines.
          if (is_asm_line(dcf_at(m, m.p_state.reg_pc).code)) scroll_assembly_display(s, k);
        } else if (s.pnl.loaded) {
          screenkit::menu_key(s.screen, s.pnl.assembly_menu, k);
        }
      }
      if (f.quit_flag) break;
      service_requests(s);
    } else {
      // Left running: a GO, so that the run polls for its break keys.
      asm_go_command(s);
      service_requests(s);
    }
  }
}

}  // namespace vshell
