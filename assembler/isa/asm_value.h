// The 10-byte two's-complement value of an operand and the properties the evaluator
// records about it, as the instruction set consumes them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vasm::isa {

inline constexpr std::size_t value_bytes = 10;
using Bytes80 = std::array<std::uint8_t, value_bytes>;

// 80-bit little-endian arithmetic that wraps silently.
Bytes80 bytes_from_int(std::int64_t v);
Bytes80 bytes_sub(const Bytes80& a, const Bytes80& b);
bool bytes_negative(const Bytes80& b);  // bit 79

// One evaluated operand. The evaluator fills it; the instruction set never evaluates.
struct Value {
  Bytes80 bytes{};
  bool complemented = false;  // a complement operator was used (`expr_complemented`)
  bool external = false;      // a term names an external symbol (`operand_external`)
  int reloc_count = 0;        // relocatable terms left (`operand_reloc_count`)
  std::uint16_t section = 0;  // section of the relocatable symbol (`operand_section`)
  bool undefined = false;     // not defined, or defined on a later line (`operand_undefined`)
  bool page0 = false;         // the symbol lies in a page-zero section (`operand_page0`)
  bool low_selected = false;  // '<' / .LOW. applied (`operand_low`)
  bool high_selected = false; // '>' / .HIGH. applied (`operand_high`)
  bool names_label = false;   // the operand names a label or the location `$`

  static Value number(std::int64_t v);
  bool negative() const { return bytes_negative(bytes); }
  bool relocatable() const { return reloc_count != 0; }
  std::uint8_t low() const { return bytes[0]; }
  std::uint8_t high() const { return bytes[1]; }
};

}  // namespace vasm::isa
