// Member access "." and "->": the member's offset is added to the structure's address with the
// combined element records of indexing; bit fields are extracted, one-bit fields of page-zero
// structures become bit variables.
#include "parser/expressions/member_access.h"

#include <cstdio>
#include <string>

#include "parser/expressions/assignment.h"
#include "parser/expressions/conditional_cast.h"
#include "parser/expressions/element_access.h"
#include "parser/expressions/operands.h"
#include "parser/expressions/result_placement.h"
#include "parser/expressions/value_kinds.h"

namespace vccpa {

using namespace access;

namespace {

std::uint8_t u8(int v) { return static_cast<std::uint8_t>(v); }

inline constexpr std::uint8_t insert_field_a4 = 0xA4;  // second set
inline constexpr int type_int = 2;

bool immediate_pointer_add_allowed() {
  return ps::state().oper2_allowed(ps::oper2_operator::add, ps::mode_immediate, ps::t_pointer) != 0;
}

enum class form { folded, pointer_constant, acc_constant };

void record(Parser& p, operand_entry& e, bool release) {
  p.expr.release_temp_flag = release;
  emit_operand_record(p, e);
  p.expr.release_temp_flag = false;
}

// The struct flags of a result that describes the member: its pointer-to-structure and
// structure-typed bits decide.
std::uint8_t member_struct_flags(std::uint8_t member_flags) {
  auto f = static_cast<std::uint8_t>(member_flags & ~(struct_flag::structure_pointer | struct_flag::structure_typed));
  if ((member_flags & struct_flag::structure_pointer) != 0) return u8(f | 0x28);
  if ((member_flags & struct_flag::structure_typed) != 0) return u8(f | struct_flag::structure_typed);
  return f;
}

// The structure's entry becomes the member's value: no name or text of its own, the member's
// kind, types, structure description, qualifiers and indirection, and a temporary when `got`.
// The caller sets the dimensions.
void take_member_description(operand_entry& se, const operand_entry& me, bool got) {
  se.set_text("");
  se.s.sy_name.fill('\0');
  se.s.sy_kind = u8((se.s.sy_kind & ~(kind::register_variable | kind::temporary | kind::array | kind::frame_local)) |
                    me.s.sy_kind | (got ? kind::temporary : 0));
  se.s.sy_value_type = me.s.sy_value_type;
  se.s.sy_base_type = me.s.sy_base_type;
  se.s.sy_struct_flags = member_struct_flags(me.s.sy_struct_flags);
  se.s.sy_member_list = me.s.sy_member_list;
  se.s.sy_member_aux = me.s.sy_member_aux;
  se.s.sy_struct_size = me.s.sy_struct_size;
  se.s.sy_qual_flags = me.s.sy_qual_flags;
  se.s.sy_forward_row = me.s.sy_forward_row;
  se.s.sy_indirection = me.s.sy_indirection;
  // A pointer to pointers to arrays (or to function pointers) keeps the shape of its elements.
  se.s.sy_shaped_elements = me.s.sy_shaped_elements;
  se.s.sy_shaped_depth = me.s.sy_shaped_depth;
  se.s.sy_element_row_pointers = me.s.sy_element_row_pointers;
  se.s.sy_element_row_count = me.s.sy_element_row_count;
  se.s.sy_element_rows = me.s.sy_element_rows;
  se.s.sy_called_row_stars = me.s.sy_called_row_stars;
}

// Whether the member at the current node is (a part of) what its expression stores or steps:
// "w.a = 1", "w.b[1] = 2", "w.in.c++", not "x = w.a".
bool member_written(Parser& p) {
  ExpressionState& x = p.expr;
  std::int32_t n = x.current_node;
  for (;;) {
    const std::int32_t up = x.node(n).parent;
    if (up == 0) return false;
    const tree_node& u = x.node(up);
    if ((u.op == row::index || u.op == row::member) && u.left == n) {
      n = up;
      continue;
    }
    return (is_assignment_row(u.op) && u.left == n) || increment_row(u.op);
  }
}

int member_handler(Parser& p, bool arrow) {
  ExpressionState& x = p.expr;
  load_left_operand(p);
  load_right_operand(p);
  operand_view& S = x.left_view;
  operand_view& M = x.right_view;
  operand_entry& se = *S.vw_entry;
  operand_entry& me = *M.vw_entry;
  if (arrow && refuse_incomplete_pointee(p, S)) return 1;
  // The member named is the one of the structure it is applied to: the name was looked up
  // while the expression was read, in the list of a structure read before it. (A member whose
  // structure type is still to be completed is left as it was read.)
  if (S.vw_member_list != nullptr && (me.s.sy_struct_flags & struct_flag::member) != 0) {
    const symbol_entry* own = find_member(p.sym, S.vw_member_list, me.s.name());
    if (own == nullptr) {
      report(p.diag, msg::not_a_structure_member, {me.s.name()});
      return 1;
    }
    if ((own->sy_qual_flags & qual_flag::forward_member) == 0) {
      me = operand_from_symbol(*own);
      load_right_operand(p);
    }
  }
  const node_shape sh = shape_of(p);
  // A member that is no pointer carries its type only as its value type; its address (an array
  // member, "&", a store target) points at that type. A structure or a pointer to one keeps base
  // type 0, as structure variables do, so that it compares with them; so does a pointer to a
  // void function (its base type is the type the function returns), and a pointer to void
  // (levels beyond its dimensions), which takes and gives any object pointer.
  if (me.s.sy_base_type == 0 && (me.s.sy_struct_flags & struct_flag::structure_typed) == 0 &&
      (me.s.sy_kind & kind::function_pointer) == 0 && me.s.sy_indirection <= me.s.sy_dim_count) {
    me.s.sy_base_type = me.s.sy_value_type;
    M.vw_base_type = me.s.sy_value_type;
  }
  // A bit field is extracted into, and inserted from, the 16-bit value of its unit: one declared
  // char is read and written as an int of its sign (a char's value would be taken from A).
  if ((me.s.sy_struct_flags & struct_flag::bit_field) != 0 && me.s.sy_value_type == ps::class_char) {
    me.s.sy_value_type = ps::class_int;
    me.s.sy_base_type = ps::class_int;
    M.vw_value_type = ps::class_int;
    M.vw_base_type = ps::class_int;
  }

  // Context: as for an index, except for increments without a parent.
  bool store_target = false, discarded = false;
  int step_row = 0;
  if (is_assignment_row(sh.prow) && sh.is_left_of_parent) store_target = true;
  if (in_place_unary_row(sh.prow) && x.node(sh.parent).parent == 0 && sh.is_left_of_parent) store_target = true;
  if (increment_row(sh.prow)) {
    step_row = sh.prow;
    if (is_assignment_row(sh.gprow) && sh.parent_is_left_of_grandparent) {
      store_target = true;
      discarded = true;
    }
  }
  const bool address_of = sh.prow == row::address_of;
  const bool post = step_row == row::post_inc || step_row == row::post_dec;
  const bool pre = step_row == row::pre_inc || step_row == row::pre_dec;
  const bool decrement = decrement_row(step_row);
  // A member stored or stepped assigns its structure ("w.a = 1; v = w;").
  if (!arrow && member_written(p)) mark_assigned(p, se);
  // A step of a member that points to a structure still undefined needs its size.
  if (step_row != 0 && refuse_incomplete_pointee(p, M)) return 1;

  // An array of structures not yet indexed (a row of one, a choice of such arrays) is the
  // address of its first element: "->" reaches that element's member as "." does.
  const std::uint8_t structure_bits = struct_flag::structure_typed | struct_flag::structure_pointer;
  if (arrow && (S.vw_struct_flags & structure_bits) == struct_flag::structure_typed && S.vw_indirection == 1 &&
      S.vw_dims_left == 1) {
    arrow = false;
    se.s.sy_kind = u8(se.s.sy_kind & ~kind::array);
    se.s.sy_indirection = 0;
    se.s.sy_dim_count = 0;
    se.opnd_dims_left = 0;
    S.vw_kind = se.s.sy_kind;
    S.vw_indirection = 0;
    S.vw_dim_count = 0;
    S.vw_dims_left = 0;
  }

  // An array name cast to a structure pointer lays the structure over the array's bytes: "->"
  // reaches the member at the array's own address, as "." does for a structure variable.
  if (arrow && cast_array_name(S) && (S.vw_state & opnd::in_oper1) == 0 &&
      (S.vw_struct_flags & structure_bits) == structure_bits) {
    arrow = false;
    se.s.sy_kind = u8(se.s.sy_kind & ~kind::array);
    se.s.sy_indirection = 0;
    se.s.sy_struct_flags = u8(se.s.sy_struct_flags & ~struct_flag::structure_pointer);
    se.opnd_state = u8(se.opnd_state & ~opnd::address_value);
    se.opnd_literal_flags = u8(se.opnd_literal_flags & ~literal_flag::long_mark);
    se.opnd_literal_type = 0;
    S.vw_kind = se.s.sy_kind;
    S.vw_indirection = 0;
    S.vw_struct_flags = se.s.sy_struct_flags;
    S.vw_state = se.opnd_state;
    S.vw_literal_flags = se.opnd_literal_flags;
  }

  // Checks.
  if (!arrow) {
    if (S.vw_indirection != 0) {
      report(p.diag, msg::not_an_array);
      return 1;
    }
    if ((S.vw_struct_flags & struct_flag::structure_typed) == 0) {
      report(p.diag, msg::not_a_structure);
      return 1;
    }
  } else {
    const std::uint8_t need = struct_flag::structure_typed | struct_flag::structure_pointer;
    if ((S.vw_struct_flags & need) != need || S.vw_indirection == 0) {
      report(p.diag, S.vw_dims_left != 0 ? msg::not_an_array : msg::not_a_structure_pointer);
      return 1;
    }
  }

  const bool structure_in_acc = (S.vw_state & opnd::in_oper1) != 0;
  const bool structure_temporary = (S.vw_kind & kind::temporary) != 0;
  const kind_of skind = pointer_kind_of(S.vw_place_flags);
  const kind_of mkind = pointer_kind_of(M.vw_place_flags);
  const bool sbanked = skind == kind_of::banked;
  // A structure element of an array in common memory, its address computed ("r[i].m"): its
  // members' addresses are known addresses of common memory as a named structure's are.
  const bool common_element = !arrow && !sbanked && se.opnd_common_address;
  // A structure in common memory that carries the banked mark of the model's pointers only (an
  // element of an array member of a near structure where data is banked): its members'
  // addresses keep their bank byte, and lie outside the banks.
  const bool common_banked_mark = !arrow && sbanked && se.opnd_common_address;
  // What the member gives is no such address unless it is the member's own ("r[i].p" is a
  // pointer's value read).
  se.opnd_common_address = false;
  const bool mbanked = mkind == kind_of::banked;
  // A function pointer member of a structure whose address has two bytes (named, or reached
  // through a two-byte structure pointer: "&p->f", "&p[1].f", "p->g + 1") lies outside the
  // banks, where such an address reaches: its address, or a table of them, is a two-byte
  // address of common memory, which a three-byte pointer to function pointers takes widened
  // with the common bank byte.
  const bool common_code_pointers = skind == kind_of::far && (M.vw_kind & kind::function_pointer) != 0;
  // A structure on the frame named itself (not reached through a pointer or computed): it lies
  // on the stack, in common memory, whatever mark the model gave it.
  const bool named_frame_structure = !arrow && (S.vw_kind & (kind::frame_local | kind::temporary)) == kind::frame_local &&
                                     !structure_in_acc && (S.vw_state & opnd::through_pointer) == 0;
  const bool reg_structure = (S.vw_kind & kind::register_variable) != 0;
  const auto offset = static_cast<std::uint32_t>(me.s.sy_offset);
  x.entry(0) = operand_entry{};
  // The member's value has the member's pointer levels.
  se.s.sy_level_kinds = me.s.sy_level_kinds;

  const bool bit_field = (M.vw_struct_flags & struct_flag::bit_field) != 0;
  const bool member_array = M.vw_indirection != 0 && M.vw_dims_left != 0 && !holds_array_address(M);
  const bool member_pointer = M.vw_indirection > 0 && !member_array;
  // A two-byte pointer member of a structure in a bank: the member's kind is fixed where the
  // structure is defined, so its value is the two bytes of its slot, read and written as a
  // word through the bank.
  const bool word_in_bank = member_pointer && sbanked && !mbanked && (M.vw_kind & kind::function_pointer) == 0;
  // The mirror: a three-byte pointer member of a structure outside the banks holds its bank
  // byte in its slot, read and written whole at the member's address.
  const bool bank_in_common = member_pointer && !sbanked && mbanked && (M.vw_kind & kind::function_pointer) == 0;
  // A step of a member that points to a structure: by the structure's size.
  // A member that points to arrays steps by a row, the same way; one that points to pointers
  // to arrays steps by one of those pointers, of the kind its level was declared with.
  const bool rows_step = holds_array_address(M) && M.vw_dims_left == M.vw_dim_count;
  const auto rows_step_bytes = [&]() -> std::int64_t {
    if (const std::int64_t bytes = row_bytes(M); bytes != 0) return bytes;
    const known_kind k = pointee_kind(M);
    return k ? pointer_size(*k) : ps::state().type_sizes[ps::row_far_ptr];
  };
  const bool structure_step = (pre || post) && !store_target && member_pointer &&
                              ((M.vw_indirection == 1 && (M.vw_struct_flags & struct_flag::structure_pointer) != 0) ||
                               rows_step) &&
                              !sbanked && !mbanked && !reg_structure && (M.vw_kind & kind::function_pointer) == 0 &&
                              immediate_pointer_add_allowed();
  // The same step where the member lies in a bank or is itself a three-byte pointer: the step
  // record adds the size to the pointer at the parked address (through the bank when the
  // structure is banked), and the value is read through that address.
  const bool size_step = (pre || post) && !store_target && member_pointer && !structure_step &&
                         ((M.vw_indirection == 1 && (M.vw_struct_flags & struct_flag::structure_pointer) != 0) ||
                          rows_step) &&
                         !reg_structure && (M.vw_kind & kind::function_pointer) == 0;
  // A step of a bit field: the field is read, stepped and inserted again.
  const bool field_step = (pre || post) && !store_target && bit_field && !member_array && !reg_structure;

  // The temporary that parks the member's address until a postfix step (or around a size step).
  operand_entry parking{};
  if ((post || size_step) && !structure_step && !field_step) {
    alloc_pointer_temp_of(p, skind);
    parking.s.sy_offset = x.temp_offset;
    parking.s.sy_kind = kind::temporary;
    parking.s.sy_value_type = kind_values(skind).pointer_class;
    parking.s.sy_place_flags = place_of_kind(skind);
    parking.s.sy_base_type = S.vw_base_type;
    parking.s.sy_struct_flags = S.vw_struct_flags;
    parking.s.sy_qual_flags = S.vw_qual_flags;
    parking.s.sy_link_flags = S.vw_link_flags;
    // A banked structure's address keeps its bank byte while parked (three bytes): the pointer
    // read from the member in between takes __oper1_high8, and the step through the parked
    // address reaches the member through the bank.
    if (skind == kind_of::banked) parking.s.sy_indirection = 1;
    inc_n(p, 3);
    record(p, parking, false);
    dec_n(p, 4);
  }

  // A one-bit field at bit 0 of a page-zero structure is read and written as any bit field is:
  // the code generator writes no code for the bit-variable records (field_reserved_a3 and
  // field_reserved_a6), so such a field taken as a bit variable was never read or written.

  // The form and its operand records.
  // A banked function pointer in a plain static structure is a three-byte value that no bank
  // entry reaches: read and written at the structure's address (named as an array's, by its
  // label) plus the offset.
  const bool static_code_pointer = (M.vw_kind & kind::function_pointer) != 0 && mbanked && !arrow && !sbanked &&
                                   !structure_temporary && !structure_in_acc && !reg_structure && (S.vw_kind & kind::frame_local) == 0 &&
                                   S.vw_value_type != value_type::literal;
  form f = form::pointer_constant;
  if (structure_in_acc) f = form::acc_constant;
  // A banked structure is named by its bank entry, which holds its address: the member's offset
  // is added to that address, as through a pointer, never to the entry's name.
  else if (((!arrow && !structure_temporary && !sbanked) || S.vw_value_type == value_type::literal) &&
           !static_code_pointer)
    f = form::folded;
  if (f == form::folded) {
    if ((M.vw_kind & kind::is_unsigned) != 0) se.s.sy_kind = u8(se.s.sy_kind | kind::is_unsigned);
    if ((M.vw_kind & kind::function_pointer) != 0 && mbanked) se.s.sy_place_flags = u8(se.s.sy_place_flags | place_flag::banked);
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, "+%lu", static_cast<unsigned long>(offset));
    x.release_temp_flag = true;
    emit_operand_record_suffix(p, se, suffix);
    x.release_temp_flag = false;
    dec_n(p, 1);
  } else if (!arrow && sbanked && !structure_temporary && !structure_in_acc) {
    // A named banked structure: its entry holds its address, which the offset is added to, as
    // to an array's (a bit field's record keeps the banked mark, as below).
    operand_entry member = me;
    if (bit_field) member.s.sy_place_flags = u8(member.s.sy_place_flags | place_flag::banked);
    record(p, member, true);
    operand_entry named = se;
    named.s.sy_kind = u8(named.s.sy_kind | kind::array);
    record(p, named, true);
    dec_n(p, 2);
  } else if (static_code_pointer) {
    record(p, me, true);
    operand_entry named = se;
    named.s.sy_kind = u8(named.s.sy_kind | kind::array);
    record(p, named, true);
    dec_n(p, 2);
  } else {
    // A bit field of a banked structure is read through the unit's three-byte address: its
    // record keeps the structure's banked mark, which chooses the banked routine.
    operand_entry member = me;
    if (bit_field && sbanked) member.s.sy_place_flags = u8(member.s.sy_place_flags | place_flag::banked);
    record(p, member, true);
    // A banked structure's address held in a temporary is a three-byte banked address: its
    // record keeps the banked mark (the temporary's place rule would drop it), so that the
    // member is reached through the bank and a value read through its address is a banked read.
    operand_entry base = se;
    if (!arrow && sbanked && structure_temporary && base.s.sy_indirection == 0) base.s.sy_indirection = 1;
    record(p, base, true);
    dec_n(p, 2);
  }
  const bool wrap = f != form::folded;
  const std::uint8_t saat = kind_values(skind).address_arith_type;
  auto address = [&](int type) {
    switch (f) {
      case form::folded: third(p, element_store_45, u8(type)); break;
      case form::pointer_constant: third(p, reg_structure && !arrow ? element_load_90 : element_load_47, u8(type)); break;
      case form::acc_constant: third(p, element_addr_9b, sbanked ? 0xE7 : saat); break;
    }
  };
  auto load = [&](int type) {
    switch (f) {
      case form::folded: third(p, element_load_41, u8(type)); break;
      case form::pointer_constant: third(p, reg_structure ? element_load_92 : element_load_43, u8(type)); break;
      case form::acc_constant: third(p, element_addr_9a, u8(sbanked ? (0xE0 | type) : type)); break;
    }
  };
  // With the parked slot current, the pointer at the address in __oper1 moves by the size
  // the literal after it names; that literal carries the structure's bank.
  auto sized_step = [&] {
    operand_entry& bytes = x.entry(0);
    make_size_literal(bytes, rows_step ? rows_step_bytes() : me.s.sy_struct_size, true);
    if (sbanked) bytes.s.sy_place_flags = place_flag::banked;
    inc_n(p, 1);
    record(p, bytes, false);
    dec_n(p, 1);
    third(p, decrement ? banked_ptr_dec : banked_ptr_inc);
    dec_n(p, 1);
  };
  auto step = [&](int modifier) {
    if (!size_step) return primary(p, decrement ? dec_oper1_ind : inc_oper1_ind, u8(modifier));
    // The address is parked, stepped through and taken back, so that the member's value is read
    // through it as after any other step.
    inc_n(p, wrap ? 2 : 3);
    primary(p, st_oper1, type_pointer);
    sized_step();
    primary(p, ld_oper1, type_pointer);
    dec_n(p, wrap ? 2 : 3);
  };
  auto park = [&](int last_dec) {
    inc_n(p, 3);
    primary(p, st_oper1, type_pointer);
    dec_n(p, last_dec);
  };
  auto mark_evaluated = [&] { x.node(sh.parent).op = row::evaluated; };
  // The increment records of a store target (modifier from the structure's base type).
  auto store_target_steps = [&] {
    const int ms = type_code_of_class(S.vw_base_type);
    if (pre) {
      if (wrap) inc_n(p, 1);
      step(ms);
      if (wrap) dec_n(p, 1);
      mark_evaluated();
    } else if (post && !discarded) {
      park(3);
    }
  };

  const bool sub_object = member_array || ((M.vw_struct_flags & struct_flag::structure_typed) != 0 &&
                                           (M.vw_struct_flags & struct_flag::structure_pointer) == 0);
  const bool function_pointer_member = (M.vw_kind & kind::function_pointer) != 0;
  // A pointer member steps as a pointer object of its type does: by the pointers it points to
  // when it has more than one level.
  const int m = member_pointer ? (pointer_step_code(p, M) << 4 | 7) : type_code_of_class(M.vw_value_type);
  int t = type_pointer;
  bool got = false;
  int tail_m = m;
  // A member stepped in place and read: a prefix step moves it through its address before the
  // read, a postfix one parks the address for the step after it.
  auto read_stepped = [&](int address_type, int value_type) {
    address(address_type);
    if (pre) {
      if (wrap) inc_n(p, 1);
      step(m);
      mark_evaluated();
    } else {
      park(wrap ? 2 : 3);
    }
    primary(p, ld_oper1_ind, u8(value_type));
    if (wrap) dec_n(p, 1);
  };

  if (address_of) {
    address(type_pointer);
    x.node(sh.parent).op = row::deref_level;
    got = needs_temporary(p) != 0 && alloc_pointer_temp_of(p, skind);
    se.s.sy_offset = got ? x.temp_offset : 0;
    se.set_text("");
    se.s.sy_name.fill('\0');
    // The address of an unsigned member points to an unsigned object.
    se.s.sy_kind = u8((se.s.sy_kind & ~(kind::register_variable | kind::temporary | kind::is_unsigned)) |
                      (me.s.sy_kind & (kind::is_unsigned | kind::function | kind::function_pointer)) |
                      (got ? kind::temporary : 0));
    // The address of a function pointer member points to function pointers: "*" reads the
    // member through it, which keeps the function's description, and the level below holds
    // the member's own kind of code pointer, wherever the structure lies.
    if (function_pointer_member) {
      se.s.sy_prototype = me.s.sy_prototype;
      se.s.sy_returns_function_pointer = me.s.sy_returns_function_pointer;
      se.s.sy_returns_function_pointers = me.s.sy_returns_function_pointers;
      se.s.sy_returned_prototype = me.s.sy_returned_prototype;
      se.s.sy_banked_code = me.s.sy_banked_code && mbanked;
      const int held = M.vw_indirection - M.vw_dim_count;
      if (!se.s.sy_level_kinds.at(held)) {
        se.s.sy_level_kinds.set(held, mbanked ? pointer_kind_id::banked_code : pointer_kind_id::code);
      }
    }
    se.s.sy_value_type = kind_values(skind).pointer_class;
    // The address of a member of a banked structure keeps its bank byte in the temporary it
    // is read from again.
    if (sbanked) {
      se.s.sy_place_flags = u8(se.s.sy_place_flags | place_flag::banked);
      t = formats::type_banked_pointer;
    }
    se.s.sy_base_type = me.s.sy_base_type;
    se.s.sy_struct_flags = member_struct_flags(me.s.sy_struct_flags);
    // The address of a structure member is a pointer to it ("(&s.inner)->m").
    if ((se.s.sy_struct_flags & struct_flag::structure_typed) != 0) se.s.sy_struct_flags = u8(se.s.sy_struct_flags | struct_flag::structure_pointer);
    se.s.sy_member_list = me.s.sy_member_list;
    se.s.sy_member_aux = me.s.sy_member_aux;
    se.s.sy_struct_size = me.s.sy_struct_size;
    se.s.sy_qual_flags = me.s.sy_qual_flags;
    se.s.sy_indirection = me.s.sy_indirection;
    se.s.sy_dim_count = me.s.sy_dim_count;
    se.s.sy_dims = me.s.sy_dims;
    se.opnd_dims_left = me.opnd_dims_left;
    // The address of a whole array member ("&s.name", "&p->grid") points to the array, as "&a"
    // of a named array does: a row of one above its dimensions, stepped by the array's size
    // ("*" gives the array back, "sizeof" a pointer's size). (For a table of function pointers
    // the level the address adds below counts that row among the dimensions left as well.)
    if (member_array && M.vw_dims_left == M.vw_dim_count && se.s.sy_dim_count < max_dimensions) {
      for (std::size_t i = se.s.sy_dim_count; i > 0; --i) se.s.sy_dims[i] = se.s.sy_dims[i - 1];
      se.s.sy_dims[0] = 1;
      se.s.sy_dim_count = u8(se.s.sy_dim_count + 1);
      if (!function_pointer_member) se.opnd_dims_left = static_cast<std::int8_t>(se.opnd_dims_left + 1);
      se.opnd_moved_dims = static_cast<std::int8_t>(se.s.sy_dim_count);
    }
    se.opnd_state = got ? 0 : opnd::in_oper1;
    // The two-byte address of a member of a named structure in common memory; a member of a
    // structure on the frame marked banked lies on the stack, in common memory too.
    se.opnd_common_address = common_element || common_banked_mark ||
                             (!arrow && (skind == kind_of::far || (skind == kind_of::internal && (S.vw_kind & (kind::frame_local | kind::temporary)) == kind::frame_local)) &&
                              !structure_in_acc && !structure_temporary &&
                              (S.vw_state & opnd::through_pointer) == 0) ||
                             (sbanked && named_frame_structure) || common_code_pointers;
  } else if (sub_object) {
    address(type_pointer);
    if (step_row != 0) {
      store_target_steps();
      tail_m = type_code_of_class(S.vw_base_type);
    }
    // A sub-object of a banked structure lies in its bank: its address keeps the bank byte and
    // the banked mark, so that what is read or written through it goes through the bank. An
    // array of pointers keeps its member's kind (its elements' size is the member's).
    // So does a table of function pointers: its elements' size is the member's, but its address
    // is one in the bank.
    // A table of data pointers there lies in the bank too, two-byte ones or banked ones: its
    // elements are words or three-byte pointers in the bank, of the kind the member's level
    // names; so are those of a table of pointers to function pointers, data pointers too.
    // (Under -i a banked table's own marks say internal as well: it lies in the bank all the
    // same, not in page zero.)
    const int code_levels = function_pointer_member ? 1 : 0;
    const bool pointer_table_in_bank = sbanked && member_array &&
                                    M.vw_indirection > M.vw_dim_count + code_levels &&
                                    static_cast<bool>(me.s.sy_level_kinds.at(M.vw_indirection - M.vw_dim_count));
    const bool in_structure_bank =
        sbanked && ((!function_pointer_member && M.vw_indirection <= M.vw_dim_count) || pointer_table_in_bank ||
                    (function_pointer_member && member_array && M.vw_indirection == M.vw_dim_count + 1));
    // A table of banked pointers in a structure outside the banks lies where the structure
    // lies: its elements' kind is its type's, read where it is indexed.
    const bool banked_elements_in_common = !sbanked && mbanked && !function_pointer_member && member_array &&
                                           M.vw_indirection > M.vw_dim_count &&
                                           static_cast<bool>(me.s.sy_level_kinds.at(M.vw_indirection - M.vw_dim_count));
    // An array or structure member of a near structure reached through a near pointer (or
    // computed, an element "np[1].m", a member "np->in.m") lies where that pointer reaches,
    // outside the banks, whatever mark the model gives the members: its address is a near one,
    // as "&np->k" of a scalar member is.
    const bool reached_in_near_structure =
        skind == kind_of::internal && mbanked && !function_pointer_member &&
        M.vw_indirection == M.vw_dim_count &&
        (arrow || structure_in_acc || structure_temporary || (S.vw_state & opnd::through_pointer) != 0);
    const kind_of rkind = in_structure_bank                                        ? kind_of::banked
                          : banked_elements_in_common || reached_in_near_structure ? skind
                                                                                   : mkind;
    // A table of banked function pointers in a structure outside the banks (named, an element,
    // or reached through a two-byte structure pointer) lies with it: its address, computed as
    // two bytes, is made whole here with the common bank byte, so that every use (a sum, an
    // element's address, a compare, a choice) holds the same three bytes.
    const bool code_table_in_common = function_pointer_member && member_array && mbanked && skind == kind_of::far &&
                                      M.vw_indirection == M.vw_dim_count + 1 && step_row == 0;
    if (code_table_in_common) {
      operand_entry held{};
      held.s.sy_value_type = kind_values(kind_of::far).pointer_class;
      held.s.sy_indirection = 1;
      held.opnd_state = opnd::in_oper1;
      widen_in_oper1(p, held);
      t = formats::type_banked_pointer;
    }
    got = needs_temporary(p) != 0 && alloc_pointer_temp_of(p, rkind);
    operand_entry result = me;
    result.s.sy_offset = got ? x.temp_offset : 0;
    result.set_text("");
    result.s.sy_name.fill('\0');
    result.s.sy_kind = u8((result.s.sy_kind & ~(kind::register_variable | kind::temporary)) | (got ? kind::temporary : 0));
    result.s.sy_value_type = kind_values(rkind).pointer_class;
    // (It lies in the bank, not in page zero where internal data would: under -i the member's
    // own marks say internal.)
    if (in_structure_bank) {
      result.s.sy_place_flags = u8((result.s.sy_place_flags | place_flag::banked) & ~place_flag::internal);
      // (The function pointers it holds keep the member's size, which its banked mark no
      // longer tells.)
      const int elements = M.vw_indirection - M.vw_dim_count;
      if (function_pointer_member && !result.s.sy_level_kinds.at(elements)) {
        result.s.sy_level_kinds.set(elements, mbanked ? pointer_kind_id::banked_code : pointer_kind_id::code);
      }
    }
    if (banked_elements_in_common || reached_in_near_structure) {
      result.s.sy_place_flags = u8((result.s.sy_place_flags & ~(place_flag::banked | place_flag::internal)) | place_of_kind(skind));
    }
    result.opnd_state = got ? 0 : opnd::in_oper1;
    // An array member of a near structure where data is banked takes the member's banked kind,
    // yet lies outside the banks with the structure: a near pointer takes its two bytes.
    const bool near_structure_member = !arrow && skind == kind_of::internal && rkind == kind_of::banked &&
                                       !structure_in_acc && !structure_temporary &&
                                       (S.vw_state & opnd::through_pointer) == 0;
    // An array member of a named structure in common memory is a two-byte address there, as
    // "&s.m" is: a three-byte pointer takes it widened with the common bank byte.
    // So is an array member of a structure on the frame marked banked: the stack lies in common
    // memory.
    result.opnd_common_address = near_structure_member || common_banked_mark ||
                                 (!in_structure_bank &&
                                  (common_element ||
                                   (!arrow && (skind == kind_of::far || (skind == kind_of::internal && (S.vw_kind & (kind::frame_local | kind::temporary)) == kind::frame_local)) &&
                                    !structure_in_acc && !structure_temporary && (S.vw_state & opnd::through_pointer) == 0))) ||
                                 (in_structure_bank && !function_pointer_member && named_frame_structure) ||
                                 common_code_pointers;
    se = result;
  } else if (function_pointer_member) {
    const std::uint8_t cls = kind_values(mkind).element_address_class;
    std::uint8_t place = S.vw_place_flags;
    if (!arrow) {
      if (mbanked) place = u8(place | place_flag::banked);
      else if ((M.vw_place_flags & place_flag::near_function) != 0) place = u8(place | place_flag::near_function);
    } else if ((M.vw_place_flags & place_flag::near_function) != 0 && !mbanked) {
      place = u8(place | place_flag::near_function);
    }
    if (arrow && mbanked) place = u8(place | place_flag::banked);
    // The value read is a code address wherever the member lies: a two-byte one unless the
    // member holds a banked one. Only a store target's address keeps the structure's bank.
    if (!store_target && !mbanked) place = u8(place & ~place_flag::banked);
    if (store_target) address(type_pointer);
    if (cls == ps::class_long) {
      got = alloc_temp_long(p);
      t = 3;
    } else if (cls == ps::class_banked_address || (store_target && (place & place_flag::banked) != 0)) {
      // A store target's temporary holds the member's address, which in banked data keeps its
      // bank byte: three bytes, whatever the size of the pointer the member holds.
      got = alloc_temp_banked_pointer(p);
      t = 10;
    } else {
      got = alloc_temp_int(p);
      t = 2;
    }
    // A pointer to function pointers stepped moves in place at the member's address, as any
    // pointer member does, and its value is read through that address.
    if (store_target) {
      t = type_pointer;
    } else if (pre || post) {
      read_stepped(arrow ? t : type_pointer, t);
    } else {
      load(t);
    }
    se.s.sy_offset = got ? x.temp_offset : 0;
    se.set_text("");
    se.s.sy_name.fill('\0');
    se.s.sy_kind = u8((se.s.sy_kind & ~kind::register_variable) | me.s.sy_kind | kind::temporary);
    se.s.sy_value_type = me.s.sy_value_type;
    se.s.sy_base_type = me.s.sy_base_type;
    se.s.sy_member_list = me.s.sy_member_list;
    se.s.sy_member_aux = me.s.sy_member_aux;
    se.s.sy_qual_flags = me.s.sy_qual_flags;
    se.s.sy_struct_flags = member_struct_flags(me.s.sy_struct_flags);
    se.s.sy_place_flags = place;
    se.s.sy_prototype = me.s.sy_prototype;
    se.s.sy_returns_function_pointer = me.s.sy_returns_function_pointer;
    se.s.sy_returns_function_pointers = me.s.sy_returns_function_pointers;
    se.s.sy_returned_prototype = me.s.sy_returned_prototype;
    se.s.sy_element_row_count = me.s.sy_element_row_count;
    se.s.sy_element_rows = me.s.sy_element_rows;
    se.s.sy_called_row_stars = me.s.sy_called_row_stars;
    se.s.sy_banked_code = me.s.sy_banked_code && mbanked;
    se.s.sy_indirection = me.s.sy_indirection;
    se.s.sy_dim_count = me.s.sy_dim_count;
    // (A pointer to arrays of function pointers keeps its rows.)
    se.s.sy_dims = me.s.sy_dims;
    // A pointer to pointers to function pointers keeps the shape of its elements.
    se.s.sy_shaped_elements = me.s.sy_shaped_elements;
    se.s.sy_shaped_depth = me.s.sy_shaped_depth;
    se.opnd_dims_left = me.opnd_dims_left;
    se.opnd_state = store_target ? opnd::through_pointer : 0;
  } else if (store_target) {
    address(type_pointer);
    store_target_steps();
    tail_m = type_code_of_class(S.vw_base_type);
    got = needs_temporary(p) != 0 && alloc_pointer_temp_of(p, mkind);
    se.s.sy_offset = got ? x.temp_offset : 0;
    se.set_text("");
    se.s.sy_name.fill('\0');
    se.s.sy_kind = u8((se.s.sy_kind & ~(kind::register_variable | kind::temporary)) | me.s.sy_kind | (got ? kind::temporary : 0));
    se.s.sy_value_type = kind_values(mkind).pointer_class;
    se.s.sy_base_type = me.s.sy_base_type;
    se.s.sy_struct_flags = member_struct_flags(me.s.sy_struct_flags);
    if (bit_field) se.s.sy_struct_flags = u8(se.s.sy_struct_flags | struct_flag::bit_field);
    se.s.sy_field_start = me.s.sy_field_start;
    se.s.sy_field_width = me.s.sy_field_width;
    se.s.sy_member_list = me.s.sy_member_list;
    se.s.sy_member_aux = me.s.sy_member_aux;
    se.s.sy_struct_size = me.s.sy_struct_size;
    se.s.sy_qual_flags = me.s.sy_qual_flags;
    se.s.sy_indirection = me.s.sy_indirection;
    se.s.sy_dim_count = me.s.sy_dim_count;
    se.opnd_dims_left = me.opnd_dims_left;
    se.opnd_state = u8(opnd::through_pointer | (got ? 0 : opnd::in_oper1));
  } else {
    // The member's value.
    // A pointer member of banked data is a three-byte banked pointer, through "." as through
    // "->": it is read whole, bank byte and all.
    if (word_in_bank) t = type_int;
    else if (member_pointer) t = mbanked && kind_values(kind_of::banked).element_address_class == ps::class_banked_address ? 10 : type_pointer;
    else if (!arrow && M.vw_value_type == ps::class_banked_address) t = 10;
    else t = type_code_of_class(M.vw_value_type);
    // The member's address record keeps the two-byte type of the member of a structure named
    // directly.
    const int address_type = member_pointer && !arrow ? type_pointer : t;
    if (field_step) {
      // The unit's address is kept in a pointer temporary that is read more than once: its
      // operand carries the in-place mark, which keeps the pre-optimizer from deleting its store.
      // A banked structure's unit keeps its bank byte in the temporary too (three bytes).
      const bool value_wanted = !(post && sh.grandparent == 0);
      const std::uint8_t is_unsigned = M.vw_kind & kind::is_unsigned;
      const std::uint8_t unit_type = sbanked ? kind_values(skind).pointer_record_type : type_pointer;
      address(type_pointer);
      operand_entry unit{};
      alloc_pointer_temp_of(p, skind);
      unit.s.sy_offset = x.temp_offset;
      unit.s.sy_kind = u8(kind::temporary | is_unsigned);
      unit.s.sy_value_type = kind_values(skind).pointer_class;
      if (sbanked) {
        unit.s.sy_place_flags = place_flag::banked;
        unit.s.sy_indirection = 1;
      }
      unit.opnd_literal_flags = literal_flag::in_place_left;
      record(p, unit, false);
      dec_n(p, 1);
      primary(p, st_oper1, unit_type);
      auto extract = [&] {
        emit_field_records(p, me);
        second(p, extract_field_a0, 0);
      };
      extract();
      operand_entry old_value{};
      if (post && value_wanted) {
        got = alloc_temp_int(p);
        old_value.s.sy_offset = x.temp_offset;
        old_value.s.sy_kind = u8(kind::temporary | is_unsigned);
        old_value.s.sy_value_type = ps::class_int;
        record(p, old_value, false);
        dec_n(p, 1);
        primary(p, st_oper1, type_int);
      }
      primary(p, decrement ? dec_oper1 : inc_oper1, type_int);
      record(p, unit, false);
      dec_n(p, 1);
      primary(p, ld_oper2, unit_type);
      emit_field_records(p, me);
      second(p, insert_field_a4, 0);
      mark_evaluated();
      if (!value_wanted) return 0;
      if (pre) {
        // The new value as the field holds it (cut to its width).
        record(p, unit, false);
        dec_n(p, 1);
        primary(p, ld_oper1, unit_type);
        extract();
        got = needs_temporary(p) != 0 && alloc_temp_int(p);
      }
      se = operand_entry{};
      se.s.sy_offset = post ? old_value.s.sy_offset : got ? x.temp_offset : 0;
      se.s.sy_kind = u8(is_unsigned | (post || got ? kind::temporary : 0));
      se.s.sy_value_type = ps::class_int;
      se.s.sy_base_type = ps::class_int;
      se.opnd_state = post || got ? 0 : opnd::in_oper1;
      if (pre && got) {
        record(p, se, false);
        dec_n(p, 1);
        primary(p, st_oper1, type_int);
      }
      return 0;
    }
    if (structure_step) {
      // The step is the structure's size: the pointer is read through the member's address,
      // the size added and the sum stored back; a postfix step keeps the old value first.
      const bool value_wanted = !(post && sh.grandparent == 0);
      address(type_pointer);
      primary(p, move_oper1_oper2, type_pointer);
      primary(p, ld_oper1_oper2_ind, type_pointer);
      if (post && value_wanted) {
        got = alloc_pointer_temp_of(p, mkind);
        operand_entry& old_value = x.entry(0);
        old_value = operand_entry{};
        old_value.s.sy_offset = got ? x.temp_offset : 0;
        old_value.s.sy_kind = kind::temporary;
        old_value.s.sy_value_type = kind_values(mkind).pointer_class;
        record(p, old_value, false);
        dec_n(p, 1);
        primary(p, st_oper1, type_pointer);
      }
      operand_entry& size = x.entry(0);
      make_size_literal(size, rows_step ? rows_step_bytes() : me.s.sy_struct_size, false);
      emit_operand_record(p, size);
      dec_n(p, 1);
      primary(p, decrement ? oper_sub : oper_add, u8(0x10 | kind_values(mkind).address_arith_type));
      primary(p, st_oper1_oper2_ind, kind_values(mkind).pointer_record_type);
      mark_evaluated();
      if (!value_wanted) return 0;
      if (pre) got = needs_temporary(p) != 0 && alloc_pointer_temp_of(p, mkind);
      se.s.sy_offset = got ? x.temp_offset : 0;
      take_member_description(se, me, got);
      se.s.sy_dim_count = rows_step ? me.s.sy_dim_count : 0;
      se.opnd_dims_left = rows_step ? me.opnd_dims_left : 0;
      se.opnd_state = got ? 0 : opnd::in_oper1;
      if (pre && got) {
        record(p, se, false);
        dec_n(p, 1);
        primary(p, st_oper1, type_pointer);
      }
      return 0;
    }
    if (bit_field) {
      address(type_pointer);
      emit_field_records(p, me);
      second(p, extract_field_a0, 0);
    } else if (!pre && !post) {
      // A three-byte member of a structure named directly outside the banks is read through
      // its address, whole: the direct load of a named member reads two bytes.
      if (bank_in_common && f == form::folded) {
        address(address_type);
        primary(p, ld_oper1_ind, u8(t));
      } else {
        load(t);
      }
    } else {
      read_stepped(address_type, t);
    }
    const bool want = needs_temporary(p) != 0;
    if (want) got = member_pointer ? alloc_pointer_temp_of(p, mkind) : alloc_temp_of_class(p, M.vw_value_type);
    se.s.sy_offset = got ? x.temp_offset : 0;
    take_member_description(se, me, got);
    // The value read is a pointer of the member's own kind, wherever the structure lies.
    if (word_in_bank || bank_in_common) se.s.sy_place_flags = u8((se.s.sy_place_flags & ~(place_flag::banked | place_flag::internal)) | place_of_kind(mkind));
    se.s.sy_dim_count = me.s.sy_dim_count;
    se.s.sy_dims = me.s.sy_dims;
    se.opnd_dims_left = me.opnd_dims_left;
    se.opnd_state = got ? 0 : opnd::in_oper1;
  }
  if (got) {
    record(p, se, false);
    dec_n(p, 1);
    if (!discarded) primary(p, st_oper1, u8(t));
  }

  // The postfix step through the parked address.
  if (post) {
    if (!discarded) {
      inc_n(p, 3);
      primary(p, ld_oper1, type_pointer);
    }
    if (size_step) sized_step();
    else step(tail_m);
    if (!discarded) dec_n(p, 3);
    mark_evaluated();
  }
  return 0;
}

}  // namespace

int emit_member(Parser& p) { return member_handler(p, false); }
int emit_member_ptr(Parser& p) { return member_handler(p, true); }

}  // namespace vccpa
