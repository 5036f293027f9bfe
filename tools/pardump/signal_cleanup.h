// Removing the temporary output file when a terminating signal ends pardump.
#pragma once

#include <string>

namespace pass_support {
class atomic_file_writer;
}

namespace pardump {

// Opens the writer for target with the terminating signals (SIGINT, SIGTERM, SIGHUP, SIGQUIT,
// SIGPIPE) held back until its temporary file is registered: from then until
// release_temporary(), any of them removes that file and ends the process with the signal's
// usual status. False, with the writer's error, when the temporary file cannot be created.
bool open_guarded(pass_support::atomic_file_writer& writer, const std::string& target);

// Forgets the registered temporary file (call after commit or abandon).
void release_temporary();

}  // namespace pardump
