// The before- and after-instruction checks.
#include "simulator/machine/instruction_checks.h"

#include "simulator/machine/banks.h"

namespace vsim {

int before_each_instruction_check(machine&) { return 0; }

int after_each_instruction_check(machine& m) {
  simulator_state& s = m.sim_state;
  shared_flags& f = m.flags;
  const machine_hooks& h = m.hooks;
  s.prev_cycles = s.cycles;
  if (h.check_prog_break.installed() && h.check_prog_break(m)) return 1;
  if (h.check_mem_break.installed() && h.check_mem_break(m)) return 2;
  if (h.check_reg_break.installed() && h.check_reg_break(m)) return 3;
  if (h.check_cycle_break.installed() && h.check_cycle_break(m)) return 4;
  if (s.bank_switching) bank_switch_check(m, m.banks);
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
