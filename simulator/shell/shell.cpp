// The debugger shell's state record and the hooks it gives the machine.
#include "simulator/shell/shell.h"

#include "simulator/shell/resets.h"
#include "simulator/shell/symbol_file.h"

namespace vshell {

// Installs the hooks through which the machine reaches the symbol tables, the ports and the
// processor reset, and refreshes the symbol-derived fields when a symbol file is read.
shell::shell() {
  install_symbol_hook(m, symbols);
  vsim::install_port_hooks(m, ports);
  m.hooks.reset_processor = [this](vsim::machine&) { reset_processor(*this); };
}

void install_symbol_hook(vsim::machine& m, const symbol_tables& t) {
  m.hooks.get_symbol = [&t](vsim::machine& mm, std::uint32_t value, int kind) -> std::string {
    // Tested on each call, so switching labels on or off takes effect without installing the hook
    // again.
    if (!mm.sim_state.show_labels) return {};
    const symbol_record* r = get_symbol(t, value, kind);
    return r ? r->sym_name : std::string();
  };
}

vsim::c_target c_target_from_symbols(const symbol_tables& t) {
  vsim::c_target c;
  if (const symbol_record* r = find_symbol(t, "__stack_ptr")) c.stack_ptr = r->sym_value;
  if (const symbol_record* r = find_symbol(t, "__addr_reg")) c.addr_reg = r->sym_value;
  return c;
}

int read_shell_symbols(shell& s, const std::string& path) {
  const int ok = load_symbol_file(s.m, s.symbols, path);
  s.sym_filename = ok ? path : std::string();
  // Worked out after a failed read too, so no address from the previous symbol file stays behind.
  s.c_target = c_target_from_symbols(s.symbols);
  return ok;
}

}  // namespace vshell
