// The before- and after-instruction checks.
#include "simulator/machine/instruction_checks.h"

namespace vsim {

int before_each_instruction_check(machine&) { return 0; }

int after_each_instruction_check(machine& m, bank_switch_routine switch_bank) {
  simulator_state& s = m.sim_state;
  shared_flags& f = m.flags;
  s.prev_cycles = s.cycles;
  if (m.hooks.check_prog_break(m)) return 1;
  if (m.hooks.check_mem_break(m)) return 2;
  if (m.hooks.check_reg_break(m)) return 3;
  if (m.hooks.check_cycle_break(m)) return 4;
  if (s.bank_switching) {
    if (f.bank_switch_flag) {
      if (switch_bank) switch_bank(m);
      f.bank_switch_flag = 0;
    }
    if ((m.p_state.reg_pc & m.target.address_mask) == s.bank_switch_address) f.bank_switch_flag = 1;
  }
  if (f.screen_update_address_valid && m.p_state.reg_pc == f.screen_update_address) {
    if (f.c_mode_flag) {
      m.hooks.redraw_c_screen(m);
    } else {
      m.hooks.redraw_assembly_screen(m, 0);
    }
  }
  return 0;
}

}  // namespace vsim
