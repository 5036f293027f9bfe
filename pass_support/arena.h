// Allocators sharing the sticky failure flag `mem_error`, and the never-freed arena.
#pragma once

#include <cstddef>

namespace pass_support {

// The host allocation of n bytes (at least one byte is taken for n = 0). On failure sets
// state().mem_error to 1 and returns nullptr. The caller owns the block (release with mem_free).
void* mem_malloc(std::size_t n);
// The host allocation of (n | 3) + 1 bytes: the next multiple of 4 above n. On failure (also
// when that size cannot be represented) sets mem_error and returns nullptr. Caller-owned.
void* mem_malloc4(std::size_t n);
// Release a block from mem_malloc or mem_malloc4. Never pass an arena block.
void mem_free(void* p);

// The arena. Each request takes size = (n | 3) + 1 bytes followed by 4 spare bytes
// (need = size + 4) from the current 0x3FFF-byte block. A request whose size or need exceeds
// the block size gets a block of its own (size + 4 bytes) and leaves the current block as it
// is; otherwise, when the current block has less than need left, a fresh block is opened and
// the rest of the old one is abandoned. There is no 16-bit truncation of n.
// Returns nullptr at once while mem_error is set, and sets mem_error when the host refuses
// memory. Nothing taken from the arena is freed before the state is (reset_state / exit).
void* mem_pool_alloc(std::size_t n);

}  // namespace pass_support
