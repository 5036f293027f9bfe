// Byte-by-byte encoding of record words, texts, numbers and whole records into a byte buffer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/little_endian.h"
#include "formats/record_payloads.h"

namespace formats {

using Bytes = std::vector<std::uint8_t>;

inline void put_byte(Bytes& out, std::uint8_t b) { out.push_back(b); }
// Text bytes and a NUL. A text holding a NUL cannot be stored: false, nothing appended.
bool put_text(Bytes& out, std::string_view text);
// The escape word for second and third set codes, then the record word.
void put_record_word(Bytes& out, CodeSet set, std::uint8_t code, std::uint8_t modifier);
// Count, pairs, flag byte, default word (the case list without its record word); with
// long_values each value takes two words. False when there are more than 0xFFFF cases.
bool put_case_list_body(Bytes& out, const CaseList& cases, bool long_values = false);

// Appends the whole record (escape, word, payload) as the flavour lays it out. Returns "" on
// success, else why it cannot be written (out is then unchanged). An if_else_is_not_next record
// is written with its whole group; a writer that builds the group one record at a time writes the
// words with put_record_word instead. A .par switch_operation is written with switch_offset;
// to have it filled in later use RecordWriter::begin_switch.
std::string encode_record(const Record& record, Flavour flavour, Bytes& out);

// The messages for an rv_list or reg_funct_arg_list payload whose count is not the target's
// (register_variable_rows words, register_cell_rows bytes: what a reader takes).
std::string rv_row_count_text(std::size_t rows);
std::string reg_cell_count_text(std::size_t cells);

}  // namespace formats
