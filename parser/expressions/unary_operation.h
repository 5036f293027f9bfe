// The records of the unary minus, complement and logical not, and the folding of a literal
// operand.
#pragma once

#include <cstdint>

namespace vccpa {

struct Parser;

// Unary record words; the in-place forms store the result back into the operand.
namespace unary {
inline constexpr std::uint16_t neg = 0x2C00, neg_equals = 0x2D00, bit_not = 0x2F00, not_equals = 0x3000,
                               zero_or_one = 0x3200, zero_or_one_equals = 0x3300;
// Unary plus: the operand's value is loaded and nothing more is written; the type stays (a char
// stays a char, as under unary minus).
inline constexpr std::uint16_t identity = 0;
}  // namespace unary

// The operation of current_node on its left operand: the status is the expression status.
// A pointer flag of 0 makes a pointer operand an error; the third argument is not read.
int unary_operation(Parser& p, std::uint16_t word, int pointer_flag, int unused);

}  // namespace vccpa
