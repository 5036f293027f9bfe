// Tests of the run loop's fast paths: the resident-page table, unchecked accesses, traps and I/O windows armed between instructions, skipped hooks and the wired bank switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/machine/banks.h"
#include "simulator/machine/instruction_checks.h"
#include "simulator/machine/tests/cpu_fixture.h"

namespace vsim::testing {
namespace {

// Every filled row of the resident-page table names the frame that holds exactly that page.
void expect_resident_table_matches_frames(machine& m, const std::string& where) {
  const paged_memory& mem = m.memory;
  int filled = 0;
  for (std::size_t i = 0; i < mem.resident.size(); ++i) {
    const resident_page& row = mem.resident[i];
    if (!row.frame) continue;
    ++filled;
    const memory_frame& f = *row.frame;
    ASSERT_TRUE(f.in_use) << where << " row " << i;
    const page_descriptor& d = mem.page_info[static_cast<std::size_t>(f.frame_page)];
    const std::size_t space = static_cast<std::size_t>(f.frame_page) / pages_per_space;
    EXPECT_EQ(d.page_state, page_resident) << where << " row " << i;
    EXPECT_EQ(space * resident_table_pages + static_cast<std::size_t>(d.page_base >> page_shift), i)
        << where << " row " << i;
    EXPECT_EQ(row.bytes, f.data.data()) << where << " row " << i;
  }
  int in_use = 0;
  for (const memory_frame& f : mem.frames) in_use += f.in_use ? 1 : 0;
  EXPECT_EQ(filled, in_use) << where;  // every resident page below 16 MB has its row
}

class run_path : public ::testing::Test {
 protected:
  void use(std::uint32_t chip) { m = make_cpu(chip); }
  void SetUp() override { use(chip_6502); }
  void trap(int row, std::uint32_t attribute, std::uint32_t low, std::uint32_t high) {
    m->traps.trap_limits[static_cast<std::size_t>(row)] = {attribute, space_program, 4, low, high};
    m->traps.max_trap_used = std::max(m->traps.max_trap_used, row);
  }
  void at(std::uint32_t pc, const std::string& bytes) {
    m->p_state.reg_pc = static_cast<std::uint16_t>(pc);
    char b[8];
    std::snprintf(b, sizeof b, "%04x=", pc);
    poke_text(*m, b + bytes);
  }
  std::unique_ptr<machine> m;
  testkit::ScratchDir dir;
  scoped_env temp{"TEMP", dir.path().c_str()};
};

// Pages brought in, evicted and brought back: the table never keeps a row for a page that
// has left its frame, and reads through it see the page's own bytes.
TEST_F(run_path, resident_table_follows_eviction) {
  struct step {
    const char* what;
    std::uint32_t first_page, pages;  // pages touched in order, each written with its number
  };
  const step steps[] = {
      {"64 pages fill every frame", 0, 64},
      {"a 65th evicts page 0", 64, 1},
      {"page 0 comes back, evicting page 1", 0, 1},
      {"100 more pages cycle through every frame", 100, 100},
      {"the first pages again", 0, 8},
  };
  m->target.address_mask = 0xFFFFFF;
  for (const step& s : steps) {
    for (std::uint32_t n = s.first_page; n < s.first_page + s.pages; ++n) st_byte(*m, n * page_size + 5, n & 0xFF);
    expect_resident_table_matches_frames(*m, s.what);
    for (std::uint32_t n = s.first_page; n < s.first_page + s.pages; ++n) {
      EXPECT_EQ(gt_byte(*m, n * page_size + 5), n & 0xFF) << s.what << " page " << n;
    }
  }
  EXPECT_EQ(m->memory.page_info[64].page_state, page_swapped_out);
}

// The unchecked path and the checked path leave the same state: registers, cycles, memory,
// undo record, and every frame's stamp (so the same page is evicted next). A write-only trap
// on an address the program never touches forces the checked path.
TEST_F(run_path, unchecked_and_checked_paths_leave_the_same_state) {
  struct program {
    const char* what;
    std::uint32_t chip;
    const char* memory;
    const char* registers;
    int steps;
  };
  const program programs[] = {
      {"loads, stores, (zp),y across pages", chip_6502,
       "0200=a0 05 b1 10 91 12 c8 d0 f9 ea 0010=f0 07 00 08 07f5=11 22 33 44 55 66 77 88 99 aa bb",
       "a=00 x=00 y=00 p=20 s=ff pc=0200", 40},
      {"an instruction across a page boundary", chip_6502, "07fe=ad 34 12 8d ff 07 1234=5a", "pc=07fe", 2},
      {"jsr, rts, pushes and pulls", chip_r65c02, "0300=20 10 03 da 5a fa 7a 00 0310=48 08 28 68 60",
       "a=7f x=01 y=02 pc=0300", 8},
      {"read-modify-write and decimal adc", chip_w65c02, "0400=f8 69 19 e6 20 1e 00 05 18 d8 0020=ff 0500=80",
       "a=19 x=00 pc=0400", 6},
      {"an undefined opcode", chip_6502, "0600=ea 02", "pc=0600", 2},
      {"three-byte instruction ending a page, then one starting the next", chip_6502,
       "07fd=ad 00 03 ea a9 07 0300=42", "pc=07fd", 3},
      {"two-byte instruction at the last byte of a page", chip_6502, "07ff=a9 5b ea", "pc=07ff", 2},
      {"one-byte instruction after a three-byte one clears the old operand bytes", chip_r65c02,
       "0900=8d 34 12 e8 0a 4c 00 0a 0a00=1a", "a=01 x=00 pc=0900", 5},
      {"undefined opcode at the last byte of a page", chip_6502, "0ffe=ea 02", "pc=0ffe", 2},
      {"instruction refused on the chip", chip_6502, "0b00=ea da", "pc=0b00", 2},
      {"self-modifying code in a resident page", chip_6502, "0c00=a9 e8 8d 05 0c ea ea", "x=10 pc=0c00", 4},
  };
  for (const program& prog : programs) {
    SCOPED_TRACE(prog.what);
    std::unique_ptr<machine> fast = make_cpu(prog.chip);
    std::unique_ptr<machine> checked = make_cpu(prog.chip);
    checked->traps.trap_limits[0] = {trap_write_only, space_program, 4, 0xFFF0, 0xFFF0};
    for (machine* x : {fast.get(), checked.get()}) {
      poke_text(*x, prog.memory);
      set_registers(*x, parse_registers(prog.registers));
      for (int i = 0; i < prog.steps; ++i) {
        x->flags.cmd_state = 1;
        execute_instruction(*x);
      }
    }
    EXPECT_EQ(fast->p_state, checked->p_state);
    EXPECT_EQ(fast->sim_state.cycles, checked->sim_state.cycles);
    EXPECT_EQ(fast->exec.op_bytes, checked->exec.op_bytes);
    EXPECT_EQ(fast->exec.byte_count, checked->exec.byte_count);
    EXPECT_EQ(fast->memory.use_counter, checked->memory.use_counter);
    for (std::size_t f = 0; f < frame_count; ++f) {
      EXPECT_EQ(fast->memory.frames[f].frame_stamp, checked->memory.frames[f].frame_stamp) << "frame " << f;
      EXPECT_EQ(fast->memory.frames[f].dirty, checked->memory.frames[f].dirty) << "frame " << f;
    }
    for (std::uint32_t a = 0; a < 0x10000; a += 0x100) {
      for (std::uint32_t i = 0; i < 0x100; ++i) {
        if (gt_byte(*fast, a + i) != gt_byte(*checked, a + i)) {
          ADD_FAILURE() << "memory differs at " << std::hex << a + i;
          a = 0x10000;
          break;
        }
      }
    }
    EXPECT_EQ(shown_errors(*fast), shown_errors(*checked));
  }
}

// A trap armed after instructions ran without checks is honoured by the very next one.
TEST_F(run_path, trap_armed_between_instructions_is_honoured) {
  struct row {
    const char* what;
    int trap_row;  // rows below it stay Undefined
    std::uint32_t attribute, low, high;
    const char* code;  // at 0x0200: two NOPs, then the instruction under test
    std::string error;
    std::uint16_t pc_after;
  };
  const row rows[] = {
      {"read trap on the operand", 0, trap_read_write, 0x1234, 0x1234, "ea ea ad 34 12",
       "Operand Read From Illegal Address", 0x0202},
      {"write trap on the operand", 0, trap_write_only, 0x1234, 0x1234, "ea ea 8d 34 12",
       "Operand Write To Illegal Address", 0x0202},
      {"read trap on the code", 0, trap_read_write, 0x0202, 0x0202, "ea ea ad 34 12",
       "Instruction Fetch From Illegal Address", 0x0202},
      {"read trap in a later row", 5, trap_read_write, 0x00F0, 0x00FF, "ea ea b1 f0",
       "Operand Read From Illegal Address", 0x0202},
      {"write trap on the stack", 2, trap_write_only, 0x01FF, 0x01FF, "ea ea 48",
       "Operand Write To Illegal Address", 0x0202},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    use(chip_6502);
    at(0x0200, r.code);
    poke_text(*m, "1234=77 00f0=34 12");
    for (int i = 0; i < 2; ++i) {
      m->flags.cmd_state = 0;
      execute_instruction(*m);
    }
    ASSERT_TRUE(shown_errors(*m).empty());
    trap(r.trap_row, r.attribute, r.low, r.high);
    const std::uint32_t cycles = m->sim_state.cycles;
    m->flags.cmd_state = 0;
    execute_instruction(*m);
    EXPECT_EQ(shown_errors(*m), std::vector<std::string>{r.error});
    EXPECT_EQ(m->p_state.reg_pc, r.pc_after);
    EXPECT_EQ(m->sim_state.cycles, cycles);  // rolled back
    EXPECT_EQ(m->flags.cmd_state, 1);
    EXPECT_EQ(gt_byte(*m, 0x1234), 0x77u);
  }
}

// An I/O window defined between instructions sends the next accesses to the port hooks.
TEST_F(run_path, io_window_defined_between_instructions_reaches_the_ports) {
  struct row {
    const char* what;
    const char* code;
    std::vector<std::string> port_calls;
    std::string error;
  };
  const row rows[] = {
      {"load from a port", "ea ad 00 c0", {"read c000"}, ""},
      {"store to a port", "ea 8d 01 c0", {"write c001 42"}, ""},
      {"read-modify-write on a port", "ea ee 02 c0", {"read c002", "write c002 01"}, ""},
      {"store outside the window", "ea 8d 00 c1", {}, ""},
      {"code in the window", "ea 4c 00 c0", {}, "Instruction Fetch From I/O Space"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    use(chip_6502);
    std::vector<std::string> calls;
    m->hooks.rdb_port = [&calls](machine& mm, std::uint32_t a) {
      char b[32];
      std::snprintf(b, sizeof b, "read %04x", a);
      calls.push_back(b);
      mm.exec.operand.byte = 0;
      return 1;
    };
    m->hooks.stb_port = [&calls](machine&, std::uint32_t a, std::uint8_t v) {
      char b[32];
      std::snprintf(b, sizeof b, "write %04x %02x", a, v);
      calls.push_back(b);
      return 1;
    };
    at(0x0200, r.code);
    m->p_state.reg_a = 0x42;
    m->flags.cmd_state = 0;
    execute_instruction(*m);  // the NOP, without checks
    m->sim_state.io_limits_defined = 1;
    m->sim_state.io_low = 0xC000;
    m->sim_state.io_high = 0xC0FF;
    for (int i = 0; i < 2; ++i) {
      m->flags.cmd_state = 0;
      execute_instruction(*m);
    }
    EXPECT_EQ(calls, r.port_calls);
    const std::vector<std::string> errors = shown_errors(*m);
    EXPECT_EQ(errors.empty() ? std::string() : errors.back(), r.error);
  }
}

// Unset undo and breakpoint hooks cost nothing and answer 0; installed ones are called.
TEST_F(run_path, unset_hooks_are_skipped_and_installed_ones_called) {
  machine_hooks h = headless_hooks();
  EXPECT_FALSE(h.sav_undo.installed());
  EXPECT_FALSE(h.check_prog_break.installed());
  EXPECT_EQ(h.check_prog_break(*m), 0);  // callable when unset
  h.add_undo(*m);

  struct row {
    const char* what;
    int prog, mem, reg, cycle;  // -1: unset; else what the hook answers
    int expected;
    int calls;
  };
  const row rows[] = {
      {"none set", -1, -1, -1, -1, 0, 0},
      {"only cycle, hits", -1, -1, -1, 1, 4, 1},
      {"prog misses, reg hits", 0, -1, 1, 1, 3, 2},
      {"all set, none hit", 0, 0, 0, 0, 0, 4},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    use(chip_6502);
    int calls = 0;
    auto install = [&calls](optional_hook<int(machine&)>& hook, int answer) {
      if (answer < 0) {
        hook = nullptr;
      } else {
        hook = [&calls, answer](machine&) { return ++calls, answer; };
      }
    };
    install(m->hooks.check_prog_break, r.prog);
    install(m->hooks.check_mem_break, r.mem);
    install(m->hooks.check_reg_break, r.reg);
    install(m->hooks.check_cycle_break, r.cycle);
    EXPECT_EQ(after_each_instruction_check(*m), r.expected);
    EXPECT_EQ(calls, r.calls);
  }
}

// The after-instruction check switches the banks of the machine's own table: the switch
// comes after the instruction following the one that left PC at the switch address.
TEST_F(run_path, after_instruction_check_switches_the_machines_banks) {
  struct row {
    const char* what;
    std::uint8_t x;          // the bank register's value when the switch is made
    std::uint8_t expected;   // the byte LDA $C000 reads afterwards
    std::string error;
  };
  const row rows[] = {
      {"bank 1 stays", 1, 0x11, ""},
      {"bank 3 mapped", 3, 0x33, ""},
      {"bank 2 is not defined", 2, 0x11, "Bank Has Not Been Assigned : 2h"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    use(chip_6502);
    m->hooks.bank_reg_name = [](machine&) { return std::string("X"); };
    ASSERT_EQ(define_bank(*m, m->banks, 1, 0xC000, 0xFFFF, 2, true), 0);
    ASSERT_EQ(define_bank(*m, m->banks, 3, 0xC000, 0xFFFF, 2, false), 0);
    ASSERT_EQ(define_bank_reg(*m, 0x0202), 1);
    m->flags.bank_translation = 1;
    m->memory.bank_address_byte.fill(0);
    for (std::uint32_t page = 0xC0; page <= 0xFF; ++page) m->memory.bank_address_byte[page] = 1;
    st_byte(*m, 0xC000, 0x11);  // bank 1
    m->memory.bank_address_byte[0xC0] = 3;
    st_byte(*m, 0xC000, 0x33);  // bank 3
    m->memory.bank_address_byte[0xC0] = 1;

    char code[32];
    std::snprintf(code, sizeof code, "a2 %02x ea ad 00 c0", r.x);
    at(0x0200, code);  // LDX #x leaves PC at the switch address; the NOP after it makes the switch
    for (int i = 0; i < 3 && shown_errors(*m).empty(); ++i) {
      m->flags.cmd_state = 0;
      execute_instruction(*m);
    }
    const std::vector<std::string> errors = shown_errors(*m);
    if (r.error.empty()) {
      EXPECT_TRUE(errors.empty());
      EXPECT_EQ(m->p_state.reg_a, r.expected);
      EXPECT_EQ(m->p_state.current_bank, 0x0100 | r.x) << "the bank mapped, and bank 1 the range held before";
    } else {
      ASSERT_FALSE(errors.empty());
      EXPECT_EQ(errors.back(), r.error);
      EXPECT_EQ(m->flags.cmd_state, 1);
      EXPECT_EQ(gt_byte(*m, 0xC000), r.expected);
    }
  }
}

// With bank switching off, the after-instruction check never touches the bank table.
TEST_F(run_path, no_bank_switching_no_switch) {
  m->banks.bank_tbl[0].bank_defined = 0;
  at(0x0200, "ea ea");
  m->sim_state.bank_switch_address = 0x0201;
  for (int i = 0; i < 2; ++i) {
    m->flags.cmd_state = 0;
    execute_instruction(*m);
  }
  EXPECT_EQ(m->flags.bank_switch_flag, 0);
  EXPECT_TRUE(shown_errors(*m).empty());
}

}  // namespace
}  // namespace vsim::testing
