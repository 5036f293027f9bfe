// The declarators of a structure type: objects (blocks of the structure's size), pointers to the
// structure, arrays of either, functions returning the structure or a pointer to it, and
// function pointers; their storage records outside functions and their frame offsets inside.
#include <algorithm>
#include <cstdint>
#include <string>

#include "parser/declarations/aggregate_initializers.h"
#include "parser/declarations/data_definitions.h"
#include "parser/declarations/declarators.h"
#include "parser/declarations/entry_levels.h"
#include "parser/declarations/functions.h"
#include "parser/declarations/initializer_values.h"
#include "parser/declarations/local_aggregates.h"
#include "parser/declarations/keywords.h"
#include "parser/declarations/storage_records.h"
#include "parser/declarations/structures.h"
#include "parser/declarations/symbol_info.h"
#include "parser/declarations/tentative_definitions.h"
#include "parser/declarations/typedefs.h"
#include "parser/frame/parser.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace {

namespace ps = pass_support;
using namespace storage;

void skip_spaces(Parser& p) {
  const char*& c = p.cursor();
  while (*c == ' ' || *c == '\t') ++c;
}

void skip_to_line_end(Parser& p) {
  const char*& c = p.cursor();
  while (*c != '\n' && *c != '\0') ++c;
}

void skip_to_statement_end(Parser& p) {
  const char*& c = p.cursor();
  while (*c != '\n' && *c != ';' && *c != '\0') ++c;
}

std::uint8_t pointer_class(ps::pointer_kind_index k) { return ps::state().pointer_kinds[k].pointer_class; }

// Whether the pointer a declarator of a structure type declares holds three bytes: a structure
// pointer (or a pointer to function pointers) by the data rule, banked where data is; a pointer
// to functions returning a structure pointer as one returning any other type, by the word
// banked or banked code, not by banked data alone.
bool banked_structure_pointer(const Parser& p, const Placement& k) {
  if (p.decl.structure_code_pointer) return k.M || p.decl.banked_decl_flag;
  return k.B || k.K || (k.D && !k.I) || k.banked_pointer_in_place();
}

// Whether such a three-byte pointer lies in a bank: not one whose word behind its star names its
// kind only ("struct node * banked head;"), which lies where the model puts objects.
bool structure_pointer_in_bank(const Parser& p, const Placement& k) {
  return banked_structure_pointer(p, k) && !k.banked_pointer_in_place();
}

void end_structure_declaration(Parser& p) {
  DeclState& d = p.decl;
  if (d.near_decl_flag) p.opt.internal_flag = p.opt.internal_default;
  d.near_decl_flag = false;
  d.pointer_decl_flag = d.function_pointer_flag = d.structure_result_star = false;
  d.extern_flag = d.static_flag = d.volatile_flag = d.register_request_flag = d.const_flag = false;
  d.const_object_flag = false;
  d.user_section_code = 0;
  d.banked_decl_flag = false;
  d.union_flag = false;
  d.unsigned_flag = false;
  d.structure_code_pointer = false;
  d.banked_code_kind_only = d.single_code_pointer = d.banked_data_kind_only = false;
}

// A function declared or announced with the structure as its return type. 1 when the pass
// must stop, 0 otherwise; `announced` when a definition follows.
int structure_function(Parser& p, symbol_entry& tag, std::string_view tag_name, std::string& name,
                       const char* name_start, int first_line, bool& announced) {
  DeclState& d = p.decl;
  SymbolTable& t = p.sym;
  const Placement k = placement(p);
  const char*& c = p.cursor();
  ++c;
  const char* parameters = c;
  // The parameters up to the ')' that closes them (a parameter may hold parentheses of its own,
  // "struct s (*base)[4]").
  for (int depth = 1; *c != '\0'; ++c) {
    if (*c == '\n') ++p.diag.line_number;
    if (*c == '(') ++depth;
    if (*c == ')' && --depth == 0) {
      ++c;
      break;
    }
  }
  p.skip_blanks();
  // (A definition's header steps over the group around the name again after its list.)
  const char* const group_close = d.returned_group_close;
  const char* const group_end = d.returned_group_end;
  if (!leave_declarator_group(p)) report(p.diag, msg::syntax_error);
  announced = false;
  if (*c != ';' && *c != ',') {
    d.func_def_pending = true;
    d.struct_ret_pending = true;
    d.ret_is_pointer = d.pointer_decl_flag;
    d.ret_levels = d.pointer_levels;
    d.ret_rows = d.returned_rows;
    d.ret_row_stars = d.returned_row_stars;
    d.ret_group_close = group_close;
    d.ret_group_end = group_end;
    d.ret_function_pointer = d.returns_function_pointer;
    d.ret_function_pointers = d.returns_function_pointers;
    d.ret_function_pointer_pointers = d.returns_function_pointer_pointers;
    d.ret_pointer_parameters = d.returned_pointer_parameters;
    d.ret_class = 0;
    d.struct_ret_tag = &tag;
    d.ret_static = d.static_flag;
    d.ret_banked_pointer = returns_banked_pointer(d);
    d.ret_level_kinds = result_level_kinds(p, d.ret_banked_pointer);
    d.ret_banked = k.M ? true : d.banked_decl_flag && !returns_typedef_banked_pointer(d);
    c = name_start;
    p.diag.line_number = first_line;
    d.extern_function_flag = d.extern_flag;
    d.extern_flag = false;
    if (d.near_decl_flag) p.opt.internal_flag = p.opt.internal_default;
    d.near_decl_flag = false;
    d.pointer_decl_flag = d.static_flag = d.volatile_flag = d.const_flag = d.banked_decl_flag = false;
    d.user_section_code = 0;
    announced = true;
    return 0;
  }
  // A typedef of a banked structure pointer as the result names the pointer's kind, not the
  // function's.
  const bool banked_result = returns_banked_pointer(d);
  const bool banked_function = k.B || (k.K && !returns_typedef_banked_pointer(d)) || k.M;
  symbol_entry* e = nullptr;
  // (A declaration before this one gave its result's levels; the calls after it read them.)
  symbol_entry declared{};
  if (lookup_symbol(t, p.diag, name)) {
    e = t.found_symbol;
    declared = *e;
    if ((e->sy_kind & kind::function) == 0) {
      report(p.diag, msg::redefinition_of_symbol, {name});
      e->sy_kind |= kind::function;
    }
    const std::uint8_t ret = (e->sy_kind & kind::pointer) != 0 ? e->sy_base_type : e->sy_value_type;
    if (ret != d.base_class) report(p.diag, msg::return_type_redefinition);
  } else {
    t.symbol_staging.set_name(name);
    t.new_symbol = nullptr;
    insert_symbol(t, p.diag);
    e = t.new_symbol;
    if (e == nullptr) return 0;
    e->sy_kind |= kind::function;
    if (d.static_flag) e->sy_link_flags |= link_flag::is_static;
    if (banked_function) e->sy_place_flags |= place_flag::banked;
    if (d.extern_flag) e->sy_link_flags |= link_flag::extern_function;
    if (k.I && !k.C) e->sy_place_flags |= place_flag::near_function;
  }
  if (d.pointer_decl_flag) {
    e->sy_kind |= kind::pointer;
    e->sy_indirection = static_cast<std::int8_t>(d.pointer_levels);
    if (banked_function) e->sy_place_flags |= place_flag::banked;
    e->sy_level_kinds = result_level_kinds(p, banked_result);
    if (result_differs_in_size(declared, e->sy_level_kinds, e->sy_banked_code)) {
      report(p.diag, msg::redefinition_of_symbol, {name});
    }
    e->sy_value_type = k.I && !k.C ? pointer_class(ps::pk_near) : pointer_class(ps::pk_far);
    e->sy_base_type = 0;
    e->sy_struct_flags = struct_flag::structure_typed | struct_flag::structure_pointer;
    give_returned_rows(*e, returned_row_shape(d.returned_rows, d.returned_row_stars));
  } else {
    e->sy_value_type = 0;
    e->sy_base_type = 0;
    e->sy_struct_flags = struct_flag::structure_typed;
  }
  e->sy_member_list = tag.sy_member_list;
  e->sy_member_aux = tag.sy_member_aux;
  e->sy_struct_size = tag.sy_struct_size;
  if (&tag == &p.structs.incomplete_tag && e->sy_member_list == nullptr) {
    // A function that returns a pointer to a structure defined later.
    e->sy_qual_flags |= qual_flag::forward_member;
    e->sy_forward_row = static_cast<std::uint8_t>(forward_structure_row(p, std::string(tag_name)));
  }
  d.func_name_stack.push_back(pending_list(e, parameters));
  if ((d.returns_function_pointer || d.returns_function_pointers) && d.pointer_decl_flag) {
    e->sy_returns_function_pointer = d.returns_function_pointer;
    e->sy_returns_function_pointers = d.returns_function_pointers;
    if (d.returns_function_pointer_pointers != 0) give_returned_shape(*e, d.returns_function_pointer_pointers);
    pend_returned_pointer_prototype(p, *e, d.returned_pointer_parameters);
  }
  if (static_cast<int>(d.func_name_stack.size()) >= max_function_names) {
    report(p.diag, msg::nested_function_names, {max_function_names});
    stop_pass(p.io, p.diag, "");
    return 1;
  }
  return 0;
}

// The storage of an object of the declaration outside a function (or static, or extern).
// 1 when the declaration must be abandoned.
int structure_storage(Parser& p, symbol_entry& e, symbol_entry& tag) {
  DeclState& d = p.decl;
  const char*& c = p.cursor();
  p.skip_blanks();
  const bool pointer = d.pointer_decl_flag;
  if (d.extern_flag && *c == '=') {
    report(p.diag, msg::external_initialized);
    while (*c != ';' && *c != '\0') {
      if (*c == '\n') ++p.diag.line_number;
      ++c;
    }
    return 1;
  }
  d.storage_skipped = false;
  if (!d.extern_flag && !p.stmt.in_function_flag) {
    // Storage is written once, by the declaration with the initializer when one has it.
    const bool initialized = *c == '=';
    d.storage_skipped = storage_given_elsewhere(p, e, initialized);
    if (d.storage_skipped) {
      if (initialized) skip_initializer(p);
      return 0;
    }
  }
  if (!d.extern_flag) {
    if (*c == '=') {
      if ((tag.sy_qual_flags & qual_flag::is_const) != 0) d.const_flag = true;
      ++c;
      p.skip_blanks();
      const Placement k = placement(p);
      begin_object(p, e);
      int r = 0;
      if (e.sy_dim_count != 0) {
        r = array_initializer(p, e);
      } else if (pointer) {
        // One value: the address the pointer starts with.
        if (e.sy_banked_code_outside_banks) code_pointer_value_word(p, k);
        else pointer_value_word(p, k, structure_pointer_in_bank(p, k), true);
        object_label(p);
        std::string value;
        // (A code pointer takes a function's address, of the code pointer's own kind, whose
        // result has the size of the pointer a call through it returns.)
        const pointer_kind_id to = !d.structure_code_pointer     ? initialized_pointer_kind(k)
                                   : banked_structure_pointer(p, k) ? pointer_kind_id::banked_code
                                                                    : pointer_kind_id::code;
        const bool ok = address_value_text(p, value, to, d.structure_code_pointer ? pointed_levels(p, e) : levels_below{});
        emit_text(p.io, value);
        if (!ok) {
          skip_initializer(p);
          r = -1;
        }
      } else {
        r = struct_initializer(p, e);
      }
      if (r == 0) {
        if (p.init.brace_depth < 0) report(p.diag, msg::missing_left_brace);
        if (p.init.brace_depth > 0) report(p.diag, msg::missing_right_brace);
      }
      flush_pointer_strings(p);
      end_object(p);
      if (r < 0) return 1;
    } else if (pointer) {
      // The block of the pointer (no align record before it).
      const Placement k = placement(p);
      write_block_word(p, k, e.sy_banked_code_outside_banks ? code_pointer_block(k)
                                                            : pointer_block(k, structure_pointer_in_bank(p, k)));
      storage_label(p, e.label());
      dimension_groups(p, e);
    } else {
      const Placement k = placement(p);
      const bool banked = banked_structure_pointer(p, k);
      if (banked) {
        storage_word(p, align, far_type);
        storage_word(p, k.C ? banked_const_block : banked_uninit_block, 1);
      } else {
        storage_word(p, align, k.near_or_far());
        if (k.C) storage_word(p, const_block, 1);
        else if (k.user) user_storage_word(p, user_block, k, 1);
        else storage_word(p, uninit_block, 1);
      }
      storage_label(p, e.label());
      count_group(p, e.sy_struct_size);
      dimension_groups(p, e);
    }
  }
  if (d.extern_flag) {
    // An extern declaration of an object this file defines leaves it defined here.
    if (!storage_written(p, e)) mark_external(p, e);
  } else if (!d.static_flag) {
    emit_record(p.io, formats::CodeSet::primary, global);
    emit_text(p.io, stored_name(e.name()));
  }
  return 0;
}

// The frame offset of a structure object, or of a pointer to one, inside a function.
void structure_local(Parser& p, symbol_entry& e) {
  DeclState& d = p.decl;
  const Placement k = placement(p);
  const auto& st = ps::state();
  const bool parameter = p.sym.param_decl_flag;
  const int mask = st.alignment_masks[ps::row_member];
  if (d.pointer_decl_flag) {
    const std::uint32_t size = banked_structure_pointer(p, k) ? st.type_sizes[ps::row_banked_ptr]
                               : (k.I && !k.C)               ? st.type_sizes[ps::row_near_ptr]
                                                             : st.type_sizes[ps::row_far_ptr];
    if (parameter) {
      e.sy_offset = d.arg_offset;
      d.arg_offset += static_cast<std::int32_t>(size);
      e.sy_struct_flags |= struct_flag::argument;
      e.sy_kind = static_cast<std::uint8_t>(e.sy_kind & ~kind::array);
    } else {
      std::uint64_t count = e.sy_dim_count != 0 ? d.array_element_count : 1;
      bool initialized = false;
      if (e.sy_dim_count != 0 && p.skip_blanks() == '=') {
        const bool open = e.sy_dims[0] == 0;
        initialized = read_local_aggregate(p, e);
        if (initialized && open) count *= e.sy_dims[0];
      }
      const std::uint64_t bytes = std::uint64_t{size} * count;
      e.sy_offset = frame_slot(p, static_cast<std::uint32_t>(std::min<std::uint64_t>(bytes, UINT32_MAX)), mask);
      if (initialized) defer_local_aggregate(p, e);
    }
  } else if (parameter && e.sy_dim_count != 0) {
    // An array parameter of several dimensions: the argument is the address of its first row.
    const std::uint32_t size = banked_structure_pointer(p, k) ? st.type_sizes[ps::row_banked_ptr]
                               : (k.I && !k.C)               ? st.type_sizes[ps::row_near_ptr]
                                                             : st.type_sizes[ps::row_far_ptr];
    e.sy_offset = d.arg_offset;
    d.arg_offset += static_cast<std::int32_t>(size);
    e.sy_struct_flags |= struct_flag::argument;
  } else {
    // An initializer is read first: it may settle an open first dimension. Its values are
    // assigned once the whole declaration is declared. A structure's value ("= arr[1]", "= *p")
    // is left to the declarator, which assigns it.
    const bool initialized =
        !parameter && p.skip_blanks() == '=' && !structure_value_follows(p) && read_local_aggregate(p, e);
    const std::uint32_t size = evaluate_text(p, settled_size_text(d.text_buffer, e) + ";");
    e.sy_offset = frame_slot(p, size, mask);
    if (initialized) defer_local_aggregate(p, e);
    if (parameter) e.sy_struct_flags |= struct_flag::argument;
  }
  e.sy_kind |= kind::frame_local;
  ++d.block_local_count;
  d.local_list.push_back(&e);
}

// The words that name a structure in a typedef's form ("struct node"). A structure without a
// tag gets a tag entry of a name of its own for them, a name of the implementation's (two
// underscores) that the assembler's debug lines take as they take any tag.
std::string typedef_structure_words(Parser& p, symbol_entry& tag, std::string_view tag_name) {
  const bool is_union = is_union_tag(p, &tag);
  std::string name(stored_name(tag_name));
  if (name.size() <= 1) {
    SymbolTable& t = p.sym;
    name = std::string(1, prefix_c_name) + "__typedef" + std::to_string(++p.decl.typedef_tag_count);
    t.symbol_staging = tag;
    t.symbol_staging.set_name(name);
    t.new_symbol = nullptr;
    insert_symbol(t, p.diag);
    if (t.new_symbol != nullptr) t.new_symbol->sy_typedef_tag = true;
    if (t.new_symbol != nullptr && is_union) p.structs.union_tags.push_back(t.new_symbol);
  }
  return std::string(is_union ? "union " : "struct ") + name.substr(1);
}

}  // namespace

bool is_union_tag(const Parser& p, const symbol_entry* tag) {
  const auto& u = p.structs.union_tags;
  return std::find(u.begin(), u.end(), tag) != u.end();
}

int declare_structure_objects(Parser& p, symbol_entry* tag, std::string_view tag_name) {
  DeclState& d = p.decl;
  SymbolTable& t = p.sym;
  const char*& c = p.cursor();
  // A structure named before its definition ("struct dev; struct dev *gp;"): a pointer to it
  // takes its members once it is defined, as a member does; anything else needs the definition.
  const bool incomplete = tag == nullptr;
  int forward_row = -1;
  if (incomplete) tag = &p.structs.incomplete_tag;
  // A tag that declares objects is in use (a local one is not reported as never used).
  else tag->sy_qual_flags |= qual_flag::referenced;
  // Whether an object declared before is of this structure (a pointer declared before the
  // definition is of the structure its forward row names).
  const auto same_structure = [&](const symbol_entry& old) {
    if (old.sy_struct_tag != nullptr) return old.sy_struct_tag == tag;
    const StructState& ss = p.structs;
    if ((old.sy_qual_flags & qual_flag::forward_member) == 0 || old.sy_forward_row >= ss.forward_struct_count) return false;
    return ss.forward_struct_table[old.sy_forward_row].name == std::string(tag_name).substr(0, symbol_name_size);
  };
  // An internal structure is laid out as a plain one (its pointer members are whole addresses,
  // its bit fields take the plain units): objects and pointers of either placement may use a
  // tag of the other.
  const std::string tag_text(stored_name(tag_name));
  int first_line = 0;
  bool first = true;
  p.init.local_initializers.clear();
  // A typedef declaration, or one whose type is a type name's: each declarator takes it on.
  typedef_declaration typedef_state = take_typedef_declaration(p);
  if (typedef_state.declares) {
    typedef_state.structure_words =
        incomplete ? std::string(d.union_flag ? "union " : "struct ") + std::string(stored_name(tag_name)).substr(1)
                   : typedef_structure_words(p, *tag, tag_name);
  }
  own_kind_words own_words;
  for (;;) {
    // (The words behind the last declarator's star were its own.)
    drop_own_kind_words(p, own_words);
    if (const int taken = typedef_declarator(p, typedef_state); taken != 0) {
      if (taken == 1) continue;
      break;
    }
    d.struct_info_silent = false;
    d.structure_code_pointer = false;
    d.pointer_decl_flag = d.function_pointer_flag = d.structure_result_star = d.const_object_flag = false;
    d.pointer_levels = 0;
    d.inner_level_kinds = level_kinds{};
    d.array_element_count = 0;
    d.text_buffer.clear();
    d.returned_rows.clear();
    d.returned_row_stars = 1;
    d.returns_function_pointer = d.returns_function_pointers = false;
    d.returns_function_pointer_pointers = 0;
    d.returned_pointer_parameters.clear();
    d.returned_callable_parameters.clear();
    d.returned_group_close = d.returned_group_end = nullptr;
    // (A type name's form names the result for each declarator itself.)
    if (!typedef_state.form_pending) d.banked_result_below = false;
    d.banked_result_word = d.banked_word_behind_function_star = false;
    clear_name_area(t);
    if (first) first_line = p.diag.line_number;
    first = false;
    p.skip_blanks();
    drop_declarator_parentheses(p);
    while (*c == '*') {
      ++d.pointer_levels;
      d.pointer_decl_flag = true;
      ++c;
      p.skip_blanks();
      // (Only the qualifier behind the last star is the object's own: "struct node * const
      // head" is a constant, as in the declarators of other types.)
      d.const_object_flag = skip_pointer_qualifiers(p);
      take_inner_kind_word(p, d.inner_level_kinds, d.pointer_levels);
      // A word behind the result's star of a pointer to function ("struct node * banked
      // (*next)(int)") names the structure pointer it returns, as for other types.
      if (take_result_kind_word(p)) d.banked_result_below = true;
      drop_declarator_parentheses(p);
    }
    // "(*name(parameters))(types)" and the like: a function returning a pointer, read from its
    // name (see the declarators).
    const bool function_group = enter_declarator_group(p, false) == group_shape::function;
    // "(*name)[n]": a pointer to arrays of structures, and "(*name[m])[n]" a table of them;
    // "(**name)[n]" a pointer to pointers to such arrays, "(**name[m])[n]" a table of those (see
    // the declarators).
    bool row_pointer_table = false;
    const bool array_pointer_table = !function_group && take_array_pointer_table(p);
    const bool array_pointer_pointer =
        !function_group && !array_pointer_table && take_array_pointer_pointer(p, row_pointer_table);
    const bool rows_table = array_pointer_table || row_pointer_table;
    const bool array_pointer =
        !function_group && (array_pointer_table || array_pointer_pointer || take_array_pointer(p));
    bool function_pointer_pointer = false;
    bool function_pointer_pointer_pointer = false;
    int group_stars = 0;
    if (!array_pointer && *c == '(') {
      d.function_pointer_flag = true;
      ++c;
      p.skip_blanks();
      if (*c == '*') ++c;
      else report(p.diag, msg::syntax_error);
      group_stars = 1;
      p.skip_blanks();
      // A kind word between the group's stars ("struct node *(* banked *t)(int)") names the
      // function pointers it points to, as in the declarators of other types (the stars before
      // the group are counted to them below).
      skip_pointer_qualifiers(p);
      take_inner_kind_word(p, d.inner_level_kinds, d.pointer_levels + 1);
      skip_pointer_qualifiers(p);
      if (*c == '*') {
        // "(**pp)": a pointer to pointers to functions (see the declarators).
        function_pointer_pointer = true;
        ++group_stars;
        ++c;
        p.skip_blanks();
      }
      while (*c == '*' && function_pointer_pointer) {
        // "(***ppp)": a pointer to pointers to function pointers, a star more a level more (see
        // the declarators).
        function_pointer_pointer_pointer = true;
        ++group_stars;
        ++c;
        p.skip_blanks();
      }
      // The stars before the '(' are the levels of the pointer the function returns, as in the
      // declarators of other types.
      d.pointer_levels = d.pointer_levels + group_stars;
      d.structure_result_star = d.pointer_decl_flag && !function_pointer_pointer;
    }
    // A kind word after the stars names the pointer's kind, as before the type ("struct item *
    // banked p;", as in the declarators of other types), and that of the pointer a function
    // returns behind its result's stars ("struct item * banked pick(int)").
    if (d.pointer_decl_flag && !d.function_pointer_flag) take_function_result_word(p);
    own_words.before = kind_word_flags_of(p);
    if (d.pointer_decl_flag) take_marking_words(p);
    own_words.after = kind_word_flags_of(p);
    if (d.pointer_decl_flag && skip_pointer_qualifiers(p)) d.const_object_flag = true;
    if (d.function_pointer_flag) d.const_object_flag = false;
    // A banked word behind the star of a pointer to function ("struct node *(* banked
    // next)(int)") names the code pointer's kind, as in the declarators of other types; this
    // declarator's only, as any word behind its stars.
    const bool banked_behind_star =
        d.function_pointer_flag && !function_pointer_pointer && own_words.after.banked && !own_words.before.banked;
    const char* name_start = c;
    const int name_line = p.diag.line_number;
    std::string name(1, prefix_c_name);
    while (*c != '\0' && ctc::sep_chk(*c) == 0) {
      if (name.size() < symbol_name_size) name += *c;
      ++c;
    }
    if (c == name_start) {
      report(p.diag, msg::syntax_error);
      skip_to_line_end(p);
      end_structure_declaration(p);
      return 1;
    }
    skip_spaces(p);
    // (A table's dimensions follow its name.)
    d.banked_code_kind_only = banked_behind_star && *c == '[';
    d.banked_word_behind_function_star = banked_behind_star;
    d.single_code_pointer = d.function_pointer_flag && !function_pointer_pointer && !t.param_decl_flag && *c != '[' &&
                            (!p.stmt.in_function_flag || d.static_flag || d.extern_flag);
    d.banked_data_kind_only = banked_word_names_data_kind(p, own_words);
    if (array_pointer && !rows_table) leave_array_pointer(p);
    if (incomplete && (!d.pointer_decl_flag || array_pointer)) {
      report(p.diag, msg::undefined_symbol, {tag_name});
      skip_to_statement_end(p);
      t.new_symbol = nullptr;
      end_structure_declaration(p);
      return 0;
    }
    if (*c == '(' && !d.function_pointer_flag) {
      bool announced = false;
      if (structure_function(p, *tag, tag_name, name, name_start, first_line, announced) != 0) {
        end_structure_declaration(p);
        return 1;
      }
      if (announced) return 0;
    } else {
      if (d.static_flag && p.stmt.in_function_flag) name[0] = prefix_static_local;
      std::string probe = name;
      // The name as declared (see object_entry of the declarators; a goto label is none).
      const bool hit = search_symbol(t, p.diag, probe) && !t.found_symbol->is_goto_label();
      symbol_entry* e = hit ? t.found_symbol : nullptr;
      if (hit && d.function_pointer_flag && !t.param_decl_flag && (e->sy_kind & kind::function) == 0) {
        report(p.diag, msg::redefinition_of_symbol, {name});
        e->sy_kind |= kind::function | kind::function_pointer;
      }
      // An old-style parameter declaration types the parameter the header entered.
      const bool parameter = hit && t.param_decl_flag && e->sy_scope_level != 0;
      // A file-level object declared again with the same structure type is the same object
      // (C's tentative definitions, and extern declarations before or after the definition).
      const bool redeclared = hit && !parameter && !p.stmt.in_function_flag && e->sy_scope_level == 0 &&
                              !d.function_pointer_flag && (e->sy_kind & kind::function) == 0 &&
                              (e->sy_struct_flags & struct_flag::structure_typed) != 0 && same_structure(*e) &&
                              ((e->sy_struct_flags & struct_flag::structure_pointer) != 0) == d.pointer_decl_flag;
      // As it was declared before: the declarator must repeat its levels and dimensions.
      const symbol_entry before = redeclared ? *e : symbol_entry{};
      if (redeclared) {
        e->sy_qual_flags &= static_cast<std::uint8_t>(~qual_flag::declared_in_place);
        e->sy_link_flags &= static_cast<std::uint8_t>(~(link_flag::external_data | link_flag::external_internal));
      }
      // (A parameter named as a file-level name, a type name among them, hides it in the
      // function: it is no second definition.)
      const bool hides_file_name = hit && t.param_decl_flag && e->sy_scope_level == 0;
      if (hit && !parameter && !redeclared && !hides_file_name && e->sy_scope_level == t.block_depth &&
          error_count() == 0 && !d.function_pointer_flag) {
        report(p.diag, msg::multiple_defined_symbol, {name});
        while (*c != '\n' && *c != '\0') ++c;
        end_structure_declaration(p);
        return 0;
      }
      if (!parameter && (!hit || hides_file_name || e->sy_scope_level != t.block_depth)) {
        t.symbol_staging.set_name(probe);
        t.new_symbol = nullptr;
        insert_symbol(t, p.diag);
        e = t.new_symbol;
        if (e == nullptr) {
          end_structure_declaration(p);
          return 1;
        }
        if (d.static_flag && p.stmt.in_function_flag && !d.extern_flag) {
          // A static local leaves scope with its block, as an automatic one does.
          number_static_local(t, *e);
          d.local_list.push_back(e);
          ++d.block_local_count;
        }
      }
      t.new_symbol = e;
      const Placement k = placement(p);
      // A pointer to functions is banked as one returning any other type is: by the code
      // model or the word banked, not by banked data alone.
      d.structure_code_pointer = d.function_pointer_flag && !function_pointer_pointer;
      const bool banked = banked_structure_pointer(p, k);
      e->sy_banked_data_outside_banks = k.banked_pointer_in_place();
      e->sy_struct_flags |= struct_flag::structure_typed;
      if (banked) e->sy_place_flags |= place_flag::banked;
      else if (k.I && !k.C && !k.user) e->sy_place_flags |= place_flag::internal;
      if (d.pointer_decl_flag) {
        e->sy_kind |= kind::pointer;
        // (Its kind is the one its words give, wherever a const behind its star places it.)
        e->sy_value_type = banked                   ? pointer_class(ps::pk_banked)
                           : (k.I && !d.const_flag) ? pointer_class(ps::pk_near)
                                                    : pointer_class(ps::pk_far);
        e->sy_struct_flags |= struct_flag::structure_pointer;
        e->sy_indirection = static_cast<std::int8_t>(d.pointer_levels);
      } else {
        e->sy_value_type = (k.I && !k.C) ? pointer_class(ps::pk_near) : pointer_class(ps::pk_far);
      }
      e->sy_struct_size = tag->sy_struct_size;
      e->sy_member_count = tag->sy_member_count;
      e->sy_member_list = tag->sy_member_list;
      e->sy_member_aux = tag->sy_member_aux;
      e->sy_struct_tag = tag;
      if (incomplete) {
        if (forward_row < 0) forward_row = forward_structure_row(p, std::string(tag_name));
        e->sy_qual_flags |= qual_flag::forward_member;
        e->sy_forward_row = static_cast<std::uint8_t>(forward_row);
        e->sy_struct_tag = nullptr;
      } else {
        e->sy_qual_flags &= static_cast<std::uint8_t>(~qual_flag::forward_member);
      }
      if (d.function_pointer_flag) {
        e->sy_kind |= kind::function | kind::function_pointer;
        if (d.static_flag) e->sy_link_flags |= link_flag::is_static;
        e->sy_indirection = static_cast<std::int8_t>(d.pointer_levels);
        // A banked word before the type or behind the group's star ("struct node *(* banked
        // next)(int)") names the code pointer declared, a three-byte banked one, as for functions
        // returning a pointer to any other type; one behind the result's star names the result.
        e->sy_banked_code = d.structure_code_pointer && d.banked_decl_flag && !p.opt.large_code_flag &&
                            (!d.banked_result_below || d.banked_word_behind_function_star);
        // (Banked by its kind only, it lies where the model puts objects.)
        e->sy_banked_code_outside_banks =
            d.structure_code_pointer && banked_code_outside_banks(p, !p.stmt.in_function_flag || d.static_flag || d.extern_flag);
      }
      t.member_lookup = false;
      int dims = 0;
      int table_dims = 0;
      if (!read_table_dimensions(p, *e, rows_table, dims, table_dims)) {
        end_structure_declaration(p);
        return 1;
      }
      row_shape rows;
      if (array_pointer) rows = take_rows(p, *e, dims, table_dims);
      const std::uint32_t element = d.pointer_decl_flag || d.function_pointer_flag
                                        ? ps::state().type_sizes[banked ? ps::row_banked_ptr : ps::row_far_ptr]
                                        : tag->sy_struct_size;
      if (dims != 0) array_fits(p, *e, dims, element);
      if (dims == 1 && t.param_decl_flag && !d.function_pointer_flag && !rows_table) {
        // A parameter written as an array of structures is a pointer to its first element.
        dims = 0;
        e->sy_dims[0] = 0;
        d.text_buffer.clear();
        d.pointer_decl_flag = true;
        ++d.pointer_levels;
        e->sy_kind |= kind::pointer;
        // (Its kind is the one its words give, wherever a const behind its star places it.)
        e->sy_value_type = banked                   ? pointer_class(ps::pk_banked)
                           : (k.I && !d.const_flag) ? pointer_class(ps::pk_near)
                                                    : pointer_class(ps::pk_far);
        e->sy_struct_flags |= struct_flag::structure_pointer;
        e->sy_indirection = static_cast<std::int8_t>(d.pointer_levels);
      }
      if (dims != 0) {
        e->sy_indirection = static_cast<std::int8_t>(d.pointer_levels + dims);
        e->sy_dim_count = static_cast<std::uint8_t>(dims);
        if (!t.param_decl_flag) e->sy_kind |= kind::array;
      }
      // Its elements keep the shape of pointers to arrays (or to pointers to them), or of
      // pointers to function pointers; its storage is a table of pointers.
      if (rows_table || (function_pointer_pointer && dims != 0)) give_shaped_elements(*e, rows);
      e->sy_element_row_pointers = row_pointer_table;
      if (t.param_decl_flag && rows_table) place_array_parameter(p, *e);
      give_level_kinds(p, *e, array_pointer ? rows.count : 0);
      if (array_pointer_pointer) give_row_pointer_levels(p, *e, rows.count);
      if (d.user_section_code != 0 && !t.param_decl_flag && !d.function_pointer_flag) {
        // A structure in a section with banks lies in a bank, reached through its entry as the
        // section's other objects are; a structure pointer kept there holds the three bytes its
        // banked accesses move, as the section's other pointers do (declarators.cpp).
        mark_user_section(p, *e);
        const int outer = d.pointer_levels + (array_pointer ? rows.count : 0);
        if (d.pointer_decl_flag && (e->sy_place_flags & place_flag::banked) != 0 && e->sy_level_kinds.at(outer)) {
          keep_whole_in_section(*e, outer);
        }
      }
      if (redeclared) {
        if (!repeats_levels_and_dimensions(before, *e, d.pointer_levels, dims)) {
          report(p.diag, msg::redefinition_of_symbol, {name});
        } else {
          // A size written once stays (extern struct s a[]; struct s a[4];).
          for (std::size_t i = 0; i < static_cast<std::size_t>(dims); ++i) {
            if (e->sy_dims[i] == 0) e->sy_dims[i] = before.sy_dims[i];
          }
        }
      }
      d.text_buffer += std::to_string(tag->sy_struct_size);
      // A structure is passed by its address only (as it is returned).
      if (t.param_decl_flag && !d.pointer_decl_flag && !d.function_pointer_flag && dims == 0) {
        report(p.diag, msg::structure_argument);
      }
      if (d.function_pointer_flag) {
        if (*c != ')') {
          report(p.diag, msg::syntax_error);
        } else {
          ++c;
          p.skip_blanks();
          if (*c != '(') {
            report(p.diag, msg::syntax_error);
          } else if (prototype_list(c + 1) && static_cast<int>(d.func_name_stack.size()) + 1 < max_function_names) {
            // The parameter types are read as a prototype's, as for pointers to functions of
            // other types.
            d.func_name_stack.push_back(pending_list(e, c + 1));
          }
          while (*c != '\0' && *c != ')') {
            if (*c == '\n') ++p.diag.line_number;
            ++c;
          }
          if (*c == ')') ++c;
        }
        // An array of pointers to functions keeps its dimensions as levels.
        e->sy_indirection = static_cast<std::int8_t>(d.pointer_levels + dims);
      }
      const bool data_definition = !p.stmt.in_function_flag || d.static_flag || d.extern_flag;
      if (data_definition) {
        if (structure_storage(p, *e, *tag) != 0) {
          end_structure_declaration(p);
          return 1;
        }
      } else {
        structure_local(p, *e);
      }
      if (d.extern_flag) {
        for (int i = 1; i < dims; ++i) {
          if (e->sy_dims[static_cast<std::size_t>(i)] == 0) report(p.diag, msg::illegal_null_dimension);
        }
      }
      for (std::size_t i = static_cast<std::size_t>(dims); i < max_dimensions; ++i) e->sy_dims[i] = 0;
      if (d.const_flag) e->sy_qual_flags |= qual_flag::is_const;
      if (d.volatile_flag) e->sy_place_flags |= place_flag::is_volatile;
      // A repeated definition that wrote no storage has its information line at the one that did.
      const bool storage_skipped = data_definition && d.storage_skipped;
      d.storage_skipped = false;
      if (p.opt.debug_lines_flag && (e->sy_struct_flags & struct_flag::argument) == 0 && !storage_skipped) {
        // (A table of pointers to arrays is described as a table of pointers.)
        symbol_entry described = *e;
        if (rows_table) described.sy_indirection = static_cast<std::int8_t>(described.sy_indirection - rows.count);
        emit_symbol_info(p, described, tag_text);
      }
      if (array_pointer && !rows_table && !array_pointer_pointer) give_rows(*e, rows);
      if (array_pointer_pointer && !row_pointer_table) {
        // Shaped as an array parameter of pointers to arrays, as in the declarators.
        give_function_pointer_pointer_shape(*e);
        give_shaped_elements(*e, rows);
      }
      give_function_pointer_group(p, *e, {.pointers = function_pointer_pointer,
                                          .pointers_to_pointers = function_pointer_pointer_pointer,
                                          .stars = group_stars, .dims = dims, .inner = d.inner_level_kinds});
      p.skip_blanks();
      if (*c == '=' && !data_definition && !d.param_list_mode) {
        if (!array_pointer && !d.pointer_decl_flag && !d.function_pointer_flag && (dims != 0 || !structure_value_follows(p))) {
          // A structure object inside a function takes its values by assignments.
          report(p.diag, dims != 0 ? msg::local_array_initialized : msg::local_structure_initialized);
          skip_initializer(p);
          p.init.local_initializers.clear();
          end_structure_declaration(p);
          return 1;
        }
        if (array_pointer) blank_rows_text(p, name_start);
        if (!defer_local_initializer(p, name_start, name_line, d.function_pointer_flag)) {
          p.init.local_initializers.clear();
          end_structure_declaration(p);
          return 1;
        }
      }
    }
    const DeclaratorListStep step = after_declarator(p);
    if (step == DeclaratorListStep::next) continue;
    if (step == DeclaratorListStep::stop) {
      end_structure_declaration(p);
      return 1;
    }
    break;
  }
  end_structure_declaration(p);
  return 0;
}

}  // namespace vccpa
