// Start-up defaults and resets: init_flags, init_traps, reset_processor, the reset command and the chip change.
#pragma once

#include <cstdint>

namespace vshell {

struct shell;

// The defaults of the shared flags and records; the program, memory and register
// breakpoints cleared. From a command file (the reset command) the running command file,
// the mode and the recorder are kept, and a redirected port is closed properly.
void init_flags(shell& s, bool from_command_file = false);
// The I/O window, internal RAM and stack limits by chip, every trap row Undefined; the
// trace and undo files let go (trace off).
void init_traps(shell& s);
// The processor from the reset vector, cycle and undo counters 0.
void reset_processor(shell& s);
// ER / EP: init_flags, init_traps, reset_processor.
int command_file_reset_processor(shell& s);
// Another processor variant: the limits and traps as at start-up, the stack pointer into the
// variant's stack page, then a reset.
void change_chip(shell& s, std::uint32_t code);

}  // namespace vshell
