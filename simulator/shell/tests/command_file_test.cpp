// Tests of the command-file language: tokenizer, recorded lines, lookup, the runner and the breakpoint commands.
#include "simulator/shell/command_file.h"

#include "simulator/machine/access.h"
#include "simulator/machine/paged_memory.h"
#include "simulator/shell/tests/shell_fixture.h"

namespace vshell::testing {
namespace {

// The scanners return a pointer into the text they were given, so the expected strings are what is
// left to read. next_field skips line ends too; separator passes blanks and at most one comma, so
// a second comma still marks an empty operand; next_token stops in front of the separator.
TEST(command_file_Tokenizer, FieldsSeparatorsAndOperands) {
  EXPECT_STREQ(next_field(" \t\r\n x"), "x");
  EXPECT_STREQ(separator("  ,  x"), "x");
  EXPECT_STREQ(separator("  x"), "x");
  EXPECT_STREQ(separator(" ,, x"), ", x");  // one comma only
  EXPECT_STREQ(next_token("abc def"), " def");
  EXPECT_STREQ(next_token("abc,def"), ",def");
  struct xfer_case {
    const char* src;
    const char* copied;
    const char* rest;
  };
  // An operand keeps its inner blanks and loses its trailing ones. It ends at a comma, a
  // semicolon, a line end or the end of the text, and that character is left for the caller.
  const xfer_case cases[] = {
      {"abc def  , x", "abc def", ", x"},
      {"t.dis\t ; comment", "t.dis", "; comment"},
      {"Labels\n", "Labels", "\n"},
      {"", "", ""},
      {"  lead", "  lead", ""},  // leading white space is the caller's
  };
  for (const xfer_case& c : cases) {
    std::string copied;
    EXPECT_STREQ(xfer_operand(c.src, copied), c.rest) << c.src;
    EXPECT_EQ(copied, c.copied) << c.src;
  }
  std::string text = "value  \t \nrest";
  // The text is cut at the newline; the white space before it stays.
  terminate_array(text);
  EXPECT_EQ(text, "value  \t");
}

// Mnemonic and following blank fill seven columns, and the operands are padded so that the
// comments line up. Text too long for its column pushes the rest to the right: the seven-letter
// mnemonic still gets its blank, and the 31-character operand is written whole with one blank
// before the semicolon.
TEST(command_file_Recorder, LinesKeepTheirColumnsAndAreNeverCut) {
  EXPECT_EQ(recorded_line("sb", "200, 0, Program", "Set Program Breakpoint"),
            "sb     200, 0, Program                ; Set Program Breakpoint\n");
  EXPECT_EQ(recorded_line("undo", "1", "Undo 1 Instruction"),
            "undo   1                              ; Undo 1 Instruction\n");
  EXPECT_EQ(recorded_line("db", "", "Display Program Breakpoints"),
            "db                                    ; Display Program Breakpoints\n");
  const std::string operands(31, 'x');
  EXPECT_EQ(recorded_line("fa", operands, "Display File"), "fa     " + operands + " ; Display File\n");
  EXPECT_EQ(recorded_line("toolong", "1", "c"), "toolong 1                              ; c\n");
}

// Fake handlers that note what ran.
std::vector<std::string>& ran() {
  // Handlers are plain functions without a place for test state, so they share this log. It
  // outlives a single test, which is why the fixture's constructor and the tests clear it.
  static std::vector<std::string> log;
  return log;
}
// The comma operator notes the name and then yields 0, the result that lets the file go on.
int go(shell&) { return ran().push_back("go"), 0; }
int db(shell&) { return ran().push_back("db"), 0; }
int dm(shell&) { return ran().push_back("dm"), 0; }
int dl_banks(shell&) { return ran().push_back("dl banks"), 0; }
int dl_locals(shell&) { return ran().push_back("dl locals"), 0; }
int dk_banks(shell&) { return ran().push_back("dk banks"), 0; }
// A result other than 0 ends the command file.
int fail(shell&) { return ran().push_back("fail"), 1; }
int pause(shell&) { return ran().push_back("pause"), 0; }
// Switches to C mode and leaves the file suspended.
int dc(shell& s) {
  ran().push_back("dc");
  // The runner picks its tables by this flag, so the rest of the file is looked up in the C tables
  // once it is resumed.
  s.m.flags.c_mode_flag = 1;
  s.cmd.switch_asm_c_modes_flag = true;
  return 0;
}

// DL is in both modes with different handlers and DK in C mode alone, so the logged names tell
// which tables a lookup used.
constexpr command_entry asm_specific[] = {{"DL", dl_banks}};
constexpr command_entry asm_general[] = {{"GO", go}, {"DB", db},   {"DM", dm},
                                         {"DC", dc}, {"FAIL", fail}, {"PAUSE", pause}};
constexpr command_entry c_specific[] = {{"DK", dk_banks}};
constexpr command_entry c_general[] = {{"GO", go}, {"DL", dl_locals}, {"DB", db}};

// Replaces the simulator's command tables with the fake ones, so these tests see the runner's own
// behaviour: how it splits lines, matches mnemonics, echoes, and stops or suspends a file.
class command_runner : public shell_test {
 protected:
  command_runner() {
    // The order matters: assembly specific and general first, then C specific and general.
    s.commands = {asm_specific, asm_general, c_specific, c_general};
    ran().clear();
  }

  // Runs a command file holding the text; the handlers that ran.
  std::vector<std::string> run(const std::string& text) {
    EXPECT_TRUE(open_command_file(s, dir.write("t.scf", text).string()));
    // Cleared after opening, so that the log holds just what the run itself reports.
    s.m.message_log.clear();
    simulator_command_file(s);
    // The log is returned whole, including earlier runs of the same test unless ran() was cleared
    // in between.
    return ran();
  }

  // Echoes share the message log with other messages and are told apart by their field.
  std::vector<std::string> echoes() const {
    std::vector<std::string> texts;
    for (const vsim::logged_message& l : s.m.message_log) {
      if (l.field == field_command_echo) texts.push_back(l.text);
    }
    return texts;
  }

  using lines = std::vector<std::string>;
};

// "gox" begins with a known mnemonic but is not one, so it must not run GO. The unknown command
// closes the file before the next line and leaves cmd_state at 1.
TEST_F(command_runner, MnemonicsMatchWholeWordsInAnyCase) {
  EXPECT_EQ(run("go\nGo\nGO ; run to it\n\tgO\n"), (lines{"go", "go", "go", "go"}));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(s.m.flags.cmd_file, 0);
  ran().clear();
  EXPECT_EQ(run("gox\ngo\n"), lines{});
  EXPECT_EQ(messages(), lines{"Illegal Command : gox"});
  EXPECT_EQ(s.m.flags.cmd_file, 0);
  EXPECT_EQ(s.m.flags.cmd_state, 1);
}

TEST_F(command_runner, SeveralCommandsOnALineAndWhatStopsAFile) {
  EXPECT_EQ(run("db dm\n"), (lines{"db", "dm"}));
  ran().clear();
  // GO takes no operand here, so the rest of its line is read as the next command. The message
  // quotes that whole rest, not just its first word.
  EXPECT_EQ(run("go unknown word\ndb\n"), lines{"go"});
  EXPECT_EQ(messages(), lines{"Illegal Command : unknown word"});
  ran().clear();
  EXPECT_EQ(run("fail\ngo\n"), lines{"fail"});
  EXPECT_EQ(s.m.flags.cmd_state, 1);
  EXPECT_EQ(s.m.flags.cmd_file, 0);
  ran().clear();
  run("abcdefghij abcdefghij abcdefghij abcdefghij abcdefghij\n");
  // The prefix takes 18 of the 40 characters, which leaves 22 for the text: two ten-letter words
  // with their blanks.
  EXPECT_EQ(messages(), lines{"Illegal Command : abcdefghij abcdefghij "});  // 40 characters in all
}

// Lines starting with '*' or ';' and blank lines run nothing and are not echoed. A carriage return
// before the newline is dropped, and the last line needs no newline.
TEST_F(command_runner, CommentsBlankLinesAndLineEnds) {
  EXPECT_EQ(run("* a comment\n   \n\t\n; another\n\ngo\r\ndb\r\ndm"), (lines{"go", "db", "dm"}));
  EXPECT_EQ(echoes(), (lines{" Executing : go", " Executing : db", " Executing : dm"}));
  ran().clear();
  // The length is given because a string built from the bare literal would end at the first NUL.
  // Ten takes the nine characters written and the literal's closing NUL.
  EXPECT_EQ(run(std::string("go\0db\ndm\n", 10)), (lines{"go", "dm"}));  // a NUL ends its line
}

// An echo is made for each command found and shows the line from that command on, so "db dm" gives
// two. Tabs appear as blanks, and the text is cut to 78 characters. The run of x's is an unknown
// command and gets no echo of its own.
TEST_F(command_runner, EchoLines) {
  run("pause\n  pause\nPAUSE\n\tdb\tdm\n" + std::string("go ") + std::string(100, 'x') + "\n");
  const lines e = echoes();
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0], " Executing : pause");  // only the indented PAUSE is echoed
  EXPECT_EQ(e[1], " Executing : db dm");
  EXPECT_EQ(e[2], " Executing : dm");
  EXPECT_EQ(e[3].size(), 78u);
}

// DC suspends the file in the middle of its line. The next call resumes at the "dl" after it, now
// in the C tables, so DL means locals from there on and DK is known.
TEST_F(command_runner, ModeSwitchContinuesWithTheOtherTables) {
  EXPECT_EQ(run("dl\ndc dl\ndl dk\n"), (lines{"dl banks", "dc"}));
  EXPECT_EQ(s.m.flags.cmd_file, 1);  // suspended, not closed
  simulator_command_file(s);
  EXPECT_EQ(ran(), (lines{"dl banks", "dc", "dl locals", "dl locals", "dk banks"}));
  EXPECT_EQ(s.m.flags.cmd_file, 0);
  s.m.flags.c_mode_flag = 0;
  ran().clear();
  EXPECT_EQ(run("dk\n"), lines{});
  EXPECT_EQ(messages(), lines{"Illegal Command : dk"});
}

// The breakpoint commands through the runner and the simulator's own tables.
class breakpoint_commands : public shell_test {
 protected:
  void SetUp() override {
    vsim::op_sys_init(s.m);
    vsim::init_record_defaults(s.m);
    ASSERT_EQ(vsim::init_memory_pages(s.m), 1);
    add_symbol(s.m, s.symbols, {.name = "main", .value = 0x0200});
  }

  // Runs one line; its result.
  int line(const std::string& text) {
    // The text may hold several lines; the result is then that of the whole file.
    EXPECT_TRUE(open_command_file(s, dir.write("b.scf", text + "\n").string()));
    s.m.message_log.clear();
    return simulator_command_file(s);
  }
};

TEST_F(breakpoint_commands, OperandsAndMessages) {
  struct command_case {
    const char* line;
    int result;
    const char* message;  // "" for none
  };
  // The cases run in order on one shell and build on each other: "sb main" finds the row of "sb
  // 200, 2", and "cy 1000" clears what "sy 1000" set. Addresses are hexadecimal, so "10000" is one
  // past the 16-bit range. "cb all" looks for a symbol because the keyword is ALL in capitals, and
  // "a 5" without a comma is taken as one register name.
  const command_case cases[] = {
      {"sb 200, 2", 0, ""},
      {"sb main", 0, ""},
      {"sb 300, 0, Program", 0, ""},
      {"sb 300,,Program", 0, ""},
      {"sb 10000", 1, "Address Too Large :  10000h"},
      {"sb 300, x", 1, "Syntax Error"},
      {"sb 300, 0, Data", 1, "Missing or Badly Formatted Memory Space Specification"},
      {"sb done", 1, "Undefined Symbol ->done"},
      {"cb 1234", 1, "Non-Existent Breakpoint"},
      {"cb all", 1, "Undefined Symbol ->all"},
      {"cm 2000", 1, "Non-Existent Memory Value Breakpoint"},
      {"cr A", 1, "Non-Existent Register Breakpoint"},
      {"cr Q", 1, "Illegal Register : Q"},
      {"sr Q, 5", 1, "Illegal Register : Q"},
      {"sr pc, 10000", 1, "Number Too Large"},
      {"sr a 5", 1, "Illegal Register : a 5"},
      {"sm 2000, 1, X", 1, "Syntax Error"},
      {"sm 2000, 100, B", 1, "Number Too Large"},
      {"sy 1000", 0, ""},
      {"cy 999", 1, "Non-Existent Breakpoint"},
      {"cy 1000", 0, ""},
  };
  for (const command_case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(line(c.line), c.result);
    // An empty message means that nothing at all may be reported.
    EXPECT_EQ(messages(), *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
  }
  EXPECT_EQ(s.breaks.prog_break[0].break_address, 0x200u);
  EXPECT_EQ(s.breaks.prog_break[0].pass_count, 0u);  // "sb main" set the same address again
  EXPECT_EQ(s.breaks.prog_break[1].break_address, 0x300u);
  // The second row served both spellings of "sb 300", and the failed commands added nothing.
  EXPECT_EQ(s.breaks.prog_break[2].break_used, 0);
}

TEST_F(breakpoint_commands, SetClearAndAll) {
  EXPECT_EQ(line("sr a, 5 ; two on A"), 0);
  EXPECT_EQ(line("SR A, 6"), 0);
  EXPECT_EQ(line("sr pc, main"), 0);
  EXPECT_EQ(line("cr a"), 0);
  EXPECT_EQ(s.breaks.reg_break[0].break_used + s.breaks.reg_break[1].break_used, 0);
  // The two entries on A took rows 0 and 1, so PC is in row 2, with "main" resolved to its
  // address.
  EXPECT_EQ(s.breaks.reg_break[2].break_value, 0x200u);
  EXPECT_EQ(line("cr ALL"), 0);
  EXPECT_EQ(s.breaks.reg_break[2].break_used, 0);

  vsim::st_byte(s.m, 0x2000, 0x77);
  // An empty value between the commas asks for a stop on change and captures the current byte,
  // 0x77.
  EXPECT_EQ(line("sm 2000, , B"), 0);
  EXPECT_EQ(s.breaks.mem_break[0].break_on_change, 1);
  EXPECT_EQ(s.breaks.mem_break[0].break_value, 0x77u);
  EXPECT_EQ(line("sm 2002, 1234, W, Program"), 0);
  EXPECT_EQ(s.breaks.mem_break[1].break_size, mem_break_size::word);
  // No run has been started, so the commands themselves keep the hooks in step with the tables.
  EXPECT_TRUE(s.m.hooks.check_mem_break.installed());
  EXPECT_EQ(line("cm ALL"), 0);
  EXPECT_FALSE(s.m.hooks.check_mem_break.installed());

  // A blank does not end an address operand, so "db" is taken as part of the expression and not as
  // a second command; a semicolon does end it.
  EXPECT_EQ(line("sb 200 db"), 1);  // two operands without an operator
  EXPECT_EQ(line("sb 200 ; db"), 0);
  EXPECT_EQ(line("cb ALL"), 0);
  EXPECT_EQ(s.breaks.prog_break[0].break_used, 0);
  EXPECT_EQ(line("sy 5\ncy ALL\nsb 202\ncb 202"), 0);
  EXPECT_EQ(s.m.flags.max_prog_break_used, 0);
  EXPECT_FALSE(s.m.hooks.check_prog_break.installed());
}

// The two tables differ when full: the 26th program breakpoint gives its message but the result
// stays 0, while the 17th memory breakpoint makes the file return 1.
TEST_F(breakpoint_commands, FullTablesEndTheCommandWithoutFailingIt) {
  std::string text;
  // The decimal digits 100 to 125 are read as hexadecimal addresses; they are still 26 different
  // ones, so no row is reused.
  for (int i = 0; i < 26; ++i) text += "sb " + std::to_string(100 + i) + "\n";
  EXPECT_EQ(line(text), 0);
  EXPECT_EQ(messages(), std::vector<std::string>{"Breakpoint Table Full"});
  text.clear();
  for (int i = 0; i < 17; ++i) text += "sm " + std::to_string(3000 + i) + ", 0, B\n";
  EXPECT_EQ(line(text), 1);
  EXPECT_EQ(messages(), std::vector<std::string>{"Memory Value Breakpoint Table Is Full"});
}

}  // namespace
}  // namespace vshell::testing

namespace vshell::testing {
namespace {

// The simulator's own tables: the C level's commands reach its hooks; DA leaves the C level
// and the file goes on in the assembly tables.
TEST(simulator_tables, CCommandsReachTheHooksAndDaLeavesTheCLevel) {
  shell s;
  testkit::ScratchDir dir;
  int local_rows = 0;
  s.c_layer.add_local_row = [&local_rows](shell& sh) {
    // Without this the "x" would still be unread, and the runner would look it up as the next
    // command.
    sh.cmd.pos = sh.cmd.buffer.size();  // its operand read
    return ++local_rows, 0;
  };
  s.m.flags.c_mode_flag = 1;
  ASSERT_TRUE(open_command_file(s, dir.write("t.scf", "la x\nda\nca\ndk\n").string()));
  simulator_command_file(s);
  EXPECT_EQ(local_rows, 1);
  EXPECT_EQ(s.m.flags.c_mode_flag, 0);
  EXPECT_EQ(s.m.flags.cmd_file, 1) << "suspended for the assembly level";
  // The second call goes on after DA. The message names "dk", so "ca" before it was accepted by
  // the assembly tables.
  simulator_command_file(s);
  EXPECT_EQ(s.m.flags.cmd_file, 0);
  bool illegal = false;
  // Searches the texts because the log also holds the echoes of both calls.
  for (const vsim::logged_message& l : s.m.message_log) illegal |= l.text.find("Illegal Command : dk") != std::string::npos;
  EXPECT_TRUE(illegal);
}

TEST(simulator_tables, EachModeHasItsOwnResetAndBankDisplay) {
  struct mode_case {
    const char* mnemonic;
    bool c_mode, found;
  };
  // A mnemonic listed with both modes must be found in one and not in the other, which catches a
  // row put in the wrong table.
  const mode_case cases[] = {
      {"er", false, true}, {"ep", false, false}, {"ep", true, true}, {"er", true, false}, {"dk", true, true},
      {"dk", false, false}, {"mc", false, true}, {"mc", true, false}, {"fci", false, true}, {"fci", true, false},
      {"la", true, true}, {"la", false, false}, {"undo", true, true}, {"cz", true, false},
  };
  const command_table_set t = simulator_command_tables();
  EXPECT_EQ(t.specific.size(), 6u);
  EXPECT_EQ(t.c_specific.size(), 6u);
  EXPECT_EQ(t.c_general.size(), 47u);
  for (const mode_case& c : cases) {
    // The newline ends the mnemonic as it would in a command file.
    const std::string line = std::string(c.mnemonic) + "\n";
    // Lookup takes the specific and general tables of one mode together, so a row in either counts
    // as found.
    const command_entry* row = c.c_mode ? find_command(t.c_specific, t.c_general, line.c_str())
                                        : find_command(t.specific, t.general, line.c_str());
    EXPECT_EQ(row != nullptr, c.found) << c.mnemonic << (c.c_mode ? " in C mode" : "");
  }
}

}  // namespace
}  // namespace vshell::testing
