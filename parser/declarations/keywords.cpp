// The keyword table with its letter index, keyword matching, and the specifier handlers that
// set the declaration state.
#include "parser/declarations/keywords.h"

#include "parser/declarations/declarators.h"
#include "parser/declarations/enumerations.h"
#include "parser/declarations/structures.h"
#include "parser/declarations/typedefs.h"
#include "parser/frame/cursor_text.h"
#include "parser/frame/parser.h"
#include "parser/statements/statement_keywords.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace {

namespace ps = pass_support;

// The type entries of one size row.
void set_type(Parser& p, std::uint8_t type_class, std::uint8_t record_type, ps::size_row row) {
  // Leaves base_local_size untouched, so a type handler that wants it changed calls set_local_size
  // as well. implicit_int relies on this split.
  const auto& st = ps::state();
  DeclState& d = p.decl;
  d.base_class = type_class;
  d.base_type = record_type;
  d.base_size = st.type_sizes[row];
  d.base_size_digit = st.size_digits[row];
  d.base_align_mask = st.alignment_masks[row];
}

void set_local_size(Parser& p, ps::size_row row) { p.decl.base_local_size = ps::state().local_type_sizes[row]; }

// near sets near_function_flag ahead of the type keyword. Clearing the flags once the declarators
// are done keeps it from reaching the next declaration.
void clear_function_flags(Parser& p) {
  p.decl.far_function_flag = false;
  p.decl.near_function_flag = false;
  p.decl.extern_function_flag = false;
}

// Implicit int: long's entries when int_class is 4; base_local_size is left alone.
void implicit_int(Parser& p) {
  // These entries are provisional: in "static char c" kw_static stores int's entries here, then
  // kw_char overwrites them. In "static c" no type keyword follows and they stand.
  if (ps::state().int_class == ps::class_long) set_type(p, ps::class_long, 3, ps::row_long);
  else set_type(p, ps::class_int, 2, ps::row_int);
}

// After long or short: an "int" followed by a separator is skipped with its blanks.
void skip_int_word(Parser& p) {
  const char* c = p.cursor();
  // The tests run left to right and stop at the first mismatch, so nothing past the string's end
  // is read. The separator test keeps a name such as "integer" whole.
  if (c[0] == 'i' && c[1] == 'n' && c[2] == 't' && ctc::sep_chk(c[3]) == 1) {
    p.cursor() = c + 3;
    const char* q = p.cursor();
    while (*q == ' ' || *q == '\t') ++q;
    p.cursor() = q;
  }
}

// A following keyword, or the declarators with the implicit int. A "volatile" between them
// only sets its flag, so that the keyword after it still continues this declaration.
void continue_declaration(Parser& p) {
  // Must come before match_keyword. The volatile and near handlers only set state and return, so
  // matching one of those words there would return 1 with the type keyword still unread.
  take_marking_words(p);
  // A result of 0 means no keyword took over, as at the "x" of "static x;", and the declarators
  // are then read with the entries implicit_int stored.
  if (match_keyword(p) == 0) parse_declarators(p);
}

// Which specifier words may follow a type keyword.
enum class after_type { qualifiers, integer, sized_integer };

// The words C allows after the type keyword, before the declarators, with the meaning they have
// before it: const and volatile, for an integer type unsigned and signed, and after long and
// short the word int ("char const *p", "int volatile v", "long unsigned int u").
void trailing_specifiers(Parser& p, after_type allowed) {
  DeclState& d = p.decl;
  for (;;) {
    // Read afresh on each pass, because the cursor moves between passes. The words may therefore
    // come in any order and may repeat.
    const char* c = p.cursor();
    auto word = [c](std::string_view w) { return text_starts_with(c, w) && ctc::sep_chk(c[w.size()]) == 1; };
    std::size_t n = 0;
    if (word("const")) {
      d.const_flag = true;
      n = 5;
    } else if (take_marking_words(p)) {
      // take_marking_words has already moved the cursor past its words and their blanks, so c is
      // out of date. Falling through to the advance below would set the cursor from the old
      // position.
      continue;
    } else if (allowed != after_type::qualifiers && word("unsigned")) {
      // The last of unsigned and signed wins, since both write the same flag, and a sign word here
      // also overrides one given before the type keyword.
      d.unsigned_flag = true;
      n = 8;
    } else if (allowed != after_type::qualifiers && word("signed")) {
      d.unsigned_flag = false;
      n = 6;
    } else if (allowed == after_type::sized_integer && word("int")) {
      // The word is only stepped over. In "long unsigned int u" the entries stay those of long and
      // only the unsigned flag changes.
      n = 3;
    }
    if (n == 0) return;
    p.cursor() = c + n;
    p.skip_blanks();
  }
}

void type_declaration(Parser& p, after_type allowed = after_type::qualifiers) {
  // The order matters: trailing words must be consumed before the declarators start, and the
  // function flags stay in force until the declarators have been read.
  trailing_specifiers(p, allowed);
  parse_declarators(p);
  clear_function_flags(p);
}

void kw_char(Parser& p, int) {
  set_type(p, ps::class_char, 1, ps::row_char);
  set_local_size(p, ps::row_char);
  type_declaration(p, after_type::integer);
}

void kw_int(Parser& p, int) {
  // When int_class is class_long, a plain int takes record type 3 and both of its sizes from the
  // long row, exactly as kw_long does.
  if (ps::state().int_class == ps::class_long) {
    set_type(p, ps::class_long, 3, ps::row_long);
    set_local_size(p, ps::row_long);
  } else {
    set_type(p, ps::state().int_class, 2, ps::row_int);
    set_local_size(p, ps::row_int);
  }
  type_declaration(p, after_type::integer);
}

}  // namespace

// Lets code outside this file enter the int handler without matching a keyword. The argument is
// ignored by kw_int, so 0 has no meaning here.
void declare_int_objects(Parser& p) { kw_int(p, 0); }

namespace {

void kw_long(Parser& p, int) {
  set_type(p, ps::class_long, 3, ps::row_long);
  skip_int_word(p);
  set_local_size(p, ps::row_long);
  type_declaration(p, after_type::sized_integer);
}

void kw_short(Parser& p, int) {
  const auto& st = ps::state();
  DeclState& d = p.decl;
  // The class, record type and size of short come from their own fields of the state, not from a
  // size row, because short may be of char's class or not.
  d.base_class = st.short_class;
  d.base_type = st.short_record_type;
  d.base_size = st.short_size;
  d.base_size_digit = st.short_size_digit;
  // The row serves only the local size and the alignment mask: char's row when short has char's
  // class, int's row otherwise.
  const ps::size_row row = st.short_class == ps::class_char ? ps::row_char : ps::row_int;
  set_local_size(p, row);
  d.base_align_mask = st.alignment_masks[row];
  p.skip_blanks();
  skip_int_word(p);
  type_declaration(p, after_type::sized_integer);
}

void kw_float(Parser& p, int) {
  // match_keyword has already skipped the blanks, so this is the first character after the
  // keyword, for example '*' in "float *p".
  const char next = *p.cursor();
  // Only a parameter that is a plain float outside a structure loses its register request here.
  // For "float *p" the request survives unless floating_pt_flag is 0, when the branch below
  // withdraws it.
  if (p.sym.param_decl_flag && next != '*' && next != '(' && !p.decl.in_struct_flag) {
    p.decl.register_request_flag = false;
    set_local_size(p, ps::row_float);
  } else if (ps::state().floating_pt_flag == 0) {
    p.decl.register_request_flag = false;
  }
  set_type(p, ps::class_float, 4, ps::row_float);
  type_declaration(p);
}

void kw_double(Parser& p, int) {
  // Unlike float, the next character is not looked at, so a parameter "double *p" loses its
  // register request too.
  if (p.sym.param_decl_flag || ps::state().floating_pt_flag == 0) p.decl.register_request_flag = false;
  set_type(p, ps::class_double, 5, ps::row_double);
  set_local_size(p, ps::row_double);
  type_declaration(p);
}

void kw_void(Parser& p, int) {
  DeclState& d = p.decl;
  // void has no size row, so all the entries set_type would fill, and the local size with them,
  // are set to zero by hand.
  d.base_class = d.base_type = d.base_size = d.base_local_size = 0;
  d.base_size_digit = 0;
  d.base_align_mask = 0;
  type_declaration(p);
}

// After unsigned or signed: a following type keyword, or the declarators of int. A type
// name's spelling there is the name declared ("unsigned count"), which no type name follows.
void continue_signed_declaration(Parser& p) {
  take_marking_words(p);
  // The type-name test has to come first. match_keyword would take the same spelling as a type
  // name and try to write out its type instead of leaving it as the declared name.
  if (typedef_name_at(p, p.cursor()) != nullptr || match_keyword(p) == 0) parse_declarators(p);
}

void kw_unsigned(Parser& p, int) {
  // No type handler touches this flag, so in "unsigned char c" kw_char replaces int's entries and
  // the declaration stays unsigned.
  p.decl.unsigned_flag = true;
  implicit_int(p);
  p.skip_blanks();
  continue_signed_declaration(p);
  clear_function_flags(p);
}

void kw_signed(Parser& p, int) {
  p.decl.unsigned_flag = false;
  implicit_int(p);
  p.skip_blanks();
  continue_signed_declaration(p);
  clear_function_flags(p);
}

void kw_static(Parser& p, int) {
  p.decl.static_flag = true;
  implicit_int(p);
  p.skip_blanks();
  continue_declaration(p);
}

void kw_const(Parser& p, int) {
  p.decl.const_flag = true;
  implicit_int(p);
  p.skip_blanks();
  continue_declaration(p);
}

void kw_register(Parser& p, int) {
  // Outside a function the word sets no request, though the rest of the declaration is still read.
  if (p.stmt.in_function_flag) p.decl.register_request_flag = true;
  implicit_int(p);
  p.skip_blanks();
  // The request has to be settled before continue_declaration, since the handlers of float and
  // double run inside it and may withdraw it.
  if (p.opt.ignore_register_flag) p.decl.register_request_flag = false;
  clear_function_flags(p);
  continue_declaration(p);
}

void kw_user_section(Parser& p, int n) {
  // user_0 gives 0x80 and user_15 gives 0x8F. No user section yields 0, the value clear_specifiers
  // stores for none.
  p.decl.user_section_code = static_cast<std::uint8_t>(0x80 + n);
  implicit_int(p);
  p.skip_blanks();
  // A keyword has to follow. "user_3 x;" reports the missing type, then still declares x with the
  // implicit int so that the input is consumed.
  if (match_keyword(p) == 0) {
    report(p.diag, msg::missing_type_specifier);
    parse_declarators(p);
  }
}

// Unlike static and const, this handler does not read on: it returns with the cursor at the next
// word, and so does volatile's.
void kw_extern(Parser& p, int) { p.decl.extern_flag = true; }
void kw_volatile(Parser& p, int) { p.decl.volatile_flag = true; }
// banked, paged, and far (far declares banked objects: far_is_banked_flag is set).
void kw_banked(Parser& p, int) { p.decl.banked_decl_flag = true; }

void kw_near(Parser& p, int) {
  // near_decl_flag also records that internal_flag was changed here, and clear_specifiers uses it
  // to restore the default.
  p.decl.near_decl_flag = true;
  p.opt.internal_flag = true;
  p.decl.near_function_flag = true;
  p.decl.far_function_flag = false;
}

void kw_interrupt(Parser& p, int) {
  DeclState& d = p.decl;
  // Sets up a pending function definition with return class 0 and no pointer levels. The unsigned,
  // extern, static and volatile marks given before this word are dropped.
  d.interrupt_flag = true;
  d.base_local_size = 0;
  d.func_def_pending = true;
  d.ret_class = 0;
  d.ret_is_pointer = false;
  d.ret_levels = 0;
  d.ret_unsigned = false;
  d.unsigned_flag = d.extern_flag = d.static_flag = d.volatile_flag = false;
}

constexpr keyword_row end_row{"", false, 0, nullptr};

constexpr keyword_row user_row(int n, std::string_view name) { return {name, false, 0, kw_user_section, n}; }

}  // namespace

// A new row belongs before the end row of its letter's group, since matching stops at the first
// empty name, and keyword_rows must grow with it. Order inside a group does not affect the match,
// because the character after the word is checked too.
const std::array<keyword_row, keyword_rows> keyword_table{{
    {"auto", false, 0, nullptr}, end_row,
    {"break", false, 0, kw_break}, {"banked", true, 11, kw_banked}, end_row,
    {"char", true, 1, kw_char}, {"const", true, 9, kw_const}, {"case", false, 0, kw_case},
    {"continue", false, 0, kw_continue}, end_row,
    {"default", false, 0, kw_default}, {"double", true, 5, kw_double}, {"do", false, 0, kw_do}, end_row,
    {"else", false, 0, kw_else}, {"extern", false, 0, kw_extern}, end_row,
    {"for", false, 0, kw_for}, {"float", true, 4, kw_float}, {"far", false, 0, kw_banked}, end_row,
    {"goto", false, 0, kw_goto}, end_row,
    {"int", true, 2, kw_int}, {"if", false, 0, kw_if}, {"interrupt", false, 0, kw_interrupt}, end_row,
    {"long", true, 3, kw_long}, end_row,
    {"near", false, 0, kw_near}, end_row,
    {"paged", true, 11, kw_banked},  // the 'p' group runs on into the 'r' group
    {"register", false, 0, kw_register}, end_row,
    {"switch", false, 0, kw_switch}, {"struct", true, 8, kw_struct}, {"short", true, 6, kw_short},
    {"static", false, 0, kw_static}, {"signed", false, 14, kw_signed}, end_row,
    {"unsigned", true, 7, kw_unsigned}, {"union", true, 8, kw_union},
    user_row(0, "user_0"), user_row(1, "user_1"), user_row(2, "user_2"), user_row(3, "user_3"),
    user_row(4, "user_4"), user_row(5, "user_5"), user_row(6, "user_6"), user_row(7, "user_7"),
    user_row(8, "user_8"), user_row(9, "user_9"), user_row(10, "user_10"), user_row(11, "user_11"),
    user_row(12, "user_12"), user_row(13, "user_13"), user_row(14, "user_14"), user_row(15, "user_15"),
    end_row,
    {"void", true, 10, kw_void}, {"volatile", false, 0, kw_volatile}, end_row,
    {"while", false, 0, kw_while}, end_row,
}};

namespace {
constexpr std::array<int, 26> build_index() {
  std::array<int, 26> index{};
  index.fill(-1);
  bool group_start = true;
  for (std::size_t i = 0; i < keyword_rows; ++i) {
    const std::string_view name = keyword_table[i].kw_name;
    if (name.empty()) {
      group_start = true;
      continue;
    }
    // Names must begin with a lower-case letter, or this would index outside the 26 entries.
    const int letter = name[0] - 'a';
    if (group_start || index[static_cast<std::size_t>(letter)] < 0) {
      // Only a letter's first row is kept. "paged" is row 31 and "register" row 32, so 'r' gets 32
      // although no end row separates the two.
      if (index[static_cast<std::size_t>(letter)] < 0) index[static_cast<std::size_t>(letter)] = static_cast<int>(i);
    }
    group_start = false;
  }
  return index;
}
}  // namespace

// Must stay below keyword_table: objects in one source file are initialised in order of
// definition, and build_index reads the table.
const std::array<int, 26> keyword_index = build_index();

bool take_marking_words(Parser& p) {
  bool taken = false;
  for (;;) {
    const char* c = p.cursor();
    // Requires a separator after the word, so that a name such as "nearest" is not split into a
    // kind word and a rest.
    const auto word = [c](std::string_view w) { return text_starts_with(c, w) && ctc::sep_chk(c[w.size()]) == 1; };
    std::size_t n = 0;
    if (word("volatile")) {
      p.decl.volatile_flag = true;
      n = 8;
    } else if (word("banked")) {
      kw_banked(p, 0);
      n = 6;
    } else if (word("far")) {
      kw_banked(p, 0);
      n = 3;
    } else if (word("near")) {
      kw_near(p, 0);
      n = 4;
    }
    // The loop ends at the first other word, so "volatile far int" sets both marks and leaves the
    // cursor on "int".
    if (n == 0) return taken;
    taken = true;
    p.cursor() = c + n;
    p.skip_blanks();
  }
}

int match_keyword(Parser& p) {
  const char* c = p.cursor();
  if (typedef_word_at(c)) {
    // Each probe answer is given before the cursor or any declaration state changes, so a caller
    // can ask without side effects.
    if (p.kw.keyword_probe) return 1;
    // typedef names no type, so it cannot begin a type name.
    if (p.kw.type_name_mode) return 0;
    p.cursor() = c + 7;
    p.decl.typedef_flag = true;
    implicit_int(p);
    p.skip_blanks();
    continue_declaration(p);
    return 1;
  }
  if (const symbol_entry* name = typedef_name_at(p, c)) {
    if (p.kw.keyword_probe) return 1;
    // Outside a type name a failure still returns 1. With 0, continue_declaration would go on to
    // parse declarators at this point.
    if (!write_typedef_name(p, *name, p.kw.type_name_mode)) return p.kw.type_name_mode ? 0 : 1;
    // Marks are taken first because the nested call would otherwise match "volatile" or "near" as
    // a keyword of its own and return before reaching the type.
    if (!p.kw.type_name_mode) take_marking_words(p);
    return match_keyword(p);
  }
  if (enum_word_at(c)) {
    if (p.kw.keyword_probe) return 1;
    p.cursor() = c + 4;
    p.skip_blanks();
    if (p.kw.type_name_mode) {
      skip_enumeration_tag(p);
      // The same codes as the table's int and long rows: 3 when int has long's class, else 2.
      p.kw.type_name_code = pass_support::state().int_class == pass_support::class_long ? 3 : 2;
      return 1;
    }
    declare_enumeration(p);
    return 1;
  }
  // Folds upper case only to choose a group. The comparison below is exact, so "INT" looks through
  // the 'i' rows and matches none. Other characters fall outside the range: '[' is 0x5B and
  // becomes 0x7B, above 'z'.
  const char letter = static_cast<char>(*c | 0x20);
  if (letter < 'a' || letter > 'z') return 0;
  const int first = keyword_index[static_cast<std::size_t>(letter - 'a')];
  if (first < 0) return 0;
  for (std::size_t i = static_cast<std::size_t>(first); i < keyword_rows; ++i) {
    const keyword_row& row = keyword_table[i];
    if (row.kw_name.empty()) return 0;
    std::size_t k = 0;
    while (k < row.kw_name.size() && c[k] == row.kw_name[k]) ++k;
    // A mismatch moves to the next row, as a later keyword of the group may still fit.
    if (k < row.kw_name.size()) continue;
    // The word must end here. "user_10" agrees with the row "user_1" for six characters, but the
    // '0' after them rejects it and the scan goes on to the right row.
    const char after = c[k];
    // In a type name a '[' may follow as well: the type of an array ("sizeof(char[8])").
    if (!(after == ' ' || after == '\t' || after == '\n' || after == ';' || after == ',' || after == ':' ||
          after == '{' || after == '(' || after == ')' || after == '*' || (after == '[' && p.kw.type_name_mode))) {
      continue;
    }
    if (p.kw.keyword_probe) return 1;
    if (p.kw.type_name_mode && !row.kw_is_type) return 0;
    // Moved before the handler runs, because handlers expect the cursor at the first character
    // after the keyword and its blanks.
    p.cursor() = c + k;
    p.skip_blanks();
    if (p.kw.type_name_mode) {
      p.kw.type_name_code = row.kw_type_code;
      if (p.kw.type_name_code == 2 && pass_support::state().int_class == pass_support::class_long) {
        p.kw.type_name_code = 3;
      }
      return 1;
    }
    // "auto" has no handler: the word is consumed and changes nothing.
    if (row.kw_handler != nullptr) row.kw_handler(p, row.arg);
    return 1;
  }
  return 0;
}

void clear_specifiers(Parser& p) {
  DeclState& d = p.decl;
  // The base type entries are not reset here; they keep their values until the next type handler
  // or implicit int replaces them.
  d.unsigned_flag = d.register_request_flag = d.extern_flag = d.static_flag = false;
  d.volatile_flag = d.const_flag = d.const_object_flag = d.banked_decl_flag = d.interrupt_flag = false;
  d.banked_code_kind_only = d.single_code_pointer = d.banked_data_kind_only = false;
  d.user_section_code = 0;
  // Has to run before near_decl_flag is cleared on the next line. Without a near in the
  // declaration, internal_flag is left as it is.
  if (d.near_decl_flag) p.opt.internal_flag = p.opt.internal_default;
  d.near_decl_flag = false;
  d.typedef_flag = d.typedef_form_pending = false;
  d.banked_pointer_typedef = d.banked_level_below = d.banked_word_before_type_name = d.banked_inner_typedef = false;
  d.banked_result_below = d.banked_code_level_below = d.banked_result_word = false;
  d.inner_level_kinds = d.row_pointer_word = level_kinds{};
  d.near_pointer_typedef = d.near_level_below = d.near_word_before_type_name = false;
  d.banked_typedef_levels = 0;
  d.banked_rows_typedef = d.banked_row_pointers_typedef = false;
  d.banked_code_typedef = d.banked_code_result_stars = 0;
}

}  // namespace vccpa
