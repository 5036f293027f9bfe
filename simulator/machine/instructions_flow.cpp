// Instruction routines that move control or the stack: branches, jumps, calls, returns, BRK, WAI, pushes, pulls, transfers, flags.
#include "simulator/machine/errors.h"
#include "simulator/machine/instructions.h"
#include "simulator/machine/operands.h"

namespace vsim {

using namespace operands;

namespace {

// Carries out the instructions that steer the program counter, the stack and the flags. Branches,
// jumps, JSR and the returns test their target with may_go_to before reg_pc changes, then report
// the move through flow_taken or flow_called. Pushes and pulls work from a copy of the stack
// pointer and hand back the new one, which the routine stores in reg_sp once the transfer is
// accepted. A refusal reports a numbered error and marks the instruction as failed.
void refuse(machine& m, int number) {
  error(m, number);
  fail(m);
}

// A taken branch: one cycle, one more when the target lies in another page than the next instruction.
void branch_to(machine& m, std::uint8_t offset) {
  const std::uint32_t next = m.p_state.reg_pc;
  // The offset is signed and counts from the next instruction. From 0202 an offset of FB leads to
  // 01FD, another page, so two cycles are added. The mask wraps the target within 64K.
  const std::uint32_t target = (next + static_cast<std::uint32_t>(static_cast<std::int8_t>(offset))) & 0xFFFF;
  if (!may_go_to(m, target)) return refuse(m, 135);
  add_cycles(m, ((target ^ next) & 0xFF00) ? 2 : 1);
  m.p_state.reg_pc = static_cast<std::uint16_t>(target);
  flow_taken(m);
}

// The instruction's undo record, kept across pushes that must not replace it.
struct undo_fields {
  std::uint16_t old_value, dest_kind, dest_addr;
  explicit undo_fields(const processor_state& p)
      : old_value(p.undo_old_value), dest_kind(p.undo_dest_kind), dest_addr(p.undo_dest_addr) {}
  void restore(processor_state& p) const {
    p.undo_old_value = old_value;
    p.undo_dest_kind = dest_kind;
    p.undo_dest_addr = dest_addr;
  }
};

// Pushes a return address and a status byte (BRK, WAI); the undo record keeps the word, the
// status byte's old value is noted beside it.
// False after a refused push; else the new stack pointer is in after.
bool push_return_state(machine& m, std::uint32_t return_address, std::uint8_t status, std::uint16_t& after) {
  // Works on a passed pointer; reg_sp is left for the caller to set from after.
  const std::uint16_t after_word = push_word(m, sp(m), return_address);
  if (m.flags.abort_instr) return false;
  // Copied between the two pushes: after the word's record is made and before push_byte can
  // replace it.
  const undo_fields word_record(m.p_state);
  note_stack_pushes(m, after_word, 1);
  after = push_byte(m, after_word, status);
  word_record.restore(m.p_state);
  return !m.flags.abort_instr;
}

}  // namespace

void bcc(machine& m, const op_entry& row) {
  const std::uint8_t op = row.opcode;
  bool taken = true;
  // BRA must be kept out of the decoding below, where 80 hex would be read as a branch on carry
  // clear.
  if (op != 0x80) {  // BRA
    // Opcode bits 7 and 6 choose the flag and bit 5 the state wanted. D0 (BNE) gives index 3, Z,
    // with bit 5 clear, so it branches when Z is clear.
    static constexpr std::uint8_t tested[4] = {flag_n, flag_v, flag_c, flag_z};
    const bool set = (m.p_state.reg_p & tested[op >> 6]) != 0;
    taken = set == ((op & 0x20) != 0);
  }
  if (taken) branch_to(m, m.exec.op_bytes[1]);
}

void bbr(machine& m, const op_entry& row) {
  if (!gtb_direct(m, m.exec.op_bytes[1])) return fail(m);
  // Opcode bits 4 to 6 give the bit to test, so 3F tests bit 3. The branch offset is the third
  // byte, since the second is the direct address.
  if ((m.exec.operand.byte & (1u << ((row.opcode >> 4) & 7))) == 0) branch_to(m, m.exec.op_bytes[2]);
}

void bbs(machine& m, const op_entry& row) {
  if (!gtb_direct(m, m.exec.op_bytes[1])) return fail(m);
  if ((m.exec.operand.byte & (1u << ((row.opcode >> 4) & 7))) != 0) branch_to(m, m.exec.op_bytes[2]);
}

void jmp(machine& m, const op_entry& row) {
  std::uint32_t target = operand16(m);
  if (row.opcode == 0x6C) {
    // The NMOS chips fetch the high byte of a pointer at 12FF from 1200 instead of 1300; such a
    // jump is refused here, not imitated.
    if (!is_cmos_chip(m.sim_state.chip) && m.exec.op_bytes[1] == 0xFF) return refuse(m, 156);
    if (!read_word(m, target)) return fail(m);
    target = m.exec.operand.word;
  } else if (row.opcode == 0x7C) {
    if (!calc_eff_addr(m, mode_absolute_indirect)) return fail(m);
    target = m.exec.addr_base;
  }
  if (!may_go_to(m, target)) return refuse(m, 135);
  m.p_state.reg_pc = static_cast<std::uint16_t>(target);
  flow_taken(m);
}

void jsr(machine& m, const op_entry&) {
  const std::uint32_t s = sp(m);
  if (!stack_allows(m, s - 1, s - 2)) return refuse(m, 136);
  // Pushes the address of the JSR's own last byte, not of the next instruction; RTS adds the
  // missing 1.
  const std::uint16_t after = push_word(m, s, (m.p_state.reg_pc - 1u) & 0xFFFF);
  if (m.flags.abort_instr) return;
  const std::uint32_t target = operand16(m);
  if (!may_go_to(m, target)) return refuse(m, 135);
  m.p_state.reg_pc = static_cast<std::uint16_t>(target);
  // Set only after the target is accepted, so a refused JSR leaves the stack pointer where it was.
  m.p_state.reg_sp = after;
  flow_called(m);
}

void rts(machine& m, const op_entry&) {
  const std::uint32_t s = sp(m);
  if (!stack_allows(m, s + 1, s + 2)) return refuse(m, 136);
  const std::uint16_t after = pop_word(m, s);
  // A JSR at 0300 pushed 0302, so the return goes to 0303; FFFF wraps to 0000.
  const std::uint32_t target = (m.exec.operand.word + 1u) & 0xFFFF;
  if (!may_go_to(m, target)) return refuse(m, 140);
  m.p_state.reg_pc = static_cast<std::uint16_t>(target);
  m.p_state.reg_sp = after;
  flow_taken(m);
}

void rti(machine& m, const op_entry&) {
  processor_state& p = m.p_state;
  // With no interrupt in service there is nothing to return from, so the stack is not touched.
  if (p.interrupt_depth == 0) {
    error(m, 315);
    m.flags.cmd_state = 1;
    return;
  }
  const std::uint32_t s = sp(m);
  if (!stack_allows(m, s + 1)) return refuse(m, 136);
  m.exec.outside_called = true;
  m.hooks.update_filename_rtn_ptr(m);
  const std::uint16_t after_status = pop_byte(m, s);
  const std::uint8_t status = m.exec.operand.byte;
  if (!stack_allows(m, after_status + 1u, after_status + 2u)) return refuse(m, 136);
  const std::uint16_t after = pop_word(m, after_status);
  const std::uint32_t target = m.exec.operand.word;
  if (!may_go_to(m, target)) return refuse(m, 140);
  // P, PC and the stack pointer change together, after both pulls and the target have passed their
  // checks.
  p.reg_p = status;
  p.reg_pc = static_cast<std::uint16_t>(target);
  p.reg_sp = after;
  if (p.nmi_in_service) {
    p.nmi_in_service = 0;
    --p.interrupt_depth;
    m.hooks.show_interrupt(m, p.interrupt_depth ? "  NMI" : "  None");
  } else {
    --p.interrupt_depth;
    m.hooks.show_interrupt(m, p.interrupt_depth ? "  IRQ" : "  None");
  }
  m.flags.update_interrupts = 1;
  flow_taken(m);
}

void bbrk(machine& m, const op_entry&) {
  processor_state& p = m.p_state;
  p.reg_p |= flag_b;
  const std::uint32_t s = sp(m);
  if (!stack_allows(m, s - 1, s - 3)) return refuse(m, 136);
  std::uint16_t after = 0;
  // RTI adds nothing to the address it pulls, so the return point is stored exactly, one byte
  // beyond reg_pc.
  if (!push_return_state(m, (p.reg_pc + 1u) & 0xFFFF, pushed_p_software(p.reg_p), after)) return;
  p.reg_p |= flag_i;
  if (is_cmos_chip(m.sim_state.chip)) p.reg_p &= static_cast<std::uint8_t>(~flag_d);
  if (!may_go_to(m, 0xFFFE) || !may_go_to(m, 0xFFFF)) return refuse(m, 138);
  p.reg_pc = gt_word(m, 0xFFFE);
  p.reg_sp = after;
  // Balances the decrement in RTI, which refuses to run at depth 0.
  ++p.interrupt_depth;
  flow_called(m);
}

void pha(machine& m, const op_entry& row) {
  const processor_state& p = m.p_state;
  std::uint8_t value = p.reg_a;
  switch (row.opcode) {
    case 0x08: value = pushed_p_software(p.reg_p); break;
    case 0xDA: value = p.reg_x; break;
    case 0x5A: value = p.reg_y; break;
    default: break;
  }
  const std::uint32_t s = sp(m);
  if (!stack_allows(m, s, s - 1)) return refuse(m, 136);
  const std::uint16_t after = push_byte(m, s, value);
  if (m.flags.abort_instr) return;
  m.p_state.reg_sp = after;
}

void pla(machine& m, const op_entry& row) {
  processor_state& p = m.p_state;
  const std::uint32_t s = sp(m);
  if (!stack_allows(m, s + 1)) return refuse(m, 136);
  // pop_byte returns the new pointer and leaves the pulled value in m.exec.operand.byte.
  p.reg_sp = pop_byte(m, s);
  const std::uint8_t value = m.exec.operand.byte;
  switch (row.opcode) {
    // Returns early because set_nz would overwrite the N and Z just pulled.
    case 0x28: p.reg_p = value; return;  // P keeps what was pulled
    case 0xFA: p.reg_x = value; break;
    case 0x7A: p.reg_y = value; break;
    default: p.reg_a = value; break;
  }
  set_nz(m, value);
}

void tax(machine& m, const op_entry&) { set_nz(m, m.p_state.reg_x = m.p_state.reg_a); }
void tay(machine& m, const op_entry&) { set_nz(m, m.p_state.reg_y = m.p_state.reg_a); }
void tsx(machine& m, const op_entry&) { set_nz(m, m.p_state.reg_x = static_cast<std::uint8_t>(m.p_state.reg_sp)); }
void txa(machine& m, const op_entry&) { set_nz(m, m.p_state.reg_a = m.p_state.reg_x); }
void tya(machine& m, const op_entry&) { set_nz(m, m.p_state.reg_a = m.p_state.reg_y); }
void txs(machine& m, const op_entry&) {
  // X supplies only the low byte: FD with a stack page of 0100 gives 01FD. Unlike TSX, no flags
  // change.
  m.p_state.reg_sp = static_cast<std::uint16_t>(m.p_state.reg_x + stack_page(m));
}

void clc(machine& m, const op_entry&) { set_flag(m, flag_c, false); }
void cld(machine& m, const op_entry&) { set_flag(m, flag_d, false); }
void cli(machine& m, const op_entry&) { set_flag(m, flag_i, false); }
void clv(machine& m, const op_entry&) { set_flag(m, flag_v, false); }
void sec(machine& m, const op_entry&) { set_flag(m, flag_c, true); }
void sed(machine& m, const op_entry&) { set_flag(m, flag_d, true); }
void sei(machine& m, const op_entry&) { set_flag(m, flag_i, true); }
void nop(machine&, const op_entry&) {}

void wai(machine& m, const op_entry&) {
  processor_state& p = m.p_state;
  // While the wait lasts, running WAI again must not push a second return state.
  if (p.wai_flag) return;
  const std::uint32_t s = sp(m);
  if (!stack_allows(m, s - 1, s - 3)) return refuse(m, 136);
  std::uint16_t after = 0;
  if (!push_return_state(m, p.reg_pc, pushed_p_interrupt(p.reg_p), after)) return;
  p.reg_sp = after;
  p.wai_flag = 1;
}

}  // namespace vsim
