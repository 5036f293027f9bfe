// Standard output redirected to a file and back.
#include "tools/crun/stdout_capture.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace crun {

// Points descriptor 1 at a file, keeping a duplicate of the old one in saved_; -1 there means
// nothing to restore, so take() returns an empty string.
StdoutCapture::StdoutCapture(const std::string& dir) : path_(dir + "/stdout.txt") {
  std::fflush(stdout);
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  saved_ = ::dup(1);
  if (saved_ >= 0) ::dup2(fd, 1);
  ::close(fd);
}

StdoutCapture::~StdoutCapture() { take(); }

std::string StdoutCapture::take() {
  if (saved_ < 0) return {};
  // Text still in stdio's buffer must reach the file before descriptor 1 is switched back.
  std::fflush(stdout);
  ::dup2(saved_, 1);
  ::close(saved_);
  saved_ = -1;
  std::ifstream in(path_, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  ::unlink(path_.c_str());
  return text.str();
}

}  // namespace crun
