// Filling the assembly screen's fields from the processor and simulator records.
#include "simulator/shell/screen_fields.h"

#include <chrono>
#include <cstdio>

#include "simulator/machine/access.h"
#include "simulator/machine/disassembler.h"
#include "simulator/machine/host.h"
#include "simulator/shell/display_windows.h"
#include "simulator/shell/panel_fields.h"
#include "simulator/shell/shell.h"
#include "simulator/shell/source_window.h"

namespace vshell {

namespace {

// The mask keeps the text at two digits whatever is passed in: 0x1FF gives "ff".
std::string hex2(unsigned v) {
  char b[8];
  std::snprintf(b, sizeof b, "%02x", v & 0xFF);
  return b;
}

// Storing the text and drawing it are separate steps, so a put without the show would leave the
// old text on the screen.
void put_shown(shell& s, int field, const std::string& text) {
  screenkit::Panel& p = s.pnl.vsim_pcb;
  s.screen.put(p, field, text);
  s.screen.show(p, field, screenkit::Display::refresh);
}

}  // namespace

// 1234 gives four spaces, the digits and a closing space, nine characters in all. A count above
// 99999999 is not cut but makes the text longer.
std::string cycles_text(std::uint32_t cycles) {
  char b[32];
  std::snprintf(b, sizeof b, "%8lu ", static_cast<unsigned long>(cycles));
  return b;
}

// A limit of 0 means undo is off; 50 gives three spaces and "50", the same five columns as "
// Off".
std::string undo_status_text(std::uint32_t undo_limit) {
  if (undo_limit == 0) return "  Off";
  char b[32];
  std::snprintf(b, sizeof b, "%5u", static_cast<unsigned>(undo_limit));
  return b;
}

void update_register_fields(shell& s) {
  if (!s.pnl.loaded) return;
  const vsim::processor_state& p = s.m.p_state;
  // The order of the values must match the field numbers that follow fields::reg_a, because the
  // loop pairs them by index. The stack pointer shows its low byte only, so 0x1FF appears as "ff".
  const unsigned values[] = {p.reg_a, p.reg_x, p.reg_y, static_cast<unsigned>(p.reg_sp & 0xFF), p.reg_p};
  for (int i = 0; i < 5; ++i) put_shown(s, fields::reg_a + i, hex2(values[i]));
  char b[8];
  std::snprintf(b, sizeof b, "%04x", static_cast<unsigned>(p.reg_pc));
  put_shown(s, fields::pc, b);
}

void update_flag_fields(shell& s) {
  if (!s.pnl.loaded) return;
  // The order here must match the fields counted up from fields::flag_n; swapping two bits would
  // show each under the other's label.
  constexpr std::uint8_t bits[] = {vsim::flag_n, vsim::flag_v, vsim::flag_b, vsim::flag_d,
                                   vsim::flag_i, vsim::flag_z, vsim::flag_c};
  for (int i = 0; i < 7; ++i) put_shown(s, fields::flag_n + i, (s.m.p_state.reg_p & bits[i]) ? "1" : "0");
}

void update_asm_status_fields(shell& s) {
  if (!s.pnl.loaded) return;
  const vsim::simulator_state& st = s.m.sim_state;
  // A code that is not in chip_tbl leaves the name empty, so the field is written blank.
  std::string chip;
  for (const vsim::chip_entry& e : vsim::chip_tbl) {
    if (e.code == st.chip) {
      chip = e.name;
      break;
    }
  }
  put_shown(s, fields::chip, chip);
  put_shown(s, fields::undo, undo_status_text(st.undo_limit));
  put_shown(s, fields::trace, st.trace_on ? "On" : "Off");
  put_shown(s, fields::branch, st.branch_break ? " On" : "Off");
  put_shown(s, fields::step, st.step_subroutines ? "Step" : "Skip");
}

void update_cycle_field(shell& s) {
  if (!s.pnl.loaded) return;
  put_shown(s, fields::cycles, cycles_text(s.m.sim_state.cycles));
}

void update_running_cycle_field(shell& s) {
  if (!s.pnl.loaded) return;
  // A steady clock is used so that a change of the system time cannot freeze or hurry the display.
  const auto now = std::chrono::steady_clock::now();
  // A poll that comes too early returns before any drawing. After a display at 0 ms, polls at 10
  // and 30 ms do nothing, and the first one at 40 ms or later shows the count and sets the next
  // time from its own moment.
  if (now < s.next_cycle_display) return;
  s.next_cycle_display = now + std::chrono::milliseconds(40);
  update_cycle_field(s);
  // A run reads no keys, so the terminal is brought up to date here (the screen the run
  // started from, and its cycle count).
  s.screen.refresh();
}

void update_interrupt_field(shell& s, const std::string& text) {
  if (!s.pnl.loaded) return;
  put_shown(s, fields::interrupt, text);
}

void update_asm_code_field(shell& s, std::uint32_t address) {
  if (!s.pnl.loaded) return;
  vsim::machine& m = s.m;
  // On an assembly source line the source window takes the code field's place.
  if (is_asm_line(dcf_at(m, m.p_state.reg_pc).code) && display_assembly_source(s) == 0) return;
  screenkit::Panel& p = s.pnl.vsim_pcb;
  std::uint32_t a = address;
  // Each call returns the address of the next instruction and leaves its text in m.dis.lbuf, which
  // the following call reuses, so the line is put into the field before moving on. The field is
  // shown once, after all lines are in.
  for (int line = 0; line < fields::code_lines; ++line) {
    const std::uint32_t next = vsim::disassemble(m, a, vsim::disassembly_form::screen);
    s.screen.put_line(p, fields::code, line, m.dis.lbuf);
    a = next;
  }
  s.screen.show(p, fields::code, screenkit::Display::refresh);
}

void update_hex_window_fields(shell& s) {
  if (!s.pnl.loaded) return;
  vsim::machine& m = s.m;
  screenkit::Panel& p = s.pnl.vsim_pcb;
  // Bank translation is off while the rows are read, so the bytes come from the addresses as
  // shown. The old setting is restored at the end, and a return added between the two would leave
  // translation off for the rest of the program.
  const std::uint8_t translation = m.flags.bank_translation;
  m.flags.bank_translation = 0;
  const int digits = m.target.program_address_size >= 6 ? 6 : 4;
  // Only a field whose width differs is moved, so repeated refreshes do not make it drift. Going
  // from 4 to 6 digits shifts the column by -1, and going back shifts it by +1.
  for (int r = 0; r < 8; ++r) {
    // The address fields take the width of the addresses, widening to the left.
    if (const screenkit::Field* f = p.field(fields::hex_address + r); f && f->width != digits)
      s.screen.set_geometry(p, fields::hex_address + r, f->col + (f->width - digits) / 2, digits);
  }
  for (int r = 0; r < 8; ++r) {
    // A shown number-conversion row covers the hex row of its number.
    const number_row& covering = s.ui.numbers[static_cast<std::size_t>(r + 1)];
    if (covering.space && covering.shown) continue;
    const std::uint32_t base = m.sim_state.hex_rows[static_cast<std::size_t>(r)].address;
    char b[16];
    std::snprintf(b, sizeof b, "%0*x", digits, static_cast<unsigned>(base));
    put_shown(s, fields::hex_address + r, b);
    std::string chars;
    // The byte fields are numbered row by row, 16 to a row: row 2, column 3 is fields::hex_byte +
    // 35. The character column is gathered in the same pass, so both views of a byte come from one
    // read.
    for (int c = 0; c < 16; ++c) {
      const std::uint8_t byte = vsim::gt_byte(m, base + static_cast<std::uint32_t>(c));
      s.screen.put(p, fields::hex_byte + 16 * r + c, hex2(byte));
      s.screen.show(p, fields::hex_byte + 16 * r + c, screenkit::Display::refresh);
      chars += vsim::ascii_display(byte);
    }
    put_shown(s, fields::hex_ascii + r, chars);
  }
  m.flags.bank_translation = translation;
}

// With the execution display on, asm_go_command calls this after every instruction, so the hex
// rows and the status fields, which would slow the run, are left out.
void update_asm_execution_screen(shell& s) {
  update_register_fields(s);
  update_flag_fields(s);
  update_asm_code_field(s, s.m.p_state.reg_pc);
  update_cycle_field(s);
}

void redraw_assembly_screen(shell& s, bool full) {
  if (!s.pnl.loaded) return;
  screenkit::Panel& p = s.pnl.vsim_pcb;
  // The fixed parts are drawn before the values, so that the values end up on top of them.
  if (full) {
    s.screen.show(p, fields::frame);
    s.screen.show(p, fields::labels);
    s.screen.show(p, fields::version);
    s.screen.show(p, 25);
    screenkit::menu_draw_bar(s.screen, s.pnl.assembly_menu);
  }
  update_register_fields(s);
  update_flag_fields(s);
  update_asm_status_fields(s);
  update_cycle_field(s);
  update_asm_code_field(s, s.m.p_state.reg_pc);
  update_hex_window_fields(s);
  if (s.m.flags.record_commands_flag) s.screen.show(s.pnl.prompt_pcb, fields::recording);
  // The number rows come after the hex rows, which skip the places that a shown number row covers.
  update_number_window_fields(s);
}

}  // namespace vshell
