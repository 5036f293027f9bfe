// A program run with its standard output a full pipe, read only once the test has stopped it.
#include "tools/testkit/held_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace testkit {

namespace {

// Fills the pipe behind fd to the brim without waiting; the number of bytes it took.
std::size_t fill(int fd) {
  ::fcntl(fd, F_SETPIPE_SZ, 4096);  // the smallest a pipe can be: the fewest bytes to fill it
  const int flags = ::fcntl(fd, F_GETFL);
  ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  std::size_t written = 0;
  const char byte = '#';
  while (::write(fd, &byte, 1) == 1) ++written;
  ::fcntl(fd, F_SETFL, flags);
  return written;
}

}  // namespace

bool has_temporary(const fs::path& dir) {
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(".tmp-") != std::string::npos) return true;
  return false;
}

HeldRunResult held_run(const fs::path& program, const std::vector<std::string>& args, const HeldRunOptions& options) {
  std::vector<std::string> env_strings = child_environment(options.run);
  std::vector<char*> envp;
  for (auto& s : env_strings) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::vector<std::string> argv_strings = {program.string()};
  argv_strings.insert(argv_strings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& s : argv_strings) argv.push_back(s.data());
  argv.push_back(nullptr);
  const std::string cwd = options.run.cwd.string();

  int p[2];
  if (::pipe2(p, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  std::size_t junk = fill(p[1]);
  const int null_fd = ::open("/dev/null", O_RDWR | O_CLOEXEC);

  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // Only async-signal-safe calls from here to the exec.
    if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) ::_exit(126);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) ::signal(s, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::dup2(null_fd, 0);
    ::dup2(p[1], 1);
    ::dup2(null_fd, 2);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(p[1]);
  ::close(null_fd);

  HeldRunResult result;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeout_seconds);
  int status = 0;
  for (;;) {
    if (!result.signalled && options.stop && options.stop()) {
      if (options.signal_number != 0) ::kill(pid, options.signal_number);
      result.signalled = true;
    }
    if (::waitpid(pid, &status, WNOHANG) == pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      result.timed_out = true;
      break;
    }
    if (!result.signalled) {
      ::usleep(1000);
      continue;
    }
    // Once the signal is sent, whatever the program writes is taken at once.
    pollfd w{p[0], POLLIN, 0};
    if (::poll(&w, 1, 10) <= 0) continue;
    char buffer[4096];
    const ssize_t n = ::read(p[0], buffer, sizeof buffer);
    if (n <= 0) continue;
    const std::size_t skip = std::min(junk, static_cast<std::size_t>(n));
    junk -= skip;
    result.out.append(buffer + skip, static_cast<std::size_t>(n) - skip);
  }
  ::close(p[0]);
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

}  // namespace testkit
