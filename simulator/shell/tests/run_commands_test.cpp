// Tests of GO, MI and FO through command files: breakpoints by name and pass count, port output, stops.
#include "simulator/shell/run_commands.h"

#include <filesystem>
#include <regex>

#include "simulator/machine/access.h"
#include "simulator/machine/paged_memory.h"
#include "simulator/shell/periphery_commands.h"
#include "simulator/shell/tests/shell_fixture.h"

namespace vshell::testing {
namespace {

// Drives the simulator through real command files and checks what they leave behind. A test puts
// machine code in memory with code(), which also sets the program counter, then run() writes the
// commands to a file, opens it and executes it. The results are read from the scratch directory,
// the message log and the machine's registers and memory. Memory pages must exist before code()
// stores bytes, so SetUp creates them first. State lives in the shell and carries over between
// runs within one test, which some tests rely on.
class run_commands : public shell_test {
 protected:
  void SetUp() override {
    vsim::op_sys_init(s.m);
    vsim::init_record_defaults(s.m);
    ASSERT_EQ(vsim::init_memory_pages(s.m), 1);
    s.m.p_state.reg_sp = 0x01FF;
    // Commands name files such as out.txt without a directory, so the process has to stand in the
    // scratch directory for dir.read to find them.
    std::filesystem::current_path(dir.path());
  }
  // TearDown runs before the fixture's members are destroyed, so the process has left the scratch
  // directory by the time dir goes away.
  void TearDown() override { std::filesystem::current_path(cwd_); }

  void code(std::uint32_t address, const std::string& hex) {
    const std::string bytes = testkit::hex_bytes(hex);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      vsim::st_byte(s.m, address + static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(bytes[i]));
    }
    s.m.p_state.reg_pc = static_cast<std::uint16_t>(address);
  }

  int run(const std::string& text) {
    EXPECT_TRUE(open_command_file(s, dir.write("run.scf", text).string()));
    // Cleared after opening, so messages() reports just what executing the commands logged.
    s.m.message_log.clear();
    return simulator_command_file(s);
  }

  std::vector<std::string> normalised(const std::string& name) const {
    std::vector<std::string> lines;
    const std::string text = dir.read(name);
    std::size_t start = 0;
    // A line counts only when a newline ends it; text after the last newline is dropped.
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
      std::string line = std::regex_replace(text.substr(start, nl - start), std::regex("[ \t]+"), " ");
      while (!line.empty() && line.back() == ' ') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }

  const std::filesystem::path cwd_ = std::filesystem::current_path();
};

TEST_F(run_commands, BreakpointByNameGoAndPortOutput) {
  // LDX #0 / LDA $020E,X / BEQ +6 / STA $8000 / INX / BNE -11 / NOP / "HI\0"
  code(0x0200, "A2 00 BD 0E 02 F0 06 8D 00 80 E8 D0 F5 EA 48 49 00");
  dir.write("prog.sym", testkit::hex_bytes("F0 04 54455354 000000 02 04 444F4E45 0D02 00 03 4D5347 0E02 08 F0 FF"));
  ASSERT_EQ(read_shell_symbols(s, "prog.sym"), 1);
  // The port window set by mi has to come before fo, which is refused while no limits are defined.
  run("mi 8000, 80ff\nfo 8000, out.txt\nsb DONE\ngo\ndd 200, 20d, yes, Labels, run.dis\nexit\n");
  // With X at 2 the load yields the zero byte and BEQ jumps to 020D before the store, so the port
  // receives just H and I.
  EXPECT_EQ(dir.read("out.txt"), "\nRedirected Output From Port 8000\n\nHI\n");
  EXPECT_EQ(normalised("run.dis"), (std::vector<std::string>{"L00200: LDX #00h", "L00202: LDA MSG,X",
                                                              "L00205: BEQ +6 ;[0020d]", "L00207: STA 8000h",
                                                              "L0020a: INX", "L0020b: BNE -11 ;[00202]",
                                                              "DONE: NOP", ""}));
  // The breakpoint stops before the NOP at DONE executes, so the program counter still points at
  // it.
  EXPECT_EQ(s.m.p_state.reg_pc, 0x020D);
}

TEST_F(run_commands, SymbolNamesAreCaseSensitive) {
  code(0x0200, "EA");
  dir.write("prog.sym", testkit::hex_bytes("FE 04 54455354 000000 02 04 444F4E45 0D02 FE FF"));
  ASSERT_EQ(read_shell_symbols(s, "prog.sym"), 1);
  // The failed sb ends the file with result 1, so the dd after it writes no listing.
  EXPECT_EQ(run("sb done\ndd 200, 200, yes, Labels, run.dis\n"), 1);
  EXPECT_EQ(messages(), std::vector<std::string>{"Undefined Symbol ->done"});
  EXPECT_FALSE(dir.exists("run.dis"));
}

TEST_F(run_commands, PassCountAndGoContinuation) {
  // LDX #$30 / STX $8000 / INX / JMP $0202
  code(0x0200, "A2 30 8E 00 80 E8 4C 02 02");
  run("mi 8000, 80ff\nfo 8000, out.txt\nsb 202, 2\ngo\ngo\nexit\n");
  // The five digits add up as 2 + 3: the first go lets two arrivals at 0202 pass and stops at the
  // third, and the second go leaves 0202 without counting it, then passes it twice more.
  EXPECT_EQ(dir.read("out.txt"), "\nRedirected Output From Port 8000\n\n01234\n");
}

TEST_F(run_commands, GoStopsTheFileOnAnIllegalOpcodeOrABreak) {
  code(0x0200, "EA 02");
  EXPECT_EQ(run("go\nmm 300, 1\n"), 1);
  EXPECT_EQ(messages(), std::vector<std::string>{"Illegal Opcode"});
  // The NOP at 0200 has run, and the program counter rests on the illegal opcode itself, not after
  // it.
  EXPECT_EQ(s.m.p_state.reg_pc, 0x0201);
  EXPECT_EQ(vsim::gt_byte(s.m, 0x0300), 0);

  code(0x0200, "4C 00 02");  // a loop only a break ends
  int keys = 1;
  // Delivers key code 27 on the first poll and no key afterwards. The counter is captured by
  // reference, so it must outlive the run.
  s.m.hooks.poll_key = [&keys](vsim::machine&) { return keys-- > 0 ? 27 : vsim::no_key; };
  EXPECT_EQ(run("go\nmm 300, 1\n"), 1);
  EXPECT_EQ(vsim::gt_byte(s.m, 0x0300), 0);
  EXPECT_EQ(s.m.flags.cmd_state, 1);
}

TEST_F(run_commands, IoWindowAndOutputErrors) {
  struct io_case {
    const char* line;
    int result;
    const char* message;
  };
  // The order matters, as the cases share one shell: both failing mi lines leave the limits
  // undefined for the first fo, and the later fo lines need the window that the fourth case sets.
  const io_case cases[] = {
      {"mi 100, 1ff", 1, "Illegal Memory Address"},  // over the system stack
      {"mi 8000, 10000", 1, "Address Too Large :  10000h"},
      {"fo 8000, out.txt", 1, "Port I/O limits Are Not Defined"},
      {"mi 80ff, 8000", 0, ""},
      {"fo 9000, out.txt", 1, "Address is outside of Port I/O limits"},
      {"fo 10000, out.txt", 1, "Address Too Large :  10000h"},
      {"fo 8000, no-such-dir/out.txt", 1, "Cannot Open Port File : no-such-dir/out.txt"},
  };
  for (const io_case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(run(std::string(c.line) + "\n"), c.result);
    EXPECT_EQ(messages(), *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
  }
  // The ends were given as 80ff, 8000 and are stored in ascending order; the failed fo commands
  // after that did not disturb them.
  EXPECT_EQ(s.m.sim_state.io_low, 0x8000u);
  EXPECT_EQ(s.m.sim_state.io_high, 0x80FFu);
  EXPECT_EQ(s.m.sim_state.io_limits_defined, 1);
  // A window of 0, 0 is accepted and withdraws the limits.
  EXPECT_EQ(run("mi 0, 0\n"), 0);
  EXPECT_EQ(s.m.sim_state.io_limits_defined, 0);
}

// The bank display's register line: the name left blank only while no bank register was set
// (switching off, register 0); a bank register A in use is named.
TEST_F(run_commands, BankHeaderNamesTheRegisterInUse) {
  struct header_case {
    const char* name;
    std::uint32_t reg;
    std::uint8_t switching;
    const char* line;
  };
  const header_case cases[] = {
      {"never set", 0, 0, "  Bank Register:         Bank Switch Address: 0x400"},
      {"A in use", 0, 1, "  Bank Register: A  Bank Switch Address: 400h"},
      {"X, switching cleared", 1, 0, "  Bank Register: X  Bank Switch Address: 400h"},
  };
  for (const header_case& c : cases) {
    s.m.sim_state.bank_reg = c.reg;
    s.m.sim_state.bank_switching = c.switching;
    s.m.sim_state.bank_switch_address = 0x400;
    EXPECT_EQ(bank_location_lines(s).at(1), c.line) << c.name;
  }
}

}  // namespace
}  // namespace vshell::testing
