// The symbol file reader: the four layouts a linker writes, read into the symbol tables.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "simulator/machine/code_file.h"
#include "simulator/shell/symbol_tables.h"

namespace vsim {
struct machine;
}

namespace vshell {

// Layouts of the symbol file (the values of sfile_type), chosen by its first byte.
enum class symbol_layout : std::int32_t {
  none = 0,               // nothing read, or a failure inside a module's records
  module_list = 1,        // first byte 0xFE
  fixed_records = 2,      // first byte 0xE0 (32-character names) or any other (10-character names)
  module_list_kinds = 3,  // first byte 0xF0
  high_level = 4,         // first byte 0xFC
};

// Marker bytes of the symbol file.
namespace symbol_file_byte {
inline constexpr std::uint8_t module_list = 0xFE;
inline constexpr std::uint8_t fixed_records = 0xE0;
inline constexpr std::uint8_t module_list_kinds = 0xF0;
inline constexpr std::uint8_t high_level = 0xFC;
inline constexpr std::uint8_t end_of_file = 0xFF;
inline constexpr std::uint8_t end_of_symbols = 0xFE;        // layout 1
inline constexpr std::uint8_t end_of_kind_symbols = 0xF0;   // layout 3
inline constexpr std::uint8_t header_end = 0xFD;            // layout 4
inline constexpr std::uint8_t end_of_module = 0xFD;         // layout 4
inline constexpr std::uint8_t source_file_table = 0xFB;     // layout 4
}  // namespace symbol_file_byte

// Longest source-file name and structure tag a high-level table may hold.
inline constexpr std::size_t source_name_limit = 98;
inline constexpr std::size_t tag_limit = 35;

// Reads the symbol file behind io (already open, read from its start) into the tables,
// which the caller has emptied. Leaves sfile_type, symbol_size and c_file_exists in the
// machine's flags and the module count, source files and current records in the tables.
// 1 on success, 0 on failure; every count, length and context is checked, and a file
// that breaks one fails with error 317 naming sym_filename, never writing past a table.
int read_symbols(vsim::machine& m, symbol_tables& t, vsim::io_reader& io, std::string_view sym_filename);

// Opens a symbol file, empties the tables and reads it: error 113 when it cannot be
// opened, error 114 when it cannot be read (the tables are then left empty). 1 on success.
int load_symbol_file(vsim::machine& m, symbol_tables& t, const std::string& path);

}  // namespace vshell
