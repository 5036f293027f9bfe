// The simulated machine: one record owning the processor, the simulator state, memory, traps, banks, latch and hooks.
#pragma once

#include <string>
#include <vector>

#include "simulator/machine/disassembly_records.h"
#include "simulator/machine/bank_table.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/hooks.h"
#include "simulator/machine/host.h"
#include "simulator/machine/page_table.h"
#include "simulator/machine/records.h"
#include "simulator/machine/traps.h"

namespace vsim {

// One line the headless message sink received: the prompt-panel field and its text.
struct logged_message {
  int field;
  std::string text;
  bool operator==(const logged_message&) const = default;
};

struct machine {
  machine();
  machine(const machine&) = delete;
  machine& operator=(const machine&) = delete;
  ~machine();

  processor_state p_state;
  simulator_state sim_state;
  target_parameters target;
  shared_flags flags;
  execution_state exec;
  paged_memory memory;
  trap_table traps;
  // The banks the after-instruction check switches between (define_bank fills it).
  bank_table banks;
  error_latch latch;
  host_state host;
  machine_hooks hooks;
  disassembly_state dis;
  trace_state trace;
  // What the headless hooks were asked to show, in order.
  std::vector<logged_message> message_log;
};

// The start-up defaults of these records (what init_flags and init_traps set in them):
// chip 1, option flags, stack and internal RAM ranges by chip, hex rows,
// memory space 2, every trap row Undefined. The shell's own init_flags and init_traps
// call this and add their own parts.
void init_record_defaults(machine& m);

}  // namespace vsim
