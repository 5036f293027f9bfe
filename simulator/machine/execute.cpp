// The execution cycle: fetch, look up, execute, poll interrupts; roll back a failed instruction.
#include "simulator/machine/execute.h"

#include "simulator/machine/access.h"
#include "simulator/machine/dispatch.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/instruction_checks.h"
#include "simulator/machine/interrupts.h"
#include "simulator/machine/op_table.h"
#include "simulator/machine/trace.h"

namespace vsim {

namespace {

void poll_interrupts(machine& m) {
  const processor_state& p = m.p_state;
  if (!p.nmi_delay && !p.irq_delay && !p.nmi_pending && !p.irq_pending) return;  // nothing to raise or enter
  chk_int_delay(m);
  nmi_control(m);
  irq_control(m);
}

// Undo what a failed instruction did: memory, ports, cycles, registers. PC stays where the
// error put it (back at the opcode, or after the instruction for the chip refusals).
[[gnu::noinline]] void roll_back(machine& m, const processor_state& before) {
  simulator_state& s = m.sim_state;
  processor_state& p = m.p_state;
  s.cycles = p.start_cycles;
  s.prev_cycles = p.start_prev_cycles;
  s.step_inhibit = 0;
  undo_src(m);
  undo_dest(m);
  const std::uint16_t pc = p.reg_pc;
  p = before;
  p.reg_pc = pc;
  m.flags.cmd_state = 1;
}

// While the processor waits after WAI: one idle cycle and the interrupt poll.
[[gnu::noinline]] int wait_one_cycle(machine& m) {
  m.sim_state.cycles += 1;
  poll_interrupts(m);
  return 1;
}

void start_undo_record(processor_state& p) {
  p.undo_dest_addr = 0;
  p.undo_dest_kind = undo_nothing;
  p.undo_src_kind = 0;
  p.undo_spare = 0;
}

enum class fetched { refused, unknown, ready };

// The instruction's bytes straight from its page: the view covers PC and the longest
// instruction there lies in one resident page. The same bytes, PC and frame stamps as one
// fetch_byte per byte; false when the byte-by-byte fetch must be used.
bool fetch_from_page(machine& m, const chip_dispatch& table, const dispatch_entry*& entry) {
  execution_state& e = m.exec;
  const std::uint32_t mask = m.target.address_mask;
  const std::uint32_t pc = m.p_state.reg_pc;
  const std::uint32_t a = pc & mask;
  const std::uint32_t offset = a & (page_size - 1);
  const resident_page& page = e.view[a >> page_shift];
  if (!page.frame || offset > page_size - 3 || (mask & 0xFFFF) != 0xFFFF) return false;
  const std::uint8_t* code = page.bytes + offset;
  entry = &table[code[0]];
  const std::uint32_t count = entry->length;
  e.op_bytes = {code[0], static_cast<std::uint8_t>(code[1] & entry->operand_keep[0]),
                static_cast<std::uint8_t>(code[2] & entry->operand_keep[1])};
  e.operand.byte = code[count - 1];
  e.byte_count = static_cast<int>(count);
  paged_memory& mem = m.memory;
  mem.use_counter += count;
  page.frame->frame_stamp = mem.use_counter - 1;
  m.p_state.reg_pc = static_cast<std::uint16_t>(pc + count);
  return true;
}

// The opcode and, when it has a row, its operand bytes into exec.op_bytes, PC past them.
fetched fetch_instruction(machine& m, const chip_dispatch& table, const dispatch_entry*& entry) {
  execution_state& e = m.exec;
  if (e.view && fetch_from_page(m, table, entry)) return entry->row ? fetched::ready : fetched::unknown;
  if (!fetch_byte(m)) return fetched::refused;
  e.op_bytes[0] = e.operand.byte;
  e.byte_count = 1;
  entry = &table[e.op_bytes[0]];
  if (!entry->row) return fetched::unknown;
  for (int i = 1; i < entry->length; ++i) {
    if (!fetch_byte(m)) return fetched::refused;
    e.op_bytes[static_cast<std::size_t>(e.byte_count++)] = e.operand.byte;
  }
  return fetched::ready;
}

}  // namespace

int op_lookup(machine& m) {
  processor_state& p = m.p_state;
  simulator_state& s = m.sim_state;
  shared_flags& f = m.flags;
  execution_state& e = m.exec;

  if (f.cmd_state == 0 && p.wai_flag) return wait_one_cycle(m);

  e.byte_count = 0;
  e.op_bytes = {};
  e.page_break = 0;
  f.abort_instr = 0;
  f.begin_prog_counter = p.reg_pc;
  // The state a failed instruction rolls back to: the processor as the instruction starts,
  // with its start cycles set and its undo record cleared.
  processor_state before;
  if (m.hooks.sav_undo.installed()) {
    p.start_cycles = s.cycles;
    p.start_prev_cycles = s.prev_cycles;
    m.hooks.sav_undo(m);  // sees the start cycles and the previous instruction's undo record
    before = p;
    start_undo_record(before);
    start_undo_record(p);
  } else {
    // Copied before the fields change, so that the copy does not wait for those stores.
    before = p;
    for (processor_state* q : {&before, &p}) {
      q->start_cycles = s.cycles;
      q->start_prev_cycles = s.prev_cycles;
      start_undo_record(*q);
    }
  }
  if (s.trace_on) trace_instruction(m);

  e.executing = true;
  e.unchecked = !s.io_limits_defined && !m.traps.any_armed();
  e.view = e.unchecked ? direct_view(m) : nullptr;
  const dispatch_entry* entry = nullptr;
  const fetched outcome = fetch_instruction(m, dispatch_for(s.chip), entry);
  if (outcome == fetched::unknown) {
    e.executing = false;
    e.unchecked = false;
    e.view = nullptr;
    return 0;
  }
  if (outcome == fetched::refused) {
    f.abort_instr = 1;
  } else {
    if (!s.step_inhibit) s.step_stop_address = p.reg_pc;
    if (!entry->allowed) {
      error(m, entry->row->refusal);
      f.abort_instr = 1;
    } else {
      s.cycles += entry->base_cycles;
      entry->routine(m, *entry->row);
      if (entry->page_penalty && e.page_break) s.cycles += 1;
    }
  }
  e.executing = false;
  e.unchecked = false;
  e.view = nullptr;

  if (f.abort_instr) {
    roll_back(m, before);
    return 1;
  }
  poll_interrupts(m);
  if (m.hooks.add_undo.installed()) m.hooks.add_undo(m);
  return 1;
}

int execute_instruction(machine& m) {
  before_each_instruction_check(m);
  const int found = op_lookup(m);
  if (!found) {
    m.flags.cmd_state = 1;
    error(m, 117);
    return 0;
  }
  after_each_instruction_check(m);
  return found;
}

}  // namespace vsim
