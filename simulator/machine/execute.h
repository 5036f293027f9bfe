// The execution cycle: one instruction with undo bookkeeping, rollback and the interrupt poll; the batched run loop.
#pragma once

#include <cstdint>
#include <functional>

#include "simulator/machine/machine.h"

namespace vsim {

// Executes one instruction (or, while the processor waits after WAI, one idle cycle and the
// interrupt poll, whether it runs or is single-stepped).
// 0 when the opcode has no row (the caller raises 117, which sets PC back); else 1, also
// after a failed instruction, which has been rolled back and has stopped the run.
int op_lookup(machine& m);

// The calls every run and step loop makes for one instruction: the before- and after-checks
// around op_lookup, and error 117 for an unknown opcode (which also stops the run).
// Returns op_lookup's result.
int execute_instruction(machine& m);

// No undo, breakpoint or trace call and no bank switch or screen update runs between
// instructions: the batched loop may keep what it worked out across them.
bool run_is_quiet(const machine& m);

// Quiet but for the undo hooks, whose work the fast interpreter may do itself (their ring is
// ready): the batched loop then runs the fast interpreter recording undo entries.
bool run_is_quiet_but_undo(const machine& m);

// True while the processor waits after WAI and no timer or pending interrupt can wake it.
bool nothing_can_wake(const machine& m);

// What ends a batched run besides a stop the machine itself makes (cmd_state set, an error
// shown, a breakpoint hit).
struct run_limits {
  std::uint64_t max = 0;  // instructions at most; 0 for no limit
  bool has_until = false;
  std::uint16_t until = 0;        // stop once PC equals it after an instruction
  bool stop_when_stuck = false;   // stop after an instruction that leaves PC where it started,
                                  // or after WAI when nothing_can_wake
  std::uint32_t poll_every = 0;   // call poll after every so many instructions (0: never)
  std::function<bool(machine&)> poll;  // true stops the run (the ESC / Ctrl-C key poll)
};

enum class run_stop { limit, stopped, error_shown, breakpoint, until, stuck, polled };

struct run_result {
  std::uint64_t executed = 0;  // calls of execute_instruction made
  run_stop reason = run_stop::limit;
  int breakpoint = 0;  // after_each_instruction_check's answer when reason is breakpoint
};

// Runs execute_instruction until a limit or stop: the same instructions, state, errors and
// stops as calling it once per instruction and testing after each, in this order, whether
// cmd_state is set, an error was shown, a breakpoint hit, PC reached until, the program is
// stuck, or the instruction count reached max or a poll. The caller sets cmd_state to 0 first.
run_result run_instructions(machine& m, const run_limits& limits);

}  // namespace vsim
