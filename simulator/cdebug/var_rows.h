// The watch rows of the C screen: showing global and local entries, storing new ones, and the local lists' lifecycle.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "simulator/cdebug/c_session.h"

namespace cdebug {

// Fields of the C screen panel used by the variable windows.
namespace var_field {
inline constexpr int stepper = 20;       // the index stepper's overlay
inline constexpr int global_mark = 23;
inline constexpr int local_mark = 24;
inline constexpr int record_frame = 25;  // the recording form of "ra" and "la"
inline constexpr int record_expression = 26;
inline constexpr int record_row = 27;
inline constexpr int record_width = 28;
inline constexpr int record_row_frame = 29;
}  // namespace var_field

// The evaluator's request words of the windows and of their redisplays.
inline constexpr std::uint32_t global_request = 0x0013D00E;
inline constexpr std::uint32_t local_request = 0x0013D032;

// Evaluates a text for a window: ecb_status starts from 0; write_back says whether a unary
// operator at the root may store into its variable (never when a row is only shown).
int eval_for_window(c_session& c, std::string_view text, std::uint32_t request, bool write_back);

// The text from its first '=' on dropped, with the blanks in front of it.
std::string cut_at_equals(std::string text);
// An array expression completed with "[0]" for each dimension its text does not index.
std::string complete_array_text(std::string text, const vshell::symbol_record& sym);
// Stores the evaluator's last result into an entry under the typed text; false after error
// 172 (no room for the text).
bool store_entry(c_session& c, variable_display_entry& entry, std::string_view typed);

// The entries of the current local list (empty for the root list), and the list itself.
local_variable_list& current_local_list(c_session& c);

// One row: the entry shown in the field; the evaluator's result (0 shown, or blank).
int update_global_display_field(c_session& c, int entry, int field);
int update_local_display_field(c_session& c, int entry, int field);
// All five rows, stopping at the first row that does not evaluate: 0, or 1 then.
int update_global_variables(c_session& c);
int update_local_variable_display(c_session& c);

// The local lists: made and filled on a function's entry, released on its return.
int allocate_local_variables(c_session& c);
void unallocate_local_variables(c_session& c);
// Blanks the local rows at a function's first statement.
void clear_local_variables(c_session& c);
// The symbol tables were read anew: the local lists go, global entries find their symbol
// again by name (or are dropped).
void variable_windows_new_symbols(c_session& c);

// The row fields' text and geometry.
std::string row_text(const c_session& c, int field);
bool check_for_blank_field(const c_session& c, int field);
int row_width(const c_session& c, int field);
// Puts the split of each watch line of var_state on its two row fields.
void apply_split(c_session& c);
void set_row_attr(c_session& c, int field, int attr);
void restore_row_attr(c_session& c, int field);

// Whole-entry moves inside a table.
void move_structure_down(std::span<variable_display_entry> table, int from, int to);
void move_structure_up(std::span<variable_display_entry> table, int from, int to);
void swap_structures(std::span<variable_display_entry> table, int a, int b);

}  // namespace cdebug
