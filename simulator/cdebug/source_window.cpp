// The C source window: the statement at the program counter, the scroll mode and source-level breakpoints.
#include "simulator/cdebug/source_window.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include <string>

#include "screenkit/keys.h"
#include "screenkit/screen.h"
#include "simulator/cdebug/dcf_file.h"
#include "simulator/machine/access.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/host.h"
#include "simulator/machine/target_access.h"
#include "simulator/shell/breakpoints.h"
#include "simulator/shell/source_files.h"

namespace cdebug {

namespace {

// How far before a wanted byte c_read starts its refill, so that line_start can scan backwards
// without a file read per byte. The reader's buffer must be longer than this: a refill for
// position 5000 starts at 3976, and a buffer of 1024 bytes or fewer would stop short of 5000 and
// look like the end of the file.
constexpr std::uint32_t look_back = 1024;

// Why a display stopped: a byte that cannot be read (errors 308 and 309).
struct read_failure {};

// Without a screen nothing is written, but draw still keeps its rows, columns and shadow text up
// to date.
void put_cell(c_session& c, int row, int col, char ch, int attribute) {
  if (c.screen) c.screen->put_chars(row, col, std::string_view(&ch, 1), attribute);
}

// source_end_col is exclusive, so a column already at it leaves nothing to blank.
void blank_to_end(c_session& c, int row, int col) {
  if (c.screen && col < source_end_col) {
    c.screen->put_chars(row, col, std::string(static_cast<std::size_t>(source_end_col - col), ' '), attr::source);
  }
}

// The byte at a position: false past the end of the file; a read error throws.
bool byte_at(c_session& c, std::uint32_t position, char& ch) {
  // Positioning is just an assignment; c_read decides whether the buffer already covers the byte.
  c.source.reader.current = position;
  return c_read(c, &ch, 1) == 1;
}

// The display at the program counter passes cr_ends false and the scroll display passes true, so a
// lone '\r' divides lines in scroll mode alone.
bool line_end(char ch, bool cr_ends) { return ch == '\n' || (cr_ends && ch == '\r'); }

// The line start of a position: after the first line end found reading backwards from it;
// 1 when position 0 is read without one (0 means "not set" to the callers).
std::uint32_t line_start(c_session& c, std::uint32_t position, bool cr_ends) {
  // An offset past the end of the file (a damaged debug file) is searched from the end.
  if (position > c.source.reader.size) position = c.source.reader.size;
  // The byte at the position itself is tested too, so a position on a line end gives the start of
  // the following line. In "ab\ncd", position 4 reads 'd', 'c', then '\n' at 2, and gives 3. The
  // test for 0 comes before the decrement, which would otherwise wrap the unsigned position.
  for (std::uint32_t p = position;; --p) {
    char ch = 0;
    if (byte_at(c, p, ch) && line_end(ch, cr_ends)) return p + 1;
    if (p == 0) return 1;
  }
}

// The start of the line after the one a position is on (the position itself at the end).
std::uint32_t next_line_start(c_session& c, std::uint32_t position, bool cr_ends) {
  // When the file ends before another line end is found, the caller gets its own position back and
  // the window stays where it is.
  char ch = 0;
  for (std::uint32_t p = position; byte_at(c, p, ch); ++p) {
    if (line_end(ch, cr_ends)) return p + 1;
  }
  return position;
}

// A function start's highlight is its name: up to "(", "{" or a newline.
void name_range(c_session& c, std::uint32_t& begin, std::uint32_t& end) {
  // With "int main (void)" and begin at 0, q stops on '(' at 9, e steps back over the blank to 8,
  // and b steps back to 4, so the range becomes 4 to 8, "main".
  char ch = 0;
  std::uint32_t q = begin;
  while (byte_at(c, q, ch) && ch != '(' && ch != '{' && ch != '\n') ++q;
  // Without a "(" the range keeps its begin and ends at the "{", the newline or the end of the
  // file.
  if (ch != '(') {
    end = q;
    return;
  }
  std::uint32_t e = q;
  while (e > begin && byte_at(c, e - 1, ch) && (ch == ' ' || ch == '\t')) --e;
  // The search for the name's first byte is bounded by the start of the file rather than by begin,
  // so the name comes out whole even when the range starts inside it.
  std::uint32_t b = e;
  while (b > 0 && byte_at(c, b - 1, ch) && ch != ' ' && ch != '\t' && ch != '\n') --b;
  begin = b;
  end = e;
}

// The line (from 1) of the range's last byte counted from the screen start, at most 15;
// false when the range starts above the screen.
int measure(c_session& c, std::uint32_t screen_start, std::uint32_t begin, std::uint32_t end, bool cr_ends) {
  // An empty or reversed range is measured by its first byte. A range above the screen start skips
  // the loop and yields 1, which looks like a fit, so callers must compare begin with the screen
  // start themselves.
  const std::uint32_t last = end > begin ? end - 1 : begin;
  int line = 1;
  char ch = 0;
  // Counting stops at 15 because callers just ask whether the line is past 13; a long statement is
  // not read to its end.
  for (std::uint32_t p = screen_start; p < last && line <= 14; ++p) {
    if (!byte_at(c, p, ch)) break;
    if (line_end(ch, cr_ends)) ++line;
  }
  return line;
}

// At these two codes the displays narrow the highlight to the function's name through name_range.
bool is_function_start_code(std::uint8_t code) { return code == code::function_start || code == code::lowest; }

// The range is half open: begin is highlighted, end is not. scroll picks the scroll colours and
// also keeps draw from touching the shadow text and the current_highlighted fields, which go on
// describing the statement at the program counter.
struct draw_request {
  std::uint32_t screen_start;
  std::uint32_t begin, end;
  bool scroll;
};

// highlighted_row stays 0 when the range's first byte was not reached. not_full means the file
// ended before the last row was filled.
struct draw_result {
  int highlighted_row = 0;
  bool not_full = false;
};

// Draws the window from the screen start, the range highlighted.
draw_result draw(c_session& c, const draw_request& r) {
  source_window_state& w = c.source;
  draw_result out;
  const int highlight = r.scroll ? attr::scroll_highlight : attr::highlight;
  const int bp_text = r.scroll ? attr::scroll_breakpoint_text : attr::breakpoint_text;
  int row = source_first_row;
  int col = source_first_col;
  bool leading = false;  // blanks after a line end inside the range
  // Keeps a copy of the highlighted text at its screen position so that rewrite_statement can
  // recolour it without reading the file. The count grows even for columns too wide for the copy,
  // because rewrite_statement steps once per counted character.
  auto shadow = [&](char ch) {
    if (r.scroll) return;
    if (col < shadow_cols) w.temp_c_win[static_cast<std::size_t>(row - source_first_row)][static_cast<std::size_t>(col)] = ch;
    ++w.current_highlighted_char_cnt;
  };
  // Cleared before drawing, so a range that does not reach the screen leaves no old count for
  // rewrite_statement.
  if (!r.scroll) w.current_highlighted_char_cnt = 0;
  // A screen start of 1 stands for the file's first line (0 means "not set") unless byte 0
  // ends a line of its own: the first line is drawn whole.
  std::uint32_t pos = r.screen_start;
  if (char first = 0; pos == 1 && byte_at(c, 0, first) && first != '\n' && first != '\r') pos = 0;
  while (row <= source_last_row) {
    char ch = 0;
    if (!byte_at(c, pos, ch)) {
      out.not_full = true;
      break;
    }
    const bool in = pos >= r.begin && pos < r.end;
    if (pos == r.begin) {
      out.highlighted_row = row;
      if (!r.scroll) {
        w.current_highlighted_row = row;
        w.current_highlighted_col = col;
        w.current_highlighted_char_cnt = 0;
      }
    }
    // Breakpoints are matched by file position, so other statements on the screen show theirs too,
    // not just the highlighted one.
    const bool on_break = check_breakpoint_lseek_value(c, pos) != 0;
    const int a = in ? (on_break ? attr::breakpoint_highlight : highlight) : (on_break ? bp_text : attr::source);
    if (ch == '\n') {
      blank_to_end(c, row, col);
      if (in) shadow('\n');
      ++row;
      col = source_first_col;
      // Indentation on the range's continuation lines is drawn in the plain source colour until
      // the first nonblank, so the highlight hugs the text.
      leading = in;
    } else if (ch == '\r') {
      // never written
    } else if (ch == '\t') {
      // Tab stops lie every 8 columns from source_first_col: 3 columns in, the tab adds 5 and
      // lands on 8; at 8 it adds 8 and lands on 16.
      const int stop = col + 8 - (col - source_first_col) % 8;
      if (stop >= source_end_col) {
        // A tab that would reach the right edge ends the row, and the text after it goes on in the
        // next one. The '\n' put in the shadow makes rewrite_statement break at the same place.
        blank_to_end(c, row, col);
        if (in) shadow('\n');
        ++row;
        col = source_first_col;
      } else {
        for (; col < stop; ++col) {
          if (in) shadow(' ');
          put_cell(c, row, col, ' ', leading && in ? attr::source : a);
        }
      }
    } else if (col < source_end_col) {
      // Cleared before the colour is chosen, so the first nonblank character already gets the
      // highlight. Characters beyond the right edge are dropped up to the next newline, and are
      // not counted in the shadow either.
      if (ch != ' ') leading = false;
      if (in) shadow(ch);
      put_cell(c, row, col, ch, leading && in ? attr::source : a);
      ++col;
    }
    ++pos;
  }
  if (out.not_full && row <= source_last_row) {
    // Past the end of the file the rest of the window is blanked, or text from the previous
    // drawing would remain.
    blank_to_end(c, row, col);
    for (int rr = row + 1; rr <= source_last_row; ++rr) blank_to_end(c, rr, source_first_col);
  }
  if (c.screen) c.screen->refresh();
  return out;
}

// Makes the reader hold the current file, reusing it when the name is unchanged. On failure the
// old file is already closed and the reader is left without a descriptor, which
// ssf_display_c_source tests for.
bool open_current_file(c_session& c) {
  source_window_state& w = c.source;
  const std::string name = source_name(c, w.current_file_number);
  if (w.reader.fd >= 0 && w.reader.name == name) return true;
  close_source_file(c);
  // The name "?" is not searched for; it goes straight to the message below.
  const std::string path = name == "?" ? std::string() : vshell::find_source_file(name, c.sh.files.code_filename);
  const int fd = path.empty() ? -1 : vsim::obj_bopen(path);
  if (fd < 0) {
    message_and_wait(c, "Can't Find File '" + name + "'");
    return false;
  }
  // The timestamp check is done once per file number and remembered after it passes. A number
  // outside the table cannot be remembered, so its file is checked at each opening.
  auto& checked = c.sh.symbols.source_file_number;
  const std::uint32_t n = c.run.current_function_ptr ? c.run.current_function_ptr->func_file_number : w.current_file_number;
  if (n >= checked.size() || !checked[n]) {
    if (vsim::get_file_timestamp(c.m, path) != 0) {
      ::close(fd);
      message_and_wait(c, "Bad Status for File '" + name + "'");
      return false;
    }
    if (n < checked.size()) checked[n] = 1;
  }
  struct stat st {};
  // Positions are 32 bits wide, so a larger size is capped. A size of 0, also used when fstat
  // fails, makes the displays refuse every statement with their error.
  w.reader.size = ::fstat(fd, &st) == 0 && st.st_size > 0
                      ? static_cast<std::uint32_t>(std::min<std::int64_t>(st.st_size, UINT32_MAX))
                      : 0;
  // From here the reader owns the descriptor, and close_source_file releases it.
  w.reader.fd = fd;
  w.reader.name = name;
  w.reader.beginning = 0;
  w.reader.count = 0;
  w.reader.current = 0;
  // The saved screen start belongs to the previous file; 0 makes display_c_source start from the
  // statement's own line.
  w.prev_lseek_value = 0;
  return true;
}

}  // namespace

// May be called with no file open. Clearing the name forces open_current_file to open again, and a
// count of 0 keeps the old file's bytes from being served for the next one.
void close_source_file(c_session& c) {
  if (c.source.reader.fd >= 0) ::close(c.source.reader.fd);
  c.source.reader.fd = -1;
  c.source.reader.name.clear();
  c.source.reader.count = 0;
}

// Reads from reader.current and advances it. Returns the bytes delivered, fewer than count at the
// end of the file; a failed read throws read_failure, which the two display functions turn into
// errors 308 and 309.
int c_read(c_session& c, char* buffer, int count) {
  source_reader& r = c.source.reader;
  int delivered = 0;
  while (delivered < count) {
    const std::uint32_t want = r.current;
    if (r.count == 0 || want < r.beginning || want >= r.beginning + r.count) {
      std::uint32_t from = 0;
      // Wanting 3000 loads from 1976. Below 1024 the load starts at 0, unless the position lies
      // just past what a loaded buffer holds, when it starts at the position itself.
      if (want >= look_back) {
        from = want - look_back;
      } else if (r.count != 0 && want >= r.beginning + r.count) {
        from = want;
      }
      const ssize_t n = ::pread(r.fd, r.buffer.data(), r.buffer.size(), static_cast<off_t>(from));
      if (n < 0) throw read_failure{};
      r.beginning = from;
      r.count = static_cast<std::uint32_t>(n);
      // The refill did not reach the wanted byte, which is taken as the end of the file.
      if (n == 0 || want >= r.beginning + r.count) {
        return delivered;
      }
    }
    buffer[delivered++] = r.buffer[want - r.beginning];
    ++r.current;
  }
  return delivered;
}

// Returns 1 when a breakpoint set from the source window covers this file position. Module and
// file number must both match the current function, since the same offset exists in other files.
int check_breakpoint_lseek_value(c_session& c, std::uint32_t position) {
  const vshell::function_record* f = c.run.current_function_ptr;
  if (!f) return 0;
  const auto& rows = c.sh.breaks.prog_break;
  // max_prog_break_used is the index of the highest row, not a count, hence the inclusive loop. A
  // row and its source range share one index in the two tables.
  const int top = std::min<int>(c.m.flags.max_prog_break_used, static_cast<int>(rows.size()) - 1);
  for (int i = 0; i <= top; ++i) {
    if (!rows[static_cast<std::size_t>(i)].break_used) continue;
    const high_level_breakpoint_entry& h = c.source.high_level_breakpoint[static_cast<std::size_t>(i)];
    if (h.module == f->func_module && h.file_number == f->func_file_number && h.begin <= position &&
        position < h.end) {
      return 1;
    }
  }
  return 0;
}

// Shows the statement at the program counter and returns 0, or 1 when there is none or its text
// cannot be shown. The saved screen start is kept from call to call so that stepping does not
// redraw from a new top line each time.
int display_c_source(c_session& c) {
  source_window_state& w = c.source;
  const std::int32_t saved_space = c.m.flags.memory_space_index;
  // The debug record is looked up with the program space selected; the previous selection is
  // restored before any return can skip it.
  c.m.flags.memory_space_index = vsim::current_program_space_index;
  const vsim::dcf_fields d = vsim::peek_dcf(c.m, vsim::gt_pc(c.m) & c.m.target.address_mask);
  c.m.flags.memory_space_index = saved_space;
  c.run.dcf = d;
  if (d.dcf_code == code::none) return 1;
  w.begin_lseek_value = d.dcf_src_begin;
  w.end_lseek_value = d.dcf_src_end;
  if (!open_current_file(c)) return 1;
  // A statement whose text lies past the end of the file (a source edited shorter after the
  // build) cannot be shown.
  if (w.begin_lseek_value >= w.reader.size) {
    vsim::error(c.m, 308);
    return 1;
  }
  try {
    if (w.prev_lseek_value == 0) w.prev_lseek_value = w.begin_lseek_value;
    std::uint32_t screen_start = line_start(c, w.prev_lseek_value, false);
    if (is_function_start_code(d.dcf_code)) name_range(c, w.begin_lseek_value, w.end_lseek_value);
    const int end_line = measure(c, screen_start, w.begin_lseek_value, w.end_lseek_value, false);
    // The statement's own line becomes the top row when the statement starts above the screen or
    // ends past the 13th line.
    const bool reanchor = w.begin_lseek_value < screen_start || end_line > 13;
    if (reanchor) {
      screen_start = line_start(c, w.begin_lseek_value, false);
      w.prev_lseek_value = screen_start;
    }
    w.screen_starting_lseek_value = screen_start;
    const draw_result r = draw(c, {screen_start, w.begin_lseek_value, w.end_lseek_value, false});
    if (r.not_full) w.screen_not_full = true;
    // With the highlight at screen row 9 or lower on a full window, the next display starts one
    // line further down, so the text creeps up while stepping. Once the end of the file is visible
    // the start stays put.
    if ((r.highlighted_row < 9 && (reanchor || end_line < 14)) || w.screen_not_full) {
      w.screen_not_full = false;
    } else {
      w.prev_lseek_value = next_line_start(c, screen_start, false);
    }
  } catch (const read_failure&) {
    vsim::error(c.m, 308);
    return 1;
  }
  return 0;
}

// Shows the statement at an address for scroll mode, moving the window at most one line per key
// unless the statement would not fit. It does not open the file: display_c_source must have done
// so first.
int ssf_display_c_source(c_session& c, std::uint32_t address) {
  source_window_state& w = c.source;
  const std::int32_t saved_space = c.m.flags.memory_space_index;
  c.m.flags.memory_space_index = vsim::current_program_space_index;
  const vsim::dcf_fields d = vsim::peek_dcf(c.m, address & c.m.target.address_mask);
  c.m.flags.memory_space_index = saved_space;
  if (d.dcf_code == code::none || w.reader.fd < 0) return 1;
  w.ssf_begin_lseek_value = d.dcf_src_begin;
  w.ssf_end_lseek_value = d.dcf_src_end;
  if (w.ssf_begin_lseek_value >= w.reader.size) {
    vsim::error(c.m, 309);
    return 1;
  }
  try {
    std::uint32_t screen_start = w.ssf_prev_lseek_value;
    // A previous row of 0 means no line shift, which is how callers ask for a redraw in place.
    // Otherwise the window moves down once the highlight was below row 7, or up once it was above
    // it.
    if (w.ssf_forward && w.ssf_prev_highlighted_row > 7) {
      screen_start = next_line_start(c, line_start(c, screen_start, true), true);
    } else if (!w.ssf_forward && w.ssf_prev_highlighted_row != 0 && w.ssf_prev_highlighted_row < 7) {
      const std::uint32_t here = line_start(c, screen_start, true);
      if (here <= 1) return 0;  // the top of the file: nothing above
      // With one-byte line ends, here - 1 is the end of the previous line and here - 2 the byte
      // before it. In "x\nab\ncd", here is 5, the search starts at 3 and gives 2, the start of
      // "ab".
      screen_start = line_start(c, here - 2, true);
    }
    screen_start = line_start(c, screen_start, true);
    if (is_function_start_code(d.dcf_code)) name_range(c, w.ssf_begin_lseek_value, w.ssf_end_lseek_value);
    const int end_line = measure(c, screen_start, w.ssf_begin_lseek_value, w.ssf_end_lseek_value, true);
    if (w.ssf_begin_lseek_value < screen_start || end_line > 13) {
      screen_start = line_start(c, w.ssf_begin_lseek_value, true);
    }
    w.ssf_prev_lseek_value = screen_start;
    const draw_result r = draw(c, {screen_start, w.ssf_begin_lseek_value, w.ssf_end_lseek_value, true});
    // Remembered for the next key, which decides by it whether the window shifts.
    w.ssf_prev_highlighted_row = r.highlighted_row;
  } catch (const read_failure&) {
    vsim::error(c.m, 309);
    return 1;
  }
  return 0;
}

namespace {

std::uint8_t code_at(c_session& c, std::uint32_t address) {
  const std::int32_t saved = c.m.flags.memory_space_index;
  c.m.flags.memory_space_index = vsim::current_program_space_index;
  const std::uint8_t code = vsim::peek_dcf(c.m, address & c.m.target.address_mask).dcf_code;
  c.m.flags.memory_space_index = saved;
  return code;
}

// The address stored in a statement's debug record. Scrolling back uses it at an end or return
// statement to find the function that statement belongs to.
std::uint32_t related_address(c_session& c, std::uint32_t address) {
  const std::int32_t saved = c.m.flags.memory_space_index;
  c.m.flags.memory_space_index = vsim::current_program_space_index;
  const std::uint32_t a = vsim::peek_dcf(c.m, address & c.m.target.address_mask).dcf_address;
  c.m.flags.memory_space_index = saved;
  return a;
}

// A statement's breakpoint is set at its address in the bank mapped there, so that it stops the
// program only in the function shown.
void set_source_breakpoint(c_session& c, std::uint32_t statement) {
  const std::uint32_t address = vsim::code_address(c.m, statement);
  auto& rows = c.sh.breaks.prog_break;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    vshell::prog_break_entry& row = rows[i];
    // Takes the first row that is free or already holds this address.
    if (row.break_used && row.break_address != address) continue;
    row = vshell::prog_break_entry{};
    row.break_address = address;
    row.break_space = static_cast<std::uint8_t>(c.m.flags.memory_space);
    row.break_used = 1;
    const vshell::function_record* f = c.run.current_function_ptr;
    // The source range is the one last shown by ssf_display_c_source, so the statement must be
    // displayed before its breakpoint is set. At a function start that range is the name alone,
    // and just the name is coloured.
    c.source.high_level_breakpoint[i] = {f ? f->func_module : 0, f ? f->func_file_number : 0,
                                         c.source.ssf_begin_lseek_value, c.source.ssf_end_lseek_value};
    if (c.m.flags.max_prog_break_used < static_cast<std::int32_t>(i)) c.m.flags.max_prog_break_used = static_cast<std::int32_t>(i);
    // The redraw after the key then recolours the statement without shifting the window.
    c.source.ssf_prev_highlighted_row = 0;
    // Hooks are installed again after each change to the table, here and when a breakpoint is
    // cleared.
    vshell::install_breakpoint_hooks(c.m, c.sh.breaks);
    return;
  }
  vsim::error(c.m, 106);
}

void clear_source_breakpoint(c_session& c, std::uint32_t statement) {
  const std::uint32_t address = vsim::code_address(c.m, statement);
  auto& rows = c.sh.breaks.prog_break;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i].break_used || rows[i].break_address != address) continue;
    rows[i] = vshell::prog_break_entry{};
    c.source.high_level_breakpoint[i] = {};
    // The highest index drops by one at most and not below 0. Free rows may remain under it, so
    // loops over the table must test break_used.
    if (static_cast<std::int32_t>(i) == c.m.flags.max_prog_break_used && c.m.flags.max_prog_break_used > 0) {
      --c.m.flags.max_prog_break_used;
    }
    c.source.ssf_prev_highlighted_row = 0;
    vshell::install_breakpoint_hooks(c.m, c.sh.breaks);
    return;
  }
  message_and_wait(c, "No Breakpoint At This Statement");
}

// Scrolling forward also counts code::highest as an end; scrolling back does not.
bool is_end_or_return(std::uint8_t code, bool with_highest) {
  return code == code::function_end || code == code::return_point || code == code::end_and_return ||
         code == code::start_end_return || (with_highest && code == code::highest);
}

}  // namespace

// Scroll mode walks from statement to statement without moving the program counter, working on the
// ssf_ fields so that the normal view can be restored. Escape or break ends it, and P ends it
// after moving the program counter.
void scroll_source_file(c_session& c, int /*key*/) {
  source_window_state& w = c.source;
  std::uint32_t address = vsim::gt_pc(c.m);
  w.ssf_begin_lseek_value = w.begin_lseek_value;
  w.ssf_end_lseek_value = w.end_lseek_value;
  // Starting from the screen already shown, with a previous row of 0, makes the first scroll
  // drawing keep the same top line.
  w.ssf_prev_lseek_value = w.screen_starting_lseek_value;
  w.ssf_prev_highlighted_row = 0;
  ssf_display_c_source(c, address);
  w.ssf_forward = false;
  auto missing_function = [&] {
    message_and_wait(c, "Can't Find Function in Symbol Table");
    c.m.flags.quit_c_flag = 1;
  };
  for (;;) {
    const int key = read_c_key(c);
    if (screenkit::key::is_escape(key) || key == screenkit::key::brk) break;
    const int ch = screenkit::key::char_of(key);
    if (key == screenkit::key::left || key == screenkit::key::up) {
      address = prev_statement_address(c.m, address, 0);
      const std::uint8_t code = code_at(c, address);
      if (is_end_or_return(code, false)) {
        const vshell::function_record* f = vshell::search_for_addr(c.sh.symbols, related_address(c, address));
        if (!f) return missing_function();
        // The previous statement lies in another source file, which the open reader cannot show,
        // so the step is taken back.
        if (f->func_file_number != w.current_file_number) {
          address = next_statement_address(c.m, address, 0);
          w.ssf_prev_highlighted_row = 0;
        }
      }
      // A row of 0 suppresses the one-line shift at these codes; the window moves just when the
      // statement does not fit.
      if (code == code::lowest || (code >= 94 && code <= 98)) w.ssf_prev_highlighted_row = 0;
      w.ssf_forward = false;
    } else if (key == screenkit::key::right || key == screenkit::key::down) {
      address = next_statement_address(c.m, address, 0);
      const std::uint8_t code = code_at(c, address);
      if (code == code::function_start || (code >= 99 && code <= 103)) {
        const vshell::function_record* f = vshell::search_for_addr(c.sh.symbols, vsim::code_address(c.m, address));
        if (!f) return missing_function();
        if (f->func_file_number != w.current_file_number) {
          address = prev_statement_address(c.m, address, 0);
          w.ssf_prev_highlighted_row = 0;
        }
      }
      if (is_end_or_return(code, true)) {
        w.ssf_prev_highlighted_row = 0;
        return;
      }
      w.ssf_forward = true;
    } else if (ch == 'B' || ch == 'b') {
      set_source_breakpoint(c, address);
    } else if (ch == 'C' || ch == 'c') {
      clear_source_breakpoint(c, address);
    } else if (ch == 'P' || ch == 'p') {
      // The redraw after the loop reads the program counter again and so shows the chosen
      // statement.
      vsim::st_pc(c.m, address);
      break;
    }
    ssf_display_c_source(c, address);
  }
  // Returns to the top line from before scrolling; display_c_source picks another if the statement
  // does not fit there.
  w.prev_lseek_value = w.screen_starting_lseek_value;
  if (display_c_source(c) != 0) c.m.flags.quit_c_flag = 1;
}

// Recolours the statement last drawn by display_c_source, replaying the shadow text from its first
// row and column. The steps must match draw's: one per counted character, with '\n' moving to the
// next row.
void rewrite_statement(c_session& c, int attribute) {
  const source_window_state& w = c.source;
  int row = w.current_highlighted_row;
  int col = w.current_highlighted_col;
  // A row above the window, such as 0, means there is no highlight to recolour.
  if (row < source_first_row) return;
  bool leading = true;
  for (int i = 0; i < w.current_highlighted_char_cnt && row <= source_last_row; ++i) {
    // Columns beyond the shadow's width were counted but not stored, so they are replayed as
    // blanks.
    const char ch = col < shadow_cols ? w.temp_c_win[static_cast<std::size_t>(row - source_first_row)][static_cast<std::size_t>(col)] : ' ';
    if (ch == '\n') {
      ++row;
      col = source_first_col;
      leading = true;
      continue;
    }
    if (ch != ' ') leading = false;
    if (col < source_end_col) put_cell(c, row, col, ch, leading ? attr::blank : attribute);
    ++col;
  }
  if (c.screen) c.screen->refresh();
}

}  // namespace cdebug
