// Output buffers and emission primitives: every line the pass writes goes through here.
#include "codegen/output.h"

#include <cstdio>

#include "codegen/messages.h"
#include "pass_support/compiler_state.h"

namespace codegen {

namespace {

// Output is written to the file whenever this much has gathered.
constexpr std::size_t file_block_size = 64 * 1024;

void put_blanks_as_tabs(Generator& g, std::string_view text) {
  for (;;) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) break;
    put(g, text.substr(0, blank));
    put(g, '\t');
    text.remove_prefix(blank + 1);
  }
  put(g, text);
}

bool is_empty_template(std::string_view text) { return text.empty() || text.front() == '\n'; }

void write_block(Generator& g) {
  if (g.out.block.empty()) return;
  if (g.out.file == nullptr) {
    g.out.written += g.out.block;
  } else if (!g.out.write_error && !g.out.file->write(g.out.block)) {
    g.out.write_error = true;
  }
  g.out.block.clear();
}

}  // namespace

void put(Generator& g, std::string_view bytes) {
  g.out.line_put += bytes.size();
  const std::size_t room = line_buffer_limit + 1 - std::min(g.out.line.size(), line_buffer_limit + 1);
  g.out.line.append(bytes.data(), std::min(room, bytes.size()));
}

void put(Generator& g, char c) {
  ++g.out.line_put;
  if (g.out.line.size() <= line_buffer_limit) g.out.line.push_back(c);
}

void put_number(Generator& g, long value) {
  char buffer[24];
  const int n = std::snprintf(buffer, sizeof buffer, "%ld", value);
  put(g, std::string_view(buffer, static_cast<std::size_t>(n)));
}

void select_program(Generator& g) {
  put(g, "\t\t.");
  put(g, g.section_names[section_program]);
  put(g, '\n');
  g.current_section = section_program;
}

void ensure_program(Generator& g) {
  if (g.current_section != section_program) select_program(g);
}

void emit_template_line_here(Generator& g, std::string_view text, Routine routine) {
  if (is_empty_template(text)) return;
  put(g, "\t\t");
  put_blanks_as_tabs(g, text);
  put(g, '\n');
  if (routine != Routine::none) g.routine_used[static_cast<std::size_t>(routine)] = true;
}

void emit_template_line(Generator& g, std::string_view text, Routine routine) {
  if (is_empty_template(text)) return;
  ensure_program(g);
  emit_template_line_here(g, text, routine);
}

void emit_call(Generator& g, Routine routine) {
  ensure_program(g);
  put(g, "\t\tjsr\t");
  put(g, routine_name(routine));
  put(g, '\n');
  g.routine_used[static_cast<std::size_t>(routine)] = true;
}

void emit_jump(Generator& g, Routine routine) {
  ensure_program(g);
  put(g, "\t\tjmp\t");
  put(g, routine_name(routine));
  put(g, '\n');
  g.routine_used[static_cast<std::size_t>(routine)] = true;
}

void emit_text_in_program(Generator& g, std::string_view text) {
  ensure_program(g);
  put_blanks_as_tabs(g, text);
}

void emit_text(Generator& g, std::string_view text) { put_blanks_as_tabs(g, text); }

namespace {

std::string_view without_leading_blanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

}  // namespace

void emit_operand_text(Generator& g, const OperandSlot& slot) { put(g, without_leading_blanks(slot.text)); }

void emit_operand_name(Generator& g, const OperandSlot& slot) {
  const std::string_view text = without_leading_blanks(slot.text);
  const auto& state = pass_support::state();
  if (state.banked_flag && !text.empty() && text.front() == '_') {
    put(g, state.symbol_prefix_char);
    put(g, text.substr(1));
  } else {
    put(g, text);
  }
}

void emit_cgl_label(Generator& g) {
  put(g, "?CGL");
  put_number(g, g.cgl_label_number);
}

void emit_label_line(Generator& g, std::string_view label) {
  put(g, label);
  put(g, label.size() <= 6 ? ":\t\t.equal\t$\n" : ":\t.equal\t$\n");
}

void flush_line_buffer(Generator& g) {
  const bool crlf = pass_support::state().crlf_flag != 0;
  if (!crlf) {
    g.out.block.append(g.out.line);
  } else {
    char previous = g.out.block.empty() ? '\0' : g.out.block.back();
    for (const char c : g.out.line) {
      // A CR goes before every LF that does not already follow one.
      if (c == '\n' && previous != '\r') g.out.block.push_back('\r');
      g.out.block.push_back(c);
      previous = c;
    }
  }
  if (g.out.line_put > line_buffer_limit) {
    say(msg::output_overflow);
    g.out.write_error = true;
  }
  g.out.line.clear();
  g.out.line_put = 0;
  if (g.out.block.size() >= file_block_size) write_block(g);
}

void flush_output(Generator& g) { write_block(g); }

}  // namespace codegen
