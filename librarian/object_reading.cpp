// Object modules into the library: reading an image, walking a packed file's chain, and
// entering each module only once all its globals are known to fit.
#include "librarian/object_reading.h"

#include <algorithm>
#include <cstring>

#include "formats/little_endian.h"
#include "librarian/command_line.h"
#include "librarian/debug_block.h"
#include "librarian/errors.h"
#include "librarian/file_names.h"
#include "librarian/library_ops.h"
#include "librarian/state.h"
#include "pass_support/host.h"

namespace vlib {
namespace {

constexpr std::size_t rec63 = objfmt::symbol_record_size;
constexpr std::size_t rec105 = objfmt::section_record_size;

bool counted_block(const bytes& b, std::uint32_t pos, std::size_t size, std::uint32_t& count, std::uint32_t& ptr) {
  if (!get_u16_at(b, pos, count) || !inside(b, std::uint64_t{pos} + 2, std::uint64_t{count} * size)) return false;
  ptr = pos + 2;
  return true;
}

// Names compared as C strings of at most n characters.
bool same_name(std::string_view a, std::string_view b, std::size_t n) {
  return a.substr(0, std::min(a.size(), n)) == b.substr(0, std::min(b.size(), n));
}

std::string image_name(const bytes& b, std::uint64_t start) {
  return record_name(b.data() + start + objfmt::hdr::module);
}

// The next image of a packed file's chain: 0 at the end (a plain image there), -1 when the
// chain is broken (it must lead forward and stay inside the file).
int next_image(const bytes& b, std::uint64_t start, std::uint64_t& next) {
  std::uint32_t n = 0;
  if (!get_u32_at(b, start + objfmt::hdr::next_mod, n) || n <= start || n >= b.size()) return -1;
  next = n;
  if (b[n] == objfmt::magic_object) return 0;
  if (b[n] != objfmt::magic_packed || !inside(b, n, objfmt::header_size)) return -1;
  return 1;
}

enum class entered { yes, skipped, stop };

struct module_enterer {
  librarian& l;
  const bytes& b;
  bool replacing;

  bool fail(err e, std::string_view arg) {
    raise(l, e, arg);
    return false;
  }

  // The plain-file rename: a global that is one character followed by the module's name
  // gives the module its name. True when the last global took part in it.
  bool rename_by_globals(const module_image& m, std::string& name) {
    bool sym_prefix = false;
    for (const auto& g : m.globals) {
      sym_prefix = false;
      const std::string gname = record_name(g.data());
      if (!same_name(gname, name, objfmt::name_size) && !gname.empty() &&
          same_name(std::string_view(gname).substr(1), name, objfmt::name_size - 1)) {
        sym_prefix = true;
        name = gname;
      }
    }
    return sym_prefix;
  }

  entered enter(std::uint64_t start, std::string name) {
    const int old = l.directory.find(name);
    if (replacing && old < 0) {
      if (l.all_flag) return entered::skipped;
      raise(l, err::undefined_module, name);
      return entered::stop;
    }
    if (l.slots.size() >= max_modules) {
      raise(l, err::maximum_module_count);
      return entered::stop;
    }
    module_image m;
    if (!read_module_image(b, start, m)) {
      raise(l, err::read_error, l.tmp_file);
      return entered::stop;
    }
    const bool renamed = !l.pack_flag && rename_by_globals(m, name);
    // Modules this one replaces: the one of its name, and the one of the name it took.
    std::vector<std::size_t> replaced;
    if (old >= 0) replaced.push_back(l.directory.nodes[static_cast<std::size_t>(old)].dn_slot);
    const int other = renamed ? l.directory.find(name) : -1;
    if (other >= 0 && other != old) replaced.push_back(l.directory.nodes[static_cast<std::size_t>(other)].dn_slot);
    const bool first = l.directory.size() == replaced.size();
    const unsigned half_seg = (first ? m.seg_size : l.info.lib_seg_size) / 2u;
    const unsigned half_addr = (first ? m.addr_size : l.info.lib_addr_size) / 2u;
    if (m.slot.ptr_to_symbols != 0 &&
        (m.slot.ptr_to_symbols >= b.size() ||
         debug_block_length(b.data() + m.slot.ptr_to_symbols, b.size() - m.slot.ptr_to_symbols, half_seg, half_addr) == 0)) {
      raise(l, err::read_error, l.tmp_file);
      return entered::stop;
    }
    if (!first && m.part != l.info.lib_asm_id_code) {
      raise(l, err::incompatible_object_module, l.tmp_file);
      return entered::stop;
    }
    // Every global must be new to the table (or belong to a module being replaced), and
    // appear once in the module: the module's records are copied into the library as they
    // are, and a library holding a name twice cannot be read back. So "rep" refuses a module
    // that "add" refuses.
    std::vector<symbol_bytes> globals;
    for (const auto& g : m.globals) {
      const global_entry* e = l.globals.search(g);
      const bool twice = std::any_of(globals.begin(), globals.end(),
                                     [&](const symbol_bytes& h) { return compare_names(h.data(), g.data()) == 0; });
      const bool elsewhere = e && std::find(replaced.begin(), replaced.end(), e->ge_slot) == replaced.end();
      if (elsewhere || twice) {
        raise(l, err::multiple_defined_global, record_name(g.data()) + " in file " + l.tmp_file);
        return entered::stop;
      }
      globals.push_back(g);
    }
    for (std::size_t slot : replaced) {
      const int index = static_cast<int>(std::find_if(l.directory.nodes.begin(), l.directory.nodes.end(),
                                                      [&](const dir_node& n) { return n.dn_slot == slot; }) -
                                         l.directory.nodes.begin());
      del_directory(l, index);
    }
    const std::size_t slot = l.slots.size();
    module_slot s = m.slot;
    s.file_name = l.tmp_file;
    l.slots.push_back(s);
    library_info& i = l.info;
    if (l.directory.empty()) {
      i.lib_asm_id_code = m.part;
      i.lib_seg_size = m.seg_size;
      i.lib_addr_size = m.addr_size;
      if (m.option_list[0] != 0) i.option_list = m.option_list;
    }
    i.out_file_type = m.out_file_type;
    i.recsize = m.recsize;
    i.fillchar = m.fillchar;
    i.lib_externals += s.num_externals;
    i.lib_sections += s.number_of_sections;
    i.lib_globals += s.num_globals;
    for (const auto& g : globals) l.globals.stsym(g, slot);
    dir_node node;
    node.dn_name = name;
    node.set_time(l.current_time);
    node.dn_slot = slot;
    node.dn_in_object = true;
    node.dn_flags = renamed ? dn_flag::renamed : 0;
    node.set_origin(l.tmp_file);
    node.dn_source_type = m.source_file_type;
    if (l.all_flag) l.io.progress((replacing ? "  Replacing Module : " : "  Adding Module : ") + name);
    l.directory.add(std::move(node));
    l.modify_flag = true;
    return entered::yes;
  }

  // A packed file's chain must lead forward to a plain image inside the file; checked
  // before anything is entered, so a broken file changes nothing.
  bool chain_is_sound() {
    std::uint64_t start = 0;
    while (true) {
      std::uint64_t next = 0;
      const int r = next_image(b, start, next);
      if (r < 0) return fail(err::read_error, l.tmp_file);
      if (r == 0) return true;
      start = next;
    }
  }

  void run() {
    if (l.pack_flag && !chain_is_sound()) return;
    l.current_time = static_cast<std::uint32_t>(pass_support::host_now());
    if (l.all_flag) l.io.progress_start();
    std::uint64_t start = 0;
    bool more = true;
    if (l.pack_flag && !l.all_flag) {
      // Look for the named module along the chain.
      while (true) {
        if (!inside(b, start, objfmt::header_size)) {
          raise(l, err::read_error, l.tmp_file);
          more = false;
          break;
        }
        if (same_name(image_name(b, start), l.module, objfmt::name_size)) break;
        std::uint64_t next = 0;
        const int r = next_image(b, start, next);
        if (r < 0) raise(l, err::read_error, l.tmp_file);
        if (r == 0) raise(l, err::cannot_find_module, l.module + " in file " + l.tmp_file);
        if (r <= 0) {
          more = false;
          break;
        }
        start = next;
      }
    }
    while (more) {
      if (!inside(b, start, objfmt::header_size)) {
        raise(l, err::read_error, l.tmp_file);
        break;
      }
      const std::string name = l.pack_flag ? image_name(b, start) : l.module;
      if (enter(start, name) == entered::stop || !l.all_flag) break;
      std::uint64_t next = 0;
      const int r = next_image(b, start, next);
      if (r < 0) raise(l, err::read_error, l.tmp_file);
      if (r <= 0) break;
      start = next;
    }
    if (l.all_flag) l.io.progress_end();
  }
};

void enter_from_file(librarian& l, bool replacing) {
  // The library counts as changed once a module has been entered (enter sets the flag): a
  // file refused as a whole leaves it as it was.
  l.pack_flag = false;
  bytes b;
  std::string reason;
  if (!read_whole_file(l.tmp_file, b, &reason)) {
    raise(l, err::cannot_open_file, with_reason(l.tmp_file, reason));
    return;
  }
  l.files_read.push_back(l.tmp_file);
  if (b.empty()) {
    raise(l, err::read_error, l.tmp_file);
    return;
  }
  if (b[0] != objfmt::magic_object && b[0] != objfmt::magic_packed) {
    raise(l, err::incompatible_object_module, l.tmp_file);
    return;
  }
  if (l.all_flag && b[0] == objfmt::magic_object) {
    raise(l, err::must_be_packed, l.tmp_file);
    return;
  }
  l.pack_flag = b[0] == objfmt::magic_packed;
  module_enterer{l, b, replacing}.run();
  if (l.all_flag && !l.directory.empty()) l.directory.cur_dir = 0;
  l.update_directory_display = true;
}

}  // namespace

bool read_module_image(const bytes& b, std::uint64_t start, module_image& m) {
  if (!inside(b, start, objfmt::header_size + 2)) return false;
  const std::uint8_t* h = b.data() + start;
  m.start = start;
  m.part = h[objfmt::hdr::lib_asm_id_code];
  m.seg_size = h[objfmt::hdr::lib_seg_size];
  m.addr_size = h[objfmt::hdr::lib_addr_size];
  m.out_file_type = h[objfmt::hdr::out_file_type];
  m.recsize = h[objfmt::hdr::recsize];
  m.fillchar = h[objfmt::hdr::fillchar];
  m.source_file_type = h[objfmt::hdr::source_file_type];
  std::memcpy(m.option_list.data(), h + objfmt::hdr::option_list, objfmt::option_list_size);
  m.next_mod = formats::get_u32_le(h + objfmt::hdr::next_mod);
  m.pack_name = record_name(h + objfmt::hdr::module);
  module_slot& s = m.slot;
  s.source_file_type = m.source_file_type;
  s.num_externals = formats::get_u16_le(h + objfmt::hdr::num_externals);
  s.external_ptr = static_cast<std::uint32_t>(start + objfmt::hdr::num_externals + 2);
  if (!inside(b, s.external_ptr, std::uint64_t{s.num_externals} * rec63)) return false;
  s.ptr_to_symbols = formats::get_u32_le(h + objfmt::hdr::ptr_to_symbols);
  const std::uint32_t sect = formats::get_u32_le(h + objfmt::hdr::sect_ptr);
  const std::uint32_t glob = formats::get_u32_le(h + objfmt::hdr::global_ptr);
  if (!counted_block(b, sect, rec105, s.number_of_sections, s.sect_ptr)) return false;
  if (!counted_block(b, glob, rec63, s.num_globals, s.global_ptr)) return false;
  s.start_of_code_ptr = static_cast<std::uint32_t>(s.sect_ptr + std::uint64_t{s.number_of_sections} * rec105);
  if (glob < s.start_of_code_ptr) return false;
  s.sz_object = glob - s.start_of_code_ptr;
  m.globals.resize(s.num_globals);
  for (std::uint32_t g = 0; g < s.num_globals; ++g)
    std::memcpy(m.globals[g].data(), b.data() + s.global_ptr + std::uint64_t{g} * rec63, rec63);
  return true;
}

bool gt_modname(librarian& l, bool allow_all) {
  std::string_view op = operand(l);
  if (l.reader.operand_refused) return false;
  const std::size_t end = op.find_first_of(" \t");
  std::string word(op.substr(0, end));
  l.oper_ptr += std::min(op.size(), end);
  if (word.size() > objfmt::name_size) word.resize(objfmt::name_size);
  l.module = word;
  if (allow_all && (word == "all" || word == "ALL")) l.all_flag = true;
  return true;
}

bool gt_filename(librarian& l) {
  std::string op(operand(l));
  l.oper_ptr = l.cmdbuf.size();
  if (l.reader.operand_refused) return false;
  while (!op.empty() && (op.back() == ' ' || op.back() == '\t')) op.pop_back();
  // A name typed with an extension is that file alone; one without is tried as NAME.obj,
  // NAME.OBJ, then NAME.pak, and the last is named when none opens.
  const std::string obj = filename_adjust(op, "obj");
  const bool typed_extension = has_extension(op);
  std::vector<std::string> tries = {obj};
  if (!typed_extension) {
    tries.push_back(replace_extension(obj, "OBJ"));
    tries.push_back(replace_extension(obj, "pak"));
  }
  for (const auto& name : tries) {
    if (name.size() > max_file_name) {
      raise(l, err::filename_too_long);
      return false;
    }
    std::string reason;
    if (readable(name, &reason)) {
      l.tmp_file = name;
      return true;
    }
    if (typed_extension) {
      raise(l, err::cannot_open_file, with_reason(name, reason));
      return false;
    }
  }
  raise(l, err::cannot_open_file, tries.back());
  return false;
}

void add_mod(librarian& l) { enter_from_file(l, false); }
void rep_mod(librarian& l) { enter_from_file(l, true); }

}  // namespace vlib
