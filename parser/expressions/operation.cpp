// The common emitter of binary operations: operand types and the usual arithmetic conversions,
// the operand-2 mode, pointer checks and scaling, the operation record and the result operand.
#include "parser/expressions/operation.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "parser/expressions/conditional_cast.h"
#include "parser/expressions/constant_folding.h"
#include "parser/expressions/integer_types.h"
#include "parser/expressions/operands.h"
#include "parser/expressions/result_placement.h"
#include "parser/expressions/value_kinds.h"
#include "parser/frame/parser.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace ps = pass_support;
using formats::CodeSet;

namespace {

inline constexpr std::uint8_t st_oper1 = 0x71;

void inc(Parser& p, int n) { emit_word(p.io, static_cast<std::uint16_t>(0x4600 | n)); }
void dec(Parser& p, int n) { emit_word(p.io, static_cast<std::uint16_t>(0x4500 | n)); }

bool banked(const operand_view& v) { return (v.vw_place_flags & place_flag::banked) != 0; }
bool page_zero(const operand_view& v) { return (v.vw_place_flags & place_flag::internal) != 0; }
bool struct_typed(const operand_view& v) { return (v.vw_struct_flags & struct_flag::structure_typed) != 0; }
bool tag(const operand_view& v) { return (v.vw_struct_flags & struct_flag::tag) != 0; }
bool reg(const operand_view& v) { return (v.vw_kind & kind::register_variable) != 0; }
bool on_frame_or_temporary(const operand_view& v) {
  return (v.vw_kind & (kind::frame_local | kind::temporary)) != 0;
}
bool is_unsigned(const operand_view& v) { return (v.vw_kind & kind::is_unsigned) != 0; }
bool commutes(std::uint16_t word) {
  return word == oper::add || word == oper::mult || word == oper::uns_mult || word == oper::bit_and ||
         word == oper::bit_or || word == oper::bit_xor;
}

// The stack or static mode of an operand that is named directly.
unsigned place_mode(const operand_view& v) {
  if (reg(v)) return 0;
  return on_frame_or_temporary(v) ? ps::mode_stack : ps::mode_static;
}

// Second-set register form of an operation word.
std::uint8_t register_form_code(std::uint16_t word) {
  switch (word) {
    case oper::compare: return 0x41;
    case oper::add: return 0x42;
    case oper::sub: return 0x44;
    case oper::mult: return 0x46;
    case oper::uns_mult: return 0x48;
    case oper::div: return 0x4A;
    case oper::uns_div: return 0x4C;
    case oper::mod: return 0x4E;
    case oper::uns_mod: return 0x50;
    case oper::bit_and: return 0x52;
    case oper::bit_or: return 0x54;
    case oper::bit_xor: return 0x56;
    case oper::sl: return 0x58;
    case oper::s_sr: return 0x5A;
    case oper::u_sr: return 0x5C;
    default: return 0;
  }
}

// A literal type class raised to the operation's type where the operation is wider.
int raised(std::uint8_t literal_class, int result_type) {
  const int k = type_code_of_class(literal_class);
  if (result_type == 2 && (k == 1 || k == 2)) return 2;
  if (result_type == 3 && k >= 1 && k <= 3) return 3;
  if (result_type == 4 || result_type == 5) return result_type;
  return k;
}

// The result type of a literal against a variable (the left code d).
int literal_against_variable(std::uint8_t k, int d) {
  switch (k) {
    case ps::class_char: return d;
    case ps::class_int: return d == 1 || d == 2 ? 2 : d;
    case ps::class_long: return d >= 1 && d <= 3 ? 3 : d;
    case ps::class_float: return d == 5 ? 5 : 4;
    case ps::class_double: return d == 4 ? 4 : 5;
    default: return d;
  }
}

// The usual conversion of two literal type classes.
int literal_conversion(std::uint8_t k1, std::uint8_t k2) {
  const int a = type_code_of_class(k1), b = type_code_of_class(k2);
  if (a == 0) return b;
  if (b == 0) return a;
  return std::max(a, b);
}

// The text of a literal rewritten as the decimal of its low 8 or 16 bits.
void reduce_literal(operand_entry& e, int result_type) {
  const auto v = static_cast<std::uint32_t>(literal_value(e.text_view()));
  const std::uint32_t low = result_type == 1 ? (v & 0xFFu) : (v & 0xFFFFu);
  e.set_text(std::to_string(low));
}

// The bytes one step of a type-code scale request stands for.
std::int64_t scale_bytes(int code) {
  const auto& sizes = ps::state().type_sizes;
  switch (code) {
    case 2: return sizes[ps::row_int];
    case 3: return sizes[ps::row_long];
    case 4: return sizes[ps::row_float];
    case 5: return sizes[ps::row_double];
    case 10: return sizes[ps::row_banked_ptr];
    default: return 1;
  }
}

bool floating_literal(const operand_entry& e) {
  return e.opnd_literal_type == ps::class_float || e.opnd_literal_type == ps::class_double;
}

// An integer literal multiplied by a factor, its text written back in decimal.
void scale_literal(operand_entry& e, std::int64_t factor) {
  if (factor == 1 || floating_literal(e)) return;
  const auto v = static_cast<std::uint32_t>(literal_value(e.text_view()));
  e.set_text(std::to_string(static_cast<std::int32_t>(v * static_cast<std::uint32_t>(factor))));
}

// Exchange the operand-1 and operand-2 halves of the scale requests.
void exchange_request_halves(ExpressionState& x) {
  for (int i = 0; i < scale::pairs_end; i += 2) {
    std::swap(x.scale_requests[static_cast<std::size_t>(i)], x.scale_requests[static_cast<std::size_t>(i + 1)]);
  }
}

// Two literal operands: the pending scaling is applied to the integer values, then the
// operation is folded, then a pointer difference is divided back.
void fold_with_scaling(Parser& p, std::uint16_t word, operand_entry& left, operand_entry& right) {
  auto& r = p.expr.scale_requests;
  scale_literal(left, scale_bytes(r[scale::oper1] != 0 ? r[scale::oper1] : r[scale::internal_oper1]));
  scale_literal(right, scale_bytes(r[scale::oper2] != 0 ? r[scale::oper2] : r[scale::internal_oper2]));
  for (int i : {scale::struct_oper1, scale::struct_internal_oper1}) {
    if (r[static_cast<std::size_t>(i)] != 0) scale_literal(left, r[static_cast<std::size_t>(i)]);
  }
  for (int i : {scale::struct_oper2, scale::struct_internal_oper2}) {
    if (r[static_cast<std::size_t>(i)] != 0) scale_literal(right, r[static_cast<std::size_t>(i)]);
  }
  if (!fold_constant_operation(p, word, left, right)) return;
  if (word == oper::add && right.s.sy_indirection > 0 && left.s.sy_indirection == 0) {
    // An integer plus a pointer literal (2 + (int *)0x1000) is a pointer of the right's type.
    const std::string sum(left.text_view());
    left = right;
    left.set_text(sum);
  }
  std::int64_t divisor = 1;
  if (r[scale::unscale_oper1] != 0) divisor = scale_bytes(r[scale::unscale_oper1]);
  else if (r[scale::unscale_internal_oper1] != 0) divisor = scale_bytes(r[scale::unscale_internal_oper1]);
  else if (r[scale::struct_unscale_oper1] != 0) divisor = r[scale::struct_unscale_oper1];
  else if (r[scale::struct_unscale_internal_oper1] != 0) divisor = r[scale::struct_unscale_internal_oper1];
  if (divisor > 1 && !floating_literal(left)) {
    const std::int64_t v = literal_value(left.text_view());
    left.set_text(std::to_string(static_cast<std::int32_t>(v / divisor)));
  }
}

// The scratch slot holding a byte count, its operand record and the scaling record.
void emit_struct_scale(Parser& p, std::uint8_t code, std::int32_t bytes) {
  ExpressionState& x = p.expr;
  inc(p, 3);
  operand_entry& scratch = x.entry(0);
  scratch = operand_entry{};
  scratch.set_text(std::to_string(bytes));
  emit_operand_record(p, scratch);
  dec(p, 1);
  emit_record(p.io, CodeSet::primary, code, 0);
  dec(p, 3);
}

// Two pointer operands of which exactly one is banked, where the banked one is no pointer declared
// banked but the address of banked data, a value computed from it, or a plain pointer object
// placed in a bank: the other holds no bank, so the two compare and subtract as the 16-bit
// addresses they hold, as storing the banked one in a pointer of the other kind does. A
// three-byte value whose type says so (a call's result, "bp + 1", "*pp", "s.bp", "tab[i]", a
// choice) meets an address of common memory as a declared banked pointer does: the address is
// widened and the bank byte counts.
bool bank_dropped(const Parser& p, const operand_view& l, const operand_view& r) {
  const bool lp = operand_is_pointer(l) || operand_is_address(l), rp = operand_is_pointer(r) || operand_is_address(r);
  if (!lp || !rp || banked(l) == banked(r) || operand_is_constant(l) || operand_is_constant(r)) return false;
  const operand_view& b = banked(l) ? l : r;
  const operand_view& two = banked(l) ? r : l;
  if (declared_banked_pointer(b)) return false;
  if (code_value(b) || code_value(two)) return true;
  const known_kind k = value_level_kind(b);
  // A call's result carries the banked mark only where the function returns three bytes.
  const bool three_byte_value = k ? holds_bank(*k) : (b.vw_call_flags & 0x80) != 0 && b.vw_indirection > 0;
  if (!three_byte_value) return true;
  const pointer_value from = value_kind(p, two);
  return holds_bank(from.kind) || convert_pointer(from.kind, from.place, pointer_kind_id::banked_data,
                                                  pointer_use::choice) != conversion_outcome::widened;
}

// Of a banked and a two-byte pointer operand, whether the two-byte one is a converted value (a
// cast's or a conversion's result, marked long): such a value is left as it is. A three-byte
// side that is one ("(banked char *)vp") meets an address of common memory as a banked pointer
// does: the address is widened with the common bank byte, and a two-byte pointer's value is
// refused.
bool two_byte_side_cast(const operand_view& l, const operand_view& r) {
  return ((banked(l) ? r : l).vw_literal_flags & literal_flag::long_mark) != 0;
}

// Of a compare or a difference between a banked data pointer and an address of common memory
// loaded already as two bytes, the side of the address: -1 left, 1 right; 0 for any other pair.
// An address in page zero is no address of common memory: that pair is refused below.
int widened_loaded_side(const Parser& p, std::uint16_t word, const operand_view& l, const operand_view& r) {
  if (word != oper::compare && word != oper::sub) return 0;
  if (!operand_is_pointer(l) || !operand_is_pointer(r) || banked(l) == banked(r)) return 0;
  if (operand_is_constant(l) || operand_is_constant(r) || code_value(l) || code_value(r) || bank_dropped(p, l, r)) return 0;
  if (two_byte_side_cast(l, r)) return 0;
  const bool left_two = banked(r);
  const operand_view& two = left_two ? l : r;
  if (!loaded_common_address(two)) return 0;
  const pointer_value from = value_kind(p, two), to = value_kind(p, left_two ? r : l);
  if (holds_bank(from.kind) || !holds_bank(to.kind)) return 0;
  if (convert_pointer(from.kind, from.place, to.kind, pointer_use::choice) != conversion_outcome::widened) return 0;
  return left_two ? -1 : 1;
}

// Steps 10 to 12: the operand types, the mode and the operation's type.
void operand_types(Parser& p, OperationState& o, std::uint16_t word) {
  ExpressionState& x = p.expr;
  const operand_view& l = x.left_view;
  const operand_view& r = x.right_view;
  const int lptr = pointer_record_type_of(l), rptr = pointer_record_type_of(r);
  int fixed_result = -1;

  // The right operand.
  if (operand_is_address(r) && operand_is_held(r)) {
    o.right_type = type_pointer_code;
    o.mode = on_frame_or_temporary(r) ? ps::mode_stack : ps::mode_static;
  } else if (operand_is_address(r)) {
    o.right_type = type_pointer_code;
    o.mode = (r.vw_kind & kind::frame_local) != 0 ? 0 : ps::mode_immediate;
  } else if (operand_is_pointer(r) && !operand_is_constant(r)) {
    o.right_type = type_pointer_code;
    o.mode = place_mode(r);
  } else if (operand_is_constant(r) && (struct_typed(l) || operand_is_pointer(l))) {
    o.right_type = lptr;
    fixed_result = lptr;
    o.mode = ps::mode_immediate;
  } else if (operand_is_constant(r) && operand_is_constant(l)) {
    o.right_type = literal_conversion(l.vw_literal_type, r.vw_literal_type);
    fixed_result = o.right_type;
    o.mode = ps::mode_immediate;
  } else if (operand_is_constant(r)) {
    const int d = (l.vw_state & opnd::through_pointer) != 0 ? type_code_of_class(l.vw_base_type)
                                                            : type_code_of_class(l.vw_value_type);
    fixed_result = (l.vw_state & opnd::through_pointer) != 0 ? d : literal_against_variable(r.vw_literal_type, d);
    o.right_type = raised(r.vw_literal_type, fixed_result);
    o.mode = fixed_result >= 1 && fixed_result <= 5 ? ps::mode_immediate : 0;
  } else {
    o.right_type = type_code_of_class(r.vw_value_type);
    o.mode = place_mode(r);
  }

  // The left operand.
  if (operand_is_address(l) || operand_is_pointer(l)) {
    o.left_type = type_pointer_code;
  } else if (operand_is_constant(l) && (struct_typed(r) || operand_is_pointer(r))) {
    o.left_type = rptr;
  } else if (operand_is_constant(l) && operand_is_constant(r)) {
    o.left_type = literal_conversion(l.vw_literal_type, r.vw_literal_type);
    fixed_result = o.left_type;
  } else if (operand_is_constant(l)) {
    const int k = type_code_of_class(l.vw_literal_type);
    o.left_type = raised(l.vw_literal_type, usual_conversion(k, o.right_type, lptr, rptr));
  } else if ((l.vw_state & opnd::through_pointer) != 0) {
    o.left_type = type_code_of_class(l.vw_base_type);
  } else {
    o.left_type = type_code_of_class(l.vw_value_type);
  }

  o.result_type = fixed_result >= 0 ? fixed_result : usual_conversion(o.left_type, o.right_type, lptr, rptr);
  if (bank_dropped(p, l, r)) o.result_type = banked(l) ? rptr : lptr;
  if (o.widen_left || o.widen_right) o.result_type = ps::state().pointer_kinds[ps::pk_banked].pointer_record_type;

  // Two integer values: the usual arithmetic conversions decide the type and the sign; a
  // literal is loaded at the operation's type.
  const bool plain = !operand_is_address(l) && !operand_is_pointer(l) && !struct_typed(l) && !operand_is_address(r) &&
                     !operand_is_pointer(r) && !struct_typed(r);
  const integer_operand li = integer_operand_of(l, true), ri = integer_operand_of(r, false);
  if (plain && li.code != 0 && ri.code != 0) {
    const integer_operation op = usual_integer_conversion(li, ri, is_shift(word));
    o.result_type = op.type;
    o.operation_unsigned = op.is_unsigned;
    o.left_type = operand_is_constant(l) ? op.type : li.code;
    o.right_type = operand_is_constant(r) ? op.type : ri.code;
    return;
  }
  // Otherwise either operand's unsigned mark makes it unsigned.
  o.operation_unsigned = is_unsigned(l) || is_unsigned(r);
}

// Step 19: the left entry becomes the result; true when a temporary holds it.
bool result_operand(Parser& p, OperationState& o) {
  ExpressionState& x = p.expr;
  const ps::compiler_state& cs = ps::state();
  const bool internal = p.opt.internal_flag;
  operand_view& l = x.left_view;
  operand_view& r = x.right_view;
  operand_entry& e = *l.vw_entry;
  const bool temp = needs_temporary(p) != 0;
  const bool lp = operand_is_pointer(l), rp = operand_is_pointer(r);
  const bool lc = operand_is_constant(l), rc = operand_is_constant(r);

  // An integer left in the accumulator before a pointer ("pick() + handlers"; otherwise the
  // pointer is the left operand) becomes the result's entry: the result is the pointer's, with
  // its elements' prototype, the bank byte its function pointers hold and its rows, as the
  // pointer's own entry would give them.
  if (rp && !lp && !lc) e.s = r.vw_entry->s;

  // The class the result has, whether or not a temporary is taken for it.
  x.temp_offset = 0;
  switch (o.result_type) {
    case 1: o.result_class = ps::class_char; if (temp) alloc_temp_char(p); break;
    case 2: o.result_class = ps::class_int; if (temp) alloc_temp_int(p); break;
    case 3: o.result_class = ps::class_long; if (temp) alloc_temp_long(p); break;
    case 4: o.result_class = ps::class_float; if (temp) alloc_temp_float(p); break;
    case 5: o.result_class = ps::class_double; if (temp) alloc_temp_double(p); break;
    default:
      if (banked(l) || banked(r)) {
        o.result_class = cs.pointer_kinds[ps::pk_banked].pointer_class;
        if (temp) alloc_temp_banked_pointer(p);
      } else {
        o.result_class = cs.pointer_kinds[internal ? ps::pk_near : ps::pk_far].pointer_class;
        if (temp) alloc_temp_far_pointer(p);
      }
      break;
  }
  if (!temp) x.temp_offset = 0;

  e.s.sy_offset = x.temp_offset;
  e.s.sy_kind = temp ? kind::temporary : 0;
  e.s.sy_struct_flags = 0;
  const bool const_pointer = (lp && (l.vw_qual_flags & qual_flag::is_const) != 0) ||
                             (rp && (r.vw_qual_flags & qual_flag::is_const) != 0);
  if (const_pointer) e.s.sy_qual_flags |= qual_flag::is_const;
  else e.s.sy_qual_flags &= static_cast<std::uint8_t>(~qual_flag::is_const);
  const std::uint8_t neutral = internal ? place_flag::internal : 0;
  if (lc) e.s.sy_place_flags = rp && !rc ? r.vw_place_flags : neutral;
  else if (rc) e.s.sy_place_flags = l.vw_place_flags;
  else if (lp && rp) e.s.sy_place_flags = neutral;
  else if (lp) e.s.sy_place_flags = l.vw_place_flags;
  else if (rp) e.s.sy_place_flags = r.vw_place_flags;
  else e.s.sy_place_flags = neutral;
  e.opnd_state = temp ? 0 : opnd::in_oper1;

  if (struct_typed(l)) {
    e.s.sy_member_list = l.vw_member_list;
    e.s.sy_member_aux = l.vw_member_aux;
    e.s.sy_struct_flags |= struct_flag::structure_typed;
    o.result_class = cs.pointer_kinds[banked(l) ? ps::pk_banked : ps::pk_far].element_address_class;
    l.vw_value_type = o.result_class;
  } else if (struct_typed(r)) {
    e.s.sy_member_list = r.vw_member_list;
    e.s.sy_member_aux = r.vw_member_aux;
    e.s.sy_struct_flags |= struct_flag::structure_typed;
    o.result_class = cs.pointer_kinds[banked(r) ? ps::pk_banked : ps::pk_far].element_address_class;
    r.vw_value_type = o.result_class;
  }
  // The difference of two structure pointers counts elements: a plain int.
  if (lp && rp) e.s.sy_struct_flags &= static_cast<std::uint8_t>(~struct_flag::structure_typed);
  // A structure pointer (or array) moved by an integer still points to a structure of its
  // kind: "(q + 1)->m", "(1 + q)->m".
  if (lp != rp && struct_typed(lp ? l : r)) {
    const operand_view& sv = lp ? l : r;
    e.s.sy_struct_flags |= struct_flag::structure_pointer;
    e.s.sy_struct_size = sv.vw_struct_size;
    e.s.sy_struct_tag = sv.vw_entry->s.sy_struct_tag;
  }
  // An arithmetic result is unsigned when the operation is; a pointer moved by an integer
  // keeps the pointer's mark; the difference of two pointers is a signed int.
  bool result_unsigned = o.operation_unsigned;
  if (lp != rp) result_unsigned = is_unsigned(lp ? l : r);
  else if (lp) result_unsigned = false;
  if (result_unsigned) e.s.sy_kind |= kind::is_unsigned;
  if (lp && !rp) {
    e.s.sy_value_type = l.vw_value_type;
    e.s.sy_base_type = l.vw_base_type;
    e.s.sy_indirection = static_cast<std::uint8_t>(l.vw_indirection);
    e.s.sy_dim_count = l.vw_dim_count;
    e.opnd_dims_left = l.vw_dims_left;
  } else if (rp && !lp) {
    e.s.sy_value_type = r.vw_value_type;
    e.s.sy_base_type = r.vw_base_type;
    // (The pointer's levels, not those of the integer operand's entry.)
    e.s.sy_level_kinds = r.vw_entry->s.sy_level_kinds;
    e.s.sy_indirection = static_cast<std::uint8_t>(r.vw_indirection);
    e.s.sy_dim_count = r.vw_dim_count;
    e.opnd_dims_left = r.vw_dims_left;
  } else {
    // The difference of two pointers counts elements: an int, whatever kind the pointers are.
    e.s.sy_value_type = e.s.sy_base_type = lp && rp ? ps::class_int : o.result_class;
    e.s.sy_indirection = 0;
    e.s.sy_dim_count = 0;
    e.opnd_dims_left = 0;
  }
  e.opnd_moved_dims = static_cast<std::int8_t>(lp != rp && e.opnd_dims_left > 0 ? e.opnd_dims_left : -1);
  // A known address of common memory moved by an integer is one too, and so is a banked
  // table on the frame (or an element's address of one) moved.
  if (lp != rp) {
    const operand_view& m = lp ? l : r;
    const pointer_value moved = value_kind(p, m);
    e.opnd_common_address = !code_value(m) && moved.place == address_place::common &&
                            (!holds_bank(moved.kind) || banked_frame_address(m));
  } else {
    e.opnd_common_address = false;
  }
  // A pointer to function pointers (or such a table) moved by an integer still points to
  // function pointers: what it reaches is called through, as "*gp" and "gp[1]" are.
  if (lp != rp) {
    const operand_view& pv = lp ? l : r;
    if ((pv.vw_kind & kind::function_pointer) != 0 && pv.vw_indirection > 1) {
      e.s.sy_kind |= static_cast<std::uint8_t>(pv.vw_kind & (kind::function | kind::function_pointer));
    }
  }
  if (temp) {
    // Under large data a temporary is marked banked, but a pointer moved by an integer where
    // neither operand is banked (a table in page zero under -i stepped) is held in two bytes:
    // the mark would have it read back as three.
    const bool two_byte_pointer = lp != rp && !banked(l) && !banked(r);
    if (p.opt.large_data_flag && !two_byte_pointer) e.s.sy_place_flags |= place_flag::banked;
    x.release_temp_flag = false;
    emit_operand_record(p, e);
  }
  return temp;
}

// Step 22: the operation record.
void operation_record(Parser& p, const OperationState& o, std::uint16_t word) {
  ExpressionState& x = p.expr;
  const auto low = static_cast<std::uint8_t>(o.mode | static_cast<unsigned>(o.result_type));
  if (x.register_form_flag) {
    emit_record(p.io, CodeSet::second, register_form_code(word), low);
    return;
  }
  if (o.mode_kept) {
    const std::uint8_t target = ps::state().target_id;
    const bool char_target = target == 7 || target == 8 || target == 13 || target == 14 || target == 16 || target == 20;
    const operand_view& r = x.right_view;
    // Only == and != read the flags of the load alone; the ordered relations need the carry
    // and overflow of a compare. A value a call returned, or one an assignment left in __oper1
    // after storing it through a pointer (the store's "ldy" came after its load), has no flags
    // of its own: it keeps its compare.
    const operand_view& l = x.left_view;
    const bool stored_value = (l.vw_state & opnd::in_oper1) != 0 && l.vw_entry == x.stored_through_pointer;
    if (char_target && word == oper::compare && o.equality_compare && o.mode == ps::mode_immediate && o.result_type == 1 &&
        operand_is_constant(r) && r.vw_entry->text[0] == '0' && (l.vw_call_flags & opnd::called_function) == 0 &&
        !stored_value) {
      return;  // a char compared with the literal 0 needs no compare record
    }
    emit_word(p.io, static_cast<std::uint16_t>(word | low));
    return;
  }
  emit_word(p.io, static_cast<std::uint16_t>(word | static_cast<unsigned>(o.result_type)));
}

}  // namespace

bool park_pointer_value(Parser& p, operand_entry& e, bool banked) {
  if ((e.opnd_state & opnd::in_oper1) == 0 || (e.s.sy_kind & kind::register_variable) != 0) return true;
  // (Where the plain pointers are the banked ones, so is the temporary.)
  banked = banked || ps::state().pointer_kinds[ps::pk_far].pointer_class == ps::class_banked_address;
  if (!(banked ? alloc_temp_banked_pointer(p) : alloc_temp_far_pointer(p))) return false;
  e.s.sy_offset = p.expr.temp_offset;
  e.s.sy_kind = static_cast<std::uint8_t>(e.s.sy_kind | kind::temporary);
  e.opnd_state = static_cast<std::uint8_t>(e.opnd_state & ~opnd::in_oper1);
  emit_operand_record(p, e);
  dec(p, 1);
  emit_record(p.io, CodeSet::primary, st_oper1, banked ? formats::type_banked_pointer : formats::type_pointer);
  return true;
}

bool operand_is_address(const operand_view& v) {
  return (v.vw_dim_count != 0 && v.vw_dim_count == v.vw_dims_left) || (v.vw_state & opnd::address_value) != 0;
}
bool operand_is_pointer(const operand_view& v) { return v.vw_indirection != 0; }
bool operand_is_constant(const operand_view& v) { return v.vw_value_type == value_type::literal; }
bool operand_is_held(const operand_view& v) {
  return (v.vw_kind & kind::temporary) != 0 || (v.vw_struct_flags & struct_flag::argument) != 0 ||
         holds_array_address(v);
}

bool declared_banked_pointer(const operand_view& v) {
  return banked(v) && v.vw_value_type == ps::state().pointer_kinds[ps::pk_banked].pointer_class &&
         !operand_is_address(v) && (v.vw_kind & kind::temporary) == 0 && (v.vw_state & opnd::in_oper1) == 0;
}

int pointer_record_type_of(const operand_view& v) {
  const auto& kinds = ps::state().pointer_kinds;
  if (banked(v)) return kinds[ps::pk_banked].pointer_record_type;
  if (page_zero(v)) return kinds[ps::pk_near].pointer_record_type;
  return kinds[ps::pk_far].pointer_record_type;
}

std::uint8_t class_of_type_code(int code) {
  static constexpr std::uint8_t classes[] = {0, ps::class_char, ps::class_int, ps::class_long, ps::class_float,
                                             ps::class_double};
  return code >= 1 && code <= 5 ? classes[code] : 0;
}

int usual_conversion(int left, int right, int left_ptr, int right_ptr) {
  if (left == type_pointer_code) return left_ptr;
  if (right == type_pointer_code) return right_ptr;
  if (left >= 1 && left <= 5 && right >= 1 && right <= 5) return std::max(left, right);
  return left != 0 ? left : right;
}

int oper2_mode_allowed(Parser& p, std::uint16_t word, bool right_in_oper1, unsigned mode) {
  ExpressionState& x = p.expr;
  const OperationState& o = x.operation;
  const operand_view& l = x.left_view;
  const operand_view& r = x.right_view;
  if (p.opt.internal_flag && ((l.vw_qual_flags | r.vw_qual_flags) & qual_flag::is_const) != 0) mode = 0;
  if (banked(r) && (r.vw_link_flags & link_flag::external_data) != 0) mode = 0;
  if (right_in_oper1 || o.left_type != o.right_type || o.left_type != o.result_type || o.left_type < 1 ||
      o.left_type > 3) {
    return 0;
  }
  ps::oper2_operator op{};
  switch (word) {
    case oper::compare: op = ps::oper2_operator::compare; break;
    case oper::add: op = ps::oper2_operator::add; break;
    case oper::sub: op = ps::oper2_operator::sub; break;
    case oper::mult: op = ps::oper2_operator::mult; break;
    case oper::bit_and:
    case oper::bit_or: op = ps::oper2_operator::and_or; break;
    case oper::bit_xor: op = ps::oper2_operator::xor_; break;
    default: return 0;
  }
  return ps::state().oper2_allowed(op, mode, static_cast<ps::type_index>(o.left_type - 1)) != 0 ? 1 : 0;
}

int emit_operation(Parser& p, std::uint16_t word, int pointer_flag, int pointer_pair_flag, int floating_flag) {
  ExpressionState& x = p.expr;
  tree_node& n = x.node(x.current_node);
  return emit_operation_on(p, x.node(n.left).operand_no, x.node(n.right).operand_no, word, pointer_flag,
                           pointer_pair_flag, floating_flag);
}

int emit_operation_on(Parser& p, std::int32_t& left_no, std::int32_t& right_no, std::uint16_t word, int pointer_flag,
                      int pointer_pair_flag, int floating_flag) {
  ExpressionState& x = p.expr;
  OperationState& o = x.operation;
  auto& req = x.scale_requests;
  o.unsigned_compare_flag = false;
  o.left_in_oper1 = o.right_in_oper1 = o.swapped_in = o.mode_kept = o.exchanged = false;
  o.widen_left = o.widen_right = false;
  o.operation_unsigned = false;
  o.mode = 0;
  o.left_type = o.right_type = o.result_type = 0;

  auto finish = [&] {
    req.fill(0);
    x.in_place_unary_flag = false;
    x.register_form_flag = false;
    o.last_result_type = o.result_type;
    return 0;
  };
  auto load_views = [&] {
    load_view(x.right_view, x.entry(right_no));
    load_view(x.left_view, x.entry(left_no));
  };

  // 1. The operands.
  load_view(x.right_view, x.entry(right_no));
  if (tag(x.right_view)) report(p.diag, msg::structure_definition_not_structure, {x.entry(right_no).s.name()});
  load_view(x.left_view, x.entry(left_no));
  // A function compared (with a pointer to function, or 0) is its address.
  if (word == oper::compare) {
    function_as_address(x.entry(left_no));
    function_as_address(x.entry(right_no));
    load_views();
  }

  // 2. Two literals are folded.
  if (operand_is_constant(x.left_view) && operand_is_constant(x.right_view) && word != oper::compare) {
    fold_with_scaling(p, word, x.entry(left_no), x.entry(right_no));
    return finish();
  }

  // 3. A structure scale on a literal is multiplied in place.
  {
    struct literal_scale { int request; bool left; };
    for (const literal_scale s : {literal_scale{scale::struct_oper1, true}, literal_scale{scale::struct_internal_oper1, true},
                                  literal_scale{scale::struct_oper2, false}, literal_scale{scale::struct_internal_oper2, false}}) {
      std::int32_t& r = req[static_cast<std::size_t>(s.request)];
      const operand_view& v = s.left ? x.left_view : x.right_view;
      if (r != 0 && operand_is_constant(v)) {
        operand_entry& e = *v.vw_entry;
        const auto value = static_cast<std::uint32_t>(literal_value(e.text_view()));
        e.set_text(std::to_string(static_cast<std::int32_t>(value * static_cast<std::uint32_t>(r))));
        r = 0;
        load_views();
        break;
      }
    }
  }

  // 3a. An address of common memory loaded already as two bytes ("&x", "&s.m", "&a[i]") that a
  // banked pointer is compared with or less: widened with the common bank byte into a banked
  // temporary, as an assignment widens it, so that the two meet as banked pointers. A banked
  // value computed last (a call's result, "&x == f()") is still in __oper1, which the widening
  // loads: it goes to a banked temporary first.
  if (const int side = widened_loaded_side(p, word, x.left_view, x.right_view); side != 0) {
    if (park_pointer_value(p, x.entry(side < 0 ? right_no : left_no), true)) {
      widen_into_banked_temporary(p, x.entry(side < 0 ? left_no : right_no));
    }
    load_views();
  }

  // 4. Values already in __oper1. A three-byte pointer stepped by a number stays there: the
  // sum keeps the bank byte of __oper1.
  const auto banked_step = [&](const operand_view& v) { return word == oper::add && operand_is_pointer(v) && banked(v); };
  if ((x.left_view.vw_state & opnd::in_oper1) != 0) {
    o.left_in_oper1 = true;
    o.swapped_in = commutes(word) && !banked_step(x.left_view);
  } else if ((x.right_view.vw_state & opnd::in_oper1) != 0) {
    if (commutes(word)) {
      std::swap(left_no, right_no);
      exchange_request_halves(x);
      load_views();
      o.left_in_oper1 = true;
      o.swapped_in = !banked_step(x.left_view);
    } else {
      o.right_in_oper1 = true;
    }
  } else if (commutes(word) && banked_step(x.right_view) && !operand_is_pointer(x.left_view)) {
    // A number plus a three-byte pointer ("1 + q"): the pointer is loaded first, into
    // __oper1, as in "q + 1", so that the sum keeps its bank byte.
    std::swap(left_no, right_no);
    exchange_request_halves(x);
    load_views();
  }
  operand_view& l = x.left_view;
  operand_view& r = x.right_view;

  // 5. Values read before anything was assigned.
  warn_unassigned(p, *l.vw_entry);
  warn_unassigned(p, *r.vw_entry);

  // 6-9. Pointer and structure checks.
  const bool lp = operand_is_pointer(l), rp = operand_is_pointer(r);
  const bool lc = operand_is_constant(l), rc = operand_is_constant(r);
  // A pointer in page zero and a plain one hold the same whole address: they meet freely. A
  // banked pointer meets a two-byte one as the one conversion between kinds has it: an address
  // of common memory is widened with the common bank byte and the two compare as three-byte
  // pointers; any other two-byte value is refused.
  if (lp && rp && banked(l) != banked(r) && !lc && !rc && !two_byte_side_cast(l, r) && !bank_dropped(p, l, r)) {
    const bool left_two = banked(r);
    const operand_view& two = left_two ? l : r;
    const pointer_value from = value_kind(p, two), to = value_kind(p, left_two ? r : l);
    // (A difference too; the address is loaded by its address with the bank byte; one loaded
    // already as two bytes was widened above, or lies in page zero and is refused.)
    const bool widened = (word == oper::compare || word == oper::sub) && !code_value(l) && !code_value(r) &&
                         !holds_bank(from.kind) && holds_bank(to.kind) && !loaded_common_address(two) &&
                         convert_pointer(from.kind, from.place, to.kind, pointer_use::choice) == conversion_outcome::widened;
    if (!widened) report(p.diag, msg::banked_data_mismatch);
    else (left_two ? o.widen_left : o.widen_right) = true;
  }
  if (pointer_flag == 0 && pointer_pair_flag == 0 && lp != rp) report(p.diag, msg::illegal_pointer_operation);
  // A pointer to void compares with any object pointer.
  const bool void_compare = word == oper::compare && (is_void_pointer(l) || is_void_pointer(r));
  if (lp && rp && l.vw_base_type != r.vw_base_type && (l.vw_literal_flags & literal_flag::cast) == 0 &&
      (r.vw_literal_flags & literal_flag::cast) == 0 && !void_compare) {
    report(p.diag, msg::pointers_different_sizes);
  }
  if (tag(l)) report(p.diag, msg::structure_definition_not_structure, {l.vw_entry->s.name()});

  // 10-12. Types and mode; the signed or unsigned form of the operation.
  operand_types(p, o, word);
  word = signed_form(word, o.operation_unsigned);

  // 13. Literals are reduced to the width of a char or int operation.
  if (lc && (o.left_type == 1 || o.left_type == 2) && (o.result_type == 1 || o.result_type == 2)) {
    reduce_literal(*l.vw_entry, o.result_type);
  }
  if (rc && (o.right_type == 1 || o.right_type == 2) && (o.result_type == 1 || o.result_type == 2)) {
    reduce_literal(*r.vw_entry, o.result_type);
  }

  // 14. The operand records.
  if (banked(r)) r.vw_entry->s.sy_struct_flags |= struct_flag::banked_right_operand;
  x.release_temp_flag = true;
  emit_operand_record(p, *r.vw_entry);
  if (x.in_place_unary_flag) {
    l.vw_entry->opnd_literal_flags |= literal_flag::in_place_left;
    x.release_temp_flag = false;
  }
  emit_operand_record(p, *l.vw_entry);
  x.release_temp_flag = false;
  dec(p, 2);

  // 15. May the record name operand 2 itself?
  o.mode_kept = oper2_mode_allowed(p, word, o.right_in_oper1, o.mode) != 0;
  if ((p.opt.internal_flag && !page_zero(r)) || banked(r) || req[scale::oper2] != 0 || req[scale::internal_oper2] != 0 ||
      req[scale::struct_oper2] != 0 || req[scale::struct_internal_oper2] != 0) {
    o.mode_kept = false;
  }

  // 16-17. The loads.
  load_second_operand(p, word, floating_flag);
  inc(p, 1);
  if (!o.left_in_oper1) load_first_operand(p);
  inc(p, 1);

  // 18-19. Comparison flags, or the result operand.
  bool temp = false;
  if (word == oper::compare) {
    dec(p, 2);
    if (ps::state().floating_pt_flag != 0 && (o.result_type == 4 || o.result_type == 5)) o.float_compare_flag = true;
    const std::uint8_t floating = ps::class_float | ps::class_double;
    if (o.operation_unsigned && ((l.vw_value_type | r.vw_value_type) & floating) == 0) o.unsigned_compare_flag = true;
    if (lp || rp) o.unsigned_compare_flag = true;
  } else {
    temp = result_operand(p, o);
    dec(p, temp ? 3 : 2);
  }

  // 20. __oper1 to the operation's type, at the number of the operand it holds: the right
  // one when the two were exchanged on their way into the accumulators.
  if (o.exchanged) {
    emit_oper1_conversion(p, floating_flag);
  } else {
    inc(p, 1);
    emit_oper1_conversion(p, floating_flag);
    dec(p, 1);
  }

  // 21. Scaling before the operation.
  for (const auto& [request, code] : {std::pair{scale::oper2, 0xAC}, std::pair{scale::internal_oper2, 0xB2},
                                     std::pair{scale::oper1, 0xAB}, std::pair{scale::internal_oper1, 0xB1}}) {
    if (const std::int32_t t = req[static_cast<std::size_t>(request)]; t != 0) {
      emit_record(p.io, CodeSet::primary, static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(t));
    }
  }
  for (const auto& [request, code] : {std::pair{scale::struct_oper2, 0xAE}, std::pair{scale::struct_internal_oper2, 0xB4},
                                     std::pair{scale::struct_oper1, 0xAD}, std::pair{scale::struct_internal_oper1, 0xB3}}) {
    if (const std::int32_t b = req[static_cast<std::size_t>(request)]; b != 0) {
      emit_struct_scale(p, static_cast<std::uint8_t>(code), b);
    }
  }

  // 22. The operation.
  const bool register_form = x.register_form_flag;
  operation_record(p, o, word);

  // 23. Scaling after it, and the store into the temporary.
  for (const auto& [request, code] : {std::pair{scale::unscale_oper1, 0xAF}, std::pair{scale::unscale_internal_oper1, 0xB5}}) {
    if (const std::int32_t t = req[static_cast<std::size_t>(request)]; t != 0) {
      emit_record(p.io, CodeSet::primary, static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(t));
    }
  }
  for (const auto& [request, code] : {std::pair{scale::struct_unscale_oper1, 0xB0},
                                     std::pair{scale::struct_unscale_internal_oper1, 0xB6}}) {
    if (const std::int32_t b = req[static_cast<std::size_t>(request)]; b != 0) {
      emit_struct_scale(p, static_cast<std::uint8_t>(code), b);
    }
  }
  if (temp && !(word == oper::compare && register_form)) {
    inc(p, 2);
    emit_record(p.io, CodeSet::primary, st_oper1, static_cast<std::uint8_t>(o.result_type));
    dec(p, 2);
  }

  // 24.
  return finish();
}

}  // namespace vccpa
