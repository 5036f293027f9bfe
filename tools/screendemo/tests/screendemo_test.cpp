// The demonstration program run as a user would: headless from a key script, and in tmux.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "tools/testkit/testkit.h"
#include "tools/testkit/tmux.h"

namespace {

namespace fs = std::filesystem;

testkit::RunOptions headless(const testkit::ScratchDir& dir) {
  testkit::RunOptions o;
  o.cwd = dir / "work";
  o.set_env = {{"PPTERM", "script"}, {"PPLOG", (dir / "demo.log").string()}};
  o.unset_env = {"PANELS"};
  o.timeout_seconds = 20;
  return o;
}

void make_work_dir(const testkit::ScratchDir& dir) {
  for (const char* f : {"work/notes.txt", "work/other.TXT", "work/skip.bin", "work/sub/inner.txt"}) dir.write(f, "");
}

TEST(ScreenDemo, HeadlessRunWritesTheExpectedTranscript) {
  testkit::ScratchDir dir;
  make_work_dir(dir);
  auto o = headless(dir);
  o.set_env["PPKEYS"] = testkit::source_path("tools/screendemo/tests/fixtures/demo.keys").string();
  auto r = testkit::run(testkit::program("screendemo"), {}, o);
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_TRUE(testkit::file_matches(dir / "demo.log",
                                    testkit::source_path("tools/screendemo/tests/fixtures/demo.expected")));
}

TEST(ScreenDemo, EndsWhenTheKeysRunOutAndWithoutAnyScript) {
  testkit::ScratchDir dir;
  make_work_dir(dir);
  auto o = headless(dir);
  dir.write("k", "MENU 1 \"Bo\"");  // stops inside the field read
  o.set_env["PPKEYS"] = (dir / "k").string();
  auto r = testkit::run(testkit::program("screendemo"), {}, o);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_FALSE(r.timed_out);
  // Not a terminal and no PPTERM: headless with no keys at all.
  o.unset_env = {"PANELS", "PPTERM"};
  o.set_env.erase("PPTERM");
  o.set_env.erase("PPKEYS");
  r = testkit::run(testkit::program("screendemo"), {}, o);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(dir.read("demo.log").find("SHOW demo.main\n"), std::string::npos);
}

// The demonstration run headless on the key script `keys` (written as k).
testkit::RunResult run_script(const testkit::ScratchDir& dir, const std::string& keys) {
  make_work_dir(dir);
  dir.write("k", keys);
  auto o = headless(dir);
  o.set_env["PPKEYS"] = (dir / "k").string();
  o.kill_after_ms = 5000;  // a script reader that loops eats memory fast
  return testkit::run(testkit::program("screendemo"), {}, o);
}

TEST(ScreenDemo, BadKeyScriptIsReportedNotRun) {
  testkit::ScratchDir dir;
  auto r = run_script(dir, "ENTER\nPRESS\n");
  EXPECT_EQ(r.exit_code, 11);
  EXPECT_NE(r.out.find("\nInitialization Failure.\n"), std::string::npos);
  EXPECT_NE(r.out.find((dir / "k").string() + ":2: unknown key 'PRESS'"), std::string::npos) << r.out;
}

// A form feed between keys is white space like any other: the script runs and the program ends.
TEST(ScreenDemo, FormFeedInAKeyScriptSeparatesKeys) {
  testkit::ScratchDir dir;
  auto r = run_script(dir, "ENTER\f");
  EXPECT_FALSE(r.killed);
  EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
}

// --- The terminal backend, driven through tmux. ---

TEST(ScreenDemo, RunsOnTheTerminalUnderTmux) {
  const std::string tmux = testkit::find_tmux();
  if (tmux.empty()) GTEST_SKIP() << "tmux is not installed";
  testkit::ScratchDir dir;
  make_work_dir(dir);
  testkit::Tmux t(tmux, "screendemo-" + std::to_string(::getpid()));
  const std::string command = "cd '" + (dir / "work").string() + "' && env -u PPTERM -u PANELS TERM=xterm '" +
                              testkit::program("screendemo").string() + "'";
  ASSERT_TRUE(t.start(command));
  ASSERT_TRUE(t.wait_for("Screen layer demonstration")) << t.screen();
  EXPECT_NE(t.screen().find("Highlighted letter: menu"), std::string::npos) << "the 25th row is shown";
  t.run({"send-keys", "-t", "main", "n"});
  t.run({"send-keys", "-t", "main", "-l", "Ada"});
  t.run({"send-keys", "-t", "main", "Enter"});
  ASSERT_TRUE(t.wait_for("Hello, Ada")) << t.screen();
  EXPECT_NE(t.screen().find("Press Any Key to Continue"), std::string::npos);
  t.run({"send-keys", "-t", "main", "Enter"});
  // The list through the menu with the cursor keys, then ESC back out.
  t.run({"send-keys", "-t", "main", "l"});
  ASSERT_TRUE(t.wait_for("Numbers")) << t.screen();
  t.run({"send-keys", "-t", "main", "Down"});
  t.run({"send-keys", "-t", "main", "Enter"});
  ASSERT_TRUE(t.wait_for("alpha")) << t.screen();
  t.run({"send-keys", "-t", "main", "Down"});
  t.run({"send-keys", "-t", "main", "Enter"});
  ASSERT_TRUE(t.wait_for("Picked: bravo")) << t.screen();
  t.run({"send-keys", "-t", "main", "Enter"});
  t.run({"send-keys", "-t", "main", "Escape"});
  for (int i = 0; i < 40 && t.screen().find("alpha") != std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(t.screen().find("alpha"), std::string::npos) << "the list window is gone: " << t.screen();
  // Ctrl-C is a signal that a key wait turns into the break key; Ctrl-S is a key, not flow control.
  t.run({"send-keys", "-t", "main", "C-c"});
  ASSERT_TRUE(t.wait_for("Break key")) << t.screen();
  t.run({"send-keys", "-t", "main", "Enter"});
  t.run({"send-keys", "-t", "main", "C-s"});
  ASSERT_TRUE(t.wait_for("Ctrl-S key")) << t.screen();
  t.run({"send-keys", "-t", "main", "Enter"});
  t.run({"send-keys", "-t", "main", "q"});
  bool ended = false;
  for (int i = 0; i < 100 && !ended; ++i) {
    ended = !t.alive();
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(ended) << "Quit ends the program";
}

}  // namespace
