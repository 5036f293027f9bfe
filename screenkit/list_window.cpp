// Scrolling list window: drawing, highlight and scrolling keys, callbacks, writing lines to a file.
#include "screenkit/list_window.h"

#include <algorithm>

#include "pass_support/host.h"

namespace screenkit {

// Shows an array of lines in a panel field and runs the keys that move through it. list_run
// alternates between list_draw and reading a key, which passes through the preprocessor, the
// viewer mode and the window's own keys before the key callback gets it. The position lives in
// ListWindow as top, highlight and hoff; set_highlight brings the first two back into range, and
// list_draw calls it on every redraw because callbacks may have changed the window or its lines.
// Editing a line in place and writing lines to a file are separate services beside that loop.
int ListWindow::visible_rows() const {
  const Field* f = panel ? panel->field(field) : nullptr;
  if (!f) return 0;
  return std::max(f->height - first_line, 0);
}

// The scroll bar takes the last column of the field. The result is at least 1 for an existing
// field, however narrow.
int ListWindow::text_width() const {
  const Field* f = panel ? panel->field(field) : nullptr;
  if (!f) return 0;
  return std::max(f->width - (scroll_bars ? 1 : 0), 1);
}

void ListWindow::set_highlight(int line) {
  const int n = count();
  const int rows = std::max(visible_rows(), 1);
  if (n <= first_line) {
    highlight = top = first_line;
    return;
  }
  highlight = std::clamp(line, first_line, n - 1);
  top = std::clamp(top, first_line, std::max(n - rows, first_line));
  if (highlight < top) top = highlight;
  if (highlight >= top + rows) top = highlight - rows + 1;
}

void list_draw(Screen& s, ListWindow& w) {
  Field* f = w.panel ? w.panel->field(w.field) : nullptr;
  if (!f) return;
  const std::string owner = Screen::owner_of(*w.panel, w.field);
  CellGrid& g = s.grid();
  // The layer is looked up by its owner name, so redraws write to the same layer and only the
  // first one pushes it.
  CellGrid::LayerId layer = g.find(owner);
  if (!layer) layer = g.push(Screen::outer_rect(*f), owner);
  const Rect o = Screen::outer_rect(*f);
  if (w.viewer) w.status = viewer_status_text(w);
  if (f->frame || f->kind == FieldKind::frame) {
    g.box(layer, o, f->attr, f->title);
    // The width test keeps width - 3 from going negative, which as a size_t would no longer cut
    // the text.
    if (!w.status.empty() && f->width > 2)
      g.write(layer, o.row + o.height - 1, f->col + 1, " " + w.status.substr(0, static_cast<std::size_t>(f->width - 3)) + " ", f->attr);
  }
  w.set_highlight(w.highlight);
  const int width = w.text_width();
  // Every row is filled to the full width, also for lines past the end, so that characters of the
  // previous drawing are overwritten. Headings shift with hoff like the other lines.
  auto text = [&](int line) {
    std::string t = line < w.count() ? (*w.lines)[static_cast<std::size_t>(line)] : std::string();
    t = static_cast<int>(t.size()) > w.hoff ? t.substr(static_cast<std::size_t>(w.hoff)) : std::string();
    t.resize(static_cast<std::size_t>(width), ' ');
    return t;
  };
  for (int i = 0; i < std::min(w.first_line, f->height); ++i) g.write(layer, f->row + i, f->col, text(i), f->attr);
  const int rows = w.visible_rows();
  for (int i = 0; i < rows; ++i) {
    const int line = w.top + i;
    const bool hl = line == w.highlight && line < w.count();
    g.write(layer, f->row + w.first_line + i, f->col, text(line), hl ? f->highlight_attr() : f->attr);
  }
  if (w.scroll_bars && rows > 0) {
    const int n = std::max(w.count() - w.first_line, 1);
    // With 10 rows, 50 lines and the highlight on the 26th, the mark is at 10 * 25 / 50 = row 5.
    // The highlight offset stays below n, so the mark stays below rows.
    const int thumb = rows * std::max(w.highlight - w.first_line, 0) / n;
    for (int i = 0; i < rows; ++i)
      g.write(layer, f->row + w.first_line + i, f->col + f->width - 1, i == thumb ? "#" : ":", f->attr);
  }
  if (w.viewer && w.editing)
    s.place_cursor(f->row + w.first_line + (w.highlight - w.top), f->col + w.edit_col - w.hoff);
  else
    s.place_cursor(0, 0, false);
}

int list_run(Screen& s, ListWindow& w) {
  Field* f = w.panel ? w.panel->field(w.field) : nullptr;
  if (!f || !w.lines) return key::esc;
  if (s.headless()) {
    s.log("LIST " + std::to_string(w.count()));
    for (int i = 0; i < w.count(); ++i) s.log("LINE " + (*w.lines)[static_cast<std::size_t>(i)]);
  }
  w.set_highlight(w.highlight);
  list_draw(s, w);
  if (w.return_at_once) return 0;
  const int rows = std::max(w.visible_rows(), 1);
  while (true) {
    list_draw(s, w);
    int k = s.get_key();
    // Handled before the hooks, so they don't see the end of the script and can't keep the window
    // open on it.
    if (k == key::end_of_input) {
      w.editing = false;
      return key::esc;
    }
    if (w.preproc) {
      // The preprocessor gets k by reference: a changed key is what the steps below handle and
      // what the caller gets back.
      const ListKeyReply r = w.preproc(w, k);
      if (r == ListKeyReply::close) return k;
      if (r == ListKeyReply::used) continue;
    }
    if (w.viewer && viewer_key(w, k) == ListKeyReply::used) continue;
    switch (k) {
      case key::up: w.set_highlight(w.highlight - 1); break;
      case key::down: w.set_highlight(w.highlight + 1); break;
      // Moving top by the same amount keeps the highlight on its screen row: with 10 rows, top 20
      // and highlight 24 become 10 and 14. set_highlight then corrects any overshoot.
      case key::pgup: w.top -= rows, w.set_highlight(w.highlight - rows); break;
      case key::pgdn: w.top += rows, w.set_highlight(w.highlight + rows); break;
      case key::home: w.top = w.first_line, w.set_highlight(w.first_line); break;
      case key::end: w.set_highlight(w.count() - 1); break;
      case key::left: w.hoff = std::max(w.hoff - 1, 0); break;
      case key::right: ++w.hoff; break;
      case key::enter:
        if (!w.select) return k;
        if (w.highlight < w.count() && w.select(w, w.highlight) == ListReply::close) return k;
        break;
      default:
        // ESC and Break close the window without asking key_callback, which gets only the keys
        // left over here.
        if (key::is_escape(k) || k == key::brk) {
          w.editing = false;
          return k;
        }
        if (w.key_callback && w.key_callback(w, k) == ListReply::close) return k;
    }
  }
}

int list_edit_line(Screen& s, ListWindow& w, int line, int col, int width, int limit, std::string& text) {
  const Field* area = w.panel ? w.panel->field(w.field) : nullptr;
  if (!area) return key::esc;
  // Must come before the row is worked out below, since it may scroll and so change top.
  w.set_highlight(line);
  list_draw(s, w);
  Panel edit;
  edit.name = w.panel->name + ".edit";
  Field f;
  f.number = 1;
  f.kind = FieldKind::input;
  f.row = area->row + w.first_line + (w.highlight - w.top);
  f.col = std::clamp(area->col + col, 0, grid_cols - 1);
  // The field is cut at the right edge of the grid: from column 70, a width of 20 becomes 10.
  f.width = std::clamp(width, 1, grid_cols - f.col);
  f.max_len = std::max(limit, 1);
  f.attr = area->highlight_attr();
  f.edit_attr = area->attr;
  f.lines = {text};
  edit.fields.emplace(1, f);
  const int k = s.read_field(edit, 1);
  // The text is taken over whichever key ended the read, so a caller that wants to drop a change
  // must keep its own copy and check the returned key.
  text = edit.field(1)->line(0);
  s.hide(edit, 1);
  return k;
}

bool write_lines(const std::vector<std::string>& lines, const std::string& path, std::string& error) {
  pass_support::atomic_file_writer out;
  if (!out.open(path)) {
    error = "Can't Open File : " + path;
    return false;
  }
  std::string text;
  for (const auto& l : lines) text += l + "\n";
  // commit runs only when the write succeeded; an empty list goes the same way with an empty text.
  if (!out.write(text) || !out.commit()) {
    error = "Error Writing File : " + path;
    return false;
  }
  return true;
}

}  // namespace screenkit
