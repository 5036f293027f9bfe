// Function headers at file level (definitions and declarations written without a type), the
// parameter lists of definitions, and the parameter lists of prototypes.
#include "parser/declarations/functions.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "formats/little_endian.h"
#include "parser/declarations/data_definitions.h"
#include "parser/declarations/declarators.h"
#include "parser/declarations/entry_levels.h"
#include "parser/declarations/keywords.h"
#include "parser/declarations/structures.h"
#include "parser/declarations/symbol_info.h"
#include "parser/declarations/typedefs.h"
#include "parser/declarations/unlisted_calls.h"
#include "parser/frame/cursor_text.h"
#include "parser/frame/parser.h"
#include "parser/statements/debug_lines.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace {

namespace ps = pass_support;
using formats::CodeSet;

constexpr std::uint8_t operand = 0x43;
constexpr std::uint8_t dec_operand_number = 0x45;
constexpr std::uint8_t function_name = 0x47;
// Significant characters of a function's name in its prototype parameters' generated names.
constexpr std::size_t generated_name_stem = 27;
// First character of a generated parameter name: no stored C name begins with it.
constexpr char generated_prefix = '$';

std::uint8_t pointer_class(ps::pointer_kind_index k) { return ps::state().pointer_kinds[k].pointer_class; }

void skip_spaces(Parser& p) {
  const char*& c = p.cursor();
  while (*c == ' ' || *c == '\t') ++c;
}

// A word followed by a separator at the cursor: consumed with the blanks after it.
bool take_word(Parser& p, std::string_view w) {
  const char* c = p.cursor();
  if (!text_starts_with(c, w) || ctc::sep_chk(c[w.size()]) == 0) return false;
  p.cursor() = c + w.size();
  p.skip_blanks();
  return true;
}

// Step to the first of the given characters (or the section's NUL), counting lines.
void skip_to(Parser& p, std::string_view stops) {
  const char*& c = p.cursor();
  while (*c != '\0' && stops.find(*c) == std::string_view::npos) {
    if (*c == '\n') ++p.diag.line_number;
    ++c;
  }
}

// An identifier at the cursor, stored with the prefix: at most 32 characters are kept, the
// rest is stepped over.
std::string read_name(Parser& p, char prefix) {
  std::string name(1, prefix);
  const char*& c = p.cursor();
  while (*c != '\0' && ctc::sep_chk(*c) == 0) {
    if (name.size() < symbol_name_size) name += *c;
    ++c;
  }
  return name;
}

// The word at the cursor as a message shows it: a stored name (its '_' in front) of the
// characters up to a blank, a line end, ',', ';' or ')', at most 31 of them.
std::string word_at_cursor(const Parser& p) {
  std::string word(1, prefix_c_name);
  for (const char* c = p.io.section_cursor; *c != '\0' && std::string_view(" \t\n,;)").find(*c) == std::string_view::npos; ++c) {
    if (word.size() == symbol_name_size) break;
    word += *c;
  }
  return word;
}

// "(*" [name] ")" blanks "(" list ")" at the cursor: a function-pointer parameter; consumed when
// found. Its own parameter list is stepped over (nested parentheses included); *list_at, when
// asked, receives where it starts. With `group`, a group of more stars is taken too, "(**" [name]
// ")" a pointer to function pointers, "(***" [name] ")" a pointer to pointers to them and so on,
// and a table of any of them ("(**t[])(void)", "(***t[2])(void)"); `group` tells its stars and
// dimensions, and `pointers` where it is no single function pointer. A table of function pointers
// ("(*t[])(int)") is a pointer to them, read as "(**t)(int)" is. `banked_elements` and
// `banked_own`, where given, tell a word between the first two stars ("(* banked *t)") and one
// behind the last ("(* banked * banked t)", "(* banked f)"); `near_own` a near word behind the
// last star of a group of two or more ("(** near pc)": a near pointer to function pointers). With `rows`, a pointer to arrays of
// function pointers ("(*(*r)[2])(int)", "(*(*)[2])(int)") is taken too, as "(**r)(int)" with the
// rows it points to in *rows (none for the other forms).
bool take_function_pointer(Parser& p, function_pointer_group* group = nullptr, const char** list_at = nullptr,
                           bool* banked_elements = nullptr, bool* banked_own = nullptr, row_shape* rows = nullptr,
                           bool* near_own = nullptr) {
  const char* c = p.cursor();
  auto blanks = [&c] {
    while (*c == ' ' || *c == '\t') ++c;
  };
  if (*c != '(') return false;
  ++c;
  blanks();
  if (*c != '*') return false;
  ++c;
  blanks();
  // "(* banked *name)": the word names the function pointers pointed to; "(* banked name)" the
  // pointer itself.
  bool banked_word = false;
  bool own_word = false;
  for (std::string_view word : {"banked", "far"}) {
    if (group == nullptr || !text_starts_with(c, word) || ctc::sep_chk(c[word.size()]) != 1) continue;
    const char* k = c + word.size();
    while (*k == ' ' || *k == '\t') ++k;
    if (*k == '*') {
      c = k;
      banked_word = true;
    } else if (banked_own != nullptr) {
      c = k;
      own_word = true;
    }
    break;
  }
  row_shape row_group{};
  if (group != nullptr && rows != nullptr && *c == '(' && names_array_pointer(c, true)) {
    // "(*name)" and its rows: the pointer to the rows of function pointers ("(* banked (*r)[2])"
    // rows of banked ones).
    while (*c != ')') ++c;
    ++c;
    blanks();
    if (!read_rows(p, c, row_group)) return false;
    banked_word = own_word;
    own_word = false;
  }
  // Each further star one level more: "(**pp)" a pointer to function pointers, "(***ppp)" a
  // pointer to pointers to them, and so on.
  int stars = row_group.count != 0 ? 2 : 1;
  while (group != nullptr && *c == '*') {
    ++c;
    blanks();
    ++stars;
  }
  if (banked_word && stars == 1) return false;
  // "(* banked * banked t)": a word behind the last star names the pointer itself.
  bool near_word = false;
  for (std::string_view word : {"banked", "far", "near"}) {
    if (stars == 1 || banked_own == nullptr || !text_starts_with(c, word) || ctc::sep_chk(c[word.size()]) != 1) continue;
    if (word == "near" && near_own == nullptr) break;
    c += word.size();
    blanks();
    (word == "near" ? near_word : own_word) = true;
    break;
  }
  while (*c != '\0' && ctc::sep_chk(*c) == 0) ++c;
  blanks();
  int dims = 0;
  if (stars == 1 && group != nullptr && *c == '[') {
    // "(*t[])(int)", "(*t[4])(int)": a table of function pointers as a parameter is a pointer to
    // them.
    while (*c != ']' && *c != '\n' && *c != '\0') ++c;
    if (*c != ']') return false;
    ++c;
    blanks();
    if (*c == '[') return false;
    stars = 2;
  }
  while (*c == '[' && stars >= 2 && group != nullptr) {
    while (*c != ']' && *c != '\n' && *c != '\0') ++c;
    if (*c != ']') return false;
    ++c;
    ++dims;
    blanks();
  }
  if (*c != ')') return false;
  ++c;
  blanks();
  if (c[0] != '(') return false;
  ++c;
  const char* const list = c;
  int lines = 0;
  for (int depth = 1; depth > 0; ++c) {
    if (*c == '\0' || *c == ';' || *c == '{') return false;
    if (*c == '\n') ++lines;
    if (*c == '(') ++depth;
    if (*c == ')') --depth;
  }
  if (group != nullptr) {
    group->pointers = stars >= 2;
    group->pointers_to_pointers = stars >= 3;
    group->stars = stars;
    group->dims = dims;
  }
  if (banked_elements != nullptr) *banked_elements = banked_word;
  if (banked_own != nullptr) *banked_own = own_word;
  if (near_own != nullptr) *near_own = near_word;
  if (list_at != nullptr) *list_at = list;
  if (rows != nullptr) *rows = row_group;
  p.cursor() = c;
  p.diag.line_number += lines;
  skip_spaces(p);
  return true;
}

// The operand record of the function's name: the name and its 21 descriptor bytes.
void emit_function_operand(Parser& p, const symbol_entry& f) {
  PassIO& io = p.io;
  emit_record(io, CodeSet::primary, operand);
  emit_text(io, f.name());
  for (std::uint8_t b : {f.sy_kind, f.sy_value_type, f.sy_base_type, f.sy_struct_flags, f.sy_qual_flags,
                         f.sy_place_flags, f.sy_link_flags}) {
    emit_byte(io, b);
  }
  for (int i = 0; i < 4; ++i) emit_byte(io, 0);  // operand state
  formats::Bytes tail;
  formats::put_u32_le(tail, f.sy_struct_size);
  formats::put_u16_le(tail, f.sy_field_start);
  formats::put_u16_le(tail, f.sy_field_width);
  formats::put_u16_le(tail, f.sy_section_mask);
  for (std::uint8_t b : tail) emit_byte(io, b);
  emit_record(io, CodeSet::primary, dec_operand_number, 1);
  emit_record(io, CodeSet::primary, function_name);
}

// The two placeholders the frame fills in: written straight to the file, without -S source
// records. Nothing reaches the file once an error is counted, so they are then left out.
void write_placeholders(Parser& p) {
  PassIO& io = p.io;
  FunctionState& fn = p.fn;
  fn.reg_arg_patch_pos.reset();
  fn.rv_list_patch_pos.reset();
  io.source_text_end = p.cursor();
  flush_output(io, p.diag);
  if (error_count() != 0 || io.system_error_flag || io.writer == nullptr) return;
  fn.reg_arg_patch_pos = io.writer->begin_reg_funct_arg_list();
  fn.rv_list_patch_pos = io.writer->begin_rv_list();
  if (!fn.reg_arg_patch_pos || !fn.rv_list_patch_pos) io.system_error_flag = true;
}

// The function entry of a header: found again or entered.
symbol_entry* function_entry(Parser& p, std::string& name) {
  DeclState& d = p.decl;
  SymbolTable& t = p.sym;
  const Options& o = p.opt;
  const bool banked = o.banked_default_flag || d.banked_decl_flag || o.large_code_flag;
  symbol_entry* e = nullptr;
  if (!lookup_symbol(t, p.diag, name)) {
    t.symbol_staging.set_name(name);
    t.new_symbol = nullptr;
    insert_symbol(t, p.diag);
    e = t.new_symbol;
    if (e == nullptr) return nullptr;
    e->sy_kind = kind::function;
    if (d.static_flag) e->sy_link_flags |= link_flag::is_static;
    if (banked) e->sy_place_flags |= place_flag::banked;
    if (d.extern_flag || d.extern_function_flag) e->sy_link_flags |= link_flag::extern_function;
    if (d.near_function_flag) e->sy_place_flags |= place_flag::near_function;
    else if (d.far_function_flag) e->sy_place_flags &= static_cast<std::uint8_t>(~place_flag::near_function);
    else if (o.internal_flag) e->sy_place_flags |= place_flag::near_function;
    else e->sy_place_flags &= static_cast<std::uint8_t>(~place_flag::near_function);
    d.far_function_flag = d.near_function_flag = d.extern_function_flag = d.banked_decl_flag = false;
    return e;
  }
  e = t.found_symbol;
  if ((e->sy_kind & kind::function) == 0) {
    report(p.diag, msg::redefinition_of_symbol, {name});
    e->sy_kind |= kind::function;
  }
  const std::uint8_t declared = (e->sy_kind & kind::pointer) != 0 ? e->sy_base_type : e->sy_value_type;
  const std::uint8_t now = d.func_def_pending ? d.ret_class : ps::state().int_class;
  if (declared != now) {
    report(p.diag, msg::return_type_redefinition);
  } else if (((e->sy_kind & kind::is_unsigned) != 0) != (d.func_def_pending && d.ret_unsigned)) {
    // The same type but for its sign: another function all the same.
    report(p.diag, msg::redefinition_of_symbol, {name});
  }
  if (banked) e->sy_place_flags |= place_flag::banked;
  return e;
}

// The return type of the function from the announcement of its declaration.
void set_return_type(Parser& p, symbol_entry& f) {
  DeclState& d = p.decl;
  FunctionState& fn = p.fn;
  const std::uint8_t ptr_class = pointer_class(p.opt.internal_flag ? ps::pk_near : ps::pk_far);
  // (A declaration before the definition gave its result's levels; the calls after it read them.)
  const symbol_entry declared = f;
  if (!d.func_def_pending) {
    f.sy_value_type = f.sy_base_type = ps::state().int_class;
  } else if (d.ret_is_pointer) {
    f.sy_kind |= kind::pointer;
    f.sy_indirection = static_cast<std::int8_t>(d.ret_levels);
    f.sy_value_type = ptr_class;
    f.sy_base_type = d.ret_class;
    give_returned_rows(f, returned_row_shape(d.ret_rows, d.ret_row_stars));
  } else {
    f.sy_value_type = f.sy_base_type = d.ret_class;
  }
  if (d.func_def_pending && d.struct_ret_pending && d.ret_is_pointer && d.struct_ret_tag != nullptr) {
    // A pointer to a structure: the structure's identity and size, as its declaration gives them.
    const symbol_entry& tag = *d.struct_ret_tag;
    f.sy_struct_flags |= struct_flag::structure_typed | struct_flag::structure_pointer;
    f.sy_member_list = tag.sy_member_list;
    f.sy_member_aux = tag.sy_member_aux;
    f.sy_struct_size = tag.sy_struct_size;
  }
  if (d.func_def_pending) {
    if (d.ret_unsigned) f.sy_kind |= kind::is_unsigned;
    if (d.ret_static) f.sy_link_flags |= link_flag::is_static;
    // A function called as a plain one before its definition made it banked: those calls went
    // without the bank switch.
    if (d.ret_banked && (f.sy_place_flags & place_flag::banked) == 0 && (f.sy_qual_flags & qual_flag::referenced) != 0) {
      report(p.diag, msg::redefinition_of_symbol, {std::string(f.name())});
    }
    if (d.ret_banked) f.sy_place_flags |= place_flag::banked;
  }
  f.sy_returns_function_pointer = d.func_def_pending && d.ret_function_pointer;
  f.sy_returns_function_pointers = d.func_def_pending && d.ret_function_pointers;
  // (Its value's elements are pointers to function pointers, as a table of them holds.)
  if (d.func_def_pending && d.ret_function_pointer_pointers != 0) give_returned_shape(f, d.ret_function_pointer_pointers);
  f.sy_level_kinds = d.func_def_pending ? d.ret_level_kinds : level_kinds{};
  f.sy_banked_code = d.func_def_pending && d.ret_banked_pointer && d.ret_function_pointer && !p.opt.large_code_flag;
  if (d.func_def_pending && result_differs_in_size(declared, f.sy_level_kinds, f.sy_banked_code)) {
    report(p.diag, msg::redefinition_of_symbol, {std::string(f.name())});
  }
  d.ret_function_pointer = d.ret_function_pointers = false;
  d.ret_function_pointer_pointers = 0;
  if (!f.sy_returns_function_pointer && !f.sy_returns_function_pointers) {
    d.ret_pointer_parameters.clear();
    d.ret_callable_parameters.clear();
  }
  d.ret_rows.clear();
  d.ret_row_stars = 1;
  fn.ret_value_class = f.sy_value_type;
  fn.returns_void = f.sy_value_type == 0;
}

// Whether a parameter is in the function's list already.
bool in_parameter_list(const symbol_entry& f, const symbol_entry& param) {
  std::size_t n = 0;
  for (const symbol_entry* e = f.sy_next_param; e != nullptr && n < 256; e = e->sy_next_param, ++n) {
    if (e == &param) return true;
  }
  return false;
}

// Whether a list of parameters has the types of an earlier one, one for one. The prototypes of
// function-pointer parameters are compared as far as both are known, `depth` lists deep.
bool same_parameters(const Parser& p, const std::vector<const symbol_entry*>& declared, const symbol_entry& f,
                     int depth = 0) {
  constexpr int compared_depth = 8;
  std::size_t i = 0;
  for (const symbol_entry* e = f.sy_next_param; e != nullptr; e = e->sy_next_param, ++i) {
    if (i >= declared.size()) return false;
    const symbol_entry& d = *declared[i];
    if (d.sy_value_type == value_type::ellipsis || e->sy_value_type == value_type::ellipsis) {
      return d.sy_value_type == e->sy_value_type;
    }
    if (((d.sy_kind ^ e->sy_kind) & kind::is_unsigned) != 0) return false;
    if (((d.sy_kind ^ e->sy_kind) & kind::function) != 0) return false;
    if ((d.sy_kind & kind::function) != 0) {
      // A pointer to function: what it returns and, where both lists are known, its parameters.
      if (d.sy_base_type != e->sy_base_type) return false;
      // (Its own size: a banked code pointer in one and a two-byte one in the other pass
      // different arguments. A pointer to function pointers is shaped as an array parameter.)
      const auto own_kind = [&p](const symbol_entry& s) {
        return declared_code_pointer_kind(p, s, (s.sy_place_flags & place_flag::banked) != 0);
      };
      if (d.sy_dim_count == 0 && e->sy_dim_count == 0 && own_kind(d) != own_kind(*e)) return false;
      // As many levels: a star more in the group (or before it) is another type. A pointer to
      // function pointers is a data pointer, of its own level's size.
      if (d.sy_indirection != e->sy_indirection || (d.sy_dim_count == 0) != (e->sy_dim_count == 0)) return false;
      const known_kind own_d = d.sy_level_kinds.at(d.sy_indirection);
      const known_kind own_e = e->sy_level_kinds.at(e->sy_indirection);
      if (d.sy_dim_count != 0 && own_d && own_e && pointer_size(*own_d) != pointer_size(*own_e)) return false;
      // A pointer to function pointers: the function pointers it reaches are stepped over and
      // read by their size, their kind as given or the model's.
      if (d.sy_indirection > 1 && e->sy_indirection > 1 &&
          levels_differ_in_size(pointed_levels(p, d), pointed_levels(p, *e))) {
        return false;
      }
      // (A pointer to tables of them reaches tables of its own length.)
      if (rows_differ(d, d.sy_dim_count, *e, e->sy_dim_count)) return false;
      const symbol_entry* dp = d.sy_prototype;
      const symbol_entry* ep = e->sy_prototype;
      if (dp != nullptr && ep != nullptr && dp != &d && ep != e && depth < compared_depth &&
          (dp->sy_next_param != nullptr || ep->sy_next_param != nullptr)) {
        std::vector<const symbol_entry*> list;
        for (const symbol_entry* q = dp->sy_next_param; q != nullptr && list.size() < 256; q = q->sy_next_param) {
          list.push_back(q);
        }
        if (!same_parameters(p, list, *ep, depth + 1)) return false;
      }
      continue;
    }
    // (What a pointer points to counts, and its sign.)
    constexpr std::uint8_t structure_bits = struct_flag::structure_typed | struct_flag::structure_pointer;
    const bool pointer = d.sy_indirection > 0;
    // (A pointer's own size follows the memory model and the kind word: a banked pointer in one
    // and a two-byte one in the other pass different arguments. So do the pointers it points
    // to, level by level, where both declarations give them.)
    bool kinds_differ = false;
    for (int level = 1; pointer && level <= d.sy_indirection; ++level) {
      const known_kind a = d.sy_level_kinds.at(level);
      const known_kind b = e->sy_level_kinds.at(level);
      if (a && b && holds_bank(*a) != holds_bank(*b)) kinds_differ = true;
      // (A declaration whose own level names no kind is told by its place mark.)
      if (level == d.sy_indirection && (!a || !b)) {
        kinds_differ = kinds_differ || ((d.sy_place_flags ^ e->sy_place_flags) & place_flag::banked) != 0;
      }
    }
    // (Nor do pointers to rows of other lengths: "int (*t)[3]" and "int (*t)[2]".)
    if ((!pointer && d.sy_value_type != e->sy_value_type) || d.sy_indirection != e->sy_indirection || kinds_differ ||
        (pointer && d.sy_base_type != e->sy_base_type) || ((d.sy_struct_flags ^ e->sy_struct_flags) & structure_bits) != 0 ||
        rows_differ(d, d.sy_dim_count, *e, e->sy_dim_count)) {
      return false;
    }
  }
  return i == declared.size();
}

// The parameters a function's list holds now.
std::vector<const symbol_entry*> parameter_list(const symbol_entry& f) {
  std::vector<const symbol_entry*> list;
  for (const symbol_entry* e = f.sy_next_param; e != nullptr && list.size() < 256; e = e->sy_next_param) list.push_back(e);
  return list;
}

// Link a parameter behind the previous one.
void link_parameter(symbol_entry& f, symbol_entry*& previous, symbol_entry& param) {
  previous->sy_next_param = &param;
  previous = &param;
  ++f.sy_param_count;
}

// The parameters of a definition, from just after the '(' of the header.
void parse_definition_params(Parser& p, symbol_entry& f, const char* list, int list_line) {
  DeclState& d = p.decl;
  SymbolTable& t = p.sym;
  const char*& c = p.cursor();
  const char* after_header = c;
  const int after_line = p.diag.line_number;
  d.param_list_mode = true;
  c = list;
  p.diag.line_number = list_line;
  // The types an earlier prototype gave: callers that saw it pass a char parameter as a char.
  const std::vector<const symbol_entry*> declared = parameter_list(f);
  const bool declared_void = f.sy_void_list;
  bool void_list = false;
  f.sy_param_count = 0;
  f.sy_next_param = nullptr;
  symbol_entry* previous = &f;
  bool typed_parameters = false;
  for (;;) {
    p.skip_blanks();
    if (*c == ')' || *c == ';' || *c == '\0' || p.io.system_error_flag) break;
    const char* item = c;
    // (void): no arguments. "void *": read below as a type keyword.
    if (take_word(p, "void")) {
      if (*c == ')') {
        f.sy_link_flags |= link_flag::no_arguments;
        void_list = true;
        break;
      }
      c = item;
    }
    d.banked_decl_flag = false;
    // "volatile" only sets its flag: the type keyword after it declares the parameter.
    while (take_word(p, "volatile")) d.volatile_flag = true;
    if (take_word(p, "near")) {
      d.near_decl_flag = true;
      p.opt.internal_flag = true;
      d.near_function_flag = true;
      d.far_function_flag = false;
    } else if (take_word(p, "far")) {
      d.banked_decl_flag = true;
    }
    t.new_symbol = nullptr;
    if (match_keyword(p) == 1) {
      if (d.banked_decl_flag && t.new_symbol == nullptr) {
        // banked, paged or far alone: a type keyword must follow.
        if (match_keyword(p) == 0) {
          report(p.diag, msg::argument_type_not_specified, {word_at_cursor(p)});
        }
      }
      symbol_entry* e = t.new_symbol;
      if (e != nullptr && (e->sy_struct_flags & struct_flag::argument) != 0) {
        // A name the list already holds is a second parameter of the name.
        if (in_parameter_list(f, *e)) report(p.diag, msg::multiple_defined_symbol, {std::string(e->name())});
        else link_parameter(f, previous, *e);
        typed_parameters = true;
      }
    } else {
      // Old style: a name only (its type may be declared before the body).
      const std::size_t position = f.sy_param_count;
      const bool declared_char = position < declared.size() && declared[position]->sy_value_type == ps::class_char &&
                                 declared[position]->sy_indirection == 0;
      clear_name_area(t);
      bool function_pointer = false;
      std::string name;
      if (*c == '(') {
        const char* open = c;
        ++c;
        skip_spaces(p);
        if (*c == '*') ++c;
        skip_spaces(p);
        name = read_name(p, prefix_c_name);
        c = open;
        if (take_function_pointer(p)) {
          function_pointer = true;
        } else {
          report(p.diag, msg::syntax_error);
          skip_to(p, "),");
          if (*c == ',') ++c;
          continue;
        }
      } else {
        name = read_name(p, prefix_c_name);
      }
      skip_spaces(p);
      if (name.size() == 1 || (*c != ')' && *c != ',' && *c != ';')) {
        report(p.diag, msg::missing_type_specifier);
        break;
      }
      symbol_entry* e = nullptr;
      std::string probe = name;
      if (lookup_symbol(t, p.diag, probe) && t.found_symbol->sy_scope_level != 0) {
        report(p.diag, msg::multiple_defined_symbol, {name});
        e = t.found_symbol;
      } else {
        t.symbol_staging.set_name(name);
        t.new_symbol = nullptr;
        insert_symbol(t, p.diag);
        e = t.new_symbol;
        if (e == nullptr) break;
        e->sy_kind |= kind::frame_local;
        e->sy_struct_flags |= struct_flag::argument;
        d.local_list.push_back(e);
        ++d.block_local_count;
      }
      if (function_pointer) {
        e->sy_kind |= kind::function | kind::function_pointer;
        e->sy_value_type = ps::class_int;
      }
      e->sy_promoted = !declared_char;
      if (e != previous) link_parameter(f, previous, *e);
    }
    p.skip_blanks();
    if (*c == ',') {
      ++c;
      continue;
    }
    if (*c != ')' && *c != ';' && *c != '\0') {
      // Text the declarator left: skip to the next parameter.
      report(p.diag, msg::syntax_error);
      skip_to(p, ",);");
      if (*c == ',') ++c;
    }
  }
  previous->sy_next_param = nullptr;
  // The prototypes of function-pointer parameters (the function's own list was read above).
  if (!d.func_name_stack.empty() && d.func_name_stack.front().entry == &f) d.func_name_stack.erase(d.func_name_stack.begin());
  if (!d.func_name_stack.empty()) parse_prototypes(p, &f);
  // A list typed in the definition (or "(void)") must be the one an earlier prototype gave.
  if ((typed_parameters || void_list) && (!declared.empty() || declared_void) &&
      (void_list != declared_void || !same_parameters(p, declared, f))) {
    report(p.diag, msg::redefinition_of_symbol, {std::string(f.name())});
  }
  // (An old-style list's types are declared before the body: its check waits for them.)
  if (typed_parameters) check_unlisted_calls(p, f);
  if (typed_parameters || void_list) f.sy_void_list = void_list;
  d.param_list_mode = false;
  c = after_header;
  p.diag.line_number = after_line;
}

// Whether a parameter list's text (from after its '(') is "void" alone.
bool void_list_text(std::string_view list) {
  const std::size_t at = list.find_first_not_of(" \t\r\n");
  if (at == std::string_view::npos || list.substr(at, 4) != "void") return false;
  const std::size_t after = list.find_first_not_of(" \t\r\n", at + 4);
  return after != std::string_view::npos && list[after] == ')';
}

// "..." at the cursor (consumed); a lone '.' or two are reported.
enum class ellipsis { none, found, malformed };
ellipsis take_ellipsis(Parser& p) {
  const char*& c = p.cursor();
  if (*c != '.') return ellipsis::none;
  if (c[1] == '.' && c[2] == '.') {
    c += 3;
    p.skip_blanks();
    return ellipsis::found;
  }
  return ellipsis::malformed;
}

// "(**name)[n]" or "(* banked *name)[n]" at c (the '('), the name left out or not: a pointer to
// pointers to arrays; `table` where a table of them stands there ("(**name[m])[n]").
bool names_array_pointer_pointer(const char* c, bool& table) {
  const char* k = c + 1;
  while (*k == ' ' || *k == '\t') ++k;
  if (*k != '*') return false;
  ++k;
  while (*k == ' ' || *k == '\t') ++k;
  for (std::string_view word : {"banked", "far", "near"}) {
    if (text_starts_with(k, word) && ctc::sep_chk(k[word.size()]) == 1) {
      k += word.size();
      while (*k == ' ' || *k == '\t') ++k;
      break;
    }
  }
  // (names_array_pointer reads "*name)[" from the character before the star.)
  if (*k != '*') return false;
  table = names_array_pointer_table(k - 1, true);
  return table || names_array_pointer(k - 1, true);
}

struct PrototypeReader {
  Parser& p;
  int number = 0;  // the generated names' running number
  level_kinds inner{};  // the kinds the words behind the parameter's stars name ("char * banked *p")
  bool array_pointer = false;  // the parameter read is a pointer to arrays ("int (*rows)[4]")
  // The word behind the parameter's last star, which names its own pointer ("char * banked s",
  // "char * near", "char * far s" a banked one), as in the definition's declarator.
  bool own_banked = false;
  bool own_near = false;
  // The parameter read is a pointer to pointers to arrays ("int (**tab)[4]", "row *tab" for
  // "typedef int (*row)[4];"), and the kind the word after its first star names ("(* banked
  // *tab)[4]"), at level 1: the pointers to rows.
  bool array_pointer_pointer = false;
  level_kinds row_pointer_word{};
  // The parameter read is a pointer to function returning a banked pointer ("char * banked
  // (*f)(int)", a parameter "bstr (*f)(int)" written out).
  bool banked_result = false;
  // The parameter read is a pointer to function pointers with "banked" between its stars ("int
  // (* banked *t)(int)"): three-byte ones; with one behind its last star too ("int (* banked *
  // banked t)(int)"), a banked pointer to them.
  bool banked_elements = false;
  bool banked_function_pointers = false;
  // The parameter read is a pointer to function pointers with "near" behind its last star ("int
  // (** near pc)(int)"): a near pointer to them, as one with the word before its type.
  bool near_function_pointers = false;
  // The group of the function-pointer parameter read: its stars and the dimensions of a table of
  // them ("(**pp)(int)" a pointer to function pointers, "(***t[])(int)" a table of pointers to
  // them: the parameter points to its elements).
  function_pointer_group group{};
  // The rows of function pointers the parameter read points to ("int (*(*r)[2])(int)").
  row_shape function_rows{};
  // The parameter read is a table of pointers to arrays ("int (*t[])[4]") or of pointers to
  // pointers to arrays ("int (**t[])[4]", array_pointer_pointer too), with this many dimensions
  // of its own before the rows.
  bool array_pointer_table = false;
  int array_table_dims = 0;
  // The names of the parameters read so far in the list being read and the lists around it:
  // each hides a type name of its spelling there ("f(int count, count v)" names no type).
  std::vector<std::string> names{};
  // The names of a definition's parameters before the one whose list is read: each hides a type
  // name of its spelling in that list and the lists inside it, refused as in the definition's
  // own list ("f(int *count, int (*g)(count))" names no type).
  std::vector<std::string> definition_names{};
  // The lengths the parameter read writes in its brackets, in order (0 where one is left open).
  std::array<std::uint32_t, max_dimensions> dim_lengths{};
  const char* pointer_list = nullptr;  // the parameter list of the function-pointer parameter read
  // The parameter read is a pointer to functions that return a pointer to function
  // ("(*(*g)(int))(long)"): the types of that pointer's list, and those of the pointers its
  // functions return in turn ("(*(*(*g)(char))(int))(long)"; none for the shorter declarator).
  bool returns_pointer = false;
  bool returns_pointers = false;  // ("(**(*g)(int))(long)": a pointer to function pointers)
  // ("(* banked *(*g)(int))(long)": the function pointers it reaches are banked ones.)
  bool returned_banked_elements = false;
  // A word behind the innermost star of such a parameter names the pointer itself, a banked
  // code pointer ("(*(* banked g)(int))(long)").
  bool returned_group_own_word = false;
  // ("(*(*(*g)(int))[2])(long)": the pointer its functions return points to these rows of
  // function pointers.)
  row_shape returned_rows{};
  const char* returned_list = nullptr;
  std::vector<const char*> then_lists{};
  int depth = 0;  // lists of function-pointer parameters being read inside the one read first
  // Lists of function-pointer parameters are kept this deep (deeper ones are stepped over).
  static constexpr int kept_depth = 4;

  // A new parameter entry with a generated name, linked behind previous.
  symbol_entry* enter(symbol_entry& f, symbol_entry*& previous) {
    SymbolTable& t = p.sym;
    clear_name_area(t);
    const std::string_view stem = f.name().substr(1, generated_name_stem - 1);
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", number % 10000);
    ++number;
    t.symbol_staging.set_name(std::string(1, generated_prefix) + std::string(stem) + digits);
    t.new_symbol = nullptr;
    insert_symbol(t, p.diag);
    symbol_entry* e = t.new_symbol;
    if (e == nullptr) return nullptr;
    e->sy_struct_flags |= struct_flag::argument;
    link_parameter(f, previous, *e);
    return e;
  }

  // The entry that holds the prototype of a function-pointer parameter, whose own
  // sy_next_param links the list of its function: a generated name, never looked up.
  symbol_entry* holder(symbol_entry& pointer) {
    SymbolTable& t = p.sym;
    clear_name_area(t);
    t.symbol_staging.set_name(std::string(1, generated_prefix) +
                              std::string(pointer.name().substr(1, generated_name_stem - 1)) + "$fp");
    t.new_symbol = nullptr;
    insert_symbol(t, p.diag);
    if (t.new_symbol != nullptr) pointer.sy_prototype = t.new_symbol;
    return t.new_symbol;
  }

  void enter_varargs(symbol_entry& f, symbol_entry*& previous) {
    symbol_entry* e = enter(f, previous);
    if (e != nullptr) e->sy_value_type = value_type::ellipsis;
  }

  // Whether the word at the cursor is one of the names given.
  bool word_among(const std::vector<std::string>& given) const {
    const char* c = p.cursor();
    std::string word(1, prefix_c_name);
    while (*c != '\0' && ctc::sep_chk(*c) == 0 && word.size() < symbol_name_size) word += *c++;
    return word.size() > 1 && std::ranges::find(given, word) != given.end();
  }

  // Whether the word at the cursor is the name of a parameter read before: no type name there.
  bool hidden_type_name() const { return word_among(names); }

  // The message for a parameter whose type is missing: one named as a parameter of the
  // definition around the list is refused as the definition's own list refuses it.
  msg missing_type_message() const {
    return word_among(definition_names) ? msg::missing_type_specifier : msg::unknown_prototype;
  }

  // A type name at the cursor: a type keyword, or "signed" (a type keyword may follow it, as
  // after "unsigned").
  bool read_type_name() {
    if (hidden_type_name()) return false;
    if (take_word(p, "signed")) {
      p.kw.type_name_code = 14;
      return true;
    }
    return match_keyword(p) == 1;
  }

  // The words void, near, far, register and volatile before a type.
  void skip_qualifier_words(bool& near, bool& far) {
    for (;;) {
      // "void *" is a pointer to void (read as the type void); a lone void is skipped.
      const char* c = p.cursor();
      if (text_starts_with(c, "void") && ctc::sep_chk(c[4]) == 1) {
        const char* k = c + 4;
        for (;;) {
          while (*k == ' ' || *k == '\t') ++k;
          if (text_starts_with(k, "const") && ctc::sep_chk(k[5]) == 1) k += 5;
          else if (text_starts_with(k, "volatile") && ctc::sep_chk(k[8]) == 1) k += 8;
          else break;
        }
        if (*k == '*') return;
      }
      if (take_word(p, "void") || take_word(p, "register") || take_word(p, "volatile")) continue;
      if (take_word(p, "near")) {
        near = true;
        continue;
      }
      if (take_word(p, "far")) {
        far = true;
        continue;
      }
      return;
    }
  }

  // The length written between a '[' and its ']' (`from` to `to`): its constant's value, 0
  // where none is written.
  std::uint32_t dimension_length(const char* from, const char* to) {
    const std::string text(from, to);
    if (text.find_first_not_of(" \t") == std::string::npos) return 0;
    return evaluate_text(p, text + " ");
  }

  // The rows the parameter read gives, as the definition's declarator gives them: an array
  // parameter's lengths after its first dimension ("int t[][4]"); a pointer to arrays ("int
  // (*t)[4]") shaped as an array parameter, a first dimension left open before its rows; a
  // pointer to pointers to arrays ("int (**t)[4]") with elements shaped by them. A call and a
  // later declaration meet them.
  void give_parameter_rows(symbol_entry& e, int dims) const {
    if (dims <= 0 || array_pointer_table) return;
    const auto n = static_cast<std::size_t>(dims);
    if (array_pointer_pointer) {
      // ("int (**t)[4]": its elements are pointers to those rows.)
      e.sy_shaped_elements = true;
      e.sy_element_row_count = static_cast<std::uint8_t>(std::min(n, e.sy_element_rows.size()));
      for (std::size_t i = 0; i < e.sy_element_row_count; ++i) e.sy_element_rows[i] = dim_lengths[i];
      return;
    }
    if (!array_pointer) {
      for (std::size_t i = 1; i < n; ++i) e.sy_dims[i] = dim_lengths[i];
      return;
    }
    if (n + 1 > max_dimensions) return;
    e.sy_dims[0] = 0;
    for (std::size_t i = 0; i < n; ++i) e.sy_dims[i + 1] = dim_lengths[i];
    e.sy_dim_count = static_cast<std::uint8_t>(n + 1);
  }

  // Pointer stars, an optional name, and "[]" pairs; false after a malformed dimension.
  bool read_levels(int& levels, int& dims) {
    const char*& c = p.cursor();
    drop_declarator_parentheses(p);
    inner = level_kinds{};
    banked_result = false;
    while (*c == '*') {
      ++levels;
      ++c;
      p.skip_blanks();
      skip_pointer_qualifiers(p);
      take_inner_kind_word(p, inner, levels);
      if (take_result_kind_word(p)) banked_result = true;
      drop_declarator_parentheses(p);
    }
    own_banked = own_near = false;
    if (levels != 0 && !banked_result) {
      // (Before a pointer to function's group the word belongs to that declarator: left.)
      const char* word = c;
      if (take_word(p, "banked") || take_word(p, "far")) own_banked = true;
      else if (take_word(p, "near")) own_near = true;
      skip_pointer_qualifiers(p);
      drop_declarator_parentheses(p);
      if (*c == '(') {
        c = word;
        own_banked = own_near = false;
      }
    }
    array_pointer_table = *c == '(' && names_array_pointer_table(c, true);
    array_table_dims = 0;
    bool row_pointer_table = false;
    array_pointer_pointer = !array_pointer_table && *c == '(' && names_array_pointer_pointer(c, row_pointer_table);
    // A table's name and its own dimensions, up to the ')' before the rows.
    const auto table_dimensions = [&] {
      names.push_back(read_name(p, prefix_c_name));
      skip_spaces(p);
      while (*c == '[') {
        const char* close = c + 1;
        while (*close != ']' && *close != '\n' && *close != '\0') ++close;
        if (*close != ']' || dims >= static_cast<int>(max_dimensions)) {
          report(p.diag, *close != ']' ? msg::syntax_error : msg::dimension_count_exceeded);
          return false;
        }
        dim_lengths[static_cast<std::size_t>(dims)] = dimension_length(c + 1, close);
        ++dims;
        ++array_table_dims;
        c = close + 1;
        skip_spaces(p);
      }
      leave_array_pointer(p);
      return true;
    };
    if (array_pointer_table) {
      // "(*name[n])[m]": one level more, the table's dimensions, then the rows.
      ++levels;
      enter_array_pointer(p);
      if (!table_dimensions()) return false;
    }
    row_pointer_word = level_kinds{};
    if (array_pointer_pointer) {
      // "(**name)[n]", "(* banked *name)[n]": two levels, the rows after the name; a table of
      // them ("(**name[m])[n]") has its own dimensions before the ')'.
      levels += 2;
      enter_array_pointer(p);
      take_inner_kind_word(p, row_pointer_word, 1);
      ++c;
      p.skip_blanks();
      // A word behind the second star names the pointer itself ("(* banked * banked name)[n]").
      if (take_word(p, "banked") || take_word(p, "far")) own_banked = true;
      else if (take_word(p, "near")) own_near = true;
      if (row_pointer_table && !table_dimensions()) return false;
      array_pointer_table = row_pointer_table;
    }
    array_pointer = array_pointer_pointer || (!array_pointer_table && *c == '(' && names_array_pointer(c, true));
    if (array_pointer && !array_pointer_pointer) {
      // "(*name)[n]": one level more, and the rows after it; a word behind the star names the
      // pointer itself ("(* banked name)[n]", "(* near)[n]").
      ++levels;
      enter_array_pointer(p);
      if (take_word(p, "banked") || take_word(p, "far")) own_banked = true;
      else if (take_word(p, "near")) own_near = true;
    }
    if (*c != '(' && *c != '[' && ctc::sep_chk(*c) == 0) {
      names.push_back(read_name(p, prefix_c_name));
      skip_spaces(p);
    }
    if (array_pointer && !row_pointer_table) leave_array_pointer(p);
    while (*c == '[') {
      const char* close = c + 1;
      while (*close != ']' && *close != '\n' && *close != '\0') ++close;
      if (*close != ']') {
        report(p.diag, msg::syntax_error);
        return false;
      }
      if (dims >= static_cast<int>(max_dimensions)) {
        report(p.diag, msg::dimension_count_exceeded);
        return false;
      }
      dim_lengths[static_cast<std::size_t>(dims)] = dimension_length(c + 1, close);
      ++dims;
      c = close + 1;
      skip_spaces(p);
    }
    return true;
  }

  // One parameter whose type name was read (type_name_code); false when the function's list
  // ends here.
  // The kind of each pointer level of a data pointer parameter, as its definition's declarator
  // gives them: the parameter's own from its kind, the levels below it the model's plain
  // pointers, each named by a word behind its star where one stands there.
  // An array parameter ("int r[][4]", "char *v[]") is a pointer of its kind to its elements
  // or rows, its own level above its dimensions; the pointers an array of pointers holds have
  // that kind too, as in the definition. A pointer to arrays ("int (*rows)[4]") has its own
  // level above its rows and no level of its elements' but those its stars give.
  void give_parameter_levels(symbol_entry& e, int levels, int dims, bool function_pointer) const {
    e.sy_level_kinds = level_kinds{};
    // A pointer to function: the pointer a call through it returns (the level below its own)
    // is banked where its word names it so, as in the definition.
    if (function_pointer && banked_result && levels >= 1) e.sy_level_kinds.set(levels, pointer_kind_id::banked_data);
    const Options& o = p.opt;
    const kind_model model = o.kinds();
    // A pointer to functions that return a pointer to function pointers: those it reaches, the
    // level below the pointer returned, of the kind the word between the stars names.
    if (function_pointer && returns_pointers && levels >= 2) {
      e.sy_level_kinds.set(levels - 1, code_pointer_kind(model, {.banked = returned_banked_elements}));
    }
    if (function_pointer || levels + dims < 1) return;
    for (int level = 1; level < levels; ++level) e.sy_level_kinds.set(level, plain_pointer_kind(model));
    pointer_kind_id own = pointer_kind_id::data;
    if ((e.sy_place_flags & place_flag::banked) != 0 || e.sy_value_type == pointer_class(ps::pk_banked)) {
      own = pointer_kind_id::banked_data;
    } else if ((e.sy_place_flags & (place_flag::internal | place_flag::near_pointer)) != 0 ||
               (o.internal_default && e.sy_value_type == pointer_class(ps::pk_near))) {
      own = pointer_kind_id::page_zero_data;
    }
    const int rows = dims - array_table_dims;
    if (array_pointer_table) {
      // A table of pointers to arrays (or to pointers to them): a pointer to its elements,
      // pointers of its kind (the parameter's own level is told by its place, as in the
      // definition).
      e.sy_level_kinds.set(levels + rows, own);
    } else {
      if (levels >= 1 && !array_pointer) e.sy_level_kinds.set(levels, own);
      e.sy_level_kinds.set(levels + dims, own);
      give_inner_kinds(e.sy_level_kinds, inner, levels);
    }
    if (array_pointer_pointer && rows >= 1 && levels - 2 < static_cast<int>(max_kind_levels)) {
      // The rows lie between the pointers the elements are and the pointers to them, of the
      // model's plain kind or the kind the word after the first star names.
      const int below = levels - 2;
      e.sy_level_kinds.by_level[static_cast<std::size_t>(below)] = 0;
      const known_kind word = row_pointer_word.at(1);
      e.sy_level_kinds.set(below + rows + 1, word ? *word : plain_pointer_kind(model));
    }
  }

  bool parameter(symbol_entry& f, symbol_entry*& previous, bool near, bool far, bool function_pointer) {
    const Options& o = p.opt;
    int code = p.kw.type_name_code;
    bool banked = false;
    bool is_const = false;
    while (code == 11 || code == 9) {
      (code == 11 ? banked : is_const) = true;
      // (A kind word may follow a qualifier before the type: "const near char *s".)
      for (;;) {
        if (take_word(p, "near")) near = true;
        else if (take_word(p, "far")) far = true;
        else if (!take_word(p, "volatile")) break;
      }
      if (!read_type_name()) {
        report(p.diag, msg::argument_type_not_specified, {word_at_cursor(p)});
        code = 2;
        break;
      }
      code = p.kw.type_name_code;
    }
    bool is_unsigned = code == 7;
    // (A type name's spelling after unsigned or signed is the parameter's name: "unsigned count".)
    if ((code == 7 || code == 14) && typedef_name_at(p, p.cursor()) == nullptr) {
      code = match_keyword(p) == 1 ? p.kw.type_name_code : 2;
    }
    if (code == 7 || code == 14) code = 2;
    if (code == 6) {
      const std::uint8_t sc = ps::state().short_class;
      code = sc == ps::class_char ? 1 : sc == ps::class_long ? 3 : 2;
    }
    // Specifier words after the type name ("char const *s", "long unsigned int n"); a kind
    // word there names the pointer's kind, as before the type ("char far *s").
    for (;;) {
      if (take_word(p, "const")) is_const = true;
      else if (take_word(p, "unsigned")) is_unsigned = true;
      else if (take_word(p, "near")) near = true;
      else if (take_word(p, "far")) far = true;
      else if (take_word(p, "banked")) banked = true;
      else if (!take_word(p, "volatile") && !take_word(p, "signed") && !take_word(p, "int")) break;
    }
    if (code == 10) {
      const char* c = p.cursor();
      while (*c == ' ' || *c == '\t') ++c;
      if (*c != '*') {
        f.sy_link_flags |= link_flag::no_arguments;
        previous->sy_next_param = nullptr;
        return false;
      }
      code = 0;  // a pointer to void
    }
    if (!function_pointer &&
        take_function_pointer(p, &group, &pointer_list, &banked_elements, &banked_function_pointers, &function_rows,
                              &near_function_pointers)) {
      function_pointer = true;
    }
    symbol_entry* tag = nullptr;
    int forward_row = -1;
    std::string tag_name;
    if (code == 8) {
      tag_name = read_name(p, prefix_c_name);
      skip_spaces(p);
      // "struct s const *p": the qualifier qualifies the structure pointed to; a kind word
      // there names the pointer's kind, as before the type ("struct s near *p").
      if (take_tag_kind_words(p, near, far, banked)) is_const = true;
      std::string probe = tag_name;
      if (lookup_tag(p.sym, p.diag, probe)) {
        tag = p.sym.found_symbol;
      } else if (probe = tag_name; lookup_symbol(p.sym, p.diag, probe)) {
        report(p.diag, msg::not_a_structure_definition, {tag_name});
        return false;
      }
    }
    int levels = 0;
    int dims = 0;
    if (!read_levels(levels, dims)) return false;
    // A near word before the type of a pointer to const data (or behind its tag, or behind its
    // last star) names the model's banked pointer under -b, as in the definition: such an
    // object lies in a bank.
    if (own_near) near = true;
    if (!function_pointer && levels + dims > 0 && !near_word_names_pointer(o.kinds(), {.near = near, .is_const = is_const})) {
      near = false;
    }
    if (own_banked) banked = true;
    if (!function_pointer && take_returning_function_pointer(levels)) function_pointer = true;
    if (!function_pointer &&
        take_function_pointer(p, &group, &pointer_list, &banked_elements, &banked_function_pointers, &function_rows,
                              &near_function_pointers)) {
      function_pointer = true;
    }
    // "int (* banked * banked t)(int)": a banked pointer to the function pointers; "int (*
    // banked f)(int)" a banked pointer to function, whatever its functions return.
    const bool own_word_behind_star =
        function_pointer && (banked_function_pointers || (returns_pointer && returned_group_own_word));
    if (own_word_behind_star) banked = true;
    if (function_pointer && group.pointers && near_function_pointers) near = true;
    banked_function_pointers = returned_group_own_word = near_function_pointers = false;
    if (code == 8 && tag == nullptr) {
      // A pointer to a structure defined later ("struct dev;" before it): it takes the
      // structure's members once the structure is defined, as a member does.
      if (levels == 0 && dims == 0 && !function_pointer) {
        report(p.diag, msg::undefined_symbol, {tag_name});
        return false;
      }
      forward_row = forward_structure_row(p, tag_name);
    }
    if ((tag != nullptr || forward_row >= 0) && levels == 0 && dims == 0 && !function_pointer) {
      // A structure is passed by its address only.
      report(p.diag, msg::structure_argument);
      return false;
    }
    symbol_entry* e = enter(f, previous);
    if (e == nullptr) return false;
    static constexpr std::uint8_t classes[] = {0, ps::class_char, ps::class_int, ps::class_long, ps::class_float,
                                               ps::class_double};
    const std::uint8_t type_class = code >= 0 && code <= 5 ? classes[code] : 0;
    e->sy_indirection = static_cast<std::int8_t>(levels + dims + (function_pointer ? 1 : 0));
    e->sy_dim_count = static_cast<std::uint8_t>(dims);
    if (tag != nullptr || forward_row >= 0) {
      // Under banked data a structure pointer parameter takes the three bytes its definition
      // gives it (a pointer to rows of structures too); under the large data model it is banked
      // as a plain pointer parameter is, unless -i makes it a two-byte pointer in page zero.
      // A near one takes two bytes under every model, as there; a far one is banked.
      if (far && ps::state().far_is_banked_flag != 0 && !function_pointer) banked = true;
      const bool near_pointer = (near || p.decl.near_decl_flag) && !banked && !function_pointer;
      if (function_pointer && !group.pointers) {
        // A pointer to functions returning a structure pointer is a code pointer as one
        // returning another type is: three bytes where code is banked or its word says banked,
        // as in the definition.
        if (o.large_code_flag) banked = true;
        if (banked) e->sy_place_flags |= place_flag::banked;
      } else if (function_pointer) {
        // A pointer to such function pointers is a data pointer: banked where data pointers
        // are, and where code is banked (those of static storage lie in the banks), unless
        // declared near, as in the definition.
        if (!near && !p.decl.near_decl_flag &&
            (o.banked_default_flag || o.large_code_flag || (o.large_data_flag && !o.internal_default))) {
          banked = true;
        }
        if (banked) e->sy_place_flags |= place_flag::banked;
      } else if (o.banked_default_flag && !near_pointer) {
        banked = true;
        e->sy_place_flags |= place_flag::banked;
      } else if ((o.large_data_flag && !o.internal_default && !near_pointer) || banked) {
        // A parameter declared banked is the three-byte pointer its definition makes it.
        e->sy_place_flags |= place_flag::banked;
      }
      e->sy_value_type = banked ? pointer_class(ps::pk_banked)
                         : (o.internal_default || near_pointer) ? pointer_class(ps::pk_near)
                                                                : pointer_class(ps::pk_far);
      // (An array parameter of rows of structures is a pointer to rows, not to a structure, as
      // in the definition.)
      e->sy_struct_flags |= struct_flag::structure_typed;
      if (levels != 0 || dims <= 1) e->sy_struct_flags |= struct_flag::structure_pointer;
      if (tag != nullptr) {
        e->sy_member_list = tag->sy_member_list;
        e->sy_member_aux = tag->sy_member_aux;
      } else {
        e->sy_qual_flags |= qual_flag::forward_member;
        e->sy_forward_row = static_cast<std::uint8_t>(forward_row);
      }
      if (function_pointer) e->sy_kind |= kind::function | kind::function_pointer;
    } else {
      e->sy_value_type = type_class;
      // Under banked data a plain pointer parameter is banked as its definition makes it (with
      // -i too).
      if (o.banked_default_flag && !function_pointer && !near && !p.decl.near_decl_flag &&
          (levels != 0 || dims != 0)) {
        banked = true;
      }
      // With -i a data pointer parameter is the two-byte pointer in page zero its definition
      // makes it, under the large data model too; so is a pointer to function pointers.
      const bool data_pointer = !function_pointer || group.pointers;
      const bool internal_data_pointer =
          o.internal_default && data_pointer && (levels != 0 || dims != 0 || group.pointers);
      // A far data pointer is a banked one, as in the definition; a near one takes two bytes
      // under every model, as there.
      const bool near_data_pointer = (near || p.decl.near_decl_flag) && !function_pointer && (levels != 0 || dims != 0);
      if (far && ps::state().far_is_banked_flag != 0 && !function_pointer && (levels != 0 || dims != 0)) banked = true;
      // A near pointer to function pointers takes two bytes under every model, as in the
      // definition.
      const bool near_function_pointers_kept =
          function_pointer && group.pointers && (near || p.decl.near_decl_flag) && !banked;
      if (!near_function_pointers_kept && ((function_pointer && o.large_code_flag) || banked ||
                                           (o.large_data_flag && !internal_data_pointer && !near_data_pointer))) {
        e->sy_place_flags |= place_flag::banked;
      }
      // (Of functions returning a plain pointer too, "char *(* banked f)(int)", and of any named
      // so by a word behind the group's star, as in the definition: the stars before the group
      // are the result's.)
      e->sy_banked_code = function_pointer && banked && !o.large_code_flag && !group.pointers &&
                          (levels == 0 || own_word_behind_star || (!returns_pointer && !banked_result));
      if (levels != 0 || dims != 0 || function_pointer) {
        e->sy_base_type = e->sy_value_type;
        if (banked) {
          e->sy_value_type = pointer_class(ps::pk_banked);
        } else if (o.internal_default) {
          e->sy_value_type = pointer_class((far || function_pointer) ? ps::pk_far : ps::pk_near);
        } else {
          e->sy_value_type = pointer_class(((near || p.decl.near_decl_flag) && !function_pointer) ? ps::pk_near : ps::pk_far);
        }
      }
      if (function_pointer) e->sy_kind |= kind::function | kind::function_pointer;
    }
    const bool pointers = function_pointer && group.pointers;
    if (pointers) {
      // A pointer to function pointers (or to pointers to them): a level for each star of its
      // group, a table's dimensions above them, its elements' level the pointer it points to.
      e->sy_indirection = static_cast<std::int8_t>(levels + dims + group.stars + group.dims);
      e->sy_dim_count = static_cast<std::uint8_t>(group.dims);
      e->sy_kind |= kind::pointer;
      if (group.dims != 0) give_shaped_elements(*e, row_shape{});
    }
    if (near) e->sy_place_flags |= place_flag::internal;
    if (far) e->sy_place_flags &= static_cast<std::uint8_t>(~place_flag::internal);
    give_parameter_levels(*e, levels, dims, function_pointer);
    if (!function_pointer && tag == nullptr && forward_row < 0) give_parameter_rows(*e, dims);
    if (pointers) {
      // Shaped and given its levels as the definition's declarator is, "banked" between the
      // first two stars naming the function pointers.
      group.inner = inner;
      if (banked_elements) group.inner.set(levels + 1, pointer_kind_id::banked_code);
      give_function_pointer_group(p, *e, group);
      if (function_rows.count != 0) give_function_pointer_rows(*e, function_rows);
    }
    group = function_pointer_group{};
    function_rows = row_shape{};
    banked_elements = false;
    if (array_pointer_table) {
      e->sy_dim_count = static_cast<std::uint8_t>(array_table_dims);
      e->sy_shaped_elements = true;
      e->sy_element_row_pointers = array_pointer_pointer;
      e->sy_element_row_count = static_cast<std::uint8_t>(dims - array_table_dims);
    }
    if (is_const) e->sy_qual_flags |= qual_flag::is_const;
    if (is_unsigned) e->sy_kind |= kind::is_unsigned;
    if (function_pointer && pointer_list != nullptr) keep_pointer_list(*e);
    pointer_list = nullptr;
    if (returns_pointer) {
      // A call through it leaves a pointer to function of the returned types, as the
      // definition's parameter does.
      (returns_pointers ? e->sy_returns_function_pointers : e->sy_returns_function_pointer) = true;
      returns_pointers = false;
      give_called_rows(*e, returned_rows);
      returned_rows = row_shape{};
      if (depth < kept_depth) e->sy_returned_prototype = read_cast_prototype(p, returned_list, then_lists);
      returns_pointer = false;
    } else if (function_pointer && returned_rows.count != 0) {
      // A pointer to functions returning a pointer to rows: the rows of what a call leaves.
      give_called_rows(*e, returned_rows);
      returned_rows = row_shape{};
    }
    return true;
  }

  // "(*(*g)(int))(long)" at the cursor, named or not: a pointer to functions that return a
  // pointer to function (or a pointer to such functions, "(*(*(*g)(char))(int))(long)"). Its
  // own list is kept as a pointer to function's is, the outer stars are levels of what its
  // functions return (as in a declaration), and the cursor is put behind the last types.
  bool take_returning_function_pointer(int& levels) {
    const char* own = nullptr;
    const char* end = returned_function_pointer_type_end(p.cursor(), &own, &returned_list, &then_lists, true,
                                                           &returned_group_own_word);
    returned_banked_elements = false;
    returns_pointers = end == nullptr && (end = returning_function_pointers_type_end(
                                              p.cursor(), &own, &returned_list, &returned_banked_elements, true)) != nullptr;
    returned_rows = row_shape{};
    if (const char* rows = nullptr; end == nullptr) {
      // "(*(*(*g)(int))[2])(long)": read as "(**(*g)(int))(long)", its rows kept for the call's value.
      end = function_pointer_rows_type_end(p.cursor(), &rows, &own, &returned_list, true);
      if (end == nullptr) {
        // "(*(*g)(int))[4]": read as "*(*g)(int)", its rows kept for the call's value.
        // ("(**(*g)(int))[4]": read as "**(*g)(int)".)
        int stars = 1;
        end = row_returning_function_pointer_type_end(p.cursor(), &rows, &own, true, &stars);
        if (end == nullptr || !read_rows(p, rows, returned_rows)) return false;
        returned_rows.stars = stars;
        pointer_list = own;
        levels += stars;
        for (const char*& c = p.cursor(); c < end; ++c) {
          if (*c == '\n') ++p.diag.line_number;
        }
        return true;
      }
      if (own == nullptr || !read_rows(p, rows, returned_rows)) return false;
      returns_pointers = true;
    }
    if (returns_pointers) then_lists.clear();
    pointer_list = own;
    returns_pointer = true;
    // (What its functions return is a pointer to function pointers: a star more.)
    levels += (returns_pointers ? 2 : 1) + static_cast<int>(then_lists.size());
    for (const char*& c = p.cursor(); c < end; ++c) {
      if (*c == '\n') ++p.diag.line_number;
    }
    return true;
  }

  // The parameter list of a function-pointer parameter kept in a prototype of its own, so that
  // another declaration of the function can be compared with it.
  void keep_pointer_list(symbol_entry& pointer) {
    if (depth >= kept_depth || (pointer.sy_kind & kind::function_pointer) == 0) return;
    const char* list_text = pointer_list;
    symbol_entry* own = holder(pointer);
    if (own == nullptr) return;
    const char* back = p.cursor();
    const int back_line = p.diag.line_number;
    const function_pointer_group own_group = group;
    // (What the pointer's functions return is the pointer's, not its list's parameters': it is
    // given once the list is read.)
    const bool own_returns_pointer = std::exchange(returns_pointer, false);
    const bool own_returns_pointers = std::exchange(returns_pointers, false);
    const row_shape own_returned_rows = std::exchange(returned_rows, row_shape{});
    const char* const own_returned_list = returned_list;
    const std::vector<const char*> own_then_lists = then_lists;
    const std::size_t named = names.size();
    ++depth;
    list(*own, list_text);
    --depth;
    names.resize(named);
    group = own_group;
    returns_pointer = own_returns_pointer;
    returns_pointers = own_returns_pointers;
    returned_rows = own_returned_rows;
    returned_list = own_returned_list;
    then_lists = own_then_lists;
    p.cursor() = back;
    p.diag.line_number = back_line;
  }

  // The list of one declared function. False when the whole call must end (a ';' where a
  // parameter should be).
  bool list(symbol_entry& f, const char* parameters) {
    const char*& c = p.cursor();
    c = parameters;
    p.skip_blanks();
    symbol_entry* previous = &f;
    f.sy_next_param = nullptr;
    f.sy_param_count = 0;
    if (depth == 0) names = definition_names;
    switch (take_ellipsis(p)) {
      case ellipsis::found:
        enter_varargs(f, previous);
        return true;
      case ellipsis::malformed:
        report(p.diag, msg::unknown_prototype);
        return true;
      case ellipsis::none:
        break;
    }
    bool near = false;
    bool far = false;
    bool function_pointer = false;
    group = function_pointer_group{};
    if (*c == '(') {
      if (!take_function_pointer(p, &group, &pointer_list, &banked_elements, &banked_function_pointers, &function_rows,
                              &near_function_pointers)) {
        report(p.diag, msg::syntax_error);
        skip_to(p, ",)");
        return true;
      }
      function_pointer = true;
      p.kw.type_name_code = p.opt.large_code_flag ? 11 : 2;
    } else {
      skip_qualifier_words(near, far);
      // No type: no parameters (but the name of a parameter around the list names none).
      if (hidden_type_name()) report(p.diag, missing_type_message());
      if (!read_type_name()) return true;
    }
    for (;;) {
      if (!parameter(f, previous, near, far, function_pointer)) return true;
      p.skip_blanks();
      if (*c == ',') {
        ++c;
        p.skip_blanks();
        if (take_ellipsis(p) == ellipsis::found) {
          number += 1;
          enter_varargs(f, previous);
          return true;
        }
        near = far = function_pointer = false;
        group = function_pointer_group{};
        skip_qualifier_words(near, far);
        if (*c == '(' && take_function_pointer(p, &group, &pointer_list, &banked_elements, &banked_function_pointers, &function_rows,
                              &near_function_pointers)) {
          function_pointer = true;
          p.kw.type_name_code = p.opt.large_code_flag ? 11 : 2;
        } else if (!read_type_name()) {
          report(p.diag, missing_type_message());
          return true;
        }
        continue;
      }
      if (*c == ')') return true;
      skip_to(p, "),;");
      if (*c == ';') {
        report(p.diag, msg::syntax_error);
        return false;
      }
      if (*c == ')' || *c == '\0') return true;
      // A ',': the next parameter, as above.
    }
  }
};

}  // namespace

void parse_prototypes(Parser& p, const symbol_entry* defined) {
  DeclState& d = p.decl;
  const char* back = p.cursor();
  const int back_line = p.diag.line_number;
  d.param_list_mode = true;
  p.kw.type_name_mode = true;
  PrototypeReader reader{p};
  for (const pending_function& f : d.func_name_stack) {
    if (f.entry == nullptr) continue;
    symbol_entry* owner = f.entry;
    reader.definition_names.clear();
    if (defined != nullptr && in_parameter_list(*defined, *f.entry)) {
      for (const symbol_entry* e = defined->sy_next_param; e != nullptr && e != f.entry; e = e->sy_next_param) {
        reader.definition_names.emplace_back(e->name());
      }
    }
    if ((owner->sy_struct_flags & struct_flag::member) != 0) {
      owner->sy_prototype = owner;
    } else if ((owner->sy_struct_flags & struct_flag::argument) != 0 && (owner->sy_kind & kind::function_pointer) != 0) {
      owner = reader.holder(*f.entry);
      if (owner == nullptr) break;
    }
    // A function declared again: its new list must be the one it has (an empty "()" gives none
    // and leaves it); after the definition the definition's list stays, as the callee reads it.
    const bool own = owner == f.entry && (owner->sy_kind & (kind::function | kind::function_pointer)) == kind::function &&
                     (owner->sy_struct_flags & (struct_flag::member | struct_flag::argument)) == 0;
    symbol_entry* const earlier_first = owner->sy_next_param;
    const std::uint8_t earlier_count = owner->sy_param_count;
    const std::vector<const symbol_entry*> earlier = own ? parameter_list(*owner) : std::vector<const symbol_entry*>{};
    const bool earlier_void = owner->sy_void_list;
    const std::uint8_t earlier_links = owner->sy_link_flags;
    const bool complete = reader.list(*owner, f.parameters.c_str());
    if (own) {
      const bool now_void = void_list_text(f.parameters);
      const bool prototyped = owner->sy_next_param != nullptr || now_void;
      if (prototyped && (!earlier.empty() || earlier_void) &&
          (now_void != earlier_void || !same_parameters(p, earlier, *owner))) {
        report(p.diag, msg::redefinition_of_symbol, {std::string(owner->name())});
      }
      if (!prototyped || (owner->sy_struct_flags & struct_flag::defined_here) != 0) {
        owner->sy_next_param = earlier_first;
        owner->sy_param_count = earlier_count;
        owner->sy_link_flags = earlier_links;
      } else {
        owner->sy_void_list = now_void;
      }
      if (owner->sy_next_param != nullptr) check_unlisted_calls(p, *owner);
    }
    if (!complete) break;
  }
  d.func_name_stack.clear();
  d.param_list_mode = false;
  p.kw.type_name_mode = false;
  p.cursor() = back;
  p.diag.line_number = back_line;
}

void pend_returned_pointer_prototype(Parser& p, symbol_entry& f, const std::string& parameters,
                                     std::span<const std::string> callable_parameters) {
  // (A pointer whose functions return a pointer to function keeps that on its holder, a list of
  // types or not.)
  const bool listed = prototype_list(parameters.c_str());
  if (!listed && callable_parameters.empty()) return;
  SymbolTable& t = p.sym;
  clear_name_area(t);
  // (The holders of a chain are told apart by the count of pointers returned after theirs.)
  t.symbol_staging.set_name(std::string(1, generated_prefix) + std::string(f.name().substr(1, generated_name_stem - 1)) +
                            (callable_parameters.empty() ? "$rf" : "$rc" + std::to_string(callable_parameters.size())));
  t.new_symbol = nullptr;
  insert_symbol(t, p.diag);
  symbol_entry* const holder = t.new_symbol;
  if (holder == nullptr) return;
  f.sy_returned_prototype = holder;
  if (listed) p.decl.func_name_stack.push_back(pending_function{holder, parameters});
  if (!callable_parameters.empty()) {
    holder->sy_returns_function_pointer = true;
    pend_returned_pointer_prototype(p, *holder, callable_parameters.front(), callable_parameters.subspan(1));
  }
}

const symbol_entry* read_cast_prototype(Parser& p, const char* parameters,
                                        std::span<const char* const> callable_parameters) {
  DeclState& d = p.decl;
  SymbolTable& t = p.sym;
  clear_name_area(t);
  // The name ends in '$', so that none of its parameters' generated names can be another's.
  t.symbol_staging.set_name(std::string(1, generated_prefix) + "cast" + std::to_string(p.expr.cast_prototype_counter++) +
                            "$");
  t.new_symbol = nullptr;
  insert_symbol(t, p.diag);
  symbol_entry* holder = t.new_symbol;
  if (holder == nullptr) return nullptr;
  const char* back = p.cursor();
  const int back_line = p.diag.line_number;
  const bool list_mode = d.param_list_mode;
  const bool name_mode = p.kw.type_name_mode;
  const int name_code = p.kw.type_name_code;
  d.param_list_mode = true;
  p.kw.type_name_mode = true;
  PrototypeReader reader{p};
  reader.list(*holder, parameters);
  d.param_list_mode = list_mode;
  p.kw.type_name_mode = name_mode;
  p.kw.type_name_code = name_code;
  p.cursor() = back;
  p.diag.line_number = back_line;
  if (!callable_parameters.empty()) {
    holder->sy_returns_function_pointer = true;
    holder->sy_returned_prototype = read_cast_prototype(p, callable_parameters.front(), callable_parameters.subspan(1));
  }
  return holder;
}

void parse_function_header(Parser& p) {
  DeclState& d = p.decl;
  SymbolTable& t = p.sym;
  FunctionState& fn = p.fn;
  const char*& c = p.cursor();
  clear_name_area(t);
  const char* name_at = c;
  const int name_line = p.diag.line_number;
  std::string name(1, prefix_c_name);
  while (*c != '\0' && *c != ' ' && *c != '\t' && *c != '\n' && *c != '(' && *c != ';') {
    if (name.size() < symbol_name_size) name += *c;
    ++c;
  }
  skip_spaces(p);
  if (name.size() == 1 || *c != '(') {
    report(p.diag, msg::unrecognized_keyword);
    skip_to(p, "{\n;");
    if (c == name_at && *c != '\0') ++c;
    d.func_def_pending = false;
    return;
  }
  symbol_entry* f = function_entry(p, name);
  if (f == nullptr) {
    skip_to(p, "{\n;");
    return;
  }
  // The parameter list: its position, and its commas up to the matching ')'.
  ++c;
  const char* list = c;
  const int list_line = p.diag.line_number;
  int depth = 1;
  int commas = 0;
  for (; *c != '\0'; ++c) {
    if (*c == '\n') ++p.diag.line_number;
    if (*c == '(') ++depth;
    if (*c == ',') ++commas;
    if (*c == ')' && --depth == 0) {
      ++c;
      break;
    }
  }
  skip_spaces(p);
  // "(*name(parameters))(types)": the group around the name is stepped over behind the list.
  if (d.func_def_pending && d.ret_group_close != nullptr) {
    p.decl.returned_group_close = d.ret_group_close;
    p.decl.returned_group_end = d.ret_group_end;
    if (!leave_declarator_group(p)) report(p.diag, msg::syntax_error);
    skip_spaces(p);
  }
  d.ret_group_close = d.ret_group_end = nullptr;
  f->sy_param_count = static_cast<std::uint8_t>(commas);
  set_return_type(p, *f);
  if (d.func_def_pending && d.struct_ret_pending && !d.ret_is_pointer) report(p.diag, msg::structure_return_value);
  fn.current_function = f;
  d.func_name_stack.clear();
  d.func_name_stack.push_back(pending_list(f, list));
  if (f->sy_returns_function_pointer || f->sy_returns_function_pointers) {
    pend_returned_pointer_prototype(p, *f, d.ret_pointer_parameters, d.ret_callable_parameters);
  }
  if (*c == ';') {
    parse_prototypes(p);
  } else {
    // A definition.
    fn.current_function_name = std::string(f->name());
    {
      const char* here = c;
      const int here_line = p.diag.line_number;
      c = name_at;
      p.diag.line_number = name_line;
      debug_f_start(p);
      c = here;
      p.diag.line_number = here_line;
    }
    if ((f->sy_struct_flags & struct_flag::defined_here) != 0) report(p.diag, msg::redefinition_of_symbol, {name});
    f->sy_struct_flags |= struct_flag::defined_here;
    f->sy_qual_flags |= qual_flag::referenced;
    if (d.interrupt_flag) f->sy_qual_flags |= qual_flag::interrupt;
    d.block_local_count = 0;
    d.local_list.clear();
    t.function_label_names.clear();
    d.frame_offset = d.arg_offset = 0;
    d.frame_full = false;
    t.block_depth = 0;
    p.flow.function_labels.clear();
    p.flow.block_stack.clear();
    p.flow.nesting_level = 0;
    p.stmt.statement_context = context::function_level;
    reset_label_states(p);
    fn.last_was_return = false;
    emit_function_operand(p, *f);
    if (p.opt.debug_lines_flag) emit_function_attrib(p, *f);
    t.param_decl_flag = true;
    p.stmt.in_function_flag = true;
    parse_definition_params(p, *f, list, list_line);
    t.found_symbol = f;
  }
  d.func_def_pending = d.struct_ret_pending = false;
  d.ret_unsigned = d.ret_static = d.ret_banked = d.ret_banked_pointer = false;
  d.ret_level_kinds = level_kinds{};
  // The type name the result was declared with names nothing of the declarations after the
  // body (a function defined next without a declaration of its own words).
  d.banked_pointer_typedef = d.banked_level_below = d.banked_word_before_type_name = d.banked_inner_typedef = false;
  d.banked_result_below = d.banked_code_level_below = d.banked_result_word = false;
  d.near_pointer_typedef = d.near_level_below = d.near_word_before_type_name = false;
  d.banked_typedef_levels = 0;
  d.banked_rows_typedef = d.banked_row_pointers_typedef = false;
  d.banked_code_typedef = d.banked_code_result_stars = 0;
  d.banked_code_kind_only = d.single_code_pointer = d.banked_data_kind_only = false;
  d.extern_flag = false;
  if (d.near_decl_flag) p.opt.internal_flag = p.opt.internal_default;
  d.near_decl_flag = false;
  d.interrupt_flag = false;
  write_placeholders(p);
}

}  // namespace vccpa
