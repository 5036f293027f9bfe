// A terminating signal while the output is being written removes the temporary file.
#include "tools/pardump/signal_cleanup.h"

#include <gtest/gtest.h>

#include <csignal>

#include "pass_support/host.h"
#include "tools/testkit/testkit.h"

namespace {

// Drives a guarded output file to two ends: cut short by a signal, and committed. In the first
// test a child opens the writer, writes part of the data and raises the signal on itself. Status 3
// means the open failed and 4 that the signal did not end the child; KilledBySignal accepts
// neither, nor a handler that tidies up and then exits normally.
TEST(SignalCleanup, EachTerminatingSignalRemovesTheTemporary) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
    SCOPED_TRACE(signal_number);
    testkit::ScratchDir dir;
    dir.write("o.par", "old");
    const std::string target = (dir / "o.par").string();
    EXPECT_EXIT(
        {
          pass_support::atomic_file_writer writer;
          if (!pardump::open_guarded(writer, target)) std::_Exit(3);
          writer.write("half");
          std::raise(signal_number);
          std::_Exit(4);
        },
        ::testing::KilledBySignal(signal_number), "");
    EXPECT_EQ(dir.files(), std::vector<std::string>{"o.par"});
    EXPECT_EQ(dir.read("o.par"), "old");
  }
}

TEST(SignalCleanup, AfterTheCommitNothingIsRemoved) {
  testkit::ScratchDir dir;
  const std::string target = (dir / "o.par").string();
  pass_support::atomic_file_writer writer;
  ASSERT_TRUE(pardump::open_guarded(writer, target)) << writer.error();
  ASSERT_TRUE(writer.write("new") && writer.commit()) << writer.error();
  pardump::release_temporary();
  // A second name in the list would be a temporary that outlived the commit.
  EXPECT_EQ(dir.files(), std::vector<std::string>{"o.par"});
  EXPECT_EQ(dir.read("o.par"), "new");
}

}  // namespace
