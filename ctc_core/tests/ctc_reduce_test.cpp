// Tests of the reduction-rule steps through a small driver over the parser's table.
#include "ctc_core/ctc_core.h"
#include "ctc_core/tests/ctc_test_support.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

namespace {

using namespace ctc;
using namespace ctc_test;

// A driver for simple integer expressions in the manner of the parser's:
// decimal literals and character constants, the prefix keywords, parentheses
// and the operators of the parser's table.  With `replicate` a literal also
// carries its value in the size field, as the parser builds it.
class MiniDriver {
 public:
  // The state keeps the addresses of cur and start, so the lookups and this driver move one shared
  // cursor. The driver must therefore stay where it was built while st is in use.
  explicit MiniDriver(bool replicate) : replicate_(replicate) {
    ctc_bind(st, &cur, &start);
    ctc_set_table(st, vccpa_operator_table.data());
    ctc_set_hooks(st, log.hooks());
  }

  // Reads left to right, with expect_operand_ deciding whether a sign such as '-' is a prefix or a
  // binary operator. The first step that is not done is returned at once, leaving the stacks as
  // they stood; ctc_finish runs only when the text ends or an unmatched ')' is met.
  ctc_step eval(const char* text) {
    start = cur = text;
    ctc_start(st);
    expect_operand_ = true;
    for (;;) {
      while (*cur == ' ' || *cur == '\t' || *cur == '\n') ++cur;
      const char c = *cur;
      if (const std::uint32_t k = keyword(); k != 0) {
        if (const ctc_step s = ctc_prefix(st, k); s != ctc_step::done) return s;
        // expect_operand_ stays true, because a prefix still needs its operand.
        continue;
      }
      if (std::isdigit(static_cast<unsigned char>(c)) || c == '\'' || c == '"') {
        // Nothing here stops two literals in a row; "1 2" is refused by the evaluator's own steps.
        if (const ctc_step s = operand(); s != ctc_step::done) return s;
        expect_operand_ = false;
        continue;
      }
      if (c == '\0' || c == ',' || c == ';' || c == ']') break;
      ctc_step s;
      if (ctc_operchk(st) == 1) {
        const auto r = static_cast<std::uint32_t>(st.oper_index);
        // A nonzero exponent marks the two-character "**". It is cleared right after use, or the
        // next one-character operator would also move the cursor by two.
        cur += st.exponent != 0 ? 2 : 1;
        st.exponent = 0;
        if (ztestrp(st, c) == 1) {
          // expect_operand_ is deliberately not touched. After "(2 + 3)" it is false, so a
          // following '*' is binary; after "(long)" it is still true, so the 7 that follows is
          // taken as the operand.
          s = ctc_close_paren(st);
          if (s == ctc_step::ended) {
            // This ')' belongs to no open parenthesis, so it ends the expression and the cursor
            // goes back onto it: "5) + 1" gives 5 and stops on ')'.
            --cur;
            break;
          }
        } else if (ztestlp(st, c) == 1) {
          s = ctc_open_paren(st, r);
          expect_operand_ = true;
        } else {
          s = apply(r, c);
        }
      } else {
        // mloperchk moves the shared cursor itself, so a success needs no advance here and a
        // failure has to put the old position back.
        const char* saved = cur;
        if (mloperchk(st) != 1) {
          cur = saved;
          return ctc_step::malformed;
        }
        s = apply(static_cast<std::uint32_t>(st.oper_index), c);
      }
      if (s != ctc_step::done) return s;
    }
    return ctc_finish(st);
  }

  // Gives the low 32 bits only: 4294967295 + 1 carries into byte 4 of the store and reads as 0.
  std::uint32_t result() const { return low32(ctc_store_value(st)); }

  ctc_state st;
  HookLog log;
  const char* cur = nullptr;
  const char* start = nullptr;

 private:
  // Returns the table row of a prefix keyword and steps over it, or 0 with the cursor unmoved. Row
  // 0 is '(', which is no keyword, so 0 is free to mean none. The character after the word must
  // pass sep_chk.
  std::uint32_t keyword() {
    if (!expect_operand_) return 0;
    static constexpr std::pair<const char*, std::uint32_t> words[] = {
        {"sizeof", row::size_of}, {"unsigned", row::cast_unsigned}, {"char", row::cast_char},
        {"int", row::cast_int},   {"long", row::cast_long}};
    for (auto [w, r] : words) {
      const std::size_t n = std::strlen(w);
      if (std::strncmp(cur, w, n) == 0 && sep_chk(cur[n]) == 1) {
        cur += n;
        return r;
      }
    }
    return 0;
  }

  // Both kinds of literal end up in store, which ctc_operand then pushes. A quoted one is
  // collected in the operand buffer with its two quotes and converted by ascii.
  ctc_step operand() {
    ctc_operbuf_clear(st);
    if (*cur == '\'' || *cur == '"') {
      const char quote = *cur;
      ctc_operbuf_add(st, *cur++);
      while (*cur != quote) {
        if (*cur == '\0' || *cur == '\n') return ctc_step::malformed;
        // Copies the backslash so that the next line takes the character after it unseen; a quote
        // escaped this way does not end the loop.
        if (*cur == '\\' && cur[1] != '\0') ctc_operbuf_add(st, *cur++);
        if (ctc_operbuf_add(st, *cur++) != 0) return ctc_step::too_deep;
      }
      ctc_operbuf_add(st, *cur++);
      ctc_operbuf_end(st);
      if (ascii(st) != 0) return ctc_step::abort;
    } else {
      std::uint32_t v = 0;
      while (std::isdigit(static_cast<unsigned char>(*cur))) v = v * 10 + static_cast<std::uint32_t>(*cur++ - '0');
      // Clears bytes 4 to 32 of the previous value, since the loop below writes just the low four.
      ctc_clear_store(st);
      for (std::size_t i = 0; i < 4; ++i) st.store[i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    // Done for both kinds of literal. This copy is why "sizeof 5" gives 5.
    if (replicate_)
      for (std::size_t i = 0; i < 4; ++i) st.store[size_field + i] = st.store[i];
    return ctc_operand(st);
  }

  // The lookup finds '+' and '-' at their binary rows, 1 and 2, so where an operand is expected
  // the character is mapped to its prefix row instead. '~' and '\' have no binary form, and their
  // own row, known by operation number 8, is used as it is. Anything else, such as the '*' of "*
  // 3", is malformed.
  ctc_step apply(std::uint32_t r, char c) {
    if (!expect_operand_) {
      // Set before the step, as a binary operator is followed by an operand.
      expect_operand_ = true;
      return ctc_binary(st, r);
    }
    switch (c) {
      case '+': return ctc_prefix(st, row::unary_plus);
      case '-': return ctc_prefix(st, row::unary_minus);
      case '!': return ctc_prefix(st, row::logical_not);
      case '>': return ctc_prefix(st, row::high_byte);
      case '<': return ctc_prefix(st, row::low_byte);
      default:
        if (vccpa_operator_table[r].operation_number == 8) return ctc_prefix(st, r);
        return ctc_step::malformed;
    }
  }

  bool replicate_;
  bool expect_operand_ = true;
};

struct Evaluates {
  const char* text;
  std::uint32_t value;
  char stops_on;  // the character the cursor is left on
};

TEST(ReductionRule, ExpressionValues) {
  // Several cases would change value under another precedence. "1 | 2 ^ 3" is 1 | 1 = 1, but would
  // be 3 ^ 3 = 0 if both had one level, and "2 ** 3 ** 2" is 2 ** 9 = 512 because '**' groups from
  // the right. In 'ab' the first character takes the higher byte, giving 0x6162.
  const Evaluates cases[] = {
      {"2 + 3 * 4", 14, '\0'},
      {"(2 + 3) * 4", 20, '\0'},
      {"2 ** 3 ** 2", 512, '\0'},
      {"8 - 2 - 1", 5, '\0'},
      // The parser's table has C's precedence: the shifts below '+' and '-', '^' above '|'.
      {"1 + 2 << 3", 24, '\0'},
      {"1 << 2 + 3", 32, '\0'},
      {"1<<4+1", 32, '\0'},
      {"1+1<<4", 32, '\0'},
      {"2 * 3 << 1", 12, '\0'},
      {"-5 + 10", 5, '\0'},
      {"- -5", 5, '\0'},
      {"7 % 3", 1, '\0'},
      {"100 / 7 / 2", 7, '\0'},
      {"6 & 3 | 8", 10, '\0'},
      {"1 | 2 ^ 3", 1, '\0'},
      {"3 ^ 1 | 4", 6, '\0'},
      {"6 & 3 ^ 1", 3, '\0'},
      {"3 = 3", 0xFFFFFFFF, '\0'},
      {"1 + 2 = 3", 0xFFFFFFFF, '\0'},
      {"2 * 3 = 6", 0xFFFFFFFF, '\0'},
      {"2 ** 3 = 8", 0xFFFFFFFF, '\0'},
      {"~0", 0xFFFFFFFF, '\0'},
      {"\\0", 0xFFFFFFFF, '\0'},
      {"!0", 1, '\0'},
      {"!5", 0, '\0'},
      {"!!7", 1, '\0'},
      {">>5", 5, '\0'},   // prefix '>' and '<' come only as ">>" and "<<" here
      {"<<5", 5, '\0'},
      {"10 / 2 / 5", 1, '\0'},
      {"100 / 7 % 3", 2, '\0'},
      {"(((4)))", 4, '\0'},
      {"sizeof 5", 5, '\0'},
      {"sizeof (2 + 3)", 5, '\0'},
      {"(long) 7", 7, '\0'},
      {"(unsigned) 7 + (char) 1", 8, '\0'},
      {"4294967295 + 1", 0, '\0'},
      {"'a' + 1", 98, '\0'},
      {"'+' + 1", 44, '\0'},
      {"'\\\\' + 0", 92, '\0'},
      {"'\\n'", 10, '\0'},
      {"\"A\"", 65, '\0'},
      {"'ab'", 0x6162, '\0'},
      {"5, 6", 5, ','},
      {"5) + 1", 5, ')'},
      {"(5)) + 1", 5, ')'},
      {"5;", 5, ';'},
      {"5]", 5, ']'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    MiniDriver d(true);
    EXPECT_EQ(d.eval(c.text), ctc_step::done);
    EXPECT_EQ(d.result(), c.value);
    EXPECT_EQ(*d.cur, c.stops_on);
    EXPECT_EQ(d.st.leftparen, 0);
    EXPECT_EQ(d.log.divisions + d.log.designators, 0);
  }
}

// One driver runs all the expressions, so this also shows that flags from one evaluation do not
// leak into the next.
TEST(ReductionRule, ResultFlags) {
  MiniDriver d(true);
  ASSERT_EQ(d.eval("0 - 1"), ctc_step::done);
  EXPECT_EQ(d.st.negative, 1);
  EXPECT_EQ(d.st.notflag, 0);
  ASSERT_EQ(d.eval("~0"), ctc_step::done);
  EXPECT_EQ(d.st.notflag, 1);
  EXPECT_EQ(d.st.negative, 1);
  ASSERT_EQ(d.eval("1 - 0"), ctc_step::done);
  EXPECT_EQ(d.st.negative, 0);
  EXPECT_EQ(d.st.notflag, 0);  // cleared at the start
  // A literal with bit 31 set is not negative: its copy sits in the size field.
  ASSERT_EQ(d.eval("4294967295"), ctc_step::done);
  EXPECT_EQ(d.st.negative, 0);
  ASSERT_EQ(d.eval("0 - 4294967295"), ctc_step::done);
  EXPECT_EQ(d.st.negative, 1);
}

// Without the copy in the size field, arithmetic shows its full 33-byte result, and the shift
// brings a zero into bit 7 of byte 32.
TEST(ReductionRule, PlainOperandsGiveWholeValues) {
  MiniDriver d(false);
  ASSERT_EQ(d.eval("0 - 1"), ctc_step::done);
  EXPECT_EQ(ctc_store_value(d.st), filled(0xFF));
  ASSERT_EQ(d.eval("(0 - 1) >> 1"), ctc_step::done);
  operand_value half = filled(0xFF);
  half[32] = 0x7F;
  EXPECT_EQ(ctc_store_value(d.st), half);
  ASSERT_EQ(d.eval("(0 - 7) / 2"), ctc_step::done);
  EXPECT_EQ(d.st.store[32] & 0x80, 0);
  EXPECT_EQ(d.st.negative, 0);
  ASSERT_EQ(d.eval("3 = 3"), ctc_step::done);
  EXPECT_EQ(ctc_store_value(d.st), filled(0xFF));

  // Through the parser's literals, byte 29 of 0 - 1 shows the size fields.
  MiniDriver p(true);
  ASSERT_EQ(p.eval("0 - 1"), ctc_step::done);
  EXPECT_EQ(p.st.store[28], 0xFF);
  // The literal 1 has a 1 in byte 0 and another in byte 29. Subtracting the first from 0 gives
  // 0xFF everywhere, and the second then lowers byte 29 to 0xFE.
  EXPECT_EQ(p.st.store[29], 0xFE);
}

TEST(ReductionRule, Failures) {
  struct Fails {
    const char* text;
    ctc_step step;
    int divisions;
    int designators;
  };
  // In "3 == 3" the first '=' is taken as binary, and the second arrives where an operand is
  // expected and is no prefix. A single '>' or a '#' matches neither lookup. Divisions count hook
  // calls, so "1 + 7 / (3 - 3)" shows that a computed zero is caught too.
  const Fails cases[] = {
      {"7 / 0", ctc_step::abort, 1, 0},
      {"7 % 0", ctc_step::abort, 1, 0},
      {"1 + 7 / (3 - 3)", ctc_step::abort, 1, 0},
      {"'ab", ctc_step::malformed, 0, 0},  // unterminated: never reaches ascii
      {"\"\" + 1", ctc_step::done, 0, 0},
      {"(1 + 2", ctc_step::malformed, 0, 0},
      {"1 +", ctc_step::malformed, 0, 0},
      {"3 == 3", ctc_step::malformed, 0, 0},
      {"* 3", ctc_step::malformed, 0, 0},
      {"sizeof(int)", ctc_step::malformed, 0, 0},
      {"sizeof", ctc_step::malformed, 0, 0},
      {"", ctc_step::malformed, 0, 0},
      {"1 2", ctc_step::malformed, 0, 0},
      {"1 # 2", ctc_step::malformed, 0, 0},
      {">5", ctc_step::malformed, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    MiniDriver d(true);
    EXPECT_EQ(d.eval(c.text), c.step);
    EXPECT_EQ(d.log.divisions, c.divisions);
    EXPECT_EQ(d.log.designators, c.designators);
  }
}

// The digit 9 is not octal. The hook gets the whole literal as collected, quotes included.
TEST(ReductionRule, BadOctalEscapeAborts) {
  MiniDriver d(true);
  EXPECT_EQ(d.eval("'\\109' + 1"), ctc_step::abort);
  ASSERT_EQ(d.log.bad_octal.size(), 1u);
  EXPECT_EQ(d.log.bad_octal[0], "'\\109'");
}

// Repeats open and close around inner: depth 2 with "1 + (" gives "1 + (1 + (1))".
std::string nested(std::size_t depth, const char* open, const char* inner, const char* close) {
  std::string s;
  for (std::size_t i = 0; i < depth; ++i) s += open;
  s += inner;
  for (std::size_t i = 0; i < depth; ++i) s += close;
  return s;
}

TEST(ReductionRule, OperatorStackDepthIsChecked) {
  // The sentinel pair and 198 pending operators fill the 398 words.
  MiniDriver d(true);
  // Each pending operator takes two words, so 2 + 198 * 2 = 398.
  const std::string deepest = nested(198, "(", "1", ")");
  EXPECT_EQ(d.eval(deepest.c_str()), ctc_step::done);
  EXPECT_EQ(d.result(), 1u);
  EXPECT_EQ(ctc_atc_depth(d.st), 0u);

  const std::string too_deep = nested(199, "(", "1", ")");
  EXPECT_EQ(d.eval(too_deep.c_str()), ctc_step::too_deep);
  EXPECT_TRUE(d.st.overflow);
  EXPECT_EQ(d.st.leftparen, 198);  // the refused parenthesis was not counted
  // The refused push leaves the stack full, not unwound; the next evaluation has to reset it.
  EXPECT_EQ(ctc_atc_depth(d.st), atc_stack_words);

  // Prefix operators enter with priority 20 against 16 on the stack, so each waits above the one
  // before and none is reduced until the literal arrives.
  const std::string prefixes = std::string(198, '-') + "1";
  EXPECT_EQ(d.eval(prefixes.c_str()), ctc_step::done);
  const std::string too_many = std::string(199, '-') + "1";
  EXPECT_EQ(d.eval(too_many.c_str()), ctc_step::too_deep);

  // A fresh evaluation starts clean after a refusal.
  EXPECT_EQ(d.eval("2 + 2"), ctc_step::done);
  EXPECT_EQ(d.result(), 4u);
  EXPECT_FALSE(d.st.overflow);
}

TEST(ReductionRule, OperandStackDepthIsChecked) {
  MiniDriver d(true);
  // 15 levels keep 16 operands pending at once: exactly the stack.
  const std::string full = nested(15, "1 + (", "1", ")");
  EXPECT_EQ(d.eval(full.c_str()), ctc_step::done);
  EXPECT_EQ(d.result(), 16u);
  const std::string over = nested(16, "1 + (", "1", ")");
  EXPECT_EQ(d.eval(over.c_str()), ctc_step::too_deep);
  EXPECT_TRUE(d.st.overflow);
  EXPECT_EQ(ctc_operand_count(d.st), operspace_depth);
}

// Calls the steps directly, without text, because a literal always has equal value and size here,
// while this operand needs 0x1234 and 200 to differ.
TEST(ReductionRule, SizeofTakesTheSizeField) {
  MiniDriver d(true);
  ctc_start(d.st);
  operand_value x = make_value(0x1234);  // a symbol: its address, and its size 200 in bytes 29-32
  x[size_field] = 200;
  ASSERT_EQ(ctc_prefix(d.st, row::size_of), ctc_step::done);
  ASSERT_EQ(ctc_operand(d.st, x), ctc_step::done);
  ASSERT_EQ(ctc_finish(d.st), ctc_step::done);
  EXPECT_EQ(d.result(), 200u);

  ctc_start(d.st);
  ASSERT_EQ(ctc_operand(d.st, x), ctc_step::done);
  ASSERT_EQ(ctc_binary(d.st, 14), ctc_step::done);  // x = 0x1234
  // The size fields are 200 and 0x1234, yet the operands compare equal.
  ASSERT_EQ(ctc_operand(d.st, replicated(0x1234)), ctc_step::done);
  ASSERT_EQ(ctc_finish(d.st), ctc_step::done);
  EXPECT_EQ(d.result(), 0xFFFFFFFFu);
}

TEST(ReductionRule, StepsRefuseRowsOutsideTheTable) {
  ctc_state st;
  ctc_set_table(st, vccpa_operator_table.data());
  ctc_start(st);
  EXPECT_EQ(ctc_binary(st, 38), ctc_step::malformed);   // the end row is no operator
  EXPECT_EQ(ctc_prefix(st, 200), ctc_step::malformed);
  EXPECT_EQ(ctc_close_paren(st), ctc_step::ended);
  EXPECT_EQ(ctc_finish(st), ctc_step::malformed);        // no operand
  // This state has no table set, so even row 1, a valid '+' elsewhere, is refused.
  ctc_state unbound;
  ctc_start(unbound);
  EXPECT_EQ(ctc_binary(unbound, 1), ctc_step::malformed);
}

TEST(OperatorStack, CallerAreaIsNeverWrittenPast) {
  std::uint32_t area[8];
  std::fill(std::begin(area), std::end(area), 0xDEADBEEFu);
  ctc_state st;
  ctc_set_operator_stack(st, area + 2, 4);  // words 2..5; 0, 1, 6, 7 are guards
  // The stack grows downward: 1 lands in area[5] and 4 in area[2]. A fifth word would hit the
  // guard area[1].
  for (std::uint32_t w = 1; w <= 4; ++w) EXPECT_EQ(ctc_push(st, w), 0);
  EXPECT_EQ(area[2], 4u);
  EXPECT_EQ(area[5], 1u);
  EXPECT_EQ(ctc_push(st, 99), 1);
  EXPECT_TRUE(st.overflow);
  for (std::size_t i : {0u, 1u, 6u, 7u}) EXPECT_EQ(area[i], 0xDEADBEEFu);
  for (std::uint32_t w = 4; w >= 1; --w) EXPECT_EQ(ctc_pop(st), w);
  EXPECT_FALSE(st.underflow);
  EXPECT_EQ(ctc_pop(st), ctc_empty_word);
  EXPECT_TRUE(st.underflow);
  EXPECT_EQ(ctc_atc_depth(st), 0u);

  // Back to the state's own 398 words.
  ctc_set_operator_stack(st, nullptr, 0);
  // All 398 pushes succeed only if the switch back started from an empty stack.
  for (std::size_t i = 0; i < atc_stack_words; ++i) ASSERT_EQ(ctc_push(st, 7), 0);
  EXPECT_EQ(ctc_push(st, 7), 1);
}

// Uses push and pop without ctc_start, so the bottom pair is the caller's own and comes back last.
TEST(OperatorStack, AssemblerStyleBottomPair) {
  // The assembler borrows only the stack words, with its own bottom pair.
  std::uint32_t area[16];
  ctc_state st;
  ctc_set_operator_stack(st, area, 16);
  ctc_push(st, 255);
  ctc_push(st, 255);
  ctc_push(st, 4);
  ctc_push(st, 1);
  EXPECT_EQ(ctc_pop(st), 1u);
  EXPECT_EQ(ctc_pop(st), 4u);
  EXPECT_EQ(ctc_pop(st), 255u);
  EXPECT_EQ(ctc_pop(st), 255u);
}

TEST(OperandStack, SeventeenthOperandIsRefused) {
  ctc_state st;
  for (std::size_t i = 0; i < operspace_depth; ++i) ASSERT_EQ(ctc_push_operand(st, make_value(static_cast<std::uint32_t>(i))), 0);
  EXPECT_EQ(ctc_push_operand(st, make_value(99)), 1);
  EXPECT_TRUE(st.overflow);
  EXPECT_EQ(ctc_operand_count(st), operspace_depth);
  // The operands were 0 to 15, so the refused 99 did not replace the top.
  EXPECT_EQ(low32(*ctc_top_operand(st)), 15u);
}

TEST(Tables, ShapeOfTheParserAndSimulatorTables) {
  ctc_state st;
  ctc_set_table(st, vccpa_operator_table.data());
  EXPECT_EQ(st.table_end, vccpa_table_rows - 1);
  ctc_set_table(st, opertbl.data());
  EXPECT_EQ(st.table_end, opertbl_rows - 1);
  // Stops before the simulator's end row, 34, which in the parser's table is (unsigned).
  // Priorities are left out of the comparison because the two tables differ there.
  for (std::size_t r = 0; r + 1 < opertbl_rows; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(opertbl[r].text, vccpa_operator_table[r].text);
    EXPECT_EQ(opertbl[r].operation_number, vccpa_operator_table[r].operation_number);
    EXPECT_EQ(opertbl[r].operation, vccpa_operator_table[r].operation);
  }
  // The simulator keeps the documented priorities: the shifts above '+', '^' with '|'.
  EXPECT_EQ(opertbl[23].input_priority, 5);
  EXPECT_EQ(opertbl[23].stack_priority, 4);
  EXPECT_EQ(opertbl[13].stack_priority, opertbl[11].stack_priority);
  // The parser's follow C, from the tightest: '*', '+', '<<', '&', '^', '|'.
  const auto level = [](std::size_t r) { return vccpa_operator_table[r].stack_priority; };
  EXPECT_GT(level(3), level(1));
  EXPECT_GT(level(1), level(23));
  EXPECT_EQ(level(23), level(22));
  EXPECT_GT(level(23), level(9));
  EXPECT_GT(level(9), level(13));
  EXPECT_GT(level(13), level(11));
  // Equal input and stack priority makes 8 - 2 - 1 reduce as (8 - 2) - 1. Row 5, '**', is not
  // listed, as its 15 over 14 groups from the right.
  for (std::size_t r : {1u, 3u, 9u, 11u, 13u, 22u, 23u, 24u}) {
    EXPECT_EQ(vccpa_operator_table[r].input_priority, level(r)) << r;  // left to right
  }
  EXPECT_EQ(opertbl[34].operation, oper22);
  // The simulator's evaluator over its own table.
  MiniDriver d(true);
  // Replaces the table set by the constructor; starting an evaluation does not set it back.
  ctc_set_table(d.st, opertbl.data());
  EXPECT_EQ(d.eval("2+3*4"), ctc_step::done);
  EXPECT_EQ(d.result(), 14u);
}

// Stops a in the middle of 5 + 6 while b fails on a division. a must keep its pending '+' and its
// empty log, and still reach 11.
TEST(State, TwoBindingsDoNotShareAnything) {
  MiniDriver a(true);
  MiniDriver b(false);
  ctc_start(a.st);
  ASSERT_EQ(ctc_operand(a.st, make_value(5)), ctc_step::done);
  ASSERT_EQ(ctc_binary(a.st, 1), ctc_step::done);
  EXPECT_EQ(b.eval("7 / 0"), ctc_step::abort);
  EXPECT_EQ(a.log.divisions, 0);
  ASSERT_EQ(ctc_operand(a.st, make_value(6)), ctc_step::done);
  ASSERT_EQ(ctc_finish(a.st), ctc_step::done);
  EXPECT_EQ(a.result(), 11u);
}

}  // namespace
