// The link step after the last file: the linker named by VTLINK, then the objects removed.
#pragma once

#include <string>
#include <vector>

#include "driver/run_state.h"

namespace vcc {

// The linker's arguments after its name.
std::vector<std::string> link_command_line(const run_state& run, bool floating_pt);

// Start the linker on the objects of the run and delete the objects the run made. Sets
// exit_status to 1 on any failure.
void run_link_step(run_state& run);

}  // namespace vcc
