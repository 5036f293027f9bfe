// The screen layer's state: start and finish, backend choice, key input and hooks, transcript.
#include "screenkit/screen.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "screenkit/curses_backend.h"
#include "screenkit/panel_file.h"
#include "screenkit/script_backend.h"

namespace screenkit {

Screen::Screen() = default;

Screen::~Screen() { finish(); }

int Screen::start(int options) {
  // The terminal check applies only when PPTERM is unset. Any value other than "script" selects
  // curses, even if input or output is redirected.
  const char* term = std::getenv("PPTERM");
  const bool script = (term && std::string(term) == "script") ||
                      (!term && (!isatty(0) || !isatty(1)));
  if (script) {
    const char* keys = std::getenv("PPKEYS");
    const char* log = std::getenv("PPLOG");
    // Without PPLOG no transcript is kept: a long headless run must not grow without bound.
    return start(std::make_unique<ScriptBackend>(keys ? keys : "", log ? log : "", false, true), options);
  }
  return start(std::make_unique<CursesBackend>(), options);
}

int Screen::start(std::unique_ptr<Backend> backend, int options) {
  // Closes a backend still running from an earlier start, so a restart never leaves two open.
  finish();
  error_.clear();
  // The backend is stored only once it has opened, so after a failure started() stays false and
  // error() holds the reason.
  if (!backend->open(error_)) return 1;
  backend_ = std::move(backend);
  options_ = options;
  grid_.clear();
  // Forgets the last dumped generation, so the first dump of the new session is not taken for a
  // repeat.
  dumped_generation_ = UINT64_MAX;
  return 0;
}

void Screen::finish() {
  if (!backend_) return;
  // Must come before close and reset, since the dump is written through the backend's log.
  if (backend_->headless()) dump_screen();
  backend_->close();
  backend_.reset();
}

bool Screen::headless() const { return !backend_ || backend_->headless(); }

bool Screen::line_25() const { return !backend_ || backend_->rows() >= grid_rows; }

int Screen::load_panel(const std::string& name, Panel& panel) {
  const std::string path = find_panel_file(name, std::getenv("PANELS"), installed_panel_dir());
  if (path.empty()) {
    error_ = "Can't Find File '" + name + "'";
    return -1;
  }
  return load_panel_file(path, panel, error_) ? 0 : -2;
}

// Each round asks the insert hook first and reads the backend only if it gives 0. A key that the
// preprocessor drops starts a new round, so the insert hook is asked again.
int Screen::get_key() {
  if (!backend_) return key::end_of_input;
  while (true) {
    int k = insert_ ? insert_() : 0;
    if (!k) {
      if (backend_->headless()) dump_screen();
      else refresh();
      k = backend_->get_key();
    }
    // These two codes bypass the preprocessor. If it could drop end_of_input, the loop would go on
    // asking for keys after the input had ended.
    if (preproc_ && k != key::end_of_input && k != key::menu_script) {
      k = preproc_(k);
      if (!k) continue;
    }
    if (backend_->headless()) log("KEY " + std::to_string(k));
    return k;
  }
}

bool Screen::key_available() { return backend_ && backend_->key_available(); }

int Screen::poll_raw(bool in_run) {
  if (!backend_) return -1;
  return in_run ? backend_->poll_raw() : backend_->poll_raw_outside_run();
}

bool Screen::keys_ended() const { return !backend_ || backend_->keys_ended(); }

void Screen::pause(double seconds) {
  if (backend_) {
    // Shows what has been drawn so far before the wait begins.
    refresh();
    backend_->pause(seconds);
  }
}

void Screen::put_chars(int row, int col, std::string_view text, int attr) {
  grid_.write_visible(row, col, text, attr);
}

void Screen::place_cursor(int row, int col, bool visible) {
  cursor_row_ = row, cursor_col_ = col, cursor_on_ = visible;
}

void Screen::refresh() {
  if (backend_) backend_->present(grid_, cursor_row_, cursor_col_, cursor_on_);
}

void Screen::log(std::string_view line) {
  if (backend_) backend_->log(line);
}

void Screen::dump_screen() {
  // An unchanged grid is not dumped twice, so several keys read in a row without drawing give a
  // single SCREEN block.
  if (grid_.generation() == dumped_generation_) return;
  dumped_generation_ = grid_.generation();
  log("SCREEN");
  for (int r = 0; r < grid_rows; ++r) {
    std::string t = grid_.row_text(r);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    // Row numbers are padded to two digits, as in "03|text", with trailing blanks already cut from
    // the text.
    std::string line = (r < 10 ? "0" : "") + std::to_string(r) + "|" + t;
    log(line);
  }
}

}  // namespace screenkit
