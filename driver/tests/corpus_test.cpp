// The C corpus: pre-processed programs that use every statement, declaration form and operator
// the parser translates. Each compiles with vccpa without an error, and its record file passes
// the record-structure check and the operand balance; vcc takes each through the whole chain to
// an object module, and with -C every function of it carries its debug records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tools/objdump65/objdump.h"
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

// The names of the functions a program defines: a line outside every brace that holds '(' and
// does not end in ';' begins a definition; its name stands just before the '('.
std::vector<std::string> defined_functions(const std::string& source) {
  std::vector<std::string> names;
  std::istringstream in(source);
  std::string line;
  int depth = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t paren = line.find('(');
    if (depth == 0 && line.front() != '.' && paren != std::string::npos && line.find(';') == std::string::npos) {
      std::size_t end = paren;
      while (end > 0 && line[end - 1] == ' ') --end;
      std::size_t begin = end;
      while (begin > 0 && (std::isalnum(static_cast<unsigned char>(line[begin - 1])) != 0 || line[begin - 1] == '_')) --begin;
      if (begin < end) names.push_back(line.substr(begin, end - begin));
    }
    for (const char c : line) depth += c == '{' ? 1 : c == '}' ? -1 : 0;
  }
  return names;
}

// The dump of an object module, or a failure naming why it could not be read.
std::string dump_of(const std::string& object) {
  std::string out, error;
  const std::vector<std::uint8_t> bytes(object.begin(), object.end());
  EXPECT_TRUE(objdump65::dump_object(bytes, {}, &out, &error)) << error;
  return out;
}

// The stream text of a function's debug record: kind 2, then the function's name and its NUL.
std::string function_debug_record(const std::string& name) {
  std::string text = "debug: 12 02";
  char hex[4];
  for (const char c : "_" + name) {
    std::snprintf(hex, sizeof hex, " %02X", static_cast<unsigned char>(c));
    text += hex;
  }
  return text + " 00 ";
}

TEST(Corpus, EveryProgramCompilesThroughTheChainToAnObjectModule) {
  for (const fs::path& file : corpus_files()) {
    SCOPED_TRACE(file.filename().string());
    testkit::ScratchDir dir;
    const std::string base = file.stem().string();
    dir.write(base + ".m", testkit::read_file(file));
    testkit::RunOptions o;
    o.cwd = dir.path();
    const testkit::RunResult run = testkit::run(testkit::program("vcc"), {"-s", base + ".m"}, o);
    EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
    ASSERT_TRUE(dir.exists(base + ".obj"));
    EXPECT_NE(dump_of(dir.read(base + ".obj")).find("\nstream\n"), std::string::npos);
  }
}

TEST(Corpus, WithDebugLinesEveryFunctionHasItsDebugRecords) {
  for (const fs::path& file : corpus_files()) {
    SCOPED_TRACE(file.filename().string());
    testkit::ScratchDir dir;
    const std::string base = file.stem().string();
    const std::string source = testkit::read_file(file);
    dir.write(base + ".m", source);
    // The C file the debug records point into: the program without its .filename line.
    const std::string c_name = source.substr(std::string(".filename ").size(), source.find('\n') - std::string(".filename ").size());
    dir.write(c_name, source.substr(source.find('\n') + 1));
    testkit::RunOptions o;
    o.cwd = dir.path();
    const testkit::RunResult run = testkit::run(testkit::program("vcc"), {"-s", "-C", base + ".m"}, o);
    EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
    ASSERT_TRUE(dir.exists(base + ".obj"));
    const std::string dump = dump_of(dir.read(base + ".obj"));
    const std::vector<std::string> functions = defined_functions(source);
    EXPECT_FALSE(functions.empty());
    for (const std::string& name : functions) {
      EXPECT_NE(dump.find(function_debug_record(name)), std::string::npos) << name;
    }
  }
}

}  // namespace
