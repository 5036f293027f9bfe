// The loads of a binary operation's operands into __oper1 and __oper2, and the records that
// convert the two accumulators to the operation's type.
#include <array>
#include <utility>

#include "parser/expressions/operands.h"
#include "parser/expressions/operation.h"
#include "parser/frame/parser.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace ps = pass_support;
using formats::CodeSet;

namespace {

inline constexpr std::uint8_t ld_oper1 = 0x68, ld_oper2 = 0x69, ld_oper1_immed = 0x6A, ld_oper2_immed = 0x6B,
                              ld_oper1_ind = 0x6C, ld_oper1_addr = 0x6E, ld_oper2_addr = 0x6F,
                              move_oper1_oper2 = 0x75, save_oper1_from_oper2_ld = 0xC6,
                              restore_oper1_from_oper2_ld = 0xC7;
// Second set.
inline constexpr std::uint8_t reg_transfer_6b = 0x6B, reg_transfer_74 = 0x74, reg_transfer_75 = 0x75;

void primary(Parser& p, std::uint8_t code, int modifier) {
  emit_record(p.io, CodeSet::primary, code, static_cast<std::uint8_t>(modifier));
}
void second(Parser& p, std::uint8_t code, int modifier) {
  emit_record(p.io, CodeSet::second, code, static_cast<std::uint8_t>(modifier));
}

bool reg(const operand_view& v) { return (v.vw_kind & kind::register_variable) != 0; }
bool banked(const operand_view& v) { return (v.vw_place_flags & place_flag::banked) != 0; }
bool struct_typed(const operand_view& v) { return (v.vw_struct_flags & struct_flag::structure_typed) != 0; }

// How the right operand is loaded.
enum class right_class { held_address, address, register_pointer, pointer, constant, register_value, other };

right_class classify_right(const operand_view& r) {
  if (operand_is_address(r)) return operand_is_held(r) ? right_class::held_address : right_class::address;
  if (operand_is_pointer(r) && !operand_is_constant(r)) return reg(r) ? right_class::register_pointer : right_class::pointer;
  if (operand_is_constant(r)) return right_class::constant;
  if (reg(r)) return right_class::register_value;
  return right_class::other;
}

// The variant nibble of move_oper1_oper2 for the operand moved.
int move_variant(const Parser& p, const operand_view& moved, bool forced_internal) {
  if (banked(moved)) return 0xE0;
  if (p.opt.internal_flag &&
      (forced_internal || (moved.vw_place_flags & place_flag::internal) != 0 || (moved.vw_qual_flags & qual_flag::is_const) != 0)) {
    return 0xF0;
  }
  return 0;
}

// The cell of a conversion from one code to another (1 to 5 each, unequal): 0 to 19 in the
// order of the records (by target, then by source without the target), or -1.
int conversion_cell(int from, int to) {
  if (to == 10) to = 2;  // a banked pointer converts as int
  if (from < 1 || from > 5 || to < 1 || to > 5 || from == to) return -1;
  return (to - 1) * 4 + (from < to ? from - 1 : from - 2);
}

bool floating_code(int code) { return code == 4 || code == 5; }

int banked_pointer_code() { return ps::state().pointer_kinds[ps::pk_banked].pointer_record_type; }

// The conversion of one accumulator (oper2: the twin record, one code up). The message comes
// once before the record for a floating target, or before the record of a floating source.
void conversion(Parser& p, int from, int to, int floating_flag, bool oper2) {
  const int target = to == 10 ? 2 : to;
  bool reported = false;
  if (floating_flag == 0 && floating_code(target)) {
    report(p.diag, msg::illegal_floating_point);
    reported = true;
  }
  const int cell = conversion_cell(from, to);
  if (cell < 0) return;
  if (floating_flag == 0 && floating_code(from) && !reported) report(p.diag, msg::illegal_floating_point);
  const int code = 0x83 + cell * 2 + (oper2 ? 1 : 0);
  ExpressionState& x = p.expr;
  if (oper2 && reg(x.right_view)) {
    if (ps::state().floating_pt_flag == 0 && (floating_code(from) || floating_code(target))) {
      second(p, reg_transfer_75, from);
      primary(p, static_cast<std::uint8_t>(code), 0);
    } else {
      second(p, static_cast<std::uint8_t>(0x8C + cell), 0);
    }
    x.register_form_flag = false;
    return;
  }
  primary(p, static_cast<std::uint8_t>(code), 0);
}

// Register-operation permissions by operator group (compare; multiply; divide; remainder,
// each with its unsigned form) and right type code 1 to 5. This target permits none.
constexpr std::array<std::array<std::uint8_t, 5>, 4> register_operation_permissions{};

bool register_operation_permitted(std::uint16_t word, int right_type) {
  int group = -1;
  if (word == oper::compare) group = 0;
  else if (word == oper::mult || word == oper::uns_mult) group = 1;
  else if (word == oper::div || word == oper::uns_div) group = 2;
  else if (word == oper::mod || word == oper::uns_mod) group = 3;
  if (group < 0 || right_type < 1 || right_type > 5) return false;
  return register_operation_permissions[static_cast<std::size_t>(group)][static_cast<std::size_t>(right_type - 1)] != 0;
}

// The load of the right operand into __oper2 (way 1 and 2).
void load_into_oper2(Parser& p, std::uint16_t word, right_class c, int t, int floating_flag) {
  ExpressionState& x = p.expr;
  OperationState& o = x.operation;
  switch (c) {
    case right_class::held_address: primary(p, ld_oper2, t); break;
    case right_class::address: primary(p, ld_oper2_addr, t); break;
    case right_class::pointer:
    case right_class::other: primary(p, ld_oper2, t); break;
    case right_class::constant: primary(p, ld_oper2_immed, t); break;
    case right_class::register_pointer:
      if (x.scale_requests[scale::oper2] != 0 || x.scale_requests[scale::internal_oper2] != 0) {
        second(p, reg_transfer_75, type_pointer_code);
        o.right_type = t;
        emit_oper2_conversion(p, floating_flag, false);
        x.register_form_flag = false;
      } else {
        x.register_form_flag = true;
      }
      return;
    case right_class::register_value:
      x.register_form_flag = register_operation_permitted(word, o.right_type);
      if (!x.register_form_flag) {
        second(p, reg_transfer_75, o.right_type);
        emit_oper2_conversion(p, floating_flag, false);
      }
      return;
  }
  o.right_type = t;
  emit_oper2_conversion(p, floating_flag, false);
}

void exchange_request_halves(ExpressionState& x) {
  for (int i = 0; i < scale::pairs_end; i += 2) {
    std::swap(x.scale_requests[static_cast<std::size_t>(i)], x.scale_requests[static_cast<std::size_t>(i + 1)]);
  }
}

}  // namespace

void load_second_operand(Parser& p, std::uint16_t word, int floating_flag) {
  ExpressionState& x = p.expr;
  OperationState& o = x.operation;
  if (o.mode_kept) return;
  const operand_view& l = x.left_view;
  const operand_view& r = x.right_view;
  const right_class c = classify_right(r);
  const bool pointer_class = c == right_class::held_address || c == right_class::address ||
                             c == right_class::register_pointer || c == right_class::pointer;
  // An address widened for a compare with a three-byte pointer is loaded as one.
  const int t = !pointer_class                                  ? o.right_type
                : o.widen_right && c == right_class::address ? banked_pointer_code()
                                                              : type_pointer_code;

  if (!o.left_in_oper1 && !o.right_in_oper1) {
    load_into_oper2(p, word, c, t, floating_flag);
  } else if (o.left_in_oper1 && !o.swapped_in) {
    // The pair names what __oper1 holds now: the left value, not yet converted (a char is
    // kept in the A register, which the load of __oper2 may use).
    primary(p, save_oper1_from_oper2_ld, o.left_type);
    load_into_oper2(p, word, c, t, floating_flag);
    primary(p, restore_oper1_from_oper2_ld, o.left_type);
  } else if (o.left_in_oper1) {
    // The left value moves to __oper2 and the right operand is loaded into __oper1.
    const bool forced = operand_is_pointer(l) || struct_typed(l) || operand_is_constant(l);
    emit_word(p.io, 0x4601);
    primary(p, move_oper1_oper2, move_variant(p, l, forced) | o.left_type);
    emit_word(p.io, 0x4501);
    exchange_request_halves(x);
    o.right_type = o.left_type;
    emit_oper2_conversion(p, floating_flag, true);
    switch (c) {
      case right_class::held_address:
      case right_class::pointer:
      case right_class::other: primary(p, ld_oper1, t); break;
      case right_class::address: primary(p, ld_oper1_addr, t); break;
      case right_class::constant: primary(p, ld_oper1_immed, t); break;
      case right_class::register_pointer:
      case right_class::register_value: second(p, reg_transfer_74, t); break;
    }
    o.left_type = t;
    o.exchanged = true;
  } else {
    // The right value moves from __oper1 to __oper2, where its scale requests already point;
    // its conversion is written at its own operand number.
    emit_word(p.io, 0x4601);
    primary(p, move_oper1_oper2, move_variant(p, r, operand_is_constant(r)) | t);
    emit_word(p.io, 0x4501);
    o.right_type = t;
    emit_oper2_conversion(p, floating_flag, false);
  }
}

void load_first_operand(Parser& p) {
  ExpressionState& x = p.expr;
  const OperationState& o = x.operation;
  const operand_view& l = x.left_view;
  const operand_view& r = x.right_view;
  if (operand_is_address(l)) {
    primary(p, operand_is_held(l) ? ld_oper1 : ld_oper1_addr,
            o.widen_left && !operand_is_held(l) ? banked_pointer_code() : type_pointer_code);
  } else if (operand_is_pointer(l) && !operand_is_constant(l)) {
    if (reg(l)) second(p, reg_transfer_74, type_pointer_code);
    else primary(p, ld_oper1, type_pointer_code);
  } else if (operand_is_constant(l)) {
    const bool pointer_right = struct_typed(r) || operand_is_pointer(r);
    primary(p, ld_oper1_immed, pointer_right ? pointer_record_type_of(r) : o.result_type);
  } else if ((l.vw_state & opnd::through_pointer) != 0) {
    if (reg(l)) {
      second(p, reg_transfer_6b, o.left_type);
    } else {
      primary(p, ld_oper1, type_pointer_code);
      primary(p, ld_oper1_ind, o.left_type);
    }
  } else if (reg(l)) {
    second(p, reg_transfer_74, o.left_type);
  } else {
    primary(p, ld_oper1, o.left_type);
  }
}

void emit_oper1_conversion(Parser& p, int floating_flag) {
  const OperationState& o = p.expr.operation;
  conversion(p, o.left_type, o.result_type, floating_flag, false);
}

void emit_oper2_conversion(Parser& p, int floating_flag, bool wrapped) {
  const OperationState& o = p.expr.operation;
  if (wrapped) emit_word(p.io, 0x4601);
  conversion(p, o.right_type, o.result_type, floating_flag, true);
  if (wrapped) emit_word(p.io, 0x4501);
}

}  // namespace vccpa
