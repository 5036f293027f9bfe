// The directive lines of the pre-processed input (lines that begin with '.').
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vccpa {

struct Parser;

using directive_handler = void (*)(Parser& p);

struct directive_row {
  std::string_view name;  // at most 8 characters; empty ends a letter group
  directive_handler handler;
};

inline constexpr std::size_t directive_rows = 18;
extern const std::array<directive_row, directive_rows> directive_table;
// First row of each letter's group, or -1.
extern const std::array<int, 26> directive_index;

// Called with the cursor just after the '.': 1 when a directive was recognised (exact lower
// case name followed by blank, TAB, LF or ';') and its handler has run; else 0, cursor unchanged.
int lookup_directive(Parser& p);

}  // namespace vccpa
