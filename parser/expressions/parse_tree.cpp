// Making, rewriting, copying and evaluating the nodes of an expression's parse tree.
#include "parser/expressions/parse_tree.h"

#include <algorithm>

#include "parser/expressions/conditional_cast.h"
#include "parser/expressions/conditions.h"
#include "parser/expressions/operator_table.h"
#include "parser/frame/parser.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace {

// A node with its children; 0 after the limit message.
std::int32_t make_node(Parser& p, int op, std::int32_t left, std::int32_t right, std::int32_t extra) {
  ExpressionState& x = p.expr;
  if (x.node_count + 1 >= max_nodes) {
    report(p.diag, msg::parser_node_limit);
    return 0;
  }
  const std::int32_t n = ++x.node_count;
  x.node(n) = tree_node{.parent = 0, .left = left, .right = right, .op = op, .operand_no = 0, .extra = extra, .is_leaf = 0};
  if (left != 0) x.node(left).parent = n;
  if (right != 0) x.node(right).parent = n;
  return n;
}

bool is_chain_row(int r) { return r == row::logical_and || r == row::logical_or; }
bool is_test_row(int r) { return is_comparison_row(r) || is_chain_row(r); }

// An operand of "&&" or "||" (or the condition of "?") made a comparison or a chain.
std::int32_t normalize_logical_operand(Parser& p, std::int32_t n, bool keep_every_not) {
  ExpressionState& x = p.expr;
  tree_node& t = x.node(n);
  if (t.is_leaf == 0 && is_test_row(t.op)) return n;
  if (t.is_leaf == 0 && t.op == row::logical_not) {
    if (keep_every_not || is_test_row(x.node(t.left).op)) return n;
    const std::int32_t zero = make_zero_leaf(p);
    if (zero == 0) return 0;
    x.node(n).op = row::equal;  // !x is x == 0
    x.node(n).right = zero;
    x.node(zero).parent = n;
    return n;
  }
  const std::int32_t zero = make_zero_leaf(p);
  if (zero == 0) return 0;
  return make_node(p, row::not_equal, n, zero, 0);
}

bool subtree_has_call_or_assignment(Parser& p, std::int32_t n) {
  if (n == 0) return false;
  const tree_node& t = p.expr.node(n);
  if (t.is_leaf != 0) return false;
  if (t.op == row::call || is_assignment_row(t.op)) return true;
  return subtree_has_call_or_assignment(p, t.left) || subtree_has_call_or_assignment(p, t.right);
}

std::int32_t copy_node(Parser& p, std::int32_t n, bool& failed) {
  ExpressionState& x = p.expr;
  if (n == 0 || failed) return 0;
  const tree_node t = x.node(n);
  if (t.is_leaf != 0) {
    const std::int32_t o = new_operand(p);
    if (o == 0) {
      failed = true;
      return 0;
    }
    x.entry(o) = x.entry(t.operand_no);
    const std::int32_t leaf = make_leaf(p, o);
    if (leaf == 0) failed = true;
    return leaf;
  }
  if (t.op == 0) {
    print_plain(p.diag, "Parse Tree Duplication Error. Operator = 0\n");
    failed = true;
    return 0;
  }
  const std::int32_t l = copy_node(p, t.left, failed);
  const std::int32_t r = copy_node(p, t.right, failed);
  if (failed) return 0;
  int op = t.op;
  // An increment or decrement runs once: prefix forms in the copy, postfix forms in the target.
  if (op == row::pre_inc || op == row::pre_dec) x.node(n).op = row::evaluated;
  if (op == row::post_inc || op == row::post_dec) op = row::evaluated;
  const std::int32_t c = make_node(p, op, l, r, t.extra);
  if (c == 0) failed = true;
  return c;
}

// A leaf that stands for the value of node `source` (shared_leaf), or 0 after a message.
std::int32_t make_shared_leaf(Parser& p, std::int32_t source) {
  const std::int32_t o = new_operand(p);
  if (o == 0) return 0;
  const std::int32_t leaf = make_leaf(p, o);
  if (leaf == 0) return 0;
  p.expr.node(leaf).is_leaf = shared_leaf;
  p.expr.node(leaf).extra = source;
  return leaf;
}

// The rest of a compound assignment through a kept address: (, address (= written (op read
// value))), pushed; 0, or 1 after a message.
int join_through_address(Parser& p, int r, std::int32_t address, std::int32_t read, std::int32_t written,
                         std::int32_t value) {
  if (read == 0 || written == 0) return 1;
  const std::int32_t op = make_node(p, plain_row_of(r), read, value, 0);
  if (op == 0) return 1;
  const std::int32_t assignment = make_node(p, row::assign, written, op, 0);
  if (assignment == 0) return 1;
  const std::int32_t comma = make_node(p, row::comma, address, assignment, 0);
  if (comma == 0) return 1;
  return push_node(p, comma) ? 0 : 1;
}

// The target node's left operand becomes the shared leaf `leaf`.
void read_through_leaf(Parser& p, std::int32_t target, std::int32_t leaf) {
  p.expr.node(target).left = leaf;
  p.expr.node(leaf).parent = target;
}

// A bit field of a structure whose address calls or assigns ("s[f()].b += 1", "g()->b |= 2"):
// (, A (= (-> a b) (op (-> a b) value))) with A = &s[f()] (or the pointer g()) and both a
// leaves sharing A's value.
int build_field_through_structure(Parser& p, int r, std::int32_t target, std::int32_t value) {
  ExpressionState& x = p.expr;
  const std::int32_t structure = x.node(target).left;
  const std::int32_t field = x.node(target).right;
  const std::int32_t address =
      x.node(target).op == row::member ? make_node(p, row::address_of, structure, 0, 0) : structure;
  if (address == 0) return 1;
  const std::int32_t read = make_shared_leaf(p, address);
  const std::int32_t written = make_shared_leaf(p, address);
  const std::int32_t field_again = duplicate_subtree(p, field);
  if (read == 0 || written == 0 || field_again == 0) return 1;
  x.node(target).op = row::member_ptr;
  read_through_leaf(p, target, read);
  return join_through_address(p, r, address, target, make_node(p, row::member_ptr, written, field_again, 0), value);
}

// A compound assignment whose target calls or assigns ("a[f()] += 1", "p[i = 2] |= 4"): the
// target's address is taken once, and the operation reads and writes through it:
// (, A (= (* a) (op (* a) value))) with A = &target (E for a target *E) and both a leaves
// sharing A's value.
// Only an element, a member or an indirection is such a target; anything else is refused. A
// bit field has no address: the structure's is taken, and the field reached through it twice.
int build_through_address(Parser& p, int r, std::int32_t target, std::int32_t value) {
  ExpressionState& x = p.expr;
  const tree_node& t = x.node(target);
  const bool addressable = t.is_leaf == 0 && (t.op == row::index || t.op == row::member ||
                                              t.op == row::member_ptr || t.op == row::indirection);
  if (!addressable) {
    report(p.diag, msg::illegal_assignment);
    return 1;
  }
  if ((t.op == row::member || t.op == row::member_ptr) && x.node(t.right).is_leaf != 0 &&
      (x.entry(x.node(t.right).operand_no).s.sy_struct_flags & struct_flag::bit_field) != 0) {
    return build_field_through_structure(p, r, target, value);
  }
  // The address of *E is E itself; the "*" node then reads through the shared leaf.
  const bool through_pointer = t.op == row::indirection;
  const std::int32_t address = through_pointer ? t.left : make_node(p, row::address_of, target, 0, 0);
  if (address == 0) return 1;
  const std::int32_t read = make_shared_leaf(p, address);
  const std::int32_t written = make_shared_leaf(p, address);
  if (read == 0 || written == 0) return 1;
  std::int32_t read_through = target;
  if (through_pointer) read_through_leaf(p, target, read);
  else read_through = make_node(p, row::indirection, read, 0, 0);
  return join_through_address(p, r, address, read_through, make_node(p, row::indirection, written, 0, 0), value);
}

// A shared leaf takes a copy of the value it stands for. That value is read more than once:
// its temporary stays taken, and its records carry the mark that keeps its store.
void take_shared_value(Parser& p, std::int32_t leaf) {
  ExpressionState& x = p.expr;
  if (leaf == 0 || x.node(leaf).is_leaf != shared_leaf) return;
  operand_entry& e = x.entry(x.node(leaf).operand_no);
  e = x.entry(x.node(x.node(leaf).extra).operand_no);
  e.opnd_literal_flags |= literal_flag::in_place_left;
  if ((e.s.sy_kind & kind::temporary) != 0) x.kept_temps.push_back(e.s.sy_offset);
  x.node(leaf).is_leaf = 1;
}

}  // namespace

bool push_node(Parser& p, std::int32_t node) {
  auto& s = p.expr.node_stack;
  if (s.size() >= node_stack_room) {
    report(p.diag, msg::parser_node_limit);
    return false;
  }
  s.push_back(node);
  return true;
}

std::int32_t pop_node(Parser& p) {
  auto& s = p.expr.node_stack;
  if (s.empty()) return node_sentinel;
  const std::int32_t n = s.back();
  s.pop_back();
  return n;
}

std::int32_t new_operand(Parser& p) {
  ExpressionState& x = p.expr;
  if (x.operand_counter >= max_operands) {
    report(p.diag, msg::parser_node_limit);
    return 0;
  }
  const std::int32_t o = x.operand_counter++;
  x.entry(o) = operand_entry{};
  return o;
}

std::int32_t make_leaf(Parser& p, std::int32_t operand_no) {
  const std::int32_t n = make_node(p, 0, 0, 0, 0);
  if (n == 0) return 0;
  tree_node& t = p.expr.node(n);
  t.operand_no = operand_no;
  t.is_leaf = 1;
  return n;
}

namespace {

// A leaf over a fresh literal of type class cls.
std::int32_t make_literal_leaf(Parser& p, std::string_view text, std::uint8_t cls) {
  const std::int32_t o = new_operand(p);
  if (o == 0) return 0;
  operand_entry& e = p.expr.entry(o);
  e.set_text(text);
  e.s.sy_value_type = value_type::literal;
  if (p.opt.internal_flag) e.s.sy_place_flags = place_flag::internal;
  e.opnd_literal_type = cls;
  return make_leaf(p, o);
}

bool is_not_row(int r) { return r == row::logical_not; }

// "&&" and "||" used as values: the outermost chain of a value (with the "!" nodes over it) is
// made the condition of "? 1 : 0" with int literals, so that it jumps as a condition does and
// its right operand is reached only when the left one does not decide. 0, or 1 after a message.
int logical_values_by_jumps(Parser& p, std::int32_t& root) {
  ExpressionState& x = p.expr;
  const std::int32_t count = x.node_count;
  for (std::int32_t n = 1; n <= count; ++n) {
    if (x.node(n).is_leaf != 0 || !is_chain_row(x.node(n).op) || chain_jumps(p, n)) continue;
    std::int32_t top = n;
    for (std::int32_t up = x.node(top).parent; up != 0 && (is_chain_row(x.node(up).op) || is_not_row(x.node(up).op));
         up = x.node(top).parent) {
      top = up;
    }
    const std::int32_t parent = x.node(top).parent;
    const std::uint8_t int_class = pass_support::state().int_class;
    const std::int32_t one = make_literal_leaf(p, "1", int_class);
    if (one == 0) return 1;
    const std::int32_t zero = make_literal_leaf(p, "0", int_class);
    if (zero == 0) return 1;
    const std::int32_t question = make_node(p, row::question, top, one, 0);
    if (question == 0) return 1;
    const std::int32_t value = make_node(p, row::colon, question, zero, 0);
    if (value == 0) return 1;
    x.node(value).parent = parent;
    if (parent == 0) {
      root = x.tree_root = value;
    } else if (x.node(parent).left == top) {
      x.node(parent).left = value;
    } else {
      x.node(parent).right = value;
    }
  }
  return 0;
}

}  // namespace

std::int32_t make_zero_leaf(Parser& p) { return make_literal_leaf(p, "0", pass_support::class_char); }

bool normalized_condition(const Parser& p) {
  const StatementState& s = p.stmt;
  if (!s.condition_flag) return false;
  return ((s.statement_context & 0x08) != 0 && s.for_phase == 2) || (s.statement_context & 0x53) != 0;
}

int build_node(Parser& p, int r, std::int32_t extra) {
  ExpressionState& x = p.expr;
  auto take = [&](std::int32_t& n) {
    n = pop_node(p);
    if (n != node_sentinel) return true;
    report(p.diag, msg::syntax_error);
    return false;
  };
  std::int32_t left = 0, right = 0;
  std::int32_t made = 0;
  if (r == row::cast) {
    if (!take(left) || !take(right)) return 1;
    made = make_node(p, r, left, right, extra);
  } else if (r == row::logical_not) {
    if (!take(left)) return 1;
    // (!5 stays a "!" over the literal, which folds as it does in any other expression: an
    // operation on it then folds too, whatever the context.)
    const bool literal_leaf = left != 0 && x.node(left).is_leaf != 0 &&
                              x.entry(x.node(left).operand_no).s.sy_value_type == value_type::literal;
    if ((normalized_condition(p) || x.question_pending) && left != 0 && x.node(left).is_leaf != 0 && !literal_leaf) {
      const std::int32_t zero = make_zero_leaf(p);
      if (zero == 0) return 1;
      left = make_node(p, row::not_equal, left, zero, 0);
      if (left == 0) return 1;
    }
    made = make_node(p, r, left, 0, extra);
  } else if (is_chain_row(r)) {
    if (!take(right) || !take(left)) return 1;
    right = normalize_logical_operand(p, right, false);
    if (right == 0) return 1;
    left = normalize_logical_operand(p, left, false);
    if (left == 0) return 1;
    made = make_node(p, r, left, right, x.logic_chain_counter++);
  } else if (r == row::question) {
    if (extra != 1) {
      report(p.diag, msg::syntax_error);
      return 1;
    }
    std::int32_t f = 0, e = 0, d = 0;
    if (!take(f) || !take(e) || !take(d)) return 1;
    // The condition of "?" is made a comparison or a chain, as an operand of "&&" is: a "!"
    // over anything else would leave a value that nothing tests.
    d = normalize_logical_operand(p, d, false);
    if (d == 0) return 1;
    const std::int32_t m = make_node(p, row::question, d, e, 0);
    if (m == 0) return 1;
    made = make_node(p, row::colon, m, f, 0);
  } else if (plain_row_of(r) >= 0) {
    std::int32_t value = 0, target = 0;
    if (!take(value) || !take(target)) return 1;
    if (subtree_has_call_or_assignment(p, target)) return build_through_address(p, r, target, value);
    const std::int32_t copy = duplicate_subtree(p, target);
    if (copy == 0) return 1;
    const std::int32_t op = make_node(p, plain_row_of(r), copy, value, 0);
    if (op == 0) return 1;
    if (!push_node(p, target) || !push_node(p, op)) return 1;
    if (x.operator_stack.size() >= operator_stack_room) {
      report(p.diag, msg::parser_node_limit);
      return 1;
    }
    const operator_row& a = operator_table[row::assign];
    x.operator_stack.push_back({0, a.is_assignment, a.stack_priority, row::assign});
    return 0;
  } else if (r == row::return_value) {
    left = pop_node(p);
    if (left == node_sentinel) {
      push_node(p, node_sentinel);
      const std::int32_t o = new_operand(p);
      if (o == 0) return 1;
      left = make_leaf(p, o);
      if (left == 0) return 1;
      made = make_node(p, row::return_void, left, 0, extra);
    } else {
      made = make_node(p, r, left, 0, extra);
    }
  } else if (r == row::indirection || r == row::address_of || r == row::negate || r == row::unary_plus ||
             (r >= row::complement && r <= row::size_of) || r == row::switch_value) {
    if (!take(left)) return 1;
    made = make_node(p, r, left, 0, extra);
  } else {
    if (!take(right) || !take(left)) return 1;
    made = make_node(p, r, left, right, extra);
  }
  if (made == 0) return 1;
  return push_node(p, made) ? 0 : 1;
}

std::int32_t duplicate_subtree(Parser& p, std::int32_t root) {
  bool failed = false;
  const std::int32_t c = copy_node(p, root, failed);
  return failed ? 0 : c;
}

int call_operator_handler(Parser& p, int r) {
  ExpressionState& x = p.expr;
  x.node(x.current_node).is_leaf = 1;
  const operator_handler h = operator_table[static_cast<std::size_t>(r)].handler;
  return h == nullptr ? operator_not_yet_translated(p) : h(p);
}

int walk_tree(Parser& p, std::int32_t start) {
  ExpressionState& x = p.expr;
  if (start == 0) return 0;
  const tree_node t = x.node(start);
  if (t.is_leaf != 0) return 0;
  const std::size_t code_mark = p.io.code_buffer.size();
  // A sizeof of a cast measures the cast's type, which its folded node no longer names.
  const std::int32_t measured_cast_type =
      t.op == row::size_of && x.node(t.left).op == row::cast ? x.node(x.node(t.left).right).operand_no : 0;
  int status = 0;
  if (is_assignment_row(t.op) && t.right != 0) {
    status = walk_tree(p, t.right);
    if (status == 0) status = walk_tree(p, t.left);
  } else if (t.op == row::question) {
    if (!enter_question(p, start)) return 1;
    status = walk_tree(p, t.left);
    if (status == 0) {
      question_condition_done(p, start);
      status = walk_tree(p, t.right);
    }
  } else {
    status = walk_tree(p, t.left);
    if (status == 0) status = walk_tree(p, t.right);
  }
  if (status != 0) return status;
  tree_node& n = x.node(start);
  if (n.op == 0) {
    print_plain(p.diag, "Parse Tree Evaluation Error. Operator = 0\n");
    return 1;
  }
  take_shared_value(p, n.left);
  take_shared_value(p, n.right);
  x.current_node = start;
  if (t.op == row::size_of) x.sizeof_cast_type = measured_cast_type;
  status = call_operator_handler(p, n.op);
  if (status != 0) return status;  // the rest of the tree stays unevaluated
  // The operand of sizeof is not evaluated: the records its subtree wrote (which would load
  // it into __oper1 over a value held there) are taken back. They are balanced in the
  // operand numbers, as every subtree's are.
  if (t.op == row::size_of) p.io.code_buffer.resize(std::min(p.io.code_buffer.size(), code_mark));
  tree_node& done = x.node(start);
  done.operand_no = x.node(done.left).operand_no;
  done.left = done.right = done.op = 0;
  return status;
}

int finish_tree(Parser& p, std::int32_t root) {
  ExpressionState& x = p.expr;
  x.condition_root_jumps = normalized_condition(p);
  if (x.condition_root_jumps) {
    const tree_node r = x.node(root);
    const bool test = r.is_leaf == 0 && is_test_row(r.op);
    const bool not_over_test = r.is_leaf == 0 && r.op == row::logical_not && is_test_row(x.node(r.left).op);
    if (!test && !not_over_test) {
      if (r.is_leaf == 0 && r.op == row::logical_not) {
        // !x becomes x == 0: the "!" node itself is the zero leaf.
        const std::int32_t o = new_operand(p);
        if (o == 0) return 1;
        operand_entry& e = x.entry(o);
        e.set_text("0");
        e.s.sy_value_type = value_type::literal;
        if (p.opt.internal_flag) e.s.sy_place_flags = place_flag::internal;
        e.opnd_literal_type = pass_support::class_char;
        x.node(root) = tree_node{.parent = 0, .left = 0, .right = 0, .op = 0, .operand_no = o, .extra = 0, .is_leaf = 1};
        root = make_node(p, row::equal, r.left, root, 0);
      } else {
        const std::int32_t zero = make_zero_leaf(p);
        if (zero == 0) return 1;
        root = make_node(p, row::not_equal, root, zero, 0);
      }
      if (root == 0) return 1;
      x.tree_root = root;
    }
  }
  for (std::int32_t n = 1; n <= x.node_count; ++n) {
    const tree_node& t = x.node(n);
    if (t.operand_no != 0 && t.parent == 0 && n != 0) {
      report(p.diag, msg::syntax_error);
      return 1;
    }
  }
  if (x.skip_evaluation) return 0;
  if (logical_values_by_jumps(p, root) != 0) return 1;
  if (x.node(root).op == row::assign) {
    std::int32_t first = root;
    while (x.node(first).op == row::assign) first = x.node(first).right;
    int status = walk_tree(p, first);
    for (std::int32_t n = x.node(first).parent; status == 0 && n != root && n != 0; n = x.node(n).parent) {
      status = walk_tree(p, n);
    }
    return status != 0 ? status : walk_tree(p, root);
  }
  return walk_tree(p, root);
}

}  // namespace vccpa
