// Running a program whose standard output is a full pipe that nobody reads, so that its first
// write waits, to stop it by a signal at that point: a program that writes while, say, a
// temporary file of its own exists is so caught with that file in place, every time.
#pragma once

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "tools/testkit/testkit.h"

namespace testkit {

struct HeldRunOptions {
  RunOptions run;             // the directory and the environment; its input, kill and timeout fields are unused
  int signal_number = SIGTERM;  // 0: the stop only lets the program go on
  int timeout_seconds = 60;   // then the program is killed (SIGKILL) and timed_out set
  // Asked about every millisecond while the program runs; true sends it the signal, after
  // which its output is read freely (so that with no signal it goes on to its end).
  std::function<bool()> stop;
};

struct HeldRunResult {
  bool signalled = false;  // stop answered true while the program ran (and the signal was sent)
  int exit_code = -1;      // exit status, or -1 when ended by a signal
  int signal = 0;          // the signal that ended the program, or 0
  bool timed_out = false;
  std::string out;         // what the program wrote on its standard output
};

HeldRunResult held_run(const fs::path& program, const std::vector<std::string>& args, const HeldRunOptions& options);

// True when a file whose name holds ".tmp-" (an atomic writer's temporary) is in the directory.
bool has_temporary(const fs::path& dir);

}  // namespace testkit
