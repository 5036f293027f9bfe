// Stand-in for the expression parser until it is built: writes nothing and steps to the end of
// the expression (the ';' of a statement, the ')' that closes a condition, or the ')' that ends
// the third clause of a "for"), counting lines, and says what the callers read afterwards:
// condition_end after a condition's closing parenthesis, switch_operand_done after a switch
// operand. A name followed by ':' defines a goto label of the function.
#include "parser/expressions/expression_parser.h"

#include <string>

#include "parser/frame/parser.h"

namespace vccpa {

namespace {

// "name:" at the cursor (not "name::"): the label is entered and the cursor left behind ':'.
bool label_definition(Parser& p) {
  const char*& c = p.cursor();
  const char* k = c;
  std::string name(1, prefix_c_name);
  while (*k != '\0' && ctc::sep_chk(*k) == 0) {
    if (name.size() < symbol_name_size) name += *k;
    ++k;
  }
  if (name.size() == 1) return false;
  while (*k == ' ' || *k == '\t') ++k;
  if (*k != ':' || k[1] == ':') return false;
  std::string probe = name;
  if (lookup_symbol(p.sym, p.diag, probe)) {
    report(p.diag, msg::redefinition_of_symbol, {name});
  } else if (p.flow.function_labels.function_label_list.size() >= max_function_labels) {
    report(p.diag, msg::label_limit, {static_cast<int>(max_function_labels), name.substr(1)});
  } else {
    clear_name_area(p.sym);
    p.sym.symbol_staging.set_name(name);
    p.sym.new_symbol = nullptr;
    insert_symbol(p.sym, p.diag);
    if (p.sym.new_symbol != nullptr) {
      p.sym.new_symbol->sy_qual_flags = qual_flag::goto_label;
      p.flow.function_labels.add_label(p.sym.new_symbol);
    }
  }
  c = k + 1;
  return true;
}

}  // namespace

void parse_expression(Parser& p) {
  StatementState& s = p.stmt;
  const std::uint32_t kind = s.statement_context & ~0x4000u;
  const bool for_clause = s.condition_flag && kind == 0x08;
  const bool closing_paren_ends = s.condition_flag && (!for_clause || s.for_phase == 1);
  s.condition_end = false;
  s.switch_operand_done = false;
  if (!s.condition_flag && label_definition(p)) return;
  const char*& c = p.cursor();
  int depth = for_clause && s.for_phase == 1 ? 1 : 0;
  for (; *c != '\0'; ++c) {
    const char k = *c;
    if (k == '\n') ++p.diag.line_number;
    if (k == '"' || k == '\'') {
      for (++c; *c != '\0' && *c != k && *c != '\n'; ++c) {
        if (*c == '\\' && c[1] != '\0') ++c;
      }
      if (*c == '\0') break;
      if (*c == '\n') ++p.diag.line_number;
      continue;
    }
    if (k == '(') {
      ++depth;
    } else if (k == ')') {
      if (depth == 0) break;
      if (--depth == 0 && closing_paren_ends) {
        ++c;
        s.condition_end = true;
        break;
      }
    } else if ((k == ';' || k == '{' || k == '}') && depth == 0) {
      break;
    }
  }
  if (s.condition_flag && kind == 0x20) s.switch_operand_done = true;
  s.start_in_paren = false;
}

}  // namespace vccpa
