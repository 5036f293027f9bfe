// The levels a declared pointer points to, read from its declaration.
#include "parser/declarations/entry_levels.h"

#include <algorithm>
#include <span>

#include "parser/declarations/symbol_entry.h"
#include "parser/frame/parser.h"

namespace vccpa {

pointer_kind_id declared_code_pointer_kind(const Parser& p, const symbol_entry& s, bool banked_place) {
  return banked_place && (p.opt.large_code_flag || s.sy_banked_code) ? pointer_kind_id::banked_code
                                                                     : pointer_kind_id::code;
}

bool result_differs_in_size(const symbol_entry& before, const level_kinds& kinds, bool banked_code) {
  if ((before.sy_kind & (kind::function | kind::pointer)) != (kind::function | kind::pointer)) return false;
  if (before.sy_returns_function_pointer && before.sy_banked_code != banked_code) return true;
  for (int level = 1; level <= static_cast<int>(max_kind_levels); ++level) {
    const known_kind a = before.sy_level_kinds.at(level);
    const known_kind b = kinds.at(level);
    if (a && b && holds_bank(*a) != holds_bank(*b)) return true;
  }
  return false;
}

known_kind parameter_pointer_kind(const Parser& p, const symbol_entry& parameter, bool for_code) {
  using enum pointer_kind_id;
  if (parameter.sy_indirection <= 0) return known_kind{};
  // (A pointer to functions that return a pointer, "char *(*f)(char *)", has the levels of the
  // pointer returned above its own but no shape: it is a code parameter. A pointer to function
  // pointers, or an array of them, is shaped as an array parameter.)
  const bool code_parameter = (parameter.sy_kind & kind::function) != 0 &&
                              !((parameter.sy_kind & kind::function_pointer) != 0 && parameter.sy_indirection > 1 &&
                                parameter.sy_dim_count != 0);
  if (code_parameter != for_code) return known_kind{};
  const bool banked_parameter = (parameter.sy_place_flags & place_flag::banked) != 0;
  if (code_parameter) return declared_code_pointer_kind(p, parameter, banked_parameter);
  // A data pointer parameter has the kind its type's own level has, decided where its
  // declaration was read (an array parameter's too). A pointer to functions returning function
  // pointers names no data level: its place mark tells.
  if (const known_kind k = parameter.sy_level_kinds.at(parameter.sy_indirection)) return k;
  if (banked_parameter) return banked_data;
  const bool near_parameter = (parameter.sy_place_flags & place_flag::internal) != 0 &&
                              (parameter.sy_qual_flags & qual_flag::is_const) == 0;
  return near_parameter ? page_zero_data : data;
}

levels_below levels_of(const Parser& p, const symbol_entry& s, int indirection, int dims_left, bool banked_place,
                       bool function_pointers) {
  levels_below b;
  const int top = indirection - 1;
  if (top < 1) return b;
  if (dims_left > 1) {
    // Rows of function pointers: the code pointers in them are known, the rows are not. (The
    // address of a pointer to function pointers has no rows.)
    if (!function_pointers || s.sy_dim_count < 2 || s.sy_dims[s.sy_dim_count - 1] == 0) return b;
    const known_kind code = s.sy_level_kinds.at(1);
    b.kinds.set(1, code ? *code : declared_code_pointer_kind(p, s, banked_place));
    b.top = 1;
    return b;
  }
  b.kinds = s.sy_level_kinds;
  b.top = top;
  // (The function pointers are the top level: those of functions returning a pointer, "char
  // *(*f)(char *)", have the levels of the pointer returned below them.)
  if (function_pointers && !b.kinds.at(top)) b.kinds.set(top, declared_code_pointer_kind(p, s, banked_place));
  return b;
}

namespace {

// The levels below `indirection` levels of `s`, the top one the data pointer a call returns:
// the model's plain kind where its declaration named none, as the call reads it.
levels_below returned_data_levels(const Parser& p, const symbol_entry& s, int indirection) {
  levels_below b = levels_of(p, s, indirection, 0, false, false);
  // (A pointer to function pointers returned is read by its own rule, three bytes where code
  // is banked: its level is left as its declaration gave it.)
  const known_kind below = b.kinds.at(b.top - 1);
  if (below && kind_row(*below).code) return b;
  if (b.top >= 1 && !b.kinds.at(b.top)) b.kinds.set(b.top, plain_pointer_kind(p.opt.kinds()));
  return b;
}

}  // namespace

levels_below call_result_levels(const Parser& p, const symbol_entry& s, int indirection) {
  // (A pointer to function returned is no data pointer: its kind is its own, sy_banked_code.)
  if (s.sy_returns_function_pointer || s.sy_returns_function_pointers) return levels_of(p, s, indirection, 0, false, false);
  return returned_data_levels(p, s, indirection);
}

levels_below returned_callable_levels(const Parser& p, const symbol_entry& f) {
  // (Where the functions it points to return a pointer to function themselves, their result's
  // kind is a code pointer's, told by its own declaration.)
  const bool chain = f.sy_returned_prototype != nullptr && f.sy_returned_prototype->sy_returns_function_pointer;
  if (!f.sy_returns_function_pointer || chain) return levels_below{};
  return returned_data_levels(p, f, f.sy_indirection);
}

levels_below pointed_levels(const Parser& p, const symbol_entry& e) {
  const bool function_pointer = (e.sy_kind & kind::function_pointer) != 0;
  // A function: the pointer it returns.
  if ((e.sy_kind & kind::function) != 0 && !function_pointer) return levels_of(p, e, e.sy_indirection, 0, false, false);
  // A pointer to functions returning a data pointer: the levels of the pointer a call returns.
  if (function_pointer && e.sy_dim_count == 0) return call_result_levels(p, e, e.sy_indirection);
  // (A table of function pointers, or a pointer to them shaped as one, has a dimension over
  // them; a pointer to function has none.)
  return levels_of(p, e, e.sy_indirection, e.sy_dim_count, (e.sy_place_flags & place_flag::banked) != 0,
                   function_pointer && e.sy_dim_count != 0);
}

levels_below function_result_levels(const Parser& p, const symbol_entry& e) {
  if ((e.sy_kind & kind::function) == 0 || (e.sy_kind & kind::function_pointer) != 0) return levels_below{};
  return call_result_levels(p, e, e.sy_indirection + 1);
}

levels_below element_result_levels(const Parser& p, const symbol_entry& e) {
  return call_result_levels(p, e, e.sy_indirection - e.sy_dim_count);
}

levels_below element_pointed_levels(const Parser& p, const symbol_entry& e) {
  return levels_of(p, e, e.sy_indirection - e.sy_dim_count, 0, false, false);
}

levels_below object_levels(const Parser& p, const symbol_entry& e) {
  const bool function_pointer = (e.sy_kind & kind::function_pointer) != 0;
  if ((e.sy_kind & kind::function) != 0 && !function_pointer) return levels_below{};
  return levels_of(p, e, e.sy_indirection - e.sy_dim_count + 1, 0, (e.sy_place_flags & place_flag::banked) != 0,
                   function_pointer);
}

namespace {

// The lengths of the rows a value reaches (`dims_left` of its dimensions left): the dimensions
// after the one its index is at, or the rows its elements point to where they are pointers to
// rows. Empty where it reaches none.
std::span<const std::uint32_t> reached_rows(const symbol_entry& s, int dims_left) {
  if (dims_left >= 2 && dims_left <= s.sy_dim_count) {
    const std::size_t first = static_cast<std::size_t>(s.sy_dim_count - dims_left + 1);
    return std::span<const std::uint32_t>(s.sy_dims).subspan(first, static_cast<std::size_t>(dims_left - 1));
  }
  if (s.sy_shaped_elements && dims_left == 1) {
    return std::span<const std::uint32_t>(s.sy_element_rows).first(s.sy_element_row_count);
  }
  return {};
}

// The rows of the pointer a call leaves ("int (*(*page_of(int))[2])(int)", a function not
// called yet, or a pointer to such functions): empty where it has none.
std::span<const std::uint32_t> called_rows(const symbol_entry& s, int dims_left) {
  const bool function_pointer = (s.sy_kind & kind::function_pointer) != 0;
  if ((s.sy_kind & kind::function) == 0) return {};
  if (function_pointer) {
    if (dims_left != 0 || s.sy_shaped_elements) return {};
    return std::span<const std::uint32_t>(s.sy_element_rows).first(s.sy_element_row_count);
  }
  return reached_rows(s, dims_left);
}

}  // namespace

bool called_rows_differ(const symbol_entry& a, int a_left, const symbol_entry& b, int b_left) {
  const std::span<const std::uint32_t> ra = called_rows(a, a_left), rb = called_rows(b, b_left);
  return !std::equal(ra.begin(), ra.end(), rb.begin(), rb.end());
}
std::span<const std::uint32_t> rows_reached(const symbol_entry& s, int dims_left) { return reached_rows(s, dims_left); }

bool rows_differ(const symbol_entry& a, int a_left, const symbol_entry& b, int b_left) {
  return rows_differ(reached_rows(a, a_left), reached_rows(b, b_left));
}

bool rows_differ(std::span<const std::uint32_t> ra, std::span<const std::uint32_t> rb) {
  if (ra.empty() || rb.empty() || ra.size() != rb.size()) return false;
  for (std::size_t i = 0; i < ra.size(); ++i) {
    if (ra[i] != 0 && rb[i] != 0 && ra[i] != rb[i]) return true;
  }
  return false;
}

}  // namespace vccpa
