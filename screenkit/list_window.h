// Scrolling list window over an array of lines, drawn in a field of a panel.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "screenkit/panel.h"
#include "screenkit/screen.h"

namespace screenkit {

inline constexpr int max_list_lines = 32000;

// The answer of the select and key callbacks: keep_open (as_usual does the same), or close.
enum class ListReply : int { as_usual = 0, keep_open = 1, close = 2 };

// The key preprocessor's answer: as_usual lets the window handle the key (maybe changed), used
// means the key was used up, close closes the window.
enum class ListKeyReply : int { as_usual = 0, used = 1, close = 2 };

struct ListWindow {
  const std::vector<std::string>* lines = nullptr;
  Panel* panel = nullptr;   // the window is this field of this panel (its frame and title too)
  int field = 0;
  int first_line = 0;       // lines before it are headings, kept at the top
  int top = 0;              // first line shown below the headings
  int highlight = 0;        // the highlighted line (an index into lines)
  int hoff = 0;             // first column shown
  bool scroll_bars = false; // the last column shows where the window is
  bool return_at_once = false;  // draw and return without reading keys
  std::string status;       // shown in the bottom edge of a framed window

  // Text-viewer mode. With `viewer` set, Enter switches line editing on and off when
  // edit_lines is set (the same lines as `lines`, writable); while it is on, the highlighted
  // line is edited in place (the column at edit_col, at most edit_limit characters), the
  // cursor keys move between lines and columns and ESC still closes the window. The status
  // line shows viewer_status[0] when there is nothing to edit, [1] while viewing and [2]
  // while editing.
  bool viewer = false;
  std::vector<std::string>* edit_lines = nullptr;
  bool editing = false;
  bool edited = false;      // editing was switched on since the window opened
  int edit_col = 0;
  int edit_limit = 254;
  std::array<std::string, 3> viewer_status;

  // Enter on a line. Without it Enter closes.
  std::function<ListReply(ListWindow&, int line)> select;
  // Sees each key before the window.
  std::function<ListKeyReply(ListWindow&, int& key)> preproc;
  // Keys the window has no use for.
  std::function<ListReply(ListWindow&, int key)> key_callback;

  int visible_rows() const;
  int text_width() const;
  // Move the highlight to a line, scrolling so that it stays in view.
  void set_highlight(int line);
  int count() const { return lines ? static_cast<int>(std::min<std::size_t>(lines->size(), max_list_lines)) : 0; }
};

// Draw the window and run it until it closes; returns the closing key (key::esc for the end
// of the key script, 0 when drawn with return_at_once). The field stays on the screen.
int list_run(Screen& s, ListWindow& w);
// Edit a text in place on a shown line of the window, from column `col` for `width`
// columns (`limit` characters at most); returns the ending key as a field read does.
int list_edit_line(Screen& s, ListWindow& w, int line, int col, int width, int limit, std::string& text);
// The text-viewer mode's handling of one key, called by list_run for every key while the
// window is a viewer (after the preprocessor): used, or as_usual to let the window have it.
ListKeyReply viewer_key(ListWindow& w, int key);
// The status text the viewer shows now.
const std::string& viewer_status_text(const ListWindow& w);
// Draw the window as it stands.
void list_draw(Screen& s, ListWindow& w);
// Write lines to a text file (LF line ends) through pass_support's atomic writer: a unique
// temporary beside it, renamed over it only when everything was written.
bool write_lines(const std::vector<std::string>& lines, const std::string& path, std::string& error);

}  // namespace screenkit
