// Tests of the undo ring: queue mode, file mode with its ring of blocks, undo after new instructions, trace markers.
#include "simulator/shell/undo.h"

#include <filesystem>

#include "simulator/machine/access.h"
#include "simulator/machine/execute.h"
#include "simulator/machine/paged_memory.h"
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
      vsim::op_sys_init(s.m);
      vsim::init_record_defaults(s.m);
      ASSERT_EQ(vsim::init_memory_pages(s.m), 1);
      s.m.sim_state.sys_stack_check = 0;
      s.m.p_state.reg_sp = 0x01FF;
      s.files.code_filename = (dir / name).string() + ".hex";
      s.files.undo_fname = (dir / name).string() + ".und";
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

}  // namespace
}  // namespace vshell::testing
