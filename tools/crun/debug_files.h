// The files vsim loads to debug a program crun laid out: the code file (Intel hex), the
// symbol file (high-level table) and the debug control file, all made from the assembled
// module's records and the image built from it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/crun/image.h"

namespace crun {

// The three files' bytes.
struct DebugFiles {
  std::string hex;  // Intel hex of every filled byte, then the end record
  std::string sym;  // the symbol file, C module and run-time module
  std::string dcf;  // the debug control file
};

// The files of an absolute object module (assembled from compiled C under -C) and its image;
// false with the reason in error (a debug record that does not read, a name the formats
// cannot hold).
bool make_debug_files(const std::vector<std::uint8_t>& object, const MemoryImage& image, const std::string& module,
                      DebugFiles& files, std::string& error);

// DIR/BASE.hex, .sym and .dcf, each written to a temporary file beside it and renamed over
// the old one only when whole; false with the reason in error.
bool write_debug_files(const std::string& dir, const std::string& base, const DebugFiles& files, std::string& error);

// The Intel hex text of an image: data records of at most 16 bytes for each run of filled
// bytes, and the end record.
std::string intel_hex(const MemoryImage& image);

}  // namespace crun
