// Timing of one program run for the benchmarks (see child_time.h).
#include "bench/child_time.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace bench {

// Runs the command in a forked child and returns its user plus system seconds, so time spent
// waiting is not counted; a failed fork, an end by signal or a nonzero status gives -1.
double timed(const Command& command) {
  std::vector<char*> argv;
  for (const std::string& a : command.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return -1.0;
  if (pid == 0) {
    // Opened before the chdir, so a relative output path is resolved from the caller's directory,
    // not from command.dir.
    const int fd = open(command.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || dup2(fd, 1) < 0 || dup2(fd, 2) < 0) _exit(127);
    close(fd);
    if (!command.dir.empty() && chdir(command.dir.c_str()) != 0) _exit(127);
    execvp(argv[0], argv.data());
    // Reached only if execvp fails; _exit leaves the stdio buffers copied from the parent
    // unflushed, and 127 makes the parent return -1.
    _exit(127);
  }
  int status = 0;
  rusage u{};
  if (wait4(pid, &status, 0, &u) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double best_of(const Command& command, int runs, const std::filesystem::path& from,
               const std::filesystem::path& to) {
  double best = -1.0;
  for (int i = 0; i < runs; ++i) {
    // Renews the target before each run, outside the measured time.
    if (!from.empty()) std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    const double t = timed(command);
    if (t < 0) return t;
    // A negative best means no run yet, so zero runs also return -1.
    if (best < 0 || t < best) best = t;
  }
  return best;
}

bool on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (!dir.empty() && access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

}  // namespace bench
