// The C source file read beside the pre-processed input under -C, for the debug lines' offsets.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace vccpa {

inline constexpr std::size_t source_block_size = 1024;

struct SourceTracker {
  SourceTracker() = default;
  SourceTracker(const SourceTracker&) = delete;
  SourceTracker& operator=(const SourceTracker&) = delete;
  ~SourceTracker();

  int fd = -1;                     // -1: no C file open
  std::array<char, source_block_size> block{};
  std::size_t block_length = 0;    // valid bytes of the block
  std::size_t block_position = 0;
  long block_base = 0;             // file offset of the block's first byte
  int c_line = 1;
};

// Close the open C file, if any, and open `name`, reading its first block. False when it
// cannot be opened (nothing is open then).
bool open_source(SourceTracker& t, const std::string& name);
void close_source(SourceTracker& t);

}  // namespace vccpa
