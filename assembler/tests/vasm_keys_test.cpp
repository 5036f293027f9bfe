// The operator's run-time keys through a pseudo-terminal: Esc, then a selection and Enter.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>

#include "assembler/tests/vasm_helpers.h"

namespace {

using testkit::ScratchDir;

// The exit code stays -1 unless vasm exits by itself, so a failed pipe, fork or write and a death
// by signal all fail a test that expects 0 or 1.
struct PtyRun {
  int exit_code = -1;
  std::string out;
};

// Runs vasm on a terminal with the keys already typed; collects what it prints.
PtyRun run_on_terminal(const ScratchDir& dir, const std::vector<std::string>& args, const std::string& keys) {
  PtyRun result;
  const std::string program = testkit::program("vasm").string();
  const std::string cwd = dir.path().string();
  // The child starts vasm only once the keys are in the terminal's input, so that a quick
  // assembly cannot end before its first look at the keyboard finds them.
  int go[2];
  if (::pipe(go) != 0) return result;
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  if (pid < 0) return result;
  if (pid == 0) {
    ::close(go[1]);
    char ready = 0;
    // Blocks until the parent sends its byte. The child has closed its own write end, so if the
    // parent closes the pipe without writing, read returns 0 and the child exits with 127 instead
    // of hanging.
    if (::read(go[0], &ready, 1) != 1) ::_exit(127);
    ::close(go[0]);
    if (::chdir(cwd.c_str()) != 0) ::_exit(127);
    ::setenv("SOURCE_DATE_EPOCH", "1704164645", 1);
    // These pointers borrow from program and args, which stay alive until execv replaces the
    // process. The list must end in a null pointer.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(go[0]);
  // The keys must go in before the go byte below; the other order would let vasm start with an
  // empty keyboard.
  const bool typed = ::write(master, keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
  const char ready = 1;
  const bool started = ::write(go[1], &ready, 1) == 1;
  ::close(go[1]);
  if (!typed || !started) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(master);
    return result;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  char buffer[4096];
  for (;;) {
    pollfd p{master, POLLIN, 0};
    // The 200 ms limit brings the loop back to the deadline check even when vasm prints nothing.
    const int n = ::poll(&p, 1, 200);
    if (n > 0) {
      const ssize_t got = ::read(master, buffer, sizeof buffer);
      // On Linux a read from the master fails with EIO once the child's side is closed, so an
      // error counts as the end just as 0 does.
      if (got <= 0) break;  // the terminal closed: the program ended
      result.out.append(buffer, static_cast<std::size_t>(got));
    }
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      break;
    }
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(master);
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  return result;
}

// Gives 3000 one-byte instructions under the distinct labels L0 to L2999.
std::string big_source() {
  std::string s;
  for (int i = 0; i < 3000; ++i) s += "L" + std::to_string(i) + "      NOP\n";
  return s;
}

TEST(RuntimeKeys, EscapeThenCStopsTheAssembly) {
  ScratchDir dir;
  dir.write("big.asm", big_source());
  // The literal is split because C is a hex digit: "\x1bC" would be read as one escape with the
  // value 0x1BC, not as Esc followed by C.
  const PtyRun r = run_on_terminal(dir, {"-ns", "-t", "big.asm"}, "\x1b" "C\n");
  EXPECT_EQ(r.exit_code, 1) << r.out.substr(0, 3000);
  EXPECT_NE(r.out.find("Enter Run Time Selection : "), std::string::npos) << r.out.substr(0, 3000);
  EXPECT_NE(r.out.find("Assembly Terminated By Operator"), std::string::npos) << r.out.substr(0, 3000);
  EXPECT_EQ(r.out.find("Lines Assembled"), std::string::npos) << "no summary after a stop";
  EXPECT_FALSE(dir.exists("big.obj"));
  EXPECT_FALSE(dir.exists("big.lst"));
}

TEST(RuntimeKeys, EscapeThenDWritesADiskListing) {
  ScratchDir dir;
  dir.write("big.asm", big_source());
  const PtyRun r = run_on_terminal(dir, {"-ns", "-n", "big.asm"}, "\x1b" "D\n");
  EXPECT_EQ(r.exit_code, 0) << r.out.substr(0, 3000);
  EXPECT_NE(r.out.find("Esc  D = Disk Output"), std::string::npos);
  EXPECT_TRUE(dir.exists("big.obj"));
  ASSERT_TRUE(dir.exists("big.lst"));
  // L2999 is the last source line, so finding it shows that the listing runs to the end.
  EXPECT_NE(dir.read("big.lst").find("\tL2999      NOP\n"), std::string::npos);
}

TEST(RuntimeKeys, UnknownSelectionChangesNothing) {
  ScratchDir dir;
  dir.write("big.asm", big_source());
  const PtyRun r = run_on_terminal(dir, {"-ns", "-n", "big.asm"}, "\x1b" "Z\n");
  EXPECT_EQ(r.exit_code, 0) << r.out.substr(0, 3000);
  EXPECT_NE(r.out.find("Enter Run Time Selection : "), std::string::npos);
  EXPECT_TRUE(dir.exists("big.obj"));
  EXPECT_FALSE(dir.exists("big.lst"));
}

}  // namespace
