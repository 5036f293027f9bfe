// The instruction table: one row per opcode with mnemonic, addressing mode, cycles per chip family and routine.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "simulator/machine/access.h"
#include "simulator/machine/machine.h"

namespace vsim {

struct op_entry;

// The routine of a family of instructions; it finds its concrete opcode in exec.op_bytes[0].
using op_routine = void (*)(machine& m, const op_entry& row);

// Base machine cycles of a row on one chip family, and whether a page crossed by the
// effective-address calculation adds one.
struct cycle_rule {
  std::uint8_t base = 0;
  bool page_penalty = false;
};

// Chips as bits of op_entry::chips (bit n is chip code n).
inline constexpr std::uint8_t chip_bit(std::uint32_t chip) { return static_cast<std::uint8_t>(1u << chip); }
inline constexpr std::uint8_t on_all_chips = 0x1E;                                  // 1, 2, 3, 4
inline constexpr std::uint8_t on_cmos_chips = 0x0C;                                 // 2, 3
inline constexpr std::uint8_t on_bit_op_chips = 0x14;                               // 2, 4

struct op_entry {
  std::string_view mnemonic;
  std::uint8_t opcode = 0;
  std::uint32_t mode = mode_implied;
  op_routine routine = nullptr;
  cycle_rule nmos;           // chips 1 and 4
  cycle_rule cmos;           // chips 2 and 3
  std::uint8_t chips = 0;    // the chips that have it
  int refusal = 0;           // error raised on the other chips: 202 (mode) or 204 (instruction)
};

// Rows in the table (the terminating row not counted).
inline constexpr int op_table_rows = 211;

// The rows sorted by opcode, then one terminating row (empty mnemonic, no routine).
extern const std::array<op_entry, op_table_rows + 1> op_table;

// Operand bytes that follow the opcode in each addressing mode.
inline constexpr std::array<std::uint8_t, 15> mode_operand_bytes{0, 1, 2, 1, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2};

// Binary search of the first count rows of a table sorted by opcode; null when absent.
const op_entry* binary(std::uint8_t opcode, const op_entry* table, int count);

// Row number + 1 of each opcode, 0 for an opcode without a row.
extern const std::array<std::uint8_t, 256> op_row_plus_one;

// The row of an opcode by direct index (the run loop's lookup); null when absent.
inline const op_entry* find_op(std::uint8_t opcode) {
  const int n = op_row_plus_one[opcode];
  return n ? &op_table[static_cast<std::size_t>(n - 1)] : nullptr;
}

// The 65C02 variants share their cycle counts and flag rules.
inline bool is_cmos_chip(std::uint32_t chip) { return chip == chip_r65c02 || chip == chip_w65c02; }

inline const cycle_rule& cycles_on(const op_entry& row, std::uint32_t chip) {
  return is_cmos_chip(chip) ? row.cmos : row.nmos;
}

inline bool chip_has(const op_entry& row, std::uint32_t chip) {
  return chip < 8 && (row.chips & chip_bit(chip)) != 0;
}

}  // namespace vsim
