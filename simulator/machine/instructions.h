// The instruction routines, one per family; op_table names them and op_lookup calls them.
#pragma once

#include "simulator/machine/op_table.h"

namespace vsim {

// Arithmetic, logic, shifts, loads, stores and memory-bit instructions.
void adc(machine& m, const op_entry& row);
void sbc(machine& m, const op_entry& row);
void and_(machine& m, const op_entry& row);  // AND (a reserved word in C++)
void ora(machine& m, const op_entry& row);
void eor(machine& m, const op_entry& row);
void asl(machine& m, const op_entry& row);
void lsr(machine& m, const op_entry& row);
void rol(machine& m, const op_entry& row);
void ror(machine& m, const op_entry& row);
void bit(machine& m, const op_entry& row);
void cmp(machine& m, const op_entry& row);
void cpx(machine& m, const op_entry& row);
void cpy(machine& m, const op_entry& row);
void dec(machine& m, const op_entry& row);  // DEC and INC, memory and A
void dex(machine& m, const op_entry& row);
void dey(machine& m, const op_entry& row);
void inx(machine& m, const op_entry& row);
void iny(machine& m, const op_entry& row);
void lda(machine& m, const op_entry& row);
void ldx(machine& m, const op_entry& row);
void ldy(machine& m, const op_entry& row);
void sta(machine& m, const op_entry& row);
void stx(machine& m, const op_entry& row);
void sty(machine& m, const op_entry& row);
void stz(machine& m, const op_entry& row);
void trb(machine& m, const op_entry& row);
void tsb(machine& m, const op_entry& row);
void rmb(machine& m, const op_entry& row);
void smb(machine& m, const op_entry& row);

// Branches, jumps, calls, returns, interrupts-by-software, stack, transfers and flags.
void bcc(machine& m, const op_entry& row);  // every conditional branch and BRA
void bbr(machine& m, const op_entry& row);
void bbs(machine& m, const op_entry& row);
void jmp(machine& m, const op_entry& row);
void jsr(machine& m, const op_entry& row);
void rts(machine& m, const op_entry& row);
void rti(machine& m, const op_entry& row);
void bbrk(machine& m, const op_entry& row);
void pha(machine& m, const op_entry& row);  // PHA, PHP, PHX, PHY
void pla(machine& m, const op_entry& row);  // PLA, PLP, PLX, PLY
void tax(machine& m, const op_entry& row);
void tay(machine& m, const op_entry& row);
void tsx(machine& m, const op_entry& row);
void txa(machine& m, const op_entry& row);
void txs(machine& m, const op_entry& row);
void tya(machine& m, const op_entry& row);
void clc(machine& m, const op_entry& row);
void cld(machine& m, const op_entry& row);
void cli(machine& m, const op_entry& row);
void clv(machine& m, const op_entry& row);
void sec(machine& m, const op_entry& row);
void sed(machine& m, const op_entry& row);
void sei(machine& m, const op_entry& row);
void nop(machine& m, const op_entry& row);
void wai(machine& m, const op_entry& row);

// The arithmetic, logic, shift, load, store and memory-bit routines above come in one
// version per addressing mode, the mode fixed when it is compiled; each of them, called with
// a row of that mode, does what it does. The version of routine for mode, or routine itself
// when it has no such versions (the dispatch tables call these).
inline constexpr std::size_t mode_count = mode_operand_bytes.size();
using mode_routines = std::array<op_routine, mode_count>;
op_routine routine_for_mode(op_routine routine, std::uint32_t mode);

// What P looks like on the stack: PHP and BRK push bits 4 and 5 set, an interrupt entry
// (and WAI, which pushes for it) bit 5 set and bit 4 clear.
inline std::uint8_t pushed_p_software(std::uint8_t p) { return static_cast<std::uint8_t>(p | 0x30); }
inline std::uint8_t pushed_p_interrupt(std::uint8_t p) { return static_cast<std::uint8_t>((p | 0x20) & ~0x10); }

}  // namespace vsim
