// The temporary output files registered for removal by the handlers of the terminating signals.
#include "pass_support/signal_cleanup.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "pass_support/host.h"

namespace pass_support {

namespace {

constexpr std::array<int, 5> terminating_signals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

// The one piece of process-wide state: a signal handler can reach nothing else. Fixed buffers,
// since a handler may not allocate; a slot's path is written only while its flag is clear.
constexpr std::size_t path_size = 4096;
char registered_paths[signal_cleanup_slots][path_size];
volatile sig_atomic_t registered[signal_cleanup_slots];
volatile sig_atomic_t end_with_status_1 = 0;

extern "C" void remove_registered_and_end(int signal_number) {
  for (int i = 0; i < signal_cleanup_slots; ++i) {
    if (registered[i]) ::unlink(registered_paths[i]);
  }
  if (end_with_status_1) ::_exit(1);
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

sigset_t terminating_set() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : terminating_signals) sigaddset(&set, s);
  return set;
}

}  // namespace

void install_signal_cleanup(const signal_cleanup_rules& rules) {
  end_with_status_1 = rules.end_with_status_1 ? 1 : 0;
  struct sigaction action {};
  action.sa_handler = remove_registered_and_end;
  action.sa_mask = terminating_set();
  for (int s : terminating_signals) {
    struct sigaction old {};
    if (rules.keep_ignored && ::sigaction(s, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    ::sigaction(s, &action, nullptr);
  }
}

void cleanup_register(int slot, const std::string& path) {
  if (slot < 0 || slot >= signal_cleanup_slots) return;
  registered[slot] = 0;
  if (path.size() >= path_size) return;
  std::memcpy(registered_paths[slot], path.c_str(), path.size() + 1);
  registered[slot] = 1;
}

bool open_registered(atomic_file_writer& writer, const std::string& target, int slot) {
  const sigset_t held = terminating_set();
  sigset_t saved;
  ::sigprocmask(SIG_BLOCK, &held, &saved);
  const bool opened = writer.open(target);
  if (opened) cleanup_register(slot, writer.temp_path());
  ::sigprocmask(SIG_SETMASK, &saved, nullptr);
  return opened;
}

void cleanup_clear(int slot) {
  if (slot < 0 || slot >= signal_cleanup_slots) return;
  const sigset_t held = terminating_set();
  sigset_t saved;
  ::sigprocmask(SIG_BLOCK, &held, &saved);
  registered[slot] = 0;
  ::sigprocmask(SIG_SETMASK, &saved, nullptr);
}

}  // namespace pass_support
