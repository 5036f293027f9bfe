// README's walk-through, run as it is written there: the commands are taken from README.md
// itself and run by the shell in a folder `try/` beside a `build/bin` that is the built one, in
// a scratch folder that stands for the clone's top.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/testkit/testkit.h"

namespace {

namespace fs = std::filesystem;

const std::string& readme() {
  static const std::string text = testkit::read_file(testkit::source_path("README.md"));
  return text;
}

// The indented README line that begins with `start` (after its four blanks), without them.
std::string command_line(const std::string& start) {
  const std::size_t at = readme().find("\n    " + start);
  if (at == std::string::npos) return {};
  const std::size_t from = at + 5;
  return readme().substr(from, readme().find('\n', from) - from);
}

// The indented block that begins with `first`, its lines without their four blanks.
std::string block(const std::string& first) {
  std::size_t at = readme().find("\n    " + first);
  if (at == std::string::npos) return {};
  std::string out;
  for (++at; readme().compare(at, 4, "    ") == 0;) {
    const std::size_t end = readme().find('\n', at);
    out += readme().substr(at + 4, end - at - 4) + "\n";
    at = end + 1;
  }
  return out;
}

class Walkthrough : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "build");
    fs::create_directory_symlink(testkit::bin_dir(), root_ / "build" / "bin");
    fs::create_directories(try_);
  }

  testkit::RunResult shell(const std::string& command) const {
    testkit::RunOptions o;
    o.cwd = try_;
    o.unset_env = {"INCLUDE", "VTLINK"};
    o.timeout_seconds = 120;
    return testkit::run("/bin/sh", {"-c", command}, o);
  }

  // The vmp stand-in as README gives it, saved as try/vmp and made executable.
  void save_vmp() const {
    const std::string script = block("#!/bin/sh");
    ASSERT_FALSE(script.empty());
    testkit::write_file(try_ / "vmp", script);
    fs::permissions(try_ / "vmp", fs::perms::owner_all);
  }

  testkit::ScratchDir dir_;
  fs::path root_ = dir_ / "clone";  // stands for the clone's top
  fs::path try_ = root_ / "try";
};

TEST_F(Walkthrough, TheSetUpAssemblesThroughTheDriverInTry) {
  const std::string line = command_line("cmake -S . -B build -G Ninja -DVT_WERROR=ON && cmake --build build && mkdir");
  const std::string built = "cmake --build build && ";
  ASSERT_NE(line.find(built), std::string::npos) << line;
  // The build is this one; the rest runs from the clone's top.
  testkit::RunOptions o;
  o.cwd = root_;
  const auto r = testkit::run("/bin/sh", {"-c", line.substr(line.find(built) + built.size())}, o);
  EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_TRUE(fs::exists(try_ / "demo.obj"));
  EXPECT_NE(r.out.find("A9 01"), std::string::npos) << r.out;
}

TEST_F(Walkthrough, TheVmpStandInTakesACFileThroughTheChain) {
  save_vmp();
  const std::string line = command_line("chmod +x vmp && ");
  ASSERT_FALSE(line.empty());
  auto r = shell(line);
  EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_EQ(r.out, "demo.c: right\n");
  EXPECT_TRUE(fs::exists(try_ / "demo.asm"));
  EXPECT_TRUE(fs::exists(try_ / "demo.obj"));
  EXPECT_FALSE(fs::exists(try_ / "demo.m"));
  // A message names the C file and its line: after an included file, and past a gap that cpp
  // marks inside a function.
  testkit::write_file(try_ / "decl.h", "int b;\n\nint c;\n");
  testkit::write_file(try_ / "bad.c", "int main()\n{ return 0 +; }\n");
  testkit::write_file(try_ / "inc.c", "#include \"decl.h\"\n\nint main()\n{\n    return b +;\n}\n");
  testkit::write_file(try_ / "gap.c", "int main()\n{\n" + std::string(20, '\n') + "    return 0 +;\n}\n");
  const struct {
    const char* file;
    const char* message;
  } cases[] = {
      {"bad.c", "bad.c : Line #     2 : "},
      {"inc.c", "inc.c : Line #     5 : "},
      {"gap.c", "gap.c : Line #    23 : "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    r = shell(std::string("../build/bin/vcc ") + c.file);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
  }
  // A file cpp fails on fails in vmp: nothing more runs.
  testkit::write_file(try_ / "miss.c", "#include \"nothere.h\"\nint main() { return 0; }\n");
  r = shell("../build/bin/vcc miss.c");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_FALSE(fs::exists(try_ / "miss.m"));
  EXPECT_FALSE(fs::exists(try_ / "miss.obj"));
  // -pDIR: NAME.m is made in DIR; -I and -D reach cpp.
  fs::create_directories(try_ / "inc");
  fs::create_directories(try_ / "work");
  testkit::write_file(try_ / "inc" / "seven.h", "#define SEVEN 7\n");
  testkit::write_file(try_ / "opt.c", "#include \"seven.h\"\nint main() { return SEVEN - SIX; }\n");
  r = shell("../build/bin/vcc -Iinc -pwork -DSIX=6 -S opt.c && grep -c . work/opt.asm");
  EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
}

TEST_F(Walkthrough, AnAssemblyProgramRunsInM65run) {
  const std::string line = command_line("printf '        LDX #0");
  ASSERT_FALSE(line.empty());
  const auto r = shell(line);
  EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_EQ(r.out.rfind("05\nPC=030A ", 0), 0u) << r.out;
  EXPECT_NE(r.out.find(" X=05 "), std::string::npos) << r.out;
}

// The m65run example of the public functional test, from the clone's top with the images in
// ../shared as the tests find them.
TEST_F(Walkthrough, TheFunctionalTestExampleEndsInItsSuccessLoop) {
  const fs::path images = testkit::shared_dir() / "testdata";
  if (!fs::exists(images / "6502-functional-tests" / "6502_functional_test.bin")) {
    GTEST_SKIP() << images << " is absent";
  }
  const std::string line = command_line("  printf 'chip 6502\\nstackcheck off\\nload ../shared/");
  ASSERT_FALSE(line.empty());
  fs::create_directories(dir_ / "shared");
  fs::create_directory_symlink(images, dir_ / "shared" / "testdata");
  testkit::RunOptions o;
  o.cwd = root_;
  const auto r = testkit::run("/bin/sh", {"-c", line.substr(2)}, o);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "PC=3469 A=F0 X=0E Y=FF S=FF P=F1 CYC=96241367\n");
}

// The cycle count vsim's assembly screen shows last in a transcript, or -1.
long last_cycles(const std::string& log) {
  const std::size_t at = log.rfind("Cycles :");
  if (at == std::string::npos) return -1;
  return std::strtol(log.c_str() + at + 8, nullptr, 10);
}

// Headless, a go in a command file stops at the first poll once the key script has run out,
// unless BREAK-AFTER-POLLS gives it room.
TEST_F(Walkthrough, AGoFromACommandFileStopsWhenTheKeysRunOut) {
  // INC $80, BNE back, INC $81, JMP $0300 from 0x0300 (the reset vector): it never ends; its
  // instructions take four cycles each.
  std::string image(0x10000, '\0');
  const std::string code = testkit::hex_bytes("E6 80 D0 FC E6 81 4C 00 03");
  image.replace(0x300, code.size(), code);
  image[0xFFFC] = 0x00;
  image[0xFFFD] = 0x03;
  testkit::write_file(try_ / "p.tsk", image);
  testkit::write_file(try_ / "p.acf", "go\n");
  const struct {
    const char* keys;
    long low, high;  // the cycles the run took
  } cases[] = {
      {"", 3000, 5000},                          // the first poll, 1000 instructions in
      {"BREAK-AFTER-POLLS 50\n", 190000, 210000},  // the 50th poll
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    testkit::write_file(try_ / "p.keys", c.keys);
    testkit::RunOptions o;
    o.cwd = try_;
    o.set_env = {{"PPTERM", "script"}, {"PPKEYS", "p.keys"}, {"PPLOG", "p.log"}};
    o.unset_env = {"SIM_ACF", "VSIM_ACF", "PANELS"};
    const auto r = testkit::run(testkit::program("vsim"), {"p.tsk"}, o);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    const long cycles = last_cycles(testkit::read_file(try_ / "p.log"));
    EXPECT_GE(cycles, c.low);
    EXPECT_LE(cycles, c.high);
  }
}

}  // namespace
