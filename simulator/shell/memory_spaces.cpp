// Memory-space names and their codes.
#include "simulator/shell/memory_spaces.h"

#include <array>

namespace vshell {

namespace {

// Names by code; code 0 has none.
constexpr std::array<std::string_view, 11> space_names{
    "",          "",          "Program",          "External Data",      "Internal Data",
    "Supervisor Program",     "Supervisor Data",  "Supervisor Stack",   "User Program",
    "User Data", "User Stack"};

}  // namespace

int decode_fill_space(std::string_view name) {
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  // The search starts at 1 because entries 0 and 1 are both empty: an empty or all-blank name has
  // to come out as 1, which leaves 0 free to mean no match.
  for (std::size_t code = 1; code < space_names.size(); ++code) {
    if (name == space_names[code]) return static_cast<int>(code);
  }
  return 0;
}

// A code below 0 or above 10 gives an empty view instead of an index outside the table.
std::string_view space_name(int code) {
  return code >= 0 && static_cast<std::size_t>(code) < space_names.size() ? space_names[static_cast<std::size_t>(code)]
                                                                          : std::string_view{};
}

}  // namespace vshell
