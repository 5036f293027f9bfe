// Fields and forms: put and get texts, show and take down, field input and form navigation.
#include <algorithm>
#include <cctype>

#include "screenkit/line_editor.h"
#include "screenkit/screen.h"

namespace screenkit {
namespace {

// Quotes a text so that it stays on one transcript line: a line break is written as backslash and
// n, and quotes and backslashes get a backslash before them.
std::string escaped(std::string_view s) {
  std::string q = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') q += '\\';
    if (c == '\n') q += "\\n";
    else q += c;
  }
  return q + "\"";
}

// A field's skip mark counts only while its panel has skipping switched on.
bool skipped(const Panel& p, const Field& f) { return p.skip_on && f.skip; }

// Built-in character checks by the field's validation; may change the character.
bool valid_char(const Field& f, int& ch) {
  // Only upper changes the character, so the caller must use ch as it stands after the call.
  switch (f.valid) {
    case Validation::hex: return std::isxdigit(ch) != 0;
    case Validation::dec: return std::isdigit(ch) != 0;
    case Validation::upper: ch = std::toupper(ch); return true;
    case Validation::any: return true;
  }
  return true;
}

}  // namespace

// The overlay tag is built from the panel's address and the field number. A panel must therefore
// stay at one address while its fields are shown; a copy or a moved panel would not find them.
std::string Screen::owner_of(const Panel& p, int field) {
  return "field:" + std::to_string(reinterpret_cast<std::uintptr_t>(&p)) + ":" + std::to_string(field);
}

// A frame lies outside the text area: row 5, column 10, height 3, width 20 gives {4, 9, 5, 22}.
Rect Screen::outer_rect(const Field& f) {
  Rect r{f.row, f.col, f.height, f.width};
  if (f.frame || f.kind == FieldKind::frame) r = {r.row - 1, r.col - 1, r.height + 2, r.width + 2};
  return r;
}

void Screen::put(Panel& p, int field, std::string_view text) {
  Field* f = p.field(field);
  if (!f) return;
  std::vector<std::string> lines;
  std::size_t pos = 0;
  // Splits at line breaks and keeps empty pieces: "a\nb" gives two lines, an empty text gives one
  // empty line, and a final line break adds an empty line.
  while (true) {
    auto nl = text.find('\n', pos);
    lines.emplace_back(text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos));
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
  // Fills up to the field's height but does not cut; extra lines are stored though draw_field
  // shows only the first height lines.
  if (static_cast<int>(lines.size()) < f->height) lines.resize(static_cast<std::size_t>(f->height));
  f->lines = std::move(lines);
  f->cursor = f->scroll = 0;
  if (headless()) log("PUT " + p.name + "." + std::to_string(field) + " " + escaped(text));
  if (is_shown(p, field)) draw_field(p, *f, false);
}

std::string Screen::get(const Panel& p, int field) const {
  const Field* f = p.field(field);
  if (!f) return {};
  // Empty lines at the end are left out, so the padding added by put does not come back. Empty
  // lines in the middle are kept.
  std::size_t n = f->lines.size();
  while (n > 1 && f->lines[n - 1].empty()) --n;
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += (i ? "\n" : "") + f->lines[i];
  return s;
}

void Screen::put_line(Panel& p, int field, int line, std::string_view text) {
  Field* f = p.field(field);
  // Lines beyond the visible height may be stored, up to index 31999 unless the field itself is
  // higher.
  if (!f || line < 0 || line >= std::max(f->height, 32000)) return;
  // Any gap between the old end and this line is filled with empty lines.
  if (static_cast<int>(f->lines.size()) <= line) f->lines.resize(static_cast<std::size_t>(line) + 1);
  f->lines[static_cast<std::size_t>(line)] = std::string(text);
  if (headless())
    log("PUT " + p.name + "." + std::to_string(field) + "." + std::to_string(line) + " " + escaped(text));
  if (is_shown(p, field)) draw_field(p, *f, false);
}

std::string Screen::get_line(const Panel& p, int field, int line) const {
  const Field* f = p.field(field);
  return f ? f->line(line) : std::string();
}

bool Screen::is_shown(const Panel& p, int field) const { return grid_.find(owner_of(p, field)) != 0; }

void Screen::draw_field(const Panel& p, const Field& f, bool editing) {
  // Without an overlay of its own the field is drawn into whichever layer is visible at each cell;
  // that is how Display::refresh can draw a field that was not pushed.
  CellGrid::LayerId layer = grid_.find(owner_of(p, f.number));
  auto write = [&](int row, int col, std::string_view text, int attr) {
    if (layer) grid_.write(layer, row, col, text, attr);
    else grid_.write_visible(row, col, text, attr);
  };
  if (f.frame || f.kind == FieldKind::frame) {
    Rect o = outer_rect(f);
    std::string top = "+" + std::string(static_cast<std::size_t>(f.width), '-') + "+";
    if (!f.title.empty() && f.width >= 3) {
      std::string t = " " + f.title.substr(0, static_cast<std::size_t>(f.width - 2)) + " ";
      top.replace(1 + (static_cast<std::size_t>(f.width) - t.size()) / 2, t.size(), t);
    }
    write(o.row, o.col, top, f.attr);
    for (int i = 0; i < f.height; ++i) {
      write(f.row + i, o.col, "|", f.attr);
      write(f.row + i, o.col + o.width - 1, "|", f.attr);
    }
    write(o.row + o.height - 1, o.col, "+" + std::string(static_cast<std::size_t>(f.width), '-') + "+", f.attr);
  }
  // Only the text takes the highlight; the frame keeps the plain attribute during editing.
  const int attr = editing ? f.highlight_attr() : f.attr;
  for (int i = 0; i < f.height; ++i) {
    std::string t = f.line(i);
    // scroll counts columns, not lines: with a scroll of 3, "ABCDE" is drawn as "DE". The padding
    // to full width wipes out what a longer text left behind.
    t = static_cast<int>(t.size()) > f.scroll ? t.substr(static_cast<std::size_t>(f.scroll)) : std::string();
    t.resize(static_cast<std::size_t>(f.width), ' ');
    write(f.row + i, f.col, t, attr);
  }
}

void Screen::show(Panel& p, int field, Display how) {
  Field* f = p.field(field);
  if (!f || skipped(p, *f)) return;
  const std::string owner = owner_of(p, field);
  // The overlay is pushed once at most, so showing a field again redraws it and one hide is still
  // enough to remove it.
  if (how != Display::refresh && !grid_.find(owner)) grid_.push(outer_rect(*f), owner);
  draw_field(p, *f, how == Display::edit);
  if (headless() && how != Display::refresh) {
    if (f->message) {
      for (int i = 0; i < f->height; ++i) {
        if (f->line(i).empty()) continue;
        log("MSG " + escaped(f->line(i)));
        // Prompts go into the transcript but are not passed on as messages.
        if (backend_ && !f->prompt) backend_->message(f->line(i));
      }
    } else {
      log("SHOW " + p.name + "." + std::to_string(field));
    }
  }
}

void Screen::hide(Panel& p, int field) {
  // A field that is not shown has no overlay, so hiding it does nothing. Its text stays in the
  // panel.
  if (auto id = grid_.find(owner_of(p, field))) grid_.pop(id);
}

void Screen::show_panel(Panel& p, Display how) {
  for (int n : p.range_fields()) show(p, n, how);
}

void Screen::hide_panel(Panel& p) {
  auto fields = p.range_fields();
  for (auto it = fields.rbegin(); it != fields.rend(); ++it) hide(p, *it);
}

bool Screen::show_group(Panel& p, std::string_view group, Display how) {
  const Group* g = p.group(group);
  if (!g) return false;
  // The group gets one transcript line, which is why the loop below draws the fields itself
  // instead of calling show, which would log each one.
  if (headless()) log("SHOW " + p.name + "." + std::string(group));
  for (int n : g->fields) {
    Field* f = p.field(n);
    if (!f || skipped(p, *f)) continue;
    const std::string owner = owner_of(p, n);
    if (how != Display::refresh && !grid_.find(owner)) grid_.push(outer_rect(*f), owner);
    draw_field(p, *f, how == Display::edit);
  }
  return true;
}

bool Screen::hide_group(Panel& p, std::string_view group) {
  const Group* g = p.group(group);
  if (!g) return false;
  for (auto it = g->fields.rbegin(); it != g->fields.rend(); ++it) hide(p, *it);
  return true;
}

void Screen::set_geometry(Panel& p, int field, int col, int width) {
  Field* f = p.field(field);
  if (!f) return;
  const bool shown = is_shown(p, field);
  // An overlay's rectangle is fixed when it is pushed, so the old one is removed and a new one
  // made after the change. The field comes back on top of the other overlays.
  if (shown) hide(p, field);
  const int margin = (f->frame || f->kind == FieldKind::frame) ? 1 : 0;
  // The column is settled first because the width limit depends on it. On 80 columns a framed
  // field ends at column 78 at most, where its width is 1 and the right frame falls in column 79.
  f->col = std::clamp(col, margin, grid_cols - 1 - margin);
  f->width = std::clamp(width, 1, grid_cols - margin - f->col);
  if (shown) {
    grid_.push(outer_rect(*f), owner_of(p, field));
    draw_field(p, *f, false);
  }
}

void Screen::set_attr(Panel& p, int field, int attr) {
  Field* f = p.field(field);
  if (!f) return;
  f->attr = attr & 0xFF;
  if (is_shown(p, field)) draw_field(p, *f, false);
}

int Screen::read_field(Panel& p, int field) {
  Field* f = p.field(field);
  // Cleared before any early return, so read_form cannot follow a target left by an earlier read.
  arrow_target_ = 0;
  if (!f) return key::esc;
  // A skipped field answers as if Enter had been pressed, which lets a caller move on.
  if (skipped(p, *f)) return key::field_enter;
  p.current_field = field;
  return f->kind == FieldKind::choice ? read_choice(p, *f) : read_one(p, *f);
}

// Edits the first line of the field only. The editor holds the working text, and each accepted key
// is copied back to the field before it is drawn again.
int Screen::read_one(Panel& p, Field& f) {
  // A field that is read without being shown first gets its overlay here, and it stays up after
  // the read.
  if (!grid_.find(owner_of(p, f.number))) grid_.push(outer_rect(f), owner_of(p, f.number));
  if (f.lines.empty()) f.lines.resize(1);
  LineEditor ed;
  ed.text = f.lines[0];
  ed.width = f.width;
  ed.limit = std::max(f.edit_limit(), 1);
  ed.cursor = 0;
  ed.scroll = 0;
  // A text that fills its field is overtyped in place (a register's two digits); a shorter one
  // is replaced by the first character typed, so nothing typed is glued onto it.
  ed.replace_on_type = !ed.text.empty() && static_cast<int>(ed.text.size()) < ed.limit;
  if (f.read_cursor >= 0) {
    // A read that goes on where an earlier one left off edits the text in place.
    ed.cursor = f.read_cursor;
    ed.replace_on_type = false;
    // The saved position serves one read; the next one starts at the beginning again.
    f.read_cursor = -1;
  }
  ed.settle();
  // Copies the editor's state into the field, since draw_field and the check hooks work on the
  // field and not on the editor.
  auto sync = [&] {
    f.lines[0] = ed.text;
    f.cursor = ed.cursor;
    f.scroll = ed.scroll;
  };
  sync();
  int ending = 0;
  while (!ending) {
    draw_field(p, f, true);
    place_cursor(f.row, f.col + ed.cursor - ed.scroll);
    int k = get_key();
    // Exhausted input counts as Escape, so a read can end when no more keys come.
    if (k == key::end_of_input) k = key::esc;
    // The hook sees the key first, even Escape or Enter, and a refused key has no effect at all.
    if (f.key_check && f.key_check(f, k) == KeyVerdict::refuse) continue;
    if (key::is_escape(k) || k == key::brk) {
      // Leaving by Escape does not bring the old text back; what was typed so far stays in the
      // field.
      ending = k;
      break;
    }
    if (k == key::enter) {
      ending = key::field_enter;
      break;
    }
    if (key::is_printable(k)) {
      int c = key::char_of(k);
      // A field's own char_check takes the place of the built-in validation; the two are not
      // combined.
      if (f.char_check ? !f.char_check(f, c) : !valid_char(f, c)) continue;
      // Encoded again because the check may have changed the character: 'a' in a field with
      // Validation::upper goes on as 'A'.
      k = key::ch(static_cast<unsigned char>(c));
    }
    // When the editor answers exit, the key itself becomes the result, so the caller can tell how
    // the field was left.
    if (ed.key(k) == LineEditor::Result::exit) ending = k;
    sync();
  }
  sync();
  // Leave the edited text at its start, as a display would show it.
  f.scroll = 0;
  draw_field(p, f, false);
  place_cursor(0, 0, false);
  const int hook_key = ending == key::field_enter ? key::enter : ending;
  // The hook is asked after the text has been stored, for Enter and for the codes from key::left
  // to key::down. Its answer waits in arrow_target_ for read_form.
  if (arrow_hook && (hook_key == key::enter || (hook_key >= key::left && hook_key <= key::down)))
    arrow_target_ = arrow_hook(f, hook_key);
  return ending;
}

int Screen::read_choice(Panel& p, Field& f) {
  if (!grid_.find(owner_of(p, f.number))) grid_.push(outer_rect(f), owner_of(p, f.number));
  // With nothing to choose from, the field is read as plain text; this also keeps n above 0 for
  // the remainders below.
  if (f.choices.empty()) return read_one(p, f);
  if (f.lines.empty()) f.lines.resize(1);
  auto at = std::find(f.choices.begin(), f.choices.end(), f.lines[0]);
  // A text that is not among the choices starts at the first one and is replaced by it.
  std::size_t i = at == f.choices.end() ? 0 : static_cast<std::size_t>(at - f.choices.begin());
  const std::size_t n = f.choices.size();
  int ending = 0;
  while (!ending) {
    f.lines[0] = f.choices[i];
    draw_field(p, f, true);
    int k = get_key();
    if (k == key::end_of_input) k = key::esc;
    if (f.key_check && f.key_check(f, k) == KeyVerdict::refuse) continue;
    if (k == key::ch(' ') || k == key::right) {
      i = (i + 1) % n;
    } else if (k == key::left) {
      // Adding n first keeps the unsigned index from going below zero: with three choices, Left
      // from 0 gives (0 + 3 - 1) % 3 = 2.
      i = (i + n - 1) % n;
    } else if (key::is_printable(k)) {
      // A typed character selects by a choice's first non-blank character, ignoring case; with no
      // match the choice stays.
      const int c = std::toupper(key::char_of(k));
      for (std::size_t j = 0; j < n; ++j) {
        auto first = f.choices[j].find_first_not_of(' ');
        if (first != std::string::npos && std::toupper(static_cast<unsigned char>(f.choices[j][first])) == c) i = j;
      }
    } else {
      ending = k == key::enter ? key::field_enter : k;
    }
  }
  f.lines[0] = f.choices[i];
  draw_field(p, f, false);
  const int hook_key = ending == key::field_enter ? key::enter : ending;
  // Left and Right change the choice in this kind of field, so only Enter, Up and Down reach the
  // hook.
  if (arrow_hook && (hook_key == key::enter || hook_key == key::up || hook_key == key::down))
    arrow_target_ = arrow_hook(f, hook_key);
  return ending;
}

// Runs the fields in a loop until Escape or a break; Enter on the last field goes round to the
// first instead of ending the form.
int Screen::read_form(Panel& p, std::span<const int> fields) {
  // Fields that do not exist or are skipped are left out once, at the start, so changes to the
  // skip marks during the form do not alter the order.
  std::vector<int> order;
  for (int n : fields)
    if (const Field* f = p.field(n); f && !skipped(p, *f)) order.push_back(n);
  if (order.empty()) return key::esc;
  const auto count = static_cast<int>(order.size());
  auto pos_of = [&](int number) {
    auto it = std::find(order.begin(), order.end(), number);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
  };
  // Starts again at the panel's current field if it is in the list, otherwise at the first.
  int at = std::max(pos_of(p.current_field), 0);
  while (true) {
    const int k = read_field(p, order[static_cast<std::size_t>(at)]);
    if (key::is_escape(k) || k == key::brk) return k == key::brk ? k : key::esc;
    // A target the skip list hides is passed over the same way.
    int target = arrow_target_;
    const int hook_key = k == key::field_enter ? key::enter : k;
    // While the target is not in the list, the hook is asked again from that field with the same
    // key. The hop limit ends a chain of hidden fields that leads back to itself.
    for (int hops = 0; target > 0 && pos_of(target) < 0 && arrow_hook && hops < 10000; ++hops) {
      Field* hidden = p.field(target);
      if (!hidden) break;
      target = arrow_hook(*hidden, hook_key);
    }
    // A usable target goes before the list order. Otherwise the keys step and wrap: in {1, 2, 4},
    // Tab on field 4 gives (2 + 1) % 3 = 0, field 1. Any other key reads the same field again.
    if (target > 0 && pos_of(target) >= 0) {
      at = pos_of(target);
    } else if (k == key::field_enter || k == key::tab || k == key::right || k == key::down) {
      at = (at + 1) % count;
    } else if (k == key::left || k == key::up || k == key::backtab) {
      at = (at + count - 1) % count;
    }
    p.current_field = order[static_cast<std::size_t>(at)];
  }
}

}  // namespace screenkit
