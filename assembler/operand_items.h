// Relocation and external reference items for the operand fields of an instruction.
#pragma once

#include "assembler/isa/instruction_groups.h"

namespace vasm {

struct Assembler;

// Writes, in the final pass, the record 2 and record 3 items of every operand field of an
// instruction whose bytes start at `base` in the line's code: byte, zero-page byte and 16-bit
// instruction fields. A branch displacement gets none (its external check is the encoder's).
// The data-directive fields (16-bit data words, LONG, BANKADDR) join here with the data
// directives.
void put_operand_items(Assembler& a, const isa::Encoding& encoding, std::size_t base);

}  // namespace vasm
