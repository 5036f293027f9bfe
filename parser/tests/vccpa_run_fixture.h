// A fixture that runs vccpa on one input in a scratch directory and keeps the record file it
// wrote, after checking it with pardump's parser-output checker.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/testkit/testkit.h"

namespace vccpa_testing {

// An input, the options it is compiled with and the record file it must give, as hex.
struct RecordCase {
  const char* what;
  std::string input;
  std::vector<std::string> options;
  std::string par_hex;
};

struct RunResult {
  testkit::RunResult run;
  bool par_exists = false;
  std::string par;
};

class VccpaRun : public ::testing::Test {
 protected:
  RunResult run(const std::string& input, const std::vector<std::string>& options = {}) {
    dir_.write("t.m", input);
    std::vector<std::string> args = options;
    args.push_back("t.m");
    testkit::RunOptions o;
    o.cwd = dir_.path();
    RunResult r;
    r.run = testkit::run(testkit::program("vccpa"), args, o);
    r.par_exists = dir_.exists("t.par");
    if (r.par_exists) {
      r.par = dir_.read("t.par");
      const auto check = testkit::run(testkit::program("pardump"), {"--check-parser", "t.par"}, o);
      EXPECT_EQ(check.exit_code, 0) << check.out << check.err;
      std::filesystem::remove(dir_ / "t.par");
    }
    return r;
  }
  // Each case compiles without a message and writes exactly its records (`prefix` goes before
  // every input).
  template <std::size_t N>
  void expect_records(const RecordCase (&cases)[N], const std::string& prefix = "") {
    for (const RecordCase& c : cases) {
      SCOPED_TRACE(c.what);
      const RunResult r = run(prefix + c.input, c.options);
      EXPECT_EQ(r.run.out, "");
      EXPECT_EQ(r.run.exit_code, 0);
      ASSERT_TRUE(r.par_exists);
      EXPECT_TRUE(testkit::same_bytes(r.par, testkit::hex_bytes(c.par_hex)));
    }
  }
  testkit::ScratchDir dir_;
};

}  // namespace vccpa_testing
