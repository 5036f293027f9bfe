// Reading one operand of an expression: type names after "(", string literals, character
// constants, numbers and names, each made an operand entry and a leaf of the parse tree.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "ctc_core/ctc_core.h"
#include "parser/declarations/declarators.h"
#include "parser/declarations/functions.h"
#include "parser/declarations/keywords.h"
#include "parser/declarations/structures.h"
#include "parser/declarations/symbol_table.h"
#include "parser/expressions/char_constant.h"
#include "parser/expressions/expression_steps.h"
#include "parser/expressions/number_literals.h"
#include "parser/expressions/operands.h"
#include "parser/expressions/operator_table.h"
#include "parser/expressions/parse_tree.h"
#include "parser/expressions/type_name_levels.h"
#include "parser/frame/parser.h"
#include "parser/statements/goto_labels.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace ps = pass_support;

namespace {

inline constexpr std::size_t string_split_positions = 200;

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Type keyword codes.
namespace type_code {
inline constexpr int char_ = 1, int_ = 2, long_ = 3, float_ = 4, double_ = 5, short_ = 6, unsigned_ = 7,
                     struct_ = 8, const_ = 9, banked = 11;
}

// The leaf of the operand entry just filled (operand_counter's entry).
flow push_leaf(Parser& p) {
  ExpressionState& x = p.expr;
  if (x.operand_counter >= max_operands) {
    report(p.diag, msg::parser_node_limit);
    return flow::stop;
  }
  const std::int32_t leaf = make_leaf(p, x.operand_counter);
  if (leaf == 0) return flow::stop;
  const operand_entry& e = x.entry(x.operand_counter);
  ++x.operand_counter;
  if (!push_node(p, leaf)) return flow::stop;
  x.expect_operand = false;
  x.operand_read = true;
  if ((e.s.sy_struct_flags & struct_flag::structure_typed) != 0) {
    p.sym.member_scope = e.s.sy_member_list;
    x.incomplete_scope_row = (e.s.sy_qual_flags & qual_flag::forward_member) != 0 ? e.s.sy_forward_row : -1;
  }
  return flow::go;
}

// The entry operand_counter names, cleared.
operand_entry& fresh_entry(Parser& p) {
  operand_entry& e = p.expr.entry(p.expr.operand_counter);
  e = operand_entry{};
  return e;
}

// A word followed by a separator at the cursor: stepped over with its blanks.
bool take_word(Parser& p, std::string_view word) {
  const char* c = p.cursor();
  if (!text_starts_with(c, word) || ctc::sep_chk(c[word.size()]) == 0) return false;
  p.cursor() = c + word.size();
  p.skip_blanks();
  return true;
}

// A type keyword at the cursor: its code (the cursor behind it and its blanks), or 0.
int type_keyword(Parser& p) {
  // "volatile" only qualifies: the type is what follows ("(volatile unsigned char *)0xD020").
  while (take_word(p, "volatile")) {
  }
  p.kw.type_name_mode = true;
  const int found = match_keyword(p);
  p.kw.type_name_mode = false;
  return found != 0 ? p.kw.type_name_code : 0;
}

int int_code() { return ps::state().int_class == ps::class_long ? type_code::long_ : type_code::int_; }

// const and volatile where a type name may hold them (after a tag or a '*'): stepped over.
// True when "const" stood among them.
bool skip_qualifiers(Parser& p) {
  bool is_const = false;
  for (;;) {
    p.skip_blanks();
    if (take_word(p, "const")) is_const = true;
    else if (!take_word(p, "volatile")) return is_const;
  }
}

// Whether a near word of a type name names a near pointer: under -b one to const data is the
// model's banked pointer, as an object declared so is ("near const char *").
bool near_pointer_named(const Parser& p, bool near_kw, bool is_const) {
  return near_word_names_pointer(p.opt.kinds(), {.near = near_kw, .is_const = is_const});
}

// Qualifiers and kind words after a structure's tag ("struct s far *", "struct s const near *"):
// near_kw tells whether a near word (here or before the type) names a near pointer.
void skip_tag_words(Parser& p, bool is_const, bool& near_kw, bool& far_kw, bool& banked_kw) {
  if (skip_qualifiers(p)) is_const = true;
  if (take_tag_kind_words(p, near_kw, far_kw, banked_kw)) is_const = true;
  near_kw = near_pointer_named(p, near_kw, is_const);
}

// The '*'s of a type name, each with the qualifiers and the kind word behind it ("char * const",
// "char * banked *").
written_levels read_stars(Parser& p) {
  const written_levels w = read_written_levels(p, p.cursor());
  p.skip_blanks();
  return w;
}

// The specifier words of a type name.
struct type_words {
  int code = 0;  // the type keyword's code (char, int, long, short, float, double, void, struct)
  bool is_unsigned = false;
  bool banked = false;
  bool near = false;  // "near" or "far" began a type name's written form ("near char *")
  bool far = false;
  bool is_const = false;  // the data pointed to is const ("const char *", "char const *")
};

// The specifier words of a type name in any order C allows, with the meaning they have in a
// declaration ("unsigned const char", "char const", "long unsigned int", "volatile int"): false
// when none stands at the cursor. A word that cannot join the ones before it ("char int") ends
// the list and is left to the caller's ")"; "struct" ends it before the tag.
bool read_type_words(Parser& p, type_words& w) {
  bool any = false;
  bool int_word = false;
  for (;;) {
    const char* before = p.cursor();
    if (take_word(p, "volatile")) {
      any = true;
      continue;
    }
    if (take_word(p, "signed")) {
      w.is_unsigned = false;
      any = true;
      continue;
    }
    if (take_word(p, "int")) {
      if (int_word || (w.code != 0 && w.code != type_code::long_ && w.code != type_code::short_)) {
        p.cursor() = before;
        break;
      }
      int_word = any = true;
      continue;
    }
    const int code = type_keyword(p);
    if (code == 0) {
      // A type name written in for its name may begin with a kind word.
      const bool near_word = take_word(p, "near");
      if (near_word || take_word(p, "far")) {
        (near_word ? w.near : w.far) = true;
        continue;
      }
      break;
    }
    any = true;
    if (code == type_code::unsigned_) {
      w.is_unsigned = true;
    } else if (code == type_code::banked) {
      w.banked = true;
    } else if (code == type_code::const_) {
      w.is_const = true;
    } else {
      const bool sized = code == type_code::long_ || code == type_code::short_;
      if (w.code != 0 || (int_word && !sized)) {
        p.cursor() = before;
        break;
      }
      w.code = code;
      if (code == type_code::struct_) break;
    }
  }
  if (!any) return false;
  if (w.code == 0) w.code = int_code();
  return true;
}

// ")" closing a type name.
void close_type_name(Parser& p) {
  if (p.skip_blanks() != ')') {
    report(p.diag, msg::missing_right_paren);
    return;
  }
  ++p.cursor();
  --p.expr.paren_depth;
}

flow read_name_or_number(Parser& p, bool tag = false);

// The rows of a pointer to arrays read into the type descriptor's dimensions (a first one left
// open): 1, the level "(*)" adds, or 0 when no such text follows. A pointer to pointers to
// arrays ("(**)[4]", "(* banked *)[4]") is shaped as one declared so: a first dimension left
// open over pointers to the rows, of the model's plain kind or the kind the word between the
// stars names; it adds 2. `own` (where given) takes the kind a word behind the one star names
// ("(* banked)[4]").
int read_rows_of_type(Parser& p, operand_entry& e, known_kind* own = nullptr) {
  row_shape rows;
  if (*p.cursor() != '(' || !read_row_type(p, p.cursor(), rows)) return 0;
  if (own != nullptr) *own = rows.own;
  if (rows.stars == 2) {
    const Options& o = p.opt;
    const kind_model model = o.kinds();
    give_function_pointer_pointer_shape(e.s);
    e.s.sy_kind = 0;
    give_shaped_elements(e.s, rows);
    e.s.sy_indirection = 0;
    e.s.sy_level_kinds.set(rows.count + 1, rows.inner ? *rows.inner : plain_pointer_kind(model));
    return 2;
  }
  e.s.sy_dims[0] = 0;
  for (int i = 0; i < rows.count; ++i) e.s.sy_dims[static_cast<std::size_t>(i) + 1] = rows.dims[static_cast<std::size_t>(i)];
  e.s.sy_dim_count = static_cast<std::uint8_t>(rows.count + 1);
  return 1;
}

// The dimensions of an array type name at the cursor ("[3][2]"): the number of its elements,
// 1 when none stand there, 0 after an error (reported).
std::uint32_t array_type_elements(Parser& p) {
  if (p.skip_blanks() != '[') return 1;
  row_shape rows;
  const char* k = p.cursor();
  if (!read_rows(p, k, rows)) return 0;
  p.cursor() = k;
  std::uint32_t n = 1;
  for (int i = 0; i < rows.count; ++i) n *= rows.dims[static_cast<std::size_t>(i)];
  return n;
}

// The type of "sizeof(type)".
flow sizeof_type(Parser& p, const type_words& w, bool near_kw, bool far_kw) {
  const ps::compiler_state& cs = ps::state();
  operand_entry& e = fresh_entry(p);
  int code = w.code;
  bool banked_kw = w.banked;
  if (w.is_unsigned) e.s.sy_kind |= kind::is_unsigned;
  if (code == type_code::struct_) {
    // A pointer to a structure is a pointer's size, whatever the tag names.
    const char* tag_start = p.cursor();
    while (ctc::sep_chk(*p.cursor()) == 0 && *p.cursor() != '\0') ++p.cursor();
    const char* tag_end = p.cursor();
    skip_tag_words(p, w.is_const, near_kw, far_kw, banked_kw);
    const bool pointer = p.cursor() != tag_start && (p.skip_blanks() == '*' || row_type_at(p.cursor()));
    if (!pointer) {
      // The tag is read as a name; the "(" stays open. Qualifiers after the tag
      // ("sizeof(struct s const)") only qualify, and the dimensions of an array of the
      // structures ("sizeof(struct s [4])") count its elements: both are blanked, so that ")"
      // follows the name.
      const std::uint32_t elements = p.cursor() != tag_start ? array_type_elements(p) : 1;
      if (elements == 0) return flow::abandon;
      if (p.cursor() != tag_start) {
        for (const char* k = tag_end; k < p.cursor(); ++k) {
          if (*k != '\n') *p.io.writable(k) = ' ';
        }
      }
      p.cursor() = tag_start;
      push_operator(p, row::open_paren, 0);
      const flow f = read_name_or_number(p, true);
      if (f == flow::go && p.expr.operand_counter > 0) p.expr.entry(p.expr.operand_counter - 1).opnd_type_elements = elements;
      return f;
    }
  }
  skip_qualifiers(p);
  // (Parentheses around the whole declarator only wrap it: "sizeof(int (*(*)[4]))".)
  p.skip_blanks();
  drop_type_name_parentheses(p);
  // A pointer to functions ("sizeof(int (*)(int))") is a pointer's size.
  // So is one to functions that return a pointer to function ("sizeof(int (*(*)(char))(int))").
  // The stars of a pointer the functions return stand before its group ("sizeof(char *(**)(int))",
  // "sizeof(struct s *(*)(int))"): they are levels of the result, not of the pointer measured.
  if (p.skip_blanks() == '*') {
    const char* group = p.cursor();
    const int line = p.diag.line_number;
    read_written_levels(p, group);
    if (returned_function_pointer_type_end(group) != nullptr || returning_function_pointers_type_end(group) != nullptr ||
        function_pointer_rows_type_end(group) != nullptr || function_pointer_type_end(group) != nullptr ||
        row_returning_function_pointer_type_end(group, nullptr, nullptr, false) != nullptr) {
      p.cursor() = group;
    } else {
      p.diag.line_number = line;
    }
  }
  const char* returned_end = returned_function_pointer_type_end(p.cursor());
  if (returned_end == nullptr) returned_end = returning_function_pointers_type_end(p.cursor());
  // (So is one to functions that return a pointer to rows, "int (*(*)(int))[4]".)
  if (returned_end == nullptr) returned_end = row_returning_function_pointer_type_end(p.cursor(), nullptr, nullptr, false);
  // A pointer to rows of function pointers ("int (*(*)[3])(int)") is measured as a pointer to
  // function pointers, one to functions returning such a pointer ("int (*(*(*)(int))[2])(int)")
  // as a pointer to functions.
  const char* own_list = nullptr;
  const char* rows_end =
      returned_end == nullptr ? function_pointer_rows_type_end(p.cursor(), nullptr, &own_list) : nullptr;
  if (own_list != nullptr) returned_end = rows_end;
  known_kind own_kind;
  const char* function_pointer_end = returned_end != nullptr ? returned_end
                                     : rows_end != nullptr   ? rows_end
                                                             : function_pointer_type_end(p.cursor(), nullptr, &own_kind);
  // A data pointer is banked where the model's pointer objects are, a pointer to functions
  // under banked code: its three bytes.
  bool banked_pointer = false;
  if (p.skip_blanks() == '*' || row_type_at(p.cursor()) || function_pointer_end != nullptr) {
    // A pointer to pointers to function is banked where code is too: those pointers of static
    // storage lie in a bank, as a declared one says.
    banked_pointer = function_pointer_end == nullptr              ? p.opt.banked_pointer_types()
                     : returned_end != nullptr || single_function_pointer_type(p.cursor()) ? p.opt.large_code_flag
                                                                : p.opt.banked_pointer_types() || p.opt.large_code_flag;
    // A kind word names the pointer's kind, as it does in a declaration.
    if (own_kind) banked_pointer = holds_bank(*own_kind);
    else if (banked_kw || (far_kw && cs.far_is_banked_flag != 0)) banked_pointer = true;
    else if (near_kw) banked_pointer = false;
    const std::uint8_t cls = cs.pointer_kinds[p.opt.internal_flag ? ps::pk_near : ps::pk_far].pointer_class;
    code = cls == ps::class_char ? 1 : cls == ps::class_int ? 2 : cls == ps::class_long ? 3 : cls;
    if (function_pointer_end != nullptr) {
      p.cursor() = function_pointer_end;
    } else {
      const written_levels levels = read_stars(p);
      operand_entry rows{};
      known_kind row_own;
      // A kind word behind the last star names the pointer's own level too ("char * banked"),
      // unless rows follow: the pointer to them is the level above, named by a word behind
      // its own star ("(* banked)[4]").
      if (read_rows_of_type(p, rows, &row_own) == 0) {
        const level_word own = levels.own();
        if (own == level_word::banked || (own == level_word::far && cs.far_is_banked_flag != 0)) banked_pointer = true;
        else if (own == level_word::near && near_pointer_named(p, true, w.is_const)) banked_pointer = false;
      } else if (row_own) {
        banked_pointer = holds_bank(*row_own);
      }
    }
  }
  e.opnd_type_elements = array_type_elements(p);
  if (e.opnd_type_elements == 0) return flow::abandon;
  std::uint8_t cls = 0;
  switch (code) {
    case type_code::char_: cls = ps::class_char; break;
    case type_code::int_: cls = p.opt.large_data_flag ? ps::class_banked_address : cs.int_class; break;
    case type_code::long_: cls = ps::class_long; break;
    case type_code::float_: cls = ps::class_float; break;
    case type_code::double_: cls = ps::class_double; break;
    case type_code::short_: cls = cs.short_class; break;
    default: cls = static_cast<std::uint8_t>(code); break;
  }
  e.s.sy_value_type = cls;
  if (banked_pointer) {
    e.s.sy_value_type = ps::class_banked_address;
    e.s.sy_place_flags |= place_flag::banked;
  }
  e.s.sy_qual_flags = qual_flag::sizeof_type;
  close_type_name(p);
  return push_leaf(p);
}

// A cast to a pointer to function ("(int (*)(char, int))") or to a pointer to such pointers
// ("(int (**)(char, int))"): the abstract declarator at the cursor is stepped over and its
// parameter list becomes the prototype of the functions pointed to, which a call through the
// cast value follows. The stars inside the parentheses (1, 2 or more; 2 or more for pointers to
// functions returning pointers to function, "(int (*(*)(char))(int))", one for each function
// of the chain), or 0 with nothing read when no such declarator stands there. `own_kind`: the
// kind a word behind the last star names the pointer itself ("(int (* banked * banked)(int))",
// "(int (** near)(int))").
// A pointer to pointers to function pointers ("(int (***)(int))", 3) is shaped as one declared
// so, its levels those of one: the function pointers, then the pointers to them a table of
// them holds, above the `below` levels the functions return ("(char *(***)(int))").
int read_function_pointer_type(Parser& p, operand_entry& e, known_kind& own_kind, int below) {
  const char* own = nullptr;
  const char* returned = nullptr;
  std::vector<const char*> then;
  if (const char* end = returned_function_pointer_type_end(p.cursor(), &own, &returned, &then); end != nullptr) {
    // "(int (*(*)(char))(int, int))": a pointer to functions that return a pointer to function.
    // The outer star is a level of what they return, as in a declaration; a call through the
    // value leaves that pointer, which follows the returned types (and where that one's
    // functions return a pointer to function in turn, "(*(*(*)(char))(long))(int)", it leaves
    // one of the last types).
    e.s.sy_prototype = read_cast_prototype(p, own);
    if (e.s.sy_prototype == nullptr) e.s.sy_prototype = &p.expr.unprototyped_pointer;
    e.s.sy_returned_prototype = read_cast_prototype(p, returned, then);
    e.s.sy_returns_function_pointer = true;
    for (const char*& c = p.cursor(); c < end; ++c) {
      if (*c == '\n') ++p.diag.line_number;
    }
    e.text[cast_function_pointer_byte] = cast_function_pointer;
    p.expr.call_deferred = true;
    return 2 + static_cast<int>(then.size());
  }
  bool banked_returned = false;
  if (const char* end = returning_function_pointers_type_end(p.cursor(), &own, &returned, &banked_returned);
      end != nullptr) {
    // "(int (**(*)(char))(int))": a pointer to functions that return a pointer to function
    // pointers. Its two outer stars are levels of what they return; a call through the value
    // leaves that pointer, whose function pointers follow the returned types and have the kind
    // a word between those stars names ("(int (* banked *(*)(char))(int))"), as in a declaration.
    e.s.sy_prototype = read_cast_prototype(p, own);
    if (e.s.sy_prototype == nullptr) e.s.sy_prototype = &p.expr.unprototyped_pointer;
    e.s.sy_returned_prototype = read_cast_prototype(p, returned, then);
    e.s.sy_returns_function_pointers = true;
    e.s.sy_level_kinds.set(below + 1, code_pointer_kind(p.opt.kinds(), {.banked = banked_returned}));
    for (const char*& c = p.cursor(); c < end; ++c) {
      if (*c == '\n') ++p.diag.line_number;
    }
    e.text[cast_function_pointer_byte] = cast_function_pointer;
    p.expr.call_deferred = true;
    return 3;
  }
  const char* rows_at = nullptr;
  if (const char* const end = function_pointer_rows_type_end(p.cursor(), &rows_at, &own, &returned);
      end != nullptr && own == nullptr) {
    // "(int (*(*)[3])(int))": a pointer to rows of function pointers, read as a pointer to
    // function pointers ("(int (**)(int))") whose value has the rows (see give_function_pointers_type).
    row_shape rows;
    if (!read_rows(p, rows_at, rows) || rows.count == 0) return 0;
    e.s.sy_element_row_count = static_cast<std::uint8_t>(rows.count);
    std::copy_n(rows.dims.begin(), rows.count, e.s.sy_element_rows.begin());
    e.s.sy_prototype = read_cast_prototype(p, returned);
    if (e.s.sy_prototype == nullptr) e.s.sy_prototype = &p.expr.unprototyped_pointer;
    for (const char*& c = p.cursor(); c < end; ++c) {
      if (*c == '\n') ++p.diag.line_number;
    }
    e.text[cast_function_pointer_byte] = cast_function_pointers;
    p.expr.call_deferred = true;
    return 2;
  } else if (end != nullptr) {
    // "(int (*(*(*)(int))[2])(int))": a pointer to functions that return a pointer to rows of
    // function pointers, read as "(int (**(*)(int))(int))" whose calls leave the rows, as one
    // declared so (see give_called_rows).
    row_shape rows;
    if (!read_rows(p, rows_at, rows) || rows.count == 0) return 0;
    give_called_rows(e.s, rows);
    e.s.sy_prototype = read_cast_prototype(p, own);
    if (e.s.sy_prototype == nullptr) e.s.sy_prototype = &p.expr.unprototyped_pointer;
    then.clear();
    e.s.sy_returned_prototype = read_cast_prototype(p, returned, then);
    e.s.sy_returns_function_pointers = true;
    e.s.sy_level_kinds.set(below + 1, code_pointer_kind(p.opt.kinds(), {}));
    for (const char*& c = p.cursor(); c < end; ++c) {
      if (*c == '\n') ++p.diag.line_number;
    }
    e.text[cast_function_pointer_byte] = cast_function_pointer;
    p.expr.call_deferred = true;
    return 3;
  }
  if (int returned_stars = 1; const char* end = row_returning_function_pointer_type_end(p.cursor(), &rows_at, &own,
                                                                                         false, &returned_stars)) {
    // "(int (*(*)(int))[4])": a pointer to functions that return a pointer to rows, read as
    // "(int *(*)(int))" whose calls leave the rows, as one declared so ("(int (**(*)(int))[4])"
    // as "(int **(*)(int))", a pointer to pointers to rows returned).
    row_shape rows;
    if (!read_rows(p, rows_at, rows) || rows.count == 0) return 0;
    rows.stars = returned_stars;
    give_called_rows(e.s, rows);
    e.s.sy_prototype = read_cast_prototype(p, own);
    if (e.s.sy_prototype == nullptr) e.s.sy_prototype = &p.expr.unprototyped_pointer;
    for (const char*& c = p.cursor(); c < end; ++c) {
      if (*c == '\n') ++p.diag.line_number;
    }
    e.text[cast_function_pointer_byte] = cast_function_pointer;
    p.expr.call_deferred = true;
    return 1 + returned_stars;
  }
  bool banked_elements = false;
  const char* end = function_pointer_type_end(p.cursor(), &banked_elements, &own_kind);
  if (end == nullptr) return 0;
  const char* list = p.cursor() + 1;
  int stars = 0;
  for (; *list != '('; ++list) stars += *list == '*' ? 1 : 0;
  if (stars < 1) return 0;
  // "(int (* banked *)(int))": the function pointers pointed to are banked code pointers.
  if (banked_elements && stars == 2) e.s.sy_level_kinds.set(1, pointer_kind_id::banked_code);
  if (stars >= 3) {
    // (Each star more is one more level of the pointers a table of them holds, and one more
    // shaped level of its elements, as in a declaration.)
    const Options& o = p.opt;
    const kind_model model = o.kinds();
    e.s.sy_level_kinds.set(below + 1, code_pointer_kind(model, {.banked = banked_elements}));
    for (int level = below + 2; level < below + stars; ++level) {
      e.s.sy_level_kinds.set(level, function_pointer_table_pointer_kind(p));
    }
    e.s.sy_shaped_elements = true;
    e.s.sy_shaped_depth = static_cast<std::uint8_t>(stars - 3);
  }
  e.s.sy_prototype = read_cast_prototype(p, list + 1);
  if (e.s.sy_prototype == nullptr) e.s.sy_prototype = &p.expr.unprototyped_pointer;
  for (const char*& c = p.cursor(); c < end; ++c) {
    if (*c == '\n') ++p.diag.line_number;
  }
  e.text[cast_function_pointer_byte] = stars == 1   ? cast_function_pointer
                                      : stars == 2 ? cast_function_pointers
                                                   : cast_function_pointer_pointers;
  // "((int (*)(int))p)(6)": the '(' after the value's ')' calls it, in a condition too; so
  // does the '(' after an element of a pointer to them ("((int (**)(int))vp)[0](3)").
  p.expr.call_deferred = true;
  return stars;
}

// A cast: the type descriptor leaf and an op_cast entry.
flow cast_type(Parser& p, const type_words& w, bool near_kw, bool far_kw) {
  const ps::compiler_state& cs = ps::state();
  ExpressionState& x = p.expr;
  const int code = w.code;
  const std::uint8_t unsigned_mark = w.is_unsigned ? 7 : 0;
  std::uint8_t pointer_kind = 0;
  if (near_kw) pointer_kind = 12;
  else if (far_kw) pointer_kind = cs.far_is_banked_flag != 0 ? 11 : 13;
  else if (p.opt.banked_default_flag || p.decl.banked_decl_flag || p.opt.large_data_flag) pointer_kind = 11;
  if (w.banked) pointer_kind = 11;
  bool banked_kw = w.banked;
  operand_entry& e = fresh_entry(p);
  int stars = 0;
  level_word own_word = level_word::none;
  // The stars after the type's words, then a pointer to functions, the rows of a pointer to
  // arrays (a kind word behind the star before them names the cast's own level), or nothing.
  const auto read_pointer_levels = [&] {
    // (Parentheses around the whole declarator only wrap it: "(int (*(*)[4]))vp".)
    p.skip_blanks();
    drop_type_name_parentheses(p);
    const written_levels levels = read_stars(p);
    stars = levels.stars;
    if (known_kind own_kind; const int own = read_function_pointer_type(p, e, own_kind, stars)) {
      stars += own;
      if (own_kind) own_word = holds_bank(*own_kind) ? level_word::banked : level_word::near;
    } else if (known_kind row_own; const int rows = read_rows_of_type(p, e, &row_own)) {
      stars += rows;
      if (row_own) own_word = holds_bank(*row_own) ? level_word::banked : level_word::near;
    } else {
      // The pointers a data pointer type points to have the model's plain kind, or the kind the
      // word behind their star names; the cast's own level is the kind its descriptor names.
      e.s.sy_level_kinds = kinds_below(p, levels);
      own_word = levels.own();
      // (A near word behind the last star of a pointer to const data is no near pointer under
      // -b, as one before the type is not.)
      if (own_word == level_word::near && !near_pointer_named(p, true, w.is_const)) own_word = level_word::none;
    }
  };
  if (code == type_code::struct_) {
    std::string tag;
    if (p.opt.underscore_prefix_flag) tag += prefix_c_name;
    for (const char* c = p.cursor(); ctc::sep_chk(*c) == 0 && *c != '\0'; ++c) tag += *c;
    p.cursor() += tag.size() - (p.opt.underscore_prefix_flag ? 1 : 0);
    if (tag.size() > symbol_name_size) tag.resize(symbol_name_size);
    symbol_entry* found = nullptr;
    if (lookup_tag(p.sym, p.diag, tag)) {
      found = p.sym.found_symbol;
    } else if (lookup_symbol(p.sym, p.diag, tag)) {
      report(p.diag, msg::not_a_structure_definition, {tag});
      return flow::abandon;
    } else {
      report(p.diag, msg::undefined_symbol, {tag});
    }
    skip_tag_words(p, w.is_const, near_kw, far_kw, banked_kw);
    if (near_kw) pointer_kind = 12;
    else if (far_kw) pointer_kind = cs.far_is_banked_flag != 0 ? 11 : 13;
    if (banked_kw) pointer_kind = 11;
    if (p.skip_blanks() != '*' && !row_type_at(p.cursor())) {
      report(p.diag, msg::pointer_required);
      close_type_name(p);
      return flow::go;
    }
    // A pointer to functions returning structure pointers ("(struct s *(*)(int))"), or to
    // pointers to them, and a pointer to rows of structures, as for the other types.
    read_pointer_levels();
    if (found != nullptr) {
      e.s.sy_member_list = found->sy_member_list;
      e.s.sy_member_aux = found->sy_member_aux;
      e.s.sy_struct_size = found->sy_struct_size;
      p.sym.member_scope = found->sy_member_list;
      p.sym.keep_member_scope = true;
    }
  } else {
    read_pointer_levels();
  }
  // A kind word behind the last star names the cast's own level, as one before the type does.
  if (own_word == level_word::banked) pointer_kind = 11;
  else if (own_word == level_word::near) pointer_kind = 12;
  else if (own_word == level_word::far) pointer_kind = cs.far_is_banked_flag != 0 ? 11 : 13;
  e.text[0] = static_cast<char>(code);
  e.text[1] = static_cast<char>(stars);
  e.text[2] = static_cast<char>(unsigned_mark);
  e.text[3] = static_cast<char>(pointer_kind);
  e.text[cast_kind_word_byte] = static_cast<char>(near_kw || far_kw || banked_kw || own_word != level_word::none ? 1 : 0);
  if (!push_operator(p, row::cast, 0)) return flow::stop;
  close_type_name(p);
  const flow f = push_leaf(p);
  x.expect_operand = true;
  return f;
}

// After "(": a type name makes a cast or the type of "sizeof". Returns true when one was read.
bool type_name(Parser& p, flow& f) {
  ExpressionState& x = p.expr;
  const char* start = p.cursor();
  const bool near_kw = take_word(p, "near");
  const bool far_kw = take_word(p, "far");
  // "signed" names the plain type (char, short, int and long are signed), alone an int.
  type_words w;
  if (!read_type_words(p, w)) {
    p.cursor() = start;
    return false;
  }
  if (x.operator_stack.back().row != row::open_paren) {
    report(p.diag, msg::missing_left_paren);
    f = flow::abandon;
    return true;
  }
  x.operator_stack.pop_back();
  const bool near_word = near_pointer_named(p, near_kw || w.near, w.is_const);
  const bool far_word = far_kw || w.far;
  f = x.operator_stack.back().row == row::size_of ? sizeof_type(p, w, near_word, far_word)
                                                  : cast_type(p, w, near_word, far_word);
  return true;
}

// The text of a literal string and its symbol "?PLCn".
flow string_literal(Parser& p) {
  ExpressionState& x = p.expr;
  const ps::compiler_state& cs = ps::state();
  const std::string label = "?PLC" + std::to_string(x.plc_label_counter);
  emit_word(p.io, 0x4100);
  emit_text(p.io, label);
  std::string text = "\"";
  std::size_t positions = 0;
  std::uint32_t size = 0;
  const char*& c = p.cursor();
  ++c;  // the opening double quote
  for (;;) {
    if (*c == '\0') {
      report(p.diag, msg::ascii_string_syntax);
      break;
    }
    if (*c == '"') {
      ++c;
      // Adjacent literals continue the same text.
      const char* look = c;
      int lines = 0;
      while (is_blank(*look)) lines += *look++ == '\n' ? 1 : 0;
      if (*look == '"') {
        p.diag.line_number += lines;
        c = look + 1;
        continue;
      }
      break;
    }
    if (*c == '\n') {
      report(p.diag, msg::ascii_string_syntax);
      ++p.diag.line_number;
      ++c;
      continue;
    }
    if (*c == '\\') {
      const std::string value = escape_text(p, c);
      if (!value.empty()) {
        text += "\"," + value + ",\"";
        positions += 3;
        ++size;
      }
    } else {
      text += *c++;
      ++positions;
      ++size;
    }
    if (positions > string_split_positions) {
      emit_text(p.io, text + "\"");
      emit_word(p.io, 0x4100);
      emit_text(p.io, "");
      text = "\"";
      positions = 0;
    }
  }
  if (text.back() == '"') text.pop_back();
  else text += "\",";
  text += "0";
  emit_text(p.io, text);
  ++size;

  clear_name_area(p.sym);
  symbol_entry& s = p.sym.symbol_staging;
  s.set_name(label);
  s.sy_kind = kind::array;
  s.sy_value_type = cs.pointer_kinds[ps::pk_far].pointer_class;
  s.sy_base_type = ps::class_char;
  s.sy_qual_flags = cs.const_strings_flag != 0 ? 0x09 : qual_flag::string_literal;
  if (p.opt.large_data_flag) s.sy_place_flags = place_flag::banked;
  s.sy_dims[0] = size;
  s.sy_dim_count = 1;
  s.sy_indirection = 1;
  insert_symbol(p.sym, p.diag);
  ++x.plc_label_counter;
  symbol_entry* made = p.sym.new_symbol;
  if (made == nullptr) return flow::stop;
  made->sy_qual_flags |= qual_flag::referenced;
  p.expr.entry(x.operand_counter) = operand_from_symbol(*made);
  x.call_allowed = true;
  if (!p.stmt.condition_flag) x.call_deferred = true;
  return push_leaf(p);
}

// ---- literal checks: 0 when the text is well formed, else 1 after the message.

int check_text(Parser& p, std::string_view t, bool (*allowed)(char), msg m, bool o_ends = false) {
  for (char c : t) {
    if (o_ends && (c == 'o' || c == 'O')) return 0;
    if (!allowed(c)) {
      report(p.diag, m);
      return 1;
    }
  }
  return 0;
}

bool octal_char(char c) { return (c >= '0' && c <= '7') || c == '+' || c == '-'; }

int check_octal_text(Parser& p, std::string_view t) { return check_text(p, t, octal_char, msg::illegal_octal_character, true); }

// 0 when the digits (sign and suffix removed) are a complete literal of their form, else 1
// after the form's message.
int check_number(Parser& p, std::string_view digits, number_form form) {
  if (number_well_formed(digits, form)) return 0;
  switch (form) {
    case number_form::hex: report(p.diag, msg::illegal_hex_character); break;
    case number_form::octal: report(p.diag, msg::illegal_octal_character); break;
    case number_form::decimal: report(p.diag, msg::illegal_decimal_character); break;
    case number_form::floating: report(p.diag, msg::illegal_float_character); break;
  }
  return 1;
}

bool floating_text(std::string_view t) { return has_any_of(t, ".eEgG"); }

// The largest long: a long literal beyond it is an unsigned long.
constexpr std::uint32_t long_max = 0x7FFFFFFF;

// The type class of a non-negative unsigned value (hex and octal literals).
std::uint8_t unsigned_literal_class(std::uint32_t v) {
  const ps::compiler_state& cs = ps::state();
  if (v <= static_cast<std::uint32_t>(cs.uchar_max)) return ps::class_char;
  if (cs.int_class != ps::class_long && v <= static_cast<std::uint32_t>(cs.uint_max)) return ps::class_int;
  return ps::class_long;
}

}  // namespace

namespace {

// A literal written with the suffix U (t without its suffixes): an unsigned int, or an unsigned
// long when it is written with L too or does not fit an int. A minus before it takes the value
// modulo the type's range, as negating an unsigned does.
bool unsigned_literal(Parser& p, operand_entry& e, const std::string& t, bool is_long) {
  // The signs and complements written before it, applied from the innermost out.
  const std::size_t digits_at = t.find_first_not_of("+-~");
  const std::string prefix = t.substr(0, std::min(digits_at, t.size()));
  const std::string d = digits_at == std::string::npos ? std::string() : t.substr(digits_at);
  const number_form form = form_of_number(d);
  if (form == number_form::floating || check_number(p, d, form) != 0) {
    if (form == number_form::floating) report(p.diag, msg::illegal_float_character);
    return false;
  }
  const int base = form == number_form::hex ? 16 : form == number_form::octal ? 8 : 10;
  const std::string digits = form == number_form::hex ? d.substr(2) : d;
  const unsigned long long magnitude = digits.empty() ? 0 : std::strtoull(digits.c_str(), nullptr, base);
  const ps::compiler_state& cs = ps::state();
  const bool fits_int = !is_long && cs.int_class != ps::class_long && magnitude <= static_cast<unsigned long long>(cs.uint_max);
  const unsigned long long range = fits_int ? static_cast<unsigned long long>(cs.uint_max) + 1 : 0x100000000ULL;
  unsigned long long value = magnitude % range;
  for (auto k = prefix.rbegin(); k != prefix.rend(); ++k) {
    if (*k == '-') value = (range - value) % range;
    else if (*k == '~') value = range - 1 - value;
  }
  e.opnd_literal_type = fits_int ? ps::class_int : ps::class_long;
  if (is_long) e.opnd_literal_flags |= literal_flag::long_mark;
  e.s.sy_kind |= kind::is_unsigned;
  e.set_text(std::to_string(fits_int ? static_cast<long long>(value) : static_cast<long long>(static_cast<std::int32_t>(value))));
  if (p.opt.internal_flag) e.s.sy_place_flags |= place_flag::internal;
  return true;
}

}  // namespace

bool type_literal(Parser& p, operand_entry& e) {
  const ps::compiler_state& cs = ps::state();
  e.s.sy_value_type = value_type::literal;
  std::string t(e.text_view());
  if ((e.opnd_literal_flags & literal_flag::character) != 0) {
    if (!t.empty() && t.back() == 'o' && check_octal_text(p, t) != 0) return false;
    if (p.opt.internal_flag) e.s.sy_place_flags |= place_flag::internal;
    return true;
  }
  // The suffixes L and U, in either order and case ("40000U", "0xFFFFUL", "7lu").
  bool is_long = false;
  bool unsigned_suffix = false;
  while (!t.empty() && (t.back() == 'L' || t.back() == 'l' || t.back() == 'U' || t.back() == 'u')) {
    if (t.back() == 'U' || t.back() == 'u') {
      if (unsigned_suffix) break;
      unsigned_suffix = true;
    } else {
      if (is_long) break;
      is_long = true;
    }
    t.pop_back();
  }
  if (unsigned_suffix) return unsigned_literal(p, e, t, is_long);
  auto mark_long = [&] {
    e.opnd_literal_type = ps::class_long;
    if (is_long) e.opnd_literal_flags |= literal_flag::long_mark;
  };
  if (!t.empty() && t.find_first_not_of("+-~0") == std::string::npos) {
    if (is_long) mark_long();
    else e.opnd_literal_type = ps::class_char;
  } else {
    if (!t.empty() && t.front() == '+') t.erase(0, 1);
    const bool negative = !t.empty() && t.front() == '-';
    const std::size_t start = !t.empty() && (t.front() == '-' || t.front() == '~') ? 1 : 0;
    const std::string_view d = std::string_view(t).substr(start);
    if (d.size() >= 2 && d[0] == '0' && (d[1] == 'x' || d[1] == 'X')) {
      if (check_number(p, d, number_form::hex) != 0) return false;
      std::uint32_t v = 0;
      for (char c : d.substr(2)) v = v * 16 + static_cast<std::uint32_t>(is_digit(c) ? c - '0' : (c | 0x20) - 'a' + 10);
      if (negative) v = 0u - v;
      if (!negative && !is_long) {
        e.opnd_literal_type = unsigned_literal_class(v);
        e.s.sy_kind |= kind::is_unsigned;
      } else {
        mark_long();
        // As in C, a long literal beyond a long's range is an unsigned long.
        if (!negative && v > long_max) e.s.sy_kind |= kind::is_unsigned;
      }
      t = std::to_string(static_cast<std::int32_t>(v));
    } else if (!d.empty() && d[0] == '0' && floating_text(d)) {
      if (check_number(p, d, number_form::floating) != 0) return false;
      e.opnd_literal_type = ps::class_double;
    } else if (!d.empty() && d[0] == '0') {
      const std::size_t o = d.find_first_of("oO");
      if (o != std::string_view::npos) {
        if (check_octal_text(p, t) != 0) return false;
        e.opnd_literal_type = unsigned_literal_class(static_cast<std::uint32_t>(literal_value(d.substr(0, o + 1))));
      } else if (!is_long) {
        if (check_number(p, d, number_form::octal) != 0) return false;
        std::uint32_t v = 0;
        for (char c : d.substr(1)) v = v * 8 + static_cast<std::uint32_t>(c - '0');
        if (negative) v = 0u - v;
        if (!negative) {
          e.opnd_literal_type = unsigned_literal_class(v);
          e.s.sy_kind |= kind::is_unsigned;
        } else {
          e.opnd_literal_type = ps::class_long;
        }
        t += 'o';
      } else {
        if (check_number(p, d, number_form::octal) != 0) return false;
        std::uint32_t v = 0;
        for (char c : d.substr(1)) v = v * 8 + static_cast<std::uint32_t>(c - '0');
        mark_long();
        if (!negative && v > long_max) e.s.sy_kind |= kind::is_unsigned;
        t += 'o';
      }
    } else if (floating_text(d)) {
      if (check_number(p, d, number_form::floating) != 0) return false;
      e.opnd_literal_type = ps::class_double;
    } else if (is_long) {
      if (check_number(p, d, number_form::decimal) != 0) return false;
      mark_long();
      if (!negative && std::strtoull(std::string(d).c_str(), nullptr, 10) > long_max) e.s.sy_kind |= kind::is_unsigned;
    } else {
      if (check_number(p, d, number_form::decimal) != 0) return false;
      const long long v = std::strtoll(t.c_str(), nullptr, 10);
      if (v >= -static_cast<long long>(cs.schar_min) && v <= cs.schar_max) e.opnd_literal_type = ps::class_char;
      else if (cs.int_class != ps::class_long && v >= cs.int_min && v <= cs.int_max) e.opnd_literal_type = ps::class_int;
      else e.opnd_literal_type = ps::class_long;
      if (v > static_cast<long long>(long_max)) e.s.sy_kind |= kind::is_unsigned;
    }
  }
  if (t.size() >= operand_text_size) {
    report(p.diag, floating_text(t) ? msg::illegal_float_character : msg::illegal_decimal_character);
    return false;
  }
  e.set_text(t);
  if (p.opt.internal_flag) e.s.sy_place_flags |= place_flag::internal;
  return true;
}

namespace {

// "(" after the name, with blanks between.
bool paren_follows(const char* c) {
  while (is_blank(*c)) ++c;
  return *c == '(';
}

// After blanks, TABs, LFs and ")": a "(".
bool paren_call_follows(const char* c) {
  while (is_blank(*c) || *c == ')') ++c;
  return *c == '(';
}

bool colon_follows(const char* c) {
  while (*c == ' ' || *c == '\t') ++c;
  return *c == ':';
}

// A member whose structure was named before its definition takes the structure's members and
// size once it is defined. The member's own forward row names the structure.
void complete_forward_member(Parser& p, symbol_entry& member) {
  const StructState& ss = p.structs;
  const int row = member.sy_forward_row;
  if (row < 0 || row >= ss.forward_struct_count || row >= forward_struct_rows) return;
  const symbol_entry* definition = forward_structure_definition(p, row);
  p.sym.found_symbol = &member;
  // A pointer object, parameter or member to a structure still undefined (never, for an opaque
  // handle) is a pointer all the same (compared, assigned, passed); a member reached through it
  // is no member.
  if (definition == nullptr) return;
  member.sy_member_list = definition->sy_member_list;
  member.sy_member_aux = definition->sy_member_aux;
  member.sy_struct_size = definition->sy_struct_size;
  member.sy_member_count = definition->sy_member_count;
  member.sy_qual_flags = static_cast<std::uint8_t>(member.sy_qual_flags & ~qual_flag::forward_member);
}

// A member name: the newest structure of the expression gives the member list it is looked up
// in. When that list lacks the name (a plain name read after the structure, "(q + i)->m", or a
// member of another structure, "(q + s.k)->m"), the list of another structure operand of the
// expression that has it is taken; the member access finds the member again in the list of
// the structure it is applied to.
void member_scope_with(Parser& p, const std::string& name) {
  ExpressionState& x = p.expr;
  if (find_member(p.sym, p.sym.member_scope, name) != nullptr) return;
  for (std::int32_t n = x.operand_counter - 1; n >= 1; --n) {
    symbol_entry* list = x.entry(n).s.sy_member_list;
    if (find_member(p.sym, list, name) != nullptr) {
      p.sym.member_scope = list;
      return;
    }
  }
}

// A goto label's definition (a name before ':' outside a conditional). Only the function's
// labels are looked up, as C keeps labels apart from objects: an object of the name is neither
// taken nor hidden. A label defined again is reported and is the operand again.
flow label_operand(Parser& p, const std::string& name) {
  ExpressionState& x = p.expr;
  if (symbol_entry* s = defined_goto_label(p.flow.function_labels, name)) {
    report(p.diag, msg::redefinition_of_symbol, {name});
    s->sy_qual_flags |= qual_flag::referenced;
    x.call_allowed = true;
    if (!p.stmt.condition_flag) x.call_deferred = true;
    load_operand_from_symbol(x.entry(x.operand_counter), *s);
    return push_leaf(p);
  }
  clear_name_area(p.sym);
  symbol_entry& st = p.sym.symbol_staging;
  st.set_name(name);
  if (p.flow.function_labels.function_label_list.size() >= max_function_labels) {
    // The C name, as the forward-goto limit prints it.
    const bool prefixed = p.opt.underscore_prefix_flag && !name.empty() && name.front() == prefix_c_name;
    report(p.diag, msg::label_limit, {static_cast<int>(max_function_labels), prefixed ? name.substr(1) : name});
    load_operand_from_symbol(x.entry(x.operand_counter), st);
  } else {
    st.sy_qual_flags = qual_flag::goto_label;
    insert_symbol(p.sym, p.diag);
    if (p.sym.new_symbol == nullptr) return flow::stop;
    p.flow.function_labels.add_label(p.sym.new_symbol);
    load_operand_from_symbol(x.entry(x.operand_counter), *p.sym.new_symbol);
  }
  emit_word(p.io, 0xBA00);
  return push_leaf(p);
}

// A name operand: lookup, implicit functions, goto labels. tag: the name follows "struct"
// (sizeof(struct s)), so a structure tag of that name comes first.
flow name_operand(Parser& p, std::string name, const char* after, bool tag) {
  ExpressionState& x = p.expr;
  if (name.size() > symbol_name_size) name.resize(symbol_name_size);
  if (!tag && !p.sym.member_lookup && colon_follows(after) && !x.question_pending) return label_operand(p, name);
  const std::string written = name;
  const bool member = p.sym.member_lookup;
  if (p.sym.member_lookup) member_scope_with(p, name);
  if (p.sym.member_lookup && p.sym.member_scope == nullptr && x.incomplete_scope_row >= 0) {
    // A member named through a pointer to a structure whose definition is still to come.
    report_structure_never_defined(p, x.incomplete_scope_row);
    p.sym.member_lookup = false;
    return flow::abandon;
  }
  // A structure tag named as an object is found too, for the messages that say what it is.
  if ((tag && lookup_tag(p.sym, p.diag, written)) || lookup_symbol(p.sym, p.diag, name) ||
      (!tag && lookup_tag(p.sym, p.diag, written))) {
    symbol_entry* s = p.sym.found_symbol;
    if (s->sy_enum_constant && !member && !tag) {
      // A constant of an enumeration is the literal of its value.
      operand_entry& e = fresh_entry(p);
      e.set_text(std::to_string(s->sy_offset));
      if (!type_literal(p, e)) return flow::abandon;
      return push_leaf(p);
    }
    if ((s->sy_qual_flags & qual_flag::forward_member) != 0) complete_forward_member(p, *s);
    if ((s->sy_qual_flags & qual_flag::goto_label) != 0) report(p.diag, msg::redefinition_of_symbol, {name});
    s->sy_qual_flags |= qual_flag::referenced;
    if (paren_follows(after) && (s->sy_kind & kind::function) == 0) {
      report(p.diag, msg::not_a_function, {name});
    } else {
      x.call_allowed = true;
      if (!(p.stmt.condition_flag && (s->sy_kind & kind::function) == 0)) x.call_deferred = true;
    }
    load_operand_from_symbol(x.entry(x.operand_counter), *s);
    return push_leaf(p);
  }
  name = written;
  clear_name_area(p.sym);
  symbol_entry& st = p.sym.symbol_staging;
  st.set_name(name);
  const ps::compiler_state& cs = ps::state();
  if (paren_follows(after) || paren_call_follows(after)) {
    const bool direct = paren_follows(after);
    st.sy_kind = direct ? kind::function : static_cast<std::uint8_t>(kind::function | kind::function_pointer);
    st.sy_value_type = st.sy_base_type = cs.int_class;
    st.sy_qual_flags = qual_flag::referenced;
    if (direct && p.opt.internal_flag) st.sy_place_flags = place_flag::near_function;
    // Where code is banked by default the definition will be placed in a bank, as after a
    // prototype: the call goes through the bank switch.
    if (direct && (p.opt.large_code_flag || p.opt.banked_default_flag)) st.sy_place_flags |= place_flag::banked;
    insert_symbol(p.sym, p.diag);
    if (p.sym.new_symbol == nullptr) return flow::stop;
    x.call_allowed = true;
    if (!direct) {
      x.call_deferred = true;
      report(p.diag, msg::undefined_symbol, {name});
    }
    load_operand_from_symbol(x.entry(x.operand_counter), *p.sym.new_symbol);
    return push_leaf(p);
  }
  report(p.diag, msg::undefined_symbol, {name});
  load_operand_from_symbol(x.entry(x.operand_counter), st);
  return push_leaf(p);
}

// Names and numbers: characters up to an operator, ';', a line end, a blank or the end.
flow read_name_or_number(Parser& p, bool tag) {
  ExpressionState& x = p.expr;
  const char*& c = p.cursor();
  const char first = *c;
  const bool literal = first == '\'' || first == '"' || first == '+' || first == '-' || first == '.' || first == '~' ||
                       is_digit(first);
  std::string text;
  if (!literal && p.opt.underscore_prefix_flag) text += prefix_c_name;
  text += *c++;
  x.expect_operand = false;
  bool operator_follows = false;
  const char* const rest = c;
  const char* end = nullptr;
  for (;;) {
    const char ch = *c;
    if (ch == '\0' || ch == ';' || ch == '\n' || ch == ' ' || ch == '\t') break;
    if (next_operator(p)) {
      if (literal && x.current_row == row::member) {
        c = x.token_start;
      } else {
        operator_follows = true;
        end = x.token_start;
        break;
      }
    }
    ++c;
  }
  if (end == nullptr) end = c;
  // The token's characters are those stepped over; names keep 32 characters, the rest of the
  // token is stepped over.
  const auto stepped = static_cast<std::size_t>(end - rest);
  text.append(rest, literal ? stepped : std::min(stepped, symbol_name_size - std::min(text.size(), symbol_name_size)));
  if (operator_follows && x.end_at_comma && x.current_row == row::comma && x.paren_depth == 0 &&
      x.bracket_depth == 0) {
    // The ',' that ends an initializer's element is left for the initializer.
    c = x.token_start;
    operator_follows = false;
  }
  const char* after = operator_follows ? x.token_start : c;
  flow f = flow::go;
  if (literal) {
    operand_entry& e = fresh_entry(p);
    e.set_text(text.substr(0, operand_text_size - 1));
    if (text.size() >= operand_text_size) {
      report(p.diag, floating_text(text) ? msg::illegal_float_character : msg::illegal_decimal_character);
      f = flow::abandon;
    } else if (!type_literal(p, e)) {
      f = flow::abandon;
    } else {
      f = push_leaf(p);
    }
  } else {
    f = name_operand(p, std::move(text), after, tag);
  }
  if (f == flow::go && operator_follows) f = handle_operator(p);
  return f;
}

}  // namespace

flow read_operand(Parser& p) {
  ExpressionState& x = p.expr;
  const char c = *p.cursor();
  if (x.after_open_paren) {
    flow f = flow::go;
    if (type_name(p, f)) return f;
  }
  if (c == '"') return string_literal(p);
  if (c == '\'') {
    std::string text;
    p.cursor() = expression_char_constant_text(p, p.cursor(), text);
    operand_entry& e = fresh_entry(p);
    e.set_text(text);
    if (p.opt.internal_flag) e.s.sy_place_flags = place_flag::internal;
    e.opnd_literal_flags = literal_flag::character;
    e.opnd_literal_type = ps::class_char;
    x.expect_operand = false;
    if (!type_literal(p, e)) return flow::abandon;
    return push_leaf(p);
  }
  return read_name_or_number(p);
}

void report_structure_never_defined(Parser& p, int row) {
  const StructState& ss = p.structs;
  std::string tag = row >= 0 && row < ss.forward_struct_count && row < forward_struct_rows
                        ? ss.forward_struct_table[static_cast<std::size_t>(row)].name
                        : std::string();
  if (!tag.empty() && tag.front() == prefix_c_name) tag.erase(0, 1);
  report(p.diag, msg::structure_never_defined, {tag});
}

bool refuse_incomplete_pointee(Parser& p, const operand_view& v) {
  if (row_size_unknown(v)) {
    report(p.diag, msg::unknown_array_size, {v.vw_entry->s.name()});
    return true;
  }
  if ((v.vw_qual_flags & qual_flag::forward_member) == 0 || (v.vw_struct_flags & struct_flag::structure_typed) == 0 ||
      v.vw_indirection != 1 || v.vw_dims_left > 0 || v.vw_entry == nullptr) {
    return false;
  }
  report_structure_never_defined(p, v.vw_entry->s.sy_forward_row);
  return true;
}

}  // namespace vccpa
