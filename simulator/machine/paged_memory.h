// Paged simulated memory: address translation, page lookup with a last-page cache, byte/word/long access.
#pragma once

#include <cstdint>

#include "simulator/machine/machine.h"

namespace vsim {

// Allocates the page table and creates the swap file; 1 on success, 0 on failure (the swap
// failure prints "Can't Create Simulator Memory Swap File : '%s'\n").
int init_memory_pages(machine& m);

// Bank translation (bank number into bits 16-23, no mask) or the address mask.
inline std::uint32_t translate_address(const machine& m, std::uint32_t address) {
  if (m.flags.bank_translation) {
    return address | (static_cast<std::uint32_t>(m.memory.bank_address_byte[(address >> 8) & 0xFF]) << 16);
  }
  return address & m.target.address_mask;
}

// The frame holding a translated address's page, swapping it in when needed; null after
// error 8 or 274. The slow path handles everything but a hit on the last page.
memory_frame* find_frame_slow(machine& m, std::uint32_t translated);

inline memory_frame* find_frame(machine& m, std::uint32_t translated) {
  paged_memory& mem = m.memory;
  if (mem.cached_space == m.flags.memory_space_index && mem.cached_page == (translated >> page_shift)) {
    const page_descriptor& d = mem.page_info[static_cast<std::size_t>(mem.cached_descriptor)];
    if (d.page_state == page_resident) {
      memory_frame& f = mem.frames[d.page_frame];
      f.frame_stamp = mem.use_counter++;
      return &f;
    }
  }
  return find_frame_slow(m, translated);
}

inline std::uint8_t mem32_gt_byte(machine& m, std::uint32_t address) {
  const std::uint32_t a = translate_address(m, address);
  memory_frame* f = find_frame(m, a);
  return f ? f->data[a & (page_size - 1)] : 0;
}

inline void mem32_st_byte(machine& m, std::uint32_t address, std::uint32_t value) {
  const std::uint32_t a = translate_address(m, address);
  m.flags.update_hex_window = 1;
  memory_frame* f = find_frame(m, a);
  if (!f) return;  // the error has been raised and the run stopped
  f->data[a & (page_size - 1)] = static_cast<std::uint8_t>(value);
  f->dirty = true;
}

inline std::uint16_t mem32_gt_word(machine& m, std::uint32_t address) {
  const std::uint32_t lo = mem32_gt_byte(m, address);
  const std::uint32_t hi = mem32_gt_byte(m, address + 1);
  return static_cast<std::uint16_t>(lo | (hi << 8));
}

inline std::uint32_t mem32_gt_long(machine& m, std::uint32_t address) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | mem32_gt_byte(m, address + static_cast<std::uint32_t>(i));
  return value;
}

inline void mem32_st_word(machine& m, std::uint32_t address, std::uint32_t value) {
  mem32_st_byte(m, address, value & 0xFF);
  mem32_st_byte(m, address + 1, (value >> 8) & 0xFF);
}

inline void mem32_st_long(machine& m, std::uint32_t address, std::uint32_t value) {
  for (std::uint32_t i = 0; i < 4; ++i) mem32_st_byte(m, address + i, (value >> (8 * i)) & 0xFF);
}

// The debug record of an address (bank translation, no mask: callers pass masked addresses),
// or null when the page could not be had. Valid only until the next memory access.
dcf_record* get_dcf_ptr(machine& m, std::uint32_t address);
// Copying forms of the same, safe across later accesses; false when the page could not be had.
bool get_dcf_record(machine& m, std::uint32_t address, dcf_record& out);
bool put_dcf_record(machine& m, std::uint32_t address, const dcf_record& record);

}  // namespace vsim
