// vcc: the compiler driver.
#include <string>
#include <vector>

#include "driver/driver.h"

// A null entry becomes an empty string, so later arguments keep their positions.
int main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 0; i < argc; ++i) args.emplace_back(argv[i] != nullptr ? argv[i] : "");
  return vcc::run_driver(args);
}
