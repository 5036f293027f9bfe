// Label definition in every pass.
#pragma once

#include <string_view>

namespace vasm {

struct Assembler;

// define_label: the name as the label of the current line; leaves current_label set.
void define_label(Assembler& a, std::string_view name);
// The same for a section name or a predefined symbol (no line of its own).
void define_special_label(Assembler& a, std::string_view name);

}  // namespace vasm
