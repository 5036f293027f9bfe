// Golden tests of whole files through vccpa: the records of the first function body, the
// standard output and the exit status, with the operand-number balance checked on every file.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "formats/record_reader.h"
#include "tools/pardump/listing.h"
#include "tools/pardump/pardump.h"
#include "tools/testkit/testkit.h"

namespace {

// One record per line as pardump lists it; operand records show their text only.
std::string body_listing(const std::string& par) {
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(par.data()), par.size());
  // The reader works on a view of par, so par must outlive the loop.
  formats::RecordReader reader(bytes);
  std::string out;
  bool inside = false;
  for (;;) {
    formats::Record r;
    const formats::ReadStatus s = reader.next(r);
    // A read error ends the listing just as the end of data does. Files therefore runs
    // check_records first, which reports a damaged file.
    if (s != formats::ReadStatus::record) break;
    if (r.set == formats::CodeSet::primary && r.code == 0x48) {
      inside = true;
      continue;
    }
    // This test stands before the one for inside, so a 0xBC ahead of any 0x48 gives an empty
    // listing. Neither of the two bracketing records is listed.
    if (r.set == formats::CodeSet::primary && r.code == 0xBC) break;
    if (!inside) continue;
    if (r.set == formats::CodeSet::primary && r.code == 0x43) {
      r.operand = formats::OperandDescriptor{};
    }
    out += pardump::format_record(r, formats::Flavour::par) + "\n";
  }
  return out;
}

// The name is the stem of the fixture's .m, .out and .expected files.
struct Golden {
  const char* name;
  int exit_status;
};

TEST(ExpressionGolden, Files) {
  const Golden cases[] = {
      {"plain_assignment", 0}, {"syntax_error", 1},   {"unassigned_local", 0},
      {"string_literal", 0},   {"local_initializer", 0},
      {"call_with_prototype", 0}, {"comma_value", 0},
      {"arithmetic_immediate_and_folding", 0},
      {"operation_types_and_loads", 0},
      {"arithmetic_operators", 0},
      {"unary_operators", 0},
      {"folding", 0},
      {"folding_errors", 1},
      {"or_chain_condition", 0}, {"comparison_value", 0}, {"negate_in_place", 0},
      {"not_over_value_comparison", 0}, {"negated_chain_in_chain", 0},
      {"array_rows", 0},
  };
  const auto fixtures = testkit::source_path("parser/tests/fixtures");
  for (const Golden& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::ScratchDir dir;
    const std::string base = c.name;
    // Each fixture is compiled as T.m in its own directory, so the output is T.par whatever the
    // fixture is called.
    dir.write("T.m", testkit::read_file(fixtures / (base + ".m")));
    testkit::RunOptions o;
    o.cwd = dir.path();
    const testkit::RunResult run = testkit::run(testkit::program("vccpa"), {"T.m"}, o);
    const auto out_file = fixtures / (base + ".out");
    // A fixture without a .out file must print nothing.
    EXPECT_EQ(run.out, std::filesystem::exists(out_file) ? testkit::read_file(out_file) : "");
    EXPECT_EQ(run.exit_code, c.exit_status);
    // The compiler pass has to remove its input, also when it exits with status 1.
    EXPECT_FALSE(dir.exists("T.m"));
    const auto expected_file = fixtures / (base + ".expected");
    // A missing .expected file is itself an expectation: no T.par may be left behind.
    if (!std::filesystem::exists(expected_file)) {
      EXPECT_FALSE(dir.exists("T.par"));
      continue;
    }
    // Without T.par the read below has nothing to work on, so this ends the whole test, later
    // fixtures included.
    ASSERT_TRUE(dir.exists("T.par"));
    const std::string par = dir.read("T.par");
    pardump::Options check;
    check.check_parser = true;
    check.check_operands = true;
    std::ostringstream err;
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(par.data()), par.size());
    EXPECT_EQ(pardump::check_records(bytes, "T.par", check, nullptr, err), 0) << err.str();
    EXPECT_EQ(body_listing(par), testkit::read_file(expected_file));
  }
}

}  // namespace
