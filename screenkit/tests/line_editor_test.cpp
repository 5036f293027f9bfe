// Line editor: editing keys, the length limit, horizontal scroll and the keys that leave it.
#include <gtest/gtest.h>

#include <vector>

#include "screenkit/keys.h"
#include "screenkit/line_editor.h"

namespace screenkit {
namespace {

// Feeds key codes straight to a LineEditor, with no screen or backend, and checks the text,
// cursor, scroll and result that come out. The table tests build a fresh editor for each case, so
// no cursor or insert state carries over. typed() turns a string into key codes and reads it as
// unsigned char, so that bytes above 0x7F don't become negative codes.
std::vector<int> typed(const std::string& s) {
  std::vector<int> k;
  for (unsigned char c : s) k.push_back(key::ch(c));
  return k;
}

TEST(LineEditor, EditingKeys) {
  struct Case {
    const char* what;
    std::string start;
    int cursor;
    std::vector<int> keys;
    std::string text;
    int end_cursor;
  };
  // In the last case "abcd" has room for one more character: 'x' makes "abcdx" with the cursor
  // held at column 4, then 'y' replaces the 'x' there.
  const std::vector<Case> cases = {
      {"typing appends", "", 0, typed("abc"), "abc", 3},
      {"insert in the middle", "ac", 1, typed("b"), "abc", 2},
      {"overwrite after INS", "abc", 0, {key::insert, key::ch('X')}, "Xbc", 1},
      {"backspace", "abc", 3, {key::backspace}, "ab", 2},
      {"backspace at start refused", "abc", 0, {key::backspace}, "abc", 0},
      {"delete under cursor", "abc", 1, {key::del}, "ac", 1},
      {"home then type", "bc", 2, {key::home, key::ch('a')}, "abc", 1},
      {"end", "abc", 0, {key::end}, "abc", 3},
      {"left and right move", "abc", 1, {key::right, key::right, key::left}, "abc", 2},
      {"full field overwrites under the cursor", "abcde", 1, typed("X"), "aXcde", 2},
      {"at the last column of a full field typing replaces the last character", "abcd", 4, typed("xy"), "abcdy", 4},
  };
  for (const auto& c : cases) {
    LineEditor ed;
    ed.text = c.start;
    ed.width = 5;
    ed.limit = 5;
    ed.cursor = c.cursor;
    for (int k : c.keys) ed.key(k);
    EXPECT_EQ(ed.text, c.text) << c.what;
    EXPECT_EQ(ed.cursor, c.end_cursor) << c.what;
  }
}

TEST(LineEditor, ReplaceOnTypeGivesWayToTheFirstKey) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    std::string text;
  };
  // Only the first key can replace the text. After END the cursor stands behind "00" and '7' is
  // appended; DEL removes the first '0' and '7' goes in front of the other.
  const std::vector<Case> cases = {
      {"a character replaces the text", typed("7"), "7"},
      {"and the following ones append", typed("1234"), "1234"},
      {"an editing key first keeps the text", {key::end, key::ch('7')}, "007"},
      {"DEL first", {key::del, key::ch('7')}, "70"},
  };
  for (const auto& c : cases) {
    LineEditor ed;
    ed.text = "00";
    ed.width = ed.limit = 10;
    ed.replace_on_type = true;
    for (int k : c.keys) ed.key(k);
    EXPECT_EQ(ed.text, c.text) << c.what;
  }
}

TEST(LineEditor, CursorAtLastColumnOfFullField) {
  LineEditor ed;
  ed.width = ed.limit = 3;
  for (int k : typed("abc")) ed.key(k);
  EXPECT_EQ(ed.text, "abc");
  EXPECT_EQ(ed.cursor, 2) << "the cursor stays on the last column";
  // The cursor is on the 'c' at column 2. Erasing to the left as usual would take the 'b' and
  // leave "ac".
  ed.key(key::backspace);
  EXPECT_EQ(ed.text, "ab") << "backspace on the last column erases the character under it";
}

TEST(LineEditor, ScrollsANarrowWindowOverALongerText) {
  LineEditor ed;
  ed.width = 4;
  ed.limit = 10;
  for (int k : typed("abcdefg")) ed.key(k);
  EXPECT_EQ(ed.cursor, 7);
  // Seven characters put the cursor at column 7, so a window of four starts at 7 - 4 + 1 = 4.
  EXPECT_EQ(ed.scroll, 4);
  ed.key(key::home);
  EXPECT_EQ(ed.scroll, 0);
}

TEST(LineEditor, KeysThatLeaveTheField) {
  LineEditor ed;
  ed.text = "ab";
  ed.width = ed.limit = 5;
  EXPECT_EQ(ed.key(key::left), LineEditor::Result::exit) << "left at the first column";
  ed.cursor = 2;
  EXPECT_EQ(ed.key(key::right), LineEditor::Result::exit) << "right at the end of the text";
  for (int k : {key::up, key::down, key::tab, key::pgup, key::f1, key::enter})
    EXPECT_EQ(ed.key(k), LineEditor::Result::exit) << k;
  EXPECT_EQ(ed.text, "ab");
}

}  // namespace
}  // namespace screenkit
