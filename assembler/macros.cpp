// The macro processor's entry from the line loop; no macros are known yet.
#include "assembler/macros.h"

#include "assembler/context.h"

namespace vasm {

bool macro_call(Assembler& /*a*/, std::string_view /*name*/) { return false; }

}  // namespace vasm
