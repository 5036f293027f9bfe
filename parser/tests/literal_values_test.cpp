// Literal values through vccpa: character constants as signed chars in expressions, constant
// expressions and initializers; floating texts that keep their value; malformed numbers
// refused; folded literals typed by their value; quoted constants before an operator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::Listed;

// An octal or hex escape is read as a signed byte: '\377' is 255 - 256 = -1, '\200' is 128 - 256 =
// -128, and '\177' stays 127. This holds in constant expressions too, so the dimension '\377' + 2
// is 1 and ~'\377' is 0.
TEST(LiteralValues, CharacterConstantsFrom128UpAreNegativeAsInASignedChar) {
  const Listed l = listed_run(
      "int g = '\\377';\nchar h = '\\200';\nint a[3] = {'\\xff', 1 - '\\377', 'A'};\nchar d['\\377' + 2];\n"
      "int i;\nchar c;\n"
      "main()\n{\n  i = '\\377';\n  c = '\\xff';\n  i = ~'\\377';\n  i = '\\177';\n"
      "  switch (i) { case '\\377': i = 1; }\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  // Array elements are listed as expression text and not folded. The parentheses around -1 keep 1
  // - '\377' from turning into "1--1". In an assignment the value comes first, then the target,
  // then the store with the target's type.
  EXPECT_TRUE(has_lines_in_order(l.listing, {
                                                "define_init_storage mod=0x02 \"_g\" \"-1\"",
                                                "define_init_storage mod=0x01 \"_h\" \"-128\"",
                                                "define_init_storage mod=0x02 \"_a\" \"(-1)\"",
                                                "define_init_storage mod=0x02 \"\" \"1-(-1)\"",
                                                "define_init_storage mod=0x02 \"\" \"41h\"",
                                                "uninit_block mod=0x01 \"_d\" dim=1",
                                                // i = '\377'; c = '\xff'; i = ~'\377'; i = '\177';
                                                "operand \"-1\"", "operand \"_i\"", "st_immed mod=0x02",
                                                "operand \"-1\"", "operand \"_c\"", "st_immed mod=0x01",
                                                "operand \"0\"", "operand \"_i\"", "st_immed mod=0x02",
                                                "operand \"127\"", "operand \"_i\"", "st_immed mod=0x02",
                                                "case_list flags=0x00 default=0 -1:0",
                                            }));
}

TEST(LiteralValues, FloatingTextsReadBackAsTheSameValue) {
  struct Case {
    const char* what;
    const char* statement;
    const char* text;
  };
  // In a statement the text is made anew from the value, so its spelling can differ from the
  // source: 1e300 comes out as "1e+300" and 1.5e-3 * 2 as "0.003". What has to survive is the
  // value, including small exponents and long fractions.
  const Case cases[] = {
      {"a tiny literal", "d = 1e-25;", "1e-25"},
      {"a literal below 1e-20", "d = 7e-21;", "7e-21"},
      {"thirteen significant digits", "d = 1.234567890123e-12;", "1.234567890123e-12"},
      {"an integer for a double keeps its point", "d = 5;", "5.0"},
      {"a folded product", "d = 1.5e-3 * 2;", "0.003"},
      {"a folded negation", "d = -(2.5e-30);", "-2.5e-30"},
      {"a large literal", "d = 1e300;", "1e+300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(std::string("double d;\nmain()\n{\n  ") + c.statement + "\n}\n");
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, {std::string("operand \"") + c.text + "\"", "operand \"_d\"",
                                               "st_immed mod=0x05"}));
  }
  // A value out of range has no text.
  const Listed l = listed_run("double d;\nmain()\n{\n  d = 1e300 * 1e300;\n}\n");
  // The product is beyond the range of a double, so folding it is reported as an error, on the
  // line of the statement.
  EXPECT_EQ(l.exit_code, 1);
  EXPECT_EQ(l.out, " : Line #     4 : Illegal Floating Point Operation\n : Errors : 1  Warnings : 0\n");
}

TEST(LiteralValues, MalformedNumbersAreRefusedWhereverTheyStand) {
  struct Case {
    const char* what;
    std::string input;
    std::string message;
  };
  const std::string floating = "Illegal Floating Point Character";
  const std::string hex = "Illegal Hex Character";
  const std::string decimal = "Illegal Decimal Character";
  const std::string body = "double d;\nint i;\nmain()\n{\n";
  // The last case is refused although 2.5 * 2 is well formed: the initializer of a floating scalar
  // has to be a single literal, while the same kind of product folds in a statement.
  const Case cases[] = {
      {"two points", body + "  d = d * 2.5.7;\n}\n", floating},
      {"an exponent without digits", body + "  d = 3e;\n}\n", floating},
      {"a letter that is no exponent", body + "  d = 4G1;\n}\n", floating},
      {"a sign without exponent digits", body + "  d = 1e+;\n}\n", floating},
      {"0x without digits", body + "  i = 0x;\n}\n", hex},
      {"0x with a letter past F", body + "  i = 0x1g;\n}\n", hex},
      {"a letter after decimal digits", body + "  i = 12x;\n}\n", decimal},
      {"an initializer element with two points", "double a[2] = {2.5.7, 1.0};\n", floating},
      {"an initializer element 0x", "int a[1] = {0x};\n", hex},
      {"an initializer element with a bad exponent", "double a[1] = {3e};\n", floating},
      {"a scalar initializer with two points", "double s = 2.5.7;\n", floating},
      {"a scalar initializer with an exponent but no digits", "double s = 3e;\n", floating},
      {"a floating scalar initializer that is an expression", "double s = 2.5 * 2;\n", floating},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(c.input);
    EXPECT_EQ(l.exit_code, 1);
    // The message is searched for without its line number, which differs from case to case.
    EXPECT_NE(l.out.find(" : " + c.message + "\n"), std::string::npos) << l.out;
    EXPECT_EQ(l.listing, "");
  }
  // A dimension reports "0x" alone as the malformed number it is, as the other places do.
  const Listed l = listed_run("char b[0x];\n");
  // The whole output is compared, so a second error caused by the same bad number would fail here.
  EXPECT_EQ(l.out, " : Line #     1 : Illegal Hex Character\n : Errors : 1  Warnings : 0\n");
  // Well-formed numbers in the same places pass.
  const Listed good = listed_run(
      "double a[3] = {1.5e-3, .5, 1e10};\ndouble s = 1e-25;\nint h[2] = {0x1F, 017};\n"
      "double d;\nint i;\nmain()\n{\n  d = 1.e5 * 3E+2;\n  i = 0X1f;\n}\n");
  EXPECT_EQ(good.exit_code, 0);
  EXPECT_EQ(good.out, "");
  // Floating initializers keep their source spelling, unlike literals in statements, and the
  // scalar one also keeps a blank at its end. Integers keep their base in another notation: 0x1F
  // becomes "01Fh" and 017 becomes "17o".
  EXPECT_TRUE(has_lines_in_order(good.listing, {"define_init_storage mod=0x05 \"_a\" \"1.5e-3\"",
                                                "define_init_storage mod=0x05 \"\" \".5\"",
                                                "define_init_storage mod=0x05 \"\" \"1e10\"",
                                                "define_init_storage mod=0x05 \"_s\" \"1e-25 \"",
                                                "define_init_storage mod=0x02 \"_h\" \"01Fh\"",
                                                "define_init_storage mod=0x02 \"\" \"17o\""}));
}

TEST(LiteralValues, AFoldedLiteralTakesTheTypeItsValueNeeds) {
  // 2 * 100 is 200, an int: the sum is an int sum (C: 222), not a char one (-34).
  const Listed l = listed_run("int w;\nmain()\n{\n  char pc;\n  pc = 2;\n  w = 2 * 100 + pc * 10 + 2;\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  // The product pc * 10 has two char operands and is multiplied as a char, giving 20. It is
  // widened to int before it meets 200, so the sum is made in int: 200 + 20 + 2.
  EXPECT_TRUE(has_lines_in_order(l.listing, {"oper_mult mod=0x01", "operand \"200\"", "char_oper2_to_int",
                                             "ld_oper1_immed mod=0x02", "oper_add mod=0x02", "operand \"2\"",
                                             "oper_add mod=0x12", "st_oper1 mod=0x02"}));
}

// A complemented or negated constant whose value a char cannot hold (~0x81 is -130, -(-128) is
// 128) is an int: "?:" loads it as one.
TEST(LiteralValues, AFoldedUnaryConstantTakesTheTypeItsValueNeeds) {
  const Listed l = listed_run("int x, c;\nmain()\n{\n  x = c ? ~0x81 : 5;\n  x = c ? -(-128) : ~0x7F;\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  // 5 and -128 would fit a char, but they are loaded as ints like the arm across from them, so
  // both arms leave a value of the same type.
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"-130\"", "ld_oper1_immed mod=0x02", "operand \"5\"",
                                             "ld_oper1_immed mod=0x02", "operand \"128\"",
                                             "ld_oper1_immed mod=0x02", "operand \"-128\"",
                                             "ld_oper1_immed mod=0x02"}));
}

// "!" of a constant in a condition folds as it does in a value, so that an operation on it
// folds too and the condition compares the same constant the assignment stores.
TEST(LiteralValues, NotOfAConstantFoldsInAConditionAsInAValue) {
  // !5 is 0, so both expressions come to 1000000, which needs a long (mod=0x03). The two operands
  // must agree, or v would not equal the value just stored in it.
  const Listed l = listed_run("long v;\nmain()\n{\n  v = !5 + 1000 * 1000;\n  if (v == !5 + 1000 * 1000) v = 1;\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"1000000\"", "st_immed mod=0x03", "operand \"1000000\"",
                                             "ld_oper2_immed mod=0x03", "ld_oper1 mod=0x03",
                                             "oper_compare mod=0x03"}));
  // This record would mean that the "!" was left to be worked out at run time.
  EXPECT_EQ(l.listing.find("set_if_not_equal"), std::string::npos) << l.listing;
}

TEST(LiteralValues, AQuotedConstantBeforeAnOperatorEndsAtItsQuote) {
  const Listed l = listed_run(
      "int g = 'b' - 'a';\nint h = 'b'-'a';\nchar d['c'-'a'];\nint a[2] = {'b'-'a', 'z'-'a'};\n"
      "int i;\nmain()\n{\n  switch (i) { case 'b'-'a': i = 1; }\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  // The closing quote has to end the constant even when a minus follows without a blank. Scalars,
  // dimensions and case labels are folded ('b'-'a' is 1, 'c'-'a' is 2), while array elements stay
  // expressions: 62h-61h is the same 1.
  EXPECT_TRUE(has_lines_in_order(l.listing, {"define_init_storage mod=0x02 \"_g\" \"1\"",
                                             "define_init_storage mod=0x02 \"_h\" \"1\"",
                                             "uninit_block mod=0x01 \"_d\" dim=2",
                                             "define_init_storage mod=0x02 \"_a\" \"62h-61h\"",
                                             "define_init_storage mod=0x02 \"\" \"7Ah-61h\"",
                                             "case_list flags=0x00 default=0 1:0"}));
}

// The suffix U, with L or without, in either order and case, makes a literal unsigned: an
// unsigned int when it fits one, else an unsigned long; a minus before it wraps in its type.
// Comparisons with it are unsigned.
TEST(LiteralValues, TheSuffixUMakesALiteralUnsigned) {
  const Listed l = listed_run(
      "unsigned long big = 4000000000UL;\nunsigned h[2] = {0x8000U, 7u};\nlong w;\nunsigned k;\nmain()\n{\n"
      "  w = 3000000000lu;\n  k = -1U;\n  if (k < 40000U) k = 1;\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  // Unsigned values are listed as the signed number with the same bits: 4000000000 - 4294967296 is
  // -294967296, and 3000000000 gives -1294967296. -1U stays an unsigned int, 65535, and is listed
  // as -1. The jump tests the opposite of the source condition, to skip the body when k is 40000
  // or more.
  EXPECT_TRUE(has_lines_in_order(l.listing, {"define_init_storage mod=0x03 \"_big\" \"-294967296\"",
                                             "define_init_storage mod=0x02 \"_h\" \"08000h\"",
                                             "define_init_storage mod=0x02 \"\" \"7\"", "operand \"-1294967296\"",
                                             "st_immed mod=0x03", "operand \"-1\"", "st_immed mod=0x02",
                                             "operand \"40000\"", "oper_compare mod=0x02", "jump_if_uge \"?BOL0\""}));
}

}  // namespace
