// Source files: the main source and the include stack, buffered line reading with CR LF
// folding, the file-name table and the positions of lines in their files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vasm {

struct Assembler;

inline constexpr std::size_t source_chunk = 16384;
inline constexpr std::size_t max_line_length = 510;  // characters before the LF
inline constexpr std::size_t max_file_name = 255;    // record 19 length byte

struct SourceLevel {
  std::string name;  // as opened (with the INCLUDE directory when found there)
  int fd = -1;
  std::vector<char> buffer;
  std::size_t pos = 0;
  std::size_t len = 0;
  std::uint64_t buffer_offset = 0;  // file offset of buffer[0]
  bool at_eof = false;
  std::uint32_t line_counter = 0;
  int file_index = 0;
  bool pending_close = false;  // a last line without LF was delivered; close at next call
  int read_errno = 0;          // a failed read ended the file early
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
  std::string line;                // source_line: the last line, ending with LF
  // Every file read during the run (device and inode): no output may replace one of them.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> inputs;
  bool read_error_reported = false;

  std::size_t include_depth() const { return stack.empty() ? 0 : stack.size() - 1; }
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
// Every pass: level 0 back to the start of the file, include levels closed.
void rewind_source(Assembler& a);
// Push an include level for an opened file.
void push_include(Assembler& a, const std::string& name_as_opened, int fd, int file_index);
// read_source_line: the next line into `line` (ending with LF); false at the end of the
// source.
bool read_source_line(Assembler& a);
void close_all_sources(Assembler& a);

}  // namespace vasm
