// vlib: the object-module librarian.
#include <string>
#include <vector>

#include "librarian/session.h"

// Hands the arguments, null ones as empty strings, to run_vlib and returns its result.
int main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 0; i < argc; ++i) args.emplace_back(argv[i] != nullptr ? argv[i] : "");
  return vlib::run_vlib(args);
}
