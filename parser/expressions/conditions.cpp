// Comparisons, logical chains and sizeof. A jumping comparison writes its compare and one
// conditional jump; where it jumps follows from its place in the chains above it:
//
//   the first chain above it that holds it in its left operand (through "!" nodes) is
//   - none:     jump when false to the false exit "?BOL";
//   - an and:   jump when false to the start of the right operand of the nearest or-chain
//               that holds this and-chain in its left operand ("?OCC"), else to "?BOL";
//   - an or:    jump when true to the start of the right operand of the nearest and-chain that
//               holds this or-chain in its left operand ("?ACC"), else to the true exit
//               ("?PLC", or the body "?FLB" of a "for").
//
// A chain is an and-chain or an or-chain after De Morgan's rules: an odd number of "!" nodes
// between it and the condition's root exchanges the two, and the same count exchanges a
// comparison's jump-when-true and jump-when-false records. A node that is the left operand of a
// chain writes that chain's label ("?ACC" or "?OCC" with the chain's number) when it is done.
#include "parser/expressions/conditions.h"

#include <algorithm>
#include <array>

#include "parser/declarations/declarators.h"
#include "parser/expressions/conditional_cast.h"
#include "parser/expressions/control_operands.h"
#include "parser/expressions/operands.h"
#include "parser/expressions/operation.h"
#include "parser/expressions/operator_table.h"
#include "parser/expressions/value_kinds.h"
#include "parser/statements/label_state.h"

namespace vccpa {

using namespace ctl;

namespace {

// Record codes of one comparison: signed, unsigned and float forms (the float forms are
// second-set records).
struct code_triple {
  std::uint8_t signed_code, unsigned_code, float_code;
};
struct comparison_codes {
  code_triple jump_true, jump_false, set;
};

// By row, from op_less (23) to op_not_equal (28).
constexpr std::array<comparison_codes, 6> comparisons = {{
    {{0x60, 0x5C, 0xAF}, {0x63, 0x5F, 0xB2}, {0xB9, 0xB5, 0xBF}},  // <
    {{0x62, 0x5E, 0xB1}, {0x61, 0x5D, 0xB0}, {0xBB, 0xB7, 0xC1}},  // >
    {{0x61, 0x5D, 0xB0}, {0x62, 0x5E, 0xB1}, {0xBA, 0xB6, 0xC0}},  // <=
    {{0x63, 0x5F, 0xB2}, {0x60, 0x5C, 0xAF}, {0xBC, 0xB8, 0xC2}},  // >=
    {{0x5A, 0x5A, 0xAD}, {0x5B, 0x5B, 0xAE}, {0xB3, 0xB3, 0xBD}},  // ==
    {{0x5B, 0x5B, 0xAE}, {0x5A, 0x5A, 0xAD}, {0xB4, 0xB4, 0xBE}},  // !=
}};

bool chain_row(int r) {
  return r == row::logical_and || r == row::logical_or || r == row::and_under_not || r == row::or_under_not;
}
bool not_row(int r) { return r == row::logical_not || r == row::not_applied; }

// Where a comparison or chain sits: whether it jumps, and the "?" whose condition it belongs
// to (0: the statement's condition).
struct place {
  bool jumps = false;
  std::int32_t owner = 0;
};

place place_of(Parser& p, std::int32_t n) {
  ExpressionState& x = p.expr;
  for (std::int32_t m = n;;) {
    const std::int32_t up = x.node(m).parent;
    if (up == 0) return {x.condition_root_jumps, 0};
    const tree_node& t = x.node(up);
    if (t.op == row::question) return {t.left == m, up};
    if (!chain_row(t.op) && !not_row(t.op)) return {false, 0};
    m = up;
  }
}

// The number of "!" nodes above n, up to the owner of its condition.
int nots_above(Parser& p, std::int32_t n, std::int32_t owner) {
  ExpressionState& x = p.expr;
  int count = 0;
  for (std::int32_t m = x.node(n).parent; m != 0 && m != owner; m = x.node(m).parent) {
    if (not_row(x.node(m).op)) ++count;
  }
  return count;
}

// The chain acts as an and-chain (after the "!" nodes above it).
bool acts_as_and(Parser& p, std::int32_t chain, std::int32_t owner) {
  const int r = p.expr.node(chain).op;
  const bool is_and = r == row::logical_and || r == row::and_under_not;
  return is_and != (nots_above(p, chain, owner) % 2 != 0);
}

// The nearest chain above n that holds n in its left operand, or 0.
std::int32_t holding_chain(Parser& p, std::int32_t n, std::int32_t owner) {
  ExpressionState& x = p.expr;
  for (std::int32_t m = n;;) {
    const std::int32_t up = x.node(m).parent;
    if (up == 0 || up == owner) return 0;
    const tree_node& t = x.node(up);
    if (chain_row(t.op) && t.left == m) return up;
    m = up;
  }
}

// The nearest chain above n holding it in its left operand and acting as an and-chain (want_and)
// or as an or-chain; 0 when there is none.
std::int32_t holding_chain_of_kind(Parser& p, std::int32_t n, std::int32_t owner, bool want_and) {
  for (std::int32_t c = holding_chain(p, n, owner); c != 0; c = holding_chain(p, c, owner)) {
    if (acts_as_and(p, c, owner) == want_and) return c;
  }
  return 0;
}

// The chain label a finished node writes when it is a chain's left operand.
void chain_label_after(Parser& p, std::int32_t n, std::int32_t owner) {
  ExpressionState& x = p.expr;
  std::int32_t m = n;
  while (x.node(m).parent != 0 && x.node(m).parent != owner && not_row(x.node(x.node(m).parent).op)) {
    m = x.node(m).parent;
  }
  const std::int32_t up = x.node(m).parent;
  if (up == 0 || up == owner) return;
  const tree_node& t = x.node(up);
  if (!chain_row(t.op) || t.left != m) return;
  labelled(p, label, acts_as_and(p, up, owner) ? "?ACC" : "?OCC", t.extra);
}

// The "!" nodes on a jumping path are applied here and write nothing.
void apply_nots(Parser& p, std::int32_t n, std::int32_t owner) {
  ExpressionState& x = p.expr;
  for (std::int32_t m = x.node(n).parent; m != 0 && m != owner; m = x.node(m).parent) {
    if (x.node(m).op == row::logical_not) x.node(m).op = row::not_applied;
  }
}

std::uint8_t pick(const code_triple& t, const OperationState& o) {
  if (o.float_compare_flag) return t.float_code;
  return o.unsigned_compare_flag ? t.unsigned_code : t.signed_code;
}

void write_jump(Parser& p, const code_triple& t, std::string_view prefix, std::int32_t number) {
  const OperationState& o = p.expr.operation;
  const std::uint8_t code = pick(t, o);
  if (o.float_compare_flag) second(p, code);
  else primary(p, code);
  emit_text(p.io, std::string(prefix) + std::to_string(number));
}

int emit_conditional_jump(Parser& p, const comparison_codes& codes, std::int32_t owner) {
  ExpressionState& x = p.expr;
  const std::int32_t n = x.current_node;
  x.operation.unsigned_compare_flag = false;
  x.operation.float_compare_flag = false;
  int status = 0;
  if (x.bit_test_done_flag) x.bit_test_done_flag = false;
  else status = emit_operation(p, oper::compare, 1, 1, 1);
  const bool negated = nots_above(p, n, owner) % 2 != 0;
  const code_triple& when_true = negated ? codes.jump_false : codes.jump_true;
  const code_triple& when_false = negated ? codes.jump_true : codes.jump_false;
  const LabelStates& l = p.flow.labels;
  const std::int32_t first = holding_chain(p, n, owner);
  if (first == 0) {
    write_jump(p, when_false, "?BOL", l.bottom_label);
  } else if (acts_as_and(p, first, owner)) {
    const std::int32_t or_chain = holding_chain_of_kind(p, first, owner, false);
    if (or_chain != 0) write_jump(p, when_false, "?OCC", x.node(or_chain).extra);
    else write_jump(p, when_false, "?BOL", l.bottom_label);
  } else {
    const std::int32_t and_chain = holding_chain_of_kind(p, first, owner, true);
    if (and_chain != 0) write_jump(p, when_true, "?ACC", x.node(and_chain).extra);
    else if (owner != 0) write_jump(p, when_true, "?PLC", x.question_label[static_cast<std::size_t>(owner)]);
    else if (context::kind(p.stmt.statement_context) == context::for_loop) write_jump(p, when_true, "?FLB", l.top_label);
    else write_jump(p, when_true, "?PLC", x.statement_true_exit);
  }
  chain_label_after(p, n, owner);
  return status;
}

int emit_compare_value(Parser& p, const comparison_codes& codes) {
  ExpressionState& x = p.expr;
  load_left_operand(p);
  x.operation.unsigned_compare_flag = false;
  x.operation.float_compare_flag = false;
  const int status = emit_operation(p, oper::compare, 1, 1, 1);
  // A truth value is an int 0 or 1, whatever the type of the comparison.
  const int t = 2;
  second(p, pick(codes.set, x.operation), t);
  const std::uint8_t cls = ps::class_int;
  alloc_temp_int(p);
  operand_entry& e = left_entry(p);
  e = operand_entry{};
  e.s.sy_offset = x.temp_offset;
  e.s.sy_kind = kind::temporary;
  e.s.sy_value_type = cls;
  // The temporary's own text, which a later result held in __oper1 keeps.
  e.set_text((x.temp_offset >= 0 ? "+" : "") + std::to_string(x.temp_offset));
  emit_operand_record(p, e);
  dec(p);
  primary(p, st_oper1, t);
  return status;
}

int comparison(Parser& p, int r) {
  const comparison_codes& codes = comparisons[static_cast<std::size_t>(r - row::less)];
  p.expr.operation.equality_compare = r == row::equal || r == row::not_equal;
  const place at = place_of(p, p.expr.current_node);
  if (!at.jumps) return emit_compare_value(p, codes);
  apply_nots(p, p.expr.current_node, at.owner);
  return emit_conditional_jump(p, codes, at.owner);
}

// Every chain jumps: one used as a value was made the condition of "? 1 : 0" before the walk.
int logical_chain(Parser& p) {
  const std::int32_t n = p.expr.current_node;
  const place at = place_of(p, n);
  apply_nots(p, n, at.owner);
  chain_label_after(p, n, at.owner);
  return 0;
}

// Bytes of a pointer of the operand's kind.
std::int64_t pointer_size(const operand_view& v) {
  const ps::compiler_state& cs = ps::state();
  if (banked(v)) return cs.type_sizes[ps::row_banked_ptr];
  if (page_zero(v)) return cs.type_sizes[ps::row_near_ptr];
  return cs.type_sizes[ps::row_far_ptr];
}

std::int64_t class_size(std::uint8_t cls) {
  const ps::compiler_state& cs = ps::state();
  switch (cls) {
    case ps::class_char: return cs.type_sizes[ps::row_char];
    case ps::class_int: return cs.type_sizes[ps::row_int];
    case ps::class_long: return cs.type_sizes[ps::row_long];
    case ps::class_float: return cs.type_sizes[ps::row_float];
    case ps::class_double: return cs.type_sizes[ps::row_double];
    default: return 0;
  }
}

// The product of the dimensions an operand has left to index (the last ones), from the last
// one back: an element has none left, a row of a two-dimensional array one.
std::int64_t times_dimensions(std::int64_t size, const operand_entry& e, int left) {
  const int first = std::max(0, e.s.sy_dim_count - left);
  for (int i = e.s.sy_dim_count - 1; i >= first; --i) {
    size = static_cast<std::int64_t>(static_cast<std::int32_t>(
        static_cast<std::uint32_t>(size) * e.s.sy_dims[static_cast<std::size_t>(i)]));
  }
  return size;
}

}  // namespace

int handle_less(Parser& p) { return comparison(p, row::less); }
int handle_greater(Parser& p) { return comparison(p, row::greater); }
int handle_less_equal(Parser& p) { return comparison(p, row::less_equal); }
int handle_greater_equal(Parser& p) { return comparison(p, row::greater_equal); }
int handle_equal(Parser& p) { return comparison(p, row::equal); }
int handle_not_equal(Parser& p) { return comparison(p, row::not_equal); }

bool chain_jumps(Parser& p, std::int32_t n) { return place_of(p, n).jumps; }

int handle_logical_and(Parser& p) { return logical_chain(p); }
int handle_logical_or(Parser& p) { return logical_chain(p); }

int handle_sizeof(Parser& p) {
  ExpressionState& x = p.expr;
  const ps::compiler_state& cs = ps::state();
  load_left_operand(p);
  const operand_view v = x.left_view;
  operand_entry& e = *v.vw_entry;
  if (is_temporary(v)) release_temp(p, e.s.sy_offset);
  std::int64_t size = 0;
  // The array levels not yet indexed; the elements are pointers when pointer levels remain
  // beyond them. An array parameter is a pointer.
  const int left = std::max<int>(v.vw_dims_left, 0);
  const bool pointer_elements = v.vw_indirection > left;
  const bool array_parameter = holds_array_address(v) && left == v.vw_dim_count;
  // An array moved by an integer, not indexed since, is a pointer to its elements.
  const bool moved_array = v.vw_dims_left > 0 && e.opnd_moved_dims == v.vw_dims_left;
  // The bytes of the pointers at a level of the operand's type: their declared kind's where the
  // declaration gave it ("sizeof(*pp)" of a "banked char **pp" is a plain pointer's), else the
  // kind the operand's marks give.
  const auto level_size = [&](int level) -> std::int64_t {
    const known_kind k = level_kind(v, level);
    return k ? kind_row(*k).size : pointer_size(v);
  };
  // A pointer to function pointers read into a temporary (a member's value) is shaped as an
  // array parameter too, with no size of its own: it is a pointer of its own level.
  const bool function_pointers_value = (v.vw_kind & kind::function_pointer) != 0 && is_temporary(v) && left > 0 &&
                                       left == v.vw_dim_count && e.s.sy_dims[0] == 0;
  // A cast measures as its type: one to a banked data pointer has three bytes, also where the
  // value it converts is a null or an address of common memory kept as it is ("sizeof((bstr)0)",
  // "sizeof((banked char *)buf)"), widened only where it is used.
  // A cast to any other pointer measures as the pointer its type names, a function's address
  // cast to a banked code pointer or a data pointer too ("sizeof((bfn)inc)").
  const bool banked_cast = x.sizeof_cast_type != 0 && casts_to_banked_data_pointer(p, x.entry(x.sizeof_cast_type));
  const std::int64_t cast_pointer = x.sizeof_cast_type != 0 ? cast_pointer_size(p, x.entry(x.sizeof_cast_type)) : 0;
  // A cast to a pointer measures as its type, whatever array it converts: the rows of a pointer
  // to arrays it names have no size of their own here ("sizeof((step *)table)").
  const bool pointer_cast = banked_cast || cast_pointer != 0;
  if ((v.vw_qual_flags & qual_flag::sizeof_type) == 0 && !pointer_cast && !array_parameter && !moved_array &&
      !function_pointers_value && v.vw_dim_count != 0 && left == v.vw_dim_count && e.s.sy_dims[0] == 0) {
    // An array declared without its size (extern int a[];) has none to give.
    report(p.diag, msg::unknown_array_size, {e.s.name()});
  }
  if ((v.vw_qual_flags & qual_flag::sizeof_type) != 0) {
    size = v.vw_value_type != ps::class_banked_address ? class_size(v.vw_value_type)
           : banked(v)                                  ? cs.type_sizes[ps::row_banked_ptr]
                                                        : cs.type_sizes[ps::row_int];
    size *= e.opnd_type_elements;
  } else if (banked_cast) {
    size = cs.type_sizes[ps::row_banked_ptr];
  } else if (cast_pointer != 0) {
    size = cast_pointer;
  } else if (array_parameter || moved_array) {
    size = pointer_size(v);
    // An address of function pointers ("&tab", "&grid[1]", "&s.on", "tab + 1") is the model's
    // pointer to them, a pointer to a table of them too: three bytes where such pointers hold a
    // bank, whatever the table's own place (a member, a local), unless its type names its level.
    if (moved_array && is_function_pointer(v)) {
      const known_kind own = stepped_pointer_kind(v);
      size = own ? kind_row(*own).size
                 : std::max<std::int64_t>(size, kind_row(function_pointer_table_pointer_kind(p)).size);
    }
  } else if (function_pointers_value) {
    size = level_size(v.vw_indirection);
  } else if (is_tag(v) || is_struct_typed(v) || is_struct_pointer(v)) {
    // A structure named before its definition has no size until it is defined.
    if (!pointer_elements && (v.vw_qual_flags & qual_flag::forward_member) != 0) {
      report_structure_never_defined(p, e.s.sy_forward_row);
    }
    size = times_dimensions(pointer_elements ? level_size(v.vw_indirection - left) : v.vw_struct_size, e, left) *
           e.opnd_type_elements;
  } else if (v.vw_dim_count != 0) {
    size = times_dimensions(pointer_elements ? level_size(v.vw_indirection - left) : class_size(v.vw_base_type), e, left);
  } else if (is_pointer(v)) {
    size = level_size(v.vw_indirection);
  } else if (is_literal(v)) {
    size = class_size(v.vw_literal_type);
  } else {
    size = class_size(v.vw_value_type);
  }
  // The literal is C's size_t: an unsigned int (an unsigned long past 65535), so that
  // i < sizeof(x) compares unsigned and c * sizeof(long) is not cut to a char.
  const std::uint8_t type = cs.int_class != ps::class_long && size <= 0xFFFF ? ps::class_int : ps::class_long;
  e.s.sy_value_type = e.s.sy_base_type = value_type::literal;
  e.opnd_literal_type = type;
  e.s.sy_kind = kind::is_unsigned;
  e.s.sy_struct_flags = 0;
  e.s.sy_qual_flags &= static_cast<std::uint8_t>(~qual_flag::sizeof_type);  // a value now, no type
  e.opnd_state = 0;  // a literal: nothing of it is in __oper1
  e.s.sy_indirection = 0;
  e.s.sy_dim_count = 0;
  e.opnd_dims_left = 0;
  e.set_text(std::to_string(size));
  return 0;
}

}  // namespace vccpa
