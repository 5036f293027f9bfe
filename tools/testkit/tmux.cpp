// The tmux driver of the terminal-backend tests.
#include "tools/testkit/tmux.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace testkit {

std::string find_tmux() {
  const char* path = std::getenv("PATH");
  const std::string list = path ? path : "/usr/bin:/bin";
  std::size_t pos = 0;
  // The bound includes list.size() so that a list ending in a colon is handled: for "/bin:" the
  // last pass has pos 5, substr gives an empty entry, and it is skipped.
  while (pos <= list.size()) {
    const auto colon = list.find(':', pos);
    const std::string dir = list.substr(pos, colon == std::string::npos ? std::string::npos : colon - pos);
    if (!dir.empty() && ::access((fs::path(dir) / "tmux").c_str(), X_OK) == 0) return (fs::path(dir) / "tmux").string();
    if (colon == std::string::npos) break;
    pos = colon + 1;
  }
  return {};
}

RunResult Tmux::run(std::vector<std::string> args) const {
  // -L selects the server and must come before the tmux command name.
  args.insert(args.begin(), {"-L", socket_});
  RunOptions o;
  o.timeout_seconds = 10;
  return testkit::run(tmux_, args, o);
}

bool Tmux::start(const std::string& command) const {
  // -d makes tmux return at once, so success means the session was created, not that the command
  // has drawn anything; follow with wait_for.
  return run({"new-session", "-d", "-s", "main", "-x", "80", "-y", "25", command}).exit_code == 0;
}

bool Tmux::wait_for(const std::string& text) const {
  // 100 tries 50 ms apart give about five seconds, plus the time of each tmux call.
  for (int i = 0; i < 100; ++i) {
    if (screen().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

bool Tmux::wait_for_gone(const std::string& text) const {
  for (int i = 0; i < 100; ++i) {
    if (screen().find(text) == std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

bool Tmux::wait_for_end() const {
  for (int i = 0; i < 100; ++i) {
    // alive() is also false once the server itself has gone.
    if (!alive()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

}  // namespace testkit
