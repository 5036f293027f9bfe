// Character constants and string escapes turned into assembler number texts.
#include "parser/expressions/char_constant.h"

#include <cstdio>

#include "parser/expressions/operands.h"
#include "parser/frame/parser.h"

namespace vccpa {

namespace {

bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Two upper-case hex digits and 'h'; a leading '0' when the first digit is a letter, so that the
// assembler reads a number and not a name.
std::string code_text(unsigned char code) {
  char buf[8];
  std::snprintf(buf, sizeof buf, code >= 0xA0 ? "0%02Xh" : "%02Xh", code);
  return buf;
}

// The value a (signed) char holding the low byte of the code has.
std::int32_t as_char(std::int32_t code) {
  return static_cast<std::int8_t>(static_cast<std::uint8_t>(static_cast<std::uint32_t>(code) & 0xFF));
}

}  // namespace

std::string escape_text(Parser& p, const char*& pos) {
  ++pos;  // the backslash
  const char c = *pos;
  switch (c) {
    case 'a': ++pos; return "07h";
    case 'v': ++pos; return "0bh";
    case 'n': ++pos; return "0ah";
    case 't': ++pos; return "09h";
    case 'r': ++pos; return "0dh";
    case 'b': ++pos; return "08h";
    case 'f': ++pos; return "0ch";
    case '\\': ++pos; return "5ch";
    case '\'': ++pos; return "27h";
    case '"': ++pos; return "22h";
    case '\n':
      ++pos;
      ++p.diag.line_number;
      return "";
    case '\0': return "";
    default: break;
  }
  if (c == 'x' || c == 'X') {
    std::string t = "0";
    for (++pos; is_hex(*pos); ++pos) t += *pos;
    return t + "h";
  }
  if (c >= '0' && c <= '7') {
    // At most three octal digits: "\0123" is a newline and the character 3.
    std::string t;
    for (; t.size() < 3 && *pos >= '0' && *pos <= '7'; ++pos) t += *pos;
    return t + "o";
  }
  ++pos;
  return std::string("'") + c + "'";
}

const char* expression_char_constant_text(Parser& p, const char* pos, std::string& text) {
  ++pos;  // the opening quote
  if (*pos == '\\') {
    text = escape_text(p, pos);
  } else if (*pos != '\0' && *pos != '\n') {
    text = code_text(static_cast<unsigned char>(*pos));
    ++pos;
  } else {
    text.clear();
  }
  if (*pos != '\'') {
    report(p.diag, msg::ascii_character_syntax);
    return pos;
  }
  if (!text.empty()) {
    const std::int32_t code = literal_value(text);
    if (code < 0 || code > 127) text = std::to_string(as_char(code));
  }
  return pos + 1;
}

bool char_constant_value(Parser& p, std::string_view token, std::int32_t& value) {
  if (token.size() < 3 || token.front() != '\'' || token.back() != '\'') return false;
  const std::string inner(token.substr(1, token.size() - 2));
  std::string text;
  if (inner.front() == '\\') {
    const char* pos = inner.c_str();
    text = escape_text(p, pos);
    if (*pos != '\0' || text.empty()) return false;
  } else if (inner.size() == 1) {
    text = code_text(static_cast<unsigned char>(inner.front()));
  } else {
    return false;
  }
  value = as_char(literal_value(text));
  return true;
}

}  // namespace vccpa
