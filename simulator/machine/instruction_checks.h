// The checks every execution loop makes before and after each instruction: breakpoints, bank switch, screen update.
#pragma once

#include "simulator/machine/machine.h"

namespace vsim {

// Does nothing on this target; 0.
int before_each_instruction_check(machine& m);

// After each instruction: prev_cycles, then the program, memory-value, register and cycle
// breakpoints (1, 2, 3 or 4 for the first that hits, which ends the check), the bank switch
// step over the machine's bank table (bank_switch_check; nothing while bank switching is off),
// and the screen update address. 0 when no breakpoint hit. Breakpoint hooks left unset are
// not called.
int after_each_instruction_check(machine& m);

}  // namespace vsim
