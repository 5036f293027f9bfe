// The assembler's 10-byte little-endian two's-complement value (asm_value).
#pragma once

#include <array>
#include <cstdint>

namespace vasm {

struct AsmValue {
  std::array<std::uint8_t, 10> b{};

  static AsmValue from_int(std::int64_t v) {
    AsmValue r;
    auto u = static_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) r.b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(u >> (8 * i));
    const std::uint8_t fill = v < 0 ? 0xFF : 0x00;
    r.b[8] = fill;
    r.b[9] = fill;
    return r;
  }
  // The low 64 bits.
  std::uint64_t low64() const {
    std::uint64_t u = 0;
    for (int i = 7; i >= 0; --i) u = (u << 8) | b[static_cast<std::size_t>(i)];
    return u;
  }
  unsigned low16() const { return static_cast<unsigned>(b[0] | (b[1] << 8)); }
  // add_to_value: add n to the low `count` bytes with carry; returns the carry out of them.
  bool add(std::uint64_t n, int count = 10) {
    unsigned carry = 0;
    for (int i = 0; i < count; ++i) {
      const unsigned sum = b[static_cast<std::size_t>(i)] + static_cast<unsigned>(n & 0xFF) + carry;
      b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(sum);
      carry = sum >> 8;
      n >>= 8;
      if (n == 0 && carry == 0) return false;
    }
    return carry != 0;
  }
  bool operator==(const AsmValue&) const = default;
};

}  // namespace vasm
