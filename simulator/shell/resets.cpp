// Start-up defaults and resets of the shell: flags, limits and traps, the processor, the chip.
#include "simulator/shell/resets.h"

#include <cstdio>

#include "simulator/machine/access.h"
#include "simulator/machine/hooks.h"
#include "simulator/machine/trace.h"
#include "simulator/shell/shell.h"

namespace vshell {

namespace {

// The redirect file gets its final newline and is closed; no port goes to it any more.
void close_redirect(shell& s) {
  vsim::port_table& ports = s.ports;
  if (ports.port_red_fp != nullptr) {
    std::fputc('\n', ports.port_red_fp);
    std::fclose(ports.port_red_fp);
    ports.port_red_fp = nullptr;
  }
  // Table entries may be null, so each is tested before its console mark is cleared.
  for (auto& b : ports.pdata_out) {
    if (b) b->port_console = 0;
  }
  for (auto& b : ports.pdata_in) {
    if (b) b->port_console = 0;
  }
  // An index of -1 means that no port is redirected.
  s.m.flags.redirect_output_index = -1;
  s.m.flags.redirect_input_index = -1;
}

}  // namespace

void init_flags(shell& s, bool from_command_file) {
  vsim::machine& m = s.m;
  vsim::shared_flags& f = m.flags;
  // The chip code is taken before the defaults are set and put back afterwards, so a chip already
  // chosen survives the reset. A code of 0 means none was chosen, and the one from the defaults
  // stays.
  const std::uint32_t chip = m.sim_state.chip;
  vsim::init_record_defaults(m);
  if (chip != 0) m.sim_state.chip = chip;
  // Both branches leave the redirect indexes at -1. The reset command leaves cmd_file and
  // c_mode_flag alone here, because a command file is still being run.
  if (from_command_file) {
    close_redirect(s);
  } else {
    f.cmd_file = 0;
    f.c_mode_flag = 0;
    f.redirect_input_index = -1;
    f.redirect_output_index = -1;
  }
  m.p_state.wai_flag = 0;
  f.dis_to_file = 0;
  f.memory_space = 2;
  f.update_code = 1;
  clear_all_prog_break(m, s.breaks);
  clear_all_mem_break(m, s.breaks);
  clear_all_reg_break(m, s.breaks);
  f.max_prog_break_used = f.max_mem_break_used = f.max_reg_break_used = 0;
  install_breakpoint_hooks(m, s.breaks);
  f.update_execution_screen_flag = 0;
  f.execute_to_main_flag = 1;
  f.bank_switch_flag = 0;
}

void init_traps(shell& s) {
  vsim::machine& m = s.m;
  vsim::simulator_state& st = m.sim_state;
  st.io_low = st.io_high = 0;
  st.io_limits_defined = 0;
  // The chip must be set before this point: the 6501 gets 0x40 to 0xFF, 192 bytes, and the others
  // get 0x100 to 0x1FF, 256 bytes.
  if (st.chip == vsim::chip_6501) {
    st.int_ram_low = 0x40;
    st.int_ram_high = 0xFF;
  } else {
    st.int_ram_low = 0x100;
    st.int_ram_high = 0x1FF;
  }
  // The system stack takes the whole of internal RAM and is checked, while the user stack starts
  // as 0 to 0 with its check off.
  st.sys_stack_low = st.int_ram_low;
  st.sys_stack_high = st.int_ram_high;
  st.sys_stack_check = 1;
  st.usr_stack_low = st.usr_stack_high = 0;
  st.usr_stack_check = 0;
  m.traps.clear();
  // A reset keeps no trace going to a file that is no longer open: trace goes off.
  set_trace_off(s);
  close_undo_file(s);
  install_undo_hooks(s);
}

// The undo counters are reset along with the processor, and the flag asks for the interrupt
// display to be brought up to date.
void reset_processor(shell& s) {
  vsim::default_reset_processor(s.m);
  reset_undo_counters(s);
  s.m.flags.update_interrupts = 1;
}

int command_file_reset_processor(shell& s) {
  init_flags(s, true);
  init_traps(s);
  reset_processor(s);
  s.m.flags.update_entire_screen_flag = 1;
  return 0;
}

void change_chip(shell& s, std::uint32_t code) {
  vsim::machine& m = s.m;
  m.sim_state.chip = code;
  // init_traps reads the chip code to choose the RAM and stack limits, so the code is stored
  // first.
  init_traps(s);
  // Only the low byte of the stack pointer is carried over. For the 6501, 0x0120 becomes 0x20 and
  // is raised to 0x40, the bottom of its stack; for the others, 0xFF becomes 0x1FF.
  const std::uint16_t low = m.p_state.reg_sp & 0xFF;
  if (code == vsim::chip_6501) {
    m.p_state.reg_sp = low < 0x40 ? 0x40 : low;
  } else {
    m.p_state.reg_sp = static_cast<std::uint16_t>(0x100 | low);
  }
  vsim::set_int_ram_limits(m);
  m.flags.update_asm_status = 1;
}

}  // namespace vshell
