// vsim on the terminal backend, driven through tmux: a step, a breakpoint set from the menu, a run to it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <sstream>

#include "simulator/tests/vsim_runs.h"
#include "tools/testkit/testkit.h"
#include "tools/testkit/tmux.h"

namespace {

// LDA #$41 / LDX #$05 / INX / NOP / JMP $0206 at 0x200, the reset vector 0x0200.
constexpr const char* prog = ":09020000A941A205E8EA4C06023E\n:02FFFC00000201\n:00000001FF\n";

std::string screen_row(const std::string& screen, int row) {
  std::istringstream in(screen);
  std::string line;
  for (int i = 0; i <= row && std::getline(in, line); ++i) {
  }
  return line;
}

// The register fields as the assembly screen shows them on row 3: A X Y SP P and PC.
std::string registers(const std::string& screen) {
  const std::string row = screen_row(screen, 3);
  return row.size() >= 22 ? row.substr(3, 19) : row;
}

TEST(Terminal, StepsSetsABreakpointFromTheMenuAndRunsToIt) {
  const std::string tmux = testkit::find_tmux();
  if (tmux.empty()) GTEST_SKIP() << "tmux is not installed";
  testkit::ScratchDir dir;
  dir.write("prog.hex", prog);
  testkit::Tmux t(tmux, "vsim-" + std::to_string(::getpid()));
  ASSERT_TRUE(vsim_tests::start_vsim_in_tmux(t, dir, "prog"));
  ASSERT_TRUE(t.wait_for("Version 5.02")) << t.screen();
  EXPECT_EQ(registers(t.screen()).substr(15), "0200") << t.screen();
  // The undo field (five wide: "  Off" or a count up to 99999) stands apart from the trace label.
  EXPECT_NE(screen_row(t.screen(), 10).find(" Undo   :   Off Trace : Off "), std::string::npos) << t.screen();
  // Enter steps over LDA #$41.
  // The listing shows every address from the start: wait for the program counter itself.
  auto pc_is = [&t](const char* pc) {
    return t.wait_until([pc](const std::string& screen) { return registers(screen).substr(15, 4) == pc; });
  };
  t.send("Enter");
  ASSERT_TRUE(pc_is("0202")) << t.screen();
  EXPECT_EQ(registers(t.screen()).substr(0, 2), "41") << t.screen();
  // Set, Program Breakpoint at 205, then Go.
  t.send("s");
  t.send("p");
  ASSERT_TRUE(t.wait_for("Set Program Breakpoint")) << t.screen();
  t.send_text("205");
  t.send("Enter");
  t.send("Enter");
  t.send("g");
  ASSERT_TRUE(pc_is("0205")) << t.screen();
  const std::string regs = registers(t.screen());
  EXPECT_EQ(regs.substr(0, 2), "41") << t.screen();
  EXPECT_EQ(regs.substr(3, 2), "06") << t.screen();
  EXPECT_EQ(regs.substr(15, 4), "0205") << t.screen();
  // Exit, Exit Simulator.
  t.send("e");
  t.send("e");
  EXPECT_TRUE(t.wait_for_end()) << t.screen();
}

// A key typed right after ESC (both in the terminal's input at once) is read after the ESC,
// not swallowed as part of an escape sequence.
TEST(Terminal, AKeyRightAfterEscapeIsNotLost) {
  const std::string tmux = testkit::find_tmux();
  if (tmux.empty()) GTEST_SKIP() << "tmux is not installed";
  testkit::ScratchDir dir;
  dir.write("prog.hex", prog);
  testkit::Tmux t(tmux, "vsim-esc-" + std::to_string(::getpid()));
  ASSERT_TRUE(vsim_tests::start_vsim_in_tmux(t, dir, "prog"));
  ASSERT_TRUE(t.wait_for("Version 5.02")) << t.screen();
  t.run({"send-keys", "-t", "main", "Escape", "s"});
  t.send("p");
  EXPECT_TRUE(t.wait_for("Set Program Breakpoint")) << t.screen();
  t.send("Escape");
  ::usleep(200000);
  t.send("e");
  t.send("e");
  EXPECT_TRUE(t.wait_for_end()) << t.screen();
}

}  // namespace
