// The label names of the function being translated: the labels defined in it (so that they
// can be retired at its end) and the names that goto used before their definition.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vccpa {

struct symbol_entry;

inline constexpr std::size_t max_function_labels = 500;
inline constexpr std::size_t max_forward_gotos = 500;

struct FunctionLabels {
  std::vector<symbol_entry*> function_label_list;  // labels defined in the function
  std::vector<std::string> forward_goto_table;     // stored names, at most 32 characters

  void clear() {
    function_label_list.clear();
    forward_goto_table.clear();
  }
  // A label defined in the function; false when 500 are listed already (nothing added).
  bool add_label(symbol_entry* e) {
    if (function_label_list.size() >= max_function_labels) return false;
    function_label_list.push_back(e);
    return true;
  }
};

}  // namespace vccpa
