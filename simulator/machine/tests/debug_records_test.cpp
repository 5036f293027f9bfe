// Tests of the debug-record field view and of the lookups that leave uncreated pages alone.
#include "simulator/machine/debug_records.h"

#include "simulator/machine/tests/machine_fixture.h"

namespace vsim::testing {
namespace {

// Every field lands in its own little-endian bytes, in record order.
TEST(debug_record_fields, FieldsHaveFixedByteOffsets) {
  const dcf_fields f{0x87, 0x0A, 0x04030201, 0x08070605, 0x0C0B0A09, 0x100F0E0D, 0x14131211};
  dcf_record r;
  encode_dcf(f, r);
  const std::array<std::uint8_t, 22> expected{0x87, 0x0A, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,
                                              12, 13, 14, 15, 16, 0x11, 0x12, 0x13, 0x14};
  EXPECT_EQ(r.bytes, expected);
  EXPECT_EQ(decode_dcf(r), f);
}

TEST_F(machine_foundation, PeekLeavesUncreatedPagesUncreated) {
  m.target.address_mask = 0xFFFFFF;
  EXPECT_FALSE(dcf_page_exists(m, 0x123456));
  EXPECT_EQ(peek_dcf(m, 0x123456), dcf_fields{});
  EXPECT_FALSE(dcf_page_exists(m, 0x123456));
  EXPECT_EQ(m.memory.claimed[0], 0);

  dcf_fields f;
  f.dcf_code = 2;
  f.dcf_line_number = 11;
  ASSERT_TRUE(store_dcf(m, 0x123456, f));
  EXPECT_TRUE(dcf_page_exists(m, 0x123456));
  EXPECT_TRUE(dcf_page_exists(m, 0x123000));  // same 2048-byte page
  EXPECT_FALSE(dcf_page_exists(m, 0x123456 + 0x800));
  EXPECT_EQ(peek_dcf(m, 0x123456), f);
  dcf_fields back;
  ASSERT_TRUE(fetch_dcf(m, 0x123456, back));
  EXPECT_EQ(back, f);
}

// A record survives its page's trip through the swap file, and peeking brings it back.
TEST_F(machine_foundation, PeekReadsSwappedOutPages) {
  m.target.address_mask = 0xFFFFFF;
  dcf_fields f;
  f.dcf_code = 99;
  f.dcf_address = 0x200;
  ASSERT_TRUE(store_dcf(m, 0x10, f));
  for (std::uint32_t n = 1; n <= 64; ++n) st_byte(m, n * 0x800, 1);
  ASSERT_EQ(m.memory.page_info[0].page_state, page_swapped_out);
  EXPECT_EQ(peek_dcf(m, 0x10), f);
}

}  // namespace
}  // namespace vsim::testing
