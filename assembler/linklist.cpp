// LINKLIST records: 10 and 13 at the start of the code stream, 11, 12 and 17 for listed
// lines, 14 and 16 in the debug block beside the symbols' cross-reference lines.
#include "assembler/linklist.h"

#include "assembler/context.h"
#include "formats/little_endian.h"

namespace vasm {

// Flushed and still buffered characters are added, so the offset does not depend on when the
// buffer is written out: 4096 flushed and 10 waiting give 4106.
std::uint64_t disk_listing_offset(const Assembler& a) { return a.lst.disk_flushed + a.lst.disk_buffer.size(); }

// The name has no length field; the closing zero marks its end.
void put_list_name_record(Assembler& a) {
  Bytes& out = a.obj.linklist_start;
  out.push_back(objfmt::rec_list_name);
  out.insert(out.end(), a.lst.listing_name.begin(), a.lst.listing_name.end());
  out.push_back(0);
}

void put_list_origin_record(Assembler& a) {
  Bytes& out = a.obj.linklist_start;
  out.push_back(objfmt::rec_list_origin);
  formats::put_u32_le(out, static_cast<std::uint32_t>(disk_listing_offset(a)));
}

// A call adds exactly one record, to the line's own buffer, which the line loop resets before the
// next line.
void put_list_line_record(Assembler& a, std::uint64_t offset) {
  Bytes& out = a.obj.line.linklist;
  if (a.line.list_storage_line) {
    out.push_back(objfmt::rec_list_storage);
    formats::put_u32_le(out, static_cast<std::uint32_t>(offset));
    formats::put_u16_le(out, a.sect.current_section);
    // Only two address bytes are stored, without the segment. The line loop lists a line before it
    // advances the counter past the line's code, so the counter still gives the address where that
    // code starts.
    const AsmValue& v = a.line.list_block_start ? a.line.block_start_address : a.line.logical_counter;
    out.push_back(v.b[0]);
    out.push_back(v.b[1]);
    return;
  }
  out.push_back(objfmt::rec_list_line);
  formats::put_u32_le(out, static_cast<std::uint32_t>(offset));
}

void put_list_byte_record(Assembler& a, std::uint64_t offset, std::size_t position) {
  Bytes& out = a.obj.line.linklist;
  out.push_back(objfmt::rec_list_byte);
  formats::put_u32_le(out, static_cast<std::uint32_t>(offset));
  // The position is cut to one byte, so 256 would be stored as 0.
  out.push_back(static_cast<std::uint8_t>(position));
}

void put_list_reloc_record(Assembler& a, std::uint64_t offset, std::uint16_t section, unsigned value) {
  Bytes& out = a.obj.line.linklist;
  out.push_back(objfmt::rec_list_reloc);
  formats::put_u32_le(out, static_cast<std::uint32_t>(offset));
  formats::put_u16_le(out, section);
  formats::put_u16_le(out, value);
}

std::vector<std::uint8_t> symbol_list_record(const Assembler& a, const SymbolEntry& s, std::uint64_t offset) {
  Bytes out;
  const std::uint8_t k = s.kind();
  // External is tested first, so a symbol marked both external and relocatable gets the external
  // record. One with neither mark returns an empty vector.
  if (k & objfmt::kind::external) {
    out.push_back(objfmt::rec_list_extern);
    formats::put_u32_le(out, static_cast<std::uint32_t>(offset));
    formats::put_u16_le(out, s.rec.section);
    std::string name = s.name();
    // The name is padded with zeros or cut to a fixed width, unlike the zero-ended name in record
    // 10.
    name.resize(objfmt::name_size, '\0');
    out.insert(out.end(), name.begin(), name.end());
  } else if (k & objfmt::kind::relocatable) {
    out.push_back(objfmt::rec_list_reloc);
    formats::put_u32_le(out, static_cast<std::uint32_t>(offset));
    formats::put_u16_le(out, s.rec.section);
    formats::put_le(out, s.rec.segment, a.obj.seg_size / 2u);
    // The value's width follows the address size, so an addr_size of 4 writes two bytes, whereas
    // put_list_reloc_record writes 16 bits whatever the size.
    for (unsigned i = 0; i < a.obj.addr_size / 2u; ++i) out.push_back(s.rec.value[i]);
  }
  return out;
}

}  // namespace vasm
