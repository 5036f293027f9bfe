// Swap file of the paged memory: a uniquely named file, unlinked at once, holding page slots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vsim {

struct machine;

struct swap_file {
  int swap_fd = -1;
  std::string tmp_filename;  // the name the file was created under (it is unlinked at once)
  std::int64_t end = 0;      // offset where the next new slot is appended
};

// The directory for the swap file: TEMP, else TMPDIR, else /tmp (empty values count as unset).
std::string swap_directory();

// Creates the swap file in swap_directory() under a unique name and unlinks it, so two
// simulators never share one and nothing is left behind. Returns 1, or 0 on failure
// (tmp_filename then names what was tried).
int create_temp_file(swap_file& swap);
void close_swap_file(swap_file& swap);

// Whole-buffer positioned writes and reads; false on any failure or short transfer.
bool swap_write(const swap_file& swap, std::int64_t offset, const std::uint8_t* bytes, std::size_t count);
bool swap_read(const swap_file& swap, std::int64_t offset, std::uint8_t* bytes, std::size_t count);
// Current size of the file in bytes (-1 when it is not open).
std::int64_t swap_file_size(const swap_file& swap);

}  // namespace vsim
