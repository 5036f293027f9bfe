// pardump: validate, print and build intermediate record files.
#include <iostream>
#include <string>
#include <vector>

#include "tools/pardump/pardump.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return pardump::run(args, std::cout, std::cerr);
}
