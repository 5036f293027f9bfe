// Slots, the byte ring and the flush of the record window.
#include "preoptimizer/window.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "formats/little_endian.h"

namespace vccp1 {

namespace {

void write_slot(PassState& s, const WindowSlot& slot) {
  if (slot.deleted) return;
  Output& out = s.output;
  out.emit_word(slot.word);
  switch (slot.kind) {
    case SlotKind::word:
      break;
    case SlotKind::operand: {
      const std::string& text = slot.operand.text;
      out.emit_bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
      out.emit_byte(0);
      out.emit_descriptor(slot.operand.d);
      break;
    }
    case SlotKind::raw: {
      // The payload in the ring, in two pieces where it wraps. A payload longer than the ring
      // lost its end, written as zeros; its output form overflows the stage anyway.
      const std::size_t kept = std::min(slot.raw_length, raw_ring_size);
      const std::size_t first = std::min(kept, raw_ring_size - slot.raw_start);
      out.emit_bytes(s.raw_ring.get() + slot.raw_start, first);
      out.emit_bytes(s.raw_ring.get(), kept - first);
      for (std::size_t i = kept; i < slot.raw_length; ++i) out.emit_byte(0);
      break;
    }
  }
  out.flush_stage();
}

void flush_before(PassState& s, std::size_t keep_from) {
  while (s.starting_op_index != keep_from) {
    write_slot(s, s.slots[s.starting_op_index]);
    s.starting_op_index = next_slot_index(s.starting_op_index);
  }
}

}  // namespace

WindowSlot& take_slot(PassState& s, formats::CodeSet set, std::uint16_t word) {
  if (s.op_index >= s.slots.size()) s.slots.resize(s.op_index + 1);
  WindowSlot& slot = s.slots[s.op_index];
  slot.deleted = false;
  slot.kind = SlotKind::word;
  slot.set = set;
  slot.word = word;
  slot.sequence = s.next_sequence++;
  slot.raw_length = 0;
  slot.raw_lost = false;
  return slot;
}

void advance(PassState& s) { s.op_index = next_slot_index(s.op_index); }

SlotRef ref_to(const PassState& s, std::size_t index) { return {index, s.slots[index].sequence}; }

bool holds(const PassState& s, SlotRef ref) {
  return ref.sequence != 0 && ref.index < s.slots.size() && s.slots[ref.index].sequence == ref.sequence;
}

void delete_slot(PassState& s, SlotRef ref) {
  if (holds(s, ref)) s.slots[ref.index].deleted = true;
}

void restore_slot(PassState& s, SlotRef ref) {
  if (holds(s, ref)) s.slots[ref.index].deleted = false;
}

void forget_both(PassState& s) {
  s.oper1.known = false;
  s.oper2.known = false;
}

void begin_raw(PassState& s, WindowSlot& slot) {
  slot.kind = SlotKind::raw;
  slot.raw_start = s.ring_pos;
  s.raw_count = 0;
  s.ring_full_of_current = false;
}

void ring_put_byte(PassState& s, WindowSlot& slot, std::uint8_t b) {
  ++s.raw_count;
  if (s.ring_full_of_current) {
    slot.raw_lost = true;
    return;
  }
  s.raw_ring[s.ring_pos] = b;
  s.ring_pos = (s.ring_pos + 1) % raw_ring_size;
  if (s.ring_pos != s.ring_guard) return;
  // The ring is full: write out every slot before this record, which then has the ring alone.
  flush_before(s, s.op_index);
  forget_both(s);
  s.opt_active = false;
  s.ring_guard = slot.raw_start;
  if (s.raw_count >= raw_ring_size) s.ring_full_of_current = true;
}

void ring_put_word(PassState& s, WindowSlot& slot, std::uint16_t w) {
  std::uint8_t b[2];
  formats::store_u16_le(b, w);
  ring_put_byte(s, slot, b[0]);
  ring_put_byte(s, slot, b[1]);
}

void ring_put_bytes(PassState& s, WindowSlot& slot, std::span<const std::uint8_t> bytes) {
  // Bytes that stop short of the guard go in as a block (two pieces where the ring wraps), as
  // ring_put_byte would put them one by one; the byte that reaches the guard takes the path
  // that writes the window out.
  // (Both positions lie in the ring, so the distances need no division.)
  const std::size_t room = s.ring_guard > s.ring_pos ? s.ring_guard - s.ring_pos
                                                     : s.ring_guard + raw_ring_size - s.ring_pos;
  if (!s.ring_full_of_current && bytes.size() < room) {
    const std::size_t first = std::min(bytes.size(), raw_ring_size - s.ring_pos);
    std::memcpy(s.raw_ring.get() + s.ring_pos, bytes.data(), first);
    if (first < bytes.size()) std::memcpy(s.raw_ring.get(), bytes.data() + first, bytes.size() - first);
    s.ring_pos += bytes.size();
    if (s.ring_pos >= raw_ring_size) s.ring_pos -= raw_ring_size;
    s.raw_count += bytes.size();
    return;
  }
  for (std::uint8_t b : bytes) ring_put_byte(s, slot, b);
}

void end_raw(PassState& s, WindowSlot& slot) { slot.raw_length = s.raw_count; }

void flush_window(PassState& s) { flush_before(s, s.op_index); }

void end_window(PassState& s) {
  flush_window(s);
  s.ring_guard = s.ring_pos;
  forget_both(s);
}

void window_full(PassState& s) {
  const std::size_t in_hand = (s.op_index + window_slots - 1) % window_slots;
  flush_before(s, in_hand);
  s.ring_guard = s.ring_pos;
  forget_both(s);
  s.opt_active = false;
}

void apply_window_rules(PassState& s) {
  if (s.op_index == s.starting_op_index) window_full(s);
  if (s.flush_request || !s.opt_active) {
    end_window(s);
    s.flush_request = false;
  }
}

}  // namespace vccp1
