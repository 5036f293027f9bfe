// The debug control file: reading it into the per-byte debug records, and the statement queries over them.
#include "simulator/cdebug/dcf_file.h"

#include <unistd.h>

#include <vector>

#include "simulator/machine/debug_records.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/host.h"
#include "simulator/machine/paged_memory.h"

namespace cdebug {

namespace {

// Why reading stopped early.
struct dcf_failure {};

// Decodes the file's fields in sequence from one buffer. Each call moves the position on, so
// callers must read the fields in file order, including those they do not use. Errors leave by
// throwing dcf_failure, which read_dcf catches.
class dcf_reader {
 public:
  dcf_reader(vsim::machine& m, int fd) : m_(m), fd_(fd), buffer_(dcf_buffer_size) {}

  std::uint8_t next_dcf_byte() {
    // Both start at 0, so the first call fills the buffer by the same path as later refills.
    if (pos_ == count_) {
      const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
      if (n <= 0) fail(300);  // the file ended (or broke) before its end record
      count_ = static_cast<std::size_t>(n);
      pos_ = 0;
    }
    return buffer_[pos_++];
  }

  // A: the address, in the symbol file's encoding (checked before reading starts).
  std::uint32_t next_dcf_address() {
    std::uint32_t b[4] = {};
    // The byte order differs by size. For size 2 the bytes 34 12 give 0x1234, for size 3 the bytes
    // 12 34 56 give 0x123456.
    switch (m_.flags.symbol_size) {
      case 2:
        b[0] = next_dcf_byte();
        b[1] = next_dcf_byte();
        return b[0] | (b[1] << 8);
      case 3:
        for (int i = 0; i < 3; ++i) b[i] = next_dcf_byte();
        return (b[0] << 16) | (b[1] << 8) | b[2];
      case 4:
        for (auto& v : b) v = next_dcf_byte();
        // Two 16-bit halves, the high half first and each with its low byte first: 34 12 78 56
        // gives 0x12345678.
        return (b[0] << 16) | (b[1] << 24) | b[2] | (b[3] << 8);
      default:
        // Size 5, the only other value read_dcf lets through, is also four bytes but most
        // significant first: 12 34 56 78 gives 0x12345678.
        for (auto& v : b) v = next_dcf_byte();
        return (b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3];
    }
  }

  // P: a source byte offset, least significant byte first.
  std::uint32_t next_dcf_src_position() {
    std::uint32_t v = 0;
    // The bytes 10 02 00 00 give 0x210, offset 528.
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(next_dcf_byte()) << (8 * i);
    return v;
  }

  // L: a line number, 3 bytes, most significant first.
  std::uint32_t next_dcf_line_number() {
    std::uint32_t v = 0;
    for (int i = 0; i < 3; ++i) v = (v << 8) | next_dcf_byte();
    return v;
  }

  // N: 16 bits, least significant byte first.
  std::uint32_t next_loop_nest_level() {
    // The low byte is read in a statement of its own, because the operands of | have no fixed
    // order of evaluation. The version and the file number are read through here too.
    const std::uint32_t lo = next_dcf_byte();
    return lo | (static_cast<std::uint32_t>(next_dcf_byte()) << 8);
  }

  void skip(int n) {
    // Skipped bytes go through the normal reader, so a file that ends inside them fails like any
    // other.
    for (int i = 0; i < n; ++i) next_dcf_byte();
  }

  [[noreturn]] void fail(int number) {
    vsim::error(m_, number);
    throw dcf_failure{};
  }

  // The record of an address from the file, changed by f and stored back.
  template <typename F>
  void update(std::uint32_t address, F f) {
    // An address out of range is treated as a malformed file before any record is looked up.
    if (address > dcf_address_limit) fail(300);
    vsim::dcf_record* p = vsim::get_dcf_ptr(m_, address);
    if (!p) throw dcf_failure{};  // the memory layer has said why
    // The whole record is decoded and encoded again, so fields that f does not set keep what
    // earlier records stored.
    vsim::dcf_fields d = vsim::decode_dcf(*p);
    f(d);
    vsim::encode_dcf(d, *p);
  }

  std::uint8_t code_at(std::uint32_t address) {
    std::uint8_t c = 0;
    // Reuses update, so the address gets the same range check and the record is stored back
    // unchanged.
    update(address, [&](vsim::dcf_fields& d) { c = d.dcf_code; });
    return c;
  }

 private:
  vsim::machine& m_;
  int fd_;
  std::vector<std::uint8_t> buffer_;
  std::size_t pos_ = 0, count_ = 0;
};

// The code a record stores over the code already at its address, and whether the record's
// source offset is dropped (so that a function head keeps its own).
struct combined {
  std::uint8_t code;
  bool keep_begin;
};

// Several records may fall on one address, and a single code must then tell of both. A statement
// record on a function start gives 99 and keeps the head's offset; an if on a do loop's bottom
// gives 119 and takes the new offset.
combined combine(std::uint8_t record, std::uint8_t present) {
  struct row {
    std::uint8_t record, on_start, on_do_top, on_for_bottom, on_while_bottom, on_do_bottom;
  };
  static constexpr row table[] = {
      {code::statement, 99, 122, 104, 110, 116},      {code::while_top, 100, 123, 105, 111, 117},
      {code::for_top, 101, 124, 106, 112, 118},       {code::if_statement, 102, 125, 107, 113, 119},
      {code::goto_statement, 103, 126, 109, 115, 121}, {code::function_end, 90, 5, 108, 114, 120},
  };
  for (const row& r : table) {
    if (r.record != record) continue;
    switch (present) {
      case code::function_start:
      case code::start_and_statement:
        return {r.on_start, record != code::function_end};
      case code::do_top:
        return {r.on_do_top, false};
      case code::for_bottom:
        return {r.on_for_bottom, false};
      case code::while_bottom:
        return {r.on_while_bottom, false};
      case code::do_bottom:
        return {r.on_do_bottom, false};
      default:
        // With no combination listed for the present code, the new record's code simply replaces
        // it.
        return {record, false};
    }
  }
  return {record, false};
}

void read_records(vsim::machine& m, dcf_reader& r) {
  const std::uint32_t call_size = 3;  // direct, indirect and banked calls alike
  // The file number applies to the records that follow it and stays 0 until the first type 24
  // record.
  std::uint32_t file = 0;
  // Remembered so that later function end and return records can point back to their function's
  // start.
  std::uint32_t function_start = 0;
  // Type 3 records carry no address of their own; their end offset goes to the record at this
  // address.
  std::uint32_t last_statement = 0;
  // The bounds start at the opposite extremes, so that the first address seen can replace them.
  std::uint32_t lowest = m.target.address_mask;
  std::uint32_t highest = 0;
  // Ends only at record 127 or by an exception; a file that stops earlier fails in next_dcf_byte.
  for (;;) {
    const std::uint8_t type = r.next_dcf_byte();
    switch (type) {
      case code::statement:
      case code::if_statement:
      case code::goto_statement: {
        r.skip(1);
        const std::uint32_t a = r.next_dcf_address();
        const std::uint32_t p = r.next_dcf_src_position();
        std::uint32_t target = 0;
        // A plain statement has neither target nor nest level, and reading them for it would shift
        // all the fields after it.
        if (type != code::statement) {
          target = r.next_dcf_address();
          r.next_loop_nest_level();
        }
        const std::uint32_t line = r.next_dcf_line_number();
        r.update(a, [&](vsim::dcf_fields& d) {
          const combined c = combine(type, d.dcf_code);
          d.dcf_code = c.code;
          if (!c.keep_begin) d.dcf_src_begin = p;
          // Only an if keeps its target; that of a goto is read just to get past it.
          if (type == code::if_statement) d.dcf_address = target;
          d.dcf_line_number = line;
          d.dcf_file_number = file;
        });
        last_statement = a;
        break;
      }
      case 3: {
        r.skip(1);
        const std::uint32_t p = r.next_dcf_src_position();
        r.skip(2);
        r.next_dcf_line_number();
        r.update(last_statement, [&](vsim::dcf_fields& d) {
          d.dcf_src_end = p;
          d.dcf_file_number = file;
        });
        break;
      }
      // These store their code without combine, replacing what was there. A statement record that
      // follows at a function's start then finds function_start and combines with it.
      case code::function_start:
      case code::for_step:
      case code::asm_line: {
        r.skip(1);
        const std::uint32_t a = r.next_dcf_address();
        const std::uint32_t p = r.next_dcf_src_position();
        const std::uint32_t line = r.next_dcf_line_number();
        r.update(a, [&](vsim::dcf_fields& d) {
          d.dcf_code = type;
          d.dcf_src_begin = p;
          d.dcf_line_number = line;
          d.dcf_file_number = file;
        });
        if (type == code::function_start) function_start = a;
        // A function start is not a statement, so a type 3 record after it still belongs to the
        // statement before.
        if (type != code::function_start) last_statement = a;
        // A for step does not lower the bound, and of these three only an assembly line raises the
        // upper one. Return points raise it further down.
        if (type != code::for_step && a < lowest) lowest = a;
        if (type == code::asm_line && a > highest) highest = a;
        break;
      }
      case code::function_end: {
        r.skip(1);
        const std::uint32_t a = r.next_dcf_address();
        const std::uint32_t p = r.next_dcf_src_position();
        const std::uint32_t line = r.next_dcf_line_number();
        r.update(a, [&](vsim::dcf_fields& d) {
          // Only the code is taken from combine: the offset is always stored here, with an end one
          // byte past it.
          d.dcf_code = combine(type, d.dcf_code).code;
          d.dcf_src_begin = p;
          d.dcf_src_end = p + 1;
          d.dcf_line_number = line;
          d.dcf_address = function_start;
          d.dcf_file_number = file;
        });
        break;
      }
      case code::while_top:
      case code::for_top: {
        r.skip(1);
        const std::uint32_t a = r.next_dcf_address();
        const std::uint32_t p = r.next_dcf_src_position();
        const std::uint32_t bottom = r.next_dcf_address();
        // A for record has two more addresses than a while record; they are read only to reach the
        // nest level.
        if (type == code::for_top) {
          r.next_dcf_address();
          r.next_dcf_address();
        }
        r.next_loop_nest_level();
        const std::uint32_t line = r.next_dcf_line_number();
        r.update(a, [&](vsim::dcf_fields& d) {
          const combined c = combine(type, d.dcf_code);
          d.dcf_code = c.code;
          if (!c.keep_begin) d.dcf_src_begin = p;
          d.dcf_address = bottom;
          d.dcf_line_number = line;
        });
        // The bottom is marked as soon as the top is read, so that a later statement at that
        // address combines: a statement on a for bottom becomes 104.
        r.update(bottom, [&](vsim::dcf_fields& d) {
          d.dcf_code = type == code::while_top ? code::while_bottom : code::for_bottom;
          d.dcf_file_number = file;
        });
        last_statement = a;
        break;
      }
      case code::do_top: {
        r.skip(1);
        const std::uint32_t a = r.next_dcf_address();
        const std::uint32_t p = r.next_dcf_src_position();
        r.next_dcf_address();
        const std::uint32_t bottom = r.next_dcf_address();
        r.next_loop_nest_level();
        const std::uint32_t line = r.next_dcf_line_number();
        // A further do record at the same address changes only the file number. The first one's
        // offset, bottom and line stay, and no second bottom is marked.
        if (r.code_at(a) == code::do_top) {
          r.update(a, [&](vsim::dcf_fields& d) { d.dcf_file_number = file; });
          break;
        }
        r.update(a, [&](vsim::dcf_fields& d) {
          d.dcf_code = code::do_top;
          d.dcf_src_begin = p;
          d.dcf_address = bottom;
          d.dcf_line_number = line;
        });
        r.update(bottom, [&](vsim::dcf_fields& d) {
          d.dcf_code = code::do_bottom;
          d.dcf_file_number = file;
        });
        break;
      }
      case 9:
      case 10:
      case 25: {
        r.skip(1);
        const std::uint32_t a = r.next_dcf_address();
        // Only type 9 carries a second address, which is read and dropped.
        if (type == 9) r.next_dcf_address();
        const std::uint8_t bit = type == 9 ? flag::call : type == 10 ? flag::indirect_call : flag::banked_call;
        // Calls are flags and not codes, so a statement that starts with a call keeps its code.
        r.update(a, [&](vsim::dcf_fields& d) { d.dcf_flags |= bit; });
        // The return point lies right behind the call: a call at 0x1000 marks 0x1003.
        r.update(a + call_size, [&](vsim::dcf_fields& d) {
          d.dcf_flags |= flag::return_point;
          d.dcf_file_number = file;
        });
        break;
      }
      case code::return_point: {
        r.skip(1);
        const std::uint32_t a = r.next_dcf_address();
        r.update(a, [&](vsim::dcf_fields& d) {
          // A return that shares its address with a function end keeps that fact in a combined
          // code; any other code there is replaced.
          d.dcf_code = d.dcf_code == code::function_end  ? code::end_and_return
                       : d.dcf_code == code::start_and_end ? code::start_end_return
                                                           : code::return_point;
          d.dcf_address = function_start;
          d.dcf_file_number = file;
        });
        // Return points count towards the upper bound, as the last code of a program may be a
        // return.
        if (a > highest) highest = a;
        break;
      }
      case code::for_bottom:
      case code::while_bottom: {
        r.skip(1);
        const std::uint32_t a = r.next_dcf_address();
        r.next_loop_nest_level();
        const std::uint32_t line = r.next_dcf_line_number();
        r.update(a, [&](vsim::dcf_fields& d) {
          d.dcf_code = type;
          d.dcf_line_number = line;
          d.dcf_file_number = file;
        });
        break;
      }
      case code::else_part: {
        r.skip(1);
        const std::uint32_t a = r.next_dcf_address();
        const std::uint32_t target = r.next_dcf_address();
        r.next_loop_nest_level();
        const std::uint32_t line = r.next_dcf_line_number();
        r.update(a, [&](vsim::dcf_fields& d) {
          d.dcf_code = code::else_part;
          d.dcf_address = target;
          d.dcf_line_number = line;
          d.dcf_file_number = file;
        });
        break;
      }
      case 18:
      case 19:
      case 20:
      case 21:
        r.skip(1);
        break;
      case 22:
        r.next_dcf_address();
        r.skip(1);
        break;
      case 24:
        r.skip(1);
        // The file number has the same 16-bit form as a nest level, hence this reader.
        file = r.next_loop_nest_level();
        break;
      case 127:
        r.skip(1);
        r.next_dcf_address();
        // Only now are the bounds final. The marks on them tell the statement searches where to
        // stop.
        r.update(lowest, [](vsim::dcf_fields& d) {
          if (d.dcf_code == code::asm_line) {
            d.dcf_code = code::asm_line_lowest;
          } else if (d.dcf_code >= 99 && d.dcf_code <= 103) {
            // Keeps the kind of statement at a function start while marking it lowest: 99 becomes
            // 94 and 103 becomes 98.
            d.dcf_code = static_cast<std::uint8_t>(d.dcf_code - 5);
          } else {
            d.dcf_code = code::lowest;
          }
        });
        r.update(highest, [](vsim::dcf_fields& d) {
          d.dcf_code = d.dcf_code == code::asm_line        ? code::asm_line_highest
                       : d.dcf_code == code::start_and_end ? code::start_and_end_highest
                       : d.dcf_code == code::start_end_return ? code::start_end_return_highest
                                                              : code::highest;
        });
        return;
      default:
        // The length of an unknown record cannot be told, so there is no way to skip it and go on.
        vsim::error249(m, type);
        throw dcf_failure{};
    }
  }
}

}  // namespace

// Returns 0 when the end record was reached, else 1 after an error. Records are stored as they are
// read, so a failure part way leaves the earlier ones in place.
int read_dcf(vsim::machine& m, std::string_view name, bool show_message, bool remove_message_at_end,
             dcf_header* header) {
  const std::string filename = vsim::filename_adjust(name, "dcf");
  if (show_message) vsim::display_message(m, "Reading DCF File : " + filename);
  int fd = vsim::obj_bopen(filename);
  // The second try is made only when filename_adjust lengthened the name; "prog.dcf" is then tried
  // as "prog.DCF".
  if (fd < 0 && filename.size() > name.size()) {
    // Files made on other systems often carry the extension in capitals.
    fd = vsim::obj_bopen(filename.substr(0, filename.size() - 3) + "DCF");
  }
  if (fd < 0) {
    if (show_message && remove_message_at_end) vsim::remove_message(m);
    vsim::error(m, 264);
    return 1;
  }
  // Put back after the try block, on success and after a dcf_failure alike.
  const std::int32_t saved_space = m.flags.memory_space_index;
  m.flags.memory_space_index = vsim::current_program_space_index;
  int result = 0;
  try {
    dcf_reader r(m, fd);
    if (r.next_dcf_byte() != 0x01) r.fail(300);
    r.next_dcf_byte();
    const std::uint32_t version = r.next_loop_nest_level();
    std::uint32_t time = 0;
    for (int i = 0; i < 4; ++i) time = (time << 8) | r.next_dcf_byte();
    // Must come before the first address is read, since next_dcf_address would take any unlisted
    // size as four bytes.
    if (m.flags.symbol_size < 2 || m.flags.symbol_size > 5) r.fail(268);
    // Filled before the records are read, so the caller has these values even if a later record
    // fails.
    if (header) {
      header->dcf_filename = filename;
      header->dcf_version = static_cast<std::uint16_t>(version);
      header->dcf_time = time;
    }
    read_records(m, r);
  } catch (const dcf_failure&) {
    result = 1;
  }
  ::close(fd);
  m.flags.memory_space_index = saved_space;
  if (show_message && remove_message_at_end) vsim::remove_message(m);
  return result;
}

// With strict nonzero, the function end codes named below are no statement starts; with 0 they
// are.
bool is_statement_start(std::uint8_t c, int strict) {
  switch (c) {
    case code::statement:
    case code::function_start:
    case code::while_top:
    case code::for_top:
    case code::do_top:
    case code::goto_statement:
    case code::if_statement:
    case code::for_step:
    case code::do_bottom:
    case code::lowest:
      return true;
    case code::function_end:
    case code::end_and_return:
    case code::start_and_end:
    case code::start_end_return:
    case code::start_and_end_highest:
    case code::start_end_return_highest:
      return strict == 0;
    default:
      // This range holds the codes that combine gives from 99 up, and the lowest-address forms 94
      // to 98 made at the end record.
      return c >= 94 && c <= 126;
  }
}

namespace {

// Selects the program space for a query and puts the previous one back afterwards.
class program_space {
 public:
  explicit program_space(vsim::machine& m) : m_(m), saved_(m.flags.memory_space_index) {
    m.flags.memory_space_index = vsim::current_program_space_index;
  }
  ~program_space() {
    // The program counter's record becomes the most recently used again.
    vsim::peek_dcf(m_, m_.p_state.reg_pc & m_.target.address_mask);
    // Comes after the peek, which still has to run in the program space.
    m_.flags.memory_space_index = saved_;
  }
  program_space(const program_space&) = delete;
  program_space& operator=(const program_space&) = delete;

 private:
  vsim::machine& m_;
  std::int32_t saved_;
};

std::uint8_t code_of(vsim::machine& m, std::uint32_t address) {
  // The mask folds an address beyond the target's range back into it before the lookup.
  return vsim::peek_dcf(m, address & m.target.address_mask).dcf_code;
}

std::uint32_t top_of_range(const vsim::machine& m) {
  // The size counts hex digits, so 4 gives a 16-bit range; other sizes search the full 32 bits.
  switch (m.target.program_address_size) {
    case 4:
      return 0xFFFF;
    case 5:
      return 0xFFFFF;
    case 6:
      return 0xFFFFFF;
    default:
      return 0xFFFFFFFF;
  }
}

}  // namespace

int check_for_statement_start(vsim::machine& m, std::uint32_t address, int strict) {
  // Saved and restored by hand, so unlike program_space this does not look up the program
  // counter's record on the way out.
  const std::int32_t saved = m.flags.memory_space_index;
  m.flags.memory_space_index = vsim::current_program_space_index;
  const int result = is_statement_start(code_of(m, address), strict) ? 1 : 0;
  m.flags.memory_space_index = saved;
  return result;
}

namespace {

// Codes of a run of addresses, a page of records at a time (byte by byte while banks are
// translated, since a page's bytes may then lie in several banks).
class code_scanner {
 public:
  explicit code_scanner(vsim::machine& m) : m_(m) {}
  // The code at an address; pages never created read as no page at all (exists false).
  std::uint8_t code(std::uint32_t address, bool& exists) {
    const std::uint32_t masked = address & m_.target.address_mask;
    if (m_.flags.bank_translation) {
      exists = vsim::dcf_page_exists(m_, masked);
      return exists ? vsim::peek_dcf(m_, masked).dcf_code : 0;
    }
    const std::uint32_t page = masked >> vsim::page_shift;
    // A missing page is remembered too, as a null pointer, so valid_ and not the pointer tells
    // whether anything has been looked up.
    if (!valid_ || page != page_) {
      records_ = vsim::dcf_page_records(m_, masked);
      page_ = page;
      valid_ = true;
    }
    exists = records_ != nullptr;
    // The code is read straight from the record's first byte, which spares decoding the whole
    // record at each address.
    return records_ ? records_[masked & (vsim::page_size - 1)].bytes[0] : 0;
  }

 private:
  vsim::machine& m_;
  const vsim::dcf_record* records_ = nullptr;
  std::uint32_t page_ = 0;
  bool valid_ = false;
};

}  // namespace

// Searches upwards from the byte after address. The address itself comes back when there is
// nothing to move to, so callers can tell by comparing.
std::uint32_t next_statement_address(vsim::machine& m, std::uint32_t address, int strict) {
  program_space scope(m);
  const std::uint8_t here = code_of(m, address);
  if (here == code::highest || here == code::start_and_end_highest || here == code::start_end_return_highest) {
    return address;
  }
  // From the end of a function the search must not run on into assembly lines; meeting one there
  // gives the starting address back.
  const bool stay_in_c = here == code::function_end || (here >= code::end_and_return && here <= code::start_end_return);
  const std::uint32_t top = top_of_range(m);
  code_scanner scan(m);
  std::uint32_t j = address;
  while (j < top) {
    ++j;
    bool exists = false;
    const std::uint8_t c = scan.code(j, exists);
    if (!exists) {
      // A page never created holds no record: go on at the next page.
      const std::uint32_t page_end = j | (vsim::page_size - 1);
      // Stops before the jump could carry j past the range, where the next increment would wrap to
      // 0 for a 32-bit target.
      if (page_end >= top) break;
      // Set to the page's last byte because the loop increments first: with pages of 0x1000 bytes,
      // j = 0x2000 becomes 0x2FFF and 0x3000 is looked at next.
      j = page_end;
      continue;
    }
    if (c == code::asm_line && stay_in_c) return address;
    if (is_statement_start(c, strict)) return j;
  }
  return address;
}

// The mirror of next_statement_address, searching downwards, with the same answer when nothing is
// found.
std::uint32_t prev_statement_address(vsim::machine& m, std::uint32_t address, int strict) {
  program_space scope(m);
  const std::uint8_t here = code_of(m, address);
  if (here == code::lowest) return address;
  // The codes of a function's start, alone or combined (99 to 103): below them may lie assembly
  // code, which must not be entered from here.
  const bool stay_in_c = here == code::function_start || here == code::start_and_end ||
                         here == code::start_end_return || (here >= 99 && here <= 103);
  code_scanner scan(m);
  std::uint32_t j = address;
  while (j > 0) {
    --j;
    if (j == 0 && address != 1) break;  // address 0 is looked at only as the first address tried
    bool exists = false;
    const std::uint8_t c = scan.code(j, exists);
    if (!exists) {
      const std::uint32_t page_start = j & ~(vsim::page_size - 1);
      // Nothing lies below the first page, and going on would only reach address 0.
      if (page_start == 0) break;
      j = page_start;  // the loop steps below it next
      continue;
    }
    // Tested before is_statement_start, so an assembly line ends the search and is not stepped
    // over to a statement beyond it.
    if (c == code::asm_line && stay_in_c) return address;
    if (is_statement_start(c, strict)) return j;
  }
  return address;
}

}  // namespace cdebug
