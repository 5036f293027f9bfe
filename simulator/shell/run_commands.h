// The run and port commands in their command-file form: GO, MI and FO.
#pragma once

namespace vshell {

struct shell;

// GO: runs until a breakpoint or stop (result 0), an error or a user break (result 1).
// The keyboard is polled every 1000 instructions.
int asm_go_command(shell& s);
// MI low, high [, space]: the port I/O window.
int modify_io_limits(shell& s);
// FO port, file [, Pipe]: the port's output goes to the file.
int file_output_assignment(shell& s);

}  // namespace vshell
