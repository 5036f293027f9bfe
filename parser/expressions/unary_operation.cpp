// Unary minus, complement and logical not: the operand's load, the unary record and the
// result in __oper1 or a temporary; a literal operand is folded into a new literal instead.
#include "parser/expressions/unary_operation.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "parser/expressions/constant_folding.h"
#include "parser/expressions/operands.h"
#include "parser/expressions/operation.h"
#include "parser/expressions/result_placement.h"
#include "parser/frame/parser.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace ps = pass_support;
using formats::CodeSet;

namespace {

inline constexpr std::uint8_t ld_oper1 = 0x68, ld_oper1_ind = 0x6C, ld_oper1_addr = 0x6E, st_oper1 = 0x71;
inline constexpr std::uint8_t char_oper1_to_int = 0x8B, long_oper1_to_int = 0x8D;
// Second set.
inline constexpr std::uint8_t reg_transfer_6b = 0x6B, reg_transfer_6d = 0x6D, reg_transfer_74 = 0x74;

void primary(Parser& p, std::uint8_t code, int modifier) {
  emit_record(p.io, CodeSet::primary, code, static_cast<std::uint8_t>(modifier));
}
void second(Parser& p, std::uint8_t code, int modifier) {
  emit_record(p.io, CodeSet::second, code, static_cast<std::uint8_t>(modifier));
}

// The second-set register form of a unary record word.
std::uint8_t register_form_code(std::uint16_t word) {
  switch (word) {
    case unary::neg: return 0x5E;
    case unary::neg_equals: return 0x5F;
    case unary::bit_not: return 0x60;
    case unary::not_equals: return 0x61;
    case unary::zero_or_one: return 0x62;
    default: return 0x63;
  }
}

// The literal operand folded: its text replaced by the result.
void fold_literal(Parser& p, std::uint16_t word, operand_entry& e) {
  const bool negate = word == unary::neg || word == unary::neg_equals;
  const bool complement = word == unary::bit_not || word == unary::not_equals;
  char text[operand_text_size];
  if (e.opnd_literal_type == ps::class_float || e.opnd_literal_type == ps::class_double) {
    const double d = std::strtod(std::string(e.text_view()).c_str(), nullptr);
    if (complement) {
      report(p.diag, msg::illegal_floating_point);
      return;
    }
    if (negate) {
      std::string negated;
      const int n = floating_literal_text(-d, negated) ? std::snprintf(text, sizeof text, "%s", negated.c_str()) : -1;
      if (n < 0 || static_cast<std::size_t>(n) >= sizeof text) {
        report(p.diag, msg::illegal_floating_point);
        return;
      }
    } else {
      // The logical not of a floating value is the integer 0 or 1.
      std::snprintf(text, sizeof text, "%xh", d == 0 ? 1u : 0u);
      e.opnd_literal_type = ps::class_char;
    }
    e.set_text(text);
    return;
  }
  integer_constant c;
  c.bits = static_cast<std::uint32_t>(literal_value(e.text_view()));
  c.type_class = e.opnd_literal_type;
  c.is_unsigned = (e.s.sy_kind & kind::is_unsigned) != 0;
  fold_integer_unary(negate ? unary_fold::negate : complement ? unary_fold::complement : unary_fold::logical_not, c);
  if (!negate && !complement) {
    std::snprintf(text, sizeof text, "%xh", static_cast<unsigned>(c.bits));
  } else if (c.is_unsigned && c.type_class == ps::class_int) {
    std::snprintf(text, sizeof text, "%lu", static_cast<unsigned long>(c.bits));
  } else {
    // (A complemented char is a small negative number: a hexadecimal text of 32 bits would be
    // too large for a char's load.)
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(static_cast<std::int32_t>(c.bits)));
  }
  e.opnd_literal_type = c.type_class;
  if (c.is_unsigned) e.s.sy_kind |= kind::is_unsigned;
  else e.s.sy_kind &= static_cast<std::uint8_t>(~kind::is_unsigned);
  e.set_text(text);
}

}  // namespace

int unary_operation(Parser& p, std::uint16_t word, int pointer_flag, int /*unused*/) {
  ExpressionState& x = p.expr;
  const ps::compiler_state& cs = ps::state();
  load_left_operand(p);
  operand_view& v = x.left_view;
  operand_entry& e = *v.vw_entry;
  auto finish = [&] {
    x.in_place_unary_flag = false;
    x.register_form_flag = false;
    return 0;
  };
  const bool in1 = (v.vw_state & opnd::in_oper1) != 0;
  const bool reg = (v.vw_kind & kind::register_variable) != 0;
  warn_unassigned(p, e);
  x.release_temp_flag = !x.in_place_unary_flag;
  // "!p" is valid C for a pointer: the int 1 when it is null, else 0.
  if (pointer_flag == 0 && v.vw_indirection != 0 && word != unary::zero_or_one) {
    report(p.diag, msg::illegal_pointer_operation);
  }
  if ((v.vw_struct_flags & struct_flag::tag) != 0) report(p.diag, msg::structure_definition_not_structure, {e.s.name()});

  // The load.
  int k = 0;
  if (operand_is_address(v)) {
    emit_operand_record(p, e);
    emit_word(p.io, 0x4501);
    if (!in1) primary(p, operand_is_held(v) ? ld_oper1 : ld_oper1_addr, type_pointer_code);
    k = type_pointer_code;
  } else if (v.vw_indirection != 0 && (v.vw_value_type & value_type::literal) == 0) {
    emit_operand_record(p, e);
    emit_word(p.io, 0x4501);
    k = type_pointer_code;
    if (reg) x.register_form_flag = true;
    else if (!in1) primary(p, ld_oper1, type_pointer_code);
  } else if (v.vw_value_type == value_type::literal) {
    if (word != unary::identity) fold_literal(p, word, e);
    return finish();
  } else {
    emit_operand_record(p, e);
    emit_word(p.io, 0x4501);
    if ((v.vw_state & opnd::through_pointer) != 0) {
      const int base = type_code_of_class(v.vw_base_type);
      k = base != 0 ? base : v.vw_type_code;
      if (reg) {
        second(p, reg_transfer_6b, k);
      } else {
        if (!in1) primary(p, ld_oper1, type_pointer_code);
        primary(p, ld_oper1_ind, k);
      }
    } else {
      k = v.vw_type_code;
      if (reg) second(p, reg_transfer_74, k);
      else if (!in1) primary(p, ld_oper1, k);
    }
  }

  // Where the result goes. A logical not gives an int 0 or 1: a char or long operand's result
  // is converted, and the truth value of a pointer is an int as it stands.
  const bool pointer_truth = word == unary::zero_or_one && k == type_pointer_code;
  const bool logical = word == unary::zero_or_one && k >= 1 && k <= 3;
  const bool truth = logical && k != 2;
  const int rk = (truth || pointer_truth) ? 2 : k;
  const bool t = needs_temporary(p) != 0;
  if (!t) x.temp_offset = 0;
  switch (rk) {
    case 1: if (t) alloc_temp_char(p); v.vw_value_type = ps::class_char; break;
    case 2: if (t) alloc_temp_int(p); v.vw_value_type = ps::class_int; break;
    case 3: if (t) alloc_temp_long(p); v.vw_value_type = ps::class_long; break;
    case 4: if (t) alloc_temp_float(p); v.vw_value_type = ps::class_float; break;
    case 5: if (t) alloc_temp_double(p); v.vw_value_type = ps::class_double; break;
    case type_pointer_code:
      if (t) alloc_temp_far_pointer(p);
      v.vw_value_type = cs.pointer_kinds[ps::pk_far].pointer_class;
      break;
    default: break;
  }

  // The entry becomes the result.
  e.s.sy_offset = t ? x.temp_offset : 0;
  e.s.sy_kind = static_cast<std::uint8_t>((t ? kind::temporary : 0) | (logical ? 0 : (v.vw_kind & kind::is_unsigned)) |
                                          (x.register_form_flag ? kind::register_variable : 0));
  e.s.sy_struct_flags = v.vw_struct_flags;
  if ((v.vw_struct_flags & struct_flag::structure_typed) != 0) {
    v.vw_value_type = cs.pointer_kinds[ps::pk_far].element_address_class;
  }
  e.opnd_state = t ? 0 : opnd::in_oper1;
  e.s.sy_value_type = v.vw_value_type;
  if (pointer_truth) {
    e.s.sy_base_type = e.s.sy_struct_flags = 0;
    e.s.sy_indirection = 0;
    e.s.sy_dim_count = 0;
    e.opnd_dims_left = 0;
  }
  if (truth) e.s.sy_base_type = v.vw_value_type;
  if (t) {
    emit_word(p.io, 0x4601);
    x.release_temp_flag = false;
    emit_operand_record(p, e);
    emit_word(p.io, 0x4502);
  }

  // The operation, and the store into the temporary.
  if (word == unary::identity) {
    // The value in __oper1 is the result.
  } else if (x.register_form_flag) {
    second(p, register_form_code(word), k);
  } else {
    v.vw_kind &= static_cast<std::uint8_t>(~kind::register_variable);
    emit_word(p.io, static_cast<std::uint16_t>(word | static_cast<unsigned>(k)));
  }
  if (truth) primary(p, k == 1 ? char_oper1_to_int : long_oper1_to_int, 0);
  if (t) {
    emit_word(p.io, 0x4601);
    if ((v.vw_kind & kind::register_variable) != 0) second(p, reg_transfer_6d, rk);
    else primary(p, st_oper1, rk);
    emit_word(p.io, 0x4501);
  }
  return finish();
}

}  // namespace vccpa
