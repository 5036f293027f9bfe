// The line loop of one pass: label field, operation dispatch, location counters, listing
// decision and error lines.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "assembler/value.h"

namespace vasm {

struct Assembler;
struct SymbolEntry;

inline constexpr std::size_t max_name = 32;

// The upper-cased operation word, at most max_name characters, held in place: filled for every
// line, it needs no allocation or fill of a string.
struct OperationWord {
  std::array<char, max_name> chars{};
  std::size_t size = 0;

  operator std::string_view() const { return {chars.data(), size}; }
  bool empty() const { return size == 0; }
  void clear() { size = 0; }
};

struct LineState {
  std::size_t cursor = 0;            // into the source line
  std::size_t operand_start = 0;     // first operand character
  std::size_t after_operation = 0;   // the character after the operation word
  AsmValue location_counter;         // offset in the section (earlier passes)
  AsmValue logical_counter;          // address (every pass)
  std::uint16_t logical_segment = 0;
  std::uint32_t lines_read = 0;
  std::uint32_t listing_line_count = 0;
  std::uint16_t symbol_number = 1;
  std::string label;                 // label text of the line (as written)
  bool has_label = false;
  OperationWord operation;           // upper-cased operation word
  std::string_view operation_as_written;  // the word in the line, which stays while the line is handled
  SymbolEntry* current_label = nullptr;
  bool operation_done = false;       // a directive row was found
  bool list_no_address = false;
  bool no_list = false;              // ELSE, ENDIF, macro lines: counted, not listed
  bool from_macro = false;
  bool list_cond_depth = false;      // the code column shows the conditional depth
  bool list_off_line = false;        // the line that switched the listing off is still listed
  // Marks of the data directives, read by the listing.
  bool list_byte_data = false;       // bytes, five to a listing line
  bool list_word_data = false;       // 16-bit words, three to a listing line
  bool list_storage_line = false;    // the line reserves or fills a block
  bool list_block_start = false;     // the address column shows block_start_address
  bool long_repeat = false;          // a repeat count above 5: only the first listing line
  // EQU and SET: the code column shows the value; a relocatable one gets record 14 under
  // LINKLIST.
  bool list_equate = false;
  AsmValue equate_value;
  bool equate_relocatable = false;
  std::uint16_t equate_section = 0;
  AsmValue block_start_address;
  AsmValue line_address;             // logical_counter at the start of the line
  unsigned spinner = 0;
  std::size_t line_level = 0;         // include level the line came from
  std::uint32_t line_number = 0;     // its line number in that file
  std::uint32_t instruction_count = 0;
};

char current_char(const Assembler& a);
// skip_blanks: the character at the cursor after blanks and TABs.
char skip_blanks(Assembler& a);
inline char upcase_char(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
bool is_separator(char c);  // blank, TAB, ';' or LF

// The address advances by `n` bytes; with a segment size the carry out of the address part
// goes into the segment.
void advance_logical(Assembler& a, std::uint64_t n);

// Without segments the address space ends at 0xFFFF, and a page-zero section's at 0xFF: `bytes`
// placed from the line's address on that would run past it (and wrap unseen) give "# TOO LARGE".
// For the lines whose bytes do not
// pass through the line's code (BINCLUDE, DS, BLKB, BLKW, BLKL); the line loop checks the rest.
void check_address_space_end(Assembler& a, std::uint64_t bytes);

// assemble_lines: one pass.
void assemble_lines(Assembler& a);

}  // namespace vasm
