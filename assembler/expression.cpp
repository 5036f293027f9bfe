// The expression evaluator: an operator-precedence parser over 10-byte values with the
// relocation bookkeeping of each operand. Pending operators live on the evaluator core's
// word stack and operator characters are tested outside quoted constants with its tests.
#include "assembler/expression.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>

#include "assembler/context.h"
#include "assembler/value_arith.h"
#include "ctc_core/ctc_core.h"

namespace vasm {

ExprState::ExprState() : core(std::make_unique<ctc::ctc_state>()) { ctc::ctc_bind(*core, &quote_cursor, &quote_start); }
ExprState::~ExprState() = default;

namespace {

class Evaluation;

// Operation numbers of the operator table.
enum Operation : std::uint8_t {
  op_group = 0, op_add = 1, op_sub = 2, op_mul = 3, op_div = 4, op_pow = 5, op_plus = 6,
  op_neg = 7, op_not = 8, op_and = 9, op_or = 10, op_xor = 11, op_eq = 12, op_gt = 13,
  op_lt = 14, op_ugt = 15, op_ult = 16, op_shr = 17, op_shl = 18, op_mod = 19, op_high = 20,
  op_low = 21, op_close = 22, op_seg = 23, op_low16 = 24, op_high16 = 25, op_bank = 26,
};

// False: the evaluation stops (its message is latched).
using OperatorHandler = bool (*)(Evaluation&, std::uint8_t operation);

struct OperatorRow {
  std::string_view name;
  std::uint32_t input_priority;
  std::uint32_t stack_priority;
  std::uint8_t operation;
  bool add_only_external;  // "LINKER WILL ONLY 'ADD' TO AN EXTERNAL" when the operand is external
  OperatorHandler handler;
};

bool h_group(Evaluation&, std::uint8_t);
bool h_add(Evaluation&, std::uint8_t);
bool h_sub(Evaluation&, std::uint8_t);
bool h_arith(Evaluation&, std::uint8_t);
bool h_unary(Evaluation&, std::uint8_t);
bool h_compare(Evaluation&, std::uint8_t);
bool h_select(Evaluation&, std::uint8_t);
bool h_end(Evaluation&, std::uint8_t);

constexpr bool ext = true;
constexpr bool any = false;

constexpr OperatorRow operator_table[] = {
    {"(", 7, 0, op_group, any, h_group},          // 0
    {"+", 4, 4, op_add, any, h_add},              // 1
    {"-", 4, 4, op_sub, any, h_sub},              // 2
    {"*", 5, 5, op_mul, ext, h_arith},            // 3
    {"/", 5, 5, op_div, ext, h_arith},            // 4
    {"**", 6, 5, op_pow, ext, h_arith},           // 5
    {"\\", 7, 6, op_not, ext, h_unary},           // 6
    {"!", 7, 6, op_not, ext, h_unary},            // 7
    {".NOT.", 7, 6, op_not, ext, h_unary},        // 8
    {"&", 3, 3, op_and, ext, h_arith},            // 9
    {".AND.", 3, 3, op_and, ext, h_arith},        // 10
    {"^", 2, 2, op_or, ext, h_arith},             // 11
    {".OR.", 2, 2, op_or, ext, h_arith},          // 12
    {".XOR.", 2, 2, op_xor, ext, h_arith},        // 13
    {"=", 1, 1, op_eq, ext, h_compare},           // 14
    {".EQ.", 1, 1, op_eq, ext, h_compare},        // 15
    {">", 1, 1, op_gt, ext, h_compare},           // 16
    {".GT.", 1, 1, op_gt, ext, h_compare},        // 17
    {"<", 1, 1, op_lt, ext, h_compare},           // 18
    {".LT.", 1, 1, op_lt, ext, h_compare},        // 19
    {".UGT.", 1, 1, op_ugt, ext, h_compare},      // 20
    {".ULT.", 1, 1, op_ult, ext, h_compare},      // 21
    {".SHR.", 5, 4, op_shr, ext, h_arith},        // 22
    {".SHL.", 5, 4, op_shl, ext, h_arith},        // 23
    {".MOD.", 5, 5, op_mod, ext, h_arith},        // 24
    {">", 7, 1, op_high, any, h_select},          // 25
    {".HIGH.", 7, 1, op_high, any, h_select},     // 26
    {"<", 7, 1, op_low, any, h_select},           // 27
    {".LOW.", 7, 1, op_low, any, h_select},       // 28
    {")", 0, 0, op_close, any, h_group},          // 29
    {"+", 7, 6, op_plus, any, h_unary},           // 30
    {"-", 7, 6, op_neg, ext, h_unary},            // 31
    {"~", 7, 6, op_not, ext, h_unary},            // 32
    {">>", 5, 4, op_shr, ext, h_arith},           // 33
    {"<<", 5, 4, op_shl, ext, h_arith},           // 34
    {".SEG.", 7, 1, op_seg, any, h_select},       // 35
    {".LOW16.", 7, 1, op_low16, any, h_select},   // 36
    {".HIGH16.", 7, 1, op_high16, any, h_select}, // 37
    {".HIGH4.", 7, 1, op_bank, any, h_select},    // 38
    {"^", 7, 1, op_bank, any, h_select},          // 39
    {".HIGH8.", 7, 1, op_bank, any, h_select},    // 40
    {"", 0, 0, 0, any, h_end},                    // 41: end row
};

constexpr std::uint32_t row_group = 0;
constexpr std::uint32_t row_add = 1;
constexpr std::uint32_t row_sub = 2;
constexpr std::uint32_t row_pow = 5;
constexpr std::uint32_t row_mul = 3;
constexpr std::uint32_t row_div = 4;
constexpr std::uint32_t row_and = 9;
constexpr std::uint32_t row_or = 11;
constexpr std::uint32_t row_high = 25;
constexpr std::uint32_t row_low = 27;
constexpr std::uint32_t row_close = 29;
constexpr std::uint32_t row_plus = 30;
constexpr std::uint32_t row_neg = 31;
constexpr std::uint32_t row_shr = 33;
constexpr std::uint32_t row_shl = 34;
constexpr std::uint32_t row_mod = 24;
constexpr std::uint32_t first_word_row = 8;
constexpr std::uint32_t end_row = 41;
constexpr std::uint32_t bottom_word = 255;  // the bottom pair (255, 255); row 255 never reduces

constexpr bool is_unary(std::uint8_t operation) {
  switch (operation) {
    case op_plus: case op_neg: case op_not: case op_high: case op_low: case op_seg:
    case op_low16: case op_high16: case op_bank:
      return true;
    default:
      return false;
  }
}

// The values each row's operation takes from the value stack, looked up once per operator.
constexpr std::array<std::uint8_t, std::size(operator_table)> operands_taken = [] {
  std::array<std::uint8_t, std::size(operator_table)> t{};
  for (std::size_t row = 0; row < t.size(); ++row) {
    const std::uint8_t op = operator_table[row].operation;
    t[row] = is_unary(op) ? 1 : (op == op_group || op == op_close) ? 0 : 2;
  }
  return t;
}();

// Operators allowed where an operand is expected, besides the mapped characters.
bool allowed_in_unary_position(std::uint8_t operation) {
  switch (operation) {
    case op_high: case op_low: case op_not: case op_seg: case op_low16: case op_high16: case op_bank:
      return true;
    default:
      return false;
  }
}

// The row a single operator character names in binary position (none: 0xFF).
constexpr std::array<std::uint8_t, 256> char_rows = [] {
  std::array<std::uint8_t, 256> t{};
  t.fill(0xFF);
  constexpr std::pair<char, std::uint8_t> rows[] = {
      {'(', 0}, {'[', 0}, {'+', 1}, {'-', 2}, {'*', 3}, {'/', 4}, {'\\', 6}, {'!', 7}, {'&', 9},
      {'^', 11}, {'=', 14}, {'>', 16}, {'<', 18}, {')', 29}, {']', 29}, {'~', 32},
  };
  for (const auto& [c, row] : rows) t[static_cast<unsigned char>(c)] = row;
  return t;
}();

std::optional<std::uint32_t> char_row(char c) {
  const std::uint8_t row = char_rows[static_cast<unsigned char>(c)];
  if (row == 0xFF) return std::nullopt;
  return row;
}

// Only '.', '*' and the operator characters can start an operator.
constexpr bool may_start_operator(char c) { return c == '.' || char_rows[static_cast<unsigned char>(c)] != 0xFF; }

// The unary row of a character where an operand is expected.
std::optional<std::uint32_t> unary_char_row(char c) {
  switch (c) {
    case '+': return 30;
    case '-': return 31;
    case '>': return 25;
    case '<': return 27;
    case '^': return 39;
    default: return std::nullopt;
  }
}

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_quote(char c) { return c == '\'' || c == '"'; }
// The characters that end an operand token (and, but for blanks inside brackets, an expression).
constexpr bool ends_token(char c) {
  return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '\n' || c == '\r' || c == '\0';
}

// What stops the scan of an operand token: a character that ends it, or one that may start an
// operator. One table look-up for the usual name or digit character, which is neither.
enum TokenStop : std::uint8_t { stop_end = 1, stop_operator = 2 };
constexpr std::array<std::uint8_t, 256> token_stops = [] {
  std::array<std::uint8_t, 256> t{};
  for (std::size_t c = 0; c < t.size(); ++c) {
    if (ends_token(static_cast<char>(c))) t[c] = stop_end;
    else if (may_start_operator(static_cast<char>(c))) t[c] = stop_operator;
  }
  return t;
}();

// The radix a letter names (B, D, H, O, Q), or 0.
unsigned radix_letter(char c) {
  switch (upcase_char(c)) {
    case 'B': return 2;
    case 'D': return 10;
    case 'H': return 16;
    case 'O': case 'Q': return 8;
    default: return 0;
  }
}

int digit_of(char c, unsigned radix) {
  const char u = upcase_char(c);
  int d = -1;
  if (is_digit(u)) d = u - '0';
  else if (u >= 'A' && u <= 'F') d = u - 'A' + 10;
  return (d >= 0 && static_cast<unsigned>(d) < radix) ? d : -1;
}

// The letter that ends a number of the radix and is taken with it.
bool ends_number(char c, unsigned radix) {
  const char u = upcase_char(c);
  switch (radix) {
    case 16: return u == 'H';
    case 2: return u == 'B';
    case 8: return u == 'O' || u == 'Q';
    default: return u == 'D';
  }
}

// Character classes of the quick scans: plain sums (below) and numbers of one radix.
enum PlainFlag : std::uint8_t {
  plain_name = 1,        // may stand in a name
  plain_end = 2,         // ends the expression: blank, TAB, ',', ';', LF, CR, NUL, a closing bracket
  plain_join = 4,        // '+' '-'
  plain_digit = 8,       // 0-9
  plain_hex = 16,        // 0-9 A-F a-f
  plain_name_start = 32, // a letter, '_', '?' or '$'
};
// Any other operator character, '.' or a quote has no flag: not a plain sum.

constexpr std::array<std::uint8_t, 256> plain_flags = [] {
  std::array<std::uint8_t, 256> t{};
  for (std::size_t c = 0; c < t.size(); ++c) t[c] = plain_name;
  for (const char c : std::string_view(" \t,;\n\r)]")) t[static_cast<unsigned char>(c)] = plain_end;
  t[0] = plain_end;
  t['+'] = plain_join;
  t['-'] = plain_join;
  for (const char c : std::string_view("([*/\\!&^=<>~.'\"")) t[static_cast<unsigned char>(c)] = 0;
  for (char c = '0'; c <= '9'; ++c) t[static_cast<unsigned char>(c)] |= plain_digit | plain_hex;
  for (char c = 'A'; c <= 'Z'; ++c) {
    t[static_cast<unsigned char>(c)] |= plain_name_start;
    t[static_cast<unsigned char>(c + 32)] |= plain_name_start;
  }
  for (char c = 'A'; c <= 'F'; ++c) {
    t[static_cast<unsigned char>(c)] |= plain_hex;
    t[static_cast<unsigned char>(c + 32)] |= plain_hex;
  }
  for (const char c : {'_', '?', '$'}) t[static_cast<unsigned char>(c)] |= plain_name_start;
  return t;
}();

struct NumberScan {
  AsmValue value;
  bool has_segment = false;
  std::uint16_t segment = 0;
  std::optional<Msg> error;
};

// The usual number, digits of the radix only (10 or 16) and below 2^60, as one 64-bit sum:
// what the digit-by-digit steps of scan_number give it. False for any other token. Inline, so
// that the usual number is read without building a NumberScan.
inline bool quick_number(std::string_view digits, unsigned radix, std::uint64_t& value) {
  if (!((radix == 10 && digits.size() - 1 < 18) || (radix == 16 && digits.size() - 1 < 15))) return false;
  std::uint64_t v = 0;
  for (const char ch : digits) {
    const auto c = static_cast<unsigned char>(ch);
    if (radix == 10) {
      if (static_cast<unsigned>(c - '0') > 9u) return false;
      v = v * 10 + (c - '0');
    } else {
      const std::uint8_t f = plain_flags[c];
      if (!(f & plain_hex)) return false;
      v = v << 4 | static_cast<unsigned>((f & plain_digit) ? c - '0' : (c | 0x20) - 'a' + 10);
    }
  }
  value = v;
  return true;
}

// Scans `digits` (a token without its radix prefix) in `radix`. A character that is no digit
// of the radix restarts the scan once in the radix the token's last letter names.
NumberScan scan_number(std::string_view digits, unsigned radix, bool prefixed) {
  NumberScan out;
  if (std::uint64_t v = 0; quick_number(digits, radix, v)) {
    out.value = AsmValue::from_int(static_cast<std::int64_t>(v));
    return out;
  }
  bool restarted = false;
  for (;;) {
    AsmValue v;
    std::size_t count = 0;
    std::size_t i = 0;
    bool bad = false;
    out.has_segment = false;
    while (i < digits.size()) {
      const char c = digits[i];
      if (c == ':' && prefixed && !out.has_segment) {
        out.has_segment = true;
        out.segment = static_cast<std::uint16_t>(v.low16());
        v = AsmValue{};
        ++i;
        continue;
      }
      if (ends_number(c, radix) && digit_of(c, radix) < 0) {
        ++i;
        break;
      }
      if (radix == 10 && c == '.') {
        while (i < digits.size() && digits[i] != ':') ++i;
        break;
      }
      const int d = digit_of(c, radix);
      if (d < 0) {
        bad = true;
        break;
      }
      v = radix == 10 ? value_times10_add(v, static_cast<unsigned>(d))
                      : value_shift_add(v, radix == 16 ? 4 : radix == 8 ? 3 : 1, static_cast<unsigned>(d));
      ++count;
      ++i;
    }
    if (bad && !restarted) {
      restarted = true;
      radix = digits.empty() ? 0 : radix_letter(digits.back());
      if (radix == 0) {
        out.error = Msg::cant_recognize_number_base;
        return out;
      }
      continue;
    }
    out.value = v;
    if (count == 0 || i < digits.size() || bad) out.error = Msg::undefined_symbol;
    return out;
  }
}

// The plain sums the code generator writes ("#.LOW.?L12+2", "-4+?LSC3", "__oper1+1"): an
// optional byte selector ('<', '>', .LOW., .HIGH.), an optional sign, then decimal numbers,
// '$' hexadecimal numbers, names and the location '*' joined by '+' and '-'; after the selector
// the sign and the terms may stand in brackets ("<(L12+3)"), which run() reduces in the same
// order as without. The scan only sorts the tokens; run_plain() takes them through the same
// steps as run() would.
enum class PlainKind : std::uint8_t { number, name, location };  // location: '*', the name "$"

struct PlainTerm {
  std::uint32_t start;
  std::uint32_t length;
  PlainKind kind;
};

inline constexpr std::size_t max_plain_terms = 8;

struct PlainSum {
  std::uint32_t selector_row = 0;  // 0 for none (row 0 is the bracket, never a selector)
  std::uint32_t sign_row = 0;
  bool bracketed = false;          // the sign and the terms stand in brackets
  std::size_t count = 0;
  std::size_t end = 0;
  // Filled up to `count` by the scan.
  std::array<PlainTerm, max_plain_terms> terms;
  std::array<std::uint64_t, max_plain_terms> numbers;
  std::array<std::uint8_t, max_plain_terms> joins;  // the operator row before each term but the first
};

bool is_hex_digit(char c) { return (plain_flags[static_cast<unsigned char>(c)] & plain_hex) != 0; }

// One term of a quick scan at `i` (moved past it): a decimal or '$' hexadecimal number below
// 2^60 (its value in `number`), a name or the location '*'. False for anything else, and for a
// name the full scan might read as a number. Inline: it is the plain sums' inner loop.
[[gnu::always_inline]] inline bool scan_plain_term(const char* text, std::size_t& i, PlainTerm& t, std::uint64_t& number) {
  auto flags = [text](std::size_t j) { return plain_flags[static_cast<unsigned char>(text[j])]; };
  t.start = static_cast<std::uint32_t>(i);
  const char c = text[i];
  const std::uint8_t f = flags(i);
  if (f & plain_digit) {
    std::uint64_t v = 0;
    for (; flags(i) & plain_digit; ++i) {
      if (i - t.start == 18) return false;  // past the 64-bit step
      v = v * 10 + static_cast<unsigned>(text[i] - '0');
    }
    number = v;
    t.kind = PlainKind::number;
  } else if (c == '$' && (flags(i + 1) & plain_hex)) {
    std::uint64_t v = 0;
    for (++i; flags(i) & plain_hex; ++i) {
      if (i - t.start > 15) return false;
      const char u = upcase_char(text[i]);
      v = v << 4 | static_cast<unsigned>(is_digit(u) ? u - '0' : u - 'A' + 10);
    }
    number = v;
    t.kind = PlainKind::number;
  } else if (f & plain_name_start) {
    for (++i; flags(i) & plain_name; ++i) {
    }
    if (c == '$' && i != t.start + 1u) return false;  // a '$' number with a bad digit
    if (upcase_char(text[i - 1]) == 'H') return false;  // perhaps a hexadecimal number
    t.kind = PlainKind::name;
  } else if (c == '*') {
    ++i;
    t.kind = PlainKind::location;
  } else {
    return false;
  }
  t.length = static_cast<std::uint32_t>(i - t.start);
  return true;
}

// Sorts the tokens of a plain sum at `pos` of a text that ends with an LF; false when the
// text is not one. Every step stops at the LF.
bool scan_plain_sum(const char* text, std::size_t pos, PlainSum& sum) {
  auto flags = [text](std::size_t i) { return plain_flags[static_cast<unsigned char>(text[i])]; };
  std::size_t i = pos;
  const char c0 = text[i];
  if (c0 == '<' || c0 == '>') {
    if (text[i + 1] == c0) return false;  // a shift
    sum.selector_row = c0 == '<' ? 27 : 25;
    ++i;
  } else if (c0 == '.') {
    // The word operators' scan: letters and digits up to a '.', ten characters at most.
    std::size_t j = i + 1;
    while (j - i < 10 && (is_letter(text[j]) || is_digit(text[j]))) ++j;
    const std::size_t n = j - i + 1;
    if (text[j] != '.' || j == i + 1 || n > 6) return false;
    char word[6];
    for (std::size_t k = 0; k < n; ++k) word[k] = upcase_char(text[i + k]);
    const std::string_view w(word, n);
    if (w == ".LOW.") sum.selector_row = 28;
    else if (w == ".HIGH.") sum.selector_row = 26;
    else return false;
    i += n;
  }
  if (text[i] == '(') {
    sum.bracketed = true;
    ++i;
  }
  if (flags(i) & plain_join) {
    sum.sign_row = text[i] == '+' ? 30 : 31;
    ++i;
  }
  for (std::size_t k = 0;; ++k) {
    if (k == max_plain_terms) return false;
    PlainTerm& t = sum.terms[k];
    if (!scan_plain_term(text, i, t, sum.numbers[k])) return false;
    const std::uint8_t next = flags(i);
    if (next & plain_end) {
      sum.count = k + 1;
      break;
    }
    if (!(next & plain_join) || k + 1 == max_plain_terms) return false;
    sum.joins[k + 1] = text[i] == '+' ? 1 : 2;
    ++i;
  }
  if (sum.bracketed) {
    if (text[i] != ')' || !(flags(i + 1) & plain_end)) return false;
    ++i;
  }
  sum.end = i;
  return true;
}

// Expressions with the other binary operators ("$10+2*3", "(3*4+1)&$FF", "L12<<2"): the terms
// of the plain sums; where a term is expected the selectors '<' and '>', the signs and '('; after
// a term the operators + - * / & ^ << >> and ')'; every bracket closed before the end. The scan
// only checks and sorts the tokens; run_ordered() takes them through run()'s steps on the same
// operator stack, so that they reduce in the same order with the same handlers.
constexpr std::uint8_t term_token = 0xFF;  // a token that is a term, not an operator row

struct OrderedToken {
  std::uint32_t end;  // the text position after the token
  std::uint8_t row;   // the operator's row, or term_token
  PlainTerm term;     // a term's
  std::uint64_t number;
};

inline constexpr std::size_t max_ordered_tokens = 24;

struct OrderedExpression {
  std::size_t count = 0;
  std::size_t end = 0;  // where run() stops: the character after the last token
  std::array<OrderedToken, max_ordered_tokens> tokens;
};

// The row of a binary operator at text[i] (its length in `length`), or term_token.
std::uint8_t ordered_binary_row(const char* text, std::size_t i, std::size_t& length) {
  const char c = text[i];
  length = 1;
  switch (c) {
    case '+': return row_add;
    case '-': return row_sub;
    case '*': return text[i + 1] == '*' ? term_token : row_mul;  // '**' is left to run()
    case '/': return row_div;
    case '&': return row_and;
    case '^': return row_or;
    case '<':
    case '>':
      // A shift; a comparison is left to run().
      length = 2;
      return text[i + 1] != c ? term_token : c == '<' ? row_shl : row_shr;
    default: return term_token;
  }
}

// Sorts the tokens of such an expression at `pos` of a text that ends with an LF; false when the
// text is not one. Every step stops at the LF.
bool scan_ordered_expression(const char* text, std::size_t pos, OrderedExpression& e) {
  std::size_t i = pos;
  int depth = 0;
  bool term_expected = true;
  for (;; ++e.count) {
    if (e.count == max_ordered_tokens) return false;
    OrderedToken& t = e.tokens[e.count];
    const char c = text[i];
    if (term_expected) {
      if (c == '(') {
        t.row = row_group;
        ++depth;
        ++i;
      } else if (c == '+' || c == '-') {
        t.row = c == '+' ? row_plus : row_neg;
        ++i;
      } else if (c == '<' || c == '>') {
        if (text[i + 1] == c) return false;  // a shift where a term is expected
        t.row = c == '<' ? row_low : row_high;
        ++i;
      } else {
        if (c == '*' && text[i + 1] == '*') return false;
        if (!scan_plain_term(text, i, t.term, t.number)) return false;
        t.row = term_token;
        term_expected = false;
      }
    } else if (c == ')') {
      if (depth == 0) break;  // the caller's bracket
      t.row = row_close;
      --depth;
      ++i;
    } else if (plain_flags[static_cast<unsigned char>(c)] == plain_end) {
      // The end: a blank inside brackets, which run() steps over, is left to it.
      if (depth != 0 || c == ']') return false;
      break;
    } else {
      std::size_t length = 0;
      t.row = ordered_binary_row(text, i, length);
      if (t.row == term_token) return false;
      i += length;
      term_expected = true;
    }
    t.end = static_cast<std::uint32_t>(i);
  }
  e.end = i;
  return true;
}

bool has_quote(std::string_view text) {
  return std::memchr(text.data(), '\'', text.size()) != nullptr || std::memchr(text.data(), '"', text.size()) != nullptr;
}

class Evaluation {
 public:
  // `text` holds `size` characters and a readable LF or NUL after them.
  Evaluation(Assembler& a, const char* text, std::size_t size, std::size_t& pos)
      : a_(a), st_(a.expr), core_(*a.expr.core), set_(a.expr_settings), s_(text), size_(size), p_(pos),
        slot_(a.ops.current()), start_(pos) {}

  bool run(ExprResult& out);
  // run() where text_has_quote_ is known already.
  bool run_scan(ExprResult& out);
  // A plain sum is evaluated, as run() would, and the result returned; anything else is left
  // untouched for run().
  std::optional<bool> run_plain(ExprResult& out);
  // The same for the expressions scan_ordered_expression takes (run_plain's settings checked).
  std::optional<bool> run_ordered(ExprResult& out);

  // State the handlers work on.
  Assembler& a_;
  ExprState& st_;
  ctc::ctc_state& core_;
  const ExprSettings& set_;
  const char* s_;
  std::size_t size_;
  std::size_t& p_;
  OperandSlot& slot_;
  std::size_t start_;
  std::size_t quote_free_start_ = 0;  // the quote tests count quotes from here
  bool text_has_quote_ = true;        // a quote stands somewhere after the expression's start

  bool expecting_operand_ = true;
  int paren_depth_ = 0;
  RelocState reloc_state_ = RelocState::none;
  int term_class_ = 2;                // of the last term: 2 absolute, 1 relocatable or external
  int term_count_ = 1;
  bool segment_set_ = false;
  std::uint16_t segment_ = 0;
  bool complemented_ = false;
  bool reducing_for_mod_ = false;     // the pending operators are reduced for a '.MOD.'
  bool negate_next_mod_ = false;
  bool register_end_ = false;         // a register name ended the expression

  // Value stack.
  bool push_value(const AsmValue& v) {
    if (st_.values >= st_.value_stack.size()) {
      raise(a_, Msg::syntax_error);
      return false;
    }
    st_.value_stack[st_.values++] = v;
    return true;
  }
  AsmValue pop_value() { return st_.value_stack[--st_.values]; }
  AsmValue& top_value() { return st_.value_stack[st_.values - 1]; }

 private:
  // Operator stack on the core's words: (stack priority, row), the row on top. The words are
  // moved here in place, as ctc_push and ctc_pop would, to spare two calls per operator; the
  // area holds an even number of words, so a pair fits whole or not at all.
  bool push_operator(std::uint32_t row) {
    if (core_.ptr_atc_stack - core_.atc_stack < 2) {
      core_.overflow = true;
      raise(a_, Msg::syntax_error);
      return false;
    }
    core_.ptr_atc_stack -= 2;
    core_.ptr_atc_stack[1] = operator_table[row].stack_priority;
    core_.ptr_atc_stack[0] = row;
    return true;
  }
  std::uint32_t top_row() const { return core_.ptr_atc_stack[0]; }
  std::uint32_t top_priority() const { return core_.ptr_atc_stack[1]; }
  void drop_operator() {
    if (core_.ptr_atc_stack < core_.atc_stack + core_.atc_words) core_.ptr_atc_stack += 2;
  }

  bool apply(std::uint32_t row);
  bool reduce_while(std::uint32_t input_priority);
  // A closing bracket: what is pending since its opening bracket is reduced, then that bracket
  // goes. False when a reduction stops the evaluation.
  bool close_group();
  bool outside_quotes(char c, int (*test)(ctc::ctc_state&, char));
  std::optional<std::uint32_t> find_word_operator(std::size_t& length);
  std::optional<std::uint32_t> find_char_operator(std::size_t& length, bool in_token);
  std::optional<std::uint32_t> find_operator(std::size_t& length, bool in_token = false);
  bool operand();
  void start_stacks();
  // The end of the text: what is pending is reduced, then the result is made.
  bool finish(bool failed, ExprResult& out);
  bool finish_result(bool failed, ExprResult& out);
  bool char_constant(std::size_t& end, AsmValue& value);
  bool scan_operand(std::string_view token, AsmValue& value);
  // `after_minus`: the term follows a binary '-'.
  bool name_term(std::string_view token, AsmValue& value, bool after_minus);
  void symbol_segment(std::uint16_t segment);
};

bool Evaluation::outside_quotes(char c, int (*test)(ctc::ctc_state&, char)) {
  // With no quote in the rest of the line every character is outside quotes.
  if (!text_has_quote_) return true;
  st_.quote_cursor = s_ + p_;
  st_.quote_start = s_ + std::max(start_, quote_free_start_);
  return test(core_, c) != 0;
}

// Any of the one-character operators, outside a quoted constant.
int ztest_operator(ctc::ctc_state& st, char c) {
  return char_row(c).has_value() ? ctc::zasciichk(st, c) : 0;
}

std::optional<std::uint32_t> Evaluation::find_word_operator(std::size_t& length) {
  const char c = s_[p_];
  if ((c == '<' || c == '>') && s_[p_ + 1] == c) {
    if (!outside_quotes(c, c == '<' ? ctc::ztestlt : ctc::ztestgt)) return std::nullopt;
    length = 2;
    return c == '<' ? 34u : 33u;
  }
  if (c != '.') return std::nullopt;
  std::size_t j = p_ + 1;
  while (j - p_ < 10 && (is_letter(s_[j]) || is_digit(s_[j]))) ++j;
  if (s_[j] != '.' || j == p_ + 1) return std::nullopt;
  char name[12];
  const std::size_t n = j - p_ + 1;
  for (std::size_t i = 0; i < n; ++i) name[i] = upcase_char(s_[p_ + i]);
  const std::string_view word(name, n);
  for (std::uint32_t row = first_word_row; row < end_row; ++row) {
    if (operator_table[row].name == word) {
      length = n;
      return row;
    }
  }
  return std::nullopt;
}

std::optional<std::uint32_t> Evaluation::find_char_operator(std::size_t& length, bool in_token) {
  const char c = s_[p_];
  if (c == '*') {
    // Where an operand is expected '*' is the location counter; after a token's first
    // character it is the multiplication that ends the token.
    if (!in_token && (expecting_operand_ || st_.values == 0)) return std::nullopt;
    length = s_[p_ + 1] == '*' ? 2 : 1;
    return length == 2 ? row_pow : row_mul;
  }
  if (c == '&' && expecting_operand_) return std::nullopt;  // a name character
  const std::optional<std::uint32_t> row = char_row(c);
  if (!row || !outside_quotes(c, ztest_operator)) return std::nullopt;
  length = 1;
  return row;
}

std::optional<std::uint32_t> Evaluation::find_operator(std::size_t& length, bool in_token) {
  const char c = s_[p_];
  // A word operator starts with '.', "<<" or ">>"; the search is left for those.
  if (c == '.' || ((c == '<' || c == '>') && s_[p_ + 1] == c)) {
    if (auto row = find_word_operator(length)) return row;
  }
  return find_char_operator(length, in_token);
}

bool Evaluation::apply(std::uint32_t row) {
  const OperatorRow& r = operator_table[row];
  if (st_.values < operands_taken[row]) {
    raise(a_, Msg::syntax_error);
    return false;
  }
  if (r.add_only_external && slot_.external) raise(a_, Msg::linker_only_adds_to_external);
  return r.handler(*this, r.operation);
}

bool Evaluation::close_group() {
  while (top_row() != row_group && top_row() != bottom_word) {
    const std::uint32_t row = top_row();
    drop_operator();
    if (!apply(row)) return false;
  }
  drop_operator();
  --paren_depth_;
  expecting_operand_ = false;
  return true;
}

bool Evaluation::reduce_while(std::uint32_t input_priority) {
  while (top_row() != bottom_word && top_priority() >= input_priority) {
    const std::uint32_t row = top_row();
    drop_operator();
    if (!apply(row)) return false;
  }
  return true;
}

void Evaluation::symbol_segment(std::uint16_t segment) {
  if (!segment_set_) {
    segment_set_ = true;
    segment_ = segment;
  } else if (segment != segment_) {
    raise(a_, Msg::tokens_not_in_same_segment);
  }
}

bool Evaluation::char_constant(std::size_t& end, AsmValue& value) {
  const char q = s_[p_];
  std::string& chars = st_.string_buffer;
  chars.clear();
  std::size_t j = p_ + 1;
  auto ends_short = [](char c) { return c == '\t' || c == '\n' || c == '*' || c == ';'; };
  if (q == '\'' && set_.squote && s_[j] != '\n' && s_[j] != '\0' &&
      (ends_short(s_[j + 1]) || (s_[j + 1] == ' ' && (ends_short(s_[j + 2]) || s_[j + 2] == ' ')))) {
    chars.push_back(s_[j]);
    j += 1;
  } else {
    for (;;) {
      const char c = s_[j];
      if (c == '\n' || c == '\0' || c == '\r') {
        if (q == '\'' && set_.squote) break;
        raise(a_, Msg::illegal_ascii_designator);
        return false;
      }
      if (c == q) {
        if (s_[j + 1] == q) {
          chars.push_back(q);
          j += 2;
          continue;
        }
        ++j;
        break;
      }
      chars.push_back(c);
      ++j;
    }
  }
  end = j;
  quote_free_start_ = j;
  if (q == '"' && chars.size() > string_buffer_size) raise(a_, Msg::ascii_string_too_long);
  if (set_.twochar && chars.size() == 2) {
    const char t[2] = {upcase_char(chars[0]), upcase_char(chars[1])};
    const std::string_view two(t, 2);
    const char* names[] = {"SP", "HT", "LF", "CR", "NL"};
    const char values[] = {' ', '\t', '\n', '\r', '\0'};
    for (std::size_t i = 0; i < 5; ++i) {
      if (two == names[i]) chars.assign(1, values[i]);
    }
  }
  for (char& c : chars) {
    auto u = static_cast<std::uint8_t>(c);
    if (set_.bit7) u |= 0x80;
    u = static_cast<std::uint8_t>((u & set_.mask_and) | set_.mask_or);
    c = static_cast<char>(u);
  }
  value = AsmValue{};
  if (set_.byte_string) {
    if (!chars.empty()) value.b[0] = static_cast<std::uint8_t>(chars[0]);
    return true;
  }
  // A value holds at most ten characters.
  if (chars.size() > value.b.size()) {
    raise(a_, Msg::syntax_error);
    return false;
  }
  for (std::size_t i = 0; i < chars.size(); ++i) {
    value.b[i] = static_cast<std::uint8_t>(chars[chars.size() - 1 - i]);
  }
  return true;
}

bool Evaluation::name_term(std::string_view token, AsmValue& value, bool after_minus) {
  const bool final_pass = a_.pass.pass_number == 2;
  value = AsmValue{};
  if (lookup_symbol(a_, token) == 1) {
    const SymbolEntry* sym = a_.sym.found_symbol;
    const std::uint8_t kind = sym->kind();
    const bool external = (kind & objfmt::kind::external) != 0;
    const bool relocatable = (kind & objfmt::kind::relocatable) != 0;
    if (set_.cond == CondOperand::ifdef_family) {
      value = AsmValue::from_int(1);
    } else if (!external) {
      value.b = sym->rec.value;
    }
    symbol_segment(sym->rec.segment);
    if (sym == a_.sym.dollar) slot_.names_label = true;
    term_class_ = (external || relocatable) ? 1 : 2;
    if (relocatable) {
      if (after_minus && slot_.reloc_count == 1) slot_.reloc_count = 0;
      else ++slot_.reloc_count;
    }
    return true;
  }
  term_class_ = 2;
  if (set_.cond == CondOperand::ifdef_family) return true;
  if (!final_pass && set_.cond == CondOperand::none) {
    // A forward reference: 0 for now.
    symbol_segment(a_.line.logical_segment);
    if (set_.unresolved && a_.pass.pass_count == 1 && !a_.pass.in_extra_pass &&
        !is_local_name(a_.sym, token)) {
      st_.unresolved_names.emplace_back(token);
    }
    return true;
  }
  // Not a name: perhaps a number whose radix letter is not its last character. A token that
  // does not begin with a digit is reported as the undefined name it most likely is.
  const unsigned radix = set_.radix != 0 ? set_.radix : radix_letter(token.back());
  const NumberScan n = scan_number(token, radix == 0 ? 10 : radix, false);
  if (!n.error) {
    value = n.value;
    return true;
  }
  if (set_.cond == CondOperand::none) raise(a_, Msg::undefined_symbol);
  return true;
}

bool Evaluation::scan_operand(std::string_view token, AsmValue& value) {
  const char ll = a_.sym.local_label_char;
  std::string star;
  if (token.front() == '*') {
    star = "$";
    star.append(token.substr(1));
    token = star;
  }
  const char c = token.front();
  if ((c == '$' || c == '%' || c == '@') && token.size() > 1 && token[1] != ll) {
    const unsigned radix = c == '$' ? 16 : c == '%' ? 2 : 8;
    if (std::uint64_t v = 0; quick_number(token.substr(1), radix, v)) {
      value = AsmValue::from_int(static_cast<std::int64_t>(v));
      return true;
    }
    const NumberScan n = scan_number(token.substr(1), radix, true);
    if (n.error) {
      raise(a_, *n.error);
      value = AsmValue{};
      return true;
    }
    value = n.value;
    if (n.has_segment && !segment_set_) {
      segment_set_ = true;
      segment_ = n.segment;
    }
    return true;
  }
  const bool local = (token.front() == ll && token.size() >= 2) || token.back() == ll;
  if (!local && is_digit(c)) {
    const unsigned radix = set_.radix != 0 ? set_.radix : radix_letter(token.back());
    if (std::uint64_t v = 0; quick_number(token, radix == 0 ? 10 : radix, v)) {
      value = AsmValue::from_int(static_cast<std::int64_t>(v));
      return true;
    }
    const NumberScan n = scan_number(token, radix == 0 ? 10 : radix, false);
    if (n.error) raise(a_, *n.error);
    value = n.error ? AsmValue{} : n.value;
    return true;
  }
  if (!local && ((token.size() > 1 && upcase_char(token.back()) == 'H' && !set_.leadzero) || set_.radix == 16)) {
    const NumberScan n = scan_number(token, 16, false);
    if (!n.error) {
      if (a_.pass.pass_number == 2 && lookup_symbol(a_, token, LookupUse::definition) == 1) {
        raise(a_, Msg::hex_and_symbol_identical);
      }
      value = n.value;
      return true;
    }
  }
  return name_term(token, value, top_row() == row_sub);
}

bool Evaluation::operand() {
  const std::size_t start = p_;
  std::size_t end = p_;
  AsmValue value;
  if (is_quote(s_[p_])) {
    term_class_ = 2;
    if (!char_constant(end, value)) return false;
    p_ = end;
  } else {
    ++end;
    for (;; ++end) {
      // Only '.', '*' and the operator characters can start an operator; the others are
      // stepped over without the operator search.
      const std::uint8_t stop = token_stops[static_cast<unsigned char>(s_[end])];
      if (stop == 0) continue;
      if (stop == stop_end) break;
      // With no quote in the text every operator character is an operator here ('*' and '&'
      // too, after a token's first character); only a '.' needs the word search.
      if (!text_has_quote_ && s_[end] != '.') break;
      const std::size_t saved = p_;
      const bool saved_expecting = expecting_operand_;
      p_ = end;
      expecting_operand_ = false;
      std::size_t length = 0;
      const bool is_operator = find_operator(length, true).has_value();
      p_ = saved;
      expecting_operand_ = saved_expecting;
      if (is_operator) break;
    }
    const std::string_view token(s_ + start, end - start);
    if (a_.isa.syntax == isa::Syntax::tavrin) {
      std::size_t length = 0;
      if (isa::register_name(token, length) != isa::Register::none && length == token.size()) {
        // A register name ends the expression before the operator that joined it.
        if (top_row() != bottom_word) drop_operator();
        p_ = start > start_ ? start - 1 : start;
        register_end_ = true;
        return false;
      }
    }
    p_ = end;
    term_class_ = 2;
    if (!scan_operand(token, value)) return false;
  }
  ++term_count_;
  expecting_operand_ = false;
  return push_value(value);
}

void Evaluation::start_stacks() {
  // The bottom pair (bottom_word, bottom_word) on the empty stack.
  core_.ptr_atc_stack = core_.atc_stack + core_.atc_words - 2;
  core_.ptr_atc_stack[0] = bottom_word;
  core_.ptr_atc_stack[1] = bottom_word;
  core_.overflow = false;
  st_.values = 0;
}

bool Evaluation::run(ExprResult& out) {
  const std::size_t from = std::min(start_, size_);
  text_has_quote_ = has_quote(std::string_view(s_ + from, size_ - from));
  return run_scan(out);
}

bool Evaluation::run_scan(ExprResult& out) {
  start_stacks();
  quote_free_start_ = start_;
  bool failed = false;

  for (;;) {
    const char c = s_[p_];
    if (c == ' ' || c == '\t') {
      if (set_.spaces || paren_depth_ != 0) {
        ++p_;
        continue;
      }
      break;
    }
    if (c == '\n' || c == '\r' || c == ';' || c == ',' || c == '\0') break;
    std::size_t length = 0;
    // Only '.', '*' and the operator characters can start an operator.
    std::optional<std::uint32_t> row = may_start_operator(c) ? find_operator(length) : std::nullopt;
    if (!row) {
      if (!operand()) {
        // A register name (Tavrin syntax) ends the expression; anything else failed.
        failed = !register_end_;
        break;
      }
      continue;
    }
    const std::uint8_t operation = operator_table[*row].operation;
    if (operation == op_group) {
      p_ += length;
      ++paren_depth_;
      if (!push_operator(*row)) {
        failed = true;
        break;
      }
      continue;
    }
    if (operation == op_close) {
      if (paren_depth_ == 0) break;  // the bracket belongs to the caller
      p_ += length;
      if (!close_group()) {
        failed = true;
        break;
      }
      continue;
    }
    if (expecting_operand_) {
      if (auto u = unary_char_row(s_[p_]); u && length == 1) row = u;
      if (!is_unary(operator_table[*row].operation) ||
          (length > 1 && !allowed_in_unary_position(operator_table[*row].operation))) {
        raise(a_, Msg::syntax_error);
        failed = true;
        break;
      }
      p_ += length;
      if (!push_operator(*row)) {
        failed = true;
        break;
      }
      continue;
    }
    if (is_unary(operation)) {
      raise(a_, Msg::syntax_error);
      failed = true;
      break;
    }
    p_ += length;
    reducing_for_mod_ = *row == row_mod;
    const bool reduced = reduce_while(operator_table[*row].input_priority);
    reducing_for_mod_ = false;
    if (!reduced || !push_operator(*row)) {
      failed = true;
      break;
    }
    expecting_operand_ = true;
  }
  return finish(failed, out);
}

bool Evaluation::finish(bool failed, ExprResult& out) {
  if (!failed) {
    if (paren_depth_ != 0) {
      raise(a_, Msg::syntax_error);
      failed = true;
    } else if (!reduce_while(0)) {
      failed = true;
    } else if (st_.values != 1) {
      raise(a_, Msg::syntax_error);
      failed = true;
    }
  }
  return finish_result(failed, out);
}

bool Evaluation::finish_result(bool failed, ExprResult& out) {
  if (reloc_state_ == RelocState::none) reloc_state_ = RelocState::added_only;
  out = ExprResult{};
  if (!failed) out.value = st_.value_stack[0];
  out.segment = segment_;
  out.negative = value_is_negative(out.value);
  out.complemented = complemented_;
  out.relocatable = slot_.reloc_count != 0;
  out.section = slot_.section;
  out.external = slot_.external;
  out.external_number = slot_.external_number;
  slot_.reloc_state = reloc_state_;
  slot_.negative = out.negative;
  slot_.complemented = complemented_;
  return !failed;
}

std::optional<bool> Evaluation::run_plain(ExprResult& out) {
  // The settings that change how names and numbers read, and the register names of the maker's
  // syntax, leave the text to run().
  if (!st_.plain_sums || set_.spaces || set_.radix != 0 || set_.cond != CondOperand::none || set_.unresolved ||
      a_.isa.syntax == isa::Syntax::tavrin || is_hex_digit(a_.sym.local_label_char)) {
    return std::nullopt;
  }
  PlainSum sum;
  if (!scan_plain_sum(s_, p_, sum)) return run_ordered(out);
  // A field evaluated in its line: its closing bracket must be its own, not the line's next one.
  if (sum.bracketed && sum.end > size_) return std::nullopt;
  // run() pushes the selector and the sign, then reduces at each '+' or '-' what is pending
  // above the selector (the sign at the first, the previous join after it) and at the end
  // everything. Those steps, without the operator stack: the handlers see the same values.
  st_.values = 0;
  bool failed = false;
  for (std::size_t k = 0; k < sum.count && !failed; ++k) {
    const PlainTerm& t = sum.terms[k];
    if (k > 0) {
      p_ = t.start;
      // The pending sign goes through apply() (a minus may not take an external); a pending
      // '+' or '-' has both its values and no such check, so its handler is called at once.
      if (k == 1) {
        if (sum.sign_row != 0 && !apply(sum.sign_row)) {
          failed = true;
          break;
        }
      } else if (sum.joins[k - 1] == row_sub) {
        h_sub(*this, op_sub);
      } else {
        h_add(*this, op_add);
      }
      expecting_operand_ = true;
    }
    p_ = t.start + t.length;
    term_class_ = 2;
    AsmValue value;
    switch (t.kind) {
      case PlainKind::number:
        value = AsmValue::from_int(static_cast<std::int64_t>(sum.numbers[k]));
        break;
      case PlainKind::name:
        name_term(std::string_view(s_ + t.start, t.length), value, k > 0 && sum.joins[k] == row_sub);
        break;
      case PlainKind::location:
        name_term("$", value, k > 0 && sum.joins[k] == row_sub);
        break;
    }
    ++term_count_;
    expecting_operand_ = false;
    if (!push_value(value)) failed = true;
  }
  // run() takes the closing bracket before it reduces what the bracket holds.
  if (!failed && sum.bracketed) p_ = sum.end;
  if (!failed) {
    const std::uint32_t last = sum.count == 1 ? sum.sign_row : sum.joins[sum.count - 1];
    failed = (last != 0 && !apply(last)) || (sum.selector_row != 0 && !apply(sum.selector_row));
  }
  if (!failed && st_.values != 1) {
    raise(a_, Msg::syntax_error);
    failed = true;
  }
  return finish_result(failed, out);
}

std::optional<bool> Evaluation::run_ordered(ExprResult& out) {
  OrderedExpression e;
  // A field evaluated in its line: a closing bracket past it is the line's, not its own.
  if (!scan_ordered_expression(s_, p_, e) || e.end > size_) return std::nullopt;
  // run_scan()'s steps for these tokens: the position moved past each token before it is taken,
  // the same pushes and reductions.
  start_stacks();
  quote_free_start_ = start_;
  bool failed = false;
  for (std::size_t k = 0; k < e.count && !failed; ++k) {
    const OrderedToken& t = e.tokens[k];
    p_ = t.end;
    if (t.row == term_token) {
      term_class_ = 2;
      AsmValue value;
      if (t.term.kind == PlainKind::number) {
        value = AsmValue::from_int(static_cast<std::int64_t>(t.number));
      } else {
        const std::string_view token =
            t.term.kind == PlainKind::name ? std::string_view(s_ + t.term.start, t.term.length) : "$";
        if (!name_term(token, value, top_row() == row_sub)) {
          failed = true;
          break;
        }
      }
      ++term_count_;
      expecting_operand_ = false;
      failed = !push_value(value);
      continue;
    }
    if (t.row == row_group) {
      ++paren_depth_;
      failed = !push_operator(t.row);
      continue;
    }
    if (t.row == row_close) {
      failed = !close_group();
      continue;
    }
    if (expecting_operand_) {
      failed = !push_operator(t.row);
      continue;
    }
    failed = !reduce_while(operator_table[t.row].input_priority) || !push_operator(t.row);
    expecting_operand_ = true;
  }
  return finish(failed, out);
}

// The operand holds a relocatable or external term.
bool has_address_term(const Evaluation& e) { return e.slot_.relocatable || e.slot_.external; }

bool h_group(Evaluation&, std::uint8_t) { return true; }

bool h_end(Evaluation&, std::uint8_t) { return false; }

bool h_add(Evaluation& e, std::uint8_t) {
  const AsmValue right = e.pop_value();
  using enum RelocState;
  if (e.reloc_state_ == relocatable_subtracted && e.term_class_ == 1 && e.a_.pass.pass_number == 2) {
    raise(e.a_, Msg::subtracting_too_many);
    return true;  // the left value stands for the result
  }
  if (e.reloc_state_ != added_only && e.reloc_state_ != absolute_subtracted && has_address_term(e)) {
    e.reloc_state_ = added_only;
  }
  e.top_value() = value_add(e.top_value(), right);
  return true;
}

// The relocation rules of a subtraction; false when it may yield no result.
bool subtract_rules(Evaluation& e) {
  using enum RelocState;
  if (e.reloc_state_ == relocatable_subtracted) return true;
  if (e.term_class_ == 2) {
    if (has_address_term(e)) e.reloc_state_ = absolute_subtracted;
    return true;
  }
  const bool only_added = e.reloc_state_ == absolute_subtracted || e.reloc_state_ == added_only;
  if (e.a_.pass.pass_number == 2 && only_added && has_address_term(e)) {
    raise(e.a_, Msg::subtracting_too_many);
    return false;
  }
  e.reloc_state_ = relocatable_subtracted;
  return true;
}

bool h_sub(Evaluation& e, std::uint8_t) {
  const AsmValue right = e.pop_value();
  if (!subtract_rules(e)) return true;
  bool borrow = false;
  e.top_value() = value_sub(e.top_value(), right, borrow);
  return true;
}

bool h_compare(Evaluation& e, std::uint8_t operation) {
  const AsmValue right = e.pop_value();
  if (!subtract_rules(e)) return true;
  bool borrow = false;
  const AsmValue d = value_sub(e.top_value(), right, borrow);
  bool result = false;
  switch (operation) {
    case op_eq: result = value_is_zero(d); break;
    case op_gt: result = !value_is_negative(d) && !value_is_zero(d); break;
    case op_lt: result = value_is_negative(d); break;
    case op_ugt: result = !borrow && !value_is_zero(d); break;
    case op_ult: result = borrow; break;
    default: break;
  }
  e.top_value() = result ? value_not(AsmValue{}) : AsmValue{};
  return true;
}

bool h_arith(Evaluation& e, std::uint8_t operation) {
  const AsmValue right = e.pop_value();
  AsmValue& left = e.top_value();
  switch (operation) {
    case op_mul: left = value_mul(left, right); break;
    case op_pow: left = value_pow(left, right.b[0]); break;
    case op_and: left = value_and(left, right); break;
    case op_or: left = value_or(left, right); break;
    case op_xor: left = value_xor(left, right); break;
    case op_shr: left = value_shr(left, right.b[0]); break;
    case op_shl: left = value_shl(left, right.b[0]); break;
    case op_div:
    case op_mod: {
      if (value_is_zero(right) && e.a_.pass.pass_number == 2) {
        raise(e.a_, Msg::attempted_division_by_0);
        return false;
      }
      AsmValue q;
      AsmValue r;
      value_divmod(left, right, q, r);
      if (operation == op_div) {
        left = q;
      } else {
        left = e.negate_next_mod_ ? value_neg(r) : r;
        e.negate_next_mod_ = false;
      }
      break;
    }
    default: break;
  }
  return true;
}

bool h_unary(Evaluation& e, std::uint8_t operation) {
  AsmValue& v = e.top_value();
  switch (operation) {
    case op_neg:
      // A unary minus right before '.MOD.' negates the remainder instead: -7 .MOD. 3 is -1.
      if (e.reducing_for_mod_) e.negate_next_mod_ = true;
      else v = value_neg(v);
      break;
    case op_not:
      v = value_not(v);
      e.complemented_ = true;
      break;
    default: break;
  }
  return true;
}

bool h_select(Evaluation& e, std::uint8_t operation) {
  AsmValue& v = e.top_value();
  OperandSlot& s = e.slot_;
  AsmValue r;
  switch (operation) {
    case op_low:
      r.b[0] = v.b[0];
      s.low = true;
      break;
    case op_high:
      s.sel_byte0 = v.b[0];
      r.b[0] = v.b[1];
      s.high = true;
      break;
    case op_seg:
      s.sel_byte0 = v.b[0];
      s.sel_byte1 = v.b[1];
      r.b[0] = static_cast<std::uint8_t>(e.segment_);
      s.seg = true;
      break;
    case op_bank:
      s.sel_byte0 = v.b[0];
      s.sel_byte1 = v.b[1];
      r.b[0] = v.b[2];
      s.seg = true;
      break;
    case op_low16:
      r.b[0] = v.b[0];
      r.b[1] = v.b[1];
      s.low16 = true;
      break;
    case op_high16:
      s.high16_byte0 = v.b[0];
      s.high16_byte1 = v.b[1];
      r.b[0] = v.b[2];
      r.b[1] = v.b[3];
      s.high16 = true;
      break;
    default: break;
  }
  v = r;
  return true;
}

}  // namespace

bool eval_expression_text(Assembler& a, std::string_view text, std::size_t& pos, ExprResult& out) {
  Evaluation e(a, text.data(), text.size(), pos);
  if (const std::optional<bool> done = e.run_plain(out)) return *done;
  return e.run(out);
}

namespace {

// eval_expression_field; `try_plain` false when the field is known to be no plain sum.
bool eval_field_copy(Assembler& a, std::string_view field, std::size_t& taken, ExprResult& out, bool try_plain) {
  taken = 0;
  // The field with its LF (and a NUL, as a string has) in a buffer of its own.
  char small[128];
  char* text = small;
  if (field.size() + 2 > sizeof small) {
    a.expr.field_text.assign(field.size() + 2, '\0');
    text = a.expr.field_text.data();
  }
  std::memcpy(text, field.data(), field.size());
  text[field.size()] = '\n';
  text[field.size() + 1] = '\0';
  Evaluation e(a, text, field.size() + 1, taken);
  if (try_plain) {
    if (const std::optional<bool> done = e.run_plain(out)) return *done;
  }
  return e.run(out);
}

}  // namespace

bool eval_expression_field(Assembler& a, std::string_view field, std::size_t& taken, ExprResult& out) {
  return eval_field_copy(a, field, taken, out, true);
}

namespace {

// Whether run() takes a field of a line ending with LF where it stands as it would take its
// copy: when the field is followed by a character at which run() stops as at the copy's LF and
// has no quote (a quoted constant's scan would run on past its end; the caller tests that). Blanks and TABs there
// are stepped over only inside an open bracket (SPACES aside), which then fails at the ',', ';'
// or end of line after them as at the LF, only further on.
bool run_stops_after_field(const Assembler& a, std::string_view field) {
  if (a.expr_settings.spaces) return false;
  const char* s = field.data();
  std::size_t i = field.size();
  while (s[i] == ' ' || s[i] == '\t') ++i;
  const char c = s[i];
  return c == ',' || c == ';' || c == '\n' || c == '\r';
}

}  // namespace

bool eval_expression_field_in_place(Assembler& a, std::string_view field, std::size_t& taken, ExprResult& out) {
  // The plain-sum scan looks at a character of this class only through its flag, which an LF
  // has too: it stops there as it would at the LF of the copy. run_plain leaves anything that
  // is not a plain sum untouched, for run() on the same evaluation or for the copy, which then
  // is no plain sum either.
  if (a.expr.plain_sums && plain_flags[static_cast<unsigned char>(field.data()[field.size()])] == plain_end) {
    taken = 0;
    Evaluation e(a, field.data(), field.size(), taken);
    if (const std::optional<bool> done = e.run_plain(out)) return *done;
    if (run_stops_after_field(a, field) && !has_quote(field)) {
      e.text_has_quote_ = false;
      const bool ok = e.run_scan(out);
      // The copy stops at its LF, right after the field, where this run may have gone on over
      // blanks in a bracket left open (and failed).
      taken = std::min(taken, field.size());
      return ok;
    }
    return eval_field_copy(a, field, taken, out, false);
  }
  return eval_field_copy(a, field, taken, out, true);
}

bool take_page_zero_external(Assembler& a, std::string_view field) {
  // The settings under which run_plain() would take the field, and a field it would take in
  // place.
  const ExprSettings& set = a.expr_settings;
  if (!a.expr.plain_sums || set.spaces || set.radix != 0 || set.cond != CondOperand::none || set.unresolved ||
      a.isa.syntax == isa::Syntax::tavrin || is_hex_digit(a.sym.local_label_char) || a.ops.suppress_lookup ||
      plain_flags[static_cast<unsigned char>(field.data()[field.size()])] != plain_end) {
    return false;
  }
  PlainSum sum;
  if (!scan_plain_sum(field.data(), 0, sum) || sum.end != field.size() || sum.selector_row != 0 ||
      sum.sign_row != 0 || sum.bracketed || sum.terms[0].kind != PlainKind::name) {
    return false;
  }
  for (std::size_t k = 1; k < sum.count; ++k) {
    if (sum.terms[k].kind != PlainKind::number || sum.joins[k] != 1) return false;
  }
  const std::string_view name(field.data() + sum.terms[0].start, sum.terms[0].length);
  if (lookup_symbol(a, name, LookupUse::definition) != 1) return false;
  SymbolEntry& s = *a.sym.found_symbol;
  if (!(s.kind() & objfmt::kind::external) || !(s.rec.place() & objfmt::place::page0) ||
      s.lines_read > a.line.lines_read) {
    return false;
  }
  // The evaluation's own look-up, for its bookkeeping (the name is referenced).
  note_operand_reference(a, s);
  return true;
}

bool eval_expression(Assembler& a, ExprResult& out) {
  return eval_expression_text(a, a.src.line, a.line.cursor, out);
}

}  // namespace vasm
