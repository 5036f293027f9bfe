// Wrapping 80-bit arithmetic on the assembler's 10-byte values.
#include "assembler/value_arith.h"

#include <bit>
#include <cstring>

namespace vasm {

namespace {

constexpr std::size_t n_bytes = 10;
constexpr unsigned n_bits = 80;

bool bit(const AsmValue& v, unsigned i) { return (v.b[i / 8] >> (i % 8)) & 1; }

}  // namespace

namespace {

// The ten bytes as a 64-bit low part and a 16-bit high part: addition, subtraction and the
// complement work on the two parts with one carry between them, as the byte-wise chain would.
struct Parts {
  std::uint64_t low;
  std::uint16_t high;
};

// The host's own loads and stores on a little-endian host; the byte order spelt out elsewhere.
Parts parts(const AsmValue& v) {
  std::uint64_t low = 0;
  std::uint16_t high = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&low, v.b.data(), 8);
    std::memcpy(&high, v.b.data() + 8, 2);
  } else {
    for (std::size_t i = 8; i-- > 0;) low = low << 8 | v.b[i];
    high = static_cast<std::uint16_t>(v.b[8] | v.b[9] << 8);
  }
  return {low, high};
}

AsmValue from_parts(std::uint64_t low, unsigned high) {
  AsmValue r;
  const auto h = static_cast<std::uint16_t>(high);
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(r.b.data(), &low, 8);
    std::memcpy(r.b.data() + 8, &h, 2);
  } else {
    for (std::size_t i = 0; i < 8; ++i) r.b[i] = static_cast<std::uint8_t>(low >> (8 * i));
    r.b[8] = static_cast<std::uint8_t>(h);
    r.b[9] = static_cast<std::uint8_t>(h >> 8);
  }
  return r;
}

}  // namespace

bool value_is_zero(const AsmValue& v) {
  const Parts p = parts(v);
  return p.low == 0 && p.high == 0;
}

bool value_is_negative(const AsmValue& v) { return (v.b[n_bytes - 1] & 0x80) != 0; }

AsmValue value_add(const AsmValue& x, const AsmValue& y) {
  const Parts a = parts(x);
  const Parts b = parts(y);
  const std::uint64_t low = a.low + b.low;
  const unsigned carry = low < a.low ? 1 : 0;
  return from_parts(low, a.high + b.high + carry);
}

AsmValue value_sub(const AsmValue& x, const AsmValue& y, bool& borrow) {
  const Parts a = parts(x);
  const Parts b = parts(y);
  const unsigned low_borrow = a.low < b.low ? 1 : 0;
  const unsigned subtrahend = b.high + low_borrow;
  borrow = a.high < subtrahend;
  return from_parts(a.low - b.low, a.high - subtrahend);
}

AsmValue value_not(const AsmValue& v) {
  const Parts p = parts(v);
  return from_parts(~p.low, static_cast<std::uint16_t>(~p.high));
}

AsmValue value_neg(const AsmValue& v) {
  bool borrow = false;
  return value_sub(AsmValue{}, v, borrow);
}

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
  // The low 80 bits of (x0 + x1 * 2^64) * (y0 + y1 * 2^64): x0 * y0 in full from 32-bit
  // halves, and the cross products only as far as they reach below bit 80.
  const Parts a = parts(x);
  const Parts b = parts(y);
  const std::uint64_t a_lo = a.low & 0xFFFFFFFFu;
  const std::uint64_t a_hi = a.low >> 32;
  const std::uint64_t b_lo = b.low & 0xFFFFFFFFu;
  const std::uint64_t b_hi = b.low >> 32;
  const std::uint64_t ll = a_lo * b_lo;
  const std::uint64_t lh = a_lo * b_hi;
  const std::uint64_t hl = a_hi * b_lo;
  const std::uint64_t mid = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
  const std::uint64_t low = (ll & 0xFFFFFFFFu) | (mid << 32);
  const std::uint64_t high = a_hi * b_hi + (lh >> 32) + (hl >> 32) + (mid >> 32);
  return from_parts(low, static_cast<unsigned>((high + a.low * b.high + a.high * b.low) & 0xFFFFu));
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
