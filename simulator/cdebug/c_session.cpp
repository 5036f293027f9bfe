// The C layer's state record and the small services its parts share: fields, messages, keys, the current function.
#include "simulator/cdebug/c_session.h"

#include <unistd.h>

#include "screenkit/screen.h"
#include "simulator/cdebug/var_windows.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/host.h"

namespace cdebug {

c_session::c_session(vshell::shell& s, screenkit::Screen* scr, screenkit::Panel* cp)
    : sh(s), m(s.m), screen(scr), cp_panel(cp), ev(s.m, s.symbols, s.c_target) {
  vars.local_lists.push_back(std::make_unique<local_variable_list>());
  install_variable_windows(*this);
  run.speed_field_data = std::string("    Executing       Fast |") + std::string(26, ' ') + " Slow       ESC to Stop";
  // Interrupt entries and RTIs tell run control that the program left or rejoined C code.
  m.hooks.update_filename_ptr = [this](vsim::machine&) { run.update_filename_ptr = 1; };
  m.hooks.update_filename_rtn_ptr = [this](vsim::machine&) { run.update_filename_rtn_ptr = 1; };
}

c_session::~c_session() {
  m.hooks.update_filename_ptr = [](vsim::machine&) {};
  m.hooks.update_filename_rtn_ptr = [](vsim::machine&) {};
  if (source.reader.fd >= 0) ::close(source.reader.fd);
}

void put_cp_field(c_session& c, int field, const std::string& text) {
  c.field_text[field] = text;
  if (c.screen && c.cp_panel) c.screen->put(*c.cp_panel, field, text);
}

void show_cp_field(c_session& c, int field, bool shown) {
  if (!shown) c.field_text.erase(field);
  if (!c.screen || !c.cp_panel) return;
  if (shown) {
    c.screen->show(*c.cp_panel, field);
  } else {
    c.screen->hide(*c.cp_panel, field);
  }
}

void message_and_wait(c_session& c, const std::string& text) {
  vsim::display_message(c.m, text);
  vsim::press_any_key_to_continue(c.m);
  vsim::remove_message(c.m);
}

int poll_c_key(c_session& c) {
  if (!c.m.hooks.poll_key) return vsim::no_key;
  const int key = c.m.hooks.poll_key(c.m);
  if (key == vsim::no_key && vsim::keys_ended(c.m)) return screenkit::key::esc;
  return key == 27 || key == 3 ? screenkit::key::esc : key;
}

int read_c_key(c_session& c) {
  if (!c.m.hooks.read_key) return screenkit::key::end_of_input;
  return c.m.hooks.read_key(c.m);
}

std::string source_name(const c_session& c, std::uint32_t file_number) {
  const std::string* name = vshell::source_file_name(c.sh.symbols, file_number);
  return name ? *name : std::string("?");
}

void set_current_function(c_session& c, const vshell::function_record* f) {
  c.run.current_function_ptr = f;
  // The tables own the record; the evaluator's lookups read it through the tables.
  c.sh.symbols.current_function_ptr = const_cast<vshell::function_record*>(f);
}

}  // namespace cdebug
