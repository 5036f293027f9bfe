// Reading an input file whole, refusing what is not a regular file and stopping at the bound.
#include "pass_support/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace pass_support {

namespace {

std::string quoted(const std::string& name) { return "'" + name + "'"; }

// The reason alone, when the caller asked for it.
void give_reason(std::string* reason, const std::string& text) {
  if (reason != nullptr) *reason = text;
}

// Reads until the end or one byte past max_bytes, straight into `bytes`: a regular file's size
// (`expected`) sizes the buffer at once, so that it is read with one call (and one more that
// finds the end); another input grows it as it comes.
template <typename Bytes>
input_read read_bounded(int fd, const std::string& name, std::size_t max_bytes, Bytes& bytes, std::string& error,
                        std::string* reason = nullptr, std::size_t expected = 0) {
  constexpr std::size_t first_block = 64 * 1024;
  // One byte past the bound shows a longer file.
  const std::size_t most = max_bytes < SIZE_MAX ? max_bytes + 1 : max_bytes;
  std::size_t filled = 0;
  bytes.clear();
  bytes.resize(std::min(most, expected > 0 ? expected + 1 : first_block));
  for (;;) {
    if (filled == bytes.size()) bytes.resize(std::min(most, filled + std::max(filled, first_block)));
    const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = "cannot read " + quoted(name) + ": " + std::strerror(errno);
      give_reason(reason, std::strerror(errno));
      bytes.clear();
      return input_read::failed;
    }
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
    if (filled > max_bytes) {
      error = quoted(name) + " is longer than " + std::to_string(max_bytes) + " bytes";
      give_reason(reason, "longer than " + std::to_string(max_bytes) + " bytes");
      bytes.clear();
      return input_read::too_long;
    }
  }
  bytes.resize(filled);
  return input_read::read;
}

template <typename Bytes>
input_read read_path(const std::string& path, std::size_t max_bytes, Bytes& bytes, std::string& error,
                     std::string* reason) {
  bytes.clear();
  // O_NONBLOCK: opening a FIFO does not wait for a writer; it is refused below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    const int open_error = errno;
    error = "cannot open " + quoted(path) + ": " + std::strerror(open_error);
    give_reason(reason, open_error == ENOENT || open_error == ENOTDIR ? "" : std::strerror(open_error));
    return input_read::cannot_open;
  }
  struct stat st {};
  input_read result = input_read::failed;
  if (::fstat(fd, &st) != 0) {
    error = "cannot read " + quoted(path) + ": " + std::strerror(errno);
    give_reason(reason, std::strerror(errno));
  } else if (S_ISDIR(st.st_mode)) {
    error = quoted(path) + " is a directory";
    give_reason(reason, std::strerror(EISDIR));
  } else if (!S_ISREG(st.st_mode)) {
    error = quoted(path) + " is not a regular file";
    give_reason(reason, "not a regular file");
  } else {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    result = read_bounded(fd, path, max_bytes, bytes, error, reason, static_cast<std::size_t>(st.st_size));
  }
  ::close(fd);
  return result;
}

}  // namespace

input_read read_input_file(const std::string& path, std::size_t max_bytes, std::string& bytes, std::string& error,
                           std::string* reason) {
  return read_path(path, max_bytes, bytes, error, reason);
}

input_read read_input_file(const std::string& path, std::size_t max_bytes, std::vector<std::uint8_t>& bytes,
                           std::string& error, std::string* reason) {
  return read_path(path, max_bytes, bytes, error, reason);
}

input_read read_input_file(const std::string& path, std::size_t max_bytes, input_bytes& bytes, std::string& error,
                           std::string* reason) {
  return read_path(path, max_bytes, bytes, error, reason);
}

std::string input_failure_reason(const std::string& path, const std::string& reason) {
  if (!reason.empty()) return reason;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::strerror(errno);
  return {};
}

std::string with_reason(const std::string& name, const std::string& reason) {
  return reason.empty() ? name : name + " (" + reason + ")";
}

input_read read_input_descriptor(int fd, const std::string& name, std::size_t max_bytes, std::string& bytes,
                                 std::string& error) {
  bytes.clear();
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    error = "cannot read " + quoted(name) + ": " + std::strerror(errno);
    return input_read::failed;
  }
  if (S_ISDIR(st.st_mode)) {
    error = quoted(name) + " is a directory";
    return input_read::failed;
  }
  return read_bounded(fd, name, max_bytes, bytes, error);
}

}  // namespace pass_support
