// Fuzz target: any byte string loaded as a code file of every type into one simulated machine.
#include <sys/mman.h>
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
  // The input lives in a memory file, reached by its /proc path: rewriting a disk file for
  // every input made the file system flush it on each close.
  static const int fd = ::memfd_create("fuzz-code-file", MFD_CLOEXEC);
  static const std::string path = "/proc/self/fd/" + std::to_string(fd);
  if (fd < 0 || ::ftruncate(fd, 0) != 0) std::abort();
  if (size > 0 && ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) std::abort();
  vsim::machine& m = fuzz_machine();
  for (int type : {vsim::code_intel_hex, vsim::code_s19, vsim::code_s28, vsim::code_s37, vsim::code_raw}) {
    vsim::load_code_file(m, path, type);
  }
  // Every input starts from empty memory and an empty message log. An input that ends holding
  // more allocations than it started with (the log of its error messages, the page index it
  // made) makes libFuzzer scan the whole process for leaks, which took most of the run time.
  m.message_log.clear();
  if (vsim::reset_memory_pages(m) != 1) std::abort();
  return 0;
}
