// The vccp1 program end to end: command line, file names, messages, exit status, which files
// are kept, and the worked examples of the pass on hand-made .par files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "preoptimizer/files.h"
#include "preoptimizer/pass.h"
#include "preoptimizer/tests/vccp1_test_support.h"
#include "tools/testkit/testkit.h"

namespace {

using testkit::hex_bytes;

// Runs the built program as a separate process inside the scratch directory, so file names in
// arguments and messages need no path.
testkit::RunResult vccp1(const testkit::ScratchDir& dir, const std::vector<std::string>& args) {
  testkit::RunOptions options;
  options.cwd = dir.path();
  return testkit::run(testkit::program("vccp1"), args, options);
}

// reset_operand_number; operand "5" (char constant); dec 1; ld_oper2_immed char; oper_compare char.
const char* const compare_with_constant =
    "00 42  00 43 35 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    "01 45  01 6b  01 01  00 cf";

// The immediate load puts the constant 5 into the second accumulator and the compare uses it at
// once, so the two records can become one.
TEST(Vccp1Program, FoldsAConstantIntoTheCompareAndDeletesTheInput) {
  testkit::ScratchDir dir;
  const std::string input = hex_bytes(compare_with_constant);
  // 2 bytes for the reset, 25 for the operand (word, two bytes of text, 21 descriptor bytes) and
  // four more words of 2 make 35.
  ASSERT_EQ(input.size(), 35u);
  dir.write("t.par", input);
  auto r = vccp1(dir, {"t.par"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_FALSE(dir.exists("t.par"));
  // The load 01 6b is gone and the compare 01 01 has become 11 01: the bit 0x10 in the modifier
  // marks the immediate operand. One word less leaves 33 bytes.
  EXPECT_TRUE(testkit::same_bytes(dir.read("t.p1"),
                                  hex_bytes("00 42  00 43 35 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                                            "00 00 00  01 45  11 01  00 cf")));
  EXPECT_EQ(dir.read("t.p1").size(), 33u);
}

TEST(Vccp1Program, WithoutOptimisationTheOutputIsTheInput) {
  // -1, and -1x which is decided by its second character alone.
  for (const char* option : {"-1", "-1x"}) {
    // A new directory for each option, since a completed run deletes t.par and leaves t.p1.
    testkit::ScratchDir dir;
    dir.write("t.par", hex_bytes(compare_with_constant));
    auto r = vccp1(dir, {option, "t.par"});
    EXPECT_EQ(r.exit_code, 0) << option;
    EXPECT_TRUE(testkit::same_bytes(dir.read("t.p1"), hex_bytes(compare_with_constant))) << option;
  }
}

// Each listing runs twice: optimised, against the shortened form, and with -1, where it must come
// out byte for byte, having no switch whose list would move.
TEST(Vccp1Program, RedundantLoadMoveAndJumpBeforeTheExitLabel) {
  struct Case {
    const char* name;
    const char* par;
    const char* p1;
  };
  // In the first row both loads of __oper1 name _x, so the second 02 68 goes; 02 69 would load _x
  // into __oper2, which __oper1 already holds, and becomes the move 02 75. In the second row the
  // pass looks back over two pass_through records to find the jump.
  const Case cases[] = {
      {"second load deleted, load of oper2 becomes a move",
       "00 42  00 43 5f 78 00 00 02 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
       "01 45  02 68  02 68  02 69  00 cf",
       "00 42  00 43 5f 78 00 00 02 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
       "01 45  02 68  02 75  00 cf"},
      {"jump before the exit label deleted",
       "00 59 3f 42 4f 46 30 00  00 51 3b 20 61 0a 00  00 51 3b 20 62 0a 00  00 bc 3f 42 4f 46 30 00  00 cf",
       "00 51 3b 20 61 0a 00  00 51 3b 20 62 0a 00  00 bc 3f 42 4f 46 30 00  00 cf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::ScratchDir dir;
    dir.write("t.par", hex_bytes(c.par));
    auto r = vccp1(dir, {"t.par"});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_TRUE(testkit::same_bytes(dir.read("t.p1"), hex_bytes(c.p1)));
    // A second name, because the first run has deleted t.par and t.p1 already exists.
    dir.write("u.par", hex_bytes(c.par));
    r = vccp1(dir, {"-1", "u.par"});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_TRUE(testkit::same_bytes(dir.read("u.p1"), hex_bytes(c.par)));
  }
}

TEST(Vccp1Program, CaseListMovesBehindItsSwitch) {
  testkit::ScratchDir dir;
  // The offset 0x0e is 14: 6 bytes of switch record and 8 of label record. In the output the word
  // 00 67 is dropped and the rest of the list (count 2, two pairs, flags, default label) takes the
  // place of the four offset bytes.
  dir.write("t.par", hex_bytes("00 66 00 00 00 0e  00 58 3f 53 57 4c 31 00"
                               "00 67 02 00 01 00 01 00 02 00 02 00 01 03 00  00 cf"));
  auto r = vccp1(dir, {"t.par"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_TRUE(testkit::same_bytes(
      dir.read("t.p1"), hex_bytes("00 66 02 00 01 00 01 00 02 00 02 00 01 03 00  00 58 3f 53 57 4c 31 00  00 cf")));
}

// Each row must be refused with status 1 before any file changes: the three data files keep their
// bytes and no temporary file is left.
TEST(Vccp1Program, OptionsAndNames) {
  struct Case {
    std::vector<std::string> args;
    const char* out;
  };
  // The -i0 row shows that the option itself is accepted and the lone dash after it is what stops
  // the run. Input t.p1 would be its own output, so creating that is refused.
  const Case cases[] = {
      {{"-x", "t.par"}, "\nPhase 1 Pre-Optimizer : Unknown Command Line Option : -x\n\n"},
      {{"-i0", "-", "t.par"}, "\nPhase 1 Pre-Optimizer : Unknown Command Line Option : -\n\n"},
      {{"-1"}, "Phase 1 Pre-Optimizer : No Input File\n"},
      {{"absent.par"}, "Phase 1 Pre-Optimizer : Can't open input file : absent.par (No such file or directory)\n"},
      {{"t.par/x.par"}, "Phase 1 Pre-Optimizer : Can't open input file : t.par/x.par (Not a directory)\n"},
      {{"sub"}, "Phase 1 Pre-Optimizer : Can't open input file : sub (Is a directory)\n"},
      {{"t.p1"}, "Phase 1 Pre-Optimizer : Can't create output file : t.p1\n"},
      {{"link.par"}, "Phase 1 Pre-Optimizer : Can't create output file : link.p1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out);
    testkit::ScratchDir dir;
    const std::string data = hex_bytes("00 51 0a 00 00 cf");
    dir.write("t.par", data);
    dir.write("t.p1", data);
    dir.write("link.par", data);
    std::filesystem::create_directory(dir / "sub");
    // link.p1 leads back to link.par, so the output would land on the input although the names
    // differ.
    std::filesystem::create_symlink("link.par", dir / "link.p1");
    auto r = vccp1(dir, c.args);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(dir.read("t.par"), data);
    EXPECT_EQ(dir.read("t.p1"), data);
    EXPECT_EQ(dir.read("link.par"), data);
    // The directory sub is missing here because files() leaves directories out; the symbolic link
    // is listed.
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"link.p1", "link.par", "t.p1", "t.par"}));
  }
}

TEST(Vccp1Program, OutputNameReplacesTheLastExtension) {
  struct Case {
    const char* input;
    const char* output;
  };
  // Only a dot in the last path component starts an extension: dir.v2/prog has none and gets .p1
  // added, while the bare dot of "x." is replaced.
  const Case cases[] = {
      {"A.B.par", "A.B.p1"},
      {"NAME.PAR", "NAME.p1"},
      {"prog", "prog.p1"},
      {"dir.v2/prog", "dir.v2/prog.p1"},
      {"dir.v2/prog.par", "dir.v2/prog.p1"},
      {"x.", "x.p1"},
  };
  for (const Case& c : cases) EXPECT_EQ(vccp1::output_name(c.input), c.output) << c.input;

  testkit::ScratchDir dir;
  dir.write("A.B.par", hex_bytes("00 cf"));
  // Only the first file name counts: ignored.par does not exist, yet there is no complaint.
  auto r = vccp1(dir, {"-i", "A.B.par", "ignored.par"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(dir.files(), std::vector<std::string>{"A.B.p1"});
}

// How the input may end, and what is left of the files afterwards.
TEST(Vccp1Program, EndsOfInput) {
  const std::string unexpected = "Unexpected End of Phase 1 Pre-Optimizer Input File\n";
  // reset_operand_number, operands "_a" and "_b" (21 zero bytes each), dec_operand_number 3.
  const std::string zeros21 = " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
  // The two operands raise the number to 2, so the decrement by 3 would give -1. The string must
  // outlive the table below, which keeps a pointer into it.
  const std::string below_zero = "00 42  00 43 5f 61 00" + zeros21 + "  00 43 5f 62 00" + zeros21 + "  03 45  00 cf";
  struct Case {
    const char* name;
    const char* par;
    int exit_code;
    std::string out;
    const char* p1;  // nullptr: no t.p1; t.par is then kept, else deleted
  };
  // Status and output are separate results. Input that stops between two records, even an empty
  // file, gives status 1 but a kept output; so does an operand number other than 0 at the end,
  // without a message. Input that stops inside a record, or holds a bad one, gives no output. The
  // last row's offset 0 leads to the switch itself instead of a case list.
  const Case cases[] = {
      {"empty file", "", 1, unexpected, ""},
      {"no end_of_file record", "00 51 0a 00", 1, unexpected, "00 51 0a 00"},
      {"ends inside a text", "00 51 0a", 1, unexpected, nullptr},
      {"ends after the low byte of a word", "00 51 0a 00 00", 1, unexpected, nullptr},
      {"ends after an escape", "00 51 0a 00 00 b9", 1, unexpected, nullptr},
      {"records after end_of_file", "00 cf 00 51 0a 00 00 cf", 1,
       "Phase 1 Pre-Optimizer : Bad Record : data after the end_of_file record\n", nullptr},
      {"a byte after end_of_file", "00 cf 00", 1,
       "Phase 1 Pre-Optimizer : Bad Record : data after the end_of_file record\n", nullptr},
      {"operand number not 0 at the end",
       "00 43 61 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 cf", 1, "",
       "00 43 61 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 cf"},
      {"unknown second set code", "00 b9 00 ca 00 cf", 1,
       "Unknown Phase 1 Pre-Optimizer Second Set Record Type = ca00\n", nullptr},
      {"operand number below zero", below_zero.c_str(), 1,
       "Phase 1 Pre-Optimizer : Operand Number Decremented Below Zero\n", nullptr},
      {"switch offset at no case list", "00 66 00 00 00 00 00 cf", 1, "Phase 1 Pre-Optimizer : Case List Not Found\n",
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::ScratchDir dir;
    dir.write("t.par", hex_bytes(c.par));
    auto r = vccp1(dir, {"t.par"});
    EXPECT_EQ(r.exit_code, c.exit_code);
    EXPECT_EQ(r.out, c.out);
    // After a failed pass the directory must look as it did before, with the input intact and no
    // temporary file.
    if (c.p1 == nullptr) {
      EXPECT_EQ(dir.files(), std::vector<std::string>{"t.par"});
      EXPECT_EQ(dir.read("t.par"), hex_bytes(c.par));
    } else {
      EXPECT_EQ(dir.files(), std::vector<std::string>{"t.p1"});
      EXPECT_TRUE(testkit::same_bytes(dir.read("t.p1"), hex_bytes(c.p1)));
    }
  }
}

// The input ends inside a text, after the output has been opened. An earlier t.p1 survives because
// the pass writes to a temporary file, which is gone afterwards too.
TEST(Vccp1Program, AFailedRunLeavesAnEarlierOutputAlone) {
  testkit::ScratchDir dir;
  dir.write("t.par", hex_bytes("00 51 0a"));
  dir.write("t.p1", "earlier");
  auto r = vccp1(dir, {"t.par"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(dir.read("t.p1"), "earlier");
  EXPECT_EQ(dir.files(), (std::vector<std::string>{"t.p1", "t.par"}));
}

TEST(Vccp1Program, FullDiskKeepsTheInput) {
  // More than one 1024-byte block of output under a 512-byte file size limit, whose signal the
  // pass ignores so that the failing write reports it.
  std::string listing;
  // Each record takes 63 bytes (word, 60 characters, zero byte), so 40 of them and the end record
  // make 2522.
  for (int i = 0; i < 40; ++i) listing += "pass_through \"" + std::string(60, 'x') + "\"\n";
  listing += "end_of_file\n";
  const auto par = vccp1_test::par(listing);
  testkit::ScratchDir dir;
  dir.write("t.par", vccp1_test::as_string(par));
  testkit::RunOptions options;
  options.cwd = dir.path();
  auto r = testkit::run_with_file_size_limit(testkit::program("vccp1"), {"t.par"}, 1, options);
  // 0 means that no signal ended the program: it lived to print its message and return 1.
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "\nPhase 1 Pre-Optimizer : System Error.  Disk May Be Full\n\n");
  EXPECT_EQ(dir.files(), std::vector<std::string>{"t.par"});
}

// Only the pass's own intermediate file (NAME.par, as the driver names it) is deleted after a
// run; a record file named otherwise stays. An output name up to the name limit is written (the
// temporary's name cut short to fit); one past it is refused with the reason.
TEST(Vccp1Program, OnlyItsOwnIntermediateFileIsDeletedAndLongNames) {
  const std::string data = hex_bytes("00 51 0a 00 00 cf");
  struct Case {
    std::string input;
    std::string output;
    bool deleted;
  };
  const std::string longest(255 - 4, 'n');  // NAME.par of 255 bytes, NAME.p1 of 254
  // The test for deletion is on the exact ending .par: T.PAR keeps its input though its output is
  // named the same way. The name "par" has no dot, so it is all name and gets .p1 added.
  const Case cases[] = {
      {"t.par", "t.p1", true},           {"t.rec", "t.p1", false},  {"T.PAR", "T.p1", false},
      {"t", "t.p1", false},              {"par", "par.p1", false},  {longest + ".par", longest + ".p1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    testkit::ScratchDir dir;
    // The long name fits only where the file system allows 255 bytes; elsewhere this row is
    // skipped and the short ones still run.
    if (c.input.size() > 100 && ::pathconf(dir.path().c_str(), _PC_NAME_MAX) != 255) continue;
    dir.write(c.input, data);
    auto r = vccp1(dir, {c.input});
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(dir.exists(c.input), !c.deleted);
    EXPECT_TRUE(dir.exists(c.output));
  }
  testkit::ScratchDir dir;
  if (::pathconf(dir.path().c_str(), _PC_NAME_MAX) != 255) return;
  // The input name of 253 bytes is itself valid, so the run gets as far as the output and fails
  // there.
  const std::string too_long(255 - 2, 't');  // NAME.p1 of 256 bytes
  dir.write(too_long, data);
  auto r = vccp1(dir, {too_long});
  EXPECT_EQ(r.out, "Phase 1 Pre-Optimizer : Can't create output file : " + too_long + ".p1 (File name too long)\n");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(dir.files(), std::vector<std::string>{too_long});
}

// NAME.p1 that is a directory is refused at the start, where the output is opened; the input stays.
TEST(Vccp1Program, AnOutputThatIsADirectoryIsRefusedAtTheStart) {
  // Here t.p1 exists as a directory, which a finished temporary file could not replace; the check
  // at the start saves a whole run.
  testkit::ScratchDir dir;
  dir.write("t.par", hex_bytes(compare_with_constant));
  std::filesystem::create_directory(dir / "t.p1");
  auto r = vccp1(dir, {"t.par"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "Phase 1 Pre-Optimizer : Can't create output file : t.p1 (Is a directory)\n");
  EXPECT_EQ(dir.files(), std::vector<std::string>{"t.par"});
  // Nothing may have been written inside the directory either.
  EXPECT_TRUE(std::filesystem::is_empty(dir / "t.p1"));
}

// Messages that raise a signal as they are printed: the pass is stopped in the middle of its
// run, while its output is a temporary file.
class signal_on_message : public std::streambuf {
 public:
  explicit signal_on_message(int signal_number) : signal_number_(signal_number) {}

 protected:
  // Reached for single characters, as xsputn is for runs of them; both raise, so the first output
  // of either sort triggers the signal. Returning c reports success should the signal not end the
  // process.
  int overflow(int c) override {
    std::raise(signal_number_);
    return c;
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    std::raise(signal_number_);
    return n;
  }

 private:
  int signal_number_;
};

TEST(Vccp1Program, ATerminatingSignalRemovesTheTemporaryOutput) {
  // The child forks from here, so it writes into this test's scratch directory.
  GTEST_FLAG_SET(death_test_style, "fast");
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
    SCOPED_TRACE(signal_number);
    testkit::ScratchDir dir;
    // No end record: the pass says so while it writes t.p1.
    dir.write("t.par", hex_bytes("00 51 0a 00"));
    // An older output, to show that the stopped run neither replaces nor removes it.
    dir.write("t.p1", "old");
    // The full path, since the pass is called inside the test process, whose working directory is
    // not the scratch directory.
    const std::string input = (dir / "t.par").string();
    auto body = [&] {
      // A child inherits ignored signals, for instance SIGHUP under nohup, and an ignored signal
      // would not end it. The defaults are set before run_vccp1 installs its clean-up.
      for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) std::signal(s, SIG_DFL);
      signal_on_message buffer(signal_number);
      std::ostream messages(&buffer);
      vccp1::run_vccp1({input}, messages);
      // Reached only if the signal did not end the process; the plain exit then fails the
      // expectation.
      std::_Exit(0);
    };
    // The clean-up must still let the process die of the same signal, not exit with a status. The
    // empty pattern accepts any error output.
    EXPECT_EXIT(body(), ::testing::KilledBySignal(signal_number), "");
    // The parent looks after the child has died: a temporary file left behind would show up as a
    // third name.
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"t.p1", "t.par"}));
    EXPECT_EQ(dir.read("t.p1"), "old");
  }
}

}  // namespace
