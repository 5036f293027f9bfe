// Menu engine: the order of prepare, processor(code) and processor(-1) calls and their results.
#include <gtest/gtest.h>

#include "kit_fixture.h"

namespace screenkit::test {
namespace {

// Opens menus on the headless backend and compares the exact sequence of hook calls. The fixture's
// prepare, processor and exit hooks each append a string to a shared log, and a test sets the
// processor's replies beforehand by code. Keys come from a queued script or from a key insert
// function, which also lets a test look at the screen while a pull-down is open. A test that
// replaces a hook loses that hook's log entries unless it calls the old one.
const char* const menu_panel =
    "panel m\n"
    "menubar row=0 attr=0x70 hot=0x74 select=0x07\n"
    "menu 1 \" File \" col=1 hot=F hcol=1\n"
    "item 1 1 \"  Open\" hot=O hcol=2 code=0x0101\n"
    "item 1 2 \"  Code\" hot=C hcol=2 code=0x0102\n"
    "sub 1 2 1 \"  Intel\" hot=I hcol=2 code=0x0121\n"
    "sub 1 2 2 \"  Motorola\" hot=M hcol=2 code=0x0122\n"
    "menu 2 \" Go \" col=8 hot=G hcol=1\n"
    "menu 3 \" Opts \" col=14 hot=O hcol=1\n"
    "item 3 1 \"  One\" code=0x0301\n"
    "item 3 2 \"  Two\" code=0x0302\n";

class Menus : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    p = panel(menu_panel);
    m.pcb = &p;
    m.prepare = [this] {
      calls.push_back("prepare " + std::to_string(m.preparing ? m.preparing->level : 0));
      return 0;
    };
    // Logs the code in decimal, then menu, item, sub and subsub without separators: code 0x0101
    // from the first item of the first menu reads "proc 257 1100". The digits stay readable only
    // while each number is below 10.
    m.processor = [this](int code) {
      const auto& s = m.state;
      calls.push_back("proc " + std::to_string(code) + " " + std::to_string(s.menu) + std::to_string(s.item) +
                      std::to_string(s.sub) + std::to_string(s.subsub));
      auto it = results.find(code);
      if (it == results.end() || it->second.empty()) return MenuReply::proceed;
      const MenuReply r = it->second.front();
      // Each reply is used once. When the list for a code is empty the processor answers proceed
      // again.
      it->second.erase(it->second.begin());
      return r;
    };
    m.exit = [this] {
      calls.push_back("exit");
      return 0;
    };
    menu_init(m);
    menu_draw_bar(screen, m);
  }
  using Calls = std::vector<std::string>;
  Panel p;
  MenuBlock m;
  Calls calls;
  std::map<int, std::vector<MenuReply>> results;  // processor results per code, in turn; then proceed
};

TEST_F(Menus, ChoiceWithoutPullDownClosesAfterTheProcessor) {
  keys("\"o\"");
  ASSERT_EQ(menu_key(screen, m, key::ch('F')), 1);
  // Code 0 comes before the pull-down is prepared, and code -1 when it closes, with the state
  // still naming the chosen item.
  EXPECT_EQ(calls, (Calls{"proc 0 1000", "prepare 1", "proc 257 1100", "proc -1 1100", "exit"}));
}

TEST_F(Menus, ResultOneClosesAtOnce) {
  results[0] = {MenuReply::close_menu};
  ASSERT_EQ(menu_key(screen, m, key::ch('f')), 1) << "bar hot keys match either case";
  EXPECT_EQ(calls, (Calls{"proc 0 1000", "exit"})) << "no pull-down opened, none closed";
  calls.clear();
  // The reply for code 0 was used up by the first run, so this time the pull-down opens and the
  // item's own reply is tested.
  results[0x0101] = {MenuReply::close_menu};
  keys("ENTER");
  menu_key(screen, m, key::ch('F'));
  EXPECT_EQ(calls, (Calls{"proc 0 1000", "prepare 1", "proc 257 1100", "proc -1 1100", "exit"}));
}

TEST_F(Menus, ResultTwoKeepsThePullDownOpenAndRedrawsIt) {
  results[0x0301] = {MenuReply::keep_open};
  // The capture copies the fixture's processor before the assignment replaces it, so base is the
  // logging one and not this lambda. The line is changed first and the call logged after.
  m.processor = [this, base = m.processor](int code) {
    if (code == 0x0301 && m.preparing) m.preparing->lines[0] = "  Changed";
    return base(code);
  };
  keys("ENTER");  // first item
  bool seen = false;
  screen.set_key_preproc([&](int k) { return k; });
  // After the first choice the pull-down is still up with its new line.
  screen.set_key_insert([&]() -> int {
    if (calls.size() == 3 && !seen) {
      seen = true;
      EXPECT_EQ(row(2).substr(14, 11), "|  Changed|");
      return key::esc;
    }
    return 0;
  });
  menu_key(screen, m, key::ch('O'));
  EXPECT_TRUE(seen);
  // There is only one "prepare 1": redrawing the open pull-down doesn't prepare it again.
  EXPECT_EQ(calls, (Calls{"proc 0 3000", "prepare 1", "proc 769 3100", "proc -1 3100", "exit"}));
}

TEST_F(Menus, SubPullDownsCloseInnerFirst) {
  keys("\"c\" \"m\"");
  menu_key(screen, m, key::ch('F'));
  // Both pull-downs get their own -1 call, and both see state 1220, as the choice stays set until
  // the menu is left.
  EXPECT_EQ(calls, (Calls{"proc 0 1000", "prepare 1", "proc 258 1200", "prepare 2", "proc 290 1220",
                          "proc -1 1220", "proc -1 1220", "exit"}));
}

TEST_F(Menus, EscFromASubPullDownGoesBackToItsParent) {
  keys("\"c\" ESC DOWN ENTER");  // back on "Code"; down wraps to "Open"
  menu_key(screen, m, key::ch('F'));
  // ESC chose nothing in the inner pull-down, so its -1 call shows sub 0. The parent isn't
  // prepared a second time.
  EXPECT_EQ(calls, (Calls{"proc 0 1000", "prepare 1", "proc 258 1200", "prepare 2", "proc -1 1200",
                          "proc 257 1100", "proc -1 1100", "exit"}));
}

TEST_F(Menus, ProcessorMinusOneReturningTwoKeepsThePullDown) {
  // The single keep_open answers the -1 call that ESC causes, so the pull-down stays and 'o' can
  // still choose. The next -1 call gets proceed and closes it.
  results[-1] = {MenuReply::keep_open};
  keys("ESC \"o\"");
  menu_key(screen, m, key::ch('F'));
  EXPECT_EQ(calls, (Calls{"proc 0 1000", "prepare 1", "proc -1 1000", "proc 257 1100", "proc -1 1100", "exit"}));
}

TEST_F(Menus, UnknownKeysGoToTheKeyExitCallback) {
  std::vector<int> exits;
  // Replaces the logging hook, so no "prepare" entry appears below. ESC closes the pull-down
  // without reaching key_exit.
  m.prepare = [&] {
    m.preparing->key_exit = [&](int k) {
      exits.push_back(k);
      return KeyExitReply::ignore;
    };
    return 0;
  };
  keys("\"z\" F1 ESC");
  menu_key(screen, m, key::ch('F'));
  EXPECT_EQ(exits, (std::vector<int>{key::ch('z'), key::f1}));
  EXPECT_EQ(calls, (Calls{"proc 0 1000", "proc -1 1000", "exit"}));
}

TEST_F(Menus, PrepareSetsHotKeysAndHighlightedColumns) {
  m.prepare = [&] {
    if (m.state.menu == 3) {
      // Index 1 is the second item, "  Two". Its 'w' stands in column 3, after two blanks and the
      // 'T'.
      m.preparing->hot[1] = key::ch('W');
      m.preparing->hcol[1] = 3;
      m.preparing->current = 1;
    }
    return 0;
  };
  bool checked = false;
  screen.set_key_insert([&]() -> int {
    // The function runs again for later keys, when UP has moved the highlight, so the checks are
    // made once only.
    if (checked) return 0;
    checked = true;
    EXPECT_EQ(row(3).substr(14, 7), "|  Two|");
    EXPECT_EQ(screen.attr(3, 15), 0x07) << "the current item is highlighted";
    EXPECT_EQ(screen.attr(2, 18), 0x70);
    return 0;
  });
  // UP leaves "Two", but its hot key chooses it all the same, giving code 0x0302, which is 770.
  keys("UP \"w\"");
  menu_key(screen, m, key::ch('O'));
  EXPECT_TRUE(checked);
  EXPECT_EQ(calls, (Calls{"proc 0 3000", "proc 770 3200", "proc -1 3200", "exit"}));
}

TEST_F(Menus, HotColumnIsShownInItsAttribute) {
  screen.set_key_insert([&]() -> int {
    // The left border is at column 1 and the text starts at 2, so hot column 2 falls on screen
    // column 4.
    EXPECT_EQ(screen.attr(3, 4), 0x74) << "'C' of \"  Code\" is not the current item";
    EXPECT_EQ(screen.attr(2, 4), 0x07) << "the current item is highlighted whole";
    return key::esc;
  });
  menu_key(screen, m, key::ch('F'));
  EXPECT_EQ(row(0), "  File   Go    Opts");
  EXPECT_EQ(screen.attr(0, 2), 0x74);
  EXPECT_EQ(screen.attr(0, 3), 0x70);
}

TEST_F(Menus, LeftAndRightMoveAlongTheBar) {
  // RIGHT skips "Go" and lands on "Opts", the first LEFT returns to "File", and the second wraps
  // round to "Opts". Each move closes one pull-down and opens the next, but exit is called once,
  // at the end.
  keys("RIGHT LEFT LEFT ESC");
  menu_key(screen, m, key::ch('F'));
  EXPECT_EQ(calls, (Calls{"proc 0 1000", "prepare 1", "proc -1 1000", "proc 0 3000", "prepare 1", "proc -1 3000",
                          "proc 0 1000", "prepare 1", "proc -1 1000", "proc 0 3000", "prepare 1", "proc -1 3000",
                          "exit"}))
      << "entries without a pull-down are passed over";
}

TEST_F(Menus, ScriptedPathRunsTheSameHooks) {
  keys("MENU 1 2 1");
  // The script's MENU entry arrives as one special key, and menu_key then follows the stored path
  // 1, 2, 1 to code 0x0121, which is 289.
  const int k = screen.get_key();
  ASSERT_EQ(k, key::menu_script);
  ASSERT_EQ(menu_key(screen, m, k), 1);
  EXPECT_EQ(calls, (Calls{"proc 0 1000", "prepare 1", "proc 258 1200", "prepare 2", "proc 289 1210",
                          "proc -1 1210", "proc -1 1210", "exit"}));
}

TEST_F(Menus, OtherKeysAreNotMenuKeys) {
  EXPECT_EQ(menu_key(screen, m, key::ch('x')), 0);
  EXPECT_EQ(menu_key(screen, m, key::enter), 0);
  EXPECT_TRUE(calls.empty());
}

TEST_F(Menus, EndOfScriptClosesEvenWhenTheProcessorKeepsItOpen) {
  // More keep_open replies are queued than can be used. The log shows a single -1 call, so at the
  // end of the script the reply can't hold the pull-down open and the run can't loop.
  results[-1] = {MenuReply::keep_open, MenuReply::keep_open, MenuReply::keep_open, MenuReply::keep_open};
  menu_key(screen, m, key::ch('F'));
  EXPECT_EQ(calls, (Calls{"proc 0 1000", "prepare 1", "proc -1 1000", "exit"}));
  EXPECT_EQ(row(1), "") << "the pull-down is gone";
}

}  // namespace
}  // namespace screenkit::test
