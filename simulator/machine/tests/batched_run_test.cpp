// Tests of the batched run loop: the state and stops of single steps; changes from outside honoured at once.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "simulator/machine/fast_run.h"
#include "simulator/machine/instruction_checks.h"
#include "simulator/machine/op_table.h"
#include "simulator/machine/tests/cpu_fixture.h"
#include "simulator/machine/tests/single_steps.h"

namespace vsim::testing {
namespace {

// Everything an instruction can leave behind, and the errors shown.
void expect_same_machine(machine& a, machine& b) {
  // Each difference becomes a failure of its own, so one run shows the full list instead of the
  // first mismatch.
  for (const std::string& difference : machine_differences(a, b)) ADD_FAILURE() << difference;
  // Just the first argument is checked for a leftover view, so callers pass the machine that took
  // the fast path as a.
  EXPECT_EQ(a.exec.view, nullptr);
  EXPECT_EQ(shown_errors(a), shown_errors(b));
}

class batched_run : public ::testing::Test {
 protected:
  // Declared before temp because temp is initialised from its path; members are also destroyed in
  // reverse order, so TEMP is released before the directory object goes.
  testkit::ScratchDir dir;
  scoped_env temp{"TEMP", dir.path().c_str()};
};

// Programs run once by run_instructions and once by single steps end in the same state with
// the same stop and the same number of instructions.
TEST_F(batched_run, gives_the_state_and_stop_of_single_steps) {
  // One program with its starting state, its limits and the stop it must reach. The memory text is
  // a list of hexadecimal addresses, each followed by the bytes that start there.
  struct program {
    const char* what;
    std::uint32_t chip;
    const char* memory;
    const char* registers;
    run_limits limits;
    std::function<void(machine&)> setup;  // may be empty
    run_stop reason;
  };
  // Builds the limits of a row. A negative until means no stop address, since 0x0000 is a real one
  // and is used below; has_until keeps the two apart. A max of 0 means no limit on the count.
  auto with = [](std::uint64_t max, int until, bool stuck) {
    run_limits l;
    l.max = max;
    l.has_until = until >= 0;
    l.until = static_cast<std::uint16_t>(until < 0 ? 0 : until);
    l.stop_when_stuck = stuck;
    return l;
  };
  // Installs both undo hooks: one notes the PC before an instruction, the other counts entries.
  // The counts are compared after the runs, so a batch that left out or repeated a call would
  // show.
  auto count_undo = [](machine& m) {
    m.hooks.sav_undo = [](machine& mm) { mm.p_state.undo_spare = static_cast<std::uint16_t>(mm.p_state.reg_pc); };
    m.hooks.add_undo = [](machine& mm) { ++mm.sim_state.undo_count; };
  };
  // Returns a setup function that holds the cycle count by value, so it stays valid after this
  // call ends.
  auto irq_every = [](std::uint32_t cycles) {
    return [cycles](machine& m) { m.p_state.irq_delay = cycles; };
  };
  auto trap_at_1234 = [](machine& m) { m.traps.trap_limits[0] = {trap_read_write, space_program, 4, 0x1234, 0x1234}; };
  // Programs expected to end as stuck finish in a jump to itself, or in a WAI that nothing wakes.
  // The first one copies four pages: Y counts 256 bytes, then INC raises the high bytes of both
  // pointers and X goes up until it is 4, after which 0x0214 jumps to itself. Rows with a small
  // max stop right after the instruction that changes its own bytes, where a stale copy of the
  // code or a misplaced PC would still be visible.
  const program programs[] = {
      {"a copy loop over (zp),y across pages", chip_6502,
       "0200=a2 00 a0 00 b1 10 91 12 c8 d0 f9 e6 11 e6 13 e8 e0 04 d0 f0 4c 14 02 0010=00 07 00 30",
       "a=00 x=00 y=00 p=20 s=ff pc=0200", with(0, -1, true), nullptr, run_stop::stuck},
      {"until an address", chip_6502, "0200=e8 c8 4c 00 02", "pc=0200", with(0, 0x0202, true), nullptr,
       run_stop::until},
      {"the instruction count runs out", chip_6502, "0200=e8 c8 4c 00 02", "pc=0200", with(1000, -1, true), nullptr,
       run_stop::limit},
      {"jsr, rts, pushes and pulls", chip_r65c02, "0300=20 10 03 da 5a fa 7a 4c 07 03 0310=48 08 28 68 60",
       "a=7f x=01 y=02 pc=0300", with(0, -1, true), nullptr, run_stop::stuck},
      {"decimal adc and sbc, read-modify-write", chip_w65c02,
       "0400=f8 69 19 e9 07 e6 20 1e 00 05 18 d8 4c 0c 04 0020=ff 0500=80", "a=19 x=00 pc=0400",
       with(0, -1, true), nullptr, run_stop::stuck},
      {"an undefined opcode stops it", chip_6502, "0600=ea ea 02", "pc=0600", with(0, -1, true), nullptr,
       run_stop::stopped},
      {"an instruction refused on the chip stops it", chip_6502, "0b00=ea da", "pc=0b00", with(0, -1, true),
       nullptr, run_stop::stopped},
      {"a read trap stops it", chip_6502, "0200=ea ad 34 12", "pc=0200", with(0, -1, true), trap_at_1234,
       run_stop::stopped},
      {"irq timer, handler and rti", chip_6502, "0200=58 e8 4c 01 02 0300=c8 40 fffe=00 03", "p=24 pc=0200 s=ff",
       with(500, -1, true), irq_every(40), run_stop::limit},
      {"wai with nothing to wake it", chip_w65c02, "0200=ea cb ea", "p=24 pc=0200", with(0, -1, true), nullptr,
       run_stop::stuck},
      {"wai woken by the irq timer", chip_w65c02, "0200=58 cb e8 4c 01 02 0300=c8 40 fffe=00 03", "p=24 pc=0200",
       with(300, -1, true), irq_every(30), run_stop::limit},
      {"brk and rti", chip_r65c02, "0200=00 ea e8 4c 02 02 0300=c8 40 fffe=00 03", "pc=0200 p=20",
       with(200, -1, true), nullptr, run_stop::limit},
      {"undo hooks installed", chip_6502, "0200=a9 05 8d 00 30 ce 00 30 d0 fb 4c 0a 02", "pc=0200",
       with(0, -1, true), count_undo, run_stop::stuck},
      {"self-modifying code", chip_6502, "0c00=a9 e8 8d 05 0c ea ea 4c 07 0c", "x=10 pc=0c00", with(0, -1, true),
       nullptr, run_stop::stuck},
      {"running off the top of memory to 0, where the run stops", chip_6502, "fffb=e8 c8 ad 00 02 0000=e8 4c 00 00",
       "pc=fffb", with(0, 0x0000, true), nullptr, run_stop::until},
      {"running off the top of memory to 0 and on", chip_6502, "fffa=e8 e8 c8 ad 00 02 0000=e8 4c 01 00",
       "pc=fffa", with(0, -1, true), nullptr, run_stop::stuck},
      {"until behind, reached by a jump back", chip_6502, "0200=ea e8 4c 00 02", "pc=0201", with(0, 0x0200, true),
       nullptr, run_stop::until},
      {"starting at until, which the loop reaches again", chip_6502, "0200=e8 c8 4c 00 02", "pc=0200",
       with(0, 0x0200, true), nullptr, run_stop::until},
      {"starting at until, a jump back and on to it", chip_6502, "0200=e8 c8 ea ea 4c 00 02", "pc=0204",
       with(0, 0x0204, true), nullptr, run_stop::until},
      {"until in another page, reached by a jump", chip_6502, "0200=e8 4c 00 30 3000=c8 c8 4c 00 30", "pc=0200",
       with(0, 0x3001, true), nullptr, run_stop::until},
      {"an instruction across a page boundary", chip_6502, "07fd=ad 00 03 a9 07 4c 02 08 0300=42", "pc=07fd",
       with(0, -1, true), nullptr, run_stop::stuck},
      {"the last instruction writes over its own operand", chip_6502, "0c00=e8 8d 03 0c", "a=77 pc=0c00",
       with(2, -1, false), nullptr, run_stop::limit},
      {"the last instruction changes its own opcode", chip_r65c02, "0c00=ee 00 0c", "pc=0c00", with(1, -1, false),
       nullptr, run_stop::limit},
      {"jsr pushes over its own bytes", chip_6502, "01fd=20 00 03 0300=ea", "pc=01fd s=ff", with(1, -1, false),
       nullptr, run_stop::limit},
      {"steps run subroutines through", chip_6502, "0200=e8 20 10 02 4c 04 02 0210=c8 60", "pc=0200",
       with(0, -1, true), nullptr, run_stop::stuck},
      {"steps stop in subroutines", chip_6502, "0200=e8 20 10 02 4c 04 02 0210=c8 60", "pc=0200", with(0, -1, true),
       [](machine& m) { m.sim_state.step_subroutines = 1; }, run_stop::stuck},
      {"a step already inhibited", chip_6502, "0200=e8 20 10 02 4c 04 02 0210=c8 60", "pc=0200", with(0, -1, true),
       [](machine& m) { m.sim_state.step_inhibit = 1; m.sim_state.step_stop_address = 0x1234; }, run_stop::stuck},
      {"stack checks on", chip_6502, "0200=48 08 20 10 02 68 28 4c 07 02 0210=60", "pc=0200 s=ff",
       with(0, -1, true), [](machine& m) { m.sim_state.sys_stack_check = 1; }, run_stop::stuck},
      {"jmp (xxff) on the 6502 is refused", chip_6502, "0200=e8 6c ff 03", "pc=0200", with(0, -1, true), nullptr,
       run_stop::stopped},
      {"jmp (xxff) and jmp (abs,x) on the 65C02", chip_w65c02,
       "0200=6c ff 03 03ff=00 05 0500=7c fe 07 07ff=00 02 0800=02", "x=01 pc=0200", with(40, -1, true), nullptr,
       run_stop::limit},
      {"a read from a page never loaded", chip_6502, "0200=ad 00 90 e8 4c 00 02", "pc=0200", with(30, -1, true),
       nullptr, run_stop::limit},
      {"bit branches and memory bits", chip_r65c02, "0200=87 10 0f 10 03 ea ea ea 07 10 8f 10 f5 4c 00 02",
       "pc=0200", with(60, -1, true), nullptr, run_stop::limit},
  };
  for (const program& prog : programs) {
    SCOPED_TRACE(prog.what);
    std::unique_ptr<machine> batched = make_cpu(prog.chip);
    std::unique_ptr<machine> single = make_cpu(prog.chip);
    // Both machines get the same memory, registers and setup in the same order, so a later
    // difference can come only from the way they were run.
    for (machine* x : {batched.get(), single.get()}) {
      poke_text(*x, prog.memory);
      set_registers(*x, parse_registers(prog.registers));
      if (prog.setup) prog.setup(*x);
      x->flags.cmd_state = 0;
    }
    const run_result got = run_instructions(*batched, prog.limits);
    // The single-step run is the reference. Checking the batched result against the row as well
    // catches a stop that both ways of running get wrong alike.
    const run_result want = run_by_single_steps(*single, prog.limits);
    EXPECT_EQ(got.reason, prog.reason);
    EXPECT_EQ(got.reason, want.reason);
    EXPECT_EQ(got.executed, want.executed);
    // Guards against a run that ends before it has done its work. Two is reached even by "ea da",
    // where NOP runs and the next opcode is refused, because the refused instruction is counted
    // too. Rows with max 1 can do no better than one.
    EXPECT_GE(got.executed, prog.limits.max == 1 ? 1u : 2u);
    EXPECT_EQ(batched->sim_state.undo_count, single->sim_state.undo_count);
    expect_same_machine(*batched, *single);
  }
}

// Something outside the machine changes what the next instruction may skip (arms a trap,
// defines an I/O window, changes the chip) from each place the run loop lets outside code
// run; the instruction at 0x0280 honours it, as it does in single steps.
TEST_F(batched_run, changes_from_outside_between_instructions_are_honoured) {
  // What outside code changes, with the instruction at 0x0280 that must notice it and the effect
  // to expect. An instruction shorter than three bytes is filled up with NOPs so the jump behind
  // it stays at 0x0283.
  struct change {
    const char* what;
    const char* instruction;  // at 0x0280, three bytes
    std::function<void(machine&)> make;
    std::string error;  // the error shown, or "" for none
    std::vector<std::string> port_calls;
  };
  const change changes[] = {
      {"a read trap armed", "ad 34 12",
       [](machine& m) {
         // The trap goes into slot 3 rather than 0, and max_trap_used is raised with it so the two
         // agree.
         m.traps.trap_limits[3] = {trap_read_write, space_program, 4, 0x1234, 0x1234};
         m.traps.max_trap_used = 3;
       },
       "Operand Read From Illegal Address", {}},
      {"an I/O window defined", "ad 00 c0",
       [](machine& m) {
         m.sim_state.io_limits_defined = 1;
         m.sim_state.io_low = 0xC000;
         m.sim_state.io_high = 0xC0FF;
       },
       "", {"read c000"}},
      {"the chip changed", "da ea ea", [](machine& m) { m.sim_state.chip = chip_6502; },
       "Illegal Instruction for the Current Chip", {}},
      {"an nmi made pending", "e8 ea ea", [](machine& m) { m.p_state.nmi_pending = 1; }, "", {}},
      {"the irq timer started", "e8 ea ea",
       [](machine& m) {
         m.p_state.irq_delay = 3;
         m.p_state.reg_p &= static_cast<std::uint8_t>(~flag_i);
       },
       "", {}},
  };
  // A place from which the run loop calls outside code, with a program that passes through it and
  // then reaches 0x0280.
  struct changer {
    const char* what;
    const char* memory;  // leads to 0x0280
    const char* registers;
    // Installs the hook that calls fire once the moment has come.
    std::function<void(machine&, std::function<void(machine&)>, run_limits&)> install;
  };
  // Fires the change the first time it is asked to when PC is at 0x0201.
  auto at_0201 = [](std::function<void(machine&)> fire) {
    // The done flag lives inside the returned callable, so the change is made once however often
    // the hook is called there. Each machine gets its own callable from install, so the flag of
    // one run does not silence the other.
    return [fire, done = false](machine& m) mutable {
      // 0x0201 is the PC after the NOP at 0x0200 and before the jump to 0x0280. The change
      // therefore comes with one instruction still to run before the one that has to honour it.
      if (!done && m.p_state.reg_pc == 0x0201) {
        done = true;
        fire(m);
      }
    };
  };
  const changer changers[] = {
      {"a program breakpoint check", "0200=ea 4c 80 02", "pc=0200",
       [at_0201](machine& m, std::function<void(machine&)> fire, run_limits&) {
         // The comma runs the change and then answers 0, no breakpoint, so the run goes on and the
         // effect must show at 0x0280.
         m.hooks.check_prog_break = [f = at_0201(fire)](machine& mm) mutable { return f(mm), 0; };
       }},
      {"the cycle breakpoint check", "0200=ea 4c 80 02", "pc=0200",
       [at_0201](machine& m, std::function<void(machine&)> fire, run_limits&) {
         m.hooks.check_cycle_break = [f = at_0201(fire)](machine& mm) mutable { return f(mm), 0; };
       }},
      {"the undo entry after an instruction", "0200=ea 4c 80 02", "pc=0200",
       [at_0201](machine& m, std::function<void(machine&)> fire, run_limits&) {
         m.hooks.add_undo = at_0201(fire);
       }},
      {"the undo save before an instruction", "0200=ea 4c 80 02", "pc=0200",
       [at_0201](machine& m, std::function<void(machine&)> fire, run_limits&) {
         m.hooks.sav_undo = at_0201(fire);
       }},
      {"the key poll", "0200=ea 4c 80 02", "pc=0200",
       [at_0201](machine&, std::function<void(machine&)> fire, run_limits& limits) {
         // Polling after every instruction makes sure the poll sees the PC at 0x0201; the answer
         // false lets the run continue.
         limits.poll_every = 1;
         limits.poll = [f = at_0201(fire)](machine& mm) mutable { return f(mm), false; };
       }},
      {"the interrupt display on an irq", "0200=58 ea 4c 01 02 fffe=80 02", "p=24 pc=0200",
       [](machine& m, std::function<void(machine&)> fire, run_limits&) {
         // The timer runs out in the loop behind CLI, and the vector at 0xFFFE leads to 0x0280, so
         // the change is made during interrupt entry and the handler's first instruction must
         // honour it. There is no once-only guard here: a later interrupt makes the change again.
         m.p_state.irq_delay = 6;
         m.hooks.show_interrupt = [fire](machine& mm, std::string_view) { fire(mm); };
       }},
      {"the file pointer update on rti", "0200=40 01fd=20 80 02", "pc=0200 s=fc d=1",
       [](machine& m, std::function<void(machine&)> fire, run_limits&) {
         // RTI pulls the flags from 0x01FD and then the PC from 0x01FE and 0x01FF, which gives
         // 0x0280. The hook runs as part of RTI, so the very next instruction meets the change.
         m.hooks.update_filename_rtn_ptr = [fire](machine& mm) { fire(mm); };
       }},
      {"a port read", "0200=ad 00 c1 4c 80 02", "pc=0200",
       [](machine& m, std::function<void(machine&)> fire, run_limits&) {
         m.sim_state.io_limits_defined = 1;
         m.sim_state.io_low = 0xC100;
         m.sim_state.io_high = 0xC1FF;
         m.hooks.rdb_port = [fire, done = false](machine& mm, std::uint32_t) mutable {
           if (!done) {
             done = true;
             // The window must be closed before the change is made. The other way round, the
             // change that defines a window at 0xC000 would be switched off again at once.
             mm.sim_state.io_limits_defined = 0;  // the window goes away with the change
             fire(mm);
           }
           mm.exec.operand.byte = 0;
           return 1;
         };
       }},
  };
  // Pairs each of the eight places with each of the five changes, on fresh machines, so no state
  // carries over from one pair to the next.
  for (const changer& who : changers) {
    for (const change& what : changes) {
      SCOPED_TRACE(std::string(who.what) + ": " + what.what);
      // The run starts on a chip that has opcode DA, so the instruction at 0x0280 is refused only
      // if the change to the 6502 has been noticed.
      std::unique_ptr<machine> batched = make_cpu(chip_r65c02);
      std::unique_ptr<machine> single = make_cpu(chip_r65c02);
      std::vector<std::string> calls[2];
      run_limits limits[2];
      int i = 0;
      for (machine* x : {batched.get(), single.get()}) {
        poke_text(*x, who.memory);
        // After the three bytes at 0x0280 comes a jump to itself at 0x0283, which ends the run as
        // stuck. The NMI and IRQ vectors point to 0x0280 too, so an interrupt returns to the
        // instruction under test.
        poke_text(*x, std::string("0280=") + what.instruction + " 4c 83 02 fffa=80 02 fffe=80 02");
        set_registers(*x, parse_registers(who.registers));
        limits[i].max = 200;
        limits[i].stop_when_stuck = true;
        who.install(*x, what.make, limits[i]);
        std::vector<std::string>* log = &calls[i];
        // Taken after install, because the port-read case sets this hook itself. The wrapper logs
        // the address and passes the call on, so that case still makes its change.
        auto previous = x->hooks.rdb_port;
        x->hooks.rdb_port = [log, previous](machine& mm, std::uint32_t a) {
          char b[32];
          std::snprintf(b, sizeof b, "read %04x", a);
          // Reads at 0xC100 belong to the program that triggers the change. Leaving them out lets
          // a change expect the same log whatever place it is made from.
          if (a != 0xC100) log->push_back(b);
          return previous(mm, a);
        };
        x->flags.cmd_state = 0;
        ++i;
      }
      const run_result got = run_instructions(*batched, limits[0]);
      const run_result want = run_by_single_steps(*single, limits[1]);
      EXPECT_EQ(got.reason, want.reason);
      EXPECT_EQ(got.executed, want.executed);
      expect_same_machine(*batched, *single);
      // Interrupt depth is compared separately, since several pairs enter a handler without
      // returning from it.
      EXPECT_EQ(batched->p_state.interrupt_depth, single->p_state.interrupt_depth);
      const std::vector<std::string> errors = shown_errors(*batched);
      // Looks at the latest error, with an empty string standing for none, so a change that should
      // pass quietly fails here if an error appears.
      EXPECT_EQ(errors.empty() ? std::string() : errors.back(), what.error);
      EXPECT_EQ(calls[0], what.port_calls);
      EXPECT_EQ(calls[1], what.port_calls);
    }
  }
}

// A breakpoint hit stops the batch after exactly that instruction, with the check's answer,
// as single steps do; the key poll is asked after every so many instructions and stops the
// run when it answers so.
TEST_F(batched_run, stops_at_breakpoints_and_polls) {
  struct row {
    const char* what;
    int break_kind;             // 0 none, else 1..4 for the hook that hits
    std::uint16_t break_pc;     // the PC after the instruction at which it hits
    std::uint32_t poll_every;   // 0: no poll
    int poll_stops_at;          // the poll call that answers true (0: never)
    run_stop reason;
    std::uint64_t executed;
    int polls;
  };
  // 0x0200: INX, INY, JMP 0x0200 (three instructions a round).
  const row rows[] = {
      {"program breakpoint", 1, 0x0202, 0, 0, run_stop::breakpoint, 2, 0},
      {"memory breakpoint", 2, 0x0200, 0, 0, run_stop::breakpoint, 3, 0},
      {"register breakpoint", 3, 0x0201, 0, 0, run_stop::breakpoint, 1, 0},
      {"cycle breakpoint", 4, 0x0202, 0, 0, run_stop::breakpoint, 2, 0},
      {"poll every 1000, never stopping", 0, 0, 1000, 0, run_stop::limit, 3500, 3},
      {"poll every 1000, the second stops", 0, 0, 1000, 2, run_stop::polled, 2000, 2},
      {"poll every 7, the first stops", 0, 0, 7, 1, run_stop::polled, 7, 1},
  };
  // Worked from the three-instruction round: the PC is 0x0201 after one instruction, 0x0202 after
  // two and 0x0200 after three. The memory row thus counts 3, not 0, because the check comes after
  // an instruction and the starting PC does not hit.
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    std::unique_ptr<machine> batched = make_cpu(chip_6502);
    std::unique_ptr<machine> single = make_cpu(chip_6502);
    int polls[2] = {0, 0};
    run_limits limits[2];
    int i = 0;
    for (machine* x : {batched.get(), single.get()}) {
      poke_text(*x, "0200=e8 c8 4c 00 02");
      x->p_state.reg_pc = 0x0200;
      // The order of this array fixes the numbers 1 to 4 in break_kind. The same numbers are
      // expected back in got.breakpoint, so the order must follow the run loop's numbering.
      optional_hook<int(machine&)>* hooks[] = {&x->hooks.check_prog_break, &x->hooks.check_mem_break,
                                               &x->hooks.check_reg_break, &x->hooks.check_cycle_break};
      if (r.break_kind) {
        *hooks[r.break_kind - 1] = [pc = r.break_pc](machine& mm) { return mm.p_state.reg_pc == pc ? 1 : 0; };
      }
      // 3500 is not a multiple of 1000: the run polls at 1000, 2000 and 3000 and then has to
      // finish a last stretch of 500 without polling.
      limits[i].max = 3500;
      limits[i].poll_every = r.poll_every;
      // The counter is raised before the comparison, so it starts at 1 and a stop value of 0 is
      // never met. It lives outside the machine, so the count can be read after the run. The poll
      // is installed even when poll_every is 0, which must leave it uncalled.
      limits[i].poll = [n = &polls[i], stop = r.poll_stops_at](machine&) { return ++*n == stop; };
      x->flags.cmd_state = 0;
      ++i;
    }
    const run_result got = run_instructions(*batched, limits[0]);
    const run_result want = run_by_single_steps(*single, limits[1]);
    EXPECT_EQ(got.reason, r.reason);
    EXPECT_EQ(got.executed, r.executed);
    EXPECT_EQ(got.breakpoint, r.break_kind);
    EXPECT_EQ(polls[0], r.polls);
    EXPECT_EQ(got.reason, want.reason);
    EXPECT_EQ(got.executed, want.executed);
    EXPECT_EQ(polls[1], r.polls);
    expect_same_machine(*batched, *single);
  }
}

// The poll count and max run on across batches: the poll is asked after exactly every so
// many instructions and max ends the run at exactly its count, whether the batch ends at a
// poll, at max, or early after outside code (a port read); a PC stop on the poll's
// instruction wins over the poll, as with single steps.
TEST_F(batched_run, polls_and_max_count_across_batches) {
  struct row {
    const char* what;
    bool port;                  // a port read in every round (outside code ends the batch)
    std::uint64_t max;          // 0: no limit
    std::uint32_t poll_every;   // 0: no poll
    int poll_stops_at;          // the poll call that answers true (0: never)
    int until;                  // -1: none
    run_stop reason;
    std::uint64_t executed;
    std::size_t polls;
  };
  // With max 10 and a poll every 3, polls fall after 3, 6 and 9, and one more instruction runs.
  // With max 9 the third poll and the limit coincide: the poll is asked first, so a true answer
  // ends the run as polled, not limit. In the port rows 20 / 3 gives 6 polls, which holds only if
  // the distance to the next poll survives a batch that ends early.
  const row rows[] = {
      {"max between polls", false, 10, 3, 0, -1, run_stop::limit, 10, 3},
      {"max on a poll: the poll runs first", false, 9, 3, 0, -1, run_stop::limit, 9, 3},
      {"max on the poll that stops", false, 9, 3, 3, -1, run_stop::polled, 9, 3},
      {"max before the first poll", false, 2, 5, 0, -1, run_stop::limit, 2, 0},
      {"max of one", false, 1, 1, 0, -1, run_stop::limit, 1, 1},
      {"no max, the third poll stops", false, 0, 4, 3, -1, run_stop::polled, 12, 3},
      {"until on the poll's instruction wins", false, 50, 2, 1, 0x0202, run_stop::until, 2, 0},
      {"port reads end batches between polls", true, 20, 3, 0, -1, run_stop::limit, 20, 6},
      {"port reads, the second poll stops", true, 40, 5, 2, -1, run_stop::polled, 10, 2},
      {"port reads, no poll", true, 7, 0, 0, -1, run_stop::limit, 7, 0},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    std::unique_ptr<machine> batched = make_cpu(chip_6502);
    std::unique_ptr<machine> single = make_cpu(chip_6502);
    std::vector<std::uint32_t> polled_at[2];  // the cycle counts at which the poll ran
    run_limits limits[2];
    int i = 0;
    for (machine* x : {batched.get(), single.get()}) {
      // The port read is the second instruction of a four-instruction round, so batches end at
      // points that do not line up with polls every 3 or 5 instructions.
      if (r.port) {
        // INX, LDA 0xC100 (a port), INY, JMP 0x0200.
        poke_text(*x, "0200=e8 ad 00 c1 c8 4c 00 02");
        x->sim_state.io_limits_defined = 1;
        x->sim_state.io_low = 0xC100;
        x->sim_state.io_high = 0xC1FF;
        x->hooks.rdb_port = [](machine& mm, std::uint32_t) {
          mm.exec.operand.byte = 0x5A;
          return 1;
        };
      } else {
        poke_text(*x, "0200=e8 c8 4c 00 02");  // INX, INY, JMP 0x0200
      }
      x->p_state.reg_pc = 0x0200;
      // The poll logs the cycles it finds, which tell after which instruction it ran.
      limits[i].max = r.max;
      limits[i].poll_every = r.poll_every;
      limits[i].has_until = r.until >= 0;
      limits[i].until = static_cast<std::uint16_t>(r.until < 0 ? 0 : r.until);
      limits[i].poll = [log = &polled_at[i], stop = r.poll_stops_at](machine& mm) {
        // Logging cycles instead of a plain count ties a poll to its place in the program: a poll
        // made one instruction late would leave the same number of entries but different values.
        log->push_back(mm.sim_state.cycles);
        // The size is taken after the push, so the first call compares 1; a stop value of 0 never
        // matches.
        return static_cast<int>(log->size()) == stop;
      };
      x->flags.cmd_state = 0;
      ++i;
    }
    const run_result got = run_instructions(*batched, limits[0]);
    const run_result want = run_by_single_steps(*single, limits[1]);
    EXPECT_EQ(got.reason, r.reason);
    EXPECT_EQ(got.executed, r.executed);
    EXPECT_EQ(polled_at[0].size(), r.polls);
    EXPECT_EQ(got.reason, want.reason);
    EXPECT_EQ(got.executed, want.executed);
    // Compares the whole logs, not just their lengths, so the polls must have come after the same
    // instructions in both runs.
    EXPECT_EQ(polled_at[0], polled_at[1]);
    expect_same_machine(*batched, *single);
  }
}

// Words read and written at once through the direct view (stack pushes and pulls, zero-page
// pointers) leave what the checked byte-by-byte path leaves, at the page edges too.
TEST_F(batched_run, word_accesses_in_one_page_match_the_checked_path) {
  struct program {
    const char* what;
    std::uint32_t chip;
    const char* memory;
    const char* registers;
    int steps;
  };
  // JSR with S at 0x00 puts its high byte at 0x100 and its low byte at 0x1FF, so the two are not
  // neighbours; with S at 0x01 they are, at 0x100 and 0x101. RTS with S at 0xFE reads 0x0F from
  // 0x1FF and 0x02 from 0x100, and adds 1 to reach 0x0210. A pointer at 0xFF likewise takes its
  // high byte from 0x00, giving 0x1234.
  const program programs[] = {
      {"jsr and rts in the middle of the stack", chip_6502, "0200=20 10 02 ea 0210=60", "s=80 pc=0200", 3},
      {"jsr with S at 0x00 wraps its word", chip_6502, "0200=20 10 02 ea 0210=60", "s=00 pc=0200", 3},
      {"jsr with S at 0x01", chip_6502, "0200=20 10 02 ea 0210=60", "s=01 pc=0200", 3},
      {"rts with S at 0xFE wraps its word", chip_6502, "0200=60 01ff=0f 0100=02 0210=ea", "s=fe pc=0200", 2},
      {"rts with S at 0xFD", chip_6502, "0200=60 01fe=0f 01ff=02 0210=ea", "s=fd pc=0200", 2},
      {"the 6501 stack in page zero", chip_6501, "0200=20 10 02 ea 0210=08 28 60", "s=ff pc=0200", 5},
      {"brk and rti", chip_r65c02, "0200=00 ea ea 0300=40 fffe=00 03", "s=01 pc=0200 p=20", 3},
      {"(zp),y with the pointer at 0xFF", chip_6502, "0200=b1 ff 91 ff 00ff=34 0000=12 1234=56", "y=01 pc=0200",
       2},
      {"(zp,x) and (zp) pointers", chip_r65c02, "0200=a1 10 b2 20 0012=00 13 0020=01 13 1300=aa bb", "x=02 pc=0200",
       2},
  };
  for (const program& prog : programs) {
    SCOPED_TRACE(prog.what);
    std::unique_ptr<machine> fast = make_cpu(prog.chip);
    std::unique_ptr<machine> checked = make_cpu(prog.chip);
    // The armed trap covers 0xFFF0 alone, an address none of these programs writes. It raises no
    // error and serves to keep this machine on the checked path while the other may use the direct
    // view.
    checked->traps.trap_limits[0] = {trap_write_only, space_program, 4, 0xFFF0, 0xFFF0};
    for (machine* x : {fast.get(), checked.get()}) {
      poke_text(*x, prog.memory);
      set_registers(*x, parse_registers(prog.registers));
      x->p_state.interrupt_depth = 1;
      for (int i = 0; i < prog.steps; ++i) {
        x->flags.cmd_state = 1;
        execute_instruction(*x);
      }
    }
    // An error raised on both machines would still compare equal, so the fast one is first
    // required to have shown none.
    EXPECT_TRUE(shown_errors(*fast).empty());
    fast->exec.unchecked = checked->exec.unchecked;  // both false between instructions
    expect_same_machine(*fast, *checked);
  }
}

// Random instruction streams on every chip, with random registers, memory, stack and step
// settings, end in the same state through run_instructions as through single steps.
TEST_F(batched_run, random_programs_give_the_state_of_single_steps) {
  // A fixed seed makes the programs the same in each run of the test, so a failing trial can be
  // repeated.
  std::mt19937 rng(6502);
  auto random = [&rng](std::uint32_t n) { return static_cast<std::uint32_t>(rng() % n); };
  for (const std::uint32_t chip : {chip_6502, chip_r65c02, chip_w65c02, chip_6501}) {
    std::vector<const op_entry*> rows;
    // Collects the table rows the chip has, so the streams are made of instructions it accepts.
    // Bytes reached by a branch into the middle of an instruction, or overwritten by the program,
    // can still form others.
    for (int i = 0; i < op_table_rows; ++i) {
      const op_entry& row = op_table[static_cast<std::size_t>(i)];
      if (chip_has(row, chip) && row.opcode != 0xCB) rows.push_back(&row);  // no WAI: it would end most runs
    }
    for (int trial = 0; trial < 40; ++trial) {
      SCOPED_TRACE("chip " + std::to_string(chip) + " trial " + std::to_string(trial));
      // Data: page zero and the stack, some pages of random bytes; the rest never loaded.
      std::vector<std::pair<std::uint32_t, std::uint8_t>> bytes;
      for (std::uint32_t a = 0; a < 0x200; ++a) bytes.emplace_back(a, static_cast<std::uint8_t>(random(256)));
      for (std::uint32_t a = 0x3000; a < 0x3100; ++a) bytes.emplace_back(a, static_cast<std::uint8_t>(random(256)));
      // Code: instructions the chip has with random operands; some branch back so it loops.
      std::uint32_t pc = 0x0800 + random(0x700);
      // pc moves on while the code is laid down, so the entry point is kept here for the vectors,
      // the until address and the starting PC.
      const std::uint32_t start = pc;
      // At most 300 instructions of three bytes are laid down, 900 bytes in all. Starting no
      // higher than 0x0EFF, the code stays below the data page at 0x3000.
      for (int n = 0; n < 300; ++n) {
        const op_entry& row = *rows[random(static_cast<std::uint32_t>(rows.size()))];
        bytes.emplace_back(pc++, row.opcode);
        for (int k = 0; k < mode_operand_bytes[row.mode]; ++k) {
          // Absolute operands mostly into the loaded pages.
          const bool high = k == 1;
          // Three times in four the second operand byte is a chosen page: 0x30 half the time,
          // otherwise 0x00 to 0x0F. The low pages include page zero, the stack and often the code,
          // so programs also change themselves. The remaining quarter reaches anywhere, including
          // pages that were not loaded.
          const std::uint32_t v = high && random(4) != 0 ? (random(2) ? 0x30 : random(0x10)) : random(256);
          bytes.emplace_back(pc++, static_cast<std::uint8_t>(v));
        }
      }
      // The NMI, reset and IRQ vectors all lead to the start, low byte first, so a BRK in the
      // stream goes round again instead of running into empty memory.
      for (const std::uint32_t v : {0xFFFAu, 0xFFFCu, 0xFFFEu}) {
        bytes.emplace_back(v, static_cast<std::uint8_t>(start));
        bytes.emplace_back(v + 1, static_cast<std::uint8_t>(start >> 8));
      }
      // These settings are drawn once, before the machines exist. Drawing them inside the loop
      // over the machines would give the two runs different settings.
      const bool stack_check = random(4) == 0;
      const std::uint8_t step_subroutines = random(2) ? 1 : 0;
      const std::uint8_t step_inhibit = random(3) == 0 ? 1 : 0;
      // Two draws in three clear the decimal flag, so it starts set in about one trial in six.
      // Decimal arithmetic is declined by the fast interpreter, and too much of it would leave
      // that path little to do.
      const auto p = static_cast<std::uint8_t>(random(256) & (random(3) ? ~flag_d : 0xFF));
      run_limits limits;
      limits.max = 1 + random(3000);
      limits.stop_when_stuck = random(2) != 0;
      limits.has_until = random(3) == 0;
      // The address lies within 40 bytes of the start and may fall inside an instruction, in which
      // case the PC may not stop there at all.
      limits.until = static_cast<std::uint16_t>(start + random(40));
      std::unique_ptr<machine> batched = make_cpu(chip);
      std::unique_ptr<machine> single = make_cpu(chip);
      for (machine* x : {batched.get(), single.get()}) {
        for (const auto& [address, value] : bytes) st_byte(*x, address, value);
        processor_state& ps = x->p_state;
        // Seeded from the trial number inside the loop, so both machines draw the same register
        // values. Sharing the outer generator here would give them different ones.
        std::mt19937 regs(static_cast<std::uint32_t>(trial));
        ps.reg_a = static_cast<std::uint8_t>(regs());
        ps.reg_x = static_cast<std::uint8_t>(regs());
        ps.reg_y = static_cast<std::uint8_t>(regs());
        ps.reg_p = p;
        // A random low byte is added to the base of the chip's stack page, which is page zero on
        // the 6501.
        ps.reg_sp = static_cast<std::uint16_t>((regs() & 0xFF) + stack_page(*x));
        ps.reg_pc = static_cast<std::uint16_t>(start);
        ps.interrupt_depth = 1;
        x->sim_state.sys_stack_check = stack_check ? 1 : 0;
        x->sim_state.step_subroutines = step_subroutines;
        x->sim_state.step_inhibit = step_inhibit;
        x->flags.cmd_state = 0;
      }
      const run_result got = run_instructions(*batched, limits);
      const run_result want = run_by_single_steps(*single, limits);
      EXPECT_EQ(got.reason, want.reason);
      EXPECT_EQ(got.executed, want.executed);
      expect_same_machine(*batched, *single);
      // Ends at the first failing trial; the trace above names its chip and number, and later
      // trials would only bury it.
      if (::testing::Test::HasFailure()) return;
    }
  }
}

// The fast interpreter declines, changing nothing, where the ordinary path must run.
TEST_F(batched_run, fast_interpreter_runs_only_where_it_may) {
  struct row {
    const char* what;
    const char* memory;
    std::function<void(machine&)> setup;  // may be empty
    std::uint64_t executed;               // by fast_run, before it declines
  };
  // The count takes in the instructions before the declined one: "e8 f8 69 01" runs INX and SED
  // and declines the ADC, so 2. In the page-crossing row the NOP at 0x07FD runs, and the
  // three-byte instruction at 0x07FE, which ends at 0x0800, is left. The rows with 0 are
  // conditions under which nothing may run at all.
  const row rows[] = {
      {"runs to the budget", "0200=e8 4c 00 02", nullptr, 100},
      {"declines brk", "0200=e8 00", nullptr, 1},
      {"declines decimal adc", "0200=e8 f8 69 01", nullptr, 2},
      {"declines a page never loaded", "0200=e8 ad 00 90", nullptr, 1},
      {"declines an instruction across pages", "07fd=ea ad 00 02", [](machine& m) { m.p_state.reg_pc = 0x07FD; },
       1},
      {"not with a trap armed", "0200=e8 4c 00 02",
       [](machine& m) { m.traps.trap_limits[0] = {trap_read_write, space_program, 4, 0x9000, 0x9000}; }, 0},
      {"not with an interrupt pending", "0200=e8 4c 00 02", [](machine& m) { m.p_state.irq_pending = 1; }, 0},
      {"not with the trace on", "0200=e8 4c 00 02", [](machine& m) { m.sim_state.trace_on = 1; }, 0},
      {"not while a run stops on branches", "0200=e8 4c 00 02", [](machine& m) { m.sim_state.branch_break = 1; },
       0},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    std::unique_ptr<machine> m = make_cpu(chip_6502);
    poke_text(*m, r.memory);
    // Set before setup runs, so a row can replace it, as the page-crossing row does.
    m->p_state.reg_pc = 0x0200;
    if (r.setup) r.setup(*m);
    m->flags.cmd_state = 0;
    // Taken after setup, so it is the PC that fast_run really starts from.
    const std::uint16_t pc = m->p_state.reg_pc;
    fast_limits limits;
    limits.budget = 100;
    const fast_result got = fast_run(*m, limits);
    EXPECT_EQ(got.executed, r.executed);
    // 100 is the whole budget, so that count must be reported as budget; a smaller one means the
    // run was given up.
    EXPECT_EQ(got.stop, r.executed == 100 ? fast_stop::budget : fast_stop::declined);
    // With nothing executed the PC must not have moved, or the ordinary path would take over at
    // the wrong instruction.
    if (r.executed == 0) {
      EXPECT_EQ(m->p_state.reg_pc, pc);
    }
  }
}

}  // namespace
}  // namespace vsim::testing
