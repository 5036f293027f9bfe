// Dialog boxes and list windows the shell's commands open, built on the screen kit.
#include "simulator/shell/screens.h"

#include <algorithm>

#include "simulator/shell/field_navigation.h"
#include "simulator/shell/menus.h"
#include "simulator/shell/shell.h"

namespace vshell {

namespace {

namespace key = screenkit::key;

constexpr int dialog_attr = 0x1F;
constexpr int dialog_input_attr = 0x70;

}  // namespace

// Without a screen or without fields the answer is left and the values stay untouched. Otherwise
// each value is written back as it is edited, even if the user then leaves, so a caller must check
// the result before using the values.
dialog_end run_dialog(screens& ui, const std::string& title, std::vector<dialog_field>& fields) {
  if (!ui.screen || fields.empty()) return dialog_end::left;
  screenkit::Screen& s = *ui.screen;
  int prompt_width = 0, field_width = 0;
  for (const dialog_field& f : fields) {
    prompt_width = std::max(prompt_width, static_cast<int>(f.prompt.size()));
    int w = f.width;
    for (const std::string& c : f.choices) w = std::max(w, static_cast<int>(c.size()));
    field_width = std::max(field_width, w);
  }
  // The widest prompt, the widest field and 3 columns set the width, unless the title needs more,
  // with 76 as the limit. The discard question in record_commands has a 30-character prompt and a
  // field of 5, giving 38, so the box starts at column (80 - 38) / 2 = 21.
  const int inner = std::min(std::max(prompt_width + field_width + 3, static_cast<int>(title.size()) + 4), 76);
  const int rows = static_cast<int>(fields.size());
  const int top = std::max((24 - rows) / 2 - 1, 2);
  const int left = (80 - inner) / 2;
  screenkit::Panel p;
  p.name = "dialog";
  screenkit::Field box;
  box.number = 1;
  box.kind = screenkit::FieldKind::frame;
  box.row = top, box.col = left, box.width = inner, box.height = rows;
  box.attr = dialog_attr;
  box.title = title;
  for (const dialog_field& f : fields) box.lines.push_back(" " + f.prompt);
  p.fields.emplace(1, box);
  // The box is field 1 and the entry for index i is field 2 + i; the reading and hiding below
  // count on this numbering.
  for (int i = 0; i < rows; ++i) {
    const dialog_field& d = fields[static_cast<std::size_t>(i)];
    screenkit::Field f;
    f.number = 2 + i;
    f.kind = d.choices.empty() ? screenkit::FieldKind::input : screenkit::FieldKind::choice;
    f.row = top + i;
    f.col = left + prompt_width + 2;
    // The visible width is cut to what is left inside the box, while max_len keeps the full width
    // asked for.
    f.width = std::min(std::max(d.width, 1), left + inner - f.col);
    f.max_len = d.choices.empty() ? std::max(d.width, 1) : 0;
    f.attr = dialog_input_attr;
    f.choices = d.choices;
    f.lines = {d.value};
    if (d.hex) f.key_check = hex_number_validation;
    p.fields.emplace(f.number, f);
  }
  // The box is shown first, because the input fields lie on top of it.
  s.show(p, 1);
  for (int i = 0; i < rows; ++i) s.show(p, 2 + i, screenkit::Display::refresh);
  int at = 0;
  dialog_end end = dialog_end::left;
  while (true) {
    const int k = s.read_field(p, 2 + at);
    // The value is copied before the key is looked at, so the last edit is kept whichever key
    // ended the read.
    fields[static_cast<std::size_t>(at)].value = p.field(2 + at)->line(0);
    if (key::is_escape(k) || k == key::brk) break;
    if (k == key::up || k == key::left || k == key::backtab) {
      at = std::max(at - 1, 0);
      continue;
    }
    if (k == key::field_enter || k == key::tab || k == key::down || k == key::right) {
      // Moving past the last row accepts the dialog only with field_enter. Tab, down and right
      // stay on the last row, so in a dialog of one field they just read it again.
      if (++at == rows) {
        end = k == key::field_enter ? dialog_end::accepted : dialog_end::left;
        if (end == dialog_end::accepted) break;
        at = rows - 1;
      }
    }
  }
  // The fields are hidden in the reverse of the order in which they were shown, the box last.
  for (int i = rows - 1; i >= 0; --i) s.hide(p, 2 + i);
  s.hide(p, 1);
  return end;
}

// These pointers lead into the shell itself, so it must not be moved afterwards. Until they are
// set, run_dialog and show_list see no screen and return at once.
void attach_screens(shell& s) {
  s.ui.screen = &s.screen;
  s.ui.main = &s.pnl.vsim_pcb;
  s.ui.prompt = &s.pnl.prompt_pcb;
  s.ui.menu = &s.pnl.assembly_menu_pcb;
  s.ui.assembly_menu = &s.pnl.assembly_menu;
  init_assembly_menu(s);
}

int show_list(shell& s, const std::string& title, const std::vector<std::string>& lines, list_place* place,
              int headings) {
  screens& ui = s.ui;
  // Without a screen the list answers as if ESC had been pressed, and place is not changed.
  if (!ui.screen) return key::esc;
  screenkit::Panel p;
  p.name = "list";
  screenkit::Field f;
  f.number = 1;
  f.kind = screenkit::FieldKind::list;
  f.frame = true;
  f.row = 3, f.col = 2, f.width = 76, f.height = 19;
  f.attr = dialog_attr;
  f.edit_attr = dialog_input_attr;
  f.title = title;
  p.fields.emplace(1, f);
  screenkit::ListWindow w;
  // The window only points at the caller's lines and at the local panel; both outlive it, since
  // list_run finishes before this function returns.
  w.lines = &lines;
  w.panel = &p;
  w.field = 1;
  w.first_line = headings;
  // The highlight starts below the heading lines: with 2 headings, a remembered position of 0
  // becomes 2.
  if (place) w.top = place->top, w.highlight = std::max(place->highlight, headings);
  else w.highlight = headings;
  const int k = screenkit::list_run(*ui.screen, w);
  // The final position goes back to the caller, so that opening the list again with the same place
  // resumes there.
  if (place) place->top = w.top, place->highlight = w.highlight;
  ui.screen->hide(p, 1);
  return k;
}

}  // namespace vshell
