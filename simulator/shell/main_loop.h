// The assembly-level main loop: automatic command files, the run to main, keys and command files, the request flags.
#pragma once

namespace vshell {

struct shell;

// Runs the open command file to its end (resuming it after a switch to the C level and
// back), then stops the processor.
void run_command_file_to_end(shell& s);
// The automatic command files in their order: SIM_ACF, VSIM_ACF, the code file's .acf, the
// -s file. Nothing more runs once the session has been ended (quit_flag).
void run_automatic_command_files(shell& s);
// Steps one instruction, or over a subroutine call while step_subroutines is 0.
void step_instruction(shell& s);
// Services the request flags in their fixed order.
void service_requests(shell& s);
// asm_driver: returns when quit_flag is set. The end of the key script ends the session.
void asm_driver(shell& s);

}  // namespace vshell
