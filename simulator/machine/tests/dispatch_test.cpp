// Tests of the per-chip opcode dispatch: every entry says what the instruction table's row says on that chip.
#include "simulator/machine/dispatch.h"

#include <gtest/gtest.h>

namespace vsim::testing {
namespace {

TEST(dispatch, every_opcode_on_every_chip_code_matches_its_row) {
  // Bare numbers stand beside the four named chips, so dispatch_for() must also give those codes a
  // table that agrees with cycles_on() and chip_has().
  const std::uint32_t chips[] = {0, chip_6502, chip_r65c02, chip_w65c02, chip_6501, 5, 7, 8, 200};
  for (std::uint32_t chip : chips) {
    const chip_dispatch& table = dispatch_for(chip);
    for (int opcode = 0; opcode < 256; ++opcode) {
      SCOPED_TRACE(::testing::Message() << "chip " << chip << " opcode " << opcode);
      const dispatch_entry& d = table[static_cast<std::size_t>(opcode)];
      const op_entry* row = find_op(static_cast<std::uint8_t>(opcode));
      EXPECT_EQ(d.row, row);
      if (!row) {
        // An opcode without a row still has length 1, and the continue keeps the null row from
        // being dereferenced below.
        EXPECT_EQ(d.length, 1);
        EXPECT_FALSE(d.allowed);
        continue;
      }
      EXPECT_EQ(d.routine, row->routine);
      EXPECT_EQ(d.length, 1 + mode_operand_bytes[row->mode]);
      EXPECT_EQ(d.base_cycles, cycles_on(*row, chip).base);
      EXPECT_EQ(d.page_penalty, cycles_on(*row, chip).page_penalty);
      EXPECT_EQ(d.allowed, chip_has(*row, chip));
    }
  }
}

// Uses literal values, where the test above only compares the dispatch with the helpers. JMP
// (abs), 0x6C, takes 5 cycles on the 6502 and 6 on the R65C02.
TEST(dispatch, the_four_chips_differ_where_the_table_says) {
  struct case_ {
    std::uint32_t chip;
    std::uint8_t opcode;
    bool allowed;
    std::uint8_t cycles;
  };
  const case_ cases[] = {
      {chip_6502, 0xDA, false, 3},   {chip_r65c02, 0xDA, true, 3}, {chip_w65c02, 0x07, false, 5},
      {chip_6501, 0x07, true, 5},    {chip_6502, 0x6C, true, 5},   {chip_r65c02, 0x6C, true, 6},
      {chip_6501, 0x1E, true, 7},    {chip_w65c02, 0x1E, true, 6},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(::testing::Message() << "chip " << c.chip << " opcode " << int{c.opcode});
    const dispatch_entry& d = dispatch_for(c.chip)[c.opcode];
    EXPECT_EQ(d.allowed, c.allowed);
    // Cycles of a refused opcode are not compared, so the 3 given for 0xDA on the 6502 has no
    // effect.
    if (c.allowed) {
      EXPECT_EQ(d.base_cycles, c.cycles);
    }
  }
}

}  // namespace
}  // namespace vsim::testing
