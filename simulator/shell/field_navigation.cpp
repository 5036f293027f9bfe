// Cursor movement and key checks of the edited fields: the register fields and the hex window's byte fields.
#include "simulator/shell/field_navigation.h"

#include "screenkit/keys.h"

namespace vshell {

namespace {

namespace key = screenkit::key;

// Rows and columns count from 0: row 2, column 3 is field 34 + 35 = 69.
constexpr int byte_field(int row, int col) { return first_hex_byte_field + row * hex_columns + col; }

// Works out the moves of all 128 byte fields at compile time. Each move wraps round, so every
// entry names a byte field and none is 0, which arrow_validation uses for "let the form decide".
constexpr std::array<hex_moves, hex_byte_fields> make_hex_moves() {
  std::array<hex_moves, hex_byte_fields> t{};
  for (int r = 0; r < hex_rows; ++r) {
    for (int c = 0; c < hex_columns; ++c) {
      const int i = r * hex_columns + c;
      hex_moves& m = t[static_cast<std::size_t>(i)];
      // Left runs back through the whole window: field 50 leads to 49 in the row above, and 34 to
      // the last field, 161.
      m.left = first_hex_byte_field + (i + hex_byte_fields - 1) % hex_byte_fields;
      // Right stays in its row: field 49 leads back to 34.
      m.right = byte_field(r, (c + 1) % hex_columns);
      // Up from the top row goes to the bottom row one column to the left, and from column 0 to
      // the last column.
      if (r > 0) m.up = byte_field(r - 1, c);
      else m.up = c > 0 ? byte_field(hex_rows - 1, c - 1) : byte_field(hex_rows - 1, hex_columns - 1);
      // Down from the bottom row goes to the top row one column to the right, and from the last
      // column to field 34.
      if (r < hex_rows - 1) m.down = byte_field(r + 1, c);
      else m.down = c < hex_columns - 1 ? byte_field(0, c + 1) : byte_field(0, 0);
    }
  }
  return t;
}

constexpr std::array<hex_moves, hex_byte_fields> hex_move_table = make_hex_moves();

bool is_hex_digit(int c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

}  // namespace

const std::array<hex_moves, hex_byte_fields>& next_hex_field() { return hex_move_table; }

int next_cpu_register_field(int field, int k) {
  // The range test relies on the cursor key codes lying together from left to down.
  const bool moving = k == key::enter || (k >= key::left && k <= key::down);
  if (!moving || field < first_register_field || field > last_register_field) return 0;
  return field == last_register_field ? first_register_field : field + 1;
}

screenkit::KeyVerdict hex_number_validation(screenkit::Field&, int& k) {
  switch (k) {
    case key::right:
      // The key is changed through the reference, so the caller goes on with Enter.
      k = key::enter;
      return screenkit::KeyVerdict::accept;
    case key::enter: case key::esc: case key::backspace: case key::left: case key::up: case key::down:
    case key::tab: case key::backtab: case key::esc2: case key::brk: case key::end_of_input:
      return screenkit::KeyVerdict::accept;
    default:
      return is_hex_digit(key::char_of(k)) ? screenkit::KeyVerdict::accept : screenkit::KeyVerdict::refuse;
  }
}

int arrow_validation(const vsim::shared_flags& flags, const screenkit::Field& field, int k) {
  // The register request is tested first and wins if both flags are set.
  if (flags.modify_cpu_registers_flag) return next_cpu_register_field(field.number, k);
  if (!flags.modify_hex_window_data_flag) return 0;
  const int i = field.number - first_hex_byte_field;
  if (i < 0 || i >= hex_byte_fields) return 0;
  const hex_moves& m = hex_move_table[static_cast<std::size_t>(i)];
  switch (k) {
    case key::left: return m.left;
    // Enter moves like right because hex_number_validation turns right into Enter.
    case key::enter: case key::right: return m.right;
    case key::up: return m.up;
    case key::down: return m.down;
    default: return 0;
  }
}

}  // namespace vshell
