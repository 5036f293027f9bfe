// The execution cycle: rollback, interrupt timers and entry, WAI, BRK/RTI, stack checks and the instruction checks.
#include <gtest/gtest.h>

#include "simulator/machine/instruction_checks.h"
#include "simulator/machine/tests/cpu_fixture.h"

namespace vsim::testing {
namespace {

class execution : public ::testing::Test {
 protected:
  void use(std::uint32_t chip) { m = make_cpu(chip); }
  void SetUp() override { use(chip_6502); }

  void trap(int row, std::uint32_t attribute, std::uint32_t low, std::uint32_t high) {
    m->traps.trap_limits[static_cast<std::size_t>(row)] = {attribute, space_program, 4, low, high};
    m->traps.max_trap_used = std::max(m->traps.max_trap_used, row);
  }
  void at(std::uint32_t pc, const std::string& bytes) {
    m->p_state.reg_pc = static_cast<std::uint16_t>(pc);
    char b[8];
    std::snprintf(b, sizeof b, "%04x=", pc);
    poke_text(*m, b + bytes);
  }
  // Runs as the go command does (cmd_state 0) for n calls.
  void run_calls(int n) {
    for (int i = 0; i < n; ++i) {
      m->flags.cmd_state = 0;
      execute_instruction(*m);
    }
  }
  std::string last_error() const {
    const auto e = shown_errors(*m);
    return e.empty() ? std::string() : e.back();
  }

  testkit::ScratchDir dir;
  scoped_env temp{"TEMP", dir.path().c_str()};
  std::unique_ptr<machine> m;
};

TEST_F(execution, a_refused_operand_fetch_is_rolled_back) {
  at(0x0200, "a9 41");
  trap(0, trap_read_write, 0x0201, 0x0201);
  EXPECT_EQ(execute_instruction(*m), 1);
  EXPECT_EQ(last_error(), "Instruction Fetch From Illegal Address");
  EXPECT_EQ(m->p_state.reg_pc, 0x0200);
  EXPECT_EQ(m->sim_state.cycles, 0u);
  EXPECT_EQ(m->p_state.reg_a, 0);
  EXPECT_EQ(m->flags.cmd_state, 1);
}

// A failed instruction leaves the registers as they were, not half changed.
TEST_F(execution, rollback_restores_registers_and_memory) {
  at(0x0200, "ad 00 80");  // LDA $8000
  m->p_state.reg_p = 0xA0;
  trap(0, trap_read_write, 0x8000, 0x80FF);
  execute_instruction(*m);
  EXPECT_EQ(last_error(), "Operand Read From Illegal Address");
  EXPECT_EQ(m->p_state.reg_p, 0xA0);
  EXPECT_EQ(m->p_state.reg_pc, 0x0200);

  use(chip_6502);
  at(0x0200, "ee 00 80");  // INC $8000 with the byte write-protected
  st_byte(*m, 0x8000, 0x7F);
  trap(0, trap_write_only, 0x8000, 0x80FF);
  execute_instruction(*m);
  EXPECT_EQ(last_error(), "Operand Write To Illegal Address");
  EXPECT_EQ(gt_byte(*m, 0x8000), 0x7Fu);
  EXPECT_EQ(m->p_state.reg_p, 0x20);
  EXPECT_EQ(m->sim_state.cycles, 0u);

  // BRK refused at its vector: B, I and SP are back, the stack bytes too.
  use(chip_6502);
  at(0x0200, "00");
  trap(0, trap_read_write, 0xFFFE, 0xFFFF);
  execute_instruction(*m);
  EXPECT_EQ(last_error(), "Illegal Interrupt Vector Address");
  EXPECT_EQ(m->p_state.reg_p, 0x20);
  EXPECT_EQ(m->p_state.reg_sp, 0x1FF);
  EXPECT_EQ(m->p_state.interrupt_depth, 0u);
  EXPECT_EQ(m->p_state.reg_pc, 0x0200);
  EXPECT_EQ(gt_byte(*m, 0x1FF), 0u);
  EXPECT_EQ(gt_byte(*m, 0x1FE), 0u);
}

TEST_F(execution, jmp_indirect_through_a_page_end_on_the_nmos_cores) {
  for (std::uint32_t chip : {chip_6502, chip_6501}) {
    use(chip);
    at(0x0200, "6c ff 10");
    execute_instruction(*m);
    EXPECT_EQ(last_error(), "JMP Indirect Cannot Cross Page Boundry");
    EXPECT_EQ(m->p_state.reg_pc, 0x0203);  // this refusal does not move PC
    EXPECT_EQ(m->sim_state.cycles, 0u);
    EXPECT_EQ(m->flags.cmd_state, 1);
  }
}

TEST_F(execution, stack_checks) {
  m->sim_state.sys_stack_check = 1;
  // JSR with SP at the low limit of the stack.
  m->p_state.reg_sp = 0x101;
  at(0x0200, "20 00 30");
  execute_instruction(*m);
  EXPECT_EQ(last_error(), "Illegal System Stack Address");
  EXPECT_EQ(m->p_state.reg_pc, 0x0200);
  EXPECT_EQ(m->p_state.reg_sp, 0x101);
  // RTS and WAI with nothing (or no room) on the stack raise 136 instead of stopping silently.
  use(chip_r65c02);
  m->sim_state.sys_stack_check = 1;
  at(0x0200, "60");
  execute_instruction(*m);
  EXPECT_EQ(last_error(), "Illegal System Stack Address");
  EXPECT_EQ(m->p_state.reg_pc, 0x0200);
  m->message_log.clear();
  m->p_state.reg_sp = 0x102;
  at(0x0200, "cb");
  execute_instruction(*m);
  EXPECT_EQ(last_error(), "Illegal System Stack Address");
  EXPECT_EQ(m->p_state.wai_flag, 0);
}

TEST_F(execution, rti_without_an_interrupt_stops_the_run) {
  at(0x0200, "40");
  m->flags.cmd_state = 0;
  execute_instruction(*m);
  EXPECT_EQ(last_error(), "Unmatched return-from-interrupt instruction");
  EXPECT_EQ(m->flags.cmd_state, 1);
  EXPECT_EQ(m->p_state.reg_pc, 0x0201);
  EXPECT_EQ(m->p_state.reg_sp, 0x1FF);
}

TEST_F(execution, brk_then_rti_resumes_two_bytes_after_the_brk) {
  at(0x0200, "00 ff");
  poke_text(*m, "fffe=00 30 3000=40");
  execute_instruction(*m);
  EXPECT_EQ(m->p_state.reg_pc, 0x3000);
  EXPECT_EQ(m->p_state.interrupt_depth, 1u);
  execute_instruction(*m);
  EXPECT_EQ(m->p_state.reg_pc, 0x0202);
  EXPECT_EQ(m->p_state.interrupt_depth, 0u);
  EXPECT_EQ(m->p_state.reg_p, 0x30);  // P as pulled
  EXPECT_EQ(m->sim_state.cycles, 13u);
  EXPECT_TRUE(shown_errors(*m).empty());
}

TEST_F(execution, plp_that_sets_d_makes_adc_decimal) {
  at(0x0200, "28 69 01");
  m->p_state.reg_sp = 0x1FE;
  poke_text(*m, "01ff=28");
  m->p_state.reg_a = 0x09;
  execute_instruction(*m);
  execute_instruction(*m);
  EXPECT_EQ(m->p_state.reg_a, 0x10);
}

TEST_F(execution, periodic_irq_is_entered_after_the_instruction_that_ends_the_period) {
  poke_text(*m, "fffe=00 30");
  for (std::uint32_t a = 0x0200; a < 0x0280; ++a) st_byte(*m, a, 0xEA);
  m->p_state.reg_pc = 0x0200;
  m->p_state.irq_delay = 100;
  run_calls(49);
  EXPECT_EQ(m->p_state.reg_pc, 0x0231);
  run_calls(1);  // the 50th NOP reaches 100 cycles
  EXPECT_EQ(m->p_state.reg_pc, 0x3000);
  EXPECT_EQ(m->sim_state.cycles, 109u);
  EXPECT_EQ(m->p_state.reg_sp, 0x1FC);
  EXPECT_EQ(m->p_state.reg_p, 0x24);
  expect_memory(*m, "01fd=20 32 02", "IRQ frame");  // P with bit 5 set and B clear, then PC
  EXPECT_EQ(m->p_state.interrupt_depth, 1u);
  EXPECT_EQ(m->p_state.irq_stamp, 100u);
}

TEST_F(execution, the_65c02s_clear_d_on_interrupt_entry) {
  use(chip_w65c02);
  poke_text(*m, "fffe=00 30 0200=ea");
  m->p_state.reg_pc = 0x0200;
  m->p_state.reg_p = 0x28;
  m->p_state.irq_pending = 1;
  run_calls(1);
  EXPECT_EQ(m->p_state.reg_p, 0x24);
  EXPECT_EQ(gt_byte(*m, 0x1FD), 0x28u);
}

TEST_F(execution, wai_waits_for_the_irq_and_rti_resumes_after_it) {
  use(chip_r65c02);
  poke_text(*m, "fffe=00 30 3000=40 0200=cb ea");
  m->p_state.reg_pc = 0x0200;
  m->p_state.irq_delay = 0x20;
  run_calls(1);
  EXPECT_EQ(m->p_state.wai_flag, 1);
  EXPECT_EQ(m->sim_state.cycles, 7u);
  EXPECT_EQ(m->p_state.reg_sp, 0x1FC);
  run_calls(24);  // one cycle each, up to 31
  EXPECT_EQ(m->sim_state.cycles, 31u);
  EXPECT_EQ(m->p_state.reg_pc, 0x0201);
  run_calls(1);  // 32: the IRQ wakes the processor; nothing more is pushed
  EXPECT_EQ(m->p_state.wai_flag, 0);
  EXPECT_EQ(m->p_state.reg_pc, 0x3000);
  EXPECT_EQ(m->sim_state.cycles, 40u);
  EXPECT_EQ(m->p_state.reg_sp, 0x1FC);
  run_calls(1);
  EXPECT_EQ(m->p_state.reg_pc, 0x0201);
  EXPECT_EQ(m->p_state.reg_sp, 0x1FF);
  EXPECT_EQ(m->p_state.interrupt_depth, 0u);
}

// A single step (cmd_state 1, as the shell steps) while WAI waits does what a running
// processor does: one cycle and the interrupt poll, never the instruction after WAI.
TEST_F(execution, a_step_while_wai_waits_only_counts_a_cycle_and_polls) {
  struct Case {
    const char* what;
    std::uint8_t cmd_state;
  };
  for (const Case c : {Case{"stepped", 1}, Case{"running", 0}}) {
    use(chip_r65c02);
    poke_text(*m, "fffe=00 30 3000=40 0200=cb ea ea");
    m->p_state.reg_pc = 0x0200;
    m->p_state.irq_delay = 20;
    auto call = [&] {
      m->flags.cmd_state = c.cmd_state;
      execute_instruction(*m);
    };
    call();  // WAI: 7 cycles, the return state pushed
    ASSERT_EQ(m->p_state.wai_flag, 1) << c.what;
    call();
    EXPECT_EQ(m->p_state.reg_pc, 0x0201) << c.what;
    EXPECT_EQ(m->sim_state.cycles, 8u) << c.what;
    EXPECT_EQ(m->p_state.wai_flag, 1) << c.what;
    for (int i = 0; i < 11; ++i) call();
    EXPECT_EQ(m->p_state.reg_pc, 0x0201) << c.what;
    EXPECT_EQ(m->sim_state.cycles, 19u) << c.what;
    call();  // 20 cycles: the IRQ wakes the processor
    EXPECT_EQ(m->p_state.reg_pc, 0x3000) << c.what;
    EXPECT_EQ(m->sim_state.cycles, 28u) << c.what;
    call();  // RTI back to the instruction after WAI, which then runs once
    EXPECT_EQ(m->p_state.reg_pc, 0x0201) << c.what;
    call();
    EXPECT_EQ(m->p_state.reg_pc, 0x0202) << c.what;
    EXPECT_TRUE(shown_errors(*m).empty()) << c.what;
  }
}

TEST_F(execution, nmi_wins_when_both_periods_end_together) {
  poke_text(*m, "fffa=00 40 fffe=00 30 0200=ea ea ea ea ea 4000=ea ea");
  m->p_state.reg_pc = 0x0200;
  m->p_state.nmi_timer_enable = 1;
  m->p_state.nmi_delay = 10;
  m->p_state.irq_delay = 10;
  run_calls(5);
  EXPECT_EQ(m->p_state.reg_pc, 0x4000);
  EXPECT_EQ(m->p_state.nmi_in_service, 1u);
  EXPECT_EQ(m->p_state.irq_pending, 0);
  m->p_state.nmi_timer_enable = 0;  // no second NMI
  run_calls(2);  // I is set by the entry: the IRQ timer is not looked at
  EXPECT_EQ(m->p_state.reg_pc, 0x4002);
  EXPECT_EQ(m->p_state.interrupt_depth, 1u);
}

// A refused entry stops the run without running the finished instruction again.
TEST_F(execution, a_refused_interrupt_entry_keeps_the_instruction) {
  poke_text(*m, "0200=e6 10");
  m->p_state.reg_pc = 0x0200;
  m->p_state.irq_pending = 1;
  trap(0, trap_read_write, 0xFFFE, 0xFFFF);
  run_calls(1);
  EXPECT_EQ(last_error(), "Illegal Interrupt Vector Address");
  EXPECT_EQ(m->p_state.reg_pc, 0x0202);
  EXPECT_EQ(gt_byte(*m, 0x10), 1u);
  EXPECT_EQ(m->sim_state.cycles, 5u);
  EXPECT_EQ(m->p_state.interrupt_depth, 0u);
  EXPECT_EQ(m->flags.cmd_state, 1);
}

// The entry's pushes leave the instruction's undo record alone.
TEST_F(execution, interrupt_entry_keeps_the_undo_record_of_the_instruction) {
  poke_text(*m, "fffe=00 30 0200=8d 00 20 2000=55");
  m->p_state.reg_pc = 0x0200;
  m->p_state.reg_a = 0x11;
  m->p_state.irq_pending = 1;
  run_calls(1);
  EXPECT_EQ(m->p_state.reg_pc, 0x3000);
  EXPECT_EQ(m->p_state.undo_dest_addr, 0x2000);
  EXPECT_EQ(m->p_state.undo_old_value, 0x55);
  undo_dest(*m);
  EXPECT_EQ(gt_byte(*m, 0x2000), 0x55u);
}

TEST_F(execution, after_instruction_check_reports_the_first_breakpoint) {
  int asked = 0;
  m->hooks.check_mem_break = [&asked](machine&) { return ++asked, 1; };
  m->hooks.check_reg_break = [&asked](machine&) { return ++asked, 1; };
  m->sim_state.cycles = 42;
  EXPECT_EQ(after_each_instruction_check(*m), 2);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(m->sim_state.prev_cycles, 42u);

  use(chip_6502);
  int redraws = 0;
  m->hooks.redraw_assembly_screen = [&redraws](machine&, int) { ++redraws; };
  m->flags.screen_update_address_valid = 1;
  m->flags.screen_update_address = 0x0201;
  at(0x0200, "ea ea");
  execute_instruction(*m);
  execute_instruction(*m);
  EXPECT_EQ(redraws, 1);
}

TEST_F(execution, undo_hooks_wrap_each_instruction) {
  std::vector<std::string> calls;
  m->hooks.sav_undo = [&calls](machine& mm) { calls.push_back("sav " + std::to_string(mm.p_state.reg_pc)); };
  m->hooks.add_undo = [&calls](machine& mm) { calls.push_back("add " + std::to_string(mm.p_state.reg_pc)); };
  at(0x0200, "ea");
  execute_instruction(*m);
  EXPECT_EQ(calls, (std::vector<std::string>{"sav 512", "add 513"}));
  calls.clear();
  trap(0, trap_read_write, 0x0201, 0x0201);  // a failed instruction gets no undo entry
  execute_instruction(*m);
  EXPECT_EQ(calls, (std::vector<std::string>{"sav 513"}));
}

}  // namespace
}  // namespace vsim::testing
