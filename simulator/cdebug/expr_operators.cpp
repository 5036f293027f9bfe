// C operators of the expression evaluator: arithmetic, shifts and bit operations with C's type rules, pointer
// arithmetic, unary minus, complement and not, and the table that names every operator's routine.
#include "simulator/cdebug/expr_operators.h"

#include <cmath>

#include "simulator/cdebug/c_text.h"
#include "simulator/cdebug/expr_walk.h"
#include "simulator/shell/argument_evaluator.h"

namespace vcdebug {

namespace {

namespace type_flag = vshell::type_flag;

// Status bits that describe a located object. Both operator frames clear them after computing, so
// that what fetching an operand left in ecb_status does not describe the result.
constexpr std::uint32_t arithmetic_status_bits =
    status::array_element | status::member | status::dereferenced | status::address;

bool is_float_type(std::uint8_t t) { return t == type_code::float_ || t == type_code::double_; }
// Looks at the current levels and dimensions, not the declared ones. For a variable they are
// filled in by fetch_identifier, and only in additive mode, so this test is meaningful only after
// the operands have been fetched.
bool has_levels(const parse_node& n) { return n.node_cur_ptr_levels != 0 || n.node_cur_dims != 0; }
// Only the operator at the root produces the displayed text or writes a variable back; inner
// operators just hand their value upward.
bool at_root(const parse_node& op) { return op.node_parent == nullptr; }

// A floating value truncated toward zero into 32 bits (NaN gives 0).
std::uint32_t truncated(double v) {
  // NaN must go first: it fails both range comparisons below and would reach the integer cast,
  // which is undefined for it.
  if (std::isnan(v)) return 0;
  const double t = std::trunc(v);
  // The limits lie just inside the 64-bit signed range, so the cast below is defined. Values
  // between them keep their low 32 bits: -1.5 becomes -1 and then 0xFFFFFFFF, while 4294967297.0
  // becomes 1.
  if (t >= 9.2e18) return 0xFFFFFFFFu;
  if (t <= -9.2e18) return 0;
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(t));
}

// Width rank of an integer type: char 1, int 2, long 3.
int width(std::uint8_t t) {
  switch (t) {
    case type_code::char_:
    case type_code::uchar: return 1;
    case type_code::int_:
    case type_code::uint: return 2;
    // Takes in every other code, so floating types and type none must be sorted out before asking;
    // plain_operation does that before it calls promoted.
    default: return 3;
  }
}
// Relies on the numbering of the type codes: the unsigned integer codes must come at or after
// uchar and the signed ones before it. A new code put in between changes the promotion rules.
bool is_unsigned_type(std::uint8_t t) { return t >= type_code::uchar; }

// C's result type of two integer types: the wider wins, at equal width the unsigned one.
std::uint8_t promoted(std::uint8_t a, std::uint8_t b) {
  // Char with uint gives uint, and long with uint gives long, because width decides before
  // signedness. At equal width, int with uint gives uint from either side. Two chars stay char.
  if (width(a) != width(b)) return width(a) > width(b) ? a : b;
  return is_unsigned_type(a) ? a : b;
}

// Cuts a result to its unsigned width, so uchar 200 + 100 = 300 is kept as 44. Signed narrow types
// keep all 32 bits here and are narrowed when value_text formats them.
std::uint32_t masked(std::uint32_t v, std::uint8_t t) {
  if (t == type_code::uchar) return v & 0xFF;
  if (t == type_code::uint) return v & 0xFFFF;
  return v;
}

// Looks an operand up in all scopes, refuses pointers and arrays unless the operator allows
// them, and reads its value (or, for an array in '+' and '-', its address).
int fetch_identifier(c_evaluator& e, parse_node& n, bool additive) {
  std::uint32_t code = 0;
  const symbol_record* sym = lookup_symbol_identifier(e, n, request::all_scopes, code);
  if (sym == nullptr) return 1;
  // Replaces the whole status word, so after a binary operator has fetched two variables the code
  // of the right one remains.
  e.eval_control.ecb_status = code;
  // Additive operators accept pointers and arrays, so the declared levels become the current ones
  // for has_levels. For the other operators a pointer ends in message 341 and an array in message
  // 338.
  if (additive) {
    n.node_cur_ptr_levels = n.node_ptr_levels;
    n.node_cur_dims = n.node_dims;
  } else if (sym->sym_ptr_levels > 0) {
    fail_with(e, 341, sym->sym_name);
    return 1;
  } else if (sym->sym_dims > 0) {
    fail_with(e, 338, sym->sym_name);
    return 1;
  }
  symbol_record& r = e.result_symbol_structure;
  // The shared result record is cleared before the flags are copied, so nothing of the previously
  // fetched operand is carried into this read.
  clear_result_symbol_structure(e);
  copy_flags(r, sym);
  r.sym_value = sym->sym_value;
  if (additive) {
    r.sym_ptr_levels = n.node_cur_ptr_levels;
    r.sym_dims = n.node_cur_dims;
  }
  // An array takes part by its address, while a pointer is read like a plain variable because its
  // content is the address that matters.
  const std::uint32_t wanted = (additive && n.node_cur_dims != 0) ? request::address : request::value;
  eval_control_block& ecb = e.eval_control;
  get_variable_value(e, r,
                     {&n.node_int_value, &n.node_float_value, &n.node_address, &ecb.ecb_output_text,
                      &ecb.ecb_value_text, &ecb.ecb_result_kind},
                     wanted);
  // The value read from a pointer variable is where it points, which makes it the base for
  // pointer_addition and pointer_subtraction; both work from node_address.
  if (additive && n.node_cur_dims == 0 && n.node_cur_ptr_levels != 0) n.node_address = n.node_int_value;
  // ecb_result_kind is shared by all fetches, so the type is saved in the node before the next
  // operand overwrites it.
  n.node_type = type_from_kind(ecb.ecb_result_kind);
  return 0;
}

// Brings an operand of a binary operator to a value and a type code; 1 on failure.
int fetch_operand(c_evaluator& e, parse_node& n, bool additive) {
  switch (n.node_class) {
    case node_class::identifier: return fetch_identifier(e, n, additive);
    // A constant or an already computed operand carries its value and type with it and needs no
    // read.
    case node_class::value: return 0;
    case node_class::pointer_value:
    case node_class::address:
    case node_class::element_address:
      if (additive) {
        // An object already located: its held address is the base of pointer arithmetic; one
        // without levels left takes part as an unsigned number.
        n.node_address = n.node_int_value;
        // Without levels has_levels is false, so the node goes through plain_operation, which
        // needs a real type code to compute anything.
        if (!has_levels(n)) n.node_type = type_code::ulong;
        return 0;
      }
      if (n.node_class == node_class::address) {
        fail_with(e, scan_error::syntax);
        return 1;
      }
      // Type none is not an error: plain_operation passes it on as the type of the result, and
      // value_text turns it into an empty text.
      n.node_type = type_code::none;
      return 0;
    default: n.node_type = type_code::none; return 0;
  }
}

// Multiplies v by what one element of the pointer or array operand holds.
int scale_by(c_evaluator& e, const parse_node& by, std::uint32_t& v) {
  const symbol_record* sym = by.node_symbol;
  // Without a symbol the element size is unknown, so the offset counts as it stands.
  if (sym == nullptr) return 0;
  // The structure test precedes the pointer kind, so a template size always wins. With an 8-byte
  // structure an offset of 3 becomes 24; with a non-plain kind it becomes 6; with a plain kind it
  // stays 3.
  if (sym->sym_type_flags & type_flag::structure) {
    std::uint32_t size = 0;
    if (!structure_step(e, *sym, size)) return 1;
    v *= size;
  } else if (!plain_pointer_kind(*sym)) {
    v *= 2;
  }
  return 0;
}

// Lets a floating offset move a pointer by whole elements: 2.9 counts as 2.
std::uint32_t int_part(const parse_node& n) {
  return is_float_type(n.node_type) ? truncated(n.node_float_value) : n.node_int_value;
}

// '+' with a pointer or array on either side.
int pointer_addition(c_evaluator& e, parse_node& left, parse_node& right) {
  // Two addresses have no sum in C, so this is refused before either side is scaled.
  if (has_levels(left) && has_levels(right)) {
    fail_with(e, 344);
    return 1;
  }
  if (has_levels(left)) {
    if (is_float_type(right.node_type)) {
      left.node_int_value = truncated(static_cast<double>(left.node_address) + right.node_float_value);
    } else {
      std::uint32_t v = right.node_int_value;
      // Scaling works on a copy, so the right operand keeps its own value. Base 0x100 plus 3 with
      // two-byte elements gives 0x106.
      if (scale_by(e, left, v) != 0) return 1;
      left.node_int_value = left.node_address + v;
    }
  } else {
    if (is_float_type(left.node_type)) {
      left.node_int_value = truncated(left.node_float_value + static_cast<double>(right.node_address));
    } else {
      std::uint32_t v = left.node_int_value;
      if (scale_by(e, right, v) != 0) return 1;
      left.node_int_value = v + right.node_address;
    }
    // Integer plus pointer is the pointer moved, as pointer plus integer is.
    left.node_symbol = right.node_symbol;
    // The result always lives in the left node, so it needs the pointer's symbol and levels.
    // Without them a following '+' or '-' would neither see a pointer nor know its element size.
    left.node_ptr_levels = right.node_ptr_levels;
    left.node_cur_ptr_levels = right.node_cur_ptr_levels;
    left.node_dims = right.node_dims;
    left.node_cur_dims = right.node_cur_dims;
  }
  // Value and address are kept equal because fetch_operand reloads the address from node_int_value
  // when this result becomes an operand again, as in p + 1 + 2.
  left.node_address = left.node_int_value;
  // Dimensions are tested before pointer levels, so an array of pointers remains an address, which
  // the non-additive operators refuse as a syntax error.
  left.node_class = left.node_cur_dims ? node_class::address
                    : left.node_cur_ptr_levels ? node_class::pointer_value
                                               : node_class::value;
  return 0;
}

// '-' with a pointer or array on the left.
int pointer_subtraction(c_evaluator& e, parse_node& left, parse_node& right) {
  const symbol_record* sym = left.node_symbol;
  const bool structure = sym != nullptr && (sym->sym_type_flags & type_flag::structure);
  // A missing symbol counts as plain, which leaves offsets and distances unscaled, in line with
  // scale_by.
  const bool plain = sym == nullptr || plain_pointer_kind(*sym);
  std::uint32_t size = 1;
  // The size is needed by both forms below, the distance and the moved pointer, so a missing or
  // empty template stops the operator before the left node is changed.
  if (structure && !structure_step(e, *sym, size)) return 1;
  if (has_levels(right)) {
    // The distance between two pointers, in elements: a plain number.
    const std::uint32_t difference = left.node_address - right.node_address;
    left.node_address = difference;
    if (structure) {
      // The size cannot be zero here, since structure_step refuses empty templates. Addresses
      // 0x120 and 0x100 with 8-byte structures are 0x20 apart, which gives 4 elements.
      left.node_int_value = difference / size;
      left.node_type = plain ? type_code::int_ : type_code::uchar;
    } else if (!plain) {
      // Halving undoes the doubling that scale_by applies to the same kinds: 0x106 - 0x100 gives
      // 3.
      left.node_int_value = difference >> 1;
      left.node_type = type_code::uchar;
    } else {
      left.node_int_value = difference;
      left.node_type = type_code::int_;
    }
    // A distance is no pointer any more. With the levels cleared, binary_operator shows it through
    // value_text and later operators treat it as a number.
    left.node_cur_ptr_levels = 0;
    left.node_cur_dims = 0;
    left.node_class = node_class::value;
    return 0;
  }
  std::uint32_t v = int_part(right);
  if (structure) {
    v *= size;
    if (!plain) left.node_type = type_code::uchar;
  } else if (!plain) {
    v *= 2;
    left.node_type = type_code::uint;
  }
  left.node_address -= v;
  // As in pointer_addition, value and address stay equal so that a chained operator starts from
  // the moved pointer.
  left.node_int_value = left.node_address;
  left.node_class = left.node_cur_dims ? node_class::address : node_class::pointer_value;
  return 0;
}

// The operators of two values by C's type rules; the result goes into the left operand.
int plain_operation(c_evaluator& e, int op_row, parse_node& left, const parse_node& right) {
  const std::uint8_t lt = left.node_type;
  const std::uint8_t rt = right.node_type;
  const bool floating = is_float_type(lt) || is_float_type(rt);
  const bool integer_only = op_row == row::modulus || op_row == row::left_shift || op_row == row::right_shift ||
                            op_row == row::bit_and || op_row == row::bit_xor || op_row == row::bit_or;
  // C allows these six operators on integers only. The floating switch further down counts on this
  // check, because its default branch treats what remains as division.
  if (floating && integer_only) {
    fail_with(e, 342);
    return 1;
  }
  // An operand without a usable type gives a result without one instead of a failure, and the left
  // value is left as it was.
  if (lt == type_code::none || rt == type_code::none) {
    left.node_type = type_code::none;
    return 0;
  }
  const std::uint32_t a = left.node_int_value;
  const std::uint32_t b = right.node_int_value;
  // Handled apart from the other operators because the left operand alone decides the result type;
  // the right one gives only the count and promoted is not consulted.
  if (op_row == row::right_shift) {
    // Shifting a 32-bit value by 32 or more is undefined in C++, so the count wraps: 33 shifts by
    // 1.
    const std::uint32_t count = b % 32;
    std::uint32_t r = 0;
    switch (lt) {
      // Signed types are sign-extended from their own width first, so the sign moves in from the
      // left: char 0xF0 is -16, and shifted by 4 it gives -1. As uchar the same byte gives 0x0F.
      case type_code::char_: r = static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<std::int8_t>(a & 0xFF)) >> count); break;
      case type_code::int_: r = static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<std::int16_t>(a & 0xFFFF)) >> count); break;
      case type_code::uchar: r = ((a & 0xFF) >> count) & 0xFF; break;
      case type_code::uint: r = ((a & 0xFFFF) >> count) & 0xFFFF; break;
      case type_code::long_: r = static_cast<std::uint32_t>(static_cast<std::int32_t>(a) >> count); break;
      default: r = a >> count; break;
    }
    left.node_int_value = r;
    return 0;
  }
  if (floating) {
    // One double operand makes the result double. The calculation itself runs in double either
    // way; the type decides how many digits value_text prints.
    const std::uint8_t type = (lt == type_code::double_ || rt == type_code::double_) ? type_code::double_ : type_code::float_;
    const double x = is_float_type(lt) ? left.node_float_value : static_cast<double>(a);
    const double y = is_float_type(rt) ? right.node_float_value : static_cast<double>(b);
    double r = 0;
    switch (op_row) {
      case row::addition: r = x + y; break;
      case row::subtraction: r = x - y; break;
      case row::multiplication: r = x * y; break;
      default:
        // Also catches negative zero, which compares equal to 0.
        if (y == 0) {
          vshell::error5021(e.m);
          e.eval_error = true;
          return 1;
        }
        r = x / y;
        break;
    }
    left.node_float_value = r;
    left.node_type = type;
    return 0;
  }
  const std::uint8_t type = promoted(lt, rt);
  std::uint32_t r = 0;
  switch (op_row) {
    case row::addition: r = a + b; break;
    case row::subtraction: r = a - b; break;
    case row::multiplication: r = a * b; break;
    case row::division:
    case row::modulus:
      // Checked before both '/' and '%', as an integer division by zero is undefined in C++ and
      // could stop the simulator itself.
      if (b == 0) {
        vshell::error5021(e.m);
        e.eval_error = true;
        return 1;
      }
      r = op_row == row::division ? a / b : a % b;
      break;
    case row::left_shift: r = a << (b % 32); break;
    case row::bit_and: r = a & b; break;
    case row::bit_xor: r = a ^ b; break;
    // Only bit_or is left for this branch: right shift has returned above, and the wrappers in
    // this namespace pass no other rows.
    default: r = a | b; break;
  }
  left.node_int_value = masked(r, type);
  left.node_type = type;
  return 0;
}

// The text of a computed value by its type; empty for type none.
std::string value_text(const parse_node& n) {
  const std::uint32_t v = n.node_int_value;
  switch (n.node_type) {
    case type_code::char_: return c_format("%d", static_cast<int>(signed8(v)));
    case type_code::int_:
    case type_code::uint: return c_format("%ld", signed16(v));
    case type_code::long_: return c_format("%ld", signed32(v));
    // Float prints up to 8 significant digits and double up to 18, so 0.1 shows as 0.1 as a float
    // but as 0.100000000000000006 as a double.
    case type_code::float_: return c_format("%.8g", n.node_float_value);
    case type_code::double_: return c_format("%.18g", n.node_float_value);
    // An unsigned char has a 0x prefix and at least two digits, so 10 shows as 0x0a, while an
    // unsigned long shows bare hex digits, so 255 is ff.
    case type_code::uchar: return c_format("0x%02x", static_cast<unsigned>(v & 0xFF));
    case type_code::ulong: return c_format("%lx", static_cast<unsigned long>(v));
    default: return {};
  }
}

// The frame all binary arithmetic, shift and bit operators share.
int binary_operator(c_evaluator& e, int op_row) {
  parse_node& op = *e.current_node_ptr;
  // Both children must be operands before they are dereferenced; an operator whose side was never
  // reduced to one ends as a syntax error.
  if (!is_operand(op.node_left) || !is_operand(op.node_right)) {
    fail_with(e, scan_error::syntax);
    return 1;
  }
  parse_node& left = *op.node_left;
  parse_node& right = *op.node_right;
  const bool additive = op_row == row::addition || op_row == row::subtraction;
  // Left is fetched before right, and a failure on the left skips the right. Both go through the
  // same shared control block, so what an operand needs later must already be in its node.
  if (fetch_operand(e, left, additive) != 0 || fetch_operand(e, right, additive) != 0) return 1;

  bool pointer_rules = false;
  if (op_row == row::addition && (has_levels(left) || has_levels(right))) {
    if (pointer_addition(e, left, right) != 0) return 1;
    pointer_rules = true;
  } else if (op_row == row::subtraction && has_levels(left)) {
    if (pointer_subtraction(e, left, right) != 0) return 1;
    pointer_rules = true;
  } else {
    if (plain_operation(e, op_row, left, right) != 0) return 1;
    left.node_class = node_class::value;
  }
  // The left node becomes the finished operand that the parent operator will find in place of this
  // one.
  left.node_kind = operand_kind;

  eval_control_block& ecb = e.eval_control;
  // A computed result is no object of the program: no element, member or array to show.
  ecb.ecb_result_symbol = nullptr;
  // Fetching may have put an operand's text into the control block, so the root replaces it with
  // the text of the result. Inner operators skip this work.
  if (at_root(op) && (ecb.ecb_request & request::texts)) {
    if (pointer_rules && has_levels(left)) {
      const bool one_byte = left.node_symbol != nullptr && (left.node_symbol->sym_attr1 & 0x01);
      ecb.ecb_output_text = address_text(left.node_int_value, one_byte, e.m.target.program_address_size);
      // The kind is added to the bits the last fetch left there, not put in their place.
      ecb.ecb_result_kind |= one_byte ? value_kind::byte_address : value_kind::address;
    } else {
      ecb.ecb_output_text = value_text(left);
    }
  }
  take_place(op, left);
  update_status(e, arithmetic_status_bits, 0);
  return 0;
}

enum class unary_op { negate, complement, logical_not };

// Applies the operator to an integer or floating value; 1 for '~' on a floating one.
int apply_unary(c_evaluator& e, unary_op op, parse_node& n, bool floating) {
  if (floating) {
    switch (op) {
      case unary_op::negate: n.node_float_value = -n.node_float_value; break;
      case unary_op::complement: fail_with(e, 342); return 1;
      case unary_op::logical_not:
        // NaN counts as zero here, so '!' gives 1.0 for it. The result stays floating and keeps
        // the operand's type.
        n.node_float_value = (n.node_float_value == 0 || std::isnan(n.node_float_value)) ? 1.0 : 0.0;
        break;
    }
    return 0;
  }
  switch (op) {
    // Unsigned subtraction gives the two's complement without signed overflow: 5 becomes
    // 0xFFFFFFFB, and 0x80000000 stays as it is.
    case unary_op::negate: n.node_int_value = 0u - n.node_int_value; break;
    case unary_op::complement: n.node_int_value = ~n.node_int_value; break;
    case unary_op::logical_not: n.node_int_value = n.node_int_value == 0 ? 1u : 0u; break;
  }
  return 0;
}

// Writes the new value of a unary operator at the root back into its variable.
void store_back(c_evaluator& e, const symbol_record& sym, const parse_node& n, std::uint32_t kind) {
  vsim::machine& m = e.m;
  // A local is stored through e.target as well as its symbol value, a global through the symbol
  // value alone.
  const bool local = (sym.sym_storage & vshell::storage::local) != 0;
  const std::uint32_t s = sym.sym_value;
  const std::uint32_t v = n.node_int_value;
  // The kind must be the one reported when the variable was read, since it decides how many bytes
  // are written. A kind without a case here leaves the variable untouched.
  switch (kind & 0xFF) {
    case value_kind::signed_char:
    case value_kind::unsigned_char: {
      const auto b = static_cast<std::uint8_t>(v);
      local ? vsim::store_local_char(m, e.target, s, b) : vsim::store_global_char(m, s, b);
      break;
    }
    case value_kind::signed_int:
    case value_kind::unsigned_int: {
      const auto w = static_cast<std::uint16_t>(v);
      local ? vsim::store_local_int(m, e.target, s, w) : vsim::store_global_int(m, s, w);
      break;
    }
    case value_kind::signed_long:
    case value_kind::unsigned_long: local ? vsim::store_local_long(m, e.target, s, v) : vsim::store_global_long(m, s, v); break;
    case value_kind::float_value: {
      const auto f = static_cast<float>(n.node_float_value);
      local ? vsim::store_local_float(m, e.target, s, f) : vsim::store_global_float(m, s, f);
      break;
    }
    case value_kind::double_value:
      local ? vsim::store_local_double(m, e.target, s, n.node_float_value)
            : vsim::store_global_double(m, s, n.node_float_value);
      break;
    default: break;
  }
}

int unary_operator(c_evaluator& e, unary_op op) {
  parse_node& node = *e.current_node_ptr;
  if (!is_operand(node.node_left)) {
    fail_with(e, scan_error::syntax);
    return 1;
  }
  parse_node& operand = *node.node_left;
  eval_control_block& ecb = e.eval_control;
  switch (operand.node_class) {
    case node_class::value:
      // A constant, or an element, member or pointed-to object already read: computed in
      // place, and at the root its text is the result's (not the operand's as it was read).
      if (operand.node_type != type_code::none &&
          apply_unary(e, op, operand, is_float_type(operand.node_type)) != 0) {
        return 1;
      }
      // The operators work on 32 bits, so unsigned narrow types are cut back: '~' on uchar 0x0F
      // gives 0xFFFFFFF0 and then 0xF0.
      if (operand.node_type == type_code::uchar) operand.node_int_value &= 0xFF;
      if (operand.node_type == type_code::uint) operand.node_int_value &= 0xFFFF;
      ecb.ecb_result_symbol = nullptr;
      if (at_root(node) && (ecb.ecb_request & request::texts)) ecb.ecb_output_text = value_text(operand);
      break;
    case node_class::identifier: {
      if (fetch_identifier(e, operand, false) != 0) return 1;
      // Taken from the control block after the fetch, as it chooses the arithmetic now and the
      // store width in store_back.
      const std::uint32_t kind = e.eval_control.ecb_result_kind;
      const bool floating = (kind & (value_kind::float_value | value_kind::double_value)) != 0;
      const bool integer = (kind & 0x3F) != 0;
      // A kind that is neither floating nor integer skips the operator and keeps the value as
      // read.
      if ((floating || integer) && apply_unary(e, op, operand, floating) != 0) return 1;
      // With write_back set, a root operator changes the program's variable: evaluating -x leaves
      // x negated. Below the root, as in -x + 1, the variable is only read.
      if (at_root(node) && e.write_back) store_back(e, *operand.node_symbol, operand, kind);
      operand.node_class = node_class::value;
      break;
    }
    case node_class::address: fail_with(e, scan_error::syntax); return 1;
    default: break;
  }
  operand.node_kind = operand_kind;
  take_place(node, operand);
  update_status(e, arithmetic_status_bits, 0);
  return 0;
}

// Table routines take nothing but the evaluator, so each wrapper fixes the row or unary operator
// for the shared frame.
int oper_multiplication(c_evaluator& e) { return binary_operator(e, row::multiplication); }
int oper_division(c_evaluator& e) { return binary_operator(e, row::division); }
int oper_modulus(c_evaluator& e) { return binary_operator(e, row::modulus); }
int oper_addition(c_evaluator& e) { return binary_operator(e, row::addition); }
int oper_subtraction(c_evaluator& e) { return binary_operator(e, row::subtraction); }
int oper_right_shift(c_evaluator& e) { return binary_operator(e, row::right_shift); }
int oper_left_shift(c_evaluator& e) { return binary_operator(e, row::left_shift); }
int oper_bit_and(c_evaluator& e) { return binary_operator(e, row::bit_and); }
int oper_bit_xor(c_evaluator& e) { return binary_operator(e, row::bit_xor); }
int oper_bit_or(c_evaluator& e) { return binary_operator(e, row::bit_or); }
int oper_unary_neg(c_evaluator& e) { return unary_operator(e, unary_op::negate); }
int oper_unary_not(c_evaluator& e) { return unary_operator(e, unary_op::complement); }
int oper_unary_zero_or_one(c_evaluator& e) { return unary_operator(e, unary_op::logical_not); }
// Computes nothing; it only passes on a failure that has already been recorded.
int oper_extern_kw(c_evaluator& e) { return e.eval_error ? 1 : 0; }

using B = node_builder;
// A row without a routine or node builder. Its text is what run_operator_routine names in the "Not
// Implemented" message, so an empty text leads to a syntax error instead.
constexpr operator_row not_placed(int input, int stack, std::string_view text, bool right_associative = false) {
  return {input, stack, right_associative, nullptr, B::none, text};
}

}  // namespace

// Indexed directly by node_kind, so the order must match the row constants; inserting or moving an
// entry gives operators the wrong routine. The two leading numbers are the input and stack
// precedences, higher for tighter binding: 83 and 84 for '*', 81 and 82 for '+'.
const std::array<operator_row, operator_rows> cctbl{{
    not_placed(1, 92, "{"),
    not_placed(0, 2, "}"),
    {2, 2, false, nullptr, B::semi_colon, ";"},
    not_placed(89, 2, "("),
    not_placed(89, 90, ")"),
    {89, 2, false, oper_left_bracket, B::equals, ""},
    not_placed(89, 0, ""),
    {89, 90, false, oper_decimal_point, B::equals, ""},
    {89, 90, false, oper_structure_member, B::equals, ""},
    {88, 87, false, oper_pointer, B::pointer, ""},
    {88, 87, false, oper_address_of, B::pointer, ""},
    {88, 87, false, oper_unary_neg, B::pointer, ""},
    {88, 87, false, oper_unary_zero_or_one, B::pointer, ""},
    {88, 87, false, oper_unary_not, B::pointer, ""},
    not_placed(88, 87, "++"),
    not_placed(88, 87, "--"),
    not_placed(88, 87, "++"),
    not_placed(88, 87, "--"),
    not_placed(88, 87, "sizeof"),
    {83, 84, false, oper_multiplication, B::equals, ""},
    {83, 84, false, oper_division, B::equals, ""},
    {83, 84, false, oper_modulus, B::equals, ""},
    {81, 82, false, oper_addition, B::equals, ""},
    {81, 82, false, oper_subtraction, B::equals, ""},
    {79, 80, false, oper_right_shift, B::equals, ""},
    {79, 80, false, oper_left_shift, B::equals, ""},
    not_placed(77, 78, "<"),
    not_placed(77, 78, ">"),
    not_placed(77, 78, "<="),
    not_placed(77, 78, ">="),
    not_placed(75, 76, "=="),
    not_placed(75, 76, "!="),
    {73, 74, false, oper_bit_and, B::equals, ""},
    {71, 72, false, oper_bit_xor, B::equals, ""},
    {69, 70, false, oper_bit_or, B::equals, ""},
    not_placed(67, 68, "&&"),
    not_placed(65, 66, "||"),
    not_placed(64, 63, "? :"),
    not_placed(62, 61, ":"),
    {60, 59, true, nullptr, B::equals, "="},
    not_placed(60, 59, "+=", true),
    not_placed(60, 59, "-=", true),
    not_placed(60, 59, "*=", true),
    not_placed(60, 59, "/=", true),
    not_placed(60, 59, "%=", true),
    not_placed(60, 59, ">>=", true),
    not_placed(60, 59, "<<=", true),
    not_placed(60, 59, "&=", true),
    not_placed(60, 59, "^=", true),
    not_placed(60, 59, "|=", true),
    {58, 57, false, nullptr, B::equals, ","},
    not_placed(55, 56, "return"),
    not_placed(88, 87, "cast"),
    not_placed(50, 50, "function call"),
    not_placed(54, 53, "ld_switch_value"),
    not_placed(50, 50, "deleted &"),
    not_placed(50, 50, "null return"),
    not_placed(50, 50, "deleted ++"),
    not_placed(50, 50, "deleted !"),
    not_placed(50, 50, "negated &&"),
    not_placed(50, 50, "negated ||"),
    not_placed(50, 50, ""),  // operand
    not_placed(50, 51, "char"),
    not_placed(50, 51, "char"),
    not_placed(50, 51, "char"),
    not_placed(50, 51, "char"),
    not_placed(50, 51, "char"),
    not_placed(50, 51, "unsigned"),
    {50, 51, false, oper_extern_kw, B::none, ""},
    not_placed(50, 51, "near"),
    not_placed(50, 51, "far"),
    not_placed(50, 51, "if"),
    {89, 1, false, nullptr, B::function_left_paren, "("},
}};

int run_operator_routine(c_evaluator& e, parse_node& node) {
  // node_kind is signed, so both ends are checked before it is cast and used as an index.
  if (node.node_kind < 0 || static_cast<std::size_t>(node.node_kind) >= cctbl.size()) {
    fail_with(e, scan_error::syntax);
    return 1;
  }
  const operator_row& r = cctbl[static_cast<std::size_t>(node.node_kind)];
  // The routine comes first, so the text of a row matters only when it has none. The rows for '=',
  // ',' and ';' have a builder but no routine, and running one shows the message below.
  if (r.routine != nullptr) return r.routine(e);
  if (r.text.empty()) {
    // An operand, or a row with no routine at all: nothing to run.
    fail_with(e, scan_error::syntax);
    return 1;
  }
  show_message(e, "Operation '" + std::string(r.text) + "' Not Implemented");
  e.eval_error = true;
  return 1;
}

std::uint8_t type_from_kind(std::uint32_t kind) {
  // Bits above the low byte are ignored, but the low byte must equal one kind exactly; a
  // combination of two kinds gives type none.
  switch (kind & 0xFF) {
    case value_kind::signed_char: return type_code::char_;
    case value_kind::unsigned_char: return type_code::uchar;
    case value_kind::signed_int: return type_code::int_;
    case value_kind::unsigned_int: return type_code::uint;
    case value_kind::signed_long: return type_code::long_;
    case value_kind::unsigned_long: return type_code::ulong;
    case value_kind::float_value: return type_code::float_;
    case value_kind::double_value: return type_code::double_;
    default: return type_code::none;
  }
}

// Writes size only on success. Each failure shows its own message, so callers just return.
bool structure_step(c_evaluator& e, const symbol_record& sym, std::uint32_t& size) {
  const vshell::structure_template* tmpl = symbol_template(e, sym);
  if (tmpl == nullptr) {
    undefined_template_message(e, sym);
    e.eval_error = true;
    return false;
  }
  // A zero size would make every offset vanish and would divide by zero in pointer_subtraction.
  if (tmpl->tmpl_size == 0) {
    fail_with(e, 344);
    return false;
  }
  size = tmpl->tmpl_size;
  return true;
}

bool plain_pointer_kind(const symbol_record& sym) {
  // Bit 0x10 is dropped before the comparison, so 0x11 counts as 1 and is plain, while 3 is not.
  // Plain kinds are the ones whose offsets are not doubled.
  const std::uint8_t kind = sym.sym_attr3_11[0] & static_cast<std::uint8_t>(~0x10u);
  return kind == 1 || kind == 2 || kind == 4 || kind == 8;
}

void take_place(parse_node& op, parse_node& result) {
  parse_node* parent = op.node_parent;
  // At the root nothing is relinked: the result stays reachable as the operator's left child.
  if (parent == nullptr) return;
  // The side is found by comparing node addresses, so op must still hang on its parent when this
  // runs. The operator node is only bypassed, not freed.
  if (parent->node_left == &op) {
    parent->node_left = &result;
  } else if (parent->node_right == &op) {
    parent->node_right = &result;
  }
  result.node_parent = parent;
}

void update_status(c_evaluator& e, std::uint32_t cleared, std::uint32_t set) {
  // Clearing comes before setting, so a bit named in both masks ends up set.
  e.eval_control.ecb_status = (e.eval_control.ecb_status & ~cleared) | set;
}

}  // namespace vcdebug
