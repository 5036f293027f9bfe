// Memory traps and address checks.
#include "simulator/machine/traps.h"

#include <algorithm>

#include "simulator/machine/machine.h"

namespace vsim {

namespace {

// Rows 0 to max_trap_used, never past the table.
int last_row(const machine& m) { return std::clamp(m.traps.max_trap_used, -1, trap_rows - 1); }

// Reads in the spaces left out, such as 4 and 11, are allowed whatever the table holds.
bool read_trapped_space(std::int32_t space) {
  return space == 1 || space == 2 || space == 3 || (space >= 5 && space <= 10);
}

}  // namespace

int chk_address(const machine& m, std::uint32_t address) {
  // Masking comes before the range test: with a 16-bit mask, 0x18010 is checked as 0x8010.
  address &= m.target.address_mask;
  const std::int32_t space = m.flags.memory_space;
  if (!read_trapped_space(space)) return 1;
  // A negative mark makes last_row return -1, so no row is examined and the address is legal.
  for (int i = 0; i <= last_row(m); ++i) {
    const trap_limit_entry& t = m.traps.trap_limits[static_cast<std::size_t>(i)];
    if (t.trap_attribute == trap_undefined || t.trap_attribute == trap_write_only) continue;
    if (t.trap_space == static_cast<std::uint32_t>(space) && t.trap_low <= address && address <= t.trap_high) {
      return 0;
    }
  }
  return 1;
}

int chk_waddress(const machine& m, std::uint32_t address) {
  address &= m.target.address_mask;
  const std::int32_t space = m.flags.memory_space;
  if (space != 2 && space != 3) return 1;
  for (int i = 0; i <= last_row(m); ++i) {
    const trap_limit_entry& t = m.traps.trap_limits[static_cast<std::size_t>(i)];
    // Only Undefined rows are skipped, so a Write Only row refuses a write here while chk_address
    // lets the read pass.
    if (t.trap_attribute == trap_undefined) continue;
    if (t.trap_space == static_cast<std::uint32_t>(space) && t.trap_low <= address && address <= t.trap_high) {
      return 0;
    }
  }
  return 1;
}

// Each byte is masked and checked on its own, so a word at 0x0FFF and 0x1000 is refused when a
// trap starts at 0x1000.
int chk_word_addr(const machine& m, std::uint32_t first, std::uint32_t second) {
  return chk_address(m, first) && chk_address(m, second) ? 1 : 0;
}

int chk_word_waddr(const machine& m, std::uint32_t first, std::uint32_t second) {
  return chk_waddress(m, first) && chk_waddress(m, second) ? 1 : 0;
}

int chk_sys_addr(const machine& m, std::uint32_t address) {
  if (!m.sim_state.sys_stack_check) return 1;
  address &= m.target.address_mask;
  return m.sim_state.sys_stack_low <= address && address <= m.sim_state.sys_stack_high ? 1 : 0;
}

// Only the two ends are tested. That covers the bytes between as long as first is not above second
// after masking, because the stack limits form one unbroken range.
int chk_sys_range(const machine& m, std::uint32_t first, std::uint32_t second) {
  return chk_sys_addr(m, first) && chk_sys_addr(m, second) ? 1 : 0;
}

int is_byte(std::uint32_t value) {
  // Bits above the low 16 are ignored: 0xFF80, a sign-extended byte, passes, 0x100FF passes as
  // 0x00FF, and 0x0100 fails.
  const std::uint32_t high = value & 0xFF00;
  return high == 0 || high == 0xFF00 ? 1 : 0;
}

}  // namespace vsim
