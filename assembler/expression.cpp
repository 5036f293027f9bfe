// The frame's term reader behind eval_expression: numbers, symbols and '$' joined by '+' and
// '-', enough for the frame's own directives until the full evaluator takes this place.
#include "assembler/expression.h"

#include <cctype>
#include <string>

#include "assembler/context.h"

namespace vasm {

namespace {

bool is_name_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '?' || c == '$' || c == '&' ||
         c == '.';
}

bool digit_value(char c, unsigned radix, unsigned& v) {
  c = upcase_char(c);
  if (c >= '0' && c <= '9') v = static_cast<unsigned>(c - '0');
  else if (c >= 'A' && c <= 'F') v = static_cast<unsigned>(c - 'A' + 10);
  else return false;
  return v < radix;
}

bool parse_digits(std::string_view text, unsigned radix, std::uint64_t& out) {
  if (text.empty()) return false;
  std::uint64_t v = 0;
  for (char c : text) {
    unsigned d;
    if (!digit_value(c, radix, d)) return false;
    v = v * radix + d;
  }
  out = v;
  return true;
}

// A number token with a suffix H, B, O, Q or D, or plain decimal.
bool parse_number(std::string_view tok, std::uint64_t& out) {
  const char last = upcase_char(tok.back());
  std::string_view body = tok.substr(0, tok.size() - 1);
  switch (last) {
    case 'H': return parse_digits(body, 16, out);
    case 'B': if (parse_digits(body, 2, out)) return true; break;
    case 'O': case 'Q': return parse_digits(body, 8, out);
    case 'D': if (parse_digits(body, 10, out)) return true; break;
    default: break;
  }
  return parse_digits(tok, 10, out);
}

bool term(Assembler& a, ExprResult& r, bool& relocatable_term) {
  const std::string& s = a.src.line;
  std::size_t& p = a.line.cursor;
  relocatable_term = false;
  const char c = s[p];
  std::uint64_t v = 0;
  if ((c == '$' || c == '*') && !std::isxdigit(static_cast<unsigned char>(s[p + 1]))) {
    ++p;
    r.value = a.line.line_address;
    r.segment = a.line.logical_segment;
    if (!a.sect.absolute_mode) {
      relocatable_term = true;
      r.section = static_cast<std::uint16_t>(a.sect.current_section);
    }
    return true;
  }
  if (c == '$' || c == '%' || c == '@') {
    const unsigned radix = c == '$' ? 16 : c == '%' ? 2 : 8;
    std::size_t e = ++p;
    while (std::isalnum(static_cast<unsigned char>(s[e]))) ++e;
    if (!parse_digits(std::string_view(s).substr(p, e - p), radix, v)) {
      raise(a, Msg::cant_recognize_number_base);
      return false;
    }
    p = e;
    r.value = AsmValue::from_int(static_cast<std::int64_t>(v));
    return true;
  }
  if (std::isdigit(static_cast<unsigned char>(c))) {
    std::size_t e = p;
    while (std::isalnum(static_cast<unsigned char>(s[e]))) ++e;
    if (!parse_number(std::string_view(s).substr(p, e - p), v)) {
      raise(a, Msg::cant_recognize_number_base);
      return false;
    }
    p = e;
    r.value = AsmValue::from_int(static_cast<std::int64_t>(v));
    return true;
  }
  if (is_name_char(c)) {
    std::size_t e = p;
    while (is_name_char(s[e])) ++e;
    const std::string name = s.substr(p, e - p);
    p = e;
    if (lookup_symbol(a, name) == 0) {
      if (a.pass.pass_number == 2) raise(a, Msg::undefined_symbol);
      r.value = AsmValue{};
      return true;
    }
    const SymbolEntry* sym = a.sym.found_symbol;
    const OperandSlot& op = a.ops.current();
    if (op.undefined && a.pass.pass_number == 2) raise(a, Msg::undefined_symbol);
    if (sym->kind() & objfmt::kind::external) {
      r.external = true;
      r.external_number = op.external_number;
      r.value = AsmValue{};
      return true;
    }
    r.value.b = sym->rec.value;
    r.segment = sym->rec.segment;
    if (sym->kind() & objfmt::kind::relocatable) {
      relocatable_term = true;
      r.section = sym->rec.section;
    }
    return true;
  }
  raise(a, Msg::syntax_error);
  return false;
}

}  // namespace

bool eval_expression(Assembler& a, ExprResult& out) {
  out = ExprResult{};
  const std::string& s = a.src.line;
  std::size_t& p = a.line.cursor;
  bool negate = false;
  if (s[p] == '-' || s[p] == '+') negate = s[p++] == '-';
  ExprResult first;
  bool reloc = false;
  if (!term(a, first, reloc)) return false;
  if (negate) {
    AsmValue n;
    for (std::size_t i = 0; i < n.b.size(); ++i) n.b[i] = static_cast<std::uint8_t>(~first.value.b[i]);
    n.add(1);
    first.value = n;
  }
  out = first;
  out.relocatable = reloc;
  while (s[p] == '+' || s[p] == '-') {
    const bool minus = s[p++] == '-';
    ExprResult t;
    bool t_reloc = false;
    if (!term(a, t, t_reloc)) return false;
    const std::int64_t delta = static_cast<std::int64_t>(t.value.low64());
    out.value.add(static_cast<std::uint64_t>(minus ? -delta : delta));
    if (t_reloc) {
      if (minus && out.relocatable) out.relocatable = false;  // a difference of addresses
      else if (!minus && !out.relocatable) { out.relocatable = true; out.section = t.section; }
      else raise(a, Msg::syntax_error);
    }
    if (t.external) out.external = true;
  }
  return true;
}

}  // namespace vasm
