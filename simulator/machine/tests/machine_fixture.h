// Test fixture: a fresh machine with its record defaults and a swap file in a scratch directory.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include "simulator/machine/access.h"
#include "simulator/machine/machine.h"
#include "simulator/machine/paged_memory.h"
#include "tools/testkit/testkit.h"

namespace vsim::testing {

// Sets an environment variable for the life of the object and restores it afterwards.
class scoped_env {
 public:
  scoped_env(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~scoped_env() {
    if (old_) {
      setenv(name_.c_str(), old_->c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
  }
  scoped_env(const scoped_env&) = delete;
  scoped_env& operator=(const scoped_env&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

class machine_foundation : public ::testing::Test {
 protected:
  void SetUp() override {
    op_sys_init(m);
    init_record_defaults(m);
    ASSERT_EQ(init_memory_pages(m), 1);
  }

  // The texts shown in the one-line message box, in order.
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const logged_message& l : m.message_log) {
      if (l.field == field_message) out.push_back(l.text);
    }
    return out;
  }
  std::string last_message() const {
    const auto all = messages();
    return all.empty() ? std::string() : all.back();
  }

  testkit::ScratchDir dir;
  scoped_env temp{"TEMP", dir.path().c_str()};
  machine m;
};

// The one-line box text of a message (centred as the box shows it).
inline std::string boxed(const std::string& text) { return message_line(text); }

}  // namespace vsim::testing
