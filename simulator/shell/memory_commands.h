// Memory, register and listing commands in their command-file form: MM, MF, MR, MP, DD and EXIT.
#pragma once

namespace vshell {

struct shell;

// MM address, byte [, space]: one byte stored.
int command_file_modify_memory(shell& s);
// MF start, end, value [, space]: every byte from the lower to the higher address.
int fill_memory(shell& s);
// MR register, value.
int cf_modify_cpu_registers(shell& s);
// MP address: the program counter.
int modify_program_counter(shell& s);
// DD start, end, no | start, end, yes, Screen|Labels, file: a disassembly listing.
int display_disassembly(shell& s);
// EXIT: the end of the session; nothing more of the command file runs.
int quit_cmd(shell& s);

}  // namespace vshell
