// Tests of the trace file: executed instructions only, the 40-byte lines, the markers, buffering and write failures.
#include "simulator/machine/trace.h"

#include <filesystem>

#include "simulator/machine/disassembler.h"
#include "simulator/machine/execute.h"
#include "simulator/machine/tests/cpu_fixture.h"
#include "simulator/machine/tests/periphery_fixture.h"

namespace vsim::testing {
namespace {

class machine_periphery_Trace : public machine_periphery {
 protected:
  void SetUp() override {
    machine_periphery::SetUp();
    m.sim_state.sys_stack_check = 0;
    m.p_state.reg_sp = 0x1FF;
    m.p_state.reg_p = 0x24;
    path = (dir.path() / "prog.trc").string();
    ASSERT_TRUE(open_trace_file(m, path));
    m.sim_state.trace_on = 1;
  }
  // Runs n instructions from pc as a go does.
  void run(std::uint32_t pc, int n) {
    m.p_state.reg_pc = static_cast<std::uint16_t>(pc);
    m.flags.cmd_state = 0;
    for (int i = 0; i < n && m.flags.cmd_state == 0; ++i) execute_instruction(m);
  }
  std::string traced() {
    EXPECT_TRUE(flush_trace_file(m));
    return testkit::read_file(path);
  }
  static std::string lines(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) out += trace_line(t);
    return out;
  }
  std::string path;
};

TEST(machine_periphery_TraceLine, FortyBytesWithBlankAndNewline) {
  EXPECT_EQ(trace_line("  Branch taken"), "  Branch taken" + std::string(25, ' ') + "\n");
  EXPECT_EQ(trace_line(""), std::string(39, ' ') + "\n");
  const std::string long_text(50, 'x');
  EXPECT_EQ(trace_line(long_text), std::string(38, 'x') + " \n");
  EXPECT_EQ(trace_line(std::string(39, 'y')), std::string(38, 'y') + " \n");
}

TEST_F(machine_periphery_Trace, RunTracesEachExecutedInstructionAndTakenBranches) {
  poke_text(m, "0300=a2 02 ca d0 fd ea");
  run(0x0300, 6);
  EXPECT_EQ(m.p_state.reg_pc, 0x0306);
  EXPECT_EQ(traced(), lines({" 0300        LDX   #02h", " 0302        DEX   ", " 0303        BNE   -3    [0302]",
                             "  Branch taken", " 0302        DEX   ", " 0303        BNE   -3    [0302]",
                             " 0305        NOP   "}));
}

TEST_F(machine_periphery_Trace, AnInstructionThatRepeatsItsAddressIsTracedOnce) {
  poke_text(m, "0300=4c 00 03");
  run(0x0300, 3);
  EXPECT_EQ(traced(), lines({" 0300        JMP   300h", "  Branch taken", "  Branch taken", "  Branch taken"}));
}

// Every executed instruction is traced while trace is on: single steps and instructions run
// while a code-field redraw is pending too.
TEST_F(machine_periphery_Trace, EveryExecutedInstructionIsTracedWhileTraceIsOn) {
  poke_text(m, "0300=ea ea");
  struct trace_case {
    const char* what;
    std::uint8_t cmd_state, update_code, trace_on;
    const char* expected;
  };
  const trace_case cases[] = {
      {"running", 0, 0, 1, " 0300        NOP"},
      {"single step", 1, 0, 1, " 0300        NOP"},
      {"code field redraw pending", 0, 1, 1, " 0300        NOP"},
      {"trace off", 0, 0, 0, nullptr},
  };
  for (const trace_case& c : cases) {
    ASSERT_TRUE(open_trace_file(m, path));
    m.p_state.reg_pc = 0x0300;
    m.flags.cmd_state = c.cmd_state;
    m.flags.update_code = c.update_code;
    m.sim_state.trace_on = c.trace_on;
    execute_instruction(m);
    EXPECT_EQ(m.p_state.reg_pc, 0x0301) << c.what;
    EXPECT_EQ(traced(), c.expected ? lines({c.expected}) : std::string()) << c.what;
  }
}

// Disassembly for the screen or a listing never reaches the trace file.
TEST_F(machine_periphery_Trace, DisplayDisassemblyIsNotTraced) {
  poke_text(m, "0300=a9 41 ea");
  m.p_state.reg_pc = 0x0300;
  m.flags.cmd_state = 0;
  for (std::uint32_t a = 0x0300; a < 0x0303;) a = disassemble(m, a, disassembly_form::screen);
  disassemble(m, 0x0302, disassembly_form::trace);
  m.flags.dis_to_file = 1;
  disassem(m, 0x0300);
  m.flags.dis_to_file = 0;
  EXPECT_EQ(traced(), "");
  run(0x0300, 1);
  EXPECT_EQ(traced(), lines({" 0300        LDA   #41h"}));
}

TEST_F(machine_periphery_Trace, LinesWithoutLabelDisplayAndWithLongSymbols) {
  poke_text(m, "0300=ea 20 00 20");
  poke_text(m, "2000=60");
  m.sim_state.show_labels = 0;
  run(0x0300, 1);
  m.sim_state.show_labels = 1;
  m.hooks.get_symbol = [](machine&, std::uint32_t value, int kind) {
    return value == 0x2000 && kind == symbol_kind_address ? std::string("a_subroutine_with_a_long_name") : std::string();
  };
  run(0x0301, 1);
  EXPECT_EQ(traced(), lines({"    0300     NOP   ", " 0301        JSR   a_subroutine_with_a_long_name",
                             "  Branch taken"}));
  EXPECT_EQ(testkit::read_file(path).size(), 3 * trace_line_size);
}

// Kept on purpose: with label display off the trace still gets every instruction (the one at
// PC included, in the address form), through single steps and the batched run alike, so that
// a trace never has holes that depend on a display option.
TEST_F(machine_periphery_Trace, LabelDisplayOffStillTracesEveryInstruction) {
  poke_text(m, "0300=a2 02 ca d0 fd ea");
  const std::string expected = lines({"    0300     LDX   #02h", "    0302     DEX   ", "    0303     BNE   -3    [0302]",
                                      "  Branch taken", "    0302     DEX   ", "    0303     BNE   -3    [0302]",
                                      "    0305     NOP   "});
  m.sim_state.show_labels = 0;
  run(0x0300, 6);
  EXPECT_EQ(traced(), expected);
  ASSERT_TRUE(open_trace_file(m, path));
  m.p_state.reg_pc = 0x0300;
  m.flags.cmd_state = 0;
  run_limits limits;
  limits.max = 6;
  EXPECT_EQ(run_instructions(m, limits).executed, 6u);
  EXPECT_EQ(traced(), expected);
}

TEST_F(machine_periphery_Trace, MarkersAndReopening) {
  trace_undo_beg(m);
  trace_undo_end(m);
  trace_branch(m);
  EXPECT_EQ(traced(), lines({"  Undo begin", "  Undo end", "  Branch taken"}));

  // Opening again starts an empty file, and the address traced last is forgotten.
  poke_text(m, "0300=4c 00 03");
  run(0x0300, 1);
  ASSERT_TRUE(open_trace_file(m, path));
  EXPECT_EQ(traced(), "");
  run(0x0300, 1);
  EXPECT_EQ(traced(), lines({" 0300        JMP   300h", "  Branch taken"}));

  // Closed: markers and instructions go nowhere, and closing again is harmless.
  EXPECT_TRUE(close_trace_file(m));
  trace_branch(m);
  run(0x0300, 1);
  EXPECT_TRUE(close_trace_file(m));
  EXPECT_EQ(testkit::read_file(path), lines({" 0300        JMP   300h", "  Branch taken"}));
}

TEST_F(machine_periphery_Trace, WriteFailureIsReported) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  ASSERT_TRUE(open_trace_file(m, "/dev/full"));
  poke_text(m, "0300=ea");
  run(0x0300, 1);
  EXPECT_FALSE(close_trace_file(m));
  EXPECT_FALSE(open_trace_file(m, (dir.path() / "missing" / "prog.trc").string()));
}

}  // namespace
}  // namespace vsim::testing
