// Pointer arguments of calls made while the callee's parameter list was unknown (a call before
// any declaration of the function, or after one without a list), held to the list that comes
// later: those calls are written and cannot take the list's forms.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "parser/declarations/pointer_kinds.h"

namespace vccpa {

struct Parser;
struct symbol_entry;

// One pointer argument as such a call passed it.
struct passed_pointer {
  int number = 0;                                // the argument's position, 1 for the first
  pointer_kind_id kind = pointer_kind_id::data;  // the value's own kind
  address_place place = address_place::unknown;  // where what it points to lies, where known
  levels_below below;                            // the kinds of the levels it points to
  std::uint8_t bytes = 0;                        // the bytes the call wrote
  friend bool operator==(const passed_pointer&, const passed_pointer&) = default;
};

// The pointer arguments passed to each function whose list is not known yet, by its entry.
struct UnlistedCalls {
  std::unordered_map<const symbol_entry*, std::vector<passed_pointer>> by_function;
};

// A pointer argument of a call to `function` made without its parameter list.
void note_unlisted_argument(UnlistedCalls& calls, const symbol_entry& function, const passed_pointer& argument);

// The list `function` has now (a prototype's or a definition's) against the pointer arguments
// its earlier calls passed: a parameter the one conversion would have refused such an argument,
// or one whose form differs from the form the call wrote (the call cannot widen nor drop the
// bank byte now), makes the list a redefinition of the function those calls assumed. The
// arguments are forgotten then: later calls follow the list.
void check_unlisted_calls(Parser& p, const symbol_entry& function);

}  // namespace vccpa
