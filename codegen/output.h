// The line buffer, the output file buffer and the writers every handler uses: templates,
// texts, operand names, the pass's own labels and the section select lines.
#pragma once

#include <cstddef>
#include <string_view>

#include "codegen/generator.h"

namespace codegen {

// Appends raw bytes to the line buffer (nothing is kept past its limit plus one byte).
void put_to_limit(Generator& g, std::string_view bytes);
inline void put(Generator& g, std::string_view bytes) {
  Output& o = g.out;
  if (o.line_kept() + bytes.size() > line_buffer_limit + 1) {
    put_to_limit(g, bytes);
    return;
  }
  o.line_put += bytes.size();
  o.block.append(bytes.data(), bytes.size());
}
inline void put(Generator& g, char c) {
  Output& o = g.out;
  ++o.line_put;
  if (o.line_kept() <= line_buffer_limit) o.block.push_back(c);
}
// Takes back the last byte put into the line buffer.
inline void unput(Generator& g) {
  g.out.block.pop_back();
  g.out.line_put -= 1;
}
// Copies n bytes, each blank as a TAB.
void copy_blanks_as_tabs(char* to, const char* from, std::size_t n);
// Appends a decimal number.
void put_number(Generator& g, long value);

// The program select line (two TABs, ".program" and suffix, LF); current_section := 1.
void select_program(Generator& g);
// The program select line when another section is current.
void ensure_program(Generator& g);

// A code template: nothing when it is empty (no text, or only a LF); otherwise the program
// select line when needed, two TABs, the text with every blank as a TAB, a LF; the routine it
// names is marked used.
void emit_template_line(Generator& g, std::string_view text, Routine routine = Routine::none);
// The same without the program section check.
void emit_template_line_here(Generator& g, std::string_view text, Routine routine = Routine::none);
// "jsr NAME" / "jmp NAME" of a run-time routine, as a template.
void emit_call(Generator& g, Routine routine);
void emit_jump(Generator& g, Routine routine);
// Text with every blank as a TAB, no LF added; the first selects the program section first.
void emit_text_in_program(Generator& g, std::string_view text);
void emit_text(Generator& g, std::string_view text);
// An operand's text without its leading blanks.
void emit_operand_text(Generator& g, const OperandSlot& slot);
// The same with a leading '_' written as the symbol prefix character while banked_flag is set.
void emit_operand_name(Generator& g, const OperandSlot& slot);
// "?CGL" and cgl_label_number.
void emit_cgl_label(Generator& g);
// The code label line: label ':' TAB [TAB when at most 6 characters] ".equal" TAB "$" LF.
void emit_label_line(Generator& g, std::string_view label);

// Moves the line buffer to the output buffer (reporting an overflow) and empties it.
void flush_line_buffer(Generator& g);
// Writes what is left in the output buffer to the file.
void flush_output(Generator& g);

}  // namespace codegen
