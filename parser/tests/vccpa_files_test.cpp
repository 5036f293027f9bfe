// vccpa's files: the record file written through a temporary that a terminating signal removes,
// with the usual permission; the input deleted only once the output is in place; inputs that are
// not regular files refused with the reason, and an output that is a directory at the start.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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
    EXPECT_EQ(r.out, "Parser : Can't create output file t.par (Is a directory)\n");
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

// Only the parser's own intermediate file (NAME.m, as the driver names it) is deleted after a
// run; any other input is the user's source and stays, after success and after counted errors.
TEST(vccpaFiles, OnlyTheParsersOwnIntermediateFileIsDeleted) {
  struct Case {
    const char* input;
    const char* text;
    bool deleted;
  };
  const Case cases[] = {
      {"prog.m", "int i;\n", true},       {"prog.m", "int i\n", true},  // a counted error
      {"prog.c", "int i;\n", false},      {"prog.c", "int i\n", false}, {"prog.M", "int i;\n", false},
      {"prog", "int i;\n", false},        {"prog.m.c", "int i;\n", false}, {"dir.m/prog", "int i;\n", false},
      {"dir/prog.m", "int i;\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.input) + " " + c.text);
    testkit::ScratchDir dir;
    dir.write(c.input, c.text);
    testkit::RunOptions o;
    o.cwd = dir.path();
    const auto r = testkit::run(testkit::program("vccpa"), {c.input}, o);
    EXPECT_EQ(r.exit_code, std::string(c.text).find(';') == std::string::npos ? 1 : 0) << r.out;
    EXPECT_EQ(dir.exists(c.input), !c.deleted);
  }
}

// An output name up to the file system's name limit is written (its temporary's name is cut
// short to fit); one past it is refused at the start with the reason, the input kept.
TEST(vccpaFiles, OutputNamesAtTheNameLimit) {
  testkit::ScratchDir dir;
  if (::pathconf(dir.path().c_str(), _PC_NAME_MAX) != 255) GTEST_SKIP() << "names here have another limit";
  testkit::RunOptions o;
  o.cwd = dir.path();
  const std::string longest(255 - 4, 'n');  // NAME.par of 255 bytes
  dir.write(longest + ".m", "int i;\n");
  auto r = testkit::run(testkit::program("vccpa"), {longest + ".m"}, o);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(dir.files(), std::vector<std::string>{longest + ".par"});

  const std::string too_long(255 - 2, 't');  // NAME.par of 257 bytes
  dir.write(too_long + ".m", "int i;\n");
  r = testkit::run(testkit::program("vccpa"), {too_long + ".m"}, o);
  EXPECT_EQ(r.out, "Parser : Can't create output file " + too_long + ".par (File name too long)\n");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(dir.files(), (std::vector<std::string>{longest + ".par", too_long + ".m"}));
}

// A directory, an endless device and a FIFO are refused at once with the reason, and so is a
// missing file. None of them is deleted, and no output is made.
TEST(BadInput, VccpaRefusesInputsThatAreNotRegularFiles) {
  testkit::ScratchDir dir;
  testkit::fs::create_directory(dir / "d.m");
  testkit::fs::create_symlink("/dev/zero", dir / "z.m");
  ASSERT_EQ(::mkfifo((dir / "f.m").c_str(), 0600), 0);
  dir.write("p.m", "int i;\n");
  struct Case {
    const char* input;
    const char* out;
  };
  const Case cases[] = {
      {"d.m", "Parser : Can't Find Input File : d.m (Is a directory) \n"},
      {"z.m", "Parser : Can't Find Input File : z.m (not a regular file) \n"},
      {"f.m", "Parser : Can't Find Input File : f.m (not a regular file) \n"},
      {"none.m", "Parser : Can't Find Input File : none.m (No such file or directory) \n"},
      {"d.m/none.m", "Parser : Can't Find Input File : d.m/none.m (No such file or directory) \n"},
      {"p.m/none.m", "Parser : Can't Find Input File : p.m/none.m (Not a directory) \n"},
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
