// Tests of the command-argument evaluator: radix rules, symbols, precedence, ends of arguments and its four messages.
#include "simulator/shell/argument_evaluator.h"

#include "simulator/shell/tests/shell_fixture.h"

namespace vshell::testing {
namespace {

constexpr int hex = stc_flags::hexadecimal;
constexpr int dec = stc_flags::decimal;

class stc_eval : public shell_test {
 protected:
  stc_eval() {
    add("main", 0x0200);
    add("FF", 0x1234);
    add("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", 0x0777);
    add_file_static_symbol(s.m, s.symbols, {.name = "local_buffer", .value = 0x0440});
  }

  void add(std::string_view name, std::uint32_t value) { add_symbol(s.m, s.symbols, {.name = name, .value = value}); }

  int eval(std::string_view text, int flags) {
    s.m.message_log.clear();
    return stc(s.evaluator, text, flags);
  }
};

struct value_case {
  const char* text;
  int flags;
  std::uint32_t value;
};

TEST_F(stc_eval, Values) {
  const value_case cases[] = {
      // Radix and names with flags 2: hex by default, a name that is no symbol read as hex.
      {"1000", hex, 0x1000},
      {"10h", hex, 0x10},
      {"10Hxyz", hex, 0x10},  // whatever follows the suffix is ignored
      {"0x1F", hex, 0x1F},
      {"main", hex, 0x0200},
      {"FF", hex, 0x1234},  // the symbol FF
      {"FE", hex, 0xFE},    // no symbol FE
      {"local_buffer", hex, 0x0440},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", hex, 0x0777},  // 32 characters are compared
      {"123456789", hex, 0x23456789},                      // overflow wraps
      // Flags 1: decimal by default.
      {"10", dec, 10},
      {"0x10", dec, 16},
      {"10L", dec, 10},
      {"1.5", dec, 1},
      {"main", dec, 0x0200},
      {"10", hex | dec, 10},
      // Precedence and grouping.
      {"2+3*4", dec, 14},
      {"(2+3)*4", dec, 20},
      {"2**3**2", dec, 512},
      {"7%3", dec, 1},
      {"1<<4+1", dec, 17},
      {"1+1<<4", dec, 17},
      {"100>>2", dec, 25},
      {"6&3|8", dec, 10},
      {"6^3", dec, 5},
      {"10-2-3", dec, 5},
      {"64/4/2", dec, 8},
      // Unary operators.
      {"-5", dec, 0xFFFFFFFB},
      {"~0", dec, 0xFFFFFFFF},
      {"\\0", dec, 0xFFFFFFFF},
      {"+7", dec, 7},
      {"--7", dec, 7},
      {"<<5", dec, 5},
      {">>5", dec, 5},
      {"!0", dec, 1},
      {"!5", dec, 0},
      {"2*-3", dec, 0xFFFFFFFA},
      // Comparisons give all bits or none; symbols and numbers mix.
      {"5=5", dec, 0xFFFFFFFF},
      {"5=6", dec, 0},
      {"main/2", hex, 0x0100},
      {"main%3", hex, 0x0200 % 3},
      {"main = 200", hex, 0xFFFFFFFF},
      {"main+1", hex, 0x0201},
      // sizeof: the operand's size field, which numbers and symbols both fill with their value.
      {"sizeof 5", dec, 5},
      {"sizeof(5)", dec, 5},
      {"sizeof main", hex, 0x0200},
      // Character constants.
      {"'A'", hex, 0x41},
      {"'AB'", hex, 0x4142},
      {"\"AB\"", hex, 0x4142},
      {"'\\n'", hex, 10},
      {"'\\''", hex, 0x27},
      {"'\\\\'", hex, 0x5C},
      {"'\\101'", hex, 0x41},
      {"'A'+1", hex, 0x42},
      {"' '", hex, 0x20},
      // Blanks between the parts of an expression.
      {"  2 + 3 ", dec, 5},
      {"\t( 1 )", dec, 1},
  };
  for (const value_case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(eval(c.text, c.flags), 0) << (messages().empty() ? "" : messages().front());
    EXPECT_EQ(s.evaluator.stc_result, c.value);
    EXPECT_TRUE(messages().empty());
  }
}

TEST_F(stc_eval, Errors) {
  struct error_case {
    const char* text;
    int flags;
    const char* message;
  };
  const error_case cases[] = {
      {"FG", hex, "Undefined Symbol ->FG"},
      {"nosuch", dec, "Undefined Symbol ->nosuch"},
      {"10h", dec, "Undefined Symbol ->10h"},
      {"10l", hex, "Undefined Symbol ->10l"},
      {"0x", hex, "Undefined Symbol ->0x"},
      {"12a", dec, "Undefined Symbol ->12a"},
      {"$10", hex, "Undefined Symbol ->$10"},
      {"'\\18'", hex, "Undefined Symbol ->'\\18'"},
      {"2+", dec, "Syntax Error"},
      {"1 2", dec, "Syntax Error"},
      {"(1", dec, "Syntax Error"},
      {"()", dec, "Syntax Error"},
      {"", dec, "Syntax Error"},
      {"*5", dec, "Syntax Error"},
      {"5=", dec, "Syntax Error"},
      {"'A", hex, "Syntax Error"},
      {"'AB\n'", hex, "Syntax Error"},
      {"sizeofmain", hex, "Undefined Symbol ->sizeofmain"},  // not the word sizeof
      {"'ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789'", hex, "Illegal Ascii Designator"},  // longer than a value
      {"8/0", dec, "Attempted Division By 0"},
      {"8%(1-1)", dec, "Attempted Division By 0"},
  };
  for (const error_case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(eval(c.text, c.flags), 1);
    EXPECT_EQ(messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(s.m.latch.err_flag, 0);  // shown and released
  }
}

TEST_F(stc_eval, ArgumentEndsAndCharacterCounts) {
  struct end_case {
    const char* text;
    std::uint32_t value;
    std::int32_t count;
  };
  const end_case cases[] = {
      {"300, 400", 0x300, 3},
      {"12;comment", 0x12, 2},
      {"5)", 5, 1},          // an unmatched ')' is left for the caller
      {"(5))", 5, 3},
      {"5 )", 5, 2},
      {"7]", 7, 1},
      {"a9\n", 0xA9, 3},
      {"2*3+4      ; hex radix", 0x0A, 11},
  };
  for (const end_case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(eval(c.text, hex), 0);
    EXPECT_EQ(s.evaluator.stc_result, c.value);
    EXPECT_EQ(s.evaluator.stc_character_count, c.count);
  }
  // A NUL inside the text ends it.
  ASSERT_EQ(eval(std::string_view("1\0+2", 4), hex), 0);
  EXPECT_EQ(s.evaluator.stc_result, 1u);
}

TEST_F(stc_eval, LongInputIsRefusedNotOverrun) {
  struct depth_case {
    std::string text;
    int rc;
  };
  auto nested = [](int depth) {
    std::string t;
    for (int i = 0; i < depth; ++i) t += "1+(";
    return t + "1" + std::string(static_cast<std::size_t>(depth), ')');
  };
  const depth_case cases[] = {
      {std::string(198, '-') + "1", 0},  // 198 pending operators fit
      {std::string(199, '-') + "1", 1},
      {nested(15), 0},                   // 16 pending operands fit
      {nested(16), 1},
      {std::string(200, '9'), 0},
      {std::string(300, 'A'), 1},        // an operand longer than the evaluator's buffer
      {"'" + std::string(300, 'A') + "'", 1},
  };
  for (const depth_case& c : cases) {
    SCOPED_TRACE(c.text.size());
    EXPECT_EQ(eval(c.text, dec), c.rc);
    if (c.rc) {
      EXPECT_EQ(messages(), std::vector<std::string>{"Syntax Error"});
    }
  }
  ASSERT_EQ(eval(std::string(198, '-') + "1", dec), 0);
  EXPECT_EQ(s.evaluator.stc_result, 1u);
  ASSERT_EQ(eval(nested(15), dec), 0);
  EXPECT_EQ(s.evaluator.stc_result, 16u);
}

TEST_F(stc_eval, ALatchedMessageWinsOverTheEvaluatorsOwn) {
  s.m.latch.err_flag = 1;
  s.m.latch.err_addr = "Illegal Opcode";
  s.m.latch.err_number = 117;
  EXPECT_EQ(eval("FG", hex), 1);
  EXPECT_EQ(messages(), std::vector<std::string>{"Illegal Opcode"});
  EXPECT_EQ(s.m.latch.last_shown, 117);
}

}  // namespace
}  // namespace vshell::testing
