// Pointer arguments of calls made without the callee's parameter list, and their check against
// the list that comes later.
#include "parser/declarations/unlisted_calls.h"

#include <algorithm>
#include <string>

#include "parser/declarations/entry_levels.h"
#include "parser/declarations/symbol_entry.h"
#include "parser/frame/parser.h"

namespace vccpa {

void note_unlisted_argument(UnlistedCalls& calls, const symbol_entry& function, const passed_pointer& argument) {
  std::vector<passed_pointer>& passed = calls.by_function[&function];
  if (std::find(passed.begin(), passed.end(), argument) == passed.end()) passed.push_back(argument);
}

void check_unlisted_calls(Parser& p, const symbol_entry& function) {
  const auto found = p.unlisted.by_function.find(&function);
  if (found == p.unlisted.by_function.end()) return;
  const std::vector<passed_pointer> passed = std::move(found->second);
  p.unlisted.by_function.erase(found);
  for (const passed_pointer& a : passed) {
    const symbol_entry* parameter = function.sy_next_param;
    for (int k = 1; parameter != nullptr && k < a.number; ++k) parameter = parameter->sy_next_param;
    if (parameter == nullptr || parameter->sy_value_type == value_type::ellipsis) continue;
    // (A parameter that is no pointer, or one of the other family, is the type's matter.)
    const known_kind to = parameter_pointer_kind(p, *parameter, kind_row(a.kind).code);
    if (!to) continue;
    const conversion_outcome c =
        convert_pointer(a.kind, a.place, *to, pointer_use::argument, a.below, pointed_levels(p, *parameter));
    if (c == conversion_outcome::refused || a.bytes != pointer_size(*to)) {
      report(p.diag, msg::redefinition_of_symbol, {std::string(function.name())});
      return;
    }
  }
}

}  // namespace vccpa
