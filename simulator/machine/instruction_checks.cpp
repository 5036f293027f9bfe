// The after-instruction check's bank switch and screen update.
#include "simulator/machine/instruction_checks.h"

#include "simulator/machine/banks.h"

namespace vsim {

// Runs the bank switch step first, then, when reg_pc equals a valid screen update address, calls
// one redraw hook: the C screen in C mode, otherwise the assembly screen.
void after_instruction_banks_and_screen(machine& m) {
  simulator_state& s = m.sim_state;
  shared_flags& f = m.flags;
  if (s.bank_switching) bank_switch_check(m, m.banks);
  if (f.screen_update_address_valid && m.p_state.reg_pc == f.screen_update_address) {
    if (f.c_mode_flag) {
      m.hooks.redraw_c_screen(m);
    } else {
      m.hooks.redraw_assembly_screen(m, 0);
    }
  }
}

}  // namespace vsim
