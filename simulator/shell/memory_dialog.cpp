// Modify Memory from the menu: the ten-cell memory display edited byte by byte, or while recording the rows of offsets.
#include <algorithm>
#include <cstdio>

#include "screenkit/keys.h"
#include "simulator/machine/access.h"
#include "simulator/machine/errors.h"
#include "simulator/shell/menu_dialogs.h"
#include "simulator/shell/recorder.h"
#include "simulator/shell/shell.h"

namespace vshell {

namespace {

namespace key = screenkit::key;

constexpr int box_attr = 0x1F;
constexpr int cell_attr = 0x70;
constexpr int cells = 10;
constexpr int edited_cell = 4;  // the fifth cell is the address edited
constexpr int cell_step = 6;    // columns from one cell to the next
constexpr int cell_width = 4;   // the edited cell takes up to 8 characters, scrolled in 4
constexpr int cell_text_limit = 8;
constexpr int recording_rows = 12;
constexpr int recording_prompt_limit = 49;
constexpr int recording_line = 59;  // prompt and field together

std::string trimmed(std::string t) {
  t.erase(0, std::min(t.find_first_not_of(" \t"), t.size()));
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
  return t;
}

// The edited cell ends at every arrow: left and up step back, right and down on.
screenkit::KeyVerdict arrows_leave(screenkit::Field&, int& k) {
  if (k == key::left) k = key::up;
  else if (k == key::right) k = key::down;
  return screenkit::KeyVerdict::accept;
}

// The ten memory cells of the dialog (fields 2 to 11 the labels, 12 to 21 the bytes).
struct memory_cells {
  screenkit::Panel panel;
  int top = 9, left = 0;

  memory_cells() {
    panel.name = "memory";
    const int inner = cells * cell_step + 1;
    left = (80 - inner) / 2;
    screenkit::Field box;
    box.number = 1;
    box.kind = screenkit::FieldKind::frame;
    box.row = top, box.col = left, box.width = inner, box.height = 2;
    box.attr = box_attr;
    box.title = "Modify Memory";
    panel.fields.emplace(1, box);
    for (int i = 0; i < cells; ++i) {
      screenkit::Field label;
      label.number = 2 + i;
      label.row = top, label.col = left + 1 + i * cell_step, label.width = cell_width;
      label.attr = box_attr;
      panel.fields.emplace(label.number, label);
      screenkit::Field byte = label;
      byte.number = 12 + i;
      byte.row = top + 1;
      byte.col = label.col + 1;
      if (i == edited_cell) {
        byte.kind = screenkit::FieldKind::input;
        byte.attr = cell_attr;
        byte.max_len = cell_text_limit;
        byte.key_check = arrows_leave;
      }
      panel.fields.emplace(byte.number, byte);
    }
  }
};

// Shows the ten cells from start: each label the low 16 bits of its address, each byte the
// value there.
void display_memory(shell& s, memory_cells& c, std::uint32_t start) {
  screenkit::Screen& scr = *s.ui.screen;
  for (int i = 0; i < cells; ++i) {
    const std::uint32_t a = (start + static_cast<std::uint32_t>(i)) & 0xFFFF;
    char text[16];
    std::snprintf(text, sizeof text, "%04lx", static_cast<unsigned long>(a & 0xFFFF));
    scr.put(c.panel, 2 + i, text);
    std::snprintf(text, sizeof text, "%02x", vsim::gt_byte(s.m, a));
    scr.put(c.panel, 12 + i, text);
    scr.show(c.panel, 2 + i, screenkit::Display::refresh);
    scr.show(c.panel, 12 + i, screenkit::Display::refresh);
  }
}

void edit_memory_cells(shell& s, std::uint32_t address) {
  screenkit::Screen& scr = *s.ui.screen;
  memory_cells c;
  scr.show(c.panel, 1);
  while (true) {
    display_memory(s, c, (address - edited_cell) & 0xFFFF);
    const int k = scr.read_field(c.panel, 12 + edited_cell);
    if (key::is_escape(k) || k == key::brk) break;
    if (k == key::up) {
      address = (address - 1) & 0xFFFF;
      continue;
    }
    if (k == key::down) {
      address = (address + 1) & 0xFFFF;
      continue;
    }
    // Any other key takes the cell's text; one that does not evaluate changes nothing.
    if (stc(s.evaluator, scr.get(c.panel, 12 + edited_cell), stc_flags::hexadecimal) != 0) continue;
    vsim::st_byte(s.m, address, s.evaluator.stc_result & 0xFF);
    address = (address + 1) & 0xFFFF;
  }
  for (int i = 2 * cells; i >= 1; --i) scr.hide(c.panel, i);
}

// Recording: one row per offset from the address as typed, twelve rows shown, each a prompt
// and its value; only rows given a value are recorded.
void record_memory_rows(shell& s, const std::string& typed) {
  screenkit::Screen& scr = *s.ui.screen;
  screenkit::Panel p;
  p.name = "memory";
  const int top = 6, left = (80 - recording_line - 2) / 2;
  screenkit::Field box;
  box.number = 1;
  box.kind = screenkit::FieldKind::frame;
  box.row = top, box.col = left, box.width = recording_line + 2, box.height = recording_rows;
  box.attr = box_attr;
  box.title = "Modify Memory";
  p.fields.emplace(1, box);
  scr.show(p, 1);
  std::vector<std::string> shown;
  for (long k = 0;;) {
    char text[96];
    std::snprintf(text, sizeof text, "%s + %ld : ", typed.c_str(), k);
    std::string prompt = std::string(text).substr(0, recording_prompt_limit);
    if (static_cast<int>(shown.size()) == recording_rows) shown.erase(shown.begin());
    const int line = static_cast<int>(shown.size());
    for (int i = 0; i < recording_rows; ++i)
      scr.put_line(p, 1, i, " " + (i < line ? shown[static_cast<std::size_t>(i)] : i == line ? prompt : ""));
    screenkit::Field value;
    value.number = 2;
    value.kind = screenkit::FieldKind::input;
    value.row = top + line;
    value.col = left + 2 + static_cast<int>(prompt.size());
    value.width = recording_line - static_cast<int>(prompt.size());
    value.attr = cell_attr;
    value.key_check = arrows_leave;
    p.fields.insert_or_assign(2, value);
    const int key_read = scr.read_field(p, 2);
    const std::string entered = trimmed(scr.get(p, 2));
    scr.hide(p, 2);
    if (key::is_escape(key_read) || key_read == key::brk) break;
    if (key_read == key::up) continue;  // left or up: the same offset again
    if (key_read != key::down && !entered.empty()) {  // right or down skip it
      record_command(s, "mm", typed + " + " + std::to_string(k) + ", " + entered + ", Program", "Modify Memory");
      prompt += entered;
    }
    shown.push_back(prompt);
    ++k;
  }
  scr.hide(p, 1);
}

}  // namespace

int modify_memory_dialog(shell& s) {
  if (!s.ui.screen) return 0;
  std::vector<dialog_field> f{{"Address", "", 10, {}, false}};
  std::uint32_t address = 0;
  while (true) {
    if (run_dialog(s.ui, "Modify Memory", f) != dialog_end::accepted) return 0;
    if (s.m.flags.record_commands_flag) break;
    if (stc(s.evaluator, f[0].value, stc_flags::hexadecimal) != 0) continue;
    address = s.evaluator.stc_result;
    if (!vsim::check_address_size(s.m, address)) break;
    vsim::error332(s.m, address);
  }
  if (s.m.flags.record_commands_flag) {
    record_memory_rows(s, trimmed(f[0].value));
  } else {
    edit_memory_cells(s, address);
  }
  s.m.flags.update_hex_window = 1;
  return 0;
}

}  // namespace vshell
