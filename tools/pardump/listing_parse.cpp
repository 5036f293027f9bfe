// Reading a listing line back into a record.
#include <charconv>
#include <string>
#include <vector>

#include "tools/pardump/c_text.h"
#include "tools/pardump/listing.h"

namespace pardump {

using namespace formats;

namespace {

// Reads a listing line in two steps: tokenize cuts it into bare words and unescaped quoted texts,
// then LineParser walks the tokens while parse_payload picks the grammar for the record's kind. A
// token remembers whether it was quoted, so a text that looks like a keyword or number is not
// mistaken for one. Failures travel up as false or an empty optional, with the message in the
// caller's error string. The modifier has to be read before the payload, because it decides the
// width of case values.
struct Token {
  bool quoted = false;
  std::string text;
};

// Splits a line into bare words and quoted texts; '#' outside quotes starts a comment.
bool tokenize(std::string_view line, std::vector<Token>& out, std::string& error) {
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      std::size_t j = i + 1;
      while (j < line.size() && line[j] != '"') j += line[j] == '\\' ? 2 : 1;
      if (j >= line.size()) {
        error = "unterminated quoted text";
        return false;
      }
      // Unescaping waits until the closing quote is found, and works on the raw characters between
      // the quotes.
      auto text = unquote_text(line.substr(i + 1, j - i - 1), error);
      if (!text) return false;
      out.push_back({true, std::move(*text)});
      i = j + 1;
    } else {
      std::size_t j = i;
      while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r' && line[j] != '\n' &&
             line[j] != '#') {
        // Catches a missing space, as in dim=3"x", which would otherwise become part of the word.
        if (line[j] == '"') {
          error = "a quote inside a word";
          return false;
        }
        ++j;
      }
      out.push_back({false, std::string(line.substr(i, j - i))});
      i = j;
    }
  }
  return true;
}

// A number: decimal, 0x hex, or (when min < 0) a negative decimal; within [min, max].
bool parse_number(std::string_view s, long long min, unsigned long long max, long long& out) {
  bool negative = false;
  // The sign is taken off only where negative values are allowed; elsewhere it stays and
  // from_chars refuses it, as an unsigned parse takes no minus.
  if (!s.empty() && s[0] == '-' && min < 0) {
    negative = true;
    s.remove_prefix(1);
  }
  int base = 10;
  // from_chars does not accept the 0x prefix, so it is removed here. A bare 0x is too short for
  // this branch and fails as a decimal with a stray x.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  unsigned long long v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
  // The whole text has to be used up, so 12ab is refused, as are an empty text and a number too
  // large for the type.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return false;
  if (negative) {
    // The magnitude is compared with -min: with a min of -32768, -32768 passes and -32769 does
    // not.
    if (v > static_cast<unsigned long long>(-min)) return false;
    out = -static_cast<long long>(v);
    return true;
  }
  // Only the upper bound is tested here, so min has to be 0 or less, as it is for the callers in
  // this file.
  if (v > max) return false;
  out = static_cast<long long>(v);
  return true;
}

// A cursor over the tokens of one line. Its methods return false on failure after setting the
// error, and those that read a token move on only when the token is of the right kind. The error
// string belongs to the caller and has to outlive the parser.
class LineParser {
 public:
  LineParser(std::vector<Token> tokens, std::string& error) : tokens_(std::move(tokens)), error_(error) {}

  bool more() const { return pos_ < tokens_.size(); }
  bool fail(std::string message) {
    // The first message wins, so a caller may add a general one after a more exact failure without
    // hiding it. This relies on the string being empty at the start.
    if (error_.empty()) error_ = std::move(message);
    return false;
  }
  bool text(std::string& out, const char* what) {
    if (!more() || !tokens_[pos_].quoted) return fail(std::string("expected ") + what + " in double quotes");
    out = tokens_[pos_++].text;
    // unquote_text accepts \0 and \x00, so the NUL is refused here, where record texts are taken.
    if (out.find('\0') != std::string::npos) return fail("a record text cannot hold a NUL byte");
    return true;
  }
  bool peek_quoted() const { return more() && tokens_[pos_].quoted; }
  // A bare word; key=value words are split.
  bool word(std::string& key, std::string& value) {
    if (!more() || tokens_[pos_].quoted) return fail("expected a word");
    const std::string& w = tokens_[pos_++].text;
    const std::size_t eq = w.find('=');
    // Splits at the first equals sign: offset=auto gives offset and auto. Without one, npos makes
    // the whole word the key and the value is empty.
    key = w.substr(0, eq);
    value = eq == std::string::npos ? std::string() : w.substr(eq + 1);
    return true;
  }
  bool number(std::string_view s, long long min, unsigned long long max, long long& out, std::string_view what) {
    if (!parse_number(s, min, max, out)) return fail("bad " + std::string(what) + " '" + std::string(s) + "'");
    return true;
  }
  // Public because parse_record saves and restores it to put a word back.
  std::size_t pos_ = 0;

 private:
  std::vector<Token> tokens_;
  std::string& error_;
};

// Takes all remaining tokens, in any order among flags, default and cases; the cases keep the
// order of the line. A repeated flags= or default= replaces the earlier one.
bool parse_case_list(LineParser& p, CaseList& list, bool long_values) {
  bool flags = false, def = false;
  while (p.more()) {
    std::string key, value;
    if (!p.word(key, value)) return false;
    long long v = 0;
    if (key == "flags") {
      if (!p.number(value, 0, 0xFF, v, "flags")) return false;
      list.flags = static_cast<std::uint8_t>(v);
      flags = true;
    } else if (key == "default") {
      if (!p.number(value, 0, 0xFFFF, v, "default label")) return false;
      list.default_label = static_cast<std::uint16_t>(v);
      def = true;
    } else if (value.empty() && key.find(':') != std::string::npos) {
      const std::size_t colon = key.find(':');
      long long label = 0;
      // The range runs from the signed minimum to the unsigned maximum, so the same 16 bits may be
      // written as -1 or as 65535.
      const long long low = long_values ? -2147483648LL : -32768;
      const long long high = long_values ? 0xFFFFFFFFLL : 0xFFFF;
      if (!p.number(key.substr(0, colon), low, high, v, "case value") ||
          !p.number(key.substr(colon + 1), 0, 0xFFFF, label, "case label"))
        return false;
      // Here high doubles as the mask for the value's width: -1 becomes 0xFFFFFFFF and, for short
      // values, 0xFFFF, so no sign bits are left above the low 16.
      list.cases.push_back({static_cast<std::uint32_t>(v) & static_cast<std::uint32_t>(high),
                            static_cast<std::uint16_t>(label)});
    } else {
      return p.fail("unexpected '" + key + "' in a case list (flags=, default=, VALUE:LABEL)");
    }
  }
  if (!flags || !def) return p.fail("a case list needs flags= and default=");
  return true;
}

bool parse_operand(LineParser& p, OperandDescriptor& d) {
  struct Field {
    const char* name;
    unsigned long long max;
  };
  // The position in this table decides where a value is stored: the first eleven entries run
  // parallel to bytes below, and the last four are picked by index. A new or moved field needs
  // both places changed.
  static const Field fields[] = {
      {"sy_kind", 0xFF},         {"sy_value_type", 0xFF},     {"sy_base_type", 0xFF},
      {"sy_struct_flags", 0xFF}, {"sy_qual_flags", 0xFF},     {"sy_place_flags", 0xFF},
      {"sy_link_flags", 0xFF},   {"opnd_state", 0xFF},        {"opnd_call_flags", 0xFF},
      {"opnd_literal_flags", 0xFF}, {"opnd_literal_type", 0xFF}, {"sy_struct_size", 0xFFFFFFFF},
      {"sy_field_start", 0xFFFF}, {"sy_field_width", 0xFFFF},  {"sy_section_mask", 0xFFFF}};
  // Not static like the table above, since the pointers lead into the descriptor of this call.
  std::uint8_t* bytes[] = {&d.sy_kind,         &d.sy_value_type,  &d.sy_base_type,      &d.sy_struct_flags,
                           &d.sy_qual_flags,   &d.sy_place_flags, &d.sy_link_flags,     &d.opnd_state,
                           &d.opnd_call_flags, &d.opnd_literal_flags, &d.opnd_literal_type};
  while (p.more()) {
    std::string key, value;
    if (!p.word(key, value)) return false;
    std::size_t i = 0;
    while (i < std::size(fields) && key != fields[i].name) ++i;
    if (i == std::size(fields)) return p.fail("unknown operand field '" + key + "'");
    long long v = 0;
    if (!p.number(value, 0, fields[i].max, v, key)) return false;
    // The cast loses nothing, as the table has already limited these fields to 0xFF.
    if (i < std::size(bytes)) {
      *bytes[i] = static_cast<std::uint8_t>(v);
    } else if (i == 11) {
      d.sy_struct_size = static_cast<std::uint32_t>(v);
    } else if (i == 12) {
      d.sy_field_start = static_cast<std::uint16_t>(v);
    } else if (i == 13) {
      d.sy_field_width = static_cast<std::uint16_t>(v);
    } else {
      d.sy_section_mask = static_cast<std::uint16_t>(v);
    }
  }
  return true;
}

// Reads what the payload kind calls for and may leave tokens over, as the kinds without a payload
// do; parse_record refuses the rest.
bool parse_payload(LineParser& p, const RecordCode& row, Flavour flavour, ListingRecord& out) {
  Record& r = out.record;
  std::string key, value;
  long long v = 0;
  switch (row.payload) {
    case PayloadKind::none:
    case PayloadKind::escape: return true;
    case PayloadKind::text:
    case PayloadKind::two_texts: {
      const int n = row.payload == PayloadKind::text ? 1 : 2;
      r.texts.resize(static_cast<std::size_t>(n));
      for (auto& t : r.texts)
        if (!p.text(t, "a text")) return false;
      return true;
    }
    case PayloadKind::operand:
      r.texts.resize(1);
      return p.text(r.texts[0], "the operand text") && parse_operand(p, r.operand);
    case PayloadKind::block:
      r.texts.resize(1);
      if (!p.text(r.texts[0], "the block label")) return false;
      while (p.more()) {
        if (!p.word(key, value)) return false;
        if (key != "dim") return p.fail("expected dim=COUNT, not '" + key + "'");
        if (!p.number(value, 0, 0xFFFFFFFF, v, "dimension")) return false;
        r.dimensions.push_back(static_cast<std::uint32_t>(v));
      }
      return true;
    case PayloadKind::section_name:
      r.texts.resize(1);
      if (!p.text(r.texts[0], "the section name") || !p.word(key, value)) return false;
      if (key == "none") r.section_flag = section_neither;
      else if (key == "page0") r.section_flag = section_page0;
      else if (key == "bank") r.section_flag = section_bank;
      else if (p.number(key, 0, 0xFF, v, "section flag")) r.section_flag = static_cast<std::uint8_t>(v);
      else return false;
      return true;
    case PayloadKind::rv_list: {
      bool args = false, temps = false, locals = false;
      while (p.more()) {
        if (!p.word(key, value)) return false;
        // Points at the size the key names, so the three sizes share one range check and one
        // store. Row words go straight to the list and may stand between them.
        std::uint32_t* target = nullptr;
        if (key == "row") {
          if (!p.number(value, 0, 0xFFFF, v, "row word")) return false;
          r.rv.rows.push_back(static_cast<std::uint16_t>(v));
          continue;
        }
        if (key == "args") target = &r.rv.argument_size, args = true;
        else if (key == "temps") target = &r.rv.temporaries_size, temps = true;
        else if (key == "locals") target = &r.rv.locals_size, locals = true;
        else return p.fail("unexpected '" + key + "' in rv_list (row=, args=, temps=, locals=)");
        if (!p.number(value, 0, 0xFFFFFFFF, v, key)) return false;
        *target = static_cast<std::uint32_t>(v);
      }
      // A missing size is an error, not a zero; rows may be absent.
      if (!args || !temps || !locals) return p.fail("rv_list needs args=, temps= and locals=");
      return true;
    }
    case PayloadKind::reg_funct_arg_list:
      while (p.more()) {
        if (!p.word(key, value) || !p.number(key, 0, 0xFF, v, "register cell")) return false;
        r.reg_cells.push_back(static_cast<std::uint8_t>(v));
      }
      // The count is fixed, so both a short and a long list are refused.
      if (r.reg_cells.size() != register_cell_rows)
        return p.fail("reg_funct_arg_list needs " + std::to_string(register_cell_rows) + " register cell bytes");
      return true;
    case PayloadKind::switch_operation:
      // This flavour has the cases in the switch record itself and no offset.
      if (flavour == Flavour::p1) return parse_case_list(p, r.cases, case_values_long(r.modifier));
      if (!p.word(key, value) || key != "offset") return p.fail("expected offset=NUMBER or offset=auto");
      // The offset itself is not set here; the flag tells build_into to open the switch and let a
      // later case_list complete it.
      if (value == "auto") {
        out.auto_offset = true;
        return true;
      }
      if (!p.number(value, 0, 0xFFFFFFFF, v, "offset")) return false;
      r.switch_offset = static_cast<std::uint32_t>(v);
      return true;
    case PayloadKind::case_list: return parse_case_list(p, r.cases, case_values_long(r.modifier));
    case PayloadKind::if_group:
      if (!p.text(r.if_group.label, "the ?BOL label")) return false;
      // The label comes first, then any number of quoted texts up to the first bare word.
      while (p.peek_quoted()) {
        r.if_group.pass_texts.emplace_back();
        if (!p.text(r.if_group.pass_texts.back(), "a pass_through text")) return false;
      }
      if (p.more()) {
        // A value is refused too, so else_is_next=1 does not pass.
        if (!p.word(key, value) || key != "else_is_next" || !value.empty())
          return p.fail("expected else_is_next at the end of an if group");
        r.if_group.else_is_next = true;
      }
      return true;
  }
  // Reached only by a payload value that none of the cases above names.
  return p.fail("bad payload kind");
}

}  // namespace

std::optional<ListingRecord> parse_record(std::string_view line, Flavour flavour, std::string& error) {
  // An empty error is how the caller knows a blank line from a bad one, and fail() keeps a message
  // already there, so an old text must not survive into this call.
  error.clear();
  std::vector<Token> tokens;
  if (!tokenize(line, tokens, error)) return std::nullopt;
  if (tokens.empty()) return std::nullopt;
  if (tokens[0].quoted) {
    error = "a line starts with a record name";
    return std::nullopt;
  }
  LineParser p(std::move(tokens), error);
  std::string name, value;
  // Can't fail: there is a first token and it is not quoted.
  p.word(name, value);
  if (!value.empty()) {
    p.fail("a line starts with a record name");
    return std::nullopt;
  }
  unsigned section = 0;
  if (const std::size_t bracket = name.find('['); bracket != std::string::npos) {
    long long n = 0;
    // The test for the closing bracket comes first and keeps the length below from wrapping around
    // for a name that ends in an open one. In name[3] the bracket is at 4 of 7 characters, which
    // leaves one character, the 3.
    if (name.back() != ']' ||
        !parse_number(std::string_view(name).substr(bracket + 1, name.size() - bracket - 2), 0, 15, n)) {
      p.fail("bad section number in '" + name + "'");
      return std::nullopt;
    }
    section = static_cast<unsigned>(n);
    // The table holds names without brackets, so the suffix has to go before the lookup.
    name.resize(bracket);
  }
  const RecordCode* row = find_record_code(name);
  if (row == nullptr) {
    p.fail("unknown record name '" + name + "'");
    return std::nullopt;
  }
  // An explicit [0] passes here and means the same as no number.
  if (row->count == 1 && section != 0) {
    p.fail(name + " has no section number");
    return std::nullopt;
  }
  ListingRecord out;
  // A row stands for consecutive codes, one for each section, starting at its own code.
  out.record = make_record(row->set, static_cast<std::uint8_t>(row->code + section));
  // mod= is optional but has to come straight after the name. Any other bare word, such as
  // offset=auto, already belongs to the payload and is put back.
  if (p.more() && !p.peek_quoted()) {
    const std::size_t save = p.pos_;
    std::string key;
    p.word(key, value);
    if (key == "mod") {
      long long m = 0;
      if (!p.number(value, 0, 0xFF, m, "modifier")) return std::nullopt;
      out.record.modifier = static_cast<std::uint8_t>(m);
    } else {
      p.pos_ = save;
    }
  }
  if (!parse_payload(p, *row, flavour, out)) return std::nullopt;
  if (p.more()) {
    p.fail("unexpected text after the payload of " + name);
    return std::nullopt;
  }
  return out;
}

}  // namespace pardump
