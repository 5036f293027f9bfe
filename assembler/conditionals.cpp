// Conditional assembly: opening a level, the conditions of the IF families, ELSE and ENDIF.
#include "assembler/conditionals.h"

#include "assembler/context.h"

namespace vasm {

namespace {

// Decides which source lines are assembled. An IF handler calls cond_open, which counts the level
// and says whether the operand is to be read; the handler then works out its condition and passes
// it to cond_result. ELSE flips a.pass.cond_off and ENDIF clears it, but just when live_depth
// equals depth, which means the innermost level was opened with assembly on. The two counters
// therefore have to move together with the levels, and reset_conditionals brings them back to 0.
bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The cursor goes on the last character, not past it, so that a later read at the cursor stays
// inside the line. The line must hold at least one character, since size() is unsigned.
void to_line_end(Assembler& a) { a.line.cursor = a.src.line.size() - 1; }

// cond_open: false when assembly is off (the level is only counted).
bool cond_open(Assembler& a) {
  CondState& c = a.cond;
  a.line.list_no_address = true;
  a.line.list_cond_depth = true;
  // Levels opened while off are counted too, or their ENDIF would be taken for the one that closes
  // the outer level.
  c.depth += 1;
  if (a.pass.cond_off) {
    c.nested_off = true;
    to_line_end(a);
    return false;
  }
  c.nested_off = false;
  // With a false IF and a second IF inside it, depth is 2 and live_depth 1, so the inner ELSE and
  // ENDIF leave the switch alone.
  c.live_depth += 1;
  return true;
}

// The lines that follow are assembled only when `on`.
void cond_result(Assembler& a, bool on) {
  // A true condition needs no store: this is reached only after cond_open returned true, when
  // cond_off was false.
  if (!on) a.pass.cond_off = true;
}

struct Evaluated {
  bool ok = false;
  ExprResult r;
  OperandSlot slot;
};

// The mode is in force for this one expression and is put back even when evaluation fails, so that
// later operands are read as before.
Evaluated evaluate(Assembler& a, CondOperand mode) {
  Evaluated e;
  const CondOperand saved = a.expr_settings.cond;
  a.expr_settings.cond = mode;
  a.ops.operand_index = 1;
  e.ok = eval_expression(a, e.r);
  a.expr_settings.cond = saved;
  e.slot = a.ops.slot[1];
  return e;
}

bool is_zero(const AsmValue& v) { return v == AsmValue{}; }

// IF and IFE: the value against zero; an undefined name assembles the block.
void value_condition(Assembler& a, bool when_nonzero) {
  if (!cond_open(a)) return;
  const Evaluated e = evaluate(a, CondOperand::if_family);
  // A malformed operand leaves assembly on. The level stays open, and its ENDIF still pairs with
  // it.
  if (!e.ok) return;
  if (e.slot.undefined) {
    // In pass 1 with the extra pass requested the name may still be defined later, so nothing is
    // reported then.
    if (!(a.pass.pass_number == 1 && a.sw.extra_pass_flag)) raise(a, Msg::undefined_symbol);
    return;
  }
  if (e.slot.external) raise(a, Msg::illegal_external_reference);
  // For IF with value 5, is_zero gives false, which differs from true, so the block is on; for IFE
  // both sides are false and it is off.
  cond_result(a, is_zero(e.r.value) != when_nonzero);
}

// Defined on an earlier line (or anywhere, with an extra pass).
bool defined_earlier(const Evaluated& e) { return e.ok && !e.slot.undefined && e.r.value.b[0] != 0; }

// An operand that fails to evaluate counts as not defined, so IFDEF switches assembly off and
// IFNDEF leaves it on.
void defined_condition(Assembler& a, bool want_defined) {
  if (!cond_open(a)) return;
  const Evaluated e = evaluate(a, CondOperand::ifdef_family);
  cond_result(a, defined_earlier(e) == want_defined);
}

// An undefined name is not in page 0 here: IFNPAGE0 holds for it as well as for a name defined
// elsewhere.
void page0_condition(Assembler& a, bool want_page0) {
  if (!cond_open(a)) return;
  const Evaluated e = evaluate(a, CondOperand::ifdef_family);
  cond_result(a, (defined_earlier(e) && e.slot.page0) == want_page0);
}

void external_condition(Assembler& a, bool want_external) {
  if (!cond_open(a)) return;
  const Evaluated e = evaluate(a, CondOperand::ifdef_family);
  const bool external = e.ok && !e.slot.undefined && e.slot.external;
  cond_result(a, external == want_external);
}

void relocatable_condition(Assembler& a, bool want_relocatable) {
  if (!cond_open(a)) return;
  const Evaluated e = evaluate(a, CondOperand::none);
  if (e.slot.external) raise(a, Msg::illegal_external_reference);
  cond_result(a, (e.slot.reloc_count != 0) == want_relocatable);
}

// compare_strings: true when the two strings of the operand are equal.
bool compare_strings(Assembler& a) {
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  std::string first, second;
  if (s[p] == '\'') {
    std::size_t q = p + 1;
    while (s[q] != '\'' && s[q] != '\n') first.push_back(s[q++]);
    const bool first_closed = s[q] == '\'';
    while (s[q] != ',' && s[q] != '\n') ++q;
    // Text between the closing quote and the ',' is skipped. A first string without its closing
    // quote has already run to the LF and ends here too.
    if (s[q] != ',') {
      raise(a, Msg::syntax_error);
      return false;
    }
    while (s[q] != '\'' && s[q] != '\n') ++q;
    if (s[q] != '\'') {
      raise(a, Msg::syntax_error);
      return false;
    }
    ++q;
    while (s[q] != '\'' && s[q] != '\n') second.push_back(s[q++]);
    // A second string that is not closed makes the strings unequal, with no message.
    const bool second_closed = s[q] == '\'';
    if (second_closed) ++q;
    const bool equal = first_closed && second_closed && first == second;
    if (equal) p = q;
    return equal;
  }
  // An unquoted string ends at a blank, so "AB, AB" compares equal while "AB ,AB" stops before the
  // ',' and is a syntax error.
  auto ends = [](char c) { return c == ',' || is_blank(c) || c == ';' || c == '\n'; };
  std::size_t q = p;
  while (!ends(s[q])) first.push_back(s[q++]);
  if (s[q] != ',') {
    raise(a, Msg::syntax_error);
    return false;
  }
  ++q;
  while (is_blank(s[q])) ++q;
  while (!ends(s[q])) second.push_back(s[q++]);
  const bool equal = first == second;
  if (equal) p = q;
  return equal;
}

char closing_delimiter(char open) {
  switch (open) {
    case '(': return ')';
    case '<': return '>';
    case '[': return ']';
    case '{': return '}';
    default: return open;
  }
}

// compare_substring: the text at position n after the pattern begins with the pattern.
bool compare_substring(Assembler& a) {
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  a.ops.operand_index = 1;
  ExprResult r;
  if (!eval_expression(a, r)) return false;
  isa::Value v = operand_value(a, r, 1);
  if (!isa::check_field(v, isa::FieldCheck::word, a.isa.range)) raise(a, Msg::too_large);
  const unsigned n = static_cast<unsigned>(v.bytes[0] | (v.bytes[1] << 8));
  if (n == 0) {
    raise(a, Msg::substring_beyond_line);
    return false;
  }
  if (s[p] != ',') {
    raise(a, Msg::syntax_error);
    return false;
  }
  ++p;
  const char close = closing_delimiter(s[p]);
  // This has to be caught before the cursor steps over the delimiter, or it would pass the end of
  // the line.
  if (s[p] == '\n') {
    raise(a, Msg::syntax_error);
    return false;
  }
  ++p;
  std::string pattern;
  while (s[p] != close && s[p] != '\n') pattern.push_back(s[p++]);
  if (s[p] == close) ++p;
  while (is_blank(s[p])) ++p;
  if (s[p] != ',') {
    raise(a, Msg::syntax_error);
    return false;
  }
  ++p;
  while (is_blank(s[p])) ++p;
  // Positions count from 1 at the first character after the blanks: n = 3 on "ABCD" moves two
  // characters, to 'C'.
  for (unsigned i = 1; i < n; ++i) {
    if (s[p] == '\n') {
      raise(a, Msg::substring_beyond_line);
      return false;
    }
    ++p;
  }
  for (char c : pattern) {
    // The pattern holds no LF, so the comparison fails at the line end before the cursor can pass
    // it. An empty pattern matches.
    if (s[p] != c) return false;
    ++p;
  }
  return true;
}

void string_condition(Assembler& a, bool want_equal) {
  if (!cond_open(a)) return;
  const bool equal = compare_strings(a);
  if (!equal) to_line_end(a);
  cond_result(a, equal == want_equal);
}

void substring_condition(Assembler& a, bool want_match) {
  if (!cond_open(a)) return;
  const bool match = compare_substring(a);
  // compare_substring moves the real cursor and may stop anywhere, so the rest of the line is
  // dropped whatever the result.
  to_line_end(a);
  cond_result(a, match == want_match);
}

void macro_arg_condition(Assembler& a, bool want_present) {
  if (!cond_open(a)) return;
  a.ops.operand_index = 1;
  ExprResult r;
  if (!eval_expression(a, r)) return;
  isa::Value v = operand_value(a, r, 1);
  if (!isa::check_field(v, isa::FieldCheck::byte, a.isa.range)) raise(a, Msg::too_large);
  cond_result(a, macro_arg_present(a.cond, v.bytes[0]) == want_present);
}

// The list and depth marks of ELSE and ENDIF; with CONDLIST off the line is left out.
void close_marks(Assembler& a) {
  a.line.list_no_address = true;
  a.line.list_cond_depth = true;
  if (!a.lst.list_cond_switch) a.line.no_list = true;
}

}  // namespace

void reset_conditionals(Assembler& a) {
  a.pass.cond_off = false;
  a.cond.depth = 0;
  a.cond.live_depth = 0;
  a.cond.nested_off = false;
}

// Each turn of the loop scans one argument. In "A,,C" argument 2 starts on a separator and is
// empty, argument 3 is present, and argument 4 runs into the end and is missing.
bool macro_arg_present(const CondState& c, unsigned n) {
  const std::string text = c.in_macro_call ? c.macro_call_args : std::string("\n");
  auto at_end = [&](std::size_t i) { return i >= text.size() || text[i] == '\n' || text[i] == '*' || text[i] == ';'; };
  std::size_t i = 0;
  if (n == 0) return at_end(i);
  const char sep = c.macro_separator;
  for (unsigned k = 1;; ++k) {
    if (at_end(i)) return false;
    bool present = text[i] != sep;
    while (!at_end(i) && text[i] != sep) {
      const char ch = text[i];
      if (c.macro_delim_on && ch == c.macro_delim_open) {
        // A delimiter pair with nothing but blanks inside makes the argument count as empty.
        bool only_blanks = true;
        ++i;
        while (i < text.size() && text[i] != '\n' && text[i] != c.macro_delim_close) {
          if (!is_blank(text[i])) only_blanks = false;
          ++i;
        }
        if (i < text.size() && text[i] == c.macro_delim_close) ++i;
        if (only_blanks) present = false;
      } else if (ch == '\'' || ch == '"') {
        ++i;
        while (i < text.size() && text[i] != '\n' && text[i] != ch) ++i;
        if (i < text.size() && text[i] == ch) ++i;
      } else if (ch == '(') {
        // Nesting is counted so that separators inside do not split: in "(A,(B),C),D" the depth
        // runs 1, 2, 1, 0 and D is argument 2.
        int depth = 0;
        while (i < text.size() && text[i] != '\n') {
          if (text[i] == '(') ++depth;
          if (text[i] == ')' && --depth == 0) {
            ++i;
            break;
          }
          ++i;
        }
      } else {
        ++i;
      }
    }
    if (k == n) return present;
    if (i < text.size() && text[i] == sep) ++i;
    else return false;
  }
}

void if_directive(Assembler& a) { value_condition(a, true); }
void ife_directive(Assembler& a) { value_condition(a, false); }
void ifdef_directive(Assembler& a) { defined_condition(a, true); }
void ifndef_directive(Assembler& a) { defined_condition(a, false); }
void ifext_directive(Assembler& a) { external_condition(a, true); }
void ifnext_directive(Assembler& a) { external_condition(a, false); }
void ifrel_directive(Assembler& a) { relocatable_condition(a, true); }
void ifnrel_directive(Assembler& a) { relocatable_condition(a, false); }
void ifpage0_directive(Assembler& a) { page0_condition(a, true); }
void ifnpage0_directive(Assembler& a) { page0_condition(a, false); }
void ifsame_directive(Assembler& a) { string_condition(a, true); }
void ifnsame_directive(Assembler& a) { string_condition(a, false); }
void ifsseq_directive(Assembler& a) { substring_condition(a, true); }
void ifssneq_directive(Assembler& a) { substring_condition(a, false); }
void ifma_directive(Assembler& a) { macro_arg_condition(a, true); }
void ifnma_directive(Assembler& a) { macro_arg_condition(a, false); }

void else_directive(Assembler& a) {
  close_marks(a);
  CondState& c = a.cond;
  if (c.depth == 0) {
    // No IF is open: switching assembly off here would drop the rest of the source unseen.
    raise(a, Msg::cond_unbalance);
    return;
  }
  if (c.live_depth != c.depth) return;
  a.pass.cond_off = !a.pass.cond_off;
}

void endif_directive(Assembler& a) {
  close_marks(a);
  CondState& c = a.cond;
  if (c.depth == 0) {
    // No IF is open: the levels stay at 0, so that a later IF, ELSE and ENDIF pair as written.
    raise(a, Msg::cond_unbalance);
    return;
  }
  if (c.live_depth == c.depth) {
    // The level was opened while assembly was on, so on is the state to return to.
    a.pass.cond_off = false;
    c.live_depth -= 1;
  }
  c.depth -= 1;
}

}  // namespace vasm
