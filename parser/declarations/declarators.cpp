// The declarator list of one declaration: pointer stars, function pointers, names, function
// declarators and dimensions; each declared name entered or reused, typed and placed, and
// handed to the data definitions.
#include "parser/declarations/declarators.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "parser/declarations/data_definitions.h"
#include "parser/declarations/entry_levels.h"
#include "parser/declarations/functions.h"
#include "parser/declarations/initializer_values.h"
#include "parser/declarations/local_aggregates.h"
#include "parser/declarations/typedefs.h"
#include "parser/declarations/keywords.h"
#include "parser/declarations/pointer_kinds.h"
#include "parser/declarations/storage_records.h"
#include "parser/declarations/symbol_info.h"
#include "parser/declarations/tentative_definitions.h"
#include "parser/expressions/constant_expression.h"
#include "parser/expressions/expression_parser.h"
#include "parser/frame/cursor_text.h"
#include "parser/frame/parser.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace {

namespace ps = pass_support;


void skip_spaces(Parser& p) {
  const char*& c = p.cursor();
  while (*c == ' ' || *c == '\t') ++c;
}

// A word followed by a separator at the cursor: consumed with the blanks after it.
bool take_word(Parser& p, std::string_view w) {
  const char* c = p.cursor();
  if (!text_starts_with(c, w) || ctc::sep_chk(c[w.size()]) == 0) return false;
  p.cursor() = c + w.size();
  skip_spaces(p);
  return true;
}

void skip_line(Parser& p) {
  const char*& c = p.cursor();
  while (*c != '\n' && *c != '\0') ++c;
}

std::uint8_t pointer_class(ps::pointer_kind_index k) { return ps::state().pointer_kinds[k].pointer_class; }

// The near-function bit from the words written in the declaration.
void set_near_function(Parser& p, symbol_entry& e) {
  if (p.decl.near_function_flag) e.sy_place_flags |= place_flag::near_function;
  else if (p.decl.far_function_flag) e.sy_place_flags &= static_cast<std::uint8_t>(~place_flag::near_function);
  else if (p.opt.internal_flag) e.sy_place_flags |= place_flag::near_function;
  else e.sy_place_flags &= static_cast<std::uint8_t>(~place_flag::near_function);
}

std::uint8_t return_type_of(const symbol_entry& e) {
  return (e.sy_kind & kind::pointer) != 0 ? e.sy_base_type : e.sy_value_type;
}

// Step over a parenthesised list from just after its '(' to behind the matching ')'.
void skip_parenthesised(Parser& p) {
  const char*& c = p.cursor();
  int depth = 1;
  for (; *c != '\0'; ++c) {
    if (*c == '\n') ++p.diag.line_number;
    if (*c == '(') ++depth;
    if (*c == ')' && --depth == 0) {
      ++c;
      break;
    }
  }
}

const char* after_blanks(const char* k) {
  while (*k == ' ' || *k == '\t') ++k;
  return k;
}

// The ')' that closes the '(' at `open`; null when a ';', '{' or '}' or the text's end comes
// first.
const char* closing_parenthesis(const char* open) {
  int depth = 0;
  for (const char* k = open; *k != '\0' && *k != ';' && *k != '{' && *k != '}'; ++k) {
    if (*k == '(') ++depth;
    else if (*k == ')' && --depth == 0) return k;
  }
  return nullptr;
}

// Past the blanks and the qualifiers behind a star at k ("(* const)(int)"): they qualify the
// pointer the star makes and are not checked.
const char* past_star_qualifiers(const char* k) {
  for (k = after_blanks(k);; k = after_blanks(k)) {
    if (text_starts_with(k, "const") && ctc::sep_chk(k[5]) == 1) k += 5;
    else if (text_starts_with(k, "volatile") && ctc::sep_chk(k[8]) == 1) k += 8;
    else return k;
  }
}

// A "banked" or "far" at k followed by a star ("(* banked *slot(int))(int)"): the position of
// that star, `banked` set; k itself where no such word stands.
const char* past_group_kind_word(const char* k, bool& banked) {
  for (std::string_view word : {"banked", "far"}) {
    if (!text_starts_with(k, word) || ctc::sep_chk(k[word.size()]) != 1) continue;
    const char* star = after_blanks(k + word.size());
    if (*star != '*') return k;
    banked = true;
    return star;
  }
  return k;
}

// A "banked" or "far" at k followed by a name and its parameter list ("banked at(int)", behind
// the last star of a function's result): the position of the name, `banked` set; k itself where
// no such word stands.
const char* past_result_kind_word(const char* k, bool& banked) {
  for (std::string_view word : {"banked", "far"}) {
    if (!text_starts_with(k, word) || ctc::sep_chk(k[word.size()]) != 1) continue;
    const char* name = after_blanks(k + word.size());
    const char* n = name;
    while (*n != '\0' && ctc::sep_chk(*n) == 0) ++n;
    if (n == name || *after_blanks(n) != '(') return k;
    banked = true;
    return name;
  }
  return k;
}

// A "banked", "far" or "near" at k followed by a name ("(* banked row)[4]"): the position of the
// name; k itself where no such word stands.
const char* past_own_kind_word(const char* k) {
  for (std::string_view word : {"banked", "far", "near"}) {
    if (!text_starts_with(k, word) || ctc::sep_chk(k[word.size()]) != 1) continue;
    const char* name = after_blanks(k + word.size());
    return ctc::sep_chk(*name) == 0 ? name : k;
  }
  return k;
}

// Whether the group at `open` (a '(', one star inside) is itself one whose inner declarator goes
// on with a list: "(*name(parameters))" or "(*(*name)(parameters))", not "(*name)".
bool group_goes_on(const char* open) {
  const char* k = after_blanks(open + 1);
  if (*k != '*') return false;
  k = after_blanks(k + 1);
  if (*k == '(') return true;
  const char* name = k;
  while (*k != '\0' && ctc::sep_chk(*k) == 0) ++k;
  return k != name && *after_blanks(k) == '(';
}

// Groups whose functions return a pointer to function nest at most this deep in one
// declarator (a chain of as many functions, and the one declared).
constexpr int returning_group_depth = 8;

group_shape enter_group(Parser& p, bool pointers_to_functions, int depth);

// "(*(*name(parameters))(types))(types2)", "(*(*(*name)(parameters))(types))(types2)": the outer
// group (its '(' at `open`, `close` its ')', its types at `suffix`) holds a group of either shape
// whose functions return a pointer to function of types2. The inner group is entered as it would
// be alone (`depth` its depth; it may be such a group in turn), and the outer one's star and
// types are added: one level more of what is returned, stepped over behind the inner group's
// types.
group_shape enter_returning_group(Parser& p, const char* open, const char* inner, const char* close,
                                  const char* suffix, int depth) {
  DeclState& d = p.decl;
  const char* inner_close = closing_parenthesis(inner);
  const char* inner_types_close = closing_parenthesis(after_blanks(inner_close + 1));
  const char* types_close = closing_parenthesis(suffix);
  if (inner_types_close == nullptr || after_blanks(inner_types_close + 1) != close || types_close == nullptr) {
    return group_shape::none;
  }
  p.cursor() = inner;
  const group_shape shape = enter_group(p, true, depth);
  if (shape == group_shape::none || !d.returns_function_pointer) {
    p.cursor() = open;
    return group_shape::none;
  }
  // (The inner groups' types come first: those of the pointers returned before this one.)
  d.returned_callable_parameters.push_back(pending_list(nullptr, suffix + 1).parameters);
  ++d.pointer_levels;
  d.returned_group_end = after_blanks(types_close + 1);
  return shape;
}

// "(*(*name(parameters))[rows])(types)" (the outer group's inner declarator at `inner`, its ')'
// at `close`, its types at `suffix`): a function that returns a pointer to rows of function
// pointers. Read as one returning a pointer to function pointers ("(**name(parameters))(types)"),
// whose value has the rows of a pointer to arrays (see give_returned_rows), as an object
// declared "(*(*name)[rows])(types)" has them. Where `pointers_to_functions`, also
// "(*(*(*name)(parameters))[rows])(types)", a pointer to such functions: read as one to functions
// returning a pointer to function pointers ("(**(*name)(parameters))(types)"), the rows kept for
// the value a call through it leaves (see give_called_rows). `none`, nothing read, at any other
// text.
group_shape enter_function_pointer_rows_group(Parser& p, const char* inner, const char* close, const char* suffix,
                                              bool pointers_to_functions) {
  DeclState& d = p.decl;
  const char* k = after_blanks(inner + 1);
  if (*k != '*') return group_shape::none;
  const char* const name = after_blanks(k + 1);
  const bool through_pointer = *name == '(';
  const char* parameters_end = nullptr;
  if (through_pointer) {
    // (The pointer's own group: "(*name)(parameters)", a word behind its star naming it.)
    if (!pointers_to_functions || !single_function_pointer_type(name, true)) return group_shape::none;
    parameters_end = function_pointer_type_end(name, nullptr, nullptr, true);
  } else {
    for (k = name; *k != '\0' && ctc::sep_chk(*k) == 0;) ++k;
    const char* const parameters = after_blanks(k);
    if (k == name || *parameters != '(') return group_shape::none;
    const char* const parameters_close = closing_parenthesis(parameters);
    if (parameters_close != nullptr) parameters_end = after_blanks(parameters_close + 1);
  }
  if (parameters_end == nullptr) return group_shape::none;
  const char* const inner_close = parameters_end;
  const char* r = *inner_close == ')' ? after_blanks(inner_close + 1) : inner_close;
  const char* const types_close = *suffix == '(' ? closing_parenthesis(suffix) : nullptr;
  if (*inner_close != ')' || *r != '[' || types_close == nullptr) return group_shape::none;
  row_shape rows;
  if (!read_rows(p, r, rows) || rows.count == 0 || r != close) return group_shape::none;
  d.returned_rows.assign(rows.dims.begin(), rows.dims.begin() + rows.count);
  d.returned_row_stars = 1;
  d.returned_pointer_parameters = pending_list(nullptr, suffix + 1).parameters;
  d.returns_function_pointers = true;
  d.returns_function_pointer_pointers = 0;
  d.pointer_levels += 2;
  if (!through_pointer) d.pointer_decl_flag = true;
  d.returned_group_close = inner_close;
  d.returned_group_end = after_blanks(types_close + 1);
  p.cursor() = name;
  return through_pointer ? group_shape::pointer_to_functions : group_shape::function;
}

group_shape enter_group(Parser& p, bool pointers_to_functions, int depth) {
  DeclState& d = p.decl;
  const char* open = p.cursor();
  if (*open != '(') return group_shape::none;
  const char* k = after_blanks(open + 1);
  int stars = 0;
  // "(* banked *name(parameters))(types)": the word between the stars names the function
  // pointers the pointer returned points to.
  bool banked_word = false;
  for (; *k == '*'; k = after_blanks(k + 1)) {
    if (++stars == 1) k = past_group_kind_word(after_blanks(k + 1), banked_word) - 1;
  }
  if (stars == 0 || (banked_word && stars < 2)) return group_shape::none;
  // "(* banked * banked name(parameters))(types)", "(* banked name(parameters))(types)": a word
  // behind the last star names the pointer the function returns.
  bool result_word = false;
  k = past_result_kind_word(k, result_word);
  const char* const inner = k;
  const char* close = closing_parenthesis(open);
  if (close == nullptr) return group_shape::none;
  const char* suffix = after_blanks(close + 1);
  const char* end = nullptr;
  group_shape shape = group_shape::none;
  if (*inner == '(') {
    // "(*(*name)(parameters))(types)", and "(**(*name)(parameters))(types)" a pointer to
    // functions that return a pointer to function pointers.
    k = after_blanks(inner + 1);
    if (!pointers_to_functions || stars > 2 || *k != '*' || *after_blanks(k + 1) == '*') return group_shape::none;
    const char* inner_close = closing_parenthesis(inner);
    if (inner_close != nullptr && *after_blanks(inner_close + 1) == '[') {
      return stars == 1 && !banked_word && !result_word
                 ? enter_function_pointer_rows_group(p, inner, close, suffix, pointers_to_functions)
                 : group_shape::none;
    }
    if (inner_close == nullptr || *after_blanks(inner_close + 1) != '(') return group_shape::none;
    if (*suffix == '[') {
      // "(*(*name)(parameters))[rows]": a pointer to functions that return a pointer to rows,
      // read as one to functions returning a plain pointer, the rows kept for the value a call
      // through it leaves (see give_called_rows).
      row_shape rows;
      const char* r = suffix;
      // ("(**(*name)(parameters))[rows]": a pointer to pointers to rows.)
      if (stars > 2 || banked_word || group_goes_on(inner) || !read_rows(p, r, rows) || rows.count == 0) {
        return group_shape::none;
      }
      d.returned_rows.assign(rows.dims.begin(), rows.dims.begin() + rows.count);
      d.returned_row_stars = stars;
      end = r;
    } else if (*suffix != '(') {
      return group_shape::none;
    }
    if (group_goes_on(inner)) {
      if (stars != 1) return group_shape::none;
      return depth + 1 < returning_group_depth ? enter_returning_group(p, open, inner, close, suffix, depth + 1)
                                                 : group_shape::none;
    }
    shape = group_shape::pointer_to_functions;
  } else {
    // "(*name(parameters))(types)", "(**name(parameters))(types)", "(*name(parameters))[rows]"
    while (*k != '\0' && ctc::sep_chk(*k) == 0) ++k;
    if (k == inner) return group_shape::none;
    k = after_blanks(k);
    if (*k != '(') return group_shape::none;
    const char* parameters_close = closing_parenthesis(k);
    if (parameters_close == nullptr || after_blanks(parameters_close + 1) != close) return group_shape::none;
    // ("(***name(parameters))" and more stars return pointers to function pointers only.)
    if (stars >= 3 && *suffix != '(') return group_shape::none;
    if (*suffix == '[') {
      row_shape rows;
      const char* r = suffix;
      if (!read_rows(p, r, rows) || rows.count == 0) return group_shape::none;
      d.returned_rows.assign(rows.dims.begin(), rows.dims.begin() + rows.count);
      d.returned_row_stars = stars;
      end = r;
    } else if (*suffix != '(') {
      return group_shape::none;
    }
    shape = group_shape::function;
  }
  // (The word names the pointers to rows too: "(* banked *name(parameters))[rows]", and the
  // function pointers a pointer to functions returns a pointer to: "(* banked *(*name)(p))(t)".)
  if (banked_word && ((*suffix != '(' && *suffix != '[') || shape == group_shape::none)) return group_shape::none;
  if (result_word) d.banked_result_word = true;
  if (*suffix == '(') {
    const char* types_close = closing_parenthesis(suffix);
    if (types_close == nullptr) return group_shape::none;
    // The types are kept for the prototype of the pointer the function returns.
    d.returned_pointer_parameters = pending_list(nullptr, suffix + 1).parameters;
    (stars == 1 ? d.returns_function_pointer : d.returns_function_pointers) = true;
    d.returns_function_pointer_pointers = static_cast<std::uint8_t>(stars >= 3 ? stars - 2 : 0);
    end = after_blanks(types_close + 1);
  }
  if (banked_word) d.inner_level_kinds.set(d.pointer_levels + 1, pointer_kind_id::banked_data);
  d.pointer_levels += stars;
  if (shape == group_shape::function) d.pointer_decl_flag = true;
  d.returned_group_close = close;
  d.returned_group_end = end;
  p.cursor() = inner;
  return shape;
}

}  // namespace

group_shape enter_declarator_group(Parser& p, bool pointers_to_functions) {
  return enter_group(p, pointers_to_functions, 0);
}

bool leave_declarator_group(Parser& p) {
  DeclState& d = p.decl;
  const char* const close = d.returned_group_close;
  const char* const end = d.returned_group_end;
  d.returned_group_close = d.returned_group_end = nullptr;
  if (close == nullptr) return true;
  p.skip_blanks();
  if (p.cursor() != close) return false;
  for (const char* k = close; k < end; ++k) {
    if (*k == '\n') ++p.diag.line_number;
  }
  p.cursor() = end;
  return true;
}

namespace {

// A declared function (the declarator is followed by ';' or ','). 1 when the declaration
// must be abandoned.
}  // namespace

bool returns_banked_pointer(const DeclState& d) {
  return (d.banked_result_word && d.pointer_decl_flag && !d.function_pointer_flag) || returns_typedef_banked_pointer(d);
}

bool returns_typedef_banked_pointer(const DeclState& d) {
  // A banked pointer to pointers to arrays ("brows pick(void)" for "typedef banked int
  // (**brows)[4];").
  if (d.banked_row_pointers_typedef) {
    return d.pointer_decl_flag && d.pointer_levels == 2 && !d.function_pointer_flag && !d.returns_function_pointer &&
           !d.returns_function_pointers && !d.returned_rows.empty() && d.returned_row_stars == 2;
  }
  // A banked pointer to arrays, its rows after the function's name ("grid pick(grid g)").
  if (d.banked_rows_typedef) {
    return d.pointer_decl_flag && d.pointer_levels == 1 && !d.function_pointer_flag && !d.returns_function_pointer &&
           !d.returns_function_pointers && !d.returned_rows.empty();
  }
  // A banked pointer to function ("bop choose(int k)", "bpicker choose(void)" for one to
  // functions returning a pointer), or to function pointers ("bfpp pick(int i)").
  if (d.banked_code_typedef == 1) {
    return d.pointer_decl_flag && d.pointer_levels == 1 + d.banked_code_result_stars && !d.function_pointer_flag &&
           d.returns_function_pointer && !d.returns_function_pointers && d.returned_rows.empty();
  }
  if (d.banked_code_typedef == 2) {
    return d.pointer_decl_flag && d.pointer_levels == 2 && !d.function_pointer_flag && !d.returns_function_pointer &&
           d.returns_function_pointers && d.returned_rows.empty();
  }
  const int typedef_levels = d.banked_pointer_typedef ? 1 : d.banked_typedef_levels;
  return typedef_levels > 0 && d.pointer_decl_flag && d.pointer_levels == typedef_levels && !d.function_pointer_flag &&
         !d.returns_function_pointer && !d.returns_function_pointers && d.returned_rows.empty();
}

// The kind of each data pointer level of the declared object, member or parameter. The
// pointer declared (the outermost level; an array's elements) has the kind its entry is laid
// out and reached with, which its kind words and the model decided; the levels it points to
// have the kind plain pointers are stored with under the model (banked wherever objects are
// banked by default, with internal data too). A pointer to arrays ("int (*pa)[4]") has its
// rows as levels between the pointers its elements are and its own, which is the level above
// them (`rows` of them; 0 for any other declarator). A pointer to functions keeps its levels
// unnamed here.
void give_level_kinds(Parser& p, symbol_entry& e, int rows) {
  const DeclState& d = p.decl;
  e.sy_level_kinds = level_kinds{};
  // An array parameter is a pointer of the kind its frame slot holds, to its elements (or rows).
  const bool array_parameter = p.sym.param_decl_flag && e.sy_dim_count != 0 && rows == 0 && !d.function_pointer_flag;
  if (array_parameter) e.sy_level_kinds.set(e.sy_indirection, array_parameter_kind(p));
  // A pointer to function returning a banked pointer type name ("bstr (*pick)(int)"): the
  // pointer it returns is banked (what is left after the call, the level below its own).
  if (d.function_pointer_flag && d.banked_result_below && d.pointer_levels >= 2) {
    e.sy_level_kinds.set(d.pointer_levels - 1, pointer_kind_id::banked_data);
  }
  // A pointer to functions that return a pointer to function pointers ("int (* banked *(*fp)(int))
  // (int)"): what a call through it leaves (the levels below its own) reaches them as such a
  // function's result does.
  if (d.function_pointer_flag && d.returns_function_pointers && !d.pointer_decl_flag) {
    give_returned_function_pointer_levels(p, d.pointer_levels - 1, e.sy_level_kinds);
  }
  // A table of function pointers its words name banked ("int (* banked t[3][2])(int)", "banked
  // int (*t[4])(int)", a member too): its elements are three-byte code pointers wherever the
  // table lies, also where its address is one of common memory that no bank mark follows (a
  // member of a structure outside the banks, "s.on[1]", "&s.on[1][0]").
  if (d.function_pointer_flag && !d.pointer_decl_flag && d.pointer_levels <= 1 && e.sy_dim_count != 0 &&
      d.banked_decl_flag) {
    e.sy_level_kinds.set(1, pointer_kind_id::banked_code);
  }
  if (!d.pointer_decl_flag || d.function_pointer_flag || d.pointer_levels < 1) return;
  const Options& o = p.opt;
  // (A "near" declaration turns internal data on for itself only: the model's is the default.)
  const kind_model model = o.kinds();
  const pointer_kind_id plain = plain_pointer_kind(model);
  for (int level = 1; level < d.pointer_levels; ++level) e.sy_level_kinds.set(level, plain);
  const pointer_kind_id own = (e.sy_place_flags & place_flag::banked) != 0     ? pointer_kind_id::banked_data
                              : (e.sy_place_flags & (place_flag::internal | place_flag::near_pointer)) != 0
                                  ? pointer_kind_id::page_zero_data
                                  : pointer_kind_id::data;
  e.sy_level_kinds.set(d.pointer_levels + rows, own);
  if (rows != 0) return;
  // A banked pointer type name with levels above it ("bstr *p"): its level is the inner one.
  if (d.banked_level_below && d.pointer_levels >= 2) e.sy_level_kinds.set(1, pointer_kind_id::banked_data);
  // A near one ("nstr *e"): level 1 is near.
  if (d.near_level_below && d.pointer_levels >= 2) e.sy_level_kinds.set(1, pointer_kind_id::page_zero_data);
  // A word behind a star ("char * banked *p", "char ** near *e") names the level that star makes.
  give_inner_kinds(e.sy_level_kinds, d.inner_level_kinds, d.pointer_levels);
}

namespace {

// The kind of the own level of a pointer to function pointers (or of a table's elements), told
// by its place marks. (They follow the function pointers' rules, which keep two bytes where data
// pointers take three: a member under -md is the model's data pointer.)
pointer_kind_id function_pointer_row_kind(const kind_model& model, const symbol_entry& e) {
  return (e.sy_place_flags & place_flag::banked) != 0 ? pointer_kind_id::banked_data
         : (e.sy_place_flags & (place_flag::internal | place_flag::near_pointer)) != 0
             ? pointer_kind_id::page_zero_data
             : data_pointer_kind(model, {});
}

bool is_code_kind(known_kind k) { return k && (*k == pointer_kind_id::code || *k == pointer_kind_id::banked_code); }

// The levels of the pointer the functions return, below the function pointers' own level
// `code`, which a call through the pointers reads ("char * banked (**pp)(int)", a pointer over
// a type name of such a function pointer, "bstr (**pp)(int)"). The declarator gave the result's
// kind at `written`, the level below the outermost one, as for a pointer to function: it goes
// below the function pointers; where their level was given already, the levels below it are.
level_kinds result_levels_below(const level_kinds& declared, int code, int written) {
  level_kinds kept{};
  for (int level = 1; level < code; ++level) {
    if (const known_kind k = declared.at(level)) kept.set(level, *k);
  }
  if (is_code_kind(declared.at(code))) return kept;
  const known_kind result = declared.at(written);
  if (code >= 2 && written >= code && result && !is_code_kind(result)) kept.set(code - 1, *result);
  return kept;
}

}  // namespace

void give_function_pointer_pointer_levels(Parser& p, symbol_entry& e, const level_kinds& inner) {
  // (A table of them has its dimensions above its elements' level.)
  const int own = e.sy_indirection - (e.sy_shaped_elements ? e.sy_dim_count : 0);
  if (own < 2) return;
  const Options& o = p.opt;
  const kind_model model = o.kinds();
  e.sy_level_kinds = result_levels_below(e.sy_level_kinds, own - 1, own - 1);
  // (A word between its stars names the function pointers: "banked" three-byte ones.)
  const known_kind word = inner.at(own - 1);
  const bool banked_elements = e.sy_banked_code || (word && holds_bank(*word));
  e.sy_level_kinds.set(own - 1, code_pointer_kind(model, {.banked = banked_elements}));
  e.sy_level_kinds.set(own, function_pointer_row_kind(model, e));
}

pointer_kind_id function_pointer_table_pointer_kind(const Parser& p) {
  const Options& o = p.opt;
  const kind_model model = o.kinds();
  return o.large_code_flag || o.banked_default_flag ? pointer_kind_id::banked_data : plain_pointer_kind(model);
}

void give_function_pointer_pointer_pointer_levels(Parser& p, symbol_entry& e, int stars, int dims,
                                                  const level_kinds& inner) {
  // (A table of them has its dimensions above its elements' level.)
  const int own = e.sy_indirection - dims;
  const int code = own - stars + 1;
  if (stars < 3 || code < 1) return;
  const Options& o = p.opt;
  const kind_model model = o.kinds();
  e.sy_level_kinds = result_levels_below(e.sy_level_kinds, code, own - 1);
  // The function pointers at the bottom ("banked" three-byte ones where a word after the first
  // star names them), the pointers between them those a table of them holds; its own level is
  // told by its place.
  const known_kind word = inner.at(code);
  const bool banked_elements = e.sy_banked_code || (word && holds_bank(*word));
  e.sy_level_kinds.set(code, code_pointer_kind(model, {.banked = banked_elements}));
  for (int level = code + 1; level < own; ++level) e.sy_level_kinds.set(level, function_pointer_table_pointer_kind(p));
  e.sy_level_kinds.set(own, function_pointer_row_kind(model, e));
}

void give_function_pointer_group(Parser& p, symbol_entry& e, const function_pointer_group& g) {
  if (g.pointers_to_pointers && g.dims == 0) {
    // Its elements take the shape of pointers to function pointers, as a table's do.
    give_function_pointer_pointer_shape(e);
    give_shaped_elements(e, row_shape{});
    e.sy_shaped_depth = static_cast<std::uint8_t>(g.stars - 3);
    give_function_pointer_pointer_pointer_levels(p, e, g.stars, 0, g.inner);
  } else if (g.pointers_to_pointers) {
    // (A table of them has kept its dimensions; its elements are shaped as one declared alone.)
    e.sy_shaped_depth = static_cast<std::uint8_t>(g.stars - 2);
    give_function_pointer_pointer_pointer_levels(p, e, g.stars, g.dims, g.inner);
  } else if (g.pointers) {
    if (g.dims == 0) give_function_pointer_pointer_shape(e);
    give_function_pointer_pointer_levels(p, e, g.inner);
  }
}

bool give_returned_function_pointer_levels(const Parser& p, int returned_levels, level_kinds& levels) {
  const DeclState& d = p.decl;
  const int between = d.returns_function_pointer_pointers;
  const int code_level = returned_levels - 1 - between;
  if (code_level < 1) return false;
  // (A word between the group's stars names them, "(* banked *slot(int))(int)", and so does a
  // level above a type name of a banked pointer to function.)
  const known_kind word = d.inner_level_kinds.at(code_level);
  levels.set(code_level,
             code_pointer_kind(p.opt.kinds(), {.banked = d.banked_code_level_below || (word && holds_bank(*word))}));
  for (int level = code_level + 1; level <= code_level + between; ++level) {
    levels.set(level, function_pointer_table_pointer_kind(p));
  }
  return true;
}

level_kinds result_level_kinds(const Parser& p, bool banked_result) {
  const DeclState& d = p.decl;
  level_kinds levels;
  // A pointer to function returning a banked pointer type name ("fmt pick(int)" for "typedef
  // bstr (*fmt)(int);"): the pointer a call through the result returns is banked, the level
  // below the result's own, as a pointer to function declared so has it.
  if (d.pointer_decl_flag && d.returns_function_pointer && d.banked_result_below && d.pointer_levels >= 2) {
    levels.set(d.pointer_levels - 1, pointer_kind_id::banked_data);
    return levels;
  }
  if (!d.pointer_decl_flag || d.function_pointer_flag || d.returns_function_pointer || d.pointer_levels < 1) {
    return levels;
  }
  const Options& o = p.opt;
  const kind_model model = o.kinds();
  using enum pointer_kind_id;
  if (d.returns_function_pointers) {
    // A pointer to function pointers, as an object of its type has its levels: the pointers to
    // function it points to, and its own, a banked data pointer where the call reads one (code
    // banked: the function pointers lie in the banks).
    if (!give_returned_function_pointer_levels(p, d.pointer_levels, levels)) return levels;
    const bool banked =
        banked_result || o.banked_pointer_results() || o.large_code_flag || (o.large_data_flag && !o.internal_flag);
    // (A pointer to rows of them has its own level above the rows, as an object of its type.)
    const int rows = static_cast<int>(std::min(d.returned_rows.size(), max_dimensions - 1));
    levels.set(d.pointer_levels + rows, banked ? banked_data : o.internal_flag ? page_zero_data : data);
    return levels;
  }
  for (int level = 1; level < d.pointer_levels; ++level) levels.set(level, plain_pointer_kind(model));
  // A data pointer is returned with its bank byte where the model's are banked (-b) or its data
  // is (-md, -ml without internal data); under -i it is the two bytes of a page-zero pointer, and
  // so it is where "near" names the result ("near char *f()", a typedef of a near pointer),
  // under -b too, as a near pointer object declared so is. (A banked word behind the result's
  // last star names it over a near word before the type: "near char * banked at(int)".)
  const bool near_result =
      near_word_names_pointer(model, {.near = d.near_decl_flag && !d.banked_result_word, .is_const = d.const_flag});
  const bool banked =
      !near_result && (banked_result || o.banked_pointer_results() || (o.large_data_flag && !o.internal_flag));
  // A pointer to arrays has its rows as levels between the pointers its elements are and its own
  // (as an object of its type has them); a pointer to pointers to arrays has the model's plain
  // pointers to the rows between those and its own.
  const int rows = static_cast<int>(std::min(d.returned_rows.size(), max_dimensions - 1));
  levels.set(d.pointer_levels + rows, banked ? banked_data : o.internal_flag ? page_zero_data : data);
  if (rows != 0 && d.returned_row_stars == 2) {
    const int below = d.pointer_levels - 2;
    const known_kind word = d.inner_level_kinds.at(below + 1);
    if (below >= 0 && below < static_cast<int>(max_kind_levels)) levels.by_level[static_cast<std::size_t>(below)] = 0;
    levels.set(below + rows + 1, word ? *word : plain_pointer_kind(model));
  }
  if (rows != 0) return levels;
  // Levels above a type name of a banked or near pointer ("bstr *f()", "nstr *f()"), and the
  // words behind the stars ("char * banked *f()"), as an object declared so has them.
  if (d.banked_level_below && d.pointer_levels >= 2) levels.set(1, banked_data);
  if (d.near_level_below && d.pointer_levels >= 2) levels.set(1, page_zero_data);
  give_inner_kinds(levels, d.inner_level_kinds, d.pointer_levels);
  return levels;
}

namespace {

// A pointer to functions that return a pointer ("banked char *(*f)(char *)", "char *(* banked
// f)(char *)"): the stars before its group are the result's, so a banked word on it names the
// code pointer declared, as it does on one to functions returning a value. (A word naming the
// result stands behind its star, "char * banked (*f)(char *)", or comes with a type name of a
// banked pointer, "bstr (*f)(int)".)
bool returns_plain_pointer(const DeclState& d) {
  return d.function_pointer_flag && d.pointer_levels >= 2 && !d.pointer_decl_flag &&
         !d.returns_function_pointer && !d.banked_result_below && !d.banked_pointer_typedef;
}

// Whether the banked word of a pointer to function names the code pointer declared: before the
// type where its functions return a value or a plain pointer, and behind its group's star
// whatever they return ("char * banked (* banked f)(int)", "int (*(* far f)(int))(int)").
bool names_banked_code_pointer(const DeclState& d) {
  return d.banked_decl_flag &&
         (d.pointer_levels <= 1 || returns_plain_pointer(d) || d.banked_word_behind_function_star);
}

int declare_function(Parser& p, std::string& name, const char* parameters) {
  DeclState& d = p.decl;
  SymbolTable& t = p.sym;
  symbol_entry* e = nullptr;
  const bool banked_result = returns_banked_pointer(d);
  // (A declaration before this one gave its result's levels; the calls after it read them.)
  symbol_entry declared{};
  if (!lookup_symbol(t, p.diag, name)) {
    t.symbol_staging.set_name(name);
    insert_symbol(t, p.diag);
    e = t.new_symbol;
    if (e == nullptr) return 1;
    e->sy_kind |= kind::function;
    if (d.static_flag) e->sy_link_flags |= link_flag::is_static;
    // A function is code, never page-zero data: -i gives it the near function mark only.
    set_near_function(p, *e);
  } else {
    e = t.found_symbol;
    declared = *e;
    if ((e->sy_kind & kind::function) == 0) {
      report(p.diag, msg::redefinition_of_symbol, {name});
      e->sy_kind |= kind::function;
      if (d.static_flag) e->sy_link_flags |= link_flag::is_static;
    }
    if (return_type_of(*e) != d.base_class) {
      report(p.diag, msg::return_type_redefinition);
    } else if (((e->sy_kind & kind::is_unsigned) != 0) != d.unsigned_flag) {
      // The same type but for its sign: another function all the same.
      report(p.diag, msg::redefinition_of_symbol, {name});
    }
  }
  if (d.pointer_decl_flag) {
    e->sy_kind |= kind::pointer;
    e->sy_indirection = static_cast<std::int8_t>(d.pointer_levels);
    e->sy_value_type = p.opt.internal_flag && !d.const_flag ? pointer_class(ps::pk_near) : pointer_class(ps::pk_far);
    e->sy_base_type = d.base_class;
  } else {
    e->sy_value_type = e->sy_base_type = d.base_class;
  }
  if (d.function_pointer_flag) ++e->sy_indirection;
  if (d.returns_function_pointer) e->sy_returns_function_pointer = true;
  if (d.returns_function_pointers) e->sy_returns_function_pointers = true;
  if (d.returns_function_pointer_pointers != 0) give_returned_shape(*e, d.returns_function_pointer_pointers);
  if (!d.returned_rows.empty() && d.pointer_decl_flag) {
    give_returned_rows(*e, returned_row_shape(d.returned_rows, d.returned_row_stars));
  }
  if (d.unsigned_flag) e->sy_kind |= kind::is_unsigned;
  // Where code is banked by default the definition will be placed in a bank: a call before it
  // goes through the bank switch as a call after it does.
  if ((d.banked_decl_flag && !returns_typedef_banked_pointer(d)) || p.opt.large_code_flag || p.opt.banked_default_flag) {
    e->sy_place_flags |= place_flag::banked;
  }
  e->sy_level_kinds = result_level_kinds(p, banked_result);
  // A typedef of a banked pointer to function as the result: a three-byte code pointer where
  // code is not banked (where it is, every pointer to function is one).
  e->sy_banked_code = banked_result && d.returns_function_pointer && !p.opt.large_code_flag;
  if (result_differs_in_size(declared, e->sy_level_kinds, e->sy_banked_code)) {
    report(p.diag, msg::redefinition_of_symbol, {name});
  }
  // Where all code is banked (-b, large code) an extern function is banked as well: its
  // definition, later in this file or in another module built the same way, lies in a bank.
  if (d.extern_flag) {
    e->sy_link_flags |= link_flag::extern_function;
    if ((!d.banked_decl_flag || returns_typedef_banked_pointer(d)) && !p.opt.large_code_flag &&
        !p.opt.banked_default_flag) {
      e->sy_place_flags &= static_cast<std::uint8_t>(~place_flag::banked);
    }
  }
  d.func_name_stack.push_back(pending_list(e, parameters));
  if (d.returns_function_pointer || d.returns_function_pointers) {
    pend_returned_pointer_prototype(p, *e, d.returned_pointer_parameters, d.returned_callable_parameters);
  }
  if (static_cast<int>(d.func_name_stack.size()) >= max_function_names) {
    report(p.diag, msg::nested_function_names, {max_function_names});
    stop_pass(p.io, p.diag, "");
    return 1;
  }
  d.interrupt_flag = false;
  return 0;
}

// Pointer kind of a pointer object: its value class and its place bit.
void set_pointer_kind(Parser& p, symbol_entry& e) {
  const DeclState& d = p.decl;
  const Options& o = p.opt;
  struct kind_choice {
    ps::pointer_kind_index kind;
    std::uint8_t bit;
  };
  constexpr kind_choice banked{ps::pk_banked, place_flag::banked};
  constexpr kind_choice far{ps::pk_far, place_flag::far_pointer};
  constexpr kind_choice near{ps::pk_near, place_flag::near_pointer};
  const kind_model model{o.large_data_flag, o.large_code_flag, o.banked_default_flag, o.internal_flag};
  const kind_words words{d.banked_decl_flag, d.near_decl_flag && !d.banked_word_behind_last_star, d.const_flag};
  kind_choice k = far;
  switch (data_pointer_kind(model, words)) {
    case pointer_kind_id::page_zero_data: k = near; break;
    case pointer_kind_id::banked_data: k = banked; break;
    default: break;
  }
  // Where code is banked the function pointers of static storage lie with the banked data
  // (each a three-byte code pointer reached through its bank entry): a pointer to function
  // pointers is a banked data pointer there, with the common bank byte for one on the stack.
  if (d.function_pointer_flag && o.large_code_flag && !d.near_decl_flag) k = banked;
  e.sy_value_type = pointer_class(k.kind);
  e.sy_place_flags = static_cast<std::uint8_t>((e.sy_place_flags & ~(place_flag::banked | place_flag::far_pointer |
                                                                     place_flag::near_pointer)) | k.bit);
}

// Whether a static local of the name declared (a C name) is in scope.
bool visible_static_local(Parser& p, const std::string& name) {
  if (name.empty() || name[0] != prefix_c_name) return false;
  SymbolTable& t = p.sym;
  symbol_entry* const found = t.found_symbol;
  symbol_entry* const scope = t.member_scope;
  const bool keep = t.keep_member_scope;
  std::string local = name;
  local[0] = prefix_static_local;
  const bool visible = search_symbol(t, p.diag, local) && t.found_symbol->sy_scope_level != 0;
  t.found_symbol = found;
  t.member_scope = scope;
  t.keep_member_scope = keep;
  return visible;
}

// The entry of an ordinary object: a new one, or the one found again at the same level.
// Null when the declaration must be abandoned.
symbol_entry* object_entry(Parser& p, std::string& name) {
  DeclState& d = p.decl;
  SymbolTable& t = p.sym;
  if (d.static_flag && p.stmt.in_function_flag) name[0] = prefix_static_local;
  t.symbol_staging.set_name(name);
  // The name as declared: a static local of an enclosing block is another object, which this
  // declaration hides (the lookup of expressions would find it under its '?' form). A goto
  // label of the name is no earlier declaration: labels have a name space of their own.
  const bool hit = search_symbol(t, p.diag, name) && !t.found_symbol->is_goto_label();
  symbol_entry* found = hit ? t.found_symbol : nullptr;
  const bool fp = d.function_pointer_flag;
  // An extern declaration (in a block too) of an object this file defines is that object,
  // unless a static local of the name is in scope: the declaration hides that one to the end
  // of its block, with an entry of its own.
  const bool hides_static_local = p.stmt.in_function_flag && d.extern_flag && visible_static_local(p, name);
  if (hit && d.extern_flag && !fp && found->sy_scope_level == 0 && storage_written(p, *found) && !hides_static_local) {
    d.redeclared = found;
    d.redeclared_before = *found;
    return found;
  }
  if (hit && fp && t.param_decl_flag) {
    set_near_function(p, *found);
  } else if (hit && fp && found->sy_scope_level == t.block_depth) {
    // A pointer to function declared again in its own scope. One of an outer scope (an object
    // or a function of the file, a local of an enclosing block) is hidden by a new entry below.
    if ((found->sy_kind & kind::function) == 0) {
      report(p.diag, msg::redefinition_of_symbol, {name});
      found->sy_kind |= kind::function | kind::function_pointer;
    }
    if (return_type_of(*found) != d.base_class) report(p.diag, msg::return_type_redefinition);
  }
  const bool same_level = hit && !fp && !t.param_decl_flag && found->sy_scope_level == t.block_depth;
  if (same_level && p.stmt.in_function_flag && d.static_flag && found->sy_scope_level != 0) {
    // A static local has no linkage: a block declares it once.
    report(p.diag, msg::multiple_defined_symbol, {name});
    d.scratch_entry = t.symbol_staging;
    return &d.scratch_entry;
  }
  // A structure object declared again with another type (these declarators declare no structure).
  const bool was_structure = same_level && (found->sy_struct_flags & struct_flag::structure_typed) != 0;
  // (File-level objects have no arguments to hide; a static one has no link flags either.)
  // (A file-level static has no link flags either, but is no local or argument: hiding it is
  // no matter for a warning.)
  if (hit && !t.param_decl_flag && !fp && found->sy_link_flags == 0 && !was_structure && !found->sy_enum_constant &&
      found->sy_typedef < 0 && found->sy_scope_level != 0 && p.stmt.in_function_flag) {
    report(p.diag, msg::hides_function_argument);
  }
  if (same_level) {
    // (A constant of an enumeration is no object to declare again.)
    if (return_type_of(*found) != d.base_class || was_structure || found->sy_enum_constant) {
      // The rest of the declarator completes an entry outside the table.
      report(p.diag, msg::redefinition_of_symbol, {name});
      d.scratch_entry = t.symbol_staging;
      return &d.scratch_entry;
    }
    d.redeclared = found;
    d.redeclared_before = *found;
    found->sy_qual_flags &= static_cast<std::uint8_t>(~qual_flag::declared_in_place);
    found->sy_link_flags &= static_cast<std::uint8_t>(
        ~(link_flag::external_data | link_flag::external_internal | link_flag::public_definition));
    return found;
  }
  if (hit && t.param_decl_flag && found->sy_scope_level != 0) {
    if (found->sy_value_type != 0 && found->sy_value_type != d.base_class) {
      report(p.diag, msg::argument_redefinition, {name});
    }
    return found;
  }
  // An extern declaration in a block that hides a local (or a static local) of an enclosing
  // block hides it only to the block's end.
  const bool hides_local = p.stmt.in_function_flag && d.extern_flag && !t.param_decl_flag &&
                           ((hit && found->sy_scope_level != 0) || hides_static_local);
  t.symbol_staging.set_name(name);
  t.new_symbol = nullptr;
  insert_symbol(t, p.diag);
  if (t.new_symbol != nullptr && d.static_flag && p.stmt.in_function_flag) number_static_local(t, *t.new_symbol);
  if (t.new_symbol != nullptr && hides_local) d.block_externs.push_back(t.new_symbol);
  return t.new_symbol;
}

// Whether a declarator of a name declared before at its level gives it the type it has: a
// pointer of as many levels, as many dimensions of the same sizes (an empty one matches any),
// the same signedness, and no function or structure where there was one.
bool repeats_type(const Parser& p, const symbol_entry& before, const symbol_entry& e, int dims) {
  const DeclState& d = p.decl;
  if (return_type_of(before) != d.base_class) return false;
  if ((before.sy_kind & kind::function) != 0 || (before.sy_struct_flags & struct_flag::structure_typed) != 0) return false;
  if (((before.sy_kind & kind::is_unsigned) != 0) != d.unsigned_flag) return false;
  if (((before.sy_kind & kind::pointer) != 0) != d.pointer_decl_flag) return false;
  return repeats_levels_and_dimensions(before, e, d.pointer_levels, dims);
}

// A member of the structure being defined, appended to the member buffer. Null when the
// buffer is full (reported, the pass ends).
symbol_entry* add_member(Parser& p, const std::string& name) {
  SymbolTable& t = p.sym;
  t.member_scope = t.current_struct != nullptr ? t.current_struct->sy_member_list : nullptr;
  t.member_lookup = true;
  std::string probe = name;
  if (t.member_scope != nullptr && lookup_symbol(t, p.diag, probe)) report(p.diag, msg::multiple_defined_symbol, {name});
  t.member_lookup = false;
  // The entry and the end entry after it must both fit before the buffer's end mark.
  if (t.member_cursor + 1 >= member_buffer_entries) {
    stop_pass(p.io, p.diag, "Structure Member Buffer Overflow\n");
    return nullptr;
  }
  t.symbol_staging.set_name(name);
  t.symbol_staging.sy_scope_level = static_cast<std::uint16_t>(t.block_depth);
  std::vector<symbol_entry>& members = member_buffer_of(t);
  symbol_entry& e = members[t.member_cursor++];
  e = t.symbol_staging;
  members[t.member_cursor] = symbol_entry{};
  members[t.member_cursor].sy_name[0] = member_list_end;
  return &e;
}

// Type and placement of a member.
void type_member(Parser& p, symbol_entry& e) {
  const DeclState& d = p.decl;
  const Options& o = p.opt;
  const symbol_entry* s = p.sym.current_struct;
  const std::uint8_t struct_place = s != nullptr ? s->sy_place_flags : 0;
  if (d.pointer_decl_flag) {
    e.sy_value_type = pointer_class((struct_place & place_flag::internal) != 0 ? ps::pk_near : ps::pk_far);
    e.sy_base_type = d.base_class;
    e.sy_indirection = static_cast<std::int8_t>(d.pointer_levels);
  } else {
    e.sy_value_type = d.base_class;
  }
  // A pointer to function pointers ("int (**pp)(int)", "action **menu") is a data pointer.
  const bool function_pointers_below = d.function_pointer_flag && d.pointer_decl_flag;
  // A function-pointer member is a banked (three-byte) code pointer under the models with
  // banked code only, as its layout counts it; the large data model leaves it two bytes. A
  // "near" data pointer member is two bytes under every model, as a near object is (one to
  // const data too, but under -b, as there). A pointer to function pointers is a data pointer
  // of the kind an object of its type has: banked where data is, and where code is (the tables
  // of function pointers lie with the banked data there).
  const bool near_data_pointer = near_word_names_pointer(
      o.kinds(), {.near = d.near_decl_flag && !d.banked_word_behind_last_star, .is_const = d.const_flag});
  const bool banked_data_member =
      !near_data_pointer && (o.banked_default_flag || d.banked_decl_flag || (o.large_data_flag && !o.internal_flag));
  const bool banked_member = !d.function_pointer_flag ? banked_data_member
                             : function_pointers_below ? banked_data_member || (o.large_code_flag && !d.near_decl_flag)
                                                       : o.banked_default_flag || d.banked_decl_flag || o.large_code_flag;
  if (d.function_pointer_flag) {
    ++e.sy_indirection;
    e.sy_kind |= kind::function | kind::function_pointer;
    e.sy_value_type = pointer_class(function_pointers_below && banked_member ? ps::pk_banked : ps::pk_far);
    e.sy_base_type = d.base_class;  // the return type, as for a function pointer object
    if (d.static_flag) e.sy_link_flags |= link_flag::is_static;
  }
  if (d.unsigned_flag) e.sy_kind |= kind::is_unsigned;
  if (banked_member) e.sy_place_flags |= place_flag::banked;
  // A near pointer to function pointers is a two-byte data pointer under every model, as a near
  // object of its type is.
  if (function_pointers_below && !banked_member && d.near_decl_flag) e.sy_place_flags |= place_flag::near_pointer;
  e.sy_banked_code =
      d.function_pointer_flag && names_banked_code_pointer(d) && !o.large_code_flag && e.sy_dim_count == 0;
  e.sy_struct_flags |= struct_flag::member;
  e.sy_member_list = s != nullptr ? s->sy_member_list : nullptr;
}

// A member whose type is a structure (or a structure named before its definition).
void type_structure_member(Parser& p, symbol_entry& e) {
  StructState& ss = p.structs;
  e.sy_struct_flags |= struct_flag::structure_typed;
  if (ss.member_tag != nullptr) {
    const symbol_entry& tag = *ss.member_tag;
    if (e.sy_indirection > e.sy_dim_count) e.sy_struct_flags |= struct_flag::structure_pointer;
    e.sy_member_count = tag.sy_member_count;
    e.sy_member_list = tag.sy_member_list;
    e.sy_member_aux = tag.sy_member_aux;
    e.sy_struct_size = tag.sy_struct_size;
    // A member of the structure's own type takes the final size at the close of the definition.
    e.sy_struct_tag = ss.member_tag;
  } else {
    if (e.sy_indirection != 0) e.sy_struct_flags |= struct_flag::structure_pointer;
    // No members until the structure is defined (never, for an opaque handle): the member
    // matches the other pointers to it.
    e.sy_member_list = nullptr;
    e.sy_member_aux = 0;
    e.sy_qual_flags |= qual_flag::forward_member;
    e.sy_forward_row = static_cast<std::uint8_t>(ss.member_forward_row);
  }
}

// Type and placement of an ordinary object.
void type_object(Parser& p, symbol_entry& e) {
  const DeclState& d = p.decl;
  const Options& o = p.opt;
  const bool fp = d.function_pointer_flag;
  if (fp) {
    if (d.banked_decl_flag || o.large_code_flag) e.sy_place_flags |= place_flag::banked;
    else set_near_function(p, e);
    e.sy_banked_code = names_banked_code_pointer(d) && !o.large_code_flag;
    if (d.extern_flag) e.sy_link_flags |= link_flag::extern_function;
  }
  const bool static_storage = !p.stmt.in_function_flag || d.static_flag || d.extern_flag;
  // A banked word that names the code pointers' kind only leaves the object where the model
  // puts it: outside the banks unless all code, all data or all objects are banked there.
  e.sy_banked_code_outside_banks = banked_code_outside_banks(p, static_storage);
  e.sy_banked_data_outside_banks = placement(p).banked_pointer_in_place();
  if (d.pointer_decl_flag) {
    set_pointer_kind(p, e);
    e.sy_indirection = static_cast<std::int8_t>(d.pointer_levels);
  } else {
    e.sy_value_type = d.base_class;
  }
  if (fp) {
    e.sy_kind |= kind::function | kind::function_pointer;
    if (d.static_flag) e.sy_link_flags |= link_flag::is_static;
  }
  e.sy_base_type = d.base_class;
  if (d.unsigned_flag) e.sy_kind |= kind::is_unsigned;
  // An object of static storage is banked by the rule that places it in the bank table (a far
  // object is reached through its bank entry, whatever the code model); a frame local under
  // the large code model, and where data is banked (-b, -md): there every data pointer is
  // banked, so the frame local's address is a banked address with the common bank byte
  // wherever it goes (an array name, an element's address, a sum with it).
  if ((o.large_code_flag || ((static_storage || o.banked_default_flag || o.large_data_flag) && !fp)) &&
      (banked_by_default(p) || banked_word_places(p) || (o.large_data_flag && !o.internal_flag))) {
    e.sy_place_flags |= place_flag::banked;
  }
}

// The largest dimension: 1 to 65535 elements, of an object that fits the 16-bit address space.
constexpr std::uint32_t largest_dimension = 0xFFFF;

// The ']' that closes the dimension opened at `open` (one of an array type inside it, as in
// "[sizeof(int[4])]", is passed over), or the line end or NUL reached first.
const char* closing_bracket(const char* open) {
  int depth = 0;
  const char* k = open;
  for (; *k != '\n' && *k != '\0'; ++k) {
    if (*k == '[') ++depth;
    else if (*k == ']' && --depth == 0) break;
  }
  return k;
}

// What follows the dimensions written from `k` on ("[2][3] )" gives ")"), blanks passed over;
// `k` itself where none is written, nullptr where one is not closed.
const char* past_dimensions(const char* k) {
  while (*k == '[') {
    const char* close = closing_bracket(k);
    if (*close != ']') return nullptr;
    k = after_blanks(close + 1);
  }
  return k;
}

// The dimensions after the name; 1 when the declaration must be abandoned.
int dimensions_of(Parser& p, symbol_entry& e, int& dims) {
  DeclState& d = p.decl;
  const char*& c = p.cursor();
  while (*c == '[') {
    const char* close = closing_bracket(c);
    if (*close != ']') {
      report(p.diag, msg::missing_bracket);
      skip_line(p);
      return 1;
    }
    if (dims >= static_cast<int>(max_dimensions)) {
      report(p.diag, msg::dimension_count_exceeded);
      skip_line(p);
      return 1;
    }
    const std::string text(c + 1, close);
    std::uint32_t value = 0;
    const bool empty = text.find_first_not_of(" \t") == std::string::npos;
    if (empty) {
      d.text_buffer += "0*";
    } else {
      const int errors = error_count();
      value = evaluate_text(p, text);
      if (error_count() == errors && (value == 0 || value > largest_dimension)) {
        // Reported, and read as 1 so that the rest of the declaration is read as written.
        report(p.diag, msg::array_size);
        value = 1;
      }
      // The value, not the text: "2+1" followed by "*2" would multiply the 1 alone.
      d.text_buffer += std::to_string(value) + "*";
    }
    c = close + 1;
    d.dim_empty[static_cast<std::size_t>(dims)] = empty;
    e.sy_dims[static_cast<std::size_t>(dims)] = value;
    if (!empty) d.array_element_count = d.array_element_count == 0 ? value : d.array_element_count * value;
    ++dims;
    skip_spaces(p);
  }
  return 0;
}

// The size of one element of the array being declared: a pointer, a structure, or the type.
std::uint32_t element_size(const Parser& p, const symbol_entry& e) {
  const DeclState& d = p.decl;
  const auto& sizes = ps::state().type_sizes;
  if (d.pointer_decl_flag || d.function_pointer_flag) {
    return (e.sy_place_flags & place_flag::banked) != 0 ? sizes[ps::row_banked_ptr] : sizes[ps::row_far_ptr];
  }
  if ((e.sy_struct_flags & struct_flag::structure_typed) != 0) return e.sy_struct_size;
  switch (d.base_class) {
    case ps::class_char: return sizes[ps::row_char];
    case ps::class_int: return sizes[ps::row_int];
    case ps::class_long: return sizes[ps::row_long];
    case ps::class_float: return sizes[ps::row_float];
    case ps::class_double: return sizes[ps::row_double];
    default: return 1;
  }
}

// The declaration's end: the specifiers are cleared.
void end_declaration(Parser& p) {
  DeclState& d = p.decl;
  if (d.in_struct_flag && d.pointer_decl_flag) d.member_pointer_flag = true;
  clear_specifiers(p);
  d.pointer_decl_flag = d.function_pointer_flag = false;
  d.far_function_flag = d.near_function_flag = d.extern_function_flag = false;
}

}  // namespace

// A parameter list that names types: not empty, not "(void)".
bool prototype_list(const char* c) {
  while (*c == ' ' || *c == '\t') ++c;
  if (*c == ')' || *c == '\0' || *c == '\n') return false;
  if (std::strncmp(c, "void", 4) == 0) {
    const char* after = c + 4;
    while (*after == ' ' || *after == '\t') ++after;
    if (*after == ')') return false;
  }
  return true;
}

// Whether the text at c (a '(') is "(*name)[": a pointer to arrays. A kind word may stand
// behind the star ("(* banked name)["): the pointer's own, read with the name.
bool names_array_pointer(const char* c, bool unnamed) {
  ++c;
  while (*c == ' ' || *c == '\t') ++c;
  if (*c != '*') return false;
  ++c;
  while (*c == ' ' || *c == '\t') ++c;
  c = past_own_kind_word(c);
  const char* name = c;
  while (*c != '\0' && ctc::sep_chk(*c) == 0) ++c;
  if (c == name && !unnamed) return false;
  while (*c == ' ' || *c == '\t') ++c;
  if (*c != ')') return false;
  ++c;
  while (*c == ' ' || *c == '\t') ++c;
  return *c == '[';
}

bool names_array_pointer_table(const char* c, bool unnamed) {
  const char* k = after_blanks(c + 1);
  if (*k != '*') return false;
  k = after_blanks(k + 1);
  const char* name = k;
  while (*k != '\0' && ctc::sep_chk(*k) == 0) ++k;
  if (k == name && !unnamed) return false;
  k = after_blanks(k);
  if (*k != '[') return false;
  k = past_dimensions(k);
  if (k == nullptr || *k != ')') return false;
  return *after_blanks(k + 1) == '[';
}

void enter_array_pointer(Parser& p) {
  ++p.cursor();
  p.skip_blanks();
  ++p.cursor();
  p.skip_blanks();
}

bool take_array_pointer(Parser& p) {
  if (*p.cursor() != '(' || !names_array_pointer(p.cursor())) return false;
  enter_array_pointer(p);
  ++p.decl.pointer_levels;
  p.decl.pointer_decl_flag = true;
  return true;
}

bool take_array_pointer_table(Parser& p) {
  if (*p.cursor() != '(' || !names_array_pointer_table(p.cursor())) return false;
  enter_array_pointer(p);
  ++p.decl.pointer_levels;
  p.decl.pointer_decl_flag = true;
  return true;
}

void leave_array_pointer(Parser& p) {
  ++p.cursor();
  skip_spaces(p);
}

// The dimensions just read for a pointer to arrays, taken off the entry: its storage is a
// pointer's.
row_shape take_rows(Parser& p, symbol_entry& e, int& dims, int kept) {
  row_shape rows;
  rows.count = std::min(dims - kept, static_cast<int>(max_dimensions) - 1);
  for (int i = kept; i < dims; ++i) {
    if (i - kept < rows.count) rows.dims[static_cast<std::size_t>(i - kept)] = e.sy_dims[static_cast<std::size_t>(i)];
    e.sy_dims[static_cast<std::size_t>(i)] = 0;
  }
  if (dims >= static_cast<int>(max_dimensions)) report(p.diag, msg::dimension_count_exceeded);
  // The storage's text names the table's dimensions alone.
  DeclState& d = p.decl;
  d.text_buffer.clear();
  d.array_element_count = 0;
  for (int i = 0; i < kept; ++i) {
    const std::uint32_t n = e.sy_dims[static_cast<std::size_t>(i)];
    const bool empty = d.dim_empty[static_cast<std::size_t>(i)];
    d.text_buffer += empty ? std::string("0*") : std::to_string(n) + "*";
    if (!empty) d.array_element_count = d.array_element_count == 0 ? n : d.array_element_count * n;
  }
  dims = kept;
  return rows;
}

// A pointer to arrays has the shape of an array parameter: a first dimension left open before
// the rows, its address held in the object (no array kind).
void give_rows(symbol_entry& e, const row_shape& rows) {
  e.sy_dims[0] = 0;
  for (int i = 0; i < rows.count; ++i) e.sy_dims[static_cast<std::size_t>(i) + 1] = rows.dims[static_cast<std::size_t>(i)];
  e.sy_dim_count = static_cast<std::uint8_t>(rows.count + 1);
  e.sy_indirection = static_cast<std::int8_t>(e.sy_indirection + rows.count);
}

namespace {

// The kind words of a pointer to arrays written as a type name, and the kinds they name.
constexpr std::array<std::pair<std::string_view, pointer_kind_id>, 3> row_type_kind_words{{
    {"banked", pointer_kind_id::banked_data},
    {"far", pointer_kind_id::banked_data},
    {"near", pointer_kind_id::page_zero_data},
}};

// Just behind the star of the "(*" that opens an abstract declarator's group at c (blanks may
// stand before and between them): where the type names of pointers to functions and to arrays
// all begin. Null where no such group opens there.
const char* group_star_end(const char* c) {
  const char* k = after_blanks(c);
  if (*k != '(') return nullptr;
  k = after_blanks(k + 1);
  return *k == '*' ? k + 1 : nullptr;
}

// The first '[' after "(*)" at c, or after "(**)" with a kind word that may stand between the
// stars ("(* banked *)"), or nullptr when the text is not that; a word may stand behind the
// last star too ("(* banked)", "(** banked)", "(* near * banked)"), naming the pointer's own
// level. `rows` (where given) takes the stars and the words.
const char* row_type_dimensions(const char* c, row_shape* rows = nullptr) {
  const char* k = group_star_end(c);
  if (k == nullptr) return nullptr;
  k = after_blanks(k);
  int stars = 1;
  known_kind inner;
  for (const auto& [word, kind] : row_type_kind_words) {
    if (text_starts_with(k, word) && ctc::sep_chk(k[word.size()]) == 1 && *after_blanks(k + word.size()) == '*') {
      inner = kind;
      k = after_blanks(k + word.size());
      break;
    }
  }
  if (*k == '*') {
    stars = 2;
    k = after_blanks(k + 1);
  }
  known_kind own;
  for (const auto& [word, kind] : row_type_kind_words) {
    if (text_starts_with(k, word) && ctc::sep_chk(k[word.size()]) == 1 &&
        *after_blanks(k + word.size()) == ')') {
      own = kind;
      k = after_blanks(k + word.size());
      break;
    }
  }
  if (*k != ')') return nullptr;
  k = after_blanks(k + 1);
  if (*k != '[') return nullptr;
  if (rows != nullptr) {
    rows->stars = stars;
    rows->inner = inner;
    rows->own = own;
  }
  return k;
}
}  // namespace

bool row_type_at(const char* c) { return row_type_dimensions(c) != nullptr; }

const char* function_pointer_type_end(const char* c, bool* banked_elements, known_kind* own_kind, bool named) {
  const auto blanks = after_blanks;
  const char* k = group_star_end(c);
  if (k == nullptr) return nullptr;
  // A word between the stars names the function pointers pointed to ("(* banked *)(int)"), one
  // behind the last star the pointer itself ("(* banked * banked)(int)", "(* banked)(int)",
  // "(** near)(int)"): a pointer to functions is a code pointer, one to function pointers a
  // data pointer.
  bool banked = false;
  k = past_group_kind_word(past_star_qualifiers(k), banked);
  int stars = 1;
  for (; *k == '*'; k = past_star_qualifiers(k + 1)) ++stars;
  known_kind own;
  for (const auto& [word, kind] : row_type_kind_words) {
    if (!text_starts_with(k, word) || ctc::sep_chk(k[word.size()]) != 1) continue;
    // (Where named, the name follows the word: "(* banked f)(int)".)
    const char* after = blanks(k + word.size());
    const char* name_end = after;
    while (named && *name_end != '\0' && ctc::sep_chk(*name_end) == 0) ++name_end;
    if (*after == ')' || (name_end != after && *blanks(name_end) == ')')) {
      own = stars > 1 ? kind : holds_bank(kind) ? pointer_kind_id::banked_code : pointer_kind_id::code;
      k = after;
      break;
    }
  }
  if (named) {
    while (*k != '\0' && ctc::sep_chk(*k) == 0) ++k;
    k = blanks(k);
  }
  if (*k != ')') return nullptr;
  if (banked_elements != nullptr) *banked_elements = banked;
  if (own_kind != nullptr) *own_kind = own;
  k = blanks(k + 1);
  if (*k != '(') return nullptr;
  int depth = 0;
  for (; *k != '\0' && *k != ';' && *k != '{' && *k != '}'; ++k) {
    if (*k == '(') ++depth;
    else if (*k == ')' && --depth == 0) return blanks(k + 1);
  }
  return nullptr;
}

bool single_function_pointer_type(const char* c, bool named) {
  if (function_pointer_type_end(c, nullptr, nullptr, named) == nullptr) return false;
  bool banked = false;
  return *past_group_kind_word(past_star_qualifiers(group_star_end(c)), banked) != '*';
}

namespace {

// The declarator of returned_function_pointer_type_end, `depth` groups inside the outermost:
// one whose inner declarator is itself such a declarator is read too, as deep as a declarator's
// groups go.
const char* returned_type_end(const char* c, const char** own, const char** returned, std::vector<const char*>* then,
                              int depth, bool named, bool* banked_own) {
  const char* const k = group_star_end(c);
  if (k == nullptr) return nullptr;
  const char* inner = after_blanks(k);
  const char* inner_returned = nullptr;
  std::vector<const char*> inner_then;
  const char* inner_end = nullptr;
  const bool single = single_function_pointer_type(inner, named);
  if (single) {
    known_kind own_kind;
    inner_end = function_pointer_type_end(inner, nullptr, &own_kind, named);
    if (banked_own != nullptr && own_kind) *banked_own = holds_bank(*own_kind);
  }
  // "(*(*(*)(char))(long))(int)": the inner declarator is itself one of these, whose functions'
  // pointer returns one of the outer types.
  else if (depth + 1 < returning_group_depth) {
    inner_end = returned_type_end(inner, own, &inner_returned, &inner_then, depth + 1, named, banked_own);
  }
  if (inner_end == nullptr || *inner_end != ')') return nullptr;
  const char* types = after_blanks(inner_end + 1);
  if (*types != '(') return nullptr;
  const char* types_close = closing_parenthesis(types);
  if (types_close == nullptr) return nullptr;
  if (!single) {
    if (returned != nullptr) *returned = inner_returned;
    inner_then.push_back(types + 1);
    if (then != nullptr) *then = std::move(inner_then);
  } else {
    if (own != nullptr) {
      const char* list = after_blanks(inner + 1);
      while (*list != '(') ++list;
      *own = list + 1;
    }
    if (returned != nullptr) *returned = types + 1;
    if (then != nullptr) then->clear();
  }
  return after_blanks(types_close + 1);
}

}  // namespace

const char* returned_function_pointer_type_end(const char* c, const char** own, const char** returned,
                                               std::vector<const char*>* then, bool named, bool* banked_own) {
  return returned_type_end(c, own, returned, then, 0, named, banked_own);
}

const char* returning_function_pointers_type_end(const char* c, const char** own, const char** returned,
                                                 bool* banked_elements, bool named) {
  const auto blanks = after_blanks;
  const char* k = group_star_end(c);
  if (k == nullptr) return nullptr;
  bool banked = false;
  k = past_group_kind_word(blanks(k), banked);
  if (*k != '*') return nullptr;
  const char* inner = blanks(k + 1);
  if (!single_function_pointer_type(inner, named)) return nullptr;
  const char* inner_end = function_pointer_type_end(inner, nullptr, nullptr, named);
  if (inner_end == nullptr || *inner_end != ')') return nullptr;
  const char* types = blanks(inner_end + 1);
  if (*types != '(') return nullptr;
  const char* types_close = closing_parenthesis(types);
  if (types_close == nullptr) return nullptr;
  if (own != nullptr) {
    const char* list = blanks(inner + 1);
    while (*list != '(') ++list;
    *own = list + 1;
  }
  if (returned != nullptr) *returned = types + 1;
  if (banked_elements != nullptr) *banked_elements = banked;
  return blanks(types_close + 1);
}

const char* function_pointer_rows_type_end(const char* c, const char** rows, const char** own, const char** returned,
                                           bool named) {
  // ("(*" twice: the pointer, then the group its rows follow.)
  const char* const group = group_star_end(c);
  const char* const group_star = group != nullptr ? group_star_end(group) : nullptr;
  if (group_star == nullptr) return nullptr;
  const char* const inner = after_blanks(group_star);
  const char* inner_end = inner;
  const char* own_list = nullptr;
  if (*inner == '(') {
    // "(*(*(*)(int))[2])(int)": the group holds a pointer to functions, of its own list.
    if (!single_function_pointer_type(inner, named)) return nullptr;
    inner_end = function_pointer_type_end(inner, nullptr, nullptr, named);
    if (inner_end == nullptr) return nullptr;
    own_list = after_blanks(inner + 1);
    while (*own_list != '(') ++own_list;
    ++own_list;
  } else if (named) {
    while (*inner_end != '\0' && ctc::sep_chk(*inner_end) == 0) ++inner_end;
    inner_end = after_blanks(inner_end);
  }
  if (*inner_end != ')') return nullptr;
  const char* const first_row = after_blanks(inner_end + 1);
  const char* const k = past_dimensions(first_row);
  if (k == nullptr) return nullptr;
  if (k == first_row || *k != ')') return nullptr;
  const char* const types = after_blanks(k + 1);
  const char* const types_close = *types == '(' ? closing_parenthesis(types) : nullptr;
  if (types_close == nullptr) return nullptr;
  if (rows != nullptr) *rows = first_row;
  if (own != nullptr) *own = own_list;
  if (returned != nullptr) *returned = types + 1;
  return after_blanks(types_close + 1);
}

const char* row_returning_function_pointer_type_end(const char* c, const char** rows, const char** own, bool named,
                                                    int* stars) {
  const char* group = group_star_end(c);
  if (group == nullptr) return nullptr;
  // ("(**(*)(int))[4]": the functions return a pointer to pointers to rows.)
  group = after_blanks(group);
  const bool two = *group == '*';
  if (two) ++group;
  const char* const inner = after_blanks(group);
  if (!single_function_pointer_type(inner, named)) return nullptr;
  const char* const inner_end = function_pointer_type_end(inner, nullptr, nullptr, named);
  if (inner_end == nullptr || *inner_end != ')') return nullptr;
  const char* const first_row = after_blanks(inner_end + 1);
  const char* const k = past_dimensions(first_row);
  if (k == nullptr) return nullptr;
  if (k == first_row) return nullptr;
  if (rows != nullptr) *rows = first_row;
  if (stars != nullptr) *stars = two ? 2 : 1;
  if (own != nullptr) {
    const char* list = after_blanks(inner + 1);
    while (*list != '(') ++list;
    *own = list + 1;
  }
  return k;
}

bool read_row_type(Parser& p, const char*& c, row_shape& rows) {
  row_shape levels;
  const char* k = row_type_dimensions(c, &levels);
  if (k == nullptr) return false;
  if (!read_rows(p, k, rows)) return false;
  rows.stars = levels.stars;
  rows.inner = levels.inner;
  rows.own = levels.own;
  c = k;
  return true;
}

bool read_rows(Parser& p, const char*& c, row_shape& rows) {
  const auto blanks = after_blanks;
  const char* k = c;
  rows = row_shape{};
  while (*k == '[') {
    const char* close = closing_bracket(k);
    if (*close != ']') {
      report(p.diag, msg::missing_bracket);
      return false;
    }
    if (rows.count + 1 >= static_cast<int>(max_dimensions)) {
      report(p.diag, msg::dimension_count_exceeded);
      return false;
    }
    const int errors = error_count();
    std::uint32_t value = evaluate_text(p, std::string(k + 1, close));
    if (error_count() == errors && (value == 0 || value > largest_dimension)) {
      report(p.diag, msg::array_size);
      value = 1;
    }
    rows.dims[static_cast<std::size_t>(rows.count++)] = value;
    k = blanks(close + 1);
  }
  c = k;
  return true;
}

void give_function_pointer_pointer_shape(symbol_entry& e) {
  e.sy_dims = {};
  e.sy_dim_count = 1;
  e.sy_kind |= kind::pointer;
}

void give_shaped_elements(symbol_entry& e, const row_shape& rows) {
  e.sy_shaped_elements = true;
  e.sy_element_row_count = static_cast<std::uint8_t>(std::min<int>(rows.count, static_cast<int>(max_dimensions) - 1));
  e.sy_element_rows = {};
  for (int i = 0; i < e.sy_element_row_count; ++i) {
    e.sy_element_rows[static_cast<std::size_t>(i)] = rows.dims[static_cast<std::size_t>(i)];
  }
  e.sy_indirection = static_cast<std::int8_t>(e.sy_indirection + e.sy_element_row_count);
}

void give_returned_shape(symbol_entry& e, int levels_above_two) {
  give_shaped_elements(e, row_shape{});
  e.sy_shaped_depth = static_cast<std::uint8_t>(levels_above_two - 1);
}

void give_element_shape(symbol_entry& e) {
  e.sy_dims = {};
  if (e.sy_element_row_pointers) {
    // A pointer to pointers to arrays: its elements keep the rows.
    e.sy_dim_count = 1;
    e.sy_kind = static_cast<std::uint8_t>((e.sy_kind & ~kind::array) | kind::pointer);
    e.sy_element_row_pointers = false;
    return;
  }
  for (int i = 0; i < e.sy_element_row_count; ++i) {
    e.sy_dims[static_cast<std::size_t>(i) + 1] = e.sy_element_rows[static_cast<std::size_t>(i)];
  }
  e.sy_dim_count = static_cast<std::uint8_t>(e.sy_element_row_count + 1);
  e.sy_kind = static_cast<std::uint8_t>((e.sy_kind & ~kind::array) | kind::pointer);
  // (An element of a deeper one is shaped in turn.)
  e.sy_shaped_elements = e.sy_shaped_depth > 0;
  if (e.sy_shaped_depth > 0) --e.sy_shaped_depth;
  e.sy_element_row_count = 0;
  e.sy_element_rows = {};
}

row_shape returned_row_shape(const std::vector<std::uint32_t>& rows, int stars) {
  row_shape shape;
  shape.stars = stars;
  shape.count = static_cast<int>(std::min(rows.size(), max_dimensions - 1));
  for (int i = 0; i < shape.count; ++i) shape.dims[static_cast<std::size_t>(i)] = rows[static_cast<std::size_t>(i)];
  return shape;
}

void give_returned_rows(symbol_entry& f, const row_shape& rows) {
  if (rows.count == 0) return;
  f.sy_dims = {};
  if (rows.stars == 2) {
    // A pointer to pointers to arrays: a first dimension left open, its elements shaped by the
    // rows, as one declared alone.
    f.sy_dim_count = 1;
    give_shaped_elements(f, rows);
    return;
  }
  for (int i = 0; i < rows.count; ++i) f.sy_dims[static_cast<std::size_t>(i) + 1] = rows.dims[static_cast<std::size_t>(i)];
  f.sy_dim_count = static_cast<std::uint8_t>(rows.count + 1);
  f.sy_indirection = static_cast<std::int8_t>(f.sy_indirection + rows.count);
}

void give_called_rows(symbol_entry& e, const row_shape& rows) {
  if (e.sy_shaped_elements) return;
  const int count = std::min(rows.count, static_cast<int>(max_dimensions) - 1);
  e.sy_element_row_count = static_cast<std::uint8_t>(count);
  e.sy_element_rows = {};
  std::copy_n(rows.dims.begin(), count, e.sy_element_rows.begin());
  e.sy_called_row_stars = static_cast<std::uint8_t>(rows.stars);
}

bool has_called_rows(const symbol_entry& e) {
  return (e.sy_kind & kind::function_pointer) != 0 && !e.sy_shaped_elements && e.sy_element_row_count != 0;
}

void take_called_rows(symbol_entry& value) {
  if (!has_called_rows(value)) return;
  row_shape shape;
  shape.count = value.sy_element_row_count;
  shape.stars = value.sy_called_row_stars;
  std::copy_n(value.sy_element_rows.begin(), shape.count, shape.dims.begin());
  value.sy_element_row_count = 0;
  value.sy_element_rows = {};
  value.sy_called_row_stars = 1;
  give_returned_rows(value, shape);
}

void give_function_pointer_rows(symbol_entry& e, const row_shape& rows) {
  const int own = e.sy_indirection;
  const known_kind own_kind = e.sy_level_kinds.at(own);
  give_rows(e, rows);
  if (own < 1 || own > static_cast<int>(max_kind_levels) || !own_kind) return;
  e.sy_level_kinds.by_level[static_cast<std::size_t>(own - 1)] = 0;
  e.sy_level_kinds.set(e.sy_indirection, *own_kind);
}

void give_row_type(symbol_entry& e, const symbol_entry& type) {
  const int rows = std::min<int>(type.sy_dim_count, static_cast<int>(max_dimensions));
  for (int i = 0; i < rows; ++i) e.sy_dims[static_cast<std::size_t>(i)] = type.sy_dims[static_cast<std::size_t>(i)];
  e.sy_dim_count = static_cast<std::uint8_t>(rows);
  e.sy_indirection = static_cast<std::int8_t>(e.sy_indirection + rows - 1);
}

bool take_array_pointer_pointer(Parser& p, bool& table) {
  const char* c = p.cursor();
  if (*c != '(') return false;
  const char* first_star = after_blanks(c + 1);
  if (*first_star != '*') return false;
  const char* second_star = after_blanks(first_star + 1);
  for (std::string_view word : {"banked", "near"}) {
    if (text_starts_with(second_star, word) && ctc::sep_chk(second_star[word.size()]) == 1) {
      second_star = after_blanks(second_star + word.size());
    }
  }
  // (names_array_pointer reads "*name)[" from the star before it.)
  if (*second_star != '*') return false;
  table = names_array_pointer_table(second_star - 1);
  if (!table && !names_array_pointer(second_star - 1)) return false;
  DeclState& d = p.decl;
  enter_array_pointer(p);
  take_inner_kind_word(p, d.row_pointer_word, 1);
  ++p.cursor();
  p.skip_blanks();
  d.pointer_levels += 2;
  d.pointer_decl_flag = true;
  return true;
}

void give_row_pointer_levels(Parser& p, symbol_entry& e, int rows) {
  const DeclState& d = p.decl;
  const int below = d.pointer_levels - 2;
  if (rows == 0 || below < 0 || below >= static_cast<int>(max_kind_levels)) return;
  const Options& o = p.opt;
  const kind_model model = o.kinds();
  const known_kind word = d.row_pointer_word.at(1);
  const pointer_kind_id inner = word ? *word : plain_pointer_kind(model);
  e.sy_level_kinds.by_level[static_cast<std::size_t>(below)] = 0;
  e.sy_level_kinds.set(below + rows + 1, inner);
}

void blank_rows_text(Parser& p, const char* name) {
  const char* k = name;
  while (*k != '\0' && ctc::sep_chk(*k) == 0) ++k;
  for (; k < p.cursor(); ++k) {
    if (*k != '\n') *p.io.writable(k) = ' ';
  }
}

int parse_declarators(Parser& p) {
  DeclState& d = p.decl;
  SymbolTable& t = p.sym;
  const char*& c = p.cursor();
  if (d.in_struct_flag || d.extern_flag || d.static_flag || t.param_decl_flag) d.register_request_flag = false;
  const char* first_position = nullptr;
  int first_line = 0;
  p.init.local_initializers.clear();
  // A typedef declaration, or one whose type is a type name's: each declarator takes it on.
  const typedef_declaration typedef_state = take_typedef_declaration(p);
  own_kind_words own_words;
  for (;;) {
    // (The words behind the last declarator's star were its own.)
    drop_own_kind_words(p, own_words);
    if (const int taken = typedef_declarator(p, typedef_state); taken != 0) {
      if (taken == 1) continue;
      break;
    }
    d.returns_function_pointer = d.returns_function_pointers = false;
    d.returns_function_pointer_pointers = 0;
    d.returned_pointer_parameters.clear();
    d.returned_callable_parameters.clear();
    d.returned_rows.clear();
    d.returned_row_stars = 1;
    // No register variables in this target: a request is never granted.
    d.register_request_flag = false;
    clear_name_area(t);
    d.pointer_levels = 0;
    d.inner_level_kinds = d.row_pointer_word = level_kinds{};
    // (A type name's form names the result for each declarator itself.)
    if (!typedef_state.form_pending) d.banked_result_below = false;
    d.banked_result_word = d.banked_word_behind_function_star = false;
    d.pointer_decl_flag = d.function_pointer_flag = d.single_code_pointer = d.banked_data_kind_only = false;
    d.banked_word_behind_last_star = d.const_object_flag = false;
    d.array_element_count = 0;
    d.redeclared = nullptr;
    d.text_buffer.clear();
    d.dim_empty.fill(false);
    d.returned_group_close = d.returned_group_end = nullptr;
    if (take_word(p, "far")) d.far_function_flag = true;
    else if (take_word(p, "near")) d.near_function_flag = true;
    drop_declarator_parentheses(p);
    while (*c == '*') {
      ++d.pointer_levels;
      d.pointer_decl_flag = true;
      ++c;
      p.skip_blanks();
      // (Only the qualifier behind the last star is the object's own.)
      d.const_object_flag = skip_pointer_qualifiers(p);
      take_inner_kind_word(p, d.inner_level_kinds, d.pointer_levels);
      if (take_result_kind_word(p)) d.banked_result_below = true;
      drop_declarator_parentheses(p);
    }
    // "(*name(parameters))(types)", "(*(*name)(parameters))(types)" and the like: read from
    // the inner declarator.
    const group_shape group = enter_declarator_group(p, true);
    const bool returned_group = group == group_shape::pointer_to_functions;
    // "(*name)[n]": a pointer to arrays of n, read as a pointer here and given its rows after
    // its storage is defined.
    // "(**name)[n]" a pointer to pointers to arrays, "(**name[m])[n]" a table of them.
    bool row_pointer_table = false;
    const bool array_pointer_table = group == group_shape::none && take_array_pointer_table(p);
    const bool array_pointer_pointer =
        group == group_shape::none && !array_pointer_table && take_array_pointer_pointer(p, row_pointer_table);
    // (A table of either has its own dimensions before the ')' and the rows.)
    const bool rows_table = array_pointer_table || row_pointer_table;
    const bool array_pointer =
        array_pointer_table || array_pointer_pointer || (group == group_shape::none && take_array_pointer(p));
    bool function_pointer_pointer = false;
    bool function_pointer_pointer_pointer = false;
    // "int (* const ops[3])(int)": the function pointers declared are constants, as those of
    // "const handler ops[3]" are (a "const" between two stars qualifies the pointers reached).
    bool const_behind_group_star = false;
    // "(*(*name)[n])(types)": a pointer to arrays of function pointers.
    bool function_pointer_rows = false;
    int group_stars = 0;
    if (!array_pointer && *c == '(') {
      d.pointer_decl_flag = false;
      d.function_pointer_flag = true;
      ++c;
      p.skip_blanks();
      if (*c == '*') ++c;
      else report(p.diag, msg::syntax_error);
      // The stars before the '(' are the levels of the pointer the function returns: a call
      // through the pointer takes its own level away and leaves those.
      d.pointer_levels = 1 + d.pointer_levels;
      group_stars = 1;
      p.skip_blanks();
      // A kind word between the stars of a pointer to function pointers ("int (* banked
      // *t)(int)") names the function pointers it points to; a qualifier there ("int (*const
      // *t)(int)") qualifies them and is not checked, as after any other star.
      const_behind_group_star = skip_pointer_qualifiers(p);
      take_inner_kind_word(p, d.inner_level_kinds, d.pointer_levels);
      if (skip_pointer_qualifiers(p)) const_behind_group_star = true;
      // "(* banked (*name)[n])(types)": the word names the function pointers in the rows.
      for (std::string_view word : {"banked", "far"}) {
        if (!text_starts_with(c, word) || ctc::sep_chk(c[word.size()]) != 1) continue;
        const char* rows_group = after_blanks(c + word.size());
        if (*rows_group != '(' || !names_array_pointer(rows_group)) continue;
        d.inner_level_kinds.set(d.pointer_levels, pointer_kind_id::banked_data);
        c = rows_group;
        break;
      }
      if (*c == '(' && names_array_pointer(c)) {
        // "(*(*name)[n])": its storage is a pointer to the function pointers, as for "(**pp)",
        // and its rows are given once that is defined, as a pointer to arrays has them.
        enter_array_pointer(p);
        ++d.pointer_levels;
        ++group_stars;
        function_pointer_pointer = function_pointer_rows = true;
        d.pointer_decl_flag = true;
      } else if (*c == '*') {
        // "(**pp)": a pointer to pointers to functions, one level more; it is given the shape of
        // an array parameter of them once its storage (a pointer's) is defined. Its storage
        // and initial value are a data pointer's.
        ++d.pointer_levels;
        ++group_stars;
        function_pointer_pointer = true;
        d.pointer_decl_flag = true;
        ++c;
        p.skip_blanks();
      }
      while (*c == '*' && function_pointer_pointer) {
        // "(***ppp)": a pointer to pointers to function pointers ("&ftab[1]" of a table of
        // pointers to function pointers), shaped as an array parameter of such pointers; each
        // further star one level more ("(****pppp)", "&tab3[1]" of a table of "(***)" ones).
        ++d.pointer_levels;
        ++group_stars;
        function_pointer_pointer_pointer = true;
        ++c;
        p.skip_blanks();
      }
    }
    // A kind word after the stars names the pointer's kind, as before the type; behind a
    // function's result, that of the pointer it returns.
    if (d.pointer_decl_flag && !d.function_pointer_flag) take_function_result_word(p);
    own_words.before = kind_word_flags_of(p);
    const bool kind_word = d.pointer_decl_flag && take_marking_words(p);
    for (std::string_view w : {"far", "near", "banked", "const"}) {
      if (kind_word) break;
      if (take_word(p, w)) {
        if (w == "const") const_behind_group_star = true;
        const bool banked_word = w == "banked" || w == "far";
        if (!d.pointer_decl_flag && !d.function_pointer_flag && w == "far") d.far_function_flag = true;
        if (!d.pointer_decl_flag && w == "near") d.near_function_flag = true;
        // "int (* banked tab[2])(int)", "char *(* far f)(int)": the word names the function
        // pointers declared, three-byte banked ones, as a banked word before the type does.
        if (!d.pointer_decl_flag && d.function_pointer_flag && banked_word) d.banked_word_behind_function_star = true;
        if (!d.pointer_decl_flag && d.function_pointer_flag && banked_word && !d.banked_decl_flag) {
          d.banked_decl_flag = true;
          // (Of a table: "int (* banked tab[2])(int)".)
          const char* k = p.cursor();
          while (*k == ' ' || *k == '\t') ++k;
          while (*k != '\0' && ctc::sep_chk(*k) == 0) ++k;
          while (*k == ' ' || *k == '\t') ++k;
          d.banked_code_kind_only = *k == '[';
        }
        break;
      }
    }
    if (const_behind_group_star && d.function_pointer_flag && !d.pointer_decl_flag) d.const_flag = true;
    // "char * const p", "char * far const p": the data pointer declared is a constant; a star
    // of a function pointer's group ("char *(*f)(int)") leaves the result's qualifiers behind.
    if (d.function_pointer_flag) d.const_object_flag = false;
    else if (const_behind_group_star) d.const_object_flag = true;
    own_words.after = kind_word_flags_of(p);
    d.banked_word_behind_last_star =
        d.pointer_decl_flag && !d.function_pointer_flag && own_words.after.banked && !own_words.before.banked;
    if (first_position == nullptr) {
      first_position = c;
      first_line = p.diag.line_number;
    }
    const char* name_start = c;
    const int name_line = p.diag.line_number;
    std::string name(1, prefix_c_name);
    while (*c != '\0' && ctc::sep_chk(*c) == 0) {
      if (name.size() < symbol_name_size) name += *c;
      ++c;
    }
    {
      const char* here = c;
      c = name_start;
      p.kw.keyword_probe = true;
      const bool reserved = match_keyword(p) == 1;
      p.kw.keyword_probe = false;
      // (A type name may be declared again as an object in an inner block, which hides it.)
      c = here;
      if (reserved && typedef_name_at(p, name_start) == nullptr) report(p.diag, msg::reserved_keyword, {name});
    }
    // A member without a name: a bit field that only takes room ("unsigned : 2;", "int : 0;").
    const bool unnamed_field = d.in_struct_flag && c == name_start && *c == ':' && d.pointer_levels == 0;
    if (c == name_start && *c != '(' && !unnamed_field) {
      // No name where one must stand.
      report(p.diag, msg::syntax_error);
      skip_line(p);
      end_declaration(p);
      return 1;
    }
    skip_spaces(p);
    if ((array_pointer && !rows_table) || function_pointer_rows) leave_array_pointer(p);
    if (unnamed_field) {
      if (define_unnamed_bit_field(p) != 0) {
        end_declaration(p);
        return 1;
      }
    } else if (*c == '(' && !d.function_pointer_flag) {
      ++c;
      const char* parameters = c;
      skip_parenthesised(p);
      p.skip_blanks();
      // (A definition's header steps over the group again after its list.)
      const char* const group_close = d.returned_group_close;
      const char* const group_end = d.returned_group_end;
      if (!leave_declarator_group(p)) report(p.diag, msg::syntax_error);
      if (*c == ';' || *c == ',') {
        if (declare_function(p, name, parameters) != 0) {
          end_declaration(p);
          return 1;
        }
      } else {
        // A function definition: the header is read next, from its name.
        d.func_def_pending = true;
        d.ret_class = d.base_class;
        d.ret_is_pointer = d.pointer_decl_flag;
        d.ret_levels = d.pointer_levels;
        d.ret_function_pointer = d.returns_function_pointer;
        d.ret_function_pointers = d.returns_function_pointers;
        d.ret_function_pointer_pointers = d.returns_function_pointer_pointers;
        d.ret_pointer_parameters = d.returned_pointer_parameters;
        d.ret_callable_parameters = d.returned_callable_parameters;
        d.ret_rows = d.returned_rows;
        d.ret_row_stars = d.returned_row_stars;
        d.ret_group_close = group_close;
        d.ret_group_end = group_end;
        d.ret_unsigned = d.unsigned_flag;
        d.ret_static = d.static_flag;
        d.ret_banked_pointer = returns_banked_pointer(d);
        d.ret_level_kinds = result_level_kinds(p, d.ret_banked_pointer);
        d.ret_banked = p.opt.large_code_flag ? true : d.banked_decl_flag && !returns_typedef_banked_pointer(d);
        c = name_start;
        p.diag.line_number = first_line;
        d.unsigned_flag = false;
        d.extern_function_flag = d.extern_flag;
        d.extern_flag = d.banked_decl_flag = d.pointer_decl_flag = d.static_flag = d.volatile_flag = false;
        // The result's "const" names its own type: the parameters read with the header are
        // declared by their own words ("const int f(near int *k)" keeps k a near pointer).
        d.const_flag = false;
        if (d.near_decl_flag) p.opt.internal_flag = p.opt.internal_default;
        d.near_decl_flag = false;
        return 0;
      }
    } else {
      const bool fp = d.function_pointer_flag;
      // (A table's dimensions follow its name.)
      d.single_code_pointer = fp && !d.pointer_decl_flag && !d.in_struct_flag && !t.param_decl_flag && *c != '[' &&
                              (!p.stmt.in_function_flag || d.static_flag || d.extern_flag);
      d.banked_data_kind_only = banked_word_names_data_kind(p, own_words);
      symbol_entry* e = d.in_struct_flag ? add_member(p, name) : object_entry(p, name);
      if (e == nullptr) {
        end_declaration(p);
        return 1;
      }
      t.new_symbol = e;
      if (d.in_struct_flag) type_member(p, *e);
      else type_object(p, *e);
      const Options& o = p.opt;
      int dims = 0;
      int table_dims = 0;
      if (!read_table_dimensions(p, *e, rows_table, dims, table_dims)) {
        end_declaration(p);
        return 1;
      }
      // The rows of a pointer to arrays: kept aside while its storage (a pointer) is defined.
      row_shape rows;
      if (array_pointer || function_pointer_rows) rows = take_rows(p, *e, dims, table_dims);
      d.object_rows.assign(rows.dims.begin(), rows.dims.begin() + rows.count);
      e->sy_indirection = static_cast<std::int8_t>(d.pointer_levels + dims);
      e->sy_dim_count = static_cast<std::uint8_t>(dims);
      // A table of pointers to function pointers or to arrays keeps its dimensions: its storage
      // and initializer are a table of data pointers.
      if (rows_table || (function_pointer_pointer && dims != 0)) give_shaped_elements(*e, rows);
      e->sy_element_row_pointers = row_pointer_table;
      if (constant_area_scalar(p, dims) &&
          (d.extern_flag ||
           (d.redeclared != nullptr && (d.redeclared_before.sy_place_flags & place_flag::banked) == 0))) {
        e->sy_place_flags &= static_cast<std::uint8_t>(~place_flag::banked);
      }
      if (t.param_decl_flag && dims != 0) place_array_parameter(p, *e);
      give_level_kinds(p, *e, array_pointer ? rows.count : 0);
      if (array_pointer_pointer) give_row_pointer_levels(p, *e, rows.count);
      if (d.redeclared != nullptr) {
        const symbol_entry& before = d.redeclared_before;
        if (!repeats_type(p, before, *e, dims)) {
          // The first declaration stands; the rest of the declarator completes an entry
          // outside the table.
          report(p.diag, msg::redefinition_of_symbol, {name});
          d.scratch_entry = *e;
          *d.redeclared = before;
          e = &d.scratch_entry;
          t.new_symbol = e;
        } else {
          // A size written once stays (extern int a[]; int a[5]; and the other way round).
          for (std::size_t i = 0; i < static_cast<std::size_t>(dims); ++i) {
            if (e->sy_dims[i] == 0) e->sy_dims[i] = before.sy_dims[i];
          }
        }
        d.redeclared = nullptr;
      }
      const bool structure_member =
          d.in_struct_flag && (p.structs.member_tag != nullptr || p.structs.member_forward_row >= 0);
      if (structure_member) type_structure_member(p, *e);
      if (dims != 0) array_fits(p, *e, dims, element_size(p, *e));
      if (fp) {
        if (*c != ')') {
          report(p.diag, msg::syntax_error);
        } else {
          ++c;
          p.skip_blanks();
          if (*c != '(') {
            report(p.diag, msg::syntax_error);
          } else {
            // The parameter types of a pointer to function (an object, a member or a
            // parameter) are read as a prototype's, so that a call through it converts its
            // arguments (a char goes in its register cell as the function expects).
            const char* parameters = c + 1;
            if (prototype_list(parameters) && static_cast<int>(d.func_name_stack.size()) + 1 < max_function_names) {
              d.func_name_stack.push_back(pending_list(e, parameters));
            }
            ++c;
            skip_parenthesised(p);
            p.skip_blanks();
            if (returned_group) {
              if (!leave_declarator_group(p)) report(p.diag, msg::syntax_error);
              // What a call through it leaves is a pointer to function of those types (to function
              // pointers of them, "(**(*name)(parameters))(types)"), or a pointer to rows
              // ("(*(*name)(parameters))[rows]", given its rows below).
              const bool returns_callable = d.returns_function_pointer || d.returns_function_pointers;
              if (returns_callable) {
                (d.returns_function_pointers ? e->sy_returns_function_pointers : e->sy_returns_function_pointer) = true;
              }
              if (returns_callable && static_cast<int>(d.func_name_stack.size()) + 1 < max_function_names) {
                // (Its holder is entered in the table: the entry defined next stays this one.)
                pend_returned_pointer_prototype(p, *e, d.returned_pointer_parameters, d.returned_callable_parameters);
                t.new_symbol = e;
              }
              p.skip_blanks();
            }
          }
        }
      }
      const bool to_object = !p.stmt.in_function_flag || d.in_struct_flag || d.static_flag || d.extern_flag;
      // The function pointers a pointer to them points to are of their kind before its
      // initializer meets them ("handler *hp = keymap;"); its own level is given again below,
      // once its place is known.
      if (function_pointer_pointer_pointer && dims != 0) {
        give_function_pointer_pointer_pointer_levels(p, *e, group_stars, dims, d.inner_level_kinds);
      } else if (function_pointer_pointer && !function_pointer_pointer_pointer) {
        give_function_pointer_pointer_levels(p, *e, d.inner_level_kinds);
      }
      bool defined = false;
      bool local_init = false;
      const int r = to_object ? define_object(p) : define_local(p, local_init, defined);
      d.object_rows.clear();
      if (r != 0) {
        end_declaration(p);
        return 1;
      }
      const bool member = d.in_struct_flag;
      if (p.stmt.in_function_flag && !member && !d.extern_flag && !defined) {
        ++d.block_local_count;
        d.local_list.push_back(e);
      }
      if (member && t.current_struct != nullptr) ++t.current_struct->sy_member_count;
      if (!p.stmt.in_function_flag && !member && !d.static_flag && !d.extern_flag) {
        e->sy_link_flags |= link_flag::public_definition;
      }
      const bool defined_here = !member && storage_written(p, *e);
      if (d.extern_flag && !member && !defined_here) mark_external(p, *e);
      if (d.pointer_decl_flag) e->sy_kind |= kind::pointer;
      if (d.const_flag) e->sy_qual_flags |= qual_flag::is_const;
      if (d.volatile_flag) e->sy_place_flags |= place_flag::is_volatile;
      if (d.user_section_code != 0) {
        mark_user_section(p, *e);
        // A pointer kept in a section with banks holds the three bytes its banked accesses move.
        const int outer = d.pointer_levels + (array_pointer ? rows.count : 0);
        if ((e->sy_place_flags & place_flag::banked) != 0 && e->sy_level_kinds.at(outer)) {
          keep_whole_in_section(*e, outer);
        }
        // A pointer to function kept there (or a table of them) lies in the bank but holds the
        // code pointer of its declaration: two bytes where code is not banked.
        if (fp && !d.pointer_decl_flag && (e->sy_place_flags & place_flag::banked) != 0) {
          keep_code_kind_in_section(p, *e, e->sy_indirection - (e->sy_shaped_elements ? 0 : dims));
        }
      }
      if (member) {
        if (t.current_struct != nullptr && (t.current_struct->sy_place_flags & place_flag::internal) != 0) {
          e->sy_place_flags |= place_flag::internal;
          if (fp) e->sy_place_flags |= place_flag::near_function;
        }
      } else if (!banked_word_places(p) && o.internal_flag && d.user_section_code == 0) {
        // (An object of a user section lies in that section, not among the internal data.)
        if (!d.constant_object() || (e->sy_kind & kind::frame_local) != 0) {
          e->sy_place_flags |= place_flag::internal;
          // (A banked code pointer there keeps its three bytes.)
          if (fp && !d.far_function_flag && !d.near_function_flag && (e->sy_place_flags & place_flag::banked) == 0) {
            e->sy_place_flags |= place_flag::near_function;
          }
        } else if (d.near_decl_flag) {
          e->sy_place_flags |= place_flag::internal;
        }
      }
      if (dims != 0 && (e->sy_struct_flags & struct_flag::argument) == 0) e->sy_kind |= kind::array;
      if (d.extern_flag) {
        for (int i = 1; i < dims; ++i) {
          if (e->sy_dims[static_cast<std::size_t>(i)] == 0) report(p.diag, msg::illegal_null_dimension);
        }
      }
      for (std::size_t i = static_cast<std::size_t>(dims); i < max_dimensions; ++i) e->sy_dims[i] = 0;
      if (p.init.local_aggregate_object == e) {
        defer_local_aggregate(p, *e);
        p.init.local_aggregate_object = nullptr;
      }
      // A repeated definition that wrote no storage has its information line at the one that did.
      const bool storage_skipped = to_object && !member && d.storage_skipped;
      d.storage_skipped = false;
      if (p.opt.debug_lines_flag && !d.struct_info_silent && !storage_skipped &&
          (e->sy_struct_flags & struct_flag::argument) == 0) {
        const std::string_view tag = structure_member ? std::string_view(p.structs.member_tag_name) : e->name();
        if (array_pointer || function_pointer_rows) {
          // A pointer to rows is described with its rows; a table of them as a table of
          // pointers.
          symbol_entry described = *e;
          if (rows_table) described.sy_indirection = static_cast<std::int8_t>(described.sy_indirection - rows.count);
          else if (!array_pointer_pointer) give_rows(described, rows);
          emit_symbol_info(p, described, tag);
        } else {
          emit_symbol_info(p, *e, tag);
        }
      }
      if (d.extern_flag && !member && !defined_here && (e->sy_place_flags & place_flag::banked) == 0 && !d.constant_object() &&
          o.internal_flag) {
        e->sy_link_flags |= link_flag::external_internal;
        // The file may still define it (extern int n; int n = 9;), also after a block's extern:
        // the end of the file declares it external only when it was not.
      }
      if (array_pointer && !array_pointer_table && !array_pointer_pointer) give_rows(*e, rows);
      if (array_pointer_pointer && !row_pointer_table) {
        // Shaped as an array parameter of pointers to arrays ("char (*tab[])[4]").
        give_function_pointer_pointer_shape(*e);
        give_shaped_elements(*e, rows);
      }
      give_function_pointer_group(p, *e, {.pointers = function_pointer_pointer,
                                          .pointers_to_pointers = function_pointer_pointer_pointer,
                                          .stars = group_stars, .dims = dims, .inner = d.inner_level_kinds});
      if (function_pointer_rows) give_function_pointer_rows(*e, rows);
      if (returned_group && !d.returned_rows.empty()) give_called_rows(*e, returned_row_shape(d.returned_rows, d.returned_row_stars));
      p.skip_blanks();
      if (*c == '=' && !to_object && !d.param_list_mode) {
        // An initialised local is declared now; its assignment is translated after the whole
        // declaration. A local array's initializer was refused: the declaration ends there.
        if (array_pointer && local_init) blank_rows_text(p, name_start);
        const bool deferred = local_init && defer_local_initializer(p, name_start, name_line, fp);
        if (!deferred) {
          if (!local_init) skip_initializer(p);
          p.init.local_initializers.clear();
          end_declaration(p);
          return 1;
        }
      }
    }
    const DeclaratorListStep step = after_declarator(p);
    if (step == DeclaratorListStep::next) continue;
    if (step == DeclaratorListStep::stop) {
      end_declaration(p);
      return 1;
    }
    break;
  }
  end_declaration(p);
  return 0;
}

DeclaratorListStep after_declarator(Parser& p) {
  const char*& c = p.cursor();
  p.skip_blanks();
  if (*c == ',' && !p.decl.param_list_mode) {
    ++c;
    if (!flush_declarator_records(p)) return DeclaratorListStep::stop;
    p.skip_blanks();
    return DeclaratorListStep::next;
  }
  if (!p.decl.param_list_mode) {
    if (*c == ';') {
      if (p.init.local_initializers.empty()) ++c;
      else translate_local_initializers(p);
    } else {
      report(p.diag, msg::missing_semicolon);
      p.init.local_initializers.clear();
      skip_line(p);
    }
  }
  return DeclaratorListStep::end;
}

bool read_table_dimensions(Parser& p, symbol_entry& e, bool array_pointer_table, int& dims, int& table_dims) {
  if (dimensions_of(p, e, dims) != 0) return false;
  // A table of pointers to arrays: its own dimensions, then the ')' and the rows.
  table_dims = array_pointer_table ? dims : 0;
  if (!array_pointer_table) return true;
  if (*p.cursor() != ')') {
    report(p.diag, msg::syntax_error);
    skip_line(p);
    return false;
  }
  leave_array_pointer(p);
  return dimensions_of(p, e, dims) == 0;
}

bool repeats_levels_and_dimensions(const symbol_entry& before, const symbol_entry& e, int levels, int dims) {
  if (before.sy_indirection - before.sy_dim_count != levels || before.sy_dim_count != dims) return false;
  for (std::size_t i = 0; i < static_cast<std::size_t>(dims) && i < max_dimensions; ++i) {
    if (before.sy_dims[i] != 0 && e.sy_dims[i] != 0 && before.sy_dims[i] != e.sy_dims[i]) return false;
  }
  return true;
}

bool flush_declarator_records(Parser& p) {
  PassIO& io = p.io;
  if (io.code_buffer.empty()) return true;  // the text stays with the records that follow
  io.source_text_end = p.cursor();
  flush_records(io, p.diag);
  io.source_text_start = p.cursor();
  return !io.system_error_flag;
}

namespace {

bool take_inner_word(Parser& p, std::string_view word) {
  const char* c = p.cursor();
  if (!text_starts_with(c, word) || ctc::sep_chk(c[word.size()]) != 1) return false;
  const char* k = c + word.size();
  while (*k == ' ' || *k == '\t') ++k;
  if (*k != '*') return false;
  p.cursor() = k;
  return true;
}

}  // namespace

bool take_inner_kind_word(Parser& p, level_kinds& inner, int level) {
  if (take_inner_word(p, "banked") || take_inner_word(p, "far")) inner.set(level, pointer_kind_id::banked_data);
  else if (take_inner_word(p, "near")) inner.set(level, pointer_kind_id::page_zero_data);
  else return false;
  return true;
}

kind_word_flags kind_word_flags_of(const Parser& p) {
  const DeclState& d = p.decl;
  return {d.banked_decl_flag,   d.near_decl_flag,    p.opt.internal_flag,
          d.near_function_flag, d.far_function_flag, d.banked_code_kind_only, d.const_flag};
}

void drop_own_kind_words(Parser& p, own_kind_words& words) {
  DeclState& d = p.decl;
  const kind_word_flags& was = words.before;
  const kind_word_flags& set = words.after;
  auto restore = [](bool& flag, bool before, bool after) {
    if (before != after && flag == after) flag = before;
  };
  restore(d.banked_decl_flag, was.banked, set.banked);
  restore(d.near_decl_flag, was.near, set.near);
  restore(p.opt.internal_flag, was.internal, set.internal);
  restore(d.near_function_flag, was.near_function, set.near_function);
  restore(d.far_function_flag, was.far_function, set.far_function);
  restore(d.banked_code_kind_only, was.code_kind_only, set.code_kind_only);
  restore(d.const_flag, was.is_const, set.is_const);
  words = {};
}

bool banked_word_names_data_kind(const Parser& p, const own_kind_words& words) {
  const DeclState& d = p.decl;
  const bool static_storage = !p.stmt.in_function_flag || d.static_flag || d.extern_flag;
  return words.after.banked && !words.before.banked && d.pointer_decl_flag && !d.function_pointer_flag &&
         !d.in_struct_flag && !p.sym.param_decl_flag && static_storage;
}

bool take_function_result_word(Parser& p) {
  bool banked = false;
  const char* name = past_result_kind_word(p.cursor(), banked);
  if (!banked) return false;
  p.cursor() = name;
  p.decl.banked_result_word = true;
  return true;
}

bool take_result_kind_word(Parser& p) {
  for (std::string_view word : {"banked", "far"}) {
    const char* c = p.cursor();
    if (!text_starts_with(c, word) || ctc::sep_chk(c[word.size()]) != 1) continue;
    const char* k = c + word.size();
    while (*k == ' ' || *k == '\t') ++k;
    if (*k != '(') return false;
    // Parentheses that only wrap what they hold go first ("banked (x)", "banked ((*f))(int)"):
    // what they held decides. Around a name they leave the word naming the pointer declared,
    // read with the name as in "char * banked x".
    p.cursor() = k;
    drop_declarator_parentheses(p);
    if (*p.cursor() != '(') {
      p.cursor() = c;
      return false;
    }
    return true;
  }
  return false;
}

void give_inner_kinds(level_kinds& kinds, const level_kinds& inner, int levels) {
  for (int level = 1; level < levels; ++level) {
    if (const known_kind k = inner.at(level)) kinds.set(level, *k);
  }
}

bool skip_pointer_qualifiers(Parser& p) {
  bool is_const = false;
  for (;;) {
    const char* c = p.cursor();
    std::size_t n = 0;
    if (text_starts_with(c, "const") && ctc::sep_chk(c[5]) == 1) n = 5;
    else if (text_starts_with(c, "volatile") && ctc::sep_chk(c[8]) == 1) n = 8;
    if (n == 0) return is_const;
    if (n == 5) is_const = true;
    p.cursor() = c + n;
    p.skip_blanks();
  }
}

bool take_tag_kind_words(Parser& p, bool& near, bool& far, bool& banked) {
  bool is_const = false;
  for (;;) {
    if (skip_pointer_qualifiers(p)) is_const = true;
    if (take_word(p, "near")) near = true;
    else if (take_word(p, "far")) far = true;
    else if (take_word(p, "banked")) banked = true;
    else return is_const;
  }
}

namespace {

// Parentheses around one name nest at most this deep.
constexpr int declarator_paren_depth = 16;

// One pair of parentheses of a declarator: where they stand, and whether stars stand right
// inside the '(' (a pointer's group: "(*p)", not "(p)" or "((*p))").
struct declarator_group {
  const char* open;
  const char* close;
  bool stars;
};

// Past the parenthesised declarator at `open`: '(' stars, a name or another such group (which
// rows or a parameter list may follow: "(*(*pm)[4])"), ')'. Where `abstract` (a type name's
// declarator), no name stands inside: a group then holds stars or another group. Its groups
// are added to `groups`, outermost first. Null when the text is no such group.
const char* past_declarator_group(const char* open, int depth, std::vector<declarator_group>& groups, bool abstract) {
  if (depth == declarator_paren_depth) return nullptr;
  const std::size_t mine = groups.size();
  groups.push_back({open, nullptr, false});
  const char* k = open + 1;
  auto blanks = [&k] {
    while (*k == ' ' || *k == '\t') ++k;
  };
  blanks();
  while (*k == '*') {
    groups[mine].stars = true;
    ++k;
    blanks();
    // A kind word behind a star names that pointer ("(*(* banked t))(int)"); it stays with it.
    for (const auto& [word, kind] : row_type_kind_words) {
      if (text_starts_with(k, word) && ctc::sep_chk(k[word.size()]) == 1) {
        k += word.size();
        blanks();
        break;
      }
    }
  }
  if (*k == '(') {
    k = past_declarator_group(k, depth + 1, groups, abstract);
    if (k == nullptr) return nullptr;
    // (What follows the inner group makes it a pointer to arrays or to functions.)
    for (blanks(); *k == '[' || *k == '('; blanks()) {
      const char* close = *k == '[' ? closing_bracket(k) : closing_parenthesis(k);
      if (close == nullptr || *close == '\0' || (*k == '[' && *close != ']')) return nullptr;
      k = close + 1;
    }
  } else if (abstract) {
    if (!groups[mine].stars) return nullptr;  // a parameter list, not a group
  } else {
    const bool name_start = (*k >= 'a' && *k <= 'z') || (*k >= 'A' && *k <= 'Z') || *k == '_';
    if (!name_start) return nullptr;  // no name inside
    while (*k != '\0' && ctc::sep_chk(*k) == 0) ++k;
    // The dimensions of an array named inside ("(*(tab[2]))(long)").
    for (blanks(); *k == '['; blanks()) {
      int open_rows = 0;
      do {
        if (*k == '\0' || *k == ';' || *k == '{') return nullptr;
        if (*k == '[') ++open_rows;
        else if (*k == ']') --open_rows;
        ++k;
      } while (open_rows > 0);
    }
  }
  blanks();
  if (*k != ')') return nullptr;
  groups[mine].close = k;
  return k + 1;
}

// The parentheses of the declarator group at the cursor that make no pointer to a function or
// to an array are blanked in the text (see drop_declarator_parentheses).
bool drop_group_parentheses(Parser& p, bool abstract) {
  const char* open = p.cursor();
  if (*open != '(') return false;
  std::vector<declarator_group> groups;
  const char* k = past_declarator_group(open, 0, groups, abstract);
  if (k == nullptr) return false;
  while (*k == ' ' || *k == '\t') ++k;
  // A group is needed where its stars make a pointer to the function or array that follows it
  // ("(*fp)(int)", "(*rows)[4]"); every other group only wraps what it holds ("((*fp))(int)",
  // "(*(fp))(int)"), and what follows it follows that. (An inner group followed by rows or a
  // list, "(*(*pm)[4])", is followed by those.)
  char follows = *k;
  bool dropped = false;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const declarator_group& g = groups[i];
    if (i != 0) {
      const char own = *after_blanks(g.close + 1);
      if (own != ')') follows = own;
    }
    if (g.stars && (follows == '(' || follows == '[')) {
      follows = ')';
      continue;
    }
    *p.io.writable(g.open) = ' ';
    *p.io.writable(g.close) = ' ';
    dropped = true;
  }
  if (!dropped) return false;
  p.skip_blanks();
  return true;
}

}  // namespace

bool drop_declarator_parentheses(Parser& p) { return drop_group_parentheses(p, false); }

bool drop_type_name_parentheses(Parser& p) { return drop_group_parentheses(p, true); }

bool array_fits(Parser& p, const symbol_entry& e, int dims, std::uint32_t element_size) {
  std::uint64_t bytes = element_size;
  for (int i = 0; i < dims && static_cast<std::size_t>(i) < max_dimensions; ++i) {
    const std::uint32_t n = e.sy_dims[static_cast<std::size_t>(i)];
    bytes *= n == 0 ? 1 : n;
    if (bytes > largest_object) {
      report(p.diag, msg::array_size);
      return false;
    }
  }
  return true;
}

bool defer_local_initializer(Parser& p, const char* name, int line, bool function_pointer) {
  const char*& c = p.cursor();
  const char* const equals = c;
  int depth = 0;
  char quote = 0;
  // A scalar's value in braces ("int y = { 8 };"): the value inside is assigned.
  const char* open = equals + 1;
  while (*open == ' ' || *open == '\t' || *open == '\n' || *open == '\r') ++open;
  const char* close = nullptr;
  if (*open != '{') open = nullptr;
  for (++c; *c != '\0'; ++c) {
    const char k = *c;
    if (quote != 0) {
      if (k == '\\' && c[1] != '\0') ++c;
      else if (k == quote || k == '\n') quote = 0;
    } else if (k == '"' || k == '\'') {
      quote = k;
    } else if (k == '{' && c == open) {
      // (the brace around the value)
    } else if (k == '}' && open != nullptr && close == nullptr && depth == 0) {
      close = c;
    } else if (k == '{' || k == '}' || (close != nullptr && k != ';' && k != ',' && k != ' ' && k != '\t' &&
                                        k != '\n' && k != '\r')) {
      // A braced list is no value an assignment can take.
      report(p.diag, msg::syntax_error);
      skip_initializer(p);
      return false;
    } else if (k == '(' || k == '[') {
      ++depth;
    } else if ((k == ')' || k == ']') && depth > 0) {
      --depth;
    } else if (k == ';' || (k == ',' && depth == 0)) {
      break;
    }
    if (k == '\n') ++p.diag.line_number;
  }
  if (open != nullptr && close == nullptr) {
    report(p.diag, msg::missing_right_brace);
    skip_initializer(p);
    return false;
  }
  local_initializer li{name, c, line, {}};
  if (open != nullptr) {
    // "name = value;", the braces left out ("name" runs up to the '=').
    li.assignment = with_type_names_written(p, std::string(name, open) + std::string(open + 1, close) + ";");
    if (function_pointer) {
      const char* n = name;
      while (*n != '\0' && ctc::sep_chk(*n) == 0) ++n;
      li.assignment = with_type_names_written(p, std::string(name, n) + " = " + std::string(open + 1, close) + ";");
    }
  } else if (!p.decl.typedef_forms.empty() && !function_pointer) {
    // Type names in the value are written out now: the text is read apart from the section.
    li.assignment = with_type_names_written(p, std::string(name, c) + ";");
  }
  if (function_pointer && open == nullptr) {
    // "name = value": the declarator's ")(list)" between them is no part of the assignment.
    const char* n = name;
    while (*n != '\0' && ctc::sep_chk(*n) == 0) ++n;
    li.assignment = with_type_names_written(p, std::string(name, n) + " " + std::string(equals, c) + ";");
  }
  p.init.local_initializers.push_back(std::move(li));
  if (open != nullptr && *c == '\0' && !p.io.end_of_input_flag) {
    // The closing brace ended the section: the ';' or ',' is in the next one. The assignments
    // still waiting in this section are copied first.
    for (local_initializer& waiting : p.init.local_initializers) {
      if (waiting.assignment.empty()) waiting.assignment = std::string(waiting.name, waiting.end) + ";";
    }
    flush_records(p.io, p.diag);
    read_section(p.io, p.diag);
    p.skip_blanks();
  }
  return true;
}

void translate_local_initializers(Parser& p) {
  const char* end = p.cursor();
  const int line = p.diag.line_number;
  std::vector<local_initializer> list;
  list.swap(p.init.local_initializers);
  void (*translate)(Parser&) = p.init.local_initializer_hook != nullptr ? p.init.local_initializer_hook : parse_expression;
  for (const local_initializer& li : list) {
    if (li.assignment.empty()) {
      *p.io.writable(li.end) = ';';
      p.cursor() = li.name;
      p.io.text_start = p.io.section_start();
    } else {
      // The assignment written out is a text of its own: nothing before it is read.
      p.cursor() = p.io.text_start = li.assignment.c_str();
    }
    p.diag.line_number = li.line;
    p.init.translating_local_initializers = true;
    translate(p);
    p.init.translating_local_initializers = false;
    // An array's elements are many assignments: their records leave before the buffer fills
    // (the declaration's source line goes with the last of them).
    if (p.io.code_buffer.size() > code_buffer_size / 2) {
      const bool source_records = p.io.source_records_flag;
      p.io.source_records_flag = false;
      flush_records(p.io, p.diag);
      p.io.source_records_flag = source_records;
    }
  }
  p.cursor() = end + 1;
  p.io.text_start = p.io.section_start();
  p.diag.line_number = line;
}

}  // namespace vccpa
