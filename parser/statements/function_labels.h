// The label names of the function being translated: the labels defined in it (so that they
// can be retired at its end), the names that goto used before their definition, and the
// assembler label of each label named so far.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vccpa {

struct symbol_entry;

inline constexpr std::size_t max_function_labels = 500;
inline constexpr std::size_t max_forward_gotos = 500;

struct FunctionLabels {
  std::vector<symbol_entry*> function_label_list;  // labels defined in the function
  std::vector<std::string> forward_goto_table;     // stored names, at most 32 characters
  // Stored name -> the label written at its definition and its gotos (goto_label_text).
  std::unordered_map<std::string, std::string> assembly_labels;

  void clear() {
    function_label_list.clear();
    forward_goto_table.clear();
    assembly_labels.clear();
  }
  // A label defined in the function; false when 500 are listed already (nothing added).
  bool add_label(symbol_entry* e) {
    if (function_label_list.size() >= max_function_labels) return false;
    function_label_list.push_back(e);
    return true;
  }
};

}  // namespace vccpa
