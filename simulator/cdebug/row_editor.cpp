// The watch-row editor: typing expressions into the rows, scrolling, inserting, deleting and moving entries,
// stepping array indexes, changing the split, and picking variables from the list.
#include "simulator/cdebug/row_editor.h"

#include <algorithm>

#include "screenkit/keys.h"
#include "screenkit/screen.h"
#include "simulator/cdebug/var_rows.h"
#include "simulator/cdebug/var_windows.h"
#include "simulator/machine/errors.h"

namespace cdebug {

namespace {

namespace key = screenkit::key;

// One side of the watch lines: its table and window, its fields and its partner's.
struct side {
  // Picks the update functions and session fields used below; the two sides otherwise run the same
  // code.
  bool global;
  std::span<variable_display_entry> table;
  // Table index of the entry on row 0, so row r holds entry index + r. It is a reference, as is
  // max, so scrolling here changes the session's own value even through a copied side.
  int& index;
  // The highest entry the scrolling reaches. run_row_editor keeps it at least at the bottom row's
  // entry, capped at the table's last, and shrinks it to the last active entry when it ends.
  int& max;
  int first_field;
  int partner_first;
  // The panel field shown for as long as this side's editor runs.
  int mark_field;
  std::uint32_t request;
};

side global_side(c_session& c) {
  var_state& v = c.vars;
  return {true,
          v.global_variable_display,
          v.global_variable_display_index,
          v.global_variable_max_index,
          cp_field::first_global_row,
          cp_field::first_local_row,
          var_field::global_mark,
          global_request};
}

// Binds to the list that is current at the call; the side must not be used after that list is
// gone.
side local_side(c_session& c) {
  local_variable_list& l = current_local_list(c);
  return {false,        l.lv_entries,          l.lv_display_index, l.lv_max_index, cp_field::first_local_row,
          cp_field::first_global_row, var_field::local_mark, local_request};
}

// Gives -1 for an empty table, which is why run_row_editor turns such a table away first.
int last_entry(const side& sd) { return static_cast<int>(sd.table.size()) - 1; }

void redraw(c_session& c, const side& sd) {
  if (sd.global) {
    update_global_variables(c);
  } else {
    update_local_variable_display(c);
  }
}

// Redraws one row only; it is enough where neither the scroll position nor other entries changed.
void show_row(c_session& c, const side& sd, int r) {
  if (sd.global) {
    update_global_display_field(c, sd.index + r, sd.first_field + r);
  } else {
    update_local_display_field(c, sd.index + r, sd.first_field + r);
  }
}

// A key from the keyboard outside a field read; the end of the key script is ESC.
int read_key(c_session& c) {
  // The mode loops below ignore keys they don't know, so an unmapped end of input would keep them
  // turning without end.
  const int k = read_c_key(c);
  return k == key::end_of_input ? key::esc : k;
}

// Digits only between the brackets that start or end at `pos` (an empty index counts).
// direction 1: pos is the '['; 2: pos is the ']'.
bool index_is_a_number(const std::string& text, std::size_t pos, int direction) {
  // Scans forward to the first ']': "[12]" and "[]" pass, while "[i]" and an unclosed "[12" fail.
  if (direction == 1) {
    for (std::size_t i = pos + 1; i < text.size(); ++i) {
      if (text[i] == ']') return true;
      if (text[i] < '0' || text[i] > '9') return false;
    }
    return false;
  }
  // The test decrements before the body runs, so the scan starts at pos - 1 and stops after
  // position 0 without wrapping the unsigned index.
  for (std::size_t i = pos; i-- > 0;) {
    if (text[i] == '[') return true;
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return false;
}

// The bracketed index whose ']' is at `close`: its '[' (back over nested groups), or npos.
std::size_t open_of(const std::string& text, std::size_t close) {
  // Starts on the ']' itself, which makes the depth 1. In "a[b[1]]" with close 6, the ']' at 5
  // raises it to 2, the '[' at 3 lowers it to 1 and the '[' at 1 to 0, so 1 is returned.
  int depth = 0;
  for (std::size_t i = close + 1; i-- > 0;) {
    if (text[i] == ']') ++depth;
    if (text[i] == '[' && --depth == 0) return i;
  }
  return std::string::npos;
}

// The top-level bracketed groups before position `open`.
int groups_before(const std::string& text, std::size_t open) {
  // Only a '[' met at depth 0 counts: before the last group of "a[b[1]][2]" there is one group,
  // not two. An unmatched ']' is skipped so that the depth can't go negative.
  int groups = 0;
  int depth = 0;
  for (std::size_t i = 0; i < open && i < text.size(); ++i) {
    if (text[i] == '[') {
      if (depth++ == 0) ++groups;
    } else if (text[i] == ']' && depth > 0) {
      --depth;
    }
  }
  return groups;
}

// The size of the dimension the group at `open` indexes, 0 when none is known (more groups
// than dimensions, or a symbol without a dimension list).
std::uint32_t dimension_size(const variable_display_entry& e, const std::string& text, std::size_t open) {
  if (!e.vd_symbol || !e.vd_symbol->sym_dim_list) return 0;
  const vshell::dimension_list& dims = *e.vd_symbol->sym_dim_list;
  // The list ends at its first zero or at its size, whichever comes first.
  int n = 0;
  while (n < static_cast<int>(dims.size()) && dims[static_cast<std::size_t>(n)] != 0) ++n;
  const int k = groups_before(text, open);
  if (k >= n) return 0;
  // The last dimension is stored first. With the list {4, 3}, n is 2: the first group (k = 0)
  // takes dims[1] = 3 and the second (k = 1) takes dims[0] = 4.
  return dims[static_cast<std::size_t>(n - 1 - k)];
}

// The '[' of the index next to the cursor in the given direction, or npos.
std::size_t index_at_cursor(const std::string& text, int cursor, bool leftwards) {
  if (leftwards) {
    // Moving left, the index must end just before the cursor. A cursor at 0 tests position 0,
    // which can't close a group, so the result is npos.
    const std::size_t close = cursor > 0 ? static_cast<std::size_t>(cursor - 1) : 0;
    if (close >= text.size() || text[close] != ']' || !index_is_a_number(text, close, 2)) return std::string::npos;
    return open_of(text, close);
  }
  // Moving right, the '[' may be one past the cursor or under it: in "a[3]" both cursor 0 and
  // cursor 1 find the bracket at 1.
  for (std::size_t at : {static_cast<std::size_t>(cursor) + 1, static_cast<std::size_t>(cursor)}) {
    if (at < text.size() && text[at] == '[' && index_is_a_number(text, at, 1)) return at;
  }
  return std::string::npos;
}

// The index stepper over the index whose '[' is at `open`: returns the key that left it.
int arrow_array_index(c_session& c, const side& sd, int r, std::size_t open) {
  variable_display_entry& e = sd.table[static_cast<std::size_t>(sd.index + r)];
  const int field = sd.first_field + r;
  std::string text = row_text(c, field);
  if (text.size() > entry_text_size) text.resize(entry_text_size);
  // Computed once, since stepping changes only the digits, not the number of groups before this
  // index.
  const std::uint32_t size = dimension_size(e, text, open);
  // Searched anew at each use, because a step such as 9 to 10 moves the ']'.
  auto close_of = [&] { return text.find(']', open); };
  screenkit::Field* overlay = c.cp_panel ? c.cp_panel->field(var_field::stepper) : nullptr;
  const screenkit::Field* row = c.cp_panel ? c.cp_panel->field(field) : nullptr;
  auto show_overlay = [&] {
    // Shows at most 18 characters of the index, which also bounds the copy when no ']' is left.
    const std::string digits = text.substr(open + 1, std::min<std::size_t>(close_of() - open - 1, 18));
    if (!overlay || !row) return;
    overlay->row = row->row;
    // The first digit's screen column: the row's column plus its text position, less what the row
    // is scrolled. An empty index still gets a width of 1.
    const int col = row->col + static_cast<int>(open + 1) - row->scroll;
    c.screen->set_geometry(*c.cp_panel, var_field::stepper, col, std::max<int>(static_cast<int>(digits.size()), 1));
    c.screen->put(*c.cp_panel, var_field::stepper, digits);
    c.screen->show(*c.cp_panel, var_field::stepper);
  };
  set_row_attr(c, field, 5);
  show_overlay();
  int leaving = 0;
  while (leaving == 0) {
    const int k = read_key(c);
    const std::size_t close = close_of();
    if (close == std::string::npos) {  // the row no longer holds the index
      leaving = key::esc;
      break;
    }
    std::uint32_t value = 0;
    // Reads at most nine characters, so the value stays within 999999999 and can't overflow 32
    // bits. An empty index reads as 0.
    for (std::size_t i = open + 1; i < close && i < open + 10; ++i) {
      if (text[i] >= '0' && text[i] <= '9') value = value * 10 + static_cast<std::uint32_t>(text[i] - '0');
    }
    std::uint32_t stepped = value;
    // Stays inside the dimension: with size 4, up stops at 3. An index already past the end can
    // still be stepped down.
    if (k == key::up && value + 1 < size) {
      stepped = value + 1;
    } else if (k == key::down && value > 0) {
      stepped = value - 1;
    } else if (k == key::enter) {
      e.vd_cursor = static_cast<int>(close + 1);
      leaving = k;
    } else if (key::is_escape(k)) {
      // ESC ends the editor, but the pending flag sends the next edit of this entry straight back
      // into the stepper. The cursor is left just after the ']' because process_field finds the
      // index again from there.
      e.vd_arrow_pending = true;
      e.vd_cursor = static_cast<int>(close + 1);
      leaving = key::esc;
    } else if (k == key::left) {
      // Left and right return to editing the same row; cursor_from_stepper makes the next read
      // start at the '[' or just after the ']'.
      e.vd_arrow_pending = false;
      e.vd_cursor = static_cast<int>(open);
      c.vars.cursor_from_stepper = true;
      leaving = k;
    } else if (k == key::right) {
      e.vd_arrow_pending = false;
      e.vd_cursor = static_cast<int>(close + 1);
      c.vars.cursor_from_stepper = true;
      leaving = k;
    }
    if (stepped != value) {
      // For "a[9] = 5" stepped up, the text becomes "a[10] = 5", the entry keeps "a[10]" and the
      // value column becomes 5. Without a " =" the whole text is kept.
      text.replace(open + 1, close - open - 1, std::to_string(stepped));
      const std::size_t eq = text.find(" =");
      e.vd_text = text.substr(0, eq);
      e.vd_value_column = static_cast<int>(e.vd_text.size());
      show_row(c, sd, r);
      // Read back after the redraw, so that the next step works on what the row now shows; if its
      // ']' is gone, the check at the loop's top ends the stepper.
      text = row_text(c, field);
      show_overlay();
    }
  }
  restore_row_attr(c, field);
  if (c.cp_panel && c.screen->is_shown(*c.cp_panel, var_field::stepper)) c.screen->hide(*c.cp_panel, var_field::stepper);
  show_row(c, sd, r);
  return leaving;
}

// Move mode: the entry on row r moves with up and down; returns F3 with the entry's row in
// the pick row.
int move_mode(c_session& c, side& sd, int r) {
  // At an edge with more entries beyond it, the rows scroll by one and r shifts the other way. The
  // same entry stays selected, and its neighbor on that side becomes visible.
  if (r == 0 && sd.index > 0) {
    --sd.index;
    r = 1;
  } else if (r == watch_rows - 1 && sd.index + watch_rows - 1 < sd.max) {
    ++sd.index;
    r = watch_rows - 2;
  }
  redraw(c, sd);
  while (true) {
    const int field = sd.first_field + r;
    set_row_attr(c, field, 2);
    const int k = read_key(c);
    restore_row_attr(c, field);
    // Leaving keeps the swaps made so far; nothing is put back.
    if (key::is_escape(k) || k == key::brk) break;
    if (k == key::up) {
      // With the rows at the top of the table the entry itself climbs a row, and stops at row 0.
      if (sd.index == 0) {
        if (r > 0) {
          swap_structures(sd.table, r - 1, r);
          --r;
        }
      } else {
        // Otherwise the rows scroll and the entry keeps its row. With index 3 and r 2 it is entry
        // 5: the index becomes 2, entries 4 and 5 swap, and it is entry 4, still on row 2.
        --sd.index;
        swap_structures(sd.table, sd.index + r, sd.index + r + 1);
      }
    } else if (k == key::down && sd.index + r + 1 <= last_entry(sd)) {
      // When the bottom row already shows entry max, the entry moves down on the screen, but not
      // past the last row or into a blank one.
      if (sd.index + watch_rows - 1 == sd.max) {
        if (r < watch_rows - 1 && !check_for_blank_field(c, field + 1)) {
          swap_structures(sd.table, sd.index + r, sd.index + r + 1);
          ++r;
        }
      } else {
        // The swap comes before the scroll here: the entry goes to index + r + 1, which is row r
        // again once the index is raised.
        swap_structures(sd.table, sd.index + r, sd.index + r + 1);
        ++sd.index;
      }
      if (sd.max < sd.index) sd.max = sd.index;
    }
    redraw(c, sd);
  }
  if (sd.global) {
    c.vars.global_display_display_row = r;
  } else {
    c.vars.local_display_display_row = r;
  }
  return key::f1 + 2;
}

// Width mode (F5) and the default split (F6).
void width_mode(c_session& c, const side& sd, int r) {
  // Each row has one split, shared by the global and local sides, so a change made from either
  // side moves both.
  var_state::line_split& v = c.vars.splits[static_cast<std::size_t>(r)];
  const int field = sd.first_field + r;
  while (true) {
    set_row_attr(c, field, 2);
    const int k = read_key(c);
    restore_row_attr(c, field);
    if (key::is_escape(k) || k == key::brk || k == key::up || k == key::down) break;
    // The limits keep room on both sides of the split; a key at its limit changes nothing and the
    // loop reads on.
    const bool wider_local = sd.global ? k == key::right && v.global_col < 78 : k == key::right && v.local_width <= 74;
    const bool narrower_local = sd.global ? k == key::left && v.global_col > 4 : k == key::left && v.local_width >= 2;
    if (wider_local) {
      // The three change together: each step to the right takes one column from the global width
      // and gives it to the local width, so the row's total stays the same.
      ++v.global_col;
      --v.global_width;
      ++v.local_width;
    } else if (narrower_local) {
      --v.global_col;
      ++v.global_width;
      --v.local_width;
    } else {
      continue;
    }
    apply_split(c);
    update_global_variables(c);
    update_local_variable_display(c);
  }
}

void default_split(c_session& c, int r) {
  // A freshly built line_split carries the default columns.
  c.vars.splits[static_cast<std::size_t>(r)] = var_state::line_split{};
  apply_split(c);
  update_global_variables(c);
  update_local_variable_display(c);
}

// Edits row r: the key that ended it, or 1 after an expression was stored.
int process_field(c_session& c, side& sd, int r) {
  var_state& v = c.vars;
  const int field = sd.first_field + r;
  variable_display_entry& e = sd.table[static_cast<std::size_t>(sd.index + r)];
  // ESC makes run_row_editor stop instead of coming back to a row that can't be read.
  if (!c.screen || !c.cp_panel) return key::esc;
  screenkit::Field* f = c.cp_panel->field(field);
  if (!f) return key::esc;
  // The key check: the arrow keys at an array index hand the row to the index stepper.
  std::size_t bracket = std::string::npos;
  f->key_check = [&](screenkit::Field& fl, int& k) {
    // Cleared at every key, so that only the key that ended the read can start the stepper.
    v.left_bracket_flag = v.right_bracket_flag = false;
    // Kept in the entry at each key, before the key takes effect.
    e.vd_cursor = fl.cursor;
    e.vd_scroll = fl.scroll;
    // Home and end move the rows, not the cursor: they end the read as the function keys do.
    if (k == key::home || k == key::end) {
      // read_field sees ESC and ends; the true key waits in different_keystroke and is put back
      // after the read.
      v.different_keystroke_flag = true;
      v.different_keystroke = k;
      k = key::esc;
      return screenkit::KeyVerdict::accept;
    }
    if ((k == key::left || k == key::right) && e.vd_active) {
      const std::string text = fl.line(0);
      const std::size_t open = index_at_cursor(text, fl.cursor, k == key::left);
      // An index of unknown size gets no stepper, and the arrow then just moves the cursor.
      if (open != std::string::npos && dimension_size(e, text, open) != 0) {
        bracket = open;
        (k == key::left ? v.right_bracket_flag : v.left_bracket_flag) = true;
        // Enter ends the read; the flag and the bracket position tell the code after it to run the
        // stepper.
        k = key::enter;
      }
    }
    return screenkit::KeyVerdict::accept;
  };
  f->char_check = [](screenkit::Field&, int) { return true; };
  v.evaluation_failed = false;
  // The checks point into this edit: they go with it.
  struct checks_guard {
    screenkit::Field* f;
    ~checks_guard() {
      f->key_check = nullptr;
      f->char_check = nullptr;
    }
  } guard{f};
  while (true) {
    v.different_keystroke_flag = false;
    int k = 0;
    set_row_attr(c, field, 5);
    if (!e.vd_arrow_pending) {
      if (v.cursor_from_stepper) f->read_cursor = e.vd_cursor;
      v.cursor_from_stepper = false;
      k = c.screen->read_field(*c.cp_panel, field);
    } else {
      // Resumes the stepper without a read: the saved cursor stands just after the ']', from which
      // the '[' is found again.
      const std::string text = row_text(c, field);
      const std::size_t close = e.vd_cursor > 0 ? static_cast<std::size_t>(e.vd_cursor - 1) : 0;
      bracket = close < text.size() && text[close] == ']' ? open_of(text, close) : std::string::npos;
      v.right_bracket_flag = bracket != std::string::npos;
      e.vd_arrow_pending = false;
    }
    restore_row_attr(c, field);
    if (v.different_keystroke_flag) k = v.different_keystroke;
    if ((v.left_bracket_flag || v.right_bracket_flag) && bracket != std::string::npos) {
      v.left_bracket_flag = v.right_bracket_flag = false;
      // The stepper's own leaving key replaces the one that started it and is handled like a typed
      // key.
      k = arrow_array_index(c, sd, r, bracket);
    }
    if (k == key::f1 + 2) return move_mode(c, sd, r);
    // These keys leave the row without storing the typed text. If it failed to evaluate, the field
    // is blanked so that it doesn't stay on show as an entry.
    if (key::is_escape(k) || (k >= key::left && k <= key::end) || k == key::pgdn || k == key::pgup || k == key::home ||
        k == key::f1 || k == key::f1 + 1 || k == key::f1 + 3 || k == key::brk) {
      if (v.evaluation_failed) put_cp_field(c, field, std::string(entry_text_size, ' '));
      return k == key::brk ? key::esc : k;
    }
    if (k == key::f1 + 4) {
      width_mode(c, sd, r);
      // The editor stays on the same row for a left key, so editing goes on there after the split
      // has changed.
      return key::left;
    }
    if (k == key::f6) {
      default_split(c, r);
      return key::left;
    }
    std::string text = c.screen->get(*c.cp_panel, field);
    if (text.size() > entry_text_size) text.resize(entry_text_size);
    if (const std::size_t nl = text.find('\n'); nl != std::string::npos) text.erase(nl);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // Entering a blank row ends the whole editor, not just this row.
    if (text.find_first_not_of(' ') == std::string::npos) return key::esc;
    text = cut_at_equals(text);
    // A failed expression is not stored; the loop reads the same field again so that it can be
    // corrected.
    if (eval_for_window(c, text, sd.request, true) != 0) {
      v.evaluation_failed = true;
      continue;
    }
    store_entry(c, e, text);
    show_row(c, sd, r);
    return 1;
  }
}

void run_row_editor(c_session& c, side sd) {
  var_state& v = c.vars;
  if (sd.table.empty() || !c.screen || !c.cp_panel) return;
  // Ends a field read on F1 to F6 by turning them into ESC. process_field recovers the real key
  // through different_keystroke, so a plain ESC is still told apart.
  c.screen->set_key_preproc([&v](int k) {
    if (k >= key::f1 && k <= key::f6) {
      v.different_keystroke_flag = true;
      v.different_keystroke = k;
      return key::esc;
    }
    return k;
  });
  c.screen->show(*c.cp_panel, sd.mark_field);
  v.last_line_blank = false;
  v.evaluation_failed = false;
  const int n = last_entry(sd);
  int r = 0;
  while (true) {
    // Run before each row is edited, so that max covers the visible rows even after a delete
    // lowered it.
    if (sd.max < sd.index + watch_rows - 1) sd.max = std::min(sd.index + watch_rows - 1, n);
    const int k = process_field(c, sd, r);
    // Taken before the switch, which may change r.
    const bool bottom = r == watch_rows - 1;
    const int field = sd.first_field + r;
    if (key::is_escape(k)) break;
    bool end_editor = false;
    switch (k) {
      case key::left:
      case key::right:
        break;
      case key::down:
        // Down on a blank bottom row does nothing, whereas an expression just stored there goes on
        // below and scrolls.
        if (bottom && check_for_blank_field(c, field)) break;
        [[fallthrough]];
      case 1:
        if (!bottom) {
          ++r;
        } else if (check_for_blank_field(c, field)) {
          end_editor = true;
        } else {
          // Scrolls only until the table's last entry stands on the bottom row.
          if (sd.index + watch_rows - 1 < n) ++sd.index;
          if (sd.max < sd.index + watch_rows - 1) sd.max = std::min(sd.index + watch_rows - 1, n);
          redraw(c, sd);
        }
        break;
      case key::up:
        if (bottom) {
          r = watch_rows - 2;
        } else if (r > 0) {
          --r;
        } else if (sd.index > 0) {
          --sd.index;
          redraw(c, sd);
        }
        break;
      case key::end:
        // Puts entry max on the bottom row; a list shorter than the window is left unscrolled.
        if (sd.max >= watch_rows - 1) sd.index = sd.max - (watch_rows - 1);
        r = watch_rows - 1;
        redraw(c, sd);
        break;
      case key::pgdn:
        // Pages only when entries remain below the visible rows; otherwise just the cursor goes to
        // row 0.
        if (sd.index + watch_rows < sd.max) sd.index += watch_rows;
        r = 0;
        redraw(c, sd);
        break;
      case key::pgup:
        if (sd.index >= watch_rows) sd.index -= watch_rows;
        r = 0;
        redraw(c, sd);
        break;
      case key::home:
        sd.index = 0;
        r = 0;
        redraw(c, sd);
        break;
      case key::f1:  // insert
        // The entries must be shifted before the slot is cleared, or the one on this row would be
        // lost.
        move_structure_down(sd.table, sd.index + r, sd.max);
        sd.table[static_cast<std::size_t>(sd.index + r)].clear();
        put_cp_field(c, field, " ");
        sd.max = std::min(sd.max + 1, n);
        redraw(c, sd);
        break;
      case key::f1 + 1:  // delete
        sd.table[static_cast<std::size_t>(sd.index + r)].clear();
        // Closes the gap from below. Entry max has then been moved up, so its old place is
        // cleared, except where the deleted entry was max or lay past it.
        move_structure_up(sd.table, sd.index + r, sd.max - 1);
        if (sd.max > sd.index + r) sd.table[static_cast<std::size_t>(sd.max)].clear();
        if (sd.max > 0) --sd.max;
        redraw(c, sd);
        break;
      case key::f1 + 3:  // the pick list, then as after a move
        if (sd.global) {
          // Seeds the pick row with the current row, so that the shared code below stays here
          // unless the list changes it.
          v.global_display_display_row = r;
          v.global_display_field_index = field;
        } else {
          v.local_display_display_row = r;
          v.local_display_field_index = field;
        }
        {
          auto preproc_keys = [&v](int kk) {
            if (kk >= key::f1 && kk <= key::f6) {
              v.different_keystroke_flag = true;
              v.different_keystroke = kk;
              return key::esc;
            }
            return kk;
          };
          // The list must get F1 to F6 as they are, so the translation is lifted while it runs and
          // set again afterwards.
          c.screen->remove_key_preproc();
          display_var_pick_list(c, sd.global);
          c.screen->set_key_preproc(preproc_keys);
        }
        [[fallthrough]];
      case key::f1 + 2: {
        const int row = sd.global ? v.global_display_display_row : v.local_display_display_row;
        // A row past the window means moving on to the next row, or ending the editor when already
        // at the bottom. After a move, the row is within the window and is simply taken over.
        if (row > watch_rows - 1) {
          if (bottom) {
            end_editor = true;
          } else {
            ++r;
          }
        } else {
          r = row;
        }
        break;
      }
      default:
        if (bottom) {
          end_editor = true;
        } else {
          ++r;
        }
        break;
    }
    if (end_editor) break;
  }
  // The row list shrinks to the last active entry; the rows close up from below.
  while (sd.max > 0 && !sd.table[static_cast<std::size_t>(sd.max)].vd_active) --sd.max;
  redraw(c, sd);
  const int bottom_field = sd.first_field + watch_rows - 1;
  // Scrolls back until the bottom row is filled or entry 0 is on top, so that the window isn't
  // left showing blank rows while entries are hidden above it.
  while (sd.index > 0 && check_for_blank_field(c, bottom_field)) {
    --sd.index;
    redraw(c, sd);
  }
  // Undoes the setup at the start; every way out of the loop passes here, so F keys regain their
  // normal meaning.
  c.screen->remove_key_preproc();
  c.screen->hide(*c.cp_panel, sd.mark_field);
}

}  // namespace

void process_global_variable_display(c_session& c) { run_row_editor(c, global_side(c)); }

void process_local_variable_display(c_session& c) {
  const local_variable_list& l = current_local_list(c);
  // The local list is filled by the function's entry code, so before that has run there is nothing
  // to edit and only a message is shown.
  if (!c.vars.local_variables_valid) {
    vsim::display_message(c.m, "Locals Are Not Created Until Function Entry Code Is Executed");
    if (c.screen) c.screen->pause(2);
    vsim::remove_message(c.m);
    return;
  }
  // The list is valid but empty: both messages are shown in turn, each with its own pause, and the
  // editor isn't opened.
  if (l.lv_count == 0) {
    for (const char* text :
         {"There are no locals to view, please wait!", "Locals Are Not Created Until Function Entry Code Is Executed"}) {
      vsim::display_message(c.m, text);
      if (c.screen) c.screen->pause(2);
      vsim::remove_message(c.m);
    }
    return;
  }
  run_row_editor(c, local_side(c));
}

}  // namespace cdebug
