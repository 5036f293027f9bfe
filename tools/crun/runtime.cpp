// The runtime's joined text and the names it defines.
#include "tools/crun/runtime.h"

#include <cctype>

#include "tools/crun/layout.h"

namespace crun {

// Joins the runtime's assembly files into one text, and scans those files and the prelude line by
// line for the names they define.
std::string runtime_text() {
  std::string text;
  for (const RuntimeFile& f : runtime_files()) {
    text += f.text;
    // Without this newline, a file's unfinished last line would run into the first line of the
    // next file.
    if (!text.empty() && text.back() != '\n') text += '\n';
  }
  return text;
}

std::set<std::string> labels_defined(std::string_view text) {
  std::set<std::string> names;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (line.empty() || line[0] == ';' || line[0] == '*' || std::isspace(static_cast<unsigned char>(line[0])) != 0) {
      continue;
    }
    // The name stops before the colon or blank, so "_f:" gives "_f"; a line with neither is taken
    // whole.
    std::size_t stop = 0;
    while (stop < line.size() && line[stop] != ':' && std::isspace(static_cast<unsigned char>(line[stop])) == 0) ++stop;
    names.emplace(line.substr(0, stop));
  }
  return names;
}

std::set<std::string> runtime_names() {
  std::set<std::string> names = labels_defined(prelude());
  for (const RuntimeFile& f : runtime_files()) names.merge(labels_defined(f.text));
  return names;
}

}  // namespace crun
