// Reading input files whole, read-only, and bounded field access.
#include "librarian/file_bytes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "formats/little_endian.h"
#include "formats/object_module.h"
#include "pass_support/input_file.h"

namespace vlib {

// Loads files whole and gives bounds-checked access to their bytes. The field readers go through
// inside before touching data and leave v unchanged on failure.
bool read_whole_file(const std::string& path, bytes& out, std::string* reason) {
  std::string error;
  return pass_support::read_input_file(path, max_input_file, out, error, reason) == pass_support::input_read::read;
}

bool readable(const std::string& path, std::string* reason) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (reason) *reason = std::strerror(errno);
    return false;
  }
  ::close(fd);
  return true;
}

std::string with_reason(const std::string& name, const std::string& reason) {
  return reason.empty() ? name : name + " (" + reason + ")";
}

bool inside(const bytes& b, std::uint64_t pos, std::uint64_t length) {
  // Testing pos first keeps the subtraction from wrapping, where pos + length could: with 10
  // bytes, pos 8 and length 2^64 - 4 would sum to 4, but here the length is compared with 2.
  return pos <= b.size() && length <= b.size() - pos;
}

bool get_u16_at(const bytes& b, std::uint64_t pos, std::uint32_t& v) {
  if (!inside(b, pos, 2)) return false;
  v = formats::get_u16_le(b.data() + pos);
  return true;
}

bool get_u32_at(const bytes& b, std::uint64_t pos, std::uint32_t& v) {
  if (!inside(b, pos, 4)) return false;
  v = formats::get_u32_le(b.data() + pos);
  return true;
}

const bytes* file_cache::get(const std::string& path) {
  auto it = files_.find(path);
  if (it != files_.end()) return &it->second;
  bytes b;
  if (!read_whole_file(path, b)) return nullptr;
  // Map elements do not move, so pointers handed out earlier stay valid as files are added. A
  // failed read is not remembered and is tried again.
  return &files_.emplace(path, std::move(b)).first->second;
}

}  // namespace vlib
