// Option directives: letters for the module header, the comment record, the extra pass and
// the switches the evaluator and the line loop read.
#include "assembler/option_directives.h"

#include "assembler/context.h"
#include "assembler/directives.h"

namespace vasm {

namespace {

// All the quoted pieces of one COMREC line share this limit, since they are appended to the same
// string.
constexpr std::size_t comment_limit = 80;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

bool is_hex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Expects a character that is_hex has accepted: 'f' is upcased and gives 'F' - 'A' + 10 = 15.
unsigned hex_digit(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  return static_cast<unsigned>(upcase_char(c) - 'A' + 10);
}

// One byte value operand with a range check; its low byte.
std::uint8_t eval_byte_operand(Assembler& a, isa::FieldCheck check) {
  // Slot 1 is the one operand_value reads below. A failed expression gives 0, while a value out of
  // range is reported and its low byte still returned.
  a.ops.operand_index = 1;
  a.isa.range.unsigned_allowed = false;
  ExprResult r;
  if (!eval_expression(a, r)) return 0;
  isa::Value v = operand_value(a, r, 1);
  if (!isa::check_field(v, check, a.isa.range)) raise(a, Msg::too_large);
  return v.bytes[0];
}

// One COMREC text after its opening quote; false on a syntax error.
bool comrec_text(Assembler& a, std::string& out) {
  const std::string_view s = a.src.line;
  // Works on the line's own cursor, left just past the closing quote on success, and appends to
  // `out`, so joined pieces build up one text. The '\n' at the end of the line keeps the scan
  // inside it.
  std::size_t& p = a.line.cursor;
  for (;;) {
    char c = s[p];
    if (c == '\n') return false;
    if (c == '"') {
      ++p;
      return true;
    }
    // Tested after the closing quote, so a text of exactly 80 characters still passes and an 81st
    // fails.
    if (out.size() >= comment_limit) return false;
    ++p;
    if (c == '\\') {
      const char e = s[p];
      if (e == '\n') return false;
      ++p;
      switch (e) {
        case '"': case '\'': case '?': case '\\': c = e; break;
        case 'a': c = '\a'; break;
        case 'b': c = '\b'; break;
        case 'f': c = '\f'; break;
        case 'n': c = '\n'; break;
        case 'r': c = '\r'; break;
        case 't': c = '\t'; break;
        case 'v': c = '\v'; break;
        case 'x': case 'X':
          // Needs two hex digits: \x41 gives 4 * 16 + 1 = 65. The second is looked at only when
          // the first is a digit, so the scan cannot run past '\n'.
          if (!is_hex(s[p]) || !is_hex(s[p + 1])) return false;
          c = static_cast<char>(hex_digit(s[p]) * 16 + hex_digit(s[p + 1]));
          p += 2;
          break;
        default: {
          // Steps back because `e` is itself the first octal digit. Exactly three are required:
          // \101 gives 65, and an unknown escape letter fails the digit test here.
          --p;
          unsigned v = 0;
          for (int i = 0; i < 3; ++i) {
            if (s[p] < '0' || s[p] > '7') return false;
            v = v * 8 + static_cast<unsigned>(s[p] - '0');
            ++p;
          }
          c = static_cast<char>(v & 0xFF);
        }
      }
    }
    out.push_back(c);
  }
}

void switch_directive(Assembler& a, bool& flag) {
  a.line.list_no_address = true;
  flag = parse_on_off(a) == 1;
}

}  // namespace

void options_directive(Assembler& a) {
  a.line.list_no_address = true;
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  auto& list = a.obj.option_list;
  // Pass 2 goes on from option_fill, so a second OPTIONS line adds its letters behind the first;
  // in other passes a line starts at place 0.
  std::size_t at = a.pass.pass_number == 2 ? a.opt.option_fill : 0;
  auto store = [&](char c) {
    // The loop tests for room once per option, but SM stores two letters. With one place left the
    // M is dropped here and `at` ends one past the list, which is why option_fill is clamped
    // below.
    if (at < list.size()) list[at] = static_cast<std::uint8_t>(c);
    ++at;
  };
  while (s[p] != '\n' && s[p] != ';' && at < list.size()) {
    const char c = s[p++];
    switch (upcase_char(c)) {
      case '1': case '2': case '3': case 'A': case 'D': case 'G': case 'H': case 'P': case 'R':
      case 'T': case 'X':
        store(c);
        break;
      case 'C': case 'M': case 'N': case 'Z':
        store(c);
        a.obj.debug_block_flag = true;
        break;
      case 'E':
        store(c);
        a.obj.debug_block_flag = true;
        // With seg_size no longer 0, org_directive stops holding origins to 16 bits.
        a.obj.seg_size = 2;
        break;
      case 'S':
        store(c);
        if (upcase_char(s[p]) == 'M') {
          store(s[p++]);
          a.obj.debug_block_flag = true;
        }
        break;
      default:
        raise(a, Msg::illegal_argument);
        // A refused letter still uses up its place, so the letters after it keep their positions.
        ++at;
    }
    while (is_blank(s[p])) ++p;
    // The comma is optional: "A,D", "A D" and "AD" store the same letters.
    if (s[p] == ',') ++p;
    while (is_blank(s[p])) ++p;
  }
  a.opt.option_fill = std::min(at, list.size());
  while (s[p] != '\n' && s[p] != ';') ++p;
}

void symbols_directive(Assembler& a) {
  a.line.list_no_address = true;
  a.obj.debug_block_flag = true;
}

void recsize_directive(Assembler& a) {
  a.line.list_no_address = true;
  const std::uint8_t v = eval_byte_operand(a, isa::FieldCheck::byte);
  if (v == 0) raise(a, Msg::illegal_argument);
  a.obj.recsize = v;
}

void fillchar_directive(Assembler& a) {
  a.line.list_no_address = true;
  a.obj.fillchar = eval_byte_operand(a, isa::FieldCheck::sbyte);
}

void comrec_directive(Assembler& a) {
  a.line.list_no_address = true;
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  if (s[p] != '"') {
    raise(a, Msg::syntax_error);
    return;
  }
  ++p;
  std::string text;
  for (;;) {
    if (!comrec_text(a, text)) {
      raise(a, Msg::syntax_error);
      // Parks the cursor on the last character of the line; the text gathered so far is still
      // stored below.
      p = s.size() - 1;
      break;
    }
    while (!is_blank(s[p]) && s[p] != '\n' && s[p] != '"' && s[p] != '|') ++p;
    // Both "ab"|"cd" and "ab""cd" give abcd: a '|' must have a quote directly behind it, and a
    // quote without '|' also opens the next piece.
    if (s[p] == '|') {
      ++p;
      if (s[p] != '"') {
        raise(a, Msg::syntax_error);
        break;
      }
    }
    if (s[p] != '"') break;
    ++p;
  }
  if (text.size() > comment_limit) text.resize(comment_limit);
  a.obj.line.comment_text = text;
  a.obj.line.comment_flag = true;
}

void passes_directive(Assembler& a) {
  a.line.list_no_address = true;
  if (current_char(a) != '3') {
    raise(a, Msg::illegal_argument);
    return;
  }
  ++a.line.cursor;
  // The -3 option and UNRESOLVED EXTERNAL set this same flag.
  a.sw.extra_pass_flag = true;
}

void radix_directive(Assembler& a) {
  a.line.list_no_address = true;
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  // Decimal is held as 0: D, 10 and an empty operand leave it so, as does a refused argument.
  unsigned radix = 0;
  if (!is_separator(s[p])) {
    const char c = upcase_char(s[p++]);
    switch (c) {
      case '2': case 'B': radix = 2; break;
      case '8': case 'O': case 'Q': radix = 8; break;
      case 'D': radix = 0; break;
      case 'H': radix = 16; break;
      case '1':
        if (s[p] == '0') {
          ++p;
        } else if (s[p] == '6') {
          ++p;
          radix = 16;
        } else {
          raise(a, Msg::illegal_argument);
        }
        break;
      default:
        raise(a, Msg::illegal_argument);
    }
  }
  a.expr_settings.radix = radix;
}

void leadzero_directive(Assembler& a) { switch_directive(a, a.expr_settings.leadzero); }
void twochar_directive(Assembler& a) { switch_directive(a, a.expr_settings.twochar); }
void squote_directive(Assembler& a) { switch_directive(a, a.expr_settings.squote); }
void spaces_directive(Assembler& a) { switch_directive(a, a.expr_settings.spaces); }
void longchk_directive(Assembler& a) { switch_directive(a, a.isa.range.long_check); }

void case_sensitive_directive(Assembler& a) { a.sym.case_sensitive = parse_yes_no(a) == 1; }

void llchar_directive(Assembler& a) {
  a.line.list_no_address = true;
  const char c = current_char(a);
  if (c == '\n') {
    raise(a, Msg::illegal_label_1st_character);
    return;
  }
  a.sym.local_label_char = c;
  ++a.line.cursor;
}

void debug_directive(Assembler& a) {
  a.line.list_no_address = true;
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  const std::size_t start = p;
  while (!is_separator(s[p])) ++p;
  std::string word(s.substr(start, p - start));
  for (char& c : word) c = upcase_char(c);
  if (word != "ASM") {
    raise(a, Msg::illegal_argument);
    return;
  }
  a.sw.source_pos_flag = true;
}

}  // namespace vasm
