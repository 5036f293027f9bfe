// Object-module dump: walks the module layout with the shared format description.
#include "tools/objdump65/objdump.h"

#include <cstdio>

#include "formats/object_module.h"
#include "formats/little_endian.h"

namespace objdump65 {

namespace {

using Bytes = std::vector<std::uint8_t>;

std::string hex(const std::uint8_t* p, std::size_t n) {
  std::string s;
  char b[4];
  for (std::size_t i = 0; i < n; ++i) {
    std::snprintf(b, sizeof b, i ? " %02X" : "%02X", p[i]);
    s += b;
  }
  return s;
}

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
  const std::uint8_t code = type == objfmt::rec_reloc ? record[1] : record[objfmt::extref_head_size - 1];
  const objfmt::ItemCode* row = objfmt::find_item(type, code);
  return row == nullptr ? "" : std::string(row->name) + " ";
}

std::string symbol_line(const objfmt::obj_symbol_record& r) {
  return r.name_text() + " value " + hex(r.value.data(), r.value.size()) + " seg " + num(r.segment) +
         " section " + num(r.section) + " flags " + hex(r.flags.data(), r.flags.size()) + " line " +
         num(r.line) + " number " + num(r.symbol_number) + " file " + num(r.file_index);
}

struct Walker {
  const Bytes& f;
  const DumpOptions& opt;
  std::string& out;
  std::string err;

  bool need(std::uint64_t at, std::uint64_t n, const char* what) {
    if (at + n > f.size()) {
      err = std::string("truncated ") + what + " at offset " + num(at);
      return false;
    }
    return true;
  }

  // One module image starting at `start`; `end` receives the offset after its 0x7F.
  bool module(std::uint64_t start, std::uint64_t& end, objfmt::module_header& h) {
    if (!need(start, objfmt::header_size + 2, "header")) return false;
    h = objfmt::module_header::decode(&f[start]);
    if (h.obj_magic != objfmt::magic_object && h.obj_magic != objfmt::magic_packed) {
      err = "not an object module: first byte " + hex(&f[start], 1) + " at offset " + num(start);
      return false;
    }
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
        out += "  " + num(i) + " " + r.name_text() + " base " + hex(r.base.data(), r.base.size()) +
               " length " + hex(r.length.data(), r.length.size()) + " attr " + hex(&f[p + 54], 5) +
               " page0 " + num(r.page0) + " file " + num(r.file_index) + "\n";
      }
      p += objfmt::section_record_size;
    }
    if (!opt.code_only) out += "stream\n";
    for (;;) {
      if (!need(p, 1, "code record stream")) return false;
      const std::size_t n = objfmt::record_length(&f[p], f.size() - p, seg_half, addr_half);
      if (n == 0) {
        err = "bad record " + hex(&f[p], 1) + " at offset " + num(p);
        return false;
      }
      const std::uint8_t type = f[p];
      if (opt.code_only) {
        if (type == objfmt::rec_code && n > 2) out += hex(&f[p + 2], n - 2) + "\n";
      } else {
        out += "  " + num(p) + " " + item_name(&f[p]) + record_name(type) + ": " + hex(&f[p], n) + "\n";
      }
      p += n;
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
    end = p + 1;
    return true;
  }
};

}  // namespace

bool dump_object(const Bytes& file, const DumpOptions& options, std::string* out, std::string* error) {
  Walker w{file, options, *out, {}};
  std::uint64_t start = 0;
  for (int images = 0; images < 65536; ++images) {
    std::uint64_t end = 0;
    objfmt::module_header h;
    if (!w.module(start, end, h)) {
      *error = w.err;
      return false;
    }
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
    start = h.next_mod;
  }
  *error = "too many modules";
  return false;
}

}  // namespace objdump65
