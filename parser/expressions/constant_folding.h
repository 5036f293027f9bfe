// Folding a binary operation on two literals into one literal at compile time.
#pragma once

#include <cstdint>

namespace vccpa {

struct Parser;
struct operand_entry;

// The operation word (add to unsigned shift right, never compare) on the literals left and
// right: the result is written into left's text and literal type, and true is returned. False
// leaves left as it was: an operation that cannot be folded, a literal type outside the five
// classes, or an error reported ("Attempted Division by 0", "Illegal Floating Point
// Operation"). Integer arithmetic is 32-bit two's complement and wraps; a floating side makes
// it double precision.
bool fold_constant_operation(Parser& p, std::uint16_t word, operand_entry& left, const operand_entry& right);

}  // namespace vccpa
