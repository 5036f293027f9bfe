// The model of the dialect's arithmetic against hand-computed cases, and the generator: one
// program per seed, its comments only in the commented text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/crun/random_model.h"
#include "tools/crun/random_program.h"

namespace {

using namespace crun::random;

// cut keeps the low bits of the type's width and reads them back by its sign. For t_char, 128
// keeps bit pattern 0x80 and becomes -128, and -129 keeps 0x7F and becomes 127. For t_ulong,
// 4294967296 is exactly one past the range and leaves 0. The values sit on or just beyond a
// range's edge, where a wrong width or sign shows.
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

// A decimal literal takes the first signed type that holds it, so 32768 goes to long and not to
// unsigned int. A hexadecimal one takes the first unsigned type, so 0xFF is an unsigned char where
// decimal 128 is already an int. The value comes with its sign applied: -128 still fits a char.
// With true as the second argument even 5 is a long.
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

// The literal mark is part of the value because the typing rules depend on it: an unsigned char
// plus the literal 5 stays an unsigned char, while the same sum with a char variable goes to int.
// A value built with make must therefore come out unmarked, even when its type and number equal a
// literal's.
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
  // All six hold 1, which is within the range where a literal would count as neither sign. As they
  // are not marked as literals, uc with c must still give int, so the table also shows that the
  // number alone does not decide the type.
  const Value c{t_char, 1}, uc{t_uchar, 1}, i{t_int, 1}, ui{t_uint, 1}, l{t_long, 1}, ul{t_ulong, 1};
  struct Case {
    const char* what;
    Op op;
    Value a, b;
    // For a compare this is the type in which the operands are compared, not the type of the
    // outcome: unsigned char < char is listed as int because both widen to int, and unsigned char
    // < unsigned char as t_uchar, though binary yields an int for either.
    CType type;
  };
  // Rows whose text begins with dots continue the row above. The shift rows differ from the
  // arithmetic ones: a small literal on the left of a shift keeps its own type whatever the count
  // is, so 0x1D shifted by a signed char stays an unsigned char, whereas an unsigned char variable
  // shifted by the same count becomes an int.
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
    // The message spells the operation out by types, since a row's text alone does not tell which
    // result was computed. An EXPECT is used so that one wrong row does not hide the others.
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
    // Only the type and the number are compared below; the literal mark of a result is not.
    Value expected;
  };
  // Each row first fixes the operation's type, then computes and cuts to it. 300 * 300 is 90000,
  // less 65536 gives 24464 as an int. 70000 * 70000 is 4900000000, less 4294967296 gives 605032704
  // as a long. 0x1D shifted left by 3 is 232, which stays 232 for the hexadecimal literal's
  // unsigned char but becomes -24 for decimal 29, a signed char.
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
    // binary returns false when the operation has no defined result, so r is read only after this
    // check. The ASSERT leaves the whole test, which means that the rows after a refused one are
    // not tried.
    ASSERT_TRUE(binary(c.op, c.a, c.b, r));
    EXPECT_EQ(r.type, c.expected.type) << type_name(r.type);
    EXPECT_EQ(r.v, c.expected.v);
  }
}

// A zero divisor is refused whatever its type, and so is a shift count that is negative or not
// less than the width of the operation's type: 16 for an int, 8 for a char. The last line holds
// the other side of the limit, where 31 is the largest count a long takes.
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
  // The negated value 128 does not fit a signed char and is cut back to -128, so the lowest char
  // is its own negative.
  EXPECT_EQ(unary(Unary::neg, {t_char, -128}).v, -128);
  // -200 cut to eight bits without a sign is 256 - 200 = 56.
  EXPECT_EQ(unary(Unary::neg, {t_uchar, 200}).v, 56);
  EXPECT_EQ(unary(Unary::neg, {t_uchar, 200}).type, t_uchar);
  // The same complement of 0 reads as 65535 here and as -1 for the int below: the bits are equal
  // and only the operand's sign tells them apart.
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
  // 0 - 4748 wraps at 16 bits to 60788. Had the logical not kept its operand's unsigned long, the
  // result would be 4294962548, so the number as well as the type shows the mistake.
  EXPECT_EQ(r.v, 65536 - 4748);
}

// The source's sign decides how a value is widened and the target's how it is read: char -1
// becomes 65535 as an unsigned int, while unsigned char 255 stays 255 as a long. Narrowing drops
// the high bits, so 70000 becomes 70000 - 65536 = 4464 as an int and 300 becomes 44 as a char.
TEST(RandomModel, ConversionsWidenByTheValuesSignedness) {
  EXPECT_EQ(convert({t_char, -1}, t_uint).v, 65535);
  EXPECT_EQ(convert({t_uchar, 255}, t_long).v, 255);
  EXPECT_EQ(convert({t_char, -1}, t_long).v, -1);
  EXPECT_EQ(convert({t_long, 70000}, t_int).v, 4464);
  EXPECT_EQ(convert({t_int, -2}, t_ulong).v, 4294967294LL);
  EXPECT_EQ(convert({t_int, 300}, t_char).v, 44);
}

// Each target takes the value of the one inside it converted to its own type: the value passed
// on is the inner target's, not the expression's.
TEST(RandomModel, ChainedAssignments) {
  struct Case {
    const char* what;
    Value e;
    std::vector<CType> targets;  // outermost first
    // Holds what each target receives, in the order of targets, so the last element is the first
    // one assigned.
    std::vector<std::int64_t> values;
  };
  // The rows are chosen so that converting the expression straight to each target would give
  // another number. For -1 through an unsigned char into an unsigned int, the inner target takes
  // 255 and passes 255 on, not 65535. For 200 through a signed char into an unsigned long, the
  // inner one takes -56 and the outer 4294967240.
  const std::vector<Case> cases = {
      {"one target", {t_int, 300}, {t_char}, {44}},
      {"a long through a char", {t_int, 300}, {t_long, t_char}, {44, 44}},
      {"an unsigned long through an int", decimal_literal(-1), {t_ulong, t_int}, {4294967295LL, -1}},
      {"an unsigned int through an unsigned char", decimal_literal(-1), {t_uint, t_uchar}, {255, 255}},
      {"a long through an unsigned int", decimal_literal(-1), {t_long, t_uint}, {65535, 65535}},
      {"a char through a long", {t_long, 70000}, {t_char, t_long}, {112, 70000}},
      {"three targets", {t_int, -3}, {t_uchar, t_int, t_char}, {253, -3, -3}},
      {"an unsigned char widened to a signed long", {t_int, 200}, {t_long, t_uchar}, {200, 200}},
      {"a signed char widened to an unsigned long", {t_int, 200}, {t_ulong, t_char}, {4294967240LL, -56}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Value> r = chained_assignment(c.e, c.targets);
    // The sizes must agree before the loop, which uses the result's index on the row's targets and
    // values as well.
    ASSERT_EQ(r.size(), c.values.size());
    for (std::size_t i = 0; i < r.size(); ++i) {
      EXPECT_EQ(r[i].type, c.targets[i]);
      EXPECT_EQ(r[i].v, c.values[i]) << "target " << i;
    }
  }
}

// c ? x : y takes the type an operation on x and y takes, and converts the value it yields.
TEST(RandomModel, ConditionalOperator) {
  const Value c{t_char, -1}, uc{t_uchar, 200}, i{t_int, -1}, ui{t_uint, 65535}, l{t_long, -5}, ul{t_ulong, 7};
  struct Case {
    const char* what;
    Value x, y;
    CType type;
    std::int64_t when_true, when_false;
  };
  // Both branches take the common type, even the one that is not chosen: int -1 beside an unsigned
  // long yields 4294967295. Of a small decimal and a small hexadecimal literal the result is an
  // unsigned char in either order, so swapping the branches must change only the values.
  const std::vector<Case> cases = {
      {"char and unsigned char go to int", c, uc, t_int, -1, 200},
      {"two unsigned chars stay one", uc, {t_uchar, 3}, t_uchar, 200, 3},
      {"char and char stay char", c, {t_char, 5}, t_char, -1, 5},
      {"int and unsigned long", i, ul, t_ulong, 4294967295LL, 7},
      {"unsigned int and long: long holds it", ui, l, t_long, 65535, -5},
      {"int and unsigned int", i, ui, t_uint, 65535, 65535},
      {"unsigned char and int", uc, i, t_int, 200, -1},
      {"a small decimal and a small hexadecimal literal", decimal_literal(57), hex_literal(0x18), t_uchar, 57, 24},
      {"... the other way round", hex_literal(0x18), decimal_literal(57), t_uchar, 24, 57},
      {"two small decimal literals", decimal_literal(57), decimal_literal(24), t_char, 57, 24},
      {"a negative literal and an unsigned char", decimal_literal(-1), uc, t_int, -1, 200},
      {"an unsigned char and a small literal", uc, decimal_literal(5), t_uchar, 200, 5},
      {"a signed char and a small hexadecimal literal", c, hex_literal(0x05), t_char, -1, 5},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(conditional_type(k.x, k.y), k.type) << type_name(conditional_type(k.x, k.y));
    // The two conditions differ in type on purpose, a char literal and a long zero: the type of
    // the condition has no part in the result's type.
    const Value t = conditional(decimal_literal(1), k.x, k.y), f = conditional({t_long, 0}, k.x, k.y);
    EXPECT_EQ(t.type, k.type);
    EXPECT_EQ(t.v, k.when_true);
    EXPECT_EQ(f.v, k.when_false);
  }
}

// sizeof is an unsigned int literal (C's size_t): a negative int meets it unsigned, a char is
// widened to it, a long holds it.
TEST(RandomModel, SizeofIsAnUnsignedInt) {
  EXPECT_EQ(size_of(t_char), 1);
  EXPECT_EQ(size_of(t_uint), 2);
  EXPECT_EQ(size_of(t_ulong), 4);
  EXPECT_EQ(pointer_size, 2);
  // A plain hexadecimal literal 4 would be an unsigned char and count as neither sign beside a
  // char. A size is an unsigned int from the start, however small it is.
  EXPECT_EQ(size_literal(4).type, t_uint);
  EXPECT_TRUE(size_literal(4).literal);
  struct Case {
    const char* what;
    Op op;
    Value a, b;
    Value expected;
  };
  // Meeting a size, int -1 turns into 65535, so it is not below 2, gives 16383 when divided by 4
  // and 65533 when 2 is taken away. Char 100 times 4 is 400, which a char could not hold. 4
  // shifted left by 14 is 65536 and wraps to 0 in 16 bits.
  const std::vector<Case> cases = {
      {"-1 < sizeof(int) is false", Op::lt, {t_int, -1}, size_literal(2), {t_int, 0}},
      {"a char times sizeof(long) is no char", Op::mul, {t_char, 100}, size_literal(4), {t_uint, 400}},
      {"an int divided by sizeof divides unsigned", Op::div, {t_int, -1}, size_literal(4), {t_uint, 16383}},
      {"an int less sizeof is unsigned", Op::sub, {t_int, -1}, size_literal(2), {t_uint, 65533}},
      {"a long holds it: signed", Op::lt, {t_long, -1}, size_literal(1), {t_int, 1}},
      {"an unsigned char and sizeof", Op::add, {t_uchar, 255}, size_literal(14), {t_uint, 269}},
      {"sizeof shifted", Op::shl, size_literal(4), {t_char, 14}, {t_uint, 0}},
      {"an unsigned long and sizeof", Op::sub, size_literal(1), {t_ulong, 2}, {t_ulong, 4294967295LL}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Value r;
    ASSERT_TRUE(binary(c.op, c.a, c.b, r));
    EXPECT_EQ(r.type, c.expected.type) << type_name(r.type);
    EXPECT_EQ(r.v, c.expected.v);
  }
}

// Seed 7 is generated twice to show that the text depends on the seed and the options alone; a
// failing seed can then be printed again from its number.
TEST(RandomProgram, OneProgramPerSeed) {
  const GeneratedProgram a = generate(7, {});
  const GeneratedProgram b = generate(7, {});
  const GeneratedProgram c = generate(8, {});
  EXPECT_EQ(a.source, b.source);
  EXPECT_NE(a.source, c.source);
  EXPECT_GT(a.checks, 6);
  // The comma check in the next test searches from this very text and would find nothing if main
  // were written in another way.
  EXPECT_NE(a.source.find("int main()"), std::string::npos);
  // The pre-processed text is the commented one without its comment lines.
  std::string stripped;
  // Walks the text line by line, with each newline kept so that the lines left over join up
  // exactly. The last line has to end in a newline too, as the position after it is what brings
  // the loop to its end.
  std::size_t at = 0;
  while (at < a.source.size()) {
    const std::size_t end = a.source.find('\n', at) + 1;
    const std::string line = a.source.substr(at, end - at);
    // A line that holds a comment is dropped whole, so the comparison below succeeds only if the
    // generator gives each comment a line of its own, with no code beside it.
    if (line.find("/*") == std::string::npos) stripped += line;
    at = end;
  }
  EXPECT_EQ(stripped, a.preprocessed);
  EXPECT_EQ(a.preprocessed.find("/*"), std::string::npos);
}

// Each construct shows in the programs when on (in some of twenty seeds) and never when off.
TEST(RandomProgram, ConstructsFollowTheirFlags) {
  // Looks for two assignments on a single line. The spaces around the sign keep compares such as
  // == and <= from counting.
  const auto chained = [](const std::string& text) {
    std::size_t at = 0;
    for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
      const std::string line = text.substr(at, end - at);
      const std::size_t first = line.find(" = ");
      if (first != std::string::npos && line.find(" = ", first + 1) != std::string::npos) return true;
    }
    return false;
  };
  // The pointer is captured by value because the parameter is gone once has returns; the marks
  // passed in are string literals, which last as long as the program.
  const auto has = [](const char* mark) {
    return [mark](const std::string& text) { return text.find(mark) != std::string::npos; };
  };
  const auto arrays = [](const std::string& text) {
    return text.find("g_ai[") != std::string::npos || text.find("_m[") != std::string::npos;
  };
  const auto pointers = [](const std::string& text) {
    return text.find("l_pi") != std::string::npos || text.find("g_ps") != std::string::npos;
  };
  struct Case {
    // A pointer to the member, so that one loop can switch off whichever option a row names.
    bool GenOptions::*flag;
    std::function<bool(const std::string&)> shows;
  };
  const std::vector<Case> cases = {
      {&GenOptions::array_elements, arrays},
      {&GenOptions::pointers, pointers},
      {&GenOptions::structure_members, has("struct st")},
      {&GenOptions::chained_assignment, chained},
      {&GenOptions::sizeof_operands, has("sizeof")},
      {&GenOptions::conditional_operator, has(" ? ")},
      {&GenOptions::comma_operator, [](const std::string& text) {
         // The statements are one a line; no declaration of main's holds a comma.
         return text.find(", ", text.find("int main()")) != std::string::npos;
       }},
  };
  for (const Case& c : cases) {
    // Used only in failure messages; it stays a question mark if no entry of constructs has this
    // row's flag.
    const char* name = "?";
    for (const Construct& k : constructs) {
      if (k.flag == c.flag) name = k.name;
    }
    SCOPED_TRACE(name);
    // Starts from everything switched on and clears one flag, so a mark that still shows cannot be
    // put down to another option being off.
    GenOptions off = GenOptions::everything();
    off.*c.flag = false;
    bool shown = false;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      // Once the construct has been seen, the or stops generating the full program, while the
      // check below still runs for all twenty seeds.
      shown = shown || c.shows(generate(seed, GenOptions::everything()).preprocessed);
      EXPECT_FALSE(c.shows(generate(seed, off).preprocessed)) << "seed " << seed;
    }
    // A random program need not contain each construct, so one seed of the twenty is enough here,
    // whereas a single appearance with the flag off is a failure.
    EXPECT_TRUE(shown);
  }
  // With none of them, the program has only scalar variables.
  GenOptions none;
  // Only the flags in the table are cleared and other options keep their defaults, so a new
  // construct needs a row of its own to be covered here.
  for (const Case& c : cases) none.*c.flag = false;
  const std::string plain = generate(3, none).preprocessed;
  // These marks are broader than those in the table: a bare bracket catches an array of whatever
  // name. The ampersand is looked for only with the start of a name, since alone it is also the
  // and operator, which scalar expressions may use.
  for (const char* mark : {"[", "struct", "->", "&g_", "&l_", "sizeof", "?"}) {
    EXPECT_EQ(plain.find(mark), std::string::npos) << mark << "\n" << plain;
  }
}

}  // namespace
