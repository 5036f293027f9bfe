// Breakpoints: program, cycle, register and memory-value tables, their tests after each instruction, their listings.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vsim {
struct machine;
}

namespace vshell {

struct prog_break_entry {
  std::uint32_t break_address = 0;
  std::uint32_t pass_count = 0;  // arrivals let pass before a stop
  std::uint32_t hit_count = 0;   // arrivals since the last stop
  std::uint8_t break_space = 0;
  std::uint8_t break_used = 0;
};

struct cycle_break_entry {
  std::uint32_t break_cycles = 0;
  std::uint8_t break_used = 0;
};

struct reg_break_entry {
  std::uint32_t break_register = 0;      // reg_table number the test reads
  std::uint32_t break_register_key = 0;  // the number set and clear find the row by
  std::uint32_t break_value = 0;
  std::uint8_t break_used = 0;
};

// Sizes of a memory-value breakpoint (break_size).
enum class mem_break_size : std::uint8_t { byte = 2, word = 4, long_word = 8 };

struct mem_break_entry {
  std::uint32_t break_address = 0;
  std::uint32_t break_value = 0;
  std::uint32_t break_address_size = 4;  // hex digits of the address when it was set: 4 or 6
  mem_break_size break_size = mem_break_size::byte;
  std::uint8_t break_on_change = 0;  // 1: stop when memory differs from the value
  std::uint8_t break_space = 0;
  std::uint8_t break_used = 0;
};

// The four tables; their high-water marks are the machine's max_*_break_used flags.
struct breakpoint_tables {
  std::array<prog_break_entry, 25> prog_break{};
  std::array<cycle_break_entry, 17> cycle_break{};
  std::array<reg_break_entry, 16> reg_break{};
  std::array<mem_break_entry, 16> mem_break{};
};

// What setting or clearing an entry came to; the values are the messages they raise.
enum class break_result : int {
  done = 0,
  number_too_large = 102,
  non_existent = 105,
  table_full = 106,
  register_table_full = 157,
  memory_table_full = 158,
  non_existent_register = 159,
  non_existent_memory = 160,
  address_too_large = 332,
};

// Tests after an instruction: 1 when the run must stop (cmd_state 1, step_inhibit 0), else 0.
int check_prog_break(vsim::machine& m, breakpoint_tables& b);
int check_mem_break(vsim::machine& m, breakpoint_tables& b);
int check_reg_break(vsim::machine& m, breakpoint_tables& b);
int check_cycles_break(vsim::machine& m, breakpoint_tables& b);

// Installs the machine's test hooks for the tables that hold an entry and removes the
// others, so a run with no breakpoints takes the machine's quiet path. Call it after every
// change made outside a run (never from inside a test).
void install_breakpoint_hooks(vsim::machine& m, breakpoint_tables& b);

void clear_all_prog_break(vsim::machine& m, breakpoint_tables& b);
void clear_all_cycles_break(vsim::machine& m, breakpoint_tables& b);
void clear_all_reg_break(vsim::machine& m, breakpoint_tables& b);
void clear_all_mem_break(vsim::machine& m, breakpoint_tables& b);

// Setting. A row already holding the address (count, register and value, address and
// space) is reused wherever it lies, otherwise the first free row is taken.
break_result set_prog_break_entry(vsim::machine& m, breakpoint_tables& b, std::uint32_t address,
                                  std::uint32_t pass_count, std::uint8_t space);
break_result set_cycles_break_entry(vsim::machine& m, breakpoint_tables& b, std::uint32_t cycles);
break_result set_reg_break_entry(vsim::machine& m, breakpoint_tables& b, int reg, std::uint32_t value);
// Without a value the breakpoint stops on a change from what memory holds now.
break_result set_mem_break_entry(vsim::machine& m, breakpoint_tables& b, std::uint32_t address,
                                 std::optional<std::uint32_t> value, mem_break_size size, std::uint8_t space);

// Clearing one entry: the first used row of the address or count; every row of the register.
break_result clear_prog_break_entry(vsim::machine& m, breakpoint_tables& b, std::uint32_t address);
break_result clear_cycles_break_entry(vsim::machine& m, breakpoint_tables& b, std::uint32_t cycles);
break_result clear_reg_break_entry(vsim::machine& m, breakpoint_tables& b, int reg);
break_result clear_mem_break_entry(vsim::machine& m, breakpoint_tables& b, std::uint32_t address);

// The lines of the four listings, every row of each table shown.
std::vector<std::string> prog_break_lines(const vsim::machine& m, const breakpoint_tables& b);
std::vector<std::string> cycles_break_lines(const breakpoint_tables& b);
std::vector<std::string> reg_break_lines(const breakpoint_tables& b);
std::vector<std::string> mem_break_lines(const breakpoint_tables& b);

}  // namespace vshell
