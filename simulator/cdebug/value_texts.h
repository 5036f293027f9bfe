// Value and type texts of C variables, and storing a typed value back into a variable.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "simulator/cdebug/expr_evaluator.h"

namespace vcdebug {

// The value text of a variable (a local read in its frame).
std::string convert_variable_value(c_evaluator& e, const symbol_record& sym);
// The value text of a structure member at base + its offset.
std::string convert_structure_member_value(c_evaluator& e, const symbol_record& member, std::uint32_t base);
// "[Register ][Unsigned ]Base[ Pointer][ Array] ", or "C function ", "Assembly Language Program ".
std::string convert_variable_type(const c_evaluator& e, const symbol_record& sym);
// "[0]" once per dimension.
std::string convert_indexes_to_ascii(const symbol_record& sym);
// The byte when it is printable (32 to 126), else '.'.
char convert_byte_to_ascii(std::uint8_t byte);

// Stores a typed value into the variable: hexadecimal for pointers and integers, decimal
// floating for float and double. 0 when stored (or nothing to store, for a structure or
// function); 1 after "Syntax Error" when the text does not convert, nothing stored.
int store_variable_value(c_evaluator& e, const symbol_record& sym, std::string_view text);
int store_structure_member_value(c_evaluator& e, const symbol_record& member, std::uint32_t base,
                                 std::string_view text);

}  // namespace vcdebug
