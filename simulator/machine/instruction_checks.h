// The checks every execution loop makes before and after each instruction: breakpoints, bank switch, screen update.
#pragma once

#include "simulator/machine/machine.h"

namespace vsim {

// Does nothing on this target; 0.
inline int before_each_instruction_check(machine&) { return 0; }

// The after-check's tail: the bank switch step over the machine's bank table
// (bank_switch_check; nothing while bank switching is off) and the screen update address.
void after_instruction_banks_and_screen(machine& m);

// After each instruction: prev_cycles, then the program, memory-value, register and cycle
// breakpoints (1, 2, 3 or 4 for the first that hits, which ends the check), the bank switch
// step and the screen update address. 0 when no breakpoint hit. Breakpoint hooks left unset
// are not called. Inline: the run loops make it after every instruction.
inline int after_each_instruction_check(machine& m) {
  simulator_state& s = m.sim_state;
  const machine_hooks& h = m.hooks;
  s.prev_cycles = s.cycles;
  if (h.check_prog_break.installed() && h.check_prog_break(m)) return 1;
  if (h.check_mem_break.installed() && h.check_mem_break(m)) return 2;
  if (h.check_reg_break.installed() && h.check_reg_break(m)) return 3;
  if (h.check_cycle_break.installed() && h.check_cycle_break(m)) return 4;
  if (s.bank_switching || m.flags.screen_update_address_valid) after_instruction_banks_and_screen(m);
  return 0;
}

}  // namespace vsim
