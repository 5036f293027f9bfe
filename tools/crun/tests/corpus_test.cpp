// The run corpus: every program in tests/corpus, compiled as it is and with the pre-optimizer
// off (vcc -1), run on the simulated machine. Each must return 0 both ways, unless its first
// line marks it as documenting a known fault: then at least one of the two runs must not
// return 0, and a marked program that is right both ways fails, so that the mark goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/crun/crun.h"
#include "tools/testkit/testkit.h"

namespace {

namespace fs = std::filesystem;

// The programs the build saw.
const std::vector<std::string> built_programs = {
#include "corpus_names.inc"
};

// The programs run: all of them, or every other one in the sanitizer build, whose instrumented
// passes run several times slower and look for memory faults rather than wrong results (the
// fuzz runs and the other half's constructs in the rest of the suite cover the passes there).
std::vector<std::string> programs_run() {
  if (!testkit::sanitized_build) return built_programs;
  std::vector<std::string> half;
  for (std::size_t i = 0; i < built_programs.size(); i += 2) half.push_back(built_programs[i]);
  return half;
}

// The programs in the folder now.
std::vector<std::string> corpus_programs() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(testkit::source_path("tools/crun/tests/corpus"), ec)) {
    if (e.path().extension() == ".c") names.push_back(e.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class RunCorpus : public testing::TestWithParam<std::string> {};

TEST_P(RunCorpus, ReturnsZeroBothWays) {
  const fs::path file = testkit::source_path("tools/crun/tests/corpus") / (GetParam() + ".c");
  const std::string source = testkit::read_file(file);
  const std::optional<std::string> fault = crun::known_fault(source);
  std::string outcomes;
  bool all_right = true;
  for (const bool optimise : {true, false}) {
    crun::Options options;
    options.optimise = optimise;
    // The longest program runs some 300,000 instructions: a hang ends soon.
    options.max_instructions = 5'000'000;
    const crun::Result r = crun::run_file(file.string(), options);
    const std::string line = std::string(optimise ? "as compiled: " : "with -1: ") + crun::describe(r);
    outcomes += line + "\n";
    all_right = all_right && r.outcome == crun::Outcome::right;
    if (!fault) {
      EXPECT_EQ(r.outcome, crun::Outcome::right) << line;
    }
  }
  if (fault) {
    EXPECT_FALSE(all_right) << GetParam() << " is marked \"known fault: " << *fault
                            << "\" but returns 0 both ways: remove the mark";
    std::cout << "known fault (" << *fault << "):\n" << outcomes;
  }
}

// The program's name, after "KnownFault_" when it is marked.
std::string test_name(const testing::TestParamInfo<std::string>& info) {
  const std::string source =
      testkit::read_file(testkit::source_path("tools/crun/tests/corpus") / (info.param + ".c"));
  std::string name = (crun::known_fault(source) ? "KnownFault_" : "") + info.param;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Program, RunCorpus, testing::ValuesIn(programs_run()), test_name);

TEST(RunCorpusFiles, ThereAreProgramsAndEachHasMain) {
  const std::vector<std::string> names = corpus_programs();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names, built_programs) << "the corpus changed since the last build: rebuild";
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::string source = testkit::read_file(testkit::source_path("tools/crun/tests/corpus") / (name + ".c"));
    EXPECT_NE(source.find("main("), std::string::npos);
    const std::size_t mark = source.find("known fault");
    if (mark != std::string::npos) {
      EXPECT_TRUE(crun::known_fault(source).has_value()) << "the mark must be the first line";
    }
  }
}

}  // namespace
