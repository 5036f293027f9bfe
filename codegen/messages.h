// The code generator's console messages. Every message goes to standard output.
#pragma once

#include <string_view>

namespace codegen {

// Writes text to standard output.
void say(std::string_view text);
// Writes text in which the one "%s" is replaced by arg (a "%x" by the hex word, see say_word).
void say(std::string_view format, std::string_view arg);
// Writes text in which the one "%x" is replaced by word in lower-case hex without leading zeros.
void say_word(std::string_view format, unsigned word);

namespace msg {
inline constexpr std::string_view unknown_option = "\nCode Generator : Unknown Command Line Option : %s\n\n";
inline constexpr std::string_view no_input_file = "Code Generator : No Input File\n";
inline constexpr std::string_view page_zero_overflow =
    "Code Generator : Page Zero Overflow : %s does not fit in the 256 bytes of page zero\n";
inline constexpr std::string_view section_name_too_long = "Code Generator : Section Name Too Long : %s\n";
inline constexpr std::string_view cannot_open_input = "Code Generator : Can't open input file : %s\n";
inline constexpr std::string_view cannot_create_output = "Code Generator : Can't create output file : %s\n";
inline constexpr std::string_view not_enough_memory = "\n\nCode Generator : Not Enough Memory\n\n";
inline constexpr std::string_view disk_full = "\nCode Generator : System Error.  Disk May Be Full\n\n";
inline constexpr std::string_view output_overflow = "\nCode Generator Output Buffer Overflow\n";
inline constexpr std::string_view unexpected_end = "Unexpected End of Code Generator Input File\n";
inline constexpr std::string_view unknown_primary = "Unknown Code Generator Primary Record Type = %x\n";
inline constexpr std::string_view unknown_second = "Unknown Code Generator Second Set Record Type = %x\n";
inline constexpr std::string_view unknown_third = "Unknown Code Generator Third Set Record Type = %x\n";
inline constexpr std::string_view bad_record = "Code Generator : Bad Record : %s\n";
inline constexpr std::string_view below_zero = "Code Generator : Operand Number Decremented Below Zero\n";
inline constexpr std::string_view operand_table_overflow = "Code Generator : Operand Table Overflow\n";
inline constexpr std::string_view operand_text_too_long = "Code Generator : Operand Text Too Long\n";
inline constexpr std::string_view field_text_too_long = "Code Generator : Field Text Too Long\n";
inline constexpr std::string_view ptr_routine_missing = "'PTR_NEG__EQUALS' Routine not in Code Generator\n";
inline constexpr std::string_view unimplemented_second = "Unimplemented Code Generator Second Set Record Type = %x\n";
inline constexpr std::string_view unknown_storage_size = "Unknown Define Storage Size in Code Generator = %x\n";
inline constexpr std::string_view unknown_block_size = "Unknown Block Storage Size in Code Generator = %x\n";
inline constexpr std::string_view unknown_operation = "Unknown Operation Code in Code Generator = %x\n";
}  // namespace msg

}  // namespace codegen
