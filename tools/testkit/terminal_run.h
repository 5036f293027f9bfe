// Running a program whose standard output is a terminal (a pseudo-terminal the test reads), for
// what a program writes only for a person at a terminal.
#pragma once

#include <string>
#include <vector>

#include "tools/testkit/testkit.h"

namespace testkit {

struct TerminalRunResult {
  bool started = false;  // false when no pseudo-terminal could be had (the test then skips)
  int exit_code = -1;    // exit status, or -1 when ended by a signal
  std::string out;       // what the program wrote on the terminal, byte for byte (no LF to CR LF)
};

// Runs program with args in options.cwd and the environment of run(); standard input is
// options.stdin_text (or empty), standard output the terminal, standard error discarded.
TerminalRunResult run_on_terminal(const fs::path& program, const std::vector<std::string>& args,
                                  const RunOptions& options = {});

}  // namespace testkit
