// The library file: header, then the externals, sections, code streams, globals and debug
// blocks of every module in directory order, then the directory.
#include "librarian/library_file.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "formats/library_file.h"
#include "formats/little_endian.h"
#include "librarian/debug_block.h"
#include "librarian/errors.h"
#include "librarian/file_bytes.h"
#include "librarian/state.h"
#include "pass_support/host.h"

namespace vlib {
namespace {

namespace lib = objfmt::lib;
namespace entry = objfmt::lib::entry;
// Saves the open library to disk and reads one back into slots, directory and globals. Saving
// gathers blocks from object files and from the old library, streams them in a fixed order while
// noting new positions, then patches those positions into the header. The result replaces the
// library on commit, and the librarian's own slots change after that. Reading checks positions
// against the file size before using them; the first failure marks the library corrupt and ends
// the reading, while modules already accepted stay.
constexpr std::size_t rec63 = objfmt::symbol_record_size;
constexpr std::size_t rec105 = objfmt::section_record_size;

// Output through the library writer's copy buffer, flushed in pieces.
class output {
 public:
  explicit output(pass_support::atomic_file_writer& f) : file_(f) {}
  std::uint64_t pos() const { return pos_; }
  void put(const std::uint8_t* p, std::size_t n) {
    // The buffer is flushed as soon as it is full, so room is at least 1 on entry and the loop
    // always advances. pos_ also counts bytes still in the buffer, which makes it the file
    // position of the next byte.
    while (n > 0) {
      const std::size_t room = copy_piece - buf_.size();
      const std::size_t k = std::min(room, n);
      buf_.append(reinterpret_cast<const char*>(p), k);
      p += k, n -= k, pos_ += k;
      if (buf_.size() == copy_piece) flush();
    }
  }
  void put_u16(unsigned v) {
    const std::uint8_t b[2] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
    put(b, 2);
  }
  void put_u32(std::uint32_t v) {
    std::uint8_t b[4];
    formats::store_u32_le(b, v);
    put(b, 4);
  }
  bool flush() {
    // A failure sticks in ok_ and put does not report it; the writer learns of it from the final
    // flush. The buffer is cleared even then, or put would find no room and loop forever.
    if (!buf_.empty()) ok_ = file_.write(buf_) && ok_;
    buf_.clear();
    return ok_;
  }
  bool ok() const { return ok_; }
  int fd() { return file_.fd(); }

 private:
  pass_support::atomic_file_writer& file_;
  std::string buf_;
  std::uint64_t pos_ = 0;
  bool ok_ = true;
};

// data points into the writer's file_cache and is not owned; name is kept for error messages.
struct module_source {
  const bytes* data = nullptr;
  std::string name;
};

// The values 0, 1 and 2 index the triples in count_positions_, so another kind would need a wider
// array there.
enum class block { externals, sections, globals };

// Returns a reference, as does ptr_of, so that copy_block can read an old position and overwrite
// it in the same slot.
std::uint32_t& count_of(module_slot& s, block b) {
  return b == block::externals ? s.num_externals : b == block::sections ? s.number_of_sections : s.num_globals;
}
std::uint32_t& ptr_of(module_slot& s, block b) {
  return b == block::externals ? s.external_ptr : b == block::sections ? s.sect_ptr : s.global_ptr;
}

// Works on two sets of slots: l_.slots keeps the old positions as the place to read from, while
// slots_ takes the new ones. A failed save therefore leaves the librarian's slots as they were.
class library_writer {
 public:
  library_writer(librarian& l, pass_support::atomic_file_writer& f) : l_(l), out_(f) {}

  bool write() {
    // Starting from a copy carries the counts and old positions over; the block steps then replace
    // the positions one kind at a time.
    slots_ = l_.slots;
    count_positions_.assign(slots_.size(), {});
    for (const auto& node : l_.directory.nodes) {
      module_source src;
      // The old library can still be read under its own name, since the output reaches that name
      // at commit. The cache loads it once however many modules come from it.
      src.name = node.dn_in_object ? l_.slots[node.dn_slot].file_name : l_.lib_name;
      src.data = files_.get(src.name);
      if (!src.data) {
        return source_error(err::cannot_open_file, src.name);
      }
      sources_.push_back(src);
    }
    store_hdr();
    if (!copy_block(block::externals)) return false;
    // Taken before the block is written, so the position is that of the section total. The
    // externals follow the header directly and need no position of their own.
    sec_ptr_ = static_cast<std::uint32_t>(out_.pos());
    if (!copy_block(block::sections)) return false;
    if (!copy_code()) return false;
    glb_ptr_ = static_cast<std::uint32_t>(out_.pos());
    if (!copy_block(block::globals)) return false;
    dbg_ptr_ = static_cast<std::uint32_t>(out_.pos());
    if (!st_debug()) return false;
    dir_ptr_ = static_cast<std::uint32_t>(out_.pos());
    st_directory();
    // The flush must come first: patch_header writes straight to the descriptor, and a header
    // still in the buffer would later overwrite the patched fields with zeros.
    return out_.flush() && patch_header();
  }

  // The slots as the new file holds them.
  std::vector<module_slot>& slots() { return slots_; }
  // An error was shown already (a source that cannot be read).
  bool raised() const { return raised_; }

 private:
  // Setting raised_ keeps create_lib from showing a second, general write error for the same
  // failure.
  bool source_error(err e, const std::string& name) {
    raised_ = true;
    raise(l_, e, name);
    return false;
  }

  void store_hdr() {
    // Zero-filled, so the block positions, not yet known, read 0 until patch_header stores them.
    std::uint8_t h[objfmt::header_size] = {};
    h[objfmt::hdr::obj_magic] = objfmt::magic_library;
    h[objfmt::hdr::lib_asm_id_code] = l_.info.lib_asm_id_code;
    h[objfmt::hdr::lib_seg_size] = l_.info.lib_seg_size;
    h[objfmt::hdr::lib_addr_size] = l_.info.lib_addr_size;
    h[objfmt::hdr::out_file_type] = l_.info.out_file_type;
    h[objfmt::hdr::recsize] = l_.info.recsize;
    h[objfmt::hdr::fillchar] = l_.info.fillchar;
    std::memcpy(h + objfmt::hdr::option_list, l_.info.option_list.data(), objfmt::option_list_size);
    out_.put(h, sizeof h);
  }

  std::uint32_t total(block b) {
    std::uint32_t t = 0;
    // Goes by directory nodes rather than slots, so a slot that no node refers to adds nothing to
    // the total.
    for (const auto& node : l_.directory.nodes) t += count_of(slots_[node.dn_slot], b);
    return t;
  }

  // A block of counted records: the total, then per module its count and records.
  bool copy_block(block b) {
    const std::size_t size = b == block::sections ? rec105 : rec63;
    out_.put_u16(total(b));
    for (std::size_t i = 0; i < sources_.size(); ++i) {
      const std::size_t slot = l_.directory.nodes[i].dn_slot;
      module_slot& s = slots_[slot];
      const std::uint32_t n = count_of(s, b);
      // Must be fetched before ptr_of is overwritten below, where the same field receives the
      // position in the new file.
      const std::uint64_t from = ptr_of(s, b);
      if (!inside(*sources_[i].data, from, std::uint64_t{n} * size)) {
        return source_error(err::read_error, sources_[i].name);
      }
      // The directory entry stores where the count lies, whereas the slot points at the records
      // two bytes on: a count at 130 means records at 132. read_entry adds the 2 back.
      count_positions_[slot][static_cast<int>(b)] = static_cast<std::uint32_t>(out_.pos());
      out_.put_u16(n);
      ptr_of(s, b) = static_cast<std::uint32_t>(out_.pos());
      out_.put(sources_[i].data->data() + from, n * size);
    }
    return true;
  }

  bool copy_code() {
    for (std::size_t i = 0; i < sources_.size(); ++i) {
      const dir_node& node = l_.directory.nodes[i];
      module_slot& s = slots_[node.dn_slot];
      // The source position is taken from the untouched slots, because s.start_of_code_ptr is
      // replaced before the bytes are copied.
      const module_slot& old = l_.slots[node.dn_slot];
      std::uint64_t length = s.sz_object;
      // global_ptr lies behind the u16 count of the globals, so 2 is taken off: code at 500 and
      // globals at 902 give 400 bytes. If the positions are out of order, the length becomes the
      // largest 64-bit value, which inside rejects as a read error.
      if (node.dn_in_object) {
        // The object's globals block follows its code stream directly.
        length = old.global_ptr >= std::uint64_t{old.start_of_code_ptr} + 2 ? old.global_ptr - old.start_of_code_ptr - 2 : ~0ull;
      }
      if (!inside(*sources_[i].data, old.start_of_code_ptr, length)) {
        return source_error(err::read_error, sources_[i].name);
      }
      s.sz_object = static_cast<std::uint32_t>(length);
      s.start_of_code_ptr = static_cast<std::uint32_t>(out_.pos());
      out_.put(sources_[i].data->data() + old.start_of_code_ptr, length);
    }
    return true;
  }

  bool st_debug() {
    for (std::size_t i = 0; i < sources_.size(); ++i) {
      module_slot& s = slots_[l_.directory.nodes[i].dn_slot];
      const std::uint32_t from = s.ptr_to_symbols;
      s.ptr_to_symbols = static_cast<std::uint32_t>(out_.pos());
      // Position 0 stands for no debug block. A lone end record is written instead, because
      // read_entry refuses a module whose debug block has no proper end.
      if (from == 0) {
        const std::uint8_t end = objfmt::rec_end_module;
        out_.put(&end, 1);
        s.sz_symbols = 1;
        continue;
      }
      const bytes& b = *sources_[i].data;
      // The length is measured by walking the records, not taken from sz_symbols. A position at or
      // past the end of the file gives 0, which is reported as a read error like a block that
      // never closes.
      const std::size_t length =
          from < b.size() ? debug_block_length(b.data() + from, b.size() - from, l_.info.lib_half_seg_size(),
                                               l_.info.lib_half_addr_size())
                          : 0;
      if (length == 0) {
        return source_error(err::read_error, sources_[i].name);
      }
      out_.put(b.data() + from, length);
      s.sz_symbols = static_cast<std::uint32_t>(length);
    }
    return true;
  }

  // Comes last, since it needs the positions the earlier steps left in slots_ and
  // count_positions_. Entries have one fixed size, which lets the reader find entry m at dir + 2 +
  // m * entry_size.
  void st_directory() {
    out_.put_u16(static_cast<unsigned>(l_.directory.size()));
    for (const auto& node : l_.directory.nodes) {
      const module_slot& s = slots_[node.dn_slot];
      const auto& counts = count_positions_[node.dn_slot];
      std::uint8_t e[lib::entry_size] = {};
      // The entry starts zeroed, so a short name is NUL-padded. A name of 32 characters has no
      // NUL, and record_name stops at the field's width.
      std::memcpy(e + entry::name, node.dn_name.data(), std::min(node.dn_name.size(), objfmt::name_size));
      std::memcpy(e + entry::date, node.dn_date.data(), date_size);
      formats::store_u32_le(e + entry::externals_count, counts[static_cast<int>(block::externals)]);
      formats::store_u32_le(e + entry::sections_count, counts[static_cast<int>(block::sections)]);
      formats::store_u32_le(e + entry::sz_object, s.sz_object);
      formats::store_u32_le(e + entry::start_of_code_ptr, s.start_of_code_ptr);
      formats::store_u32_le(e + entry::globals_count, counts[static_cast<int>(block::globals)]);
      formats::store_u32_le(e + entry::sz_symbols, s.sz_symbols);
      formats::store_u32_le(e + entry::ptr_to_symbols, s.ptr_to_symbols);
      formats::store_u16_le(e + entry::flags, node.dn_flags);
      e[entry::source_file_type] = node.dn_source_type;
      std::memcpy(e + entry::origin, node.dn_origin.data(), entry::origin_size);
      std::memcpy(e + entry::spare, node.dn_spare.data(), entry::spare_size);
      out_.put(e, sizeof e);
    }
  }

  // The positions go into the header once the blocks are written.
  bool patch_header() {
    // The globals, sections and debug positions go out in one 12-byte write, which relies on these
    // header fields being adjacent in this order. The directory position is written separately.
    std::uint8_t p[12];
    formats::store_u32_le(p, glb_ptr_);
    formats::store_u32_le(p + 4, sec_ptr_);
    formats::store_u32_le(p + 8, dbg_ptr_);
    std::uint8_t d[4];
    formats::store_u32_le(d, dir_ptr_);
    const int fd = out_.fd();
    // pwrite takes an explicit offset and leaves the descriptor's own position alone. A short
    // write counts as failure.
    return ::pwrite(fd, p, sizeof p, lib::lib_glb_ptr) == static_cast<ssize_t>(sizeof p) &&
           ::pwrite(fd, d, sizeof d, lib::lib_dir_ptr) == static_cast<ssize_t>(sizeof d);
  }

  librarian& l_;
  output out_;
  file_cache files_;
  // Parallel to directory.nodes, index by index, so the directory must not change while a save is
  // running.
  std::vector<module_source> sources_;
  std::vector<module_slot> slots_;
  // Indexed by slot number, not by directory order; holds where each block's count was written.
  std::vector<std::array<std::uint32_t, 3>> count_positions_;
  std::uint32_t sec_ptr_ = 0, glb_ptr_ = 0, dbg_ptr_ = 0, dir_ptr_ = 0;
  bool raised_ = false;
};

}  // namespace

// Returns false with slots, dn_in_object, modify_flag and lib_new untouched, so the unsaved state
// is still there for another attempt.
bool create_lib(librarian& l) {
  l.io.message("Saving Library : " + l.lib_name);
  pass_support::atomic_file_writer file;
  if (!file.open(l.lib_name)) {
    raise(l, err::cannot_create_new_library, with_reason(l.lib_name, file.reason()));
    l.io.remove_message();
    return false;
  }
  library_writer w(l, file);
  bool ok = w.write();
  // Source errors were shown when they arose; what remains is a failure of the output, reported
  // with the temporary file's name.
  if (!ok && !w.raised()) raise(l, err::write_error, file.temp_path());
  if (ok && !file.commit()) {
    // Named with the system's reason (a full disk, a file-size limit): the old library stays.
    raise(l, err::cannot_create_new_library, with_reason(l.lib_name, file.reason()));
    ok = false;
  }
  if (!ok) file.abandon();
  l.io.remove_message();
  if (!ok) return false;
  // Slots and dn_in_object have to change together. The positions now refer to the library, and a
  // node still marked as in its object would make the next save read the object file at library
  // positions.
  l.slots = std::move(w.slots());
  for (auto& node : l.directory.nodes) node.dn_in_object = false;
  l.modify_flag = false;
  l.lib_new = false;
  return true;
}

namespace {

// Borrows the file's bytes for the length of one read; what it keeps is copied into the librarian.
struct library_reader {
  librarian& l;
  const bytes& b;

  // Returns false so that read_entry can report and leave in one statement.
  bool fail(err e, std::string_view arg) {
    raise(l, e, arg);
    l.corrupt_flag = true;
    return false;
  }

  // One directory entry into a new slot, its node and its globals.
  bool read_entry(std::uint64_t at) {
    // The whole entry is checked here, so its fields can be read below without further tests.
    if (!inside(b, at, lib::entry_size)) return fail(err::read_error, l.lib_name);
    if (l.slots.size() >= max_modules) return fail(err::maximum_module_count, {});
    const std::uint8_t* e = b.data() + at;
    dir_node node;
    node.dn_name = record_name(e + entry::name);
    std::memcpy(node.dn_date.data(), e + entry::date, date_size);
    node.dn_flags = static_cast<std::uint16_t>(formats::get_u16_le(e + entry::flags));
    node.dn_source_type = e[entry::source_file_type];
    std::memcpy(node.dn_origin.data(), e + entry::origin, entry::origin_size);
    std::memcpy(node.dn_spare.data(), e + entry::spare, entry::spare_size);
    node.dn_in_object = false;
    // The new slot's index is the size before it is appended. If a later check fails, the empty
    // slot remains, but no directory node refers to it.
    node.dn_slot = l.slots.size();
    l.slots.emplace_back();
    module_slot s;
    s.file_name = l.lib_name;
    s.source_file_type = node.dn_source_type;
    s.sz_object = formats::get_u32_le(e + entry::sz_object);
    s.start_of_code_ptr = formats::get_u32_le(e + entry::start_of_code_ptr);
    s.sz_symbols = formats::get_u32_le(e + entry::sz_symbols);
    s.ptr_to_symbols = formats::get_u32_le(e + entry::ptr_to_symbols);
    struct counted {
      std::size_t field;
      std::uint32_t* count;
      std::uint32_t* ptr;
      std::size_t size;
    };
    // The three counted blocks differ in record size and destination, so one loop checks them all
    // and fills s.
    const counted blocks[] = {{entry::externals_count, &s.num_externals, &s.external_ptr, rec63},
                              {entry::sections_count, &s.number_of_sections, &s.sect_ptr, rec105},
                              {entry::globals_count, &s.num_globals, &s.global_ptr, rec63}};
    for (const auto& c : blocks) {
      const std::uint32_t pos = formats::get_u32_le(e + c.field);
      // The order matters: get_u16_at stores the count that inside then uses. The product is
      // formed in 64 bits so that it cannot wrap.
      if (!get_u16_at(b, pos, *c.count) || !inside(b, std::uint64_t{pos} + 2, std::uint64_t{*c.count} * c.size))
        return fail(err::read_error, l.lib_name);
      *c.ptr = pos + 2;
    }
    // The code must lie inside the file, and ptr_to_symbols is tested before it is subtracted from
    // the size. A second module of the same name is also refused here, as directory.add would
    // accept it.
    if (!inside(b, s.start_of_code_ptr, s.sz_object) || s.ptr_to_symbols >= b.size() ||
        debug_block_length(b.data() + s.ptr_to_symbols, b.size() - s.ptr_to_symbols,
                           l.info.lib_half_seg_size(), l.info.lib_half_addr_size()) == 0 ||
        l.directory.find(node.dn_name) >= 0)
      return fail(err::read_error, l.lib_name);
    // Symbols are searched and entered one by one, so a name repeated within the module is caught
    // as well. On a clash remove_slot takes back those already entered, and the rejected module
    // leaves none behind.
    for (std::uint32_t g = 0; g < s.num_globals; ++g) {
      symbol_bytes rec;
      std::memcpy(rec.data(), b.data() + s.global_ptr + g * rec63, rec63);
      if (l.globals.search(rec)) {
        l.globals.remove_slot(node.dn_slot);
        return fail(err::multiple_defined_global, record_name(rec.data()) + " in file " + l.lib_name);
      }
      l.globals.stsym(rec, node.dn_slot);
    }
    // The slot is filled after all checks have passed.
    l.slots[node.dn_slot] = s;
    l.directory.add(std::move(node));
    return true;
  }

  void read() {
    if (b.empty()) {
      fail(err::read_error, l.lib_name);
      return;
    }
    // The first byte is judged before the length, so a short file of another kind is reported as
    // not a library rather than as a read error.
    if (b[0] != objfmt::magic_library) {
      fail(err::not_a_library, l.lib_name);
      return;
    }
    // The two extra bytes cover the total of externals that follows the header.
    if (!inside(b, 0, objfmt::header_size + 2)) {
      fail(err::read_error, l.lib_name);
      return;
    }
    const std::uint8_t* h = b.data();
    // The sizes must be in place before the entries are read, because read_entry measures debug
    // blocks with the half sizes from l.info.
    library_info& i = l.info;
    i.lib_asm_id_code = h[objfmt::hdr::lib_asm_id_code];
    i.lib_seg_size = h[objfmt::hdr::lib_seg_size];
    i.lib_addr_size = h[objfmt::hdr::lib_addr_size];
    i.out_file_type = h[objfmt::hdr::out_file_type];
    i.recsize = h[objfmt::hdr::recsize];
    i.fillchar = h[objfmt::hdr::fillchar];
    std::memcpy(i.option_list.data(), h + objfmt::hdr::option_list, objfmt::option_list_size);
    const std::uint32_t glb = formats::get_u32_le(h + lib::lib_glb_ptr);
    const std::uint32_t sec = formats::get_u32_le(h + lib::lib_sec_ptr);
    const std::uint32_t dir = formats::get_u32_le(h + lib::lib_dir_ptr);
    i.lib_externals = formats::get_u16_le(h + lib::externals_total);
    std::uint32_t mod_cnt = 0;
    if (!get_u16_at(b, sec, i.lib_sections) || !get_u16_at(b, glb, i.lib_globals) || !get_u16_at(b, dir, mod_cnt)) {
      fail(err::read_error, l.lib_name);
      return;
    }
    // Stops at the first bad entry; the modules before it stay in the directory, with corrupt_flag
    // set.
    for (std::uint32_t m = 0; m < mod_cnt; ++m)
      if (!read_entry(std::uint64_t{dir} + 2 + std::uint64_t{m} * lib::entry_size)) break;
  }
};

}  // namespace

// Clears nothing but modify_flag: modules and symbols are added to whatever the directory, slots
// and globals already hold, and an earlier corrupt_flag stays set.
void rd_library(librarian& l) {
  l.modify_flag = false;
  l.io.message("Reading Library : " + l.lib_name);
  bytes b;
  std::string reason;
  if (!read_whole_file(l.lib_name, b, &reason)) {
    raise(l, err::cannot_open_file, with_reason(l.lib_name, reason));
    l.corrupt_flag = true;
  } else {
    // Recorded once the bytes are in memory, even if their content is then refused.
    l.files_read.push_back(l.lib_name);
    library_reader{l, b}.read();
  }
  // Each add made its own node current, so the choice is reset to the first module in name order.
  l.directory.cur_dir = l.directory.empty() ? -1 : 0;
  l.io.remove_message();
}

}  // namespace vlib
