// The code, symbol and debug control files of a laid-out program: the object module's stream
// is walked for its debug records (each at the address where it stands), its debug block for
// the symbols, and both are written in the formats vsim reads, byte by byte.
#include "tools/crun/debug_files.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>

#include "formats/little_endian.h"
#include "formats/object_module.h"
#include "formats/symbol_file_flags.h"

namespace crun {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t reset_vector = 0xFFFC;

// Cursor over one record's bytes; reading past the end clears ok and gives zeros.
struct Cursor {
  const std::uint8_t* p;
  std::size_t n;
  std::size_t at = 0;
  bool ok = true;

  std::uint8_t byte() {
    if (at >= n) {
      ok = false;
      return 0;
    }
    return p[at++];
  }
  std::uint32_t le(std::size_t k) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < k; ++i) v |= static_cast<std::uint32_t>(byte()) << (8 * i);
    return v;
  }
  std::string text() {
    std::string t;
    for (std::uint8_t c = byte(); ok && c != 0; c = byte()) t += static_cast<char>(c);
    return t;
  }
  std::vector<std::uint32_t> dims() {
    std::vector<std::uint32_t> d;
    for (std::uint32_t v = le(4); ok && v != 0; v = le(4)) d.push_back(v);
    return d;
  }
};

// One debug record of the stream and the address of the section's location where it stood.
struct StreamDebug {
  std::uint8_t subtype = 0;
  std::uint32_t address = 0;
  Bytes body;         // the bytes after the subtype byte
  unsigned bank = 0;  // the bank of its section (0: the common area)
};

// One symbol of the debug block.
struct BlockSymbol {
  std::string name;
  std::array<std::uint8_t, 9> flags{};  // symbol bytes 46 to 54
  std::uint32_t value = 0;
  std::uint16_t file_index = 0;
  std::uint8_t pointer_levels = 0;
  std::string tag;
  std::vector<std::uint32_t> dims;
  unsigned section = 0;

  std::uint8_t flag(std::size_t byte) const { return flags[byte - objfmt::flag_byte::first]; }
};

struct ModuleDebug {
  std::vector<std::string> section_names;  // by number
  std::vector<std::string> file_names;
  std::uint32_t c_file = 0;  // the index of the C file in file_names
  std::vector<StreamDebug> stream;
  std::vector<BlockSymbol> symbols;
};

std::uint32_t low32(const std::uint8_t* value) { return static_cast<std::uint32_t>(formats::get_le(value, 4)); }

void read_file_names(const std::uint8_t* r, std::size_t n, std::vector<std::string>& names) {
  names.clear();
  const unsigned count = formats::get_u16_be(r + 2);
  std::size_t at = 4;
  for (unsigned i = 0; i < count && at < n; ++i) {
    const std::size_t len = r[at++];
    names.emplace_back(reinterpret_cast<const char*>(r + at), std::min(len, n - at));
    at += len;
  }
}

bool read_block_symbol(const std::uint8_t* r, std::size_t n, unsigned seg_half, unsigned addr_half, BlockSymbol& s) {
  Cursor c{r, n, 1};
  const std::size_t len = c.byte();
  for (std::size_t i = 0; i < len; ++i) s.name += static_cast<char>(c.byte());
  for (std::uint8_t& f : s.flags) f = c.byte();
  s.section = c.le(2);
  c.le(seg_half);
  s.value = c.le(addr_half);
  s.file_index = static_cast<std::uint16_t>(c.le(2));
  if (s.flag(objfmt::flag_byte::state) & objfmt::state::source_position) {
    const std::size_t extra = c.byte();
    for (std::size_t i = 0; i < extra; ++i) c.byte();
  }
  const std::uint8_t debug = s.flag(objfmt::flag_byte::debug);
  if (debug & objfmt::debug::extra_byte) s.pointer_levels = c.byte();
  if (debug & objfmt::debug::text) {
    const std::size_t tag_len = c.byte();
    for (std::size_t i = 0; i < tag_len; ++i) s.tag += static_cast<char>(c.byte());
  }
  if (debug & objfmt::debug::items) s.dims = c.dims();
  return c.ok;
}

// The bank a section's bytes go to: crun_bank1 ... lie in their banks, the rest in the common
// area (0).
unsigned bank_of(const ModuleDebug& m, unsigned section) {
  if (section >= m.section_names.size()) return 0;
  for (unsigned bank = first_data_bank; bank < bank_count; ++bank) {
    if (m.section_names[section] == bank_section(bank)) return bank;
  }
  return 0;
}

// The records of the code stream and of the debug block that the files need.
bool read_module(const std::vector<std::uint8_t>& f, ModuleDebug& m, std::string& error) {
  objfmt::module_header h;
  if (!read_object_header(f, h, error)) return false;
  const unsigned seg_half = h.lib_seg_size / 2u;
  const unsigned addr_half = h.lib_addr_size / 2u;
  std::size_t p = h.sect_ptr;
  const unsigned sections = formats::get_u16_le(&f[p]);
  p += 2;
  for (unsigned i = 0; i < sections; ++i, p += objfmt::section_record_size) {
    if (p + objfmt::section_record_size > f.size()) {
      error = "the section records are cut short";
      return false;
    }
    m.section_names.push_back(objfmt::section_record::decode(&f[p]).name_text());
  }
  unsigned section = 0;
  std::map<unsigned, std::uint32_t> next;
  // The code stream: the location of each section, as the image builder follows it.
  for (bool end = false; !end;) {
    const std::size_t n = p < f.size() ? objfmt::record_length(&f[p], f.size() - p, seg_half, addr_half) : 0;
    if (n == 0) {
      error = "the record stream does not read";
      return false;
    }
    const std::uint8_t* r = &f[p];
    switch (r[0]) {
      case objfmt::rec_section: section = formats::get_u16_le(r + 1); break;
      case objfmt::rec_origin: next[section] = low32(r + 3); break;
      case objfmt::rec_code: next[section] += static_cast<std::uint32_t>(n - 2); break;
      case objfmt::rec_ds: next[section] = low32(r + 3); break;
      case objfmt::rec_debug: m.stream.push_back({r[1], next[section], Bytes(r + 2, r + n), bank_of(m, section)}); break;
      case objfmt::rec_file_names: read_file_names(r, n, m.file_names); break;
      case objfmt::rec_end_code: end = true; break;
      default: break;
    }
    p += n;
  }
  if (h.ptr_to_symbols == 0 || h.ptr_to_symbols >= f.size()) {
    error = "the module has no debug block (compiled without debug lines?)";
    return false;
  }
  for (p = h.ptr_to_symbols; p < f.size() && f[p] != objfmt::rec_end_module;) {
    const std::size_t n = objfmt::record_length(&f[p], f.size() - p, seg_half, addr_half);
    if (n == 0) {
      error = "the debug block does not read";
      return false;
    }
    if (f[p] == objfmt::rec_symbol) {
      BlockSymbol s;
      if (!read_block_symbol(&f[p], n, seg_half, addr_half, s)) {
        error = "a debug symbol does not read";
        return false;
      }
      if (s.flag(objfmt::flag_byte::kind) & objfmt::kind::relocatable) {
        error = "symbol " + s.name + " is relocatable: the module is not absolute";
        return false;
      }
      m.symbols.push_back(std::move(s));
    } else if (f[p] == objfmt::rec_file_names) {
      read_file_names(&f[p], n, m.file_names);
    }
    p += n;
  }
  // The C file is the one the first function's record names.
  for (const StreamDebug& d : m.stream) {
    if (d.subtype != 2) continue;
    Cursor c{d.body.data(), d.body.size()};
    c.text();
    for (int i = 0; i < 9 + 2 + 2; ++i) c.byte();  // flag bytes, section, address
    m.c_file = c.le(2);
    break;
  }
  return true;
}

// The index of a source file in the symbol file's table: the C file comes first, the others
// keep their order after it. vsim takes a function's file number as the number of the module
// whose file statics it sees, and the C module is the first.
std::uint32_t file_number(const ModuleDebug& m, std::uint32_t index) {
  if (index == m.c_file) return 0;
  return index < m.c_file ? index + 1 : index;
}

// ---- The symbol file ----

namespace storage = symfile::storage;
namespace type_flag = symfile::type_flag;

constexpr std::uint8_t kind_template_open = 11;
constexpr std::uint8_t kind_template_close = 12;
// The symbol file's address size codes: two bytes low byte first, or (a banked program) three
// bytes high byte first, the bank in the first. The debug control file's addresses take the
// same form.
constexpr std::uint8_t plain_address_code = 2;
constexpr std::uint8_t banked_address_code = 3;

void put_address(Bytes& out, std::uint32_t value, std::uint8_t code) {
  if (code == banked_address_code) formats::put_be(out, value, 3);
  else formats::put_le(out, value, 2);
}
constexpr std::size_t max_file_name = 98;       // a source-file table slot holds 98 characters

// One record of the high-level table.
struct SymRecord {
  std::string name;
  std::uint32_t value = 0;
  std::array<std::uint8_t, 13> attr{};  // 0 storage, 1 address bits, 2 type flags, 12 base type or kind
  std::uint16_t file = 0;
  std::uint8_t pointer_levels = 0;
  std::string tag;
  std::vector<std::uint32_t> dims;
  std::uint16_t field_start = 0, field_width = 0;
};

// The base type of a compiler type letter.
std::uint8_t type_of_letter(int letter) {
  switch (letter) {
    case 'c': return 1;
    case 'i': return 2;
    case 'l': return 3;
    case 'f': return 4;
    case 'd': return 5;
    default: return 0;
  }
}

// The base type of the assembler's C type byte.
std::uint8_t type_of_c_type(std::uint8_t c) {
  switch (c) {
    case objfmt::c_type::char_type: return 1;
    case objfmt::c_type::int_type: return 2;
    case objfmt::c_type::long_type: return 3;
    case objfmt::c_type::float_type: return 4;
    case objfmt::c_type::double_type: return 5;
    default: return 0;
  }
}

bool put_record(Bytes& out, const SymRecord& r, std::uint8_t address_code, std::string& error) {
  const std::size_t max_tag = 35, max_dims = 9;
  if (r.name.empty() || r.name.size() > 0xFC) {
    error = "a symbol name of " + std::to_string(r.name.size()) + " characters";
    return false;
  }
  if (r.tag.size() > max_tag || r.dims.size() > max_dims) {
    error = "symbol " + r.name + " has a structure tag or dimensions the symbol file cannot hold";
    return false;
  }
  out.push_back(static_cast<std::uint8_t>(r.name.size()));
  out.insert(out.end(), r.name.begin(), r.name.end());
  put_address(out, r.value, address_code);
  out.insert(out.end(), r.attr.begin(), r.attr.end());
  formats::put_u16_le(out, r.file);
  if (r.attr[12] != kind_template_close) {
    const std::uint8_t flags = r.attr[2];
    if (flags & type_flag::pointer) out.push_back(r.pointer_levels);
    if (flags & type_flag::structure) {
      out.push_back(static_cast<std::uint8_t>(r.tag.size()));
      out.insert(out.end(), r.tag.begin(), r.tag.end());
    }
    if (flags & type_flag::array) {
      for (std::uint32_t d : r.dims) formats::put_u32_le(out, d);
      formats::put_u32_le(out, 0);
    }
    if (flags & type_flag::bit_field) {
      formats::put_u16_le(out, r.field_start);
      formats::put_u16_le(out, r.field_width);
    }
  }
  out.insert(out.end(), 8, 0);
  return true;
}

// A pointer to rows: the levels byte's mark becomes the type flag.
void take_rows_bit(SymRecord& r) {
  if ((r.pointer_levels & symfile::rows_levels_bit) == 0) return;
  r.pointer_levels = static_cast<std::uint8_t>(r.pointer_levels & ~symfile::rows_levels_bit);
  r.attr[2] |= type_flag::rows;
}

// The type part of a LOCAL or STRDEF record (a type letter, for a pointer its target, its
// levels and a structure target's tag) into the record's flags, base type and tag.
void read_type(Cursor& c, SymRecord& r) {
  const int t = c.byte();
  if (t == 'p') {
    r.attr[2] |= type_flag::pointer;
    const int target = c.byte();
    r.pointer_levels = c.byte();
    take_rows_bit(r);
    if (target == 's') {
      r.attr[2] |= type_flag::structure;
      r.tag = c.text();
    } else {
      r.attr[12] = type_of_letter(target);
    }
  } else {
    r.attr[12] = type_of_letter(t);
  }
}

void set_dims(SymRecord& r, std::vector<std::uint32_t> dims) {
  if (dims.empty()) return;
  r.attr[2] |= type_flag::array;
  r.dims = std::move(dims);
}

// The name a C-module record gets for a compiler name: a static's label ("?count") is given
// the C module's '_' prefix in place of its '?', so that vsim knows it as "count".
std::string c_name(std::string name) {
  if (!name.empty() && name[0] == '?') name[0] = '_';
  return name;
}

// A LOCAL record: a local, an argument, a register variable or a static local.
SymRecord local_record(Cursor& c) {
  SymRecord r;
  r.name = c_name(c.text());
  const int kind = c.byte();
  if (kind == 's') {
    r.attr[0] = storage::local;
    r.attr[2] |= type_flag::structure;
    r.tag = c.text();
  } else {
    r.attr[0] = kind == 'l' ? storage::static_local : kind == 'r' ? storage::register_variable : storage::local;
    read_type(c, r);
    if (c.byte() == 'u') r.attr[0] |= storage::unsigned_value;
  }
  for (int i = 0; i < 4; ++i) c.byte();
  r.value = c.le(4);
  r.file = static_cast<std::uint16_t>(c.le(2));
  set_dims(r, c.dims());
  return r;
}

// A STRDEF record: a member of the structure being defined.
SymRecord member_record(Cursor& c, std::string& error) {
  SymRecord r;
  r.name = c.text();
  r.attr[0] = storage::global;
  r.attr[2] = type_flag::member;
  const int kind = c.byte();
  if (kind == 's') {
    r.attr[2] |= type_flag::structure;
    r.tag = c.text();
    r.value = c.le(4);
  } else if (kind == 'v') {
    read_type(c, r);
    if (c.byte() == 'u') r.attr[0] |= storage::unsigned_value;
    r.value = c.le(4);
    if (c.at < c.n && c.p[c.at] == 'b') {
      c.byte();
      r.attr[2] |= type_flag::bit_field;
      r.field_start = static_cast<std::uint16_t>(c.le(2));
      r.field_width = static_cast<std::uint16_t>(c.le(2));
    }
  } else {
    error = "member " + r.name + " of an unknown kind";
    c.ok = false;
    return r;
  }
  for (int i = 0; i < 5; ++i) c.byte();
  r.file = static_cast<std::uint16_t>(c.le(2));
  set_dims(r, c.dims());
  return r;
}

// A variable of the debug block (a global or a file static).
SymRecord variable_record(const BlockSymbol& s) {
  SymRecord r;
  r.name = c_name(s.name);
  r.value = s.value;
  r.file = s.file_index;
  const std::uint8_t attributes = s.flag(objfmt::flag_byte::c_attributes);
  r.attr[0] = (attributes & objfmt::c_attr::is_static) ? storage::file_static : storage::global;
  if (attributes & objfmt::c_attr::is_unsigned) r.attr[0] |= storage::unsigned_value;
  if (s.flag(objfmt::flag_byte::place) & objfmt::place::page0) r.attr[1] = 0x01;
  const std::uint8_t debug = s.flag(objfmt::flag_byte::debug);
  if (debug & objfmt::debug::extra_byte) {
    r.attr[2] |= type_flag::pointer;
    r.pointer_levels = s.pointer_levels;
    take_rows_bit(r);
  }
  if (debug & objfmt::debug::text) {
    r.attr[2] |= type_flag::structure;
    r.tag = s.tag;
  }
  if (!(debug & objfmt::debug::text)) r.attr[12] = type_of_c_type(s.flag(objfmt::flag_byte::c_type));
  if (debug & objfmt::debug::items) set_dims(r, s.dims);
  return r;
}

bool is_c_variable(const BlockSymbol& s) {
  const std::uint8_t kind = s.flag(objfmt::flag_byte::debug) & 0x03;
  return kind == objfmt::debug::variable ||
         (kind == 0 && (s.flag(objfmt::flag_byte::debug) & objfmt::debug::structure) != 0);
}

bool is_c_function(const BlockSymbol& s) { return (s.flag(objfmt::flag_byte::debug) & 0x03) == objfmt::debug::function; }

void put_module_head(Bytes& out, const std::string& name, std::uint8_t type, std::uint8_t address_code) {
  const std::string n = name.substr(0, 32);
  out.push_back(static_cast<std::uint8_t>(n.size()));
  out.insert(out.end(), n.begin(), n.end());
  out.push_back(type);
  out.insert(out.end(), 4, 0);
  out.push_back(address_code);
}

std::uint32_t time_stamp() {
  if (const char* e = std::getenv("SOURCE_DATE_EPOCH"); e != nullptr && *e != '\0') {
    return static_cast<std::uint32_t>(std::strtoull(e, nullptr, 10));
  }
  return static_cast<std::uint32_t>(std::time(nullptr));
}

bool make_sym(const ModuleDebug& m, const std::string& module, bool banked, std::string& text, std::string& error) {
  const std::uint8_t code = banked ? banked_address_code : plain_address_code;
  Bytes out = {0xFC};
  formats::put_u16_be(out, 1);               // version
  formats::put_u32_le(out, time_stamp());    // time stamp
  formats::put_u16_be(out, 2);               // the C module and the run-time module
  out.push_back(0xFD);
  out.push_back(0xFB);
  formats::put_u16_be(out, static_cast<unsigned>(m.file_names.size()));
  std::vector<std::string> in_order(m.file_names.size());
  for (std::uint32_t i = 0; i < m.file_names.size(); ++i) in_order[file_number(m, i)] = m.file_names[i];
  for (const std::string& path : in_order) {
    // A path too long for the table's slots keeps its file's own name, which vsim also looks
    // for in the current directory and beside the code file.
    const std::string name = path.size() > max_file_name ? path.substr(path.rfind('/') + 1) : path;
    if (name.size() > max_file_name) {
      error = "a source file name longer than " + std::to_string(max_file_name) + " characters: " + name;
      return false;
    }
    out.insert(out.end(), name.begin(), name.end());
    out.push_back(0);
  }
  std::map<std::string, const BlockSymbol*> by_name;
  for (const BlockSymbol& s : m.symbols) by_name[s.name] = &s;

  put_module_head(out, module, 1, code);
  for (const BlockSymbol& s : m.symbols) {
    if (!is_c_variable(s)) continue;
    SymRecord r = variable_record(s);
    r.value |= bank_of(m, s.section) << 16;
    r.file = static_cast<std::uint16_t>(file_number(m, r.file));
    if (!put_record(out, r, code, error)) return false;
  }
  for (const StreamDebug& d : m.stream) {
    Cursor c{d.body.data(), d.body.size()};
    SymRecord r;
    switch (d.subtype) {
      case 1: r = local_record(c); break;
      case 2: {  // a function: name, the symbol's flag bytes, section, address, file
        r.name = c.text();
        std::array<std::uint8_t, 9> flags{};
        for (std::uint8_t& f : flags) f = c.byte();
        c.le(2);
        r.value = c.le(2) | d.bank << 16;
        r.file = static_cast<std::uint16_t>(c.le(2));
        const auto it = by_name.find(r.name);
        const std::uint8_t kind = it != by_name.end() ? it->second->flag(objfmt::flag_byte::kind) : flags[0];
        r.attr[0] = storage::function | ((kind & objfmt::kind::is_public) ? storage::global : storage::file_static);
        break;
      }
      case 19:  // a structure definition begins
        r.name = c.text();
        r.file = static_cast<std::uint16_t>(c.le(2));
        r.attr[12] = kind_template_open;
        break;
      case 20: r = member_record(c, error); break;
      case 21: {  // it ends: its size
        r.name = c.text();
        const std::uint32_t size = c.le(4);
        formats::store_u32_le(r.attr.data(), size);
        r.attr[12] = kind_template_close;
        break;
      }
      default: continue;
    }
    if (!c.ok) {
      if (error.empty()) error = "a debug record of subtype " + std::to_string(d.subtype) + " does not read";
      return false;
    }
    r.file = static_cast<std::uint16_t>(file_number(m, r.file));
    if (!put_record(out, r, code, error)) return false;
  }
  out.push_back(0xFD);

  put_module_head(out, "crun", 0, code);
  for (const BlockSymbol& s : m.symbols) {
    if (is_c_variable(s) || is_c_function(s) || s.name.empty() || s.name[0] == '?') continue;
    SymRecord r;
    r.name = s.name;
    r.value = s.value | bank_of(m, s.section) << 16;
    r.attr[0] = storage::global;
    if (s.flag(objfmt::flag_byte::place) & objfmt::place::page0) r.attr[1] = 0x01;
    if (!put_record(out, r, code, error)) return false;
  }
  out.push_back(0xFD);
  out.push_back(0xFF);
  text.assign(out.begin(), out.end());
  return true;
}

// ---- The debug control file ----

// Writes the records of the debug control file, numbers in its encodings: addresses as the
// symbol file's (two bytes low first, or three high first with the bank), source offsets four
// bytes low first, lines three bytes high first, loop levels and file indexes two bytes low
// first.
struct DcfWriter {
  Bytes out;
  std::uint8_t address_code = plain_address_code;
  void type(std::uint8_t t, bool skip_byte = true) {
    out.push_back(t);
    if (skip_byte) out.push_back(0);
  }
  void address(std::uint32_t a) { put_address(out, a, address_code); }
  void offset(std::uint32_t p) { formats::put_u32_le(out, p); }
  void line(std::uint32_t l) { formats::put_be(out, l, 3); }
  void number(std::uint32_t n) { formats::put_u16_le(out, n); }
};

bool make_dcf(const ModuleDebug& m, bool banked, std::string& text, std::string& error) {
  DcfWriter w;
  if (banked) w.address_code = banked_address_code;
  w.out = {0x01, 0x00};
  formats::put_u16_le(w.out, 1);
  formats::put_u32_be(w.out, time_stamp());
  for (const StreamDebug& d : m.stream) {
    Cursor c{d.body.data(), d.body.size()};
    // The record's address and the labels it names lie in its section's bank.
    const std::uint32_t in_bank = d.bank << 16;
    switch (d.subtype) {
      case 3:    // statement start: offset, line
      case 5:    // function start
      case 6:    // function end
      case 15: {  // for-loop step
        const std::uint8_t type = d.subtype == 3 ? 2 : d.subtype == 5 ? 4 : d.subtype == 6 ? 5 : 14;
        const std::uint32_t p = c.le(4), l = c.le(3);
        w.type(type);
        w.address(d.address | in_bank);
        w.offset(p);
        w.line(l);
        break;
      }
      case 4: {  // statement end: offset, instruction count, line
        const std::uint32_t p = c.le(4), count = c.le(2), l = c.le(3);
        w.type(3);
        w.offset(p);
        w.number(count);
        w.line(l);
        break;
      }
      case 7:    // while top: offset, bottom, depth, line
      case 13:   // goto: offset, target, depth, line
      case 14: {  // if: offset, target, depth, line
        const std::uint32_t p = c.le(4), label = c.le(2), depth = c.le(2), l = c.le(3);
        w.type(d.subtype == 7 ? 6 : d.subtype == 13 ? 12 : 13);
        w.address(d.address | in_bank);
        w.offset(p);
        w.address(label | in_bank);
        w.number(depth);
        w.line(l);
        break;
      }
      case 8:    // for top: offset, bottom and two more labels, depth, line
      case 9: {  // do top: offset, two labels (the bottom second), depth, line
        const std::uint32_t p = c.le(4);
        std::vector<std::uint32_t> labels(d.subtype == 8 ? 3 : 2);
        for (std::uint32_t& label : labels) label = c.le(2);
        const std::uint32_t depth = c.le(2), l = c.le(3);
        w.type(d.subtype == 8 ? 7 : 8);
        w.address(d.address | in_bank);
        w.offset(p);
        for (std::uint32_t label : labels) w.address(label | in_bank);
        w.number(depth);
        w.line(l);
        break;
      }
      case 10: {  // a call: the callee external, absolute or relocatable
        const int form = c.byte();
        std::uint32_t callee = 0;
        if (form == 'a') callee = c.le(2);
        if (form == 'r') {
          c.le(2);
          callee = c.le(2);
        }
        w.type(9);
        w.address(d.address | in_bank);
        w.address(callee);
        break;
      }
      case 11:    // indirect call
      case 12:    // return
      case 28:    // banked call
        w.type(d.subtype == 11 ? 10 : d.subtype == 12 ? 11 : 25);
        w.address(d.address | in_bank);
        break;
      case 16:    // for bottom: depth, line
      case 17: {  // while bottom
        const std::uint32_t depth = c.le(2), l = c.le(3);
        w.type(d.subtype == 16 ? 15 : 16);
        w.address(d.address | in_bank);
        w.number(depth);
        w.line(l);
        break;
      }
      case 18: {  // else: target, depth, line
        const std::uint32_t label = c.le(2), depth = c.le(2), l = c.le(3);
        w.type(17);
        w.address(d.address | in_bank);
        w.address(label | in_bank);
        w.number(depth);
        w.line(l);
        break;
      }
      case 22: case 23: case 24: case 25:  // switch start, jump, end, break
        w.type(static_cast<std::uint8_t>(d.subtype - 4));
        break;
      case 26:  // switch case: its label
        w.type(22, false);
        w.address(c.le(2) | in_bank);
        w.out.push_back(0);
        break;
      case 27:  // the source file the following records belong to
        w.type(24);
        w.number(file_number(m, c.le(2)));
        break;
      default: break;  // symbols and structures: the symbol file's
    }
    if (!c.ok) {
      error = "a debug record of subtype " + std::to_string(d.subtype) + " does not read";
      return false;
    }
  }
  w.type(127);
  w.address(0);
  text.assign(w.out.begin(), w.out.end());
  return true;
}

bool write_whole(const std::string& path, const std::string& bytes, std::string& error) {
  const std::string temporary = path + ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush()) {
      out.close();
      std::remove(temporary.c_str());
      error = "cannot write " + path;
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    error = "cannot write " + path;
    return false;
  }
  return true;
}

// The first word of a command line, in upper case.
std::string command_word(const std::string& line) {
  std::string word;
  for (char c : line) {
    if (c == ' ' || c == '\t' || c == '\r') {
      if (word.empty()) continue;
      break;
    }
    word += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return word;
}

// The bank commands, then the lines of the command file already there that are not bank
// commands of their own.
std::string command_file_with_banks(const std::string& path, const std::string& banks) {
  std::string text = banks;
  std::ifstream in(path, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    const std::string word = command_word(line);
    if (word == "SSB" || word == "SSL") continue;
    text += line + "\n";
  }
  return text;
}

}  // namespace

std::string bank_commands(const MemoryImage& image) {
  if (!image.banked) return {};
  char line[64];
  std::string text;
  for (unsigned bank = 0; bank < bank_count; ++bank) {
    std::snprintf(line, sizeof line, "SSL %u, %X, %X%s\n", bank, static_cast<unsigned>(image.window_low),
                  static_cast<unsigned>(image.window_end - 1), bank == 0 ? ", INITIAL" : "");
    text += line;
  }
  std::snprintf(line, sizeof line, "SSB X, %X\n", static_cast<unsigned>(bank_switch_address));
  return text + line;
}

std::string intel_hex(const MemoryImage& image) {
  std::string text;
  char buffer[32];
  std::uint32_t segment = 0;
  for (std::uint32_t a = 0; a < image.bytes.size();) {
    if (!image.filled[a]) {
      ++a;
      continue;
    }
    // A bank's bytes (at its number times 0x10000) follow a segment record of its number.
    if (a >> 16 != segment) {
      segment = a >> 16;
      const unsigned sum = 2 + 2 + (segment >> 8) + (segment & 0xFF);
      std::snprintf(buffer, sizeof buffer, ":02000002%04X%02X\n", static_cast<unsigned>(segment),
                    (0x100 - (sum & 0xFF)) & 0xFF);
      text += buffer;
    }
    std::uint32_t n = 0;
    while (n < 16 && a + n < image.bytes.size() && image.filled[a + n] && (a + n) >> 16 == segment) ++n;
    const std::uint32_t offset = a & 0xFFFF;
    unsigned sum = n + (offset >> 8) + (offset & 0xFF);
    std::snprintf(buffer, sizeof buffer, ":%02X%04X00", static_cast<unsigned>(n), static_cast<unsigned>(offset));
    text += buffer;
    for (std::uint32_t i = 0; i < n; ++i) {
      std::snprintf(buffer, sizeof buffer, "%02X", image.bytes[a + i]);
      text += buffer;
      sum += image.bytes[a + i];
    }
    std::snprintf(buffer, sizeof buffer, "%02X\n", (0x100 - (sum & 0xFF)) & 0xFF);
    text += buffer;
    a += n;
  }
  return text + ":00000001FF\n";
}

bool make_debug_files(const std::vector<std::uint8_t>& object, const MemoryImage& image, const std::string& module,
                      DebugFiles& files, std::string& error) {
  ModuleDebug m;
  if (!read_module(object, m, error)) return false;
  // The run on the test machine starts at the start-up's entry; vsim starts where the reset
  // vector leads, so the code file's vector leads there (the module's leads to the trap loop).
  const auto entry = std::find_if(m.symbols.begin(), m.symbols.end(),
                                  [](const BlockSymbol& s) { return s.name == "__crun_entry"; });
  if (entry == m.symbols.end()) {
    error = "the module has no __crun_entry";
    return false;
  }
  auto started = std::make_unique<MemoryImage>(image);
  for (std::uint32_t i = 0; i < 2; ++i) {
    started->bytes[reset_vector + i] = static_cast<std::uint8_t>(entry->value >> (8 * i));
    started->filled[reset_vector + i] = true;
  }
  files.hex = intel_hex(*started);
  files.banks = bank_commands(image);
  return make_sym(m, module, image.banked, files.sym, error) && make_dcf(m, image.banked, files.dcf, error);
}

bool write_debug_files(const std::string& dir, const std::string& base, const DebugFiles& files, std::string& error) {
  const std::string stem = dir + "/" + base;
  return write_whole(stem + ".hex", files.hex, error) && write_whole(stem + ".sym", files.sym, error) &&
         write_whole(stem + ".dcf", files.dcf, error) &&
         (files.banks.empty() || write_whole(stem + ".acf", command_file_with_banks(stem + ".acf", files.banks), error));
}

}  // namespace crun
