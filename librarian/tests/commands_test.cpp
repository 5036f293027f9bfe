// Command lines: words and short forms, operands across arguments, line lengths, what each
// command needs, find, del, rep, quit, and start-up failures.
#include <gtest/gtest.h>

#include "librarian/tests/vlib_fixtures.h"

namespace {

using namespace vlib_test;

module_spec simple(const std::string& global) { return code_module({global}); }

// The texts of the error field, without their centring.
std::vector<std::string> errors(const std::string& log) {
  // Walks the log line by line with a one-flag state. A PUT to vlibp.5 arms the flag, and the next
  // MSG line is then taken as an error text. Only leading blanks are removed here, so callers that
  // compare exact texts cut the trailing ones themselves.
  std::vector<std::string> out;
  std::size_t pos = 0;
  // True between a PUT to the error field and the MSG that fills it.
  bool error_field = false;
  while (pos < log.size()) {
    std::size_t nl = log.find('\n', pos);
    const std::string line = log.substr(pos, nl - pos);
    pos = nl + 1;
    // rfind with start 0 can match only at the beginning of the line, so this is a prefix test
    // that does not scan the rest.
    if (line.rfind("PUT vlibp.5 ", 0) == 0) error_field = true;
    else if (line.rfind("MSG \"", 0) == 0 && error_field) {
      // The five characters of MSG, blank and opening quote go, and so does the closing quote, six
      // in all. A line of 10 characters, MSG "  No", gives substr(5, 4), which is two blanks and
      // No.
      std::string t = line.substr(5, line.size() - 6);
      // For a text of blanks alone the search gives npos, and erase then empties the string, so an
      // empty entry is still recorded.
      t.erase(0, t.find_first_not_of(' '));
      out.push_back(t);
      // One PUT accounts for one error, so a further MSG without a new PUT to the field is not
      // collected.
      error_field = false;
    } else if (line.rfind("PUT ", 0) == 0) {
      // A PUT to any other field disarms the flag, which keeps the texts of prompts and headings
      // out of the result.
      error_field = false;
    }
  }
  return out;
}

// One run of vlib and what it must show. The first of args names the library, and the others are
// command lines or pieces of them. In the tables below exit_code is 1 exactly where errors is not
// empty, even when a later exit command ends the run.
struct command_case {
  const char* what;
  std::vector<std::string> args;
  std::vector<std::string> errors;
  int exit_code;
};

// The errors shown (trailing blanks cut) and the exit status are the case's.
void expect_outcome(const run_result& r, const command_case& c) {
  // The fields are centred, so blanks also follow the text. They must go before the comparison
  // with the bare texts of the case.
  std::vector<std::string> shown = errors(r.log);
  for (auto& s : shown)
    while (!s.empty() && s.back() == ' ') s.pop_back();
  // The whole list is compared, so an extra, missing or reordered error fails the case. A message
  // shown twice must be listed twice, as in the case of stat and find without a library.
  EXPECT_EQ(shown, c.errors) << r.log;
  EXPECT_EQ(r.run.exit_code, c.exit_code);
}

TEST(Commands, WordsOperandsAndRefusals) {
  // The 4 is the length of the command text put in front. "del " and 75 letters make 79
  // characters, which still reach del and get its own error, while "help" and 76 letters make 80
  // and are refused for their length.
  const std::string long79(79 - 4, 'x'), long80(80 - 4, 'x');
  const command_case cases[] = {
      {"words in any case", {"t", "ADD", "a", "a.obj", "Add b b.obj", "exit"}, {}, 0},
      {"short form", {"t", "a a a.obj", "exit"}, {}, 0},
      {"addx is no command", {"t", "addx", "exit"}, {"Illegal Command :"}, 1},
      {"e is no command", {"t", "e", "exit"}, {"Illegal Command :"}, 1},
      {"79 characters", {"t", "del " + long79.substr(0, 75), "exit"}, {"No Library Currently Open"}, 1},
      // A line of 80 characters or more is refused whole: no part of it runs.
      {"80 characters", {"t", "help" + long80, "exit"}, {"Input Line Too Long :"}, 1},
      {"an operand of 80 characters", {"t", "add a " + long80 + "yy", "exit"}, {"Input Line Too Long :"}, 1},
      {"quotes are dropped", {"t", "\"add\" a \"a.obj\"", "exit"}, {}, 0},
      {"empty lines are ignored", {"t", "", "exit"}, {}, 0},
      {"list needs a destination", {"t", "add a a.obj", "list all printer", "exit"},
       {"'List' Command Requires 'Disk' or 'Screen' Destination"}, 1},
      {"list screen in any case", {"t", "add a a.obj", "list all SCREEN", "list a screen", "exit"}, {}, 0},
      {"list an unknown module", {"t", "add a a.obj", "list zz disk", "exit"}, {"Module Not Found In Library : zz"}, 1},
      {"del without modules", {"t", "del a", "exit"}, {"No Library Currently Open"}, 1},
      {"del an unknown module", {"t", "add a a.obj", "del zz", "exit"}, {"Undefined Module : zz"}, 1},
      {"stat without a library", {"", "stat", "find a"}, {"No Library Currently Open.  (Use 'New')", "No Library Currently Open.  (Use 'New')"}, 1},
      {"find an unknown module", {"t", "add a a.obj", "find zz", "exit"}, {"Module Not Found In Library : zz"}, 1},
      {"missing object", {"t", "add q q", "exit"}, {"Cannot Open File : q.pak"}, 1},
      // A name typed with its extension is that file alone, named with the reason.
      {"missing object typed with .obj", {"t", "add m3 nothere.obj", "exit"},
       {"Cannot Open File : nothere.obj (No such file or directory)"}, 1},
      {"add all of a .obj that is only a pack", {"t", "add all p.obj", "exit"},
       {"Cannot Open File : p.obj (No such file or directory)"}, 1},
      {"a pack found without an extension", {"t", "add all p", "exit"}, {}, 0},
      {"not an object", {"t", "add q junk.bin", "exit"}, {"Incompatible Object Module : junk.bin"}, 1},
      {"rep of a module not there", {"t", "add a a.obj", "rep zz b.obj", "exit"}, {"Undefined Module : zz"}, 1},
      {"module not in the pack", {"t", "add zz p.pak", "exit"}, {"Cannot Find Module : zz in file p.pak"}, 1},
      {"new without a name", {"t", "new", "", "exit"}, {"Cannot Open File :"}, 1},
  };
  // Each case has its own directory, so a t.lib saved by one case is not opened by the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testkit::ScratchDir dir;
    dir.write("a.obj", object_image(simple("a_pub")));
    dir.write("b.obj", object_image(simple("b_pub")));
    dir.write("junk.bin", "hello");
    // The pack has a member p1 but no member zz, and there is no p.obj beside it. The cases on
    // packs rely on both.
    module_spec p1 = simple("p1_pub");
    p1.pack_name = "p1";
    dir.write("p.pak", packed_file({p1, simple("tail")}));
    const auto r = run_vlib(dir, c.args);
    expect_outcome(r, c);
    EXPECT_FALSE(r.run.timed_out);
  }
}

// An operand given as an argument of its own is a line too: at 80 characters it is refused
// with its command, which then does nothing, and no later argument is taken for the rest of
// it. The library stays as it was.
TEST(Commands, AnOverLongOperandArgumentRefusesItsCommand) {
  // The operand reaches the limit by itself, without counting the command word given in an earlier
  // argument.
  const std::string long80(80, 'x');
  // Exactly one error is expected in each case. If b.obj or disk were read as a command of its own
  // after the refusal, a second message would appear and the comparison would fail.
  const command_case cases[] = {
      {"the module of add", {"t", "add", long80, "b.obj", "exit"}, {"Input Line Too Long :"}, 1},
      {"the file of add", {"t", "add", "b", long80 + ".obj", "exit"}, {"Input Line Too Long :"}, 1},
      {"the module of rep", {"t", "rep", long80, "b.obj", "exit"}, {"Input Line Too Long :"}, 1},
      {"the module of del", {"t", "del", long80, "exit"}, {"Input Line Too Long :"}, 1},
      {"the module of find", {"t", "find", long80, "exit"}, {"Input Line Too Long :"}, 1},
      {"the module of list", {"t", "list", long80, "disk", "exit"}, {"Input Line Too Long :"}, 1},
      {"the library of new", {"t", "new", long80, "exit"}, {"Input Line Too Long :"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testkit::ScratchDir dir;
    dir.write("a.obj", object_image(simple("a_pub")));
    dir.write("b.obj", object_image(simple("b_pub")));
    // A saved library must exist first, since the test compares its bytes before and after the
    // refused command.
    ASSERT_EQ(run_vlib(dir, {"t", "add a a.obj", "exit"}).run.exit_code, 0);
    const std::string before = dir.read("t.lib");
    const auto r = run_vlib(dir, c.args);
    expect_outcome(r, c);
    EXPECT_EQ(dir.read("t.lib"), before);
    EXPECT_FALSE(r.run.timed_out);
  }
}

// Reads the module names straight from the bytes of a library, in directory order, each followed
// by a blank. Two modules a and b give "a b ", and a count of zero gives an empty string.
std::string directory_of(const std::string& lib) {
  std::string names;
  // The 32-bit value at byte 89 is the offset of the directory, which starts with a 16-bit count
  // of entries.
  const std::uint32_t dir = get32(lib, 89);
  const unsigned n = get16(lib, dir);
  for (unsigned i = 0; i < n; ++i) {
    // Entries are 90 bytes long and follow the two count bytes, with the name in the first 32.
    // With the directory at 1000, entry 0 starts at 1002 and entry 1 at 1092.
    std::string name = lib.substr(dir + 2 + 90 * i, 32);
    // A name that fills all 32 bytes has no NUL. find then gives npos, and substr keeps the whole
    // name.
    names += name.substr(0, name.find('\0')) + " ";
  }
  return names;
}

TEST(Commands, DeleteReplaceAndTheOneLineOrStepByStepLibraryAreTheSame) {
  testkit::ScratchDir dir;
  dir.write("a.obj", object_image(simple("a_pub")));
  dir.write("b.obj", object_image(simple("b_pub")));
  dir.write("b2.obj", object_image(simple("b2_pub")));
  ASSERT_EQ(run_vlib(dir, {"one", "add a a.obj", "add b b.obj", "exit"}).run.exit_code, 0);
  ASSERT_EQ(run_vlib(dir, {"two", "add a a.obj", "exit"}).run.exit_code, 0);
  ASSERT_EQ(run_vlib(dir, {"two", "add b b.obj", "exit"}).run.exit_code, 0);
  // The saved bytes may not depend on whether the modules were added in one run or in two.
  EXPECT_TRUE(testkit::same_bytes(dir.read("one.lib"), dir.read("two.lib")));
  // Replace b by another object; then delete a.
  ASSERT_EQ(run_vlib(dir, {"one", "rep b b2.obj", "exit"}).run.exit_code, 0);
  std::string lib = dir.read("one.lib");
  EXPECT_EQ(directory_of(lib), "a b ");
  // The directory still says b after the replacement, so only the global of the new object shows
  // that the contents changed.
  EXPECT_NE(lib.find("b2_pub"), std::string::npos);
  ASSERT_EQ(run_vlib(dir, {"one", "del a", "exit"}).run.exit_code, 0);
  EXPECT_EQ(directory_of(dir.read("one.lib")), "b ");
  // Deleting every module: exit saves only a library that still has modules.
  const std::string before = dir.read("one.lib");
  // The status is 0 although nothing is written, so an unsaved empty library does not count as an
  // error.
  ASSERT_EQ(run_vlib(dir, {"one", "del b", "exit"}).run.exit_code, 0);
  EXPECT_EQ(dir.read("one.lib"), before);
}

// "add all" and "rep all" of a plain object are refused, name the file and leave the library
// as it was, as every other refused add does.
TEST(Commands, RefusedAddAllOfAPlainObjectLeavesTheLibraryAlone) {
  testkit::ScratchDir dir;
  dir.write("a.obj", object_image(simple("a_pub")));
  dir.write("b.obj", object_image(simple("b_pub")));
  ASSERT_EQ(run_vlib(dir, {"one", "add a a.obj", "exit"}).run.exit_code, 0);
  const std::string before = dir.read("one.lib");
  // Both commands run on the same library and are compared with the same bytes, so damage done by
  // the first would also show in the second.
  for (const char* command : {"add all", "rep all"}) {
    SCOPED_TRACE(command);
    const auto r = run_vlib(dir, {"one", command, "b.obj", "exit"});
    EXPECT_EQ(r.run.exit_code, 1);
    std::vector<std::string> shown = errors(r.log);
    for (auto& s : shown)
      while (!s.empty() && s.back() == ' ') s.pop_back();
    EXPECT_EQ(shown, std::vector<std::string>{"Must Be A Packed Object File : b.obj"}) << r.log;
    EXPECT_TRUE(testkit::same_bytes(dir.read("one.lib"), before));
  }
}

TEST(Commands, QuitAsksWhetherToSave) {
  testkit::ScratchDir dir;
  dir.write("a.obj", object_image(simple("a_pub")));
  // The third argument scripts the keys that answer the question. The run with "n" must come
  // first, because it is checked by the absence of t.lib, which the run with "y" creates.
  auto r = run_vlib(dir, {"t", "add a a.obj", "quit"}, "\"n\" ENTER");
  EXPECT_NE(r.log.find("Do You Want To Save The Library (y/n) : "), std::string::npos);
  EXPECT_FALSE(dir.exists("t.lib"));
  r = run_vlib(dir, {"t", "add a a.obj", "quit"}, "\"y\" ENTER");
  EXPECT_TRUE(dir.exists("t.lib"));
  EXPECT_EQ(r.run.exit_code, 0);
}

TEST(Commands, FindOfTheLastModuleMakesTheOneFifteenBeforeItCurrent) {
  testkit::ScratchDir dir;
  std::vector<std::string> args = {"t"};
  for (int i = 0; i < 40; ++i) {
    char name[8];
    // Two digits with a leading zero make the order of names the order of numbers, m00 to m39, so
    // a module's number is also its position counted from zero.
    std::snprintf(name, sizeof name, "m%02d", i);
    dir.write(std::string(name) + ".obj", object_image(simple(std::string(name) + "_pub")));
    args.push_back(std::string("add ") + name + " " + name + ".obj");
  }
  // No exit follows, so that the last screen in the log is the one to examine for find. The target
  // is m39, and 39 - 15 = 24 makes m24 the current module.
  args.push_back("find m39");
  const auto r = run_vlib(dir, args);
  // The last directory window highlights the 25th module (line 25 below the heading).
  const std::size_t last = r.log.rfind("SCREEN\n");
  ASSERT_NE(last, std::string::npos);
  EXPECT_EQ(r.run.exit_code, 0);
  EXPECT_NE(r.log.find("LINE  m24 "), std::string::npos);
  // Cutting the log at its last screen keeps earlier windows, drawn while modules were being
  // added, from satisfying the check.
  const std::string screen = r.log.substr(last);
  EXPECT_NE(screen.find("| m24 "), std::string::npos) << "m24 is in the window";
}

TEST(Commands, APackedFileAndAPlainReplacement) {
  testkit::ScratchDir dir;
  module_spec x = simple("x_pub"), y = simple("y_pub");
  x.pack_name = "x", y.pack_name = "y";
  // The closing module has no pack_name, and the directory checked below lists x and y alone.
  dir.write("x.pak", packed_file({x, y, simple("tail")}));
  dir.write("y.obj", object_image(simple("y2_pub")));
  ASSERT_EQ(run_vlib(dir, {"t", "add all x", "rep y y.obj", "exit"}).run.exit_code, 0)
      << "add looks for x.obj, then x.pak; rep takes a plain module";
  const std::string lib = dir.read("t.lib");
  EXPECT_EQ(directory_of(lib), "x y ");
  EXPECT_NE(lib.find("y2_pub"), std::string::npos);
  // "y2_pub" does not contain "y_pub", so a match here could come only from the replaced module.
  EXPECT_EQ(lib.find("y_pub"), std::string::npos);
}

TEST(Commands, AModuleTakesTheNameOfItsPrefixedGlobal) {
  testkit::ScratchDir dir;
  module_spec io = simple("other");
  // The module is added as io and has a global spelled _io. The entry must take that spelling,
  // although _io is not the first global.
  io.globals = {"other", "_io"};
  dir.write("io.obj", object_image(io));
  ASSERT_EQ(run_vlib(dir, {"t", "add io io.obj", "exit"}).run.exit_code, 0);
  const std::string lib = dir.read("t.lib");
  EXPECT_EQ(directory_of(lib), "_io ");
  // Skips the two count bytes to the first entry and reads the 16-bit field 68 bytes into it,
  // which must be 1 for a module stored under another name than the one typed.
  EXPECT_EQ(get16(lib, get32(lib, 89) + 2 + 68), 1u) << "renamed";
}

TEST(Commands, APartNumberOfAnotherProcessorIsRefused) {
  testkit::ScratchDir dir;
  module_spec other = simple("o_pub");
  other.part = 23;
  dir.write("a.obj", object_image(simple("a_pub")));
  dir.write("o.obj", object_image(other));
  const auto r = run_vlib(dir, {"t", "add a a.obj", "add o o.obj", "exit"});
  EXPECT_EQ(errors(r.log), (std::vector<std::string>{"Incompatible Object Module : o.obj"}));
  // The refusal concerns o alone: the module added before it is still saved at the exit.
  EXPECT_EQ(directory_of(dir.read("t.lib")), "a ");
}

TEST(Commands, WithoutArgumentsNoLibraryIsOpen) {
  testkit::ScratchDir dir;
  const auto r = run_vlib(dir, {});
  EXPECT_EQ(r.run.exit_code, 0);
  EXPECT_NE(r.log.find("LINE                       N o    L i b r a r y    O p e n"), std::string::npos);
  EXPECT_TRUE(dir.files().empty());
}

}  // namespace

namespace {

TEST(Commands, ALibrarySavedAgainKeepsEveryEntryField) {
  testkit::ScratchDir dir;
  module_spec a = simple("a_pub");
  a.source_file_type = 3;
  a.debug = debug_symbol("a_pub") + "\x7F";
  // The date is month, day, year: "01051994" is listed below as Jan  5,1994. The origin, the 2 and
  // the five bytes differ from what a newly added module gets, so a field reset during the save
  // would show.
  library_module old{"a", a, "01051994", "from_an_older.obj", 2, "\x01\x02\x03\x04\x05"};
  dir.write("t.lib", library_bytes({old}));
  dir.write("b.obj", object_image(simple("b_pub")));
  const auto r = run_vlib(dir, {"t", "add b b.obj", "exit"});
  ASSERT_EQ(r.run.exit_code, 0) << r.log;
  EXPECT_NE(r.log.find("LINE  a                                      0       1       1  Jan  5,1994"), std::string::npos)
      << r.log;
  // The expected entry of the new module. The five NULs need an explicit length, because a string
  // literal would end at the first one.
  library_module b{"b", simple("b_pub"), fixed_date(), "b.obj", 0, std::string(5, '\0')};
  // Comparing whole files covers the fields that no listing shows, and also the order, with the
  // old entry before the new one.
  EXPECT_TRUE(testkit::same_bytes(dir.read("t.lib"), library_bytes({old, b})));
}

}  // namespace

namespace {

TEST(Commands, IdTakesAKnownPartNumberOnly) {
  testkit::ScratchDir dir;
  dir.write("a.obj", object_image(simple("a_pub")));
  auto r = run_vlib(dir, {"t", "add a a.obj", "id", "exit"}, "\"65c02\" ENTER");
  EXPECT_NE(r.log.find("Enter Part Number : "), std::string::npos);
  EXPECT_EQ(errors(r.log), std::vector<std::string>{});
  EXPECT_EQ(r.run.exit_code, 0);
  // The library saved by the first run is opened again, so this run needs no add before id.
  r = run_vlib(dir, {"t", "id", "exit"}, "\"z80\" ENTER");
  EXPECT_EQ(errors(r.log), (std::vector<std::string>{"Unknown Part Number : z80"}));
}

}  // namespace
