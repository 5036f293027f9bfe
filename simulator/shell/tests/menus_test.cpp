// The assembly menu: prepared pull-downs, the GO rule, the options, and choices recorded into a command file.
#include "simulator/shell/menus.h"

#include "screenkit/panel_file.h"
#include "simulator/machine/access.h"
#include "simulator/shell/menu_dialogs.h"
#include "simulator/shell/tests/screen_fixture.h"

namespace vshell::testing {
namespace {

class menus : public screen_test {
 protected:
  void SetUp() override {
    screen_test::SetUp();
    std::string error;
    const std::string text = testkit::read_file(std::string(VSIM_PANEL_SOURCE_DIR) + "/vsimam.pnl");
    ASSERT_TRUE(screenkit::parse_panel(text, "vsimam.pnl", menu_panel, error)) << error;
    s.ui.menu = &menu_panel;
    s.ui.assembly_menu = &s.pnl.assembly_menu;
    init_assembly_menu(s);
  }

  // Runs scripted keys through the menu until they are used up.
  void run(const std::string& script) {
    keys(script);
    while (backend->key_available()) {
      const int k = screen.get_key();
      if (k == screenkit::key::end_of_input) break;
      screenkit::menu_key(screen, *s.ui.assembly_menu, k);
    }
  }

  screenkit::Panel menu_panel;
};

TEST_F(menus, GoRuleFollowsGoQualification) {
  run("MENU 6");
  EXPECT_EQ(s.m.flags.go_command_flag, 1) << "Go runs at once";
  s.m.flags.go_command_flag = 0;
  s.options.go_qualification = true;
  run("MENU 6 2");
  EXPECT_EQ(s.m.flags.go_command_flag, 0) << "only the first item of the Go pull-down runs";
  run("MENU 6 1");
  EXPECT_EQ(s.m.flags.go_command_flag, 1);
}

TEST_F(menus, PreparedPullDownsCarryHotKeysAndOptionTexts) {
  std::vector<screenkit::PullDown> seen;
  auto processor = s.ui.assembly_menu->processor;
  s.ui.assembly_menu->processor = [&](int code) {
    if (code != -1 && s.ui.assembly_menu->preparing) seen.push_back(*s.ui.assembly_menu->preparing);
    return processor(code);
  };
  s.m.sim_state.trace_on = 1;
  s.m.sim_state.step_subroutines = 0;
  run("MENU 5 8 ESC MENU 7 3 ESC MENU 8 6");  // Stack Limits (no dialog yet: ends), Undo 3, Go Qualification
  ASSERT_GE(seen.size(), 3u);
  const screenkit::PullDown& modify = seen[0];
  EXPECT_EQ(modify.hot[7], screenkit::key::ch('K'));
  EXPECT_EQ(modify.hcol[7], 6);
  EXPECT_EQ(modify.lines[7].substr(static_cast<std::size_t>(modify.hcol[7]), 1), "k");
  EXPECT_EQ(modify.hot[8], screenkit::key::ch('I'));
  EXPECT_EQ(modify.lines[8].substr(7, 1), "I");
  const screenkit::PullDown& undo = seen[1];
  for (int i = 0; i < 9; ++i) EXPECT_EQ(undo.hot[static_cast<std::size_t>(i)], screenkit::key::ch(static_cast<unsigned char>('1' + i)));
  const screenkit::PullDown& options = seen[2];
  EXPECT_EQ(options.lines[0], "  Subroutine Skip");
  EXPECT_EQ(options.lines[1], "  Trace On");
  EXPECT_EQ(options.lines[7].substr(16, 1), "M");
  EXPECT_TRUE(s.options.go_qualification) << "the option was flipped";
}

TEST_F(menus, OptionsToggleAndTheRetainedMenuStaysOpen) {
  const std::uint8_t labels = s.m.sim_state.show_labels;
  run("MENU 8 3");
  EXPECT_NE(s.m.sim_state.show_labels, labels);
  EXPECT_EQ(s.m.flags.update_code, 1);
  run("MENU 8 8");
  EXPECT_TRUE(s.options.retain_option_menu_flag);
  EXPECT_TRUE(s.options.retain_c_option_menu_flag);
  // Retained: the pull-down stays open for another choice, which rewrites its line.
  std::vector<std::string> lines;
  run("MENU 8 7 \"b\" ESC");
  EXPECT_EQ(s.m.sim_state.branch_break, 0) << "B chose Branch Breakpoint a second time";
}

TEST_F(menus, ChoicesRecordedIntoACommandFile) {
  const std::string path = (dir.path() / "rec.scf").string();
  // Record on, a program breakpoint at 200, undo 1, record off into rec.scf.
  run("MENU 8 5 MENU 2 1 \"200\" ENTER ENTER MENU 7 1 MENU 8 5 FILE " + path);
  EXPECT_EQ(dir.read("rec.scf"),
            "sb     200, 0, Program                ; Set Program Breakpoint\n"
            "undo   1                              ; Undo 1 Instruction\n");
  EXPECT_EQ(s.m.flags.record_commands_flag, 0);
  EXPECT_EQ(s.breaks.prog_break[0].break_used, 0) << "recording set nothing";
}

TEST_F(menus, BreakpointDialogsSetClearAndAskAgain) {
  // A field asked again keeps its text: DEL clears it.
  run("MENU 2 1 \"zz\" ENTER ENTER DEL DEL \"10000\" ENTER ENTER DEL DEL DEL DEL DEL \"205\" ENTER DEL \"2\" ENTER");
  EXPECT_EQ(s.breaks.prog_break[0].break_used, 1);
  EXPECT_EQ(s.breaks.prog_break[0].break_address, 0x205u);
  EXPECT_EQ(s.breaks.prog_break[0].pass_count, 2u);
  EXPECT_EQ(messages(), (std::vector<std::string>{"Undefined Symbol ->zz", "Address Too Large :  10000h"}));
  run("MENU 2 3 \"Q\" ENTER \"5\" ENTER DEL \"A\" ENTER ENTER");
  EXPECT_EQ(s.breaks.reg_break[0].break_used, 1);
  EXPECT_EQ(s.breaks.reg_break[0].break_value, 5u);
  EXPECT_EQ(messages().back(), "Illegal Register : Q");
  run("MENU 3 1 ENTER");  // ALL is offered
  EXPECT_EQ(s.breaks.prog_break[0].break_used, 0);
  run("MENU 3 2 DEL DEL DEL \"300\" ENTER ESC");
  EXPECT_EQ(messages().back(), "Non-Existent Memory Value Breakpoint");
}

}  // namespace
}  // namespace vshell::testing

namespace vshell::testing {
namespace {

TEST_F(menus, TrapRowsEditedFromTheList) {
  // Row 1: 9000 to 8000 is exchanged; row 2 Write Only; then row 1 cleared again.
  run("MENU 5 7 ENTER \"9000\" ENTER \"8000\" ENTER ENTER "
      "DOWN ENTER \"a000\" ENTER \"a0ff\" ENTER \" \" ENTER ESC");
  const auto& rows = s.m.traps.trap_limits;
  EXPECT_EQ(rows[0].trap_low, 0x8000u);
  EXPECT_EQ(rows[0].trap_high, 0x9000u);
  EXPECT_EQ(rows[0].trap_attribute, vsim::trap_read_write);
  EXPECT_EQ(rows[0].trap_space, 2u) << "a new row traps the Program space";
  EXPECT_EQ(rows[1].trap_attribute, vsim::trap_write_only);
  EXPECT_EQ(s.m.traps.max_trap_used, 1);
  EXPECT_EQ(trap_lines(s)[2], "       8000       9000         Program         Read / Write");
  run("MENU 5 7 ENTER DEL DEL DEL DEL ENTER ENTER ENTER ESC");
  EXPECT_EQ(rows[0].trap_attribute, vsim::trap_undefined);
  EXPECT_EQ(trap_lines(s)[2], std::string(53, ' ') + " Undefined ");
}

TEST_F(menus, DisassemblyDialogToAFile) {
  vsim::st_byte(s.m, 0x300, 0xA9);
  vsim::st_byte(s.m, 0x301, 0x41);
  const std::string path = (dir.path() / "d.dis").string();
  run("MENU 4 8 \"301\" ENTER \"300\" ENTER \"y\" ENTER ENTER \"" + path + "\" ENTER");
  EXPECT_NE(dir.read("d.dis").find("LDA"), std::string::npos) << dir.read("d.dis");
  s.m.flags.record_commands_flag = 1;
  run("MENU 4 8 \"300\" ENTER \"301\" ENTER ENTER ENTER ENTER");
  EXPECT_EQ(s.ui.recorded, (std::vector<std::string>{"dd     300, 301, no" + std::string(19, ' ') + "; Display Disassembly\n"}));
}

}  // namespace
}  // namespace vshell::testing

namespace vshell::testing {
namespace {

// Modify Memory shows ten cells around the address and edits the fifth: Enter stores the low
// byte of what was typed (never glued to the byte shown) and moves on, the arrows step.
TEST_F(menus, ModifyMemoryEditsTheFifthOfTenCells) {
  struct memory_case {
    const char* name;
    const char* keys;  // after the address
    std::vector<std::uint8_t> bytes;  // 2000 on
  };
  const memory_case cases[] = {
      {"one digit over the byte shown", "\"7\" ENTER ESC", {0x07, 0x00}},
      {"a value of 1234h stores 34h", "\"1234\" ENTER ESC", {0x34, 0x00}},
      {"down and right move on, up and left back",
       "DOWN \"b\" ENTER RIGHT \"d\" ENTER UP UP LEFT \"a\" ENTER ESC", {0x11, 0x0a, 0x00, 0x0d}},
      {"Enter alone stores the byte shown", "ENTER \"e\" ENTER ESC", {0x11, 0x0e}},
      {"a value that does not evaluate changes nothing", "\"zz\" ENTER ESC", {0x11, 0x00}},
  };
  for (const memory_case& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::uint32_t a = 0x2000; a < 0x2008; ++a) vsim::st_byte(s.m, a, 0);
    vsim::st_byte(s.m, 0x2000, 0x11);
    run(std::string("MENU 5 5 \"2000\" ENTER ") + c.keys);
    for (std::size_t i = 0; i < c.bytes.size(); ++i)
      EXPECT_EQ(vsim::gt_byte(s.m, 0x2000 + static_cast<std::uint32_t>(i)), c.bytes[i]) << i;
  }
  // The cells: labels from the address - 4, the bytes under them.
  vsim::st_byte(s.m, 0x2000, 0xa9);
  run("MENU 5 5 \"2000\" ENTER");
  const std::string& t = backend->transcript();
  const std::size_t shown = t.rfind("PUT memory.2 ");
  ASSERT_NE(shown, std::string::npos) << t;
  EXPECT_EQ(t.substr(shown, 19), "PUT memory.2 \"1ffc\"");
  EXPECT_NE(t.find("PUT memory.11 \"2005\"", shown), std::string::npos);
  EXPECT_NE(t.find("PUT memory.16 \"a9\"", shown), std::string::npos) << "the fifth byte is the address";
  EXPECT_EQ(s.m.flags.update_hex_window, 1);
}

// Recording: one row per offset; the arrows ask an offset again or skip it.
TEST_F(menus, ModifyMemoryRecordsOneLinePerOffset) {
  s.m.flags.record_commands_flag = 1;
  run("MENU 5 5 \"start\" ENTER \"12\" ENTER DOWN RIGHT \"34\" ENTER UP \"56\" ENTER ENTER LEFT ESC");
  EXPECT_EQ(s.ui.recorded, (std::vector<std::string>{
                               "mm     start + 0, 12, Program         ; Modify Memory\n",
                               "mm     start + 3, 34, Program         ; Modify Memory\n",
                               "mm     start + 4, 56, Program         ; Modify Memory\n",
                           })) << "an empty row is passed over";
  EXPECT_EQ(vsim::gt_byte(s.m, 0), 0) << "recording stores nothing";
}

// Fields opened with a preset text: what is typed replaces it.
TEST_F(menus, PresetFieldsAreReplacedByWhatIsTyped) {
  s.files.code_filename = (dir / "prog.hex").string();
  s.m.flags.record_commands_flag = 1;
  run("MENU 7 12 \"1000\" ENTER "                  // undo instruction count, preset 0
      "MENU 2 1 \"300\" ENTER \"3\" ENTER "         // pass count, preset 0
      "MENU 3 1 \"300\" ENTER");                   // clear breakpoint, preset ALL
  EXPECT_EQ(s.ui.recorded, (std::vector<std::string>{
                               "us     1000                           ; Set Undo Instruction Count\n",
                               "sb     300, 3, Program                ; Set Program Breakpoint\n",
                               "cb     300                            ; Clear Program Breakpoint\n",
                           }));
  s.ui.recorded.clear();
  s.m.flags.record_commands_flag = 0;
  run("MENU 7 12 \"1000\" ENTER");
  EXPECT_EQ(s.m.sim_state.undo_limit, 1000u);
  // A dialog asked again after an error: the corrected address replaces the wrong one.
  run("MENU 5 4 \"zz\" ENTER ENTER \"4000\" ENTER");
  EXPECT_EQ(s.m.p_state.reg_pc, 0x4000);
}

}  // namespace
}  // namespace vshell::testing
