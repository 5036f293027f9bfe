// The toy evaluator and line helper of the instruction-set tests.
#include "assembler/isa/tests/test_host.h"

#include <cctype>
#include <cstdio>

namespace vasm::isa::testing {

namespace {

// Gives the instruction-set tests a small expression evaluator and a way to assemble one line.
// assemble_line() splits the line at the first space, looks up the mnemonic and passes the rest to
// assemble_instruction(), which calls back into the host for operand values and messages.
// TestHost::evaluate() answers with this recursive parser, in which sum(), unary() and primary()
// share the text and the position i, each leaving i after what it read. The hex helpers convert
// between bytes and text for the comparisons.
struct ToyParser {
  std::string_view t;
  std::size_t i = 0;
  const TestHost& host;

  // Returns a null character at the end of the text, so callers can test the next character
  // without a bounds check.
  char peek() const { return i < t.size() ? t[i] : '\0'; }

  Value number(int radix) {
    std::int64_t v = 0;
    while (i < t.size() && std::isxdigit(static_cast<unsigned char>(t[i]))) {
      const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(t[i])));
      const int d = c <= '9' ? c - '0' : c - 'A' + 10;
      // Stops at a digit too big for the radix and leaves it unread: "%102" gives 2 with the "2"
      // still to come.
      if (d >= radix) break;
      v = v * radix + d;
      ++i;
    }
    return Value::number(v);
  }

  Value location() const {
    Value v = Value::number(host.location);
    v.names_label = true;
    if (host.location_section >= 0) {
      v.reloc_count = 1;
      v.section = static_cast<std::uint16_t>(host.location_section);
    }
    return v;
  }

  Value primary() {
    const char c = peek();
    if (c == '(') {
      ++i;
      Value v = sum();
      if (peek() == ')') ++i;
      return v;
    }
    if (c == '*') {
      ++i;
      return location();
    }
    if (c == '$') {
      ++i;
      // '$' starts a hex number only before a hex digit; otherwise, as in "$+5", it is the
      // location.
      if (!std::isxdigit(static_cast<unsigned char>(peek()))) return location();
      return number(16);
    }
    if (c == '%') {
      ++i;
      return number(2);
    }
    if (std::isdigit(static_cast<unsigned char>(c))) return number(10);
    std::string name;
    while (i < t.size() && (std::isalnum(static_cast<unsigned char>(t[i])) || t[i] == '_')) {
      // Names are folded to upper case before the look-up, so keys in host.labels must be upper
      // case to be found.
      name += static_cast<char>(std::toupper(static_cast<unsigned char>(t[i++])));
    }
    auto it = host.labels.find(name);
    if (it == host.labels.end()) {
      Value v;
      v.undefined = true;
      return v;
    }
    return it->second;
  }

  Value unary() {
    const char c = peek();
    if (c == '-') {
      ++i;
      Value v = unary();
      v.bytes = value_sub(AsmValue{}, v.bytes);
      return v;
    }
    if (c == '<' || c == '>') {
      ++i;
      // Takes the whole sum that follows, so "<L+1" is the low byte of L+1; a minus sign above
      // takes just the next operand.
      Value v = sum();
      if (c == '<') {
        v.low_selected = true;
        v.bytes = AsmValue::from_int(v.bytes[0]);
      } else {
        v.high_selected = true;
        v.bytes = AsmValue::from_int(v.bytes[1]);
      }
      return v;
    }
    return primary();
  }

  Value sum() {
    Value v = unary();
    // All three operators rank equally and run left to right: 2+3*4 gives 20. A '*' is a product
    // here because an operand has just been read; in primary() it is the location.
    while (peek() == '+' || peek() == '-' || peek() == '*') {
      const char op = t[i++];
      const Value r = unary();
      if (op == '+') {
        // Adds by subtracting the negated operand, so sums and differences both go through
        // value_sub().
        v.bytes = value_sub(v.bytes, value_sub(AsmValue{}, r.bytes));
        v.reloc_count += r.reloc_count;
      } else if (op == '-') {
        v.bytes = value_sub(v.bytes, r.bytes);
        // Subtracting a relocatable value leaves a plain distance, so the result is neither
        // relocatable nor a label.
        if (r.reloc_count != 0) v.reloc_count = 0;
        v.names_label = v.names_label && r.reloc_count == 0;
      } else {
        std::int64_t a = 0;
        std::int64_t b = 0;
        // Byte 0 is the lowest, so the number is rebuilt from byte 7 downwards.
        for (int k = 7; k >= 0; --k) {
          a = a * 256 + v.bytes[static_cast<std::size_t>(k)];
          b = b * 256 + r.bytes[static_cast<std::size_t>(k)];
        }
        v.bytes = AsmValue::from_int(a * b);
      }
      v.external = v.external || r.external;
      v.undefined = v.undefined || r.undefined;
    }
    return v;
  }
};

}  // namespace

Value TestHost::evaluate(std::string_view expression, int /*operand_index*/) {
  // Recorded before parsing, so even an expression that turns out undefined appears in the list.
  evaluated.emplace_back(expression);
  ToyParser p{expression, 0, *this};
  return p.sum();
}

Assembled assemble_line(std::string_view line, const LineSettings& settings, TestHost& host) {
  Assembled out;
  std::size_t n = 0;
  while (n < line.size() && line[n] != ' ') ++n;
  const MnemonicRow* row = find_mnemonic(line.substr(0, n), settings.syntax);
  // An unknown mnemonic returns before the host is touched, so its messages from an earlier line
  // remain.
  if (row == nullptr) return out;
  out.found = true;
  std::string_view operand = line.substr(n);
  while (!operand.empty() && operand.front() == ' ') operand.remove_prefix(1);
  InstructionContext ctx;
  ctx.syntax = settings.syntax;
  ctx.chip = settings.chip;
  ctx.final_pass = settings.final_pass;
  ctx.spaces = settings.spaces;
  ctx.location = AsmValue::from_int(host.location);
  ctx.section = static_cast<std::uint16_t>(host.location_section < 0 ? 0 : host.location_section);
  RangeState range;
  // Lets one host serve several lines, with each result holding its own messages; the evaluated
  // list is not cleared and keeps growing.
  host.messages.clear();
  const Encoding e = assemble_instruction(*row, operand, ctx, range, host);
  out.not_for_chip = e.not_for_chip;
  out.bytes.assign(e.code().begin(), e.code().end());
  out.fields.assign(e.operand_fields().begin(), e.operand_fields().end());
  out.messages = host.messages;
  return out;
}

Assembled assemble_line(std::string_view line, const LineSettings& settings) {
  TestHost host;
  return assemble_line(line, settings, host);
}

std::vector<std::uint8_t> hex(std::string_view text) {
  std::vector<std::uint8_t> out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    // Reads two digits at a time, so bytes may be written with or without spaces between them;
    // std::stoi throws if no hex digit is found.
    out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
    i += 2;
  }
  return out;
}

std::string hex_text(const std::vector<std::uint8_t>& bytes) {
  std::string s;
  for (std::uint8_t b : bytes) {
    // Exactly enough for a space, two digits and the terminating null.
    char buf[4];
    std::snprintf(buf, sizeof buf, "%s%02X", s.empty() ? "" : " ", b);
    s += buf;
  }
  return s;
}

}  // namespace vasm::isa::testing
