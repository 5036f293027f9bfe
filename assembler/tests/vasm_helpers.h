// Shared helpers of the vasm tests: run vasm in a scratch directory and read its object.
#pragma once

#include <string>
#include <vector>

#include "tools/objdump65/objdump.h"
#include "tools/testkit/testkit.h"

namespace vasm_test {

inline testkit::RunResult vasm(const testkit::ScratchDir& dir, const std::vector<std::string>& args,
                               const std::string& stdin_text = {}) {
  testkit::RunOptions o;
  o.cwd = dir.path();
  o.stdin_text = stdin_text;
  o.unset_env = {"INCLUDE"};
  o.timeout_seconds = 30;
  return testkit::run(testkit::program("vasm"), args, o);
}

// The code bytes of every record 1 of an object file, as hex lines.
inline std::string code_of(const testkit::ScratchDir& dir, const std::string& obj) {
  const std::string bytes = dir.read(obj);
  std::string out, error;
  objdump65::DumpOptions o;
  o.code_only = true;
  if (!objdump65::dump_object(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), o, &out, &error)) {
    return "bad object: " + error;
  }
  return out;
}

// The full dump of an object file.
inline std::string dump_of(const testkit::ScratchDir& dir, const std::string& obj) {
  const std::string bytes = dir.read(obj);
  std::string out, error;
  if (!objdump65::dump_object(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), {}, &out, &error)) {
    return out + "bad object: " + error;
  }
  return out;
}

// Standard output with every "character + backspace" pair of the progress spinner removed.
inline std::string without_spinner(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (i + 1 < s.size() && s[i + 1] == '\b') {
      ++i;
      continue;
    }
    out.push_back(s[i]);
  }
  return out;
}

// True when vasm assembles the source with exit 0 into these code bytes: a probe for a
// feature that other parts of the assembler bring, so a test can wait for it.
inline bool assembles_to(const std::string& source, const std::string& code) {
  testkit::ScratchDir dir;
  dir.write("probe.asm", source);
  const auto r = vasm(dir, {"-q", "-ns", "probe.asm"});
  return r.exit_code == 0 && code_of(dir, "probe.obj") == code;
}

}  // namespace vasm_test
