// The switch_operation handler: the case list read at its offset and kept in the ring.
#include "preoptimizer/case_lists.h"

#include "formats/little_endian.h"
#include "preoptimizer/messages.h"
#include "preoptimizer/window.h"

namespace vccp1 {

namespace {

// The file ends inside the case list at offset. Reading it field by field, the first read that
// finds no byte prints the end message; when word reads are still due after that, the second
// message (with its own wording) follows once.
void report_case_list_end(PassState& s, std::size_t offset) {
  const std::size_t avail = s.input.size() - offset - 2;  // bytes after the case_list word
  const bool long_values = formats::case_values_long(s.input[offset]);
  bool words_after_end = true;
  if (avail >= 2) {
    const std::size_t n = formats::get_u16_le(&s.input[offset + 2]);
    words_after_end = avail < 2 + (long_values ? 6 : 4) * n + 1;  // the end comes before the label word
  }
  print(s.messages, Message::unexpected_case_end);
  if (words_after_end) print(s.messages, Message::unexpected_case_end_again);
}

}  // namespace

bool inline_case_list(PassState& s, WindowSlot& slot, const formats::Record& r) {
  formats::CaseList list;
  bool long_values = false;
  if (!s.reader.case_list_at(r.switch_offset, list, &long_values)) {
    if (s.reader.error_kind() == formats::ReadError::truncated) {
      report_case_list_end(s, r.switch_offset);
    } else {
      print(s.messages, Message::case_list_not_found);
    }
    return false;
  }
  // The .p1 file gives the case values the width the switch record's modifier names: a list of
  // the other width is not this switch's list (a file that mixes them would be written unreadable).
  if (long_values != formats::case_values_long(r.modifier)) {
    print(s.messages, Message::case_list_not_found);
    return false;
  }
  begin_raw(s, slot);
  ring_put_word(s, slot, static_cast<std::uint16_t>(list.cases.size()));
  for (const formats::CaseEntry& c : list.cases) {
    ring_put_word(s, slot, static_cast<std::uint16_t>(c.value & 0xFFFF));
    if (long_values) ring_put_word(s, slot, static_cast<std::uint16_t>(c.value >> 16));
    ring_put_word(s, slot, c.label);
  }
  ring_put_byte(s, slot, list.flags);
  ring_put_word(s, slot, list.default_label);
  end_raw(s, slot);
  return true;
}

}  // namespace vccp1
