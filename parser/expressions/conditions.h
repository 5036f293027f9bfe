// Conditions: the six comparisons (a 0 or 1 value, or conditional jumps), the logical chains
// "&&" and "||", and "sizeof".
//
// Which form a comparison or chain takes is decided by the tree's shape: it jumps exactly when
// the path from it up to the root of a statement condition, or up to the condition of a "?",
// passes through nothing but "&&", "||" and "!" nodes. Every other comparison computes its 0 or
// 1 value. A chain used as a value is made the condition of "? 1 : 0" before the walk, so every
// chain jumps and its right operand runs only when the left one does not decide. The "!" nodes
// on a jumping path are applied by De Morgan's rules (their row becomes op_not_applied) and
// write nothing.
#pragma once

#include <cstdint>

namespace vccpa {

struct Parser;

int handle_less(Parser& p);
int handle_greater(Parser& p);
int handle_less_equal(Parser& p);
int handle_greater_equal(Parser& p);
int handle_equal(Parser& p);
int handle_not_equal(Parser& p);
// The comparison or chain at node n jumps (its place in the tree, before the walk).
bool chain_jumps(Parser& p, std::int32_t n);
int handle_logical_and(Parser& p);  // also op_and_under_not
int handle_logical_or(Parser& p);   // also op_or_under_not
int handle_sizeof(Parser& p);

}  // namespace vccpa
