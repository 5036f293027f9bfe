// The dialect's integer arithmetic on the host.
#include "tools/crun/random_model.h"

namespace crun::random {

std::string type_name(CType t) {
  const char* base = t.bytes == 1 ? "char" : t.bytes == 2 ? "int" : "long";
  return t.is_unsigned ? std::string("unsigned ") + base : base;
}

std::int64_t cut(std::int64_t v, CType t) {
  const int bits = t.bytes * 8;
  const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
  const std::uint64_t low = static_cast<std::uint64_t>(v) & mask;
  if (t.is_unsigned) return static_cast<std::int64_t>(low);
  const std::uint64_t sign = std::uint64_t{1} << (bits - 1);
  return (low & sign) != 0 ? static_cast<std::int64_t>(low) - static_cast<std::int64_t>(mask) - 1
                           : static_cast<std::int64_t>(low);
}

Value make(CType t, std::int64_t v) { return Value{t, cut(v, t)}; }

CType decimal_literal_type(std::int64_t v, bool long_suffix) {
  if (long_suffix) return t_long;
  if (v >= -128 && v <= 127) return t_char;
  if (v >= -32768 && v <= 32767) return t_int;
  return t_long;
}

CType hex_literal_type(std::int64_t v) { return v <= 0xFF ? t_uchar : v <= 0xFFFF ? t_uint : t_ulong; }

const char* op_text(Op op) {
  switch (op) {
    case Op::add: return "+";
    case Op::sub: return "-";
    case Op::mul: return "*";
    case Op::div: return "/";
    case Op::mod: return "%";
    case Op::band: return "&";
    case Op::bor: return "|";
    case Op::bxor: return "^";
    case Op::shl: return "<<";
    case Op::shr: return ">>";
    case Op::lt: return "<";
    case Op::le: return "<=";
    case Op::gt: return ">";
    case Op::ge: return ">=";
    case Op::eq: return "==";
    case Op::ne: return "!=";
  }
  return "?";
}

bool is_compare(Op op) { return op >= Op::lt; }
bool is_shift(Op op) { return op == Op::shl || op == Op::shr; }

namespace {

// C's usual arithmetic conversions with a 16-bit int, chars promoted first.
CType usual(CType a, CType b) {
  if (a.bytes == 1) a = t_int;
  if (b.bytes == 1) b = t_int;
  if (a == t_ulong || b == t_ulong) return t_ulong;
  if (a == t_long || b == t_long) return t_long;
  if (a == t_uint || b == t_uint) return t_uint;
  return t_int;
}

}  // namespace

CType operation_type(Op op, CType a, CType b) {
  if (is_shift(op)) return a;
  if (a.bytes == 1 && b.bytes == 1) {
    if (is_compare(op)) return a.is_unsigned == b.is_unsigned ? a : t_int;
    return CType{1, a.is_unsigned || b.is_unsigned};
  }
  return usual(a, b);
}

bool binary(Op op, const Value& a, const Value& b, Value& result) {
  const CType t = operation_type(op, a.type, b.type);
  if (is_shift(op)) {
    if (b.v < 0 || b.v >= t.bytes * 8) return false;
    // The left value is exact, so a right shift of a negative one is arithmetic and of an
    // unsigned one logical; a left shift is cut to the width.
    result = make(t, op == Op::shl ? static_cast<std::int64_t>(static_cast<std::uint64_t>(a.v) << b.v) : a.v >> b.v);
    return true;
  }
  // Operands as the operation sees them: a char of a char operation keeps its true value (C's
  // promotion), anything else is converted to the operation's type.
  const bool char_operation = a.type.bytes == 1 && b.type.bytes == 1;
  const std::int64_t x = char_operation ? a.v : cut(a.v, t);
  const std::int64_t y = char_operation ? b.v : cut(b.v, t);
  std::int64_t r = 0;
  switch (op) {
    case Op::add: r = x + y; break;
    case Op::sub: r = x - y; break;
    case Op::mul: r = static_cast<std::int64_t>(static_cast<std::uint64_t>(x) * static_cast<std::uint64_t>(y)); break;
    case Op::div:
      if (y == 0) return false;
      r = x / y;
      break;
    case Op::mod:
      if (y == 0) return false;
      r = x % y;
      break;
    case Op::band: r = x & y; break;
    case Op::bor: r = x | y; break;
    case Op::bxor: r = x ^ y; break;
    case Op::lt: r = x < y; break;
    case Op::le: r = x <= y; break;
    case Op::gt: r = x > y; break;
    case Op::ge: r = x >= y; break;
    case Op::eq: r = x == y; break;
    case Op::ne: r = x != y; break;
    case Op::shl:
    case Op::shr: break;
  }
  result = make(is_compare(op) ? t_int : t, r);
  return true;
}

const char* unary_text(Unary op) { return op == Unary::neg ? "-" : op == Unary::bnot ? "~" : "!"; }

Value unary(Unary op, const Value& a) {
  switch (op) {
    case Unary::neg: return make(a.type, -a.v);
    case Unary::bnot: return make(a.type, ~a.v);
    case Unary::lnot: return make(a.type, a.v == 0 ? 1 : 0);
  }
  return a;
}

Value convert(const Value& a, CType t) { return make(t, a.v); }

}  // namespace crun::random
