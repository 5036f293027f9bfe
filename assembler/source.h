// Source files: the main source and the include stack, each file read once and kept for every
// pass, line reading with CR LF folding, the file-name table and the positions of lines.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/source_text.h"

namespace vasm {

struct Assembler;

inline constexpr std::size_t max_line_length = 510;  // characters before the LF
inline constexpr std::size_t max_file_name = 255;    // record 19 length byte

// The current line, ending with LF: a view of the line where it stands in its file's text (no
// copy for the usual line), or of a copy made when the line had to be changed or was built.
// Nothing reads past the LF.
class SourceLine {
 public:
  SourceLine() : text_(copy_) {}
  SourceLine(const SourceLine&) = delete;
  SourceLine& operator=(const SourceLine&) = delete;
  SourceLine& operator=(std::string text) {
    copy_ = std::move(text);
    text_ = copy_;
    return *this;
  }
  // The line as it stands in a kept file text.
  void take(std::string_view in_place) { text_ = in_place; }
  // The copy, emptied, to be filled and then used with use_copy.
  std::string& start_copy() {
    copy_.clear();
    return copy_;
  }
  void use_copy() { text_ = copy_; }
  void clear() { *this = std::string(); }

  operator std::string_view() const { return text_; }
  std::string_view view() const { return text_; }
  char operator[](std::size_t i) const { return text_[i]; }
  std::size_t size() const { return text_.size(); }
  const char* data() const { return text_.data(); }
  std::size_t find(char c, std::size_t from = 0) const { return text_.find(c, from); }

 private:
  std::string copy_;  // declared first: text_ starts as its view
  std::string_view text_;
};

struct SourceLevel {
  std::string name;  // as opened (with the INCLUDE directory when found there)
  int fd = -1;       // open until the file's text is taken
  const SourceText* text = nullptr;
  std::size_t pos = 0;  // file offset of the next line
  std::uint32_t line_counter = 0;
  int file_index = 0;
  bool pending_close = false;  // a last line without LF was delivered; close at next call
};

struct SourceFiles {
  std::vector<SourceLevel> stack;  // [0] is the main source
  std::size_t max_include_depth = 50;
  std::size_t max_file_names = 500;
  std::vector<std::string> file_names;  // full paths, record 19
  int current_file_index = 0;
  bool source_eof = false;
  std::uint64_t module_text_start = 0;  // where every pass of the current module starts
  bool end_seen = false;
  bool line_too_long = false;      // the last line was cut at max_line_length
  std::uint64_t line_offset = 0;   // byte offset of the last line in its file
  SourceLine line;                 // source_line: the last line, ending with LF
  std::vector<std::unique_ptr<SourceText>> texts;  // every file read, kept for the later passes
  // Every file read during the run (device and inode): no output may replace one of them.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> inputs;
  bool read_error_reported = false;
  // An INCLUDE was refused at the nesting limit in this pass: from then on a file that is
  // already open on the stack is not included again, so that a file including itself more
  // than once cannot multiply the lines to read at every level.
  bool include_limit_reached = false;

  std::size_t include_depth() const { return stack.empty() ? 0 : stack.size() - 1; }
  bool is_open(int file_index) const {
    for (const SourceLevel& l : stack) {
      if (l.file_index == file_index) return true;
    }
    return false;
  }
  SourceLevel& top() { return stack.back(); }
};

// Notes the open file fd as an input of the run.
void note_input(SourceFiles& s, int fd);
// True when path names a file read during the run.
bool is_input(const SourceFiles& s, const std::string& path);

// The name made absolute ("/" kept, else the current directory in front) and normalised.
std::string full_file_name(const std::string& name);
// Index of the name in the file-name table, adding it when add is set and there is room.
// -1 when not present (and not added), -2 when the table is full.
int file_name_index(SourceFiles& s, const std::string& full_name, bool add);
// The index of a source or FILENAME name, added in the earlier passes; -1 after reporting a
// name the final pass meets first, or a full table (which also stops the run).
int register_file_name(Assembler& a, const std::string& full_name);

// Set up level 0 for a module: the opened main source.
void open_main_source(Assembler& a, const std::string& name, int fd);
// The main source's size in bytes (0 when not known).
std::size_t main_source_size(const SourceFiles& s);
// Every pass: level 0 back to the start of the file, include levels closed.
void rewind_source(Assembler& a);
// Push an include level for an opened file.
void push_include(Assembler& a, const std::string& name_as_opened, int fd, int file_index);
// read_source_line: the next line into `line` (ending with LF); false at the end of the
// source.
bool read_source_line(Assembler& a);
void close_all_sources(Assembler& a);

}  // namespace vasm
