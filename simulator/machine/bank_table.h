// The bank table record: the banks defined for bank switching (the machine owns one).
#pragma once

#include <array>
#include <cstdint>

namespace vsim {

inline constexpr int bank_count = 256;

struct bank_entry {
  std::int32_t bank_number = 0;
  std::int32_t bank_start = 0;  // first address of the banked range, a multiple of 256
  std::int32_t bank_end = 0;    // last address of the range, ending a 256-byte page
  std::int32_t bank_space = 0;
  std::int32_t bank_defined = 0;
  std::int32_t bank_initial = 0;
  std::int32_t bank_initial_number = 0;  // the initial bank of the same range
};

struct bank_table {
  std::array<bank_entry, bank_count> bank_tbl{};
};

}  // namespace vsim
