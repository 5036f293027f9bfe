// The watch rows of the C screen: showing global and local entries, storing new ones, and the local lists' lifecycle.
#include "simulator/cdebug/var_rows.h"

#include <algorithm>

#include "screenkit/screen.h"
#include "simulator/cdebug/c_text.h"
#include "simulator/cdebug/expr_lexer.h"
#include "simulator/cdebug/expr_walk.h"
#include "simulator/cdebug/run_control.h"
#include "simulator/cdebug/value_texts.h"
#include "simulator/machine/access.h"
#include "simulator/machine/errors.h"
#include "simulator/machine/target_access.h"

namespace cdebug {

namespace {

namespace storage = vshell::storage;
namespace type_flag = vshell::type_flag;
namespace value_kind = vcdebug::value_kind;
using vcdebug::c_format;
using vshell::symbol_record;

// The rows' own attribute (cp.pnl).
constexpr int row_attr = 0x17;

bool is_local_field(int field) { return field >= cp_field::first_local_row && field < cp_field::first_global_row; }

// The typed value test of the row formats: signed when the storage byte has bit 0 clear and
// any of bits 0 to 6 set.
bool signed_by_storage(const symbol_record& sym) {
  return (sym.sym_storage & storage::unsigned_value) == 0 && (sym.sym_storage & 0x7F) != 0;
}

// "  (...)" with the value a pointer points at, read through the global accessors: the object
// at the pointer's value as the row shows it (a pointer whose address is one byte holds one
// byte, as the evaluator reads it); a pointer to a pointer points at a pointer.
std::string pointer_target(c_session& c, const symbol_record& sym, bool local) {
  vsim::machine& m = c.m;
  std::uint32_t at = local && (sym.sym_storage & storage::local) != 0
                         ? vsim::get_local_ptr(m, c.sh.c_target, sym.sym_value)
                         : vsim::get_global_ptr(m, sym.sym_value);
  if (sym.sym_attr1 & 0x01) at &= 0xFF;
  if (sym.sym_ptr_levels > 1) {
    return "  (" + vcdebug::address_text(vsim::get_global_ptr(m, at), false, m.target.program_address_size) + ")";
  }
  switch (sym.sym_type) {
    case 1: {
      const std::uint8_t v = vsim::get_global_char(m, at);
      const char ch = vcdebug::convert_byte_to_ascii(v);
      if (signed_by_storage(sym)) return c_format("  (%d - '%c')", static_cast<int>(static_cast<std::int8_t>(v)), ch);
      return c_format("  (0x%02x - '%c')", static_cast<unsigned>(v), ch);
    }
    case 2: {
      const std::uint16_t v = vsim::get_global_int(m, at);
      if (signed_by_storage(sym)) return c_format("  (%ld)", vcdebug::signed16(v));
      return c_format("  (0x%04x)", static_cast<unsigned>(v));
    }
    case 3:
      return c_format("  (0x%08lx)", static_cast<unsigned long>(vsim::get_global_long(m, at)));
    case 4:
      return c_format("  (%.8g)", static_cast<double>(vsim::get_global_float(m, at)));
    case 5:
      return c_format("  (%.18g)", vsim::get_global_double(m, at));
    default:
      return {};
  }
}

// The run of elements an array row shows, from ecb_address on, within the room.
std::string element_run(c_session& c, int room) {
  vcdebug::c_evaluator& e = c.ev;
  const vcdebug::eval_control_block& ecb = e.eval_control;
  const std::uint32_t kind = ecb.ecb_result_kind;
  constexpr std::uint32_t values = value_kind::signed_char | value_kind::unsigned_char | value_kind::signed_int |
                                   value_kind::unsigned_int | value_kind::signed_long | value_kind::unsigned_long |
                                   value_kind::float_value | value_kind::double_value | value_kind::pointer |
                                   value_kind::byte_pointer;
  if ((kind & values) == 0 && (kind & (value_kind::address | value_kind::byte_address))) {
    const std::uint32_t a = ecb.ecb_address;
    std::string t;
    switch (c.m.target.program_address_size) {
      case 2: t = c_format("0x%04lx", static_cast<unsigned long>(a & 0xFF)); break;
      case 4: t = c_format("0x%04lx", static_cast<unsigned long>(a & 0xFFFF)); break;
      case 5: t = c_format("0x%05lx", static_cast<unsigned long>(a & 0xFFFFF)); break;
      case 6: t = c_format("0x%06lx", static_cast<unsigned long>(a & 0xFFFFFF)); break;
      default: t = c_format("0x%0lx", static_cast<unsigned long>(a)); break;
    }
    return t + ecb.ecb_output_text;
  }
  if (ecb.ecb_result_symbol == nullptr) return ecb.ecb_output_text;
  const bool chars = (kind & (value_kind::signed_char | value_kind::unsigned_char)) != 0;
  std::uint32_t size = 2;
  if (chars) {
    size = 1;
  } else if (kind & (value_kind::signed_long | value_kind::unsigned_long | value_kind::float_value)) {
    size = 4;
  } else if (kind & value_kind::double_value) {
    size = 8;
  }
  // A scalar copy of the element symbol that walks along the array.
  symbol_record element = *ecb.ecb_result_symbol;
  element.sym_storage = static_cast<std::uint8_t>(element.sym_storage & ~storage::local);
  element.sym_type_flags = static_cast<std::uint8_t>(element.sym_type_flags & ~type_flag::array);
  element.sym_dims = 0;
  element.sym_dim_list.reset();
  std::string run;
  std::string characters;
  int shown = 0;
  // Each element is at least two characters wide, so the room bounds the loop.
  for (std::uint32_t at = ecb.ecb_address;; at += size) {
    element.sym_value = at;
    std::string text;
    std::uint32_t value = 0;
    std::uint32_t got = 0;
    vcdebug::get_variable_value(e, element, {&value, nullptr, nullptr, &text, nullptr, &got}, 0x30000000);
    const std::string piece = text + (chars ? " " : "  ");
    const int need = static_cast<int>(piece.size()) + (chars ? 2 : 0);
    if (shown > 0 && need > room) break;
    run += piece;
    if (chars) characters += vcdebug::convert_byte_to_ascii(static_cast<std::uint8_t>(value));
    room -= need;
    ++shown;
    if (room <= 0) break;
  }
  if (chars) run += " " + characters;
  return run;
}

// Builds and shows one row; `scope_parts` are the request parts for the entry's scope bits.
int show_row(c_session& c, variable_display_entry* entry, int field, bool local) {
  vcdebug::c_evaluator& e = c.ev;
  if (entry == nullptr || !entry->vd_active) {
    put_cp_field(c, field, " ");
    return 0;
  }
  std::string text = entry->vd_text;
  const int room = row_width(c, field) - 7 - static_cast<int>(text.size()) + entry->vd_scroll;
  int result = 0;
  if ((entry->vd_flags & vd_flag::evaluated) == 0) {
    if (entry->vd_symbol) {
      const symbol_record& sym = *entry->vd_symbol;
      std::string value = vcdebug::convert_variable_value(e, sym);
      value.erase(0, value.find_first_not_of(' ') == std::string::npos ? value.size() : value.find_first_not_of(' '));
      text += " = " + value;
      if (sym.sym_type_flags & type_flag::pointer) text += pointer_target(c, sym, local);
    }
  } else {
    std::uint32_t scope = 2;
    if (local) {
      if (entry->vd_flags & vd_flag::local) {
        scope = 18;
      } else if (entry->vd_flags & vd_flag::static_local) {
        scope = 34;
      }
    } else if (entry->vd_flags & vd_flag::global) {
      scope = 6;
    } else if (entry->vd_flags & vd_flag::file_static) {
      scope = 10;
    }
    std::uint32_t part = 0x38000000;
    if (entry->vd_flags & vd_flag::address) {
      part = 0x50000000;
    } else if (entry->vd_flags & vd_flag::array) {
      part = 0x60000000;
    }
    result = eval_for_window(c, entry->vd_text, 0x13D000 + scope + part, false);
    if (result != 0) return result;
    if (part == 0x50000000) {
      text += " = " + e.eval_control.ecb_value_text;
    } else if (part == 0x60000000) {
      text += " = " + element_run(c, room);
    } else {
      const vcdebug::eval_control_block& ecb = e.eval_control;
      text += " = " + ecb.ecb_output_text;
      // A pointer the expression reached (through '*' or as a member) shows where it points,
      // as a pointer variable's row does.
      if ((ecb.ecb_status & (vcdebug::status::dereferenced | vcdebug::status::member)) &&
          ecb.ecb_result_symbol == &e.result_symbol_structure && e.result_symbol_structure.sym_ptr_levels > 0) {
        text += pointer_target(c, e.result_symbol_structure, false);
      }
    }
  }
  put_cp_field(c, field, text);
  if (c.screen && c.cp_panel) {
    if (screenkit::Field* f = c.cp_panel->field(field)) {
      f->scroll = entry->vd_scroll;
      if (c.screen->is_shown(*c.cp_panel, field)) c.screen->draw_field(*c.cp_panel, *f, false);
    }
  }
  return result;
}

// Where a row of the editor's table starts: index + row, or null past the table.
variable_display_entry* local_entry(c_session& c, int index) {
  local_variable_list& l = current_local_list(c);
  if (index < 0 || index >= static_cast<int>(l.lv_entries.size())) return nullptr;
  return &l.lv_entries[static_cast<std::size_t>(index)];
}

}  // namespace

int eval_for_window(c_session& c, std::string_view text, std::uint32_t request, bool write_back) {
  vcdebug::c_evaluator& e = c.ev;
  e.write_back = write_back;
  // A redisplay (no write-back) shows no scanner message again: the row's entry showed it.
  e.scanner_reports_shown = write_back;
  e.eval_control.ecb_status = 0;
  const int result = vcdebug::eval(e, text, request);
  e.write_back = true;
  e.scanner_reports_shown = true;
  return result;
}

std::string cut_at_equals(std::string text) {
  const std::size_t eq = text.find('=');
  if (eq != std::string::npos) {
    text.erase(eq);
    while (!text.empty() && text.back() == ' ') text.pop_back();
  }
  return text;
}

std::string complete_array_text(std::string text, const symbol_record& sym) {
  // Rows reached through a pointer to rows have the pointer's open dimension before theirs,
  // and a '*' before such a pointer takes that dimension as an index would.
  const bool rows = (sym.sym_type_flags & type_flag::rows) != 0;
  const std::string indexes = (rows ? "[0]" : "") + vcdebug::convert_indexes_to_ascii(sym);
  std::size_t stars = 0;
  while (rows && stars < text.size() && text[stars] == '*') ++stars;
  // Count the text's top-level bracketed groups; each uses up one group of the indexes.
  std::size_t groups = stars;
  int depth = 0;
  for (char ch : text) {
    if (ch == '[') {
      if (depth++ == 0) ++groups;
    } else if (ch == ']' && depth > 0) {
      --depth;
    }
  }
  // A bracket left open ("a[1") is closed before the missing groups are added.
  text.append(static_cast<std::size_t>(depth), ']');
  std::size_t at = 0;
  for (std::size_t g = 0; g < groups && at != std::string::npos; ++g) {
    at = indexes.find(']', at);
    if (at != std::string::npos) ++at;
  }
  if (at != std::string::npos && at < indexes.size()) {
    if (stars > 0) text = "(" + text + ")";
    text += indexes.substr(at);
  }
  return text;
}

bool store_entry(c_session& c, variable_display_entry& entry, std::string_view typed) {
  const vcdebug::eval_control_block& ecb = c.ev.eval_control;
  std::string text(typed);
  const std::size_t first = text.find_first_not_of(' ');
  text.erase(0, first == std::string::npos ? text.size() : first);
  std::uint32_t flags = ecb.ecb_status;
  if (ecb.ecb_result_symbol) {
    entry.vd_symbol = *ecb.ecb_result_symbol;
    entry.vd_symbol->sym_template = nullptr;  // a copy keeps no pointer into the tables
    // A pointer to rows named alone is shown as the pointer it is, not as an array.
    const bool rows_pointer = (ecb.ecb_status & vcdebug::status::finished) == 0 && vcdebug::holds_rows(*ecb.ecb_result_symbol);
    if ((ecb.ecb_result_symbol->sym_type_flags & type_flag::array) && !rows_pointer) {
      flags |= vd_flag::whole_array;
      // An element of a row the evaluator has reached ((*p)[1] too) takes no more indexes.
      const bool row_element = ecb.ecb_result_symbol == &c.ev.result_symbol_structure &&
                               (ecb.ecb_result_symbol->sym_type_flags & type_flag::rows) != 0;
      if (!row_element) text = complete_array_text(std::move(text), *ecb.ecb_result_symbol);
    }
  } else {
    entry.vd_symbol.reset();
  }
  text = cut_at_equals(std::move(text));
  if (text.size() > entry_text_size) text.resize(entry_text_size);
  entry.vd_flags = flags;
  entry.vd_text = std::move(text);
  entry.vd_value_column = static_cast<int>(entry.vd_text.size());
  entry.vd_active = true;
  if (flags & vd_flag::array) entry.vd_eval_row = 0;
  return true;
}

local_variable_list& current_local_list(c_session& c) {
  if (c.vars.local_lists.empty()) c.vars.local_lists.push_back(std::make_unique<local_variable_list>());
  return *c.vars.local_lists.back();
}

int update_global_display_field(c_session& c, int entry, int field) {
  variable_display_entry* e =
      entry >= 0 && entry < global_entries ? &c.vars.global_variable_display[static_cast<std::size_t>(entry)] : nullptr;
  return show_row(c, e, field, false);
}

int update_local_display_field(c_session& c, int entry, int field) {
  return show_row(c, local_entry(c, entry), field, true);
}

int update_global_variables(c_session& c) {
  for (int r = 0; r < watch_rows; ++r) {
    if (update_global_display_field(c, c.vars.global_variable_display_index + r, cp_field::first_global_row + r) != 0)
      return 1;
  }
  return 0;
}

int update_local_variable_display(c_session& c) {
  const local_variable_list& l = current_local_list(c);
  // The function's entry code has not yet set up its frame. At the entry of a function whose
  // list is not made yet the list is still its caller's, whose rows would be read at the stack
  // pointer the call moved: they keep what they showed.
  const std::uint32_t at = vsim::code_address(c.m, vsim::gt_pc(c.m));
  if (at == l.lv_function_address && l.lv_function_address != 0) return 0;
  const vshell::function_record* f = c.run.current_function_ptr;
  if (f != nullptr && at == f->func_address) return 0;
  for (int r = 0; r < watch_rows; ++r) {
    if (update_local_display_field(c, l.lv_display_index + r, cp_field::first_local_row + r) != 0) return 1;
  }
  return 0;
}

int allocate_local_variables(c_session& c) {
  const vshell::function_record* f = c.run.current_function_ptr;
  if (f == nullptr) return 1;
  if (current_local_list(c).lv_function_address != f->func_address) {
    auto list = std::make_unique<local_variable_list>();
    list->lv_function_address = f->func_address;
    list->lv_count = static_cast<int>(f->func_locals.size() + f->func_statics.size());
    list->lv_entries.resize(static_cast<std::size_t>(list->lv_count + local_spare_entries));
    c.vars.local_lists.push_back(std::move(list));
    local_variable_list& l = *c.vars.local_lists.back();
    int made = 0;
    auto fill = [&](const symbol_record& sym) {
      if (eval_for_window(c, sym.sym_name, local_request, false) != 0) return;
      store_entry(c, l.lv_entries[static_cast<std::size_t>(made)], sym.sym_name);
      ++made;
    };
    for (const auto& local : f->func_locals) {
      const bool plain_structure =
          (local->sym_type_flags & type_flag::structure) != 0 && (local->sym_type_flags & type_flag::pointer) == 0;
      if (!plain_structure) fill(*local);
    }
    for (const auto& local : f->func_statics) fill(*local);
    l.lv_max_index = made > 0 ? made - 1 : 0;
    l.lv_display_index = 0;
    c.vars.local_variables_valid = true;
  }
  if (c.options.update_c_screen_flag) update_local_variable_display(c);
  return 0;
}

void unallocate_local_variables(c_session& c) {
  const vshell::function_record* f = c.run.current_function_ptr;
  if (f == nullptr || c.vars.local_lists.size() <= 1) return;
  if (c.vars.local_lists.back()->lv_function_address != f->func_address) return;
  // A function that called itself shares its list with the activation it returns to: the list
  // goes with the last of them, so no row reads another function's frame. (The bottom entry of
  // the call stack is the function C mode was entered in, no caller.)
  const run_control_state& r = c.run;
  const vshell::function_record* caller =
      r.function_call_stack_index >= 2 ? r.function_call_stack[r.function_call_stack_index] : nullptr;
  if (caller != nullptr && caller->func_address == f->func_address) return;
  c.vars.local_lists.pop_back();
}

void clear_local_variables(c_session& c) {
  // The panel's own contents of local row 2 (the one field the field range names); the other
  // rows keep what they show until the function's frame exists and they are redrawn.
  put_cp_field(c, cp_field::first_local_row + 2, "");
}

namespace {

// The names an expression looks up: its identifiers but the member names after '.' and '->'.
class looked_up_names : public vcdebug::token_sink {
 public:
  std::vector<std::string> names;

  int store(vcdebug::token t, std::string_view text) override {
    if (t == vcdebug::token::identifier && !after_member_operator_) names.emplace_back(text);
    after_member_operator_ = t == vcdebug::token::decimal_point || t == vcdebug::token::minus_right_arrow;
    return 0;
  }
  void restart_parser() override {}
  void raise(int) override {}
  void fail() override {}

 private:
  bool after_member_operator_ = false;
};

// Whether every name a global row's expression looks up is still a global or a file static.
bool names_still_known(c_session& c, const std::string& text) {
  looked_up_names sink;
  std::size_t pos = 0;
  vcdebug::scan_begin(c.ev.scan);
  vcdebug::scan_text(c.ev.scan, sink, text, pos);
  const vshell::symbol_tables& t = c.sh.symbols;
  auto file_static = [&t](std::string_view name) {
    for (std::uint32_t module = 0; module < t.modules.size(); ++module) {
      for (const auto& sym : vshell::module_statics(t, module)) {
        if (vshell::kept_name_matches(sym->sym_name, name)) return true;
      }
    }
    return false;
  };
  for (const std::string& name : sink.names) {
    if (vshell::find_symbol(t, name) == nullptr && !file_static(name)) return false;
  }
  return true;
}

}  // namespace

void variable_windows_new_symbols(c_session& c) {
  c.vars.local_lists.clear();
  c.vars.local_lists.push_back(std::make_unique<local_variable_list>());
  for (variable_display_entry& e : c.vars.global_variable_display) {
    if (!e.vd_active) continue;
    if (e.vd_flags & vd_flag::evaluated) {
      // Evaluated again at every redisplay (only the index stepper reads the copy); a row
      // whose names the new program no longer has is dropped.
      if (!names_still_known(c, e.vd_text)) {
        e.clear();
      } else if (e.vd_symbol) {
        e.vd_symbol->sym_template = nullptr;
      }
      continue;
    }
    if (!e.vd_symbol) continue;
    const symbol_record* sym = (e.vd_flags & vd_flag::file_static) ? vshell::find_file_static(c.sh.symbols, e.vd_text)
                                                                   : vshell::find_symbol(c.sh.symbols, e.vd_text);
    if (sym == nullptr) {
      e.clear();
    } else {
      e.vd_symbol = *sym;
      e.vd_symbol->sym_template = nullptr;
    }
  }
}

std::string row_text(const c_session& c, int field) {
  if (c.screen && c.cp_panel) return c.screen->get(*c.cp_panel, field);
  const auto it = c.field_text.find(field);
  return it == c.field_text.end() ? std::string() : it->second;
}

bool check_for_blank_field(const c_session& c, int field) {
  std::string t = row_text(c, field);
  if (t.size() > entry_text_size) t.resize(entry_text_size);
  return t.find_first_not_of(' ') == std::string::npos;
}

int row_width(const c_session& c, int field) {
  const bool local = is_local_field(field);
  const int line = field - (local ? cp_field::first_local_row : cp_field::first_global_row);
  if (line < 0 || line >= watch_rows) return 0;
  const var_state::line_split& split = c.vars.splits[static_cast<std::size_t>(line)];
  return local ? split.local_width : split.global_width;
}

void apply_split(c_session& c) {
  if (!c.screen || !c.cp_panel) return;
  for (int r = 0; r < watch_rows; ++r) {
    const var_state::line_split& split = c.vars.splits[static_cast<std::size_t>(r)];
    const int local = cp_field::first_local_row + r;
    const int global = cp_field::first_global_row + r;
    if (const screenkit::Field* f = c.cp_panel->field(local)) c.screen->set_geometry(*c.cp_panel, local, f->col, split.local_width);
    c.screen->set_geometry(*c.cp_panel, global, split.global_col, split.global_width);
  }
}

void set_row_attr(c_session& c, int field, int attr) {
  if (!c.screen || !c.cp_panel) return;
  screenkit::Field* f = c.cp_panel->field(field);
  if (!f) return;
  // 5 while a row is edited or picked, 2 while it is moved or resized.
  c.screen->set_attr(*c.cp_panel, field, attr);
}

void restore_row_attr(c_session& c, int field) {
  if (!c.screen || !c.cp_panel) return;
  c.screen->set_attr(*c.cp_panel, field, row_attr);
}

void move_structure_down(std::span<variable_display_entry> table, int from, int to) {
  const int last = static_cast<int>(table.size()) - 1;
  to = std::min(to, last - 1);
  for (int i = to; i >= from && i >= 0; --i) table[static_cast<std::size_t>(i + 1)] = table[static_cast<std::size_t>(i)];
}

void move_structure_up(std::span<variable_display_entry> table, int from, int to) {
  const int last = static_cast<int>(table.size()) - 1;
  to = std::min(to, last - 1);
  for (int i = from + 1; i <= to + 1 && i >= 1; ++i) table[static_cast<std::size_t>(i - 1)] = table[static_cast<std::size_t>(i)];
}

void swap_structures(std::span<variable_display_entry> table, int a, int b) {
  const auto n = static_cast<int>(table.size());
  if (a < 0 || b < 0 || a >= n || b >= n) return;
  std::swap(table[static_cast<std::size_t>(a)], table[static_cast<std::size_t>(b)]);
}

}  // namespace cdebug
