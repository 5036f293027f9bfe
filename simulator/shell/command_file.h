// The command-file language: the current line and its tokenizer, command tables, the runner and recorded lines.
#pragma once

#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace vshell {

struct shell;

struct file_closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// The open command file and its current line. Handlers read their operands from ptr()
// and leave it behind what they consumed; what they leave unread runs as the next
// command of the same line.
struct command_file_state {
  std::unique_ptr<std::FILE, file_closer> cmd_fp;
  std::string path;
  std::string buffer;  // the current line, then a newline
  std::size_t pos = 0;  // the next unread character of the line
  bool end_of_command_file = false;
  bool switch_asm_c_modes_flag = false;
  // The command just run was a GO broken by a key or a signal: it stops the file, but as a
  // stop asked for, not as a failure.
  bool stopped_by_user = false;

  const char* ptr() const { return buffer.c_str() + pos; }
  void set_ptr(const char* p) { pos = static_cast<std::size_t>(p - buffer.c_str()); }
  bool used_up() const { return pos >= buffer.size(); }
};

// A handler returns 0 when it succeeded, nonzero to stop the running command file.
using command_handler = int (*)(shell&);

struct command_entry {
  std::string_view mnemonic;  // upper case
  command_handler handler;
};

// The tables the runner searches: the specific table of the mode first, then its general one.
struct command_table_set {
  std::span<const command_entry> specific;
  std::span<const command_entry> general;
  std::span<const command_entry> c_specific;
  std::span<const command_entry> c_general;
};

// The simulator's own tables (the handlers built so far).
command_table_set simulator_command_tables();

// Prompt-panel field that echoes the command being run.
inline constexpr int field_command_echo = 13;

// Tokenizer over the current line (each returns a position in the same text).
// Skips blanks, tabs, carriage returns and newlines.
const char* next_field(const char* p);
// Skips blanks and tabs, one comma if there is one, then blanks and tabs.
const char* separator(const char* p);
// Advances to the next blank, tab, newline or comma.
const char* next_token(const char* p);
// Copies up to the first NUL, ',', ';' or newline, without the blanks and tabs at its
// end, and returns the position of the character it stopped at.
const char* xfer_operand(const char* src, std::string& dst);
// Ends the text at its first newline or NUL and drops trailing blanks (not tabs).
void terminate_array(std::string& text);

// The row whose mnemonic stands at p (any case, followed by a blank, a tab or the end of
// the line), the specific table searched first; null when none.
const command_entry* find_command(std::span<const command_entry> specific, std::span<const command_entry> general,
                                  const char* p);

// The line the recorder writes: "%-6s %-30s ; %s\n", nothing cut.
std::string recorded_line(std::string_view mnemonic, std::string_view operands, std::string_view comment);

// Opens a command file for the runner; false when it cannot be opened. Only a regular file is
// opened (a FIFO is not waited for, an endless device never read): for a directory, a device
// or a FIFO *refused (when given) is then "a directory" or "not a regular file", else empty.
bool open_command_file(shell& s, const std::string& path, std::string* refused = nullptr);
// "Can't Find File : NAME", with the refusal in parentheses when there is one.
std::string cant_find_file(const std::string& path, const std::string& refused);
// Closes the file (if any), clears cmd_file and stops: cmd_state 1.
void close_command_file(shell& s);
// Runs the open command file until its end, a failing or unknown command, or a mode
// switch; the last handler's result.
int simulator_command_file(shell& s);

}  // namespace vshell
