// The librarian's commands: the command table, looking a command line up, and the saving
// rules the commands and the menu share.
#pragma once

#include <string>
#include <string_view>

namespace vlib {

struct librarian;

// Run the command line in l.cmdbuf: error 2 for a word not in the table.
void cmd_lookup(librarian& l);

// Open a library by name (".lib" added when it has no extension): read it when the file
// exists, else start a new one.
void open_library(librarian& l, std::string_view name);
// Save the open library: a corrupt one is refused (error 23). False when nothing was saved.
bool save_library(librarian& l);
// Close the open library as "new" and menu New do: saved first when it has modules and
// changes. False when a save failed and the library stays open.
bool close_library(librarian& l);

// "find": the named module becomes current; for the last module, the one 15 places before it.
void find_module(librarian& l, int index);

// The processor name of a part-number code (empty when it has none).
std::string_view part_name(unsigned code);

}  // namespace vlib
