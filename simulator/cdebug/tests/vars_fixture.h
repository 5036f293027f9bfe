// Test fixture: the fixture program run to main with the C screen and variable panels loaded, and command-file lines.
#pragma once

#include <string>

#include "screenkit/panel_file.h"
#include "simulator/cdebug/tests/run_fixture.h"
#include "simulator/cdebug/var_rows.h"
#include "tools/testkit/testkit.h"

namespace cdebug::testing {

class vars_test : public run_test {
 protected:
  screenkit::Panel cp, var;

  void SetUp() override {
    run_test::SetUp();
    std::string error;
    ASSERT_TRUE(screenkit::parse_panel(testkit::read_file(std::string(VSIM_PANEL_SOURCE_DIR) + "/cp.pnl"), "cp.pnl", cp,
                                       error))
        << error;
    ASSERT_TRUE(screenkit::parse_panel(testkit::read_file(std::string(VSIM_PANEL_SOURCE_DIR) + "/var.pnl"), "var.pnl",
                                       var, error))
        << error;
    c->cp_panel = &cp;
    c->var_panel = &var;
    screen.show_group(cp, "ROWS");
  }

  // A command of the C table on a command-file line holding `rest` after the mnemonic.
  int line(int (*command)(c_session&), const std::string& rest) {
    s.m.flags.cmd_file = 1;
    s.cmd.buffer = rest + "\n";
    s.cmd.pos = 0;
    s.m.message_log.clear();
    const int result = command(*c);
    s.m.flags.cmd_file = 0;
    return result;
  }

  const variable_display_entry& global(int i) const {
    return c->vars.global_variable_display[static_cast<std::size_t>(i)];
  }
  std::string field(int n) const { return screen.get(cp, n); }
  // The field's text without trailing blanks.
  std::string shown(int n) const {
    std::string t = field(n);
    const std::size_t end = t.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : t.substr(0, end + 1);
  }
};

}  // namespace cdebug::testing
