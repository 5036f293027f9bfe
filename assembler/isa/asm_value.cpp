// 80-bit value arithmetic.
#include "assembler/isa/asm_value.h"

namespace vasm::isa {

// Subtracts bytewise from the least significant end, passing a borrow upward: 0 minus 1 gives ten
// 0xFF bytes.
AsmValue value_sub(const AsmValue& a, const AsmValue& b) {
  AsmValue r;
  int borrow = 0;
  for (std::size_t i = 0; i < value_bytes; ++i) {
    const int d = int{a[i]} - int{b[i]} - borrow;
    borrow = d < 0 ? 1 : 0;
    r[i] = static_cast<std::uint8_t>(d & 0xFF);
  }
  return r;
}

}  // namespace vasm::isa
