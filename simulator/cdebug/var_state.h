// The variable windows' state: the global display table, the local lists of the activations, the split and the list windows.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "simulator/shell/symbol_tables.h"

namespace cdebug {

// Entries of the global display table.
inline constexpr int global_entries = 100;
// Entries a local list has beyond its function's locals.
inline constexpr int local_spare_entries = 50;
// Watch rows on the C screen.
inline constexpr int watch_rows = 5;
// Longest expression text of an entry.
inline constexpr std::size_t entry_text_size = 256;

// Bits of vd_flags (the evaluator's status word, maybe widened).
namespace vd_flag {
inline constexpr std::uint32_t global = 0x02;
inline constexpr std::uint32_t file_static = 0x04;
inline constexpr std::uint32_t local = 0x08;
inline constexpr std::uint32_t static_local = 0x10;
inline constexpr std::uint32_t evaluated = 0x10000;
inline constexpr std::uint32_t array = 0x20000;
inline constexpr std::uint32_t whole_array = 0x30000;
inline constexpr std::uint32_t address = 0x100000;
}  // namespace vd_flag

// One watch entry. The symbol it shows is a private copy, so that a later evaluation (which
// reuses the evaluator's scratch result) or a reload of the symbol tables never changes it.
struct variable_display_entry {
  bool vd_active = false;
  bool vd_arrow_pending = false;
  int vd_value_column = 0;
  int vd_scroll = 0;
  int vd_cursor = 0;
  std::uint32_t vd_flags = 0;
  std::string vd_text;
  std::optional<vshell::symbol_record> vd_symbol;
  int vd_eval_row = 0;

  void clear() { *this = variable_display_entry{}; }
};

// The entries of one activation of a function; the root list has none.
struct local_variable_list {
  int lv_count = 0;
  int lv_display_index = 0;
  int lv_max_index = 0;
  std::uint32_t lv_function_address = 0;
  std::vector<variable_display_entry> lv_entries;
};

// Which window a list, structure or array window belongs to.
enum class list_kind { display, modify, pick };

struct var_state {
  std::array<variable_display_entry, global_entries> global_variable_display{};
  int global_variable_display_index = 0;
  int global_variable_max_index = 0;
  int global_variable_display_row = 0;
  int global_display_display_row = 0;
  int global_display_field_index = 0;

  // The lists of the activations, the caller's before the callee's; [0] is the root list,
  // the last is current.
  std::vector<std::unique_ptr<local_variable_list>> local_lists;
  bool local_variables_valid = false;
  int local_display_display_row = 0;
  int local_display_field_index = 0;

  // The row editor.
  bool different_keystroke_flag = false;
  int different_keystroke = 0;
  bool left_bracket_flag = false;
  bool right_bracket_flag = false;
  bool last_line_blank = false;
  bool evaluation_failed = false;  // an expression typed in this edit did not evaluate
  // The index stepper was left with left or right: the row's next read starts at the entry's
  // cursor (on the '[' or after the ']'), so the next index along can be reached.
  bool cursor_from_stepper = false;

  // The split of each watch line: the global row's column and width and the local row's width.
  struct line_split {
    int global_col = 41;
    int global_width = 38;
    int local_width = 38;
  };
  std::array<line_split, watch_rows> splits{};

  // The list windows.
  list_kind kind = list_kind::display;
  bool processing_locals_flag = false;
  bool exit_variable_display = false;
  bool auto_scroll_left = false;
  bool auto_scroll_right = false;
  std::string expanded_display_name = " ";
  int structure_depth = 0;  // structure windows open now
  // After an index change (F5) the next structure window opened takes the following list
  // definition of var.pnl; the windows raised so far, given back as each closes.
  bool increment_structure_field = false;
  int structure_field_raise = 0;
  // The structure window on screen: its template and address (none in a variable list).
  const vshell::structure_template* current_template_ptr = nullptr;
  std::uint32_t current_member_address = 0;
  // An array of structures on screen: F5 types the index of the element shown.
  bool f5_index_modify_active = false;
  bool f5_array_index_modified = false;
  std::uint32_t f5_modify_array_index_value = 0;
  int f5_modify_array_index_col = 0;  // screen column of the index digits
  int f5_index_size = 0;
};

}  // namespace cdebug
