// The chain of child programs run on one input file: vmp, vccpa, vccp1, vcccg, vasm.
#pragma once

#include <string>

#include "driver/run_state.h"

namespace vcc {

enum class file_result {
  next,       // the file is done; go on with the next one
  stop_ok,    // the run ends with the status it has (-P)
  failed,     // the run ends with status 1 (the message, if any, is printed)
  ask_again,  // interactive mode: vmp asked for another file name
};

// Run the steps its kind needs on one input file, adding its object_list entry.
file_result compile_file(run_state& run, const std::string& given_name);

}  // namespace vcc
