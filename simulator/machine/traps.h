// Memory traps and address checks: the trap table, the read/write/stack checks and is_byte.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vsim {

struct machine;

inline constexpr std::uint32_t trap_undefined = 1;
inline constexpr std::uint32_t trap_read_write = 2;
inline constexpr std::uint32_t trap_write_only = 3;

struct trap_limit_entry {
  std::uint32_t trap_attribute = trap_undefined;
  std::uint32_t trap_space = 0;
  std::uint32_t trap_address_size = 4;
  std::uint32_t trap_low = 0;
  std::uint32_t trap_high = 0;
};

inline constexpr int trap_rows = 16;

struct trap_table {
  std::array<trap_limit_entry, trap_rows> trap_limits{};
  std::int32_t max_trap_used = 0;  // highest row the checks examine
  // Whether a row the checks examine (0 to max_trap_used) has an attribute other than
  // Undefined; when none has, no read or write check can refuse an address.
  bool any_armed() const {
    if (max_trap_used <= 0) return max_trap_used == 0 && trap_limits[0].trap_attribute != trap_undefined;
    const int last = max_trap_used < trap_rows ? max_trap_used : trap_rows - 1;
    for (int i = 0; i <= last; ++i) {
      if (trap_limits[static_cast<std::size_t>(i)].trap_attribute != trap_undefined) return true;
    }
    return false;
  }
  // Every row Undefined and the mark back to 0.
  void clear() {
    trap_limits.fill(trap_limit_entry{});
    max_trap_used = 0;
  }
};

inline constexpr std::array<std::string_view, 4> trap_attribute_names{
    "            ", "Undefined", "Read / Write", "Write Only"};

inline constexpr std::array<std::string_view, 12> memory_space_names{
    "", "", "Program", "External Data", "Internal Data", "Supervisor Program", "Supervisor Data",
    "Supervisor Stack", "User Program", "User Data", "User Stack", "I/O"};

// Each returns 1 when the access is legal, 0 when not; none changes or reports anything.
int chk_address(const machine& m, std::uint32_t address);
int chk_waddress(const machine& m, std::uint32_t address);
int chk_word_addr(const machine& m, std::uint32_t first, std::uint32_t second);
int chk_word_waddr(const machine& m, std::uint32_t first, std::uint32_t second);
int chk_sys_addr(const machine& m, std::uint32_t address);
int chk_sys_range(const machine& m, std::uint32_t first, std::uint32_t second);
int is_byte(std::uint32_t value);

}  // namespace vsim
