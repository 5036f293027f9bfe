// Handlers of calls: the comma that passes one argument (or, outside an argument list, the
// comma operator), the call itself, the two forms of return, and the switch operand.
#pragma once

#include <array>
#include <cstdint>

namespace vccpa {

struct Parser;

int comma_operator(Parser& p);        // ","
int call_operator(Parser& p);         // a call of the left child with the arguments on the right
int return_operator(Parser& p);       // "return" with a value
int return_void_operator(Parser& p);  // "return" alone
int switch_operator(Parser& p);       // the operand of "switch"

// Whether the comma node n is the comma operator (its value is its right operand's), not the
// separator of a call's arguments.
bool is_comma_operator(Parser& p, std::int32_t n);

// The register cells taken so far while one argument is passed (row numbers from 1).
using register_cells_in_use = std::array<bool, 8>;

// The register cell an argument of record type `type` travels in: its row, or 0 for the
// argument area. Marks the rows it takes (and the rows they overlap) in `in_use`.
int choose_register_cell(Parser& p, int type, register_cells_in_use& in_use);

}  // namespace vccpa
