// Statement keywords: each opens a control-flow statement (saving the enclosing label state) or
// writes a jump; the switch keywords keep the per-switch stacks the switch's end writes out.
#include "parser/statements/statement_keywords.h"

#include <string>

#include "parser/declarations/data_definitions.h"
#include "parser/expressions/expression_parser.h"
#include "parser/frame/parser.h"
#include "parser/statements/debug_lines.h"
#include "parser/statements/goto_labels.h"
#include "parser/statements/statement_records.h"

namespace vccpa {

namespace {

using formats::CodeSet;
constexpr std::uint8_t goto_jump = 0x4B;  // third set

bool in_function(Parser& p) {
  if (p.stmt.in_function_flag) return true;
  report(p.diag, msg::unrecognized_keyword);
  return false;
}

std::uint32_t open_kind(const Parser& p) { return context::kind(p.stmt.statement_context); }

void start_condition(Parser& p) {
  p.stmt.condition_flag = true;
  p.stmt.condition_end = false;
}

// A switch's stacks exist (some switch is open in this function).
bool switch_open(const Parser& p) { return !p.flow.switches.case_count_stack.empty(); }

// An empty statement (';') at the cursor is the body the keyword just opened or labelled.
void empty_body(Parser& p) {
  p.skip_blanks();
  if (*p.cursor() == ';') p.stmt.statement_ends_flag = true;
}

// After case or default: a '{' opens a braced case block that keeps the switch's labels.
void braced_case_block(Parser& p) {
  p.skip_blanks();
  if (*p.cursor() != '{') {
    empty_body(p);
    return;
  }
  if (p.flow.block_stack.size() >= block_stack_entries) {
    stop_pass(p.io, p.diag, "Internal Limit. Maximum Nesting Exceeded\n");
    return;
  }
  if (!push_label_group(p)) return;
  ++p.cursor();
  ++p.sym.block_depth;
  p.stmt.statement_context = context::case_block;
  p.flow.labels.context_depth = p.sym.block_depth;
  p.flow.block_stack.push_back(p.decl.block_local_count);
  p.decl.block_local_count = 0;
}

// The ?SWL label of a case or default; its number is taken and the counter advances.
std::int32_t case_label(Parser& p) {
  const std::int32_t n = p.flow.case_label_counter++;
  write_label(p, "?SWL", n);
  return n;
}

// The newest label state (open or saved) whose kind is one of `kinds`; its top or bottom label
// in `label` and its kind in `found`. False when the function level is reached first.
bool enclosing_state(Parser& p, std::uint32_t kinds, std::uint32_t& found, std::int32_t& top, std::int32_t& bottom) {
  const std::uint32_t k = open_kind(p);
  if ((k & kinds) != 0) {
    found = k;
    top = p.flow.labels.top_label;
    bottom = p.flow.labels.bottom_label;
    return true;
  }
  const std::vector<std::int32_t>& s = p.flow.labels.label_state_stack;
  // Groups of five words: top, bottom, else, depth, context (newest at the end).
  for (std::size_t end = s.size(); end >= 5; end -= 5) {
    const std::uint32_t kind = context::kind(static_cast<std::uint32_t>(s[end - 1]));
    if (kind == context::function_level) return false;
    if ((kind & kinds) != 0) {
      found = kind;
      top = s[end - 5];
      bottom = s[end - 4];
      return true;
    }
  }
  return false;
}

// Whether a case or default label stands in the body of a switch: directly, or nested in other
// statements of it (C lets a case label any statement of the switch body). The label belongs
// to the innermost open switch.
bool in_switch(Parser& p) {
  std::uint32_t found = 0;
  std::int32_t top = 0;
  std::int32_t bottom = 0;
  return enclosing_state(p, context::switch_statement | context::case_block, found, top, bottom);
}

}  // namespace

void kw_if(Parser& p, int) {
  if (!in_function(p)) return;
  if (!open_statement(p, context::if_statement | context::single_statement)) return;
  ++p.flow.nesting_level;
  start_condition(p);
}

void kw_while(Parser& p, int) {
  if (!in_function(p)) return;
  StatementState& s = p.stmt;
  LabelStates& l = p.flow.labels;
  write_ba_bf(p);
  if (!s.do_while_pending_flag) {
    if (!open_statement(p, context::while_loop | context::single_statement)) return;
    ++p.flow.nesting_level;
    start_condition(p);
    write_label(p, "?TOL", l.top_label);
    return;
  }
  // The condition of a do loop.
  write_label(p, "?DCL", l.top_label);
  s.do_while_pending_flag = false;
  start_condition(p);
  p.skip_blanks();
  p.io.source_text_end = p.cursor();
  flush_records(p.io, p.diag);
  if (p.io.system_error_flag) return;
  p.skip_blanks();
  p.io.source_text_start = p.cursor();
  debug_c_start(p);
  const char* before = p.cursor();
  parse_expression(p);
  debug_c_end(p);
  s.condition_flag = false;
  s.condition_end = false;
  write_jump(p, "?TOL", l.top_label);
  write_label(p, "?BOL", l.bottom_label);
  pop_label_group(p);
  --p.flow.nesting_level;
  p.skip_blanks();
  if (*p.cursor() == ';') {
    // The do statement ends at this ';': the statement loop closes its single-statement parents.
    s.statement_ends_flag = true;
  } else {
    report(p.diag, msg::missing_semicolon);
    if (p.cursor() == before && *p.cursor() != '\0' && *p.cursor() != '}') ++p.cursor();
  }
}

void kw_do(Parser& p, int) {
  if (!in_function(p)) return;
  write_ba_bf(p);
  p.stmt.do_while_pending_flag = false;
  p.stmt.condition_flag = false;
  const std::uint32_t single = *p.cursor() == '{' ? 0 : context::single_statement;
  if (!open_statement(p, context::do_loop | single)) return;
  ++p.flow.nesting_level;
  write_label(p, "?TOL", p.flow.labels.top_label);
  debug_do_top(p, p.flow.labels.bottom_label);
  empty_body(p);
}

void kw_for(Parser& p, int) {
  if (!in_function(p)) return;
  if (!open_statement(p, context::for_loop | context::single_statement)) return;
  ++p.flow.nesting_level;
  start_condition(p);
  p.skip_blanks();
  if (*p.cursor() == '(') ++p.cursor();
  else report(p.diag, msg::missing_left_paren);
  p.stmt.for_phase = 4;
}

void kw_switch(Parser& p, int) {
  if (!in_function(p)) return;
  // A '{' after the operand clears the single-statement bit, as for the loops; an unbraced
  // body ends the switch with its one statement.
  if (!open_statement(p, context::switch_statement | context::single_statement)) return;
  start_condition(p);
}

void switch_record(Parser& p) {
  PassIO& io = p.io;
  SwitchStacks& sw = p.flow.switches;
  if (sw.switch_flag_stack.size() >= max_open_switches) {
    stop_pass(io, p.diag, "Switch Flag Stack Overflow\n");
    return;
  }
  io.source_text_end = p.cursor();
  flush_output(io, p.diag);
  std::uint64_t offset = 0;
  const bool long_operand = sw.operand_long;
  sw.operand_long = false;
  if (error_count() == 0 && !io.system_error_flag && io.writer != nullptr) {
    const auto at = io.writer->begin_switch(long_operand ? formats::case_list_long_type : 0);
    if (at) offset = *at;
    else io.system_error_flag = true;
  }
  sw.switch_offset_stack.push_back(offset);
  sw.case_count_stack.push_back(0);
  sw.switch_flag_stack.push_back(long_operand ? switch_flag_long : 0);
}

void kw_case(Parser& p, int) {
  if (!in_function(p)) return;
  write_ba_bf(p);
  if (!in_switch(p)) report(p.diag, msg::case_not_in_switch);
  // The constant's text: up to the ':' that ends it, a LF or the NUL.
  const char*& c = p.cursor();
  std::string text;
  // A ':' of a "?" inside the constant belongs to it; quoted characters are taken whole.
  int questions = 0;
  while (*c != '\0' && *c != '\n' && !(*c == ':' && questions == 0)) {
    if (*c == '\'' || *c == '"') {
      const char quote = *c;
      text += *c++;
      while (*c != '\0' && *c != '\n' && *c != quote) {
        if (*c == '\\' && c[1] != '\0' && c[1] != '\n') text += *c++;
        text += *c++;
      }
      if (*c == quote) text += *c++;
      continue;
    }
    if (*c == '?') ++questions;
    if (*c == ':') --questions;
    text += *c++;
  }
  std::int32_t value = 0;
  bool refused = false;  // a label that is no constant takes no place among the cases
  SwitchStacks& sw = p.flow.switches;
  if (*c != ':') {
    report(p.diag, msg::missing_case_colon);
  } else {
    ++c;
    const int errors = error_count();
    const std::uint32_t v = evaluate_text(p, text + " ");
    refused = error_count() != errors;
    // A long switch compares all 32 bits of its constants; the others their low 16 bits.
    const bool long_switch = switch_open(p) && (sw.switch_flag_stack.back() & switch_flag_long) != 0;
    value = long_switch ? static_cast<std::int32_t>(v) : static_cast<std::int16_t>(static_cast<std::uint16_t>(v & 0xFFFF));
  }
  if (!switch_open(p)) {
    // No switch: the label only, no stack is touched.
    case_label(p);
    braced_case_block(p);
    return;
  }
  if (sw.case_stack.size() >= max_open_cases) {
    stop_pass(p.io, p.diag, "Case Stack Overflow\n");
    return;
  }
  const std::int32_t count = sw.case_count_stack.back();
  const std::size_t first = sw.case_stack.size() - static_cast<std::size_t>(count);
  sw.case_stack.push_back({value, p.flow.case_label_counter});
  ++sw.case_count_stack.back();
  case_label(p);
  for (std::size_t i = first; i + 1 < sw.case_stack.size() && !refused; ++i) {
    if (sw.case_stack[i].value == value) {
      report(p.diag, msg::duplicate_case);
      return;
    }
  }
  braced_case_block(p);
}

void kw_default(Parser& p, int) {
  if (!in_function(p)) return;
  write_ba_bf(p);
  if (!in_switch(p)) report(p.diag, msg::case_not_in_switch);
  const char*& c = p.cursor();
  if (*c != ':') report(p.diag, msg::missing_case_colon);
  else ++c;
  SwitchStacks& sw = p.flow.switches;
  if (!switch_open(p)) {
    case_label(p);
    braced_case_block(p);
    return;
  }
  if ((sw.switch_flag_stack.back() & formats::case_flag_has_default) != 0) {
    // A second default: reported, and its label is not the switch's default.
    report(p.diag, msg::duplicate_case);
    case_label(p);
    braced_case_block(p);
    return;
  }
  sw.switch_flag_stack.back() |= formats::case_flag_has_default;
  sw.default_label_stack.push_back(p.flow.case_label_counter);
  case_label(p);
  braced_case_block(p);
}

void kw_break(Parser& p, int) {
  if (!in_function(p)) return;
  p.stmt.jump_statement_flag = true;
  write_ba_bf(p);
  const std::uint32_t k = open_kind(p);
  if (k == context::switch_statement) {
    debug_sw_break(p);
    write_jump(p, "?BOL", p.flow.labels.bottom_label);
    return;
  }
  constexpr std::uint32_t targets =
      context::for_loop | context::while_loop | context::do_loop | context::switch_statement | context::case_block;
  std::uint32_t found = 0;
  std::int32_t top = 0;
  std::int32_t bottom = 0;
  if (!enclosing_state(p, targets, found, top, bottom)) report(p.diag, msg::illegal_break);
  write_jump(p, "?BOL", bottom);
}

void kw_continue(Parser& p, int) {
  if (!in_function(p)) return;
  p.stmt.jump_statement_flag = true;
  write_ba_bf(p);
  std::uint32_t found = 0;
  std::int32_t top = 0;
  std::int32_t bottom = 0;
  if (!enclosing_state(p, context::for_loop | context::while_loop | context::do_loop, found, top, bottom)) {
    report(p.diag, msg::illegal_continue);
  }
  write_jump(p, found == context::for_loop ? "?FLA" : found == context::do_loop ? "?DCL" : "?TOL", top);
}

void kw_else(Parser& p, int) {
  if (!in_function(p)) return;
  StatementState& s = p.stmt;
  ControlState& f = p.flow;
  LabelStates& l = f.labels;
  if (!s.else_allowed_flag) report(p.diag, msg::unbalanced_else);
  s.else_allowed_flag = false;
  const char*& c = p.cursor();
  const bool else_if = c[0] == 'i' && c[1] == 'f' && ctc::sep_chk(c[2]) == 1;
  if (else_if) {
    c += 2;
    p.skip_blanks();
    start_condition(p);
    ++l.construct_label_counter;
    if (!push_label_group(p)) return;
    s.statement_context = context::else_if | context::single_statement;
    ++f.nesting_level;
    l.context_depth = p.sym.block_depth;
    l.top_label = f.closed_top_label;
    l.bottom_label = l.construct_label_counter;
    l.else_label = f.closed_else_label;
    write_else_is_next(p);
    write_jump(p, "?EOI", l.else_label);
    debug_if_else(p, l.else_label);
    write_label(p, "?BOL", f.closed_bottom_label);
    write_ba_bf(p);
    return;
  }
  if (!push_label_group(p)) return;
  ++f.nesting_level;
  if (context::kind(f.closed_context) == context::else_if) ++l.construct_label_counter;
  s.statement_context = context::else_branch;
  l.context_depth = p.sym.block_depth;
  l.top_label = f.closed_top_label;
  l.bottom_label = f.closed_bottom_label;
  l.else_label = f.closed_else_label;
  write_else_is_next(p);
  write_jump(p, "?EOI", l.else_label);
  debug_if_else(p, l.else_label);
  write_label(p, "?BOL", l.bottom_label);
  if (*c != '{') s.statement_context |= context::single_statement;
  s.condition_end = false;
  write_ba_bf(p);
  empty_body(p);
}

void kw_goto(Parser& p, int) {
  if (!in_function(p)) return;
  p.stmt.jump_statement_flag = true;
  write_ba_bf(p);
  const char*& c = p.cursor();
  const char* name_at = c;
  std::string name(1, prefix_c_name);
  while (*c != '\0' && ctc::sep_chk(*c) == 0) {
    if (name.size() < symbol_name_size) name += *c;
    ++c;
  }
  FunctionLabels& labels = p.flow.function_labels;
  const std::string label = goto_label_text(labels, p.sym, name);
  {
    const char* here = c;
    c = name_at;
    debug_c_goto(p, std::string_view(label).substr(1));
    c = here;
  }
  // Only a label of the function counts as defined: an object of the name is no label.
  if (defined_goto_label(labels, name) == nullptr) {
    std::vector<std::string>& table = labels.forward_goto_table;
    bool listed = false;
    for (const std::string& n : table) listed = listed || names_match(n, name);
    if (!listed) {
      if (table.size() >= max_forward_gotos) {
        report(p.diag, msg::forward_label_limit, {static_cast<int>(max_forward_gotos), name.substr(1)});
      } else {
        table.push_back(name);
      }
    }
  }
  emit_record(p.io, CodeSet::third, goto_jump);
  emit_text(p.io, label);
  debug_c_end(p);
}

}  // namespace vccpa
