// The host-side model of the dialect's integer arithmetic that the random programs are checked
// against: its types (8-bit char, 16-bit int, 32-bit long, each signed or unsigned), the type a
// literal takes, the type an operation is done in and gives, where a value is cut to its
// width, and how it widens (by its own signedness).
//
// Its rules mirror the compiler's documented ones (the usual arithmetic conversions of
// parser/expressions/integer_types.h, the README's type rules), which are C's where the
// dialect does not decide otherwise:
// - a decimal literal from -128 to 127 is a char, up to 32767 an int, beyond (or with the L
//   suffix) a long; a hexadecimal literal up to 0xFF is an unsigned char, up to 0xFFFF an
//   unsigned int;
// - an operation takes the wider of its operands' types, so char op char stays char, except
//   that a signed char against an unsigned char goes to int, as C promotes them; a shift takes
//   its left operand's type (char only when both are chars of no mixed signedness, else at
//   least int);
// - the operation is unsigned when an operand that keeps its unsigned type at the operation's
//   width is unsigned (an unsigned char promotes to a signed int, an unsigned int converts to
//   a signed long); for a shift only the left operand counts, so its signedness alone decides
//   an arithmetic or logical right shift;
// - at char width a literal from 0 to 127 fits either sign and counts as neither; a
//   hexadecimal one then makes the operation unsigned when no operand is signed (0x1D << n is
//   an unsigned char); a negative literal is signed;
// - a comparison compares the values as the operation's type holds them and, like !, gives an
//   int 0 or 1; - and ~ keep their operand's type (a char stays char);
// - a conversion (cast or assignment) cuts or widens the value by its own signedness; a
//   chained assignment a = b = e passes on b's value, e converted to b's type, which is then
//   converted to a's;
// - c ? x : y takes the type an operation on x and y takes (the usual arithmetic conversions,
//   char against char staying char), whichever value it yields;
// - sizeof is a literal of C's size_t, an unsigned int (at char width never "neither sign":
//   it is an int); char 1, int 2, long 4, a pointer 2, an array or a structure the sum of its
//   elements or members (no padding).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace crun::random {

struct CType {
  int bytes = 2;  // 1, 2 or 4
  bool is_unsigned = false;
  bool operator==(const CType&) const = default;
};

inline constexpr CType t_char{1, false}, t_uchar{1, true}, t_int{2, false}, t_uint{2, true}, t_long{4, false},
    t_ulong{4, true};

// The C spelling of a type ("unsigned char", "long", ...).
std::string type_name(CType t);

// A value of a type, held as its true value (so the value of an unsigned int is 0 to 65535);
// literal: written as a literal in the program (at char width one from 0 to 127 counts as
// neither sign).
struct Value {
  CType type;
  std::int64_t v = 0;
  bool literal = false;
};

// The value v cut to type t (two's complement wrap-around).
std::int64_t cut(std::int64_t v, CType t);
Value make(CType t, std::int64_t v);

// The type of a decimal literal of value v (written with an L suffix when long is true), and
// of a hexadecimal one.
CType decimal_literal_type(std::int64_t v, bool long_suffix);
CType hex_literal_type(std::int64_t v);
Value decimal_literal(std::int64_t v, bool long_suffix = false);
Value hex_literal(std::int64_t v);

enum class Op { add, sub, mul, div, mod, band, bor, bxor, shl, shr, lt, le, gt, ge, eq, ne };

const char* op_text(Op op);
bool is_compare(Op op);
bool is_shift(Op op);

// The type an operation on operands a and b is done in (for a compare: the type both are
// brought to).
CType operation_type(Op op, const Value& a, const Value& b);

// The result of a op b; false when it is undefined (division by zero, a shift count outside
// 0 to the width less one).
bool binary(Op op, const Value& a, const Value& b, Value& result);

enum class Unary { neg, bnot, lnot };
const char* unary_text(Unary op);
Value unary(Unary op, const Value& a);

// A conversion to t (a cast, or the store of an assignment).
Value convert(const Value& a, CType t);

// The value a chained assignment t[0] = t[1] = ... = e leaves in each target, outermost
// first: each target takes the value of the one inside it, converted to its own type.
std::vector<Value> chained_assignment(const Value& e, const std::vector<CType>& targets);

// The type of c ? x : y, and its value (x's when c is not zero, else y's, converted).
CType conditional_type(const Value& x, const Value& y);
Value conditional(const Value& c, const Value& x, const Value& y);

// The bytes of an object of an integer type, and of a pointer.
int size_of(CType t);
inline constexpr int pointer_size = 2;

// The literal sizeof yields for an object of the given bytes.
Value size_literal(int bytes);

}  // namespace crun::random
