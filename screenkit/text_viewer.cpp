// The list window's text-viewer mode: Enter switches in-place line editing on and off.
#include <algorithm>

#include "screenkit/list_window.h"

namespace screenkit {

namespace {

// Keep the edit column inside the line's limit and in view.
void settle(ListWindow& w) {
  w.edit_col = std::clamp(w.edit_col, 0, std::max(w.edit_limit - 1, 0));
  const int width = w.text_width();
  if (w.edit_col < w.hoff) w.hoff = w.edit_col;
  if (w.edit_col >= w.hoff + width) w.hoff = w.edit_col - width + 1;
}

ListKeyReply edit_key(ListWindow& w, int k) {
  if (w.highlight >= static_cast<int>(w.edit_lines->size())) return ListKeyReply::as_usual;
  std::string& line = (*w.edit_lines)[static_cast<std::size_t>(w.highlight)];
  const int size = static_cast<int>(line.size());
  const int rows = std::max(w.visible_rows(), 1);
  switch (k) {
    case key::up: w.set_highlight(w.highlight - 1); break;
    case key::down: w.set_highlight(w.highlight + 1); break;
    case key::pgup: w.top -= rows, w.set_highlight(w.highlight - rows); break;
    case key::pgdn: w.top += rows, w.set_highlight(w.highlight + rows); break;
    case key::left: w.edit_col = std::max(w.edit_col - 1, 0); break;
    case key::right: ++w.edit_col; break;
    case key::home: w.edit_col = 0; break;
    case key::end: w.edit_col = size; break;
    case key::backspace:
      if (w.edit_col > 0 && w.edit_col <= size) line.erase(static_cast<std::size_t>(--w.edit_col), 1);
      else if (w.edit_col > size) --w.edit_col;
      break;
    case key::del:
      if (w.edit_col < size) line.erase(static_cast<std::size_t>(w.edit_col), 1);
      break;
    default:
      if (key::is_escape(k) || k == key::brk) return ListKeyReply::as_usual;
      if (!key::is_printable(k)) break;  // other keys do nothing while editing
      if (size >= w.edit_limit) break;
      // Typing past the end of a line fills the gap with blanks.
      if (w.edit_col > size) line.resize(static_cast<std::size_t>(w.edit_col), ' ');
      line.insert(static_cast<std::size_t>(w.edit_col), 1, static_cast<char>(key::char_of(k)));
      ++w.edit_col;
  }
  settle(w);
  return ListKeyReply::used;
}

}  // namespace

const std::string& viewer_status_text(const ListWindow& w) {
  if (!w.edit_lines) return w.viewer_status[0];
  return w.viewer_status[w.editing ? 2 : 1];
}

ListKeyReply viewer_key(ListWindow& w, int k) {
  if (k == key::enter) {
    if (w.edit_lines) {
      w.editing = !w.editing;
      if (w.editing) {
        w.edited = true;
        settle(w);
      }
    }
    return ListKeyReply::used;  // a viewer never closes on Enter
  }
  if (w.editing && w.edit_lines) return edit_key(w, k);
  return ListKeyReply::as_usual;
}

}  // namespace screenkit
