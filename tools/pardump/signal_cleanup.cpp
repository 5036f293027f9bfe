// The temporary output file registered for removal by the handlers of the terminating signals.
#include "tools/pardump/signal_cleanup.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "pass_support/host.h"

namespace pardump {

namespace {

constexpr std::array<int, 5> terminating_signals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

// The path a handler removes: written only while the signals are held back, read only by the
// handler. A fixed buffer, since a handler may not allocate.
char registered_path[4096];
volatile sig_atomic_t path_registered = 0;

extern "C" void remove_temporary_and_end(int signal_number) {
  if (path_registered) ::unlink(registered_path);
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

sigset_t terminating_set() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : terminating_signals) sigaddset(&set, s);
  return set;
}

void install_handlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  struct sigaction action {};
  action.sa_handler = remove_temporary_and_end;
  action.sa_mask = terminating_set();
  for (int s : terminating_signals) {
    struct sigaction old {};
    // A signal the caller ignores (nohup, a shell's background job) stays ignored.
    if (::sigaction(s, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    ::sigaction(s, &action, nullptr);
  }
}

}  // namespace

bool open_guarded(pass_support::atomic_file_writer& writer, const std::string& target) {
  install_handlers();
  const sigset_t set = terminating_set();
  sigset_t old;
  ::sigprocmask(SIG_BLOCK, &set, &old);
  const bool opened = writer.open(target);
  const std::string& temp = writer.temp_path();
  if (opened && temp.size() < sizeof registered_path) {
    std::memcpy(registered_path, temp.c_str(), temp.size() + 1);
    path_registered = 1;
  }
  ::sigprocmask(SIG_SETMASK, &old, nullptr);
  return opened;
}

void release_temporary() {
  const sigset_t set = terminating_set();
  sigset_t old;
  ::sigprocmask(SIG_BLOCK, &set, &old);
  path_registered = 0;
  ::sigprocmask(SIG_SETMASK, &old, nullptr);
}

}  // namespace pardump
