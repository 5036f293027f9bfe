// The symbol listing with the cross reference, and the order the debug block shares with it.
#pragma once

#include <vector>

namespace vasm {

struct Assembler;
struct SymbolEntry;

// The symbols of the table (but "$") by name: upper-cased, 32 characters; equal keys keep
// the table's walk order (hash lists 0 to 255, each in definition order).
std::vector<const SymbolEntry*> sorted_symbols(const Assembler& a);
// print_symbol_table: after the final pass, the sorted symbol list with the cross reference
// (when asked for) and the debug block of the object module.
void print_symbol_table(Assembler& a);

}  // namespace vasm
