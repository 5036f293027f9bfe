// The scanner of the C expression evaluator: one handler step list per state and character class.
#include "simulator/cdebug/expr_lexer.h"

namespace vcdebug {

namespace {

// Character classes; every code of a class has the same handler in every state, apart from
// the letters and digits a state tells apart by their code.
enum class char_class : std::uint8_t { end, control, tab_space, cr_lf, form_feed, letter, digit, punctuation };

// Built at compile time. The order of the tests matters: tab, line breaks and form feed are taken
// out before the c < 32 test, which would otherwise make them control characters. Bytes from 128
// up count as letters, so they may stand in identifiers.
constexpr std::array<char_class, 256> make_classes() {
  std::array<char_class, 256> t{};
  for (int c = 0; c < 256; ++c) {
    char_class k = char_class::punctuation;
    if (c == 0) {
      k = char_class::end;
    } else if (c == 9 || c == 32) {
      k = char_class::tab_space;
    } else if (c == 10 || c == 13) {
      k = char_class::cr_lf;
    } else if (c == 12) {
      k = char_class::form_feed;
    } else if (c < 32 || c == 127) {
      k = char_class::control;
    } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '$' || c >= 128) {
      k = char_class::letter;
    } else if (c >= '0' && c <= '9') {
      k = char_class::digit;
    }
    t[static_cast<std::size_t>(c)] = k;
  }
  return t;
}

// Indexed directly by an unsigned byte, so the 256 entries cover every index class_of can pass.
constexpr std::array<char_class, 256> classes = make_classes();

constexpr char_class class_of(std::uint8_t c) { return classes[c]; }
// The classes that separate tokens; the start state skips them without storing anything.
constexpr bool is_blank(char_class k) {
  return k == char_class::tab_space || k == char_class::cr_lf || k == char_class::form_feed;
}
constexpr bool is_octal(std::uint8_t c) { return c >= '0' && c <= '7'; }
// Letters only: the decimal digits have a class of their own and are tested apart from this.
constexpr bool is_hex_letter(std::uint8_t c) { return (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// Control characters, the backslash and the grave accent end every token state as illegal.
constexpr bool is_outlaw(std::uint8_t c) { return class_of(c) == char_class::control || c == '\\' || c == '`'; }

// An operator state: what it stores when it ends, the characters that complete it, and the
// characters of its own that are syntax errors.
struct operator_state {
  scan_state state;
  // Stored when a character arrives that neither completes the operator nor is an error after it.
  token pending;
  // Checked together with common_operator_errors. '!' is listed for and_ but not for equal, so
  // "a&!b" is a syntax error while "a=!b" scans as two operators.
  std::string_view own_errors;
};

constexpr std::array<operator_state, 13> operator_states{{
    {scan_state::and_, token::and_, "!\"<>{|"},
    {scan_state::broken_bar, token::broken_bar, "\"<>{"},
    {scan_state::equal, token::equal, "<>|"},
    {scan_state::exclamation_pt, token::exclamation_point, "!\"&<>{|"},
    {scan_state::left_arrow, token::left_arrow, "\">{|"},
    {scan_state::la_la, token::left_arrow_left_arrow, "!\"&<>{|"},
    {scan_state::minus, token::minus, "\"<{|"},
    {scan_state::percent, token::percent, "!\"&<>{|"},
    {scan_state::plus, token::plus, "\"<>{|"},
    {scan_state::right_arrow, token::right_arrow, "\"<{|"},
    {scan_state::ra_ra, token::right_arrow_right_arrow, "!\"&<>{|"},
    {scan_state::up_arrow, token::up_arrow, "\"<>{|"},
    {scan_state::slash, token::slash, "!\"&<>{|"},
}};
// Syntax errors in every operator state.
constexpr std::string_view common_operator_errors = "#%),/:;?[]^}";

// nullptr is a normal answer here: it tells run that the current state is no operator state.
const operator_state* find_operator_state(scan_state s) {
  for (const operator_state& o : operator_states) {
    if (o.state == s) return &o;
  }
  return nullptr;
}

// One handler call: the steps of the handler for character c in the current state.
class handler {
 public:
  handler(scanner& s, token_sink& sink, std::uint8_t c) : s_(s), sink_(sink), c_(c) {}

  // Handles one character. What must outlast it (state, buffer, comment level, quit flag) lives in
  // the scanner, because a new handler is made for each character.
  void run() {
    // The slash state has two meanings. With no comment open it is a pending division operator;
    // with one open it is a '/' inside the comment that may begin a nested one, and then
    // comment_step has to take it.
    if (const operator_state* o = find_operator_state(s_.state);
        o != nullptr && !(s_.state == scan_state::slash && s_.comment_nest_level > 0)) {
      operator_step(*o);
      return;
    }
    switch (s_.state) {
      case scan_state::start: start_step(); break;
      case scan_state::decimal_point: decimal_point_step(); break;
      case scan_state::id: id_step(); break;
      case scan_state::number_0: number_0_step(); break;
      case scan_state::number_hex: number_hex_step(); break;
      case scan_state::number: number_step(); break;
      case scan_state::float_number: float_number_step(); break;
      case scan_state::e_number: e_number_step(); break;
      case scan_state::float_number_e:
      case scan_state::e_sign: exponent_step(); break;
      case scan_state::slash:
      case scan_state::comment:
      case scan_state::comment_ast: comment_step(); break;
      case scan_state::single_quote:
      case scan_state::sq_character:
      case scan_state::sq_bs:
      case scan_state::sq_bs_num:
      case scan_state::sq_bs_num_num:
      case scan_state::sq_bs_3rd_num: character_constant_step(); break;
      default: string_step(); break;
    }
  }

 private:
  // Steps.
  void append(std::uint8_t v) {
    // A token longer than the buffer keeps its first characters.
    if (s_.token_ptr + 1 < s_.token_buffer.size()) s_.token_buffer[s_.token_ptr++] = static_cast<char>(v);
  }
  // Writes without moving token_ptr, so a character constant holds a single byte that later escape
  // digits can replace. store makes up for the pointer that stayed at 0.
  void set(std::uint8_t v) { s_.token_buffer[s_.token_ptr] = static_cast<char>(v); }
  // Reads back the byte set wrote last, the value so far of an octal escape.
  std::uint8_t held() const { return static_cast<std::uint8_t>(s_.token_buffer[s_.token_ptr]); }
  void store(token t) {
    // A character constant built by set leaves token_ptr at 0, so its length is forced to 1. This
    // also lets '\0' through as one zero byte instead of an empty text.
    const std::size_t length = (t == token::ascii_character && s_.token_ptr == 0) ? 1 : s_.token_ptr;
    // The text is a view into token_buffer, which the next token overwrites: a sink that keeps it
    // must copy it during the call. Operators pass an empty text, as their characters are never
    // appended.
    sink_.store(t, std::string_view(s_.token_buffer.data(), length));
    s_.token_ptr = 0;
  }
  void go(scan_state next) { s_.state = next; }
  // The normal end: scan_text leaves its loop when it sees this flag.
  void stop() { s_.quit_parsing_input_file = true; }
  // Ends the scan as a failure. A token still in the buffer is not stored.
  void illegal() {
    sink_.raise(scan_error::unexpected_end);
    s_.quit_parsing_input_file = true;
    sink_.fail();
  }
  void syntax_error() {
    sink_.raise(scan_error::syntax);
    s_.quit_parsing_input_file = true;
    sink_.fail();
  }
  // Unlike illegal and syntax_error, this neither sets the quit flag nor calls fail; the state is
  // also left as it is.
  void report(int number) { sink_.raise(number); }
  void string_error() {
    sink_.raise(scan_error::ascii_string);
    sink_.restart_parser();
  }
  // Ends the token held in the buffer: store it, then do with the character what the start
  // state does.
  void end_token(token t) {
    // Must come before start_step, which may append c_ to the same buffer. In "12+x" the '+' first
    // stores "12" as an integer and then enters the plus state.
    store(t);
    s_.state = scan_state::start;
    start_step();
  }

  void start_step() {
    switch (class_of(c_)) {
      // No token is pending in this state, so the end of the text needs no store.
      case char_class::end: stop(); return;
      case char_class::control: illegal(); return;
      case char_class::tab_space:
      case char_class::cr_lf:
      case char_class::form_feed: return;
      case char_class::letter: append(c_); go(scan_state::id); return;
      // A leading '0' gets its own state because the number may still turn out octal, hexadecimal,
      // decimal or floating.
      case char_class::digit: append(c_); go(c_ == '0' ? scan_state::number_0 : scan_state::number); return;
      case char_class::punctuation: break;
    }
    switch (c_) {
      case '#':
      case '\\':
      case '`': illegal(); return;
      case '@': append('@'); go(scan_state::id); return;
      // The point is not appended yet: a digit after it makes a number such as ".5", a letter
      // makes it the member operator.
      case '.': go(scan_state::decimal_point); return;
      // Operators with a longer form only change the state here; operator_step decides on the next
      // character which token it was.
      case '&': go(scan_state::and_); return;
      case '|': go(scan_state::broken_bar); return;
      case '=': go(scan_state::equal); return;
      case '<': go(scan_state::left_arrow); return;
      case '>': go(scan_state::right_arrow); return;
      case '-': go(scan_state::minus); return;
      case '+': go(scan_state::plus); return;
      case '/': go(scan_state::slash); return;
      case '"': go(scan_state::double_quote); return;
      case '\'': go(scan_state::single_quote); return;
      // From here on each character is a whole token by itself, so it is stored at once and the
      // state stays start.
      case '!': store(token::exclamation_point); return;
      case '%': store(token::percent); return;
      case '^': store(token::up_arrow); return;
      case '~': store(token::tilde); return;
      case '*': store(token::asterisk); return;
      case '(': store(token::left_paren); return;
      case ')': store(token::right_paren); return;
      case '[': store(token::left_bracket); return;
      case ']': store(token::right_bracket); return;
      case '{': store(token::left_brace); return;
      case '}': store(token::right_brace); return;
      case ',': store(token::comma); return;
      case ';': store(token::semi_colon); return;
      case ':': store(token::colon); return;
      case '?': store(token::question_mark); return;
      // Not reached: '$' and '_' are classed as letters and every other ASCII punctuation
      // character has a case above.
      default: return;
    }
  }

  // Completes the pending operator with c: true when c completes it.
  bool complete() {
    // Returns true so that a case can return it directly or put it behind "c_ == '=' &&", where
    // the store happens only if the comparison holds.
    auto done = [this](token t) {
      store(t);
      go(scan_state::start);
      return true;
    };
    switch (s_.state) {
      case scan_state::and_:
        if (c_ == '&') return done(token::and_and);
        if (c_ == '=') return done(token::and_equal);
        return false;
      case scan_state::broken_bar:
        if (c_ == '|') return done(token::broken_bar_broken_bar);
        if (c_ == '=') return done(token::broken_bar_equal);
        return false;
      case scan_state::equal: return c_ == '=' && done(token::equal_equal);
      case scan_state::exclamation_pt: return c_ == '=' && done(token::exclamation_pt_equal);
      case scan_state::left_arrow:
        if (c_ == '=') return done(token::left_arrow_equal);
        // "<<" is not stored yet, since a '=' may still follow: "a<<=2" passes through la_la and
        // stores left_arrow_left_arrow only if something else comes. ">>" works the same way
        // through ra_ra.
        if (c_ == '<') {
          go(scan_state::la_la);
          return true;
        }
        return false;
      case scan_state::la_la: return c_ == '=' && done(token::la_la_equal);
      case scan_state::minus:
        if (c_ == '=') return done(token::minus_equal);
        if (c_ == '>') return done(token::minus_right_arrow);
        return false;
      case scan_state::percent: return c_ == '=' && done(token::percent_equal);
      case scan_state::plus:
        if (c_ == '+') return done(token::plus_plus);
        if (c_ == '=') return done(token::plus_equal);
        return false;
      case scan_state::right_arrow:
        if (c_ == '=') return done(token::right_arrow_equal);
        if (c_ == '>') {
          go(scan_state::ra_ra);
          return true;
        }
        return false;
      case scan_state::ra_ra: return c_ == '=' && done(token::ra_ra_equal);
      case scan_state::up_arrow: return c_ == '=' && done(token::up_arrow_equal);
      case scan_state::slash:
        if (c_ == '=') return done(token::slash_equal);
        // The pending '/' is dropped without a token. The level goes from 0 to 1, which from now
        // on sends the slash state to comment_step.
        if (c_ == '*') {
          ++s_.comment_nest_level;
          go(scan_state::comment);
          return true;
        }
        return false;
      default: return false;
    }
  }

  void operator_step(const operator_state& o) {
    // Has to be tried first: '=' in "a-=1" is in no error list, so without this it would end the
    // minus and start an operator of its own.
    if (complete()) return;
    // Catches impossible pairs before the parser sees them, such as "a+)". As '/' is among the
    // common errors, a comment may follow an operator only after a blank.
    if (c_ != 0 && (o.own_errors.find(static_cast<char>(c_)) != std::string_view::npos ||
                    common_operator_errors.find(static_cast<char>(c_)) != std::string_view::npos)) {
      syntax_error();
      return;
    }
    if (c_ == 0) {
      // An operator pending at the end of the text is not stored. Most end the scan normally; a
      // '/' ends it as illegal.
      if (s_.state == scan_state::slash) {
        illegal();
      } else {
        stop();
      }
      return;
    }
    if (is_outlaw(c_)) {
      illegal();
      return;
    }
    // Blanks, letters, digits and openers such as '(' arrive here. The operator is stored and the
    // character begins the next token or is skipped.
    end_token(o.pending);
  }

  void decimal_point_step() {
    const char_class k = class_of(c_);
    if (k == char_class::digit) {
      // The point held back by the start state is put in front now, so the token text of ".5" is
      // complete.
      append('.');
      append(c_);
      go(scan_state::float_number);
    } else if (k == char_class::letter || c_ == '@') {
      // The store resets token_ptr, so it must precede the append that begins the member name.
      // "s.x" gives identifier, decimal_point, identifier.
      store(token::decimal_point);
      append(c_);
      go(scan_state::id);
    } else if (is_blank(k)) {
      store(token::decimal_point);
      go(scan_state::start);
    } else if (k == char_class::end) {
      stop();
    } else if (is_outlaw(c_)) {
      illegal();
    } else {
      syntax_error();
    }
  }

  // The end of the text and the outlaws, shared by the identifier and number states: true
  // when one of them was handled.
  bool token_end_or_outlaw(token t) {
    if (c_ == 0) {
      // The end of the text completes an identifier or number, so it is stored before the scan
      // stops. An outlaw below discards it instead.
      store(t);
      stop();
      return true;
    }
    if (is_outlaw(c_)) {
      illegal();
      return true;
    }
    return false;
  }

  void id_step() {
    const char_class k = class_of(c_);
    if (k == char_class::letter || k == char_class::digit || c_ == '@') {
      append(c_);
      return;
    }
    if (token_end_or_outlaw(token::identifier)) return;
    switch (c_) {
      // These three wait in an operator state so that a '=' can join them: "a!=b" gives
      // identifier, exclamation_pt_equal, identifier.
      case '!': store(token::identifier); go(scan_state::exclamation_pt); return;
      case '%': store(token::identifier); go(scan_state::percent); return;
      case '^': store(token::identifier); go(scan_state::up_arrow); return;
      case '"':
      case '\'':
      case '#': syntax_error(); return;
      default: end_token(token::identifier); return;
    }
  }

  // What the number states share: '$' is a syntax error, '#' illegal. True when handled.
  bool number_common() {
    // '$' is classed as a letter, so the number states call this before their general letter test.
    // Their branch for it is empty because the work is done in here.
    if (c_ == '$') {
      syntax_error();
      return true;
    }
    if (c_ == '#') {
      illegal();
      return true;
    }
    return false;
  }

  void number_0_step() {
    // The first '0' is already in the buffer and stays there. A lone "0" is stored as octal with
    // the text "0".
    if (is_octal(c_)) {
      append(c_);
    } else if (c_ == '8' || c_ == '9') {
      // One '8' or '9' makes the whole number decimal: "019" becomes an integer token with the
      // text "019".
      append(c_);
      go(scan_state::number);
    } else if (c_ == '.') {
      append(c_);
      go(scan_state::float_number);
    } else if (c_ == 'e' || c_ == 'E') {
      append(c_);
      go(scan_state::float_number_e);
    } else if (c_ == 'x' || c_ == 'X') {
      // The 'x' is not appended but the '0' remains, so "0x1F" reaches the sink as a hex token
      // with the text "01F".
      go(scan_state::number_hex);
    } else if (number_common()) {
    } else if (class_of(c_) == char_class::letter || c_ == '@') {
      store(token::octal);
      report(scan_error::syntax);
    } else if (c_ == '"') {
      report(scan_error::syntax);
    } else if (!token_end_or_outlaw(token::octal)) {
      end_token(token::octal);
    }
  }

  void number_hex_step() {
    // Comes before the letter test, as 'a' to 'f' are letters too. 'e' is a plain digit here and
    // never begins an exponent.
    if (class_of(c_) == char_class::digit || is_hex_letter(c_)) {
      append(c_);
    } else if (number_common()) {
    } else if (class_of(c_) == char_class::letter) {
      report(scan_error::illegal_hex);
    } else if (c_ == '.') {
      store(token::hex);
      report(scan_error::illegal_hex);
    } else if (c_ == '@') {
      store(token::hex);
      report(scan_error::syntax);
    } else if (c_ == '"') {
      report(scan_error::syntax);
    } else if (!token_end_or_outlaw(token::hex)) {
      end_token(token::hex);
    }
  }

  void number_step() {
    if (class_of(c_) == char_class::digit) {
      // Digits are only collected, not converted, so no number can overflow in the scanner; the
      // sink gets the text.
      append(c_);
    } else if (c_ == '.') {
      append(c_);
      go(scan_state::float_number);
    } else if (c_ == 'e' || c_ == 'E') {
      append(c_);
      go(scan_state::float_number_e);
    } else if (number_common()) {
    } else if (class_of(c_) == char_class::letter || c_ == '"') {
      report(scan_error::syntax);
    } else if (!token_end_or_outlaw(token::integer)) {
      end_token(token::integer);
    }
  }

  void float_number_step() {
    // No digit is required after the point: "12." is stored as floating with the text "12.".
    if (class_of(c_) == char_class::digit) {
      append(c_);
    } else if (c_ == 'e' || c_ == 'E') {
      append(c_);
      go(scan_state::float_number_e);
    } else if (number_common()) {
    } else if (class_of(c_) == char_class::letter) {
      report(scan_error::syntax);
      go(scan_state::start);
    } else if (c_ == '.' || c_ == '"') {
      report(scan_error::syntax);
    } else if (!token_end_or_outlaw(token::floating)) {
      end_token(token::floating);
    }
  }

  void e_number_step() {
    // Reached only after at least one exponent digit, so the number is complete and may end at any
    // point. A second 'e' or a '.' is reported.
    if (class_of(c_) == char_class::digit) {
      append(c_);
    } else if (number_common()) {
    } else if (class_of(c_) == char_class::letter || c_ == '.' || c_ == '"') {
      report(scan_error::syntax);
    } else if (c_ == '@') {
      store(token::floating);
      report(scan_error::syntax);
    } else if (!token_end_or_outlaw(token::floating)) {
      end_token(token::floating);
    }
  }

  // float_number_e and e_sign: an exponent still without digits.
  void exponent_step() {
    // "2e-3" runs through number, float_number_e, e_sign and e_number, and is stored as "2e-3".
    if (class_of(c_) == char_class::digit) {
      append(c_);
      go(scan_state::e_number);
    } else if (s_.state == scan_state::float_number_e && (c_ == '+' || c_ == '-')) {
      append(c_);
      go(scan_state::e_sign);
    } else if (c_ == 0) {
      // The exponent has no digits yet, so the number is not stored.
      stop();
    } else if (is_outlaw(c_)) {
      illegal();
    } else {
      report(scan_error::exponent_expected);
    }
  }

  // Inside a comment: comment, comment_ast, and slash while a comment is open.
  void comment_step() {
    const char_class k = class_of(c_);
    // An unclosed comment is an error, not a silent end. Line breaks and form feeds are allowed
    // inside.
    if (k == char_class::end || k == char_class::control) {
      illegal();
      return;
    }
    switch (s_.state) {
      case scan_state::comment:
        if (c_ == '*') go(scan_state::comment_ast);
        // The '/' may open a nested comment; the slash state waits for the '*'.
        if (c_ == '/') go(scan_state::slash);
        return;
      case scan_state::comment_ast:
        if (c_ == '/') {
          --s_.comment_nest_level;
          go(s_.comment_nest_level == 0 ? scan_state::start : scan_state::comment);
        } else if (c_ != '*') {
          go(scan_state::comment);
        }
        return;
      default:  // slash
        if (c_ == '*') ++s_.comment_nest_level;
        go(scan_state::comment);
        return;
    }
  }

  // The end of the text, control characters and the form feed inside a quoted constant.
  bool quoted_illegal() {
    const char_class k = class_of(c_);
    // A tab passes, being in the blank class. Line breaks are left to the callers, which answer
    // them with string_error.
    if (k == char_class::end || k == char_class::control || k == char_class::form_feed) {
      illegal();
      return true;
    }
    return false;
  }

  static std::uint8_t escape_value(std::uint8_t c) {
    switch (c) {
      case 'b': return 8;
      case 'f': return 12;
      case 'n': return 10;
      case 'r': return 13;
      case 't': return 9;
      // Callers test is_escape_letter first, so the 0 never stands for a real escape.
      default: return 0;
    }
  }
  static bool is_escape_letter(std::uint8_t c) {
    return c == 'b' || c == 'f' || c == 'n' || c == 'r' || c == 't';
  }
  // The next octal step of an escape: digit d gives v × 8 + d, '8' and '9' v × 64 + 10 or 11.
  static std::uint8_t octal_step(std::uint8_t v, std::uint8_t c) {
    // The result is cut to eight bits: "\377" gives 3, 31, 255, while "\400" gives 4, 32 and then
    // 256, which wraps to 0.
    if (is_octal(c)) return static_cast<std::uint8_t>(v * 8 + (c - '0'));
    return static_cast<std::uint8_t>(v * 64 + (c == '8' ? 10 : 11));
  }

  void character_constant_step() {
    if (quoted_illegal()) return;
    const char_class k = class_of(c_);
    switch (s_.state) {
      case scan_state::single_quote:
        if (c_ == '\\') {
          go(scan_state::sq_bs);
        } else if (k == char_class::cr_lf) {
          string_error();
        } else {
          set(c_);
          go(scan_state::sq_character);
        }
        return;
      case scan_state::sq_character:
        // Exactly one character is allowed, so anything but the closing quote is an error here.
        if (c_ == '\'') {
          store(token::ascii_character);
          go(scan_state::start);
        } else {
          string_error();
        }
        return;
      case scan_state::sq_bs:
        if (is_escape_letter(c_)) {
          set(escape_value(c_));
          go(scan_state::sq_character);
        } else if (c_ == '\'' || c_ == '\\') {
          set(c_);
          go(scan_state::sq_character);
        } else if (k == char_class::digit) {
          set(is_octal(c_) ? static_cast<std::uint8_t>(c_ - '0') : static_cast<std::uint8_t>(c_ == '8' ? 10 : 11));
          // The states count the digits: sq_bs_num after one, sq_bs_num_num after two,
          // sq_bs_3rd_num after three.
          go(scan_state::sq_bs_num);
        } else if (c_ == '\t' || k == char_class::cr_lf) {
          string_error();
        } else {
          // Any other escaped character stands for itself.
          set(c_);
          go(scan_state::sq_character);
        }
        return;
      case scan_state::sq_bs_num:
      case scan_state::sq_bs_num_num:
        // Each further digit folds into the held byte: '\101' gives 1, then 8, then 65, the letter
        // A. After the third digit only the closing quote is accepted.
        if (k == char_class::digit) {
          set(octal_step(held(), c_));
          go(s_.state == scan_state::sq_bs_num ? scan_state::sq_bs_num_num : scan_state::sq_bs_3rd_num);
          return;
        }
        // An escape may end before three digits, so a non-digit is treated as after the third one:
        // the quote stores the constant, anything else is an error.
        [[fallthrough]];
      default:  // sq_bs_3rd_num
        if (c_ == '\'') {
          store(token::ascii_character);
          go(scan_state::start);
        } else {
          string_error();
        }
        return;
    }
  }

  // Unlike a character constant, a string grows through append, so it may have any length up to
  // the buffer's limit.
  void string_step() {
    if (quoted_illegal()) return;
    const char_class k = class_of(c_);
    switch (s_.state) {
      case scan_state::double_quote:
        if (c_ == '\\') {
          go(scan_state::dq_bs);
        } else if (k == char_class::cr_lf) {
          string_error();
        } else {
          append(c_);
          go(scan_state::dq_character);
        }
        return;
      case scan_state::dq_bs:
        if (is_escape_letter(c_)) {
          append(escape_value(c_));
          go(scan_state::dq_character);
        } else if (c_ == '\\') {
          append(92);
          go(scan_state::dq_character);
        } else if (k == char_class::digit) {
          // The first digit's value is appended at once as a full character; later digits rewrite
          // that byte in place.
          append(is_octal(c_) ? static_cast<std::uint8_t>(c_ - '0') : static_cast<std::uint8_t>(c_ == '8' ? 10 : 11));
          go(scan_state::dq_bs_num);
        } else if (c_ == '\t' || k == char_class::cr_lf) {
          string_error();
        } else {
          go(scan_state::dq_character);
        }
        return;
      case scan_state::dq_bs_num:
      case scan_state::dq_bs_num_num:
        if (k == char_class::digit) {
          // The escape's byte lies just before token_ptr. The test keeps the index from wrapping
          // when the buffer is empty.
          if (s_.token_ptr > 0) {
            char& last = s_.token_buffer[s_.token_ptr - 1];
            last = static_cast<char>(octal_step(static_cast<std::uint8_t>(last), c_));
          }
          // At most three digits belong to an escape: "\1012" gives the letter A followed by a
          // plain '2'.
          go(s_.state == scan_state::dq_bs_num ? scan_state::dq_bs_num_num : scan_state::dq_bs_3rd_num);
          return;
        }
        // A short escape ends at the first non-digit, which is then handled as any character of
        // the string: it may close it, open another escape or be appended.
        [[fallthrough]];
      default:  // dq_character, dq_bs_3rd_num
        if (c_ == '"') {
          store(token::ascii_string);
          go(scan_state::start);
        } else if (c_ == '\\') {
          go(scan_state::dq_bs);
        } else if (k == char_class::cr_lf) {
          string_error();
        } else {
          append(c_);
          go(scan_state::dq_character);
        }
        return;
    }
  }

  // A reference, so every change of state or buffer outlives this handler and is seen by the next
  // one.
  scanner& s_;
  token_sink& sink_;
  std::uint8_t c_;
};

// Indexed by the token's numeric value, so the names must stand in the order of the enumeration.
// question_mark must stay its last token, as the size is derived from it; an initializer left out
// would leave an empty name at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(token::question_mark) + 1> store_names{
    "store_identifier",
    "store_integer",
    "store_octal",
    "store_hex",
    "store_float",
    "store_ascii_character",
    "store_ascii_string",
    "store_and",
    "store_and_and",
    "store_and_equal",
    "store_broken_bar",
    "store_broken_bar_broken_bar",
    "store_broken_bar_equal",
    "store_equal",
    "store_equal_equal",
    "store_exclamation_point",
    "store_exclamation_pt_equal",
    "store_left_arrow",
    "store_left_arrow_equal",
    "store_left_arrow_left_arrow",
    "store_la_la_equal",
    "store_right_arrow",
    "store_right_arrow_equal",
    "store_right_arrow_right_arrow",
    "store_ra_ra_equal",
    "store_minus",
    "store_minus_equal",
    "store_minus_right_arrow",
    "store_plus",
    "store_plus_equal",
    "store_plus_plus",
    "store_percent",
    "store_percent_equal",
    "store_up_arrow",
    "store_up_arrow_equal",
    "store_slash",
    "store_slash_equal",
    "store_decimal_point",
    "store_tilde",
    "store_asterisk",
    "store_left_paren",
    "store_right_paren",
    "store_left_bracket",
    "store_right_bracket",
    "store_left_brace",
    "store_right_brace",
    "store_comma",
    "store_semi_colon",
    "store_colon",
    "store_question_mark",
};
static_assert(store_names.size() == static_cast<std::size_t>(token::question_mark) + 1);

}  // namespace

// The index is not checked: t must be a token no higher than question_mark.
std::string_view store_name(token t) { return store_names[static_cast<std::size_t>(t)]; }

// To be called before a new text: once the quit flag is set, scan_text would return without
// reading anything.
void scan_begin(scanner& s) {
  scan_reset(s);
  s.quit_parsing_input_file = false;
  s.comment_nest_level = 0;
}

// Drops a half-built token but keeps the quit flag and the comment level, so it does not revive a
// scan that has ended.
void scan_reset(scanner& s) {
  s.state = scan_state::start;
  s.token_ptr = 0;
}

void scan_character(scanner& s, token_sink& sink, std::uint8_t c) { handler(s, sink, c).run(); }

// pos is the caller's, so it tells afterwards how far the scan came.
void scan_text(scanner& s, token_sink& sink, std::string_view text, std::size_t& pos) {
  while (!s.quit_parsing_input_file) {
    // Past the end a 0 is supplied. Every state answers it with stop or illegal, which is what
    // ends the loop; a zero byte within the text ends it too.
    const std::uint8_t c = pos < text.size() ? static_cast<std::uint8_t>(text[pos]) : 0;
    // Advanced before the character is handled, and for the closing 0 as well: a three-character
    // text scanned to its end from 0 leaves pos at 4.
    ++pos;
    scan_character(s, sink, c);
  }
}

}  // namespace vcdebug
