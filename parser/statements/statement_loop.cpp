// The loop that drives the pass: directive lines, inline assembly, keywords, function headers
// and bodies, blocks, the closing of control-flow statements, switch ends, for clauses and
// expression statements, with a flush of the records before every statement.
#include "parser/statements/statement_loop.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "formats/intermediate_record.h"
#include "parser/declarations/functions.h"
#include "parser/declarations/keywords.h"
#include "parser/frame/parser.h"
#include "parser/statements/directives.h"
#include "parser/statements/debug_lines.h"
#include "parser/statements/function_frame.h"
#include "parser/statements/statement_keywords.h"
#include "parser/statements/statement_records.h"
#include "parser/expressions/expression_parser.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace {

constexpr std::uint8_t reset_optimizer_operation = 0xBA;
constexpr std::uint8_t pass_through = 0x51;

// One line of inline assembly, passed through as it stands.
void pass_assembly_line(Parser& p) {
  p.stmt.else_allowed_flag = false;
  PassIO& io = p.io;
  emit_record(io, formats::CodeSet::primary, reset_optimizer_operation);
  emit_record(io, formats::CodeSet::primary, pass_through);
  const char* c = p.cursor();
  if (c == io.section_start() || c[-1] != '\n') {
    emit_byte(io, '\t');
    emit_byte(io, '\t');
  }
  for (;;) {
    const char*& k = p.cursor();
    while (*k != '\n' && *k != '\0') emit_byte(io, static_cast<std::uint8_t>(*k++));
    if (*k == '\n') break;
    // The line runs on into the next section.
    flush_records(io, p.diag);
    if (io.system_error_flag || io.end_of_input_flag) break;
    read_section(io, p.diag);
    if (io.system_error_flag) break;
  }
  emit_byte(io, '\n');
  emit_byte(io, 0);
  if (*p.cursor() == '\n') {
    ++p.diag.line_number;
    ++p.cursor();
  }
  const bool source_records = io.source_records_flag;
  io.source_records_flag = false;
  io.source_text_start = io.source_text_end = p.cursor();
  flush_output(io, p.diag);
  io.source_records_flag = source_records;
}

// A line that begins with '.'. The cursor is on the '.'.
void directive_line(Parser& p) {
  p.stmt.else_allowed_flag = false;
  const char* dot = p.cursor();
  ++p.cursor();
  if (lookup_directive(p) == 1) {
    // A directive line without records of its own (.line, .filename) is no statement's
    // source: the text of the next one begins after it.
    if (p.io.source_text_start == dot && p.io.source_carry.empty() && p.io.code_buffer.empty()) {
      p.io.source_text_start = p.cursor();
    }
    return;
  }
  p.cursor() = dot;
  if (p.dir.asm_mode_flag) {
    pass_assembly_line(p);
    return;
  }
  report(p.diag, msg::illegal_compiler_directive);
  const char*& c = p.cursor();
  while (*c != '\n' && *c != '\0') ++c;
}

// Whether an "else" stands after the statement just closed: one ';' (or the '}' of the body
// just closed) is stepped over, then blanks, line ends and directive lines, looking on into the
// input when the section ends there. Nothing moves.
bool else_follows(const Parser& p) {
  const char* c = p.io.section_cursor;
  if (*c == ';' || *c == '}') ++c;
  // The rest of the section, then what the next section will read.
  std::string ahead;
  const char* end = c;
  for (; *end != '\0' && ahead.size() < 256; ++end) ahead += *end;
  if (*end == '\0') {
    const std::string& in = p.io.input_text;
    ahead += in.substr(std::min(p.io.input_pos, in.size()), 256);
  }
  // Blanks, line ends and directive lines are stepped over.
  std::size_t i = 0;
  bool line_start = false;
  while (i < ahead.size()) {
    const char k = ahead[i];
    if (k == '\n') {
      line_start = true;
      ++i;
    } else if (k == ' ' || k == '\t' || k == '\r' || k == '\f') {
      ++i;
    } else if (k == '.' && line_start) {
      while (i < ahead.size() && ahead[i] != '\n') ++i;
    } else {
      break;
    }
  }
  const std::string_view rest = std::string_view(ahead).substr(i);
  if (!rest.starts_with("else")) return false;
  const char after = rest.size() > 4 ? rest[4] : '\0';
  return after == ' ' || after == '\t' || after == '\n' || after == '\r' || after == ';' || after == ',' ||
         after == ':' || after == '{' || after == '(' || after == ')' || after == '*';
}

void switch_end(Parser& p);

// Close the open statement (its state popped, except a do's, which its while ends).
void close_one(Parser& p) {
  StatementState& s = p.stmt;
  ControlState& f = p.flow;
  const LabelStates& l = f.labels;
  const std::uint32_t kind = context::kind(s.statement_context);
  switch (kind) {
    case context::if_statement:
      write_ba_bf(p);
      write_if_else_is_not_next(p);
      write_label(p, "?BOL", l.bottom_label);
      s.else_allowed_flag = true;
      save_as_closed(p);
      pop_label_group(p);
      --f.nesting_level;
      break;
    case context::else_branch:
      write_ba_bf(p);
      write_label(p, "?EOI", l.else_label);
      save_as_closed(p);
      pop_label_group(p);
      --f.nesting_level;
      break;
    case context::else_if:
      write_ba_bf(p);
      write_if_else_is_not_next(p);
      write_label_text(p, "?EOI" + std::to_string(l.else_label) + ":\t.equal\t$\n?BOL" + std::to_string(l.bottom_label));
      s.else_allowed_flag = true;
      save_as_closed(p);
      pop_label_group(p);
      --f.nesting_level;
      ++f.labels.construct_label_counter;
      break;
    case context::for_loop:
      debug_for_bot(p);
      write_jump(p, "?FLA", l.top_label);
      write_label(p, "?BOL", l.bottom_label);
      f.closed_context = kind;
      pop_label_group(p);
      --f.nesting_level;
      write_ba_bf(p);
      break;
    case context::while_loop:
      debug_whi_bot(p);
      write_jump(p, "?TOL", l.top_label);
      write_label(p, "?BOL", l.bottom_label);
      f.closed_context = kind;
      pop_label_group(p);
      --f.nesting_level;
      write_ba_bf(p);
      break;
    case context::do_loop:
      f.closed_context = kind;
      s.do_while_pending_flag = true;
      write_ba_bf(p);
      break;
    case context::switch_statement:
      // A switch whose body is one statement without braces ends with it.
      switch_end(p);
      break;
    default:
      break;
  }
}

// A complete statement: the open statement closes when this ends its braced body or its single
// statement, and so on outwards while single statements end here. An else that follows belongs
// to the nearest if statement without one: the cascade stops at the first if it closed, and goes
// on through the statements that cannot take it (if (a) if (b) x; else y; else z;).
void close_statements(Parser& p) {
  StatementState& s = p.stmt;
  const char* c = p.cursor();
  for (int guard = 0; guard < 100000 && !p.io.system_error_flag; ++guard) {
    const std::uint32_t ctx = s.statement_context;
    const std::uint32_t kind = context::kind(ctx);
    if (kind == context::function_level || kind == context::case_block) break;
    const bool single = (ctx & context::single_statement) != 0;
    // A braced switch ends at its own '}' (the switch end of the statement loop).
    const bool body_end =
        kind != context::switch_statement && *c == '}' && p.sym.block_depth - 1 == p.flow.labels.context_depth;
    if (!single && !body_end) break;
    close_one(p);
    if (s.do_while_pending_flag) break;
    const bool now_single = (s.statement_context & context::single_statement) != 0;
    if (!now_single) break;
    const bool takes_else = kind == context::if_statement || kind == context::else_if;
    if (takes_else && else_follows(p)) break;
  }
  s.statement_done_flag = false;
}

// The '}' of a switch's body: its case list, and the offset of the list in its switch record.
void switch_end(Parser& p) {
  PassIO& io = p.io;
  SwitchStacks& sw = p.flow.switches;
  const std::int32_t bottom = p.flow.labels.bottom_label;
  write_label(p, "?BOL", bottom);
  pop_label_group(p);
  formats::CaseList list;
  std::uint64_t offset = 0;
  bool have_switch = !sw.case_count_stack.empty();
  bool long_switch = false;
  if (have_switch) {
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(sw.case_count_stack.back()), sw.case_stack.size());
    long_switch = !sw.switch_flag_stack.empty() && (sw.switch_flag_stack.back() & switch_flag_long) != 0;
    sw.case_count_stack.pop_back();
    for (std::size_t i = sw.case_stack.size() - n; i < sw.case_stack.size(); ++i) {
      const auto value = static_cast<std::uint32_t>(sw.case_stack[i].value);
      list.cases.push_back({long_switch ? value : value & 0xFFFF, static_cast<std::uint16_t>(sw.case_stack[i].label)});
    }
    sw.case_stack.resize(sw.case_stack.size() - n);
    offset = sw.switch_offset_stack.back();
    sw.switch_offset_stack.pop_back();
    list.flags = static_cast<std::uint8_t>(sw.switch_flag_stack.back() & ~switch_flag_long);
    sw.switch_flag_stack.pop_back();
    if ((list.flags & formats::case_flag_has_default) != 0 && !sw.default_label_stack.empty()) {
      list.default_label = static_cast<std::uint16_t>(sw.default_label_stack.back());
      sw.default_label_stack.pop_back();
    } else {
      list.default_label = static_cast<std::uint16_t>(bottom);
    }
  }
  io.source_text_end = p.cursor();
  flush_output(io, p.diag);
  if (have_switch && error_count() == 0 && !io.system_error_flag && io.writer != nullptr) {
    if (!io.writer->end_switch(offset, list, long_switch)) io.system_error_flag = true;
  }
  write_ba_bf(p);
}

// A '{' inside a function: a new block.
void block_start(Parser& p) {
  if (p.flow.block_stack.size() >= block_stack_entries) {
    stop_pass(p.io, p.diag, "Internal Limit. Maximum Nesting Exceeded\n");
    return;
  }
  p.flow.block_stack.push_back(p.decl.block_local_count);
  p.decl.block_local_count = 0;
  ++p.sym.block_depth;
  ++p.cursor();
}

// Skip blanks and line ends without leaving the section.
void skip_space(Parser& p) { p.skip_blanks(); }

// One clause of a for statement (condition_flag set, for_phase counting down).
void for_clause(Parser& p) {
  StatementState& s = p.stmt;
  const LabelStates& l = p.flow.labels;
  const char*& c = p.cursor();
  --s.for_phase;
  switch (s.for_phase) {
    case 3:
      if (*c != ';') {
        debug_c_start(p);
        parse_expression(p);
        debug_c_end(p);
        skip_space(p);
      }
      if (*c == ';') ++c;
      write_ba_bf(p);
      write_label(p, "?FLC", l.top_label);
      s.statement_done_flag = false;
      break;
    case 2:
      if (*c != ';') {
        debug_for_top(p, l.bottom_label);
        parse_expression(p);
        debug_c_end(p);
        skip_space(p);
      }
      if (*c == ';') ++c;
      write_jump(p, "?FLB", l.top_label);
      write_label(p, "?FLA", l.top_label);
      s.statement_done_flag = false;
      write_ba(p);
      break;
    default:
      // The expression reads the ')' that ends the clauses; an empty clause leaves it here.
      if (*c != ')') {
        debug_for_adj(p);
        parse_expression(p);
        debug_c_end(p);
        skip_space(p);
      } else {
        ++c;
      }
      write_jump(p, "?FLC", l.top_label);
      write_label(p, "?FLB", l.top_label);
      s.condition_flag = false;
      s.for_phase = 0;
      skip_space(p);
      if (*c == ';') s.statement_done_flag = true;
      else if (*c == '{') s.statement_context &= ~context::single_statement;
      write_ba_bf(p);
      break;
  }
}

// An expression statement, or the condition of the open statement.
void expression_statement(Parser& p) {
  StatementState& s = p.stmt;
  const char*& c = p.cursor();
  const char* start = c;
  if (*c != ';') {
    if (s.condition_flag) {
      switch (context::kind(s.statement_context)) {
        case context::for_loop:
        case context::else_branch:
        case context::switch_statement:
          debug_c_start(p);
          break;
        case context::if_statement:
        case context::else_if:
          if (*c != '(') report(p.diag, msg::syntax_error);
          else debug_if_top(p, p.flow.labels.bottom_label);
          break;
        default:
          debug_whi_top(p, p.flow.labels.bottom_label);
          break;
      }
    } else {
      debug_c_start(p);
    }
    parse_expression(p);
    debug_c_end(p);
  }
  skip_space(p);
  if (s.condition_flag) {
    // A condition that ends at ';' without its ')' is taken as ended there.
    if (*c == ';') s.condition_end = true;
    if (s.condition_end) {
      s.condition_flag = false;
      s.condition_end = false;
      if (*c == ';') {
        s.statement_done_flag = true;
      } else if (*c == '{') {
        s.statement_context &= ~context::single_statement;
        s.statement_done_flag = false;
      } else {
        s.statement_done_flag = false;
      }
    } else if (c == start) {
      // The condition did not begin: refused, so that the loop goes on.
      s.condition_flag = false;
      report(p.diag, msg::syntax_error);
      if (*c != '\0' && *c != '{' && *c != '}') ++c;
    }
  } else if (s.label_ended) {
    // A goto label: the statement it labels follows and completes the open statement (the
    // label may be the unbraced body of an if, else, loop or do). An empty statement or a
    // braced block is that statement, as after a condition.
    s.label_ended = false;
    s.statement_done_flag = false;
    if (*c == ';') {
      if (context::kind(s.statement_context) != context::function_level) s.statement_done_flag = true;
    } else if (*c == '{') {
      s.statement_context &= ~context::single_statement;
    }
  } else {
    // An expression statement ends at its ';': "return 0 }" lacks one.
    if (c != start && p.expr.ended_at_brace) report(p.diag, msg::syntax_error);
    if (context::kind(s.statement_context) != context::function_level) s.statement_done_flag = true;
  }
  if (c == start && *c != ';' && *c != '{' && *c != '}' && *c != '\0') {
    // Text no expression begins with.
    report(p.diag, msg::syntax_error);
    ++c;
  }
}

// One statement; false when the section is used up.
bool statement(Parser& p) {
  StatementState& s = p.stmt;
  const char*& c = p.cursor();
  if (s.switch_operand_done) {
    s.switch_operand_done = false;
    switch_record(p);
    if (p.io.system_error_flag) return false;
  }
  while (*c == ' ' || *c == '\t' || *c == '\n' || *c == '\f') {
    if (*c == '\n') ++p.diag.line_number;
    ++c;
  }
  if (*c == '\0') return false;
  if (*c == '.') {
    directive_line(p);
    return true;
  }
  if (p.dir.asm_mode_flag) {
    pass_assembly_line(p);
    return true;
  }
  s.jump_statement_flag = false;
  s.statement_ends_flag = false;
  // A declaration abandoned after an error leaves no typedef state to the next statement.
  p.decl.typedef_flag = p.decl.typedef_form_pending = false;
  const bool keyword = match_keyword(p) == 1;
  if (!keyword && p.decl.in_struct_flag && *c != '}' && *c != ';') {
    report(p.diag, msg::keyword_expected);
    while (*c != '{' && *c != '\n' && *c != ';' && *c != '\0') ++c;
    return true;
  }
  if (!keyword && s.do_while_pending_flag) {
    report(p.diag, msg::do_while_missing);
    s.do_while_pending_flag = false;
  }
  if (keyword && !p.decl.func_name_stack.empty() && !p.decl.func_def_pending) {
    s.else_allowed_flag = false;
    parse_prototypes(p);
    return true;
  }
  // A jump, and a keyword whose statement ends at the ';' at the cursor, complete the statement.
  const bool statement_ends = s.jump_statement_flag || s.statement_ends_flag;
  if (!statement_ends) {
    s.else_allowed_flag = false;
    if (keyword) {
      if (s.do_while_pending_flag) {
        report(p.diag, msg::do_while_missing);
        s.do_while_pending_flag = false;
        return true;
      }
      s.statement_done_flag = false;
      p.skip_blanks();
      if (!s.condition_flag && *c == ';') ++c;
      return true;
    }
  } else {
    if (s.do_while_pending_flag) {
      report(p.diag, msg::do_while_missing);
      s.do_while_pending_flag = false;
      return true;
    }
    s.else_allowed_flag = false;
    s.statement_done_flag = true;
  }
  const bool inside = s.in_function_flag;
  const std::uint32_t kind = context::kind(s.statement_context);
  if (*c == '}' && s.statement_context != context::function_level) {
    s.else_allowed_flag = false;
    s.statement_done_flag = true;
  }
  if (inside && p.sym.param_decl_flag && !p.decl.in_struct_flag) {
    function_body_start(p);
    return true;
  }
  if (inside && *c == '}' && kind == context::switch_statement &&
      p.sym.block_depth - 1 == p.flow.labels.context_depth) {
    switch_end(p);
    s.statement_done_flag = false;
    block_end(p);
    // The switch was the single statement of the statement now open.
    if ((s.statement_context & context::single_statement) != 0 && s.in_function_flag) close_statements(p);
    return true;
  }
  if (inside && *c == '}' && kind == context::case_block) {
    pop_label_group(p);
    s.statement_done_flag = false;
    block_end(p);
    // The braced case was the one statement of an unbraced switch.
    if ((s.statement_context & context::single_statement) != 0 && s.in_function_flag) close_statements(p);
    return true;
  }
  if (s.statement_done_flag && s.statement_context != context::function_level) close_statements(p);
  if (*c == ';' && !s.condition_flag) {
    ++c;
    return true;
  }
  if (inside && *c == '{') {
    block_start(p);
    return true;
  }
  if (inside && *c == '}') {
    block_end(p);
    return true;
  }
  if (inside) {
    if (s.condition_flag && kind == context::for_loop && s.for_phase != 0) for_clause(p);
    else expression_statement(p);
    return true;
  }
  if (*c == ';') {
    ++c;
    return true;
  }
  if (*c == '}') {
    // A brace that closes more than was opened.
    report(p.diag, msg::unbalanced_braces);
    ++c;
    return true;
  }
  parse_function_header(p);
  return true;
}

}  // namespace

void refuse_statement(Parser& p) {
  report(p.diag, msg::syntax_error);
  const char*& c = p.cursor();
  char quote = 0;
  while (*c != '\0') {
    const char k = *c++;
    if (k == '\n') ++p.diag.line_number;
    if (quote != 0) {
      if (k == '\\' && *c != '\0') {
        if (*c == '\n') ++p.diag.line_number;
        ++c;
      } else if (k == quote || k == '\n') {
        quote = 0;
      }
      continue;
    }
    if (k == '"' || k == '\'') quote = k;
    if (k == ';' || k == '}') break;
  }
}

void parse_statements(Parser& p) {
  PassIO& io = p.io;
  while (!io.input_done_flag) {
    io.source_text_end = p.cursor();
    flush_records(io, p.diag);
    if (io.system_error_flag) return;
    if (io.stray_nul) {
      // A NUL byte of the input ended the last section: no C text holds one.
      io.stray_nul = false;
      report(p.diag, msg::syntax_error);
    }
    read_section(io, p.diag);
    p.skip_blanks();
    // Source text not yet written (a statement that gave no records so far, a declaration
    // that runs on into this section) stays for the next statement's records.
    if (io.source_carry.empty()) io.source_text_start = p.cursor();
    for (;;) {
      if (io.system_error_flag || pass_support::state().mem_error != 0) return;
      if (io.input_done_flag) break;
      io.source_text_end = p.cursor();
      flush_records(io, p.diag);
      if (io.system_error_flag) return;
      p.skip_blanks();
      if (io.source_text_start == io.source_text_end) io.source_text_start = p.cursor();
      if (error_count() >= error_limit) return;
      if (!statement(p)) break;
    }
  }
  // A file that ends inside a function body (or a block of one) is refused.
  if ((p.sym.block_depth != 0 || p.stmt.in_function_flag)) report(p.diag, msg::unbalanced_braces);
}

}  // namespace vccpa
