// vlib run headless says why it failed: each message box also goes to standard error, beside
// the failing exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "librarian/tests/vlib_fixtures.h"

namespace {

using namespace vlib_test;

TEST(HeadlessMessages, AFailedCommandLineSaysWhyOnStandardError) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* error;
  };
  const Case cases[] = {
      {"a duplicate global", {"mylib", "add", "dup", "x.obj", "exit"},
       "Multiple Defined Global Symbol delta in file x.obj"},
      {"a missing object", {"mylib", "add", "gone", "gone.obj", "exit"},
       "Cannot Open File : gone.obj (No such file or directory)"},
      {"a missing object without extension", {"mylib", "add", "gone", "gone", "exit"}, "Cannot Open File : gone.pak"},
      {"a library that is no library", {"notlib", "exit"}, "Not a Tarvo 5 Library : notlib.lib"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testkit::ScratchDir dir;
    dir.write("m.obj", object_image(code_module({"delta"})));
    dir.write("x.obj", object_image(code_module({"delta", "alpha"})));
    dir.write("notlib.lib", object_image(code_module({"a"})));
    ASSERT_EQ(run_vlib(dir, {"mylib", "add", "m", "m.obj", "exit"}).run.exit_code, 0);
    const std::string before = dir.read("mylib.lib");
    const auto r = run_vlib(dir, c.args);
    EXPECT_EQ(r.run.exit_code, 1);
    EXPECT_NE(r.run.err.find(std::string(c.error) + "\n"), std::string::npos) << r.run.err;
    EXPECT_EQ(dir.read("mylib.lib"), before);
  }
}

// Headless, the list asked for on the screen goes to standard output (trailing blanks cut),
// and a request for a key is no message box: standard error says only what went wrong.
TEST(HeadlessMessages, AScreenListGoesToStandardOutputAndKeyPromptsStayOffStandardError) {
  testkit::ScratchDir dir;
  dir.write("m.obj", object_image(code_module({"delta", "alpha"})));
  auto r = run_vlib(dir, {"mylib", "add m m.obj", "list all screen", "exit"});
  EXPECT_EQ(r.run.exit_code, 0);
  EXPECT_EQ(r.run.out, " Module Name                      Globals                          Filename\n"
                       " m" + std::string(32, ' ') + "alpha" + std::string(28, ' ') + "m.obj\n" +
                       std::string(34, ' ') + "delta\n");
  dir.write("bad.lib", dir.read("m.obj"));
  dir.write("other.obj", object_image(code_module({"gamma"})));
  r = run_vlib(dir, {"bad", "add other other.obj", "exit"});
  EXPECT_EQ(r.run.exit_code, 1);
  EXPECT_NE(r.run.err.find("Cannot Save Corrupt Library : bad.lib\n"), std::string::npos) << r.run.err;
  EXPECT_EQ(r.run.err.find("Press Any Key"), std::string::npos) << r.run.err;
  EXPECT_NE(r.log.find("MSG \"Press Any Key To Continue : \""), std::string::npos) << r.log;
}

}  // namespace
