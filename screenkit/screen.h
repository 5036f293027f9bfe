// The screen layer's state: backend, cell grid, key hooks, and every field and form operation.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screenkit/backend.h"
#include "screenkit/cell_grid.h"
#include "screenkit/keys.h"
#include "screenkit/panel.h"

namespace screenkit {

// How a field is displayed.
enum class Display : int {
  put_up = 16,    // over the screen, keeping what it covers for take-down
  refresh = 32,   // redrawn where it is
  edit = 0x420,   // put up in its edit attribute, ready for input
};

// Called for the cursor keys (4 to 7) and Enter (1) that end a field in a form:
// the number of the field to go to, or 0 to let the form decide.
using ArrowHook = std::function<int(Field&, int key)>;
// Sees every key first: returns the key to deliver (maybe another), or 0 to drop it.
using KeyPreproc = std::function<int(int key)>;
// Asked before waiting for a key: a key to deliver instead, or 0 to read one.
using KeyInsert = std::function<int()>;

// Printed by the programs when the screen cannot be started.
inline constexpr const char* start_failure_lines[] = {
    "\nInitialization Failure.\n",
    "Set 'PPCONFIG' to point to the file 'panelp.cnf'\n",
    "Set 'PPTERM' to the correct terminal type, which must be in 'panelp.cnf'.\n",
    "Set 'PANELS' to point to the directory that contains the '*.pnl' files.\n",
};

class Screen {
 public:
  Screen();
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // Start on the backend the environment selects: PPTERM=script, or standard input or
  // output not a terminal, gives the headless backend with PPKEYS and PPLOG; else ncurses.
  // Returns 0, or nonzero with error() saying why.
  int start(int options = 0);
  // Start on a given backend (tests).
  int start(std::unique_ptr<Backend> backend, int options = 0);
  // Dump the screen to the transcript, give the terminal back.
  void finish();
  bool started() const { return backend_ != nullptr; }
  bool headless() const;
  bool mouse_present() const { return false; }
  // The 25th row is shown (false on a 24-row terminal).
  bool line_25() const;
  int options() const { return options_; }
  const std::string& error() const { return error_; }

  // Panels: find through PANELS and the installed panel directory, then load.
  // 0 loaded, -1 not found, -2 not a valid panel file (error() says where).
  int load_panel(const std::string& name, Panel& panel);

  // Field texts. Putting a multi-line text fills the lines from its '\n'-separated parts.
  void put(Panel& p, int field, std::string_view text);
  std::string get(const Panel& p, int field) const;
  void put_line(Panel& p, int field, int line, std::string_view text);
  std::string get_line(const Panel& p, int field, int line) const;

  // Show and take down fields, the current field range, or a named group.
  void show(Panel& p, int field, Display how = Display::put_up);
  void hide(Panel& p, int field);
  bool is_shown(const Panel& p, int field) const;
  void show_panel(Panel& p, Display how = Display::put_up);
  void hide_panel(Panel& p);
  bool show_group(Panel& p, std::string_view group, Display how = Display::put_up);
  bool hide_group(Panel& p, std::string_view group);

  // Change where a field is and how wide; a field on the screen is drawn again there.
  void set_geometry(Panel& p, int field, int col, int width);
  void set_attr(Panel& p, int field, int attr);

  // Read one field with editing; the text is kept in the field whatever the ending.
  // Returns the ending key: key::field_enter for Enter, key::esc for ESC or the end of
  // the key script, key::brk, or the cursor, page, function or other key that ended it.
  int read_field(Panel& p, int field);
  // Read a form over `fields`, starting at the panel's current field when it is one of them.
  // Enter, Tab and the cursor keys move between fields (the arrow hook may choose);
  // only ESC (or the end of the keys, or break) ends it: returns key::esc or key::brk.
  int read_form(Panel& p, std::span<const int> fields);
  ArrowHook arrow_hook;
  // The field the arrow hook named at the end of the last field read (0 for none).
  int arrow_target() const { return arrow_target_; }

  // Keys.
  int get_key();
  bool key_available();
  // A running program's non-blocking poll of the console (see Backend::poll_raw); with
  // `in_run` false, a poll outside a run (Backend::poll_raw_outside_run).
  int poll_raw(bool in_run = true);
  // True when no key can come any more: a run should stop as at ESC.
  bool keys_ended() const;
  void set_key_preproc(KeyPreproc f) { preproc_ = std::move(f); }
  void remove_key_preproc() { preproc_ = nullptr; }
  void set_key_insert(KeyInsert f) { insert_ = std::move(f); }
  void remove_key_insert() { insert_ = nullptr; }
  // A timed wait (seconds); headless it returns at once.
  void pause(double seconds);

  // Screen-memory output: characters with an attribute where they land on the visible screen.
  void put_chars(int row, int col, std::string_view text, int attr);
  void place_cursor(int row, int col, bool visible = true);
  // Push the composed screen to the terminal.
  void refresh();

  // Transcript (headless) and the composed screen.
  void log(std::string_view line);
  CellGrid& grid() { return grid_; }
  const CellGrid& grid() const { return grid_; }
  Backend* backend() { return backend_.get(); }
  std::string screen_text(int row) const { return grid_.row_text(row); }
  int attr(int row, int col) const { return grid_.at(row, col).attr; }

  // Used by the menu, list and file-select code: draw a field into whichever layer shows it.
  void draw_field(const Panel& p, const Field& f, bool editing);
  static std::string owner_of(const Panel& p, int field);
  static Rect outer_rect(const Field& f);

 private:
  int read_one(Panel& p, Field& f);
  int read_choice(Panel& p, Field& f);
  void dump_screen();

  std::unique_ptr<Backend> backend_;
  CellGrid grid_;
  KeyPreproc preproc_;
  KeyInsert insert_;
  std::string error_;
  int options_ = 0;
  int cursor_row_ = 0, cursor_col_ = 0;
  bool cursor_on_ = false;
  int arrow_target_ = 0;
  std::uint64_t dumped_generation_ = UINT64_MAX;
};

}  // namespace screenkit
