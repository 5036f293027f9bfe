// Helpers the instruction routines share: operand addresses and reads, N/Z, failure and flow-change rules.
#pragma once

#include <cstdint>

#include "simulator/machine/access.h"
#include "simulator/machine/alu.h"
#include "simulator/machine/machine.h"
#include "simulator/machine/op_table.h"
#include "simulator/machine/trace.h"
#include "simulator/machine/traps.h"

namespace vsim::operands {

// The instruction failed: op_lookup rolls it back.
inline void fail(machine& m) { m.flags.abort_instr = 1; }

inline void add_cycles(machine& m, std::uint32_t n) { m.sim_state.cycles += n; }

inline void set_nz(machine& m, std::uint32_t value) { m.p_state.reg_p = alu::with_nz(m.p_state.reg_p, value); }

inline void set_flag(machine& m, std::uint8_t flag, bool on) { m.p_state.reg_p = alu::with_flag(m.p_state.reg_p, flag, on); }

inline std::uint32_t operand16(const machine& m) {
  return static_cast<std::uint32_t>(m.exec.op_bytes[1]) | (static_cast<std::uint32_t>(m.exec.op_bytes[2]) << 8);
}

// The effective address of a memory operand; false after a refused pointer read (its error raised).
[[gnu::always_inline]] inline bool operand_address(machine& m, std::uint32_t mode, std::uint32_t& address) {
  switch (mode) {
    case mode_zero_page:
      address = m.exec.op_bytes[1];
      return true;
    case mode_absolute:
      address = operand16(m);
      return true;
    case mode_zp_indirect:
      if (!read_zp_pointer(m, m.exec.op_bytes[1])) return false;
      address = m.exec.operand.word;
      return true;
    default:
      if (!calc_eff_addr(m, static_cast<int>(mode))) return false;
      address = m.exec.addr_base;
      return true;
  }
}

// The operand value of a read instruction in an addressing mode (immediate, accumulator or
// memory); false after a refused read.
[[gnu::always_inline]] inline bool read_operand(machine& m, std::uint32_t mode, std::uint8_t& value) {
  if (mode == mode_immediate) {
    value = m.exec.op_bytes[1];
    return true;
  }
  if (mode == mode_accumulator) {
    value = m.p_state.reg_a;
    return true;
  }
  std::uint32_t address = 0;
  if (!operand_address(m, mode, address) || !read_byte(m, address)) return false;
  value = m.exec.operand.byte;
  return true;
}

[[gnu::always_inline]] inline bool read_operand(machine& m, const op_entry& row, std::uint8_t& value) {
  return read_operand(m, row.mode, value);
}

// After a taken branch, jump, return, BRK or RTI: stop a run on "ob", mark the trace, move the step end.
inline void flow_taken(machine& m) {
  if (m.sim_state.branch_break == 1) m.flags.cmd_state = 1;
  if (m.sim_state.trace_on == 1) trace_branch(m);
  if (!m.sim_state.step_inhibit) m.sim_state.step_stop_address = m.p_state.reg_pc;
}

// After JSR and BRK: a step either stops in the subroutine or runs it through.
inline void flow_called(machine& m) {
  if (m.sim_state.branch_break == 1) m.flags.cmd_state = 1;
  if (m.sim_state.trace_on == 1) trace_branch(m);
  if (m.sim_state.step_subroutines == 1) {
    m.sim_state.step_stop_address = m.p_state.reg_pc;
  } else if (!m.sim_state.step_inhibit) {
    m.sim_state.step_inhibit = 1;
  }
}

// Whether a read trap allows control to pass to an address (no trap is armed while exec.unchecked).
inline bool may_go_to(const machine& m, std::uint32_t address) {
  return m.exec.unchecked || chk_address(m, address) != 0;
}

inline std::uint32_t sp(const machine& m) { return m.p_state.reg_sp; }

// The stack checks of chk_sys_addr and chk_sys_range, with the test whether they are on
// made inline (while they are off every stack address is allowed).
inline bool stack_allows(const machine& m, std::uint32_t address) {
  return !m.sim_state.sys_stack_check || chk_sys_addr(m, address) != 0;
}
inline bool stack_allows(const machine& m, std::uint32_t first, std::uint32_t second) {
  return !m.sim_state.sys_stack_check || chk_sys_range(m, first, second) != 0;
}

}  // namespace vsim::operands
