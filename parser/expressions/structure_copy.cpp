// A structure assigned to another of its type. A structure of one element (one, two or four
// bytes) is read through a pointer temporary to the source and written through one to the
// target, as an element of a pointer is; a longer one is copied by the run-time routine
// __struct_copy, so that the code of a copy stays short whatever the structure's size. A copy
// in banked data goes through the structures' three-byte addresses, bank byte and all, by the
// run-time routine __banked_struct_copy, whatever the size.
#include "parser/expressions/structure_copy.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "parser/expressions/control_operands.h"
#include "parser/expressions/element_access.h"
#include "parser/expressions/expression_state.h"
#include "parser/expressions/operands.h"
#include "parser/frame/parser.h"
#include "parser/frame/pass_io.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

using namespace access;

namespace {

inline constexpr std::uint8_t function_call = 0x4A, function_argument = 0x4E;
inline constexpr std::uint8_t type_int = 2;

// More than the records of one element take.
inline constexpr std::size_t element_records_room = 1024;

// Internal data is reached by its whole address as plain data is (a near pointer is a two-byte
// pointer), so a structure in page zero is copied the same way.
bool plain_place(const operand_view& v) {
  return (v.vw_place_flags & place_flag::banked) == 0 &&
         (v.vw_kind & kind::register_variable) == 0;
}

bool address_held(const operand_view& v) {
  return (v.vw_kind & kind::temporary) != 0 || (v.vw_struct_flags & struct_flag::argument) != 0 ||
         (v.vw_state & opnd::through_pointer) != 0;
}

// A pointer temporary to the structure's bytes, read more than once: it stays taken, and its
// records carry the mark that keeps its store.
operand_entry pointer_temporary(Parser& p, std::uint8_t element_class) {
  operand_entry t{};
  if (!alloc_temp_far_pointer(p)) return t;
  t.s.sy_offset = p.expr.temp_offset;
  t.s.sy_kind = kind::temporary | kind::pointer;
  t.s.sy_value_type = kind_values(kind_of::far).pointer_class;
  t.s.sy_base_type = element_class;
  t.s.sy_indirection = 1;
  t.opnd_literal_flags = literal_flag::in_place_left;
  p.expr.kept_temps.push_back(t.s.sy_offset);
  return t;
}

// The structure's address into __oper1 (unless it is there) and from there into `to`.
void address_into(Parser& p, const operand_view& v, operand_entry to) {
  p.expr.release_temp_flag = true;
  emit_operand_record(p, *v.vw_entry);
  p.expr.release_temp_flag = false;
  dec_n(p, 1);
  if ((v.vw_state & opnd::in_oper1) == 0) primary(p, address_held(v) ? ld_oper1 : ld_oper1_addr, type_pointer);
  emit_operand_record(p, to);
  dec_n(p, 1);
  primary(p, st_oper1, type_pointer);
}

// One element of `code` (1 char, 2 int, 3 long) at byte `offset`: read through `from`, kept
// in `held`, written through `to`.
void copy_element(Parser& p, operand_entry from, operand_entry to, operand_entry held, std::uint32_t offset,
                  int code) {
  // A large structure's records go out as they are written.
  if (p.io.code_buffer.size() + element_records_room > code_buffer_size) {
    p.io.source_text_end = p.cursor();
    flush_records_so_far(p.io);
  }
  const auto type = static_cast<std::uint8_t>(code);
  const std::uint8_t cls = code == 1 ? ps::class_char : code == 2 ? ps::state().int_class : ps::class_long;
  from.s.sy_base_type = cls;
  to.s.sy_base_type = cls;
  held.s.sy_value_type = held.s.sy_base_type = cls;
  operand_entry at{};
  make_size_literal(at, offset, false);
  // The element at the offset from a pointer: its value or its address into __oper1.
  const auto element = [&](operand_entry& pointer, std::uint8_t record, std::uint8_t record_type) {
    emit_operand_record(p, at);
    emit_operand_record(p, pointer);
    dec_n(p, 2);
    third(p, record, record_type);
    emit_operand_record(p, held);
  };
  element(from, element_load_43, type);
  dec_n(p, 1);
  primary(p, st_oper1, type);
  element(to, element_load_47, type_pointer);
  to.opnd_state = opnd::through_pointer | opnd::in_oper1;
  emit_operand_record(p, to);
  dec_n(p, 1);
  primary(p, move_oper1_oper2, type_pointer);
  dec_n(p, 1);
  primary(p, ld_oper1, type);
  inc_n(p, 1);
  primary(p, st_oper1_oper2_ind, type);
  dec_n(p, 1);
}

// The assignment's value: the target structure, its address in the temporary `to`.
void describe_result(operand_view& target, const operand_entry& to) {
  operand_entry& te = *target.vw_entry;
  const operand_entry described = te;
  te = to;
  te.s.sy_kind = kind::temporary;
  te.s.sy_value_type = kind_values(kind_of::far).element_address_class;
  te.s.sy_base_type = 0;
  te.s.sy_indirection = 0;
  te.s.sy_struct_flags = struct_flag::structure_typed;
  te.s.sy_member_list = described.s.sy_member_list;
  te.s.sy_member_aux = described.s.sy_member_aux;
  te.s.sy_struct_size = described.s.sy_struct_size;
  te.opnd_state = 0;
}

int copy_in_line(Parser& p, operand_view& target, operand_view& value) {
  ExpressionState& x = p.expr;
  const std::uint32_t size = target.vw_struct_size;
  const operand_entry from = pointer_temporary(p, ps::state().int_class);
  const operand_entry to = pointer_temporary(p, ps::state().int_class);
  // Every element passes through one long temporary (its first bytes for a shorter one).
  operand_entry held{};
  if (!alloc_temp_long(p)) return 1;
  held.s.sy_offset = x.temp_offset;
  held.s.sy_kind = kind::temporary;
  if (from.s.sy_kind == 0 || to.s.sy_kind == 0) return 1;
  // Whichever address is in __oper1 goes first.
  if ((target.vw_state & opnd::in_oper1) != 0) {
    address_into(p, target, to);
    address_into(p, value, from);
  } else {
    address_into(p, value, from);
    address_into(p, target, to);
  }
  std::uint32_t offset = 0;
  for (; offset + 4 <= size; offset += 4) copy_element(p, from, to, held, offset, 3);
  if (offset + 2 <= size) {
    copy_element(p, from, to, held, offset, 2);
    offset += 2;
  }
  if (offset < size) copy_element(p, from, to, held, offset, 1);
  describe_result(target, to);
  return 0;
}

// The source's address pushed as the routine's argument (from __oper1 when it is there).
void push_source_address(Parser& p, const operand_view& v) {
  p.expr.release_temp_flag = true;
  emit_operand_record(p, *v.vw_entry);
  p.expr.release_temp_flag = false;
  dec_n(p, 1);
  if ((v.vw_state & opnd::in_oper1) == 0) primary(p, address_held(v) ? ld_oper1 : ld_oper1_addr, type_pointer);
  primary(p, function_argument, type_int);
}

// The size of the target structure in __oper2, then the call of the copy routine `routine_name`
// (its addresses already placed).
void call_copy_routine(Parser& p, const operand_view& target, std::string_view routine_name) {
  operand_entry size{};
  make_size_literal(size, target.vw_struct_size, true);
  emit_operand_record(p, size);
  dec_n(p, 1);
  primary(p, ld_oper2_immed, type_int);
  operand_entry routine{};
  routine.set_text(routine_name);
  routine.s.sy_kind = kind::function;
  emit_operand_record(p, routine);
  dec_n(p, 1);
  primary(p, function_call, 0);
}

// __struct_copy: the target's address in __oper1, the source's on the C stack (the routine
// takes it off), the size in __oper2. A target that is a named structure is the assignment's
// value as it stands; the address of any other is kept in a pointer temporary for it.
int copy_by_routine(Parser& p, operand_view& target, operand_view& value) {
  const bool named = !address_held(target) && (target.vw_state & opnd::in_oper1) == 0;
  operand_entry to{};
  if (!named) {
    to = pointer_temporary(p, ps::state().int_class);
    if (to.s.sy_kind == 0) return 1;
  }
  if ((target.vw_state & opnd::in_oper1) != 0) {
    // The target's address first, as the index left it in __oper1.
    address_into(p, target, to);
    push_source_address(p, value);
    emit_operand_record(p, to);
    dec_n(p, 1);
    primary(p, ld_oper1, type_pointer);
  } else {
    push_source_address(p, value);
    if (named) {
      emit_operand_record(p, *target.vw_entry);
      dec_n(p, 1);
      primary(p, ld_oper1_addr, type_pointer);
    } else {
      address_into(p, target, to);
    }
  }
  call_copy_routine(p, target, structure_copy_routine);
  p.expr.structure_copy_called = true;
  if (!named) describe_result(target, to);
  return 0;
}

// A copy in banked data: both structures lie in the banks (every object does under the banked
// models, frame objects with the common area's bank byte), or one does and the other lies in
// common memory, its address widened with the common bank byte.
bool banked_pair(const operand_view& target, const operand_view& value) {
  const auto in_bank = [](const operand_view& v) {
    return ctl::banked(v) && (v.vw_kind & kind::register_variable) == 0;
  };
  return (in_bank(target) && in_bank(value)) || (in_bank(target) && plain_place(value)) ||
         (plain_place(target) && in_bank(value));
}

// A banked structure's address, its bank byte beside it, into __oper1 (unless it is there). A
// structure in common memory goes with the common bank byte: a named one by its address loaded
// as a banked one, a held address (kept in a pointer temporary when it is in __oper1) into the
// low bytes of a three-byte null.
void banked_address_into_oper1(Parser& p, const operand_view& v) {
  p.expr.release_temp_flag = true;
  emit_operand_record(p, *v.vw_entry);
  p.expr.release_temp_flag = false;
  dec_n(p, 1);
  const bool loaded = (v.vw_state & opnd::in_oper1) != 0;
  if (ctl::banked(v)) {
    if (loaded) return;
    primary(p, address_held(v) ? ld_oper1 : ld_oper1_addr, address_held(v) ? ctl::type_banked_pointer : type_pointer);
    return;
  }
  if (!loaded && !address_held(v)) {
    primary(p, ld_oper1_addr, ctl::type_banked_pointer);
    return;
  }
  operand_entry held = *v.vw_entry;
  if (loaded) {
    held = pointer_temporary(p, ps::state().int_class);
    emit_operand_record(p, held);
    dec_n(p, 1);
    primary(p, st_oper1, type_pointer);
  }
  operand_entry zero{};
  zero.set_text("0");
  zero.s.sy_value_type = value_type::literal;
  zero.opnd_literal_type = ps::class_int;
  emit_operand_record(p, zero);
  dec_n(p, 1);
  primary(p, ld_oper1_immed, ctl::type_banked_pointer);
  emit_operand_record(p, held);
  dec_n(p, 1);
  primary(p, ld_oper1, type_pointer);
}

// A three-byte temporary that holds a banked structure's address, read more than once.
operand_entry banked_pointer_temporary(Parser& p) {
  operand_entry t{};
  if (!alloc_temp_banked_pointer(p)) return t;
  t.s.sy_offset = p.expr.temp_offset;
  t.s.sy_kind = kind::temporary;
  t.s.sy_value_type = ctl::banked_kind().pointer_class;
  t.s.sy_place_flags = place_flag::banked;
  // A pointer's level keeps the banked mark in the temporary's records.
  t.s.sy_indirection = 1;
  t.opnd_literal_flags = literal_flag::in_place_left;
  p.expr.kept_temps.push_back(t.s.sy_offset);
  return t;
}

void store_oper1_in(Parser& p, operand_entry& to) {
  emit_operand_record(p, to);
  dec_n(p, 1);
  primary(p, st_oper1, ctl::type_banked_pointer);
}

// __banked_struct_copy: the target's three-byte address in __oper1 and __oper1_high8, the
// source's pushed on the C stack as a banked pointer argument (the routine takes it off), the
// size in __oper2; the routine leaves __oper1 as it was. The target's address is kept in a
// banked temporary for the assignment's value, stored outside the pushed argument's span
// (frame cells are written there as if nothing had been pushed).
int copy_banked(Parser& p, operand_view& target, operand_view& value) {
  operand_entry to = banked_pointer_temporary(p);
  if (to.s.sy_kind == 0) return 1;
  const bool target_first = (target.vw_state & opnd::in_oper1) != 0;
  if (target_first) {
    // The target's address first, as the index left it in __oper1.
    banked_address_into_oper1(p, target);
    store_oper1_in(p, to);
    banked_address_into_oper1(p, value);
    primary(p, function_argument, ctl::type_banked_pointer);
    emit_operand_record(p, to);
    dec_n(p, 1);
    primary(p, ld_oper1, ctl::type_banked_pointer);
  } else {
    banked_address_into_oper1(p, value);
    primary(p, function_argument, ctl::type_banked_pointer);
    banked_address_into_oper1(p, target);
  }
  call_copy_routine(p, target, banked_structure_copy_routine);
  p.expr.banked_structure_copy_called = true;
  if (!target_first) store_oper1_in(p, to);
  operand_entry& te = *target.vw_entry;
  const operand_entry described = te;
  te = to;
  te.s.sy_struct_flags = struct_flag::structure_typed;
  te.s.sy_value_type = ctl::banked_kind().element_address_class;
  te.s.sy_base_type = 0;
  te.s.sy_indirection = 0;
  te.s.sy_member_list = described.s.sy_member_list;
  te.s.sy_member_aux = described.s.sy_member_aux;
  te.s.sy_struct_size = described.s.sy_struct_size;
  te.opnd_state = 0;
  return 0;
}

}  // namespace

bool structure_copy_possible(const operand_view& target, const operand_view& value) {
  return target.vw_member_list != nullptr && target.vw_member_list == value.vw_member_list &&
         target.vw_member_aux == value.vw_member_aux && target.vw_struct_size > 0 &&
         ((plain_place(target) && plain_place(value)) || banked_pair(target, value)) && target.vw_dims_left <= 0 &&
         value.vw_dims_left <= 0;
}

int copy_structure(Parser& p, operand_view& target, operand_view& value) {
  const std::uint32_t size = target.vw_struct_size;
  if (banked_pair(target, value)) return copy_banked(p, target, value);
  if (size == 1 || size == 2 || size == 4) return copy_in_line(p, target, value);
  return copy_by_routine(p, target, value);
}

}  // namespace vccpa
