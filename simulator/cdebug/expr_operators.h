// The operator table of the C expression evaluator and what its operator routines share.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "simulator/cdebug/expr_evaluator.h"

namespace vcdebug {

using operator_routine = int (*)(c_evaluator&);

// How the parser builds the node of an operator row.
enum class node_builder : std::uint8_t {
  none,                 // never built: error 3
  equals,               // binary: right operand on top, left below it
  pointer,              // unary: the top operand
  semi_colon,           // the top operand, and the one below it when there is one
  function_left_paren,  // as semi_colon
};

// One row of the operator table. A row without a routine but with a text shows
// "Operation 'text' Not Implemented" when the walk reaches it.
struct operator_row {
  int input_priority;
  int stack_priority;
  bool right_associative;
  operator_routine routine;
  node_builder builder;
  std::string_view text;
};

inline constexpr std::size_t operator_rows = 73;
extern const std::array<operator_row, operator_rows> cctbl;

// Rows the parser and the operators name.
namespace row {
inline constexpr int semi_colon = 2;
inline constexpr int left_paren = 3;
inline constexpr int left_bracket = 5;
inline constexpr int decimal_point = 7;
inline constexpr int structure_member = 8;
inline constexpr int pointer = 9;
inline constexpr int address_of = 10;
inline constexpr int unary_neg = 11;
inline constexpr int unary_zero_or_one = 12;
inline constexpr int unary_not = 13;
inline constexpr int multiplication = 19;
inline constexpr int division = 20;
inline constexpr int modulus = 21;
inline constexpr int addition = 22;
inline constexpr int subtraction = 23;
inline constexpr int right_shift = 24;
inline constexpr int left_shift = 25;
inline constexpr int bit_and = 32;
inline constexpr int bit_xor = 33;
inline constexpr int bit_or = 34;
inline constexpr int equals = 39;
inline constexpr int comma = 50;
inline constexpr int function_left_paren = 72;
}  // namespace row

// Calls the routine of the node's row (the walk's only way into the operators).
int run_operator_routine(c_evaluator& e, parse_node& node);

// Pointer kinds 1, 2, 4 and 8 (first attribute byte 3 without 0x10) are never scaled.
bool plain_pointer_kind(const symbol_record& sym);
// The result node takes the operator node's place under its parent (nothing at the root).
void take_place(parse_node& op, parse_node& result);
// Clears the structural status bits named, then sets one.
void update_status(c_evaluator& e, std::uint32_t cleared, std::uint32_t set);
// The type code of a value read, by its value kind (none for an address or no value).
std::uint8_t type_from_kind(std::uint32_t kind);
// The size a structure's elements step by, from its template; false after the message
// (an unknown template, or a size of 0, which pointer arithmetic cannot step by: error 344).
bool structure_step(c_evaluator& e, const symbol_record& sym, std::uint32_t& size);
// The node is an operand.
inline bool is_operand(const parse_node* n) { return n != nullptr && n->node_kind == operand_kind; }

// The structural operators.
int oper_address_of(c_evaluator& e);
int oper_pointer(c_evaluator& e);
int oper_left_bracket(c_evaluator& e);
int oper_decimal_point(c_evaluator& e);
int oper_structure_member(c_evaluator& e);

}  // namespace vcdebug
