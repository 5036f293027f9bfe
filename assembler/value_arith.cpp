// Wrapping 80-bit arithmetic on the assembler's 10-byte values.
#include "assembler/value_arith.h"

namespace vasm {

namespace {

constexpr std::size_t n_bytes = 10;
constexpr unsigned n_bits = 80;

bool bit(const AsmValue& v, unsigned i) { return (v.b[i / 8] >> (i % 8)) & 1; }

}  // namespace

bool value_is_zero(const AsmValue& v) {
  for (std::uint8_t c : v.b) {
    if (c != 0) return false;
  }
  return true;
}

bool value_is_negative(const AsmValue& v) { return (v.b[n_bytes - 1] & 0x80) != 0; }

AsmValue value_add(const AsmValue& x, const AsmValue& y) {
  AsmValue r;
  unsigned carry = 0;
  for (std::size_t i = 0; i < n_bytes; ++i) {
    const unsigned s = x.b[i] + y.b[i] + carry;
    r.b[i] = static_cast<std::uint8_t>(s);
    carry = s >> 8;
  }
  return r;
}

AsmValue value_sub(const AsmValue& x, const AsmValue& y, bool& borrow) {
  AsmValue r;
  int b = 0;
  for (std::size_t i = 0; i < n_bytes; ++i) {
    int d = static_cast<int>(x.b[i]) - static_cast<int>(y.b[i]) - b;
    b = d < 0 ? 1 : 0;
    if (d < 0) d += 256;
    r.b[i] = static_cast<std::uint8_t>(d);
  }
  borrow = b != 0;
  return r;
}

AsmValue value_not(const AsmValue& v) {
  AsmValue r;
  for (std::size_t i = 0; i < n_bytes; ++i) r.b[i] = static_cast<std::uint8_t>(~v.b[i]);
  return r;
}

AsmValue value_neg(const AsmValue& v) { return value_add(value_not(v), AsmValue::from_int(1)); }

AsmValue value_and(const AsmValue& x, const AsmValue& y) {
  AsmValue r;
  for (std::size_t i = 0; i < n_bytes; ++i) r.b[i] = x.b[i] & y.b[i];
  return r;
}

AsmValue value_or(const AsmValue& x, const AsmValue& y) {
  AsmValue r;
  for (std::size_t i = 0; i < n_bytes; ++i) r.b[i] = x.b[i] | y.b[i];
  return r;
}

AsmValue value_xor(const AsmValue& x, const AsmValue& y) {
  AsmValue r;
  for (std::size_t i = 0; i < n_bytes; ++i) r.b[i] = x.b[i] ^ y.b[i];
  return r;
}

AsmValue value_mul(const AsmValue& x, const AsmValue& y) {
  AsmValue r;
  for (std::size_t i = 0; i < n_bytes; ++i) {
    unsigned carry = 0;
    for (std::size_t j = 0; i + j < n_bytes; ++j) {
      const unsigned t = r.b[i + j] + x.b[i] * y.b[j] + carry;
      r.b[i + j] = static_cast<std::uint8_t>(t);
      carry = t >> 8;
    }
  }
  return r;
}

void value_divmod(const AsmValue& x, const AsmValue& y, AsmValue& quotient, AsmValue& remainder) {
  AsmValue q;
  AsmValue rem;
  for (unsigned i = n_bits; i-- > 0;) {
    rem = value_shift_add(rem, 1, bit(x, i) ? 1 : 0);
    bool borrow = false;
    const AsmValue d = value_sub(rem, y, borrow);
    if (!borrow) {
      rem = d;
      q.b[i / 8] = static_cast<std::uint8_t>(q.b[i / 8] | (1u << (i % 8)));
    }
  }
  quotient = q;
  remainder = rem;
}

AsmValue value_pow(const AsmValue& x, unsigned e) {
  if (e == 0) return AsmValue::from_int(1);
  AsmValue r = x;
  for (unsigned i = 1; i < e; ++i) r = value_mul(r, x);
  return r;
}

AsmValue value_shl(const AsmValue& v, unsigned n) {
  if (n >= n_bits) return AsmValue{};
  AsmValue r;
  const unsigned bytes = n / 8;
  const unsigned bits = n % 8;
  for (std::size_t i = n_bytes; i-- > bytes;) {
    unsigned w = static_cast<unsigned>(v.b[i - bytes]) << bits;
    if (bits != 0 && i > bytes) w |= v.b[i - bytes - 1] >> (8 - bits);
    r.b[i] = static_cast<std::uint8_t>(w);
  }
  return r;
}

AsmValue value_shr(const AsmValue& v, unsigned n) {
  if (n >= n_bits) return AsmValue{};
  AsmValue r;
  const unsigned bytes = n / 8;
  const unsigned bits = n % 8;
  for (std::size_t i = 0; i + bytes < n_bytes; ++i) {
    unsigned w = static_cast<unsigned>(v.b[i + bytes]) >> bits;
    if (bits != 0 && i + bytes + 1 < n_bytes) w |= static_cast<unsigned>(v.b[i + bytes + 1]) << (8 - bits);
    r.b[i] = static_cast<std::uint8_t>(w);
  }
  return r;
}

namespace {

// A value below 2^56 (the top three bytes zero), as its low 64 bits: numbers being scanned
// take the 64-bit fast paths below while they are that small.
bool small_value(const AsmValue& v) { return v.b[7] == 0 && v.b[8] == 0 && v.b[9] == 0; }

AsmValue from_u64(std::uint64_t u) {
  AsmValue r;
  for (std::size_t i = 0; i < 8; ++i) r.b[i] = static_cast<std::uint8_t>(u >> (8 * i));
  return r;
}

}  // namespace

AsmValue value_shift_add(const AsmValue& v, unsigned bits, unsigned digit) {
  if (bits <= 4 && digit < 16 && small_value(v)) return from_u64((v.low64() << bits) + digit);
  AsmValue r = value_shl(v, bits);
  r.add(digit);
  return r;
}

AsmValue value_times10_add(const AsmValue& v, unsigned digit) {
  if (digit < 10 && small_value(v)) return from_u64(v.low64() * 10 + digit);
  AsmValue r = value_add(value_shl(v, 1), value_shl(v, 3));
  r.add(digit);
  return r;
}

}  // namespace vasm
