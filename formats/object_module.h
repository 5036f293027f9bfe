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

// Kind bits of obj_symbol_record byte 46.
namespace kind {
inline constexpr std::uint8_t relocatable = 0x01;
inline constexpr std::uint8_t external = 0x02;
inline constexpr std::uint8_t equ = 0x04;
inline constexpr std::uint8_t set = 0x08;
inline constexpr std::uint8_t is_public = 0x10;
inline constexpr std::uint8_t section_name = 0x20;
}  // namespace kind

// Little-endian helpers (and the one big-endian count of record 19).
void put_u16(std::vector<std::uint8_t>& out, unsigned v);
void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v);
void put_u16be(std::vector<std::uint8_t>& out, unsigned v);
unsigned get_u16(const std::uint8_t* p);
std::uint32_t get_u32(const std::uint8_t* p);
void store_u16(std::uint8_t* p, unsigned v);
void store_u32(std::uint8_t* p, std::uint32_t v);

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

  std::uint8_t& flag(std::size_t byte) { return flags[byte - 46]; }
  std::uint8_t flag(std::size_t byte) const { return flags[byte - 46]; }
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
