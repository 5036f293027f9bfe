// The section table, the default sections and the section switch of the line loop.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assembler/value.h"

namespace vasm {

struct Assembler;

struct SectionEntry {
  std::string name;
  AsmValue base;
  std::uint16_t base_segment = 0;
  AsmValue saved_logical;
  std::uint16_t saved_segment = 0;
  AsmValue saved_location;
  AsmValue range_low;
  AsmValue range_high;
  std::uint8_t attributes = 0;  // byte 86: 0x01 holds code or data, 0x02 STACKED, ...
  bool used = false;            // section_used
  std::uint8_t type = 0;
  std::uint16_t file_index = 0;
  bool page0 = false;
  AsmValue length;              // location counter at the end of the last non-final pass
};

inline constexpr std::size_t section_stack_size = 508;

struct Sections {
  std::vector<SectionEntry> table;
  std::vector<unsigned> stack;  // sections current before each selection (ENDS returns)
  unsigned current_section = 0;
  unsigned max_sections = 1000;
  bool absolute_mode = false;  // ABSOLUTE: labels are not relocatable
};

// CODE, DATA and PAGE0 as sections 0, 1, 2, each defined like a label.
void make_default_sections(Assembler& a);
// Zero base and counters of sections 0 to 2 and drop every other section.
void reset_sections(Assembler& a);
// Keep the current counters in the section's entry.
void save_section_location(Assembler& a);
// Switch to another section: the current one is pushed on the section stack (unless `push`
// is false), the counters are saved and loaded, record 4 goes into the line's section-select
// buffer and record 5 waits in its origin buffer. The line's label, when it has one, becomes a
// name of the section.
void select_section(Assembler& a, unsigned index, bool push = true);

}  // namespace vasm
