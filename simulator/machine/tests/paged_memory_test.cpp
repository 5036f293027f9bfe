// Tests of the paged memory: frame claims, eviction order, swap-file slots and sizes, debug records, failures.
#include "simulator/machine/paged_memory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "simulator/machine/tests/machine_fixture.h"

namespace vsim::testing {
namespace {

// Drives the byte, word, long and debug-record accessors of a machine, then inspects its page
// descriptors, frames, swap file and flags. The first touch of a page claims a descriptor and a
// frame; once 64 frames are taken, one more page pushes the least recently used one into the swap
// file. Tests that need swapping therefore touch at least 65 pages of 0x800 bytes, and widen
// address_mask to 24 bits first, because 16 bits reach only 32 pages. The failure tests alter a
// counter, a file descriptor or a directory name by hand and check what is reported and what still
// works.
std::int64_t swap_size(const machine& m) { return swap_file_size(m.memory.swap); }

// Gives an address a repeatable pattern, so a record can be checked later without keeping a copy.
// The cast keeps the low byte: address 4 starts with 29, 42, 55. Neighbouring bytes differ by 13
// modulo 256, so the pattern can't be mistaken for a cleared record.
dcf_record record_for(std::uint32_t address) {
  dcf_record r;
  for (std::size_t i = 0; i < r.bytes.size(); ++i) r.bytes[i] = static_cast<std::uint8_t>(address * 7 + i * 13 + 1);
  return r;
}

// The slot sizes of the swap file follow from the eviction order: least recently used
// first, a new slot at the first eviction, the same slot for every later one.
TEST_F(machine_foundation, SwapFileGrowsBySlotsInEvictionOrder) {
  m.target.address_mask = 0xFFFFFF;
  // Fills all 64 frames, page 0 being the oldest. The value n + 1 is never 0 here, so a page that
  // lost its data can't pass for a correct one.
  for (std::uint32_t n = 0; n < 64; ++n) st_byte(m, n * 0x800, n + 1);
  EXPECT_EQ(swap_size(m), 0);

  st_byte(m, 64 * 0x800, 65);
  // A slot takes 47104 = 2048 * 23 bytes, that is 23 for each address of the page.
  EXPECT_EQ(swap_size(m), 47104);  // page 0 in slot 0
  EXPECT_EQ(m.memory.page_info[0].swap_offset, 0);
  EXPECT_EQ(m.memory.page_info[0].page_state, page_swapped_out);

  // Page 0 has to come back from slot 0, and page 1, now the oldest, gets slot 1: 2 * 47104 =
  // 94208.
  EXPECT_EQ(gt_byte(m, 0), 1);
  EXPECT_EQ(swap_size(m), 94208);  // page 1 evicted to make room

  // Changes page 0 after its reload, so its copy in slot 0 is out of date and the next eviction
  // has to write it again.
  st_byte(m, 1, 0x55);
  // These 63 new pages evict pages 2 to 64, each for the first time: 2 + 63 = 65 slots. Page 0 was
  // used after page 64, so it is still in its frame when the loop ends.
  for (std::uint32_t n = 65; n < 128; ++n) st_byte(m, n * 0x800, n + 1);
  EXPECT_EQ(swap_size(m), 3061760);  // 65 slots

  st_byte(m, 128 * 0x800, 0);  // evicts page 0 into its old slot
  EXPECT_EQ(swap_size(m), 3061760);
  EXPECT_EQ(m.memory.page_info[0].swap_offset, 0);

  EXPECT_EQ(gt_byte(m, 0), 1);
  // The 0x55 was stored after the first swap-out, so reading it back shows that the second
  // eviction refreshed slot 0.
  EXPECT_EQ(gt_byte(m, 1), 0x55);
  EXPECT_EQ(gt_byte(m, 2 * 0x800), 3);
}

// Descriptors are handed out by time of touch, not by address: the read at 0x4000 gets descriptor
// 0 and the later store to the lower page at 0 gets descriptor 1. A read claims a page just as a
// store does, and -1 marks a descriptor still unclaimed.
TEST_F(machine_foundation, PagesClaimDescriptorsAndFramesInOrderOfFirstTouch) {
  EXPECT_EQ(gt_byte(m, 0x4000), 0);  // never written reads as 0
  st_byte(m, 0x0123, 7);
  EXPECT_EQ(m.memory.page_info[0].page_base, 0x4000);
  EXPECT_EQ(m.memory.page_info[0].page_frame, 0);
  EXPECT_EQ(m.memory.page_info[1].page_base, 0x0000);
  EXPECT_EQ(m.memory.page_info[1].page_frame, 1);
  EXPECT_EQ(m.memory.page_info[2].page_base, -1);
  EXPECT_EQ(m.flags.update_hex_window, 1);
}

TEST_F(machine_foundation, BytesAndDebugRecordsSurviveSwappingThroughManyPages) {
  m.target.address_mask = 0xFFFFFF;
  // 64 KiB of data and records spread over 128 pages, twice the frame pool.
  for (std::uint32_t i = 0; i < 0x10000; ++i) {
    const std::uint32_t a = i * 4;
    // The steps of 4 put 512 data bytes in each page. Byte and record go to the same address, so
    // both have to travel in the same swap slot.
    st_byte(m, a, (i * 31 + 7) & 0xFF);
    ASSERT_TRUE(put_dcf_record(m, a, record_for(a)));
  }
  EXPECT_GT(swap_size(m), 0);
  for (std::uint32_t i = 0; i < 0x10000; ++i) {
    const std::uint32_t a = i * 4;
    ASSERT_EQ(gt_byte(m, a), (i * 31 + 7) & 0xFF) << "address " << a;
    dcf_record r;
    ASSERT_TRUE(get_dcf_record(m, a, r));
    ASSERT_EQ(r, record_for(a)) << "address " << a;
    // The address after each written one was never stored to and must still read 0 after its page
    // has been swapped out and in.
    ASSERT_EQ(gt_byte(m, a + 1), 0);
  }
}

TEST_F(machine_foundation, AReusedFrameStartsWithClearedDebugRecords) {
  m.target.address_mask = 0xFFFFFF;
  dcf_record full;
  full.bytes.fill(0xAA);
  for (std::uint32_t a = 0; a < page_size; ++a) ASSERT_TRUE(put_dcf_record(m, a, full));
  // Pages 1 to 63 take the remaining frames, so page 64 is the first to evict, and page 0 is the
  // oldest.
  for (std::uint32_t n = 1; n <= 64; ++n) st_byte(m, n * 0x800, 1);  // page 64 takes page 0's frame
  ASSERT_EQ(m.memory.page_info[64].page_frame, 0);
  dcf_record r;
  // Checks all 2048 addresses of the page, because each one of them had a 0xAA record in this
  // frame before.
  for (std::uint32_t a = 64 * 0x800; a < 65 * 0x800; ++a) {
    ASSERT_TRUE(get_dcf_record(m, a, r));
    ASSERT_EQ(r, dcf_record{}) << "address " << a;
  }
  // The last address of page 0 brings the page back from the swap file, with the records that were
  // cleared from the frame for page 64.
  ASSERT_TRUE(get_dcf_record(m, 0x7FF, r));
  EXPECT_EQ(r, full);
}

// A reset memory reads and behaves as a new one: zeros, no debug records, descriptors and
// frames claimed again from the first, an empty swap file.
TEST_F(machine_foundation, AResetMemoryStartsAsANewOne) {
  m.target.address_mask = 0xFFFFFF;
  // Seventy pages are six more than the frames, so the reset has a swap file with content to empty
  // as well as claimed descriptors.
  for (std::uint32_t n = 0; n < 70; ++n) st_byte(m, n * 0x800 + 5, n + 1);
  ASSERT_TRUE(put_dcf_record(m, 0x805, record_for(0x805)));
  ASSERT_GT(swap_size(m), 0);
  ASSERT_EQ(reset_memory_pages(m), 1);
  EXPECT_EQ(swap_size(m), 0);
  // The claim counter is kept per memory space, and the one checked is that of the space now
  // selected.
  EXPECT_EQ(m.memory.claimed[static_cast<std::size_t>(m.flags.memory_space_index)], 0);
  EXPECT_EQ(gt_byte(m, 0x805), 0);
  dcf_record r;
  ASSERT_TRUE(get_dcf_record(m, 0x805, r));
  EXPECT_EQ(r, dcf_record{});
  EXPECT_EQ(m.memory.page_info[0].page_base, 0x800) << "the first page touched after the reset claims descriptor 0";
  // frame_page names the descriptor that owns the frame: it is 0 here although the page lies at
  // 0x800.
  EXPECT_EQ(m.memory.frames[0].frame_page, 0);
  for (std::uint32_t n = 0; n < 70; ++n) EXPECT_EQ(gt_byte(m, n * 0x800 + 5), 0) << n;
  st_byte(m, 0x10005, 0x42);
  EXPECT_EQ(gt_byte(m, 0x10005), 0x42);
}

TEST_F(machine_foundation, WordsAndLongsAreLittleEndianAndMaskedPerByte) {
  // The word also straddles two pages, the last and the first of the 64 KiB range, so its two
  // bytes must be located separately.
  st_word(m, 0xFFFF, 0x1234);
  EXPECT_EQ(gt_byte(m, 0xFFFF), 0x34);
  EXPECT_EQ(gt_byte(m, 0x0000), 0x12);  // the second byte wraps under the 16-bit mask
  EXPECT_EQ(gt_word(m, 0xFFFF), 0x1234);
  st_long(m, 0x200, 0x89ABCDEF);
  EXPECT_EQ(gt_byte(m, 0x200), 0xEF);
  EXPECT_EQ(gt_byte(m, 0x203), 0x89);
  EXPECT_EQ(gt_long(m, 0x200), 0x89ABCDEFu);
  // 0x12345 & 0xFFFF = 0x2345, so the store lands there.
  st_byte(m, 0x12345, 0x66);  // above the mask
  EXPECT_EQ(gt_byte(m, 0x2345), 0x66);
}

// The high byte of the address picks the bank: 0x1234 looks up entry 0x12, finds 3 and becomes
// 0x31234. The 16-bit mask is still set during the store, so masking the result would put the byte
// at 0x1234 instead. Switching translation off and widening the mask lets the last two reads tell
// these places apart.
TEST_F(machine_foundation, BankTranslationPutsTheBankAboveBit15WithoutMasking) {
  m.memory.bank_address_byte[0x12] = 3;
  m.flags.bank_translation = 1;
  st_byte(m, 0x1234, 0x77);
  EXPECT_EQ(gt_byte(m, 0x1234), 0x77);
  m.flags.bank_translation = 0;
  m.target.address_mask = 0xFFFFFF;
  EXPECT_EQ(gt_byte(m, 0x31234), 0x77);
  EXPECT_EQ(gt_byte(m, 0x1234), 0);
}

TEST_F(machine_foundation, AFullPageTableRefusesNewPagesButKeepsTheOthers) {
  st_byte(m, 0x100, 1);
  m.memory.claimed[0] = pages_per_space;  // as if every descriptor were claimed
  // 0x8000 lies in a page not touched before, so it needs a new descriptor and is refused, while
  // the page of 0x100 has its own already.
  st_byte(m, 0x8000, 9);
  EXPECT_EQ(last_message(), boxed("Out of Memory in Logical Page Table"));
  EXPECT_EQ(m.flags.mem_error, 1);
  EXPECT_EQ(m.flags.cmd_state, 1);
  EXPECT_TRUE(m.memory.memory_fault);
  EXPECT_EQ(get_dcf_ptr(m, 0x8000), nullptr);
  // A failure elsewhere does not silently drop stores to pages that exist.
  st_byte(m, 0x100, 2);
  EXPECT_EQ(gt_byte(m, 0x100), 2);
}

TEST_F(machine_foundation, ASwapWriteFailureStopsTheRunAndLosesNothing) {
  m.target.address_mask = 0xFFFFFF;
  for (std::uint32_t n = 0; n < 64; ++n) st_byte(m, n * 0x800, n + 1);
  const int real_fd = m.memory.swap.swap_fd;
  // A descriptor opened read-only makes the write of the evicted page fail. The real one is kept
  // aside and must be put back before any page can be swapped again.
  m.memory.swap.swap_fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
  st_byte(m, 64 * 0x800, 0x99);
  EXPECT_EQ(last_message(), boxed("Memory Error Swapping to Disk"));
  EXPECT_EQ(m.flags.cmd_state, 1);
  close(m.memory.swap.swap_fd);
  m.memory.swap.swap_fd = real_fd;
  // The 64 pages must still be in their frames: a page may be given up only after its write has
  // succeeded.
  for (std::uint32_t n = 0; n < 64; ++n) ASSERT_EQ(gt_byte(m, n * 0x800), n + 1);
  // The store that failed works when repeated, so the error doesn't block later evictions.
  st_byte(m, 64 * 0x800, 0x99);
  EXPECT_EQ(gt_byte(m, 64 * 0x800), 0x99);
}

TEST_F(machine_foundation, TwoSimulatorsInOneDirectoryHaveTheirOwnSwapFiles) {
  machine other;
  ASSERT_EQ(init_memory_pages(other), 1);
  EXPECT_NE(m.memory.swap.tmp_filename, other.memory.swap.tmp_filename);
  // rfind with start position 0 can match only at the beginning, which makes this a prefix test.
  EXPECT_EQ(m.memory.swap.tmp_filename.rfind(dir.path().string() + "/", 0), 0u);
  // The names are already unlinked, so the inodes are compared through the open descriptors.
  struct stat a {}, b {};
  ASSERT_EQ(fstat(m.memory.swap.swap_fd, &a), 0);
  ASSERT_EQ(fstat(other.memory.swap.swap_fd, &b), 0);
  EXPECT_NE(a.st_ino, b.st_ino);
  EXPECT_TRUE(dir.files().empty());  // unlinked at once

  m.target.address_mask = other.target.address_mask = 0xFFFFFF;
  // The 65th page makes each machine swap out its page 0. In a shared file both would use slot 0,
  // and one would read back the other's byte.
  for (std::uint32_t n = 0; n <= 64; ++n) {
    st_byte(m, n * 0x800, 0x11);
    st_byte(other, n * 0x800, 0x22);
  }
  EXPECT_EQ(gt_byte(m, 0), 0x11);
  EXPECT_EQ(gt_byte(other, 0), 0x22);
}

TEST(machine_foundation_SwapDirectory, TempThenTmpdirThenTmp) {
  struct env_case {
    const char* temp;
    const char* tmpdir;
    const char* expected;
  };
  // TEMP wins over TMPDIR, and /tmp is the last resort.
  const env_case cases[] = {
      {"/a", "/b", "/a"}, {nullptr, "/b", "/b"}, {"", "/b", "/b"}, {nullptr, nullptr, "/tmp"}, {"", "", "/tmp"},
  };
  for (const env_case& c : cases) {
    scoped_env temp("TEMP", c.temp);
    scoped_env tmpdir("TMPDIR", c.tmpdir);
    EXPECT_EQ(swap_directory(), c.expected);
  }
}

TEST(machine_foundation_SwapDirectory, AnUncreatableSwapFileIsReported) {
  testkit::ScratchDir dir;
  const std::string missing = (dir / "no-such-dir").string();
  scoped_env temp("TEMP", missing.c_str());
  machine m;
  std::string printed;
  // The hook must be in place before init_memory_pages, as the failure is reported through
  // console_print during that call. The name appears with its X's still unreplaced.
  m.hooks.console_print = [&](machine&, std::string_view text) { printed += text; };
  EXPECT_EQ(init_memory_pages(m), 0);
  EXPECT_EQ(printed, "Can't Create Simulator Memory Swap File : '" + missing + "/vsim-XXXXXX.mem'\n");
}

}  // namespace
}  // namespace vsim::testing
