// Backend interface: where the composed screen goes and where keys come from.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screenkit/cell_grid.h"

namespace screenkit {

// A scripted answer to a file-select box.
struct FileAnswer {
  enum class Kind { choose, cancel, fail } kind = Kind::choose;
  std::string name;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Take the terminal (or open the script and transcript); false with a message on failure.
  virtual bool open(std::string& error) = 0;
  virtual void close() = 0;
  virtual bool headless() const = 0;
  // Rows of the grid the terminal shows: 25, or 24 when the status row is left out.
  virtual int rows() const = 0;
  virtual void present(const CellGrid& grid, int cursor_row, int cursor_col, bool cursor_on) = 0;
  // Wait for a key and return its code; key::end_of_input when input has run out.
  virtual int get_key() = 0;
  virtual bool key_available() = 0;
  // A raw, non-blocking console read: 27 ESC, 3 Ctrl-C, another byte, or -1 for none.
  virtual int poll_raw() = 0;
  // The same read outside a running program (an undo's check for a break): a key script does
  // not count it toward BREAK-AFTER-POLLS.
  virtual int poll_raw_outside_run() { return poll_raw(); }
  // True when no key can come any more (a key script has run out); a terminal never ends.
  virtual bool keys_ended() const { return false; }
  virtual void pause(double seconds) = 0;
  // One transcript line (headless only).
  virtual void log(std::string_view) {}
  // One line of a message box as it is shown (headless only: a program's headless run also
  // writes it to standard error, so that a failure is never silent).
  virtual void message(std::string_view) {}
  // The path of a scripted menu choice waiting at the head of the keys (after key::menu_script).
  virtual std::vector<int> take_menu_path() { return {}; }
  virtual std::optional<FileAnswer> take_file_answer() { return std::nullopt; }
};

}  // namespace screenkit
