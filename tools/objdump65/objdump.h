// The object-module dump: header, externals, sections, one line per stream record, globals,
// debug block, following the chain of a packed object file; and the dump of a library file.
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

// The dump of a library file (first byte 0x6B): header, then each module's blocks from its
// directory entry. False when a position, count or length disagrees with the layout.
bool dump_library(const std::vector<std::uint8_t>& file, const DumpOptions& options, std::string* out,
                  std::string* error);

}  // namespace objdump65
