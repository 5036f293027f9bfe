// The C source tracker: line catch-up, token search and the scans to a statement's first
// character or to the delimiter that ends it.
#include "parser/statements/source_tracker.h"

#include "pass_support/input_file.h"

namespace vccpa {

namespace {

// The C file is read whole; a larger file is refused like a missing one.
constexpr std::size_t source_size_limit = 64u << 20;

struct Walker {
  SourceTracker& t;
  std::size_t size() const { return t.text.size(); }
  // The byte at the position; past the end a LF, so that every scan stops there.
  char byte() const { return t.position < size() ? t.text[t.position] : '\n'; }
  bool at_end() const { return t.position >= size(); }
  // A line ends at a LF, a CR LF pair or a lone CR: the byte at i ends one when it is a LF or
  // a CR not followed by a LF, so that a CR LF pair counts once.
  bool line_end_at(std::size_t i) const {
    const char c = t.text[i];
    return c == '\n' || (c == '\r' && (i + 1 >= size() || t.text[i + 1] != '\n'));
  }
  void forward() {
    if (at_end()) return;
    if (line_end_at(t.position)) ++t.c_line;
    ++t.position;
  }
  // One byte back; false at the first byte of the file.
  bool backward() {
    if (t.position == 0) return false;
    --t.position;
    if (line_end_at(t.position)) --t.c_line;
    return true;
  }
  // The byte at the position lies in a comment.
  bool in_comment() const { return t.position < t.comment.size() && t.comment[t.position]; }
};

// The comment flags of the text: "/*" to "*/" and "//" to the line's end, found outside
// strings and character constants (a backslash escapes the byte after it in those).
void mark_comments(SourceTracker& t) {
  const std::string& s = t.text;
  t.comment.assign(s.size(), false);
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    const char next = i + 1 < s.size() ? s[i + 1] : '\0';
    if (c == '/' && next == '*') {
      const std::size_t close = s.find("*/", i + 2);
      const std::size_t end = close == std::string::npos ? s.size() : close + 2;
      for (; i < end; ++i) t.comment[i] = true;
    } else if (c == '/' && next == '/') {
      for (; i < s.size() && s[i] != '\n' && s[i] != '\r'; ++i) t.comment[i] = true;
    } else if (c == '"' || c == '\'') {
      for (++i; i < s.size() && s[i] != c && s[i] != '\n'; ++i) {
        if (s[i] == '\\') ++i;
      }
      ++i;
    } else {
      ++i;
    }
  }
}

bool start_delimiter(char c) { return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '{' || c == '\n' || c == '\r'; }
bool end_delimiter(char c) { return c == ')' || c == ':' || c == ';' || c == '}' || c == '\n' || c == '\r'; }

// Step over a quoted stretch from its opening quote to past its closing quote or LF.
void skip_quoted(SourceTracker& t, char quote) {
  ++t.position;
  while (t.position < t.text.size()) {
    const char c = t.text[t.position++];
    if (c == quote || c == '\n') return;
  }
}

// Forward to the target character on the current line; back to the search start when the
// line ends first.
void token_search(Walker& w, std::size_t start_position, int start_line, char target) {
  SourceTracker& t = w.t;
  for (;;) {
    const char c = w.byte();
    if (c == '\n' && target == '\n' && !w.at_end()) return;  // the statement ends with its line
    if (w.at_end() || c == '\n') {
      t.position = start_position;
      t.c_line = start_line;
      return;
    }
    if (w.in_comment()) {
      w.forward();
      continue;
    }
    if (c == '"' || c == '\'') {
      skip_quoted(t, c);
      continue;
    }
    if (c == target) return;
    w.forward();
  }
}

}  // namespace

void close_source(SourceTracker& t) {
  t.open = false;
  t.text.clear();
  t.comment.clear();
  t.position = 0;
  t.c_line = 1;
}

bool open_source(SourceTracker& t, const std::string& name) {
  close_source(t);
  std::string text;
  std::string error;
  if (pass_support::read_input_file(name, source_size_limit, text, error) != pass_support::input_read::read) return false;
  t.text = std::move(text);
  t.open = true;
  return true;
}

std::uint32_t track_source(SourceTracker& t, track_mode mode, int line_number, char target) {
  if (!t.open) return 0;
  if (t.comment.size() != t.text.size()) mark_comments(t);
  Walker w{t};
  std::size_t p0 = t.position;
  // Line catch-up.
  while (t.c_line < line_number && !w.at_end()) w.forward();
  const std::size_t start_position = t.position;
  const int start_line = t.c_line;
  token_search(w, start_position, start_line, target);
  const std::size_t found = t.position;
  if (mode != track_mode::end) {
    // Back to the byte before the statement's text: a delimiter, or the end of a comment.
    while (!start_delimiter(w.byte()) && !w.in_comment()) {
      if (!w.backward()) return static_cast<std::uint32_t>(t.position);  // stays on the first byte
    }
    w.forward();
    const auto skip_blanks = [&] {
      while (!w.at_end() && (w.byte() == ' ' || w.byte() == '\t')) w.forward();
    };
    skip_blanks();
    // A '(' before the parser's character ("for (i = 0") opens the clause; it is not the
    // statement's.
    while (t.position < found && w.byte() == '(') {
      w.forward();
      skip_blanks();
    }
    // A condition's text is inside its parentheses. The tracker stays on the '(', where the
    // search for the condition's end starts as for any statement's.
    if (mode == track_mode::condition && w.byte() == '(') {
      const std::size_t parenthesis = t.position;
      w.forward();
      skip_blanks();
      const auto inside = static_cast<std::uint32_t>(t.position);
      while (t.position > parenthesis) w.backward();
      return inside;
    }
  } else {
    for (;;) {
      bool restarted = false;
      while (!end_delimiter(w.byte()) || w.in_comment()) {
        if (!w.backward()) break;
        if (t.position == p0) {
          // Back where the tracker stood: the delimiter is further on.
          w.forward();
          p0 = t.position;
          w.forward();
          token_search(w, start_position, start_line, target);
          restarted = true;
          break;
        }
      }
      if (!restarted) break;
    }
    // A clause that ends its line ("for (...; j = j + 1)" before the body's line) ends at its
    // ')' (or the ';', ':' or '}' it has) when only blanks and comments follow it there, not at
    // the line end.
    if (!w.at_end() && (w.byte() == '\n' || w.byte() == '\r')) {
      const std::size_t line_end = t.position;
      while (t.position > p0 + 1) {
        w.backward();
        const char b = w.byte();
        if (w.in_comment() || b == ' ' || b == '\t' || b == '\r') continue;
        if (b == ')' || b == ';' || b == ':' || b == '}') return static_cast<std::uint32_t>(t.position);
        break;
      }
      while (t.position < line_end) w.forward();
    }
  }
  return static_cast<std::uint32_t>(t.position);
}

}  // namespace vccpa
