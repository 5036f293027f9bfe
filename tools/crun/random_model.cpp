// The dialect's integer arithmetic on the host.
#include "tools/crun/random_model.h"

#include <algorithm>

namespace crun::random {

// Models integer arithmetic by holding each value as a 64-bit host number beside its type. An
// operation first gets its type from operation_type, then binary cuts both operands to that type,
// computes in 64 bits and cuts the result again. All wrap-around goes through cut, so the host's
// wider arithmetic does not show in the results. The literal mark matters only while a type is
// chosen, and results of arithmetic and conversions do not carry it.
std::string type_name(CType t) {
  const char* base = t.bytes == 1 ? "char" : t.bytes == 2 ? "int" : "long";
  return t.is_unsigned ? std::string("unsigned ") + base : base;
}

// For 200 cut to a char, the mask is 255 and the low bits are 200; the sign bit 128 is set, so the
// result is 200 - 255 - 1 = -56.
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

// Only upper bounds are tested, so v must not be negative: -1 would come out as an unsigned char.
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

// Relies on the order of Op: the comparisons come last, from lt on, so a new arithmetic operator
// must go before lt.
bool is_compare(Op op) { return op >= Op::lt; }
bool is_shift(Op op) { return op == Op::shl || op == Op::shr; }

Value decimal_literal(std::int64_t v, bool long_suffix) {
  const CType t = decimal_literal_type(v, long_suffix);
  return Value{t, cut(v, t), true};
}

Value hex_literal(std::int64_t v) {
  const CType t = hex_literal_type(v);
  return Value{t, cut(v, t), true};
}

namespace {

enum class Sign { neither, is_signed, is_unsigned };

// How an operand's signedness counts in an operation of the given width in bytes.
Sign sign_at(const Value& a, int width) {
  if (a.literal && width == 1) {
    if (a.v >= 0 && a.v <= 0x7F) return Sign::neither;
    return a.type.is_unsigned ? Sign::is_unsigned : Sign::is_signed;
  }
  // An unsigned type narrower than the operation counts as signed, because the wider signed type
  // holds all its values: an unsigned char at width 2, or an unsigned int at width 4.
  return a.type.is_unsigned && a.type.bytes == width ? Sign::is_unsigned : Sign::is_signed;
}

}  // namespace

CType operation_type(Op op, const Value& a, const Value& b) {
  const bool shift = is_shift(op);
  int width = shift ? (a.type.bytes == 1 && b.type.bytes == 1 ? 1 : std::max(a.type.bytes, 2))
                    : std::max(a.type.bytes, b.type.bytes);
  if (width == 1) {
    const Sign x = sign_at(a, 1), y = sign_at(b, 1);
    if ((x == Sign::is_signed && y == Sign::is_unsigned) || (x == Sign::is_unsigned && y == Sign::is_signed)) width = 2;
  }
  // The signs are taken again because width may have just grown from 1 to 2, where an unsigned
  // char counts as signed. A signed and an unsigned char variable therefore add as a signed int.
  const Sign x = sign_at(a, width), y = shift ? Sign::neither : sign_at(b, width);
  bool is_unsigned = x == Sign::is_unsigned || y == Sign::is_unsigned;
  // A hexadecimal literal from 0 to 0x7F that meets no signed operand.
  if (width == 1 && !is_unsigned && x != Sign::is_signed && y != Sign::is_signed) {
    // 0x1D + 5 gets here with neither operand signed and becomes an unsigned char, while 5 + 5
    // stays a signed char.
    is_unsigned = (a.literal && a.type.is_unsigned) || (!shift && b.literal && b.type.is_unsigned);
  }
  return CType{width, is_unsigned};
}

// On false, result is left untouched, so the caller must test the return value before using it.
bool binary(Op op, const Value& a, const Value& b, Value& result) {
  const CType t = operation_type(op, a, b);
  // The operands as the operation holds them.
  const std::int64_t x = cut(a.v, t);
  if (is_shift(op)) {
    // The count is tested at its own value, before any cut, against the operation's width: a char
    // shifted by a char allows 0 to 7.
    if (b.v < 0 || b.v >= t.bytes * 8) return false;
    // A right shift of a negative value is arithmetic, of an unsigned one logical; a left
    // shift is cut to the width.
    result = make(t, op == Op::shl ? static_cast<std::int64_t>(static_cast<std::uint64_t>(x) << b.v) : x >> b.v);
    return true;
  }
  const std::int64_t y = cut(b.v, t);
  std::int64_t r = 0;
  switch (op) {
    case Op::add: r = x + y; break;
    case Op::sub: r = x - y; break;
    // Multiplies as unsigned because two unsigned longs near 4294967295 would overflow a signed
    // 64-bit product; the low bits that make keeps are the same.
    case Op::mul: r = static_cast<std::int64_t>(static_cast<std::uint64_t>(x) * static_cast<std::uint64_t>(y)); break;
    case Op::div:
      if (y == 0) return false;
      // Truncates toward zero, so -7 / 2 is -3 and -7 % 2 is -1. For chars, -128 / -1 gives 128
      // here, which make cuts back to -128.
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
    case Unary::lnot: return make(t_int, a.v == 0 ? 1 : 0);
  }
  return a;
}

Value convert(const Value& a, CType t) { return make(t, a.v); }

std::vector<Value> chained_assignment(const Value& e, const std::vector<CType>& targets) {
  std::vector<Value> values(targets.size());
  Value passed = e;
  // Runs from the innermost target outwards. With 300 assigned to an int through a char, the char
  // takes 44 and the int then also takes 44.
  for (std::size_t i = targets.size(); i-- > 0;) {
    passed = convert(passed, targets[i]);
    values[i] = passed;
  }
  return values;
}

CType conditional_type(const Value& x, const Value& y) { return operation_type(Op::add, x, y); }

Value conditional(const Value& c, const Value& x, const Value& y) {
  // The operand not chosen still affects the type: choosing -1 over an unsigned int gives 65535.
  return convert(c.v != 0 ? x : y, conditional_type(x, y));
}

int size_of(CType t) { return t.bytes; }

Value size_literal(int bytes) { return Value{t_uint, bytes, true}; }

}  // namespace crun::random
