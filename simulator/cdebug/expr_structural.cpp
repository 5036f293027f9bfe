// C structural operators of the expression evaluator: address-of, dereference, indexing and structure members.
#include <cmath>

#include "simulator/cdebug/c_text.h"
#include "simulator/cdebug/expr_operators.h"
#include "simulator/cdebug/expr_walk.h"

namespace vcdebug {

namespace {

namespace storage = vshell::storage;
namespace type_flag = vshell::type_flag;

bool at_root(const parse_node& op) { return op.node_parent == nullptr; }
bool parent_is_address_of(const parse_node& op) {
  return op.node_parent != nullptr && op.node_parent->node_kind == row::address_of;
}
std::uint32_t request_scopes(const c_evaluator& e) { return e.eval_control.ecb_request & request::all_scopes; }

// The scopes in which an index identifier is looked up.
std::uint32_t index_scopes(const c_evaluator& e) {
  const std::uint32_t r = e.eval_control.ecb_request;
  std::uint32_t scopes = 0;
  if (r & request::index_globals) scopes |= request::globals;
  if (r & request::index_file_statics) scopes |= request::file_statics;
  if (r & request::index_locals) scopes |= request::locals;
  if (r & request::index_statics) scopes |= request::statics;
  return scopes;
}

// What a read of the object at a computed address passes on of the caller's request.
std::uint32_t passed_on(const c_evaluator& e, std::uint32_t bits) {
  const std::uint32_t r = e.eval_control.ecb_request;
  std::uint32_t wanted = r & bits;
  if (r & (request::address | request::full_address)) wanted |= request::address;
  return wanted;
}

// Reads the object that result_symbol_structure describes into the node and the result fields.
void read_object(c_evaluator& e, parse_node& n, std::uint32_t request_bits) {
  eval_control_block& ecb = e.eval_control;
  get_variable_value(e, e.result_symbol_structure,
                     {&n.node_int_value, &n.node_float_value, &n.node_address, &ecb.ecb_output_text,
                      &ecb.ecb_value_text, &ecb.ecb_result_kind},
                     request_bits);
  ecb.ecb_result_symbol = &e.result_symbol_structure;
  // As an operand of a further operator the object takes part with its own type.
  n.node_type = type_from_kind(ecb.ecb_result_kind);
  ecb.ecb_int_value = n.node_int_value;
  ecb.ecb_float_value = n.node_float_value;
  ecb.ecb_address = n.node_address;
}

// A copy of the symbol's description at an absolute address.
void describe_at(c_evaluator& e, const symbol_record* sym, std::uint32_t address, std::uint8_t storage_cleared,
                 std::uint8_t flags_cleared) {
  clear_result_symbol_structure(e);
  symbol_record& r = e.result_symbol_structure;
  copy_flags(r, sym);
  r.sym_storage = static_cast<std::uint8_t>(r.sym_storage & ~storage_cleared);
  r.sym_type_flags = static_cast<std::uint8_t>(r.sym_type_flags & ~flags_cleared);
  r.sym_value = address;
}

// A description of the object an operand has reached, at an absolute address. One reached
// through a pointer lies where the pointer leads: no element of the variable's array, and not
// at the variable's one-byte address.
void describe_object(c_evaluator& e, const parse_node& n, std::uint32_t address, std::uint8_t flags_cleared) {
  describe_at(e, n.node_symbol, address, storage::local, flags_cleared);
  symbol_record& r = e.result_symbol_structure;
  if (n.node_symbol != nullptr && holds_rows(*n.node_symbol)) {
    // Something in a row: the base type, a pointer only when the rows hold pointers. The rows
    // flag stays as the mark that the dimensions are a row's (the one before them is open).
    r.sym_ptr_levels = 0;
    if (element_levels(*n.node_symbol) == 0) {
      r.sym_type_flags = static_cast<std::uint8_t>(r.sym_type_flags & ~type_flag::pointer);
    }
  }
  if (!n.node_followed) return;
  r.sym_attr1 = static_cast<std::uint8_t>(r.sym_attr1 & ~0x01);
  r.sym_type_flags = static_cast<std::uint8_t>(r.sym_type_flags & ~type_flag::array);
  r.sym_dim_list.reset();
}

// The place of a variable (a local's frame address included).
std::uint32_t variable_address(c_evaluator& e, const symbol_record& sym) {
  std::uint32_t a = 0;
  get_variable_value(e, sym, {.address = &a}, request::address);
  return a;
}

std::uint32_t variable_value(c_evaluator& e, const symbol_record& sym, std::uint32_t* kind = nullptr) {
  std::uint32_t v = 0;
  double f = 0;
  std::uint32_t k = 0;
  get_variable_value(e, sym, {.int_value = &v, .float_value = &f, .kind = &k}, request::value);
  if (kind) *kind = k;
  if (k & (value_kind::float_value | value_kind::double_value)) {
    const double t = std::trunc(f);
    if (std::isnan(t) || t >= 9.2e18 || t <= -9.2e18) return 0;
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(t));
  }
  return v;
}

// Where the next '*' or '[' starts from on an operand: an array's address or a pointer's value,
// with the declared and the not yet consumed counts of that kind of level.
struct level_start {
  std::uint32_t base = 0;
  bool pointer = false;
  int declared = 0;
  int remaining = 0;
};

// The value of the pointer the operand reaches at an address, read as its variable is. Nothing
// else is touched: a pointer passed on the way is no result.
std::uint32_t stored_pointer(c_evaluator& e, const parse_node& n, std::uint32_t at) {
  describe_object(e, n, at, 0);
  e.result_symbol_structure.sym_ptr_levels = n.node_cur_ptr_levels;
  std::uint32_t v = 0;
  get_variable_value(e, e.result_symbol_structure, {.int_value = &v}, request::value);
  return v;
}

// The level of a located operand (class 4, 5 or 6) that the next '*' or '[' consumes: an array
// level while dimensions remain, else a pointer level (array levels come first: the elements
// of an array of pointers are pointers). A class-5 operand holds its pointer's value; the others
// hold the address of their object, so a pointer still stored there is read first. An operand
// with no level left starts from the address it holds.
level_start located_level(c_evaluator& e, const parse_node& n) {
  if (n.node_cur_dims != 0) return {n.node_int_value, false, n.node_dims, n.node_cur_dims};
  if (n.node_cur_ptr_levels != 0) {
    const std::uint32_t value =
        n.node_class == node_class::pointer_value ? n.node_int_value : stored_pointer(e, n, n.node_int_value);
    return {value, true, n.node_ptr_levels, n.node_cur_ptr_levels};
  }
  return {n.node_int_value, false, n.node_dims, 0};
}

// Consumes one level: an array level while dimensions remain (class 6), else a pointer level
// (class 5), which follows the pointer.
void consume_level(parse_node& n) {
  if (n.node_cur_dims != 0) {
    --n.node_cur_dims;
    n.node_class = node_class::element_address;
  } else if (n.node_cur_ptr_levels != 0) {
    --n.node_cur_ptr_levels;
    n.node_class = node_class::pointer_value;
    n.node_followed = true;
  }
}

// The object the operand has reached lies at `at`. While array dimensions remain it is a
// sub-array and stays unread (class 6). Under a unary '&' it stays unread as well (class 4), so
// that '&' gives its address. A pointer is read, so that a further '*', '[' or pointer arithmetic
// follows it (class 5, holding the pointer's value): at the root as the result, under a parent
// quietly. Anything else is read as the request bits ask (class 2 under a parent), its
// description without the type flags `flags_cleared`.
void reach_object(c_evaluator& e, const parse_node& op, parse_node& n, std::uint32_t at, std::uint32_t request_bits,
                  std::uint8_t flags_cleared) {
  n.node_int_value = at;
  n.node_address = at;
  if (n.node_cur_dims != 0) {
    n.node_class = node_class::element_address;
    return;
  }
  if (parent_is_address_of(op)) {
    n.node_class = node_class::address;
    return;
  }
  if (n.node_cur_ptr_levels != 0) {
    if (at_root(op)) {
      describe_object(e, n, at, 0);
      e.result_symbol_structure.sym_ptr_levels = n.node_cur_ptr_levels;
      read_object(e, n, request_bits | request::value);
    } else {
      n.node_int_value = stored_pointer(e, n, at);
    }
    n.node_class = node_class::pointer_value;
    return;
  }
  describe_object(e, n, at, flags_cleared);
  read_object(e, n, request_bits);
  if (!at_root(op)) n.node_class = node_class::value;
}

}  // namespace

int oper_address_of(c_evaluator& e) {
  parse_node& op = *e.current_node_ptr;
  if (!is_operand(op.node_left)) {
    fail_with(e, 3);
    return 1;
  }
  parse_node& n = *op.node_left;
  eval_control_block& ecb = e.eval_control;
  const bool texts = at_root(op) && (ecb.ecb_request & request::texts);
  switch (n.node_class) {
    case node_class::identifier: {
      std::uint32_t code = 0;
      const symbol_record* sym = lookup_symbol_identifier(e, n, request::all_scopes, code);
      if (sym == nullptr) return 1;
      ecb.ecb_status = code;
      if (sym->sym_ptr_levels > 0) {
        fail_with(e, 341, sym->sym_name);
        return 1;
      }
      if (sym->sym_dims > 0) {
        fail_with(e, 338, sym->sym_name);
        return 1;
      }
      clear_result_symbol_structure(e);
      copy_flags(e.result_symbol_structure, sym);
      e.result_symbol_structure.sym_value = sym->sym_value;
      get_variable_value(e, e.result_symbol_structure,
                         {.address = &n.node_address, .value_text = &ecb.ecb_output_text,
                          .address_text = &ecb.ecb_value_text, .kind = &ecb.ecb_result_kind},
                         texts ? request::address | request::texts : request::address);
      n.node_int_value = n.node_address;
      n.node_class = node_class::address;
      if (at_root(op)) ecb.ecb_address = n.node_address;
      break;
    }
    case node_class::value: fail_with(e, 343); return 1;
    case node_class::address:
    case node_class::element_address: {
      ++n.node_ptr_levels;
      ++n.node_address_of_levels;
      if (texts) {
        const bool one_byte = n.node_symbol != nullptr && (n.node_symbol->sym_attr1 & 0x01) && !n.node_followed;
        ecb.ecb_value_text = address_text(n.node_address, one_byte, e.m.target.program_address_size);
        ecb.ecb_result_kind |= one_byte ? value_kind::byte_address : value_kind::address;
      }
      if (at_root(op)) ecb.ecb_address = n.node_address;
      n.node_class = node_class::address;
      break;
    }
    default: break;
  }
  take_place(op, n);
  update_status(e, status::array_element | status::member | status::dereferenced, status::address);
  return 0;
}

int oper_pointer(c_evaluator& e) {
  parse_node& op = *e.current_node_ptr;
  if (!is_operand(op.node_left)) {
    fail_with(e, 3);
    return 1;
  }
  parse_node& n = *op.node_left;
  eval_control_block& ecb = e.eval_control;
  std::uint32_t at = 0;
  switch (n.node_class) {
    case node_class::identifier: {
      std::uint32_t code = 0;
      const symbol_record* sym = lookup_symbol_identifier(e, n, request_scopes(e), code);
      if (sym == nullptr) return 1;
      n.node_cur_ptr_levels = n.node_ptr_levels;
      n.node_cur_dims = n.node_dims;
      ecb.ecb_result_symbol = sym;
      ecb.ecb_status = code;
      // An array of pointers is an array first: '*' gives its first element. A pointer to
      // rows gives the row it points to.
      if (holds_rows(*sym)) {
        at = variable_value(e, *sym);
      } else if (sym->sym_dims > 0) {
        at = variable_address(e, *sym);
      } else if (sym->sym_ptr_levels > 0) {
        at = variable_value(e, *sym);
      } else {
        fail_with(e, 341, sym->sym_name);
        return 1;
      }
      consume_level(n);
      break;
    }
    case node_class::address:
      if (n.node_address_of_levels != 0) {
        // '*' takes back an '&': the object itself, at the address the operand holds.
        --n.node_address_of_levels;
        --n.node_ptr_levels;
        at = n.node_int_value;
        break;
      }
      [[fallthrough]];
    case node_class::pointer_value:
    case node_class::element_address:
      at = located_level(e, n).base;
      consume_level(n);
      break;
    case node_class::value:
      // A constant is the address of a one-dimensional array of no known type.
      n.node_dims = n.node_cur_dims = 1;
      n.node_ptr_levels = n.node_cur_ptr_levels = 0;
      n.node_symbol = nullptr;
      at = n.node_int_value;
      consume_level(n);
      break;
    default: fail_with(e, 341, n.node_name); return 1;
  }
  reach_object(e, op, n, at, request::value | passed_on(e, request::texts | request::characters), type_flag::pointer);
  take_place(op, n);
  update_status(e, status::array_element | status::member | status::address, status::dereferenced);
  return 0;
}

int oper_left_bracket(c_evaluator& e) {
  parse_node& op = *e.current_node_ptr;
  if (!is_operand(op.node_left) || !is_operand(op.node_right)) {
    fail_with(e, 3);
    return 1;
  }
  parse_node& a = *op.node_left;
  parse_node& index_node = *op.node_right;
  eval_control_block& ecb = e.eval_control;

  // The array or pointer: where the level starts, its counts, the base type, the dimension list.
  bool array_failed = false;
  level_start start;
  int base_type = type_code::char_;
  const vshell::dimension_list* dims = nullptr;
  switch (a.node_class) {
    case node_class::identifier: {
      std::uint32_t code = 0;
      const symbol_record* sym = lookup_symbol_identifier(e, a, request_scopes(e), code);
      if (sym == nullptr) {
        array_failed = true;
        break;
      }
      a.node_cur_ptr_levels = a.node_ptr_levels;
      a.node_cur_dims = a.node_dims;
      if (holds_rows(*sym)) {
        start = {variable_value(e, *sym), false, a.node_dims, a.node_cur_dims};
      } else if (sym->sym_dims > 0) {
        start = {variable_address(e, *sym), false, a.node_dims, a.node_cur_dims};
      } else if (sym->sym_ptr_levels > 0) {
        start = {variable_value(e, *sym), true, a.node_ptr_levels, a.node_cur_ptr_levels};
      } else {
        fail_with(e, 330, sym->sym_name);
        array_failed = true;
        break;
      }
      ecb.ecb_result_symbol = sym;
      ecb.ecb_status = code;
      base_type = sym->sym_type;
      if (sym->sym_dim_list) dims = &*sym->sym_dim_list;
      break;
    }
    case node_class::address:
    case node_class::element_address:
    case node_class::pointer_value:
      // Indexing over an object whose address was taken steps by the object as it stands.
      start = a.node_address_of_levels != 0 ? level_start{a.node_int_value, false, a.node_dims, a.node_cur_dims}
                                            : located_level(e, a);
      if (a.node_symbol != nullptr) {
        base_type = a.node_symbol->sym_type;
        if (a.node_symbol->sym_dim_list) dims = &*a.node_symbol->sym_dim_list;
      }
      break;
    case node_class::value:
      start = {a.node_int_value, false, 1, 1};
      a.node_dims = a.node_cur_dims = 1;
      a.node_ptr_levels = a.node_cur_ptr_levels = 0;
      a.node_symbol = nullptr;
      break;
    default:
      fail_with(e, 330, a.node_name);
      array_failed = true;
      break;
  }

  // The index, fetched even when the array failed.
  std::uint32_t index = 0;
  switch (index_node.node_class) {
    case node_class::identifier: {
      std::uint32_t code = 0;
      const symbol_record* sym = lookup_symbol_identifier(e, index_node, index_scopes(e), code);
      if (sym == nullptr) return 1;
      index = variable_value(e, *sym);
      break;
    }
    case node_class::value:
      if (index_node.node_type == type_code::double_ || index_node.node_type == type_code::float_) {
        const double t = std::trunc(index_node.node_float_value);
        index = (std::isnan(t) || t >= 9.2e18 || t <= -9.2e18)
                    ? 0
                    : static_cast<std::uint32_t>(static_cast<std::int64_t>(t));
      } else {
        index = index_node.node_int_value;
      }
      break;
    default: fail_with(e, 3); return 1;
  }
  if (array_failed) {
    e.eval_error = true;
    return 1;
  }

  // An array index counts whole sub-arrays of the dimensions after its own; a pointer's
  // counts single objects.
  if (start.declared != 0) {
    if (start.remaining == 0) {
      vsim::error(e.m, 331, a.node_symbol != nullptr ? std::string_view(a.node_symbol->sym_name)
                                                     : std::string_view(a.node_name));
    } else if (!start.pointer) {
      for (int i = 0; i <= start.remaining - 2; ++i) {
        const std::size_t slot = static_cast<std::size_t>(i);
        index *= (dims != nullptr && slot < dims->size()) ? (*dims)[slot] : 1;
      }
    }
  }
  consume_level(a);
  if (scale_index(e, a, index, base_type, start.remaining - 1) != 0) return 1;
  reach_object(e, op, a, start.base + index, passed_on(e, request::value | request::texts | request::characters), 0);
  take_place(op, a);
  update_status(e, status::member | status::dereferenced | status::address, status::array_element);
  return 0;
}

namespace {

// '.' and '->': the member named by the right operand of the structure on the left.
int structure_member(c_evaluator& e, bool through_pointer) {
  parse_node& op = *e.current_node_ptr;
  if (!is_operand(op.node_left) || !is_operand(op.node_right) || op.node_left->node_class != node_class::identifier) {
    // Only a named structure or structure pointer has members here.
    fail_with(e, 3);
    return 1;
  }
  parse_node& s = *op.node_left;
  parse_node& member_node = *op.node_right;
  eval_control_block& ecb = e.eval_control;
  std::uint32_t code = 0;
  const symbol_record* sym = lookup_symbol_identifier(e, s, request_scopes(e), code);
  if (sym == nullptr) return 1;
  const bool structure = (sym->sym_type_flags & type_flag::structure) != 0;
  std::uint32_t base = 0;
  if (!through_pointer) {
    if (sym->sym_dims > 0 || sym->sym_ptr_levels > 0) {
      fail_with(e, 338, sym->sym_name);
      return 1;
    }
    if (!structure) {
      fail_with(e, 337, sym->sym_name);
      return 1;
    }
    ecb.ecb_status = code;
    // A local structure lies in its function's frame.
    base = variable_address(e, *sym);
  } else {
    if (sym->sym_ptr_levels != 1) {
      fail_with(e, 341, sym->sym_name);
      return 1;
    }
    if (sym->sym_dims > 0) {
      fail_with(e, 338, sym->sym_name);
      return 1;
    }
    if (!structure) {
      fail_with(e, 337, sym->sym_name);
      return 1;
    }
    if (!(sym->sym_type_flags & type_flag::pointer)) {
      fail_with(e, 340, sym->sym_name);
      return 1;
    }
    ecb.ecb_status = code;
    clear_result_symbol_structure(e);
    copy_flags(e.result_symbol_structure, sym);
    e.result_symbol_structure.sym_value = sym->sym_value;
    get_variable_value(e, e.result_symbol_structure,
                       {.int_value = &s.node_int_value, .float_value = &s.node_float_value,
                        .address = &s.node_address, .kind = &ecb.ecb_result_kind},
                       request::value);
    base = s.node_int_value;
  }
  const vshell::structure_template* tmpl = symbol_template(e, *sym);
  if (tmpl == nullptr) {
    undefined_template_message(e, *sym);
    e.eval_error = true;
    return 1;
  }
  const symbol_record* member = vshell::find_structure_member(*tmpl, vshell::stored_name(member_node.node_name));
  if (member == nullptr) {
    fail_with(e, 339, member_node.node_name);
    return 1;
  }
  const std::uint32_t address = base + member->sym_value;
  member_node.node_symbol = member;
  member_node.node_int_value = address;
  member_node.node_address = address;
  member_node.node_class = node_class::address;
  member_node.node_ptr_levels = member_node.node_cur_ptr_levels = member->sym_ptr_levels;
  member_node.node_dims = member_node.node_cur_dims = member->sym_dims;

  if (holds_rows(*member) && !parent_is_address_of(op)) {
    if (at_root(op)) {
      // The member alone is the pointer it is, shown as a pointer member is.
      describe_at(e, member, address, storage::local, type_flag::array | type_flag::rows);
      e.result_symbol_structure.sym_ptr_levels = member->sym_ptr_levels;
      e.result_symbol_structure.sym_dims = 0;
      e.result_symbol_structure.sym_dim_list.reset();
      read_object(e, member_node, passed_on(e, request::value | request::texts | request::characters) | request::value);
      member_node.node_class = node_class::pointer_value;
    } else {
      // Indexed by rows first, from where the pointer leads (as a pointer to rows variable is).
      describe_at(e, member, address, storage::local, 0);
      e.result_symbol_structure.sym_ptr_levels = member->sym_ptr_levels;
      const std::uint32_t rows_at = variable_value(e, e.result_symbol_structure);
      member_node.node_int_value = rows_at;
      member_node.node_address = rows_at;
      member_node.node_class = node_class::element_address;
      member_node.node_dims = member_node.node_cur_dims = member->sym_dims + 1;
      member_node.node_ptr_levels = member_node.node_cur_ptr_levels = element_levels(*member);
      ecb.ecb_result_symbol = member;
    }
    take_place(op, member_node);
  } else if (member->sym_dims > 0 || parent_is_address_of(op)) {
    take_place(op, member_node);
    ecb.ecb_result_symbol = member;
    ecb.ecb_int_value = address;
    ecb.ecb_address = address;
  } else if (member->sym_ptr_levels > 0) {
    // A pointer member is read as a pointer variable is, so that '*', '[' and pointer
    // arithmetic start from its value (class 5).
    reach_object(e, op, member_node, address, passed_on(e, request::value | request::texts | request::characters), 0);
    take_place(op, member_node);
  } else {
    describe_at(e, member, address, 0, 0);
    read_object(e, s, passed_on(e, request::value | request::texts | request::characters));
    s.node_kind = operand_kind;
    s.node_class = node_class::value;
    take_place(op, s);
  }
  update_status(e, status::array_element | status::dereferenced | status::address, status::member);
  return 0;
}

}  // namespace

int oper_decimal_point(c_evaluator& e) { return structure_member(e, false); }
int oper_structure_member(c_evaluator& e) { return structure_member(e, true); }

}  // namespace vcdebug
