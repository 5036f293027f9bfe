// vsim run headless on the small C program: the C menu's prompts and shared choices, the symbol list of DA and DG,
// and watch rows added from a command file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/tests/vsim_c_program.h"
#include "simulator/tests/vsim_runs.h"
#include "tools/testkit/testkit.h"

namespace {

using vsim_tests::last_put;
using vsim_tests::vsim_run;

// vsim on the fixture program (it runs to main and shows the C screen) after the command
// file (undo on by default).
vsim_run run_vsim(const testkit::ScratchDir& dir, const std::string& keys, const std::string& commands = "us 500\n") {
  vsim_tests::write_c_program(dir);
  dir.write("undo.scf", commands);
  return vsim_tests::run_vsim(dir, {"-s", "undo.scf", "t.hex"}, keys);
}

// Two statements stepped (PC at 0x020B); the undo count asked from the C menu; the
// assembly screen then shows where the program counter went back to.
TEST(VsimCMenu, UndoCountIsReadFromItsPrompt) {
  struct undo_case {
    const char* name;
    const char* answer;  // keys at the prompt
    const char* pc;
    const char* message;  // "" for none
  };
  const undo_case cases[] = {
      {"one statement", "\"1\" ENTER", "0201", ""},
      {"asked again after a bad count", "\"zz\" ENTER ENTER \"1\" ENTER", "0201", "Undefined Symbol ->zz"},
      {"cancelled", "ESC", "020b", ""},
      {"none", "\"0\" ENTER", "020b", ""},
  };
  for (const undo_case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::ScratchDir dir;
    const vsim_run r = run_vsim(dir, std::string("ENTER ENTER MENU 7 10 ") + c.answer + " MENU 4 11");
    EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
    EXPECT_NE(r.transcript.find("SHOW prompt.20"), std::string::npos) << "the prompt is shown";
    EXPECT_EQ(last_put(r.transcript, "vsimp.3"), c.pc);
    if (*c.message) {
      EXPECT_NE(r.transcript.find(c.message), std::string::npos);
    }
  }
}

// While recording (started from the C option menu, which the assembly menu serves), the undo
// count and the option prompts decide the recorded lines.
TEST(VsimCMenu, RecordingReadsTheOptionPrompts) {
  testkit::ScratchDir dir;
  const vsim_run r = run_vsim(dir,
                              "MENU 8 4 "                  // record on
                              "MENU 7 10 \"3\" ENTER "     // undo count
                              "MENU 8 2 \" \" ENTER "      // of: Step -> Skip
                              "MENU 8 3 ENTER "            // ou: On
                              "MENU 8 7 ENTER "            // om: Yes
                              "MENU 8 6 ESC "              // oe: cancelled
                              "MENU 8 4 FILE rec.scf");    // record off into rec.scf
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_TRUE(dir.exists("rec.scf")) << r.transcript;
  EXPECT_EQ(dir.read("rec.scf"),
            "undo   3                              ; Undo 3 Instructions\n"
            "of     skip                           ; Skip Through Functions\n"
            "ou     on                             ; Update C Screen On\n"
            "om     yes                            ; Retain C Option Menu Yes\n");
  EXPECT_EQ(last_put(r.transcript, "cp.2"), " Functions : Step") << "recording changes no option";
}

// Choices of the C menu that the assembly menu also has are carried out by it: a program
// breakpoint set and listed from the C menu stops a C go.
TEST(VsimCMenu, SharedChoicesAreServedByTheAssemblyMenu) {
  testkit::ScratchDir dir;
  const vsim_run r = run_vsim(dir, "MENU 2 1 \"216\" ENTER ENTER MENU 4 1 ESC MENU 6 MENU 4 11");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  EXPECT_NE(r.transcript.find("SHOW dialog.1"), std::string::npos) << "the breakpoint dialog";
  EXPECT_NE(r.transcript.find("\nLINE      0216 "), std::string::npos) << "the breakpoint list";
  EXPECT_EQ(last_put(r.transcript, "vsimp.3"), "0216");
}

// DA and DG from a command file open the symbol list window of the menu: sorted by name with
// '_' after every other character, addresses in the program's width.
TEST(VsimSymbolList, DaAndDgFromACommandFile) {
  testkit::ScratchDir dir;
  const vsim_run r = run_vsim(dir, "", "da\ndg\nexit\n");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  const std::string list =
      "LIST 7\n"
      "LINE      2000     a\n"
      "LINE      0240     f\n"
      "LINE      0400     g\n"
      "LINE      0200     main\n"
      "LINE      0420     p\n"
      "LINE      0410     s\n"
      "LINE      00F0     __stack_ptr\n";
  const std::size_t all = r.transcript.find(list);
  ASSERT_NE(all, std::string::npos) << r.transcript;
  EXPECT_NE(r.transcript.find(list, all + 1), std::string::npos) << "DG lists the same (a symbol file was read)";
  EXPECT_NE(r.transcript.find(" All Symbols "), std::string::npos);
  EXPECT_NE(r.transcript.find(" Global Symbols "), std::string::npos);
}

// Watch rows from a command file in C mode: "12abc" shows its three scanner messages when it is
// entered and not again at the redraws of the steps after it; "a[1" is closed before the row's
// missing index is added.
TEST(VsimWatchRows, RowMessagesOnceAndAnOpenBracketClosed) {
  testkit::ScratchDir dir;
  dir.write("w.scf", "ra 12abc\nra a[1\n");
  // The command file from the C menu, a key for each message, two steps.
  const vsim_run r = run_vsim(dir, "MENU 1 1 FILE w.scf ESC ESC ESC ENTER ENTER");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  EXPECT_NE(r.run.err.find("Syntax Error\n"), std::string::npos) << r.run.err;
  std::size_t boxes = 0;
  for (std::size_t at = r.transcript.find("MSG \"                        Syntax Error\""); at != std::string::npos;
       at = r.transcript.find("MSG \"                        Syntax Error\"", at + 1)) {
    ++boxes;
  }
  EXPECT_EQ(boxes, 3u);
  EXPECT_NE(r.transcript.find("PUT cp.14 \"a[1][0] = "), std::string::npos) << r.transcript;
}

// A comma not followed by "Row" is passed over with the rest of the command: no width is
// taken, no "Illegal Command", and the command file goes on.
TEST(VsimWatchRows, ACommaWithoutARowPartIsPassedOver) {
  testkit::ScratchDir dir;
  dir.write("w.scf", "ra g, Width: MAX\nla x, Width: MIN ; a comment\nra a\n");
  const vsim_run r = run_vsim(dir, "ENTER MENU 1 1 FILE w.scf");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  EXPECT_EQ(r.transcript.find("Illegal Command"), std::string::npos) << r.transcript;
  EXPECT_NE(r.transcript.find("PUT cp.13 \"g = "), std::string::npos) << r.transcript;
  EXPECT_NE(r.transcript.find("PUT cp.8 \"x = "), std::string::npos) << r.transcript;
  EXPECT_NE(r.transcript.find("PUT cp.14 \"a[0][0] = "), std::string::npos) << r.transcript;
}

}  // namespace
