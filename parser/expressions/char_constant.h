// Character constants and escape sequences as the assembler reads them: 'A' is 41h, '\n' 0ah,
// '\x7f' 07fh, '\101' 101o.
#pragma once

#include <string>

namespace vccpa {

struct Diagnostics;

// The text of the character constant whose opening quote is at `quote`, appended to `text`.
// Returns the position after the closing quote; when the constant is not closed there,
// "Ascii Character Syntax Error" is reported and the position of the character found is returned.
const char* char_constant_text(Diagnostics& d, const char* quote, std::string& text);

// The text of the escape sequence whose backslash is at `backslash`, appended to `text`; returns
// the position after it. A backslash before a line end gives no text and counts the line.
// Octal escapes take at most three digits, hexadecimal escapes every hex digit.
const char* escape_text(Diagnostics& d, const char* backslash, std::string& text);

}  // namespace vccpa
