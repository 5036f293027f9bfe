// vsim run headless from command files: undo across bank switches, port reads, interrupt settings, interrupt entries
// and C function entries, an undo file that cannot be had, and a switch to a bank not defined yet.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "simulator/tests/vsim_c_program.h"
#include "simulator/tests/vsim_runs.h"
#include "tools/testkit/testkit.h"

namespace {

// One Intel hex data record.
std::string hex_record(std::uint32_t address, const std::string& hex) {
  const std::string data = testkit::hex_bytes(hex);
  unsigned sum = static_cast<unsigned>(data.size()) + (address >> 8) + (address & 0xFF);
  char head[16];
  std::snprintf(head, sizeof head, ":%02X%04X00", static_cast<unsigned>(data.size()), static_cast<unsigned>(address));
  std::string line = head;
  for (char c : data) {
    char b[3];
    std::snprintf(b, sizeof b, "%02X", static_cast<unsigned char>(c));
    line += b;
    sum += static_cast<unsigned char>(c);
  }
  char check[4];
  std::snprintf(check, sizeof check, "%02X\n", (0x100 - (sum & 0xFF)) & 0xFF);
  return line + check;
}

// A program at 0x0200 (the reset vector) with more code elsewhere, as Intel hex.
std::string program(const std::string& main_code, const std::vector<std::pair<std::uint32_t, std::string>>& more = {}) {
  std::string hex = hex_record(0x0200, main_code);
  for (const auto& [address, code] : more) hex += hex_record(address, code);
  return hex + hex_record(0xFFFC, "00 02") + ":00000001FF\n";
}

using vsim_tests::hex_row;
using vsim_tests::last_put;
using vsim_tests::vsim_run;

// vsim on prog.hex after the command file `commands`.
vsim_run run_vsim(const testkit::ScratchDir& dir, const std::string& commands, const std::string& keys = {}) {
  dir.write("run.scf", commands);
  return vsim_tests::run_vsim(dir, {"-s", "run.scf", "prog.hex"}, keys);
}

// A run after undoing across two bank switches computes what the run without undo does: the
// undo of the instruction at the bank switch address maps back the bank held before the switch.
TEST(VsimUndo, UndoAcrossABankSwitchMapsTheBankBeforeIt) {
  // LDX #FF / TXS / LDA #1 / JSR 0400 (bank 1) / LDA #11 / STA C000 / LDA C000 / STA 0300 /
  // LDA #0 / JSR 0400 (bank 0) / LDA C000 / STA 0301 / NOP; at 0400 NOP / RTS; C000 (bank 0) holds 22.
  const std::string prog = program("A2 FF 9A A9 01 20 00 04 A9 11 8D 00 C0 AD 00 C0 8D 00 03 A9 00 20 00 04 AD 00 C0 8D 01 03 EA",
                                   {{0x0400, "EA 60"}, {0xC000, "22"}});
  const std::string setup = "mk 0, 0\nmw Row 1, 300\nssb A, 400\nssl 0, C000, C0FF, Initial\nssl 1, C000, C0FF\nus 1\nsb 21e\n";
  struct bank_case {
    const char* name;
    const char* after;
  };
  const bank_case cases[] = {
      {"straight run", "go\nexit\n"},
      {"back before the second switch", "go\nundo 8\nmm 300, 0\ngo\nexit\n"},
      {"back before both switches", "go\nundo 16\nmm 300, 0\nmm 301, 0\ngo\nexit\n"},
  };
  for (const bank_case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::ScratchDir dir;
    dir.write("prog.hex", prog);
    const vsim_run r = run_vsim(dir, setup + c.after);
    ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
    EXPECT_EQ(hex_row(r.transcript, 1).substr(0, 5), "11 22");
  }
}

// A switch to a bank not defined yet stops the run at the instruction at the switch address;
// once the bank is defined, GO executes it again and switches, so the program reads bank 2.
TEST(VsimUndo, SwitchToAnUndefinedBankIsMadeWhenTheRunGoesOn) {
  // LDX #FF / TXS / LDA #2 / JSR 0400 (the switch) / LDA C000 / STA 0300 / NOP / JMP 020F;
  // at 0400 NOP / RTS; C000 (bank 0) holds 22, bank 2 is empty.
  const std::string prog = program("A2 FF 9A A9 02 20 00 04 AD 00 C0 8D 00 03 EA 4C 0F 02", {{0x0400, "EA 60"}, {0xC000, "22"}});
  testkit::ScratchDir dir;
  dir.write("prog.hex", prog);
  // The message stops the first command file; a key takes it away, a second one goes on.
  dir.write("more.scf", "ssl 2, C000, C0FF\ngo\nexit\n");
  const vsim_run r = run_vsim(dir, "mk 0, 0\nmw Row 1, 300\nssb A, 400\nssl 0, C000, C0FF, Initial\nsb 20e\ngo\n",
                              "ENTER MENU 1 1 FILE more.scf");
  // The GO the message stopped failed the session.
  ASSERT_EQ(r.run.exit_code, 13) << r.run.err;
  EXPECT_NE(r.transcript.find("Bank Has Not Been Assigned : 2h"), std::string::npos);
  EXPECT_EQ(last_put(r.transcript, "vsimp.3"), "020e");
  EXPECT_EQ(hex_row(r.transcript, 1).substr(0, 2), "00") << "read from bank 2";
}

// An undo file that cannot be created says why and that the count went back to 500, whole.
TEST(VsimUndo, UndoFileThatCannotBeCreatedIsSaidWhole) {
  testkit::ScratchDir dir;
  dir.write("prog.hex", program("CA D0 FD 4C 03 02"));  // DEX / BNE -3 / JMP 0203
  testkit::fs::create_directory(dir / "prog.und");
  const vsim_run r = run_vsim(dir, "us 1000\nsb 203\ngo\nexit\n");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  EXPECT_NE(r.transcript.find("Cannot Create Undo File : prog.und (Is a directory)\""), std::string::npos) << r.transcript;
  EXPECT_NE(r.transcript.find("Undo Count Set to 500\""), std::string::npos);
}

// A long undo from a command file polls for a break at every instruction; those polls are not a
// run's, so BREAK-AFTER-POLLS (sized for the GO's polls) does not stop it half-way.
TEST(VsimUndo, LongScriptedUndoIsNotStoppedByTheRunawayStop) {
  testkit::ScratchDir dir;
  // LDY #80 / DEX / BNE -3 / DEY / BNE -6 / NOP / JMP 0208: about 65,000 instructions.
  dir.write("prog.hex", program("A0 80 CA D0 FD 88 D0 FA EA 4C 08 02"));
  const vsim_run r =
      run_vsim(dir, "mw Row 1, 300\nus 5000\nsb 208\ngo\nundo 3000\nmm 300, ea\n", "BREAK-AFTER-POLLS 200");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  EXPECT_EQ(hex_row(r.transcript, 1, 1), "ea") << "the undo ran to its end and the command file went on";
}

// Undoing more port reads than the port's ring gives back is refused with message 121 at the
// first read that cannot be given back; a run after it reads the same bytes again.
TEST(VsimUndo, PortReadsAreGivenBackOrTheUndoStops) {
  // LDX #0 / loop: LDA 8000 / STA 0300,X / INX / CPX #60 / BNE loop / NOP: 60 bytes from the port.
  const std::string prog = program("A2 00 AD 00 80 9D 00 03 E8 E0 3C D0 F5 EA");
  std::string input;
  for (int i = 0; i < 100; ++i) input += static_cast<char>(i);
  struct port_case {
    int undone;
    bool refused;
    const char* keys;  // the refusal's message waits for a key
  };
  for (const port_case c : {port_case{245, false, "MENU 6"}, port_case{250, true, "ENTER MENU 6"}}) {
    SCOPED_TRACE(c.undone);
    testkit::ScratchDir dir;
    dir.write("prog.hex", prog);
    dir.write("in.bin", input);
    // The command file stops at a failed undo; the menu's Go runs on from there.
    const vsim_run r = run_vsim(dir,
                                "mi 8000, 80ff\nfi in.bin, 8000, B\nmw Row 1, 300\nmw Row 2, 310\nmw Row 3, 320\n"
                                "mw Row 4, 330\nus 1\nsb 20d\ngo\nundo " + std::to_string(c.undone) + "\n",
                                c.keys);
    // The failed undo fails the session.
    ASSERT_EQ(r.run.exit_code, c.refused ? 13 : 0) << r.run.err;
    EXPECT_EQ(r.transcript.find("No More Saved Instructions") != std::string::npos, c.refused);
    for (int row = 1; row <= 4; ++row) {
      std::string expected;
      for (int i = 0; i < 16; ++i) {
        const int at = 16 * (row - 1) + i;
        char b[4];
        std::snprintf(b, sizeof b, "%s%02x", i ? " " : "", at < 60 ? at : 0);
        expected += b;
      }
      EXPECT_EQ(hex_row(r.transcript, row), expected) << "row " << row;
    }
  }
}

// A periodic interrupt set after a run stays set across an undo, and counts from the cycle
// count the undo goes back to.
TEST(VsimUndo, UndoKeepsThePeriodicInterruptSettings) {
  testkit::ScratchDir dir;
  dir.write("prog.hex", program("A2 FF 9A EA EA EA"));  // LDX #FF / TXS / NOP ...
  const vsim_run r = run_vsim(dir, "mk 0, 0\nus 1\nsb 205\ngo\nsi irq, 50\nsi nmi, 70\nci NMI\nundo 1\ndi\nexit\n");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  // Undone back to the NOP at 0204, which started at cycle 6.
  EXPECT_NE(r.transcript.find("PUT vsimp.186.0 \"       50             56\""), std::string::npos) << r.transcript;
  EXPECT_NE(r.transcript.find("PUT vsimp.186.1 \"  Not Active\""), std::string::npos);
}

// Undoing the instruction after which an interrupt was entered, and a BRK, gives the stack
// bytes they pushed their old values back.
TEST(VsimUndo, UndoRestoresTheBytesAnInterruptEntryPushed) {
  struct push_case {
    const char* name;
    const char* interrupt;
    const char* main_code;
    const char* undone_to;  // the instruction after which the handler was entered
  };
  const push_case cases[] = {
      // LDX #FF / TXS / CLI / NOP / JMP 0204; the IRQ handler NOP / RTI at 0300.
      {"irq entry", "si irq, 10\n", "A2 FF 9A 58 EA 4C 04 02", "0205"},
      // LDX #FF / TXS / BRK; the same handler.
      {"brk", "", "A2 FF 9A 00 EA", "0203"},
  };
  for (const push_case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::ScratchDir dir;
    dir.write("prog.hex", program(c.main_code, {{0x0300, "EA 40"}, {0xFFFE, "00 03"}}));
    const vsim_run r = run_vsim(dir, std::string("mk 0, 0\nmw Row 1, 1f0\nmf 1f8, 1ff, aa\n") + c.interrupt +
                                         "us 1\nsb 301\ngo\nundo 2\nexit\n");
    ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
    EXPECT_EQ(last_put(r.transcript, "vsimp.3"), c.undone_to);
    EXPECT_EQ(hex_row(r.transcript, 1), "00 00 00 00 00 00 00 00 aa aa aa aa aa aa aa aa");
  }
}

// In C mode a command file's instruction undo back over f's entry puts main back as the current
// function, so that main's return still ends C mode (the steps after it would otherwise run on
// into the start-up code's endless loop).
TEST(VsimUndo, CommandFileUndoInCModeKeepsTheCallStack) {
  for (const char* commands : {"undo 1\n", "sb 20b\nub\n"}) {
    SCOPED_TRACE(commands);
    testkit::ScratchDir dir;
    vsim_tests::write_c_program(dir);
    dir.write("t.acf", "us 500\n");
    dir.write("u.scf", commands);
    // Two steps to the call, one into f, the command file, then steps to main's end and on.
    const vsim_run r = vsim_tests::run_vsim(dir, {"t"}, "ENTER ENTER ENTER MENU 1 1 FILE u.scf ENTER ENTER ENTER ENTER ENTER",
                                            {.timeout_seconds = 15});
    ASSERT_FALSE(r.run.timed_out) << "main's return did not end C mode";
    EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
    const std::size_t file_run = r.transcript.find("SHOW prompt.13");
    ASSERT_NE(file_run, std::string::npos);
    EXPECT_EQ(last_put(r.transcript.substr(0, r.transcript.find("\nKEY", file_run)), "cp.1"),
              " main ----------------------");
    EXPECT_EQ(last_put(r.transcript, "vsimp.3"), "030e");
  }
}

}  // namespace
