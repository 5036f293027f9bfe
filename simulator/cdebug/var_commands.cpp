// The watch-row commands of command files, "ra" and "la", and their recording form.
#include "simulator/cdebug/var_commands.h"

#include <cctype>

#include "screenkit/keys.h"
#include "screenkit/screen.h"
#include "simulator/cdebug/var_rows.h"
#include "simulator/shell/command_file.h"

namespace cdebug {

namespace {

const char* skip_blanks(const char* p) {
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}

// The word at p, matched without regard to case; p moves past it when it matches.
bool take_word(const char*& p, const char* word) {
  const char* q = p;
  for (; *word != '\0'; ++word, ++q) {
    if (std::toupper(static_cast<unsigned char>(*q)) != *word) return false;
  }
  p = q;
  return true;
}

bool at_separator(const char* p) { return *p == '\0' || *p == ',' || *p == ';' || *p == '\n' || *p == '\r'; }

// One width of the command's table: the global field's column and width, the local width.
struct width_choice {
  const char* word;
  int global_col, global_width, local_width;
  bool rest_of_line;  // skip the rest of the line up to ';' or its end
};

constexpr width_choice global_widths[] = {
    {"MAX", 4, 75, 1, false}, {"DEF", 41, 38, 38, false}, {"MIN", 77, 1, 75, false},
    {"3/4", 19, 60, 16, true}, {"1/4", 54, 25, 51, true}};
constexpr width_choice local_widths[] = {
    {"MAX", 78, 1, 75, false}, {"DEF", 41, 38, 38, false}, {"MIN", 4, 75, 1, false},
    {"3/4", 63, 16, 60, true}, {"1/4", 28, 51, 25, true}};

// "ra" (global) and "la" (local) from the command-file line.
int display_expression_command(c_session& c, bool global) {
  vshell::shell& s = c.sh;
  var_state& v = c.vars;
  const char* p = skip_blanks(s.cmd.ptr());
  const char* start = p;
  while (!at_separator(p)) ++p;
  std::string expression(start, p);
  while (!expression.empty() && (expression.back() == ' ' || expression.back() == '\t')) expression.pop_back();
  if (expression.empty()) {
    s.cmd.set_ptr(p);
    return 0;
  }
  local_variable_list& list = current_local_list(c);
  if (!global && list.lv_entries.empty()) {
    // No function has been entered: there is no local table to fill.
    s.cmd.set_ptr(p);
    message_and_wait(c, "Locals Are Not Created Until Function Entry Code Is Executed");
    return 1;
  }
  expression = cut_at_equals(expression);
  if (eval_for_window(c, expression, global ? global_request : local_request, true) != 0) {
    s.cmd.set_ptr(p);
    return 1;
  }
  // The row part.
  int entry = -1;
  bool row_part = false;
  if (*p == ',') {
    const char* q = skip_blanks(p + 1);
    if (take_word(q, "ROW")) {
      row_part = true;
      q = skip_blanks(q);
      if (*q == ':') q = skip_blanks(q + 1);
      if (take_word(q, "NEXT")) {
        q = skip_blanks(q);
        if (take_word(q, "ROW")) q = skip_blanks(q);
      } else if (*q >= '1' && *q <= '5') {
        entry = *q - '1';
        q = skip_blanks(q + 1);
      } else {
        s.cmd.set_ptr(q);
        message_and_wait(c, "Non-Existent Row Specification");
        return 1;
      }
      p = q;
    } else {
      // A comma followed by anything else is passed over with what follows it on the command
      // (a width without a row part is not seen): the command file goes on after it.
      while (*q != '\0' && *q != ';' && *q != '\n') ++q;
      p = q;
    }
  }
  std::span<variable_display_entry> table =
      global ? std::span<variable_display_entry>(v.global_variable_display) : std::span<variable_display_entry>(list.lv_entries);
  if (entry < 0) {
    for (std::size_t i = 0; i < table.size(); ++i) {
      if (!table[i].vd_active) {
        entry = static_cast<int>(i);
        break;
      }
    }
    if (entry < 0) {
      s.cmd.set_ptr(p);
      message_and_wait(c, global ? "Global Display Table Full" : "Local Display Table Full");
      return 1;
    }
  }
  // The window moves so that the entry shows.
  const int index = entry < watch_rows - 1 ? 0 : entry - (watch_rows - 1);
  const int row = entry - index;
  if (global) {
    v.global_variable_display_index = index;
  } else {
    list.lv_display_index = index;
  }
  const int own_field = (global ? cp_field::first_global_row : cp_field::first_local_row) + row;
  const int partner = (global ? cp_field::first_local_row : cp_field::first_global_row) + row;
  const std::string partner_text = row_text(c, partner);
  put_cp_field(c, own_field, " ");
  put_cp_field(c, partner, " ");
  // The width part, only after a row part.
  if (row_part && *p == ',') {
    const char* q = skip_blanks(p + 1);
    if (take_word(q, "WIDTH")) {
      q = skip_blanks(q);
      if (*q == ':') q = skip_blanks(q + 1);
      const width_choice* chosen = nullptr;
      for (const width_choice& w : global ? global_widths : local_widths) {
        if (take_word(q, w.word)) {
          chosen = &w;
          break;
        }
      }
      if (chosen == nullptr) {
        s.cmd.set_ptr(q);
        put_cp_field(c, partner, partner_text);
        message_and_wait(c, "Unknown Width Specification");
        return 1;
      }
      v.splits[static_cast<std::size_t>(row)] = {chosen->global_col, chosen->global_width, chosen->local_width};
      apply_split(c);
      if (chosen->rest_of_line) {
        while (*q != '\0' && *q != ';' && *q != '\n') ++q;
      } else {
        while (!at_separator(q)) ++q;
      }
    }
    p = q;
  }
  s.cmd.set_ptr(p);
  put_cp_field(c, partner, partner_text);
  store_entry(c, table[static_cast<std::size_t>(entry)], expression);
  if (global) {
    update_global_variables(c);
  } else {
    update_local_variable_display(c);
  }
  return 0;
}

// A prompt field read on the C screen: the text typed, false after ESC.
bool read_prompt(c_session& c, int field, std::string& text, bool highlighted) {
  if (!c.screen || !c.cp_panel) return false;
  screenkit::Panel& p = *c.cp_panel;
  c.screen->put(p, field, "");
  const screenkit::Field* f = p.field(field);
  const int saved = f ? f->attr : 0;
  if (highlighted) c.screen->set_attr(p, field, 2);
  c.screen->show(p, field);
  const int key = c.screen->read_field(p, field);
  if (highlighted) c.screen->set_attr(p, field, saved);
  text = c.screen->get(p, field);
  if (const std::size_t nl = text.find('\n'); nl != std::string::npos) text.erase(nl);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return !screenkit::key::is_escape(key) && key != screenkit::key::brk;
}

}  // namespace

int cf_display_c_global(c_session& c) { return display_expression_command(c, true); }

int cf_display_c_local(c_session& c) { return display_expression_command(c, false); }

void record_global_display(c_session& c, bool global) {
  if (!c.screen || !c.cp_panel) return;
  screenkit::Panel& p = *c.cp_panel;
  c.screen->show(p, var_field::record_frame);
  std::string expression, row, width;
  bool row_frame = false;
  bool ok = read_prompt(c, var_field::record_expression, expression, false);
  if (ok) {
    c.screen->show(p, var_field::record_row_frame);
    row_frame = true;
    ok = read_prompt(c, var_field::record_row, row, true) && read_prompt(c, var_field::record_width, width, true);
  }
  if (ok && c.hooks.record_command) {
    // What the command's reader takes: a row left empty is the next free one, and a width
    // left empty keeps the row's split (the part is left out).
    std::string operands = expression + ", Row :" + (row.empty() ? "Next" : row);
    if (!width.empty()) operands += ", Width :" + width;
    c.hooks.record_command(global ? "ra" : "la", operands, global ? "Display Global Expression" : "Display Local Expression");
  }
  if (row_frame) {
    c.screen->hide(p, var_field::record_width);
    c.screen->hide(p, var_field::record_row);
    c.screen->hide(p, var_field::record_row_frame);
  }
  c.screen->hide(p, var_field::record_expression);
  c.screen->hide(p, var_field::record_frame);
}

}  // namespace cdebug
