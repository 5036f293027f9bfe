// Section selection and the bank table entries of banked objects.
#pragma once

#include <string_view>

#include "codegen/generator.h"

namespace codegen {

// Selects a section (its select line, or a user section's declaration the first time) when
// it is not the current one.
void select_section(Generator& g, int id);
// Whether a section lies in page zero: a user section named with the page-zero byte, and
// under -i the sections of initialised and uninitialised data (internal data).
bool page0_section(const Generator& g, int id);
// The select line of a standard section without changing current_section.
void emit_section_line(Generator& g, int id);
// The bank_table entry of a banked object or function with label L: .bank_table, .global of
// the alias, the alias with .bankaddr of L, .ends. `tab_after_colon` adds the data form's TAB.
void emit_bank_table_entry(Generator& g, std::string_view label, bool tab_after_colon);
// Writes the bank table entries that waited for the end of the function (labels with '?').
void flush_pending_bank_entries(Generator& g);

}  // namespace codegen
