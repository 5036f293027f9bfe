// The memory layout of a test run: where the start-up, the sections of the compiled program,
// the C stack and the run-time routines' page-zero cells lie, and the prelude of equates and
// origins that puts them there.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crun {

// A named page-zero or memory cell the generated code or the run-time routines use.
struct Cell {
  std::string_view name;
  std::uint16_t address;
};

// The pseudo-registers of the generated code and the routines' own work cells, at the top of
// page zero (0xD4-0xFF), so that the page below them is one room for internal data.
inline constexpr Cell page_zero_cells[] = {
    {.name = "__oper1", .address = 0xD4},
    {.name = "__oper2", .address = 0xD6},
    {.name = "__stack_ptr", .address = 0xD8},
    {.name = "__addr_reg", .address = 0xDA},
    {.name = "__oper1_high8", .address = 0xDC},
    {.name = "__oper2_high8", .address = 0xDD},
    {.name = "__addr_reg_high8", .address = 0xDE},
    {.name = "__lib_temp_ptr", .address = 0xE0},
    {.name = "__crun_a", .address = 0xE4},  // 4 bytes each: the 32-bit work registers
    {.name = "__crun_b", .address = 0xE8},
    {.name = "__crun_r", .address = 0xEC},
    {.name = "__crun_q", .address = 0xF0},
    {.name = "__crun_p", .address = 0xF4},  // 2 bytes: a pointer
    {.name = "__crun_n", .address = 0xF6},  // 2 bytes: a count
    {.name = "__crun_sign", .address = 0xF8},
    {.name = "__crun_rsign", .address = 0xF9},
    {.name = "__crun_ring", .address = 0xFA},
    {.name = "__crun_sa", .address = 0xFB},
    {.name = "__crun_sx", .address = 0xFC},
    {.name = "__crun_sy", .address = 0xFD},
    {.name = "__crun_t", .address = 0xFE},
    {.name = "__crun_f", .address = 0xFF},
};

// What the start-up leaves after main returns.
inline constexpr std::uint16_t result_address = 0x0200;    // main's int
inline constexpr std::uint16_t final_sp_address = 0x0202;  // __stack_ptr
inline constexpr std::uint16_t final_s_address = 0x0204;   // the hardware stack pointer

// The bank switching cells (absolute, outside page zero): the bank mapped into the window now,
// the bank byte of the address a banked routine is working on, the bank it maps back after
// the access, the depth of the return stack of calls into other banks, and the bytes it
// moves (up to 4).
inline constexpr std::uint16_t current_bank_address = 0x0206;
inline constexpr std::uint16_t address_bank_address = 0x0207;
inline constexpr std::uint16_t bank_back_address = 0x0208;
inline constexpr std::uint16_t return_depth_address = 0x0209;
inline constexpr std::uint16_t bank_value_address = 0x020A;

// The start-up section: its entry, the two loops the runner recognises, and the bank switch:
// the store of X to the current-bank cell there maps bank X into the window once it has run.
inline constexpr std::uint16_t start_address = 0x0210;
inline constexpr std::uint16_t done_address = start_address + 3;
inline constexpr std::uint16_t trap_address = start_address + 6;
inline constexpr std::uint16_t bank_switch_address = start_address + 9;

// The ring of long results (on a page boundary, a power of two long) and the library's
// temporary area, which holds a function's long return value.
inline constexpr std::uint16_t ring_address = 0x0300;
inline constexpr std::uint16_t ring_size = 0x80;
inline constexpr std::uint16_t lib_temp_address = 0x0380;

// The C stack grows down from here to the end of uninit_data's region (in the fixed layout);
// a fitted layout gives it at least min_c_stack bytes.
inline constexpr std::uint16_t c_stack_top = 0xC000;
inline constexpr std::uint16_t c_stack_floor = 0xB000;
inline constexpr std::uint32_t min_c_stack = 0x0800;

// The bank window: a range of the address space into which one bank at a time is mapped. Bank
// 0 is the range's initial bank and holds nothing; banks 1 and 2 hold banked data (the objects
// alternate between them, so that a bank byte of the wrong object reads other memory), banks 3
// and 4 the banked functions (alternating too, so that a call with a wrong bank byte reaches
// other code). A bank's section is assembled at the window's addresses; its bytes go
// to the bank (at the bank number times 0x10000 in the machine's memory), and the bank bytes
// of its labels are written in by the placement (bank_placement.h).
// The window leaves 0xC000-0xC1FF alone: programs use it as device registers (plain memory).
inline constexpr std::uint32_t bank_window_low = 0xC200;
inline constexpr std::uint32_t bank_window_end = 0xF000;  // one past the last address
inline constexpr unsigned first_data_bank = 1;
inline constexpr unsigned data_bank_count = 2;
inline constexpr unsigned first_code_bank = 3;
inline constexpr unsigned code_bank_count = 2;
inline constexpr unsigned bank_count = 5;
// The return stack of the calls from one bank into another: three pages (the return
// addresses' low bytes, their high bytes, the callers' banks) above the bank entries' region.
inline constexpr std::uint16_t return_stack_address = 0xFC00;
// Where the common area of a banked program ends (the C stack's top in a fitted layout).
inline constexpr std::uint32_t banked_common_end = 0xC000;

// The one section the test run gives the sections a program declares itself (those of its
// user_N objects, not in page zero): they are joined into it, in the common area between the
// bank entries and the return stack.
inline constexpr std::string_view user_sections_section = "crun_user";
inline constexpr std::uint16_t user_sections_address = 0xF800;
// The one section the test run gives the program's own page-zero sections (named with page0):
// it shares page zero's room with the internal data, after it.
inline constexpr std::string_view page_zero_user_section = "crun_user_page0";

// Each section of the joined module and the addresses it may fill.
struct Region {
  std::string_view section;
  std::uint32_t low;
  std::uint32_t end;  // one past the last address
  unsigned bank = 0;  // the bank its bytes go to (0: the addresses themselves)
};

// Page zero's room for internal data: from 0x02 (an object at 0 would have the null
// pointer's address) to the pseudo-registers.
inline constexpr std::uint32_t page_zero_room_low = 0x02;
inline constexpr std::uint32_t page_zero_room_end = 0xD4;

inline constexpr Region regions[] = {
    {.section = "crun_start", .low = start_address, .end = ring_address},
    {.section = "program", .low = 0x0400, .end = 0x8000},
    {.section = "const_data", .low = 0x8000, .end = 0x9000},
    // Under internal data (-i) the data sections are named internal_...: the program's objects
    // lie in page zero, its constants and strings where the plain ones do (const_data is empty
    // then).
    {.section = "internal_uninit_data", .low = page_zero_room_low, .end = 0x80},
    {.section = "internal_init_data", .low = 0x80, .end = page_zero_room_end},
    // The program's own page-zero sections, joined into one: a program that has it gets page
    // zero's room shared out by the sizes (pack_page_zero), this region is only where it is
    // measured.
    {.section = page_zero_user_section, .low = page_zero_room_low, .end = page_zero_room_end},
    {.section = "internal_const_data", .low = 0x8000, .end = 0x9000},
    {.section = "init_data", .low = 0x9000, .end = 0xA000},
    {.section = "uninit_data", .low = 0xA000, .end = 0xB000},
    // The program's own sections (of its user_N objects), joined into one (module.h).
    {.section = user_sections_section, .low = user_sections_address, .end = return_stack_address},
    {.section = "bank_table", .low = bank_window_end, .end = user_sections_address},
    {.section = "crun_bank1", .low = bank_window_low, .end = bank_window_end, .bank = 1},
    {.section = "crun_bank2", .low = bank_window_low, .end = bank_window_end, .bank = 2},
    {.section = "crun_bank3", .low = bank_window_low, .end = bank_window_end, .bank = 3},
    {.section = "crun_bank4", .low = bank_window_low, .end = bank_window_end, .bank = 4},
    {.section = "crun_vectors", .low = 0xFFFA, .end = 0x10000},
};

// The section of a bank (crun_bank1 ...).
std::string bank_section(unsigned bank);


// The layout of one run: each section's region and the top of the C stack. A program whose
// sections fit the fixed regions above runs in them; a larger one in a layout fitted to its
// sections' sizes.
struct Layout {
  std::vector<Region> regions;
  std::uint16_t stack_top = c_stack_top;
};

Layout default_layout();

// The layout in which a program is assembled again to measure its sections when the fixed
// one takes a section past 64 KB: each section of the common area and each bank starts at
// 0x0100 (above page zero, so that no address form changes), where only its size counts.
Layout measuring_layout();

// The addresses a section of an assembled module fills: its lowest, and one past its highest.
struct Extent {
  std::uint32_t low = 0;
  std::uint32_t end = 0;
};

const Region* region_of(const Layout& layout, std::string_view section);

// Whether each section lies inside its region (a section without one is left to the image
// builder, which names it).
bool fits(const Layout& layout, const std::map<std::string, Extent>& extents);

// The page-zero sections (internal data, then the program's own) one after the other in
// page zero's room, the other regions as they are; false, with the reason in why, when
// they do not fit there.
bool pack_page_zero(Layout& layout, const std::map<std::string, Extent>& extents, std::string& why);

// A layout for sections of these extents' sizes: the page-zero sections as pack_page_zero
// places them; program, const_data, internal_const_data, init_data, uninit_data,
// the user sections' section (and bank_table when nothing is banked, or when it outgrows its region) one after the other from the program's origin, the
// C stack above them up to the bank window (a banked program) or to the last page, with at
// least min_c_stack bytes; the banks and the bank entries' region as in the fixed layout.
// Empty, with the reason in why, when the address space cannot hold them.
std::optional<Layout> fitted_layout(const std::map<std::string, Extent>& extents, bool banked, std::string& why);

// The declarations of the bank sections with their origins in the layout, ending with the
// program section selected: for a program that has banked objects or functions.
std::string bank_prelude(const Layout& layout);

// The lines that go right after the generated code's header selects the program section:
// absolute labels, an equate per cell and layout value (main_bank: the bank the start-up maps
// before it calls main), and the origin of each section (of the internal_... sections only
// when the generated text declares them: internal).
std::string prelude(const Layout& layout = default_layout(), unsigned main_bank = 0, bool internal = false);

// The declaration of the user sections' section with its origin in the layout, ending with the
// program section selected: for a program that declares sections of its own (page_zero: the
// page-zero one).
std::string user_sections_prelude(const Layout& layout, bool page_zero = false);

// Whether a section is one of the internal data sections.
bool internal_section(std::string_view section);

}  // namespace crun
