// vccpa's files: the record file written through a temporary that a terminating signal removes,
// with the usual permission; the input deleted only once the output is in place; inputs that are
// not regular files refused with the reason, and an output that is a directory at the start.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <string>
#include <vector>

#include "tools/testkit/held_run.h"
#include "tools/testkit/testkit.h"

namespace {

// Functions whose parameter is never used: a warning each, more than a buffer of standard
// output, so that the pass writes to it while it parses.
std::string many_warnings() {
  std::string m;
  for (int i = 0; i < 300; ++i) m += "int f" + std::to_string(i) + "(int a) { }\n";
  return m;
}

testkit::HeldRunOptions held_in(const testkit::ScratchDir& dir, int signal_number) {
  testkit::HeldRunOptions o;
  o.run.cwd = dir.path();
  o.signal_number = signal_number;
  return o;
}

TEST(vccpaFiles, ATerminatingSignalRemovesTheTemporaryOutput) {
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
    SCOPED_TRACE(signal_number);
    testkit::ScratchDir dir;
    dir.write("t.m", many_warnings());
    dir.write("t.par", "old");
    testkit::HeldRunOptions o = held_in(dir, signal_number);
    o.stop = [&] { return testkit::has_temporary(dir.path()); };
    const auto r = testkit::held_run(testkit::program("vccpa"), {"t.m"}, o);
    EXPECT_TRUE(r.signalled);
    EXPECT_EQ(r.signal, signal_number);
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"t.m", "t.par"}));
    EXPECT_EQ(dir.read("t.par"), "old");
  }
}

TEST(vccpaFiles, TheInputIsDeletedOnlyOnceTheOutputIsInPlace) {
  {
    // A directory in the output's place from the start: refused before anything is read.
    testkit::ScratchDir dir;
    dir.write("t.m", "int i;\n");
    testkit::fs::create_directory(dir / "t.par");
    testkit::RunOptions o;
    o.cwd = dir.path();
    const auto r = testkit::run(testkit::program("vccpa"), {"t.m"}, o);
    EXPECT_EQ(r.out, "Parser : Can't create output file t.par\n");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(dir.files(), std::vector<std::string>{"t.m"});
  }
  {
    // A directory that appears while the pass runs: the rename fails, the input stays.
    testkit::ScratchDir dir;
    dir.write("t.m", many_warnings());
    testkit::HeldRunOptions o = held_in(dir, 0);
    o.stop = [&] { return testkit::has_temporary(dir.path()) && testkit::fs::create_directory(dir / "t.par"); };
    const auto r = testkit::held_run(testkit::program("vccpa"), {"t.m"}, o);
    EXPECT_TRUE(r.signalled);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.out.find("\nSystem Error.  Disk May Be Full\n\n"), std::string::npos) << r.out;
    EXPECT_EQ(dir.files(), std::vector<std::string>{"t.m"});
  }
}

// Past a file-size limit the record file cannot be written: the full-disk message, status 1,
// the input kept and no temporary left, not the end by the limit's signal.
TEST(vccpaFiles, AFileSizeLimitGivesTheFullDiskMessage) {
  testkit::ScratchDir dir;
  std::string m;
  for (int i = 0; i < 60; ++i) m += "int number_" + std::to_string(i) + " = " + std::to_string(i) + ";\n";
  dir.write("t.m", m);
  testkit::RunOptions o;
  o.cwd = dir.path();
  const auto r = testkit::run_with_file_size_limit(testkit::program("vccpa"), {"t.m"}, 1, o);
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.out.find("\nSystem Error.  Disk May Be Full\n\n"), std::string::npos) << r.out;
  EXPECT_EQ(dir.files(), std::vector<std::string>{"t.m"});
}

TEST(vccpaFiles, TheRecordFileHasTheUsualPermission) {
  struct Case {
    const char* umask;
    int old_mode;  // of a t.par already there; 0: none
    int mode;
  };
  const Case cases[] = {
      {"022", 0, 0644}, {"077", 0, 0600}, {"002", 0, 0664}, {"022", 0640, 0640},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.umask) + " " + std::to_string(c.old_mode));
    testkit::ScratchDir dir;
    dir.write("t.m", "int i;\n");
    if (c.old_mode != 0) {
      dir.write("t.par", "old");
      ::chmod((dir / "t.par").c_str(), static_cast<mode_t>(c.old_mode));
    }
    testkit::RunOptions o;
    o.cwd = dir.path();
    const auto r = testkit::run("/bin/sh", {"-c", std::string("umask ") + c.umask + "; exec \"$0\" t.m",
                                            testkit::program("vccpa").string()},
                                o);
    ASSERT_EQ(r.exit_code, 0) << r.out;
    struct stat st {};
    ASSERT_EQ(::stat((dir / "t.par").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, static_cast<mode_t>(c.mode));
  }
}

// A directory, an endless device and a FIFO are refused at once with the reason; a missing file
// keeps the message without one. None of them is deleted, and no output is made.
TEST(BadInput, VccpaRefusesInputsThatAreNotRegularFiles) {
  testkit::ScratchDir dir;
  testkit::fs::create_directory(dir / "d.m");
  testkit::fs::create_symlink("/dev/zero", dir / "z.m");
  ASSERT_EQ(::mkfifo((dir / "f.m").c_str(), 0600), 0);
  struct Case {
    const char* input;
    const char* out;
  };
  const Case cases[] = {
      {"d.m", "Parser : Can't Find Input File : d.m (Is a directory) \n"},
      {"z.m", "Parser : Can't Find Input File : z.m (not a regular file) \n"},
      {"f.m", "Parser : Can't Find Input File : f.m (not a regular file) \n"},
      {"none.m", "Parser : Can't Find Input File : none.m \n"},
  };
  testkit::RunOptions o;
  o.cwd = dir.path();
  o.timeout_seconds = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    for (const std::vector<std::string>& args : {std::vector<std::string>{c.input}, {"-K", c.input}}) {
      const auto r = testkit::run(testkit::program("vccpa"), args, o);
      EXPECT_FALSE(r.timed_out);
      EXPECT_EQ(r.exit_code, 1);
      EXPECT_EQ(r.out, c.out);
    }
  }
  EXPECT_TRUE(testkit::fs::is_directory(dir / "d.m"));
  EXPECT_TRUE(testkit::fs::is_symlink(dir / "z.m"));
  EXPECT_TRUE(testkit::fs::is_fifo(dir / "f.m"));
  for (const auto& e : testkit::fs::directory_iterator(dir.path()))
    EXPECT_EQ(e.path().extension(), ".m") << e.path();
}

}  // namespace
