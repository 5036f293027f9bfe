// Terminal backend on ncurses: cbreak with Ctrl-C as a signal, keypad keys, colour attributes.
#pragma once

#include "screenkit/backend.h"

namespace screenkit {

class CursesBackend : public Backend {
 public:
  ~CursesBackend() override;
  bool open(std::string& error) override;
  void close() override;
  bool headless() const override { return false; }
  int rows() const override { return rows_; }
  void present(const CellGrid& grid, int cursor_row, int cursor_col, bool cursor_on) override;
  int get_key() override;
  bool key_available() override;
  int poll_raw() override;
  void pause(double seconds) override;

 private:
  int translate(int ch);
  int escape_sequence();
  int attribute(int pc_attr) const;
  void draw(const CellGrid& grid);

  bool open_ = false;
  bool colour_ = false;
  int rows_ = 25;
  int pending_ = -1;                  // a key read ahead by key_available
  const CellGrid* last_grid_ = nullptr;  // for redraw after a resize
  int cursor_row_ = 0, cursor_col_ = 0;
  bool cursor_on_ = false;
};

// True once Ctrl-C has been pressed since the last call (clears the flag).
bool take_interrupt();

}  // namespace screenkit
