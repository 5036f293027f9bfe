// Fuzz target: any byte string loaded as a code file of every type into one simulated machine.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "simulator/machine/code_file.h"
#include "simulator/machine/machine.h"
#include "simulator/machine/paged_memory.h"

namespace {

vsim::machine& fuzz_machine() {
  static vsim::machine* m = [] {
    auto* fresh = new vsim::machine;
    vsim::op_sys_init(*fresh);
    vsim::init_record_defaults(*fresh);
    if (vsim::init_memory_pages(*fresh) != 1) std::abort();
    return fresh;
  }();
  return *m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = "/tmp/vt-fuzz-code-" + std::to_string(::getpid()) + ".bin";
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  vsim::machine& m = fuzz_machine();
  for (int type : {vsim::code_intel_hex, vsim::code_s19, vsim::code_s28, vsim::code_s37, vsim::code_raw}) {
    vsim::load_code_file(m, path, type);
  }
  return 0;
}
