// File-select box: reads and filters a directory, runs the list, answers scripted choices.
#include "screenkit/file_select.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>

#include "screenkit/list_window.h"

namespace screenkit {
namespace {

// Compares without regard to case, and falls back to the exact bytes when two names differ only in
// case, so "Readme" and "readme" still have a fixed order.
bool less_nocase(const std::string& a, const std::string& b) {
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                   [&](char x, char y) { return lower(static_cast<unsigned char>(x)) < lower(static_cast<unsigned char>(y)); }))
    return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                   [&](char x, char y) { return lower(static_cast<unsigned char>(x)) < lower(static_cast<unsigned char>(y)); }))
    return false;
  return a < b;
}

std::string join(const std::string& dir, const std::string& name) {
  // An absolute name stands alone. Otherwise "docs" and "a.txt" give "docs/a.txt", while an empty
  // directory or "." adds no prefix.
  if (!name.empty() && name.front() == '/') return name;
  if (dir.empty() || dir == ".") return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

}  // namespace

// Matches the whole name, ignoring case, with '?' for one character and '*' for any number,
// including none.
bool wildcard_match(std::string_view p, std::string_view n) {
  std::size_t pi = 0, ni = 0, star = std::string_view::npos, mark = 0;
  const auto eq = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == '?' || eq(p[pi], n[ni]))) {
      ++pi, ++ni;
    } else if (pi < p.size() && p[pi] == '*') {
      // Remembers the star and where its match began, and first tries it as empty.
      star = pi++;
      mark = ni;
    } else if (star != std::string_view::npos) {
      // On a mismatch the latest star takes one more character and matching resumes behind it. For
      // "*.txt" and "a.b.txt", the first dot fails at 'b', so the star grows to "a.b" and the rest
      // fits.
      pi = star + 1;
      ni = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

bool file_select_names(const std::string& directory, std::string_view pattern, int limit,
                       std::vector<std::string>& names) {
  // Cleared before the directory is opened, so a failure leaves an empty list.
  names.clear();
  DIR* d = opendir(directory.empty() ? "." : directory.c_str());
  if (!d) return false;
  std::vector<std::string> dirs, files;
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st{};
    // stat follows links, so a link to a directory is listed as one; an entry it cannot read, such
    // as a dangling link, is left out.
    if (stat(join(directory, name).c_str(), &st) != 0) continue;
    // Directories skip the pattern, and their final slash is how the select callback tells them
    // from files.
    if (S_ISDIR(st.st_mode)) dirs.push_back(name + "/");
    else if (wildcard_match(pattern, name)) files.push_back(name);
  }
  closedir(d);
  std::sort(dirs.begin(), dirs.end(), less_nocase);
  std::sort(files.begin(), files.end(), less_nocase);
  names.push_back("../");
  // The limit does not count "../": a limit of 2 gives at most three entries. Directories come
  // first, so files are the first to be cut.
  for (auto* list : {&dirs, &files})
    for (auto& n : *list)
      if (static_cast<int>(names.size()) <= limit) names.push_back(std::move(n));
  return true;
}

Pick file_select(Screen& s, FileSelect& fs) {
  if (Backend* b = s.backend()) {
    // A scripted answer replaces the box entirely: no directory is read, and the name is joined
    // without looking for the file.
    if (auto answer = b->take_file_answer()) {
      if (answer->kind == FileAnswer::Kind::cancel) return Pick::left;
      if (answer->kind == FileAnswer::Kind::fail) return Pick::failed;
      fs.chosen = join(fs.directory, answer->name);
      s.log("FILE " + fs.chosen);
      return Pick::chosen;
    }
  }
  std::vector<std::string> names;
  if (!file_select_names(fs.directory, fs.pattern, fs.limit, names)) return Pick::failed;
  Panel box;
  box.name = "file_select";
  Field f;
  f.number = 1;
  f.kind = FieldKind::list;
  f.frame = true;
  // Leaves room for the frame on all sides: on 25 rows the field starts in row 22 at the latest,
  // with a height of 2 and the lower frame in row 24.
  f.row = std::clamp(fs.row, 1, grid_rows - 3);
  f.col = std::clamp(fs.col, 1, grid_cols - 3);
  f.height = std::clamp(fs.height, 1, grid_rows - 1 - f.row);
  f.width = std::clamp(fs.width, 1, grid_cols - 1 - f.col);
  f.attr = 0x70;
  f.edit_attr = 0x07;
  box.fields.emplace(1, f);
  ListWindow w;
  w.panel = &box;
  w.field = 1;
  w.lines = &names;
  w.scroll_bars = true;
  Pick result = Pick::left;
  bool failed = false;
  auto retitle = [&] {
    box.field(1)->title = fs.title + " " + fs.pattern;
    w.status = fs.directory;
  };
  retitle();
  w.select = [&](ListWindow& lw, int line) {
    const std::string& name = names[static_cast<std::size_t>(line)];
    if (!name.empty() && name.back() == '/') {
      // Built before names is replaced below, because name refers to an entry in it. Going up from
      // "src" gives "src/..".
      const std::string dir = name == "../" ? join(fs.directory, "..") : join(fs.directory, name.substr(0, name.size() - 1));
      std::vector<std::string> next;
      if (!file_select_names(dir, fs.pattern, fs.limit, next)) {
        failed = true;
        return ListReply::close;
      }
      fs.directory = dir;
      // w.lines points to names, so assigning to it changes the open list in place.
      names = std::move(next);
      // The new list may be shorter, so the old position could lie beyond its end.
      lw.top = lw.highlight = 0;
      retitle();
      return ListReply::keep_open;
    }
    fs.chosen = join(fs.directory, name);
    result = Pick::chosen;
    return ListReply::close;
  };
  list_run(s, w);
  // Must happen while box still exists, since its address is part of the overlay's tag.
  s.hide(box, 1);
  if (failed) return Pick::failed;
  return result;
}

}  // namespace screenkit
