// Breakpoints: setting and clearing rows under the high-water marks, the four tests, and the listing lines.
#include "simulator/shell/breakpoints.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <string_view>

#include "simulator/machine/access.h"
#include "simulator/machine/machine.h"
#include "simulator/machine/target_access.h"
#include "simulator/shell/memory_spaces.h"

namespace vshell {

namespace {

// A row was set: the mark rises to it.
void raise_mark(std::int32_t& mark, std::size_t row) {
  // Reusing a row at or below the mark leaves the mark alone.
  if (static_cast<std::int32_t>(row) > mark) mark = static_cast<std::int32_t>(row);
}

// A row was cleared: the mark drops by one when it stood on that row.
void lower_mark(std::int32_t& mark, std::size_t row) {
  // The mark is an upper bound, not the last used row. With rows 0 to 2 set, clearing row 1 leaves
  // it at 2, and clearing row 2 then gives 1 although row 1 is free. It never drops below 0, so an
  // empty table looks like one with row 0 in use; readers must still test break_used.
  if (static_cast<std::int32_t>(row) == mark && mark > 0) --mark;
}

// Rows 0 to the mark, within the table.
template <typename Table>
std::size_t rows_in_use(const Table& table, std::int32_t mark) {
  // A mark of 2 gives 3 rows. The cap by the table's size keeps a mark that is too high from
  // leading the loops past the end of the array.
  if (mark < 0) return 0;
  return std::min(table.size(), static_cast<std::size_t>(mark) + 1);
}

// The row holding what `same` finds, else the first free one, else the table's size.
template <typename Table, typename Same>
std::size_t row_for(const Table& table, Same same) {
  // The whole table is searched for a match before a free row is considered. If row 0 is free and
  // row 3 already holds the entry, the answer is 3; a single pass would take row 0 and create a
  // duplicate. break_used is tested first because cleared rows can keep their old contents.
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i].break_used && same(table[i])) return i;
  }
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (!table[i].break_used) return i;
  }
  return table.size();
}

// All four tests stop the run through here, so these flags and the 1 they return go together.
void stop(vsim::machine& m) {
  m.sim_state.step_inhibit = 0;
  m.flags.cmd_state = 1;
}

std::uint32_t read_sized(vsim::machine& m, std::uint32_t address, mem_break_size size) {
  switch (size) {
    case mem_break_size::word: return vsim::gt_word(m, address);
    case mem_break_size::long_word: return vsim::gt_long(m, address);
    default: return vsim::gt_byte(m, address);
  }
}

// The memory at a breakpoint's address, read in the breakpoint's memory space.
std::uint32_t read_in_space(vsim::machine& m, std::uint32_t address, mem_break_size size, std::uint8_t space) {
  // The space is switched for this one read and put back at once, so testing a breakpoint in
  // another space leaves the machine's own selection unchanged.
  const std::int32_t saved = m.flags.memory_space;
  m.flags.memory_space = space;
  const std::uint32_t value = read_sized(m, address, size);
  m.flags.memory_space = saved;
  return value;
}

[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...) {
  // Results are cut to 63 characters by vsnprintf; the pieces of the listing lines are far
  // shorter. The attribute lets the compiler check the arguments against the pattern.
  char buffer[64];
  va_list args;
  va_start(args, pattern);
  std::vsnprintf(buffer, sizeof buffer, pattern, args);
  va_end(args);
  return buffer;
}

// Table rows without a name are passed over, and a number that has no named row gives an empty
// string, which the listing pads to a blank column.
std::string register_name(std::uint32_t reg) {
  for (const vsim::reg_entry& r : vsim::reg_table) {
    if (!r.name.empty() && static_cast<std::uint32_t>(r.number) == reg) return std::string(r.name);
  }
  return {};
}

}  // namespace

// A breakpoint at a 16-bit address stops the program there whatever bank is mapped; one whose
// address names a bank (bits 16 to 23, as the symbol file gives a function of a code bank) only
// while that bank is mapped there.
int check_prog_break(vsim::machine& m, breakpoint_tables& b) {
  const std::uint32_t pc = m.p_state.reg_pc;
  const std::uint32_t in_bank = vsim::code_address(m, pc);
  const std::size_t rows = rows_in_use(b.prog_break, m.flags.max_prog_break_used);
  for (std::size_t i = 0; i < rows; ++i) {
    prog_break_entry& e = b.prog_break[i];
    if (!e.break_used || (e.break_address != pc && e.break_address != in_bank)) continue;
    // With a pass count of 2 the first two arrivals raise hit_count to 1 and then 2, and the third
    // finds them equal and stops. The count restarts at 0, so the next stop again takes three
    // arrivals.
    if (e.hit_count == e.pass_count) {
      e.hit_count = 0;
      stop(m);
      return 1;
    }
    ++e.hit_count;
    // The first matching row decides the arrival; rows after it are neither tested nor counted.
    return 0;
  }
  return 0;
}

int check_mem_break(vsim::machine& m, breakpoint_tables& b) {
  const std::size_t rows = rows_in_use(b.mem_break, m.flags.max_mem_break_used);
  for (std::size_t i = 0; i < rows; ++i) {
    const mem_break_entry& e = b.mem_break[i];
    if (!e.break_used) continue;
    const std::uint32_t value = read_in_space(m, e.break_address, e.break_size, e.break_space);
    // For a plain value breakpoint the right side is false, so equality stops the run; for a stop
    // on change it is true, so a difference does. With 12 stored and 13 in memory, only the stop
    // on change fires.
    if ((value == e.break_value) != (e.break_on_change != 0)) {
      stop(m);
      return 1;
    }
  }
  return 0;
}

int check_reg_break(vsim::machine& m, breakpoint_tables& b) {
  const std::size_t rows = rows_in_use(b.reg_break, m.flags.max_reg_break_used);
  for (std::size_t i = 0; i < rows; ++i) {
    const reg_break_entry& e = b.reg_break[i];
    if (!e.break_used) continue;
    std::uint32_t value = vsim::get_reg_break_value(m, static_cast<int>(e.break_register));
    // SP is set as the one-byte register it is; the full stack address would never match.
    if (e.break_register == static_cast<std::uint32_t>(vsim::reg_num_sp)) value &= 0xFF;
    // The row is left as it is, so the breakpoint stays set and fires whenever a test finds the
    // value in the register.
    if (value == e.break_value) {
      stop(m);
      return 1;
    }
  }
  return 0;
}

int check_cycles_break(vsim::machine& m, breakpoint_tables& b) {
  const std::uint32_t started = m.p_state.start_cycles;
  const std::size_t rows = rows_in_use(b.cycle_break, m.flags.max_cycle_break_used);
  for (std::size_t i = 0; i < rows; ++i) {
    cycle_break_entry& e = b.cycle_break[i];
    // Reaching or passing the count is enough, since an instruction can step over the exact
    // number: a count of 100 is not due at 98 but is at 101.
    if (!e.break_used || e.break_cycles > started) continue;
    // A cycle breakpoint works once. Its condition stays true from here on, so a row left in place
    // would stop every later test. When two rows are due, the second waits for the next test. The
    // hook itself stays installed and finds no used row until the hooks are next installed.
    e = {};
    lower_mark(m.flags.max_cycle_break_used, i);
    stop(m);
    return 1;
  }
  return 0;
}

void install_breakpoint_hooks(vsim::machine& m, breakpoint_tables& b) {
  // The rows are examined rather than the mark, because a mark of 0 does not tell an empty table
  // from one with a single entry.
  auto any_used = [](const auto& table) {
    for (const auto& e : table) {
      if (e.break_used) return true;
    }
    return false;
  };
  vsim::machine_hooks& h = m.hooks;
  // The hooks keep this pointer, so the tables must stay at the same address for as long as the
  // hooks are installed. Since the tests read through it, they see changed rows at once; a new
  // installation matters when a table gains its first entry or loses its last.
  breakpoint_tables* t = &b;
  h.check_prog_break = nullptr;
  h.check_mem_break = nullptr;
  h.check_reg_break = nullptr;
  h.check_cycle_break = nullptr;
  if (any_used(b.prog_break)) h.check_prog_break = [t](vsim::machine& mm) { return check_prog_break(mm, *t); };
  if (any_used(b.mem_break)) h.check_mem_break = [t](vsim::machine& mm) { return check_mem_break(mm, *t); };
  if (any_used(b.reg_break)) h.check_reg_break = [t](vsim::machine& mm) { return check_reg_break(mm, *t); };
  if (any_used(b.cycle_break)) h.check_cycle_break = [t](vsim::machine& mm) { return check_cycles_break(mm, *t); };
}

void clear_all_prog_break(vsim::machine& m, breakpoint_tables& b) {
  for (prog_break_entry& e : b.prog_break) {
    // The numbers are zeroed along with the used flag because prog_break_lines prints every row
    // without testing that flag; old addresses would otherwise stay in the listing.
    e.break_address = e.pass_count = e.hit_count = 0;
    e.break_used = 0;
  }
  m.flags.max_prog_break_used = 0;
}

void clear_all_cycles_break(vsim::machine& m, breakpoint_tables& b) {
  b.cycle_break.fill({});
  m.flags.max_cycle_break_used = 0;
}

void clear_all_reg_break(vsim::machine& m, breakpoint_tables& b) {
  // Clearing the flag is enough: searches, tests and the listing all look at break_used before the
  // other fields.
  for (reg_break_entry& e : b.reg_break) e.break_used = 0;
  m.flags.max_reg_break_used = 0;
}

void clear_all_mem_break(vsim::machine& m, breakpoint_tables& b) {
  // Stopping at the mark misses nothing, because every set raises the mark to its row and it drops
  // only when the row it stands on is cleared.
  const std::size_t rows = rows_in_use(b.mem_break, m.flags.max_mem_break_used);
  for (std::size_t i = 0; i < rows; ++i) b.mem_break[i].break_used = 0;
  m.flags.max_mem_break_used = 0;
}

break_result set_prog_break_entry(vsim::machine& m, breakpoint_tables& b, std::uint32_t address,
                                  std::uint32_t pass_count, std::uint8_t space) {
  if (vsim::check_address_size(m, address)) return break_result::address_too_large;
  // The address alone identifies the row. Setting it again replaces the pass count and the space
  // and restarts hit_count at 0, instead of adding a second breakpoint.
  const std::size_t row = row_for(b.prog_break, [&](const prog_break_entry& e) { return e.break_address == address; });
  if (row == b.prog_break.size()) return break_result::table_full;
  // The values follow the order of the struct's fields, the 0 being hit_count and the 1
  // break_used, so reordering the fields means changing this line.
  b.prog_break[row] = {address, pass_count, 0, space, 1};
  raise_mark(m.flags.max_prog_break_used, row);
  return break_result::done;
}

break_result set_cycles_break_entry(vsim::machine& m, breakpoint_tables& b, std::uint32_t cycles) {
  const std::size_t row = row_for(b.cycle_break, [&](const cycle_break_entry& e) { return e.break_cycles == cycles; });
  if (row == b.cycle_break.size()) return break_result::table_full;
  b.cycle_break[row] = {cycles, 1};
  raise_mark(m.flags.max_cycle_break_used, row);
  return break_result::done;
}

break_result set_reg_break_entry(vsim::machine& m, breakpoint_tables& b, int reg, std::uint32_t value) {
  // The program counter takes 16 bits and every other register 8, so 1234 hexadecimal is accepted
  // for PC and refused elsewhere.
  const std::uint32_t limit = reg == vsim::reg_num_pc ? 0xFFFF : 0xFF;
  if (value > limit) return break_result::number_too_large;
  const auto key = static_cast<std::uint32_t>(reg);
  const std::size_t row = row_for(
      b.reg_break, [&](const reg_break_entry& e) { return e.break_register_key == key && e.break_value == value; });
  if (row == b.reg_break.size()) return break_result::register_table_full;
  b.reg_break[row] = {key, key, value, 1};
  raise_mark(m.flags.max_reg_break_used, row);
  return break_result::done;
}

break_result set_mem_break_entry(vsim::machine& m, breakpoint_tables& b, std::uint32_t address,
                                 std::optional<std::uint32_t> value, mem_break_size size, std::uint8_t space) {
  if (vsim::check_address_size(m, address)) return break_result::address_too_large;
  std::uint32_t stored = 0;
  std::uint8_t on_change = 0;
  if (value) {
    // A long word needs no check, as every 32-bit value fits it.
    if ((size == mem_break_size::byte && *value > 0xFF) || (size == mem_break_size::word && *value > 0xFFFF)) {
      return break_result::number_too_large;
    }
    stored = *value;
  } else {
    // The read uses the same size and space as check_mem_break will, so the breakpoint starts out
    // equal to memory and fires only once the contents differ.
    stored = read_in_space(m, address, size, space);
    on_change = 1;
  }
  // Size and value are not part of the match: a word breakpoint set over a byte one at the same
  // address and space replaces it. The same address in two spaces takes two rows.
  const std::size_t row = row_for(b.mem_break, [&](const mem_break_entry& e) {
    return e.break_address == address && e.break_space == space;
  });
  if (row == b.mem_break.size()) return break_result::memory_table_full;
  // The address width is stored with the row, so the listing keeps the width in force when the
  // breakpoint was set, even if the target's changes later.
  b.mem_break[row] = {address, stored, static_cast<std::uint32_t>(m.target.program_address_size), size, on_change,
                      space, 1};
  raise_mark(m.flags.max_mem_break_used, row);
  return break_result::done;
}

break_result clear_prog_break_entry(vsim::machine& m, breakpoint_tables& b, std::uint32_t address) {
  // Checking the size first lets an impossible address raise its own message rather than being
  // reported as not set.
  if (vsim::check_address_size(m, address)) return break_result::address_too_large;
  for (std::size_t i = 0; i < b.prog_break.size(); ++i) {
    prog_break_entry& e = b.prog_break[i];
    if (!e.break_used || e.break_address != address) continue;
    e.break_address = e.pass_count = e.hit_count = 0;
    e.break_used = 0;
    lower_mark(m.flags.max_prog_break_used, i);
    return break_result::done;
  }
  return break_result::non_existent;
}

break_result clear_cycles_break_entry(vsim::machine& m, breakpoint_tables& b, std::uint32_t cycles) {
  for (std::size_t i = 0; i < b.cycle_break.size(); ++i) {
    cycle_break_entry& e = b.cycle_break[i];
    if (!e.break_used || e.break_cycles != cycles) continue;
    e = {};
    lower_mark(m.flags.max_cycle_break_used, i);
    return break_result::done;
  }
  return break_result::non_existent;
}

break_result clear_reg_break_entry(vsim::machine& m, breakpoint_tables& b, int reg) {
  bool found = false;
  for (std::size_t i = 0; i < b.reg_break.size(); ++i) {
    reg_break_entry& e = b.reg_break[i];
    // The loop goes on after a match because the register may hold several rows. If rows 0 to 2
    // all belong to it and the mark is 2, the mark falls to 1 when row 2 goes, which is still a
    // valid upper bound.
    if (!e.break_used || e.break_register_key != static_cast<std::uint32_t>(reg)) continue;
    e.break_used = 0;
    lower_mark(m.flags.max_reg_break_used, i);
    found = true;
  }
  return found ? break_result::done : break_result::non_existent_register;
}

break_result clear_mem_break_entry(vsim::machine& m, breakpoint_tables& b, std::uint32_t address) {
  for (std::size_t i = 0; i < b.mem_break.size(); ++i) {
    mem_break_entry& e = b.mem_break[i];
    // The space is not compared. With the same address set in two spaces, the lower row goes first
    // and a second call removes the other. There is no size check here, so an address that is too
    // large simply comes back as non_existent_memory.
    if (!e.break_used || e.break_address != address) continue;
    e.break_used = 0;
    lower_mark(m.flags.max_mem_break_used, i);
    return break_result::done;
  }
  return break_result::non_existent_memory;
}

std::vector<std::string> prog_break_lines(const vsim::machine& m, const breakpoint_tables& b) {
  const bool six_digits = m.target.program_address_size == 6;
  std::vector<std::string> lines;
  constexpr std::size_t cells = 6;
  // Each group of six rows makes three lines. The 25 rows give five groups, the last with a single
  // cell, and so 15 lines.
  for (std::size_t first = 0; first < b.prog_break.size(); first += cells) {
    std::string addresses = " ", passes = " ", hits = " ";
    for (std::size_t i = first; i < std::min(first + cells, b.prog_break.size()); ++i) {
      const prog_break_entry& e = b.prog_break[i];
      // Both address forms and the counts fill nine characters, which keeps the three lines in
      // columns; a count above 9999 widens its own cell. The masks hold the address to the digits
      // its pattern allows for.
      addresses += six_digits ? format("   %06lx", static_cast<unsigned long>(e.break_address & 0xFFFFFF))
                              : format("    %04lx ", static_cast<unsigned long>(e.break_address & 0xFFFF));
      passes += format("    %4u ", static_cast<unsigned>(e.pass_count));
      hits += format("    %4u ", static_cast<unsigned>(e.hit_count));
    }
    lines.push_back(addresses);
    lines.push_back(passes);
    lines.push_back(hits);
  }
  return lines;
}

std::vector<std::string> cycles_break_lines(const breakpoint_tables& b) {
  std::vector<std::string> lines;
  for (const cycle_break_entry& e : b.cycle_break) {
    lines.push_back(e.break_used ? format("   %ld", static_cast<long>(e.break_cycles)) : "   Unused");
  }
  return lines;
}

std::vector<std::string> reg_break_lines(const breakpoint_tables& b) {
  std::vector<std::string> lines;
  for (const reg_break_entry& e : b.reg_break) {
    if (!e.break_used) {
      lines.push_back("   Unused");
      continue;
    }
    const bool pc = e.break_register == static_cast<std::uint32_t>(vsim::reg_num_pc);
    const auto value = static_cast<unsigned long>(e.break_value);
    // The two value patterns are both eleven characters wide, so the two digits of a byte register
    // end in the same column as the four of PC.
    lines.push_back("   Used  " + format("      %-6s", register_name(e.break_register).c_str()) +
                    (pc ? format("       %04lx", value) : format("         %02lx", value)));
  }
  return lines;
}

std::vector<std::string> mem_break_lines(const breakpoint_tables& b) {
  std::vector<std::string> lines;
  for (const mem_break_entry& e : b.mem_break) {
    if (!e.break_used) {
      lines.push_back("   Unused");
      continue;
    }
    const auto address = static_cast<unsigned long>(e.break_address);
    const auto value = static_cast<unsigned long>(e.break_value);
    std::string line = "   Used  ";
    line += e.break_address_size == 6 ? format("     %06lx ", address) : format("       %04lx ", address);
    // The size picks 2, 4 or 8 hex digits, with leading blanks that make every form 14 characters
    // wide, so the size names line up.
    switch (e.break_size) {
      case mem_break_size::byte: line += format("          %02lx  ", value) + "    Byte"; break;
      case mem_break_size::word: line += format("        %04lx  ", value) + "    Word"; break;
      case mem_break_size::long_word: line += format("    %08lx  ", value) + "    Long"; break;
    }
    line += "        " + std::string(space_name(e.break_space));
    lines.push_back(line);
  }
  return lines;
}

}  // namespace vshell
