// The object-module dump: header, externals, sections, one line per stream record, globals,
// debug block, following the chain of a packed object file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace objdump65 {

struct DumpOptions {
  bool code_only = false;  // only the code bytes of every record 1, as hex
};

// The dump of a whole file; false with a message in *error when the file is malformed (the
// text printed so far stays in *out).
bool dump_object(const std::vector<std::uint8_t>& file, const DumpOptions& options, std::string* out,
                 std::string* error);

}  // namespace objdump65
