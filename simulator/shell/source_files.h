// Finding a source file the symbol file names: as given, with its separators and drive made ours, by case, by its own name.
#pragma once

#include <string>

namespace vshell {

// The path of the source file a symbol file names (C and assembly source windows alike),
// trying in turn: the name as it stands; with '\' made '/' and a drive "X:" dropped; each
// path component matched without regard to case; the file's own name in the current
// directory (also without regard to case); last its own name beside the code file, when
// one is given. Only regular files count. "" when none is found. The file is only ever read.
std::string find_source_file(const std::string& stored, const std::string& code_file = {});

}  // namespace vshell
