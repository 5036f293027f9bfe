// Finding the child programs and the linker, starting one child and waiting for it, and
// reading its fate.
#include "driver/program_runner.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

extern char** environ;

namespace vcc {

namespace {

std::optional<program_location> search_path(std::string_view name) {
  const char* path_value = std::getenv("PATH");
  const std::string path = path_value != nullptr ? path_value : "/bin:/usr/bin";
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    std::string dir = path.substr(start, end - start);
    if (!dir.empty()) {
      if (dir.back() != '/') dir += '/';
      std::string candidate = dir;
      candidate += name;
      if (is_regular_executable(candidate)) return program_location{candidate, std::string(name)};
    }
    start = end + 1;
  }
  return std::nullopt;
}

// The child being waited for and the last terminating signal the driver got meanwhile. A
// signal handler can reach nothing else, so this is the one piece of process-wide state of
// the runner; at most one child runs at a time.
std::atomic<pid_t> forward_pid{0};
std::atomic<int> forwarded_signal{0};
static_assert(std::atomic<pid_t>::is_always_lock_free, "the signal handler reads the child's id");

extern "C" void forward_to_child(int signal_number) {
  forwarded_signal.store(signal_number);
  const pid_t pid = forward_pid.load();
  if (pid > 0) ::kill(pid, signal_number);
}

// While a child runs: SIGQUIT is ignored; SIGINT, SIGTERM and SIGHUP sent to the driver
// are passed on to the child, so that a signal meant for the driver alone stops the pass too.
// A signal the driver was started with ignored stays ignored. The old dispositions come back
// when the object ends.
class child_signals {
 public:
  child_signals() {
    forward_pid.store(0);
    forwarded_signal.store(0);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGQUIT, &ignore, &old_quit_);
    struct sigaction forward {};
    forward.sa_handler = forward_to_child;
    sigemptyset(&forward.sa_mask);
    for (std::size_t i = 0; i < forwarded.size(); ++i) {
      sigaction(forwarded[i], nullptr, &old_[i]);
      sigaction(forwarded[i], old_[i].sa_handler == SIG_IGN ? &ignore : &forward, nullptr);
    }
  }
  ~child_signals() {
    forward_pid.store(0);
    sigaction(SIGQUIT, &old_quit_, nullptr);
    for (std::size_t i = 0; i < forwarded.size(); ++i) sigaction(forwarded[i], &old_[i], nullptr);
  }
  child_signals(const child_signals&) = delete;
  child_signals& operator=(const child_signals&) = delete;

  // The signals the child should get back at their default action: SIGINT and SIGQUIT
  // unless the driver was started with them ignored (a caught signal is reset by the start).
  void child_defaults(sigset_t* set) const {
    sigemptyset(set);
    if (old_[0].sa_handler != SIG_IGN) sigaddset(set, SIGINT);
    if (old_quit_.sa_handler != SIG_IGN) sigaddset(set, SIGQUIT);
  }

  // The child has started: a signal that came before its id was known reaches it now.
  void started(pid_t pid) {
    forward_pid.store(pid);
    const int early = forwarded_signal.load();
    if (early != 0) ::kill(pid, early);
  }

 private:
  static constexpr std::array<int, 3> forwarded = {SIGINT, SIGTERM, SIGHUP};
  std::array<struct sigaction, 3> old_{};
  struct sigaction old_quit_ {};
};

}  // namespace

bool is_regular_executable(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string driver_directory(std::string_view argv0) {
  std::string self(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", self.data(), self.size());
  if (n > 0 && static_cast<std::size_t>(n) < self.size()) {
    self.resize(static_cast<std::size_t>(n));
  } else {
    self = std::string(argv0);
  }
  const std::size_t slash = self.rfind('/');
  return slash == std::string::npos ? std::string() : self.substr(0, slash + 1);
}

std::optional<program_location> find_program(std::string_view name, const std::string& driver_dir) {
  const std::string bare(name);
  // The bare name as the path: execution does not search PATH, so it names the file here.
  if (is_regular_executable("./" + bare)) return program_location{bare, bare};
  if (!driver_dir.empty() && is_regular_executable(driver_dir + bare)) {
    return program_location{driver_dir + bare, driver_dir + bare};
  }
  return search_path(name);
}

std::optional<program_location> find_command(const std::string& command) {
  if (command.empty()) return std::nullopt;
  if (command.find('/') != std::string::npos) {
    if (!is_regular_executable(command)) return std::nullopt;
    return program_location{command, command};
  }
  std::optional<program_location> found = search_path(command);
  if (found) found->argv0 = command;
  return found;
}

child_result classify_wait_status(int status) {
  child_result result;
  if (WIFSIGNALED(status)) {
    result.outcome = WTERMSIG(status) == SIGINT ? child_outcome::interrupted : child_outcome::memory_violation;
    return result;
  }
  if (!WIFEXITED(status)) {
    result.outcome = child_outcome::memory_violation;
    return result;
  }
  result.exit_code = WEXITSTATUS(status);
  if (result.exit_code == 0) {
    result.outcome = child_outcome::success;
  } else if ((result.exit_code & memory_violation_mask) == memory_violation_mask) {
    result.outcome = child_outcome::memory_violation;
  } else {
    result.outcome = child_outcome::failed;
  }
  return result;
}

child_result run_program(const std::optional<program_location>& where,
                         const std::vector<std::string>& args_after_argv0) {
  if (!where) return {};
  std::vector<char*> argv;
  argv.reserve(args_after_argv0.size() + 2);
  argv.push_back(const_cast<char*>(where->argv0.c_str()));
  for (const std::string& a : args_after_argv0) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  std::fflush(stdout);
  std::optional<child_signals> guard(std::in_place);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  guard->child_defaults(&defaults);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, where->path.c_str(), nullptr, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  // The old dispositions back; SIGTERM or SIGHUP for the driver: now that the pass has
  // stopped (or never started), the driver's own handler removes the intermediate files and
  // ends the run by the signal. The signal the driver got, else 0.
  const auto end_of_child = [&guard] {
    const int got = forwarded_signal.load();
    guard.reset();
    if (got == SIGTERM || got == SIGHUP) ::raise(got);
    return got;
  };
  if (rc != 0) {
    end_of_child();
    return {};
  }
  guard->started(pid);

  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      end_of_child();
      return {};
    }
  }
  const int got = end_of_child();
  child_result result = classify_wait_status(status);
  // SIGINT for the driver stops the run as a pass ended by SIGINT does, even when the pass
  // had finished before the signal reached it.
  if (got == SIGINT) result = child_result{.outcome = child_outcome::interrupted, .exit_code = -1};
  return result;
}

}  // namespace vcc
