// The expression evaluator in-process: values of every operator and radix, 80-bit wrap,
// relocation bookkeeping of relocatable and external terms, settings, and the messages.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "assembler/context.h"
#include "assembler/value_arith.h"

namespace vasm {
namespace {

// Runs the expression evaluator and the 80-bit value arithmetic in-process and compares what they
// give with written values or with a second way of computing the same thing. The fixture builds an
// assembler state by hand, set to pass 2; its helpers put symbols straight into the table, and its
// eval helpers clear the last error and the operand slots, run one text and copy the outcome into
// a snapshot, so that two evaluations can be held side by side. Symbols, settings and the pass
// number are not cleared between evaluations, so the order of steps inside a test matters. The
// arithmetic tests at the end need no assembler state.
struct Evaluated {
  bool ok = false;
  AsmValue value;
  std::string message;
  std::size_t cursor = 0;
  OperandSlot slot;
  ExprResult result;
};

class Evaluator : public ::testing::Test {
 protected:
  Evaluator() {
    // This comes first because it creates the "$" record that the next line reaches through
    // a.sym.dollar.
    init_symbol_table(a);
    // init_symbol_table leaves the relocatable bit of "$" unset. With it set, an expression "$"
    // counts as one relocatable term, which the relocation cases expect.
    a.sym.dollar->rec.kind() |= objfmt::kind::relocatable;
    // Messages such as UNDEFINED SYMBOL come out in pass 2 but not in pass 1, so the tests that
    // expect a message rely on this. A test that needs the quiet behaviour sets pass_number
    // itself.
    a.pass.pass_number = 2;
    a.pass.pass_count = 2;
  }

  // A label: relocatable in `section`, or absolute when section is negative.
  void label(const std::string& name, std::int64_t value, int section = 0, std::uint16_t segment = 0) {
    // The stamp lines_read stays 0, so note_operand_reference, which compares it with the current
    // line's stamp, does not take the symbol for a forward reference.
    SymbolEntry e;
    e.rec.set_name(name);
    e.rec.value = AsmValue::from_int(value).b;
    e.rec.segment = segment;
    e.rec.origin() |= objfmt::origin::label;
    // Section 0 is a real relocatable section, and also the default, so absolute symbols are asked
    // for with a negative number, as in label("ABS", 5, -1).
    if (section >= 0) {
      e.rec.kind() |= objfmt::kind::relocatable;
      e.rec.section = static_cast<std::uint16_t>(section);
    }
    insert_symbol(a, e);
  }

  void external(const std::string& name, std::uint16_t number) {
    SymbolEntry e;
    e.rec.set_name(name);
    e.rec.kind() |= objfmt::kind::external;
    // An external keeps its number in the value field, where note_operand_reference reads it back
    // as value[0] | value[1] << 8. Just the low byte is stored here, so callers must pass a number
    // below 256.
    e.rec.value[0] = static_cast<std::uint8_t>(number);
    insert_symbol(a, e);
  }

  Evaluated eval(const std::string& text) {
    // The latch and the slots hold what the evaluation before left. Without these two resets an
    // old message or relocation count would show up in this snapshot.
    a.latch.clear();
    a.ops.reset();
    a.src.line = text + "\n";
    a.line.cursor = 0;
    Evaluated e;
    e.ok = eval_expression(a, e.result);
    e.value = e.result.value;
    e.message = a.latch.line_error_text;
    e.cursor = a.line.cursor;
    // After a reset, slot 1 is the operand slot the evaluator works on, so the flags that symbol
    // look-ups set are found there.
    e.slot = a.ops.slot[1];
    return e;
  }

  // The text as an instruction's operand field: on its own, as though an LF followed it.
  Evaluated eval_field(const std::string& text) {
    a.latch.clear();
    a.ops.reset();
    // The source line is left holding a bare LF, so the characters of the field can reach the
    // evaluator just through the argument.
    a.src.line = "\n";
    Evaluated e;
    e.ok = eval_expression_field(a, text, e.cursor, e.result);
    e.value = e.result.value;
    e.message = a.latch.line_error_text;
    e.slot = a.ops.slot[1];
    return e;
  }

  // The same field where it stands in a source line, `rest` (ending with LF) after it.
  Evaluated eval_field_in_line(const std::string& text, const std::string& rest) {
    a.latch.clear();
    a.ops.reset();
    a.src.line = text + rest;
    Evaluated e;
    // Cutting the field from a string_view keeps it pointing into a.src.line, directly before the
    // characters of `rest`. A std::string's substr would make a copy, and the in-place evaluator
    // would no longer have the field where it stands.
    const std::string_view line = a.src.line;
    e.ok = eval_expression_field_in_place(a, line.substr(0, text.size()), e.cursor, e.result);
    e.value = e.result.value;
    e.message = a.latch.line_error_text;
    e.slot = a.ops.slot[1];
    return e;
  }

  // gtest builds a new fixture object for each test, so symbols and settings left behind by one
  // test do not reach the next.
  Assembler a;
};

// Full 80-bit comparison: the value sign-extended from 64 bits.
TEST_F(Evaluator, OperatorsRadixesAndConstants) {
  struct Case {
    const char* text;
    std::int64_t value;
  };
  // "2**3**2" is 2**9 = 512, so powers group from the right, while "10-4-3" is 6-3 = 3, from the
  // left. "-2**2" is 4: the sign is applied before the power. A true comparison is -1, all bits
  // set. "3.ULT.-1" is true because -1 read as unsigned is the largest value, while "-1<0"
  // compares with the sign. In "2^^$10000" the first '^' is OR and the second selects the bits
  // from 16 up, so it is 2 OR 1 = 3.
  const Case cases[] = {
      {"2+3*4", 14}, {"(2+3)*4", 20}, {"[2+3]*4", 20}, {"2**3**2", 512}, {"-2**2", 4},
      {"2**0", 1}, {"7**1", 7}, {"10-4-3", 3}, {"7/2", 3}, {"-7.MOD.3", -1}, {"7.MOD.3", 1},
      {"5>3", -1}, {"3>5", 0}, {"3.UGT.-1", 0}, {"3.ULT.-1", -1}, {"-1<0", -1}, {"-1.GT.0", 0},
      {"4=4", -1}, {"4.EQ.5", 0}, {"3.LT.4", -1},
      {"6&3", 2}, {"6.AND.3", 2}, {"6^3", 7}, {"6.OR.3", 7}, {"6.XOR.3", 5},
      {"1.SHL.4", 16}, {"1<<4", 16}, {"$80.SHR.3", 16}, {"$80>>3", 16},
      {"\\0", -1}, {"!0", -1}, {".NOT.0", -1}, {"~$FF", -256}, {"+5", 5}, {"--5", 5},
      {"<$1234", 0x34}, {">$1234", 0x12}, {".LOW.$1234", 0x34}, {".HIGH.$1234", 0x12},
      {"<$1234+1", 0x35}, {">$12FF+1", 0x13},
      {".LOW16.$123456", 0x3456}, {".HIGH16.$12345678", 0x1234},
      {"^$123456", 0x12}, {".HIGH4.$123456", 0x12}, {".HIGH8.$123456", 0x12}, {"2^^$10000", 3},
      {"10H", 16}, {"$10", 16}, {"16", 16}, {"20Q", 16}, {"20O", 16}, {"@20", 16}, {"10000B", 16},
      {"%10000", 16}, {"0FFH", 255}, {"FFH", 255}, {"$ff", 255}, {"12D", 12}, {"1.5", 1},
      {"'AB'", 0x4142}, {"'A'+1", 0x42}, {"'A'+'B'", 0x83}, {"\"AB\"", 0x4142}, {"''''", 0x27},
      {"'A''B'", 0x412742}, {"''", 0},
  };
  for (const Case& c : cases) {
    const Evaluated e = eval(c.text);
    EXPECT_TRUE(e.ok) << c.text << ": " << e.message;
    EXPECT_EQ(e.message, "") << c.text;
    EXPECT_EQ(e.value, AsmValue::from_int(c.value)) << c.text << " = " << static_cast<std::int64_t>(e.value.low64());
    // The cursor must stand behind the last character; a right value alone would not show that the
    // whole text was taken.
    EXPECT_EQ(e.cursor, std::string(c.text).size()) << c.text;
  }
}

TEST_F(Evaluator, ArithmeticWrapsAtEightyBits) {
  AsmValue all_ones;
  all_ones.b.fill(0xFF);
  AsmValue top_bit;
  // The bytes are stored low first, so bit 7 of byte 9 is bit 79, the highest of the value: 2**79.
  top_bit.b[9] = 0x80;
  struct Case {
    const char* text;
    AsmValue value;
  };
  // Results are kept modulo 2**80: all ones plus 1 is 0, and a bit shifted or multiplied past bit
  // 79 is gone. Right shifts bring in zeros, so "-1.SHR.79" leaves the top bit alone at the bottom
  // and gives 1, where a sign-keeping shift would give -1.
  const Case cases[] = {
      {"$FFFFFFFFFFFFFFFFFFFF", all_ones},
      {"$FFFFFFFFFFFFFFFFFFFF+1", AsmValue{}},
      {"$1FFFFFFFFFFFFFFFFFFFF", all_ones},  // digits beyond 80 bits are lost
      {"1.SHL.79", top_bit},
      {"1.SHL.80", AsmValue{}},
      {"2**79", top_bit},
      {"2**80", AsmValue{}},
      {"$80000000000000000000*2", AsmValue{}},
      {"-1/1", all_ones},  // division is unsigned
      {"-1.SHR.79", AsmValue::from_int(1)},
  };
  for (const Case& c : cases) {
    const Evaluated e = eval(c.text);
    EXPECT_TRUE(e.ok) << c.text << ": " << e.message;
    EXPECT_EQ(e.value, c.value) << c.text;
  }
  // Bit 79 acts as the sign: the result counts as negative although no minus was written.
  EXPECT_TRUE(eval("1.SHL.79").result.negative);
  // "~0" and "-1" have the same eighty bits, so the flag is the one thing that tells a complement
  // from a negative number.
  EXPECT_TRUE(eval("~0").result.complemented);
  EXPECT_FALSE(eval("-1").result.complemented);
}

TEST_F(Evaluator, CursorStopsAtTheEndOfTheExpression) {
  struct Case {
    const char* text;
    std::size_t cursor;
  };
  // A blank ends the expression outside brackets but is skipped inside them, so "(5 + 1)" is taken
  // to its seventh character. A comma or semicolon between quotes is text: in "'a;b',1" the cursor
  // stops at 5, on the comma after the closing quote. A bracket that closes nothing is left for
  // the caller.
  const Case cases[] = {
      {"5)", 1}, {"(5))", 3}, {"5,X", 1}, {"5 ; comment", 1}, {"5\tX", 1}, {"(5 + 1)", 7},
      {"'a,b'", 5}, {"'a;b',1", 5},
  };
  for (const Case& c : cases) {
    const Evaluated e = eval(c.text);
    EXPECT_TRUE(e.ok) << c.text << ": " << e.message;
    EXPECT_EQ(e.cursor, c.cursor) << c.text;
  }
  EXPECT_EQ(eval("(5 + 1)").value, AsmValue::from_int(6));
}

TEST_F(Evaluator, MalformedExpressionsAndBadNumbers) {
  struct Case {
    const char* text;
    const char* message;
  };
  // "0FF" has hexadecimal digits but no mark that says so, and "%102" has a digit that binary
  // lacks; both start like numbers, so the message is about the base. Names such as "ADD" consist
  // of hexadecimal digits too, but without a leading digit or a final H they are looked up as
  // symbols. Ten quoted characters fill the ten bytes of a value exactly, and the eleventh is
  // refused.
  const Case cases[] = {
      {"5+", "SYNTAX ERROR"},
      {"(5", "SYNTAX ERROR"},
      {"*5+", "SYNTAX ERROR"},
      {"5 .HIGH. 3", ""},            // the blank ends the expression at 5
      {"5.HIGH.3", "SYNTAX ERROR"},  // a selector in binary position
      {"/5", "SYNTAX ERROR"},
      {"5(3)", "SYNTAX ERROR"},
      {"0FF", "CAN'T RECOGNIZE NUMBER BASE"},
      {"%102", "CAN'T RECOGNIZE NUMBER BASE"},
      {"12X", "CAN'T RECOGNIZE NUMBER BASE"},
      {"$", ""},                     // the location
      {"12D5", "UNDEFINED SYMBOL"},  // characters after the number
      {"LOOP", "UNDEFINED SYMBOL"},  // not "CAN'T RECOGNIZE NUMBER BASE"
      {"FOO", "UNDEFINED SYMBOL"},
      {"ADD", "UNDEFINED SYMBOL"},
      {"'AB", "ILLEGAL ASCII DESIGNATOR"},
      {"'ABCDEFGHIJK'", "SYNTAX ERROR"},  // eleven characters do not fit a value
      {"'ABCDEFGHIJ'", ""},
      {"5/0", "ATTEMPTED DIVISION BY 0"},
      {"5.MOD.0", "ATTEMPTED DIVISION BY 0"},
  };
  for (const Case& c : cases) {
    const Evaluated e = eval(c.text);
    EXPECT_EQ(e.message, c.message) << c.text;
  }
}

TEST_F(Evaluator, DeepNestingIsRefusedNotOverrun) {
  // Seventeen pending values overflow the value stack.
  std::string values;
  for (int i = 0; i < 17; ++i) values += "1+(";
  values += "1" + std::string(17, ')');
  EXPECT_EQ(eval(values).message, "SYNTAX ERROR");
  std::string sixteen;
  // Fifteen values wait for their '+' when the innermost 1 arrives, which makes sixteen at once,
  // the most that must still fit. Adding the sixteen ones gives 16.
  for (int i = 0; i < 15; ++i) sixteen += "1+(";
  sixteen += "1" + std::string(15, ')');
  const Evaluated ok = eval(sixteen);
  EXPECT_EQ(ok.message, "");
  EXPECT_EQ(ok.value, AsmValue::from_int(16));
  // Hundreds of brackets overflow the operator stack.
  const std::string brackets = std::string(300, '(') + "1" + std::string(300, ')');
  EXPECT_EQ(eval(brackets).message, "SYNTAX ERROR");
  // Signs pile up as operators with no bracket among them, so the limit of the operator stack is
  // reached in a second way.
  const std::string unary = std::string(300, '-') + "1";
  EXPECT_EQ(eval(unary).message, "SYNTAX ERROR");
}

TEST_F(Evaluator, EarlierPassesAreQuiet) {
  // In pass 1 a name may still be defined further down, so an unknown name counts as 0 without a
  // message: "LATER+1" gives 1, and the slot's undefined flag records that the value is not final.
  a.pass.pass_number = 1;
  a.pass.pass_count = 1;
  const Evaluated undefined = eval("LATER+1");
  EXPECT_TRUE(undefined.ok);
  EXPECT_EQ(undefined.message, "");
  EXPECT_EQ(undefined.value, AsmValue::from_int(1));
  EXPECT_TRUE(undefined.slot.undefined);
  const Evaluated division = eval("5/0");
  EXPECT_EQ(division.message, "");
  // With the message held back, division by zero still has to give a definite value: a quotient
  // with every bit set.
  AsmValue all_ones;
  all_ones.b.fill(0xFF);
  EXPECT_EQ(division.value, all_ones);
}

// Numbers of every length up to past 80 bits, decimal and hexadecimal: short ones are summed in
// 64 bits at once, long ones digit by digit; both must give the value the digits spell, wrapped.
TEST_F(Evaluator, NumbersOfEveryLength) {
  const std::string digits = "9876543210123456789098765432101234567890";
  const std::string hex = "FEDCBA9876543210fedcba0123456789ABCDEFab";
  // Eighty bits hold 20 hexadecimal digits, and 2**80 is about 1.2e24, so the 25-digit decimal
  // here is already past the top. Going to 26 makes both kinds wrap.
  for (std::size_t n = 1; n <= 26; ++n) {
    AsmValue decimal;
    AsmValue sixteen;
    for (std::size_t i = 0; i < n; ++i) {
      // Each step wraps at 80 bits, which ends at the same value as wrapping the full number once,
      // because additions and multiplications agree modulo 2**80.
      decimal = value_add(value_mul(decimal, AsmValue::from_int(10)), AsmValue::from_int(digits[i] - '0'));
      const char h = hex[i];
      // Setting bit 0x20 turns 'A' to 'F' into lower case and leaves 'a' to 'f' alone, so one
      // subtraction serves both: 'F' becomes 'f', 5 past 'a', which gives 15.
      const int d = h <= '9' ? h - '0' : (h | 0x20) - 'a' + 10;
      sixteen = value_add(value_mul(sixteen, AsmValue::from_int(16)), AsmValue::from_int(d));
    }
    // Alone (a plain sum) and in brackets (the full scan).
    EXPECT_EQ(eval(digits.substr(0, n)).value, decimal) << n << " decimal digits";
    EXPECT_EQ(eval("(" + digits.substr(0, n) + ")").value, decimal) << n << " decimal digits";
    EXPECT_EQ(eval("$" + hex.substr(0, n)).value, sixteen) << n << " hexadecimal digits";
    EXPECT_EQ(eval("($" + hex.substr(0, n) + ")").value, sixteen) << n << " hexadecimal digits";
    // Some of these lengths end in B or D before the H, as "0FEDCBH" does. Those letters must be
    // read as digits, not as the marks for binary or decimal.
    EXPECT_EQ(eval("0" + hex.substr(0, n) + "H").value, sixteen) << n << " hexadecimal digits with H";
  }
}

TEST_F(Evaluator, HexNumberAndSymbolOfTheSameName) {
  // The symbol has the value 7 and the number is 255, so the value shows which reading won. The
  // number wins and pass 2 reports the clash; pass 1 says nothing.
  label("FFH", 7, -1);
  EXPECT_EQ(eval("FFH").message, "HEX # AND SYMBOL ARE IDENTICAL");
  EXPECT_EQ(eval("FFH").value, AsmValue::from_int(255));
  a.pass.pass_number = 1;
  EXPECT_EQ(eval("FFH").message, "");
  // With this setting a hexadecimal number has to start with a digit, so "FFH" can just be the
  // symbol, 7.
  a.expr_settings.leadzero = true;
  EXPECT_EQ(eval("FFH").value, AsmValue::from_int(7));
}

TEST_F(Evaluator, RelocatableTermsAndTheirState) {
  label("L1", 0x10);
  label("L2", 0x30);
  label("ABS", 5, -1);
  label("OTHER", 0x40, 1);
  struct Case {
    const char* text;
    std::int64_t value;
    int reloc_count;
    std::uint8_t state;
    const char* message;
  };
  // Subtracting one relocatable term from another cancels them: "L2-L1" is 0x30 - 0x10 = 0x20 with
  // a count of 0, an absolute result. Adding them keeps both, for a count of 2. Numbers and
  // absolute labels leave the count alone, so "L1+ABS" has 1.
  const Case cases[] = {
      {"L2-L1", 0x20, 0, 1, ""},
      {"L2+L1", 0x40, 2, 3, ""},
      {"L1+5", 0x15, 1, 3, ""},
      {"L1-5", 0x0B, 1, 2, ""},
      {"L1+ABS", 0x15, 1, 3, ""},
      {"ABS*2", 10, 0, 3, ""},
      {"L1+L2-L1", 0x30, 3, 3, "SUBTRACTING TOO MANY OPERANDS"},
      {"L2-L1+L1", 0x20, 1, 1, "SUBTRACTING TOO MANY OPERANDS"},
      {"<L1+1", 0x11, 1, 3, ""},
      {"$", 0, 1, 3, ""},
  };
  for (const Case& c : cases) {
    const Evaluated e = eval(c.text);
    EXPECT_EQ(e.message, c.message) << c.text;
    // Where a message is expected the value is not compared, but the count and the state below
    // still are.
    if (*c.message == '\0') {
      EXPECT_EQ(e.value, AsmValue::from_int(c.value)) << c.text;
    }
    EXPECT_EQ(e.slot.reloc_count, c.reloc_count) << c.text;
    EXPECT_EQ(static_cast<int>(e.slot.reloc_state), c.state) << c.text;
    EXPECT_EQ(e.result.relocatable, c.reloc_count != 0) << c.text;
  }
  EXPECT_EQ(eval("OTHER").slot.section, 1);
  EXPECT_TRUE(eval("<L1").slot.low);
  const Evaluated high = eval(">L1+$1234");
  EXPECT_TRUE(high.slot.high);
  // The sum is 0x10 + 0x1234 = 0x1244. The selector picks 0x12, and the slot keeps the low byte of
  // the whole sum, 0x44.
  EXPECT_EQ(high.slot.sel_byte0, 0x44);
  EXPECT_TRUE(eval("$").slot.names_label);
  EXPECT_TRUE(eval("L1").slot.names_label);
  EXPECT_FALSE(eval("ABS+0").result.relocatable);
}

TEST_F(Evaluator, ExternalTermsOnlyAdd) {
  external("EXT", 3);
  const Evaluated plus = eval("EXT+2");
  EXPECT_EQ(plus.message, "");
  EXPECT_TRUE(plus.result.external);
  EXPECT_EQ(plus.result.external_number, 3);
  // The value holds just the offset to add: the external's number, 3, is reported on its own and
  // does not enter the sum.
  EXPECT_EQ(plus.value, AsmValue::from_int(2));
  EXPECT_EQ(plus.slot.reloc_state, vasm::RelocState::added_only);
  for (const char* text : {"EXT*2", "EXT/2", "-EXT", "EXT.SHL.1", "EXT&1", "~EXT"}) {
    EXPECT_EQ(eval(text).message, "LINKER WILL ONLY 'ADD' TO AN EXTERNAL") << text;
  }
  EXPECT_EQ(eval("<EXT").message, "");
  // Naming the same external twice is enough: note_operand_reference raises the message when the
  // slot has already recorded one.
  EXPECT_EQ(eval("EXT+EXT").message, "MULTIPLE EXTERNALS IN SAME OPERAND");
}

TEST_F(Evaluator, SymbolsOfDifferentSegments) {
  // All three symbols are absolute, so relocation has no part in the outcome and the segment alone
  // decides. A plain number has no segment of its own: "S1+5" keeps segment 1. In "$12:3456" both
  // sides of the colon are hexadecimal.
  label("S1", 1, -1, 1);
  label("S2", 2, -1, 2);
  label("S3", 3, -1, 1);
  EXPECT_EQ(eval("S1+S3").message, "");
  EXPECT_EQ(eval("S1+S2").message, "OPERAND TOKENS NOT IN SAME SEGMENT");
  EXPECT_EQ(eval("S1+5").result.segment, 1);
  EXPECT_EQ(eval("$12:3456").result.segment, 0x12);
  EXPECT_EQ(eval("$12:3456").value, AsmValue::from_int(0x3456));
}

TEST_F(Evaluator, Settings) {
  ExprSettings& s = a.expr_settings;
  // Each setting is switched back before the next is tried, since all evaluations of the test
  // share them. Here a quoted control-character name stands for its code, in either case of
  // letters, and a pair that is no such name, like 'AB', keeps its usual value.
  s.twochar = true;
  EXPECT_EQ(eval("'CR'").value, AsmValue::from_int(13));
  EXPECT_EQ(eval("'sp'").value, AsmValue::from_int(' '));
  EXPECT_EQ(eval("'AB'").value, AsmValue::from_int(0x4142));
  s.twochar = false;
  s.bit7 = true;
  EXPECT_EQ(eval("'A'").value, AsmValue::from_int(0xC1));
  s.bit7 = false;
  // The AND mask comes first, then the OR mask: 'a' is 0x61, 0x61 & 0x5F is 0x41, and OR with 0x01
  // leaves 0x41.
  s.mask_and = 0x5F;
  s.mask_or = 0x01;
  EXPECT_EQ(eval("'a'").value, AsmValue::from_int(0x41));
  s.mask_and = 0xFF;
  s.mask_or = 0;
  // The closing quote may now be left out; the blank in "'A ;x" ends the constant, and the comment
  // is not taken into it.
  s.squote = true;
  EXPECT_EQ(eval("'A").value, AsmValue::from_int(0x41));
  EXPECT_EQ(eval("'A ;x").value, AsmValue::from_int(0x41));
  s.squote = false;
  s.radix = 16;
  EXPECT_EQ(eval("10").value, AsmValue::from_int(16));
  EXPECT_EQ(eval("BEEF").value, AsmValue::from_int(0xBEEF));
  s.radix = 2;
  EXPECT_EQ(eval("101").value, AsmValue::from_int(5));
  s.radix = 0;
  // A blank would otherwise end the expression after the 1, giving 1 instead of 3.
  s.spaces = true;
  EXPECT_EQ(eval("1 + 2").value, AsmValue::from_int(3));
  s.spaces = false;
  // The whole string goes to string_buffer for the caller, and the value is its first character.
  s.byte_string = true;
  EXPECT_EQ(eval("'XYZ'").value, AsmValue::from_int('X'));
  EXPECT_EQ(a.expr.string_buffer, "XYZ");
  s.byte_string = false;
  // For this family a name stands for whether it is defined, not for its value: DEF is 9 but gives
  // 1. An unknown name gives 0 and no message, since asking about it is the point.
  s.cond = CondOperand::ifdef_family;
  label("DEF", 9, -1);
  EXPECT_EQ(eval("DEF").value, AsmValue::from_int(1));
  EXPECT_EQ(eval("NODEF").value, AsmValue::from_int(0));
  EXPECT_EQ(eval("NODEF").message, "");
  s.cond = CondOperand::if_family;
  EXPECT_EQ(eval("NODEF").message, "");
}

TEST_F(Evaluator, RegisterNameEndsAnExpressionInTheMakersSyntax) {
  a.isa.syntax = isa::Syntax::tavrin;
  const Evaluated e = eval("$12+X)");
  EXPECT_TRUE(e.ok);
  EXPECT_EQ(e.value, AsmValue::from_int(0x12));
  EXPECT_EQ(e.cursor, 3u);  // on the '+'
  EXPECT_EQ(eval("X").message, "SYNTAX ERROR");
  // In this syntax X is an ordinary name, so the same sum runs on past the '+' and the look-up
  // fails.
  a.isa.syntax = isa::Syntax::mos6502;
  EXPECT_EQ(eval("$12+X").message, "UNDEFINED SYMBOL");
}

// An operand field is evaluated where it stands in its line when nothing after it can change
// what the evaluator takes; every field, whatever follows it, comes out as its copy with an LF
// after it: value, cursor, message and the operand's bookkeeping, in both passes.
TEST_F(Evaluator, FieldInItsLineComesOutAsItsCopy) {
  label("REL", 0x1234);
  external("EXT", 3);
  const char* const fields[] = {
      "<(REL+3)", "(3*4+1)&$FF", "$C000+3*4", "$10+2*3", ">(REL-2)", "(1", "((2)", "(1 ", "1+(2 ",
      "'A'", "'A", "\"B\"+1", "2**3", "6.AND.3", "1<<4", "EXT*2", "UNDEF*2", "REL-EXT", "*-2", "1+", "",
      "(", ")", "1)", "[2]*3", "3.MOD.2", "x.y", "1 2", ".LOW.(REL)", "~0&7", "2*'C", "(1+2)*(3",
      "2*(REL-1))", "<(REL*2)", "1*(2 )"};
  // Each rest ends with the LF the helper needs. Several could be drawn into an unfinished field:
  // the ")" would close "(1", and the quote would close "'A". The copy has just an LF behind it,
  // so agreement shows that such characters were not used.
  const char* const rests[] = {"\n", ",X\n", ";c\n", "  ; note\n", "\t\t;\n", " ,Y\n", "  X\n", " 1)\n",
                               ")\n", "]\n", "\r\n", "'\n", " 'x'\n", "\t+1\n"};
  for (int pass : {1, 2}) {
    a.pass.pass_number = pass;
    for (const char* field : fields) {
      for (const char* rest : rests) {
        SCOPED_TRACE("pass " + std::to_string(pass) + ": [" + field + "] then [" + rest + "]");
        const Evaluated in_line = eval_field_in_line(field, rest);
        const Evaluated copy = eval_field(field);
        EXPECT_EQ(in_line.ok, copy.ok);
        EXPECT_EQ(in_line.result, copy.result);
        EXPECT_EQ(in_line.message, copy.message);
        EXPECT_EQ(in_line.cursor, copy.cursor);
        EXPECT_TRUE(in_line.slot == copy.slot);
      }
    }
  }
  a.pass.pass_number = 2;
}

// Plain sums (a selector, a sign, numbers and names joined by '+' and '-', the sign and terms
// perhaps in brackets) take a quicker scan, and so do expressions with the other usual binary
// operators and brackets anywhere.
// Every text, plain or only nearly so, must come out of it as out of the full evaluator: value,
// cursor, message and the operand's bookkeeping, on a line and as an operand field, in both
// passes.
TEST_F(Evaluator, PlainSumsComeOutAsTheFullEvaluatorHasThem) {
  label("REL", 0x1234);
  label("OTHER", 0x10, 1);
  label("ABS", 0x99, -1);
  label("SEG2", 0x20, -1, 2);
  label("?L1", 0x40);
  external("EXT", 3);
  external("EXT2", 4);
  // The empty string stands twice so that random picks choose it more often. Entries such as
  // ".LO." or "<=" are near misses, which must fail or be read in the same way by both scans.
  const std::vector<std::string> selectors = {"", "", "<", ">", ".LOW.", ".high.", "<<", ">>", ".LO.",
                                              ".HIGH4.", ".low", "<="};
  const std::vector<std::string> signs = {"", "", "+", "-", "--", "!"};
  const std::vector<std::string> terms = {
      "0", "7", "255", "65536", "999999999999999999", "1000000000000000000", "9999999999999999999",
      "99999999999999999999", "$1F", "$abcdef", "$FFFFFFFFFFFFFFFF",
      "$123456789ABCDEF", "$123456789ABCDEF0", "$", "*", "REL", "OTHER", "ABS", "SEG2", "EXT",
      "EXT2", "UNDEF", "?L1", "?L9", "abch", "ABH", "12h", "0FFh", "$g", "$1g", "1x", "_x", "a$b",
      "a:b", "'A'", "x.y", "%101", "@17", "&x", "(1)", "[REL]", "X"};
  const std::vector<std::string> joins = {"+", "-", "+", "-", "*", "&", "+-", ".AND.", "/", "^", "<<", ">>",
                                          "**", "<", "=", "*-", "&<"};
  const std::vector<std::string> ends = {"", "", " ;note", ",X", ")", "\t", ";", "]", "+", " +1", "'"};
  std::vector<std::string> texts;
  // Selector, sign and term are combined in full here; longer texts would be too many for that and
  // are drawn at random below.
  for (const std::string& s : selectors) {
    for (const std::string& g : signs) {
      for (const std::string& t : terms) texts.push_back(s + g + t);
    }
  }
  // A fixed seed repeats the same texts on each run of a build, so a failure can be reproduced.
  // The order in which the operands of '+' call pick is left to the compiler, so another one may
  // draw other texts.
  std::uint64_t seed = 12345;
  auto pick = [&seed](const std::vector<std::string>& v) -> const std::string& {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    // The high bits choose the entry, because the low bits of such a generator repeat after short
    // periods.
    return v[(seed >> 33) % v.size()];
  };
  for (int i = 0; i < 3000; ++i) {
    std::string text = pick(selectors) + pick(signs) + pick(terms);
    // The top four bits of the last draw give 0 to 15, so the remainder adds none to three further
    // terms, each number equally often.
    for (int n = static_cast<int>(seed >> 60) % 4; n > 0; --n) text += pick(joins) + pick(terms);
    texts.push_back(text + pick(ends));
  }
  // The sign and the terms in brackets, after a selector or not, the bracket closed or not, and
  // what may follow it.
  const std::vector<std::string> closes = {")", ")", ")", "", "))", ")*2", ") ", ")+1", ")X"};
  for (int i = 0; i < 2000; ++i) {
    std::string text = pick(selectors) + pick(signs) + "(" + pick(signs) + pick(terms);
    for (int n = static_cast<int>(seed >> 60) % 4; n > 0; --n) text += pick(joins) + pick(terms);
    texts.push_back(text + pick(closes) + pick(ends));
  }
  // Brackets anywhere, nested, with selectors and signs inside them, the binary operators of
  // every priority between them; now and then a blank, a bracket too many or too few.
  const std::vector<std::string> prefixes = {"", "", "", "<", ">", "-", "+", "<-", "--"};
  const std::vector<std::string> flaws = {"", "", "", "", "", "", "", "", " ", "(", ")", "\t"};
  // A std::function rather than auto, because the lambda calls itself by name. Each bracket passes
  // on a smaller depth, and at 0 just plain terms are picked, which ends the recursion.
  std::function<std::string(int)> nested = [&](int depth) {
    std::string text = pick(prefixes);
    if (depth > 0 && (seed >> 61) % 2 == 0) text += "(" + nested(depth - 1) + ")";
    else text += pick(terms);
    // Two bits give 0 to 3, and 3 wraps to 0, so half the draws add no further term. This keeps
    // nested texts from growing long.
    for (int n = static_cast<int>(seed >> 62) % 3; n > 0; --n) {
      text += pick(joins) + pick(flaws) + pick(prefixes);
      if (depth > 0 && (seed >> 61) % 3 == 0) text += "(" + nested(depth - 1) + ")";
      else text += pick(terms);
    }
    return text;
  };
  for (int i = 0; i < 4000; ++i) texts.push_back(nested(3) + pick(ends));
  for (const char* text : {"$10+2*3", "(3*4+1)&$FF", "$C000+3*4", "REL/0", "REL-(2*EXT)", "1<<4+1",
                           "2*3<<1", "(1+(2*(3&(4^5))))", "-REL*2", "<REL*2+1", "8/2/2", "1-2-3*4",
                           "REL-REL*1", "REL-OTHER&$FF", "(REL-REL)*2", "REL-REL<<1", "REL+REL-REL/1",
                           "*-REL*1", "REL-*&1", "EXT-REL*2"}) {
    texts.push_back(text);
  }
  for (int pass : {1, 2}) {
    a.pass.pass_number = pass;
    for (const std::string& text : texts) {
      SCOPED_TRACE("pass " + std::to_string(pass) + ": " + text);
      for (bool field : {false, true}) {
        a.expr.plain_sums = true;
        const Evaluated quick = field ? eval_field(text) : eval(text);
        // The same text runs again with the quicker scan off. No expected values are written down,
        // so a mistake that both scans share would not show here; the tests above with fixed
        // values cover that side.
        a.expr.plain_sums = false;
        const Evaluated full = field ? eval_field(text) : eval(text);
        EXPECT_EQ(quick.ok, full.ok);
        EXPECT_EQ(quick.result, full.result);
        EXPECT_EQ(quick.message, full.message);
        EXPECT_EQ(quick.cursor, full.cursor);
        EXPECT_TRUE(quick.slot == full.slot);
      }
    }
  }
  a.expr.plain_sums = true;
}

TEST(ValueArithmetic, DivisionAndShifts) {
  AsmValue q;
  AsmValue r;
  value_divmod(AsmValue::from_int(100), AsmValue::from_int(7), q, r);
  EXPECT_EQ(q, AsmValue::from_int(14));
  EXPECT_EQ(r, AsmValue::from_int(2));
  // A zero divisor is allowed and gives an all-ones quotient, the value the evaluator shows for
  // "5/0" in pass 1. The remainder is not checked.
  value_divmod(AsmValue::from_int(5), AsmValue{}, q, r);
  AsmValue all_ones;
  all_ones.b.fill(0xFF);
  EXPECT_EQ(q, all_ones);
  // Nine places are one whole byte and one bit: 0x81 becomes 0x8100 and then 0x10200, so bits have
  // to cross byte borders.
  EXPECT_EQ(value_shl(AsmValue::from_int(0x81), 9), AsmValue::from_int(0x10200));
  EXPECT_EQ(value_shr(AsmValue::from_int(0x10200), 9), AsmValue::from_int(0x81));
  EXPECT_EQ(value_mul(AsmValue::from_int(-3), AsmValue::from_int(7)), AsmValue::from_int(-21));
}

// Addition, subtraction, multiplication and the complement work on a 64-bit and a 16-bit part;
// they must give what the byte-by-byte carry chains give, carries and borrows across the parts
// included.
TEST(ValueArithmetic, WordWiseOperationsMatchTheByteChain) {
  auto byte_add = [](const AsmValue& x, const AsmValue& y) {
    AsmValue r;
    unsigned carry = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
      const unsigned s = x.b[i] + y.b[i] + carry;
      r.b[i] = static_cast<std::uint8_t>(s);
      // The sum is at most 255 + 255 + 1 = 511, so the carry is 0 or 1; 0xFF + 0x01 stores 0x00
      // and carries 1. The carry out of the last byte is dropped, which is the wrap at 80 bits.
      carry = s >> 8;
    }
    return r;
  };
  auto byte_sub = [](const AsmValue& x, const AsmValue& y, bool& borrow) {
    AsmValue r;
    int b = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
      const int d = x.b[i] - y.b[i] - b;
      b = d < 0 ? 1 : 0;
      r.b[i] = static_cast<std::uint8_t>(d + (d < 0 ? 256 : 0));
    }
    // A borrow left after the highest byte means that x, read as unsigned, is smaller than y.
    borrow = b != 0;
    return r;
  };
  auto byte_mul = [](const AsmValue& x, const AsmValue& y) {
    AsmValue r;
    for (std::size_t i = 0; i < r.size(); ++i) {
      unsigned carry = 0;
      for (std::size_t j = 0; i + j < r.size(); ++j) {
        // The largest sum is 255 + 255 * 255 + 255 = 65535, so the carry always fits in a byte.
        // The inner loop stops where i + j leaves the value, which drops the product's bits above
        // 80.
        const unsigned t = r.b[i + j] + x.b[i] * y.b[j] + carry;
        r.b[i + j] = static_cast<std::uint8_t>(t);
        carry = t >> 8;
      }
    }
    return r;
  };
  std::vector<AsmValue> values;
  // The lowest 64-bit number is written as a subtraction because its magnitude does not fit a
  // signed 64-bit literal.
  for (std::int64_t v : {0LL, 1LL, -1LL, 2LL, 0x7FLL, 0xFFLL, 0x7FFFFFFFFFFFFFFFLL, -0x7FFFFFFFFFFFFFFFLL - 1,
                         0x123456789ABCDEFLL, -42LL}) {
    values.push_back(AsmValue::from_int(v));
  }
  AsmValue top;  // only the high part set, and the low part all ones
  top.b[9] = 0x80;
  values.push_back(top);
  AsmValue low_ones;
  for (std::size_t i = 0; i < 8; ++i) low_ones.b[i] = 0xFF;
  values.push_back(low_ones);
  std::uint64_t seed = 0x2545F4914F6CDD1DULL;
  for (int i = 0; i < 40; ++i) {
    AsmValue v;
    for (auto& b : v.b) {
      seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
      b = static_cast<std::uint8_t>(seed >> 56);
    }
    values.push_back(v);
  }
  for (const AsmValue& x : values) {
    bool ignored = false;
    // Complement is checked through ~x = 0 - (x + 1), which uses just the byte chains: for x = 0
    // it is 0 - 1, all ones.
    EXPECT_EQ(value_not(x), byte_sub(AsmValue{}, byte_add(x, AsmValue::from_int(1)), ignored));
    EXPECT_EQ(value_neg(x), byte_sub(AsmValue{}, x, ignored));
    EXPECT_EQ(value_is_zero(x), x == AsmValue{});
    for (std::uint64_t n : {0ULL, 1ULL, 0xFFULL, 0xFFFFFFFFFFFFFFFFULL, 0x8000000000000000ULL}) {
      // add_to_value on the whole value: the byte chain with n zero-extended, and its carry.
      AsmValue sum = x;
      const bool carry = sum.add(n);
      AsmValue wide;
      for (std::size_t i = 0; i < 8; ++i) wide.b[i] = static_cast<std::uint8_t>(n >> (8 * i));
      EXPECT_EQ(sum, byte_add(x, wide));
      unsigned chain = 0;
      // This follows the carry through all ten bytes. As n has 64 bits, a carry can leave the top
      // just when bytes 8 and 9 of x are both 0xFF, as they are in the small negative values.
      for (std::size_t i = 0; i < x.size(); ++i) chain = (x.b[i] + wide.b[i] + chain) >> 8;
      EXPECT_EQ(carry, chain != 0);
    }
    // Each pair is met in both orders, so subtraction is tried with and without a borrow.
    for (const AsmValue& y : values) {
      EXPECT_EQ(value_add(x, y), byte_add(x, y));
      EXPECT_EQ(value_mul(x, y), byte_mul(x, y));
      bool borrow = false;
      bool byte_borrow = false;
      EXPECT_EQ(value_sub(x, y, borrow), byte_sub(x, y, byte_borrow));
      EXPECT_EQ(borrow, byte_borrow);
    }
  }
}

// Numbers are scanned a digit at a time; while they are small the scan takes a 64-bit path,
// which must give what the 80-bit shifts and additions give, on both sides of its limit.
TEST(ValueArithmetic, DigitStepsMatchTheWideArithmetic) {
  const AsmValue starts[] = {
      AsmValue::from_int(0), AsmValue::from_int(9), AsmValue::from_int(0x0FFFFFFFFFFFFF),
      AsmValue::from_int(0x00FFFFFFFFFFFFFF), AsmValue::from_int(0x0100000000000000),
      AsmValue::from_int(0x7FFFFFFFFFFFFFFF), AsmValue::from_int(-1), AsmValue::from_int(-12345),
  };
  for (const AsmValue& v : starts) {
    for (unsigned d : {0u, 1u, 7u, 9u}) {
      // Ten times v is 2v + 8v, made from two shifts, so the expected value does not depend on the
      // routine under test.
      AsmValue wide10 = value_add(value_shl(v, 1), value_shl(v, 3));
      wide10.add(d);
      EXPECT_EQ(value_times10_add(v, d), wide10) << v.low64() << " * 10 + " << d;
    }
    for (unsigned bits : {1u, 3u, 4u}) {
      for (unsigned d : {0u, 1u, 15u}) {
        // A digit must be below the base, 2 to the power `bits`: 15 is tried with 4 bits and left
        // out for 1 and 3.
        if (d >= (1u << bits)) continue;
        AsmValue wide = value_shl(v, bits);
        wide.add(d);
        EXPECT_EQ(value_shift_add(v, bits, d), wide) << v.low64() << " << " << bits << " + " << d;
      }
    }
  }
}

}  // namespace
}  // namespace vasm
