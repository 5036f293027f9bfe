// The array window: a grid of an array's elements with a cursor, index editing and cell editing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "simulator/cdebug/c_session.h"

namespace cdebug {

// Fields of the C screen panel that make up the array window.
namespace array_field {
inline constexpr int frame = 31;
inline constexpr int title = 32;
inline constexpr int address_label = 33;
inline constexpr int help = 34;
inline constexpr int grid_frame = 35;
inline constexpr int address = 36;
inline constexpr int char_grid = 37;
inline constexpr int ascii = 38;
inline constexpr int first_index_editor = 39;  // widths 2, 4, 5, 6, 8: fields 39 to 43
inline constexpr int ascii_cursor = 44;
inline constexpr int first_cursor = 45;  // char, int, long, float, double: fields 45 to 49
inline constexpr int int_grid = 50;
inline constexpr int long_grid = 51;
inline constexpr int float_grid = 52;
}  // namespace array_field

// What the window shows of one array: its layout and where it stands.
struct array_view {
  vshell::symbol_record element;  // a scalar copy of the array's symbol, read at each cell
  std::uint32_t address = 0;
  std::vector<std::uint32_t> dims;  // dims[0] is the last C dimension
  std::vector<std::uint32_t> idx;   // the indexes of the top left cell
  int base_type = 2;
  int element_bytes = 2;
  int cells_per_line = 14;
  int cell_chars = 5;
  int rows = 1;
  int address_width = 4;
  int cursor_row = 0;
  int cursor_col = 0;
  std::string name;
};

// The view of an array at an address (a local's address is its frame address).
array_view make_array_view(c_session& c, const vshell::symbol_record& sym, std::uint32_t address);
// The address of the cell at (row, column) of the grid.
std::uint32_t cell_address(const array_view& v, int row, int col);
// The grid's lines, the ASCII column's lines (char arrays), and the title.
std::vector<std::string> array_grid_lines(c_session& c, const array_view& v, std::vector<std::string>* ascii);
std::string array_title(const c_session& c, const array_view& v);
// Keys of the window that move the view (left, right, up, down, end, page down, page up, home).
void array_move(array_view& v, int key);

// The window, modal; F3 sets exit_variable_display.
void display_global_array(c_session& c, const vshell::symbol_record& sym, std::uint32_t address);

}  // namespace cdebug
