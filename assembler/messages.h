// The assembler's line messages: the message table and the one-line error latch.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vasm {

// One list, VASM_MESSAGES, describes the line messages, and code that expands it with its own X
// and ISA gets a matching piece: here the enumerators of Msg, and in the implementation the table
// rows that message_row returns. Both follow the order of the list, so a Msg value is the index of
// its row. raise and raise_text put a text into ErrorLatch, where the first one stays until
// clear() empties it.
struct Assembler;

// X(name, text, acts only in the final pass); ISA(name, isa::Message name) for the messages of
// the instruction set, whose text and pass come from its table (assembler/isa/messages.h).
#define VASM_MESSAGES \
  ISA(illegal_register, illegal_register) \
  ISA(syntax_error, syntax_error) \
  ISA(cant_resolve_operand, cant_resolve_operand) \
  ISA(illegal_addressing_mode, illegal_addressing_mode) \
  X(illegal_argument, "ILLEGAL ARGUMENT", false) \
  X(multiple_defined_symbol, "MULTIPLE DEFINED SYMBOL", false) \
  ISA(illegal_mnemonic, illegal_mnemonic) \
  X(multiple_externals, "MULTIPLE EXTERNALS IN SAME OPERAND", false) \
  X(hex_and_symbol_identical, "HEX # AND SYMBOL ARE IDENTICAL", true) \
  ISA(too_large, too_large) \
  X(undefined_symbol, "UNDEFINED SYMBOL", false) \
  ISA(relative_jump_too_large, relative_jump_too_large) \
  X(illegal_ascii_designator, "ILLEGAL ASCII DESIGNATOR", false) \
  ISA(extra_characters, extra_characters) \
  X(attempted_division_by_0, "ATTEMPTED DIVISION BY 0", true) \
  X(cant_recognize_number_base, "CAN'T RECOGNIZE NUMBER BASE", false) \
  X(tokens_not_in_same_segment, "OPERAND TOKENS NOT IN SAME SEGMENT", false) \
  X(label_value_changed, "LABEL VALUE CHANGED BETWEEN PASSES", false) \
  X(cond_unbalance, "NESTED CONDITIONAL ASSEMBLY UNBALANCE DETECTED", false) \
  ISA(illegal_external_reference, illegal_external_reference) \
  X(not_enough_parameters, "NOT ENOUGH PARAMETERS", false) \
  X(illegal_label_1st_character, "ILLEGAL LABEL 1ST CHARACTER", false) \
  X(max_externals_exceeded, "MAXIMUM EXTERNAL SYMBOL COUNT EXCEEDED", false) \
  X(illegal_nested_include, "ILLEGAL NESTED INCLUDE", false) \
  X(non_existent_include_file, "NON-EXISTENT INCLUDE FILE", false) \
  X(macro_stack_overflow, "MACRO STACK OVERFLOW", false) \
  X(nested_section_unbalance, "NESTED SECTION UNBALANCE", false) \
  X(label_illegal_here, "A LABEL IS ILLEGAL ON THIS INSTRUCTION", false) \
  X(code_not_allowed_in_section, "CODE AND DATA GENERATION NOT ALLOWED IN CURRENT SECTION", false) \
  X(macro_name_on_same_line, "MACRO NAME MUST APPEAR ON SAME LINE AS MACRO DEFINITION", false) \
  X(illegal_local_label, "ILLEGAL LOCAL LABEL", false) \
  X(missing_label, "MISSING LABEL", false) \
  X(missing_endmod, "MISSING 'ENDMOD' DIRECTIVE.  ASSEMBLY TERMINATED.", false) \
  X(missing_module, "MISSING 'MODULE' DIRECTIVE.  ASSEMBLY TERMINATED", false) \
  X(module_in_include, "'MODULE' CAN'T BE IN 'INCLUDE' FILE.  ASSEMBLY TERMINATED", false) \
  X(endmod_in_include, "'ENDMOD' CAN'T BE IN 'INCLUDE' FILE.  ASSEMBLY TERMINATED", false) \
  X(missing_macro_delimiter, "MISSING DELIMITER IN MACRO CALL LINE", false) \
  ISA(illegal_mnemonic_for_syntax, illegal_mnemonic_for_syntax) \
  ISA(illegal_addressing_for_chip, illegal_addressing_for_chip) \
  ISA(branch_outside_section, branches_within_section) \
  X(ascii_string_too_long, "ASCII STRING IS TOO LONG", true) \
  X(label_not_defined_on_pass_1, "LABEL WAS NOT DEFINED ON PASS 1. (MIGHT CAUSE OTHER ERRORS)", false) \
  X(label_not_var, "LABEL WAS PREVIOUSLY DEFINED AS OTHER THAN 'var'", false) \
  X(label_external_and_section, "LABEL CANNOT BE DEFINED BOTH EXTERNALLY AND AS A SECTION", false) \
  X(linker_only_adds_to_external, "LINKER WILL ONLY 'ADD' TO AN EXTERNAL", false) \
  X(subtracting_too_many, "SUBTRACTING TOO MANY OPERANDS", true) \
  X(org_with_offset, "ORG'S CANNOT BE USED ALONG WITH SECTION OFFSET MODIFIERS", false) \
  X(org_with_indirect, "ORG'S CANNOT BE USED ALONG WITH SECTION INDIRECT MODIFIERS", false) \
  X(substring_beyond_line, "SUB-STRING POSITION BEYOND END OF LINE", false) \
  X(block_size_too_large, "BLOCK SIZE TOO LARGE.  USE '.BLKB'", false) \
  X(relocation_out_of_range, "RELOCATION OUT OF RANGE.  USE '.BLKB'", false) \
  X(label_not_equ, "LABEL WAS PREVIOUSLY DEFINED AS OTHER THAN 'equ'", false) \
  X(number_too_negative, "NUMBER IS TOO NEGATIVE", false) \
  X(cannot_add_to_external_equal, "CANNOT ADD/SUBTRACT TO EXTERNAL EQUAL OPERAND", false) \
  X(symbol_not_defined_by_compiler, "SYMBOL NOT DEFINED BY COMPILER", false) \
  X(filename_not_defined_on_pass_1, "FILENAME NOT DEFINED ON PASS 1", false) \
  X(operand_not_8bit_relocatable, "OPERAND MUST BE DEFINED AS AN 8 BIT RELOCATABLE VALUE", true) \
  X(missing_right_angle_bracket, "MISSING RIGHT ANGLE BRACKET", false) \
  X(endm_outside_macro, "'ENDM' OR 'MACEND' OUTSIDE OF A MACRO", false) \
  X(macro_not_defined_yet, "MACRO MUST BE DEFINED BEFORE IT CAN BE USED", false) \
  X(macro_previously_defined, "MACRO PREVIOUSLY DEFINED", false) \
  X(line_too_long, "LINE TOO LONG (MORE THAN 510 CHARACTERS)", false)


// Values are numbered from 0 in list order, so syntax_error is 1 and illegal_argument is 4. An
// entry added in the middle renumbers those after it, and the table follows because it expands the
// same list. The one-byte type leaves room for 256 values, count included.
enum class Msg : std::uint8_t {
#define X(name, text, final_only) name,
// The two names may differ: branch_outside_section takes its text from the instruction set's
// branches_within_section. Msg uses the first.
#define ISA(name, isa_name) name,
  // As numbering starts at 0, the count that follows the last entry equals the number of messages
  // and gives the table its size.
  VASM_MESSAGES
#undef ISA
#undef X
  count
};

// A row points to its text and does not own it, so the text must last as long as the table and end
// with a NUL: raise copies it into a string without knowing a length.
struct MessageRow {
  const char* text;
  // When set, raise ignores the message unless pass_number is 2. ATTEMPTED DIVISION BY 0 raised in
  // pass 1 therefore leaves no trace.
  bool final_pass_only;
};

// The index is not range-checked, so Msg::count must not be passed.
const MessageRow& message_row(Msg m);

// The latch: the first message raised while a line is assembled wins.
struct ErrorLatch {
  // This flag, not the text, tells whether the latch is taken. EXIT with an empty string latches
  // an empty text, and later messages of the line still lose to it.
  bool line_error_flag = false;
  // An owned copy, because raise_text is handed a view that may point into the source line or a
  // local string.
  std::string line_error_text;

  // Flag and text go back together. As long as the flag stays set, further messages are dropped,
  // so a latch not cleared between lines would let one line's message hide the next one's.
  void clear() {
    line_error_flag = false;
    line_error_text.clear();
  }
};

// Latch a message for the current line (final-pass messages only while pass_number is 2).
void raise(Assembler& a, Msg m);
// Latch a text taken from the source (EXIT and the message directives).
void raise_text(Assembler& a, std::string_view text);

}  // namespace vasm
