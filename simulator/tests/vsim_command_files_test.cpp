// vsim's start-up command files that are not regular files (an endless device, a FIFO, a
// directory) or are missing: refused at once with the reason, where reading them would spin or
// wait for ever, and the run ends with a failing status.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "simulator/tests/vsim_c_program.h"
#include "simulator/tests/vsim_runs.h"
#include "tools/testkit/testkit.h"

namespace {

constexpr const char* empty_prog = ":02FFFC00000300\n:00000001FF\n";

// The messages vsim showed, without their centring.
std::vector<std::string> messages_of(const std::string& transcript) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  while (pos < transcript.size()) {
    std::size_t nl = transcript.find('\n', pos);
    if (nl == std::string::npos) nl = transcript.size();
    std::string line = transcript.substr(pos, nl - pos);
    pos = nl + 1;
    if (line.rfind("MSG \"", 0) != 0) continue;
    line = line.substr(5, line.size() - 6);
    line.erase(0, line.find_first_not_of(' '));
    if (line.rfind("Reading Code File", 0) != 0) out.push_back(line);
  }
  return out;
}

// Every start-up command file that cannot be run is said at once, the session goes on, and
// the run ends with status 12 (a start-up command file was missing or refused); one that runs,
// or a NAME.acf that is not there, leaves the status 0.
TEST(BadInput, VsimRefusesCommandFilesThatAreNotRegularFiles) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* variable;  // SIM_ACF or VSIM_ACF, or null
    const char* value;     // its value
    const char* acf;       // what prog.acf is: "zero", "fifo", "dir", "file" or null for none
    std::vector<std::string> messages;
    int status;
  };
  const Case cases[] = {
      {"-s file an endless device", {"-s", "z.scf", "prog"}, nullptr, nullptr, nullptr,
       {"Can't Find File : z.scf (not a regular file)"}, 12},
      {"-s file a FIFO", {"-s", "f.scf", "prog"}, nullptr, nullptr, nullptr,
       {"Can't Find File : f.scf (not a regular file)"}, 12},
      {"-s file a directory", {"-s", "d.scf", "prog"}, nullptr, nullptr, nullptr,
       {"Can't Find File : d.scf (a directory)"}, 12},
      {"-s file missing", {"-s", "none", "prog"}, nullptr, nullptr, nullptr, {"Can't Find File : none.scf"}, 12},
      {"-s file a command file", {"-s", "ok", "prog"}, nullptr, nullptr, nullptr, {}, 0},
      {"the code file's command file an endless device", {"prog"}, nullptr, nullptr, "zero",
       {"Error reading automatic command file : prog.acf", "prog.acf is not a regular file."}, 12},
      {"the code file's command file a FIFO", {"prog"}, nullptr, nullptr, "fifo",
       {"Error reading automatic command file : prog.acf", "prog.acf is not a regular file."}, 12},
      {"the code file's command file a directory", {"prog"}, nullptr, nullptr, "dir",
       {"Error reading automatic command file : prog.acf", "prog.acf is a directory."}, 12},
      {"the code file's command file a command file", {"prog"}, nullptr, nullptr, "file", {}, 0},
      {"no command file at all", {"prog"}, nullptr, nullptr, nullptr, {}, 0},
      {"SIM_ACF an endless device", {"prog"}, "SIM_ACF", "z.scf", nullptr,
       {"Error reading automatic command file : SIM_ACF", "z.scf is not a regular file."}, 12},
      {"SIM_ACF a directory", {"prog"}, "SIM_ACF", "d.scf", nullptr,
       {"Error reading automatic command file : SIM_ACF", "d.scf is a directory."}, 12},
      {"SIM_ACF missing", {"prog"}, "SIM_ACF", "none.scf", nullptr, {"Can't Find File : none.scf"}, 12},
      {"VSIM_ACF a FIFO", {"prog"}, "VSIM_ACF", "f.scf", nullptr,
       {"Error reading automatic command file : VSIM_ACF", "f.scf is not a regular file."}, 12},
      {"VSIM_ACF a command file", {"prog"}, "VSIM_ACF", "ok.scf", nullptr, {}, 0},
      {"SIM_ACF empty", {"prog"}, "SIM_ACF", "", nullptr, {}, 0},
      {"VSIM_ACF empty", {"prog"}, "VSIM_ACF", "", nullptr, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testkit::ScratchDir dir;
    dir.write("prog.hex", empty_prog);
    dir.write("ok.scf", "mm 300, a9\n");
    testkit::fs::create_symlink("/dev/zero", dir / "z.scf");
    ASSERT_EQ(::mkfifo((dir / "f.scf").c_str(), 0600), 0);
    testkit::fs::create_directory(dir / "d.scf");
    const std::string acf = c.acf != nullptr ? c.acf : "";
    if (acf == "zero") testkit::fs::create_symlink("/dev/zero", dir / "prog.acf");
    if (acf == "fifo") {
      ASSERT_EQ(::mkfifo((dir / "prog.acf").c_str(), 0600), 0);
    }
    if (acf == "dir") testkit::fs::create_directory(dir / "prog.acf");
    if (acf == "file") dir.write("prog.acf", "mm 300, a9\n");
    vsim_tests::vsim_run_options o;
    if (c.variable != nullptr) o.env[c.variable] = c.value;
    const testkit::RunResult r = vsim_tests::run_vsim(dir, c.args, {}, o).run;
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exit_code, c.status);
    EXPECT_EQ(messages_of(dir.read("vsim.log")), c.messages);
  }
}

// A code file that does not load, or any command of a command file that fails (an illegal
// command, a bad operand, an unknown symbol, a GO that meets an illegal opcode), is said on
// standard error and makes the session end with status 13; commands that work, a GO that
// stops at a breakpoint or is broken by the user (headless: at the end of the keys) and EXIT
// leave it 0.
TEST(ExitStatus, AFailedLoadOrCommandIsAFailure) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* commands;  // the -s file s.scf
    const char* error;     // on standard error, "" for none
    int status;
  };
  const Case cases[] = {
      {"a code file that is not there", {"nothere"}, nullptr, "Cannot Open Code File : nothere.hex", 13},
      {"an illegal command", {"-s", "s", "prog"}, "mm 300, a9\nzz 1\nmm 301, a9\n", "Illegal Command : zz 1", 13},
      {"a load command that fails", {"-s", "s", "prog"}, "fci none\n", "Cannot Open Code File : none.hex", 13},
      {"a breakpoint at an unknown symbol", {"-s", "s", "prog"}, "sb zork\nmm 301, a9\n", "Undefined Symbol ->zork", 13},
      {"a breakpoint past the memory", {"-s", "s", "prog"}, "sb 10000\n", "Address Too Large :  10000h", 13},
      {"a fill value too large", {"-s", "s", "prog"}, "mf 0, 10, 100\n", "Number Too Large", 13},
      {"an unknown register", {"-s", "s", "prog"}, "mr Q, 5\n", "Illegal Register : Q", 13},
      {"clearing a breakpoint never set", {"-s", "s", "prog"}, "cb 1234\n", "Non-Existent Breakpoint", 13},
      {"a go into an illegal opcode", {"-s", "s", "prog"}, "mm 300, 02\ngo\n", "Illegal Opcode", 13},
      {"commands that work, then exit", {"-s", "s", "prog"}, "mm 300, a9\nexit\nzz\n", "", 0},
      {"a go to a breakpoint", {"-s", "s", "prog"}, "mm 300, ea\nsb 301\ngo\nexit\n", "", 0},
      {"a go broken by the user", {"-s", "s", "prog"}, "mm 300, 4c\nmm 301, 0\nmm 302, 3\ngo\nmm 303, 1\n", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testkit::ScratchDir dir;
    dir.write("prog.hex", empty_prog);
    if (c.commands != nullptr) dir.write("s.scf", c.commands);
    const testkit::RunResult r = vsim_tests::run_vsim(dir, c.args).run;
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, c.status) << r.err;
    if (*c.error) {
      EXPECT_NE(r.err.find(std::string(c.error) + "\n"), std::string::npos) << r.err;
    } else {
      EXPECT_EQ(r.err.find("Illegal"), std::string::npos) << r.err;
    }
  }
}

// The same at the C level: the fixture's C program runs to main after the start-up file
// s.scf, then the C menu runs the command file c.scf.
TEST(ExitStatus, AFailedCommandAtTheCLevelIsAFailure) {
  struct Case {
    const char* what;
    const char* startup;   // s.scf
    const char* commands;  // c.scf
    const char* error;     // on standard error, "" for none
    int status;
  };
  // `f` (at 0x240) given an illegal opcode after its first instruction.
  constexpr const char* illegal_f = "us 500\nmm 241, 02\n";
  const Case cases[] = {
      {"a go into an illegal opcode", illegal_f, "go\n", "Illegal Opcode", 13},
      {"a go into an illegal opcode, then more", illegal_f, "go\nra g\n", "Illegal Opcode", 13},
      {"a watch row of an unknown name", "us 500\n", "ra zork\n", "Undefined Symbol ->zork", 13},
      {"a breakpoint at an unknown symbol", "us 500\n", "sb zork\n", "Undefined Symbol ->zork", 13},
      {"an undo with undo off", "", "undo 1\n", "", 13},
      {"an undo to a breakpoint never met", "us 500\n", "ub\n", "", 13},
      {"an undo that works", "us 500\n", "undo 1\n", "", 0},
      {"a go to the end of main", "us 500\n", "go\n", "", 0},
      {"a go to a breakpoint", "us 500\n", "sb 216\ngo\nra g\n", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testkit::ScratchDir dir;
    vsim_tests::write_c_program(dir);
    dir.write("s.scf", c.startup);
    dir.write("c.scf", c.commands);
    const vsim_tests::vsim_run r = vsim_tests::run_vsim(dir, {"-s", "s", "t.hex"}, "MENU 1 1 FILE c.scf");
    EXPECT_FALSE(r.run.timed_out);
    EXPECT_EQ(r.run.exit_code, c.status) << r.run.err;
    if (*c.error) {
      EXPECT_NE(r.run.err.find(std::string(c.error) + "\n"), std::string::npos) << r.run.err;
    } else if (c.status == 0) {
      EXPECT_EQ(r.run.err.find("Illegal"), std::string::npos) << r.run.err;
    }
  }
}

}  // namespace
