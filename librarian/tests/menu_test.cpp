// The menu, headless: Add, Delete, Find, List, Stat, Exit, Quit and New from key scripts.
#include <gtest/gtest.h>

#include <filesystem>

#include "librarian/tests/vlib_fixtures.h"

namespace {

using namespace vlib_test;

module_spec simple(const std::string& global) { return code_module({global}); }

// Lists the module names in directory order, each followed by a blank, which is why the expected
// texts end in one. The position of the directory is at byte 89 of the library; there a 16-bit
// count is followed by 90-byte entries that begin with a NUL-padded name of 32 bytes.
std::string directory_of(const std::string& lib) {
  std::string names;
  const std::uint32_t dir = get32(lib, 89);
  for (unsigned i = 0; i < get16(lib, dir); ++i) {
    const std::string name = lib.substr(dir + 2 + 90 * i, 32);
    names += name.substr(0, name.find('\0')) + " ";
  }
  return names;
}

class Menu : public ::testing::Test {
 protected:
  testkit::ScratchDir dir;
  void SetUp() override {
    // Every test starts with these three inputs in a fresh directory. The global names differ from
    // file to file, so modules can be added together without a multiple definition.
    dir.write("a.obj", object_image(simple("a_pub")));
    dir.write("b.obj", object_image(simple("b_pub")));
    module_spec p1 = simple("p1_pub"), p2 = simple("p2_pub");
    p1.pack_name = "p1", p2.pack_name = "p2";
    // packed_file marks the first two images as packed and the last as a plain image, and that
    // last one has no pack name.
    dir.write("p.pak", packed_file({p1, p2, simple("tail")}));
  }
};

TEST_F(Menu, AddThenExitSaves) {
  // Add: the file "a" is tried as a.pak, then a.obj; the module field offers "a".
  // Add again: a packed file offers ALL.
  const auto r = run_vlib(dir, {"t"}, "MENU 2 \"a\" ENTER ENTER  MENU 2 \"p\" ENTER ENTER  MENU 8");
  EXPECT_EQ(r.run.exit_code, 0) << r.log;
  // ALL took p1 and p2; the plain image that closes the pack does not become a module.
  EXPECT_EQ(directory_of(dir.read("t.lib")), "a p1 p2 ");
  EXPECT_NE(r.log.find("PUT vlibp.24 \"ALL\""), std::string::npos);
}

TEST_F(Menu, AddRefusesWhatIsNoObjectAndReadsTheFileAgain) {
  // The first byte is neither 0x6A nor 0x6C, the marks of plain and packed images in the fixtures.
  dir.write("old.pak", std::string("\x5A") + std::string(500, '\0'));
  // "MENU 2" is given once: after each refusal the file field is read again, so "zz" and "b" go
  // into the same Add. The name typed last succeeds and is what the exit saves.
  const auto r = run_vlib(dir, {"t"}, "MENU 2 \"old\" ENTER ENTER \"zz\" ENTER ENTER \"b\" ENTER ENTER MENU 8");
  EXPECT_NE(r.log.find("Tarvo 4 Object Module : old.pak"), std::string::npos) << r.log;
  EXPECT_NE(r.log.find("Cannot Open File : zz.obj"), std::string::npos);
  EXPECT_EQ(directory_of(dir.read("t.lib")), "b ");
}

TEST_F(Menu, DeleteTheHighlightedModuleThenQuitWithoutSaving) {
  ASSERT_EQ(run_vlib(dir, {"t", "add a a.obj", "add b b.obj", "exit"}).run.exit_code, 0);
  const std::string before = dir.read("t.lib");
  // The highlight starts on the first module; Delete's second choice removes it.
  auto r = run_vlib(dir, {"t"}, "HOME MENU 3 2 MENU 9 2");
  EXPECT_EQ(r.run.exit_code, 0);
  EXPECT_EQ(dir.read("t.lib"), before) << "Quit without saving";
  // The same keys up to the last one: choice 1 of Quit saves the deletion, choice 2 above dropped
  // it.
  r = run_vlib(dir, {"t"}, "HOME MENU 3 2 MENU 9 1");
  EXPECT_EQ(directory_of(dir.read("t.lib")), "b ");
}

TEST_F(Menu, FindListAndStat) {
  ASSERT_EQ(run_vlib(dir, {"t", "add a a.obj", "add b b.obj", "exit"}).run.exit_code, 0);
  // The failed search asks again and then takes "b". Nothing is changed in this session, so the
  // final "MENU 9" needs no answer about saving.
  const auto r = run_vlib(dir, {"t"}, "MENU 5 \"zz\" ENTER ENTER \"b\" ENTER  MENU 6 2 ENTER  MENU 7 ENTER  MENU 9");
  EXPECT_NE(r.log.find("Module Not Found In Library : zz"), std::string::npos) << r.log;
  EXPECT_TRUE(dir.exists("t.lst")) << r.log;
  EXPECT_NE(r.log.find("Global Listing Filename is 't.lst'"), std::string::npos);
  EXPECT_NE(r.log.find("MSG \"    Number of Modules   : 2   \""), std::string::npos);
  EXPECT_NE(r.log.find("MSG \"    Part Number         : 6502\""), std::string::npos);
}

TEST_F(Menu, NewOpensTheChosenLibrary) {
  ASSERT_EQ(run_vlib(dir, {"other", "add b b.obj", "exit"}).run.exit_code, 0);
  // The library is not named on the command line; the FILE entry supplies the choice that New asks
  // for. It stands ahead of "MENU 1" in the script.
  const auto r = run_vlib(dir, {}, "FILE other.lib MENU 1 MENU 2 \"a\" ENTER ENTER MENU 8");
  EXPECT_EQ(r.run.exit_code, 0) << r.log;
  EXPECT_EQ(directory_of(dir.read("other.lib")), "a b ");
}

TEST_F(Menu, ItemsThatNeedALibrary) {
  // The ENTER after each refused item answers its message, so the next menu key is read as a menu
  // key.
  const auto r = run_vlib(dir, {}, "MENU 2 ENTER MENU 7 ENTER MENU 9");
  EXPECT_EQ(r.run.exit_code, 1) << "refused commands of a key script";
  const std::string shown = "MSG \"               No Library Currently Open.  (Use 'New')\"";
  std::size_t n = 0;
  // Counts the occurrences by searching on from one character behind the last hit, as one message
  // alone would not show that both items were refused.
  for (std::size_t at = r.log.find(shown); at != std::string::npos; at = r.log.find(shown, at + 1)) ++n;
  EXPECT_EQ(n, 2u) << "Add and Stat: " << r.log;
}

// A key-scripted session ends with status 1 when a menu command failed, as a command line
// does; its message also goes to standard error.
TEST_F(Menu, AFailedCommandOfAKeyScriptFailsTheRun) {
  struct Case {
    const char* what;
    const char* keys;
    const char* error;  // on standard error, "" for none
    int status;
  };
  // "dup" defines b_pub, which module b already owns, so it can neither be added nor take the
  // place of a, the highlighted module. For "a.pak" the existing a.obj is not tried, since a typed
  // extension settles the file. The ESC in the failing cases leaves the field that is asked again.
  const Case cases[] = {
      {"an add of a global the library has", "MENU 2 \"dup\" ENTER ENTER MENU 8", "Multiple Defined Global Symbol", 1},
      {"a replace by a global another module has", "HOME MENU 4 \"dup\" ENTER ENTER MENU 8",
       "Multiple Defined Global Symbol", 1},
      {"a file that is not there, then ESC", "MENU 2 \"zz\" ENTER ENTER ESC MENU 9", "Cannot Open File : zz.obj", 1},
      {"a pack typed with its extension is that file alone", "MENU 2 \"a.pak\" ENTER ENTER ESC MENU 9",
       "Cannot Open File : a.pak (No such file or directory)", 1},
      {"a module not found, then ESC", "MENU 5 \"zz\" ENTER ENTER ESC MENU 9", "Module Not Found In Library : zz", 1},
      {"an add that works, then exit", "MENU 2 \"a2\" ENTER ENTER MENU 8", "", 0},
      {"a delete, then exit", "HOME MENU 3 2 MENU 8", "", 0},
  };
  dir.write("dup.obj", object_image(simple("b_pub")));
  dir.write("a2.obj", object_image(simple("a2_pub")));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(run_vlib(dir, {"t", "add a a.obj", "add b b.obj", "exit"}).run.exit_code, 0);
    const std::string before = dir.read("t.lib");
    const auto r = run_vlib(dir, {"t"}, c.keys);
    EXPECT_EQ(r.run.exit_code, c.status) << r.log;
    // An empty text marks a case that succeeds and changes the library, so the comparison with the
    // old bytes is for failures alone.
    if (*c.error) {
      EXPECT_NE(r.run.err.find(c.error), std::string::npos) << r.run.err;
      EXPECT_EQ(dir.read("t.lib"), before) << "the library is left as it was";
    }
    // The next case builds the library anew; with this one left in place its "add a" would meet a
    // module and a global that are already there.
    std::filesystem::remove(dir / "t.lib");
  }
}

}  // namespace
