// The line loop of one pass: each line is read, its label defined, its operation dispatched,
// its bytes counted, its records written and the line listed with its error lines.
#include "assembler/line_loop.h"

#include <array>
#include <bit>
#include <cstdio>
#include <cstring>

#include "assembler/context.h"
#include "assembler/directives.h"
#include "assembler/labels.h"
#include "assembler/mnemonics.h"
#include "assembler/symbols.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vasm {

char current_char(const Assembler& a) { return a.src.line[a.line.cursor]; }

namespace {

// The first index from `p`, which holds a blank or TAB, of a character other than a blank or
// TAB in the line. A run of blanks is stepped over sixteen at a time where the processor has
// the vector compares, then a word of eight at a time where eight more
// characters follow: per byte, bit 7 of ((b & 0x7F) + 0x7F) | b is set unless b is zero, and
// the additions cannot carry from byte to byte.
std::size_t past_blank_run(std::string_view line, std::size_t p) {
  const char* s = line.data();
  // One or two blanks, mostly TABs: the line's LF comes after a blank at the latest.
  if (s[p + 1] != ' ' && s[p + 1] != '\t') return p + 1;
  if (s[p + 2] != ' ' && s[p + 2] != '\t') return p + 2;
  p += 3;
#if defined(__SSE2__)
  // Sixteen at a time where sixteen more follow: one compare per blank kind and a mask.
  const __m128i spaces = _mm_set1_epi8(' ');
  const __m128i tabs = _mm_set1_epi8('\t');
  while (p + 16 <= line.size()) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + p));
    const auto blank = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, spaces), _mm_cmpeq_epi8(v, tabs))));
    if (blank != 0xFFFF) return p + static_cast<std::size_t>(std::countr_one(blank));
    p += 16;
  }
#endif
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7FULL;
    while (p + 8 <= line.size()) {
      std::uint64_t w;
      std::memcpy(&w, s + p, 8);
      const std::uint64_t not_blank = ((((w ^ 0x2020202020202020ULL) & low7) + low7) | (w ^ 0x2020202020202020ULL)) &
                                      ((((w ^ 0x0909090909090909ULL) & low7) + low7) | (w ^ 0x0909090909090909ULL)) &
                                      ~low7;
      if (not_blank != 0) return p + static_cast<std::size_t>(std::countr_zero(not_blank) / 8);
      p += 8;
    }
  }
  while (s[p] == ' ' || s[p] == '\t') ++p;
  return p;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The first index from `p` of a character other than a blank or TAB. Tested here first: most
// fields start at once, and those calls are spared the call to the loop.
std::size_t past_blanks(std::string_view line, std::size_t p) {
  return is_blank(line[p]) ? past_blank_run(line, p) : p;
}

}  // namespace

char skip_blanks(Assembler& a) {
  a.line.cursor = past_blanks(a.src.line, a.line.cursor);
  return a.src.line[a.line.cursor];
}

bool is_separator(char c) { return c == ' ' || c == '\t' || c == ';' || c == '\n'; }

void advance_logical(Assembler& a, std::uint64_t n) {
  if (n == 0) return;
  if (a.obj.seg_size == 0) {
    a.line.logical_counter.add(n);
    return;
  }
  if (a.line.logical_counter.add(n, a.obj.addr_size / 2)) ++a.line.logical_segment;
}

namespace {

// Where the scans of the label and operation fields stop.
enum FieldStop : std::uint8_t {
  stop_blank = 1,      // blank, TAB
  stop_separator = 2,  // blank, TAB, ';', LF
  stop_label = 4,      // a label indented by blanks ends at a separator, '*' or ':'
  stop_name = 8,       // a label in column 1 ends at a blank, TAB, LF or ':'
};

constexpr std::array<std::uint8_t, 256> field_stops = [] {
  std::array<std::uint8_t, 256> t{};
  for (const char c : {' ', '\t'}) t[static_cast<unsigned char>(c)] |= stop_blank | stop_name;
  for (const char c : {' ', '\t', ';', '\n'}) t[static_cast<unsigned char>(c)] |= stop_separator | stop_label;
  for (const char c : {'*', ':'}) t[static_cast<unsigned char>(c)] |= stop_label;
  for (const char c : {'\n', ':'}) t[static_cast<unsigned char>(c)] |= stop_name;
  return t;
}();

// The first index from `i` whose character is one of `stops`; the line's LF ends every scan.
std::size_t scan_to(const char* s, std::size_t i, std::uint8_t stops) {
  while ((field_stops[static_cast<unsigned char>(s[i])] & stops) == 0) ++i;
  return i;
}

// Step 1: what the previous line left. Earlier passes count its bytes into the section, the
// final pass writes its records.
void close_previous_line(Assembler& a) {
  LineRecords& r = a.obj.line;
  if (a.pass.pass_number != 2) {
    if (!r.code.empty()) {
      a.line.location_counter.add(r.code.size());
      if (a.sect.current_section < a.sect.table.size()) {
        a.sect.table[a.sect.current_section].attributes |= objfmt::section_attr::not_empty;
        a.sect.table[a.sect.current_section].used = true;
      }
    }
    return;
  }
  if (r.origin.size() > origin_buffer_size || r.ds.size() > ds_buffer_size) {
    char text[80];
    std::snprintf(text, sizeof text, "%s Buffer Overflow at line : %ld\n",
                  r.origin.size() > origin_buffer_size ? "ORIGIN" : "DS",
                  static_cast<long>(a.line.listing_line_count));
    console_write(a, text);
    a.pass.write_error = true;
    return;
  }
  write_object_records(a);
}

void reset_line_state(Assembler& a) {
  a.obj.line.reset_line();
  a.latch.clear();
  LineState& l = a.line;
  l.cursor = 0;
  l.operand_start = 0;
  l.after_operation = 0;
  l.label.clear();
  l.has_label = false;
  l.operation.clear();
  l.operation_as_written = {};
  l.current_label = a.sym.dollar;
  l.operation_done = false;
  l.list_no_address = false;
  l.no_list = false;
  l.from_macro = false;
  l.list_cond_depth = false;
  l.list_off_line = false;
  l.list_byte_data = false;
  l.list_word_data = false;
  l.list_storage_line = false;
  l.list_block_start = false;
  l.long_repeat = false;
  l.list_equate = false;
  l.equate_relocatable = false;
  a.isa.range.unsigned_allowed = false;
}

// Step 9: the label field. Returns false for a line with nothing but a comment or nothing.
// `word_end` is set where the scan of an indented line found the end of the operation word,
// else 0.
bool parse_label_field(Assembler& a, std::size_t& word_end) {
  const std::string_view s = a.src.line;
  LineState& l = a.line;
  const char c0 = s[0];
  if (c0 == '\n' || c0 == '*' || c0 == ';') return false;
  if (c0 == '.') {
    l.cursor = 0;
    return true;
  }
  if (is_blank(c0)) {
    const std::size_t q = past_blank_run(s, 0);
    const std::size_t e = scan_to(s.data(), q, stop_label);
    if (s[e] == ':' && e > q) {
      l.label.clear();
      l.label.append(s.data() + q, std::min<std::size_t>(e - q, max_name));
      l.has_label = true;
      l.cursor = e + 1;
    } else {
      l.cursor = q;
      // Stopped at a separator, the scan went over the operation word: it is not scanned again.
      if (field_stops[static_cast<unsigned char>(s[e])] & stop_separator) word_end = e;
    }
    return true;
  }
  const std::size_t e = scan_to(s.data(), 0, stop_name);
  l.label.clear();
  l.label.append(s.data(), std::min<std::size_t>(e, max_name));
  l.has_label = true;
  l.cursor = s[e] == ':' ? e + 1 : e;
  return true;
}

// Step 10, first half: the operation word. False when the line has no operation.
bool parse_operation(Assembler& a, std::size_t word_end) {
  const std::string_view s = a.src.line;
  LineState& l = a.line;
  const char c = skip_blanks(a);
  if (c == '\n' || c == '*' || c == ';') return false;
  const std::size_t start = l.cursor;
  const std::size_t e = word_end > start ? word_end : scan_to(s.data(), start, stop_separator);
  const std::size_t n = std::min<std::size_t>(e - start, max_name);
  l.operation_as_written = s.substr(start, n);
  l.operation.size = n;
  char* op = l.operation.chars.data();
  const char* from = s.data() + start;
  if (n <= 8 && start + 8 <= s.size()) {
    // The usual short word: eight characters of the line at once, those past it landing in the
    // part of the array that the word's size leaves unread.
    std::uint64_t w;
    std::memcpy(&w, from, 8);
    w = upcase_word(w);
    std::memcpy(op, &w, 8);
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      const char ch = from[i];
      op[i] = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 32) : ch;
    }
  }
  l.after_operation = e;
  l.cursor = e;
  skip_blanks(a);
  l.operand_start = l.cursor;
  return true;
}

// A section's name written as the operation selects that section.
bool select_section_by_name(Assembler& a) {
  std::string_view name = a.line.operation_as_written;
  if (!name.empty() && name.front() == '.') name.remove_prefix(1);
  if (name.empty() || lookup_symbol(a, name, LookupUse::definition) == 0) return false;
  const SymbolEntry* s = a.sym.found_symbol;
  if (!(s->kind() & objfmt::kind::section_name)) return false;
  select_section(a, s->rec.section);
  return true;
}

void dispatch_operation(Assembler& a) {
  LineState& l = a.line;
  const std::string_view op = l.operation;
  if (a.pass.cond_off) {
    if (a.mac.macro_first && macro_call(a, op)) {
      l.cursor = a.src.line.size() - 1;
      return;
    }
    // A skipped line's operands are not read.
    if (!dispatch_directive(a, op) || a.pass.cond_off) {
      l.cursor = a.src.line.size() - 1;
      return;
    }
  } else {
    bool done = false;
    if (a.mac.macro_first) done = macro_call(a, op);
    if (!done) {
      if (assemble_mnemonic(a, op)) {
        ++l.instruction_count;
        done = true;
      }
    }
    if (!done && !a.mac.macro_first) done = macro_call(a, op);
    if (!done && !dispatch_directive(a, op) && !select_section_by_name(a)) {
      raise(a, Msg::illegal_mnemonic);
      l.cursor = a.src.line.size() - 1;
    }
  }
  const std::string_view s = a.src.line;
  if (l.operation_done) {
    const char c = skip_blanks(a);
    if (!is_separator(c)) {
      --l.cursor;
      if (!is_separator(s[l.cursor])) raise(a, Msg::extra_characters);
    }
  }
  const char c = s[l.cursor];
  if (!is_separator(c)) raise(a, Msg::extra_characters);
}

void wait_after_error(Assembler& a) {
  if (a.pass.pass_number != 2 || a.sw.quiet_flag) return;
  if (a.sw.saved_list_dest & (dest_printer | dest_disk)) return;
  if (a.sw.list_mode > list_full) return;
  if (a.console.pollable) {
    std::string ignored;
    read_console_line(a, ignored);
  }
  a.sw.list_dest = dest_terminal;
}

// An error found at the end of a pass: counted, and listed as an error line in the final pass.
void end_of_pass_error(Assembler& a, const char* text) {
  a.pass.error_count += 1;
  if (a.pass.pass_number != 2) return;
  a.lst.error_line = true;
  output_listing_text(a, std::string("       ***** ") + text + " *****\n");
  a.lst.error_line = false;
}

}  // namespace

void check_address_space_end(Assembler& a, std::uint64_t bytes) {
  if (a.obj.seg_size != 0 || bytes == 0) return;
  // The low 64 bits of the address of the last byte (a carry above them cannot change them).
  const std::uint64_t last = a.line.line_address.low64() + (bytes - 1);
  // A page-zero section ends with page zero: its bytes past 0xFF would wrap into the page's
  // other cells (or, placed there, leave page zero) when the module is placed.
  const bool page0 = a.sect.current_section < a.sect.table.size() && a.sect.table[a.sect.current_section].page0;
  const std::uint64_t end = page0 ? 0xFF : 0xFFFF;
  if (last > end || last < bytes - 1) raise(a, Msg::too_large);
}

void assemble_lines(Assembler& a) {
  LineState& l = a.line;
  bool first_line = true;
  bool line_open = true;  // a line's bytes and records (or the pass-start records) wait
  for (;;) {
    if (line_open) close_previous_line(a);
    line_open = false;
    if (a.pass.write_error || a.pass.mem_error) break;
    reset_line_state(a);
    if (a.pass.module_error || a.pass.stop_request == -1) break;
    const bool from_macro = a.mac.macro_expanding;
    if (from_macro) {
      if (!next_macro_line(a)) break;
    } else {
      if (!read_source_line(a)) break;
      SourceLevel& level = a.src.top();
      level.line_counter += 1;
      l.line_level = a.src.stack.size() - 1;
      l.line_number = level.line_counter;
      if (first_line && a.pass.pass_number == 2) put_source_position(a, 7);
      first_line = false;
    }
    line_open = true;
    l.lines_read += 1;
    if (!from_macro || a.lst.list_macro_switch) l.listing_line_count += 1;
    a.ops.reset();
    // page_header's own first tests, before the call: nothing to poll, no stop asked for, no
    // page full.
    if (a.console.pollable || a.pass.stop_request != 0 || (a.sw.list_dest != 0 && a.lst.page_lines >= a.lst.page_length)) {
      page_header(a);
    }
    if (a.pass.stop_request == -1) break;
    if (!from_macro && a.src.line_too_long) raise(a, Msg::line_too_long);

    // The "$" symbol takes the address of the line.
    SymbolEntry* dollar = a.sym.dollar;
    dollar->rec.value = l.logical_counter.b;
    dollar->rec.segment = l.logical_segment;
    dollar->rec.section = static_cast<std::uint16_t>(a.sect.current_section);
    dollar->rec.kind() = a.sect.absolute_mode ? 0 : objfmt::kind::relocatable;
    l.line_address = l.logical_counter;

    // A line skipped by a false conditional is listed without an address.
    const bool skipped = a.pass.cond_off;
    bool with_address = false;
    if (a.mod.comment_mode && comment_block_line(a)) {  // its own first test, before the call
      l.no_list = false;
    } else if (a.mac.macro_defining) {
      store_macro_line(a);
    } else if (from_macro && a.mac.current.shown_only) {
      show_macro_line(a);
    } else if (std::size_t word_end = 0; parse_label_field(a, word_end)) {
      with_address = !skipped;
      const bool has_operation = parse_operation(a, word_end);
      if (!has_operation && l.has_label) l.list_storage_line = true;  // LINKLIST record 17
      if (l.has_label) {
        define_label(a, l.label);
        if (a.pass.mem_error) break;
      }
      if (has_operation) dispatch_operation(a);
    }

    if (!a.obj.line.code.empty()) check_address_space_end(a, a.obj.line.code.size());
    const bool error = a.latch.line_error_flag;
    if (error) a.pass.error_count += 1;
    if (a.pass.pass_number == 2 || a.lst.runtime_listing || a.lst.list_pass1_switch) {
      const bool counted_only =
          !error && !a.pass.module_error &&
          (l.no_list || (!a.lst.list_on && a.sw.list_dest == 0) ||
           (a.pass.cond_off && !a.lst.list_cond_switch));
      const bool anywhere = (a.sw.list_dest != 0) || error;
      if (!counted_only && anywhere) list_line(a, with_address && !l.list_no_address, true);
      if (error) wait_after_error(a);
    }
    if (l.list_off_line) a.sw.list_dest = 0;  // LIST OFF takes effect after its own line
    advance_logical(a, a.obj.line.code.size());
    // A MODULE or ENDMOD error ends the pass; it is reported even when it ends pass 1.
    if (a.pass.module_error && a.pass.pass_number != 2) list_line(a, false, true);
    if (a.mod.exit_requested) {
      // EXIT: the line is reported, then the assembly stops.
      if (a.pass.pass_number != 2) list_line(a, false, true);
      operator_stop(a);
      break;
    }
  }
  if (line_open) close_previous_line(a);
  a.obj.line.code.clear();
  // An IF left open, or else a macro left open, is reported as an error line of the listing.
  const bool stopped = a.pass.stop_request == -1;
  if (!stopped && !a.pass.module_error && a.cond.depth > 0) {
    end_of_pass_error(a, message_row(Msg::cond_unbalance).text);
  } else if (!stopped && !a.pass.write_error && !a.pass.mem_error &&
             (a.mac.macro_defining || a.mac.macro_expanding)) {
    end_of_pass_error(a, "MISSING ENDM OR MACEND DIRECTIVE DETECTED AT END OF ASSEMBLY");
  }
}

}  // namespace vasm
