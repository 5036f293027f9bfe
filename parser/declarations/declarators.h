// The declarator list of a declaration: names, pointers, arrays and function declarators.
#pragma once

namespace vccpa {

struct Parser;
struct symbol_entry;

// Reads the declarators of one declaration at the cursor, after its specifiers. 0 handled,
// 1 abandoned.
int parse_declarators(Parser& p);

// The dimensions after a declared name, into the entry and the declaration's text_buffer
// ("dim*" each); `dims` counts them. 1 when the declaration must be abandoned.
int read_dimensions(Parser& p, symbol_entry& e, int& dims);

// An initialised local declarator, the cursor on its '=': remembered with its name (after the
// stars) and line, its initializer stepped over up to the ',' or ';' that ends it. False when
// the declaration had to be abandoned (an initializer in braces).
bool defer_local_initializer(Parser& p, const char* name, int line, bool function_pointer);
// At the ';' that ends a declaration: each remembered initializer translated on its own as the
// assignment "name = value", in declaration order; the ';' is consumed.
void translate_local_initializers(Parser& p);

}  // namespace vccpa
