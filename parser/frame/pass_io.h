// The parser's input and output: the section reader, the cursor, the code buffer every record
// emitter writes, and the block-wise output of the record file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/record_encoding.h"
#include "formats/record_writer.h"
#include "parser/frame/diagnostics.h"

namespace vccpa {

inline constexpr std::size_t section_soft_end = 61440;  // past it ';' also ends a section
inline constexpr std::size_t section_limit = 94208;
inline constexpr std::size_t code_buffer_size = 8192;
inline constexpr std::size_t output_block_size = 1024;

struct PassIO {
  PassIO();
  PassIO(const PassIO&) = delete;
  PassIO& operator=(const PassIO&) = delete;

  std::string input_name;
  // Input: the whole file, read at start-up.
  std::string input_text;
  std::size_t input_pos = 0;
  bool end_of_input_flag = false;  // the input is used up
  bool input_done_flag = false;    // a section was asked for after that
  bool stray_nul = false;          // the last section ended at a NUL byte of the input

  // The section: text up to a statement or block boundary, ended by a NUL. It grows with the
  // sections it holds, up to section_limit + 2 bytes; pointers into it hold until the next
  // section is read.
  std::vector<char> section_buffer;
  std::size_t section_length = 0;
  const char* section_cursor = nullptr;
  // The start of the text the cursor reads: the section's, or that of a text read apart from
  // it (an initializer written out as an assignment). Nothing before it is looked at.
  const char* text_start = nullptr;
  const char* source_text_start = nullptr;  // the statement's source text, for -S
  const char* source_text_end = nullptr;
  // The statement's source text read from sections before the current one (a statement that
  // runs on past a section's end): written ahead of [source_text_start, source_text_end).
  std::string source_carry;
  // Characters at the start of the next section already written with the statement before it
  // (the ';' after an initializer's closing brace).
  std::size_t source_written_ahead = 0;

  // Records of the current statement.
  formats::Bytes code_buffer;
  bool code_overflow = false;       // an emitter found no room; reported at the flush
  bool source_records_flag = false;

  // Output.
  formats::Bytes output_block;
  std::unique_ptr<formats::RecordSink> sink;
  std::unique_ptr<formats::RecordWriter> writer;
  bool system_error_flag = false;
  // The pass stops for a reason it has already printed (a limit, a missing file); the end of
  // the pass then adds nothing: "Disk May Be Full" is kept for a write that failed.
  bool stop_reported = false;

  const char* section_start() const { return section_buffer.data(); }
  // A writable pointer to the section character at p (the parse overwrites some in place).
  char* writable(const char* p) { return section_buffer.data() + (p - section_buffer.data()); }
};

// Load a section's text directly (tests and the first section of a string input).
void set_section(PassIO& io, std::string_view text);
// Room the section keeps beyond its limit for text written into it (a type name's form put in
// for the name): the buffer is allocated once with it, so pointers into it stay valid.
inline constexpr std::size_t section_splice_room = 16384;
// The section text [from, to) replaced by `text`, the rest of the section moved behind it.
// False (nothing changed) when the room is used up.
bool splice_section(PassIO& io, const char* from, const char* to, std::string_view text);
// Fill the section from the input: it ends after a '}' outside quotes, past the soft end
// also after a ';', at a NUL byte of the input, or at the end of the input.
void read_section(PassIO& io, Diagnostics& d);
// Step over blanks, TABs and LFs, counting LFs; the character reached. (Inline: it runs
// before every token.)
inline char skip_blanks(PassIO& io, Diagnostics& d) {
  const char*& c = io.section_cursor;
  while (*c == ' ' || *c == '\t' || *c == '\n') {
    if (*c == '\n') ++d.line_number;
    ++c;
  }
  return *c;
}

// Record emitters: nothing is written past the code buffer's limit. The byte and the word are
// written in place, where the records are built.
inline void emit_word(PassIO& io, std::uint16_t word) {
  if (io.code_buffer.size() + 2 > code_buffer_size) {
    io.code_overflow = true;
    return;
  }
  io.code_buffer.push_back(static_cast<std::uint8_t>(word & 0xFF));
  io.code_buffer.push_back(static_cast<std::uint8_t>(word >> 8));
}
inline void emit_byte(PassIO& io, std::uint8_t b) {
  if (io.code_buffer.size() + 1 > code_buffer_size) {
    io.code_overflow = true;
    return;
  }
  io.code_buffer.push_back(b);
}
// Bytes in order, as emit_byte one at a time would write them: those that fit.
inline void emit_bytes(PassIO& io, std::span<const std::uint8_t> bytes) {
  const std::size_t fit = std::min(bytes.size(), code_buffer_size - std::min(io.code_buffer.size(), code_buffer_size));
  if (fit < bytes.size()) io.code_overflow = true;
  io.code_buffer.insert(io.code_buffer.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(fit));
}
// Text bytes and their NUL; a NUL inside the text ends it.
void emit_text(PassIO& io, std::string_view text);
// emit_text of the two texts joined.
void emit_text(PassIO& io, std::string_view text, std::string_view more);
// Escape word and record word of a record of the given set.
inline void emit_record(PassIO& io, formats::CodeSet set, std::uint8_t code, std::uint8_t modifier = 0) {
  if (set == formats::CodeSet::second) emit_word(io, formats::second_set_escape_word);
  if (set == formats::CodeSet::third) emit_word(io, formats::third_set_escape_word);
  emit_word(io, static_cast<std::uint16_t>(code << 8 | modifier));
}

// Hand the statement's records to the output (dropped once an error is counted).
void flush_records(PassIO& io, Diagnostics& d);
// The source text of the next statement starts at `at` (-S), unless the text before it, marked
// up to source_text_end, gave no records: then that text stays, to be written with the records
// that follow (the members of a structure definition go with the declarators after its '}').
void next_source_statement(PassIO& io, const char* at);
// flush_records, then write the partly filled output block.
void flush_output(PassIO& io, Diagnostics& d);
// The records of a statement written so far go to the output ahead of the rest (a statement
// whose records would not fit the code buffer at once); the statement's source up to
// source_text_end comes first, and is not written again.
void flush_records_so_far(PassIO& io);
// Stop the pass for a reason other than a failed write: the message (printed without a header
// unless empty), then system_error_flag and stop_reported.
void stop_pass(PassIO& io, Diagnostics& d, std::string_view message);

}  // namespace vccpa
