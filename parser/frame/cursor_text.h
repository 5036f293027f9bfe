// Word tests at the cursor of a NUL-ended section, reading no further than the word.
#pragma once

#include <cstddef>
#include <string_view>

namespace vccpa {

// The text at c begins with word; never measures the rest of the section.
inline bool text_starts_with(const char* c, std::string_view word) {
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (c[i] != word[i]) return false;  // also stops at the section's NUL
  }
  return true;
}

}  // namespace vccpa
