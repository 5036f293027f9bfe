// vsim run headless: the port commands' address limit and the bank definition dialog's initial-bank check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/tests/vsim_runs.h"
#include "tools/testkit/testkit.h"

namespace {

using vsim_tests::run_vsim;
using vsim_tests::vsim_run;

// LDA #$EA / STA $0300 / NOP at 0x200.
constexpr const char* hex_prog = ":06020000A9EA8D0003EAEB\n:02FFFC00000201\n:00000001FF\n";

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A port address above 0xFFFF is refused by FI, FK and FO alike, with "Address Too Large"
// (its low 16 bits lie in the I/O window).
TEST(VsimPeriphery, PortCommandsRefuseAddressesAbove16Bits) {
  for (const char* command : {"fk 18000", "fi in.txt, 18000, A", "fo 18000, out.txt"}) {
    SCOPED_TRACE(command);
    testkit::ScratchDir dir;
    dir.write("p.hex", hex_prog);
    dir.write("in.txt", "abc");
    dir.write("p.scf", std::string("mi 8000, 80ff\n") + command + "\nexit\n");
    const vsim_run r = run_vsim(dir, {"-s", "p.scf", "p.hex"}, "");
    EXPECT_EQ(r.run.exit_code, 13) << "the refused command fails the session" << r.run.err;
    EXPECT_NE(r.transcript.find("Address Too Large :  18000h"), std::string::npos) << r.transcript;
    EXPECT_EQ(r.transcript.find("Cannot Allocate Port Buffer"), std::string::npos);
  }
}

// Error 251 after a bank definition asks for the definition again; ESC there leaves the
// dialog without arming the check again, so the next ESC closes the pull-down.
TEST(VsimPeriphery, BankDefinitionCanBeLeftAfterTheInitialBankCheck) {
  testkit::ScratchDir dir;
  dir.write("p.hex", hex_prog);
  // Bank 0 at C000-C0FF, not initial; the check's message; ESC in the dialog; ESC closes.
  const vsim_run r = run_vsim(dir, {"p.hex"}, "MENU 2 8 2 \"0\" ENTER \"c000\" ENTER \"c0ff\" ENTER ENTER ESC ESC ESC ESC");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  EXPECT_EQ(count(r.transcript, "MSG \"      No Initial Bank Defined for range : c000h, c0ffh\""), 1u) << r.transcript;
  EXPECT_EQ(count(r.transcript, "SHOW dialog.1"), 2u) << "the dialog is asked again once";
}

// A bank defined by a command file arms the check as the dialog does: closing the banks
// pull-down names the range without an initial bank and asks for a definition (ESC leaves it).
TEST(VsimPeriphery, BankDefinedInACommandFileArmsTheInitialBankCheck) {
  testkit::ScratchDir dir;
  dir.write("p.hex", hex_prog);
  dir.write("p.scf", "ssl 1, c000, c0ff\n");
  const vsim_run r = run_vsim(dir, {"-s", "p.scf", "p.hex"}, "MENU 2 8 ESC ESC ESC ESC ESC");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  EXPECT_EQ(count(r.transcript, "MSG \"      No Initial Bank Defined for range : c000h, c0ffh\""), 1u) << r.transcript;
  EXPECT_EQ(count(r.transcript, "SHOW dialog.1"), 1u);
}

// A bank number past the table fails the command as the other refusals do: the file stops
// there and the session ends with status 13.
TEST(VsimPeriphery, BankNumberOutOfRangeFailsTheCommand) {
  testkit::ScratchDir dir;
  dir.write("p.hex", hex_prog);
  dir.write("p.scf", "ssl 300, 8000, 80ff\ndd 200, 200, yes, Labels, after.dis\nexit\n");
  const vsim_run r = run_vsim(dir, {"-s", "p.scf", "p.hex"}, "");
  EXPECT_EQ(r.run.exit_code, 13) << r.run.err;
  EXPECT_NE(r.transcript.find("Bank Number Out of Range"), std::string::npos) << r.transcript;
  EXPECT_FALSE(dir.exists("after.dis")) << "the file stopped at the refused command";
}

// An input file that fails at its end (a file of one whole block, read up) stops the run at the
// reading instruction, not after it: every GO reads again and fails again, and the INX after
// the read never runs for a byte that was not read.
TEST(VsimPeriphery, FailedPortFileReadLeavesPcAtTheRead) {
  testkit::ScratchDir dir;
  // LDX #0 / LDA 8000 / INX / LDA 8000 / INX / JMP 020A
  dir.write("p.hex", ":0D020000A200AD0080E8AD0080E84C0A02CD\n:02FFFC00000201\n:00000001FF\n");
  dir.write("in.txt", std::string(1023, ' ') + "A");  // 'A' and the end of the file in one block
  dir.write("p.scf", "mi 8000, 80ff\nfi in.txt, 8000, A\ngo\n");
  // A key takes the first message away; GO from the menu; a key takes its message away.
  const vsim_run r = run_vsim(dir, {"-s", "p.scf", "p.hex"}, "ENTER MENU 6 ENTER");
  EXPECT_EQ(r.run.exit_code, 13) << "the command file's failed GO fails the session" << r.run.err;
  EXPECT_EQ(count(r.transcript, "MSG \"                  Error Reading Port File\""), 2u) << "read again by the second GO";
  EXPECT_EQ(vsim_tests::last_put(r.transcript, "vsimp.3"), "0206");
  EXPECT_EQ(vsim_tests::last_put(r.transcript, "vsimp.6"), "01") << "X";
}

}  // namespace
