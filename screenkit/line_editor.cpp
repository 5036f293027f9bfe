// Line editor: applies editing keys to a line of text and keeps the cursor in view.
#include "screenkit/line_editor.h"

#include <algorithm>

#include "screenkit/keys.h"

namespace screenkit {

void LineEditor::settle() {
  if (limit < 1) limit = 1;
  if (width < 1) width = 1;
  if (static_cast<int>(text.size()) > limit) text.resize(static_cast<std::size_t>(limit));
  const int size = static_cast<int>(text.size());
  cursor = std::clamp(cursor, 0, std::min(size, limit - 1));
  if (cursor < scroll) scroll = cursor;
  if (cursor >= scroll + width) scroll = cursor - width + 1;
  scroll = std::max(scroll, 0);
}

LineEditor::Result LineEditor::key(int k) {
  settle();
  if (replace_on_type && key::is_printable(k)) {
    text.clear();
    cursor = scroll = 0;
  }
  replace_on_type = false;
  const int size = static_cast<int>(text.size());
  const auto at = static_cast<std::size_t>(cursor);
  Result r = Result::handled;
  if (key::is_printable(k)) {
    const char c = static_cast<char>(key::char_of(k));
    if (cursor >= size || (insert && size < limit)) {
      if (size >= limit) return Result::refused;
      text.insert(at, 1, c);
    } else {
      // Overwrite mode, or a full field: the character under the cursor is replaced.
      text[at] = c;
    }
    if (cursor < limit - 1) ++cursor;
  } else {
    switch (k) {
      case key::left:
        if (cursor == 0) return Result::exit;
        --cursor;
        break;
      case key::right:
        if (cursor >= size || cursor >= limit - 1) return Result::exit;
        ++cursor;
        break;
      case key::home: cursor = 0; break;
      case key::end: cursor = size; break;
      case key::backspace:
        if (cursor == 0) return Result::refused;
        // At the last column of a full field the cursor sits on the last character.
        if (cursor == limit - 1 && size == limit) text.erase(at, 1);
        else text.erase(at - 1, 1), --cursor;
        break;
      case key::del:
        if (cursor >= size) return Result::refused;
        text.erase(at, 1);
        break;
      case key::insert: insert = !insert; break;
      default: r = Result::exit;
    }
  }
  settle();
  return r;
}

}  // namespace screenkit
