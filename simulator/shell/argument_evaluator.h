// The command-argument evaluator stc: numbers, character constants and symbols combined with operators.
#pragma once

#include <cstdint>
#include <string_view>

#include "ctc_core/ctc_core.h"
#include "simulator/shell/symbol_tables.h"

namespace vsim {
struct machine;
}

namespace vshell {

// Bits of stc's flags.
namespace stc_flags {
inline constexpr int decimal = 1;      // numbers decimal unless written otherwise; a name must be a symbol
inline constexpr int hexadecimal = 2;  // numbers hex unless written otherwise; a name that is no symbol is hex
}  // namespace stc_flags

// The evaluator's messages (the 5000 series the machine's latch shows with these texts).
namespace stc_error {
inline constexpr int syntax = 5003;
inline constexpr int undefined_symbol = 5015;
inline constexpr int ascii_designator = 5017;
inline constexpr int division_by_zero = 5021;
}  // namespace stc_error

// The evaluator's binding of the core over opertbl, with its results. Messages go through
// the machine's latch; names are looked up in the symbol tables.
struct argument_evaluator {
  argument_evaluator(vsim::machine& m, const symbol_tables& symbols);
  argument_evaluator(const argument_evaluator&) = delete;
  argument_evaluator& operator=(const argument_evaluator&) = delete;

  vsim::machine& m;
  const symbol_tables& symbols;
  ctc::ctc_state core;
  std::uint32_t stc_result = 0;
  std::int32_t stc_character_count = 0;
};

// Evaluates the argument at the start of text (up to a NUL, ']', newline, ',', ';' or an
// unmatched ')'): 0 with stc_result and stc_character_count set, or 1 after its message
// has been shown.
int stc(argument_evaluator& ev, std::string_view text, int flags);

// The four messages, each with its number and text (5015 appends the name).
void error5003(vsim::machine& m);
void error5015(vsim::machine& m, std::string_view text);
void error5017(vsim::machine& m);
void error5021(vsim::machine& m);

}  // namespace vshell
