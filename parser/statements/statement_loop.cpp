// The statement loop at file level: directive lines, inline assembly, keywords and function
// headers, with a flush of the records before every statement.
#include "parser/statements/statement_loop.h"

#include "formats/intermediate_record.h"
#include "parser/declarations/functions.h"
#include "parser/declarations/keywords.h"
#include "parser/frame/parser.h"
#include "parser/statements/directives.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace {

constexpr std::uint8_t reset_optimizer_operation = 0xBA;
constexpr std::uint8_t pass_through = 0x51;

bool must_stop(const Parser& p) {
  return p.io.system_error_flag || pass_support::state().mem_error != 0 || p.io.input_done_flag;
}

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
  if (lookup_directive(p) == 1) return;
  p.cursor() = dot;
  if (p.dir.asm_mode_flag) {
    pass_assembly_line(p);
    return;
  }
  report(p.diag, msg::illegal_compiler_directive);
  const char*& c = p.cursor();
  while (*c != '\n' && *c != '\0') ++c;
}

// One statement; false when the section is used up.
bool statement(Parser& p) {
  const char*& c = p.cursor();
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
  p.stmt.jump_statement_flag = false;
  const bool keyword = match_keyword(p) == 1;
  if (keyword && !p.decl.func_name_stack.empty() && !p.decl.func_def_pending) {
    p.stmt.else_allowed_flag = false;
    parse_prototypes(p);
    return true;
  }
  if (!p.stmt.jump_statement_flag) {
    p.stmt.else_allowed_flag = false;
    if (keyword) {
      p.stmt.statement_done_flag = false;
      p.skip_blanks();
      if (!p.stmt.condition_flag && *c == ';') ++c;
      return true;
    }
  }
  if (*c == ';') {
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
    io.source_text_start = p.cursor();
    for (;;) {
      if (must_stop(p)) return;
      io.source_text_end = p.cursor();
      flush_records(io, p.diag);
      if (io.system_error_flag) return;
      p.skip_blanks();
      io.source_text_start = p.cursor();
      if (error_count() >= error_limit) return;
      if (!statement(p)) break;
    }
  }
  if (p.sym.block_depth != 0) report(p.diag, msg::unbalanced_braces);
}

}  // namespace vccpa
