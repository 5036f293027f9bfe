// The assembly source window: the source line of the program counter shown in the code field's place, and its scroll mode.
#pragma once

#include <cstdint>
#include <string>

#include "simulator/machine/page_table.h"

namespace vsim {
struct machine;
}

namespace vshell {

struct shell;

// What a debug record says about its address, read from the record's bytes (least
// significant byte first): code, flags, source begin and end, file number, line, address.
struct dcf_fields {
  std::uint8_t code = 0;
  std::uint8_t flags = 0;
  std::uint32_t src_begin = 0;
  std::uint32_t src_end = 0;
  std::uint32_t file_number = 0;
  std::uint32_t line_number = 0;
  std::uint32_t address = 0;
};
dcf_fields read_dcf_fields(const vsim::dcf_record& r);
vsim::dcf_record make_dcf_record(const dcf_fields& f);
// The record of an address ({} when its page cannot be had).
dcf_fields dcf_at(vsim::machine& m, std::uint32_t address);

// Codes that mark an assembly source line (the plain one, at the program's lowest and at
// its highest address).
inline constexpr std::uint8_t dcf_asm_line = 23;
inline constexpr std::uint8_t dcf_asm_line_lowest = 84;
inline constexpr std::uint8_t dcf_asm_line_highest = 85;
inline bool is_asm_line(std::uint8_t code) {
  return code == dcf_asm_line || code == dcf_asm_line_lowest || code == dcf_asm_line_highest;
}

// Finds a source file by the name the symbol file stored: as it stands; with '\' turned to
// '/' and a drive "X:" dropped; matching each path component without regard to case; then
// beside the code file. "" when none is found.
std::string find_source_file(const std::string& stored, const std::string& code_file);

// The window's geometry and attributes.
inline constexpr int asm_first_row = 2;
inline constexpr int asm_last_row = 12;
inline constexpr int asm_first_col = 31;
inline constexpr int asm_text_cols = 48;   // columns 31 to 78
inline constexpr int asm_fill_col = 79;    // rows are blank-filled up to here
inline constexpr int asm_text_attr = 23;
inline constexpr int asm_highlight_attr = 5;
inline constexpr int asm_scroll_attr = 2;

struct asm_source_window {
  std::int64_t current_file_number = -1;
  std::string file_path;   // the file found for it
  std::string text;        // its contents
  std::uint32_t screen_start = 0;       // offset of the first row's line
  int highlighted_row = asm_first_row;
  std::uint32_t highlight_offset = 0;   // offset of the highlighted row's line
  int column_offset = 0;                // source columns hidden at the left
  std::uint32_t program_counter = 0;    // the address whose line is highlighted
};

// Shows the line of the program counter; 0, or 1 after a message.
int display_assembly_source(shell& s);
// The cursor keys of the assembly screen while the program counter is on a source line:
// left and right scroll sideways, up and down start the scroll mode. Always 1.
int scroll_assembly_display(shell& s, int key);
// Shows an address's line in scroll-mode colours after a move forward or backward.
int ssf_display_assembly_source(shell& s, std::uint32_t address, bool forward);

}  // namespace vshell
