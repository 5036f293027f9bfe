// Comparisons, logical chains, the conditional operator and sizeof, translated in process: the
// records of each case, where the jumps of a condition go, and the value forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/tests/named_expression.h"

namespace {

using vccpa::testing_support::Name;
using vccpa::testing_support::NamedExpression;
using vccpa::testing_support::operand_balance;
namespace ps = pass_support;

// int a, b, x, y; long l; unsigned u; char *p; long la[100]; char big[300][300]; char ch.
std::vector<Name> names() {
  return {
      {"_a"}, {"_b"}, {"_x"}, {"_y"},
      {.name = "_l", .value_type = ps::class_long},
      {.name = "_u", .kind = vccpa::kind::is_unsigned},
      {.name = "_p", .kind = vccpa::kind::pointer, .base_type = ps::class_char, .indirection = 1},
      {.name = "_la", .value_type = ps::class_long, .indirection = 1, .dims = {100}},
      {.name = "_big", .value_type = ps::class_char, .indirection = 2, .dims = {300, 300}},
      {.name = "_ch", .value_type = ps::class_char},
  };
}

// The compare of int v with the literal 0, as every "(v != 0)" of a condition writes it.
std::string compare_zero(const std::string& v) {
  return "op \"0\" op \"" + v + "\" 4502 6B02 4601 6802 4601 4502 4601 4501 0102";
}

struct Case {
  const char* what;
  const char* text;
  const char* records;
};

TEST(Conditions, ConditionalOperatorLabelsAndConversions) {
  const std::string head = "4200 " + compare_zero("_a") + " 5A00 \"?BOL1\" 5800 \"?PLC0\" ";
  const struct {
    const char* what;
    const char* text;
    std::string records;
  } cases[] = {
      {"x = a ? 1 : 2", "x = a ? 1 : 2;",
       head + "op \"1\" 4501 6A01 5900 \"?TER1\" 5800 \"?BOL1\" 5900 \"?MOT1\" 5800 \"?TER1\" op \"1\" 4501 5900 \"?EOI1\" "
              "5800 \"?MOT1\" BA00 4601 op \"2\" 4501 6A01 BA00 5800 \"?EOI1\" 4501 op \"1\" op \"_x\" 4501 4501 8B00 4601 7102 4501"},
      {"an int true value converted to the long false value's type", "l = a ? b : l;",
       head + "op \"_b\" 4501 6802 5900 \"?TER1\" 5800 \"?BOL1\" 5900 \"?MOT1\" 5800 \"?TER1\" op \"_b\" 4501 9500 5900 \"?EOI1\" "
              "5800 \"?MOT1\" BA00 4601 op \"_l\" 4501 6803 BA00 5800 \"?EOI1\" 4501 op \"_b\" op \"_l\" 4501 4501 4601 7103 4501"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NamedExpression e(c.text, names());
    const std::size_t depth = e.on->flow.labels.label_state_stack.size();
    const std::string records = e.run();
    EXPECT_EQ(records, c.records);
    EXPECT_EQ(e.on.out, "");
    EXPECT_EQ(operand_balance(records), 0);
    EXPECT_EQ(e.on->flow.labels.label_state_stack.size(), depth);
  }
}

// The two values of a '?' meet by the usual arithmetic conversions: an unsigned int and a long
// give a signed long, so the comparison after it is signed (set_if_lt B9, not the unsigned B5);
// a char and an unsigned int give an unsigned int; char against char stays char.
TEST(Conditions, ConditionalOperatorValuesMeetByTheUsualConversions) {
  const struct {
    const char* what;
    const char* text;
    const char* piece;
  } cases[] = {
      {"unsigned int and long", "x = (a ? u : l) < b;", "0103 B9:B902"},
      {"char and unsigned int", "x = (a ? ch : u) < b;", "0102 B9:B502"},
      {"char and int", "x = (a ? ch : b) < b;", "0102 B9:B902"},
      // Two small literals are an unsigned char when one is hexadecimal, whichever side it is
      // on: the true value is loaded by the '?', yet counts as the literal it was.
      {"a small hexadecimal false value", "x = (a ? 57 : 0x18) < 0x20;", "0111 B9:B502"},
      {"a small hexadecimal true value", "x = (a ? 0x18 : 57) < 0x20;", "0111 B9:B502"},
      {"two small decimal values", "x = (a ? 57 : 24) < 0x20;", "0111 B9:B902"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NamedExpression e(c.text, names());
    const std::string records = e.run();
    EXPECT_NE(records.find(c.piece), std::string::npos) << records;
    EXPECT_EQ(e.on.out, "");
  }
}

// The true exits of the condition of a '?' come before the true value's records; a statement's
// own true exit keeps its number apart from the '?' inside it.
TEST(Conditions, TrueExitsOfConditionalOperators) {
  {
    SCOPED_TRACE("an or-chain as the condition of a '?'");
    NamedExpression e("x = (a || b) ? a + 1 : 0;", names());
    const std::string r = e.run();
    const std::size_t jump = r.find("5B00 \"?PLC0\"");
    const std::size_t label = r.find("5800 \"?PLC0\"");
    const std::size_t add = r.find("0212");
    ASSERT_NE(jump, std::string::npos) << r;
    EXPECT_LT(jump, label) << r;
    EXPECT_LT(label, add) << r;
    EXPECT_EQ(e.on.out, "");
  }
  {
    SCOPED_TRACE("a '?' inside a statement condition");
    NamedExpression e("(a < b || (x ? b : a)) y = 1;", names());
    e.on->stmt.condition_flag = true;
    e.on->stmt.statement_context = 0x02;
    const std::string r = e.run();
    EXPECT_NE(r.find("6000 \"?PLC0\""), std::string::npos) << r;
    EXPECT_NE(r.find("5800 \"?PLC1\""), std::string::npos) << r;
    EXPECT_EQ(r.find("5800 \"?PLC0\""), r.find("BA00 BF00 5800 \"?PLC0\"") + 10) << r;
    EXPECT_EQ(r.find("5800 \"?PLC0\""), r.rfind("5800 \"?PLC0\"")) << r;
    EXPECT_EQ(e.on->expr.plc_label_counter, 2);
  }
}

TEST(Conditions, JumpCodesAndTargets) {
  const struct {
    const char* what;
    const char* text;
    std::uint32_t context;
    const char* expected;  // a piece of the records
  } cases[] = {
      {"an unsigned order comparison jumps unsigned", "(u < a) x = 1;", 0x02, "0102 5F00 \"?BOL0\""},
      {"a pointer comparison jumps unsigned", "(p > p) x = 1;", 0x02, "0102 5D00 \"?BOL0\""},
      {"== is the same signed or not", "(u == a) x = 1;", 0x02, "0102 5B00 \"?BOL0\""},
      {"a char ordered against 0 keeps its compare", "(ch < 0) x = 1;", 0x02, "4501 0111 6300 \"?BOL0\""},
      {"a char equal to 0 is tested by its load", "(ch != 0) x = 1;", 0x02, "4601 4501 5A00 \"?BOL0\""},
      {"an early true exit of a for test goes to the body", "a < b || x < b;", 0x08, "0102 6000 \"?FLB0\""},
      {"!(a < b): the not is applied", "(!(a < b)) x = 1;", 0x02, "0102 6000 \"?BOL0\" BA00 BF00 5800 \"?PLC0\""},
      {"a negated and-chain acts as an or-chain", "(!(a < b && x < y)) y = 1;", 0x02,
       "0102 6300 \"?PLC0\" 5800 \"?OCC0\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NamedExpression e(c.text, names());
    e.on->stmt.condition_flag = true;
    e.on->stmt.statement_context = c.context;
    if (c.context == 0x08) e.on->stmt.for_phase = 2;
    const std::string r = e.run();
    EXPECT_NE(r.find(c.expected), std::string::npos) << r;
    EXPECT_EQ(e.on.out, "");
  }
}

TEST(Conditions, ComparisonValues) {
  const Case cases[] = {
      {"an int comparison as a value", "x = a < b;",
       "4200 op \"_b\" op \"_a\" 4502 6902 4601 6802 4601 4502 4601 4501 0102 B9:B902 op \"+0\" 4501 7102 "
       "op \"+0\" op \"_x\" 4501 4501 6802 4601 7102 4501"},
      // A truth value is an int, whatever the type compared.
      {"a long comparison sets an int", "x = l < b;",
       "4200 op \"_b\" op \"_l\" 4502 6902 9600 4601 6803 4601 4502 4601 4501 0103 B9:B902 op \"+0\" 4501 7102 "
       "op \"+0\" op \"_x\" 4501 4501 6802 4601 7102 4501"},
      // && as a value is the condition of "? 1 : 0" with int values: a jumps past b to the
      // false value, so b is not evaluated when a is 0.
      {"&& as a value jumps past its right operand", "x = a && b;",
       "4200 op \"0\" op \"_a\" 4502 6B02 4601 6802 4601 4502 4601 4501 0102 5A00 \"?BOL1\" 5800 \"?ACC0\" "
       "op \"0\" op \"_b\" 4502 6B02 4601 6802 4601 4502 4601 4501 0102 5A00 \"?BOL1\" 5800 \"?PLC0\" "
       "op \"1\" 4501 6A02 5900 \"?TER1\" 5800 \"?BOL1\" 5900 \"?MOT1\" 5800 \"?TER1\" op \"1\" 4501 5900 \"?EOI1\" "
       "5800 \"?MOT1\" BA00 4601 op \"0\" 4501 6A02 BA00 5800 \"?EOI1\" 4501 op \"1\" op \"_x\" 4501 4501 4601 7102 4501"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NamedExpression e(c.text, names());
    const std::string r = e.run();
    EXPECT_EQ(r, c.records);
    EXPECT_EQ(e.on.out, "");
    EXPECT_EQ(operand_balance(r), 0);
  }
}

TEST(Conditions, SizeofGivesALiteral) {
  const Case cases[] = {
      {"sizeof(int) is 2", "x = sizeof(int);", "4200 op \"2\" op \"_x\" 4501 4501 4601 4501 7302 4601 4501"},
      {"sizeof(signed char) is 1", "x = sizeof(signed char);", "4200 op \"1\" op \"_x\" 4501 4501 4601 4501 7302 4601 4501"},
      {"sizeof(signed) is an int's", "x = sizeof(signed);", "4200 op \"2\" op \"_x\" 4501 4501 4601 4501 7302 4601 4501"},
      {"sizeof of 100 longs is 400", "x = sizeof(la);", "4200 op \"400\" op \"_x\" 4501 4501 4601 4501 7302 4601 4501"},
      {"sizeof of 300 by 300 chars is a long", "l = sizeof(big);",
       "4200 op \"90000\" op \"_l\" 4501 4501 4601 4501 7303 4601 4501"},
      {"sizeof of a pointer", "x = sizeof p;", "4200 op \"2\" op \"_x\" 4501 4501 4601 4501 7302 4601 4501"},
      {"sizeof of a long variable", "x = sizeof(l) * 2;", "4200 op \"8\" op \"_x\" 4501 4501 4601 4501 7302 4601 4501"},
      {"sizeof of sizeof is the size of an unsigned int", "x = sizeof(sizeof(long));",
       "4200 op \"2\" op \"_x\" 4501 4501 4601 4501 7302 4601 4501"},
      // Only the dimensions left to index count: an element, a row.
      {"sizeof of an element", "x = sizeof(la[1]);", "4200 op \"4\" op \"_x\" 4501 4501 4601 4501 7302 4601 4501"},
      {"sizeof of a row", "x = sizeof(big[1]);", "4200 op \"300\" op \"_x\" 4501 4501 4601 4501 7302 4601 4501"},
      {"sizeof of an element of a row", "x = sizeof(big[1][2]);",
       "4200 op \"1\" op \"_x\" 4501 4501 4601 4501 7302 4601 4501"},
      // An array moved by an integer is a pointer, until it is indexed again.
      {"sizeof of an array plus one", "x = sizeof(la + 1);", "4200 op \"2\" op \"_x\" 4501 4501 4601 4501 7302 4601 4501"},
      {"sizeof of one plus an array", "x = sizeof(1 + la);", "4200 op \"2\" op \"_x\" 4501 4501 4601 4501 7302 4601 4501"},
      {"sizeof of a row plus one", "x = sizeof(big[1] + 1);",
       "4200 op \"2\" op \"_x\" 4501 4501 4601 4501 7302 4601 4501"},
      {"sizeof of a row reached by a sum", "x = sizeof(*(big + 1));",
       "4200 op \"300\" op \"_x\" 4501 4501 4601 4501 7302 4601 4501"},
      // The operand of sizeof is not evaluated, and the literal is not a value in __oper1.
      {"sizeof in a product", "x = a * sizeof(la[0]);",
       "4200 op \"4\" op \"_a\" 4502 6B02 4601 6802 4601 4502 4601 4501 0B02 op \"_a\" op \"_x\" 4501 4501 4601 7102 4501"},
      {"a value in __oper1 survives a sizeof beside it", "x = (a + b) * sizeof(la[0]);",
       "4200 op \"_b\" op \"_a\" 4502 4601 6802 4601 4502 4601 4501 0222 op \"4\" op \"_a\" 4502 4601 7502 4501 4601 4501 "
       "6A02 4601 4601 4502 0B02 op \"_a\" op \"_x\" 4501 4501 4601 7102 4501"},
      // The literal is an unsigned int, as C's size_t: a division and a comparison by it are
      // unsigned (oper_uns_div 11, set_if_ult B5), a char times it is an int product.
      {"an int divided by sizeof divides unsigned", "x = a / sizeof(long);",
       "4200 op \"4\" op \"_a\" 4502 6B02 4601 6802 4601 4502 4601 4501 1102 op \"_a\" op \"_x\" 4501 4501 4601 7102 4501"},
      {"a char times sizeof is widened to an int product", "x = ch * sizeof(long);",
       "4200 op \"4\" op \"_ch\" 4502 6B02 4601 6801 4601 4502 4601 8B00 4501 0B02 op \"_ch\" op \"_x\" 4501 4501 4601 "
       "7102 4501"},
      {"an int compared with sizeof compares unsigned", "x = a < sizeof(long);",
       "4200 op \"4\" op \"_a\" 4502 6B02 4601 6802 4601 4502 4601 4501 0102 B9:B502 op \"+0\" 4501 7102 "
       "op \"+0\" op \"_x\" 4501 4501 6802 4601 7102 4501"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NamedExpression e(c.text, names());
    EXPECT_EQ(e.run(), c.records);
    EXPECT_EQ(e.on.out, "");
  }
}

}  // namespace

// "&&" and "||" used as values jump as conditions do: the left operand's jump passes over the
// right operand to the true value 1 or the false value 0 (int loads, 6A02), so the right operand
// runs only when the left one does not decide. No set or and/or of values is written.
TEST(Conditions, LogicalValuesJumpPastTheirRightOperand) {
  const struct {
    const char* what;
    const char* text;
    std::uint32_t context;  // 0: a plain expression; else a statement condition
    std::vector<std::string> pieces;  // in order
  } cases[] = {
      {"|| jumps to the true value when its left operand is true", "x = a || b;", 0,
       {compare_zero("_a") + " 5B00 \"?PLC0\"", compare_zero("_b") + " 5A00 \"?BOL1\"",
        "5800 \"?PLC0\" op \"1\" 4501 6A02", "5800 \"?MOT1\" BA00 4601 op \"0\" 4501 6A02", "7102"}},
      {"a negated && is an || of the negations", "x = !(a && b);", 0,
       {compare_zero("_a") + " 5A00 \"?PLC0\"", compare_zero("_b") + " 5B00 \"?BOL1\"", "5800 \"?PLC0\""}},
      {"a nested || inside && jumps within the one value", "x = a && (b || y);", 0,
       {compare_zero("_a") + " 5A00 \"?BOL1\"", compare_zero("_b") + " 5B00 \"?PLC0\"",
        compare_zero("_y") + " 5A00 \"?BOL1\"", "5800 \"?PLC0\" op \"1\" 4501 6A02"}},
      {"the value is an int in a larger operation", "x = (a && b) + 1;", 0,
       {compare_zero("_b") + " 5A00 \"?BOL1\"", "op \"0\" 4501 6A02", "0212", "7102"}},
      {"a chain as the true value of a '?'", "x = a ? b && y : 0;", 0,
       {compare_zero("_a") + " 5A00 \"?BOL1\" 5800 \"?PLC0\"", compare_zero("_b") + " 5A00 \"?BOL3\"",
        compare_zero("_y") + " 5A00 \"?BOL3\" 5800 \"?PLC1\"", "5800 \"?EOI3\"", "5800 \"?EOI1\""}},
      // The chain compared in a statement condition has a true exit of its own; the statement's
      // comparison jumps to the statement's false exit.
      {"a chain value inside a statement condition", "((a && b) == x) y = 1;", 0x02,
       {compare_zero("_a") + " 5A00 \"?BOL1\"", compare_zero("_b") + " 5A00 \"?BOL1\" 5800 \"?PLC1\"",
        "0102 5B00 \"?BOL0\" BA00 BF00 5800 \"?PLC0\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NamedExpression e(c.text, names());
    if (c.context != 0) {
      e.on->stmt.condition_flag = true;
      e.on->stmt.statement_context = c.context;
    }
    const std::size_t depth = e.on->flow.labels.label_state_stack.size();
    const std::string r = e.run();
    std::size_t at = 0;
    for (const std::string& piece : c.pieces) {
      const std::size_t found = r.find(piece, at);
      ASSERT_NE(found, std::string::npos) << piece << "\n" << r;
      at = found + piece.size();
    }
    EXPECT_EQ(r.find("B9:"), std::string::npos) << r;
    EXPECT_EQ(r.find("1A32"), std::string::npos) << r;
    EXPECT_EQ(e.on.out, "");
    EXPECT_EQ(operand_balance(r), 0);
    EXPECT_EQ(e.on->flow.labels.label_state_stack.size(), depth);
  }
}

// A chain that is a condition keeps its jumps and gets no value: a statement condition jumps to
// the statement's exits, the condition of a '?' to the '?' values.
TEST(Conditions, ChainsThatAreConditionsMakeNoValue) {
  {
    SCOPED_TRACE("a statement condition");
    NamedExpression e("(a && b) y = 1;", names());
    e.on->stmt.condition_flag = true;
    e.on->stmt.statement_context = 0x02;
    const std::string r = e.run();
    EXPECT_NE(r.find(compare_zero("_a") + " 5A00 \"?BOL0\" 5800 \"?ACC0\" " + compare_zero("_b") +
                     " 5A00 \"?BOL0\" BA00 BF00 5800 \"?PLC0\""),
              std::string::npos)
        << r;
    EXPECT_EQ(r.find("?TER"), std::string::npos) << r;
    EXPECT_EQ(e.on.out, "");
  }
  {
    SCOPED_TRACE("the condition of a '?'");
    NamedExpression e("x = (a || b) ? y : 2;", names());
    const std::string r = e.run();
    EXPECT_NE(r.find(compare_zero("_a") + " 5B00 \"?PLC0\""), std::string::npos) << r;
    // One '?' only: its own "?TER" label and jump.
    EXPECT_EQ(r.find("5800 \"?TER"), r.rfind("5800 \"?TER")) << r;
    EXPECT_EQ(e.on->expr.plc_label_counter, 1);
    EXPECT_EQ(e.on.out, "");
  }
}
