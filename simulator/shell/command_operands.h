// Reading a command's operands from the current command-file line: numbers through stc, texts, commas and spaces.
#pragma once

#include <cstdint>
#include <string>

namespace vshell {

struct shell;

// Reads from the line's unread part; commit() leaves the line behind what was read.
class operand_reader {
 public:
  explicit operand_reader(shell& s);

  // A number through stc with the given flags (its message shown on failure).
  bool number(int flags, std::uint32_t& value);
  // Steps over a comma and the blanks around it; false (nothing consumed) when none follows.
  bool comma();
  // The text up to the next ',', ';' or the end of the line, without its trailing blanks.
  std::string text();
  // Whether the operand here is the word ALL (capitals, then the end, a blank or ';').
  bool all();
  // Nothing but blanks stands before the next ',', ';' or the end.
  bool empty_operand() const;
  // The optional space operand behind a comma: Program when absent; false after error 321.
  bool space(std::uint8_t& code);
  // The optional space operand of the memory commands: Program when absent, 0 for a name
  // that is no space (no message).
  int fill_space();
  // An address range "low,high" in hex and the optional space behind it, low first (the two
  // are swapped when given the other way round); false after the message of a bad operand or
  // of an address past the machine's size.
  bool address_range(std::uint32_t& low, std::uint32_t& high, std::uint8_t& space);
  // The first word of the operand (up to a blank), the rest of the operand skipped.
  std::string word();

  void commit();

 private:
  shell& s_;
  const char* p_;
};

}  // namespace vshell
