// Opening and closing the C source file that the debug lines are measured against.
#include "parser/statements/source_tracker.h"

#include <fcntl.h>
#include <unistd.h>

namespace vccpa {

SourceTracker::~SourceTracker() { close_source(*this); }

void close_source(SourceTracker& t) {
  if (t.fd >= 0) ::close(t.fd);
  t.fd = -1;
  t.block_length = t.block_position = 0;
  t.block_base = 0;
}

bool open_source(SourceTracker& t, const std::string& name) {
  close_source(t);
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  t.fd = fd;
  const off_t here = ::lseek(fd, 0, SEEK_CUR);
  t.block_base = here < 0 ? 0 : static_cast<long>(here);
  const ssize_t n = ::read(fd, t.block.data(), t.block.size());
  t.block_length = n > 0 ? static_cast<std::size_t>(n) : 0;
  t.block_position = 0;
  t.c_line = 1;
  return true;
}

}  // namespace vccpa
