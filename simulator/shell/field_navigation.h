// Cursor movement and key checks of the edited fields: the register fields and the hex window's byte fields.
#pragma once

#include <array>

#include "screenkit/panel.h"
#include "simulator/machine/records.h"

namespace vshell {

// Register fields A, X, Y, SP and P of the assembly screen.
inline constexpr int first_register_field = 5;
inline constexpr int last_register_field = 9;
// The hex window: row address fields, then 8 rows of 16 byte fields.
inline constexpr int first_hex_address_field = 26;
inline constexpr int first_hex_byte_field = 34;
inline constexpr int hex_rows = 8;
inline constexpr int hex_columns = 16;
inline constexpr int hex_byte_fields = hex_rows * hex_columns;

// Where a key leads from one byte field: left, right (also the next-field key), up, down.
struct hex_moves {
  int left, right, up, down;
};

// One row per byte field from field 34, in field order.
const std::array<hex_moves, hex_byte_fields>& next_hex_field();

// The register field after this one for a cursor or next-field key (9 leads back to 5);
// 0 for another key or field.
int next_cpu_register_field(int field, int key);

// Key check of the hexadecimal input fields: accepts Enter, ESC, the cursor keys other than
// right, the further control keys 9 and 251, and hex digits; right is turned into Enter.
// Break and the end of the key script are accepted too, so that a read can always end.
screenkit::KeyVerdict hex_number_validation(screenkit::Field& field, int& key);

// The field a cursor key leads to while the registers or the hex window's bytes are edited
// (the request flags say which), 0 to let the form decide.
int arrow_validation(const vsim::shared_flags& flags, const screenkit::Field& field, int key);

}  // namespace vshell
