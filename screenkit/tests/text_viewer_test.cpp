// The list window's text-viewer mode: Enter toggles editing, the status texts, editing keys.
#include <gtest/gtest.h>

#include "kit_fixture.h"

namespace screenkit::test {
namespace {

// Runs the list window with viewer mode on and checks the status text, the edited lines and the
// cursor. Whether Enter can start editing depends on edit_lines: the fixture leaves it unset, and
// tests that edit point it at the same lines the window shows. Each run ends when the script does,
// which closes the window and ends editing, so every script that edits begins with ENTER.
const char* const viewer_panel =
    "panel v\n"
    "field 1 TEXT row=2 col=2 w=20 h=3 kind=list frame attr=0x17 hattr=0x71\n";

class Viewer : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    p = panel(viewer_panel);
    lines = {"first line", "second", "third", "fourth"};
    w.lines = &lines;
    w.panel = &p;
    w.field = 1;
    w.viewer = true;
    // Chosen by index: 0 without edit_lines, 1 while editing is off, 2 while it is on.
    w.viewer_status = {"Read Only", "Enter: Edit", "Enter: View"};
  }
  Panel p;
  std::vector<std::string> lines;
  ListWindow w;
};

TEST_F(Viewer, ReadOnlyShowsItsStatusAndIgnoresEnter) {
  keys("ENTER DOWN ESC");
  EXPECT_EQ(list_run(screen, w), key::esc);
  EXPECT_FALSE(w.edited);
  EXPECT_EQ(w.highlight, 1) << "Enter neither closed the window nor edited";
  EXPECT_EQ(row(5), " +- Read Only --------+");
}

TEST_F(Viewer, EnterTogglesEditingAndTheStatusFollows) {
  w.edit_lines = &lines;
  keys("ENTER");
  w.return_at_once = false;
  // Run until the script ends: the status drawn last is the editing one.
  EXPECT_EQ(list_run(screen, w), key::esc);
  // The flag is set as soon as editing is switched on, even though no text was changed.
  EXPECT_TRUE(w.edited);
  EXPECT_FALSE(w.editing) << "closing the window ends editing";
  keys("ENTER ENTER");
  list_run(screen, w);
  EXPECT_EQ(row(5), " +- Enter: Edit ------+") << "a second Enter switched editing off again";
  keys("ENTER \"x\"");
  list_run(screen, w);
  EXPECT_EQ(lines[0], "xfirst line");
}

struct edit_case {
  const char* keys;
  std::vector<std::string> lines;
  int highlight;
  int col;
};

TEST_F(Viewer, EditingKeys) {
  // The column is kept when moving between lines. In the fourth case END gives column 10, and two
  // DOWNs reach "third", which is padded with five blanks before '+' goes in at 10.
  const edit_case cases[] = {
      {"ENTER \"ab\"", {"abfirst line", "second", "third", "fourth"}, 0, 2},
      {"ENTER DOWN END \"!\"", {"first line", "second!", "third", "fourth"}, 1, 7},
      {"ENTER RIGHT RIGHT BS DEL", {"fst line", "second", "third", "fourth"}, 0, 1},
      {"ENTER END DOWN DOWN \"+\"", {"first line", "second", "third     +", "fourth"}, 2, 11},
      {"ENTER LEFT BS HOME UP TAB", {"first line", "second", "third", "fourth"}, 0, 0},
      {"ENTER PGDN LEFT \"z\"", {"first line", "second", "third", "zfourth"}, 3, 1},
  };
  for (const edit_case& c : cases) {
    lines = {"first line", "second", "third", "fourth"};
    w.edit_lines = &lines;
    // The window keeps its position from the previous case, so it is set back by hand.
    w.highlight = w.top = w.hoff = w.edit_col = 0;
    w.editing = false;
    keys(c.keys);
    list_run(screen, w);
    EXPECT_EQ(lines, c.lines) << c.keys;
    EXPECT_EQ(w.highlight, c.highlight) << c.keys;
    EXPECT_EQ(w.edit_col, c.col) << c.keys;
  }
}

TEST_F(Viewer, LineLimitAndSidewaysScrollWhileEditing) {
  w.edit_lines = &lines;
  w.edit_limit = 12;
  // The line has 10 characters, so 'a' and 'b' fill it to 12 and the other four are dropped.
  keys("ENTER END \"abcdef\"");
  list_run(screen, w);
  EXPECT_EQ(lines[0], "first lineab") << "the line stops growing at its limit";
  keys("ENTER END RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT");
  list_run(screen, w);
  EXPECT_EQ(w.edit_col, 11) << "the column stays inside the limit";
  w.edit_limit = 254;
  lines[1] = std::string(30, 'q') + "END";
  keys("ENTER DOWN END");
  list_run(screen, w);
  // The cursor stands at 33, behind the last character. Columns 14 to 33 are in view: sixteen 'q',
  // "END" and one blank.
  EXPECT_EQ(w.hoff, 33 - 20 + 1) << "the window follows the cursor sideways";
  EXPECT_EQ(row(3), " |qqqqqqqqqqqqqqqqEND |");
}

}  // namespace
}  // namespace screenkit::test
