// The macro processor's slot in the line loop.
#pragma once

#include <string_view>

namespace vasm {

struct Assembler;

struct MacroState {
  bool macro_first = false;
  bool macro_defining = false;
  bool macro_expanding = false;
};

// find_macro and the call: true when the name is a macro (the call is then set up).
bool macro_call(Assembler& a, std::string_view name);

}  // namespace vasm
