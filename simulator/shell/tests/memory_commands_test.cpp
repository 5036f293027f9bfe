// Tests of the memory, register and listing commands through command files: MM, MF, MR, MP, DD and EXIT.
#include "simulator/shell/memory_commands.h"

#include <stdlib.h>

#include <filesystem>
#include <regex>

#include "simulator/machine/access.h"
#include "simulator/machine/paged_memory.h"
#include "simulator/shell/tests/shell_fixture.h"

namespace vshell::testing {
namespace {

// Runs memory, register and listing commands the way a user's command file does, then inspects
// memory, registers, messages and listing files. run() writes the text to a file, opens it and
// executes it; the result is 1 when an error or EXIT ended the file early and 0 when it ran to its
// end. SetUp stores LDA #41h at 0300, which the listing tests build on. It also makes the scratch
// directory current, so that bare listing names land there.
class memory_commands : public shell_test {
 protected:
  void SetUp() override {
    vsim::op_sys_init(s.m);
    vsim::init_record_defaults(s.m);
    ASSERT_EQ(vsim::init_memory_pages(s.m), 1);
    vsim::st_byte(s.m, 0x0300, 0xA9);  // LDA #41h
    vsim::st_byte(s.m, 0x0301, 0x41);
    // Listings name their files relative to the working directory, as typed.
    std::filesystem::current_path(dir.path());
  }

  // The working directory belongs to the whole process, so it is put back for the tests that
  // follow.
  void TearDown() override { std::filesystem::current_path(cwd_); }

  int run(const std::string& text) {
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed open is reported
    // and the run goes on.
    EXPECT_TRUE(open_command_file(s, dir.write("t.scf", text).string()));
    // Cleared before execution so that messages() holds only what this run reported.
    s.m.message_log.clear();
    return simulator_command_file(s);
  }

  // Initialised when the fixture is constructed, before SetUp changes the directory.
  const std::filesystem::path cwd_ = std::filesystem::current_path();

  // A listing's lines with runs of blanks collapsed and trailing blanks dropped.
  std::vector<std::string> listing(const std::string& name) const {
    std::vector<std::string> lines;
    std::string text = dir.read(name);
    std::size_t start = 0;
    // Takes only lines closed by a line end; anything after the last one leaves start short of the
    // text's size and fails the check below.
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
      std::string line = std::regex_replace(text.substr(start, nl - start), std::regex("[ \t]+"), " ");
      while (!line.empty() && line.back() == ' ') line.pop_back();
      lines.push_back(line);
    }
    EXPECT_EQ(start, text.size()) << "a listing ends with a line end";
    return lines;
  }
};

TEST_F(memory_commands, InstructionsBuiltByHandAndListedToAFile) {
  // Numbers are read as hex and a quoted character stands for its code: 'A' stores 41, and 2*3+4
  // stores 0A, which lists as ASL A.
  const std::string file =
      "* build three instructions by hand\n"
      "mm 300, a9\n"
      "mm 301, 'A'\n"
      "mm 302, 2*3+4      ; hex radix: 0x0A\n"
      "mm 303, ea\n"
      "dd 300, 303, yes, Labels, t.dis\n"
      "exit\n";
  EXPECT_EQ(run(file), 1);  // EXIT ends the file
  EXPECT_EQ(s.m.flags.quit_flag, 1);
  EXPECT_EQ(listing("t.dis"), (std::vector<std::string>{"L00300: LDA #41h", "L00302: ASL A", "L00303: NOP", ""}));
  EXPECT_EQ(messages(), std::vector<std::string>{"Disassembling 300 to 303"});

  // The screen form into a file, the addresses given high to low.
  run("dd 303, 300, yes, Screen, s.dis\n");
  // The swapped addresses give the same range, and this form shows plain addresses in place of
  // labels.
  EXPECT_EQ(listing("s.dis"), (std::vector<std::string>{" 0300 LDA #41h", " 0302 ASL A", " 0303 NOP", ""}));
}

TEST_F(memory_commands, CommandsThatStopAFileAndSomeThatDoNot) {
  struct stop_case {
    const char* line;
    // Whether the dd line after the command still ran; the presence of after.dis shows if the
    // command stopped the file.
    bool listed;
    const char* message;  // "" for none
  };
  const stop_case cases[] = {
      {"mm 300, 100", false, "Number Too Large"},
      {"mm 10000, 1", false, "Address Too Large :  10000h"},
      {"mm 300, 1, Data", false, "Need to modify function 'command_file_modify_memory'.\n"},
      {"mf 0, 10000, 0", false, "Address Too Large :  10000h"},
      {"mf 0, 10, 100", false, "Number Too Large"},
      {"mf 0, 10, 0, Data", false, "Need to modify function 'fill_memory'.\n"},
      {"mr Q, 5", false, "Illegal Register : Q"},
      {"mr a, 100", false, "Number Too Large"},
      {"mp 10000", false, "Address Too Large :  10000h"},
      {"dd 300, 10000, no", false, "Address Too Large :  10000h"},
      {"cb 1234", false, "Non-Existent Breakpoint"},
      {"cm 2000", false, "Non-Existent Memory Value Breakpoint"},
      {"cr A", false, "Non-Existent Register Breakpoint"},
      {"sb 10000", false, "Address Too Large :  10000h"},
      {"mw Row 1, 12345", false, "Address Too Large :  12345h"},
      {"mw Row 1, 10000", false, "Address Too Large :  10000h"},
      {"mw Row 1, ffff", true, ""},
      {"cb ALL", true, ""},
      {"mm 300, 0a9", true, ""},
      {"mr a, 41", true, ""},
      {"mf 400, 410, ff, Program", true, ""},
  };
  for (const stop_case& c : cases) {
    SCOPED_TRACE(c.line);
    // Removes the listing of an earlier case, which would otherwise pass for this one's.
    std::remove((dir / "after.dis").c_str());
    run(std::string(c.line) + "\ndd 300, 300, yes, Labels, after.dis\nexit\n");
    EXPECT_EQ(dir.exists("after.dis"), c.listed);
    if (*c.message) {
      ASSERT_FALSE(messages().empty());
      EXPECT_EQ(messages().front(), c.message);
    }
    if (c.listed) {
      // Holds because the cases that go on either leave 0300 alone or store A9 there again.
      EXPECT_EQ(listing("after.dis").front(), "L00300: LDA #41h");
    }
  }
}

TEST_F(memory_commands, FillsRegistersAndTheProgramCounter) {
  EXPECT_EQ(run("mf 0, ffff, 5a\n"), 0);
  EXPECT_EQ(vsim::gt_byte(s.m, 0x0000), 0x5A);
  // Both ends belong to the range, and a fill up to the last address, FFFF, still comes to an end.
  EXPECT_EQ(vsim::gt_byte(s.m, 0xFFFF), 0x5A);
  EXPECT_EQ(run("mf 1010, 1000, 1\n"), 0);  // either order
  EXPECT_EQ(vsim::gt_byte(s.m, 0x1000), 1);
  EXPECT_EQ(vsim::gt_byte(s.m, 0x1010), 1);
  // The byte after the upper end keeps the value of the first fill.
  EXPECT_EQ(vsim::gt_byte(s.m, 0x1011), 0x5A);
  EXPECT_EQ(run("mr a, 41\nMR PC, 1234\nmr x, 'Z'\nmp 2000+3\n"), 0);
  EXPECT_EQ(s.m.p_state.reg_a, 0x41);
  EXPECT_EQ(s.m.p_state.reg_x, 'Z');
  // MP comes after MR PC, so 2000+3 replaces 1234.
  EXPECT_EQ(s.m.p_state.reg_pc, 0x2003);
  EXPECT_EQ(s.m.flags.memory_space, 2);  // restored after every memory command
}

TEST_F(memory_commands, ScreenListingLeavesNoFileBehind) {
  testkit::ScratchDir temp;
  const char* old = std::getenv("TEMP");
  // Copied because setenv may invalidate the pointer returned by getenv. The pointer itself is
  // tested later only to tell an unset variable from an empty one.
  const std::string saved = old ? old : "";
  // Points TEMP at an empty directory, so a temporary listing left there would show up in
  // temp.files().
  setenv("TEMP", temp.path().c_str(), 1);
  EXPECT_EQ(run("dd 300, 301, no\n"), 0);
  if (old) {
    setenv("TEMP", saved.c_str(), 1);
  } else {
    unsetenv("TEMP");
  }
  ASSERT_GE(s.listing.size(), 1u);
  EXPECT_EQ(std::regex_replace(s.listing[0], std::regex(" +"), " "), " 0300 LDA #41h");
  EXPECT_TRUE(temp.files().empty());
}

TEST_F(memory_commands, ListingFileThatCannotBeWritten) {
  EXPECT_EQ(run("dd 300, 303, yes, Labels, " + (dir / "no-such-dir" / "x.dis").string() + "\n"), 1);
  EXPECT_EQ(messages(), std::vector<std::string>{"Cannot Open Disassembly File"});
  // The request for a file listing is cleared on failure too, so it does not carry over to a later
  // command.
  EXPECT_EQ(s.m.flags.dis_to_file, 0);
}

TEST_F(memory_commands, ExitRunsNothingMore) {
  EXPECT_EQ(run("exit\nmm 300, 1\n"), 1);
  EXPECT_EQ(s.m.flags.quit_flag, 1);
  // A9 from SetUp is still there, so the mm line after exit was not executed.
  EXPECT_EQ(vsim::gt_byte(s.m, 0x0300), 0xA9);
}

}  // namespace
}  // namespace vshell::testing
