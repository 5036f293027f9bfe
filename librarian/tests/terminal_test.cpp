// vlib on the terminal backend, driven through tmux.
#include <gtest/gtest.h>

#include <unistd.h>

#include "tools/testkit/testkit.h"
#include "tools/testkit/tmux.h"

namespace {

TEST(Terminal, ShowsANewLibraryAndLeavesThroughTheMenu) {
  const std::string tmux = testkit::find_tmux();
  if (tmux.empty()) GTEST_SKIP() << "tmux is not installed";
  testkit::ScratchDir dir;
  testkit::Tmux t(tmux, "vlib-" + std::to_string(::getpid()));
  const std::string command = "cd '" + dir.path().string() + "' && env -u PPTERM -u PANELS -u SIM_EXIT TERM=xterm '" +
                              testkit::program("vlib").string() + "' t";
  ASSERT_TRUE(t.start(command));
  ASSERT_TRUE(t.wait_for("N e w      L i b r a r y")) << t.screen();
  EXPECT_NE(t.screen().find("Version 5.02"), std::string::npos);
  // The Stat entry shows the status box until a key.
  t.send("s");
  ASSERT_TRUE(t.wait_for("Library Name        : t.lib")) << t.screen();
  t.send("Enter");
  // Quit, with nothing changed, ends the program at once.
  t.send("q");
  EXPECT_TRUE(t.wait_for_end()) << t.screen();
  EXPECT_FALSE(dir.exists("t.lib"));
}

}  // namespace
