// Output name, same-file test and reading the input file.
#include "preoptimizer/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vccp1 {

// Derives the output name from the input name, tells by device and inode whether two names reach
// one file, and reads a regular file whole into memory.
std::string output_name(const std::string& input) {
  const std::size_t slash = input.rfind('/');
  const std::size_t component = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = input.rfind('.');
  if (dot == std::string::npos || dot < component) return input + ".p1";
  return input.substr(0, dot + 1) + "p1";
}

bool same_file(const std::string& a, const std::string& b) {
  if (a == b) return true;
  struct stat sa {
  }, sb{};
  // When either name cannot be examined, as with an output that does not exist yet, the answer is
  // false.
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool read_input(const std::string& name, std::vector<std::uint8_t>& out) {
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  out.clear();
  // The size is only a hint for the allocation; the loop reads until read returns 0.
  out.reserve(static_cast<std::size_t>(st.st_size));
  std::uint8_t block[65536];
  for (;;) {
    const ssize_t got = ::read(fd, block, sizeof block);
    // A signal interrupted the call before any data came, so it is repeated.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(fd);
      return false;
    }
    if (got == 0) break;
    out.insert(out.end(), block, block + got);
  }
  ::close(fd);
  return true;
}

}  // namespace vccp1
