// Increment and decrement, prefix and postfix, and the indirection "*" that may perform a pending
// increment itself through the pointer it has just loaded.
#include "parser/expressions/increments.h"

#include <string>

#include "parser/declarations/declarators.h"
#include "parser/expressions/element_access.h"
#include "parser/expressions/indexing.h"
#include "parser/expressions/operands.h"
#include "parser/expressions/result_placement.h"
#include "parser/expressions/value_kinds.h"

namespace vccpa {

using namespace access;

namespace {

// The records that differ between the increment and the decrement.
struct step_codes {
  std::uint8_t variable, reg_variable, oper1, reg_ind, oper1_ind, add_sub, reg_add_sub;
  msg illegal;
};
constexpr step_codes increment{inc, reg_inc, inc_oper1, reg_inc_ind, inc_oper1_ind, oper_add, reg_add_equals,
                               msg::illegal_increment_operand};
constexpr step_codes decrement{dec, reg_dec, dec_oper1, reg_dec_ind, dec_oper1_ind, oper_sub, reg_sub_equals,
                               msg::illegal_decrement_operand};

bool is_reg(const operand_view& v) { return (v.vw_kind & kind::register_variable) != 0; }
bool is_temporary(const operand_view& v) { return (v.vw_kind & kind::temporary) != 0; }
bool is_literal(const operand_view& v) { return v.vw_value_type == value_type::literal; }
bool in_oper1(const operand_view& v) { return (v.vw_state & opnd::in_oper1) != 0; }
bool through_pointer(const operand_view& v) { return (v.vw_state & opnd::through_pointer) != 0; }
bool struct_pointer_one_level(const operand_view& v) {
  return (v.vw_struct_flags & struct_flag::structure_typed) != 0 && v.vw_indirection == 1 && v.vw_dims_left <= 0;
}

std::uint8_t u8(int v) { return static_cast<std::uint8_t>(v); }

// The bytes a step of a pointer moves when they are no type's size: the structure a pointer of
// one level points to, the row a pointer to arrays points to; 0 otherwise.
std::int64_t step_bytes(const operand_view& v) {
  if (struct_pointer_one_level(v)) return v.vw_struct_size;
  if (holds_array_address(v) && v.vw_dims_left == v.vw_dim_count) return row_bytes(v);
  return 0;
}

// The access nibble of a store through __oper2.
std::uint8_t access_nibble(const operand_view& v) {
  if ((v.vw_place_flags & place_flag::banked) != 0) return 0xE0;
  if ((v.vw_place_flags & place_flag::internal) != 0) return 0xF0;
  return 0;
}

bool immediate_pointer_add_allowed() {
  return ps::state().oper2_allowed(ps::oper2_operator::add, ps::mode_immediate, ps::t_pointer) != 0;
}

// The entry becomes the temporary at temp_offset.
void become_temporary(ExpressionState& x, operand_entry& e) {
  e.s.sy_offset = x.temp_offset;
  e.s.sy_kind = static_cast<std::uint8_t>((e.s.sy_kind & ~kind::register_variable) | kind::temporary);
}

void record(Parser& p, operand_entry& e, bool release) {
  p.expr.release_temp_flag = release;
  emit_operand_record(p, e);
  p.expr.release_temp_flag = false;
}

// The prefix form: the step is written on the variable itself, or through the pointer that
// reaches it.
int pre_step(Parser& p, const step_codes& c, bool is_decrement) {
  ExpressionState& x = p.expr;
  const ps::compiler_state& cs = ps::state();
  load_left_operand(p);
  operand_view& v = x.left_view;
  operand_entry& e = *v.vw_entry;
  warn_unassigned(p, e);
  if (!is_lvalue(v)) report(p.diag, c.illegal);
  const kind_of k = pointer_kind_of(v.vw_place_flags);
  const std::uint8_t aat = kind_values(k).address_arith_type;
  if (refuse_incomplete_pointee(p, v)) return 1;

  if (const std::int64_t bytes = step_bytes(v); bytes != 0) {
    // The step is the size of the structure or row.
    record(p, e, false);
    dec_n(p, 1);
    if (!is_reg(v)) primary(p, ld_oper1, type_pointer);
    inc_n(p, 1);
    operand_entry& size = x.entry(0);
    make_size_literal(size, bytes, false);
    emit_operand_record(p, size);
    if (is_reg(v)) {
      dec_n(p, 2);
      second(p, c.reg_add_sub, 0x17);
      return 0;
    }
    if (immediate_pointer_add_allowed()) {
      dec_n(p, 1);
      primary(p, c.add_sub, u8(0x10 | aat));
    } else {
      if (cs.ptr_inc_keeps_oper1 == 0) primary(p, save_oper1, aat);
      dec_n(p, 1);
      primary(p, ld_oper2_immed, aat);
      if (cs.ptr_inc_keeps_oper1 == 0) primary(p, restore_oper1, aat);
      primary(p, c.add_sub, k == kind_of::banked ? aat : kind_values(k).pointer_record_type);
    }
    inc_n(p, 1);
    emit_operand_record(p, e);
    dec_n(p, 1);
    primary(p, st_oper1, type_pointer);
    dec_n(p, 2);
    return 0;
  }

  if (v.vw_indirection > 0) {
    record(p, e, true);
    dec_n(p, 1);
    const int t = pointer_step_code(p, v);
    if (t == 0) {
      // A pointer whose object has no size (void *, near pointers): nothing to step by.
      report(p.diag, c.illegal);
      return 0;
    }
    const int low = !is_decrement && k == kind_of::banked ? 0x0A : 0x07;
    const std::uint8_t modifier = u8(t << 4 | low);
    if (is_reg(v)) second(p, c.reg_variable, modifier);
    else primary(p, c.variable, modifier);
    return 0;
  }

  record(p, e, false);
  dec_n(p, 1);
  if (through_pointer(v)) {
    const int kk = type_code_of_class(v.vw_base_type);
    if (is_reg(v)) {
      second(p, c.reg_ind, u8(kk));
      return 0;
    }
    alloc_temp_of_class(p, v.vw_base_type);
    primary(p, ld_oper2, type_pointer);
    primary(p, ld_oper1_oper2_ind, u8(kk));
    primary(p, c.oper1, u8(kk));
    primary(p, st_oper1_oper2_ind, u8(kk | access_nibble(v)));
    become_temporary(x, e);
    e.s.sy_kind = static_cast<std::uint8_t>(e.s.sy_kind | kind::temporary);
    e.s.sy_value_type = e.s.sy_base_type;
    e.s.sy_struct_flags = 0;
    e.opnd_state = 0;
    record(p, e, false);
    dec_n(p, 1);
    primary(p, st_oper1, u8(kk));
    return 0;
  }
  const int kk = type_code_of_class(v.vw_value_type);
  if (is_reg(v)) second(p, c.reg_variable, u8(kk));
  else primary(p, c.variable, u8(kk));
  return 0;
}

// A postfix step whose value nobody reads: at the root, under another postfix step, or an
// operand of a comma whose own value is dropped, outside an argument list.
bool post_value_unused(Parser& p) {
  ExpressionState& x = p.expr;
  const std::int32_t n = x.current_node;
  const std::int32_t parent = x.node(n).parent;
  if (parent == 0) return true;
  if (postfix_row(x.node(parent).op)) return true;
  for (std::int32_t up = parent; up != 0; up = x.node(up).parent) {
    if (x.node(up).op == row::call) return false;
  }
  std::int32_t child = n;
  for (std::int32_t up = parent; up != 0 && x.node(up).op == row::comma; child = up, up = x.node(up).parent) {
    if (x.node(up).left == child) return true;
    if (x.node(up).parent == 0) return true;
  }
  return false;
}

// A step of a pointer to a structure reached through the pointer in __oper1 ("(*pp)++" for
// "struct t **pp"): the pointer is read through that address, the structure's size added and
// the sum stored back; a postfix step whose value is read keeps the old value first. The entry
// becomes the value: the new pointer, or the old one.
int structure_pointer_step(Parser& p, operand_entry& e, kind_of k, bool post, bool is_decrement, bool at_root) {
  ExpressionState& x = p.expr;
  const ps::pointer_kind& kv = kind_values(k);
  primary(p, move_oper1_oper2, type_pointer);
  primary(p, ld_oper1_oper2_ind, type_pointer);
  bool got = false;
  if (post) {
    got = alloc_pointer_temp_of(p, k);
    operand_entry& old_value = x.entry(0);
    old_value = operand_entry{};
    old_value.s.sy_offset = got ? x.temp_offset : 0;
    old_value.s.sy_kind = kind::temporary;
    old_value.s.sy_value_type = kv.pointer_class;
    record(p, old_value, false);
    dec_n(p, 1);
    // (A banked pointer's old value is kept whole, bank byte and all.)
    primary(p, st_oper1, k == kind_of::banked ? formats::type_banked_pointer : type_pointer);
  }
  operand_entry& size = x.entry(0);
  make_size_literal(size, e.s.sy_struct_size, false);
  emit_operand_record(p, size);
  dec_n(p, 1);
  primary(p, is_decrement ? oper_sub : oper_add, u8(0x10 | kv.address_arith_type));
  // Stored back with the bank byte through the banked pointer's own bank.
  primary(p, st_oper1_oper2_ind, u8(kv.pointer_record_type | (k == kind_of::banked ? 0xE0 : 0)));
  x.node(x.node(x.current_node).parent).op = row::evaluated;
  if (at_root) return 0;
  if (!post) got = needs_temporary(p) != 0 && alloc_pointer_temp_of(p, k);
  e.s.sy_offset = got ? x.temp_offset : 0;
  e.set_text("");
  e.s.sy_name.fill('\0');
  e.s.sy_kind = static_cast<std::uint8_t>(kind::pointer | (got ? kind::temporary : 0));
  e.s.sy_value_type = kv.pointer_class;
  e.s.sy_indirection = 1;
  e.s.sy_dim_count = 0;
  e.opnd_dims_left = 0;
  e.opnd_state = got ? 0 : opnd::in_oper1;
  if (!post && got) {
    record(p, e, false);
    dec_n(p, 1);
    primary(p, st_oper1, k == kind_of::banked ? formats::type_banked_pointer : type_pointer);
  }
  return 0;
}

int post_step(Parser& p, const step_codes& c, bool is_decrement) {
  if (post_value_unused(p)) return pre_step(p, c, is_decrement);
  ExpressionState& x = p.expr;
  const ps::compiler_state& cs = ps::state();
  load_left_operand(p);
  operand_view& v = x.left_view;
  operand_entry& e = *v.vw_entry;
  warn_unassigned(p, e);
  const bool lvalue = is_lvalue(v);
  const bool was_temporary = is_temporary(v);
  const kind_of k = pointer_kind_of(v.vw_place_flags);
  const std::uint8_t aat = kind_values(k).address_arith_type;
  if (refuse_incomplete_pointee(p, v)) return 1;

  if (const std::int64_t bytes = step_bytes(v); bytes != 0) {
    if (!lvalue) report(p.diag, c.illegal);
    record(p, e, true);
    dec_n(p, 1);
    if (!is_reg(v)) primary(p, ld_oper1, type_pointer);
    // Slot 0 becomes the temporary that keeps the old pointer.
    operand_entry& old = x.entry(0);
    old = e;
    old.s.sy_name.fill('\0');
    old.set_text("");
    inc_n(p, 1);
    alloc_pointer_temp_of(p, k);
    become_temporary(x, old);
    emit_operand_record(p, old);
    dec_n(p, 1);
    if (is_reg(v)) second(p, reg_transfer_6d, type_pointer);
    else primary(p, st_oper1, type_pointer);
    inc_n(p, 1);
    make_size_literal(e, bytes, false);
    emit_operand_record(p, e);
    dec_n(p, 1);
    if (is_reg(v)) {
      primary(p, ld_oper1_immed, aat);
      second(p, c.reg_add_sub, type_pointer);
      dec_n(p, 2);
    } else {
      if (immediate_pointer_add_allowed()) {
        primary(p, c.add_sub, 0x17);
      } else {
        if (cs.ptr_inc_keeps_oper1 == 0) primary(p, save_oper1, aat);
        primary(p, ld_oper2_immed, aat);
        if (cs.ptr_inc_keeps_oper1 == 0) primary(p, restore_oper1, aat);
        primary(p, c.add_sub, type_pointer);
      }
      dec_n(p, 2);
      primary(p, st_oper1, type_pointer);
    }
    e = old;
    return 0;
  }

  if (v.vw_indirection > 0) {
    if (!lvalue) report(p.diag, c.illegal);
    record(p, e, true);
    dec_n(p, 1);
    if (!is_reg(v)) primary(p, ld_oper1, type_pointer);
    inc_n(p, 1);
    alloc_pointer_temp_of(p, k);
    become_temporary(x, e);
    record(p, e, false);
    dec_n(p, 1);
    if (is_reg(v)) second(p, reg_transfer_6d, type_pointer);
    else primary(p, st_oper1, type_pointer);
    dec_n(p, 1);
    const int t = pointer_step_code(p, v);
    if (t == 0) {
      report(p.diag, c.illegal);
      return 0;
    }
    const std::uint8_t modifier = u8(t << 4 | 7);
    if (was_temporary) {
      if (is_reg(v)) second(p, c.reg_ind, modifier);
      else primary(p, c.oper1_ind, modifier);
    } else if (is_reg(v)) {
      second(p, c.reg_variable, modifier);
    } else {
      primary(p, c.oper1, modifier);
      primary(p, st_oper1, type_pointer);
    }
    return 0;
  }

  if (through_pointer(v)) {
    const int kk = type_code_of_class(v.vw_base_type);
    record(p, e, true);
    dec_n(p, 1);
    if (!is_reg(v)) primary(p, ld_oper2, type_pointer);
    inc_n(p, 1);
    alloc_temp_of_class(p, v.vw_base_type);
    become_temporary(x, e);
    e.s.sy_kind = static_cast<std::uint8_t>(e.s.sy_kind | kind::temporary);
    e.s.sy_value_type = e.s.sy_base_type;
    e.s.sy_struct_flags = 0;
    e.opnd_state = 0;
    record(p, e, false);
    dec_n(p, 1);
    if (is_reg(v)) {
      second(p, reg_transfer_6b, u8(kk));
      primary(p, st_oper1, u8(kk));
    } else {
      primary(p, ld_oper1_oper2_ind, u8(kk));
      const bool keeps = kk >= 1 && kk <= 5 && cs.st_oper1_keeps_oper2[ps::place_stack][static_cast<std::size_t>(kk - 1)] != 0;
      if (!keeps) primary(p, save_oper1, type_pointer);
      primary(p, st_oper1, u8(kk));
      if (!keeps) primary(p, restore_oper1, type_pointer);
    }
    dec_n(p, 1);
    if (is_reg(v)) {
      second(p, c.reg_ind, u8(kk));
    } else {
      primary(p, c.oper1, u8(kk));
      primary(p, st_oper1_oper2_ind, u8(kk | access_nibble(v)));
    }
    return 0;
  }

  const int kk = type_code_of_class(v.vw_value_type);
  record(p, e, true);
  dec_n(p, 1);
  if (!is_reg(v)) primary(p, ld_oper1, u8(kk));
  inc_n(p, 1);
  alloc_temp_of_class(p, v.vw_value_type);
  become_temporary(x, e);
  record(p, e, false);
  dec_n(p, 1);
  if (is_reg(v)) second(p, reg_transfer_6d, u8(kk));
  else primary(p, st_oper1, u8(kk));
  dec_n(p, 1);
  if (was_temporary || !lvalue) report(p.diag, c.illegal);
  if (is_reg(v)) second(p, c.reg_variable, u8(kk));
  else primary(p, c.variable, u8(kk));
  return 0;
}

}  // namespace

int pre_increment_operator(Parser& p) { return pre_step(p, increment, false); }
int pre_decrement_operator(Parser& p) { return pre_step(p, decrement, true); }
int post_increment_operator(Parser& p) { return post_step(p, increment, false); }
int post_decrement_operator(Parser& p) { return post_step(p, decrement, true); }

namespace {

// "*" of the operand; `shaped_table`: a table of pointers to function pointers or to arrays,
// not indexed, whose first element is read as any table's.
int read_through(Parser& p, bool shaped_table) {
  ExpressionState& x = p.expr;
  load_left_operand(p);
  operand_view& v = x.left_view;
  operand_entry& e = *v.vw_entry;
  warn_unassigned(p, e);
  const node_shape sh = shape_of(p);
  // What "*" reads is no longer the address taken.
  e.opnd_common_address = false;

  // &*E is E, as C says: neither operator reads or writes anything, so &*p is the pointer p
  // and &(*a) the array's address.
  if (sh.prow == row::address_of) {
    x.node(sh.parent).op = row::evaluated;
    // A pointer read into __oper1 ("&**pp") is the value: it goes to a temporary, as the read
    // would have put it there, when another operand is loaded before it is used.
    if (in_oper1(v) && !is_reg(v) && needs_temporary(p) != 0) {
      const kind_of k = pointer_kind_of(v.vw_place_flags);
      if (alloc_pointer_temp_of(p, k)) {
        e.s.sy_offset = x.temp_offset;
        e.s.sy_kind = static_cast<std::uint8_t>(kind::temporary | (e.s.sy_kind & kind::is_unsigned));
        e.opnd_state = 0;
        inc_n(p, 1);
        record(p, e, false);
        dec_n(p, 1);
        primary(p, st_oper1, k == kind_of::banked ? formats::type_banked_pointer : type_pointer);
        dec_n(p, 1);
      }
    }
    return 0;
  }

  // What the parent asks of the object.
  bool step_pending = false, pre_step_pending = false, decrement_step = false, step_at_root = false;
  bool member_pending = false, store_target = false;
  if (increment_row(sh.prow)) {
    step_pending = true;
    decrement_step = decrement_row(sh.prow);
    pre_step_pending = !postfix_row(sh.prow) || sh.grandparent == 0;
    step_at_root = sh.grandparent == 0;
    if (is_assignment_row(sh.gprow) && sh.parent_is_left_of_grandparent) store_target = true;
  } else if (sh.prow == row::member) {
    member_pending = true;
  } else if (in_place_unary_row(sh.prow) && x.node(sh.parent).parent == 0 && sh.is_left_of_parent) {
    store_target = true;
  } else if (is_assignment_row(sh.prow) && sh.is_left_of_parent) {
    store_target = true;
  }
  const bool reg = is_reg(v);
  const bool temporary = is_temporary(v);
  const bool literal = is_literal(v);
  const bool held = in_oper1(v);
  const bool load_here = !(step_pending || member_pending || temporary || literal || held);
  const bool was_unsigned = (v.vw_kind & kind::is_unsigned) != 0;
  const kind_of k = pointer_kind_of(v.vw_place_flags);

  // A pointer that holds the address of pointers to functions (an array parameter, "(**pp)",
  // such a member's value in a temporary): "*pp" reads the pointer it points to, as for any
  // other pointer. (One whose elements are shaped, "int (**t[])(void)" or "int (***ppp)(void)",
  // holds the address of pointers to function pointers: data pointers of their own level.)
  const bool pointer_to_function_pointers =
      (v.vw_kind & kind::function_pointer) != 0 && v.vw_dims_left > 0 && !shaped_table &&
      (holds_array_address(v) || (v.vw_kind & kind::temporary) != 0 || (v.vw_state & opnd::in_oper1) != 0);
  if ((v.vw_kind & kind::function_pointer) != 0 && !pointer_to_function_pointers && !shaped_table) {
    // "*fp" names the function fp points to, which is called as fp is: its levels stay (they
    // include those of a pointer the function returns). An array of pointers loses a dimension.
    if (v.vw_dims_left > 0) {
      e.s.sy_indirection = static_cast<std::int8_t>(e.s.sy_indirection - 1);
      e.opnd_dims_left = static_cast<std::int8_t>(e.opnd_dims_left - 1);
    }
    return 0;
  }

  // The kind of the pointer read, where the declaration gave it: two bytes in a bank are a word
  // there ("*pp" of a "banked char **pp" over plain pointers), three bytes outside the banks
  // are read whole ("*np" of a "near char **np" over banked pointers).
  // (Banked function pointers a two-byte pointer reaches are read whole, as an index reads them.)
  const known_kind pointee = pointer_to_function_pointers && points_to_banked_code_pointers(v)
                                 ? known_kind{pointer_kind_id::banked_code}
                             : pointer_to_function_pointers ? known_kind{}
                             : shaped_table && (v.vw_kind & kind::function_pointer) != 0
                                 ? level_kind(v, v.vw_indirection - v.vw_dims_left)
                                 : pointee_kind(v);
  const bool word_pointee = pointee && k == kind_of::banked && !holds_bank(*pointee);
  const bool whole_pointee = pointee && k != kind_of::banked && holds_bank(*pointee) && !reg;

  // The pointer T of a step on a pointer object, taken before the levels go down.
  const int levels = v.vw_indirection - 1;
  const int dims_left = v.vw_dims_left - 1;
  if (levels < 0) report(p.diag, msg::incorrect_indirection_levels);
  const auto new_levels = static_cast<std::int8_t>(levels < 0 ? 0 : levels);
  const auto new_dims = static_cast<std::int8_t>(dims_left);
  // An array name not yet indexed, also cast to a pointer (*(int *)a): its first element is
  // reached by its own address.
  const bool array_name =
      !temporary && ((v.vw_dim_count != 0 && v.vw_dim_count == dims_left + 1 && !holds_array_address(v)) ||
                     ((v.vw_state & opnd::address_value) != 0 && !held && !reg));

  if (store_target) {
    if (temporary || reg) {
      e.opnd_state = static_cast<std::uint8_t>(e.opnd_state | opnd::through_pointer);
      e.s.sy_indirection = new_levels;
      e.opnd_dims_left = new_dims;
      return 0;
    }
    record(p, e, true);
    dec_n(p, 1);
    const bool r = needs_temporary(p) != 0;
    // A sum already in __oper1 (*(a + i) = v) is the address: it keeps the array's dimensions,
    // but the array's own address is not taken again.
    if (!held) primary(p, literal || array_name ? ld_oper1_addr : ld_oper1, type_pointer);
    const bool got = r && alloc_pointer_temp_of(p, k);
    e.s.sy_offset = got ? x.temp_offset : 0;
    if (!got) e.opnd_state = static_cast<std::uint8_t>(e.opnd_state | opnd::in_oper1);
    e.s.sy_kind = static_cast<std::uint8_t>(kind::pointer | (got ? kind::temporary : 0) | (was_unsigned ? kind::is_unsigned : 0) |
                                            (pointer_to_function_pointers ? (v.vw_kind & (kind::function | kind::function_pointer)) : 0));
    e.opnd_state = static_cast<std::uint8_t>(e.opnd_state | opnd::through_pointer);
    e.s.sy_indirection = new_levels;
    e.opnd_dims_left = new_dims;
    if (got) {
      record(p, e, false);
      dec_n(p, 1);
      primary(p, st_oper1, type_pointer);
    }
    return 0;
  }

  // The pointer now in __oper1 becomes the operand, moved to a temporary when one is needed: a
  // pointer of the kind `kept`, stored as a value of record type `stored`.
  const auto leave_pointer_result = [&](kind_of kept, std::uint8_t stored) {
    // (A pointer to a function read through a pointer is kept aside: a call loads its arguments
    // after it.)
    const bool got = (needs_temporary(p) != 0 || pointer_to_function_pointers) && alloc_pointer_temp_of(p, kept);
    e.s.sy_offset = got ? x.temp_offset : 0;
    // A pointer to a function read through a pointer stays one, to be called or stored.
    const std::uint8_t function_bits =
        pointer_to_function_pointers ? (v.vw_kind & (kind::function | kind::function_pointer | kind::pointer)) : 0;
    e.s.sy_kind = static_cast<std::uint8_t>((got ? kind::temporary : 0) | (was_unsigned ? kind::is_unsigned : 0) |
                                            function_bits);
    e.s.sy_indirection = new_levels;
    e.opnd_dims_left = new_dims;
    e.opnd_state = got ? 0 : opnd::in_oper1;
    if (got) {
      inc_n(p, 1);
      record(p, e, false);
      dec_n(p, 1);
      primary(p, st_oper1, stored);
      dec_n(p, 1);
    }
  };

  // The object is itself an array (a row of an array of arrays, *(m + 1)): its value is its
  // address, the one the operand holds; nothing is read through it.
  if (new_dims > 0 && !step_pending && !member_pending) {
    record(p, e, true);
    dec_n(p, 1);
    if (!held) primary(p, literal || array_name ? ld_oper1_addr : ld_oper1, type_pointer);
    e.s.sy_value_type = kind_values(k).pointer_class;
    leave_pointer_result(k, type_pointer);
    return 0;
  }

  // A structure reached through a pointer, as a whole (copied, passed): its value is its
  // address, the pointer's value; nothing is read through it. (A pointer in page zero holds a
  // whole address as a plain one does; a banked pointer's three bytes are the banked address
  // a banked copy goes through.)
  if (new_levels == 0 && (v.vw_struct_flags & struct_flag::structure_typed) != 0 && !step_pending && !member_pending && !reg) {
    record(p, e, true);
    dec_n(p, 1);
    if (!held) primary(p, literal || array_name ? ld_oper1_addr : ld_oper1, type_pointer);
    e.s.sy_value_type = kind_values(k).element_address_class;
    e.s.sy_base_type = 0;
    e.s.sy_struct_flags = static_cast<std::uint8_t>(e.s.sy_struct_flags & ~(struct_flag::structure_pointer | struct_flag::argument));
    leave_pointer_result(k, type_pointer);
    e.s.sy_kind = static_cast<std::uint8_t>(e.s.sy_kind & ~kind::is_unsigned);
    return 0;
  }

  record(p, e, !step_pending);
  dec_n(p, 1);
  if (!load_here && !reg && !held) primary(p, literal || array_name ? ld_oper1_addr : ld_oper1, type_pointer);

  const step_codes& c = decrement_step ? decrement : increment;
  auto mark_evaluated = [&] { x.node(sh.parent).op = row::evaluated; };

  if (member_pending) {
    // The structure's address is in __oper1; the member access adds the offset.
    e.s.sy_indirection = new_levels;
    e.opnd_dims_left = new_dims;
    if (new_levels == 0) e.s.sy_struct_flags = static_cast<std::uint8_t>(e.s.sy_struct_flags & ~struct_flag::structure_pointer);
    e.s.sy_kind = static_cast<std::uint8_t>(e.s.sy_kind & ~(kind::array | kind::frame_local | kind::register_variable));
    e.opnd_state = opnd::in_oper1;
    return 0;
  }

  if (new_levels == 0) {
    const std::uint8_t base = v.vw_base_type;
    const int kk = type_code_of_class(base);
    const bool u = !step_at_root && needs_temporary(p) != 0;
    if (step_pending && pre_step_pending) {
      if (reg) second(p, c.reg_ind, u8(kk));
      else primary(p, c.oper1_ind, u8(kk));
      mark_evaluated();
    }
    const bool post = step_pending && !pre_step_pending;
    operand_entry saved_pointer{};
    if (post && !reg) {
      saved_pointer.s.sy_kind = kind::temporary;
      saved_pointer.s.sy_value_type = kind_values(k).pointer_class;
      saved_pointer.s.sy_place_flags = place_of_kind(k);
      saved_pointer.s.sy_base_type = v.vw_base_type;
      saved_pointer.s.sy_struct_flags = v.vw_struct_flags;
      saved_pointer.s.sy_qual_flags = v.vw_qual_flags;
      alloc_pointer_temp_of(p, k);
      saved_pointer.s.sy_offset = x.temp_offset;
      inc_n(p, 2);
      emit_operand_record(p, saved_pointer);
      dec_n(p, 1);
      primary(p, st_oper1, type_pointer);
      dec_n(p, 2);
    }
    if (!step_at_root) {
      if (load_here) {
        if (reg) second(p, reg_transfer_6b, u8(kk));
        else if (array_name) primary(p, ld_oper1, u8(kk));
        else third(p, element_load_49, u8(kk));
      } else if (reg) {
        second(p, reg_transfer_6b, u8(kk));
      } else {
        primary(p, ld_oper1_ind, u8(kk));
      }
      const bool got = u && alloc_temp_of_class(p, base);
      e.s.sy_offset = got ? x.temp_offset : 0;
      e.s.sy_kind = static_cast<std::uint8_t>((got ? kind::temporary : 0) | (was_unsigned ? kind::is_unsigned : 0));
      e.s.sy_value_type = base;
      e.s.sy_base_type = base;
      e.s.sy_indirection = new_levels;
      e.opnd_dims_left = new_dims;
      e.opnd_state = got ? 0 : opnd::in_oper1;
      if (got) {
        inc_n(p, 1);
        record(p, e, false);
        dec_n(p, 1);
        primary(p, st_oper1, u8(kk));
        dec_n(p, 1);
      }
    }
    if (post) {
      if (reg) {
        second(p, c.reg_ind, u8(kk));
      } else {
        inc_n(p, 2);
        primary(p, ld_oper1, type_pointer);
        primary(p, c.oper1_ind, u8(kk));
        dec_n(p, 2);
      }
      mark_evaluated();
    }
    return 0;
  }

  // The object is itself a pointer.
  operand_view after = v;
  after.vw_indirection = new_levels;
  if (step_pending && struct_pointer_one_level(after) && !reg &&
      immediate_pointer_add_allowed()) {
    return structure_pointer_step(p, e, k, !pre_step_pending && !step_at_root, decrement_step, step_at_root);
  }
  // The first element of a table of pointers to arrays stepped in place through "*" ("(*tab)++",
  // "--*tab") moves by the row it points to, as "tab[0]++" does, and is read and written by the
  // table's kind; one of a table of pointers to function pointers moves by the function
  // pointers, three bytes where they hold a bank.
  if (shaped_table && step_pending && v.vw_entry->s.sy_element_row_count != 0 && !reg) {
    e.s.sy_struct_size = static_cast<std::uint32_t>(element_row_bytes(v, v.vw_entry->s, new_levels));
    const int r = structure_pointer_step(p, e, k, !pre_step_pending && !step_at_root, decrement_step, step_at_root);
    if (!step_at_root) {
      give_element_shape(e.s);
      e.s.sy_indirection = new_levels;
      e.opnd_dims_left = static_cast<std::int8_t>(e.s.sy_dim_count);
    }
    return r;
  }
  // (A pointer that points to three-byte pointers steps by three through the address in
  // __oper1, as an element of such a table does; a register's step record names no such step.)
  int t = pointer_step_code(p, after, reg);
  if (shaped_table && (v.vw_kind & kind::function_pointer) != 0) {
    const known_kind code = level_kind(v, v.vw_indirection - v.vw_dims_left - 1);
    t = code && holds_bank(*code) ? 6 : 2;
  }
  const std::uint8_t step_modifier = u8(t << 4 | 7);
  if (step_pending && (pre_step_pending || step_at_root)) {
    if (t == 0) report(p.diag, c.illegal);
    else if (reg) second(p, c.reg_ind, step_modifier);
    else primary(p, c.oper1_ind, step_modifier);
    mark_evaluated();
  }
  // Where code is not banked (-md) a function pointer takes two bytes, in the banks too: read
  // through a banked pointer to function pointers it is a two-byte word, kept and called as a
  // plain function pointer. (Its levels include those of a pointer the function returns: the
  // dimension left says it is no pointer to function pointers any more.)
  const bool two_byte_function_pointer =
      pointer_to_function_pointers && k == kind_of::banked && !p.opt.large_code_flag && new_dims == 0 && !step_pending &&
      !points_to_banked_code_pointers(v);
  if (!step_at_root && !step_pending && whole_pointee) {
    if (load_here) primary(p, array_name ? ld_oper1_addr : ld_oper1, type_pointer);
    read_whole_pointer_at_oper1(p);
    e.s.sy_value_type = kind_values(kind_of::banked).pointer_class;
    e.s.sy_place_flags =
        static_cast<std::uint8_t>((e.s.sy_place_flags & ~(place_flag::internal | place_flag::near_pointer)) | place_flag::banked);
    leave_pointer_result(kind_of::banked, formats::type_banked_pointer);
    return 0;
  }
  if (!step_at_root && !step_pending && word_pointee) {
    const std::uint8_t word_type = u8(type_code_of_class(ps::class_int));
    if (load_here && array_name) primary(p, ld_oper1, word_type);
    else if (load_here) third(p, element_load_49, word_type);
    else primary(p, ld_oper1_ind, word_type);
    const kind_of kept = kind_of_pointer(*pointee) == kind_of::internal ? kind_of::internal : kind_of::far;
    e.s.sy_value_type = kind_values(kept).pointer_class;
    e.s.sy_place_flags = static_cast<std::uint8_t>(e.s.sy_place_flags & ~place_flag::banked);
    leave_pointer_result(kept, word_type);
    return 0;
  }
  if (!step_at_root) {
    const std::uint8_t word_type = u8(type_code_of_class(ps::class_int));
    // A pointer stepped in place is read by its own kind as well ("*(*pp)++"): a word in the
    // bank, or three bytes whole at its address.
    const bool word_read = two_byte_function_pointer || (step_pending && word_pointee);
    const std::uint8_t read_type = word_read ? word_type : type_pointer;
    if (reg) second(p, reg_transfer_6b, type_pointer);
    else if (step_pending && whole_pointee) {
      // (In the slot above the pointer's, which the step reloads the pointer from.)
      inc_n(p, 1);
      read_whole_pointer_at_oper1(p);
      dec_n(p, 1);
    }
    else if (load_here && array_name) primary(p, ld_oper1, read_type);
    else if (load_here) third(p, element_load_49, read_type);
    else primary(p, ld_oper1_ind, read_type);
    if (two_byte_function_pointer) {
      e.s.sy_value_type = kind_values(kind_of::far).pointer_class;
      e.s.sy_place_flags = static_cast<std::uint8_t>(e.s.sy_place_flags & ~place_flag::banked);
      leave_pointer_result(kind_of::far, word_type);
      return 0;
    }
    if (step_pending && word_pointee) {
      const kind_of kept = kind_of_pointer(*pointee) == kind_of::internal ? kind_of::internal : kind_of::far;
      e.s.sy_value_type = kind_values(kept).pointer_class;
      e.s.sy_place_flags = static_cast<std::uint8_t>(e.s.sy_place_flags & ~place_flag::banked);
      leave_pointer_result(kept, word_type);
    } else if (step_pending && whole_pointee) {
      e.s.sy_value_type = kind_values(kind_of::banked).pointer_class;
      e.s.sy_place_flags = static_cast<std::uint8_t>(
          (e.s.sy_place_flags & ~(place_flag::internal | place_flag::near_pointer)) | place_flag::banked);
      leave_pointer_result(kind_of::banked, formats::type_banked_pointer);
    } else {
      leave_pointer_result(k, type_pointer);
    }
    if (step_pending && !pre_step_pending) {
      if (!reg && !held) primary(p, array_name ? ld_oper1_addr : ld_oper1, type_pointer);
      if (t == 0) report(p.diag, c.illegal);
      else primary(p, c.oper1_ind, step_modifier);
      mark_evaluated();
    }
  }
  return 0;
}

}  // namespace

int indirection_operator(Parser& p) {
  ExpressionState& x = p.expr;
  load_left_operand(p);
  operand_entry& e = *x.left_view.vw_entry;
  // "*ftab" is "ftab[0]": the element takes the shape an index gives it.
  const bool shaped_table =
      e.s.sy_shaped_elements && x.left_view.vw_dims_left == 1 && shape_of(p).prow != row::address_of;
  // (An element of a table of pointers to function pointers still reaches functions.)
  const std::uint8_t function_bits = e.s.sy_kind & (kind::function | kind::function_pointer);
  const int r = read_through(p, shaped_table);
  if (shaped_table && r == 0 && e.opnd_dims_left == 0) {
    e.s.sy_kind = static_cast<std::uint8_t>(e.s.sy_kind | function_bits);
    give_element_shape(e.s);
    e.opnd_dims_left = static_cast<std::int8_t>(e.s.sy_dim_count);
  }
  return r;
}

}  // namespace vccpa
