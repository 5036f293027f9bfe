// The execution cycle: one instruction with undo bookkeeping, rollback and the interrupt poll.
#pragma once

#include "simulator/machine/machine.h"

namespace vsim {

// Executes one instruction (or, while the running processor waits after WAI, one idle cycle).
// 0 when the opcode has no row (the caller raises 117, which sets PC back); else 1, also
// after a failed instruction, which has been rolled back and has stopped the run.
int op_lookup(machine& m);

// The calls every run and step loop makes for one instruction: the before- and after-checks
// around op_lookup, and error 117 for an unknown opcode (which also stops the run).
// Returns op_lookup's result.
int execute_instruction(machine& m);

}  // namespace vsim
