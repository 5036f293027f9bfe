// Tests of the evaluator's operations on plain 33-byte operands pushed directly.
#include "ctc_core/ctc_core.h"
#include "ctc_core/tests/ctc_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace ctc;
using namespace ctc_test;

// Checks the evaluator's operations one at a time, without parsing any text. SetUp binds the
// parser's table and the logging hooks to a fresh state; run then pushes the operands in order and
// calls the operation, which finds them on the operand stack and leaves its result there for top
// to read. A result of 0 means the operation was carried out and 1 that it gave up, with
// operand_missing and the count of division hooks telling the reasons apart. Tests that loop over
// cases call ctc_reset before each one, since the stack and the flags outlive a call.
struct Fixture : ::testing::Test {
  ctc_state st;
  HookLog log;
  void SetUp() override {
    ctc_set_table(st, vccpa_operator_table.data());
    ctc_set_hooks(st, log.hooks());
    ctc_reset(st);
  }
  // Push the operands, run op; returns its result.
  int run(ctc_operation op, std::initializer_list<operand_value> operands) {
    for (const auto& v : operands) EXPECT_EQ(ctc_push_operand(st, v), 0);
    return op(st);
  }
  // The 0xEE filler stands for an empty stack, so a comparison fails with a visible pattern
  // instead of reading through a null pointer.
  operand_value top() const {
    const operand_value* t = ctc_top_operand(st);
    return t != nullptr ? *t : filled(0xEE);
  }
};

// a is pushed first and lies below b, so it is the left operand: 7 and 2 under oper4 give 3, not
// 0.
struct BinaryCase {
  const char* what;
  ctc_operation op;
  operand_value a;
  operand_value b;
  operand_value expected;
};

// Works on its own copy of v, so shared values such as all_ones can be patched for one case
// without changing the others.
operand_value with_bytes(operand_value v, std::initializer_list<std::pair<std::size_t, std::uint8_t>> bytes) {
  for (auto [i, b] : bytes) v[i] = b;
  return v;
}

using OperationTable = Fixture;

TEST_F(OperationTable, BinaryResults) {
  const operand_value all_ones = filled(0xFF);
  // Arithmetic such as + and * wraps over all 33 bytes, while division works on bytes 0 to 28. So
  // (0 - 7) / 2 is (2^232 - 7) / 2 rounded down, or 2^231 - 4: byte 0 is 0xFC, byte 28 is 0x7F and
  // the size field comes out zero. Shift counts and exponents act through their low byte: 300
  // counts as 44, which is 5 bytes and 4 bits, hence 0x10 in byte 5.
  const BinaryCase cases[] = {
      {"5 + 6", oper1, make_value(5), make_value(6), make_value(11)},
      {"carry runs through 33 bytes", oper1, all_ones, make_value(1), make_value(0)},
      {"0 - 1 is 33 bytes 0xFF", oper2, make_value(0), make_value(1), all_ones},
      {"100 * 7", oper3, make_value(100), make_value(7), make_value(700)},
      {"0x10000 * 0x10000 keeps 33 bits", oper3, make_value(0x10000), make_value(0x10000),
       with_bytes(make_value(0), {{4, 1}})},
      {"-3 * 5 wraps to -15", oper3, minus(3), make_value(5), minus(15)},
      {"7 / 2", oper4, make_value(7), make_value(2), make_value(3)},
      {"(0 - 7) / 2 is unsigned", oper4, minus(7), make_value(2),
       with_bytes(all_ones, {{0, 0xFC}, {28, 0x7F}, {29, 0}, {30, 0}, {31, 0}, {32, 0}})},
      // Division and remainder leave the size field out.
      {"14 / a literal 2", oper4, make_value(14), replicated(2), make_value(7)},
      {"literal 100 / literal 7", oper4, replicated(100), replicated(7), make_value(14)},
      {"14 % a literal 3", oper19, make_value(14), replicated(3), make_value(2)},
      {"sized 200 / 8", oper4, with_bytes(make_value(200), {{29, 4}}), make_value(8), make_value(25)},
      {"7 % 3", oper19, make_value(7), make_value(3), make_value(1)},
      {"1000 % 1000", oper19, make_value(1000), make_value(1000), make_value(0)},
      {"2 ** 0", oper5, make_value(2), make_value(0), make_value(1)},
      {"2 ** 1", oper5, make_value(2), make_value(1), make_value(2)},
      {"2 ** 10", oper5, make_value(2), make_value(10), make_value(1024)},
      {"3 ** 3", oper5, make_value(3), make_value(3), make_value(27)},
      {"an exponent of 256 counts as 0", oper5, make_value(2), make_value(256), make_value(1)},
      {"0xF0 & 0x3C", oper9, make_value(0xF0), make_value(0x3C), make_value(0x30)},
      {"0xF0 | 0x0F", oper10, make_value(0xF0), make_value(0x0F), make_value(0xFF)},
      {"0xFF ^ 0x0F", oper11, make_value(0xFF), make_value(0x0F), make_value(0xF0)},
      {"3 = 3 is true", oper12, make_value(3), make_value(3), all_ones},
      {"3 = 4 is false", oper12, make_value(3), make_value(4), make_value(0)},
      {"5 > 3 signed", oper13, make_value(5), make_value(3), all_ones},
      {"3 > 3 signed", oper13, make_value(3), make_value(3), make_value(0)},
      {"-1 > 0 signed is false", oper13, minus(1), make_value(0), make_value(0)},
      {"3 < 5 signed", oper14, make_value(3), make_value(5), all_ones},
      {"-1 < 0 signed", oper14, minus(1), make_value(0), all_ones},
      {"5 < 5 signed", oper14, make_value(5), make_value(5), make_value(0)},
      {"-1 > 0 unsigned", oper15, minus(1), make_value(0), all_ones},
      {"3 > 3 unsigned", oper15, make_value(3), make_value(3), make_value(0)},
      {"3 < 5 unsigned", oper16, make_value(3), make_value(5), all_ones},
      {"-1 < 0 unsigned is false", oper16, minus(1), make_value(0), make_value(0)},
      {"(0 - 1) >> 1 is logical", oper17, all_ones, make_value(1), with_bytes(all_ones, {{32, 0x7F}})},
      {"1 >> 200 is 0", oper17, make_value(1), make_value(200), make_value(0)},
      {"0x100 >> 4", oper17, make_value(0x100), make_value(4), make_value(0x10)},
      {"(0 - 1) << 2", oper18, all_ones, make_value(2), with_bytes(all_ones, {{0, 0xFC}})},
      {"1 << 300 shifts 44 places", oper18, make_value(1), make_value(300),
       with_bytes(make_value(0), {{5, 0x10}})},
      {"1 << 255 reaches bit 7 of byte 31", oper18, make_value(1), make_value(255), with_bytes(make_value(0), {{31, 0x80}})},
      // The size field (bytes 29 to 32) takes no part in equality and ordering.
      {"2 * 3 = 6 with literal size fields", oper12, with_bytes(make_value(6), {{29, 12}}), replicated(6),
       all_ones},
      {"6 > 5 ignores a larger size field", oper13, replicated(6), with_bytes(make_value(5), {{32, 0x80}}),
       all_ones},
      {"0x80000000 is not negative", oper14, replicated(0x80000000u), make_value(0), make_value(0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the result of the case before; without this the operand count below would grow with
    // each case.
    ctc_reset(st);
    EXPECT_EQ(run(c.op, {c.a, c.b}), 0);
    EXPECT_EQ(ctc_operand_count(st), 1u);
    EXPECT_EQ(top(), c.expected);
  }
  // None of the divisors above is zero, so the division hook must have stayed silent through the
  // whole table.
  EXPECT_EQ(log.divisions, 0);
}

TEST_F(OperationTable, UnaryResults) {
  struct Case {
    const char* what;
    ctc_operation op;
    operand_value a;
    operand_value expected;
  };
  // In the sizeof case bytes 29 to 32 hold 0x78, 0x56, 0x34, 0x12, read from the low end as
  // 0x12345678. That replaces bytes 0 to 3, where 0x77 was, while byte 7 and the size field itself
  // stay as they were.
  const Case cases[] = {
      {"unary plus", oper6, make_value(9), make_value(9)},
      {"unary minus", oper7, make_value(5), minus(5)},
      {"minus minus", oper7, minus(5), make_value(5)},
      {"complement of 0", oper8, make_value(0), filled(0xFF)},
      {"!0 is 1", oper23, make_value(0), make_value(1)},
      {"!5 is 0", oper23, make_value(5), make_value(0)},
      {"!(0 - 1) clears every byte", oper23, filled(0xFF), make_value(0)},
      {"sizeof takes bytes 29 to 32", oper24, with_bytes(make_value(0x77), {{7, 9}, {29, 0x78}, {30, 0x56}, {31, 0x34}, {32, 0x12}}),
       with_bytes(make_value(0x12345678), {{7, 9}, {29, 0x78}, {30, 0x56}, {31, 0x34}, {32, 0x12}})},
      {"no-op row 20", oper20, make_value(4), make_value(4)},
      {"no-op row 21", oper21, make_value(4), make_value(4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ctc_reset(st);
    EXPECT_EQ(run(c.op, {c.a}), 0);
    EXPECT_EQ(ctc_operand_count(st), 1u);
    EXPECT_EQ(top(), c.expected);
  }
}

// The operation reports through notflag as well as through its value; the flag starts at 0 because
// SetUp resets the state.
TEST_F(OperationTable, ComplementSetsNotflag) {
  EXPECT_EQ(st.notflag, 0);
  EXPECT_EQ(run(oper8, {make_value(0)}), 0);
  EXPECT_EQ(st.notflag, 1);
}

TEST_F(OperationTable, DivisionByZeroCallsTheHookOnceAndAborts) {
  for (ctc_operation op : {oper4, oper19}) {
    ctc_reset(st);
    // A new log for each operation lets the count below be exactly 1 both times.
    log = {};
    ctc_set_hooks(st, log.hooks());
    EXPECT_EQ(run(op, {make_value(7), make_value(0)}), 1);
    EXPECT_EQ(log.divisions, 1);
    // A zero divisor and a missing operand both return 1; this flag is what separates them.
    EXPECT_FALSE(st.operand_missing);
  }
  // A zero value with a size field is still a zero divisor.
  ctc_reset(st);
  EXPECT_EQ(run(oper4, {make_value(7), with_bytes(make_value(0), {{29, 1}})}), 1);
  // The log was last cleared for oper19, which left one division in it, so this call brings the
  // count to 2.
  EXPECT_EQ(log.divisions, 2);
}

// Each binary operation is tried with no operand and then with one. In the second case the lone 5
// must still be there, so the count has to be checked before anything is popped or overwritten.
TEST_F(OperationTable, MissingOperandsAbortWithoutTouchingTheStack) {
  const ctc_operation binary[] = {oper1, oper2, oper3, oper4, oper5, oper9, oper10, oper11, oper12,
                                  oper13, oper14, oper15, oper16, oper17, oper18, oper19};
  for (ctc_operation op : binary) {
    ctc_reset(st);
    EXPECT_EQ(op(st), 1);
    EXPECT_TRUE(st.operand_missing);
    ctc_reset(st);
    EXPECT_EQ(run(op, {make_value(5)}), 1);
    EXPECT_TRUE(st.operand_missing);
    EXPECT_EQ(ctc_operand_count(st), 1u);
    EXPECT_EQ(top(), make_value(5));
  }
  // oper6 is left out here because it succeeds on an empty stack, as the check further down shows.
  for (ctc_operation op : {oper7, oper8, oper23, oper24}) {
    ctc_reset(st);
    EXPECT_EQ(op(st), 1);
    EXPECT_TRUE(st.operand_missing);
    EXPECT_EQ(ctc_operand_count(st), 0u);
  }
  ctc_reset(st);
  EXPECT_EQ(oper6(st), 0);  // takes nothing
  // The operation of the end row gives up without blaming a missing operand.
  EXPECT_EQ(oper22(st), 1);
  EXPECT_FALSE(st.operand_missing);
}

TEST_F(OperationTable, LeftParenCounts) {
  EXPECT_EQ(oper0(st), 0);
  EXPECT_EQ(oper0(st), 0);
  EXPECT_EQ(st.leftparen, 2);
}

// The return values differ in meaning: from zerochk a 1 says the top is zero, while from ctc_true,
// ctc_false and ctc_lastoper it says there was no operand to work on. On the empty stack zerochk
// therefore gives 0 and the other three give 1.
TEST_F(OperationTable, TopOperandHelpers) {
  EXPECT_EQ(zerochk(st), 0);
  EXPECT_EQ(ctc_true(st), 1);
  EXPECT_EQ(ctc_false(st), 1);
  ctc_push_operand(st, make_value(0));
  EXPECT_EQ(zerochk(st), 1);
  EXPECT_EQ(ctc_true(st), 0);
  EXPECT_EQ(top(), filled(0xFF));
  EXPECT_EQ(zerochk(st), 0);
  EXPECT_EQ(ctc_false(st), 0);
  EXPECT_EQ(top(), make_value(0));
  EXPECT_EQ(ctc_lastoper(st), 0);
  EXPECT_EQ(ctc_operand_count(st), 0u);
  EXPECT_EQ(ctc_lastoper(st), 1);
  EXPECT_TRUE(st.operand_missing);
}

// The argument is a row index, not an operation number: prefix '-' is row 31, though its operation
// number is 7. The product 42 stays on the stack as the operand of the negation, and the two
// refused rows leave that single operand in place.
TEST_F(OperationTable, PerformOperationByRow) {
  ctc_push_operand(st, make_value(6));
  ctc_push_operand(st, make_value(7));
  EXPECT_EQ(ctc_perform_operation(st, 3), 0);  // '*'
  EXPECT_EQ(low32(top()), 42u);
  EXPECT_EQ(ctc_perform_operation(st, 31), 0);  // prefix '-'
  EXPECT_EQ(top(), minus(42));
  EXPECT_EQ(ctc_perform_operation(st, 38), 1);   // the end row
  EXPECT_EQ(ctc_perform_operation(st, 127), 1);  // no such row
  EXPECT_EQ(ctc_operand_count(st), 1u);
}

}  // namespace
