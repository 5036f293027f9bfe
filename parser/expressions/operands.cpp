// Operand entries, their views and records, and the temporaries map of the function's frame.
#include "parser/expressions/operands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>

#include "parser/expressions/value_kinds.h"
#include "parser/frame/parser.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace ps = pass_support;

std::string_view operand_entry::text_view() const {
  const std::string_view all(text.data(), text.size());
  return all.substr(0, all.find('\0'));
}

void operand_entry::set_text(std::string_view t) {
  text.fill('\0');
  t = t.substr(0, std::min(t.size(), text.size() - 1));
  std::copy(t.begin(), t.end(), text.begin());
}

operand_entry operand_from_symbol(const symbol_entry& e) {
  operand_entry o;
  load_operand_from_symbol(o, e);
  return o;
}

void load_operand_from_symbol(operand_entry& o, const symbol_entry& e) {
  o = operand_entry{};
  o.s = e;
  // Most entries carry no label number: their label is the name, taken without a copy.
  if (e.sy_label_number == 0) o.set_text(e.name());
  else o.set_text(e.label());
  o.opnd_dims_left = static_cast<std::int8_t>(e.sy_dim_count);
}

int type_code_of_class(std::uint8_t cls) {
  switch (cls) {
    case ps::class_char: return 1;
    case ps::class_int: return 2;
    case ps::class_long: return 3;
    case ps::class_float: return 4;
    case ps::class_double: return 5;
    default: return 0;
  }
}

namespace {
bool void_pointer_fields(std::int8_t levels, std::uint8_t base, std::uint8_t struct_flags, std::uint8_t kinds) {
  return levels == 1 && base == 0 &&
         (struct_flags & (struct_flag::structure_typed | struct_flag::structure_pointer)) == 0 &&
         (kinds & kind::function) == 0;
}
}  // namespace

bool is_void_pointer(const operand_view& v) {
  // (An element reached through a pointer has no dimensions left either: "vv[0]" of "void **vv".)
  return v.vw_dims_left <= 0 && void_pointer_fields(v.vw_indirection, v.vw_base_type, v.vw_struct_flags, v.vw_kind);
}

bool is_void_pointer(const symbol_entry& s) {
  return s.sy_dim_count == 0 &&
         void_pointer_fields(static_cast<std::int8_t>(s.sy_indirection), s.sy_base_type, s.sy_struct_flags, s.sy_kind);
}

// The bytes of one row of an array of arrays: the element of an array operand with more than
// one dimension left to index is itself an array (of the dimensions after the first left).
// 0 when the element is no array.
std::int64_t row_bytes(const operand_view& v) {
  if (v.vw_dims_left <= 1 || v.vw_entry == nullptr) return 0;
  const symbol_entry& s = v.vw_entry->s;
  const auto& sizes = ps::state().type_sizes;
  std::int64_t bytes = 0;
  // (Function pointers in the rows are of the code kind their level names, whatever the place of
  // the pointer that reaches them: "int (*(*op)[2])(int)" under banked data.)
  const known_kind code_elements = (v.vw_kind & kind::function_pointer) != 0 && v.vw_indirection > v.vw_dims_left
                                       ? level_kind(v, v.vw_indirection - v.vw_dims_left)
                                       : known_kind{};
  if (code_elements) {
    bytes = pointer_size(*code_elements);
  } else if (v.vw_indirection > v.vw_dims_left) {
    bytes = sizes[(v.vw_place_flags & place_flag::banked) != 0 ? ps::row_banked_ptr : ps::row_far_ptr];
  } else if ((v.vw_struct_flags & struct_flag::structure_typed) != 0) {
    bytes = v.vw_struct_size;
  } else {
    switch (type_code_of_class(v.vw_base_type)) {
      case 1: bytes = sizes[ps::row_char]; break;
      case 2: bytes = sizes[ps::row_int]; break;
      case 3: bytes = sizes[ps::row_long]; break;
      case 4: bytes = sizes[ps::row_float]; break;
      case 5: bytes = sizes[ps::row_double]; break;
      default: return 0;
    }
  }
  const int count = std::min<int>(s.sy_dim_count, static_cast<int>(max_dimensions));
  for (int i = std::max(0, count - (v.vw_dims_left - 1)); i < count; ++i) bytes *= s.sy_dims[static_cast<std::size_t>(i)];
  return bytes;
}

bool row_size_unknown(const operand_view& v) {
  if (v.vw_dims_left <= 1 || v.vw_entry == nullptr) return false;
  const symbol_entry& s = v.vw_entry->s;
  const int count = std::min<int>(s.sy_dim_count, static_cast<int>(max_dimensions));
  for (int i = std::max(0, count - (v.vw_dims_left - 1)); i < count; ++i) {
    if (s.sy_dims[static_cast<std::size_t>(i)] == 0) return true;
  }
  return false;
}

bool holds_array_address(const operand_view& v) {
  return v.vw_dim_count != 0 && (v.vw_kind & (kind::array | kind::temporary)) == 0 &&
         ((v.vw_kind & kind::function) == 0 || (v.vw_kind & kind::function_pointer) != 0) &&
         ((v.vw_kind & kind::pointer) != 0 || (v.vw_struct_flags & struct_flag::argument) != 0);
}

bool cast_array_name(const operand_view& v) {
  const bool array = (v.vw_kind & kind::array) != 0 || (v.vw_state & opnd::in_oper1) != 0;
  return array && (v.vw_kind & kind::temporary) == 0 && (v.vw_state & opnd::address_value) != 0 &&
         v.vw_value_type != value_type::literal && v.vw_dim_count == 0 && v.vw_indirection == 1;
}

bool row_for_array_pointer(const operand_view& v, int levels) {
  return v.vw_dims_left > 0 && v.vw_dim_count > v.vw_dims_left && v.vw_indirection + 1 == levels &&
         v.vw_value_type != value_type::literal;
}

bool points_to_functions(const operand_view& v) {
  constexpr std::uint8_t marks = kind::function | kind::function_pointer;
  return (v.vw_kind & marks) == marks && v.vw_dims_left <= 0;
}

bool points_to_object(const operand_view& v) {
  if (v.vw_value_type == value_type::literal) return false;
  // A table of pointers to function, or a pointer to such pointers, points to the pointers:
  // objects. A function, or a pointer to one, points to code.
  if ((v.vw_kind & kind::function) != 0) return (v.vw_kind & kind::function_pointer) != 0 && v.vw_indirection > 1;
  return v.vw_indirection > 0 || (v.vw_state & opnd::address_value) != 0 ||
         (v.vw_dim_count != 0 && v.vw_dim_count == v.vw_dims_left);
}

void load_view(operand_view& v, operand_entry& e) {
  v.vw_entry = &e;
  v.vw_kind = e.s.sy_kind;
  v.vw_value_type = e.s.sy_value_type;
  v.vw_base_type = e.s.sy_base_type;
  v.vw_struct_flags = e.s.sy_struct_flags;
  v.vw_qual_flags = e.s.sy_qual_flags;
  v.vw_place_flags = e.s.sy_place_flags;
  v.vw_link_flags = e.s.sy_link_flags;
  v.vw_state = e.opnd_state;
  v.vw_call_flags = e.opnd_call_flags;
  v.vw_literal_flags = e.opnd_literal_flags;
  v.vw_literal_type = e.opnd_literal_type;
  v.vw_member_list = e.s.sy_member_list;
  v.vw_member_aux = e.s.sy_member_aux;
  v.vw_struct_size = e.s.sy_struct_size;
  v.vw_field_start = e.s.sy_field_start;
  v.vw_field_width = e.s.sy_field_width;
  if (const int code = type_code_of_class(e.s.sy_value_type); code != 0) v.vw_type_code = code;
  v.vw_indirection = static_cast<std::int8_t>(e.s.sy_indirection);
  v.vw_dim_count = e.s.sy_dim_count;
  v.vw_dims_left = e.opnd_dims_left;
}

void load_left_operand(Parser& p) {
  ExpressionState& x = p.expr;
  load_view(x.left_view, x.entry(x.node(x.node(x.current_node).left).operand_no));
}

void load_right_operand(Parser& p) {
  ExpressionState& x = p.expr;
  load_view(x.right_view, x.entry(x.node(x.node(x.current_node).right).operand_no));
}

void load_third_operand(Parser& p) {
  ExpressionState& x = p.expr;
  load_view(x.third_view, x.entry(x.node(x.node(x.current_node).left).operand_no));
}

namespace {

// The decimal text of an offset, with its sign always when `plus` ("%+ld", "%ld"): operand
// records are written for most operands read, so this stays clear of printf.
std::string_view offset_text(std::int32_t v, bool plus, std::span<char, 16> out) {
  char* p = out.data();
  if (plus && v >= 0) *p++ = '+';
  p = std::to_chars(p, out.data() + out.size(), v).ptr;
  return {out.data(), static_cast<std::size_t>(p - out.data())};
}

void put_u16(std::uint8_t*& at, std::uint32_t v) {
  *at++ = static_cast<std::uint8_t>(v & 0xFF);
  *at++ = static_cast<std::uint8_t>(v >> 8 & 0xFF);
}

void emit_operand(Parser& p, operand_entry& e, std::string_view suffix, bool with_place_rule,
                  const std::string_view* fixed_text = nullptr) {
  ExpressionState& x = p.expr;
  emit_word(p.io, 0x4300);
  std::string_view text;
  char number[16];
  if (fixed_text != nullptr) {
    text = *fixed_text;
  } else if ((e.s.sy_kind & (kind::frame_local | kind::temporary)) != 0) {
    text = offset_text(e.s.sy_offset, true, number);
    if (x.release_temp_flag && (e.s.sy_kind & kind::temporary) != 0) release_temp(p, e.s.sy_offset);
  } else if ((e.s.sy_struct_flags & struct_flag::member) != 0) {
    text = offset_text(e.s.sy_offset, false, number);
  } else {
    text = e.text_view();
  }
  emit_text(p.io, text, suffix);
  std::uint8_t place = e.s.sy_place_flags;
  std::uint8_t link = e.s.sy_link_flags;
  // A table of banked code pointers outside the banks is reached by its own address: its banked
  // mark names the kind of what it holds (as a table on the frame's does), and its address, a
  // three-byte pointer's value, takes the common bank byte. (An address computed from it and
  // held in __oper1 is that three-byte pointer, read through as one.) A single one is read,
  // written and called through whole at its own address.
  if (e.s.banked_kind_outside_banks() && (e.s.sy_kind & (kind::frame_local | kind::temporary)) == 0 &&
      (e.opnd_state & opnd::in_oper1) == 0) {
    place &= static_cast<std::uint8_t>(~place_flag::banked);
    link |= link_flag::common_bank_address;
  }
  if ((e.s.sy_kind & kind::temporary) != 0) {
    e.s.sy_struct_flags &= static_cast<std::uint8_t>(~struct_flag::argument);
    // A value held in a temporary lies in the frame, not in the bank it was read from; a
    // temporary that holds a banked address (three bytes: a structure's address, a member's, a
    // whole structure's), or that is stored or read through, keeps its mark, so that it is
    // written and read whole with its bank byte.
    const bool structure_address =
        (e.s.sy_struct_flags & (struct_flag::structure_typed | struct_flag::structure_pointer)) != 0;
    if (with_place_rule && ps::state().banked_flag != 0 && (e.s.sy_kind & kind::function_pointer) == 0 &&
        e.s.sy_indirection == 0 && (e.opnd_state & opnd::through_pointer) == 0 &&
        e.s.sy_value_type != ps::class_banked_address && !structure_address && (place & place_flag::banked) != 0) {
      place &= static_cast<std::uint8_t>(~place_flag::banked);
    }
  }
  std::uint8_t bytes[21] = {e.s.sy_kind, e.s.sy_value_type, e.s.sy_base_type, e.s.sy_struct_flags, e.s.sy_qual_flags,
                            place, link, e.opnd_state, e.opnd_call_flags, e.opnd_literal_flags,
                            e.opnd_literal_type};
  std::uint8_t* at = bytes + 11;
  put_u16(at, e.s.sy_struct_size & 0xFFFF);
  put_u16(at, e.s.sy_struct_size >> 16);
  put_u16(at, e.s.sy_field_start);
  put_u16(at, e.s.sy_field_width);
  put_u16(at, e.s.sy_section_mask);
  emit_bytes(p.io, bytes);
}

}  // namespace

void emit_operand_record(Parser& p, operand_entry& e) { emit_operand(p, e, {}, true); }

void emit_operand_record_suffix(Parser& p, operand_entry& e, std::string_view suffix) {
  emit_operand(p, e, suffix, false);
}

void emit_operand_record_text(Parser& p, operand_entry& e, std::string_view text) {
  emit_operand(p, e, {}, true, &text);
}

void emit_field_records(Parser& p, const operand_entry& e) {
  emit_record(p.io, formats::CodeSet::second, 0xA7);
  emit_text(p.io, std::to_string(e.s.sy_field_start));
  emit_record(p.io, formats::CodeSet::second, 0xA8);
  emit_text(p.io, std::to_string(e.s.sy_field_width));
}

void warn_unassigned(Parser& p, const operand_entry& e) {
  if ((e.opnd_state & opnd::in_oper1) != 0 || (e.s.sy_kind & kind::temporary) != 0 || e.s.sy_dim_count != 0 ||
      (e.s.sy_struct_flags & struct_flag::argument) != 0 || (e.s.sy_kind & kind::frame_local) == 0 ||
      (e.s.sy_link_flags & link_flag::assigned) != 0) {
    return;
  }
  report(p.diag, msg::not_assigned, {e.s.name()});
}

void function_as_address(operand_entry& e) {
  if ((e.s.sy_kind & (kind::function | kind::function_pointer)) != kind::function || (e.opnd_call_flags & 0x80) != 0 ||
      (e.opnd_state & opnd::address_value) != 0) {
    return;
  }
  e.opnd_state |= opnd::address_value;
  e.s.sy_indirection = static_cast<std::int8_t>(e.s.sy_indirection + 1);
}

void swap_operands(Parser& p) {
  ExpressionState& x = p.expr;
  tree_node& n = x.node(x.current_node);
  std::swap(x.node(n.left).operand_no, x.node(n.right).operand_no);
  // The scale requests come in (first operand, second operand) pairs; the unscale requests
  // after them act on the first operand only.
  for (int i = 0; i < scale::pairs_end; i += 2) {
    std::swap(x.scale_requests[static_cast<std::size_t>(i)], x.scale_requests[static_cast<std::size_t>(i + 1)]);
  }
  load_left_operand(p);
  load_right_operand(p);
}

bool alloc_temp(Parser& p, int size) {
  ExpressionState& x = p.expr;
  auto& map = x.temp_map;
  if (size <= 0) return false;
  for (int offset = 0;; offset += size) {
    if (offset + size > static_cast<int>(temp_map_size)) {
      report(p.diag, msg::too_many_temporaries);
      x.temp_offset = 0;
      return false;
    }
    const auto first = map.begin() + offset;
    const bool taken = std::any_of(first, first + size, [](std::uint8_t b) { return (b & 0x7F) != 0; });
    if (taken) {
      if (size > 1) std::for_each(first, first + size, [](std::uint8_t& b) { b |= 0x80; });
      continue;
    }
    std::fill(first, first + size, static_cast<std::uint8_t>(size | 0x80));
    x.temp_offset = offset;
    return true;
  }
}

bool alloc_temp_char(Parser& p) { return alloc_temp(p, ps::state().type_sizes[ps::row_char]); }
bool alloc_temp_int(Parser& p) { return alloc_temp(p, ps::state().type_sizes[ps::row_int]); }
bool alloc_temp_banked(Parser& p) { return alloc_temp(p, ps::state().type_sizes[ps::row_banked_ptr]); }
bool alloc_temp_long(Parser& p) { return alloc_temp(p, ps::state().type_sizes[ps::row_long]); }
bool alloc_temp_float(Parser& p) { return alloc_temp(p, ps::state().type_sizes[ps::row_float]); }
bool alloc_temp_double(Parser& p) { return alloc_temp(p, ps::state().type_sizes[ps::row_double]); }

namespace {

bool alloc_temp_of_pointer_class(Parser& p, std::uint8_t cls) {
  switch (cls) {
    case ps::class_char: return alloc_temp_char(p);
    case ps::class_int: return alloc_temp_int(p);
    case ps::class_long: return alloc_temp_long(p);
    case ps::class_banked_address: return alloc_temp_banked(p);
    default: return false;
  }
}

}  // namespace

bool alloc_temp_far_pointer(Parser& p) {
  const std::uint8_t cls = ps::state().pointer_kinds[ps::pk_far].pointer_class;
  if (cls == ps::class_banked_address) return false;
  return alloc_temp_of_pointer_class(p, cls);
}

bool alloc_temp_banked_pointer(Parser& p) {
  return alloc_temp_of_pointer_class(p, ps::state().pointer_kinds[ps::pk_banked].pointer_class);
}

void release_temp(Parser& p, std::int32_t offset) {
  auto& map = p.expr.temp_map;
  if (offset < 0 || offset >= static_cast<std::int32_t>(temp_map_size)) return;
  if (std::find(p.expr.kept_temps.begin(), p.expr.kept_temps.end(), offset) != p.expr.kept_temps.end()) return;
  const int size = map[static_cast<std::size_t>(offset)] & 0x7F;
  if (size == 0 || offset + size > static_cast<int>(temp_map_size)) return;
  std::fill(map.begin() + offset, map.begin() + offset + size, static_cast<std::uint8_t>(0x80));
}

void clear_temps(Parser& p) { p.expr.temp_map.fill(0); }

int temporaries_size(const Parser& p) {
  const auto& map = p.expr.temp_map;
  return static_cast<int>(std::find(map.begin(), map.end(), 0) - map.begin());
}

std::int32_t literal_value(std::string_view t) {
  bool negative = false;
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  std::uint32_t v = 0;
  if (t.size() >= 3 && t.front() == '\'' && t.back() == '\'') {
    v = static_cast<unsigned char>(t[1]);
  } else if (!t.empty() && (t.back() == 'h' || t.back() == 'H')) {
    for (char c : t.substr(0, t.size() - 1)) {
      const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (d < 0) break;
      v = v * 16 + static_cast<std::uint32_t>(d);
    }
  } else if (!t.empty() && (t.back() == 'o' || t.back() == 'O')) {
    for (char c : t.substr(0, t.size() - 1)) {
      if (c < '0' || c > '7') break;
      v = v * 8 + static_cast<std::uint32_t>(c - '0');
    }
  } else {
    for (char c : t) {
      if (c < '0' || c > '9') break;
      v = v * 10 + static_cast<std::uint32_t>(c - '0');
    }
  }
  if (negative) v = 0u - v;
  return static_cast<std::int32_t>(v);
}

bool floating_literal_text(double d, std::string& text) {
  if (!std::isfinite(d)) return false;
  char buf[64];
  const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, d);
  text.assign(buf, r.ptr);
  if (text.find_first_of(".eE") == std::string::npos) text += ".0";
  return true;
}

}  // namespace vccpa
