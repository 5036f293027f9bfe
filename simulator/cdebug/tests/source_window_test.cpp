// Tests of the C source window: rendering at the fixture's statements, tabs and long lines, scroll mode and breakpoints.
#include "simulator/cdebug/source_window.h"

#include "simulator/cdebug/tests/session_fixture.h"
#include "simulator/machine/access.h"

namespace cdebug::testing {
namespace {

using screenkit::key::ch;

class cdebug_source : public session_test {
 protected:
  void at_function(std::uint32_t pc, const char* function) {
    vsim::st_pc(s.m, pc);
    set_current_function(*c, vshell::find_symbol(s.symbols, function) ? vshell::search_for_addr(s.symbols, vshell::find_symbol(s.symbols, function)->sym_value) : nullptr);
    c->source.current_file_number = 0;
  }
};

TEST_F(cdebug_source, FunctionStartHighlightsTheName) {
  at_function(0x0200, "main");
  ASSERT_EQ(display_c_source(*c), 0);
  const char* rows[] = {"main()", "{", "    int x;", "    x = 7;", "    g = f();", "    g = g + x;", "}"};
  for (int r = 0; r < 7; ++r) EXPECT_EQ(row(2 + r), rows[r]) << r;
  for (int r = 9; r <= 15; ++r) EXPECT_EQ(row(r), "") << r;
  EXPECT_EQ(attr_of(2, 1, 4), attr::highlight);
  EXPECT_EQ(attr_of(2, 5, 6), attr::source);
  EXPECT_EQ(attr_of(5, 1, 10), attr::source);
  EXPECT_EQ(c->source.begin_lseek_value, 81u);
  EXPECT_EQ(c->source.end_lseek_value, 85u);
  EXPECT_EQ(c->source.current_highlighted_row, 2);
  EXPECT_EQ(c->source.current_highlighted_col, 1);
  EXPECT_EQ(c->source.current_highlighted_char_cnt, 4);
}

TEST_F(cdebug_source, StatementPlacedOnItsLine) {
  at_function(0x0201, "main");
  c->source.prev_lseek_value = 0;
  ASSERT_EQ(display_c_source(*c), 0);
  EXPECT_EQ(c->source.screen_starting_lseek_value, 101u);
  const char* rows[] = {"    x = 7;", "    g = f();", "    g = g + x;", "}"};
  for (int r = 0; r < 4; ++r) EXPECT_EQ(row(2 + r), rows[r]) << r;
  for (int r = 6; r <= 15; ++r) EXPECT_EQ(row(r), "") << r;
  EXPECT_EQ(attr_of(2, 5, 10), attr::highlight);
  EXPECT_EQ(attr_of(2, 1, 4), attr::source);
  EXPECT_EQ(attr_of(3, 1, 12), attr::source);

  // The next statement stays on the same screen.
  vsim::st_pc(s.m, 0x020B);
  ASSERT_EQ(display_c_source(*c), 0);
  EXPECT_EQ(row(2), "    x = 7;");
  EXPECT_EQ(attr_of(3, 5, 12), attr::highlight);
  EXPECT_EQ(attr_of(2, 5, 10), attr::source);

  // The callee's head at the top of the window once placed anew.
  at_function(0x0240, "f");
  c->source.prev_lseek_value = 0;
  ASSERT_EQ(display_c_source(*c), 0);
  EXPECT_EQ(row(2), "f()");
  EXPECT_EQ(attr_of(2, 1, 1), attr::highlight);
  EXPECT_EQ(attr_of(2, 2, 3), attr::source);
}

// A statement with no record shows nothing; a missing file is said once and fails.
TEST_F(cdebug_source, NothingToShow) {
  at_function(0x0203, "main");
  EXPECT_EQ(display_c_source(*c), 1);
  EXPECT_TRUE(messages().empty());
  std::filesystem::remove("t.c");
  at_function(0x0201, "main");
  EXPECT_EQ(display_c_source(*c), 1);
  EXPECT_EQ(messages(), std::vector<std::string>{"Can't Find File 't.c'"});
  // A file number past the table reads as a missing file.
  s.m.message_log.clear();
  c->source.current_file_number = 7;
  EXPECT_EQ(display_c_source(*c), 1);
  EXPECT_EQ(messages(), std::vector<std::string>{"Can't Find File '?'"});
}

// A name from another machine is found by the shell's lookup (here: its own name, in another
// case, in the current directory), and the file found is the one whose status is checked.
TEST_F(cdebug_source, NameFromAnotherMachineIsFound) {
  s.symbols.source_filenames[0] = "C:\\WORK\\SRC\\T.C";
  at_function(0x0201, "main");
  c->source.prev_lseek_value = 0;
  ASSERT_EQ(display_c_source(*c), 0);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(row(2), "    x = 7;");
}

// Tabs stop every eight columns; a line runs to column 78, and a tab that reaches 79 wraps.
TEST_F(cdebug_source, TabsAndLongLines) {
  std::string src = "f()\n{\n\tx;\n    \ty;\n";
  const std::string long_line = std::string(76, 'a') + "\tbcd\n";
  src += long_line + std::string(85, 'z') + "\n";
  dir.write("t.c", src);
  vsim::dcf_fields d;
  d.dcf_code = code::statement;
  d.dcf_src_begin = 1;
  d.dcf_src_end = 3;
  ASSERT_TRUE(vsim::store_dcf(s.m, 0x0500, d));
  d.dcf_src_begin = 6;
  d.dcf_src_end = 9;
  ASSERT_TRUE(vsim::store_dcf(s.m, 0x0501, d));
  at_function(0x0500, "main");
  ASSERT_EQ(display_c_source(*c), 0);
  // A statement on the first line: the line start search reaches position 0, the screen
  // start is noted as 1, and the line is drawn whole from byte 0.
  EXPECT_EQ(c->source.screen_starting_lseek_value, 1u);
  EXPECT_EQ(row(2), "f()");
  EXPECT_EQ(attr_of(2, 1, 1), attr::source);
  EXPECT_EQ(attr_of(2, 2, 3), attr::highlight);
  EXPECT_EQ(c->source.current_highlighted_col, 2);
  EXPECT_EQ(row(4), "        x;");
  EXPECT_EQ(row(5), "        y;");
  EXPECT_EQ(row(6), std::string(76, 'a'));
  EXPECT_EQ(row(7), "bcd");
  EXPECT_EQ(row(8), std::string(78, 'z'));
  EXPECT_EQ(screen.screen_text(8)[79], ' ');

  // The tab that opens a statement is part of its highlight.
  vsim::st_pc(s.m, 0x0501);
  ASSERT_EQ(display_c_source(*c), 0);
  EXPECT_EQ(row(4), "        x;");
  EXPECT_EQ(attr_of(4, 1, 10), attr::highlight);
}

// Offsets past the end of the file (a damaged debug file, or a source edited shorter after
// the build) cannot be shown: error 308, for a statement and for a function start.
TEST_F(cdebug_source, OffsetsPastTheEnd) {
  const std::uint32_t size = static_cast<std::uint32_t>(t_c.size());
  struct offsets {
    std::uint8_t code;
    std::uint32_t begin, end;
  };
  const offsets cases[] = {{code::statement, 0xFFFFFFF0, 0xFFFFFFFF},
                           {code::function_start, 0xFFFFFFF0, 0xFFFFFFFF},
                           {code::statement, size, size + 5},
                           {code::statement, size + 10, size + 12}};
  for (const offsets& o : cases) {
    SCOPED_TRACE(::testing::Message() << o.begin);
    vsim::dcf_fields d;
    d.dcf_code = o.code;
    d.dcf_src_begin = o.begin;
    d.dcf_src_end = o.end;
    ASSERT_TRUE(vsim::store_dcf(s.m, 0x0500, d));
    at_function(0x0500, "main");
    c->source.prev_lseek_value = 0;
    s.m.message_log.clear();
    EXPECT_EQ(display_c_source(*c), 1);
    EXPECT_EQ(messages(), std::vector<std::string>{"Seek Error Attempting to Display C Source"});
  }
  // The last byte of the file is still a statement that shows.
  vsim::dcf_fields d;
  d.dcf_code = code::statement;
  d.dcf_src_begin = size - 2;
  d.dcf_src_end = size - 1;
  ASSERT_TRUE(vsim::store_dcf(s.m, 0x0500, d));
  s.m.message_log.clear();
  EXPECT_EQ(display_c_source(*c), 0);
  EXPECT_TRUE(messages().empty());
}

// Scroll mode: down to the next statement, set a breakpoint there, leave.
TEST_F(cdebug_source, ScrollModeSetsASourceBreakpoint) {
  at_function(0x0200, "main");
  ASSERT_EQ(display_c_source(*c), 0);
  press({screenkit::key::down, ch('b'), screenkit::key::esc});
  scroll_source_file(*c, screenkit::key::down);
  const vshell::prog_break_entry& r = s.breaks.prog_break[0];
  EXPECT_EQ(r.break_address, 0x0201u);
  EXPECT_EQ(r.pass_count, 0u);
  EXPECT_EQ(r.hit_count, 0u);
  EXPECT_EQ(r.break_used, 1);
  EXPECT_EQ(s.m.flags.max_prog_break_used, 0);
  EXPECT_EQ(c->source.high_level_breakpoint[0], (high_level_breakpoint_entry{0, 0, 105, 111}));
  EXPECT_EQ(row(5), "    x = 7;");
  EXPECT_EQ(attr_of(5, 5, 10), attr::breakpoint_text);
  EXPECT_EQ(attr_of(2, 1, 4), attr::highlight);
  EXPECT_EQ(check_breakpoint_lseek_value(*c, 105), 1);
  EXPECT_EQ(check_breakpoint_lseek_value(*c, 111), 0);

  // Clearing it, then clearing where there is none.
  press({screenkit::key::down, ch('C'), ch('c'), screenkit::key::esc});
  scroll_source_file(*c, screenkit::key::down);
  EXPECT_EQ(s.breaks.prog_break[0].break_used, 0);
  EXPECT_EQ(messages(), std::vector<std::string>{"No Breakpoint At This Statement"});
  EXPECT_EQ(attr_of(5, 5, 10), attr::source);
}

TEST_F(cdebug_source, ScrollModeHighlightAndProgramCounter) {
  at_function(0x0200, "main");
  ASSERT_EQ(display_c_source(*c), 0);
  // The end of the keys leaves the scroll mode as ESC does.
  press({screenkit::key::down, screenkit::key::down});
  scroll_source_file(*c, screenkit::key::down);
  EXPECT_EQ(vsim::gt_pc(s.m), 0x0200);

  press({screenkit::key::down, screenkit::key::down, ch('p')});
  scroll_source_file(*c, screenkit::key::down);
  EXPECT_EQ(vsim::gt_pc(s.m), 0x020B);
  EXPECT_EQ(row(6), "    g = f();");
  EXPECT_EQ(attr_of(6, 5, 12), attr::highlight);
}

// The first free row is taken, even when a later row holds the address; a full table refuses.
TEST_F(cdebug_source, BreakpointRows) {
  at_function(0x0200, "main");
  ASSERT_EQ(display_c_source(*c), 0);
  s.breaks.prog_break[1] = {0x0201, 0, 0, 0, 1};
  s.m.flags.max_prog_break_used = 1;
  press({screenkit::key::down, ch('b'), screenkit::key::esc});
  scroll_source_file(*c, 7);
  EXPECT_EQ(s.breaks.prog_break[0].break_address, 0x0201u);
  EXPECT_EQ(s.m.flags.max_prog_break_used, 1);

  for (auto& r : s.breaks.prog_break) r = {0x9000, 0, 0, 0, 1};
  s.m.flags.max_prog_break_used = 24;
  press({screenkit::key::down, ch('b'), screenkit::key::esc});
  s.m.message_log.clear();
  scroll_source_file(*c, 7);
  EXPECT_EQ(messages(), std::vector<std::string>{"Breakpoint Table Full"});
}

}  // namespace
}  // namespace cdebug::testing
