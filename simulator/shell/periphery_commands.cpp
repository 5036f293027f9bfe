// Port, interrupt, chip and bank commands: operands read from the command-file line and handed to the machine.
#include "simulator/shell/periphery_commands.h"

#include <unistd.h>

#include <cstdio>

#include "simulator/machine/access.h"
#include "simulator/machine/banks.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/host.h"
#include "simulator/machine/ports.h"
#include "simulator/shell/command_operands.h"
#include "simulator/shell/resets.h"
#include "simulator/shell/shell.h"
#include "simulator/shell/windows.h"

namespace vshell {

namespace {

// Carries out port, interrupt, chip and bank commands from their operand text, and builds the
// lines of the bank and interrupt displays. Operands are read in order, with error5003 for a
// missing comma, and mostly committed before the values are checked and stored. An interrupt is a
// pair in the processor state: a delay, where 0 means inactive, and the cycle count from which it
// is measured, so code that changes the cycle counter must keep the two in step. A successful bank
// definition also sets the flag that the menu checks later.
constexpr int hex = stc_flags::hexadecimal;
constexpr int dec = stc_flags::decimal;
constexpr int number_too_large = 102;
constexpr int illegal_register = 147;
constexpr int illegal_interrupt = 174;
constexpr int bank_start_boundary = 176;
constexpr int bank_end_boundary = 177;
constexpr int bank_out_of_range = 250;

std::string upper(std::string t) {
  for (char& c : t) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return t;
}

// A port address in the I/O window (errors 328, 313 shown otherwise).
bool port_operand(shell& s, operand_reader& in, std::uint32_t& port) {
  // The address test runs only when a number was read, so port is never judged on a failed parse.
  return in.number(hex, port) && vsim::port_command_address(s.m, port);
}

int message_and_fail(shell& s, const std::string& text) {
  vsim::display_message(s.m, text);
  vsim::press_any_key_to_continue(s.m);
  vsim::remove_message(s.m);
  return 1;
}

// Returns a reference so callers can assign through it. Code 2 selects NMI and everything else
// IRQ, so the code must be checked before the call.
std::uint32_t& delay_of(vsim::processor_state& p, int code) { return code == 2 ? p.nmi_delay : p.irq_delay; }
std::uint32_t& stamp_of(vsim::processor_state& p, int code) { return code == 2 ? p.nmi_stamp : p.irq_stamp; }

}  // namespace

int file_input_assignment(shell& s) {
  operand_reader in(s);
  const std::string name = in.word();
  if (name.empty()) return error5003(s.m), 1;
  {
    std::string refused;
    // Opened only to learn whether it can be; the descriptor is closed at once and
    // assign_port_input gets the name. A bad file is thus reported before the port is read.
    const int fd = vsim::open_regular_input(name, refused);
    if (fd < 0) return message_and_fail(s, "Can't Find File : " + name);
    ::close(fd);
  }
  if (!in.comma()) return error5003(s.m), 1;
  std::uint32_t port = 0;
  if (!port_operand(s, in, port)) return 1;
  if (!in.comma()) return error5003(s.m), 1;
  const std::string type = in.text();
  // Only the first letter counts, in either case. An empty operand becomes '\0', which the next
  // test refuses.
  const char t = type.empty() ? '\0' : static_cast<char>(vsim::upper_case(type[0]));
  if (t != 'A' && t != 'B') return message_and_fail(s, "Unknown Input Port File Type");
  // A 'Pipe' operand is taken and ignored: this host reads no ports from pipes.
  if (in.comma()) in.text();
  in.commit();
  // The last argument is true for type B and false for type A.
  return vsim::assign_port_input(s.m, s.ports, port, name, t == 'B');
}

int redirect_input(shell& s) {
  operand_reader in(s);
  std::uint32_t port = 0;
  if (!port_operand(s, in, port)) return 1;
  in.commit();
  return vsim::redirect_port_input(s.m, s.ports, port);
}

int set_interrupt(shell& s) {
  operand_reader in(s);
  const std::string name = upper(in.text());
  int code = 0;
  for (const vsim::interrupt_entry& e : vsim::interrupt_table) {
    // Nameless table entries are skipped, so an empty operand cannot match one. Code 0 is kept for
    // "not found".
    if (!e.name.empty() && e.name == name) code = e.number;
  }
  if (code == 0) return vsim::error(s.m, illegal_interrupt, name), 1;
  s.options.int_chosen = code;
  if (!in.comma()) return error5003(s.m), 1;
  std::uint32_t delay = 0;
  if (!in.number(dec, delay)) return 1;
  in.commit();
  delay_of(s.m.p_state, code) = delay;
  // The delay counts from now: set to 500 at cycle 1000, the interrupt display shows 1500.
  stamp_of(s.m.p_state, code) = s.m.sim_state.cycles;
  s.m.flags.update_interrupts = 1;
  return 0;
}

int clear_interrupt(shell& s) {
  operand_reader in(s);
  const std::string name = in.text();
  in.commit();
  int code = 0;
  if (name == "IRQ") code = 1;
  if (name == "NMI") code = 2;
  if (code == 0) return vsim::error(s.m, illegal_interrupt, name), 1;
  s.options.int_chosen = code;
  // Zero is what interrupt_delay_lines shows as "Not Active". The stamp may stay, since
  // set_interrupt writes a new one.
  delay_of(s.m.p_state, code) = 0;
  s.m.flags.update_interrupts = 1;
  return 0;
}

int clear_cycle_counter(shell& s) {
  // The time already waited towards the next periodic interrupt is kept across the zeroing.
  vsim::processor_state& p = s.m.p_state;
  const std::uint32_t cycles = s.m.sim_state.cycles;
  // Unsigned wrap-around keeps the difference between counter and stamp. With cycles 1000 and
  // stamp 900, 100 have been waited; the stamp becomes 4294967196, and 0 minus that is again 100.
  // Both stamps must be moved before the counter is zeroed.
  p.irq_stamp -= cycles;
  p.nmi_stamp -= cycles;
  s.m.sim_state.cycles = 0;
  s.m.sim_state.prev_cycles = 0;
  s.m.flags.update_cycles_flag = 1;
  return 0;
}

int change_chip_value(shell& s) {
  operand_reader in(s);
  const std::string name = upper(in.word());
  in.commit();
  for (const vsim::chip_entry& e : vsim::chip_tbl) {
    // Entries with code 0 are not chips to choose. A name that matches none returns 1 with no
    // message from here.
    if (e.code != 0 && e.name == name) {
      change_chip(s, e.code);
      return 0;
    }
  }
  return 1;
}

int select_bank_switching(shell& s) {
  vsim::machine& m = s.m;
  m.flags.bank_translation = 1;
  operand_reader in(s);
  const std::string reg = in.text();
  const char first = reg.empty() ? '\0' : static_cast<char>(vsim::upper_case(reg[0]));
  std::string reg_name;
  // Only the first letter of the operand is compared, and only with A, X and Y; an empty reg_name
  // afterwards means no match.
  for (int n : {vsim::reg_num_a, vsim::reg_num_x, vsim::reg_num_y}) {
    if (vsim::reg_table[static_cast<std::size_t>(n)].name[0] == first) reg_name = std::string(1, first);
  }
  if (reg_name.empty()) return vsim::error(m, illegal_register, reg), 1;
  if (!in.comma()) return error5003(m), 1;
  std::uint32_t address = 0;
  if (!in.number(hex, address)) return 1;
  in.commit();
  if (address > 0xFFFF) return vsim::error(m, number_too_large), 1;
  // The register letter reaches define_bank_reg through this hook, not as an argument. The hook is
  // replaced for the one call, with the letter captured by value, and put back whether or not the
  // call succeeds.
  const auto saved = m.hooks.bank_reg_name;
  m.hooks.bank_reg_name = [reg_name](vsim::machine&) { return reg_name; };
  const int done = vsim::define_bank_reg(m, address);
  m.hooks.bank_reg_name = saved;
  // define_bank_reg reports success as non-zero, the reverse of the commands and of define_bank.
  return done ? 0 : 1;
}

int select_bank_address(shell& s) {
  vsim::machine& m = s.m;
  operand_reader in(s);
  std::uint32_t bank = 0, start = 0, end = 0;
  if (!in.number(dec, bank)) return 1;
  if (!in.comma()) return error5003(m), 1;
  if (!in.number(hex, start)) return 1;
  if (!in.comma()) return error5003(m), 1;
  if (!in.number(hex, end)) return 1;
  bool initial = false;
  // The fourth operand is optional. Words beginning with INIT in either case, such as the
  // "Initial" sent by the dialog, mark the bank as initial; others leave it unmarked.
  if (in.comma()) initial = upper(in.text()).starts_with("INIT");
  in.commit();
  if (start > 0xFFFF) return vsim::error(m, number_too_large), 1;
  // Banks cover whole 256-byte pages: the start must end in 00 and the end in FF. 8000 to BFFF
  // passes, while a start of 8010 or an end of BF00 is refused.
  if ((start & 0xFF) != 0) return vsim::error(m, bank_start_boundary), 1;
  if (end > 0xFFFF) return vsim::error(m, number_too_large), 1;
  if ((end & 0xFF) != 0xFF) return vsim::error(m, bank_end_boundary), 1;
  // A number past the table is refused as the other operands are: the command fails.
  if (bank >= static_cast<std::uint32_t>(vsim::bank_count)) return vsim::error(m, bank_out_of_range), 1;
  if (vsim::define_bank(m, m.banks, static_cast<std::int32_t>(bank), start, end, 2, initial) != 0) return 1;
  // A bank defined in any mode arms the initial-bank check that runs when the Set menu's banks
  // pull-down is next closed.
  s.ui.define_bank_flag = true;
  return 0;
}

int clear_bank_switching(shell& s) {
  // Only the switch goes off. The defined banks and the register stay in the machine, so the bank
  // display still lists them.
  s.m.sim_state.bank_switching = 0;
  return 0;
}

std::vector<std::string> bank_location_lines(shell& s) {
  vsim::machine& m = s.m;
  std::vector<std::string> lines;
  char b[160];
  lines.emplace_back(m.sim_state.bank_switching ? "  Bank Switching Enabled: Yes" : "  Bank Switching Enabled: No");
  // The blank name only while no bank register is in use: register 0 is also A, which a
  // bank switch on A must name.
  if (m.sim_state.bank_reg == 0 && !m.sim_state.bank_switching) {
    std::snprintf(b, sizeof b, "  Bank Register: %s  Bank Switch Address: %#x", "      ",
                  static_cast<unsigned>(m.sim_state.bank_switch_address));
  } else {
    // The remainder keeps the index within 0 to 5, and the loop below drops the blanks that pad
    // the table's names.
    std::string name(vsim::reg_table[m.sim_state.bank_reg % 6].name);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    std::snprintf(b, sizeof b, "  Bank Register: %s  Bank Switch Address: %xh", name.c_str(),
                  static_cast<unsigned>(m.sim_state.bank_switch_address));
  }
  lines.emplace_back(b);
  lines.emplace_back("");
  lines.emplace_back("  Bank    Start Address : End Address   Initial Bank");
  lines.emplace_back(72, '-');
  for (const vsim::bank_entry& e : m.banks.bank_tbl) {
    if (!e.bank_defined) continue;
    // Right-aligns the bank number to three places: 7 gets two blanks, 42 one, 120 none.
    const char* pad = e.bank_number < 10 ? "  " : e.bank_number < 100 ? " " : "";
    std::snprintf(b, sizeof b, "%s   %d        %4xh        %4xh         %s", pad, e.bank_number,
                  static_cast<unsigned>(e.bank_start), static_cast<unsigned>(e.bank_end),
                  e.bank_initial ? "Yes" : "No");
    lines.emplace_back(b);
  }
  return lines;
}

int display_bank_locations(shell& s) {
  show_text_window(s, "Bank Locations", bank_location_lines(s));
  return 0;
}

std::vector<std::string> interrupt_delay_lines(const shell& s) {
  const vsim::processor_state& p = s.m.p_state;
  std::vector<std::string> lines;
  // IRQ first, then NMI, matching the two lines on the screen. An inactive interrupt still adds
  // its line, so NMI stays in second place.
  for (int code : {1, 2}) {
    const std::uint32_t delay = code == 2 ? p.nmi_delay : p.irq_delay;
    const std::uint32_t stamp = code == 2 ? p.nmi_stamp : p.irq_stamp;
    if (delay == 0) {
      lines.emplace_back("  Not Active");
      continue;
    }
    char b[64];
    // Shows the cycle count at which the interrupt falls due, summed in 32 bits so that a stamp
    // wrapped by clear_cycle_counter comes out right: 4294967196 plus a delay of 500 prints 400.
    std::snprintf(b, sizeof b, "    %5u         %6ld", static_cast<unsigned>(delay),
                  static_cast<long>(static_cast<std::uint32_t>(stamp + delay)));
    lines.emplace_back(b);
  }
  return lines;
}

int display_interrupt_delays(shell& s) {
  show_interrupt_delays(s, interrupt_delay_lines(s));
  return 0;
}

}  // namespace vshell
