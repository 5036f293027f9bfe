// The output name and the same-file test.
#include "preoptimizer/files.h"

#include <sys/stat.h>

namespace vccp1 {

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
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace vccp1
