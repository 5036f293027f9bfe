// The compiler chain in this process, as `vcc -S` runs it on a pre-processed file (the source
// lines go into the .asm as comments): the parser,
// the pre-optimizer (without optimisation for `vcc -1`) and the code generator. A C file is
// pre-processed first with the host's `cpp`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace crun {

// The text of `cpp` on a C file, its lines numbered as in the C file; false with the reason in
// error.
bool preprocess(const std::string& c_path, const std::string& work_dir, std::string& m_text, std::string& error);

// cpp's output with its line markers turned into what keeps the parser's line numbers those of
// the source: blank lines where a marker skips forward, a ".line N" directive where it goes back
// (into and out of an included file); markers of line 0 name no line and are dropped.
std::string keep_source_lines(std::string_view cpp_text);

struct Compilation {
  bool ok = false;
  std::string assembly;  // NAME.asm as the code generator wrote it
  std::string step;      // the pass that failed
  std::string messages;  // what the passes printed
};

// Compiles pre-processed text as work_dir/base.m, the parser given parser_options before the
// name; the intermediate files stay in work_dir. With debug_lines, the parser and the code
// generator write the debug lines (the text must name its C file on a .filename line).
Compilation compile(const std::string& m_text, const std::string& work_dir, const std::string& base, bool optimise,
                    const std::vector<std::string>& parser_options, bool debug_lines = false);

}  // namespace crun
