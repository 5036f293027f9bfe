// The length rule by which the librarian copies a module's debug block record by record.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vlib {

// Length, type byte included, of the debug record at p with avail bytes readable; 0 when it
// runs past them. half_seg and half_addr are half the library's segment and address sizes.
std::size_t debug_record_length(const std::uint8_t* p, std::size_t avail, unsigned half_seg,
                                unsigned half_addr);
// Length of the debug block at p up to and including its closing 0x7F; 0 when it does not end
// within avail bytes.
std::size_t debug_block_length(const std::uint8_t* p, std::size_t avail, unsigned half_seg,
                               unsigned half_addr);

}  // namespace vlib
