// Instruction routines that compute: ADC, SBC, logic, shifts, BIT, compares, INC/DEC, loads, stores, TRB/TSB, RMB/SMB.
#include "simulator/machine/alu.h"
#include "simulator/machine/instructions.h"
#include "simulator/machine/operands.h"

#include <utility>

namespace vsim {

using namespace operands;

namespace {

// Decimal ADC and SBC take one cycle more on the 65C02 variants.
void decimal_cycle(machine& m) {
  if (is_cmos_chip(m.sim_state.chip)) add_cycles(m, 1);
}

// No separate carry is passed: alu::add receives the whole of P, and the P it returns replaces the
// old one along with A.
void add_binary(machine& m, std::uint32_t a, std::uint32_t v) {
  const alu::outcome r = alu::add(m.p_state.reg_p, a, v);
  m.p_state.reg_a = r.value;
  m.p_state.reg_p = r.p;
}

// Adds two packed decimal bytes digit by digit. With a = 58, v = 46 (hex digits) and c = 1, low is
// 0F and becomes 15, sum is A5 and becomes 105, so A is 05 and carry is set.
void add_decimal(machine& m, std::uint32_t a, std::uint32_t v, std::uint32_t c) {
  // c is the masked carry flag used as a number, so it must be 0 or 1.
  int low = static_cast<int>((a & 0x0F) + (v & 0x0F) + c);
  // Adding 6 skips the six codes A to F that are no decimal digits; the 0x10 is the carry into the
  // high digit.
  if (low >= 0x0A) low = ((low + 0x06) & 0x0F) + 0x10;
  // N and V come from the sum before the high digit is adjusted, taken as signed bytes.
  const int signed_sum = static_cast<std::int8_t>(a & 0xF0) + static_cast<std::int8_t>(v & 0xF0) + low;
  int sum = static_cast<int>((a & 0xF0) + (v & 0xF0)) + low;
  // The same correction for the high digit: from A0 upwards the added 60 pushes the sum to 100 or
  // more, which is what the carry test below looks for.
  if (sum >= 0xA0) sum += 0x60;
  const auto result = static_cast<std::uint8_t>(sum);
  m.p_state.reg_a = result;
  set_flag(m, flag_c, sum >= 0x100);
  set_flag(m, flag_v, signed_sum < -128 || signed_sum > 127);
  // Adding 99 and 01 with carry clear shows the difference: A becomes 00 on both kinds of chip.
  // The CMOS chips set Z from that 00, while the NMOS chips look at the binary sum 9A and leave Z
  // clear.
  if (is_cmos_chip(m.sim_state.chip)) {
    set_nz(m, result);
  } else {
    // The NMOS chips take Z from the binary sum and N from the unadjusted one.
    set_flag(m, flag_z, ((a + v + c) & 0xFF) == 0);
    set_flag(m, flag_n, (signed_sum & 0x80) != 0);
  }
}

// Here c = 1 means no borrow is pending. Only the decimal path uses c; the binary path hands P to
// alu::subtract and takes its flags from there.
void subtract(machine& m, std::uint32_t a, std::uint32_t v, std::uint32_t c, bool decimal) {
  if (!decimal) {
    const alu::outcome r = alu::subtract(m.p_state.reg_p, a, v);
    m.p_state.reg_a = r.value;
    m.p_state.reg_p = r.p;
    return;
  }
  // The plain binary difference, between -256 and 255. It is kept as a signed int because its sign
  // decides carry here and the high digit's correction on the CMOS path.
  const int diff = static_cast<int>(a) - static_cast<int>(v) - static_cast<int>(1 - c);
  set_flag(m, flag_c, diff >= 0);
  // Overflow needs operands of different sign and a result whose sign differs from that of a.
  set_flag(m, flag_v, (((a ^ v) & (a ^ static_cast<std::uint32_t>(diff))) & 0x80) != 0);
  // Negative when the low digit has to borrow from the high one, the incoming borrow included.
  int low = static_cast<int>(a & 0x0F) - static_cast<int>(v & 0x0F) + static_cast<int>(c) - 1;
  if (is_cmos_chip(m.sim_state.chip)) {
    int result = diff;
    // The CMOS path corrects the binary difference afterwards. For 00 minus 01 with carry set,
    // diff is -1 and both digits borrow, so 66 hex is taken off in all and the low byte is 99.
    if (result < 0) result -= 0x60;
    if (low < 0) result -= 0x06;
    m.p_state.reg_a = static_cast<std::uint8_t>(result);
    // N and Z follow the corrected decimal result here, unlike the NMOS path at the end.
    set_nz(m, static_cast<std::uint32_t>(result));
    return;
  }
  // The NMOS chips keep the flags of the binary difference.
  if (low < 0) low = ((low - 0x06) & 0x0F) - 0x10;
  // low already holds its borrow as -10 hex, so adding it also lowers the high digit. For 10 minus
  // 01 with carry set, low goes from -1 to -7 and the result is 09.
  int result = static_cast<int>(a & 0xF0) - static_cast<int>(v & 0xF0) + low;
  if (result < 0) result -= 0x60;
  m.p_state.reg_a = static_cast<std::uint8_t>(result);
  // Takes diff, not result: N and Z describe the binary difference although A holds the decimal
  // one.
  set_nz(m, static_cast<std::uint32_t>(diff));
}

// Read, change and write back the operand (memory or A); change returns the new value and sets flags.
template <typename Change>
[[gnu::always_inline]] inline void modify(machine& m, std::uint32_t mode, Change change) {
  // The accumulator has no address, so this mode must be handled before operand_address is asked
  // for one.
  if (mode == mode_accumulator) {
    m.p_state.reg_a = change(m.p_state.reg_a);
    return;
  }
  std::uint32_t address = 0;
  // read_byte leaves the value in m.exec.operand.byte. If the address or the read is refused,
  // change never runs, so neither P nor memory is altered by it.
  if (!operand_address(m, mode, address) || !read_byte(m, address)) return fail(m);
  const std::uint8_t result = change(m.exec.operand.byte);
  if (!write_byte(m, address, result)) fail(m);
}

// Shared by STA, STX, STY and STZ; it sets no flags of its own.
[[gnu::always_inline]] inline void store(machine& m, std::uint32_t mode, std::uint8_t value) {
  std::uint32_t address = 0;
  if (!operand_address(m, mode, address) || !write_byte(m, address, value)) fail(m);
}

// reg refers to the register inside p_state. The value goes through v first, so a refused read
// leaves the register and its flags as they were.
[[gnu::always_inline]] inline void load(machine& m, std::uint32_t mode, std::uint8_t& reg) {
  std::uint8_t v = 0;
  if (!read_operand(m, mode, v)) return fail(m);
  reg = v;
  set_nz(m, v);
}

// Only P is replaced; the register is passed by value and the difference is not kept.
[[gnu::always_inline]] inline void compare(machine& m, std::uint32_t mode, std::uint8_t reg) {
  std::uint8_t v = 0;
  if (!read_operand(m, mode, v)) return fail(m);
  m.p_state.reg_p = alu::compare(m.p_state.reg_p, reg, v);
}

// op works on widened values and its result is cut back to a byte. Only N and Z are set, so carry
// and overflow survive AND, ORA and EOR.
template <typename Op>
[[gnu::always_inline]] inline void logic(machine& m, std::uint32_t mode, Op op) {
  std::uint8_t v = 0;
  if (!read_operand(m, mode, v)) return fail(m);
  m.p_state.reg_a = static_cast<std::uint8_t>(op(m.p_state.reg_a, v));
  set_nz(m, m.p_state.reg_a);
}

// The routines with an addressing mode: each family's run<Mode> is the routine for rows of
// that mode (by_mode below gathers them; routine_for_mode hands them to the dispatch).
struct adc_family {
  // Mode is a compile-time constant, so once the inlined helpers are expanded their mode tests can
  // be settled by the compiler. The row goes unused.
  template <std::uint32_t Mode>
  static void run(machine& m, const op_entry&) {
    std::uint8_t v = 0;
    if (!read_operand(m, Mode, v)) return fail(m);
    // Carry is taken before the addition, which rewrites it in P.
    const std::uint32_t c = m.p_state.reg_p & flag_c;
    if (m.p_state.reg_p & flag_d) {
      add_decimal(m, m.p_state.reg_a, v, c);
      decimal_cycle(m);
    } else {
      add_binary(m, m.p_state.reg_a, v);
    }
  }
};

struct sbc_family {
  template <std::uint32_t Mode>
  static void run(machine& m, const op_entry&) {
    std::uint8_t v = 0;
    if (!read_operand(m, Mode, v)) return fail(m);
    // Kept in a local because subtract rewrites P before the cycle decision below needs the
    // answer.
    const bool decimal = (m.p_state.reg_p & flag_d) != 0;
    subtract(m, m.p_state.reg_a, v, m.p_state.reg_p & flag_c, decimal);
    if (decimal) decimal_cycle(m);
  }
};

struct and_family {
  template <std::uint32_t Mode>
  static void run(machine& m, const op_entry&) {
    logic(m, Mode, [](std::uint32_t a, std::uint32_t v) { return a & v; });
  }
};

struct ora_family {
  template <std::uint32_t Mode>
  static void run(machine& m, const op_entry&) {
    logic(m, Mode, [](std::uint32_t a, std::uint32_t v) { return a | v; });
  }
};

struct eor_family {
  template <std::uint32_t Mode>
  static void run(machine& m, const op_entry&) {
    logic(m, Mode, [](std::uint32_t a, std::uint32_t v) { return a ^ v; });
  }
};

struct asl_family {
  template <std::uint32_t Mode>
  static void run(machine& m, const op_entry&) {
    modify(m, Mode, [&m](std::uint8_t v) {
      // The last argument is the bit shifted in: always 0 for ASL, the old carry for ROL.
      const alu::outcome r = alu::shift_left(m.p_state.reg_p, v, 0);
      m.p_state.reg_p = r.p;
      return r.value;
    });
  }
};

struct lsr_family {
  template <std::uint32_t Mode>
  static void run(machine& m, const op_entry&) {
    modify(m, Mode, [&m](std::uint8_t v) {
      const alu::outcome r = alu::shift_right(m.p_state.reg_p, v, 0);
      m.p_state.reg_p = r.p;
      return r.value;
    });
  }
};

struct rol_family {
  template <std::uint32_t Mode>
  static void run(machine& m, const op_entry&) {
    modify(m, Mode, [&m](std::uint8_t v) {
      // The masked carry is already the value for bit 0, so it can be passed as it stands.
      const alu::outcome r = alu::shift_left(m.p_state.reg_p, v, m.p_state.reg_p & flag_c);
      m.p_state.reg_p = r.p;
      return r.value;
    });
  }
};

struct ror_family {
  template <std::uint32_t Mode>
  static void run(machine& m, const op_entry&) {
    modify(m, Mode, [&m](std::uint8_t v) {
      // The old carry enters at the top, so it has to be turned into 80 hex first: 02 rotated with
      // carry set gives 81.
      const alu::outcome r = alu::shift_right(m.p_state.reg_p, v, (m.p_state.reg_p & flag_c) ? 0x80u : 0u);
      m.p_state.reg_p = r.p;
      return r.value;
    });
  }
};

struct bit_family {
  template <std::uint32_t Mode>
  static void run(machine& m, const op_entry&) {
    std::uint8_t v = 0;
    if (!read_operand(m, Mode, v)) return fail(m);
    // The last argument marks the immediate form, which on the 65C02 changes Z alone and leaves N
    // and V.
    m.p_state.reg_p = alu::bit(m.p_state.reg_p, m.p_state.reg_a, v, Mode == mode_immediate);
  }
};

struct cmp_family {
  template <std::uint32_t Mode>
  static void run(machine& m, const op_entry&) { compare(m, Mode, m.p_state.reg_a); }
};

struct cpx_family {
  template <std::uint32_t Mode>
  static void run(machine& m, const op_entry&) { compare(m, Mode, m.p_state.reg_x); }
};

struct cpy_family {
  template <std::uint32_t Mode>
  static void run(machine& m, const op_entry&) { compare(m, Mode, m.p_state.reg_y); }
};

struct dec_family {
  template <std::uint32_t Mode>
  static void run(machine& m, const op_entry& row) {
    const std::uint8_t op = row.opcode;
    // One routine serves both directions, so the opcode decides: E6, EE, F6 and FE increment, as
    // does 1A, while 3A, C6, CE, D6 and DE decrement.
    const int delta = (op == 0x1A || op >= 0xE0) ? 1 : -1;  // INC A and the INC column
    modify(m, Mode, [&m, delta](std::uint8_t v) {
      // Wraps within the byte, FF to 00 or 00 to FF, and carry does not record it.
      const auto r = static_cast<std::uint8_t>(v + delta);
      set_nz(m, r);
      return r;
    });
  }
};

struct lda_family {
  template <std::uint32_t Mode>
  static void run(machine& m, const op_entry&) { load(m, Mode, m.p_state.reg_a); }
};

struct ldx_family {
  template <std::uint32_t Mode>
  static void run(machine& m, const op_entry&) { load(m, Mode, m.p_state.reg_x); }
};

struct ldy_family {
  template <std::uint32_t Mode>
  static void run(machine& m, const op_entry&) { load(m, Mode, m.p_state.reg_y); }
};

struct sta_family {
  template <std::uint32_t Mode>
  static void run(machine& m, const op_entry&) { store(m, Mode, m.p_state.reg_a); }
};

struct stx_family {
  template <std::uint32_t Mode>
  static void run(machine& m, const op_entry&) { store(m, Mode, m.p_state.reg_x); }
};

struct sty_family {
  template <std::uint32_t Mode>
  static void run(machine& m, const op_entry&) { store(m, Mode, m.p_state.reg_y); }
};

struct stz_family {
  template <std::uint32_t Mode>
  static void run(machine& m, const op_entry&) { store(m, Mode, 0); }
};

struct trb_family {
  template <std::uint32_t Mode>
  static void run(machine& m, const op_entry&) {
    modify(m, Mode, [&m](std::uint8_t v) {
      // The test uses the value as read, before any bit is cleared. With A = 0F and memory 3C the
      // test is made on 3C and 30 is written back.
      m.p_state.reg_p = alu::test_bits(m.p_state.reg_p, m.p_state.reg_a, v);
      return static_cast<std::uint8_t>(v & ~m.p_state.reg_a);
    });
  }
};

struct tsb_family {
  template <std::uint32_t Mode>
  static void run(machine& m, const op_entry&) {
    modify(m, Mode, [&m](std::uint8_t v) {
      // As in TRB, the test comes from the old value; with A = 0F and memory 3C, 3F is written
      // back.
      m.p_state.reg_p = alu::test_bits(m.p_state.reg_p, m.p_state.reg_a, v);
      return static_cast<std::uint8_t>(v | m.p_state.reg_a);
    });
  }
};

// The routines of one family, one per addressing mode.
template <typename Family, std::size_t... Modes>
constexpr mode_routines routines_of(std::index_sequence<Modes...>) {
  // The pack expands in ascending order, so the position in the array is the mode number. Lookups
  // by row.mode rely on this.
  return {&Family::template run<static_cast<std::uint32_t>(Modes)>...};
}

// One table per family, built at compile time. It instantiates run for every mode number,
// including modes the instruction does not have.
template <typename Family>
constexpr mode_routines by_mode = routines_of<Family>(std::make_index_sequence<mode_count>{});

// Ties a public routine, used as the search key, to its family's table; the pointer stays valid
// because the tables have static storage.
struct family_entry {
  op_routine routine;
  const mode_routines* modes;
};

}  // namespace

// This and the like routines below index the table with row.mode unchecked, so a row must carry a
// mode below mode_count.
void adc(machine& m, const op_entry& row) { by_mode<adc_family>[row.mode](m, row); }
void sbc(machine& m, const op_entry& row) { by_mode<sbc_family>[row.mode](m, row); }
void and_(machine& m, const op_entry& row) { by_mode<and_family>[row.mode](m, row); }
void ora(machine& m, const op_entry& row) { by_mode<ora_family>[row.mode](m, row); }
void eor(machine& m, const op_entry& row) { by_mode<eor_family>[row.mode](m, row); }
void asl(machine& m, const op_entry& row) { by_mode<asl_family>[row.mode](m, row); }
void lsr(machine& m, const op_entry& row) { by_mode<lsr_family>[row.mode](m, row); }
void rol(machine& m, const op_entry& row) { by_mode<rol_family>[row.mode](m, row); }
void ror(machine& m, const op_entry& row) { by_mode<ror_family>[row.mode](m, row); }
void bit(machine& m, const op_entry& row) { by_mode<bit_family>[row.mode](m, row); }
void cmp(machine& m, const op_entry& row) { by_mode<cmp_family>[row.mode](m, row); }
void cpx(machine& m, const op_entry& row) { by_mode<cpx_family>[row.mode](m, row); }
void cpy(machine& m, const op_entry& row) { by_mode<cpy_family>[row.mode](m, row); }
void dec(machine& m, const op_entry& row) { by_mode<dec_family>[row.mode](m, row); }
// The register is a byte, so 00 steps to FF here and INX takes FF to 00; the flags come from the
// stepped value.
void dex(machine& m, const op_entry&) { set_nz(m, --m.p_state.reg_x); }
void dey(machine& m, const op_entry&) { set_nz(m, --m.p_state.reg_y); }
void inx(machine& m, const op_entry&) { set_nz(m, ++m.p_state.reg_x); }
void iny(machine& m, const op_entry&) { set_nz(m, ++m.p_state.reg_y); }
void lda(machine& m, const op_entry& row) { by_mode<lda_family>[row.mode](m, row); }
void ldx(machine& m, const op_entry& row) { by_mode<ldx_family>[row.mode](m, row); }
void ldy(machine& m, const op_entry& row) { by_mode<ldy_family>[row.mode](m, row); }
void sta(machine& m, const op_entry& row) { by_mode<sta_family>[row.mode](m, row); }
void stx(machine& m, const op_entry& row) { by_mode<stx_family>[row.mode](m, row); }
void sty(machine& m, const op_entry& row) { by_mode<sty_family>[row.mode](m, row); }
void stz(machine& m, const op_entry& row) { by_mode<stz_family>[row.mode](m, row); }
void trb(machine& m, const op_entry& row) { by_mode<trb_family>[row.mode](m, row); }
void tsb(machine& m, const op_entry& row) { by_mode<tsb_family>[row.mode](m, row); }
void rmb(machine& m, const op_entry& row) {
  // Opcode bits 4 to 6 hold the bit number: 37 hex gives 3 and the mask 08. No flag is changed.
  const auto mask = static_cast<std::uint8_t>(1u << ((row.opcode >> 4) & 7));
  modify(m, row.mode, [mask](std::uint8_t v) { return static_cast<std::uint8_t>(v & ~mask); });
}
void smb(machine& m, const op_entry& row) {
  // The & 7 drops the opcode's top bit, which sets SMB apart from RMB: B7 hex gives 0B, then 3,
  // and the mask 08.
  const auto mask = static_cast<std::uint8_t>(1u << ((row.opcode >> 4) & 7));
  modify(m, row.mode, [mask](std::uint8_t v) { return static_cast<std::uint8_t>(v | mask); });
}

// Finds the routine by comparing function pointers in a linear search. The result can be called
// with the same arguments as the routine passed in, but is right only for rows of the given mode.
op_routine routine_for_mode(op_routine routine, std::uint32_t mode) {
  static const family_entry families[] = {
    {adc, &by_mode<adc_family>},
    {sbc, &by_mode<sbc_family>},
    {and_, &by_mode<and_family>},
    {ora, &by_mode<ora_family>},
    {eor, &by_mode<eor_family>},
    {asl, &by_mode<asl_family>},
    {lsr, &by_mode<lsr_family>},
    {rol, &by_mode<rol_family>},
    {ror, &by_mode<ror_family>},
    {bit, &by_mode<bit_family>},
    {cmp, &by_mode<cmp_family>},
    {cpx, &by_mode<cpx_family>},
    {cpy, &by_mode<cpy_family>},
    {dec, &by_mode<dec_family>},
    {lda, &by_mode<lda_family>},
    {ldx, &by_mode<ldx_family>},
    {ldy, &by_mode<ldy_family>},
    {sta, &by_mode<sta_family>},
    {stx, &by_mode<stx_family>},
    {sty, &by_mode<sty_family>},
    {stz, &by_mode<stz_family>},
    {trb, &by_mode<trb_family>},
    {tsb, &by_mode<tsb_family>}
  };
  // Must come before the lookup, as the mode indexes the table directly.
  if (mode >= mode_count) return routine;
  for (const family_entry& f : families) {
    if (f.routine == routine) return (*f.modes)[mode];
  }
  // Reached by routines without a table, such as DEX, RMB or the branches, which serve as they
  // are.
  return routine;
}

}  // namespace vsim
