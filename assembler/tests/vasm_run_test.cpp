// End-to-end tests of vasm: the empty module byte for byte, command-line names and statuses,
// prompts, error lines and the files a run leaves.
#include <gtest/gtest.h>

#include <filesystem>

#include "assembler/tests/vasm_helpers.h"
#include "tools/testkit/terminal_run.h"

namespace {

using testkit::ScratchDir;
using vasm_test::code_of;
using vasm_test::vasm;

// A lone instruction that assembles to the single byte EA. The leading blanks matter: a word in
// the first column is taken as a label, as in the sources that begin with L or START.
const std::string nop = "        NOP\n";

// Writes the low byte first whatever the host's byte order, since the shifts work on the value and
// not on its memory. 0x000002ED becomes ED 02 00 00.
std::string u32(std::uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}

// Builds one fixed-size entry of the section table. The name is written over the zero fill, so the
// zeros left behind it pad the field and the length stays 105. A name must stay shorter than 56
// bytes, or the flag bytes set below would overwrite part of it.
std::string section_record(const std::string& name, bool page0) {
  std::string r(105, '\0');
  r.replace(0, name.size(), name);
  r[56] = 0x01;  // empty
  r[59] = page0 ? 1 : 0;
  return r;
}

// The module of an empty source, as the format description gives it.
TEST(EmptyModule, IsExactlyTheDescribedBytes) {
  ScratchDir dir;
  dir.write("empty.asm", "");
  const auto r = vasm(dir, {"-q", "-ns", "empty.asm"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "");

  // The module holds the absolute path of its source. The scratch directory may be reached through
  // a symbolic link, so the path is resolved here to match what the run writes.
  const std::string path = std::filesystem::canonical(dir.path()).string() + "/empty.asm";
  // Starts as 384 zero bytes, so only those that differ from zero are set below. Each replace puts
  // in as many bytes as it takes out, which keeps the later offsets valid.
  std::string expected(384, '\0');
  expected[0] = 0x6A;
  expected[1] = 0x16;
  expected[3] = 0x04;
  expected.replace(8, 4, testkit::hex_bytes("82 01 00 00"));
  expected[16] = 0x02;
  expected[17] = 0x10;
  // The cast is needed because 0xFF does not fit a plain char where that type is signed.
  expected[18] = static_cast<char>(0xFF);
  expected += testkit::hex_bytes("00 00 03 00");
  expected += section_record("CODE", false) + section_record("DATA", false) + section_record("PAGE0", true);
  // 384 bytes of header, 4 bytes before the table and three records of 105 make 703. A wrong size
  // stops the test here, before the variable part makes the offsets hard to follow.
  ASSERT_EQ(expected.size(), 703u);
  // The path is preceded by its length in one byte, so this expectation holds only while the
  // resolved path has at most 255 bytes.
  expected += testkit::hex_bytes("13 FF 00 01") + static_cast<char>(path.size()) + path;
  expected += testkit::hex_bytes("04 00 00 1B 8B 13 12 1B 00 00 7E");
  // The size field can be filled in only now, with the path in place, and before the last three
  // bytes, which it does not count. With a path of 30 bytes it is 703 + 4 + 1 + 30 + 11 = 749,
  // stored as ED 02 00 00, while the whole file has 752 bytes.
  expected.replace(4, 4, u32(static_cast<std::uint32_t>(expected.size())));
  expected += testkit::hex_bytes("00 00 7F");

  std::string actual = dir.read("empty.obj");
  EXPECT_TRUE(testkit::same_bytes(actual, expected));
  EXPECT_EQ(dir.files(), (std::vector<std::string>{"empty.asm", "empty.obj"}));
}

// One command line with the files it starts from and everything it must leave. The files
// afterwards include the sources and are compared as an ordered list, so upper-case names come
// before lower-case ones.
struct NameCase {
  const char* what;
  std::vector<std::string> args;
  std::vector<std::pair<std::string, std::string>> files;
  std::string stdout_text;
  int status;
  std::vector<std::string> files_after;
};

TEST(CommandLine, NamesAndStatus) {
  // Names are completed before they are compared: the output "a" becomes a.obj and so equals the
  // input a.obj, and the input x.obj gives x.obj as its own default output. Only the last
  // extension is replaced, so my.file.asm gives my.file.obj.
  const std::vector<NameCase> cases = {
      {"same input and output", {"-q", "-ns", "a.asm", "a.asm"}, {{"a.asm", nop}},
       "Input and Output Filenames are Indentical\n", 1, {"a.asm"}},
      {"same file by another path", {"-q", "-ns", "a.asm", "./a.asm"}, {{"a.asm", nop}},
       "Input and Output Filenames are Indentical\n", 1, {"a.asm"}},
      {"output named without extension", {"-q", "-ns", "a.obj", "a"}, {{"a.obj", nop}},
       "Input and Output Filenames are Indentical\n", 1, {"a.obj"}},
      {"default output is the input", {"-q", "-ns", "x.obj"}, {{"x.obj", nop}},
       "Input and Output Filenames are Indentical\n", 1, {"x.obj"}},
      {"missing source", {"-q", "-ns", "nofile"}, {}, "Can't Find File : nofile.asm \n", 1, {}},
      {"no input name", {"-q"}, {}, "No Input Filename\n", 1, {}},
      {"options only", {"-q", "-ns"}, {}, "Missing Input Filename\n", 1, {}},
      {"default extension", {"-q", "-ns", "t"}, {{"t.asm", nop}}, "", 0, {"t.asm", "t.obj"}},
      {"upper-case rule", {"-q", "-ns", "T"}, {{"T.ASM", nop}}, "", 0, {"T.ASM", "T.OBJ"}},
      {"other case of the extension", {"-q", "-ns", "t"}, {{"t.ASM", nop}}, "", 0, {"t.ASM", "t.obj"}},
      // The run goes on as the option table says, and fails: the command line was wrong.
      {"unknown option", {"-q", "-ns", "-z", "t.asm"}, {{"t.asm", nop}},
       "Unknown Command Line Option : Z\n", 1, {"t.asm"}},
      {"two dots: object and listing keep the inner dot", {"-q", "-ns", "my.file.asm", "-d"}, {{"my.file.asm", nop}},
       "", 0, {"my.file.asm", "my.file.lst", "my.file.obj"}},
      {"two dots in a named object", {"-q", "-ns", "t.asm", "my.out.obj", "-d"}, {{"t.asm", nop}},
       "", 0, {"my.out.lst", "my.out.obj", "t.asm"}},
      {"object named", {"-q", "-ns", "t.asm", "out"}, {{"t.asm", nop}}, "", 0, {"out.obj", "t.asm"}},
      {"errors delete the object", {"-q", "-ns", "t.asm"}, {{"t.asm", "        BAD\n"}},
       "    1  0000" + std::string(21, ' ') + "        BAD\n       ***** t.asm : Line 1 *****\n"
       "       ***** ILLEGAL MNEMONIC *****\n",
       1, {"t.asm"}},
  };
  for (const NameCase& c : cases) {
    // A new directory for each case, so that an object left by one cannot hide a missing one in
    // the next.
    ScratchDir dir;
    for (const auto& [name, text] : c.files) dir.write(name, text);
    const auto r = vasm(dir, c.args);
    EXPECT_EQ(r.out, c.stdout_text) << c.what;
    EXPECT_EQ(r.exit_code, c.status) << c.what;
    EXPECT_EQ(dir.files(), c.files_after) << c.what;
    // The sources are read back because several cases name the input as the output; a refusal that
    // came after opening the output would already have emptied the file.
    for (const auto& [name, text] : c.files) EXPECT_EQ(dir.read(name), text) << c.what;
  }
}

// The banner, the dots and the spinner are written for a person at a terminal.
testkit::TerminalRunResult vasm_on_terminal(const ScratchDir& dir, const std::vector<std::string>& args,
                                            const std::string& stdin_text = {}) {
  testkit::RunOptions o;
  o.cwd = dir.path();
  o.stdin_text = stdin_text;
  // The caller's own INCLUDE setting must not reach the run.
  o.unset_env = {"INCLUDE"};
  return testkit::run_on_terminal(testkit::program("vasm"), args, o);
}

TEST(CommandLine, ProgressDotsPerPass) {
  ScratchDir dir;
  dir.write("t.asm", nop);
  auto r = vasm_on_terminal(dir, {"-q", "t.asm"});
  if (!r.started) GTEST_SKIP() << "no pseudo-terminal";
  EXPECT_EQ(r.exit_code, 0);
  // One dot for each pass: two passes by default, three with -3. The spinner is taken out here
  // because its steps depend on the symbols in the source.
  EXPECT_EQ(vasm_test::without_spinner(r.out), " .. \n");
  r = vasm_on_terminal(dir, {"-q", "-3", "t.asm"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(vasm_test::without_spinner(r.out), " ... \n");
  // Three default sections and one label: four spinner steps per pass.
  dir.write("l.asm", "L       NOP\n");
  r = vasm_on_terminal(dir, {"-q", "l.asm"});
  // Each spinner character is followed by a backspace, so the next character written covers it.
  // Three steps come before the first dot, the fourth between the dots and the second pass's four
  // after the second dot; the last blank wipes the final spinner character.
  EXPECT_EQ(r.out, "-\b\\\b|\b ./\b.-\b\\\b|\b/\b \n");
  r = vasm_on_terminal(dir, {"-ns", "l.asm"});
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // output begins with the banner.
  EXPECT_EQ(r.out.rfind("\n6502 Macro Assembler  -  Version 5.02b\n", 0), 0u) << r.out;
}

// A log or a pipe gets the messages only: no banner, no dots, no spinner.
TEST(CommandLine, NoBannerOrProgressWhenTheOutputIsNoTerminal) {
  ScratchDir dir;
  dir.write("l.asm", "L       NOP\n");
  dir.write("bad.asm", "        BAD\n");
  for (const std::vector<std::string>& args : {std::vector<std::string>{"-q", "l.asm"}, {"-q", "-3", "l.asm"}}) {
    const auto r = vasm(dir, args);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, "") << args.back();
  }
  // Without -q the terminal listing's heading and summary are output all the same.
  auto r = vasm(dir, {"l.asm"});
  EXPECT_EQ(r.exit_code, 0);
  // Only the start is checked, because the listing's own heading may hold the same words further
  // on.
  EXPECT_NE(r.out.rfind("\n6502 Macro Assembler", 0), 0u) << r.out;
  EXPECT_EQ(r.out.find('\b'), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find(" .."), std::string::npos) << r.out;
  r = vasm(dir, {"-q", "bad.asm"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "    1  0000" + std::string(21, ' ') + "        BAD\n       ***** bad.asm : Line 1 *****\n"
                   "       ***** ILLEGAL MNEMONIC *****\n");
}

TEST(Prompts, AnswersFromStandardInput) {
  ScratchDir dir;
  dir.write("t.asm", nop);
  // Three answers: an empty line takes the default of no listing, t is the input name, and the
  // last empty line accepts the default output, t.obj.
  const auto r = vasm(dir, {}, "\nt\n\n");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_NE(r.out.find("Listing Destination  (N, T, D, E, L, P, <CR> = N) : "), std::string::npos);
  EXPECT_NE(r.out.find("Input  Filename : "), std::string::npos);
  EXPECT_NE(r.out.find("Output Filename : "), std::string::npos);
  EXPECT_TRUE(dir.exists("t.obj"));
}

// Without arguments as well, the banner, the progress output and the key list reach only a
// terminal; the prompts are written either way.
TEST(Prompts, NoBannerOrProgressWhenTheOutputIsNoTerminal) {
  ScratchDir dir;
  dir.write("l.asm", "L       NOP\n");
  const auto piped = vasm(dir, {}, "\nl\n\n");
  EXPECT_EQ(piped.exit_code, 0);
  // The prompts come first; the summary after them is the run's, as on the command line.
  EXPECT_EQ(piped.out.rfind("Listing Destination  (N, T, D, E, L, P, <CR> = N) : \n"
                            "Input  Filename : Output Filename : \n",
                            0),
            0u)
      << piped.out;
  EXPECT_EQ(piped.out.find("\n6502 Macro Assembler"), std::string::npos) << piped.out;
  EXPECT_EQ(piped.out.find("Active Commands"), std::string::npos) << piped.out;
  EXPECT_EQ(piped.out.find('\b'), std::string::npos) << piped.out;
  EXPECT_EQ(piped.out.find(" .."), std::string::npos) << piped.out;
  EXPECT_TRUE(dir.exists("l.obj"));
  const auto shown = vasm_on_terminal(dir, {}, "\nl\n\n");
  if (!shown.started) GTEST_SKIP() << "no pseudo-terminal";
  EXPECT_EQ(shown.exit_code, 0);
  EXPECT_EQ(shown.out.rfind("\n6502 Macro Assembler  -  Version 5.02b\n", 0), 0u) << shown.out;
  EXPECT_NE(shown.out.find("***** Active Commands *****"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find('\b'), std::string::npos) << shown.out;
}

TEST(Prompts, EndOfInputEndsTheRun) {
  // The input runs out at different prompts: at the first, after the listing choice, after a
  // missing source, and after an answer that is not among the choices. A prompt that kept asking
  // at end of input would never return, hence the check for a time-out.
  for (const char* input : {"", "\n", "\nnofile\n\n", "X\n"}) {
    ScratchDir dir;
    const auto r = vasm(dir, {}, input);
    EXPECT_FALSE(r.timed_out) << input;
    EXPECT_EQ(r.exit_code, 1) << input;
    EXPECT_TRUE(dir.files().empty()) << input;
  }
  ScratchDir dir;
  const auto r = vasm(dir, {}, "\nnofile\n\n");
  EXPECT_NE(r.out.find("Can't Find File : nofile.asm \n"), std::string::npos);
}

// The line of the second definition, with the address and code columns, and the error pair.
TEST(Errors, MultipleDefinedSymbolInTheErrorLineFormat) {
  ScratchDir dir;
  dir.write("dup.asm", "X:      NOP\nX:      RTS\n");
  const auto r = vasm(dir, {"-q", "-ns", "dup.asm"});
  EXPECT_EQ(r.exit_code, 1);
  // The rejected label does not stop its line from being assembled: RTS still gives 60 at address
  // 0001. The source text starts after 32 columns, here 18 + 14; a line without code, as for an
  // illegal mnemonic, has 11 + 21.
  EXPECT_EQ(r.out,
            "    2  0001     60" + std::string(14, ' ') + "X:      RTS\n"
            "       ***** dup.asm : Line 2 *****\n"
            "       ***** MULTIPLE DEFINED SYMBOL *****\n");
  EXPECT_FALSE(dir.exists("dup.obj"));
}

TEST(Errors, LineMessages) {
  struct Case {
    const char* source;
    const char* message;  // nullptr: no error
  };
  // The last two cases differ only in order. An ordinary label ends the reach of the local labels
  // before it, so ?L is unknown at END when N follows it and found when N precedes it. CODEX shows
  // that a directive must match as a whole word.
  const Case cases[] = {
      {"1ABC    NOP\n", "ILLEGAL LABEL 1ST CHARACTER"},
      {"        NOP     this is a comment\n", nullptr},
      {"        NOP;comment\n", nullptr},
      {"        END     junk junk\n", "UNDEFINED SYMBOL"},
      {"        END     1+\n", "SYNTAX ERROR"},
      {"        END     5x\n", "CAN'T RECOGNIZE NUMBER BASE"},
      {"        INCLUDE none.inc\n", "NON-EXISTENT INCLUDE FILE"},
      {"        BYT\n", "ILLEGAL MNEMONIC"},
      {"        .BYTE   1,2\n", nullptr},
      {"$       NOP\n", nullptr},
      {"        CODEX\n", "ILLEGAL MNEMONIC"},
      {"        DATA    x\n", "EXTRA CHARACTERS AT END OF OPERAND"},
      {"?L      NOP\nN       NOP\n        END     ?L\n", "UNDEFINED SYMBOL"},
      {"N       NOP\n?L      NOP\n        END     ?L\n", nullptr},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    dir.write("e.asm", c.source);
    const auto r = vasm(dir, {"-q", "-ns", "e.asm"});
    // A case without a message must print nothing at all; the others need only contain theirs,
    // since the source line and its position are printed as well.
    if (c.message == nullptr) {
      EXPECT_EQ(r.exit_code, 0) << c.source << r.out;
      EXPECT_EQ(r.out, "") << c.source;
    } else {
      EXPECT_EQ(r.exit_code, 1) << c.source;
      EXPECT_NE(r.out.find(std::string("       ***** ") + c.message + " *****\n"), std::string::npos)
          << c.source << r.out;
    }
  }
}

TEST(Listing, DiskListingBesideTheObject) {
  ScratchDir dir;
  std::filesystem::create_directories(dir.path() / "sub");
  dir.write("sub/x.asm", "* listing test\nSTART   NOP\n        RTS\n");
  const auto r = vasm(dir, {"-q", "-ns", "sub/x.asm", "-d"});
  EXPECT_EQ(r.exit_code, 0);
  ASSERT_TRUE(dir.exists("sub/x.lst"));
  const std::string lst = dir.read("sub/x.lst");
  // This is a fixed time, so the check holds only while the run takes its date from the test setup
  // and not from the clock.
  EXPECT_NE(lst.find("  Tue Jan  2 03:04:05 2024"), std::string::npos);
  EXPECT_NE(lst.find("Page    1\n"), std::string::npos);
  EXPECT_NE(lst.find("               Tavrin 6502 Macro Assembler  -  Version 5.02b\n"), std::string::npos);
  EXPECT_NE(lst.find("                       Input  Filename : sub/x.asm\n"
                     "                       Output Filename : sub/x.obj\n"),
            std::string::npos);
  // The tab brings the source text to column 32 on each line: the comment line has 5 + 21 = 26
  // columns before it, the lines with code 18 + 10 = 28, and the next tab stop after both is 32.
  EXPECT_NE(lst.find("    1" + std::string(21, ' ') + "\t* listing test\n"
                     "    2  0000     EA          \tSTART   NOP\n"
                     "    3  0001     60          \t        RTS\n"),
            std::string::npos);
  EXPECT_NE(lst.find("\n\n             Lines Assembled : 3                  Errors : 0\n\n\n\f\f"),
            std::string::npos);
  EXPECT_EQ(lst.find('\r'), std::string::npos);
}

TEST(Listing, ErrorsReachTheListingAndTheObjectIsRemoved) {
  ScratchDir dir;
  dir.write("err.asm", "        FOO\n        NOP\n");
  const auto r = vasm(dir, {"-q", "-ns", "err.asm", "-d"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_FALSE(dir.exists("err.obj"));
  const std::string lst = dir.read("err.lst");
  EXPECT_NE(lst.find("       ***** err.asm : Line 1 *****\n       ***** ILLEGAL MNEMONIC *****\n"),
            std::string::npos);
  // Both lines are counted, so assembly went on after the error in the first.
  EXPECT_NE(lst.find("             Lines Assembled : 2                  Errors : 1\n"), std::string::npos);
}

TEST(Listing, ListingThatWouldOverwriteTheSourceIsRefused) {
  ScratchDir dir;
  dir.write("x.lst", nop);
  const auto r = vasm(dir, {"-q", "-ns", "x.lst", "-d"});
  EXPECT_EQ(r.exit_code, 1);
  // The reason is named after the usual line.
  EXPECT_EQ(r.out,
            "Can't Create Disk Listing File\n\nSystem Error.  Disk May Be Full (it would replace the source)\n\n");
  EXPECT_EQ(dir.read("x.lst"), nop);
  // The refused run leaves no object either, only the untouched source.
  EXPECT_EQ(dir.files(), std::vector<std::string>{"x.lst"});
}

TEST(Listing, PrinterOutputGoesToAFileBesideTheListing) {
  ScratchDir dir;
  dir.write("p.asm", nop);
  const auto r = vasm(dir, {"-q", "-ns", "p.asm", "-p"});
  EXPECT_EQ(r.exit_code, 0);
  ASSERT_TRUE(dir.exists("p.prn"));
  // 18 columns up to the code byte and 22 blanks make 40: the text column 32 plus the 8 blanks
  // that open the source line.
  EXPECT_NE(dir.read("p.prn").find("    1  0000     EA" + std::string(22, ' ') + "NOP\n"), std::string::npos);
  // PRN is the printer's device name on DOS; elsewhere opening it would just create a file of that
  // name.
  EXPECT_FALSE(dir.exists("PRN"));
}

TEST(Listing, NoPrinterFileUnlessAskedFor) {
  ScratchDir dir;
  dir.write("p.asm", nop);
  EXPECT_EQ(vasm(dir, {"-q", "-ns", "p.asm", "-d"}).exit_code, 0);
  EXPECT_EQ(dir.files(), (std::vector<std::string>{"p.asm", "p.lst", "p.obj"}));
}

TEST(ObjectModule, CodeSectionsAndStartAddress) {
  ScratchDir dir;
  // Returning to CODE goes on where that section stopped: NOP is at 0 and CLC at 1, although RTS
  // at 0 of DATA stands between them.
  dir.write("s.asm", "START   NOP\n        DATA\nD1      RTS\n        CODE\n        CLC\n        END     START\n");
  const auto r = vasm(dir, {"-q", "-ns", "s.asm"});
  ASSERT_EQ(r.exit_code, 0) << r.out;
  const std::string dump = vasm_test::dump_of(dir, "s.obj");
  // Lengths from pass 1: CODE 2 bytes, DATA 1 byte; non-empty sections carry bit 0x01.
  EXPECT_NE(dump.find("  0 CODE base 00 00 00 00 00 00 00 00 00 00 length 02 00 00 00 00 00 00 00 00 00 attr 01 00 00"),
            std::string::npos) << dump;
  EXPECT_NE(dump.find("  1 DATA base 00 00 00 00 00 00 00 00 00 00 length 01 00 00 00 00 00 00 00 00 00 attr 01 00 00"),
            std::string::npos) << dump;
  // The section table is cut off so that the search below sees only the records of the stream.
  const std::string stream = dump.substr(dump.find("stream\n"));
  const char* expected[] = {
      "section: 04 00 00", "ident: 1B 8B 13", "debug: 12 1B 00 00",
      "origin: 05 00 00 00 00 00 00 00 00 00 00 00 00", "code: 01 01 EA",
      "section: 04 01 00", "origin: 05 00 00 00 00 00 00 00 00 00 00 00 00", "code: 01 01 60",
      "section: 04 00 00", "origin: 05 00 00 01 00 00 00 00 00 00 00 00 00", "code: 01 01 18",
      "start: 06 00 00 00 00 00 00 00 00 00 00 00 00 02 00 00", "end_code: 7E"};
  // The records must appear in this order, but others may stand between them. Each search starts
  // at the previous match itself, not after it, so neighbouring entries of the list must differ.
  std::size_t at = 0;
  for (const char* e : expected) {
    const std::size_t found = stream.find(e, at);
    ASSERT_NE(found, std::string::npos) << e << "\n" << stream;
    at = found;
  }
}

}  // namespace
