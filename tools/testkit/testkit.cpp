// Test harness: scratch directories, child processes with captured output, golden comparison.
#include "tools/testkit/testkit.h"

#include <regex>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

// Gives tests a private directory to work in, a way to run a program there with its output
// captured, and comparisons that explain a mismatch. A run builds the child's environment, spawns
// it on three pipes, serves them from one poll loop and reaps the child before returning. Golden
// comparison reads both files, masks the actual text and reports the first differing byte. Broken
// set-up, such as a pipe or file that cannot be opened, throws, while a program's own failure
// comes back in the result.
extern char** environ;

namespace testkit {

namespace {

// A variable that is set but empty counts as unset, so it cannot yield an empty path.
fs::path env_or(const char* name, const char* fallback) {
  const char* v = std::getenv(name);
  return fs::path(v && *v ? v : fallback);
}

// Closes a descriptor when it goes out of scope.
struct Fd {
  // -1 means nothing is held, which lets reset() be called early and again by the destructor
  // without closing a number twice.
  int fd = -1;
  ~Fd() { reset(); }
  void reset() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
};

}  // namespace

fs::path bin_dir() { return env_or("VT_BIN_DIR", VT_DEFAULT_BIN_DIR); }
fs::path source_dir() { return env_or("VT_SOURCE_DIR", VT_DEFAULT_SOURCE_DIR); }
fs::path shared_dir() {
  const char* v = std::getenv("VT_SHARED_DIR");
  return v && *v ? fs::path(v) : source_dir() / ".." / "shared";
}
fs::path program(const std::string& name) { return bin_dir() / name; }
fs::path source_path(const fs::path& relative) { return source_dir() / relative; }

// create_directory returns false without an error when the name is already there, so a clash just
// draws another random number. A directory left by someone else is therefore never adopted, and
// the destructor removes only one made here.
ScratchDir::ScratchDir() {
  std::random_device rd;
  fs::path base = fs::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path p = base / ("vt-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    std::error_code ec;
    if (fs::create_directory(p, ec)) {
      path_ = p;
      return;
    }
  }
  throw std::runtime_error("cannot create a scratch directory");
}

ScratchDir::~ScratchDir() {
  // The variable's presence is enough to keep the directory, even with an empty value.
  if (std::getenv("VT_KEEP_SCRATCH")) return;
  // With an error code remove_all reports failure instead of throwing a filesystem error out of a
  // destructor.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

fs::path ScratchDir::write(const fs::path& rel, const std::string& bytes) const {
  fs::path p = path_ / rel;
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  write_file(p, bytes);
  return p;
}

fs::path ScratchDir::copy_in(const fs::path& from, const fs::path& rel) const {
  // An empty rel keeps the source's file name, placed at the top of the scratch directory.
  fs::path to = path_ / (rel.empty() ? from.filename() : rel);
  if (to.has_parent_path()) fs::create_directories(to.parent_path());
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  return to;
}

std::string ScratchDir::read(const fs::path& rel) const { return read_file(path_ / rel); }

bool ScratchDir::exists(const fs::path& rel) const { return fs::exists(path_ / rel); }

std::vector<std::string> ScratchDir::files() const {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(path_))
    if (e.is_regular_file()) names.push_back(e.path().filename().string());
  // Directory iteration has no fixed order; sorting lets tests compare against a literal list.
  // Subdirectories and what they hold are not listed.
  std::sort(names.begin(), names.end());
  return names;
}

// Later steps win: inherited variables, then the fixed epoch, then set_env, then unset_env. A test
// can thus replace SOURCE_DATE_EPOCH through set_env, and a name in both options ends up absent.
// The map also leaves one entry per name, in sorted order.
std::vector<std::string> child_environment(const RunOptions& options) {
  std::map<std::string, std::string> env;
  if (!options.clear_env) {
    for (char** e = environ; *e; ++e) {
      std::string kv = *e;
      // Splitting at the first '=' keeps later ones in the value: A=b=c gives name A and value
      // b=c.
      auto eq = kv.find('=');
      if (eq != std::string::npos) env[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
  }
  env["SOURCE_DATE_EPOCH"] = std::to_string(fixed_epoch);
  for (const auto& [k, v] : options.set_env) env[k] = v;
  for (const auto& k : options.unset_env) env.erase(k);
  std::vector<std::string> env_strings;
  for (const auto& [k, v] : env) env_strings.push_back(k + "=" + v);
  return env_strings;
}

RunResult run(const fs::path& prog, const std::vector<std::string>& args, const RunOptions& options,
              const std::optional<std::string>& argv0) {
  std::vector<std::string> env_strings = child_environment(options);
  // These pointers reach into env_strings, which must not grow or change until the spawn is done.
  // The same holds for argv below.
  std::vector<char*> envp;
  for (auto& s : env_strings) envp.push_back(s.data());
  envp.push_back(nullptr);

  std::vector<std::string> argv_strings;
  // argv0 changes only the name the program sees for itself; the file started is still prog.
  argv_strings.push_back(argv0 ? *argv0 : prog.string());
  argv_strings.insert(argv_strings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& s : argv_strings) argv.push_back(s.data());
  argv.push_back(nullptr);

  int in_pipe[2], out_pipe[2], err_pipe[2];
  if (::pipe2(in_pipe, O_CLOEXEC) || ::pipe2(out_pipe, O_CLOEXEC) || ::pipe2(err_pipe, O_CLOEXEC))
    throw std::runtime_error("pipe failed");
  // From here the pipe ends have owners, so they are closed on each way out, including the throw
  // when the spawn fails.
  Fd in_r{in_pipe[0]}, in_w{in_pipe[1]}, out_r{out_pipe[0]}, out_w{out_pipe[1]}, err_r{err_pipe[0]},
      err_w{err_pipe[1]};

  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  // The pipes are close-on-exec, but the dup2 copies are not, so the child keeps just these three
  // ends. If it also held the write end of its own input, it would never read an end of file.
  posix_spawn_file_actions_adddup2(&fa, in_r.fd, 0);
  posix_spawn_file_actions_adddup2(&fa, out_w.fd, 1);
  posix_spawn_file_actions_adddup2(&fa, err_w.fd, 2);
  std::string cwd = options.cwd.empty() ? std::string() : options.cwd.string();
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&fa, cwd.c_str());
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // Blocked and ignored signals survive an exec. The child gets an empty mask and default actions,
  // because this function itself sets SIGPIPE to ignored in the test process, and later children
  // would otherwise inherit that.
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  sigset_t dfl;
  sigemptyset(&dfl);
  sigaddset(&dfl, SIGINT);
  sigaddset(&dfl, SIGQUIT);
  sigaddset(&dfl, SIGPIPE);
  posix_spawnattr_setsigdefault(&attr, &dfl);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  pid_t pid = -1;
  int rc = ::posix_spawn(&pid, prog.c_str(), &fa, &attr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&fa);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) throw std::runtime_error("cannot start " + prog.string() + ": " + std::strerror(rc));
  // The parent must drop its copies of the child's ends: a read reports end of file only when no
  // write end is left open, and the loop below waits for exactly that.
  in_r.reset();
  out_w.reset();
  err_w.reset();

  RunResult result;
  size_t in_off = 0;
  if (options.stdin_text.empty()) in_w.reset();
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeout_seconds);
  const auto kill_at = std::chrono::steady_clock::now() + std::chrono::milliseconds(options.kill_after_ms);
  ::signal(SIGPIPE, SIG_IGN);
  // Runs until both outputs reach end of file, not until the child exits. A grandchild that keeps
  // an output open therefore holds the loop, up to the deadline at most.
  while (out_r.fd >= 0 || err_r.fd >= 0) {
    std::vector<pollfd> fds;
    if (out_r.fd >= 0) fds.push_back({out_r.fd, POLLIN, 0});
    if (err_r.fd >= 0) fds.push_back({err_r.fd, POLLIN, 0});
    if (in_w.fd >= 0) fds.push_back({in_w.fd, POLLOUT, 0});
    const auto now = std::chrono::steady_clock::now();
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
    if (left.count() <= 0) {
      ::kill(pid, SIGKILL);
      result.timed_out = true;
      break;
    }
    if (options.kill_after_ms > 0 && !result.killed) {
      if (now >= kill_at) {
        ::kill(pid, SIGKILL);
        result.killed = true;
        // Leaving here skips output still in the pipes; the result holds what had been read before
        // the kill.
        break;
      } else {
        // The cast drops fractions, so 2.7 ms left would become 2 and poll would wake too early;
        // the added millisecond makes it 3, past the kill time.
        left = std::min(left, std::chrono::duration_cast<std::chrono::milliseconds>(kill_at - now) +
                                  std::chrono::milliseconds(1));
      }
    }
    int n = ::poll(fds.data(), fds.size(), static_cast<int>(left.count()));
    if (n < 0 && errno == EINTR) continue;
    for (const auto& p : fds) {
      if (!p.revents) continue;
      if (p.fd == in_w.fd) {
        ssize_t w = ::write(in_w.fd, options.stdin_text.data() + in_off, options.stdin_text.size() - in_off);
        if (w > 0) in_off += static_cast<size_t>(w);
        // A child that stops reading makes the write fail with EPIPE, which ends the input and not
        // the run. Closing after the last byte is what shows the child its end of input.
        if (w < 0 || in_off == options.stdin_text.size()) in_w.reset();
        continue;
      }
      char buf[65536];
      ssize_t r = ::read(p.fd, buf, sizeof buf);
      std::string& sink = p.fd == out_r.fd ? result.out : result.err;
      if (r > 0) {
        sink.append(buf, static_cast<size_t>(r));
      } else {
        (p.fd == out_r.fd ? out_r : err_r).reset();
      }
    }
  }
  int status = 0;
  // Reached from each way out of the loop, so a killed child is reaped too and leaves no zombie.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) {
    result.exit_code = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
  }
  return result;
}

RunResult run_with_file_size_limit(const fs::path& program, const std::vector<std::string>& args, int blocks,
                                   const RunOptions& options) {
  // With sh -c the word after the script becomes $0 and the rest "$@", so the program and its
  // arguments need no quoting. exec replaces the shell, so the exit status or signal seen is the
  // program's own, and the limit carries over.
  std::vector<std::string> shell_args = {"-c", "ulimit -f " + std::to_string(blocks) + "; exec \"$0\" \"$@\"",
                                         program.string()};
  shell_args.insert(shell_args.end(), args.begin(), args.end());
  return run("/bin/sh", shell_args, options);
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void write_file(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path.string());
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string hex_bytes(const std::string& hex) {
  std::string out;
  // Holds the first digit of a pair, or -1 between pairs. For "4a", high becomes 4 and then 4 * 16
  // + 10 = 74 is stored. White space is skipped even inside a pair, so "4 a" gives the same byte.
  int high = -1;
  for (char c : hex) {
    int v;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else if (c == ' ' || c == '\n' || c == '\t' || c == '\r') continue;
    else throw std::invalid_argument("hex_bytes: bad character in " + hex);
    if (high < 0) {
      high = v;
    } else {
      out.push_back(static_cast<char>(high * 16 + v));
      high = -1;
    }
  }
  if (high >= 0) throw std::invalid_argument("hex_bytes: odd digit count in " + hex);
  return out;
}

std::string to_hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i) out.push_back(' ');
    // Without the cast a byte from 0x80 up could be negative where char is signed, and would index
    // outside digits.
    auto b = static_cast<unsigned char>(bytes[i]);
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 15]);
  }
  return out;
}

std::string apply_masks(std::string text, const std::vector<Mask>& masks) {
  // Masks run in order, each on the result of the one before, so an earlier replacement can be
  // matched by a later pattern.
  for (const auto& m : masks) text = std::regex_replace(text, std::regex(m.pattern), m.replacement);
  return text;
}

namespace {

// A printable view of a stretch of bytes: escapes for control and high bytes.
std::string show(const std::string& s, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to && i < s.size(); ++i) {
    auto c = static_cast<unsigned char>(s[i]);
    // Shown as an escape followed by a real line break, so the excerpt keeps the line layout of
    // the text.
    if (c == '\n') out += "\\n\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else if (c < 0x20 || c >= 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    } else out.push_back(static_cast<char>(c));
  }
  return out;
}

}  // namespace

::testing::AssertionResult same_bytes(const std::string& actual_raw, const std::string& expected,
                                      const std::vector<Mask>& masks) {
  // Only the actual text is masked; the expected text must already hold the replacements.
  std::string actual = apply_masks(actual_raw, masks);
  if (actual == expected) return ::testing::AssertionSuccess();
  size_t i = 0;
  while (i < actual.size() && i < expected.size() && actual[i] == expected[i]) ++i;
  // The excerpt spans 80 bytes either side of the difference: at byte 100 it runs from 20 up to
  // 180, at byte 30 it starts at 0. When one text is a prefix of the other, i is the shorter
  // length.
  size_t from = i > 80 ? i - 80 : 0;
  auto r = ::testing::AssertionFailure();
  r << "outputs differ at byte " << i << " (actual " << actual.size() << " bytes, expected "
    << expected.size() << " bytes)\n--- expected from byte " << from << ":\n"
    << show(expected, from, i + 80) << "\n--- actual from byte " << from << ":\n"
    << show(actual, from, i + 80) << "\n";
  return r;
}

::testing::AssertionResult file_matches(const fs::path& actual, const fs::path& expected,
                                        const std::vector<Mask>& masks) {
  // Checked first so that a missing file becomes a failed assertion with its own message, not an
  // exception from read_file.
  if (!fs::exists(actual)) return ::testing::AssertionFailure() << actual << " was not written";
  if (!fs::exists(expected)) return ::testing::AssertionFailure() << "no golden file " << expected;
  auto r = same_bytes(read_file(actual), read_file(expected), masks);
  if (!r) r << "(comparing " << actual << " with " << expected << ")";
  return r;
}

}  // namespace testkit
