// The compiler chain in this process, as `vcc -S` runs it on a pre-processed file: the parser,
// the pre-optimizer (without optimisation for `vcc -1`) and the code generator. A C file is
// pre-processed first with the host's `cpp -P`.
#pragma once

#include <string>

namespace crun {

// The text of `cpp -P` on a C file; false with the reason in error.
bool preprocess(const std::string& c_path, const std::string& work_dir, std::string& m_text, std::string& error);

struct Compilation {
  bool ok = false;
  std::string assembly;  // NAME.asm as the code generator wrote it
  std::string step;      // the pass that failed
  std::string messages;  // what the passes printed
};

// Compiles pre-processed text as work_dir/base.m; the intermediate files stay in work_dir.
Compilation compile(const std::string& m_text, const std::string& work_dir, const std::string& base, bool optimise);

}  // namespace crun
