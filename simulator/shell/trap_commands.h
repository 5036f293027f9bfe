// Memory trap commands in their command-file form: MT adds a range, DT shows the table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vshell {

struct shell;

// "Undefined" 1, "Read / Write" 2, "Write Only" 3, exactly after leading and trailing blanks
// are dropped; anything else 0.
int decode_trap_attribute(std::string_view text);
// The code of a space name (2 to 10) after leading and trailing blanks are dropped; else 0.
int decode_trap_space(std::string_view text);
// The four texts of each of the 16 rows as the trap window shows them.
std::vector<std::vector<std::string>> trap_window_rows(const shell& s);

int command_file_modify_traps(shell& s);  // MT low, high, attribute [, space]
int display_trap_limits(shell& s);        // DT

}  // namespace vshell
