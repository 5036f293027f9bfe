// The order of the words behind a pointer's star in a section's text: qualifiers before kind words.
#pragma once

#include <cstddef>

namespace vccpa {

// Puts "const" and "volatile" written behind a star after a kind word ("char * far const p",
// "int (* banked volatile f)(int)") before the kind words of that star ("* const far"), the one
// order the declarator readers take; the words keep their blanks and line ends, so the text
// keeps its length and its lines. String and character constants are left as they are.
void order_pointer_qualifiers(char* text, std::size_t length);

}  // namespace vccpa
