// Handler of the index operator "[]": arrays and pointers of every element type.
#pragma once

#include <cstdint>

namespace vccpa {

struct Parser;
struct operand_view;
struct symbol_entry;

int emit_index(Parser& p);

// The bytes of the row an element of a table of pointers to arrays points to ("int
// (*tab[2])[4]": 4 ints), the element having `element_levels` levels; 0 for a table of
// pointers to function pointers, which has no rows. An element of a table of pointers to
// pointers to arrays steps over the pointers to rows it points to: their size.
std::int64_t element_row_bytes(const operand_view& table, const symbol_entry& e, int element_levels);

}  // namespace vccpa
