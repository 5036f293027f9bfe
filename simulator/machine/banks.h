// Bank switching: the bank table, bank and bank-register definition, and the switch itself.
#pragma once

#include <cstdint>

#include "simulator/machine/bank_table.h"
#include "simulator/machine/machine.h"

namespace vsim {

// Defines one bank. 0 when done, when the user declined to redefine it, or after error 250
// (a number outside 0-255); 1 when refused with error 258 (the range has another initial bank).
int define_bank(machine& m, bank_table& banks, std::int32_t number, std::uint32_t start, std::uint32_t end,
                std::int32_t space, bool initial);

// The register named by the bank_reg_name hook becomes the bank register and address the bank
// switch address; bank switching is turned on. 0 (and nothing changed) when the hook names no
// register that can hold a bank number (A, X or Y), else 1.
int define_bank_reg(machine& m, std::uint32_t address);

// Maps the bank whose number is the low byte of the bank register into its range. An undefined
// bank raises error 254 and stops the run, leaving the mapping as it was. current_bank then
// holds the bank mapped in its low byte and the bank the range held before in its high byte.
void switch_bank(machine& m, const bank_table& banks);

// Takes back the switch that left current_bank as `after`: its range holds again the bank it
// held before the switch.
void unswitch_bank(machine& m, const bank_table& banks, std::uint16_t after);

// The bank part of the after-instruction check: a pending switch is made, then a switch is
// made pending when the program counter is at the bank switch address, so the switch takes
// effect after the instruction there has executed. Nothing while bank switching is off.
void bank_switch_check(machine& m, const bank_table& banks);

}  // namespace vsim
