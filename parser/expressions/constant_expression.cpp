// The parser's driver of the evaluator core: operand tokens, type keywords, prefix and binary
// operators, literal values and the values and sizes of names.
#include "parser/expressions/constant_expression.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "parser/declarations/declarators.h"
#include "parser/declarations/typedefs.h"
#include "parser/expressions/char_constant.h"
#include "parser/expressions/type_name_levels.h"
#include "parser/frame/cursor_text.h"
#include "parser/frame/parser.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace {

using ctc::ctc_step;

void on_division_by_zero(void* context) {
  report(static_cast<Parser*>(context)->diag, msg::division_by_zero);
}
void on_bad_octal(void* context, const char* token) {
  report(static_cast<Parser*>(context)->diag, msg::undefined_symbol, {std::string_view(token)});
}
void on_bad_designator(void* context) {
  report(static_cast<Parser*>(context)->diag, msg::illegal_ascii_designator);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The token in operbuf without its closing blank.
std::string_view token_text(const ctc::ctc_state& ev) {
  std::string_view t(ev.operbuf.data(), ev.operbuf_len);
  if (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

int bad_literal(Parser& p) {
  report(p.diag, msg::undefined_symbol, {token_text(p.ev)});
  return 1;
}

// Value bytes 0 to 3 of store as a number, and back.
std::uint32_t store_low(const ctc::ctc_state& ev) {
  return static_cast<std::uint32_t>(ev.store[0]) | static_cast<std::uint32_t>(ev.store[1]) << 8 |
         static_cast<std::uint32_t>(ev.store[2]) << 16 | static_cast<std::uint32_t>(ev.store[3]) << 24;
}
void put_u32(ctc::ctc_state& ev, std::size_t at, std::uint32_t v) {
  for (std::size_t i = 0; i < 4; ++i) ev.store[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Digits of one base from dataptr up to the token's blank or an 'L' suffix.
int read_digits(Parser& p, unsigned base) {
  ctc::ctc_state& ev = p.ev;
  std::uint32_t value = 0;
  for (; ev.dataptr < ev.operbuf_len; ++ev.dataptr) {
    const char c = ev.operbuf[ev.dataptr];
    if (c == ' ' || c == 'L' || c == 'l') break;
    unsigned digit = 16;
    const char u = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    if (is_digit(u)) digit = static_cast<unsigned>(u - '0');
    else if (base == 16 && u >= 'A' && u <= 'F') digit = static_cast<unsigned>(u - 'A' + 10);
    if (digit >= base) return bad_literal(p);
    value = value * base + digit;
  }
  put_u32(ev, 0, value);
  return 0;
}

// "sizeof", "unsigned", "char", "int" or "long" at the cursor, followed by a separator: its row.
std::uint32_t type_keyword(const char* c) {
  struct word { std::string_view text; std::uint32_t row; };
  constexpr word words[] = {{"sizeof", ctc::row::size_of},  {"unsigned", ctc::row::cast_unsigned},
                            {"char", ctc::row::cast_char}, {"int", ctc::row::cast_int},
                            {"long", ctc::row::cast_long}};
  for (const word& w : words) {
    if (c[0] == w.text[0] && std::strncmp(c, w.text.data(), w.text.size()) == 0 &&
        ctc::sep_chk(c[w.text.size()]) == 1) {
      return w.row;
    }
  }
  return 0;
}

// An operator character at the cursor. The rows of the type keywords are reached by index
// only: their one-letter texts ("s", "u") must not cut a name such as "buf" at its 'u'.
bool operator_at(ctc::ctc_state& ev) {
  return ctc::ctc_operchk(ev) == 1 && static_cast<std::uint32_t>(ev.oper_index) < ctc::row::size_of;
}

// Copies the operand token at the cursor into operbuf; false after "Syntax Error".
bool read_token(Parser& p) {
  ctc::ctc_state& ev = p.ev;
  const char*& c = p.cursor();
  ctc::ctc_operbuf_clear(ev);
  if (*c == '\'' || *c == '"') {
    const char quote = *c;
    if (ctc::ctc_operbuf_add(ev, *c++) != 0) return false;
    for (;;) {
      if (*c == '\0' || *c == '\n') {
        --c;
        return false;
      }
      if (*c == '\\' && c[1] != '\0' && c[1] != '\n') {
        if (ctc::ctc_operbuf_add(ev, c[0]) != 0 || ctc::ctc_operbuf_add(ev, c[1]) != 0) return false;
        c += 2;
        continue;
      }
      const char k = *c++;
      if (ctc::ctc_operbuf_add(ev, k) != 0) return false;
      if (k == quote) break;
    }
  } else {
    for (;;) {
      const char k = *c;
      if (k == ']' || k == '\n' || k == ',' || k == ' ' || k == '\t' || k == ';' || k == '\0') break;
      // Letters, digits and '_' begin no operator of the table below its type-keyword rows and
      // no multi-character one: they join the token without the lookups.
      if (is_digit(k) || is_letter(k) || k == '_') {
        if (ctc::ctc_operbuf_add(ev, k) != 0) return false;
        ++c;
        continue;
      }
      const char* saved = c;
      const int multi = ctc::mloperchk(ev);
      c = saved;
      if (multi == 1 || operator_at(ev)) break;
      if (ctc::ztestcomma(ev, k) == 1 || ctc::ztest30a(ev, k) == 1) break;
      if (ctc::ctc_operbuf_add(ev, k) != 0) return false;
      ++c;
    }
  }
  if (ev.operbuf_len == 0) return false;
  ctc::ctc_operbuf_end(ev);
  return true;
}

// After "sizeof": a type name in parentheses ("(struct s)", "(unsigned int)", "(char *)") is
// stepped over and its size put in the size field of store, for sizeof to take; false (the
// cursor where it was) when no type name stands there.
bool sized_type_operand(Parser& p) {
  const char*& c = p.cursor();
  const char* start = c;
  const int line = p.diag.line_number;
  p.skip_blanks();
  if (*c == '(') {
    ++c;
    type_name_size t;
    if (read_sized_type_name(p, c, t) != type_name_read::none) {
      p.skip_blanks();
      if (*c == ')') {
        ++c;
        ctc::ctc_clear_store(p.ev);
        put_u32(p.ev, ctc::size_field, t.size);
        return true;
      }
    }
  }
  c = start;
  p.diag.line_number = line;
  return false;
}

// The outcome of one evaluation.
enum class outcome { value, aborted, syntax_error };

outcome evaluate(Parser& p) {
  ctc::ctc_state& ev = p.ev;
  const char*& c = p.cursor();
  ev.operfield = c;
  ctc::ctc_start(ev);
  bool operand_expected = true;
  auto failed = [](ctc_step s) {
    return s == ctc_step::abort ? outcome::aborted : outcome::syntax_error;
  };
  for (;;) {
    p.skip_blanks();
    ev.c1 = *c;
    if (const std::uint32_t r = type_keyword(c); r != 0) {
      if (const ctc_step s = ctc::ctc_prefix(ev, r); s != ctc_step::done) return failed(s);
      c += r == ctc::row::size_of ? 6 : r == ctc::row::cast_unsigned ? 8 : r == ctc::row::cast_int ? 3 : 4;
      if (r == ctc::row::size_of && sized_type_operand(p)) {
        if (const ctc_step s = ctc::ctc_operand(ev); s != ctc_step::done) return failed(s);
        operand_expected = false;
      }
      continue;
    }
    const char k = *c;
    if (is_digit(k) || is_letter(k) || k == '"' || k == '$' || k == '\'' || k == '_') {
      if (!read_token(p)) return outcome::syntax_error;
      // The token was read whole: the quotes of a constant before the cursor must not make an
      // operator after it look quoted ('b'-'a').
      ev.operfield = c;
      if (stc_dec(p) != 0) return outcome::aborted;
      if (const ctc_step s = ctc::ctc_operand(ev); s != ctc_step::done) return failed(s);
      operand_expected = false;
      continue;
    }
    if (k == '\0' || k == '\n' || k == ',' || k == ';' || k == ']') break;
    std::uint32_t r = 0;
    if (ctc::ctc_operchk(ev) == 1) {
      r = static_cast<std::uint32_t>(ev.oper_index);
      c += ev.exponent != 0 ? 2 : 1;
      ev.exponent = 0;
      if (ctc::ztestrp(ev, k) == 1) {
        const ctc_step s = ctc::ctc_close_paren(ev);
        if (s == ctc_step::ended) {
          --c;
          break;
        }
        if (s != ctc_step::done) return failed(s);
        continue;
      }
      if (ctc::ztestlp(ev, k) == 1) {
        if (const ctc_step s = ctc::ctc_open_paren(ev, r); s != ctc_step::done) return failed(s);
        operand_expected = true;
        continue;
      }
    } else {
      const char* saved = c;
      if (ctc::mloperchk(ev) != 1) {
        c = saved;
        if (ctc::ztest30a(ev, *c) == 1) break;
        return outcome::syntax_error;
      }
      r = static_cast<std::uint32_t>(ev.oper_index);
    }
    if (operand_expected) {
      std::uint32_t prefix = 0;
      switch (k) {
        case '+': prefix = ctc::row::unary_plus; break;
        case '-': prefix = ctc::row::unary_minus; break;
        case '!': prefix = ctc::row::logical_not; break;
        case '>': prefix = ctc::row::high_byte; break;
        case '<': prefix = ctc::row::low_byte; break;
        default:
          if (ev.table[r].operation_number == 8) prefix = r;
          break;
      }
      if (prefix == 0) return outcome::syntax_error;
      if (const ctc_step s = ctc::ctc_prefix(ev, prefix); s != ctc_step::done) return failed(s);
      continue;
    }
    if (const ctc_step s = ctc::ctc_binary(ev, r); s != ctc_step::done) return failed(s);
    operand_expected = true;
  }
  const ctc_step s = ctc::ctc_finish(ev);
  return s == ctc_step::done ? outcome::value : failed(s);
}

}  // namespace

// Size in bytes of a value of a type class.
std::uint32_t class_size(std::uint8_t type_class) {
  const auto& sizes = pass_support::state().type_sizes;
  switch (type_class) {
    case pass_support::class_char: return sizes[pass_support::row_char];
    case pass_support::class_int: return sizes[pass_support::row_int];
    case pass_support::class_long: return sizes[pass_support::row_long];
    case pass_support::class_float: return sizes[pass_support::row_float];
    case pass_support::class_double: return sizes[pass_support::row_double];
    default: return 0;
  }
}

std::uint32_t pointer_size(const symbol_entry& e) {
  const auto& sizes = pass_support::state().type_sizes;
  if ((e.sy_place_flags & place_flag::banked) != 0) return sizes[pass_support::row_banked_ptr];
  if ((e.sy_place_flags & place_flag::internal) != 0) return sizes[pass_support::row_near_ptr];
  return sizes[pass_support::row_far_ptr];
}

namespace {
void skip_type_blanks(Parser& p, const char*& c) {
  while (*c == ' ' || *c == '\t' || *c == '\n' || *c == '\f' || *c == '\r') {
    if (*c == '\n') ++p.diag.line_number;
    ++c;
  }
}
}  // namespace

type_name_read read_sized_type_name(Parser& p, const char*& c, type_name_size& t) {
  const auto& sizes = pass_support::state().type_sizes;
  const std::uint32_t int_size = sizes[pass_support::row_int];
  const char* start = c;
  const int line = p.diag.line_number;
  std::uint32_t base = 0;
  std::uint8_t integer = 0;
  bool any = false;
  bool is_long = false;
  bool is_unsigned = false;
  // A kind word names the kind of the outermost pointer level, as in a declaration: `banked`
  // (and `far` where it means banked) three bytes, `near` two.
  bool banked_word = false;
  bool near_word = false;
  bool is_const = false;  // the data pointed to is const
  const auto name_char = [](char k) { return is_letter(k) || is_digit(k) || k == '_' || k == '$'; };
  for (;;) {
    skip_type_blanks(p, c);
    const char* w = c;
    std::string word;
    while (name_char(*c)) word += *c++;
    if (word == "banked" || word == "far" || word == "near") {
      if (word == "near") near_word = true, banked_word = false;
      else if (word == "banked" || pass_support::state().far_is_banked_flag != 0) banked_word = true, near_word = false;
    } else if (word == "unsigned" || word == "signed" || word == "const" || word == "volatile") {
      any = true;
      if (word == "unsigned") is_unsigned = true;
      if (word == "const") is_const = true;
      if (base == 0) base = int_size, integer = pass_support::class_int;
    } else if (word == "char") {
      any = true, base = class_size(pass_support::class_char), integer = pass_support::class_char;
    } else if (word == "short" || word == "int") {
      any = true;
      if (!is_long) base = int_size, integer = pass_support::class_int;
    } else if (word == "long") {
      any = true, is_long = true, base = class_size(pass_support::class_long), integer = pass_support::class_long;
    } else if (word == "float") {
      any = true, base = class_size(pass_support::class_float), integer = 0;
    } else if (word == "double") {
      any = true, base = class_size(pass_support::class_double), integer = 0;
    } else if (word == "void") {
      any = true, base = 1, integer = 0;
    } else if (word == "enum") {
      // An enumeration is an int; its tag is stepped over.
      skip_type_blanks(p, c);
      while (name_char(*c)) ++c;
      any = true, base = int_size, integer = pass_support::class_int;
    } else if (word == "struct" || word == "union") {
      skip_type_blanks(p, c);
      std::string tag(1, prefix_c_name);
      while (name_char(*c)) tag += *c++;
      if (tag.size() > symbol_name_size) tag.resize(symbol_name_size);
      if (!lookup_tag(p.sym, p.diag, tag) || (p.sym.found_symbol->sy_struct_flags & struct_flag::tag) == 0) {
        report(p.diag, msg::undefined_symbol, {tag});
        return type_name_read::error;
      }
      any = true;
      base = p.sym.found_symbol->sy_struct_size;
      integer = 0;
    } else if (const symbol_entry* name = typedef_name_at(p, w); name != nullptr && !any) {
      // A type name: its form is written in for it, and read.
      const char* saved = p.cursor();
      p.cursor() = w;
      const bool written = write_typedef_name(p, *name, true);
      p.cursor() = saved;
      c = w;
      if (!written) return type_name_read::error;
    } else {
      c = w;
      break;
    }
  }
  if (!any) {
    c = start;
    p.diag.line_number = line;
    return type_name_read::none;
  }
  // The stars, each with the kind word behind it: behind the last one it names the pointer's own
  // level as one before the type does, behind another the pointers that level points to.
  const written_levels levels = read_written_levels(p, c);
  const int stars = levels.stars;
  const bool rows_follow = row_type_at(c);
  if (!rows_follow && levels.own() != level_word::none) {
    const level_word own = levels.own();
    near_word = own == level_word::near;
    banked_word = own == level_word::banked || (own == level_word::far && pass_support::state().far_is_banked_flag != 0);
  }
  // A pointer to functions named by a type is an ordinary (far) one; a data pointer is banked
  // where the model's pointer objects are, with its bank byte.
  const std::uint32_t pointer = sizes[pass_support::row_far_ptr];
  const std::uint32_t data_pointer = p.opt.banked_pointer_types() ? sizes[pass_support::row_banked_ptr] : pointer;
  // (Under -b a near word of a pointer to const data names none: such a pointer is the model's
  // banked one, as an object declared so is.)
  const bool near_data = near_word_names_pointer(p.opt.kinds(), {.near = near_word, .is_const = is_const});
  const std::uint32_t own_pointer = banked_word ? sizes[pass_support::row_banked_ptr] : near_data ? pointer : data_pointer;
  // The pointers a pointer to pointers points to: the model's plain ones, or the kind the word
  // behind their star names.
  const level_word below = levels.at(stars - 1);
  const std::uint32_t pointed_pointer = below == level_word::none ? data_pointer
                                        : holds_bank(*kinds_below(p, levels).at(stars - 1)) ? sizes[pass_support::row_banked_ptr]
                                                                                            : pointer;
  // A pointer to functions ("int (*)(int)"), also to ones that return a pointer to function
  // ("int (*(*)(char))(int)") or to function pointers ("int (**(*)(char))(int)").
  const char* returned_end = returned_function_pointer_type_end(c);
  if (returned_end == nullptr) returned_end = returning_function_pointers_type_end(c);
  // A pointer to rows of function pointers ("int (*(*)[3])(int)") is measured as a pointer to
  // function pointers, one to functions returning such a pointer ("int (*(*(*)(int))[2])(int)")
  // as a pointer to functions.
  const char* own_list = nullptr;
  const char* rows_end = returned_end == nullptr ? function_pointer_rows_type_end(c, nullptr, &own_list) : nullptr;
  if (own_list != nullptr) returned_end = rows_end;
  known_kind own_kind;
  if (const char* end = returned_end != nullptr ? returned_end
                        : rows_end != nullptr   ? rows_end
                                                : function_pointer_type_end(c, nullptr, &own_kind)) {
    // Under banked code a pointer to functions holds the bank byte too; a pointer to such
    // pointers is a data pointer, banked where code is (those pointers lie in a bank).
    const bool single = returned_end != nullptr || single_function_pointer_type(c);
    for (; c < end; ++c) {
      if (*c == '\n') ++p.diag.line_number;
    }
    t.pointer = true;
    t.pointee = 1;
    const std::uint32_t banked_pointer = sizes[pass_support::row_banked_ptr];
    // A word behind the last star names the pointer's own kind ("(** near)(int)").
    t.size = own_kind                   ? pointer_size(*own_kind)
             : !single                  ? ((p.opt.large_code_flag && !near_word) ? banked_pointer : own_pointer)
             : banked_word || p.opt.large_code_flag ? banked_pointer
                                                    : pointer;
    return type_name_read::type;
  }
  // A pointer to arrays ("char (*)[4]") points to a row.
  row_shape rows;
  if (row_type_at(c) && read_row_type(p, c, rows)) {
    std::uint32_t row = stars > 0 ? data_pointer : base;
    for (int i = 0; i < rows.count; ++i) row *= rows.dims[static_cast<std::size_t>(i)];
    t.pointer = true;
    t.pointee = row;
    t.size = !rows.own ? own_pointer : holds_bank(*rows.own) ? sizes[pass_support::row_banked_ptr] : pointer;
    // A pointer to pointers to arrays ("(**)[4]", "(* banked *)[4]") points to a pointer to rows:
    // the model's plain one, or the kind the word between its stars names.
    if (rows.stars == 2) {
      t.pointee = !rows.inner ? data_pointer : holds_bank(*rows.inner) ? sizes[pass_support::row_banked_ptr] : pointer;
    }
    return type_name_read::type;
  }
  // An array type ("int [3]", "char *[4][2]"): its elements times their number.
  skip_type_blanks(p, c);
  if (*c == '[') {
    if (!read_rows(p, c, rows)) return type_name_read::error;
    std::uint32_t size = stars > 0 ? own_pointer : base;
    for (int i = 0; i < rows.count; ++i) size *= rows.dims[static_cast<std::size_t>(i)];
    t.size = size;
    return type_name_read::type;
  }
  t.pointer = stars > 0;
  t.pointee = stars > 1 ? pointed_pointer : base;
  t.size = t.pointer ? own_pointer : base;
  t.integer_class = t.pointer ? 0 : integer;
  t.is_unsigned = is_unsigned;
  return type_name_read::type;
}

namespace {
std::uint32_t times_dims(std::uint32_t size, const symbol_entry& e) {
  const std::size_t n = std::min<std::size_t>(e.sy_dim_count, max_dimensions);
  for (std::size_t i = 0; i < n; ++i) size *= e.sy_dims[i];
  return size;
}
}  // namespace

// What sizeof takes of a name.
std::uint32_t symbol_size(const symbol_entry& e) {
  if ((e.sy_struct_flags & struct_flag::structure_pointer) != 0) return times_dims(pointer_size(e), e);
  if ((e.sy_struct_flags & (struct_flag::tag | struct_flag::structure_typed)) != 0) {
    return times_dims(e.sy_struct_size, e);
  }
  if (e.sy_dims[0] != 0) {
    const std::uint32_t element = (e.sy_kind & kind::pointer) != 0 ? pointer_size(e) : class_size(e.sy_base_type);
    return times_dims(element, e);
  }
  if (e.sy_indirection != 0) return pointer_size(e);
  return class_size(e.sy_value_type);
}

void bind_evaluator(Parser& p) {
  ctc::ctc_bind(p.ev, &p.io.section_cursor, nullptr);
  ctc::ctc_set_table(p.ev, ctc::vccpa_operator_table.data());
  ctc::ctc_hooks hooks;
  hooks.context = &p;
  hooks.division_by_zero = on_division_by_zero;
  hooks.bad_octal = on_bad_octal;
  hooks.bad_designator = on_bad_designator;
  ctc::ctc_set_hooks(p.ev, hooks);
  p.ev.c_escapes = true;
}

int evaluate_constant_expression(Parser& p) {
  switch (evaluate(p)) {
    case outcome::value:
      return 0;
    case outcome::aborted:
      return 1;
    case outcome::syntax_error:
      break;
  }
  report(p.diag, msg::syntax_error);
  // A caller that reads the value after the error gets 0, not a stale number.
  std::fill(p.ev.store.begin(), p.ev.store.begin() + ctc::operand_size, 0);
  p.ev.negative = 0;
  return 0;
}

std::uint32_t constant_value(const Parser& p) { return store_low(p.ev); }

int stc_dec(Parser& p) {
  ctc::ctc_state& ev = p.ev;
  ctc::ctc_clear_store(ev);
  ev.dataptr = 0;
  const char first = ev.operbuf[0];
  if (is_digit(first) || first == '\'' || first == '"') {
    const int r = decim(p);
    for (std::size_t i = 0; i < 4; ++i) ev.store[ctc::size_field + i] = ev.store[i];
    return r;
  }
  std::string name = "_" + std::string(token_text(ev).substr(0, symbol_name_size - 1));
  if (!lookup_symbol(p.sym, p.diag, name)) {
    report(p.diag, msg::undefined_symbol, {name});
    return 0;
  }
  const symbol_entry& e = *p.sym.found_symbol;
  put_u32(ev, 0, static_cast<std::uint32_t>(e.sy_offset));
  put_u32(ev, ctc::size_field, symbol_size(e));
  return 0;
}

int decim(Parser& p) {
  ctc::ctc_state& ev = p.ev;
  const char first = ev.operbuf[ev.dataptr];
  // A one-character constant has the value of a (signed) char holding it; longer quoted
  // constants are read by the core.
  if (std::int32_t code = 0; first == '\'' && char_constant_value(p, token_text(ev).substr(ev.dataptr), code)) {
    ctc::ctc_clear_store(ev);
    put_u32(ev, 0, static_cast<std::uint32_t>(code));
    if (code < 0) std::fill(ev.store.begin() + 4, ev.store.begin() + ctc::compared_bytes, std::uint8_t{0xFF});
    return 0;
  }
  if (first == '\'' || first == '"') return ctc::ascii(ev);
  if (first == '0' && (ev.operbuf[ev.dataptr + 1] == 'x' || ev.operbuf[ev.dataptr + 1] == 'X')) return hex(p);
  if (first == '0') return octal(p);
  return decimal(p);
}

int decimal(Parser& p) { return read_digits(p, 10); }
int octal(Parser& p) { return read_digits(p, 8); }
int hex(Parser& p) {
  p.ev.dataptr += 2;
  // "0x" without a digit is no number.
  const char next = p.ev.dataptr < p.ev.operbuf_len ? p.ev.operbuf[p.ev.dataptr] : ' ';
  if (next == ' ' || next == 'L' || next == 'l') return bad_literal(p);
  return read_digits(p, 16);
}

}  // namespace vccpa
