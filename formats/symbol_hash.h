// The symbol hash shared by the assembler, the librarian and the simulator: the low eight bits
// of the sum of a name's bytes 0, 1, 3, 5, 7 and 9, with bytes past the name's end counted as 0.
#pragma once

#include <cstdint>
#include <string_view>

namespace objfmt {

// A name stored in a fixed field ends at its first NUL; the hash never reads past it.
constexpr std::uint8_t symbol_hash(std::string_view name) {
  constexpr std::size_t positions[] = {0, 1, 3, 5, 7, 9};
  if (auto nul = name.find('\0'); nul != std::string_view::npos) name = name.substr(0, nul);
  unsigned sum = 0;
  for (std::size_t i : positions) {
    if (i < name.size()) sum += static_cast<unsigned char>(name[i]);
  }
  return static_cast<std::uint8_t>(sum & 0xFF);
}

}  // namespace objfmt
