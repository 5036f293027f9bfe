// Instruction routines that compute: ADC, SBC, logic, shifts, BIT, compares, INC/DEC, loads, stores, TRB/TSB, RMB/SMB.
#include "simulator/machine/instructions.h"
#include "simulator/machine/operands.h"

namespace vsim {

using namespace operands;

namespace {

// Decimal ADC and SBC take one cycle more on the 65C02 variants.
void decimal_cycle(machine& m) {
  if (is_cmos_chip(m.sim_state.chip)) add_cycles(m, 1);
}

void add_binary(machine& m, std::uint32_t a, std::uint32_t v, std::uint32_t c) {
  const std::uint32_t sum = a + v + c;
  set_flag(m, flag_c, sum > 0xFF);
  set_flag(m, flag_v, ((~(a ^ v) & (a ^ sum)) & 0x80) != 0);
  m.p_state.reg_a = static_cast<std::uint8_t>(sum);
  set_nz(m, sum);
}

void add_decimal(machine& m, std::uint32_t a, std::uint32_t v, std::uint32_t c) {
  int low = static_cast<int>((a & 0x0F) + (v & 0x0F) + c);
  if (low >= 0x0A) low = ((low + 0x06) & 0x0F) + 0x10;
  // N and V come from the sum before the high digit is adjusted, taken as signed bytes.
  const int signed_sum = static_cast<std::int8_t>(a & 0xF0) + static_cast<std::int8_t>(v & 0xF0) + low;
  int sum = static_cast<int>((a & 0xF0) + (v & 0xF0)) + low;
  if (sum >= 0xA0) sum += 0x60;
  const auto result = static_cast<std::uint8_t>(sum);
  m.p_state.reg_a = result;
  set_flag(m, flag_c, sum >= 0x100);
  set_flag(m, flag_v, signed_sum < -128 || signed_sum > 127);
  if (is_cmos_chip(m.sim_state.chip)) {
    set_nz(m, result);
  } else {
    // The NMOS chips take Z from the binary sum and N from the unadjusted one.
    set_flag(m, flag_z, ((a + v + c) & 0xFF) == 0);
    set_flag(m, flag_n, (signed_sum & 0x80) != 0);
  }
}

void subtract(machine& m, std::uint32_t a, std::uint32_t v, std::uint32_t c, bool decimal) {
  const int diff = static_cast<int>(a) - static_cast<int>(v) - static_cast<int>(1 - c);
  set_flag(m, flag_c, diff >= 0);
  set_flag(m, flag_v, (((a ^ v) & (a ^ static_cast<std::uint32_t>(diff))) & 0x80) != 0);
  if (!decimal) {
    m.p_state.reg_a = static_cast<std::uint8_t>(diff);
    set_nz(m, static_cast<std::uint32_t>(diff));
    return;
  }
  int low = static_cast<int>(a & 0x0F) - static_cast<int>(v & 0x0F) + static_cast<int>(c) - 1;
  if (is_cmos_chip(m.sim_state.chip)) {
    int result = diff;
    if (result < 0) result -= 0x60;
    if (low < 0) result -= 0x06;
    m.p_state.reg_a = static_cast<std::uint8_t>(result);
    set_nz(m, static_cast<std::uint32_t>(result));
    return;
  }
  // The NMOS chips keep the flags of the binary difference.
  if (low < 0) low = ((low - 0x06) & 0x0F) - 0x10;
  int result = static_cast<int>(a & 0xF0) - static_cast<int>(v & 0xF0) + low;
  if (result < 0) result -= 0x60;
  m.p_state.reg_a = static_cast<std::uint8_t>(result);
  set_nz(m, static_cast<std::uint32_t>(diff));
}

// Read, change and write back the operand (memory or A); change returns the new value and sets flags.
template <typename Change>
void modify(machine& m, const op_entry& row, Change change) {
  if (row.mode == mode_accumulator) {
    m.p_state.reg_a = change(m.p_state.reg_a);
    return;
  }
  std::uint32_t address = 0;
  if (!operand_address(m, row.mode, address) || !read_byte(m, address)) return fail(m);
  const std::uint8_t result = change(m.exec.operand.byte);
  if (!write_byte(m, address, result)) fail(m);
}

void store(machine& m, const op_entry& row, std::uint8_t value) {
  std::uint32_t address = 0;
  if (!operand_address(m, row.mode, address) || !write_byte(m, address, value)) fail(m);
}

void load(machine& m, const op_entry& row, std::uint8_t& reg) {
  std::uint8_t v = 0;
  if (!read_operand(m, row, v)) return fail(m);
  reg = v;
  set_nz(m, v);
}

void compare(machine& m, const op_entry& row, std::uint8_t reg) {
  std::uint8_t v = 0;
  if (!read_operand(m, row, v)) return fail(m);
  set_flag(m, flag_c, reg >= v);
  set_nz(m, static_cast<std::uint32_t>(reg - v));
}

template <typename Op>
void logic(machine& m, const op_entry& row, Op op) {
  std::uint8_t v = 0;
  if (!read_operand(m, row, v)) return fail(m);
  m.p_state.reg_a = static_cast<std::uint8_t>(op(m.p_state.reg_a, v));
  set_nz(m, m.p_state.reg_a);
}

}  // namespace

void adc(machine& m, const op_entry& row) {
  std::uint8_t v = 0;
  if (!read_operand(m, row, v)) return fail(m);
  const std::uint32_t c = m.p_state.reg_p & flag_c;
  if (m.p_state.reg_p & flag_d) {
    add_decimal(m, m.p_state.reg_a, v, c);
    decimal_cycle(m);
  } else {
    add_binary(m, m.p_state.reg_a, v, c);
  }
}

void sbc(machine& m, const op_entry& row) {
  std::uint8_t v = 0;
  if (!read_operand(m, row, v)) return fail(m);
  const bool decimal = (m.p_state.reg_p & flag_d) != 0;
  subtract(m, m.p_state.reg_a, v, m.p_state.reg_p & flag_c, decimal);
  if (decimal) decimal_cycle(m);
}

void and_(machine& m, const op_entry& row) { logic(m, row, [](std::uint32_t a, std::uint32_t v) { return a & v; }); }
void ora(machine& m, const op_entry& row) { logic(m, row, [](std::uint32_t a, std::uint32_t v) { return a | v; }); }
void eor(machine& m, const op_entry& row) { logic(m, row, [](std::uint32_t a, std::uint32_t v) { return a ^ v; }); }

void asl(machine& m, const op_entry& row) {
  modify(m, row, [&m](std::uint8_t v) {
    set_flag(m, flag_c, (v & 0x80) != 0);
    const auto r = static_cast<std::uint8_t>(v << 1);
    set_nz(m, r);
    return r;
  });
}

void lsr(machine& m, const op_entry& row) {
  modify(m, row, [&m](std::uint8_t v) {
    set_flag(m, flag_c, (v & 0x01) != 0);
    const auto r = static_cast<std::uint8_t>(v >> 1);
    set_nz(m, r);
    return r;
  });
}

void rol(machine& m, const op_entry& row) {
  modify(m, row, [&m](std::uint8_t v) {
    const std::uint32_t carry_in = m.p_state.reg_p & flag_c;
    set_flag(m, flag_c, (v & 0x80) != 0);
    const auto r = static_cast<std::uint8_t>((v << 1) | carry_in);
    set_nz(m, r);
    return r;
  });
}

void ror(machine& m, const op_entry& row) {
  modify(m, row, [&m](std::uint8_t v) {
    const std::uint32_t carry_in = (m.p_state.reg_p & flag_c) ? 0x80u : 0u;
    set_flag(m, flag_c, (v & 0x01) != 0);
    const auto r = static_cast<std::uint8_t>((v >> 1) | carry_in);
    set_nz(m, r);
    return r;
  });
}

void bit(machine& m, const op_entry& row) {
  std::uint8_t v = 0;
  if (!read_operand(m, row, v)) return fail(m);
  set_flag(m, flag_z, (m.p_state.reg_a & v) == 0);
  if (row.mode != mode_immediate) {  // BIT # changes only Z
    set_flag(m, flag_n, (v & 0x80) != 0);
    set_flag(m, flag_v, (v & 0x40) != 0);
  }
}

void cmp(machine& m, const op_entry& row) { compare(m, row, m.p_state.reg_a); }
void cpx(machine& m, const op_entry& row) { compare(m, row, m.p_state.reg_x); }
void cpy(machine& m, const op_entry& row) { compare(m, row, m.p_state.reg_y); }

void dec(machine& m, const op_entry& row) {
  const std::uint8_t op = row.opcode;
  const int delta = (op == 0x1A || op >= 0xE0) ? 1 : -1;  // INC A and the INC column
  modify(m, row, [&m, delta](std::uint8_t v) {
    const auto r = static_cast<std::uint8_t>(v + delta);
    set_nz(m, r);
    return r;
  });
}

void dex(machine& m, const op_entry&) { set_nz(m, --m.p_state.reg_x); }
void dey(machine& m, const op_entry&) { set_nz(m, --m.p_state.reg_y); }
void inx(machine& m, const op_entry&) { set_nz(m, ++m.p_state.reg_x); }
void iny(machine& m, const op_entry&) { set_nz(m, ++m.p_state.reg_y); }

void lda(machine& m, const op_entry& row) { load(m, row, m.p_state.reg_a); }
void ldx(machine& m, const op_entry& row) { load(m, row, m.p_state.reg_x); }
void ldy(machine& m, const op_entry& row) { load(m, row, m.p_state.reg_y); }

void sta(machine& m, const op_entry& row) { store(m, row, m.p_state.reg_a); }
void stx(machine& m, const op_entry& row) { store(m, row, m.p_state.reg_x); }
void sty(machine& m, const op_entry& row) { store(m, row, m.p_state.reg_y); }
void stz(machine& m, const op_entry& row) { store(m, row, 0); }

void trb(machine& m, const op_entry& row) {
  modify(m, row, [&m](std::uint8_t v) {
    set_flag(m, flag_z, (m.p_state.reg_a & v) == 0);
    return static_cast<std::uint8_t>(v & ~m.p_state.reg_a);
  });
}

void tsb(machine& m, const op_entry& row) {
  modify(m, row, [&m](std::uint8_t v) {
    set_flag(m, flag_z, (m.p_state.reg_a & v) == 0);
    return static_cast<std::uint8_t>(v | m.p_state.reg_a);
  });
}

void rmb(machine& m, const op_entry& row) {
  const auto mask = static_cast<std::uint8_t>(1u << ((row.opcode >> 4) & 7));
  modify(m, row, [mask](std::uint8_t v) { return static_cast<std::uint8_t>(v & ~mask); });
}

void smb(machine& m, const op_entry& row) {
  const auto mask = static_cast<std::uint8_t>(1u << ((row.opcode >> 4) & 7));
  modify(m, row, [mask](std::uint8_t v) { return static_cast<std::uint8_t>(v | mask); });
}

}  // namespace vsim
