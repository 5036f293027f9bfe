// m65run end to end: the public functional-test images, the command language and bad input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tools/testkit/testkit.h"

namespace {

namespace fs = std::filesystem;

// The functional-test images run tens of millions of instructions; allow for slow builds.
testkit::RunResult m65run(const std::string& commands, int timeout_seconds = 60) {
  // Each call starts its own m65run process, so registers, memory, chip and cycle count never
  // carry over from one call to the next. A test that calls this twice must repeat its chip, poke
  // and reg lines.
  testkit::ScratchDir dir;
  testkit::RunOptions options;
  options.cwd = dir.path();
  options.stdin_text = commands;
  options.timeout_seconds = timeout_seconds;
  return testkit::run(testkit::program("m65run"), {}, options);
}

fs::path functional_tests() { return testkit::shared_dir() / "testdata" / "6502-functional-tests"; }

// The first run stops at 344B, before the check that needs the depth, and the second goes on from
// there to the loop at 3469. The long limit of 1800 seconds replaces the default of 60 because the
// image runs for so many instructions.
TEST(m65run_functional, nmos_image_reaches_its_success_loop) {
  const fs::path image = functional_tests() / "6502_functional_test.bin";
  if (!fs::exists(image)) GTEST_SKIP() << image << " is absent (VT_SHARED_DIR names the folder that holds testdata/)";
  // The last check returns twice through RTI from a hand-built frame, without an interrupt
  // having been taken; the depth set before it lets those RTIs pass.
  const auto r = m65run("chip 6502\nstackcheck off\nload " + image.string() +
                        " 0\nreg pc=0400\nrun until=344b\nregs\ndepth 2\nrun\nregs\nerror\n",
                        1800);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // The first `regs` prints at the very start of the output, so its PC is compared by position.
  // The second follows a line end, so the searches below begin with one to match whole line
  // starts. The last command, `error`, prints "none" when the processor has recorded no error.
  EXPECT_EQ(r.out.substr(0, 8), "PC=344B ");
  EXPECT_NE(r.out.find("\nPC=3469 "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nnone\n"), std::string::npos) << r.out;
}

TEST(m65run_functional, cmos_image_reaches_its_success_loop) {
  const fs::path image = functional_tests() / "65C02_extended_opcodes_test_skip_nops.bin";
  if (!fs::exists(image)) GTEST_SKIP() << image << " is absent (VT_SHARED_DIR names the folder that holds testdata/)";
  // This run has neither `until` nor `max`, so it ends when the program jumps to itself. The PC of
  // 24F1 expected below is therefore the address of that loop, and a failed check inside the image
  // would leave the PC elsewhere.
  const auto r = m65run("chip r65c02\nstackcheck off\nload " + image.string() + " 0\nreg pc=400\nrun\nregs\nerror\n", 1800);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, 8), "PC=24F1 ") << r.out;
  EXPECT_NE(r.out.find("\nnone\n"), std::string::npos) << r.out;
}

// The nine steps are LDA, STA, LDX and three rounds of DEX and BNE. The cycles are 2+4+2, then 3*2
// for DEX and 3+3+2 for BNE, as the last branch is not taken: 22 in all. X reaches zero, so P goes
// from 24 to 26 with the zero flag. The poke line ends in CR LF to check that the CR is not taken
// for an operand.
TEST(m65run, steps_a_small_program) {
  const auto r = m65run(
      "chip 6502\n"
      "poke 0400 a9 41 8d 00 02 a2 03 ca d0 fd\r\n"
      "reg pc=0400 s=ff p=24\n"
      "step 9\n"
      "regs\n"
      "peek 0200\n"
      "peek 0400 3\n"
      "error\n");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "PC=040A A=41 X=00 Y=00 S=FF P=26 CYC=22\n41\nA9 41 8D\nnone\n");
}

// Three commands share one program of four INX and a JMP to itself at 0304. `until=0302` stops
// before the instruction there, after 2 INX and 4 cycles. `max=2` runs two more, to 0304 and cycle
// 8. The plain run then executes the JMP once, 3 cycles, and stops because the PC did not move.
TEST(m65run, run_stops_at_until_max_self_loops_and_errors) {
  const std::string program = "poke 0300 e8 e8 e8 e8 4c 04 03\nreg pc=0300\n";
  auto r = m65run(program + "run until=0302\nregs\nrun max=2\nregs\nrun\nregs\n");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out,
            "PC=0302 A=00 X=02 Y=00 S=FF P=24 CYC=4\n"
            "PC=0304 A=00 X=04 Y=00 S=FF P=24 CYC=8\n"
            "PC=0304 A=00 X=04 Y=00 S=FF P=24 CYC=11\n");
  // After the NOP, opcode 02 raises error 117 with the PC still on it at 0301 and no cycles added,
  // so a further step meets the same opcode and reports the same error. An error of the emulated
  // processor does not make m65run itself fail, hence the exit code of 0.
  r = m65run("poke 0300 ea 02\nreg pc=0300\nrun\nregs\nerror\nstep\nerror\n");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "PC=0301 A=00 X=00 Y=00 S=FF P=24 CYC=2\n117 Illegal Opcode\n117 Illegal Opcode\n");
  // WAI with nothing to wake the processor ends the run; an IRQ period wakes it.
  r = m65run("chip w65c02\npoke fffe 00 30\npoke 3000 40\npoke 0300 cb ea 80 fe\nreg pc=0300 p=20\nrun max=100\nregs\n"
             "irq 40\nrun until=0302\nregs\n");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // WAI has already pushed three bytes, so S is FC while it waits at cycle 7. The period of 40 is
  // hexadecimal, 64 cycles counted from there, so the IRQ comes at 71. Entry (8), RTI (6) and the
  // NOP at 0301 (2) give 87, and RTI brings S back to FF.
  EXPECT_EQ(r.out, "PC=0301 A=00 X=00 Y=00 S=FC P=20 CYC=7\nPC=0302 A=00 X=00 Y=00 S=FF P=20 CYC=87\n");
}

// A step while WAI waits counts one cycle and polls the interrupts; the instruction after WAI
// runs only when the interrupt returns to it. Single steps and a batched run agree.
TEST(m65run, a_step_while_wai_waits_only_counts_a_cycle) {
  // CLI takes 2 cycles and WAI 7, so the first two steps end at cycle 9 with the PC already past
  // WAI. The IRQ period of 64 is hexadecimal for 100 cycles and starts at cycle 0. The vector at
  // FFFE points to an RTI at 0300.
  const std::string setup = "chip r65c02\nreg pc=200 s=ff p=24\npoke 200 58 cb ea ea ea\npoke fffe 00 03\npoke 300 40\nirq 64\n";
  auto r = m65run(setup + "step 2\nregs\nstep\nregs\n");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out,
            "PC=0202 A=00 X=00 Y=00 S=FC P=20 CYC=9\n"
            "PC=0202 A=00 X=00 Y=00 S=FC P=20 CYC=10\n");
  // 100 cycles: 9, then 91 waiting steps, the IRQ entry (8), RTI back to 0202 (6), one NOP.
  struct Case {
    const char* commands;
    const char* regs;
  };
  // Counts are hexadecimal: 5c is 92 steps, of which 2 are CLI and WAI and 90 wait, giving cycle
  // 99. The next step reaches cycle 100 and takes the interrupt at once, so it ends at 108 on the
  // handler. S stays FC on entry because WAI did the pushing. Step 5e is the RTI and 5f the NOP.
  // The split case, 2 and then 5d, adds up to 5f and must give the same result.
  const Case cases[] = {
      {"step 5c\n", "PC=0202 A=00 X=00 Y=00 S=FC P=20 CYC=99\n"},
      {"step 5d\n", "PC=0300 A=00 X=00 Y=00 S=FC P=24 CYC=108\n"},
      {"step 5e\n", "PC=0202 A=00 X=00 Y=00 S=FF P=20 CYC=114\n"},
      {"step 5f\n", "PC=0203 A=00 X=00 Y=00 S=FF P=20 CYC=116\n"},
      {"run max=5c\n", "PC=0202 A=00 X=00 Y=00 S=FC P=20 CYC=99\n"},
      {"run max=5d\n", "PC=0300 A=00 X=00 Y=00 S=FC P=24 CYC=108\n"},
      {"run max=5f\n", "PC=0203 A=00 X=00 Y=00 S=FF P=20 CYC=116\n"},
      {"step 2\nrun max=5d\n", "PC=0203 A=00 X=00 Y=00 S=FF P=20 CYC=116\n"},
      {"run until=0203\n", "PC=0203 A=00 X=00 Y=00 S=FF P=20 CYC=116\n"},
  };
  for (const Case& c : cases) {
    r = m65run(setup + c.commands + "regs\n");
    ASSERT_EQ(r.exit_code, 0) << c.commands << r.err;
    EXPECT_EQ(r.out, c.regs) << c.commands;
  }
}

// Files no raw image can be: each refused with a message at once, never a hang or an abort.
TEST(m65run, load_and_loadfile_refuse_directories_devices_and_bad_files) {
  testkit::ScratchDir dir;
  // The record announces three data bytes but breaks off in the middle of its type field, so the
  // reader meets the end of the file inside a record.
  dir.write("cut.hex", ":0308000");
  // Writing a file below it is what makes `sub` exist as a directory.
  dir.write("sub/keep", "");
  struct Case {
    std::string line;
    std::string message;
  };
  // The cases fail at different stages. The directory and /dev/zero are turned down by file type,
  // before reading. /proc/self/mem passes as a regular file, but reading it from offset 0 fails,
  // so it covers a read error after a successful open.
  const Case cases[] = {
      {"load sub 0", "'sub' is a directory"},
      {"load /dev/zero 0", "'/dev/zero' is not a regular file"},
      {"load /proc/self/mem 0", "cannot read '/proc/self/mem': Input/output error"},
      {"loadfile sub", "cannot load 'sub': Cannot Open Code File : sub (a directory)"},
      {"loadfile /dev/zero", "cannot load '/dev/zero': Cannot Open Code File : /dev/zero (not a regular file)"},
      {"loadfile cut.hex", "cannot load 'cut.hex': Error Reading Code File"},
  };
  for (const Case& c : cases) {
    testkit::RunOptions options;
    options.cwd = dir.path();
    options.stdin_text = c.line + "\nregs\n";
    options.timeout_seconds = 60;  // a guard against hangs
    const auto r = testkit::run(testkit::program("m65run"), {}, options);
    EXPECT_FALSE(r.timed_out) << c.line;
    EXPECT_EQ(r.exit_code, 1) << c.line << ": " << r.err;
    // The whole of standard error is compared, so nothing may be printed besides the one message.
    // The names in it appear as typed because the process runs inside the scratch directory. The
    // empty output below shows that the `regs` after the bad line was not executed.
    EXPECT_EQ(r.err, "m65run: line 1: " + c.message + "\n") << c.line;
    EXPECT_EQ(r.out, "") << c.line;
  }
}

// Standard input without line ends (an endless device) ends at the first overlong line.
TEST(m65run, an_endless_input_ends_at_the_line_bound) {
  testkit::RunOptions options;
  options.timeout_seconds = 60;  // a guard against hangs
  // The shell is needed to make the device itself the standard input, since `stdin_text` can only
  // supply a finite string.
  const auto r = testkit::run("/bin/sh", {"-c", testkit::program("m65run").string() + " < /dev/zero"}, options);
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "m65run: line 1: longer than 4096 characters\n");
  // Four letters and 4092 blanks make exactly 4096 characters, the longest line accepted. It also
  // shows that trailing blanks do not count as operands.
  const auto fits = m65run("regs" + std::string(4092, ' ') + "\nregs\n");
  EXPECT_EQ(fits.exit_code, 0) << fits.err;
}

// The help lists every command of the table, one a line.
TEST(m65run, help_lists_the_commands) {
  const auto r = m65run("help\n");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  for (const char* name : {"chip ", "stackcheck ", "undo ", "depth ", "irq ", "nmi ", "reg ", "poke ", "load ",
                           "loadfile ", "symbols ", "dis ", "step ", "run ", "regs ", "peek ", "error ", "help "}) {
    // A line end is put before the output so that the first line can match like the others. The
    // blank after each name keeps `reg` from being satisfied by the line for `regs`.
    EXPECT_NE(("\n" + r.out).find(std::string("\n") + name), std::string::npos) << name << "\n" << r.out;
  }
}

// On the 6502, opcode 0F gives error 204 but still moves the PC past its three bytes to 0303 with
// no cycles. On the R65C02 it is a branch on bit 0 of location 10 being clear. That byte is zero,
// so the branch goes to 0303+5, which is 0308.
TEST(m65run, chip_rules_and_depth) {
  auto r = m65run("chip 6502\npoke 0300 0f 10 05\nreg pc=0300\nstep\nerror\nregs\n");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "204 Illegal Instruction for the Current Chip\nPC=0303 A=00 X=00 Y=00 S=FF P=24 CYC=0\n");
  r = m65run("chip r65c02\npoke 0300 0f 10 05\nreg pc=0300\nstep\nregs\n");
  EXPECT_EQ(r.out, "PC=0308 A=00 X=00 Y=00 S=FF P=24 CYC=6\n");
  // The RTI frame is built by hand: with S at FC, the pulls take P from 01FD and the return
  // address from 01FE and 01FF, low byte first, giving 1234. `depth 1` lets the RTI pass although
  // no interrupt was taken.
  r = m65run("poke 01fd a3 34 12\nreg pc=0300 s=fc\npoke 0300 40\ndepth 1\nstep\nregs\n");
  EXPECT_EQ(r.out, "PC=1234 A=00 X=00 Y=00 S=FF P=A3 CYC=6\n");
  r = m65run("chip 6501\nreg s=80\nregs\n");
  EXPECT_EQ(r.out, "PC=0000 A=00 X=00 Y=00 S=80 P=24 CYC=0\n");
}

TEST(m65run, undo_entries_do_not_change_the_result) {
  // LDX #10 loads 16, so the loop costs 16*2 for DEX and 15*3+2 for BNE. With 2 for LDX and 3 for
  // the closing JMP, that is 84 cycles, which recording undo entries must not alter.
  const auto r = m65run("undo on\npoke 0300 a2 10 ca d0 fd 4c 05 03\nreg pc=0300\nrun\nregs\nundo off\n");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "PC=0305 A=00 X=00 Y=00 S=FF P=26 CYC=84\n");
}

TEST(m65run, bad_commands_fail_with_a_message) {
  struct bad {
    const char* line;
    const char* message;
  };
  // Operands are hexadecimal, so `a=100` is 256 and does not fit in a byte. Three bytes from FFFE
  // would need address 10000, and so would two from FFFF. Messages are searched for rather than
  // compared whole, so a case may give just the beginning of one.
  const bad cases[] = {
      {"frobnicate", "unknown command 'frobnicate'"},
      {"chip 6800", "unknown chip '6800'"},
      {"stackcheck maybe", "expected on or off: 'maybe'"},
      {"reg q=1", "unknown register 'q'"},
      {"reg a=100", "number too large: '100'"},
      {"reg a", "expected register=value: 'a'"},
      {"reg", "'reg' needs at least one register=value"},
      {"poke 10000 00", "number too large: '10000'"},
      {"poke fffe 01 02 03", "'poke' runs past FFFF"},
      {"poke 0300 zz", "not a hexadecimal number: 'zz'"},
      {"peek ffff 2", "'peek' count must be 1 to the end of memory"},
      {"peek", "wrong number of operands for 'peek'"},
      {"step 1 2", "wrong number of operands for 'step'"},
      {"run forever", "unknown run option 'forever'"},
      {"run max=0", "'max' must be at least 1"},
      {"load nowhere.bin 0", "cannot open 'nowhere.bin'"},
      {"regs now", "wrong number of operands for 'regs'"},
      {"loadfile", "wrong number of operands for 'loadfile'"},
      {"loadfile nowhere.hex", "cannot load 'nowhere.hex': Cannot Open Code File : nowhere.hex"},
      {"dis", "wrong number of operands for 'dis'"},
      {"dis 10000", "number too large: '10000'"},
      {"dis 0300 0", "'dis' count must be at least 1"},
      {"dis 0300 10001", "number too large: '10001'"},
      {"dis 0300 1 2", "wrong number of operands for 'dis'"},
  };
  for (const bad& c : cases) {
    // The bad line stands between two `regs`. One line of registers in the output proves that the
    // commands before it took effect and that those after it were dropped.
    const auto r = m65run(std::string("regs\n") + c.line + "\nregs\n");
    EXPECT_EQ(r.exit_code, 1) << c.line;
    EXPECT_EQ(r.out, "PC=0000 A=00 X=00 Y=00 S=FF P=24 CYC=0\n") << c.line;
    EXPECT_NE(r.err.find(std::string("m65run: line 2: ") + c.message), std::string::npos) << c.line << ": " << r.err;
  }
}

TEST(m65run, load_refuses_a_file_that_does_not_fit) {
  testkit::ScratchDir dir;
  {
    // The inner block closes the stream, which flushes the data before the child process opens the
    // file.
    std::ofstream f(dir.path() / "big.bin", std::ios::binary);
    f << std::string(0x200, 'x');
  }
  testkit::RunOptions options;
  options.cwd = dir.path();
  // The file has 200 hexadecimal bytes. From FF00 it would end at 100FF and is refused. From FE00
  // its last byte lands exactly on FFFF, where the peek finds 78, the letter x.
  options.stdin_text = "load big.bin ff00\n";
  auto r = testkit::run(testkit::program("m65run"), {}, options);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("'big.bin' does not fit in memory from that address"), std::string::npos) << r.err;
  options.stdin_text = "load big.bin fe00\npeek ffff\n";
  r = testkit::run(testkit::program("m65run"), {}, options);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "78\n");
}

// A code file in every format, with the type taken from its extension; other names are Intel hex.
TEST(m65run, loadfile_reads_code_files_by_extension) {
  struct code_case {
    const char* name;
    const char* text;
  };
  // Every case puts A9 41 EA at 0800, so one expected output serves them all. The checksums are
  // real and must be redone if a byte changes: in Intel hex the record 03 08 00 00 A9 41 EA sums
  // to 1DF, and 21 brings the low byte to zero. In the S records the checksum is the complement of
  // the sum, so E2 gives 1D. The second name and its CR LF lines check that case and line ends do
  // not matter.
  const code_case cases[] = {
      {"prog.hex", ":03080000A941EA21\n:02FFFC000008FB\n:00000001FF\n"},
      {"PROG.HEX", ":03080000A941EA21\r\n:02FFFC000008FB\r\n:00000001FF\r\n"},
      {"prog.code", ":03080000A941EA21\n:00000001FF\n"},
      {"prog.s19", "S1060800A941EA1D\nS9030800F4\n"},
      {"prog.s28", "S207000800A941EA1C\nS804000800F3\n"},
  };
  for (const code_case& c : cases) {
    testkit::ScratchDir dir;
    {
      std::ofstream f(dir.path() / c.name, std::ios::binary);
      f << c.text;
    }
    testkit::RunOptions options;
    options.cwd = dir.path();
    options.stdin_text = std::string("loadfile ") + c.name + "\npeek 0800 2\ndis 0800 2\n";
    const auto r = testkit::run(testkit::program("m65run"), {}, options);
    EXPECT_EQ(r.exit_code, 0) << c.name << ": " << r.err;
    EXPECT_EQ(r.out,
              "A9 41\n"
              "L00800:                      LDA   #41h\n"
              "L00802:                      NOP   \n")
        << c.name;
  }
}

TEST(m65run, loadfile_refuses_a_malformed_file) {
  testkit::ScratchDir dir;
  {
    std::ofstream f(dir.path() / "bad.hex", std::ios::binary);
    // The second record sums to 09 and would need F7, but carries 00. The first record is good,
    // yet the command must still fail and the peek must not run.
    f << ":03080000A941EA21\n:0300000001020300\n:00000001FF\n";  // a wrong checksum
  }
  testkit::RunOptions options;
  options.cwd = dir.path();
  options.stdin_text = "loadfile bad.hex\npeek 0800\n";
  const auto r = testkit::run(testkit::program("m65run"), {}, options);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("m65run: line 1: cannot load 'bad.hex': Error Reading Code File"), std::string::npos) << r.err;
}

// The listing form of the disassembler: the notes' line, every operand family, unknown bytes, the end of memory.
TEST(m65run, dis_lists_instructions_in_the_file_form) {
  // Without a count, `dis` lists one instruction. The offset counts from the next one, so -2 from
  // 0802 gives the 0800 in brackets.
  auto r = m65run("poke 0800 d0 fe\ndis 0800\n");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "L00800:                      BNE   -2    ;[00800]\n");

  // The count `a` is ten lines. The poked bytes end at 0813, so the tenth line decodes the
  // untouched zero at 0814 as BRK. The change to the 6502 keeps memory but turns 0F into a data
  // byte. Five lines are asked for from FFFE and two appear, because the listing stops at FFFF
  // instead of wrapping to 0000.
  r = m65run("chip r65c02\npoke 0800 a9 41 02 0f 12 05 6c 34 12 7c 00 30 b1 80 bd 00 20 87 12 ea\ndis 0800 a\n"
             "chip 6502\ndis 0800 3\npoke fffe ea 60\ndis fffe 5\n");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out,
            "L00800:                      LDA   #41h\n"
            "L00802:                     DB\t2h\n"
            "L00803:                      BBR   0,12h,+5;[0080b]\n"
            "L00806:                      JMP   (1234h)\n"
            "L00809:                      JMP   (3000h,X)\n"
            "L0080c:                      LDA   (80h),Y\n"
            "L0080e:                      LDA   2000h,X\n"
            "L00811:                      SMB   0,12h\n"
            "L00813:                      NOP   \n"
            "L00814:                      BRK   \n"
            "L00800:                      LDA   #41h\n"
            "L00802:                     DB\t2h\n"
            "L00803:                     DB\tfh\n"
            "L0fffe:                      NOP   \n"
            "L0ffff:                      RTS   \n");
}

}  // namespace

// A symbol file labels the listing: kind 0 names code addresses, kind 8 operand addresses.
TEST(m65run, symbols_label_the_listing) {
  testkit::ScratchDir dir;
  // 0200: LDX #0 / LDA $020E,X / BEQ +6 / STA $8000 / INX / BNE -11 / NOP, then "HI\0"
  dir.write("prog.tsk", testkit::hex_bytes("A2 00 BD 0E 02 F0 06 8D 00 80 E8 D0 F5 EA 48 49 00"));
  // Names carry a length byte in front, and addresses are stored low byte first, so 0D02 is 020D.
  dir.write("prog.sym", testkit::hex_bytes(
                            "F0"                    // module list with kinds
                            "04 54455354 000000 02"  // module TEST, address size code 2
                            "04 444F4E45 0D02 00"    // DONE = 020D, a code label
                            "03 4D5347 0E02 08"      // MSG = 020E, an operand address
                            "F0 FF"));
  dir.write("bad.sym", testkit::hex_bytes("FE"));
  testkit::RunOptions options;
  options.cwd = dir.path();
  options.stdin_text = "load prog.tsk 0200\nsymbols prog.sym\ndis 0200 7\n";
  auto r = testkit::run(testkit::program("m65run"), {}, options);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // The operand label MSG replaces an address in the LDA. Branches keep their offset and numeric
  // target even where a label exists, as with 020D. DONE takes the place of the address at the
  // start of its own line.
  EXPECT_EQ(r.out,
            "L00200:                      LDX   #00h\n"
            "L00202:                      LDA   MSG,X\n"
            "L00205:                      BEQ   +6    ;[0020d]\n"
            "L00207:                      STA   8000h\n"
            "L0020a:                      INX   \n"
            "L0020b:                      BNE   -11    ;[00202]\n"
            "DONE:                        NOP   \n");

  struct failure_case {
    const char* file;
    const char* message;
  };
  const failure_case failures[] = {
      {"bad.sym", "m65run: line 2: cannot load symbols from 'bad.sym': Error Reading Symbol File"},
      {"missing.sym", "m65run: line 2: cannot load symbols from 'missing.sym': Cannot Open Symbol File"},
  };
  for (const failure_case& c : failures) {
    options.stdin_text = std::string("load prog.tsk 0200\nsymbols ") + c.file + "\ndis 0200\n";
    r = testkit::run(testkit::program("m65run"), {}, options);
    EXPECT_EQ(r.exit_code, 1) << c.file;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  // A second symbol file replaces the first.
  dir.write("other.sym", testkit::hex_bytes("FE 01 41 000000 02 04 4E455854 0D02 FE FF"));
  options.stdin_text = "load prog.tsk 0200\nsymbols prog.sym\nsymbols other.sym\ndis 020b 2\n";
  r = testkit::run(testkit::program("m65run"), {}, options);
  EXPECT_EQ(r.out,
            "L0020b:                      BNE   -11    ;[00202]\n"
            "NEXT:                        NOP   \n");
}
