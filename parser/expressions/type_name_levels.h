// The pointer levels written in a type name (a cast, sizeof, a constant expression's sizeof):
// its stars, each with the qualifiers and the kind word behind it, and the kind each level gets.
#pragma once

#include <array>
#include <cstdint>

#include "parser/declarations/pointer_kinds.h"

namespace vccpa {

struct Parser;

// A kind word written behind a star.
enum class level_word : std::uint8_t { none, banked, near, far };

// The stars of a type name. A kind word behind a star names the pointer that star makes, as in
// a declaration ("char * banked p"): behind the last star the type's own level, behind an
// earlier one a level below it ("char * banked *" points to banked pointers).
struct written_levels {
  int stars = 0;
  std::array<level_word, max_kind_levels> after{};  // behind the first star, the second, ...

  // The word behind the star of `level` (level 1 the first star).
  level_word at(int level) const {
    if (level < 1 || level > static_cast<int>(max_kind_levels)) return level_word::none;
    return after[static_cast<std::size_t>(level - 1)];
  }
  // The word behind the last star: it names the type's own level.
  level_word own() const { return at(stars); }
};

// The stars at `c` with the const, volatile and kind words behind each (blanks and line ends
// between them, the line ends counted): `c` is left behind the last one read.
written_levels read_written_levels(Parser& p, const char*& c);

// The kinds of the levels below a type name's own: the model's plain pointers, each named by
// the word behind its star where one is written (banked, or far where far is banked: three
// bytes; near: page zero; far elsewhere: the two-byte data pointer).
level_kinds kinds_below(const Parser& p, const written_levels& w);

}  // namespace vccpa
