// C-style escaping of listing texts.
#include "tools/pardump/c_text.h"

namespace pardump {

// Converts between raw record bytes and the escaped form used inside double quotes in a listing.
// quote_text adds the quotes itself, while unquote_text expects them already stripped, so the two
// are inverses only for the part in between.
std::string quote_text(std::string_view text) {
  static const char digits[] = "0123456789abcdef";
  std::string out = "\"";
  for (char ch : text) {
    // Plain char may be signed; without the cast a byte such as 0xE9 would be negative and c >> 4
    // would index before the table.
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      default:
        if (c < 0x20 || c >= 0x7F) {
          out += "\\x";
          // Byte 0xE9 gives digits[14] and digits[9], hence \xe9.
          out += digits[c >> 4];
          out += digits[c & 15];
        } else {
          out += ch;
        }
    }
  }
  out += '"';
  return out;
}

namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::string> unquote_text(std::string_view body, std::string& error) {
  std::string out;
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body[i] != '\\') {
      out += body[i];
      continue;
    }
    if (++i == body.size()) {
      error = "text ends with a lone backslash";
      return std::nullopt;
    }
    switch (body[i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case '0': out += '\0'; break;
      case '\\': out += '\\'; break;
      case '"': out += '"'; break;
      case 'x': {
        // A digit beyond the end counts as -1, so a body ending in \x4 is refused instead of read
        // past.
        const int hi = i + 1 < body.size() ? hex_digit(body[i + 1]) : -1;
        const int lo = i + 2 < body.size() ? hex_digit(body[i + 2]) : -1;
        if (hi < 0 || lo < 0) {
          error = "\\x needs two hex digits";
          return std::nullopt;
        }
        out += static_cast<char>(hi << 4 | lo);
        // Stops on the second digit; the loop's own ++i then moves past it.
        i += 2;
        break;
      }
      default:
        error = std::string("unknown escape \\") + body[i];
        return std::nullopt;
    }
  }
  return out;
}

}  // namespace pardump
