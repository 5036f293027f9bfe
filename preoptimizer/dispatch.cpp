// Handlers of the record families and of the records with a handler of their own.
#include "preoptimizer/dispatch.h"

#include "pass_support/compiler_state.h"
#include "preoptimizer/case_lists.h"
#include "preoptimizer/families.h"
#include "preoptimizer/messages.h"
#include "preoptimizer/tracking.h"
#include "preoptimizer/window.h"

namespace vccp1 {

namespace {

using formats::CodeSet;
using formats::record_code;

constexpr std::uint16_t primary_word(std::uint8_t code) { return static_cast<std::uint16_t>(code << 8); }

// The payload bytes of the record exactly as they stand in the input.
std::span<const std::uint8_t> payload_of(const PassState& s, const formats::Record& r) {
  return s.input.subspan(r.payload_offset, r.end_offset - r.payload_offset);
}

void raw_copy(PassState& s, WindowSlot& slot, const formats::Record& r) {
  begin_raw(s, slot);
  ring_put_bytes(s, slot, payload_of(s, r));
  end_raw(s, slot);
}

// The if group travels as the payload of its record; the else word leaves as exactly 0x6400.
void if_group(PassState& s, WindowSlot& slot, const formats::Record& r) {
  std::span<const std::uint8_t> bytes = payload_of(s, r);
  begin_raw(s, slot);
  if (r.if_group.else_is_next) {
    ring_put_bytes(s, slot, bytes.first(bytes.size() - 2));
    ring_put_word(s, slot, primary_word(record_code("else_is_next")));
  } else {
    ring_put_bytes(s, slot, bytes);
  }
  end_raw(s, slot);
}

// A jump just before a function's exit label (only pass_through records between) is deleted.
void delete_jump_before_exit(PassState& s) {
  std::size_t i = s.op_index;
  while (i != s.starting_op_index) {
    i = (i + window_slots - 1) % window_slots;
    const WindowSlot& slot = s.slots[i];
    if (slot.set == CodeSet::primary && slot.word == primary_word(record_code("pass_through"))) continue;
    if (slot.set == CodeSet::primary && slot.word == primary_word(record_code("jump"))) s.slots[i].deleted = true;
    return;
  }
}

Handled operand(PassState& s, WindowSlot& slot, const formats::Record& r) {
  if (r.texts[0].size() > op_text_limit) {
    print(s.messages, Message::operand_text_too_long);
    return Handled::fail;
  }
  slot.kind = SlotKind::operand;
  slot.operand.text = r.texts[0];
  slot.operand.d = r.operand;
  // The list grows to the entries written: most functions number few operands.
  const std::size_t at = static_cast<std::size_t>(s.operand_number) % operand_list_size;
  if (at >= s.operand_list.size()) s.operand_list.resize(at + 1);
  s.operand_list[at] = {s.operand_number, ref_to(s, s.op_index)};
  ++s.operand_number;
  return Handled::go_on;
}

Handled handle(PassState& s, Family family, WindowSlot& slot, const formats::Record& r) {
  switch (family) {
    case Family::unknown:
      break;  // refused by the caller
    case Family::word:
      return Handled::go_on;
    case Family::word_ends:
    case Family::optimize_on:
    case Family::optimize_off:
      if (family == Family::optimize_on) s.opt_default = true;
      if (family == Family::optimize_off) s.opt_active = s.opt_default = false;
      s.flush_request = true;
      return Handled::go_on;
    case Family::raw_text:
    case Family::raw_two_texts:
    case Family::reg_funct_arg_list:
      raw_copy(s, slot, r);
      return Handled::go_on;
    case Family::raw_text_ends:
    case Family::raw_two_texts_ends:
    case Family::raw_block_ends:
    case Family::rv_list:
    case Family::user_section_name:
      raw_copy(s, slot, r);
      s.flush_request = true;
      return Handled::go_on;
    case Family::jump:
      raw_copy(s, slot, r);
      forget_both(s);
      return Handled::go_on;
    case Family::tracked:
      track_record(s, r.set, r.code, slot);
      return Handled::go_on;
    case Family::operand:
      return operand(s, slot, r);
    case Family::reset_operand_number:
      s.operand_number = 0;
      return Handled::go_on;
    case Family::deleted_operand:
      ++s.operand_number;
      return Handled::go_on;
    case Family::inc_operand_number:
      s.operand_number += r.modifier;
      return Handled::go_on;
    case Family::dec_operand_number:
      s.operand_number -= r.modifier;
      if (s.operand_number < 0) {
        print(s.messages, Message::below_zero);
        return Handled::fail;
      }
      return Handled::go_on;
    case Family::has_floating_pt_operation:
      pass_support::state().floating_pt_flag = 1;
      pass_support::init_globals();
      return Handled::go_on;
    case Family::end_of_file:
      s.in_eof = true;
      return Handled::go_on;
    case Family::if_else_is_not_next:
      if_group(s, slot, r);
      s.flush_request = true;
      return Handled::go_on;
    case Family::funct_exit_label:
      raw_copy(s, slot, r);
      delete_jump_before_exit(s);
      s.flush_request = true;
      return Handled::go_on;
    case Family::switch_operation:
      if (!inline_case_list(s, slot, r)) return Handled::fail;
      s.flush_request = true;
      return Handled::go_on;
    case Family::case_list:
      slot.deleted = true;
      s.flush_request = true;
      return Handled::go_on;
  }
  return Handled::fail;
}

}  // namespace

Handled dispatch(PassState& s, const formats::Record& r) {
  if (r.set != CodeSet::primary) {
    take_slot(s, CodeSet::primary,
              r.set == CodeSet::second ? formats::second_set_escape_word : formats::third_set_escape_word);
    advance(s);
    if (s.op_index == s.starting_op_index) window_full(s);
  }
  // The code and modifier are read a byte each, as the reader has just stored them: a load of
  // both at once would wait for the two stores to complete.
  const std::uint8_t code = r.code;
  const Family family = family_of(r.set, code);
  if (family == Family::unknown) {
    // The reader refuses every code without a handler; this stays as the last guard.
    print_word(s.messages,
               r.set == CodeSet::primary  ? Message::unknown_primary
               : r.set == CodeSet::second ? Message::unknown_second
                                          : Message::unknown_third,
               r.word());
    return Handled::fail;
  }
  track_flag_readers(s, r.set, code,
                     family == Family::operand || family == Family::inc_operand_number ||
                         family == Family::dec_operand_number || family == Family::deleted_operand);
  WindowSlot& slot = take_slot(s, r.set, static_cast<std::uint16_t>(code << 8 | r.modifier));
  const Handled result = handle(s, family, slot, r);
  if (result == Handled::fail) return result;
  advance(s);
  if (family == Family::reset_operand_number) track_reset(s);
  return result;
}

}  // namespace vccp1
