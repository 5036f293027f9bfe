// Standard output caught in a file while a pass that prints there runs in this process.
#pragma once

#include <string>

namespace crun {

// From construction to take(), whatever the process writes on standard output (file
// descriptor 1) goes to a file in dir instead; take() restores it and returns the text.
class StdoutCapture {
 public:
  explicit StdoutCapture(const std::string& dir);
  ~StdoutCapture();
  StdoutCapture(const StdoutCapture&) = delete;
  StdoutCapture& operator=(const StdoutCapture&) = delete;

  std::string take();

 private:
  std::string path_;
  int saved_ = -1;
};

}  // namespace crun
