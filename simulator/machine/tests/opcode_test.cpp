// Every opcode of every chip: bytes, registers, flags, memory and cycles, and the refusals by chip.
#include <gtest/gtest.h>

#include <set>

#include "simulator/machine/op_table.h"
#include "simulator/machine/tests/cpu_fixture.h"

namespace vsim::testing {
namespace {

// Chip sets a case runs on.
constexpr std::uint8_t A = on_all_chips;
// Rows for this set take their count from cmos_cycles, so the value beside it in nmos_cycles plays
// no part in the check.
constexpr std::uint8_t C = on_cmos_chips;                                  // R65C02, W65C02
// Kept apart where the cores disagree. Decimal 99 + 01 gives A = 00 on both, but these chips end
// with P = a9 (N set, Z clear) and the 65C02s with P = 2b (Z set, N clear).
constexpr std::uint8_t N = chip_bit(chip_6502) | chip_bit(chip_6501);     // the NMOS cores
// One chip comes from each side of the cycle split, so both columns of these rows are read:
// nmos_cycles for the 6501 and cmos_cycles for the R65C02.
constexpr std::uint8_t B = on_bit_op_chips;                                // R65C02, 6501
// The 6501 needs its own rows wherever a stack address is spelled out: a push from S = FF lands at
// 0x00FF here and at 0x01FF on the others.
constexpr std::uint8_t C1 = chip_bit(chip_6501);
constexpr std::uint8_t S1 = chip_bit(chip_6502) | on_cmos_chips;           // the chips with the stack in page 1
// Needed for BRK, where the 6502 differs from both neighbours: its frame is in page 1, unlike the
// 6501's, and D stays set (P = 3c), unlike on the 65C02s (P = 34).
constexpr std::uint8_t N0 = chip_bit(chip_6502);

// One instruction with the state before and after it, run once for each chip in the mask. All
// numbers in the texts are hexadecimal. For example "01 0e" with x=02 and a=01 reads its pointer
// at 0e + 02 = 0x10, finds 0x1300 there, and ORs the 02 stored at that address into A, giving 03
// in 6 cycles.
struct op_case {
  std::uint8_t chips;
  const char* code;      // instruction bytes, placed at PC (0x0200 unless "in" sets pc)
  // A register left out takes its default, so P starts as 20, with only bit 5 set, and a row that
  // needs carry or decimal mode must say so: p=21 sets C, p=28 sets D.
  const char* in;        // registers before (default a=x=y=0, p=20, s=ff)
  // An address is followed by the bytes stored from there upwards, so "0010=00 13 1300=02" puts
  // the pointer 0x1300 at 0x10, low byte first, and 02 at its target.
  const char* memory;    // memory before
  // Leaving a register out is a claim too: it must keep the value it had before the instruction.
  // PC always moves or is set, so each row states it.
  const char* out;       // registers after, those that change (pc always)
  const char* expected;  // memory after
  // The full count, including extra cycles. "d0 12" at 0x10FC is measured from the next
  // instruction, 0x10FE, and lands at 0x1110: 2 cycles, one for the taken branch and one for the
  // new page make 4.
  int nmos_cycles;       // 6502 and 6501
  // Given only where the 65C02s differ or the row is not for the NMOS cores alone or for all chips
  // alike. ASL abs,X without a page crossing has 7 and 6: 7 on the NMOS cores, 6 on the 65C02s.
  int cmos_cycles;       // R65C02 and W65C02; -1: as nmos_cycles
};

// clang-format off
const op_case cases[] = {
    // ORA, AND, EOR in every mode; (zp,X) with the pointer at 0xFF wraps to 0x00.
    {A, "09 0f", "a=f0", "", "a=ff p=a0 pc=0202", "", 2, -1},
    {A, "05 10", "", "0010=00", "p=22 pc=0202", "", 3, -1},
    {A, "15 f0", "x=20 a=80", "0010=01", "a=81 p=a0 pc=0202", "", 4, -1},
    {A, "0d 34 12", "a=02", "1234=01", "a=03 pc=0203", "", 4, -1},
    {A, "1d f0 12", "x=20", "1310=01", "a=01 pc=0203", "", 5, -1},
    {A, "19 00 12", "y=10 a=01", "1210=40", "a=41 pc=0203", "", 4, -1},
    {A, "01 0e", "x=02 a=01", "0010=00 13 1300=02", "a=03 pc=0202", "", 6, -1},
    {A, "11 10", "y=20", "0010=f0 12 1310=08", "a=08 pc=0202", "", 6, -1},
    {C, "12 10", "a=01", "0010=00 13 1300=10", "a=11 pc=0202", "", 5, 5},
    {A, "29 0f", "a=3c", "", "a=0c pc=0202", "", 2, -1},
    {A, "25 10", "a=ff", "0010=80", "a=80 p=a0 pc=0202", "", 3, -1},
    {A, "35 10", "x=05 a=ff", "0015=00", "a=00 p=22 pc=0202", "", 4, -1},
    {A, "2d 00 13", "a=f3", "1300=0f", "a=03 pc=0203", "", 4, -1},
    {A, "3d 00 13", "x=05 a=ff", "1305=f0", "a=f0 p=a0 pc=0203", "", 4, -1},
    {A, "39 ff 12", "y=01 a=01", "1300=01", "a=01 pc=0203", "", 5, -1},
    {A, "21 10", "a=0f", "0010=00 13 1300=ff", "a=0f pc=0202", "", 6, -1},
    {A, "31 10", "y=05 a=ff", "0010=00 13 1305=0f", "a=0f pc=0202", "", 5, -1},
    {C, "32 10", "a=ff", "0010=00 13 1300=00", "a=00 p=22 pc=0202", "", 5, 5},
    {A, "49 ff", "a=0f", "", "a=f0 p=a0 pc=0202", "", 2, -1},
    {A, "45 10", "a=ff", "0010=ff", "a=00 p=22 pc=0202", "", 3, -1},
    {A, "55 10", "x=01", "0011=01", "a=01 pc=0202", "", 4, -1},
    {A, "4d 00 13", "", "1300=80", "a=80 p=a0 pc=0203", "", 4, -1},
    {A, "5d 00 13", "x=ff a=01", "13ff=01", "a=00 p=22 pc=0203", "", 4, -1},
    {A, "59 80 13", "y=80", "1400=01", "a=01 pc=0203", "", 5, -1},
    {A, "41 ff", "", "00ff=00 0000=13 1300=01", "a=01 pc=0202", "", 6, -1},
    {A, "51 ff", "y=01", "00ff=00 0000=13 1301=02", "a=02 pc=0202", "", 5, -1},
    {C, "52 10", "a=01", "0010=00 13 1300=03", "a=02 pc=0202", "", 5, 5},
    // ADC binary.
    {A, "69 01", "a=7f", "", "a=80 p=e0 pc=0202", "", 2, -1},
    {A, "69 01", "a=ff", "", "a=00 p=23 pc=0202", "", 2, -1},
    {A, "69 00", "p=21", "", "a=01 p=20 pc=0202", "", 2, -1},
    {A, "65 10", "a=80", "0010=80", "a=00 p=63 pc=0202", "", 3, -1},
    {A, "75 10", "x=02 a=01", "0012=01", "a=02 pc=0202", "", 4, -1},
    {A, "6d 00 13", "a=20", "1300=10", "a=30 pc=0203", "", 4, -1},
    {A, "7d ff 12", "x=01 a=01", "1300=01", "a=02 pc=0203", "", 5, -1},
    {A, "79 00 13", "y=01 a=01", "1301=01", "a=02 pc=0203", "", 4, -1},
    {A, "61 10", "a=05", "0010=00 13 1300=05", "a=0a pc=0202", "", 6, -1},
    {A, "71 10", "y=01 a=01", "0010=ff 12 1300=01", "a=02 pc=0202", "", 6, -1},
    {C, "72 10", "a=01", "0010=00 13 1300=01", "a=02 pc=0202", "", 5, 5},
    // ADC decimal: A and C alike; N, Z as each core computes them; one more cycle on the 65C02s.
    {A, "69 01", "a=09 p=28", "", "a=10 p=28 pc=0202", "", 2, 3},
    {N, "69 01", "a=99 p=28", "", "a=00 p=a9 pc=0202", "", 2, -1},
    {C, "69 01", "a=99 p=28", "", "a=00 p=2b pc=0202", "", 3, 3},
    {C, "72 10", "a=09 p=28", "0010=00 13 1300=01", "a=10 pc=0202", "", 6, 6},
    {A, "7d ff 12", "x=01 a=09 p=28", "1300=01", "a=10 pc=0203", "", 5, 6},
    // SBC binary and decimal.
    {A, "e9 01", "p=21", "", "a=ff p=a0 pc=0202", "", 2, -1},
    {A, "e9 01", "a=80 p=21", "", "a=7f p=61 pc=0202", "", 2, -1},
    {A, "e9 01", "a=10 p=29", "", "a=09 p=29 pc=0202", "", 2, 3},
    {A, "e9 01", "a=00 p=29", "", "a=99 p=a8 pc=0202", "", 2, 3},
    {N, "e9 01", "a=01 p=29", "", "a=00 p=2b pc=0202", "", 2, -1},
    {A, "e5 10", "a=03 p=21", "0010=01", "a=02 pc=0202", "", 3, -1},
    {A, "f5 10", "x=01 a=03 p=21", "0011=03", "a=00 p=23 pc=0202", "", 4, -1},
    {A, "ed 00 13", "a=01", "1300=01", "a=ff p=a0 pc=0203", "", 4, -1},
    {A, "fd ff 12", "x=01 a=05 p=21", "1300=01", "a=04 pc=0203", "", 5, -1},
    {A, "f9 00 13", "y=02 a=05 p=21", "1302=01", "a=04 pc=0203", "", 4, -1},
    {A, "e1 10", "a=05 p=21", "0010=00 13 1300=01", "a=04 pc=0202", "", 6, -1},
    {A, "f1 10", "a=05 p=21", "0010=00 13 1300=01", "a=04 pc=0202", "", 5, -1},
    {C, "f2 10", "a=05 p=21", "0010=00 13 1300=01", "a=04 pc=0202", "", 5, 5},
    // Shifts and rotates; abs,X is 7 on the NMOS cores, 6 plus a page crossing on the 65C02s.
    {A, "0a", "a=81", "", "a=02 p=21 pc=0201", "", 2, -1},
    {A, "06 10", "", "0010=40", "p=a0 pc=0202", "0010=80", 5, -1},
    {A, "16 10", "x=01", "0011=80", "p=23 pc=0202", "0011=00", 6, -1},
    {A, "0e 00 13", "", "1300=01", "pc=0203", "1300=02", 6, -1},
    {A, "1e 00 13", "x=01", "1301=01", "pc=0203", "1301=02", 7, 6},
    {A, "1e ff 12", "x=01", "1300=01", "pc=0203", "1300=02", 7, 7},
    {A, "4a", "a=01", "", "a=00 p=23 pc=0201", "", 2, -1},
    {A, "46 10", "", "0010=02", "pc=0202", "0010=01", 5, -1},
    {A, "56 10", "x=01", "0011=81", "p=21 pc=0202", "0011=40", 6, -1},
    {A, "4e 00 13", "", "1300=80", "pc=0203", "1300=40", 6, -1},
    {A, "5e 00 13", "x=02", "1302=03", "p=21 pc=0203", "1302=01", 7, 6},
    {A, "2a", "a=80 p=21", "", "a=01 p=21 pc=0201", "", 2, -1},
    {A, "26 10", "", "0010=40", "p=a0 pc=0202", "0010=80", 5, -1},
    {A, "36 10", "x=01", "0011=80", "p=23 pc=0202", "0011=00", 6, -1},
    {A, "2e 00 13", "p=21", "1300=01", "p=20 pc=0203", "1300=03", 6, -1},
    {A, "3e 00 13", "x=01 p=21", "1301=ff", "p=a1 pc=0203", "1301=ff", 7, 6},
    {A, "6a", "a=01", "", "a=00 p=23 pc=0201", "", 2, -1},
    {A, "66 10", "p=21", "0010=02", "p=a0 pc=0202", "0010=81", 5, -1},
    {A, "76 10", "x=01 p=21", "0011=01", "p=a1 pc=0202", "0011=80", 6, -1},
    {A, "6e 00 13", "", "1300=00", "p=22 pc=0203", "1300=00", 6, -1},
    {A, "7e ff 12", "x=01", "1300=02", "pc=0203", "1300=01", 7, 7},
    // BIT: N and V from memory, Z from A & M; BIT # changes only Z.
    {A, "24 10", "a=01", "0010=c0", "p=e2 pc=0202", "", 3, -1},
    {A, "2c 00 13", "a=01 p=e0", "1300=01", "p=20 pc=0203", "", 4, -1},
    {C, "89 c0", "a=01", "", "p=22 pc=0202", "", 2, 2},
    {C, "34 10", "x=01 a=40", "0011=40", "p=60 pc=0202", "", 4, 4},
    {C, "3c ff 12", "x=01 a=80", "1300=80", "p=a0 pc=0203", "", 5, 5},
    // Compares.
    {A, "c9 10", "a=10", "", "p=23 pc=0202", "", 2, -1},
    {A, "c5 10", "a=10", "0010=20", "p=a0 pc=0202", "", 3, -1},
    {A, "d5 10", "x=01 a=10", "0011=01", "p=21 pc=0202", "", 4, -1},
    {A, "cd 00 13", "a=10", "1300=10", "p=23 pc=0203", "", 4, -1},
    {A, "dd ff 12", "x=01 a=02", "1300=01", "p=21 pc=0203", "", 5, -1},
    {A, "d9 00 13", "y=01 a=02", "1301=03", "p=a0 pc=0203", "", 4, -1},
    {A, "c1 10", "a=02", "0010=00 13 1300=02", "p=23 pc=0202", "", 6, -1},
    {A, "d1 10", "a=02", "0010=00 13 1300=01", "p=21 pc=0202", "", 5, -1},
    {C, "d2 10", "", "0010=00 13 1300=80", "p=a0 pc=0202", "", 5, 5},
    {A, "e0 05", "x=05", "", "p=23 pc=0202", "", 2, -1},
    {A, "e4 10", "x=05", "0010=06", "p=a0 pc=0202", "", 3, -1},
    {A, "ec 00 13", "x=05", "1300=04", "p=21 pc=0203", "", 4, -1},
    {A, "c0 05", "y=05", "", "p=23 pc=0202", "", 2, -1},
    {A, "c4 10", "y=05", "0010=06", "p=a0 pc=0202", "", 3, -1},
    {A, "cc 00 13", "y=05", "1300=04", "p=21 pc=0203", "", 4, -1},
    // INC, DEC, and the register forms.
    {A, "c6 10", "", "0010=01", "p=22 pc=0202", "0010=00", 5, -1},
    {A, "d6 10", "x=01", "0011=00", "p=a0 pc=0202", "0011=ff", 6, -1},
    {A, "ce 00 13", "", "1300=80", "pc=0203", "1300=7f", 6, -1},
    {A, "de ff 12", "x=01", "1300=02", "pc=0203", "1300=01", 7, -1},
    {C, "3a", "a=01", "", "a=00 p=22 pc=0201", "", 2, 2},
    {A, "e6 10", "", "0010=ff", "p=22 pc=0202", "0010=00", 5, -1},
    {A, "f6 10", "x=01", "0011=7f", "p=a0 pc=0202", "0011=80", 6, -1},
    {A, "ee 00 13", "", "1300=00", "pc=0203", "1300=01", 6, -1},
    {A, "fe 00 13", "x=01", "1301=01", "pc=0203", "1301=02", 7, -1},
    {C, "1a", "a=ff", "", "a=00 p=22 pc=0201", "", 2, 2},
    {A, "ca", "", "", "x=ff p=a0 pc=0201", "", 2, -1},
    {A, "88", "y=01", "", "y=00 p=22 pc=0201", "", 2, -1},
    {A, "e8", "x=7f", "", "x=80 p=a0 pc=0201", "", 2, -1},
    {A, "c8", "y=ff", "", "y=00 p=22 pc=0201", "", 2, -1},
    // Loads.
    {A, "a9 00", "a=55", "", "a=00 p=22 pc=0202", "", 2, -1},
    {A, "a5 10", "", "0010=80", "a=80 p=a0 pc=0202", "", 3, -1},
    {A, "b5 10", "x=01", "0011=01", "a=01 pc=0202", "", 4, -1},
    {A, "ad 00 13", "", "1300=42", "a=42 pc=0203", "", 4, -1},
    {A, "bd ff 12", "x=01", "1300=11", "a=11 pc=0203", "", 5, -1},
    {A, "b9 00 13", "y=01", "1301=12", "a=12 pc=0203", "", 4, -1},
    {A, "a1 10", "", "0010=00 13 1300=13", "a=13 pc=0202", "", 6, -1},
    {A, "b1 10", "y=01", "0010=ff 12 1300=14", "a=14 pc=0202", "", 6, -1},
    {C, "b2 10", "", "0010=00 13 1300=15", "a=15 pc=0202", "", 5, 5},
    {A, "a2 80", "", "", "x=80 p=a0 pc=0202", "", 2, -1},
    {A, "a6 10", "", "0010=01", "x=01 pc=0202", "", 3, -1},
    {A, "b6 10", "y=01", "0011=02", "x=02 pc=0202", "", 4, -1},
    {A, "ae 00 13", "x=05", "1300=00", "x=00 p=22 pc=0203", "", 4, -1},
    {A, "be ff 12", "y=01", "1300=03", "x=03 pc=0203", "", 5, -1},
    {A, "a0 01", "", "", "y=01 pc=0202", "", 2, -1},
    {A, "a4 10", "", "0010=02", "y=02 pc=0202", "", 3, -1},
    {A, "b4 10", "x=01", "0011=03", "y=03 pc=0202", "", 4, -1},
    {A, "ac 00 13", "", "1300=04", "y=04 pc=0203", "", 4, -1},
    {A, "bc 00 13", "x=01", "1301=05", "y=05 pc=0203", "", 4, -1},
    // Stores: no flags, no page-crossing cycle.
    {A, "85 10", "a=42", "", "pc=0202", "0010=42", 3, -1},
    {A, "95 10", "x=01 a=42", "", "pc=0202", "0011=42", 4, -1},
    {A, "8d 00 13", "a=42", "", "pc=0203", "1300=42", 4, -1},
    {A, "9d ff 12", "x=01 a=42", "", "pc=0203", "1300=42", 5, -1},
    {A, "99 00 13", "y=01 a=42", "", "pc=0203", "1301=42", 5, -1},
    {A, "81 10", "a=42", "0010=00 13", "pc=0202", "1300=42", 6, -1},
    {A, "91 10", "y=01 a=42", "0010=00 13", "pc=0202", "1301=42", 6, -1},
    {C, "92 10", "a=42", "0010=00 13", "pc=0202", "1300=42", 5, 5},
    {A, "86 10", "x=42", "", "pc=0202", "0010=42", 3, -1},
    {A, "96 10", "y=01 x=42", "", "pc=0202", "0011=42", 4, -1},
    {A, "8e 00 13", "x=42", "", "pc=0203", "1300=42", 4, -1},
    {A, "84 10", "y=42", "", "pc=0202", "0010=42", 3, -1},
    {A, "94 10", "x=01 y=42", "", "pc=0202", "0011=42", 4, -1},
    {A, "8c 00 13", "y=42", "", "pc=0203", "1300=42", 4, -1},
    {C, "64 10", "", "0010=ff", "pc=0202", "0010=00", 3, 3},
    {C, "74 10", "x=01", "0011=ff", "pc=0202", "0011=00", 4, 4},
    {C, "9c 00 13", "", "1300=ff", "pc=0203", "1300=00", 4, 4},
    {C, "9e 00 13", "x=01", "1301=ff", "pc=0203", "1301=00", 5, 5},
    // TRB, TSB: only Z, from A & old M.
    {C, "14 10", "a=0f p=e0", "0010=ff", "pc=0202", "0010=f0", 5, 5},
    {C, "1c 00 13", "a=0f", "1300=f0", "p=22 pc=0203", "1300=f0", 6, 6},
    {C, "04 10", "a=0f", "0010=f0", "p=22 pc=0202", "0010=ff", 5, 5},
    {C, "0c 00 13", "a=01", "1300=81", "pc=0203", "1300=81", 6, 6},
    // RMB, SMB.
    {B, "07 10", "", "0010=ff", "pc=0202", "0010=fe", 5, 5},
    {B, "17 10", "", "0010=ff", "pc=0202", "0010=fd", 5, 5},
    {B, "27 10", "", "0010=ff", "pc=0202", "0010=fb", 5, 5},
    {B, "37 10", "", "0010=ff", "pc=0202", "0010=f7", 5, 5},
    {B, "47 10", "", "0010=ff", "pc=0202", "0010=ef", 5, 5},
    {B, "57 10", "", "0010=ff", "pc=0202", "0010=df", 5, 5},
    {B, "67 10", "", "0010=ff", "pc=0202", "0010=bf", 5, 5},
    {B, "77 10", "", "0010=ff", "pc=0202", "0010=7f", 5, 5},
    {B, "87 10", "", "", "pc=0202", "0010=01", 5, 5},
    {B, "97 10", "", "", "pc=0202", "0010=02", 5, 5},
    {B, "a7 10", "", "", "pc=0202", "0010=04", 5, 5},
    {B, "b7 10", "", "", "pc=0202", "0010=08", 5, 5},
    {B, "c7 10", "", "", "pc=0202", "0010=10", 5, 5},
    {B, "d7 10", "", "", "pc=0202", "0010=20", 5, 5},
    {B, "e7 10", "", "", "pc=0202", "0010=40", 5, 5},
    {B, "f7 10", "", "", "pc=0202", "0010=80", 5, 5},
    // BBR, BBS: 5, one more taken, one more into another page.
    {B, "0f 10 05", "", "0010=fe", "pc=0208", "", 6, 6},
    {B, "1f 10 05", "", "0010=02", "pc=0203", "", 5, 5},
    {B, "2f 10 05", "", "0010=fb", "pc=0208", "", 6, 6},
    {B, "3f 10 05", "", "0010=08", "pc=0203", "", 5, 5},
    {B, "4f 10 05", "", "0010=ef", "pc=0208", "", 6, 6},
    {B, "5f 10 05", "", "0010=20", "pc=0203", "", 5, 5},
    {B, "6f 10 05", "", "0010=bf", "pc=0208", "", 6, 6},
    {B, "7f 10 80", "", "0010=7f", "pc=0183", "", 7, 7},
    {B, "8f 10 05", "", "0010=01", "pc=0208", "", 6, 6},
    {B, "9f 10 05", "", "0010=fd", "pc=0203", "", 5, 5},
    {B, "af 10 05", "", "0010=04", "pc=0208", "", 6, 6},
    {B, "bf 10 05", "", "0010=f7", "pc=0203", "", 5, 5},
    {B, "cf 10 05", "", "0010=10", "pc=0208", "", 6, 6},
    {B, "df 10 05", "", "0010=df", "pc=0203", "", 5, 5},
    {B, "ef 10 05", "", "0010=40", "pc=0208", "", 6, 6},
    {B, "ff 10 7f", "", "0010=80", "pc=0282", "", 6, 6},
    // Branches: taken and not, and into another page (measured from the next instruction).
    {A, "10 05", "", "", "pc=0207", "", 3, -1},
    {A, "10 05", "p=a0", "", "pc=0202", "", 2, -1},
    {A, "30 05", "p=a0", "", "pc=0207", "", 3, -1},
    {A, "30 05", "", "", "pc=0202", "", 2, -1},
    {A, "50 05", "", "", "pc=0207", "", 3, -1},
    {A, "50 05", "p=60", "", "pc=0202", "", 2, -1},
    {A, "70 05", "p=60", "", "pc=0207", "", 3, -1},
    {A, "70 05", "", "", "pc=0202", "", 2, -1},
    {A, "90 05", "", "", "pc=0207", "", 3, -1},
    {A, "90 05", "p=21", "", "pc=0202", "", 2, -1},
    {A, "b0 05", "p=21", "", "pc=0207", "", 3, -1},
    {A, "b0 05", "", "", "pc=0202", "", 2, -1},
    {A, "d0 05", "", "", "pc=0207", "", 3, -1},
    {A, "d0 05", "p=22", "", "pc=0202", "", 2, -1},
    {A, "f0 05", "p=22", "", "pc=0207", "", 3, -1},
    {A, "f0 05", "", "", "pc=0202", "", 2, -1},
    {A, "d0 12", "pc=10fc", "", "pc=1110", "", 4, -1},
    {A, "d0 fc", "", "", "pc=01fe", "", 4, -1},
    {C, "80 fe", "", "", "pc=0200", "", 3, 3},
    // Jumps, calls, returns.
    {A, "4c 34 12", "", "", "pc=1234", "", 3, -1},
    {A, "6c 00 13", "", "1300=78 56", "pc=5678", "", 5, 6},
    {C, "6c ff 10", "", "10ff=34 12", "pc=1234", "", 6, 6},
    {C, "7c 00 13", "x=02", "1302=78 56", "pc=5678", "", 6, 6},
    {S1, "20 34 12", "", "", "s=fd pc=1234", "01fe=02 02", 6, -1},
    {C1, "20 34 12", "", "", "s=fd pc=1234", "00fe=02 02", 6, -1},
    {S1, "60", "s=fd", "01fe=33 12", "s=ff pc=1234", "", 6, -1},
    {C1, "60", "s=fd", "00fe=33 12", "s=ff pc=1234", "", 6, -1},
    {S1, "40", "s=fc d=1", "01fd=c3 34 12", "p=c3 s=ff pc=1234", "", 6, -1},
    {C1, "40", "s=fc d=1", "00fd=c3 34 12", "p=c3 s=ff pc=1234", "", 6, -1},
    // BRK pushes PC + 2 and P with bits 4 and 5 set; the 65C02s also clear D.
    {N0, "00", "p=28", "fffe=00 30", "p=3c s=fc pc=3000", "01fd=38 02 02", 7, -1},
    {C1, "00", "p=28", "fffe=00 30", "p=3c s=fc pc=3000", "00fd=38 02 02", 7, -1},
    {C, "00", "p=28", "fffe=00 30", "p=34 s=fc pc=3000", "01fd=38 02 02", 7, 7},
    // Pushes and pulls; PHP pushes bits 4 and 5 set, PLP keeps what it pulls.
    {S1, "48", "a=42", "", "s=fe pc=0201", "01ff=42", 3, -1},
    {S1, "08", "p=c3", "", "s=fe pc=0201", "01ff=f3", 3, -1},
    {C1, "08", "p=c3", "", "s=fe pc=0201", "00ff=f3", 3, -1},
    {C, "da", "x=42", "", "s=fe pc=0201", "01ff=42", 3, 3},
    {C, "5a", "y=43", "", "s=fe pc=0201", "01ff=43", 3, 3},
    {S1, "68", "s=fe", "01ff=80", "a=80 p=a0 s=ff pc=0201", "", 4, -1},
    {S1, "28", "s=fe", "01ff=ff", "p=ff s=ff pc=0201", "", 4, -1},
    {C1, "28", "s=fe", "00ff=ff", "p=ff s=ff pc=0201", "", 4, -1},
    {S1, "28", "s=fe", "01ff=00", "p=00 s=ff pc=0201", "", 4, -1},
    {C, "fa", "s=fe x=55", "01ff=00", "x=00 p=22 s=ff pc=0201", "", 4, 4},
    {C, "7a", "s=fe", "01ff=81", "y=81 p=a0 s=ff pc=0201", "", 4, 4},
    // The 6501 keeps its stack in page zero; a pull from S = FF wraps to 0x00.
    {C1, "48", "a=42", "", "s=fe pc=0201", "00ff=42", 3, -1},
    {C1, "68", "", "0000=37", "a=37 s=00 pc=0201", "", 4, -1},
    // Transfers and flags.
    {A, "aa", "a=80", "", "x=80 p=a0 pc=0201", "", 2, -1},
    {A, "a8", "y=05", "", "y=00 p=22 pc=0201", "", 2, -1},
    {A, "ba", "s=f0", "", "x=f0 p=a0 pc=0201", "", 2, -1},
    {A, "8a", "x=01", "", "a=01 pc=0201", "", 2, -1},
    {A, "98", "a=05", "", "a=00 p=22 pc=0201", "", 2, -1},
    {A, "9a", "x=80", "", "s=80 pc=0201", "", 2, -1},
    {A, "18", "p=21", "", "p=20 pc=0201", "", 2, -1},
    {A, "d8", "p=28", "", "p=20 pc=0201", "", 2, -1},
    {A, "58", "p=24", "", "p=20 pc=0201", "", 2, -1},
    {A, "b8", "p=60", "", "p=20 pc=0201", "", 2, -1},
    {A, "38", "", "", "p=21 pc=0201", "", 2, -1},
    {A, "f8", "", "", "p=28 pc=0201", "", 2, -1},
    {A, "78", "", "", "p=24 pc=0201", "", 2, -1},
    {A, "ea", "", "", "pc=0201", "", 2, -1},
    // WAI pushes the return state at once (bit 4 clear, as an interrupt pushes it).
    {C, "cb", "p=21", "", "s=fc pc=0201", "01fd=21 01 02", 7, 7},
};
// clang-format on

std::vector<std::uint8_t> bytes_of(const char* text) {
  // Splits at white space and reads each word as base 16, so "6c 00 13" becomes 0x6C, 0x00, 0x13.
  // std::stoul throws on a word that does not start with a hex digit, which ends the test with an
  // error, and the cast keeps only the low eight bits of a longer number.
  std::vector<std::uint8_t> out;
  std::istringstream in(text);
  std::string word;
  while (in >> word) out.push_back(static_cast<std::uint8_t>(std::stoul(word, nullptr, 16)));
  return out;
}

// Each pairing of a case and a chip gets a new machine. The test loads the inputs, copies the
// processor state, overlays the expected changes on that copy, executes one instruction and
// compares registers, cycles and memory.
TEST(opcodes, every_case_on_every_chip_it_names) {
  testkit::ScratchDir dir;
  // Points TEMP at the scratch directory before any machine is made. It is declared after dir
  // because it uses dir's path, and so is restored before dir is destroyed.
  scoped_env temp{"TEMP", dir.path().c_str()};
  for (const op_case& c : cases) {
    // Counts through the chip numbers, which relies on them being consecutive, with chip_6502 the
    // lowest and chip_6501 the highest. A chip added outside that range would not be tested.
    for (std::uint32_t chip = chip_6502; chip <= chip_6501; ++chip) {
      if (!(c.chips & chip_bit(chip))) continue;
      const std::string where = std::string("chip ") + std::to_string(chip) + ": " + c.code + " with " + c.in;
      // A new machine for each run keeps registers, memory and shown errors of one case out of the
      // next, and starts the cycle counter at zero, which the cycle check depends on.
      auto m = make_cpu(chip);
      const register_text in = parse_registers(c.in);
      set_registers(*m, in);
      // A negative value marks a register that the text does not name. PC must be settled before
      // the code is stored, because the bytes go to wherever it points.
      if (in.pc < 0) m->p_state.reg_pc = 0x0200;
      poke_text(*m, c.memory);
      const std::vector<std::uint8_t> code = bytes_of(c.code);
      // The code is written after the case's memory, so it wins if the two overlap. The bytes run
      // upwards from PC, which itself does not move until execution.
      for (std::size_t i = 0; i < code.size(); ++i) st_byte(*m, m->p_state.reg_pc + static_cast<std::uint32_t>(i), code[i]);
      // The copy is taken after all inputs are in place and before execution. Registers that the
      // case does not list therefore have to come out unchanged, and a stray write to one of them
      // fails the case.
      processor_state want = m->p_state;
      const register_text out = parse_registers(c.out);
      if (out.a >= 0) want.reg_a = static_cast<std::uint8_t>(out.a);
      if (out.x >= 0) want.reg_x = static_cast<std::uint8_t>(out.x);
      if (out.y >= 0) want.reg_y = static_cast<std::uint8_t>(out.y);
      if (out.p >= 0) want.reg_p = static_cast<std::uint8_t>(out.p);
      // reg_sp holds the full stack address while the case gives only the low byte. With s=fd the
      // expected value is 0x01FD on a chip with its stack in page 1 and 0x00FD on the 6501.
      if (out.s >= 0) want.reg_sp = static_cast<std::uint16_t>(out.s + static_cast<int>(stack_page(*m)));
      if (out.pc >= 0) want.reg_pc = static_cast<std::uint16_t>(out.pc);

      // A failure here ends the whole test, since comparing the state after an instruction that
      // did not run would only add noise. The result 1 is not enough by itself: an opcode refused
      // for the chip also returns 1.
      ASSERT_EQ(execute_instruction(*m), 1) << where;
      // Catches refusals and other errors that still return 1. The message with front() is
      // evaluated only when the check fails, so it is not reached with an empty list.
      EXPECT_TRUE(shown_errors(*m).empty()) << where << ": " << shown_errors(*m).front();
      const processor_state& got = m->p_state;
      EXPECT_EQ(got.reg_a, want.reg_a) << where;
      EXPECT_EQ(got.reg_x, want.reg_x) << where;
      EXPECT_EQ(got.reg_y, want.reg_y) << where;
      EXPECT_EQ(got.reg_p, want.reg_p) << where;
      EXPECT_EQ(got.reg_sp, want.reg_sp) << where;
      EXPECT_EQ(got.reg_pc, want.reg_pc) << where;
      // Picks the column by chip and falls back on -1. Decimal ADC abs,X across a page has 5 and
      // 6, so the 6502 must take 5 cycles and the W65C02 6; LDA # has 2 and -1, so both must take
      // 2.
      const int cycles = is_cmos_chip(chip) && c.cmos_cycles >= 0 ? c.cmos_cycles : c.nmos_cycles;
      EXPECT_EQ(m->sim_state.cycles, static_cast<std::uint32_t>(cycles)) << where;
      expect_memory(*m, c.expected, where);
    }
  }
}

// Every opcode a chip has is exercised on that chip by some case above.
TEST(opcodes, the_cases_cover_every_opcode_of_every_chip) {
  for (std::uint32_t chip = chip_6502; chip <= chip_6501; ++chip) {
    // Built anew for each chip, because a case that runs on one chip says nothing about another
    // that shares the opcode.
    std::set<int> covered;
    for (const op_case& c : cases) {
      // The first byte of a case is its opcode, so the code text of a case must not be empty.
      if (c.chips & chip_bit(chip)) covered.insert(bytes_of(c.code).front());
    }
    // Stops before the end row at index op_table_rows, which has no routine.
    for (int i = 0; i < op_table_rows; ++i) {
      const op_entry& row = op_table[static_cast<std::size_t>(i)];
      // Checks one direction only: each opcode the chip has needs a case. The opposite mistake, a
      // case naming a chip that lacks the opcode, shows up in the test above as a shown error.
      if (chip_has(row, chip)) {
        EXPECT_TRUE(covered.count(row.opcode)) << "chip " << chip << " opcode " << std::hex << int(row.opcode);
      }
    }
  }
}

// Opcodes a chip lacks are refused after their bytes, and the instruction leaves no trace.
TEST(opcodes, refused_by_chip) {
  testkit::ScratchDir dir;
  scoped_env temp{"TEMP", dir.path().c_str()};
  // Opcodes whose refusal shows error 202; the remaining refused ones, the bit operations among
  // them, show 204.
  const std::set<int> new_modes{0x12, 0x32, 0x52, 0x72, 0x92, 0xB2, 0xD2, 0xF2, 0x89, 0x34, 0x3C, 0x7C, 0xCB};
  const std::set<int> bit_ops_wanted_on{chip_r65c02, chip_6501};
  int refusals = 0;
  for (std::uint32_t chip = chip_6502; chip <= chip_6501; ++chip) {
    for (int i = 0; i < op_table_rows; ++i) {
      const op_entry& row = op_table[static_cast<std::size_t>(i)];
      // The 32 bit operations are the opcodes whose low digit is 7 or F, that is, whose low three
      // bits are all set.
      const bool bit_op = (row.opcode & 0x07) == 0x07;
      // Works out the expected answer from lists kept in this test rather than from the table, so
      // a wrong chip mask in a row is noticed. Opcodes other than bit operations start as present
      // and are narrowed below for the NMOS cores.
      bool has = bit_op ? bit_ops_wanted_on.count(static_cast<int>(chip)) != 0 : true;
      if (!bit_op && !is_cmos_chip(chip)) {
        // The NMOS set: everything but the 65C02 additions.
        static const std::set<int> cmos_only{0x04, 0x0C, 0x12, 0x14, 0x1A, 0x1C, 0x32, 0x34, 0x3A, 0x3C,
                                             0x52, 0x5A, 0x64, 0x72, 0x74, 0x7A, 0x7C, 0x80, 0x89, 0x92,
                                             0x9C, 0x9E, 0xB2, 0xCB, 0xD2, 0xDA, 0xF2, 0xFA};
        has = cmos_only.count(row.opcode) == 0;
      }
      EXPECT_EQ(chip_has(row, chip), has) << "chip " << chip << " opcode " << std::hex << int(row.opcode);
      if (has) continue;
      ++refusals;
      auto m = make_cpu(chip);
      m->p_state.reg_pc = 0x0200;
      // Stores the opcode with operand bytes 10 and 05, enough for the longest instruction, and
      // clears the target at 0x10. The format keeps the leading zero, so opcode 4 gives "0200=04
      // 10 05 0010=00"; two digits and the terminator fit in the buffer.
      poke_text(*m, "0200=" + [&] { char b[4]; std::snprintf(b, sizeof b, "%02x", row.opcode); return std::string(b); }() +
                        " 10 05 0010=00");
      const processor_state before = m->p_state;
      // A refusal still returns 1, unlike an opcode without a row, so it has to be recognised by
      // the error shown.
      ASSERT_EQ(execute_instruction(*m), 1);
      const int expected = new_modes.count(row.opcode) ? 202 : 204;
      EXPECT_EQ(m->latch.last_shown, expected) << "chip " << chip << " opcode " << std::hex << int(row.opcode);
      // The operand bytes are passed over before the refusal. PC ends at 0x0202 for RMB with its
      // one operand byte and at 0x0203 for BBR with its two.
      EXPECT_EQ(m->p_state.reg_pc, 0x0201 + mode_operand_bytes[row.mode]);
      EXPECT_EQ(m->sim_state.cycles, 0u);
      EXPECT_EQ(m->flags.cmd_state, 1);
      // A refused push such as 0xDA, or WAI with its three pushed bytes, would have moved the
      // stack pointer if it had run.
      EXPECT_EQ(m->p_state.reg_sp, before.reg_sp);
      EXPECT_EQ(m->p_state.reg_p, before.reg_p);
      // The byte was zero beforehand. SMB 0 on 0x10 would have left 01 there, so a zero shows that
      // its store did not happen.
      EXPECT_EQ(gt_byte(*m, 0x10), 0u);
    }
  }
  // By chip the total is 28 + 32 = 60 for the 6502, 32 for the W65C02, 28 for the 6501 and none
  // for the R65C02, 120 in all. It also guards against a table that has lost rows, which the loop
  // alone would pass over.
  EXPECT_EQ(refusals, 2 * 28 + 2 * 32);  // the NMOS cores lack 28; 6502 and W65C02 the 32 bit ops
}

// Opcodes without a row: op_lookup returns 0; the run loop raises 117 and PC stays at the opcode.
TEST(opcodes, undefined_opcodes_raise_117) {
  testkit::ScratchDir dir;
  scoped_env temp{"TEMP", dir.path().c_str()};
  int undefined = 0;
  // The counter is an int because an eight-bit one would wrap from 255 to 0 and never end the
  // loop.
  for (int op = 0; op < 256; ++op) {
    if (find_op(static_cast<std::uint8_t>(op))) continue;
    ++undefined;
    // The R65C02 has every opcode in the table, so a failure to execute here comes from the
    // missing row and not from a refusal by chip.
    auto m = make_cpu(chip_r65c02);
    m->p_state.reg_pc = 0x0200;
    st_byte(*m, 0x0200, static_cast<std::uint32_t>(op));
    // The result is 0 here, where a refusal by chip gives 1; callers can tell the two apart
    // without looking at the error.
    EXPECT_EQ(execute_instruction(*m), 0);
    EXPECT_EQ(m->latch.last_shown, 117);
    EXPECT_EQ(shown_errors(*m).back(), "Illegal Opcode");
    // PC still points at the opcode, whereas a refusal by chip leaves it after the operands.
    EXPECT_EQ(m->p_state.reg_pc, 0x0200);
    EXPECT_EQ(m->sim_state.cycles, 0u);
  }
  // Each byte value either has a row or is undefined, so the two counts add up to 256 as long as
  // no opcode appears twice.
  EXPECT_EQ(undefined, 256 - op_table_rows);
  EXPECT_EQ(find_op(0xDB), nullptr);  // STP is not simulated
}

// Guards what the lookup needs from the table: rows in ascending order, an end row after the last
// real one, and a binary search that agrees with find_op.
TEST(op_table, sorted_terminated_and_searchable) {
  // Strictly less, so duplicates fail as well as disorder; with two rows for one opcode the search
  // could return either of them.
  for (int i = 1; i < op_table_rows; ++i) EXPECT_LT(op_table[static_cast<std::size_t>(i - 1)].opcode, op_table[static_cast<std::size_t>(i)].opcode);
  // The end row lies one past the counted rows, so the array holds op_table_rows + 1 entries, and
  // the count passed to binary leaves it out.
  const op_entry& end = op_table[op_table_rows];
  EXPECT_TRUE(end.mnemonic.empty());
  EXPECT_EQ(end.routine, nullptr);
  for (int op = 0; op < 256; ++op) {
    // Runs over all 256 values, so opcodes without a row are compared too: both lookups must then
    // return null.
    EXPECT_EQ(binary(static_cast<std::uint8_t>(op), op_table.data(), op_table_rows), find_op(static_cast<std::uint8_t>(op)));
  }
  EXPECT_EQ(binary(0xEA, op_table.data(), op_table_rows)->mnemonic, "NOP");
  // For RMB and SMB the bit number is part of the mnemonic and comes from the opcode's high digit:
  // 0x37 is bit 3, and 0xC7 is bit 4, since C is 8 + 4 and the 8 selects SMB.
  EXPECT_EQ(binary(0x37, op_table.data(), op_table_rows)->mnemonic, "RMB   3,");
  EXPECT_EQ(binary(0xC7, op_table.data(), op_table_rows)->mnemonic, "SMB   4,");
  // The branch forms carry no bit number in their mnemonic: 0x5F tests bit 5 but is listed as
  // plain BBR.
  EXPECT_EQ(binary(0x5F, op_table.data(), op_table_rows)->mnemonic, "BBR");
  EXPECT_EQ(binary(0xEF, op_table.data(), op_table_rows)->mnemonic, "BBS");
  EXPECT_EQ(binary(0x7C, op_table.data(), op_table_rows)->mode, static_cast<std::uint32_t>(mode_absolute_indirect));
  EXPECT_EQ(binary(0x0F, op_table.data(), op_table_rows)->mode, static_cast<std::uint32_t>(mode_zp_relative));
}

}  // namespace
}  // namespace vsim::testing
