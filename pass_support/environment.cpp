// INCLUDE and VTLINK: reading the variables and walking the include directory list.
#include "pass_support/environment.h"

#include <cstdlib>

#include "pass_support/compiler_state.h"

namespace pass_support {

namespace {

// Copies INCLUDE and VTLINK into the shared state record, then hands out the INCLUDE list one
// directory per call, with include_list_pos as the cursor kept between calls. get_include_env has
// to run before the walk, since it fills the list and rewinds the cursor.
bool is_list_sep(const compiler_state& s, char c) {
  return c == s.list_sep_char || c == ':' || c == ';';
}

void skip_separators(compiler_state& s) {
  while (s.include_list_pos < s.include_list.size() && is_list_sep(s, s.include_list[s.include_list_pos])) {
    ++s.include_list_pos;
  }
}

}  // namespace

int get_include_env() {
  compiler_state& s = state();
  const char* value = std::getenv("INCLUDE");
  s.include_list = value != nullptr ? value : "";
  s.include_list_pos = 0;
  s.include_list_set = value != nullptr;
  return value != nullptr ? 1 : 0;
}

int get_linker_env() {
  compiler_state& s = state();
  const char* value = std::getenv("VTLINK");
  s.linker_path = value != nullptr ? value : "";
  s.linker_path_set = value != nullptr;
  return value != nullptr ? 1 : 0;
}

int next_include_dir() {
  compiler_state& s = state();
  const char sep = s.path_sep_char != 0 ? s.path_sep_char : '/';
  s.include_path.clear();
  skip_separators(s);
  if (s.include_list_pos >= s.include_list.size()) return 0;
  while (s.include_list_pos < s.include_list.size() && !is_list_sep(s, s.include_list[s.include_list_pos])) {
    s.include_path += s.include_list[s.include_list_pos++];
  }
  // The skip above stopped on a non-separator, so the loop copied at least one character and
  // back() is valid.
  if (s.include_path.back() != sep) s.include_path += sep;
  // Trailing separators go before the result is chosen: "a:b;" gives 1 with "a/", then 0 with
  // "b/".
  skip_separators(s);
  return s.include_list_pos < s.include_list.size() ? 1 : 0;
}

}  // namespace pass_support
