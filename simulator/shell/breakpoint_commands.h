// The breakpoint commands SB SY SR SM and CB CY CR CM in their command-file form.
#pragma once

namespace vshell {

struct shell;

// Each takes its operands from the current command-file line; 0 when it succeeded, 1
// after its message (the command file then stops). A full program or cycle table shows
// its message and does not fail.
int set_prog_break(shell& s);
int set_cycles_break(shell& s);
int set_reg_break(shell& s);
int set_mem_break(shell& s);
int clear_prog_break(shell& s);
int clear_cycles_break(shell& s);
int clear_reg_break(shell& s);
int clear_mem_break(shell& s);

}  // namespace vshell
