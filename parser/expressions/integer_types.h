// The usual arithmetic conversions of two integer operands in this dialect: the type an
// operation is done in and whether it is done unsigned.
//
// The operation takes the wider of the two types, except that a char against a char stays
// char, unless one of them is signed and the other unsigned: both then go to int, as C's
// promotion does. A shift takes the type of its left operand (char only when both are char).
// The operation is unsigned when an operand that keeps its unsigned type at the operation's
// width is unsigned: an unsigned char is promoted to a signed int, an unsigned int converts to
// a signed long; for a shift only the left operand counts. Literals: a hexadecimal or octal
// literal is unsigned (0 to 0FFh an unsigned char, 100h to 0FFFFh an unsigned int, beyond an
// unsigned long); at char width a literal from 0 to 127 fits either signedness and counts as
// neither, and a negative literal is signed.
#pragma once

#include <cstdint>

namespace vccpa {

struct operand_entry;
struct operand_view;

// One integer operand as the conversions see it.
struct integer_operand {
  int code = 0;            // own type code: 1 char, 2 int, 3 long
  bool marked = false;     // the unsigned mark
  bool literal = false;
  std::int32_t value = 0;  // a literal's value
};

enum class signedness { neutral, is_signed, is_unsigned };

// How the operand's signedness counts in an operation of type code width (1 to 3).
signedness signedness_at(const integer_operand& o, int width);

struct integer_operation {
  int type = 0;              // type code of the operation: 1, 2 or 3
  bool is_unsigned = false;
};

// The operation of two integer operands (codes 1 to 3); shift: a shift operator.
integer_operation usual_integer_conversion(const integer_operand& left, const integer_operand& right, bool shift);

// A literal entry, and an operand view whose own type code is taken from its value type (its
// base type when it is reached through a pointer and through is set); code 0 when that is no
// integer type.
integer_operand integer_operand_of(const operand_entry& literal);
integer_operand integer_operand_of(const operand_view& v, bool through);

// The signed or unsigned form of a multiply, divide, remainder or right-shift word; any other
// word is returned unchanged.
std::uint16_t signed_form(std::uint16_t word, bool is_unsigned);
bool is_shift(std::uint16_t word);

}  // namespace vccpa
