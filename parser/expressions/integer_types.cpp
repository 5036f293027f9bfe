// The usual arithmetic conversions of two integer operands: the operation's type and sign.
#include "parser/expressions/integer_types.h"

#include <algorithm>

#include "parser/expressions/operands.h"
#include "parser/expressions/operation.h"

namespace vccpa {

// A neutral result arises only at width 1; at any wider width a literal is judged by its mark and
// code like any other operand.
signedness signedness_at(const integer_operand& o, int width) {
  if (o.literal && width == 1) {
    if (o.value >= 0 && o.value <= 0x7F) return signedness::neutral;
    return o.marked && o.value > 0 ? signedness::is_unsigned : signedness::is_signed;
  }
  // The mark counts only at the operand's own width: an unsigned char (code 1) asked at width 2 is
  // signed, since an int holds 0 to 255.
  return o.marked && o.code == width ? signedness::is_unsigned : signedness::is_signed;
}

integer_operation usual_integer_conversion(const integer_operand& left, const integer_operand& right, bool shift) {
  integer_operation op;
  // The right operand never widens a shift: int by long stays 2, while char by int gives max(1, 2)
  // = 2.
  if (shift) op.type = left.code == 1 && right.code == 1 ? 1 : std::max(left.code, 2);
  else op.type = std::max(left.code, right.code);
  if (op.type == 1) {
    const signedness l = signedness_at(left, 1), r = signedness_at(right, 1);
    const bool mixed = (l == signedness::is_unsigned && r == signedness::is_signed) ||
                       (l == signedness::is_signed && r == signedness::is_unsigned);
    // Unsigned char with signed char goes from 1 to 2, for shifts too; neither code then equals
    // the width, so the operation below comes out signed.
    if (mixed) op.type = 2;
  }
  // Asked at the final type, so this must follow the widening above. A neutral literal adds
  // nothing: unsigned char with 5 stays an unsigned char operation.
  op.is_unsigned = signedness_at(left, op.type) == signedness::is_unsigned ||
                   (!shift && signedness_at(right, op.type) == signedness::is_unsigned);
  return op;
}

integer_operand integer_operand_of(const operand_entry& literal) {
  integer_operand o;
  o.code = type_code_of_class(literal.opnd_literal_type);
  if (o.code > 3) o.code = 0;
  o.marked = (literal.s.sy_kind & kind::is_unsigned) != 0;
  o.literal = true;
  o.value = literal_value(literal.text_view());
  return o;
}

integer_operand integer_operand_of(const operand_view& v, bool through) {
  // Constants take the literal path so that signedness_at sees their value.
  if (operand_is_constant(v)) return integer_operand_of(*v.vw_entry);
  integer_operand o;
  const bool reached = through && (v.vw_state & opnd::through_pointer) != 0;
  o.code = type_code_of_class(reached ? v.vw_base_type : v.vw_value_type);
  if (o.code > 3) o.code = 0;
  o.marked = (v.vw_kind & kind::is_unsigned) != 0;
  return o;
}

// Either form of a pair is accepted, so repeated calls are harmless; a left shift has one form and
// falls to the default.
std::uint16_t signed_form(std::uint16_t word, bool is_unsigned) {
  switch (word) {
    case oper::mult:
    case oper::uns_mult: return is_unsigned ? oper::uns_mult : oper::mult;
    case oper::div:
    case oper::uns_div: return is_unsigned ? oper::uns_div : oper::div;
    case oper::mod:
    case oper::uns_mod: return is_unsigned ? oper::uns_mod : oper::mod;
    case oper::s_sr:
    case oper::u_sr: return is_unsigned ? oper::u_sr : oper::s_sr;
    default: return word;
  }
}

bool is_shift(std::uint16_t word) { return word == oper::sl || word == oper::s_sr || word == oper::u_sr; }

}  // namespace vccpa
