// The parser's diagnostics: the message catalogue, the error and warning headers and counts.
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vccpa {

// Where the pass's standard output goes: the stream, or a string a test or the fuzz target reads.
struct Console {
  std::FILE* stream = stdout;
  std::string* capture = nullptr;  // when set, text is appended here instead
  void put(std::string_view text);
};

// Every message that goes through the error or warning header, in catalogue order.
enum class msg : std::uint8_t {
  operands_incompatible,
  ascii_character_syntax,
  syntax_error,
  missing_semicolon,
  missing_bracket,
  missing_right_paren,
  illegal_increment_operand,
  illegal_decrement_operand,
  illegal_pointer_operation,
  different_indirection_levels,
  not_an_array,
  too_many_temporaries,
  pointers_different_sizes,
  undefined_symbol,
  redefinition_of_symbol,
  illegal_ascii_designator,
  missing_left_brace,
  unrecognized_keyword,
  dimension_count_exceeded,
  division_by_zero,
  ascii_string_syntax,
  argument_type_not_specified,
  unbalanced_braces,
  missing_right_brace,
  structure_definition_not_structure,
  multiple_defined_symbol,
  not_a_structure_member,
  assignment_different_sizes,
  not_a_structure_definition,
  illegal_compiler_directive,
  return_type_redefinition,
  too_many_array_initializers,
  not_a_structure_pointer,
  illegal_switch_argument,
  field_width_exceeded,
  different_structures,
  trailing_zero_initializers,
  missing_case_colon,
  missing_left_paren,
  do_while_missing,
  illegal_break,
  local_array_initialized,
  pointer_required,
  illegal_floating_point,
  label_limit,
  forward_label_limit,
  return_size_mismatch,
  missing_return_value,
  too_many_array_indexes,
  incorrect_indirection_levels,
  not_a_structure,
  illegal_address_of,
  return_type_mismatch,
  one_indirection_level,
  illegal_continue,
  case_not_in_switch,
  illegal_null_dimension,
  not_a_function,
  structure_return_value,
  unknown_prototype,
  duplicate_case,
  not_a_local,
  not_an_argument,
  union_inside_structure,
  union_bit_fields,
  union_initialized,
  register_address_of,
  nested_function_names,
  illegal_assignment,
  initializer_not_function,
  forward_structure_pointer,
  nested_structure_pointer,
  forward_structure_limit,
  parser_node_limit,
  structure_never_defined,
  illegal_octal_character,
  illegal_hex_character,
  illegal_decimal_character,
  illegal_float_character,
  argument_type_mismatch,
  argument_structure_mismatch,
  argument_indirection_mismatch,
  void_argument_list,
  argument_count,
  illegal_label_first_character,
  argument_redefinition,
  internal_external_data,
  external_initialized,
  internal_external_structure,
  unbalanced_else,
  forward_structure_undefined,
  missing_type_specifier,
  illegal_section_name,
  initializer_brace_levels,
  keyword_expected,
  initializers_or_right_brace,
  banked_data_mismatch,
  argument_banked_mismatch,
  structure_copy,
  unknown_section_modifier,
  three_byte_pointer_cast,
  hides_function_argument,
  reserved_keyword,
  array_size,  // a dimension below 1, or an object larger than the address space
  frame_size,  // the locals of a function larger than the address space
  not_a_constant,  // a name where a constant expression is required (a case label, a dimension)
  structure_size,  // a structure or union larger than the address space
  unknown_array_size,  // sizeof of an array declared without its size
  structure_argument,     // a structure parameter passed by value
  local_structure_initialized,  // an initializer on a structure object inside a function
  // warnings
  never_used,
  not_assigned,
  declared_const,
};

// How the names given to a message are printed.
enum class name_rule : std::uint8_t {
  stored,      // a stored name, printed from its second character
  undefined,   // the first character is dropped only when it is '_'
  verbatim,    // printed exactly as given
};

struct message_row {
  msg id;
  bool warning;
  name_rule names;
  std::string_view text;  // %s a name, %d a number, in order
};

inline constexpr std::size_t message_count = static_cast<std::size_t>(msg::declared_const) + 1;
const message_row& message_info(msg id);

// One argument of a message: a name or a number.
struct message_arg {
  message_arg(std::string_view s) : text(s) {}
  message_arg(const char* s) : text(s) {}
  message_arg(const std::string& s) : text(s) {}
  message_arg(long n) : is_number(true), number(n) {}
  message_arg(int n) : is_number(true), number(n) {}
  bool is_number = false;
  long number = 0;
  std::string_view text;
};

struct Diagnostics {
  Console* console = nullptr;
  std::string source_file_name;  // set by .filename and .endinc; empty until then
  int line_number = 1;           // line of the input the cursor has reached
  int warning_count = 0;
  // errors are counted in pass_support::state().error_count
};

// A stored name as a message shows it: at most 32 characters, cut at a NUL.
std::string_view stored_name(std::string_view name);

// The message line without its header: the text with the arguments put in.
std::string message_text(msg id, std::initializer_list<message_arg> args = {});
// Header ("%s : Line # %5d : ", plus "Warning : " for a warning), the message, and the count.
void report(Diagnostics& d, msg id, std::initializer_list<message_arg> args = {});
int error_count();

// A message outside the catalogue (fatal conditions, the pass's own checks): printed as given,
// not counted.
void print_plain(Diagnostics& d, std::string_view text);

}  // namespace vccpa
