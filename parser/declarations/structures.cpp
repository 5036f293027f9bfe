// Structure and union definitions: the tag entry, the member list read up to its closing brace
// (members laid out by the data definitions), members of structure type and structures named
// before their definition, and the declarators that follow the closing brace.
#include "parser/declarations/structures.h"

#include <algorithm>
#include <string>

#include "parser/declarations/declarators.h"
#include "parser/declarations/keywords.h"
#include "parser/declarations/symbol_info.h"
#include "parser/frame/cursor_text.h"
#include "parser/frame/parser.h"
#include "parser/statements/directives.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace {

namespace ps = pass_support;

// The specifiers written before "struct": they belong to the objects declared after the
// closing brace, not to the members between the braces.
struct Specifiers {
  bool unsigned_flag, extern_flag, static_flag, volatile_flag, const_flag, banked_decl_flag, near_decl_flag;
  std::uint8_t user_section_code;
  bool internal_flag;
  bool typedef_flag, typedef_form_pending;
  std::string typedef_declarator;
};

Specifiers save_specifiers(const Parser& p) {
  const DeclState& d = p.decl;
  return {d.unsigned_flag,    d.extern_flag,       d.static_flag,         d.volatile_flag,   d.const_flag,
          d.banked_decl_flag, d.near_decl_flag,    d.user_section_code,   p.opt.internal_flag,
          d.typedef_flag,     d.typedef_form_pending, d.typedef_declarator};
}

void restore_specifiers(Parser& p, const Specifiers& s) {
  DeclState& d = p.decl;
  d.unsigned_flag = s.unsigned_flag;
  d.extern_flag = s.extern_flag;
  d.static_flag = s.static_flag;
  d.volatile_flag = s.volatile_flag;
  d.const_flag = s.const_flag;
  d.banked_decl_flag = s.banked_decl_flag;
  d.near_decl_flag = s.near_decl_flag;
  d.user_section_code = s.user_section_code;
  p.opt.internal_flag = s.internal_flag;
  d.typedef_flag = s.typedef_flag;
  d.typedef_form_pending = s.typedef_form_pending;
  d.typedef_declarator = s.typedef_declarator;
}

bool must_stop(const Parser& p) {
  return p.io.system_error_flag || ps::state().mem_error != 0 || error_count() >= error_limit;
}

// A tag name after the keyword: '_' and the characters up to a separator (32 kept).
std::string read_tag_name(Parser& p) {
  const char*& c = p.cursor();
  std::string name(1, prefix_c_name);
  while (*c != '\0' && ctc::sep_chk(*c) == 0) {
    if (name.size() < symbol_name_size) name += *c;
    ++c;
  }
  p.skip_blanks();
  return name;
}

// Keywords that begin a statement, not a declaration: no member list holds them.
bool statement_keyword_at(const char* c) {
  static constexpr std::string_view words[] = {"break", "case", "continue", "default", "do", "else",
                                                "for",   "goto", "if",       "switch",  "while", "interrupt"};
  for (std::string_view w : words) {
    if (text_starts_with(c, w) && ctc::sep_chk(c[w.size()]) != 0) return true;
  }
  return false;
}

bool declaration_keyword_at(Parser& p) {
  p.kw.keyword_probe = true;
  const bool keyword = match_keyword(p) == 1;
  p.kw.keyword_probe = false;
  return keyword && !statement_keyword_at(p.cursor());
}

void member_buffer_overflow(Parser& p) {
  stop_pass(p.io, p.diag, "Structure Member Buffer Overflow\n");
}

// The member declarations up to the '}' that closes the definition, each one a statement of
// its own. False when the pass must stop first.
bool member_list(Parser& p) {
  PassIO& io = p.io;
  const char*& c = p.cursor();
  for (;;) {
    io.source_text_end = c;
    flush_records(io, p.diag);
    if (must_stop(p)) return false;
    while (*c == ' ' || *c == '\t' || *c == '\n' || *c == '\f') {
      if (*c == '\n') ++p.diag.line_number;
      ++c;
    }
    next_source_statement(io, c);
    if (*c == '\0') {
      if (io.end_of_input_flag) {
        // The input ends inside the member list.
        report(p.diag, msg::unbalanced_braces);
        p.decl.in_struct_flag = p.decl.union_flag = false;
        if (p.sym.block_depth > 0) --p.sym.block_depth;
        return false;
      }
      read_section(io, p.diag);
      continue;
    }
    if (*c == '}') return true;
    if (*c == ';') {
      ++c;
      continue;
    }
    if (*c == '.') {
      ++c;
      if (lookup_directive(p) == 1) continue;
      --c;
      report(p.diag, msg::illegal_compiler_directive);
      while (*c != '\n' && *c != '\0') ++c;
      continue;
    }
    if (declaration_keyword_at(p)) {
      match_keyword(p);
      p.skip_blanks();
      if (*c == ';') ++c;
      continue;
    }
    report(p.diag, msg::keyword_expected);
    if (*c == '{') ++c;
    while (*c != '{' && *c != '\n' && *c != ';' && *c != '\0') ++c;
  }
}

// Members of the structure's own type (pointers to it) were declared while its size and member
// count were still growing: they take the final ones, which their element size is. They are
// in its list or in the lists of structures defined inside it, which lie before it.
void complete_own_type_members(SymbolTable& t, symbol_entry& tag) {
  std::vector<symbol_entry>& members = member_buffer_of(t);
  for (std::size_t i = 0; i < t.member_cursor && i < members.size(); ++i) {
    symbol_entry& m = members[i];
    if (m.sy_struct_tag != &tag) continue;
    m.sy_struct_size = tag.sy_struct_size;
    m.sy_member_count = tag.sy_member_count;
  }
}

// The '}' under the cursor that ends a member list: the list's end entry and the structure's
// size. False when the pass must stop.
bool end_member_list(Parser& p, symbol_entry& tag) {
  DeclState& d = p.decl;
  SymbolTable& t = p.sym;
  const char*& c = p.cursor();
  d.in_struct_flag = false;
  d.union_flag = false;
  ++c;
  if (--t.block_depth < 0) t.block_depth = 0;
  p.structs.struct_closed_flag = true;
  std::vector<symbol_entry>& members = member_buffer_of(t);
  if (t.member_cursor + 1 >= member_buffer_entries) {
    member_buffer_overflow(p);
    return false;
  }
  members[++t.member_cursor] = symbol_entry{};
  members[t.member_cursor].sy_name[0] = member_list_end;
  const int mask = ps::state().alignment_masks[ps::row_member];
  while ((d.struct_offset & static_cast<std::uint32_t>(mask)) != 0) ++d.struct_offset;
  // A structure must fit the 16-bit address space, as an array must.
  if (d.struct_offset > largest_object) report(p.diag, msg::structure_size);
  tag.sy_struct_size = d.struct_offset;
  complete_own_type_members(t, tag);
  if (p.stmt.in_function_flag) {
    // Retired with the block's locals.
    ++d.block_local_count;
    d.local_list.push_back(&tag);
  }
  if (p.opt.debug_lines_flag) emit_struct_end(p, tag, tag.sy_struct_size, tag.sy_member_count);
  return true;
}

// The '}' that ends a member list: the list's end entry, the size, and the declarators after it.
void close_definition(Parser& p, symbol_entry& tag, const Specifiers& outer) {
  const char*& c = p.cursor();
  if (!end_member_list(p, tag)) return;
  restore_specifiers(p, outer);
  // The brace ended the section: the declarators after it are in the next one.
  flush_records(p.io, p.diag);
  if (*c == '\0' && !p.io.end_of_input_flag) read_section(p.io, p.diag);
  if (p.io.system_error_flag) return;
  p.skip_blanks();
  p.structs.struct_closed_flag = false;
  if (*c == ';') {
    ++c;
    clear_specifiers(p);
    return;
  }
  p.structs.after_brace_mode = true;
  declare_structure_objects(p, &tag, tag.name());
  p.structs.after_brace_mode = false;
}

// The tag entry of a definition whose '{' is under the cursor, its list begun (its end entry
// first, so that an empty structure has an empty list); the cursor after the '{', one block
// deeper. Null when the pass must stop.
symbol_entry* open_definition(Parser& p, const std::string& name) {
  DeclState& d = p.decl;
  SymbolTable& t = p.sym;
  const char*& c = p.cursor();
  t.member_lookup = false;
  d.struct_offset = 0;
  d.bitfield_used_bits = ps::state().max_field_width;
  std::vector<symbol_entry>& members = member_buffer_of(t);
  if (t.member_cursor >= member_buffer_entries) {
    member_buffer_overflow(p);
    return nullptr;
  }
  clear_name_area(t);
  t.symbol_staging.set_name(name);
  t.new_symbol = nullptr;
  insert_symbol(t, p.diag);
  symbol_entry* tag = t.new_symbol;
  if (tag == nullptr) return nullptr;
  t.current_struct = tag;
  if (d.const_flag) tag->sy_qual_flags |= qual_flag::is_const;
  if (d.volatile_flag) tag->sy_place_flags |= place_flag::is_volatile;
  if (p.opt.internal_flag) tag->sy_place_flags |= place_flag::internal;
  tag->sy_struct_flags |= struct_flag::tag;
  if (d.extern_flag) tag->sy_link_flags |= link_flag::external_data;
  members[t.member_cursor] = symbol_entry{};
  members[t.member_cursor].sy_name[0] = member_list_end;
  tag->sy_member_list = &members[t.member_cursor];
  if (d.union_flag) p.structs.union_tags.push_back(tag);
  if (p.opt.debug_lines_flag) emit_struct_name(p, *tag);
  ++c;
  ++t.block_depth;
  p.skip_blanks();
  d.member_pointer_flag = false;
  return tag;
}

void define_structure(Parser& p, const std::string& name) {
  DeclState& d = p.decl;
  symbol_entry* tag = open_definition(p, name);
  if (tag == nullptr) return;
  const Specifiers outer = save_specifiers(p);
  clear_specifiers(p);
  d.in_struct_flag = true;
  if (member_list(p)) close_definition(p, *tag, outer);
}

void structure_member(Parser& p, symbol_entry* tag, const std::string& name);

// What the definition of a structure inside another's member list sets aside of the enclosing
// one's: its layout so far and the specifiers of the member being declared.
struct EnclosingDefinition {
  symbol_entry* tag;
  std::uint32_t struct_offset;
  int bitfield_used_bits;
  bool union_flag;
  Specifiers member_specifiers;
};

// A structure (or union) defined in place inside another's member list ("struct outer { int
// kind; struct { int a, b; } in; };"): a structure of its own, of the scope the enclosing one
// has, and the declarators after its '}' members of the enclosing structure of its type.
// A member list is one run of the buffer, so the enclosing list's members read so far move past
// the inner list's end entry, where the enclosing list goes on.
void nested_definition(Parser& p, const std::string& name, bool is_union) {
  DeclState& d = p.decl;
  SymbolTable& t = p.sym;
  const char*& c = p.cursor();
  std::vector<symbol_entry>& members = member_buffer_of(t);
  const EnclosingDefinition outer{t.current_struct, d.struct_offset, d.bitfield_used_bits, d.union_flag,
                                  save_specifiers(p)};
  if (outer.tag == nullptr || outer.tag->sy_member_list == nullptr) {
    report(p.diag, msg::syntax_error);
    return;
  }
  // Each level is read by a call of its own: the depth is bounded before the stack is.
  if (p.structs.nested_definitions + 1 >= max_struct_nesting) {
    stop_pass(p.io, p.diag, "Internal Limit. Maximum Nesting Exceeded\n");
    return;
  }
  struct level {
    int& depth;
    explicit level(int& d) : depth(d) { ++depth; }
    ~level() { --depth; }
    level(const level&) = delete;
    level& operator=(const level&) = delete;
  } inside(p.structs.nested_definitions);
  const std::size_t outer_start = static_cast<std::size_t>(outer.tag->sy_member_list - members.data());
  const std::size_t inner_start = t.member_cursor;
  // The tag belongs to the enclosing structure's scope, as C has it.
  d.union_flag = is_union;
  --t.block_depth;
  symbol_entry* tag = open_definition(p, name);
  if (tag == nullptr) {
    ++t.block_depth;
    return;
  }
  clear_specifiers(p);
  d.union_flag = is_union;
  d.in_struct_flag = true;
  if (!member_list(p)) return;
  if (!end_member_list(p, *tag)) return;
  // The enclosing list so far, moved past the inner one.
  const std::size_t moved = inner_start - outer_start;
  const std::size_t new_start = t.member_cursor + 1;
  if (new_start + moved >= member_buffer_entries) {
    member_buffer_overflow(p);
    return;
  }
  symbol_entry* const old_list = &members[outer_start];
  symbol_entry* const new_list = &members[new_start];
  for (std::size_t i = 0; i < moved; ++i) members[new_start + i] = members[outer_start + i];
  // Entries that name the enclosing list: its own members (in their new place) and members
  // that point to it. (With no member before the inner definition, the two lists began at
  // the same entry.)
  for (std::size_t i = 0; i < new_start + moved; ++i) {
    symbol_entry& m = members[i];
    const bool own = i >= new_start && m.sy_member_list == old_list;
    if (own || (m.sy_struct_tag == outer.tag && m.sy_member_list == old_list)) m.sy_member_list = new_list;
  }
  outer.tag->sy_member_list = new_list;
  t.member_cursor = new_start + moved;
  members[t.member_cursor] = symbol_entry{};
  members[t.member_cursor].sy_name[0] = member_list_end;
  t.current_struct = outer.tag;
  d.struct_offset = outer.struct_offset;
  d.bitfield_used_bits = outer.bitfield_used_bits;
  d.union_flag = outer.union_flag;
  d.in_struct_flag = true;
  ++t.block_depth;
  restore_specifiers(p, outer.member_specifiers);
  // The brace ended the section: the declarators after it are in the next one.
  flush_records(p.io, p.diag);
  if (*c == '\0' && !p.io.end_of_input_flag) read_section(p.io, p.diag);
  if (p.io.system_error_flag) return;
  p.skip_blanks();
  p.structs.struct_closed_flag = false;
  // "struct inner { ... };" declares the tag alone.
  if (*c == ';') return;
  std::string tag_name(tag->name());
  structure_member(p, tag, tag_name);
}

// A member whose type is a structure: a defined one, or one named before its definition.
void structure_member(Parser& p, symbol_entry* tag, const std::string& name) {
  DeclState& d = p.decl;
  StructState& ss = p.structs;
  SymbolTable& t = p.sym;
  const char* c = p.cursor();
  // A type name's form of a pointer ("link next;" for "typedef struct node *link;") makes it one.
  const bool pointer = *c == '*' || (d.typedef_form_pending && d.typedef_declarator.starts_with('*'));
  // A member refused for its type (the structure itself, or one not defined yet, held by
  // value) is kept as an int: as a structure it would contain itself, and reading its values
  // or its size would never end.
  bool refused = false;
  if (tag != nullptr) {
    if (tag == t.current_struct && !pointer) {
      report(p.diag, msg::nested_structure_pointer);
      refused = true;
    }
    ss.struct_object_size = tag->sy_struct_size;
    ss.struct_object_flag = true;
    ss.member_tag = tag;
    ss.member_forward_row = -1;
  } else {
    const int row = forward_structure_row(p, name);
    if (!pointer) {
      report(p.diag, msg::forward_structure_pointer);
      refused = true;
    }
    ss.member_tag = nullptr;
    ss.member_forward_row = row;
  }
  ss.member_tag_name = name;
  d.base_class = 0;
  if (refused) {
    ss.struct_object_flag = false;
    ss.member_tag = nullptr;
    ss.member_forward_row = -1;
    ss.member_tag_name.clear();
    d.base_class = ps::class_int;
  }
  parse_declarators(p);
  if (tag != nullptr) t.found_symbol = tag;
  ss.struct_object_flag = false;
  ss.member_tag = nullptr;
  ss.member_forward_row = -1;
  ss.member_tag_name.clear();
  d.member_pointer_flag = false;
}

// After the keyword struct, or union (`is_union`): a definition, a declaration of objects of the
// type, or a member of it.
void structure_keyword(Parser& p, bool is_union) {
  DeclState& d = p.decl;
  StructState& ss = p.structs;
  SymbolTable& t = p.sym;
  d.far_function_flag = d.near_function_flag = d.extern_function_flag = false;
  symbol_entry* tag = nullptr;
  std::string name;
  if (ss.after_brace_mode && t.current_struct != nullptr) {
    tag = t.current_struct;
    name = std::string(tag->name());
    t.member_scope = tag->sy_member_list;
    if ((tag->sy_link_flags & link_flag::external_data) != 0) d.extern_flag = true;
  } else {
    clear_name_area(t);
    name = read_tag_name(p);
    std::string probe = name;
    const bool saved_lookup = t.member_lookup;
    t.member_lookup = false;
    if (lookup_tag(t, p.diag, probe)) tag = t.found_symbol;
    t.member_lookup = saved_lookup;
    // The name a typedef gave a structure without a tag: its debug lines name it as before.
    if (tag != nullptr && tag->sy_typedef_tag) name = std::string(1, prefix_c_name);
  }
  // const, volatile and the kind words after the tag mean what they mean before "struct"
  // ("struct s const *p", "struct s banked *next").
  for (;;) {
    if (take_marking_words(p)) continue;
    const char* c = p.cursor();
    const bool is_const = text_starts_with(c, "const") && ctc::sep_chk(c[5]) == 1;
    const bool is_volatile = text_starts_with(c, "volatile") && ctc::sep_chk(c[8]) == 1;
    if (!is_const && !is_volatile) break;
    if (is_const) d.const_flag = true;
    else d.volatile_flag = true;
    p.cursor() = c + (is_const ? 5 : 8);
    p.skip_blanks();
  }
  if (d.in_struct_flag) {
    if (*p.cursor() == '{') nested_definition(p, name, is_union);
    else structure_member(p, tag, name);
    return;
  }
  if (*p.cursor() == '{' && !ss.after_brace_mode) {
    define_structure(p, name);
    return;
  }
  if (*p.cursor() == ';' && !ss.after_brace_mode) {
    // "struct b;" declares the tag only: a structure defined (or named) elsewhere.
    ++p.cursor();
    clear_specifiers(p);
    d.union_flag = false;
    return;
  }
  declare_structure_objects(p, tag, name);
}

}  // namespace

void kw_struct(Parser& p, int) { structure_keyword(p, false); }

void kw_union(Parser& p, int) {
  // A union member is refused, once: the member is still read (a definition in place as a
  // union of its own), so that nothing after it is reported for it.
  if (p.decl.in_struct_flag) report(p.diag, msg::union_inside_structure);
  else p.decl.union_flag = true;
  structure_keyword(p, true);
}

int forward_structure_row(Parser& p, const std::string& name) {
  StructState& ss = p.structs;
  const std::string stored = name.substr(0, symbol_name_size);
  for (int i = 0; i < ss.forward_struct_count && i < forward_struct_rows; ++i) {
    if (ss.forward_struct_table[static_cast<std::size_t>(i)].name == stored) return i;
  }
  int row = ss.forward_struct_count;
  if (row >= forward_struct_rows) {
    report(p.diag, msg::forward_structure_limit, {forward_struct_rows});
    row = forward_struct_rows - 1;
  }
  ss.forward_struct_table[static_cast<std::size_t>(row)] = {stored, p.diag.line_number};
  ss.forward_struct_count = std::min(ss.forward_struct_count + 1, forward_struct_rows);
  return row;
}

const symbol_entry* forward_structure_definition(Parser& p, int row) {
  const StructState& ss = p.structs;
  if (row < 0 || row >= ss.forward_struct_count || row >= forward_struct_rows) return nullptr;
  std::string tag = ss.forward_struct_table[static_cast<std::size_t>(row)].name;
  SymbolTable& t = p.sym;
  symbol_entry* const keep_scope = t.member_scope;
  symbol_entry* const keep_found = t.found_symbol;
  const bool keep_lookup = t.member_lookup;
  const bool found = lookup_tag(t, p.diag, tag);
  const symbol_entry* definition = found ? t.found_symbol : nullptr;
  t.member_lookup = keep_lookup;
  t.member_scope = keep_scope;
  t.found_symbol = keep_found;
  return definition != nullptr && definition->sy_member_list != nullptr ? definition : nullptr;
}

}  // namespace vccpa
