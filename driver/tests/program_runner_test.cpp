// Tests of reading a child's fate from its wait status, and of finding programs.
#include "driver/program_runner.h"

#include <gtest/gtest.h>
#include <signal.h>

#include "tools/testkit/testkit.h"

namespace vcc {
namespace {

// Checks how a raw wait status becomes an outcome and exit code, then how programs are found and
// run. exited builds the status of a normal exit, with the code in the second byte: exited(3) is
// 0x300.
constexpr int exited(int code) { return code << 8; }

TEST(ChildStatus, ExitCodesAndSignals) {
  struct Case {
    int status;
    child_outcome outcome;
    int code;
  };
  // The line between failed and memory_violation lies between 0x8A and 0x8B, which is 139. Of the
  // signals listed only SIGINT counts as interrupted, and a signal leaves no exit code, hence -1.
  const Case cases[] = {
      {exited(0), child_outcome::success, 0},
      {exited(1), child_outcome::failed, 1},
      {exited(2), child_outcome::failed, 2},
      {exited(0x8A), child_outcome::failed, 0x8A},
      {exited(0x8B), child_outcome::memory_violation, 0x8B},
      {exited(139), child_outcome::memory_violation, 139},
      {exited(255), child_outcome::memory_violation, 255},
      {SIGINT, child_outcome::interrupted, -1},
      {SIGSEGV, child_outcome::memory_violation, -1},
      {SIGKILL, child_outcome::memory_violation, -1},
      {SIGQUIT | 0x80, child_outcome::memory_violation, -1},  // with a core dump
  };
  for (const Case& c : cases) {
    const child_result r = classify_wait_status(c.status);
    EXPECT_EQ(r.outcome, c.outcome) << c.status;
    EXPECT_EQ(r.exit_code, c.code) << c.status;
  }
}

TEST(FindCommand, PathNamesAndBareNames) {
  EXPECT_FALSE(find_command("").has_value());
  EXPECT_FALSE(find_command("/nonexistent/linker").has_value());
  EXPECT_FALSE(find_command("/usr").has_value());  // a directory is not a program
  const auto sh = find_command("sh");
  ASSERT_TRUE(sh.has_value());
  EXPECT_EQ(sh->argv0, "sh");
  EXPECT_TRUE(is_regular_executable(sh->path));
}

TEST(RunProgram, NotStartedWithoutAProgram) {
  EXPECT_EQ(run_program(std::nullopt, {}).outcome, child_outcome::not_started);
  const auto sh = find_command("sh");
  ASSERT_TRUE(sh.has_value());
  EXPECT_EQ(run_program(sh, {"-c", "exit 3"}).exit_code, 3);
  // The shell sends the signal to itself, so a real child's status passes through the
  // classification.
  EXPECT_EQ(run_program(sh, {"-c", "kill -TERM $$"}).outcome, child_outcome::memory_violation);
}

}  // namespace
}  // namespace vcc
