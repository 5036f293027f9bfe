// Timing of one program run for the benchmarks: started without a shell, as the driver starts a
// pass, and measured in processor time so that numbers stay comparable on a busy machine.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// One program run: its arguments (the first names the program, found on PATH when it holds no
// '/'), the folder it runs in and the file that takes its output and messages.
struct Command {
  std::vector<std::string> args;
  std::filesystem::path dir;
  std::string output = "/dev/null";
};

// The processor time (user and system) the run took, in seconds; negative when it could not
// start or did not exit with status 0.
double timed(const Command& command);

// The best of `runs` runs; before each, `from` is copied to `to` when given (a pass deletes its
// input), outside the timed part.
double best_of(const Command& command, int runs, const std::filesystem::path& from = {},
               const std::filesystem::path& to = {});

// Whether a program of that name is on PATH.
bool on_path(const std::string& program);

}  // namespace bench
