// The quiet run's fast interpreter: registers in locals, memory through page pointers, one switch over the opcodes.
#pragma once

#include <cstdint>

#include "simulator/machine/machine.h"

namespace vsim {

// What ends a fast run besides an instruction it declines.
struct fast_limits {
  std::uint64_t budget = 0;    // instructions at most; at least 1
  std::uint32_t until = 0x10000;  // the run ends once PC equals it after an instruction (none above 0xFFFF)
  bool stop_when_stuck = false;   // the run ends after an instruction that leaves PC where it started
};

enum class fast_stop { budget, until, stuck, declined };

struct fast_result {
  std::uint64_t executed = 0;
  fast_stop stop = fast_stop::declined;
};

// Whether the fast interpreter may run: a quiet batch (no undo, trace, breakpoint, bank switch
// or screen update) in which no access is checked, addresses are 16-bit offsets of the current
// space's resident-page table, page 0 is resident, no interrupt waits or times, the processor
// does not wait after WAI, no run stops on branches and nothing has stopped the run.
bool fast_run_possible(machine& m);

// Executes instructions while fast_run_possible holds and none of them needs more than
// the fast interpreter knows: the same registers, memory, cycles, page stamps, undo record and
// step state as execute_instruction one instruction at a time. It declines (before changing
// anything) an instruction that can fail, raise an error, touch a page not resident, run
// decimal arithmetic, wait, or take or leave an interrupt, and one whose bytes cross a page;
// the caller executes that one the ordinary way. The scratch of the ordinary path (the
// operand slot and the effective address) is not kept. With undo entries in a ring that wraps,
// a run longer than the ring leaves out the entries it would overwrite itself (after a long
// enough run that nothing stopped short): the ring ends as the hooks would leave it.
fast_result fast_run(machine& m, const fast_limits& limits);

}  // namespace vsim
