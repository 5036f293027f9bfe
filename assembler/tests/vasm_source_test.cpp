// End-to-end tests of source reading: line ends, the last line, long lines, byte 26, include
// files and the file-name record.
#include <gtest/gtest.h>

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
