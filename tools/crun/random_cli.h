// The command line of crandom, the random expression tester: generates the programs of a range
// of seeds, runs each as compiled and with -1, and reports the seeds whose program is not right.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace crun::random {

// Exit status 0 when every program was right both ways, 1 when one was not, 2 for bad usage.
int run_random_command_line(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

int crandom_main(int argc, char** argv);

}  // namespace crun::random
