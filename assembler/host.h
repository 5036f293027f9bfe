// Host services: console lines and the key poll, the date text, file deletion, the printer
// stream and the clean-up of this run's files on a terminating signal.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "pass_support/signal_cleanup.h"

namespace vasm {

struct Assembler;

inline constexpr std::size_t console_line_size = 256;

struct Console {
  std::deque<char> pushed_back;  // keys the poll did not consume
  bool input_ended = false;      // standard input reached its end
  unsigned poll_mask = 32;
  bool stdout_is_terminal = false;
  bool pollable = false;  // keys_pollable(), taken at every pass start
};

// read_console_line: flushes stdout, reads one line (at most console_line_size characters
// kept, the rest dropped), removes blanks and TABs. False at end of input with nothing read.
bool read_console_line(Assembler& a, std::string& line);
// True when keys may be polled: standard input is a terminal and we are in its foreground.
bool keys_pollable();
// poll_keyboard for the current line: Esc sets stop_request 1, other keys are pushed back.
void poll_keyboard(Assembler& a);
// The run-time selection after Esc.
void runtime_selection(Assembler& a);
void show_key_list(Assembler& a);
// The operator's stop: object and disk listing removed, the run ends with status 1.
void operator_stop(Assembler& a);

// date_text: the ctime layout (24 characters, English names), SOURCE_DATE_EPOCH aware.
std::string make_date_text();
int delete_file(const std::string& name);

// Console output helpers (standard output).
void console_write(Assembler& a, const std::string& text);
void console_flush(Assembler& a);

// The temporaries of this run's outputs (every atomic_file_writer's) are removed when a
// terminating signal arrives; the process then exits 1.
void install_signal_cleanup();

// Open an existing regular file for reading (not a directory); -1 when it cannot be opened or
// its name is empty or longer than max_length.
// Opens a regular file for reading. -1 when it cannot be: *reason (when given) is then empty
// for a file that does not exist, else the system's reason or "not a regular file" (a
// directory, a device or a pipe is never read as a source).
int open_regular_file(const std::string& name, std::size_t max_length, std::string* reason = nullptr);

}  // namespace vasm
