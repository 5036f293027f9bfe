// vsim at the C level on the terminal backend, driven through tmux: statements stepped, a global and a local
// watched, a value changed in the global list, a statement undone.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "simulator/tests/vsim_c_program.h"
#include "simulator/tests/vsim_runs.h"
#include "tools/testkit/testkit.h"
#include "tools/testkit/tmux.h"

namespace {

TEST(CTerminal, StepsWatchesChangesAValueAndUndoes) {
  const std::string tmux = testkit::find_tmux();
  if (tmux.empty()) GTEST_SKIP() << "tmux is not installed";
  testkit::ScratchDir dir;
  vsim_tests::write_c_program(dir);
  // Undo on before the run to main.
  dir.write("t.acf", "us 500\n");
  testkit::Tmux t(tmux, "vsim-c-" + std::to_string(::getpid()));
  ASSERT_TRUE(vsim_tests::start_vsim_in_tmux(t, dir, "t"));
  // The run to main ends in C mode on main's head.
  ASSERT_TRUE(t.wait_for(" main -")) << t.screen();
  ASSERT_TRUE(t.wait_for("    g = g + x;")) << t.screen();
  // Two statements: the local row shows x once main's frame is there, then its new value.
  t.send("Enter");
  ASSERT_TRUE(t.wait_for("x = 0")) << t.screen();
  t.send("Enter");
  ASSERT_TRUE(t.wait_for("x = 7")) << t.screen();
  // Watch g in the first global row.
  t.send("Right");
  t.send_text("g");
  t.send("Enter");
  ASSERT_TRUE(t.wait_for("g = 0x0000")) << t.screen();
  t.send("Escape");
  // The editor's heading goes once ESC is taken; a key sent sooner could be read with the ESC.
  ASSERT_TRUE(t.wait_for_gone("Global")) << t.screen();
  // Modify, Global Variables: g is the second line; F4 and a new value.
  t.send("m");
  t.send("g");
  ASSERT_TRUE(t.wait_for("F4 - Modify Variable Contents")) << t.screen();
  t.send("Down");
  t.send("F4");
  t.send_text("10");
  t.send("Enter");
  ASSERT_TRUE(t.wait_for("0x000a")) << t.screen();
  t.send("Escape");
  ASSERT_TRUE(t.wait_for("g = 0x000a")) << t.screen();
  // Undo, 1 Statement: back before "x = 7;", so x is 0 again.
  t.send("u");
  t.send("1");
  ASSERT_TRUE(t.wait_for("x = 0")) << t.screen();
  // Exit, Quit Simulator.
  t.send("e");
  t.send("q");
  EXPECT_TRUE(t.wait_for_end()) << t.screen();
}

// A C go that runs past the end of main goes on as an assembly-level GO (the start-up code
// loops after main) on the assembly screen, and ESC or Ctrl-C stops it: the menu answers again.
TEST(CTerminal, AGoPastTheEndOfMainStopsAtEscapeOrCtrlC) {
  const std::string tmux = testkit::find_tmux();
  if (tmux.empty()) GTEST_SKIP() << "tmux is not installed";
  for (const char* stop_key : {"Escape", "C-c"}) {
    SCOPED_TRACE(stop_key);
    testkit::ScratchDir dir;
    vsim_tests::write_c_program(dir);
    dir.write("t.acf", "us 500\n");
    testkit::Tmux t(tmux, "vsim-go-" + std::to_string(::getpid()));
    ASSERT_TRUE(vsim_tests::start_vsim_in_tmux(t, dir, "t"));
    ASSERT_TRUE(t.wait_for("    g = g + x;")) << t.screen();
    // Go: past main into the start-up's endless loop, shown on the assembly screen.
    t.send("g");
    ASSERT_TRUE(t.wait_for("Version 5.02")) << t.screen();
    ::usleep(300000);
    t.send(stop_key);
    ::usleep(300000);
    // Stopped: Exit, Exit Simulator is read and ends the session.
    t.send("e");
    ASSERT_TRUE(t.wait_for("Exit Simulator")) << t.screen();
    t.send("e");
    EXPECT_TRUE(t.wait_for_end()) << t.screen();
  }
}

}  // namespace
