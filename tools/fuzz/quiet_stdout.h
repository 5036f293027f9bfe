// Sends a fuzz target's standard output to /dev/null once, so a pass's messages do not flood the run.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace fuzz_support {

inline void silence_stdout() {
  static const bool done = [] {
    const int null_fd = ::open("/dev/null", O_WRONLY);
    if (null_fd >= 0) ::dup2(null_fd, STDOUT_FILENO);
    return true;
  }();
  (void)done;
}

}  // namespace fuzz_support
