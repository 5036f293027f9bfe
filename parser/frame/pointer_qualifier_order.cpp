// Qualifiers behind a pointer's star put before its kind words in a section's text.
#include "parser/frame/pointer_qualifier_order.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "ctc_core/ctc_core.h"

namespace vccpa {

namespace {

enum class word_role : unsigned char { none, qualifier, kind };

struct star_word_row {
  std::string_view word;
  word_role role;
};

constexpr std::array<star_word_row, 5> star_words{{
    {"const", word_role::qualifier},
    {"volatile", word_role::qualifier},
    {"banked", word_role::kind},
    {"far", word_role::kind},
    {"near", word_role::kind},
}};

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

// The word of the table at `at` (and before `end`), followed by a separator.
const star_word_row* star_word_at(const char* at, const char* end) {
  for (const star_word_row& row : star_words) {
    const std::size_t n = row.word.size();
    if (static_cast<std::size_t>(end - at) < n || std::string_view(at, n) != row.word) continue;
    if (at + n < end && ctc::sep_chk(at[n]) != 1) continue;
    return &row;
  }
  return nullptr;
}

// Past a string or character constant opened at `at`.
char* past_constant(char* at, char* end) {
  const char quote = *at++;
  while (at < end && *at != quote && *at != '\n') {
    if (*at == '\\' && at + 1 < end) ++at;
    ++at;
  }
  return at < end ? at + 1 : end;
}

// The words behind the star before `at`: reordered where a qualifier follows a kind word.
// Returns where the words end.
char* order_words_behind_star(char* at, char* end) {
  struct word_span {
    char* start;
    const star_word_row* row;
  };
  std::array<word_span, 8> words{};
  std::size_t count = 0;
  char* k = at;
  char* words_end = at;
  while (count < words.size()) {
    while (k < end && is_blank(*k)) ++k;
    const star_word_row* row = k < end ? star_word_at(k, end) : nullptr;
    if (row == nullptr) break;
    words[count++] = {k, row};
    k += row->word.size();
    words_end = k;
  }
  bool kind_seen = false, out_of_order = false;
  for (std::size_t i = 0; i < count; ++i) {
    if (words[i].row->role == word_role::kind) kind_seen = true;
    else if (kind_seen) out_of_order = true;
  }
  if (!out_of_order) return words_end;
  // The words in their new order, each put where the words of the run stood, the blanks
  // between them kept in place.
  std::array<const star_word_row*, 8> ordered{};
  std::size_t n = 0;
  for (word_role role : {word_role::qualifier, word_role::kind}) {
    for (std::size_t i = 0; i < count; ++i) {
      if (words[i].row->role == role) ordered[n++] = words[i].row;
    }
  }
  std::string rewritten;
  char* from = words[0].start;
  for (std::size_t i = 0; i < count; ++i) {
    char* blank = words[i].start + words[i].row->word.size();
    char* next = i + 1 < count ? words[i + 1].start : words_end;
    rewritten.append(ordered[i]->word);
    rewritten.append(blank, next);
  }
  std::copy(rewritten.begin(), rewritten.end(), from);
  return words_end;
}

}  // namespace

void order_pointer_qualifiers(char* text, std::size_t length) {
  char* const end = text + length;
  for (char* k = text; k < end;) {
    if (*k == '"' || *k == '\'') {
      k = past_constant(k, end);
    } else if (*k == '*') {
      k = order_words_behind_star(k + 1, end);
    } else {
      ++k;
    }
  }
}

}  // namespace vccpa
