// The parse tree of one expression: making nodes from reduced operators (with the rewrites of
// compound assignments, logical operands and conditions), copying subtrees, and the walk that
// evaluates the tree through the operator handlers.
#pragma once

#include <cstdint>

namespace vccpa {

struct Parser;

// Node stack of the operator-precedence parser. pop_node returns node_sentinel when empty.
bool push_node(Parser& p, std::int32_t node);
std::int32_t pop_node(Parser& p);

// A fresh operand entry (cleared) and its number, or 0 after the limit message.
std::int32_t new_operand(Parser& p);
// A leaf over operand n, or 0 after the limit message.
std::int32_t make_leaf(Parser& p, std::int32_t operand_no);
// A leaf over a fresh literal 0, or 0 after the limit message.
std::int32_t make_zero_leaf(Parser& p);

// Make the node of one reduced operator entry and push it: 0, or 1 after a message.
int build_node(Parser& p, int row, std::int32_t extra);
// Copy the subtree at root; the copy's root is returned (0 after a message).
std::int32_t duplicate_subtree(Parser& p, std::int32_t root);
// Normalise the root of a statement condition, check the tree and evaluate it: 0, or 1.
int finish_tree(Parser& p, std::int32_t root);
// Evaluate the subtree at start: 0, or the failing handler's status.
int walk_tree(Parser& p, std::int32_t start);
// Evaluate current_node with the handler of row r.
int call_operator_handler(Parser& p, int r);

// The condition being parsed is a statement condition whose root is made a comparison.
bool normalized_condition(const Parser& p);

}  // namespace vccpa
