// The variable list windows ("dg", "mg", "dl", "ml" and the rows' pick list), their structure windows and value editing.
#include "simulator/cdebug/var_windows.h"

#include <algorithm>

#include "screenkit/keys.h"
#include "screenkit/list_window.h"
#include "screenkit/screen.h"
#include "simulator/cdebug/array_window.h"
#include "simulator/cdebug/c_text.h"
#include "simulator/cdebug/expr_walk.h"
#include "simulator/cdebug/row_editor.h"
#include "simulator/cdebug/value_texts.h"
#include "simulator/cdebug/var_commands.h"
#include "simulator/cdebug/var_rows.h"
#include "simulator/machine/access.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/target_access.h"
#include "simulator/shell/display_texts.h"

namespace cdebug {

namespace {

namespace key = screenkit::key;
namespace storage = vshell::storage;
namespace type_flag = vshell::type_flag;
using vcdebug::c_format;
using vshell::symbol_record;

// The contents column of a list line (where the value text stands) and its width.
constexpr int contents_column = 44;
// variable_columns makes the fixed part of a line from 34 characters of name, 9 of address and 1
// blank, so the value starts at column 44 and takes 15. The format strings, the headings and both
// constants have to change together, because F4 edits the value by column.
constexpr int contents_width = 15;

// The help texts run far beyond the 76 columns the auto scroll counts as visible, and the key is
// named again near the right end so that it also shows after scrolling.
constexpr const char* help_left_display =
    " F1 - Auto Scroll Left                           F3 - Exit Variable Display                                     "
    "                        F1 - Auto Scroll Left";
constexpr const char* help_left_modify =
    " F1 - Auto Scroll Left                        F3 - Exit Variable Display                                        "
    "                        F1 - Auto Scroll Left";
constexpr const char* help_right_display =
    " F2 - Auto Scroll Right                                                                                         "
    "                        F2 - Auto Scroll Right";
constexpr const char* help_right_modify =
    " F2 - Auto Scroll Right                       F4 - Modify Variable Contents                                     "
    "                       F2 - Auto Scroll Right";
// The titles stand over the columns that variable_columns and list_address lay out, and scroll
// sideways with them.
constexpr const char* list_heading =
    " Variable                           Address      Contents          Type                      Additional "
    "Information                                            ";
constexpr const char* structure_help_left =
    " F1 - Auto Scroll Left                        F3 - Exit Variable Display                                        "
    "                            F1 - Auto Scroll Left";
// Used instead of structure_help_left when f5_index_modify_active is set, that is, when the window
// shows one element of an array of structures.
constexpr const char* structure_help_left_index =
    " F1 - Auto Scroll Left    F5 - Modify Index   F3 - Exit Variable Display                                        "
    "                            F1 - Auto Scroll Left";
constexpr const char* structure_help_right_modify =
    " F2 - Auto Scroll Right                       F4 - Modify Variable Contents                                     "
    "                               F2 - Auto Scroll Right";
constexpr const char* structure_help_right_display =
    " F2 - Auto Scroll Right                                                                                         "
    "                               F2 - Auto Scroll Right";
constexpr const char* structure_heading =
    " Structure Member                   Address      Contents          Type                 Offset                     "
    "Additional Information                              ";
constexpr const char* local_structure_heading =
    " Structure Member                   Address      Contents          Type                  Offset                    "
    "Additional Information                              ";

// These flags are independent bits: a pointer to a structure has both the structure and the
// pointer bit, and an array of structures has structure and array. Callers therefore test
// combinations, and the order of their tests matters.
bool is_structure(const symbol_record& sym) { return (sym.sym_type_flags & type_flag::structure) != 0; }
bool is_pointer(const symbol_record& sym) { return (sym.sym_type_flags & type_flag::pointer) != 0; }
bool is_array(const symbol_record& sym) { return (sym.sym_type_flags & type_flag::array) != 0; }
bool is_local_symbol(const symbol_record& sym) { return (sym.sym_storage & storage::local) != 0; }

// The name of a list line: from its second character up to the first blank.
std::string line_name(const std::string& line) {
  // The name is the link from a displayed line back to its symbol, since sorting moves the lines.
  // " count    0012" finds the blank at 6 and yields "count". A name longer than its 33 columns
  // still ends at a blank, because the address text after it begins with one.
  if (line.size() < 2) return {};
  const std::size_t end = line.find(' ', 1);
  return line.substr(1, end == std::string::npos ? std::string::npos : end - 1);
}

// " %-33s" + address + " %15s" + "  %-25s": the columns every variable line starts with.
std::string variable_columns(c_session& c, const symbol_record& sym, std::uint32_t address, const std::string& value) {
  std::string line = c_format(" %-33s", sym.sym_name.c_str());
  line += list_address(c, address, (sym.sym_attr1 & 0x01) != 0);
  // An array has no single value to show, but the blank is still padded to 15 characters so that
  // the type column keeps its place.
  line += c_format(" %15s", is_array(sym) ? " " : value.c_str());
  line += c_format("  %-25s", vcdebug::convert_variable_type(c.ev, sym).c_str());
  return line;
}

// A variable's line; false after the message of a missing template.
bool variable_line(c_session& c, const symbol_record& sym, std::uint32_t address, std::string& line) {
  // The columns are written to the caller's line before the template is looked up, so after a
  // false return the line is incomplete and has to be dropped.
  line = variable_columns(c, sym, address, vcdebug::convert_variable_value(c.ev, sym));
  if (is_structure(sym)) {
    const vshell::structure_template* t = vcdebug::symbol_template(c.ev, sym);
    if (t == nullptr) {
      vcdebug::undefined_template_message(c.ev, sym);
      return false;
    }
    line += c_format("Structure Type -> %s   ", t->tmpl_name.c_str());
  }
  return true;
}

// Which window lists what: the record of a line's name.
const symbol_record* find_line_symbol(c_session& c, const std::string& name) {
  var_state& v = c.vars;
  const vshell::symbol_tables& t = c.sh.symbols;
  const symbol_record* sym = nullptr;
  // A set current_template_ptr means that a structure window is on screen, so the name is searched
  // among its members and not among variables. display_structures sets and restores this pointer
  // around its window, which keeps the search matched to the lines shown.
  if (v.current_template_ptr) {
    sym = vshell::find_structure_member(*v.current_template_ptr, name);
    if (sym == nullptr) message_and_wait(c, "Undefined Structure Member ->'" + name + "'");
    return sym;
  }
  if (v.processing_locals_flag) {
    // Automatic locals are tried before the function's statics; below, file statics are tried
    // before globals, so the narrower scope wins where a name occurs in both.
    sym = vshell::find_local(t, name);
    if (sym == nullptr) sym = vshell::find_static(t, name);
  } else {
    sym = vshell::find_file_static(t, name);
    if (sym == nullptr) sym = vshell::find_symbol(t, name);
  }
  if (sym == nullptr) message_and_wait(c, "Undefined Symbol ->'" + name + "'");
  return sym;
}

// Where the object of a line is: a variable's own address (a local's in its frame), a
// member's inside the structure on screen.
std::uint32_t object_address(c_session& c, const symbol_record& sym) {
  // A member's sym_value is its offset: offset 4 in a structure at 0x2000 gives 0x2004. This test
  // has to come first, because a member is located by the window's base address and not by its own
  // storage bits.
  if (c.vars.current_template_ptr) return sym.sym_value + c.vars.current_member_address;
  if (is_local_symbol(sym)) return vsim::get_local_address(c.m, c.sh.c_target, sym.sym_value);
  return sym.sym_value;
}

struct list_frame;
// Declared ahead because the calls form a cycle: run_list hands Enter to act_on_line, which opens
// display_structures, which runs another run_list for the nested window.
int run_list(c_session& c, std::vector<std::string>& lines, int definition, int first_line);

// A structure window over the structure at `address`; true when it was left with F3.
bool display_structures(c_session& c, const symbol_record& sym, const vshell::structure_template& tmpl,
                        std::uint32_t address) {
  var_state& v = c.vars;
  // Picking and the other two kinds use separate ranges of list definitions in the variable panel;
  // the nesting depth is added to this base further down.
  const int base = v.kind == list_kind::pick ? var_list::pick_structures : var_list::structures;
  if (v.structure_depth >= var_list::levels) {
    message_and_wait(c, "Structure Windows Nested Too Deep");
    return false;
  }
  // The path is shared by the nested windows. Remembering its length lets this window cut off its
  // own step, both before showing another element and on leaving.
  const std::size_t path_length = v.expanded_display_name.size();
  // An F5 change in the enclosing window leaves the flag set. The first structure window opened
  // inside it uses up the flag and moves one definition further, and raised records whether that
  // has to be undone at the end.
  const int raised = v.increment_structure_field ? 1 : 0;
  v.structure_field_raise += raised;
  v.increment_structure_field = false;
  // The enclosing window's key handlers read this state again once the nested window closes, so it
  // is saved here and put back on the common way out.
  const vshell::structure_template* saved_template = v.current_template_ptr;
  const std::uint32_t saved_address = v.current_member_address;
  const bool saved_active = v.f5_index_modify_active;
  const int saved_col = v.f5_modify_array_index_col;
  const int saved_size = v.f5_index_size;
  // An array of structures shows one element at a time; F5 chooses which.
  const bool array_of = is_array(sym);
  // The index field is as wide as an address, 2 for a one-byte address. modify_array_index later
  // chooses its editor field by the same number.
  const int width = (sym.sym_attr1 & 0x01) ? 2 : c.m.target.program_address_size;
  std::uint32_t index = 0;
  while (true) {
    // The path: the name, the element's index, then "." or "->"; never longer than a line.
    v.expanded_display_name.resize(path_length);
    std::string step = sym.sym_name;
    int digits_at = 0;
    if (array_of) {
      // This is the zero-based column of the first index digit, just after the bracket. With the
      // path " " and the name "tab", it is 1 + 3 + 1 = 5, and index 7 at width 4 gives " tab[
      // 7]".
      digits_at = static_cast<int>(path_length + step.size()) + 1;
      step += c_format("[%*lu]", width, static_cast<unsigned long>(index));
    }
    step += is_pointer(sym) ? "->" : ".";
    if (path_length + step.size() <= entry_text_size) v.expanded_display_name += step;
    // Elements follow one another at the template's size: with size 6 and index 3, a structure
    // array at 0x1000 gives 0x1012. Without an array the address is used unchanged.
    const std::uint32_t at = address + (array_of ? tmpl.tmpl_size * index : 0);
    // The shared state has to be complete before structure_lines runs, which takes the F5 help
    // text and the path from it, and before run_list, whose Enter, F4 and F5 handling look members
    // up through it.
    v.current_template_ptr = &tmpl;
    v.current_member_address = at;
    v.f5_index_modify_active = array_of;
    v.f5_array_index_modified = false;
    v.f5_modify_array_index_col = digits_at;
    v.f5_index_size = width;
    bool failed = false;
    std::vector<std::string> lines = structure_lines(c, tmpl, at, failed);
    // A member without its template ends the loop rather than returning, so that the saved state
    // below is still restored.
    if (failed) break;
    ++v.structure_depth;
    // With the first window open the depth is 1, giving base + 0; one nested inside it gets base +
    // 1, or base + 2 when raised. The minimum keeps the sum within the definitions of this range.
    // The 4 skips two help lines, the path and the heading.
    run_list(c, lines, base + std::min(v.structure_depth - 1 + v.structure_field_raise, var_list::levels - 1), 4);
    --v.structure_depth;
    // Only a newly typed index brings another round, which rebuilds the lines for that element.
    // Leaving with ESC or F3 ends the loop.
    if (!v.f5_array_index_modified || v.exit_variable_display) break;
    index = v.f5_modify_array_index_value;
    v.increment_structure_field = true;
  }
  v.increment_structure_field = false;
  v.structure_field_raise -= raised;
  v.current_template_ptr = saved_template;
  v.current_member_address = saved_address;
  v.f5_index_modify_active = saved_active;
  // Cleared so that the enclosing window, if it shows an array of structures too, does not take
  // this window's index change for its own when it closes.
  v.f5_array_index_modified = false;
  v.f5_modify_array_index_col = saved_col;
  v.f5_index_size = saved_size;
  v.expanded_display_name.resize(path_length);
  // After F3 this is true, and act_on_line then closes its own window as well, so the flag takes
  // down the whole stack of windows one level at a time.
  return v.exit_variable_display;
}

// The pick list's Enter on a variable: the entry of the pick row gets its name.
void pick(c_session& c, const symbol_record& sym) {
  var_state& v = c.vars;
  const bool global = !v.processing_locals_flag;
  // For a member the path already holds the names, indexes and operators leading to it: " cfg."
  // and "mode" make " cfg.mode". The next statement removes the leading blank.
  std::string text = v.current_template_ptr ? v.expanded_display_name + sym.sym_name : sym.sym_name;
  text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
  if (is_array(sym)) text += vcdebug::convert_indexes_to_ascii(sym);
  // A text beyond the limit of an entry is not cut, since a shortened expression would mean
  // something else; the row stays as it was.
  if (text.size() > entry_text_size) return;
  const bool member = v.current_template_ptr != nullptr;
  std::uint32_t flags = 0;
  if (global) {
    // The numbers are the scope bits of vd_flag: 4 file_static and 2 global here, 16 static_local
    // and 8 local below. show_row turns them into the scope part of its request when the entry is
    // evaluated.
    flags = (sym.sym_storage & storage::file_static) ? 4 : 2;
  } else {
    flags = (sym.sym_storage & storage::static_local) ? 16 : 8;
  }
  // whole_array contains the evaluated bit as well as the array bit, so show_row evaluates the
  // text and prints a run of elements. A member needs evaluated because its path is an expression;
  // a plain variable is shown straight from the stored symbol copy.
  if (is_array(sym)) {
    flags |= vd_flag::whole_array;
  } else if (member) {
    flags |= vd_flag::evaluated;
  }
  // References let the same steps below serve both tables and write the new row, field, index and
  // maximum directly back into the session state.
  int& row = global ? v.global_display_display_row : v.local_display_display_row;
  int& field = global ? v.global_display_field_index : v.local_display_field_index;
  local_variable_list& l = current_local_list(c);
  int& index = global ? v.global_variable_display_index : l.lv_display_index;
  int& max = global ? v.global_variable_max_index : l.lv_max_index;
  std::span<variable_display_entry> table =
      global ? std::span<variable_display_entry>(v.global_variable_display) : std::span<variable_display_entry>(l.lv_entries);
  // The display index is the table entry shown in the first watch row, so the entry picked for is
  // that index plus the row.
  const int at = index + row;
  if (at < 0 || at >= static_cast<int>(table.size())) return;
  variable_display_entry& e = table[static_cast<std::size_t>(at)];
  // Clearing first drops the scroll, cursor and pending state of the expression that stood in the
  // entry before.
  e.clear();
  e.vd_text = text;
  e.vd_value_column = static_cast<int>(text.size());
  e.vd_symbol = sym;
  e.vd_symbol->sym_template = nullptr;  // a copy keeps no pointer into the tables
  e.vd_active = true;
  e.vd_flags = flags;
  if (max < at) max = at;
  // The highlight has to leave the old field before field is advanced; afterwards its number would
  // be lost.
  restore_row_attr(c, field);
  const int first = global ? cp_field::first_global_row : cp_field::first_local_row;
  // On the last row the table scrolls beneath the highlight instead of the highlight moving down.
  // The bound keeps five entries in view: with 100 entries the index stops at 95, showing 95 to
  // 99.
  if (row == watch_rows - 1) {
    if (index + watch_rows < static_cast<int>(table.size())) ++index;
  } else {
    ++row;
    field = first + row;
  }
  if (global) {
    update_global_variables(c);
  } else {
    update_local_variable_display(c);
  }
  set_row_attr(c, field, 5);
}

// Enter on a line of a list or structure window.
screenkit::ListReply act_on_line(c_session& c, screenkit::ListWindow& w, int line) {
  var_state& v = c.vars;
  const std::string name = line_name((*w.lines)[static_cast<std::size_t>(line)]);
  const symbol_record* sym = find_line_symbol(c, name);
  if (sym == nullptr) return screenkit::ListReply::keep_open;
  // Structures are handled before picking, so Enter on a structure, a pointer to one or an array
  // of them opens its window in the pick list too, and its members can be picked there.
  if (is_structure(*sym)) {
    const vshell::structure_template* t = vcdebug::symbol_template(c.ev, *sym);
    if (t == nullptr) {
      vcdebug::undefined_template_message(c.ev, *sym);
      return screenkit::ListReply::keep_open;
    }
    std::uint32_t address = object_address(c, *sym);
    if (is_pointer(*sym)) {
      // The pointer's value, read back from its value text.
      const std::string text = v.current_template_ptr
                                   ? vcdebug::convert_structure_member_value(c.ev, *sym, v.current_member_address)
                                   : vcdebug::convert_variable_value(c.ev, *sym);
      const std::size_t x = text.find("0x");
      // The two characters of the "0x" are skipped, and strtoul stops at the first character that
      // is no hex digit, so text after the number does no harm. For "0x1f40" the address is
      // 0x1f40.
      address = static_cast<std::uint32_t>(std::strtoul(text.c_str() + (x == std::string::npos ? 0 : x + 2), nullptr, 16));
    }
    if (display_structures(c, *sym, *t, address)) return screenkit::ListReply::close;
    return screenkit::ListReply::keep_open;
  }
  // The pick test stands before the array test so that an array is picked as a whole instead of
  // opening its window. The list stays open and moves on a line, ready for the next pick.
  if (v.kind == list_kind::pick) {
    pick(c, *sym);
    w.set_highlight(line + 1);
    return screenkit::ListReply::keep_open;
  }
  if (is_array(*sym)) {
    display_global_array(c, *sym, object_address(c, *sym));
    return v.exit_variable_display ? screenkit::ListReply::close : screenkit::ListReply::keep_open;
  }
  w.set_highlight(line + 1);
  return screenkit::ListReply::keep_open;
}

// F4 on a line: its value is edited in place in the contents column.
void edit_variable_contents(c_session& c, screenkit::ListWindow& w, std::vector<std::string>& lines, int line) {
  var_state& v = c.vars;
  const std::string name = line_name(lines[static_cast<std::size_t>(line)]);
  const symbol_record* sym = find_line_symbol(c, name);
  if (sym == nullptr) return;
  // An array or a structure has no single value to type. A pointer to a structure passes, because
  // what is edited is the pointer itself.
  if (is_array(*sym) || (is_structure(*sym) && !is_pointer(*sym))) return;
  const bool member = v.current_template_ptr != nullptr;
  // Types 4 and 5 are float and double. A pointer is excluded because its sym_type describes the
  // object it points at, while the value edited is an address.
  const bool floating = !is_pointer(*sym) && (sym->sym_type == 4 || sym->sym_type == 5);
  std::string& text_line = lines[static_cast<std::size_t>(line)];
  // The line is padded because the replacement of the contents at the end needs its start column
  // to lie inside the string.
  if (text_line.size() < contents_column + contents_width) text_line.resize(contents_column + contents_width, ' ');
  // The editor covers the contents column and starts empty: ESC leaves the value as it is.
  std::string text;
  while (true) {
    // The edit field starts one column before the value and is one wider, covering the separating
    // blank. Subtracting hoff keeps it over the value when the list is scrolled sideways.
    const int k = screenkit::list_edit_line(*c.screen, w, line, contents_column - 1 - w.hoff, contents_width + 1, 81, text);
    if (key::is_escape(k) || k == key::brk) return;
    std::string typed = text.substr(0, 81);
    int result = 0;
    if (floating) {
      // A floating value is converted as typed (the command evaluator knows no fractions).
      typed.erase(0, std::min(typed.find_first_not_of(' '), typed.size()));
      result = member ? vcdebug::store_structure_member_value(c.ev, *sym, v.current_member_address, typed)
                      : vcdebug::store_variable_value(c.ev, *sym, typed);
    } else {
      // Unsigned values and pointers are read as hexadecimal, signed ones as decimal. A text that
      // does not convert brings the editor up again.
      const bool hex = (sym->sym_storage & storage::unsigned_value) != 0 || is_pointer(*sym);
      if (vshell::stc(c.sh.evaluator, typed, hex ? vshell::stc_flags::hexadecimal : vshell::stc_flags::decimal) != 0)
        continue;
      // Whatever base was typed, the store functions get hexadecimal text: "10" for a signed
      // variable is passed on as "a", and for an unsigned one as "10".
      const std::string value = c_format("%lx", static_cast<unsigned long>(c.sh.evaluator.stc_result));
      result = member ? vcdebug::store_structure_member_value(c.ev, *sym, v.current_member_address, value)
                      : vcdebug::store_variable_value(c.ev, *sym, value);
    }
    if (result != 0) continue;
    // The value is read back from the target rather than copied from the typed text, so the line
    // shows what is stored, in the usual notation.
    const std::string shown = member ? vcdebug::convert_structure_member_value(c.ev, *sym, v.current_member_address)
                                     : vcdebug::convert_variable_value(c.ev, *sym);
    // Padding to 15 on the left and cutting at 15 replaces exactly the old column, so the type and
    // the texts after it do not shift.
    text_line.replace(contents_column, contents_width, c_format("%*s", contents_width, shown.c_str()).substr(0, contents_width));
    return;
  }
}

// F5 in a window over an array of structures: the element's index is typed over its digits
// in the path line; true when a new index was taken (the window then closes and opens again
// on that element).
bool modify_array_index(c_session& c, const screenkit::ListWindow& w) {
  var_state& v = c.vars;
  if (!c.cp_panel || !w.panel) return false;
  // The index editors of the panel stand in the order of these widths. A size of 6 gives position
  // 3 and so the field first_index_editor + 3; a size not in the table falls back to position 1,
  // the editor of width 4.
  const int widths[] = {2, 4, 5, 6, 8};
  int which = 1;
  for (int i = 0; i < 5; ++i) {
    if (widths[i] == v.f5_index_size) which = i;
  }
  const int field = array_field::first_index_editor + which;
  screenkit::Field* f = c.cp_panel->field(field);
  const screenkit::Field* area = w.panel->field(w.field);
  if (!f || !area) return false;
  // The path is line 2 of the window.
  f->row = area->row + 2;
  // The digit column counts from the start of the path line, so the window's own column is added
  // and its sideways scroll taken off to place the editor over the digits.
  c.screen->set_geometry(*c.cp_panel, field, area->col + v.f5_modify_array_index_col - w.hoff, v.f5_index_size);
  c.screen->put(*c.cp_panel, field, "");
  c.screen->show(*c.cp_panel, field);
  const int k = c.screen->read_field(*c.cp_panel, field);
  const std::string text = c.screen->get(*c.cp_panel, field).substr(0, 20);
  c.screen->hide(*c.cp_panel, field);
  // The editor is already hidden at this point. ESC, break and a blank field leave the index
  // unchanged and the window open.
  if (key::is_escape(k) || k == key::brk || text.find_first_not_of(' ') == std::string::npos) return false;
  if (vshell::stc(c.sh.evaluator, text, vshell::stc_flags::decimal) != 0) return false;
  // The new index is handed over through the session state: returning true closes the list, and
  // display_structures then reads this value and shows that element.
  v.f5_modify_array_index_value = c.sh.evaluator.stc_result;
  v.f5_array_index_modified = true;
  return true;
}

// Runs a list of lines in a list definition of the variable panel until it closes.
int run_list(c_session& c, std::vector<std::string>& lines, int definition, int first_line) {
  var_state& v = c.vars;
  // Without a screen or this list definition nothing is shown, and the caller gets the same key as
  // if the user had left with ESC.
  if (!c.screen || !c.var_panel || !c.var_panel->field(definition)) return key::esc;
  screenkit::ListWindow w;
  w.lines = &lines;
  w.panel = c.var_panel;
  w.field = definition;
  // Lines before first_line are help and headings: 3 in a variable list, 4 in a structure window.
  // The scrolled part and the highlight both begin after them.
  w.first_line = first_line;
  w.top = first_line;
  w.highlight = first_line;
  // The handlers refer to c, v and lines, which have to stay alive until list_run returns; lines
  // belongs to the caller, which waits for this call.
  w.select = [&c](screenkit::ListWindow& lw, int line) { return act_on_line(c, lw, line); };
  w.preproc = [&c, &v, &lines](screenkit::ListWindow& lw, int& k) {
    switch (k) {
      // F1 and F2 become a single left or right step at once. The flag set beside it makes the key
      // insert function below supply the following steps.
      case key::f1:
        v.auto_scroll_left = true;
        k = key::left;
        return screenkit::ListKeyReply::as_usual;
      case key::f1 + 1:
        v.auto_scroll_right = true;
        k = key::right;
        return screenkit::ListKeyReply::as_usual;
      case key::f1 + 2:
        // The flag outlives this window on purpose: display_structures and act_on_line test it to
        // close the windows underneath, where ESC would go back one level.
        v.exit_variable_display = true;
        return screenkit::ListKeyReply::close;
      case key::f1 + 3:
        // Editing is limited to modify lists and to lines below the headings. In other cases F4 is
        // still reported as used, so the list does not act on it.
        if (v.kind == list_kind::modify && lw.highlight >= lw.first_line && lw.highlight < lw.count())
          edit_variable_contents(c, lw, lines, lw.highlight);
        return screenkit::ListKeyReply::used;
      case key::f1 + 4:
        if (!v.f5_index_modify_active) return screenkit::ListKeyReply::used;
        return modify_array_index(c, lw) ? screenkit::ListKeyReply::close : screenkit::ListKeyReply::used;
      default:
        return screenkit::ListKeyReply::as_usual;
    }
  };
  // Auto scroll: the window asks for keys while a direction is on.
  c.screen->set_key_insert([&v, &w]() {
    if (v.auto_scroll_left) {
      // Scrolling left ends at offset 0, where the direction switches itself off; 0 as the return
      // value means no key to insert.
      if (w.hoff > 0) return key::left;
      v.auto_scroll_left = false;
    }
    if (v.auto_scroll_right) {
      int widest = 0;
      for (const std::string& l : *w.lines) widest = std::max(widest, static_cast<int>(l.size()));
      // 76 columns count as visible, so scrolling stops when the end of the widest line is in
      // view: with a widest line of 150 characters, no further step is supplied once hoff is 74.
      if (widest > w.hoff + 76) return key::right;
      v.auto_scroll_right = false;
    }
    return 0;
  });
  const int k = screenkit::list_run(*c.screen, w);
  // The function refers to w, a local of this call, so it must not stay installed after the
  // return.
  c.screen->remove_key_insert();
  v.auto_scroll_left = v.auto_scroll_right = false;
  if (c.screen->is_shown(*c.var_panel, definition)) c.screen->hide(*c.var_panel, definition);
  return k;
}

// The list-window state a new list starts from.
void reset_list_state(c_session& c, list_kind kind, bool locals) {
  var_state& v = c.vars;
  v.kind = kind;
  v.processing_locals_flag = locals;
  // This flag may still be set from an earlier F3. Left so, the first structure window closed with
  // ESC would close the new list as well.
  v.exit_variable_display = false;
  v.auto_scroll_left = v.auto_scroll_right = false;
  // The path starts with one blank because list lines have their text from the second column on;
  // pick removes it again.
  v.expanded_display_name = " ";
  v.structure_depth = 0;
  v.increment_structure_field = false;
  v.structure_field_raise = 0;
  // With a template left in place, find_line_symbol would look for the list's variables among the
  // members of a structure.
  v.current_template_ptr = nullptr;
  v.current_member_address = 0;
}

int global_list(c_session& c, list_kind kind) {
  vsim::machine& m = c.m;
  // While commands are recorded, the command is written down and no window opens. The pick list is
  // exempt because it belongs to editing a row and is no command of its own.
  if (kind != list_kind::pick && m.flags.record_commands_flag) {
    if (c.hooks.record_command) {
      c.hooks.record_command(kind == list_kind::display ? "dg" : "mg", "",
                             kind == list_kind::display ? "Display Global Variables" : "Modify Global Variables");
    }
    return 0;
  }
  reset_list_state(c, kind, false);
  bool failed = false;
  std::vector<std::string> lines = global_list_lines(c, kind, failed);
  if (failed) return 0;
  run_list(c, lines, kind == list_kind::pick ? var_list::pick : var_list::globals, 3);
  // Modifying or picking can change what the watch rows show. Both sides are redrawn, since a
  // global changed here may also be what a local pointer's row displays.
  if (kind != list_kind::display) {
    update_global_variables(c);
    update_local_variable_display(c);
  }
  return 0;
}

// Locals are there once the function's entry code has run.
bool locals_ready(c_session& c) {
  const local_variable_list& l = current_local_list(c);
  // The root list has no entries, so an empty list means that none was made for a function. At the
  // function's first address the frame is not set up yet, and addresses worked out for locals
  // would be wrong.
  if (c.run.current_function_ptr != nullptr && !l.lv_entries.empty() && vsim::gt_pc(c.m) != l.lv_function_address)
    return true;
  vsim::display_message(c.m, "Locals Are Not Created Until Function Entry Code Is Executed");
  if (c.screen) c.screen->pause(2);
  vsim::remove_message(c.m);
  return false;
}

int local_list(c_session& c, list_kind kind) {
  vsim::machine& m = c.m;
  // Recording is handled before the check for locals, so the command can be recorded even when no
  // function's locals exist at the moment.
  if (kind != list_kind::pick && m.flags.record_commands_flag) {
    if (c.hooks.record_command) {
      c.hooks.record_command(kind == list_kind::display ? "dl" : "ml", "",
                             kind == list_kind::display ? "Display Local Variables" : "Modify Local Variables");
    }
    return 0;
  }
  if (!locals_ready(c)) return 0;
  reset_list_state(c, kind, true);
  std::vector<std::string> lines = local_list_lines(c, kind);
  run_list(c, lines, kind == list_kind::pick ? var_list::pick : var_list::globals, 3);
  if (kind != list_kind::display) {
    update_global_variables(c);
    update_local_variable_display(c);
  }
  return 0;
}

}  // namespace

// Each format yields nine characters at its nominal digit count, for example 7 blanks and 2 digits
// or 1 blank and 8 digits. This fixes where the contents column starts, on which the in-place
// editor depends.
std::string list_address(const c_session& c, std::uint32_t address, bool one_byte) {
  if (one_byte) return c_format("       %.2lx", static_cast<unsigned long>(address & 0xFF));
  switch (c.m.target.program_address_size) {
    case 5: return c_format("    %05lx", static_cast<unsigned long>(address));
    case 6: return c_format("   %06lx", static_cast<unsigned long>(address));
    case 8: return c_format(" %08lx", static_cast<unsigned long>(address));
    default: return c_format("     %04lx", static_cast<unsigned long>(address));
  }
}

// Sorts from line first on by symbol name, leaving the headings in place. The names are taken out
// once beforehand, and each exchange swaps the name and its line together so that the two vectors
// stay parallel. The time grows with the square of the number of lines.
void sort_list_lines(std::vector<std::string>& lines, std::size_t first) {
  std::vector<std::string> names;
  names.reserve(lines.size());
  for (const std::string& l : lines) names.push_back(line_name(l));
  for (std::size_t k = first; k < lines.size(); ++k) {
    for (std::size_t l = k + 1; l < lines.size(); ++l) {
      if (vshell::compare_symbols(names[k], names[l]) > 0) {
        std::swap(names[k], names[l]);
        std::swap(lines[k], lines[l]);
      }
    }
  }
}

std::vector<std::string> global_list_lines(c_session& c, list_kind kind, bool& failed) {
  const vshell::symbol_tables& t = c.sh.symbols;
  failed = false;
  std::vector<std::string> lines;
  const bool modify = kind == list_kind::modify;
  lines.emplace_back(modify ? help_left_modify : help_left_display);
  lines.emplace_back(modify ? help_right_modify : help_right_display);
  lines.emplace_back(list_heading);
  bool sorting_shown = false;
  auto add = [&](const symbol_record& sym, const char* suffix) {
    // Returning true makes a full list count as success; false is kept for a missing template,
    // which gives up the whole list.
    if (lines.size() + 1 >= static_cast<std::size_t>(screenkit::max_list_lines)) return true;  // further symbols are not listed
    std::string line;
    if (!variable_line(c, sym, sym.sym_value, line)) return false;
    lines.push_back(line + suffix);
    if (lines.size() > 100 && !sorting_shown) {
      vsim::display_message(c.m, "Sorting Symbols");
      sorting_shown = true;
    }
    return true;
  };
  for (const auto& chain : t.symbol_table) {
    for (const auto& sym : chain) {
      bool listed = false;
      if (sym->sym_type == vshell::symbol_kind::operand_address || sym->sym_type == vshell::symbol_kind::byte_value) {
        // An assembly operand label (its kind byte in sym_type) is no variable.
      } else if (kind == list_kind::display) {
        // The display list also shows functions. The modify and pick lists below leave them out,
        // along with symbols that have neither a type nor a structure, as there is no value to
        // change or watch.
        listed = (sym->sym_storage & (storage::global | storage::function)) != 0;
      } else {
        listed = (sym->sym_storage & storage::global) != 0 && (sym->sym_storage & storage::function) == 0 &&
                 (sym->sym_type != 0 || is_structure(*sym));
      }
      if (listed && !add(*sym, "")) {
        // The message was already given by variable_line. The failed flag tells global_list to
        // open no window, which the empty vector alone would not say.
        failed = true;
        return {};
      }
    }
  }
  // File statics come from the current module alone, so the list depends on where the program
  // stands. The suffix tells them from globals once both are sorted together.
  for (const auto& sym : vshell::module_statics(t, t.current_mod_num)) {
    if ((sym->sym_type != 0 || is_structure(*sym)) && !add(*sym, "File Static ")) {
      failed = true;
      return {};
    }
  }
  sort_list_lines(lines, 3);
  if (sorting_shown) vsim::remove_message(c.m);
  return lines;
}

std::vector<std::string> local_list_lines(c_session& c, list_kind kind) {
  std::vector<std::string> lines;
  const bool modify = kind == list_kind::modify;
  lines.emplace_back(modify ? help_left_modify : help_left_display);
  lines.emplace_back(modify ? help_right_modify : help_right_display);
  lines.emplace_back(list_heading);
  const vshell::function_record* f = c.run.current_function_ptr;
  // The heading lines are returned even without a function, so the result has the three lines that
  // run_list is told to skip.
  if (f == nullptr) return lines;
  for (const auto& sym : f->func_locals) {
    std::string line;
    const std::uint32_t address = vsim::get_local_address(c.m, c.sh.c_target, sym->sym_value);
    // A local whose template is missing is passed over after its message and the others are still
    // listed, unlike in the global list, where it stops the whole list.
    if (!variable_line(c, *sym, address, line)) continue;
    lines.push_back(line);
  }
  for (const auto& sym : f->func_statics) {
    if (sym->sym_type == 0 && !is_structure(*sym)) continue;
    std::string line;
    // A static has a fixed address in sym_value, so it needs no frame calculation as the locals
    // above do.
    if (!variable_line(c, *sym, sym->sym_value, line)) continue;
    lines.push_back(line + "Static ");
  }
  sort_list_lines(lines, 3);
  return lines;
}

std::vector<std::string> structure_lines(c_session& c, const vshell::structure_template& tmpl, std::uint32_t address,
                                         bool& failed) {
  var_state& v = c.vars;
  failed = false;
  std::vector<std::string> lines;
  lines.emplace_back(v.f5_index_modify_active ? structure_help_left_index : structure_help_left);
  lines.emplace_back(v.kind == list_kind::modify ? structure_help_right_modify : structure_help_right_display);
  lines.push_back(v.expanded_display_name);
  lines.emplace_back(v.processing_locals_flag ? local_structure_heading : structure_heading);
  for (const auto& member : tmpl.tmpl_members) {
    const std::uint32_t at = member->sym_value + address;
    // The value function takes the structure's address and gets the offset from the member,
    // whereas the address column needs the sum of both. Passing the sum here would count the
    // offset twice.
    std::string line = variable_columns(c, *member, at, vcdebug::convert_structure_member_value(c.ev, *member, address));
    line += list_address(c, member->sym_value, (member->sym_attr1 & 0x01) != 0);
    if (is_structure(*member)) {
      const vshell::structure_template* t = vcdebug::symbol_template(c.ev, *member);
      if (t == nullptr) {
        vcdebug::undefined_template_message(c.ev, *member);
        // One member without a template gives up the whole window; display_structures then
        // restores its state and returns to the enclosing list.
        failed = true;
        return {};
      }
      line += c_format("  Structure Type -> %s   ", t->tmpl_name.c_str());
    }
    lines.push_back(line);
  }
  // Four lines are headings, so more than 5 means at least two members to put in order. They
  // appear by name and not by offset, which is why the offset has a column of its own.
  if (lines.size() > 5) sort_list_lines(lines, 4);
  return lines;
}

int display_global_variables(c_session& c) { return global_list(c, list_kind::display); }
int modify_global_variables(c_session& c) { return global_list(c, list_kind::modify); }
int display_local_variables(c_session& c) { return local_list(c, list_kind::display); }
int modify_local_variables(c_session& c) { return local_list(c, list_kind::modify); }

void display_var_pick_list(c_session& c, bool global) {
  var_state& v = c.vars;
  const int field = global ? v.global_display_field_index : v.local_display_field_index;
  set_row_attr(c, field, 5);
  if (global) {
    global_list(c, list_kind::pick);
  } else if (locals_ready(c)) {
    // The local pick list is run from here and needs no redraw afterwards, because pick redraws
    // the local rows after each choice.
    reset_list_state(c, list_kind::pick, true);
    std::vector<std::string> lines = local_list_lines(c, list_kind::pick);
    run_list(c, lines, var_list::pick, 3);
  }
  // The field index is read again because pick moves it on with every choice above the last row;
  // the field highlighted at the start may no longer be the one to restore.
  restore_row_attr(c, global ? v.global_display_field_index : v.local_display_field_index);
  v.kind = list_kind::display;
}

// The hooks are stored in the session they refer to by reference, so the session has to stay at
// the same place in memory for as long as they may be called.
void install_variable_windows(c_session& c) {
  c_session_hooks& h = c.hooks;
  h.allocate_local_variables = [&c] { allocate_local_variables(c); };
  h.unallocate_local_variables = [&c] { unallocate_local_variables(c); };
  h.clear_local_variables = [&c] { clear_local_variables(c); };
  h.update_local_variable_display = [&c] { update_local_variable_display(c); };
  h.update_global_variables = [&c] { return update_global_variables(c); };
  h.process_local_variable_display = [&c] { process_local_variable_display(c); };
  h.process_global_variable_display = [&c] { process_global_variable_display(c); };
  h.record_global_display = [&c](int which) { record_global_display(c, which != 0); };
  h.variable_menu_choice = [&c](int menu, int item) {
    // Display: 4 locals, 5 globals; Modify: 1 locals, 2 globals.
    const bool display = menu == 4;
    // A menu other than 4 is taken as Modify, and an item that is not the locals' number as
    // globals; no choice is rejected.
    const bool locals = display ? item == 4 : item == 1;
    if (locals) {
      display ? display_local_variables(c) : modify_local_variables(c);
    } else {
      display ? display_global_variables(c) : modify_global_variables(c);
    }
    return 1;
  };
}

}  // namespace cdebug
