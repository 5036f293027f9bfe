// Relocation (record 2) and external reference (record 3) items of instruction and data fields,
// with the per-code-byte marks of the bytes they cover.
#include "assembler/operand_items.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "assembler/context.h"
#include "formats/little_endian.h"

namespace vasm {

namespace {

enum class Width { byte, plain_byte, word };

// The record 2 and record 3 codes of one kind of field.
struct ItemPair {
  std::uint8_t reloc;
  std::uint8_t extref;
};

consteval ItemPair both(std::string_view name) {
  return {objfmt::reloc_item(name), objfmt::extref_item(name)};
}

void put_bytes(Bytes& out, std::initializer_list<std::uint8_t> bytes) { out.insert(out.end(), bytes); }

// reloc_mark: the bytes [offset, offset + n) are covered by an item.
void mark(Assembler& a, std::size_t offset, std::size_t n) {
  LineRecords& l = a.obj.line;
  if (l.reloc_mark.size() < offset + n) l.reloc_mark.resize(offset + n, 0);
  for (std::size_t i = 0; i < n; ++i) l.reloc_mark[offset + i] = 1;
  l.reloc_mark_high = std::max(l.reloc_mark_high, offset + n);
}

void reloc_head(Assembler& a, std::uint8_t code, std::size_t offset, const OperandSlot& s) {
  Bytes& r = a.obj.line.reloc_items;
  put_bytes(r, {objfmt::rec_reloc, code, static_cast<std::uint8_t>(offset)});
  formats::put_u16_le(r, s.section);
}

void extref_head(Assembler& a, std::uint8_t code, std::size_t offset, const OperandSlot& s) {
  Bytes& r = a.obj.line.extref_items;
  r.push_back(objfmt::rec_extref);
  formats::put_u16_le(r, s.external_number);
  formats::put_u32_le(r, a.src.stack.empty() ? 0 : a.src.top().line_counter);
  put_bytes(r, {static_cast<std::uint8_t>(offset), code});
}

// A byte field through a selector, or a plain byte field outside page zero.
void put_reloc_byte(Assembler& a, const OperandSlot& s, std::size_t offset, bool zero_page_field) {
  Bytes& r = a.obj.line.reloc_items;
  mark(a, offset, 1);
  const auto state = static_cast<std::uint8_t>(s.reloc_state);
  const bool no_selector = !s.low && !s.high && !s.seg;
  if ((s.page0 && !s.high && !s.seg) || (zero_page_field && no_selector)) {
    reloc_head(a, objfmt::reloc_item("page0_byte"), offset, s);
    formats::put_u16_le(r, static_cast<std::uint16_t>(a.line.lines_read));
    r.push_back(state);
  } else if (s.low) {
    reloc_head(a, objfmt::reloc_item("low_byte"), offset, s);
    r.push_back(state);
  } else if (s.high) {
    reloc_head(a, objfmt::reloc_item("high_byte"), offset, s);
    put_bytes(r, {s.sel_byte0, state});
  } else if (s.seg) {
    const std::uint8_t code = a.obj.seg_size == 0 ? objfmt::reloc_item("seg_byte") : objfmt::reloc_item("seg_byte_sized");
    reloc_head(a, code, offset, s);
    put_bytes(r, {s.sel_byte0, s.sel_byte1, state});
  } else {
    raise(a, Msg::operand_not_8bit_relocatable);
  }
}

void put_extref_byte(Assembler& a, const OperandSlot& s, std::size_t offset, bool zero_page_field) {
  Bytes& r = a.obj.line.extref_items;
  mark(a, offset, 1);
  const auto state = static_cast<std::uint8_t>(s.reloc_state);
  const bool no_selector = !s.low && !s.high && !s.seg;
  if ((s.page0 && !s.high && !s.seg) || (zero_page_field && no_selector)) {
    extref_head(a, objfmt::extref_item("page0_byte"), offset, s);
    r.push_back(state);
  } else if (s.low) {
    extref_head(a, objfmt::extref_item("low_byte"), offset, s);
    r.push_back(state);
  } else if (s.high) {
    extref_head(a, objfmt::extref_item("high_byte"), offset, s);
    put_bytes(r, {s.sel_byte0, state});
  } else if (s.seg) {
    extref_head(a, objfmt::extref_item("seg_byte"), offset, s);
    put_bytes(r, {s.sel_byte0, s.sel_byte1, state});
  } else {
    extref_head(a, objfmt::extref_item("byte"), offset, s);
    r.push_back(state);
  }
}

// A 16-bit instruction field; record 2 and record 3 differ only in their codes.
void put_word_item(Assembler& a, const OperandSlot& s, std::size_t offset, bool external) {
  Bytes& r = external ? a.obj.line.extref_items : a.obj.line.reloc_items;
  mark(a, offset, 2);
  auto head = [&](ItemPair item) {
    if (external) extref_head(a, item.extref, offset, s);
    else reloc_head(a, item.reloc, offset, s);
  };
  const auto state = static_cast<std::uint8_t>(s.reloc_state);
  if (s.low16) {
    head(both("low16_word"));
    r.push_back(state);
  } else if (s.high16) {
    head(both("high16_word"));
    put_bytes(r, {state, s.high16_byte0, s.high16_byte1});
  } else if (s.high) {
    head(both("high_word"));
    put_bytes(r, {state, s.sel_byte0});
  } else if (s.seg) {
    head(both("seg_word"));
    put_bytes(r, {state, s.sel_byte0, s.sel_byte1});
  } else {
    head(both("word"));
    r.push_back(state);
  }
}

// A 16-bit data field (DBYTE): '<' and '>' come first, then .LOW16., then .HIGH16. or a
// segment selector, else the plain code.
void put_data_word_item(Assembler& a, const OperandSlot& s, std::size_t offset, bool external) {
  Bytes& r = external ? a.obj.line.extref_items : a.obj.line.reloc_items;
  mark(a, offset, 2);
  auto head = [&](ItemPair item) {
    if (external) extref_head(a, item.extref, offset, s);
    else reloc_head(a, item.reloc, offset, s);
  };
  const auto state = static_cast<std::uint8_t>(s.reloc_state);
  if (s.low) {
    head(both("low_byte"));
    r.push_back(state);
  } else if (s.high) {
    head(both("high_byte"));
    put_bytes(r, {s.sel_byte0, state});
  } else if (s.low16) {
    head(both("low16_data"));
  } else if (s.high16) {
    head(both("high16_data"));
    put_bytes(r, {s.high16_byte0, s.high16_byte1});
  } else if (s.seg) {
    head(both("high16_data"));
    put_bytes(r, {s.sel_byte0, s.sel_byte1});
  } else {
    head(both("data_word"));
    if (external) r.push_back(state);
  }
}

// LONG and BANKADDR: one code each, nothing after it. An external may only be added.
void put_wide_item(Assembler& a, const OperandSlot& s, std::size_t offset, std::size_t size,
                   std::uint8_t reloc_code, std::uint8_t extref_code) {
  if (s.external) {
    mark(a, offset, size);
    extref_head(a, extref_code, offset, s);
    const bool only_added =
        s.reloc_state == RelocState::absolute_subtracted || s.reloc_state == RelocState::added_only;
    if (!only_added) raise(a, Msg::linker_only_adds_to_external);
  }
  if (s.reloc_count != 0) {
    mark(a, offset, size);
    reloc_head(a, reloc_code, offset, s);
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
  return 1;
}

bool operand_needs_item(const Assembler& a) {
  const OperandSlot& s = a.ops.slot[1];
  return s.reloc_count != 0 || s.external;
}

void put_data_items(Assembler& a, DataField field, std::size_t offset) {
  if (a.pass.pass_number != 2) return;
  const OperandSlot& s = a.ops.slot[1];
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
    if (f.kind == isa::FieldKind::displacement || f.operand == 0) continue;
    const OperandSlot& s = a.ops.slot[std::min<std::size_t>(f.operand, operand_slots)];
    const std::size_t offset = base + f.offset;
    const bool relocatable = s.reloc_count != 0;
    switch (f.kind) {
      case isa::FieldKind::byte:
      case isa::FieldKind::plain_byte: {
        const bool zero_page_field = f.kind == isa::FieldKind::plain_byte;
        if (relocatable) put_reloc_byte(a, s, offset, zero_page_field);
        if (s.external) put_extref_byte(a, s, offset, zero_page_field);
        break;
      }
      case isa::FieldKind::word:
        if (relocatable) put_word_item(a, s, offset, false);
        if (s.external) put_word_item(a, s, offset, true);
        break;
      case isa::FieldKind::displacement:
        break;
    }
  }
}

}  // namespace vasm
