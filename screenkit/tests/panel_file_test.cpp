// Panel file reader: statements, checks with their messages, and the panel search order.
#include <gtest/gtest.h>

#include "screenkit/panel_file.h"
#include "screenkit/script_backend.h"
#include "tools/testkit/testkit.h"

namespace screenkit {
namespace {

// Parses panel text and checks the resulting fields, groups and menu tree, then checks the exact
// error messages for bad input, the search for panel files, the panels shipped in the source tree
// and files that can't be read. Most tests need no screen; a ScriptBackend is opened only to check
// how key scripts are refused. The good panel mixes CRLF and LF line ends on purpose of coverage:
// both must parse alike, and a comment may come before the panel statement.
const char* const good_panel =
    "# a comment\r\n"
    "panel regs\r\n"
    "field 5 REG_A row=3 col=6 w=2 kind=input attr=0x1F valid=hex\r\n"
    "field 6 REG_X row=3 col=10 w=2 kind=input\n"
    "field 12 MSG row=10 col=5 w=70 h=2 frame message title=\"Box \\\"1\\\"\"\n"
    "line 12 1 \"second\"\n"
    "field 13 KEYPROMPT row=12 col=5 w=20 prompt\n"
    "field 20 ANSWER row=20 col=1 w=10\n"
    "choice 20 \" Append\" \" Overwrite\" \" Select\"\n"
    "group registers 5-6 20\n"
    "menubar row=0 attr=0x70\n"
    "menu 1 \"File\" col=2 hot=F hcol=0\n"
    "item 1 1 \"  Command File\" hot=c hcol=2 code=0x0101\n"
    "sub 1 1 1 \"  Intel Hex\" hot=I hcol=2 code=0x0111\n"
    "subsub 1 1 1 1 \"  A\" hot=65\n";

TEST(PanelFile, ReadsEveryStatement) {
  Panel p;
  std::string error;
  ASSERT_TRUE(parse_panel(good_panel, "good.pnl", p, error)) << error;
  EXPECT_EQ(p.name, "regs");
  // The fatal check stops the test here if the field is absent, before the lines below use the
  // pointer.
  ASSERT_NE(p.field(5), nullptr);
  EXPECT_EQ(p.field(5)->row, 3);
  EXPECT_EQ(p.field(5)->col, 6);
  EXPECT_EQ(p.field(5)->attr, 0x1F);
  EXPECT_EQ(p.field(5)->kind, FieldKind::input);
  EXPECT_EQ(p.field(5)->valid, Validation::hex);
  EXPECT_EQ(p.field_by_name("REG_X"), 6);
  EXPECT_EQ(p.field_by_name("REG_Y"), -1);
  const Field* msg = p.field(12);
  ASSERT_NE(msg, nullptr);
  EXPECT_TRUE(msg->frame);
  EXPECT_TRUE(msg->message);
  EXPECT_EQ(msg->title, "Box \"1\"");
  EXPECT_EQ(msg->line(0), "");
  EXPECT_EQ(msg->line(1), "second");
  EXPECT_FALSE(msg->prompt);
  // A prompt is shown in the transcript as a message is, but is no message box.
  EXPECT_TRUE(p.field(13)->message);
  EXPECT_TRUE(p.field(13)->prompt);
  EXPECT_EQ(p.field(20)->kind, FieldKind::choice);
  EXPECT_EQ(p.field(20)->line(0), " Append");
  ASSERT_NE(p.group("registers"), nullptr);
  // The range 5-6 is expanded into its members, and the single number 20 follows in the order
  // written.
  EXPECT_EQ(p.group("registers")->fields, (std::vector<int>{5, 6, 20}));
  EXPECT_EQ(p.range_first, 5);
  EXPECT_EQ(p.range_last, 20);
  ASSERT_EQ(p.menu.entries.size(), 1u);
  const MenuDef& item = p.menu.entries[0].items.at(0);
  // A hot key given as a letter is stored in upper case in the high byte, so hot=c gives 0x4300.
  // One given as a number, like the 65 below, is kept as it is.
  EXPECT_EQ(item.hot, 'C' << 8);
  EXPECT_EQ(item.hcol, 2);
  EXPECT_EQ(item.code, 0x0101);
  EXPECT_EQ(item.items.at(0).items.at(0).hot, 65);
}

TEST(PanelFile, RejectsBadStatementsWithLineAndReason) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Messages carry the panel name and a line number counted from 1; the empty file has no line to
  // name. A field at column 70 with width 20 would run to column 89. A frame lies outside its
  // field, so a framed field in row 0 has no row for its top border. With h=2 the valid lines are
  // 0 and 1.
  const Case cases[] = {
      {"", "bad.pnl: empty panel file"},
      {"field 1 A row=1 col=1\n", "bad.pnl:1: the first statement must be 'panel NAME'"},
      {"panel p\nfield 1 A row=25 col=1\n", "bad.pnl:2: row 25 is outside 0 to 24"},
      {"panel p\nfield 1 A row=1 col=70 w=20\n", "bad.pnl:2: field 1 does not fit on the screen"},
      {"panel p\nfield 1 A row=0 col=1 frame\n", "bad.pnl:2: the frame of field 1 does not fit on the screen"},
      {"panel p\nfield 1 A\nfield 1 B\n", "bad.pnl:3: field 1 is defined twice"},
      {"panel p\nfield x A\n", "bad.pnl:2: field number 'x' is not a number"},
      {"panel p\nfield 1 A kind=box\n", "bad.pnl:2: unknown field kind 'box'"},
      {"panel p\nfield 1 A colour=3\n", "bad.pnl:2: unknown field option 'colour'"},
      {"panel p\nfield 1 A text=\"open\n", "bad.pnl:2: text not closed by '\"'"},
      {"panel p\nline 3 0 \"x\"\n", "bad.pnl:2: line names field 3, which is not defined"},
      {"panel p\nfield 1 A h=2\nline 1 2 \"x\"\n", "bad.pnl:3: line 2 is outside 0 to 1"},
      {"panel p\ngroup g 1-2\n", "bad.pnl:2: group names field 1, which is not defined"},
      {"panel p\nmenu 2 \"X\"\n", "bad.pnl:2: menu 2 out of order: expected 1"},
      {"panel p\nitem 1 1 \"X\"\n", "bad.pnl:2: item refers to entry 1, which is not defined"},
      {"panel p\nmenu 1 X\n", "bad.pnl:2: menu needs 1 number(s) and a quoted text"},
      {"panel p\nbox 1\n", "bad.pnl:2: unknown statement 'box'"},
      {"panel p\npanel q\n", "bad.pnl:2: 'panel' given twice"},
  };
  for (const auto& c : cases) {
    Panel p;
    std::string error;
    EXPECT_FALSE(parse_panel(c.text, "bad.pnl", p, error)) << c.text;
    // The whole message is compared, so a change of wording in the parser has to be made in the
    // table too.
    EXPECT_EQ(error, c.message) << c.text;
  }
}

TEST(PanelFile, SearchOrderIsNameThenPanelsThenInstalledDirectory) {
  testkit::ScratchDir dir;
  dir.write("a/p.pnl", "panel a\n");
  dir.write("b/p.pnl", "panel b\n");
  dir.write("b/q.pnl", "panel q\n");
  dir.write("inst/r.pnl", "panel r\n");
  const std::string a = (dir / "a").string(), b = (dir / "b").string() + "/", inst = (dir / "inst").string();
  // The list holds a directory that doesn't exist, then a, an empty entry and b. The first two
  // kinds must be passed over without ending the search.
  const std::string list = (dir / "none").string() + ":" + a + "::" + b;
  // Both a and b hold p.pnl, and the earlier entry wins.
  EXPECT_EQ(find_panel_file("p.pnl", list.c_str(), inst), a + "/p.pnl");
  // The entry for b already ends in a slash, so none is added. The entry for a has none and gets
  // one.
  EXPECT_EQ(find_panel_file("q.pnl", list.c_str(), inst), b + "q.pnl");
  EXPECT_EQ(find_panel_file("r.pnl", list.c_str(), inst), inst + "/r.pnl");
  // A null list is allowed and leaves only the installed directory to search.
  EXPECT_EQ(find_panel_file("r.pnl", nullptr, inst), inst + "/r.pnl");
  EXPECT_EQ(find_panel_file("s.pnl", list.c_str(), inst), "");
  const std::string direct = (dir / "b" / "q.pnl").string();
  // A name that leads to a file by itself is returned unchanged, with neither a list nor an
  // installed directory.
  EXPECT_EQ(find_panel_file(direct, nullptr, ""), direct);
  EXPECT_EQ(find_panel_file(a, nullptr, ""), "") << "a directory is not a panel file";
}

TEST(PanelFile, ShippedPanelsLoadAndCarryTheMessageFields) {
  Panel prompt, status;
  std::string error;
  // Reads the real panel from the source tree, so an edit to that panel can fail this test. The
  // same holds for the status panel below.
  ASSERT_TRUE(load_panel_file(testkit::source_path("screenkit/panels/prompt.pnl").string(), prompt, error)) << error;
  for (int n : {9, 10, 11}) {
    ASSERT_NE(prompt.field(n), nullptr) << n;
    EXPECT_EQ(prompt.field(n)->height, 1) << n;
  }
  ASSERT_NE(prompt.field(12), nullptr);
  EXPECT_EQ(prompt.field(12)->height, 2);
  EXPECT_GE(prompt.field(11)->width, 70) << "the message box shows up to 70 characters";
  ASSERT_TRUE(load_panel_file(testkit::source_path("screenkit/panels/dsp25.pnl").string(), status, error)) << error;
  EXPECT_EQ(status.field(1)->row, 24);
  EXPECT_FALSE(load_panel_file("/nonexistent/x.pnl", status, error));
  EXPECT_EQ(error, "Can't Find File '/nonexistent/x.pnl'");
}

// Inputs that are no panel file or key script: a message at once, never a hang or an abort.
TEST(PanelFile, DirectoriesDevicesAndTruncatedFilesAreRefused) {
  testkit::ScratchDir dir;
  // The text ends inside a quoted title and without a line end, as a file cut off while being
  // written would.
  const std::string cut_panel = dir.write("cut.pnl", "panel regs\nfield 5 REG_A row=3 col=6 w=2 title=\"Bo").string();
  const std::string cut_keys = dir.write("cut.keys", "ENTER \"ab").string();
  const std::string dir_name = dir.path().string();
  struct Case {
    std::string path;
    std::string panel_error;
    std::string script_error;
  };
  // An empty message means that the path isn't tried with that reader. /dev/zero never reaches an
  // end of file, so it has to be refused by its type before reading. /proc/self/mem passes as a
  // regular file but fails on the first read, which tests the read error itself; both paths tie
  // this test to Linux.
  const Case cases[] = {
      {dir_name, "Can't Read Panel File: '" + dir_name + "' is a directory",
       "Can't Read Key Script: '" + dir_name + "' is a directory"},
      {"/dev/zero", "Can't Read Panel File: '/dev/zero' is not a regular file",
       "Can't Read Key Script: '/dev/zero' is not a regular file"},
      {"/proc/self/mem", "Can't Read Panel File: cannot read '/proc/self/mem': Input/output error",
       "Can't Read Key Script: cannot read '/proc/self/mem': Input/output error"},
      {cut_panel, cut_panel + ":2: text not closed by '\"'", ""},
      {cut_keys, "", cut_keys + ":1: text not closed by '\"'"},
  };
  for (const Case& c : cases) {
    Panel panel;
    std::string error;
    if (!c.panel_error.empty()) {
      EXPECT_FALSE(load_panel_file(c.path, panel, error)) << c.path;
      EXPECT_EQ(error, c.panel_error);
    }
    if (!c.script_error.empty()) {
      ScriptBackend backend(c.path);
      // The panel reader may have left its message in the same string, and clearing it makes sure
      // the text compared next comes from the script reader.
      error.clear();
      EXPECT_FALSE(backend.open(error)) << c.path;
      EXPECT_EQ(error, c.script_error);
    }
  }
}

}  // namespace
}  // namespace screenkit
