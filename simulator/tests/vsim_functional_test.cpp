// The functional test images run by vsim from a command file to their success points, agreeing with m65run.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "simulator/tests/vsim_runs.h"
#include "tools/testkit/testkit.h"

namespace {

namespace fs = std::filesystem;

fs::path functional_tests() { return testkit::shared_dir() / "testdata" / "6502-functional-tests"; }

// The last text the transcript shows in each register field (PC 3, A X Y SP P 5 to 9).
std::map<int, std::string> last_registers(const std::string& transcript) {
  std::map<int, std::string> regs;
  const std::regex put(R"re(^PUT vsimp\.([3-9]) "([0-9a-f]+)"$)re");
  std::istringstream in(transcript);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_match(line, m, put)) regs[std::stoi(m[1])] = m[2];
  }
  return regs;
}

std::string upper(std::string t) {
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return t;
}

struct image_case {
  const char* file;
  const char* chip;   // vsim's name
  const char* m65run_chip;
  const char* stop;   // the success address
  const char* m65run_run;  // m65run's run up to it
};

class VsimFunctional : public ::testing::TestWithParam<image_case> {};

TEST_P(VsimFunctional, ImageReachesItsSuccessPointAsM65runDoes) {
  const image_case& c = GetParam();
  const fs::path image = functional_tests() / c.file;
  if (!fs::exists(image)) GTEST_SKIP() << image << " is absent (VT_SHARED_DIR names the folder that holds testdata/)";
  testkit::ScratchDir dir;
  fs::copy_file(image, dir / "image.bin");
  dir.write("run.scf", std::string("sc ") + c.chip + "\nmk 0, 0\nmp 400\nsb " + c.stop + "\ngo\ndd " + c.stop + ", " +
                           c.stop + ", yes, Labels, end.dis\nexit\n");
  // The runaway stop: a program caught in a failure loop is broken off at the 300000th poll.
  const std::string keys = "BREAK-AFTER-POLLS 300000\n";
  const testkit::RunResult r =
      vsim_tests::run_vsim(dir, {"-x", "-s", "run.scf", "image.bin"}, keys, {.timeout_seconds = 600}).run;
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  ASSERT_TRUE(dir.exists("end.dis")) << "GO did not reach the breakpoint";
  const std::map<int, std::string> regs = last_registers(dir.read("vsim.log"));
  ASSERT_EQ(regs.size(), 6u);
  EXPECT_EQ(upper(regs.at(3)), upper(c.stop));

  testkit::RunOptions mo;
  mo.stdin_text = std::string("chip ") + c.m65run_chip + "\nstackcheck off\nload " + image.string() +
                  " 0\nreg pc=400\n" + c.m65run_run + "\nregs\n";
  mo.timeout_seconds = 600;
  const testkit::RunResult m = testkit::run(testkit::program("m65run"), {}, mo);
  ASSERT_EQ(m.exit_code, 0) << m.err;
  const std::string expected = "PC=" + upper(regs.at(3)) + " A=" + upper(regs.at(5)) + " X=" + upper(regs.at(6)) +
                               " Y=" + upper(regs.at(7)) + " S=" + upper(regs.at(8)) + " P=" + upper(regs.at(9)) + " ";
  EXPECT_EQ(m.out.substr(0, expected.size()), expected) << m.out;
}

INSTANTIATE_TEST_SUITE_P(
    Images, VsimFunctional,
    ::testing::Values(image_case{"65C02_extended_opcodes_test_skip_nops.bin", "r65c02", "r65c02", "24f1", "run until=24f1"},
                      image_case{"6502_functional_test.bin", "6502", "6502", "344b", "run until=344b"}),
    [](const ::testing::TestParamInfo<image_case>& i) { return i.index == 0 ? std::string("cmos") : std::string("nmos"); });

}  // namespace
