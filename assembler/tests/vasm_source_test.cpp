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
  for (const char* source : {"        NOP\n        RTS", "        NOP\r\n        RTS", "        NOP\n        RTS\x1a"}) {
    ScratchDir dir;
    dir.write("l.asm", source);
    ASSERT_EQ(vasm(dir, {"-q", "-ns", "l.asm"}).exit_code, 0) << source;
    EXPECT_EQ(code_of(dir, "l.obj"), "EA\n60\n") << source;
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
  EXPECT_NE(r.out.find("       ***** long.asm : Line 1 *****\n       ***** SYNTAX ERROR *****\n"),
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

}  // namespace

namespace {

// A source that is a pipe keeps vasm in pass 1 until the test stops it with a signal.
TEST(Signals, TerminationRemovesTheFilesOfTheRun) {
  for (int sig : {SIGTERM, SIGINT}) {
    testkit::ScratchDir dir;
    const std::string fifo = (dir.path() / "p.asm").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string program = testkit::program("vasm").string();
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      if (::chdir(dir.path().c_str()) != 0) ::_exit(99);
      const int null = ::open("/dev/null", O_RDWR);
      ::dup2(null, 0);
      ::dup2(null, 1);
      ::execl(program.c_str(), "vasm", "-q", "-ns", "p.asm", "-d", static_cast<char*>(nullptr));
      ::_exit(98);
    }
    const int w = ::open(fifo.c_str(), O_WRONLY);
    ASSERT_GE(w, 0);
    const std::string lines = "        NOP\n        RTS\n";
    ASSERT_EQ(::write(w, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    // Wait until the object and listing files of the run exist (the pipe is no regular file).
    for (int i = 0; i < 500 && dir.files().size() < 2; ++i) ::usleep(10000);
    EXPECT_EQ(dir.files().size(), 2u);
    ::kill(pid, sig);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(w);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_TRUE(dir.files().empty());
    EXPECT_TRUE(dir.exists("p.asm"));
  }
}

}  // namespace
