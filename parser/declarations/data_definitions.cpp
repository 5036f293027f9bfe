// Storage records of data objects: reserved storage, value storage with its value text, and
// array blocks, in the section the declaration and the memory model choose.
#include "parser/declarations/data_definitions.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

#include "parser/declarations/aggregate_initializers.h"
#include "parser/declarations/entry_levels.h"
#include "parser/declarations/initializer_expression.h"
#include "parser/declarations/initializer_values.h"
#include "parser/declarations/local_aggregates.h"
#include "parser/declarations/storage_records.h"
#include "parser/declarations/tentative_definitions.h"
#include "parser/declarations/typedefs.h"
#include "parser/expressions/constant_expression.h"
#include "parser/expressions/number_literals.h"
#include "parser/frame/parser.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace {

using formats::CodeSet;
using namespace storage;

void word(Parser& p, std::uint8_t code, std::uint8_t type) { storage_word(p, code, type); }
void user_word(Parser& p, std::uint8_t family, const Placement& k, std::uint8_t type) {
  user_storage_word(p, family, k, type);
}
void label(Parser& p, const symbol_entry& e) { storage_label(p, e.label()); }

// The initializer text up to its end: a ';', or a ',' outside quotes, parentheses and
// brackets (so that the next declarator is read), or the section's end. The cursor stops
// on the character that ended it. Blanks, TABs and LFs are dropped when `drop_blanks`.
std::string collect_initializer(Parser& p, bool drop_blanks) {
  const auto name_char = [](char k) {
    return std::isalnum(static_cast<unsigned char>(k)) != 0 || k == '_' || k == '$';
  };
  std::string text;
  const char*& c = p.cursor();
  int depth = 0;
  char quote = 0;
  for (; *c != '\0'; ++c) {
    const char k = *c;
    if (quote == 0) {
      // (A '}' closes the braces around a scalar's value: "int x = { 7 };".)
      if (k == ';' || ((k == ',' || k == '}') && depth == 0)) break;
      if (k == '(' || k == '[') ++depth;
      if ((k == ')' || k == ']') && depth > 0) --depth;
      if (k == '"' || k == '\'') quote = k;
    } else if (k == '\\' && c[1] != '\0') {
      text += k;
      ++c;
      text += *c;
      continue;
    } else if (k == quote) {
      quote = 0;
    }
    if (k == '\n') ++p.diag.line_number;
    if (drop_blanks && quote == 0 && (k == ' ' || k == '\t' || k == '\n')) {
      // Two words stay apart ("struct s", "unsigned int"): one blank between them is kept.
      if (!text.empty() && name_char(text.back()) && name_char(c[1]) && text.back() != ' ') text += ' ';
      // Nor do two operators join into another one ("5 - -1" is no "5 --1").
      const auto operator_char = [](char o) { return o != '\0' && std::string_view("+-&|<>=!").find(o) != std::string_view::npos; };
      if (!text.empty() && operator_char(text.back()) && operator_char(c[1])) text += ' ';
      continue;
    }
    text += k;
  }
  return text;
}


void reserved_scalar(Parser& p, const Placement& k, const symbol_entry& e) {
  const std::uint8_t t = p.decl.base_type;
  if (k.P) {
    word(p, align, far_type);
    // A pointer to constant data is itself a variable: under the large data model it lies in
    // a bank and takes three bytes, as its symbol says, const or not.
    if (k.banked_code() || k.banked_data()) word(p, define_banked_uninit_storage, banked_pointer_type);
    else if (k.C) word(p, define_uninit_const_storage, k.data_pointer_type());
    else if (k.user) user_word(p, user_uninit, k, k.user_pointer_type());
    else word(p, define_uninit_storage, k.data_pointer_type());
  } else if (k.F) {
    word(p, align, far_type);
    // (A banked code pointer outside the banks keeps its three bytes where it lies.)
    if (k.code_in_bank()) word(p, define_banked_uninit_storage, banked_pointer_type);
    else if (k.C) word(p, define_uninit_const_storage, k.banked_code() ? banked_pointer_type : k.near_or_far());
    else if (k.user) user_word(p, user_uninit, k, k.code_pointer_type());
    else word(p, define_uninit_storage, k.code_pointer_type());
  } else {
    word(p, align, t);
    // A constant whose earlier declaration is reached by its own address stays in the constant area.
    const bool declared_common = k.C && (e.sy_place_flags & place_flag::banked) == 0;
    if (k.banked_data() && !declared_common) {
      word(p, k.C ? define_banked_uninit_const_storage : define_banked_uninit_storage, t);
      if (k.K && k.I && !k.C) report(p.diag, msg::internal_external_data);
    } else if (k.C) {
      word(p, define_uninit_const_storage, t);
    } else if (k.user) {
      user_word(p, user_uninit, k, t);
    } else {
      word(p, define_uninit_storage, t);
    }
  }
  label(p, e);
}

// The value of a pointer object, read as a C expression (an address in elements of the pointed-to
// type, members and indexes as byte offsets); a near pointer holds the whole address too. False
// after a reported error (the initializer skipped).
bool pointer_value(Parser& p, const Placement& k, const symbol_entry& e) {
  std::string value;
  if (!address_value_text(p, value, initialized_pointer_kind(k), pointed_levels(p, e), p.decl.object_rows)) {
    skip_initializer(p);
    return false;
  }
  pointer_value_word(p, k, k.banked_data(), false);
  label(p, e);
  emit_text(p.io, value);
  // A string literal the address points into is written behind the pointer.
  flush_pointer_strings(p);
  return true;
}

void function_pointer_value(Parser& p, const Placement& k, const symbol_entry& e) {
  // A cast before the value names a pointer-to-function type: the object's own kind decides.
  while (skip_value_cast(p)) {
  }
  const std::string text = collect_initializer(p, true);
  // A number (perhaps in parentheses) must be the null pointer constant 0.
  const std::size_t first = text.find_first_not_of(" \t(");
  const bool constant = first != std::string::npos && std::isdigit(static_cast<unsigned char>(text[first])) != 0;
  symbol_entry* target = nullptr;
  std::string name;
  if (constant) {
    const int errors = error_count();
    if (evaluate_text(p, text) != 0) {
      report(p.diag, msg::initializer_not_function);
    } else if (error_count() != errors) {
      return;
    }
    name.assign(1, '0');
  } else {
    // "&f" is the function's address, as "f" is.
    const std::size_t at = !text.empty() && text.front() == '&' ? text.find_first_not_of(" \t", 1) : 0;
    name.assign(1, prefix_c_name);
    if (at != std::string::npos) name.append(text, at, symbol_name_size - 1);
    if (!lookup_symbol(p.sym, p.diag, name)) {
      report(p.diag, msg::undefined_symbol, {name});
      return;
    }
    target = p.sym.found_symbol;
    if ((target->sy_kind & kind::function) == 0 || (target->sy_kind & kind::function_pointer) != 0) {
      report(p.diag, msg::initializer_not_function);
    } else {
      // A banked function is its bank entry's three bytes, which a two-byte pointer cannot hold;
      // and the pointer a call through it returns must have the size the function returns.
      const bool banked_function = (target->sy_place_flags & place_flag::banked) != 0;
      const pointer_kind_id to = k.code_in_bank() || k.banked_code() ? pointer_kind_id::banked_code : pointer_kind_id::code;
      if (convert_pointer(banked_function ? pointer_kind_id::banked_code : pointer_kind_id::code,
                          banked_function ? address_place::bank : address_place::common, to, pointer_use::initializer,
                          function_result_levels(p, *target), pointed_levels(p, e)) == conversion_outcome::refused) {
        report(p.diag, msg::banked_data_mismatch);
        return;
      }
    }
  }
  code_pointer_value_word(p, k);
  label(p, e);
  emit_text(p.io, name);
  if (target != nullptr) target->sy_qual_flags |= qual_flag::referenced;
}

void scalar_value(Parser& p, const Placement& k, symbol_entry& e) {
  const std::uint8_t t = p.decl.base_type;
  std::string text = collect_initializer(p, true) + " ";
  // A floating value is written as it stands; one that begins as a number must be one
  // well-formed literal (with its sign).
  std::string_view number(text);
  number.remove_suffix(1);
  if (!number.empty() && (number.front() == '-' || number.front() == '+')) number.remove_prefix(1);
  while (!number.empty() && (number.back() == 'l' || number.back() == 'L')) number.remove_suffix(1);
  const bool numeric = !number.empty() && ((number.front() >= '0' && number.front() <= '9') || number.front() == '.');
  const bool floating =
      text.find('.') != std::string::npos || (numeric && form_of_number(number) == number_form::floating);
  if (floating && numeric && !number_well_formed(number, number_form::floating)) {
    report(p.diag, msg::illegal_float_character);
  }
  const std::string value =
      floating ? text : std::to_string(fitted_to_element(static_cast<std::int32_t>(evaluate_text(p, text)), t));
  const bool banked = floating ? k.banked_data() : k.banked_data_const_excepted();
  if (banked) {
    word(p, k.C ? define_banked_const_storage : define_banked_init_storage, t);
    if (k.K && k.I && !k.C) report(p.diag, msg::internal_external_data);
  } else if (k.C) {
    word(p, define_const_storage, t);
    // An initialised constant that the large data model leaves in the constant area has no
    // bank entry: its uses reach it by its own address.
    e.sy_place_flags &= static_cast<std::uint8_t>(~place_flag::banked);
  } else if (k.user) {
    user_word(p, user_define, k, t);
  } else {
    word(p, define_init_storage, t);
  }
  label(p, e);
  emit_text(p.io, value);
}

void array_block(Parser& p, const Placement& k, const symbol_entry& e) {
  const std::uint8_t bt = p.decl.base_type;
  std::uint8_t code = uninit_block;
  std::uint8_t t = bt;
  bool third = false;
  if (k.P) {
    const block_word w = pointer_block(k, k.banked_code() || k.banked_data());
    code = w.code, t = w.type, third = w.user;
  } else if (k.F) {
    const block_word w = code_pointer_block(k);
    code = w.code, t = w.type, third = w.user;
  } else {
    if (k.banked_data()) code = banked_uninit_block;
    else if (k.C) code = const_block;
    else if (k.user) code = user_block, third = true;
  }
  word(p, align, t);
  if (third) user_word(p, code, k, t);
  else word(p, code, t);
  label(p, e);
  dimension_groups(p, e);
}

// A string literal, or a brace and a string literal, at the cursor: the whole value (an
// address computed from a literal, "\"text\" + 2", is read as an expression).
bool string_follows(Parser& p) {
  const char* c = p.cursor();
  if (*c == '{') {
    ++c;
    while (*c == ' ' || *c == '\t' || *c == '\n' || *c == '\r') ++c;
  }
  return lone_string_literal(c);
}

bool at_initializer(Parser& p) {
  p.skip_blanks();
  return *p.cursor() == '=';
}

bool at_bit_field(Parser& p) {
  p.skip_blanks();
  return *p.cursor() == ':';
}

void skip_to_statement_end(Parser& p) {
  const char*& c = p.cursor();
  while (*c != '\0' && *c != ';') {
    if (*c == '\n') ++p.diag.line_number;
    ++c;
  }
}

// The bit-field units of the structure being defined: bits in a unit, and its size.
struct field_unit {
  int limit;
  std::uint32_t size;
};

// An internal structure's bit fields take the same units as a plain one's: the field code
// reaches a member through its address, wherever the structure lives.
field_unit field_unit_of(const Parser&) {
  const auto& st = pass_support::state();
  return field_unit{st.max_field_width, st.bitfield_unit_size};
}

// The width of a bit field, the cursor on its ':'. -1 when it is refused ("Maximum Field Width
// Exceeded"; the line is skipped).
int field_width(Parser& p, const field_unit& u) {
  if (p.decl.union_flag) report(p.diag, msg::union_bit_fields);
  ++p.cursor();
  p.skip_blanks();
  std::string width_text;
  const char*& c = p.cursor();
  // The width is a constant expression up to the ',' or ';' that ends the member.
  for (int depth = 0; *c != '\0' && *c != '\n' && *c != ';' && !(*c == ',' && depth == 0); ++c) {
    depth += *c == '(' ? 1 : *c == ')' ? -1 : 0;
    width_text += *c;
  }
  const int width = static_cast<int>(static_cast<std::int32_t>(evaluate_text(p, width_text)));
  if (width > u.limit || width < 0) {
    report(p.diag, msg::field_width_exceeded);
    while (*c != '\n' && *c != '\0') ++c;
    return -1;
  }
  return width;
}

// Room for a bit field of `width` bits in the current unit, or in a new one when too little is
// left; its first bit.
int field_room(DeclState& d, const field_unit& u, int width) {
  if (u.limit - d.bitfield_used_bits < width) {
    d.struct_offset += u.size;
    d.bitfield_used_bits = 0;
  }
  const int start = d.bitfield_used_bits;
  d.bitfield_used_bits += width;
  return start;
}

// A structure or union member: its offset, and the running size of the definition.
int lay_out_member(Parser& p, const Placement& k, symbol_entry& e) {
  DeclState& d = p.decl;
  const auto& st = pass_support::state();
  if (at_bit_field(p)) {
    const field_unit u = field_unit_of(p);
    const int width = field_width(p, u);
    if (width < 0) return 1;
    e.sy_field_start = static_cast<std::uint16_t>(field_room(d, u, width));
    e.sy_field_width = static_cast<std::uint16_t>(width);
    e.sy_offset = static_cast<std::int32_t>(d.struct_offset - u.size);
    e.sy_struct_flags |= struct_flag::bit_field;
    return 0;
  }
  e.sy_offset = d.union_flag ? 0 : static_cast<std::int32_t>(d.struct_offset);
  // An ordinary member ends the bit-field unit before it: a bit field after it opens a new one.
  d.bitfield_used_bits = st.max_field_width;
  const std::uint32_t count = d.array_element_count;
  std::uint32_t size = 0;
  const auto& sizes = st.type_sizes;
  // (A near pointer to function pointers takes two bytes whatever the code pointers it reaches.)
  const bool near_code_pointers = k.F && k.P && (e.sy_place_flags & place_flag::near_pointer) != 0;
  if (e.sy_dim_count == 0 && near_code_pointers) {
    size = sizes[pass_support::row_far_ptr];
  } else if (e.sy_dim_count == 0 && (k.P || k.F)) {
    size = (k.banked_code() || k.banked_data()) ? sizes[pass_support::row_banked_ptr]
           : (k.I && !k.C && !k.F)             ? sizes[pass_support::row_near_ptr]
                                               : sizes[pass_support::row_far_ptr];
  } else if (k.P) {
    // Each element takes the size every access to the member steps by.
    size = count * pointer_size(e);
  } else if (p.structs.struct_object_flag) {
    size = p.structs.struct_object_size * (e.sy_dim_count != 0 ? count : 1);
  } else if (k.F) {
    // An array of function pointers (in a union too): each element as wide as the code
    // pointer its element accesses step by and store.
    size = count * (k.banked_code() ? sizes[pass_support::row_banked_ptr] : sizes[pass_support::row_far_ptr]);
  } else if (e.sy_dim_count != 0) {
    size = d.base_size * count;
  } else {
    size = d.base_size;
  }
  if (d.union_flag) d.struct_offset = std::max(d.struct_offset, size);
  else d.struct_offset += size;
  return 0;
}

}  // namespace

int define_unnamed_bit_field(Parser& p) {
  DeclState& d = p.decl;
  const field_unit u = field_unit_of(p);
  const int width = field_width(p, u);
  if (width < 0) return 1;
  if (width == 0) d.bitfield_used_bits = u.limit;  // the next field begins a unit
  else field_room(d, u, width);
  return 0;
}

std::int32_t frame_slot(Parser& p, std::uint32_t size, int mask) {
  constexpr std::int64_t largest_frame = 0xFFFF;
  DeclState& d = p.decl;
  std::int64_t offset = d.frame_offset;
  while ((offset & mask) != 0) --offset;
  offset -= size;
  if (-offset > largest_frame) {
    if (!d.frame_full) report(p.diag, msg::frame_size);
    d.frame_full = true;
    return d.frame_offset;
  }
  d.frame_offset = static_cast<std::int32_t>(offset);
  return d.frame_offset;
}

std::uint32_t evaluate_text(Parser& p, const std::string& written) {
  const char* saved = p.io.section_cursor;
  const char* saved_start = p.io.text_start;
  const int line = p.diag.line_number;
  const std::string text = with_type_names_written(p, written);
  // Read by C's rules first (comparisons, "?:", "&&", "||", casts that convert); a value that is
  // no integer known here (an address, a floating number) is left to the constant calculator.
  p.io.section_cursor = p.io.text_start = text.c_str();
  initializer_value v;
  const bool read = translate_initializer(p, v, true);
  // The reader stops at a ',' or '}' it does not own: only blanks or the ';' may be left.
  const auto taken = static_cast<std::size_t>(p.io.section_cursor - text.c_str());
  const bool whole = text.find_first_not_of(" \t\n;", taken) == std::string::npos;
  std::uint32_t result = 0;
  if (read && whole && v.kind == initializer_value::form::constant) {
    result = static_cast<std::uint32_t>(v.value);
  } else if (read) {
    p.io.section_cursor = text.c_str();
    p.diag.line_number = line;
    evaluate_constant_expression(p);
    result = constant_value(p);
  }
  p.io.section_cursor = saved;
  p.io.text_start = saved_start;
  p.diag.line_number = line;
  return result;
}

int define_object(Parser& p) {
  symbol_entry& e = *p.sym.new_symbol;
  const Placement k = placement(p);
  p.decl.storage_skipped = false;
  if (p.decl.in_struct_flag) return lay_out_member(p, k, e);
  if (p.decl.extern_flag) {
    if (!at_initializer(p)) return 0;
    report(p.diag, msg::external_initialized);
    skip_to_statement_end(p);
    return 1;
  }
  const bool initialized = at_initializer(p);
  if (e.sy_dim_count != 0 && e.sy_dims[0] == 0 && !initialized) {
    if (p.stmt.in_function_flag) {
      // A static local must have its size here: nothing completes it later.
      report(p.diag, msg::illegal_null_dimension);
      return 0;
    }
    if (size_given_later(p, e)) {
      // A later declaration gives the size and writes the storage.
      p.decl.storage_skipped = true;
      return 0;
    }
  }
  p.decl.storage_skipped = !p.stmt.in_function_flag && storage_given_elsewhere(p, e, initialized);
  // An array never given a size has one element.
  if (!p.decl.storage_skipped && !initialized && e.sy_dim_count != 0 && e.sy_dims[0] == 0) e.sy_dims[0] = 1;
  if (p.decl.storage_skipped) {
    if (initialized) skip_initializer(p);
    return 0;
  }
  if (initialized) {
    ++p.cursor();
    p.skip_blanks();
  }
  if (e.sy_dim_count == 0) {
    // A scalar's value may stand in braces, as C allows ("int x = { 7 };"); a string for a
    // pointer reads its own.
    const bool braced = initialized && *p.cursor() == '{' && !(k.P && string_follows(p));
    if (braced) {
      ++p.init.brace_depth;
      ++p.cursor();
      p.skip_blanks();
    }
    if (!initialized) {
      reserved_scalar(p, k, e);
    } else if (k.P && string_follows(p)) {
      begin_object(p, e);
      const int strings = pooled_string_initializer(p);
      end_object(p);
      if (strings < 0) return 1;
    } else if (k.P) {
      if (!pointer_value(p, k, e)) return 1;
    } else if (k.F) {
      function_pointer_value(p, k, e);
    } else {
      scalar_value(p, k, e);
    }
    if (braced) {
      p.skip_blanks();
      if (*p.cursor() == '}') {
        // (The ';' may lie in the section after the brace.)
        if (!close_initializer_brace(p)) return 1;
      } else {
        report(p.diag, msg::missing_right_brace);
        p.init.brace_depth = 0;
        skip_initializer(p);
      }
    }
    return 0;
  }
  if (!initialized) {
    array_block(p, k, e);
    return 0;
  }
  if (k.P) e.sy_kind |= kind::pointer;
  else if (k.K && k.I && !k.C) report(p.diag, msg::internal_external_data);
  begin_object(p, e);
  const int r = array_initializer(p, e);
  if (r == 0) {
    if (k.P && p.init.brace_depth < 0) report(p.diag, msg::missing_left_brace);
    if (p.init.brace_depth > 0) report(p.diag, msg::initializers_or_right_brace);
  }
  flush_pointer_strings(p);
  end_object(p);
  return r < 0 ? 1 : 0;
}

int define_local(Parser& p, bool& init_seen, bool& defined) {
  namespace ps = pass_support;
  DeclState& d = p.decl;
  symbol_entry& e = *p.sym.new_symbol;
  const Placement k = placement(p);
  const auto& st = ps::state();
  const bool parameter = p.sym.param_decl_flag;
  init_seen = false;
  // Size of a pointer object of this declaration's kind.
  const std::uint32_t pointer_size = k.banked_data() ? st.type_sizes[ps::row_banked_ptr]
                                     : (k.I && !k.C)  ? st.type_sizes[ps::row_near_ptr]
                                                      : st.type_sizes[ps::row_far_ptr];
  if (e.sy_dim_count == 0) {
    if (d.register_request_flag) {
      e.sy_kind |= kind::register_variable;  // no register cells are granted in this target
    } else if (parameter) {
      e.sy_offset = d.arg_offset;
      if (k.P) d.arg_offset += static_cast<std::int32_t>(pointer_size);
      else if (k.F) d.arg_offset += st.local_type_sizes[k.banked_code_internal_excepted() ? ps::row_banked_ptr : ps::row_far_ptr];
      else d.arg_offset += d.base_local_size;
    } else {
      std::uint32_t size = d.base_size;
      if (k.P) size = pointer_size;
      if (k.F) size = k.banked_code_internal_excepted() ? st.type_sizes[ps::row_banked_ptr] : st.type_sizes[ps::row_far_ptr];
      const int mask = (k.P || k.F) ? st.alignment_masks[ps::row_member] : d.base_align_mask;
      e.sy_offset = frame_slot(p, size, mask);
    }
    p.skip_blanks();
    if (*p.cursor() == '=') init_seen = true;
  } else {
    if (parameter) {
      // An array parameter is a pointer.
      const pointer_kind_id kind = array_parameter_kind(p);
      const bool banked = k.F ? k.banked_code() : kind == pointer_kind_id::banked_data;
      const ps::size_row row = banked                                     ? ps::row_banked_ptr
                               : kind == pointer_kind_id::page_zero_data ? ps::row_near_ptr
                                                                         : ps::row_far_ptr;
      e.sy_offset = d.arg_offset;
      d.arg_offset += st.local_type_sizes[row];
    } else {
      // An automatic array must have its size, from its dimensions or its initializer.
      p.skip_blanks();
      bool open = e.sy_dims[0] == 0 && *p.cursor() != '=';
      for (std::size_t i = 1; i < e.sy_dim_count && i < max_dimensions; ++i) open = open || e.sy_dims[i] == 0;
      if (open) report(p.diag, msg::illegal_null_dimension);
      char digit = d.base_size_digit;
      if (k.F) digit = st.size_digits[k.banked_code_internal_excepted() ? ps::row_banked_ptr : ps::row_far_ptr];
      else if (k.P) digit = st.size_digits[k.banked_data() ? ps::row_banked_ptr : (k.I && !k.C) ? ps::row_near_ptr : ps::row_far_ptr];
      // An initializer is read first: it may settle an open first dimension. Its values are
      // assigned once the whole declaration is declared.
      p.skip_blanks();
      const bool initialized = *p.cursor() == '=' && read_local_aggregate(p, e);
      // A digit of 0 (the near pointer's) ends the text: the size is then a syntax error.
      std::string text = settled_size_text(d.text_buffer, e);
      if (digit != 0) text += digit;
      const std::uint32_t size = evaluate_text(p, text + ";");
      e.sy_offset = frame_slot(p, size, d.base_align_mask);
      // Its assignments are made once the declarator has given it its whole type.
      p.init.local_aggregate_object = initialized ? &e : nullptr;
    }
  }
  e.sy_kind |= kind::frame_local;
  d.local_list.push_back(&e);
  ++d.block_local_count;
  if (parameter) e.sy_struct_flags |= struct_flag::argument;
  defined = true;
  return 0;
}

pointer_kind_id array_parameter_kind(const Parser& p) {
  const Placement k = placement(p);
  if (k.banked_data()) return pointer_kind_id::banked_data;
  // (The pointers a "char * const v[]" reaches keep the kind "char *v[]" gives them: only a
  // const before the type makes them plain ones under -i.)
  return k.I && !p.decl.const_flag ? pointer_kind_id::page_zero_data : pointer_kind_id::data;
}

void place_array_parameter(Parser& p, symbol_entry& e) {
  const DeclState& d = p.decl;
  const Options& o = p.opt;
  // A table of function pointers as a parameter ("int (*t[])(int)") is a pointer to them, banked
  // where a declared "int (**t)(int)" is: its elements' word ("banked int (*t[])(int)") names
  // them, not the pointer.
  const bool banked = d.function_pointer_flag ? banked_by_default(p) || (o.large_code_flag && !d.near_decl_flag) ||
                                                    (o.large_data_flag && !o.internal_flag)
                                              : array_parameter_kind(p) == pointer_kind_id::banked_data;
  if (banked) e.sy_place_flags |= place_flag::banked;
}

void keep_whole_in_section(symbol_entry& e, int level) { e.sy_level_kinds.set(level, pointer_kind_id::banked_data); }

void keep_code_kind_in_section(const Parser& p, symbol_entry& e, int level) {
  const Options& o = p.opt;
  const kind_model model = o.kinds();
  e.sy_level_kinds.set(level, code_pointer_kind(model, {.banked = e.sy_banked_code}));
}

void mark_user_section(Parser& p, symbol_entry& e) {
  const int n = p.decl.user_section_code & 0x7F;
  e.sy_section_mask = static_cast<std::uint16_t>(e.sy_section_mask | (1u << n));
  if ((p.dir.user_section_attrs[static_cast<std::size_t>(n)] & 2) != 0) {
    e.sy_place_flags |= place_flag::banked;
    e.sy_in_section_bank = true;
  }
}

}  // namespace vccpa
