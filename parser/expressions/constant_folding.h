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

// An integer constant as folding sees it: its 32 bits, its type class (char, int or long) and
// its unsigned mark. An unsigned int is kept modulo 65536. A literal is folded with a literal
// as the expressions fold them; a value the code computes when it runs (a comparison, a ?:)
// is no literal, and an operation on it is done at its type's width.
struct integer_constant {
  std::uint32_t bits = 0;
  std::uint8_t type_class = 0;
  bool is_unsigned = false;
  bool literal = true;
};
// The number the constant stands for: an unsigned one zero-extended, a signed one by its sign.
std::int64_t integer_number(const integer_constant& c);
// The integer part of fold_constant_operation: the operation word on two integer constants by
// the usual conversions, the result in left. False after "Attempted Division by 0", or for a
// word that does not fold.
bool fold_integer_constants(Parser& p, std::uint16_t word, integer_constant& left, const integer_constant& right);
// The operation word on two integer values of which one at least is no literal, as the code
// does it when it runs: in the type of the usual conversions, the result cut to its width.
// False after "Attempted Division by 0", or for a word that does not fold.
bool compute_integer_values(Parser& p, std::uint16_t word, integer_constant& left, const integer_constant& right);
// The unary operators: '-', '~' and '!' (a signed char 0 or 1 of a literal, an int of a value);
// on a value no literal, '-' and '~' keep its type and width.
enum class unary_fold { negate, complement, logical_not };
void fold_integer_unary(unary_fold op, integer_constant& c);
// The value converted to a type of code 1 to 3 (char, int, long) and sign, as a cast of a
// constant converts it: cut to the type's width.
integer_constant converted_integer(const integer_constant& c, int code, bool is_unsigned);
// The chosen value of c ? x : y with the other one: converted to the type an operation on the
// two takes, a value no literal.
integer_constant conditional_integer(const integer_constant& chosen, const integer_constant& other);
// A comparison of two integer constants by the usual conversions: -1, 0 or 1.
int compare_integer_constants(const integer_constant& left, const integer_constant& right);

}  // namespace vccpa
