// Tests of the breakpoint tables: pass counts, stops on change, cycle breakpoints firing once, rows reused, listings.
#include "simulator/shell/breakpoints.h"

#include "simulator/machine/access.h"
#include "simulator/machine/execute.h"
#include "simulator/machine/paged_memory.h"
#include "simulator/shell/tests/shell_fixture.h"

namespace vshell::testing {
namespace {

// The memory space the tests pass with an address; the memory listing shows it as "Program".
constexpr std::uint8_t program_space = 2;

// Each test starts from a four-instruction loop at 0x0200 that stores X at 0x3000 and then
// increments it, so the byte there tells how many rounds have run: 0x30 after the first store,
// 0x31 after the second. A test fills the tables through the set calls, runs with go(), and reads
// the stop reason, the registers and the table rows. A later go() carries on from where the last
// one stopped.
class breakpoints : public shell_test {
 protected:
  vsim::machine& m = s.m;
  breakpoint_tables& b = s.breaks;

  void SetUp() override {
    vsim::op_sys_init(m);
    vsim::init_record_defaults(m);
    // The code bytes stored below go into these pages. A failed assertion in SetUp also keeps the
    // test body from running.
    ASSERT_EQ(vsim::init_memory_pages(m), 1);
    // 0200: LDX #$30 / 0202: STX $3000 / 0205: INX / 0206: JMP $0202
    const std::uint8_t code[] = {0xA2, 0x30, 0x8E, 0x00, 0x30, 0xE8, 0x4C, 0x02, 0x02};
    for (std::size_t i = 0; i < sizeof code; ++i) vsim::st_byte(m, 0x0200 + static_cast<std::uint32_t>(i), code[i]);
    // Registers are set after init_record_defaults, so the defaults cannot overwrite the start
    // address.
    m.p_state.reg_pc = 0x0200;
    m.p_state.reg_sp = 0x01FF;
  }

  // Runs until a stop; at most `max` instructions. A breakpoint stops the run as a stop
  // request (cmd_state 1), which the run reports as stopped.
  vsim::run_result go(std::uint64_t max = 1000) {
    // Hooks follow the table contents at the time of this call, so they are renewed before each
    // run to pick up entries set or cleared since the last one.
    install_breakpoint_hooks(m, b);
    // The previous stop left cmd_state at 1, which is itself a stop request; it has to be cleared
    // for the next run to proceed.
    m.flags.cmd_state = 0;
    vsim::run_limits limits;
    limits.max = max;
    return vsim::run_instructions(m, limits);
  }
};

// A pass count of 2 lets two arrivals go by and stops at the third. The first arrival comes
// straight from LDX, before any store, so the third follows two stores (0x30, 0x31). The hit count
// is back at 0 after the stop, and the next three arrivals follow the stores of 0x32, 0x33 and
// 0x34.
TEST_F(breakpoints, PassCountStopsAtEveryThirdArrival) {
  ASSERT_EQ(set_prog_break_entry(m, b, 0x0202, 2, program_space), break_result::done);
  vsim::run_result r = go();
  EXPECT_EQ(r.reason, vsim::run_stop::stopped);
  EXPECT_EQ(m.p_state.reg_pc, 0x0202);
  EXPECT_EQ(vsim::gt_byte(m, 0x3000), 0x31);  // two stores before the third arrival
  EXPECT_EQ(b.prog_break[0].hit_count, 0u);
  EXPECT_EQ(m.flags.cmd_state, 1);
  r = go();
  EXPECT_EQ(r.reason, vsim::run_stop::stopped);
  EXPECT_EQ(vsim::gt_byte(m, 0x3000), 0x34);  // the sixth arrival
  // Between stops the listing shows the hits counted so far.
  go(4);
  // Four instructions from 0x0202 are STX, INX, JMP and STX, which arrive at the breakpoint once.
  // The third line of a listing block holds the hits.
  EXPECT_EQ(prog_break_lines(m, b)[2].substr(0, 10), "        1 ");
}

TEST_F(breakpoints, RowsAreReusedWhereverTheyLie) {
  // A free row before an existing one must not make a duplicate: clearing then leaves none.
  set_prog_break_entry(m, b, 0x1000, 0, program_space);
  set_prog_break_entry(m, b, 0x2000, 0, program_space);
  ASSERT_EQ(clear_prog_break_entry(m, b, 0x1000), break_result::done);
  // Row 0 is free by now, yet the entry for 0x2000 in row 1 must be found and updated. Taking the
  // first free row would leave two entries for one address, and the clear below would then remove
  // just one of them.
  ASSERT_EQ(set_prog_break_entry(m, b, 0x2000, 3, program_space), break_result::done);
  EXPECT_EQ(b.prog_break[0].break_used, 0);
  EXPECT_EQ(b.prog_break[1].pass_count, 3u);
  ASSERT_EQ(clear_prog_break_entry(m, b, 0x2000), break_result::done);
  EXPECT_EQ(clear_prog_break_entry(m, b, 0x2000), break_result::non_existent);

  set_cycles_break_entry(m, b, 100);
  set_cycles_break_entry(m, b, 200);
  clear_cycles_break_entry(m, b, 100);
  // The same rule for the cycle table: 200 stays in row 1 and row 0 remains free.
  set_cycles_break_entry(m, b, 200);
  EXPECT_EQ(b.cycle_break[0].break_used, 0);
  EXPECT_EQ(clear_cycles_break_entry(m, b, 200), break_result::done);
  EXPECT_EQ(clear_cycles_break_entry(m, b, 200), break_result::non_existent);
}

// max_prog_break_used is the index of the highest row in use, not a count: 24 with 25 rows filled.
// Clearing the top row lowers it to 23, while clearing row 5 in the middle leaves it alone. An
// empty table also gives 0, so 0 does not tell whether row 0 is in use.
TEST_F(breakpoints, TablesFillAndMarksFollow) {
  for (std::uint32_t i = 0; i < 25; ++i) ASSERT_EQ(set_prog_break_entry(m, b, i, 0, program_space), break_result::done);
  EXPECT_EQ(set_prog_break_entry(m, b, 0x100, 0, program_space), break_result::table_full);
  // The table is full here as well, so this result shows that the address range is tested before a
  // free row is looked for.
  EXPECT_EQ(set_prog_break_entry(m, b, 0x10000, 0, program_space), break_result::address_too_large);
  EXPECT_EQ(m.flags.max_prog_break_used, 24);
  clear_prog_break_entry(m, b, 24);
  EXPECT_EQ(m.flags.max_prog_break_used, 23);
  clear_prog_break_entry(m, b, 5);
  EXPECT_EQ(m.flags.max_prog_break_used, 23);
  clear_all_prog_break(m, b);
  EXPECT_EQ(m.flags.max_prog_break_used, 0);
  for (const prog_break_entry& e : b.prog_break) EXPECT_EQ(e.break_used, 0);

  for (std::uint32_t i = 0; i < 16; ++i) ASSERT_EQ(set_reg_break_entry(m, b, vsim::reg_num_a, i), break_result::done);
  EXPECT_EQ(set_reg_break_entry(m, b, vsim::reg_num_x, 1), break_result::register_table_full);
  // A register entry is identified by register and value together, so repeating A = 3 succeeds
  // even in a full table.
  EXPECT_EQ(set_reg_break_entry(m, b, vsim::reg_num_a, 3), break_result::done);  // the same entry again
  for (std::uint32_t i = 0; i < 16; ++i) {
    ASSERT_EQ(set_mem_break_entry(m, b, 0x3000 + i, 0, mem_break_size::byte, program_space), break_result::done);
  }
  EXPECT_EQ(set_mem_break_entry(m, b, 0x4000, 0, mem_break_size::byte, program_space),
            break_result::memory_table_full);
  clear_all_mem_break(m, b);
  for (const mem_break_entry& e : b.mem_break) EXPECT_EQ(e.break_used, 0);
}

// The limit depends on the register: PC takes values up to 0xFFFF, A up to 0xFF here. One register
// may hold several rows with different values, and clearing by register frees all of them.
TEST_F(breakpoints, RegisterBreakpoints) {
  EXPECT_EQ(set_reg_break_entry(m, b, vsim::reg_num_pc, 0x10000), break_result::number_too_large);
  EXPECT_EQ(set_reg_break_entry(m, b, vsim::reg_num_a, 0x100), break_result::number_too_large);
  ASSERT_EQ(set_reg_break_entry(m, b, vsim::reg_num_a, 5), break_result::done);
  ASSERT_EQ(set_reg_break_entry(m, b, vsim::reg_num_a, 6), break_result::done);
  EXPECT_EQ(b.reg_break[1].break_used, 1);
  EXPECT_EQ(clear_reg_break_entry(m, b, vsim::reg_num_a), break_result::done);  // both entries of A
  EXPECT_EQ(b.reg_break[0].break_used + b.reg_break[1].break_used, 0);
  EXPECT_EQ(clear_reg_break_entry(m, b, vsim::reg_num_a), break_result::non_existent_register);

  // X reaches 0x32 after the second INX.
  ASSERT_EQ(set_reg_break_entry(m, b, vsim::reg_num_x, 0x32), break_result::done);
  EXPECT_EQ(go().reason, vsim::run_stop::stopped);
  EXPECT_EQ(m.p_state.reg_x, 0x32);
  EXPECT_EQ(m.p_state.reg_pc, 0x0206);
  clear_all_reg_break(m, b);

  // SP is given as its one-byte value and stops although the register holds the full address.
  m.p_state.reg_pc = 0x0200;
  m.p_state.reg_sp = 0x01F0;
  // Only the low byte is compared: 0x01F0 matches 0xF0. LDX leaves SP alone, so the test after the
  // first instruction already stops the run at 0x0202.
  ASSERT_EQ(set_reg_break_entry(m, b, vsim::reg_num_sp, 0xF0), break_result::done);
  EXPECT_EQ(go().reason, vsim::run_stop::stopped);
  EXPECT_EQ(m.p_state.reg_pc, 0x0202);
}

TEST_F(breakpoints, MemoryBreakpointOnChangeAndOnValue) {
  vsim::st_byte(m, 0x3000, 0x55);
  // Without a value the breakpoint takes the byte now in memory, 0x55, as its reference and stops
  // when memory differs from it. The byte must therefore be stored before the breakpoint is set.
  ASSERT_EQ(set_mem_break_entry(m, b, 0x3000, std::nullopt, mem_break_size::byte, program_space), break_result::done);
  EXPECT_EQ(b.mem_break[0].break_value, 0x55u);
  EXPECT_EQ(b.mem_break[0].break_on_change, 1);
  EXPECT_EQ(go().reason, vsim::run_stop::stopped);
  EXPECT_EQ(m.p_state.reg_pc, 0x0205);  // after the first STX
  // The byte still differs: the next instruction stops again.
  EXPECT_EQ(go().executed, 1u);
  clear_mem_break_entry(m, b, 0x3000);

  EXPECT_EQ(set_mem_break_entry(m, b, 0x3000, 0x100, mem_break_size::byte, program_space),
            break_result::number_too_large);
  EXPECT_EQ(set_mem_break_entry(m, b, 0x3000, 0x10000, mem_break_size::word, program_space),
            break_result::number_too_large);
  // The run resumes at JMP with X at 0x31, so the stores of 0x31 and 0x32 pass before 0x33
  // matches.
  ASSERT_EQ(set_mem_break_entry(m, b, 0x3000, 0x33, mem_break_size::byte, program_space), break_result::done);
  go();
  EXPECT_EQ(vsim::gt_byte(m, 0x3000), 0x33);
  EXPECT_EQ(clear_mem_break_entry(m, b, 0x3000), break_result::done);
  EXPECT_EQ(clear_mem_break_entry(m, b, 0x3000), break_result::non_existent_memory);
}

// A cycle breakpoint fires once the counter has reached or passed its value, so 500 fires after
// one instruction at 1000 cycles. Firing frees its row, which lets the second run go on to its
// limit: a hundred instructions of this loop do not reach 5000 cycles.
TEST_F(breakpoints, CycleBreakpointsFireOnce) {
  m.sim_state.cycles = 1000;
  ASSERT_EQ(set_cycles_break_entry(m, b, 500), break_result::done);   // already passed
  ASSERT_EQ(set_cycles_break_entry(m, b, 5000), break_result::done);
  const vsim::run_result r = go();
  EXPECT_EQ(r.reason, vsim::run_stop::stopped);
  EXPECT_EQ(r.executed, 1u);
  EXPECT_EQ(b.cycle_break[0].break_used, 0);
  EXPECT_EQ(b.cycle_break[1].break_used, 1);  // only the one that fired is gone
  EXPECT_EQ(m.flags.max_cycle_break_used, 1);
  EXPECT_EQ(go(100).reason, vsim::run_stop::limit);
}

// Both breakpoints are due after the first instruction. The program breakpoint ends the checks, so
// the cycle entry is not used up and fires one instruction later, once the program breakpoint is
// gone.
TEST_F(breakpoints, AProgramStopKeepsTheOtherTestsForTheNextInstruction) {
  m.sim_state.cycles = 1000;
  set_prog_break_entry(m, b, 0x0202, 0, program_space);
  set_cycles_break_entry(m, b, 0);
  EXPECT_EQ(go().executed, 1u);
  EXPECT_EQ(m.p_state.reg_pc, 0x0202);
  EXPECT_EQ(b.cycle_break[0].break_used, 1);
  clear_all_prog_break(m, b);
  EXPECT_EQ(go().executed, 1u);
  EXPECT_EQ(b.cycle_break[0].break_used, 0);
}

// A table without entries gets no hook, and a run is quiet when no hook is installed. Setting or
// clearing an entry by these calls is followed by install_breakpoint_hooks to bring the hooks into
// line.
TEST_F(breakpoints, NoHooksWithoutEntries) {
  install_breakpoint_hooks(m, b);
  EXPECT_TRUE(vsim::run_is_quiet(m));
  set_mem_break_entry(m, b, 0x3000, 1, mem_break_size::byte, program_space);
  install_breakpoint_hooks(m, b);
  EXPECT_FALSE(vsim::run_is_quiet(m));
  EXPECT_TRUE(m.hooks.check_mem_break.installed());
  EXPECT_FALSE(m.hooks.check_prog_break.installed());
  clear_all_mem_break(m, b);
  install_breakpoint_hooks(m, b);
  EXPECT_TRUE(vsim::run_is_quiet(m));
}

TEST_F(breakpoints, Listings) {
  set_prog_break_entry(m, b, 0x1234, 7, program_space);
  set_prog_break_entry(m, b, 0xABCD, 0, program_space);
  const std::vector<std::string> db = prog_break_lines(m, b);
  ASSERT_EQ(db.size(), 15u);  // five blocks of three lines: every one of the 25 rows
  EXPECT_EQ(db[0], "     1234     abcd     0000     0000     0000     0000 ");
  EXPECT_EQ(db[1], "        7        0        0        0        0        0 ");
  EXPECT_EQ(db[12], "     0000 ");

  set_cycles_break_entry(m, b, 123456);
  const std::vector<std::string> dy = cycles_break_lines(b);
  ASSERT_EQ(dy.size(), 17u);
  EXPECT_EQ(dy[0], "   123456");
  EXPECT_EQ(dy[16], "   Unused");

  set_reg_break_entry(m, b, vsim::reg_num_a, 0x0F);
  set_reg_break_entry(m, b, vsim::reg_num_pc, 0x0200);
  const std::vector<std::string> dr = reg_break_lines(b);
  ASSERT_EQ(dr.size(), 16u);
  // The value's width follows the register: two hexadecimal digits for A, four for PC.
  EXPECT_EQ(dr[0], "   Used        A              0f");
  EXPECT_EQ(dr[1], "   Used        PC           0200");
  EXPECT_EQ(dr[2], "   Unused");

  set_mem_break_entry(m, b, 0x2000, 0x12, mem_break_size::byte, program_space);
  set_mem_break_entry(m, b, 0x2002, 0x1234, mem_break_size::word, program_space);
  set_mem_break_entry(m, b, 0x2004, 0x12345678, mem_break_size::long_word, program_space);
  const std::vector<std::string> dm = mem_break_lines(b);
  EXPECT_EQ(dm[0], "   Used         2000           12      Byte        Program");
  EXPECT_EQ(dm[1], "   Used         2002         1234      Word        Program");
  EXPECT_EQ(dm[2], "   Used         2004     12345678      Long        Program");
  EXPECT_EQ(dm[3], "   Unused");
}

}  // namespace
}  // namespace vshell::testing
