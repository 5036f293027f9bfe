// Data definitions: the storage records of objects outside functions, static and extern
// objects, and the frame offsets of locals and parameters.
#pragma once

#include <cstdint>
#include <string>

#include "parser/declarations/pointer_kinds.h"

namespace vccpa {

struct Parser;
struct symbol_entry;

// The records of new_symbol's storage, with its initializer when '=' follows. 0 when the
// declaration is complete, 1 when the rest of it was skipped.
int define_object(Parser& p);

// A bit field without a name in a member list, the cursor on its ':': its width pads the
// current unit (a new unit when too little is left), a width of 0 ends the unit. 1 when the
// width was refused and the line skipped.
int define_unnamed_bit_field(Parser& p);

// A local or a parameter: its offset, no records. init_seen: a scalar initializer follows;
// defined: the object became a local or parameter.
int define_local(Parser& p, bool& init_seen, bool& defined);

// The kind of the pointer an array parameter of the declaration is (its frame slot's kind): a
// banked pointer where the model banks data or the declaration says "banked" or "far", a
// page-zero pointer under internal data (not for a constant array), else a two-byte one.
pointer_kind_id array_parameter_kind(const Parser& p);

// An array parameter takes the place mark of the pointer it is: banked where that pointer is.
void place_array_parameter(Parser& p, symbol_entry& e);

// The user section of the declaration into the entry's section mask (and banked when the
// section was named with BANK).
void mark_user_section(Parser& p, symbol_entry& e);

// A pointer object of a section with banks holds at its own level `level` the three bytes its
// banked accesses move: a banked data pointer, whatever kind its declaration's model gave it, so
// its value goes where any banked pointer's goes (a two-byte pointer refuses it).
void keep_whole_in_section(symbol_entry& e, int level);

// A pointer to function of a section with banks lies in a bank, yet holds at its own level
// `level` the code pointer its declaration and the model give (its storage's size): two bytes
// where code is not banked and it was not declared banked.
void keep_code_kind_in_section(const Parser& p, symbol_entry& e, int level);

// The frame offset of a new local of `size` bytes (the offset first aligned by `mask`): the
// frame grows by it. The locals of a function must fit the 16-bit address space: the first one
// that passes 65535 bytes is reported ("Local Variables Exceed 65535 Bytes"), and from there the
// frame grows no further.
std::int32_t frame_slot(Parser& p, std::uint32_t size, int mask);

// Evaluate a constant expression held in a text of its own; the value's low 32 bits.
std::uint32_t evaluate_text(Parser& p, const std::string& text);

}  // namespace vccpa
