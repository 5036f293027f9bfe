// Menu engine: runs the bar and its pull-downs, calling the hooks in the order callers rely on.
#include "screenkit/menu.h"

#include <algorithm>
#include <cctype>
#include <deque>

namespace screenkit {
namespace {

// Runs a menu bar with pull-downs up to three levels deep. menu_key picks the bar entry from a hot
// key or a scripted path, Engine::run opens it, and run_pulldown calls itself for a submenu; the
// Outcome it returns tells the level above whether to stay open, close too or move along the bar.
// Hooks steer the run through shared state: a choice is stored in m.state before the processor
// gets its code, and m.preparing points at the open pull-down while its hooks run. Before a
// pull-down that has lines closes, the processor is called with -1.
enum class Outcome { back, close_all, move_left, move_right };

// A hot key of 0 matches nothing. Character keys match without regard to case; other keys must
// have the same code.
bool hot_matches(int hot, int k) {
  if (!hot) return false;
  if (hot == k) return true;
  const int c = key::char_of(k);
  return c > 0 && key::char_of(hot) > 0 && std::toupper(c) == std::toupper(key::char_of(hot));
}

struct Engine {
  Screen& s;
  MenuBlock& m;
  std::deque<int> path;  // scripted choices still to make

  const MenuBar& bar() const { return m.pcb->menu; }

  MenuReply call(int code) { return m.processor ? m.processor(code) : MenuReply::proceed; }

  void draw_bar(int selected) {
    const MenuBar& b = bar();
    s.put_chars(b.row, 0, std::string(grid_cols, ' '), b.attr);
    for (std::size_t i = 0; i < b.entries.size(); ++i) {
      const MenuDef& e = b.entries[i];
      const int attr = static_cast<int>(i) == selected ? b.select_attr : b.attr;
      s.put_chars(b.row, e.col, e.text, attr);
      // An hcol outside the text marks no letter, and the selected entry keeps a single colour.
      if (e.hcol >= 0 && e.hcol < static_cast<int>(e.text.size()) && static_cast<int>(i) != selected)
        s.put_chars(b.row, e.col + e.hcol, e.text.substr(static_cast<std::size_t>(e.hcol), 1), b.hot_attr);
    }
  }

  void draw(const PullDown& pd, CellGrid::LayerId layer, Rect r) {
    CellGrid& g = s.grid();
    const MenuBar& b = bar();
    g.box(layer, r, b.attr);
    for (std::size_t i = 0; i < pd.lines.size(); ++i) {
      std::string t = pd.lines[i];
      t.resize(static_cast<std::size_t>(r.width - 2), ' ');
      const int row = r.row + 1 + static_cast<int>(i);
      const bool cur = static_cast<int>(i) == pd.current;
      g.write(layer, row, r.col + 1, t, cur ? b.select_attr : b.attr);
      const int hc = pd.hcol[i];
      if (hc >= 0 && hc < r.width - 2 && !cur)
        g.write(layer, row, r.col + 1 + hc, t.substr(static_cast<std::size_t>(hc), 1), b.hot_attr);
    }
  }

  // Built afresh at each opening, so what the hooks change in the pull-down lasts only until it
  // closes.
  static PullDown build(const std::vector<MenuDef>& defs, int level) {
    PullDown pd;
    pd.level = level;
    for (const auto& d : defs) {
      pd.lines.push_back(d.text);
      pd.hot.push_back(d.hot);
      pd.hcol.push_back(d.hcol);
      pd.codes.push_back(d.code);
    }
    return pd;
  }

  // A choice clears the levels below it: after item 2, sub 3, choosing item 4 leaves item 4, sub
  // 0, subsub 0.
  void set_choice(int level, int n) {
    if (level == 1) m.state.item = n, m.state.sub = 0, m.state.subsub = 0;
    if (level == 2) m.state.sub = n, m.state.subsub = 0;
    if (level == 3) m.state.subsub = n;
  }

  // Close a pull-down through processor(-1); false when the processor keeps it open.
  bool may_close(bool input_ended) {
    // The processor is called even when the input has ended, but its refusal no longer counts;
    // otherwise the menu would wait on for keys that can't come.
    return call(-1) != MenuReply::keep_open || input_ended;
  }

  Outcome run_pulldown(const std::vector<MenuDef>& defs, int level, int row, int col) {
    PullDown pd = build(defs, level);
    PullDown* outer = m.preparing;
    m.preparing = &pd;
    // Runs before the box is first placed, so lines the hook adds or changes count towards its
    // size.
    if (m.prepare) m.prepare();
    CellGrid::LayerId layer = 0;
    Rect r;
    // The box is as wide as its longest line plus the frame and is pushed back onto the grid: a
    // width of 12 wanted at column 75 starts at 80 - 12 = 68. The layer is replaced only when the
    // size changes, as after a hook has altered the lines.
    auto place = [&] {
      int width = 4;
      for (const auto& l : pd.lines) width = std::max(width, static_cast<int>(l.size()) + 2);
      width = std::min(width, grid_cols);
      const int height = std::min(static_cast<int>(pd.lines.size()) + 2, grid_rows);
      Rect want{std::clamp(row, 0, grid_rows - height), std::clamp(col, 0, grid_cols - width), height, width};
      if (!layer || want.width != r.width || want.height != r.height) {
        if (layer) s.grid().pop(layer);
        r = want;
        layer = s.grid().push(r, "menu");
      }
    };
    Outcome out = Outcome::back;
    while (true) {
      if (pd.lines.empty()) break;
      // The hooks may have changed the lists; keep them the same length.
      const std::size_t n = pd.lines.size();
      pd.hot.resize(n, 0);
      pd.hcol.resize(n, -1);
      pd.codes.resize(n, 0);
      pd.current = std::clamp(pd.current, 0, static_cast<int>(pd.lines.size()) - 1);
      place();
      draw(pd, layer, r);
      int chosen = -1;
      bool ended = false;
      if (!path.empty()) {
        // Scripted numbers count from 1, so 2 picks index 1. A number past the last line drops the
        // rest of the path, and the menu goes on with ordinary keys.
        chosen = path.front() - 1;
        path.pop_front();
        if (chosen >= static_cast<int>(pd.lines.size())) chosen = -1, path.clear();
        if (chosen < 0) continue;
      } else {
        const int k = s.get_key();
        ended = k == key::end_of_input;
        if (k == key::up) {
          // Adding size - 1 steps back without a negative remainder: with 4 lines, 0 becomes 3 % 4
          // = 3.
          pd.current = (pd.current + static_cast<int>(pd.lines.size()) - 1) % static_cast<int>(pd.lines.size());
          continue;
        }
        if (k == key::down) {
          pd.current = (pd.current + 1) % static_cast<int>(pd.lines.size());
          continue;
        }
        if (k == key::enter) {
          // Enter and hot keys only set `chosen`; the choice itself is carried out below, in
          // common with scripted ones.
          chosen = pd.current;
        } else if (key::is_escape(k) || k == key::menu_leave || k == key::brk ||
                   k == key::left || (k == key::right && level == 1)) {
          if (!may_close(ended)) continue;
          // Left goes along the bar only from level 1; deeper down it returns to the level above,
          // as ESC does. Right closes only at level 1 and is otherwise tried as a hot key.
          if (k == key::menu_leave || k == key::brk) out = Outcome::close_all;
          else if (level == 1 && k == key::left) out = Outcome::move_left;
          else if (level == 1 && k == key::right) out = Outcome::move_right;
          else out = Outcome::back;
          break;
        } else {
          for (std::size_t i = 0; i < pd.hot.size() && chosen < 0; ++i)
            if (hot_matches(pd.hot[i], k)) chosen = static_cast<int>(i);
          if (chosen < 0) {
            if (pd.key_exit && pd.key_exit(k) == KeyExitReply::close_menu) {
              // Passing true means the processor is told of the closing but can't prevent it.
              if (!may_close(true)) continue;
              out = Outcome::close_all;
              break;
            }
            continue;
          }
        }
      }
      pd.current = chosen;
      // Must come before the processor call, so that the processor finds the new choice in
      // m.state.
      set_choice(level, chosen + 1);
      const MenuReply res = call(pd.codes[static_cast<std::size_t>(chosen)]);
      if (res == MenuReply::keep_open) continue;
      bool close = true;
      // Submenus come from the definitions by index, so a line that a hook added past their end
      // has none. A reply of close_menu skips the submenu.
      if (res != MenuReply::close_menu && static_cast<std::size_t>(chosen) < defs.size() &&
          !defs[static_cast<std::size_t>(chosen)].items.empty() && level < 3) {
        const Outcome child = run_pulldown(defs[static_cast<std::size_t>(chosen)].items, level + 1,
                                           r.row + 1 + chosen, r.col + r.width - 1);
        m.preparing = &pd;
        // A submenu left with ESC or Left keeps this pull-down open; one that ended with a choice
        // closes it as well, if the processor agrees.
        close = child == Outcome::close_all;
      }
      if (!close) continue;
      if (!may_close(ended)) continue;
      out = Outcome::close_all;
      break;
    }
    if (layer) s.grid().pop(layer);
    m.preparing = outer;
    return out;
  }

  void run(int entry) {
    const auto count = static_cast<int>(bar().entries.size());
    while (entry >= 0 && entry < count) {
      const MenuDef& e = bar().entries[static_cast<std::size_t>(entry)];
      m.state = {entry + 1, 0, 0, 0};
      draw_bar(entry);
      // The entry's own code is sent before its pull-down opens. An entry without items is
      // finished with that call.
      if (call(e.code) == MenuReply::close_menu || e.items.empty()) break;
      const Outcome o = run_pulldown(e.items, 1, bar().row + 1, e.col);
      if (o != Outcome::move_left && o != Outcome::move_right) break;
      // Moving along the bar passes over entries without a pull-down.
      const int step = o == Outcome::move_left ? count - 1 : 1;
      for (int i = 0; i < count; ++i) {
        entry = (entry + step) % count;
        if (!bar().entries[static_cast<std::size_t>(entry)].items.empty()) break;
      }
    }
    // The way out is the same for each end of the loop: the bar loses its selection and preparing
    // is cleared before the exit hook runs.
    draw_bar(-1);
    m.preparing = nullptr;
    if (m.exit) m.exit();
  }
};

}  // namespace

void menu_init(MenuBlock& m) {
  m.state = {};
  m.preparing = nullptr;
}

void menu_draw_bar(Screen& s, MenuBlock& m) {
  if (!m.pcb) return;
  Engine{s, m, {}}.draw_bar(-1);
}

// Returns 1 when the key was used up by the menu and 0 when the caller should handle it, as it
// also does without a bar or entries.
int menu_key(Screen& s, MenuBlock& m, int k) {
  if (!m.pcb || m.pcb->menu.entries.empty()) return 0;
  const auto& entries = m.pcb->menu.entries;
  Engine e{s, m, {}};
  if (k == key::menu_script) {
    std::vector<int> p = s.backend() ? s.backend()->take_menu_path() : std::vector<int>{};
    // The path has been taken from the backend by now, so an unusable one still counts as handled.
    if (p.empty() || p[0] > static_cast<int>(entries.size())) return 1;
    // The first number names the bar entry and the rest wait for the pull-downs: {2, 3, 1} runs
    // entry index 1 with 3 and 1 still to choose.
    e.path.assign(p.begin() + 1, p.end());
    e.run(p[0] - 1);
    return 1;
  }
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (hot_matches(entries[i].hot, k)) {
      e.run(static_cast<int>(i));
      return 1;
    }
  return 0;
}

}  // namespace screenkit
