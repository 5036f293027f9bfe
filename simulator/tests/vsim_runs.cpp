// How the acceptance tests start the built vsim: the headless script run, its transcript's readers, the tmux start.
#include "simulator/tests/vsim_runs.h"

#include <array>

namespace vsim_tests {

namespace {

// The variables that would change a vsim run from outside: start-up command files and the
// panel directory.
constexpr std::array<const char*, 3> outside_variables = {"SIM_ACF", "VSIM_ACF", "PANELS"};

}  // namespace

vsim_run run_vsim(const testkit::ScratchDir& dir, const std::vector<std::string>& args, const std::string& keys,
                  const vsim_run_options& options) {
  testkit::RunOptions o;
  o.cwd = dir.path();
  o.set_env = options.env;
  o.set_env["PPTERM"] = "script";
  o.set_env["TEMP"] = dir.path().string();
  o.set_env["PPLOG"] = (dir / "vsim.log").string();
  o.set_env["PPKEYS"] = dir.write("keys.txt", keys).string();
  // Unsetting wins over setting: a variable the run sets is not taken away.
  for (const char* name : outside_variables) {
    if (!options.env.contains(name)) o.unset_env.push_back(name);
  }
  o.timeout_seconds = options.timeout_seconds;
  vsim_run r;
  r.run = testkit::run(options.program.empty() ? testkit::program("vsim") : options.program, args, o);
  if (dir.exists("vsim.log")) r.transcript = dir.read("vsim.log");
  return r;
}

std::string last_put(const std::string& transcript, const std::string& field) {
  const std::string tag = "\nPUT " + field + " \"";
  const std::size_t at = transcript.rfind(tag);
  if (at == std::string::npos) return "-";
  const std::size_t from = at + tag.size();
  return transcript.substr(from, transcript.find('"', from) - from);
}

std::string hex_row(const std::string& transcript, int row, int bytes) {
  // The hex window's byte fields are vsimp.34 onwards, sixteen a row.
  std::string shown;
  for (int c = 0; c < bytes; ++c) {
    if (c > 0) shown += ' ';
    shown += last_put(transcript, "vsimp." + std::to_string(34 + 16 * (row - 1) + c));
  }
  return shown;
}

bool start_vsim_in_tmux(const testkit::Tmux& tmux, const testkit::ScratchDir& dir, const std::string& args) {
  std::string command = "cd '" + dir.path().string() + "' && env -u PPTERM";
  for (const char* name : outside_variables) command += std::string(" -u ") + name;
  command += " TERM=xterm TEMP='" + dir.path().string() + "' '" + testkit::program("vsim").string() + "' " + args;
  return tmux.start(command);
}

}  // namespace vsim_tests
