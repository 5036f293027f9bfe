// Swap file of the paged memory.
#include "simulator/machine/swap_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace vsim {

std::string swap_directory() {
  for (const char* name : {"TEMP", "TMPDIR"}) {
    // The result of getenv is tested for null before its first character is looked at.
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return "/tmp";
}

int create_temp_file(swap_file& swap) {
  // Closing first keeps a second call from leaking the earlier descriptor, and leaves swap_fd at
  // -1 if creation fails below.
  close_swap_file(swap);
  std::string name = swap_directory();
  // back() needs a non-empty string, which swap_directory ensures by skipping empty values.
  if (name.back() != '/') name += '/';
  name += "vsim-XXXXXX.mem";
  std::vector<char> buffer(name.begin(), name.end());
  buffer.push_back('\0');
  // The 4 is the length of ".mem": mkostemps replaces the six X's before that suffix in place,
  // hence the writable, null-terminated buffer.
  const int fd = mkostemps(buffer.data(), 4, O_CLOEXEC);
  if (fd < 0) {
    swap.tmp_filename = name;
    return 0;
  }
  swap.tmp_filename = buffer.data();
  // The open descriptor keeps the unlinked file's storage alive; closing it releases the space.
  unlink(buffer.data());
  swap.swap_fd = fd;
  swap.end = 0;
  return 1;
}

void close_swap_file(swap_file& swap) {
  // The test and the reset to -1 make repeated closing harmless.
  if (swap.swap_fd >= 0) close(swap.swap_fd);
  swap.swap_fd = -1;
  swap.end = 0;
}

namespace {

// All `count` bytes at `offset` moved by `io` (pread or pwrite), however many calls it takes.
template <typename Byte, typename Io>
bool transfer_all(const swap_file& swap, std::int64_t offset, Byte* bytes, std::size_t count, Io io) {
  if (swap.swap_fd < 0 || offset < 0) return false;
  while (count > 0) {
    const ssize_t n = io(swap.swap_fd, bytes, count, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    // pread returns 0 at end of file, so reading past the end fails instead of looping forever.
    if (n <= 0) return false;
    // After a partial transfer of 1000 out of 4096 bytes, the next call handles the remaining 3096
    // from offset + 1000.
    bytes += n;
    offset += n;
    count -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool swap_write(const swap_file& swap, std::int64_t offset, const std::uint8_t* bytes, std::size_t count) {
  return transfer_all(swap, offset, bytes, count, ::pwrite);
}

bool swap_read(const swap_file& swap, std::int64_t offset, std::uint8_t* bytes, std::size_t count) {
  return transfer_all(swap, offset, bytes, count, ::pread);
}

std::int64_t swap_file_size(const swap_file& swap) {
  struct stat st {};
  if (swap.swap_fd < 0 || fstat(swap.swap_fd, &st) != 0) return -1;
  return static_cast<std::int64_t>(st.st_size);
}

}  // namespace vsim
