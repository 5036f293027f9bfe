// Golden tests of indexing, member access, increments, decrements and indirection through
// vccpa: the records of every function body, the messages and the exit status, with the
// operand-number balance checked on every file written.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "formats/record_reader.h"
#include "tools/pardump/listing.h"
#include "tools/pardump/pardump.h"
#include "tools/testkit/testkit.h"

namespace {

// The records of each function body, one per line as pardump lists them (operand records show
// their text only); a line "-- body" opens each body.
std::string bodies_listing(const std::string& par) {
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(par.data()), par.size());
  formats::RecordReader reader(bytes);
  std::string out;
  bool inside = false;
  for (;;) {
    formats::Record r;
    if (reader.next(r) != formats::ReadStatus::record) break;
    const bool primary = r.set == formats::CodeSet::primary;
    if (primary && r.code == 0x48) {
      inside = true;
      out += "-- body\n";
      continue;
    }
    if (primary && r.code == 0xBC) inside = false;
    if (!inside) continue;
    if (primary && r.code == 0x43) r.operand = formats::OperandDescriptor{};
    out += pardump::format_record(r, formats::Flavour::par) + "\n";
  }
  return out;
}

struct Golden {
  const char* name;
  std::vector<std::string> options;
  int exit_status;
};

TEST(MemoryAccessGolden, Files) {
  const Golden cases[] = {
      {"array_index_value", {}, 0},
      {"increment_statements", {}, 0},
      {"index_examples", {"-mc"}, 0},
      {"index_contexts", {}, 0},
      {"index_structures", {}, 0},
      {"index_rows", {}, 0},
      {"index_errors", {}, 1},
      {"member_examples", {}, 0},
      {"member_cases", {}, 0},
      {"member_bit_fields", {}, 0},
      {"member_errors", {}, 1},
      {"member_forward", {}, 0},
      {"member_forward_undefined", {}, 1},
      {"increments", {}, 0},
      {"banked_increments", {}, 0},
      {"indirection", {}, 0},
      {"increment_errors", {}, 1},
      {"chained_assignment", {}, 0},
      {"in_place_through_pointer", {}, 0},
      {"member_structure_pointer_steps", {}, 0},
      {"member_bit_field_steps", {}, 0},
      {"structure_pointer_step_through_pointer", {}, 0},
  };
  const auto fixtures = testkit::source_path("parser/tests/fixtures/memory");
  for (const Golden& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::ScratchDir dir;
    const std::string base = c.name;
    dir.write("T.m", testkit::read_file(fixtures / (base + ".m")));
    testkit::RunOptions o;
    o.cwd = dir.path();
    std::vector<std::string> args = c.options;
    args.push_back("T.m");
    const testkit::RunResult run = testkit::run(testkit::program("vccpa"), args, o);
    const auto out_file = fixtures / (base + ".out");
    EXPECT_EQ(run.out, std::filesystem::exists(out_file) ? testkit::read_file(out_file) : "");
    EXPECT_EQ(run.exit_code, c.exit_status);
    const auto expected_file = fixtures / (base + ".expected");
    if (!std::filesystem::exists(expected_file)) {
      EXPECT_FALSE(dir.exists("T.par"));
      continue;
    }
    ASSERT_TRUE(dir.exists("T.par"));
    const std::string par = dir.read("T.par");
    pardump::Options check;
    check.check_parser = true;
    check.check_operands = true;
    std::ostringstream err;
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(par.data()), par.size());
    EXPECT_EQ(pardump::check_records(bytes, "T.par", check, nullptr, err), 0) << err.str();
    EXPECT_EQ(bodies_listing(par), testkit::read_file(expected_file));
  }
}

// A structure pointer moved by an integer still points to its structure: "->" and "*" then "."
// apply to the result, the step is the structure's size (7) and the member is the one of that
// structure, whatever structure was read last in the expression.
TEST(MemoryAccessGolden, MembersThroughMovedStructurePointers) {
  const std::string head =
      ".filename t.c\nstruct t { int a; long b; char c; };\nstruct u { char k; int a; };\n"
      "struct t *q, ta[3];\nstruct u v;\nint k, i;\nlong l;\nmain()\n{\n  ";
  const struct {
    const char* statement;
    std::vector<std::string> members;  // the member offsets of the element records, in order
    const char* out;
  } cases[] = {
      {"k = (q + 1)->a;", {"0"}, ""},
      {"k = (1 + q)->c;", {"6"}, ""},
      {"l = (q - 1)->b;", {"2"}, ""},
      {"k = (q + i)->c;", {"6"}, ""},
      {"if ((q + i)->a) k = 1;", {"0"}, ""},
      {"l = (*(q + 1)).b;", {"2"}, ""},
      {"k = (ta + 1)->c;", {"6"}, ""},
      {"k = (q + v.a)->a;", {"0"}, ""},
      {"k = (q + v.a)->k;", {}, "t.c : Line #     9 : Not a Structure Member -> k\nt.c : Errors : 1  Warnings : 0\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.statement);
    testkit::ScratchDir dir;
    dir.write("T.m", head + c.statement + "\n}\n");
    testkit::RunOptions o;
    o.cwd = dir.path();
    const testkit::RunResult run = testkit::run(testkit::program("vccpa"), {"T.m"}, o);
    EXPECT_EQ(run.out, c.out);
    if (*c.out != '\0') {
      EXPECT_EQ(run.exit_code, 1);
      continue;
    }
    EXPECT_EQ(run.exit_code, 0);
    ASSERT_TRUE(dir.exists("T.par"));
    std::vector<std::string> lines;
    std::istringstream in(bodies_listing(dir.read("T.par")));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // An element record of a member follows its member operand, its structure operand and
    // one dec_operand_number (a member of a named structure is folded into one operand).
    std::vector<std::string> members;
    bool step = false;
    for (std::size_t n = 0; n < lines.size(); ++n) {
      step = step || lines[n] == "operand \"7\"";
      if (lines[n].starts_with("element_") && n >= 3 && lines[n - 3].starts_with("operand") &&
          lines[n - 2].starts_with("operand")) {
        members.push_back(lines[n - 3]);
      }
    }
    for (std::string& m : members) m = m.substr(m.find('"') + 1, m.rfind('"') - m.find('"') - 1);
    EXPECT_EQ(members, c.members);
    EXPECT_TRUE(step);
  }
}

}  // namespace
