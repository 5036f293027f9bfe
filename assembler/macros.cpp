// The macro processor: MACRO stores a body with its formals as parameter bytes, a call pushes
// the caller's frame and the line loop then takes expanded lines until ENDM pops it.
#include "assembler/macros.h"

#include <cctype>
#include <cstdio>

#include "assembler/context.h"
#include "assembler/directives.h"

namespace vasm {

namespace {

// Stores macro definitions and turns calls into source lines. macro_directive opens a definition
// and store_macro_line collects its body, with formals replaced by bytes from param_base up;
// macro_call then saves the current frame on a stack and makes the called macro current.
// next_macro_line puts one expanded line at a time into a.src.line until endm_directive or
// macexit_directive brings the saved frame back. Definitions outlast a pass, while
// definitions_seen and macro_call_count restart in each, so that expansion numbers agree between
// passes. The parsing loops rely on a line feed at the end of the line.
constexpr unsigned char param_base = 0x80;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Characters of a name or number inside a body line; everything else separates words.
bool is_word_char(char c) {
  // '#' and the operators separate words, so a formal X is found in "#X" and "X+1", but not in
  // "$X" or "X_1".
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '?' || c == '$' || c == '&';
}

bool is_param(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= param_base && u < param_base + max_formals;
}

std::size_t list_of(std::string_view name) {
  // Names that do not start with a letter share list 26. Case is ignored in choosing the list but
  // not in find_macro, which compares names exactly.
  if (name.empty()) return 26;
  const char c = upcase_char(name.front());
  return (c >= 'A' && c <= 'Z') ? static_cast<std::size_t>(c - 'A') : 26;
}

// The operation of a body line is ENDM or MACEND (after a column-1 label and one '.').
bool is_endm_line(std::string_view s) {
  // A word in column 1 is taken as a label: "L1: .ENDM" ends a macro, while "ENDM" at the very
  // start of a line does not.
  std::size_t p = 0;
  if (!is_blank(s[0]) && s[0] != '\n') {
    while (!is_blank(s[p]) && s[p] != '\n' && s[p] != ':') ++p;
    if (s[p] == ':') ++p;
  }
  while (is_blank(s[p])) ++p;
  if (s[p] == '.') ++p;
  std::size_t e = p;
  while (std::isalpha(static_cast<unsigned char>(s[e]))) ++e;
  std::string word(s.substr(p, e - p));
  for (char& c : word) c = upcase_char(c);
  const char after = s[e];
  return (word == "ENDM" || word == "MACEND") && (after == '\t' || after == '\n' || after == ' ' || after == ';');
}

// Argument n (1-based) of an argument text. False when the arguments end before it.
bool find_argument(Assembler& a, const std::string& args, unsigned n, std::string& out) {
  // The text is walked from its start for each lookup. "A,,C" and "A," both have an empty second
  // argument, which counts as present. "A B,C" has just one argument, as no separator follows the
  // blank.
  const MacroState& m = a.mac;
  const char sep = m.macro_separator;
  std::size_t p = 0;
  bool after_sep = false;
  auto ends_plain = [&](char c) { return c == sep || is_blank(c) || c == ';' || c == '\n'; };
  for (unsigned i = 1;; ++i) {
    while (is_blank(args[p])) ++p;
    std::string text;
    const char c = args[p];
    if (c == '\n' || c == ';') {
      if (!after_sep) return false;
    } else if (c == sep) {
      // An empty argument: nothing is substituted.
    } else if (c == '\'' || c == '"') {
      text.push_back(c);
      ++p;
      while (args[p] != '\n') {
        if (args[p] == c) {
          // A doubled quote is copied as two characters, so the quoting stays intact in the
          // expanded line.
          if (args[p + 1] == c) {
            text.append(2, c);
            p += 2;
            continue;
          }
          text.push_back(c);
          ++p;
          break;
        }
        text.push_back(args[p++]);
      }
      while (!ends_plain(args[p])) text.push_back(args[p++]);
    } else if (m.macro_delim_on && m.macro_delim_open != '\0' && c == m.macro_delim_open) {
      ++p;
      while (args[p] != m.macro_delim_close) {
        if (args[p] == '\n') {
          raise(a, Msg::missing_macro_delimiter);
          break;
        }
        text.push_back(args[p++]);
      }
      // After the missing-delimiter error p stands on the line feed and stays there.
      if (args[p] == m.macro_delim_close) ++p;
    } else if (c == '(') {
      // A separator inside balanced parentheses does not split: "(A,B),C" has "(A,B)" as its first
      // argument.
      int depth = 0;
      while (args[p] != '\n') {
        const char d = args[p];
        text.push_back(d);
        ++p;
        if (d == '(') ++depth;
        if (d == ')' && --depth == 0) break;
      }
      while (!ends_plain(args[p])) text.push_back(args[p++]);
    } else {
      while (!ends_plain(args[p])) text.push_back(args[p++]);
    }
    if (i == n) {
      out = std::move(text);
      return true;
    }
    while (is_blank(args[p])) ++p;
    if (args[p] != sep) return false;
    ++p;
    after_sep = true;
  }
}

void substitute(Assembler& a, unsigned char param, std::string& out) {
  std::string arg;
  // Byte 0x82 asks for argument 3. A missing argument expands to nothing; it is an error when
  // arg_check is on, except while a conditional is skipping lines.
  if (find_argument(a, a.mac.current.args, static_cast<unsigned>(param - param_base) + 1, arg)) {
    out += arg;
  } else if (a.mac.arg_check && !a.pass.cond_off) {
    raise(a, Msg::not_enough_parameters);
  }
}

// "|<expr>": the expression's low 32 bits in decimal.
std::string expression_text(Assembler& a, const std::string& expr) {
  // The evaluator works on a.src.line at the cursor, so both are borrowed and then put back, after
  // a failure too. The saved line must be a copy because the original is overwritten.
  std::string saved_line(a.src.line.view());
  const std::size_t saved_cursor = a.line.cursor;
  a.src.line = expr + "\n";
  a.line.cursor = 0;
  ExprResult r;
  const bool ok = eval_expression(a, r);
  a.src.line = std::move(saved_line);
  a.line.cursor = saved_cursor;
  if (!ok) return {};
  const auto low = static_cast<std::uint32_t>(r.value.low64());
  // The low 32 bits are taken as signed, so FFFFFFFF hex becomes -1.
  return std::to_string(static_cast<long>(static_cast<std::int32_t>(low)));
}

// Every word ending in '#' (not after a blank, TAB, separator, quote or '#') takes the
// expansion number in four digits.
void make_unique_labels(std::string& line, unsigned number, char sep) {
  char digits[8];
  // Call 10000 gives 0000, and from 10001 on the numbers repeat.
  std::snprintf(digits, sizeof digits, "%04u", number % 10000);
  char quote = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
      continue;
    }
    if (c == ';' || c == '\n') break;
    if (c != '#' || i == 0) continue;
    const char prev = line[i - 1];
    const char next = i + 1 < line.size() ? line[i + 1] : '\n';
    // In "LDA #5" the '#' follows a blank and stays; "LOOP#" in call 12 becomes "LOOP0012".
    if (is_blank(prev) || prev == sep || prev == '\'' || prev == '"' || prev == '#') continue;
    if (is_word_char(next) || next == '#') continue;
    line.replace(i, 1, digits, 4);
    // Four digits took the place of one character, so i moves on to the last of them.
    i += 3;
  }
}

// IFMA and IFNMA read the innermost call through the conditional state; every change of
// the frame, the separator or the delimiters is passed on here.
void share_call(Assembler& a) {
  const MacroState& m = a.mac;
  CondState& c = a.cond;
  c.in_macro_call = m.current.def != nullptr;
  c.macro_call_args = m.current.args;
  c.macro_separator = m.macro_separator;
  c.macro_delim_on = m.macro_delim_on;
  c.macro_delim_open = m.macro_delim_open;
  c.macro_delim_close = m.macro_delim_close;
}

void pop_frame(Assembler& a) {
  MacroState& m = a.mac;
  if (m.stack.empty()) {
    m.current = MacroFrame{};
  } else {
    // The size is taken off while the frame is still on the stack, mirroring the addition in
    // macro_call.
    m.stack_bytes -= m.stack.back().saved_bytes();
    m.current = std::move(m.stack.back());
    m.stack.pop_back();
  }
  // The outermost call saved a frame without a definition, so bringing that one back ends the
  // expansion.
  m.macro_expanding = m.current.def != nullptr;
  share_call(a);
}

}  // namespace

void init_macros(Assembler& a) {
  for (auto& list : a.mac.lists) list.clear();
  // storing points into one of the lists and must not outlive their clearing.
  a.mac.storing = nullptr;
  a.mac.formals.clear();
}

// Separator and delimiters return to their defaults so that calls early in the source are read
// alike in each pass. The lists are kept, because the later passes expand the bodies stored in
// pass 1.
void begin_pass_macros(Assembler& a) {
  MacroState& m = a.mac;
  m.macro_defining = false;
  m.macro_expanding = false;
  m.storing = nullptr;
  m.current = MacroFrame{};
  m.stack.clear();
  m.stack_bytes = 0;
  m.macro_call_count = 0;
  m.definitions_seen = 0;
  m.macro_separator = ',';
  m.macro_delim_on = false;
  m.macro_delim_open = '\0';
  m.macro_delim_close = '\0';
  share_call(a);
}

const MacroDefinition* find_macro(const Assembler& a, std::string_view name) {
  if (name.empty()) return nullptr;
  // The first definition of a name wins, as later ones are appended behind it.
  for (const MacroDefinition& d : a.mac.lists[list_of(name)]) {
    if (d.name == name) return &d;
  }
  return nullptr;
}

// False means there is no such macro. True means the line was a call, even when the stack
// overflowed and nothing will be expanded.
bool macro_call(Assembler& a, std::string_view /*upper_cased*/) {
  const std::string_view written = a.line.operation_as_written;
  const MacroDefinition* def = find_macro(a, written.substr(0, max_name));
  if (def == nullptr) return false;
  MacroState& m = a.mac;
  // A call ahead of the definition was no macro call in pass 1: assembling its expansion now
  // would shift every later address and expansion number, so the expansion is listed only.
  const bool ahead = def->ordinal > m.definitions_seen;
  if (ahead) raise(a, Msg::macro_not_defined_yet);

  // The call's operand text up to ';' or the line end; quoted texts and delimited groups whole.
  const std::string_view s = a.src.line;
  std::size_t p = a.line.operand_start;
  std::string args;
  while (s[p] != '\n' && s[p] != ';') {
    const char c = s[p];
    char close = 0;
    // Inside quotes or delimiters ';' does not end the operand. A doubled quote needs no case of
    // its own: 'A''B' is read as two quoted texts in a row.
    if (c == '\'' || c == '"') close = c;
    if (m.macro_delim_on && m.macro_delim_open != '\0' && c == m.macro_delim_open) close = m.macro_delim_close;
    args.push_back(c);
    ++p;
    if (close == 0) continue;
    while (s[p] != '\n') {
      args.push_back(s[p]);
      if (s[p++] == close) break;
    }
  }
  // This line feed is what stops the scans in find_argument.
  args.push_back('\n');
  a.line.cursor = p;
  a.line.list_storage_line = true;  // LINKLIST record 17

  // The limit also ends a macro that keeps calling itself.
  if (m.stack_bytes + m.current.saved_bytes() > macro_stack_size) {
    raise(a, Msg::macro_stack_overflow);
    a.pass.write_error = true;
    return true;
  }
  // Counted before the move, which may empty the frame.
  m.stack_bytes += m.current.saved_bytes();
  m.stack.push_back(std::move(m.current));
  // A call that is listed only takes no number, so the calls after it keep the numbers they had in
  // pass 1.
  if (!ahead) m.macro_call_count += 1;
  MacroFrame f;
  f.def = def;
  f.pos = 0;
  f.shown_only = ahead;
  f.call_number = ahead ? 0 : m.macro_call_count;
  // The conditional state at the call is kept for macexit_directive to return to.
  f.cond_depth = a.cond.depth;
  f.cond_live_depth = a.cond.live_depth;
  f.cond_nested_off = a.cond.nested_off;
  f.args = std::move(args);
  m.current = std::move(f);
  m.macro_expanding = true;
  share_call(a);
  return true;
}

void show_macro_line(Assembler& a) {
  a.line.list_no_address = true;
  // Pass 1 read no such line: the stamps of the labels that follow must stay those of pass 1.
  a.line.lines_read -= 1;
  // An ENDM that is merely shown does not reach endm_directive, so its frame is popped here.
  if (is_endm_line(a.src.line)) pop_frame(a);
}

void store_macro_line(Assembler& a) {
  MacroState& m = a.mac;
  const std::string_view s = a.src.line;
  a.line.list_no_address = true;
  // The first ENDM line ends the definition; MACRO lines inside the body are not counted.
  const bool ends = is_endm_line(s);
  if (ends) m.macro_defining = false;
  if (m.storing == nullptr) return;  // the later passes only watch for ENDM

  std::string& body = m.storing->body;
  if (m.formals.empty()) {
    body += s;
  } else {
    std::size_t p = 0;
    char quote = 0;
    while (p < s.size() && s[p] != '\n') {
      const char c = s[p];
      if (quote == 0 && c == ';') {
        // Comments are kept as written.
        body.append(s, p, s.find('\n', p) - p);
        p = s.find('\n', p);
        break;
      }
      if (!is_word_char(c) && c != '\'' && c != '"') {
        body.push_back(c);
        ++p;
        continue;
      }
      // A word; a quoted text belongs to the word it stands in.
      std::string word;
      bool quoted = false;
      while (p < s.size() && s[p] != '\n') {
        const char d = s[p];
        if (d == '\'' || d == '"') {
          quoted = true;
          word.push_back(d);
          ++p;
          while (s[p] != '\n' && s[p] != d) word.push_back(s[p++]);
          if (s[p] == d) word.push_back(s[p++]);
          continue;
        }
        if (!is_word_char(d)) break;
        word.push_back(d);
        ++p;
      }
      std::size_t n = 0;
      // A word with a quoted part is stored as written, so a formal's name inside quotes is not
      // replaced.
      if (!quoted) {
        for (; n < m.formals.size(); ++n) {
          if (m.formals[n] == word) break;
        }
      } else {
        n = m.formals.size();
      }
      if (n < m.formals.size()) {
        // With formals A and B, the word B is stored as the byte 0x81.
        body.push_back(static_cast<char>(param_base + n));
      } else {
        body += word;
      }
    }
    body.push_back('\n');
  }
  if (ends) {
    // The ENDM line is itself part of the body. The mark behind it is read when an expansion runs
    // on past ENDM, which next_macro_line treats as fatal.
    body.push_back(body_end_mark);
    body.push_back('\n');
    m.storing = nullptr;
  }
}

bool next_macro_line(Assembler& a) {
  MacroState& m = a.mac;
  MacroFrame& f = m.current;
  const std::string& body = f.def->body;
  std::size_t e = body.find('\n', f.pos);
  if (e == std::string::npos) e = body.size();
  const std::string raw = body.substr(f.pos, e - f.pos);
  f.pos = e + 1;
  // An empty line within the body is valid. In a body of 10 characters, a blank last line leaves
  // pos at 10, while reading past the end gives 11.
  if (raw.empty() ? f.pos > body.size() : raw[0] == body_end_mark) {
    console_write(a, "        ***** UNEXPECTED END OF MACRO DETECTED *****\n");
    a.pass.write_error = true;
    a.pass.fatal = true;
    return false;
  }

  std::string out;
  char quote = 0;
  bool comment = false;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    if (comment) {
      out.push_back(c);
      continue;
    }
    // Argument text goes straight to the output, so a quote, ';' or '|' in it does not change how
    // the rest of the body line is scanned.
    if (is_param(c)) {
      substitute(a, static_cast<unsigned char>(c), out);
      continue;
    }
    if (quote != 0) {
      if (c == quote) quote = 0;
      out.push_back(c);
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';') {
      comment = true;
    } else if (c == '|') {
      // With 2 as the argument for X, "|<X+1>" becomes 3: arguments are put into the expression
      // before it is evaluated. A bar without '<' after it is dropped.
      if (i + 1 < raw.size() && raw[i + 1] == '<') {
        std::string expr;
        std::size_t j = i + 2;
        for (; j < raw.size() && raw[j] != '>'; ++j) {
          if (is_param(raw[j])) {
            substitute(a, static_cast<unsigned char>(raw[j]), expr);
          } else {
            expr.push_back(raw[j]);
          }
        }
        if (j >= raw.size()) {
          raise(a, Msg::missing_right_angle_bracket);
          i = raw.size();
          break;
        }
        out += expression_text(a, expr);
        // j stands on '>', which the loop's own step then passes.
        i = j;
      }
      continue;
    }
    out.push_back(c);
  }
  // Cut before the line feed is added, so that a long line keeps its end.
  if (out.size() > max_line_length) out.resize(max_line_length);
  out.push_back('\n');
  // Done after substitution, so a '#' directly behind a formal can be numbered: "X#" with L for X
  // gives "L0012" in call 12.
  make_unique_labels(out, f.call_number, m.macro_separator);
  a.src.line = std::move(out);
  a.line.from_macro = true;
  if (!a.lst.list_macro_switch) a.line.no_list = true;
  return true;
}

void macro_directive(Assembler& a) {
  MacroState& m = a.mac;
  LineState& l = a.line;
  l.list_no_address = true;
  // Set ahead of the label check, so that the body of an unnamed macro is still passed over up to
  // ENDM. With storing null nothing of it is kept.
  m.macro_defining = true;
  m.storing = nullptr;
  const std::string_view s = a.src.line;
  const std::size_t operand = l.cursor;
  l.cursor = s.size() - 1;
  if (!l.has_label) {
    raise(a, Msg::macro_name_on_same_line);
    return;
  }
  // The formal names, separated by the macro separator, up to ';' or the line end.
  m.formals.clear();
  std::size_t p = operand;
  bool too_many = false;
  while (s[p] != '\n' && s[p] != ';') {
    while (is_blank(s[p])) ++p;
    std::size_t e = p;
    while (s[e] != m.macro_separator && s[e] != ';' && s[e] != '\n') ++e;
    std::size_t t = e;
    while (t > p && is_blank(s[t - 1])) --t;
    // Empty names are skipped: "A,,B" makes A formal 1 and B formal 2.
    if (t > p) {
      if (m.formals.size() < max_formals) {
        m.formals.emplace_back(s.substr(p, t - p));
      } else {
        too_many = true;
      }
    }
    p = s[e] == m.macro_separator ? e + 1 : e;
  }
  if (too_many) raise(a, Msg::illegal_argument);

  // Counted before the pass is looked at, since the count must arrive at the same ordinal on the
  // same MACRO line in each pass.
  m.definitions_seen += 1;
  if (a.pass.pass_number == 2) {
    const MacroDefinition* d = find_macro(a, l.label);
    // At the first definition of a name the ordinal equals the count; a smaller one means that
    // this line defines the name again.
    if (d != nullptr && d->ordinal < m.definitions_seen) raise(a, Msg::macro_previously_defined);
    return;
  }
  if (a.pass.pass_count != 1) return;  // the extra pass finds the definitions of pass 1

  auto& list = m.lists[list_of(l.label)];
  MacroDefinition d;
  d.name = l.label;
  d.ordinal = m.definitions_seen;
  list.push_back(std::move(d));
  // storing, like def in the frames, is a plain pointer to the element, so the list must not move
  // its elements when it grows.
  m.storing = &list.back();
}

void endm_directive(Assembler& a) {
  if (!a.mac.macro_expanding) {
    raise(a, Msg::endm_outside_macro);
    return;
  }
  pop_frame(a);
  if (!a.lst.list_macro_switch) a.line.no_list = true;
  a.line.list_storage_line = true;  // LINKLIST record 17
}

void macexit_directive(Assembler& a) {
  MacroState& m = a.mac;
  a.line.list_cond_depth = true;
  if (!m.macro_expanding) {
    raise(a, Msg::endm_outside_macro);
    return;
  }
  CondState& c = a.cond;
  // A macro called at depth 1 and left from inside two IFs is at depth 3, and two steps bring it
  // back. The ENDIF lines in the rest of the body are not read, so nothing else would close those
  // levels.
  while (c.depth > m.current.cond_depth) {
    a.pass.cond_off = false;
    c.depth -= 1;
  }
  c.live_depth = m.current.cond_live_depth;
  c.nested_off = m.current.cond_nested_off;
  pop_frame(a);
}

void macfirst_directive(Assembler& a) {
  a.line.list_no_address = true;
  a.mac.macro_first = parse_on_off(a) == 1;
}

namespace {

void read_macdelim(Assembler& a) {
  MacroState& m = a.mac;
  a.line.list_no_address = true;
  m.macro_delim_on = true;
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  const char c = s[p];
  if (c == '(' || c == '[' || c == '{') {
    m.macro_delim_open = c;
    // In ASCII ']' and '}' come two codes after their opening characters, but ')' just one.
    m.macro_delim_close = c == '(' ? ')' : static_cast<char>(c + 2);
    ++p;
    return;
  }
  // ON brings back the pair set earlier, which OFF leaves in place. With no pair set yet the
  // opening character is '\0', which find_argument and macro_call test for.
  if (upcase_char(c) == 'O' && upcase_char(s[p + 1]) == 'N' && is_separator(s[p + 2])) {
    p += 2;
    return;
  }
  // The tests stop at the first mismatch, so the line feed keeps these reads inside the line.
  if (upcase_char(c) == 'O' && upcase_char(s[p + 1]) == 'F' && upcase_char(s[p + 2]) == 'F' &&
      is_separator(s[p + 3])) {
    p += 3;
    m.macro_delim_on = false;
    return;
  }
  raise(a, Msg::illegal_argument);
  p = s.size() - 1;
}

}  // namespace

void macdelim_directive(Assembler& a) {
  // read_macdelim returns from several places; sharing the state here covers them together.
  read_macdelim(a);
  share_call(a);
}

void macsep_directive(Assembler& a) {
  a.line.list_no_address = true;
  const std::string_view s = a.src.line;
  std::size_t& p = a.line.cursor;
  if (s[p] == '\n') {
    raise(a, Msg::illegal_argument);
    return;
  }
  // Exactly one character is taken, whatever it is. At a line end the error above leaves the old
  // separator in force.
  a.mac.macro_separator = s[p++];
  share_call(a);
}

void argchk_directive(Assembler& a) {
  a.line.list_no_address = true;
  a.mac.arg_check = parse_on_off(a) == 1;
}

}  // namespace vasm
