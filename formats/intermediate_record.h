// Catalogue of intermediate record codes: the one table every pass and tool reads, plus the
// constants of the record word (escapes, end word, modifier nibbles).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace formats {

// The three code sets of the record stream. Second and third set records are preceded by an
// escape word in the primary set.
enum class CodeSet : std::uint8_t { primary, second, third };

// What follows a record word. Layouts are in record_payloads.h.
enum class PayloadKind : std::uint8_t {
  // No bytes follow, so a reader goes straight on to the next word. Reserved rows such as
  // reserved_36 have this kind too, so it does not tell whether a code is in use.
  none,
  // The next word is a record of another set, so a reader must change the set before it looks the
  // code up. Code 0x4B is indirect_funct_call in the primary set, but goto_jump behind the third
  // set escape.
  escape,              // the two escape words themselves; never a record on their own
  // The length is not stored, so the end is found by scanning for the NUL. An empty text still
  // takes one byte and "ab" takes three, so the next record word may start at an odd offset.
  text,                // bytes, NUL
  // Both NULs have to be passed even when a text is empty. Stopping at the first would make the
  // second text look like the next record word.
  two_texts,           // text, NUL, text, NUL
  // The descriptor has to be stepped over by count, since a zero byte inside it would end a scan
  // too early. With a one-letter text the payload is 1 + 1 + 21 = 23 bytes.
  operand,             // text, NUL, 21 descriptor bytes
  // The number of groups is not stored, so a reader goes on while the next word is
  // dimension_group_word. A group is 2 + 4 = 6 bytes, so label "tab" with two groups takes 4 + 12
  // = 16 bytes.
  block,               // label, NUL, then groups of 0xF000 + 4-byte count
  // The section number is in the code and not in the payload: 0x83 names section 3, as the family
  // starts at 0x80. The last byte can be 0 and must be read as a value, not as the end of an empty
  // second text.
  section_name,        // name, NUL, one byte (1 page0, 2 bank, 0 neither)
  // The length comes from register_variable_rows and not from the stream. With its value of 0 the
  // payload is just the three numbers, 0 * 2 + 3 * 4 = 12 bytes.
  rv_list,             // one word per register-variable row, then three 4-byte numbers
  // register_cell_rows sets the length, with no count or end mark in the stream. Five bytes is an
  // odd length, so a reader cannot count on aligned words after it.
  reg_funct_arg_list,  // one byte per register-cell row
  // The layout depends on the kind of file and not on the code, so a reader has to know which
  // stream it is in before it can step over the record.
  switch_operation,    // .par: 4-byte big-endian offset of the case list; .p1: the case list inline
  // The count bounds the pairs, and the flag byte and label word lie behind them, so they are
  // reached by stepping over the pairs first.
  case_list,           // count, pairs (value, label), flag byte, default/end label word
  // The payload is made of whole records with words and payloads of their own. The number of
  // pass_through records is not stored, so a reader looks at each next word: 0x51 continues the
  // group, 0x64 ends it, and another code already belongs to the stream outside.
  if_group,            // label record, pass_through records, optional else_is_next
};

// One row of the catalogue. A row with count 16 is a family of user-section records: the code
// is code + N for section N (0-15).
struct RecordCode {
  // A code is complete only together with its set: 0x43 is operand in the primary set,
  // reg_add_equals in the second and element_load_43 in the third.
  CodeSet set;
  // The high byte of the record word, with the modifier in the low byte: end_of_file has code 0xCF
  // and its word is 0xCF00. For a family this is the code of section 0.
  std::uint8_t code;
  // The row covers code up to code + count - 1. It has to be at least 1: with 0 the index loop
  // would skip the row, which could then be found by name but not by code.
  std::uint8_t count;
  // The key for the look-up by name and for record_code, so renaming a row breaks the build of
  // code that asks record_code for the old name.
  std::string_view name;
  // A reader needs this to find the next record, even when it ignores the present one. A wrong
  // kind makes it lose its place in the stream. The 16 codes of a family share one kind.
  PayloadKind payload;
  // The look-ups ignore this flag: ld_oper2_ind with false is found just like ld_oper1_ind with
  // true. A caller that wants parser records alone has to test it.
  bool parser_writes;  // false: reserved or created only by a later pass
};

// Record words with a fixed meaning.
inline constexpr std::uint16_t second_set_escape_word = 0xB900;
// Code 0xBE in the high byte with a zero modifier, matching the third_set_escape row. Word and row
// are written separately, so they have to change together.
inline constexpr std::uint16_t third_set_escape_word = 0xBE00;
// Means the end only where a primary record is expected. Behind the third set escape the same word
// is banked_user_block for section 6, as 0xCF - 0xC9 = 6, so a plain search for it could stop too
// soon.
inline constexpr std::uint16_t end_of_file_word = 0xCF00;
// The high byte 0xF0 lies above primary_last_code, so a group cannot be mistaken for the primary
// record after the block. It has no row: find_record_code returns nullptr for 0xF0.
inline constexpr std::uint16_t dimension_group_word = 0xF000;  // starts a block's dimension group
// Differs from dimension_group_word and so ends the run of groups. It is an ordinary record, the
// no_operation row, without payload.
inline constexpr std::uint16_t no_operation_word = 0xB800;     // what the parser writes after a block

// Valid code ranges of the three sets.
inline constexpr std::uint8_t primary_last_code = 0xCF;
// The lowest second set row is 0x41, so 0x40 is inside the range and still has no row. A code that
// passes a range test can therefore give nullptr in find_record_code.
inline constexpr std::uint8_t second_first_code = 0x40;
// Equals the code of funct_arg_reserved_c9, the highest row of the set. Nothing derives it from
// the table, so a row added above it needs a new value here.
inline constexpr std::uint8_t second_last_code = 0xC9;
// Here too the rows begin at 0x41. The look-up does not use these limits; it returns nullptr for a
// slot that no row fills.
inline constexpr std::uint8_t third_first_code = 0x40;
// The code of external_alias, directly behind the last family: banked_user_block starts at 0xC9
// and its section 15 is 0xC9 + 15 = 0xD8.
inline constexpr std::uint8_t third_last_code = 0xD9;

// Type nibble: bits 0-3 of the modifier.
inline constexpr std::uint8_t type_char = 1;
// Combines with a mode by OR, as each uses its own half of the byte: an int operation with an
// immediate second operand has modifier 0x10 | 2 = 0x12. Compare with type_nibble(modifier), not
// with the whole modifier.
inline constexpr std::uint8_t type_int = 2;
inline constexpr std::uint8_t type_long = 3;
inline constexpr std::uint8_t type_float = 4;
inline constexpr std::uint8_t type_double = 5;
// The type values are not a dense range: 6 has no name here, nor have 0, 8 and 9. A table indexed
// by the type nibble needs 16 entries.
inline constexpr std::uint8_t type_pointer = 7;
// Shown as A in a hex dump: with mode_stack the modifier is 0x30 | 10 = 0x3A. A test for pointers
// of both kinds has to accept 7 as well as 10.
inline constexpr std::uint8_t type_banked_pointer = 10;

// Operand-2 mode: bits 4-7 of the modifier of the operator records 0x01-0x34.
inline constexpr std::uint8_t mode_oper2 = 0x00;
// The modes are already in place in the high half, so they compare directly with
// high_nibble(modifier), without a shift.
inline constexpr std::uint8_t mode_immediate = 0x10;
// For example, oper_add with a static double as second operand has code 0x02 and modifier 0x20 |
// 5, so its record word is 0x0225.
inline constexpr std::uint8_t mode_static = 0x20;
// The modes are values and not flags: 0x30 contains the bits of both immediate and static, so
// modifier & mode_immediate is also nonzero for a stack operand. Compare the whole high nibble.
inline constexpr std::uint8_t mode_stack = 0x30;
// Passes working on the parser's own output do not meet this mode, while those behind the
// pre-optimizer have to handle it.
inline constexpr std::uint8_t mode_indirect = 0x90;  // set only by the pre-optimizer

// The result compares directly with the type constants: 0x93 gives 3, type_long. It is at most 15,
// so going back from int to a byte loses nothing.
inline constexpr std::uint8_t type_nibble(std::uint8_t modifier) { return modifier & 0x0F; }
// The bits stay in place: 0x93 gives 0x90, which equals mode_indirect. Shifted down to 9 it would
// no longer match the mode constants.
inline constexpr std::uint8_t high_nibble(std::uint8_t modifier) { return modifier & 0xF0; }

// Fixed sizes of this target.
inline constexpr std::size_t operand_descriptor_size = 21;
// With zero rows a loop over them does not run. Standard C++ allows no plain array of this size,
// so storage for the rows needs std::array or a container.
inline constexpr std::size_t register_variable_rows = 0;  // words in an rv_list
// Part of the file format: a reader built with another value would look for the next record at the
// wrong byte.
inline constexpr std::size_t register_cell_rows = 5;      // bytes in a reg_funct_arg_list
// The seven family rows write 16 themselves, so they and this constant have to change together.
// The codes leave no room to grow: the family at 0x50 ends at 0x5F, right before the next one at
// 0x60.
inline constexpr std::size_t user_section_count = 16;

// std::to_array works out the number of rows, so adding one needs no count. Rows are found by set
// and code or by name, not by position; order matters only when two rows share a key, where the
// first wins. A new row has to keep clear of the 16 codes each family takes, and may need a new
// range constant above. The array has static storage, so pointers to its rows stay valid.
inline constexpr std::array record_codes = std::to_array<RecordCode>({
    // primary set
    {CodeSet::primary, 0x01, 1, "oper_compare", PayloadKind::none, true},
    {CodeSet::primary, 0x02, 1, "oper_add", PayloadKind::none, true},
    {CodeSet::primary, 0x03, 1, "add_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x04, 1, "ptr_add_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x05, 1, "oper_sub", PayloadKind::none, true},
    {CodeSet::primary, 0x06, 1, "sub_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x07, 1, "ptr_sub_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x08, 1, "oper_mult", PayloadKind::none, true},
    {CodeSet::primary, 0x09, 1, "mult_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x0A, 1, "ptr_mult_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x0B, 1, "oper_uns_mult", PayloadKind::none, true},
    {CodeSet::primary, 0x0C, 1, "uns_mult_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x0D, 1, "ptr_uns_mult_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x0E, 1, "oper_div", PayloadKind::none, true},
    {CodeSet::primary, 0x0F, 1, "div_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x10, 1, "ptr_div_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x11, 1, "oper_uns_div", PayloadKind::none, true},
    {CodeSet::primary, 0x12, 1, "uns_div_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x13, 1, "ptr_uns_div_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x14, 1, "oper_mod", PayloadKind::none, true},
    {CodeSet::primary, 0x15, 1, "mod_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x16, 1, "ptr_mod_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x17, 1, "oper_uns_mod", PayloadKind::none, true},
    {CodeSet::primary, 0x18, 1, "uns_mod_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x19, 1, "ptr_uns_mod_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x1A, 1, "oper_and", PayloadKind::none, true},
    {CodeSet::primary, 0x1B, 1, "and_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x1C, 1, "ptr_and_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x1D, 1, "oper_or", PayloadKind::none, true},
    {CodeSet::primary, 0x1E, 1, "or_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x1F, 1, "ptr_or_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x20, 1, "oper_xor", PayloadKind::none, true},
    {CodeSet::primary, 0x21, 1, "xor_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x22, 1, "ptr_xor_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x23, 1, "oper_sl", PayloadKind::none, true},
    {CodeSet::primary, 0x24, 1, "sl_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x25, 1, "ptr_sl_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x26, 1, "oper_s_sr", PayloadKind::none, true},
    {CodeSet::primary, 0x27, 1, "s_sr_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x28, 1, "ptr_s_sr_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x29, 1, "oper_u_sr", PayloadKind::none, true},
    {CodeSet::primary, 0x2A, 1, "u_sr_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x2B, 1, "ptr_u_sr_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x2C, 1, "unary_neg", PayloadKind::none, true},
    {CodeSet::primary, 0x2D, 1, "neg_equals", PayloadKind::none, true},
    {CodeSet::primary, 0x2E, 1, "ptr_neg_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x2F, 1, "unary_not", PayloadKind::none, true},
    {CodeSet::primary, 0x30, 1, "not_equals", PayloadKind::none, true},
    {CodeSet::primary, 0x31, 1, "ptr_not_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x32, 1, "unary_zero_or_one", PayloadKind::none, true},
    {CodeSet::primary, 0x33, 1, "zero_or_one_equals", PayloadKind::none, true},
    {CodeSet::primary, 0x34, 1, "ptr_zero_or_one_equals", PayloadKind::none, false},
    {CodeSet::primary, 0x35, 1, "inc", PayloadKind::none, true},
    {CodeSet::primary, 0x36, 1, "reserved_36", PayloadKind::none, false},
    {CodeSet::primary, 0x37, 1, "dec", PayloadKind::none, true},
    {CodeSet::primary, 0x38, 1, "reserved_38", PayloadKind::none, false},
    {CodeSet::primary, 0x39, 1, "align", PayloadKind::none, true},
    {CodeSet::primary, 0x3A, 1, "const_block", PayloadKind::block, true},
    {CodeSet::primary, 0x3B, 1, "init_block", PayloadKind::block, true},
    {CodeSet::primary, 0x3C, 1, "uninit_block", PayloadKind::block, true},
    {CodeSet::primary, 0x3D, 1, "define_const_storage", PayloadKind::two_texts, true},
    {CodeSet::primary, 0x3E, 1, "define_init_storage", PayloadKind::two_texts, true},
    {CodeSet::primary, 0x3F, 1, "define_uninit_storage", PayloadKind::text, true},
    {CodeSet::primary, 0x40, 1, "define_uninit_const_storage", PayloadKind::text, true},
    {CodeSet::primary, 0x41, 1, "character_string", PayloadKind::two_texts, true},
    {CodeSet::primary, 0x42, 1, "reset_operand_number", PayloadKind::none, true},
    {CodeSet::primary, 0x43, 1, "operand", PayloadKind::operand, true},
    {CodeSet::primary, 0x44, 1, "deleted_operand", PayloadKind::none, false},
    {CodeSet::primary, 0x45, 1, "dec_operand_number", PayloadKind::none, true},
    {CodeSet::primary, 0x46, 1, "inc_operand_number", PayloadKind::none, true},
    {CodeSet::primary, 0x47, 1, "function_name", PayloadKind::none, true},
    {CodeSet::primary, 0x48, 1, "function_entry", PayloadKind::two_texts, true},
    {CodeSet::primary, 0x49, 1, "function_exit", PayloadKind::two_texts, true},
    {CodeSet::primary, 0x4A, 1, "function_call", PayloadKind::none, true},
    {CodeSet::primary, 0x4B, 1, "indirect_funct_call", PayloadKind::none, true},
    {CodeSet::primary, 0x4C, 1, "save_frame_ptr", PayloadKind::none, false},
    {CodeSet::primary, 0x4D, 1, "function_return", PayloadKind::none, true},
    {CodeSet::primary, 0x4E, 1, "function_argument", PayloadKind::none, true},
    {CodeSet::primary, 0x4F, 1, "load_function_return_value", PayloadKind::none, true},
    {CodeSet::primary, 0x50, 1, "reserved_50", PayloadKind::none, false},
    {CodeSet::primary, 0x51, 1, "pass_through", PayloadKind::text, true},
    {CodeSet::primary, 0x52, 1, "local_size_count", PayloadKind::two_texts, false},
    {CodeSet::primary, 0x53, 1, "temp_size_count", PayloadKind::two_texts, false},
    {CodeSet::primary, 0x54, 1, "argument_size_count", PayloadKind::two_texts, false},
    {CodeSet::primary, 0x55, 1, "global", PayloadKind::text, true},
    {CodeSet::primary, 0x56, 1, "external", PayloadKind::text, true},
    {CodeSet::primary, 0x57, 1, "external_data", PayloadKind::text, true},
    {CodeSet::primary, 0x58, 1, "label", PayloadKind::text, true},
    {CodeSet::primary, 0x59, 1, "jump", PayloadKind::text, true},
    {CodeSet::primary, 0x5A, 1, "jump_if_equal", PayloadKind::text, true},
    {CodeSet::primary, 0x5B, 1, "jump_if_not_equal", PayloadKind::text, true},
    {CodeSet::primary, 0x5C, 1, "jump_if_ult", PayloadKind::text, true},
    {CodeSet::primary, 0x5D, 1, "jump_if_ule", PayloadKind::text, true},
    {CodeSet::primary, 0x5E, 1, "jump_if_ugt", PayloadKind::text, true},
    {CodeSet::primary, 0x5F, 1, "jump_if_uge", PayloadKind::text, true},
    {CodeSet::primary, 0x60, 1, "jump_if_lt", PayloadKind::text, true},
    {CodeSet::primary, 0x61, 1, "jump_if_le", PayloadKind::text, true},
    {CodeSet::primary, 0x62, 1, "jump_if_gt", PayloadKind::text, true},
    {CodeSet::primary, 0x63, 1, "jump_if_ge", PayloadKind::text, true},
    {CodeSet::primary, 0x64, 1, "else_is_next", PayloadKind::none, true},
    {CodeSet::primary, 0x65, 1, "if_else_is_not_next", PayloadKind::if_group, true},
    {CodeSet::primary, 0x66, 1, "switch_operation", PayloadKind::switch_operation, true},
    {CodeSet::primary, 0x67, 1, "case_list", PayloadKind::case_list, true},
    {CodeSet::primary, 0x68, 1, "ld_oper1", PayloadKind::none, true},
    {CodeSet::primary, 0x69, 1, "ld_oper2", PayloadKind::none, true},
    {CodeSet::primary, 0x6A, 1, "ld_oper1_immed", PayloadKind::none, true},
    {CodeSet::primary, 0x6B, 1, "ld_oper2_immed", PayloadKind::none, true},
    {CodeSet::primary, 0x6C, 1, "ld_oper1_ind", PayloadKind::none, true},
    {CodeSet::primary, 0x6D, 1, "ld_oper2_ind", PayloadKind::none, false},
    {CodeSet::primary, 0x6E, 1, "ld_oper1_addr", PayloadKind::none, true},
    {CodeSet::primary, 0x6F, 1, "ld_oper2_addr", PayloadKind::none, true},
    {CodeSet::primary, 0x70, 1, "ld_oper1_oper2_ind", PayloadKind::none, true},
    {CodeSet::primary, 0x71, 1, "st_oper1", PayloadKind::none, true},
    {CodeSet::primary, 0x72, 1, "st_oper2", PayloadKind::none, false},
    {CodeSet::primary, 0x73, 1, "st_immed", PayloadKind::none, true},
    {CodeSet::primary, 0x74, 1, "st_oper1_oper2_ind", PayloadKind::none, true},
    {CodeSet::primary, 0x75, 1, "move_oper1_oper2", PayloadKind::none, true},
    {CodeSet::primary, 0x76, 1, "move_oper2_oper1", PayloadKind::none, false},
    {CodeSet::primary, 0x77, 1, "save_oper1", PayloadKind::none, true},
    {CodeSet::primary, 0x78, 1, "save_oper2", PayloadKind::none, false},
    {CodeSet::primary, 0x79, 1, "restore_oper1", PayloadKind::none, true},
    {CodeSet::primary, 0x7A, 1, "restore_oper2", PayloadKind::none, false},
    {CodeSet::primary, 0x7B, 1, "inc_oper1", PayloadKind::none, true},
    {CodeSet::primary, 0x7C, 1, "inc_oper2", PayloadKind::none, false},
    {CodeSet::primary, 0x7D, 1, "inc_oper1_ind", PayloadKind::none, true},
    {CodeSet::primary, 0x7E, 1, "inc_oper2_ind", PayloadKind::none, false},
    {CodeSet::primary, 0x7F, 1, "dec_oper1", PayloadKind::none, true},
    {CodeSet::primary, 0x80, 1, "dec_oper2", PayloadKind::none, false},
    {CodeSet::primary, 0x81, 1, "dec_oper1_ind", PayloadKind::none, true},
    {CodeSet::primary, 0x82, 1, "dec_oper2_ind", PayloadKind::none, false},
    {CodeSet::primary, 0x83, 1, "int_oper1_to_char", PayloadKind::none, true},
    {CodeSet::primary, 0x84, 1, "int_oper2_to_char", PayloadKind::none, true},
    {CodeSet::primary, 0x85, 1, "long_oper1_to_char", PayloadKind::none, true},
    {CodeSet::primary, 0x86, 1, "long_oper2_to_char", PayloadKind::none, true},
    {CodeSet::primary, 0x87, 1, "float_oper1_to_char", PayloadKind::none, true},
    {CodeSet::primary, 0x88, 1, "float_oper2_to_char", PayloadKind::none, true},
    {CodeSet::primary, 0x89, 1, "double_oper1_to_char", PayloadKind::none, true},
    {CodeSet::primary, 0x8A, 1, "double_oper2_to_char", PayloadKind::none, true},
    {CodeSet::primary, 0x8B, 1, "char_oper1_to_int", PayloadKind::none, true},
    {CodeSet::primary, 0x8C, 1, "char_oper2_to_int", PayloadKind::none, true},
    {CodeSet::primary, 0x8D, 1, "long_oper1_to_int", PayloadKind::none, true},
    {CodeSet::primary, 0x8E, 1, "long_oper2_to_int", PayloadKind::none, true},
    {CodeSet::primary, 0x8F, 1, "float_oper1_to_int", PayloadKind::none, true},
    {CodeSet::primary, 0x90, 1, "float_oper2_to_int", PayloadKind::none, true},
    {CodeSet::primary, 0x91, 1, "double_oper1_to_int", PayloadKind::none, true},
    {CodeSet::primary, 0x92, 1, "double_oper2_to_int", PayloadKind::none, true},
    {CodeSet::primary, 0x93, 1, "char_oper1_to_long", PayloadKind::none, true},
    {CodeSet::primary, 0x94, 1, "char_oper2_to_long", PayloadKind::none, true},
    {CodeSet::primary, 0x95, 1, "int_oper1_to_long", PayloadKind::none, true},
    {CodeSet::primary, 0x96, 1, "int_oper2_to_long", PayloadKind::none, true},
    {CodeSet::primary, 0x97, 1, "float_oper1_to_long", PayloadKind::none, true},
    {CodeSet::primary, 0x98, 1, "float_oper2_to_long", PayloadKind::none, true},
    {CodeSet::primary, 0x99, 1, "double_oper1_to_long", PayloadKind::none, true},
    {CodeSet::primary, 0x9A, 1, "double_oper2_to_long", PayloadKind::none, true},
    {CodeSet::primary, 0x9B, 1, "char_oper1_to_float", PayloadKind::none, true},
    {CodeSet::primary, 0x9C, 1, "char_oper2_to_float", PayloadKind::none, true},
    {CodeSet::primary, 0x9D, 1, "int_oper1_to_float", PayloadKind::none, true},
    {CodeSet::primary, 0x9E, 1, "int_oper2_to_float", PayloadKind::none, true},
    {CodeSet::primary, 0x9F, 1, "long_oper1_to_float", PayloadKind::none, true},
    {CodeSet::primary, 0xA0, 1, "long_oper2_to_float", PayloadKind::none, true},
    {CodeSet::primary, 0xA1, 1, "double_oper1_to_float", PayloadKind::none, true},
    {CodeSet::primary, 0xA2, 1, "double_oper2_to_float", PayloadKind::none, true},
    {CodeSet::primary, 0xA3, 1, "char_oper1_to_double", PayloadKind::none, true},
    {CodeSet::primary, 0xA4, 1, "char_oper2_to_double", PayloadKind::none, true},
    {CodeSet::primary, 0xA5, 1, "int_oper1_to_double", PayloadKind::none, true},
    {CodeSet::primary, 0xA6, 1, "int_oper2_to_double", PayloadKind::none, true},
    {CodeSet::primary, 0xA7, 1, "long_oper1_to_double", PayloadKind::none, true},
    {CodeSet::primary, 0xA8, 1, "long_oper2_to_double", PayloadKind::none, true},
    {CodeSet::primary, 0xA9, 1, "float_oper1_to_double", PayloadKind::none, true},
    {CodeSet::primary, 0xAA, 1, "float_oper2_to_double", PayloadKind::none, true},
    {CodeSet::primary, 0xAB, 1, "scale_oper1", PayloadKind::none, true},
    {CodeSet::primary, 0xAC, 1, "scale_oper2", PayloadKind::none, true},
    {CodeSet::primary, 0xAD, 1, "struct_scale_oper1", PayloadKind::none, true},
    {CodeSet::primary, 0xAE, 1, "struct_scale_oper2", PayloadKind::none, true},
    {CodeSet::primary, 0xAF, 1, "unscale_oper1", PayloadKind::none, true},
    {CodeSet::primary, 0xB0, 1, "struct_unscale_oper1", PayloadKind::none, true},
    {CodeSet::primary, 0xB1, 1, "scale_internal_oper1", PayloadKind::none, true},
    {CodeSet::primary, 0xB2, 1, "scale_internal_oper2", PayloadKind::none, true},
    {CodeSet::primary, 0xB3, 1, "struct_scale_internal_oper1", PayloadKind::none, true},
    {CodeSet::primary, 0xB4, 1, "struct_scale_internal_oper2", PayloadKind::none, true},
    {CodeSet::primary, 0xB5, 1, "unscale_internal_oper1", PayloadKind::none, true},
    {CodeSet::primary, 0xB6, 1, "struct_unscale_internal_oper1", PayloadKind::none, true},
    {CodeSet::primary, 0xB7, 1, "has_floating_pt_operation", PayloadKind::none, false},
    {CodeSet::primary, 0xB8, 1, "no_operation", PayloadKind::none, true},
    {CodeSet::primary, 0xB9, 1, "second_set_escape", PayloadKind::escape, false},
    {CodeSet::primary, 0xBA, 1, "reset_optimizer_operation", PayloadKind::none, true},
    {CodeSet::primary, 0xBB, 1, "rv_list", PayloadKind::rv_list, true},
    {CodeSet::primary, 0xBC, 1, "funct_exit_label", PayloadKind::text, true},
    {CodeSet::primary, 0xBD, 1, "internal_external_data", PayloadKind::text, true},
    {CodeSet::primary, 0xBE, 1, "third_set_escape", PayloadKind::escape, false},
    {CodeSet::primary, 0xBF, 1, "invalidate_frame_ptr", PayloadKind::none, true},
    {CodeSet::primary, 0xC0, 1, "reg_funct_arg_list", PayloadKind::reg_funct_arg_list, true},
    {CodeSet::primary, 0xC1, 1, "ld_reg_funct_arg", PayloadKind::none, true},
    {CodeSet::primary, 0xC2, 1, "ld_reg_funct_arg_immed", PayloadKind::none, true},
    {CodeSet::primary, 0xC3, 1, "ld_reg_funct_arg_addr", PayloadKind::none, true},
    {CodeSet::primary, 0xC4, 1, "move_rv_reg_funct_arg", PayloadKind::none, true},
    {CodeSet::primary, 0xC5, 1, "move_oper1_reg_funct_arg", PayloadKind::none, true},
    {CodeSet::primary, 0xC6, 1, "save_oper1_from_oper2_ld", PayloadKind::none, true},
    {CodeSet::primary, 0xC7, 1, "restore_oper1_from_oper2_ld", PayloadKind::none, true},
    {CodeSet::primary, 0xC8, 1, "define_banked_init_storage", PayloadKind::two_texts, true},
    {CodeSet::primary, 0xC9, 1, "define_banked_uninit_storage", PayloadKind::text, true},
    {CodeSet::primary, 0xCA, 1, "banked_init_block", PayloadKind::block, true},
    {CodeSet::primary, 0xCB, 1, "banked_uninit_block", PayloadKind::block, true},
    {CodeSet::primary, 0xCC, 1, "banked_const_block", PayloadKind::block, true},
    {CodeSet::primary, 0xCD, 1, "define_banked_const_storage", PayloadKind::two_texts, true},
    {CodeSet::primary, 0xCE, 1, "define_banked_uninit_const_storage", PayloadKind::text, true},
    {CodeSet::primary, 0xCF, 1, "end_of_file", PayloadKind::none, true},
    // second set
    {CodeSet::second, 0x41, 1, "reg_oper_compare", PayloadKind::none, false},
    {CodeSet::second, 0x42, 1, "reg_oper_add", PayloadKind::none, false},
    {CodeSet::second, 0x43, 1, "reg_add_equals", PayloadKind::none, true},
    {CodeSet::second, 0x44, 1, "reg_oper_sub", PayloadKind::none, false},
    {CodeSet::second, 0x45, 1, "reg_sub_equals", PayloadKind::none, true},
    {CodeSet::second, 0x46, 1, "reg_oper_mult", PayloadKind::none, false},
    {CodeSet::second, 0x47, 1, "reg_mult_equals", PayloadKind::none, false},
    {CodeSet::second, 0x48, 1, "reg_oper_uns_mult", PayloadKind::none, false},
    {CodeSet::second, 0x49, 1, "reg_uns_mult_equals", PayloadKind::none, false},
    {CodeSet::second, 0x4A, 1, "reg_oper_div", PayloadKind::none, false},
    {CodeSet::second, 0x4B, 1, "reg_div_equals", PayloadKind::none, false},
    {CodeSet::second, 0x4C, 1, "reg_oper_uns_div", PayloadKind::none, false},
    {CodeSet::second, 0x4D, 1, "reg_uns_div_equals", PayloadKind::none, false},
    {CodeSet::second, 0x4E, 1, "reg_oper_mod", PayloadKind::none, false},
    {CodeSet::second, 0x4F, 1, "reg_mod_equals", PayloadKind::none, false},
    {CodeSet::second, 0x50, 1, "reg_oper_uns_mod", PayloadKind::none, false},
    {CodeSet::second, 0x51, 1, "reg_uns_mod_equals", PayloadKind::none, false},
    {CodeSet::second, 0x52, 1, "reg_oper_and", PayloadKind::none, false},
    {CodeSet::second, 0x53, 1, "reg_and_equals", PayloadKind::none, false},
    {CodeSet::second, 0x54, 1, "reg_oper_or", PayloadKind::none, false},
    {CodeSet::second, 0x55, 1, "reg_or_equals", PayloadKind::none, false},
    {CodeSet::second, 0x56, 1, "reg_oper_xor", PayloadKind::none, false},
    {CodeSet::second, 0x57, 1, "reg_xor_equals", PayloadKind::none, false},
    {CodeSet::second, 0x58, 1, "reg_oper_sl", PayloadKind::none, false},
    {CodeSet::second, 0x59, 1, "reg_sl_equals", PayloadKind::none, false},
    {CodeSet::second, 0x5A, 1, "reg_oper_s_sr", PayloadKind::none, false},
    {CodeSet::second, 0x5B, 1, "reg_s_sr_equals", PayloadKind::none, false},
    {CodeSet::second, 0x5C, 1, "reg_oper_u_sr", PayloadKind::none, false},
    {CodeSet::second, 0x5D, 1, "reg_u_sr_equals", PayloadKind::none, false},
    {CodeSet::second, 0x5E, 1, "reg_unary_neg", PayloadKind::none, true},
    {CodeSet::second, 0x5F, 1, "reg_neg_equals", PayloadKind::none, true},
    {CodeSet::second, 0x60, 1, "reg_unary_not", PayloadKind::none, true},
    {CodeSet::second, 0x61, 1, "reg_not_equals", PayloadKind::none, true},
    {CodeSet::second, 0x62, 1, "reg_unary_zero_or_one", PayloadKind::none, true},
    {CodeSet::second, 0x63, 1, "reg_zero_or_one_equals", PayloadKind::none, true},
    {CodeSet::second, 0x64, 1, "reg_inc", PayloadKind::none, true},
    {CodeSet::second, 0x65, 1, "reg_reserved_65", PayloadKind::none, false},
    {CodeSet::second, 0x66, 1, "reg_inc_ind", PayloadKind::none, true},
    {CodeSet::second, 0x67, 1, "reg_dec", PayloadKind::none, true},
    {CodeSet::second, 0x68, 1, "reg_reserved_68", PayloadKind::none, false},
    {CodeSet::second, 0x69, 1, "reg_dec_ind", PayloadKind::none, true},
    {CodeSet::second, 0x6A, 1, "reg_transfer_6a", PayloadKind::none, true},
    {CodeSet::second, 0x6B, 1, "reg_transfer_6b", PayloadKind::none, true},
    {CodeSet::second, 0x6C, 1, "reg_transfer_6c", PayloadKind::none, false},
    {CodeSet::second, 0x6D, 1, "reg_transfer_6d", PayloadKind::none, true},
    {CodeSet::second, 0x6E, 1, "reg_transfer_6e", PayloadKind::none, true},
    {CodeSet::second, 0x6F, 1, "reg_transfer_6f", PayloadKind::none, true},
    {CodeSet::second, 0x70, 1, "reg_transfer_70", PayloadKind::none, true},
    {CodeSet::second, 0x71, 1, "reg_transfer_71", PayloadKind::none, false},
    {CodeSet::second, 0x72, 1, "reg_transfer_72", PayloadKind::none, true},
    {CodeSet::second, 0x73, 1, "reg_transfer_73", PayloadKind::none, true},
    {CodeSet::second, 0x74, 1, "reg_transfer_74", PayloadKind::none, true},
    {CodeSet::second, 0x75, 1, "reg_transfer_75", PayloadKind::none, true},
    {CodeSet::second, 0x76, 1, "reg_transfer_76", PayloadKind::none, true},
    {CodeSet::second, 0x77, 1, "reg_transfer_77", PayloadKind::none, false},
    {CodeSet::second, 0x78, 1, "reg_int_oper1_to_char", PayloadKind::none, true},
    {CodeSet::second, 0x79, 1, "reg_long_oper1_to_char", PayloadKind::none, true},
    {CodeSet::second, 0x7A, 1, "reg_float_oper1_to_char", PayloadKind::none, true},
    {CodeSet::second, 0x7B, 1, "reg_double_oper1_to_char", PayloadKind::none, true},
    {CodeSet::second, 0x7C, 1, "reg_char_oper1_to_int", PayloadKind::none, true},
    {CodeSet::second, 0x7D, 1, "reg_long_oper1_to_int", PayloadKind::none, true},
    {CodeSet::second, 0x7E, 1, "reg_float_oper1_to_int", PayloadKind::none, true},
    {CodeSet::second, 0x7F, 1, "reg_double_oper1_to_int", PayloadKind::none, true},
    {CodeSet::second, 0x80, 1, "reg_char_oper1_to_long", PayloadKind::none, true},
    {CodeSet::second, 0x81, 1, "reg_int_oper1_to_long", PayloadKind::none, true},
    {CodeSet::second, 0x82, 1, "reg_float_oper1_to_long", PayloadKind::none, true},
    {CodeSet::second, 0x83, 1, "reg_double_oper1_to_long", PayloadKind::none, true},
    {CodeSet::second, 0x84, 1, "reg_char_oper1_to_float", PayloadKind::none, true},
    {CodeSet::second, 0x85, 1, "reg_int_oper1_to_float", PayloadKind::none, true},
    {CodeSet::second, 0x86, 1, "reg_long_oper1_to_float", PayloadKind::none, true},
    {CodeSet::second, 0x87, 1, "reg_double_oper1_to_float", PayloadKind::none, true},
    {CodeSet::second, 0x88, 1, "reg_char_oper1_to_double", PayloadKind::none, true},
    {CodeSet::second, 0x89, 1, "reg_int_oper1_to_double", PayloadKind::none, true},
    {CodeSet::second, 0x8A, 1, "reg_long_oper1_to_double", PayloadKind::none, true},
    {CodeSet::second, 0x8B, 1, "reg_float_oper1_to_double", PayloadKind::none, true},
    {CodeSet::second, 0x8C, 1, "reg_int_oper2_to_char", PayloadKind::none, true},
    {CodeSet::second, 0x8D, 1, "reg_long_oper2_to_char", PayloadKind::none, true},
    {CodeSet::second, 0x8E, 1, "reg_float_oper2_to_char", PayloadKind::none, true},
    {CodeSet::second, 0x8F, 1, "reg_double_oper2_to_char", PayloadKind::none, true},
    {CodeSet::second, 0x90, 1, "reg_char_oper2_to_int", PayloadKind::none, true},
    {CodeSet::second, 0x91, 1, "reg_long_oper2_to_int", PayloadKind::none, true},
    {CodeSet::second, 0x92, 1, "reg_float_oper2_to_int", PayloadKind::none, true},
    {CodeSet::second, 0x93, 1, "reg_double_oper2_to_int", PayloadKind::none, true},
    {CodeSet::second, 0x94, 1, "reg_char_oper2_to_long", PayloadKind::none, true},
    {CodeSet::second, 0x95, 1, "reg_int_oper2_to_long", PayloadKind::none, true},
    {CodeSet::second, 0x96, 1, "reg_float_oper2_to_long", PayloadKind::none, true},
    {CodeSet::second, 0x97, 1, "reg_double_oper2_to_long", PayloadKind::none, true},
    {CodeSet::second, 0x98, 1, "reg_char_oper2_to_float", PayloadKind::none, true},
    {CodeSet::second, 0x99, 1, "reg_int_oper2_to_float", PayloadKind::none, true},
    {CodeSet::second, 0x9A, 1, "reg_long_oper2_to_float", PayloadKind::none, true},
    {CodeSet::second, 0x9B, 1, "reg_double_oper2_to_float", PayloadKind::none, true},
    {CodeSet::second, 0x9C, 1, "reg_char_oper2_to_double", PayloadKind::none, true},
    {CodeSet::second, 0x9D, 1, "reg_int_oper2_to_double", PayloadKind::none, true},
    {CodeSet::second, 0x9E, 1, "reg_long_oper2_to_double", PayloadKind::none, true},
    {CodeSet::second, 0x9F, 1, "reg_float_oper2_to_double", PayloadKind::none, true},
    {CodeSet::second, 0xA0, 1, "extract_field_a0", PayloadKind::none, true},
    {CodeSet::second, 0xA1, 1, "extract_field_a1", PayloadKind::none, false},
    {CodeSet::second, 0xA2, 1, "extract_field_a2", PayloadKind::none, false},
    {CodeSet::second, 0xA3, 1, "field_reserved_a3", PayloadKind::none, true},
    {CodeSet::second, 0xA4, 1, "insert_field_a4", PayloadKind::none, true},
    {CodeSet::second, 0xA5, 1, "insert_field_a5", PayloadKind::none, false},
    {CodeSet::second, 0xA6, 1, "field_reserved_a6", PayloadKind::none, true},
    {CodeSet::second, 0xA7, 1, "field_start", PayloadKind::text, true},
    {CodeSet::second, 0xA8, 1, "field_size", PayloadKind::text, true},
    {CodeSet::second, 0xA9, 1, "optimize_on", PayloadKind::none, true},
    {CodeSet::second, 0xAA, 1, "optimize_off", PayloadKind::none, true},
    {CodeSet::second, 0xAB, 1, "function_epilogue", PayloadKind::two_texts, true},
    {CodeSet::second, 0xAC, 1, "function_return_alt", PayloadKind::none, true},
    {CodeSet::second, 0xAD, 1, "float_jump_if_equal", PayloadKind::text, true},
    {CodeSet::second, 0xAE, 1, "float_jump_if_not_equal", PayloadKind::text, true},
    {CodeSet::second, 0xAF, 1, "float_jump_if_lt", PayloadKind::text, true},
    {CodeSet::second, 0xB0, 1, "float_jump_if_le", PayloadKind::text, true},
    {CodeSet::second, 0xB1, 1, "float_jump_if_gt", PayloadKind::text, true},
    {CodeSet::second, 0xB2, 1, "float_jump_if_ge", PayloadKind::text, true},
    {CodeSet::second, 0xB3, 1, "set_if_equal", PayloadKind::none, true},
    {CodeSet::second, 0xB4, 1, "set_if_not_equal", PayloadKind::none, true},
    {CodeSet::second, 0xB5, 1, "set_if_ult", PayloadKind::none, true},
    {CodeSet::second, 0xB6, 1, "set_if_ule", PayloadKind::none, true},
    {CodeSet::second, 0xB7, 1, "set_if_ugt", PayloadKind::none, true},
    {CodeSet::second, 0xB8, 1, "set_if_uge", PayloadKind::none, true},
    {CodeSet::second, 0xB9, 1, "set_if_lt", PayloadKind::none, true},
    {CodeSet::second, 0xBA, 1, "set_if_le", PayloadKind::none, true},
    {CodeSet::second, 0xBB, 1, "set_if_gt", PayloadKind::none, true},
    {CodeSet::second, 0xBC, 1, "set_if_ge", PayloadKind::none, true},
    {CodeSet::second, 0xBD, 1, "float_set_if_equal", PayloadKind::none, true},
    {CodeSet::second, 0xBE, 1, "float_set_if_not_equal", PayloadKind::none, true},
    {CodeSet::second, 0xBF, 1, "float_set_if_lt", PayloadKind::none, true},
    {CodeSet::second, 0xC0, 1, "float_set_if_le", PayloadKind::none, true},
    {CodeSet::second, 0xC1, 1, "float_set_if_gt", PayloadKind::none, true},
    {CodeSet::second, 0xC2, 1, "float_set_if_ge", PayloadKind::none, true},
    {CodeSet::second, 0xC3, 1, "reg_funct_arg_c3", PayloadKind::none, true},
    {CodeSet::second, 0xC4, 1, "reg_funct_arg_c4", PayloadKind::none, true},
    {CodeSet::second, 0xC5, 1, "reg_funct_arg_c5", PayloadKind::none, true},
    {CodeSet::second, 0xC6, 1, "reg_funct_arg_c6", PayloadKind::none, true},
    {CodeSet::second, 0xC7, 1, "banked_funct_call", PayloadKind::none, true},
    {CodeSet::second, 0xC8, 1, "indirect_banked_funct_call", PayloadKind::none, true},
    {CodeSet::second, 0xC9, 1, "funct_arg_reserved_c9", PayloadKind::none, true},
    // third set
    {CodeSet::third, 0x41, 1, "element_load_41", PayloadKind::none, true},
    {CodeSet::third, 0x42, 1, "element_load_42", PayloadKind::none, true},
    {CodeSet::third, 0x43, 1, "element_load_43", PayloadKind::none, true},
    {CodeSet::third, 0x44, 1, "element_load_44", PayloadKind::none, true},
    {CodeSet::third, 0x45, 1, "element_store_45", PayloadKind::none, true},
    {CodeSet::third, 0x46, 1, "element_load_46", PayloadKind::none, true},
    {CodeSet::third, 0x47, 1, "element_load_47", PayloadKind::none, true},
    {CodeSet::third, 0x48, 1, "element_load_48", PayloadKind::none, true},
    {CodeSet::third, 0x49, 1, "element_load_49", PayloadKind::none, true},
    {CodeSet::third, 0x4A, 1, "st_oper1_low_byte", PayloadKind::none, true},
    {CodeSet::third, 0x4B, 1, "goto_jump", PayloadKind::text, true},
    {CodeSet::third, 0x4C, 1, "local_info", PayloadKind::text, true},
    {CodeSet::third, 0x4D, 1, "symbol_info", PayloadKind::text, true},
    {CodeSet::third, 0x4E, 1, "banked_ptr_inc", PayloadKind::none, true},
    {CodeSet::third, 0x4F, 1, "banked_ptr_dec", PayloadKind::none, true},
    {CodeSet::third, 0x50, 16, "define_user_storage", PayloadKind::two_texts, true},
    {CodeSet::third, 0x60, 16, "define_user_uninit_storage", PayloadKind::text, true},
    {CodeSet::third, 0x70, 16, "user_block", PayloadKind::block, true},
    {CodeSet::third, 0x80, 16, "user_section_name", PayloadKind::section_name, true},
    {CodeSet::third, 0x90, 1, "element_load_90", PayloadKind::none, true},
    {CodeSet::third, 0x91, 1, "element_load_91", PayloadKind::none, true},
    {CodeSet::third, 0x92, 1, "element_load_92", PayloadKind::none, true},
    {CodeSet::third, 0x93, 1, "element_load_93", PayloadKind::none, true},
    {CodeSet::third, 0x94, 1, "c_start_line", PayloadKind::text, true},
    {CodeSet::third, 0x95, 1, "c_end_line", PayloadKind::text, true},
    {CodeSet::third, 0x96, 1, "whi_top_line", PayloadKind::text, true},
    {CodeSet::third, 0x97, 1, "for_top_line", PayloadKind::text, true},
    {CodeSet::third, 0x98, 1, "do_top_line", PayloadKind::text, true},
    {CodeSet::third, 0x99, 1, "c_goto_line", PayloadKind::text, true},
    {CodeSet::third, 0x9A, 1, "element_addr_9a", PayloadKind::none, true},
    {CodeSet::third, 0x9B, 1, "element_addr_9b", PayloadKind::none, true},
    {CodeSet::third, 0x9C, 1, "third_9c", PayloadKind::none, false},
    {CodeSet::third, 0x9D, 1, "third_reserved_9d", PayloadKind::none, false},
    {CodeSet::third, 0x9E, 1, "third_9e", PayloadKind::none, true},
    {CodeSet::third, 0x9F, 1, "third_reserved_9f", PayloadKind::none, true},
    {CodeSet::third, 0xA0, 1, "third_a0", PayloadKind::none, false},
    {CodeSet::third, 0xA1, 1, "move_oper1_addr_reg", PayloadKind::none, false},
    {CodeSet::third, 0xA2, 1, "third_a2", PayloadKind::none, true},
    {CodeSet::third, 0xA3, 1, "if_top_line", PayloadKind::text, true},
    {CodeSet::third, 0xA4, 1, "for_adj_line", PayloadKind::text, true},
    {CodeSet::third, 0xA5, 1, "for_bot_line", PayloadKind::text, true},
    {CodeSet::third, 0xA6, 1, "whi_bot_line", PayloadKind::text, true},
    {CodeSet::third, 0xA7, 1, "if_else_line", PayloadKind::text, true},
    {CodeSet::third, 0xA8, 1, "sw_break_line", PayloadKind::text, true},
    {CodeSet::third, 0xA9, 16, "define_banked_user_storage", PayloadKind::two_texts, true},
    {CodeSet::third, 0xB9, 16, "define_banked_user_uninit_storage", PayloadKind::text, false},
    {CodeSet::third, 0xC9, 16, "banked_user_block", PayloadKind::block, true},
    {CodeSet::third, 0xD9, 1, "external_alias", PayloadKind::text, true},
});

namespace detail {
// For each (set, code) pair, 1 + the index of the row holding it, or 0: built once at compile
// time, so that reading a record costs one table look-up instead of a scan of the catalogue.
inline constexpr auto record_code_index = [] {
  // Primary has slots 0-255, second 256-511 and third 512-767. The braces set them to 0, meaning
  // unused, and the loop relies on that. A slot has 16 bits because the catalogue has 392 rows,
  // more than a byte can number.
  std::array<std::uint16_t, 3 * 256> index{};
  // Runs in the compiler, since the result initialises a constexpr variable; an index out of range
  // here would stop the build.
  for (std::size_t i = 0; i < record_codes.size(); ++i) {
    const RecordCode& row = record_codes[i];
    // Fills a slot for each code of the row: user_block fills 0x70 to 0x7F with the same number.
    // The counter is wider than a byte so that it can reach 256, and the second test keeps a row
    // from running into the slots of the next set.
    for (unsigned c = row.code; c < row.code + row.count && c < 256; ++c) {
      // The set picks the block of 256 and the code the place in it: goto_jump, third set 0x4B,
      // lands in 2 * 256 + 75 = 587. find_record_code uses the same formula, so both have to
      // change together.
      std::uint16_t& slot = index[static_cast<std::size_t>(row.set) * 256 + c];
      // Adding one tells row 0 from an empty slot. oper_compare gets 1, and reg_oper_compare,
      // behind the 207 primary rows, gets 208.
      if (slot == 0) slot = static_cast<std::uint16_t>(i + 1);  // the first row wins, as a scan would
    }
  }
  return index;
}();
}  // namespace detail

// The row holding (set, code), or nullptr when the code is not used.
constexpr const RecordCode* find_record_code(CodeSet set, std::uint8_t code) {
  const std::size_t set_index = static_cast<std::size_t>(set);
  // A CodeSet made by a cast can hold a value with no enumerator. Without this test, set 3 with
  // code 0 would read slot 768, one past the end. The code needs no test, as a byte cannot exceed
  // 255.
  if (set_index >= 3) return nullptr;
  // For example, banked_funct_call, second set 0xC7, reads slot 256 + 199 = 455 and gets 342, its
  // row number plus one.
  const std::uint16_t slot = detail::record_code_index[set_index * 256 + code];
  // Takes off the one added when the index was built. For a family code the result is the family
  // row, and the section is code - row->code: 0x73 in the third set gives section 3 of user_block.
  return slot == 0 ? nullptr : &record_codes[slot - 1];
}

// The row named name (a family row by its name without section number), or nullptr.
constexpr const RecordCode* find_record_code(std::string_view name) {
  // Scans up to 392 rows, where the look-up by code takes one step, so it suits compile-time use
  // better than a loop that reads records.
  for (const RecordCode& row : record_codes) {
    // The whole name has to match, including case: "user_block" is found and "user_block3" is not.
    if (row.name == name) return &row;
  }
  // An empty name ends here too, as no row has one.
  return nullptr;
}

// The code of a single-code record, checked when evaluated at compile time:
// constexpr auto c = record_code("pass_through");
consteval std::uint8_t record_code(std::string_view name) {
  // The name alone selects the row, and its set is not returned. "goto_jump" gives 0x4B, which is
  // another record in the primary set, so the caller has to know that it needs the third set
  // escape in front.
  const RecordCode* row = find_record_code(name);
  // A consteval function is run by the compiler, where reaching a throw is an error, so a misspelt
  // name stops the build and nothing is thrown at run time.
  if (row == nullptr) throw "no record code of that name";
  // For "pass_through" this is 0x51. A family name gives the code of section 0, so "user_block"
  // gives 0x70 and the section number still has to be added.
  return row->code;
}

// "primary", "second" or "third".
std::string_view code_set_name(CodeSet set);
// Gives words for a person and not the enumerator's spelling: rv_list becomes "register
// variables". A value with no enumerator gives "?". The view refers to a string literal, so it can
// be kept without a copy.
std::string_view payload_kind_name(PayloadKind kind);

}  // namespace formats
