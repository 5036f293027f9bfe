// The debug directive lines: third-set text records whose offsets come from the source tracker.
#include "parser/statements/debug_lines.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "parser/frame/parser.h"

namespace vccpa {

namespace {

using formats::CodeSet;

// The code goes into the high byte of the record word, so 0x94 becomes 0x9400 behind the third-set
// escape word. Function start and end lines have no codes of their own: they reuse c_start_line
// and c_end_line and differ only in their text.
constexpr std::uint8_t c_start_line = 0x94;
constexpr std::uint8_t c_end_line = 0x95;
constexpr std::uint8_t whi_top_line = 0x96;
constexpr std::uint8_t for_top_line = 0x97;
constexpr std::uint8_t do_top_line = 0x98;
constexpr std::uint8_t c_goto_line = 0x99;
constexpr std::uint8_t if_top_line = 0xA3;
constexpr std::uint8_t for_adj_line = 0xA4;
constexpr std::uint8_t for_bot_line = 0xA5;
constexpr std::uint8_t whi_bot_line = 0xA6;
constexpr std::uint8_t if_else_line = 0xA7;
constexpr std::uint8_t sw_break_line = 0xA8;

bool enabled(const Parser& p) { return p.opt.debug_lines_flag; }

// Reads the character under the cursor, so the cursor must stand on a readable character of the
// section, its closing NUL included. The mode tells the tracker which kind of place is being asked
// for.
std::uint32_t offset(Parser& p, track_mode mode) {
  return track_source(p.dir.tracker, mode, p.diag.line_number, *p.cursor());
}

std::uint32_t line(const Parser& p) { return static_cast<std::uint32_t>(p.diag.line_number); }
unsigned level(const Parser& p) { return static_cast<unsigned>(p.flow.nesting_level); }

// The two words and the text are checked for room separately. When the code buffer is nearly full
// the words can go in while the text is left out whole; code_overflow is then set and
// flush_records stops the pass.
void put(Parser& p, std::uint8_t code, const std::string& text) {
  emit_record(p.io, CodeSet::third, code);
  emit_text(p.io, text);
}

// The attribute lets the compiler check the arguments against the format string. A text longer
// than 255 characters would be cut and lose its line end, so any variable-length argument has to
// be bounded by the caller.
[[gnu::format(printf, 1, 2)]] std::string format(const char* f, ...) {
  char text[256];
  std::va_list args;
  va_start(args, f);
  std::vsnprintf(text, sizeof text, f, args);
  va_end(args);
  return text;
}

}  // namespace

void debug_c_start(Parser& p) {
  if (!enabled(p) || p.dir.macro_line_flag) return;
  const std::uint32_t o = offset(p, track_mode::start);
  // The 0 in front and the h behind make the offset a hexadecimal constant that starts with a
  // digit: 255 is written as 0ffh.
  put(p, c_start_line, format("\t\t.c_start  0%" PRIx32 "h,%" PRIu32 "\n", o, line(p)));
}

void debug_c_end(Parser& p) {
  if (!enabled(p) || p.dir.macro_line_flag) return;
  const std::uint32_t o = offset(p, track_mode::end);
  put(p, c_end_line, format("\t\t.c_end\t0%" PRIx32 "h,%" PRIu32 "\n", o, line(p)));
}

void debug_whi_top(Parser& p, std::int32_t bottom) {
  if (!enabled(p)) return;
  const std::uint32_t o = offset(p, track_mode::condition);
  put(p, whi_top_line, format("\t\t.whi_top  0%" PRIx32 "h,?BOL%d,%u,%" PRIu32 "\n", o, bottom, level(p), line(p)));
}

void debug_if_top(Parser& p, std::int32_t bottom) {
  if (!enabled(p)) return;
  const std::uint32_t o = offset(p, track_mode::condition);
  put(p, if_top_line, format("\t\t.if_top\t0%" PRIx32 "h,?BOL%d,%u,%" PRIu32 "\n", o, bottom, level(p), line(p)));
}

void debug_for_top(Parser& p, std::int32_t n) {
  if (!enabled(p)) return;
  const std::uint32_t o = offset(p, track_mode::start);
  // One statement number names all three labels: n = 7 gives ?BOL7, ?FLB7 and ?FLA7.
  put(p, for_top_line,
      format("\t\t.for_top  0%" PRIx32 "h,?BOL%d,?FLB%d,?FLA%d,%u,%" PRIu32 "\n", o, n, n, n, level(p), line(p)));
}

void debug_for_adj(Parser& p) {
  if (!enabled(p)) return;
  const std::uint32_t o = offset(p, track_mode::start);
  put(p, for_adj_line, format("\t\t.for_adj  0%" PRIx32 "h,%" PRIu32 "\n", o, line(p)));
}

void debug_do_top(Parser& p, std::int32_t n) {
  if (!enabled(p)) return;
  const std::uint32_t o = offset(p, track_mode::start);
  put(p, do_top_line, format("\t\t.do_top\t0%" PRIx32 "h,?DCL%d,?BOL%d,%u,%" PRIu32 "\n", o, n, n, level(p), line(p)));
}

void debug_f_start(Parser& p) {
  if (!enabled(p)) return;
  const std::uint32_t o = offset(p, track_mode::start);
  put(p, c_start_line, format("\t\t.f_start  0%" PRIx32 "h,%" PRIu32 "\n", o, line(p)));
}

void debug_f_end(Parser& p) {
  if (!enabled(p)) return;
  // Asks with the start mode although a function ends here; debug_c_end is the one writer that
  // uses the end mode.
  const std::uint32_t o = offset(p, track_mode::start);
  put(p, c_end_line, format("\t\t.f_end\t0%" PRIx32 "h,%" PRIu32 "\n", o, line(p)));
}

void debug_if_else(Parser& p, std::int32_t else_label) {
  if (!enabled(p)) return;
  // No offset is written, so the tracker is not asked.
  put(p, if_else_line, format("\t\t.if_else  ?EOI%d,%u,%" PRIu32 "\n", else_label, level(p), line(p)));
}

void debug_for_bot(Parser& p) {
  if (!enabled(p)) return;
  put(p, for_bot_line, format("\t\t.for_bot  %u,%" PRIu32 "\n", level(p), line(p)));
}

void debug_whi_bot(Parser& p) {
  if (!enabled(p)) return;
  put(p, whi_bot_line, format("\t\t.whi_bot  %u,%" PRIu32 "\n", level(p), line(p)));
}

void debug_c_goto(Parser& p, std::string_view label) {
  if (!enabled(p)) return;
  const std::uint32_t o = offset(p, track_mode::start);
  // The copy supplies the NUL that %s needs, which a string_view does not promise, and its limit
  // of 64 characters keeps the line well inside the buffer of format.
  const std::string name(label.substr(0, 64));
  put(p, c_goto_line, format("\t\t.c_goto  0%" PRIx32 "h,?%s,%u,%" PRIu32 "\n", o, name.c_str(), level(p), line(p)));
}

void debug_sw_break(Parser& p) {
  if (!enabled(p)) return;
  put(p, sw_break_line, "\t\t.sw_break\n");
}

}  // namespace vccpa
