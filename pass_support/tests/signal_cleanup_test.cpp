// A terminating signal while outputs are being written removes their temporary files and ends
// the process as the rules say; after a commit nothing is removed.
#include "pass_support/signal_cleanup.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <memory>
#include <string>
#include <vector>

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
        if (!writer.open(target)) std::_Exit(3);
        if (!second.open(listing)) std::_Exit(3);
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
          if (!writer.open(target)) std::_Exit(3);
          std::raise(SIGHUP);
          std::_Exit(writer.write("done") && writer.commit() ? 5 : 6);
        },
        ::testing::ExitedWithCode(keep_ignored ? 5 : 1), "");
    EXPECT_EQ(dir.files(), keep_ignored ? std::vector<std::string>{"o.par"} : std::vector<std::string>{});
  }
}

TEST(SignalCleanup, OnlyTheTemporariesOfWritersStillOpenAreRemoved) {
  // The child forks from here, so it writes into this test's scratch directory.
  GTEST_FLAG_SET(death_test_style, "fast");
  testkit::ScratchDir dir;
  dir.write("kept.par", "old");
  auto body = [&] {
        pass_support::install_signal_cleanup({.end_with_status_1 = true});
        // Many more writers than slots come and go: each gives its slot back.
        for (int i = 0; i < 3 * pass_support::signal_cleanup_slots; ++i) {
          pass_support::atomic_file_writer w;
          if (!w.open((dir / ("done" + std::to_string(i % 2))).string()) || !w.write("x")) std::_Exit(3);
          if (i % 2 == 0 && !w.commit()) std::_Exit(3);
        }
        pass_support::atomic_file_writer committed, abandoned, open;
        if (!committed.open((dir / "new.par").string()) || !committed.write("new") || !committed.commit()) std::_Exit(3);
        if (!abandoned.open((dir / "gone.par").string())) std::_Exit(3);
        abandoned.abandon();
        if (!open.open((dir / "kept.par").string()) || !open.write("half")) std::_Exit(3);
        std::raise(SIGTERM);
        std::_Exit(4);
  };
  EXPECT_EXIT(body(), ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(dir.files(), (std::vector<std::string>{"done0", "kept.par", "new.par"}));
  EXPECT_EQ(dir.read("kept.par"), "old");
  EXPECT_EQ(dir.read("new.par"), "new");
}

// A mapped input cut short by another program: the bus error on reading past its new end removes
// the temporaries and ends the run with status 1 and the message on the standard output.
TEST(SignalCleanup, AMappedInputCutShortEndsTheRunWithTheMessage) {
  // The child forks from here, so it writes into this test's scratch directory.
  GTEST_FLAG_SET(death_test_style, "fast");
  testkit::ScratchDir dir;
  dir.write("o.par", "old");
  dir.write("in.asm", std::string(3 * 4096, 'x'));
  const std::string input = (dir / "in.asm").string();
  const std::string output = (dir / "out.txt").string();
  auto body = [&] {
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || ::dup2(out, 1) < 0) std::_Exit(3);
    pass_support::install_signal_cleanup({.end_with_status_1 = true});
    pass_support::install_bus_error_cleanup("\nfile cut short\n");
    pass_support::atomic_file_writer writer;
    if (!writer.open((dir / "o.par").string()) || !writer.write("half")) std::_Exit(3);
    const int fd = ::open(input.c_str(), O_RDWR);
    void* m = ::mmap(nullptr, 3 * 4096, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (fd < 0 || m == MAP_FAILED || ::ftruncate(fd, 0) != 0) std::_Exit(3);
    const volatile char* text = static_cast<const char*>(m);
    std::_Exit(text[2 * 4096] == 'x' ? 4 : 5);
  };
  EXPECT_EXIT(body(), ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(dir.read("out.txt"), "\nfile cut short\n");
  EXPECT_EQ(dir.files(), (std::vector<std::string>{"in.asm", "o.par", "out.txt"}));
  EXPECT_EQ(dir.read("o.par"), "old");
}

// Past a file-size limit the write fails and the writer is abandoned; the limit's signal does
// not end the process.
TEST(SignalCleanup, AFileSizeLimitFailsTheWriteInsteadOfEndingTheProcess) {
  // The child forks from here, so it writes into this test's scratch directory.
  GTEST_FLAG_SET(death_test_style, "fast");
  testkit::ScratchDir dir;
  const std::string target = (dir / "o.par").string();
  auto body = [&] {
    pass_support::install_signal_cleanup({});
    const rlimit limit{1024, 1024};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(3);
    pass_support::atomic_file_writer writer;
    if (!writer.open(target)) std::_Exit(3);
    const bool written = writer.write_unbuffered(std::string(4096, 'x'));
    writer.abandon();
    std::_Exit(written ? 6 : 5);
  };
  EXPECT_EXIT(body(), ::testing::ExitedWithCode(5), "");
  EXPECT_EQ(dir.files(), std::vector<std::string>{});
}

TEST(SignalCleanup, WritersBeyondTheSlotsStillWrite) {
  testkit::ScratchDir dir;
  std::vector<std::unique_ptr<pass_support::atomic_file_writer>> writers;
  for (int i = 0; i < pass_support::signal_cleanup_slots + 3; ++i) {
    writers.push_back(std::make_unique<pass_support::atomic_file_writer>());
    ASSERT_TRUE(writers.back()->open((dir / ("f" + std::to_string(i))).string())) << writers.back()->error();
  }
  for (auto& w : writers) ASSERT_TRUE(w->write("ok") && w->commit()) << w->error();
  EXPECT_EQ(dir.files().size(), static_cast<std::size_t>(pass_support::signal_cleanup_slots + 3));
}

}  // namespace
