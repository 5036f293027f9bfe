// Writing the open library to its file and reading a library file into the directory and the
// global table.
#pragma once

#include <string>

namespace vlib {

struct librarian;

// Write the library, from the directory and the global table, through a temporary file beside
// it that replaces the library only when everything was written. On success the modules' slots
// point into the new file. False (an error shown, the old library untouched) on failure.
bool create_lib(librarian& l);

// Read the library file l.lib_name into the empty directory and global table. An error stops
// the reading, leaves out the module being read and marks the library corrupt.
void rd_library(librarian& l);

}  // namespace vlib
