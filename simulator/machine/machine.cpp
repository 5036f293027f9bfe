// The simulated machine record and the defaults of its records.
#include "simulator/machine/machine.h"

#include "simulator/machine/swap_file.h"

namespace vsim {

// Gives a new machine the headless hooks, releases its swap file at the end of its life and resets
// its records to start-up values in a separate call.
machine::machine() : hooks(headless_hooks()) {}

// The body runs before the members are destroyed, so memory.swap is still alive here.
machine::~machine() { close_swap_file(memory.swap); }

void init_record_defaults(machine& m) {
  simulator_state& s = m.sim_state;
  s.chip = chip_6502;
  s.show_labels = 1;
  s.sys_stack_check = 1;
  s.usr_stack_check = 0;
  s.step_subroutines = 1;
  s.io_limits_defined = 0;
  s.step_inhibit = 0;
  s.branch_break = 0;
  s.trace_on = 0;
  s.undo_limit = s.undo_count = s.undo_wrapped = 0;
  s.undo_file_pos = s.undo_wrap_pos = 0;
  s.trace_in_undo = 0;
  s.bank_switching = 0;
  s.bank_reg = 0;
  s.bank_switch_address = 0;
  for (std::size_t n = 0; n < s.hex_rows.size(); ++n) {
    // Rows start 16 bytes apart: row 3 begins at 0x30.
    s.hex_rows[n] = hex_row{static_cast<std::uint32_t>(16 * n), space_program};
  }
  m.p_state.irq_delay = 0;
  m.p_state.nmi_delay = 0;
  m.p_state.wai_flag = 0;
  m.flags.memory_space = static_cast<std::int32_t>(space_program);

  s.io_low = s.io_high = 0;
  if (s.chip == chip_6501) {
    s.int_ram_low = 0x40;
    s.int_ram_high = 0xFF;
  } else {
    s.int_ram_low = 0x100;
    s.int_ram_high = 0x1FF;
  }
  // Copies the range chosen just above, so it must follow that choice; 0x100 to 0x1FF becomes the
  // stack.
  s.sys_stack_low = s.int_ram_low;
  s.sys_stack_high = s.int_ram_high;
  s.usr_stack_low = s.usr_stack_high = 0;
  m.traps.clear();
}

}  // namespace vsim
