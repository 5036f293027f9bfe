// Array and structure initializers: the brace-nested lists walked dimension by dimension and
// member by member, each value an element record, each gap a fill block, so that the storage
// of an object always has its full size.
#include "parser/declarations/aggregate_initializers.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "parser/declarations/data_definitions.h"
#include "parser/declarations/entry_levels.h"
#include "parser/declarations/initializer_values.h"
#include "parser/declarations/storage_records.h"
#include "parser/declarations/structures.h"
#include "parser/frame/parser.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace {

namespace ps = pass_support;
using namespace storage;

// What the elements of an array are.
struct element_info {
  std::uint32_t size = 0;
  element_kind kind;
  bool structure = false;
  bool is_char = false;
};

std::uint8_t align_type_of_structure(const Placement& k) {
  if (k.B || k.K || k.M || (k.D && !k.I)) return banked_pointer_type;
  return k.I && !k.C ? near_type : far_type;
}

// Size and record type of a scalar of a type class; false for a class without storage.
bool scalar_of_class(std::uint8_t type_class, std::uint32_t& size, std::uint8_t& t) {
  const auto& sizes = ps::state().type_sizes;
  switch (type_class) {
    case ps::class_char: size = sizes[ps::row_char], t = 1; return true;
    case ps::class_int: size = sizes[ps::row_int], t = 2; return true;
    case ps::class_long: size = sizes[ps::row_long], t = 3; return true;
    case ps::class_float: size = sizes[ps::row_float], t = 4; return true;
    case ps::class_double: size = sizes[ps::row_double], t = 5; return true;
    default: return false;
  }
}

// The levels below an element's own that a value given to it must agree with in size: those of
// the pointer a call through a pointer to function returns, those a data pointer points to. (A
// pointer to function pointers is left to its shape's own rules.)
levels_below element_below(const Parser& p, const symbol_entry& a, bool function_pointers) {
  if (function_pointers) return element_result_levels(p, a);
  if ((a.sy_kind & kind::function_pointer) != 0) return levels_below{};
  return element_pointed_levels(p, a);
}

element_info element_of(const Parser& p, const symbol_entry& a) {
  const Placement k = placement(p);
  const auto& sizes = ps::state().type_sizes;
  element_info el;
  // (A table of pointers to function pointers holds data pointers, as the place marks of its
  // declaration made them.)
  const bool function_pointer_pointers = a.sy_shaped_elements && (a.sy_kind & kind::function_pointer) != 0;
  const bool function_pointers = (a.sy_kind & kind::function_pointer) != 0 && !function_pointer_pointers;
  const bool pointers = (a.sy_kind & kind::pointer) != 0 || (a.sy_struct_flags & struct_flag::structure_pointer) != 0;
  if (p.init.in_struct_initializer && (function_pointers || pointers)) {
    // A table member's elements have the kind its structure gave them, the size each access
    // to the member steps by, wherever the object holding it lies.
    const bool banked = (a.sy_place_flags & place_flag::banked) != 0;
    const bool near = !banked && !function_pointers && (a.sy_place_flags & place_flag::internal) != 0;
    el.size = banked ? sizes[ps::row_banked_ptr] : near ? sizes[ps::row_near_ptr] : sizes[ps::row_far_ptr];
    el.kind = {static_cast<std::uint8_t>(banked ? banked_pointer_type : near ? near_type : far_type), true,
               function_pointers, element_below(p, a, function_pointers)};
  } else if (function_pointers) {
    // The elements are as wide as the code that indexes the table reads them: three bytes
    // only for a table declared banked or under the large code model, not for one that is
    // merely placed in a bank by default.
    const bool banked = k.K || k.Kc || k.M;
    el.size = banked ? sizes[ps::row_banked_ptr] : sizes[ps::row_far_ptr];
    el.kind = {static_cast<std::uint8_t>(banked ? banked_pointer_type : far_type), true, true, element_below(p, a, true)};
  } else if (pointers) {
    // (A table whose word behind the star names its elements' kind only, "char * banked
    // names[4]", lies outside the banks with three-byte elements.)
    const bool banked = k.B || k.K || (k.D && !k.I) || k.user_bank || k.banked_pointer_in_place() ||
                        (function_pointer_pointers && (a.sy_place_flags & place_flag::banked) != 0);
    const bool near = !banked && k.I && !k.C;
    el.size = banked ? sizes[ps::row_banked_ptr] : near ? sizes[ps::row_near_ptr] : sizes[ps::row_far_ptr];
    el.kind = {static_cast<std::uint8_t>(banked ? banked_pointer_type : near ? near_type : far_type), true, false,
               element_below(p, a, false)};
  } else if ((a.sy_struct_flags & struct_flag::structure_typed) != 0) {
    el.size = a.sy_struct_size;
    el.structure = true;
    el.kind.t = 1;
  } else {
    scalar_of_class(a.sy_value_type, el.size, el.kind.t);
    el.is_char = a.sy_value_type == ps::class_char;
  }
  // (The elements of a table of pointers to rows take addresses of rows of their lengths.)
  if (el.kind.pointer && !el.kind.function_pointer && a.sy_shaped_elements) {
    const std::span<const std::uint32_t> rows = rows_reached(a, 1);
    el.kind.rows.assign(rows.begin(), rows.end());
  }
  return el;
}

// A zero block of `count` elements (or characters of a structure). Elements of no size (near
// pointers) take no storage, so nothing is written for them.
void fill_block(Parser& p, const element_info& el, std::uint32_t count) {
  if (count == 0 || el.size == 0) return;
  const Placement k = placement(p);
  const bool banked = el.kind.function_pointer ? (k.B || k.K || k.M) : (k.B || k.K || (k.D && !k.I));
  std::uint8_t t = 1;
  std::uint32_t n = count;
  if (!el.structure) {
    switch (el.size) {
      case 1: t = 1; break;
      case 2: t = 2; break;
      case 3: t = banked_pointer_type; break;
      case 4: t = 3; break;
      case 8: t = 5; break;
      default: n = count * el.size; break;  // any other size: as characters
    }
  }
  // A banked object keeps its fill in its own section: constant, user or initialised data.
  if (banked) {
    if (k.C) storage_word(p, banked_const_block, t);
    else if (k.user) user_storage_word(p, banked_user_block, k, t);
    else storage_word(p, banked_init_block, t);
  } else if (k.C) {
    storage_word(p, const_block, t);
  } else if (k.user) {
    user_storage_word(p, user_block, k, t);
  } else {
    storage_word(p, init_block, t);
  }
  object_label(p);
  count_group(p, n);
  if (el.structure) count_group(p, el.size);
  emit_word(p.io, no_operation);
}

// Characters of zero at the end of a structure.
void fill_characters(Parser& p, std::uint32_t count) {
  element_info chars;
  chars.size = 1;
  chars.kind.t = 1;
  fill_block(p, chars, count);
}

int fail(Parser& p) {
  skip_initializer(p);
  return -1;
}

void skip_line(Parser& p) {
  const char*& c = p.cursor();
  while (*c != '\n' && *c != '\0') ++c;
}

// The walk over one array's list.
struct ArrayWalk {
  Parser& p;
  symbol_entry& array;
  element_info el;
  std::vector<std::uint32_t> dims;
  bool open = false;
  bool in_struct = false;

  int count_of_levels() const { return static_cast<int>(dims.size()); }

  // Elements in one entry of dimension d.
  std::uint32_t elements_below(int d) const {
    std::uint32_t n = 1;
    for (std::size_t i = static_cast<std::size_t>(d) + 1; i < dims.size(); ++i) n *= dims[i];
    return n;
  }

  std::uint32_t total() const { return elements_below(-1); }

  // One value of the innermost dimension; `used` receives the elements it took.
  int value(std::uint32_t room, bool open_row, std::uint32_t& used) {
    const char*& c = p.cursor();
    used = 1;
    if (el.structure) return struct_initializer(p, array);
    // (An address computed from a literal is read as an expression.)
    if (*c == '"' && el.kind.pointer && lone_string_literal(c)) return pointer_string_element(p, el.kind.t);
    if (*c == '"' && el.is_char) {
      std::uint32_t written = 0;
      const int r = string_initializer(p, open_row ? 0 : room, written);
      used = open_row ? written : room;  // the string fills the rest of its row
      return r;
    }
    if (*c == '{') {
      report(p.diag, msg::missing_right_brace);
      return fail(p);
    }
    return element_initializer(p, el.kind);
  }

  // The list of dimension d, its '{' consumed. The entries it holds, or -1.
  int level(int d) {
    const char*& c = p.cursor();
    const bool innermost = d == count_of_levels() - 1;
    const bool open_here = open && d == 0;
    const std::uint32_t n = dims[static_cast<std::size_t>(d)];
    std::uint32_t count = 0;
    for (;;) {
      p.skip_blanks();
      if (*c == '}' || *c == ';' || *c == '\0') break;
      if (!open_here && count >= n) {
        report(p.diag, msg::too_many_array_initializers);
        return fail(p);
      }
      if (!innermost) {
        if (*c == '{') {
          ++p.init.brace_depth;
          ++c;
          if (level(d + 1) < 0) return -1;
        } else if (el.is_char && d == count_of_levels() - 2 && *c == '"') {
          std::uint32_t written = 0;
          if (string_initializer(p, dims.back(), written) < 0) return -1;
        } else {
          report(p.diag, msg::initializer_brace_levels, {count_of_levels() + (in_struct ? 1 : 0)});
          return fail(p);
        }
        ++count;
      } else {
        std::uint32_t used = 1;
        if (value(n - count, open_here, used) < 0) return -1;
        count += used;
      }
      flush_records(p.io, p.diag);
      p.skip_blanks();
      if (*c == ',') {
        ++c;
        continue;
      }
      if (*c == '}' || *c == ';' || *c == '\0') break;
      report(p.diag, msg::syntax_error);
      return fail(p);
    }
    if (!open_here && count < n) fill_block(p, el, (n - count) * elements_below(d));
    if (*c == '}' && !close_initializer_brace(p)) return -1;
    return static_cast<int>(count);
  }

  // An array member written without its own braces: its values come from the structure's list.
  int unbraced() {
    const char*& c = p.cursor();
    const std::uint32_t all = total();
    if (el.is_char && dims.size() == 1 && *c == '"') {
      std::uint32_t written = 0;
      return string_initializer(p, all, written);
    }
    std::uint32_t count = 0;
    while (count < all) {
      p.skip_blanks();
      if (*c == '}' || *c == ';' || *c == '\0') break;
      std::uint32_t used = 1;
      if (value(all - count, false, used) < 0) return -1;
      count += used;
      flush_records(p.io, p.diag);
      p.skip_blanks();
      if (count == all || *c != ',') break;
      const char* after = c + 1;
      while (*after == ' ' || *after == '\t' || *after == '\n') ++after;
      if (*after == '}') break;
      ++c;
    }
    fill_block(p, el, all - count);
    return 0;
  }
};

// Bit fields sharing a unit become one value: each field's constant masked and shifted.
struct BitUnit {
  bool open = false;
  std::int32_t offset = 0;
  std::uint32_t value = 0;
};

void close_unit(Parser& p, BitUnit& unit, std::int64_t& remaining) {
  if (!unit.open) return;
  const std::uint32_t size = ps::state().bitfield_unit_size;
  element_kind k;
  k.t = size == 1 ? 1 : 2;
  value_element(p, k, std::to_string(unit.value));
  remaining -= size;
  p.init.init_offset += size;
  unit = BitUnit{};
}

int bit_field_value(Parser& p, const symbol_entry& m, BitUnit& unit, std::int64_t& remaining) {
  if (unit.open && unit.offset != m.sy_offset) close_unit(p, unit, remaining);
  unit.open = true;
  unit.offset = m.sy_offset;
  const char*& c = p.cursor();
  std::string text;
  int depth = 0;
  while (*c != '\0' && *c != ';' && *c != '{' && *c != '}' && !(*c == ',' && depth == 0)) {
    if (*c == '(') ++depth;
    if (*c == ')' && depth > 0) --depth;
    if (*c == '\n') ++p.diag.line_number;
    text += *c++;
  }
  const std::uint32_t v = evaluate_text(p, text + " ");
  const std::uint32_t mask = m.sy_field_width >= 32 ? 0xFFFFFFFFu : ((1u << m.sy_field_width) - 1);
  unit.value |= (v & mask) << m.sy_field_start;
  return 0;
}

}  // namespace

int array_initializer(Parser& p, symbol_entry& array) {
  ArrayWalk w{p, array, element_of(p, array), {}, false, p.init.in_struct_initializer};
  const Placement k = placement(p);
  if (!w.in_struct) storage_word(p, align, w.el.structure ? align_type_of_structure(k) : w.el.kind.t);
  for (std::size_t i = 0; i < array.sy_dim_count && i < max_dimensions; ++i) w.dims.push_back(array.sy_dims[i]);
  if (w.dims.empty()) w.dims.push_back(1);
  for (std::size_t i = 0; i < w.dims.size(); ++i) {
    if (w.dims[i] == 0 && (i != 0 || w.in_struct)) {
      report(p.diag, msg::illegal_null_dimension);
      return fail(p);
    }
  }
  w.open = w.dims[0] == 0;
  const char*& c = p.cursor();
  p.skip_blanks();
  if (*c != '{') {
    if (w.el.is_char && w.dims.size() == 1 && *c == '"') {
      std::uint32_t written = 0;
      if (string_initializer(p, w.dims[0], written) < 0) return -1;
      if (w.open) array.sy_dims[0] = written;
      return 0;
    }
    if (w.in_struct) return w.unbraced();
    report(p.diag, msg::missing_left_brace);
    return fail(p);
  }
  ++p.init.brace_depth;
  ++c;
  const int entries = w.level(0);
  if (entries < 0) return -1;
  if (w.open) {
    if (entries == 0) {
      report(p.diag, msg::illegal_null_dimension);
      return -1;
    }
    array.sy_dims[0] = static_cast<std::uint32_t>(entries);
  }
  return 0;
}

int struct_initializer(Parser& p, symbol_entry& object) {
  InitState& s = p.init;
  const Placement k = placement(p);
  const bool nested = s.in_struct_initializer || (object.sy_kind & kind::array) != 0;
  storage_word(p, align, align_type_of_structure(k));
  if ((object.sy_struct_flags & struct_flag::structure_typed) == 0) {
    report(p.diag, msg::not_a_structure_definition, {object.name()});
    skip_line(p);
    return 0;
  }
  const char*& c = p.cursor();
  p.skip_blanks();
  const bool braced = *c == '{';
  if (!braced && !nested) {
    report(p.diag, msg::missing_left_brace);
    return fail(p);
  }
  if (braced) {
    ++s.brace_depth;
    ++c;
  }
  if (s.struct_nesting >= max_struct_nesting) {
    report(p.diag, msg::syntax_error);
    return fail(p);
  }
  struct nesting {
    int& depth;
    explicit nesting(int& d) : depth(d) { ++depth; }
    ~nesting() { --depth; }
    nesting(const nesting&) = delete;
    nesting& operator=(const nesting&) = delete;
  } level(s.struct_nesting);
  const bool saved_in_struct = s.in_struct_initializer;
  s.in_struct_initializer = true;
  std::int64_t remaining = object.sy_struct_size;
  const auto& sizes = ps::state().type_sizes;
  BitUnit unit;
  const symbol_entry* m = object.sy_member_list;
  // A union takes the value of its first member; the rest of it is filled.
  const bool is_union = object.sy_struct_tag != nullptr && is_union_tag(p, object.sy_struct_tag);
  const int members = m == nullptr ? 0 : is_union ? std::min<int>(1, object.sy_member_count) : object.sy_member_count;
  int r = 0;
  for (int i = 0; i < members && r == 0; ++i, ++m) {
    if (m->sy_name[0] == member_list_end || m->sy_name[0] == member_buffer_end) break;
    p.skip_blanks();
    if (*c == '}' || *c == ';' || *c == '\0') break;
    symbol_entry& member = *const_cast<symbol_entry*>(m);
    std::int64_t size = 0;
    // (A member that points to function pointers holds a data address, as an object of its
    // type does: its value is an address, not a function.)
    const bool is_fp = (member.sy_kind & (kind::function_pointer | kind::pointer)) == kind::function_pointer;
    const bool is_pointer = (member.sy_kind & kind::pointer) != 0 ||
                            (member.sy_struct_flags & struct_flag::structure_pointer) != 0;
    const bool is_struct = (member.sy_struct_flags & struct_flag::structure_typed) != 0 && !is_pointer;
    if ((member.sy_struct_flags & struct_flag::bit_field) != 0) {
      r = bit_field_value(p, member, unit, remaining);
    } else {
      close_unit(p, unit, remaining);
      if ((member.sy_kind & kind::array) != 0) {
        const element_info el = element_of(p, member);
        std::uint32_t n = 1;
        for (std::size_t d = 0; d < member.sy_dim_count && d < max_dimensions; ++d) n *= member.sy_dims[d];
        size = static_cast<std::int64_t>(n) * el.size;
        r = array_initializer(p, member);
      } else if (is_pointer || is_fp) {
        const bool banked = (member.sy_place_flags & place_flag::banked) != 0;
        const bool internal = (member.sy_place_flags & place_flag::internal) != 0 &&
                              (member.sy_place_flags & place_flag::near_function) == 0;
        size = banked ? sizes[ps::row_banked_ptr] : internal ? sizes[ps::row_near_ptr] : sizes[ps::row_far_ptr];
        // A cast before the value names the member's type: the member's own kind decides.
        while (skip_value_cast(p)) {
        }
        if (*c == '"' && lone_string_literal(c)) {
          // A banked member keeps its three bytes under internal data too: the string lies
          // in common memory and the member holds its bank byte with the address.
          r = pointer_string_element(p, banked ? banked_pointer_type : k.I && !k.C ? near_type : far_type);
        } else {
          const std::uint8_t t = banked ? banked_pointer_type : internal ? near_type : far_type;
          // (A pointer to rows takes an address of rows of its own lengths.)
          const std::span<const std::uint32_t> rows = rows_reached(member, member.sy_dim_count);
          r = element_initializer(p, {t, true, is_fp, element_below(p, member, is_fp), {rows.begin(), rows.end()}});
        }
      } else if (is_struct) {
        const std::uint32_t offset = s.init_offset;
        r = struct_initializer(p, member);
        s.init_offset = offset;
        size = member.sy_struct_size;
      } else {
        std::uint32_t scalar_size = 0;
        element_kind ek;
        if (scalar_of_class(member.sy_value_type, scalar_size, ek.t)) {
          size = scalar_size;
          // A scalar may stand in braces of its own.
          const bool inner = *c == '{';
          if (inner) {
            ++s.brace_depth;
            ++c;
          }
          r = element_initializer(p, ek);
          if (r == 0 && inner) {
            p.skip_blanks();
            if (*c != '}') {
              report(p.diag, msg::missing_right_brace);
              r = fail(p);
            } else if (!close_initializer_brace(p)) {
              r = -1;
            }
          }
        }
      }
      remaining -= size + s.pad_total;
      s.init_offset += static_cast<std::uint32_t>(size);
      s.pad_total = 0;
    }
    if (r != 0) break;
    flush_records(p.io, p.diag);
    p.skip_blanks();
    if (*c != ',') break;
    // A ',' after the last member belongs to the enclosing list, unless these braces close next.
    const char* after = c + 1;
    while (*after == ' ' || *after == '\t' || *after == '\n') ++after;
    if (i + 1 == members && !(braced && *after == '}')) break;
    ++c;
  }
  if (r != 0) {
    s.in_struct_initializer = saved_in_struct;
    return -1;
  }
  close_unit(p, unit, remaining);
  if (braced) {
    p.skip_blanks();
    if (*c == ',') {
      report(p.diag, msg::too_many_array_initializers);
      s.in_struct_initializer = saved_in_struct;
      return fail(p);
    }
    if (*c == '}' && !close_initializer_brace(p)) {
      s.in_struct_initializer = saved_in_struct;
      return -1;
    }
  }
  if (remaining > 0) fill_characters(p, static_cast<std::uint32_t>(remaining));
  flush_records(p.io, p.diag);
  s.in_struct_initializer = saved_in_struct;
  return 0;
}

}  // namespace vccpa
