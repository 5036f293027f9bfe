// The assembler's one 80-bit value type (asm_value) and the properties the evaluator records
// about an operand, as the instruction set consumes them.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace vasm::isa {

inline constexpr std::size_t value_bytes = 10;

// A 10-byte little-endian two's-complement value; arithmetic on it wraps silently.
struct AsmValue {
  std::array<std::uint8_t, value_bytes> b{};

  static constexpr AsmValue from_int(std::int64_t v) {
    AsmValue r;
    const auto u = static_cast<std::uint64_t>(v);
    if (!std::is_constant_evaluated() && std::endian::native == std::endian::little) {
      std::memcpy(r.b.data(), &u, 8);  // the host's own store of the same bytes
    } else {
      for (std::size_t i = 0; i < 8; ++i) r.b[i] = static_cast<std::uint8_t>(u >> (8 * i));
    }
    const std::uint8_t fill = v < 0 ? 0xFF : 0x00;
    r.b[8] = fill;
    r.b[9] = fill;
    return r;
  }
  // The low 64 bits.
  constexpr std::uint64_t low64() const {
    std::uint64_t u = 0;
    if (!std::is_constant_evaluated() && std::endian::native == std::endian::little) {
      std::memcpy(&u, b.data(), 8);  // the host's own load of the same bytes
    } else {
      for (std::size_t i = 8; i-- > 0;) u = (u << 8) | b[i];
    }
    return u;
  }
  constexpr unsigned low16() const { return static_cast<unsigned>(b[0] | (b[1] << 8)); }
  constexpr bool negative() const { return (b[value_bytes - 1] & 0x80) != 0; }  // bit 79
  // add_to_value: add n to the low `count` bytes with carry; returns the carry out of them.
  constexpr bool add(std::uint64_t n, int count = value_bytes) {
    if (!std::is_constant_evaluated() && std::endian::native == std::endian::little &&
        count == static_cast<int>(value_bytes)) {
      // The whole value: the low eight bytes and the top two as two words (the host's own
      // loads and stores of the same bytes), one carry between them.
      std::uint64_t low;
      std::uint16_t high;
      std::memcpy(&low, b.data(), 8);
      std::memcpy(&high, b.data() + 8, 2);
      const std::uint64_t sum = low + n;
      const unsigned top = static_cast<unsigned>(high) + (sum < low ? 1u : 0u);
      high = static_cast<std::uint16_t>(top);
      std::memcpy(b.data(), &sum, 8);
      std::memcpy(b.data() + 8, &high, 2);
      return top > 0xFFFF;
    }
    unsigned carry = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
      const unsigned sum = b[i] + static_cast<unsigned>(n & 0xFF) + carry;
      b[i] = static_cast<std::uint8_t>(sum);
      carry = sum >> 8;
      n >>= 8;
      if (n == 0 && carry == 0) return false;
    }
    return carry != 0;
  }

  constexpr std::uint8_t& operator[](std::size_t i) { return b[i]; }
  constexpr std::uint8_t operator[](std::size_t i) const { return b[i]; }
  constexpr auto begin() { return b.begin(); }
  constexpr auto end() { return b.end(); }
  constexpr auto begin() const { return b.begin(); }
  constexpr auto end() const { return b.end(); }
  static constexpr std::size_t size() { return value_bytes; }
  bool operator==(const AsmValue&) const = default;
};

// a - b, wrapping.
AsmValue value_sub(const AsmValue& a, const AsmValue& b);

// One evaluated operand. The evaluator fills it; the instruction set never evaluates.
struct Value {
  AsmValue bytes{};
  bool complemented = false;  // a complement operator was used (`expr_complemented`)
  bool external = false;      // a term names an external symbol (`operand_external`)
  int reloc_count = 0;        // relocatable terms left (`operand_reloc_count`)
  std::uint16_t section = 0;  // section of the relocatable symbol (`operand_section`)
  bool undefined = false;     // not defined, or defined on a later line (`operand_undefined`)
  bool page0 = false;         // the symbol lies in a page-zero section (`operand_page0`)
  bool low_selected = false;  // '<' / .LOW. applied (`operand_low`)
  bool high_selected = false; // '>' / .HIGH. applied (`operand_high`)
  bool names_label = false;   // the operand names a label or the location `$`

  static Value number(std::int64_t v) {
    Value r;
    r.bytes = AsmValue::from_int(v);
    return r;
  }
  bool negative() const { return bytes.negative(); }
  bool relocatable() const { return reloc_count != 0; }
  std::uint8_t low() const { return bytes[0]; }
  std::uint8_t high() const { return bytes[1]; }
};

}  // namespace vasm::isa
