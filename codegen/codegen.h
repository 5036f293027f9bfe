// The code generator pass vcccg: NAME.p1 in, NAME.asm out.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "codegen/generator.h"

namespace codegen {

// The whole program on a command line (without the program name): options, files, header,
// records, trailer. Returns the exit status (0 or 1). Messages go to standard output.
int run(const std::vector<std::string>& args);

// main() of vcccg.
int vcccg_main(int argc, char** argv);

// Translates a record file held in memory with the options of args (no file name) and returns
// the exit status; the text of NAME.asm is left in text. Files are neither read nor written.
int translate(const std::vector<std::string>& args, std::span<const std::uint8_t> input, std::string& text);

}  // namespace codegen
