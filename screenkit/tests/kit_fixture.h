// Test fixture: a screen on the headless backend with a panel parsed from inline text.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "screenkit/screenkit.h"
#include "screenkit/script_backend.h"

namespace screenkit::test {

class KitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto b = std::make_unique<ScriptBackend>();
    backend = b.get();
    ASSERT_EQ(screen.start(std::move(b)), 0) << screen.error();
  }
  // Parse a panel; fails the test on a parse error.
  Panel panel(const std::string& text) {
    Panel p;
    std::string error;
    EXPECT_TRUE(parse_panel(text, "test.pnl", p, error)) << error;
    return p;
  }
  void keys(const std::string& script) {
    std::string error;
    ASSERT_TRUE(backend->push_script(script, error)) << error;
  }
  std::string row(int r) const {
    std::string t = screen.screen_text(r);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
  }

  Screen screen;
  ScriptBackend* backend = nullptr;
};

}  // namespace screenkit::test
