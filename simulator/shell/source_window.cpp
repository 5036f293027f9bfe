// The assembly source window: the source line of the program counter shown in the code field's place, and its scroll mode.
#include "simulator/shell/source_window.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "screenkit/keys.h"
#include "simulator/machine/access.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/paged_memory.h"
#include "simulator/shell/memory_spaces.h"
#include "simulator/shell/shell.h"
#include "simulator/shell/source_files.h"

namespace vshell {

namespace {

namespace key = screenkit::key;

// Turns a program address into a highlighted line of source text, using the debug record kept for
// that address: its file number picks the text and its source offset picks the line. The normal
// display follows the machine's program counter and loads another file when the record names one;
// the scroll mode runs its own key loop and moves a separate address within the loaded file. Both
// lay out the rows in the shared window state, whose positions are byte offsets into the text, and
// then draw from it. The text must therefore be loaded before the scroll mode starts.
constexpr int err_seek_source = 402;
constexpr int err_breakpoint_table_full = 106;

std::uint32_t le32(const vsim::dcf_record& r, std::size_t at) {
  // Each byte is widened before its shift, so a top byte of 80 hex or more does not run into the
  // sign bit of an int.
  return static_cast<std::uint32_t>(r.bytes[at]) | static_cast<std::uint32_t>(r.bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(r.bytes[at + 2]) << 16 | static_cast<std::uint32_t>(r.bytes[at + 3]) << 24;
}

void put32(vsim::dcf_record& r, std::size_t at, std::uint32_t v) {
  for (std::size_t i = 0; i < 4; ++i) r.bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void message_and_wait(vsim::machine& m, const std::string& text) {
  vsim::display_message(m, text);
  vsim::press_any_key_to_continue(m);
  vsim::remove_message(m);
}

// Lines of the loaded source text.
std::uint32_t line_start(const std::string& t, std::uint32_t at) {
  // A record's offset may lie past the text; pulling it back to the end keeps t[at - 1] in range.
  // In "ab\ncd", offset 4 gives 3, the start of "cd".
  if (at > t.size()) at = static_cast<std::uint32_t>(t.size());
  while (at > 0 && t[at - 1] != '\n') --at;
  return at;
}
// The start of the next line, or none at the end of the text.
bool next_line(const std::string& t, std::uint32_t& at) {
  const std::size_t nl = t.find('\n', at);
  // A newline that ends the text starts no further line: in "a\nb\n" the line at 2 is the last. On
  // false, at is left unchanged.
  if (nl == std::string::npos || nl + 1 >= t.size()) return false;
  at = static_cast<std::uint32_t>(nl + 1);
  return true;
}
bool previous_line(const std::string& t, std::uint32_t& at) {
  if (at == 0) return false;
  // Expects at to be a line start: at - 1 is then the newline ending the line before, and the
  // search back from it finds that line's start.
  at = line_start(t, at - 1);
  return true;
}
bool line_is_empty(const std::string& t, std::uint32_t at) {
  return at >= t.size() || t[at] == '\n' || (t[at] == '\r' && at + 1 < t.size() && t[at + 1] == '\n');
}

// Step 3 of the display: the line counted forward from the screen start.
void place_forward(asm_source_window& w, std::uint32_t target) {
  int row = asm_first_row;
  std::uint32_t at = w.screen_start;
  // The count may run one row past the window, to 13, which tells a target just below the last row
  // from one that is visible.
  while (at < target && row < asm_last_row + 1) {
    if (!next_line(w.text, at)) break;
    ++row;
  }
  // The target is below the window or is not a line start reachable from here, so the view
  // restarts with it on the first row.
  if (at != target || row > asm_last_row) {
    w.screen_start = target;
    w.highlighted_row = asm_first_row;
    return;
  }
  w.highlighted_row = row;
  // Keeps lines below the highlight in view by moving the text up at most two lines per call. A
  // target found on row 8 ends on row 6; one on row 6 ends on row 5.
  for (int i = 0; i < 2 && w.highlighted_row > 5; ++i) {
    std::uint32_t next = w.screen_start;
    if (!next_line(w.text, next)) break;
    w.screen_start = next;
    --w.highlighted_row;
  }
}

// Up to two lines of context above a line shown on the first row.
void add_context(asm_source_window& w) {
  for (int i = 0; i < 2; ++i) {
    std::uint32_t prev = w.screen_start;
    // An empty line ends the context, and so does reaching the text's first line, which is not
    // brought in. With two lines taken, the highlight goes from row 2 to row 4.
    if (!previous_line(w.text, prev) || prev == 0 || line_is_empty(w.text, prev)) break;
    w.screen_start = prev;
    ++w.highlighted_row;
  }
}

void show_pc_field(shell& s, std::uint32_t address) {
  if (!s.ui.screen || !s.ui.main) return;
  const int field = s.ui.main->field_by_name("SOURCE_PC");
  if (field < 0) return;
  char text[32];
  std::snprintf(text, sizeof text, " PC : %0*lX ", static_cast<int>(s.m.target.program_address_size),
                static_cast<unsigned long>(address));
  s.ui.screen->put(*s.ui.main, field, text);
  s.ui.screen->show(*s.ui.main, field, screenkit::Display::refresh);
}

// One row as drawn: tabs every 8 source columns, carriage returns left out, the hidden
// columns dropped; true when a character of the source became visible.
bool row_text(const std::string& t, std::uint32_t at, int offset, std::string& out) {
  std::string expanded;
  for (std::size_t i = at; i < t.size() && t[i] != '\n'; ++i) {
    if (t[i] == '\r') continue;
    if (t[i] == '\t') {
      // The space is added before the test, so a tab at column 8 still advances, to 16; one at
      // column 3 goes to 8.
      do expanded += ' ';
      while (expanded.size() % 8 != 0);
    } else {
      expanded += t[i];
    }
  }
  // The length is compared first because substr throws when the offset is beyond the string's end.
  out = static_cast<int>(expanded.size()) > offset ? expanded.substr(static_cast<std::size_t>(offset)) : "";
  const bool visible = !out.empty();
  out.resize(asm_fill_col - asm_first_col + 1, ' ');
  out.resize(asm_text_cols, ' ');
  // The source is cut at 48 columns; this blank makes 49, columns 31 to 79, so the last column
  // shows no source.
  out += ' ';
  return visible;
}

void draw(shell& s, int highlight_attr) {
  asm_source_window& w = s.ui.asm_source;
  if (!s.ui.screen) return;
  // The second pass is for scrolling right past the longest visible line. If that line has 20
  // columns, offset 20 leaves the rows blank, so the offset drops to 19 and they are drawn again.
  for (int pass = 0; pass < 2; ++pass) {
    bool any = false;
    std::uint32_t at = w.screen_start;
    bool more = at < w.text.size();
    for (int row = asm_first_row; row <= asm_last_row; ++row) {
      std::string text(asm_fill_col - asm_first_col + 1, ' ');
      const int attr = row == w.highlighted_row ? highlight_attr : asm_text_attr;
      if (more) {
        // Recorded while drawing, when the layout is final; a later move up compares its target
        // with this offset.
        if (row == w.highlighted_row) w.highlight_offset = at;
        // row_text stands first so that it runs for each row; with any in front, the rows after
        // the first visible one would stay blank.
        any = row_text(w.text, at, w.column_offset, text) || any;
        more = next_line(w.text, at);
      }
      s.ui.screen->put_chars(row, asm_first_col, text, attr);
    }
    if (any || w.column_offset == 0) break;
    --w.column_offset;
  }
}

// Loads the source file of a record's file number; false after its message.
bool switch_file(shell& s, std::uint32_t file_number) {
  asm_source_window& w = s.ui.asm_source;
  const std::string* stored = source_file_name(s.symbols, file_number);
  const std::string name = stored ? *stored : std::string();
  const std::string path = stored ? find_source_file(name, s.files.code_filename) : std::string();
  if (path.empty()) {
    message_and_wait(s.m, "Can't Find File '" + name + "'");
    return false;
  }
  // Binary mode keeps the text byte for byte as stored, since the records' offsets index straight
  // into it.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in || in.bad()) {
    message_and_wait(s.m, "Bad Status Read for File '" + name + "'");
    return false;
  }
  // The window changes only once the read has succeeded, so after a failure the previous file and
  // its text are still in place.
  w.current_file_number = file_number;
  w.file_path = path;
  w.text = text.str();
  return true;
}

bool same_file_line(shell& s, std::uint32_t address) {
  const dcf_fields f = dcf_at(s.m, address);
  // Offsets mean something only in the loaded text, so a source line of another file does not
  // count.
  return is_asm_line(f.code) && f.file_number == s.ui.asm_source.current_file_number;
}

}  // namespace

dcf_fields read_dcf_fields(const vsim::dcf_record& r) {
  return {.code = r.bytes[0],
          .flags = r.bytes[1],
          .src_begin = le32(r, 2),
          .src_end = le32(r, 6),
          .file_number = le32(r, 10),
          .line_number = le32(r, 14),
          .address = le32(r, 18)};
}

vsim::dcf_record make_dcf_record(const dcf_fields& f) {
  // The offsets mirror those in read_dcf_fields; a change to one layout needs the same change in
  // the other.
  vsim::dcf_record r;
  r.bytes[0] = f.code;
  r.bytes[1] = f.flags;
  put32(r, 2, f.src_begin);
  put32(r, 6, f.src_end);
  put32(r, 10, f.file_number);
  put32(r, 14, f.line_number);
  put32(r, 18, f.address);
  return r;
}

dcf_fields dcf_at(vsim::machine& m, std::uint32_t address) {
  vsim::dcf_record r;
  // The empty result has code 0, which is_asm_line rejects, so callers need no separate failure
  // test.
  if (!vsim::get_dcf_record(m, address, r)) return {};
  return read_dcf_fields(r);
}

int display_assembly_source(shell& s) {
  asm_source_window& w = s.ui.asm_source;
  w.program_counter = vsim::gt_pc(s.m);
  const dcf_fields f = dcf_at(s.m, w.program_counter);
  if (!is_asm_line(f.code)) {
    vsim::error(s.m, err_seek_source);
    return 1;
  }
  bool context = false;
  // Compared in 64 bits because the window starts with file number -1, which no unsigned record
  // number equals; the first display thus loads its file.
  if (static_cast<std::int64_t>(f.file_number) != w.current_file_number) {
    if (!switch_file(s, f.file_number)) return 1;
    w.highlighted_row = asm_first_row;
    w.screen_start = w.highlight_offset = line_start(w.text, f.src_begin);
    context = true;
  } else {
    const std::uint32_t target = line_start(w.text, f.src_begin);
    if (target >= w.screen_start) {
      place_forward(w, target);
      // Context is added only when the line landed on the first row; lower down, the lines above
      // it are already showing.
      context = w.highlighted_row == asm_first_row;
    } else {
      w.screen_start = target;
      w.highlighted_row = asm_first_row;
    }
  }
  if (context) add_context(w);
  show_pc_field(s, w.program_counter);
  draw(s, asm_highlight_attr);
  return 0;
}

int ssf_display_assembly_source(shell& s, std::uint32_t address, bool forward) {
  asm_source_window& w = s.ui.asm_source;
  const dcf_fields f = dcf_at(s.m, address);
  // The record's file number is not checked here; callers pass addresses whose line is in the
  // loaded text.
  const std::uint32_t target = line_start(w.text, f.src_begin);
  if (forward && target >= w.screen_start) {
    place_forward(w, target);
  } else if (target >= w.screen_start && target < w.highlight_offset) {
    place_forward(w, target);  // still on the screen above the highlight
  } else {
    w.screen_start = target;
    w.highlighted_row = asm_first_row;
    // Unlike add_context, this takes empty lines as context too, stopping only at the text's first
    // line.
    for (int i = 0; i < 2 && w.highlighted_row < 5; ++i) {
      std::uint32_t prev = w.screen_start;
      if (!previous_line(w.text, prev) || prev == 0) break;
      w.screen_start = prev;
      ++w.highlighted_row;
    }
  }
  show_pc_field(s, address);
  draw(s, asm_scroll_attr);
  return 0;
}

int scroll_assembly_display(shell& s, int k) {
  asm_source_window& w = s.ui.asm_source;
  if (k == key::left || k == key::right) {
    w.column_offset = k == key::left ? std::max(w.column_offset - 1, 0) : w.column_offset + 1;
    // Nothing is drawn on this path; the flag marks the code field as needing an update.
    s.m.flags.update_code = 1;
    return 1;
  }
  if (k != key::up && k != key::down) return 1;
  if (!s.ui.screen) return 1;
  const std::uint32_t saved_start = w.screen_start;
  const int saved_row = w.highlighted_row;
  // The view to leave with: the one saved on entry, unless P replaces it with the chosen line.
  std::uint32_t leave_start = saved_start;
  int leave_row = saved_row;
  w.program_counter = vsim::gt_pc(s.m);
  // The mode opens on the current line; the keys read after it move the highlight.
  ssf_display_assembly_source(s, w.program_counter, true);
  while (true) {
    const int key_now = s.ui.screen->get_key();
    if (key::is_escape(key_now) || key_now == key::brk) break;
    const dcf_fields here = dcf_at(s.m, w.program_counter);
    if (key_now == key::left || key_now == key::right) {
      w.column_offset = key_now == key::left ? std::max(w.column_offset - 1, 0) : w.column_offset + 1;
      ssf_display_assembly_source(s, w.program_counter, true);
    } else if (key_now == key::up) {
      // A line marked as the program's lowest has nothing above it, so the search down to address
      // 0 is skipped.
      if (here.code != dcf_asm_line && here.code != dcf_asm_line_highest) continue;
      // The test comes before the decrement, so address 0 is still visited and the unsigned
      // counter does not wrap inside the loop: from 2 it visits 1, then 0.
      for (std::uint32_t a = w.program_counter; a-- > 0;) {
        if (!is_asm_line(dcf_at(s.m, a).code)) continue;
        if (same_file_line(s, a)) {
          w.program_counter = a;
          ssf_display_assembly_source(s, a, false);
        }
        // The nearest source line ends the search even when it belongs to another file; the
        // highlight then stays where it was.
        break;
      }
    } else if (key_now == key::down) {
      if (here.code != dcf_asm_line && here.code != dcf_asm_line_lowest) continue;
      for (std::uint32_t a = w.program_counter + 1; a <= s.m.target.address_mask; ++a) {
        if (!is_asm_line(dcf_at(s.m, a).code)) continue;
        if (same_file_line(s, a)) {
          w.program_counter = a;
          ssf_display_assembly_source(s, a, true);
        }
        break;
      }
    } else if (key_now == key::ch('B') || key_now == key::ch('b')) {
      if (set_prog_break_entry(s.m, s.breaks, w.program_counter, 0, program_space) == break_result::table_full)
        vsim::error(s.m, err_breakpoint_table_full);
      install_breakpoint_hooks(s.m, s.breaks);
      ssf_display_assembly_source(s, w.program_counter, true);
    } else if (key_now == key::ch('C') || key_now == key::ch('c')) {
      if (clear_prog_break_entry(s.m, s.breaks, w.program_counter) != break_result::done)
        message_and_wait(s.m, "No Breakpoint At This Statement");
      install_breakpoint_hooks(s.m, s.breaks);
      ssf_display_assembly_source(s, w.program_counter, true);
    } else if (key_now == key::ch('P') || key_now == key::ch('p')) {
      // Until here the keys moved only the window's address; this is where the machine's own
      // program counter changes.
      vsim::st_pc(s.m, w.program_counter);
      leave_start = line_start(w.text, here.src_begin);
      leave_row = asm_first_row;
      break;
    }
  }
  // The display below reads the program counter from the machine again, so after ESC the highlight
  // returns to the real current line, and after P it is on the chosen one.
  w.screen_start = leave_start;
  w.highlighted_row = leave_row;
  display_assembly_source(s);
  return 1;
}

}  // namespace vshell
