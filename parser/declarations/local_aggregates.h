// Initializers of arrays and structures inside a function: the braced list read into one
// assignment per element, translated after the declaration as an initialised scalar is.
#pragma once

#include <string>

namespace vccpa {

struct Parser;
struct symbol_entry;

// Reads the initializer of the local array or structure `e` from the '=' at the cursor to the
// ',' or ';' after it (reading on across sections), and keeps its values for
// defer_local_aggregate. An open first dimension is settled by the list. False after an error
// (reported; the input is skipped to the ';').
bool read_local_aggregate(Parser& p, symbol_entry& e);
// At the '=' of a local structure or union: whether its value is an expression (another
// structure, "= arr[1]", "= *find()"), which the declaration assigns as "name = value", rather
// than a list in braces.
bool structure_value_follows(Parser& p);

// Once `e` has its place in the frame: one assignment deferred for each of its scalars, the
// value read or zero where the list leaves it out. A scalar of a plain type is assigned as a
// local of the frame at its place; others as the element or member C names.
void defer_local_aggregate(Parser& p, symbol_entry& e);

// The size text of an array (the declarator's product of dimensions, "0*" for an open first
// one) once the initializer has settled its first dimension.
std::string settled_size_text(const std::string& text, const symbol_entry& e);

}  // namespace vccpa
