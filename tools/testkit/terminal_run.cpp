// Running a program with its standard output on a pseudo-terminal.
#include "tools/testkit/terminal_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace testkit {

// Gives a program a pseudo-terminal as standard output and a pipe as standard input, and collects
// what it writes until the terminal closes. The parent prepares the terminal, the pipe and the
// argument and environment arrays before the fork, so the child only rewires descriptors, changes
// directory and execs. A failure up to and including the fork closes what was opened and returns
// with started false. After the fork the order is: write the input, close it, read to the end,
// then reap the child.
TerminalRunResult run_on_terminal(const fs::path& program, const std::vector<std::string>& args,
                                  const RunOptions& options) {
  TerminalRunResult result;
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0) return result;
  if (::grantpt(master) != 0 || ::unlockpt(master) != 0 || ::ptsname(master) == nullptr) {
    ::close(master);
    return result;
  }
  const std::string slave_name = ::ptsname(master);
  // Opened before the fork so that raw mode is set before the program can write its first byte.
  const int slave = ::open(slave_name.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (slave < 0) {
    ::close(master);
    return result;
  }
  // Raw output: the bytes arrive as written.
  termios t{};
  if (::tcgetattr(slave, &t) == 0) {
    ::cfmakeraw(&t);
    ::tcsetattr(slave, TCSANOW, &t);
  }
  int in_pipe[2];
  if (::pipe2(in_pipe, O_CLOEXEC) != 0) {
    ::close(slave);
    ::close(master);
    return result;
  }
  std::vector<std::string> env_strings = child_environment(options);
  std::vector<char*> envp;
  for (std::string& s : env_strings) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::vector<std::string> argv_strings{program.string()};
  argv_strings.insert(argv_strings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& s : argv_strings) argv.push_back(s.data());
  argv.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid == 0) {
    const int null_fd = ::open("/dev/null", O_WRONLY);
    // The copies dup2 makes on 0, 1 and 2 lack close-on-exec and so outlive the exec, while the
    // originals close there.
    if (::dup2(in_pipe[0], 0) < 0 || ::dup2(slave, 1) < 0 || null_fd < 0 || ::dup2(null_fd, 2) < 0) ::_exit(127);
    if (!options.cwd.empty() && ::chdir(options.cwd.c_str()) != 0) ::_exit(127);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(slave);
  ::close(in_pipe[0]);
  if (pid < 0) {
    ::close(in_pipe[1]);
    ::close(master);
    return result;
  }
  // Set once the fork works: a program that cannot be executed still counts as started and shows
  // exit code 127.
  result.started = true;
  // The input is small: it fits the pipe and is written before anything is read.
  const std::string& text = options.stdin_text;
  for (std::size_t off = 0; off < text.size();) {
    const ssize_t w = ::write(in_pipe[1], text.data() + off, text.size() - off);
    if (w <= 0) break;
    off += static_cast<std::size_t>(w);
  }
  ::close(in_pipe[1]);
  // Reading ends when the last writer of the terminal has gone (EIO).
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(master, buffer, sizeof buffer);
    if (n > 0) {
      result.out.append(buffer, static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
  ::close(master);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  return result;
}

}  // namespace testkit
