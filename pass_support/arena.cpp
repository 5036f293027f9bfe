// Allocators with the shared failure flag and the block arena that never frees.
#include "pass_support/arena.h"

#include <cstdlib>
#include <limits>

#include "pass_support/compiler_state.h"

namespace pass_support {

namespace {

constexpr std::size_t k_spare_bytes = 4;

// (n | 3) + 1, or 0 when that does not fit in size_t (with the spare bytes).
std::size_t rounded_size(std::size_t n) {
  if (n > std::numeric_limits<std::size_t>::max() - 2 * k_spare_bytes) return 0;
  return (n | 3) + 1;
}

void* keep_block(void* p) {
  if (p != nullptr) state().arena_blocks.emplace_back(p);
  return p;
}

}  // namespace

void* mem_malloc(std::size_t n) {
  void* p = std::malloc(n == 0 ? 1 : n);
  if (p == nullptr) state().mem_error = 1;
  return p;
}

void* mem_malloc4(std::size_t n) {
  const std::size_t size = rounded_size(n);
  if (size == 0) {
    state().mem_error = 1;
    return nullptr;
  }
  return mem_malloc(size);
}

void mem_free(void* p) { std::free(p); }

void* mem_pool_alloc(std::size_t n) {
  compiler_state& s = state();
  if (s.mem_error) return nullptr;
  const std::size_t size = rounded_size(n);
  if (size == 0) {
    s.mem_error = 1;
    return nullptr;
  }
  const std::size_t need = size + k_spare_bytes;
  if (need <= s.pool_bytes_left) {
    std::byte* p = s.pool_next_ptr;
    s.pool_next_ptr += need;
    s.pool_bytes_left -= need;
    return p;
  }
  if (size > arena_block_size || need > arena_block_size) {
    // A block of its own: size + 4 bytes, as mem_malloc4(size) gives.
    return keep_block(mem_malloc4(size));
  }
  auto* block = static_cast<std::byte*>(keep_block(mem_malloc(arena_block_size)));
  if (block == nullptr) return nullptr;
  s.pool_next_ptr = block + need;
  s.pool_bytes_left = arena_block_size - need;
  return block;
}

}  // namespace pass_support
