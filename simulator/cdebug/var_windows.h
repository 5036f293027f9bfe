// The variable list windows ("dg", "mg", "dl", "ml" and the rows' pick list), their structure windows and value editing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "simulator/cdebug/c_session.h"

namespace cdebug {

// List definitions of the variable panel (var.pnl).
namespace var_list {
inline constexpr int globals = 1;          // "dg", "mg", "dl", "ml"
inline constexpr int structures = 2;       // their structure windows, one definition per level
inline constexpr int pick = 22;            // the pick list of the rows
inline constexpr int pick_structures = 23; // its structure windows
inline constexpr int levels = 10;          // structure windows nest this deep
}  // namespace var_list

// The list windows: 0, or nonzero when a command file is to stop.
int display_global_variables(c_session& c);
int modify_global_variables(c_session& c);
int display_local_variables(c_session& c);
int modify_local_variables(c_session& c);
// The pick list of the global (true) or local rows, filling the entry of the pick row.
void display_var_pick_list(c_session& c, bool global);

// The lines of the global list (help, heading, one per variable, sorted) and of the local list.
std::vector<std::string> global_list_lines(c_session& c, list_kind kind, bool& failed);
std::vector<std::string> local_list_lines(c_session& c, list_kind kind);
// The lines of a structure window over the template's members at an address.
std::vector<std::string> structure_lines(c_session& c, const vshell::structure_template& tmpl, std::uint32_t address,
                                         bool& failed);
// An address in the lists' nine-character column.
std::string list_address(const c_session& c, std::uint32_t address, bool one_byte);
// The exchange sort of lines from `first` on, by the name at their second character.
void sort_list_lines(std::vector<std::string>& lines, std::size_t first);

// Fills the session's variable-window hooks (rows, local lists, editors, menu choices).
void install_variable_windows(c_session& c);

}  // namespace cdebug
