// Byte-wise encoding and decoding of the object module's header and records.
#include "formats/object_module.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "formats/little_endian.h"

namespace objfmt {

using formats::get_u16_le;
using formats::get_u32_le;
using formats::store_u16_le;
using formats::store_u32_le;

namespace {

// Stops at the first NUL, or after N bytes when the text fills the whole array, so a full-width
// name needs no terminator.
template <std::size_t N>
std::string text_of(const std::array<std::uint8_t, N>& a) {
  std::string s;
  for (auto c : a) {
    if (c == 0) break;
    s.push_back(static_cast<char>(c));
  }
  return s;
}

// Clears the array before copying, so a shorter text leaves nothing of a longer earlier one
// behind. Text beyond N bytes is cut without a terminator: with N = 4, "abcdef" is stored as
// "abcd", and text_of still reads that back correctly.
template <std::size_t N>
void set_text(std::array<std::uint8_t, N>& a, std::string_view text) {
  a.fill(0);
  for (std::size_t i = 0; i < N && i < text.size(); ++i) a[i] = static_cast<std::uint8_t>(text[i]);
}

// The byte count comes from the array's type, so p must have room for N bytes; changing a field's
// array size changes how much of the record it covers.
template <std::size_t N>
void copy_out(std::uint8_t* p, const std::array<std::uint8_t, N>& a) {
  std::copy(a.begin(), a.end(), p);
}

template <std::size_t N>
void copy_in(std::array<std::uint8_t, N>& a, const std::uint8_t* p) {
  std::copy(p, p + N, a.begin());
}

}  // namespace

// The buffer starts zeroed, so positions that no field covers are written as 0. Such bytes are not
// carried through a decode and a later encode. Each field here needs its counterpart in decode at
// the same offset.
std::array<std::uint8_t, header_size> module_header::encode() const {
  std::array<std::uint8_t, header_size> b{};
  b[hdr::obj_magic] = obj_magic;
  b[hdr::lib_asm_id_code] = lib_asm_id_code;
  b[hdr::lib_seg_size] = lib_seg_size;
  b[hdr::lib_addr_size] = lib_addr_size;
  store_u32_le(&b[hdr::global_ptr], global_ptr);
  store_u32_le(&b[hdr::sect_ptr], sect_ptr);
  store_u32_le(&b[hdr::ptr_to_symbols], ptr_to_symbols);
  b[hdr::out_file_type] = out_file_type;
  b[hdr::recsize] = recsize;
  b[hdr::fillchar] = fillchar;
  copy_out(&b[hdr::option_list], option_list);
  store_u32_le(&b[hdr::lib_dir_ptr], lib_dir_ptr);
  store_u32_le(&b[hdr::next_mod], next_mod);
  store_u32_le(&b[hdr::mod_length], mod_length);
  copy_out(&b[hdr::module], module);
  b[hdr::source_file_type] = source_file_type;
  return b;
}

// Neither checks the magic byte nor takes a length: the caller must have the whole header at p and
// judge obj_magic itself.
module_header module_header::decode(const std::uint8_t* p) {
  module_header h;
  h.obj_magic = p[hdr::obj_magic];
  h.lib_asm_id_code = p[hdr::lib_asm_id_code];
  h.lib_seg_size = p[hdr::lib_seg_size];
  h.lib_addr_size = p[hdr::lib_addr_size];
  h.global_ptr = get_u32_le(p + hdr::global_ptr);
  h.sect_ptr = get_u32_le(p + hdr::sect_ptr);
  h.ptr_to_symbols = get_u32_le(p + hdr::ptr_to_symbols);
  h.out_file_type = p[hdr::out_file_type];
  h.recsize = p[hdr::recsize];
  h.fillchar = p[hdr::fillchar];
  copy_in(h.option_list, p + hdr::option_list);
  h.lib_dir_ptr = get_u32_le(p + hdr::lib_dir_ptr);
  h.next_mod = get_u32_le(p + hdr::next_mod);
  h.mod_length = get_u32_le(p + hdr::mod_length);
  copy_in(h.module, p + hdr::module);
  h.source_file_type = p[hdr::source_file_type];
  return h;
}

std::string obj_symbol_record::name_text() const { return text_of(name); }
void obj_symbol_record::set_name(std::string_view text) { set_text(name, text); }

// Offsets are written out because the fields are packed: line sits at odd position 55, which a
// plain struct copy would not reproduce. copy_out writes whole arrays, so value, for example, must
// end before segment at 42.
std::array<std::uint8_t, symbol_record_size> obj_symbol_record::encode() const {
  std::array<std::uint8_t, symbol_record_size> b{};
  copy_out(&b[0], name);
  copy_out(&b[32], value);
  store_u16_le(&b[42], segment);
  store_u16_le(&b[44], section);
  copy_out(&b[46], flags);
  store_u16_le(&b[55], line);
  store_u16_le(&b[57], symbol_number);
  // Bytes 59 and 60 belong to no field and stay 0 from the initialization; decode skips them as
  // well.
  store_u16_le(&b[61], file_index);
  return b;
}

obj_symbol_record obj_symbol_record::decode(const std::uint8_t* p) {
  obj_symbol_record r;
  copy_in(r.name, p);
  copy_in(r.value, p + 32);
  r.segment = static_cast<std::uint16_t>(get_u16_le(p + 42));
  r.section = static_cast<std::uint16_t>(get_u16_le(p + 44));
  copy_in(r.flags, p + 46);
  r.line = static_cast<std::uint16_t>(get_u16_le(p + 55));
  r.symbol_number = static_cast<std::uint16_t>(get_u16_le(p + 57));
  r.file_index = static_cast<std::uint16_t>(get_u16_le(p + 61));
  return r;
}

std::string section_record::name_text() const { return text_of(name); }
void section_record::set_name(std::string_view text) { set_text(name, text); }

// The positions must match decode exactly. The attribute bytes at 54 to 58 and page0 at 59 are
// copied singly, without interpretation, so a round trip keeps their values.
std::array<std::uint8_t, section_record_size> section_record::encode() const {
  std::array<std::uint8_t, section_record_size> b{};
  copy_out(&b[0], name);
  copy_out(&b[32], base);
  store_u16_le(&b[42], base_segment);
  copy_out(&b[44], length);
  b[54] = attributes;
  b[55] = attr55;
  b[56] = attr56;
  b[57] = attr57;
  b[58] = attr58;
  b[59] = page0;
  copy_out(&b[60], range_low);
  copy_out(&b[70], range_high);
  store_u16_le(&b[80], file_index);
  return b;
}

section_record section_record::decode(const std::uint8_t* p) {
  section_record r;
  copy_in(r.name, p);
  copy_in(r.base, p + 32);
  r.base_segment = static_cast<std::uint16_t>(get_u16_le(p + 42));
  copy_in(r.length, p + 44);
  r.attributes = p[54];
  r.attr55 = p[55];
  r.attr56 = p[56];
  r.attr57 = p[57];
  r.attr58 = p[58];
  r.page0 = p[59];
  copy_in(r.range_low, p + 60);
  copy_in(r.range_high, p + 70);
  r.file_index = static_cast<std::uint16_t>(get_u16_le(p + 80));
  return r;
}

namespace {

// Bytes after the fixed head of an item of record 2 or 3, or -1 for an unknown item code.
int item_tail(std::uint8_t record, int code) {
  // A negative code is Scan::byte's end-of-data result. Without this test the cast would turn -1
  // into 255 and look that up as if it had been read.
  if (code < 0) return -1;
  const ItemCode* row = find_item(record, static_cast<std::uint8_t>(code));
  return row == nullptr ? -1 : row->tail;
}

// A cursor over a record that fails softly when it would run past the end.
struct Scan {
  const std::uint8_t* p;
  std::size_t avail;
  std::size_t pos;
  // Once false it stays false, so a caller can chain several steps and test it once at the end.
  bool ok = true;

  void skip(std::size_t n) {
    // On overrun pos stays where it was, so it is meaningful only while ok holds.
    if (pos + n > avail) ok = false; else pos += n;
  }
  int byte() {
    // The int result keeps -1 apart from the byte values 0 to 255.
    if (pos >= avail) { ok = false; return -1; }
    return p[pos++];
  }
  void text() {  // NUL-terminated
    while (ok) {
      int c = byte();
      if (c <= 0) break;
    }
  }
  // The terminating zero item is part of the length, so even an empty list takes 4 bytes, and two
  // items take 12.
  void dims() {  // 4-byte items up to and including an all-zero one
    while (ok) {
      if (pos + 4 > avail) { ok = false; break; }
      bool zero = p[pos] == 0 && p[pos + 1] == 0 && p[pos + 2] == 0 && p[pos + 3] == 0;
      pos += 4;
      if (zero) break;
    }
  }
  // A type letter; for a pointer its target letter, a count byte and for a structure target
  // the tag.
  void type() {
    int t = byte();
    if (t == 'p') {
      int target = byte();
      skip(1);
      if (target == 's') text();
    }
  }
};

// Advances s past a debug record's subtype byte and payload. The position is returned even on
// failure, so ok decides whether it counts; record_length ignores the result and reads s instead.
// Subtype 4, for example, gives 1 type byte + 1 subtype byte + 9 = 11.
std::size_t debug_length(Scan& s) {
  int sub = s.byte();
  switch (sub) {
    case 3: case 5: case 6: case 15: case 18: s.skip(7); break;
    case 4: s.skip(9); break;
    case 7: case 13: case 14: s.skip(11); break;
    case 8: s.skip(15); break;
    case 9: s.skip(13); break;
    case 11: case 12: case 22: case 23: case 24: case 25: case 28: break;
    case 16: case 17: s.skip(5); break;
    case 26: case 27: s.skip(2); break;
    case 19: s.text(); s.skip(2); break;
    case 21: s.text(); s.skip(8); break;
    case 2: s.text(); s.skip(15); break;
    case 10: {
      int form = s.byte();
      if (form == 'e') s.text();
      else if (form == 'a') s.skip(2);
      else if (form == 'r') s.skip(4);
      else s.ok = false;
      break;
    }
    case 1: {  // LOCAL
      s.text();
      int storage = s.byte();
      // Other storage letters carry no extra data here and are accepted, whereas an unknown kind
      // in STRDEF fails the record.
      if (storage == 'l' || storage == 'r' || storage == 'v') {
        s.type();
        s.skip(1);
      } else if (storage == 's') {
        s.text();
      }
      s.skip(4 + 4 + 2);
      s.dims();
      break;
    }
    case 20: {  // STRDEF
      s.text();
      int k = s.byte();
      if (k == 's') {
        s.text();
        s.skip(4 + 5 + 2);
      } else if (k == 'v') {
        s.type();
        s.skip(1 + 4);
        // Peeks without consuming: the 'b' is itself the first of the 5 optional bytes. If it is
        // absent, the byte looked at belongs to the fixed 5 + 2 that follow.
        if (s.ok && s.pos < s.avail && s.p[s.pos] == 'b') s.skip(5);
        s.skip(5 + 2);
      } else {
        s.ok = false;
      }
      s.dims();
      break;
    }
    default: s.ok = false; break;
  }
  return s.pos;
}

}  // namespace

// Returns the record's full length with its type byte included, or 0 when the data is empty, the
// record is cut short or a code is unknown. A caller stepping through records must stop on 0,
// since adding it would make no progress.
std::size_t record_length(const std::uint8_t* p, std::size_t avail, unsigned seg_half,
                          unsigned addr_half) {
  if (avail == 0) return 0;
  Scan s{p, avail, 1};
  switch (p[0]) {
    case rec_code: {
      // The count covers only the data after it: a count of 3 gives a length of 5, and a count of
      // 0 gives 2.
      int n = s.byte();
      if (n > 0) s.skip(static_cast<std::size_t>(n));
      break;
    }
    case rec_reloc: {
      int code = s.byte();
      // The type and item code bytes are already consumed, hence the 2 taken off. In rec_extref
      // the code comes last in the head, so there the skip precedes reading it.
      s.skip(reloc_head_size - 2);  // field offset, section number
      int tail = item_tail(rec_reloc, code);
      if (tail < 0) s.ok = false; else s.skip(static_cast<std::size_t>(tail));
      break;
    }
    case rec_extref: {
      s.skip(extref_head_size - 2);  // external number, line number, field offset
      int code = s.byte();
      int tail = item_tail(rec_extref, code);
      if (tail < 0) s.ok = false; else s.skip(static_cast<std::size_t>(tail));
      break;
    }
    case rec_section: s.skip(2); break;
    case rec_origin: case rec_ds: s.skip(2 + value_size); break;
    case rec_start: {
      s.skip(2 + value_size);
      if (s.byte() == 2) s.skip(2);
      break;
    }
    case rec_symbol: {
      int n = s.byte();
      if (n < 0) break;
      s.skip(static_cast<std::size_t>(n));
      // Must be taken before the skip below moves pos. The flag_byte constants count from
      // flag_byte::first, which the lambda subtracts to index from here.
      const std::uint8_t* flags = p + s.pos;
      auto flag = [flags](std::size_t byte) { return flags[byte - flag_byte::first]; };
      s.skip(13 + seg_half + addr_half);
      // The flag bytes may be read only once the fixed part is known to lie within avail. The
      // optional parts after it are taken in stored order, so the tests below cannot be
      // rearranged.
      if (!s.ok) break;
      if (flag(flag_byte::state) & state::source_position) {
        int len = s.byte();
        if (len > 0) s.skip(static_cast<std::size_t>(len));
      }
      const std::uint8_t bits = flag(flag_byte::debug);
      if (bits & debug::extra_byte) s.skip(1);
      if (bits & debug::text) {
        int len = s.byte();
        if (len > 0) s.skip(static_cast<std::size_t>(len));
      }
      if (bits & debug::items) s.dims();
      break;
    }
    case rec_comment: case rec_list_name: case rec_section_text: s.text(); break;
    case rec_list_byte: s.skip(5); break;
    case rec_list_line: case rec_list_origin: s.skip(4); break;
    case rec_list_reloc: s.skip(6 + 2); break;
    case rec_xref: case rec_end_code: case rec_end_module: break;
    case rec_list_extern: s.skip(38); break;
    case rec_list_storage: s.skip(8); break;
    case rec_debug: debug_length(s); break;
    case rec_file_names: {
      s.skip(1);
      // The count is read directly from p, not through byte(), so it needs its own bounds test.
      if (!s.ok || s.pos + 2 > avail) { s.ok = false; break; }
      // High byte first, unlike the little-endian header fields: bytes 01 02 mean 258 names.
      unsigned count = (static_cast<unsigned>(p[s.pos]) << 8) | p[s.pos + 1];
      s.skip(2);
      // Testing ok ends the loop at the first name cut short, instead of running through the
      // remaining count. An empty name takes just its length byte.
      for (unsigned i = 0; i < count && s.ok; ++i) {
        int len = s.byte();
        if (len > 0) s.skip(static_cast<std::size_t>(len));
      }
      break;
    }
    case rec_src_pos: s.skip(1 + 4 + 3); break;
    case rec_ident: s.skip(2); break;
    case rec_public_ref: s.skip(4 + 2 + 2); break;
    default: s.ok = false; break;
  }
  return s.ok ? s.pos : 0;
}

// Empties an existing file at once. Returns a read-write descriptor that the caller must close, or
// -1 with errno set; the umask narrows the 0666 mode.
int obj_create(const std::string& name) {
  return ::open(name.c_str(), O_CREAT | O_TRUNC | O_RDWR | O_CLOEXEC, 0666);
}

}  // namespace objfmt
