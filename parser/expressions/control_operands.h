// What the handlers of conditions, the conditional operator, casts and calls ask of an operand,
// and the small record writers they share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "parser/expressions/expression_state.h"
#include "parser/expressions/operands.h"
#include "parser/frame/parser.h"
#include "pass_support/compiler_state.h"

namespace vccpa::ctl {

namespace ps = pass_support;

// Record codes these handlers write.
inline constexpr std::uint8_t ld_oper1 = 0x68, ld_oper2 = 0x69, ld_oper1_immed = 0x6A, ld_oper2_immed = 0x6B,
                              ld_oper1_addr = 0x6E, ld_oper1_ind = 0x6F, st_oper1 = 0x71, move_oper1_oper2 = 0x75;
inline constexpr std::uint8_t label = 0x58, jump = 0x59, reset_optimizer_operation = 0xBA;
inline constexpr std::uint8_t reg_transfer_6b = 0x6B, reg_transfer_74 = 0x74, reg_transfer_75 = 0x75;
inline constexpr int type_pointer = 7, type_banked_pointer = 10;

inline void primary(Parser& p, std::uint8_t code, int modifier = 0) {
  emit_record(p.io, formats::CodeSet::primary, code, static_cast<std::uint8_t>(modifier));
}
inline void second(Parser& p, std::uint8_t code, int modifier = 0) {
  emit_record(p.io, formats::CodeSet::second, code, static_cast<std::uint8_t>(modifier));
}
inline void third(Parser& p, std::uint8_t code, int modifier = 0) {
  emit_record(p.io, formats::CodeSet::third, code, static_cast<std::uint8_t>(modifier));
}
inline void inc(Parser& p) { emit_word(p.io, 0x4601); }
inline void dec(Parser& p) { emit_word(p.io, 0x4501); }
// A label or jump record with its text: prefix and number ("?BOL" 3 gives "?BOL3").
inline void labelled(Parser& p, std::uint8_t code, std::string_view prefix, std::int32_t n) {
  primary(p, code);
  emit_text(p.io, std::string(prefix) + std::to_string(n));
}
inline void reset_optimizer(Parser& p) { primary(p, reset_optimizer_operation); }

// Properties of an operand as these handlers read them.
inline bool is_reg(const operand_view& v) { return (v.vw_kind & kind::register_variable) != 0; }
inline bool is_function(const operand_view& v) {
  return (v.vw_kind & kind::function) != 0 && (v.vw_kind & kind::function_pointer) == 0;
}
inline bool is_function_pointer(const operand_view& v) { return (v.vw_kind & kind::function_pointer) != 0; }
inline bool is_temporary(const operand_view& v) { return (v.vw_kind & kind::temporary) != 0; }
inline bool is_unsigned(const operand_view& v) { return (v.vw_kind & kind::is_unsigned) != 0; }
inline bool is_literal(const operand_view& v) { return v.vw_value_type == value_type::literal; }
inline bool is_argument(const operand_view& v) { return (v.vw_struct_flags & struct_flag::argument) != 0; }
inline bool is_struct_typed(const operand_view& v) { return (v.vw_struct_flags & struct_flag::structure_typed) != 0; }
inline bool is_struct_pointer(const operand_view& v) { return (v.vw_struct_flags & struct_flag::structure_pointer) != 0; }
inline bool is_tag(const operand_view& v) { return (v.vw_struct_flags & struct_flag::tag) != 0; }
inline bool page_zero(const operand_view& v) { return (v.vw_place_flags & place_flag::internal) != 0; }
inline bool banked(const operand_view& v) { return (v.vw_place_flags & place_flag::banked) != 0; }
inline bool in_oper1(const operand_view& v) { return (v.vw_state & opnd::in_oper1) != 0; }
inline bool through_pointer(const operand_view& v) { return (v.vw_state & opnd::through_pointer) != 0; }
inline bool cast_mark(const operand_view& v) { return (v.vw_literal_flags & literal_flag::cast) != 0; }
inline bool long_mark(const operand_view& v) { return (v.vw_literal_flags & literal_flag::long_mark) != 0; }
inline bool is_pointer(const operand_view& v) { return v.vw_indirection != 0; }
// An array not yet indexed, or a value that is an address.
inline bool is_address(const operand_view& v) {
  // (A function's dimensions are the rows of the pointer it returns: its name is no array's.)
  return (v.vw_dim_count != 0 && v.vw_dim_count == static_cast<std::uint8_t>(v.vw_dims_left) && !is_function(v)) ||
         (v.vw_state & opnd::address_value) != 0;
}
// An object on the frame (not a temporary): it lies on the stack, in common memory, whatever
// place mark its pointer kind gave it.
inline bool frame_object(const operand_view& v) {
  return (v.vw_kind & (kind::frame_local | kind::temporary)) == kind::frame_local;
}
// An address held in a temporary or passed as an argument (loaded as a value, not by address).
inline bool held_address(const operand_view& v) { return is_temporary(v) || is_argument(v) || holds_array_address(v); }

// Type codes and classes: 1 char, 2 int, 3 long, 4 float, 5 double.
inline std::uint8_t class_of_code(int code) {
  switch (code) {
    case 1: return ps::class_char;
    case 2: return ps::class_int;
    case 3: return ps::class_long;
    case 4: return ps::class_float;
    case 5: return ps::class_double;
    default: return 0;
  }
}
inline int code_of_class(std::uint8_t cls) {
  switch (cls) {
    case ps::class_char: return 1;
    case ps::class_int: return 2;
    case ps::class_long: return 3;
    case ps::class_float: return 4;
    case ps::class_double: return 5;
    default: return 0;
  }
}

inline const ps::pointer_kind& far_kind() { return ps::state().pointer_kinds[ps::pk_far]; }
inline const ps::pointer_kind& near_kind() { return ps::state().pointer_kinds[ps::pk_near]; }
inline const ps::pointer_kind& banked_kind() { return ps::state().pointer_kinds[ps::pk_banked]; }
// The record type of the operand's pointer kind: banked, near (page zero) or far.
inline int pointer_record_type(const operand_view& v) {
  if (banked(v)) return banked_kind().pointer_record_type;
  if (page_zero(v)) return near_kind().pointer_record_type;
  return far_kind().pointer_record_type;
}

// The primary conversion of __oper1 from type code `from` to `to` (1 to 5; a banked pointer
// target converts as int), 0 for none.
inline std::uint8_t oper1_conversion(int to, int from) {
  static constexpr std::uint8_t table[5][5] = {
      {0x00, 0x83, 0x85, 0x87, 0x89},
      {0x8B, 0x00, 0x8D, 0x8F, 0x91},
      {0x93, 0x95, 0x00, 0x97, 0x99},
      {0x9B, 0x9D, 0x9F, 0x00, 0xA1},
      {0xA3, 0xA5, 0xA7, 0xA9, 0x00},
  };
  if (to == type_banked_pointer) to = 2;
  if (to < 1 || to > 5 || from < 1 || from > 5) return 0;
  return table[to - 1][from - 1];
}
// The oper2 twin of an oper1 conversion.
inline std::uint8_t oper2_conversion(int to, int from) {
  const std::uint8_t c = oper1_conversion(to, from);
  return c == 0 ? 0 : static_cast<std::uint8_t>(c + 1);
}
// The second-set register forms: oper1 0x78 to 0x8B, oper2 0x8C to 0x9F, in the order of the
// primary codes.
inline std::uint8_t register_oper1_conversion(int to, int from) {
  const std::uint8_t c = oper1_conversion(to, from);
  return c == 0 ? 0 : static_cast<std::uint8_t>(0x78 + (c - 0x83) / 2);
}
inline std::uint8_t register_oper2_conversion(int to, int from) {
  const std::uint8_t c = oper1_conversion(to, from);
  return c == 0 ? 0 : static_cast<std::uint8_t>(0x8C + (c - 0x83) / 2);
}

// A literal's text converted at compile time to type code 1 to 5: integers reduced to the
// type's width (sign-extended unless unsigned_result), floating values truncated toward zero
// for integer types, and written "%25.20f" for float and double. False after the message when
// a floating text does not fit the operand's text field.
bool convert_literal_to(Parser& p, operand_entry& e, int code, bool unsigned_result);

// The operand entry a child node of current_node names.
inline operand_entry& left_entry(Parser& p) {
  ExpressionState& x = p.expr;
  return x.entry(x.node(x.node(x.current_node).left).operand_no);
}

}  // namespace vccpa::ctl
