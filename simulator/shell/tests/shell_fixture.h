// Fixture of the shell's tests: a shell on the machine's headless hooks, a scratch directory, its messages.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/machine/hooks.h"
#include "simulator/shell/shell.h"
#include "tools/testkit/testkit.h"

namespace vshell::testing {

class shell_test : public ::testing::Test {
 protected:
  shell s;
  testkit::ScratchDir dir;

  // The texts of the one-line message box, in order, without their centring blanks.
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const vsim::logged_message& l : s.m.message_log) {
      if (l.field != vsim::field_message) continue;
      texts.push_back(l.text.substr(std::min(l.text.find_first_not_of(' '), l.text.size())));
    }
    return texts;
  }

  // Writes the bytes as a symbol file and reads it into the shell's tables.
  int load_symbols(const std::string& bytes, const std::string& name = "t.sym") {
    s.m.message_log.clear();
    return read_shell_symbols(s, dir.write(name, bytes).string());
  }
};

}  // namespace vshell::testing
