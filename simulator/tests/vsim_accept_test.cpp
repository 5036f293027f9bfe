// vsim run headless from command files: start-up failures, memory edits, symbols, breakpoints, ports, undo, trace.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "simulator/tests/vsim_runs.h"
#include "tools/testkit/testkit.h"

namespace {

namespace fs = std::filesystem;

// The 6502 programs of the cases, as Intel hex.
constexpr const char* empty_prog = ":02FFFC00000300\n:00000001FF\n";
// Sends the text at 020E to 8000h until its zero byte. BEQ leaves from 0205 to 0207 + 6 = 020D
// before the zero is stored, and BNE goes back to 020D - 11 = 0202. The NOP at 020D is where the
// tests set their breakpoint.
constexpr const char* message_prog =  // LDX #0 / LDA $020E,X / BEQ +6 / STA $8000 / INX / BNE -11 / NOP / "HI\0"
    ":11020000A200BD0E02F0068D0080E8D0F5EA48490053\n:02FFFC00000201\n:00000001FF\n";
// Sends '0', '1', '2' and so on to 8000h without end, so a run of it needs a breakpoint to stop.
// The loop starts at 0202, the STX.
constexpr const char* counting_prog =  // LDX #$30 / STX $8000 / INX / JMP $0202
    ":09020000A2308E0080E84C0202DD\n:02FFFC00000201\n:00000001FF\n";
// The program overwrites its own data: the STA at 0202 turns the A9 at 0300 into EA, so a listing
// of 0300 changes from LDA #41h to NOP. That makes the store, and its undoing, visible.
constexpr const char* store_prog =  // LDA #$EA / STA $0300 / NOP at 0x200; LDA #$41 at 0x300
    ":06020000A9EA8D0003EAEB\n:02030000A94111\n:02FFFC00000201\n:00000001FF\n";

using vsim_tests::run_vsim;
using vsim_tests::vsim_run;

// Each line with runs of blanks made one blank and trailing blanks dropped.
std::string normalised(const std::string& text) {
  // Only blanks are squeezed: a tab stays, as in "DB\t4h", and a leading run shrinks to one blank
  // rather than none. Every line comes out with a newline, even a last line that had none.
  std::string out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::string n;
    for (char c : line) {
      if (c == ' ' && !n.empty() && n.back() == ' ') continue;
      n += c;
    }
    while (!n.empty() && n.back() == ' ') n.pop_back();
    out += n + "\n";
  }
  return out;
}

// The test framework builds a new fixture object for each test, so tests share no files through
// dir. Tests that loop over cases and need a clean start for each make a ScratchDir of their own
// inside the loop.
class VsimAccept : public ::testing::Test {
 protected:
  testkit::ScratchDir dir;
};

TEST_F(VsimAccept, A1_MissingPanelsStopTheStartWithTheirTexts) {
  struct panel_case {
    const char* missing;
    const char* printed;
    int status;
  };
  // The statuses are not consecutive (5 is followed by 7, and 7 by 10), so each is written out.
  // The last text is the only one without a newline in front.
  const panel_case cases[] = {
      {"vsimp.pnl", "\nError Loading 'vsim_pcb'\n", 1},
      {"prompt.pnl", "\nError Loading 'prompt_pcb'\n", 2},
      {"cp.pnl", "\nError Loading 'c_pcb'\n", 3},
      {"vsimam.pnl", "\nError Loading 'assembly_menu_pcb'\n", 4},
      {"vsimcm.pnl", "\nError Loading 'c_menu_pcb'\n", 5},
      {"dsp25.pnl", "\nError Loading 'dsp25_pcb'\n", 7},
      {"var.pnl", "Error Loading 'var_pcb'\n", 10},
  };
  for (const panel_case& c : cases) {
    // The program and all panels but one are copied into a bin and panels pair like the built one,
    // and the copy is what runs. A new directory for each case keeps a panel copied for an earlier
    // case from standing in for the missing one.
    testkit::ScratchDir scratch;
    fs::create_directories(scratch / "bin");
    fs::create_directories(scratch / "panels");
    fs::copy_file(testkit::program("vsim"), scratch / "bin" / "vsim");
    for (const auto& e : fs::directory_iterator(testkit::bin_dir().parent_path() / "panels")) {
      if (e.path().filename() != c.missing) fs::copy_file(e.path(), scratch / "panels" / e.path().filename());
    }
    const vsim_run r = run_vsim(scratch, {}, {}, {.program = scratch / "bin" / "vsim"});
    EXPECT_EQ(r.run.exit_code, c.status) << c.missing;
    EXPECT_NE(r.run.out.find(c.printed), std::string::npos) << c.missing << ": " << r.run.out;
    // The search above would also match a text with a newline before it, so this second check pins
    // down that var_pcb is reported without one.
    if (c.status == 10) {
      EXPECT_EQ(r.run.out.find("\nError Loading 'var_pcb'"), std::string::npos);
    }
  }
}

// A screen that cannot start says why before the settings to check (both streams in one, in the
// order written), and ends with status 11.
TEST_F(VsimAccept, A1b_AScreenThatCannotStartSaysWhyFirst) {
  struct start_case {
    const char* keys_file;  // PPKEYS
    const char* reason;
  };
  // The key name is misspelt on purpose: the script can be read, but its first line is refused.
  dir.write("keys.txt", "ENTRE\n");
  const start_case cases[] = {
      {"keys.txt", "vsim: keys.txt:1: unknown key 'ENTRE'\n"},
      {"/dev/null", "vsim: Can't Read Key Script: '/dev/null' is not a regular file\n"},
  };
  for (const start_case& c : cases) {
    SCOPED_TRACE(c.keys_file);
    testkit::RunOptions o;
    // PPKEYS is a relative name, so the run must start in the scratch directory to find keys.txt,
    // and the message then shows the bare name.
    o.cwd = dir.path();
    o.set_env = {{"PPTERM", "script"}, {"PPKEYS", c.keys_file}};
    // Settings inherited from whoever runs the tests must not change how this start goes.
    o.unset_env = {"SIM_ACF", "VSIM_ACF", "PANELS", "PPLOG"};
    // The shell joins the error stream to the output so that their order can be checked. The
    // program path arrives as $0, and exec puts vsim in the shell's place, so the exit code is its
    // own.
    const testkit::RunResult r = testkit::run("/bin/sh", {"-c", "exec \"$0\" 2>&1", testkit::program("vsim").string()}, o);
    EXPECT_EQ(r.exit_code, 11);
    // Searching backwards from position 0 can match only at the very start, so this means that the
    // output begins with the reason.
    EXPECT_EQ(r.out.rfind(c.reason, 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\nInitialization Failure.\n"), std::string::npos) << r.out;
  }
}

TEST_F(VsimAccept, A2_MemoryEditsAndAFileListingFromACommandFile) {
  dir.write("prog.hex", empty_prog);
  // The four bytes become A9 41 0A EA: 'A' is 41h and 2*3+4 is 10, or 0Ah. They list as LDA #41h,
  // ASL A and NOP. The names t and prog are given without extensions and must find t.scf and
  // prog.hex.
  dir.write("t.scf",
            "* build three instructions by hand\nmm 300, a9\nmm 301, 'A'\nmm 302, 2*3+4      ; hex radix: 0x0A\n"
            "mm 303, ea\ndd 300, 303, yes, Labels, t.dis\nexit\n");
  const vsim_run r = run_vsim(dir, {"-s", "t", "prog"});
  ASSERT_EQ(r.run.exit_code, 0) << r.run.out << r.run.err;
  EXPECT_EQ(normalised(dir.read("t.dis")), "L00300: LDA #41h\nL00302: ASL A\nL00303: NOP\n\n");
}

// The listing and the code field show what the chip runs: on the 6502 (the chip at start) an
// instruction of the 65C02 variants is an unknown byte, as execution finds it; on the R65C02
// the same bytes are its instructions.
TEST_F(VsimAccept, A2b_ListingShowsWhatTheChipRuns) {
  // 6502: TSB (a byte) / NOP / BBR0 (a byte) / NOP / NOP
  dir.write("prog.hex", ":05020000" "04EA0FEAEA" "28\n:02FFFC00000201\n:00000001FF\n");
  dir.write("t.scf", "dd 200, 204, yes, Labels, t.dis\nexit\n");
  const vsim_run r = run_vsim(dir, {"-m", "-s", "t", "prog"});
  ASSERT_EQ(r.run.exit_code, 0) << r.run.out << r.run.err;
  EXPECT_EQ(normalised(dir.read("t.dis")), "L00200: DB\t4h\nL00201: NOP\nL00202: DB\tfh\nL00203: NOP\nL00204: NOP\n\n");
  for (const char* code_line : {" 0201 NOP |", " 0202 ???? |", " 0203 NOP |"}) {
    EXPECT_NE(normalised(r.transcript).find(code_line), std::string::npos) << code_line << r.transcript;
  }

  // R65C02: BBR0 12h,+5 / SMB0 12h / JMP (3000h,X) / LDA (80h) / NOP
  dir.write("prog.hex", ":0B0200000F120587127C0030B280EA6C\n:02FFFC00000201\n:00000001FF\n");
  // The chip must be chosen before dd, since the listing follows the chip in force. The BBR at
  // 0200 is three bytes long, so its +5 counts from 0203 and gives the 00208 shown.
  dir.write("t.scf", "sc R65C02\ndd 200, 20a, yes, Labels, t.dis\nexit\n");
  const vsim_run c02 = run_vsim(dir, {"-m", "-s", "t", "prog"});
  ASSERT_EQ(c02.run.exit_code, 0) << c02.run.out << c02.run.err;
  EXPECT_EQ(normalised(dir.read("t.dis")),
            "L00200: BBR 0,12h,+5;[00208]\nL00203: SMB 0,12h\nL00205: JMP (3000h,X)\nL00208: LDA (80h)\n"
            "L0020a: NOP\n\n");
}

TEST_F(VsimAccept, A3_SymbolBreakpointGoAndPortRedirect) {
  dir.write("prog.hex", message_prog);
  // The run names only prog.hex, so the names DONE and MSG in the breakpoint and the listing show
  // that prog.sym was picked up beside it.
  dir.write("prog.sym", testkit::hex_bytes("F0 04 54 45 53 54 00 00 00 02 04 44 4F 4E 45 0D 02 00 03 4D 53 47 0E 02 08 F0 FF"));
  dir.write("run.scf", "mi 8000, 80ff\nfo 8000, out.txt\nsb DONE\ngo\ndd 200, 20d, yes, Labels, run.dis\nexit\n");
  const vsim_run r = run_vsim(dir, {"-s", "run.scf", "prog.hex"});
  ASSERT_EQ(r.run.exit_code, 0) << r.run.out << r.run.err;
  // The program itself sends only H and I, as it branches away before storing the zero byte. The
  // heading and the newlines around them come from the redirection.
  EXPECT_EQ(dir.read("out.txt"), "\nRedirected Output From Port 8000\n\nHI\n");
  EXPECT_EQ(normalised(dir.read("run.dis")),
            "L00200: LDX #00h\nL00202: LDA MSG,X\nL00205: BEQ +6 ;[0020d]\nL00207: STA 8000h\nL0020a: INX\n"
            "L0020b: BNE -11 ;[00202]\nDONE: NOP\n\n");

  // Symbols are case-sensitive: the lower-case name stops the file before the listing.
  testkit::ScratchDir lower;
  lower.write("prog.hex", message_prog);
  lower.write("prog.sym", dir.read("prog.sym"));
  lower.write("run.scf", "sb done\ngo\ndd 200, 20d, yes, Labels, run.dis\nexit\n");
  const vsim_run l = run_vsim(lower, {"-s", "run.scf", "prog.hex"});
  EXPECT_NE(l.transcript.find("Undefined Symbol ->done"), std::string::npos);
  EXPECT_FALSE(lower.exists("run.dis"));
}

TEST_F(VsimAccept, A4_PassCountAndGoContinuation) {
  dir.write("prog.hex", counting_prog);
  // The five characters fit a count of 2 that lets two arrivals at 0202 pass and stops at the
  // third. The first go sends 0 and 1; the second leaves the breakpoint without counting it,
  // passes twice more and sends 2, 3 and 4.
  dir.write("p.scf", "mi 8000, 80ff\nfo 8000, out.txt\nsb 202, 2\ngo\ngo\nexit\n");
  const vsim_run r = run_vsim(dir, {"-s", "p.scf", "prog"});
  ASSERT_EQ(r.run.exit_code, 0) << r.run.out << r.run.err;
  EXPECT_EQ(dir.read("out.txt"), "\nRedirected Output From Port 8000\n\n01234\n");
}

TEST_F(VsimAccept, A5_UndoRestoresMemoryAndTheUndoFileGoesAtExit) {
  dir.write("prog.hex", store_prog);
  // The breakpoint at 0205 stops right after the STA, so a single undo takes back exactly that
  // store. The same address is listed before and after it.
  dir.write("u.scf",
            "us 1\nsb 205\ngo\ndd 300, 300, yes, Labels, before.dis\nundo 1\n"
            "dd 300, 300, yes, Labels, after.dis\nexit\n");
  const vsim_run r = run_vsim(dir, {"-s", "u.scf", "prog"});
  ASSERT_EQ(r.run.exit_code, 0) << r.run.out << r.run.err;
  EXPECT_EQ(normalised(dir.read("before.dis")), "L00300: NOP\n\n");
  EXPECT_EQ(normalised(dir.read("after.dis")), "L00300: LDA #41h\n\n");
  EXPECT_FALSE(dir.exists("prog.und"));

  testkit::ScratchDir off;
  off.write("prog.hex", store_prog);
  // With a count of 0 nothing is saved, so undo 1 fails and ends the command file. The missing
  // after.dis shows that dd was not reached.
  off.write("u.scf", "us 0\nsb 205\ngo\nundo 1\ndd 300, 300, yes, Labels, after.dis\nexit\n");
  const vsim_run o = run_vsim(off, {"-s", "u.scf", "prog"});
  EXPECT_NE(o.transcript.find("No More Saved Instructions"), std::string::npos);
  EXPECT_FALSE(off.exists("after.dis"));
}

TEST_F(VsimAccept, A6_CommandsThatStopACommandFileAndSomeThatDoNot) {
  struct stop_case {
    const char* line;
    bool goes_on;
    const char* message;  // in the transcript ("" for none checked)
  };
  // Numbers are hex, so 100 is one more than a byte holds and 10000 one more than a 16-bit
  // address. Keywords ignore case and may run on (ONWARDS counts as on, Stepping as step), but a
  // shortened one such as "of" or "ski" is refused.
  const stop_case cases[] = {
      {"gox", false, "Illegal Command : gox"},
      {"mm 300, 100", false, "Number Too Large"},
      {"mf 0, 10000, 0", false, "Address Too Large :  10000h"},
      {"mh", false, "Unimplemented Command File Operation.  Use Modify Memory."},
      {"mc", false, "Unimplemented Command File Operation.  Use Modify Registers."},
      {"mr Q, 5", false, "Illegal Register : Q"},
      {"mr a, 100", false, "Number Too Large"},
      {"ot of", false, "Argument Must Be 'Yes' or 'No'"},
      {"os ski", false, "Argument Must Be 'Step' or 'Skip'"},
      {"sc 65C02", false, ""},
      {"cb 1234", false, "Non-Existent Breakpoint"},
      {"cm 2000", false, ""},
      {"cr A", false, ""},
      {"mk 0, 10", false, "Illegal Memory Address"},
      {"sb 10000", false, "Address Too Large :  10000h"},
      {"ot ONWARDS", true, ""},
      {"os Stepping", true, ""},
      {"SC r65c02", true, ""},
      {"cb ALL", true, ""},
      {"mm 300, 0a9", true, ""},
      {"mk 0, 0", true, ""},
  };
  for (const stop_case& c : cases) {
    testkit::ScratchDir d;
    // The first record with its newline is 16 characters long, so the new one goes between it and
    // the end record, which must stay last. It puts LDA #41h at 0300 for the dd that follows the
    // command under test.
    d.write("prog.hex", std::string(empty_prog).insert(16, ":02030000A94111\n"));
    d.write("s.scf", std::string(c.line) + "\ndd 300, 300, yes, Labels, after.dis\nexit\n");
    const vsim_run r = run_vsim(d, {"-s", "s.scf", "prog"});
    // A command that stops the file makes the session fail.
    EXPECT_EQ(r.run.exit_code, c.goes_on ? 0 : 13) << c.line;
    // The dd comes straight after the tested line, so its file exists only when that line let the
    // command file go on.
    EXPECT_EQ(d.exists("after.dis"), c.goes_on) << c.line;
    if (*c.message) {
      EXPECT_NE(r.transcript.find(c.message), std::string::npos) << c.line;
    }
    // No instruction runs in this case, so the trace file can only come from the command itself:
    // ONWARDS really was taken as on.
    if (std::string(c.line) == "ot ONWARDS") {
      EXPECT_TRUE(d.exists("prog.trc"));
    }
    // The value written equals the byte already loaded at 0300, so the listing keeps LDA #41h; a
    // 0a9 read as another number would change it.
    if (std::string(c.line) == "mm 300, 0a9") {
      EXPECT_EQ(normalised(d.read("after.dis")), "L00300: LDA #41h\n\n");
    }
  }
}

TEST_F(VsimAccept, A7_ARecordedFileReplays) {
  dir.write("prog.hex", empty_prog);
  // The lines have the shape of recorded ones: padded columns, an address given as base plus
  // offset, a trailing Program and a comment. 300 + 0 and 300 + 1 must come out as 0300 and 0301.
  dir.write("r.scf",
            "mm     300 + 0, a9, Program           ; Modify Memory\n"
            "mm     300 + 1, 41, Program           ; Modify Memory\n"
            "dd     300, 301, yes, Labels, r.dis   ; Disassemble to a File\n"
            "exit                                  ; Exit Simulator\n");
  const vsim_run r = run_vsim(dir, {"-s", "r.scf", "prog"});
  ASSERT_EQ(r.run.exit_code, 0) << r.run.out << r.run.err;
  EXPECT_EQ(normalised(dir.read("r.dis")), "L00300: LDA #41h\n\n");
}

TEST_F(VsimAccept, A8_TheTraceHoldsEveryExecutedInstruction) {
  dir.write("prog.hex", message_prog);
  dir.write("tr.scf", "sb 20d\not on\ngo\not off\nexit\n");
  const vsim_run r = run_vsim(dir, {"-s", "tr.scf", "prog"});
  ASSERT_EQ(r.run.exit_code, 0) << r.run.out << r.run.err;
  const std::string trace = dir.read("prog.trc");
  // Rows have a fixed size of 39 characters and a newline. The 16 are 13 instructions and 3
  // "Branch taken" rows, one after each branch that jumps; the BEQ adds none on the first two
  // passes. The NOP at 020D is absent because the breakpoint stops the run before it.
  ASSERT_EQ(trace.size(), 16u * 40u);
  for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(trace[40 * i + 39], '\n') << i;
  EXPECT_EQ(trace.substr(0, 5), " 0200");
  EXPECT_EQ(normalised(trace),
            " 0200 LDX #00h\n 0202 LDA 20eh,X\n 0205 BEQ +6 [020d]\n 0207 STA 8000h\n 020a INX\n"
            " 020b BNE -11 [0202]\n Branch taken\n 0202 LDA 20eh,X\n 0205 BEQ +6 [020d]\n 0207 STA 8000h\n"
            " 020a INX\n 020b BNE -11 [0202]\n Branch taken\n 0202 LDA 20eh,X\n 0205 BEQ +6 [020d]\n"
            " Branch taken\n");
}

TEST_F(VsimAccept, A9_ASymbolFileFailureKeepsTheCode) {
  const std::string script =
      "mm 300, a9\nmm 301, 'A'\nmm 302, 2*3+4\nmm 303, ea\ndd 300, 303, yes, Labels, t.dis\nexit\n";
  // The first file gives a read error and the second does not, yet in both cases the program stays
  // loaded and the command file runs to its end.
  for (const char* sym : {"FE", "FE FF"}) {
    testkit::ScratchDir d;
    d.write("prog.hex", empty_prog);
    d.write("prog.sym", testkit::hex_bytes(sym));
    d.write("t.scf", script);
    const vsim_run r = run_vsim(d, {"-s", "t", "prog"});
    ASSERT_EQ(r.run.exit_code, 0) << sym;
    EXPECT_EQ(normalised(d.read("t.dis")), "L00300: LDA #41h\nL00302: ASL A\nL00303: NOP\n\n") << sym;
    // Comparing two truth values checks both directions: the message must appear for "FE" and must
    // be absent for "FE FF".
    EXPECT_EQ(r.transcript.find("Error Reading Symbol File") != std::string::npos, std::string(sym) == "FE") << sym;
  }
}

// Windows a command file opens or fills: a number row and DU before the first key, a screen
// listing, a missing file for FA, the hex window over six-digit addresses.
TEST_F(VsimAccept, A10_DisplayWindowsFromACommandFile) {
  dir.write("prog.hex", store_prog);
  dir.write("dn.scf", "mm 2000, ff\nmm 2001, ff\ndn 2000, Row 3, 16 Bits, Signed\ndu\n");
  const vsim_run dn = run_vsim(dir, {"-s", "dn.scf", "prog"}, "ESC");
  const std::size_t first_key = dn.transcript.find("\nKEY ");
  // The two bytes ff ff taken as a signed 16-bit number are -1.
  const std::size_t row = dn.transcript.find("PUT vsimp.262 \" 2000 :  ff ff  =  -1\"");
  ASSERT_NE(row, std::string::npos) << dn.transcript;
  EXPECT_LT(row, first_key) << "shown before a key is read";

  // With "no" the listing goes to the screen instead of a file, so it is looked for in the
  // transcript.
  dir.write("dd.scf", "dd 200, 205, no\nfa nosuch.txt\n");
  const vsim_run dd = run_vsim(dir, {"-s", "dd.scf", "prog"});
  EXPECT_NE(dd.transcript.find("LIST 4\nLINE  0200        LDA   #eah\nLINE  0202        STA   300h\n"
                               "LINE  0205        NOP   \n"),
            std::string::npos)
      << dd.transcript;
  EXPECT_NE(dd.transcript.find("MSG \"                Can't Open File : nosuch.txt\""), std::string::npos);

  // S28 records: addresses of six digits; Modify Hex Window Addresses left at once moves nothing.
  dir.write("p.s28", "S206002000A9EA46\nS20600FFFC0020DE\nS804000000FB\n");
  // Only row 1 is moved to 2000, so the row below it still shows its own address, 000010.
  dir.write("row.scf", "mw Row 1, 2000\n");
  const vsim_run wide = run_vsim(dir, {"-s", "row.scf", "p.s28"}, "MENU 5 1 ESC");
  EXPECT_EQ(wide.run.exit_code, 0) << wide.run.err;
  // The rows may also have been drawn earlier, so the searches start at this key and accept only
  // what is drawn after it.
  const std::size_t edited = wide.transcript.find("\nKEY 65537");
  ASSERT_NE(edited, std::string::npos);
  EXPECT_NE(wide.transcript.find("\n14||002000 a9 ea 00", edited), std::string::npos) << wide.transcript;
  EXPECT_NE(wide.transcript.find("\n15||000010 00 00", edited), std::string::npos);
}

}  // namespace
