// The INCLUDE and VTLINK environment variables and the walk over the include directories.
#pragma once

namespace pass_support {

// state().include_list := the value of INCLUDE (read from the start again); 1 when the
// variable exists, else 0 (the list is then empty).
int get_include_env();
// state().linker_path := the value of VTLINK; 1 when it exists, else 0 (path empty).
int get_linker_env();
// Put the next directory of the include list into state().include_path, ending with '/'.
// Elements are separated by ':' or ';'; empty elements are skipped. Result 1 while further
// elements follow, 0 for the last one or an empty list (include_path is then empty). Callers
// use the directory of the call that returned 0 too, when it is not empty.
int next_include_dir();

}  // namespace pass_support
