// Wrapping 80-bit arithmetic on the assembler's 10-byte values, byte by byte with carry.
#pragma once

#include <cstdint>

#include "assembler/value.h"

namespace vasm {

bool value_is_zero(const AsmValue& v);
bool value_is_negative(const AsmValue& v);  // bit 79
AsmValue value_add(const AsmValue& x, const AsmValue& y);
// x - y; `borrow` tells whether the unsigned subtraction borrowed.
AsmValue value_sub(const AsmValue& x, const AsmValue& y, bool& borrow);
AsmValue value_neg(const AsmValue& v);
AsmValue value_not(const AsmValue& v);
AsmValue value_and(const AsmValue& x, const AsmValue& y);
AsmValue value_or(const AsmValue& x, const AsmValue& y);
AsmValue value_xor(const AsmValue& x, const AsmValue& y);
// The low 80 bits of the product.
AsmValue value_mul(const AsmValue& x, const AsmValue& y);
// Unsigned restoring division; a zero divisor gives an all-ones quotient and the dividend as
// the remainder.
void value_divmod(const AsmValue& x, const AsmValue& y, AsmValue& quotient, AsmValue& remainder);
// x to the power e: 1 for 0, else x multiplied by itself e - 1 times.
AsmValue value_pow(const AsmValue& x, unsigned e);
// Logical shifts by n bits (80 or more gives 0).
AsmValue value_shl(const AsmValue& v, unsigned n);
AsmValue value_shr(const AsmValue& v, unsigned n);
// Shift left by `bits` and add a digit (the number scanners).
AsmValue value_shift_add(const AsmValue& v, unsigned bits, unsigned digit);
// v * 10 + digit, as v * 2 + v * 8.
AsmValue value_times10_add(const AsmValue& v, unsigned digit);

}  // namespace vasm
