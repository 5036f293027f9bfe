// Bank switching: defining banks and the bank register, switching a range to another bank.
#include "simulator/machine/banks.h"

#include <string>

#include "simulator/machine/access.h"
#include "simulator/machine/errors.h"

namespace vsim {

namespace {

bool same_range(const bank_entry& row, std::uint32_t start, std::uint32_t end, std::int32_t space) {
  return row.bank_defined && static_cast<std::uint32_t>(row.bank_start) == start &&
         static_cast<std::uint32_t>(row.bank_end) == end && row.bank_space == space;
}

// Every page of the row's range, the last one included, maps the bank.
void map_range(machine& m, const bank_entry& row, std::uint32_t bank) {
  const std::uint32_t first = (static_cast<std::uint32_t>(row.bank_start) >> 8) & 0xFF;
  const std::uint32_t last = (static_cast<std::uint32_t>(row.bank_end) >> 8) & 0xFF;
  for (std::uint32_t page = first; page <= last; ++page) {
    m.memory.bank_address_byte[page] = static_cast<std::uint8_t>(bank);
  }
}

}  // namespace

int define_bank(machine& m, bank_table& banks, std::int32_t number, std::uint32_t start, std::uint32_t end,
                std::int32_t space, bool initial) {
  // The number is checked as unsigned so that a negative one is out of range too.
  if (static_cast<std::uint32_t>(number) >= static_cast<std::uint32_t>(bank_count)) {
    error(m, 250);
    return 0;
  }
  std::int32_t initial_number = 0;
  if (!initial) {
    for (const bank_entry& row : banks.bank_tbl) {
      if (same_range(row, start, end, space) && row.bank_initial) {
        initial_number = row.bank_number;
        break;
      }
    }
  }
  bank_entry& entry = banks.bank_tbl[static_cast<std::size_t>(number)];
  if (entry.bank_defined) {
    const int answer = m.hooks.ask_question(m, "Bank " + std::to_string(number) + " Already Defined.  Redefine (Y/N) : ");
    if (answer != 'Y' && answer != 'y') return 0;
  }
  if (initial) {
    for (const bank_entry& row : banks.bank_tbl) {
      if (same_range(row, start, end, space) && row.bank_initial && row.bank_number != number) {
        error258(m, row.bank_number, start, end);
        return 1;
      }
    }
  }
  entry.bank_number = number;
  entry.bank_start = static_cast<std::int32_t>(start);
  entry.bank_end = static_cast<std::int32_t>(end);
  entry.bank_space = space;
  entry.bank_defined = 1;
  entry.bank_initial = initial ? 1 : 0;
  entry.bank_initial_number = initial ? number : initial_number;
  return 0;
}

int define_bank_reg(machine& m, std::uint32_t address) {
  const int reg = reg_lookup(m.hooks.bank_reg_name(m));
  if (reg != reg_num_a && reg != reg_num_x && reg != reg_num_y) return 0;
  m.sim_state.bank_reg = static_cast<std::uint32_t>(reg);
  m.sim_state.bank_switch_address = address;
  m.sim_state.bank_switching = 1;
  return 1;
}

void switch_bank(machine& m, const bank_table& banks) {
  const std::uint32_t b = gt_regval(m, static_cast<int>(m.sim_state.bank_reg)) & 0xFF;
  const bank_entry& row = banks.bank_tbl[b];
  if (!row.bank_defined) {
    // The switch is not made: PC goes back to the instruction at the switch address, so that
    // the run continues (once the bank is defined) by executing it and switching then.
    m.p_state.reg_pc = static_cast<std::uint16_t>(m.flags.begin_prog_counter);
    error254(m, b);
    m.flags.cmd_state = 1;
    return;
  }
  const std::uint32_t first = (static_cast<std::uint32_t>(row.bank_start) >> 8) & 0xFF;
  // The bank mapped and the one it replaces: undo maps the range back when it steps over the switch.
  m.p_state.current_bank = static_cast<std::uint16_t>((m.memory.bank_address_byte[first] << 8) | b);
  map_range(m, row, b);
}

void unswitch_bank(machine& m, const bank_table& banks, std::uint16_t after) {
  const bank_entry& row = banks.bank_tbl[after & 0xFF];
  if (row.bank_defined) map_range(m, row, after >> 8);
}

void bank_switch_check(machine& m, const bank_table& banks) {
  if (!m.sim_state.bank_switching) return;
  if (m.flags.bank_switch_flag) {
    switch_bank(m, banks);
    m.flags.bank_switch_flag = 0;
  }
  if ((static_cast<std::uint32_t>(gt_pc(m)) & m.target.address_mask) == m.sim_state.bank_switch_address) {
    m.flags.bank_switch_flag = 1;
  }
}

}  // namespace vsim
