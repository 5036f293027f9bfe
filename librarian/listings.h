// Read-only views of the open library: the status panel, the global list (on the screen or in
// the listing file), the directory window's lines, and the texts of module dates.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vlib {

struct librarian;
struct dir_node;

// The five status lines, shown until a key.
void display_status(librarian& l);
// The globals of l.module (of every module with all_flag) on the screen; with to_disk into
// the listing file. A module's records are sorted by name in their file the first time.
void display_globals(librarian& l, bool to_disk = false);
void list_globals(librarian& l);

// The directory window's lines: the heading, then one line per module.
std::vector<std::string> directory_lines(const librarian& l);

// Dates: "Jan  5,1994  3:07p" for a stored time (UTC while SOURCE_DATE_EPOCH is set, as every
// time the tools print), "Jan  5,1994" for an older eight-digit date.
std::string convert_time_to_ascii_string(std::uint32_t time);
std::string convert_old_date(const dir_node& node);
std::string module_date(const dir_node& node);
// n (0 to 9999) as a binary-coded decimal number.
unsigned hex_bcd(unsigned n);

}  // namespace vlib
