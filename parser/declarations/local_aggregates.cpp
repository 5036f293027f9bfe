// Initializers of arrays and structures inside a function: the braced list is read, with C's
// rules for braces left out and strings filling char arrays, into one assignment per element.
#include "parser/declarations/local_aggregates.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "parser/declarations/declarators.h"
#include "parser/declarations/initializer_values.h"
#include "parser/declarations/symbol_table.h"
#include "parser/declarations/structures.h"
#include "parser/declarations/typedefs.h"
#include "parser/expressions/char_constant.h"
#include "parser/expressions/constant_expression.h"
#include "parser/expressions/operands.h"
#include "parser/frame/parser.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace {

namespace ps = pass_support;

// An object, a member, or an element of either: the entry that declares it and the number of
// its dimensions already indexed.
struct shape {
  const symbol_entry* e;
  int level;
};

bool is_array(const shape& s) { return s.level < s.e->sy_dim_count; }
bool is_pointer(const shape& s) { return (s.e->sy_kind & (kind::pointer | kind::function)) != 0; }
bool is_structure(const shape& s) {
  return !is_array(s) && !is_pointer(s) && (s.e->sy_struct_flags & struct_flag::structure_typed) != 0 &&
         (s.e->sy_struct_flags & struct_flag::structure_pointer) == 0;
}
bool is_char(const shape& s) {
  return !is_array(s) && !is_pointer(s) && !is_structure(s) && s.e->sy_value_type == ps::class_char;
}
shape element_of(const shape& s) { return {s.e, s.level + 1}; }

// The members of a structure shape that take values, in order: a union's first one only.
std::vector<const symbol_entry*> members_of(const Parser& p, const shape& s) {
  std::vector<const symbol_entry*> list;
  for (const symbol_entry* m = s.e->sy_member_list; m != nullptr; ++m) {
    if (m->sy_name[0] == member_list_end || m->sy_name[0] == member_buffer_end) break;
    list.push_back(m);
  }
  if (list.size() > 1 && s.e->sy_struct_tag != nullptr && is_union_tag(p, s.e->sy_struct_tag)) list.resize(1);
  return list;
}

// The number of scalars a shape holds.
std::size_t scalars_of(const Parser& p, const shape& s) {
  if (is_array(s)) return s.e->sy_dims[static_cast<std::size_t>(s.level)] * scalars_of(p, element_of(s));
  if (!is_structure(s)) return 1;
  std::size_t n = 0;
  for (const symbol_entry* m : members_of(p, s)) n += scalars_of(p, {m, 0});
  return n;
}

// A C name as written: the stored name without its prefix.
std::string c_name(const symbol_entry& e) {
  const std::string_view n = e.name();
  return std::string(n.empty() ? n : n.substr(1));
}

// The bytes a shape takes.
std::uint32_t bytes_of(const Parser& p, const shape& s) {
  if (is_array(s)) return s.e->sy_dims[static_cast<std::size_t>(s.level)] * bytes_of(p, element_of(s));
  if (is_structure(s)) return s.e->sy_struct_size;
  return is_pointer(s) ? pointer_size(*s.e) : class_size(s.e->sy_value_type);
}

// One scalar of the object: how the C text names it, where it lies from the object's start,
// and the entry that gives its type.
struct scalar_place {
  std::string path;
  std::uint32_t offset;
  const symbol_entry* type;
};

// The scalars of a shape, in order.
void scalar_places(const Parser& p, const shape& s, const std::string& path, std::uint32_t offset,
                   std::vector<scalar_place>& out) {
  if (is_array(s)) {
    const std::uint32_t n = s.e->sy_dims[static_cast<std::size_t>(s.level)];
    const std::uint32_t step = bytes_of(p, element_of(s));
    for (std::uint32_t i = 0; i < n; ++i) {
      scalar_places(p, element_of(s), path + "[" + std::to_string(i) + "]", offset + i * step, out);
    }
  } else if (is_structure(s)) {
    for (const symbol_entry* m : members_of(p, s)) {
      scalar_places(p, {m, 0}, path + "." + c_name(*m), offset + static_cast<std::uint32_t>(m->sy_offset), out);
    }
  } else {
    out.push_back({path, offset, s.e});
  }
}

// Whether a scalar of this type is stored as a plain local of the frame: a char, int or long,
// or an ordinary pointer, of an object in the frame of the plain memory model. (Bit fields,
// pointers to functions and the other kinds take the element's or member's own assignment.)
bool frame_scalar(const Parser& p, const symbol_entry& object, const symbol_entry& type) {
  const auto& st = ps::state();
  if (p.opt.internal_flag || p.opt.large_data_flag || p.opt.banked_default_flag) return false;
  if (((object.sy_place_flags | type.sy_place_flags) & (place_flag::banked | place_flag::internal)) != 0) return false;
  if ((type.sy_struct_flags & struct_flag::bit_field) != 0 || (type.sy_kind & kind::function) != 0) return false;
  if ((type.sy_kind & kind::pointer) != 0) return pointer_size(type) == st.type_sizes[ps::row_far_ptr];
  const std::uint8_t c = type.sy_value_type;
  return c == ps::class_char || c == ps::class_int || c == ps::class_long;
}

// A name for the scalar at `offset` in the object's frame slot: an entry of the frame of the
// scalar's type, which no C name can meet (its '@'), that leaves scope with the block.
std::string frame_alias(Parser& p, const symbol_entry& object, const scalar_place& at) {
  SymbolTable& t = p.sym;
  const symbol_entry& type = *at.type;
  symbol_entry a = type;
  const std::string word = "@" + std::to_string(++p.init.frame_alias_count);
  a.set_name(std::string(1, prefix_c_name) + word);
  a.sy_kind = static_cast<std::uint8_t>((type.sy_kind & (kind::is_unsigned | kind::pointer)) | kind::frame_local);
  a.sy_indirection = (type.sy_kind & kind::pointer) != 0 ? static_cast<std::int8_t>(type.sy_indirection - type.sy_dim_count) : 0;
  a.sy_dims = {};
  a.sy_dim_count = 0;
  // An element of a table of pointers to arrays has the shape of such a pointer declared alone.
  if (type.sy_shaped_elements) give_element_shape(a);
  a.sy_struct_flags = static_cast<std::uint8_t>(type.sy_struct_flags & struct_flag::structure_pointer);
  a.sy_qual_flags = qual_flag::referenced;
  a.sy_link_flags = link_flag::assigned;
  a.sy_offset = object.sy_offset + static_cast<std::int32_t>(at.offset);
  a.sy_enum_constant = false;
  a.sy_label_number = 0;
  t.symbol_staging = a;
  t.new_symbol = nullptr;
  insert_symbol(t, p.diag);
  if (t.new_symbol == nullptr) return at.path;
  p.decl.local_list.push_back(t.new_symbol);
  ++p.decl.block_local_count;
  return word;
}

// The walk over the list: the values found, by the number of their scalar in the object.
class ListReader {
 public:
  explicit ListReader(Parser& p) : p_(p), c_(p.cursor()) {}

  bool failed() const { return failed_; }
  const std::map<std::size_t, std::string>& values() const { return values_; }

  // The object's list after its '='; the count of elements of an open first dimension.
  void read_object(const shape& top, std::uint32_t& count) {
    const char k = blanks();
    if (is_array(top) && is_char(element_of(top)) && k == '"') {
      count = string_row(top, 0);
      return;
    }
    if (k != '{') return fail(msg::missing_left_brace);
    ++c_;
    count = aggregate(top, 0, true);
    close_brace();
    if (!failed_) blanks();
  }

 private:
  Parser& p_;
  const char*& c_;
  std::map<std::size_t, std::string> values_;
  bool failed_ = false;

  void fail(msg id) {
    if (!failed_) report(p_.diag, id);
    failed_ = true;
  }

  // Blanks and line ends skipped, and the next section read where this one ends (sections end
  // after each '}').
  char blanks() {
    for (;;) {
      const char k = p_.skip_blanks();
      if (k != '\0' || p_.io.end_of_input_flag || p_.io.system_error_flag) return k;
      flush_records(p_.io, p_.diag);
      read_section(p_.io, p_.diag);
      if (*c_ == '\0' && p_.io.end_of_input_flag) return '\0';
    }
  }

  void close_brace() {
    if (failed_) return;
    if (blanks() == ',') {
      ++c_;
      blanks();
    }
    if (*c_ != '}') return fail(msg::missing_right_brace);
    ++c_;
  }

  // One element or member: braced, a string for a char array, or (braces left out) as many
  // values as it holds.
  void object(const shape& s, std::size_t first) {
    const char k = blanks();
    if (is_array(s) || is_structure(s)) {
      if (k == '{') {
        ++c_;
        aggregate(s, first, true);
        close_brace();
      } else {
        aggregate(s, first, false);
      }
    } else if (k == '{') {
      ++c_;
      scalar(first);
      close_brace();
    } else {
      scalar(first);
    }
  }

  // The elements or members of an aggregate; the number of elements given. Braced, the list
  // ends at its '}' (more values than room is an error); without braces, when the room is full.
  std::uint32_t aggregate(const shape& s, std::size_t first, bool braced) {
    if (is_array(s) && is_char(element_of(s)) && blanks() == '"') return string_row(s, first);
    std::vector<shape> parts;
    std::size_t step = 0;
    const bool open = is_array(s) && s.e->sy_dims[static_cast<std::size_t>(s.level)] == 0;
    std::uint32_t room = 0;
    if (is_array(s)) {
      room = s.e->sy_dims[static_cast<std::size_t>(s.level)];
      step = scalars_of(p_, element_of(s));
    } else {
      for (const symbol_entry* m : members_of(p_, s)) parts.push_back({m, 0});
      room = static_cast<std::uint32_t>(parts.size());
    }
    std::uint32_t given = 0;
    std::size_t at = first;
    while (!failed_) {
      const char k = blanks();
      if (k == '}' || k == ';' || k == '\0') break;
      if (!open && given == room) {
        if (braced) fail(msg::too_many_array_initializers);
        break;
      }
      if (is_array(s)) {
        object(element_of(s), at);
        at += step;
      } else {
        object(parts[given], at);
        at += scalars_of(p_, parts[given]);
      }
      ++given;
      if (failed_ || blanks() != ',') break;
      // Without braces, a full aggregate leaves the ',' to the list around it.
      if (!braced && !open && given == room) break;
      ++c_;
    }
    return given;
  }

  // A string (adjacent ones joined) filling a char array: its characters, and the number of
  // elements it gives (its terminating zero counted when the array is open or has room).
  std::uint32_t string_row(const shape& s, std::size_t first) {
    const std::uint32_t room = s.e->sy_dims[static_cast<std::size_t>(s.level)];
    std::uint32_t n = 0;
    while (blanks() == '"') {
      for (++c_; *c_ != '"'; ) {
        if (*c_ == '\0' || *c_ == '\n') {
          fail(msg::ascii_string_syntax);
          return n;
        }
        std::int32_t code = static_cast<unsigned char>(*c_);
        if (*c_ == '\\') {
          const std::string text = escape_text(p_, c_);
          if (text.empty()) continue;
          code = literal_value(text);
        } else {
          ++c_;
        }
        // Characters past the room are read to the closing quote, so that the input is
        // skipped from there after the message.
        if (room != 0 && n == room) fail(msg::too_many_array_initializers);
        if (!failed_) values_[first + n] = std::to_string(static_cast<std::int8_t>(static_cast<std::uint8_t>(code & 0xFF)));
        ++n;
      }
      ++c_;
      if (failed_) return n;
    }
    return room == 0 ? n + 1 : room;
  }

  // One value: the text up to the ',' or '}' that ends it.
  void scalar(std::size_t at) {
    blanks();
    const std::string text = list_value_text(p_);
    if (text.empty()) return fail(msg::syntax_error);
    values_[at] = with_type_names_written(p_, text);
  }
};

}  // namespace

std::string settled_size_text(const std::string& text, const symbol_entry& e) {
  if (text.rfind("0*", 0) != 0 || e.sy_dims[0] == 0) return text;
  return std::to_string(e.sy_dims[0]) + text.substr(1);
}

bool structure_value_follows(Parser& p) {
  const char* c = p.cursor();
  if (*c != '=') return false;
  ++c;
  while (*c == ' ' || *c == '\t' || *c == '\n' || *c == '\r') ++c;
  // (A section that ends at the '=' is left to the list reader.)
  return *c != '{' && *c != '\0';
}

bool read_local_aggregate(Parser& p, symbol_entry& e) {
  p.init.local_aggregate_values.clear();
  p.init.local_aggregate_line = p.diag.line_number;
  // Earlier initialised names of the declaration keep their assignments as text: the sections
  // read below overwrite the one they stand in.
  for (local_initializer& li : p.init.local_initializers) {
    if (li.assignment.empty()) li.assignment = with_type_names_written(p, std::string(li.name, li.end) + ";");
  }
  ++p.cursor();  // the '='
  const shape top{&e, 0};
  ListReader list(p);
  std::uint32_t count = 0;
  list.read_object(top, count);
  if (!list.failed() && is_array(top) && e.sy_dims[0] == 0) {
    if (count == 0) report(p.diag, msg::illegal_null_dimension);
    else e.sy_dims[0] = count;
  }
  if (list.failed() || (is_array(top) && e.sy_dims[0] == 0)) {
    skip_initializer(p);
    return false;
  }
  p.init.local_aggregate_values = list.values();
  return true;
}

void defer_local_aggregate(Parser& p, symbol_entry& e) {
  // The names given below leave the declaration's own entries as they were.
  symbol_entry* const declared = p.sym.new_symbol;
  const symbol_entry staging = p.sym.symbol_staging;
  std::vector<scalar_place> places;
  scalar_places(p, {&e, 0}, c_name(e), 0, places);
  const auto& values = p.init.local_aggregate_values;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const auto v = values.find(i);
    const std::string target = frame_scalar(p, e, *places[i].type) ? frame_alias(p, e, places[i]) : places[i].path;
    local_initializer li;
    li.line = p.init.local_aggregate_line;
    li.assignment = target + " = " + (v == values.end() ? std::string("0") : v->second) + ";";
    p.init.local_initializers.push_back(std::move(li));
  }
  p.init.local_aggregate_values.clear();
  p.sym.new_symbol = declared;
  p.sym.symbol_staging = staging;
}

}  // namespace vccpa
