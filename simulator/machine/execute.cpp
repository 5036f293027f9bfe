// The execution cycle: fetch, look up, execute, poll interrupts; roll back a failed instruction.
#include "simulator/machine/execute.h"

#include <algorithm>
#include <cstring>

#include "simulator/machine/access.h"
#include "simulator/machine/dispatch.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/fast_run.h"
#include "simulator/machine/instruction_checks.h"
#include "simulator/machine/interrupts.h"
#include "simulator/machine/op_table.h"
#include "simulator/machine/trace.h"

namespace vsim {

namespace {

// No timer runs and no interrupt waits: nothing the poll could raise or enter.
bool interrupts_idle(const processor_state& p) {
  return !p.nmi_delay && !p.irq_delay && !p.nmi_pending && !p.irq_pending;
}

void poll_interrupts(machine& m) {
  if (interrupts_idle(m.p_state)) return;
  chk_int_delay(m);
  nmi_control(m);
  irq_control(m);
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

// Undo what a failed instruction did: memory, ports, cycles, registers. PC stays where the
// error put it (back at the opcode, or after the instruction for the chip refusals). before
// is the processor as the instruction started, without its start cycles and cleared undo
// record, which it gets here.
[[gnu::noinline]] void roll_back(machine& m, const processor_state& before) {
  simulator_state& s = m.sim_state;
  processor_state& p = m.p_state;
  const std::uint32_t start_cycles = p.start_cycles;
  const std::uint32_t start_prev_cycles = p.start_prev_cycles;
  s.cycles = start_cycles;
  s.prev_cycles = start_prev_cycles;
  s.step_inhibit = 0;
  undo_src(m);
  undo_dest(m);
  const std::uint16_t pc = p.reg_pc;
  p = before;
  p.start_cycles = start_cycles;
  p.start_prev_cycles = start_prev_cycles;
  start_undo_record(p);
  p.reg_pc = pc;
  m.flags.cmd_state = 1;
}

enum class fetched { refused, unknown, ready };

// What an instruction may skip, worked out from the machine's set-up: the chip's dispatch,
// whether no trap row is armed and no I/O window is defined (unchecked), and then the
// resident-page rows its accesses may use directly (view). Stays right while nothing but
// instructions runs: no instruction changes the chip, the traps, the I/O window, the bank
// translation, the address mask or the memory space, and none starts a timer or makes an
// interrupt pending.
struct instruction_context {
  const chip_dispatch* table = nullptr;
  resident_page* view = nullptr;
  bool unchecked = false;
  // The view, when instructions may also be fetched through it: the address mask keeps the
  // low 16 bits, so PC + 1 and PC + 2 lie in PC's page whenever PC's offset allows; else null.
  resident_page* code_view = nullptr;
  // No timer runs and no interrupt waits, so the poll after each instruction has nothing to do.
  bool interrupts_idle = false;
};

// No trap row armed and no I/O window defined: no check could refuse an access.
[[gnu::always_inline]] inline bool no_access_checks(const machine& m) {
  return !m.sim_state.io_limits_defined && !m.traps.any_armed();
}

// The view, when the address mask keeps the low 16 bits; else null.
[[gnu::always_inline]] inline resident_page* code_view_of(const machine& m, resident_page* view) {
  return (m.target.address_mask & 0xFFFF) == 0xFFFF ? view : nullptr;
}

// The context's parts the instruction itself uses (all but interrupts_idle), straight into
// the execution state as the instruction starts; the code view is returned.
[[gnu::always_inline]] inline resident_page* start_context(machine& m) {
  execution_state& e = m.exec;
  const bool unchecked = no_access_checks(m);
  resident_page* view = unchecked ? direct_view(m) : nullptr;
  e.unchecked = unchecked;
  e.view = view;
  return code_view_of(m, view);
}

instruction_context current_context(machine& m) {
  instruction_context c;
  c.table = &dispatch_for(m.sim_state.chip);
  c.unchecked = no_access_checks(m);
  c.view = c.unchecked ? direct_view(m) : nullptr;
  c.code_view = code_view_of(m, c.view);
  c.interrupts_idle = interrupts_idle(m.p_state);
  return c;
}

// The instruction's bytes straight from its page: the code view covers PC and the longest
// instruction there lies in one resident page. The same bytes, PC and frame stamps as one
// fetch_byte per byte; null when the byte-by-byte fetch must be used.
[[gnu::always_inline]] inline const dispatch_entry* fetch_from_page(machine& m, const chip_dispatch& table,
                                                                     resident_page* code_view, std::uint32_t pc) {
  const std::uint32_t a = pc & m.target.address_mask;
  const std::uint32_t offset = a & (page_size - 1);
  const resident_page& page = code_view[a >> page_shift];
  if (!page.frame || offset > page_size - 3) return nullptr;
  const std::uint8_t* code = page.bytes + offset;
  const dispatch_entry* entry = &table[code[0]];
  const std::uint32_t count = entry->length;
  execution_state& e = m.exec;
  // The two operand bytes masked and stored at once.
  std::uint16_t operands = 0;
  std::uint16_t keep = 0;
  std::memcpy(&operands, code + 1, 2);
  std::memcpy(&keep, entry->operand_keep.data(), 2);
  operands &= keep;
  e.op_bytes[0] = code[0];
  std::memcpy(e.op_bytes.data() + 1, &operands, 2);
  e.operand.byte = code[count - 1];
  e.byte_count = static_cast<int>(count);
  paged_memory& mem = m.memory;
  const std::uint64_t used = mem.use_counter + count;
  mem.use_counter = used;
  page.frame->frame_stamp = used - 1;
  m.p_state.reg_pc = static_cast<std::uint16_t>(pc + count);
  return entry;
}

// The opcode and, when it has a row, its operand bytes byte by byte into exec.op_bytes, PC past them.
[[gnu::noinline]] fetched fetch_bytes(machine& m, const chip_dispatch& table, const dispatch_entry*& entry) {
  execution_state& e = m.exec;
  e.byte_count = 0;
  e.op_bytes = {};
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

// The state a failed instruction rolls back to, before: the processor as the instruction
// starts (roll_back adds its start cycles and cleared undo record). The processor gets its
// start cycles and a cleared undo record; the hook sav_undo sees the start cycles and the
// previous instruction's undo record.
template <bool Quiet>
[[gnu::always_inline]] inline void start_instruction(machine& m, processor_state& before) {
  processor_state& p = m.p_state;
  const simulator_state& s = m.sim_state;
  const std::uint32_t cycles = s.cycles;
  const std::uint32_t prev_cycles = s.prev_cycles;
  if (!Quiet) m.exec.extra_push_count = 0;
  if (!Quiet && m.hooks.sav_undo.installed()) {
    p.start_cycles = cycles;
    p.start_prev_cycles = prev_cycles;
    m.hooks.sav_undo(m);
    before = p;
    start_undo_record(p);
  } else {
    // Copied before the fields change, so that the copy does not wait for those stores.
    before = p;
    p.start_cycles = cycles;
    p.start_prev_cycles = prev_cycles;
    start_undo_record(p);
  }
}

// op_lookup with the context worked out beforehand (given, when Quiet: the batched loop has
// found no undo hook installed and trace off), or else after the undo hook and the trace
// have run.
template <bool Quiet>
[[gnu::always_inline]] inline int op_lookup_in(machine& m, const instruction_context* given) {
  processor_state& p = m.p_state;
  simulator_state& s = m.sim_state;
  shared_flags& f = m.flags;
  execution_state& e = m.exec;

  // Waiting after WAI, running or stepped alike: the next instruction runs only after the
  // interrupt, and then again at the address WAI pushed.
  if (p.wai_flag) return wait_one_cycle(m);

  e.page_break = 0;
  f.abort_instr = 0;
  f.begin_prog_counter = p.reg_pc;
  processor_state before;
  start_instruction<Quiet>(m, before);
  if (!Quiet && s.trace_on) trace_instruction(m);

  e.executing = true;
  const chip_dispatch* table;
  resident_page* code_view;
  if (Quiet) {
    table = given->table;
    code_view = given->code_view;
    e.unchecked = given->unchecked;
    e.view = given->view;
  } else {
    table = &dispatch_for(s.chip);
    code_view = start_context(m);
  }
  const dispatch_entry* entry = nullptr;
  fetched outcome = fetched::ready;
  if (code_view && (entry = fetch_from_page(m, *table, code_view, p.reg_pc)) != nullptr) {
    if (!entry->row) outcome = fetched::unknown;
  } else {
    outcome = fetch_bytes(m, *table, entry);
  }
  if (outcome == fetched::ready) [[likely]] {
    if (!s.step_inhibit) s.step_stop_address = p.reg_pc;
    if (entry->allowed) [[likely]] {
      s.cycles += entry->base_cycles;
      entry->handler(m, *entry->row);
      if (entry->page_penalty && e.page_break) s.cycles += 1;
    } else {
      error(m, entry->row->refusal);
      f.abort_instr = 1;
    }
  } else if (outcome == fetched::refused) {
    f.abort_instr = 1;
  }
  e.executing = false;
  e.unchecked = false;
  e.view = nullptr;
  if (outcome == fetched::unknown) return 0;

  if (f.abort_instr) {
    roll_back(m, before);
    return 1;
  }
  // A hook called during the instruction may have started a timer or made an interrupt pending.
  if (!Quiet || !given->interrupts_idle || e.outside_called) poll_interrupts(m);
  if (!Quiet && m.hooks.add_undo.installed()) m.hooks.add_undo(m);
  return 1;
}

// execute_instruction's body; breakpoint gets the after-check's answer (0 for an unknown
// opcode). Quiet as op_lookup_in: the after-check then only has prev_cycles to set.
template <bool Quiet>
[[gnu::always_inline]] inline int execute_in(machine& m, const instruction_context* given, int& breakpoint) {
  before_each_instruction_check(m);
  const int found = op_lookup_in<Quiet>(m, given);
  if (!found) {
    m.flags.cmd_state = 1;
    error(m, 117);
    breakpoint = 0;
    return 0;
  }
  if (Quiet) {
    m.sim_state.prev_cycles = m.sim_state.cycles;  // all the after-check has to do
    breakpoint = 0;
  } else {
    breakpoint = after_each_instruction_check(m);
  }
  return found;
}

}  // namespace

int op_lookup(machine& m) { return op_lookup_in<false>(m, nullptr); }

int execute_instruction(machine& m) {
  int breakpoint = 0;
  return execute_in<false>(m, nullptr, breakpoint);
}

namespace {
// No breakpoint hook, trace, bank switch or screen update between instructions.
bool quiet_but_for_undo_hooks(const machine& m) {
  const machine_hooks& h = m.hooks;
  return !h.check_prog_break.installed() && !h.check_mem_break.installed() && !h.check_reg_break.installed() &&
         !h.check_cycle_break.installed() && !m.sim_state.trace_on && !m.sim_state.bank_switching &&
         !m.flags.screen_update_address_valid;
}
}  // namespace

bool run_is_quiet(const machine& m) {
  const machine_hooks& h = m.hooks;
  return !h.sav_undo.installed() && !h.add_undo.installed() && quiet_but_for_undo_hooks(m);
}

bool run_is_quiet_but_undo(const machine& m) {
  const machine_hooks& h = m.hooks;
  return h.undo_entries.ready && h.sav_undo.installed() && h.add_undo.installed() && quiet_but_for_undo_hooks(m);
}

bool nothing_can_wake(const machine& m) {
  const processor_state& p = m.p_state;
  const bool nmi_timer = p.nmi_timer_enable && p.nmi_delay != 0;
  const bool irq_timer = p.irq_delay != 0 && !(p.reg_p & flag_i);
  return !nmi_timer && !irq_timer && !p.nmi_pending && !p.irq_pending;
}

run_result run_instructions(machine& m, const run_limits& limits) {
  run_result r;
  const std::uint32_t shown = m.latch.shown_count;
  const std::uint64_t max = limits.max;
  const bool has_until = limits.has_until;
  const std::uint32_t until = limits.until;
  const bool stop_when_stuck = limits.stop_when_stuck;
  const std::uint32_t poll_every = limits.poll_every;
  std::uint32_t until_poll = poll_every;
  std::uint64_t executed = 0;
  // The tests after each instruction but the breakpoint's; true when the run ends (reason set).
  // polled is set when the poll ran: outside code, after which the context is worked out again.
  auto ends = [&](bool& polled) {
    if (m.flags.cmd_state != 0) return r.reason = run_stop::stopped, true;
    if (m.latch.shown_count != shown) return r.reason = run_stop::error_shown, true;
    const std::uint32_t pc = m.p_state.reg_pc;
    if (has_until && pc == until) return r.reason = run_stop::until, true;
    if (stop_when_stuck &&
        (m.p_state.wai_flag ? nothing_can_wake(m) : pc == static_cast<std::uint32_t>(m.flags.begin_prog_counter))) {
      return r.reason = run_stop::stuck, true;
    }
    if (until_poll && --until_poll == 0) {
      until_poll = poll_every;
      polled = true;
      if (limits.poll && limits.poll(m)) return r.reason = run_stop::polled, true;
    }
    return false;
  };
  bool done = false;
  while (!done && (max == 0 || executed < max)) {
    bool polled = false;
    const bool undo_recorded = run_is_quiet_but_undo(m);
    if (!run_is_quiet(m) && !undo_recorded) {
      int breakpoint = 0;
      execute_in<false>(m, nullptr, breakpoint);
      ++executed;
      if (m.flags.cmd_state == 0 && m.latch.shown_count == shown && breakpoint) {
        r.reason = run_stop::breakpoint;
        r.breakpoint = breakpoint;
        break;
      }
      done = ends(polled);
      continue;
    }
    // Quiet instructions with one context, worked out again after anything outside the
    // machine may have run.
    const instruction_context context = current_context(m);
    const bool fast = fast_run_possible(m);
    do {
      if (fast) {
        // As many instructions as the fast interpreter takes, up to the next poll or max.
        fast_limits stretch;
        stretch.budget = max != 0 ? max - executed : ~std::uint64_t{0};
        if (until_poll) stretch.budget = std::min<std::uint64_t>(stretch.budget, until_poll);
        stretch.until = has_until ? until : 0x10000;
        stretch.stop_when_stuck = stop_when_stuck;
        const fast_result ran = fast_run(m, stretch);
        if (ran.executed) {
          executed += ran.executed;
          if (ran.stop == fast_stop::until || ran.stop == fast_stop::stuck) {
            r.reason = ran.stop == fast_stop::until ? run_stop::until : run_stop::stuck;
            done = true;
            break;
          }
          if (until_poll) {
            until_poll -= static_cast<std::uint32_t>(ran.executed);
            if (until_poll == 0) {
              until_poll = poll_every;
              polled = true;
              if (limits.poll && limits.poll(m)) r.reason = run_stop::polled, done = true;
              break;
            }
          }
          if (max != 0 && executed >= max) break;
        }
        // Declined: this instruction the ordinary way.
      }
      m.exec.outside_called = false;
      int breakpoint = 0;
      if (undo_recorded) {
        // The undo hooks run for an instruction the fast interpreter declined.
        execute_in<false>(m, nullptr, breakpoint);
      } else {
        execute_in<true>(m, &context, breakpoint);
      }
      ++executed;
      done = ends(polled);
    } while (!done && !polled && !m.exec.outside_called && (max == 0 || executed < max));
  }
  // The fast interpreter's compact undo entries are written out for whoever reads the ring next.
  settle_undo_entries(m.hooks.undo_entries);
  r.executed = executed;
  return r;
}

}  // namespace vsim
