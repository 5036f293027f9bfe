// Paged simulated memory: address translation, page lookup through the resident-page table, byte/word/long access.
#pragma once

#include <cstdint>

#include "simulator/machine/machine.h"

namespace vsim {

// Allocates the page table and creates the swap file; 1 on success, 0 on failure (the swap
// failure prints "Can't Create Simulator Memory Swap File : '%s'\n").
int init_memory_pages(machine& m);

// Returns the memory to the state init_memory_pages leaves (every page never loaded, no frame
// in use, an empty swap file), touching only the descriptors, rows and frames used since and
// keeping the tables, the frames' buffers and the swap file. Falls back to init_memory_pages
// when that has not run; its result.
int reset_memory_pages(machine& m);

// Bank translation (bank number into bits 16-23, no mask) or the address mask.
inline std::uint32_t translate_address(const machine& m, std::uint32_t address) {
  if (m.flags.bank_translation) {
    return address | (static_cast<std::uint32_t>(m.memory.bank_address_byte[(address >> 8) & 0xFF]) << 16);
  }
  return address & m.target.address_mask;
}

// The frame holding a translated address's page, swapping it in when needed; null after
// error 8 or 274. The slow path handles everything the resident-page table does not.
memory_frame* find_frame_slow(machine& m, std::uint32_t translated);

// The resident-page table's row for a translated address in the current space, or null when
// the address lies outside what the table covers.
inline resident_page* resident_row(machine& m, std::uint32_t translated) {
  const auto space = static_cast<std::uint32_t>(m.flags.memory_space_index);
  const std::uint32_t page = translated >> page_shift;
  paged_memory& mem = m.memory;
  if (space >= page_spaces || page >= resident_table_pages || mem.resident.empty()) return nullptr;
  return &mem.resident[space * resident_table_pages + page];
}

// Every access stamps the frame it used (least recently used frames are evicted first).
inline memory_frame* find_frame(machine& m, std::uint32_t translated) {
  const resident_page* row = resident_row(m, translated);
  if (row && row->frame) {
    row->frame->frame_stamp = m.memory.use_counter++;
    return row->frame;
  }
  return find_frame_slow(m, translated);
}

// find_byte for a page the resident-page table does not show in a frame (out of line, so that
// the inline paths stay small).
std::uint8_t* find_byte_slow(machine& m, std::uint32_t translated, bool for_write);

// The byte of a translated address, or null after error 8 or 274; marks the frame changed
// when for_write. Valid until the next memory access.
inline std::uint8_t* find_byte(machine& m, std::uint32_t translated, bool for_write) {
  const resident_page* row = resident_row(m, translated);
  if (row && row->frame) {
    row->frame->frame_stamp = m.memory.use_counter++;
    if (for_write) row->frame->dirty = true;
    return row->bytes + (translated & (page_size - 1));
  }
  return find_byte_slow(m, translated, for_write);
}

// The current space's rows of the resident-page table, for an instruction whose addresses
// need no bank translation and whose masked addresses stay below 24 bits; null otherwise.
inline resident_page* direct_view(machine& m) {
  const auto space = static_cast<std::uint32_t>(m.flags.memory_space_index);
  paged_memory& mem = m.memory;
  if (m.flags.bank_translation || (m.target.address_mask >> 24) != 0 || space >= page_spaces || mem.resident.empty()) {
    return nullptr;
  }
  return &mem.resident[space * resident_table_pages];
}

// The byte of an address through a direct view (the same page, stamps and faults as find_byte).
[[gnu::always_inline]] inline std::uint8_t* view_byte(machine& m, resident_page* view, std::uint32_t address, bool for_write) {
  const std::uint32_t a = address & m.target.address_mask;
  const resident_page& row = view[a >> page_shift];
  if (row.frame) {
    row.frame->frame_stamp = m.memory.use_counter++;
    if (for_write) row.frame->dirty = true;
    return row.bytes + (a & (page_size - 1));
  }
  return find_byte_slow(m, a, for_write);
}

inline std::uint8_t mem32_gt_byte(machine& m, std::uint32_t address) {
  const std::uint8_t* b = find_byte(m, translate_address(m, address), false);
  return b ? *b : 0;
}

inline void mem32_st_byte(machine& m, std::uint32_t address, std::uint32_t value) {
  const std::uint32_t a = translate_address(m, address);
  m.flags.update_hex_window = 1;
  std::uint8_t* b = find_byte(m, a, true);
  if (!b) return;  // the error has been raised and the run stopped
  *b = static_cast<std::uint8_t>(value);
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
