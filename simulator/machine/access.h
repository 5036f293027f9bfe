// Memory, register and stack access: registers by number, checked and unchecked memory, addressing modes, stack, range checks, instruction undo.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "simulator/machine/paged_memory.h"

namespace vsim {

// Addressing modes of the instruction table.
enum address_mode : int {
  mode_implied = 0,
  mode_immediate = 1,
  mode_absolute = 2,
  mode_zero_page = 3,
  mode_accumulator = 4,
  mode_zp_indirect = 5,
  mode_relative = 6,
  mode_zp_indirect_y = 7,
  mode_zp_x_indirect = 8,
  mode_zp_y = 9,
  mode_zp_x = 10,
  mode_absolute_y = 11,
  mode_absolute_x = 12,
  mode_zp_relative = 13,
  mode_absolute_indirect = 14,
};

// Undo kinds of undo_dest_kind / undo_src_kind.
inline constexpr std::uint16_t undo_nothing = 1;
inline constexpr std::uint16_t undo_byte = 2;
inline constexpr std::uint16_t undo_port = 5;
inline constexpr std::uint16_t undo_word = 6;

// Registers by number (reg_table).
int reg_lookup(std::string_view name);
std::uint32_t gt_regval(const machine& m, int number);
// Returns 1 when stored, 0 after error 102.
int st_regval(machine& m, int number, std::uint32_t value);
std::uint32_t get_reg_break_value(const machine& m, int number);
inline std::uint16_t gt_pc(const machine& m) { return m.p_state.reg_pc; }
inline void st_pc(machine& m, std::uint32_t value) { m.p_state.reg_pc = static_cast<std::uint16_t>(value); }

// Unchecked memory for the debugger: no traps, no ports, no undo.
inline std::uint8_t gt_byte(machine& m, std::uint32_t a) { return mem32_gt_byte(m, a); }
inline std::uint16_t gt_word(machine& m, std::uint32_t a) { return mem32_gt_word(m, a); }
inline std::uint32_t gt_long(machine& m, std::uint32_t a) { return mem32_gt_long(m, a); }
inline void st_byte(machine& m, std::uint32_t a, std::uint32_t v) { mem32_st_byte(m, a, v); }
inline void st_word(machine& m, std::uint32_t a, std::uint32_t v) { mem32_st_word(m, a, v); }
inline void st_long(machine& m, std::uint32_t a, std::uint32_t v) { mem32_st_long(m, a, v); }

// Range checks of the port I/O window and the stacks (1 yes, 0 no).
inline int chk_io_addr(const machine& m, std::uint32_t address) {
  const std::uint32_t a = address & 0xFFFF;
  return m.sim_state.io_limits_defined && m.sim_state.io_low <= a && a <= m.sim_state.io_high ? 1 : 0;
}
int chk_io_addr2(machine& m, std::uint32_t address);
int chk_io_range(const machine& m, std::uint32_t a, std::uint32_t b);
int chk_sstk_address(const machine& m, std::uint32_t a, std::uint32_t b);
int chk_stk_overlap(const machine& m, std::uint32_t a, std::uint32_t b);
int chk_io_overlap(const machine& m, std::uint32_t a, std::uint32_t b);
void set_int_ram_limits(machine& m);
int convert_space_to_address_size(int space);
int check_address_size(const machine& m, std::uint32_t address);
// Removes leading and trailing blanks in place.
void delete_leading_spaces(std::string& text);

// Checked memory for instruction operands: nonzero on success, the value in exec.operand.
// A refusal raises its error (123, 124, 122, 125) and returns 0. While exec.unchecked is set
// no check can refuse, and each goes straight to memory with the same effects.
int read_byte_checked(machine& m, std::uint32_t address);
int read_word_checked(machine& m, std::uint32_t address);
int write_byte_checked(machine& m, std::uint32_t address, std::uint32_t value);
int write_word_checked(machine& m, std::uint32_t address, std::uint32_t value);
int fetch_byte_checked(machine& m);
int read_zp_pointer_checked(machine& m, std::uint32_t p);

// Memory as the executing instruction sees it: through its direct view when it has one, else
// through gt_byte / st_byte (the same bytes, stamps and faults either way).
[[gnu::always_inline]] inline std::uint8_t exec_gt_byte(machine& m, std::uint32_t a) {
  if (resident_page* view = m.exec.view) {
    const std::uint8_t* b = view_byte(m, view, a, false);
    return b ? *b : 0;
  }
  return gt_byte(m, a);
}

inline void exec_st_byte(machine& m, std::uint32_t a, std::uint32_t v) {
  if (resident_page* view = m.exec.view) {
    m.flags.update_hex_window = 1;
    if (std::uint8_t* b = view_byte(m, view, a, true)) *b = static_cast<std::uint8_t>(v);
    return;
  }
  st_byte(m, a, v);
}

inline std::uint16_t exec_gt_word(machine& m, std::uint32_t a) {
  const std::uint32_t lo = exec_gt_byte(m, a);
  const std::uint32_t hi = exec_gt_byte(m, a + 1);
  return static_cast<std::uint16_t>(lo | (hi << 8));
}

inline void exec_st_word(machine& m, std::uint32_t a, std::uint32_t v) {
  exec_st_byte(m, a, v & 0xFF);
  exec_st_byte(m, a + 1, (v >> 8) & 0xFF);
}

[[gnu::always_inline]] inline int read_byte(machine& m, std::uint32_t address) {
  if (!m.exec.unchecked) return read_byte_checked(m, address);
  m.exec.operand.byte = exec_gt_byte(m, address);
  return 1;
}

inline int read_word(machine& m, std::uint32_t address) {
  if (!m.exec.unchecked) return read_word_checked(m, address);
  m.exec.operand.word = exec_gt_word(m, address);
  return 1;
}

// The write keeps the old value in the instruction's undo record.
inline int write_byte(machine& m, std::uint32_t address, std::uint32_t value) {
  if (!m.exec.unchecked) return write_byte_checked(m, address, value);
  processor_state& p = m.p_state;
  p.undo_dest_addr = static_cast<std::uint16_t>(address);
  if (resident_page* view = m.exec.view) {
    const std::uint32_t a = address & m.target.address_mask;
    const resident_page& row = view[a >> page_shift];
    if (row.frame) {  // the old value's read and the write, stamped as two accesses
      std::uint8_t& b = row.bytes[a & (page_size - 1)];
      p.undo_old_value = b;
      p.undo_dest_kind = undo_byte;
      b = static_cast<std::uint8_t>(value);
      m.memory.use_counter += 2;
      row.frame->frame_stamp = m.memory.use_counter - 1;
      row.frame->dirty = true;
      m.flags.update_hex_window = 1;
      return 1;
    }
  }
  p.undo_old_value = exec_gt_byte(m, address);
  p.undo_dest_kind = undo_byte;
  exec_st_byte(m, address, value & 0xFF);
  m.flags.update_hex_window = 1;
  return 1;
}

// The two bytes of a word at a and a + 1 through the direct view when both lie in one
// resident page; null otherwise.
[[gnu::always_inline]] inline const resident_page* view_word_row(machine& m, std::uint32_t a) {
  const resident_page* view = m.exec.view;
  if (!view) return nullptr;
  const std::uint32_t mask = m.target.address_mask;
  const std::uint32_t lo = a & mask;
  const std::uint32_t hi = (a + 1) & mask;
  if ((lo >> page_shift) != (hi >> page_shift) || hi != lo + 1) return nullptr;
  const resident_page* row = &view[lo >> page_shift];
  return row->frame ? row : nullptr;
}

inline int write_word(machine& m, std::uint32_t address, std::uint32_t value) {
  if (!m.exec.unchecked) return write_word_checked(m, address, value);
  processor_state& p = m.p_state;
  p.undo_dest_kind = undo_word;
  p.undo_dest_addr = static_cast<std::uint16_t>(address);
  if (const resident_page* row = view_word_row(m, address)) {
    // The old word's two reads and the two writes in one page, stamped as four accesses.
    std::uint8_t* b = row->bytes + ((address & m.target.address_mask) & (page_size - 1));
    p.undo_old_value = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
    b[0] = static_cast<std::uint8_t>(value & 0xFF);
    b[1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
    paged_memory& mem = m.memory;
    const std::uint64_t used = mem.use_counter + 4;
    mem.use_counter = used;
    row->frame->frame_stamp = used - 1;
    row->frame->dirty = true;
    m.flags.update_hex_window = 1;
    return 1;
  }
  p.undo_old_value = exec_gt_word(m, address);
  exec_st_word(m, address, value & 0xFFFF);
  m.flags.update_hex_window = 1;
  return 1;
}

// The byte at PC, and PC moves past it.
inline int fetch_byte(machine& m) {
  if (!m.exec.unchecked) return fetch_byte_checked(m);
  const std::uint32_t pc = m.p_state.reg_pc;
  m.exec.operand.byte = exec_gt_byte(m, pc);
  m.p_state.reg_pc = static_cast<std::uint16_t>(pc + 1);
  return 1;
}

// A pointer in page zero: the bytes at p and (p + 1) & 0xFF, each checked as an operand read.
[[gnu::always_inline]] inline int read_zp_pointer(machine& m, std::uint32_t p) {
  if (!m.exec.unchecked) return read_zp_pointer_checked(m, p);
  p &= 0xFF;
  if (const resident_page* view = m.exec.view; view && view[0].frame) {
    // Both bytes lie in the first page: read at once, stamped as two accesses.
    const std::uint32_t mask = m.target.address_mask;
    const std::uint32_t lo = view[0].bytes[p & mask];
    const std::uint32_t hi = view[0].bytes[((p + 1) & 0xFF) & mask];
    paged_memory& mem = m.memory;
    const std::uint64_t used = mem.use_counter + 2;
    mem.use_counter = used;
    view[0].frame->frame_stamp = used - 1;
    m.exec.operand.word = static_cast<std::uint16_t>(lo | (hi << 8));
    return 1;
  }
  const std::uint32_t lo = exec_gt_byte(m, p);
  const std::uint32_t hi = exec_gt_byte(m, (p + 1) & 0xFF);
  m.exec.operand.word = static_cast<std::uint16_t>(lo | (hi << 8));
  return 1;
}

// Flags of reg_p.
inline void set_carry(machine& m) { m.p_state.reg_p |= flag_c; }
inline void clr_carry(machine& m) { m.p_state.reg_p &= static_cast<std::uint8_t>(~flag_c); }
inline void set_zero(machine& m) { m.p_state.reg_p |= flag_z; }
inline void clr_zero(machine& m) { m.p_state.reg_p &= static_cast<std::uint8_t>(~flag_z); }
inline void set_ovfl(machine& m) { m.p_state.reg_p |= flag_v; }
inline void clr_ovfl(machine& m) { m.p_state.reg_p &= static_cast<std::uint8_t>(~flag_v); }
inline void set_negative(machine& m) { m.p_state.reg_p |= flag_n; }
inline void clr_negative(machine& m) { m.p_state.reg_p &= static_cast<std::uint8_t>(~flag_n); }

// The effective address of an indexed or indirect mode into exec.addr_base, with
// exec.page_break; 0 when a pointer could not be read.
[[gnu::always_inline]] inline int calc_eff_addr(machine& m, int mode) {
  execution_state& e = m.exec;
  const std::uint32_t op1 = e.op_bytes[1];
  const std::uint32_t operand16 = ((static_cast<std::uint32_t>(e.op_bytes[2]) << 8) | op1) & 0xFFFF;
  const std::uint32_t x = m.p_state.reg_x;
  const std::uint32_t y = m.p_state.reg_y;
  e.page_break = 0;
  switch (mode) {
    case mode_zp_indirect_y: {
      if (!read_zp_pointer(m, op1)) return 0;
      const std::uint32_t base = e.operand.word;
      e.addr_base = (base + y) & 0xFFFF;
      e.page_break = (e.addr_base >> 8) != (base >> 8) ? 1 : 0;
      return 1;
    }
    case mode_zp_x_indirect:
      if (!read_zp_pointer(m, (op1 + x) & 0xFF)) return 0;
      e.addr_base = e.operand.word;
      return 1;
    case mode_zp_y: e.addr_base = (op1 + y) & 0xFF; return 1;
    case mode_zp_x: e.addr_base = (op1 + x) & 0xFF; return 1;
    case mode_absolute_y:
    case mode_absolute_x:
      e.addr_base = (operand16 + (mode == mode_absolute_y ? y : x)) & 0xFFFF;
      e.page_break = (e.addr_base >> 8) != (operand16 >> 8) ? 1 : 0;
      return 1;
    case mode_absolute_indirect:
      if (!read_word(m, (operand16 + x) & 0xFFFF)) return 0;
      e.addr_base = e.operand.word;
      return 1;
    default:
      return 1;
  }
}


// Addressing-mode accessors (the byte read lands in exec.operand.byte, a word in .word).
int gtb_direct(machine& m, std::uint32_t a);
int stb_direct(machine& m, std::uint32_t a, std::uint32_t v);
int gtb_extended(machine& m, std::uint32_t hi, std::uint32_t lo);
int stb_extended(machine& m, std::uint32_t hi, std::uint32_t lo, std::uint32_t v);
int gtb_indexed(machine& m, int mode);
int stb_indexed(machine& m, int mode, std::uint32_t v);
int gtb_indirect(machine& m, std::uint32_t a);  // (zp): the pointer wraps in page zero
int stb_indirect(machine& m, std::uint32_t a, std::uint32_t v);
int gtw_direct(machine& m, std::uint32_t a);
int gtw_extended(machine& m, std::uint32_t hi, std::uint32_t lo);
int gtw_indexed(machine& m, int mode);

// Stack: the stack pointer is a full address (page 0x100, or 0 on the 6501). Pushes are
// checked writes; a refused push raises 124 and sets abort_instr. Pops are unchecked.
inline std::uint32_t stack_page(const machine& m) { return m.sim_state.chip == chip_6501 ? 0u : 0x100u; }
std::uint16_t push_word(machine& m, std::uint32_t sp, std::uint32_t value);
std::uint16_t push_byte(machine& m, std::uint32_t sp, std::uint32_t value);
std::uint16_t pop_word(machine& m, std::uint32_t sp);
std::uint16_t pop_byte(machine& m, std::uint32_t sp);
// Notes the bytes that n pushes from sp will overwrite (sp, then downwards within the stack
// page) in exec.extra_pushes, for the undo of pushes that the instruction's undo record does not
// hold; nothing while no undo hook is installed.
void note_stack_pushes(machine& m, std::uint32_t sp, int n);

// Undo of the current instruction's write and port read.
void undo_dest(machine& m);
void undo_src(machine& m);
// Whether an undo entry's port write and port read can still be taken back (the port hook's
// answer; true when it has no port byte).
bool undo_possible(const machine& m, const processor_state& entry);

}  // namespace vsim
