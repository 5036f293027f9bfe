// The C corpus: pre-processed programs that use every statement, declaration form and operator
// the parser translates. Each compiles with vccpa without an error, and its record file passes
// the record-structure check and the operand balance.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tools/pardump/pardump.h"
#include "tools/testkit/testkit.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> corpus_files() {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(testkit::source_path("driver/tests/fixtures/corpus"))) {
    if (e.path().extension() == ".m") files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(Corpus, EveryProgramCompilesAndItsRecordsBalance) {
  const std::vector<fs::path> files = corpus_files();
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    testkit::ScratchDir dir;
    const std::string base = file.stem().string();
    dir.write(base + ".m", testkit::read_file(file));
    testkit::RunOptions o;
    o.cwd = dir.path();
    const testkit::RunResult run = testkit::run(testkit::program("vccpa"), {base + ".m"}, o);
    EXPECT_EQ(run.exit_code, 0) << run.out;
    EXPECT_EQ(run.out.find(" : Warning : "), std::string::npos) << run.out;
    ASSERT_TRUE(dir.exists(base + ".par"));
    const std::string par = dir.read(base + ".par");
    pardump::Options check;
    check.check_parser = true;
    check.check_operands = true;
    std::ostringstream err;
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(par.data()), par.size());
    EXPECT_EQ(pardump::check_records(bytes, base + ".par", check, nullptr, err), 0) << err.str();
  }
}

}  // namespace
