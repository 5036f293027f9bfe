// Memory, register and stack access.
#include "simulator/machine/access.h"

#include "simulator/machine/errors.h"
#include "simulator/machine/traps.h"

namespace vsim {

namespace {

bool inside(std::uint32_t x, std::uint32_t low, std::uint32_t high) { return low <= x && x <= high; }

// 0 when a..b touches low..high or encloses it.
int apart(std::uint32_t a, std::uint32_t b, std::uint32_t low, std::uint32_t high) {
  // The first test catches ranges that meet at an end, the second a range that swallows the other:
  // 0x10..0x40 against 0x20..0x30 has neither end inside, yet they overlap.
  if (inside(a, low, high) || inside(b, low, high)) return 0;
  if (a <= low && high <= b) return 0;
  return 1;
}

std::uint32_t absolute(std::uint32_t hi, std::uint32_t lo) { return ((hi << 8) | lo) & 0xFFFF; }

}  // namespace

// Gives the register number for a one or two letter name in either case, or -1 for an empty,
// longer or unknown name.
int reg_lookup(std::string_view name) {
  if (name.empty() || name.size() >= 3) return -1;
  std::string key;
  for (char c : name) key += static_cast<char>(upper_case(static_cast<unsigned char>(c)));
  // Table names are compared at two characters, so a single letter is padded with a blank before
  // the search.
  if (key.size() == 1) key += ' ';
  for (const reg_entry& r : reg_table) {
    if (!r.name.empty() && r.name == key) return r.number;
  }
  return -1;
}

// Reads SP as its low byte only, although reg_sp holds the full stack address; get_reg_break_value
// gives the full one. An unknown number reads as 0.
std::uint32_t gt_regval(const machine& m, int number) {
  const processor_state& p = m.p_state;
  switch (number) {
    case reg_num_a: return p.reg_a;
    case reg_num_x: return p.reg_x;
    case reg_num_y: return p.reg_y;
    case reg_num_pc: return p.reg_pc;
    case reg_num_sp: return p.reg_sp & 0xFF;
    case reg_num_p: return p.reg_p;
    default: return 0;
  }
}

// Returns 1 when the value was stored. PC and SP are handled before the byte check because they
// accept wider values: PC keeps 16 bits, and SP keeps the low byte and is put back on the stack
// page, so 0x3FD with page 0x100 becomes 0x1FD. Any other register raises error 102 above a byte,
// while an unknown number returns 0 without an error.
int st_regval(machine& m, int number, std::uint32_t value) {
  processor_state& p = m.p_state;
  switch (number) {
    case reg_num_pc:
      p.reg_pc = static_cast<std::uint16_t>(value);
      return 1;
    case reg_num_sp:
      p.reg_sp = static_cast<std::uint16_t>((value & 0xFF) + stack_page(m));
      return 1;
    default:
      break;
  }
  if (!is_byte(value)) {
    error(m, 102);
    return 0;
  }
  const auto byte = static_cast<std::uint8_t>(value);
  switch (number) {
    case reg_num_a: p.reg_a = byte; break;
    case reg_num_x: p.reg_x = byte; break;
    case reg_num_y: p.reg_y = byte; break;
    case reg_num_p: p.reg_p = byte; break;
    default: return 0;
  }
  return 1;
}

std::uint32_t get_reg_break_value(const machine& m, int number) {
  return number == reg_num_sp ? m.p_state.reg_sp : gt_regval(m, number);
}

// The reporting form of chk_io_addr: error 328 when no I/O limits are defined, 313 when the
// address lies outside them.
int chk_io_addr2(machine& m, std::uint32_t address) {
  if (!m.sim_state.io_limits_defined) {
    error(m, 328);
    return 0;
  }
  if (!chk_io_addr(m, address)) {
    error(m, 313);
    return 0;
  }
  return 1;
}

// Tests the two ends only, not the addresses between them.
int chk_io_range(const machine& m, std::uint32_t a, std::uint32_t b) {
  return chk_io_addr(m, a) && chk_io_addr(m, b) ? 1 : 0;
}

int chk_sstk_address(const machine& m, std::uint32_t a, std::uint32_t b) {
  const simulator_state& s = m.sim_state;
  return inside(a, s.int_ram_low, s.int_ram_high) && inside(b, s.int_ram_low, s.int_ram_high) ? 1 : 0;
}

// Returns 1 when a..b is clear of both stacks and 0 on an overlap. A stack whose check is switched
// off never counts.
int chk_stk_overlap(const machine& m, std::uint32_t a, std::uint32_t b) {
  const simulator_state& s = m.sim_state;
  if (s.usr_stack_check && !apart(a, b, s.usr_stack_low, s.usr_stack_high)) return 0;
  if (s.sys_stack_check && !apart(a, b, s.sys_stack_low, s.sys_stack_high)) return 0;
  return 1;
}

int chk_io_overlap(const machine& m, std::uint32_t a, std::uint32_t b) {
  const simulator_state& s = m.sim_state;
  // Without defined limits io_low and io_high are not consulted, and the range counts as clear.
  if (!s.io_limits_defined) return 1;
  return apart(a, b, s.io_low, s.io_high);
}

void set_int_ram_limits(machine& m) {
  if (m.sim_state.chip == chip_6501) {
    m.sim_state.int_ram_low = 0x40;
    m.sim_state.int_ram_high = 0xFF;
  } else {
    m.sim_state.int_ram_low = 0x100;
    m.sim_state.int_ram_high = 0x1FF;
  }
  m.flags.update_entire_screen_flag = 1;
  // The reset comes after the new limits are stored, so the hook already sees the range of the
  // current chip.
  m.hooks.reset_processor(m);
}

int convert_space_to_address_size(int) { return 4; }

// Returns 1 for an address that is too large, not for a good one. Only the listed memory spaces
// are held to 16 bits; in the others every address passes.
int check_address_size(const machine& m, std::uint32_t address) {
  const std::int32_t space = m.flags.memory_space;
  const bool sized = space == 2 || space == 3 || (space >= 5 && space <= 10);
  return sized && address > 0xFFFF ? 1 : 0;
}

// Trims blanks at both ends, and text of nothing but blanks becomes empty. Tabs are kept.
void delete_leading_spaces(std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    text.clear();
    return;
  }
  text.erase(0, first);
  text.erase(text.find_last_not_of(' ') + 1);
}

// Leaves the byte in exec.operand.byte and returns 1, or reports error 123 and returns 0. I/O
// addresses are tested first and go to the port hook, whose result is passed on.
int read_byte_checked(machine& m, std::uint32_t address) {
  if (chk_io_addr(m, address)) {
    m.exec.outside_called = true;
    return m.hooks.rdb_port(m, address);
  }
  if (!chk_address(m, address)) {
    error(m, 123);
    return 0;
  }
  m.exec.operand.byte = gt_byte(m, address);
  return 1;
}

int read_word_checked(machine& m, std::uint32_t address) {
  // Words are not sent to the port hooks: one lying wholly in I/O is refused, and otherwise
  // chk_word_addr decides.
  if ((chk_io_addr(m, address) && chk_io_addr(m, address + 1)) || !chk_word_addr(m, address, address + 1)) {
    error(m, 123);
    return 0;
  }
  m.exec.operand.word = gt_word(m, address);
  return 1;
}

int read_zp_pointer_checked(machine& m, std::uint32_t p) {
  p &= 0xFF;
  // The pointer wraps inside the zero page: with p at 0xFF the high byte comes from 0x00, not
  // 0x100. The two bytes are therefore fetched separately.
  const std::uint32_t q = (p + 1) & 0xFF;
  if ((chk_io_addr(m, p) && chk_io_addr(m, q)) || !chk_word_addr(m, p, q)) {
    error(m, 123);
    return 0;
  }
  m.exec.operand.word = static_cast<std::uint16_t>(gt_byte(m, p) | (gt_byte(m, q) << 8));
  return 1;
}

int write_byte_checked(machine& m, std::uint32_t address, std::uint32_t value) {
  int result;
  if (chk_io_addr(m, address)) {
    m.exec.outside_called = true;
    result = m.hooks.stb_port(m, address, static_cast<std::uint8_t>(value));
  } else if (!chk_waddress(m, address)) {
    error(m, 124);
    result = 0;
  } else {
    // The old byte must be saved before st_byte overwrites it, since undo_dest writes this record
    // back.
    processor_state& p = m.p_state;
    p.undo_dest_addr = static_cast<std::uint16_t>(address);
    p.undo_old_value = gt_byte(m, address);
    p.undo_dest_kind = undo_byte;
    st_byte(m, address, value & 0xFF);
    result = 1;
  }
  // Set on failure as well as success.
  m.flags.update_hex_window = 1;
  return result;
}

int write_word_checked(machine& m, std::uint32_t address, std::uint32_t value) {
  int result;
  if ((chk_io_addr(m, address) && chk_io_addr(m, address + 1)) || !chk_word_waddr(m, address, address + 1)) {
    error(m, 124);
    result = 0;
  } else {
    // One word record covers both bytes, and it too must be taken before the store.
    processor_state& p = m.p_state;
    p.undo_dest_kind = undo_word;
    p.undo_dest_addr = static_cast<std::uint16_t>(address);
    p.undo_old_value = gt_word(m, address);
    st_word(m, address, value & 0xFFFF);
    result = 1;
  }
  m.flags.update_hex_window = 1;
  return result;
}

// PC moves on only after a successful fetch, so after an error it still points at the refused
// address. It wraps from 0xFFFF to 0. Fetching from I/O is refused with error 125 rather than
// passed to a port.
int fetch_byte_checked(machine& m) {
  const std::uint32_t pc = m.p_state.reg_pc;
  if (chk_io_addr(m, pc)) {
    error(m, 125);
    return 0;
  }
  if (!chk_address(m, pc)) {
    error(m, 122);
    return 0;
  }
  m.exec.operand.byte = gt_byte(m, pc);
  m.p_state.reg_pc = static_cast<std::uint16_t>(pc + 1);
  return 1;
}

int gtb_direct(machine& m, std::uint32_t a) { return read_byte(m, a & 0xFF); }
int stb_direct(machine& m, std::uint32_t a, std::uint32_t v) { return write_byte(m, a & 0xFF, v & 0xFF); }
int gtb_extended(machine& m, std::uint32_t hi, std::uint32_t lo) { return read_byte(m, absolute(hi, lo)); }
int stb_extended(machine& m, std::uint32_t hi, std::uint32_t lo, std::uint32_t v) {
  return write_byte(m, absolute(hi, lo), v & 0xFF);
}
// The order of the && matters: exec.addr_base is used only once calc_eff_addr has succeeded.
int gtb_indexed(machine& m, int mode) { return calc_eff_addr(m, mode) && read_byte(m, m.exec.addr_base); }
int stb_indexed(machine& m, int mode, std::uint32_t v) {
  return calc_eff_addr(m, mode) && write_byte(m, m.exec.addr_base, v & 0xFF);
}
// The pointer read leaves its target in exec.operand.word, which then serves as the address of the
// second access.
int gtb_indirect(machine& m, std::uint32_t a) { return read_zp_pointer(m, a) && read_byte(m, m.exec.operand.word); }
int stb_indirect(machine& m, std::uint32_t a, std::uint32_t v) {
  return read_zp_pointer(m, a) && write_byte(m, m.exec.operand.word, v & 0xFF);
}
int gtw_direct(machine& m, std::uint32_t a) { return read_word(m, a & 0xFF); }
int gtw_extended(machine& m, std::uint32_t hi, std::uint32_t lo) { return read_word(m, absolute(hi, lo)); }
int gtw_indexed(machine& m, int mode) { return calc_eff_addr(m, mode) && read_word(m, m.exec.addr_base); }

// Returns the new stack pointer even when the write fails; failure shows only in abort_instr. With
// page 0x100 and sp 0x1FD the word is written at 0x1FC and 0x1FB is returned; with sp 0x100 the
// bytes go to 0x100 and 0x1FF and 0x1FE is returned.
std::uint16_t push_word(machine& m, std::uint32_t sp, std::uint32_t value) {
  const std::uint32_t page = stack_page(m);
  bool ok;
  if ((sp & 0xFF) == 0) {
    // The word wraps within the page: high byte at S, low byte at the top of the page. The
    // low byte is written last, so the undo record keeps the byte at the top of the page.
    ok = write_byte(m, page, (value >> 8) & 0xFF) && write_byte(m, page + 0xFF, value & 0xFF);
  } else {
    ok = write_word(m, ((sp - 1) & 0xFF) + page, value) != 0;
  }
  if (!ok) m.flags.abort_instr = 1;
  return static_cast<std::uint16_t>(((sp - 2) & 0xFF) + page);
}

std::uint16_t push_byte(machine& m, std::uint32_t sp, std::uint32_t value) {
  const std::uint32_t page = stack_page(m);
  if (!write_byte(m, (sp & 0xFF) + page, value & 0xFF)) m.flags.abort_instr = 1;
  return static_cast<std::uint16_t>(((sp - 1) & 0xFF) + page);
}

// Saves the present contents of the n stack bytes from sp downwards, so it has to run before the
// pushes that overwrite them. Addresses wrap within the page: sp 0x101 and n 3 give 0x101, 0x100
// and 0x1FF. Recording stops when extra_pushes is full.
void note_stack_pushes(machine& m, std::uint32_t sp, int n) {
  if (!m.hooks.add_undo.installed()) return;  // only the undo hook keeps them
  execution_state& e = m.exec;
  const std::uint32_t page = stack_page(m);
  for (int i = 0; i < n && e.extra_push_count < static_cast<int>(e.extra_pushes.size()); ++i) {
    const std::uint32_t address = ((sp - static_cast<std::uint32_t>(i)) & 0xFF) + page;
    e.extra_pushes[static_cast<std::size_t>(e.extra_push_count++)] = {static_cast<std::uint16_t>(address),
                                                                       gt_byte(m, address)};
  }
}

std::uint16_t pop_word(machine& m, std::uint32_t sp) {
  const std::uint32_t page = stack_page(m);
  const std::uint32_t first = ((sp + 1) & 0xFF) + page;
  // True unless the word wraps: with sp at 0xFE the bytes lie at 0xFF and 0x00, which are not
  // neighbours and must be read one at a time. A null row also falls through to the single reads.
  if (((sp + 2) & 0xFF) == ((sp + 1) & 0xFF) + 1) {
    if (const resident_page* row = view_word_row(m, first)) {
      // Both bytes in one page: read at once, stamped as two accesses.
      const std::uint8_t* b = row->bytes + ((first & m.target.address_mask) & (page_size - 1));
      m.exec.operand.word = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
      paged_memory& mem = m.memory;
      // A counter at 40 goes to 42 and the frame is stamped 41, the later of the two accesses.
      const std::uint64_t used = mem.use_counter + 2;
      mem.use_counter = used;
      row->frame->frame_stamp = used - 1;
      return static_cast<std::uint16_t>(((sp + 2) & 0xFF) + page);
    }
  }
  const std::uint32_t lo = exec_gt_byte(m, first);
  const std::uint32_t hi = exec_gt_byte(m, ((sp + 2) & 0xFF) + page);
  m.exec.operand.word = static_cast<std::uint16_t>(lo | (hi << 8));
  return static_cast<std::uint16_t>(((sp + 2) & 0xFF) + page);
}

// The address read is also the new stack pointer; sp 0x1FF on page 0x100 wraps to 0x100.
std::uint16_t pop_byte(machine& m, std::uint32_t sp) {
  const std::uint32_t address = ((sp + 1) & 0xFF) + stack_page(m);
  m.exec.operand.byte = exec_gt_byte(m, address);
  return static_cast<std::uint16_t>(address);
}

// Puts back what the last recorded write replaced. Memory is restored with st_byte and st_word
// directly, not the checked writes, which would overwrite the undo record being read. A port write
// is reversed by its hook, and other kinds do nothing.
void undo_dest(machine& m) {
  const processor_state& p = m.p_state;
  switch (p.undo_dest_kind) {
    case 2: case 3: case 4: st_byte(m, p.undo_dest_addr, p.undo_old_value & 0xFF); break;
    case 5:
      m.exec.outside_called = true;
      m.hooks.port_unwrite(m, p.undo_dest_addr);
      break;
    case 6: case 7: case 8: st_word(m, p.undo_dest_addr, p.undo_old_value); break;
    default: break;
  }
}

// Only port accesses can prevent an undo, and only if the hook is there to say so. The last
// argument tells it whether the port was written (true) or read (false).
bool undo_possible(const machine& m, const processor_state& entry) {
  const auto& possible = m.hooks.port_undo_possible;
  if (!possible) return true;
  if (entry.undo_dest_kind == undo_port && !possible(m, entry.undo_dest_addr, true)) return false;
  return entry.undo_src_kind != undo_port || possible(m, entry.undo_src_addr, false);
}

void undo_src(machine& m) {
  // Only a port read needs reversing here; other sources are left alone.
  if (m.p_state.undo_src_kind == undo_port) {
    m.exec.outside_called = true;
    m.hooks.port_unread(m, m.p_state.undo_src_addr);
  }
}

}  // namespace vsim
