// Object-module dump: walks the module layout with the shared format description.
#include "tools/objdump65/objdump.h"

#include <cstdio>

#include "formats/library_file.h"
#include "formats/object_module.h"
#include "formats/little_endian.h"

namespace objdump65 {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Bytes are upper case with one blank between them, so 0A and FF give "0A FF", and a count of zero
// gives an empty string. The buffer holds the longest piece, a blank, two digits and the
// terminator.
std::string hex(const std::uint8_t* p, std::size_t n) {
  std::string s;
  char b[4];
  for (std::size_t i = 0; i < n; ++i) {
    std::snprintf(b, sizeof b, i ? " %02X" : "%02X", p[i]);
    s += b;
  }
  return s;
}

// Name fields have a fixed width and may fill it without a zero byte, so the copy stops at the
// first zero or after n bytes, whichever comes first.
std::string text(const std::uint8_t* p, std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n && p[i] != 0; ++i) s.push_back(static_cast<char>(p[i]));
  return s;
}

std::string num(unsigned long long v) { return std::to_string(v); }

const char* record_name(std::uint8_t type) {
  switch (type) {
    case objfmt::rec_code: return "code";
    case objfmt::rec_reloc: return "reloc";
    case objfmt::rec_extref: return "extref";
    case objfmt::rec_section: return "section";
    case objfmt::rec_origin: return "origin";
    case objfmt::rec_start: return "start";
    case objfmt::rec_symbol: return "symbol";
    case objfmt::rec_comment: return "comment";
    case objfmt::rec_list_name: return "list_name";
    case objfmt::rec_list_byte: return "list_byte";
    case objfmt::rec_list_line: return "list_line";
    case objfmt::rec_list_origin: return "list_origin";
    case objfmt::rec_list_reloc: return "list_reloc";
    case objfmt::rec_xref: return "xref";
    case objfmt::rec_list_extern: return "list_extern";
    case objfmt::rec_list_storage: return "list_storage";
    case objfmt::rec_debug: return "debug";
    case objfmt::rec_file_names: return "file_names";
    case objfmt::rec_section_text: return "section_text";
    case objfmt::rec_ds: return "ds";
    case objfmt::rec_src_pos: return "src_pos";
    case objfmt::rec_ident: return "ident";
    case objfmt::rec_public_ref: return "public_ref";
    case objfmt::rec_end_code: return "end_code";
    case objfmt::rec_end_module: return "end_module";
    default: return "?";
  }
}

// The item of a record 2 or 3 named, followed by a blank; "" for other records.
std::string item_name(const std::uint8_t* record) {
  const std::uint8_t type = record[0];
  if (type != objfmt::rec_reloc && type != objfmt::rec_extref) return "";
  // The code sits at a different place in the two record types, directly after the type byte or at
  // the end of the extref head. The record must therefore be complete in memory, which holds when
  // record_length has accepted it first. A code that find_item does not know adds nothing to the
  // line.
  const std::uint8_t code = type == objfmt::rec_reloc ? record[1] : record[objfmt::extref_head_size - 1];
  const objfmt::ItemCode* row = objfmt::find_item(type, code);
  return row == nullptr ? "" : std::string(row->name) + " ";
}

std::string symbol_line(const objfmt::obj_symbol_record& r) {
  // The value and the flags are printed as separate bytes in array order, not combined into a
  // number, while the other fields are decimal.
  return r.name_text() + " value " + hex(r.value.data(), r.value.size()) + " seg " + num(r.segment) +
         " section " + num(r.section) + " flags " + hex(r.flags.data(), r.flags.size()) + " line " +
         num(r.line) + " number " + num(r.symbol_number) + " file " + num(r.file_index);
}

// The walker holds references, so the file, the options and the output string must outlive it.
// Text is appended as the walk proceeds and stays there after a failure, when `err` holds the
// reason.
struct Walker {
  const Bytes& f;
  const DumpOptions& opt;
  std::string& out;
  std::string err;

  bool need(std::uint64_t at, std::uint64_t n, const char* what) {
    // In a file of 100 bytes, two bytes at 98 pass and two at 99 fail. The sum cannot wrap,
    // because positions come from 32-bit header fields or from places already reached in the file,
    // and are added in 64 bits.
    if (at + n > f.size()) {
      err = std::string("truncated ") + what + " at offset " + num(at);
      return false;
    }
    return true;
  }

  // The header fields the dump prints and follows: what the assembler writes, and offsets
  // inside the file.
  bool header_sound(std::uint64_t start, const objfmt::module_header& h) {
    // It always returns false, so that a check can set the message and leave in one statement.
    auto bad = [&](const char* field, std::uint64_t value) {
      err = std::string("bad header field ") + field + " " + num(value) + " at offset " + num(start);
      return false;
    };
    // The expected values are those of a default-constructed header, so changing the defaults in
    // the format description also changes what is accepted here.
    if (h.lib_asm_id_code != objfmt::module_header{}.lib_asm_id_code) return bad("asm_id", h.lib_asm_id_code);
    if (h.lib_seg_size != 0 && h.lib_seg_size != 2) return bad("seg_size", h.lib_seg_size);
    if (h.lib_addr_size != objfmt::module_header{}.lib_addr_size) return bad("addr_size", h.lib_addr_size);
    if (h.out_file_type != objfmt::module_header{}.out_file_type) return bad("out_file_type", h.out_file_type);
    if (h.recsize == 0) return bad("recsize", h.recsize);
    const std::uint64_t size = f.size();
    // These tests put the sections behind the header and the globals behind the sections, all
    // inside the file, before the walk follows the pointers. A zero `ptr_to_symbols` stands for a
    // module without a debug block and is let through.
    if (h.sect_ptr < start + objfmt::header_size || h.sect_ptr >= size) return bad("sect_ptr", h.sect_ptr);
    if (h.global_ptr <= h.sect_ptr || h.global_ptr >= size) return bad("global_ptr", h.global_ptr);
    if (h.ptr_to_symbols != 0 && (h.ptr_to_symbols < h.global_ptr || h.ptr_to_symbols >= size)) {
      return bad("ptr_to_symbols", h.ptr_to_symbols);
    }
    if (h.obj_magic == objfmt::magic_packed) {
      // In a packed file the two fields must agree: a module at 1000 with `next_mod` 1500 needs
      // `mod_length` 500. A `next_mod` not beyond the start would make the chain stand still or
      // run backwards.
      if (h.next_mod <= start || h.next_mod > size) return bad("next_mod", h.next_mod);
      if (h.mod_length != h.next_mod - start) return bad("mod_length", h.mod_length);
    } else if (h.mod_length > size - start) {  // the last image: 0, or its own length
      return bad("mod_length", h.mod_length);
    }
    return true;
  }

  // One module image starting at `start`; `end` receives the offset after its 0x7F.
  bool module(std::uint64_t start, std::uint64_t& end, objfmt::module_header& h) {
    // The two extra bytes are the count of externals right after the header, so that count can be
    // read below without another test.
    if (!need(start, objfmt::header_size + 2, "header")) return false;
    h = objfmt::module_header::decode(&f[start]);
    if (h.obj_magic != objfmt::magic_object && h.obj_magic != objfmt::magic_packed) {
      err = "not an object module: first byte " + hex(&f[start], 1) + " at offset " + num(start);
      return false;
    }
    if (!header_sound(start, h)) return false;
    // A stored `seg_size` of 2 gives 1 and 0 gives 0. Record lengths depend on these halves, so
    // the header must be decoded and checked before the first record is measured.
    const unsigned seg_half = h.lib_seg_size / 2u;
    const unsigned addr_half = h.lib_addr_size / 2u;
    if (!opt.code_only) {
      out += "module at " + num(start) + "\n";
      out += "  magic " + hex(&h.obj_magic, 1) + " asm_id " + num(h.lib_asm_id_code) + " seg_size " +
             num(h.lib_seg_size) + " addr_size " + num(h.lib_addr_size) + "\n";
      out += "  global_ptr " + num(h.global_ptr) + " sect_ptr " + num(h.sect_ptr) + " ptr_to_symbols " +
             num(h.ptr_to_symbols) + "\n";
      out += "  out_file_type " + num(h.out_file_type) + " recsize " + num(h.recsize) + " fillchar " +
             hex(&h.fillchar, 1) + "\n";
      out += "  options \"" + text(h.option_list.data(), h.option_list.size()) + "\"\n";
      out += "  lib_dir_ptr " + num(h.lib_dir_ptr) + " next_mod " + num(h.next_mod) + " mod_length " +
             num(h.mod_length) + " module \"" + text(h.module.data(), h.module.size()) + "\"\n";
      out += "  source_file_type " + num(h.source_file_type) + "\n";
    }
    std::uint64_t p = start + objfmt::header_size;
    const unsigned num_ext = formats::get_u16_le(&f[p]);
    p += 2;
    if (!opt.code_only) out += "externals " + num(num_ext) + "\n";
    for (unsigned i = 0; i < num_ext; ++i) {
      if (!need(p, objfmt::symbol_record_size, "external record")) return false;
      if (!opt.code_only) out += "  " + symbol_line(objfmt::obj_symbol_record::decode(&f[p])) + "\n";
      p += objfmt::symbol_record_size;
    }
    // A gap or overlap here is noted in the dump but is not an error. The walk goes on from the
    // place the header names, which header_sound has already placed inside the file.
    if (p != h.sect_ptr && !opt.code_only) out += "  (sect_ptr " + num(h.sect_ptr) + " differs from " + num(p) + ")\n";
    p = h.sect_ptr;
    if (!need(p, 2, "section block")) return false;
    const unsigned count = formats::get_u16_le(&f[p]);
    p += 2;
    if (!opt.code_only) out += "sections " + num(count) + "\n";
    for (unsigned i = 0; i < count; ++i) {
      if (!need(p, objfmt::section_record_size, "section record")) return false;
      const auto r = objfmt::section_record::decode(&f[p]);
      if (!opt.code_only) {
        // The five attribute bytes are taken from the file itself, at offset 54 of the record.
        // They stay within the bytes tested above as long as a section record has at least 59.
        out += "  " + num(i) + " " + r.name_text() + " base " + hex(r.base.data(), r.base.size()) +
               " length " + hex(r.length.data(), r.length.size()) + " attr " + hex(&f[p + 54], 5) +
               " page0 " + num(r.page0) + " file " + num(r.file_index) + "\n";
      }
      p += objfmt::section_record_size;
    }
    if (!opt.code_only) out += "stream\n";
    for (;;) {
      if (!need(p, 1, "code record stream")) return false;
      // The stream has no stored length, so it can only be followed record by record. The bytes
      // left in the file are passed as the limit. A length of zero must end the walk, since `p`
      // would not move and the loop would never finish.
      const std::size_t n = objfmt::record_length(&f[p], f.size() - p, seg_half, addr_half);
      if (n == 0) {
        err = "bad record " + hex(&f[p], 1) + " at offset " + num(p);
        return false;
      }
      const std::uint8_t type = f[p];
      if (opt.code_only) {
        // The first two bytes of a code record are left out, so the line holds just the bytes
        // after them. A record with nothing more prints no empty line.
        if (type == objfmt::rec_code && n > 2) out += hex(&f[p + 2], n - 2) + "\n";
      } else {
        out += "  " + num(p) + " " + item_name(&f[p]) + record_name(type) + ": " + hex(&f[p], n) + "\n";
      }
      p += n;
      // The end record is printed and stepped over before the loop ends, so `p` is then where the
      // globals are expected to begin.
      if (type == objfmt::rec_end_code) break;
    }
    if (p != h.global_ptr && !opt.code_only) out += "  (global_ptr " + num(h.global_ptr) + " differs from " + num(p) + ")\n";
    p = h.global_ptr;
    if (!need(p, 2, "globals block")) return false;
    const unsigned globals = formats::get_u16_le(&f[p]);
    p += 2;
    if (!opt.code_only) out += "globals " + num(globals) + "\n";
    for (unsigned i = 0; i < globals; ++i) {
      if (!need(p, objfmt::symbol_record_size, "global record")) return false;
      if (!opt.code_only) out += "  " + symbol_line(objfmt::obj_symbol_record::decode(&f[p])) + "\n";
      p += objfmt::symbol_record_size;
    }
    if (h.ptr_to_symbols != 0) {
      if (!opt.code_only) out += "debug at " + num(h.ptr_to_symbols) + "\n";
      p = h.ptr_to_symbols;
      for (;;) {
        if (!need(p, 1, "debug block")) return false;
        // The end byte is tested before its length is asked for, and `p` is left on it, so that
        // the common check after this block finds it. Without a debug block, `p` stands behind the
        // last global and the end byte must follow there directly.
        if (f[p] == objfmt::rec_end_module) break;
        const std::size_t n = objfmt::record_length(&f[p], f.size() - p, seg_half, addr_half);
        if (n == 0) {
          err = "bad debug record " + hex(&f[p], 1) + " at offset " + num(p);
          return false;
        }
        if (!opt.code_only) out += "  " + num(p) + " " + record_name(f[p]) + ": " + hex(&f[p], n) + "\n";
        p += n;
      }
    }
    if (!need(p, 1, "module end") ) return false;
    if (f[p] != objfmt::rec_end_module) {
      err = "missing end byte 7F at offset " + num(p);
      return false;
    }
    if (!opt.code_only) out += "end " + num(p) + "\n";
    // The end offset is set only after the whole module has been accepted. Code-only mode goes
    // through the same checks and merely leaves out the text.
    end = p + 1;
    return true;
  }
};

}  // namespace

bool dump_object(const Bytes& file, const DumpOptions& options, std::string* out, std::string* error) {
  // The braces fill the members in the order they are declared, so `f`, `opt`, `out` and `err`
  // must keep that order.
  Walker w{file, options, *out, {}};
  std::uint64_t start = 0;
  // One pass handles one module image. A packed image leads to the next through `next_mod`, and an
  // image with the plain object magic ends the chain successfully. The limit bounds the work on a
  // very long chain.
  for (int images = 0; images < 65536; ++images) {
    std::uint64_t end = 0;
    objfmt::module_header h;
    if (!w.module(start, end, h)) {
      *error = w.err;
      return false;
    }
    // The last image must also end the file: if it ends at 990 in a file of 1000, the dump fails
    // and reports 10 bytes. The subtraction cannot go below zero, as the end byte was found inside
    // the file.
    if (h.obj_magic == objfmt::magic_object) {
      if (end != file.size()) {
        *error = num(file.size() - end) + " bytes after the module end at offset " + num(end);
        return false;
      }
      return true;
    }
    if (h.next_mod <= start) {
      *error = "packed module chain does not advance at offset " + num(start);
      return false;
    }
    // A packed image may point to the very end of the file, but the next pass then finds no header
    // there and fails. A chain can therefore not finish on a packed image.
    start = h.next_mod;
  }
  *error = "too many modules";
  return false;
}

namespace {

// A library's blocks must follow each other in directory order with no gap, the totals must be
// the sums of the modules' counts, and the directory must end the file.
struct LibraryWalker {
  const Bytes& f;
  const DumpOptions& opt;
  std::string& out;
  std::string err;
  // Both halves stay zero until walk has decoded the header. Calling `records` earlier would
  // measure records with the wrong sizes.
  unsigned seg_half = 0, addr_half = 0;

  bool fail(const std::string& what) {
    err = what;
    return false;
  }
  bool need(std::uint64_t at, std::uint64_t n, const char* what) {
    // The subtraction is done only once `at` is known to lie inside the file, so no sum is formed
    // that could wrap, however large the arguments.
    if (at > f.size() || n > f.size() - at) return fail(std::string("truncated ") + what + " at offset " + num(at));
    return true;
  }
  void line(const std::string& s) {
    // Code-only mode drops the text here, while the checks around each call still run, so a
    // damaged library fails in both modes.
    if (!opt.code_only) out += s + "\n";
  }

  // Records of a stream or debug block from `at` up to `end`, which the last one must reach.
  bool records(std::uint64_t at, std::uint64_t end, const char* what) {
    // The caller must already have checked that `end` lies inside the file. The distance to `end`,
    // not to the end of the file, is the limit given to record_length, so that a record is
    // measured against its own block.
    while (at < end) {
      const std::size_t n = objfmt::record_length(&f[at], end - at, seg_half, addr_half);
      if (n == 0) return fail(std::string("bad ") + what + " record " + hex(&f[at], 1) + " at offset " + num(at));
      if (opt.code_only) {
        if (f[at] == objfmt::rec_code && n > 2) out += hex(&f[at + 2], n - 2) + "\n";
      } else {
        out += "    " + num(at) + " " + record_name(f[at]) + ": " + hex(&f[at], n) + "\n";
      }
      at += n;
    }
    return true;
  }

  bool walk() {
    namespace lib = objfmt::lib;
    namespace entry = objfmt::lib::entry;
    if (!need(0, objfmt::header_size + 2, "header")) return false;
    const auto h = objfmt::module_header::decode(f.data());
    seg_half = h.lib_seg_size / 2u, addr_half = h.lib_addr_size / 2u;
    // A library has its own fields in the header area, so these four positions are read from the
    // raw bytes at their library offsets and not taken from the decoded module header.
    const std::uint32_t glb = formats::get_u32_le(&f[lib::lib_glb_ptr]), sec = formats::get_u32_le(&f[lib::lib_sec_ptr]);
    const std::uint32_t dbg = formats::get_u32_le(&f[lib::lib_dbg_ptr]), dir = formats::get_u32_le(&f[lib::lib_dir_ptr]);
    line("library");
    line("  magic " + hex(f.data(), 1) + " asm_id " + num(h.lib_asm_id_code) + " seg_size " + num(h.lib_seg_size) +
         " addr_size " + num(h.lib_addr_size));
    line("  lib_glb_ptr " + num(glb) + " lib_sec_ptr " + num(sec) + " lib_dbg_ptr " + num(dbg) + " lib_dir_ptr " + num(dir));
    line("  out_file_type " + num(h.out_file_type) + " recsize " + num(h.recsize) + " fillchar " + hex(&h.fillchar, 1));
    line("  options \"" + text(h.option_list.data(), h.option_list.size()) + "\"");
    // Whatever follows the four bytes of `lib_dir_ptr` in the header must be zero, and the first
    // other byte is reported by its offset.
    for (std::size_t i = lib::lib_dir_ptr + 4; i < objfmt::header_size; ++i)
      if (f[i] != 0) return fail("header byte " + num(i) + " is not zero");
    if (!need(sec, 2, "section total") || !need(glb, 2, "global total") || !need(dir, 2, "directory")) return false;
    const unsigned modules = formats::get_u16_le(&f[dir]);
    // The product is formed in 64 bits, and the whole directory is tested at once, so the entry
    // pointers in the loop below need no test of their own. With three modules, the file must end
    // exactly at `dir` + 2 + 3 entries.
    if (!need(dir + 2, std::uint64_t{modules} * lib::entry_size, "directory")) return false;
    if (dir + 2 + std::uint64_t{modules} * lib::entry_size != f.size())
      return fail("the directory does not end the file at offset " + num(f.size()));
    // Where each block of the next module must begin.
    std::uint64_t ext_at = lib::externals_total + 2, sec_at = std::uint64_t{sec} + 2, glb_at = std::uint64_t{glb} + 2;
    // The debug blocks have no total in front of them, so the first one starts at the pointer
    // itself, while the other three positions skip a two-byte count.
    std::uint64_t dbg_at = dbg;
    unsigned ext_total = 0, sec_total = 0, glb_total = 0;
    // Zero means that no stream has been read yet. The first module's stream then sets the
    // position, and each later one must begin where the one before it ended.
    std::uint64_t code_at = 0;
    for (unsigned m = 0; m < modules; ++m) {
      const std::uint8_t* e = &f[dir + 2 + std::uint64_t{m} * lib::entry_size];
      line("module \"" + text(e + entry::name, objfmt::name_size) + "\"");
      line("  date " + hex(e + entry::date, 8) + " flags " + num(formats::get_u16_le(e + entry::flags)) +
           " source_file_type " + num(e[entry::source_file_type]) + " origin \"" +
           text(e + entry::origin, entry::origin_size) + "\" spare " + hex(e + entry::spare, entry::spare_size));
      // The three kinds of block differ in their directory field and record size alone, so one
      // loop checks them all. `at` and `total` point to the running values above, which the loop
      // moves on for the next module.
      struct block {
        const char* name;
        std::size_t field;
        std::uint64_t* at;
        std::size_t size;
        unsigned* total;
      };
      const block blocks[] = {{"externals", entry::externals_count, &ext_at, objfmt::symbol_record_size, &ext_total},
                              {"sections", entry::sections_count, &sec_at, objfmt::section_record_size, &sec_total},
                              {"globals", entry::globals_count, &glb_at, objfmt::symbol_record_size, &glb_total}};
      for (const auto& b : blocks) {
        const std::uint32_t pos = formats::get_u32_le(e + b.field);
        // The position in the entry must match the running one exactly. A module's part is a
        // two-byte count and its records, so with n records the next module's part is expected at
        // `pos` + 2 + n * size.
        if (pos != *b.at) return fail(std::string(b.name) + " of module " + num(m) + " at " + num(pos) + ", expected " + num(*b.at));
        if (!need(pos, 2, b.name)) return false;
        const unsigned n = formats::get_u16_le(&f[pos]);
        if (!need(pos + 2, std::uint64_t{n} * b.size, b.name)) return false;
        line(std::string("  ") + b.name + " " + num(n) + " at " + num(pos));
        // Symbol-sized records are listed one by one. For other blocks the condition is false from
        // the start, and just the count and position appear.
        for (unsigned i = 0; i < n && b.size == objfmt::symbol_record_size; ++i)
          line("    " + symbol_line(objfmt::obj_symbol_record::decode(&f[pos + 2 + std::uint64_t{i} * b.size])));
        *b.at = pos + 2 + std::uint64_t{n} * b.size;
        *b.total += n;
      }
      if (m == 0) code_at = 0;
      const std::uint32_t code = formats::get_u32_le(e + entry::start_of_code_ptr), size = formats::get_u32_le(e + entry::sz_object);
      if (code_at != 0 && code != code_at) return fail("code stream of module " + num(m) + " at " + num(code) + ", expected " + num(code_at));
      if (!need(code, size, "code stream")) return false;
      line("  stream at " + num(code) + " length " + num(size));
      // The size from the entry fixes where the stream ends, so the walk does not look for an end
      // record as Walker::module does.
      if (!records(code, code + std::uint64_t{size}, "stream")) return false;
      code_at = code + std::uint64_t{size};
      const std::uint32_t dpos = formats::get_u32_le(e + entry::ptr_to_symbols), dsize = formats::get_u32_le(e + entry::sz_symbols);
      if (dpos != dbg_at) return fail("debug block of module " + num(m) + " at " + num(dpos) + ", expected " + num(dbg_at));
      if (dsize == 0 || !need(dpos, dsize, "debug block")) return false;
      // The last byte of the block is tested on its own and then left out of the range given to
      // `records`. A block of size 1 is therefore a valid empty one, holding nothing but the 7F.
      if (f[dpos + dsize - 1] != objfmt::rec_end_module) return fail("debug block of module " + num(m) + " does not end in 7F");
      line("  debug at " + num(dpos) + " length " + num(dsize));
      if (!records(dpos, dpos + dsize - 1, "debug")) return false;
      dbg_at = dpos + std::uint64_t{dsize};
    }
    // The three stored totals can be compared only now, after the loop has added up the counts of
    // all modules.
    if (formats::get_u16_le(&f[lib::externals_total]) != ext_total || formats::get_u16_le(&f[sec]) != sec_total ||
        formats::get_u16_le(&f[glb]) != glb_total)
      return fail("a block total is not the sum of the modules' counts");
    // This closes the chain of blocks: externals end at the section total, streams at the global
    // total, globals at the first debug block and debug blocks at the directory. Without modules
    // no stream was read and `code_at` is still 0, so that comparison is left out.
    if (ext_at != sec || (modules > 0 && code_at != glb) || glb_at != dbg || dbg_at != dir)
      return fail("the blocks do not follow each other");
    line("modules " + num(modules) + " externals " + num(ext_total) + " sections " + num(sec_total) + " globals " + num(glb_total));
    return true;
  }
};

}  // namespace

bool dump_library(const Bytes& file, const DumpOptions& options, std::string* out, std::string* error) {
  // The first byte is tested here too, so the function also refuses other files when it is called
  // without the choice made in main. An empty file is caught before that byte is read.
  if (file.empty() || file[0] != objfmt::magic_library) {
    *error = "not a library";
    return false;
  }
  // The two halves are not listed in the braces and start from their default of zero.
  LibraryWalker w{file, options, *out, {}};
  if (!w.walk()) {
    *error = w.err;
    return false;
  }
  return true;
}

}  // namespace objdump65
