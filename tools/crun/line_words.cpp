// The words of an assembly line, as the joining and the bank placement read them.
#include "tools/crun/line_words.h"

namespace crun {

std::vector<std::string> line_words(const std::string& line) {
  std::vector<std::string> out;
  std::string word;
  for (const char c : line) {
    if (c == ';') break;
    if (c == ' ' || c == '\t' || c == ',') {
      if (!word.empty()) out.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) out.push_back(word);
  return out;
}

}  // namespace crun
