// Code-file reader: record parsing for Intel hex and S-records, raw images, the buffered byte reader.
#include "simulator/machine/code_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "simulator/machine/access.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/host.h"

namespace vsim {

void flush_io(io_reader& io) {
  io.io_count = 0;
  io.io_pos = 0;
}

int rd_byte(io_reader& io, std::uint8_t& byte) {
  if (io.io_pos >= io.io_count) {
    ssize_t got;
    do {
      got = ::read(io.file_desc, io.io_buffer.data(), io.io_buffer.size());
    } while (got < 0 && errno == EINTR);
    if (got < 0) return -1;
    if (got == 0) return 0;
    io.io_count = static_cast<std::size_t>(got);
    io.io_pos = 0;
  }
  byte = io.io_buffer[io.io_pos++];
  return 1;
}

int to_hex(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  return (c & 0x20) ? c - 87 : c - 55;
}

namespace {

bool is_hex_digit(int c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The reading side of one load: the byte reader and the address mask in force.
struct record_reader {
  machine& m;
  io_reader io;
  std::uint32_t mask;

  // Two hexadecimal digits as one byte; false at the end of the file, on a read error or
  // on any character that is not a digit (a short record, an odd digit count).
  bool hex_pair(std::uint8_t& value) {
    std::uint8_t hi = 0;
    std::uint8_t lo = 0;
    if (rd_byte(io, hi) != 1 || !is_hex_digit(hi)) return false;
    if (rd_byte(io, lo) != 1 || !is_hex_digit(lo)) return false;
    value = static_cast<std::uint8_t>((to_hex(hi) << 4) | to_hex(lo));
    return true;
  }

  // Skips to the next record mark; false at the end of the file or on a read error.
  bool skip_to(std::uint8_t mark) {
    std::uint8_t c = 0;
    do {
      if (rd_byte(io, c) != 1) return false;
    } while (c != mark);
    return true;
  }

  // A record's bytes at base upward: refused as a whole when any would lie above the mask;
  // false too when memory could not take them.
  bool store(std::uint64_t base, const std::uint8_t* data, std::size_t n) {
    if (n == 0) return true;
    if (base + n - 1 > mask) return false;
    for (std::size_t i = 0; i < n; ++i) st_byte(m, static_cast<std::uint32_t>(base + i), data[i]);
    return !m.memory.memory_fault;
  }

  void start_at(std::uint32_t address) {
    if (m.flags.memory_space == static_cast<std::int32_t>(space_program)) st_pc(m, address & mask);
  }
};

// The line end after an Intel record: LF or CR LF.
bool intel_line_end(record_reader& r) {
  std::uint8_t c = 0;
  if (rd_byte(r.io, c) != 1) return false;
  if (c == '\r' && rd_byte(r.io, c) != 1) return false;
  return c == '\n';
}

int read_intel_hex(record_reader& r) {
  std::uint32_t segment = 0;
  std::array<std::uint8_t, 255> data{};
  for (;;) {
    if (!r.skip_to(':')) return 0;
    std::uint8_t count = 0, addr_hi = 0, addr_lo = 0, type = 0;
    if (!r.hex_pair(count) || !r.hex_pair(addr_hi) || !r.hex_pair(addr_lo) || !r.hex_pair(type)) return 0;
    if (type == 0x01) return 1;  // end of file: nothing after it is read
    if ((type == 0x02 || type == 0x03) && count != 2) return 0;
    unsigned sum = count + addr_hi + addr_lo + type;
    for (std::size_t i = 0; i < count; ++i) {
      if (!r.hex_pair(data[i])) return 0;
      sum += data[i];
    }
    std::uint8_t checksum = 0;
    if (!r.hex_pair(checksum)) return 0;
    if (((sum + checksum) & 0xFF) != 0) return 0;
    if (!intel_line_end(r)) return 0;
    const std::uint32_t address = (static_cast<std::uint32_t>(addr_hi) << 8) | addr_lo;
    const std::uint32_t value = (static_cast<std::uint32_t>(data[0]) << 8) | data[1];
    switch (type) {
      case 0x00:
        // A record that runs past the end of its 64 KiB is refused, as an S-record past the
        // address range is.
        if (address + count > 0x10000) return 0;
        if (!r.store((static_cast<std::uint64_t>(segment) << 16) | address, data.data(), count)) return 0;
        break;
      case 0x02:
        segment = value;
        if (segment != 0) r.m.target.program_address_size = 6;
        break;
      case 0x03:
        r.start_at(value);
        break;
      default:  // other types (04 and 05 among them) are checked and passed over
        break;
    }
  }
}

// What an S-record type does in a file of a given type.
enum class srec_role { data, start, skip, refuse };

srec_role srec_role_of(int file_type, int record_type) {
  switch (record_type) {
    case 0: case 5: case 6: return srec_role::skip;
    case 1: return file_type == code_s19 ? srec_role::data : srec_role::refuse;
    case 9: return file_type == code_s19 ? srec_role::start : srec_role::refuse;
    case 2: case 3: return file_type == code_s19 ? srec_role::refuse : srec_role::data;
    case 7: case 8: return file_type == code_s19 ? srec_role::refuse : srec_role::start;
    default: return srec_role::refuse;
  }
}

// Address bytes by record type: S0/S1/S5/S9 two, S2/S6/S8 three, S3/S7 four.
std::size_t srec_address_bytes(int record_type) {
  switch (record_type) {
    case 2: case 6: case 8: return 3;
    case 3: case 7: return 4;
    default: return 2;
  }
}

// The line end after an S-record: LF, CR LF or the end of the file.
bool srec_line_end(record_reader& r) {
  std::uint8_t c = 0;
  const int got = rd_byte(r.io, c);
  if (got == 0) return true;
  if (got < 0) return false;
  if (c == '\r' && rd_byte(r.io, c) != 1) return false;
  return c == '\n';
}

int read_s_records(record_reader& r, int file_type) {
  std::array<std::uint8_t, 255> data{};
  for (;;) {
    if (!r.skip_to('S')) return 0;  // the end of the file before a start record
    std::uint8_t digit = 0;
    if (rd_byte(r.io, digit) != 1 || digit < '0' || digit > '9') return 0;
    const int record_type = digit - '0';
    const srec_role role = srec_role_of(file_type, record_type);
    if (role == srec_role::refuse) return 0;
    const std::size_t address_bytes = srec_address_bytes(record_type);
    std::uint8_t count = 0;
    if (!r.hex_pair(count)) return 0;
    unsigned sum = count;
    std::uint32_t address = 0;
    for (std::size_t i = 0; i < address_bytes; ++i) {
      std::uint8_t b = 0;
      if (!r.hex_pair(b)) return 0;
      sum += b;
      address = (address << 8) | b;
    }
    if (count < address_bytes + 1) return 0;  // no room for the checksum
    if (role == srec_role::start) {
      r.start_at(address);
      return 1;  // nothing after the start record is read
    }
    const std::size_t n = count - address_bytes - 1;
    for (std::size_t i = 0; i < n; ++i) {
      if (!r.hex_pair(data[i])) return 0;
      sum += data[i];
    }
    std::uint8_t checksum = 0;
    if (!r.hex_pair(checksum)) return 0;
    if (checksum != (~sum & 0xFF)) return 0;
    if (!srec_line_end(r)) return 0;
    if (role == srec_role::data && !r.store(address, data.data(), n)) return 0;
  }
}

int read_raw_image(record_reader& r) {
  std::uint64_t address = 0;
  std::uint8_t byte = 0;
  for (;;) {
    const int got = rd_byte(r.io, byte);
    if (got < 0) return 0;
    if (got == 0) break;
    if (!r.store(address, &byte, 1)) return 0;
    ++address;
  }
  if (address > 0x10000) r.m.target.program_address_size = 6;
  return 1;
}

}  // namespace

int read_file(machine& m, int type) {
  const std::uint8_t saved_translation = m.flags.bank_translation;
  const std::uint32_t saved_mask = m.target.address_mask;
  m.flags.bank_translation = 0;
  m.memory.memory_fault = false;
  m.memory.page_table_full_shown = false;

  std::uint32_t mask = saved_mask;
  switch (type) {
    case code_intel_hex: mask = 0xFFFFFF; break;  // segment records reach above 64 KiB
    case code_s19: mask = 0xFFFF; break;
    case code_s28: mask = 0xFFFFFF; m.target.program_address_size = 6; break;
    case code_s37: mask = 0xFFFFFFFF; m.target.program_address_size = 6; break;
    case code_raw: mask = 0xFFFFFFFF; break;
    default: break;
  }
  m.target.address_mask = mask;

  record_reader r{m, io_reader{}, mask};
  r.io.file_desc = m.flags.file_desc;
  flush_io(r.io);
  int result = 0;
  switch (type) {
    case code_intel_hex: result = read_intel_hex(r); break;
    case code_s19: case code_s28: case code_s37: result = read_s_records(r, type); break;
    case code_raw: result = read_raw_image(r); break;
    default: result = 0; break;
  }

  m.target.address_mask = saved_mask;
  m.flags.bank_translation = saved_translation;
  return result;
}

int load_code_file(machine& m, const std::string& path, int type) {
  std::string refused;
  const int fd = open_regular_input(path, refused);
  if (fd < 0) {
    error(m, 112, refused.empty() ? path : path + " (" + refused + ")");
    return 0;
  }
  const std::int32_t saved_desc = m.flags.file_desc;
  m.flags.file_desc = fd;
  const int result = read_file(m, type);
  m.flags.file_desc = saved_desc;
  ::close(fd);
  if (!result) error(m, 116);
  return result;
}

int code_file_type_for_name(std::string_view name, int fallback) {
  const std::size_t slash = name.rfind('/');
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return fallback;
  std::string ext;
  for (char c : name.substr(dot + 1)) ext += static_cast<char>(upper_case(static_cast<unsigned char>(c)));
  if (ext == "HEX") return code_intel_hex;
  if (ext == "S19") return code_s19;
  if (ext == "S28") return code_s28;
  if (ext == "S37") return code_s37;
  if (ext == "TSK") return code_raw;
  return fallback;
}

}  // namespace vsim
