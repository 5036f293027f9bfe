// Fuzz target: any text evaluated as a C expression over a small C program's symbols, in the mode of redisplays
// that never writes to the target; the program's memory must come out unchanged.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "simulator/cdebug/expr_evaluator.h"
#include "simulator/machine/access.h"
#include "simulator/machine/host.h"
#include "simulator/machine/paged_memory.h"
#include "simulator/shell/shell.h"
#include "tools/fuzz/c_program_shell.h"

namespace {

struct fuzz_state {
  vshell::shell s;
  vcdebug::c_evaluator ev{s.m, s.symbols, s.c_target};
};

// The data the expressions read: s, p, a[2][3], the frame pointer, main's x, pp and the
// pointer it leads to, and parr[0].
constexpr std::array<std::pair<std::uint32_t, std::uint8_t>, 16> data{{
    {0x0410, 0x34}, {0x0411, 0x12}, {0x0412, 0x41}, {0x0420, 0x10}, {0x0421, 0x04}, {0x2016, 0x78},
    {0x2017, 0x56}, {0x00F0, 0x00}, {0x00F1, 0x05}, {0x0502, 0x07}, {0x0436, 0x40}, {0x0437, 0x04},
    {0x0440, 0x10}, {0x0441, 0x04}, {0x0430, 0x10}, {0x0431, 0x04},
}};

fuzz_state& state() {
  static fuzz_state* f = [] {
    auto* fresh = new fuzz_state;
    fuzz_c_program::start_shell(fresh->s, "c-expression");
    for (auto& module : fresh->s.symbols.modules) {
      for (auto& function : module.functions) fresh->s.symbols.current_function_ptr = function.get();
    }
    for (const auto& [address, value] : data) vsim::st_byte(fresh->s.m, address, value);
    fresh->ev.write_back = false;
    return fresh;
  }();
  return *f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  fuzz_state& f = state();
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  // The global window's and the local window's requests, with address, value, texts and characters.
  for (std::uint32_t request : {0x7813D00Eu, 0x7813D032u, 0x1013D00Cu}) {
    f.s.m.message_log.clear();
    vcdebug::eval(f.ev, text, request);
    if (f.ev.allocation_node_number > vcdebug::c_evaluator::node_pool_size) __builtin_trap();
  }
  for (const auto& [address, value] : data) {
    if (vsim::gt_byte(f.s.m, address) != value) __builtin_trap();
  }
  return 0;
}
