// Output buffers and emission primitives: every line the pass writes goes through here.
#include "codegen/output.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "codegen/messages.h"
#include "pass_support/compiler_state.h"

namespace codegen {

namespace {

// The bytes of a word (8 or 4 bytes) from `from` to `to`, each blank as a TAB: a blank byte
// becomes a TAB by an exclusive or with 0x29. Per byte, bit 7 of ((t & 0x7F) + 0x7F) | t is clear
// only where t (the byte xor 0x20) is zero, and the additions cannot carry from byte to byte.
template <typename Word>
void copy_word_blanks_as_tabs(char* to, const char* from) {
  constexpr Word low7 = static_cast<Word>(0x7F7F7F7F7F7F7F7FULL);
  constexpr Word blank = static_cast<Word>(0x2020202020202020ULL);
  Word w;
  std::memcpy(&w, from, sizeof w);
  const Word t = w ^ blank;
  const Word blanks = static_cast<Word>(~(((t & low7) + low7) | t) & ~low7);
  w ^= static_cast<Word>((blanks >> 7) * 0x29);
  std::memcpy(to, &w, sizeof w);
}

// Sixteen bytes at a time, in the compiler's portable vector form: each lane equal to a blank
// compares as all ones and keeps 0x29 for the exclusive or.
using Lanes16 = std::int8_t __attribute__((vector_size(16)));

void copy_16_blanks_as_tabs(char* to, const char* from) {
  Lanes16 w;
  std::memcpy(&w, from, sizeof w);
  w ^= (w == ' ') & 0x29;
  std::memcpy(to, &w, sizeof w);
}

}  // namespace

// A word at a time; the last word may overlap the one before it (the bytes it copies again
// come out the same).
void copy_blanks_as_tabs(char* to, const char* from, std::size_t n) {
  if (n >= 16) {
    for (std::size_t i = 0; i + 16 < n; i += 16) copy_16_blanks_as_tabs(to + i, from + i);
    copy_16_blanks_as_tabs(to + n - 16, from + n - 16);
    return;
  }
  if (n < 4) {
    for (std::size_t i = 0; i < n; ++i) to[i] = from[i] == ' ' ? '\t' : from[i];
    return;
  }
  if (n < 8) {
    copy_word_blanks_as_tabs<std::uint32_t>(to, from);
    copy_word_blanks_as_tabs<std::uint32_t>(to + n - 4, from + n - 4);
    return;
  }
  for (std::size_t i = 0; i + 8 < n; i += 8) copy_word_blanks_as_tabs<std::uint64_t>(to + i, from + i);
  copy_word_blanks_as_tabs<std::uint64_t>(to + n - 8, from + n - 8);
}

namespace {

// Output is written to the file whenever this much has gathered.
constexpr std::size_t file_block_size = 64 * 1024;

// The text with every blank as a TAB, as put() would put it.
void put_blanks_as_tabs(Generator& g, std::string_view text) {
  Output& o = g.out;
  const std::size_t n = std::min(text.size(), line_buffer_limit + 1 - std::min(o.line_kept(), line_buffer_limit + 1));
  o.line_put += text.size();
  copy_blanks_as_tabs(o.block.reserve_more(n), text.data(), n);
  o.block.added(n);
}

bool is_empty_template(std::string_view text) { return text.empty() || text.front() == '\n'; }

// Writes the output buffer (nothing of a line being built is in it). Not inline: it is the
// rare end of flush_line_buffer, which runs for every record.
[[gnu::noinline]] void write_block(Generator& g) {
  Output& o = g.out;
  if (o.block.empty()) return;
  if (o.file == nullptr) {
    o.written += o.block.view();
  } else if (!o.write_error && !o.file->write_unbuffered(o.block.view())) {
    o.write_error = true;
  }
  o.block.clear();
  o.line_start = 0;
}

}  // namespace

void put_to_limit(Generator& g, std::string_view bytes) {
  Output& o = g.out;
  o.line_put += bytes.size();
  const std::size_t room = line_buffer_limit + 1 - std::min(o.line_kept(), line_buffer_limit + 1);
  o.block.append(bytes.data(), std::min(room, bytes.size()));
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

namespace {

// A CR goes before every LF of the line being built that does not already follow one. Kept
// out of flush_line_buffer, which runs for every record, so that its usual path stays short.
[[gnu::noinline]] void add_carriage_returns(Output& o) {
  const std::string line(o.block.view().substr(o.line_start));
  o.block.shrink_to(o.line_start);
  char previous = o.block.empty() ? '\0' : o.block.back();
  for (const char c : line) {
    if (c == '\n' && previous != '\r') o.block.push_back('\r');
    o.block.push_back(c);
    previous = c;
  }
}

[[gnu::cold, gnu::noinline]] void report_line_overflow(Output& o) {
  say(msg::output_overflow);
  o.write_error = true;
}

}  // namespace

void flush_line_buffer(Generator& g) {
  Output& o = g.out;
  if (pass_support::state().crlf_flag != 0 && o.line_kept() != 0) add_carriage_returns(o);
  if (o.line_put > line_buffer_limit) report_line_overflow(o);
  o.line_start = o.block.size();
  o.line_put = 0;
  if (o.block.size() >= file_block_size) write_block(g);
}

void flush_output(Generator& g) { write_block(g); }

}  // namespace codegen
