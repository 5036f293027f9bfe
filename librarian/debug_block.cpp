// Debug records by their type byte: 0x0E and 0x10 have fixed lengths, every other type the
// layout of a debug symbol (name, fixed part, then the optional parts its flag bytes select).
#include "librarian/debug_block.h"

#include "formats/object_module.h"

namespace vlib {
namespace {

constexpr std::size_t symbol_fixed_part = 13;  // behind the name: the nine flag bytes first
constexpr std::size_t list_reloc_fixed_part = 6;
constexpr std::size_t list_extern_part = 38;

}  // namespace

std::size_t debug_record_length(const std::uint8_t* p, std::size_t avail, unsigned half_seg,
                                unsigned half_addr) {
  if (avail == 0) return 0;
  const std::size_t halves = half_seg + half_addr;
  std::size_t n = 1;
  auto need = [&](std::size_t k) { return n + k <= avail; };
  switch (p[0]) {
    case objfmt::rec_end_module: return 1;
    case objfmt::rec_list_reloc: n += halves + list_reloc_fixed_part; return n <= avail ? n : 0;
    case objfmt::rec_list_extern: n += list_extern_part; return n <= avail ? n : 0;
    default: break;
  }
  if (!need(1)) return 0;
  const std::size_t name_length = p[n++];
  if (!need(name_length + halves + symbol_fixed_part)) return 0;
  // The symbol record's flag bytes 46 to 54 follow the name.
  const std::uint8_t* flags = p + n + name_length;
  auto flag = [flags](std::size_t byte) { return flags[byte - objfmt::flag_byte::first]; };
  n += name_length + halves + symbol_fixed_part;
  if (flag(objfmt::flag_byte::state) & objfmt::state::source_position) {
    if (!need(1)) return 0;
    const std::size_t len = p[n++];
    if (!need(len)) return 0;
    n += len;
  }
  const std::uint8_t debug = flag(objfmt::flag_byte::debug);
  if (debug & objfmt::debug::extra_byte) {
    if (!need(1)) return 0;
    ++n;
  }
  if (debug & objfmt::debug::text) {
    if (!need(1)) return 0;
    const std::size_t len = p[n++];
    if (!need(len)) return 0;
    n += len;
  }
  if (debug & objfmt::debug::items) {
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
    const bool end = p[at] == objfmt::rec_end_module;
    at += len;
    if (end) return at;
  }
  return 0;
}

}  // namespace vlib
