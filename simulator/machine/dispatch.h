// The run loop's per-chip opcode dispatch: each opcode's routine, length, cycles and refusal, built from the instruction table.
#pragma once

#include <array>
#include <cstdint>

#include "simulator/machine/op_table.h"

namespace vsim {

// What op_lookup needs of one opcode on one chip, derived from its row (or from no row).
struct dispatch_entry {
  const op_entry* row = nullptr;  // null for an opcode without a row
  op_routine routine = nullptr;
  // What the run loop calls: the routine's version for the row's addressing mode
  // (routine_for_mode), or the routine itself.
  op_routine handler = nullptr;
  std::uint8_t length = 1;        // opcode and operand bytes (1 without a row)
  std::uint8_t base_cycles = 0;   // cycles_on(row, chip).base
  bool page_penalty = false;      // cycles_on(row, chip).page_penalty
  bool allowed = false;           // chip_has(row, chip)
  // 0xFF for the operand bytes the instruction has, 0 for those it has not: the bytes
  // fetched at once from a page are masked with them.
  std::array<std::uint8_t, 2> operand_keep{};
};

using chip_dispatch = std::array<dispatch_entry, 256>;

// One table per chip code below dispatch_chips.
inline constexpr std::uint32_t dispatch_chips = 8;
extern const std::array<chip_dispatch, dispatch_chips> dispatch_tables;

// The dispatch of a chip code; every code from 8 up shares the table of code 0 (no opcode allowed).
inline const chip_dispatch& dispatch_for(std::uint32_t chip) {
  return dispatch_tables[chip < dispatch_chips ? chip : 0];
}

}  // namespace vsim
