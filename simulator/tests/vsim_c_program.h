// The small C program of the C layer's test fixture, written as the files a vsim run loads.
#pragma once

#include <string>

#include "tools/testkit/testkit.h"

namespace vsim_tests {

// The program's code and debug control file, for a test that needs a variant of either; empty
// for the fixture's own.
struct c_program_variant {
  std::string hex = {};
  std::string dcf = {};
};

// t.c, t.hex, t.sym and t.dcf written into `dir`.
void write_c_program(const testkit::ScratchDir& dir, const c_program_variant& variant = {});

}  // namespace vsim_tests
