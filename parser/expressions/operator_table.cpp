// The operator rows and the placeholder handler of the rows not yet translated.
#include "parser/expressions/operator_table.h"

#include <cstdio>
#include <string>

#include "parser/expressions/arithmetic_operators.h"
#include "parser/expressions/assignment.h"
#include "parser/expressions/increments.h"
#include "parser/expressions/indexing.h"
#include "parser/expressions/member_access.h"
#include "parser/expressions/calls.h"
#include "parser/expressions/conditional_cast.h"
#include "parser/expressions/conditions.h"
#include "parser/frame/parser.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace {

// Returning 0 counts as success, so walk_tree goes on and gives the node its left child's operand
// number: a "(not applied)" node passes its operand's value up unchanged.
int does_nothing(Parser&) { return 0; }

}  // namespace

// Indexed by the row:: constants, so the order here must match them; names repeat ("*" is row 6
// and row 16) and cannot identify a row. From "*" (33, 34) to "||" (15, 16) the stack priority is
// one above the input priority; for the prefix, "?", ":" and assignment rows it is one below. A
// null handler makes call_operator_handler report the operator as not yet translated.
const std::array<operator_row, operator_rows> operator_table = {{
    {"(", 39, 40, 0, does_nothing},
    {")", 39, 40, 0, nullptr},
    {"[", 39, 40, 0, emit_index},
    {"]", 39, 40, 0, nullptr},
    {".", 39, 40, 0, emit_member},
    {"->", 39, 40, 0, emit_member_ptr},
    {"*", 38, 37, 0, indirection_operator},
    {"&", 38, 37, 0, address_of_operator},
    {"-", 38, 37, 0, handle_negate},
    {"!", 38, 37, 0, handle_logical_not},
    {"~", 38, 37, 0, handle_complement},
    {"++", 38, 37, 0, pre_increment_operator},
    {"--", 38, 37, 0, pre_decrement_operator},
    {"++", 38, 37, 0, post_increment_operator},
    {"--", 38, 37, 0, post_decrement_operator},
    {"sizeof", 38, 37, 0, handle_sizeof},
    {"*", 33, 34, 0, handle_mult},
    {"/", 33, 34, 0, handle_div},
    {"%", 33, 34, 0, handle_mod},
    {"+", 31, 32, 0, handle_add},
    {"-", 31, 32, 0, handle_sub},
    {">>", 29, 30, 0, handle_shift_right},
    {"<<", 29, 30, 0, handle_shift_left},
    {"<", 27, 28, 0, handle_less},
    {">", 27, 28, 0, handle_greater},
    {"<=", 27, 28, 0, handle_less_equal},
    {">=", 27, 28, 0, handle_greater_equal},
    {"==", 25, 26, 0, handle_equal},
    {"!=", 25, 26, 0, handle_not_equal},
    {"&", 23, 24, 0, handle_bit_and},
    {"^", 21, 22, 0, handle_bit_xor},
    {"|", 19, 20, 0, handle_bit_or},
    {"&&", 17, 18, 0, handle_logical_and},
    {"||", 15, 16, 0, handle_logical_or},
    {"?", 14, 13, 0, handle_question},
    {":", 12, 11, 0, handle_colon},
    {"=", 10, 9, 1, assign_operator},
    {"+=", 10, 9, 1, handle_add},
    {"-=", 10, 9, 1, handle_sub},
    {"*=", 10, 9, 1, handle_mult},
    {"/=", 10, 9, 1, handle_div},
    {"%=", 10, 9, 1, handle_mod},
    {">>=", 10, 9, 1, handle_shift_right},
    {"<<=", 10, 9, 1, handle_shift_left},
    {"&=", 10, 9, 1, handle_bit_and},
    {"^=", 10, 9, 1, handle_bit_xor},
    {"|=", 10, 9, 1, handle_bit_or},
    {",", 8, 7, 0, comma_operator},
    {"return", 5, 6, 0, return_operator},
    {"(cast)", 38, 37, 0, handle_cast},
    {"(call)", 0, 0, 0, call_operator},
    {"switch", 4, 3, 0, switch_operator},
    {"(address)", 0, 0, 0, deref_level_operator},
    {"return", 0, 0, 0, return_void_operator},
    {"(evaluated)", 0, 0, 0, evaluated_operator},
    {"(not applied)", 0, 0, 0, does_nothing},
    {"&&", 0, 0, 0, handle_logical_and},
    {"||", 0, 0, 0, handle_logical_or},
    {"+", 38, 37, 0, handle_unary_plus},
}};

int plain_row_of(int compound_row) {
  // Listed in the order of the rows add_assign to or_assign, since the position is the only link
  // between the two: ">>=" is row 42, 42 - 37 = 5, and plain[5] is shift_right.
  static constexpr int plain[] = {row::add,         row::sub,        row::mult,    row::div,     row::mod,
                                  row::shift_right, row::shift_left, row::bit_and, row::bit_xor, row::bit_or};
  // Plain "=" (row 36) also gives -1, which build_node relies on: a result of 0 or more makes it
  // rewrite the node as an assignment of the plain operation.
  if (compound_row < row::add_assign || compound_row > row::or_assign) return -1;
  return plain[compound_row - row::add_assign];
}

// Holds only while the six comparison rows stay contiguous in the numbering.
bool is_comparison_row(int r) { return r >= row::less && r <= row::not_equal; }
// Plain "=" counts here, unlike in plain_row_of; walk_tree evaluates the right child first for
// these rows. Increments and decrements are not included.
bool is_assignment_row(int r) { return r >= row::assign && r <= row::or_assign; }

int operator_not_yet_translated(Parser& p) {
  // The row is still readable here, because walk_tree clears op only after a handler has returned
  // 0.
  const int op = p.expr.node(p.expr.current_node).op;
  char number[16];
  std::snprintf(number, sizeof number, "%5d", p.diag.line_number);
  std::string line = p.diag.source_file_name + " : Line # " + number + " : Operator '" +
                     std::string(operator_table[static_cast<std::size_t>(op)].name) + "' Not Yet Translated\n";
  ++pass_support::state().error_count;
  print_plain(p.diag, line);
  // A nonzero status makes walk_tree return at once, leaving the parent nodes unevaluated.
  return 1;
}

}  // namespace vccpa
