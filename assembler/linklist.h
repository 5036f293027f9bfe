// LINKLIST: the disk listing's name and the listing offsets of lines, code bytes and symbols,
// written into the object module for a listing-aware linker.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vasm {

struct Assembler;
struct SymbolEntry;

// The offset in the disk listing of the next character output.
std::uint64_t disk_listing_offset(const Assembler& a);

// Record 10 (the disk listing's name) for the start of the code stream.
void put_list_name_record(Assembler& a);
// Record 13: where the final pass's listing begins.
void put_list_origin_record(Assembler& a);
// Record 17 for a line without code of its own (label only, macro call, storage), else
// record 12; the offset is that of the line's address field.
void put_list_line_record(Assembler& a, std::uint64_t offset);
// Record 14 in the stream: the value of an equate with a relocatable operand, listed at
// `offset`, with the section of the operand's symbol.
void put_list_reloc_record(Assembler& a, std::uint64_t offset, std::uint16_t section, unsigned value);
// Record 11: code byte `position` of the line, listed at `offset`.
void put_list_byte_record(Assembler& a, std::uint64_t offset, std::size_t position);
// The debug-block record of a symbol's cross-reference line at `offset`: 14 for a defined
// relocatable symbol, 16 for an external one; nothing for the others.
std::vector<std::uint8_t> symbol_list_record(const Assembler& a, const SymbolEntry& s, std::uint64_t offset);

}  // namespace vasm
