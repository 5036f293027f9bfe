// The memory layout of a test run: where the start-up, the sections of the compiled program,
// the C stack and the run-time routines' page-zero cells lie, and the prelude of equates and
// origins that puts them there.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace crun {

// A named page-zero or memory cell the generated code or the run-time routines use.
struct Cell {
  std::string_view name;
  std::uint16_t address;
};

// The pseudo-registers of the generated code and the routines' own work cells.
inline constexpr Cell page_zero_cells[] = {
    {.name = "__oper1", .address = 0x80},
    {.name = "__oper2", .address = 0x82},
    {.name = "__stack_ptr", .address = 0x84},
    {.name = "__addr_reg", .address = 0x86},
    {.name = "__oper1_high8", .address = 0x88},
    {.name = "__oper2_high8", .address = 0x89},
    {.name = "__addr_reg_high8", .address = 0x8A},
    {.name = "__lib_temp_ptr", .address = 0x8C},
    {.name = "__crun_a", .address = 0x90},  // 4 bytes each: the 32-bit work registers
    {.name = "__crun_b", .address = 0x94},
    {.name = "__crun_r", .address = 0x98},
    {.name = "__crun_q", .address = 0x9C},
    {.name = "__crun_p", .address = 0xA0},  // 2 bytes: a pointer
    {.name = "__crun_n", .address = 0xA2},  // 2 bytes: a count
    {.name = "__crun_sign", .address = 0xA4},
    {.name = "__crun_rsign", .address = 0xA5},
    {.name = "__crun_ring", .address = 0xA6},
    {.name = "__crun_sa", .address = 0xA7},
    {.name = "__crun_sx", .address = 0xA8},
    {.name = "__crun_sy", .address = 0xA9},
    {.name = "__crun_t", .address = 0xAA},
    {.name = "__crun_f", .address = 0xAB},
};

// What the start-up leaves after main returns.
inline constexpr std::uint16_t result_address = 0x0200;    // main's int
inline constexpr std::uint16_t final_sp_address = 0x0202;  // __stack_ptr
inline constexpr std::uint16_t final_s_address = 0x0204;   // the hardware stack pointer

// The start-up section: its entry and the two loops the runner recognises.
inline constexpr std::uint16_t start_address = 0x0210;
inline constexpr std::uint16_t done_address = start_address + 3;
inline constexpr std::uint16_t trap_address = start_address + 6;

// The ring of long results (on a page boundary, a power of two long) and the library's
// temporary area, which holds a function's long return value.
inline constexpr std::uint16_t ring_address = 0x0300;
inline constexpr std::uint16_t ring_size = 0x80;
inline constexpr std::uint16_t lib_temp_address = 0x0380;

// The C stack grows down from here; its lowest byte is the end of bank_table's region.
inline constexpr std::uint16_t c_stack_top = 0xC000;
inline constexpr std::uint16_t c_stack_floor = 0xB100;

// Each section of the joined module and the addresses it may fill.
struct Region {
  std::string_view section;
  std::uint32_t low;
  std::uint32_t end;  // one past the last address
};

inline constexpr Region regions[] = {
    {.section = "crun_start", .low = start_address, .end = ring_address},
    {.section = "program", .low = 0x0400, .end = 0x8000},
    {.section = "const_data", .low = 0x8000, .end = 0x9000},
    {.section = "init_data", .low = 0x9000, .end = 0xA000},
    {.section = "uninit_data", .low = 0xA000, .end = 0xB000},
    {.section = "bank_table", .low = 0xB000, .end = c_stack_floor},
    {.section = "crun_vectors", .low = 0xFFFA, .end = 0x10000},
};

// The lines that go right after the generated code's header selects the program section:
// absolute labels, an equate per cell and layout value, and the origin of each section.
std::string prelude();

}  // namespace crun
