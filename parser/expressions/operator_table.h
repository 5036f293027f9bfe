// The 59 operator rows of the expression parser: priorities, assignment mark and handler.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vccpa {

struct Parser;

// A handler evaluates the node expression().current_node; 0 lets the walk go on.
using operator_handler = int (*)(Parser& p);

struct operator_row {
  std::string_view name;
  std::int32_t input_priority;
  std::int32_t stack_priority;
  std::int32_t is_assignment;
  operator_handler handler;  // null: never evaluated (")" and "]")
};

// Row numbers.
namespace row {
inline constexpr int open_paren = 0, close_paren = 1, index = 2, close_bracket = 3, member = 4,
                     member_ptr = 5, indirection = 6, address_of = 7, negate = 8, logical_not = 9,
                     complement = 10, pre_inc = 11, pre_dec = 12, post_inc = 13, post_dec = 14, size_of = 15,
                     mult = 16, div = 17, mod = 18, add = 19, sub = 20, shift_right = 21, shift_left = 22,
                     less = 23, greater = 24, less_equal = 25, greater_equal = 26, equal = 27, not_equal = 28,
                     bit_and = 29, bit_xor = 30, bit_or = 31, logical_and = 32, logical_or = 33, question = 34,
                     colon = 35, assign = 36, add_assign = 37, sub_assign = 38, mult_assign = 39,
                     div_assign = 40, mod_assign = 41, shift_right_assign = 42, shift_left_assign = 43,
                     and_assign = 44, xor_assign = 45, or_assign = 46, comma = 47, return_value = 48, cast = 49,
                     call = 50, switch_value = 51, deref_level = 52, return_void = 53, evaluated = 54,
                     not_applied = 55, and_under_not = 56, or_under_not = 57, unary_plus = 58;
}  // namespace row

inline constexpr std::size_t operator_rows = 59;
extern const std::array<operator_row, operator_rows> operator_table;

// The plain row of a compound assignment row (37 to 46), else -1.
int plain_row_of(int compound_row);
bool is_comparison_row(int r);     // 23 to 28
bool is_assignment_row(int r);     // 36 to 46

// Handlers of the rows whose translation is still to be built: a counted error that names the
// operator, so that no expression using it produces a file.
int operator_not_yet_translated(Parser& p);

}  // namespace vccpa
