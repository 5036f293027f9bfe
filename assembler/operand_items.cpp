// Relocation (record 2) and external reference (record 3) items of instruction and data fields,
// with the per-code-byte marks of the bytes they cover.
#include "assembler/operand_items.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "assembler/context.h"
#include "formats/little_endian.h"

namespace vasm {

namespace {

// Turns operands whose value the linker must complete into items of the object module.
// `put_data_items` serves data fields and `put_operand_items` the fields of an encoded
// instruction; both act in pass 2 alone and pick a helper by the kind of field. A relocatable
// operand gives a record 2 item and an external one a record 3 item, and an operand that is both
// gives both for the same bytes. The helper builds the item from a common head and the selector's
// own bytes, marks the code bytes it covers and appends it to the current line's buffers.
enum class Width { byte, plain_byte, word };

// The record 2 and record 3 codes of one kind of field.
struct ItemPair {
  std::uint8_t reloc;
  std::uint8_t extref;
};

// Both codes are looked up by one name at compile time, so a branch names its field once and costs
// no search at run time.
consteval ItemPair both(std::string_view name) {
  return {objfmt::reloc_item(name), objfmt::extref_item(name)};
}

// One item, gathered before it joins its buffer in one step.
struct Item {
  // `put` and `put_le` do not check the space: an item must stay within 16 bytes. The longest here
  // is an external head of 9 bytes with 3 after it, 12 in all.
  std::array<std::uint8_t, 16> bytes;
  std::size_t size = 0;

  void put(std::initializer_list<std::uint8_t> list) {
    for (std::uint8_t b : list) bytes[size++] = b;
  }
  void put_le(std::uint32_t v, std::size_t n) {
    // Low byte first: 0x1234 with n = 2 is stored as 0x34, 0x12.
    for (std::size_t i = 0; i < n; ++i) bytes[size++] = static_cast<std::uint8_t>(v >> (8 * i));
  }
  // Copies `size` bytes only, since the rest of the array is never set.
  void append_to(Bytes& out) const { out.insert(out.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)); }
};

// reloc_mark: the bytes [offset, offset + n) are covered by an item. Only a LINKLIST listing
// reads the marks (a line's own operation cannot switch LINKLIST and put items too).
void mark(Assembler& a, std::size_t offset, std::size_t n) {
  if (!a.lst.linklist) return;
  LineRecords& l = a.obj.line;
  // Only grows, so earlier marks of the line survive. A word at offset 1 needs a length of 3, sets
  // marks 1 and 2, and moves the high end to 3.
  if (l.reloc_mark.size() < offset + n) l.reloc_mark.resize(offset + n, 0);
  for (std::size_t i = 0; i < n; ++i) l.reloc_mark[offset + i] = 1;
  l.reloc_mark_high = std::max(l.reloc_mark_high, offset + n);
}

// Five bytes, with the code before the offset; `extref_head` has them the other way round.
Item reloc_head(std::uint8_t code, std::size_t offset, const OperandSlot& s) {
  Item it;
  it.put({objfmt::rec_reloc, code, static_cast<std::uint8_t>(offset)});
  it.put_le(s.section, 2);
  return it;
}

Item extref_head(Assembler& a, std::uint8_t code, std::size_t offset, const OperandSlot& s) {
  Item it;
  it.put({objfmt::rec_extref});
  it.put_le(s.external_number, 2);
  // The source line goes into each external item, 0 when no source is open.
  it.put_le(a.src.stack.empty() ? 0 : a.src.top().line_counter, 4);
  it.put({static_cast<std::uint8_t>(offset), code});
  return it;
}

// A byte field through a selector, or a plain byte field outside page zero.
void put_reloc_byte(Assembler& a, const OperandSlot& s, std::size_t offset, bool zero_page_field) {
  mark(a, offset, 1);
  const auto state = static_cast<std::uint8_t>(s.reloc_state);
  const bool no_selector = !s.low && !s.high && !s.seg;
  Item it;
  // The order of the tests decides: a page-zero operand takes this item even with a low-byte
  // selector, while a high or segment selector sends it on to the branches below. A field that is
  // itself page zero qualifies only with no selector at all.
  if ((s.page0 && !s.high && !s.seg) || (zero_page_field && no_selector)) {
    it = reloc_head(objfmt::reloc_item("page0_byte"), offset, s);
    it.put_le(static_cast<std::uint16_t>(a.line.lines_read), 2);
    it.put({state});
  } else if (s.low) {
    it = reloc_head(objfmt::reloc_item("low_byte"), offset, s);
    it.put({state});
  } else if (s.high) {
    it = reloc_head(objfmt::reloc_item("high_byte"), offset, s);
    // In byte items the selector bytes come before the state; `put_word_item` puts the state
    // first.
    it.put({s.sel_byte0, state});
  } else if (s.seg) {
    // The code depends on whether a segment size has been set; the external counterpart has one
    // code for both cases.
    const std::uint8_t code = a.obj.seg_size == 0 ? objfmt::reloc_item("seg_byte") : objfmt::reloc_item("seg_byte_sized");
    it = reloc_head(code, offset, s);
    it.put({s.sel_byte0, s.sel_byte1, state});
  } else {
    // A relocatable address without a selector does not fit a byte, so this is an error and no
    // item is added. An external operand is accepted in the same place, with the plain byte code.
    raise(a, Msg::operand_not_8bit_relocatable);
    return;
  }
  it.append_to(a.obj.line.reloc_items);
}

void put_extref_byte(Assembler& a, const OperandSlot& s, std::size_t offset, bool zero_page_field) {
  mark(a, offset, 1);
  const auto state = static_cast<std::uint8_t>(s.reloc_state);
  const bool no_selector = !s.low && !s.high && !s.seg;
  Item it;
  if ((s.page0 && !s.high && !s.seg) || (zero_page_field && no_selector)) {
    it = extref_head(a, objfmt::extref_item("page0_byte"), offset, s);
    it.put({state});
  } else if (s.low) {
    it = extref_head(a, objfmt::extref_item("low_byte"), offset, s);
    it.put({state});
  } else if (s.high) {
    it = extref_head(a, objfmt::extref_item("high_byte"), offset, s);
    it.put({s.sel_byte0, state});
  } else if (s.seg) {
    it = extref_head(a, objfmt::extref_item("seg_byte"), offset, s);
    it.put({s.sel_byte0, s.sel_byte1, state});
  } else {
    it = extref_head(a, objfmt::extref_item("byte"), offset, s);
    it.put({state});
  }
  it.append_to(a.obj.line.extref_items);
}

// A 16-bit instruction field; record 2 and record 3 differ only in their codes.
void put_word_item(Assembler& a, const OperandSlot& s, std::size_t offset, bool external) {
  mark(a, offset, 2);
  auto head = [&](ItemPair item) {
    return external ? extref_head(a, item.extref, offset, s) : reloc_head(item.reloc, offset, s);
  };
  // Each branch puts the state first and then the bytes its selector needs: none, one or two. The
  // first matching selector wins, so `.LOW16.` and `.HIGH16.` go before the high-byte and segment
  // selectors.
  const auto state = static_cast<std::uint8_t>(s.reloc_state);
  Item it;
  if (s.low16) {
    it = head(both("low16_word"));
    it.put({state});
  } else if (s.high16) {
    it = head(both("high16_word"));
    it.put({state, s.high16_byte0, s.high16_byte1});
  } else if (s.high) {
    it = head(both("high_word"));
    it.put({state, s.sel_byte0});
  } else if (s.seg) {
    it = head(both("seg_word"));
    it.put({state, s.sel_byte0, s.sel_byte1});
  } else {
    it = head(both("word"));
    it.put({state});
  }
  it.append_to(external ? a.obj.line.extref_items : a.obj.line.reloc_items);
}

// A 16-bit data field (DBYTE): '<' and '>' come first, then .LOW16., then .HIGH16. or a
// segment selector, else the plain code.
void put_data_word_item(Assembler& a, const OperandSlot& s, std::size_t offset, bool external) {
  mark(a, offset, 2);
  auto head = [&](ItemPair item) {
    return external ? extref_head(a, item.extref, offset, s) : reloc_head(item.reloc, offset, s);
  };
  const auto state = static_cast<std::uint8_t>(s.reloc_state);
  Item it;
  // The byte selectors reuse the codes of byte fields, though two bytes are marked as covered.
  if (s.low) {
    it = head(both("low_byte"));
    it.put({state});
  } else if (s.high) {
    it = head(both("high_byte"));
    it.put({s.sel_byte0, state});
  } else if (s.low16) {
    // From here on the relocation items carry no state byte, unlike those of `put_word_item`.
    it = head(both("low16_data"));
  } else if (s.high16) {
    it = head(both("high16_data"));
    it.put({s.high16_byte0, s.high16_byte1});
  } else if (s.seg) {
    // Shares its code with `.HIGH16.`; only the source of the two bytes differs.
    it = head(both("high16_data"));
    it.put({s.sel_byte0, s.sel_byte1});
  } else {
    it = head(both("data_word"));
    // The one place where the two records differ in length: the external item ends with the state,
    // the relocation item with its head.
    if (external) it.put({state});
  }
  it.append_to(external ? a.obj.line.extref_items : a.obj.line.reloc_items);
}

// LONG and BANKADDR: one code each, nothing after it. An external may only be added.
void put_wide_item(Assembler& a, const OperandSlot& s, std::size_t offset, std::size_t size,
                   std::uint8_t reloc_code, std::uint8_t extref_code) {
  if (s.external) {
    mark(a, offset, size);
    extref_head(a, extref_code, offset, s).append_to(a.obj.line.extref_items);
    // The item holds no state byte, so it cannot express anything but an addition; other uses of
    // the external are reported. The item is already in the buffer by then.
    const bool only_added =
        s.reloc_state == RelocState::absolute_subtracted || s.reloc_state == RelocState::added_only;
    if (!only_added) raise(a, Msg::linker_only_adds_to_external);
  }
  // Not an alternative to the external case: an operand with both parts gets both items.
  if (s.reloc_count != 0) {
    mark(a, offset, size);
    reloc_head(reloc_code, offset, s).append_to(a.obj.line.reloc_items);
  }
}

}  // namespace

std::size_t data_field_size(DataField field) {
  switch (field) {
    case DataField::byte: return 1;
    case DataField::word:
    case DataField::data_word: return 2;
    case DataField::long_word: return 4;
    case DataField::bank_address: return 3;
  }
  // Reached only by a value outside the enumeration.
  return 1;
}

bool operand_needs_item(const Assembler& a) {
  // Slot 1 holds the operand of a data field, here and in `put_data_items`.
  const OperandSlot& s = a.ops.slot[1];
  return s.reloc_count != 0 || s.external;
}

void put_data_items(Assembler& a, DataField field, std::size_t offset) {
  if (a.pass.pass_number != 2) return;
  const OperandSlot& s = a.ops.slot[1];
  // A nonzero count means that relocatable parts remain in the value; at 0 only an external part
  // can still call for an item.
  const bool relocatable = s.reloc_count != 0;
  switch (field) {
    case DataField::byte:
      if (relocatable) put_reloc_byte(a, s, offset, false);
      if (s.external) put_extref_byte(a, s, offset, false);
      break;
    case DataField::word:
      if (relocatable) put_word_item(a, s, offset, false);
      if (s.external) put_word_item(a, s, offset, true);
      break;
    case DataField::data_word:
      if (relocatable) put_data_word_item(a, s, offset, false);
      if (s.external) put_data_word_item(a, s, offset, true);
      break;
    case DataField::long_word:
      put_wide_item(a, s, offset, 4, objfmt::reloc_item("long"), objfmt::extref_item("long"));
      break;
    case DataField::bank_address:
      put_wide_item(a, s, offset, 3, objfmt::reloc_item("bank_address"), objfmt::extref_item("bank_address"));
      break;
  }
}

void put_operand_items(Assembler& a, const isa::Encoding& encoding, std::size_t base) {
  if (a.pass.pass_number != 2) return;
  for (const isa::OperandField& f : encoding.operand_fields()) {
    // Displacements get no items, and operand 0 names no slot to read.
    if (f.kind == isa::FieldKind::displacement || f.operand == 0) continue;
    // Operand numbers above the last slot are read from the last slot.
    const OperandSlot& s = a.ops.slot[std::min<std::size_t>(f.operand, operand_slots)];
    // Field offsets count from the start of the instruction, items from the start of the line's
    // code: base 3 and field offset 1 give 4.
    const std::size_t offset = base + f.offset;
    const bool relocatable = s.reloc_count != 0;
    switch (f.kind) {
      case isa::FieldKind::byte:
      case isa::FieldKind::plain_byte: {
        // A plain byte field is treated as a page-zero field, so a relocatable operand without a
        // selector gets a page-zero item here instead of the error.
        const bool zero_page_field = f.kind == isa::FieldKind::plain_byte;
        if (relocatable) put_reloc_byte(a, s, offset, zero_page_field);
        if (s.external) put_extref_byte(a, s, offset, zero_page_field);
        break;
      }
      case isa::FieldKind::word:
        if (relocatable) put_word_item(a, s, offset, false);
        if (s.external) put_word_item(a, s, offset, true);
        break;
      // Already skipped above; the case keeps the switch complete.
      case isa::FieldKind::displacement:
        break;
    }
  }
}

}  // namespace vasm
