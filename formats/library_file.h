// The library file (.lib) layout shared by the librarian and the dump tool: a 384-byte header
// in the object module's header layout, the blocks of all modules, then the directory.
#pragma once

#include <cstddef>
#include <cstdint>

#include "formats/object_module.h"

namespace objfmt::lib {

// Header fields that differ from an object module's (the rest keep their object offsets).
inline constexpr std::size_t lib_glb_ptr = hdr::global_ptr;
inline constexpr std::size_t lib_sec_ptr = hdr::sect_ptr;
inline constexpr std::size_t lib_dbg_ptr = hdr::ptr_to_symbols;
inline constexpr std::size_t lib_dir_ptr = hdr::lib_dir_ptr;
inline constexpr std::size_t externals_total = header_size;  // u16, then the externals block

// One directory entry (lib_dir_entry). The three count positions are those of each block's
// u16 count for the module; the other positions those of the data itself.
inline constexpr std::size_t entry_size = 90;
namespace entry {
inline constexpr std::size_t name = 0;               // 32 bytes, NUL-padded
inline constexpr std::size_t date = 32;              // 8 bytes
inline constexpr std::size_t date_kind = 36;         // bit 7 set: bytes 32-35 are a u32 time
inline constexpr std::size_t externals_count = 40;
inline constexpr std::size_t sections_count = 44;
inline constexpr std::size_t sz_object = 48;
inline constexpr std::size_t start_of_code_ptr = 52;
inline constexpr std::size_t globals_count = 56;
inline constexpr std::size_t sz_symbols = 60;        // the debug block, its 0x7F included
inline constexpr std::size_t ptr_to_symbols = 64;
inline constexpr std::size_t flags = 68;             // u16
inline constexpr std::size_t source_file_type = 70;
inline constexpr std::size_t origin = 71;            // 14 bytes
inline constexpr std::size_t spare = 85;             // 5 bytes, kept as read
inline constexpr std::size_t origin_size = 14;
inline constexpr std::size_t spare_size = 5;
}  // namespace entry

inline constexpr std::uint8_t date_is_time = 0x80;

}  // namespace objfmt::lib
