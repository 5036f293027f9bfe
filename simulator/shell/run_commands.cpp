// The run and port commands: GO through the machine's run loop, the I/O window and port output files.
#include "simulator/shell/run_commands.h"

#include <utility>

#include "simulator/machine/access.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/execute.h"
#include "simulator/machine/host.h"
#include "simulator/machine/ports.h"
#include "simulator/shell/command_operands.h"
#include "simulator/shell/memory_spaces.h"
#include "simulator/shell/screen_fields.h"
#include "simulator/shell/undo.h"
#include "simulator/shell/shell.h"

namespace vshell {

namespace {

constexpr int hex = stc_flags::hexadecimal;
constexpr int illegal_memory_address = 108;
constexpr std::uint32_t poll_interval = 1000;

}  // namespace

int asm_go_command(shell& s) {
  vsim::machine& m = s.m;
  install_breakpoint_hooks(m, s.breaks);
  install_undo_hooks(s);
  m.flags.cmd_state = 0;
  vsim::run_limits limits;
  if (m.flags.update_execution_screen_flag) {
    // The execution display: a refresh and a keyboard poll after every instruction.
    limits.poll_every = 1;
    limits.poll = [&s](vsim::machine& mm) {
      update_asm_execution_screen(s);
      return vsim::poll_user_break(mm);
    };
  } else {
    limits.poll_every = poll_interval;
    limits.poll = [&s](vsim::machine& mm) {
      update_running_cycle_field(s);
      return vsim::poll_user_break(mm);
    };
  }
  const std::uint32_t shown = m.latch.shown_count;
  const vsim::run_result r = vsim::run_instructions(m, limits);
  m.flags.cmd_state = 1;
  m.flags.update_code = 1;
  m.flags.update_flags = 1;
  m.flags.update_hex_window = 1;
  m.flags.update_cycles_flag = 1;
  m.flags.update_interrupts = 1;
  m.flags.update_asm_status = 1;
  // An error (an illegal opcode, a trap) or a user break fails; a breakpoint is success.
  if (m.latch.shown_count != shown) return 1;
  if (r.reason != vsim::run_stop::polled) return 0;
  s.cmd.stopped_by_user = true;
  return 1;
}

int modify_io_limits(shell& s) {
  vsim::machine& m = s.m;
  operand_reader in(s);
  std::uint32_t low = 0, high = 0;
  std::uint8_t space = 0;
  if (!in.address_range(low, high, space)) return 1;
  in.commit();
  m.sim_state.io_space = space;
  // chk_stk_overlap answers 1 when the window stays clear of both stacks.
  if (!vsim::chk_stk_overlap(m, low, high)) {
    vsim::error(m, illegal_memory_address);
    return 1;
  }
  m.sim_state.io_low = low;
  m.sim_state.io_high = high;
  m.sim_state.io_limits_defined = (low != 0 || high != 0) ? 1 : 0;
  return 0;
}

int file_output_assignment(shell& s) {
  vsim::machine& m = s.m;
  operand_reader in(s);
  std::uint32_t port = 0;
  if (!in.number(hex, port)) return 1;
  if (port > 0xFFFF) return vsim::error332(m, port), 1;
  if (!in.comma()) return error5003(m), 1;
  const std::string name = in.word();
  if (name.empty()) return error5003(m), 1;
  // A 'Pipe' operand is taken and ignored: this host reads no ports from pipes.
  if (in.comma()) in.text();
  in.commit();
  return vsim::assign_port_output(m, s.ports, port, name);
}

}  // namespace vshell
