// The symbol record of every declared name, and the names of all its flag bits in one place.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "parser/declarations/pointer_kinds.h"

namespace vccpa {

inline constexpr std::size_t symbol_name_size = 32;  // significant characters, prefix included

// The hash of stored names in the sets and maps that look names up by their views: FNV-1a, as
// names are short and are looked up several times each.
struct stored_name_hash {
  using is_transparent = void;
  std::size_t operator()(std::string_view n) const {
    std::uint64_t h = 0xCBF29CE484222325u;
    for (const char c : n) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
    return static_cast<std::size_t>(h);
  }
};
inline constexpr std::size_t max_dimensions = 10;

// Prefixes of a stored name.
inline constexpr char prefix_c_name = '_';
inline constexpr char prefix_static_local = '?';
inline constexpr char retired_mark = 0x01;
// First name byte of the entry that ends a structure's member list, and of the buffer's end.
inline constexpr char member_list_end = static_cast<char>(0xFE);
inline constexpr char member_buffer_end = static_cast<char>(0xFF);

// sy_kind
namespace kind {
inline constexpr std::uint8_t array = 0x01;  // has dimensions and is not an argument
inline constexpr std::uint8_t register_variable = 0x02;
inline constexpr std::uint8_t is_unsigned = 0x04;
inline constexpr std::uint8_t function = 0x08;
inline constexpr std::uint8_t frame_local = 0x10;  // local or argument on the frame
inline constexpr std::uint8_t temporary = 0x20;    // operand entries only
inline constexpr std::uint8_t pointer = 0x40;
inline constexpr std::uint8_t function_pointer = 0x80;  // always with function
}  // namespace kind

// sy_value_type: a type class (pass_support class_*), or one of these.
namespace value_type {
inline constexpr std::uint8_t literal = 0x20;    // operand entries only
inline constexpr std::uint8_t ellipsis = 0xFF;   // the "..." parameter
}  // namespace value_type

// sy_struct_flags
namespace struct_flag {
inline constexpr std::uint8_t defined_here = 0x01;  // function with a body in this file
inline constexpr std::uint8_t argument = 0x02;
inline constexpr std::uint8_t tag = 0x04;
inline constexpr std::uint8_t structure_typed = 0x08;
inline constexpr std::uint8_t member = 0x10;
inline constexpr std::uint8_t structure_pointer = 0x20;
inline constexpr std::uint8_t bit_field = 0x40;
inline constexpr std::uint8_t banked_right_operand = 0x80;  // operand entries only
}  // namespace struct_flag

// sy_qual_flags
namespace qual_flag {
inline constexpr std::uint8_t string_literal = 0x01;
inline constexpr std::uint8_t forward_member = 0x02;  // member of a forward-referenced structure
inline constexpr std::uint8_t goto_label = 0x04;
inline constexpr std::uint8_t is_const = 0x08;
inline constexpr std::uint8_t referenced = 0x10;
inline constexpr std::uint8_t sizeof_type = 0x20;
inline constexpr std::uint8_t declared_in_place = 0x40;  // external declaration already written
inline constexpr std::uint8_t interrupt = 0x80;
}  // namespace qual_flag

// sy_place_flags
namespace place_flag {
inline constexpr std::uint8_t internal = 0x01;  // page-zero data
inline constexpr std::uint8_t near_function = 0x02;
inline constexpr std::uint8_t bit_variable = 0x04;
inline constexpr std::uint8_t register_argument = 0x08;
inline constexpr std::uint8_t banked = 0x10;
inline constexpr std::uint8_t is_volatile = 0x20;
inline constexpr std::uint8_t far_pointer = 0x40;
inline constexpr std::uint8_t near_pointer = 0x80;
}  // namespace place_flag

// sy_link_flags
namespace link_flag {
inline constexpr std::uint8_t external_data = 0x01;
inline constexpr std::uint8_t external_internal = 0x02;
inline constexpr std::uint8_t public_definition = 0x04;
inline constexpr std::uint8_t no_arguments = 0x08;  // (void) definition
inline constexpr std::uint8_t is_static = 0x10;
inline constexpr std::uint8_t assigned = 0x20;
inline constexpr std::uint8_t extern_function = 0x40;
// Written on an operand only: an object of static storage outside the banks whose address
// travels with the common bank byte (a table of banked code pointers there, or a single one,
// whose three bytes are read and written where it lies), as a banked object's on the frame does.
inline constexpr std::uint8_t common_bank_address = 0x80;
}  // namespace link_flag

// One declared name. Addresses of the original record are pointers here; nothing of the entry
// is written to a file except the operand descriptor, which is serialised field by field.
struct symbol_entry {
  std::array<char, symbol_name_size> sy_name{};  // NUL-terminated unless 32 long
  symbol_entry* sy_member_list = nullptr;        // first member entry of its structure
  std::uint32_t sy_member_aux = 0;               // copied with sy_member_list
  std::uint8_t sy_forward_row = 0;               // forward-structure slot of a forward member
  std::uint32_t sy_struct_size = 0;
  std::int32_t sy_offset = 0;
  symbol_entry* sy_next_param = nullptr;
  // A function pointer's prototype where its own sy_next_param cannot hold it: the entry whose
  // parameter list (sy_next_param, sy_param_count) gives its parameters. Itself for a structure
  // member (member access carries the link to the operand), an entry of its own for a parameter
  // (its sy_next_param links the function's list). Null when none is known.
  const symbol_entry* sy_prototype = nullptr;
  // A parameter named in an old-style list (its type declared before the body) whose argument
  // arrives with the default promotions, a char as an int: no earlier prototype of the function
  // gave that parameter the type char.
  bool sy_promoted = false;
  // A function, or a pointer to functions ("binop (*pick)(char)"), whose value is a pointer to
  // function: a call leaves a pointer that can be called, whose levels are the function's
  // sy_indirection (the pointer's, less its own level).
  bool sy_returns_function_pointer = false;
  // A function whose value is a pointer to function pointers ("int (**slot(int))(int)"): a call
  // leaves a pointer shaped as one declared so (see give_function_pointer_pointer_shape), its
  // pointee's prototype in sy_returned_prototype.
  bool sy_returns_function_pointers = false;
  // The prototype of the pointer to function such a call leaves: the entry whose parameter list
  // gives its parameters. Null when the declaration named no types.
  const symbol_entry* sy_returned_prototype = nullptr;
  // A function whose prototype or definition has the list "(void)".
  bool sy_void_list = false;
  // A pointer to function declared banked where code is not banked: a three-byte code pointer,
  // its bank byte kept (where code is banked every banked pointer to function is one). On a
  // function, its result is such a pointer (a typedef of one names it: "bop choose(int k)").
  bool sy_banked_code = false;
  // A pointer to function, or a table of them, of static storage whose banked mark names only
  // the kind of its three-byte code pointers (a type name's word, "handler keymap[4]", or one
  // behind the star; any banked word of a single one, "handler g", "banked int (*g)(int)"): it
  // lies in common memory, or in page zero with internal data, as an object on the frame does,
  // and is reached by its own address.
  bool sy_banked_code_outside_banks = false;
  // A data pointer of static storage, or a table of them, whose banked word stands behind its
  // last star ("char * banked cur;", "char * banked names[4];"), where the model keeps objects
  // outside the banks: the word names the kind, three bytes, and the object lies in common
  // memory, or in page zero with internal data, reached by its own address, its three bytes (an
  // element's) read and written whole there.
  bool sy_banked_data_outside_banks = false;
  // Either: the banked mark names the kind of what the object holds, not where it lies.
  bool banked_kind_outside_banks() const { return sy_banked_code_outside_banks || sy_banked_data_outside_banks; }
  // An object of a user section that ".sname" names with BANK: it lies in that section's bank,
  // a constant one too (not with the constants in common memory), whatever pointer kinds its
  // type has.
  bool sy_in_section_bank = false;
  std::uint16_t sy_member_count = 0;
  std::uint8_t sy_kind = 0;
  std::uint8_t sy_value_type = 0;
  std::uint8_t sy_base_type = 0;
  std::uint8_t sy_struct_flags = 0;
  std::uint8_t sy_qual_flags = 0;
  std::uint8_t sy_place_flags = 0;
  std::uint8_t sy_link_flags = 0;
  std::uint8_t sy_param_count = 0;
  std::array<std::uint32_t, max_dimensions> sy_dims{};
  std::uint8_t sy_dim_count = 0;
  std::uint16_t sy_field_start = 0;
  std::uint16_t sy_field_width = 0;
  std::uint16_t sy_scope_level = 0;
  std::int8_t sy_indirection = 0;  // signed: indexing and "*" may take it below zero
  // A table whose elements are pointers kept in the shape of an array parameter: pointers to
  // function pointers ("int (**ftab[2])(void)", no rows) or to arrays ("int (*tab[2])[4]", the
  // rows here). The table has its own dimensions and a pointer level for each row; the element
  // an index leaves takes the shape (a first dimension left open, these rows after it).
  bool sy_shaped_elements = false;
  // Pointers to function pointers of more levels ("int (****p)(int)", "int (***t[2])(int)"): the
  // element an index leaves is itself such a shaped pointer this many times over before its
  // own elements are pointers to function pointers ("int (**)(int)").
  std::uint8_t sy_shaped_depth = 0;
  // The elements are pointers to pointers to arrays ("int (**pr[2])[4]"): the element an index
  // leaves is shaped as one declared alone ("int (**u)[4]"), a first dimension left open and its
  // own elements shaped as pointers to these rows.
  bool sy_element_row_pointers = false;
  // (On a pointer to functions that return a pointer to rows of function pointers, "int
  // (*(*(*find)(int))[2])(int)", not shaped, these are the rows of the pointer a call through it
  // leaves: see give_called_rows.)
  std::uint8_t sy_element_row_count = 0;
  std::array<std::uint32_t, max_dimensions - 1> sy_element_rows{};
  // (And the stars above those rows: 2 where a call leaves a pointer to pointers to them, "int
  // (**(*fp)(int))[4]".)
  std::uint8_t sy_called_row_stars = 1;
  std::uint16_t sy_section_mask = 0;
  // The kind of each data pointer level of the declared type (see level_kinds), decided where
  // the declaration is read; the place marks above say where the object itself lies. A
  // function's are its result's (result_level_kinds): a call's value carries them.
  level_kinds sy_level_kinds;
  symbol_entry* sy_struct_tag = nullptr;
  // A static local's own number when an earlier static local or goto label of its function
  // has its label (0: its storage is labelled with the stored name).
  std::uint32_t sy_label_number = 0;
  // A constant of an enumeration: it stands for its value, held in sy_offset.
  bool sy_enum_constant = false;
  // A type name declared by typedef: the index of its form (DeclState::typedef_forms), else -1.
  std::int32_t sy_typedef = -1;
  // The tag entry a typedef's form names a structure without a tag by: the debug lines name the
  // structure as one without a tag.
  bool sy_typedef_tag = false;
  // A structure tag whose definition the debug lines describe under a name of its own (one
  // without a tag, or a tag an earlier definition described): its number; 0 for the tag's name.
  std::uint32_t sy_debug_tag_number = 0;

  // The stored name up to its NUL (at most 32 characters).
  std::string_view name() const;
  void set_name(std::string_view stored);
  bool retired() const { return sy_name[0] == retired_mark; }
  bool is_goto_label() const { return (sy_qual_flags & qual_flag::goto_label) != 0; }
  // The assembler label of the object's storage: the stored name, or for a numbered static
  // local the name (cut to leave room) with '?' and its number, 32 characters at most. A '?'
  // inside a name comes from no identifier, so it meets no other label of the function.
  std::string label() const;
};

}  // namespace vccpa
