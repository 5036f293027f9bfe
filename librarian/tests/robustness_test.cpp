// Corrupt objects, packs and libraries give their numbered error and change no file; the
// start-up failures print their texts and end with a failing status.
#include <gtest/gtest.h>

#include "librarian/tests/vlib_fixtures.h"

namespace {

using namespace vlib_test;

// The debug block is one symbol record and the end byte 0x7F. As it is the last thing in the
// image, cutting one byte off the object removes exactly that end.
module_spec simple(const std::string& global) {
  module_spec m = code_module({global});
  m.debug = debug_symbol(global) + "\x7F";
  return m;
}

// A valid library with the single module "a", so a changed count or position is the one thing
// wrong with it.
std::string good_library() {
  library_module a{"a", simple("a_pub"), fixed_date(), "a.obj", 0, std::string(5, '\0')};
  return library_bytes({a});
}

struct corrupt_case {
  const char* what;
  std::string file;      // written as the input
  std::string contents;
  std::vector<std::string> args;
  std::string error;     // the error shown first
};

// Overwrites bytes in a copy without changing its length, so the other positions in the file stay
// true. A literal that contains zeros needs its length spelled out, or the string ends at the
// first zero.
std::string with(std::string s, std::size_t at, std::string bytes) { return s.replace(at, bytes.size(), bytes); }

TEST(Corrupt, InputsGiveTheirErrorAndChangeNoFile) {
  const std::string obj = object_image(simple("b_pub"));
  module_spec p1 = simple("p1_pub"), p2 = simple("p2_pub");
  p1.pack_name = "p1", p2.pack_name = "p2";
  const std::string pak = packed_file({p1, p2, simple("tail")});
  const std::string lib = good_library();
  const std::uint32_t dir = get32(lib, 89);
  std::string looping = pak;
  // Bytes 93 to 96 of an image give the position of the next one. Following the first link and
  // then setting that image's own link to 0 makes the chain run first, second, first.
  set32(looping, get32(pak, 93) + 93, 0);  // the second image leads back to the first
  std::string self = pak;
  // The first image now names position 0, itself, as its successor, so a search for p2 never gets
  // to the second image.
  set32(self, 93, 0);
  std::string many_globals = obj;
  {
    // The count stands low byte first at the globals pointer. 60000 records of 63 bytes would need
    // 3,780,000 bytes, far more than the file has.
    const std::uint32_t g = get32(obj, 4);
    many_globals[g] = static_cast<char>(60000 & 0xFF), many_globals[g + 1] = static_cast<char>(60000 >> 8);
  }
  std::string lib_globals = lib;
  {
    // The first directory entry starts 2 bytes behind the directory's count, and its field at 56
    // is the position of the module's globals.
    const std::uint32_t count_pos = get32(lib, dir + 2 + 56);
    lib_globals[count_pos] = static_cast<char>(60000 & 0xFF), lib_globals[count_pos + 1] = static_cast<char>(60000 >> 8);
  }
  // The valid b.obj is 585 bytes: sections at 386, globals at 497, debug block at 562. A cut at
  // 500 therefore falls in the global's record, and a sections pointer of 0x1FF = 511 lies behind
  // the globals. In the directory case the literal ends at its zero, so one byte is written; the
  // high byte of the count is 0 already, and the count becomes 9 with one entry present.
  const corrupt_case cases[] = {
      {"truncated object", "b.obj", obj.substr(0, 500), {"t", "add b b.obj", "exit"}, "Read Error : b.obj"},
      {"object cut in its header", "b.obj", obj.substr(0, 100), {"t", "add b b.obj", "exit"}, "Read Error : b.obj"},
      {"object with 60,000 globals", "b.obj", many_globals, {"t", "add b b.obj", "exit"}, "Read Error : b.obj"},
      {"object whose sections run into its globals", "b.obj", with(obj, 8, std::string("\xff\x01\0\0", 4)),
       {"t", "add b b.obj", "exit"}, "Read Error : b.obj"},
      {"debug block without its end", "b.obj", obj.substr(0, obj.size() - 1), {"t", "add b b.obj", "exit"},
       "Read Error : b.obj"},
      {"looping pack", "p.pak", looping, {"t", "add all p.pak", "exit"}, "Read Error : p.pak"},
      {"pack linked to itself", "p.pak", self, {"t", "add p2 p.pak", "exit"}, "Read Error : p.pak"},
      {"pack chain past its end", "p.pak", with(pak, 93, std::string("\xff\xff\0\0", 4)), {"t", "add all p.pak", "exit"},
       "Read Error : p.pak"},
      {"truncated library", "t.lib", lib.substr(0, lib.size() - 10), {"t", "add b b.obj", "exit"}, "Read Error : t.lib"},
      {"library with 60,000 globals", "t.lib", lib_globals, {"t", "add b b.obj", "exit"}, "Read Error : t.lib"},
      {"library directory count too large", "t.lib", with(lib, dir, "\x09\x00"), {"t", "add b b.obj", "exit"},
       "Read Error : t.lib"},
      {"library global block past its end", "t.lib", with(lib, 4, std::string("\xff\xff\xff\0", 4)),
       {"t", "add b b.obj", "exit"}, "Read Error : t.lib"},
      {"empty library", "t.lib", "", {"t", "add b b.obj", "exit"}, "Read Error : t.lib"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testkit::ScratchDir d;
    // Each case has a valid b.obj to add, unless b.obj is itself the corrupt input.
    if (c.file != "b.obj") d.write("b.obj", obj);
    d.write(c.file, c.contents);
    const auto before = d.files();
    std::map<std::string, std::string> bytes_before;
    for (const auto& f : before) bytes_before[f] = d.read(f);
    const auto r = run_vlib(d, c.args);
    // A pack whose links form a circle must end in an error and not in an endless walk, and bad
    // positions must not end in a signal.
    EXPECT_FALSE(r.run.timed_out);
    EXPECT_EQ(r.run.signal, 0);
    EXPECT_EQ(r.run.exit_code, 1);
    // Messages are centred in 70 columns by leading blanks: "Read Error : b.obj" has 18 characters
    // and so gets (70 - 18) / 2 = 26 of them.
    EXPECT_NE(r.log.find("MSG \"" + std::string((70 - c.error.size()) / 2, ' ') + c.error + "\""), std::string::npos)
        << r.log;
    // A corrupt library also refuses to be saved, and the equal file list shows that no temporary
    // stays behind. For objects and packs just the files that were there before are compared.
    if (c.file == "t.lib") {
      EXPECT_NE(r.log.find("Cannot Save Corrupt Library : t.lib"), std::string::npos);
      EXPECT_EQ(d.files(), before);
    }
    for (const auto& [f, b] : bytes_before) EXPECT_EQ(d.read(f), b) << f;
  }
}

// A module that names a global twice (written so, or read so because its globals pointer
// lies inside its code) is refused by "rep" as by "add": the library stays as it was and
// can still be read.
TEST(Corrupt, AModuleGivingAGlobalTwiceEntersNeitherByAddNorByRep) {
  const std::string lib = good_library();
  module_spec twice = simple("a_pub");
  twice.globals = {"x", "x"};
  // The globals pointer moved into a code stream that holds a count of 2 and zeros: two
  // globals with an empty name.
  module_spec padded = simple("a_pub");
  // These bytes read as a globals block: a count of 2 and two records of 63 zero bytes.
  padded.code += testkit::hex_bytes("02 00") + std::string(2 * 63, '\0');
  std::string shifted = object_image(padded);
  // From the sections position, 2 skips the count, 105 the one section record and 4 the original
  // code bytes. The pointer moves to 386 + 111 = 497, where the "02 00" stands.
  set32(shifted, 4, get32(shifted, 8) + 2 + 105 + 4);
  struct row {
    const char* what;
    std::string object;
    std::string name;  // the name the error gives
  };
  // For the second object the name is empty, so the expected message has two blanks in a row.
  const row objects[] = {{"a global written twice", object_image(twice), "x"},
                         {"globals pointer inside the code", shifted, ""}};
  for (const auto& o : objects) {
    for (const char* command : {"add a2 bad.obj", "rep a bad.obj"}) {
      SCOPED_TRACE(std::string(o.what) + ", " + command);
      testkit::ScratchDir d;
      d.write("t.lib", lib);
      d.write("bad.obj", o.object);
      const auto r = run_vlib(d, {"t", command, "exit"});
      EXPECT_EQ(r.run.exit_code, 1);
      // Comparing the whole list also demands that the error is shown once and no more.
      EXPECT_EQ(errors_of(r.log, {"Multiple"}),
                std::vector<std::string>{"Multiple Defined Global Symbol " + o.name + " in file bad.obj"});
      EXPECT_TRUE(d.read("t.lib") == lib) << "the library changed";
      // A run without changes reads the library again, which shows that the kept file is still
      // usable.
      const auto again = run_vlib(d, {"t", "exit"});
      EXPECT_EQ(again.run.exit_code, 0) << again.log;
    }
  }
}

// A copy of vlib in bin/ beside a panels/ directory that lacks one panel file.
testkit::RunResult run_without(const testkit::ScratchDir& dir, const std::string& missing) {
  testkit::fs::create_directories(dir / "bin");
  testkit::fs::create_directories(dir / "panels");
  testkit::fs::create_directories(dir / "work");
  testkit::fs::copy_file(testkit::program("vlib"), dir / "bin/vlib", testkit::fs::copy_options::overwrite_existing);
  for (const char* p : {"vlibp.pnl", "dsp25.pnl", "vlibmenu.pnl"}) {
    // The same directory serves several calls, so a panel copied by an earlier call has to go
    // first. Otherwise the missing one would still be there, and copy_file would fail on the
    // others because they exist.
    testkit::fs::remove(dir / "panels" / p);
    // An empty name matches no panel, so all three are copied.
    if (missing != p) testkit::fs::copy_file(testkit::bin_dir() / "../panels" / p, dir / "panels" / p);
  }
  testkit::RunOptions o;
  // The program runs from a third directory with PANELS unset, so it has to find the panels from
  // the place of its own binary.
  o.cwd = dir / "work";
  o.set_env = {{"PPTERM", "script"}};
  o.unset_env = {"PANELS", "SIM_EXIT"};
  o.timeout_seconds = 20;
  return testkit::run(dir / "bin/vlib", {"t"}, o);
}

TEST(StartUp, MissingPanelsAreNamed) {
  const std::string after = "Make Sure the 'PANELS' Environment Variable is Correctly Set.\nPress Enter to Continue : ";
  struct row {
    const char* file;
    const char* line;
  };
  // The whole output is compared, so the punctuation counts: the dsp25 line ends without a full
  // stop, the other two have one.
  const row rows[] = {
      {"vlibp.pnl", "Error Loading 'vlib_pcb'.  Can't Find File 'vlibp.pnl'.\n"},
      {"dsp25.pnl", "Error Loading 'dsp25_pcb'.  Can't Find File 'dsp25.pnl'\n"},
      {"vlibmenu.pnl", "Error Loading 'menu_pcb'.  Can't Find File 'vlibmenu.pnl'.\n"},
  };
  testkit::ScratchDir dir;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.file);
    const auto res = run_without(dir, r.file);
    EXPECT_EQ(res.out, r.line + after);
    EXPECT_EQ(res.exit_code, 1);
  }
  // The control run: with the panels complete the same set-up ends with status 0, and opening a
  // new library without changing it writes no file.
  const auto all = run_without(dir, "");
  EXPECT_EQ(all.exit_code, 0) << all.out << all.err;
  EXPECT_FALSE(testkit::fs::exists(dir / "work/t.lib"));
}

TEST(StartUp, ScreenThatCannotStart) {
  testkit::ScratchDir dir;
  testkit::RunOptions o;
  o.cwd = dir.path();
  // The key script named here does not exist, which is enough to keep the scripted screen from
  // starting.
  o.set_env = {{"PPTERM", "script"}, {"PPKEYS", (dir / "missing.keys").string()}};
  o.unset_env = {"PANELS", "SIM_EXIT"};
  const auto r = testkit::run(testkit::program("vlib"), {"t"}, o);
  EXPECT_EQ(r.out,
            "\nInitialization Failure.\n"
            "Set 'PPCONFIG' to point to the file 'panelp.cnf'\n"
            "Set 'PPTERM' to the correct terminal type, which must be in 'panelp.cnf'.\n"
            "Set 'PANELS' to point to the directory that contains the '*.pnl' files.\n"
            "Press Enter to Continue : ");
  EXPECT_EQ(r.exit_code, 1);
}

// The reason a screen cannot start comes before the settings to check, with both streams
// read in the order they were written.
TEST(StartUp, AScreenThatCannotStartSaysWhyFirst) {
  testkit::ScratchDir dir;
  // A misspelt key name is reported with the file and line where it stands.
  dir.write("keys.txt", "ENTRE\n");
  struct start_case {
    const char* keys_file;  // PPKEYS
    const char* reason;
  };
  const start_case cases[] = {
      {"keys.txt", "vlib: keys.txt:1: unknown key 'ENTRE'\n"},
      {"/dev/null", "vlib: Can't Read Key Script: '/dev/null' is not a regular file\n"},
  };
  for (const start_case& c : cases) {
    SCOPED_TRACE(c.keys_file);
    testkit::RunOptions o;
    o.cwd = dir.path();
    o.set_env = {{"PPTERM", "script"}, {"PPKEYS", c.keys_file}};
    o.unset_env = {"PANELS", "SIM_EXIT"};
    // The shell sends standard error into standard output so that their order can be checked. "$0"
    // is the program's path, and exec puts vlib in the shell's place, so the status is vlib's own.
    const auto r = testkit::run("/bin/sh", {"-c", "exec \"$0\" t 2>&1", testkit::program("vlib").string()}, o);
    EXPECT_EQ(r.exit_code, 1);
    // rfind with position 0 matches at the start alone, so the reason must be the first thing
    // printed.
    EXPECT_EQ(r.out.rfind(c.reason, 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\nInitialization Failure.\n"), std::string::npos) << r.out;
  }
}

TEST(StartUp, TheExitCommandRunsAtTheEndAndGivesTheStatus) {
  testkit::ScratchDir dir;
  testkit::RunOptions o;
  o.cwd = dir.path();
  // The command leaves a file as proof that it ran, and its status 7 replaces the 0 that a plain
  // exit gives.
  o.set_env = {{"PPTERM", "script"}, {"SIM_EXIT", "echo done > ended; exit 7"}};
  o.unset_env = {"PANELS"};
  const auto r = testkit::run(testkit::program("vlib"), {"t", "exit"}, o);
  EXPECT_EQ(r.exit_code, 7);
  EXPECT_EQ(dir.read("ended"), "done\n");
}

}  // namespace

namespace {

TEST(StartUp, APanelPathFromPanelsLongerThan100CharactersIsRefused) {
  testkit::ScratchDir dir;
  testkit::fs::create_directories(dir / "bin");
  testkit::fs::create_directories(dir / "work");
  testkit::fs::copy_file(testkit::program("vlib"), dir / "bin/vlib");
  // One component of 100 characters makes the path too long wherever the scratch directory lies.
  const testkit::fs::path deep = dir / std::string(100, 'p');
  testkit::fs::create_directories(deep);
  // The panels do exist there, so the refusal comes from the length and not from a file that
  // cannot be found.
  for (const char* p : {"vlibp.pnl", "dsp25.pnl", "vlibmenu.pnl"})
    testkit::fs::copy_file(testkit::bin_dir() / "../panels" / p, deep / p);
  testkit::RunOptions o;
  o.cwd = dir / "work";
  o.set_env = {{"PPTERM", "script"}, {"PANELS", deep.string()}};
  o.unset_env = {"SIM_EXIT"};
  const auto r = testkit::run(dir / "bin/vlib", {"t"}, o);
  EXPECT_EQ(r.out,
            "Filename Too Long With 'PANELS' Environment Variable\n"
            "Make Sure the 'PANELS' Environment Variable is Correctly Set.\n"
            "Press Enter to Continue : ");
  EXPECT_EQ(r.exit_code, 1);
}

}  // namespace
