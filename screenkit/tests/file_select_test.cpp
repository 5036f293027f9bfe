// File-select box: pattern, order, the name limit, directories, scripted answers, the end of keys.
#include <gtest/gtest.h>

#include <cstdio>

#include "kit_fixture.h"
#include "tools/testkit/testkit.h"

namespace screenkit::test {
namespace {

// Checks the wildcard match, the list of names built from a directory, and the select box that
// lets scripted keys move through that list. The box tests work on files in a scratch directory
// and compare both the outcome (chosen, left or failed) and the path handed back. Scripted file
// answers are tested last and need no real directory.
TEST(Wildcards, MatchWithoutRegardToCase) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  const Case cases[] = {
      {"*.scf", "RUN.SCF", true}, {"*.hex", "a.hex.bak", false}, {"*.s??", "prog.s19", true},
      {"*.s??", "prog.s1", false}, {"*", "", true},              {"a*b*c", "aXXbYYc", true},
      {"a*b*c", "aXXbYY", false}, {"*.lib", ".lib", true},        {"?", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(wildcard_match(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

class FileSelectBox : public KitTest {
 protected:
  testkit::ScratchDir dir;
};

TEST_F(FileSelectBox, ListsDirectoriesThenMatchingFilesSorted) {
  for (const char* f : {"b.lib", "A.LIB", "c.obj", "a2.lib"}) dir.write(f, "");
  dir.write("zsub/x.lib", "");
  std::vector<std::string> names;
  // The pattern applies to files only: "zsub/" stays although it does not match, while "c.obj" is
  // left out.
  ASSERT_TRUE(file_select_names(dir.path().string(), "*.lib", file_select_limit, names));
  EXPECT_EQ(names, (std::vector<std::string>{"../", "zsub/", "A.LIB", "a2.lib", "b.lib"}));
  EXPECT_FALSE(file_select_names((dir / "missing").string(), "*", 500, names));
}

TEST_F(FileSelectBox, KeepsAtMostTheLimitOfNames) {
  for (int i = 0; i < 600; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "m%03d.lib", i);
    dir.write(name, "");
  }
  std::vector<std::string> names;
  ASSERT_TRUE(file_select_names(dir.path().string(), "*.lib", file_select_limit, names));
  // "../" does not count toward the limit. The cut follows the sorted order, so of m000 to m599
  // the last name kept is m499.
  ASSERT_EQ(names.size(), 501u) << "\"../\" and 500 names";
  EXPECT_EQ(names.back(), "m499.lib");
  FileSelect fs;
  fs.directory = dir.path().string();
  fs.pattern = "*.LIB";
  keys("END ENTER");
  ASSERT_EQ(file_select(screen, fs), Pick::chosen);
  EXPECT_EQ(fs.chosen, (dir / "m499.lib").string());
}

TEST_F(FileSelectBox, EnterOpensDirectoriesAndChoosesFiles) {
  dir.write("sub/prog.hex", "");
  dir.write("top.hex", "");
  FileSelect fs;
  fs.directory = dir.path().string();
  fs.pattern = "*.hex";
  // The list opens on "../", so one DOWN reaches "sub/". After Enter the new list starts on its
  // own "../" again, which is why a second DOWN is needed.
  keys("DOWN ENTER DOWN ENTER");  // "sub/", then "prog.hex"
  ASSERT_EQ(file_select(screen, fs), Pick::chosen);
  EXPECT_EQ(fs.chosen, (dir / "sub" / "prog.hex").string());
  EXPECT_EQ(screen.grid().layer_count(), 0u) << "the box is taken down";
}

TEST_F(FileSelectBox, EscOrTheEndOfKeysLeaves) {
  FileSelect fs;
  fs.directory = dir.path().string();
  keys("DOWN ESC");
  EXPECT_EQ(file_select(screen, fs), Pick::left);
  EXPECT_EQ(file_select(screen, fs), Pick::left) << "no keys left";
  // The key script is already empty here, yet the result is failed and not left, so an unreadable
  // directory is reported before any key is waited for.
  fs.directory = (dir / "missing").string();
  EXPECT_EQ(file_select(screen, fs), Pick::failed);
}

TEST_F(FileSelectBox, ScriptedAnswersComeInTurn) {
  FileSelect fs;
  fs.directory = "work";
  // Answers have a queue of their own, and each call of the box takes one from the front. A
  // relative name is joined to the directory, giving "work/prog.hex", while an absolute one is
  // returned as it stands.
  keys("FILE prog.hex FILE-CANCEL FILE-FAIL FILE /abs/x.sym");
  EXPECT_EQ(file_select(screen, fs), Pick::chosen);
  EXPECT_EQ(fs.chosen, "work/prog.hex");
  EXPECT_EQ(file_select(screen, fs), Pick::left);
  EXPECT_EQ(file_select(screen, fs), Pick::failed);
  EXPECT_EQ(file_select(screen, fs), Pick::chosen);
  EXPECT_EQ(fs.chosen, "/abs/x.sym");
  EXPECT_FALSE(backend->key_available()) << "answers are not keys";
}

}  // namespace
}  // namespace screenkit::test
