// Finding a C source file the symbol file names: as given, with its separators and drive made ours, or by case.
#pragma once

#include <string>

namespace cdebug {

// Opens the source file a symbol file names, read-only: the name as given; then with '\'
// made '/' and a drive prefix ("C:") dropped; then matching each path component without
// regard to case; last the file's own name in the current directory, also without regard to
// case. A descriptor, or -1 when none of these opens a regular file.
int open_source_file(const std::string& name);

}  // namespace cdebug
