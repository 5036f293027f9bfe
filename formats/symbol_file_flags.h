// The attribute bits of a symbol file's high-level records, shared by the simulator that reads
// the file and crun that writes one.
#pragma once

#include <cstdint>

namespace symfile {

// Storage-class bits of attribute byte 0.
namespace storage {
inline constexpr std::uint8_t unsigned_value = 0x01;
inline constexpr std::uint8_t local = 0x02;
inline constexpr std::uint8_t function = 0x04;
inline constexpr std::uint8_t file_static = 0x10;
inline constexpr std::uint8_t static_local = 0x20;
inline constexpr std::uint8_t register_variable = 0x40;
inline constexpr std::uint8_t global = 0x80;
}  // namespace storage

// Type flags of attribute byte 2.
namespace type_flag {
inline constexpr std::uint8_t pointer = 0x01;
inline constexpr std::uint8_t structure = 0x02;
inline constexpr std::uint8_t array = 0x04;
inline constexpr std::uint8_t member = 0x08;
inline constexpr std::uint8_t bit_field = 0x10;
// With pointer and array: a pointer to rows (`char (*p)[4]`, a parameter `char r[][4]`); the
// dimensions are those of the row it points to, and indexing follows the pointer first.
inline constexpr std::uint8_t rows = 0x20;
}  // namespace type_flag

// The pointer-levels byte of a module's debug information carries this bit for a pointer to
// rows (its dimensions are the row's); the symbol file gives it as type_flag::rows instead.
inline constexpr std::uint8_t rows_levels_bit = 0x80;

}  // namespace symfile
