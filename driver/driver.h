// One run of the driver: options, each file in turn, then the link step.
#pragma once

#include <string>
#include <vector>

namespace vcc {

// Run the driver on its whole command line (argv[0] first); the result is the exit status.
int run_driver(const std::vector<std::string>& argv);

}  // namespace vcc
