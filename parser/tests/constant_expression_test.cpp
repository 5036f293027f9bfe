// Tests of the parser's constant expressions: operators and priorities, literals, names and
// their sizes, where an expression ends, and every message with its outcome.
#include "parser/expressions/constant_expression.h"

#include <gtest/gtest.h>

#include <string>

#include "parser/tests/parser_fixture.h"

namespace vccpa {
namespace {

using testing_support::ParserOn;

// Each case checks three things, since the result, the value and the output can fail apart from
// one another. Grouping is checked with operands that give different results each way: 2 ** 3 ** 2
// is 2 ** 9 = 512 from the right and would be 64 from the left, while 8 - 2 - 1 is 5 from the left
// and would be 7 from the right.
TEST(vccpaConstantExpression, ValuesOfOperatorsAndLiterals) {
  struct Case {
    std::string_view text;
    std::uint32_t value;
  };
  // Values are 32 bits wide, so 4294967296 wraps to 0. A true comparison gives all ones, but !0
  // gives 1. In 'ab' the first character takes the higher byte, 0x61 then 0x62. A cast leaves the
  // number alone, so 300 survives (char), and sizeof before a literal yields the literal itself.
  const Case cases[] = {
      {"2 + 3 * 4", 14},     {"(2 + 3) * 4", 20},    {"2 ** 3 ** 2", 512},  {"8 - 2 - 1", 5},
      // C's precedence: the shifts below '+' and '-', '^' above '|'.
      {"1 + 2 << 3", 24},    {"1 << 2 + 3", 32},     {"1 | 2 ^ 3", 1},      {"2 * 3 << 1", 12},
      {"-5 + 10", 5},        {"010", 8},
      {"0x1f", 31},          {"0X1FL", 31},          {"12L", 12},           {"4294967296", 0},
      {"3 = 3", 0xFFFFFFFF}, {"100 / 7 / 2", 7},     {"17 % 5", 2},         {"6 & 3 | 8 ^ 1", 11},
      {"0x10 >> 2", 4},      {"~0", 0xFFFFFFFF},     {"!0", 1},             {"!5", 0},
      {"'\\a'", 7},          {"'\\v'", 11},
      {"'A'", 65},           {"'\\n'", 10},          {"'\\\\'", 92},        {"'\\101'", 65},
      {"'ab'", 0x6162},      {"\"A\"", 65},          {"+7", 7},             {"- -3", 3},
      {"sizeof 5", 5},       {"(unsigned) 7", 7},    {"(char)(long) 300", 300},
      {"\n\n  4", 4},        {"2*\n3", 6},
  };
  for (const Case& c : cases) {
    ParserOn p(c.text);
    EXPECT_EQ(evaluate_constant_expression(*p), 0) << c.text;
    EXPECT_EQ(constant_value(*p), c.value) << c.text;
    // A result of 0 does not prove silence: a syntax error also returns 0, so the output has to be
    // checked as well.
    EXPECT_EQ(p.out, "") << c.text;
  }
}

// The value is compared as an unsigned 32-bit number, where a negative result and a complement can
// look alike; these flags tell them apart. The last case shows that a subtraction alone does not
// set the negative flag, only a result below zero.
TEST(vccpaConstantExpression, SignAndComplementFlags) {
  ParserOn a("0 - 1");
  evaluate_constant_expression(*a);
  EXPECT_EQ(a->ev.negative, 1);
  ParserOn b("~0");
  evaluate_constant_expression(*b);
  EXPECT_EQ(b->ev.notflag, 1);
  ParserOn c("1 - 0");
  evaluate_constant_expression(*c);
  EXPECT_EQ(c->ev.negative, 0);
}

TEST(vccpaConstantExpression, LinesAreCountedWhereTheExpressionSkipsThem) {
  ParserOn p("\n1 +\n2");
  evaluate_constant_expression(*p);
  // Counting starts at 1, and the newline before the first operand and the one after the operator
  // add one each.
  EXPECT_EQ(p->diag.line_number, 3);
}

// The terminator stays unread, so the caller can still see which one ended the expression. A
// closing parenthesis ends it only when it has no partner inside: (1 + 2) * 3] goes on to the
// bracket, but 5) + 1 stops at once.
TEST(vccpaConstantExpression, EndsBeforeItsTerminator) {
  struct Case {
    std::string_view text;
    std::uint32_t value;
    std::string_view rest;
  };
  const Case cases[] = {
      {"5, 6", 5, ", 6"}, {"5) + 1", 5, ") + 1"}, {"5;", 5, ";"},   {"5]", 5, "]"},
      {"(1 + 2) * 3]", 9, "]"}, {"7", 7, ""},     {"4;x", 4, ";x"},
  };
  for (const Case& c : cases) {
    ParserOn p(c.text);
    EXPECT_EQ(evaluate_constant_expression(*p), 0) << c.text;
    EXPECT_EQ(constant_value(*p), c.value) << c.text;
    EXPECT_EQ(p.rest(), c.rest) << c.text;
  }
}

TEST(vccpaConstantExpression, MessagesAndWhatFollowsThem) {
  struct Case {
    std::string text;
    // Not a plain success flag: a malformed number gives 1 and an undefined name gives 0, although
    // both write the same kind of message.
    int result;
    std::string message;
  };
  const std::string deep(300, '(');
  const Case cases[] = {
      {"7 / 0", 1, "Attempted Division by 0\n"},
      {"7 % 0", 1, "Attempted Division by 0\n"},
      {"12x", 1, "Undefined Symbol -> 12x\n"},
      {"0x1G", 1, "Undefined Symbol -> 0x1G\n"},
      {"09", 1, "Undefined Symbol -> 09\n"},
      {"'\\109'", 1, "Undefined Symbol -> '\\109'\n"},
      {"y + 1", 0, "Undefined Symbol -> y\n"},
      {"3 == 3", 0, "Syntax Error\n"},
      {"(1 + 2", 0, "Syntax Error\n"},
      {"1 +", 0, "Syntax Error\n"},
      {"(int)", 0, "Syntax Error\n"},        // a cast with nothing to convert
      {"'ab", 0, "Syntax Error\n"},
      {"\"ab\n\"", 0, "Syntax Error\n"},
      {"* 2", 0, "Syntax Error\n"},
      {"2 @ 3", 0, "Syntax Error\n"},
      {"1 2", 0, "Syntax Error\n"},
      {deep + "1", 0, "Syntax Error\n"},                      // deeper than the stacks
      {"'" + std::string(40, 'a') + "'", 1, "Illegal Ascii Designator\n"},
      {std::string(300, '9'), 0, "Syntax Error\n"},           // longer than the token buffer
  };
  for (const Case& c : cases) {
    ParserOn p(c.text);
    EXPECT_EQ(evaluate_constant_expression(*p), c.result) << c.text;
    // The whole output is compared, so one fault must produce exactly one message.
    EXPECT_EQ(p.out, "t.c : Line #     1 : " + c.message) << c.text;
    // Only a syntax error that returns 0 is required to leave the value 0; the undefined name also
    // returns 0 but its value is not checked here.
    if (c.result == 0 && c.message == "Syntax Error\n") {
      EXPECT_EQ(constant_value(*p), 0u) << c.text;
    }
  }
}

// Names get their symbol's offset as value and their size for sizeof.
TEST(vccpaConstantExpression, NamesAndTheirSizes) {
  ParserOn p("");
  SymbolTable& t = p->sym;
  // Clears the staging area before naming the symbol, then returns the entry just inserted so that
  // the caller can fill in its fields.
  auto add = [&](std::string_view name) -> symbol_entry& {
    clear_name_area(t);
    t.symbol_staging.set_name(name);
    insert_symbol(t, p->diag);
    return *t.new_symbol;
  };
  symbol_entry& l = add("_l");
  l.sy_value_type = 4;
  l.sy_offset = 12;
  symbol_entry& grid = add("_grid");
  // With no value type set, the element size comes from the base type: 10 * 20 * 1 = 200.
  grid.sy_base_type = 1;
  grid.sy_dims = {10, 20};
  grid.sy_dim_count = 2;
  symbol_entry& buf = add("_buf");
  buf.sy_base_type = 1;
  buf.sy_dims = {256};
  buf.sy_dim_count = 1;
  symbol_entry& ptrs = add("_ptrs");
  // The elements are pointers of 2 bytes, so three of them take 6.
  ptrs.sy_kind = kind::pointer | kind::array;
  ptrs.sy_dims = {3};
  ptrs.sy_dim_count = 1;
  symbol_entry& banked = add("_bp");
  banked.sy_indirection = 1;
  // The banked flag makes the pointer 3 bytes instead of 2.
  banked.sy_place_flags = place_flag::banked;
  symbol_entry& s = add("_st");
  s.sy_struct_flags = struct_flag::structure_typed;
  s.sy_struct_size = 7;
  symbol_entry& sp = add("_sp");
  // The dimension counts pointers, not structures: 4 * 2 = 8, with no structure size needed.
  sp.sy_struct_flags = struct_flag::structure_pointer;
  sp.sy_dims = {4};
  sp.sy_dim_count = 1;
  // The text n finds this entry despite its different prefix, and the offset -2 reads back as
  // 0xFFFFFFFE.
  add("?n").sy_offset = -2;
  symbol_entry& ld = add("_ld");
  ld.sy_dims = {2};
  ld.sy_dim_count = 1;
  ld.sy_base_type = 16;

  struct Case {
    std::string_view text;
    std::uint32_t value;
  };
  const Case cases[] = {
      {"sizeof l", 4},   {"sizeof grid", 200}, {"sizeof buf", 256}, {"sizeof ptrs", 6},
      {"sizeof bp", 3},  {"sizeof st", 7},     {"sizeof sp", 8},    {"l + 1", 13},
      {"n", 0xFFFFFFFE}, {"sizeof ld", 16},    {"sizeof(buf) / 2", 128},
  };
  for (const Case& c : cases) {
    // Only the text is replaced, so the symbols added above stay known for each case.
    set_section(p->io, c.text);
    EXPECT_EQ(evaluate_constant_expression(*p), 0) << c.text;
    EXPECT_EQ(constant_value(*p), c.value) << c.text;
  }
  EXPECT_EQ(p.out, "");
}

// sizeof takes a type name in parentheses: a structure or union by its tag (tags have their own
// names: an object of the same name does not hide the tag), a basic type, a pointer type.
TEST(vccpaConstantExpression, SizesOfTypeNames) {
  ParserOn p("");
  SymbolTable& t = p->sym;
  auto add = [&](std::string_view name) -> symbol_entry& {
    clear_name_area(t);
    t.symbol_staging.set_name(name);
    insert_symbol(t, p->diag);
    return *t.new_symbol;
  };
  symbol_entry& tag = add("_s");
  tag.sy_struct_flags = struct_flag::tag;
  tag.sy_struct_size = 9;
  // Shares its name with the tag, so the struct or union keyword must decide which entry is used:
  // sizeof(struct s) is 9 and sizeof(s) is 1.
  add("_s").sy_value_type = 1;  // a char named s
  struct Case {
    std::string_view text;
    std::uint32_t value;
  };
  // A trailing + 1 shows that evaluation goes on after the closing parenthesis. Array sizes
  // multiply: struct s [2] is 2 * 9, plus 1 gives 19, and char *[4][2] is 8 pointers of 2 bytes,
  // 16.
  const Case cases[] = {
      {"sizeof(struct s)", 9},        {"sizeof ( struct  s ) * 2 + 1", 19}, {"sizeof(union s)", 9},
      {"sizeof(struct s *)", 2},      {"sizeof(struct s **) + 1", 3},       {"sizeof(char)", 1},
      {"sizeof(unsigned int)", 2},    {"sizeof(long) * 2", 8},              {"sizeof(unsigned)", 2},
      {"sizeof(char *)", 2},          {"sizeof(s)", 1},                     {"sizeof s", 1},
      {"sizeof(\nstruct s\n)", 9},    {"sizeof(long unsigned)", 4},         {"sizeof(char * const)", 2},
      {"sizeof(struct s const * volatile) + 1", 3},
      {"sizeof(int[3])", 6},          {"sizeof(struct s [2]) + 1", 19},     {"sizeof(char *[4][2])", 16},
      {"sizeof(unsigned char[7])", 7}, {"sizeof(int (*)(int))", 2},   {"sizeof(void (**)(void)) + 1", 3},
  };
  for (const Case& c : cases) {
    set_section(p->io, c.text);
    EXPECT_EQ(evaluate_constant_expression(*p), 0) << c.text;
    EXPECT_EQ(constant_value(*p), c.value) << c.text;
  }
  EXPECT_EQ(p.out, "");
  p->diag.line_number = 1;
  set_section(p->io, "sizeof(struct nope)");
  evaluate_constant_expression(*p);
  EXPECT_EQ(p.out, "t.c : Line #     1 : Undefined Symbol -> nope\n");
}

}  // namespace
}  // namespace vccpa
