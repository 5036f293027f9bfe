// Enumerations: "enum tag { A, B = 5 }" declares its constants, ints of those values, and an
// enumeration type is int.
#pragma once

#include <cstdint>

namespace vccpa {

struct Parser;
struct symbol_entry;

// Whether the word "enum", followed by a separator, stands at c.
bool enum_word_at(const char* c);

// After the word "enum" in a type name (a cast, sizeof, a parameter): the tag stepped over.
void skip_enumeration_tag(Parser& p);

// After the word "enum" in a declaration: the tag, the list of constants when one follows, then
// the declarators of the declaration with the type int.
void declare_enumeration(Parser& p);

}  // namespace vccpa
