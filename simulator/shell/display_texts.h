// Texts of the display windows: the register list, number-conversion rows, symbol lists, text files.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vsim {
struct machine;
}

namespace vshell {

struct symbol_tables;

// The register list of the recording form: a heading, a rule, one line per register.
std::vector<std::string> register_list_lines(const vsim::machine& m);
// Lines of the list before the first register.
inline constexpr int register_list_headings = 2;

// Number-conversion rows. Rows 1 to 8 are shown; 0, 9 and 10 exist and are stored into.
struct number_row {
  std::uint32_t address = 0;
  std::uint32_t space = 0;   // 0: the row is unused
  std::uint32_t digits = 0;  // Float and Double
  std::uint8_t size = 0;     // number_size
  std::uint8_t sign = 0;     // 1 signed, 2 unsigned
  bool shown = false;        // its field has been displayed once
};
inline constexpr int number_rows = 11;
inline constexpr int number_row_all = 10;
using number_table = std::array<number_row, number_rows>;

namespace number_size {
inline constexpr std::uint8_t bits8 = 1, bits16 = 2, bits32 = 3, single = 4, dual = 5;
}

// "Row 1" .. "Row 9" give 1 .. 9, "ALL" 10; sizes "8 Bits" 1 .. "Double" 5; "Signed" 1,
// "Unsigned" 2. Leading and trailing blanks are dropped, the rest compared exactly; 0 for
// anything else.
int decode_number_row(std::string_view text);
int decode_number_size(std::string_view text);
int decode_number_sign(std::string_view text);
// The shown text of a row: " %04lx : ", its bytes " %02x", "  =  " and the value. Float and
// Double digits are kept to 1-9 and 1-17.
std::string store_number_field_data(vsim::machine& m, const number_row& row);

// Symbol names of the list start at this character of a line.
inline constexpr std::size_t symbol_list_name_column = 14;
// Orders two list names: upper case, '_' after every other character, the first difference
// decides; a name that ends first leaves the pair as it is (0).
int compare_symbols(std::string_view a, std::string_view b);
// The lines of the symbol list, unsorted: every global (only globals and functions with
// globals_only), then the static locals of each module's first function, then with
// globals_only the file statics. Formats by the address size.
std::vector<std::string> symbol_list_lines(const symbol_tables& t, int address_size, bool globals_only);
// The exchange sort of the list by name: each line in turn takes every later line that
// compares lower.
void sort_symbol_lines(std::vector<std::string>& lines);

// A text file as the viewer holds it.
inline constexpr std::size_t viewer_line_length = 254;
inline constexpr std::size_t viewer_line_count = 32000;
struct viewer_text {
  std::vector<std::string> lines;
  std::vector<std::string> read;  // each line's bytes as read from the file, its line end included
  bool cut = false;  // a line or the line count was over its limit
};
// One line as the viewer shows it: tabs to the next multiple of 8 (at least one blank),
// carriage returns and newlines as blanks, cut at 254 characters.
std::string expand_viewer_line(std::string_view raw, bool& cut);
// Splits a file's text into viewer lines (at most 32000).
viewer_text viewer_lines(std::string_view text);
// The text to save: a line the viewer still shows as it was read goes back byte for byte (its
// tabs, carriage returns and line end as they were); any other line is its text and a newline
// (a carriage return and a newline where it was read with both).
std::string viewer_save_text(const viewer_text& v);

}  // namespace vshell
