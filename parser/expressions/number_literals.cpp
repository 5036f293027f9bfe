// Numeric literal forms and their well-formedness.
#include "parser/expressions/number_literals.h"

namespace vccpa {

namespace {

// Sorts the text of a number into one of four forms by its leading characters and contents, then
// tests it against the grammar of that form. The two steps are separate calls: form_of_number
// accepts malformed text too, so its answer means little until number_well_formed has taken the
// same text with that form. Both expect the sign and suffix to be gone already.
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex(char c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool all_of(std::string_view t, bool (*digit)(char)) {
  if (t.empty()) return false;
  for (char c : t) {
    if (!digit(c)) return false;
  }
  return true;
}

bool is_octal(char c) { return c >= '0' && c <= '7'; }

// Digits, an optional '.' with more digits (one digit at least in all), and an optional
// exponent: 'e' or 'E', a sign, and its digits.
bool floating_well_formed(std::string_view t) {
  std::size_t i = 0;
  // Counts digits on both sides of the '.', so "5." and ".5" pass while "." fails.
  std::size_t digits = 0;
  while (i < t.size() && is_digit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && is_digit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t exponent = 0;
    while (i < t.size() && is_digit(t[i])) ++i, ++exponent;
    if (exponent == 0) return false;
  }
  // Whatever stopped the scan early fails here: "2.5.7" stops at its second '.', "4G1" at the 'G'.
  return i == t.size();
}

}  // namespace

bool has_any_of(std::string_view text, std::string_view set) {
  for (const char c : text) {
    for (const char s : set) {
      if (c == s) return true;
    }
  }
  return false;
}

number_form form_of_number(std::string_view d) {
  // Hex goes first because 'E' is also a hex digit: "0x1E" would otherwise count as floating.
  if (d.size() >= 2 && d[0] == '0' && (d[1] == 'x' || d[1] == 'X')) return number_form::hex;
  if (has_any_of(d, ".eEgG")) return number_form::floating;
  // Tested after floating, so "0.5" is not octal; a lone "0" is.
  if (!d.empty() && d[0] == '0') return number_form::octal;
  return number_form::decimal;
}

bool number_well_formed(std::string_view d, number_form form) {
  switch (form) {
    case number_form::hex: return d.size() > 2 && all_of(d.substr(2), is_hex);
    case number_form::octal: return all_of(d, is_octal);
    case number_form::decimal: return all_of(d, is_digit);
    case number_form::floating: return floating_well_formed(d);
  }
  return false;
}

}  // namespace vccpa
