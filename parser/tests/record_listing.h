// vccpa run on one input in a scratch directory, its messages and exit status, and its record
// file as pardump lists it (operand records by their text only), checked by pardump; or the
// assembly text the whole chain makes of it.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "formats/record_reader.h"
#include "tools/pardump/listing.h"
#include "tools/pardump/pardump.h"
#include "tools/testkit/testkit.h"

namespace vccpa_testing {

struct Listed {
  int exit_code = 0;
  std::string out;      // the messages on standard output
  std::string listing;  // one record per line; empty when no record file was left
};

inline Listed listed_run(const std::string& input, const std::vector<std::string>& options = {}) {
  testkit::ScratchDir dir;
  dir.write("t.m", input);
  std::vector<std::string> args = options;
  args.push_back("t.m");
  testkit::RunOptions o;
  o.cwd = dir.path();
  const testkit::RunResult run = testkit::run(testkit::program("vccpa"), args, o);
  Listed l;
  l.exit_code = run.exit_code;
  l.out = run.out;
  if (!dir.exists("t.par")) return l;
  const std::string par = dir.read("t.par");
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(par.data()), par.size());
  pardump::Options check;
  check.check_parser = true;
  check.check_operands = true;
  std::ostringstream err;
  EXPECT_EQ(pardump::check_records(bytes, "t.par", check, nullptr, err), 0) << err.str();
  formats::RecordReader reader(bytes);
  for (;;) {
    formats::Record r;
    if (reader.next(r) != formats::ReadStatus::record) break;
    if (r.set == formats::CodeSet::primary && r.code == 0x43) r.operand = formats::OperandDescriptor{};
    l.listing += pardump::format_record(r, formats::Flavour::par) + "\n";
  }
  return l;
}

// Whether the listing holds these lines in this order (other lines may stand between them).
inline ::testing::AssertionResult has_lines_in_order(const std::string& listing, const std::vector<std::string>& lines) {
  std::size_t at = 0;
  for (const std::string& line : lines) {
    std::size_t found = listing.find(line + "\n", at);
    while (found != std::string::npos && found != 0 && listing[found - 1] != '\n') {
      found = listing.find(line + "\n", found + 1);
    }
    if (found == std::string::npos) {
      return ::testing::AssertionFailure() << "no line \"" << line << "\" (in order) in:\n" << listing;
    }
    at = found + line.size() + 1;
  }
  return ::testing::AssertionSuccess();
}

// The assembly text the passes after vccpa make of one input compiled under the model option.
inline std::string code_of(const std::string& input, const char* model) {
  testkit::ScratchDir dir;
  dir.write("t.m", input);
  testkit::RunOptions o;
  o.cwd = dir.path();
  EXPECT_EQ(testkit::run(testkit::program("vccpa"), {model, "t.m"}, o).exit_code, 0);
  EXPECT_EQ(testkit::run(testkit::program("vccp1"), {"t.par"}, o).exit_code, 0);
  EXPECT_EQ(testkit::run(testkit::program("vcccg"), {"t.p1"}, o).exit_code, 0);
  return dir.exists("t.asm") ? dir.read("t.asm") : std::string();
}

// vccpa's records of one input compiled under the model option, as pardump lists them in
// full.
inline std::string records_of(const std::string& input, const char* model) {
  testkit::ScratchDir dir;
  dir.write("t.m", input);
  testkit::RunOptions o;
  o.cwd = dir.path();
  EXPECT_EQ(testkit::run(testkit::program("vccpa"), {model, "t.m"}, o).exit_code, 0);
  return dir.exists("t.par") ? testkit::run(testkit::program("pardump"), {"t.par"}, o).out : std::string();
}

}  // namespace vccpa_testing
