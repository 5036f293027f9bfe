// The array window: a grid of an array's elements with a cursor, index editing and cell editing.
#include "simulator/cdebug/array_window.h"

#include <algorithm>

#include "screenkit/keys.h"
#include "screenkit/screen.h"
#include "simulator/cdebug/c_text.h"
#include "simulator/cdebug/value_texts.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/target_access.h"

namespace cdebug {

namespace {

namespace key = screenkit::key;
using vcdebug::c_format;

// The pause between two columns of the title's first scroll, in seconds.
constexpr double title_scroll_step = 0.01;

// Each row describes one base type: bytes per element, cells per grid line, characters per cell,
// then the panel fields for the grid and its cursor overlay. The characters include the leading
// blank that cell_text writes, so an int line is 14 x 5 = 70 wide. Float and double share a grid
// field but have separate overlays.
struct element_layout {
  int bytes, cells, chars, grid, cursor;
};

// By base type: char, int, long, float, double.
constexpr element_layout layouts[] = {
    {1, 16, 3, array_field::char_grid, array_field::first_cursor},
    {2, 14, 5, array_field::int_grid, array_field::first_cursor + 1},
    {4, 8, 9, array_field::long_grid, array_field::first_cursor + 2},
    {4, 5, 15, array_field::float_grid, array_field::first_cursor + 3},
    {8, 3, 25, array_field::float_grid, array_field::first_cursor + 4},
};

// Types 1 to 5 map to rows 0 to 4. The clamp keeps the lookup inside the table for a value outside
// that range: 0 gives the char row, 9 the double row.
const element_layout& layout_of(const array_view& v) { return layouts[std::clamp(v.base_type, 1, 5) - 1]; }

// The format widths must agree with the chars column of layouts: " %04x" gives a blank and four
// digits, the 5 of an int cell. draw finds the overlay's column by multiplying that number, so a
// width changed in one place has to change in the other.
std::string cell_text(c_session& c, const array_view& v, std::uint32_t at) {
  vsim::machine& m = c.m;
  switch (v.base_type) {
    case 1: return c_format(" %02x", static_cast<unsigned>(vsim::get_global_char(m, at)));
    case 3: return c_format(" %08lx", static_cast<unsigned long>(vsim::get_global_long(m, at)));
    case 4: return c_format(" %#14.8g", static_cast<double>(vsim::get_global_float(m, at)));
    case 5: return c_format(" %#24.18g", vsim::get_global_double(m, at));
    default: return c_format(" %04x", static_cast<unsigned>(vsim::get_global_int(m, at)));
  }
}

// A dimension the array does not have counts as 1, which leaves a product unchanged.
std::uint32_t dim(const array_view& v, std::size_t k) { return k < v.dims.size() ? v.dims[k] : 1; }

// The address width is a number of hex digits, and the mask drops the bits above them so that the
// text cannot grow: 0x12345 at width 4 gives "2345". A width not listed is treated as 4.
std::string cell_address_text(const array_view& v, std::uint32_t at) {
  switch (v.address_width) {
    case 2: return c_format("%02lx", static_cast<unsigned long>(at & 0xFF));
    case 5: return c_format("%05lx", static_cast<unsigned long>(at & 0xFFFFF));
    case 6: return c_format("%06lx", static_cast<unsigned long>(at & 0xFFFFFF));
    case 8: return c_format("%08lx", static_cast<unsigned long>(at));
    default: return c_format("%04lx", static_cast<unsigned long>(at & 0xFFFF));
  }
}

std::string join_lines(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& l : lines) {
    // Comparing addresses identifies the first line even when it is empty. Testing the joined text
    // alone would lose a newline: {"", "a"} must give "\na", or the later rows would move up by
    // one.
    if (!joined.empty() || &l != &lines.front()) joined.push_back('\n');
    joined.append(l);
  }
  return joined;
}

bool has_panel(const c_session& c) { return c.screen && c.cp_panel; }

// Moves a field of the C panel, and does nothing when there is no panel or no field of that
// number.
void place(c_session& c, int field, int row, int col, int width) {
  if (!has_panel(c)) return;
  if (screenkit::Field* f = c.cp_panel->field(field)) {
    f->row = row;
    c.screen->set_geometry(*c.cp_panel, field, col, width);
  }
}

// Everything on the window brought up to date.
void draw(c_session& c, const array_view& v) {
  const element_layout& l = layout_of(v);
  std::vector<std::string> ascii;
  // The ASCII lines are collected only for char arrays; a null pointer tells array_grid_lines to
  // skip them.
  const std::vector<std::string> grid = array_grid_lines(c, v, v.base_type == 1 ? &ascii : nullptr);
  put_cp_field(c, l.grid, join_lines(grid));
  if (v.base_type == 1) put_cp_field(c, array_field::ascii, join_lines(ascii));
  put_cp_field(c, array_field::title, array_title(c, v));
  const std::uint32_t at = cell_address(v, v.cursor_row, v.cursor_col);
  put_cp_field(c, array_field::address, cell_address_text(v, at));
  // The cell under the cursor, without its leading blank, over the grid.
  const std::string cell = cell_text(c, v, at).substr(1);
  if (has_panel(c)) {
    if (const screenkit::Field* g = c.cp_panel->field(l.grid)) {
      // The extra 1 steps over the cell's leading blank, and the width is one less for the same
      // reason. For an int array with the cursor at column 3 the overlay starts 3 x 5 + 1 = 16
      // columns into the grid and is 4 wide. The ASCII column has no blanks, so there one cell is
      // one column.
      place(c, l.cursor, g->row + v.cursor_row, g->col + v.cursor_col * l.chars + 1, l.chars - 1);
      if (v.base_type == 1) {
        if (const screenkit::Field* a = c.cp_panel->field(array_field::ascii))
          place(c, array_field::ascii_cursor, a->row + v.cursor_row, a->col + v.cursor_col, 1);
      }
    }
  }
  put_cp_field(c, l.cursor, cell);
  show_cp_field(c, l.cursor, true);
  if (v.base_type == 1) {
    put_cp_field(c, array_field::ascii_cursor,
                 std::string(1, vcdebug::convert_byte_to_ascii(vsim::get_global_char(c.m, at))));
    show_cp_field(c, array_field::ascii_cursor, true);
  }
}

// F1: the indexes are typed, from the first C dimension to the last.
void edit_indexes(c_session& c, array_view& v) {
  if (!has_panel(c)) return;
  // There is one editor field per address width, in this order. Width 5 is at position 2 and so
  // uses first_index_editor + 2, field 41; a width not in the list keeps the starting value 1, the
  // editor of width 4.
  const int widths[] = {2, 4, 5, 6, 8};
  int which = 1;
  for (int i = 0; i < 5; ++i) {
    if (widths[i] == v.address_width) which = i;
  }
  const int field = array_field::first_index_editor + which;
  const screenkit::Field* title = c.cp_panel->field(array_field::title);
  if (!title) return;
  // The first index stands after the title's name and " [".
  int col = title->col + static_cast<int>(array_title(c, v).find(" [")) + 2;
  // Counting down visits the indexes in the order the title prints them, because dims[0] is the
  // last C dimension.
  for (std::size_t k = v.dims.size(); k-- > 0;) {
    // The value offered is the one in the title, the corner index plus the cursor's offset. With
    // idx[0] = 3 and the cursor at column 2, Enter on nothing stores 5; the cursor then returns to
    // 0, so the same element stays under it.
    std::uint32_t current = v.idx[k];
    if (k == 1) current += static_cast<std::uint32_t>(v.cursor_row);
    if (k == 0) current += static_cast<std::uint32_t>(v.cursor_col);
    // The editor starts empty over the index (the read's cursor starts at its first column);
    // Enter on nothing keeps the index.
    while (true) {
      place(c, field, title->row, col, v.address_width);
      c.screen->put(*c.cp_panel, field, "");
      c.screen->show(*c.cp_panel, field);
      const int k2 = c.screen->read_field(*c.cp_panel, field);
      const std::string text = c.screen->get(*c.cp_panel, field);
      c.screen->hide(*c.cp_panel, field);
      // Indexes stored earlier in this pass remain. The dimensions not yet confirmed keep their
      // corner index, without the cursor's offset.
      if (key::is_escape(k2) || k2 == key::brk) {
        v.cursor_row = v.cursor_col = 0;
        return;
      }
      if (text.find_first_not_of(' ') == std::string::npos) {
        v.idx[k] = current;
        break;
      }
      // Text the evaluator rejects is asked for again, at the same index.
      if (vshell::stc(c.sh.evaluator, text, vshell::stc_flags::decimal) != 0) continue;
      const std::uint32_t value = c.sh.evaluator.stc_result;
      // Indexes run from 0, so a dimension of 10 accepts 0 to 9 and the message names 9. Keeping
      // each index below its dimension is what lets array_grid_lines subtract them as unsigned
      // numbers.
      if (value >= v.dims[k]) {
        message_and_wait(c, c_format("Maximum Value for Current Dimension is %ld", static_cast<long>(v.dims[k]) - 1));
        continue;
      }
      v.idx[k] = value;
      break;
    }
    // From one index to the next lie the padded digits, the closing bracket and the next " [": at
    // width 4 that is 4 + 1 + 2 = 7 columns. It has to follow the format in array_title.
    col += v.address_width + 3;
  }
  // The typed indexes name the top left cell, so an old cursor offset would point at a different
  // element.
  v.cursor_row = v.cursor_col = 0;
}

// F4: the cell under the cursor gets a typed value; ESC stores nothing.
void edit_cell(c_session& c, const array_view& v) {
  if (!has_panel(c)) return;
  const int field = layout_of(v).cursor;
  screenkit::Field* f = c.cp_panel->field(field);
  if (!f) return;
  // The overlay's attribute is changed only while typing; every way out of the loop below passes
  // the line that restores it.
  const int saved = f->attr;
  c.screen->set_attr(*c.cp_panel, field, 2);
  // The overlay starts empty (the read's cursor starts at its first column).
  c.screen->put(*c.cp_panel, field, "");
  while (true) {
    c.screen->show(*c.cp_panel, field);
    const int k = c.screen->read_field(*c.cp_panel, field);
    if (key::is_escape(k) || k == key::brk) break;
    std::string text = c.screen->get(*c.cp_panel, field).substr(0, 30);
    // The scalar copy in the view has no address of its own, so each attempt takes a fresh copy
    // and gives it the address of the cursor's cell.
    vshell::symbol_record element = v.element;
    element.sym_value = cell_address(v, v.cursor_row, v.cursor_col);
    // Zero means the value was stored. Otherwise the loop shows the field again with the typed
    // text still in it, since the field is emptied only before the loop.
    if (vcdebug::store_variable_value(c.ev, element, text) == 0) break;
  }
  c.screen->set_attr(*c.cp_panel, field, saved);
}

// F2: the title scrolls a column at a time until ESC or down.
void scroll_title(c_session& c) {
  if (!has_panel(c)) return;
  screenkit::Field* f = c.cp_panel->field(array_field::title);
  if (!f) return;
  // The scroll offset is put back at the end, so the title returns to the position it had before
  // F2.
  const int saved = f->scroll;
  while (true) {
    const int k = read_c_key(c);
    if (k == key::end_of_input || key::is_escape(k) || k == key::down) break;
    if (k == key::right) ++f->scroll;
    if (k == key::left && f->scroll > 0) --f->scroll;
    c.screen->draw_field(*c.cp_panel, *f, false);
  }
  f->scroll = saved;
  c.screen->draw_field(*c.cp_panel, *f, false);
}

}  // namespace

// Builds the view with the cursor and all indexes at zero. The layout numbers are copied from the
// row for the base type, and the element becomes a scalar symbol that edit_cell can pass on for
// storing.
array_view make_array_view(c_session& c, const vshell::symbol_record& sym, std::uint32_t address) {
  array_view v;
  v.name = sym.sym_name;
  v.address = address;
  if (sym.sym_dim_list) {
    for (std::uint32_t d : *sym.sym_dim_list) {
      // A zero ends the list: {5, 3, 0} gives the two dimensions 5 and 3.
      if (d == 0) break;
      v.dims.push_back(d);
    }
  }
  // At least one dimension must exist, because cell_address and array_move use index 0 without
  // checking. An array without a usable dimension is shown as a single element.
  if (v.dims.empty()) v.dims.push_back(1);
  v.idx.assign(v.dims.size(), 0);
  // A type outside 1 to 5 is shown as int.
  v.base_type = sym.sym_type >= 1 && sym.sym_type <= 5 ? sym.sym_type : 2;
  const element_layout& l = layout_of(v);
  v.element_bytes = l.bytes;
  v.cells_per_line = l.cells;
  v.cell_chars = l.chars;
  // The grid shows the two innermost dimensions, at most 10 rows at a time: a second dimension of
  // 4 gives 4 rows, one of 25 gives 10. Higher dimensions stay fixed at their index.
  v.rows = v.dims.size() == 1 ? 1 : static_cast<int>(std::min<std::uint32_t>(v.dims[1], 10));
  v.address_width = (sym.sym_attr1 & 0x01) ? 2 : c.m.target.program_address_size;
  // The cells are read as scalars at their own addresses, through the global accessors.
  v.element = sym;
  v.element.sym_storage = static_cast<std::uint8_t>(v.element.sym_storage & ~vshell::storage::local);
  v.element.sym_type_flags =
      static_cast<std::uint8_t>(v.element.sym_type_flags & ~(vshell::type_flag::array | vshell::type_flag::pointer));
  v.element.sym_dims = 0;
  v.element.sym_dim_list.reset();
  return v;
}

std::uint32_t cell_address(const array_view& v, int row, int col) {
  // address + bytes x (idx0 + col + dims0 x ((idx1 + row) + dims1 x (idx2 + dims2 x (...))))
  const std::size_t n = v.dims.size();
  std::uint64_t outer = 0;
  // Folds the dimensions above the second into one number, outermost first. With dims {4, 3, 2},
  // idx {1, 0, 1}, row 2 and column 1, outer is 1, the row step gives 0 + 2 + 3 x 1 = 5 and the
  // column step 1 + 1 + 4 x 5 = 22, so an int cell lies 44 bytes past the start.
  for (std::size_t k = n; k-- > 2;) outer = outer * dim(v, k) + v.idx[k];
  std::uint64_t offset = 0;
  if (n >= 2) {
    offset = (static_cast<std::uint64_t>(v.idx[1]) + static_cast<std::uint64_t>(row)) + dim(v, 1) * outer;
  }
  offset = static_cast<std::uint64_t>(v.idx[0]) + static_cast<std::uint64_t>(col) + dim(v, 0) * offset;
  return static_cast<std::uint32_t>(v.address + v.element_bytes * offset);
}

std::vector<std::string> array_grid_lines(c_session& c, const array_view& v, std::vector<std::string>* ascii) {
  std::vector<std::string> lines;
  for (int r = 0; r < v.rows; ++r) {
    // Near the end of the second dimension fewer rows hold elements: with 12 rows in the array and
    // the corner at 8, only the first four are drawn. The size test comes first because a
    // one-dimensional array has no idx[1].
    const bool drawn = v.dims.size() == 1 || static_cast<std::uint32_t>(r) < dim(v, 1) - v.idx[1];
    if (!drawn) {
      // A row past the end still yields a line, so the number of lines stays equal to the rows.
      lines.emplace_back(" ");
      if (ascii) ascii->emplace_back(" ");
      continue;
    }
    std::string line;
    std::string chars;
    for (int col = 0; col < v.cells_per_line; ++col) {
      // Cells past the end of the innermost dimension become blanks of the same width, and no
      // memory is read for them.
      if (v.idx[0] + static_cast<std::uint32_t>(col) < dim(v, 0)) {
        const std::uint32_t at = cell_address(v, r, col);
        line += cell_text(c, v, at);
        if (ascii) chars += vcdebug::convert_byte_to_ascii(vsim::get_global_char(c.m, at));
      } else {
        line += std::string(static_cast<std::size_t>(v.cell_chars), ' ');
        if (ascii) chars += ' ';
      }
    }
    lines.push_back(line);
    if (ascii) ascii->push_back(chars);
  }
  return lines;
}

std::string array_title(const c_session& c, const array_view& v) {
  std::string t = c.vars.expanded_display_name.empty() ? std::string(" ") : c.vars.expanded_display_name;
  t += v.name;
  for (std::size_t k = v.dims.size(); k-- > 0;) {
    std::uint32_t i = v.idx[k];
    // Adding the cursor makes the title name the element under it, not the corner.
    if (k == 1) i += static_cast<std::uint32_t>(v.cursor_row);
    if (k == 0) i += static_cast<std::uint32_t>(v.cursor_col);
    t += c_format(" [%*lu]", v.address_width, static_cast<unsigned long>(i));
  }
  return t;
}

// The cursor moves inside the grid first, and the corner indexes change only once it stands at an
// edge. The work is done on signed copies, which are written back after the switch.
void array_move(array_view& v, int k) {
  const bool many = v.dims.size() >= 2;
  const auto d0 = static_cast<int>(v.dims[0]);
  const int d1 = many ? static_cast<int>(v.dims[1]) : 1;
  int i0 = static_cast<int>(v.idx[0]);
  int i1 = many ? static_cast<int>(v.idx[1]) : 0;
  const int cells = v.cells_per_line;
  const int rows = v.rows;
  switch (k) {
    case key::left:
      if (v.cursor_col > 0) {
        --v.cursor_col;
      } else if (i0 > 0) {
        --i0;
      }
      break;
    case key::right:
      // Stops at the last element. With 20 elements and 14 cells, 13 steps bring the cursor to the
      // right edge, six more scroll the corner to 6, and the next does nothing.
      if (i0 + v.cursor_col < d0 - 1) {
        if (v.cursor_col < cells - 1) {
          ++v.cursor_col;
        } else {
          ++i0;
        }
      }
      break;
    case key::up:
      if (!many) break;
      if (v.cursor_row > 0) {
        --v.cursor_row;
      } else if (i1 > 0) {
        --i1;
      }
      break;
    case key::down:
      if (!many) break;
      if (v.cursor_row < rows - 1) {
        // This test matters when the corner was typed near the end and part of the grid is empty:
        // the cursor must not enter a row without elements.
        if (i1 + v.cursor_row + 1 < d1) ++v.cursor_row;
      } else if (i1 + rows < d1) {
        ++i1;
      }
      break;
    case key::end:
      if (many) {
        if (d1 > rows) {
          i1 = d1 - rows;
          v.cursor_row = rows - 1;
        } else {
          i1 = 0;
          v.cursor_row = d1 - 1;
        }
      }
      if (d0 > cells) {
        i0 = d0 - cells;
        v.cursor_col = cells - 1;
      } else {
        i0 = 0;
        v.cursor_col = d0 - 1;
      }
      break;
    case key::pgdn:
      if (!many) {
        // A page moves one cell less than the grid holds, so one cell stays in view. With 40
        // elements and 14 cells the corner goes 0, 13, 26; at 26 the end is visible and the cursor
        // jumps to column 13, element 39.
        if (i0 + cells < d0) i0 += cells - 1;
        v.cursor_col = std::min(v.cursor_col, d0 - 1 - i0);
        if (i0 + cells >= d0) v.cursor_col = d0 - 1 - i0;
      } else {
        if (i1 + rows < d1) i1 += rows - 1;
        v.cursor_row = std::min(v.cursor_row, d1 - 1 - i1);
        if (i1 + rows >= d1) v.cursor_row = d1 - 1 - i1;
      }
      break;
    case key::pgup:
      if (!many) {
        i0 = i0 >= cells - 1 ? i0 - (cells - 1) : 0;
        v.cursor_col = 0;
      } else {
        i1 = i1 >= rows - 1 ? i1 - (rows - 1) : 0;
        v.cursor_row = 0;
      }
      break;
    case key::home:
      // Home also resets the dimensions above the second, which no other key here changes. The
      // local copies must be cleared too, or the lines after the switch would write the old values
      // back.
      std::fill(v.idx.begin(), v.idx.end(), 0);
      i0 = i1 = 0;
      v.cursor_row = v.cursor_col = 0;
      break;
    default:
      break;
  }
  v.idx[0] = static_cast<std::uint32_t>(std::max(i0, 0));
  if (many) v.idx[1] = static_cast<std::uint32_t>(std::max(i1, 0));
}

void display_global_array(c_session& c, const vshell::symbol_record& sym, std::uint32_t address) {
  array_view v = make_array_view(c, sym, address);
  const element_layout& l = layout_of(v);
  const bool one = v.dims.size() == 1;
  if (has_panel(c)) {
    // The frame adds 6 lines to the rows and the grid frame 2; the fixed 7 and 3 are the same sums
    // for a single row.
    if (screenkit::Field* f = c.cp_panel->field(array_field::frame)) f->height = one ? 7 : v.rows + 6;
    if (screenkit::Field* f = c.cp_panel->field(array_field::grid_frame)) f->height = one ? 3 : v.rows + 2;
    if (screenkit::Field* f = c.cp_panel->field(l.grid)) f->height = v.rows;
    if (screenkit::Field* f = c.cp_panel->field(array_field::ascii)) f->height = v.rows;
  }
  show_cp_field(c, array_field::frame, true);
  for (int f : {array_field::title, array_field::address_label, array_field::help, array_field::grid_frame,
                array_field::address, l.grid}) {
    show_cp_field(c, f, true);
  }
  if (v.base_type == 1) show_cp_field(c, array_field::ascii, true);
  draw(c, v);
  // A title longer than its field scrolls left a column at a time until its end (the indexes)
  // shows; headless it shows the end at once.
  if (has_panel(c)) {
    if (screenkit::Field* f = c.cp_panel->field(array_field::title)) {
      const int over = static_cast<int>(array_title(c, v).size()) - f->width;
      // With a title of 50 characters in a field of 40, over is 10: the screen draws steps 1 to
      // 10, and headless only step 10. A title that fits gives no steps in either case.
      for (int step = c.m.hooks.headless ? std::max(over, 1) : 1; step <= over; ++step) {
        f->scroll = step;
        c.screen->draw_field(*c.cp_panel, *f, false);
        if (step < over) c.screen->pause(title_scroll_step);
      }
    }
  }
  while (true) {
    const int k = read_c_key(c);
    if (k == key::end_of_input || key::is_escape(k) || k == key::brk) break;
    if (k == key::f1 + 2) {
      c.vars.exit_variable_display = true;
      break;
    }
    if (k == key::f1) {
      edit_indexes(c, v);
    } else if (k == key::f1 + 1) {
      scroll_title(c);
    } else if (k == key::f1 + 3) {
      // In a list that only displays, F4 changes nothing and the window is just redrawn.
      if (c.vars.kind == list_kind::modify) edit_cell(c, v);
    } else {
      array_move(v, k);
    }
    draw(c, v);
  }
  // Hides the fields from the inside out. The ASCII fields were shown only for char arrays, hence
  // the test before each one.
  for (int f : {array_field::ascii_cursor, l.cursor, array_field::ascii, l.grid, array_field::address,
                array_field::grid_frame, array_field::help, array_field::address_label, array_field::title,
                array_field::frame}) {
    if (has_panel(c) && c.screen->is_shown(*c.cp_panel, f)) show_cp_field(c, f, false);
  }
}

}  // namespace cdebug
