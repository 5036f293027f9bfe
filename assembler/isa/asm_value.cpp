// 80-bit value helpers.
#include "assembler/isa/asm_value.h"

namespace vasm::isa {

Bytes80 bytes_from_int(std::int64_t v) {
  Bytes80 b{};
  auto u = static_cast<std::uint64_t>(v);
  for (std::size_t i = 0; i < 8; ++i) b[i] = static_cast<std::uint8_t>(u >> (8 * i));
  const std::uint8_t fill = v < 0 ? 0xFF : 0x00;
  b[8] = fill;
  b[9] = fill;
  return b;
}

Bytes80 bytes_sub(const Bytes80& a, const Bytes80& b) {
  Bytes80 r{};
  int borrow = 0;
  for (std::size_t i = 0; i < value_bytes; ++i) {
    int d = int{a[i]} - int{b[i]} - borrow;
    borrow = d < 0 ? 1 : 0;
    r[i] = static_cast<std::uint8_t>(d & 0xFF);
  }
  return r;
}

bool bytes_negative(const Bytes80& b) { return (b[value_bytes - 1] & 0x80) != 0; }

Value Value::number(std::int64_t v) {
  Value r;
  r.bytes = bytes_from_int(v);
  return r;
}

}  // namespace vasm::isa
