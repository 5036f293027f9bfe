// The module a test run assembles: the code generator's output with the layout's prelude
// after its header, its own declarations of the runtime's names left out, and the start-up
// and the run-time files it needs after it.
#pragma once

#include <string>
#include <vector>

#include "tools/crun/layout.h"

namespace crun {

struct JoinedModule {
  std::string text;                    // the whole source, ending with .end
  std::vector<std::string> lacking;    // run-time routine names ("__...") nothing defines
  std::vector<std::string> undefined;  // other names the program uses but nothing defines
  std::string problem;                 // set when the output does not have the expected shape
  bool banked = false;                 // some object or function has a bank entry
  bool page_zero_sections = false;     // the program declares sections of its own in page zero
};

// Joins generated assembly (a whole NAME.asm) with the runtime, its sections placed by the
// layout.
JoinedModule join_with_runtime(const std::string& generated, const Layout& layout = default_layout());

}  // namespace crun
