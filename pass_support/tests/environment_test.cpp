// Tests of the INCLUDE and VTLINK helpers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pass_support/compiler_state.h"
#include "pass_support/environment.h"

namespace pass_support {
namespace {

// Sets or removes an environment variable for the life of the object.
class ScopedEnv {
 public:
  // Keeps the pointer to the name, not a copy, so the name must outlive the object; the tests pass
  // literals.
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied before setenv or unsetenv runs, since either may invalidate the
    // string getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value->c_str(), 1);
    else ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }
  // A copy would restore the variable a second time, perhaps after another object had changed it.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  // Empty when the variable was not set, which differs from a variable set to an empty string: the
  // first is removed again, the second put back.
  std::optional<std::string> old_;
};

class Environment : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    init_op_sys();
  }
  void TearDown() override { reset_state(); }
};

// Every (include_path, result) the walk produces, up to and including the call giving 0.
std::vector<std::pair<std::string, int>> walk() {
  std::vector<std::pair<std::string, int>> out;
  // The limit makes a walk that never gives 0 fail the comparison instead of hanging the test.
  for (int i = 0; i < 100; ++i) {
    const int r = next_include_dir();
    // Recorded before the result is tested, because the last directory arrives together with the
    // 0: "/a:/b" gives ("/a/", 1), then ("/b/", 0).
    out.emplace_back(state().include_path, r);
    if (r == 0) break;
  }
  return out;
}

TEST_F(Environment, IncludeListWalk) {
  using Steps = std::vector<std::pair<std::string, int>>;
  struct Case {
    const char* value;
    Steps steps;
  };
  // Both ':' and ';' separate, empty elements are skipped, and a slash is added only where none is
  // there. Trailing separators do not count as a further element: "/a:" already gives 0 with
  // "/a/".
  const Case cases[] = {
      {"/inc:/usr/h/", {{"/inc/", 1}, {"/usr/h/", 0}}},
      {"/inc;/usr/h/", {{"/inc/", 1}, {"/usr/h/", 0}}},
      {"/a:/b;/c", {{"/a/", 1}, {"/b/", 1}, {"/c/", 0}}},
      {"/only", {{"/only/", 0}}},
      {"rel/dir", {{"rel/dir/", 0}}},
      {"/a::/b", {{"/a/", 1}, {"/b/", 0}}},
      {":/a", {{"/a/", 0}}},
      {";;/a;", {{"/a/", 0}}},
      {"/a:", {{"/a/", 0}}},
      {"/a:;:", {{"/a/", 0}}},
      {"", {{"", 0}}},
      {":;:", {{"", 0}}},
  };
  for (const Case& c : cases) {
    ScopedEnv env("INCLUDE", c.value);
    // A variable that is set but empty still counts as present.
    ASSERT_EQ(get_include_env(), 1) << c.value;
    EXPECT_EQ(walk(), c.steps) << "INCLUDE=\"" << c.value << '"';
    // The list is exhausted afterwards.
    EXPECT_EQ(next_include_dir(), 0);
    EXPECT_EQ(state().include_path, "");
  }
}

TEST_F(Environment, GetIncludeEnvStartsAgain) {
  ScopedEnv env("INCLUDE", "/x:/y");
  ASSERT_EQ(get_include_env(), 1);
  EXPECT_EQ(next_include_dir(), 1);
  ASSERT_EQ(get_include_env(), 1);
  // Without the restart this call would give "/y/" and 0.
  EXPECT_EQ(next_include_dir(), 1);
  EXPECT_EQ(state().include_path, "/x/");
}

TEST_F(Environment, LongElementsAreKeptWhole) {
  const std::string longdir = "/" + std::string(5000, 'd');
  ScopedEnv env("INCLUDE", longdir + ":/e");
  ASSERT_EQ(get_include_env(), 1);
  EXPECT_EQ(next_include_dir(), 1);
  // 5002 characters with the added slash: the element is neither cut nor skipped.
  EXPECT_EQ(state().include_path, longdir + "/");
  EXPECT_EQ(next_include_dir(), 0);
  EXPECT_EQ(state().include_path, "/e/");
}

TEST_F(Environment, MissingVariables) {
  ScopedEnv inc("INCLUDE", std::nullopt);
  ScopedEnv link("VTLINK", std::nullopt);
  EXPECT_EQ(get_include_env(), 0);
  EXPECT_FALSE(state().include_list_set);
  // Walking is allowed even when get_include_env found nothing: it ends at once with an empty
  // path.
  EXPECT_EQ(next_include_dir(), 0);
  EXPECT_EQ(state().include_path, "");
  EXPECT_EQ(get_linker_env(), 0);
  EXPECT_FALSE(state().linker_path_set);
  EXPECT_EQ(state().linker_path, "");
}

TEST_F(Environment, LinkerPath) {
  ScopedEnv link("VTLINK", "/opt/tools/vtlink");
  EXPECT_EQ(get_linker_env(), 1);
  EXPECT_TRUE(state().linker_path_set);
  // Taken as it stands; unlike an include directory it gets no slash at the end.
  EXPECT_EQ(state().linker_path, "/opt/tools/vtlink");
}

}  // namespace
}  // namespace pass_support
