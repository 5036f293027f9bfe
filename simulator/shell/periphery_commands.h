// Port, interrupt, chip and bank commands in their command-file form: FI FK SI CI CZ SC SSB SSL CS DL.
#pragma once

#include <string>
#include <vector>

namespace vshell {

struct shell;

int file_input_assignment(shell& s);   // FI file, port, A|B [, Pipe]
int redirect_input(shell& s);          // FK port
int set_interrupt(shell& s);           // SI IRQ|NMI, cycles
int clear_interrupt(shell& s);         // CI IRQ|NMI
int clear_cycle_counter(shell& s);     // CZ
int change_chip_value(shell& s);       // SC name
int select_bank_switching(shell& s);   // SSB register, address
int select_bank_address(shell& s);     // SSL bank, start, end [, Initial]
int clear_bank_switching(shell& s);    // CS
int display_bank_locations(shell& s);  // DL (assembly), DK (C)
int display_interrupt_delays(shell& s);  // DI

// The lines of the bank list and of the interrupt delays.
std::vector<std::string> bank_location_lines(shell& s);
std::vector<std::string> interrupt_delay_lines(const shell& s);

}  // namespace vshell
