// Assignment and address-of: the records that load, convert and store a value, and those that
// take an object's address.
#include "parser/expressions/assignment.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "parser/declarations/declarators.h"
#include "parser/declarations/entry_levels.h"
#include "parser/declarations/symbol_table.h"
#include "parser/expressions/conditional_cast.h"
#include "parser/expressions/element_access.h"
#include "parser/expressions/operation.h"
#include "parser/expressions/operands.h"
#include "parser/expressions/result_placement.h"
#include "parser/expressions/structure_copy.h"
#include "parser/expressions/value_kinds.h"
#include "parser/frame/parser.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace ps = pass_support;
using formats::CodeSet;

namespace {

// Record codes of this handler.
inline constexpr std::uint8_t ld_oper1 = 0x68, ld_oper2 = 0x69, ld_oper1_immed = 0x6A, ld_oper1_addr = 0x6E,
                              st_oper1 = 0x71, st_immed = 0x73, st_oper1_oper2_ind = 0x74, move_oper1_oper2 = 0x75;
inline constexpr std::uint8_t char_oper1_to_int = 0x8B, reg_char_oper1_to_int = 0x7C, reg_transfer_74 = 0x74;
inline constexpr std::uint8_t insert_field_a4 = 0xA4, field_reserved_a6 = 0xA6, extract_field_a0 = 0xA0;
inline constexpr std::uint8_t type_pointer = 7, type_banked_pointer = 10;

void primary(Parser& p, std::uint8_t code, std::uint8_t modifier = 0) { emit_record(p.io, CodeSet::primary, code, modifier); }
void second(Parser& p, std::uint8_t code, std::uint8_t modifier = 0) { emit_record(p.io, CodeSet::second, code, modifier); }
void dec(Parser& p) { emit_word(p.io, 0x4501); }
void inc(Parser& p) { emit_word(p.io, 0x4601); }

// Properties of an operand as the handlers read them.
bool is_reg(const operand_view& v) { return (v.vw_kind & kind::register_variable) != 0; }
bool is_function(const operand_view& v) { return (v.vw_kind & kind::function) != 0 && (v.vw_kind & kind::function_pointer) == 0; }
bool is_function_pointer(const operand_view& v) { return (v.vw_kind & kind::function) != 0 && (v.vw_kind & kind::function_pointer) != 0; }
bool is_temporary(const operand_view& v) { return (v.vw_kind & kind::temporary) != 0; }
bool is_literal(const operand_view& v) { return v.vw_value_type == value_type::literal; }
bool is_argument(const operand_view& v) { return (v.vw_struct_flags & struct_flag::argument) != 0; }
bool is_struct_typed(const operand_view& v) { return (v.vw_struct_flags & struct_flag::structure_typed) != 0; }
bool is_struct_pointer(const operand_view& v) { return (v.vw_struct_flags & struct_flag::structure_pointer) != 0; }
bool is_tag(const operand_view& v) { return (v.vw_struct_flags & struct_flag::tag) != 0; }
bool page_zero(const operand_view& v) { return (v.vw_place_flags & place_flag::internal) != 0; }
bool banked(const operand_view& v) { return (v.vw_place_flags & place_flag::banked) != 0; }
bool in_oper1(const operand_view& v) { return (v.vw_state & opnd::in_oper1) != 0; }
bool through_pointer(const operand_view& v) { return (v.vw_state & opnd::through_pointer) != 0; }
bool cast_mark(const operand_view& v) { return (v.vw_literal_flags & literal_flag::cast) != 0; }

// An object a value can be stored into: a named variable, or an object reached through a pointer.
bool is_lvalue(const operand_view& v) {
  if (through_pointer(v)) return true;
  return !is_literal(v) && !is_function(v) && !is_temporary(v) && !in_oper1(v) && (v.vw_call_flags & 0x80) == 0;
}

std::uint8_t pointer_record_type(const operand_view& v) {
  const auto& kinds = ps::state().pointer_kinds;
  if (banked(v)) return kinds[ps::pk_banked].pointer_record_type;
  if (page_zero(v)) return kinds[ps::pk_near].pointer_record_type;
  return kinds[ps::pk_far].pointer_record_type;
}

std::uint8_t access_nibble(const operand_view& target) {
  if (banked(target)) return 0xE0;
  if (page_zero(target)) return 0xF0;
  return 0;
}

std::uint8_t class_of_code(int code) {
  static constexpr std::uint8_t classes[] = {0, ps::class_char, ps::class_int, ps::class_long, ps::class_float,
                                             ps::class_double};
  return code >= 1 && code <= 5 ? classes[code] : 0;
}

// Primary conversion of __oper1 from type code k to j (1 to 5), 0 for none.
std::uint8_t conversion_code(int j, int k) {
  // Rows: target char .. double; columns: value char .. double.
  static constexpr std::uint8_t table[5][5] = {
      {0x00, 0x83, 0x85, 0x87, 0x89},
      {0x8B, 0x00, 0x8D, 0x8F, 0x91},
      {0x93, 0x95, 0x00, 0x97, 0x99},
      {0x9B, 0x9D, 0x9F, 0x00, 0xA1},
      {0xA3, 0xA5, 0xA7, 0xA9, 0x00},
  };
  if (j < 1 || j > 5 || k < 1 || k > 5) return 0;
  return table[j - 1][k - 1];
}

// The second-set form for a register-variable value.
std::uint8_t register_conversion_code(int j, int k) {
  static constexpr std::uint8_t table[5][5] = {
      {0x00, 0x78, 0x79, 0x7A, 0x7B},
      {0x7C, 0x00, 0x7D, 0x7E, 0x7F},
      {0x80, 0x81, 0x00, 0x82, 0x83},
      {0x84, 0x85, 0x86, 0x00, 0x87},
      {0x88, 0x89, 0x8A, 0x8B, 0x00},
  };
  if (j < 1 || j > 5 || k < 1 || k > 5) return 0;
  return table[j - 1][k - 1];
}

// A double as an integer, without undefined conversions.
std::int64_t truncate_double(double d) {
  if (std::isnan(d)) return 0;
  if (d >= 9.2e18) return INT64_MAX;
  if (d <= -9.2e18) return INT64_MIN;
  return static_cast<std::int64_t>(d);
}

// The compile-time conversion of a literal value to type j (1 to 5): its new text, or false
// when a floating text does not fit the operand's text field.
bool convert_literal(Parser& p, operand_entry& e, int j) {
  std::string t(e.text_view());
  const bool floating = e.opnd_literal_type == ps::class_float || e.opnd_literal_type == ps::class_double;
  double d = 0;
  std::int64_t i = 0;
  if (floating) {
    d = std::strtod(t.c_str(), nullptr);
    i = truncate_double(d);
  } else {
    i = literal_value(t);
    d = static_cast<double>(i);
  }
  char buf[operand_text_size];
  int written = 0;
  switch (j) {
    case 1: written = std::snprintf(buf, sizeof buf, "%ld", static_cast<long>(static_cast<std::int8_t>(static_cast<std::uint8_t>(i & 0xFF)))); break;
    case 2: written = std::snprintf(buf, sizeof buf, "%ld", static_cast<long>(static_cast<std::int16_t>(static_cast<std::uint16_t>(i & 0xFFFF)))); break;
    case 3: written = std::snprintf(buf, sizeof buf, "%ld", static_cast<long>(static_cast<std::int32_t>(static_cast<std::uint32_t>(i)))); break;
    default: {
      std::string text;
      written = floating_literal_text(d, text) ? std::snprintf(buf, sizeof buf, "%s", text.c_str()) : -1;
      break;
    }
  }
  if (written < 0 || static_cast<std::size_t>(written) >= sizeof buf) {
    report(p.diag, msg::illegal_floating_point);
    return false;
  }
  e.set_text(buf);
  return true;
}

}  // namespace

void mark_assigned(Parser& p, operand_entry& e) {
  if ((e.s.sy_kind & kind::frame_local) == 0 || (e.s.sy_kind & kind::temporary) != 0 ||
      (e.s.sy_struct_flags & struct_flag::argument) != 0 || (e.s.sy_link_flags & link_flag::assigned) != 0) {
    return;
  }
  std::string name(e.s.name());
  symbol_entry* const keep_scope = p.sym.member_scope;
  if (lookup_symbol(p.sym, p.diag, name)) p.sym.found_symbol->sy_link_flags |= link_flag::assigned;
  p.sym.member_scope = keep_scope;
  // The operands of the same local read later in this expression ("t = *s, *e = t") were
  // copied before this assignment ran: they are assigned too.
  ExpressionState& x = p.expr;
  for (std::int32_t o = 1; o < x.operand_counter; ++o) {
    operand_entry& other = x.entry(o);
    if ((other.s.sy_kind & (kind::frame_local | kind::temporary)) == kind::frame_local &&
        other.s.sy_offset == e.s.sy_offset && other.s.name() == e.s.name()) {
      other.s.sy_link_flags |= link_flag::assigned;
    }
  }
  e.s.sy_link_flags |= link_flag::assigned;
}

namespace {

// A pointer temporary for an address result: false when none could be had.
bool alloc_pointer_temp(Parser& p, const operand_view& v) {
  return banked(v) ? alloc_temp_banked_pointer(p) : alloc_temp_far_pointer(p);
}

// The value of an assignment inside a larger expression: what was stored, typed by the target.
// A variable target describes it already (it is read again); a target written through
// __oper2 is replaced by the literal stored, or by the value the store left in __oper1, kept in
// a temporary when another subtree is evaluated before the value is used.
void leave_stored_value(Parser& p, operand_entry& te, const operand_entry& ve, const operand_view& target, int j,
                        bool literal, bool field_read_back) {
  ExpressionState& x = p.expr;
  const bool bit_field = (target.vw_struct_flags & struct_flag::bit_field) != 0;
  const bool is_unsigned = (target.vw_kind & kind::is_unsigned) != 0;
  if (literal && target.vw_indirection == 0 && j >= 1 && j <= 3) {
    std::int64_t v = literal_value(ve.text_view());
    int width = j == 1 ? 8 : j == 2 ? 16 : 32;
    if (bit_field && target.vw_field_width > 0 && target.vw_field_width < width) width = target.vw_field_width;
    const std::uint64_t mask = (std::uint64_t{1} << width) - 1;
    v = static_cast<std::int64_t>(static_cast<std::uint64_t>(v) & mask);
    if (!is_unsigned && (v >> (width - 1)) != 0) v -= static_cast<std::int64_t>(mask) + 1;
    // An unsigned long keeps the signed text of its 32 bits.
    if (width == 32) v = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    te = ve;
    te.set_text(std::to_string(v));
    te.opnd_literal_type = class_of_code(j);
    te.s.sy_kind = static_cast<std::uint8_t>(is_unsigned ? kind::is_unsigned : 0);
    return;
  }
  if (bit_field && !field_read_back) return;
  const bool pointer = target.vw_indirection > 0;
  const bool temp = needs_temporary(p) != 0;
  // A field read back is an int in __oper1.
  const std::uint8_t cls = bit_field ? ps::class_int : pointer ? te.s.sy_value_type : te.s.sy_base_type;
  if (bit_field) j = 2;
  const bool got = temp && (pointer ? alloc_pointer_temp(p, target) : access::alloc_temp_of_class(p, cls));
  te.s.sy_offset = got ? x.temp_offset : 0;
  te.s.sy_kind = static_cast<std::uint8_t>((got ? kind::temporary : 0) | (is_unsigned ? kind::is_unsigned : 0));
  te.s.sy_value_type = cls;
  te.s.sy_base_type = pointer ? te.s.sy_base_type : cls;
  te.s.sy_struct_flags = static_cast<std::uint8_t>(te.s.sy_struct_flags & ~(struct_flag::member | struct_flag::bit_field));
  te.s.sy_dim_count = 0;
  te.opnd_dims_left = 0;
  te.opnd_state = got ? 0 : opnd::in_oper1;
  x.stored_through_pointer = got ? nullptr : &te;
  if (got) {
    emit_operand_record(p, te);
    dec(p);
    primary(p, st_oper1, static_cast<std::uint8_t>(pointer ? type_pointer : j));
  }
}

}  // namespace

int assign_operator(Parser& p) {
  ExpressionState& x = p.expr;
  const ps::compiler_state& cs = ps::state();
  load_right_operand(p);
  operand_view& value = x.right_view;
  operand_entry& ve = *value.vw_entry;
  if (is_tag(value)) report(p.diag, msg::structure_definition_not_structure, {ve.s.name()});
  load_third_operand(p);
  operand_view& target = x.third_view;
  operand_entry& te = *target.vw_entry;
  const bool value_in_acc = in_oper1(value);
  const bool address_in_acc = !value_in_acc && in_oper1(target);
  warn_unassigned(p, ve);

  // A structure of the same type reached by a plain address is copied (an element or member
  // structure is reached by the address it leaves); any other pair is refused below.
  // (A structure reached through a pointer, *p, keeps its pointer's marks but no level.)
  const bool structures = is_struct_typed(target) && is_struct_typed(value) && target.vw_indirection == 0 &&
                          value.vw_indirection == 0;
  if (structures && !is_tag(target) && !is_tag(value) && !is_function(target) && !is_literal(target) &&
      structure_copy_possible(target, value)) {
    mark_assigned(p, te);
    return copy_structure(p, target, value);
  }

  // Checks. The value's kind meets the target's through the one conversion: a two-byte address
  // of common memory is widened, a banked value is refused by a two-byte pointer.
  // A pointer in page zero and a plain one hold the same whole address (the near pointer is a
  // two-byte pointer): one is assigned to the other as it is.
  // Where code is not banked, a function's address and a pointer to function are two-byte
  // code addresses wherever they are kept: a banked mark on either names the bank that holds
  // the pointer, or the pointer the function returns, not another kind of address.
  // A pointer to function declared banked holds three bytes, and a banked function's address
  // is its bank entry's three: those meet by the one conversion. So does a banked pointer to
  // function pointers (kept as a pointer to their row), a data address with its bank byte,
  // given to a pointer to function pointers.
  const pointer_value from = value_kind(p, value);
  // (A pointer to function pointers, kept as a pointer to their row, holds a data address: its
  // value meets the target's kind. A pointer to a function that returns a pointer is no such
  // row, though it is no code value either.)
  const bool row_target = is_function_pointer(target) && target.vw_dim_count != 0 && !code_value(target);
  const bool code_addresses = !p.opt.large_code_flag && is_function_pointer(target) && !row_target &&
                              (value.vw_kind & kind::function) != 0 && !banked_code_pointer(p, target) &&
                              from.kind != pointer_kind_id::banked_code;
  const levels_below value_levels = pointed_levels(p, value);
  const levels_below target_levels = pointed_levels(p, target);
  const conversion_outcome outcome =
      convert_pointer(from.kind, from.place, target_kind(p, target), pointer_use::assignment, value_levels, target_levels);
  // A banked function's address (its bank entry's three bytes) does not go to a two-byte
  // pointer to function.
  const bool function_stored =
      is_function_pointer(target) && target.vw_dims_left == 0 && is_function(value) && !is_literal(target);
  // What the conversion cannot know: the name of an array of two-byte kind goes to a
  // three-byte pointer with the bank byte of the common area, which reaches the array where it
  // lies; a banked code address given to a data pointer follows the cast rules. Those are
  // questions of the value's own level: pointers it points to of another size than those the
  // target points to are refused whatever its own level is.
  const bool pointers = target.vw_indirection > 0 && value.vw_indirection > 0 && !code_addresses &&
                        !is_literal(target) && !is_literal(value);
  const bool array_name_widened = two_byte_array_name(value, from.kind);
  const bool code_to_data = code_value(value) && !code_value(target) && from.kind == pointer_kind_id::banked_code;
  const bool levels_refused = levels_differ_in_size(value_levels, target_levels);
  if (outcome == conversion_outcome::refused &&
      (function_stored || levels_refused || (pointers && !array_name_widened && !code_to_data))) {
    report(p.diag, msg::banked_data_mismatch);
  }
  if (is_function(target) || !is_lvalue(target)) report(p.diag, msg::illegal_assignment);
  if ((target.vw_qual_flags & qual_flag::is_const) != 0 && target.vw_indirection == 0 &&
      !p.init.translating_local_initializers) {
    report(p.diag, msg::declared_const, {te.s.name()});
  }
  if (structures) report(p.diag, msg::structure_copy);
  // A function stored in a pointer is its address: one level above the pointer it returns.
  // (Levels of the rows its result points to are kept apart by such a pointer.)
  if (is_function_pointer(target) && is_function(value) &&
      value.vw_indirection - returned_row_levels(value) == target.vw_indirection - 1) {
    ve.s.sy_indirection = target.vw_indirection;
    value.vw_indirection = target.vw_indirection;
  }
  // The value is widened by its own sign, whatever the target's (an unsigned int from a
  // signed char -1 is 65535, an unsigned long from an int -1 is 0FFFFFFFFh).
  if (is_tag(target)) report(p.diag, msg::structure_definition_not_structure, {te.s.name()});

  // An integer literal 0 is the null pointer constant, valid for any pointer.
  const bool null_pointer = target.vw_indirection > 0 && is_literal(value) && value.vw_indirection == 0 &&
                            ve.opnd_literal_type != ps::class_float && ve.opnd_literal_type != ps::class_double &&
                            literal_value(ve.text_view()) == 0;

  // A pointer to void takes any object pointer, and goes into any; a pointer to arrays takes a
  // row of an array of arrays (of the same structure where its rows hold structures; the row
  // of an array member names its own structure's members, which are not what it holds).
  const bool free_conversion = target.vw_indirection > 0 &&
                               ((is_void_pointer(target) && points_to_object(value)) ||
                                (is_void_pointer(value) && !points_to_functions(target)) ||
                                (holds_array_address(target) && target.vw_dims_left == target.vw_dim_count &&
                                 row_for_array_pointer(value, target.vw_indirection) &&
                                 value.vw_base_type == target.vw_base_type &&
                                 (value.vw_member_list == target.vw_member_list || !is_struct_typed(target))));

  // Target type.
  int j = 0;
  if (target.vw_indirection > 0) {
    if (is_struct_typed(target) && !null_pointer && !free_conversion) {
      if (value.vw_indirection != target.vw_indirection || !is_struct_typed(value)) {
        report(p.diag, msg::operands_incompatible);
      } else if (!cast_mark(value) &&
                 (value.vw_member_list != target.vw_member_list || value.vw_member_aux != target.vw_member_aux)) {
        report(p.diag, msg::different_structures);
      }
    }
    // A two-byte pointer member of a banked structure is a word in the bank; a three-byte one
    // of a structure outside the banks is its three bytes at its address.
    j = two_bytes_in_bank(target)       ? 2
        : three_bytes_in_common(target) ? ps::state().pointer_kinds[ps::pk_banked].pointer_record_type
                                        : pointer_record_type(target);
  } else if (through_pointer(target)) {
    j = type_code_of_class(target.vw_base_type);
  } else {
    j = type_code_of_class(target.vw_value_type);
  }
  // Where code is not banked a pointer to function is its two bytes wherever it lies: one in
  // banked data (a member of a banked structure) is stored as a word through its bank. A
  // pointer to function pointers (shaped as their row) is a data pointer and keeps its type.
  // A banked code pointer that a two-byte pointer reaches ("*t = f" for "bhandler *t") lies
  // outside the banks: its three bytes are stored whole at its address.
  const bool whole_code_pointer = is_function_pointer(target) && target.vw_dims_left == 0 && !banked(target) &&
                                  banked_code_pointer(p, target);
  if (is_function_pointer(target) && target.vw_dims_left == 0) {
    j = whole_code_pointer ? cs.pointer_kinds[ps::pk_banked].pointer_record_type
        : !banked(target)  ? cs.pointer_kinds[ps::pk_far].pointer_record_type
        : p.opt.large_code_flag || banked_code_pointer(p, target) ? type_pointer
                                                                   : 2;
  }

  // Value type; a literal is converted to the target's type here.
  int k = 0;
  if (is_literal(value)) {
    k = type_code_of_class(value.vw_literal_type);
    if (j >= 1 && j <= 5) {
      convert_literal(p, ve, j);
      k = j;
    }
  } else {
    k = type_code_of_class(value.vw_value_type);
  }

  // A bit field whose value is used further is read back after the store: the unit's address
  // is kept, in the target's own temporary or in one of its own, read more than once (the
  // in-place mark keeps the pre-optimizer from deleting its store).
  const bool bit_field_target = (target.vw_struct_flags & struct_flag::bit_field) != 0;
  const bool pointer_target = target.vw_indirection > 0 || through_pointer(target);
  bool read_back = bit_field_target && !is_literal(value) && !is_reg(target) && !is_reg(value) &&
                   pointer_target && (is_temporary(target) || address_in_acc) && x.node(x.current_node).parent != 0;
  operand_entry unit{};
  if (read_back && is_temporary(target)) {
    te.opnd_literal_flags |= literal_flag::in_place_left;
    unit = te;
  } else if (read_back && (banked(target) ? alloc_temp_banked_pointer(p) : alloc_temp_far_pointer(p))) {
    // Taken before the value's own temporary is given back, which is still to be read. The
    // unit of a banked structure is kept with its bank.
    unit.s.sy_offset = x.temp_offset;
    unit.s.sy_kind = kind::temporary;
    unit.s.sy_value_type = cs.pointer_kinds[banked(target) ? ps::pk_banked : ps::pk_far].pointer_class;
    // Its banked mark (kept as a pointer's is) sends the field's insertion and extraction
    // through the bank.
    if (banked(target)) {
      unit.s.sy_place_flags = place_flag::banked;
      unit.s.sy_indirection = 1;
    }
    unit.opnd_literal_flags = literal_flag::in_place_left;
  } else {
    read_back = false;
  }

  x.release_temp_flag = true;
  emit_operand_record(p, ve);
  x.release_temp_flag = false;
  emit_operand_record(p, te);
  dec(p);

  // The target's address.
  if (pointer_target && !is_reg(target)) {
    if (is_temporary(target)) {
      primary(p, ld_oper2, type_pointer);
    } else if (address_in_acc) {
      if (read_back) {
        emit_operand_record(p, unit);
        dec(p);
        primary(p, st_oper1, banked(target) ? type_banked_pointer : type_pointer);
      }
      primary(p, move_oper1_oper2, static_cast<std::uint8_t>(type_pointer | access_nibble(target)));
    }
  }
  dec(p);

  // The value into __oper1.
  // (A function's dimensions are the rows of the pointer it returns: its name is no array's.)
  const bool array_name = value.vw_dim_count != 0 && value.vw_dim_count == value.vw_dims_left && !is_function(value);
  auto load = [&](std::uint8_t code, int type) {
    if (!value_in_acc) primary(p, code, static_cast<std::uint8_t>(type));
  };
  if (array_name || (value.vw_state & opnd::address_value) != 0) {
    if (!is_literal(value)) {
      const bool held = is_temporary(value) || is_argument(value) || holds_array_address(value);
      if (is_reg(target)) {
        if ((value.vw_kind & (kind::frame_local | kind::temporary)) != 0) load(held ? ld_oper1 : ld_oper1_addr, type_pointer);
        else if (!value_in_acc) value.vw_value_type = value_type::literal;
      } else {
        // A table of function pointers outside the banks stored in a banked pointer to them, or
        // a data address of common memory that the conversion widens for a three-byte pointer:
        // its address goes with the bank byte of the common memory it lies in.
        const bool table_widened = !held && !value_in_acc && !banked(value) && !page_zero(value) && array_name &&
                                   is_function_pointer(value) && banked(target) && p.opt.banked_data_pointers();
        // (A near array outside -i lies in common memory too.)
        const bool name_widened = array_name_widened && pointers && holds_bank(target_kind(p, target));
        const bool widened = table_widened || (!held && !value_in_acc &&
                                               (outcome == conversion_outcome::widened || name_widened) &&
                                               !is_function(value) && !is_function_pointer(value));
        // An array's address held as two bytes (a parameter, a temporary, __oper1) going to a
        // three-byte pointer gets the common bank byte under it, not what __oper1 held.
        const bool held_widened = (held || value_in_acc) && !widened && name_widened && !is_function_pointer(value);
        // A row of function pointers is data: where the model keeps a plain table outside the
        // banks (in common memory, or in page zero under -i) its address, stepped or not, goes
        // to a three-byte pointer to function pointers with the common bank byte too.
        // Under large data such a table has no bank entry either: it lies in common memory, and
        // its address stepped is a known address of common memory loaded as two bytes (kept so
        // in a temporary too, whatever bank mark the model gives the temporary).
        const bool common_row_stepped = ve.opnd_common_address && (held || value_in_acc) && !stepped_pointer_kind(value);
        const bool row_outside_banks =
            (!banked(value) && (p.opt.internal_flag || (!p.opt.large_data_flag && !p.opt.banked_default_flag))) ||
            common_row_stepped;
        const bool row_widened = !widened && is_function_pointer(value) && !code_value(value) && row_outside_banks &&
                                 !code_value(target) && holds_bank(target_kind(p, target));
        if (row_widened && (held || value_in_acc)) {
          // (Its two bytes are read back as two, under the common bank byte.)
          if (common_row_stepped) ve.s.sy_place_flags &= static_cast<std::uint8_t>(~place_flag::banked);
          widen_in_oper1(p, ve);
        }
        else if (row_widened) load(ld_oper1_addr, type_banked_pointer);
        else if (held_widened) widen_in_oper1(p, ve);
        else load(held ? ld_oper1 : ld_oper1_addr, widened ? type_banked_pointer : type_pointer);
      }
    }
    k = type_pointer;
  } else if (outcome == conversion_outcome::widened && loaded_common_address(value) && !is_literal(value)) {
    // An address of common memory taken with "&", loaded as two bytes: widened in __oper1
    // with the common bank byte.
    widen_in_oper1(p, ve);
    k = type_pointer;
  } else if (value.vw_indirection > 0 && !is_literal(value)) {
    // (A function in common code goes to such a pointer with the common bank byte.)
    if (is_function(value)) {
      load(ld_oper1_addr, (whole_code_pointer || banked_code_pointer(p, target)) && !banked(value) ? type_banked_pointer
                                                                                                   : type_pointer);
    }
    else if ((!is_reg(target) && !is_reg(value)) || (is_reg(target) && !is_reg(value))) load(ld_oper1, type_pointer);
    k = type_pointer;
  } else if ((value.vw_kind & kind::function) != 0) {
    load(is_function_pointer(value) ? ld_oper1 : ld_oper1_addr, type_pointer);
    k = type_pointer;
  } else if (is_literal(value)) {
    // Stored as an immediate.
  } else if (!is_reg(target)) {
    if (!is_reg(value)) load(ld_oper1, k);
  } else if ((through_pointer(target) || value.vw_value_type != target.vw_value_type) && !is_reg(value)) {
    load(ld_oper1, k);
  }

  // Conversion of __oper1.
  if (!is_literal(value)) {
    if (j == 1 && k == 1 && bit_field_target) {
      if (is_reg(value)) {
        second(p, reg_char_oper1_to_int);
        value.vw_kind &= static_cast<std::uint8_t>(~kind::register_variable);
      } else {
        primary(p, char_oper1_to_int);
      }
    } else if (j != k && j != type_pointer && k != type_pointer && j != type_banked_pointer && k != type_banked_pointer) {
      if (const std::uint8_t code = conversion_code(j, k); code != 0) {
        if (!is_reg(value)) {
          primary(p, code);
        } else if (j >= 4 && k <= 3 && cs.floating_pt_flag == 0) {
          second(p, reg_transfer_74, static_cast<std::uint8_t>(k));
          primary(p, code);
          value.vw_kind &= static_cast<std::uint8_t>(~kind::register_variable);
        } else if (j == 5 && k == 4 && cs.floating_pt_flag == 0) {
          primary(p, code);
        } else {
          second(p, register_conversion_code(j, k));
          value.vw_kind &= static_cast<std::uint8_t>(~kind::register_variable);
        }
      }
    }
  }

  // Pointer checks.
  if (!is_struct_typed(target) && !is_struct_typed(value) && !is_struct_pointer(target) && !is_struct_pointer(value) &&
      !cast_mark(value) && !null_pointer && !free_conversion) {
    if (target.vw_indirection > 0) {
      if (value.vw_indirection != target.vw_indirection) report(p.diag, msg::different_indirection_levels);
      const std::uint8_t pointed = value.vw_indirection > 0 ? value.vw_base_type : value.vw_value_type;
      // Pointers to function pointers and pointers to arrays point to different things, whatever
      // their levels and base type.
      // (A function's rows are those of the pointer it returns: "find = page_of" of "int
      // (*(*page_of(int))[2])(int)" and a pointer to such functions, whose rows must be alike.)
      const bool called_rows = is_function_pointer(target) && (is_function(value) || is_function_pointer(value));
      const bool rows_and_function_pointers =
          (is_function_pointer(value) && !is_function_pointer(target) && reaches_rows(target)) ||
          (is_function_pointer(target) && !is_function_pointer(value) && reaches_rows(value) && !called_rows);
      // (So do pointers to rows of other lengths: "char (*r)[5] = &a" of "char a[6]".)
      const bool other_rows = (value.vw_indirection == target.vw_indirection && rows_differ(value, target)) ||
                              (called_rows && called_rows_differ(value, target));
      if (pointed != target.vw_base_type || rows_and_function_pointers || other_rows) {
        report(p.diag, msg::assignment_different_sizes);
      }
    } else if (value.vw_indirection > 0) {
      report(p.diag, msg::different_indirection_levels);
    }
  }

  // The store.
  inc(p);
  const auto t = static_cast<std::uint8_t>(j);
  const auto tn = static_cast<std::uint8_t>(j | access_nibble(target));
  const bool literal = is_literal(value);
  const bool reg_value = is_reg(value);
  bool stored_through_oper2 = false;
  bool field_read_back = false;
  if (pointer_target && is_reg(target) && through_pointer(target)) {
    if (literal) {
      dec(p);
      primary(p, ld_oper1_immed, t);
      inc(p);
      second(p, 0x70, tn);
    } else if (reg_value) {
      dec(p);
      second(p, 0x72, tn);
      inc(p);
    } else {
      second(p, 0x70, tn);
    }
  } else if (target.vw_indirection > 0 && is_reg(target)) {
    second(p, literal ? 0x6F : reg_value ? 0x73 : 0x76, tn);
  } else if (pointer_target && !is_reg(target) && (is_temporary(target) || address_in_acc)) {
    stored_through_oper2 = true;
    if (reg_value) {
      second(p, 0x6E, tn);
    } else if (bit_field_target) {
      if (literal) {
        dec(p);
        primary(p, ld_oper1_immed, cs.size_constant_type);
        inc(p);
      }
      emit_field_records(p, te);
      second(p, insert_field_a4);
      if (read_back) {
        // The field as stored (cut to its width), read through the unit's address; the
        // extraction is signed or not as the field is.
        unit.s.sy_kind = static_cast<std::uint8_t>((unit.s.sy_kind & ~kind::is_unsigned) | (target.vw_kind & kind::is_unsigned));
        emit_operand_record(p, unit);
        dec(p);
        primary(p, ld_oper1, banked(target) ? type_banked_pointer : type_pointer);
        emit_field_records(p, te);
        second(p, extract_field_a0);
        field_read_back = true;
      }
    } else if (literal) {
      // A null stored into a three-byte code pointer brings its bank byte: the store writes
      // all three bytes of __oper1.
      const bool code_bank = t == type_pointer && banked_code_pointer(p, target);
      dec(p);
      primary(p, ld_oper1_immed, code_bank ? type_banked_pointer : t);
      inc(p);
      primary(p, st_oper1_oper2_ind, tn);
    } else {
      primary(p, st_oper1_oper2_ind, tn);
    }
  } else if (target.vw_indirection > 0 && !is_reg(target)) {
    if (reg_value) {
      second(p, 0x6D, t);
    } else if (literal) {
      dec(p);
      primary(p, st_immed, t);
      inc(p);
    } else {
      primary(p, st_oper1, t);
    }
  } else if (is_reg(target)) {
    const bool same = value.vw_value_type == target.vw_value_type;
    if (literal) second(p, 0x6F, t);
    else if (!same) second(p, 0x76, t);
    else if (reg_value) second(p, 0x73, t);
    else if (value_in_acc) second(p, 0x76, t);
    else second(p, 0x6A, t);
  } else if ((target.vw_place_flags & place_flag::bit_variable) != 0) {
    if (literal) second(p, field_reserved_a6, literal_value(ve.text_view()) != 0 ? 0x11 : 0x10);
    else second(p, field_reserved_a6);
  } else if (reg_value && value.vw_value_type == target.vw_value_type) {
    second(p, 0x6D, t);
  } else if (literal) {
    dec(p);
    primary(p, st_immed, t);
    inc(p);
  } else {
    primary(p, st_oper1, t);
  }
  dec(p);
  mark_assigned(p, te);
  if (stored_through_oper2 && !reg_value && x.node(x.current_node).parent != 0) {
    leave_stored_value(p, te, ve, target, j, literal, field_read_back);
  }
  return 0;
}

// Whether an address just taken is that of a function pointer: it points to function pointers,
// as a pointer declared so does, and "*" reads the function pointer through it.
namespace {
bool addresses_function_pointer(const operand_entry& e) { return (e.s.sy_kind & kind::function_pointer) != 0; }

// The address of a pointer that holds an array's address, its level counted: shaped as a pointer
// declared to point to such pointers ("int (**pp)[4]", "int **q" for "int a[]"), a first
// dimension left open and its elements shaped by the rows the pointer had.
void give_array_pointer_address_shape(operand_entry& e) {
  row_shape rows;
  rows.count = std::max(0, e.s.sy_dim_count - 1);
  for (int i = 0; i < rows.count; ++i) rows.dims[static_cast<std::size_t>(i)] = e.s.sy_dims[static_cast<std::size_t>(i) + 1];
  const std::int8_t levels = e.s.sy_indirection;
  e.s.sy_dims = {};
  e.s.sy_dim_count = 0;
  e.opnd_dims_left = 0;
  e.opnd_moved_dims = -1;
  if (rows.count == 0) return;
  give_function_pointer_pointer_shape(e.s);
  give_shaped_elements(e.s, rows);
  e.s.sy_indirection = levels;
  e.opnd_dims_left = 1;
}
}  // namespace

int address_of_operator(Parser& p) {
  ExpressionState& x = p.expr;
  const ps::compiler_state& cs = ps::state();
  load_left_operand(p);
  operand_view& v = x.left_view;
  operand_entry& e = *v.vw_entry;
  mark_assigned(p, e);
  const bool function = is_function(v);
  // A row of a table of function pointers of two dimensions or more ("&grid[2]"): the
  // function pointers are a level below the dimensions left, and the row an address.
  const bool function_pointer_row = is_function_pointer(v) && v.vw_dims_left >= 1 &&
                                    v.vw_dims_left < v.vw_dim_count && v.vw_indirection - 1 <= v.vw_dims_left;
  // A pointer that holds an array's address ("int (*rb)[4]", an array parameter) is an object of
  // its own: its address points to such pointers, not to the rows.
  const bool array_pointer = holds_array_address(v) && v.vw_dims_left == v.vw_dim_count && !function &&
                             !is_function_pointer(v) && !in_oper1(v) && !through_pointer(v);
  const bool array =
      ((v.vw_indirection != 0 && v.vw_indirection <= v.vw_dims_left) || function_pointer_row) && !array_pointer;
  // A row of an array of arrays in common memory ("&m[1]") is a known address of common
  // memory, as the row is, also when it is kept in a temporary for a later operand.
  const bool common_row = array && e.opnd_common_address;
  // A banked code pointer of static storage outside the banks ("handler g;"): its banked mark
  // names the kind of the pointer it holds, and its address is one of common memory, which
  // takes the common bank byte where it goes to a three-byte pointer.
  const bool in_bank = banked(v) && !(e.s.banked_kind_outside_banks() && !is_temporary(v));
  std::uint8_t base = e.s.sy_base_type;
  const kind_model model = p.opt.kinds();
  bool case_four = false;
  bool widened = false;
  // The address of a whole array ("&a", "&m", not a row or an element) points to the array:
  // the same address one level up, a pointer to arrays that steps by the array's size, read as
  // an array of arrays of one row.
  const bool whole_array = !function && (e.s.sy_kind & (kind::array | kind::temporary)) == kind::array &&
                           v.vw_dim_count != 0 && v.vw_dims_left == v.vw_dim_count && v.vw_dim_count < max_dimensions;
  if (whole_array) {
    // (A table of function pointers: its elements' level keeps the kind they are stepped over
    // and measured by, which the pointer to the table reaches below its rows.)
    const int code_level = v.vw_indirection - v.vw_dim_count;
    if (addresses_function_pointer(e) && code_level >= 1 && !e.s.sy_level_kinds.at(code_level)) {
      e.s.sy_level_kinds.set(code_level, declared_code_pointer_kind(p, e.s, banked(v)));
    }
    for (std::size_t i = v.vw_dim_count; i > 0; --i) e.s.sy_dims[i] = e.s.sy_dims[i - 1];
    e.s.sy_dims[0] = 1;
    e.s.sy_dim_count = static_cast<std::uint8_t>(e.s.sy_dim_count + 1);
    e.opnd_dims_left = static_cast<std::int8_t>(e.opnd_dims_left + 1);
    e.s.sy_indirection = static_cast<std::int8_t>(e.s.sy_indirection + 1);
    // A pointer while these dimensions are left, as an array moved by an integer is.
    e.opnd_moved_dims = e.opnd_dims_left;
  }
  // The address of a row ("&m[2]", not the whole array) points to rows, as the array moved by
  // an integer does ("m + 2"): one level and one dimension up.
  const bool row_address = array && !function && !whole_array && v.vw_dims_left < v.vw_dim_count;
  if (row_address) {
    e.opnd_dims_left = static_cast<std::int8_t>(e.opnd_dims_left + 1);
    e.s.sy_indirection = static_cast<std::int8_t>(e.s.sy_indirection + 1);
    e.opnd_moved_dims = e.opnd_dims_left;
  }
  if (function || array) {
    if (needs_temporary(p) == 0) return 0;
    x.release_temp_flag = true;
    emit_operand_record(p, e);
    x.release_temp_flag = false;
    dec(p);
    if (!in_oper1(v)) primary(p, is_temporary(v) ? ld_oper1 : ld_oper1_addr, type_pointer);
  } else {
    case_four = true;
    // Where every data pointer is banked, the address of an object outside the banks (a local,
    // a constant) is a banked address too, with the bank byte of the common memory. (Not under
    // large data with internal data: there the plain pointers have two bytes, and an object in a
    // user section, which lies in its section, is an address of common memory as any other.)
    widened = p.opt.banked_data_pointers() && holds_bank(plain_pointer_kind(model)) && !banked(v) && !page_zero(v) &&
              !is_literal(v) && !in_oper1(v) && !is_temporary(v) && !is_reg(v);
    // A structure in a temporary is its address already (taken by indexing or member access).
    if (!is_lvalue(v) && !is_literal(v) && !is_struct_typed(v)) report(p.diag, msg::illegal_address_of);
    x.release_temp_flag = true;
    emit_operand_record(p, e);
    x.release_temp_flag = false;
    if (is_tag(v)) report(p.diag, msg::structure_definition_not_structure, {e.s.name()});
    dec(p);
    int type = 0;
    if (is_struct_typed(v)) {
      if (!in_oper1(v)) primary(p, is_temporary(v) ? ld_oper1 : ld_oper1_addr, widened ? type_banked_pointer : type_pointer);
      type = type_pointer;
      // The address of a structure is a pointer to it ("(&s)->m").
      e.s.sy_struct_flags |= struct_flag::structure_pointer;
    } else if ((v.vw_kind & kind::pointer) != 0) {
      if (is_reg(v)) report(p.diag, msg::register_address_of);
      if (!in_oper1(v)) primary(p, ld_oper1_addr, widened ? type_banked_pointer : type_pointer);
      type = type_pointer;
    } else if (is_literal(v)) {
      report(p.diag, msg::illegal_address_of);
    } else {
      if (is_reg(v)) report(p.diag, msg::register_address_of);
      type = type_code_of_class(v.vw_value_type);
      if (!in_oper1(v)) primary(p, ld_oper1_addr, widened ? type_banked_pointer : static_cast<std::uint8_t>(type));
    }
    if (type != type_pointer && class_of_code(type) != 0) base = class_of_code(type);
  }
  const bool banked_pointer_on_frame = case_four && banked(v) && (v.vw_kind & kind::pointer) != 0 &&
                                       (v.vw_kind & (kind::frame_local | kind::temporary)) == kind::frame_local &&
                                       !is_struct_typed(v) && !holds_bank(plain_pointer_kind(model));
  const bool temp = needs_temporary(p) != 0;
  // The temporary holds what is stored in it below: three bytes for a widened address too.
  const bool got_temp = temp && (banked(v) || widened ? alloc_temp_banked_pointer(p) : alloc_temp_far_pointer(p));
  e.s.sy_offset = got_temp ? x.temp_offset : 0;
  // A function's address kept in a temporary is a code address still: it is stored in a
  // pointer to function as the function itself is. The address of a whole table of function
  // pointers ("&ops") points to function pointers still.
  const bool code_address = function || ((whole_array || function_pointer_row) && addresses_function_pointer(e));
  if (got_temp) {
    e.s.sy_kind = code_address ? kind::temporary | kind::function | kind::function_pointer : kind::temporary;
  }
  if (widened) e.s.sy_place_flags |= place_flag::banked;
  // A banked pointer on the frame lies on the stack, in common memory: its banked mark names
  // the kind of the pointer it holds, not where it lies, and its address is a two-byte one
  // where the model's plain pointers are.
  if (banked_pointer_on_frame) e.s.sy_place_flags &= static_cast<std::uint8_t>(~place_flag::banked);
  // The two-byte address of an object in common memory, named or on the frame (the stack lies
  // there under -i too), not one reached through a pointer or left by another operator.
  // An object on the frame marked banked (every object is where data pointers are banked) lies
  // on the stack too: its three-byte address carries the bank byte of the common memory, and a
  // two-byte pointer takes it without that byte.
  const bool loaded = is_literal(v) || in_oper1(v) || is_temporary(v) || is_reg(v) || through_pointer(v);
  const bool on_frame = (v.vw_kind & (kind::frame_local | kind::temporary)) == kind::frame_local;
  const bool banked_frame_object = case_four && banked(v) && on_frame && !loaded;
  e.opnd_common_address = (case_four && !widened && (!in_bank || banked_pointer_on_frame) &&
                           (!page_zero(v) || on_frame) && !loaded) ||
                          banked_frame_object || common_row;
  if ((in_bank && !banked_pointer_on_frame) || widened) e.s.sy_value_type = cs.pointer_kinds[ps::pk_banked].pointer_class;
  else if (case_four && page_zero(v)) e.s.sy_value_type = cs.pointer_kinds[ps::pk_near].pointer_class;
  else e.s.sy_value_type = cs.pointer_kinds[ps::pk_far].pointer_class;
  e.s.sy_base_type = base;
  if (got_temp) e.opnd_state &= static_cast<std::uint8_t>(~opnd::in_oper1);
  else e.opnd_state |= opnd::in_oper1;
  if (!whole_array && !row_address) e.s.sy_indirection = static_cast<std::int8_t>(e.s.sy_indirection + 1);
  if (!function && !array && !whole_array && addresses_function_pointer(e)) e.opnd_dims_left = static_cast<std::int8_t>(e.opnd_dims_left + 1);
  if (array_pointer) give_array_pointer_address_shape(e);
  if (got_temp) {
    // A banked address keeps its bank in the three-byte temporary it is read from again.
    emit_operand_record(p, e);
    dec(p);
    primary(p, st_oper1, banked(v) || widened ? type_banked_pointer : type_pointer);
  }
  return 0;
}

int deref_level_operator(Parser& p) {
  ExpressionState& x = p.expr;
  operand_entry& e = x.entry(x.node(x.node(x.current_node).left).operand_no);
  e.s.sy_indirection = static_cast<std::int8_t>(e.s.sy_indirection + 1);
  if (addresses_function_pointer(e)) e.opnd_dims_left = static_cast<std::int8_t>(e.opnd_dims_left + 1);
  return 0;
}

int evaluated_operator(Parser&) { return 0; }

}  // namespace vccpa
