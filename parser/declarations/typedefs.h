// Type names declared by typedef: each is kept as the text of its type (its specifier words and
// its declarator around the place of a name), which is written in for the name where it is used.
#pragma once

#include <string>

namespace vccpa {

struct Parser;
struct symbol_entry;

// Whether the word "typedef", followed by a separator, stands at c.
bool typedef_word_at(const char* c);

// The type name whose name stands at c (followed by a separator) and is in scope; null when
// none.
const symbol_entry* typedef_name_at(Parser& p, const char* c);

// At a type name's name, at the cursor: its specifier words are written in for it. In a type
// name (a cast, sizeof, a parameter) the declarator written after it, up to the ')' or ','
// that ends it, takes the form of the type at once; in a declaration each declarator takes it
// as it is reached (take_typedef_form). A parameter's type name keeps the kind of each level
// its type gives (`parameter`). False after a message.
bool write_typedef_name(Parser& p, const symbol_entry& name, bool type_name, bool parameter = false);

// The typedef state a declaration begins with, taken over by its declarators (so that the
// declarations nested in them, parameters and members, begin without it).
struct typedef_declaration {
  bool declares = false;       // "typedef" began the declaration
  bool form_pending = false;   // a type name began it: each declarator takes its form
  std::string form;
  std::string structure_words;  // the words of its structure type, for a typedef of one
};
typedef_declaration take_typedef_declaration(Parser& p);

// At the start of each declarator: 0 when the declarator is to be read as usual; 1 when a
// typedef took it and a ',' followed (the next declarator comes); 2 when it took the last one.
int typedef_declarator(Parser& p, const typedef_declaration& t);

// A text the parse reads apart from the section (a constant expression's, an initialised
// local's assignment) with the type names in it written out.
std::string with_type_names_written(Parser& p, const std::string& text);

// At the start of each declarator of a declaration: the form of the type name the declaration
// began with is put around the declarator, and in a typedef declaration the declarator (to its
// ',' or ';') becomes a new type name. True when the declarator was taken by the typedef (the
// cursor is then at its ',' or ';').
// `structure_words` are the words of a structure type ("struct node"), empty for the others.
bool take_typedef_form(Parser& p, const std::string& structure_words);

}  // namespace vccpa
