// The inline operator templates run on the simulated machine: for each operator, type and
// operand-2 form (in __oper2, immediate, static, in the frame near and far), a table of operand
// values gives the C result (the operators that call a run-time routine need the run-time
// library, which is outside this tool set).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "codegen/tests/vcccg_helpers.h"
#include "codegen/tests/vcccg_machine.h"

namespace {

using vcccg_test::body;
using vcccg_test::translate;

struct Result {
  unsigned a = 0, p = 0, oper1 = 0;
};

// The frame offset symbol of code outside a function, and the static _v.
const std::string operand_equates = "_v\t\tequ\t$90\n?LSC0\t\tequ\t0\n";
// Where operand 2 lies in the frame: the software stack at $2000, near offset 4, far offset 300.
constexpr unsigned stack_base = 0x2000, near_offset = 4, far_offset = 300;

// Runs the lines once per (a, b) pair: operand 1 in A (char) and __oper1, operand 2 in
// __oper2, in _v and at both frame offsets.
std::vector<Result> run_pairs(const std::string& lines, const std::vector<std::pair<unsigned, unsigned>>& pairs,
                              std::string& problem) {
  std::vector<std::string> setups;
  for (const auto& [a, b] : pairs) {
    char reg[24];
    std::snprintf(reg, sizeof reg, "reg a=%02X\n", a & 0xFF);
    setups.push_back(reg + vcccg_test::poke_word(0x80, a) + vcccg_test::poke_word(0x82, b) +
                     vcccg_test::poke_word(0x90, b) + vcccg_test::poke_word(0x84, stack_base) +
                     vcccg_test::poke_word(stack_base + near_offset, b) + vcccg_test::poke_word(stack_base + far_offset, b));
  }
  const auto states = vcccg_test::run_lines(operand_equates, lines, setups, 0x80, 2, problem);
  std::vector<Result> out;
  for (const auto& m : states) out.push_back({m.a, m.p, m.word(0)});
  return out;
}

const std::vector<std::pair<unsigned, unsigned>> char_pairs = {{0, 0}, {1, 2}, {0x7F, 1}, {0xFF, 1}, {0x80, 0xFF}, {0x35, 0x53}};
const std::vector<std::pair<unsigned, unsigned>> int_pairs = {
    {0, 0}, {0x1234, 0x0FFF}, {0xFFFF, 1}, {0x8000, 0x8000}, {0x00FF, 0x0001}, {0x7FFF, 0xFFFF}};

struct Binary {
  const char* record;
  std::function<unsigned(unsigned, unsigned)> c;
};

// The records that bring operand 2 in each form, and the operator's mode nibble for it.
struct Oper2Form {
  const char* what;
  int mode;
  std::string records;  // before the operator record
  bool constant;        // operand 2 is the constant below
};

std::vector<Oper2Form> oper2_forms(unsigned constant) {
  auto on = [](const std::string& operand) { return "operand " + operand + "\ndec_operand_number mod=1\n"; };
  return {
      {"in __oper2", 0x00, "", false},
      {"immediate", 0x10, on("\"" + std::to_string(constant) + "\""), true},
      {"static", 0x20, on("\"_v\""), false},
      {"frame near", 0x30, on("\"" + std::to_string(near_offset) + "\" sy_kind=0x10"), false},
      {"frame far", 0x30, on("\"" + std::to_string(far_offset) + "\" sy_kind=0x10"), false},
  };
}

// Translates records (outside a function) and runs them on the pairs; the C result of each
// pair is compared with A for char and with __oper1 otherwise.
void expect_results(const std::string& records, bool is_char, std::vector<std::pair<unsigned, unsigned>> runs,
                    const std::function<unsigned(unsigned, unsigned)>& c) {
  const auto t = translate(records + "\nend_of_file\n");
  ASSERT_EQ(t.status, 0) << records;
  std::string problem;
  const auto results = run_pairs(body(t.text), runs, problem);
  ASSERT_EQ(problem, "") << records << "\n" << body(t.text);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const unsigned got = is_char ? results[i].a : results[i].oper1;
    EXPECT_EQ(got, c(runs[i].first, runs[i].second) & (is_char ? 0xFFu : 0xFFFFu))
        << records << "\na=" << std::hex << runs[i].first << " b=" << runs[i].second;
  }
}

TEST(vcccg_arith_run, InlineBinaryOperatorsGiveTheCResult) {
  const std::vector<Binary> ops = {
      {"oper_add", [](unsigned a, unsigned b) { return a + b; }},
      {"oper_sub", [](unsigned a, unsigned b) { return a - b; }},
      {"oper_and", [](unsigned a, unsigned b) { return a & b; }},
      {"oper_or", [](unsigned a, unsigned b) { return a | b; }},
      {"oper_xor", [](unsigned a, unsigned b) { return a ^ b; }},
  };
  // Char, int, and a pointer (type 7), which takes the int templates.
  for (const Binary& op : ops) {
    for (const int type : {1, 2, 7}) {
      const unsigned constant = type == 1 ? 0x53 : 0x0FF1;
      for (const Oper2Form& form : oper2_forms(constant)) {
        std::vector<std::pair<unsigned, unsigned>> runs = type == 1 ? char_pairs : int_pairs;
        if (form.constant) {
          for (auto& pr : runs) pr.second = constant;
        }
        SCOPED_TRACE(form.what);
        expect_results(form.records + op.record + " mod=" + std::to_string(form.mode | type), type == 1, runs, op.c);
      }
    }
  }
}

TEST(vcccg_arith_run, CompoundAndEqualsRecordsRunAsTheirOperator) {
  // add_equals on char takes oper_add's entry; the unary _equals records their operator's.
  expect_results("add_equals mod=0x01", true, char_pairs, [](unsigned a, unsigned b) { return a + b; });
  expect_results("neg_equals mod=0x01", true, char_pairs, [](unsigned a, unsigned) { return 0u - a; });
  expect_results("not_equals mod=0x01", true, char_pairs, [](unsigned a, unsigned) { return ~a; });
  expect_results("not_equals mod=0x02", false, int_pairs, [](unsigned a, unsigned) { return ~a; });
  expect_results("unary_not mod=0x07", false, int_pairs, [](unsigned a, unsigned) { return ~a; });
}

TEST(vcccg_arith_run, InlineUnaryOperatorsGiveTheCResult) {
  expect_results("unary_neg mod=1", true, char_pairs, [](unsigned a, unsigned) { return 0u - a; });
  expect_results("unary_not mod=1", true, char_pairs, [](unsigned a, unsigned) { return ~a; });
  expect_results("unary_not mod=2", false, int_pairs, [](unsigned a, unsigned) { return ~a; });
}

// The char compare leaves Z for equal, C for unsigned >=, N != V for signed <, whatever the
// form of operand 2.
TEST(vcccg_arith_run, CharCompareFlagsInEveryOperandForm) {
  std::vector<std::pair<unsigned, unsigned>> all;
  for (const unsigned a : {0u, 1u, 0x7Fu, 0x80u, 0xFFu}) {
    for (const unsigned b : {0u, 1u, 0x7Fu, 0x80u, 0xFFu}) all.push_back({a, b});
  }
  const unsigned constant = 0x80;
  for (const Oper2Form& form : oper2_forms(constant)) {
    SCOPED_TRACE(form.what);
    std::vector<std::pair<unsigned, unsigned>> pairs = all;
    if (form.constant) {
      for (auto& pr : pairs) pr.second = constant;
    }
    const auto t = translate(form.records + "oper_compare mod=" + std::to_string(form.mode | 1) + "\nend_of_file\n");
    std::string problem;
    const auto results = run_pairs(body(t.text), pairs, problem);
    ASSERT_EQ(problem, "") << body(t.text);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      const auto [a, b] = pairs[i];
      const unsigned p = results[i].p;
      const bool n = p & 0x80, v = p & 0x40, z = p & 0x02, c = p & 0x01;
      EXPECT_EQ(z, a == b) << a << " " << b;
      EXPECT_EQ(c, a >= b) << a << " " << b;
      EXPECT_EQ(n != v, static_cast<signed char>(a) < static_cast<signed char>(b)) << a << " " << b;
      EXPECT_EQ(results[i].a, (a - b) & 0xFF) << "the difference stays in A";
    }
  }
}

}  // namespace
