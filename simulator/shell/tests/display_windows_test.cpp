// The display windows: number conversions in their three forms, the symbol list, the text file viewer.
#include "simulator/shell/display_windows.h"

#include <sys/stat.h>

#include "simulator/machine/access.h"
#include "simulator/shell/command_file.h"
#include "simulator/shell/memory_spaces.h"
#include "simulator/shell/tests/screen_fixture.h"

namespace vshell::testing {
namespace {

// Drives the number, symbol and file windows with command lines, command files and scripted keys.
// A number command stores its row in s.ui.numbers, and update_number_window_fields then puts the
// text on the screen, so tests call it before they read a row. An entry whose space is 0 is free,
// which is how failed and cleared rows are recognised. Lists and status lines are checked in the
// backend's transcript, and viewer edits in the files on disk.
class display_windows : public screen_test {
 protected:
  // Trailing blanks are dropped, so a row with nothing on it compares equal to an empty string.
  std::string row_text(int r) {
    std::string t = screen.screen_text(r);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
  }
};

TEST_F(display_windows, NumberRowsFromCommandLinesAndTheirRemoval) {
  vsim::st_byte(s.m, 0x2000, 0xFF);
  vsim::st_byte(s.m, 0x2001, 0xFF);
  command_line("2000, Row 3, 16 Bits, Signed");
  EXPECT_EQ(display_number_conversions(s), 0);
  command_line("2000, Row 1, Double, 15");
  EXPECT_EQ(display_number_conversions(s), 0);
  EXPECT_EQ(s.ui.numbers[1].digits, 15u);
  EXPECT_EQ(s.m.flags.update_number_window, 1);
  update_number_window_fields(s);
  // Conversion row n appears on screen row 13 + n: row 3 on 16, and row 2 on 15 in the command
  // file test.
  EXPECT_EQ(row_text(16), "  2000 :  ff ff  =  -1") << "row 3 lies over hex row 3";
  EXPECT_TRUE(s.ui.numbers[3].shown);

  // 10000 is one above the highest address, FFFF.
  command_line("10000, Row 2, 8 Bits, Signed");
  EXPECT_EQ(display_number_conversions(s), 1);
  command_line("2000, Row 2, Float");
  EXPECT_EQ(display_number_conversions(s), 1) << "the digits are missing";
  // Neither refused command may leave a half-filled entry behind, so row 2 is still free.
  EXPECT_EQ(s.ui.numbers[2].space, 0u);

  command_line("Row 3");
  EXPECT_EQ(clear_number_conversion(s), 0);
  EXPECT_EQ(s.ui.numbers[3].space, 0u);
  EXPECT_EQ(row_text(16), "") << "its field is taken down";
  command_line("ALL");
  EXPECT_EQ(clear_number_conversion(s), 0);
  // ALL also frees row 1, which the command for row 3 had left alone.
  EXPECT_EQ(s.ui.numbers[1].space, 0u);
}

// DN and CN are commands of the assembly tables, so command files reach them.
TEST_F(display_windows, NumberRowsFromACommandFile) {
  vsim::st_byte(s.m, 0x2000, 0x80);
  ASSERT_TRUE(open_command_file(s, dir.write("n.scf", "dn 2000, Row 2, 8 Bits, Signed\n").string()));
  simulator_command_file(s);
  EXPECT_EQ(s.ui.numbers[2].space, vshell::program_space);
  update_number_window_fields(s);
  // Read as a signed byte, 80 is 128 - 256 = -128.
  EXPECT_EQ(row_text(15), "  2000 :  80  =  -128");
  ASSERT_TRUE(open_command_file(s, dir.write("c.scf", "cn Row 2\n").string()));
  simulator_command_file(s);
  EXPECT_EQ(s.ui.numbers[2].space, 0u);
}

TEST_F(display_windows, NumberDialogAndItsRecording) {
  // A blank steps a choice field on by one value, so each of the three choices here ends on its
  // second entry. The address is typed as text.
  keys("\"2000\" ENTER \" \" ENTER \" \" ENTER \" \" ENTER");  // Row 2, 16 Bits, Unsigned
  EXPECT_EQ(display_number_conversions(s), 0);
  const number_row& r = s.ui.numbers[2];
  EXPECT_EQ(r.address, 0x2000u);
  EXPECT_EQ(r.size, number_size::bits16);
  EXPECT_EQ(r.sign, 2);
  keys("\"zz\" ENTER ENTER ENTER ENTER ESC");  // zz is no number: asked again, then left
  EXPECT_EQ(display_number_conversions(s), 0);
  // Leaving with ESC still returns 0, so the free entry is the evidence that nothing was stored.
  EXPECT_EQ(s.ui.numbers[1].space, 0u);

  s.m.flags.record_commands_flag = 1;
  // The address is recorded as typed, "main", not as a number. "f" picks Float by its first
  // letter, and the ENTER after it accepts the 8 digits already offered.
  keys("\"main\" ENTER ENTER \"f\" ENTER ENTER");
  display_number_conversions(s);
  EXPECT_EQ(s.ui.recorded, (std::vector<std::string>{"dn     main, Row 1, Float, 8, Program ; Display Number Conversion\n"}));
}

TEST_F(display_windows, SymbolListIsSortedByName) {
  ASSERT_EQ(load_symbols(testkit::hex_bytes("FE 04 54 45 53 54 00 00 00 02"
                                            "03 41 5F 43 03 00"
                                            "03 61 5F 62 02 00"
                                            "02 41 42 01 00 FE FF")),
            1);
  s.m.flags.sfile_type = 1;
  EXPECT_EQ(symbol_list_window(s, true), 0);
  // The three lines are searched for as one string, so they must follow the list heading directly
  // and in this order.
  EXPECT_NE(backend->transcript().find("LIST 3\nLINE      0001     AB\nLINE      0002     a_b\nLINE      0003     A_C\n"),
            std::string::npos)
      << backend->transcript();
}

TEST_F(display_windows, ViewerEditsAndSavesAFile) {
  dir.write("notes.txt", "one\n\ttwo\nthree\n");
  const std::string path = (dir.path() / "notes.txt").string();
  // The second line is opened as well but not changed. The viewer shows tabs as blanks, so storing
  // the shown text of that line would lose its tab.
  keys("ENTER \"X\" DOWN ENTER ESC ENTER");  // edit, leave, Save
  EXPECT_EQ(text_file_window(s, path), 0);
  EXPECT_EQ(dir.read("notes.txt"), "Xone\n\ttwo\nthree\n") << "a line not edited keeps its tab";

  // "a" selects Abandon by its first letter, and the file must keep the text of the first save.
  keys("ENTER \"Y\" ESC \"a\" ENTER");  // Abandon
  text_file_window(s, path);
  EXPECT_EQ(dir.read("notes.txt"), "Xone\n\ttwo\nthree\n");

  const std::string other = (dir.path() / "copy.txt").string();
  // The blank moves from Save to Save As, and FILE answers the file dialog. The edit starts from
  // the saved "Xone", so the copy begins with "ZXone" while the original stays as it was.
  keys("ENTER \"Z\" ESC \" \" ENTER FILE " + other);  // Save As
  text_file_window(s, path);
  EXPECT_EQ(dir.read("copy.txt"), "ZXone\n\ttwo\nthree\n");
  EXPECT_EQ(dir.read("notes.txt"), "Xone\n\ttwo\nthree\n");
}

TEST_F(display_windows, CutOrUnwritableFilesOpenReadOnly) {
  // 300 characters exceed the viewer's 254 per line, so the text in memory is incomplete and
  // saving it would lose the rest.
  dir.write("long.txt", std::string(300, 'L') + "\nshort\n");
  keys("ENTER \"X\" ESC");
  EXPECT_EQ(text_file_window(s, (dir.path() / "long.txt").string()), 0);
  EXPECT_EQ(dir.read("long.txt"), std::string(300, 'L') + "\nshort\n") << "a cut file is never written back";
  EXPECT_NE(backend->transcript().find("File Is Read Only"), std::string::npos) << "its status line";

  EXPECT_EQ(text_file_window(s, (dir.path() / "missing.txt").string()), 1);
  EXPECT_EQ(messages().back(), "Can't Open File : " + (dir.path() / "missing.txt").string());
}

}  // namespace
}  // namespace vshell::testing
