// End-to-end tests of source reading: line ends, the last line, long lines, byte 26, include
// files and the file-name record.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "assembler/tests/vasm_helpers.h"

namespace {

using testkit::ScratchDir;
using vasm_test::code_of;
using vasm_test::vasm;

TEST(LineEnds, CrLfAndLfGiveTheSameObject) {
  ScratchDir dir;
  const std::string lf = "* comment\nSTART   NOP\n\n        RTS\n        END     START\n";
  std::string crlf;
  for (char c : lf) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  dir.write("m.asm", lf);
  ASSERT_EQ(vasm(dir, {"-q", "-ns", "m.asm"}).exit_code, 0);
  const std::string from_lf = dir.read("m.obj");
  dir.write("m.asm", crlf);
  ASSERT_EQ(vasm(dir, {"-q", "-ns", "m.asm"}).exit_code, 0);
  EXPECT_TRUE(testkit::same_bytes(dir.read("m.obj"), from_lf));
}

TEST(LineEnds, LastLineWithoutLineFeedIsAssembled) {
  for (const char* source : {"        NOP\n        RTS", "        NOP\r\n        RTS", "        NOP\n        RTS\x1a",
                             "        NOP\n        RTS\x1a\x1a\x1a", "        NOP\n        RTS\n\x1a\x1a\x1a\x1a"}) {
    ScratchDir dir;
    dir.write("l.asm", source);
    ASSERT_EQ(vasm(dir, {"-q", "-ns", "l.asm"}).exit_code, 0) << source;
    EXPECT_EQ(code_of(dir, "l.obj"), "EA\n60\n") << source;
  }
}

// A source of nothing but end-of-file marks is an empty source, however many there are.
TEST(LineEnds, ASourceOfOnlyEndOfFileMarksIsEmpty) {
  for (int marks : {1, 2, 128}) {
    SCOPED_TRACE(marks);
    ScratchDir dir;
    dir.write("e.asm", std::string(static_cast<std::size_t>(marks), '\x1a'));
    const auto r = vasm(dir, {"-q", "-ns", "e.asm"});
    EXPECT_EQ(r.exit_code, 0) << r.out;
    EXPECT_EQ(code_of(dir, "e.obj"), "");
  }
}

TEST(LineEnds, ByteTwentySixInsideTheTextIsAnOrdinaryCharacter) {
  ScratchDir dir;
  std::string source = "* \x1a in a comment\n";
  for (int i = 0; i < 3000; ++i) source += "        NOP\n";  // past the first 16 K read
  source += "        RTS\n";
  dir.write("z.asm", source);
  ASSERT_EQ(vasm(dir, {"-q", "-ns", "z.asm"}).exit_code, 0);
  const std::string code = code_of(dir, "z.obj");
  EXPECT_EQ(code.size(), 3001u * 3u);
  EXPECT_EQ(code.substr(code.size() - 3), "60\n");
}

TEST(LineEnds, OverlongLineIsCutWithAnError) {
  ScratchDir dir;
  dir.write("long.asm", "        NOP     ;" + std::string(5000, 'x') + "\n        RTS\n");
  const auto r = vasm(dir, {"-q", "-ns", "long.asm"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.out.find("       ***** long.asm : Line 1 *****\n       ***** LINE TOO LONG (MORE THAN 510 CHARACTERS) *****\n"),
            std::string::npos);
  EXPECT_EQ(r.out.find("Line 2"), std::string::npos);
  // 510 characters are still a line.
  dir.write("ok.asm", "        NOP     ;" + std::string(510 - 17, 'x') + "\r\n");
  EXPECT_EQ(vasm(dir, {"-q", "-ns", "ok.asm"}).exit_code, 0);
}

TEST(Include, FilesNestEndAndReportTheirLines) {
  ScratchDir dir;
  dir.write("main.asm", "        NOP\n        INCLUDE inc.asm\n        INCLUDE inc.asm\n        CLC\n");
  dir.write("inc.asm", "        SEC\n        END\n        BAD\n");
  const auto r = vasm(dir, {"-q", "-ns", "main.asm"});
  ASSERT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(code_of(dir, "main.obj"), "EA\n38\n38\n18\n");
  const std::string dump = vasm_test::dump_of(dir, "main.obj");
  // The file-name record lists each file once, the count high byte first.
  EXPECT_NE(dump.find("file_names: 13 FF 00 02"), std::string::npos) << dump;
  // Every change of file is a FILENAME record.
  EXPECT_NE(dump.find("debug: 12 1B 01 00"), std::string::npos);
  EXPECT_NE(dump.find("debug: 12 1B 00 00\n  "), std::string::npos);
}

TEST(Include, ErrorLinesNameTheFileAsOpenedAndCountLines) {
  ScratchDir dir;
  std::filesystem::create_directories(dir.path() / "d1");
  std::filesystem::create_directories(dir.path() / "d2");
  dir.write("d2/inc.asm", "        NOP\n        BAD\n");
  dir.write("main.asm", "        INCLUDE inc.asm\n        BAD\n        INCLUDE missing.asm\n        BAD\n");
  testkit::RunOptions o;
  o.cwd = dir.path();
  o.set_env = {{"INCLUDE", "d1:d2"}};
  const auto r = testkit::run(testkit::program("vasm"), {"-q", "-ns", "main.asm"}, o);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.out.find("       ***** d2/inc.asm : Line 2 *****\n       ***** ILLEGAL MNEMONIC *****\n"),
            std::string::npos) << r.out;
  EXPECT_NE(r.out.find("       ***** main.asm : Line 2 *****\n       ***** ILLEGAL MNEMONIC *****\n"),
            std::string::npos) << r.out;
  EXPECT_NE(r.out.find("       ***** main.asm : Line 3 *****\n       ***** NON-EXISTENT INCLUDE FILE *****\n"),
            std::string::npos) << r.out;
  EXPECT_NE(r.out.find("       ***** main.asm : Line 4 *****\n       ***** ILLEGAL MNEMONIC *****\n"),
            std::string::npos) << r.out;
}

TEST(Include, NestingIsBounded) {
  ScratchDir dir;
  dir.write("self.asm", "        NOP\n        INCLUDE self.asm\n");
  const auto r = vasm(dir, {"-q", "-ns", "self.asm"});
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.out.find("ILLEGAL NESTED INCLUDE"), std::string::npos);
}

// An INCLUDE past the nesting limit is reported and passed over, and the assembly goes on to the
// end with its whole listing. Files that include themselves (or each other) twice would read
// 2^50 files: once the limit was reached, a file already open is not included again, so the
// refusals stay a few per level.
TEST(Include, NestingPastTheLimitIsReportedAndTheAssemblyGoesOn) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // included by main.asm: the first
  };
  const Case cases[] = {
      {"a file that includes itself once", {{"f.asm", " NOP\n INCLUDE f.asm\n"}}},
      {"a file that includes itself twice", {{"f.asm", " INCLUDE f.asm\n INCLUDE f.asm\n"}}},
      {"two files that include each other twice",
       {{"a.asm", " INCLUDE b.asm\n INCLUDE b.asm\n"}, {"b.asm", " INCLUDE a.asm\n INCLUDE a.asm\n"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    for (const auto& [name, text] : c.files) dir.write(name, text);
    dir.write("main.asm", "        SEC\n        INCLUDE " + c.files[0].first + "\nAFTER   CLC\n        END\n");
    const auto r = vasm(dir, {"-q", "-ns", "main.asm", "-d"});
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 1);
    std::size_t refusals = 0;
    for (std::size_t at = r.out.find("ILLEGAL NESTED INCLUDE"); at != std::string::npos;
         at = r.out.find("ILLEGAL NESTED INCLUDE", at + 1)) {
      ++refusals;
    }
    EXPECT_GE(refusals, 1u) << r.out;
    EXPECT_LE(refusals, 2u * 52u) << r.out;
    // The line after the INCLUDE was assembled and the listing was written to its end.
    ASSERT_TRUE(dir.exists("main.lst"));
    const std::string lst = dir.read("main.lst");
    EXPECT_NE(lst.find("AFTER   CLC"), std::string::npos);
    EXPECT_NE(lst.find("Errors : " + std::to_string(refusals)), std::string::npos) << lst.substr(lst.size() - 400);
    EXPECT_FALSE(dir.exists("main.obj"));
  }
}

}  // namespace

namespace {

// ASK with nothing to answer it keeps vasm waiting in pass 1, its object and printer listing
// open as temporary files, until the test stops it with a signal: every
// terminating signal removes the files of the run and leaves the old ones as they were.
TEST(Signals, TerminationRemovesTheFilesOfTheRun) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE}) {
    SCOPED_TRACE(sig);
    testkit::ScratchDir dir;
    dir.write("p.asm", "        NOP\nX       ASK     \"Value\"\n        RTS\n");
    dir.write("p.obj", "old object");
    dir.write("p.lst", "old listing");
    dir.write("p.prn", "old printer listing");
    int answer[2];
    ASSERT_EQ(::pipe(answer), 0);
    const std::string program = testkit::program("vasm").string();
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      if (::chdir(dir.path().c_str()) != 0) ::_exit(99);
      const int null = ::open("/dev/null", O_RDWR);
      ::dup2(answer[0], 0);
      ::dup2(null, 1);
      ::close(answer[1]);
      ::execl(program.c_str(), "vasm", "-q", "-ns", "p.asm", "-p", static_cast<char*>(nullptr));
      ::_exit(98);
    }
    ::close(answer[0]);
    // Wait until the two temporary files of the run exist beside the four files.
    for (int i = 0; i < 500 && dir.files().size() < 6; ++i) ::usleep(10000);
    EXPECT_EQ(dir.files().size(), 6u);
    ::kill(pid, sig);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(answer[1]);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(dir.files().size(), 4u);
    EXPECT_EQ(dir.read("p.obj"), "old object");
    EXPECT_EQ(dir.read("p.lst"), "old listing");
    EXPECT_EQ(dir.read("p.prn"), "old printer listing");
  }
}

}  // namespace

namespace {

// Files that are not plain readable text files: a directory, an endless device, a file whose
// reads fail. Each is refused at once with the system's reason; a missing file keeps the
// message of its own; a truncated source (no LF at its end) is read to its last byte.
TEST(BadInput, SourcesIncludesAndBincludesThatCannotBeRead) {
  struct Case {
    const char* what;
    const char* source;    // p.asm, unless `main` names another source
    const char* main;
    const char* message;   // a line of the output
    int exit_code;
  };
  const Case cases[] = {
      {"directory", "", "d.asm", "Can't Read File : d.asm (Is a directory)\n", 1},
      {"endless device", "", "zero.asm", "Can't Read File : zero.asm (not a regular file)\n", 1},
      {"failing reads", "", "mem.asm", "Can't Read File : mem.asm (Input/output error)\n", 1},
      {"missing", "", "none.asm", "Can't Find File : none.asm \n", 1},
      {"truncated", "        NOP\n        RTS", "p.asm", "", 0},
      {"INCLUDE a directory", "        INCLUDE d.asm\n", "p.asm",
       "       ***** CAN'T READ INCLUDE FILE (Is a directory) *****\n", 1},
      {"INCLUDE a device", "        INCLUDE zero.asm\n", "p.asm",
       "       ***** CAN'T READ INCLUDE FILE (not a regular file) *****\n", 1},
      {"INCLUDE failing reads", "        INCLUDE mem.asm\n", "p.asm", "Can't Read File : mem.asm (Input/output error)\n", 1},
      {"INCLUDE missing", "        INCLUDE none.asm\n", "p.asm", "       ***** NON-EXISTENT INCLUDE FILE *****\n", 1},
      {"BINCLUDE a device", "        BINCLUDE zero.asm\n", "p.asm",
       "       ***** CAN'T READ INCLUDE FILE (not a regular file) *****\n", 1},
      {"BINCLUDE failing reads", "        BINCLUDE mem.asm\n", "p.asm",
       "       ***** CAN'T READ INCLUDE FILE (Input/output error) *****\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    std::filesystem::create_directory(dir.path() / "d.asm");
    std::filesystem::create_symlink("/dev/zero", dir.path() / "zero.asm");
    std::filesystem::create_symlink("/proc/self/mem", dir.path() / "mem.asm");
    dir.write("p.asm", c.source);
    const auto r = vasm(dir, {"-q", "-ns", c.main});
    EXPECT_FALSE(r.timed_out);  // an endless device is refused, never read
    EXPECT_EQ(r.exit_code, c.exit_code) << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    if (c.exit_code == 0) {
      EXPECT_EQ(code_of(dir, "p.obj"), "EA\n60\n");
    } else {
      EXPECT_FALSE(dir.exists("p.obj"));
    }
  }
}

// No output of a run replaces a file the run read: an object named like an INCLUDE file, a
// printer listing that cannot be kept. The run fails and says why.
TEST(BadInput, OutputsNeverReplaceInputsAndFailuresAreReported) {
  ScratchDir dir;
  dir.write("main.asm", "        INCLUDE inc.asm\n        NOP\n");
  dir.write("inc.asm", "        RTS\n");
  auto r = vasm(dir, {"-q", "-ns", "main.asm", "inc.asm"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.out.find("Can't Create Object File : inc.asm (it would replace an input file)\n"), std::string::npos)
      << r.out;
  EXPECT_EQ(dir.read("inc.asm"), "        RTS\n");

  // A disk listing that would replace the source, or that cannot be made, names its reason
  // after the usual line.
  dir.write("l.lst", "        NOP\n");
  r = vasm(dir, {"-q", "-ns", "l.lst", "-d"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.out.find("Can't Create Disk Listing File\n\nSystem Error.  Disk May Be Full (it would replace the source)\n"),
            std::string::npos) << r.out;
  EXPECT_EQ(dir.read("l.lst"), "        NOP\n");
  r = vasm(dir, {"-q", "-ns", "main.asm", "-d,nowhere"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.out.find("Can't Create Disk Listing File\n\nSystem Error.  Disk May Be Full ("), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("nowhere/main.lst: No such file or directory)\n"), std::string::npos) << r.out;

  std::filesystem::create_directory(dir.path() / "main.prn");
  r = vasm(dir, {"-q", "-ns", "main.asm", "-p"});
  EXPECT_EQ(r.exit_code, 1);
  // Refused where it is opened, with the real cause, not when the finished file is renamed.
  EXPECT_NE(r.out.find("Can't Create Printer Listing File : main.prn (can't create main.prn: Is a directory)\n"),
            std::string::npos) << r.out;
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "main.prn"));
  for (const std::string& f : dir.files()) EXPECT_EQ(f.find(".tmp-"), std::string::npos) << f;
}

// Past a file-size limit the object cannot be written: the full-disk message, status 1 and no
// temporary left, not the end by the limit's signal.
TEST(BadInput, AFileSizeLimitGivesTheFullDiskMessage) {
  ScratchDir dir;
  std::string source = " ORG $1000\n";
  for (int i = 0; i < 200; ++i) source += " DB 1,2,3,4,5,6,7,8,9,10\n";
  dir.write("big.asm", source + " END\n");
  testkit::RunOptions o;
  o.cwd = dir.path();
  o.unset_env = {"INCLUDE"};
  const auto r = testkit::run_with_file_size_limit(testkit::program("vasm"), {"-q", "-ns", "big.asm"}, 1, o);
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.out.find("\nSystem Error.  Disk May Be Full\n"), std::string::npos) << r.out;
  EXPECT_EQ(dir.files(), std::vector<std::string>{"big.asm"});
}

// An output that is a directory is refused at the start with its cause, before any source line.
TEST(BadInput, OutputsThatAreDirectoriesAreRefusedAtTheStart) {
  struct Case {
    const char* output;
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {"main.obj", {"-q", "-ns", "main.asm"}, "Can't Create Object File \n\nSystem Error.  Is a directory\n"},
      {"main.lst", {"-q", "-ns", "main.asm", "-d"},
       "Can't Create Disk Listing File\n\nSystem Error.  Disk May Be Full (can't create main.lst: Is a directory)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    ScratchDir dir;
    dir.write("main.asm", "        NOP\n");
    std::filesystem::create_directory(dir.path() / c.output);
    const auto r = vasm(dir, c.args);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / c.output));
    EXPECT_EQ(dir.files(), std::vector<std::string>{"main.asm"});
  }
}

}  // namespace
