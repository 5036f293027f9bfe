// The result placement test: the shape of the tree around the node being evaluated decides.
#include "parser/expressions/result_placement.h"

#include "parser/expressions/calls.h"
#include "parser/expressions/operator_table.h"
#include "parser/frame/parser.h"

namespace vccpa {

namespace {

bool one_of(int r, std::initializer_list<int> rows) {
  for (int x : rows) {
    if (r == x) return true;
  }
  return false;
}

bool increment_row(int r) { return r >= row::pre_inc && r <= row::post_dec; }

}  // namespace

int needs_temporary(Parser& p) {
  ExpressionState& x = p.expr;
  std::int32_t n = x.current_node;
  // A value that stands for its parent is placed as the parent would be, where the parent
  // stands in the tree: the right operand of a comma operator (the comma's value), and the
  // operand of a step that its handler has already done (the parent is marked evaluated).
  for (;;) {
    const std::int32_t up = x.node(n).parent;
    if (up == 0) break;
    const tree_node& u = x.node(up);
    const bool comma_value = u.op == row::comma && u.right == n && is_comma_operator(p, up);
    const bool step_done = u.op == row::evaluated && u.left == n;
    if (!comma_value && !step_done) break;
    n = up;
  }
  const tree_node& t = x.node(n);
  if (t.parent == 0) return 0;
  const tree_node& parent = x.node(t.parent);
  const int r = x.node(x.current_node).op;
  const int prow = parent.op;
  const int gprow = parent.parent != 0 ? x.node(parent.parent).op : 0;
  if (r == row::cast && prow == row::comma && parent.right != 0) return 1;
  if (r == row::cast && one_of(prow, {row::mult, row::div, row::add, row::sub, row::bit_and, row::bit_xor, row::bit_or})) {
    const operand_entry* type = x.right_view.vw_entry;
    if (type != nullptr && type->text[1] == 0 && one_of(type->text[0], {3, 4, 5})) return 1;
  }
  if (r == row::call && prow == row::address_of) return 1;
  if (r == row::index && prow == row::index) return 1;
  if ((r == row::member || r == row::member_ptr) && prow == row::index && gprow == row::index) return 1;
  if (increment_row(prow)) return 1;
  if (one_of(prow, {row::indirection, row::index, row::member, row::member_ptr}) && increment_row(gprow)) return 1;
  if (prow == row::deref_level) return 1;
  if ((r == row::member || r == row::member_ptr) && prow == row::index && x.right_view.vw_dims_left > 1) return 1;
  if (parent.right == n) {
    return is_assignment_row(prow) && x.node(parent.left).operand_no == 0 ? 1 : 0;
  }
  if (parent.right == 0 || x.node(parent.right).operand_no != 0) return 0;
  // A sizeof leaves no records behind, so nothing it does can reach __oper1.
  if (x.node(parent.right).op == row::size_of) return 0;
  return 1;
}

}  // namespace vccpa
