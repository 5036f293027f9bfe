// Fuzz target: any byte string read as a debug control file (its first byte picks the address encoding), then queried.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "simulator/cdebug/dcf_file.h"
#include "simulator/machine/debug_records.h"
#include "simulator/machine/host.h"
#include "simulator/machine/machine.h"
#include "simulator/machine/paged_memory.h"

namespace {

vsim::machine& fuzz_machine() {
  static vsim::machine* m = [] {
    auto* made = new vsim::machine;
    vsim::init_record_defaults(*made);
    if (vsim::init_memory_pages(*made) != 1) __builtin_trap();
    return made;
  }();
  return *m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const std::string base = "/tmp/vt-fuzz-dcf-" + std::to_string(::getpid());
  FILE* f = std::fopen((base + ".dcf").c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data + 1, 1, size - 1, f);
  std::fclose(f);
  vsim::machine& m = fuzz_machine();
  vsim::reset_memory_pages(m);
  m.message_log.clear();
  m.flags.symbol_size = static_cast<std::uint8_t>(data[0] & 7);
  const bool wide = (data[0] & 8) != 0;
  m.target.address_mask = wide ? 0xFFFFFF : 0xFFFF;
  m.target.program_address_size = wide ? 6 : 4;
  cdebug::read_dcf(m, base, false, false);
  // Whatever was stored must stand up to the queries, from both ends and from the middle.
  for (std::uint32_t a : {0u, 1u, 0x200u, 0x8000u, m.target.address_mask}) {
    cdebug::check_for_statement_start(m, a, 0);
    const std::uint32_t next = cdebug::next_statement_address(m, a, 0);
    const std::uint32_t prev = cdebug::prev_statement_address(m, a, 1);
    if (next < a || prev > a) __builtin_trap();
  }
  return 0;
}
