// The object module writer: buffered record stream, fixed blocks, header patch.
#include "assembler/object_writer.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "assembler/context.h"
#include "formats/little_endian.h"

namespace vasm {

// Builds an object module as a stream of bytes gathered in one buffer and written to the file in
// large pieces, while `written` plus the buffered size gives the current file offset. The header
// goes out first with zeros in it; the later blocks note their offsets in the writer's state, and
// `patch_header` finally writes these over the zeros. Between the two, each source line's buffers
// are laid out by `write_object_records`, then emptied here. The origin and ds buffers are left
// alone by this reset: they are emptied when they are written, so that they can wait for a later
// line.
void LineRecords::reset_line() {
  code.clear();
  reloc_items.clear();
  extref_items.clear();
  section_select.clear();
  linklist.clear();
  debug.clear();
  reloc_mark.clear();
  reloc_mark_high = 0;
  force_origin = false;
  comment_flag = false;
}

// Doubling keeps the number of copies low, and `needed` covers a single request larger than that.
// The first block holds at least 0xC000 + 4096 = 53248 bytes, so a line's records may run somewhat
// past the write-out limit without a new block. The old block is released here, so a pointer from
// an earlier `extend` is dead after the next one.
void ObjectBuffer::grow(std::size_t needed) {
  const std::size_t capacity = std::max({needed, 2 * capacity_, object_buffer_size + 4096});
  auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);  // no fill: only written bytes are read
  if (size_ > 0) std::memcpy(bytes.get(), bytes_.get(), size_);
  bytes_ = std::move(bytes);
  capacity_ = capacity;
}

std::uint64_t object_offset(const Assembler& a) { return a.obj.written + a.obj.buffer.size(); }

namespace {

// After a failure the bytes are still counted and dropped: the offsets go on as if they had been
// written, the buffer cannot pile up, and `write_error` carries the failure to the end of the
// pass. Once it is set, later calls no longer touch the file.
void write_out(Assembler& a) {
  ObjectWriter& o = a.obj;
  if (o.buffer.empty()) return;
  if (!o.file || !o.file->is_open() || a.pass.write_error) {
    a.pass.write_error = true;
  } else if (!o.file->write(std::string_view(reinterpret_cast<const char*>(o.buffer.data()),
                                              o.buffer.size()))) {
    a.pass.write_error = true;
  }
  o.written += o.buffer.size();
  o.buffer.clear();
}

// Writes at a fixed place without moving the file position, so the appending stream is not
// disturbed. A short write goes on with the rest, and an interrupted one is tried again; a result
// of 0 counts as failure, since the loop might otherwise never end.
bool write_at(Assembler& a, std::uint64_t offset, const std::uint8_t* p, std::size_t n) {
  if (!a.obj.file || a.obj.file->fd() < 0) return false;
  while (n > 0) {
    const ssize_t w = ::pwrite(a.obj.file->fd(), p, n, static_cast<off_t>(offset));
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= static_cast<std::size_t>(w);
    offset += static_cast<std::uint64_t>(w);
  }
  return true;
}

}  // namespace

void put_object_bytes(Assembler& a, const std::uint8_t* p, std::size_t n) {
  ObjectWriter& o = a.obj;
  while (n > 0) {
    // Needs fewer than 0xC000 bytes in the buffer, or the subtraction would wrap. This holds
    // because whoever fills the buffer to the limit writes it out before returning. With 0xBFF0
    // bytes waiting and n = 0x20, 0x10 bytes fill the buffer, it is written out, and the other
    // 0x10 start the next one.
    const std::size_t room = object_buffer_size - o.buffer.size();
    const std::size_t take = std::min(room, n);
    std::memcpy(o.buffer.extend(take), p, take);
    p += take;
    n -= take;
    if (o.buffer.size() >= object_buffer_size) write_out(a);
  }
}

void put_object_bytes(Assembler& a, const Bytes& bytes) { put_object_bytes(a, bytes.data(), bytes.size()); }

void flush_object_buffer(Assembler& a) { write_out(a); }

void write_object_records(Assembler& a) {
  LineRecords& l = a.obj.line;
  // A waiting origin goes out just before the first code it applies to; a line without code leaves
  // it waiting unless the origin is forced.
  const bool with_origin = !l.code.empty() || l.force_origin;
  // Rounds up: 600 code bytes give (600 + 254) / 255 = 3 records, of 255, 255 and 90 bytes, with 6
  // bytes of record heads.
  const std::size_t records = (l.code.size() + max_code_record - 1) / max_code_record;
  // Must equal the number of bytes put below to the byte: the buffer is extended once by this sum,
  // and a difference would leave unset bytes in the stream or write past the space taken. The
  // comment's 2 extra bytes are its record code and the closing zero.
  const std::size_t total = l.section_select.size() + (l.comment_flag ? l.comment_text.size() + 2 : 0) +
                            (with_origin ? l.origin.size() : 0) + l.ds.size() + l.code.size() + 2 * records +
                            l.reloc_items.size() + l.extref_items.size() + l.linklist.size() + l.debug.size();
  // The records go straight into the object buffer, in their fixed order.
  ObjectBuffer& out = a.obj.buffer;
  std::uint8_t* p = out.extend(total);
  // The usual lines: no record at all, or one code record alone (every other buffer empty).
  if (total == 0 || (records == 1 && total == l.code.size() + 2)) {
    if (total != 0) {
      p[0] = objfmt::rec_code;
      p[1] = static_cast<std::uint8_t>(l.code.size());
      // An instruction's one to three bytes without the library's call.
      const std::uint8_t* code = l.code.data();
      // The cases fall through from the last byte to the first: for three bytes p[4], p[3] and
      // p[2] are set in turn.
      switch (l.code.size()) {
        case 3: p[4] = code[2]; [[fallthrough]];
        case 2: p[3] = code[1]; [[fallthrough]];
        case 1: p[2] = code[0]; break;
        default: std::memcpy(p + 2, code, l.code.size());
      }
    }
    if (out.size() >= object_buffer_size) write_out(a);
    return;
  }
  auto put = [&p](const std::uint8_t* from, std::size_t n) {
    // An empty vector may return a null pointer, which must not reach `memcpy` even with a length
    // of 0.
    if (n == 0) return;
    std::memcpy(p, from, n);
    p += n;
  };
  auto put_all = [&put](const Bytes& b) { put(b.data(), b.size()); };
  put_all(l.section_select);
  if (l.comment_flag) {
    *p++ = objfmt::rec_comment;
    put(reinterpret_cast<const std::uint8_t*>(l.comment_text.data()), l.comment_text.size());
    *p++ = 0;
  }
  if (with_origin) {
    put_all(l.origin);
    // `reset_line` keeps the origin, so without this it would be written again before the next
    // line's code.
    l.origin.clear();
  }
  put_all(l.ds);
  l.ds.clear();
  // A line's bytes go out in records of at most 255 bytes; its items follow the first.
  for (std::size_t at = 0; at < l.code.size(); at += max_code_record) {
    const std::size_t n = std::min(max_code_record, l.code.size() - at);
    *p++ = objfmt::rec_code;
    *p++ = static_cast<std::uint8_t>(n);
    put(l.code.data() + at, n);
    if (at == 0) {
      put_all(l.reloc_items);
      put_all(l.extref_items);
    }
  }
  // The loop above does not run for a line without code, yet its items are counted in `total` and
  // must still go out.
  if (l.code.empty()) {
    put_all(l.reloc_items);
    put_all(l.extref_items);
  }
  put_all(l.linklist);
  put_all(l.debug);
  if (out.size() >= object_buffer_size) write_out(a);
}

void put_pending_origin(Assembler& a) {
  Bytes& o = a.obj.line.origin;
  // Only the latest position matters: an origin still waiting here had no code after it.
  o.clear();
  o.push_back(objfmt::rec_origin);
  formats::put_u16_le(o, a.line.logical_segment);
  o.insert(o.end(), a.line.logical_counter.b.begin(), a.line.logical_counter.b.end());
}

void put_source_position(Assembler& a, std::uint8_t kind) {
  if (a.pass.pass_number != 2 || !a.sw.source_pos_flag || a.obj.source_file_type != 0) return;
  Bytes& d = a.obj.line.debug;
  d.push_back(objfmt::rec_src_pos);
  d.push_back(kind);
  formats::put_u32_le(d, static_cast<std::uint32_t>(a.src.line_offset));
  const std::uint32_t line = a.src.stack.empty() ? 0 : a.src.top().line_counter;
  formats::put_le(d, line, 3);
  // The position belongs to the current location, so a waiting origin has to come before it even
  // though this line has no code yet. The records are then written at once and the buffers reset,
  // which leaves them empty for the line's own code.
  a.obj.line.force_origin = true;
  write_object_records(a);
  a.obj.line.reset_line();
}

// The zero fields hold the place of values known only at the end; `patch_header` overwrites them.
void write_header_start(Assembler& a) {
  objfmt::module_header h;
  h.obj_magic = objfmt::magic_object;
  h.lib_asm_id_code = a.obj.processor;
  h.lib_seg_size = 0;
  h.lib_addr_size = 0;
  h.out_file_type = 0;
  h.recsize = 0;
  h.fillchar = 0;
  const auto bytes = h.encode();
  put_object_bytes(a, bytes.data(), bytes.size());
  // The number of externals, also patched later. The external records must follow directly after
  // these two bytes, where `rewrite_externals` looks for them.
  const std::uint8_t count[2] = {0, 0};
  put_object_bytes(a, count, 2);
}

void append_external_record(Assembler& a, SymbolEntry* s) {
  // The list has to keep the order of the records in the file, since `rewrite_externals` writes
  // them back by their place in it.
  a.obj.externals.push_back(s);
  const auto bytes = s->rec.encode();
  put_object_bytes(a, bytes.data(), bytes.size());
}

void write_section_block(Assembler& a) {
  flush_object_buffer(a);
  // Taken before the count is put, so the pointer leads to the count and not to the first section.
  a.obj.sect_ptr = static_cast<std::uint32_t>(object_offset(a));
  Bytes out;
  formats::put_u16_le(out, static_cast<unsigned>(a.sect.table.size()));
  for (SectionEntry& e : a.sect.table) {
    // The section's saved location becomes its length, so the locations must be final before this
    // call.
    e.length = e.saved_location;
    objfmt::section_record r;
    r.set_name(e.name);
    r.base = e.base.b;
    r.base_segment = e.base_segment;
    r.length = e.length.b;
    // Emptiness is recorded twice: a section of length 0 gets the empty mark in `attr56`, and one
    // with contents gets `not_empty` among its attributes.
    const bool empty = e.length == AsmValue{};
    r.attributes = e.attributes;
    if (!empty) r.attributes |= objfmt::section_attr::not_empty;
    r.attr56 = empty ? objfmt::section_attr::empty : 0x00;
    r.page0 = e.page0 ? 1 : 0;
    r.range_low = e.range_low.b;
    r.range_high = e.range_high.b;
    r.file_index = e.file_index;
    const auto bytes = r.encode();
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  put_object_bytes(a, out);
}

void write_stream_start(Assembler& a) {
  Bytes out;
  out.push_back(objfmt::rec_file_names);
  out.push_back(0xFF);
  // This count goes high byte first, unlike the other 16-bit fields written here.
  formats::put_u16_be(out, static_cast<unsigned>(a.src.file_names.size()));
  for (const std::string& name : a.src.file_names) {
    // The length byte must describe the name as cut, or a reader would lose its place in the names
    // after it.
    const std::size_t n = std::min<std::size_t>(name.size(), max_file_name);
    out.push_back(static_cast<std::uint8_t>(n));
    out.insert(out.end(), name.begin(), name.begin() + static_cast<std::ptrdiff_t>(n));
  }
  out.push_back(objfmt::rec_section);
  formats::put_u16_le(out, 0);
  out.insert(out.end(), a.obj.linklist_start.begin(), a.obj.linklist_start.end());
  a.obj.linklist_start.clear();
  put_object_bytes(a, out);
  // The code stream starts at location 0 of segment 0. The origin for it is only put in the
  // waiting buffer, so a position set before the first code replaces it.
  a.line.logical_counter = AsmValue{};
  a.line.logical_segment = 0;
  put_pending_origin(a);
}

void write_stream_end(Assembler& a) {
  Bytes out;
  const ObjectWriter& o = a.obj;
  if (o.start_given) {
    out.push_back(objfmt::rec_start);
    formats::put_u16_le(out, o.start_segment);
    out.insert(out.end(), o.start_value.b.begin(), o.start_value.b.end());
    out.push_back(o.start_mode);
    // The section number is present in mode 2 alone; the mode byte before it tells a reader
    // whether to expect it.
    if (o.start_mode == 2) formats::put_u16_le(out, o.start_mode_section);
  }
  if (a.lst.linklist && a.sw.xref_flag) out.push_back(objfmt::rec_xref);
  out.push_back(objfmt::rec_end_code);
  put_object_bytes(a, out);
  flush_object_buffer(a);
  // The globals block has to be the next thing written, because this offset is taken as its start.
  a.obj.global_ptr = static_cast<std::uint32_t>(object_offset(a));
}

void write_globals_block(Assembler& a) {
  // The count is the number of records written, whatever the public counters say.
  Bytes out(2, 0);
  unsigned count = 0;
  for (const auto& list : a.sym.lists) {
    for (const SymbolEntry* s : list) {
      if (!(s->kind() & objfmt::kind::is_public)) continue;
      const auto bytes = s->rec.encode();
      out.insert(out.end(), bytes.begin(), bytes.end());
      ++count;
    }
  }
  // Fills the two bytes kept free at the front, now that the records have been counted.
  formats::store_u16_le(out.data(), count);
  put_object_bytes(a, out);
}

namespace {

// The record has no total length: the state and debug flags written near its start tell which
// optional fields follow. Each test below must therefore match the flags already put out, and the
// order of the fields is fixed.
void put_debug_symbol(Bytes& out, const SymbolTable& t, const SymbolEntry& s, unsigned seg_half, unsigned addr_half) {
  const std::string name = s.name();
  out.push_back(objfmt::rec_symbol);
  out.push_back(static_cast<std::uint8_t>(name.size()));
  out.insert(out.end(), name.begin(), name.end());
  out.insert(out.end(), s.rec.flags.begin(), s.rec.flags.end());
  formats::put_u16_le(out, s.rec.section);
  formats::put_le(out, s.rec.segment, seg_half);
  // Takes the low bytes of the value, but no more than the record holds; an address size of 4
  // gives 2 bytes.
  for (unsigned i = 0; i < addr_half && i < s.rec.value.size(); ++i) out.push_back(s.rec.value[i]);
  formats::put_u16_le(out, s.rec.file_index);
  if (s.rec.state() & objfmt::state::source_position) {
    out.push_back(5);
    out.push_back(s.c_pointer_bits);
    formats::put_u32_le(out, s.line_offset);
  }
  const std::uint8_t debug = s.rec.debug();
  if (debug & objfmt::debug::extra_byte) out.push_back(s.debug_byte);
  const SymbolDebugInfo none;
  const SymbolDebugInfo* info = find_debug_info(t, s);
  if (info == nullptr) info = &none;
  if (debug & objfmt::debug::text) {
    // The length has to fit one byte, so longer text is cut to 255.
    const std::size_t n = std::min<std::size_t>(info->text.size(), 255);
    out.push_back(static_cast<std::uint8_t>(n));
    out.insert(out.end(), info->text.begin(), info->text.begin() + static_cast<std::ptrdiff_t>(n));
  }
  if (debug & objfmt::debug::items) {
    for (std::uint32_t d : info->dims) {
      formats::put_u32_le(out, d);
      if (d == 0) break;
    }
    // A zero ends the list. Dimensions 3, 4 go out as 3, 4, 0; a list 3, 0 already has its end and
    // gets no second one.
    if (info->dims.empty() || info->dims.back() != 0) formats::put_u32_le(out, 0);
  }
}

}  // namespace

void write_debug_block(Assembler& a, const std::vector<const SymbolEntry*>& order,
                       const SymbolListRecords& list_records) {
  Bytes out;
  if (a.obj.debug_block_flag || a.lst.linklist) {
    flush_object_buffer(a);
    a.obj.ptr_to_symbols = static_cast<std::uint32_t>(object_offset(a));
    const unsigned seg_half = a.obj.seg_size / 2u;
    const unsigned addr_half = a.obj.addr_size / 2u;
    for (const SymbolEntry* s : order) {
      const std::uint8_t k = s->kind();
      // Externals and section names get no symbol record, but their LINKLIST record, if there is
      // one, is still written below.
      const bool no_record = (k & (objfmt::kind::external | objfmt::kind::section_name)) ||
                             (s->rec.origin() & objfmt::origin::no_debug_record);
      if (a.obj.debug_block_flag && !no_record) put_debug_symbol(out, a.sym, *s, seg_half, addr_half);
      const auto it = list_records.find(s);
      if (it != list_records.end()) out.insert(out.end(), it->second.begin(), it->second.end());
    }
  } else {
    // Zero tells a reader that the module has no debug block; the end byte still follows.
    a.obj.ptr_to_symbols = 0;
  }
  out.push_back(objfmt::rec_end_module);
  put_object_bytes(a, out);
  flush_object_buffer(a);
}

void patch_header(Assembler& a) {
  // The header of a small module may still be in the buffer. Written out after the patch, its
  // zeros would replace the patched values.
  flush_object_buffer(a);
  const ObjectWriter& o = a.obj;
  const std::uint64_t base = o.module_start;
  // One write covers neighbouring header fields: three pointers of 4 bytes and three single bytes
  // make 15, and the remaining 70 bytes are room for the option list.
  std::uint8_t block[85] = {};
  formats::store_u32_le(block + 0, o.global_ptr);
  formats::store_u32_le(block + 4, o.sect_ptr);
  formats::store_u32_le(block + 8, o.ptr_to_symbols);
  block[12] = o.out_file_type;
  block[13] = o.recsize;
  block[14] = o.fillchar;
  std::copy(o.option_list.begin(), o.option_list.end(), block + 15);
  const std::uint8_t type = o.source_file_type;
  const std::uint8_t sizes[3] = {o.processor, o.seg_size, o.addr_size};
  std::uint8_t count[2];
  formats::store_u16_le(count, static_cast<unsigned>(o.externals.size()));
  // The fields that do not adjoin the block get writes of their own; the first failure stops the
  // rest and is reported through `write_error`.
  const bool ok = write_at(a, base + objfmt::hdr::global_ptr, block, sizeof block) &&
                  write_at(a, base + objfmt::hdr::source_file_type, &type, 1) &&
                  write_at(a, base + objfmt::hdr::lib_asm_id_code, sizes, 3) &&
                  write_at(a, base + objfmt::hdr::num_externals, count, 2);
  if (!ok) a.pass.write_error = true;
}

// Writes the records again from the symbols' present state, which may have changed since they were
// appended. There is no flush here, so the first copies must have left the buffer already, or they
// would later land on top of these.
void rewrite_externals(Assembler& a) {
  // The records stand one after another: they are written back with one write.
  const std::uint64_t base = a.obj.module_start + objfmt::header_size + 2;
  Bytes records;
  records.reserve(a.obj.externals.size() * objfmt::symbol_record_size);
  for (const SymbolEntry* s : a.obj.externals) {
    const auto bytes = s->rec.encode();
    // The records must lie without gaps for the single write to match the places of the first
    // copies.
    static_assert(bytes.size() == objfmt::symbol_record_size);
    records.insert(records.end(), bytes.begin(), bytes.end());
  }
  if (!records.empty() && !write_at(a, base, records.data(), records.size())) a.pass.write_error = true;
}

}  // namespace vasm
