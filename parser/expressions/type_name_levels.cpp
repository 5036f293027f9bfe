// The pointer levels written in a type name and the kind each level gets.
#include "parser/expressions/type_name_levels.h"

#include <string_view>

#include "ctc_core/ctc_core.h"
#include "parser/frame/cursor_text.h"
#include "parser/frame/parser.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace {

void skip_blanks_counted(Parser& p, const char*& c) {
  // Only the newline raises the line number, so a carriage return and newline pair counts as one
  // line.
  while (*c == ' ' || *c == '\t' || *c == '\n' || *c == '\f' || *c == '\r') {
    if (*c == '\n') ++p.diag.line_number;
    ++c;
  }
}

// The word at c followed by a separator: stepped over.
bool take(const char*& c, std::string_view word) {
  // The separator test keeps a longer name such as "nearby" from matching "near"; on failure c
  // stays where it was, so the next word can be tried.
  if (!text_starts_with(c, word) || ctc::sep_chk(c[word.size()]) == 0) return false;
  c += word.size();
  return true;
}

}  // namespace

written_levels read_written_levels(Parser& p, const char*& c) {
  written_levels w;
  for (skip_blanks_counted(p, c); *c == '*'; skip_blanks_counted(p, c)) {
    ++c;
    ++w.stars;
    level_word word = level_word::none;
    for (;;) {
      skip_blanks_counted(p, c);
      // A qualifier leaves the kind word found so far in place, while a second kind word replaces
      // the first.
      if (take(c, "const") || take(c, "volatile")) continue;
      if (take(c, "banked")) word = level_word::banked;
      else if (take(c, "near")) word = level_word::near;
      else if (take(c, "far")) word = level_word::far;
      else break;
    }
    // Stars past max_kind_levels are still counted but their words are dropped, which keeps the
    // index inside the array; at() gives none for them.
    if (w.stars <= static_cast<int>(max_kind_levels)) w.after[static_cast<std::size_t>(w.stars - 1)] = word;
  }
  return w;
}

level_kinds kinds_below(const Parser& p, const written_levels& w) {
  const Options& o = p.opt;
  const kind_model model = o.kinds();
  const bool far_is_banked = pass_support::state().far_is_banked_flag != 0;
  level_kinds kinds;
  // The last star's level is left out: "char * banked *" has two stars, so only level 1 is set, to
  // banked_data. With no star or one, nothing is set.
  for (int level = 1; level < w.stars; ++level) {
    switch (w.at(level)) {
      case level_word::none: kinds.set(level, plain_pointer_kind(model)); break;
      case level_word::banked: kinds.set(level, pointer_kind_id::banked_data); break;
      case level_word::near: kinds.set(level, pointer_kind_id::page_zero_data); break;
      case level_word::far:
        kinds.set(level, far_is_banked ? pointer_kind_id::banked_data : pointer_kind_id::data);
        break;
    }
  }
  return kinds;
}

}  // namespace vccpa
