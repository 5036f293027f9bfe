// The command line: options, section renames and suffixes, and the input name.
#pragma once

#include <string>
#include <vector>

#include "codegen/generator.h"

namespace codegen {

// Sets the section names to their defaults.
void reset_section_names(Generator& g);

// Reads the options (arguments while they begin with '-') into g and the input name into
// input (empty when there is none). False, with the message printed, for an unknown option
// or a section name that became too long.
bool read_command_line(Generator& g, const std::vector<std::string>& args, std::string& input);

// The output name: the extension of the input's last path component replaced by "asm", or
// ".asm" appended when it has none.
std::string output_name(const std::string& input);

}  // namespace codegen
