// The section whose code an assembly ran past the 64 KB the assembler addresses: found from the
// assembler's messages ("# TOO LARGE" and the line they name) and the assembled text.
#pragma once

#include <string>

namespace crun {

// The section the assembler was in at the first line its messages report "# TOO LARGE" for,
// following the text's section declarations ("name: .section"), selections (".name") and
// returns (".ends"); empty when the messages report no such line or its section is unknown.
std::string overflowing_section(const std::string& messages, const std::string& text);

}  // namespace crun
