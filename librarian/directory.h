// The module directory (modules in name order, each with its slot) and the global symbol
// table (256 chains by the shared symbol hash) of the open library.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/little_endian.h"
#include "formats/object_module.h"

namespace vlib {

// Where one module's blocks lie: in the object file it came from, or in the library file.
// The positions are those of the first record of each block, just behind its u16 count.
struct module_slot {
  std::string file_name;  // the object or packed file the module was taken from
  std::uint32_t num_externals = 0, num_globals = 0, number_of_sections = 0;
  std::uint32_t external_ptr = 0, sect_ptr = 0, global_ptr = 0;
  std::uint32_t start_of_code_ptr = 0, sz_object = 0;
  std::uint32_t ptr_to_symbols = 0, sz_symbols = 0;
  std::uint8_t source_file_type = 0;
};

inline constexpr std::size_t date_size = 8;
inline constexpr std::size_t origin_size = 14;
inline constexpr std::size_t spare_size = 5;

namespace dn_flag {
inline constexpr std::uint16_t renamed = 0x01;  // took the name of one of its globals
inline constexpr std::uint16_t sorted = 0x02;   // its global records lie in name order
}  // namespace dn_flag

struct dir_node {
  std::string dn_name;                            // at most 32 characters
  std::array<std::uint8_t, date_size> dn_date{};  // a u32 time + 80 00 00 00, or MMDDYYYY
  std::array<std::uint8_t, origin_size> dn_origin{};
  std::size_t dn_slot = 0;
  bool dn_in_object = false;  // the blocks are still in file_name of the slot
  std::uint16_t dn_flags = 0;
  std::uint8_t dn_source_type = 0;
  std::array<std::uint8_t, spare_size> dn_spare{};

  // Bit 7 of the date's fifth byte: a host time rather than eight digits.
  bool has_time() const { return (dn_date[4] & 0x80) != 0; }
  std::uint32_t time() const { return formats::get_u32_le(dn_date.data()); }
  void set_time(std::uint32_t t);
  std::string origin_text() const;
  void set_origin(std::string_view file);
};

// The modules in ascending byte order of their names; names are unique.
class module_directory {
 public:
  std::vector<dir_node> nodes;
  int cur_dir = -1;  // index of the current module, -1 for none

  bool empty() const { return nodes.empty(); }
  std::size_t size() const { return nodes.size(); }
  // Index of the module with this name, or -1.
  int find(std::string_view name) const;
  // Insert in name order; the new node becomes current. Returns its index.
  int add(dir_node node);
  // Remove a node; the next one becomes current, else the one before, else none.
  void erase(int index);
  void clear() { nodes.clear(), cur_dir = -1; }
  dir_node* current() { return cur_dir >= 0 ? &nodes[static_cast<std::size_t>(cur_dir)] : nullptr; }
};

using symbol_bytes = std::array<std::uint8_t, objfmt::symbol_record_size>;

struct global_entry {
  symbol_bytes ge_record{};
  std::size_t ge_slot = 0;
};

// The global symbols of every module, by name (the first 32 bytes, NUL-stopped).
class global_table {
 public:
  // The entry with the record's name, or null.
  global_entry* search(const symbol_bytes& record);
  // Append at the tail of the record's chain.
  void stsym(const symbol_bytes& record, std::size_t slot);
  // Remove the first entry of the record's name.
  void del_symbol(const symbol_bytes& record);
  // Remove every entry a module entered.
  void remove_slot(std::size_t slot);
  void clr_table();
  std::size_t size() const { return count_; }

 private:
  std::array<std::vector<global_entry>, 256> chains_;
  std::size_t count_ = 0;
};

// A symbol record's name: its first 32 bytes up to a NUL.
std::string record_name(const std::uint8_t* record);
// Compare two records' names as the directory and the sort do (bytes, stopping at a NUL).
int compare_names(const std::uint8_t* a, const std::uint8_t* b);

// Sort global records (count × 63 bytes) by name. False (nothing changed) when there are
// fewer than 2 or at least 1000 of them.
bool sort_global_records(std::uint8_t* records, std::size_t count);

// 'a' to 'z' to upper case; every other byte unchanged.
constexpr char upper_case(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

}  // namespace vlib
