// The conditional operator D ? E : F and the cast. The walk has written D's jumps and the "?PLC"
// label of the '?' before E; the '?' brings E into __oper1 and jumps over F; the ':' writes the
// two ends where each value is converted to the result type. A cast converts or retypes.
#include "parser/expressions/conditional_cast.h"

#include "parser/declarations/declarators.h"
#include "parser/expressions/control_operands.h"
#include "parser/expressions/integer_types.h"
#include "parser/expressions/operands.h"
#include "parser/expressions/result_placement.h"
#include "parser/expressions/value_kinds.h"
#include "parser/statements/label_state.h"

namespace vccpa {

using namespace ctl;

namespace {

inline constexpr std::uint8_t st_oper1_code = st_oper1;

// Cast descriptor bytes (the text of the cast node's right operand).
struct cast_type {
  int code = 0;       // 1 char, 2 int, 3 long, 4 float, 5 double, 6 short, 8 structure
  int stars = 0;      // pointer levels
  bool unsigned_mark = false;
  int pointer_kind = 0;  // 11 banked, 12 near, 13 far, 0 none
  bool function_pointer = false;  // a pointer to function: stars counts its own level
  bool function_pointers = false;  // a pointer to pointers to function: stars counts both levels
  // A pointer to pointers to function pointers (function_pointers too): its elements are shaped
  // as pointers to function pointers.
  bool function_pointer_pointers = false;
  bool kind_word = false;  // the pointer kind was named by a word, not the model's default
};

cast_type descriptor(const operand_entry& t) {
  cast_type d;
  d.code = static_cast<unsigned char>(t.text[0]);
  d.stars = static_cast<unsigned char>(t.text[1]);
  d.unsigned_mark = t.text[2] == 7;
  d.pointer_kind = static_cast<unsigned char>(t.text[3]);
  d.function_pointer = t.text[cast_function_pointer_byte] == cast_function_pointer;
  d.function_pointer_pointers = t.text[cast_function_pointer_byte] == cast_function_pointer_pointers;
  d.function_pointers = t.text[cast_function_pointer_byte] == cast_function_pointers || d.function_pointer_pointers;
  d.kind_word = t.text[cast_kind_word_byte] != 0;
  return d;
}

// The kind of a cast's own pointer level, as a pointer declared with its type gets it: a kind
// word (for data also a banked declaration it stands in) names it, else the model's plain
// pointer of its family.
pointer_kind_id own_kind_of_cast(const Parser& p, const cast_type& t) {
  kind_words w;
  w.banked = t.pointer_kind == 11 && (t.kind_word || (!t.function_pointer && p.decl.banked_decl_flag));
  w.near = t.pointer_kind == 12;
  const kind_model m = p.opt.kinds();
  return t.function_pointer ? code_pointer_kind(m, w) : data_pointer_kind(m, w);
}

// The kind of a cast's own level as its size counts it: a pointer to function pointers is banked
// where code is, as a declared one is (the pointers it reaches of static storage lie in a bank),
// unless it is named near.
pointer_kind_id own_level_kind_of_cast(const Parser& p, const cast_type& t) {
  if (t.function_pointers && p.opt.large_code_flag && t.pointer_kind != 12) return pointer_kind_id::banked_data;
  return own_kind_of_cast(p, t);
}

// The kind of the pointer a cast leaves, as the value it holds has it: a pointer to function or
// to function pointers as its own level names it; a data pointer has three bytes where the
// model's data pointers take them or a word names it banked (`code_bank_held`), not by the mark
// a banked declaration around the cast gives its descriptor.
pointer_kind_id converted_kind_of_cast(const Parser& p, const cast_type& t, bool code_bank_held) {
  if (t.function_pointer || t.function_pointers) return own_level_kind_of_cast(p, t);
  return t.pointer_kind == 11 && code_bank_held ? pointer_kind_id::banked_data : pointer_kind_id::data;
}

// Under large data with -i the model's plain data pointer has two bytes, as a declared one
// has: a cast names a banked pointer there only by a kind word (or in a banked declaration),
// not by the model's banked mark its descriptor carries.
bool two_byte_model_cast(const Parser& p, const cast_type& t) {
  return p.opt.large_data_flag && p.opt.internal_flag && !t.kind_word && !p.decl.banked_decl_flag;
}

// The type class of a cast's type code.
std::uint8_t class_of_cast_code(int code) {
  switch (code) {
    case 1: return ps::class_char;
    case 2: return ps::state().int_class;
    case 3: return ps::class_long;
    case 4: return ps::class_float;
    case 5: return ps::class_double;
    case 6: return ps::state().short_class;
    default: return 0;
  }
}

// A temporary for a value of type class cls; false when none could be had.
bool temporary_of_class(Parser& p, std::uint8_t cls) {
  switch (cls) {
    case ps::class_char: return alloc_temp_char(p);
    case ps::class_int: return alloc_temp_int(p);
    case ps::class_long: return alloc_temp_long(p);
    case ps::class_float: return alloc_temp_float(p);
    case ps::class_double: return alloc_temp_double(p);
    case ps::class_banked_address: return alloc_temp_banked(p);
    default: return false;
  }
}

// The usual arithmetic conversion of two type codes 1 to 5.
int usual_type(int d, int i) {
  if (d < 1 || d > 5) return i;
  if (i < 1 || i > 5) return d;
  return d > i ? d : i;
}

// operand(e) with release and dec 1.
void operand_released(Parser& p, operand_entry& e) {
  p.expr.release_temp_flag = true;
  emit_operand_record(p, e);
  p.expr.release_temp_flag = false;
  dec(p);
}

// inc 1, operand(e) without release, dec 1, st_oper1 with type, dec 1.
void store_result(Parser& p, operand_entry& e, int type) {
  inc(p);
  emit_operand_record(p, e);
  dec(p);
  primary(p, st_oper1_code, type);
  dec(p);
}

// The value of a non-address, non-pointer operand into __oper1 with type code `type`: reached
// through a pointer, in a register variable, or loaded unless it is there already.
void load_value(Parser& p, const operand_view& v, int type) {
  if (through_pointer(v)) {
    if (is_reg(v)) {
      second(p, reg_transfer_6b, type);
    } else {
      if (!in_oper1(v)) primary(p, ld_oper1, type_pointer);
      primary(p, ld_oper1_ind, type);
    }
  } else if (is_reg(v)) {
    second(p, reg_transfer_74, type);
  } else if (!in_oper1(v)) {
    primary(p, ld_oper1, type);
  }
}

}  // namespace

// The number 0 loaded as a banked pointer: a three-byte null, or the bank byte of the common
// memory under a two-byte address loaded into the low bytes after it.
void load_banked_zero(Parser& p) {
  operand_entry zero{};
  zero.set_text("0");
  zero.s.sy_value_type = value_type::literal;
  zero.opnd_literal_type = ps::class_int;
  emit_operand_record(p, zero);
  dec(p);
  primary(p, ld_oper1_immed, type_banked_pointer);
}

// A two-byte value (in __oper1, a temporary or a register variable) widened in __oper1 with the
// bank byte of the common memory it points into: the number 0 loaded as a banked pointer, then
// the two bytes over its low bytes. A value in __oper1 is parked in a temporary first.
void widen_in_oper1(Parser& p, operand_entry& e) {
  ExpressionState& x = p.expr;
  if ((e.opnd_state & opnd::in_oper1) != 0 && alloc_temp_far_pointer(p)) {
    e.s.sy_offset = x.temp_offset;
    e.s.sy_kind = static_cast<std::uint8_t>((e.s.sy_kind & ~kind::register_variable) | kind::temporary);
    e.opnd_state &= static_cast<std::uint8_t>(~opnd::in_oper1);
    emit_operand_record(p, e);
    dec(p);
    primary(p, st_oper1_code, type_pointer);
  }
  load_banked_zero(p);
  const bool reg = (e.s.sy_kind & kind::register_variable) != 0;
  operand_released(p, e);
  if (reg) second(p, reg_transfer_74, type_pointer);
  else primary(p, ld_oper1, type_pointer);
}

namespace {

// A structure object (not a pointer to one) is chosen by its address, as an array is.
bool structure_object(const operand_view& v) { return is_struct_typed(v) && v.vw_indirection == 0; }

// An address into __oper1 unless it is there: a held address is loaded, another by address.
void load_address(Parser& p, const operand_view& v) {
  if (!in_oper1(v)) primary(p, held_address(v) ? ld_oper1 : ld_oper1_addr, type_pointer);
}

}  // namespace

int handle_question(Parser& p) {
  ExpressionState& x = p.expr;
  function_as_address(x.entry(x.node(x.node(x.current_node).right).operand_no));
  load_left_operand(p);
  load_right_operand(p);
  operand_view e = x.right_view;
  operand_entry& d_entry = *x.left_view.vw_entry;
  operand_entry& e_entry = *e.vw_entry;
  const bool temp = needs_temporary(p) != 0;
  x.register_form_flag = false;
  const pointer_value true_kind = value_kind(p, e);
  x.question_true_kind[static_cast<std::size_t>(x.current_node)] = true_kind.kind;
  x.question_true_place[static_cast<std::size_t>(x.current_node)] = true_kind.place;
  x.question_true_levels[static_cast<std::size_t>(x.current_node)] = pointed_levels(p, e);
  operand_released(p, e_entry);
  x.question_true_value[static_cast<std::size_t>(x.current_node)] =
      is_literal(e) ? integer_operand_of(e_entry) : integer_operand{};
  d_entry = e_entry;

  int right_type = 0;
  if (is_address(e) || structure_object(e)) {
    right_type = type_pointer;
    load_address(p, e);
  } else if (is_pointer(e) && !is_literal(e)) {
    right_type = type_pointer;
    if (is_reg(e)) x.register_form_flag = true;
    else if (!in_oper1(e)) primary(p, ld_oper1, type_pointer);
  } else if (is_literal(e) && is_pointer(e)) {
    // A constant cast to a pointer ("(void *)0") is the whole pointer it names, whatever type
    // it points to.
    right_type = type_pointer;
    primary(p, ld_oper1_immed, pointer_record_type(e));
  } else if (is_literal(e)) {
    right_type = code_of_class(e.vw_literal_type);
    primary(p, ld_oper1_immed, right_type);
  } else if (through_pointer(e)) {
    right_type = code_of_class(e.vw_base_type);
    load_value(p, e, right_type);
  } else {
    right_type = code_of_class(e.vw_value_type);
    load_value(p, e, right_type);
  }

  std::uint8_t cls = 0;
  std::uint8_t base = e.vw_base_type;
  bool got = false;
  if (right_type >= 1 && right_type <= 5) {
    cls = class_of_code(right_type);
    got = temp && temporary_of_class(p, cls);
  } else {
    // A banked pointer or address keeps its three bytes, and its class says so.
    cls = banked(e) ? banked_kind().pointer_class : far_kind().pointer_class;
    got = temp && (banked(e) ? alloc_temp_banked_pointer(p) : alloc_temp_far_pointer(p));
  }
  operand_entry& r = d_entry;
  r.s.sy_offset = got ? x.temp_offset : 0;
  if (got) r.s.sy_kind |= kind::temporary;
  else r.s.sy_kind &= static_cast<std::uint8_t>(~kind::temporary);
  r.s.sy_kind &= static_cast<std::uint8_t>(~kind::register_variable);
  r.opnd_state = got ? 0 : opnd::in_oper1;
  if (is_struct_typed(e)) {
    r.s.sy_struct_flags |= struct_flag::structure_typed;
    cls = banked(e) && right_type == type_pointer ? banked_kind().element_address_class
                                                  : far_kind().element_address_class;
  }
  if (x.register_form_flag) r.s.sy_kind |= kind::register_variable;
  r.s.sy_value_type = cls;
  r.s.sy_base_type = base;
  if (got) store_result(p, r, right_type);
  const LabelStates& l = p.flow.labels;
  labelled(p, jump, "?TER", l.bottom_label);
  labelled(p, label, x.node(x.current_node).extra == 1 ? "?MOT" : "?BOL", l.bottom_label);
  return 0;
}

int handle_colon(Parser& p) {
  ExpressionState& x = p.expr;
  function_as_address(x.entry(x.node(x.node(x.current_node).right).operand_no));
  load_left_operand(p);
  load_right_operand(p);
  const operand_view r = x.left_view;
  const operand_view f = x.right_view;
  operand_entry& re = *r.vw_entry;
  operand_entry& fe = *f.vw_entry;
  const bool temp = needs_temporary(p) != 0;
  const std::int32_t n = p.flow.labels.bottom_label;
  const std::int32_t m = p.flow.labels.else_label;
  labelled(p, jump, "?MOT", n);

  if (is_pointer(r) && is_pointer(f) && r.vw_base_type != f.vw_base_type && !is_void_pointer(r) && !is_void_pointer(f)) {
    report(p.diag, msg::pointers_different_sizes);
  }
  if (is_tag(r)) report(p.diag, msg::structure_definition_not_structure, {re.s.name()});
  else if (is_tag(f)) report(p.diag, msg::structure_definition_not_structure, {fe.s.name()});

  const int far_pointer = far_kind().pointer_record_type;
  // A constant cast to a pointer ("(void *)0") is a pointer too, whatever type it points to.
  const auto type_of = [](const operand_view& v) {
    if (is_address(v) || structure_object(v) || is_pointer(v)) return type_pointer;
    if (is_literal(v)) return code_of_class(v.vw_literal_type);
    return code_of_class(v.vw_value_type);
  };
  const int left_type = type_of(r);
  int right_type = type_of(f);
  const integer_operand& true_value = x.question_true_value[static_cast<std::size_t>(x.node(x.current_node).left)];
  const bool true_is_null = true_value.literal && true_value.value == 0;
  // (A null cast to a pointer is one too, as the '?' takes it.)
  const bool false_is_null_pointer = is_literal(f) && fe.opnd_literal_type != ps::class_float &&
                                     fe.opnd_literal_type != ps::class_double && literal_value(fe.text_view()) == 0;
  const bool false_is_null = false_is_null_pointer && f.vw_indirection == 0;
  // A null cast to a pointer type of three bytes ("(bstr)0", "(bhandler)0") is a null of that
  // kind, as a pointer declared with the type would hold.
  const auto three_byte_null = [](const operand_view& v, bool null) {
    const known_kind k = null && is_pointer(v) ? level_kind(v, v.vw_indirection) : known_kind{};
    return k && holds_bank(*k) ? k : known_kind{};
  };
  const known_kind true_null_kind = three_byte_null(r, true_is_null);
  const known_kind false_null_kind = three_byte_null(f, false_is_null_pointer);
  // A choice whose pointers and addresses are all banked is a banked pointer: three bytes from
  // either side to the result and its temporary. A null of a data pointer type beside such an
  // arm goes as the three-byte null.
  const auto three_byte_arm = [](const operand_view& v, const known_kind& null_kind) {
    return banked(v) || static_cast<bool>(null_kind);
  };
  const auto banked_or_not_pointer = [&](const operand_view& v, int type, const known_kind& null_kind, bool null) {
    return type != type_pointer || three_byte_arm(v, null_kind) || (null && !code_value(v));
  };
  bool banked_choice = (left_type == type_pointer || right_type == type_pointer) &&
                       banked_or_not_pointer(r, left_type, true_null_kind, true_is_null) &&
                       banked_or_not_pointer(f, right_type, false_null_kind, false_is_null_pointer) &&
                       ((left_type == type_pointer && three_byte_arm(r, true_null_kind)) ||
                        (right_type == type_pointer && three_byte_arm(f, false_null_kind)));
  // The kind of a banked choice's own level where an arm names it: the result is a pointer of
  // that kind, whatever levels the arm its entry comes from has.
  known_kind choice_kind = true_null_kind ? true_null_kind : false_null_kind;
  // A three-byte data pointer (or an address in a bank) against a two-byte one: the choice is
  // the three-byte kind, and the two-byte arm goes through the one conversion between kinds: an
  // address of common memory is widened with the common bank byte, any other is refused.
  bool widen_true = false, widen_false = false;
  const auto data_arm = [&](const operand_view& v, int type, const known_kind& null_kind) {
    return type == type_pointer && (!is_literal(v) || null_kind) && !code_value(v) && !structure_object(v);
  };
  if (data_arm(r, left_type, true_null_kind) && data_arm(f, right_type, false_null_kind)) {
    const auto question = static_cast<std::size_t>(x.node(x.current_node).left);
    const pointer_value true_kind{x.question_true_kind[question], x.question_true_place[question]};
    const pointer_value false_kind = value_kind(p, f);
    const levels_below& true_levels = x.question_true_levels[question];
    const levels_below false_levels = pointed_levels(p, f);
    const bool true_three = holds_bank(true_kind.kind);
    const pointer_value& three = true_three ? true_kind : false_kind;
    const pointer_value& two = true_three ? false_kind : true_kind;
    const levels_below& three_levels = true_three ? true_levels : false_levels;
    const levels_below& two_levels = true_three ? false_levels : true_levels;
    // Beside a null cast to a three-byte type the two-byte arm goes as that cast of it would: a
    // two-byte data pointer's value points outside the banks, which the common bank byte reaches.
    const bool three_is_null = static_cast<bool>(true_three ? true_null_kind : false_null_kind);
    const address_place two_place = three_is_null ? address_place::common : two.place;
    if (!banked_choice && true_three != holds_bank(false_kind.kind) && three.place != address_place::common) {
      banked_choice = true;
      choice_kind = three.kind;
      switch (convert_pointer(two.kind, two_place, three.kind, pointer_use::choice, two_levels, three_levels)) {
        case conversion_outcome::widened: (true_three ? widen_false : widen_true) = true; break;
        case conversion_outcome::refused: report(p.diag, msg::banked_data_mismatch); break;
        default: break;
      }
    } else if (true_three == holds_bank(false_kind.kind) &&
               convert_pointer(false_kind.kind, false_kind.place, true_kind.kind, pointer_use::choice, false_levels,
                               true_levels) == conversion_outcome::refused) {
      // Arms of one size whose pointers point to pointers of different sizes.
      report(p.diag, msg::banked_data_mismatch);
    }
  }
  // Two code arms (functions, pointers to function): a call through the choice reads the
  // pointer it returns by one size, so the pointers the arms' functions return must agree in
  // size at every level, as where either is given to a pointer to function.
  if (code_value(r) && code_value(f) && !is_literal(r) && !is_literal(f) &&
      levels_differ_in_size(x.question_true_levels[static_cast<std::size_t>(x.node(x.current_node).left)],
                            pointed_levels(p, f))) {
    report(p.diag, msg::banked_data_mismatch);
  }
  // A function of the common code beside a banked function (or a three-byte pointer to
  // function) where code is not banked: the choice is a banked code address, the common
  // function's address widened with the common code's bank byte, as it is stored where it is
  // given to a banked pointer to function.
  bool widen_function_true = false, widen_function_false = false;
  // Two banked functions (or banked pointers to function) where code is not banked: the choice
  // is the banked code address either is. So is one between such an arm and the null pointer
  // constant, which goes as the three-byte null.
  const auto banked_code_arm = [&p](const operand_view& v) {
    return !is_literal(v) && banked(v) && (is_function(v) || banked_code_pointer(p, v));
  };
  // (Two nulls make one only where either is a banked code pointer's, "(bhandler)0".)
  const auto banked_code_null = [](const known_kind& null_kind) {
    return null_kind && *null_kind == pointer_kind_id::banked_code;
  };
  const bool banked_code_arms =
      !p.opt.large_code_flag && (banked_code_arm(r) || true_is_null) && (banked_code_arm(f) || false_is_null_pointer) &&
      (!(true_is_null && false_is_null_pointer) || banked_code_null(true_null_kind) ||
       banked_code_null(false_null_kind));
  if (banked_code_arms) banked_choice = true;
  if (!banked_choice && !p.opt.large_code_flag) {
    const auto common_function = [](const operand_view& v) { return is_function(v) && !banked(v); };
    const auto banked_code = [&](const operand_view& v, const known_kind& null_kind) {
      return (!is_literal(v) && banked(v) && (is_function(v) || is_function_pointer(v))) || banked_code_null(null_kind);
    };
    widen_function_true = common_function(r) && banked_code(f, false_null_kind);
    widen_function_false = banked_code(r, true_null_kind) && common_function(f);
    banked_choice = widen_function_true || widen_function_false;
  }
  int result_type = banked_choice ? type_banked_pointer
                    : (left_type == type_pointer || right_type == type_pointer) ? far_pointer
                                                                                : usual_type(left_type, right_type);
  // Two integer values meet by the usual arithmetic conversions of the operations.
  bool result_unsigned = is_unsigned(r) || is_unsigned(f);
  const bool integers = left_type >= 1 && left_type <= 3 && right_type >= 1 && right_type <= 3 &&
                        !is_struct_typed(r) && !is_struct_typed(f);
  if (integers) {
    const std::int32_t question = x.node(x.current_node).left;
    const integer_operand& true_literal = x.question_true_value[static_cast<std::size_t>(question)];
    const integer_operand left = true_literal.literal ? true_literal : integer_operand_of(r, false);
    const integer_operation op = usual_integer_conversion(left, integer_operand_of(f, false), false);
    result_type = op.type;
    result_unsigned = op.is_unsigned;
  }

  // A null pointer constant against a banked function where code is banked (or a pointer of
  // three bytes) is a three-byte null: the choice is a banked pointer either way.
  const auto three_bytes = [&](const operand_view& v) {
    return !is_literal(v) && banked(v) && (is_pointer(v) || is_address(v)) &&
           (is_function_pointer(v) || ((v.vw_kind & kind::function) != 0 && p.opt.large_code_flag));
  };

  const bool true_null = is_literal(r) || (true_value.literal && true_value.value == 0);
  const bool banked_null = (true_null && three_bytes(f)) || (is_literal(f) && three_bytes(r));

  // The true value, saved or still in __oper1, converted at "?TER".
  labelled(p, label, "?TER", n);
  if (widen_function_true) {
    // The function's own address is loaded again, whole, with the bank byte of the code it lies in.
    re.opnd_state &= static_cast<std::uint8_t>(~opnd::in_oper1);
    re.s.sy_kind &= static_cast<std::uint8_t>(~kind::temporary);
  }
  if (!widen_true) operand_released(p, re);
  if (widen_true) {
    // A two-byte address of common memory beside a three-byte arm.
    widen_in_oper1(p, re);
  } else if (widen_function_true) {
    primary(p, ld_oper1_addr, type_banked_pointer);
  } else if ((banked_null || banked_choice) && true_null && !is_literal(r)) {
    // A null the '?' left in two bytes (a constant, or one cast to a pointer) goes as the
    // three-byte null of the choice.
    load_banked_zero(p);
  } else if (is_address(r) || structure_object(r)) {
    load_address(p, r);
  } else if (is_pointer(r) && !is_literal(r)) {
    if (is_reg(r)) second(p, reg_transfer_74, type_pointer);
    else if (!in_oper1(r)) primary(p, ld_oper1, type_pointer);
  } else if (is_literal(r)) {
    int type = result_type;
    if (is_struct_typed(f)) type = page_zero(f) ? near_kind().pointer_record_type : far_pointer;
    else if (is_pointer(f)) type = far_pointer;
    if (banked_null || banked_choice) type = type_banked_pointer;
    primary(p, ld_oper1_immed, type);
  } else {
    load_value(p, r, left_type);
  }
  if (const std::uint8_t code = oper1_conversion(result_type, left_type);
      code != 0 && left_type != type_pointer && !(banked_null && true_null) && !banked_choice) {
    primary(p, code);
  }
  labelled(p, jump, "?EOI", m);
  labelled(p, label, "?MOT", n);
  reset_optimizer(p);

  // The false value.
  inc(p);
  // An address of common memory loaded as two bytes already is widened under them, and so is
  // one computed into __oper1 or a temporary (an array in page zero stepped, "buf + i"): its
  // label alone would drop the step.
  // (So is a pointer's value, beside a null cast to a three-byte type.)
  const bool widen_loaded_false = widen_false && (loaded_common_address(f) || in_oper1(f) || is_temporary(f) ||
                                                  (is_pointer(f) && !is_address(f) && !is_literal(f)));
  if (widen_loaded_false) widen_in_oper1(p, fe);
  else operand_released(p, fe);
  if (widen_loaded_false) {
    right_type = type_pointer;
  } else if (widen_function_false) {
    right_type = type_pointer;
    primary(p, ld_oper1_addr, type_banked_pointer);
  } else if (widen_false) {
    right_type = type_pointer;
    primary(p, ld_oper1_addr, type_banked_pointer);
  } else if (is_address(f) || structure_object(f)) {
    right_type = type_pointer;
    load_address(p, f);
  } else if (is_pointer(f) && !is_literal(f)) {
    right_type = type_pointer;
    if (is_reg(f)) x.register_form_flag = true;
    else if (!in_oper1(f)) primary(p, ld_oper1, type_pointer);
  } else if (is_literal(f)) {
    const std::uint8_t k = f.vw_literal_type;
    switch (result_type) {
      case 2:
        if (k == ps::class_char || k == ps::class_int) right_type = 2;
        break;
      case 3:
        if (k == ps::class_char || k == ps::class_int || k == ps::class_long) right_type = 3;
        break;
      case 4: right_type = 4; break;
      case 5: right_type = 5; break;
      default: break;
    }
    if (banked_choice || is_pointer(f)) right_type = type_pointer;  // a null pointer, not converted
    primary(p, ld_oper1_immed,
            banked_null || banked_choice ? type_banked_pointer : is_pointer(f) ? pointer_record_type(f) : right_type);
  } else if (is_reg(f) && !through_pointer(f)) {
    x.register_form_flag = true;
  } else {
    load_value(p, f, right_type);
  }
  if (right_type != type_pointer) {
    if (const std::uint8_t code = oper1_conversion(result_type, right_type); code != 0) {
      if (!x.register_form_flag) {
        primary(p, code);
      } else if ((right_type >= 4 || result_type >= 4) && ps::state().floating_pt_flag == 0) {
        second(p, reg_transfer_74, right_type);
        primary(p, code);
      } else {
        second(p, register_oper1_conversion(result_type, right_type));
      }
      x.register_form_flag = false;
    }
  }
  if (x.register_form_flag) second(p, reg_transfer_74, right_type);
  reset_optimizer(p);
  labelled(p, label, "?EOI", m);

  // The result.
  std::uint8_t cls = class_of_code(result_type);
  const bool got = temp && (banked_null || banked_choice ? alloc_temp_banked_pointer(p) : temporary_of_class(p, cls));
  re.s.sy_offset = got ? x.temp_offset : 0;
  re.s.sy_kind = got ? kind::temporary : 0;
  re.s.sy_struct_flags = 0;
  re.opnd_state = got ? 0 : opnd::in_oper1;
  // A choice between two two-byte addresses of common memory is one; so is one where an arm
  // lies in page zero (internal data), outside the bank window as common memory is.
  {
    const auto question = static_cast<std::size_t>(x.node(x.current_node).left);
    const pointer_value false_kind = value_kind(p, f);
    const auto outside_banks = [](address_place a) {
      return a == address_place::common || a == address_place::page_zero;
    };
    const address_place true_place = x.question_true_place[question];
    // A choice between two three-byte addresses of common memory (objects on the frame where
    // every object is marked banked) keeps the common bank byte: a two-byte pointer takes it
    // without it, as it takes either arm.
    const bool common_banked_arms = banked_choice && holds_bank(x.question_true_kind[question]) &&
                                    holds_bank(false_kind.kind) && true_place == address_place::common &&
                                    false_kind.place == address_place::common;
    // So is one between such an address and the null pointer constant, which the common bank
    // byte widens to the banked null.
    const bool common_beside_null =
        !banked_choice && !banked_null &&
        ((true_is_null && !holds_bank(false_kind.kind) && false_kind.place == address_place::common) ||
         (false_is_null && !holds_bank(x.question_true_kind[question]) && true_place == address_place::common));
    // (An arm of three bytes that lies in common memory, an object on the frame marked banked,
    // goes to a two-byte choice as its two bytes: the choice is an address of common memory
    // still.)
    // So is a choice between two nulls, one of a three-byte type at least: its bank byte is the
    // common memory's, and a two-byte pointer takes it as it takes either null.
    const bool three_byte_nulls = banked_choice && true_is_null && false_is_null_pointer;
    re.opnd_common_address = (!banked_choice && !banked_null && outside_banks(true_place) &&
                              outside_banks(false_kind.place) &&
                              (true_place == address_place::common || false_kind.place == address_place::common)) ||
                             common_banked_arms || common_beside_null || three_byte_nulls;
  }
  const operand_view* structure = is_struct_typed(r) ? &r : is_struct_typed(f) ? &f : nullptr;
  if (structure != nullptr) {
    re.s.sy_member_list = structure->vw_member_list;
    re.s.sy_member_aux = structure->vw_member_aux;
    re.s.sy_struct_flags = struct_flag::structure_typed;
    cls = banked_choice ? banked_kind().element_address_class : far_kind().element_address_class;
  }
  if (result_unsigned) re.s.sy_kind |= kind::is_unsigned;
  // A null beside a three-byte pointer (a constant cast to a pointer too) takes that pointer's type.
  const operand_view* three_byte_side = !banked_null ? nullptr : true_null ? &f : &r;
  // A pointer to void beside a pointer to function pointers (or a table of them) makes the
  // choice a pointer to void, as beside any other object pointer.
  const auto function_pointer_row = [](const operand_view& v) {
    return (v.vw_kind & kind::function_pointer) != 0 && !points_to_functions(v) && !is_literal(v);
  };
  const operand_view* void_side = is_void_pointer(r) && function_pointer_row(f)   ? &r
                                  : is_void_pointer(f) && function_pointer_row(r) ? &f
                                                                                  : nullptr;
  const operand_view* pointer = three_byte_side != nullptr ? three_byte_side
                                : void_side != nullptr     ? void_side
                                : is_pointer(r)            ? &r
                                : is_pointer(f)            ? &f
                                                           : nullptr;
  if (pointer != nullptr) {
    // A choice between functions (or pointers to them) is a pointer to function.
    if (void_side == nullptr && ((r.vw_kind & kind::function) != 0 || (f.vw_kind & kind::function) != 0)) {
      re.s.sy_kind |= kind::function | kind::function_pointer;
    }
    // A common function widened beside a banked one leaves a banked code address.
    if (widen_function_true || widen_function_false || banked_code_arms) re.s.sy_banked_code = true;
    // (The choice's entry is the true arm's: a pointer to void chosen from the false arm brings
    // its own levels, not those of the function pointers beside it.)
    if (void_side == &f) {
      re.s.sy_level_kinds = fe.s.sy_level_kinds;
      re.s.sy_shaped_elements = false;
      re.s.sy_banked_code = false;
    }
    // A choice between structure pointers points to that structure: its members are reached
    // through it and its steps count whole structures.
    if (structure != nullptr && is_struct_pointer(*pointer)) {
      re.s.sy_struct_flags |= struct_flag::structure_pointer;
      re.s.sy_struct_size = pointer->vw_struct_size;
    }
    // A two-byte choice is no banked value, whatever mark its first arm's entry carries (an
    // element's address of a local table of banked pointers lies in common memory, and goes
    // as its two bytes).
    // The pointers it points to keep the kind that mark gave them: the function pointers of a
    // local table of banked ones are three-byte ones ("k ? &loc[1] : slot").
    if (!banked_null && !banked_choice && is_function_pointer(*pointer)) {
      const auto question = static_cast<std::size_t>(x.node(x.current_node).left);
      const levels_below below = pointer == &r ? x.question_true_levels[question] : pointed_levels(p, f);
      for (int level = 1; level <= below.top; ++level) {
        if (const known_kind k = below.kinds.at(level)) re.s.sy_level_kinds.set(level, *k);
      }
    }
    if (banked_null || banked_choice) re.s.sy_place_flags |= place_flag::banked;
    else re.s.sy_place_flags &= static_cast<std::uint8_t>(~place_flag::banked);
    re.s.sy_value_type = banked_choice ? banked_kind().pointer_class : pointer->vw_value_type;
    re.s.sy_base_type = pointer->vw_base_type;
    re.s.sy_indirection = static_cast<std::uint8_t>(pointer->vw_indirection);
    if (banked_choice && choice_kind) re.s.sy_level_kinds.set(re.s.sy_indirection, *choice_kind);
    re.s.sy_dim_count = pointer->vw_dim_count;
    re.opnd_dims_left = pointer->vw_dims_left;
    // A choice of an array (or a row) is the address of its first element, and one of a pointer
    // to arrays that pointer's value: a pointer, as an array or such a pointer moved by an
    // integer is ("sizeof(k ? a : b)" is a pointer's size, not the array's).
    if (pointer->vw_dims_left > 0) re.opnd_moved_dims = static_cast<std::int8_t>(pointer->vw_dims_left);
  } else {
    re.s.sy_value_type = re.s.sy_base_type = cls;
    re.s.sy_indirection = 0;
    re.s.sy_dim_count = 0;
    re.opnd_dims_left = 0;
  }
  if (got) store_result(p, re, banked_null || banked_choice ? type_banked_pointer : result_type);
  dec(p);

  // The label state the walk saved when it entered the '?' comes back.
  pop_label_group(p);
  x.register_form_flag = false;
  x.scale_requests.fill(0);
  return 0;
}

namespace {

// The value of a cast to a pointer to function is one as a declared pointer is: its levels
// count the function's own, what it points to is the type the function returns, and a call
// through it follows the cast's parameter list.
void give_function_pointer_type(const Parser& p, operand_entry& e, const operand_entry& type, std::uint8_t returned) {
  e.s.sy_kind = static_cast<std::uint8_t>((e.s.sy_kind & ~kind::pointer) | kind::function | kind::function_pointer);
  e.s.sy_base_type = returned;
  e.s.sy_prototype = type.s.sy_prototype;
  e.s.sy_next_param = nullptr;
  e.s.sy_param_count = 0;
  // A pointer to functions that return a pointer to function: a call leaves that pointer.
  // (Or to function pointers, "(int (**(*)(char))(int))": a call leaves a pointer to them.)
  e.s.sy_returns_function_pointer = type.s.sy_returns_function_pointer;
  e.s.sy_returned_prototype = type.s.sy_returned_prototype;
  e.s.sy_returns_function_pointers = type.s.sy_returns_function_pointers;
  // (One to functions returning a pointer to rows, "(int (*(*)(int))[4])", keeps the rows for
  // the value a call leaves, as one declared so.)
  if (!type.s.sy_shaped_elements && type.s.sy_element_row_count != 0) {
    row_shape rows;
    rows.count = type.s.sy_element_row_count;
    rows.stars = type.s.sy_called_row_stars;
    std::copy_n(type.s.sy_element_rows.begin(), rows.count, rows.dims.begin());
    e.s.sy_shaped_elements = false;
    give_called_rows(e.s, rows);
  }
  if (p.opt.internal_flag) e.s.sy_place_flags |= place_flag::near_function;
  else e.s.sy_place_flags &= static_cast<std::uint8_t>(~place_flag::near_function);
}

// The value of a cast to a pointer to pointers to function has the shape a declared one has
// (see give_function_pointer_pointer_shape): a first dimension left open over the pointers it
// points to, so that "*pp", "pp[i]" and "pp + 1" reach them, and a call through one of them
// follows the cast's parameter list. A pointer to pointers to function pointers has its
// elements shaped as pointers to function pointers, as a declared one has.
void give_function_pointers_type(operand_entry& e, const operand_entry& type, std::uint8_t returned) {
  // An array left in place stays its own address; anything else holds the address.
  e.s.sy_kind |= kind::function | kind::function_pointer;
  if ((e.s.sy_kind & kind::array) == 0) e.s.sy_kind |= kind::pointer;
  e.s.sy_base_type = returned;
  e.s.sy_prototype = type.s.sy_prototype;
  e.s.sy_next_param = nullptr;
  e.s.sy_param_count = 0;
  e.s.sy_returns_function_pointer = e.s.sy_returns_function_pointers = false;
  e.s.sy_dims = {};
  e.s.sy_dim_count = 1;
  e.opnd_dims_left = 1;
  e.s.sy_shaped_elements = type.s.sy_shaped_elements;
  e.s.sy_shaped_depth = type.s.sy_shaped_depth;
  e.s.sy_element_row_count = 0;
  e.s.sy_element_rows = {};
  // A pointer to rows of them ("(int (*(*)[3])(int))") has the rows, as one declared so.
  if (!type.s.sy_shaped_elements && type.s.sy_element_row_count != 0) {
    row_shape rows;
    rows.count = std::min<int>(type.s.sy_element_row_count, static_cast<int>(max_dimensions) - 1);
    std::copy_n(type.s.sy_element_rows.begin(), rows.count, rows.dims.begin());
    give_function_pointer_rows(e.s, rows);
    e.opnd_dims_left = static_cast<std::int8_t>(e.s.sy_dim_count);
  }
}

// A two-byte code address widened to a banked data pointer: the number 0 loaded as a banked
// pointer gives the bank byte, the address then replaces its two low bytes, and the three bytes
// go into a banked temporary. A value already in __oper1 is parked in a two-byte temporary
// first. A banked function gives its three bytes as they are. The result is a data pointer, no
// longer a function.
void widen_code_address(Parser& p, operand_entry& e, bool designator, bool acc, bool banked_function) {
  ExpressionState& x = p.expr;
  if (banked_function) {
    operand_released(p, e);
    primary(p, ld_oper1_addr, type_banked_pointer);
  }
  if (acc && !banked_function) {
    if (alloc_temp_far_pointer(p)) {
      e.s.sy_offset = x.temp_offset;
      e.s.sy_kind = static_cast<std::uint8_t>((e.s.sy_kind & ~kind::register_variable) | kind::temporary);
      e.opnd_state &= static_cast<std::uint8_t>(~opnd::in_oper1);
      e.s.sy_place_flags &= static_cast<std::uint8_t>(~place_flag::banked);
      emit_operand_record(p, e);
      dec(p);
      primary(p, st_oper1_code, type_pointer);
    }
  }
  if (!banked_function) {
    load_banked_zero(p);
    const bool reg = (e.s.sy_kind & kind::register_variable) != 0;
    operand_released(p, e);
    if (designator) primary(p, ld_oper1_addr, type_pointer);
    else if (reg) second(p, reg_transfer_74, type_pointer);
    else primary(p, ld_oper1, type_pointer);
  }
  const bool got = alloc_temp_banked_pointer(p);
  e.s.sy_offset = got ? x.temp_offset : 0;
  e.s.sy_kind = static_cast<std::uint8_t>(
      (e.s.sy_kind & ~(kind::register_variable | kind::function | kind::function_pointer | kind::temporary)) |
      (got ? kind::temporary : 0));
  e.opnd_state = got ? 0 : opnd::in_oper1;
  e.s.sy_place_flags = static_cast<std::uint8_t>((e.s.sy_place_flags & ~place_flag::internal) | place_flag::banked);
  e.s.sy_value_type = e.opnd_literal_type = banked_kind().pointer_class;
  if (got) {
    emit_operand_record(p, e);
    dec(p);
    primary(p, st_oper1_code, type_banked_pointer);
  }
}

// The value of a cast whose word names a banked data pointer, held in three bytes: its own level
// is of the banked kind, and no longer a known address of common memory (the cast said what
// the value is). A pointer to rows keeps the levels its type name gave it.
void name_banked_level(operand_entry& e, const operand_entry& type) {
  if (type.s.sy_dim_count != 0 || type.s.sy_shaped_elements) return;
  e.s.sy_level_kinds.set(e.s.sy_indirection, pointer_kind_id::banked_data);
  e.opnd_common_address = false;
}

}  // namespace

void widen_into_banked_temporary(Parser& p, operand_entry& e) {
  widen_code_address(p, e, false, (e.opnd_state & opnd::in_oper1) != 0, false);
}

int handle_cast(Parser& p) {
  ExpressionState& x = p.expr;
  const ps::compiler_state& cs = ps::state();
  load_left_operand(p);
  load_right_operand(p);
  operand_view& v = x.left_view;
  operand_entry& e = *v.vw_entry;
  const operand_entry& t_entry = *x.right_view.vw_entry;
  const cast_type t = descriptor(t_entry);
  const bool structure = t.code == 8;
  const std::uint8_t target_class = class_of_cast_code(t.code);
  // A function named, cast to a pointer to function, is already that pointer: it stays the
  // function (a call through it calls the function, with its own parameters). Its levels are
  // those of what it returns, so a function returning a pointer is named too.
  if (t.function_pointer && is_function(v)) {
    // A function returning a pointer, cast to a type whose functions return another
    // ("(any_fn)get" of a function returning a pointer to function): its value has the levels
    // and returned pointer of the type cast to.
    // (So does one whose result points to rows, or cast to a type whose result does: "(int
    // *(*)(int))row_at" of "int (*row_at(int))[4]" leaves a pointer to int, and its value has
    // the rows the type's functions return, as a function declared so.)
    int row_levels = 0;
    const bool cast_rows = !t_entry.s.sy_shaped_elements && t_entry.s.sy_element_row_count != 0;
    const bool data_rows = !e.s.sy_returns_function_pointer && !e.s.sy_returns_function_pointers &&
                           !t_entry.s.sy_returns_function_pointer && !t_entry.s.sy_returns_function_pointers;
    if (data_rows && (e.s.sy_dim_count != 0 || e.s.sy_shaped_elements || cast_rows)) {
      row_shape rows;
      if (cast_rows) {
        rows.count = t_entry.s.sy_element_row_count;
        rows.stars = t_entry.s.sy_called_row_stars;
        std::copy_n(t_entry.s.sy_element_rows.begin(), rows.count, rows.dims.begin());
      }
      e.s.sy_indirection = static_cast<std::int8_t>(t.stars - 1);
      e.s.sy_dims = {};
      e.s.sy_dim_count = 0;
      e.s.sy_shaped_elements = false;
      e.s.sy_element_row_count = 0;
      e.s.sy_element_rows = {};
      give_returned_rows(e.s, rows);
      e.opnd_dims_left = static_cast<std::int8_t>(e.s.sy_dim_count);
      row_levels = e.s.sy_indirection - (t.stars - 1);
    }
    if (e.s.sy_indirection - row_levels != t.stars - 1 ||
        e.s.sy_returns_function_pointer != t_entry.s.sy_returns_function_pointer ||
        e.s.sy_returns_function_pointers != t_entry.s.sy_returns_function_pointers) {
      e.s.sy_indirection = static_cast<std::int8_t>(t.stars - 1 + row_levels);
      e.s.sy_returns_function_pointer = t_entry.s.sy_returns_function_pointer;
      e.s.sy_returned_prototype = t_entry.s.sy_returned_prototype;
      e.s.sy_returns_function_pointers = t_entry.s.sy_returns_function_pointers;
      if (t.stars == 1) e.s.sy_value_type = e.s.sy_base_type = target_class;
    }
    return 0;
  }
  // The kind of the value's own pointer level, as its declaration gave it, before the value
  // takes the pointer levels of the type it is cast to.
  const known_kind own_level = is_pointer(v) ? level_kind(v, v.vw_indirection) : known_kind{};
  // And where the value's address lies, for a value that holds a bank byte.
  const pointer_value source = value_kind(p, v);
  e.s.sy_level_kinds = t_entry.s.sy_level_kinds;
  const bool model_two_byte_cast = two_byte_model_cast(p, t);
  // A pointer to function pointers points to those its type names: two-byte code pointers
  // where code is not banked, whatever table the value was read from (the user said so). They
  // are the level below its own; the levels below them are those of what their functions return
  // ("(char *(**)(int))": a call through one leaves a data pointer).
  const int code_level = t.stars - 1;
  if (t.function_pointers && !t.function_pointer_pointers && code_level >= 1 && !e.s.sy_level_kinds.at(code_level)) {
    e.s.sy_level_kinds.set(code_level, p.opt.large_code_flag ? pointer_kind_id::banked_code : pointer_kind_id::code);
  }

  if (is_literal(v)) {
    e.opnd_literal_flags |= literal_flag::cast;
    if (t.stars > 0) {
      // A constant cast to a pointer to arrays has the levels of its rows too.
      const int row_levels = t_entry.s.sy_dim_count != 0 ? t_entry.s.sy_dim_count - 1 : 0;
      e.s.sy_indirection = static_cast<std::uint8_t>(t.stars + row_levels);
      if (structure) {
        // A constant cast to a structure pointer reaches that structure's members
        // ("((struct regs *)0xD000)->ctrl").
        e.s.sy_struct_flags |= struct_flag::structure_typed | struct_flag::structure_pointer;
        e.s.sy_member_list = t_entry.s.sy_member_list;
        e.s.sy_member_aux = t_entry.s.sy_member_aux;
        e.s.sy_struct_size = t_entry.s.sy_struct_size;
      } else {
        e.s.sy_base_type = target_class;
      }
      if (t.pointer_kind == 12) e.s.sy_place_flags |= place_flag::internal;
      if (t.pointer_kind == 13) e.s.sy_place_flags &= static_cast<std::uint8_t>(~place_flag::internal);
      // Where data pointers are banked (-b too), a constant pointer is a banked one.
      if (!model_two_byte_cast &&
          ((p.opt.large_data_flag && t.pointer_kind != 12) || (p.opt.banked_data_pointers() && t.pointer_kind == 11))) {
        e.s.sy_place_flags |= place_flag::banked;
      }
      // What it points to has the target's sign, not the constant's ("*(int *)0xD000" is signed).
      if (t.unsigned_mark) e.s.sy_kind |= kind::is_unsigned;
      else e.s.sy_kind &= static_cast<std::uint8_t>(~kind::is_unsigned);
    } else if (!structure && code_of_class(target_class) != 0) {
      // An arithmetic cast of a constant converts its value; a constant address cast to an
      // integer is a number again, which no longer steps by what it pointed to.
      e.s.sy_indirection = 0;
      e.s.sy_kind &= static_cast<std::uint8_t>(~kind::pointer);
      e.s.sy_struct_flags &= static_cast<std::uint8_t>(~(struct_flag::structure_typed | struct_flag::structure_pointer));
      convert_literal_to(p, e, code_of_class(target_class), t.unsigned_mark);
      // The converted constant has the target's sign, whatever its own was.
      if (t.unsigned_mark) e.s.sy_kind |= kind::is_unsigned;
      else e.s.sy_kind &= static_cast<std::uint8_t>(~kind::is_unsigned);
    }
    if (structure) e.s.sy_struct_flags |= struct_flag::structure_typed;
    else e.opnd_literal_type = target_class;
    e.s.sy_dim_count = 0;
    e.opnd_dims_left = 0;
    if (t.function_pointer) give_function_pointer_type(p, e, t_entry, target_class);
    if (t.function_pointers) give_function_pointers_type(e, t_entry, target_class);
    // Its own level has the kind its type names ("(bhandler)0" is a banked code pointer's null):
    // a choice meets it as a pointer of that kind.
    if (t.stars > 0 && !t.function_pointers && t_entry.s.sy_dim_count == 0) {
      e.s.sy_level_kinds.set(e.s.sy_indirection, own_kind_of_cast(p, t));
    }
    return 0;
  }

  const bool acc = in_oper1(v);
  bool temp = needs_temporary(p) != 0;
  // The value is converted as what it is (its operand record keeps its own sign); only the
  // result takes the target's sign.
  const auto take_target_sign = [&] {
    if (t.pointer_kind == 12 || t.pointer_kind == 13) return;
    if (t.unsigned_mark) e.s.sy_kind |= kind::is_unsigned;
    else if (t.code != 4 && t.code != 5) e.s.sy_kind &= static_cast<std::uint8_t>(~kind::is_unsigned);
  };
  // What the converted pointer points to: the target's structure, or its base type. A
  // structure pointer has base type 0, as every other one has, so that it compares with them
  // and their difference counts structures ((struct s *)cp == &sa[2]).
  const auto take_target_pointee = [&] {
    if (structure) {
      e.s.sy_member_list = t_entry.s.sy_member_list;
      e.s.sy_member_aux = t_entry.s.sy_member_aux;
      e.s.sy_struct_size = t_entry.s.sy_struct_size;
      e.s.sy_struct_flags |= struct_flag::structure_typed | struct_flag::structure_pointer;
      e.s.sy_base_type = 0;
    } else {
      e.s.sy_base_type = target_class;
      e.s.sy_struct_flags &= static_cast<std::uint8_t>(~struct_flag::structure_typed);
    }
  };
  // A pointer to pointers to arrays ("(char (**)[4])"): shaped as one declared so, its elements
  // pointers to the rows. An array left in place stays its own address; anything else holds
  // the address.
  const auto give_shaped_target = [&] {
    e.s.sy_dims = {};
    e.s.sy_dim_count = 1;
    e.s.sy_shaped_elements = true;
    e.s.sy_element_row_count = t_entry.s.sy_element_row_count;
    e.s.sy_element_rows = t_entry.s.sy_element_rows;
    e.s.sy_indirection = static_cast<std::int8_t>(e.s.sy_indirection + e.s.sy_element_row_count);
    e.opnd_dims_left = 1;
    if ((e.s.sy_kind & kind::array) == 0) e.s.sy_kind |= kind::pointer;
  };
  // The rows of the type cast to: a pointer to arrays ("(char (*)[4])") takes the rows' shape
  // (an array keeps its own address, anything else holds it), a pointer to pointers to arrays
  // the shape of one declared so.
  const auto give_target_rows = [&] {
    if (t_entry.s.sy_shaped_elements) {
      give_shaped_target();
    } else if (t_entry.s.sy_dim_count != 0) {
      give_row_type(e.s, t_entry.s);
      e.opnd_dims_left = static_cast<std::int8_t>(e.s.sy_dim_count);
      if ((e.s.sy_kind & kind::array) == 0) e.s.sy_kind |= kind::pointer;
    }
  };
  const int own_code = code_of_class(v.vw_value_type);

  // The store of a converted value: into a temporary when one is needed, else left in __oper1.
  const auto store = [&](std::uint8_t cls, int type) {
    const bool got = temp && temporary_of_class(p, cls);
    e.s.sy_offset = got ? x.temp_offset : 0;
    e.s.sy_kind &= static_cast<std::uint8_t>(~kind::register_variable);
    if (got) e.s.sy_kind |= kind::temporary;
    else e.s.sy_kind &= static_cast<std::uint8_t>(~kind::temporary);
    e.opnd_state = got ? 0 : opnd::in_oper1;
    e.opnd_literal_flags |= literal_flag::long_mark;
    e.s.sy_place_flags = v.vw_place_flags;
    e.s.sy_indirection = 0;
    e.s.sy_dim_count = 0;
    e.opnd_dims_left = 0;
    if (got) {
      emit_operand_record(p, e);
      dec(p);
      primary(p, st_oper1_code, type);
    }
  };

  if (t.stars > 0) {
    if (t.pointer_kind == 12) e.s.sy_place_flags |= place_flag::internal;
    if (t.pointer_kind == 13) e.s.sy_place_flags &= static_cast<std::uint8_t>(~place_flag::internal);
    std::uint8_t target = 0;
    if (banked(v)) {
      // Where code is banked a pointer to function holds a bank and an address, as the
      // three-byte value cast has them.
      // A pointer to function pointers is banked there too, as a declared one is: the pointers
      // it points to lie with the banked data.
      const bool banked_target =
          t.pointer_kind == 11 || ((t.function_pointer || t.function_pointers) && p.opt.large_code_flag);
      target = banked_target ? banked_kind().pointer_class : far_kind().pointer_class;
      temp = true;
    } else {
      // A pointer to function is a far one, as declared ones are under -i too.
      target = page_zero(v) && !t.function_pointer ? near_kind().pointer_class : far_kind().pointer_class;
    }
    // An array parameter holds its array's address: that address converts, not an element.
    const bool array = ((v.vw_kind & kind::array) != 0 && v.vw_indirection != 0) || holds_array_address(v);
    // A function named (its levels are those of what it returns); a call's value is no function.
    const bool designator = is_function(v);
    if (designator) temp = false;
    // A pointer to function is called from where it is kept, never from __oper1: a value
    // there goes into a temporary.
    if (t.function_pointer && acc) temp = true;
    // Where every data pointer is banked, a two-byte code address (a function, or the value of
    // a pointer to function) cast to a data pointer is a banked pointer into the common memory
    // the code lies in: bank byte 0 under the address.
    // Where code is banked too, a function's three-byte address (its bank and its address, from
    // its entry) is such a pointer as it stands.
    // Where only data is banked, a function of the common code has its address in common memory.
    // A function declared banked (its own mark, not that of a pointer it returns) is reached
    // through its bank entry there too, as where neither code nor data is banked: its three
    // bytes are the value, and a two-byte data pointer (-md -i) cannot hold them.
    const bool common_function = is_function(v) && !banked(v) && p.opt.large_data_flag && !p.opt.large_code_flag;
    const bool banked_function = designator && banked(v) && !common_function;
    // Whether a data pointer has the three bytes that hold a code bank: not under the large data
    // model with -i, where a data pointer is a two-byte page-zero pointer.
    // A pointer named `banked` has them under every model.
    const bool code_bank_held = p.opt.banked_pointer_types() || (t.kind_word && t.pointer_kind == 11);
    // A pointer to function pointers, or the address of a table of them or of an entry, holds a
    // data address (the code addresses are what it points to): cast to a data pointer it
    // converts as any data pointer does, a two-byte one keeping the address's low bytes.
    const bool over_code_pointers = is_function_pointer(v) && !designator &&
                                    (own_level ? !kind_row(*own_level).code
                                               : v.vw_dims_left > 0 || (held_address(v) && v.vw_indirection > 1));
    // A code address meets the cast's own level by the one conversion, whatever the model: a
    // two-byte pointer (data, or a pointer to function) cannot hold the bank of a banked function
    // or the bank byte of a three-byte pointer to function, which the call needs.
    if (designator || (is_function_pointer(v) && !over_code_pointers)) {
      const pointer_kind_id from =
          designator ? (banked_function ? pointer_kind_id::banked_code : pointer_kind_id::code) : source.kind;
      if (convert_pointer(from, source.place, converted_kind_of_cast(p, t, code_bank_held), pointer_use::cast) ==
          conversion_outcome::refused) {
        report(p.diag, msg::banked_data_mismatch);
      }
    }
    // A two-byte data pointer's value cast to a banked pointer where plain pointers take two
    // bytes (the word names the kind; the page-zero pointers of the large data model with -i
    // too): it points into common memory, and is widened with that bank byte, as an address of
    // common memory is where it meets a banked pointer.
    const bool plain_value = !banked(v) && !designator && !is_function_pointer(v) && !is_literal(v) &&
                             v.vw_indirection > 0 && (held_address(v) || !is_address(v));
    // So is a two-byte value where plain pointers have three bytes (-md, -ml, -b): a near
    // pointer's (a member's too) or a near object's address loaded as a value holds a whole
    // 16-bit address outside the banks all the same.
    const bool two_byte_value = own_level ? !holds_bank(*own_level) : page_zero(v);
    const bool plain_value_widened = t.pointer_kind == 11 && !model_two_byte_cast && !t.function_pointer &&
                                     (!p.opt.banked_pointer_types() || two_byte_value) && plain_value;
    // An array of internal data in page zero, named and cast to a three-byte pointer (a banked
    // one, or the model's plain one where that has three bytes, -b too), goes with the common
    // bank byte as its name given to such a pointer does: widened here (as a code address is,
    // the bank byte under its address), where it is still the array's name. The value is then
    // three bytes wherever it goes, beside a null in a choice too.
    const bool page_zero_array_widened = t.pointer_kind == 11 && !model_two_byte_cast && !t.function_pointer &&
                                         !t.function_pointers && !banked(v) &&
                                         page_zero(v) && !is_literal(v) && v.vw_dims_left != 0 &&
                                         v.vw_dim_count == static_cast<std::uint8_t>(v.vw_dims_left) &&
                                         !held_address(v) && !acc && !is_reg(v) && !designator;
    // A data pointer named banked by its word (`banked`, `far`, behind the star or in a type
    // name) is a banked pointer's value whatever it was cast from: its own level is of the
    // banked kind, so a two-byte pointer refuses it as it refuses any banked pointer's value
    // (the cast to a two-byte pointer is the one that drops the bank). An address outside the
    // banks (a plain array, "&x") is widened here with the common bank byte, as a page-zero
    // array's name is, so that the value holds three bytes wherever it goes.
    const bool word_names_banked_data = t.kind_word && t.pointer_kind == 11 && !model_two_byte_cast &&
                                        !t.function_pointer && !t.function_pointers;
    const bool common_address_widened = word_names_banked_data && !page_zero_array_widened && !banked(v) &&
                                        !is_literal(v) && is_address(v) && !held_address(v) && !acc && !is_reg(v) &&
                                        !designator && !is_function_pointer(v);
    // Where code is banked a pointer to function pointers has three bytes (those of static
    // storage lie in a bank): a two-byte data pointer's value cast to one ("(getter *)vp") points
    // into common memory, and is widened with that bank byte as a cast to a banked pointer is.
    const bool code_pointers_widened =
        t.function_pointers && p.opt.large_code_flag && !p.opt.banked_pointer_types() && plain_value;
    // A function of the common code, or a two-byte pointer to function's value, cast to a
    // three-byte data pointer ("(banked char *)fp") where code is not banked: it points into the
    // common code, and is widened with that bank byte, as a plain data pointer's value cast so
    // is (under every model, -i too, where the pointer itself may lie in page zero).
    const bool code_value_widened = t.pointer_kind == 11 && !model_two_byte_cast && !t.function_pointer &&
                                    !t.function_pointers && !p.opt.large_code_flag &&
                                    (designator || (is_function_pointer(v) && !over_code_pointers)) &&
                                    source.kind == pointer_kind_id::code;
    // Under -b -i a data pointer still has three bytes: a banked function's address goes as
    // its three bytes there too.
    if (plain_value_widened || page_zero_array_widened || common_address_widened || code_pointers_widened ||
        code_value_widened ||
        (t.pointer_kind == 11 && !t.function_pointer && !t.function_pointers &&
         (p.opt.banked_data_pointers() || (banked_function && code_bank_held)) && !page_zero(v) &&
         ((!banked(v) && (designator || (is_function_pointer(v) && !over_code_pointers))) || banked_function ||
          common_function))) {
      widen_code_address(p, e, designator || common_function || page_zero_array_widened || common_address_widened,
                         acc, banked_function);
      take_target_pointee();
      take_target_sign();
      e.s.sy_indirection = static_cast<std::uint8_t>(t.stars);
      e.s.sy_dim_count = 0;
      e.opnd_dims_left = 0;
      give_target_rows();
      e.opnd_literal_flags |= literal_flag::long_mark;
      if (t.function_pointers) give_function_pointers_type(e, t_entry, target_class);
      if (word_names_banked_data) {
        name_banked_level(e, t_entry);
        e.opnd_widened_by_cast = !banked_function;
      }
      return 0;
    }
    // A two-byte pointer to function's value cast to a banked one where code is not banked: it
    // points into the common code, and is widened with the common bank byte, as a function named
    // is where it meets a banked pointer to function.
    if (t.function_pointer && t.pointer_kind == 11 && t.kind_word && !p.opt.large_code_flag && !designator && !banked(v) &&
        is_function_pointer(v)) {
      widen_code_address(p, e, false, acc, false);
      e.s.sy_indirection = static_cast<std::uint8_t>(t.stars);
      e.s.sy_dim_count = 0;
      e.opnd_dims_left = 0;
      e.opnd_literal_type = banked_kind().pointer_class;
      e.opnd_literal_flags |= literal_flag::long_mark;
      give_function_pointer_type(p, e, t_entry, target_class);
      e.s.sy_banked_code = true;
      return 0;
    }
    std::uint8_t from = v.vw_value_type;
    // A pointer to function holds an address, whatever type its function returns (its value
    // type may be that type).
    if (array || designator || (is_function_pointer(v) && !banked(v))) from = target;
    // A three-byte pointer to function (banked code) holds a bank and an address, not the
    // char or long its function returns: it converts as a banked pointer.
    if (is_function_pointer(v) && banked(v) && !designator) from = banked_kind().pointer_class;
    // A pointer object declared with three bytes holds a banked pointer whatever class its value
    // has under the model (a plain pointer object in a bank under -b -i): it is read whole.
    if (own_level && *own_level == pointer_kind_id::banked_data && !array && !designator && !is_function_pointer(v) &&
        !is_address(v) && !acc && !is_reg(v) && banked(v)) {
      from = banked_kind().pointer_class;
    }
    bool converted = false;
    const auto row_of = [](std::uint8_t cls) { return cls == ps::class_char ? 1 : cls == ps::class_int ? 2 : cls == ps::class_long ? 3 : 0; };
    const int from_code = row_of(from);
    const int to_code = row_of(target);
    // An address outside the banks that needs no conversion (a string literal, an array, &x)
    // is as good later as now: it stays an address, so that a banked pointer parameter or
    // target still takes it with the bank byte of the memory it lies in.
    if (temp && from_code == to_code && is_address(v) && !held_address(v) && !acc && !banked(v) && !is_reg(v) &&
        !designator && !t.function_pointer) {
      temp = false;
    }
    if (from_code != 0 && to_code != 0 && (from_code != to_code || temp)) {
      operand_released(p, e);
      const std::uint8_t code = from_code != to_code ? oper1_conversion(to_code, from_code) : 0;
      if (is_reg(v)) {
        if (code != 0) second(p, register_oper1_conversion(to_code, from_code));
        else second(p, reg_transfer_74, own_code);
      } else if (is_address(v) && !held_address(v)) {
        if (!acc) primary(p, ld_oper1_addr, type_pointer);
      } else {
        if (!acc) primary(p, ld_oper1, banked(v) && from_code == to_code ? type_pointer : from_code);
        if (code != 0) primary(p, code);
      }
      converted = code != 0;
    } else if (from == banked_kind().pointer_class && temp && (to_code != 0 || target == from)) {
      // A three-byte pointer (or the far address of a banked array) goes into the temporary
      // whole; a plain target keeps its two low bytes.
      operand_released(p, e);
      if (is_address(v) && !held_address(v)) {
        if (!acc) primary(p, ld_oper1_addr, type_pointer);
      } else if (!acc) {
        primary(p, ld_oper1, type_banked_pointer);
      }
    }
    // The value loaded, the object's own place (a banked object is read through its bank
    // entry) no longer describes it.
    if (banked(v)) e.s.sy_place_flags &= static_cast<std::uint8_t>(~place_flag::banked);
    e.s.sy_value_type = target;
    // What it points to is the target's now, not what the value pointed to before.
    take_target_pointee();
    // An array not yet indexed is its address; a pointer to arrays holds one, as a pointer does.
    const bool not_indexed = v.vw_dim_count != 0 && v.vw_dim_count == static_cast<std::uint8_t>(v.vw_dims_left) &&
                             !holds_array_address(v);
    take_target_sign();
    const bool held = converted || temp;
    if (held) store(target, target == banked_kind().pointer_class ? type_banked_pointer : code_of_class(target));
    // A three-byte pointer kept is read back whole, with its bank byte.
    if (held && target == banked_kind().pointer_class) e.s.sy_place_flags |= place_flag::banked;
    // A banked function pointer converted to a two-byte pointer is a plain word now; so is a
    // three-byte data pointer's value kept as a two-byte pointer to function ("(int
    // (*)(int))bp" where code is not banked): a call through it is a plain one, to the
    // address's two low bytes.
    if (target != banked_kind().pointer_class &&
        ((from == banked_kind().pointer_class && is_function_pointer(v) && target != from) ||
         (t.function_pointer && held))) {
      e.s.sy_place_flags &= static_cast<std::uint8_t>(~place_flag::banked);
    }
    e.opnd_literal_type = target;
    e.s.sy_indirection = static_cast<std::uint8_t>(t.stars);
    // An array's address loaded and kept is a pointer's value; an array left in place is its
    // own address.
    if (held && not_indexed) {
      e.s.sy_kind = static_cast<std::uint8_t>((e.s.sy_kind & ~kind::array) | kind::pointer);
    } else if (not_indexed) {
      e.opnd_state |= opnd::address_value;
    }
    e.s.sy_dim_count = 0;
    e.opnd_dims_left = 0;
    give_target_rows();
    e.opnd_literal_flags |= literal_flag::long_mark;
    // A three-byte value cast to a banked data pointer keeps its bank byte: unless it was
    // known to point into common memory, its own level is a banked one, whose bank a two-byte
    // pointer cannot hold ("cp = (banked char *)bp" meets as "cp = bp" does).
    // (So does one cast to a pointer to function pointers of three bytes: "(getter *)tab" of a
    // table in a bank keeps the bank, which a near pointer cannot hold.)
    const bool names_banked_data =
        !t.function_pointer && target == banked_kind().pointer_class &&
        (t.function_pointers ? holds_bank(own_level_kind_of_cast(p, t)) : t.pointer_kind == 11 && !model_two_byte_cast);
    if (held && names_banked_data && holds_bank(source.kind) && source.place != address_place::common &&
        source.place != address_place::page_zero) {
      e.s.sy_level_kinds.set(e.s.sy_indirection, pointer_kind_id::banked_data);
    }
    if (held && word_names_banked_data) name_banked_level(e, t_entry);
    // Cast to a plain data pointer, it no longer points to function pointers; a pointer to
    // function's value cast to one is a data pointer, which "*" reads through ("*(char *)fp"
    // is the first byte at the address, not the address).
    if ((over_code_pointers || (is_function_pointer(v) && !designator)) && !t.function_pointer &&
        !t.function_pointers) {
      e.s.sy_kind &= static_cast<std::uint8_t>(~(kind::function | kind::function_pointer));
    }
    // A function named and cast to a data pointer is its address, as an array named and cast
    // is: "*" and an index read the bytes there ("*(char *)f" is the first byte of its code,
    // not the word at it read as a pointer).
    if (designator && !held && !banked(v) && !t.function_pointer && !t.function_pointers) {
      e.s.sy_kind = static_cast<std::uint8_t>((e.s.sy_kind & ~(kind::function | kind::function_pointer)) | kind::array);
      e.opnd_state |= opnd::address_value;
    }
    if (t.function_pointer) give_function_pointer_type(p, e, t_entry, target_class);
    if (t.function_pointers) give_function_pointers_type(e, t_entry, target_class);
    // A two-byte pointer to function is no banked code pointer, whatever the value cast was (a
    // banked one was refused above, once).
    if (t.function_pointer && !holds_bank(own_kind_of_cast(p, t))) e.s.sy_banked_code = false;
    // A three-byte value kept as a banked pointer to function ("(bhandler)bvp" of a banked void
    // pointer that holds a function's bank entry) is a banked code address, as the type names it,
    // wherever code lies: a banked pointer to function takes it as it is.
    if (t.function_pointer && held && target == banked_kind().pointer_class &&
        own_kind_of_cast(p, t) == pointer_kind_id::banked_code) {
      e.s.sy_level_kinds.set(e.s.sy_indirection, pointer_kind_id::banked_code);
      e.s.sy_banked_code = true;
    }
    return 0;
  }

  // An arithmetic cast: load, convert, and keep the value in __oper1 or a temporary.
  const int to = t.code == 6 ? code_of_class(cs.short_class) : t.code == 2 ? code_of_class(cs.int_class) : t.code;
  const std::uint8_t result_class = class_of_code(to);
  bool converted = false;
  if (to >= 1 && to <= 3 && is_address(v)) {
    // An array not yet indexed or a string literal is its address: the address is what
    // converts ("(int)buf", "(long)\"text\""), never its first element.
    operand_released(p, e);
    load_address(p, v);
    const std::uint8_t code = oper1_conversion(to, 2);
    if (code != 0) primary(p, code);
    e.s.sy_kind &= static_cast<std::uint8_t>(~kind::array);
    converted = true;
  } else if (to >= 1 && to <= 5 && own_code >= 1 && own_code <= 5) {
    operand_released(p, e);
    const std::uint8_t code = oper1_conversion(to, own_code);
    if (code == 0) {
      if (is_reg(v)) second(p, reg_transfer_74, to);
      else load_value(p, v, to);
    } else if (is_reg(v)) {
      // The register forms to float or double need the floating-point records.
      const bool floating_form = (to >= 4 && own_code <= 3) || (to == 5 && own_code == 4);
      if (!floating_form || cs.floating_pt_flag != 0) {
        second(p, register_oper1_conversion(to, own_code));
      } else if (to == 5 && own_code == 4) {
        primary(p, ld_oper1, 4);
        primary(p, code);
      } else {
        second(p, reg_transfer_74, own_code);
        primary(p, code);
      }
    } else {
      load_value(p, v, own_code);
      primary(p, code);
    }
    converted = code != 0;
  } else if (to == 3 && v.vw_value_type == ps::class_banked_address) {
    report(p.diag, msg::three_byte_pointer_cast);
  } else if (!acc && to >= 1 && to <= 5) {
    // A value this table has no row for still ends in __oper1, loaded as what it is.
    operand_released(p, e);
    if (is_address(v) && !held_address(v)) primary(p, ld_oper1_addr, type_pointer);
    else if (is_pointer(v)) primary(p, ld_oper1, type_pointer);
    else primary(p, ld_oper1, v.vw_value_type == ps::class_banked_address ? type_banked_pointer : own_code);
    e.s.sy_value_type = e.s.sy_base_type = result_class;
  }
  take_target_sign();
  e.s.sy_kind &= kind::array | kind::is_unsigned | kind::frame_local | kind::temporary;
  e.s.sy_struct_flags &= static_cast<std::uint8_t>(~(struct_flag::structure_typed | struct_flag::member |
                                                      struct_flag::structure_pointer));
  if (t.pointer_kind == 12) e.s.sy_place_flags |= place_flag::internal;
  if (t.pointer_kind == 13) e.s.sy_place_flags &= static_cast<std::uint8_t>(~place_flag::internal);
  if (!converted && !temp) {
    e.s.sy_indirection = 0;
    e.s.sy_dim_count = 0;
    e.opnd_dims_left = 0;
    e.opnd_state |= opnd::in_oper1;
    return 0;
  }
  e.s.sy_value_type = e.s.sy_base_type = result_class;
  store(result_class, to);
  reset_optimizer(p);
  return 0;
}

bool casts_to_banked_data_pointer(const Parser& p, const operand_entry& type) {
  const cast_type t = descriptor(type);
  return t.stars > 0 && t.pointer_kind == 11 && !t.function_pointer && !t.function_pointers && !two_byte_model_cast(p, t);
}

std::int64_t cast_pointer_size(const Parser& p, const operand_entry& type) {
  const cast_type t = descriptor(type);
  if (t.stars == 0) return 0;
  return pointer_size(own_level_kind_of_cast(p, t));
}

bool enter_question(Parser& p, std::int32_t q) {
  if (!push_label_group(p)) return false;
  LabelStates& l = p.flow.labels;
  l.top_label = l.bottom_label = l.else_label = l.construct_label_counter + 1;
  l.construct_label_counter += 2;
  p.stmt.statement_context = context::function_level;
  ExpressionState& x = p.expr;
  x.question_label[static_cast<std::size_t>(q)] = x.plc_label_counter++;
  return true;
}

void question_condition_done(Parser& p, std::int32_t q) {
  labelled(p, label, "?PLC", p.expr.question_label[static_cast<std::size_t>(q)]);
}

}  // namespace vccpa
