// Tests of the quote test, the character tests, the table lookups and `ascii`.
#include "ctc_core/ctc_core.h"
#include "ctc_core/tests/ctc_test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using namespace ctc;
using namespace ctc_test;

// Fixture for the scanning tests. The state is bound to the addresses of `cur` and `start`, not to
// a text, so a test moves to another expression by assigning the two pointers and sees how far a
// scan went by reading `cur`. googletest builds a new fixture for each test, so a table or log
// changed in one test does not reach the next.
struct Scan : ::testing::Test {
  ctc_state st;
  HookLog log;
  const char* cur = nullptr;
  const char* start = nullptr;
  void SetUp() override {
    ctc_bind(st, &cur, &start);
    ctc_set_table(st, vccpa_operator_table.data());
    ctc_set_hooks(st, log.hooks());
  }
  // `start` bounds the backward look of the quote test, so both pointers must point into the same
  // text. The text is not copied and has to outlive the calls that follow.
  void at(const char* text, std::size_t pos) {
    start = text;
    cur = text + pos;
  }
};

TEST_F(Scan, QuoteTest) {
  struct Case {
    const char* text;
    std::size_t pos;
    char ch;
    int expected;
  };
  // The cursor may stand on the character or one past it: in "a + 1" positions 2 and 3 both give 1
  // for the plus at index 2. The empty text also gives 1, so the character asked for need not be
  // in the text.
  const Case cases[] = {
      {"'+'", 1, '+', 0},           // the constant for '+'
      {"'+'", 2, '+', 0},           // the same, cursor already past it
      {"a + 1", 2, '+', 1},
      {"a + 1", 3, '+', 1},         // stepped over
      {"''' + 1", 4, '+', 1},       // three quotes: a quote character, no open stretch
      {"'''+1", 3, '+', 1},
      {"\"a+b\" + 1", 2, '+', 0},   // inside a string
      {"\"a+b\" + 1", 6, '+', 1},
      {"'a' + 'b'", 4, '+', 1},
      {"'x,y', 1", 2, ',', 0},
      {"'x,y', 1", 5, ',', 1},
      {"+", 0, '+', 1},             // at the expression start: nothing before it is read
      {"", 0, '+', 1},
  };
  for (const auto& c : cases) {
    // The position is part of the trace because the same text occurs in more than one row.
    SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.pos));
    at(c.text, c.pos);
    EXPECT_EQ(zasciichk(st, c.ch), c.expected);
  }
}

TEST_F(Scan, CharacterTests) {
  struct Case {
    const char* name;
    // The tests share one signature, so a single loop can run them all and a new one needs only a
    // row.
    int (*test)(ctc_state&, char);
    std::string chars;
  };
  const Case cases[] = {
      {"ztestrbr", ztestrbr, "}"},
      {"ztestcolon", ztestcolon, ":"},
      {"ztestbl", ztestbl, "|"},
      {"ztestcomma", ztestcomma, ","},
      {"ztestplus", ztestplus, "+"},
      {"ztestminus", ztestminus, "-"},
      {"ztestzero_or_one", ztestzero_or_one, "!"},
      {"ztestrp", ztestrp, ")]"},
      {"ztestlp", ztestlp, "(["},
      {"ztestlb", ztestlb, "["},
      {"ztestrb", ztestrb, "]"},
      {"ztestdp", ztestdp, "."},
      {"ztestgt", ztestgt, ">"},
      {"ztestlt", ztestlt, "<"},
      {"ztest30c", ztest30c, ":)]|+-, \t;\n"},
      {"ztest30", ztest30, ")]+-, \t;\n"},
      {"ztest30b", ztest30b, ", \t;\n"},
      {"ztest30a", ztest30a, " \t;\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Codes 0 to 127 are tried against each test, so a character wrongly added to a set fails as
    // surely as a missing one. For code 0 the text is empty and the expected answer is 0.
    for (int code = 0; code < 128; ++code) {
      const char ch = static_cast<char>(code);
      // The character outside quotes: the test answers by its set.
      char plain[2] = {ch, '\0'};
      at(plain, 0);
      const int expected = (ch != '\0' && c.chars.find(ch) != std::string::npos) ? 1 : 0;
      EXPECT_EQ(c.test(st, ch), expected) << "code " << code;
      // The answer is left in the state as well as returned, and the two must agree.
      EXPECT_EQ(st.test_result, expected);
    }
    // Every character of the set inside a quoted constant is not taken.
    for (char ch : c.chars) {
      char quoted[4] = {'\'', ch, '\'', '\0'};
      // Position 1 is the character between the two quotes, so the same character that gave 1
      // above must now give 0.
      at(quoted, 1);
      EXPECT_EQ(c.test(st, ch), 0) << "quoted code " << static_cast<int>(ch);
    }
  }
}

TEST_F(Scan, SeparatorTest) {
  // `sep_chk` takes no state and so knows nothing of quotes. The closing square bracket is not in
  // this set although the opening one is, and codes from 128 up must give 0 even where `char` is
  // signed.
  const std::string seps = " \t\n;,{}/[()=:*";
  for (int code = 0; code < 256; ++code) {
    const char ch = static_cast<char>(code);
    const int expected = (ch != '\0' && seps.find(ch) != std::string::npos) ? 1 : 0;
    EXPECT_EQ(sep_chk(ch), expected) << "code " << code;
  }
}

TEST_F(Scan, OneCharacterLookup) {
  struct Case {
    const char* text;
    std::size_t pos;
    int found;
    int row;
    int exponent;
  };
  // A double star must win over a single one: "**" gives row 5 with exponent 1, while "*" gives
  // row 3 with exponent 0. In the quoted plus the result is 0 but the row is still 1, so a caller
  // has to go by the return value and not by `oper_index`.
  const Case cases[] = {
      {"(", 0, 1, 0, 0},   {"+", 0, 1, 1, 0},   {"-", 0, 1, 2, 0},  {"*", 0, 1, 3, 0},
      {"**", 0, 1, 5, 1},  {"/", 0, 1, 4, 0},   {"\\", 0, 1, 6, 0}, {"~", 0, 1, 7, 0},
      {"&", 0, 1, 9, 0},   {"|", 0, 1, 11, 0},  {"^", 0, 1, 13, 0}, {"=", 0, 1, 14, 0},
      {"%", 0, 1, 24, 0},  {")", 0, 1, 29, 0},  {"!", 0, 1, 32, 0}, {"#", 0, 0, -1, 0},
      {"", 0, 0, -1, 0},   {"'+'", 1, 0, 1, 0},  // found, but inside quotes
      {"<", 0, 0, -1, 0},  {"[", 0, 0, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Both fields are reset for each case, since an expected row of -1 or exponent of 0 would
    // otherwise be judged against what the previous case left.
    st.exponent = 0;
    st.oper_index = -1;
    at(c.text, c.pos);
    EXPECT_EQ(ctc_operchk(st), c.found);
    EXPECT_EQ(st.oper_index, c.row);
    EXPECT_EQ(st.exponent, c.exponent);
    EXPECT_EQ(cur, c.text + c.pos);  // the cursor stays
  }
}

TEST_F(Scan, WordLookup) {
  // A table with dotted words, as the simulator and assembler style use them.
  const ctc_operator_row words[] = {
      {row_text(".AND."), 3, 3, 9, oper9},
      {row_text(".MOD."), 5, 5, 19, oper19},
      {row_text(".HIGH."), 7, 6, 20, oper20},
      {row_text("<<"), 5, 4, 18, oper18},
      {{}, 0, 0, 0, oper22},
  };
  struct Case {
    const ctc_operator_row* table;
    const char* text;
    int found;
    int row;
    std::size_t moved;
  };
  // The cursor moves by the shape of the text, not by the success of the lookup: ">>" has no row
  // in `words`, yet the cursor advances by 2. A caller that gets 0 therefore can't assume that the
  // cursor stayed. Where the shape itself fails, as in "<2" or ".a.", it does not move.
  const Case cases[] = {
      {vccpa_operator_table.data(), "<<2", 1, 23, 2},
      {vccpa_operator_table.data(), ">>2", 1, 22, 2},
      {vccpa_operator_table.data(), ".AND.", 0, -1, 5},  // recognised shape, no row
      {vccpa_operator_table.data(), "<2", 0, -1, 0},
      {words, ".and.", 1, 0, 5},                         // upper-cased
      {words, ".Mod.x", 1, 1, 5},
      {words, ".high.", 1, 2, 6},
      {words, ".ab.", 0, -1, 4},
      {words, ">>", 0, -1, 2},
      {words, ".a.", 0, -1, 0},                          // one letter is no word
      {words, ".abcde.", 0, -1, 0},                      // five letters are not either
      {words, ".an", 0, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The cases mix two tables, so the table is chosen anew each time.
    ctc_set_table(st, c.table);
    st.oper_index = -1;
    at(c.text, 0);
    EXPECT_EQ(mloperchk(st), c.found);
    EXPECT_EQ(st.oper_index, c.row);
    EXPECT_EQ(cur, c.text + c.moved);
  }
}

TEST_F(Scan, WordLookupStopsAtTheNul) {
  // Exactly sized heap copies: a read past the NUL is caught by the address sanitizer.
  for (const char* text : {".", ".a", ".ab", ".abc", ".abcd", "<", ">", "#"}) {
    SCOPED_TRACE(text);
    // The count includes the NUL, which makes it the last byte of the allocation; for ".ab" that
    // is 4 bytes.
    const std::size_t n = std::strlen(text) + 1;
    auto copy = std::make_unique<char[]>(n);
    std::memcpy(copy.get(), text, n);
    at(copy.get(), 0);
    EXPECT_EQ(mloperchk(st), 0);
    // An unfinished word must leave the cursor alone, so the one-character lookup below starts at
    // the same place.
    EXPECT_EQ(cur, copy.get());
    EXPECT_EQ(ctc_operchk(st), 0);
  }
}

TEST_F(Scan, CharacterConstants) {
  struct Case {
    const char* token;
    std::uint32_t value;
  };
  // Characters are packed with the first one highest: 'ab' is 0x61 * 256 + 0x62 = 0x6162. An octal
  // escape is one value, so \101 gives 64 + 1 = 65, and four digits may exceed a byte: \7777 gives
  // 4095. An unknown escape such as \q yields the letter itself, and an empty constant yields 0.
  const Case cases[] = {
      {"'\\n'", 10},        {"'\\\\'", 92},     {"'\\101'", 65},  {"'ab'", 0x6162},
      {"\"A\"", 65},        {"'\\''", 39},      {"'\\b'", 8},     {"'\\f'", 12},
      {"'\\r'", 13},        {"'\\t'", 9},       {"'\\q'", 'q'},   {"'\\0'", 0},
      {"'\\377'", 255},     {"'\\7777'", 07777}, {"'A'", 65},     {"' '", 32},
      {"'a b'", 0x612062},  {"\"AB\"", 0x4142}, {"''", 0},        {"'abcd'", 0x61626364},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    ASSERT_EQ(ctc_set_operbuf(st, c.token), 0);
    // The store is filled with a nonzero pattern first, so bytes that `ascii` fails to clear show
    // up in the check of bytes 4 and above.
    st.store.fill(0xAA);
    EXPECT_EQ(ascii(st), 0);
    EXPECT_EQ(low32(ctc_store_value(st)), c.value);
    for (std::size_t i = 4; i < store_size; ++i) ASSERT_EQ(st.store[i], 0) << "byte " << i;
  }
  // The log is not cleared between the cases, so these two checks cover the whole loop.
  EXPECT_EQ(log.designators, 0);
  EXPECT_TRUE(log.bad_octal.empty());
}

TEST_F(Scan, LongestCharacterConstantFillsAllBytes) {
  // One repeated character makes the expected value independent of byte order. The byte just after
  // the operand must remain 0.
  const std::string chars(max_ascii_chars, 'z');
  ASSERT_EQ(ctc_set_operbuf(st, "'" + chars + "'"), 0);
  EXPECT_EQ(ascii(st), 0);
  EXPECT_EQ(ctc_store_value(st), filled('z'));
  EXPECT_EQ(st.store[operand_size], 0);

  // One character more is refused and reported through the designator hook. The count of 1 also
  // shows that the longest allowed constant reported nothing.
  ASSERT_EQ(ctc_set_operbuf(st, "'" + chars + "z'"), 0);
  EXPECT_EQ(ascii(st), 1);
  EXPECT_EQ(log.designators, 1);
}

TEST_F(Scan, MalformedCharacterConstants) {
  struct Case {
    const char* token;
    int designators;
    const char* octal_token;
  };
  // Each failure is reported through one hook only: a bad octal escape passes the token to
  // `bad_octal`, and the other rows raise the designator count.
  const Case cases[] = {
      {"'\\109'", 0, "'\\109'"},  // 9 is no octal digit
      {"'\\1x'", 0, "'\\1x'"},
      {"'\\12", 0, "'\\12"},      // runs into the closing blank
      {"'ab", 1, nullptr},
      {"'ab\"", 1, nullptr},
      {"\"A", 1, nullptr},
      {"\"A'", 1, nullptr},
      {"'", 1, nullptr},
      {"\"", 1, nullptr},
      {"x", 1, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    // Clearing the log makes the counts below belong to this case alone.
    log = {};
    ctc_set_hooks(st, log.hooks());
    ASSERT_EQ(ctc_set_operbuf(st, c.token), 0);
    EXPECT_EQ(ascii(st), 1);
    EXPECT_EQ(log.designators, c.designators);
    if (c.octal_token != nullptr) {
      ASSERT_EQ(log.bad_octal.size(), 1u);
      // The reported token lacks the blank that `ctc_set_operbuf` appends, while the buffer
      // checked below still has it.
      EXPECT_EQ(log.bad_octal[0], c.octal_token);
    } else {
      EXPECT_TRUE(log.bad_octal.empty());
    }
    // The token buffer is intact after the report.
    EXPECT_EQ(std::string(st.operbuf.data()), std::string(c.token) + " ");
  }
}

TEST_F(Scan, TokenBufferIsBounded) {
  // Two places are reserved, for the closing blank and the NUL. `operbuf_len` counts the blank but
  // not the NUL, hence size - 1.
  const std::string fits(operbuf_size - 2, '9');
  EXPECT_EQ(ctc_set_operbuf(st, fits), 0);
  EXPECT_EQ(st.operbuf_len, operbuf_size - 1);
  EXPECT_EQ(st.operbuf[operbuf_size - 2], ' ');
  EXPECT_EQ(st.operbuf[operbuf_size - 1], '\0');
  // A token that is one character too long is refused whole, leaving length 0 and not a shortened
  // token.
  EXPECT_EQ(ctc_set_operbuf(st, fits + "9"), 1);
  EXPECT_EQ(st.operbuf_len, 0u);

  ctc_operbuf_clear(st);
  // Adding single characters meets the same limit. The refused one changes nothing, and
  // `ctc_operbuf_end` still has room for its closing character.
  for (std::size_t i = 0; i < operbuf_size - 2; ++i) ASSERT_EQ(ctc_operbuf_add(st, 'a'), 0);
  EXPECT_EQ(ctc_operbuf_add(st, 'a'), 1);
  ctc_operbuf_end(st);
  EXPECT_EQ(std::strlen(st.operbuf.data()), operbuf_size - 1);
}

}  // namespace
