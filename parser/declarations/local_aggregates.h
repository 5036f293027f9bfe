// Initializers of arrays and structures inside a function: the braced list read into one
// assignment per element, translated after the declaration as an initialised scalar is.
#pragma once

#include <string>

namespace vccpa {

struct Parser;
struct symbol_entry;

// Reads the initializer of the local array or structure `e` from the '=' at the cursor to the
// ',' or ';' after it (reading on across sections), and defers one assignment for each of its
// elements, zero for those the list leaves out. An open first dimension is settled by the list.
// False after an error (reported; the input is skipped to the ';').
bool defer_local_aggregate(Parser& p, symbol_entry& e);

// The size text of an array (the declarator's product of dimensions, "0*" for an open first
// one) once the initializer has settled its first dimension.
std::string settled_size_text(const std::string& text, const symbol_entry& e);

}  // namespace vccpa
