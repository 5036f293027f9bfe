// Checks of the harness itself: process runs, environment, input, masks and comparison.
#include "tools/testkit/testkit.h"
#include "tools/testkit/held_run.h"

#include <chrono>
#include <csignal>

namespace {

using testkit::RunOptions;

TEST(Testkit, RunCapturesOutputStatusAndEnvironment) {
  testkit::ScratchDir dir;
  RunOptions opt;
  opt.cwd = dir.path();
  // cat returns only because run() closes standard input after this text.
  opt.stdin_text = "abc\n";
  opt.set_env["VT_PROBE"] = "x y";
  // The relative name made is created in opt.cwd, the scratch directory, where dir can look for
  // it. The number expected in the output is fixed_epoch, since these options leave
  // SOURCE_DATE_EPOCH alone.
  auto r = testkit::run("/bin/sh",
                        {"-c", "cat; echo \"$VT_PROBE $SOURCE_DATE_EPOCH\"; echo err >&2; : > made; exit 3"},
                        opt);
  EXPECT_EQ(r.exit_code, 3);
  EXPECT_EQ(r.out, "abc\nx y 1704164645\n");
  EXPECT_EQ(r.err, "err\n");
  EXPECT_TRUE(dir.exists("made"));
  EXPECT_EQ(dir.files(), std::vector<std::string>{"made"});
}

TEST(Testkit, RunReportsSignalsAndTimeouts) {
  // $$ is the shell's own process id, so the child that run() waits for dies by the signal itself.
  auto killed = testkit::run("/bin/sh", {"-c", "kill -SEGV $$"});
  EXPECT_EQ(killed.signal, SIGSEGV);
  RunOptions opt;
  opt.timeout_seconds = 1;
  auto hung = testkit::run("/bin/sh", {"-c", "sleep 30"}, opt);
  EXPECT_TRUE(hung.timed_out);
  RunOptions soon;
  soon.kill_after_ms = 50;
  const auto start = std::chrono::steady_clock::now();
  auto cut = testkit::run("/bin/sh", {"-c", "sleep 30"}, soon);
  EXPECT_TRUE(cut.killed);
  EXPECT_FALSE(cut.timed_out);
  EXPECT_EQ(cut.signal, SIGKILL);
  // Five seconds is well below both the 30 second sleep and the default 60 second timeout, so only
  // the 50 ms kill can end the run in time.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(Testkit, HexBytesRoundTrip) {
  std::string b = testkit::hex_bytes("00 51 0a\n00 00 CF");
  ASSERT_EQ(b.size(), 6u);
  EXPECT_EQ(testkit::to_hex(b), "00 51 0a 00 00 cf");
  // A lone digit is half a byte and must throw.
  EXPECT_THROW(testkit::hex_bytes("0"), std::invalid_argument);
}

TEST(Testkit, MasksAndComparison) {
  std::vector<testkit::Mask> masks{{"[0-9]{2}-[A-Z][a-z]{2}-[0-9]{2}", "DD-MMM-YY"}};
  EXPECT_TRUE(testkit::same_bytes("Listed 02-Jan-24\n", "Listed DD-MMM-YY\n", masks));
  auto r = testkit::same_bytes("abc\n", "abd\n");
  EXPECT_FALSE(r);
  // Offsets count from 0: a is byte 0, b is byte 1, and c against d is byte 2.
  EXPECT_NE(std::string(r.message()).find("differ at byte 2"), std::string::npos);
}

}  // namespace

namespace {

// The held program waits in its first write, so the stop comes while the file it made before
// is there; a stop without a signal lets it go on; without a stop it waits until the timeout.
TEST(HeldRun, StopsTheProgramInItsFirstWrite) {
  testkit::ScratchDir dir;
  testkit::HeldRunOptions o;
  o.run.cwd = dir.path();
  o.stop = [&] { return testkit::has_temporary(dir.path()); };
  // SIGTERM ends the shell at echo, so the rm after it never runs and a.tmp-1 stays.
  const auto r = testkit::held_run("/bin/sh", {"-c", ": > a.tmp-1; echo one; rm a.tmp-1; exit 5"}, o);
  EXPECT_TRUE(r.signalled);
  EXPECT_EQ(r.signal, SIGTERM);
  EXPECT_TRUE(dir.exists("a.tmp-1"));
  testkit::HeldRunOptions release = o;
  release.signal_number = 0;
  // The a.tmp-1 left by the first run is removed first, so that b.tmp-1 is what stands when the
  // write is held.
  const auto g = testkit::held_run("/bin/sh", {"-c", "rm a.tmp-1; : > b.tmp-1; echo one; rm b.tmp-1; exit 5"}, release);
  EXPECT_TRUE(g.signalled);
  EXPECT_EQ(g.exit_code, 5);
  EXPECT_EQ(g.out, "one\n");
  EXPECT_FALSE(testkit::has_temporary(dir.path()));
  testkit::HeldRunOptions never;
  never.run.cwd = dir.path();
  // With no stop set, this limit is what ends the held program.
  never.timeout_seconds = 1;
  const auto t = testkit::held_run("/bin/sh", {"-c", "echo one; exit 5"}, never);
  EXPECT_FALSE(t.signalled);
  EXPECT_TRUE(t.timed_out);
  EXPECT_EQ(t.signal, SIGKILL);
}

}  // namespace
