// The arithmetic, bitwise and shift operators: the record word, the signedness and the
// pointer scaling of each, then the common emitter; the unary minus, complement and logical
// not, with their in-place form at the root of an expression statement.
#include "parser/expressions/arithmetic_operators.h"

#include <algorithm>

#include "parser/expressions/assignment.h"
#include "parser/expressions/operands.h"
#include "parser/expressions/operation.h"
#include "parser/expressions/operator_table.h"
#include "parser/expressions/parse_tree.h"
#include "parser/expressions/unary_operation.h"
#include "parser/expressions/value_kinds.h"
#include "parser/frame/parser.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace ps = pass_support;

namespace {

inline constexpr std::uint8_t st_oper1 = 0x71;

bool struct_typed(const operand_view& v) { return (v.vw_struct_flags & struct_flag::structure_typed) != 0; }
bool near_kind(const operand_view& v) {
  return (v.vw_place_flags & place_flag::banked) == 0 && (v.vw_place_flags & place_flag::internal) != 0;
}

void load_both(Parser& p) {
  load_right_operand(p);
  load_left_operand(p);
}

// Where code is not banked (-md) the function pointers a banked pointer to function pointers
// reaches are two-byte words, two bytes apart, whatever the pointer's own three bytes. (A table
// of pointers to function pointers holds data pointers: it steps over them.) So does an
// element's address of a table of them kept in a section with banks ("&hs[2]"), whose level
// below holds the two-byte code pointers its storage has.
bool steps_over_two_byte_function_pointers(const Parser& p, const operand_view& ptr) {
  if ((ptr.vw_kind & kind::function_pointer) == 0 || (ptr.vw_place_flags & place_flag::banked) == 0 ||
      p.opt.large_code_flag) {
    return false;
  }
  if (ptr.vw_dims_left > 0) {
    return !(ptr.vw_entry != nullptr && ptr.vw_entry->s.sy_shaped_elements) && !points_to_banked_code_pointers(ptr);
  }
  const known_kind below = ptr.vw_indirection >= 2 ? level_kind(ptr, ptr.vw_indirection - 1) : known_kind{};
  return below && *below == pointer_kind_id::code;
}

// The record type of the pointers a pointer to pointers reaches: their declared kind's where
// their level was declared, else the pointer's own.
int pointed_pointer_record_type(const operand_view& ptr) {
  if (points_to_banked_code_pointers(ptr)) return ps::state().pointer_kinds[ps::pk_banked].pointer_record_type;
  if (const known_kind k = pointee_kind(ptr)) {
    return ps::state().pointer_kinds[holds_bank(*k) ? ps::pk_banked : ps::pk_far].pointer_record_type;
  }
  return pointer_record_type_of(ptr);
}

// The scaling of the other operand by the element the pointer operand ptr points to: a row of
// an array of arrays by its bytes, a pointer element by the pointer's record type (a two-byte
// function pointer by a word), a structure by its size, else by the base type's code (nothing
// for char). first: the other operand is operand 1.
void request_scaling(const Parser& p, ExpressionState& x, const operand_view& ptr, bool first) {
  auto& r = x.scale_requests;
  const bool near = near_kind(ptr);
  auto set = [&](int plain, int internal, std::int32_t value) {
    r[static_cast<std::size_t>(near ? internal : plain)] = value;
  };
  if (const std::int64_t row = row_bytes(ptr); row > 0) {
    set(first ? scale::struct_oper1 : scale::struct_oper2,
        first ? scale::struct_internal_oper1 : scale::struct_internal_oper2, static_cast<std::int32_t>(row));
  } else if (steps_over_two_byte_function_pointers(p, ptr)) {
    set(first ? scale::oper1 : scale::oper2, first ? scale::internal_oper1 : scale::internal_oper2,
        type_code_of_class(ps::class_int));
  } else if (ptr.vw_indirection > 1) {
    set(first ? scale::oper1 : scale::oper2, first ? scale::internal_oper1 : scale::internal_oper2,
        pointed_pointer_record_type(ptr));
  } else if (struct_typed(ptr)) {
    set(first ? scale::struct_oper1 : scale::struct_oper2,
        first ? scale::struct_internal_oper1 : scale::struct_internal_oper2, static_cast<std::int32_t>(ptr.vw_struct_size));
  } else if (const int code = type_code_of_class(ptr.vw_base_type); code > 1) {
    set(first ? scale::oper1 : scale::oper2, first ? scale::internal_oper1 : scale::internal_oper2, code);
  }
}

// The unscaling of a difference of two pointers to the left operand's element.
void request_unscaling(const Parser& p, ExpressionState& x, const operand_view& left) {
  auto& r = x.scale_requests;
  const bool near = near_kind(left);
  if (const std::int64_t row = row_bytes(left); row > 0) {
    r[near ? scale::struct_unscale_internal_oper1 : scale::struct_unscale_oper1] = static_cast<std::int32_t>(row);
  } else if (steps_over_two_byte_function_pointers(p, left)) {
    r[near ? scale::unscale_internal_oper1 : scale::unscale_oper1] = type_code_of_class(ps::class_int);
  } else if (left.vw_indirection > 1) {
    r[near ? scale::unscale_internal_oper1 : scale::unscale_oper1] = pointed_pointer_record_type(left);
  } else if (struct_typed(left)) {
    r[near ? scale::struct_unscale_internal_oper1 : scale::struct_unscale_oper1] =
        static_cast<std::int32_t>(left.vw_struct_size);
  } else if (const int code = type_code_of_class(left.vw_base_type); code > 1) {
    r[near ? scale::unscale_internal_oper1 : scale::unscale_oper1] = code;
  }
}

// An object reached through a pointer held in __oper1: loading its value replaces the address,
// so the address goes to a pointer temporary first, through which the result is stored back.
// The temporary is read twice (for the value and for the store), so its operand carries the
// in-place mark that keeps the pre-optimizer from deleting its store. False when nothing
// was done.
bool keep_object_address(Parser& p, operand_entry& e) {
  ExpressionState& x = p.expr;
  const std::uint8_t through_held = opnd::through_pointer | opnd::in_oper1;
  if ((e.opnd_state & through_held) != through_held || (e.s.sy_kind & kind::register_variable) != 0) return false;
  const bool banked = (e.s.sy_place_flags & place_flag::banked) != 0;
  if (!(banked ? alloc_temp_banked_pointer(p) : alloc_temp_far_pointer(p))) return false;
  e.s.sy_offset = x.temp_offset;
  e.s.sy_kind = static_cast<std::uint8_t>(kind::pointer | kind::temporary | (e.s.sy_kind & kind::is_unsigned));
  e.opnd_state = static_cast<std::uint8_t>(e.opnd_state & ~opnd::in_oper1);
  e.opnd_literal_flags = static_cast<std::uint8_t>(e.opnd_literal_flags | literal_flag::in_place_left);
  emit_operand_record(p, e);
  emit_word(p.io, 0x4501);
  emit_record(p.io, formats::CodeSet::primary, st_oper1, type_pointer_code);
  return true;
}

// The result of the in-place operation into a temporary of its type, so that loading the
// object's address for the store does not overwrite it (a char result is in A).
void result_to_temporary(Parser& p, operand_entry& e) {
  ExpressionState& x = p.expr;
  if ((e.opnd_state & opnd::in_oper1) == 0 || (e.s.sy_kind & kind::register_variable) != 0) return;
  const int k = type_code_of_class(e.s.sy_value_type);
  bool got = false;
  switch (k) {
    case 1: got = alloc_temp_char(p); break;
    case 2: got = alloc_temp_int(p); break;
    case 3: got = alloc_temp_long(p); break;
    case 4: got = alloc_temp_float(p); break;
    case 5: got = alloc_temp_double(p); break;
    default: break;
  }
  if (!got) return;
  e.s.sy_offset = x.temp_offset;
  e.s.sy_kind = static_cast<std::uint8_t>(kind::temporary | (e.s.sy_kind & kind::is_unsigned));
  e.opnd_state = 0;
  emit_operand_record(p, e);
  emit_word(p.io, 0x4501);
  emit_record(p.io, formats::CodeSet::primary, st_oper1, static_cast<std::uint8_t>(k));
}

// The in-place form of a unary operator at the root: an assignment of the operation's result
// back to a copy of its operand.
int in_place(Parser& p, std::uint16_t in_place_word) {
  ExpressionState& x = p.expr;
  const std::int32_t self = x.current_node;
  const std::int32_t operand = new_operand(p);
  if (operand == 0) return 1;
  operand_entry& object = x.entry(x.node(x.node(self).left).operand_no);
  const bool address_kept = keep_object_address(p, object);
  x.entry(operand) = object;
  const std::int32_t leaf = make_leaf(p, operand);
  if (leaf == 0) return 1;
  if (x.node_count + 1 >= max_nodes) {
    report(p.diag, msg::parser_node_limit);
    return 1;
  }
  const std::int32_t assign = ++x.node_count;
  x.node(assign) = tree_node{.parent = 0, .left = leaf, .right = self, .op = row::assign, .operand_no = 0, .extra = 0, .is_leaf = 0};
  x.node(leaf).parent = assign;
  x.node(self).parent = assign;
  x.tree_root = assign;

  x.in_place_unary_flag = true;
  const int status = unary_operation(p, in_place_word, 0, 0);
  if (status != 0) return status;
  tree_node& n = x.node(self);
  n.operand_no = x.node(n.left).operand_no;
  if (address_kept) result_to_temporary(p, x.entry(n.operand_no));
  n.left = n.right = n.op = 0;
  x.current_node = assign;
  const int assigned = assign_operator(p);
  x.current_node = self;
  return assigned;
}

// An operand a value can be stored back into: a named variable, or an object reached through
// a pointer. The in-place form is only taken for these.
bool assignable(const operand_view& v) {
  if ((v.vw_state & opnd::through_pointer) != 0) return true;
  const bool function = (v.vw_kind & kind::function) != 0 && (v.vw_kind & kind::function_pointer) == 0;
  return v.vw_value_type != value_type::literal && !function && (v.vw_kind & kind::temporary) == 0 &&
         (v.vw_state & opnd::in_oper1) == 0 && (v.vw_call_flags & opnd::called_function) == 0;
}

int unary_handler(Parser& p, std::uint16_t word, std::uint16_t in_place_word, int third) {
  ExpressionState& x = p.expr;
  if (x.current_node == x.tree_root) {
    load_left_operand(p);
    if (assignable(x.left_view)) return in_place(p, in_place_word);
  }
  return unary_operation(p, word, 0, third);
}

}  // namespace

// Multiply, divide, remainder and the right shift name their signed form; the operation's
// usual conversions choose the unsigned one where they make it unsigned.
int handle_mult(Parser& p) { return emit_operation(p, oper::mult, 0, 0, 1); }
int handle_div(Parser& p) { return emit_operation(p, oper::div, 0, 0, 1); }
int handle_mod(Parser& p) { return emit_operation(p, oper::mod, 0, 0, 0); }

int handle_add(Parser& p) {
  ExpressionState& x = p.expr;
  load_both(p);
  const operand_view& l = x.left_view;
  const operand_view& r = x.right_view;
  if (refuse_incomplete_pointee(p, l) || refuse_incomplete_pointee(p, r)) return 1;
  const bool ls = struct_typed(l), rs = struct_typed(r);
  const bool lp = l.vw_indirection != 0, rp = r.vw_indirection != 0;
  if (ls && !rs) request_scaling(p, x, l, false);
  else if (rs && !ls) request_scaling(p, x, r, true);
  else if (ls && rs) report(p.diag, msg::illegal_pointer_operation);
  else if (lp && !rp) request_scaling(p, x, l, false);
  else if (rp && !lp) request_scaling(p, x, r, true);
  else if (lp && rp) report(p.diag, msg::illegal_pointer_operation);
  return emit_operation(p, oper::add, 1, 0, 1);
}

int handle_sub(Parser& p) {
  ExpressionState& x = p.expr;
  load_both(p);
  const operand_view& l = x.left_view;
  const operand_view& r = x.right_view;
  if (refuse_incomplete_pointee(p, l) || refuse_incomplete_pointee(p, r)) return 1;
  const bool ls = struct_typed(l), rs = struct_typed(r);
  const bool lp = l.vw_indirection != 0, rp = r.vw_indirection != 0;
  if (ls && !rs) request_scaling(p, x, l, false);
  else if (rs && !ls) report(p.diag, msg::illegal_pointer_operation);
  else if (ls && rs) request_unscaling(p, x, l);
  else if (lp && !rp) request_scaling(p, x, l, false);
  else if (rp && !lp) report(p.diag, msg::illegal_pointer_operation);
  else if (lp && rp) request_unscaling(p, x, l);
  return emit_operation(p, oper::sub, 1, 1, 1);
}

int handle_shift_right(Parser& p) { return emit_operation(p, oper::s_sr, 0, 0, 0); }

int handle_shift_left(Parser& p) { return emit_operation(p, oper::sl, 0, 0, 0); }
int handle_bit_and(Parser& p) { return emit_operation(p, oper::bit_and, 0, 0, 0); }
int handle_bit_xor(Parser& p) { return emit_operation(p, oper::bit_xor, 0, 0, 0); }
int handle_bit_or(Parser& p) { return emit_operation(p, oper::bit_or, 0, 0, 0); }

int handle_negate(Parser& p) { return unary_handler(p, unary::neg, unary::neg_equals, 1); }
int handle_unary_plus(Parser& p) { return unary_operation(p, unary::identity, 0, 0); }
int handle_complement(Parser& p) { return unary_handler(p, unary::bit_not, unary::not_equals, 0); }
int handle_logical_not(Parser& p) { return unary_handler(p, unary::zero_or_one, unary::zero_or_one_equals, 0); }

}  // namespace vccpa
