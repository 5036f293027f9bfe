// The state of one driver run: the options, the object list and the current file name.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "driver/options.h"

namespace vcc {

// One input file of the run.
struct object_entry {
  std::string name;             // the input's name; the object's name once the assembler made it
  bool delete_assembly = true;  // the .asm is deleted after assembling (clear for -SA, .asm input)
  bool object_made = false;     // the assembler made the object in this run: deleted after linking
};

struct run_state {
  driver_options options;
  std::vector<object_entry> object_list;  // at most max_input_files entries
  std::string driver_dir;                 // ends with '/', or empty
  std::size_t file_count = 0;             // input files named on the command line
  bool interactive = false;
  bool stdout_is_terminal = false;        // the banner is for a person, not for a log or a pipe
  std::string file_name;                  // the current file name, step by step
};

}  // namespace vcc
