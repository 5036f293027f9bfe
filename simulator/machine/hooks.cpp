// Hook table: the headless defaults.
#include "simulator/machine/hooks.h"

#include <cstdio>

#include "simulator/machine/access.h"
#include "simulator/machine/machine.h"

namespace vsim {

// Builds a table with which the machine can run without a screen, a keyboard or a shell: messages
// collect in the message log, key requests are answered at once, and port accesses go to ordinary
// memory. Console text is the exception and goes straight to standard output. The reset entry is
// default_reset_processor, which works directly on the machine's processor and simulator state.
// Each call returns a fresh table, so a caller can replace single entries in its own copy.
machine_hooks headless_hooks() {
  machine_hooks h;
  h.headless = true;
  h.show_field = [](machine& m, int field, const std::vector<std::string>& lines) {
    // An empty list still logs one entry with empty text, so every call leaves at least one record
    // for its field.
    if (lines.empty()) m.message_log.push_back({field, ""});
    for (const std::string& line : lines) m.message_log.push_back({field, line});
  };
  h.remove_field = [](machine&, int) {};
  h.read_key = [](machine&) { return key_enter; };
  h.poll_key = [](machine&) { return no_key; };
  h.keys_ended = [](machine&) { return false; };
  h.show_interrupt = [](machine&, std::string_view) {};
  h.ask_question = [](machine&, std::string_view) { return static_cast<int>('N'); };
  h.port_console = [](machine&, std::uint32_t, std::string_view) { return no_key; };
  h.console_print = [](machine&, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  };
  // Without port buffers a port address behaves as plain memory.
  h.rdb_port = [](machine& m, std::uint32_t address) {
    // The byte read travels through the operand slot; the 1 returned is not the data.
    m.exec.operand.byte = gt_byte(m, address);
    return 1;
  };
  h.stb_port = [](machine& m, std::uint32_t address, std::uint8_t value) {
    st_byte(m, address, value);
    return 1;
  };
  h.port_unwrite = [](machine&, std::uint32_t) {};
  h.port_unread = [](machine&, std::uint32_t) {};
  // sav_undo, add_undo and the breakpoint checks stay unset: no undo, no breakpoints.
  h.reset_processor = default_reset_processor;
  h.redraw_c_screen = [](machine&) {};
  h.redraw_assembly_screen = [](machine&, int) {};
  h.get_symbol = [](machine&, std::uint32_t, int) { return std::string(); };
  h.update_filename_ptr = [](machine&) {};
  h.update_filename_rtn_ptr = [](machine&) {};
  h.bank_reg_name = [](machine&) { return std::string(); };
  return h;
}

void default_reset_processor(machine& m) {
  processor_state& p = m.p_state;
  simulator_state& s = m.sim_state;
  s.step_inhibit = 0;
  s.cycles = 0;
  s.prev_cycles = 0;
  p.irq_stamp = p.nmi_stamp = 0;
  p.irq_pending = p.nmi_pending = 0;
  p.nmi_timer_enable = 1;
  p.reg_p = static_cast<std::uint8_t>((p.reg_p | flag_i) & ~flag_d);
  p.reg_pc = gt_word(m, 0xFFFC);
  s.undo_count = s.undo_wrapped = 0;
  s.undo_file_pos = s.undo_wrap_pos = 0;
  m.flags.update_asm_status = 1;
  m.flags.update_code = 1;
}

}  // namespace vsim
