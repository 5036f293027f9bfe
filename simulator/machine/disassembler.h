// The disassembler: the instruction at an address of simulated memory as one line of assembly text.
#pragma once

#include <cstdint>

#include "simulator/machine/machine.h"

namespace vsim {

// The layouts of a disassembled line.
//   screen: the code field and the screen listing (" 0800        LDA   #41h");
//   file:   a listing file, with a label on every line and a line end ("L00800: ...\n");
//   trace:  the screen form whose address column never takes the "PC: " marker, so that
//           every executed instruction has a line in the trace file.
enum class disassembly_form { screen, file, trace };

// Symbol kinds the disassembler asks get_symbol for.
inline constexpr int symbol_kind_code = 0;     // labels, BBR/BBS targets, (abs) operands
inline constexpr int symbol_kind_address = 8;  // absolute and (zp) operands, branch targets
inline constexpr int symbol_kind_byte = 9;     // immediate and zero-page values

// Address columns: where the mnemonic starts in each form, and the screen column of a
// BBR/BBS target without a symbol.
inline constexpr std::size_t screen_code_column = 11;
inline constexpr std::size_t file_code_column = 27;
inline constexpr std::size_t bit_branch_target_column = 31;
inline constexpr std::size_t screen_label_length = 10;
inline constexpr std::size_t file_label_length = 30;
inline constexpr std::size_t symbol_name_length = 32;

// Disassembles the instruction at address in the given form into m.dis.lbuf and returns the
// address that follows it. Opcodes the current chip does not have show as unknown bytes.
// Nothing is written to the trace file (only op_lookup traces, through trace_instruction).
std::uint32_t disassemble(machine& m, std::uint32_t address, disassembly_form form);

// The same in the form the listing flags ask for: the file form while dis_to_file is set
// and disassembly_type is not 1, else the screen form.
std::uint32_t disassem(machine& m, std::uint32_t address);

}  // namespace vsim
