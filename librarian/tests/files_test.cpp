// vlib's files and exit status: no listing over a file read, errors of the program's arguments
// end with status 1, a corrupt library is never rewritten, inputs that are not regular files,
// the global list window's limit and columns, and the temporary removed by a signal.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <thread>

#include "librarian/commands.h"
#include "librarian/listings.h"
#include "librarian/state.h"
#include "librarian/tests/vlib_fixtures.h"
#include "librarian/ui.h"
#include "tools/testkit/held_run.h"
#include "tools/testkit/tmux.h"

namespace {

using namespace vlib_test;

library_module in_library(const std::string& name, module_spec spec, const std::string& origin) {
  return {name, std::move(spec), fixed_date(), origin, 0, std::string(5, '\0')};
}

// The library r1.lib of two modules, gamma and delta.
std::string r1() {
  return library_bytes({in_library("delta", code_module({"delta_pub"}), "delta.obj"),
                        in_library("gamma", code_module({"gamma_pub"}), "gamma.obj")});
}

std::vector<std::string> errors_shown(const run_result& r) {
  return errors_of(r.log, {"Error Writing Global Listing File", "Global Listing Filename", "Undefined Module",
                           "Cannot Open File", "'List' Command", "Module Not Found", "Read Error",
                           "Not a Tarvo 5 Library", "Multiple Defined Global Symbol", "Cannot Save Corrupt Library"});
}

TEST(Listing, NeverReplacesTheLibraryOrAnotherFileRead) {
  struct Case {
    const char* what;
    const char* library;  // as named on the command line
    const char* kept;     // the file the listing would replace
  };
  const Case cases[] = {
      {"a library named x.lst", "x.lst", "x.lst"},
      {"a library named X.LST", "X.LST", "X.LST"},
      {"an object file named like the listing", "t", "t.lst"},
      {"a new library named n.lst", "n.lst", "n.lst"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testkit::ScratchDir dir;
    dir.write("gamma.obj", object_image(code_module({"gamma_pub"})));
    dir.write("t.lst", object_image(code_module({"t_pub"})));
    const std::string source = std::string(c.kept) == "t.lst" ? "t.lst" : "gamma.obj";
    const bool new_library = std::string(c.kept) == "n.lst";
    if (!new_library) {
      ASSERT_EQ(run_vlib(dir, {c.library, "add gamma " + source, "exit"}).run.exit_code, 0);
    }
    const std::string before = new_library ? "" : dir.read(c.kept);
    const auto r = run_vlib(dir, {c.library, "add gamma " + source, "list all disk", "exit"});
    EXPECT_EQ(r.run.exit_code, 1);
    EXPECT_EQ(errors_shown(r), std::vector<std::string>{"Error Writing Global Listing File : " + std::string(c.kept)});
    // The library is whole: the one from before, or the new one saved at the exit.
    if (new_library) {
      EXPECT_EQ(dir.read(c.kept)[0], '\x6B');
    } else {
      EXPECT_EQ(dir.read(c.kept), before);
    }
    for (const auto& f : dir.files()) EXPECT_EQ(f.find(".tmp-"), std::string::npos) << f;
  }
  // Any other name is written as before.
  testkit::ScratchDir dir;
  dir.write("gamma.obj", object_image(code_module({"gamma_pub"})));
  const auto r = run_vlib(dir, {"y.lib", "add gamma gamma.obj", "list all disk", "exit"});
  EXPECT_EQ(r.run.exit_code, 0);
  EXPECT_EQ(errors_shown(r), std::vector<std::string>{"Global Listing Filename is 'y.lst'"});
  EXPECT_TRUE(dir.exists("y.lst"));
}

// The last command line's operand missing: reading for it ends the command lines, and its
// error still counts for the exit status.
TEST(ExitStatus, AnErrorOfTheLastCommandLineWithoutItsOperandIsAFailure) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {{"r1", "del"}, "Undefined Module : "},
      {{"r1", "new"}, "Cannot Open File : "},
      {{"r1", "add m"}, "Cannot Open File : .pak"},
      {{"r1", "list gamma"}, "'List' Command Requires 'Disk' or 'Screen' Destination"},
      {{"r1", "find"}, "Module Not Found In Library : "},
      {{"r1", "del zz"}, "Undefined Module : zz"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1]);
    testkit::ScratchDir dir;
    dir.write("r1.lib", r1());
    const auto r = run_vlib(dir, c.args);
    EXPECT_EQ(r.run.exit_code, 1);
    const auto shown = errors_shown(r);
    ASSERT_EQ(shown.size(), 1u) << r.log;
    EXPECT_EQ(shown[0], c.error);
    EXPECT_EQ(dir.read("r1.lib"), r1());
  }
}

TEST(ExitStatus, ALibraryOnTheCommandLineThatCannotBeReadIsAFailure) {
  std::string duplicate_global = library_bytes({in_library("delta", code_module({"same"}), "delta.obj"),
                                                in_library("gamma", code_module({"same"}), "gamma.obj")});
  struct Case {
    const char* what;
    std::string contents;  // of x.lib; empty: a directory
    std::string error;
  };
  const Case cases[] = {
      {"truncated", r1().substr(0, 200), "Read Error : x.lib"},
      {"an object module", object_image(code_module({"a"})), "Not a Tarvo 5 Library : x.lib"},
      {"a directory", "", "Cannot Open File : x.lib (Is a directory)"},
      {"a global twice", duplicate_global, "Multiple Defined Global Symbol same in file x.lib"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::vector<std::string>& args : {std::vector<std::string>{"x", "exit"}, {"x"}}) {
      testkit::ScratchDir dir;
      if (c.contents.empty()) {
        testkit::fs::create_directory(dir / "x.lib");
      } else {
        dir.write("x.lib", c.contents);
      }
      const auto r = run_vlib(dir, args);
      EXPECT_EQ(r.run.exit_code, 1) << args.size();
      EXPECT_EQ(errors_shown(r), std::vector<std::string>{c.error});
      if (!c.contents.empty()) {
        EXPECT_EQ(dir.read("x.lib"), c.contents);
      }
    }
  }
}

// A library whose directory names one module twice reads as corrupt: its listing is sorted in
// memory, and the library file stays as it was.
TEST(CorruptLibrary, ItsListingLeavesTheFileAlone) {
  testkit::ScratchDir dir;
  const std::string lib = library_bytes({in_library("m", code_module({"zeta", "alpha", "mu"}), "m.obj"),
                                         in_library("m", code_module({"other"}), "m.obj")});
  dir.write("c.lib", lib);
  for (int run = 0; run < 2; ++run) {
    const auto r = run_vlib(dir, {"c", "list all disk", "exit"});
    EXPECT_EQ(r.run.exit_code, 1);
    EXPECT_EQ(errors_shown(r), (std::vector<std::string>{"Read Error : c.lib", "Global Listing Filename is 'c.lst'"}));
    EXPECT_EQ(dir.read("c.lib"), lib);
    EXPECT_EQ(dir.read("c.lst"),
              " Module Name                      Globals                          Filename \n"
              " \n"
              " m                                alpha                            m.obj         \n"
              "                                  mu\n"
              "                                  zeta\n");
  }
}

// A device, a FIFO or a directory as the library or as an object file is refused at once with
// the reason: nothing waits, nothing grows.
TEST(BadInput, VlibRefusesLibrariesAndObjectsThatAreNotRegularFiles) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {"a library that is an endless device", {"z", "stat", "exit"}, "Cannot Open File : z.lib (not a regular file)"},
      {"a library that is a FIFO", {"f", "stat", "exit"}, "Cannot Open File : f.lib (not a regular file)"},
      {"an object that is an endless device", {"t", "add m z.obj", "exit"}, "Cannot Open File : z.obj (not a regular file)"},
      {"an object that is a FIFO", {"t", "add m f.obj", "exit"}, "Cannot Open File : f.obj (not a regular file)"},
      {"an object that is a directory", {"t", "add m d.obj", "exit"}, "Cannot Open File : d.obj (Is a directory)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testkit::ScratchDir dir;
    testkit::fs::create_symlink("/dev/zero", dir / "z.lib");
    testkit::fs::create_symlink("/dev/zero", dir / "z.obj");
    ASSERT_EQ(::mkfifo((dir / "f.lib").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((dir / "f.obj").c_str(), 0600), 0);
    testkit::fs::create_directory(dir / "d.obj");
    const auto r = run_vlib(dir, c.args);
    EXPECT_FALSE(r.run.timed_out);
    EXPECT_EQ(r.run.exit_code, 1);
    EXPECT_EQ(errors_shown(r).at(0), c.error);
    EXPECT_FALSE(dir.exists("t.lib"));
  }
}

// The global list window holds 32,000 lines: a longer list ends with a line that says how many
// more the disk listing has.
TEST(GlobalList, TheScreenSaysWhenTheListIsCut) {
  testkit::ScratchDir dir;
  std::vector<library_module> modules;
  for (int m = 0; m < 33; ++m) {
    std::vector<std::string> globals;
    for (int g = 0; g < 999; ++g) globals.push_back("g" + std::to_string(m * 1000 + g));
    char name[8];
    std::snprintf(name, sizeof name, "m%02d", m);
    modules.push_back(in_library(name, code_module(globals), std::string(name) + ".obj"));
  }
  dir.write("big.lib", library_bytes(modules));
  vlib::recording_ui ui;
  vlib::librarian l(ui);
  vlib::open_library(l, (dir / "big").string());
  ASSERT_TRUE(ui.errors().empty());
  l.all_flag = true;
  vlib::display_globals(l);
  std::vector<std::string> shown;
  for (const auto& e : ui.events)
    if (e.rfind("globals: ", 0) == 0) shown.push_back(e.substr(9));
  ASSERT_EQ(shown.size(), 32000u);
  // 1 heading and 33 x 999 globals: 32,968 lines, of which the window shows 31,999.
  EXPECT_EQ(shown.back(), " 969 More Lines Not Shown.  List To Disk To See Them All.");
  EXPECT_EQ(shown[31998], std::string(34, ' ') + "g32029");
}

// One blank at least between the text of a row and its file column.
TEST(GlobalList, ColumnsStayApartAtTheirFullWidth) {
  testkit::ScratchDir dir;
  const std::string g32(32, 'G');
  dir.write("c.lib", library_bytes({in_library("empty", code_module({}), "e.obj"),
                                    in_library("m", code_module({g32, "b"}), "m.obj")}));
  vlib::recording_ui ui;
  vlib::librarian l(ui);
  vlib::open_library(l, (dir / "c").string());
  l.all_flag = true;
  vlib::display_globals(l);
  EXPECT_EQ(ui.events, (std::vector<std::string>{
                           "message: Reading Library : " + (dir / "c.lib").string(),
                           "globals:  Module Name                      Globals                          Filename ",
                           "globals:  empty" + std::string(28, ' ') + "This Module Has No Global Symbols e.obj" +
                               std::string(9, ' '),
                           "globals:  m" + std::string(32, ' ') + g32 + " m.obj" + std::string(9, ' '),
                           "globals: " + std::string(34, ' ') + "b",
                       }));
}

// vlib on a terminal, stopped while its library is being saved (an error of the save waits for
// a key): the signal removes the temporary file and leaves the old library as it was.
// Past a file-size limit the save fails with its message and status 1, leaving no temporary,
// not the end by the limit's signal. (The transcript vlib writes stays below the limit.)
TEST(Signals, AFileSizeLimitFailsTheSave) {
  testkit::ScratchDir dir;
  std::vector<std::string> globals;
  for (int i = 0; i < 60; ++i) globals.push_back("g" + std::to_string(i));
  dir.write("many.obj", object_image(code_module(globals)));
  testkit::RunOptions o;
  o.cwd = dir.path();
  const std::string log = dir.path().string() + ".log";
  o.set_env = {{"PPTERM", "script"}, {"PPLOG", log}};
  o.unset_env = {"PANELS", "SIM_EXIT"};
  const auto r = testkit::run_with_file_size_limit(testkit::program("vlib"), {"t", "add many many.obj", "exit"}, 4, o);
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(testkit::read_file(log).find("Cannot Create New Library"), std::string::npos);
  std::filesystem::remove(log);
  EXPECT_EQ(dir.files(), std::vector<std::string>{"many.obj"});
}

// A full disk (here a file-size limit) while a changed library is saved: the message names the
// library and the system's reason, and the old library stays whole.
TEST(Signals, AFullDiskNamesTheLibraryAndKeepsTheOldOne) {
  testkit::ScratchDir dir;
  std::vector<std::string> globals;
  for (int i = 0; i < 200; ++i) globals.push_back("g" + std::to_string(i));
  const std::string old = library_bytes({in_library("many", code_module(globals), "many.obj"),
                                         in_library("delta", code_module({"delta_pub"}), "delta.obj")});
  dir.write("t.lib", old);
  testkit::RunOptions o;
  o.cwd = dir.path();
  const std::string log = dir.path().string() + ".log";
  o.set_env = {{"PPTERM", "script"}, {"PPLOG", log}};
  o.unset_env = {"PANELS", "SIM_EXIT"};
  const auto r = testkit::run_with_file_size_limit(testkit::program("vlib"), {"t.lib", "del delta", "exit"}, 4, o);
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.exit_code, 1);
  const std::string shown = testkit::read_file(log);
  std::filesystem::remove(log);
  EXPECT_NE(shown.find("Cannot Create New Library : t.lib (File too large)"), std::string::npos) << shown;
  EXPECT_EQ(dir.files(), std::vector<std::string>{"t.lib"});
  EXPECT_TRUE(testkit::same_bytes(dir.read("t.lib"), old));
}

TEST(Signals, ATerminatingSignalDuringASaveRemovesTheTemporary) {
  const std::string tmux = testkit::find_tmux();
  if (tmux.empty()) GTEST_SKIP() << "tmux is not installed";
  for (const bool hang_up : {false, true}) {
    SCOPED_TRACE(hang_up ? "terminal closed" : "SIGTERM");
    testkit::ScratchDir dir;
    dir.write("r1.lib", r1());
    dir.write("m.obj", object_image(code_module({"m_pub"})));
    testkit::Tmux t(tmux, "vlib-signal-" + std::to_string(::getpid()));
    const std::string command = "cd '" + dir.path().string() +
                                "' && exec env -u PPTERM -u PANELS -u SIM_EXIT TERM=xterm '" +
                                testkit::program("vlib").string() + "' r1 'add m m.obj'";
    ASSERT_TRUE(t.start(command));
    ASSERT_TRUE(t.wait_for(" m                                ")) << t.screen();
    // The module's object file goes before the save, which then stops at its error.
    testkit::fs::remove(dir / "m.obj");
    t.send("e");
    ASSERT_TRUE(t.wait_for("Cannot Open File : m.obj")) << t.screen();
    ASSERT_TRUE(testkit::has_temporary(dir.path()));
    if (hang_up) {
      t.run({"kill-session", "-t", "main"});
    } else {
      const std::string pid = t.run({"display-message", "-p", "-t", "main", "#{pane_pid}"}).out;
      ASSERT_EQ(::kill(std::atoi(pid.c_str()), SIGTERM), 0);
    }
    EXPECT_TRUE(t.wait_for_end());
    for (int i = 0; i < 100 && testkit::has_temporary(dir.path()); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(dir.files(), std::vector<std::string>{"r1.lib"});
    EXPECT_EQ(dir.read("r1.lib"), r1());
  }
}

}  // namespace
