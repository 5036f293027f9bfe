// The assembly source window: where the program counter's line lands, drawing, sideways scroll, scroll mode, file lookup.
#include "simulator/shell/source_window.h"

#include <filesystem>

#include "simulator/machine/access.h"
#include "simulator/machine/paged_memory.h"
#include "simulator/shell/source_files.h"
#include "simulator/shell/tests/screen_fixture.h"

namespace vshell::testing {
namespace {

namespace key = screenkit::key;

// Line n of the source and the address its code starts at (0 for none).
const char* const source_lines[] = {
    "; test program",       // 0
    "start:  lda #1",       // 1  0x200
    "        ldx #2",       // 2  0x202
    "",                     // 3
    "loop:   inx",          // 4  0x204
    "\tbne loop",           // 5  0x205
    "        nop ; six",    // 6  0x207
    "        nop ; seven",  // 7  0x208
    "        nop ; eight",  // 8  0x209
    "        nop ; nine",   // 9  0x20a
    "        nop ; ten",    // 10 0x20b
    "        nop ; eleven", // 11 0x20c
    "        nop ; twelve", // 12 0x20d
    "        nop ; end",    // 13 0x20e
};
struct line_code {
  int line;
  std::uint32_t address;
};
const line_code code_lines[] = {{1, 0x200}, {2, 0x202}, {4, 0x204}, {5, 0x205}, {6, 0x207}, {7, 0x208}, {8, 0x209},
                                {9, 0x20a}, {10, 0x20b}, {11, 0x20c}, {12, 0x20d}, {13, 0x20e}};

// Gives each test a small source file on disk and the line records that link code addresses to it.
// The tests move the program counter or script keys, then check which row is highlighted and which
// text is drawn.
class source_window : public screen_test {
 protected:
  void SetUp() override {
    // The base set-up creates the memory pages and the screen, and has to run before records are
    // stored in the machine.
    screen_test::SetUp();
    std::string text;
    std::vector<std::uint32_t> offsets;
    for (const char* l : source_lines) {
      offsets.push_back(static_cast<std::uint32_t>(text.size()));
      text += std::string(l) + "\n";
    }
    path = dir.write("prog.asm", text).string();
    s.symbols.source_filenames = {path};
    s.symbols.source_file_number = {0, 0};
    for (const line_code& c : code_lines) {
      // The first and last code lines carry codes of their own that mark the ends of the range;
      // scrolling up from 0x200, for instance, goes no further.
      const std::uint8_t code = c.address == 0x200 ? dcf_asm_line_lowest : c.address == 0x20e ? dcf_asm_line_highest
                                                                                               : dcf_asm_line;
      ASSERT_TRUE(vsim::put_dcf_record(
          s.m, c.address,
          make_dcf_record({.code = code, .src_begin = offsets[static_cast<std::size_t>(c.line)],
                           .line_number = static_cast<std::uint32_t>(c.line)})));
    }
  }

  // The highlighted source row after a first display at an address.
  int first_row(std::uint32_t pc) {
    // Forgets the file on display, so that the window is laid out afresh rather than scrolled from
    // where it was. Address 0x208 lands on row 4 this way, but on row 5 when reached by stepping.
    s.ui.asm_source.current_file_number = -1;
    vsim::st_pc(s.m, pc);
    EXPECT_EQ(display_assembly_source(s), 0);
    return s.ui.asm_source.highlighted_row;
  }

  std::string text_at(int row) { return screen.screen_text(row).substr(asm_first_col); }

  std::string path;
};

TEST_F(source_window, FirstDisplayShowsUpToTwoLinesAbove) {
  EXPECT_EQ(first_row(0x200), 2) << "the line above is the file's first";
  EXPECT_EQ(first_row(0x202), 3) << "only the line just above qualifies";
  EXPECT_EQ(first_row(0x204), 2) << "the line above is empty";
  EXPECT_EQ(first_row(0x205), 3);
  EXPECT_EQ(first_row(0x208), 4);
  EXPECT_EQ(text_at(4), "        nop ; seven                              ");
  EXPECT_EQ(text_at(2), "        bne loop                                 ") << "a tab to column 8";
  EXPECT_EQ(screen.attr(4, asm_first_col), asm_highlight_attr);
  EXPECT_EQ(screen.attr(4, asm_fill_col), asm_highlight_attr) << "the fill blanks too";
  EXPECT_EQ(screen.attr(3, asm_first_col), asm_text_attr);
  EXPECT_EQ(screen.screen_text(2).substr(asm_first_col - 1, 1), " ") << "nothing left of column 31";
}

TEST_F(source_window, SteppingDownScrollsAtRowFive) {
  EXPECT_EQ(first_row(0x204), 2);
  // Starting from row 2, three steps move the highlight down to row 5. From there it stays put and
  // the text moves up beneath it.
  const std::uint32_t steps[] = {0x205, 0x207, 0x208, 0x209, 0x20a};
  const int rows[] = {3, 4, 5, 5, 5};
  for (int i = 0; i < 5; ++i) {
    vsim::st_pc(s.m, steps[i]);
    ASSERT_EQ(display_assembly_source(s), 0);
    EXPECT_EQ(s.ui.asm_source.highlighted_row, rows[i]) << i;
  }
  EXPECT_EQ(text_at(5), "        nop ; nine                               ");
  vsim::st_pc(s.m, 0x200);
  display_assembly_source(s);
  EXPECT_EQ(s.ui.asm_source.highlighted_row, 2) << "a line above the window goes to the top";
  EXPECT_EQ(text_at(2), "start:  lda #1                                   ");
}

TEST_F(source_window, SidewaysScrollNeverLosesAllText) {
  EXPECT_EQ(first_row(0x208), 4);
  s.ui.asm_source.column_offset = 20;  // the longest line shown has 20 columns
  vsim::st_pc(s.m, 0x208);
  display_assembly_source(s);
  // An offset of 20 would push even the longest line out of view, so it is cut to 19, which keeps
  // that line's last character visible.
  EXPECT_EQ(s.ui.asm_source.column_offset, 19);
  // The left key scrolls sideways by one column and returns at once, so no keys need to be
  // scripted here.
  EXPECT_EQ(scroll_assembly_display(s, key::left), 1);
  EXPECT_EQ(s.ui.asm_source.column_offset, 18);
  EXPECT_EQ(s.m.flags.update_code, 1);
}

TEST_F(source_window, MessagesForNoSourceLineAndAMissingFile) {
  // This is the second byte of the lda instruction, an address that has no line record.
  vsim::st_pc(s.m, 0x201);
  EXPECT_EQ(display_assembly_source(s), 1);
  s.symbols.source_filenames = {"C:\\NOWHERE\\GONE.ASM"};
  // Here the record exists, so the lookup gets as far as the file name and fails there instead.
  vsim::st_pc(s.m, 0x200);
  EXPECT_EQ(display_assembly_source(s), 1);
  EXPECT_EQ(messages(), (std::vector<std::string>{"Seek Error Displaying Assembly Source",
                                                  "Can't Find File 'C:\\NOWHERE\\GONE.ASM'"}));
}

TEST_F(source_window, ScrollModeMovesSetsBreakpointsAndThePc) {
  EXPECT_EQ(first_row(0x204), 2);
  // The keys are queued before the call because scroll mode reads them until one ends it, here
  // ESC.
  keys("DOWN DOWN \"b\" ESC");
  EXPECT_EQ(scroll_assembly_display(s, key::down), 1);
  EXPECT_EQ(s.breaks.prog_break[0].break_used, 1);
  EXPECT_EQ(s.breaks.prog_break[0].break_address, 0x207u) << "two moves down from 0x204";
  EXPECT_EQ(vsim::gt_pc(s.m), 0x204);
  EXPECT_EQ(s.ui.asm_source.highlighted_row, 2) << "the window is back at the program counter";

  // Capital letters work like small ones. P ends scroll mode by itself, so no ESC follows. Moving
  // up from 0x204 passes over the empty line to 0x202.
  keys("UP \"B\" \"C\" \"P\"");
  scroll_assembly_display(s, key::up);  // 0x204 up: 0x202, set, clear, then the program counter
  EXPECT_EQ(s.breaks.prog_break[1].break_used, 0) << "set and cleared again";
  EXPECT_EQ(vsim::gt_pc(s.m), 0x202);
  EXPECT_TRUE(messages().empty());
}

// The key that opens scroll mode shows the current line first; it does not move the highlight.
TEST_F(source_window, ScrollModeOpensOnTheCurrentLine) {
  EXPECT_EQ(first_row(0x204), 2);
  for (int opening : {key::down, key::up}) {
    keys("\"b\" ESC");
    scroll_assembly_display(s, opening);
    EXPECT_EQ(s.ui.asm_source.program_counter, 0x204u);
    EXPECT_EQ(s.breaks.prog_break[0].break_address, 0x204u) << "the breakpoint goes to the current line";
  }
  // Setting a breakpoint at 0x204 a second time does not take up another slot.
  EXPECT_EQ(s.breaks.prog_break[1].break_used, 0);
}

TEST_F(source_window, ScrollModeEnds) {
  EXPECT_EQ(first_row(0x202), 3);
  keys("DOWN \"c\" UP UP \"p\"");
  scroll_assembly_display(s, key::down);  // 0x204, then c (none there), up 0x202, up 0x200, p
  EXPECT_EQ(messages(), (std::vector<std::string>{"No Breakpoint At This Statement"}));
  EXPECT_EQ(vsim::gt_pc(s.m), 0x200);
  // The previous P left the program counter on the lowest code line, so this UP has nowhere to go.
  keys("UP ESC");
  scroll_assembly_display(s, key::up);  // at the lowest line nothing moves
  EXPECT_EQ(vsim::gt_pc(s.m), 0x200);
  EXPECT_EQ(s.ui.asm_source.program_counter, 0x200u);
}

TEST(FindSourceFile, DosNamesCaseAndBesideTheCodeFile) {
  testkit::ScratchDir dir;
  dir.write("src/Main.asm", "x");
  dir.write("bin/util.asm", "y");
  const std::string root = dir.path().string();
  EXPECT_EQ(find_source_file(root + "/src/Main.asm", ""), root + "/src/Main.asm");
  // The drive letter is dropped, backslashes separate directories and case is ignored. The result
  // carries the names as they are spelled on disk.
  EXPECT_EQ(find_source_file("C:" + root + "\\SRC\\MAIN.ASM", ""), root + "/src/Main.asm");
  // The directory in the name does not exist, so the file's own name is looked for next to
  // prog.hex.
  EXPECT_EQ(find_source_file("D:\\elsewhere\\UTIL.ASM", root + "/bin/prog.hex"), root + "/bin/util.asm");
  EXPECT_EQ(find_source_file("gone.asm", root + "/bin/prog.hex"), "");
  EXPECT_EQ(find_source_file("", root + "/bin/prog.hex"), "");
  EXPECT_EQ(find_source_file(root + "/src", ""), "") << "a directory is no source file";
}

// After the path itself, the file's own name is looked for in the current directory (in any
// case), and only then beside the code file.
TEST(FindSourceFile, OwnNameInTheCurrentDirectoryBeforeTheCodeFiles) {
  testkit::ScratchDir dir;
  dir.write("Util.asm", "here");
  dir.write("bin/util.asm", "beside");
  const std::string root = dir.path().string();
  const std::filesystem::path cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  // A hit in the current directory comes back as a relative name in its spelling on disk, even
  // though bin/util.asm would match too.
  EXPECT_EQ(find_source_file("D:\\elsewhere\\UTIL.ASM", root + "/bin/prog.hex"), "Util.asm");
  EXPECT_EQ(find_source_file("/no/such/dir/util.asm", root + "/bin/prog.hex"), "Util.asm");
  // With the nearer file gone, the same lookup falls through to the code file's directory.
  std::filesystem::remove("Util.asm");
  EXPECT_EQ(find_source_file("D:\\elsewhere\\UTIL.ASM", root + "/bin/prog.hex"), root + "/bin/util.asm");
  // Leaves the scratch directory before dir is destroyed, and gives later tests their starting
  // directory back.
  std::filesystem::current_path(cwd);
}

}  // namespace
}  // namespace vshell::testing
