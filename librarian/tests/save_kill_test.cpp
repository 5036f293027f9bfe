// A save killed at any moment leaves the old library or the new one, whole.
#include <gtest/gtest.h>

#include <chrono>

#include "librarian/tests/vlib_fixtures.h"
#include "tools/objdump65/objdump.h"

namespace {

using namespace vlib_test;

// Names carry the number, so modules with different numbers never define the same global and can
// all enter one library. The extra module uses 1000, outside the 0 to 399 of the others.
module_spec numbered(int i) {
  module_spec m;
  m.externals = {"ext" + std::to_string(i)};
  m.sections = {"CODE", "DATA"};
  m.code = testkit::hex_bytes("01 04 EA EA EA 60 7E");
  m.globals = {"pub" + std::to_string(i), "alt" + std::to_string(i)};
  m.debug = debug_symbol("pub" + std::to_string(i)) + "\x7F";
  return m;
}

// A library counts as whole when the dump tool can read it from end to end; the dump text and the
// error are dropped.
bool whole_library(const std::string& bytes) {
  std::string out, error;
  return objdump65::dump_library(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), {}, &out, &error);
}

TEST(Save, KilledAtAnyMomentLeavesTheOldOrTheNewLibrary) {
  testkit::ScratchDir dir;
  std::vector<std::string> args = {"big"};
  for (int i = 0; i < 400; ++i) {
    const std::string name = "m" + std::to_string(i);
    dir.write(name + ".obj", object_image(numbered(i)));
    args.push_back("add " + name + " " + name + ".obj");
  }
  args.push_back("exit");
  ASSERT_EQ(run_vlib(dir, args).run.exit_code, 0);
  dir.write("extra.obj", object_image(numbered(1000)));
  const std::string old_lib = dir.read("big.lib");
  ASSERT_TRUE(whole_library(old_lib));
  // An undisturbed run is timed to spread the kills over its length, and its result is the new
  // library to compare with.
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(run_vlib(dir, {"big", "add extra extra.obj", "exit"}).run.exit_code, 0);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  const std::string new_lib = dir.read("big.lib");
  ASSERT_TRUE(whole_library(new_lib));
  // With equal libraries the check in the loop could not tell a finished save from one that never
  // began.
  ASSERT_NE(old_lib, new_lib);
  const int span = std::max(static_cast<int>(took.count()), 10);
  int killed = 0;
  for (int k = 1; k <= 24; ++k) {
    // Every round starts from the old library, as the round before may have finished its save.
    dir.write("big.lib", old_lib);
    testkit::RunOptions o;
    o.cwd = dir.path();
    o.set_env = {{"PPTERM", "script"}};
    o.unset_env = {"PANELS", "SIM_EXIT"};
    // The delays rise evenly to just past the measured time: a span of 48 ms gives 3, 5, 7 and so
    // on up to 49.
    o.kill_after_ms = 1 + span * k / 24;
    const auto r = testkit::run(testkit::program("vlib"), {"big", "add extra extra.obj", "exit"}, o);
    killed += r.killed ? 1 : 0;
    const std::string now = dir.read("big.lib");
    SCOPED_TRACE(o.kill_after_ms);
    EXPECT_TRUE(now == old_lib || now == new_lib) << "a library " << now.size() << " bytes long";
    // A temporary may be left by the kill; the library itself is whole.
    for (const auto& f : dir.files())
      if (f.rfind("big.lib.tmp-", 0) == 0) testkit::fs::remove(dir / f);
  }
  // If every run finished before its kill, the loop would have proved nothing.
  EXPECT_GT(killed, 0);
}

}  // namespace
