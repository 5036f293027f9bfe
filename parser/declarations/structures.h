// Structure and union definitions and the declarations of structure type.
#pragma once

#include <string>
#include <string_view>

namespace vccpa {

struct Parser;
struct symbol_entry;

// Handlers of the keywords struct and union.
void kw_struct(Parser& p, int);
void kw_union(Parser& p, int);

// The declarators of a structure type (after "struct tag", or after a definition's closing
// brace): objects, pointers, arrays, functions and function pointers, with the storage records
// of the objects. `tag` is null when the tag is not defined. 0, or 1 when the declaration was
// abandoned.
int declare_structure_objects(Parser& p, symbol_entry* tag, std::string_view tag_name);

// Whether a tag was defined by the keyword union.
bool is_union_tag(const Parser& p, const symbol_entry* tag);

// The forward row of a structure named before its definition (the row already held for that
// name, or a new one; the last row when the table is full, after the message).
int forward_structure_row(Parser& p, const std::string& name);
// The definition a forward row names by now, or null while there is none.
const symbol_entry* forward_structure_definition(Parser& p, int row);

}  // namespace vccpa
