// vsim's runs end headless: a scripted ESC or the end of the key script stops the run to main, GO and the
// assembly-level run that goes on after a C go has left main.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/cdebug/tests/fixture.h"
#include "simulator/tests/vsim_c_program.h"
#include "simulator/tests/vsim_runs.h"
#include "tools/testkit/testkit.h"

namespace {

using vsim_tests::last_put;
using vsim_tests::run_vsim;
using vsim_tests::vsim_run;

// The fixture's C program; with `looping` its reset vector points at the start-up's endless
// loop at 0x030E, so the run to main never gets there.
void write_program(const testkit::ScratchDir& dir, bool looping) {
  std::string hex = cdebug::testing::t_hex;
  if (looping) {
    const std::string vector = ":02FFFC00000300\n";
    hex.replace(hex.find(vector), vector.size(), ":02FFFC000E03F2\n");
  }
  vsim_tests::write_c_program(dir, {.hex = hex});
  dir.write("t.acf", "us 500\n");
}

// The looping program as a raw image from address 0 (t.tsk), for -x.
void write_raw_image(const testkit::ScratchDir& dir) {
  std::string image(0x10000, '\0');
  std::string hex = cdebug::testing::t_hex;
  hex.replace(hex.find(":02FFFC00000300\n"), 16, ":02FFFC000E03F2\n");
  auto byte = [](const std::string& line, std::size_t at) {
    return static_cast<char>(std::stoi(line.substr(at, 2), nullptr, 16));
  };
  for (std::size_t at = 0, end = 0; (end = hex.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = hex.substr(at, end - at);
    if (line.substr(7, 2) != "00") continue;
    const std::size_t count = static_cast<unsigned char>(byte(line, 1));
    const std::size_t address = static_cast<std::size_t>(std::stoi(line.substr(3, 4), nullptr, 16));
    for (std::size_t i = 0; i < count; ++i) image[address + i] = byte(line, 9 + 2 * i);
  }
  dir.write("t.tsk", image);
}

TEST(VsimHeadlessRuns, EndlessRunsStopAtAScriptedEscOrTheEndOfTheKeys) {
  struct run_case {
    const char* name;
    bool looping;
    std::vector<std::string> args;
    const char* keys;
    const char* pc;        // where the assembly screen shows the program stopped
    bool escape_polled;    // the scripted ESC was taken by the run's poll
  };
  const run_case cases[] = {
      {"the run to main, ESC", true, {"t"}, "ESC", "030e", true},
      {"the run to main, no keys", true, {"t"}, "", "030e", false},
      {"GO from a command file, no keys", true, {"-m", "-s", "go.scf", "t"}, "", "030e", false},
      {"GO from the menu, ESC", true, {"-m", "t"}, "MENU 6 ESC", "030e", true},
      {"a C go past the end of main, ESC", false, {"t"}, "MENU 6 ESC", "030e", true},
      {"a C go past the end of main, no keys", false, {"t"}, "MENU 6", "030e", false},
      {"the run to main of a raw image, no keys", true, {"-x", "t.tsk"}, "", "030e", false},
  };
  for (const run_case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::ScratchDir dir;
    write_program(dir, c.looping);
    write_raw_image(dir);
    dir.write("go.scf", "go\n");
    const vsim_run r = run_vsim(dir, c.args, c.keys);
    ASSERT_FALSE(r.run.timed_out) << "the run never ended";
    EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
    EXPECT_EQ(last_put(r.transcript, "vsimp.3"), c.pc);
    EXPECT_EQ(r.transcript.find("\nPOLL 2\n") != std::string::npos, c.escape_polled);
  }
}

// A scripted key other than ESC or BREAK waits while a run goes on, but a run that never ends
// takes it as ESC once it has been polled a fixed number of times: the run stops, the keys
// after it are served.
TEST(VsimHeadlessRuns, AKeyWaitingBehindAnEndlessRunIsTakenAsEsc) {
  struct run_case {
    const char* name;
    bool looping;
    std::vector<std::string> args;
    const char* keys;
  };
  const run_case cases[] = {
      {"the run to main, ENTER", true, {"t"}, "ENTER ESC"},
      {"GO from the menu, ENTER", true, {"-m", "t"}, "MENU 6 ENTER"},
      {"GO from the menu, a typed g", true, {"-m", "t"}, "MENU 6 \"g\" ENTER"},
      {"a C go past the end of main, ENTER", false, {"t"}, "MENU 6 ENTER"},
      {"the run to main of a raw image, ENTER", true, {"-x", "t.tsk"}, "ENTER ESC"},
  };
  for (const run_case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::ScratchDir dir;
    write_program(dir, c.looping);
    write_raw_image(dir);
    const vsim_run r = run_vsim(dir, c.args, c.keys, {.timeout_seconds = 60});
    ASSERT_FALSE(r.run.timed_out) << "the run never ended";
    EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
    EXPECT_EQ(last_put(r.transcript, "vsimp.3"), "030e");
    EXPECT_NE(r.transcript.find("\nPOLL 2 WAITED "), std::string::npos);
  }
}

// A C statement step that never reaches a statement start (main's last statement made into
// NOP / JMP *) stops at its poll once the keys have run out, and leaves C mode there.
TEST(VsimHeadlessRuns, StatementStepThatNeverArrivesEndsWithTheKeys) {
  testkit::ScratchDir dir;
  write_program(dir, false);
  dir.write("t.acf", "us 500\nmm 216, ea\nmm 217, 4c\nmm 218, 17\nmm 219, 02\n");
  const vsim_run r = run_vsim(dir, {"t"}, "ENTER ENTER ENTER ENTER ENTER ENTER", {.timeout_seconds = 15});
  ASSERT_FALSE(r.run.timed_out) << "the step never ended";
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  EXPECT_EQ(last_put(r.transcript, "vsimp.3"), "0217");
}

// A C session with undo on leaves no undo file, however it ends.
TEST(VsimHeadlessRuns, CSessionLeavesNoUndoFile) {
  for (const char* keys : {"", "ENTER ENTER", "ENTER ESC", "ESC ESC ESC ESC", "MENU 9 1"}) {
    SCOPED_TRACE(keys);
    testkit::ScratchDir dir;
    write_program(dir, false);
    const vsim_run r = run_vsim(dir, {"t"}, keys);
    ASSERT_FALSE(r.run.timed_out);
    EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
    EXPECT_FALSE(dir.exists("t.und"));
  }
}

// A script with a runaway stop of its own lets a long run go on past the end of its keys.
TEST(VsimHeadlessRuns, BreakAfterPollsLetsALongRunReachItsBreakpoint) {
  testkit::ScratchDir dir;
  write_program(dir, true);
  // 3000 passes of a 2-instruction loop at 0x0400 (DEX / BNE), then the breakpoint after it.
  dir.write("long.scf", "mm 400, ca\nmm 401, d0\nmm 402, fd\nmm 403, 88\nmm 404, d0\nmm 405, fa\nmm 406, ea\n"
                        "mr x, 0\nmr y, c\nmp 400\nsb 406\ngo\ndd 406, 406, yes, Labels, end.dis\n");
  const vsim_run r = run_vsim(dir, {"-m", "-s", "long.scf", "t"}, "BREAK-AFTER-POLLS 1000");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  EXPECT_TRUE(dir.exists("end.dis")) << "GO reached its breakpoint";
  EXPECT_EQ(last_put(r.transcript, "vsimp.3"), "0406");
}

}  // namespace
