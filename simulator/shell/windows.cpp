// Display windows on the assembly screen: a scrolling list, the limits box, the delays and the trap rows.
#include "simulator/shell/windows.h"

#include "screenkit/list_window.h"
#include "simulator/shell/panel_fields.h"
#include "simulator/shell/shell.h"

namespace vshell {

namespace {

// Waits for ESC (or the end of the keys, or a break).
void wait_for_escape(shell& s) {
  // Other keys are read and dropped, so the fields the caller has shown stay up until an escape or
  // a break arrives. The caller hides them after the return.
  for (;;) {
    const int k = s.screen.get_key();
    if (screenkit::key::is_escape(k) || k == screenkit::key::brk) return;
  }
}

}  // namespace

std::string center_text(std::string_view text, int width) {
  const int len = static_cast<int>(text.size());
  // The test keeps a negative difference from turning into a huge unsigned count. An odd blank
  // goes to the right: "abc" in width 8 gets (8 - 3) / 2 = 2 before it and 3 after. A text longer
  // than the width comes back whole.
  std::string out(len < width ? static_cast<std::size_t>((width - len) / 2) : 0, ' ');
  out += text;
  if (static_cast<int>(out.size()) < width) out.resize(static_cast<std::size_t>(width), ' ');
  return out;
}

void show_text_window(shell& s, const std::string& title, const std::vector<std::string>& lines) {
  if (!s.pnl.loaded) return;
  screenkit::Panel& p = s.pnl.vsim_pcb;
  if (screenkit::Field* f = p.field(fields::list)) f->title = title;
  // The window only points at the caller's lines and the panel, so both must stay alive until
  // list_run returns.
  screenkit::ListWindow w;
  w.lines = &lines;
  w.panel = &p;
  w.field = fields::list;
  screenkit::list_run(s.screen, w);
  s.screen.hide(p, fields::list);
}

void show_limits_window(shell& s, const std::string& title, const std::string& low, const std::string& high,
                        const std::string& space) {
  if (!s.pnl.loaded) return;
  screenkit::Panel& p = s.pnl.vsim_pcb;
  if (screenkit::Field* f = p.field(fields::limits_frame)) f->title = title;
  s.screen.put(p, fields::limit_low, low);
  s.screen.put(p, fields::limit_high, high);
  s.screen.put(p, fields::limit_space, space);
  for (int f : {fields::limits_frame, fields::limit_low, fields::limit_high, fields::limit_space}) s.screen.show(p, f);
  wait_for_escape(s);
  // Taken down in the reverse of the order shown, so the frame outlasts the values in it.
  for (int f : {fields::limit_space, fields::limit_high, fields::limit_low, fields::limits_frame}) s.screen.hide(p, f);
}

void show_interrupt_delays(shell& s, const std::vector<std::string>& lines) {
  if (!s.pnl.loaded) return;
  screenkit::Panel& p = s.pnl.vsim_pcb;
  for (std::size_t i = 0; i < lines.size(); ++i) s.screen.put_line(p, fields::interrupt_delays, static_cast<int>(i), lines[i]);
  s.screen.show(p, fields::interrupt_delays);
  wait_for_escape(s);
  s.screen.hide(p, fields::interrupt_delays);
}

void show_trap_window(shell& s, const std::vector<std::vector<std::string>>& rows) {
  if (!s.pnl.loaded) return;
  screenkit::Panel& p = s.pnl.vsim_pcb;
  std::vector<int> shown{fields::trap_frame};
  s.screen.show(p, fields::trap_frame);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size() && c < 4; ++c) {
      // Field numbers run on row by row, four to a row: row 2, column 3 is trap_row + 11. A fifth
      // text would land in the next row's first field, hence the limit on c.
      const int f = fields::trap_row + static_cast<int>(4 * r + c);
      s.screen.put(p, f, rows[r][c]);
      s.screen.show(p, f);
      shown.push_back(f);
    }
  }
  wait_for_escape(s);
  // Only fields that were shown are hidden, the frame last; a short row leaves its other fields
  // untouched.
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) s.screen.hide(p, *it);
}

}  // namespace vshell
