// Tests of the C menu: prepared pull-downs, the GO rule, statement undos, options, exit and the shell's shared choices.
#include "simulator/cdebug/c_menu.h"

#include "simulator/cdebug/tests/run_fixture.h"

namespace cdebug::testing {
namespace {

// Runs the C menu without a screen: each test sets a choice in a menu block, hands it to the code
// under test, and reads the result from the return value, the machine flags, the session's options
// and run state, or calls caught by hooks. The base set-up must come first, because the menu is
// initialised on its session.
class cdebug_menu : public run_test {
 protected:
  screenkit::MenuBlock menu;
  screenkit::PullDown pull;

  void SetUp() override {
    run_test::SetUp();
    init_c_menu(*c, menu, nullptr);
  }
  // Overwrites all four levels of the state, so nothing chosen by an earlier call carries over.
  // Item 0 means the menu bar entry itself; code goes to the processor unchanged.
  int choose(int m, int item, int code = 0) {
    menu.state = {m, item, 0, 0};
    return c_menu_processor(*c, menu, code);
  }
  // Starts from an empty pull-down, so lines and hot keys of the menu prepared before cannot
  // satisfy a later check. The pull-down is a member because the menu block keeps a pointer to it
  // after this returns.
  void prepare(int m) {
    pull = screenkit::PullDown{};
    menu.state = {m, 0, 0, 0};
    menu.preparing = &pull;
    c_menu_prepare(*c, menu);
  }
};

TEST_F(cdebug_menu, PreparedPullDowns) {
  c->options.skip_loops = 1;
  c->options.retain_c_option_menu_flag = 1;
  prepare(c_menu_entry::options);
  const std::vector<std::string> texts{"  Loop Skip",           "  Function Step",         "  Update Screen Off",
                                       "  Record Commands Off", "  Go Qualification Off",  "  Execution Display Off",
                                       "  Retain Option Menu Yes"};
  EXPECT_EQ(pull.lines, texts);
  EXPECT_EQ(pull.hot[6], screenkit::key::ch('M'));
  // Columns count from 0 and include the two leading blanks: in "  Retain Option Menu Yes" the M
  // stands at 16.
  EXPECT_EQ(pull.hcol[6], 16);

  prepare(c_menu_entry::undo);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(pull.hot[static_cast<std::size_t>(i)], screenkit::key::ch(static_cast<unsigned char>('1' + i)));
    EXPECT_EQ(pull.hcol[static_cast<std::size_t>(i)], 2);
  }
  prepare(c_menu_entry::modify);
  EXPECT_EQ(pull.hot[3], screenkit::key::ch('K'));
  EXPECT_EQ(pull.hcol[4], 7);
  prepare(c_menu_entry::display);
  EXPECT_EQ(pull.hot[9], screenkit::key::ch('K'));
  EXPECT_EQ(pull.hcol[9], 17);
}

TEST_F(cdebug_menu, GoRule) {
  EXPECT_EQ(choose(c_menu_entry::go, 0), 1);
  EXPECT_EQ(s.m.flags.go_command_flag, 1);
  s.m.flags.go_command_flag = 0;
  // With qualification on, choosing the bare entry must not start a run. The flag was cleared by
  // hand just before, so a 0 afterwards proves that this choice left it alone.
  c->hooks.go_qualification = [] { return true; };
  EXPECT_EQ(choose(c_menu_entry::go, 0), 0);  // its pull-down opens
  EXPECT_EQ(s.m.flags.go_command_flag, 0);
  EXPECT_EQ(choose(c_menu_entry::go, 2), 1);
  EXPECT_EQ(s.m.flags.go_command_flag, 0);
  EXPECT_EQ(choose(c_menu_entry::go, 1), 0);
  EXPECT_EQ(s.m.flags.go_command_flag, 1);
}

TEST_F(cdebug_menu, UndoStatementsAndOptions) {
  enter();
  pass({screenkit::key::enter});
  pass({screenkit::key::enter});
  // The undo checks below count back from here over the statement starts 0x0201 and 0x0200, so a
  // wrong address ends the test.
  ASSERT_EQ(vsim::gt_pc(s.m), 0x020B);
  EXPECT_EQ(choose(c_menu_entry::undo, 1), 1);
  EXPECT_EQ(vsim::gt_pc(s.m), 0x0201);
  EXPECT_EQ(c->run.update_c_source_flag, 1);
  EXPECT_EQ(choose(c_menu_entry::undo, 5), 1);  // stops at the first that fails
  EXPECT_EQ(vsim::gt_pc(s.m), 0x0200);

  EXPECT_EQ(choose(c_menu_entry::options, 2), 0);
  EXPECT_EQ(c->options.skip_functions, 1);
  // Item 7 turns on menu retention, and its own result is already 2; item 2 returned 0 while
  // retention was off.
  EXPECT_EQ(choose(c_menu_entry::options, 7), 2);
  EXPECT_EQ(choose(c_menu_entry::options, 1), 2);
  EXPECT_EQ(c->options.skip_loops, 1);

  std::vector<std::string> recorded;
  c->hooks.record_command = [&recorded](const std::string& a, const std::string& b, const std::string& d) {
    recorded.push_back(a + "|" + b + "|" + d);
  };
  // While recording, choices are passed to the hook instead of being carried out, which is why
  // quit_flag is still 0 after the exit choice.
  s.m.flags.record_commands_flag = 1;
  choose(c_menu_entry::undo, 3);
  choose(c_menu_entry::exit, 1);
  EXPECT_EQ(recorded, (std::vector<std::string>{"undo|3|Undo 3 Statements", "exit||Exit Simulator"}));
  EXPECT_EQ(s.m.flags.quit_flag, 0);
  s.m.flags.record_commands_flag = 0;
  EXPECT_EQ(choose(c_menu_entry::exit, 1), 1);
  EXPECT_EQ(s.m.flags.quit_c_flag, 1);
  EXPECT_EQ(s.m.flags.quit_flag, 1);
}

// Choices both menus have go to the shell as the assembly menu's choice.
TEST_F(cdebug_menu, SharedChoices) {
  std::vector<std::vector<int>> asked;
  c->hooks.assembly_menu_choice = [&asked](int m, int item, int sub, int subsub, int code) {
    asked.push_back({m, item, sub, subsub, code});
    return 1;
  };
  choose(c_menu_entry::set, 4);      // interrupt delay
  choose(c_menu_entry::clear, 6);    // bank switching
  choose(c_menu_entry::display, 10); // bank locations
  choose(c_menu_entry::modify, 6);   // program counter
  choose(c_menu_entry::file, 5);     // display a text file
  choose(c_menu_entry::set, 7, -1);  // the banks pull-down closes
  // Item numbers differ between the two menus: item 4 of the C set menu arrives as item 5 of
  // assembly menu 2. The closing code -1 must arrive untouched.
  const std::vector<std::vector<int>> expected{{2, 5, 0, 0, 0}, {3, 9, 0, 0, 0}, {4, 15, 0, 0, 0},
                                               {5, 4, 0, 0, 0}, {1, 7, 0, 0, 0}, {2, 8, 0, 0, -1}};
  EXPECT_EQ(asked, expected);
  EXPECT_EQ(c->run.update_c_source_flag, 1);
  EXPECT_EQ(choose(c_menu_entry::display, 11), 1);
  EXPECT_EQ(s.m.flags.quit_c_flag, 1);
}

}  // namespace
}  // namespace cdebug::testing
