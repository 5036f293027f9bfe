// List window: highlight and scrolling, select and key callbacks, preprocessor, writing lines.
#include <gtest/gtest.h>

#include "kit_fixture.h"
#include "tools/testkit/testkit.h"

namespace screenkit::test {
namespace {

// Runs a list window over ten numbered lines on the headless backend and checks the highlight, the
// scroll position, the callbacks and the drawn rows. Keys are queued as a script first, and
// list_run then reads them until a key or a callback closes the window; a script that runs out
// ends the run like ESC. The window reaches the lines and the panel through pointers to fixture
// members, so a test can change them in place. The last test writes lines to a file and needs no
// screen.
const char* const list_panel =
    "panel l\n"
    "field 1 LIST row=2 col=2 w=10 h=4 kind=list frame title=\"T\" attr=0x17 hattr=0x71\n";

class Lists : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    p = panel(list_panel);
    for (int i = 0; i < 10; ++i) lines.push_back("line " + std::to_string(i));
    w.lines = &lines;
    w.panel = &p;
    w.field = 1;
  }
  Panel p;
  std::vector<std::string> lines;
  ListWindow w;
};

TEST_F(Lists, SelectCallbackGetsTheHighlightedLine) {
  std::vector<int> selected;
  w.select = [&](ListWindow&, int line) {
    selected.push_back(line);
    return selected.size() == 1 ? ListReply::keep_open : ListReply::close;
  };
  keys("DOWN DOWN ENTER DOWN ENTER");
  EXPECT_EQ(list_run(screen, w), key::enter);
  EXPECT_EQ(selected, (std::vector<int>{2, 3}));
  EXPECT_EQ(w.highlight, 3);
  EXPECT_TRUE(screen.is_shown(p, 1)) << "the window stays up for its caller";
}

TEST_F(Lists, ScrollsToKeepTheHighlightInView) {
  keys("PGDN DOWN DOWN ESC");
  EXPECT_EQ(list_run(screen, w), key::esc);
  EXPECT_EQ(w.highlight, 6);
  EXPECT_EQ(w.top, 4) << "a page moves the window by its height";
  EXPECT_EQ(row(1), " +--- T ----+");
  EXPECT_EQ(row(2), " |line 4    |");
  EXPECT_EQ(row(4), " |line 6    |");
  EXPECT_EQ(screen.attr(4, 2), 0x71) << "highlighted line";
  EXPECT_EQ(screen.attr(5, 2), 0x17);
  keys("END HOME UP ESC");
  list_run(screen, w);
  EXPECT_EQ(w.highlight, 0);
  EXPECT_EQ(w.top, 0);
}

TEST_F(Lists, HeadingsStayAndWideLinesScrollSideways) {
  lines[0] = "Heading--------wide";
  w.first_line = 1;
  w.highlight = 1;
  keys("RIGHT RIGHT ESC");
  list_run(screen, w);
  EXPECT_EQ(row(2), " |ading-----|");
  EXPECT_EQ(row(3), " |ne 1      |");
  EXPECT_EQ(w.hoff, 2);
  EXPECT_EQ(w.visible_rows(), 3);
}

TEST_F(Lists, KeyCallbackAndPreprocessor) {
  std::vector<int> seen;
  w.key_callback = [&](ListWindow&, int k) {
    seen.push_back(k);
    return k == key::ch('q') ? ListReply::close : ListReply::keep_open;
  };
  w.preproc = [&](ListWindow&, int& k) {
    if (k == key::ch('x')) return ListKeyReply::used;
    if (k == key::ch('j')) k = key::down;  // changed
    return ListKeyReply::as_usual;
  };
  // 'x' is used up by the preprocessor and each 'j' becomes DOWN, so the callback sees neither.
  // 'q' closes the window before the last DOWN is read, which leaves the highlight at 2.
  keys("\"a\" \"x\" \"j\" \"j\" F2 \"q\" DOWN");
  EXPECT_EQ(list_run(screen, w), key::ch('q'));
  EXPECT_EQ(seen, (std::vector<int>{key::ch('a'), key::f1 + 1, key::ch('q')}));
  EXPECT_EQ(w.highlight, 2);
}

TEST_F(Lists, ReturnAtOnceDrawsWithoutReadingKeys) {
  keys("DOWN");
  w.return_at_once = true;
  w.highlight = 8;
  EXPECT_EQ(list_run(screen, w), 0);
  EXPECT_EQ(row(5), " |line 8    |");
  EXPECT_TRUE(backend->key_available()) << "the key is still queued";
  EXPECT_NE(backend->transcript().find("LIST 10\nLINE line 0\n"), std::string::npos);
}

TEST_F(Lists, EndOfScriptAndEmptyLists) {
  EXPECT_EQ(list_run(screen, w), key::esc);
  lines.clear();
  keys("DOWN ENTER");
  int calls = 0;
  w.select = [&](ListWindow&, int) { return ++calls, ListReply::close; };
  EXPECT_EQ(list_run(screen, w), key::esc);
  EXPECT_EQ(calls, 0) << "an empty list has no line to select";
}

TEST_F(Lists, SetHighlightScrollsLikeTheWindow) {
  w.set_highlight(9);
  EXPECT_EQ(w.top, 6);
  w.set_highlight(100);
  EXPECT_EQ(w.highlight, 9);
  w.set_highlight(-4);
  EXPECT_EQ(w.highlight, 0);
  EXPECT_EQ(w.top, 0);
}

TEST_F(Lists, EditsInPlaceOnALine) {
  w.top = 2;
  std::string value = "41";
  keys("\"7\" ENTER");
  EXPECT_EQ(list_edit_line(screen, w, 3, 6, 2, 2, value), key::field_enter);
  EXPECT_EQ(value, "71");
  EXPECT_EQ(row(3), " |line 3    |") << "the edit field is taken down again";
  // The script ends without ENTER, yet the typed text is kept. "71" becomes "a1", "ab" and then
  // "ac".
  keys("\"abc\"");
  EXPECT_EQ(list_edit_line(screen, w, 3, 6, 2, 2, value), key::esc);
  EXPECT_EQ(value, "ac") << "the last column takes each further character";
}

TEST(ListFile, WritesLinesWithLfAndReportsFailure) {
  testkit::ScratchDir dir;
  std::string error;
  ASSERT_TRUE(write_lines({"one", "", "three"}, (dir / "out.lst").string(), error)) << error;
  // An empty line is written as a bare LF, and the last line gets its LF too.
  EXPECT_EQ(dir.read("out.lst"), "one\n\nthree\n");
  EXPECT_EQ(dir.files(), (std::vector<std::string>{"out.lst"}));
  EXPECT_FALSE(write_lines({"x"}, (dir / "no/such/dir.lst").string(), error));
  EXPECT_EQ(error, "Can't Open File : " + (dir / "no/such/dir.lst").string());
}

}  // namespace
}  // namespace screenkit::test
