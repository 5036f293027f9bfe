// The symbol file reader: module lists, fixed records and the high-level table, checked field by field.
#include "simulator/shell/symbol_file.h"

#include <unistd.h>

#include <algorithm>
#include <new>

#include "simulator/machine/errors.h"
#include "simulator/machine/host.h"
#include "simulator/machine/machine.h"

namespace vshell {

namespace {

namespace sb = symbol_file_byte;

// A broken limit reached through load_symbol_file shows two errors: bad_table raises 317 where the
// breach is found, then load_symbol_file raises 114 because read_symbols answered 0.
constexpr int multiple_defined_symbol = 115;
constexpr int bad_high_level_table = 317;
constexpr int incorrect_symbol_file = 247;
constexpr int cannot_open_symbol_file = 113;
constexpr int error_reading_symbol_file = 114;
constexpr std::string_view unknown_size_code = "Unknown Symbol Address Size Code";

// Where a failure happened decides what sfile_type keeps.
enum class failure_place {
  module_start,  // the header, a module's first fields, the source-file table: the layout stays
  records,       // inside a module's records: sfile_type becomes 0
};

// The helpers share one position in io, so they must be called in file order. Each answers false
// as soon as a byte cannot be had, and the caller turns that into fail with the right
// failure_place.
struct reader {
  vsim::machine& m;
  symbol_tables& t;
  vsim::io_reader& io;
  std::string_view sym_filename;
  int last = 1;  // what rd_byte answered last: 1 a byte, 0 end of file, -1 a read error

  // False covers both the end of the file and a read error. read_fixed_records looks at last
  // afterwards, because only there is the end of the file a normal finish.
  bool get(std::uint8_t& b) {
    last = vsim::rd_byte(io, b);
    return last == 1;
  }

  // n bytes; the first `keep` of them (up to a NUL) are appended to text when it is given.
  bool bytes(std::size_t n, std::string* text = nullptr, std::size_t keep = 0) {
    // Once a NUL is met, the remaining bytes are still consumed but no longer kept, so the next
    // field starts in the right place. With n = 5 and keep = 33, the bytes 'a' 'b' 0 'c' 'd'
    // append "ab" and use up all five.
    bool ended = false;
    for (std::size_t i = 0; i < n; ++i) {
      std::uint8_t b;
      if (!get(b)) return false;
      if (text == nullptr || ended || i >= keep) continue;
      if (b == 0) {
        ended = true;
      } else {
        text->push_back(static_cast<char>(b));
      }
    }
    return true;
  }

  // A name of n bytes, kept to the tables' 32 characters and the leading '_' a C name loses
  // when it is entered.
  bool name(std::size_t n, std::string& text) {
    // Callers reuse one string for many records, and bytes only appends, so the old name has to go
    // first.
    text.clear();
    return bytes(n, &text, symbol_name_length + 1);
  }

  // A number of `count` bytes, low byte first or high byte first.
  bool number(std::size_t count, bool high_first, std::uint32_t& v) {
    v = 0;
    for (std::size_t i = 0; i < count; ++i) {
      std::uint8_t b;
      if (!get(b)) return false;
      if (high_first) {
        // The bytes 12 34 56 (hex) give 0x123456.
        v = (v << 8) | b;
      } else {
        // The bytes 34 12 (hex) give 0x1234. The cast comes before the shift because a plain byte
        // would be promoted to int, and a shift by 24 could then reach the sign bit.
        v |= static_cast<std::uint32_t>(b) << (8 * i);
      }
    }
    return true;
  }

  // A value by the module's address size code; an unknown code is shown, then fails.
  bool value(std::uint8_t code, std::uint32_t& v) {
    switch (code) {
      case 2: return number(2, false, v);
      case 3: return number(3, true, v);
      // Two 16-bit halves, the high half first, but each half low byte first: the bytes 34 12 78
      // 56 (hex) give 0x12345678.
      case 4: {
        std::uint32_t high = 0, low = 0;
        if (!number(2, false, high) || !number(2, false, low)) return false;
        v = (high << 16) | low;
        return true;
      }
      case 5: return number(4, true, v);
      // The code is read once per module but only tested here, so a module with an unknown code
      // and no symbols still passes.
      default:
        vsim::display_message(m, unknown_size_code);
        vsim::press_any_key_to_continue(m);
        vsim::remove_message(m);
        return false;
    }
  }

  // Answers 0 whatever the place, so that readers can return it directly. It shows no error
  // itself; bad_table does that before calling it.
  int fail(failure_place place) {
    if (place == failure_place::records) m.flags.sfile_type = static_cast<std::int32_t>(symbol_layout::none);
    return 0;
  }

  int bad_table(failure_place place) {
    vsim::error(m, bad_high_level_table, sym_filename);
    return fail(place);
  }
};

// A global symbol of the assembly-level layouts: the first definition of a name stays.
// Null only when the insert failed.
const symbol_record* enter_global(reader& r, const std::string& name, std::uint32_t value, std::uint8_t kind) {
  // A known name answers the older record, not null, so read_fixed_records carries on after a
  // duplicate. The layouts that come here leave mod_type at 0, so the name is stored with its
  // leading '_' and the lookup sees the same spelling.
  if (const symbol_record* known = find_symbol(r.t, name)) {
    dup_symbol(r.t, name);
    return known;
  }
  symbol_fields f{.name = name, .value = value};
  // make_record takes sym_type from this slot, and get_symbol compares it, so the kind decides
  // which lookups by value find the symbol.
  f.attributes[12] = kind;
  return add_symbol(r.m, r.t, f);
}

// Layouts 1 and 3: modules of symbols, each list ended by its own byte, the file by 0xFF.
int read_module_list(reader& r, bool with_kinds) {
  // The end byte stands where a name length would, so that one value cannot be a length. In layout
  // 3 the list ends at 0xF0, while 0xFE there is an ordinary length of 254.
  const std::uint8_t list_end = with_kinds ? sb::end_of_kind_symbols : sb::end_of_symbols;
  std::string name;
  for (;;) {
    std::uint8_t n;
    if (!r.get(n)) return r.fail(failure_place::module_start);
    if (n == sb::end_of_file) return 1;
    std::uint8_t code;
    // The module's name and three further bytes are skipped, and the size code then applies to
    // each symbol of this module. The || chain runs left to right, which keeps the reads in file
    // order.
    if (!r.bytes(n) || !r.bytes(3) || !r.get(code)) return r.fail(failure_place::module_start);
    r.m.flags.symbol_size = code;
    // first stays true until one record has been read. A file cut off before that keeps its
    // sfile_type; one cut off later has it set to 0.
    for (bool first = true;; first = false) {
      std::uint8_t length;
      if (!r.get(length)) return r.fail(first ? failure_place::module_start : failure_place::records);
      if (length == list_end) break;
      std::uint32_t value;
      std::uint8_t kind = 0;
      // The kind byte exists only in layout 3. In layout 1 it is not read and kind stays 0.
      if (!r.name(length, name) || !r.value(code, value) || (with_kinds && !r.get(kind))) {
        return r.fail(failure_place::records);
      }
      // A symbol that cannot be entered is left out.
      enter_global(r, name, value, kind);
    }
  }
}

// Layout 2: fixed records up to the end of the file; a trailing partial record is ignored.
int read_fixed_records(reader& r, bool long_names, std::uint8_t first_byte) {
  const std::size_t name_size = long_names ? 32 : 10;
  // The sizes run from 10 + 2 + 2 = 14 bytes to 32 + 3 + 2 = 37, so a record always fits the
  // 48-byte buffer. Longer names or values would need a larger buffer.
  const std::size_t value_size = r.m.target.program_address_size == 6 ? 3 : 2;
  const std::size_t record_size = name_size + value_size + 2;
  std::string name;
  std::uint8_t record[48];
  for (bool first = true;; first = false) {
    std::size_t have = 0;
    // read_layout has already taken the first byte. With short names it is the first character of
    // the first name and is put back here; with long names it was only the 0xE0 marker and is
    // dropped.
    if (first && !long_names) record[have++] = first_byte;
    for (; have < record_size; ++have) {
      if (!r.get(record[have])) {
        // The end of the file is success wherever it falls in a record, and what was gathered of
        // that record is dropped. A read error (-1) fails instead.
        if (r.last == 0) return 1;
        return r.fail(failure_place::records);
      }
    }
    if (!long_names && record[0] == sb::end_of_file) return r.fail(failure_place::records);
    name.assign(reinterpret_cast<const char*>(record), name_size);
    // Cuts the padding: "main" followed by six NULs becomes "main". stored_name answers a view
    // into name itself, so a separate string is built before name is overwritten.
    name = std::string(stored_name(name));
    std::uint32_t value = 0;
    // The value is high byte first: 01 02 03 (hex) gives 0x010203. The record's last two bytes are
    // read but not used.
    for (std::size_t i = 0; i < value_size; ++i) value = (value << 8) | record[name_size + i];
    // add_symbol has already raised its error here, and sfile_type keeps the layout because fail
    // is not called. read_module_list, by contrast, goes on without the symbol.
    if (enter_global(r, name, value, 0) == nullptr) return 0;
  }
}

// One symbol record of a high-level table, as read.
struct high_level_record {
  std::string name;
  std::uint32_t value = 0;
  // Byte 0 is the storage class, byte 2 the type flags and byte 12 the kind; enter_record chooses
  // by these. In a template_ends record bytes 0 to 3 hold the structure's size instead.
  attribute_block attributes{};
  std::uint32_t file_number = 0;
  std::uint8_t ptr_levels = 0;
  std::string tag;
  std::uint8_t dims = 0;
  dimension_list dim_list{};
  std::array<std::uint16_t, 2> bit_field{};

  symbol_fields fields() const {
    return {.name = name,
            .value = value,
            .attributes = attributes,
            .ptr_levels = ptr_levels,
            .dims = dims,
            .tag = tag,
            .dim_list = dim_list,
            .bit_field = bit_field};
  }
};

// The fields of a record behind its name length byte. 0 on failure (already reported).
int read_record_fields(reader& r, std::uint8_t length, std::uint8_t code, high_level_record& rec) {
  const failure_place here = failure_place::records;
  if (!r.name(length, rec.name) || !r.value(code, rec.value)) return r.fail(here);
  for (std::uint8_t& a : rec.attributes) {
    if (!r.get(a)) return r.fail(here);
  }
  if (!r.number(2, false, rec.file_number)) return r.fail(here);
  const std::uint8_t flags = rec.attributes[2];
  // In a template_ends record byte 2 belongs to the size, not to the type flags. Testing it as
  // flags would read optional fields that the record does not have and lose the position in the
  // file.
  if (rec.attributes[12] != symbol_kind::template_ends) {
    if ((flags & type_flag::pointer) && !r.get(rec.ptr_levels)) return r.fail(here);
    if (flags & type_flag::structure) {
      std::uint8_t tag_length;
      if (!r.get(tag_length)) return r.fail(here);
      if (tag_length > tag_limit) return r.bad_table(here);
      // Up to 35 tag bytes are consumed but at most 33 kept: the leading character that
      // find_structure_template drops, and the 32 that name the template.
      if (!r.bytes(tag_length, &rec.tag, symbol_name_length + 1)) return r.fail(here);
    }
    if (flags & type_flag::array) {
      std::array<std::uint32_t, dimension_slots> read{};
      std::size_t count = 0;
      for (;;) {
        std::uint32_t size;
        if (!r.number(4, false, size)) return r.fail(here);
        if (size == 0) break;
        // One slot is held back, so dim_list always ends in at least one zero. A further nonzero
        // size after dimension_slots - 1 of them is refused before it is stored.
        if (count == dimension_slots - 1) return r.bad_table(here);
        read[count++] = size;
      }
      rec.dims = static_cast<std::uint8_t>(count);
      // The sizes are stored in reverse of file order: 3, 4, 0 in the file gives dims = 2 and a
      // dim_list that starts 4, 3, 0.
      for (std::size_t i = 0; i < count; ++i) rec.dim_list[i] = read[count - 1 - i];
    }
    if (flags & type_flag::bit_field) {
      std::uint32_t a = 0, b = 0;
      if (!r.number(2, false, a) || !r.number(2, false, b)) return r.fail(here);
      rec.bit_field = {static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b)};
    }
  }
  // These bytes are not used but must be consumed, since the next record's length byte follows
  // them.
  if (!r.bytes(8)) return r.fail(here);
  if (rec.attributes[0] & storage::register_variable) rec.attributes[0] |= storage::local;
  return 1;
}

// Enters one record by the first rule that fits. 0 on failure (already reported).
int enter_record(reader& r, const high_level_record& rec) {
  const failure_place here = failure_place::records;
  symbol_tables& t = r.t;
  const std::uint8_t storage_class = rec.attributes[0];
  const symbol_fields f = rec.fields();

  // The kind is tested before any flag because template records do not use the attribute bytes as
  // ordinary symbols do. The member test comes next, so a structure member never reaches the
  // global, local or static lists.
  if (rec.attributes[12] == symbol_kind::template_begins) {
    return add_structure_template(r.m, t, rec.name) ? 1 : r.fail(here);
  }
  if (rec.attributes[12] == symbol_kind::template_ends) {
    if (t.current_struct_template_ptr == nullptr) return r.bad_table(here);
    t.current_struct_template_ptr->tmpl_size = static_cast<std::uint32_t>(rec.attributes[0]) |
                                               static_cast<std::uint32_t>(rec.attributes[1]) << 8 |
                                               static_cast<std::uint32_t>(rec.attributes[2]) << 16 |
                                               static_cast<std::uint32_t>(rec.attributes[3]) << 24;
    t.current_struct_template_ptr = nullptr;
    return 1;
  }
  if (rec.attributes[2] & type_flag::member) {
    if (t.current_struct_template_ptr == nullptr) return r.bad_table(here);
    return add_structure_member(r.m, t, f) ? 1 : r.fail(here);
  }
  if (storage_class & storage::function) {
    // add_funct_symbol would answer null for a full table without any message. Testing here first
    // gives the user error 317.
    if (t.address_table.size() >= address_table_entries) return r.bad_table(here);
    // This also makes the function current, so the local and static records that follow attach to
    // it. It therefore runs before the name is looked up among the globals.
    if (!add_funct_symbol(r.m, t, rec.name, rec.value, rec.attributes, rec.file_number)) return r.fail(here);
    if (storage_class & storage::file_static) return add_file_static_symbol(r.m, t, f) ? 1 : r.fail(here);
    // When the lookup finds the name, error 115 is shown and reading goes on. The function record
    // and its address entry were already added above; only the second global symbol is left out.
    if (find_symbol(t, rec.name) != nullptr) {
      vsim::error(r.m, multiple_defined_symbol, rec.name);
      return 1;
    }
    return add_symbol(r.m, t, f) ? 1 : r.fail(here);
  }
  if (storage_class & (storage::local | storage::static_local)) {
    // A local or static needs a function record earlier in the file to belong to.
    if (t.current_function_ptr == nullptr) return r.bad_table(here);
    const symbol_record* added = (storage_class & storage::local)
                                     ? add_local_symbol(r.m, t, *t.current_function_ptr, f)
                                     : add_static_symbol(r.m, t, *t.current_function_ptr, f);
    return added ? 1 : r.fail(here);
  }
  // When both bits are set, global wins and the record goes on to the global table below.
  if (!(storage_class & storage::global) && (storage_class & storage::file_static)) {
    return add_file_static_symbol(r.m, t, f) ? 1 : r.fail(here);
  }
  // A global, or a record of no known class: entered once.
  if (find_symbol(t, rec.name) != nullptr) {
    dup_symbol(t, rec.name);
    return 1;
  }
  return add_symbol(r.m, t, f) ? 1 : r.fail(here);
}

// A module of a high-level table behind its name length byte.
int read_high_level_module(reader& r, std::uint8_t name_length) {
  symbol_tables& t = r.t;
  // current_mod_num is the slot that functions and file statics go into, and it moves on only
  // after the module's end byte. Testing it here keeps add_funct_symbol and add_file_static_symbol
  // within the slots.
  if (t.current_mod_num >= module_slots) return r.bad_table(failure_place::module_start);
  std::uint8_t type, code;
  if (!r.bytes(name_length) || !r.get(type)) return r.fail(failure_place::module_start);
  // This must be set before the first record is entered: insert_name reads it and drops a leading
  // '_' when the type is 1.
  t.mod_type = type;
  // One module of type 1 is enough; later modules of other types do not clear the flag.
  if (type == 1) r.m.flags.c_file_exists = 1;
  if (!r.bytes(4) || !r.get(code)) return r.fail(failure_place::module_start);
  r.m.flags.symbol_size = code;
  for (bool first = true;; first = false) {
    std::uint8_t length;
    if (!r.get(length)) return r.fail(first ? failure_place::module_start : failure_place::records);
    if (length == sb::end_of_module) break;
    // A fresh record each time, so that optional fields absent from this one stay zero or empty
    // instead of keeping the previous record's values.
    high_level_record rec;
    if (!read_record_fields(r, length, code, rec) || !enter_record(r, rec)) return 0;
  }
  ++t.current_mod_num;
  return 1;
}

// The source-file table: a count, then that many NUL-terminated names.
int read_source_files(reader& r) {
  const failure_place here = failure_place::module_start;
  std::uint32_t count;
  // This count is high byte first, unlike the two-byte numbers inside records.
  if (!r.number(2, true, count)) return r.fail(here);
  std::vector<std::string> names;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string& name = names.emplace_back();
    for (;;) {
      std::uint8_t b;
      if (!r.get(b)) return r.fail(here);
      if (b == 0) break;
      // The test comes before the append: a name of 98 characters passes if its NUL follows, and a
      // 99th character is refused.
      if (name.size() == source_name_limit) return r.bad_table(here);
      name.push_back(static_cast<char>(b));
    }
  }
  // The tables change only once all names have been read, so a failure part way leaves the earlier
  // list alone. A second source-file section replaces the first.
  r.t.source_filenames = std::move(names);
  r.t.source_file_number.assign(count + 1, 0);
  return 1;
}

// Layout 4: the header, then sections up to the 0xFF byte.
int read_high_level_table(reader& r) {
  const failure_place here = failure_place::module_start;
  std::uint32_t module_count;
  std::uint8_t marker;
  if (!r.bytes(2) || !r.bytes(4) || !r.number(2, true, module_count) || !r.get(marker)) return r.fail(here);
  if (marker != sb::header_end) return r.fail(here);
  // The header's count is only checked against the limit. Reading stops at the 0xFF byte, and
  // read_high_level_module checks the slots again as modules arrive.
  if (module_count > module_slots) return r.bad_table(here);
  // add_funct_symbol and add_global_ptr refuse to work while this is false, so it is set before
  // the first section is read.
  r.t.global_addr = true;
  r.t.address_table.clear();
  for (;;) {
    std::uint8_t section;
    if (!r.get(section)) return r.fail(here);
    if (section == sb::end_of_file) return 1;
    // Any byte other than 0xFF and 0xFB is the length of a module's name: 0x05 starts a module
    // whose name takes the next five bytes.
    const int ok = section == sb::source_file_table ? read_source_files(r) : read_high_level_module(r, section);
    if (!ok) return 0;
  }
}

// Sets sfile_type before the body is read, so that a later failure can keep it or reset it through
// fail. An empty file gives layout none and fails.
int read_layout(reader& r) {
  vsim::shared_flags& flags = r.m.flags;
  std::uint8_t first;
  if (!r.get(first)) {
    flags.sfile_type = static_cast<std::int32_t>(symbol_layout::none);
    return 0;
  }
  symbol_layout layout = symbol_layout::fixed_records;
  if (first == sb::module_list) layout = symbol_layout::module_list;
  if (first == sb::module_list_kinds) layout = symbol_layout::module_list_kinds;
  if (first == sb::high_level) layout = symbol_layout::high_level;
  flags.sfile_type = static_cast<std::int32_t>(layout);
  // The mismatch with a debug control file is only reported; the symbols are still read.
  if (layout != symbol_layout::high_level && flags.dcf_exists) vsim::error(r.m, incorrect_symbol_file);
  switch (layout) {
    case symbol_layout::module_list: return read_module_list(r, false);
    case symbol_layout::module_list_kinds: return read_module_list(r, true);
    case symbol_layout::high_level: return read_high_level_table(r);
    default: return read_fixed_records(r, first == sb::fixed_records, first);
  }
}

}  // namespace

int read_symbols(vsim::machine& m, symbol_tables& t, vsim::io_reader& io, std::string_view sym_filename) {
  t.current_mod_num = 0;
  t.mod_type = 0;
  t.current_function_ptr = nullptr;
  t.current_struct_template_ptr = nullptr;
  m.flags.c_file_exists = 0;
  vsim::flush_io(io);
  reader r{m, t, io, sym_filename};
  // Strings and lists built by the readers can run out of memory outside the guarded inserts.
  // Catching that here means load_symbol_file still gets to close its descriptor.
  try {
    return read_layout(r);
  } catch (const std::bad_alloc&) {
    m.flags.mem_error = 1;
    return 0;
  }
}

int load_symbol_file(vsim::machine& m, symbol_tables& t, const std::string& path) {
  vsim::io_reader io;
  // The descriptor belongs to this function and is closed once, after the read, whatever its
  // result. The file is opened before the tables are emptied, so a path that cannot be opened
  // leaves the loaded symbols in place.
  io.file_desc = vsim::obj_bopen(path);
  if (io.file_desc < 0) {
    vsim::error(m, cannot_open_symbol_file);
    return 0;
  }
  clr_table(t);
  const int ok = read_symbols(m, t, io, path);
  ::close(io.file_desc);
  // A failed read may have entered part of the file, so the tables are emptied again.
  if (!ok) {
    vsim::error(m, error_reading_symbol_file);
    clr_table(t);
  }
  return ok;
}

}  // namespace vshell
