// The assembly screen's fields filled from the machine: registers, flags, status, cycles, interrupt, code, hex rows.
#pragma once

#include <cstdint>
#include <string>

namespace vshell {

struct shell;

// The texts the fields show (usable without a screen).
std::string cycles_text(std::uint32_t cycles);  // "%8lu "
std::string undo_status_text(std::uint32_t undo_limit);  // "%5u", or "  Off" for 0

// Each writes its fields when the panels are loaded; without them it does nothing.
void update_register_fields(shell& s);
void update_flag_fields(shell& s);
void update_asm_status_fields(shell& s);
void update_cycle_field(shell& s);
// The cycle field while a program runs: at most every 40 ms, which the eye cannot tell from
// every poll (showing it at each poll took a tenth of a GO's time).
void update_running_cycle_field(shell& s);
void update_interrupt_field(shell& s, const std::string& text);
void update_asm_code_field(shell& s, std::uint32_t address);
void update_hex_window_fields(shell& s);
// The refresh while running with the execution display on: registers, flags, code, cycles.
void update_asm_execution_screen(shell& s);
// The whole assembly screen; with full the panel is first taken down and the menu bar drawn.
void redraw_assembly_screen(shell& s, bool full);

}  // namespace vshell
