// Handlers of the arithmetic, bitwise and shift operators (and their compound assignments,
// which the tree builder has rewritten into plain operators), and of the unary minus,
// complement and logical not.
#pragma once

namespace vccpa {

struct Parser;

int handle_mult(Parser& p);
int handle_div(Parser& p);
int handle_mod(Parser& p);
int handle_add(Parser& p);
int handle_sub(Parser& p);
int handle_shift_right(Parser& p);
int handle_shift_left(Parser& p);
int handle_bit_and(Parser& p);
int handle_bit_xor(Parser& p);
int handle_bit_or(Parser& p);

// At the root of an expression statement these three store their result back into an
// operand that can be assigned (-x; ~x; !x;).
int handle_negate(Parser& p);
int handle_unary_plus(Parser& p);  // the value itself, no object
int handle_complement(Parser& p);
int handle_logical_not(Parser& p);

}  // namespace vccpa
