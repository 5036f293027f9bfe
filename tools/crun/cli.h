// The crun command line: crun [-1] [-v] [-p OPTION]... FILE.c|FILE.m
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace crun {

// Runs the command line (without the program name); prints the outcome on out, usage
// problems on err. Exit status 0 when the program was right, 1 when not, 2 for bad usage.
int run_command_line(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

int crun_main(int argc, char** argv);

}  // namespace crun
