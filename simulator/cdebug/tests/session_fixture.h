// Test fixture: the loaded fixture program with a C session on a headless screen whose keys a test queues.
#pragma once

#include <memory>
#include <string>

#include "screenkit/screen.h"
#include "screenkit/script_backend.h"
#include "simulator/cdebug/c_session.h"
#include "simulator/cdebug/dcf_file.h"
#include "simulator/cdebug/tests/fixture.h"

namespace cdebug::testing {

class session_test : public fixture_test {
 protected:
  screenkit::Screen screen;
  screenkit::ScriptBackend* keys = nullptr;
  std::unique_ptr<c_session> c;

  void SetUp() override {
    fixture_test::SetUp();
    auto backend = std::make_unique<screenkit::ScriptBackend>();
    keys = backend.get();
    ASSERT_EQ(screen.start(std::move(backend)), 0);
    s.m.hooks.read_key = [this](vsim::machine&) { return screen.get_key(); };
    s.m.hooks.poll_key = [this](vsim::machine&) { return screen.poll_raw(); };
    load_code_and_symbols();
    ASSERT_EQ(read_dcf(s.m, "t", false, false), 0);
    s.m.flags.dcf_exists = 1;
    c = std::make_unique<c_session>(s, &screen);
  }
  void TearDown() override {
    c.reset();
    screen.finish();
    fixture_test::TearDown();
  }

  void press(std::initializer_list<int> ks) {
    for (int k : ks) keys->push_key(k);
  }

  // Row text of the screen between two columns (inclusive).
  std::string text(int row, int from, int to) const { return screen.screen_text(row).substr(from, to - from + 1); }
  // The row without its trailing blanks, from column 1.
  std::string row(int r) const {
    std::string t = screen.screen_text(r);
    t = t.size() > 1 ? t.substr(1) : std::string();
    const std::size_t end = t.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : t.substr(0, end + 1);
  }
  // The attribute every cell of a column range holds, or -1 when they differ.
  int attr_of(int row, int from, int to) const {
    const int a = screen.attr(row, from);
    for (int col = from; col <= to; ++col) {
      if (screen.attr(row, col) != a) return -1;
    }
    return a;
  }
};

}  // namespace cdebug::testing
