// The symbol tables: globals by name and by address, functions with their locals, file statics and structure templates.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/symbol_file_flags.h"

namespace vsim {
struct machine;
}

namespace vshell {

// Names are kept to this many characters; lookups compare this many.
inline constexpr std::size_t symbol_name_length = 32;
inline constexpr std::size_t dimension_slots = 10;
// Module slots of the function lists and file-static lists.
inline constexpr std::size_t module_slots = 10000;
// Entries of the function address table (0xFF80 bytes of 8-byte entries).
inline constexpr std::size_t address_table_entries = 8176;
inline constexpr std::size_t attribute_bytes = 13;

// The attribute bits of attribute bytes 0 and 2.
namespace storage = symfile::storage;
namespace type_flag = symfile::type_flag;

// Kinds of assembly-level symbols the disassembler asks for.
namespace symbol_kind {
inline constexpr int code_label = 0;
inline constexpr int operand_address = 8;
inline constexpr int byte_value = 9;
inline constexpr std::uint8_t template_begins = 11;
inline constexpr std::uint8_t template_ends = 12;
}  // namespace symbol_kind

using attribute_block = std::array<std::uint8_t, attribute_bytes>;
using dimension_list = std::array<std::uint32_t, dimension_slots>;

struct structure_template;

// A global symbol; the same record serves for locals, static locals, file statics and
// structure members.
struct symbol_record {
  std::string sym_name;  // at most 32 characters
  std::uint32_t sym_value = 0;
  std::uint8_t sym_storage = 0;
  std::uint8_t sym_attr1 = 0;
  std::uint8_t sym_type_flags = 0;
  std::array<std::uint8_t, 9> sym_attr3_11{};
  std::uint8_t sym_type = 0;
  std::uint8_t sym_ptr_levels = 0;
  std::uint8_t sym_dims = 0;
  std::optional<dimension_list> sym_dim_list;  // only with type_flag::array
  std::optional<std::string> sym_tag;          // only with type_flag::structure: '_' and at most 32 characters
  std::array<std::uint16_t, 2> bit_field{};    // members only
  // The template sym_tag names, cached by the C layer; cleared with the tables.
  mutable const structure_template* sym_template = nullptr;
};

// Everything a symbol record is made from, as the symbol file gives it.
struct symbol_fields {
  std::string_view name{};
  std::uint32_t value = 0;
  attribute_block attributes{};
  std::uint8_t ptr_levels = 0;
  std::uint8_t dims = 0;
  std::string_view tag{};
  dimension_list dim_list{};
  std::array<std::uint16_t, 2> bit_field{};
};

struct symbol_value_node {
  std::uint32_t svn_value = 0;
  const symbol_record* svn_symbol = nullptr;
};

struct structure_template {
  std::string tmpl_name;
  std::uint32_t tmpl_size = 0;
  std::vector<std::unique_ptr<symbol_record>> tmpl_members;  // in file order
};

struct function_record {
  std::string func_name;
  std::uint32_t func_address = 0;
  attribute_block func_attributes{};
  std::uint32_t func_module = 0;
  std::uint32_t func_file_number = 0;
  std::vector<std::unique_ptr<symbol_record>> func_locals;   // in file order
  std::vector<std::unique_ptr<symbol_record>> func_statics;  // in file order
};

struct global_addr_entry {
  std::uint32_t gae_address = 0;
  const function_record* gae_function = nullptr;
};

// One module slot: its functions and its file statics, each in file order.
struct module_slot {
  std::vector<std::unique_ptr<function_record>> functions;
  std::vector<std::unique_ptr<symbol_record>> statics;
};

// The tables and the reader's state that other layers read. Records are owned here and
// live until clr_table; pointers handed out stay valid until then.
struct symbol_tables {
  std::array<std::vector<std::unique_ptr<symbol_record>>, 256> symbol_table;
  std::array<std::vector<symbol_value_node>, 256> symbol_value_table;
  std::array<std::vector<std::unique_ptr<structure_template>>, 256> struct_template_table;
  // Module slots in use (at most module_slots); a slot past the end is empty.
  std::vector<module_slot> modules;
  // The function address table, sorted by address; present only after a high-level
  // symbol file header was read.
  bool global_addr = false;
  std::vector<global_addr_entry> address_table;

  // Reader state other layers read.
  std::uint32_t mod_type = 0;          // 1: a C module, inserts drop one leading '_'
  std::uint32_t current_mod_num = 0;
  std::vector<std::string> source_filenames;      // num_of_files names
  std::vector<std::uint8_t> source_file_number;   // num_of_files + 1 flags for the source windows
  function_record* current_function_ptr = nullptr;
  structure_template* current_struct_template_ptr = nullptr;
};

// The name as the tables keep it: cut at a NUL and at 32 characters.
std::string_view stored_name(std::string_view name);
// A C identifier keeps 31 characters: the compiler's '_' before it makes the 32 of its
// object-file name, and a C module's insert drops that '_'.
inline constexpr std::size_t c_name_length = symbol_name_length - 1;
// Whether a name as kept is the one asked for: the same over the 32 characters kept, or, for a
// longer name asked, over the 31 a C identifier keeps. The lookups below find a record of the
// first kind before one of the second.
bool kept_name_matches(std::string_view kept, std::string_view asked);

// Lookups.
const symbol_record* find_symbol(const symbol_tables& t, std::string_view name);
// The first record of the value's chain with that value and kind (labels on or off is the
// caller's test).
const symbol_record* get_symbol(const symbol_tables& t, std::uint32_t value, int kind);
// The template named by the tag without its first character ("_point" finds "point").
const structure_template* find_structure_template(const symbol_tables& t, std::string_view tag);
const symbol_record* find_structure_member(const structure_template& tmpl, std::string_view name);
const symbol_record* find_local(const symbol_tables& t, std::string_view name);
const symbol_record* find_static(const symbol_tables& t, std::string_view name);
const symbol_record* find_file_static(const symbol_tables& t, std::string_view name);
// The function that starts exactly at the address, or null.
const function_record* search_for_addr(const symbol_tables& t, std::uint32_t address);
// The source file of a function's file number, or null for a number past the table.
const std::string* source_file_name(const symbol_tables& t, std::uint32_t file_number);
// Functions of a module slot, and its file statics (empty for a slot not in use).
const std::vector<std::unique_ptr<function_record>>& module_functions(const symbol_tables& t, std::uint32_t module);
const std::vector<std::unique_ptr<symbol_record>>& module_statics(const symbol_tables& t, std::uint32_t module);

// Inserts; each drops one leading '_' while mod_type is 1 and returns the new record, or
// null after raising its message. The machine is where messages go.
symbol_record* add_symbol(vsim::machine& m, symbol_tables& t, const symbol_fields& f);
structure_template* add_structure_template(vsim::machine& m, symbol_tables& t, std::string_view name);
symbol_record* add_structure_member(vsim::machine& m, symbol_tables& t, const symbol_fields& f);
// Null (no message) when the module number or the function address table is past its limit.
function_record* add_funct_symbol(vsim::machine& m, symbol_tables& t, std::string_view name, std::uint32_t address,
                                  const attribute_block& attributes, std::uint32_t file_number);
symbol_record* add_local_symbol(vsim::machine& m, symbol_tables& t, function_record& function,
                                const symbol_fields& f);
symbol_record* add_static_symbol(vsim::machine& m, symbol_tables& t, function_record& function,
                                 const symbol_fields& f);
symbol_record* add_file_static_symbol(vsim::machine& m, symbol_tables& t, const symbol_fields& f);
// Enters a function start in address order: false when the table is missing or full.
bool add_global_ptr(symbol_tables& t, std::uint32_t address, const function_record& function);
// Kept for the reader's call on a name already in the table: does nothing.
void dup_symbol(symbol_tables& t, std::string_view name);

// Empties every table and forgets the current function and template.
void clr_table(symbol_tables& t);

}  // namespace vshell
