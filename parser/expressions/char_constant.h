// Character constants and string escapes as the assembler reads them ("41h", "0ah", "17o").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vccpa {

struct Parser;

// The text of the character constant whose opening quote is at pos; returns the position after
// the closing quote. A constant not closed after its character reports "Ascii Character Syntax
// Error" and returns the position of the character found instead. Since char is signed, a code
// from 128 up is written as the negative value a char holding that byte has ("-1" for '\377').
const char* expression_char_constant_text(Parser& p, const char* pos, std::string& text);

// The value of a one-character constant token (both quotes included) as a char holding it:
// false when the token is no such constant (several characters, or not closed).
bool char_constant_value(Parser& p, std::string_view token, std::int32_t& value);

// The text of the escape sequence whose backslash is at pos (empty for a backslash before a line
// end); pos is left after it. An escape of octal digits takes at most three of them, "\x" all
// the hex digits that follow.
std::string escape_text(Parser& p, const char*& pos);

}  // namespace vccpa
