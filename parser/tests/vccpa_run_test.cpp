// End-to-end tests of vccpa: a .m file in a scratch directory, the exact .par bytes, standard
// output, exit status and which files are left; every .par is also checked by pardump.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tools/testkit/testkit.h"

namespace {

using testkit::hex_bytes;

// Feeds text to the real vccpa program and compares everything it leaves behind with literal
// expectations. Most tests hand their input to the fixture's run, which writes t.m, starts the
// program, lets pardump check any t.par and returns an Outcome; the assertions then read only that
// snapshot. Tests about file names or the vcc driver start the programs themselves. All runs
// inside one test share dir_, so files of an earlier run are still there for the next, while gtest
// builds a new fixture with a new directory for each test.
struct Outcome {
  testkit::RunResult run;
  bool m_exists = false;
  bool par_exists = false;
  std::string par;
};

class vccpaRun : public ::testing::Test {
 protected:
  // Running inside the scratch directory lets the tests pass bare names such as t.m, and the
  // expected messages can then be compared exactly, with no path of the machine in them.
  testkit::RunOptions in_dir() const {
    testkit::RunOptions o;
    o.cwd = dir_.path();
    return o;
  }
  // Writes the input afresh every time, since a run may have deleted t.m. A t.par from an earlier
  // run is not removed first, so a later expectation that par_exists is false also demands that
  // the old file be gone.
  Outcome run(const std::string& input, const std::vector<std::string>& options = {}) {
    dir_.write("t.m", input);
    std::vector<std::string> args = options;
    // The input name goes after the options, so a row such as {"-S"} becomes the command line "-S
    // t.m".
    args.push_back("t.m");
    Outcome o;
    o.run = testkit::run(testkit::program("vccpa"), args, in_dir());
    // File states are recorded before pardump starts, so they describe what vccpa alone left.
    o.m_exists = dir_.exists("t.m");
    o.par_exists = dir_.exists("t.par");
    if (o.par_exists) {
      o.par = dir_.read("t.par");
      const auto check = testkit::run(testkit::program("pardump"), {"--check-parser", "t.par"}, in_dir());
      // EXPECT rather than ASSERT: gtest's ASSERT macros return without a value and do not compile
      // in a function that returns an Outcome.
      EXPECT_EQ(check.exit_code, 0) << check.out << check.err;
    }
    // Nothing else is left behind (no temporary files).
    for (const std::string& f : dir_.files()) {
      // t.c and u.h are allowed because tests write them as sources for -C. A test that puts any
      // other file in dir_ has to start the program directly or add the name here.
      EXPECT_TRUE(f == "t.m" || f == "t.par" || f == "t.c" || f == "u.h") << "left behind: " << f;
    }
    return o;
  }
  testkit::ScratchDir dir_;
};

// A run that ends well: exit 0, the .m deleted, the .par as given.
struct GoodCase {
  const char* what;
  std::string input;
  std::vector<std::string> options;
  std::string par_hex;
  // Standard output must match this exactly; rows that leave it out demand a silent run.
  std::string out = "";
};

TEST_F(vccpaRun, RecordFilesOfDirectivesAndInlineAssembly) {
  // Every expected file ends with the six bytes that the empty input gives, so a row for a new
  // directive puts its own records before them.
  const GoodCase cases[] = {
      {"empty input", "", {}, "00 51 0a 00 00 cf"},
      {"empty input with -S", "", {"-S"}, "00 51 0a 00 00 cf"},
      {"blank lines only", "\n\n  \t\n", {}, "00 51 0a 00 00 cf"},
      {"a trailing ^Z is dropped", "\x1A", {}, "00 51 0a 00 00 cf"},
      {"options the pass accepts", "", {"-mdc", "-mx", "-b", "-r", "-u", "-ud", "-av", "-ar", "-af", "-i", "-i0"},
       "00 51 0a 00 00 cf"},
      {"directive records",
       ".optimize off\n.sname user_section_12 fastram,PAGE0\n.macstart 1234,5\n.macend 1234,6\n", {},
       "00 B9 00 AA"
       "00 BE 00 8C 66 61 73 74 72 61 6D 00 01"
       "00 BE 00 94 09 09 2E 63 5F 73 74 61 72 74 20 20 30 34 64 32 68 2C 35 0A 00"
       "00 BE 00 95 09 09 2E 63 5F 65 6E 64 09 30 34 64 32 68 2C 36 0A 00"
       "00 51 0A 00 00 CF"},
      {"inline assembly", ".asm\n lda #1\n.endasm\n", {},
       "00 BA 00 BA 00 51 09 09 6C 64 61 20 23 31 0A 00 00 BA 00 51 0A 00 00 CF"},
      {"inline assembly in column 1 and an indented non-directive", ".asm\nlda #1\n  .byte 1\n.endasm\n", {},
       "00 BA 00 BA 00 51 6C 64 61 20 23 31 0A 00 00 BA 00 51 09 09 2E 62 79 74 65 20 31 0A 00 00 BA"
       "00 51 0A 00 00 CF"},
      {"all directives of one file",
       ".optimize off\n.sname user_section_12 fastram,PAGE0\n.macstart 1234,5\n.macend 1234,9\n"
       ".asm\n  lda #1\n  .byte 1\n.endasm\n",
       {},
       "00 B9 00 AA 00 BE 00 8C 66 61 73 74 72 61 6D 00 01"
       "00 BE 00 94 09 09 2E 63 5F 73 74 61 72 74 20 20 30 34 64 32 68 2C 35 0A 00"
       "00 BE 00 95 09 09 2E 63 5F 65 6E 64 09 30 34 64 32 68 2C 39 0A 00 00 BA"
       "00 BA 00 51 09 09 6C 64 61 20 23 31 0A 00 00 BA 00 51 09 09 2E 62 79 74 65 20 31 0A 00 00 BA"
       "00 51 0A 00 00 CF"},
      {"optimize in any case", ".optimize On\n.optimize OFF\n.optimize on\n", {},
       "00 B9 00 A9 00 B9 00 AA 00 B9 00 A9 00 51 0A 00 00 CF"},
      {"sname BANK, a leading zero, blanks", ".sname user_section_03   slow,BANK\n.sname user_section_0 z\n", {},
       "00 BE 00 83 73 6C 6F 77 00 02 00 BE 00 80 7A 00 00 00 51 0A 00 00 CF"},
      {"macstart without a second number", ".macstart 255\n", {},
       "00 BE 00 94 09 09 2E 63 5F 73 74 61 72 74 20 20 30 66 66 68 2C 30 0A 00 00 51 0A 00 00 CF"},
      {"directive ended by ';', the rest an assembly comment", ".asm;x\n.endasm\n", {},
       "00 BA 00 BA 00 51 09 09 3B 78 0A 00 00 BA 00 51 0A 00 00 CF"},
      {"CR LF input", ".asm\r\n lda #1\r\n.endasm\r\n", {},
       "00 BA 00 BA 00 51 09 09 6C 64 61 20 23 31 0A 00 00 BA 00 51 0A 00 00 CF"},
      {"-S writes the directive's source as a comment first", ".optimize off\n", {"-S"},
       "00 51 3B 2E 6F 70 74 69 6D 69 7A 65 20 6F 66 66 0A 3B 0A 00 00 B9 00 AA 00 51 0A 00 00 CF"},
      {"an assembly line under -S has no source record", ".asm\n nop\n.endasm\n", {"-S"},
       "00 51 3B 2E 61 73 6D 0A 00 00 BA 00 BA 00 51 09 09 6E 6F 70 0A 00"
       "00 51 3B 2E 65 6E 64 61 73 6D 0A 00 00 BA 00 51 0A 00 00 CF"},
  };
  for (const GoodCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome o = run(c.input, c.options);
    EXPECT_EQ(o.run.out, c.out);
    EXPECT_EQ(o.run.exit_code, 0);
    // The previous row's run does not matter here, because run has just written t.m again: its
    // absence shows that this run deleted it.
    EXPECT_FALSE(o.m_exists);
    // Without a file par is empty and a byte comparison would say nothing useful, so the test
    // stops here and the remaining rows are not run.
    ASSERT_TRUE(o.par_exists);
    EXPECT_TRUE(testkit::same_bytes(o.par, hex_bytes(c.par_hex)));
  }
}

// A run with counted errors: its messages, exit 1, neither file left.
struct ErrorCase {
  const char* what;
  std::string input;
  // The complete standard output: the message lines followed by the totals line, which names the
  // current source file too.
  std::string out;
};

// The source comments of -S, read from the .par: the text of every pass_through record that
// begins with ';', one entry per comment line, without the ';' and the blanks around the text.
std::vector<std::string> source_comment_lines(const std::string& par) {
  std::vector<std::string> lines;
  // The length 3 is needed because the first byte is NUL; built from the bare literal, the string
  // would be empty and match everywhere.
  const std::string start("\x00\x51;", 3);
  // Going on from at + 1 cannot match inside the same comment text, since the pattern starts with
  // NUL and the text ends at the first NUL.
  for (std::size_t at = par.find(start); at != std::string::npos; at = par.find(start, at + 1)) {
    const std::size_t text = at + 3;
    // If no NUL follows, find gives npos and substr clamps the huge count to the end of the data.
    const std::string record = par.substr(text, par.find('\0', text) - text);
    std::size_t from = 0;
    while (from < record.size()) {
      std::size_t lf = record.find('\n', from);
      // A last line without a newline runs to the end of the record.
      if (lf == std::string::npos) lf = record.size();
      std::string line = record.substr(from, lf - from);
      // The first line's ';' was already skipped as part of the start pattern; this removes the
      // one on each following line. The text "a\n; b\n" after that pattern gives the entries "a"
      // and "b".
      if (!line.empty() && line.front() == ';') line.erase(0, 1);
      const std::size_t first = line.find_first_not_of(" \t");
      const std::size_t last = line.find_last_not_of(" \t");
      // A line of blanks only becomes an empty entry rather than being dropped, so adjacent
      // entries are adjacent comment lines.
      lines.push_back(first == std::string::npos ? "" : line.substr(first, last - first + 1));
      // When lf was set to the record's size this steps past the end and stops the loop; a closing
      // newline adds no empty entry.
      from = lf + 1;
    }
  }
  return lines;
}

TEST_F(vccpaRun, SourceCommentsKeepStatementsThatRunIntoTheNextSection) {
  // A section ends after every '}': a brace initializer's ';' is read from the next section,
  // and so is everything after a function body. Each line of code must come out whole, in
  // order (the blank lines of the second case take the text past the section's soft end).
  const std::string program =
      "int tbl[2] = { 1, 2 };\n"
      "int f(int a)\n"
      "{\n"
      "    int loc[2] = { 3, 4 };\n"
      "    switch (loc[0]) {\n"
      "    case 3: return a + tbl[1];\n"
      "    }\n"
      "    return 0;\n"
      "}\n";
  // Each string must equal a whole entry after trimming, not just occur in one. That is why the
  // switch line stands without its '{' and the return without its ';'.
  const std::vector<std::string> expected = {"int tbl[2] = { 1, 2 };", "int f(int a)", "int loc[2] = { 3, 4 };",
                                             "switch (loc[0])", "case 3:", "return a + tbl[1]"};
  // The same program is run twice, the second time after 70000 newlines, and must give the same
  // code lines both times.
  for (const std::string& before : {std::string(), std::string(70000, '\n')}) {
    SCOPED_TRACE(before.size());
    const Outcome o = run(before + program, {"-S"});
    ASSERT_EQ(o.run.exit_code, 0) << o.run.out;
    const std::vector<std::string> lines = source_comment_lines(o.par);
    auto at = lines.begin();
    for (const std::string& line : expected) {
      // Searching on from the previous hit is what checks the order: a line that comes out too
      // early is not found. The search starts at the hit itself, which does no harm as the
      // expected strings all differ.
      at = std::find(at, lines.end(), line);
      EXPECT_NE(at, lines.end()) << "no comment line \"" << line << "\" in its place";
      // After one miss the position is the end, and every later line would be reported missing as
      // well.
      if (at == lines.end()) break;
    }
  }
}

TEST_F(vccpaRun, SourceCommentsOfDefinitionsAreWholeAndComeBeforeTheirRecords) {
  // A structure definition's members give no records: their text goes with the declarator
  // after the '}'. A brace initializer's elements are written as they are read: the whole
  // declaration (the ';' after its '}' too) comes before the first of them.
  const std::string program =
      "struct pt {\n"
      "  int x;\n"
      "  char c;\n"
      "} gp;\n"
      "static int tab[3] = { 1, 2, 3 };\n"
      "int main(void)\n"
      "{\n"
      "  static char s[2] = { 4, 5 };\n"
      "  gp.x = tab[1] + s[0];\n"
      "  return 0;\n"
      "}\n";
  const Outcome o = run(program, {"-S"});
  ASSERT_EQ(o.run.exit_code, 0) << o.run.out;
  const std::vector<std::string> lines = source_comment_lines(o.par);
  const std::vector<std::string> definition = {"struct pt {", "int x;", "char c;", "} gp;"};
  // The four lines must be adjacent and in this order, so a record text written between the
  // members would fail the test; the initializer lines below need only occur somewhere.
  EXPECT_NE(std::search(lines.begin(), lines.end(), definition.begin(), definition.end()), lines.end());
  for (const std::string& line : {std::string("static int tab[3] = { 1, 2, 3 };"), std::string("static char s[2] = { 4, 5 };")}) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  }
  // Each text before the records of its object (the label's name in them).
  const std::pair<const char*, const char*> before[] = {
      {"} gp;", "_gp"}, {"static int tab[3] = { 1, 2, 3 };", "_tab"}, {"static char s[2] = { 4, 5 };", "?s"}};
  for (const auto& [text, label] : before) {
    // Both searches take the first occurrence in the raw bytes. The labels carry a '_' or '?' that
    // the source text lacks, so a label cannot be found inside the comment itself.
    const std::size_t comment = o.par.find(text);
    const std::size_t record = o.par.find(label);
    // The npos checks matter: npos is the largest value, so a missing record would otherwise pass
    // as coming after the comment.
    EXPECT_TRUE(comment != std::string::npos && record != std::string::npos && comment < record) << text;
  }
}

TEST_F(vccpaRun, CountedErrorsDeleteBothFiles) {
  const std::string totals1 = "t.c : Errors : 1  Warnings : 0\n";
  const ErrorCase cases[] = {
      {"unknown directive", ".filename t.c\n.foo\n", "t.c : Line #     1 : Illegal Compiler Directive\n" + totals1},
      {"directive names are lower case", ".filename t.c\n.ASM\n",
       "t.c : Line #     1 : Illegal Compiler Directive\n" + totals1},
      {"a name must end at a blank", ".filename t.c\n.asmx\n",
       "t.c : Line #     1 : Illegal Compiler Directive\n" + totals1},
      {".line gives the next line its number", ".filename t.c\n.line 120\n.foo\n",
       "t.c : Line #   120 : Illegal Compiler Directive\n" + totals1},
      {"a blank line after .line counts", ".filename t.c\n.line 120\n\n.foo\n",
       "t.c : Line #   121 : Illegal Compiler Directive\n" + totals1},
      {"macro marks do not count as lines", ".filename t.c\n.macstart 1,2\n.macend 1,2\n.foo\n",
       "t.c : Line #     1 : Illegal Compiler Directive\n" + totals1},
      {".endinc keeps the line count", ".filename t.c\n\n.endinc u.h\n.foo\n",
       "u.h : Line #     3 : Illegal Compiler Directive\nu.h : Errors : 1  Warnings : 0\n"},
      {"optimize word with more text", ".filename t.c\n.optimize onward\n", "t.c : Line #     1 : Syntax Error\n" + totals1},
      {"sname without user_section_", ".filename t.c\n.sname user_sect_1 x\n",
       "t.c : Line #     1 : Illegal Section Name\n" + totals1},
      {"sname section above 15", ".filename t.c\n.sname user_section_16 x\n",
       "t.c : Line #     1 : Illegal Section Name\n" + totals1},
      {"sname without digits", ".filename t.c\n.sname user_section_ x\n",
       "t.c : Line #     1 : Illegal Section Name\n" + totals1},
      {"sname modifier", ".filename t.c\n.sname user_section_3 fast,ZAP\n",
       "t.c : Line #     1 : Unknown Section Modifier\n" + totals1},
      {".local of an unknown name", ".filename t.c\n.local x\n", "t.c : Line #     1 : Undefined Symbol -> x\n" + totals1},
      {".arg of an unknown name", ".filename t.c\n.arg a, b\n", "t.c : Line #     1 : Undefined Symbol -> a\n" + totals1},
      {"a NUL byte in the text", std::string(".filename t.c\n\0\n", 16), "t.c : Line #     1 : Syntax Error\n" + totals1},
      {"file-level text that is no declaration nor function header", ".filename t.c\nx = 1;\n",
       "t.c : Line #     1 : Unrecognized or Missing Keyword\n" + totals1},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome o = run(c.input);
    EXPECT_EQ(o.run.out, c.out);
    EXPECT_EQ(o.run.exit_code, 1);
    // Counted errors delete the input just as success does; the fatal ends tested further down
    // keep it.
    EXPECT_FALSE(o.m_exists);
    EXPECT_FALSE(o.par_exists);
  }
}

TEST_F(vccpaRun, TwentyErrorsStopTheParse) {
  std::string input = ".filename t.c\n";
  // Thirty bad lines, ten more than may be reported, so a parser that did not stop would show in
  // the output.
  for (int i = 0; i < 30; ++i) input += ".foo\n";
  const Outcome o = run(input);
  std::string expected;
  for (int line = 1; line <= 20; ++line) {
    char text[64];
    // The number is padded to five columns, as in the program's messages. Each line is 48
    // characters, which fits the buffer with its NUL.
    std::snprintf(text, sizeof text, "t.c : Line # %5d : Illegal Compiler Directive\n", line);
    expected += text;
  }
  // The totals line still follows the stop, and it counts the 20 reported errors, not the 30 in
  // the input.
  EXPECT_EQ(o.run.out, expected + "t.c : Errors : 20  Warnings : 0\n");
  EXPECT_EQ(o.run.exit_code, 1);
}

// Fatal ends and refused command lines: the message, exit 1, the input kept, no output.
TEST_F(vccpaRun, FatalEndsKeepTheInput) {
  // Unlike ErrorCase, a row here carries options, since most of these ends come from the command
  // line.
  struct Case {
    const char* what;
    std::string input;
    std::vector<std::string> options;
    std::string out;
  };
  // None of these outputs has a totals line: the pass ends at the message. The last row relies on
  // no t.c having been written in this test.
  const Case cases[] = {
      {"missing .endasm", ".asm\n  lda #1\n", {}, "Missing 'endasm' Directive\n"},
      {"unknown option", "", {"-f"}, "\nParser : Unknown Command Line Option : -f\n\n"},
      {"unknown -a letter", "", {"-ax"}, "\nParser : Unknown Command Line Option : -ax\n\n"},
      {"unknown -i letter", "", {"-i2"}, "\nParser : Unknown Command Line Option : -i2\n\n"},
      {"a lone '-'", "", {"-"}, "\nParser : Unknown Command Line Option : -\n\n"},
      {"C file of .filename missing under -C", ".filename t.c\n", {"-C"},
       "Parser : Can't Find Input File : t.c\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome o = run(c.input, c.options);
    EXPECT_EQ(o.run.out, c.out);
    EXPECT_EQ(o.run.exit_code, 1);
    EXPECT_TRUE(o.m_exists);
    EXPECT_FALSE(o.par_exists);
  }
}

TEST_F(vccpaRun, EndincUnderOptionCOpensTheIncludingFileAgain) {
  // Under -C the named sources must exist, so both are written before the run.
  dir_.write("t.c", "#include \"u.h\"\n");
  dir_.write("u.h", "\n");
  const Outcome o = run(".filename u.h\n\n.endinc t.c\n", {"-C"});
  EXPECT_EQ(o.run.exit_code, 0);
  // A one-byte string made by count, because appending the literal "\0" would append nothing.
  const std::string nul(1, '\0');
  // Two name records are expected, one from .filename and one from .endinc, then the usual ending.
  // The blank line between the directives adds nothing.
  EXPECT_TRUE(testkit::same_bytes(o.par, std::string("\x00\x51", 2) + "\t\t.filename\tu.h\n" + nul +
                                             std::string("\x00\x51", 2) + "\t\t.filename\tt.c\n" + nul +
                                             hex_bytes("00 51 0a 00 00 cf")));
  // t.c is still there from above, so .filename succeeds and only the file named by .endinc can be
  // the missing one.
  const Outcome missing = run(".filename t.c\n.endinc gone.h\n", {"-C"});
  EXPECT_EQ(missing.run.out, "Parser : Can't Find Input File : gone.h\n");
  EXPECT_EQ(missing.run.exit_code, 1);
  EXPECT_TRUE(missing.m_exists);
}

TEST_F(vccpaRun, FilenameUnderOptionCWritesItsLine) {
  // Only the existence of t.c matters: its text "int x;" does not appear in the expected bytes.
  dir_.write("t.c", "int x;\n");
  const Outcome o = run(".filename t.c\n", {"-C"});
  EXPECT_EQ(o.run.exit_code, 0);
  EXPECT_TRUE(testkit::same_bytes(o.par, std::string("\x00\x51", 2) + std::string("\t\t.filename\tt.c\n") + std::string("\0", 1) +
                                             hex_bytes("00 51 0a 00 00 cf")));
}

TEST_F(vccpaRun, InputNamesAndOutputNames) {
  {
    const auto r = testkit::run(testkit::program("vccpa"), {"nofile.m"}, in_dir());
    EXPECT_EQ(r.out, "Parser : Can't Find Input File : nofile.m (No such file or directory) \n");
    EXPECT_EQ(r.exit_code, 1);
  }
  {
    const auto r = testkit::run(testkit::program("vccpa"), {"-S"}, in_dir());
    EXPECT_EQ(r.out, "\nParser : No Input Filename Specified\n\n");
    EXPECT_EQ(r.exit_code, 1);
  }
  {
    // The extension of the last component only; a name without one gets ".par" (and, being
    // no intermediate file, stays).
    dir_.write("build.v1/t", "");
    // The dot in the directory name is the trap: cutting at the last '.' of the whole path would
    // give build.par instead of build.v1/t.par.
    const auto r = testkit::run(testkit::program("vccpa"), {"build.v1/t"}, in_dir());
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_TRUE(dir_.exists("build.v1/t.par"));
    EXPECT_TRUE(dir_.exists("build.v1/t"));
  }
  {
    // An input whose output name is its own name is refused untouched.
    dir_.write("x.par", "keep");
    const auto r = testkit::run(testkit::program("vccpa"), {"x.par"}, in_dir());
    EXPECT_EQ(r.out, "Parser : Can't create output file x.par\n");
    EXPECT_EQ(r.exit_code, 1);
    // Checking the content, not just the message, shows that the file was not truncated before the
    // refusal.
    EXPECT_EQ(dir_.read("x.par"), "keep");
  }
  {
    // A directory is no input file.
    std::filesystem::create_directory(dir_ / "d.m");
    const auto r = testkit::run(testkit::program("vccpa"), {"d.m"}, in_dir());
    EXPECT_EQ(r.out, "Parser : Can't Find Input File : d.m (Is a directory) \n");
    EXPECT_EQ(r.exit_code, 1);
  }
}

// Structure definitions in place nest up to 64 levels (as deep as their initializers are
// read); one more ends the pass with the message every other nesting limit gives, and so does
// any depth, rather than a stack overflow.
TEST_F(vccpaRun, StructureDefinitionsNestUpToTheLimit) {
  // Builds a definition with the given number of levels, the outermost included: nested(3) is
  // "struct ds{struct{struct{int x;}y;}y;}dsv;".
  const auto nested = [](int levels) {
    std::string text = "struct ds{";
    for (int i = 1; i < levels; ++i) text += "struct{";
    text += "int x;";
    for (int i = 1; i < levels; ++i) text += "}y;";
    return text + "}dsv;\n";
  };
  const Outcome deepest = run(nested(64));
  EXPECT_EQ(deepest.run.out, "");
  EXPECT_EQ(deepest.run.exit_code, 0);
  // 65 is the first depth past the limit; 13000 checks that the limit acts before recursion can
  // use up the stack.
  for (const int levels : {65, 13000}) {
    SCOPED_TRACE(levels);
    const Outcome o = run(nested(levels));
    // A nonzero signal would mean that the process was killed, as by a stack overflow, rather than
    // ending by itself.
    EXPECT_EQ(o.run.signal, 0);
    EXPECT_EQ(o.run.out, "Internal Limit. Maximum Nesting Exceeded\n");
    EXPECT_EQ(o.run.exit_code, 1);
    EXPECT_TRUE(o.m_exists);
    EXPECT_FALSE(o.par_exists);
  }
}

// A local's initializer that is read as an assignment written apart from the section: its
// first character has nothing before it (the sanitizer build once found a read before the text).
TEST_F(vccpaRun, AnInitializerReadApartHasNothingBeforeIt) {
  const Outcome o = run("n()\n{\nchar .word] = {n\" e\" };\n}\n");
  EXPECT_EQ(o.run.signal, 0);
  EXPECT_EQ(o.run.err, "");  // where a sanitizer reports
  EXPECT_EQ(o.run.exit_code, 1);  // counted errors
  EXPECT_FALSE(o.par_exists);
}

TEST_F(vccpaRun, OptionKKeepsTheInput) {
  const Outcome ok = run("", {"-K"});
  EXPECT_EQ(ok.run.exit_code, 0);
  EXPECT_TRUE(ok.m_exists);
  EXPECT_EQ(ok.par, hex_bytes("00 51 0a 00 00 cf"));
  // The t.par of the first run is still in the directory, so this run must also remove an old
  // output when it fails, even though -K saves the input.
  const Outcome bad = run(".filename t.c\n.foo\n", {"-K"});
  EXPECT_EQ(bad.run.exit_code, 1);
  EXPECT_TRUE(bad.m_exists);
  EXPECT_FALSE(bad.par_exists);
}

// The driver passes -K for a .m named on its command line: with the real parser the file stays.
TEST_F(vccpaRun, DriverKeepsAUserMFile) {
  // One shell script serves as three passes and picks its part by the name it was started under.
  // The loop leaves the last argument in f, so the driver must pass the input file last. Given
  // t.par, vccp1 makes t.p1 and deletes t.par; vcccg likewise turns its input into an .asm file,
  // and vasm makes the .obj.
  const std::string stand_in =
      "#!/bin/sh\nn=$(basename \"$0\")\nfor a; do f=$a; done\n"
      "case $n in vccp1) : > \"${f%.*}.p1\"; rm -f \"$f\" ;; vcccg) : > \"${f%.*}.asm\"; rm -f \"$f\" ;;"
      " vasm) : > \"${f%.*}.obj\" ;; esac\nexit 0\n";
  for (const char* name : {"vccp1", "vcccg", "vasm"}) {
    dir_.write(name, stand_in);
    ::chmod((dir_ / name).c_str(), 0755);
  }
  // vccpa is the real program, since whether it deletes t.m is the point of the test.
  dir_.copy_in(testkit::program("vccpa"));
  const auto vcc = dir_.copy_in(testkit::program("vcc"));
  dir_.write("t.m", ".optimize off\n");
  testkit::RunOptions o;
  o.cwd = dir_.path();
  o.clear_env = true;
  // This PATH serves the script's basename and rm. The scratch directory is not on it, so the
  // driver has to find the passes there by other means.
  o.set_env = {{"PATH", "/usr/bin:/bin"}};
  const auto r = testkit::run(vcc, {"t.m"}, o);
  EXPECT_EQ(r.exit_code, 0) << r.out;
  EXPECT_TRUE(dir_.exists("t.m"));
  // The object file shows that the whole chain ran, so t.m was not kept merely because the driver
  // stopped early.
  EXPECT_TRUE(dir_.exists("t.obj"));
}

// Malformed input of any kind ends with messages and a status, never a crash or a hang.
TEST_F(vccpaRun, MalformedInputEndsWithAMessageAndStatus) {
  // The fixed seed gives the same garbage in every run, so a failure can be repeated.
  std::mt19937 rng(1234);
  std::string garbage(20000, '\0');
  for (char& c : garbage) c = static_cast<char>(rng());
  const std::string deep_braces = std::string(10000, '{') + std::string(10000, '}');
  const std::string long_line(100 * 1024, 'x');
  const std::string long_name = std::string(1000, 'n') + ";\n";
  const std::string long_asm = ".asm\n " + std::string(9000, 'x') + "\n.endasm\n";
  // The inputs aim at unclosed quotes, deep nesting, very long lines and names, and numbers of
  // twenty digits, which do not fit in 64 bits.
  const std::string cases[] = {
      garbage,
      "\"unterminated string\n",
      "'x\n",
      "'",
      "\"",
      deep_braces,
      long_line,
      ".filename t.c\n" + long_name,
      ".local " + long_name,
      ".filename " + std::string(1000, 'f') + "\n.foo\n",
      ".sname user_section_1 " + std::string(1000, 'n') + "\n",
      long_asm,
      ".line 99999999999999999999\n.foo\n",
      ".macstart 99999999999999999999,-5\n",
  };
  for (const std::string& input : cases) {
    // Some inputs are 100 KB long or binary, so only the first 40 bytes label a failure.
    SCOPED_TRACE(input.substr(0, 40));
    const Outcome o = run(input);
    EXPECT_EQ(o.run.signal, 0);
    EXPECT_FALSE(o.run.timed_out);
    // Which inputs are accepted is left open; only the pairing is fixed. Exit 0 needs a record
    // file, exit 1 needs a message and no record file, not even one from an earlier row.
    if (o.run.exit_code == 0) {
      EXPECT_TRUE(o.par_exists);
    } else {
      EXPECT_EQ(o.run.exit_code, 1);
      EXPECT_FALSE(o.run.out.empty());
      EXPECT_FALSE(o.par_exists);
    }
  }
}

}  // namespace
