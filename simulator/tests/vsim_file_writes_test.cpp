// vsim's files written on a full disk (a file-size limit stands in for it): the listing and the
// trace say that the write failed and why, and a listing file is never left half-written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "simulator/tests/vsim_runs.h"
#include "tools/testkit/testkit.h"

namespace {

// LDY #80 / DEX / BNE -3 / DEY / BNE -6 / NOP / JMP 0208: about 65,000 instructions, then a loop
// at 0x0208.
constexpr const char* loop_prog = ":0C020000A080CAD0FD88D0FAEA4C0802A9\n:02FFFC00000201\n:00000001FF\n";

// A start of vsim whose files cannot grow past 512 KB: a write beyond fails as on a full disk.
std::filesystem::path limited_vsim(const testkit::ScratchDir& dir) {
  const std::filesystem::path path = dir.write(
      "limited", "#!/bin/sh\ntrap '' XFSZ\nulimit -f 1024\nexec '" + testkit::program("vsim").string() + "' \"$@\"\n");
  ::chmod(path.c_str(), 0755);
  return path;
}

TEST(VsimFileWrites, ListingThatCannotBeWrittenLeavesTheOldFile) {
  testkit::ScratchDir dir;
  dir.write("p.hex", loop_prog);
  dir.write("list.dis", "old listing\n");
  dir.write("dd.scf", "dd 0, ffff, yes, Labels, list.dis\nexit\n");
  const vsim_tests::vsim_run r =
      vsim_tests::run_vsim(dir, {"-m", "-s", "dd.scf", "p"}, "", {.program = limited_vsim(dir)});
  ASSERT_FALSE(r.run.timed_out);
  // The failed command stops the command file and fails the session.
  EXPECT_EQ(r.run.exit_code, 13) << r.run.err;
  EXPECT_NE(r.transcript.find("Error Writing Disassembly File : File too large\""), std::string::npos);
  EXPECT_EQ(r.transcript.find("Disassembly Filename"), std::string::npos) << "no listing is said to be written";
  EXPECT_EQ(dir.read("list.dis"), "old listing\n");
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    EXPECT_EQ(entry.path().filename().string().find("list.dis."), std::string::npos) << entry.path();
  }
}

TEST(VsimFileWrites, TraceCutShortIsReported) {
  testkit::ScratchDir dir;
  dir.write("p.hex", loop_prog);
  dir.write("t.scf", "ot on\nsb 208\ngo\nexit\n");
  const vsim_tests::vsim_run r =
      vsim_tests::run_vsim(dir, {"-m", "-s", "t.scf", "p"}, "BREAK-AFTER-POLLS 100000", {.program = limited_vsim(dir)});
  ASSERT_FALSE(r.run.timed_out);
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  EXPECT_EQ(vsim_tests::last_put(r.transcript, "vsimp.3"), "0208") << "the run went on to its breakpoint";
  EXPECT_NE(r.transcript.find("Error Writing Trace File : File too large\""), std::string::npos);
}

}  // namespace
