// Source reading through the include stack: each file read whole once and kept, lines taken in
// place, CR LF folded to LF, bounded lines, the file-name table and FILENAME records on every
// change of file.
#include "assembler/source.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>

#include "assembler/context.h"
#include "formats/little_endian.h"

namespace vasm {

std::string full_file_name(const std::string& name) {
  namespace fs = std::filesystem;
  fs::path p(name);
  if (!p.is_absolute()) {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    if (!ec) p = cwd / p;
  }
  std::string s = p.lexically_normal().string();
  return s;
}

int file_name_index(SourceFiles& s, const std::string& full_name, bool add) {
  for (std::size_t i = 0; i < s.file_names.size(); ++i) {
    if (s.file_names[i] == full_name) return static_cast<int>(i);
  }
  if (!add) return -1;
  if (s.file_names.size() >= s.max_file_names) return -2;
  s.file_names.push_back(full_name);
  return static_cast<int>(s.file_names.size() - 1);
}

int register_file_name(Assembler& a, const std::string& full_name) {
  SourceFiles& src = a.src;
  const int index = file_name_index(src, full_name, a.pass.pass_number != 2);
  if (index == -1) {
    raise(a, Msg::filename_not_defined_on_pass_1);
  } else if (index == -2) {
    char text[64];
    std::snprintf(text, sizeof text, "Maximum Include Files (%d) Execeeded\n", static_cast<int>(src.max_file_names));
    console_write(a, text);
    a.pass.mem_error = true;
    return -1;
  }
  return index;
}

namespace {

void put_filename_record(Assembler& a, int index) {
  if (a.pass.pass_number != 2) return;
  Bytes& d = a.obj.line.debug;
  d.push_back(objfmt::rec_debug);
  d.push_back(objfmt::debug_filename);
  formats::put_u16_le(d, static_cast<unsigned>(index < 0 ? 0 : index));
}

void reset_level(SourceLevel& l, std::size_t offset) {
  l.pos = l.text != nullptr ? std::min(offset, l.text->size) : offset;
  l.line_counter = 0;
  l.pending_close = false;
}

// The level's text at its first line: a file read before is not read again, so every pass
// reads each file once; the file is closed once read.
void load_text(SourceFiles& s, SourceLevel& l) {
  const std::size_t start = l.pos;
  struct stat st{};
  const bool have_stat = ::fstat(l.fd, &st) == 0;
  const bool shared = have_stat && S_ISREG(st.st_mode);
  for (const auto& t : s.texts) {
    if (shared && t->shared && t->device == st.st_dev && t->inode == st.st_ino) l.text = t.get();
  }
  if (l.text == nullptr) {
    if (start != 0) ::lseek(l.fd, 0, SEEK_SET);
    std::unique_ptr<SourceText> t = take_source_text(l.fd, have_stat ? &st : nullptr);
    t->shared = shared;
    t->device = st.st_dev;
    t->inode = st.st_ino;
    l.text = t.get();
    s.texts.push_back(std::move(t));
  }
  ::close(l.fd);
  l.fd = -1;
  l.pos = std::min(start, l.text->size);
}

enum class Copy { line, partial, nothing };

// Copy one line from the level into line, at most two characters past the longest line; total
// counts every character of the line.
Copy copy_line(SourceLevel& l, std::string& line, std::size_t& total, char& last) {
  const SourceText& t = *l.text;
  if (l.pos >= t.size) return Copy::nothing;
  const char* start = t.chars() + l.pos;
  const std::size_t avail = t.size - l.pos;
  const void* lf = std::memchr(start, '\n', avail);
  const std::size_t seg = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) : avail;
  line.append(start, std::min(seg, max_line_length + 2));
  total = seg;
  if (seg > 0) last = start[seg - 1];
  l.pos += seg;
  if (lf == nullptr) return Copy::partial;
  l.pos += 1;
  return Copy::line;
}

// The usual line: up to its LF, no CR before the LF, not too long. It is taken in place, with
// its LF, without a copy; any other line is left to copy_line.
bool take_whole_line(SourceLevel& l, SourceLine& line) {
  const SourceText& t = *l.text;
  const char* start = t.chars() + l.pos;
  // The text a page ahead is asked for now: a mapped file's pages lie scattered, and the
  // processor's own prefetch does not follow the text from one page to the next.
  if (t.size - l.pos > 4096) __builtin_prefetch(start + 4096);
  const void* lf = std::memchr(start, '\n', t.size - l.pos);
  if (lf == nullptr) return false;
  const auto seg = static_cast<std::size_t>(static_cast<const char*>(lf) - start);
  if (seg > max_line_length || (seg > 0 && start[seg - 1] == '\r')) return false;
  line.take(std::string_view(start, seg + 1));
  l.pos += seg + 1;
  return true;
}

// Finish a copied line: a CR right before the LF dropped, the length bounded, LF appended.
void finish_line(SourceFiles& s, std::string& line, std::size_t total, char last, bool had_lf) {
  // The 26s that end a file are the old end-of-file mark (with the padding up to the end of a
  // record), not text.
  if (!had_lf && last == '\x1a') {
    while (total > 0 && line.size() == total && line.back() == '\x1a') {
      line.pop_back();
      total -= 1;
    }
  }
  if (had_lf && total > 0 && last == '\r') {
    if (line.size() == total) line.pop_back();
    total -= 1;
  }
  if (total > max_line_length) {
    line.resize(max_line_length);
    s.line_too_long = true;
  }
  line.push_back('\n');
}

void pop_include(Assembler& a) {
  SourceFiles& s = a.src;
  SourceLevel& l = s.top();
  if (l.fd >= 0) ::close(l.fd);
  s.stack.pop_back();
  s.current_file_index = s.top().file_index;
  put_filename_record(a, s.current_file_index);
}

}  // namespace

void note_input(SourceFiles& s, int fd) {
  struct stat st{};
  if (::fstat(fd, &st) != 0) return;
  const std::pair<std::uint64_t, std::uint64_t> id{st.st_dev, st.st_ino};
  if (std::find(s.inputs.begin(), s.inputs.end(), id) == s.inputs.end()) s.inputs.push_back(id);
}

bool is_input(const SourceFiles& s, const std::string& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) return false;
  const std::pair<std::uint64_t, std::uint64_t> id{st.st_dev, st.st_ino};
  return std::find(s.inputs.begin(), s.inputs.end(), id) != s.inputs.end();
}

void open_main_source(Assembler& a, const std::string& name, int fd) {
  SourceFiles& s = a.src;
  close_all_sources(a);
  s.stack.clear();
  SourceLevel l;
  l.name = name;
  l.fd = fd;
  reset_level(l, 0);
  s.stack.push_back(std::move(l));
  note_input(s, fd);
  s.file_names.clear();
  s.file_names.push_back(full_file_name(name));
  s.current_file_index = 0;
  s.module_text_start = 0;
}

std::size_t main_source_size(const SourceFiles& s) {
  if (s.stack.empty()) return 0;
  const SourceLevel& l = s.stack[0];
  if (l.text != nullptr) return l.text->size;
  struct stat st{};
  if (l.fd < 0 || ::fstat(l.fd, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  return static_cast<std::size_t>(st.st_size);
}

void rewind_source(Assembler& a) {
  SourceFiles& s = a.src;
  while (s.stack.size() > 1) {
    if (s.top().fd >= 0) ::close(s.top().fd);
    s.stack.pop_back();
  }
  if (s.stack.empty()) return;
  reset_level(s.stack[0], s.module_text_start);
  s.source_eof = false;
  s.end_seen = false;
  s.current_file_index = 0;
  s.include_limit_reached = false;
}

void push_include(Assembler& a, const std::string& name_as_opened, int fd, int file_index) {
  SourceFiles& s = a.src;
  SourceLevel l;
  l.name = name_as_opened;
  l.fd = fd;
  l.file_index = file_index < 0 ? 0 : file_index;
  reset_level(l, 0);
  s.stack.push_back(std::move(l));
  note_input(s, fd);
  if (file_index >= 0) {
    s.current_file_index = file_index;
    put_filename_record(a, file_index);
  }
}

namespace {

// A read that failed ends the file early; the run fails with the system's reason, once.
void check_read_error(Assembler& a, const SourceLevel& l) {
  if (l.text->read_errno == 0 || a.src.read_error_reported) return;
  a.src.read_error_reported = true;
  a.pass.fatal = true;
  console_write(a, "\nCan't Read File : " + l.name + " (" + std::strerror(l.text->read_errno) + ")\n\n");
}

// read_source_line for every case: the include levels, the end of the text, a line that must be
// copied. Kept out of line, so that the usual line's path stays short.
[[gnu::noinline]] bool read_line_fully(Assembler& a) {
  SourceFiles& s = a.src;
  SourceLine& line = s.line;
  s.line_too_long = false;
  if (s.stack.empty()) {
    line.clear();
    return false;
  }

  while (s.stack.size() > 1) {
    SourceLevel& l = s.top();
    if (s.end_seen || l.pending_close) {
      s.end_seen = false;
      pop_include(a);
      line = "\n";
      s.line_offset = s.top().pos;
      return true;
    }
    if (l.text == nullptr) load_text(s, l);
    s.line_offset = l.pos;
    if (take_whole_line(l, line)) return true;
    std::size_t total = 0;
    char last = 0;
    std::string& copy = line.start_copy();
    const Copy copied = copy_line(l, copy, total, last);
    check_read_error(a, l);
    switch (copied) {
      case Copy::line:
        finish_line(s, copy, total, last, true);
        line.use_copy();
        return true;
      case Copy::partial:
        finish_line(s, copy, total, last, false);
        line.use_copy();
        l.pending_close = true;
        return true;
      case Copy::nothing:
        pop_include(a);
        line = "\n";
        return true;
    }
  }

  if (s.source_eof) {
    line.clear();
    return false;
  }
  if (s.end_seen) {
    s.end_seen = false;
    s.source_eof = true;
    line = "\n";
    return true;
  }
  SourceLevel& l = s.stack[0];
  if (l.text == nullptr) load_text(s, l);
  s.line_offset = l.pos;
  if (take_whole_line(l, line)) return true;
  std::size_t total = 0;
  char last = 0;
  std::string& copy = line.start_copy();
  const Copy copied = copy_line(l, copy, total, last);
  check_read_error(a, l);
  line.use_copy();
  switch (copied) {
    case Copy::line:
      finish_line(s, copy, total, last, true);
      line.use_copy();
      return true;
    case Copy::partial:
      s.source_eof = true;
      // Only the old end-of-file mark: the data ended with the last line.
      if (copy.size() == total && copy.find_first_not_of('\x1a') == std::string::npos) return false;
      finish_line(s, copy, total, last, false);
      line.use_copy();
      return true;
    case Copy::nothing:
      s.source_eof = true;
      return false;
  }
  return false;
}

}  // namespace

bool read_source_line(Assembler& a) {
  SourceFiles& s = a.src;
  // The usual line: of the main source, its text read, taken in place.
  if (s.stack.size() == 1 && !s.source_eof && !s.end_seen && s.stack[0].text != nullptr) {
    SourceLevel& l = s.stack[0];
    s.line_too_long = false;
    s.line_offset = l.pos;
    if (take_whole_line(l, s.line)) return true;
  }
  return read_line_fully(a);
}

void close_all_sources(Assembler& a) {
  for (auto& l : a.src.stack) {
    if (l.fd >= 0) ::close(l.fd);
    l.fd = -1;
  }
  a.src.stack.clear();
}

}  // namespace vasm
