// Operations on the open library as a whole: removing a module with its counts and globals,
// and emptying the library before another is opened.
#pragma once

namespace vlib {

struct librarian;

// Remove the module at a directory index: its counts leave the totals, its globals the table;
// the library is marked changed. Its slot is not reused.
void del_directory(librarian& l, int index);
// Empty the directory and the global table, reset the counts and the library-wide values.
void free_library(librarian& l);

}  // namespace vlib
