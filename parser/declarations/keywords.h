// The keyword table, match_keyword and the handlers of the declaration keywords.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vccpa {

struct Parser;

// A keyword's handler; arg is N for the user_N rows.
using keyword_handler = void (*)(Parser& p, int arg);

struct keyword_row {
  std::string_view kw_name;  // empty: ends a letter group
  bool kw_is_type;
  std::int32_t kw_type_code;
  keyword_handler kw_handler;  // null: does nothing
  int arg = 0;
};

inline constexpr std::size_t keyword_rows = 64;
extern const std::array<keyword_row, keyword_rows> keyword_table;
// First row of each letter's group, or -1 when no keyword begins with the letter.
extern const std::array<int, 26> keyword_index;

// 1 when a keyword stands at the cursor (followed by blank, TAB, LF, ';', ',', ':', '{', '(',
// ')' or '*'). In probe mode only the answer; in type-name mode only type rows, whose code goes
// to type_name_code; otherwise the cursor moves past the keyword and its blanks and the handler
// runs. The word "enum" is answered beside the table: a type word of int's code whose tag is
// stepped over in a type name, and whose declaration reads the enumeration.
int match_keyword(Parser& p);

// The words that only mark a declaration, at the cursor: "volatile" and the kind words
// "banked", "far" and "near", each marked as it is before the type keyword. False when none
// stands there.
bool take_marking_words(Parser& p);

// The specifier state after a declaration ends.
void clear_specifiers(Parser& p);

// The declarators of a declaration whose type is int (an enumeration's), as after "int".
void declare_int_objects(Parser& p);

}  // namespace vccpa
