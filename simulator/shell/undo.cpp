// Undo and trace: saving each instruction's entry, the ring over queue and file, undoing one or many, trace on and off.
#include "simulator/shell/undo.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "simulator/machine/access.h"
#include "simulator/machine/banks.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/host.h"
#include "simulator/machine/trace.h"
#include "simulator/shell/breakpoints.h"
#include "simulator/shell/command_operands.h"
#include "simulator/shell/shell.h"

namespace vshell {

namespace {

constexpr int no_more_saved = 121;
constexpr int cannot_open_trace = 235;
constexpr int code_file_needed = 324;

// Offsets of the entry's "after" fields in the image.
constexpr std::size_t step_stop_offset = 29;
constexpr std::size_t after_words_offset = 41;
constexpr std::size_t spare_offset = 51;

void put16(vsim::processor_state::image& e, std::size_t at, std::uint16_t v) {
  e[at] = static_cast<std::uint8_t>(v & 0xFF);
  e[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

bool file_mode(const vsim::machine& m) { return m.sim_state.undo_limit > undo_queue_entries; }

// What the fast interpreter needs to record entries itself: the ring, and whether the hooks
// would now do no more than record (the undo file is open, or was refused).
void refresh_undo_ring(shell& s) {
  vsim::undo_ring& r = s.m.hooks.undo_entries;
  const vsim::simulator_state& st = s.m.sim_state;
  vsim::settle_undo_entries(r);
  r.entries = s.undo.queue.data();
  r.capacity = undo_queue_entries;
  r.indx = &s.undo.indx;
  r.sav_cnt = &s.undo.sav_cnt;
  r.ceiling = file_mode(s.m) ? static_cast<std::int64_t>(st.undo_limit) + undo_queue_entries : undo_queue_entries;
  r.wraps = !file_mode(s.m);
  r.ready = st.undo_limit != 0 && (s.undo.fp || s.undo.refused);
}


// The undo file failed: the message, the file let go, and undo goes on in the queue alone.
void undo_file_failed(shell& s, const char* what) {
  const std::string name = s.undo.open_name.empty() ? s.files.undo_fname : s.undo.open_name;
  const std::string reason = errno != 0 ? std::strerror(errno) : "short transfer";
  // Two lines: a long file name and reason leave the new count in view.
  vsim::display_message2(s.m, std::string(what) + " : " + name + " (" + reason + ")", "Undo Count Set to 500");
  vsim::press_any_key_to_continue(s.m);
  vsim::remove_message2(s.m);
  close_undo_file(s);
  s.undo.refused = true;
  s.m.sim_state.undo_limit = undo_queue_entries;
  s.m.sim_state.undo_count = 0;
  s.m.sim_state.undo_file_pos = 0;
  s.m.flags.update_asm_status = 1;
  refresh_undo_ring(s);
}

// Creates the undo file empty and opens it for reading and writing. False (after the
// message, undo in queue mode) when it cannot be had.
bool open_undo_file(shell& s) {
  if (s.undo.fp) return true;
  if (s.files.undo_fname.empty() || s.undo.refused) return false;
  errno = 0;
  std::FILE* f = std::fopen(s.files.undo_fname.c_str(), "w+b");
  if (f == nullptr) {
    s.undo.refused = true;
    if (file_mode(s.m)) undo_file_failed(s, "Cannot Create Undo File");
    return false;
  }
  s.undo.fp.reset(f);
  s.undo.open_name = s.files.undo_fname;
  return true;
}

bool write_block(shell& s, std::int64_t pos) {
  vsim::settle_undo_entries(s.m.hooks.undo_entries);
  std::FILE* f = s.undo.fp.get();
  errno = 0;
  if (f == nullptr || ::fseeko(f, static_cast<off_t>(pos), SEEK_SET) != 0) return false;
  for (const auto& e : s.undo.queue) {
    if (std::fwrite(e.data(), 1, e.size(), f) != e.size()) return false;
  }
  return std::fflush(f) == 0;
}

bool read_block(shell& s, std::int64_t pos) {
  vsim::settle_undo_entries(s.m.hooks.undo_entries);
  std::FILE* f = s.undo.fp.get();
  errno = 0;
  if (f == nullptr || ::fseeko(f, static_cast<off_t>(pos), SEEK_SET) != 0) return false;
  for (auto& e : s.undo.queue) {
    if (std::fread(e.data(), 1, e.size(), f) != e.size()) return false;
  }
  return true;
}

std::int64_t file_length(shell& s) {
  std::FILE* f = s.undo.fp.get();
  if (f == nullptr || ::fseeko(f, 0, SEEK_END) != 0) return 0;
  return static_cast<std::int64_t>(::ftello(f));
}

int nothing_to_undo(shell& s) {
  vsim::error(s.m, no_more_saved);
  return undo_refused;
}

// The entry the next undo restores, read without moving the ring; false when there is none or
// it cannot be read (the undo itself then reports it).
bool peek_previous_entry(shell& s, vsim::processor_state::image& entry) {
  const vsim::simulator_state& st = s.m.sim_state;
  const undo_state& u = s.undo;
  if (u.indx > 0) {
    entry = u.queue[static_cast<std::size_t>(u.indx - 1)];
    return true;
  }
  if (!file_mode(s.m)) {
    if (!st.undo_wrapped) return false;
    entry = u.queue[undo_queue_entries - 1];
    return true;
  }
  std::int64_t pos = st.undo_file_pos - undo_block_size;
  if (pos < 0) {
    if (!st.undo_wrapped) return false;
    pos = file_length(s) - undo_block_size;
  }
  std::FILE* f = s.undo.fp.get();
  const std::int64_t last = pos + (undo_queue_entries - 1) * static_cast<std::int64_t>(entry.size());
  return pos >= 0 && f != nullptr && ::fseeko(f, static_cast<off_t>(last), SEEK_SET) == 0 &&
         std::fread(entry.data(), 1, entry.size(), f) == entry.size();
}

// Undo's bank step: a pending switch is cancelled. At the bank switch address the switch made
// after the instruction there (current_bank changed from the entry's, `switched` is what it
// left) is taken back, so the range holds the bank it held before, and the switch is made pending.
void restore_bank(shell& s, std::uint16_t switched) {
  vsim::machine& m = s.m;
  if (!m.sim_state.bank_switching) return;
  m.flags.bank_switch_flag = 0;
  if (m.p_state.reg_pc != (m.sim_state.bank_switch_address & 0xFFFF)) return;
  if (switched != m.p_state.current_bank) vsim::unswitch_bank(m, m.banks, switched);
  m.flags.bank_switch_flag = 1;
}

// The periodic interrupts are the user's settings, which undo leaves as they are; a period set
// since the entry counts from the cycle count the undo goes back to.
void keep_interrupt_settings(vsim::processor_state& p, const vsim::processor_state& now) {
  p.nmi_timer_enable = now.nmi_timer_enable;
  if (p.irq_delay != now.irq_delay) {
    p.irq_delay = now.irq_delay;
    p.irq_stamp = p.start_cycles;
  }
  if (p.nmi_delay != now.nmi_delay) {
    p.nmi_delay = now.nmi_delay;
    p.nmi_stamp = p.start_cycles;
  }
}

// The stack bytes the undone instruction pushed beside its undo record get their old values
// back, the last pushed first.
void restore_pushed_bytes(shell& s) {
  vsim::processor_state& p = s.m.p_state;
  if (p.undo_spare != pushed_bytes_mark) return;
  p.undo_spare = 0;
  if (s.undo.pushes.empty()) return;
  const auto& pushed = s.undo.pushes.back();
  for (auto b = pushed.rbegin(); b != pushed.rend(); ++b) vsim::st_byte(s.m, b->address, b->old_value);
  s.undo.pushes.pop_back();
}

}  // namespace

std::uint32_t rounded_undo_limit(std::uint64_t count) {
  if (count == 0) return 0;
  const std::uint64_t rounded = (count + undo_queue_entries - 1) / undo_queue_entries * undo_queue_entries;
  return rounded > undo_limit_max ? undo_limit_max : static_cast<std::uint32_t>(rounded);
}

void install_undo_hooks(shell& s) {
  refresh_undo_ring(s);
  if (s.m.sim_state.undo_limit == 0) {
    s.m.hooks.sav_undo = nullptr;
    s.m.hooks.add_undo = nullptr;
    return;
  }
  s.m.hooks.sav_undo = [&s](vsim::machine&) { sav_undo(s); };
  s.m.hooks.add_undo = [&s](vsim::machine&) { add_undo(s); };
}

void sav_undo(shell& s) {
  vsim::forget_undo_entry(s.m.hooks.undo_entries, s.undo.indx);
  s.m.p_state.to_image(s.undo.queue[static_cast<std::size_t>(s.undo.indx)]);
}

void add_undo(shell& s) {
  vsim::machine& m = s.m;
  vsim::simulator_state& st = m.sim_state;
  undo_state& u = s.undo;
  if (st.undo_limit == 0) return;
  if (!u.fp && !u.refused) {
    if (open_undo_file(s)) u.sav_cnt = 0;
    refresh_undo_ring(s);
  }
  if (st.trace_on && st.trace_in_undo) {
    vsim::trace_undo_end(m);
    st.trace_in_undo = 0;
  }
  auto& e = u.queue[static_cast<std::size_t>(u.indx)];
  const vsim::processor_state& p = m.p_state;
  put16(e, step_stop_offset, static_cast<std::uint16_t>(st.step_stop_address & 0xFFFF));
  const std::uint16_t after[] = {p.undo_old_value, p.undo_dest_kind, p.undo_dest_addr,
                                 p.undo_src_kind,  p.undo_src_addr,  p.undo_spare};
  for (std::size_t i = 0; i < 6; ++i) put16(e, after_words_offset + 2 * i, after[i]);
  const vsim::execution_state& x = m.exec;
  if (x.extra_push_count > 0) {
    put16(e, spare_offset, pushed_bytes_mark);
    u.pushes.emplace_back(x.extra_pushes.begin(), x.extra_pushes.begin() + x.extra_push_count);
    // No more entries than the ring holds can be undone.
    if (u.pushes.size() > static_cast<std::size_t>(st.undo_limit) + undo_queue_entries) u.pushes.pop_front();
  }
  ++u.indx;
  ++st.undo_count;
  bool block_written = false;
  if (u.indx == undo_queue_entries) {
    u.indx = 0;
    if (file_mode(m)) {
      if (!write_block(s, st.undo_file_pos)) {
        undo_file_failed(s, "Cannot Write Undo File");
      } else {
        block_written = true;
        st.undo_file_pos += undo_block_size;
        if (st.undo_count >= st.undo_limit) {
          st.undo_file_pos = 0;
          st.undo_count = 0;
          st.undo_wrapped = 1;
        }
      }
    }
    if (!file_mode(m)) st.undo_wrapped = 1;
  }
  const std::int64_t ceiling =
      file_mode(m) ? static_cast<std::int64_t>(st.undo_limit) + undo_queue_entries : undo_queue_entries;
  if (u.sav_cnt < ceiling) ++u.sav_cnt;
  if (block_written) u.sav_cnt = std::min<std::int64_t>(u.sav_cnt, st.undo_limit);
}

int undo(shell& s) {
  vsim::machine& m = s.m;
  vsim::simulator_state& st = m.sim_state;
  undo_state& u = s.undo;
  vsim::settle_undo_entries(m.hooks.undo_entries);
  if (st.undo_limit == 0) return nothing_to_undo(s);
  if (!u.fp) open_undo_file(s);
  // Nothing is undone beyond the entries really saved, nor past a port byte that can no longer
  // be taken back.
  if (u.sav_cnt <= 0) return nothing_to_undo(s);
  vsim::processor_state::image next;
  if (peek_previous_entry(s, next) && !vsim::undo_possible(m, vsim::processor_state::from_image(next))) {
    return nothing_to_undo(s);
  }
  if (st.trace_on && !st.trace_in_undo) {
    vsim::trace_undo_beg(m);
    st.trace_in_undo = 1;
  }
  if (file_mode(m)) {
    if (u.indx > 0) {
      --u.indx;
    } else {
      std::int64_t pos = st.undo_file_pos - undo_block_size;
      if (pos < 0) {
        if (!st.undo_wrapped) {
          u.indx = 0;
          return nothing_to_undo(s);
        }
        pos = file_length(s) - undo_block_size;
        st.undo_count = st.undo_limit;
      }
      if (pos < 0 || !read_block(s, pos)) {
        undo_file_failed(s, "Cannot Read Undo File");
        u.sav_cnt = 0;
        u.indx = 0;
        return nothing_to_undo(s);
      }
      st.undo_file_pos = pos;
      u.indx = undo_queue_entries - 1;
    }
  } else {
    --u.indx;
    if (u.indx < 0) {
      if (!st.undo_wrapped) {
        u.indx = 0;
        return nothing_to_undo(s);
      }
      u.indx = undo_queue_entries - 1;
    }
  }
  const vsim::processor_state now = m.p_state;
  m.p_state = vsim::processor_state::from_image(u.queue[static_cast<std::size_t>(u.indx)]);
  keep_interrupt_settings(m.p_state, now);
  restore_bank(s, now.current_bank);
  if (u.sav_cnt > 0) --u.sav_cnt;
  if (st.undo_count > 0) --st.undo_count;
  st.cycles = m.p_state.start_cycles;
  st.prev_cycles = m.p_state.start_prev_cycles;
  st.step_inhibit = m.p_state.undo_step_inhibit;
  st.step_stop_address = m.p_state.undo_step_stop;
  restore_pushed_bytes(s);
  vsim::undo_dest(m);
  vsim::undo_src(m);
  vsim::shared_flags& f = m.flags;
  f.update_code = f.update_flags = f.update_interrupts = f.update_asm_status = 1;
  f.update_cycles_flag = f.update_hex_window = f.update_number_window = 1;
  // ESC, BREAK or Ctrl-C stop a long undo; the poll is not a run's (a key script's
  // BREAK-AFTER-POLLS counts runs only).
  u.polling = true;
  vsim::check_for_signal(m);
  u.polling = false;
  if (f.signal_flag) {
    f.signal_flag = 0;
    return undo_stopped;
  }
  return undo_done;
}

void reset_undo_counters(shell& s) {
  vsim::simulator_state& st = s.m.sim_state;
  st.undo_count = 0;
  st.undo_wrapped = 0;
  st.undo_file_pos = 0;
  s.undo.indx = 0;
  s.undo.sav_cnt = 0;
  s.undo.pushes.clear();
}

void close_undo_file(shell& s) {
  s.undo.refused = false;
  if (s.undo.fp) {
    s.undo.fp.reset();
    std::remove(s.undo.open_name.c_str());
    s.undo.open_name.clear();
  }
  refresh_undo_ring(s);
}

namespace {

// One instruction undone at the level the session is at: in C mode the C call stack follows.
int undo_at_level(shell& s) { return s.m.flags.c_mode_flag ? s.c_layer.undo_instruction(s) : undo(s); }

}  // namespace

int undo_to_breakpoint(shell& s, void (*after_each)(shell&)) {
  if (undo_at_level(s) != 0) return 1;
  for (;;) {
    if (check_prog_break(s.m, s.breaks)) return 0;
    if (undo_at_level(s) != 0) return 1;
    if (after_each) after_each(s);
  }
}

int set_trace_on(shell& s) {
  vsim::machine& m = s.m;
  if (s.files.trace_fname.empty()) {
    vsim::error(m, cannot_open_trace);
    return 1;
  }
  if (m.sim_state.trace_on) return 0;
  if (!vsim::open_trace_file(m, s.files.trace_fname)) {
    vsim::error(m, cannot_open_trace);
    return 1;
  }
  m.sim_state.trace_on = 1;
  m.flags.update_asm_status = 1;
  return 0;
}

int set_trace_off(shell& s) {
  vsim::machine& m = s.m;
  const bool written = vsim::close_trace_file(m);
  m.sim_state.trace_on = 0;
  m.sim_state.trace_in_undo = 0;
  m.flags.update_asm_status = 1;
  if (written) return 0;
  // A full disk: the trace is cut short, and says so.
  vsim::display_message(m, std::string("Error Writing Trace File : ") + std::strerror(m.trace.write_error));
  vsim::press_any_key_to_continue(m);
  vsim::remove_message(m);
  return 1;
}

void check_trace_file(shell& s) {
  if (s.m.trace.write_failed) set_trace_off(s);
}

int command_file_undo(shell& s) {
  operand_reader in(s);
  std::uint32_t n = 0;
  if (!in.number(stc_flags::decimal, n)) return 1;
  in.commit();
  for (std::uint32_t i = 0; i < n; ++i) {
    if (undo_at_level(s) != 0) return 1;
  }
  return 0;
}

int command_file_undo_breakpoint(shell& s) { return undo_to_breakpoint(s); }

int undo_instruction_count(shell& s) {
  vsim::machine& m = s.m;
  if (s.files.code_filename.empty()) {
    vsim::error(m, code_file_needed);
    return 1;
  }
  operand_reader in(s);
  std::uint32_t n = 0;
  if (!in.number(stc_flags::decimal, n)) return 1;
  in.commit();
  close_undo_file(s);
  reset_undo_counters(s);
  m.sim_state.undo_limit = rounded_undo_limit(n);
  install_undo_hooks(s);
  m.flags.update_asm_status = 1;
  return 0;
}

}  // namespace vshell
