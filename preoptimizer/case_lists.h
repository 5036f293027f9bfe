// Case list inlining: a switch record takes its case list, read at the file offset the parser
// patched into it, as its payload.
#pragma once

#include "formats/record_payloads.h"
#include "preoptimizer/pass_state.h"

namespace vccp1 {

// Fills the switch_operation slot with the case list its offset points at. False, with the
// message printed, when there is no case list there or the file ends inside it.
bool inline_case_list(PassState& s, WindowSlot& slot, const formats::Record& r);

}  // namespace vccp1
