// The files of a run: the output name beside the input, and reading the input whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vccp1 {

// The input name with the extension of its last path component replaced by "p1", or ".p1"
// appended when that component has none: A.B.par gives A.B.p1, dir.v2/prog gives dir.v2/prog.p1.
std::string output_name(const std::string& input);

// True when both names lead to the same file (the same name, or the same device and inode).
bool same_file(const std::string& a, const std::string& b);

// Reads a regular file whole; false when it cannot be opened or read.
bool read_input(const std::string& name, std::vector<std::uint8_t>& out);

}  // namespace vccp1
