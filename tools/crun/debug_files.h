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
  // For a banked program: the commands that give vsim the test machine's banks (SSL for each
  // bank of the window, bank 0 the initial one, and SSB for the start-up's switch); empty
  // otherwise.
  std::string banks;
};

// The files of an absolute object module (assembled from compiled C under -C) and its image;
// false with the reason in error (a debug record that does not read, a name the formats
// cannot hold).
bool make_debug_files(const std::vector<std::uint8_t>& object, const MemoryImage& image, const std::string& module,
                      DebugFiles& files, std::string& error);

// DIR/BASE.hex, .sym and .dcf, each written to a temporary file beside it and renamed over
// the old one only when whole; for a banked program also DIR/BASE.acf, which vsim runs at
// start: the bank commands first, then the lines of the file there before that are none of
// them (SSB, SSL). False with the reason in error.
bool write_debug_files(const std::string& dir, const std::string& base, const DebugFiles& files, std::string& error);

// The bank commands of an image's layout (DebugFiles::banks).
std::string bank_commands(const MemoryImage& image);

// The Intel hex text of an image: data records of at most 16 bytes for each run of filled
// bytes, a bank's (above 64 KB) after a segment record of its number, and the end record.
std::string intel_hex(const MemoryImage& image);

}  // namespace crun
