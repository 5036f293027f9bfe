// The words of an assembly line, as the joining and the bank placement read them.
#pragma once

#include <string>
#include <vector>

namespace crun {

// The words of a line up to its comment (';'), separated by blanks, tabs and commas.
std::vector<std::string> line_words(const std::string& line);

}  // namespace crun
