// vsim's start-up command files that are not regular files (an endless device, a FIFO, a
// directory): refused at once with the reason, where reading them would spin or wait for ever.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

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

TEST(BadInput, VsimRefusesCommandFilesThatAreNotRegularFiles) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* sim_acf;  // the value of SIM_ACF, or null
    const char* acf;      // what prog.acf is: "zero", "fifo" or null for none
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"-s file an endless device", {"-s", "z.scf", "prog"}, nullptr, nullptr,
       {"Can't Find File : z.scf (not a regular file)"}},
      {"-s file a FIFO", {"-s", "f.scf", "prog"}, nullptr, nullptr, {"Can't Find File : f.scf (not a regular file)"}},
      {"-s file a directory", {"-s", "d.scf", "prog"}, nullptr, nullptr, {"Can't Find File : d.scf (a directory)"}},
      {"the code file's command file an endless device", {"prog"}, nullptr, "zero",
       {"Error reading automatic command file : prog.acf", "prog.acf is not a regular file."}},
      {"the code file's command file a FIFO", {"prog"}, nullptr, "fifo",
       {"Error reading automatic command file : prog.acf", "prog.acf is not a regular file."}},
      {"SIM_ACF an endless device", {"prog"}, "z.scf", nullptr,
       {"Error reading automatic command file : SIM_ACF", "z.scf is not a regular file."}},
      {"SIM_ACF a directory", {"prog"}, "d.scf", nullptr,
       {"Error reading automatic command file : SIM_ACF", "d.scf is a directory."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testkit::ScratchDir dir;
    dir.write("prog.hex", empty_prog);
    testkit::fs::create_symlink("/dev/zero", dir / "z.scf");
    ASSERT_EQ(::mkfifo((dir / "f.scf").c_str(), 0600), 0);
    testkit::fs::create_directory(dir / "d.scf");
    const std::string acf = c.acf != nullptr ? c.acf : "";
    if (acf == "zero") testkit::fs::create_symlink("/dev/zero", dir / "prog.acf");
    if (acf == "fifo") {
      ASSERT_EQ(::mkfifo((dir / "prog.acf").c_str(), 0600), 0);
    }
    testkit::RunOptions o;
    o.cwd = dir.path();
    o.unset_env = {"VSIM_ACF", "PANELS", "PPKEYS"};
    if (c.sim_acf == nullptr) o.unset_env.push_back("SIM_ACF");
    o.set_env = {{"PPTERM", "script"}, {"TEMP", dir.path().string()}, {"PPLOG", (dir / "vsim.log").string()}};
    if (c.sim_acf != nullptr) o.set_env["SIM_ACF"] = c.sim_acf;
    o.timeout_seconds = 20;
    const auto r = testkit::run(testkit::program("vsim"), c.args, o);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(messages_of(dir.read("vsim.log")), c.messages);
  }
}

}  // namespace
