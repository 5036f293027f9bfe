// How the acceptance tests start the built vsim: headless on the script backend (a key script in,
// a transcript out, and readers of that transcript) or on the terminal backend inside tmux.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/testkit/testkit.h"
#include "tools/testkit/tmux.h"

namespace vsim_tests {

// What a headless run gave: the process's result and the script backend's transcript ("" when
// vsim wrote none).
struct vsim_run {
  testkit::RunResult run;
  std::string transcript;
};

// What sets one headless run apart from the others.
struct vsim_run_options {
  // Variables set for the run. SIM_ACF, VSIM_ACF and PANELS are taken away unless set here, so
  // that the test's own environment cannot reach vsim.
  std::map<std::string, std::string> env = {};
  int timeout_seconds = 30;
  // The vsim to run; empty for the one built.
  std::filesystem::path program = {};
};

// vsim run in `dir` with `args` on the script backend (PPTERM=script), its keys from the key
// script `keys` (written as keys.txt; empty for none), its transcript in vsim.log and its
// temporary files in `dir`.
vsim_run run_vsim(const testkit::ScratchDir& dir, const std::vector<std::string>& args, const std::string& keys = {},
                  const vsim_run_options& options = {});

// The last text the transcript puts into a field ("panel.field"), or "-" when none.
std::string last_put(const std::string& transcript, const std::string& field);

// The first `bytes` bytes the assembly screen's hex window shows last in its row `row` (1 to 8),
// as "11 22 ...".
std::string hex_row(const std::string& transcript, int row, int bytes = 16);

// Start the built vsim with `args` (a shell command line's words, already quoted) in `dir` in the
// tmux session, on the terminal backend (TERM=xterm, no PPTERM) with the same variables taken
// away as run_vsim takes; false when tmux could not start it.
bool start_vsim_in_tmux(const testkit::Tmux& tmux, const testkit::ScratchDir& dir, const std::string& args);

}  // namespace vsim_tests
