// The record window: taking slots, the byte ring of raw payloads, and writing the window out.
#pragma once

#include <cstdint>
#include <span>

#include "preoptimizer/pass_state.h"

namespace vccp1 {

// The slot index after index (699 wraps to 0); a compare, not a division, as it is taken for
// every record.
inline std::size_t next_slot_index(std::size_t index) { return index + 1 == window_slots ? 0 : index + 1; }
// The slot at op_index, given the record word (and its set) and a fresh sequence number.
WindowSlot& take_slot(PassState& s, formats::CodeSet set, std::uint16_t word);
// Steps op_index on to the next slot (699 wraps to 0).
void advance(PassState& s);
SlotRef ref_to(const PassState& s, std::size_t index);
// True while the slot still holds the record the reference was taken of.
bool holds(const PassState& s, SlotRef ref);
// Marks the referenced record deleted; nothing when the slot has been reused since.
void delete_slot(PassState& s, SlotRef ref);
// Takes a deletion back; nothing when the slot has been reused since.
void restore_slot(PassState& s, SlotRef ref);
void forget_both(PassState& s);

// Raw payloads: begin_raw makes the slot a raw slot starting at the ring position; each byte
// put afterwards belongs to it; end_raw records its length.
void begin_raw(PassState& s, WindowSlot& slot);
void ring_put_byte(PassState& s, WindowSlot& slot, std::uint8_t b);
void ring_put_word(PassState& s, WindowSlot& slot, std::uint16_t w);
void ring_put_bytes(PassState& s, WindowSlot& slot, std::span<const std::uint8_t> bytes);
void end_raw(PassState& s, WindowSlot& slot);

// Writes every slot from starting_op_index up to op_index and empties the window.
void flush_window(PassState& s);
// flush_window, then a fresh ring and unknown accumulators.
void end_window(PassState& s);
// All slots in use: everything before the record in hand is written out and the optimiser
// stays off until the next reset_operand_number.
void window_full(PassState& s);
// The rules after each handler: the full-window test, then the end of the window when a
// handler asked for it or the optimiser is off.
void apply_window_rules(PassState& s);

}  // namespace vccp1
