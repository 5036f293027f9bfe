// A structure assigned to another of its type: the bytes are copied through the two
// structures' addresses, in line for a structure of one element, by a run-time routine for a
// longer one.
#pragma once

#include <string_view>

namespace vccpa {

// The run-time routine that copies a longer structure; a file that calls it declares it external.
inline constexpr std::string_view structure_copy_routine = "__struct_copy";
// The routine that copies a structure in banked data, through both three-byte addresses.
inline constexpr std::string_view banked_structure_copy_routine = "__banked_struct_copy";

struct Parser;
struct operand_view;

// True when the assignment of `value` to `target` (both structures, neither a pointer) is one
// this copy handles: the same structure, both reached by a plain address.
bool structure_copy_possible(const operand_view& target, const operand_view& value);

// Writes the copy; the target's entry then describes the target structure (the assignment's
// value): as it was for a named structure copied by the routine, else its address held in a
// temporary. Returns the expression status.
int copy_structure(Parser& p, operand_view& target, operand_view& value);

}  // namespace vccpa
