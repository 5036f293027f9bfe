// Tests of the simulator records: the 61-byte processor image, the tables and the defaults.
#include "simulator/machine/records.h"

#include "simulator/machine/tests/machine_fixture.h"

namespace vsim::testing {
namespace {

// Pins the exact byte layout of the processor image, the contents of the lookup tables and the
// state a fresh or reset machine starts in. distinct_state supplies a state whose field values are
// easy to tell apart, and reference_image serializes a state independently, so to_image is checked
// against fixed offsets, against that second encoder and by reading back. The fixture tests at the
// end work on the machine m, where set_int_ram_limits both moves the RAM limits and triggers the
// reset.
processor_state distinct_state() {
  processor_state s;
  s.nmi_timer_enable = 1;
  s.irq_pending = 2;
  s.nmi_pending = 3;
  s.reg_a = 0x41;
  s.reg_x = 0x58;
  s.reg_y = 0x59;
  s.reg_p = 0xA5;
  s.wai_flag = 1;
  // Multi-byte values mostly use a different value for each byte, so a swapped byte order shows:
  // 0x11223344 has to come out as 44 33 22 11.
  s.irq_delay = 0x11223344;
  s.nmi_delay = 0x55667788;
  s.reg_sp = 0x01FD;
  s.reg_pc = 0xC0DE;
  s.irq_stamp = 0x01020304;
  s.nmi_stamp = 0x05060708;
  s.undo_step_inhibit = 0x09;
  s.undo_step_stop = 0xBEEF;
  s.start_cycles = 0xCAFEBABE;
  s.start_prev_cycles = 0x0BADF00D;
  s.current_bank = 0x1234;
  s.undo_old_value = 0x5678;
  s.undo_dest_kind = 6;
  s.undo_dest_addr = 0x2000;
  s.undo_src_kind = 5;
  s.undo_src_addr = 0xD010;
  s.undo_spare = 0x7777;
  s.nmi_in_service = 1;
  s.interrupt_depth = 0x89ABCDEF;
  return s;
}

TEST(machine_foundation_ProcessorImage, FieldsSitAtTheirOffsetsLittleEndian) {
  const auto image = distinct_state().to_image();
  // Fatal on purpose: the loop below indexes the image by fixed offsets up to 60.
  ASSERT_EQ(image.size(), 61u);
  struct field_case {
    std::size_t offset;
    std::vector<std::uint8_t> bytes;
  };
  // Offsets are running sums of the packed widths: eight single bytes put irq_delay at 8, two
  // 4-byte delays put reg_sp at 16, and reg_pc follows at 18. Widening or inserting a field moves
  // every offset after it.
  const field_case cases[] = {
      {0, {1, 2, 3, 0x41, 0x58, 0x59, 0xA5, 1}},  // the eight byte fields
      {8, {0x44, 0x33, 0x22, 0x11}},              // irq_delay
      {16, {0xFD, 0x01, 0xDE, 0xC0}},             // reg_sp, reg_pc
      {28, {0x09, 0xEF, 0xBE}},                   // undo_step_inhibit, undo_step_stop
      {31, {0xBE, 0xBA, 0xFE, 0xCA}},             // start_cycles
      {39, {0x34, 0x12}},                         // current_bank
      {45, {0x00, 0x20}},                         // undo_dest_addr
      {51, {0x77, 0x77}},                         // undo_spare
      {53, {1, 0, 0, 0, 0xEF, 0xCD, 0xAB, 0x89}},  // nmi_in_service, interrupt_depth
  };
  for (const field_case& c : cases) {
    for (std::size_t i = 0; i < c.bytes.size(); ++i) {
      EXPECT_EQ(image[c.offset + i], c.bytes[i]) << "offset " << c.offset + i;
    }
  }
}

// The image written field by field in declaration order, little-endian, as the format has it.
processor_state::image reference_image(const processor_state& s) {
  processor_state::image out{};
  std::size_t at = 0;
  // Appends the low bytes of value, least significant first, and advances the shared position.
  // With reg_pc = 0xC0DE and a width of 2 it writes DE at 18 and C0 at 19.
  auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at++] = static_cast<std::uint8_t>(value >> (8 * i));
  };
  // The order of these calls is the layout itself; the comma operator runs them left to right.
  put(s.nmi_timer_enable, 1), put(s.irq_pending, 1), put(s.nmi_pending, 1), put(s.reg_a, 1);
  put(s.reg_x, 1), put(s.reg_y, 1), put(s.reg_p, 1), put(s.wai_flag, 1);
  put(s.irq_delay, 4), put(s.nmi_delay, 4), put(s.reg_sp, 2), put(s.reg_pc, 2);
  put(s.irq_stamp, 4), put(s.nmi_stamp, 4), put(s.undo_step_inhibit, 1), put(s.undo_step_stop, 2);
  put(s.start_cycles, 4), put(s.start_prev_cycles, 4), put(s.current_bank, 2), put(s.undo_old_value, 2);
  put(s.undo_dest_kind, 2), put(s.undo_dest_addr, 2), put(s.undo_src_kind, 2), put(s.undo_src_addr, 2);
  put(s.undo_spare, 2), put(s.nmi_in_service, 4), put(s.interrupt_depth, 4);
  // The widths above have to add up to the whole image, so a field left out or given the wrong
  // width is reported here and not only as a byte mismatch.
  EXPECT_EQ(at, processor_state_image_size);
  return out;
}

TEST(machine_foundation_ProcessorImage, EveryByteMatchesTheFieldByFieldImage) {
  processor_state ones;
  // The walk covers eight consecutive bytes from nmi_timer_enable, so it depends on the one-byte
  // fields through wai_flag staying next to one another.
  for (std::uint8_t* b = &ones.nmi_timer_enable; b != &ones.nmi_timer_enable + 8; ++b) *b = 0xFF;
  ones.irq_delay = ones.nmi_delay = ones.irq_stamp = ones.nmi_stamp = 0xFFFFFFFF;
  ones.start_cycles = ones.start_prev_cycles = ones.nmi_in_service = ones.interrupt_depth = 0xFFFFFFFF;
  ones.reg_sp = ones.reg_pc = ones.undo_step_stop = ones.current_bank = ones.undo_old_value = 0xFFFF;
  ones.undo_dest_kind = ones.undo_dest_addr = ones.undo_src_kind = ones.undo_src_addr = ones.undo_spare = 0xFFFF;
  ones.undo_step_inhibit = 0xFF;
  // The image is packed while the struct has gaps: undo_step_inhibit is at image offset 28 and
  // undo_step_stop follows directly at 29. Copying a gap along with the fields would shift what
  // comes after it, and this case marks the bytes at both edges.
  processor_state near_padding = distinct_state();
  near_padding.undo_step_inhibit = 0x80;  // the byte before the first padding gap
  near_padding.undo_spare = 0x0102;       // the field before the second
  struct state_case {
    const char* what;
    processor_state state;
  };
  const state_case cases[] = {
      {"default", processor_state{}}, {"distinct", distinct_state()}, {"all ones", ones},
      {"fields beside the padding", near_padding},
  };
  for (const state_case& c : cases) {
    SCOPED_TRACE(c.what);
    const processor_state::image expected = reference_image(c.state);
    EXPECT_EQ(c.state.to_image(), expected);
    processor_state::image into;
    // A byte that to_image fails to write keeps this filler and differs from the expected image; a
    // zeroed buffer would hide the omission wherever the field is zero.
    into.fill(0xA5);  // whatever the slot held before
    c.state.to_image(into);
    EXPECT_EQ(into, expected);
  }
}

TEST(machine_foundation_ProcessorImage, ReadBackRestoresEveryField) {
  const processor_state s = distinct_state();
  // Covers the fields that the offset table skips, such as nmi_delay and the two stamps, provided
  // operator== compares them.
  EXPECT_EQ(processor_state::from_image(s.to_image()), s);
}

TEST(machine_foundation_Tables, RegisterChipAndInterruptRows) {
  EXPECT_EQ(reg_table[3].name, "PC");
  EXPECT_EQ(reg_table[3].width, 4);
  EXPECT_EQ(reg_table[5].description, "Processor Status Register");
  // The last row of each table is pinned as well: an empty name here, code 0 for chips and number
  // 255 for interrupts. New rows therefore go before it.
  EXPECT_TRUE(reg_table.back().name.empty());
  EXPECT_EQ(chip_tbl[1].name, "R65C02");
  EXPECT_EQ(chip_tbl.back().code, 0u);
  EXPECT_EQ(interrupt_table[1].name, "NMI");
  EXPECT_EQ(interrupt_table.back().number, 255);
  // Checks only the length, so rewording the version text to a different length needs a change
  // here too.
  EXPECT_EQ(version.size(), 35u);
}

TEST_F(machine_foundation, RecordDefaultsFollowTheChip) {
  EXPECT_EQ(m.sim_state.chip, chip_6502);
  EXPECT_EQ(m.sim_state.int_ram_low, 0x100);
  EXPECT_EQ(m.sim_state.int_ram_high, 0x1FF);
  EXPECT_EQ(m.sim_state.sys_stack_low, 0x100u);
  EXPECT_EQ(m.sim_state.sys_stack_high, 0x1FFu);
  // Row 7 starts at 7 * 0x10 = 0x70.
  EXPECT_EQ(m.sim_state.hex_rows[7].address, 0x70u);
  EXPECT_EQ(m.sim_state.hex_rows[7].space, space_program);
  EXPECT_EQ(m.flags.memory_space, 2);
  EXPECT_EQ(m.traps.trap_limits[15].trap_attribute, trap_undefined);

  // Assigning the chip leaves the limits as they were; the call after it derives them again,
  // moving internal RAM from 0x100-0x1FF to 0x40-0xFF.
  m.sim_state.chip = chip_6501;
  set_int_ram_limits(m);
  EXPECT_EQ(m.sim_state.int_ram_low, 0x40);
  EXPECT_EQ(m.sim_state.int_ram_high, 0xFF);
  EXPECT_EQ(m.flags.update_entire_screen_flag, 1);
}

TEST_F(machine_foundation, HeadlessResetTakesThePcFromTheResetVector) {
  // The vector has to be in memory before the reset, which loads PC from the word at 0xFFFC.
  st_word(m, 0xFFFC, 0x0400);
  m.p_state.reg_p = flag_d | flag_c;
  m.sim_state.cycles = 99;
  m.sim_state.step_inhibit = 1;
  m.p_state.irq_pending = 1;
  // The chip is not changed in this test; the call alone is enough to run the reset.
  set_int_ram_limits(m);  // a chip change resets the processor through the hook
  EXPECT_EQ(m.p_state.reg_pc, 0x0400);
  EXPECT_EQ(m.p_state.reg_p, flag_i | flag_c);
  EXPECT_EQ(m.sim_state.cycles, 0u);
  EXPECT_EQ(m.sim_state.step_inhibit, 0);
  EXPECT_EQ(m.p_state.irq_pending, 0);
  EXPECT_EQ(m.p_state.nmi_timer_enable, 1);
}

}  // namespace
}  // namespace vsim::testing
