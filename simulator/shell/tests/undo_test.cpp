// Tests of the undo ring: queue mode, file mode with its ring of blocks, undo after new instructions, trace markers.
#include "simulator/shell/undo.h"

#include <filesystem>

#include "simulator/machine/access.h"
#include "simulator/machine/execute.h"
#include "simulator/machine/paged_memory.h"
#include "simulator/machine/tests/cpu_fixture.h"
#include "simulator/machine/tests/single_steps.h"
#include "simulator/machine/trace.h"
#include "simulator/shell/tests/shell_fixture.h"

namespace vshell::testing {
namespace {

class undo_ring : public shell_test {
 protected:
  void SetUp() override {
    vsim::op_sys_init(s.m);
    vsim::init_record_defaults(s.m);
    ASSERT_EQ(vsim::init_memory_pages(s.m), 1);
    s.m.p_state.reg_sp = 0x01FF;
    s.files.code_filename = (dir / "prog.hex").string();
    s.files.undo_fname = (dir / "prog.und").string();
    s.files.trace_fname = (dir / "prog.trc").string();
    // INC $10 / INX / JMP $0300: every instruction leaves a state of its own.
    const std::uint8_t code[] = {0xE6, 0x10, 0xE8, 0x4C, 0x00, 0x03};
    for (std::uint32_t i = 0; i < sizeof code; ++i) vsim::st_byte(s.m, 0x0300 + i, code[i]);
    s.m.p_state.reg_pc = 0x0300;
  }

  void set_count(std::uint32_t count) {
    close_undo_file(s);
    reset_undo_counters(s);
    s.m.sim_state.undo_limit = rounded_undo_limit(count);
    install_undo_hooks(s);
  }

  // Runs n instructions and keeps the state each started from.
  void execute(int n) {
    for (int i = 0; i < n; ++i) {
      started.push_back(state());
      s.m.flags.cmd_state = 0;
      ASSERT_EQ(vsim::execute_instruction(s.m), 1);
    }
  }

  struct snapshot {
    std::uint16_t pc;
    std::uint8_t x, zp;
    std::uint32_t cycles;
    bool operator==(const snapshot&) const = default;
  };
  snapshot state() {
    return {s.m.p_state.reg_pc, s.m.p_state.reg_x, vsim::gt_byte(s.m, 0x10), s.m.sim_state.cycles};
  }

  // Undoes until it fails; each undo must restore the states in reverse order of execution.
  int undo_all() {
    int undone = 0;
    while (undo(s) == 0) {
      EXPECT_FALSE(started.empty());
      if (started.empty()) break;
      EXPECT_EQ(state(), started.back()) << "undo " << undone + 1;
      started.pop_back();
      ++undone;
    }
    return undone;
  }

  std::vector<snapshot> started;
};

TEST(undo_limit, RoundsUpToMultiplesOf500WithinThirtyTwoBits) {
  const std::pair<std::uint64_t, std::uint32_t> cases[] = {
      {0, 0}, {1, 500}, {500, 500}, {501, 1000}, {4294967000u, 4294967000u}, {4294967295u, 4294967000u}};
  for (const auto& [count, limit] : cases) EXPECT_EQ(rounded_undo_limit(count), limit) << count;
}

TEST_F(undo_ring, QueueModeUndoesTheLast500) {
  set_count(1);
  execute(501);
  EXPECT_EQ(undo_all(), 500);
  EXPECT_EQ(messages().back(), "No More Saved Instructions");
  EXPECT_EQ(std::filesystem::file_size(dir / "prog.und"), 0u) << "queue mode writes no block";
}

TEST_F(undo_ring, FileModeKeepsTheCountAndOneQueueMore) {
  struct ring_case {
    int executed, undoable;
  };
  for (const ring_case c : {ring_case{1200, 1200}, ring_case{1500, 1000}, ring_case{300, 300}}) {
    started.clear();
    s.m.p_state.reg_pc = 0x0300;
    set_count(1000);
    execute(c.executed);
    EXPECT_EQ(undo_all(), c.undoable) << c.executed;
  }
}

TEST_F(undo_ring, NewInstructionsAfterUndoingAreUndoneInOrder) {
  for (std::uint32_t count : {500u, 1000u}) {
    started.clear();
    s.m.p_state.reg_pc = 0x0300;
    set_count(count);
    execute(700);
    for (int i = 0; i < 250; ++i) {
      ASSERT_EQ(undo(s), 0);
      started.pop_back();
    }
    execute(400);
    const int expected = count == 500 ? 500 : 850;
    EXPECT_EQ(undo_all(), expected) << count;
  }
}

TEST_F(undo_ring, UndoOffAndNothingSavedReport121) {
  s.m.sim_state.undo_limit = 0;
  EXPECT_EQ(undo(s), 1);
  set_count(500);
  EXPECT_EQ(undo(s), 1);
  EXPECT_EQ(messages(), (std::vector<std::string>{"No More Saved Instructions", "No More Saved Instructions"}));
}

TEST_F(undo_ring, UndosInARowAreBracketedInTheTrace) {
  set_count(500);
  ASSERT_EQ(set_trace_on(s), 0);
  execute(2);
  ASSERT_EQ(undo(s), 0);
  ASSERT_EQ(undo(s), 0);
  execute(1);
  set_trace_off(s);
  const std::string trace = dir.read("prog.trc");
  ASSERT_EQ(trace.size() % vsim::trace_line_size, 0u);
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < trace.size(); i += vsim::trace_line_size) {
    std::string l = trace.substr(i, vsim::trace_line_size - 1);
    while (!l.empty() && l.back() == ' ') l.pop_back();
    lines.push_back(l);
  }
  ASSERT_EQ(lines.size(), 5u) << trace;
  EXPECT_EQ(lines[2], "  Undo begin");
  EXPECT_NE(lines[3].find("INC"), std::string::npos) << "the instruction run after undoing";
  EXPECT_EQ(lines[4], "  Undo end");
}

TEST_F(undo_ring, TraceOnNeedsACodeFile) {
  s.files.trace_fname.clear();
  EXPECT_EQ(set_trace_on(s), 1);
  EXPECT_EQ(messages(), (std::vector<std::string>{"Cannot Open Trace File - No Executable File Available."}));
}

// A shell on a fresh machine with the stack checks off, its code and undo files named after name.
void start_shell(shell& s, const testkit::ScratchDir& dir, const char* name) {
  vsim::op_sys_init(s.m);
  vsim::init_record_defaults(s.m);
  ASSERT_EQ(vsim::init_memory_pages(s.m), 1);
  s.m.sim_state.sys_stack_check = 0;
  s.m.p_state.reg_sp = 0x01FF;
  s.files.code_filename = (dir / name).string() + ".hex";
  s.files.undo_fname = (dir / name).string() + ".und";
}

// A batched run with undo on (the fast interpreter recording the entries itself) leaves the
// same ring as the hooks called one instruction at a time: in file mode across the queue's wrap
// and a block written to the file, in queue mode across several wraps; also when instructions
// the interpreter declines (decimal arithmetic) come between its stretches.
TEST(undo_recording, BatchedRunRecordsTheEntriesTheHooksWould) {
  // At start: LDX #5 / loop: DEX / STA $10,X / PHA / PLA / BNE loop / JSR sub / JMP start
  const char* const main_loop = "A2 05 CA 95 10 48 68 D0 F9 20 00 04 4C";
  struct run_case {
    const char* name;
    std::uint32_t undo_count;
    std::uint32_t start;
    const char* sub;
    bool steps_run_calls_through = false;  // a JSR then sets the step inhibit, and the stop after it
  };
  const run_case cases[] = {
      {"file mode", 1000, 0x0300, "E6 20 60"},  // sub: INC $20 / RTS
      {"queue mode", 500, 0x0300, "E6 20 60"},
      {"queue mode, declined", 500, 0x0300, "E6 20 F8 69 01 D8 60"},  // sub: INC $20 / SED / ADC #1 / CLD / RTS
      {"file mode, declined", 1000, 0x0300, "E6 20 F8 69 01 D8 60"},
      // The JSR at the end of a page of memory is run the ordinary way, at a slot the
      // interpreter filled a lap before (sub: INC $20 / NOP / RTS, 11 instructions a round).
      {"queue mode, page end", 500, 0x07F5, "E6 20 EA 60"},
      {"file mode, page end", 1000, 0x07F5, "E6 20 EA 60"},
      {"queue mode, steps run calls through", 500, 0x0300, "E6 20 60", true},
      {"file mode, steps run calls through, declined", 1000, 0x0300, "E6 20 F8 69 01 D8 60", true},
  };
  for (const run_case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::ScratchDir dir;
    auto prepare = [&](shell& s, const char* name) {
      start_shell(s, dir, name);
      const std::string sub = testkit::hex_bytes(c.sub);
      const std::string code = testkit::hex_bytes(main_loop) + static_cast<char>(c.start & 0xFF) + static_cast<char>(c.start >> 8);
      for (std::size_t i = 0; i < code.size(); ++i) {
        vsim::st_byte(s.m, c.start + static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(code[i]));
      }
      for (std::size_t i = 0; i < sub.size(); ++i) {
        vsim::st_byte(s.m, 0x0400 + static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(sub[i]));
      }
      s.m.p_state.reg_pc = static_cast<std::uint16_t>(c.start);
      s.m.sim_state.undo_limit = c.undo_count;
      if (c.steps_run_calls_through) s.m.sim_state.step_subroutines = 0;
      install_undo_hooks(s);
    };
    shell one, batched;
    prepare(one, "one");
    prepare(batched, "batched");
    constexpr int n = 1234;
    one.m.flags.cmd_state = 0;
    for (int i = 0; i < n; ++i) ASSERT_EQ(vsim::execute_instruction(one.m), 1);
    batched.m.flags.cmd_state = 0;
    vsim::run_limits limits;
    limits.max = n;
    EXPECT_EQ(vsim::run_instructions(batched.m, limits).executed, static_cast<std::uint64_t>(n));
    EXPECT_TRUE(batched.m.hooks.undo_entries.ready);
    EXPECT_EQ(batched.m.p_state, one.m.p_state);
    EXPECT_EQ(batched.undo.indx, one.undo.indx);
    EXPECT_EQ(batched.undo.sav_cnt, one.undo.sav_cnt);
    EXPECT_EQ(batched.m.sim_state.undo_count, one.m.sim_state.undo_count);
    EXPECT_EQ(batched.m.sim_state.undo_wrapped, one.m.sim_state.undo_wrapped);
    EXPECT_EQ(batched.m.sim_state.undo_file_pos, one.m.sim_state.undo_file_pos);
    for (int i = 0; i < undo_queue_entries; ++i) {
      EXPECT_EQ(batched.undo.queue[static_cast<std::size_t>(i)], one.undo.queue[static_cast<std::size_t>(i)]) << "entry " << i;
    }
    EXPECT_EQ(dir.read("batched.und"), dir.read("one.und"));
    const std::int64_t undoable = one.undo.sav_cnt;
    EXPECT_EQ(undoable, c.undo_count == 500 ? 500 : n);
    for (std::int64_t i = 0; i < undoable; ++i) {
      ASSERT_EQ(undo(one), 0) << i;
      ASSERT_EQ(undo(batched), 0) << i;
      ASSERT_EQ(batched.m.p_state, one.m.p_state) << "undo " << i;
    }
    EXPECT_EQ(undo(batched), 1);
  }
}

// A batched run longer than the queue-mode ring, whose entries but the last 500 are overwritten
// by the run itself, leaves the ring, the machine and its memory as the hooks called one
// instruction at a time do, wherever it stops: run to its count, or stopped early at until,
// stuck or a declined instruction, before or after the point from which the entries survive.
// Undoing all 500 then gives back the registers and memory of 500 instructions before.
TEST(undo_recording, RunsLongerThanTheRingLeaveTheEntriesOfTheirLastInstructions) {
  // Rounds of LDX #5 / loop: PHA / PLA / DEX / STA $10,X / BNE loop / JSR sub / DEC $30 / BNE
  // (31 instructions with the sub below), $30 rounds (0: 256) a pass, then DEC $31 / BNE; after
  // $31 passes the exit at 0x0314. BRK goes to an RTI at 0x0500.
  const char* const program =
      "0300=a2 05 48 68 ca 95 10 d0 f9 20 00 04 c6 30 d0 f0 c6 31 d0 ec 0500=40 fffe=00 05";
  const char* const inc_and_return = "0400=e6 20 60";
  struct run_case {
    const char* name;
    std::uint8_t rounds, passes;
    const char* exit;  // at 0x0314
    const char* sub;   // at 0x0400
    std::uint64_t max;
    int until;  // -1: none
    bool stuck;
    std::uint64_t executed;  // where the run ends
    bool steps_run_calls_through = false;
    // Polled every 1000 instructions as GO is: the interpreter runs 1000 at most at a time.
    bool polled = false;
  };
  // With a count of 2600, the first 2100 instructions run without entries; with 150000, the
  // first 65536, then 500 with entries, 65536 without, 500 with, 17428 without, 500 with.
  const run_case cases[] = {
      {"to its count", 0, 1, "4c 00 03", inc_and_return, 2600, -1, false, 2600},
      {"to its count, in stretches", 0, 0, "4c 00 03", inc_and_return, 150000, -1, false, 150000},
      {"until, fewer instructions than the ring", 10, 1, "ea", inc_and_return, 2600, 0x0314, false, 312},
      {"until, before the entries that survive", 40, 1, "ea", inc_and_return, 2600, 0x0314, false, 1242},
      {"until, among the entries that survive", 70, 1, "ea", inc_and_return, 2600, 0x0314, false, 2172},
      {"until, the last instruction before them", 40, 1, "ea", inc_and_return, 1742, 0x0314, false, 1242},
      {"until, the first of them", 40, 1, "ea", inc_and_return, 1741, 0x0314, false, 1242},
      {"until, the last instruction of the count", 40, 1, "ea", inc_and_return, 1242, 0x0314, false, 1242},
      {"until, in a stretch with entries between two without", 74, 9, "ea", inc_and_return, 150000, 0x0314, false,
       65800},
      {"until, in the second stretch without entries", 153, 13, "ea", inc_and_return, 150000, 0x0314, false,
       100001},
      {"a stuck jump", 40, 1, "4c 14 03", inc_and_return, 2600, -1, true, 1243},
      {"decimal adc declined", 40, 1, "f8 69 01 d8 4c 00 03", inc_and_return, 2600, -1, false, 2600},
      {"brk declined", 40, 1, "00 ea 4c 00 03", inc_and_return, 2600, -1, false, 2600},
      {"a page never loaded", 40, 1, "ad 00 90 4c 00 03", inc_and_return, 2600, -1, false, 2600},
      // INC $0301 / RTS: each round one DEX loop longer (31 + 5i instructions).
      {"writes over the code being run", 20, 1, "ea", "0400=ee 01 03 60", 2600, 0x0314, false, 1572},
      {"a call sets the step inhibit", 40, 1, "ea", inc_and_return, 2600, 0x0314, false, 1242, true},
      {"a call sets the step inhibit, to its count", 0, 1, "4c 00 03", inc_and_return, 2600, -1, false, 2600,
       true},
      {"polled, to its count", 0, 0, "4c 00 03", inc_and_return, 20000, -1, false, 20000, false, true},
      {"polled, until before the entries that survive", 228, 2, "ea", inc_and_return, 20000, 0x0314, false, 15008,
       false, true},
      {"polled, until among them", 247, 2, "ea", inc_and_return, 20000, 0x0314, false, 15597, false, true},
  };
  for (const run_case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::ScratchDir dir;
    auto prepare = [&](shell& s, const char* name) {
      start_shell(s, dir, name);
      vsim::testing::poke_text(s.m, program);
      vsim::testing::poke_text(s.m, std::string("0314=") + c.exit);
      vsim::testing::poke_text(s.m, c.sub);
      vsim::st_byte(s.m, 0x30, c.rounds);
      vsim::st_byte(s.m, 0x31, c.passes);
      s.m.p_state.reg_pc = 0x0300;
      if (c.steps_run_calls_through) s.m.sim_state.step_subroutines = 0;
      s.m.sim_state.undo_limit = 500;
      install_undo_hooks(s);
      s.m.flags.cmd_state = 0;
    };
    shell one, batched, earlier;
    prepare(one, "one");
    prepare(batched, "batched");
    prepare(earlier, "earlier");
    vsim::run_limits limits;
    limits.max = c.max;
    limits.poll_every = c.polled ? 1000 : 0;
    limits.has_until = c.until >= 0;
    limits.until = static_cast<std::uint16_t>(c.until < 0 ? 0 : c.until);
    limits.stop_when_stuck = c.stuck;
    const vsim::run_result want = vsim::testing::run_by_single_steps(one.m, limits);
    const vsim::run_result got = vsim::run_instructions(batched.m, limits);
    EXPECT_EQ(want.executed, c.executed);
    EXPECT_EQ(got.executed, want.executed);
    EXPECT_EQ(got.reason, want.reason);
    for (const std::string& d : vsim::testing::machine_differences(batched.m, one.m)) ADD_FAILURE() << d;
    EXPECT_EQ(batched.m.flags.update_hex_window, one.m.flags.update_hex_window);
    EXPECT_EQ(batched.undo.indx, one.undo.indx);
    EXPECT_EQ(batched.undo.sav_cnt, one.undo.sav_cnt);
    EXPECT_EQ(batched.m.sim_state.undo_count, one.m.sim_state.undo_count);
    EXPECT_EQ(batched.m.sim_state.undo_wrapped, one.m.sim_state.undo_wrapped);
    for (int i = 0; i < undo_queue_entries; ++i) {
      EXPECT_EQ(batched.undo.queue[static_cast<std::size_t>(i)], one.undo.queue[static_cast<std::size_t>(i)]) << "entry " << i;
    }
    // Everything saved undone, in both; the same as a run that many instructions shorter.
    const std::int64_t undoable = one.undo.sav_cnt;
    EXPECT_EQ(undoable, std::min<std::int64_t>(undo_queue_entries, static_cast<std::int64_t>(want.executed)));
    for (std::int64_t i = 0; i < undoable; ++i) {
      const int by_one = undo(one);
      const int by_batched = undo(batched);
      if (by_one != 0 || by_batched != 0 || !(batched.m.p_state == one.m.p_state)) {
        ADD_FAILURE() << "undo " << i << " fails or differs";
        break;
      }
    }
    EXPECT_EQ(undo(batched), 1);
    vsim::run_limits shorter;
    shorter.max = want.executed - static_cast<std::uint64_t>(undoable);
    if (shorter.max > 0) vsim::testing::run_by_single_steps(earlier.m, shorter);
    const vsim::processor_state& p = batched.m.p_state;
    const vsim::processor_state& q = earlier.m.p_state;
    EXPECT_EQ(std::vector<int>({p.reg_a, p.reg_x, p.reg_y, p.reg_p, p.reg_sp, p.reg_pc}),
              std::vector<int>({q.reg_a, q.reg_x, q.reg_y, q.reg_p, q.reg_sp, q.reg_pc}));
    EXPECT_EQ(batched.m.sim_state.cycles, earlier.m.sim_state.cycles);
    for (std::uint32_t a = 0; a < 0x0600; ++a) {
      if (vsim::gt_byte(batched.m, a) != vsim::gt_byte(earlier.m, a)) {
        ADD_FAILURE() << "memory at " << std::hex << a;
        break;
      }
    }
  }
}

}  // namespace
}  // namespace vshell::testing
