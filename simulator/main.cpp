// vsim: the simulator and debugger, a thin main over the shell library.
#include <memory>
#include <string>
#include <vector>

#include "simulator/cdebug/c_layer.h"
#include "simulator/shell/shell.h"
#include "simulator/shell/startup.h"

int main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 0; i < argc; ++i) args.emplace_back(argv[i] != nullptr ? argv[i] : "");
  auto session = std::make_unique<vshell::shell>();
  // The C level plugs its hooks into the shell's C-level table.
  auto c_level = std::make_unique<cdebug::c_session>(*session, &session->screen);
  cdebug::install_c_layer(*c_level);
  return vshell::run_vsim(*session, args);
}
