// A memory image run on the simulated machine (the m65run session, in this process) from the
// start-up's entry until it reaches its end loop, a trap, a machine error or the cap.
#pragma once

#include <cstdint>
#include <string>

#include "tools/crun/image.h"

namespace crun {

enum class MachineStop {
  finished,  // the start-up's end loop: main returned
  trapped,   // an interrupt vector (BRK included) led to the trap loop
  error,     // the machine raised an error
  capped,    // the instruction cap was reached
  stuck,     // the program loops on one instruction elsewhere
};

struct MachineRun {
  MachineStop stop = MachineStop::capped;
  std::uint16_t result = 0;    // main's int (finished)
  std::uint16_t final_sp = 0;  // __stack_ptr after main (finished)
  std::uint8_t final_s = 0;    // the hardware stack pointer after main (finished)
  std::uint16_t pc = 0;        // where the run stopped
  std::uint16_t return_address = 0;  // trapped: the address the interrupt pushed
  std::uint64_t cycles = 0;
  std::string error_text;      // error: the machine's message
};

MachineRun run_image(const MemoryImage& image, std::uint64_t max_instructions);

}  // namespace crun
