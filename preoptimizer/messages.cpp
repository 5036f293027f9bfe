// The message table of the pre-optimizer pass and the three ways a message is printed.
#include "preoptimizer/messages.h"

#include <array>
#include <cstdio>
#include <string>

namespace vccp1 {

namespace {

// Keeps each message text beside its identifier and prints it with at most one argument. The
// identifier's number is the index into the table, which a compile-time check on the row order
// makes valid. Both print forms and print_word end in print_with, which puts the argument where
// the text has its percent mark.
struct MessageRow {
  Message id;
  std::string_view text;
};

constexpr std::array message_table = std::to_array<MessageRow>({
    {Message::unknown_option, "\nPhase 1 Pre-Optimizer : Unknown Command Line Option : %s\n\n"},
    {Message::no_input_file, "Phase 1 Pre-Optimizer : No Input File\n"},
    {Message::cannot_open_input, "Phase 1 Pre-Optimizer : Can't open input file : %s\n"},
    {Message::cannot_create_output, "Phase 1 Pre-Optimizer : Can't create output file : %s\n"},
    {Message::not_enough_memory, "\n\nPhase 1 Pre-Optimizer : Not Enough Memory\n\n"},
    {Message::output_overflow, "\nPhase 1 Pre-Optimizer Output Buffer Overflow\n"},
    {Message::disk_full, "\nPhase 1 Pre-Optimizer : System Error.  Disk May Be Full\n\n"},
    {Message::unexpected_end, "Unexpected End of Phase 1 Pre-Optimizer Input File\n"},
    {Message::unexpected_case_end, "Unexpected End of Phase 1 Pre-Optimizer Case Input File\n"},
    {Message::unexpected_case_end_again, "Unexpected End of Phase 1 Pre-Processor Case Input File\n"},
    {Message::unknown_primary, "Unknown Phase 1 Pre-Optimizer Primary Record Type = %x\n"},
    {Message::unknown_second, "Unknown Phase 1 Pre-Optimizer Second Set Record Type = %x\n"},
    {Message::unknown_third, "Unknown Phase 1 Pre-Optimizer Third Set Record Type = %x\n"},
    {Message::below_zero, "Phase 1 Pre-Optimizer : Operand Number Decremented Below Zero\n"},
    {Message::case_list_not_found, "Phase 1 Pre-Optimizer : Case List Not Found\n"},
    {Message::operand_text_too_long, "Phase 1 Pre-Optimizer : Operand Text Too Long\n"},
    {Message::bad_record, "Phase 1 Pre-Optimizer : Bad Record : %s\n"},
});

// Row i must carry the enumerator of value i, because message_text indexes without searching. Two
// swapped rows would otherwise print each other's text.
constexpr bool rows_in_enum_order() {
  for (std::size_t i = 0; i < message_table.size(); ++i) {
    if (static_cast<std::size_t>(message_table[i].id) != i) return false;
  }
  return true;
}
static_assert(rows_in_enum_order());

void print_with(std::ostream& out, Message m, std::string_view argument) {
  const std::string_view text = message_text(m);
  // Only the first percent sign counts, and the two characters from it on are replaced whatever
  // the letter. The text is never used as a printf format, so percent signs inside an argument are
  // printed unchanged.
  std::size_t at = text.find('%');
  // A text without a mark is printed whole and the argument is dropped.
  if (at == std::string_view::npos) {
    out << text;
    return;
  }
  out << text.substr(0, at) << argument << text.substr(at + 2);
}

}  // namespace

std::string_view message_text(Message m) { return message_table[static_cast<std::size_t>(m)].text; }

void print(std::ostream& out, Message m) { print_with(out, m, {}); }

void print(std::ostream& out, Message m, std::string_view argument) { print_with(out, m, argument); }

void print_word(std::ostream& out, Message m, unsigned word) {
  // A 32-bit word needs at most 8 digits and the closing null. The word 0x0041 is printed as 41.
  char buf[16];
  std::snprintf(buf, sizeof buf, "%x", word);
  print_with(out, m, buf);
}

}  // namespace vccp1
