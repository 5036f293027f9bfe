// Fuzz target: any byte string as a 6502 program and its set-up, run batched and in single steps; both must end alike.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "simulator/machine/execute.h"
#include "simulator/machine/machine.h"
#include "simulator/machine/paged_memory.h"
#include "simulator/machine/tests/single_steps.h"

namespace {

// The input: chip, options, A, X, Y, P, S, then memory from 0x0000 on (code from 0x0200).
// Options: stack checks (bit 0), steps run subroutines (1), step inhibit (2), interrupt depth
// (3), stop when stuck (4), stop at an until address made from S (5), undo entries in a ring
// that wraps (6).
constexpr std::size_t header = 7;

// The ring's slots: far fewer than the run's instructions, so that the batched run leaves out
// the entries it would overwrite itself.
constexpr int ring_slots = 37;

// A queue of undo entries as the shell keeps one in memory, its hooks doing what the machine's
// undo_ring lets the fast interpreter do in their place.
struct entry_queue {
  std::vector<vsim::processor_state::image> entries = std::vector<vsim::processor_state::image>(ring_slots);
  int indx = 0;
  std::int64_t saved = 0;
};

void put16(vsim::processor_state::image& e, std::size_t at, std::uint32_t v) {
  e[at] = static_cast<std::uint8_t>(v);
  e[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void install_queue(vsim::machine& m, entry_queue& q) {
  vsim::undo_ring& r = m.hooks.undo_entries;
  r.ready = true;
  r.wraps = true;
  r.entries = q.entries.data();
  r.capacity = ring_slots;
  r.indx = &q.indx;
  r.sav_cnt = &q.saved;
  r.ceiling = ring_slots;
  m.hooks.sav_undo = [&q](vsim::machine& mm) {
    vsim::forget_undo_entry(mm.hooks.undo_entries, q.indx);
    mm.p_state.to_image(q.entries[static_cast<std::size_t>(q.indx)]);
  };
  m.hooks.add_undo = [&q](vsim::machine& mm) {
    vsim::processor_state::image& e = q.entries[static_cast<std::size_t>(q.indx)];
    const vsim::processor_state& p = mm.p_state;
    put16(e, 29, mm.sim_state.step_stop_address);
    const std::uint16_t after[] = {p.undo_old_value, p.undo_dest_kind, p.undo_dest_addr,
                                   p.undo_src_kind,  p.undo_src_addr,  p.undo_spare};
    for (std::size_t i = 0; i < 6; ++i) put16(e, 41 + 2 * i, after[i]);
    ++mm.sim_state.undo_count;
    if (++q.indx == ring_slots) {
      q.indx = 0;
      mm.sim_state.undo_wrapped = 1;
    }
    if (q.saved < ring_slots) ++q.saved;
  };
}

// The machine let go of its queue before it goes to the pool.
void remove_queue(vsim::machine& m) {
  m.hooks.sav_undo = nullptr;
  m.hooks.add_undo = nullptr;
  m.hooks.undo_entries = vsim::undo_ring{};
}

// The previous input's machines, kept so that their paged memory (1.6 MB of page tables,
// the frames' buffers, the swap file) can be reset in place and moved into the next input's
// fresh machines. Allocating it afresh for every input (new pages for the sanitizer to poison
// and the kernel to fault in, a new swap file) made this target manage about 10 inputs a
// second; reset_memory_pages leaves it as init_memory_pages would.
std::unique_ptr<vsim::machine>& previous(int which) {
  static std::unique_ptr<vsim::machine> pool[2];
  return pool[which];
}

std::unique_ptr<vsim::machine> make_machine(const std::uint8_t* data, std::size_t size, int which) {
  auto m = std::make_unique<vsim::machine>();
  vsim::op_sys_init(*m);
  vsim::init_record_defaults(*m);
  std::unique_ptr<vsim::machine>& old = previous(which);
  if (old && vsim::reset_memory_pages(*old) == 1) {
    m->memory = std::move(old->memory);
    old->memory.swap.swap_fd = -1;  // the swap file is the new machine's now
    old.reset();
  } else if (vsim::init_memory_pages(*m) != 1) {
    std::abort();
  }
  vsim::machine& x = *m;
  x.sim_state.chip = 1 + data[0] % 4;
  const std::uint8_t options = data[1];
  x.sim_state.sys_stack_check = options & 1;
  x.sim_state.step_subroutines = (options >> 1) & 1;
  x.sim_state.step_inhibit = (options >> 2) & 1;
  x.p_state.reg_a = data[2];
  x.p_state.reg_x = data[3];
  x.p_state.reg_y = data[4];
  x.p_state.reg_p = data[5];
  x.p_state.reg_sp = static_cast<std::uint16_t>(data[6] + vsim::stack_page(x));
  x.p_state.reg_pc = 0x0200;
  x.p_state.interrupt_depth = (options >> 3) & 1;
  for (std::size_t i = header; i < size; ++i) vsim::st_byte(x, static_cast<std::uint32_t>(i - header), data[i]);
  // Interrupt vectors back to the program.
  for (const std::uint32_t v : {0xFFFAu, 0xFFFCu, 0xFFFEu}) vsim::st_word(x, v, 0x0200);
  x.flags.cmd_state = 0;
  return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < header) return 0;
  std::unique_ptr<vsim::machine> batched = make_machine(data, size, 0);
  std::unique_ptr<vsim::machine> single = make_machine(data, size, 1);
  vsim::run_limits limits;
  limits.max = 2000;
  limits.stop_when_stuck = (data[1] & 0x10) != 0;
  // An until address near the code, where a loop can reach it from below, above or by a jump.
  limits.has_until = (data[1] & 0x20) != 0;
  limits.until = static_cast<std::uint16_t>(0x0200 + (data[6] & 0x7F));
  const bool undo = (data[1] & 0x40) != 0;
  entry_queue queues[2];
  if (undo) {
    install_queue(*batched, queues[0]);
    install_queue(*single, queues[1]);
  }
  const vsim::run_result got = vsim::run_instructions(*batched, limits);
  const vsim::run_result want = vsim::testing::run_by_single_steps(*single, limits);
  std::vector<std::string> differences = vsim::testing::machine_differences(*batched, *single);
  if (got.reason != want.reason) differences.push_back("the stop differs");
  if (got.executed != want.executed) differences.push_back("the instruction count differs");
  if (undo) {
    if (queues[0].indx != queues[1].indx || queues[0].saved != queues[1].saved) differences.push_back("the ring's counters differ");
    if (batched->sim_state.undo_count != single->sim_state.undo_count ||
        batched->sim_state.undo_wrapped != single->sim_state.undo_wrapped) {
      differences.push_back("the undo count differs");
    }
    for (int i = 0; i < ring_slots; ++i) {
      if (queues[0].entries[static_cast<std::size_t>(i)] != queues[1].entries[static_cast<std::size_t>(i)]) {
        differences.push_back("undo entry " + std::to_string(i) + " differs");
      }
    }
    remove_queue(*batched);
    remove_queue(*single);
  }
  if (differences.empty()) {
    previous(0) = std::move(batched);
    previous(1) = std::move(single);
    return 0;
  }
  for (const std::string& d : differences) std::fprintf(stderr, "%s\n", d.c_str());
  std::abort();
}
