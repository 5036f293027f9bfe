// Panel file reader: tokenises and checks each statement of a panel file and fills a Panel.
#include "screenkit/panel_file.h"

#include <unistd.h>

#include <cctype>
#include <charconv>
#include <filesystem>
#include <optional>
#include <vector>

#include "pass_support/input_file.h"
#include "screenkit/grid_size.h"

namespace screenkit {
namespace {

// `text` holds the word with its quotes and escapes already removed, so `quoted` is the only trace
// that quotes were there. Statements that insist on a quoted text test it.
struct Token {
  std::string text;
  bool quoted = false;
};

// State shared by the parsing functions for one panel text. `origin` is a reference, so the string
// behind it must outlive the Reader.
struct Reader {
  const std::string& origin;
  int line_no = 0;
  std::string error;

  // Always returns false, so a parser can record the message and give up in one statement: `return
  // r.fail(...)`. The line number comes from `line_no`, which parse_panel advances before it
  // tokenises each line.
  bool fail(const std::string& what) {
    error = origin + ":" + std::to_string(line_no) + ": " + what;
    return false;
  }
};

// Split one line into words and quoted texts; key="text" keeps the key and the text together.
bool tokenize(std::string_view line, std::vector<Token>& out, Reader& r) {
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    Token t;
    // A token ends only at a blank outside quotes. title="Main menu" therefore becomes one token
    // with the text title=Main menu and `quoted` set. An empty pair of quotes still makes a token,
    // with empty text.
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
      if (line[i] == '"') {
        t.quoted = true;
        ++i;
        bool closed = false;
        while (i < line.size()) {
          char c = line[i++];
          // A backslash inside quotes takes the next character as it stands, whatever it is, so \"
          // gives a quote and \n gives a plain n. Outside quotes a backslash has no special
          // meaning.
          if (c == '\\' && i < line.size()) {
            t.text += line[i++];
          } else if (c == '"') {
            closed = true;
            break;
          } else {
            t.text += c;
          }
        }
        if (!closed) return r.fail("text not closed by '\"'");
      } else {
        t.text += line[i++];
      }
    }
    out.push_back(std::move(t));
  }
  return true;
}

// Converts the whole string or nothing. "0x1F" gives 31 and "-5" gives -5, while an empty string
// or a value too big for a long gives nullopt. Ranges are left to get_number.
std::optional<long> number(std::string_view s) {
  long v = 0;
  int base = 10;
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    s.remove_prefix(2);
    base = 16;
  }
  if (s.empty()) return std::nullopt;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
  // Conversion stops at the first character that is not a digit, so the end pointer must be
  // compared too; otherwise "12x" would pass as 12.
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

// On failure `out` keeps its old value and the reason is in the Reader. The range, inclusive at
// both ends, is checked on the long before it is narrowed to int.
bool get_number(Reader& r, std::string_view what, std::string_view s, long lo, long hi, int& out) {
  auto v = number(s);
  if (!v) return r.fail(std::string(what) + " '" + std::string(s) + "' is not a number");
  if (*v < lo || *v > hi)
    return r.fail(std::string(what) + " " + std::to_string(*v) + " is outside " + std::to_string(lo) +
                  " to " + std::to_string(hi));
  out = static_cast<int>(*v);
  return true;
}

bool hot_key(Reader& r, const Token& t, int& out) {
  // A single character other than a digit is a letter key: f and F both become 0x46 shifted left
  // by 8, which is 0x4600. A single digit is excluded here, so hot=5 means key code 5 and not the
  // character 5.
  if (t.text.size() == 1 && !std::isdigit(static_cast<unsigned char>(t.text[0]))) {
    out = std::toupper(static_cast<unsigned char>(t.text[0])) << 8;
    return true;
  }
  return get_number(r, "hot key", t.text, 0, 0xFFFF, out);
}

// Split "key=value" words; plain words are flags.
struct Options {
  std::vector<std::pair<std::string, Token>> kv;
  std::vector<std::string> flags;
};

// Reads the tokens from index `from` on, keeping their order. Since the parsers apply the pairs in
// that order, an option given twice ends up with its last value.
Options split_options(const std::vector<Token>& toks, std::size_t from) {
  Options o;
  for (std::size_t i = from; i < toks.size(); ++i) {
    const auto& t = toks[i];
    // Only the first '=' separates key from value, so title="a=b" gives the key title and the
    // value a=b. A token with no '=' counts as a flag even if it was quoted.
    auto eq = t.text.find('=');
    if (eq == std::string::npos) {
      o.flags.push_back(t.text);
      continue;
    }
    Token v{t.text.substr(eq + 1), t.quoted};
    o.kv.emplace_back(t.text.substr(0, eq), v);
  }
  return o;
}

// Builds the field in a local and adds it to the panel only after every check has passed.
// Statements that refer to a field look it up in the panel, so its field statement must come
// before them.
bool parse_field(Reader& r, const std::vector<Token>& toks, Panel& p) {
  if (toks.size() < 3) return r.fail("field needs a number and a name");
  int n = 0;
  if (!get_number(r, "field number", toks[1].text, 0, 9999, n)) return false;
  // This has to be caught here, because emplace on a map leaves an existing entry alone and would
  // drop the second definition silently.
  if (p.fields.count(n)) return r.fail("field " + std::to_string(n) + " is defined twice");
  Field f;
  f.number = n;
  f.name = toks[2].text;
  Options o = split_options(toks, 3);
  for (const auto& flag : o.flags) {
    if (flag == "frame") f.frame = true;
    else if (flag == "message") f.message = true;
    else if (flag == "prompt") f.message = f.prompt = true;
    else return r.fail("unknown field option '" + flag + "'");
  }
  for (const auto& [k, v] : o.kv) {
    bool ok = true;
    if (k == "row") ok = get_number(r, "row", v.text, 0, grid_rows - 1, f.row);
    else if (k == "col") ok = get_number(r, "col", v.text, 0, grid_cols - 1, f.col);
    else if (k == "w") ok = get_number(r, "width", v.text, 1, grid_cols, f.width);
    else if (k == "h") ok = get_number(r, "height", v.text, 1, grid_rows, f.height);
    else if (k == "attr") ok = get_number(r, "attribute", v.text, 0, 255, f.attr);
    else if (k == "hattr") ok = get_number(r, "attribute", v.text, 0, 255, f.edit_attr);
    else if (k == "max") ok = get_number(r, "max", v.text, 1, 4096, f.max_len);
    else if (k == "title") f.title = v.text;
    else if (k == "text") f.lines.assign(1, v.text);
    else if (k == "kind") {
      static const std::pair<const char*, FieldKind> kinds[] = {
          {"text", FieldKind::text}, {"input", FieldKind::input}, {"choice", FieldKind::choice},
          {"list", FieldKind::list}, {"frame", FieldKind::frame}};
      bool found = false;
      for (const auto& [word, kind] : kinds)
        if (v.text == word) f.kind = kind, found = true;
      if (!found) return r.fail("unknown field kind '" + v.text + "'");
    } else if (k == "valid") {
      static const std::pair<const char*, Validation> kinds[] = {
          {"any", Validation::any}, {"hex", Validation::hex}, {"dec", Validation::dec},
          {"upper", Validation::upper}};
      bool found = false;
      for (const auto& [word, kind] : kinds)
        if (v.text == word) f.valid = kind, found = true;
      if (!found) return r.fail("unknown validation '" + v.text + "'");
    } else {
      return r.fail("unknown field option '" + k + "'");
    }
    if (!ok) return false;
  }
  // Checked after all options are read, as they may come in any order. Row plus height is one past
  // the last row used, so equality still fits: on 25 rows, row 20 with height 5 uses rows 20 to
  // 24.
  if (f.row + f.height > grid_rows || f.col + f.width > grid_cols)
    return r.fail("field " + std::to_string(n) + " does not fit on the screen");
  // The frame lies outside the field's own cells and needs a free row and column on each side,
  // hence the stricter comparison. On 25 rows, row 20 with height 5 fits without a frame, but with
  // one the height can be at most 4.
  if ((f.frame || f.kind == FieldKind::frame) &&
      (f.row == 0 || f.col == 0 || f.row + f.height >= grid_rows || f.col + f.width >= grid_cols))
    return r.fail("the frame of field " + std::to_string(n) + " does not fit on the screen");
  p.fields.emplace(n, std::move(f));
  return true;
}

bool parse_line(Reader& r, const std::vector<Token>& toks, Panel& p) {
  // The text must be quoted even when it is a single word; exactly four tokens are accepted.
  if (toks.size() != 4 || !toks[3].quoted) return r.fail("line needs a field, a line number and a text");
  int n = 0, l = 0;
  if (!get_number(r, "field number", toks[1].text, 0, 9999, n)) return false;
  Field* f = p.field(n);
  if (!f) return r.fail("line names field " + std::to_string(n) + ", which is not defined");
  if (!get_number(r, "line", toks[2].text, 0, f->height - 1, l)) return false;
  if (static_cast<int>(f->lines.size()) <= l) f->lines.resize(static_cast<std::size_t>(l) + 1);
  f->lines[static_cast<std::size_t>(l)] = toks[3].text;
  return true;
}

bool parse_choice(Reader& r, const std::vector<Token>& toks, Panel& p) {
  if (toks.size() < 3) return r.fail("choice needs a field and at least one answer");
  int n = 0;
  if (!get_number(r, "field number", toks[1].text, 0, 9999, n)) return false;
  Field* f = p.field(n);
  if (!f) return r.fail("choice names field " + std::to_string(n) + ", which is not defined");
  for (std::size_t i = 2; i < toks.size(); ++i) {
    if (!toks[i].quoted) return r.fail("answers of a choice are quoted texts");
    // Answers are appended, so a second choice statement for the same field extends its list.
    f->choices.push_back(toks[i].text);
  }
  // Overrides whatever kind= said in the field statement.
  f->kind = FieldKind::choice;
  // The first answer becomes the initial text unless text= or a line statement has already set
  // one. The token count check above guarantees that there is a first answer.
  if (f->lines.empty()) f->lines.assign(1, f->choices.front());
  return true;
}

bool parse_group(Reader& r, const std::vector<Token>& toks, Panel& p) {
  if (toks.size() < 3) return r.fail("group needs a name and fields");
  if (p.group(toks[1].text)) return r.fail("group '" + toks[1].text + "' is defined twice");
  Group g{toks[1].text, {}};
  for (std::size_t i = 2; i < toks.size(); ++i) {
    const std::string& s = toks[i].text;
    auto dash = s.find('-');
    int a = 0, b = 0;
    // Without a dash, `dash` is npos and substr returns the whole word, so "7" gives the range 7
    // to 7. For "3-7" the second number is read with 3 as its lower limit, which refuses a
    // reversed range such as "7-3".
    if (!get_number(r, "field number", s.substr(0, dash), 0, 9999, a)) return false;
    b = a;
    if (dash != std::string::npos && !get_number(r, "field number", s.substr(dash + 1), a, 9999, b))
      return false;
    for (int n = a; n <= b; ++n) {
      // Every number within the range must be defined: with fields 3 and 5 only, "3-5" is refused
      // because of 4.
      if (!p.field(n)) return r.fail("group names field " + std::to_string(n) + ", which is not defined");
      g.fields.push_back(n);
    }
  }
  p.groups.push_back(std::move(g));
  return true;
}

bool parse_menubar(Reader& r, const std::vector<Token>& toks, Panel& p) {
  // Values go straight into the panel's menu bar, so options left out keep their defaults, or what
  // an earlier menubar statement set.
  Options o = split_options(toks, 1);
  if (!o.flags.empty()) return r.fail("unknown menubar option '" + o.flags.front() + "'");
  for (const auto& [k, v] : o.kv) {
    bool ok = true;
    if (k == "row") ok = get_number(r, "row", v.text, 0, grid_rows - 1, p.menu.row);
    else if (k == "attr") ok = get_number(r, "attribute", v.text, 0, 255, p.menu.attr);
    else if (k == "hot") ok = get_number(r, "attribute", v.text, 0, 255, p.menu.hot_attr);
    else if (k == "select") ok = get_number(r, "attribute", v.text, 0, 255, p.menu.select_attr);
    else return r.fail("unknown menubar option '" + k + "'");
    if (!ok) return false;
  }
  return true;
}

// menu / item / sub / subsub: `depth` numbers, a text, then options.
bool parse_menu_entry(Reader& r, const std::vector<Token>& toks, Panel& p, std::size_t depth) {
  // The tokens are the keyword, `depth` numbers and the text, which puts the text at index depth +
  // 1 and the options from depth + 2.
  if (toks.size() < depth + 2 || !toks[depth + 1].quoted)
    return r.fail(toks[0].text + " needs " + std::to_string(depth) + " number(s) and a quoted text");
  std::vector<MenuDef>* list = &p.menu.entries;
  // Walks down one level per number. For "sub 2 3 1" the depth is 3: it goes from the bar entries
  // to the items of entry 2, then to the sub-items of item 3, and appends number 1 there.
  for (std::size_t i = 1; i <= depth; ++i) {
    int n = 0;
    if (!get_number(r, "menu number", toks[i].text, 1, 99, n)) return false;
    const auto size = static_cast<int>(list->size());
    if (i == depth) {
      // The last number must be the next free one. This keeps number n at index n - 1, which the
      // walk relies on when later statements refer to the entry.
      if (n != size + 1)
        return r.fail(toks[0].text + " " + std::to_string(n) + " out of order: expected " +
                      std::to_string(size + 1));
      list->push_back({});
    } else if (n > size) {
      return r.fail(toks[0].text + " refers to entry " + std::to_string(n) + ", which is not defined");
    }
    // On the last step the list stays where it is, so that its back() is the entry just added.
    // Before that, n is known to lie between 1 and the list size, so the index is valid.
    list = i == depth ? list : &(*list)[static_cast<std::size_t>(n - 1)].items;
  }
  // The reference holds because nothing more is added to this list before the function returns.
  MenuDef& d = list->back();
  d.text = toks[depth + 1].text;
  Options o = split_options(toks, depth + 2);
  if (!o.flags.empty()) return r.fail("unknown menu option '" + o.flags.front() + "'");
  for (const auto& [k, v] : o.kv) {
    bool ok = true;
    if (k == "col") ok = get_number(r, "col", v.text, 0, grid_cols - 1, d.col);
    else if (k == "hot") ok = hot_key(r, v, d.hot);
    else if (k == "hcol") ok = get_number(r, "hcol", v.text, 0, grid_cols - 1, d.hcol);
    else if (k == "code") ok = get_number(r, "code", v.text, 0, 0xFFFF, d.code);
    else return r.fail("unknown menu option '" + k + "'");
    if (!ok) return false;
  }
  return true;
}

}  // namespace

bool parse_panel(std::string_view text, const std::string& origin, Panel& panel, std::string& error) {
  // Everything is parsed into a local panel, which replaces the caller's only at the very end. A
  // failure therefore leaves the caller's panel as it was, even though statements before the bad
  // one had taken effect in `p`.
  Panel p;
  Reader r{origin, 0, {}};
  bool named = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t nl = text.find('\n', pos);
    // The last line need not end in a newline: it then runs to the end of the text, and `pos` is
    // set to the size to end the loop.
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? text.size() - pos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() : nl + 1;
    ++r.line_no;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<Token> toks;
    if (!tokenize(line, toks, r)) return error = r.error, false;
    // An unquoted token has at least one character, so looking at text[0] is valid once quoted
    // tokens are ruled out. '#' starts a comment only at the first token; later in a line it is
    // ordinary text.
    if (toks.empty() || (!toks[0].quoted && toks[0].text[0] == '#')) continue;
    const std::string& kw = toks[0].text;
    bool ok = true;
    // Until the name has been read, any other keyword is refused, so no statement can fill the
    // panel before its name is known.
    if (!named && kw != "panel") {
      ok = r.fail("the first statement must be 'panel NAME'");
    } else if (kw == "panel") {
      if (named) ok = r.fail("'panel' given twice");
      else if (toks.size() != 2) ok = r.fail("panel needs one name");
      else p.name = toks[1].text, named = true;
    } else if (kw == "field") ok = parse_field(r, toks, p);
    else if (kw == "line") ok = parse_line(r, toks, p);
    else if (kw == "choice") ok = parse_choice(r, toks, p);
    else if (kw == "group") ok = parse_group(r, toks, p);
    else if (kw == "menubar") ok = parse_menubar(r, toks, p);
    else if (kw == "menu") ok = parse_menu_entry(r, toks, p, 1);
    else if (kw == "item") ok = parse_menu_entry(r, toks, p, 2);
    else if (kw == "sub") ok = parse_menu_entry(r, toks, p, 3);
    else if (kw == "subsub") ok = parse_menu_entry(r, toks, p, 4);
    else ok = r.fail("unknown statement '" + kw + "'");
    if (!ok) {
      error = r.error;
      return false;
    }
  }
  // Reached when the text holds nothing but blank lines and comments, or nothing at all.
  if (!named) {
    r.line_no = 0;
    error = origin + ": empty panel file";
    return false;
  }
  // A field with no text at all gets one empty line per row. One with some text keeps the lines it
  // has, and Field::line answers for the rest.
  for (auto& [n, f] : p.fields)
    if (f.lines.empty()) f.lines.resize(static_cast<std::size_t>(f.height));
  if (!p.fields.empty()) {
    // The map is ordered by number, so its first and last keys span every field. In a panel
    // without fields the range and the current field stay 0.
    p.range_first = p.fields.begin()->first;
    p.range_last = p.fields.rbegin()->first;
    p.current_field = p.range_first;
  }
  // The move below overwrites the whole panel, so the two members that belong to the caller are
  // carried over first.
  p.preload = panel.preload;
  p.path = panel.path;
  panel = std::move(p);
  return true;
}

bool load_panel_file(const std::string& path, Panel& panel, std::string& error) {
  std::string text;
  // read_input_file is given the size limit and reports through `error`. When the file cannot be
  // opened that text is replaced; for the other failures it is kept behind a prefix.
  switch (pass_support::read_input_file(path, panel_file_limit, text, error)) {
    case pass_support::input_read::read: break;
    case pass_support::input_read::cannot_open: error = "Can't Find File '" + path + "'"; return false;
    case pass_support::input_read::failed:
    case pass_support::input_read::too_long: error = "Can't Read Panel File: " + error; return false;
  }
  if (!parse_panel(text, path, panel, error)) return false;
  // Set only after a successful parse, because parse_panel preserves the old path. After a failed
  // load the panel still names the file it really came from.
  panel.path = path;
  return true;
}

std::string find_panel_file(const std::string& name, const char* panels_env,
                            const std::string& installed_dir) {
  auto readable = [](const std::string& p) {
    std::error_code ec;
    // access also succeeds for a readable directory, so directories are ruled out separately. The
    // error_code overload keeps is_directory from throwing.
    return access(p.c_str(), R_OK) == 0 && !std::filesystem::is_directory(p, ec);
  };
  auto join = [&](const std::string& dir) {
    if (dir.empty()) return name;
    // Adds a slash only where neither side has one: "/p" and "a.pnl" give "/p/a.pnl", and so do
    // "/p/" and "a.pnl".
    if (dir.back() == '/' || (!name.empty() && name.front() == '/')) return dir + name;
    return dir + "/" + name;
  };
  if (readable(name)) return name;
  if (panels_env) {
    std::string_view list(panels_env);
    while (true) {
      auto colon = list.find(':');
      std::string dir(list.substr(0, colon));
      // Empty entries, as in "a::b" or after a trailing colon, are skipped. Joining an empty
      // directory would only give the bare name, which was tried above.
      if (!dir.empty() && readable(join(dir))) return join(dir);
      // The last directory has no colon after it, so the loop ends here, after that directory has
      // been tried.
      if (colon == std::string_view::npos) break;
      list.remove_prefix(colon + 1);
    }
  }
  if (!installed_dir.empty() && readable(join(installed_dir))) return join(installed_dir);
  return {};
}

std::string installed_panel_dir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  // Going up twice drops the program name and its directory: /opt/kit/bin/prog gives
  // /opt/kit/panels. If the link cannot be read the result is empty, and find_panel_file then
  // skips this step.
  return (exe.parent_path().parent_path() / "panels").string();
}

}  // namespace screenkit
