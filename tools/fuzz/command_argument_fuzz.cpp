// Fuzz target: any text evaluated as a command argument with each radix, against a few symbols.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "simulator/shell/shell.h"

namespace {

vshell::shell& fuzz_shell() {
  static vshell::shell* s = [] {
    auto* fresh = new vshell::shell;
    vshell::add_symbol(fresh->m, fresh->symbols, {.name = "main", .value = 0x0200});
    vshell::add_symbol(fresh->m, fresh->symbols, {.name = "FF", .value = 0x1234});
    return fresh;
  }();
  return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vshell::shell& s = fuzz_shell();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (int flags : {vshell::stc_flags::decimal, vshell::stc_flags::hexadecimal}) {
    s.m.message_log.clear();
    if (vshell::stc(s.evaluator, text, flags) == 0) {
      // The count never runs past the argument.
      if (s.evaluator.stc_character_count < 0 || static_cast<std::size_t>(s.evaluator.stc_character_count) > size) {
        __builtin_trap();
      }
    }
  }
  return 0;
}
