// Tests of the per-mode routine versions: each does exactly what its family's routine does with a row of that mode.
#include <gtest/gtest.h>

#include "simulator/machine/dispatch.h"
#include "simulator/machine/instructions.h"
#include "simulator/machine/tests/cpu_fixture.h"

namespace vsim::testing {
namespace {

class mode_routines_test : public ::testing::Test {
 protected:
  testkit::ScratchDir dir;
  scoped_env temp{"TEMP", dir.path().c_str()};
};

// The same start on both machines: registers, operand bytes, memory the operands reach.
void prepare(machine& m, const op_entry& row, std::uint8_t p, std::uint8_t op1, std::uint8_t op2, bool unchecked) {
  processor_state& s = m.p_state;
  s.reg_a = 0x59;
  s.reg_x = 0x13;
  s.reg_y = 0xF1;
  s.reg_p = p;
  s.reg_pc = 0x0203;
  m.sim_state.cycles = 100;
  m.flags.abort_instr = 0;
  m.exec.op_bytes = {row.opcode, op1, op2};
  m.exec.byte_count = 1 + mode_operand_bytes[row.mode];
  m.exec.page_break = 0;
  for (std::uint32_t a = 0; a < 0x100; ++a) st_byte(m, a, (a * 7 + 0x31) & 0xFF);
  st_byte(m, op1, 0xF8);  // pointers into page 0x12, crossing into 0x13 with Y
  st_byte(m, (op1 + 1) & 0xFF, 0x12);
  st_byte(m, (op1 + s.reg_x) & 0xFF, 0x40);
  st_byte(m, (op1 + s.reg_x + 1) & 0xFF, 0x13);
  for (std::uint32_t a = 0x1200; a < 0x1500; ++a) st_byte(m, a, (a * 13 + 5) & 0xFF);
  m.exec.executing = true;
  m.exec.unchecked = unchecked;
  m.exec.view = unchecked ? direct_view(m) : nullptr;
}

// Every row of every chip whose routine has per-mode versions, in binary and decimal mode,
// on the checked and the unchecked path: the dispatch's handler and the family routine leave
// the same registers, cycles, memory, operand and undo record.
TEST_F(mode_routines_test, each_version_matches_its_family_routine) {
  std::unique_ptr<machine> a = make_cpu(chip_6502);
  std::unique_ptr<machine> b = make_cpu(chip_6502);
  int versions = 0;
  for (std::uint32_t chip : {chip_6502, chip_r65c02, chip_w65c02, chip_6501}) {
    a->sim_state.chip = b->sim_state.chip = chip;
    for (const dispatch_entry& d : dispatch_for(chip)) {
      if (!d.row || !d.allowed) continue;
      EXPECT_EQ(d.handler, routine_for_mode(d.row->routine, d.row->mode));
      if (d.handler == d.routine) continue;
      ++versions;
      for (std::uint8_t p : {std::uint8_t{0x20}, std::uint8_t{0x29}, std::uint8_t{0xE3}}) {
        for (bool unchecked : {false, true}) {
          for (std::uint8_t op1 : {std::uint8_t{0x10}, std::uint8_t{0xFF}}) {
            SCOPED_TRACE(::testing::Message() << "chip " << chip << " " << d.row->mnemonic << " opcode "
                                              << int(d.row->opcode) << " p " << int(p) << " unchecked "
                                              << unchecked << " operand " << int(op1));
            prepare(*a, *d.row, p, op1, 0x12, unchecked);
            prepare(*b, *d.row, p, op1, 0x12, unchecked);
            d.routine(*a, *d.row);
            d.handler(*b, *d.row);
            EXPECT_EQ(a->p_state, b->p_state);
            EXPECT_EQ(a->sim_state.cycles, b->sim_state.cycles);
            EXPECT_EQ(a->flags.abort_instr, b->flags.abort_instr);
            EXPECT_EQ(a->exec.page_break, b->exec.page_break);
            EXPECT_EQ(a->exec.addr_base, b->exec.addr_base);
            EXPECT_EQ(a->exec.operand.byte, b->exec.operand.byte);
            EXPECT_EQ(a->memory.use_counter, b->memory.use_counter);
            for (std::uint32_t x : {0x0000u, 0x1200u, 0x1300u, 0x1400u}) {
              for (std::uint32_t i = 0; i < 0x100; ++i) {
                ASSERT_EQ(gt_byte(*a, x + i), gt_byte(*b, x + i)) << std::hex << x + i;
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(versions, 300);  // every chip's loads, stores, arithmetic and read-modify-writes
}

}  // namespace
}  // namespace vsim::testing
