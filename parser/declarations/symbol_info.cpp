// Texts of the symbol information lines: type, sign, placement, constness and dimensions of
// a declared name, in the field order the assembler reads.
#include "parser/declarations/symbol_info.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "parser/frame/parser.h"

namespace vccpa {

namespace {

constexpr std::uint8_t local_info = 0x4C;
constexpr std::uint8_t symbol_info = 0x4D;

std::string type_letter(std::uint8_t type_class) {
  switch (type_class) {
    case 1: return "c";
    case 2: return "i";
    case 4: return "l";
    case 8: return "f";
    case 16: return "d";
    default: return "";
  }
}

bool is_argument(const symbol_entry& e) { return (e.sy_struct_flags & struct_flag::argument) != 0; }

// Pointer levels without the dimensions.
int levels(const symbol_entry& e) {
  if (is_argument(e) || e.sy_indirection == 0) return e.sy_indirection;
  return e.sy_indirection - e.sy_dim_count;
}

// The letter of a pointer's target. The assembler reads a letter after 'p' in every line and
// stores it in the record, so a target without a letter of its own (void, a function returning
// nothing) is described as bytes, as the assembler takes a pointer without one.
std::string target_letter(std::uint8_t type_class) {
  const std::string letter = type_letter(type_class);
  return letter.empty() ? "c" : letter;
}

// A pointer to rows: a parameter array of two or more dimensions, or `char (*p)[4]` (its
// first dimension left open). It is described as one pointer level, marked (0x80 in the
// levels byte), with the row's dimensions; the levels of the rows' elements (`char *(*p)[4]`
// holds rows of pointers) are counted with it.
bool rows_pointer(const symbol_entry& e) {
  if (e.sy_dim_count < 2) return false;
  return is_argument(e) || ((e.sy_kind & kind::pointer) != 0 && e.sy_dims[0] == 0);
}

// The pointer levels of a pointer to rows' elements: 0 for `char (*p)[4]`, 1 for `char *(*p)[4]`.
int levels_of_rows(const symbol_entry& e) { return std::clamp(e.sy_indirection - e.sy_dim_count, 0, 0x7E); }

// A pointer to a function is described as a pointer to its return type: its storage is a pointer.
std::string type_field(const symbol_entry& e, std::string_view tag, bool as_pointer) {
  if (rows_pointer(e)) {
    char marked_level[8];
    std::snprintf(marked_level, sizeof marked_level, "0%xh", 0x80u | static_cast<unsigned>(1 + levels_of_rows(e)));
    if ((e.sy_struct_flags & struct_flag::structure_typed) != 0) return "ps" + std::string(marked_level) + "," + std::string(stored_name(tag));
    return "p" + target_letter(e.sy_base_type) + marked_level;
  }
  if ((e.sy_kind & (kind::pointer | kind::function_pointer)) != 0 || as_pointer) {
    if ((e.sy_struct_flags & struct_flag::structure_pointer) != 0 ||
        (as_pointer && (e.sy_struct_flags & struct_flag::structure_typed) != 0)) {
      return "ps" + std::to_string(levels(e)) + "," + std::string(stored_name(tag));
    }
    return "p" + target_letter(e.sy_base_type) + std::to_string(levels(e));
  }
  return type_letter(e.sy_value_type);
}

char place(const symbol_entry& e) {
  const std::uint8_t f = e.sy_place_flags;
  if ((f & place_flag::internal) != 0) return 'i';
  if ((f & place_flag::far_pointer) != 0) return 'f';
  if ((f & place_flag::near_pointer) != 0) return 'n';
  if ((f & place_flag::banked) != 0) return 'b';
  return 'd';
}

std::string place_const(const symbol_entry& e) {
  const char c = (e.sy_qual_flags & qual_flag::is_const) != 0 ? 'c' : 'd';
  return std::string{place(e), ',', c, ',', place(e), ',', c};
}

bool structure_object(const symbol_entry& e) {
  return (e.sy_struct_flags & struct_flag::structure_typed) != 0 &&
         (e.sy_struct_flags & struct_flag::structure_pointer) == 0;
}

void record(Parser& p, std::uint8_t code, const std::string& text) {
  emit_record(p.io, formats::CodeSet::third, code);
  emit_text(p.io, text);
}

}  // namespace

std::string dim_list(const symbol_entry& e) {
  std::string out;
  // A pointer to rows gives the row's dimensions.
  for (std::size_t i = rows_pointer(e) ? 1 : 0; i < max_dimensions; ++i) {
    char item[16];
    std::snprintf(item, sizeof item, ",0%" PRIx32 "h", e.sy_dims[i]);
    out += item;
    if (e.sy_dims[i] == 0) break;
  }
  return out;
}

void emit_symbol_info(Parser& p, const symbol_entry& e, std::string_view tag_name) {
  const DeclState& d = p.decl;
  // A structure's objects and pointers name it as its definition was described.
  const std::string described = e.sy_struct_tag != nullptr ? described_tag(*e.sy_struct_tag) : std::string(tag_name);
  const std::string_view tag = described;
  const std::string name(e.name());
  const std::string line = std::to_string(p.diag.line_number);
  const bool static_local = d.static_flag && p.stmt.in_function_flag;
  const std::string sign = (e.sy_kind & kind::is_unsigned) != 0 ? "u" : "s";
  if ((e.sy_kind & kind::frame_local) != 0 || static_local) {
    std::string text = "\t\t.local\t" + name + "," + line + ",";
    // An argument array (structures too) holds the address of its first row: a pointer.
    const bool argument_array = is_argument(e) && e.sy_dim_count != 0;
    if (structure_object(e) && !argument_array) {
      text += "s," + std::string(stored_name(tag)) + ",";
    } else {
      const char storage = static_local ? 'l' : (e.sy_kind & kind::register_variable) != 0 ? 'r' : 'v';
      text += std::string(1, storage) + "," + type_field(e, tag, argument_array) + "," + sign + ",";
    }
    text += place_const(e) + ",";
    const int n = p.stmt.function_number;
    if (static_local) text += e.label();
    else if (is_argument(e)) text += std::to_string(e.sy_offset) + "+?LSC" + std::to_string(n) + "+?TSC" + std::to_string(n) + "+0";
    else text += std::to_string(e.sy_offset) + "+?LSC" + std::to_string(n) + "+0";
    record(p, local_info, text + dim_list(e) + "\n");
    return;
  }
  if (d.extern_flag) return;
  if ((e.sy_kind & kind::function) != 0 && (e.sy_kind & kind::function_pointer) == 0) return;
  std::string text = (d.in_struct_flag ? "\t\t.strdef\t" : "\t\t.attrib\t") + name + "," + line + ",";
  if (structure_object(e)) text += "s," + std::string(stored_name(tag)) + ",";
  else text += "v," + type_field(e, tag, false) + "," + sign + ",";
  if (d.in_struct_flag) {
    text += std::to_string(e.sy_offset) + ",";
    if ((e.sy_struct_flags & struct_flag::bit_field) != 0) {
      text += "b," + std::to_string(e.sy_field_start) + "," + std::to_string(e.sy_field_width) + ",";
    }
  }
  text += d.static_flag ? (p.stmt.in_function_flag ? "l," : "s,") : "g,";
  record(p, symbol_info, text + place_const(e) + dim_list(e) + "\n");
}

void emit_function_attrib(Parser& p, const symbol_entry& f) {
  const char x = (f.sy_place_flags & place_flag::near_function) != 0 ? 'i'
                 : (f.sy_place_flags & place_flag::banked) != 0     ? 'b'
                                                                    : 'd';
  record(p, symbol_info,
         "\t\t.attrib\t" + std::string(f.name()) + "," + std::to_string(p.diag.line_number) + ",f," + x + "\n");
}

std::string described_tag(const symbol_entry& tag) {
  if (tag.sy_debug_tag_number == 0) return std::string(stored_name(tag.name()));
  // '_', the tag (none for a structure without one) cut to leave room, '?' and the number.
  const std::string number = "?" + std::to_string(tag.sy_debug_tag_number);
  const std::string_view own = tag.name().substr(std::min<std::size_t>(1, tag.name().size()));
  const std::string base = tag.sy_typedef_tag ? std::string() : std::string(own);
  const std::size_t room = symbol_name_size - 1 - number.size();
  return std::string(1, prefix_c_name) + base.substr(0, room) + number;
}

void emit_struct_name(Parser& p, symbol_entry& tag) {
  StructState& ss = p.structs;
  const std::string own(stored_name(tag.name()));
  const bool described = std::find(ss.described_tags.begin(), ss.described_tags.end(), own) != ss.described_tags.end();
  if (own.size() <= 1 || described) tag.sy_debug_tag_number = ++ss.described_tag_count;
  else ss.described_tags.push_back(own);
  record(p, symbol_info, "\t\t.strname  " + described_tag(tag) + "\n");
}

void emit_struct_end(Parser& p, const symbol_entry& tag, std::uint32_t size, int members) {
  record(p, symbol_info, "\t\t.strend\t" + described_tag(tag) + "," +
                             std::to_string(static_cast<std::int32_t>(size)) + "," + std::to_string(members) + "\n");
}

}  // namespace vccpa
