// Removing this run's half-written output files when a terminating signal ends the process.
#pragma once

#include <string>

namespace pass_support {

class atomic_file_writer;

// The signals whose default action ends the process without a core dump being the point of
// it: SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGPIPE.
struct signal_cleanup_rules {
  bool end_with_status_1 = false;  // after the removal: exit status 1, else ended by the signal itself
  bool keep_ignored = true;        // a signal the process ignores (nohup, a background job) stays ignored
};

// Room for the temporary files of one run, each in its own slot.
inline constexpr int signal_cleanup_slots = 4;

// Installs the handlers: from then on a terminating signal removes every registered file and
// ends the process as the rules say. Called once, before the first file is registered.
void install_signal_cleanup(const signal_cleanup_rules& rules);

// Opens the writer for target with the terminating signals held back until its temporary file
// is registered in slot, so that no signal can leave an unregistered file behind. False, with
// the writer's error, when the temporary file cannot be created.
bool open_registered(atomic_file_writer& writer, const std::string& target, int slot);

// Registers a path for removal in slot (a path too long for the handler's buffer is not kept).
void cleanup_register(int slot, const std::string& path);

// Forgets the file of slot (after its commit or abandon).
void cleanup_clear(int slot);

}  // namespace pass_support
