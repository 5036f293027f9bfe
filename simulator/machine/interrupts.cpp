// Interrupt timers and interrupt entry.
#include "simulator/machine/interrupts.h"

#include "simulator/machine/access.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/instructions.h"
#include "simulator/machine/op_table.h"
#include "simulator/machine/traps.h"

namespace vsim {

namespace {

// The entry stops the run with an error; PC stays where the finished instruction left it.
void refuse_entry(machine& m, int number) {
  m.flags.cmd_state = 1;
  error(m, number);
}

void enter_interrupt(machine& m, bool nmi) {
  processor_state& p = m.p_state;
  simulator_state& s = m.sim_state;
  m.exec.outside_called = true;
  m.hooks.show_interrupt(m, nmi ? "  NMI" : "  IRQ");
  if (nmi) {
    p.nmi_pending = 0;
  } else {
    p.irq_pending = 0;
  }
  const std::uint32_t sp = p.reg_sp;
  if (!p.wai_flag && !chk_sys_range(m, sp - 1, sp - 3)) return refuse_entry(m, 136);
  const std::uint32_t vector = nmi ? nmi_vector : irq_vector;
  if (!chk_word_addr(m, vector, vector + 1)) return refuse_entry(m, 138);
  const std::uint16_t handler = gt_word(m, vector);
  if (!chk_address(m, handler)) return refuse_entry(m, 139);

  if (p.wai_flag) {
    p.wai_flag = 0;  // WAI has pushed the return state already
    s.cycles += 8;
  } else {
    // The pushes do not replace the instruction's undo record: the bytes they overwrite are
    // noted beside it, so that undoing the instruction restores them with SP.
    const std::uint16_t old_value = p.undo_old_value, dest_kind = p.undo_dest_kind, dest_addr = p.undo_dest_addr;
    note_stack_pushes(m, sp, 3);
    const std::uint16_t after_word = push_word(m, sp, p.reg_pc);
    const std::uint16_t after = m.flags.abort_instr ? after_word : push_byte(m, after_word, pushed_p_interrupt(p.reg_p));
    p.undo_old_value = old_value;
    p.undo_dest_kind = dest_kind;
    p.undo_dest_addr = dest_addr;
    if (m.flags.abort_instr) {  // a push was refused (its error shown); the instruction stands
      m.flags.abort_instr = 0;
      m.flags.cmd_state = 1;
      return;
    }
    p.reg_sp = after;
    s.cycles += 9;
  }
  if (nmi) p.nmi_in_service = 1;
  ++p.interrupt_depth;
  m.hooks.update_filename_ptr(m);
  p.reg_pc = handler;
  p.reg_p |= flag_i;
  if (is_cmos_chip(s.chip)) p.reg_p &= static_cast<std::uint8_t>(~flag_d);
  if (s.step_subroutines) {
    s.step_stop_address = p.reg_pc;
  } else if (!s.step_inhibit) {
    s.step_inhibit = 1;
  }
  m.flags.update_interrupts = 1;
}

}  // namespace

void chk_int_delay(machine& m) {
  processor_state& p = m.p_state;
  const std::uint32_t cycles = m.sim_state.cycles;
  if (p.nmi_timer_enable && p.nmi_delay != 0 && cycles - p.nmi_stamp >= p.nmi_delay) {
    p.nmi_stamp = cycles;
    p.nmi_pending = 1;
  }
  if (!p.nmi_pending && !(p.reg_p & flag_i)) {
    if (p.irq_delay != 0 && cycles - p.irq_stamp >= p.irq_delay) {
      p.irq_stamp = cycles;
      p.irq_pending = 1;
    }
  }
}

void nmi_control(machine& m) {
  if (m.p_state.nmi_pending) enter_interrupt(m, true);
}

void irq_control(machine& m) {
  if (m.p_state.irq_pending) enter_interrupt(m, false);
}

}  // namespace vsim
