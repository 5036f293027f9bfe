// What indexing, member access, increments and indirection share: the pointer kind of an
// operand, the shape of the tree around the node, and the record writers they use.
#pragma once

#include <cstdint>

#include "parser/expressions/expression_state.h"
#include "parser/expressions/operator_table.h"
#include "parser/frame/parser.h"
#include "pass_support/compiler_state.h"

namespace vccpa::access {

namespace ps = pass_support;

// Record codes (primary set unless named).
inline constexpr std::uint8_t oper_add = 0x02, oper_sub = 0x05, oper_mult = 0x08, inc = 0x35, dec = 0x37;
inline constexpr std::uint8_t ld_oper1 = 0x68, ld_oper2 = 0x69, ld_oper1_immed = 0x6A, ld_oper2_immed = 0x6B,
                              ld_oper1_ind = 0x6C, ld_oper1_addr = 0x6E, ld_oper1_oper2_ind = 0x70, st_oper1 = 0x71,
                              st_oper1_oper2_ind = 0x74, move_oper1_oper2 = 0x75, save_oper1 = 0x77,
                              restore_oper1 = 0x79, inc_oper1 = 0x7B, inc_oper1_ind = 0x7D, dec_oper1 = 0x7F,
                              dec_oper1_ind = 0x81;
inline constexpr std::uint8_t scale_oper1 = 0xAB, struct_scale_oper1 = 0xAD, scale_internal_oper1 = 0xB1,
                              struct_scale_internal_oper1 = 0xB3;
// Second set.
inline constexpr std::uint8_t reg_add_equals = 0x43, reg_sub_equals = 0x45, reg_inc = 0x64, reg_inc_ind = 0x66,
                              reg_dec = 0x67, reg_dec_ind = 0x69, reg_transfer_6b = 0x6B, reg_transfer_6d = 0x6D,
                              extract_field_a0 = 0xA0, field_reserved_a3 = 0xA3;
// Third set.
inline constexpr std::uint8_t element_load_41 = 0x41, element_load_42 = 0x42, element_load_43 = 0x43,
                              element_load_44 = 0x44, element_store_45 = 0x45, element_load_46 = 0x46,
                              element_load_47 = 0x47, element_load_48 = 0x48, element_load_49 = 0x49,
                              banked_ptr_inc = 0x4E, banked_ptr_dec = 0x4F, element_load_90 = 0x90,
                              element_load_91 = 0x91, element_load_92 = 0x92, element_load_93 = 0x93,
                              element_addr_9a = 0x9A, element_addr_9b = 0x9B;
inline constexpr std::uint8_t type_pointer = 7;

inline void primary(Parser& p, std::uint8_t code, std::uint8_t modifier = 0) {
  emit_record(p.io, formats::CodeSet::primary, code, modifier);
}
inline void second(Parser& p, std::uint8_t code, std::uint8_t modifier = 0) {
  emit_record(p.io, formats::CodeSet::second, code, modifier);
}
inline void third(Parser& p, std::uint8_t code, std::uint8_t modifier = 0) {
  emit_record(p.io, formats::CodeSet::third, code, modifier);
}
inline void inc_n(Parser& p, int n) { emit_word(p.io, static_cast<std::uint16_t>(0x4600 | n)); }
inline void dec_n(Parser& p, int n) { emit_word(p.io, static_cast<std::uint16_t>(0x4500 | n)); }

// The kind of pointer an operand's place gives: banked, internal (page zero) or far.
enum class kind_of { far, internal, banked };

inline kind_of pointer_kind_of(std::uint8_t place) {
  if ((place & place_flag::banked) != 0) return kind_of::banked;
  if ((place & place_flag::internal) != 0) return kind_of::internal;
  return kind_of::far;
}

inline const ps::pointer_kind& kind_values(kind_of k) {
  const auto& kinds = ps::state().pointer_kinds;
  switch (k) {
    case kind_of::banked: return kinds[ps::pk_banked];
    case kind_of::internal: return kinds[ps::pk_near];
    default: return kinds[ps::pk_far];
  }
}

// The record kind of a pointer of a declared kind.
kind_of kind_of_pointer(pointer_kind_id k);

// The place bits that describe a kind in a temporary's entry.
inline std::uint8_t place_of_kind(kind_of k) {
  return k == kind_of::banked ? place_flag::banked : k == kind_of::internal ? place_flag::internal : 0;
}

// The parts of the tree around current_node the handlers decide by.
struct node_shape {
  std::int32_t node = 0, parent = 0, grandparent = 0;
  int prow = 0, gprow = 0;
  bool is_left_of_parent = false, parent_is_left_of_grandparent = false;
};

inline node_shape shape_of(Parser& p) {
  ExpressionState& x = p.expr;
  node_shape s;
  s.node = x.current_node;
  s.parent = x.node(s.node).parent;
  if (s.parent != 0) {
    s.prow = x.node(s.parent).op;
    s.is_left_of_parent = x.node(s.parent).left == s.node;
    s.grandparent = x.node(s.parent).parent;
  }
  if (s.grandparent != 0) {
    s.gprow = x.node(s.grandparent).op;
    s.parent_is_left_of_grandparent = x.node(s.grandparent).left == s.parent;
  }
  return s;
}

inline bool increment_row(int r) { return r >= row::pre_inc && r <= row::post_dec; }
inline bool in_place_unary_row(int r) { return r == row::negate || r == row::logical_not || r == row::complement; }
inline bool decrement_row(int r) { return r == row::pre_dec || r == row::post_dec; }
inline bool postfix_row(int r) { return r == row::post_inc || r == row::post_dec; }

// The temporary of an address of the given kind; false when none could be had.
bool alloc_pointer_temp_of(Parser& p, kind_of k);
// The temporary of a value of type class cls (char to double, or the banked pointer class).
bool alloc_temp_of_class(Parser& p, std::uint8_t cls);
// With an address in __oper1 (two bytes, outside the banks), the three-byte pointer that lies
// there read whole into __oper1, its bank byte too.
void read_whole_pointer_at_oper1(Parser& p);
// An entry that holds a decimal constant (a size or a factor), typed int.
void make_size_literal(operand_entry& e, std::int64_t value, bool as_unsigned);
// The object code T of a pointer step: 1 to 5 for char to double, 6 for the banked pointer class.
int step_object_code(std::uint8_t cls);
// The object code T a pointer steps by: from the base type with one level, from the kind of the
// pointers it points to with more (as their level was declared, else the pointer class of its
// own kind); 0 when there is none. `classes_1_2_4_only`: a three-byte step gives 0.
int pointer_step_code(const Parser& p, const operand_view& v, bool classes_1_2_4_only = false);
// Whether an operand can be changed by "=", "++" or "--": a named variable that is no literal,
// function or temporary and is not held in __oper1, or an object reached through a pointer.
bool is_lvalue(const operand_view& v);

}  // namespace vccpa::access
