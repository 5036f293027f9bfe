// The expression translator's record, with its tables taken once for the whole pass.
#include "parser/expressions/expression_state.h"

namespace vccpa {

ExpressionState::ExpressionState() {
  // Room for every entry, made (and its memory touched) only as far as expressions reach.
  operand_table.reserve(max_operands);
  operator_stack.reserve(operator_stack_room);
  node_stack.reserve(node_stack_room);
}

void ExpressionState::grow_operand_table(std::size_t entries) { operand_table.resize(entries); }

}  // namespace vccpa
