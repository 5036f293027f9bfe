// The relocatable object module shared by the assembler, the librarian and the dump tool:
// header, symbol and section records, record codes, and byte-wise encoding.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace objfmt {

inline constexpr std::size_t header_size = 384;
inline constexpr std::size_t symbol_record_size = 63;
inline constexpr std::size_t section_record_size = 105;
inline constexpr std::size_t name_size = 32;
inline constexpr std::size_t value_size = 10;
inline constexpr std::size_t option_list_size = 70;

inline constexpr std::uint8_t magic_object = 0x6A;
inline constexpr std::uint8_t magic_library = 0x6B;
inline constexpr std::uint8_t magic_packed = 0x6C;

// Offsets of the module_header fields.
namespace hdr {
inline constexpr std::size_t obj_magic = 0;
inline constexpr std::size_t lib_asm_id_code = 1;
inline constexpr std::size_t lib_seg_size = 2;
inline constexpr std::size_t lib_addr_size = 3;
inline constexpr std::size_t global_ptr = 4;
inline constexpr std::size_t sect_ptr = 8;
inline constexpr std::size_t ptr_to_symbols = 12;
inline constexpr std::size_t out_file_type = 16;
inline constexpr std::size_t recsize = 17;
inline constexpr std::size_t fillchar = 18;
inline constexpr std::size_t option_list = 19;
inline constexpr std::size_t lib_dir_ptr = 89;
inline constexpr std::size_t next_mod = 93;
inline constexpr std::size_t mod_length = 97;
inline constexpr std::size_t module = 101;
inline constexpr std::size_t source_file_type = 133;
inline constexpr std::size_t num_externals = 384;  // u16 right after the header
}  // namespace hdr

// object_record type bytes.
enum RecordCode : std::uint8_t {
  rec_code = 1,
  rec_reloc = 2,
  rec_extref = 3,
  rec_section = 4,
  rec_origin = 5,
  rec_start = 6,
  rec_symbol = 7,
  rec_comment = 9,
  rec_list_name = 10,
  rec_list_byte = 11,
  rec_list_line = 12,
  rec_list_origin = 13,
  rec_list_reloc = 14,
  rec_xref = 15,
  rec_list_extern = 16,
  rec_list_storage = 17,
  rec_debug = 18,
  rec_file_names = 19,
  rec_section_text = 23,
  rec_ds = 24,
  rec_src_pos = 25,
  rec_ident = 27,
  rec_public_ref = 28,
  rec_end_code = 0x7E,
  rec_end_module = 0x7F,
};

// Subtype of the FILENAME debug record (record 18).
inline constexpr std::uint8_t debug_filename = 27;

// The nine flag bytes of an obj_symbol_record, by their offset in the record (bytes 46 to 54),
// and the bits of each.
namespace flag_byte {
inline constexpr std::size_t kind = 46;          // bits of namespace kind
inline constexpr std::size_t place = 47;         // bits of namespace place
inline constexpr std::size_t data = 48;          // bits of namespace data
inline constexpr std::size_t state = 49;         // bits of namespace state
inline constexpr std::size_t real = 50;          // bits of namespace real
inline constexpr std::size_t origin = 51;        // bits of namespace origin
inline constexpr std::size_t debug = 52;         // a value of namespace debug, with its bits
inline constexpr std::size_t c_type = 53;        // a value of namespace c_type
inline constexpr std::size_t c_attributes = 54;  // bits of namespace c_attr
inline constexpr std::size_t first = kind;
inline constexpr std::size_t last = c_attributes;
}  // namespace flag_byte

// Byte 46: what the symbol is.
namespace kind {
inline constexpr std::uint8_t relocatable = 0x01;  // relative to its section
inline constexpr std::uint8_t external = 0x02;     // also an equate of an external
inline constexpr std::uint8_t equ = 0x04;
inline constexpr std::uint8_t set = 0x08;          // SET, VAR, DEFL or a predefined value
inline constexpr std::uint8_t is_public = 0x10;
inline constexpr std::uint8_t section_name = 0x20;
}  // namespace kind

// Byte 47: where it lies.
namespace place {
inline constexpr std::uint8_t page0 = 0x01;    // defined in a page-zero section, or EXTERN PAGE0
inline constexpr std::uint8_t storage = 0x40;  // the label of a storage reservation
}  // namespace place

// Byte 48: the data directive of the symbol's line.
namespace data {
inline constexpr std::uint8_t bytes = 0x01;
inline constexpr std::uint8_t words = 0x02;
inline constexpr std::uint8_t longs = 0x04;
inline constexpr std::uint8_t bank_address = 0x20;
}  // namespace data

// Byte 49: the assembler's bookkeeping.
namespace state {
inline constexpr std::uint8_t source_position = 0x01;  // five extra debug bytes follow in record 7
inline constexpr std::uint8_t defined_extra_pass = 0x02;
inline constexpr std::uint8_t defined_final_pass = 0x04;
inline constexpr std::uint8_t unreferenced = 0x08;  // an external not yet named by an operand
inline constexpr std::uint8_t listed = 0x40;        // already in the symbol listing
}  // namespace state

// Byte 50: floating-point data of the symbol's line.
namespace real {
inline constexpr std::uint8_t single = 0x02;
inline constexpr std::uint8_t dual = 0x04;
}  // namespace real

// Byte 51: how the symbol came to be.
namespace origin {
inline constexpr std::uint8_t marked = 0x02;           // passed on by EQU; marks an operand
inline constexpr std::uint8_t label = 0x04;            // the label of a line
inline constexpr std::uint8_t no_debug_record = 0x10;  // set by directives; also marks an operand
inline constexpr std::uint8_t predefined = 0x20;       // by a command-line option
}  // namespace origin

// Byte 52: the compiler's debug kind of the symbol, with the bits that say which extra fields
// record 7 carries.
namespace debug {
inline constexpr std::uint8_t function = 1;
inline constexpr std::uint8_t variable = 2;
inline constexpr std::uint8_t structure = 8;
inline constexpr std::uint8_t extra_byte = 0x04;  // a pointer: one byte
inline constexpr std::uint8_t text = 0x08;        // a structure tag: a length byte and the text
inline constexpr std::uint8_t items = 0x10;       // array dimensions: 4-byte items to a zero one
}  // namespace debug

// Byte 53: the C type of a variable.
namespace c_type {
inline constexpr std::uint8_t char_type = 1;
inline constexpr std::uint8_t int_type = 2;
inline constexpr std::uint8_t long_type = 4;
inline constexpr std::uint8_t float_type = 8;
inline constexpr std::uint8_t double_type = 16;
}  // namespace c_type

// Byte 54: C attributes. The memory bits serve also the pointer-memory byte the assembler keeps
// beside the record.
namespace c_attr {
inline constexpr std::uint8_t is_unsigned = 0x01;
inline constexpr std::uint8_t is_static = 0x02;
inline constexpr std::uint8_t is_local = 0x04;
inline constexpr std::uint8_t internal_memory = 0x08;
inline constexpr std::uint8_t banked_memory = 0x10;
inline constexpr std::uint8_t far_memory = 0x20;
inline constexpr std::uint8_t near_memory = 0x40;
inline constexpr std::uint8_t is_const = 0x80;
}  // namespace c_attr

// Byte 54 of a section_record, and bit 0x01 of its byte 56.
namespace section_attr {
inline constexpr std::uint8_t not_empty = 0x01;
inline constexpr std::uint8_t stacked = 0x02;
inline constexpr std::uint8_t base_given = 0x04;
inline constexpr std::uint8_t ref_only = 0x08;
inline constexpr std::uint8_t indirect = 0x10;
inline constexpr std::uint8_t range = 0x20;
inline constexpr std::uint8_t common = 0x40;
inline constexpr std::uint8_t empty = 0x01;  // byte 56
}  // namespace section_attr

// The items of record 2 (relocation) and record 3 (external reference): one row per item code,
// with the number of bytes that follow the section number (record 2) or the item code
// (record 3). The writer names its items through reloc_item and extref_item; the readers size
// them through find_item.
struct ItemCode {
  std::uint8_t record;  // rec_reloc or rec_extref
  std::uint8_t code;
  std::string_view name;
  std::uint8_t tail;
};

inline constexpr ItemCode item_codes[] = {
    {rec_reloc, 1, "word", 1},               // 16-bit instruction field: state
    {rec_reloc, 2, "data_word", 0},          // 16-bit data field
    {rec_reloc, 3, "low_byte", 1},           // '<': state
    {rec_reloc, 4, "high_byte", 2},          // '>': dropped byte, state
    {rec_reloc, 8, "page0_byte", 3},         // line sequence (u16), state
    {rec_reloc, 9, "long", 0},               // LONG field
    {rec_reloc, 29, "bank_address", 0},      // BANKADDR field
    {rec_reloc, 30, "seg_byte", 3},          // segment selector, no segment size: two dropped bytes, state
    {rec_reloc, 31, "seg_word", 3},          // state, two dropped bytes
    {rec_reloc, 32, "high_word", 2},         // state, dropped byte
    {rec_reloc, 38, "low16_word", 1},        // state
    {rec_reloc, 39, "high16_word", 3},       // state, two dropped bytes
    {rec_reloc, 40, "low16_data", 0},
    {rec_reloc, 41, "high16_data", 2},       // two dropped bytes
    {rec_reloc, 44, "seg_byte_sized", 3},    // segment selector with a segment size: as seg_byte
    {rec_extref, 1, "word", 1},               // state
    {rec_extref, 2, "data_word", 1},          // state
    {rec_extref, 3, "byte", 1},               // state
    {rec_extref, 7, "page0_byte", 1},         // state
    {rec_extref, 8, "long", 0},
    {rec_extref, 26, "low_byte", 1},          // state
    {rec_extref, 27, "high_byte", 2},         // dropped byte, state
    {rec_extref, 28, "bank_address", 0},
    {rec_extref, 29, "seg_byte", 3},          // two dropped bytes, state
    {rec_extref, 30, "seg_word", 3},          // state, two dropped bytes
    {rec_extref, 31, "high_word", 2},         // state, dropped byte
    {rec_extref, 42, "low16_word", 1},        // state
    {rec_extref, 43, "high16_word", 3},       // state, two dropped bytes
    {rec_extref, 44, "low16_data", 0},
    {rec_extref, 45, "high16_data", 2},       // two dropped bytes
};

constexpr const ItemCode* find_item(std::uint8_t record, std::uint8_t code) {
  for (const ItemCode& row : item_codes) {
    if (row.record == record && row.code == code) return &row;
  }
  return nullptr;
}

constexpr const ItemCode* find_item(std::uint8_t record, std::string_view name) {
  for (const ItemCode& row : item_codes) {
    if (row.record == record && row.name == name) return &row;
  }
  return nullptr;
}

// Item codes by name; a name not in the table does not compile.
consteval std::uint8_t reloc_item(std::string_view name) {
  const ItemCode* row = find_item(rec_reloc, name);
  if (row == nullptr) throw "no relocation item of that name";
  return row->code;
}

consteval std::uint8_t extref_item(std::string_view name) {
  const ItemCode* row = find_item(rec_extref, name);
  if (row == nullptr) throw "no external reference item of that name";
  return row->code;
}

// Bytes of record 2 before its tail (type, item code, field offset, section number) and of
// record 3 (type, external number, line number, field offset, item code).
inline constexpr std::size_t reloc_head_size = 5;
inline constexpr std::size_t extref_head_size = 9;

struct module_header {
  std::uint8_t obj_magic = magic_object;
  std::uint8_t lib_asm_id_code = 22;
  std::uint8_t lib_seg_size = 0;
  std::uint8_t lib_addr_size = 4;
  std::uint32_t global_ptr = 0;
  std::uint32_t sect_ptr = 0;
  std::uint32_t ptr_to_symbols = 0;
  std::uint8_t out_file_type = 2;
  std::uint8_t recsize = 16;
  std::uint8_t fillchar = 0xFF;
  std::array<std::uint8_t, option_list_size> option_list{};
  std::uint32_t lib_dir_ptr = 0;
  std::uint32_t next_mod = 0;
  std::uint32_t mod_length = 0;
  std::array<std::uint8_t, name_size> module{};
  std::uint8_t source_file_type = 0;

  std::array<std::uint8_t, header_size> encode() const;
  static module_header decode(const std::uint8_t* p);  // p holds header_size bytes
};

struct obj_symbol_record {
  std::array<std::uint8_t, name_size> name{};
  std::array<std::uint8_t, value_size> value{};
  std::uint16_t segment = 0;
  std::uint16_t section = 0;
  std::array<std::uint8_t, 9> flags{};  // bytes 46 to 54
  std::uint16_t line = 0;
  std::uint16_t symbol_number = 0;
  std::uint16_t file_index = 0;

  std::uint8_t& flag(std::size_t byte) { return flags[byte - flag_byte::first]; }
  std::uint8_t flag(std::size_t byte) const { return flags[byte - flag_byte::first]; }
  // The flag bytes by name (namespace flag_byte).
  std::uint8_t& kind() { return flag(flag_byte::kind); }
  std::uint8_t& place() { return flag(flag_byte::place); }
  std::uint8_t& data() { return flag(flag_byte::data); }
  std::uint8_t& state() { return flag(flag_byte::state); }
  std::uint8_t& real() { return flag(flag_byte::real); }
  std::uint8_t& origin() { return flag(flag_byte::origin); }
  std::uint8_t& debug() { return flag(flag_byte::debug); }
  std::uint8_t& c_type() { return flag(flag_byte::c_type); }
  std::uint8_t& c_attributes() { return flag(flag_byte::c_attributes); }
  std::uint8_t kind() const { return flag(flag_byte::kind); }
  std::uint8_t place() const { return flag(flag_byte::place); }
  std::uint8_t state() const { return flag(flag_byte::state); }
  std::uint8_t origin() const { return flag(flag_byte::origin); }
  std::uint8_t debug() const { return flag(flag_byte::debug); }
  std::string name_text() const;
  void set_name(std::string_view text);  // cut at 32 characters, NUL-padded

  std::array<std::uint8_t, symbol_record_size> encode() const;
  static obj_symbol_record decode(const std::uint8_t* p);
};

struct section_record {
  std::array<std::uint8_t, name_size> name{};
  std::array<std::uint8_t, value_size> base{};
  std::uint16_t base_segment = 0;
  std::array<std::uint8_t, value_size> length{};
  std::uint8_t attributes = 0;  // byte 54
  std::uint8_t attr55 = 0;
  std::uint8_t attr56 = 0;      // 0x01 section empty
  std::uint8_t attr57 = 0;
  std::uint8_t attr58 = 0;
  std::uint8_t page0 = 0;       // byte 59
  std::array<std::uint8_t, value_size> range_low{};
  std::array<std::uint8_t, value_size> range_high{};
  std::uint16_t file_index = 0;

  std::string name_text() const;
  void set_name(std::string_view text);

  std::array<std::uint8_t, section_record_size> encode() const;
  static section_record decode(const std::uint8_t* p);
};

// Length in bytes, type byte included, of the stream or debug-block record that starts at p,
// with avail bytes readable from p; seg_half and addr_half are half the header's segment and
// address sizes. Result 0 when the record is unknown or runs past avail.
std::size_t record_length(const std::uint8_t* p, std::size_t avail, unsigned seg_half,
                          unsigned addr_half);

// Create the file, or truncate an existing one, for reading and writing (permission 0666
// less the umask). Result: the descriptor, or -1.
int obj_create(const std::string& name);

}  // namespace objfmt
