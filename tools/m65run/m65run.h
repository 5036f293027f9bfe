// m65run: a line-command test driver for the simulated machine (load, set registers, step, run, inspect).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "simulator/machine/execute.h"
#include "simulator/machine/machine.h"
#include "simulator/shell/symbol_tables.h"

namespace m65run {

// A ring of undo entries, one processor_state image per instruction, as the debugger keeps them.
struct undo_ring {
  std::vector<vsim::processor_state::image> entries;
  std::size_t next = 0;
};

// The driver's state: the machine and what the last step or run left to report.
struct session {
  session();
  session(const session&) = delete;
  session& operator=(const session&) = delete;

  vsim::machine m;
  // The symbols the disassembler labels addresses with (loaded by 'symbols').
  vshell::symbol_tables symbols;
  undo_ring undo;
  int last_error = 0;          // number of the error raised by the last step or run, 0 for none
  std::string last_error_text;  // its text as the message box showed it
  vsim::run_stop last_stop = vsim::run_stop::limit;  // why the last run stopped
  int line_number = 0;
};

// Sets up the machine (records, memory, registers); false with a message in error_text.
bool start_session(session& s, std::string& error_text);

// Executes one command line; false with a message in error_text when it is malformed or fails.
bool run_command(session& s, const std::string& line, std::ostream& out, std::string& error_text);

// The longest command line.
inline constexpr std::size_t max_line_length = 4096;

// Reads commands until the end of input: 0 at the end, 1 after the first bad command or a
// line longer than max_line_length (reported on err as "m65run: line N: message").
int run_commands(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace m65run
