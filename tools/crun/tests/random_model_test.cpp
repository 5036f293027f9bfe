// The model of the dialect's arithmetic against hand-computed cases, and the generator: one
// program per seed, its comments only in the commented text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/crun/random_model.h"
#include "tools/crun/random_program.h"

namespace {

using namespace crun::random;

TEST(RandomModel, ValuesAreCutToTheirWidth) {
  struct Case {
    std::int64_t v;
    CType t;
    std::int64_t cut;
  };
  const std::vector<Case> cases = {
      {128, t_char, -128},        {-1, t_uchar, 255},        {256, t_uchar, 0},          {65536, t_int, 0},
      {32768, t_int, -32768},     {-1, t_uint, 65535},       {0x80000000LL, t_long, -2147483648LL},
      {-1, t_ulong, 4294967295LL}, {4294967296LL, t_ulong, 0}, {-129, t_char, 127},
  };
  for (const Case& c : cases) EXPECT_EQ(cut(c.v, c.t), c.cut) << c.v << " as " << type_name(c.t);
}

TEST(RandomModel, LiteralsTakeTheDialectsTypes) {
  EXPECT_EQ(decimal_literal_type(127, false), t_char);
  EXPECT_EQ(decimal_literal_type(-128, false), t_char);
  EXPECT_EQ(decimal_literal_type(128, false), t_int);
  EXPECT_EQ(decimal_literal_type(-129, false), t_int);
  EXPECT_EQ(decimal_literal_type(32767, false), t_int);
  EXPECT_EQ(decimal_literal_type(32768, false), t_long);
  EXPECT_EQ(decimal_literal_type(5, true), t_long);
  EXPECT_EQ(hex_literal_type(0xFF), t_uchar);
  EXPECT_EQ(hex_literal_type(0x100), t_uint);
  EXPECT_EQ(hex_literal_type(0x10000), t_ulong);
}

TEST(RandomModel, LiteralsAreMarkedAsSuch) {
  EXPECT_EQ(decimal_literal(5).type, t_char);
  EXPECT_TRUE(decimal_literal(5).literal);
  EXPECT_EQ(decimal_literal(5, true).type, t_long);
  EXPECT_EQ(hex_literal(0x1D).type, t_uchar);
  EXPECT_EQ(hex_literal(0xFFFF).v, 65535);
  EXPECT_TRUE(hex_literal(0x1D).literal);
  EXPECT_FALSE(make(t_uchar, 0x1D).literal);
}

// The type table, against the compiler's documented rules (parser/expressions/integer_types.h).
TEST(RandomModel, OperationTypes) {
  const Value c{t_char, 1}, uc{t_uchar, 1}, i{t_int, 1}, ui{t_uint, 1}, l{t_long, 1}, ul{t_ulong, 1};
  struct Case {
    const char* what;
    Op op;
    Value a, b;
    CType type;
  };
  const std::vector<Case> cases = {
      {"char op char stays char", Op::add, c, c, t_char},
      {"two unsigned chars", Op::div, uc, uc, t_uchar},
      {"a signed and an unsigned char go to int", Op::add, uc, c, t_int},
      {"an unsigned char promotes to int", Op::add, uc, i, t_int},
      {"int against unsigned int", Op::add, ui, i, t_uint},
      {"long holds every unsigned int", Op::add, ui, l, t_long},
      {"unsigned long wins", Op::add, ul, l, t_ulong},
      {"a char against an unsigned long", Op::add, c, ul, t_ulong},
      {"a shift takes its left operand's type", Op::shl, i, uc, t_int},
      {"... its sign alone", Op::shr, ui, c, t_uint},
      {"... and at least int beside a wider count", Op::shr, c, l, t_int},
      {"... and int for chars of mixed signedness", Op::shl, uc, c, t_int},
      {"two unsigned char shift", Op::shr, uc, uc, t_uchar},
      {"chars of mixed signedness compare as ints", Op::lt, uc, c, t_int},
      {"unsigned chars compare as such", Op::lt, uc, uc, t_uchar},
      {"int against unsigned int compares unsigned", Op::lt, i, ui, t_uint},
      // Literals: at char width one from 0 to 127 counts as neither sign.
      {"an unsigned char and a small decimal literal", Op::add, uc, decimal_literal(5), t_uchar},
      {"a char and a small hexadecimal literal", Op::add, c, hex_literal(0x05), t_char},
      {"a char and a hexadecimal literal above 0x7F", Op::add, c, hex_literal(0x80), t_int},
      {"an unsigned char and a negative literal", Op::add, uc, decimal_literal(-5), t_int},
      {"a small hexadecimal literal meeting no signed operand", Op::bor, hex_literal(0x51), uc, t_uchar},
      {"a small hexadecimal literal shifted", Op::shl, hex_literal(0x1D), uc, t_uchar},
      {"... by a signed count", Op::shl, hex_literal(0x1D), c, t_uchar},
      {"a small decimal literal shifted", Op::shl, decimal_literal(29), uc, t_char},
      {"a char shifted by a literal", Op::shl, c, hex_literal(3), t_char},
      {"an int and an unsigned int literal", Op::add, i, hex_literal(0x1234), t_uint},
      {"a long and an unsigned int literal", Op::add, l, hex_literal(0x1234), t_long},
      {"an unsigned int and a small hexadecimal literal", Op::add, ui, hex_literal(0x12), t_uint},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(operation_type(k.op, k.a, k.b), k.type)
        << k.what << ": " << type_name(k.a.type) << " " << op_text(k.op) << " " << type_name(k.b.type) << " gave "
        << type_name(operation_type(k.op, k.a, k.b));
  }
}

TEST(RandomModel, HandComputedOperations) {
  struct Case {
    const char* what;
    Op op;
    Value a, b;
    Value expected;
  };
  const std::vector<Case> cases = {
      {"char wraps", Op::add, {t_char, 127}, {t_char, 1}, {t_char, -128}},
      {"unsigned char wraps", Op::add, {t_uchar, 200}, decimal_literal(100), {t_uchar, 44}},
      {"mixed chars add as ints", Op::add, {t_uchar, 200}, {t_char, 100}, {t_int, 300}},
      {"mixed chars divide as ints", Op::div, {t_uchar, 200}, {t_char, -1}, {t_int, -200}},
      {"unsigned chars divide unsigned", Op::div, {t_uchar, 200}, {t_uchar, 3}, {t_uchar, 66}},
      {"signed chars divide toward zero", Op::div, {t_char, -7}, {t_char, 2}, {t_char, -3}},
      {"char times char stays char", Op::mul, {t_char, 16}, {t_char, 16}, {t_char, 0}},
      {"a signed char and a small hexadecimal literal stay signed", Op::add, {t_char, -10}, hex_literal(5),
       {t_char, -5}},
      {"an unsigned char and a negative literal go to int", Op::add, {t_uchar, 2}, decimal_literal(-5), {t_int, -3}},
      {"a small hexadecimal literal shifted is an unsigned char", Op::shl, hex_literal(0x1D), {t_uchar, 3},
       {t_uchar, 232}},
      {"a small decimal literal shifted is a signed char", Op::shl, decimal_literal(29), {t_uchar, 3}, {t_char, -24}},
      {"an unsigned char remainder by a hexadecimal or", Op::mod, {t_uchar, 235}, {t_uchar, 0xF9}, {t_uchar, 235}},
      {"an unsigned char shifted by a signed count is an int", Op::shl, {t_uchar, 200}, {t_char, 1}, {t_int, 400}},
      {"int product wraps", Op::mul, {t_int, 300}, {t_int, 300}, {t_int, 24464}},
      {"long product wraps", Op::mul, {t_long, 70000}, {t_long, 70000}, {t_long, 605032704}},
      {"int modulo takes the dividend's sign", Op::mod, {t_int, -7}, {t_int, 2}, {t_int, -1}},
      {"int divides toward zero", Op::div, {t_int, 7}, {t_int, -2}, {t_int, -3}},
      {"unsigned int against int is unsigned", Op::div, {t_uint, 65535}, {t_int, 2}, {t_uint, 32767}},
      {"long divided by unsigned int is signed", Op::div, {t_long, -100}, {t_uint, 3}, {t_long, -33}},
      {"unsigned char promotes for an int division", Op::div, {t_int, -10}, {t_uchar, 2}, {t_int, -5}},
      {"unsigned long wraps", Op::add, {t_ulong, 4294967295LL}, {t_char, 1}, {t_ulong, 0}},
      {"signed right shift is arithmetic", Op::shr, {t_int, -16}, {t_uint, 2}, {t_int, -4}},
      {"unsigned right shift is logical", Op::shr, {t_uint, 65520}, {t_char, 2}, {t_uint, 16380}},
      {"left shift wraps", Op::shl, {t_int, 16384}, {t_char, 2}, {t_int, 0}},
      {"char left shift stays char", Op::shl, {t_uchar, 0xB9}, hex_literal(3), {t_uchar, 200}},
      {"long left shift to the sign", Op::shl, {t_long, 1}, {t_char, 31}, {t_long, -2147483648LL}},
      {"signed char right shift", Op::shr, {t_char, -128}, {t_char, 7}, {t_char, -1}},
      {"int and", Op::band, {t_int, 0x1234}, {t_uchar, 0xFF}, {t_int, 0x34}},
      {"long xor", Op::bxor, {t_long, 0x12345678}, {t_long, 0xFFFF}, {t_long, 0x1234A987}},
      {"mixed chars compare as ints", Op::lt, {t_char, -56}, {t_uchar, 200}, {t_int, 1}},
      {"int against unsigned int compares unsigned", Op::lt, {t_int, -1}, {t_uint, 1}, {t_int, 0}},
      {"long against unsigned int compares signed", Op::lt, {t_long, -100}, {t_uint, 3}, {t_int, 1}},
      {"unsigned long against int compares unsigned", Op::gt, {t_ulong, 1}, {t_int, -1}, {t_int, 0}},
      {"equal after conversion", Op::eq, {t_uint, 65535}, {t_int, -1}, {t_int, 1}},
      {"a compare is an int", Op::lt, {t_long, 1}, {t_long, 2}, {t_int, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Value r;
    ASSERT_TRUE(binary(c.op, c.a, c.b, r));
    EXPECT_EQ(r.type, c.expected.type) << type_name(r.type);
    EXPECT_EQ(r.v, c.expected.v);
  }
}

TEST(RandomModel, UndefinedOperationsAreRefused) {
  Value r;
  EXPECT_FALSE(binary(Op::div, {t_int, 5}, {t_int, 0}, r));
  EXPECT_FALSE(binary(Op::mod, {t_long, 5}, {t_uchar, 0}, r));
  EXPECT_FALSE(binary(Op::shl, {t_int, 1}, {t_char, 16}, r));
  EXPECT_FALSE(binary(Op::shr, {t_char, 1}, {t_char, 8}, r));
  EXPECT_FALSE(binary(Op::shl, {t_long, 1}, {t_char, -1}, r));
  EXPECT_TRUE(binary(Op::shl, {t_long, 1}, {t_char, 31}, r));
}

// Minus and complement keep their operand's type (a char stays char); a logical not is an int.
TEST(RandomModel, UnaryOperators) {
  EXPECT_EQ(unary(Unary::neg, {t_char, -128}).v, -128);
  EXPECT_EQ(unary(Unary::neg, {t_uchar, 200}).v, 56);
  EXPECT_EQ(unary(Unary::neg, {t_uchar, 200}).type, t_uchar);
  EXPECT_EQ(unary(Unary::bnot, {t_uint, 0}).v, 65535);
  EXPECT_EQ(unary(Unary::bnot, {t_int, 0}).v, -1);
  EXPECT_EQ(unary(Unary::bnot, {t_uchar, 0}).v, 255);
  EXPECT_EQ(unary(Unary::lnot, {t_long, 0}).v, 1);
  EXPECT_EQ(unary(Unary::lnot, {t_long, 0}).type, t_int);
  EXPECT_EQ(unary(Unary::lnot, {t_uchar, 7}).v, 0);
  EXPECT_EQ(unary(Unary::lnot, {t_ulong, 7}).type, t_int);
  // !ul - ui: an int 0 less an unsigned int is an unsigned int (not an unsigned long).
  Value r;
  ASSERT_TRUE(binary(Op::sub, unary(Unary::lnot, {t_ulong, 3}), {t_uint, 4748}, r));
  EXPECT_EQ(r.type, t_uint);
  EXPECT_EQ(r.v, 65536 - 4748);
}

TEST(RandomModel, ConversionsWidenByTheValuesSignedness) {
  EXPECT_EQ(convert({t_char, -1}, t_uint).v, 65535);
  EXPECT_EQ(convert({t_uchar, 255}, t_long).v, 255);
  EXPECT_EQ(convert({t_char, -1}, t_long).v, -1);
  EXPECT_EQ(convert({t_long, 70000}, t_int).v, 4464);
  EXPECT_EQ(convert({t_int, -2}, t_ulong).v, 4294967294LL);
  EXPECT_EQ(convert({t_int, 300}, t_char).v, 44);
}

TEST(RandomProgram, OneProgramPerSeed) {
  const GeneratedProgram a = generate(7, {});
  const GeneratedProgram b = generate(7, {});
  const GeneratedProgram c = generate(8, {});
  EXPECT_EQ(a.source, b.source);
  EXPECT_NE(a.source, c.source);
  EXPECT_GT(a.checks, 6);
  EXPECT_NE(a.source.find("int main()"), std::string::npos);
  // The pre-processed text is the commented one without its comment lines.
  std::string stripped;
  std::size_t at = 0;
  while (at < a.source.size()) {
    const std::size_t end = a.source.find('\n', at) + 1;
    const std::string line = a.source.substr(at, end - at);
    if (line.find("/*") == std::string::npos) stripped += line;
    at = end;
  }
  EXPECT_EQ(stripped, a.preprocessed);
  EXPECT_EQ(a.preprocessed.find("/*"), std::string::npos);
}

}  // namespace
