// The editors of the assembly screen: registers, flags, the hex window's bytes and row addresses.
#pragma once

namespace vshell {

struct shell;

// The Modify Registers request: the five register fields edited in place (ESC keeps what
// was typed); while recording, a list of the registers whose lines record "mr".
void modify_cpu_registers(shell& s);
// MC and the Modify Flags request: the seven flag fields edited in place. In a command file
// or while recording: error 323 and 1.
int edit_flag_fields(shell& s);
// MH and the Modify Hex Window Data request: the byte fields of the shown rows edited and
// written back. In a command file or while recording: error 322 and 1.
int edit_hex_window_data(shell& s);
// The Modify Hex Window Address request: the eight row addresses edited; while recording,
// eight "mw" lines.
int edit_hex_window_addresses(shell& s);
// Marks the hex rows a shown number-conversion row covers in the skip list (the caller
// switches the list on and off).
void fill_in_hex_field_list(shell& s);

}  // namespace vshell
