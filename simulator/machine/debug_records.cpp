// Debug records: the field view over a record's 22 bytes, and lookups that never create a page.
#include "simulator/machine/debug_records.h"

#include "simulator/machine/paged_memory.h"

namespace vsim {

namespace {

// The value is put together from single bytes, low byte first, so neither the host's byte order
// nor the alignment of offsets such as 2 and 6 matters: bytes 34h 12h 0 0 give 1234h.
std::uint32_t get32(const dcf_record& r, std::size_t at) {
  return static_cast<std::uint32_t>(r.bytes[at]) | (static_cast<std::uint32_t>(r.bytes[at + 1]) << 8) |
         (static_cast<std::uint32_t>(r.bytes[at + 2]) << 16) | (static_cast<std::uint32_t>(r.bytes[at + 3]) << 24);
}

void put32(dcf_record& r, std::size_t at, std::uint32_t v) {
  for (std::size_t i = 0; i < 4; ++i) r.bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

dcf_fields decode_dcf(const dcf_record& r) {
  dcf_fields f;
  f.dcf_code = r.bytes[0];
  f.dcf_flags = r.bytes[1];
  f.dcf_src_begin = get32(r, 2);
  f.dcf_src_end = get32(r, 6);
  f.dcf_file_number = get32(r, 10);
  f.dcf_line_number = get32(r, 14);
  f.dcf_address = get32(r, 18);
  return f;
}

void encode_dcf(const dcf_fields& f, dcf_record& r) {
  r.bytes[0] = f.dcf_code;
  r.bytes[1] = f.dcf_flags;
  put32(r, 2, f.dcf_src_begin);
  put32(r, 6, f.dcf_src_end);
  put32(r, 10, f.dcf_file_number);
  put32(r, 14, f.dcf_line_number);
  put32(r, 18, f.dcf_address);
}

// The address is a local copy, so translating it here still lets peek_dcf hand the untranslated
// one to get_dcf_record.
bool dcf_page_exists(machine& m, std::uint32_t address) {
  if (m.flags.bank_translation) address = translate_address(m, address);
  const int space = m.flags.memory_space_index;
  const paged_memory& mem = m.memory;
  if (space < 0 || space >= page_spaces || mem.page_info.empty()) return false;
  const std::uint32_t page = address >> page_shift;
  // The upper page bits pick the chunk, the low chunk_bits the slot in it. A null chunk holds no
  // pages, so it is tested before it is dereferenced.
  const auto& chunk = mem.index[static_cast<std::size_t>(space)].chunks[page >> page_index::chunk_bits];
  return chunk && (*chunk)[page & ((1u << page_index::chunk_bits) - 1)] != page_index::no_page;
}

dcf_fields peek_dcf(machine& m, std::uint32_t address) {
  dcf_record r;
  // The existence test has to come first, because get_dcf_record creates a missing page (fetch_dcf
  // relies on that). If either call fails, the result is all zero fields.
  if (!dcf_page_exists(m, address) || !get_dcf_record(m, address, r)) return {};
  return decode_dcf(r);
}

const dcf_record* dcf_page_records(machine& m, std::uint32_t address) {
  if (m.flags.bank_translation || !dcf_page_exists(m, address)) return nullptr;
  memory_frame* f = find_frame(m, address);
  return f ? f->dcf.data() : nullptr;
}

bool fetch_dcf(machine& m, std::uint32_t address, dcf_fields& out) {
  dcf_record r;
  if (!get_dcf_record(m, address, r)) return false;
  out = decode_dcf(r);
  return true;
}

bool store_dcf(machine& m, std::uint32_t address, const dcf_fields& f) {
  dcf_record* p = get_dcf_ptr(m, address);
  // A null record pointer ends the call before anything is encoded.
  if (!p) return false;
  encode_dcf(f, *p);
  return true;
}

}  // namespace vsim
