// Whether the value a handler computes must go to a temporary instead of staying in __oper1.
#pragma once

namespace vccpa {

struct Parser;

// 1 when another subtree is evaluated before the value of current_node is used, else 0. Reads
// the tree shape around current_node and the right operand view.
int needs_temporary(Parser& p);

}  // namespace vccpa
