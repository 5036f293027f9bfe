// Field numbers of the assembly screen (vsimp.pnl) and the prompt panel that the shell draws on.
#pragma once

namespace vshell::fields {

// The assembly screen, vsim_pcb.
inline constexpr int frame = 0;
inline constexpr int version = 1;
inline constexpr int labels = 2;
inline constexpr int pc = 3;
inline constexpr int reg_a = 5;  // A X Y SP P: 5 to 9
inline constexpr int reg_p = 9;
inline constexpr int flag_n = 10;  // N V B D I Z C: 10 to 16
inline constexpr int chip = 17;
inline constexpr int undo = 18;
inline constexpr int trace = 19;
inline constexpr int branch = 20;
inline constexpr int step = 21;
inline constexpr int cycles = 22;
inline constexpr int interrupt = 23;
inline constexpr int code = 24;  // eleven lines of disassembly
inline constexpr int code_lines = 11;
inline constexpr int hex_address = 26;  // HEX_1 .. HEX_8: 26 to 33
inline constexpr int hex_byte = 34;     // row r, column c: 34 + 16r + c
inline constexpr int hex_ascii = 162;   // ASCII_1 .. ASCII_8: 162 to 169
inline constexpr int list = 180;        // the list window of the displays
inline constexpr int limits_frame = 181;
inline constexpr int limit_low = 182;
inline constexpr int limit_high = 183;
inline constexpr int limit_space = 184;
inline constexpr int interrupt_delays = 186;  // two lines, IRQ then NMI
inline constexpr int trap_frame = 190;
inline constexpr int trap_row = 191;  // row i: low 191 + 4i, high, space, attribute

// The prompt panel, prompt_pcb.
inline constexpr int command_echo = 13;
inline constexpr int recording = 14;

}  // namespace vshell::fields
