// Goto labels of the function being translated: label-only lookup and assembler labels.
#include "parser/statements/goto_labels.h"

#include <algorithm>

#include "parser/declarations/symbol_entry.h"

namespace vccpa {

namespace {

// The part of a stored name that names compare (names_match): up to its NUL, 32 characters.
std::string_view compared_part(std::string_view stored) {
  return stored.substr(0, std::min(stored.find('\0'), symbol_name_size));
}

}  // namespace

symbol_entry* defined_goto_label(const FunctionLabels& f, std::string_view stored) {
  for (symbol_entry* e : f.function_label_list) {
    if (e != nullptr && !e->retired() && names_match(e->name(), stored)) return e;
  }
  return nullptr;
}

std::string goto_label_text(FunctionLabels& f, SymbolTable& t, std::string_view stored) {
  const std::string key(compared_part(stored));
  if (const auto known = f.assembly_labels.find(key); known != f.assembly_labels.end()) return known->second;
  // The C name after its '_' prefix, with the '?' that a static local's stored name begins with.
  std::string plain(1, prefix_static_local);
  if (!key.empty()) plain += std::string_view(key).substr(1);
  std::string text = numbered_label(plain, claim_function_label(t, plain));
  f.assembly_labels.emplace(key, text);
  return text;
}

}  // namespace vccpa
