// Paged memory records: page descriptors, the 64-frame pool, the page index, the resident-page table and the last-page cache.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "simulator/machine/swap_file.h"

namespace vsim {

inline constexpr std::uint32_t page_size = 2048;
inline constexpr int page_shift = 11;
inline constexpr int page_spaces = 5;
inline constexpr int pages_per_space = 8192;
inline constexpr int frame_count = 64;
inline constexpr std::size_t dcf_record_size = 22;
inline constexpr std::size_t page_dcf_bytes = page_size * dcf_record_size;  // 45056
inline constexpr std::size_t swap_slot_size = page_size + page_dcf_bytes;   // 47104

// The per-byte debug record kept beside every byte of simulated memory (its fields are
// the C layer's business; here it is 22 bytes).
struct dcf_record {
  std::array<std::uint8_t, dcf_record_size> bytes{};
  bool operator==(const dcf_record&) const = default;
};
static_assert(sizeof(dcf_record) == dcf_record_size);
static_assert(std::is_trivially_copyable_v<dcf_record>);

inline constexpr std::uint8_t page_swapped_out = 0;
inline constexpr std::uint8_t page_resident = 1;
inline constexpr std::uint8_t page_never_loaded = 3;

struct page_descriptor {
  std::uint8_t page_state = page_never_loaded;
  std::uint16_t page_frame = 0xFFFF;
  std::int64_t page_base = -1;    // -1 while the descriptor is free
  std::int64_t swap_offset = -1;  // -1 until the page has been written out once
};

struct memory_frame {
  std::vector<std::uint8_t> data;  // page_size bytes once the frame is first used
  std::vector<dcf_record> dcf;     // page_size records beside them
  std::int32_t frame_page = -1;    // descriptor index (into page_info) of the page held
  std::uint64_t frame_stamp = 0;   // use_counter at the last access
  bool in_use = false;             // the frame holds a page
  bool dirty = false;              // changed since it was loaded
};

// Page number (address >> 11, up to 21 bits) to descriptor, in lazily made chunks.
struct page_index {
  static constexpr int chunk_bits = 11;
  static constexpr std::uint32_t no_page = 0xFFFF;
  std::array<std::unique_ptr<std::array<std::uint16_t, 1u << chunk_bits>>, 1u << (32 - page_shift - chunk_bits)> chunks;
};

// Where a resident page's bytes are: its frame and the frame's byte array.
struct resident_page {
  memory_frame* frame = nullptr;  // null while the page is not in a frame
  std::uint8_t* bytes = nullptr;
};

// The resident-page table covers the pages of 24-bit translated addresses in every space;
// pages above are found through the page index only.
inline constexpr std::uint32_t resident_table_pages = 1u << (24 - page_shift);  // 8192

struct paged_memory {
  std::vector<page_descriptor> page_info;  // page_spaces x pages_per_space, empty until init_memory_pages
  std::array<int, page_spaces> claimed{};  // descriptors claimed so far per space (a dense prefix)
  std::array<page_index, page_spaces> index;
  std::array<memory_frame, frame_count> frames;
  std::uint64_t use_counter = 1;
  std::array<std::uint8_t, 256> bank_address_byte{};
  // Space x page (below resident_table_pages) to the frame that holds it: filled when a page
  // is found in or brought into a frame, cleared when the page leaves it. Empty until
  // init_memory_pages.
  std::vector<resident_page> resident;
  // The page looked up last: its space, page number and descriptor.
  int cached_space = -1;
  std::uint32_t cached_page = 0;
  std::int32_t cached_descriptor = -1;
  // Set when an access found no frame (errors 8 and 274); cleared by whoever watches it.
  bool memory_fault = false;
  // Error 8 (no page descriptor left) has been shown since the last load or reset: later
  // accesses that find none fail without showing it again.
  bool page_table_full_shown = false;
  swap_file swap;
};

}  // namespace vsim
