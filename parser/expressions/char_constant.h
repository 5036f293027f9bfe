// Character constants and string escapes as the assembler reads them ("41h", "0ah", "17o").
#pragma once

#include <string>

namespace vccpa {

struct Parser;

// The text of the character constant whose opening quote is at pos; returns the position after
// the closing quote. A constant not closed after its character reports "Ascii Character Syntax
// Error" and returns the position of the character found instead.
const char* expression_char_constant_text(Parser& p, const char* pos, std::string& text);

// The text of the escape sequence whose backslash is at pos (empty for a backslash before a line
// end); pos is left after it. An escape of digits takes all the digits that follow, "\x" all the
// hex digits.
std::string escape_text(Parser& p, const char*& pos);

}  // namespace vccpa
