// The reference run loop (one instruction at a time) and a field-by-field comparison of two machines.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "simulator/machine/access.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/execute.h"
#include "simulator/machine/instruction_checks.h"
#include "simulator/machine/machine.h"
#include "simulator/machine/paged_memory.h"

namespace vsim::testing {

// The loop a caller would write without run_instructions: one execute_instruction at a time
// and the stop tests in the documented order.
inline run_result run_by_single_steps(machine& m, const run_limits& limits) {
  run_result r;
  const std::uint32_t shown = m.latch.shown_count;
  std::uint32_t until_poll = limits.poll_every;
  while (limits.max == 0 || r.executed < limits.max) {
    before_each_instruction_check(m);
    const int found = op_lookup(m);
    int breakpoint = 0;
    if (!found) {
      m.flags.cmd_state = 1;
      error(m, 117);
    } else {
      breakpoint = after_each_instruction_check(m);
    }
    ++r.executed;
    if (m.flags.cmd_state != 0) return r.reason = run_stop::stopped, r;
    if (m.latch.shown_count != shown) return r.reason = run_stop::error_shown, r;
    if (breakpoint) return r.reason = run_stop::breakpoint, r.breakpoint = breakpoint, r;
    const std::uint16_t pc = m.p_state.reg_pc;
    if (limits.has_until && pc == limits.until) return r.reason = run_stop::until, r;
    if (limits.stop_when_stuck &&
        (m.p_state.wai_flag ? nothing_can_wake(m) : pc == static_cast<std::uint32_t>(m.flags.begin_prog_counter))) {
      return r.reason = run_stop::stuck, r;
    }
    if (until_poll && --until_poll == 0) {
      until_poll = limits.poll_every;
      if (limits.poll && limits.poll(m)) return r.reason = run_stop::polled, r;
    }
  }
  return r;
}

// True when the page holding the 16-bit address has been given a page descriptor in the
// current memory space (read, written or loaded); an untouched page reads as zeros.
inline bool page_touched(const machine& m, std::uint32_t address) {
  const int space = m.flags.memory_space_index;
  if (space < 0 || space >= page_spaces) return true;
  const std::uint32_t page = translate_address(m, address) >> page_shift;
  const auto& chunk = m.memory.index[static_cast<std::size_t>(space)].chunks[page >> page_index::chunk_bits];
  return chunk && (*chunk)[page & ((1u << page_index::chunk_bits) - 1)] != page_index::no_page;
}

// Everything an instruction can leave behind, compared field by field: one line per field
// that differs (memory: the first differing address of the 16-bit space).
inline std::vector<std::string> machine_differences(machine& a, machine& b) {
  std::vector<std::string> out;
  // what (with its index, if any): x against y.
  auto compare = [&out](const char* what, auto x, auto y, long index = -1) {
    if (x == y) return;
    std::ostringstream line;
    line << what;
    if (index >= 0) line << " " << std::hex << index << std::dec;
    line << ": " << +x << " against " << +y;
    out.push_back(line.str());
  };
  const processor_state::image p = a.p_state.to_image();
  const processor_state::image q = b.p_state.to_image();
  for (std::size_t k = 0; k < p.size(); ++k) compare("processor image byte", p[k], q[k], static_cast<long>(k));
  compare("cycles", a.sim_state.cycles, b.sim_state.cycles);
  compare("prev_cycles", a.sim_state.prev_cycles, b.sim_state.prev_cycles);
  compare("step_stop_address", a.sim_state.step_stop_address, b.sim_state.step_stop_address);
  compare("step_inhibit", a.sim_state.step_inhibit, b.sim_state.step_inhibit);
  compare("chip", a.sim_state.chip, b.sim_state.chip);
  compare("cmd_state", a.flags.cmd_state, b.flags.cmd_state);
  compare("begin_prog_counter", a.flags.begin_prog_counter, b.flags.begin_prog_counter);
  compare("update_interrupts", a.flags.update_interrupts, b.flags.update_interrupts);
  for (std::size_t k = 0; k < 3; ++k) compare("op_bytes", a.exec.op_bytes[k], b.exec.op_bytes[k]);
  compare("byte_count", a.exec.byte_count, b.exec.byte_count);
  compare("page_break", a.exec.page_break, b.exec.page_break);
  compare("executing", a.exec.executing, b.exec.executing);
  compare("unchecked", a.exec.unchecked, b.exec.unchecked);
  compare("view left set", a.exec.view != nullptr, b.exec.view != nullptr);
  compare("use_counter", a.memory.use_counter, b.memory.use_counter);
  for (std::size_t f = 0; f < frame_count; ++f) {
    const memory_frame& u = a.memory.frames[f];
    const memory_frame& v = b.memory.frames[f];
    compare("frame_stamp of frame", u.frame_stamp, v.frame_stamp, static_cast<long>(f));
    compare("dirty of frame", u.dirty, v.dirty, static_cast<long>(f));
  }
  // A page neither machine has touched holds zeros in both: only touched pages are read.
  bool memory_differs = false;
  for (std::uint32_t page = 0; page < 0x10000 && !memory_differs; page += page_size) {
    if (!page_touched(a, page) && !page_touched(b, page)) continue;
    for (std::uint32_t x = page; x < page + page_size; ++x) {
      const std::uint8_t u = gt_byte(a, x);
      const std::uint8_t v = gt_byte(b, x);
      if (u != v) {
        compare("memory at", u, v, static_cast<long>(x));
        memory_differs = true;
        break;
      }
    }
  }
  compare("errors shown", a.latch.shown_count, b.latch.shown_count);
  return out;
}

}  // namespace vsim::testing
