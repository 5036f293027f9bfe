// m65run: reads driver commands from standard input.
#include <iostream>

#include "tools/m65run/m65run.h"

int main() {
  std::ios::sync_with_stdio(false);
  return m65run::run_commands(std::cin, std::cout, std::cerr);
}
