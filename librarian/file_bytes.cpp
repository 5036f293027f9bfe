// Reading input files whole, read-only, and bounded field access.
#include "librarian/file_bytes.h"

#include <fcntl.h>
#include <unistd.h>

#include "formats/little_endian.h"
#include "formats/object_module.h"

namespace vlib {

bool read_whole_file(const std::string& path, bytes& out) {
  out.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::uint8_t buf[65536];
  bool ok = true;
  while (true) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      ok = false;
      break;
    }
    if (n == 0) break;
    out.insert(out.end(), buf, buf + n);
  }
  ::close(fd);
  return ok;
}

bool readable(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool inside(const bytes& b, std::uint64_t pos, std::uint64_t length) {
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
  return &files_.emplace(path, std::move(b)).first->second;
}

}  // namespace vlib
