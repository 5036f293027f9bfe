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

TEST(RandomModel, OperationTypes) {
  struct Case {
    Op op;
    CType a, b, type;
  };
  const std::vector<Case> cases = {
      {Op::add, t_char, t_char, t_char},  // char op char stays char
      {Op::add, t_uchar, t_char, t_uchar},  // ... unsigned when either is
      {Op::div, t_uchar, t_uchar, t_uchar},
      {Op::add, t_uchar, t_int, t_int},    // a char promotes to int
      {Op::add, t_uint, t_int, t_uint},
      {Op::add, t_uint, t_long, t_long},   // long holds every unsigned int
      {Op::add, t_ulong, t_long, t_ulong},
      {Op::add, t_char, t_ulong, t_ulong},
      {Op::shl, t_int, t_uchar, t_int},    // a shift takes its left operand's type
      {Op::shr, t_char, t_long, t_char},
      {Op::shr, t_uint, t_char, t_uint},
      {Op::lt, t_uchar, t_char, t_int},    // chars of mixed signedness compare as ints
      {Op::lt, t_uchar, t_uchar, t_uchar},
      {Op::lt, t_int, t_uint, t_uint},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(operation_type(c.op, c.a, c.b), c.type)
        << type_name(c.a) << " " << op_text(c.op) << " " << type_name(c.b) << " gave "
        << type_name(operation_type(c.op, c.a, c.b));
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
      {"unsigned char wraps", Op::add, {t_uchar, 200}, {t_char, 100}, {t_uchar, 44}},
      {"mixed chars divide as C's promoted ints", Op::div, {t_uchar, 200}, {t_char, -1}, {t_uchar, 56}},
      {"unsigned chars divide unsigned", Op::div, {t_uchar, 200}, {t_uchar, 3}, {t_uchar, 66}},
      {"signed chars divide toward zero", Op::div, {t_char, -7}, {t_char, 2}, {t_char, -3}},
      {"char times char stays char", Op::mul, {t_char, 16}, {t_char, 16}, {t_char, 0}},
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
      {"char left shift stays char", Op::shl, {t_uchar, 0xB9}, {t_char, 3}, {t_uchar, 200}},
      {"long left shift to the sign", Op::shl, {t_long, 1}, {t_char, 31}, {t_long, -2147483648LL}},
      {"signed char right shift", Op::shr, {t_char, -128}, {t_char, 7}, {t_char, -1}},
      {"int and", Op::band, {t_int, 0x1234}, {t_uchar, 0xFF}, {t_int, 0x34}},
      {"long xor", Op::bxor, {t_long, 0x12345678}, {t_long, 0xFFFF}, {t_long, 0x1234A987}},
      {"mixed chars compare as ints", Op::lt, {t_char, -56}, {t_uchar, 200}, {t_int, 1}},
      {"int against unsigned int compares unsigned", Op::lt, {t_int, -1}, {t_uint, 1}, {t_int, 0}},
      {"long against unsigned int compares signed", Op::lt, {t_long, -100}, {t_uint, 3}, {t_int, 1}},
      {"unsigned long against int compares unsigned", Op::gt, {t_ulong, 1}, {t_int, -1}, {t_int, 0}},
      {"equal after conversion", Op::eq, {t_uint, 65535}, {t_int, -1}, {t_int, 1}},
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

TEST(RandomModel, UnaryOperatorsKeepTheType) {
  EXPECT_EQ(unary(Unary::neg, {t_char, -128}).v, -128);
  EXPECT_EQ(unary(Unary::neg, {t_uchar, 200}).v, 56);
  EXPECT_EQ(unary(Unary::bnot, {t_uint, 0}).v, 65535);
  EXPECT_EQ(unary(Unary::bnot, {t_int, 0}).v, -1);
  EXPECT_EQ(unary(Unary::lnot, {t_long, 0}).v, 1);
  EXPECT_EQ(unary(Unary::lnot, {t_long, 0}).type, t_long);
  EXPECT_EQ(unary(Unary::lnot, {t_uchar, 7}).v, 0);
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
