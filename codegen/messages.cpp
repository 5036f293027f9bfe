// Console messages: the texts with their one argument filled in, written to standard output.
#include "codegen/messages.h"

#include <cstdio>
#include <string>

namespace codegen {

void say(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void say(std::string_view format, std::string_view arg) {
  std::string text(format);
  if (const std::size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, arg);
  say(text);
}

void say_word(std::string_view format, unsigned word) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "%x", word);
  std::string text(format);
  if (const std::size_t at = text.find("%x"); at != std::string::npos) text.replace(at, 2, hex);
  say(text);
}

}  // namespace codegen
