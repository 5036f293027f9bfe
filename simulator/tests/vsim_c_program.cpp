// The small C program of the C layer's test fixture, written as the files a vsim run loads.
#include "simulator/tests/vsim_c_program.h"

#include "simulator/cdebug/tests/fixture.h"

namespace vsim_tests {

void write_c_program(const testkit::ScratchDir& dir, const c_program_variant& variant) {
  dir.write("t.c", cdebug::testing::t_c);
  dir.write("t.hex", variant.hex.empty() ? cdebug::testing::t_hex : variant.hex);
  dir.write("t.sym", cdebug::testing::t_sym());
  dir.write("t.dcf", variant.dcf.empty() ? cdebug::testing::t_dcf() : variant.dcf);
}

}  // namespace vsim_tests
