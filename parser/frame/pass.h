// One run of the parser pass: start-up, the statement loop, and the end of the pass.
#pragma once

#include <string>
#include <vector>

namespace vccpa {

struct Parser;

// The whole pass for the arguments after the program name; the exit status (0 or 1).
int run_vccpa(Parser& p, const std::vector<std::string>& args);
// main: a fresh Parser on standard output.
int vccpa_main(int argc, char** argv);

}  // namespace vccpa
