// vsim's interactive screens run headless from key scripts: recording from the menus, replaying, the editors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/tests/vsim_runs.h"
#include "tools/testkit/testkit.h"

namespace {

using vsim_tests::run_vsim;
using vsim_tests::vsim_run;

// LDA #$EA / STA $0300 / NOP at 0x200; LDA #$41 at 0x300; the reset vector 0x0200.
constexpr const char* store_prog = ":06020000A9EA8D0003EAEB\n:02030000A94111\n:02FFFC00000201\n:00000001FF\n";

// The LINE texts of the transcript's list windows, in order.
std::vector<std::string> listed_lines(const std::string& transcript) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while ((pos = transcript.find("\nLINE ", pos)) != std::string::npos) {
    pos += 6;
    lines.push_back(transcript.substr(pos, transcript.find('\n', pos) - pos));
  }
  return lines;
}

class VsimScreens : public ::testing::Test {
 protected:
  void SetUp() override { dir.write("prog.hex", store_prog); }
  testkit::ScratchDir dir;
};

TEST_F(VsimScreens, MenuChoicesRecordedIntoACommandFileAndReplayed) {
  // Record on, a program breakpoint at 200, Undo 1, record off into rec.scf.
  const vsim_run r = run_vsim(dir, {"prog"}, "MENU 8 5 MENU 2 1 \"200\" ENTER ENTER MENU 7 1 MENU 8 5 FILE rec.scf");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_TRUE(dir.exists("rec.scf")) << r.transcript;
  EXPECT_EQ(dir.read("rec.scf"),
            "sb     200, 0, Program                ; Set Program Breakpoint\n"
            "undo   1                              ; Undo 1 Instruction\n");

  // Replayed: the breakpoint is set (the undo finds nothing to undo: a key for its message,
  // and the failed command makes the session end with status 13), and the program
  // breakpoint display lists it.
  const vsim_run replay = run_vsim(dir, {"-s", "rec.scf", "prog"}, "ESC MENU 4 1");
  EXPECT_EQ(replay.run.exit_code, 13) << replay.run.err;
  EXPECT_NE(replay.transcript.find("No More Saved Instructions"), std::string::npos) << replay.transcript;
  const std::vector<std::string> listed = listed_lines(replay.transcript);
  ASSERT_FALSE(listed.empty()) << replay.transcript;
  EXPECT_EQ(listed[0].substr(0, 10), "     0200 ") << listed[0];
}

TEST_F(VsimScreens, GoChosenWhileRecordingIsRecordedAndRunsNothing) {
  // Record on, Go from the bar, record off into rec.scf: the line is kept and the program
  // still stands at its first instruction (its store never ran).
  dir.write("check.scf", "dd 300, 300, yes, Labels, after.dis\nexit\n");
  const vsim_run r = run_vsim(dir, {"prog"}, "MENU 8 5 MENU 6 MENU 8 5 FILE rec.scf MENU 1 1 FILE check.scf");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_TRUE(dir.exists("rec.scf")) << r.transcript;
  EXPECT_EQ(dir.read("rec.scf"), "go" + std::string(36, ' ') + "; Execute Until Breakpoint\n");
  ASSERT_TRUE(dir.exists("after.dis")) << r.transcript;
  EXPECT_NE(dir.read("after.dis").find("LDA"), std::string::npos) << dir.read("after.dis");
}

TEST_F(VsimScreens, RegistersEditedThroughTheirFields) {
  const vsim_run r = run_vsim(dir, {"prog"}, "MENU 5 3 \"7f\" ENTER \"05\" ESC");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  const std::size_t edited = r.transcript.find("KEY 2");
  ASSERT_NE(edited, std::string::npos);
  EXPECT_NE(r.transcript.find("PUT vsimp.5 \"7f\"", edited), std::string::npos) << r.transcript;
  EXPECT_NE(r.transcript.find("PUT vsimp.6 \"05\"", edited), std::string::npos);
}

TEST_F(VsimScreens, AByteEditedInTheHexWindowChangesTheListing) {
  dir.write("row.scf", "mw Row 1, 300\n");
  dir.write("list.scf", "dd 300, 300, yes, Labels, after.dis\nexit\n");
  const vsim_run r = run_vsim(dir, {"-s", "row.scf", "prog"}, "MENU 5 2 \"ea\" ESC MENU 1 1 FILE list.scf");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_TRUE(dir.exists("after.dis")) << r.transcript;
  EXPECT_NE(dir.read("after.dis").find("NOP"), std::string::npos) << dir.read("after.dis");
}

TEST_F(VsimScreens, AByteEditedInOneRowIsNotUndoneByALaterRowOfTheSameAddress) {
  dir.write("rows.scf", "mw Row 1, 3000\nmw Row 2, 3008\nmm 3008, 11\n");
  const vsim_run r = run_vsim(dir, {"-s", "rows.scf", "prog"},
                              "MENU 5 2 RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT \"aa\" ESC");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  EXPECT_EQ(vsim_tests::hex_row(r.transcript, 1, 9).substr(24), "aa") << r.transcript;
  EXPECT_EQ(vsim_tests::hex_row(r.transcript, 2, 1), "aa");
}

TEST_F(VsimScreens, ModifyMemoryFromTheMenuStoresTheByteTyped) {
  dir.write("row.scf", "mw Row 1, 2000\n");
  const vsim_run r = run_vsim(dir, {"-s", "row.scf", "prog"}, "MENU 5 5 \"2000\" ENTER \"7\" ENTER DOWN \"1234\" ENTER ESC");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  EXPECT_NE(r.transcript.find("PUT vsimp.34 \"07\""), std::string::npos) << r.transcript;
  EXPECT_NE(r.transcript.find("PUT vsimp.36 \"34\""), std::string::npos) << "2002: down moved on past 2001";
}

// FA from a command file opens the same viewer as the menu: its status line, edit mode and save.
TEST_F(VsimScreens, TextFileFromACommandFileCanBeEditedAndSaved) {
  dir.write("notes.txt", "one\ntwo\n");
  dir.write("fa.scf", "fa notes.txt\n");
  // Edit mode, an X typed, edit mode off, the window left, Save.
  const vsim_run r = run_vsim(dir, {"-s", "fa.scf", "prog"}, "ENTER \"X\" ENTER ESC ENTER");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  EXPECT_NE(r.transcript.find("Press 'Enter' for Edit Mode"), std::string::npos) << r.transcript;
  EXPECT_EQ(dir.read("notes.txt"), "Xone\ntwo\n");
}

// A directory is no text file: message 320 at once, from the menu and from a command file
// (whose later lines then do not run).
TEST_F(VsimScreens, TextFileThatIsADirectoryIsRefused) {
  testkit::fs::create_directory(dir / "sub");
  dir.write("fa.scf", "mw Row 1, 300\nfa sub\nmm 300, ea\n");
  for (const std::vector<std::string>& args : {std::vector<std::string>{"-s", "fa.scf", "prog"},
                                               std::vector<std::string>{"prog"}}) {
    SCOPED_TRACE(args.size());
    const vsim_run r = run_vsim(dir, args, args.size() == 1 ? "MENU 1 7 FILE sub ESC" : "ESC");
    // The failed command of the command file fails the session; the menu's refusal does not.
    EXPECT_EQ(r.run.exit_code, args.size() == 1 ? 0 : 13) << r.run.err;
    EXPECT_NE(r.transcript.find("Can't Open File : sub\""), std::string::npos) << r.transcript;
    EXPECT_EQ(r.transcript.find("Edit Mode"), std::string::npos) << "no viewer was opened";
    EXPECT_EQ(r.transcript.find("PUT vsimp.34 \"ea\""), std::string::npos) << "the command file stopped";
  }
  EXPECT_TRUE(testkit::fs::is_directory(dir / "sub"));
}

// Saving after a one-character edit leaves every other line as it was: tabs, carriage returns
// and a last line without a newline.
TEST_F(VsimScreens, TextFileSaveKeepsTheLinesNotEdited) {
  const std::string rest = "\tindented\r\n\t\tdeeper\n  blanks\tand tab\nlast";
  dir.write("src.txt", "first\r\n" + rest);
  dir.write("fa.scf", "fa src.txt\n");
  const vsim_run r = run_vsim(dir, {"-s", "fa.scf", "prog"}, "ENTER \"X\" ENTER ESC ENTER");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  EXPECT_EQ(dir.read("src.txt"), "Xfirst\r\n" + rest) << "the edited line keeps its line end too";
}

}  // namespace
