// The command-file runner: lines read one by one, comments skipped, mnemonics looked up and their handlers run.
#include "simulator/shell/command_file.h"

#include <unistd.h>

#include <algorithm>

#include "simulator/machine/errors.h"
#include "simulator/machine/host.h"
#include "simulator/shell/shell.h"

namespace vshell {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_white(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Reads the next line into the buffer, ended by a newline; a NUL ends the line's text.
// False when the file had nothing more.
bool read_line(command_file_state& c) {
  c.buffer.clear();
  c.pos = 0;
  bool any = false;
  bool cut = false;
  for (;;) {
    const int ch = std::fgetc(c.cmd_fp.get());
    if (ch == EOF) {
      c.end_of_command_file = true;
      break;
    }
    any = true;
    if (ch == '\n') break;
    if (ch == '\0') cut = true;
    if (!cut) c.buffer.push_back(static_cast<char>(ch));
  }
  // A line written with CR LF reads as the same line.
  if (!c.buffer.empty() && c.buffer.back() == '\r') c.buffer.pop_back();
  c.buffer.push_back('\n');
  return any;
}

// Text of the line from p for a message: tabs shown as blanks, the newline dropped, the
// whole (with its lead) at most `limit` characters.
std::string shown_line(std::string_view lead, const char* p, std::size_t limit) {
  std::string text(lead);
  for (; *p != '\0' && *p != '\n'; ++p) text.push_back(*p == '\t' ? ' ' : *p);
  if (text.size() > limit) text.resize(limit);
  return text;
}

void show_echo(vsim::machine& m, const std::string& text) {
  if (m.hooks.show_field) m.hooks.show_field(m, field_command_echo, {text});
}

}  // namespace

const char* next_field(const char* p) {
  while (is_white(*p)) ++p;
  return p;
}

const char* separator(const char* p) {
  while (is_blank(*p)) ++p;
  if (*p == ',') ++p;
  while (is_blank(*p)) ++p;
  return p;
}

const char* next_token(const char* p) {
  while (*p != '\0' && !is_blank(*p) && *p != '\n' && *p != ',') ++p;
  return p;
}

const char* xfer_operand(const char* src, std::string& dst) {
  dst.clear();
  while (*src != '\0' && *src != ',' && *src != ';' && *src != '\n') dst.push_back(*src++);
  while (!dst.empty() && is_blank(dst.back())) dst.pop_back();
  return src;
}

void terminate_array(std::string& text) {
  if (auto end = text.find_first_of(std::string_view("\n\0", 2)); end != std::string::npos) text.resize(end);
  while (!text.empty() && text.back() == ' ') text.pop_back();
}

const command_entry* find_command(std::span<const command_entry> specific, std::span<const command_entry> general,
                                  const char* p) {
  for (std::span<const command_entry> table : {specific, general}) {
    for (const command_entry& row : table) {
      const std::string_view name = row.mnemonic;
      std::size_t i = 0;
      while (i < name.size() && upper(p[i]) == name[i]) ++i;
      if (i != name.size()) continue;
      const char after = p[i];
      if (after == ' ' || after == '\t' || after == '\n' || after == '\0') return &row;
    }
  }
  return nullptr;
}

std::string recorded_line(std::string_view mnemonic, std::string_view operands, std::string_view comment) {
  std::string line(mnemonic);
  if (line.size() < 6) line.resize(6, ' ');
  line += ' ';
  line += operands;
  if (operands.size() < 30) line.append(30 - operands.size(), ' ');
  line += " ; ";
  line += comment;
  line += '\n';
  return line;
}

bool open_command_file(shell& s, const std::string& path, std::string* refused) {
  std::string why;
  const int fd = vsim::open_regular_input(path, why);
  if (refused != nullptr) *refused = why;
  if (fd < 0) return false;
  std::FILE* f = ::fdopen(fd, "r");
  if (f == nullptr) {
    ::close(fd);
    return false;
  }
  s.cmd.cmd_fp.reset(f);
  s.cmd.path = path;
  s.cmd.buffer.clear();
  s.cmd.pos = 0;
  s.cmd.end_of_command_file = false;
  s.cmd.switch_asm_c_modes_flag = false;
  s.m.flags.cmd_file = 1;
  return true;
}

std::string cant_find_file(const std::string& path, const std::string& refused) {
  return "Can't Find File : " + path + (refused.empty() ? "" : " (" + refused + ")");
}

void close_command_file(shell& s) {
  s.cmd.cmd_fp.reset();
  s.cmd.buffer.clear();
  s.cmd.pos = 0;
  s.m.flags.cmd_file = 0;
  s.m.flags.cmd_state = 1;
}

int simulator_command_file(shell& s) {
  vsim::machine& m = s.m;
  command_file_state& c = s.cmd;
  c.end_of_command_file = false;
  if (!c.switch_asm_c_modes_flag) {
    c.buffer.clear();
    c.pos = 0;
  }
  c.switch_asm_c_modes_flag = false;
  int result = 0;
  bool stop = false;
  while (!stop && !c.switch_asm_c_modes_flag && c.cmd_fp) {
    if (c.used_up()) {
      if (c.end_of_command_file || !read_line(c)) break;
    }
    const char* p = next_field(c.ptr());
    if (*p == '\0') {
      c.set_ptr(p);
      continue;
    }
    if (*p == '*' || *p == ';') {
      c.pos = c.buffer.size();
      continue;
    }
    const bool c_mode = m.flags.c_mode_flag != 0;
    const command_entry* row = c_mode ? find_command(s.commands.c_specific, s.commands.c_general, p)
                                      : find_command(s.commands.specific, s.commands.general, p);
    if (row == nullptr) {
      vsim::display_message(m, shown_line("Illegal Command : ", p, 40));
      vsim::press_any_key_to_continue(m);
      vsim::remove_message(m);
      s.files.command_failed = true;
      result = 1;
      break;
    }
    // The echo is left out for a line that starts with "pause" in its first column.
    std::string first(c.buffer.substr(0, 5));
    std::transform(first.begin(), first.end(), first.begin(), [](char ch) { return static_cast<char>(ch | 0x20); });
    if (first != "pause") show_echo(m, shown_line(" Executing : ", p, 78));
    c.set_ptr(next_field(p + row->mnemonic.size()));
    c.stopped_by_user = false;
    result = row->handler(s);
    if (result != 0) {
      m.flags.cmd_state = 1;
      stop = true;
      // Any stop but EXIT and a GO broken by the user is a failed command: the session ends
      // with a failing status.
      if (!m.flags.quit_flag && !c.stopped_by_user) s.files.command_failed = true;
    }
  }
  if (m.flags.c_mode_flag) {
    m.hooks.redraw_c_screen(m);
  } else if (!m.flags.display_c_screen_flag) {
    m.hooks.redraw_assembly_screen(m, 0);
    m.flags.update_entire_screen_flag = 0;
  }
  if (!c.switch_asm_c_modes_flag) close_command_file(s);
  if (m.hooks.remove_field) m.hooks.remove_field(m, field_command_echo);
  return result;
}

}  // namespace vshell
