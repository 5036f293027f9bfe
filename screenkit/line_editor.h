// Line editor: one line of text with cursor, insert/overwrite, erase keys and horizontal scroll.
#pragma once

#include <string>

namespace screenkit {

struct LineEditor {
  std::string text;
  int width = 1;       // columns shown
  int limit = 1;       // longest text
  int cursor = 0;      // position in text, 0..size (never past limit - 1 when full)
  int scroll = 0;      // first text column shown
  bool insert = true;
  // The first character typed replaces the whole text (a field that opens with text it does
  // not fill); any other editing key first keeps the text for editing.
  bool replace_on_type = false;

  enum class Result { handled, refused, exit };
  // Apply one key. Character keys must already have passed the character check.
  // exit: the key is not an editing key (or a cursor key left the field) and ends the edit.
  Result key(int k);
  // Keep the cursor inside the text and visible in the window.
  void settle();
};

}  // namespace screenkit
