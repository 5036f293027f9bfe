// The register, flag and hex-window editors, in place and in their recording forms, and the recorder.
#include "simulator/shell/editors.h"

#include "simulator/machine/access.h"
#include "simulator/shell/recorder.h"
#include "simulator/shell/tests/screen_fixture.h"

namespace vshell::testing {
namespace {

// Runs the register, flag and hex-window editors on scripted keys and then checks machine state,
// recorded lines and messages. In place, an editor works on the main panel's fields, so each test
// fills those fields before the call. With record_commands_flag on, the register and row-address
// editors append command lines to s.ui.recorded and leave the machine unchanged, while the hex
// byte editor refuses. The recorder is called in pairs: one call of record_commands starts a
// recording, and a later one ends it by saving, discarding or going on.
class editors : public screen_test {};

TEST_F(editors, RegistersAreEditedInPlaceAndStoredOnEsc) {
  // Fields 5 to 9 hold A, X, Y, SP and P in that order; SP shows only its low byte.
  const char* start[] = {"00", "00", "00", "f0", "24"};
  for (int i = 0; i < 5; ++i) screen.put(main_panel, 5 + i, start[i]);
  s.m.flags.modify_cpu_registers_flag = 1;
  // A: 7f; RIGHT acts as Enter; X: 1g refused after 1; Y untouched; SP: ff; P typed and left with ESC.
  keys("\"7f\" RIGHT \"1g\" ENTER ENTER \"ff\" ENTER \"a5\" ESC");
  modify_cpu_registers(s);
  EXPECT_EQ(s.m.p_state.reg_a, 0x7F);
  // The 1 replaced the first digit of 00 and the g was refused, which leaves 10 in the field.
  EXPECT_EQ(s.m.p_state.reg_x, 0x10);
  EXPECT_EQ(s.m.p_state.reg_y, 0x00);
  EXPECT_EQ(s.m.p_state.reg_sp, 0x1FF) << "the stack is in page 1 on the 6502";
  EXPECT_EQ(s.m.p_state.reg_p, 0xA5) << "values are stored also when ESC ends the edit";
  EXPECT_EQ(s.m.flags.modify_cpu_registers_flag, 0);
  EXPECT_EQ(s.m.flags.update_flags, 1);
  EXPECT_EQ(screen.arrow_hook, nullptr) << "the arrow hook is taken away again";

  s.m.sim_state.chip = vsim::chip_6501;
  screen.put(main_panel, 5, "  ");  // a field that does not read as hex
  // Three DOWNs pass A, X and Y to reach SP, leaving the blank A field untouched.
  keys("DOWN DOWN DOWN \"fe\" ESC");
  s.m.flags.modify_cpu_registers_flag = 1;
  modify_cpu_registers(s);
  EXPECT_EQ(s.m.p_state.reg_sp, 0xFE) << "the 6501's stack stays in page 0";
  EXPECT_EQ(s.m.p_state.reg_a, 0x7F) << "an unreadable field leaves its register as it was";
}

TEST_F(editors, RegisterListRecordsOneLinePerEdit) {
  s.m.flags.record_commands_flag = 1;
  s.m.flags.modify_cpu_registers_flag = 1;
  s.m.p_state.reg_x = 0x12;
  // The 7 replaces the first digit of the shown 12, which gives 72. The last ENTER opens PC once
  // more and ESC leaves it, so no third line is recorded.
  keys("DOWN ENTER \"7\" ENTER DOWN DOWN ENTER \"0400\" ENTER ENTER ESC ESC");
  modify_cpu_registers(s);
  EXPECT_EQ(s.ui.recorded, (std::vector<std::string>{
                               "mr     X, 72                          ; Modify X Register\n",
                               "mr     PC, 0400                       ; Modify PC Register\n",
                           }));
  EXPECT_EQ(s.m.p_state.reg_x, 0x12) << "recording changes nothing";
  EXPECT_EQ(s.ui.register_list.highlight, 5) << "the list keeps its place";
  const std::string t = backend->transcript();
  // The list still shows PC as 0000, since the recorded 0400 never reached the register.
  EXPECT_NE(t.find("LINE    PC      0000    Program Counter"), std::string::npos) << t;
}

TEST_F(editors, FlagsInPlaceAndRefusedInCommandFiles) {
  for (int i = 0; i < 7; ++i) screen.put(main_panel, 10 + i, "0");
  s.m.p_state.reg_p = 0x00;
  // Six ENTERs lead from field 10, flag N, to field 16, flag C. The fields between keep their 0,
  // so exactly two bits are set.
  keys("\"1\" ENTER ENTER ENTER ENTER ENTER ENTER \"x\" ESC");
  EXPECT_EQ(edit_flag_fields(s), 0);
  EXPECT_EQ(s.m.p_state.reg_p, vsim::flag_n | vsim::flag_c) << "any character but '0' sets the bit";

  s.m.flags.cmd_file = 1;
  s.m.flags.modify_flags = 1;
  EXPECT_EQ(edit_flag_fields(s), 1);
  // The request is withdrawn on refusal too; left standing, it would still ask for the edit.
  EXPECT_EQ(s.m.flags.modify_flags, 0);
  EXPECT_EQ(messages(), (std::vector<std::string>{"Unimplemented Command File Operation.  Use Modify Registers."}));
}

TEST_F(editors, HexBytesMoveByTheTableAndAreWrittenBack) {
  s.m.sim_state.hex_rows[0].address = 0x2000;
  s.m.sim_state.hex_rows[1].address = 0x2010;
  s.m.sim_state.hex_rows[7].address = 0x2070;
  vsim::st_byte(s.m, 0x2010, 0x55);
  // Copies memory into the byte fields, so it has to follow the setting of addresses and bytes.
  fill_hex_fields();
  // Row 0, column 0: "ab"; RIGHT to column 1: "cd"; LEFT twice back to column 0, LEFT again
  // wraps to row 7, column 15: "ef"; DOWN from there wraps to row 0, column 0.
  keys("\"ab\" RIGHT \"cd\" LEFT LEFT LEFT \"ef\" DOWN \"12\" ESC");
  s.m.flags.modify_hex_window_data_flag = 1;
  EXPECT_EQ(edit_hex_window_data(s), 0);
  // Column 0 is visited twice and the later text counts: 12 replaces ab.
  EXPECT_EQ(vsim::gt_byte(s.m, 0x2000), 0x12);
  EXPECT_EQ(vsim::gt_byte(s.m, 0x2001), 0xCD);
  // Row 7 starts at 2070, so its column 15 is 207F.
  EXPECT_EQ(vsim::gt_byte(s.m, 0x207F), 0xEF);
  EXPECT_EQ(vsim::gt_byte(s.m, 0x2010), 0x55);
  EXPECT_EQ(s.m.flags.modify_hex_window_data_flag, 0);
  EXPECT_EQ(s.m.flags.update_hex_window, 1);
}

TEST_F(editors, AByteTypedIsKeptWhereALaterRowShowsTheSameAddress) {
  // Row 1 shows 3000-300f, row 2 3008-3017: 3008 typed in row 1 stands; row 2's unchanged
  // copy of it is not written back over it.
  s.m.sim_state.hex_rows[0].address = 0x3000;
  // The two rows overlap by eight bytes: column 8 of the first and column 0 of the second both
  // show 3008.
  s.m.sim_state.hex_rows[1].address = 0x3008;
  vsim::st_byte(s.m, 0x3008, 0x11);
  vsim::st_byte(s.m, 0x3010, 0x22);
  fill_hex_fields();
  keys("RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT \"aa\" ESC");
  EXPECT_EQ(edit_hex_window_data(s), 0);
  EXPECT_EQ(vsim::gt_byte(s.m, 0x3008), 0xAA);
  // Column 8 of the second row, a byte no key touched, keeps its value.
  EXPECT_EQ(vsim::gt_byte(s.m, 0x3010), 0x22);

  // Typed in the later row, the byte stands too.
  fill_hex_fields();
  keys("DOWN \"bb\" ESC");
  EXPECT_EQ(edit_hex_window_data(s), 0);
  EXPECT_EQ(vsim::gt_byte(s.m, 0x3008), 0xBB);
}

TEST_F(editors, RowsUnderANumberConversionAreNeitherReadNorWritten) {
  s.m.sim_state.hex_rows[1].address = 0x3000;
  fill_hex_fields();
  // Conversion rows count from 1 and hex_rows from 0, so numbers[2] covers hex_rows[1].
  s.ui.numbers[2] = {.address = 0x100, .space = 2, .size = 1, .sign = 1, .shown = true};
  // Field 50 is the first byte of the covered row. Its text is not hex, as when a conversion is
  // drawn there, and must not be taken for data.
  screen.put(main_panel, 34 + 16, "zz");
  vsim::st_byte(s.m, 0x3000, 0x99);
  keys("DOWN \"77\" ESC");
  EXPECT_EQ(edit_hex_window_data(s), 0);
  EXPECT_EQ(vsim::gt_byte(s.m, 0x3000), 0x99) << "row 2 is hidden";
  EXPECT_EQ(vsim::gt_byte(s.m, s.m.sim_state.hex_rows[2].address), 0x77) << "DOWN passed over the hidden row";
  // Skipping of hidden fields is switched on for the edit only and must be off again afterwards.
  EXPECT_FALSE(main_panel.skip_on);
}

TEST_F(editors, HexEditRefusedWhileRecording) {
  s.m.flags.record_commands_flag = 1;
  EXPECT_EQ(edit_hex_window_data(s), 1);
  EXPECT_EQ(messages(), (std::vector<std::string>{"Unimplemented Command File Operation.  Use Modify Memory."}));
}

TEST_F(editors, RowAddressesEditedOrRecorded) {
  // Fields 26 to 33 hold the eight row addresses.
  for (int i = 0; i < 8; ++i) screen.put(main_panel, 26 + i, "0000");
  keys("DOWN DOWN \"2000\" ENTER \"  \" ESC");
  EXPECT_EQ(edit_hex_window_addresses(s), 0);
  EXPECT_EQ(s.m.sim_state.hex_rows[2].address, 0x2000u);
  EXPECT_EQ(s.m.sim_state.hex_rows[3].address, 0x0000u) << "typed blanks over 00: \"  00\" still reads 0";

  s.m.flags.record_commands_flag = 1;
  keys("\"1234\" ESC");
  EXPECT_EQ(edit_hex_window_addresses(s), 0);
  // One line is recorded for each of the eight rows, edited or not, so that a replay sets the
  // whole window.
  ASSERT_EQ(s.ui.recorded.size(), 8u);
  EXPECT_EQ(s.ui.recorded[0], "mw     Row 1, 1234                    ; Set Row 1 Hex Window Address\n");
  EXPECT_EQ(s.ui.recorded[7], "mw     Row 8, 0000                    ; Set Row 8 Hex Window Address\n");
  EXPECT_EQ(s.m.sim_state.hex_rows[0].address, 0u) << "recording changes nothing";
}

TEST_F(editors, RecordingIsSavedAppendedOrKept) {
  const std::string path = (dir.path() / "rec.scf").string();
  // The first call starts recording; the next one ends it and asks for a file.
  EXPECT_EQ(record_commands(s), recording_change::started);
  record_command(s, "sb", "200, 0, Program", "Set Program Breakpoint");
  keys("FILE " + path);
  EXPECT_EQ(record_commands(s), recording_change::saved);
  EXPECT_EQ(dir.read("rec.scf"), "sb     200, 0, Program                ; Set Program Breakpoint\n");
  EXPECT_EQ(s.m.flags.record_commands_flag, 0);

  record_commands(s);
  record_command(s, "undo", "1", "Undo 1 Instruction");
  keys("FILE " + path + " ENTER");  // the file exists: Append is offered first
  EXPECT_EQ(record_commands(s), recording_change::saved);
  EXPECT_EQ(dir.read("rec.scf"),
            "sb     200, 0, Program                ; Set Program Breakpoint\n"
            "undo   1                              ; Undo 1 Instruction\n");

  record_commands(s);
  record_command(s, "go", "", "Execute Until Breakpoint");
  // "s" goes back to the file dialog, and the same name is then given again, so the question about
  // the existing file comes a second time.
  keys("FILE " + path + " \"s\" ENTER FILE " + path + " \"o\" ENTER");  // Select, then Overwrite
  EXPECT_EQ(record_commands(s), recording_change::saved);
  // The remark starts at column 38 even without arguments: two letters and 36 blanks. The lines
  // saved earlier are gone.
  EXPECT_EQ(dir.read("rec.scf"), "go" + std::string(36, ' ') + "; Execute Until Breakpoint\n");

  record_commands(s);
  record_command(s, "go", "", "Execute Until Breakpoint");
  keys("FILE-CANCEL ENTER");  // not discarded: " No" is the first answer
  // Recording goes on with its lines intact, so the following calls try to save the same single
  // line.
  EXPECT_EQ(record_commands(s), recording_change::kept_on);
  EXPECT_EQ(s.ui.recorded.size(), 1u);
  keys("FILE " + (dir.path() / "no/such/dir.scf").string());
  EXPECT_EQ(record_commands(s), recording_change::kept_on) << "a failed save keeps the lines";
  EXPECT_EQ(s.ui.recorded.size(), 1u);
  keys("FILE-CANCEL \"y\" ENTER");
  EXPECT_EQ(record_commands(s), recording_change::discarded);
  EXPECT_EQ(s.m.flags.record_commands_flag, 0);
}

}  // namespace
}  // namespace vshell::testing
