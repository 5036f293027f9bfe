// The assembly driver: passes of a module, the blocks after the final pass, the summary and
// the close-down with the exit status.
#pragma once

#include <string>
#include <vector>

namespace vasm {

struct Assembler;

struct PassState {
  int pass_number = 1;       // 1 in pass 1 and the extra pass, 2 in the final pass
  int pass_count = 0;
  bool in_extra_pass = false;
  int stop_request = 0;      // 1 after Esc, -1 after a stop
  bool mem_error = false;
  bool write_error = false;
  bool fatal = false;        // the run ends with errors even when none were counted
  bool module_mode = false;
  bool module_seen = false;
  bool endmod_seen = false;
  bool module_error = false; // a MODULE/ENDMOD error, or an INCLUDE nested too deep, stops the line loop
  unsigned error_count = 0;
  unsigned total_errors = 0;
  bool cond_off = false;     // assembly switched off by a conditional
  int exit_status = 0;
};

// assemble_file: the whole run for the arguments after the program name; the exit status.
int assemble_file(Assembler& a, const std::vector<std::string>& args);
// vasm_main: start values, signal clean-up, assemble_file.
int vasm_main(int argc, char** argv);

// Print a fatal message, mark the run as failed.
void fatal_message(Assembler& a, const char* text);

}  // namespace vasm
