// Tests of the trap table checks, the system stack check and is_byte.
#include "simulator/machine/traps.h"

#include "simulator/machine/tests/machine_fixture.h"

namespace vsim::testing {
namespace {

TEST_F(machine_foundation, TrapRowsDecideReadsAndWrites) {
  struct trap_case {
    std::uint32_t attribute;
    std::uint32_t trap_space;
    std::int32_t memory_space;
    std::int32_t max_used;
    std::uint32_t address;
    int read_ok;
    int write_ok;
  };
  const trap_case cases[] = {
      {trap_undefined, 2, 2, 0, 0x8000, 1, 1},   // empty table
      {trap_read_write, 2, 2, 0, 0x8000, 0, 0},  // first byte
      {trap_read_write, 2, 2, 0, 0x80FF, 0, 0},  // last byte
      {trap_read_write, 2, 2, 0, 0x7FFF, 1, 1},
      {trap_read_write, 2, 2, 0, 0x8100, 1, 1},
      {trap_read_write, 2, 2, 0, 0x18010, 0, 0},  // masked to 16 bits first
      {trap_write_only, 2, 2, 0, 0x8010, 1, 0},
      {0, 2, 2, 0, 0x8010, 0, 0},                // an unknown attribute acts as Read / Write
      {trap_read_write, 2, 2, -1, 0x8010, 1, 1},  // no row examined
      {trap_read_write, 3, 2, 0, 0x8010, 1, 1},   // another space's range
      {trap_read_write, 4, 4, 0, 0x8010, 1, 1},   // Internal Data is never trapped
      {trap_read_write, 3, 3, 0, 0x8010, 0, 0},
      {trap_read_write, 5, 5, 0, 0x8010, 0, 1},  // writes are trapped in 2 and 3 only
      {trap_write_only, 11, 11, 0, 0x8010, 1, 1},
  };
  for (const trap_case& c : cases) {
    m.traps.clear();
    m.traps.trap_limits[0] = {c.attribute, c.trap_space, 4, 0x8000, 0x80FF};
    m.traps.max_trap_used = c.max_used;
    m.flags.memory_space = c.memory_space;
    EXPECT_EQ(chk_address(m, c.address), c.read_ok) << std::hex << c.address << " attr " << c.attribute;
    EXPECT_EQ(chk_waddress(m, c.address), c.write_ok) << std::hex << c.address << " attr " << c.attribute;
  }
}

TEST_F(machine_foundation, RowsAboveTheMarkAreNotExamined) {
  m.traps.trap_limits[3] = {trap_read_write, 2, 4, 0x1000, 0x1FFF};
  m.traps.max_trap_used = 2;
  EXPECT_EQ(chk_address(m, 0x1000), 1);
  m.traps.max_trap_used = 3;
  EXPECT_EQ(chk_address(m, 0x1000), 0);
  m.traps.max_trap_used = 999;  // a bad mark never reads past the table
  EXPECT_EQ(chk_address(m, 0x1000), 0);
  EXPECT_EQ(chk_word_addr(m, 0x0FFF, 0x1000), 0);
  EXPECT_EQ(chk_word_waddr(m, 0x0FFE, 0x0FFF), 1);
}

TEST_F(machine_foundation, SystemStackLimits) {
  EXPECT_EQ(chk_sys_addr(m, 0x1FF), 1);
  EXPECT_EQ(chk_sys_addr(m, 0x0FF), 0);
  EXPECT_EQ(chk_sys_range(m, 0x1FE, 0x200), 0);
  m.sim_state.sys_stack_check = 0;
  EXPECT_EQ(chk_sys_addr(m, 0x0FF), 1);
  EXPECT_EQ(chk_sys_range(m, 0, 0xFFFF), 1);
}

TEST(machine_foundation_IsByte, HighByteAllZerosOrAllOnes) {
  struct byte_case {
    std::uint32_t value;
    int expected;
  };
  const byte_case cases[] = {{0xFF, 1}, {0xFFFF, 1}, {0xFF80, 1}, {0x100, 0}, {0xFEFF, 0}, {0x1234, 0}, {0x100FF, 1}};
  for (const byte_case& c : cases) EXPECT_EQ(is_byte(c.value), c.expected) << std::hex << c.value;
}

}  // namespace
}  // namespace vsim::testing
