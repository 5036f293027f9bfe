// Whole input files in memory, opened read-only, and little-endian fields read from them with
// their bounds checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vlib {

using bytes = std::vector<std::uint8_t>;

// The largest file read: a library's positions are 32-bit.
inline constexpr std::size_t max_input_file = 0xFFFFFFFF;

// Read a whole regular file; false when it cannot be opened or read, is not a regular file (a
// directory, a device, a FIFO: refused at once, never waited for) or is too long. The reason
// then goes to *reason when given (empty for a file that does not exist).
bool read_whole_file(const std::string& path, bytes& out, std::string* reason = nullptr);
// True when the file can be opened for reading (a FIFO is not waited for); otherwise the
// system's reason goes to *reason when given.
bool readable(const std::string& path, std::string* reason = nullptr);
// "NAME (reason)", or the name alone without a reason: the argument of an error.
std::string with_reason(const std::string& name, const std::string& reason);

// Little-endian fields at a position, when they lie inside the bytes.
bool get_u16_at(const bytes& b, std::uint64_t pos, std::uint32_t& v);
bool get_u32_at(const bytes& b, std::uint64_t pos, std::uint32_t& v);
// True when [pos, pos + length) lies inside the bytes.
bool inside(const bytes& b, std::uint64_t pos, std::uint64_t length);

// Files read once and kept while a library is written or listed.
class file_cache {
 public:
  // The file's bytes, or null when it cannot be read.
  const bytes* get(const std::string& path);

 private:
  std::map<std::string, bytes> files_;
};

}  // namespace vlib
