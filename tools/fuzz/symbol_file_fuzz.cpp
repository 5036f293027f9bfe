// Fuzz target: any byte string read as a symbol file into one shell's tables, then the tables looked up.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "simulator/shell/shell.h"
#include "simulator/shell/symbol_file.h"

namespace {

vshell::shell& fuzz_shell() {
  static vshell::shell* s = new vshell::shell;
  return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = "/tmp/vt-fuzz-symbols-" + std::to_string(::getpid()) + ".sym";
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  vshell::shell& s = fuzz_shell();
  s.m.message_log.clear();
  // Both value widths of the fixed-record layout.
  s.m.target.program_address_size = size % 2 ? 6 : 4;
  vshell::read_shell_symbols(s, path);
  // What was read must stand up to every lookup.
  const vshell::symbol_tables& t = s.symbols;
  for (const auto& entry : t.address_table) {
    if (vshell::search_for_addr(t, entry.gae_address) == nullptr) __builtin_trap();
    vshell::source_file_name(t, entry.gae_function->func_file_number);
  }
  for (const auto& chain : t.symbol_table) {
    for (const auto& r : chain) {
      if (vshell::find_symbol(t, r->sym_name) == nullptr) __builtin_trap();
      if (r->sym_tag) vshell::find_structure_template(t, *r->sym_tag);
    }
  }
  return 0;
}
