// Tests of register, checked memory, addressing-mode, stack and range-check access.
#include "simulator/machine/access.h"

#include "simulator/machine/tests/machine_fixture.h"

namespace vsim::testing {
namespace {

// Calls the register, memory, addressing-mode, stack and range-check functions directly on the
// fixture's machine and compares results, machine state and the last error shown. Memory is
// prepared with st_byte and st_word, then the checked functions run against it. The read functions
// report success as 1 and leave the value in m.exec.operand, so a test asserts the call before it
// looks at the operand. Refusals are judged by the 0 result, the boxed message text and the state
// left behind. Traps, the port window and the chip are set on the same machine, so within a test
// the order of the blocks matters.
TEST(machine_foundation_Registers, LookupByName) {
  struct name_case {
    const char* name;
    int number;
  };
  // Names match whatever their case and with a trailing blank, but a leading blank spoils the
  // match. The whole name counts: "PCX" is not "pc" and "S" is not "Sp". Anything unknown gives
  // -1.
  const name_case cases[] = {{"a", 0}, {"A ", 0}, {"x", 1}, {"Y", 2}, {"pc", 3}, {"Sp", 4}, {"p", 5},
                             {"PCX", -1}, {"", -1}, {"Q", -1}, {"S", -1}, {" A", -1}};
  for (const name_case& c : cases) EXPECT_EQ(reg_lookup(c.name), c.number) << '"' << c.name << '"';
}

TEST_F(machine_foundation, RegistersByNumber) {
  // 0xFF80 is a negative byte extended to 16 bits, so a byte register takes it as 0x80. 0x1234 has
  // a high byte that is neither 0x00 nor 0xFF; it is refused and the register keeps 0x80.
  EXPECT_EQ(st_regval(m, reg_num_a, 0xFF80), 1);
  EXPECT_EQ(m.p_state.reg_a, 0x80);
  EXPECT_EQ(st_regval(m, reg_num_a, 0x1234), 0);
  EXPECT_EQ(m.p_state.reg_a, 0x80);
  EXPECT_EQ(last_message(), boxed("Number Too Large"));
  EXPECT_EQ(st_regval(m, reg_num_pc, 0x12345), 1);
  EXPECT_EQ(gt_pc(m), 0x2345);
  // The stack pointer is held as a full address, 0x1FF. gt_regval gives its low byte, 0xFF, while
  // get_reg_break_value gives the whole address.
  EXPECT_EQ(st_regval(m, reg_num_sp, 0x1FF), 1);
  EXPECT_EQ(m.p_state.reg_sp, 0x1FF);
  EXPECT_EQ(gt_regval(m, reg_num_sp), 0xFFu);
  EXPECT_EQ(get_reg_break_value(m, reg_num_sp), 0x1FFu);
  // The 6501 has its stack in page zero, so the same 0x1FF is now stored as 0xFF.
  m.sim_state.chip = chip_6501;
  st_regval(m, reg_num_sp, 0x1FF);
  EXPECT_EQ(m.p_state.reg_sp, 0xFF);
  EXPECT_EQ(gt_regval(m, 9), 0u);
  const auto shown = m.latch.shown_count;
  EXPECT_EQ(st_regval(m, 9, 0x12), 0);  // an unknown number changes nothing ...
  EXPECT_EQ(m.latch.shown_count, shown);
  st_regval(m, 9, 0x1234);  // ... and complains only about a non-byte value
  EXPECT_EQ(m.latch.shown_count, shown + 1);
}

TEST_F(machine_foundation, EffectiveAddressesAndPageCrossings) {
  struct mode_case {
    int mode;
    std::uint8_t op1, op2, x, y;
    std::uint32_t expected;
    std::uint8_t crossed;
  };
  st_word(m, 0x0040, 0x12F0);  // pointer for (zp),Y
  st_word(m, 0x0050, 0x3456);  // pointer for (zp,X)
  st_word(m, 0x2080, 0x4567);  // pointer for (abs,X)
  st_byte(m, 0x00FF, 0x78);    // pointer split at the end of page zero
  st_byte(m, 0x0000, 0x9A);
  st_byte(m, 0x0100, 0xEE);
  // Indexing in page zero wraps without counting as a crossing: 0xF0 + 0x20 gives 0x10. For (zp),Y
  // the crossing is judged after the pointer is read: 0x12F0 + 0x20 = 0x1310 crosses, + 0x0F =
  // 0x12FF does not. Absolute addresses wrap at 16 bits, so 0xFFF0 + 0x20 gives 0x0010 and does
  // cross.
  const mode_case cases[] = {
      {mode_zp_indirect_y, 0x40, 0, 0, 0x20, 0x1310, 1},
      {mode_zp_indirect_y, 0x40, 0, 0, 0x0F, 0x12FF, 0},
      {mode_zp_indirect_y, 0xFF, 0, 0, 0x00, 0x9A78, 0},  // high byte from 0x00, not 0x100
      {mode_zp_x_indirect, 0x48, 0, 0x08, 0, 0x3456, 0},
      {mode_zp_x_indirect, 0xF0, 0, 0x0F, 0, 0x9A78, 0},
      {mode_zp_y, 0xF0, 0, 0, 0x20, 0x10, 0},
      {mode_zp_x, 0xF0, 0, 0x20, 0, 0x10, 0},
      {mode_absolute_x, 0x10, 0x20, 0x05, 0, 0x2015, 0},
      {mode_absolute_x, 0xF0, 0x20, 0x20, 0, 0x2110, 1},
      {mode_absolute_y, 0xF0, 0xFF, 0, 0x20, 0x0010, 1},
      {mode_absolute_indirect, 0x00, 0x20, 0x80, 0, 0x4567, 0},
  };
  for (const mode_case& c : cases) {
    m.exec.op_bytes = {0, c.op1, c.op2};
    m.p_state.reg_x = c.x;
    m.p_state.reg_y = c.y;
    // 7 is neither result, so a mode that forgot to write page_break would fail even where 0 is
    // expected.
    m.exec.page_break = 7;
    ASSERT_EQ(calc_eff_addr(m, c.mode), 1) << c.mode;
    EXPECT_EQ(m.exec.addr_base, c.expected) << "mode " << c.mode << " op " << int(c.op1);
    EXPECT_EQ(m.exec.page_break, c.crossed) << "mode " << c.mode << " op " << int(c.op1);
  }
}

TEST_F(machine_foundation, ModeAccessorsReadAndWriteThroughTheirAddresses) {
  st_word(m, 0x0012, 0x3000);
  st_byte(m, 0x3000, 0x42);
  ASSERT_EQ(gtb_indirect(m, 0x12), 1);
  EXPECT_EQ(m.exec.operand.byte, 0x42);
  ASSERT_EQ(stb_indirect(m, 0x12, 0x43), 1);
  EXPECT_EQ(gt_byte(m, 0x3000), 0x43);
  // Direct accesses keep the low byte of both address and value: 0x1FE becomes 0xFE and 0x144 is
  // stored as 0x44.
  ASSERT_EQ(stb_direct(m, 0x1FE, 0x144), 1);
  EXPECT_EQ(gt_byte(m, 0xFE), 0x44);
  ASSERT_EQ(gtb_direct(m, 0x1FE), 1);
  EXPECT_EQ(m.exec.operand.byte, 0x44);
  // The extended accessors take the high address byte first, so this writes 0x3001. The word read
  // at 0x3000 then joins 0x43, stored through the pointer above, with 0x99 as its high byte.
  ASSERT_EQ(stb_extended(m, 0x30, 0x01, 0x99), 1);
  ASSERT_EQ(gtw_extended(m, 0x30, 0x00), 1);
  EXPECT_EQ(m.exec.operand.word, 0x9943);
  ASSERT_EQ(gtw_direct(m, 0x112), 1);
  EXPECT_EQ(m.exec.operand.word, 0x3000);
  // Operand bytes stand low byte first, so the base is 0x3000 and X = 1 makes it 0x3001.
  m.exec.op_bytes = {0, 0x00, 0x30};
  m.p_state.reg_x = 1;
  ASSERT_EQ(stb_indexed(m, mode_absolute_x, 0x17), 1);
  EXPECT_EQ(gt_byte(m, 0x3001), 0x17);
  ASSERT_EQ(gtb_indexed(m, mode_absolute_x), 1);
  EXPECT_EQ(m.exec.operand.byte, 0x17);
  ASSERT_EQ(gtw_indexed(m, mode_absolute_x), 1);
  EXPECT_EQ(m.exec.operand.word, 0x0017);
}

TEST_F(machine_foundation, CheckedAccessRaisesItsErrorAndSetsThePcBack) {
  m.traps.trap_limits[0] = {trap_read_write, 2, 4, 0x8000, 0x80FF};
  m.flags.begin_prog_counter = 0x0400;
  m.exec.executing = true;
  struct refused_case {
    int (*access)(machine&);
    const char* text;
  };
  // The two word cases straddle an end of the trapped range: 0x7FFF has just its second byte
  // inside, 0x80FF just its first. One trapped byte is enough to refuse the whole word.
  const refused_case cases[] = {
      {[](machine& mm) { return read_byte(mm, 0x8000); }, "Operand Read From Illegal Address"},
      {[](machine& mm) { return read_word(mm, 0x7FFF); }, "Operand Read From Illegal Address"},
      {[](machine& mm) { return write_byte(mm, 0x80FF, 1); }, "Operand Write To Illegal Address"},
      {[](machine& mm) { return write_word(mm, 0x80FF, 1); }, "Operand Write To Illegal Address"},
      {[](machine& mm) { return gtb_extended(mm, 0x80, 0x10); }, "Operand Read From Illegal Address"},
      {[](machine& mm) {
         // A fetch takes its address from the PC, so this case moves it into the trapped range
         // first. The refusal still puts back 0x0400, not 0x8010.
         mm.p_state.reg_pc = 0x8010;
         return fetch_byte(mm);
       },
       "Instruction Fetch From Illegal Address"},
  };
  for (const refused_case& c : cases) {
    // A refusal moves the PC, so it is set again to a value that differs from begin_prog_counter
    // before the next case.
    m.p_state.reg_pc = 0x0402;
    EXPECT_EQ(c.access(m), 0) << c.text;
    EXPECT_EQ(last_message(), boxed(c.text));
    EXPECT_EQ(m.p_state.reg_pc, 0x0400) << c.text;
  }
  EXPECT_EQ(gt_byte(m, 0x80FF), 0);  // refused writes store nothing
}

TEST_F(machine_foundation, WritesRecordWhatUndoRestores) {
  st_byte(m, 0x2000, 0x11);
  ASSERT_EQ(write_byte(m, 0x2000, 0x22), 1);
  EXPECT_EQ(m.p_state.undo_dest_kind, undo_byte);
  EXPECT_EQ(m.p_state.undo_dest_addr, 0x2000);
  EXPECT_EQ(m.p_state.undo_old_value, 0x11);
  undo_dest(m);
  EXPECT_EQ(gt_byte(m, 0x2000), 0x11);

  st_word(m, 0x3000, 0xBEEF);
  ASSERT_EQ(write_word(m, 0x3000, 0x1234), 1);
  EXPECT_EQ(m.p_state.undo_dest_kind, undo_word);
  EXPECT_EQ(gt_word(m, 0x3000), 0x1234);
  undo_dest(m);
  EXPECT_EQ(gt_word(m, 0x3000), 0xBEEF);

  m.p_state.undo_dest_kind = undo_nothing;
  undo_dest(m);
  EXPECT_EQ(gt_word(m, 0x3000), 0xBEEF);
}

TEST_F(machine_foundation, ThePortWindowGoesToThePortHooks) {
  m.sim_state.io_limits_defined = 1;
  m.sim_state.io_low = 0xD000;
  m.sim_state.io_high = 0xD00F;
  std::vector<std::string> calls;
  m.hooks.rdb_port = [&](machine& mm, std::uint32_t a) {
    calls.push_back("read " + std::to_string(a));
    mm.exec.operand.byte = 0x5A;
    return 1;
  };
  m.hooks.stb_port = [&](machine&, std::uint32_t a, std::uint8_t v) {
    calls.push_back("write " + std::to_string(a) + " " + std::to_string(v));
    return 1;
  };
  m.hooks.port_unread = [&](machine&, std::uint32_t a) { calls.push_back("unread " + std::to_string(a)); };
  m.hooks.port_unwrite = [&](machine&, std::uint32_t a) { calls.push_back("unwrite " + std::to_string(a)); };
  ASSERT_EQ(read_byte(m, 0xD003), 1);
  EXPECT_EQ(m.exec.operand.byte, 0x5A);
  // 0x1D00F matches the window by its low bits 0xD00F, yet the hook receives the full address,
  // logged as 118799.
  ASSERT_EQ(write_byte(m, 0x1D00F, 7), 1);  // the window compares the low 16 bits
  EXPECT_EQ(read_word(m, 0xD000), 0);       // a word inside the window
  // The source and destination records are undone separately: undo_src reports to port_unread and
  // undo_dest to port_unwrite, each with the recorded address.
  m.p_state.undo_src_kind = undo_port;
  m.p_state.undo_src_addr = 0xD003;
  undo_src(m);
  m.p_state.undo_dest_kind = undo_port;
  m.p_state.undo_dest_addr = 0xD00F;
  undo_dest(m);
  EXPECT_EQ(calls, (std::vector<std::string>{"read 53251", "write 118799 7", "unread 53251", "unwrite 53263"}));

  m.p_state.reg_pc = 0xD001;
  EXPECT_EQ(fetch_byte(m), 0);
  EXPECT_EQ(last_message(), boxed("Instruction Fetch From I/O Space"));
  EXPECT_EQ(m.p_state.reg_pc, 0xD001);
}

TEST_F(machine_foundation, FetchAdvancesThePc) {
  st_byte(m, 0x0400, 0xA9);
  m.p_state.reg_pc = 0x0400;
  ASSERT_EQ(fetch_byte(m), 1);
  EXPECT_EQ(m.exec.operand.byte, 0xA9);
  EXPECT_EQ(m.p_state.reg_pc, 0x0401);
}

TEST_F(machine_foundation, StackPushesAndPopsWrapInTheirPage) {
  // The high byte goes to S and the low byte below it, so the word lies low byte first at 0x1FE,
  // the address the undo record keeps. The result is the new S, 0x1FF - 2.
  EXPECT_EQ(push_word(m, 0x1FF, 0x1234), 0x1FD);
  EXPECT_EQ(gt_byte(m, 0x1FE), 0x34);
  EXPECT_EQ(gt_byte(m, 0x1FF), 0x12);
  EXPECT_EQ(m.p_state.undo_dest_kind, undo_word);
  EXPECT_EQ(m.p_state.undo_dest_addr, 0x1FE);
  EXPECT_EQ(pop_word(m, 0x1FD), 0x1FF);
  EXPECT_EQ(m.exec.operand.word, 0x1234);

  // S = 0: low byte at the top of the page, high byte at S; undo keeps the top byte.
  EXPECT_EQ(push_word(m, 0x100, 0xABCD), 0x1FE);
  EXPECT_EQ(gt_byte(m, 0x1FF), 0xCD);
  EXPECT_EQ(gt_byte(m, 0x100), 0xAB);
  EXPECT_EQ(m.p_state.undo_dest_kind, undo_byte);
  EXPECT_EQ(m.p_state.undo_dest_addr, 0x1FF);
  // The pop steps S before each byte: low from 0x1FF, then a wrap to 0x100 for the high byte,
  // where S ends.
  EXPECT_EQ(pop_word(m, 0x1FE), 0x100);
  EXPECT_EQ(m.exec.operand.word, 0xABCD);

  EXPECT_EQ(push_byte(m, 0x100, 0x77), 0x1FF);
  EXPECT_EQ(pop_byte(m, 0x1FF), 0x100);
  EXPECT_EQ(m.exec.operand.byte, 0x77);

  m.sim_state.chip = chip_6501;  // stack in page zero
  EXPECT_EQ(push_byte(m, 0x00, 0x66), 0xFF);
  EXPECT_EQ(gt_byte(m, 0x00), 0x66);
  EXPECT_EQ(pop_byte(m, 0xFF), 0x00);
  EXPECT_EQ(m.exec.operand.byte, 0x66);
}

TEST_F(machine_foundation, ARefusedPushMarksTheInstructionForRollback) {
  m.traps.trap_limits[0] = {trap_write_only, 2, 4, 0x100, 0x1FF};
  EXPECT_EQ(m.flags.abort_instr, 0);
  // A push returns the next stack pointer, so the refusal shows in abort_instr rather than in the
  // result.
  push_byte(m, 0x1FF, 1);
  EXPECT_EQ(m.flags.abort_instr, 1);
  EXPECT_EQ(last_message(), boxed("Operand Write To Illegal Address"));
}

TEST_F(machine_foundation, WindowAndStackRangeChecks) {
  EXPECT_EQ(chk_io_addr2(m, 0xD000), 0);
  EXPECT_EQ(last_message(), boxed("Port I/O limits Are Not Defined"));
  // With no window defined nothing can overlap it, so 1, meaning no overlap, comes back even for
  // the whole address range.
  EXPECT_EQ(chk_io_overlap(m, 0, 0xFFFF), 1);
  m.sim_state.io_limits_defined = 1;
  m.sim_state.io_low = 0xD000;
  m.sim_state.io_high = 0xD0FF;
  EXPECT_EQ(chk_io_addr2(m, 0xD100), 0);
  EXPECT_EQ(last_message(), boxed("Address is outside of Port I/O limits"));
  EXPECT_EQ(chk_io_addr2(m, 0xD0FF), 1);
  EXPECT_EQ(chk_io_range(m, 0xD000, 0xD0FF), 1);
  EXPECT_EQ(chk_io_range(m, 0xD000, 0xD100), 0);

  struct overlap_case {
    std::uint32_t a, b;
    int io, stack;
  };
  m.sim_state.usr_stack_check = 1;
  m.sim_state.usr_stack_low = 0x0800;
  m.sim_state.usr_stack_high = 0x08FF;
  // A 1 means free of overlap. Both ends count: 0xD000 alone touches the window and 0x08FF alone
  // the user stack. 0xC000 to 0xDFFF encloses the window with neither end inside it. 0x01F0 to
  // 0x0200 misses the user stack but fails for the system stack page.
  const overlap_case cases[] = {
      {0x0200, 0x02FF, 1, 1}, {0x01F0, 0x0200, 1, 0}, {0x0000, 0x0FFF, 1, 0}, {0x08FF, 0x0900, 1, 0},
      {0xCF00, 0xD000, 0, 1}, {0xC000, 0xDFFF, 0, 1}, {0xD100, 0xD1FF, 1, 1},
  };
  for (const overlap_case& c : cases) {
    EXPECT_EQ(chk_io_overlap(m, c.a, c.b), c.io) << std::hex << c.a;
    EXPECT_EQ(chk_stk_overlap(m, c.a, c.b), c.stack) << std::hex << c.a;
  }
  EXPECT_EQ(chk_sstk_address(m, 0x100, 0x1FF), 1);
  EXPECT_EQ(chk_sstk_address(m, 0xFF, 0x1FF), 0);
}

TEST_F(machine_foundation, AddressSizesAndBlanks) {
  EXPECT_EQ(convert_space_to_address_size(11), 4);
  // Here 1 means the address is too large; with memory_space 4 the same 0x10000 fits.
  EXPECT_EQ(check_address_size(m, 0x10000), 1);
  EXPECT_EQ(check_address_size(m, 0xFFFF), 0);
  m.flags.memory_space = 4;
  EXPECT_EQ(check_address_size(m, 0x10000), 0);
  struct blank_case {
    const char* in;
    const char* out;
  };
  // Blanks go from both ends, inner ones stay, and a string of blanks becomes empty.
  const blank_case cases[] = {{"  ab c  ", "ab c"}, {"x", "x"}, {"   ", ""}, {"", ""}};
  for (const blank_case& c : cases) {
    std::string s = c.in;
    delete_leading_spaces(s);
    EXPECT_EQ(s, c.out);
  }
}

}  // namespace
}  // namespace vsim::testing
