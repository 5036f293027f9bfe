// Finding the section an assembly overflowed: the line of the first "# TOO LARGE" message, and
// the section the text's select lines have chosen at that line.
#include "tools/crun/overflow.h"

#include <cstdlib>
#include <set>
#include <sstream>
#include <vector>

namespace crun {

namespace {

// The line number of the first "TOO LARGE" message: the nearest ": Line N" before it; 0 for none.
std::size_t too_large_line(const std::string& messages) {
  const std::size_t at = messages.find("# TOO LARGE");
  if (at == std::string::npos) return 0;
  const std::string marker = ": Line ";
  const std::size_t line = messages.rfind(marker, at);
  if (line == std::string::npos) return 0;
  return static_cast<std::size_t>(std::strtoul(messages.c_str() + line + marker.size(), nullptr, 10));
}

// The line's first two words (label and operation, or operation and operand).
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; out.size() < 2 && in >> w;) out.push_back(w);
  return out;
}

}  // namespace

std::string overflowing_section(const std::string& messages, const std::string& text) {
  const std::size_t target = too_large_line(messages);
  if (target == 0) return {};
  std::set<std::string> declared;
  std::vector<std::string> stack{""};
  std::istringstream in(text);
  std::string line;
  for (std::size_t number = 1; number <= target && std::getline(in, line); ++number) {
    const std::vector<std::string> w = words(line);
    if (w.empty() || w[0][0] == ';') continue;
    if (w.size() == 2 && w[0].back() == ':' && w[1] == ".section") {
      const std::string name = w[0].substr(0, w[0].size() - 1);
      declared.insert(name);
      stack.push_back(name);
    } else if (w[0] == ".ends") {
      if (stack.size() > 1) stack.pop_back();
    } else if (w[0].size() > 1 && w[0][0] == '.' && declared.contains(w[0].substr(1))) {
      stack.push_back(w[0].substr(1));
    }
  }
  return stack.back();
}

}  // namespace crun
