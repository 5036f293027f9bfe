// The output file of a run: its name beside the input, and the test that it is not the input.
#pragma once

#include <string>

namespace vccp1 {

// The input name with the extension of its last path component replaced by "p1", or ".p1"
// appended when that component has none: A.B.par gives A.B.p1, dir.v2/prog gives dir.v2/prog.p1.
std::string output_name(const std::string& input);

// True when both names lead to the same file (the same name, or the same device and inode).
bool same_file(const std::string& a, const std::string& b);

}  // namespace vccp1
