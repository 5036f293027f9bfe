// Character constants into assembler text: a plain character as two upper-case hex digits and
// 'h', the common escapes by their codes, hex and octal escapes as written with their suffix.
#include "parser/expressions/char_constant.h"

#include <cstdio>

#include "parser/frame/diagnostics.h"

namespace vccpa {

namespace {

bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool is_octal(char c) { return c >= '0' && c <= '7'; }

void code_text(unsigned char code, std::string& text) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02Xh", code);
  text += buf;
}

}  // namespace

const char* escape_text(Diagnostics& d, const char* backslash, std::string& text) {
  const char* c = backslash + 1;
  switch (*c) {
    case 'n': text += "0ah"; return c + 1;
    case 't': text += "09h"; return c + 1;
    case 'r': text += "0dh"; return c + 1;
    case 'b': text += "08h"; return c + 1;
    case 'f': text += "0ch"; return c + 1;
    case '\\': text += "5ch"; return c + 1;
    case '\'': text += "27h"; return c + 1;
    case '"': text += "22h"; return c + 1;
    case '\n': ++d.line_number; return c + 1;
    case '\0': return c;
    default: break;
  }
  if (*c == 'x' && is_hex(c[1])) {
    text += '0';
    for (++c; is_hex(*c); ++c) text += *c;
    text += 'h';
    return c;
  }
  if (is_octal(*c)) {
    for (int n = 0; n < 3 && is_octal(*c); ++n, ++c) text += *c;
    text += 'o';
    return c;
  }
  text += '\'';
  text += *c;
  text += '\'';
  return c + 1;
}

const char* char_constant_text(Diagnostics& d, const char* quote, std::string& text) {
  const char* c = quote + 1;
  if (*c == '\\') {
    c = escape_text(d, c, text);
  } else if (*c != '\0' && *c != '\n') {
    code_text(static_cast<unsigned char>(*c), text);
    ++c;
  }
  if (*c != '\'') {
    report(d, msg::ascii_character_syntax);
    return c;
  }
  return c + 1;
}

}  // namespace vccpa
