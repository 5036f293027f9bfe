// The per-chip opcode dispatch, made once from op_table so the table stays the only source.
#include "simulator/machine/dispatch.h"

#include "simulator/machine/instructions.h"

namespace vsim {

namespace {

std::array<chip_dispatch, dispatch_chips> build_dispatch() {
  std::array<chip_dispatch, dispatch_chips> tables{};
  for (std::uint32_t chip = 0; chip < dispatch_chips; ++chip) {
    for (int i = 0; i < op_table_rows; ++i) {
      const op_entry* row = &op_table[static_cast<std::size_t>(i)];
      const cycle_rule& cycles = cycles_on(*row, chip);
      const std::uint8_t operands = mode_operand_bytes[row->mode];
      tables[chip][row->opcode] = {
          row,
          row->routine,
          routine_for_mode(row->routine, row->mode),
          static_cast<std::uint8_t>(1 + operands),
          cycles.base,
          cycles.page_penalty,
          chip_has(*row, chip),
          {static_cast<std::uint8_t>(operands >= 1 ? 0xFF : 0), static_cast<std::uint8_t>(operands >= 2 ? 0xFF : 0)},
      };
    }
  }
  return tables;
}

}  // namespace

// Made at start-up from op_table, whose rows are constant-initialised.
const std::array<chip_dispatch, dispatch_chips> dispatch_tables = build_dispatch();

}  // namespace vsim
