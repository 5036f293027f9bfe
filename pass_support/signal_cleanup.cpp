// The temporary output files registered for removal by the handlers of the terminating signals.
#include "pass_support/signal_cleanup.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>

namespace pass_support {

namespace {

constexpr std::array<int, 5> terminating_signals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

// A slot is free, being filled (its path not yet whole) or holding a path the handler removes.
enum slot_state : int { free_slot = 0, filling = 1, registered = 2 };

// The one piece of process-wide state: a signal handler can reach nothing else. Fixed buffers,
// since a handler may not allocate; a slot's path is written only while the slot is claimed
// for filling, and the handler reads only registered slots.
constexpr std::size_t path_size = 4096;
char registered_paths[signal_cleanup_slots][path_size];
std::atomic<int> slot_states[signal_cleanup_slots];
std::atomic<int> end_with_status_1{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the slots");

char bus_error_message[256];
std::size_t bus_error_message_length = 0;  // set before the handler is installed

void remove_registered() {
  for (int i = 0; i < signal_cleanup_slots; ++i) {
    if (slot_states[i].load() == registered) ::unlink(registered_paths[i]);
  }
}

extern "C" void remove_registered_and_end(int signal_number) {
  remove_registered();
  if (end_with_status_1.load() != 0) ::_exit(1);
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

extern "C" void remove_registered_and_report(int /*signal_number*/) {
  remove_registered();
  std::size_t done = 0;
  while (done < bus_error_message_length) {
    const ssize_t n = ::write(1, bus_error_message + done, bus_error_message_length - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::_exit(1);
}

sigset_t terminating_set() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : terminating_signals) sigaddset(&set, s);
  return set;
}

}  // namespace

void install_signal_cleanup(const signal_cleanup_rules& rules) {
  end_with_status_1.store(rules.end_with_status_1 ? 1 : 0);
  struct sigaction action {};
  action.sa_handler = remove_registered_and_end;
  action.sa_mask = terminating_set();
  for (int s : terminating_signals) {
    struct sigaction old {};
    if (rules.keep_ignored && ::sigaction(s, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    ::sigaction(s, &action, nullptr);
  }
  // Past a file-size limit (ulimit -f) a write then fails with EFBIG, and the program's own
  // full-disk path reports it and removes the temporary, instead of the signal ending the
  // process silently with the temporary left behind.
  ::signal(SIGXFSZ, SIG_IGN);
}

void install_bus_error_cleanup(std::string_view message) {
  bus_error_message_length = std::min(message.size(), sizeof bus_error_message - 1);
  std::memcpy(bus_error_message, message.data(), bus_error_message_length);
  struct sigaction action {};
  action.sa_handler = remove_registered_and_report;
  action.sa_mask = terminating_set();
  ::sigaction(SIGBUS, &action, nullptr);
}

int cleanup_register(const std::string& path) {
  if (path.size() >= path_size) return -1;
  for (int i = 0; i < signal_cleanup_slots; ++i) {
    int expected = free_slot;
    if (!slot_states[i].compare_exchange_strong(expected, filling)) continue;
    std::memcpy(registered_paths[i], path.c_str(), path.size() + 1);
    slot_states[i].store(registered);
    return i;
  }
  return -1;
}

void cleanup_clear(int slot) {
  if (slot < 0 || slot >= signal_cleanup_slots) return;
  slot_states[slot].store(free_slot);
}

terminating_signals_held::terminating_signals_held() {
  const sigset_t held = terminating_set();
  ::pthread_sigmask(SIG_BLOCK, &held, &saved_);
}

terminating_signals_held::~terminating_signals_held() { ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }

}  // namespace pass_support
