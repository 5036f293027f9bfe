// Typed target access for C variables: call targets, variable addresses and C values in simulated memory.
#pragma once

#include <cstdint>

#include "simulator/machine/machine.h"

namespace vsim {

// Where the compiler's two zero-page pseudo-registers live (the symbol values of __stack_ptr
// and __addr_reg); both 0 without a C symbol file.
struct c_target {
  std::uint32_t stack_ptr = 0;  // the 16-bit pointer to the current software stack frame
  std::uint32_t addr_reg = 0;   // the 16-bit address register of indirect and banked calls
};

// Calls. A direct call is a JSR absolute; an indirect one a JSR to the run-time routine that
// calls through __addr_reg; both 3 bytes (the address is not used).
int call_instruction_size(std::uint32_t address);
int ind_call_instruction_size(std::uint32_t address);
// Target of the JSR at the program counter.
std::uint32_t get_call_address(machine& m);
// The word held in __addr_reg.
std::uint32_t get_indirect_address(machine& m, const c_target& c);
// __addr_reg points at a 3-byte address, low byte first: 24 bits.
std::uint32_t get_banked_call_address(machine& m, const c_target& c);
// The address the symbol and debug control files give the code at a 16-bit address: while banks
// are switched, the bank mapped there now in bits 16 to 23 (0 in the common area), so that a
// function or statement of a code bank is found by its bank and address.
std::uint32_t code_address(const machine& m, std::uint32_t address);

// Addresses. sym_value is a global's address, or a local's offset in its frame.
// A local: (the frame pointer's word + sym_value) & 0xFFFF.
std::uint32_t get_local_address(machine& m, const c_target& c, std::uint32_t sym_value);
// The pointer held in a global, or in a local.
std::uint32_t get_global_ptr(machine& m, std::uint32_t sym_value);
std::uint32_t get_local_ptr(machine& m, const c_target& c, std::uint32_t sym_value);

// Values, low byte first. A global works at sym_value & 0xFFFF, a local at its local address.
// A global's value above 0xFFFF names its bank in bits 16 to 23: while banks are switched, the
// global (and the pointer one holds) is read and written in that bank, whatever bank is mapped.
// char: the byte unchanged (the caller applies signedness); int: 0 to 0xFFFF; long: two words,
// the low one first; float and double: IEEE single and double, infinities and NaNs as they are.
std::uint8_t get_global_char(machine& m, std::uint32_t sym_value);
std::uint16_t get_global_int(machine& m, std::uint32_t sym_value);
std::uint32_t get_global_long(machine& m, std::uint32_t sym_value);
float get_global_float(machine& m, std::uint32_t sym_value);
double get_global_double(machine& m, std::uint32_t sym_value);
void store_global_char(machine& m, std::uint32_t sym_value, std::uint8_t value);
void store_global_int(machine& m, std::uint32_t sym_value, std::uint16_t value);
void store_global_long(machine& m, std::uint32_t sym_value, std::uint32_t value);
void store_global_float(machine& m, std::uint32_t sym_value, float value);
void store_global_double(machine& m, std::uint32_t sym_value, double value);

std::uint8_t get_local_char(machine& m, const c_target& c, std::uint32_t sym_value);
std::uint16_t get_local_int(machine& m, const c_target& c, std::uint32_t sym_value);
std::uint32_t get_local_long(machine& m, const c_target& c, std::uint32_t sym_value);
float get_local_float(machine& m, const c_target& c, std::uint32_t sym_value);
double get_local_double(machine& m, const c_target& c, std::uint32_t sym_value);
void store_local_char(machine& m, const c_target& c, std::uint32_t sym_value, std::uint8_t value);
void store_local_int(machine& m, const c_target& c, std::uint32_t sym_value, std::uint16_t value);
void store_local_long(machine& m, const c_target& c, std::uint32_t sym_value, std::uint32_t value);
void store_local_float(machine& m, const c_target& c, std::uint32_t sym_value, float value);
void store_local_double(machine& m, const c_target& c, std::uint32_t sym_value, double value);

}  // namespace vsim
