// The dispatcher: one record read from the input, given its window slot and handed to the
// handler of its family.
#pragma once

#include "formats/record_payloads.h"
#include "preoptimizer/pass_state.h"

namespace vccp1 {

enum class Handled : std::uint8_t { go_on, fail };

// Handles one record (an escape takes a slot of its own before it). On go_on the caller
// applies the window rules; on fail the pass ends with exit status 1, its message printed.
Handled dispatch(PassState& s, const formats::Record& r);

}  // namespace vccp1
