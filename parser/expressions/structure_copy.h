// A structure assigned to another of its type: the bytes are copied through the two
// structures' addresses, four at a time.
#pragma once

namespace vccpa {

struct Parser;
struct operand_view;

// True when the assignment of `value` to `target` (both structures, neither a pointer) is one
// this copy handles: the same structure, both reached by a plain address.
bool structure_copy_possible(const operand_view& target, const operand_view& value);

// Writes the copy; the target's entry then describes the target structure, its address held in
// a temporary (the assignment's value). Returns the expression status.
int copy_structure(Parser& p, operand_view& target, operand_view& value);

}  // namespace vccpa
