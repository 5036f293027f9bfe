// The expression translator's record, with its tables taken once for the whole pass.
#include "parser/expressions/expression_state.h"

namespace vccpa {

ExpressionState::ExpressionState() : operand_table(max_operands) {
  operator_stack.reserve(operator_stack_room);
  node_stack.reserve(node_stack_room);
}

}  // namespace vccpa
