// The checks every execution loop makes before and after each instruction: breakpoints, bank switch, screen update.
#pragma once

#include "simulator/machine/machine.h"

namespace vsim {

// Does nothing on this target; 0.
int before_each_instruction_check(machine& m);

// The bank-switching layer's switch, taken when a switch is pending.
using bank_switch_routine = void (*)(machine& m);

// After each instruction: prev_cycles, then the program, memory-value, register and cycle
// breakpoints (1, 2, 3 or 4 for the first that hits, which ends the check), the pending bank
// switch, and the screen update address. 0 when no breakpoint hit.
int after_each_instruction_check(machine& m, bank_switch_routine switch_bank = nullptr);

}  // namespace vsim
