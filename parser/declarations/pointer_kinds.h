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

// Whether the near word of a declaration names its data pointer a near one. A declaration with
// const under -b is none: its object lies in the banks as other const objects do, and holds the
// model's banked pointer; elsewhere a near pointer to const data is near as any other.
bool near_word_names_pointer(const kind_model& m, const kind_words& w);
// The kind of a data pointer level declared with these words under the model.
pointer_kind_id data_pointer_kind(const kind_model& m, const kind_words& w);
// The kind of a pointer to function declared with these words under the model.
pointer_kind_id code_pointer_kind(const kind_model& m, const kind_words& w);

// A pointer kind where one is known.
struct known_kind {
  bool known = false;
  pointer_kind_id kind = pointer_kind_id::data;

  constexpr known_kind() = default;
  constexpr known_kind(pointer_kind_id k) : known(true), kind(k) {}
  constexpr explicit operator bool() const { return known; }
  constexpr pointer_kind_id operator*() const { return kind; }
  friend bool operator==(const known_kind&, const known_kind&) = default;
};

// The kind of each pointer level of a type, counted from the base type: level 1 points to the
// base type, level n to a pointer of level n - 1; an array's dimensions are the levels above
// its elements and name no kind. `*`, indexing and `&` move a value's level, so the kind of the
// value they leave is this table's entry for that level. A level not set (an address taken, a
// value whose type was not read from a declaration) is not known here.
inline constexpr std::size_t max_kind_levels = 8;
struct level_kinds {
  std::array<std::uint8_t, max_kind_levels> by_level{};  // pointer_kind_id + 1; 0: not known

  void set(int level, pointer_kind_id k) {
    if (level >= 1 && level <= static_cast<int>(max_kind_levels)) {
      by_level[static_cast<std::size_t>(level - 1)] = static_cast<std::uint8_t>(static_cast<std::uint8_t>(k) + 1);
    }
  }
  known_kind at(int level) const {
    if (level < 1 || level > static_cast<int>(max_kind_levels)) return known_kind{};
    const std::uint8_t k = by_level[static_cast<std::size_t>(level - 1)];
    if (k == 0) return known_kind{};
    return static_cast<pointer_kind_id>(k - 1);
  }
  friend bool operator==(const level_kinds&, const level_kinds&) = default;
};

// The kind plain data pointers are stored with under the model, the kind of the levels a
// declared pointer points to: banked wherever objects are banked by default (-b, with internal
// data too), else the model's plain data pointer.
pointer_kind_id plain_pointer_kind(const kind_model& m);

// Where a pointer value is used.
enum class pointer_use : std::uint8_t { assignment, argument, return_value, initializer, choice, cast };
inline constexpr std::size_t pointer_use_count = 6;

// What is known of the object a value points to: an address known where it is compiled (an
// array, "&x", a string) names where its object lies; a value read from a pointer does not.
enum class address_place : std::uint8_t { unknown, common, bank, page_zero };

enum class conversion_outcome : std::uint8_t {
  kept,     // the value goes as it is
  widened,  // a two-byte address gets the bank byte of the common memory it lies in
  dropped,  // the bank byte goes: the address lies in common memory, or a cast of data asks for it
  refused,  // a mismatch: the message of the place of use
};

// The one conversion of a pointer value of kind `from` (pointing where `place` says) to a
// pointer of kind `to`.
conversion_outcome convert_pointer(pointer_kind_id from, address_place place, pointer_kind_id to, pointer_use use);

// The levels a pointer value points to: the kinds of its type's levels from `top` (the level
// of what it points to) down to level 1. `top` 0: none are known (a pointer to a base type, to
// void, to arrays of arrays, a constant).
struct levels_below {
  level_kinds kinds;
  int top = 0;
  friend bool operator==(const levels_below&, const levels_below&) = default;
};

// Whether two pointers' levels below their own differ in size at a level both know: the
// pointers one points to hold a bank byte and the other's do not, so the one would step over
// and read the other's pointers by the wrong size.
bool levels_differ_in_size(const levels_below& a, const levels_below& b);

// The conversion of a pointer value to a pointer whose own level is `to`, every level below
// compared too: where the pointers they point to differ in size the value is refused (with the
// message of the place of use), except by a cast, which says what is meant.
conversion_outcome convert_pointer(pointer_kind_id from, address_place place, pointer_kind_id to, pointer_use use,
                                   const levels_below& from_below, const levels_below& to_below);

}  // namespace vccpa
