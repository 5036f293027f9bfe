// Folding two literals: every operator at the 32-bit limits against the results of C in 32-bit
// two's complement, the literal forms and type table, and the errors that leave the literal.
#include <gtest/gtest.h>

#include <string>

#include "parser/expressions/constant_folding.h"
#include "parser/expressions/operands.h"
#include "parser/expressions/operation.h"
#include "parser/tests/parser_fixture.h"
#include "pass_support/compiler_state.h"

namespace {

using vccpa::testing_support::ParserOn;
namespace ps = pass_support;
namespace oper = vccpa::oper;

// Builds the operand that fold_constant_operation() is given: the spelling of the literal, its
// class and, if asked for, the unsigned mark. The class is not derived from the text, so a row can
// pair them freely: "70000" has to be given class_long by its caller, and the error table passes a
// class of 0 on purpose.
vccpa::operand_entry literal(const std::string& text, std::uint8_t cls, bool is_unsigned = false) {
  vccpa::operand_entry e;
  e.set_text(text);
  e.s.sy_value_type = vccpa::value_type::literal;
  e.opnd_literal_type = cls;
  // The kind is assigned whole, not or-ed in; that loses nothing only because the entry was
  // created just above and holds no other kind bits set here.
  if (is_unsigned) e.s.sy_kind = vccpa::kind::is_unsigned;
  return e;
}

// What one fold leaves behind. The text is an owned copy because the operand it is read from is a
// local of fold() and is gone when the result is examined.
struct Folded {
  bool done;
  std::string text;
  std::uint8_t cls;
  std::string out;
};

// Runs one fold in a parser of its own, so that messages of one case can't show up in the output
// of the next. Both operands come in by const reference, which lets the tables be const and lets a
// test compare the result with the untouched left operand afterwards.
Folded fold(std::uint16_t word, const vccpa::operand_entry& left, const vccpa::operand_entry& right) {
  ParserOn on("");
  // The messages carry this number; the texts expected in ErrorsLeaveTheLeftLiteral contain "Line
  // #     1" because of it.
  on->diag.line_number = 1;
  // The fold writes its result over the left operand, so it works on a copy.
  vccpa::operand_entry l = left;
  const bool done = vccpa::fold_constant_operation(*on, word, l, right);
  return {done, std::string(l.text_view()), l.opnd_literal_type, on.out};
}

TEST(ConstantFolding, EveryOperatorAtTheLimitsAgreesWithC) {
  // Left and right operands of each column; the expected texts are what C computes for
  // 32-bit int (the unsigned words: unsigned int) with the shift count taken modulo 32. The
  // one quotient C leaves undefined, INT32_MIN / -1, wraps to INT32_MIN with remainder 0.
  const char* const lefts[] = {"2147483647", "-2147483648", "-2147483648", "-7", "7", "-1", "1", "-8"};
  // Paired with the left operands by index. As shift counts modulo 32, -1 stands for 31, -2 for 30
  // and 33 for 1: 7 shifted left by 30 keeps the low 32 bits of 7516192768, which read as signed
  // are -1073741824.
  const char* const rights[] = {"1", "-1", "1", "2", "-2", "31", "33", "1"};
  struct Row {
    std::uint16_t word;
    // One text for each column. A row with fewer than eight would still compile, with null
    // pointers at its end, and comparing a std::string with a null pointer is undefined.
    const char* expected[8];
  };
  // Results are spelled as signed decimals even for the unsigned words: -2147483648 modulo -1 is
  // 2147483648 modulo 4294967295, so the remainder is 2147483648 and is written "-2147483648".
  // Likewise -7 divided by 2 as unsigned is 4294967289 / 2 = 2147483644. The two right shifts
  // differ in the bits brought in: -7 by 2 gives -2 with s_sr and 1073741822 with u_sr.
  const Row rows[] = {
      {oper::add, {"-2147483648", "2147483647", "-2147483647", "-5", "5", "30", "34", "-7"}},
      {oper::sub, {"2147483646", "-2147483647", "2147483647", "-9", "9", "-32", "-32", "-9"}},
      {oper::mult, {"2147483647", "-2147483648", "-2147483648", "-14", "-14", "-31", "33", "-8"}},
      {oper::uns_mult, {"2147483647", "-2147483648", "-2147483648", "-14", "-14", "-31", "33", "-8"}},
      {oper::div, {"2147483647", "-2147483648", "-2147483648", "-3", "-3", "0", "0", "-8"}},
      {oper::uns_div, {"2147483647", "0", "-2147483648", "2147483644", "0", "138547332", "0", "-8"}},
      {oper::mod, {"0", "0", "0", "-1", "1", "-1", "1", "0"}},
      {oper::uns_mod, {"0", "-2147483648", "0", "1", "7", "3", "1", "0"}},
      {oper::sl, {"-2", "0", "0", "-28", "-1073741824", "-2147483648", "2", "-16"}},
      {oper::s_sr, {"1073741823", "-1", "-1073741824", "-2", "0", "-1", "0", "-4"}},
      {oper::u_sr, {"1073741823", "1", "1073741824", "1073741822", "0", "1", "0", "2147483644"}},
      {oper::bit_and, {"1", "-2147483648", "0", "0", "6", "31", "1", "0"}},
      {oper::bit_or, {"2147483647", "-1", "-2147483647", "-5", "-1", "-1", "33", "-7"}},
      {oper::bit_xor, {"2147483646", "2147483647", "-2147483647", "-5", "-7", "-32", "32", "-7"}},
  };
  for (const Row& row : rows) {
    // The operands of these words need the unsigned mark as well, since the word alone does not
    // settle the result: -8 shifted by 1 under u_sr gives 2147483644 here, but "-4" in the next
    // test, where the left literal is an unmarked char.
    const bool unsigned_word = row.word == oper::uns_mult || row.word == oper::uns_div || row.word == oper::uns_mod ||
                               row.word == oper::u_sr;
    // The bound has to agree with the lengths of both operand lists and of Row::expected; nothing
    // ties them together.
    for (int i = 0; i < 8; ++i) {
      // The rows share the same checks, so a failure is told apart only by this trace, which gives
      // the word as a number and the two operands.
      SCOPED_TRACE(std::to_string(row.word >> 8) + ": " + lefts[i] + ", " + rights[i]);
      const Folded f =
          fold(row.word, literal(lefts[i], ps::class_long, unsigned_word), literal(rights[i], ps::class_long, unsigned_word));
      EXPECT_TRUE(f.done);
      EXPECT_EQ(f.text, row.expected[i]);
      // Class long stays even where the value would fit a char, such as 0 or 1.
      EXPECT_EQ(f.cls, ps::class_long);
      // Wrapping is silent: 2147483647 + 1 becomes -2147483648 without a message.
      EXPECT_EQ(f.out, "");
    }
  }
}

// The result starts from the wider class of the two operands and moves up only if the value needs
// it. Signed 100 + 100 = 200 is past 127 and takes int, while unsigned 200 + 55 = 255 still fits a
// char; 300 - 299 = 1 stays int because its operands were. With a floating operand the result is
// double if either side is double, otherwise float.
TEST(ConstantFolding, LiteralFormsAndResultTypes) {
  struct Case {
    const char* what;
    std::uint16_t word;
    vccpa::operand_entry left, right;
    const char* text;
    std::uint8_t cls;
  };
  // Whatever form the operands have, an integer result is written in decimal: 017o is 15 and gives
  // "16", 41h and 'A' are both 65 and give "66". A floating result must keep its digits and its
  // point, since "200" in place of "200.0" would read as an integer constant.
  const Case cases[] = {
      {"two char literals", oper::add, literal("3", ps::class_char), literal("4", ps::class_char), "7", ps::class_char},
      {"octal text", oper::add, literal("017o", ps::class_char), literal("1", ps::class_char), "16", ps::class_char},
      {"hexadecimal text", oper::add, literal("41h", ps::class_char), literal("1", ps::class_char), "66", ps::class_char},
      {"quoted character", oper::add, literal("'A'", ps::class_char), literal("1", ps::class_char), "66", ps::class_char},
      {"a result past int takes long", oper::mult, literal("1000", ps::class_int), literal("1000", ps::class_int),
       "1000000", ps::class_long},
      {"a result past char takes int", oper::add, literal("100", ps::class_char), literal("100", ps::class_char), "200",
       ps::class_int},
      {"a negative result past char takes int", oper::mult, literal("-2", ps::class_char),
       literal("100", ps::class_char), "-200", ps::class_int},
      {"an unsigned result past 255 takes int", oper::add, literal("255", ps::class_char, true),
       literal("1", ps::class_char, true), "256", ps::class_int},
      {"an unsigned result up to 255 stays char", oper::add, literal("200", ps::class_char, true),
       literal("55", ps::class_char, true), "255", ps::class_char},
      {"a wider class is kept for a small value", oper::sub, literal("300", ps::class_int), literal("299", ps::class_int),
       "1", ps::class_int},
      {"division truncates toward zero", oper::div, literal("7", ps::class_char), literal("-2", ps::class_char), "-3",
       ps::class_char},
      {"remainder takes the sign of the left", oper::mod, literal("7", ps::class_char), literal("-2", ps::class_char), "1",
       ps::class_char},
      {"negative remainder", oper::mod, literal("-7", ps::class_char), literal("2", ps::class_char), "-1", ps::class_char},
      {"signed value under an unsigned shift", oper::u_sr, literal("-8", ps::class_char), literal("1", ps::class_char, true),
       "-4", ps::class_char},
      {"shift count modulo 32", oper::sl, literal("1", ps::class_char), literal("33", ps::class_char), "2", ps::class_char},
      {"char and long", oper::add, literal("1", ps::class_char), literal("70000", ps::class_long), "70001", ps::class_long},
      {"long and int", oper::sub, literal("70000", ps::class_long), literal("1000", ps::class_int), "69000", ps::class_long},
      {"double on the left", oper::add, literal("1.5", ps::class_double), literal("1", ps::class_char),
       "2.5", ps::class_double},
      {"float on the right", oper::mult, literal("3", ps::class_int), literal("0.5", ps::class_float),
       "1.5", ps::class_float},
      {"float and double", oper::sub, literal("2.5", ps::class_float), literal("1.0", ps::class_double),
       "1.5", ps::class_double},
      {"floating division", oper::div, literal("3.0", ps::class_double), literal("2", ps::class_char),
       "1.5", ps::class_double},
      {"a small result keeps every digit", oper::mult, literal("1.234567890123e-12", ps::class_double),
       literal("1", ps::class_char), "1.234567890123e-12", ps::class_double},
      {"a tiny result is no zero", oper::mult, literal("7e-21", ps::class_double), literal("1", ps::class_char),
       "7e-21", ps::class_double},
      {"an integral result keeps a point", oper::mult, literal("2.5", ps::class_double), literal("80", ps::class_char),
       "200.0", ps::class_double},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Folded f = fold(c.word, c.left, c.right);
    EXPECT_TRUE(f.done);
    // Compared as text, not as a number, so the spelling of floating results is checked along with
    // their value.
    EXPECT_EQ(f.text, c.text);
    EXPECT_EQ(f.cls, c.cls);
    EXPECT_EQ(f.out, "");
  }
}

// Two integer literals fold as the same operation does at run time: the usual arithmetic
// conversions choose the sign (a hexadecimal literal from 100h to 0FFFFh is an unsigned int,
// one up to 0FFh an unsigned char that is promoted), and an unsigned int result keeps its
// mark and its value modulo 65536, so that it widens right later.
TEST(ConstantFolding, SignOfTheResultFollowsTheUsualConversions) {
  struct Case {
    const char* what;
    std::uint16_t word;
    vccpa::operand_entry left, right;
    const char* text;
    std::uint8_t cls;
    // Whether the result must carry the unsigned mark, which decides how a later fold or widening
    // reads it.
    bool is_unsigned;
  };
  // With an unsigned int involved, 1 - 4660 = -4659 becomes 60877 by adding 65536, and -2 is first
  // taken as 65534, so dividing by 256 gives 255. Two unsigned chars stay one up to 255 (100 + 144
  // = 244) and become unsigned int beyond it (128 + 144 = 272). A shift takes its sign from the
  // left operand alone, though its class is still the wider one: -16 by an unsigned int 2 is a
  // signed int -4.
  const Case cases[] = {
      {"signed minus unsigned int", oper::sub, literal("1", ps::class_char), literal("4660", ps::class_int, true), "60877",
       ps::class_int, true},
      {"signed divided by unsigned int", oper::div, literal("-2", ps::class_char), literal("256", ps::class_int, true), "255",
       ps::class_int, true},
      {"an unsigned int halved", oper::div, literal("65535", ps::class_int, true), literal("2", ps::class_char), "32767",
       ps::class_int, true},
      {"an unsigned int shifted right", oper::s_sr, literal("32768", ps::class_int, true), literal("4", ps::class_char), "2048",
       ps::class_int, true},
      {"a shift takes the left operand's sign", oper::s_sr, literal("-16", ps::class_char), literal("2", ps::class_int, true),
       "-4", ps::class_int, false},
      {"an unsigned char literal is promoted", oper::div, literal("-10", ps::class_char), literal("2", ps::class_char, true),
       "-5", ps::class_char, false},
      {"a signed and an unsigned char meet as ints", oper::sub, literal("-1", ps::class_char),
       literal("200", ps::class_char, true), "-201", ps::class_int, false},
      {"two unsigned chars take the type their sum needs", oper::add, literal("128", ps::class_char, true),
       literal("144", ps::class_char, true), "272", ps::class_int, true},
      {"two unsigned chars whose sum fits stay an unsigned char", oper::add, literal("100", ps::class_char, true),
       literal("144", ps::class_char, true), "244", ps::class_char, true},
      {"an unsigned int converts to long", oper::div, literal("-70000", ps::class_long), literal("65535", ps::class_int, true),
       "-1", ps::class_long, false},
      {"decimal literals are signed", oper::div, literal("-7", ps::class_char), literal("2", ps::class_char), "-3",
       ps::class_char, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fold is run here directly and not through fold(), because Folded does not carry the kind
    // that the last check needs.
    ParserOn on("");
    on->diag.line_number = 1;
    vccpa::operand_entry l = c.left;
    EXPECT_TRUE(vccpa::fold_constant_operation(*on, c.word, l, c.right));
    EXPECT_EQ(std::string(l.text_view()), c.text);
    EXPECT_EQ(l.opnd_literal_type, c.cls);
    // Only the unsigned bit is compared; other kind bits may be set without failing the case.
    EXPECT_EQ((l.s.sy_kind & vccpa::kind::is_unsigned) != 0, c.is_unsigned);
    EXPECT_EQ(on.out, "");
  }
}

// A refused fold returns false and leaves text and class of the left operand as they were, whether
// or not it reports a message.
TEST(ConstantFolding, ErrorsLeaveTheLeftLiteral) {
  const std::string zero = "t.c : Line #     1 : Attempted Division by 0\n";
  const std::string floating = "t.c : Line #     1 : Illegal Floating Point Operation\n";
  struct Case {
    const char* what;
    std::uint16_t word;
    vccpa::operand_entry left, right;
    // The whole expected output; empty where the fold is refused silently.
    std::string out;
  };
  // Zero is recognised by value, so "0h" counts, as does an integer 0 dividing a floating literal.
  // One floating operand on either side is enough to refuse a remainder, shift or bitwise word.
  // 1e300 * 1e300 would be 1e600, past the largest double of about 1.8e308.
  const Case cases[] = {
      {"integer division by 0", oper::div, literal("1", ps::class_char), literal("0", ps::class_char), zero},
      {"remainder by 0", oper::mod, literal("1", ps::class_char), literal("0", ps::class_char), zero},
      {"unsigned division by 0", oper::uns_div, literal("1", ps::class_char), literal("0", ps::class_char), zero},
      {"unsigned remainder by 0", oper::uns_mod, literal("1", ps::class_char), literal("0h", ps::class_char), zero},
      {"floating division by 0", oper::div, literal("1.5", ps::class_double), literal("0", ps::class_char), zero},
      {"floating remainder", oper::mod, literal("2.0", ps::class_double), literal("1", ps::class_char), floating},
      {"floating shift", oper::sl, literal("2", ps::class_char), literal("1.0", ps::class_double), floating},
      {"floating and", oper::bit_and, literal("2.0", ps::class_float), literal("1", ps::class_char), floating},
      {"floating result out of range", oper::mult, literal("1e300", ps::class_double),
       literal("1e300", ps::class_double), floating},
      {"a comparison is never folded", oper::compare, literal("1", ps::class_char), literal("2", ps::class_char), ""},
      {"a literal type outside the table", oper::add, literal("1", 0), literal("2", ps::class_char), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Folded f = fold(c.word, c.left, c.right);
    // For the two silent cases at the end of the table, this return value is the only sign that
    // nothing was folded.
    EXPECT_FALSE(f.done);
    EXPECT_EQ(f.text, std::string(c.left.text_view()));
    EXPECT_EQ(f.cls, c.left.opnd_literal_type);
    // Equality with the full text, newline included, also proves that the message is given just
    // once.
    EXPECT_EQ(f.out, c.out);
  }
}

}  // namespace
