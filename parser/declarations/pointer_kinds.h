// The kinds of pointer values, their sizes, the kind a declaration gives a pointer, and the one
// conversion between kinds that assignments, arguments, returns, initializers and "?:" ask.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vccpa {

// What a pointer value is. Where the object a pointer points to lies (common memory, a bank,
// page zero) is a property of that object; the kind says only what the value holds.
enum class pointer_kind_id : std::uint8_t {
  page_zero_data,  // a whole 16-bit data address kept in page zero (-i)
  data,            // a two-byte data address
  banked_data,     // a data address and its bank byte
  code,            // a two-byte code address
  banked_code,     // a code address and its bank byte, called through the banked call
};
inline constexpr std::size_t pointer_kind_id_count = 5;

struct pointer_kind_row {
  pointer_kind_id id;
  std::uint8_t size;  // bytes of the value
  bool holds_bank;    // the value carries a bank byte
  bool code;          // the value addresses code
  std::string_view name;
};

inline constexpr std::array<pointer_kind_row, pointer_kind_id_count> pointer_kind_rows{{
    {pointer_kind_id::page_zero_data, 2, false, false, "page-zero data pointer"},
    {pointer_kind_id::data, 2, false, false, "data pointer"},
    {pointer_kind_id::banked_data, 3, true, false, "banked data pointer"},
    {pointer_kind_id::code, 2, false, true, "code pointer"},
    {pointer_kind_id::banked_code, 3, true, true, "banked code pointer"},
}};

constexpr const pointer_kind_row& kind_row(pointer_kind_id k) {
  return pointer_kind_rows[static_cast<std::size_t>(k)];
}
constexpr std::uint8_t pointer_size(pointer_kind_id k) { return kind_row(k).size; }
constexpr bool holds_bank(pointer_kind_id k) { return kind_row(k).holds_bank; }

// The model's facts that decide the kind a pointer gets where its declaration names none.
struct kind_model {
  bool large_data = false;      // -md, -ml
  bool large_code = false;      // -mc, -ml
  bool banked_default = false;  // -b
  bool internal = false;        // -i
};

// The words of a declaration that name a pointer's kind.
struct kind_words {
  bool banked = false;  // "banked" or "far"
  bool near = false;
  bool is_const = false;  // the pointed-to data is const
};

// The kind of a data pointer level declared with these words under the model.
pointer_kind_id data_pointer_kind(const kind_model& m, const kind_words& w);
// The kind of a pointer to function declared with these words under the model.
pointer_kind_id code_pointer_kind(const kind_model& m, const kind_words& w);

// Where a pointer value is used.
enum class pointer_use : std::uint8_t { assignment, argument, return_value, initializer, choice, cast };
inline constexpr std::size_t pointer_use_count = 6;

// What is known of the object a value points to: an address known where it is compiled (an
// array, "&x", a string) names where its object lies; a value read from a pointer does not.
enum class address_place : std::uint8_t { unknown, common, bank, page_zero };

enum class conversion_outcome : std::uint8_t {
  kept,     // the value goes as it is
  widened,  // a two-byte address gets the bank byte of the common memory it lies in
  dropped,  // the bank byte goes: the address lies in common memory, or a cast asks for it
  refused,  // a mismatch: the message of the place of use
};

// The one conversion of a pointer value of kind `from` (pointing where `place` says) to a
// pointer of kind `to`.
conversion_outcome convert_pointer(pointer_kind_id from, address_place place, pointer_kind_id to, pointer_use use);

}  // namespace vccpa
