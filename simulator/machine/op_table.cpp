// The instruction table rows, the binary search over them and the direct opcode index.
#include "simulator/machine/op_table.h"

#include "simulator/machine/instructions.h"

namespace vsim {

namespace {

// Builds the constant data that says what an opcode byte means, how many cycles it takes and which
// chips run it, and finds rows in it. Small constexpr helpers fill the rows: each row gives what
// is particular to its opcode, and the helper supplies the chip mask. The rows stand in ascending
// opcode order, which binary relies on to halve its range. The same rows are turned once into
// op_row_plus_one, through which find_op reaches a row without searching. A row added or removed
// must therefore keep the order and match op_table_rows.
constexpr cycle_rule c(int n) { return {static_cast<std::uint8_t>(n), false}; }
// The base count for an access within one page; cp(4) means 4 cycles, or 5 when the address
// calculation crosses a page.
constexpr cycle_rule cp(int n) { return {static_cast<std::uint8_t>(n), true}; }

// A row every chip has, with the same cycles on both families.
constexpr op_entry all(std::string_view mn, int op, address_mode mode, op_routine r, cycle_rule cy) {
  // The same rule goes into both cycle fields, so cycles_on gives one answer whatever the chip.
  // Refusal stays 0 because chips 1 to 4 are all in the mask.
  return {mn, static_cast<std::uint8_t>(op), static_cast<std::uint32_t>(mode), r, cy, cy, on_all_chips, 0};
}
// A row every chip has, with its own cycles on the 65C02 variants.
constexpr op_entry all2(std::string_view mn, int op, address_mode mode, op_routine r, cycle_rule nmos,
                        cycle_rule cmos) {
  // The order is nmos, then cmos. For ASL 0x1E the pair c(7), cp(6) means a fixed 7 cycles on
  // chips 1 and 4, but 6 on chips 2 and 3, plus one for a crossed page.
  return {mn, static_cast<std::uint8_t>(op), static_cast<std::uint32_t>(mode), r, nmos, cmos, on_all_chips, 0};
}
// A row only the 65C02 variants have; refusal is 202 for a new mode, 204 for a new instruction.
constexpr op_entry cmos(std::string_view mn, int op, address_mode mode, op_routine r, cycle_rule cy, int refusal) {
  // Mask 0x0C is bits 2 and 3, so chip_has is false for chips 1 and 4 and the refusal number
  // applies there. The nmos field gets a copy of the cycles only to fill the row.
  return {mn, static_cast<std::uint8_t>(op), static_cast<std::uint32_t>(mode), r, cy, cy, on_cmos_chips, refusal};
}
// A memory-bit row (RMB, SMB, BBR, BBS).
constexpr op_entry bitop(std::string_view mn, int op, address_mode mode, op_routine r) {
  // Mask 0x14 is bits 2 and 4, one chip from each cycle family: chip 2 reads the cmos field and
  // chip 4 the nmos field. Both fields must therefore hold the 5 cycles.
  return {mn, static_cast<std::uint8_t>(op), static_cast<std::uint32_t>(mode), r, c(5), c(5), on_bit_op_chips, 204};
}

// Short names that keep each table row on one line. A mode does not always identify the operand
// form by itself: ind is used for both JMP 0x6C and JMP 0x7C, so the routine has to look at the
// opcode.
constexpr address_mode imp = mode_implied, imm = mode_immediate, abs_ = mode_absolute, zp = mode_zero_page,
                       acc = mode_accumulator, zpi = mode_zp_indirect, rel = mode_relative,
                       izy = mode_zp_indirect_y, izx = mode_zp_x_indirect, zpy = mode_zp_y, zpx = mode_zp_x,
                       aby = mode_absolute_y, abx = mode_absolute_x, zpr = mode_zp_relative,
                       ind = mode_absolute_indirect;

}  // namespace

// Rows must ascend by opcode without duplicates. Too many rows do not compile, but too few are
// silently padded with empty rows of opcode 0; index_rows would then let an empty row replace BRK.
// Several opcodes share a routine, such as dec for INC and DEC or pha for PHP, PHA, PHX and PHY,
// so the routine must tell them apart by opcode. In the memory-bit rows the bit number is in
// opcode bits 4 to 6: 0x37 is RMB 3 and 0xB7 is SMB 3. The last, empty row is the terminator.
const std::array<op_entry, op_table_rows + 1> op_table{{
    all("BRK", 0x00, imp, bbrk, c(7)),
    all("ORA", 0x01, izx, ora, c(6)),
    cmos("TSB", 0x04, zp, tsb, c(5), 204),
    all("ORA", 0x05, zp, ora, c(3)),
    all("ASL", 0x06, zp, asl, c(5)),
    bitop("RMB   0,", 0x07, zp, rmb),
    all("PHP", 0x08, imp, pha, c(3)),
    all("ORA", 0x09, imm, ora, c(2)),
    all("ASL", 0x0A, acc, asl, c(2)),
    cmos("TSB", 0x0C, abs_, tsb, c(6), 204),
    all("ORA", 0x0D, abs_, ora, c(4)),
    all("ASL", 0x0E, abs_, asl, c(6)),
    bitop("BBR", 0x0F, zpr, bbr),
    all("BPL", 0x10, rel, bcc, c(2)),
    all("ORA", 0x11, izy, ora, cp(5)),
    cmos("ORA", 0x12, zpi, ora, c(5), 202),
    cmos("TRB", 0x14, zp, trb, c(5), 204),
    all("ORA", 0x15, zpx, ora, c(4)),
    all("ASL", 0x16, zpx, asl, c(6)),
    bitop("RMB   1,", 0x17, zp, rmb),
    all("CLC", 0x18, imp, clc, c(2)),
    all("ORA", 0x19, aby, ora, cp(4)),
    cmos("INC", 0x1A, acc, dec, c(2), 204),
    cmos("TRB", 0x1C, abs_, trb, c(6), 204),
    all("ORA", 0x1D, abx, ora, cp(4)),
    all2("ASL", 0x1E, abx, asl, c(7), cp(6)),
    bitop("BBR", 0x1F, zpr, bbr),
    all("JSR", 0x20, abs_, jsr, c(6)),
    all("AND", 0x21, izx, and_, c(6)),
    all("BIT", 0x24, zp, bit, c(3)),
    all("AND", 0x25, zp, and_, c(3)),
    all("ROL", 0x26, zp, rol, c(5)),
    bitop("RMB   2,", 0x27, zp, rmb),
    all("PLP", 0x28, imp, pla, c(4)),
    all("AND", 0x29, imm, and_, c(2)),
    all("ROL", 0x2A, acc, rol, c(2)),
    all("BIT", 0x2C, abs_, bit, c(4)),
    all("AND", 0x2D, abs_, and_, c(4)),
    all("ROL", 0x2E, abs_, rol, c(6)),
    bitop("BBR", 0x2F, zpr, bbr),
    all("BMI", 0x30, rel, bcc, c(2)),
    all("AND", 0x31, izy, and_, cp(5)),
    cmos("AND", 0x32, zpi, and_, c(5), 202),
    cmos("BIT", 0x34, zpx, bit, c(4), 202),
    all("AND", 0x35, zpx, and_, c(4)),
    all("ROL", 0x36, zpx, rol, c(6)),
    bitop("RMB   3,", 0x37, zp, rmb),
    all("SEC", 0x38, imp, sec, c(2)),
    all("AND", 0x39, aby, and_, cp(4)),
    cmos("DEC", 0x3A, acc, dec, c(2), 204),
    cmos("BIT", 0x3C, abx, bit, cp(4), 202),
    all("AND", 0x3D, abx, and_, cp(4)),
    all2("ROL", 0x3E, abx, rol, c(7), cp(6)),
    bitop("BBR", 0x3F, zpr, bbr),
    all("RTI", 0x40, imp, rti, c(6)),
    all("EOR", 0x41, izx, eor, c(6)),
    all("EOR", 0x45, zp, eor, c(3)),
    all("LSR", 0x46, zp, lsr, c(5)),
    bitop("RMB   4,", 0x47, zp, rmb),
    all("PHA", 0x48, imp, pha, c(3)),
    all("EOR", 0x49, imm, eor, c(2)),
    all("LSR", 0x4A, acc, lsr, c(2)),
    all("JMP", 0x4C, abs_, jmp, c(3)),
    all("EOR", 0x4D, abs_, eor, c(4)),
    all("LSR", 0x4E, abs_, lsr, c(6)),
    bitop("BBR", 0x4F, zpr, bbr),
    all("BVC", 0x50, rel, bcc, c(2)),
    all("EOR", 0x51, izy, eor, cp(5)),
    cmos("EOR", 0x52, zpi, eor, c(5), 202),
    all("EOR", 0x55, zpx, eor, c(4)),
    all("LSR", 0x56, zpx, lsr, c(6)),
    bitop("RMB   5,", 0x57, zp, rmb),
    all("CLI", 0x58, imp, cli, c(2)),
    all("EOR", 0x59, aby, eor, cp(4)),
    cmos("PHY", 0x5A, imp, pha, c(3), 204),
    all("EOR", 0x5D, abx, eor, cp(4)),
    all2("LSR", 0x5E, abx, lsr, c(7), cp(6)),
    bitop("BBR", 0x5F, zpr, bbr),
    all("RTS", 0x60, imp, rts, c(6)),
    all("ADC", 0x61, izx, adc, c(6)),
    cmos("STZ", 0x64, zp, stz, c(3), 204),
    all("ADC", 0x65, zp, adc, c(3)),
    all("ROR", 0x66, zp, ror, c(5)),
    bitop("RMB   6,", 0x67, zp, rmb),
    all("PLA", 0x68, imp, pla, c(4)),
    all("ADC", 0x69, imm, adc, c(2)),
    all("ROR", 0x6A, acc, ror, c(2)),
    all2("JMP", 0x6C, ind, jmp, c(5), c(6)),
    all("ADC", 0x6D, abs_, adc, c(4)),
    all("ROR", 0x6E, abs_, ror, c(6)),
    bitop("BBR", 0x6F, zpr, bbr),
    all("BVS", 0x70, rel, bcc, c(2)),
    all("ADC", 0x71, izy, adc, cp(5)),
    cmos("ADC", 0x72, zpi, adc, c(5), 202),
    cmos("STZ", 0x74, zpx, stz, c(4), 204),
    all("ADC", 0x75, zpx, adc, c(4)),
    all("ROR", 0x76, zpx, ror, c(6)),
    bitop("RMB   7,", 0x77, zp, rmb),
    all("SEI", 0x78, imp, sei, c(2)),
    all("ADC", 0x79, aby, adc, cp(4)),
    cmos("PLY", 0x7A, imp, pla, c(4), 204),
    cmos("JMP", 0x7C, ind, jmp, c(6), 202),
    all("ADC", 0x7D, abx, adc, cp(4)),
    all2("ROR", 0x7E, abx, ror, c(7), cp(6)),
    bitop("BBR", 0x7F, zpr, bbr),
    cmos("BRA", 0x80, rel, bcc, c(2), 204),
    all("STA", 0x81, izx, sta, c(6)),
    all("STY", 0x84, zp, sty, c(3)),
    all("STA", 0x85, zp, sta, c(3)),
    all("STX", 0x86, zp, stx, c(3)),
    bitop("SMB   0,", 0x87, zp, smb),
    all("DEY", 0x88, imp, dey, c(2)),
    cmos("BIT", 0x89, imm, bit, c(2), 202),
    all("TXA", 0x8A, imp, txa, c(2)),
    all("STY", 0x8C, abs_, sty, c(4)),
    all("STA", 0x8D, abs_, sta, c(4)),
    all("STX", 0x8E, abs_, stx, c(4)),
    bitop("BBS", 0x8F, zpr, bbs),
    all("BCC", 0x90, rel, bcc, c(2)),
    all("STA", 0x91, izy, sta, c(6)),
    cmos("STA", 0x92, zpi, sta, c(5), 202),
    all("STY", 0x94, zpx, sty, c(4)),
    all("STA", 0x95, zpx, sta, c(4)),
    all("STX", 0x96, zpy, stx, c(4)),
    bitop("SMB   1,", 0x97, zp, smb),
    all("TYA", 0x98, imp, tya, c(2)),
    all("STA", 0x99, aby, sta, c(5)),
    all("TXS", 0x9A, imp, txs, c(2)),
    cmos("STZ", 0x9C, abs_, stz, c(4), 204),
    all("STA", 0x9D, abx, sta, c(5)),
    cmos("STZ", 0x9E, abx, stz, c(5), 204),
    bitop("BBS", 0x9F, zpr, bbs),
    all("LDY", 0xA0, imm, ldy, c(2)),
    all("LDA", 0xA1, izx, lda, c(6)),
    all("LDX", 0xA2, imm, ldx, c(2)),
    all("LDY", 0xA4, zp, ldy, c(3)),
    all("LDA", 0xA5, zp, lda, c(3)),
    all("LDX", 0xA6, zp, ldx, c(3)),
    bitop("SMB   2,", 0xA7, zp, smb),
    all("TAY", 0xA8, imp, tay, c(2)),
    all("LDA", 0xA9, imm, lda, c(2)),
    all("TAX", 0xAA, imp, tax, c(2)),
    all("LDY", 0xAC, abs_, ldy, c(4)),
    all("LDA", 0xAD, abs_, lda, c(4)),
    all("LDX", 0xAE, abs_, ldx, c(4)),
    bitop("BBS", 0xAF, zpr, bbs),
    all("BCS", 0xB0, rel, bcc, c(2)),
    all("LDA", 0xB1, izy, lda, cp(5)),
    cmos("LDA", 0xB2, zpi, lda, c(5), 202),
    all("LDY", 0xB4, zpx, ldy, c(4)),
    all("LDA", 0xB5, zpx, lda, c(4)),
    all("LDX", 0xB6, zpy, ldx, c(4)),
    bitop("SMB   3,", 0xB7, zp, smb),
    all("CLV", 0xB8, imp, clv, c(2)),
    all("LDA", 0xB9, aby, lda, cp(4)),
    all("TSX", 0xBA, imp, tsx, c(2)),
    all("LDY", 0xBC, abx, ldy, cp(4)),
    all("LDA", 0xBD, abx, lda, cp(4)),
    all("LDX", 0xBE, aby, ldx, cp(4)),
    bitop("BBS", 0xBF, zpr, bbs),
    all("CPY", 0xC0, imm, cpy, c(2)),
    all("CMP", 0xC1, izx, cmp, c(6)),
    all("CPY", 0xC4, zp, cpy, c(3)),
    all("CMP", 0xC5, zp, cmp, c(3)),
    all("DEC", 0xC6, zp, dec, c(5)),
    bitop("SMB   4,", 0xC7, zp, smb),
    all("INY", 0xC8, imp, iny, c(2)),
    all("CMP", 0xC9, imm, cmp, c(2)),
    all("DEX", 0xCA, imp, dex, c(2)),
    cmos("WAI", 0xCB, imp, wai, c(7), 202),
    all("CPY", 0xCC, abs_, cpy, c(4)),
    all("CMP", 0xCD, abs_, cmp, c(4)),
    all("DEC", 0xCE, abs_, dec, c(6)),
    bitop("BBS", 0xCF, zpr, bbs),
    all("BNE", 0xD0, rel, bcc, c(2)),
    all("CMP", 0xD1, izy, cmp, cp(5)),
    cmos("CMP", 0xD2, zpi, cmp, c(5), 202),
    all("CMP", 0xD5, zpx, cmp, c(4)),
    all("DEC", 0xD6, zpx, dec, c(6)),
    bitop("SMB   5,", 0xD7, zp, smb),
    all("CLD", 0xD8, imp, cld, c(2)),
    all("CMP", 0xD9, aby, cmp, cp(4)),
    cmos("PHX", 0xDA, imp, pha, c(3), 204),
    all("CMP", 0xDD, abx, cmp, cp(4)),
    all("DEC", 0xDE, abx, dec, c(7)),
    bitop("BBS", 0xDF, zpr, bbs),
    all("CPX", 0xE0, imm, cpx, c(2)),
    all("SBC", 0xE1, izx, sbc, c(6)),
    all("CPX", 0xE4, zp, cpx, c(3)),
    all("SBC", 0xE5, zp, sbc, c(3)),
    all("INC", 0xE6, zp, dec, c(5)),
    bitop("SMB   6,", 0xE7, zp, smb),
    all("INX", 0xE8, imp, inx, c(2)),
    all("SBC", 0xE9, imm, sbc, c(2)),
    all("NOP", 0xEA, imp, nop, c(2)),
    all("CPX", 0xEC, abs_, cpx, c(4)),
    all("SBC", 0xED, abs_, sbc, c(4)),
    all("INC", 0xEE, abs_, dec, c(6)),
    bitop("BBS", 0xEF, zpr, bbs),
    all("BEQ", 0xF0, rel, bcc, c(2)),
    all("SBC", 0xF1, izy, sbc, cp(5)),
    cmos("SBC", 0xF2, zpi, sbc, c(5), 202),
    all("SBC", 0xF5, zpx, sbc, c(4)),
    all("INC", 0xF6, zpx, dec, c(6)),
    bitop("SMB   7,", 0xF7, zp, smb),
    all("SED", 0xF8, imp, sed, c(2)),
    all("SBC", 0xF9, aby, sbc, cp(4)),
    cmos("PLX", 0xFA, imp, pla, c(4), 204),
    all("SBC", 0xFD, abx, sbc, cp(4)),
    all("INC", 0xFE, abx, dec, c(7)),
    bitop("BBS", 0xFF, zpr, bbs),
    op_entry{},
}};

namespace {

// Inverts the table in one pass, from row-to-opcode into opcode-to-row. The loop stops before the
// terminator, whose opcode is also 0 and would otherwise overwrite the entry for BRK.
std::array<std::uint8_t, 256> index_rows() {
  // The braces zero every entry, so an opcode that no row claims, such as 0x02, keeps 0 and
  // find_op answers null.
  std::array<std::uint8_t, 256> index{};
  for (int i = 0; i < op_table_rows; ++i) {
    // Adding 1 keeps row 0 distinct from "no row": BRK is stored as 1, and opcode 0xFF in row 210
    // as 211. A byte can hold this for up to 255 rows; a 256th would wrap to 0 and look absent.
    index[op_table[static_cast<std::size_t>(i)].opcode] = static_cast<std::uint8_t>(i + 1);
  }
  return index;
}

}  // namespace

// Must stay below op_table in this file, since objects in one file are initialized in order of
// definition and index_rows reads the finished rows.
const std::array<std::uint8_t, 256> op_row_plus_one = index_rows();

// Narrows an inclusive range, lower to upper, until it hits the opcode or the range is empty. The
// count must leave out a terminator, because its opcode 0 at the end would break the ascending
// order. A count of 0 makes upper -1, so the loop is skipped. The result points into the caller's
// table and is valid only as long as that table.
const op_entry* binary(std::uint8_t opcode, const op_entry* table, int count) {
  int lower = 0;
  int upper = count - 1;
  while (lower <= upper) {
    // Rounds down and stays within lower and upper; adding half the distance also avoids the
    // overflow that lower + upper could reach with large values.
    const int middle = lower + (upper - lower) / 2;
    const std::uint8_t found = table[middle].opcode;
    if (found == opcode) return &table[middle];
    if (opcode < found) {
      // Drops middle as well as everything above it; keeping it would loop forever once one row is
      // left. The result can be -1 when the opcode is below the first row, so the bounds must be
      // signed.
      upper = middle - 1;
    } else {
      // For opcodes 00, 01, 04, 05, 06 and a search for 05, middle is 2 (04), so lower becomes 3;
      // the next middle is 3 and matches.
      lower = middle + 1;
    }
  }
  // Reached when the bounds have crossed. In the same five rows a search for 02 tries 04, 00 and
  // 01, which leaves lower at 2 and upper at 1.
  return nullptr;
}


}  // namespace vsim
