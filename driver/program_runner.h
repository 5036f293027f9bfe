// Finding the child programs and the linker, starting one child and waiting for it, and
// reading its fate.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vcc {

// Where a program was found: the file to start and the first argument to give it.
struct program_location {
  std::string path;
  std::string argv0;
};

// True for a regular file the driver may execute.
bool is_regular_executable(const std::string& path);

// The directory of the running driver, ending with '/' (from /proc/self/exe, else from
// argv0 up to its last '/'); empty when neither names one.
std::string driver_directory(std::string_view argv0);

// A pass found under its lower-case name: in the current directory (started as the bare
// name), then in the driver directory (started as the whole path), then along PATH (started
// as the bare name). Only a regular executable file counts.
std::optional<program_location> find_program(std::string_view name, const std::string& driver_dir);

// A command looked up the way the host's search does: a name containing '/' is taken as
// it is, any other name along PATH. The first argument is the command as given.
std::optional<program_location> find_command(const std::string& command);

// What became of a child.
enum class child_outcome {
  success,           // exit code 0
  not_started,       // it could not be found or started (the status -1)
  interrupted,       // killed by SIGINT: the silent stop
  memory_violation,  // killed by any other signal, or an exit code with every bit of 0x8B set
  failed,            // any other non-zero exit code
};

struct child_result {
  child_outcome outcome = child_outcome::not_started;
  int exit_code = -1;  // the exit code when the child exited, else -1
};

// Every bit of this mask set in an exit code reads as a memory violation.
inline constexpr int memory_violation_mask = 0x8B;

// Start the program with the argument vector (args[0] included) and wait for it. Standard
// output is flushed first. While the child runs the driver ignores SIGQUIT and passes
// SIGINT, SIGTERM and SIGHUP on to the child (those it was not started with ignored); the
// child gets the dispositions the driver had before. After the wait, SIGTERM or SIGHUP ends
// the driver by that signal (its handler removes the run's files), and SIGINT makes the
// result interrupted.
child_result run_program(const std::optional<program_location>& where,
                         const std::vector<std::string>& args_after_argv0);

// The outcome of a wait status (as waitpid reports it).
child_result classify_wait_status(int status);

}  // namespace vcc
