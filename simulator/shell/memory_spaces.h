// Memory-space names and their codes, as commands take them.
#pragma once

#include <cstdint>
#include <string_view>

namespace vshell {

// The Program space: the only one of the simulated 6502, and the one an omitted operand names.
inline constexpr std::uint8_t program_space = 2;

// The code of a space name, compared exactly after trailing blanks are dropped: "" 1,
// "Program" 2, ... "User Stack" 10; 0 for any other text.
int decode_fill_space(std::string_view name);
// The name of a space code ("" for a code without one).
std::string_view space_name(int code);

}  // namespace vshell
