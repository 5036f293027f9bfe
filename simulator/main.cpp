// vsim: the simulator and debugger, a thin main over the shell library.
#include <memory>
#include <string>
#include <vector>

#include "simulator/shell/shell.h"
#include "simulator/shell/startup.h"

int main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 0; i < argc; ++i) args.emplace_back(argv[i] != nullptr ? argv[i] : "");
  // The C level plugs its hooks into session->c_layer here once it exists.
  auto session = std::make_unique<vshell::shell>();
  return vshell::run_vsim(*session, args);
}
