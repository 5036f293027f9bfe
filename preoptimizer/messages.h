// The messages of the pre-optimizer pass: one table, printed on standard output.
#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

namespace vccp1 {

enum class Message : std::uint8_t {
  unknown_option,  // %s: the whole argument
  no_input_file,
  cannot_open_input,     // %s: the input name
  cannot_create_output,  // %s: the output name
  not_enough_memory,
  output_overflow,
  disk_full,
  unexpected_end,
  unexpected_case_end,
  unexpected_case_end_again,  // a case list read attempted after its end was met
  unknown_primary,            // %x: the whole record word
  unknown_second,             // %x
  unknown_third,              // %x
  below_zero,
  case_list_not_found,
  operand_text_too_long,
  bad_record,  // %s: what is wrong with the record
};

// The text of a message; "%s" or "%x" marks where its argument goes.
std::string_view message_text(Message m);

// Prints a message without an argument, with a text argument, or with a word in lower-case
// hexadecimal without leading zeros.
void print(std::ostream& out, Message m);
void print(std::ostream& out, Message m, std::string_view argument);
void print_word(std::ostream& out, Message m, unsigned word);

}  // namespace vccp1
