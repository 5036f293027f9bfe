// One run of the pre-optimizer: the record loop over an input held in memory, and the program
// around it (command line, files, exit status).
#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "preoptimizer/output.h"
#include "preoptimizer/pass_state.h"

namespace vccp1 {

struct PassOutcome {
  int exit_status = 0;     // 0 or 1
  bool completed = false;  // the output is whole: keep it and delete the input
};

// Runs the pass over a whole .par image, writing the .p1 form to sink and the messages to
// messages. Resets and uses the pass support state.
PassOutcome run_records(std::span<const std::uint8_t> input, const PassOptions& options, BlockSink& sink,
                        std::ostream& messages);

// The program: args without the program name. Messages go to out. Returns the exit status.
// Installs the signal clean-up of the output's temporary file first.
int run_vccp1(const std::vector<std::string>& args, std::ostream& out);

}  // namespace vccp1
