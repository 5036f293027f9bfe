// Relocation and external reference items for the operand fields of instructions and data.
#pragma once

#include <cstddef>

#include "assembler/isa/instruction_groups.h"

namespace vasm {

struct Assembler;

// Writes, in the final pass, the record 2 and record 3 items of every operand field of an
// instruction whose bytes start at `base` in the line's code: byte, zero-page byte and 16-bit
// instruction fields. A branch displacement gets none (its external check is the encoder's).
void put_operand_items(Assembler& a, const isa::Encoding& encoding, std::size_t base);

// The fields of the data directives.
enum class DataField {
  byte,          // BYTE and its synonyms: the byte-field codes
  word,          // DW and its synonyms: the 16-bit instruction-field codes
  data_word,     // DBYTE: the 16-bit data-field codes
  long_word,     // LONG: record 2 code 9, record 3 code 8
  bank_address,  // BANKADDR: record 2 code 29, record 3 code 28
};

// Bytes a data field covers.
std::size_t data_field_size(DataField field);

// The items of operand 1 for a data field starting at `offset` of the line's code (final
// pass only; nothing for an absolute, non-external operand).
void put_data_items(Assembler& a, DataField field, std::size_t offset);

// True when operand 1 needs an item (relocatable or external).
bool operand_needs_item(const Assembler& a);

}  // namespace vasm
