// Debug records by their type byte: 0x0E and 0x10 have fixed lengths, every other type the
// layout of a debug symbol (name, fixed part, then the optional parts its flag bytes select).
#include "librarian/debug_block.h"

namespace vlib {
namespace {

constexpr std::uint8_t type_list_reloc = 0x0E;
constexpr std::uint8_t type_list_extern = 0x10;
constexpr std::size_t symbol_fixed_part = 13;     // behind the name: nine flag bytes first
constexpr std::size_t list_reloc_fixed_part = 6;
constexpr std::size_t list_extern_part = 38;
// Flag bytes behind the name that select the optional parts.
constexpr std::size_t text_flags = 3;             // bit 0: a length byte and that many bytes
constexpr std::size_t debug_flags = 6;            // bits 2, 3 and 4 below
constexpr std::uint8_t text_part = 0x01;
constexpr std::uint8_t one_byte_part = 0x04;
constexpr std::uint8_t counted_part = 0x08;
constexpr std::uint8_t item_list_part = 0x10;     // 4-byte items up to an all-zero one

}  // namespace

std::size_t debug_record_length(const std::uint8_t* p, std::size_t avail, unsigned half_seg,
                                unsigned half_addr) {
  if (avail == 0) return 0;
  const std::size_t halves = half_seg + half_addr;
  std::size_t n = 1;
  auto need = [&](std::size_t k) { return n + k <= avail; };
  switch (p[0]) {
    case debug_end: return 1;
    case type_list_reloc: n += halves + list_reloc_fixed_part; return n <= avail ? n : 0;
    case type_list_extern: n += list_extern_part; return n <= avail ? n : 0;
    default: break;
  }
  if (!need(1)) return 0;
  const std::size_t name_length = p[n++];
  if (!need(name_length + halves + symbol_fixed_part)) return 0;
  const std::size_t flags = n + name_length;
  n = flags + halves + symbol_fixed_part;
  if (p[flags + text_flags] & text_part) {
    if (!need(1)) return 0;
    const std::size_t len = p[n++];
    if (!need(len)) return 0;
    n += len;
  }
  const std::uint8_t debug = p[flags + debug_flags];
  if (debug & one_byte_part) {
    if (!need(1)) return 0;
    ++n;
  }
  if (debug & counted_part) {
    if (!need(1)) return 0;
    const std::size_t len = p[n++];
    if (!need(len)) return 0;
    n += len;
  }
  if (debug & item_list_part) {
    while (true) {
      if (!need(4)) return 0;
      const bool zero = (p[n] | p[n + 1] | p[n + 2] | p[n + 3]) == 0;
      n += 4;
      if (zero) break;
    }
  }
  return n;
}

std::size_t debug_block_length(const std::uint8_t* p, std::size_t avail, unsigned half_seg,
                               unsigned half_addr) {
  std::size_t at = 0;
  while (at < avail) {
    const std::size_t len = debug_record_length(p + at, avail - at, half_seg, half_addr);
    if (len == 0) return 0;
    const bool end = p[at] == debug_end;
    at += len;
    if (end) return at;
  }
  return 0;
}

}  // namespace vlib
