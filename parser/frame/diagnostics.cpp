// The message catalogue and the headers that print and count every error and warning.
#include "parser/frame/diagnostics.h"

#include <array>
#include <cstdio>

#include "pass_support/compiler_state.h"

namespace vccpa {

namespace {

// Builds an error row at compile time: the false is the warning flag that report tests. The name
// rule defaults to stored, so a row names one only where its text arguments must be shown another
// way; in a row without %s the rule has no effect.
constexpr message_row err(msg id, std::string_view text, name_rule r = name_rule::stored) {
  return {id, false, r, text};
}
// Builds a warning row, which report prefixes with "Warning : " and leaves out of the error count.
// It takes no name rule, so names in warnings are shown as stored ones, without their first
// character.
constexpr message_row warn(msg id, std::string_view text) { return {id, true, name_rule::stored, text}; }

// The position of a row is its key: message_info indexes this table by the value of the id, so a
// new row must go at the place its id has in enum msg. A text may hold %s and %d only, which
// message_text fills from left to right, and it carries its own newline because report adds none.
// One name rule covers every text argument of the row.
constexpr std::array<message_row, message_count> catalogue{{
    err(msg::operands_incompatible, "Operands Have Incompatible Types\n"),
    err(msg::ascii_character_syntax, "Ascii Character Syntax Error\n"),
    err(msg::syntax_error, "Syntax Error\n"),
    err(msg::missing_semicolon, "Missing Semi-Colon\n"),
    err(msg::missing_bracket, "Missing Bracket\n"),
    err(msg::missing_right_paren, "Missing Right Parenthesis\n"),
    err(msg::illegal_increment_operand, "Illegal Increment Operand\n"),
    err(msg::illegal_decrement_operand, "Illegal Decrement Operand\n"),
    err(msg::illegal_pointer_operation, "Illegal Operation on Pointers\n"),
    err(msg::different_indirection_levels, "Operands Have Different Levels of Indirection\n"),
    err(msg::not_an_array, "Not an Array or Incorrect Number of Indexes\n"),
    err(msg::too_many_temporaries, "Too Many Temporaries.  Break Up Expression\n"),
    err(msg::pointers_different_sizes, "Pointers Point to Different Sizes\n"),
    err(msg::undefined_symbol, "Undefined Symbol -> %s\n", name_rule::undefined),
    err(msg::redefinition_of_symbol, "Redefinition of Symbol -> %s\n"),
    err(msg::illegal_ascii_designator, "Illegal Ascii Designator\n"),
    err(msg::missing_left_brace, "Missing Left Brace\n"),
    err(msg::unrecognized_keyword, "Unrecognized or Missing Keyword\n"),
    err(msg::dimension_count_exceeded, "Maximum Dimension Count Exceeded\n"),
    err(msg::division_by_zero, "Attempted Division by 0\n"),
    err(msg::ascii_string_syntax, "Ascii Character String Syntax Error\n"),
    err(msg::argument_type_not_specified, "Argument Type Not Specified ->%s\n"),
    err(msg::unbalanced_braces, "Unbalanced Braces\n"),
    err(msg::missing_right_brace, "Missing Right Brace\n"),
    err(msg::structure_definition_not_structure, "Structure Definition, Not a Structure -> %s\n"),
    err(msg::multiple_defined_symbol, "Multiple Defined Symbol -> %s\n"),
    err(msg::not_a_structure_member, "Not a Structure Member -> %s\n"),
    err(msg::assignment_different_sizes, "Operands of '=' Point to Different Sizes\n"),
    err(msg::not_a_structure_definition, "Not a Structure Definition -> %s\n"),
    err(msg::illegal_compiler_directive, "Illegal Compiler Directive\n"),
    err(msg::return_type_redefinition, "Redefinition of Function Return Value Type\n"),
    err(msg::too_many_array_initializers, "Too Many Array Initializers\n"),
    err(msg::not_a_structure_pointer, "Not a Structure Pointer\n"),
    err(msg::illegal_switch_argument, "Illegal 'Switch' Argument\n"),
    err(msg::field_width_exceeded, "Maximum Field Width Exceeded\n"),
    err(msg::different_structures, "Structure Pointers Point to Different Structures\n"),
    err(msg::trailing_zero_initializers, "Too Many Array Initializers Due to Trailing 0\n"),
    err(msg::missing_case_colon, "Missing Colon on Case Statement\n"),
    err(msg::missing_left_paren, "Missing Left Parenthesis\n"),
    err(msg::do_while_missing, "Do Loop 'while' Statement Missing\n"),
    err(msg::illegal_break, "Illegal 'break'\n"),
    err(msg::local_array_initialized, "Arrays Inside of Functions Cannot Be Initialized\n"),
    err(msg::pointer_required, "Pointer Required\n"),
    err(msg::illegal_floating_point, "Illegal Floating Point Operation\n"),
    err(msg::label_limit, "Maximum # of Labels per Function (%d) exceeded -> %s\n", name_rule::verbatim),
    err(msg::forward_label_limit, "Maximum # of Forward Referenced Labels per Function (%d) exceeded -> %s\n",
        name_rule::verbatim),
    err(msg::return_size_mismatch, "Function Return Value Size Mismatch\n"),
    err(msg::missing_return_value, "Missing Return Value at End of Function\n"),
    err(msg::too_many_array_indexes, "Too Many Array Indexes\n"),
    err(msg::incorrect_indirection_levels, "Incorrect Number of Levels of Indirection\n"),
    err(msg::not_a_structure, "Not a Structure\n"),
    err(msg::illegal_address_of, "Illegal 'Address of' Operand\n"),
    err(msg::return_type_mismatch, "Function Return Value Type Mismatch\n"),
    err(msg::one_indirection_level, "Only 1 Level of Indirection Allowed\n"),
    err(msg::illegal_continue, "Illegal 'continue'\n"),
    err(msg::case_not_in_switch, "Case Not in Switch\n"),
    err(msg::illegal_null_dimension, "Illegal Null Dimension\n"),
    err(msg::not_a_function, "Operand Not a Function ->%s\n"),
    err(msg::structure_return_value, "Structures Not Allowed as Function Return Values\n"),
    err(msg::unknown_prototype, "Unknown Function Prototype Specification\n"),
    err(msg::duplicate_case, "Duplicate 'Switch' Case\n"),
    err(msg::not_a_local, "Not a Local -> %s\n"),
    err(msg::not_an_argument, "Not a Function Argument -> %s\n"),
    err(msg::union_inside_structure, "Unions Inside of Structures are Unimplemented\n"),
    err(msg::union_bit_fields, "Unions Containing Bit Fields are Unimplemented\n"),
    err(msg::union_initialized, "Unions May Not Be Initialized\n"),
    err(msg::register_address_of, "Can't Take the 'Address of' a Register\n"),
    err(msg::nested_function_names, "Maximum # of Nested Function Names (%d) Exceeded\n"),
    err(msg::illegal_assignment, "Illegal Assignment\n"),
    err(msg::initializer_not_function, "Initialization Value Not a Function\n"),
    err(msg::forward_structure_pointer, "Forward Referenced Structures Must Be Pointers\n"),
    err(msg::nested_structure_pointer, "Nested Structure of Same Type Must Be a Pointer\n"),
    err(msg::forward_structure_limit, "Maximum # of Forward Referenced Structures (%d) Exceeded\n"),
    err(msg::parser_node_limit, "Internal Limit. Maximum Parser Node Size Exceeded\n"),
    err(msg::structure_never_defined, "Structure Type '%s' was Never Defined\n", name_rule::verbatim),
    err(msg::illegal_octal_character, "Illegal Octal Character\n"),
    err(msg::illegal_hex_character, "Illegal Hex Character\n"),
    err(msg::illegal_decimal_character, "Illegal Decimal Character\n"),
    err(msg::illegal_float_character, "Illegal Floating Point Character\n"),
    err(msg::argument_type_mismatch, "Function Argument #%d Type Mismatch\n"),
    err(msg::argument_structure_mismatch, "Function Argument #%d Structure Mismatch\n"),
    err(msg::argument_indirection_mismatch, "Function Argument #%d Indirection Mismatch\n"),
    err(msg::void_argument_list, "Function Declared as 'void' Argument List\n"),
    err(msg::argument_count, "Incorrect # of Function Arguments\n"),
    err(msg::illegal_label_first_character, "Illegal Label First Character\n"),
    err(msg::argument_redefinition, "Redefinition of Function Argument ->%s\n"),
    err(msg::internal_external_data, "Internal/External Data Mismatch\n"),
    err(msg::external_initialized, "Can't Initialize an External\n"),
    err(msg::internal_external_structure, "Internal/External Structure Mismatch\n"),
    err(msg::unbalanced_else, "Unbalanced 'else'\n"),
    err(msg::forward_structure_undefined, "Forward Referenced Structure Never Defined ->%s\n"),
    err(msg::missing_type_specifier, "Syntax Error or Missing Type Specifier\n"),
    err(msg::illegal_section_name, "Illegal Section Name\n"),
    err(msg::initializer_brace_levels, "Initialization Braces Must be Nested %d Levels\n"),
    err(msg::keyword_expected, "Keyword Expected\n"),
    err(msg::initializers_or_right_brace, "Too Many Array Initializers or Missing Right Brace\n"),
    err(msg::banked_data_mismatch, "Banked/Non-Banked Data Mismatch\n"),
    err(msg::argument_banked_mismatch, "Function Argument #%d Banked Mismatch\n"),
    err(msg::structure_copy, "Structure -> Structure Copy Not Implemented\n"),
    err(msg::unknown_section_modifier, "Unknown Section Modifier\n"),
    err(msg::three_byte_pointer_cast, "Can't Cast a 3 Byte Pointer\n"),
    // Listed among the errors, but the declarator gives it as a warning: shadowing a local or
    // an argument in an inner block is valid C and must not fail the compilation.
    warn(msg::hides_function_argument, "Declaration Hides Function Argument\n"),
    err(msg::reserved_keyword, "Illegal Use of Reserved Keyword -> %s\n"),
    err(msg::array_size, "Illegal Array Size\n"),
    err(msg::frame_size, "Local Variables Exceed 65535 Bytes\n"),
    err(msg::not_a_constant, "Not a Constant Expression -> %s\n", name_rule::undefined),
    err(msg::structure_size, "Structure Exceeds 65535 Bytes\n"),
    err(msg::unknown_array_size, "Size of Array Unknown -> %s\n", name_rule::undefined),
    err(msg::structure_argument, "Structures Not Allowed as Function Arguments\n"),
    err(msg::local_structure_initialized, "Structures Inside of Functions Cannot Be Initialized\n"),
    warn(msg::never_used, "'%s' Never Used in Function '%s'\n"),
    warn(msg::not_assigned, "'%s' Hasn't Been Assigned a Value\n"),
    warn(msg::declared_const, "'%s' Declared as 'const'\n"),
}};

// Compares each row's id with its index. A row inserted or dropped in the middle shifts the rows
// after it and makes this false, where otherwise every later id would fetch its neighbour's text
// and warning flag.
constexpr bool rows_in_enum_order() {
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    if (static_cast<std::size_t>(catalogue[i].id) != i) return false;
  }
  return true;
}
// Runs the check during compilation, so a misplaced row stops the build and message_info needs no
// search or test at run time.
static_assert(rows_in_enum_order(), "catalogue rows must follow the order of enum msg");

// Turns a name argument into the text the user reads, by the rule of the message's row. The result
// is a copy, so it doesn't depend on the caller's buffer.
std::string shown_name(std::string_view name, name_rule rule) {
  switch (rule) {
    // The first character is dropped whatever it is: "_count" is shown as "count", and so would
    // "xcount" be. stored_name cuts first, so at most 31 characters are shown.
    case name_rule::stored:
      name = stored_name(name);
      // substr(1) throws on an empty view, so an empty name is passed through as it is.
      return std::string(name.empty() ? name : name.substr(1));
    case name_rule::undefined:
      name = stored_name(name);
      // Here the first character goes only if it is an underscore: "_count" and "count" both show
      // as "count". A name without one can therefore show all 32 characters.
      return std::string(!name.empty() && name[0] == '_' ? name.substr(1) : name);
    // The text is shown whole, neither cut at a NUL or at 32 characters nor stripped of its first
    // character.
    case name_rule::verbatim:
      return std::string(name);
  }
  // Reached only by a rule value that none of the cases handles; the name is then shown as
  // nothing.
  return {};
}

}  // namespace

void Console::put(std::string_view text) {
  // The capture buffer wins over the stream: while it is set, nothing reaches the stream. With
  // neither set the text is dropped silently.
  if (capture != nullptr) {
    capture->append(text);
  } else if (stream != nullptr) {
    // Written by length, so the view needs no closing NUL and a '%' in the text is not taken as a
    // format.
    std::fwrite(text.data(), 1, text.size(), stream);
  }
}

// Direct indexing with no range check: the id must be an enumerator that has a row. The reference
// is to the constant table and stays valid for the whole run.
const message_row& message_info(msg id) { return catalogue[static_cast<std::size_t>(id)]; }

// Cuts a name at its first NUL, then to 32 characters, so a view over a whole fixed-size field
// yields just the name in it. The result points into the caller's storage and must not outlive it.
std::string_view stored_name(std::string_view name) {
  if (const auto nul = name.find('\0'); nul != std::string_view::npos) name = name.substr(0, nul);
  return name.substr(0, 32);
}

// Expands a row's text without its header. For never_used with "_i" and "_main" the stored rule
// gives "'i' Never Used in Function 'main'" and a newline.
std::string message_text(msg id, std::initializer_list<message_arg> args) {
  const message_row& row = message_info(id);
  std::string out;
  auto next = args.begin();
  for (std::size_t i = 0; i < row.text.size(); ++i) {
    const char c = row.text[i];
    // Only %s and %d are placeholders; any other '%', also one at the very end, is copied as it
    // stands. The length test keeps the look at the following character inside the text.
    if (c == '%' && i + 1 < row.text.size() && (row.text[i + 1] == 's' || row.text[i + 1] == 'd')) {
      if (next != args.end()) {
        // The argument's own type decides how it is printed, not the letter after the '%', so the
        // order of the arguments must match the text. Inserted names go straight to the output and
        // are not searched for placeholders.
        out += next->is_number ? std::to_string(next->number) : shown_name(next->text, row.names);
        ++next;
      }
      // Steps over the letter of the placeholder. This happens without an argument too, so a
      // missing one leaves a gap rather than a raw "%s"; surplus arguments are ignored.
      ++i;
      continue;
    }
    out += c;
  }
  return out;
}

void report(Diagnostics& d, msg id, std::initializer_list<message_arg> args) {
  const message_row& row = message_info(id);
  char number[16];
  // Pads the number to five places so that the headers line up; a longer number is printed in
  // full.
  std::snprintf(number, sizeof number, "%5d", d.line_number);
  std::string line = d.source_file_name + " : Line # " + number + " : ";
  if (row.warning) {
    line += "Warning : ";
    ++d.warning_count;
  } else {
    // Errors are counted in the shared compiler state, which error_count reads, while warnings are
    // counted in the Diagnostics passed in.
    ++pass_support::state().error_count;
  }
  line += message_text(id, args);
  // The message is counted before this test, so an error without a console still shows in
  // error_count. Header and text go out in a single put.
  if (d.console != nullptr) d.console->put(line);
}

// Reads the shared count, so it covers errors reported through every Diagnostics object.
int error_count() { return pass_support::state().error_count; }

// Prints the text with no header, no added newline and no effect on either count.
void print_plain(Diagnostics& d, std::string_view text) {
  if (d.console != nullptr) d.console->put(text);
}

}  // namespace vccpa
