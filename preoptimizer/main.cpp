// vccp1: the record pre-optimizer pass.
#include <iostream>
#include <string>
#include <vector>

#include "preoptimizer/pass.h"

// Passes the arguments after the program name to run_vccp1, flushes standard output and returns
// the resulting status.
int main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] != nullptr ? argv[i] : "");
  const int status = vccp1::run_vccp1(args, std::cout);
  std::cout.flush();
  return status;
}
