// Tests of the C expression scanner: the tokens, messages and restarts it produces for a text.
#include "simulator/cdebug/expr_lexer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vcdebug {
namespace {

// Records what the scanner hands over, one word per event.
class recorder final : public token_sink {
 public:
  std::vector<std::string> events;

  int store(token t, std::string_view text) override {
    std::string name(store_name(t).substr(6));  // without "store_"
    if (t == token::ascii_character) {
      // The unsigned cast makes '\777' read 255 even where char is signed. The text must hold at
      // least one character.
      events.push_back(name + " " + std::to_string(static_cast<std::uint8_t>(text[0])));
    } else if (t <= token::ascii_string) {
      // This relies on the order of the token enumeration: kinds up to ascii_string are recorded
      // with their text, later ones by name alone.
      events.push_back(name + " '" + std::string(text) + "'");
    } else {
      events.push_back(name);
    }
    return 0;
  }
  void restart_parser() override { events.emplace_back("restart"); }
  void raise(int error_number) override { events.push_back("error " + std::to_string(error_number)); }
  void fail() override { events.emplace_back("fail"); }
};

// Each text gets a fresh scanner, so no state carries over between cases. A text without events,
// such as "1e", gives an empty string.
std::string scan(std::string_view text) {
  scanner s;
  scan_begin(s);
  recorder r;
  // The parser's restart returns the scanner to its start state.
  struct restarting final : token_sink {
    scanner& s;
    recorder& r;
    restarting(scanner& sc, recorder& rec) : s(sc), r(rec) {}
    int store(token t, std::string_view x) override { return r.store(t, x); }
    void restart_parser() override {
      r.restart_parser();
      // The reset happens while scan_text is still running, and scanning goes on after the
      // offending character. In 'ab' x the b restarts, the second quote then opens a new constant
      // holding the space, and x breaks that one too.
      scan_reset(s);
    }
    void raise(int n) override { r.raise(n); }
    void fail() override { r.fail(); }
  } sink(s, r);
  std::size_t pos = 0;
  scan_text(s, sink, text, pos);
  std::string joined;
  for (const std::string& e : r.events) joined += (joined.empty() ? "" : ", ") + e;
  return joined;
}

struct scan_case {
  std::string_view text;
  std::string_view events;
};

void check(const std::vector<scan_case>& cases) {
  for (const scan_case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(scan(c.text), c.events);
  }
}

TEST(cdebug_eval_lexer, OperandsAndTheirTexts) {
  // A hex text keeps its leading 0 but loses the x, so 0x1F arrives as 01F. A leading 0 followed
  // by 8 gives an integer, not an octal. An octal escape takes at most three digits, so \1012 is A
  // and then 2.
  check({
      {"a + 0x1F", "identifier 'a', plus, hex '01F'"},
      {"x+010", "identifier 'x', plus, octal '010'"},
      {"0x10", "hex '010'"},
      {"2.5", "float '2.5'"},
      {".5", "float '.5'"},
      {"5.", "float '5.'"},
      {"1.5e-3", "float '1.5e-3'"},
      {"08", "integer '08'"},
      {"0", "octal '0'"},
      {"$x_1@", "identifier '$x_1@'"},
      {"@at", "identifier '@at'"},
      {"\x80\xff" "9", "identifier '\x80\xff" "9'"},
      {"while", "identifier 'while'"},
      {"\"ab\"", "ascii_string 'ab'"},
      {"\"a\\tb\\\\\"", "ascii_string 'a\tb\\'"},
      {"\"\\101\\1012\"", "ascii_string 'AA2'"},
  });
}

TEST(cdebug_eval_lexer, OperatorsAndWhereTheyEnd) {
  // The character after an operator decides its fate: "a-<b" fails, while the space in "a - >b"
  // ends the minus and lets > stand alone. A name is stored only once it has ended properly, so
  // "x#" loses its x and "x #" keeps it.
  check({
      {"p->next", "identifier 'p', minus_right_arrow, identifier 'next'"},
      {"a-<b", "identifier 'a', error 3, fail"},
      {"a - >b", "identifier 'a', minus, right_arrow, identifier 'b'"},
      {"a--b", "identifier 'a', minus, minus, identifier 'b'"},
      {"a+-b", "identifier 'a', plus, minus, identifier 'b'"},
      {"a>>.5", "identifier 'a', right_arrow_right_arrow, float '.5'"},
      {"a/.5", "identifier 'a', slash, float '.5'"},
      {"a<<=b", "identifier 'a', la_la_equal, identifier 'b'"},
      {"a&&b||c", "identifier 'a', and_and, identifier 'b', broken_bar_broken_bar, identifier 'c'"},
      {"a!=b", "identifier 'a', exclamation_pt_equal, identifier 'b'"},
      {"!a", "exclamation_point, identifier 'a'"},
      {"a%=b^c", "identifier 'a', percent_equal, identifier 'b', up_arrow, identifier 'c'"},
      {"%a", "percent, identifier 'a'"},
      {"s.m", "identifier 's', decimal_point, identifier 'm'"},
      {"s. m", "identifier 's', decimal_point, identifier 'm'"},
      {"f(x, y)", "identifier 'f', left_paren, identifier 'x', comma, identifier 'y', right_paren"},
      {"a[1]{};:?~", "identifier 'a', left_bracket, integer '1', right_bracket, left_brace, right_brace, "
                     "semi_colon, colon, question_mark, tilde"},
      {"x &", "identifier 'x'"},
      {"a /", "identifier 'a', error 1, fail"},
      {"x #", "identifier 'x', error 1, fail"},
      {"x#", "error 3, fail"},
      {"a &)", "identifier 'a', error 3, fail"},
      {"a = !b", "identifier 'a', equal, exclamation_point, identifier 'b'"},
      {"s.(", "identifier 's', error 3, fail"},
      {"s.", "identifier 's'"},
      {"a\x01", "error 1, fail"},
      {"a `", "identifier 'a', error 1, fail"},
  });
}

TEST(cdebug_eval_lexer, NumbersWithBadCharactersReportAndGoOn) {
  // A bad character can be reported and dropped without ending the number: 12abc gives three
  // errors and still 12, 1.5.2 closes up to 1.52, and the 5 after the reported space completes
  // 1e5.
  check({
      {"12abc", "error 3, error 3, error 3, integer '12'"},
      {"1e", ""},
      {"1e+x", "error 5"},
      {"1e 5", "error 5, float '1e5'"},
      {"0x1g", "error 6, hex '01'"},
      {"0x1.", "hex '01', error 6, hex ''"},
      {"0g", "octal '0', error 3, octal ''"},
      {"1$", "error 3, fail"},
      {"1#", "error 1, fail"},
      {"1.5.2", "error 3, float '1.52'"},
      {"1.5x", "error 3"},
      {"1e5@", "float '1e5', error 3, float ''"},
  });
}

TEST(cdebug_eval_lexer, CommentsNest) {
  check({
      {"/* one /* two */ still */ x", "identifier 'x'"},
      {"a /* c **/ + b", "identifier 'a', plus, identifier 'b'"},
      {"/* open", "error 1, fail"},
      {"a /*/ b", "identifier 'a', error 1, fail"},
      {"a /= b", "identifier 'a', slash_equal, identifier 'b'"},
  });
}

TEST(cdebug_eval_lexer, CharacterConstants) {
  // A quote right after the opening one is content, so ''' gives 39. An unknown escape gives its
  // own letter, and octal values keep one byte: \777 is 511, stored as 255.
  check({
      {"'a'", "ascii_character 97"},
      {"'\\n'", "ascii_character 10"},
      {"'\\101'", "ascii_character 65"},
      {"'\\8'", "ascii_character 10"},
      {"'\\''", "ascii_character 39"},
      {"'''", "ascii_character 39"},
      {"'\\q'", "ascii_character 113"},
      {"'\\777'", "ascii_character 255"},
      {"'ab' x", "error 4, restart, error 4, restart"},
      {"'ab'", "error 4, restart, error 1, fail"},
      {"'a", "error 1, fail"},
      {"'\n' + x", "error 4, restart, error 4, restart, identifier 'x'"},
      {"'\\1011'", "error 4, restart, error 1, fail"},
  });
}

TEST(cdebug_eval_lexer, StringConstants) {
  // After the line break restarts the scan, b is read as a new name, and the closing quote breaks
  // it: hence error 3 and a fail.
  check({
      {"\"\"\"", "ascii_string '\"'"},
      {"\"a\\\"b\"", "ascii_string 'ab'"},
      {"\"abc", "error 1, fail"},
      {"\"a\nb\" + c", "error 4, restart, error 3, fail"},
  });
}

TEST(cdebug_eval_lexer, LongTokensAreCutToTheBuffer) {
  const std::string name(20000, 'n');
  const std::string events = scan(name);
  // The text kept is one character short of the buffer size, so the name above must be longer than
  // that. Comparing the whole length also shows that no further event followed.
  EXPECT_EQ(events.size(), std::string("identifier ''").size() + scanner::token_buffer_size - 1);
}

}  // namespace
}  // namespace vcdebug
