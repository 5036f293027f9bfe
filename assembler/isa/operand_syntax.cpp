// Operand parsing of both syntaxes into forms, registers and expression texts.
#include "assembler/isa/operand_syntax.h"

#include <algorithm>
#include <array>

namespace vasm::isa {

namespace {

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The characters that end an operand field.
bool is_operand_end(char c) { return c == ' ' || c == '\t' || c == ';' || c == '\n' || c == '\r'; }

struct Cursor {
  std::string_view text;
  std::size_t pos = 0;

  bool at_end() const { return pos >= text.size() || is_operand_end(text[pos]); }
  char peek() const { return pos < text.size() ? text[pos] : '\0'; }
  void skip_blanks() {
    while (pos < text.size() && is_blank(text[pos])) ++pos;
  }
};

// Index just past a quoted constant starting at `i`. A quote without its closing quote on the
// line takes only the next character (the single-quote shorthand).
std::size_t skip_quoted(std::string_view t, std::size_t i) {
  const char q = t[i];
  std::size_t j = i + 1;
  while (j < t.size() && t[j] != '\n') {
    if (t[j] == q) {
      if (j + 1 < t.size() && t[j + 1] == q) {
        j += 2;
        continue;
      }
      return j + 1;
    }
    ++j;
  }
  return std::min(i + 2, t.size());
}

// The characters the scans below stop at; any other character is stepped over at once.
enum ScanClass : std::uint8_t {
  scan_plain,
  scan_quote,      // ' "
  scan_open,       // ( [
  scan_close,      // ) ]
  scan_separator,  // , blank TAB (and ';' for an expression's end)
  scan_line_end,   // LF CR
};

constexpr std::array<std::uint8_t, 256> scan_classes(bool semicolon_ends) {
  std::array<std::uint8_t, 256> t{};
  t['\''] = t['"'] = scan_quote;
  t['('] = t['['] = scan_open;
  t[')'] = t[']'] = scan_close;
  t[','] = t[' '] = t['\t'] = scan_separator;
  if (semicolon_ends) t[';'] = scan_separator;
  t['\n'] = t['\r'] = scan_line_end;
  return t;
}

constexpr auto expression_classes = scan_classes(true);
constexpr auto bracket_classes = scan_classes(false);

std::uint8_t class_of(const std::array<std::uint8_t, 256>& table, char c) {
  return table[static_cast<unsigned char>(c)];
}

// End of an expression starting at `i`: a blank, TAB, ',', ';', line end, or a ')' or ']' that
// closes no bracket of the expression, outside quotes and brackets.
std::size_t expression_end(std::string_view t, std::size_t i) {
  int depth = 0;
  for (;;) {
    while (i < t.size() && class_of(expression_classes, t[i]) == scan_plain) ++i;
    if (i >= t.size()) break;
    switch (class_of(expression_classes, t[i])) {
      case scan_quote:
        i = skip_quoted(t, i);
        continue;
      case scan_open:
        ++depth;
        break;
      case scan_close:
        if (depth == 0) return i;
        --depth;
        break;
      case scan_separator:
        if (depth == 0) return i;
        break;
      default:
        return i;  // a line end
    }
    ++i;
  }
  return i;
}

// Index of the ')' matching the '(' at `open`, or npos. With `stop_at_comma_or_blank`, a ',' or
// blank inside at depth 0 stops the scan as well and its index is returned.
std::size_t matching_paren(std::string_view t, std::size_t open, bool stop_at_comma_or_blank) {
  int depth = 0;
  std::size_t i = open + 1;
  for (;;) {
    while (i < t.size() && class_of(bracket_classes, t[i]) == scan_plain) ++i;
    if (i >= t.size()) break;
    const char c = t[i];
    switch (class_of(bracket_classes, c)) {
      case scan_quote:
        i = skip_quoted(t, i);
        continue;
      case scan_line_end:
        return std::string_view::npos;
      case scan_open:
        ++depth;
        break;
      case scan_close:
        if (depth == 0) return c == ')' ? i : std::string_view::npos;
        --depth;
        break;
      default:  // ',' blank TAB
        if (depth == 0 && stop_at_comma_or_blank) return i;
        break;
    }
    ++i;
  }
  return std::string_view::npos;
}

bool fully_parenthesized(std::string_view t, std::size_t start, std::size_t end) {
  return end > start + 1 && t[start] == '(' && matching_paren(t, start, false) == end - 1;
}

// The register of a trailing "+R" at depth 0 of t[start, end), and where the '+' stands.
Register trailing_register(std::string_view t, std::size_t start, std::size_t end, std::size_t& plus) {
  int depth = 0;
  std::size_t last_plus = std::string_view::npos;
  for (std::size_t i = start; i < end;) {
    const char c = t[i];
    if (c == '\'' || c == '"') {
      i = skip_quoted(t, i);
      continue;
    }
    if (c == '(' || c == '[') ++depth;
    if (c == ')' || c == ']') --depth;
    if (c == '+' && depth == 0) last_plus = i;
    ++i;
  }
  if (last_plus == std::string_view::npos || last_plus == start) return Register::none;
  std::size_t r = last_plus + 1;
  while (r < end && is_blank(t[r])) ++r;
  std::size_t e = end;
  while (e > r && is_blank(t[e - 1])) --e;
  std::size_t len = 0;
  const Register reg = register_name(t.substr(r, e - r), len);
  if (reg == Register::none || len != e - r) return Register::none;
  plus = last_plus;
  return reg;
}

class Parser {
 public:
  Parser(std::string_view text, Group group, OperandSyntax& out) : c_{text, 0}, group_(group), out_(out) {}

  // Fills the result the parser was made with.
  void parse(Syntax syntax) {
    c_.skip_blanks();
    switch (group_) {
      case Group::implied:
      case Group::stack_c02:
      case Group::c29:
        return;
      case Group::brk:
        if (!c_.at_end()) expression_list(1);
        return;
      case Group::branch:
      case Group::call:
        expression_list(1);
        return;
      case Group::bit_set:
      case Group::numbered_bit_branch:
        expression_list(2);
        return;
      case Group::numbered_bit_set:
        expression_list(1);
        return;
      case Group::bit_branch:
        expression_list(3);
        return;
      case Group::jr:
        jr_operand();
        return;
      case Group::push:
        push_operand();
        return;
      case Group::ld:
      case Group::cp:
      case Group::jp:
        tavrin_operand();
        return;
      default:
        if (syntax == Syntax::tavrin) {
          tavrin_operand();
        } else {
          mos6502_operand();
        }
        return;
    }
  }

 private:
  void fail(Message m) {
    if (!out_.error) {
      out_.error = m;
      out_.error_after = out_.expr_count;
    }
  }

  void add_expr(std::size_t start, std::size_t end) {
    if (out_.expr_count < out_.exprs.size()) {
      out_.exprs[out_.expr_count++] = TextSpan{start, end - start};
    }
  }

  // An expression at the cursor; an empty one is a syntax error.
  bool expression() {
    const std::size_t start = c_.pos;
    const std::size_t end = expression_end(c_.text, start);
    if (end == start) {
      fail(Message::syntax_error);
      return false;
    }
    add_expr(start, end);
    c_.pos = end;
    return true;
  }

  bool expect_comma() {
    c_.skip_blanks();
    if (c_.peek() != ',') {
      fail(Message::syntax_error);
      return false;
    }
    ++c_.pos;
    c_.skip_blanks();
    return true;
  }

  void expect_end() {
    if (!c_.at_end()) fail(Message::extra_characters);
  }

  void expression_list(int count) {
    out_.form = Form::expression_list;
    for (int i = 0; i < count; ++i) {
      if (i > 0 && !expect_comma()) return;
      if (!expression()) return;
    }
    expect_end();
  }

  Register register_at(std::size_t& len) const {
    return register_name(c_.text.substr(c_.pos), len);
  }

  void mos6502_operand() {
    if (c_.at_end()) return;
    std::size_t len = 0;
    if ((group_ == Group::shift || group_ == Group::inc) && register_at(len) == Register::a) {
      const std::size_t save = c_.pos;
      c_.pos += len;
      if (c_.at_end()) {
        out_.form = Form::register_only;
        out_.dest = Register::a;
        return;
      }
      c_.pos = save;
    }
    if (c_.peek() == '#') {
      ++c_.pos;
      out_.form = Form::immediate;
      if (expression()) expect_end();
      return;
    }
    if (c_.peek() == '(') {
      mos6502_parenthesized();
      return;
    }
    if (!expression()) return;
    if (c_.peek() != ',') {
      out_.form = Form::direct;
      expect_end();
      return;
    }
    ++c_.pos;
    const Register reg = register_at(len);
    if (reg == Register::none) {
      fail(Message::illegal_addressing_mode);
      return;
    }
    if (reg != Register::x && reg != Register::y) {
      fail(Message::illegal_register);
      return;
    }
    c_.pos += len;
    if (!c_.at_end()) {
      fail(Message::illegal_addressing_mode);
      return;
    }
    out_.form = Form::indexed;
    out_.index = reg;
  }

  void mos6502_parenthesized() {
    const std::size_t open = c_.pos;
    const std::size_t stop = matching_paren(c_.text, open, true);
    if (stop == std::string_view::npos || stop == open + 1) {
      fail(Message::syntax_error);
      return;
    }
    add_expr(open + 1, stop);
    c_.pos = stop + 1;
    std::size_t len = 0;
    if (c_.text[stop] == ',') {
      out_.form = Form::indexed_indirect;
      if (register_at(len) != Register::x) {
        fail(Message::illegal_register);
        return;
      }
      out_.index = Register::x;
      c_.pos += len;
      if (c_.peek() != ')') {
        fail(Message::syntax_error);
        return;
      }
      ++c_.pos;
      if (!c_.at_end()) fail(Message::syntax_error);
      return;
    }
    if (c_.text[stop] != ')') {
      fail(Message::syntax_error);
      return;
    }
    if (c_.at_end()) {
      out_.form = Form::indirect;
      return;
    }
    if (c_.peek() != ',') {
      fail(Message::syntax_error);
      return;
    }
    ++c_.pos;
    out_.form = Form::indirect_indexed;
    if (register_at(len) != Register::y) {
      fail(Message::illegal_register);
      return;
    }
    out_.index = Register::y;
    c_.pos += len;
    if (!c_.at_end()) fail(Message::syntax_error);
  }

  // '(e)', '(e+R)', '((e))', '((e+X))', '((e)+Y)' at the cursor.
  bool tavrin_memory() {
    const std::string_view t = c_.text;
    const std::size_t open = c_.pos;
    const std::size_t close = matching_paren(t, open, false);
    if (close == std::string_view::npos || close == open + 1) {
      fail(Message::syntax_error);
      return false;
    }
    c_.pos = close + 1;
    const std::size_t start = open + 1;
    std::size_t plus = 0;
    const Register reg = trailing_register(t, start, close, plus);
    if (reg != Register::none && fully_parenthesized(t, start, plus)) {
      out_.form = Form::indirect_indexed;
      add_expr(start + 1, plus - 1);
      if (reg != Register::y) fail(Message::illegal_register);
      out_.index = Register::y;
      return true;
    }
    if (reg == Register::none && fully_parenthesized(t, start, close)) {
      std::size_t inner_plus = 0;
      const Register inner = trailing_register(t, start + 1, close - 1, inner_plus);
      if (inner == Register::none) {
        out_.form = Form::indirect;
        add_expr(start + 1, close - 1);
        return true;
      }
      out_.form = Form::indexed_indirect;
      add_expr(start + 1, inner_plus);
      if (inner != Register::x) fail(Message::illegal_register);
      out_.index = Register::x;
      return true;
    }
    if (reg != Register::none) {
      out_.form = Form::indexed;
      add_expr(start, plus);
      if (reg != Register::x && reg != Register::y) fail(Message::illegal_register);
      out_.index = reg;
      return true;
    }
    out_.form = Form::direct;
    add_expr(start, close);
    return true;
  }

  void tavrin_source() {
    std::size_t len = 0;
    if (c_.peek() == '(') {
      if (tavrin_memory()) expect_end();
      return;
    }
    const Register reg = register_at(len);
    if (reg != Register::none) {
      c_.pos += len;
      out_.form = Form::register_pair;
      out_.source = reg;
      expect_end();
      return;
    }
    if (c_.peek() == '#') ++c_.pos;
    out_.form = Form::immediate;
    if (expression()) expect_end();
  }

  void tavrin_operand() {
    if (c_.at_end()) return;
    std::size_t len = 0;
    if (c_.peek() == '(') {
      if (!tavrin_memory()) return;
      if (c_.peek() == ',') {
        ++c_.pos;
        const Register reg = register_at(len);
        const bool double_paren = out_.form == Form::indirect || out_.form == Form::indexed_indirect ||
                                  out_.form == Form::indirect_indexed;
        if (reg == Register::none || reg == Register::sp || (double_paren && reg != Register::a)) {
          fail(Message::illegal_register);
          return;
        }
        out_.source = reg;
        c_.pos += len;
      } else if (out_.form == Form::indirect || out_.form == Form::indexed_indirect ||
                 out_.form == Form::indirect_indexed) {
        fail(Message::illegal_register);
        return;
      }
      expect_end();
      return;
    }
    const Register reg = register_at(len);
    if (reg != Register::none) {
      out_.dest = reg;
      c_.pos += len;
      if (c_.at_end()) {
        out_.form = Form::register_only;
        return;
      }
      if (!expect_comma()) return;
      tavrin_source();
      return;
    }
    if (c_.peek() == '#') ++c_.pos;
    out_.form = Form::immediate;
    if (expression()) expect_end();
  }

  void jr_operand() {
    struct Condition {
      std::string_view name;
      std::uint8_t opcode;
    };
    static constexpr std::array<Condition, 8> conditions{{
        {"C", 0xB0}, {"NC", 0x90}, {"Z", 0xF0}, {"NZ", 0xD0},
        {"M", 0x30}, {"P", 0x10}, {"OV", 0x70}, {"NOV", 0x50},
    }};
    switch (upper(c_.peek())) {
      case 'C': case 'M': case 'N': case 'O': case 'P': case 'Z': {
        std::array<char, 4> name{};
        std::size_t n = 0;
        while (c_.pos < c_.text.size() && n < name.size()) {
          const char u = upper(c_.text[c_.pos]);
          if (u < 'A' || u > 'Z') break;
          name[n++] = u;
          ++c_.pos;
        }
        const std::string_view word(name.data(), n);
        std::uint8_t opcode = 0;
        for (const Condition& cond : conditions) {
          if (cond.name == word) opcode = cond.opcode;
        }
        c_.skip_blanks();
        if (opcode == 0 || c_.peek() != ',') {
          fail(Message::cant_resolve_operand);
          return;
        }
        ++c_.pos;
        c_.skip_blanks();
        out_.condition = opcode;
        break;
      }
      default:
        break;
    }
    expression_list(1);
  }

  void push_operand() {
    const char u = upper(c_.peek());
    ++c_.pos;
    if ((u != 'A' && u != 'F' && u != 'X' && u != 'Y') || !c_.at_end()) {
      fail(Message::syntax_error);
      return;
    }
    if (u == 'F') {
      out_.form = Form::flags_register;
      return;
    }
    out_.form = Form::register_only;
    out_.dest = u == 'A' ? Register::a : (u == 'X' ? Register::x : Register::y);
  }

  Cursor c_;
  Group group_;
  OperandSyntax& out_;
};

}  // namespace

namespace {

// A character after which, or before which, an expression goes on across blanks.
bool joins_across_blanks(char c) {
  switch (c) {
    case '+': case '-': case '*': case '/': case '\\': case '!': case '&': case '^': case '=':
    case '<': case '>': case '~': case '.': case '(': case ')': case '[': case ']': case ',':
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string join_spaced_operand(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == ';' || c == '\n' || c == '\r') break;
    if (c == '\'' || c == '"') {
      const std::size_t end = skip_quoted(text, i);
      out.append(text.substr(i, end - i));
      i = end;
      continue;
    }
    if (!is_blank(c)) {
      out.push_back(c);
      ++i;
      continue;
    }
    std::size_t next = i;
    while (next < text.size() && is_blank(text[next])) ++next;
    const bool before = !out.empty() && joins_across_blanks(out.back());
    const bool after = next < text.size() && joins_across_blanks(text[next]);
    if (out.empty() || (!before && !after)) break;  // the field ends here
    i = next;
  }
  out.append(text.substr(i));
  return out;
}

namespace {

// The groups whose 6502 operands the parser reads by mos6502_operand().
bool takes_mos6502_operand(Group group) {
  switch (group) {
    case Group::implied: case Group::stack_c02: case Group::c29: case Group::brk: case Group::branch:
    case Group::call: case Group::bit_set: case Group::numbered_bit_branch: case Group::numbered_bit_set:
    case Group::bit_branch: case Group::jr: case Group::push: case Group::ld: case Group::cp: case Group::jp:
      return false;
    default:
      return true;
  }
}

// The end of an expression from `i` of the forms the quick parse takes: ordinary characters up
// to an operand end or ','; npos at a quote, a bracket or anything else the full parser treats
// otherwise.
// Past the ordinary characters from `i`. `bounded`: the text ends with a line end (no ordinary
// character), before which the run stops whatever it holds, so each step needs no length test.
std::size_t plain_run_end(const char* p, std::size_t i, std::size_t n, bool bounded) {
  if (bounded) {
    while (class_of(expression_classes, p[i]) == scan_plain) ++i;
  } else {
    while (i < n && class_of(expression_classes, p[i]) == scan_plain) ++i;
  }
  return i;
}

bool ends_with_line_end(std::string_view t) { return !t.empty() && (t.back() == '\n' || t.back() == '\r'); }

std::size_t quick_expression_end(std::string_view t, std::size_t i, bool bounded) {
  const char* p = t.data();
  const std::size_t n = t.size();
  i = plain_run_end(p, i, n, bounded);
  if (i == n) return i;
  const std::uint8_t c = class_of(expression_classes, p[i]);
  return c == scan_separator || c == scan_line_end ? i : std::string_view::npos;
}

// quick_expression_end where brackets may stand as well, each closed before the end and holding
// no separator: the end expression_end finds for such a text; npos for anything else. Kept apart
// from expression_end for speed: it gives up at a quote instead of stepping over it, so the usual
// operand needs no quote handling (the generated-text test holds the two to the same ends).
std::size_t quick_bracketed_expression_end(std::string_view t, std::size_t i, bool bounded) {
  const char* p = t.data();
  const std::size_t n = t.size();
  int depth = 0;
  for (;;) {
    i = plain_run_end(p, i, n, bounded);
    if (i == n) return depth == 0 ? i : std::string_view::npos;
    switch (class_of(expression_classes, p[i])) {
      case scan_open:
        ++depth;
        break;
      case scan_close:
        if (depth == 0) return i;
        --depth;
        break;
      case scan_separator:
      case scan_line_end:
        return depth == 0 ? i : std::string_view::npos;
      default:  // a quote
        return std::string_view::npos;
    }
    ++i;
  }
}

bool operand_end_at(std::string_view t, std::size_t i) { return i >= t.size() || is_operand_end(t[i]); }

// The index register written at `i` (X or Y) with the operand's end after it, or none.
// Only X and Y count here, so the letter is looked at directly: what follows it must be
// after_must_be or the operand's end, both of which also end a register name.
Register index_at(std::string_view t, std::size_t i, char after_must_be) {
  if (i >= t.size()) return Register::none;
  const char c = upper(t[i]);
  if (c != 'X' && c != 'Y') return Register::none;
  const Register r = c == 'X' ? Register::x : Register::y;
  ++i;
  if (after_must_be != '\0') {
    if (i >= t.size() || t[i] != after_must_be) return Register::none;
    ++i;
  }
  return operand_end_at(t, i) ? r : Register::none;
}

// The usual 6502 operands at once: none, '#e', 'e', 'e,X', 'e,Y', '(e),Y' and '(e,X)', where e
// holds no quote and no bracket (but for closed ones in '#e'). What the full parser makes of them; false, with `out`
// untouched, for anything else (the full parser then reads it).
bool quick_mos6502_operand(std::string_view t, Group group, OperandSyntax& out) {
  const bool bounded = ends_with_line_end(t);
  std::size_t pos = 0;
  while (pos < t.size() && is_blank(t[pos])) ++pos;
  if (operand_end_at(t, pos)) return true;  // no operand
  // A shift or INC/DEC may name the accumulator: the full parser decides.
  if ((group == Group::shift || group == Group::inc) && upper(t[pos]) == 'A') return false;
  const char c0 = t[pos];
  if (c0 == '#') {
    const std::size_t start = pos + 1;
    const std::size_t end = quick_bracketed_expression_end(t, start, bounded);
    if (end == std::string_view::npos || end == start || !operand_end_at(t, end)) return false;
    out.form = Form::immediate;
    out.exprs[0] = TextSpan{start, end - start};
    out.expr_count = 1;
    return true;
  }
  if (c0 == '(') {
    const std::size_t start = pos + 1;
    // Ordinary characters of the bracket scan, ';' ending them: those of an expression.
    const std::size_t stop = plain_run_end(t.data(), start, t.size(), bounded);
    if (stop == start || stop >= t.size()) return false;
    if (t[stop] == ',' && index_at(t, stop + 1, ')') == Register::x) {
      out.form = Form::indexed_indirect;
      out.index = Register::x;
    } else if (t[stop] == ')' && stop + 1 < t.size() && t[stop + 1] == ',' && index_at(t, stop + 2, '\0') == Register::y) {
      out.form = Form::indirect_indexed;
      out.index = Register::y;
    } else {
      return false;
    }
    out.exprs[0] = TextSpan{start, stop - start};
    out.expr_count = 1;
    return true;
  }
  const std::size_t end = quick_expression_end(t, pos, bounded);
  if (end == std::string_view::npos || end == pos) return false;
  if (end < t.size() && t[end] == ',') {
    const Register r = index_at(t, end + 1, '\0');
    if (r == Register::none) return false;
    out.form = Form::indexed;
    out.index = r;
  } else if (operand_end_at(t, end)) {
    out.form = Form::direct;
  } else {
    return false;
  }
  out.exprs[0] = TextSpan{pos, end - pos};
  out.expr_count = 1;
  return true;
}

}  // namespace

OperandSyntax parse_operand(std::string_view text, Group group, Syntax syntax) {
  OperandSyntax out;
  if (syntax == Syntax::mos6502 && takes_mos6502_operand(group) && quick_mos6502_operand(text, group, out)) return out;
  Parser(text, group, out).parse(syntax);
  return out;
}

OperandSyntax parse_operand_fully(std::string_view text, Group group, Syntax syntax) {
  OperandSyntax out;
  Parser(text, group, out).parse(syntax);
  return out;
}

}  // namespace vasm::isa
