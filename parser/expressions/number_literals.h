// The forms of numeric literal texts and whether a text is well formed in its form: one test
// for the expression reader and for the values of initializers.
#pragma once

#include <string_view>

namespace vccpa {

enum class number_form { decimal, octal, hex, floating };

// The form a number text (its sign and suffix removed) is written in: "0x" hexadecimal; a '.',
// an exponent letter or a 'G' floating; another leading '0' octal; else decimal.
number_form form_of_number(std::string_view digits);
// Whether the text holds any character of the set (a short set tested in place, without the
// library's call per character).
bool has_any_of(std::string_view text, std::string_view set);

// Whether the text is a complete literal of its form: at least one digit, only digits of its
// base, at most one '.' and an exponent with its digits ("2.5.7", "3e", "4G1", "0x", "09" are not).
bool number_well_formed(std::string_view digits, number_form form);

}  // namespace vccpa
