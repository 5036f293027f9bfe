// The optimiser: which operand __oper1 and __oper2 hold within the window, and the deletions
// and rewrites that knowledge allows (redundant loads and temporary stores, register moves,
// operand-2 loads folded into compare, add and subtract).
#pragma once

#include <cstdint>

#include "preoptimizer/pass_state.h"

namespace vccp1 {

// The same object: both frame operands with equal param bits, or both static and not volatile;
// equal value and base type bytes and equal texts.
bool same_operand(const Operand& a, const Operand& b);

// The operand whose number is given, while the slot of its operand record still holds it;
// nullptr otherwise (the record then counts as untracked).
Operand* operand_numbered(PassState& s, long number);

// The optimiser's part of a reset_operand_number record (after the number is 0 again).
void track_reset(PassState& s);
// Before each record's handler: a jump or set that reads the flags right after a deleted char
// load of __oper1 (numbering: the record only moves the operand numbering) takes the deletion
// back; any other record ends the chance.
void track_flag_readers(PassState& s, formats::CodeSet set, std::uint8_t code, bool numbering);
// A record of the tracked family in the slot at op_index (before op_index moves on).
void track_record(PassState& s, formats::CodeSet set, std::uint8_t code, WindowSlot& slot);

}  // namespace vccp1
