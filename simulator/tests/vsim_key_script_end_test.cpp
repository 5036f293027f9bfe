// vsim run headless: the end of the key script ends the C entry run and keyboard input for a port; any white
// space separates the script's keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/tests/vsim_c_program.h"
#include "simulator/tests/vsim_runs.h"
#include "tools/testkit/testkit.h"

namespace {

using vsim_tests::last_put;
using vsim_tests::run_vsim;
using vsim_tests::vsim_run;

// A debug control file with no statement: the run to main reaches main, and the run that
// looks for a statement start to enter C mode ends with the keys instead of running for ever.
TEST(VsimKeyScriptEnd, EntryRunWithoutAStatementEnds) {
  testkit::ScratchDir dir;
  vsim_tests::write_c_program(dir, {.dcf = testkit::hex_bytes("01 00 00 00 00 00 00 00 7f 00 00 00")});
  const vsim_run r = run_vsim(dir, {"t.hex"}, "");
  EXPECT_FALSE(r.run.timed_out);
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  EXPECT_EQ(r.transcript.find("SHOW cp."), std::string::npos) << "C mode was not entered";
}

// A form feed or vertical tab in the key script separates keys like a blank: the script runs
// to its end and vsim ends with it.
TEST(VsimKeyScriptEnd, FormFeedAndVerticalTabSeparateKeys) {
  for (const char* keys : {"ENTER\f", "ENTER\vENTER\v"}) {
    testkit::ScratchDir dir;
    vsim_tests::write_c_program(dir);
    const vsim_run r = run_vsim(dir, {"t.hex"}, keys, {.timeout_seconds = 5});
    EXPECT_FALSE(r.run.timed_out);
    EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  }
}

// Keyboard input for a port (FK): the program reads eight bytes into 0x10.. and stops at
// 0x020F. When the keys run out, also inside a backslash's two digits, the read fails and the
// run stops there; ESC typed among the digits leaves them and gives ESC's byte.
TEST(VsimKeyScriptEnd, KeyboardPortInputEndsWithTheKeys) {
  // LDX #0 / LDA 8000 / STA 10,X / STA 8001 / INX / CPX #8 / BNE -13 / JMP 020F
  const std::string prog = ":12020000A200AD008095108D0180E8E008D0F34C0F027A\n:02FFFC00000201\n:00000001FF\n";
  struct input_case {
    const char* keys;
    const char* row;  // the bytes at 0x10 to 0x17
    const char* pc;   // where the run stopped
  };
  const input_case cases[] = {
      {"\"\\\\\"", "00 00 00 00 00 00 00 00", "0202"},
      {"\"AB\"", "41 42 00 00 00 00 00 00", "0202"},
      {"\"\\\\4\"", "00 00 00 00 00 00 00 00", "0202"},
      {"\"\\\\41\" \"\\\\\" ESC \"z\"", "41 1b 7a 00 00 00 00 00", "0202"},
      {"\"abcdefgh\"", "61 62 63 64 65 66 67 68", "020f"},
  };
  for (const input_case& c : cases) {
    SCOPED_TRACE(c.keys);
    testkit::ScratchDir dir;
    dir.write("p.hex", prog);
    dir.write("e.scf", "mi 8000, 80ff\nfk 8000\nsb 20f\ngo\n");
    const vsim_run r = run_vsim(dir, {"-s", "e.scf", "p"}, c.keys);
    ASSERT_FALSE(r.run.timed_out);
    EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
    EXPECT_LT(r.transcript.size(), 1000000u);
    EXPECT_EQ(vsim_tests::hex_row(r.transcript, 2, 8), c.row);
    EXPECT_EQ(last_put(r.transcript, "vsimp.3"), c.pc);
  }
}

}  // namespace
