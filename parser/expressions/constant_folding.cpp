// Constant folding of binary operations: 32-bit wrapping integer arithmetic without undefined
// behaviour, or double precision when either literal is floating.
#include "parser/expressions/constant_folding.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "parser/expressions/integer_types.h"
#include "parser/expressions/operands.h"
#include "parser/expressions/operation.h"
#include "parser/frame/parser.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace ps = pass_support;

namespace {

bool floating_class(std::uint8_t c) { return c == ps::class_float || c == ps::class_double; }
bool known_class(std::uint8_t c) { return type_code_of_class(c) != 0; }

// The arithmetic shift of a 32-bit value: sign bits come in.
std::uint32_t shift_right_arithmetic(std::uint32_t v, unsigned n) {
  if (n == 0) return v;
  const std::uint32_t shifted = v >> n;
  return (v & 0x80000000u) != 0 ? shifted | ~(0xFFFFFFFFu >> n) : shifted;
}

// The integer operation: true with the result, false after a message or for a word that
// does not fold.
bool fold_integers(Parser& p, std::uint16_t word, std::uint32_t a, std::uint32_t b, bool left_unsigned,
                   std::uint32_t& out) {
  const auto sa = static_cast<std::int32_t>(a);
  const auto sb = static_cast<std::int32_t>(b);
  constexpr std::int32_t int32_min = INT32_MIN;
  switch (word) {
    case oper::add: out = a + b; return true;
    case oper::sub: out = a - b; return true;
    case oper::mult:
    case oper::uns_mult: out = a * b; return true;
    case oper::div:
    case oper::mod:
      if (b == 0) {
        report(p.diag, msg::division_by_zero);
        return false;
      }
      if (sa == int32_min && sb == -1) {
        out = word == oper::div ? a : 0;  // the one quotient that does not fit wraps
      } else {
        out = static_cast<std::uint32_t>(word == oper::div ? sa / sb : sa % sb);
      }
      return true;
    case oper::uns_div:
    case oper::uns_mod:
      if (b == 0) {
        report(p.diag, msg::division_by_zero);
        return false;
      }
      out = word == oper::uns_div ? a / b : a % b;
      return true;
    case oper::sl: out = a << (b & 31u); return true;
    case oper::s_sr: out = shift_right_arithmetic(a, b & 31u); return true;
    case oper::u_sr:
      // The shift takes the signedness of the value shifted.
      out = left_unsigned ? a >> (b & 31u) : shift_right_arithmetic(a, b & 31u);
      return true;
    case oper::bit_and: out = a & b; return true;
    case oper::bit_or: out = a | b; return true;
    case oper::bit_xor: out = a ^ b; return true;
    default: return false;
  }
}

bool fold_doubles(Parser& p, std::uint16_t word, double a, double b, double& out) {
  switch (word) {
    case oper::add: out = a + b; return true;
    case oper::sub: out = a - b; return true;
    case oper::mult:
    case oper::uns_mult: out = a * b; return true;
    case oper::div:
    case oper::uns_div:
      if (b == 0) {
        report(p.diag, msg::division_by_zero);
        return false;
      }
      out = a / b;
      return true;
    case oper::mod:
    case oper::uns_mod:
    case oper::sl:
    case oper::s_sr:
    case oper::u_sr:
    case oper::bit_and:
    case oper::bit_or:
    case oper::bit_xor: report(p.diag, msg::illegal_floating_point); return false;
    default: return false;
  }
}

// The narrowest class that holds a folded integer value, as the literal reader types a number
// (an unsigned literal by the unsigned ranges).
std::uint8_t class_holding(std::uint32_t v, bool is_unsigned) {
  const ps::compiler_state& cs = ps::state();
  const bool int_is_short = cs.int_class != ps::class_long;
  if (is_unsigned) {
    if (v <= static_cast<std::uint32_t>(cs.uchar_max)) return ps::class_char;
    if (int_is_short && v <= static_cast<std::uint32_t>(cs.uint_max)) return ps::class_int;
    return ps::class_long;
  }
  const auto sv = static_cast<long long>(static_cast<std::int32_t>(v));
  if (sv >= -static_cast<long long>(cs.schar_min) && sv <= cs.schar_max) return ps::class_char;
  if (int_is_short && sv >= cs.int_min && sv <= cs.int_max) return ps::class_int;
  return ps::class_long;
}

double double_value(const operand_entry& e) {
  if (floating_class(e.opnd_literal_type)) return std::strtod(std::string(e.text_view()).c_str(), nullptr);
  return static_cast<double>(literal_value(e.text_view()));
}

integer_operand operand_of(const integer_constant& c) {
  integer_operand o;
  o.code = type_code_of_class(c.type_class);
  if (o.code > 3) o.code = 0;
  o.marked = c.is_unsigned;
  o.literal = c.literal;
  o.value = static_cast<std::int32_t>(c.bits);
  return o;
}

integer_constant literal_constant(const operand_entry& e) {
  integer_constant c;
  c.bits = static_cast<std::uint32_t>(literal_value(e.text_view()));
  c.type_class = e.opnd_literal_type;
  c.is_unsigned = (e.s.sy_kind & kind::is_unsigned) != 0;
  return c;
}

std::uint32_t width_mask(int code) { return code == 1 ? 0xFFu : code == 2 ? 0xFFFFu : 0xFFFFFFFFu; }

// The low bits of a value at a width, as a signed or unsigned number of 32 bits.
std::uint32_t at_width(std::uint32_t v, int code, bool is_unsigned) {
  const std::uint32_t low = v & width_mask(code);
  if (is_unsigned || code == 3) return low;
  if (code == 1) return static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<std::int8_t>(low)));
  return static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<std::int16_t>(low)));
}

}  // namespace

std::int64_t integer_number(const integer_constant& c) {
  if (c.is_unsigned) return c.bits;
  return static_cast<std::int32_t>(c.bits);
}

bool fold_integer_constants(Parser& p, std::uint16_t word, integer_constant& left, const integer_constant& right) {
  // The usual conversions of the two constants choose the signed or unsigned operation and the
  // sign of the result; an unsigned int result is kept modulo 65536, so that it keeps its value
  // when it is widened later.
  const integer_operation op = usual_integer_conversion(operand_of(left), operand_of(right), is_shift(word));
  std::uint32_t a = left.bits, b = right.bits, v = 0;
  if (op.is_unsigned && op.type == 2) {
    a &= 0xFFFFu;
    b &= 0xFFFFu;
  }
  if (!fold_integers(p, signed_form(word, op.is_unsigned), a, b, op.is_unsigned, v)) return false;
  if (op.is_unsigned && op.type == 2) v &= 0xFFFFu;
  // The operation's type, or a wider one when the folded value needs it (2 * 100 is an int).
  left.type_class = std::max({left.type_class, right.type_class, class_of_type_code(op.type), class_holding(v, op.is_unsigned)});
  left.bits = v;
  left.is_unsigned = op.is_unsigned;
  return true;
}

bool compute_integer_values(Parser& p, std::uint16_t word, integer_constant& left, const integer_constant& right) {
  const integer_operation op = usual_integer_conversion(operand_of(left), operand_of(right), is_shift(word));
  // Each operand is widened by its own sign and taken at the operation's width.
  const auto a = at_width(static_cast<std::uint32_t>(integer_number(left)), op.type, op.is_unsigned);
  std::uint32_t b = static_cast<std::uint32_t>(integer_number(right));
  if (!is_shift(word)) b = at_width(b, op.type, op.is_unsigned);
  std::uint32_t v = 0;
  if (!fold_integers(p, signed_form(word, op.is_unsigned), a, b, op.is_unsigned, v)) return false;
  left.bits = at_width(v, op.type, op.is_unsigned);
  left.type_class = class_of_type_code(op.type);
  left.is_unsigned = op.is_unsigned;
  left.literal = false;
  return true;
}

void fold_integer_unary(unary_fold op, integer_constant& c) {
  const std::uint32_t v = c.bits;
  if (!c.literal) {
    const int code = type_code_of_class(c.type_class);
    if (op == unary_fold::logical_not) c.bits = v == 0 ? 1u : 0u, c.type_class = ps::class_int, c.is_unsigned = false;
    else c.bits = at_width(op == unary_fold::negate ? 0u - v : ~v, code, c.is_unsigned);
    return;
  }
  if (op == unary_fold::logical_not) {
    // A truth value: a signed 0 or 1.
    c.bits = v == 0 ? 1u : 0u;
    c.type_class = ps::class_char;
    c.is_unsigned = false;
    return;
  }
  const std::uint32_t r = op == unary_fold::negate ? 0u - v : ~v;
  if (c.is_unsigned && c.type_class == ps::class_int) {
    // An unsigned int stays unsigned: the result is taken modulo 65536.
    c.bits = r & 0xFFFFu;
    return;
  }
  c.bits = r;
  // An unsigned char is promoted to a signed int first.
  if (c.type_class == ps::class_char) c.is_unsigned = false;
  // A value its class cannot hold (~0x81 is -130) takes the class that holds it, as a folded
  // operation's does.
  c.type_class = std::max(c.type_class, class_holding(r, c.is_unsigned));
}

integer_constant converted_integer(const integer_constant& c, int code, bool is_unsigned) {
  integer_constant r;
  r.type_class = class_of_type_code(code);
  r.is_unsigned = is_unsigned;
  r.literal = c.literal;
  r.bits = at_width(static_cast<std::uint32_t>(integer_number(c)), code, is_unsigned);
  return r;
}

integer_constant conditional_integer(const integer_constant& chosen, const integer_constant& other) {
  const integer_operation op = usual_integer_conversion(operand_of(chosen), operand_of(other), false);
  integer_constant r = converted_integer(chosen, op.type, op.is_unsigned);
  r.literal = false;
  return r;
}

int compare_integer_constants(const integer_constant& left, const integer_constant& right) {
  const integer_operation op = usual_integer_conversion(operand_of(left), operand_of(right), false);
  // Each side widened by its own sign and taken at the operation's width.
  const auto a = at_width(static_cast<std::uint32_t>(integer_number(left)), op.type, op.is_unsigned);
  const auto b = at_width(static_cast<std::uint32_t>(integer_number(right)), op.type, op.is_unsigned);
  if (op.is_unsigned) return a < b ? -1 : a > b ? 1 : 0;
  const auto sa = static_cast<std::int32_t>(a), sb = static_cast<std::int32_t>(b);
  return sa < sb ? -1 : sa > sb ? 1 : 0;
}

bool fold_constant_operation(Parser& p, std::uint16_t word, operand_entry& left, const operand_entry& right) {
  const std::uint8_t lt = left.opnd_literal_type, rt = right.opnd_literal_type;
  if (!known_class(lt) || !known_class(rt)) return false;
  // The result type is the wider of the two classes, or wider still when the value needs it.
  std::uint8_t result_class = std::max(lt, rt);
  char text[operand_text_size];
  if (floating_class(lt) || floating_class(rt)) {
    double v = 0;
    if (!fold_doubles(p, word, double_value(left), double_value(right), v)) return false;
    std::string folded;
    const int n = floating_literal_text(v, folded) ? std::snprintf(text, sizeof text, "%s", folded.c_str()) : -1;
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof text) {
      report(p.diag, msg::illegal_floating_point);
      return false;
    }
  } else {
    integer_constant l = literal_constant(left), r = literal_constant(right);
    if (!fold_integer_constants(p, word, l, r)) return false;
    if (l.is_unsigned && l.type_class == ps::class_int) {
      std::snprintf(text, sizeof text, "%lu", static_cast<unsigned long>(l.bits));
    } else {
      std::snprintf(text, sizeof text, "%ld", static_cast<long>(static_cast<std::int32_t>(l.bits)));
    }
    left.set_text(text);
    left.opnd_literal_type = l.type_class;
    if (l.is_unsigned) left.s.sy_kind |= kind::is_unsigned;
    else left.s.sy_kind &= static_cast<std::uint8_t>(~kind::is_unsigned);
    return true;
  }
  left.set_text(text);
  left.opnd_literal_type = result_class;
  return true;
}

}  // namespace vccpa
