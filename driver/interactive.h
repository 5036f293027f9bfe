// Interactive mode: the banner, the prompt and the reading of one file name.
#pragma once

#include <cstdio>
#include <string>

#include "driver/pass_chain.h"
#include "driver/run_state.h"

namespace vcc {

enum class read_status {
  name,          // a name was read (it may be empty: the line held only blanks)
  end_of_input,  // the input ended before any character
  too_long,      // more characters than the file name buffer holds
};

// Read one line from in, up to a line feed or the end of the input, dropping blanks and
// TABs (and the CR of a CR LF line end). Reads at most one line; the name never grows past
// the file name buffer.
read_status read_input_filename(std::FILE* in, std::string& name);

// Ask for a file name and compile it, with the assemble step on and no link step; ask
// again while vmp asks for another name.
file_result run_interactive(run_state& run, std::FILE* in);

}  // namespace vcc
