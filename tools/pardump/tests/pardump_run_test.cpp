// Runs the built pardump on record files and listings: dump, validation failures, build round trip.
#include <gtest/gtest.h>

#include <unistd.h>

#include "tools/testkit/testkit.h"

namespace {

using testkit::hex_bytes;

// Runs the built program in a scratch directory and compares its exit status, its output streams
// and the files it leaves, so that option handling, file access and messages are covered together.
// Hex bytes feed the dump, listings feed the build, and the round-trip test joins the two. Each
// test makes its own scratch directory and the program works inside it, which keeps file names in
// arguments and messages short and fixed.
testkit::RunResult pardump(const testkit::ScratchDir& dir, const std::vector<std::string>& args) {
  testkit::RunOptions options;
  options.cwd = dir.path();
  return testkit::run(testkit::program("pardump"), args, options);
}

// The bytes of fixtures/function.txt, laid out by hand (offsets on the left).
const char* const function_bytes =
    "00 51 0a 00"                                                    // 0   pass_through "\n"
    "02 43 5f 78 00 01 00 00 00 00 00 00 00 00 00 00 02 00 00 00"    // 4   operand "_x"
    "00 00 00 00 00 00"
    "00 66 00 00 00 59"                                              // 30  switch -> 0x59
    "00 65 00 58 3f 42 4f 4c 31 00 00 51 79 20 3d 20 32 3b 0a 00"    // 36  if group
    "00 64"
    "00 59 3f 45 4f 49 31 00"                                        // 58  jump ?EOI1
    "00 58 3f 42 4f 4c 31 00"                                        // 66  label ?BOL1
    "00 be 00 73 5f 74 00 00 f0 04 00 00 00"                         // 74  user_block[3]
    "00 b8"                                                          // 87  no_operation
    "00 67 01 00 ff ff 02 00 01 02 00"                               // 89  case_list
    "00 c0 01 00 00 00 00"                                           // 100 reg_funct_arg_list
    "00 bb 02 00 00 00 00 00 00 00 04 00 00 00"                      // 107 rv_list
    "00 b9 05 af 3f 50 4c 43 31 00"                                  // 121 float_jump_if_lt
    "00 be 00 82 73 65 67 00 01"                                     // 131 user_section_name[2]
    "00 cf";                                                         // 140

TEST(PardumpRun, SmallestFileDumpsTwoRecords) {
  testkit::ScratchDir dir;
  dir.write("m.par", hex_bytes("00 51 0a 00 00 cf"));
  auto r = pardump(dir, {"m.par"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // The newline held in the text is printed as an escape, so the record still takes one line.
  EXPECT_EQ(r.out, "pass_through \"\\n\"\nend_of_file\n");
  EXPECT_EQ(r.err, "");

  // The one record here is whole, so the fault is reported at offset 4, the end of the data, where
  // the next record should start.
  dir.write("cut.par", hex_bytes("00 51 0a 00"));
  auto cut = pardump(dir, {"cut.par"});
  EXPECT_EQ(cut.exit_code, 1);
  EXPECT_EQ(cut.err, "pardump: cut.par: offset 0x4: data ends before the end_of_file record\n");
}

TEST(PardumpRun, InvalidFilesFail) {
  struct Case {
    const char* bytes;
    std::vector<std::string> options;
    const char* message;
  };
  // The offset in a message is where the fault is found, not always where its record starts: the
  // second set escape word takes bytes 0 and 1, so the unknown code is reported at 2. In the
  // switch case the stored offset 6 is the start of the 00 b8 record, while the case_list starts
  // at 8.
  const Case cases[] = {
      {"00 d0 00 cf", {}, "offset 0x0: unknown primary set record code 0xD0"},
      {"00 b9 00 40 00 cf", {}, "offset 0x2: unknown second set record code 0x40"},
      {"00 51 61", {}, "offset 0x2: unterminated text in pass_through"},
      {"00 cf 00", {}, "offset 0x2: data after the end_of_file record"},
      {"00 66 00 00 00 06 00 b8 00 67 00 00 00 00 00 00 cf", {},
       "offset 0x0: switch_operation offset 0x6 is not the start of a later case_list record"},
      {"00 03 00 cf", {"--check-parser"}, "offset 0x0: add_equals is never written by the parser"},
      {"00 76 00 cf", {}, "offset 0x0: move_oper2_oper1 record in a .par file"},
      {"00 67 00 00 00 00 00 00 cf", {"--p1"}, "offset 0x0: case_list record in a .p1 file"},
  };
  for (const Case& c : cases) {
    testkit::ScratchDir dir;
    dir.write("x.par", hex_bytes(c.bytes));
    auto args = c.options;
    args.push_back("x.par");
    auto r = pardump(dir, args);
    EXPECT_EQ(r.exit_code, 1) << c.bytes;
    // Comparing the whole error text also shows that one problem is reported and nothing follows
    // it.
    EXPECT_EQ(r.err, std::string("pardump: x.par: ") + c.message + "\n") << c.bytes;
  }
  testkit::ScratchDir dir;
  dir.write("x.par", hex_bytes("00 03 00 cf"));
  EXPECT_EQ(pardump(dir, {"x.par"}).exit_code, 0) << "add_equals is a valid code for the other passes";
  auto missing = pardump(dir, {"nothing.par"});
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_NE(missing.err.find("cannot open 'nothing.par'"), std::string::npos);
}

TEST(PardumpRun, CommandLine) {
  testkit::ScratchDir dir;
  auto help = pardump(dir, {"--help"});
  EXPECT_EQ(help.exit_code, 0);
  // A search with rfind limited to position 0 can match only at the start, so this tests that the
  // output begins with the usage text.
  EXPECT_EQ(help.out.rfind("usage: pardump", 0), 0u);
  // No file, an unknown option, two files without --build, and --build with a single name. The
  // first element spells out its type because the element type cannot be deduced from the nested
  // braces alone.
  for (std::vector<std::string> bad : {std::vector<std::string>{}, {"--frob", "x.par"}, {"a", "b"}, {"--build", "a"}}) {
    auto r = pardump(dir, bad);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("usage: pardump"), std::string::npos);
  }
}

TEST(PardumpRun, BuildAndDumpRoundTrip) {
  testkit::ScratchDir dir;
  dir.copy_in(testkit::source_path("tools/pardump/tests/fixtures/function.txt"));
  auto built = pardump(dir, {"--build", "function.txt", "f.par"});
  ASSERT_EQ(built.exit_code, 0) << built.err;
  // The expected bytes were laid out by hand, so the builder is not judged by its own reader.
  EXPECT_TRUE(testkit::same_bytes(dir.read("f.par"), hex_bytes(function_bytes)));
  // The complete list of files shows that no temporary file stays behind after a successful build.
  EXPECT_EQ(dir.files(), (std::vector<std::string>{"f.par", "function.txt"}));

  auto dumped = pardump(dir, {"--check-parser", "f.par"});
  ASSERT_EQ(dumped.exit_code, 0) << dumped.err;
  EXPECT_TRUE(testkit::same_bytes(
      dumped.out, testkit::read_file(testkit::source_path("tools/pardump/tests/fixtures/function.expected"))));

  // The dump is itself a listing. Building it again must give the same bytes, which fails if the
  // dump drops or changes anything the file holds.
  dir.write("g.txt", dumped.out);
  ASSERT_EQ(pardump(dir, {"--build", "g.txt", "g.par"}).exit_code, 0);
  EXPECT_TRUE(testkit::same_bytes(dir.read("g.par"), dir.read("f.par")));
}

TEST(PardumpRun, BuildsThePreOptimizerFormFromStandardInput) {
  testkit::ScratchDir dir;
  testkit::RunOptions opt;
  opt.cwd = dir.path();
  opt.stdin_text = "switch_operation flags=1 default=7 1:5 -1:6\nmove_oper2_oper1 mod=2\nend_of_file\n";
  auto built = testkit::run(testkit::program("pardump"), {"--p1", "--build", "-", "x.p1"}, opt);
  ASSERT_EQ(built.exit_code, 0) << built.err;
  // After the code come the number of cases, 02 00, and then a value and label pair for each: 01
  // 00 05 00 and ff ff 06 00, low byte first. The flags byte 01 and the default 07 00 come last,
  // although the listing names them first.
  EXPECT_TRUE(testkit::same_bytes(dir.read("x.p1"), hex_bytes("00 66 02 00 01 00 05 00 ff ff 06 00 01 07 00"
                                                              "02 76 00 cf")));
  auto dumped = pardump(dir, {"--p1", "x.p1"});
  EXPECT_EQ(dumped.exit_code, 0) << dumped.err;
  // The dump writes flags and modifier in its own form, so flags=1 comes back as 0x01 and mod=2 as
  // 0x02.
  EXPECT_EQ(dumped.out, "switch_operation flags=0x01 default=7 1:5 -1:6\nmove_oper2_oper1 mod=0x02\nend_of_file\n");
}

TEST(PardumpRun, BuildAcceptsCrLfAndRefusesBadListings) {
  testkit::ScratchDir dir;
  dir.copy_in(testkit::source_path("tools/pardump/tests/fixtures/crlf.txt"));
  ASSERT_EQ(pardump(dir, {"--build", "crlf.txt", "c.par"}).exit_code, 0);
  // No 0d byte may appear: the carriage return of a line end is not part of a record.
  EXPECT_EQ(dir.read("c.par"), hex_bytes("00 51 0a 00 00 cf"));

  struct Case {
    const char* listing;
    const char* message;
  };
  const Case cases[] = {
      {"pass_through \"a\"\nfrobnicate\n", "x.txt:2: unknown record name 'frobnicate'"},
      {"switch_operation offset=auto\nend_of_file\n", "x.txt:1: switch_operation offset=auto has no case_list after it"},
      {"pass_through \"a\\0b\"\n", "x.txt:1: a record text cannot hold a NUL byte"},
      {"else_is_next\n", "x.txt:1: else_is_next belongs to an if_else_is_not_next group"},
      {"add_equals\n", "x.txt:1: add_equals is never written by the parser"},
  };
  for (const Case& c : cases) {
    dir.write("x.txt", c.listing);
    auto r = pardump(dir, {"--check-parser", "--build", "x.txt", "x.par"});
    EXPECT_EQ(r.exit_code, 1) << c.listing;
    EXPECT_EQ(r.err, std::string("pardump: ") + c.message + "\n");
    EXPECT_FALSE(dir.exists("x.par"));
    EXPECT_FALSE(dir.exists("x.par.tmp"));
  }
}

// The reproducer of a writer that wrote what the reader then misread: refused at the build.
TEST(PardumpRun, BuildRefusesWhatWouldNotReadBack) {
  testkit::ScratchDir dir;
  struct Case {
    const char* listing;
    const char* message;
  };
  const Case cases[] = {
      {"rv_list row=1 args=2 temps=0 locals=4\nend_of_file\n",
       "<stdin>:1: rv_list has 1 register-variable row words; this target has 0"},
      {"pass_through \"a\"\n", "<stdin>:1: the listing ends without an end_of_file record"},
      {"", "<stdin>:0: the listing ends without an end_of_file record"},
      {"end_of_file\npass_through \"a\"\n", "<stdin>:2: a record after end_of_file (line 1)"},
      {"switch_operation offset=5\nend_of_file\n",
       "<stdin>: the records built would not read back: pardump: o.par: offset 0x0: switch_operation offset 0x5 "
       "is not the start of a later case_list record"},
  };
  for (const Case& c : cases) {
    testkit::RunOptions options;
    options.cwd = dir.path();
    options.stdin_text = c.listing;
    const auto r = testkit::run(testkit::program("pardump"), {"--build", "-", "o.par"}, options);
    EXPECT_EQ(r.exit_code, 1) << c.listing;
    EXPECT_EQ(r.err, std::string("pardump: ") + c.message + "\n") << c.listing;
    // The listing arrives on standard input, so a refused build has to leave the directory empty.
    EXPECT_TRUE(dir.files().empty()) << c.listing;
  }
  testkit::RunOptions options;
  options.cwd = dir.path();
  // The same numbers as in the first refused case but without the row, which shows that the row
  // word alone caused that refusal.
  options.stdin_text = "rv_list args=2 temps=0 locals=4\nend_of_file\n";
  ASSERT_EQ(testkit::run(testkit::program("pardump"), {"--build", "-", "o.par"}, options).exit_code, 0);
  const auto dumped = pardump(dir, {"o.par"});
  EXPECT_EQ(dumped.exit_code, 0) << dumped.err;
  EXPECT_EQ(dumped.out, "rv_list args=2 temps=0 locals=4\nend_of_file\n");
}

// Inputs that are not record files or listings: a message and status 1 at once, for the dump
// and the build alike; nothing is written.
TEST(PardumpRun, DirectoriesDevicesAndTruncatedFilesFail) {
  testkit::ScratchDir dir;
  // Written only so that sub exists as a directory.
  dir.write("sub/keep", "");
  dir.write("cut.par", hex_bytes("00 51 0a"));
  dir.write("cut.txt", "pass_through \"a\n");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // /dev/zero never ends, so it has to be refused for its kind before it is read. /proc/self/mem
  // passes for a regular file, but reading it from address 0 fails, which covers an error that
  // comes up after a successful open.
  const Case cases[] = {
      {{"sub"}, "pardump: 'sub' is a directory\n"},
      {{"/dev/zero"}, "pardump: '/dev/zero' is not a regular file\n"},
      {{"/proc/self/mem"}, "pardump: cannot read '/proc/self/mem': Input/output error\n"},
      {{"cut.par"}, "pardump: cut.par: offset 0x2: unterminated text in pass_through\n"},
      {{"--build", "sub", "o.par"}, "pardump: 'sub' is a directory\n"},
      {{"--build", "/dev/zero", "o.par"}, "pardump: '/dev/zero' is not a regular file\n"},
      {{"--build", "/proc/self/mem", "o.par"}, "pardump: cannot read '/proc/self/mem': Input/output error\n"},
      {{"--build", "cut.txt", "o.par"}, "pardump: cut.txt:1: unterminated quoted text\n"},
  };
  for (const Case& c : cases) {
    testkit::RunOptions options;
    options.cwd = dir.path();
    options.timeout_seconds = 60;  // a guard against hangs, generous for loaded machines
    const auto r = testkit::run(testkit::program("pardump"), c.args, options);
    // Checked apart from the status, so that a hang is not mistaken for a refusal.
    EXPECT_FALSE(r.timed_out) << c.args[0];
    EXPECT_EQ(r.exit_code, 1) << c.args[0];
    EXPECT_EQ(r.err, c.message);
    EXPECT_FALSE(dir.exists("o.par"));
  }
  // An endless standard input stops at the listing's bound.
  const auto r = testkit::run("/bin/sh", {"-c", testkit::program("pardump").string() + " --build - o.par < /dev/zero"},
                              [&] {
                                // The shell is there for the redirection: stdin_text holds a
                                // finite text and cannot stand for an endless input.
                                testkit::RunOptions options;
                                options.cwd = dir.path();
                                options.timeout_seconds = 60;  // a guard against hangs, generous for loaded machines
                                return options;
                              }());
  EXPECT_EQ(r.exit_code, 1);
  // The number is listing_limit, 16 * 1024 * 1024. Input beyond it is an error; it is not cut off
  // and parsed.
  EXPECT_EQ(r.err, "pardump: '<stdin>' is longer than 16777216 bytes\n");
  // files() lists neither sub nor what is in it, but a leftover o.par or temporary file would show
  // up here.
  EXPECT_EQ(dir.files(), (std::vector<std::string>{"cut.par", "cut.txt"}));
}

// The output is never the listing, and a user's file named like a temporary stays as it was.
TEST(PardumpRun, BuildKeepsTheListingAndOtherFiles) {
  testkit::ScratchDir dir;
  const std::string listing = "pass_through \"a\"\nend_of_file\n";
  dir.write("l.txt", listing);
  auto r = pardump(dir, {"--build", "l.txt", "l.txt"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "pardump: the output l.txt is the listing itself\n");
  EXPECT_EQ(dir.read("l.txt"), listing);
  // The link gives the listing a second name, so comparing the two names as text would not find
  // that they are the same file.
  ASSERT_EQ(::symlink("l.txt", (dir / "link.par").c_str()), 0);
  r = pardump(dir, {"--build", "l.txt", "link.par"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(dir.read("l.txt"), listing);

  testkit::RunOptions options;
  options.cwd = dir.path();
  options.stdin_text = listing;
  // Here the command line holds no listing path at all, so the match has to be found from the open
  // standard input.
  r = testkit::run("/bin/sh", {"-c", testkit::program("pardump").string() + " --build - l.txt < l.txt"}, options);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "pardump: the output l.txt is the listing itself\n");
  EXPECT_EQ(dir.read("l.txt"), listing);

  // A user's file with the name a simple temporary would take. Neither a successful nor a refused
  // build may overwrite or remove it.
  dir.write("o.par.tmp", "mine");
  ASSERT_EQ(pardump(dir, {"--build", "l.txt", "o.par"}).exit_code, 0);
  EXPECT_EQ(dir.read("o.par.tmp"), "mine");
  EXPECT_EQ(dir.read("o.par"), hex_bytes("00 51 61 00 00 cf"));
  // The listing is now bad while o.par exists from the build before; a refused build must leave
  // that older output as it was.
  dir.write("l.txt", "frobnicate\n");
  EXPECT_EQ(pardump(dir, {"--build", "l.txt", "o.par"}).exit_code, 1);
  EXPECT_EQ(dir.read("o.par.tmp"), "mine");
  EXPECT_EQ(dir.read("o.par"), hex_bytes("00 51 61 00 00 cf"));
  // link.par is still present after its refused build, and no temporary file has been added.
  EXPECT_EQ(dir.files(), (std::vector<std::string>{"l.txt", "link.par", "o.par", "o.par.tmp"}));
}

}  // namespace
