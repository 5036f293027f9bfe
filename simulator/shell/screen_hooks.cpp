// Binding of the machine's screen hooks to screenkit: the prompt panel, keys and the raw console poll.
#include "simulator/shell/screen_hooks.h"

#include <cstdio>

#include "screenkit/keys.h"
#include "simulator/machine/hooks.h"
#include "simulator/machine/ports.h"
#include "simulator/shell/screen_fields.h"
#include "simulator/shell/shell.h"

namespace vshell {

namespace key = screenkit::key;

// The hooks hold a reference to the shell, so it must stay at the same address for as long as the
// machine may call them. The headless state is copied once, here, while the panels and the screen
// are looked up at each call.
void bind_screen_hooks(shell& s) {
  vsim::machine_hooks& h = s.m.hooks;
  h.headless = s.screen.headless();
  h.show_field = [&s](vsim::machine&, int field, const std::vector<std::string>& lines) {
    screenkit::Panel& p = s.pnl.prompt_pcb;
    for (std::size_t i = 0; i < lines.size(); ++i) s.screen.put_line(p, field, static_cast<int>(i), lines[i]);
    s.screen.show(p, field);
  };
  h.remove_field = [&s](vsim::machine&, int field) {
    // The hook may be called for a field that is not up, and then nothing is hidden.
    if (s.screen.is_shown(s.pnl.prompt_pcb, field)) s.screen.hide(s.pnl.prompt_pcb, field);
  };
  h.read_key = [&s](vsim::machine&) {
    const int k = s.screen.get_key();
    // The screen's break key has its own code in the machine and is translated; other keys pass
    // unchanged.
    return k == key::brk ? vsim::key_break : k;
  };
  h.poll_key = [&s](vsim::machine&) {
    const int k = s.screen.poll_raw(!s.undo.polling);
    // Any negative answer of the poll becomes the machine's single no_key value.
    return k < 0 ? vsim::no_key : k;
  };
  h.keys_ended = [&s](vsim::machine&) { return s.screen.keys_ended(); };
  h.show_interrupt = [&s](vsim::machine&, std::string_view text) { update_interrupt_field(s, std::string(text)); };
  h.ask_question = [&s](vsim::machine& m, std::string_view question) {
    vsim::display_message(m, question);
    // The message is taken down before the key is decoded. A key without a character, such as an
    // arrow, answers 0.
    const int k = s.screen.get_key();
    vsim::remove_message(m);
    const int c = key::char_of(k);
    return c < 0 ? 0 : c;
  };
  h.port_console = [&s](vsim::machine& m, std::uint32_t port, std::string_view history) {
    char b[64];
    // The port is shown with at least four hex digits: 0x12 gives "Input for Port 0012 : ".
    std::snprintf(b, sizeof b, "Input for Port %04lx : ", static_cast<unsigned long>(port));
    vsim::display_message(m, std::string(b) + std::string(history));
    const int k = s.screen.get_key();
    // Removing the message before the key is examined keeps it from staying up on any of the
    // returns below.
    vsim::remove_message(m);
    // No one is left to type: the read fails and the run stops, as ESC stops a run.
    if (k == key::end_of_input) return vsim::no_key;
    if (key::is_escape(k) || k == key::brk) return vsim::port_key_esc;
    // Both enter keys give the same code. They and the escape keys are sorted out before the
    // character conversion, so the port receives the special codes for them.
    if (k == key::enter || k == key::field_enter) return vsim::port_key_enter;
    const int c = key::char_of(k);
    return c < 0 ? vsim::no_key : c;
  };
  h.console_print = [](vsim::machine&, std::string_view text) {
    // The length is passed because a string_view need not end in a zero byte, and the flush makes
    // the output appear at once.
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  };
  h.redraw_assembly_screen = [&s](vsim::machine&, int full) { redraw_assembly_screen(s, full != 0); };
  h.redraw_c_screen = [&s](vsim::machine&) { s.c_layer.redraw_c_screen(s); };
}

}  // namespace vshell
