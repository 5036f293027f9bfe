// The record file through both programs: vccp1 folds the operand-2 load into the compare,
// vcccg writes the folded form, which compares as C does.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "codegen/tests/vcccg_helpers.h"
#include "codegen/tests/vcccg_machine.h"
#include "tools/testkit/testkit.h"

namespace {

using namespace vcccg_test;

// reset_operand_number; operand "5" of char type; dec 1; ld_oper2_immed char; oper_compare char; end.
const std::string compare_with_5 =
    testkit::hex_bytes("00 42 00 43 35 00 00 01") + std::string(19, '\0') + testkit::hex_bytes("01 45 01 6b 01 01 00 cf");

testkit::RunResult vccp1(const testkit::ScratchDir& dir, const std::vector<std::string>& args) {
  testkit::RunOptions o;
  o.cwd = dir.path();
  o.timeout_seconds = 120;
  return testkit::run(testkit::program("vccp1"), args, o);
}

struct ChainCase {
  const char* what;
  std::vector<std::string> vccp1_args;
  std::string p1;     // the bytes vccp1 writes
  std::string lines;  // what vcccg writes between header and trailer
};

TEST(vcccg_chain, FoldedCompareThroughBothPrograms) {
  ASSERT_EQ(compare_with_5.size(), 35u);
  const std::string folded = testkit::hex_bytes("00 42 00 43 35 00 00 01") + std::string(19, '\0') +
                             testkit::hex_bytes("01 45 11 01 00 cf");
  const std::vector<ChainCase> cases = {
      {"optimised", {"t.par"}, folded, lines({"sec", "sbc #5"})},
      {"optimiser off", {"-1", "t.par"}, compare_with_5, lines({"lda #5", "sta __oper2", "sec", "sbc __oper2"})},
  };
  std::vector<std::string> outputs;
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(c.what);
    testkit::ScratchDir dir;
    dir.write("t.par", compare_with_5);
    auto r = vccp1(dir, c.vccp1_args);
    ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_FALSE(dir.exists("t.par"));
    ASSERT_TRUE(dir.exists("t.p1"));
    EXPECT_EQ(dir.read("t.p1"), c.p1);
    r = vcccg(dir, {"t.p1"});
    ASSERT_EQ(r.exit_code, 0) << r.out;
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(dir.exists("t.p1"));
    const std::string text = dir.read("t.asm");
    EXPECT_EQ(text, header + c.lines + end);
    EXPECT_EQ(assemble(dir, "t", text), "");
    outputs.push_back(body(text));
  }
  // The folded form compares the char in A with 5 as C does: Z equal, C unsigned >=, N != V
  // signed <. (The unfolded form loads operand 2 through A, so its operand 1 would come after.)
  const std::vector<unsigned> values = {0, 4, 5, 6, 0x7F, 0x80, 0x85, 0xFF};
  std::vector<std::string> setups;
  for (const unsigned a : values) {
    char reg[16];
    std::snprintf(reg, sizeof reg, "reg a=%02X\n", a);
    setups.push_back(reg);
  }
  std::string problem;
  const auto states = run_lines("", outputs[0], setups, 0x80, 1, problem);
  ASSERT_EQ(problem, "");
  for (std::size_t i = 0; i < values.size(); ++i) {
    const unsigned a = values[i], p = states[i].p;
    EXPECT_EQ((p & 0x02) != 0, a == 5) << a;
    EXPECT_EQ((p & 0x01) != 0, a >= 5) << a;
    EXPECT_EQ(((p & 0x80) != 0) != ((p & 0x40) != 0), static_cast<signed char>(a) < 5) << a;
  }
}

}  // namespace
