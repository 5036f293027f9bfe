// Key scripts of the headless backend: turns script text into keys, menu paths and file answers.
#include "screenkit/key_script.h"

#include <cctype>
#include <charconv>

#include "screenkit/keys.h"

namespace screenkit {
namespace {

// Turns script text into a KeyScript in two passes: the text is first cut into words that remember
// their line and whether they were quoted, then each word is matched against the key table or the
// keywords that take arguments. Everything is gathered in a local KeyScript and moved to the
// caller's only after the last word is accepted, so a failed parse leaves `out` untouched and sets
// `error`. Keys and file answers go to separate queues, so their order relative to each other is
// not kept.
struct NamedKey {
  const char* name;
  int code;
};

constexpr NamedKey named_keys[] = {
    {"ENTER", key::enter}, {"ESC", key::esc},     {"LEFT", key::left},     {"RIGHT", key::right},
    {"UP", key::up},       {"DOWN", key::down},   {"HOME", key::home},     {"END", key::end},
    {"PGUP", key::pgup},   {"PGDN", key::pgdn},   {"TAB", key::tab},       {"BACKTAB", key::backtab},
    {"BS", key::backspace}, {"DEL", key::del},    {"INS", key::insert},    {"BREAK", key::brk},
    {"F1", key::f1},       {"F2", key::f1 + 1},   {"F3", key::f1 + 2},     {"F4", key::f1 + 3},
    {"F5", key::f1 + 4},   {"F6", key::f6},
};

// `quoted` keeps the text "ENTER" apart from the key word ENTER: the first becomes five character
// keys, the second one key.
struct Word {
  std::string text;
  bool quoted = false;
  int line = 0;
};

// The whole word must be a number: "12x" stops before its end and fails, and so does a value too
// large for a long.
bool read_number(std::string_view s, long& v) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

bool parse_key_script(std::string_view text, const std::string& origin, KeyScript& out, std::string& error) {
  std::vector<Word> words;
  int line = 1;
  for (std::size_t i = 0; i < text.size();) {
    char c = text[i];
    if (c == '\n') {
      ++line, ++i;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;  // blank, TAB, CR, form feed, vertical tab: all separate words
    } else if (c == '#') {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (c == '"') {
      Word w{"", true, line};
      ++i;
      bool closed = false;
      while (i < text.size() && text[i] != '\n') {
        char d = text[i++];
        // A backslash takes the next character as it is, so \n yields the letter n; just before
        // the line end it is ordinary text.
        if (d == '\\' && i < text.size() && text[i] != '\n') {
          w.text += text[i++];
        } else if (d == '"') {
          closed = true;
          break;
        } else {
          w.text += d;
        }
      }
      if (!closed) {
        error = origin + ":" + std::to_string(line) + ": text not closed by '\"'";
        return false;
      }
      words.push_back(std::move(w));
    } else {
      // Only white space ends a bare word, so '#' or '"' inside one belongs to it: ENTER#x is a
      // single, unknown word.
      Word w{"", false, line};
      while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) w.text += text[i++];
      words.push_back(std::move(w));
    }
  }

  KeyScript s;
  auto fail = [&](const Word& w, const std::string& what) {
    error = origin + ":" + std::to_string(w.line) + ": " + what;
    return false;
  };
  for (std::size_t i = 0; i < words.size(); ++i) {
    const Word& w = words[i];
    if (w.quoted) {
      for (unsigned char ch : w.text) {
        if (ch < 32 || ch == 127) return fail(w, "control character in a text");
        s.events.push_back({key::ch(ch), {}});
      }
      continue;
    }
    bool named = false;
    for (const auto& k : named_keys)
      if (w.text == k.name) {
        s.events.push_back({k.code, {}});
        named = true;
      }
    if (named) continue;
    // `i` moves on only when the number is accepted; a refused word stays in place and is read
    // next as a key word.
    auto next_number = [&](long lo, long hi, long& v) {
      if (i + 1 >= words.size() || words[i + 1].quoted || !read_number(words[i + 1].text, v)) return false;
      if (v < lo || v > hi) return false;
      ++i;
      return true;
    };
    long v = 0;
    if (w.text == "CODE") {
      if (!next_number(1, 0xFFFF, v)) return fail(w, "CODE needs a key code from 1 to 65535");
      s.events.push_back({static_cast<int>(v), {}});
    } else if (w.text == "MENU") {
      // Takes as many numbers as fit: MENU 2 3 ENTER gives the path {2, 3} and then the Enter key,
      // while a fifth number fails as an unknown key.
      ScriptEvent e{key::menu_script, {}};
      while (e.menu_path.size() < 4 && next_number(1, 99, v)) e.menu_path.push_back(static_cast<int>(v));
      if (e.menu_path.empty()) return fail(w, "MENU needs one to four numbers from 1 to 99");
      s.events.push_back(std::move(e));
    } else if (w.text == "FILE") {
      if (i + 1 >= words.size()) return fail(w, "FILE needs a name");
      // The next word is the name whatever it says, so FILE ESC answers with the name "ESC".
      s.file_answers.push_back({FileAnswer::Kind::choose, words[++i].text});
    } else if (w.text == "FILE-CANCEL") {
      s.file_answers.push_back({FileAnswer::Kind::cancel, {}});
    } else if (w.text == "FILE-FAIL") {
      s.file_answers.push_back({FileAnswer::Kind::fail, {}});
    } else if (w.text == "BREAK-AFTER-POLLS") {
      if (!next_number(1, 1000000000, v)) return fail(w, "BREAK-AFTER-POLLS needs a count from 1");
      s.break_after_polls = v;
    } else {
      return fail(w, "unknown key '" + w.text + "'");
    }
  }
  out = std::move(s);
  return true;
}

}  // namespace screenkit
