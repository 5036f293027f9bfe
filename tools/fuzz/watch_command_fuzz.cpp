// Fuzz target: any command-file line read as the operands of the watch-row commands "ra" and "la" over a small C
// program's symbols; entries stay within their tables and texts, the split within the screen.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "simulator/cdebug/c_session.h"
#include "simulator/cdebug/var_commands.h"
#include "simulator/cdebug/var_rows.h"
#include "simulator/machine/access.h"
#include "simulator/machine/host.h"
#include "simulator/machine/paged_memory.h"
#include "simulator/shell/shell.h"
#include "tools/fuzz/c_program_shell.h"

namespace {

struct fuzz_state {
  vshell::shell s;
  std::unique_ptr<cdebug::c_session> c;
};

fuzz_state& state() {
  static fuzz_state* f = [] {
    auto* fresh = new fuzz_state;
    fuzz_c_program::start_shell(fresh->s, "watch-command");
    vsim::st_word(fresh->s.m, 0x00F0, 0x0500);
    fresh->c = std::make_unique<cdebug::c_session>(fresh->s);
    // main's list, as after its entry.
    for (auto& module : fresh->s.symbols.modules) {
      for (auto& function : module.functions) {
        if (function->func_name == "main") cdebug::set_current_function(*fresh->c, function.get());
      }
    }
    cdebug::allocate_local_variables(*fresh->c);
    return fresh;
  }();
  return *f;
}

void check_table(std::span<const cdebug::variable_display_entry> table) {
  for (const cdebug::variable_display_entry& e : table) {
    if (e.vd_text.size() > cdebug::entry_text_size) __builtin_trap();
    if (e.vd_value_column != static_cast<int>(e.vd_text.size()) && e.vd_active) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  fuzz_state& f = state();
  cdebug::c_session& c = *f.c;
  // One command-file line: what follows the mnemonic.
  std::string line(reinterpret_cast<const char*>(bytes), size);
  if (const std::size_t nl = line.find('\n'); nl != std::string::npos) line.erase(nl);
  line += '\n';
  for (int (*command)(cdebug::c_session&) : {cdebug::cf_display_c_global, cdebug::cf_display_c_local}) {
    f.s.m.message_log.clear();
    f.s.m.flags.cmd_file = 1;
    f.s.cmd.buffer = line;
    f.s.cmd.pos = 0;
    command(c);
    if (f.s.cmd.pos > f.s.cmd.buffer.size()) __builtin_trap();
  }
  const cdebug::var_state& v = c.vars;
  for (const cdebug::var_state::line_split& s : v.splits) {
    if (s.global_col < 1 || s.global_col + s.global_width > 79 || s.local_width < 1 || s.local_width > 75) __builtin_trap();
  }
  check_table(v.global_variable_display);
  check_table(cdebug::current_local_list(c).lv_entries);
  // A full table would refuse every later line: start each input from empty tables.
  for (cdebug::variable_display_entry& e : c.vars.global_variable_display) e.clear();
  for (cdebug::variable_display_entry& e : cdebug::current_local_list(c).lv_entries) e.clear();
  return 0;
}
