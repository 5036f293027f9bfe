// The quiet run's fast interpreter: registers in locals, memory through page pointers, one switch over the opcodes.
#include "simulator/machine/fast_run.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "simulator/machine/access.h"
#include "simulator/machine/alu.h"
#include "simulator/machine/dispatch.h"
#include "simulator/machine/execute.h"
#include "simulator/machine/op_table.h"

namespace vsim {

namespace {

// The pages of the 16-bit address space.
constexpr std::uint32_t view_pages = 0x10000u >> page_shift;

// One opcode on one chip, packed so that the loop fetches it with one load: its cycles (bits
// 0-7), length (8-15), one cycle more when an indexed address crosses a page (bit 16), and the
// switch's case (24-31): the opcode when the chip has it, else no_such_opcode (declined).
using fast_row = std::uint32_t;
constexpr std::uint32_t row_cycles(fast_row r) { return r & 0xFF; }
constexpr std::uint32_t row_length(fast_row r) { return (r >> 8) & 0xFF; }
constexpr bool row_penalty(fast_row r) { return ((r >> 16) & 1) != 0; }
constexpr std::uint32_t row_dispatch(fast_row r) { return r >> 24; }

// An opcode without a row on any chip: the switch declines it.
constexpr std::uint8_t no_such_opcode = 0x02;
using fast_table = std::array<fast_row, 256>;

// Made from the dispatch tables on first use (they are made at start-up in another file).
const std::array<fast_table, dispatch_chips>& fast_tables() {
  static const std::array<fast_table, dispatch_chips> tables = [] {
    std::array<fast_table, dispatch_chips> made{};
    for (std::uint32_t chip = 0; chip < dispatch_chips; ++chip) {
      for (std::uint32_t op = 0; op < 256; ++op) {
        const dispatch_entry& e = dispatch_tables[chip][op];
        const std::uint8_t dispatch = e.row != nullptr && e.allowed ? static_cast<std::uint8_t>(op) : no_such_opcode;
        made[chip][op] = e.base_cycles | (std::uint32_t{e.length} << 8) | (std::uint32_t{e.page_penalty} << 16) |
                         (std::uint32_t{dispatch} << 24);
      }
    }
    return made;
  }();
  return tables;
}

constexpr std::uint32_t imm = mode_immediate, abs_ = mode_absolute, zp = mode_zero_page, acc = mode_accumulator,
                        zpi = mode_zp_indirect, izy = mode_zp_indirect_y, izx = mode_zp_x_indirect, zpy = mode_zp_y,
                        zpx = mode_zp_x, aby = mode_absolute_y, abx = mode_absolute_x;

// A memory operand: its byte and the page that holds it.
struct place {
  std::uint8_t* byte = nullptr;
  std::uint32_t page = 0;
};

// A write as a stretch without entries logs it.
constexpr logged_write logged(std::uint32_t dest, std::uint16_t old) { return dest | (logged_write{old} << 32); }

// Puts back what a write with this undo record wrote over: a byte, or a word (a pushed return
// address, whose two bytes lie in the stack's page).
void put_back(const resident_page* view, std::uint32_t dest, std::uint16_t old) {
  const auto kind = static_cast<std::uint16_t>(dest);
  if (kind != undo_byte && kind != undo_word) return;
  const std::uint32_t address = dest >> 16;
  std::uint8_t* at = view[address >> page_shift].bytes + (address & (page_size - 1));
  at[0] = static_cast<std::uint8_t>(old);
  if (kind == undo_word) at[1] = static_cast<std::uint8_t>(old >> 8);
}

// The machine as the loop keeps it while it runs. Every instruction routine first works out
// whether it can run here (and returns false, having changed nothing, when it cannot), then
// calls begin() and does its work with the accesses stamped in the order the ordinary path
// makes them. With Logging, every memory write also leaves its undo record in the log (one
// at most for each instruction), so that a stretch run without undo entries can be taken back.
template <bool Logging>
struct fast_core {
  // The chip's rows (a copy in the run's frame).
  const fast_row* table;
  std::uint8_t a, x, y, p;
  std::uint32_t sp, cycles;
  std::uint64_t used;  // the memory's use counter
  std::uint8_t* const* bytes;   // the pages of the address space; null where not resident
  memory_frame* const* frames;  // their frames
  std::uint8_t* zero_page;  // page 0: page zero and the stack
  memory_frame* zero_frame;
  std::uint32_t stack_base;
  bool cmos, stack_checked, step_subroutines;

  // PC as a host address: code is where the next instruction's bytes lie in the code page's
  // frame, origin where address 0 would lie, so that PC is code - origin.
  // The loop runs the instructions that start at or below limit without a test but that one:
  // they lie whole in the code page, in its region: the addresses below the run's until
  // address or above it (the whole page when until lies elsewhere). Whatever ends there (a
  // stop at until, a stuck jump, a page or region left) sets code past limit, or limit to 0;
  // the next instruction then looks up where it is (enter_code_page). Jumps within the region
  // (addresses region_start to region_start + region_span) keep limit.
  std::uintptr_t code = 0, origin = 0, limit = 0;
  std::uintptr_t until_code = 0;  // where the run's until address lies, were it in the code page (0: none)
  memory_frame* code_frame = nullptr;
  std::uint32_t region_start = 0, region_span = 0;
  std::uint32_t until = 0x10000;
  bool stop_when_stuck = false;
  bool stuck = false;  // the last instruction jumped to itself, and the run stops at that

  // The instruction in hand: its row and bytes (fetch), and the start of the last one begun (ins).
  fast_row row = 0;
  std::uintptr_t fetch = 0, ins = 0;  // ins 0: none begun yet
  std::uint8_t crossed = 0;
  // Instructions run: done in earlier stretches, and in this one, stretch less togo (counted
  // down after each instruction without undo entries; with them worked out when the loop ends).
  std::uint64_t done = 0, stretch = 0, togo = 0;
  std::uint64_t count() const { return done + stretch - togo; }

  // What the last instruction leaves behind; the rest is worked out at the end (finish).
  std::uint32_t start_cycles = 0;
  std::uint8_t page_break;
  // The undo record: what the instruction in hand wrote (begin() clears the kind and address),
  // and the old value of the last write, which stays.
  // The kind and address are kept together: the kind in the low half, the address in the high.
  std::uint32_t undo_dest;
  std::uint16_t undo_old;
  std::uint16_t undo_kind() const { return static_cast<std::uint16_t>(undo_dest); }
  std::uint16_t undo_addr() const { return static_cast<std::uint16_t>(undo_dest >> 16); }
  bool wrote = false;
  // The step stop: while inhibit stays 0 it follows PC, so only the instruction that sets
  // inhibit keeps it.
  std::uint32_t step_stop;
  std::uint8_t inhibit;
  // Where the next write's undo record goes (Logging only).
  logged_write* log = nullptr;

  fast_core(machine& m, const fast_table& rows, std::uint8_t* const* page_bytes, memory_frame* const* page_frames)
      : table(rows.data()), a(m.p_state.reg_a), x(m.p_state.reg_x), y(m.p_state.reg_y), p(m.p_state.reg_p), sp(m.p_state.reg_sp),
        cycles(m.sim_state.cycles), used(m.memory.use_counter), bytes(page_bytes),
        frames(page_frames), zero_page(page_bytes[0]), zero_frame(page_frames[0]), stack_base(stack_page(m)),
        cmos(is_cmos_chip(m.sim_state.chip)), stack_checked(m.sim_state.sys_stack_check != 0),
        step_subroutines(m.sim_state.step_subroutines == 1),
        page_break(m.exec.page_break), undo_dest(m.p_state.undo_dest_kind | (std::uint32_t{m.p_state.undo_dest_addr} << 16)),
        undo_old(m.p_state.undo_old_value), step_stop(m.sim_state.step_stop_address),
        inhibit(m.sim_state.step_inhibit) {
    origin = reinterpret_cast<std::uintptr_t>(zero_page);
    code = origin + m.p_state.reg_pc;
  }

  std::uint32_t pc() const { return static_cast<std::uint32_t>(code - origin) & 0xFFFF; }
  std::uint32_t start_pc() const { return static_cast<std::uint32_t>(ins - origin) & 0xFFFF; }

  // Where the last instruction left PC ends the run: at the until address or stuck.
  [[gnu::always_inline]] bool stops_here(fast_stop& why) const {
    if (ins == 0) return false;  // the first instruction runs wherever it is
    if (code == until_code) return why = fast_stop::until, true;
    if (stuck) return why = fast_stop::stuck, true;
    return false;
  }

  // The code page and region of PC made the ones in hand; false (nothing changed) when the
  // instruction there does not lie whole in a resident page.
  [[gnu::always_inline]] bool enter_code_page() {
    const std::uint32_t at = pc();
    const std::uint32_t page = at >> page_shift;
    const std::uint32_t offset = at & (page_size - 1);
    std::uint8_t* const start = bytes[page];
    if (!start || offset > page_size - 3) return false;
    const std::uint32_t page_start = page << page_shift;
    // PC that runs off the top page's end to 0 leaves code past the page, not at address 0:
    // while the run stops at 0, the instructions that would wrap are declined.
    const bool wrap_stops = until == 0 && page_start + page_size == 0x10000;
    if (wrap_stops && offset > page_size - 4) return false;
    const std::uintptr_t new_origin = reinterpret_cast<std::uintptr_t>(start) - page_start;
    if (ins != 0) ins = ins - origin + new_origin;  // the last instruction's address stays what it was
    origin = new_origin;
    code = origin + at;
    code_frame = frames[page];
    until_code = until > 0xFFFF ? 0 : origin + until;
    std::uint32_t first = page_start;
    std::uint32_t last = page_start + (wrap_stops ? page_size - 4 : page_size - 3);
    if (until >= page_start && until < page_start + page_size) {
      if (at < until) {
        last = std::min(last, until - 1);
      } else if (at > until) {
        first = until + 1;
      } else {
        // The run's first instruction, at until: it alone (every jump and the next
        // instruction are looked at).
        first = until + 1;
        last = at;
      }
    }
    region_start = first;
    region_span = last >= first ? last - first : 0;
    limit = origin + last;
    stuck = false;
    return true;
  }

  // PC set by a jump, branch, call or return: a target outside the region (or at the
  // instruction's own start while stuck jumps stop the run) is looked at before the next
  // instruction.
  [[gnu::always_inline]] void jump_to(std::uint32_t target) {
    code = origin + target;
    if (target - region_start > region_span) limit = 0;
    if (code == fetch && stop_when_stuck) [[unlikely]] {
      stuck = true;
      limit = 0;
    }
  }

  // The last instruction's bytes as fetched: memory now, with what it wrote over itself put back.
  std::array<std::uint8_t, 3> fetched_bytes() const {
    std::array<std::uint8_t, 3> b{};
    const std::uint8_t* at = bytes[start_pc() >> page_shift] + (start_pc() & (page_size - 1));
    for (std::uint32_t i = 0; i < 3; ++i) b[i] = at[i];
    if (undo_kind() != undo_nothing) {
      const std::uint32_t written = undo_kind() == undo_word ? 2 : 1;
      for (std::uint32_t k = 0; k < written; ++k) {
        const std::uint32_t i = ((undo_addr() + k) - start_pc()) & 0xFFFF;
        if (i < 3) b[i] = static_cast<std::uint8_t>(undo_old >> (8 * k));
      }
    }
    return b;
  }

  // Everything the ordinary path leaves after the last instruction run here (count of them,
  // the first started with prev_cycles first_prev).
  void finish(machine& m, std::uint32_t first_prev) const {
    processor_state& ps = m.p_state;
    ps.reg_a = a;
    ps.reg_x = x;
    ps.reg_y = y;
    ps.reg_p = p;
    ps.reg_sp = static_cast<std::uint16_t>(sp);
    ps.reg_pc = static_cast<std::uint16_t>(pc());
    ps.start_cycles = start_cycles;
    ps.start_prev_cycles = count() == 1 ? first_prev : start_cycles;
    ps.undo_dest_kind = undo_kind();
    ps.undo_dest_addr = undo_addr();
    ps.undo_old_value = undo_old;
    ps.undo_src_kind = 0;
    ps.undo_spare = 0;
    simulator_state& s = m.sim_state;
    s.cycles = cycles;
    s.prev_cycles = cycles;
    s.step_stop_address = inhibit ? step_stop : pc();
    s.step_inhibit = inhibit;
    shared_flags& f = m.flags;
    f.begin_prog_counter = static_cast<std::int32_t>(start_pc());
    f.abort_instr = 0;
    if (wrote) f.update_hex_window = 1;
    execution_state& e = m.exec;
    e.page_break = page_break;
    const std::array<std::uint8_t, 3> b = fetched_bytes();
    const std::uint32_t n = row_length(table[b[0]]);
    e.op_bytes = {b[0], n > 1 ? b[1] : std::uint8_t{0}, n > 2 ? b[2] : std::uint8_t{0}};
    e.byte_count = static_cast<int>(n);
    m.memory.use_counter = used;
  }

  // n accesses to a page, as the ordinary path stamps them.
  [[gnu::always_inline]] void touch(std::uint32_t page, std::uint32_t n) {
    used += n;
    // Page 0's frame is at hand: the accesses to page zero and the stack name it as a constant.
    memory_frame* frame = __builtin_constant_p(page) && page == 0 ? zero_frame : frames[page];
    frame->frame_stamp = used - 1;
  }

  // The instruction runs: its fetch, cycles, PC, cleared undo record and step stop.
  template <std::uint32_t Length>
  [[gnu::always_inline]] void begin() {
    ins = fetch;
    start_cycles = cycles;
    undo_dest = undo_nothing;
    used += Length;
    code_frame->frame_stamp = used - 1;
    cycles += row_cycles(row);
    code = fetch + Length;
    page_break = 0;
  }

  [[gnu::always_inline]] std::uint32_t op1() const { return reinterpret_cast<const std::uint8_t*>(fetch)[1]; }
  [[gnu::always_inline]] std::uint32_t op2() const { return reinterpret_cast<const std::uint8_t*>(fetch)[2]; }

  [[gnu::always_inline]] std::uint32_t zero_page_word(std::uint32_t z) const {
    return zero_page[z & 0xFF] | (static_cast<std::uint32_t>(zero_page[(z + 1) & 0xFF]) << 8);
  }

  [[gnu::always_inline]] bool locate(std::uint32_t address, place& at) const {
    std::uint8_t* page = bytes[address >> page_shift];
    if (!page) return false;
    at = {page + (address & (page_size - 1)), address >> page_shift};
    return true;
  }

  // A memory mode's operand place, or false when it lies in a page not resident.
  template <std::uint32_t Mode>
  [[gnu::always_inline]] bool resolve(place& at, std::uint32_t& address) {
    const std::uint32_t word = op1() | (op2() << 8);
    if constexpr (Mode == zp || Mode == zpx || Mode == zpy) {
      address = (op1() + (Mode == zpx ? x : Mode == zpy ? y : 0u)) & 0xFF;
      at = {zero_page + address, 0};
      return true;
    } else if constexpr (Mode == abs_) {
      address = word;
    } else if constexpr (Mode == abx || Mode == aby) {
      address = (word + (Mode == abx ? x : y)) & 0xFFFF;
      crossed = ((address ^ word) & 0xFF00) != 0;
    } else if constexpr (Mode == izx) {
      address = zero_page_word(op1() + x);
    } else if constexpr (Mode == izy) {
      const std::uint32_t base = zero_page_word(op1());
      address = (base + y) & 0xFFFF;
      crossed = ((address ^ base) & 0xFF00) != 0;
    } else {
      static_assert(Mode == zpi);
      address = zero_page_word(op1());
    }
    return locate(address, at);
  }

  // begin() for a memory mode, with the page-zero pointer's read and the page crossing.
  template <std::uint32_t Mode>
  [[gnu::always_inline]] void begin_memory() {
    begin<1 + mode_operand_bytes[Mode]>();
    if constexpr (Mode == izx || Mode == izy || Mode == zpi) touch(0, 2);
    if constexpr (Mode == abx || Mode == aby || Mode == izy) {
      page_break = crossed;
      if (row_penalty(row) && crossed) cycles += 1;
    }
  }

  [[gnu::always_inline]] std::uint8_t read(const place& at) {
    touch(at.page, 1);
    return *at.byte;
  }

  [[gnu::always_inline]] void write(const place& at, std::uint32_t address, std::uint8_t value) {
    touch(at.page, 2);
    frames[at.page]->dirty = true;
    undo_dest = undo_byte | (address << 16);
    undo_old = *at.byte;
    *at.byte = value;
    wrote = true;
    if constexpr (Logging) *log++ = logged(undo_dest, undo_old);
  }

  // The operand of a read instruction.
  template <std::uint32_t Mode>
  [[gnu::always_inline]] bool operand(std::uint8_t& value) {
    if constexpr (Mode == imm) {
      begin<2>();
      value = static_cast<std::uint8_t>(op1());
      return true;
    } else {
      place at;
      std::uint32_t address = 0;
      if (!resolve<Mode>(at, address)) return false;
      begin_memory<Mode>();
      value = read(at);
      return true;
    }
  }

  template <std::uint32_t Mode>
  [[gnu::always_inline]] bool load(std::uint8_t& reg) {
    std::uint8_t v = 0;
    if (!operand<Mode>(v)) return false;
    reg = v;
    p = alu::with_nz(p, v);
    return true;
  }

  template <std::uint32_t Mode>
  [[gnu::always_inline]] bool compare(std::uint8_t reg) {
    std::uint8_t v = 0;
    if (!operand<Mode>(v)) return false;
    p = alu::compare(p, reg, v);
    return true;
  }

  template <std::uint32_t Mode, typename Op>
  [[gnu::always_inline]] bool logic(Op op) {
    std::uint8_t v = 0;
    if (!operand<Mode>(v)) return false;
    a = static_cast<std::uint8_t>(op(a, v));
    p = alu::with_nz(p, a);
    return true;
  }

  // Binary ADC and SBC; decimal mode is left to the ordinary path.
  template <std::uint32_t Mode, bool Subtract>
  [[gnu::always_inline]] bool arithmetic() {
    if (p & flag_d) return false;
    std::uint8_t v = 0;
    if (!operand<Mode>(v)) return false;
    const alu::outcome r = Subtract ? alu::subtract(p, a, v) : alu::add(p, a, v);
    a = r.value;
    p = r.p;
    return true;
  }

  template <std::uint32_t Mode>
  [[gnu::always_inline]] bool bit() {
    std::uint8_t v = 0;
    if (!operand<Mode>(v)) return false;
    p = alu::bit(p, a, v, Mode == imm);
    return true;
  }

  template <std::uint32_t Mode>
  [[gnu::always_inline]] bool store(std::uint8_t value) {
    place at;
    std::uint32_t address = 0;
    if (!resolve<Mode>(at, address)) return false;
    begin_memory<Mode>();
    write(at, address, value);
    return true;
  }

  // Read, change and write back (memory or A); change returns the new value and sets p.
  template <std::uint32_t Mode, typename Change>
  [[gnu::always_inline]] bool modify(Change change) {
    if constexpr (Mode == acc) {
      begin<1>();
      a = change(a);
      return true;
    } else {
      place at;
      std::uint32_t address = 0;
      if (!resolve<Mode>(at, address)) return false;
      begin_memory<Mode>();
      const std::uint8_t old = read(at);
      write(at, address, change(old));
      return true;
    }
  }

  template <std::uint32_t Mode>
  [[gnu::always_inline]] bool shift_left(bool rotate) {
    return modify<Mode>([this, rotate](std::uint8_t v) {
      const alu::outcome r = alu::shift_left(p, v, rotate ? (p & flag_c) : 0u);
      p = r.p;
      return r.value;
    });
  }

  template <std::uint32_t Mode>
  [[gnu::always_inline]] bool shift_right(bool rotate) {
    return modify<Mode>([this, rotate](std::uint8_t v) {
      const alu::outcome r = alu::shift_right(p, v, rotate && (p & flag_c) ? 0x80u : 0u);
      p = r.p;
      return r.value;
    });
  }

  template <std::uint32_t Mode>
  [[gnu::always_inline]] bool step(int delta) {
    return modify<Mode>([this, delta](std::uint8_t v) {
      const auto r = static_cast<std::uint8_t>(v + delta);
      p = alu::with_nz(p, r);
      return r;
    });
  }

  template <std::uint32_t Mode>
  [[gnu::always_inline]] bool test_bits(bool set) {
    return modify<Mode>([this, set](std::uint8_t v) {
      p = alu::test_bits(p, a, v);
      return static_cast<std::uint8_t>(set ? (v | a) : (v & ~a));
    });
  }

  [[gnu::always_inline]] bool implied() {
    begin<1>();
    return true;
  }

  [[gnu::always_inline]] bool transfer(std::uint8_t from, std::uint8_t& to) {
    begin<1>();
    to = from;
    p = alu::with_nz(p, from);
    return true;
  }

  [[gnu::always_inline]] bool flag(std::uint8_t which, bool on) {
    begin<1>();
    p = alu::with_flag(p, which, on);
    return true;
  }

  [[gnu::always_inline]] void branch_to(std::uint32_t offset) {
    const std::uint32_t from = pc();
    const std::uint32_t target = (from + static_cast<std::uint32_t>(static_cast<std::int8_t>(offset))) & 0xFFFF;
    cycles += ((target ^ from) & 0xFF00) ? 2 : 1;
    jump_to(target);
  }

  [[gnu::always_inline]] bool branch(std::uint32_t op) {
    begin<2>();
    bool taken = true;
    if (op != 0x80) {  // BRA
      static constexpr std::uint8_t tested[4] = {flag_n, flag_v, flag_c, flag_z};
      taken = ((p & tested[op >> 6]) != 0) == ((op & 0x20) != 0);
    }
    if (taken) branch_to(op1());
    return true;
  }

  // BBR and BBS: bit (op >> 4) & 7 of a page-zero byte.
  [[gnu::always_inline]] bool branch_on_bit(std::uint32_t op) {
    begin<3>();
    const std::uint8_t v = read({zero_page + op1(), 0});
    const bool set = ((v >> ((op >> 4) & 7)) & 1) != 0;
    if (set == (op >= 0x80)) branch_to(op2());
    return true;
  }

  [[gnu::always_inline]] bool memory_bit(std::uint32_t op) {
    const auto mask = static_cast<std::uint8_t>(1u << ((op >> 4) & 7));
    const bool set = op >= 0x80;
    return modify<zp>([mask, set](std::uint8_t v) {
      return static_cast<std::uint8_t>(set ? (v | mask) : (v & ~mask));
    });
  }

  [[gnu::always_inline]] bool jump() {
    begin<3>();
    jump_to(op1() | (op2() << 8));
    return true;
  }

  // JMP (abs) and JMP (abs,X): the pointer's two bytes must lie in one resident page.
  [[gnu::always_inline]] bool jump_through(std::uint32_t pointer) {
    place at;
    if ((pointer & (page_size - 1)) == page_size - 1 || !locate(pointer, at)) return false;
    begin<3>();
    touch(at.page, 2);
    jump_to(at.byte[0] | (static_cast<std::uint32_t>(at.byte[1]) << 8));
    return true;
  }

  [[gnu::always_inline]] bool jump_indirect(std::uint32_t op) {
    const std::uint32_t word = op1() | (op2() << 8);
    if (op == 0x7C) return jump_through((word + x) & 0xFFFF);
    if (!cmos && op1() == 0xFF) return false;  // the NMOS page-wrap refusal
    return jump_through(word);
  }

  // JSR; a return address that would wrap around the stack page is left to the ordinary path.
  [[gnu::always_inline]] bool call() {
    const std::uint32_t s = sp;
    if (stack_checked || (s & 0xFF) == 0) return false;
    const std::uint32_t target = op1() | (op2() << 8);  // before the push, which may write over it
    begin<3>();
    const std::uint32_t after = pc();
    const std::uint32_t value = (after - 1) & 0xFFFF;
    const std::uint32_t at = ((s - 1) & 0xFF) + stack_base;
    touch(0, 4);
    frames[0]->dirty = true;
    undo_dest = undo_word | (at << 16);
    undo_old = static_cast<std::uint16_t>(zero_page[at] | (zero_page[at + 1] << 8));
    zero_page[at] = static_cast<std::uint8_t>(value);
    zero_page[at + 1] = static_cast<std::uint8_t>(value >> 8);
    wrote = true;
    if constexpr (Logging) *log++ = logged(undo_dest, undo_old);
    sp = ((s - 2) & 0xFF) + stack_base;
    jump_to(target);
    if (step_subroutines) {
      step_stop = target;
    } else if (!inhibit) {
      inhibit = 1;
      limit = 0;  // a loop that keeps the step stop in its entries takes over
      step_stop = after;  // a step runs the subroutine through and stops after the call
    }
    return true;
  }

  [[gnu::always_inline]] bool return_from_call() {
    if (stack_checked) return false;
    begin<1>();
    const std::uint32_t s = sp;
    touch(0, 2);
    const std::uint32_t lo = zero_page[((s + 1) & 0xFF) + stack_base];
    const std::uint32_t hi = zero_page[((s + 2) & 0xFF) + stack_base];
    jump_to(((lo | (hi << 8)) + 1) & 0xFFFF);
    sp = ((s + 2) & 0xFF) + stack_base;
    return true;
  }

  [[gnu::always_inline]] bool push(std::uint8_t value) {
    if (stack_checked) return false;
    begin<1>();
    const std::uint32_t at = (sp & 0xFF) + stack_base;
    write({zero_page + at, 0}, at, value);
    sp = ((sp - 1) & 0xFF) + stack_base;
    return true;
  }

  // PLA, PLX, PLY (N and Z set) and PLP (P keeps what was pulled).
  [[gnu::always_inline]] bool pull(std::uint8_t& reg, bool status) {
    if (stack_checked) return false;
    begin<1>();
    const std::uint32_t at = ((sp + 1) & 0xFF) + stack_base;
    const std::uint8_t v = read({zero_page + at, 0});
    sp = at;
    reg = v;
    if (!status) p = alu::with_nz(p, v);
    return true;
  }

  // One instruction; false (nothing changed) when it is left to the ordinary path.
  [[gnu::always_inline]] bool execute(std::uint32_t op) {
    const auto bit_and = [](std::uint32_t l, std::uint32_t r) { return l & r; };
    const auto bit_or = [](std::uint32_t l, std::uint32_t r) { return l | r; };
    const auto bit_xor = [](std::uint32_t l, std::uint32_t r) { return l ^ r; };
    switch (op) {
      case 0x69: return arithmetic<imm, false>();
      case 0x65: return arithmetic<zp, false>();
      case 0x75: return arithmetic<zpx, false>();
      case 0x6D: return arithmetic<abs_, false>();
      case 0x7D: return arithmetic<abx, false>();
      case 0x79: return arithmetic<aby, false>();
      case 0x61: return arithmetic<izx, false>();
      case 0x71: return arithmetic<izy, false>();
      case 0x72: return arithmetic<zpi, false>();
      case 0xE9: return arithmetic<imm, true>();
      case 0xE5: return arithmetic<zp, true>();
      case 0xF5: return arithmetic<zpx, true>();
      case 0xED: return arithmetic<abs_, true>();
      case 0xFD: return arithmetic<abx, true>();
      case 0xF9: return arithmetic<aby, true>();
      case 0xE1: return arithmetic<izx, true>();
      case 0xF1: return arithmetic<izy, true>();
      case 0xF2: return arithmetic<zpi, true>();
      case 0x29: return logic<imm>(bit_and);
      case 0x25: return logic<zp>(bit_and);
      case 0x35: return logic<zpx>(bit_and);
      case 0x2D: return logic<abs_>(bit_and);
      case 0x3D: return logic<abx>(bit_and);
      case 0x39: return logic<aby>(bit_and);
      case 0x21: return logic<izx>(bit_and);
      case 0x31: return logic<izy>(bit_and);
      case 0x32: return logic<zpi>(bit_and);
      case 0x09: return logic<imm>(bit_or);
      case 0x05: return logic<zp>(bit_or);
      case 0x15: return logic<zpx>(bit_or);
      case 0x0D: return logic<abs_>(bit_or);
      case 0x1D: return logic<abx>(bit_or);
      case 0x19: return logic<aby>(bit_or);
      case 0x01: return logic<izx>(bit_or);
      case 0x11: return logic<izy>(bit_or);
      case 0x12: return logic<zpi>(bit_or);
      case 0x49: return logic<imm>(bit_xor);
      case 0x45: return logic<zp>(bit_xor);
      case 0x55: return logic<zpx>(bit_xor);
      case 0x4D: return logic<abs_>(bit_xor);
      case 0x5D: return logic<abx>(bit_xor);
      case 0x59: return logic<aby>(bit_xor);
      case 0x41: return logic<izx>(bit_xor);
      case 0x51: return logic<izy>(bit_xor);
      case 0x52: return logic<zpi>(bit_xor);
      case 0xC9: return compare<imm>(a);
      case 0xC5: return compare<zp>(a);
      case 0xD5: return compare<zpx>(a);
      case 0xCD: return compare<abs_>(a);
      case 0xDD: return compare<abx>(a);
      case 0xD9: return compare<aby>(a);
      case 0xC1: return compare<izx>(a);
      case 0xD1: return compare<izy>(a);
      case 0xD2: return compare<zpi>(a);
      case 0xE0: return compare<imm>(x);
      case 0xE4: return compare<zp>(x);
      case 0xEC: return compare<abs_>(x);
      case 0xC0: return compare<imm>(y);
      case 0xC4: return compare<zp>(y);
      case 0xCC: return compare<abs_>(y);
      case 0xA9: return load<imm>(a);
      case 0xA5: return load<zp>(a);
      case 0xB5: return load<zpx>(a);
      case 0xAD: return load<abs_>(a);
      case 0xBD: return load<abx>(a);
      case 0xB9: return load<aby>(a);
      case 0xA1: return load<izx>(a);
      case 0xB1: return load<izy>(a);
      case 0xB2: return load<zpi>(a);
      case 0xA2: return load<imm>(x);
      case 0xA6: return load<zp>(x);
      case 0xB6: return load<zpy>(x);
      case 0xAE: return load<abs_>(x);
      case 0xBE: return load<aby>(x);
      case 0xA0: return load<imm>(y);
      case 0xA4: return load<zp>(y);
      case 0xB4: return load<zpx>(y);
      case 0xAC: return load<abs_>(y);
      case 0xBC: return load<abx>(y);
      case 0x85: return store<zp>(a);
      case 0x95: return store<zpx>(a);
      case 0x8D: return store<abs_>(a);
      case 0x9D: return store<abx>(a);
      case 0x99: return store<aby>(a);
      case 0x81: return store<izx>(a);
      case 0x91: return store<izy>(a);
      case 0x92: return store<zpi>(a);
      case 0x86: return store<zp>(x);
      case 0x96: return store<zpy>(x);
      case 0x8E: return store<abs_>(x);
      case 0x84: return store<zp>(y);
      case 0x94: return store<zpx>(y);
      case 0x8C: return store<abs_>(y);
      case 0x64: return store<zp>(0);
      case 0x74: return store<zpx>(0);
      case 0x9C: return store<abs_>(0);
      case 0x9E: return store<abx>(0);
      case 0x24: return bit<zp>();
      case 0x2C: return bit<abs_>();
      case 0x89: return bit<imm>();
      case 0x34: return bit<zpx>();
      case 0x3C: return bit<abx>();
      case 0x0A: return shift_left<acc>(false);
      case 0x06: return shift_left<zp>(false);
      case 0x16: return shift_left<zpx>(false);
      case 0x0E: return shift_left<abs_>(false);
      case 0x1E: return shift_left<abx>(false);
      case 0x2A: return shift_left<acc>(true);
      case 0x26: return shift_left<zp>(true);
      case 0x36: return shift_left<zpx>(true);
      case 0x2E: return shift_left<abs_>(true);
      case 0x3E: return shift_left<abx>(true);
      case 0x4A: return shift_right<acc>(false);
      case 0x46: return shift_right<zp>(false);
      case 0x56: return shift_right<zpx>(false);
      case 0x4E: return shift_right<abs_>(false);
      case 0x5E: return shift_right<abx>(false);
      case 0x6A: return shift_right<acc>(true);
      case 0x66: return shift_right<zp>(true);
      case 0x76: return shift_right<zpx>(true);
      case 0x6E: return shift_right<abs_>(true);
      case 0x7E: return shift_right<abx>(true);
      case 0xE6: return step<zp>(1);
      case 0xF6: return step<zpx>(1);
      case 0xEE: return step<abs_>(1);
      case 0xFE: return step<abx>(1);
      case 0x1A: return step<acc>(1);
      case 0xC6: return step<zp>(-1);
      case 0xD6: return step<zpx>(-1);
      case 0xCE: return step<abs_>(-1);
      case 0xDE: return step<abx>(-1);
      case 0x3A: return step<acc>(-1);
      case 0x14: return test_bits<zp>(false);
      case 0x1C: return test_bits<abs_>(false);
      case 0x04: return test_bits<zp>(true);
      case 0x0C: return test_bits<abs_>(true);
      case 0xE8: return transfer(static_cast<std::uint8_t>(x + 1), x);
      case 0xC8: return transfer(static_cast<std::uint8_t>(y + 1), y);
      case 0xCA: return transfer(static_cast<std::uint8_t>(x - 1), x);
      case 0x88: return transfer(static_cast<std::uint8_t>(y - 1), y);
      case 0xAA: return transfer(a, x);
      case 0xA8: return transfer(a, y);
      case 0xBA: return transfer(static_cast<std::uint8_t>(sp), x);
      case 0x8A: return transfer(x, a);
      case 0x98: return transfer(y, a);
      case 0x9A:
        begin<1>();
        sp = x + stack_base;
        return true;
      case 0x18: return flag(flag_c, false);
      case 0xD8: return flag(flag_d, false);
      case 0x58: return flag(flag_i, false);
      case 0xB8: return flag(flag_v, false);
      case 0x38: return flag(flag_c, true);
      case 0xF8: return flag(flag_d, true);
      case 0x78: return flag(flag_i, true);
      case 0xEA: return implied();
      case 0x48: return push(a);
      case 0x08: return push(static_cast<std::uint8_t>(p | 0x30));  // PHP pushes bits 4 and 5 set
      case 0xDA: return push(x);
      case 0x5A: return push(y);
      case 0x68: return pull(a, false);
      case 0x28: return pull(p, true);
      case 0xFA: return pull(x, false);
      case 0x7A: return pull(y, false);
      case 0x10: case 0x30: case 0x50: case 0x70: case 0x90: case 0xB0: case 0xD0: case 0xF0: case 0x80:
        return branch(op);
      case 0x4C: return jump();
      case 0x6C: case 0x7C: return jump_indirect(op);
      case 0x20: return call();
      case 0x60: return return_from_call();
      case 0x07: case 0x17: case 0x27: case 0x37: case 0x47: case 0x57: case 0x67: case 0x77:
      case 0x87: case 0x97: case 0xA7: case 0xB7: case 0xC7: case 0xD7: case 0xE7: case 0xF7:
        return memory_bit(op);
      case 0x0F: case 0x1F: case 0x2F: case 0x3F: case 0x4F: case 0x5F: case 0x6F: case 0x7F:
      case 0x8F: case 0x9F: case 0xAF: case 0xBF: case 0xCF: case 0xDF: case 0xEF: case 0xFF:
        return branch_on_bit(op);
      default:  // BRK, RTI, WAI: interrupts and the interrupt depth are the ordinary path's
        return false;
    }
  }
};

}  // namespace

namespace {

void put16(processor_state::image& e, std::size_t at, std::uint32_t v) {
  e[at] = static_cast<std::uint8_t>(v);
  e[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void put32(processor_state::image& e, std::size_t at, std::uint32_t v) {
  put16(e, at, v & 0xFFFF);
  put16(e, at + 2, v >> 16);
}

// The entry as sav_undo then add_undo make it, from its compact form and its pattern.
void expand(processor_state::image& e, const processor_state::image& pattern, const compact_undo_entry& c) {
  e = pattern;
  e[3] = c.reg_a;
  e[4] = c.reg_x;
  e[5] = c.reg_y;
  e[6] = c.reg_p;
  put16(e, 16, c.reg_sp);
  put16(e, 18, c.reg_pc);
  put16(e, 29, c.step_stop);
  put32(e, 31, c.start_cycles);
  put32(e, 35, (c.pattern & own_prev_cycles) != 0 ? c.start_prev_cycles : c.start_cycles);
  put16(e, 41, c.undo_old_value);
  put32(e, 43, c.undo_dest);
}

// The bytes every entry of a run shares: the processor image as the run starts, without the
// bytes expand writes, and with the source undo words cleared as add_undo leaves them after an
// instruction run here (the port-read address at 49 stays as it was: no instruction run here
// reads a port).
processor_state::image run_pattern(const processor_state& p) {
  processor_state::image e;
  p.to_image(e);
  for (std::size_t at : {3, 4, 5, 6, 16, 17, 18, 19, 29, 30}) e[at] = 0;
  for (std::size_t at = 31; at < 39; ++at) e[at] = 0;
  for (std::size_t at : {41, 42, 43, 44, 45, 46, 47, 48, 51, 52}) e[at] = 0;
  return e;
}

// The ring made ready for this run's entries: the compact twins there, and the pattern's
// number (1 + its index).
std::uint32_t prepare_ring(undo_ring& ring, const processor_state& p) {
  const auto slots = static_cast<std::size_t>(ring.capacity);
  if (ring.compact.size() != slots) {
    settle_undo_entries(ring);
    ring.compact.assign(slots, compact_undo_entry{});
  }
  const processor_state::image pattern = run_pattern(p);
  if (ring.patterns.empty() || ring.patterns.back() != pattern) {
    constexpr std::size_t most_patterns = 64;
    if (ring.patterns.size() == most_patterns) settle_undo_entries(ring);
    ring.patterns.push_back(pattern);
  }
  return static_cast<std::uint32_t>(ring.patterns.size());
}

}  // namespace

void settle_undo_entries(undo_ring& ring) {
  if (!ring.unsettled) {
    ring.patterns.clear();  // no entry names one
    return;
  }
  const std::size_t slots = ring.entries ? std::min(ring.compact.size(), static_cast<std::size_t>(std::max(ring.capacity, 0))) : 0;
  for (std::size_t i = 0; i < slots; ++i) {
    const compact_undo_entry& c = ring.compact[i];
    const std::uint32_t pattern = c.pattern & ~own_prev_cycles;
    if (pattern != 0 && pattern <= ring.patterns.size()) expand(ring.entries[i], ring.patterns[pattern - 1], c);
  }
  for (compact_undo_entry& c : ring.compact) c.pattern = 0;
  ring.patterns.clear();
  ring.unsettled = false;
}

bool fast_run_possible(machine& m) {
  const processor_state& p = m.p_state;
  const simulator_state& s = m.sim_state;
  if (!(run_is_quiet(m) || run_is_quiet_but_undo(m)) || m.flags.cmd_state != 0 || p.wai_flag || s.branch_break == 1) {
    return false;
  }
  if (s.io_limits_defined || m.traps.any_armed() || (m.target.address_mask & 0xFFFF) != 0xFFFF) return false;
  if (p.nmi_delay || p.irq_delay || p.nmi_pending || p.irq_pending) return false;
  const resident_page* view = direct_view(m);
  return view && view[0].frame;
}

namespace {

// What ends one of the runs below besides what ends fast_run: a call set the step inhibit;
// and for a stretch without entries, whether it was taken back, else the writes it logged.
struct variant_result {
  fast_result result;
  bool inhibit_set = false;
  bool taken_back = false;
  std::size_t logged = 0;
};

// Puts back the logged writes, newest first (so that a byte written twice gets its first old value).
void put_back_logged(const resident_page* view, const logged_write* first, const logged_write* end) {
  while (end != first) {
    --end;
    put_back(view, static_cast<std::uint32_t>(*end), static_cast<std::uint16_t>(*end >> 32));
  }
}

// The ring's counters moved on by n entries from slot start, as the undo hooks move them.
void count_entries(machine& m, undo_ring& ring, std::uint64_t start, std::uint64_t n) {
  const auto capacity = static_cast<std::uint64_t>(ring.capacity);
  *ring.indx = static_cast<int>((start + n) % capacity);
  m.sim_state.undo_count += static_cast<std::uint32_t>(n);
  if (start + n >= capacity) m.sim_state.undo_wrapped = 1;
  std::int64_t& saved = *ring.sav_cnt;
  if (saved < ring.ceiling) saved = std::min<std::int64_t>(saved + static_cast<std::int64_t>(n), ring.ceiling);
}

// The run, made without the undo entries, so that a run without them tests nothing for them,
// and twice with them: for the entries made while inhibit is 0, whose step stop follows PC,
// and for those made after, when it stays as it is until a call changes it (inhibit stays 1
// here). The first of these ends after a call that sets inhibit, to go on in the other one.
// With Logging, a run without entries whose writes are logged: unless it runs its whole
// budget, it takes them back and leaves the machine as it found it (taken_back); else it ends
// as the run without entries (the caller counts the entries it skipped).
// Each is a function of its own, so that the loop's machine lives in registers chosen for
// that loop alone.
// The instructions run in stretches, counted down in togo: the whole budget, or with undo
// entries as far as where the ring wraps or fills.
template <bool Recording, bool Inhibited, bool Logging = false>
[[gnu::noinline]] variant_result run_variant(machine& m, const fast_limits& limits) {
  static_assert(!(Logging && Recording));
  variant_result v;
  fast_result& r = v.result;
  const std::uint32_t chip = m.sim_state.chip;
  // A copy on the stack: the loop reaches its rows through the stack pointer, not a register of its own.
  const fast_table table = fast_tables()[chip < dispatch_chips ? chip : 0];
  std::array<std::uint8_t*, view_pages> page_bytes{};
  std::array<memory_frame*, view_pages> page_frames{};
  const resident_page* view = direct_view(m);
  for (std::uint32_t i = 0; i < view_pages; ++i) {
    page_frames[i] = view[i].frame;
    page_bytes[i] = view[i].frame ? view[i].bytes : nullptr;
  }
  fast_core<Logging> c(m, table, page_bytes.data(), page_frames.data());
  const std::uint64_t budget = limits.budget;
  c.until = limits.until;
  c.stop_when_stuck = limits.stop_when_stuck;
  // The caller has made room for a write for each instruction of the budget.
  logged_write* const log = Logging ? m.hooks.undo_entries.skipped_writes.data() : nullptr;
  c.log = log;
  // With the undo hooks installed, their entries are recorded here, compactly (see undo_ring),
  // one for each instruction run: the ring's counters follow from the count at the end.
  undo_ring* const ring = Recording ? &m.hooks.undo_entries : nullptr;
  compact_undo_entry* slots = nullptr;
  compact_undo_entry* slots_end = nullptr;
  compact_undo_entry* first = nullptr;
  compact_undo_entry* full = nullptr;  // the slot the run stops at (not reached when the ring wraps)
  std::uint32_t pattern_number = 0;
  if constexpr (Recording) {
    pattern_number = prepare_ring(*ring, m.p_state);
    slots = ring->compact.data();
    slots_end = slots + ring->capacity;
    first = slots + *ring->indx;
    // Without wrapping, the instruction that fills the ring is left to the hooks.
    full = ring->wraps ? slots_end : slots_end - 1;
  }
  // With entries, the stretch is counted by the entry pointer, which runs to stop_entry; togo
  // is worked out at the end.
  compact_undo_entry* entry = first;
  compact_undo_entry* stop_entry = first;
  [&]() __attribute__((always_inline)) {
    // PC as the entries keep it: worked out after each instruction for its step stop, and
    // kept for the next entry's PC.
    auto entry_pc = static_cast<std::uint16_t>(c.pc());
    for (;;) {
      if (Recording ? entry == stop_entry : c.togo == 0) {
        // A new stretch.
        if (c.stops_here(r.stop)) return;
        const std::uint64_t left = budget - c.done;
        if (left == 0) {
          r.stop = fast_stop::budget;
          return;
        }
        std::uint64_t length = left;
        if constexpr (Recording) {
          // The ring's end: a wrapping ring goes on from its first slot; a ring that does not
          // wrap is full, and the hooks take the next instruction.
          if (entry == slots_end && ring->wraps) entry = slots;
          const auto room = static_cast<std::uint64_t>(full - entry);
          if (room == 0) return;
          length = std::min(length, room);
          stop_entry = entry + length;
        }
        c.stretch = c.togo = length;
      }
      for (;;) {
        if (c.code > c.limit) [[unlikely]] {
          if (c.stops_here(r.stop)) return;
          if constexpr (Recording && !Inhibited) {
            if (c.inhibit) {
              v.inhibit_set = true;
              return;
            }
          }
          if (!c.enter_code_page()) return;
        }
        if constexpr (Recording) {
          entry->reg_a = c.a;
          entry->reg_x = c.x;
          entry->reg_y = c.y;
          entry->reg_p = c.p;
          entry->reg_sp = static_cast<std::uint16_t>(c.sp);
          entry->reg_pc = entry_pc;
          // The previous cycle count is the cycle count but for the run's first entry, which
          // gets it at the end.
          entry->start_cycles = c.cycles;
        }
        c.fetch = c.code;
        c.row = c.table[*reinterpret_cast<const std::uint8_t*>(c.fetch)];
        if (!c.execute(row_dispatch(c.row))) {
          // The hooks save this slot anew for the instruction declined.
          if constexpr (Recording) entry->pattern = 0;
          return;
        }
        if constexpr (Recording) {
          // The call that sets inhibit gets its step stop at the end.
          entry_pc = static_cast<std::uint16_t>(c.code - c.origin);
          entry->step_stop = Inhibited ? static_cast<std::uint16_t>(c.step_stop) : entry_pc;
          entry->undo_old_value = c.undo_old;
          entry->undo_dest = c.undo_dest;
          entry->pattern = pattern_number;
          if (++entry == stop_entry) break;
        } else {
          if (--c.togo == 0) break;
        }
      }
      c.done += c.stretch;
      c.stretch = c.togo = 0;
    }
  }();
  if constexpr (Recording) c.togo = static_cast<std::uint64_t>(stop_entry - entry);
  if constexpr (Logging) {
    if (r.stop != fast_stop::budget) {
      put_back_logged(view, log, c.log);
      v.taken_back = true;
      return v;
    }
    v.logged = static_cast<std::size_t>(c.log - log);
  }
  if (Recording && c.count()) {
    const std::uint64_t recorded = c.count();
    const auto capacity = static_cast<std::uint64_t>(slots_end - slots);
    const auto start = static_cast<std::uint64_t>(first - slots);
    // The run's first entry, unless a later one has taken its slot.
    if (recorded <= capacity) {
      first->start_prev_cycles = m.sim_state.prev_cycles;
      first->pattern |= own_prev_cycles;
    }
    // While inhibit was 0 the entries got PC as their step stop; inhibit set, the last entry
    // is the call's that set it, and gets the step stop it set.
    if (!Inhibited && c.inhibit) slots[(start + recorded - 1) % capacity].step_stop = static_cast<std::uint16_t>(c.step_stop);
    count_entries(m, *ring, start, recorded);
    ring->unsettled = true;
  }
  r.executed = c.count();
  // Finished from a copy: the loop's machine never has its address taken outside the loop, so
  // that its fields can stay in registers while it runs.
  const fast_core<Logging> done = c;
  if (done.count()) done.finish(m, m.sim_state.prev_cycles);
  return v;
}

// The run with entries for every instruction.
[[gnu::always_inline]] inline fast_result run_recording(machine& m, const fast_limits& limits) {
  if (m.sim_state.step_inhibit) return run_variant<true, true>(m, limits).result;
  const variant_result before = run_variant<true, false>(m, limits);
  if (!before.inhibit_set || !fast_run_possible(m)) return before.result;
  // The rest of the run where a call has set inhibit: the same as a run begun there.
  fast_limits rest = limits;
  rest.budget -= before.result.executed;
  fast_result after = run_variant<true, true>(m, rest).result;
  after.executed += before.result.executed;
  return after;
}

// Instructions a stretch without entries runs at most (and writes it logs at most).
constexpr std::uint64_t most_skipped = 65536;
// Ring lengths run with no stop short of the budget after which stretches without entries are
// tried again though a stop came sooner last time.
constexpr std::uint64_t clean_rings_before_skipping = 16;

// Whether a run with entries of this budget leaves out those it would overwrite itself. A
// stretch without entries that a stop cuts short is run again, so only where no stop is
// expected: the next stop as far from the last as that one was from the one before (the
// programs that stop often, at instructions declined, stop alike again and again), or once
// the run has gone on without one for longer than that and for some rings' length.
bool worth_skipping(const undo_ring& ring, std::uint64_t budget) {
  const auto capacity = static_cast<std::uint64_t>(std::max(ring.capacity, 0));
  if (!ring.wraps || capacity == 0 || budget <= capacity) return false;
  const std::uint64_t expected = ring.last_clean_run;
  // The expected stop must not come within the first stretch without entries or the one with
  // them after it (of an unbounded budget too): a stop has at most those two run again.
  const std::uint64_t at_stake = std::min(budget, most_skipped + capacity);
  return (ring.clean_run <= expected && at_stake <= expected - ring.clean_run) ||
         ring.clean_run >= std::max(expected, clean_rings_before_skipping * capacity);
}

// What a run changes besides memory, the page stamps and the entries: kept before a stretch
// without entries, to go back to should the entries it skipped be wanted after all.
struct skip_snapshot {
  processor_state p;
  simulator_state s;
  shared_flags f;
  execution_state e;
  std::uint64_t used = 0;
  int indx = 0;
  std::int64_t saved = 0;
};

// A run with entries longer than the wrapping ring: the entries of all but its last capacity
// instructions would be overwritten by the run itself. Stretches of those run without entries
// (logging their writes), each followed by a stretch of capacity with entries, so that the
// last capacity instructions before any stop leave theirs. A stretch without entries that
// stops short is taken back (it does so itself), and one whose stretch with entries stops short
// is taken back with that one (their writes put back newest first, then the snapshot): the
// rest of the budget then runs with entries from there and, the run being deterministic,
// stops at the same place with the same entries, page stamps and state.
[[gnu::noinline]] fast_result run_skipping(machine& m, const fast_limits& limits) {
  undo_ring& ring = m.hooks.undo_entries;
  const auto capacity = static_cast<std::uint64_t>(ring.capacity);
  std::uint64_t executed = 0;
  while (limits.budget - executed > capacity) {
    const std::uint64_t skip = std::min(limits.budget - executed - capacity, most_skipped);
    const skip_snapshot before{m.p_state, m.sim_state, m.flags, m.exec, m.memory.use_counter, *ring.indx, *ring.sav_cnt};
    if (ring.skipped_writes.size() < skip) ring.skipped_writes.resize(skip);
    fast_limits stretch = limits;
    stretch.budget = skip;
    const variant_result skipped = run_variant<false, false, true>(m, stretch);
    if (skipped.taken_back) break;
    const auto start = static_cast<std::uint64_t>(*ring.indx);
    count_entries(m, ring, start, skip);
    const std::uint64_t recording_start = (start + skip) % capacity;
    stretch.budget = capacity;
    const fast_result recorded = run_recording(m, stretch);
    if (recorded.executed == capacity) {
      executed += skip + capacity;
      if (recorded.stop != fast_stop::budget || executed == limits.budget) return {executed, recorded.stop};
      continue;
    }
    const resident_page* view = direct_view(m);
    for (std::uint64_t k = recorded.executed; k-- > 0;) {
      const compact_undo_entry& e = ring.compact[(recording_start + k) % capacity];
      put_back(view, e.undo_dest, e.undo_old_value);
    }
    put_back_logged(view, ring.skipped_writes.data(), ring.skipped_writes.data() + skipped.logged);
    m.p_state = before.p;
    m.sim_state = before.s;
    m.flags = before.f;
    m.exec = before.e;
    m.memory.use_counter = before.used;
    *ring.indx = before.indx;
    *ring.sav_cnt = before.saved;
    break;
  }
  fast_limits rest = limits;
  rest.budget -= executed;
  fast_result r = run_recording(m, rest);
  r.executed += executed;
  return r;
}

}  // namespace

fast_result fast_run(machine& m, const fast_limits& limits) {
  if (!fast_run_possible(m)) return {};
  if (run_is_quiet(m)) return run_variant<false, false>(m, limits).result;
  undo_ring& ring = m.hooks.undo_entries;
  const fast_result r = worth_skipping(ring, limits.budget) ? run_skipping(m, limits) : run_recording(m, limits);
  ring.clean_run += r.executed;
  if (r.stop != fast_stop::budget) {
    ring.last_clean_run = ring.clean_run;
    ring.clean_run = 0;
  }
  return r;
}

}  // namespace vsim
