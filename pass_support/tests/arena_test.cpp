// Tests of the allocators and the arena.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "pass_support/arena.h"
#include "pass_support/compiler_state.h"

namespace pass_support {
namespace {

// Each test starts from a zeroed state on which only init_op_sys has run, so the first small
// request has to open a block. The tests watch pool_bytes_left, pool_next_ptr and arena_blocks to
// tell which block served a request.
class Arena : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    init_op_sys();
  }
  void TearDown() override { reset_state(); }
  // Bound once, before SetUp runs. The tests go on reading it after reset_state, so the reset has
  // to clear the record in place.
  compiler_state& s = state();
};

// Signed distance in bytes from a to b, meaningful only when both lie in the same block.
std::ptrdiff_t distance(void* a, void* b) { return static_cast<std::byte*>(b) - static_cast<std::byte*>(a); }

TEST_F(Arena, SmallRequestsShareABlock) {
  struct Case {
    std::size_t n;
    std::ptrdiff_t step;  // size + 4
  };
  // A request is rounded up to a multiple of four, with 0 counted as 4, and 4 bytes are added: 5
  // becomes 8, so the step is 12.
  const Case cases[] = {{1, 8}, {0, 8}, {3, 8}, {4, 12}, {5, 12}, {7, 12}, {8, 16}, {100, 108}};
  for (const Case& c : cases) {
    // A fresh pool for each case, so that pool_bytes_left reflects just the two requests below.
    reset_state();
    init_op_sys();
    void* a = mem_pool_alloc(c.n);
    void* b = mem_pool_alloc(c.n);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(distance(a, b), c.step) << "n = " << c.n;
    EXPECT_EQ(s.pool_bytes_left, arena_block_size - 2 * static_cast<std::size_t>(c.step)) << c.n;
  }
}

TEST_F(Arena, LargeRequestsGetTheirOwnBlock) {
  // 0x3FF8 is the smallest request that no longer fits: it rounds to 0x3FFC and needs 0x4000, one
  // byte more than a block of 0x3FFF.
  for (std::size_t n : {std::size_t{0x3FF8}, std::size_t{0x3FFB}, std::size_t{0x3FFF}, std::size_t{0x5000}}) {
    void* first = mem_pool_alloc(1);
    ASSERT_NE(first, nullptr);
    std::byte* next = s.pool_next_ptr;
    const std::size_t left = s.pool_bytes_left;
    const std::size_t blocks = s.arena_blocks.size();

    auto* big = static_cast<std::byte*>(mem_pool_alloc(n));
    ASSERT_NE(big, nullptr) << n;
    std::memset(big, 0xAB, n);  // the whole request is usable
    EXPECT_EQ(s.pool_next_ptr, next) << n;
    EXPECT_EQ(s.pool_bytes_left, left) << n;
    EXPECT_EQ(s.arena_blocks.size(), blocks + 1) << n;
    EXPECT_EQ(distance(first, mem_pool_alloc(1)), 8) << "the current block goes on after " << n;
  }
}

TEST_F(Arena, RequestFillingABlockExactly) {
  // 0x3FF7 -> size 0x3FF8, need 0x3FFC: fits a fresh block; 3 bytes stay.
  void* p = mem_pool_alloc(0x3FF7);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(s.pool_bytes_left, 3u);
  EXPECT_EQ(s.arena_blocks.size(), 1u);
  // The next request opens a fresh block and abandons the 3 bytes.
  void* q = mem_pool_alloc(1);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(s.arena_blocks.size(), 2u);
  EXPECT_EQ(s.pool_bytes_left, arena_block_size - 8);
}

TEST_F(Arena, NoSixteenBitTruncation) {
  auto* p = static_cast<std::byte*>(mem_pool_alloc(0x10004));
  ASSERT_NE(p, nullptr);
  std::memset(p, 0x5A, 0x10004);  // would overrun an 8-byte block
  EXPECT_EQ(s.mem_error, 0);
}

TEST_F(Arena, StickyMemError) {
  void* a = mem_pool_alloc(1);
  ASSERT_NE(a, nullptr);
  // Room is left, so the null results below come from the flag and not from a full block.
  ASSERT_GT(s.pool_bytes_left, 100u);
  s.mem_error = 1;
  EXPECT_EQ(mem_pool_alloc(1), nullptr);
  EXPECT_EQ(mem_pool_alloc(0x5000), nullptr);
  EXPECT_EQ(s.mem_error, 1);
}

TEST_F(Arena, UnrepresentableSizeIsRefused) {
  // Rounding SIZE_MAX up to a multiple of four would wrap to 0, and so would SIZE_MAX - 2 below.
  EXPECT_EQ(mem_pool_alloc(SIZE_MAX), nullptr);
  EXPECT_EQ(s.mem_error, 1);
  // Cleared by hand, since the flag is sticky; the second check then shows that mem_malloc4 sets
  // it itself.
  s.mem_error = 0;
  EXPECT_EQ(mem_malloc4(SIZE_MAX - 2), nullptr);
  EXPECT_EQ(s.mem_error, 1);
}

TEST_F(Arena, InitOpSysEmptiesThePool) {
  mem_pool_alloc(1);
  init_op_sys();
  EXPECT_EQ(s.pool_bytes_left, 0u);
  mem_pool_alloc(1);
  // The first block stays on the list although its remainder was given up; reset_state is what
  // releases it.
  EXPECT_EQ(s.arena_blocks.size(), 2u);
}

TEST_F(Arena, HostAllocators) {
  void* p = mem_malloc(10);
  ASSERT_NE(p, nullptr);
  std::memset(p, 1, 10);
  mem_free(p);
  void* z = mem_malloc(0);
  EXPECT_NE(z, nullptr);
  mem_free(z);
  for (std::size_t n : {0u, 1u, 3u, 4u, 7u, 8u}) {
    auto* q = static_cast<std::byte*>(mem_malloc4(n));
    ASSERT_NE(q, nullptr);
    std::memset(q, 2, (n | 3) + 1);  // the rounded size is usable
    mem_free(q);
  }
  EXPECT_EQ(s.mem_error, 0);
  // Memory from mem_malloc and mem_malloc4 is not listed in the arena, so the caller has to free
  // it.
  EXPECT_TRUE(s.arena_blocks.empty());
}

TEST_F(Arena, ResetReleasesBlocks) {
  mem_pool_alloc(1);
  mem_pool_alloc(0x5000);
  EXPECT_EQ(s.arena_blocks.size(), 2u);
  reset_state();
  EXPECT_TRUE(s.arena_blocks.empty());
  EXPECT_EQ(s.pool_bytes_left, 0u);
}

}  // namespace
}  // namespace pass_support
