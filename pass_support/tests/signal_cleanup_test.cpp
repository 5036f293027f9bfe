// A terminating signal while outputs are being written removes their temporary files and ends
// the process as the rules say; after a commit nothing is removed.
#include "pass_support/signal_cleanup.h"

#include <gtest/gtest.h>

#include <csignal>

#include "pass_support/host.h"
#include "tools/testkit/testkit.h"

namespace {

TEST(SignalCleanup, EachTerminatingSignalRemovesTheTemporaries) {
  // The child forks from here, so it writes into this test's scratch directory.
  GTEST_FLAG_SET(death_test_style, "fast");
  for (const bool status_1 : {false, true}) {
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
      SCOPED_TRACE(signal_number);
      testkit::ScratchDir dir;
      dir.write("o.par", "old");
      dir.write("o.lst", "old listing");
      const std::string target = (dir / "o.par").string();
      const std::string listing = (dir / "o.lst").string();
      auto body = [&] {
        pass_support::install_signal_cleanup({.end_with_status_1 = status_1, .keep_ignored = true});
        pass_support::atomic_file_writer writer, second;
        if (!pass_support::open_registered(writer, target, 0)) std::_Exit(3);
        if (!pass_support::open_registered(second, listing, 3)) std::_Exit(3);
        writer.write("half");
        std::raise(signal_number);
        std::_Exit(4);
      };
      if (status_1) {
        EXPECT_EXIT(body(), ::testing::ExitedWithCode(1), "");
      } else {
        EXPECT_EXIT(body(), ::testing::KilledBySignal(signal_number), "");
      }
      EXPECT_EQ(dir.files(), (std::vector<std::string>{"o.lst", "o.par"}));
      EXPECT_EQ(dir.read("o.par"), "old");
      EXPECT_EQ(dir.read("o.lst"), "old listing");
    }
  }
}

TEST(SignalCleanup, AnIgnoredSignalStaysIgnoredOnlyWhenTheRulesSaySo) {
  // The child forks from here, so it writes into this test's scratch directory.
  GTEST_FLAG_SET(death_test_style, "fast");
  for (const bool keep_ignored : {true, false}) {
    testkit::ScratchDir dir;
    const std::string target = (dir / "o.par").string();
    EXPECT_EXIT(
        {
          std::signal(SIGHUP, SIG_IGN);
          pass_support::install_signal_cleanup({.end_with_status_1 = true, .keep_ignored = keep_ignored});
          pass_support::atomic_file_writer writer;
          if (!pass_support::open_registered(writer, target, 1)) std::_Exit(3);
          std::raise(SIGHUP);
          std::_Exit(writer.write("done") && writer.commit() ? 5 : 6);
        },
        ::testing::ExitedWithCode(keep_ignored ? 5 : 1), "");
    EXPECT_EQ(dir.files(), keep_ignored ? std::vector<std::string>{"o.par"} : std::vector<std::string>{});
  }
}

TEST(SignalCleanup, AfterTheCommitNothingIsRemoved) {
  testkit::ScratchDir dir;
  const std::string target = (dir / "o.par").string();
  pass_support::atomic_file_writer writer;
  ASSERT_TRUE(pass_support::open_registered(writer, target, 0)) << writer.error();
  ASSERT_TRUE(writer.write("new") && writer.commit()) << writer.error();
  pass_support::cleanup_clear(0);
  EXPECT_EQ(dir.files(), std::vector<std::string>{"o.par"});
  EXPECT_EQ(dir.read("o.par"), "new");
}

}  // namespace
