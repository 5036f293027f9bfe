// Removing this run's half-written output files when a terminating signal ends the process.
#pragma once

#include <signal.h>

#include <string>
#include <string_view>

namespace pass_support {

// The signals whose default action ends the process without a core dump being the point of
// it: SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGPIPE.
struct signal_cleanup_rules {
  bool end_with_status_1 = false;  // after the removal: exit status 1, else ended by the signal itself
  bool keep_ignored = true;        // a signal the process ignores (nohup, a background job) stays ignored
};

// Room for the temporary files registered at one time. A temporary made while every slot is
// taken is written as usual, but a signal does not remove it.
inline constexpr int signal_cleanup_slots = 32;

// Installs the handlers: from then on a terminating signal removes every registered file and
// ends the process as the rules say. Every temporary file of an atomic_file_writer is
// registered from its creation until its commit or abandon, so a program that writes through
// the writer only has to call this once at its start. Without the call nothing is removed.
// SIGXFSZ is ignored as well, so that a write past a file-size limit fails (EFBIG) and takes
// the program's full-disk path.
void install_signal_cleanup(const signal_cleanup_rules& rules);

// From then on a bus error (SIGBUS, which a program that maps its input files gets when another
// program cuts such a file short under it) removes every registered file, writes message (its
// first 255 characters) to the standard output and ends the process with status 1.
void install_bus_error_cleanup(std::string_view message);

// Registers a path for removal; the slot that holds it, or -1 when no slot is free or the
// path is too long for the handler's buffer. Call it with the terminating signals held back
// (terminating_signals_held) from before the file is created, so that no signal can come
// between the creation and the registration.
int cleanup_register(const std::string& path);

// Forgets the file of slot (after its commit or removal); -1 does nothing.
void cleanup_clear(int slot);

// Holds the terminating signals back in this thread for its lifetime; one that arrives
// meanwhile is delivered when it ends.
class terminating_signals_held {
 public:
  terminating_signals_held();
  ~terminating_signals_held();
  terminating_signals_held(const terminating_signals_held&) = delete;
  terminating_signals_held& operator=(const terminating_signals_held&) = delete;

 private:
  sigset_t saved_;
};

}  // namespace pass_support
