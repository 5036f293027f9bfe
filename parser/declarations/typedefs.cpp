// Type names declared by typedef: the form of each is kept as text (specifier words and a
// declarator with '@' where a name goes) and written into the section where the name is used,
// so that the declarators and type names read it as if it had been written there.
#include "parser/declarations/typedefs.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "ctc_core/ctc_core.h"
#include "parser/declarations/symbol_table.h"
#include "parser/frame/cursor_text.h"
#include "parser/frame/parser.h"
#include "pass_support/compiler_state.h"

namespace vccpa {

namespace {

namespace ps = pass_support;

bool name_start(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

// The length of the identifier at c (0 when none stands there).
std::size_t identifier_length(const char* c) {
  if (!name_start(*c)) return 0;
  std::size_t n = 0;
  while (c[n] != '\0' && ctc::sep_chk(c[n]) == 0) ++n;
  return n;
}

// Whether a declarator is a pointer to function (or a table of them): a group "(*...)" followed
// by a parameter list ("(*pick)(int)", "(*ops[2])(int)").
bool returns_through_pointer(std::string_view declarator) {
  std::size_t i = 0;
  if (i >= declarator.size() || declarator[i] != '(') return false;
  ++i;
  while (i < declarator.size() && (declarator[i] == ' ' || declarator[i] == '\t')) ++i;
  if (i >= declarator.size() || declarator[i] != '*') return false;
  int depth = 1;
  for (; i < declarator.size() && depth > 0; ++i) {
    if (declarator[i] == '(') ++depth;
    if (declarator[i] == ')') --depth;
  }
  while (i < declarator.size() && (declarator[i] == ' ' || declarator[i] == '\t' || declarator[i] == '\n')) ++i;
  return depth == 0 && i < declarator.size() && declarator[i] == '(';
}

// The end of a declarator (or of the abstract declarator of a type name) that starts at c: the
// ',', '=' or ':' outside parentheses and brackets, a ')' that closes none, or a ';', '{' or
// '}' (which no declarator holds, so that text left unbalanced ends at its statement).
const char* declarator_end(const char* c) {
  int depth = 0;
  for (; *c != '\0'; ++c) {
    const char k = *c;
    if (k == ';' || k == '{' || k == '}') break;
    if (k == '(' || k == '[') {
      ++depth;
    } else if (k == ')' || k == ']') {
      if (depth == 0) break;
      --depth;
    } else if (depth == 0 && (k == ',' || k == '=' || k == ':')) {
      break;
    }
  }
  return c;
}

std::string trimmed(std::string_view t) {
  const std::size_t first = t.find_first_not_of(" \t\n");
  if (first == std::string_view::npos) return {};
  const std::size_t last = t.find_last_not_of(" \t\n");
  return std::string(t.substr(first, last - first + 1));
}

// The declarator `d` put in the place of the name in a type's form: in parentheses when it is a
// pointer and the form goes on with an array or a function after the name ("(*p)[80]").
std::string in_form(const std::string& form, const std::string& d) {
  const std::size_t at = form.find('@');
  if (at == std::string::npos) return d;
  const char after = at + 1 < form.size() ? form[at + 1] : '\0';
  const bool wrap = !d.empty() && d.front() == '*' && (after == '[' || after == '(');
  return form.substr(0, at) + (wrap ? "(" + d + ")" : d) + form.substr(at + 1);
}

// What a declarator writes around the name it declares with a type name: the stars before the
// name, and dimensions ("*t[2]") or a parameter list ("**pick(int k)", at its end) after it.
// No stars where the declarator is not that.
struct levels_around_name {
  int stars = 0;
  bool dimensions = false;
  bool parameters = false;
};

// A word that may stand behind a star, naming or qualifying that star's level.
bool is_pointer_level_word(std::string_view w) {
  return w == "const" || w == "volatile" || w == "banked" || w == "far" || w == "near";
}

// Where the stars written from `i` on end, blanks passed over, each star perhaps with words behind
// it ("*", "* banked", "* const *"; a qualifier or kind word behind a star belongs to that star's
// level); `stars` counts them.
std::size_t past_stars(const std::string& declarator, std::size_t i, int& stars) {
  while (i < declarator.size()) {
    const char k = declarator[i];
    if (k == ' ' || k == '\t' || k == '\n') {
      ++i;
    } else if (k == '*') {
      ++stars;
      ++i;
    } else if (const std::size_t w = identifier_length(declarator.c_str() + i);
               stars != 0 && w != 0 && is_pointer_level_word(std::string_view(declarator).substr(i, w))) {
      i += w;
    } else {
      break;
    }
  }
  return i;
}

// The stars of an abstract declarator made of stars alone; -1 for any other declarator.
int abstract_star_count(const std::string& declarator) {
  int stars = 0;
  return past_stars(declarator, 0, stars) == declarator.size() ? stars : -1;
}

levels_around_name around_name(const std::string& declarator) {
  levels_around_name a;
  int stars = 0;
  std::size_t i = past_stars(declarator, 0, stars);
  const std::size_t n = identifier_length(declarator.c_str() + i);
  if (stars == 0 || n == 0) return a;
  i = declarator.find_first_not_of(" \t\n", i + n);
  // Dimensions one after another, or one parameter list that ends the declarator.
  const char open = i == std::string::npos ? '\0' : declarator[i];
  while (i != std::string::npos) {
    if ((open != '(' && open != '[') || declarator[i] != open || a.parameters) return levels_around_name{};
    int depth = 0;
    std::size_t j = i;
    for (; j < declarator.size(); ++j) {
      if (declarator[j] == '(' || declarator[j] == '[') ++depth;
      else if ((declarator[j] == ')' || declarator[j] == ']') && --depth == 0) break;
    }
    if (j == declarator.size()) return levels_around_name{};
    (open == '(' ? a.parameters : a.dimensions) = true;
    i = declarator.find_first_not_of(" \t\n", j + 1);
  }
  a.stars = stars;
  return a;
}

// A type name of a banked pointer to arrays with one level written above it ("brow *t", a
// declarator "*t"): its banked word names the pointers the one declared points to, and is
// written after the form's star ("(* banked *t)[4]"); the pointer declared is the model's plain
// one. True when the declarator is that.
// A declarator's shape (blanks dropped) with the kind words behind its stars dropped too:
// "*banked*@" is "**@", the word naming the pointers below the one declared.
std::string without_inner_kind_words(std::string shape) {
  for (const std::string_view word : {"banked", "far", "near"}) {
    for (std::size_t at = shape.find('*'); at != std::string::npos; at = shape.find('*', at + 1)) {
      if (shape.compare(at + 1, word.size(), word) == 0) shape.erase(at + 1, word.size());
    }
  }
  return shape;
}

bool rows_level_above(const std::string& declarator) {
  const levels_around_name a = around_name(declarator);
  return a.stars == 1 && !a.dimensions && !a.parameters;
}

// A function returning one level written above a type name ("bhandler *pick(int k)", a
// declarator "*pick(int k)"): true when the declarator is that.
bool function_level_above(const std::string& declarator) {
  const levels_around_name a = around_name(declarator);
  return a.stars == 1 && a.parameters;
}

std::string rows_form_banked_inside(const std::string& form, const std::string& declarator) {
  const std::size_t at = form.find('@');
  if (at == std::string::npos) return declarator;
  return form.substr(0, at) + " banked " + declarator + form.substr(at + 1);
}

// The qualifier and kind words of the declaration being read.
std::string qualifier_words(const DeclState& d) {
  std::string w;
  if (d.const_flag) w += "const ";
  if (d.volatile_flag) w += "volatile ";
  if (d.banked_decl_flag) w += "banked ";
  if (d.near_decl_flag) w += "near ";
  return w;
}

// The specifier words of the declaration being read (its type keywords and qualifiers).
std::string specifier_words(const Parser& p) {
  const DeclState& d = p.decl;
  std::string w = qualifier_words(d);
  if (d.unsigned_flag) w += "unsigned ";
  switch (d.base_class) {
    case ps::class_char: w += "char"; break;
    case ps::class_long: w += "long"; break;
    case ps::class_float: w += "float"; break;
    case ps::class_double: w += "double"; break;
    case 0: w += "void"; break;
    default: w += "int"; break;
  }
  return w;
}

// The section text [from, to) replaced: the pointers that are kept into the rest of the
// section (the initialised names of the declaration, the end of its source text) move with
// it. Only text of the section itself is rewritten; false (and a message) otherwise.
bool rewrite_section(Parser& p, const char* from, const char* to, const std::string& text) {
  PassIO& io = p.io;
  const char* const base = io.section_buffer.data();
  if (from < base || to > base + io.section_length || !splice_section(io, from, to, text)) {
    report(p.diag, msg::syntax_error);
    return false;
  }
  const std::ptrdiff_t delta = static_cast<std::ptrdiff_t>(text.size()) - (to - from);
  auto move = [&](const char*& q) {
    if (q != nullptr && q >= to && q <= base + io.section_length - delta) q += delta;
  };
  for (local_initializer& li : p.init.local_initializers) {
    if (!li.assignment.empty()) continue;
    move(li.name);
    move(li.end);
  }
  move(io.source_text_end);
  return true;
}

// The declarator at the cursor, to the end found for it, rewritten in the pending form.
bool apply_pending_form(Parser& p) {
  DeclState& d = p.decl;
  if (!d.typedef_form_pending) return true;
  const char* c = p.cursor();
  // A declarator is given the form once, also when a failed one leaves the cursor on it, or
  // when it is read again from inside the text the form gave it.
  if (d.typedef_form_written_at != nullptr && c >= d.typedef_form_written_at && c < d.typedef_form_written_end) {
    return true;
  }
  d.typedef_form_written_at = c;
  d.typedef_form_written_end = c + 1;
  const char* end = declarator_end(c);
  const std::string declarator = trimmed(std::string_view(c, static_cast<std::size_t>(end - c)));
  // A type name of a banked pointer with pointer levels written above it: the banked word of
  // its words names the inner level, the pointer declared has the model's plain kind. Each
  // declarator of the declaration decides it for itself ("bstr *p, q;", "ref *x, y;").
  if (d.banked_pointer_typedef) {
    d.banked_level_below = !declarator.empty() && declarator.front() == '*';
    d.banked_result_below = returns_through_pointer(declarator);
    d.banked_decl_flag = !(d.banked_level_below || d.banked_result_below) || d.banked_word_before_type_name;
  }
  // (A function returning that level, "brow *at(int i)", returns the model's plain pointer to
  // the banked pointers, "(* banked *at(int i))[4]", and is banked only by a word before it.)
  const bool banked_rows_below =
      d.banked_rows_typedef && (rows_level_above(declarator) || function_level_above(declarator));
  if (d.banked_rows_typedef) d.banked_decl_flag = !banked_rows_below || d.banked_word_before_type_name;
  // So for a type name of a banked pointer to function ("bhandler *t"): its word names the
  // function pointers "t" points to, written after the form's first star ("(* banked *t)(int)").
  // (Two levels may be written above it, and a table of either: "bhandler **t", "bhandler
  // *t[2]", the word after the form's first star in each.)
  const levels_around_name above = around_name(declarator);
  const bool code_levels_above = d.banked_code_typedef == 1 && above.stars != 0 && above.stars <= 2;
  const bool banked_code_below = code_levels_above && !above.parameters;
  // And for a function returning a level above it ("bhandler *pick(int)"): the word names the
  // function pointers the result points to; the function is banked only by a word written
  // before the type name, as "banked char *f()" is.
  d.banked_code_level_below = code_levels_above && above.parameters;
  if (d.banked_code_typedef == 1) {
    d.banked_decl_flag = !(banked_code_below || d.banked_code_level_below) || d.banked_word_before_type_name;
    // (The pointers declared of the type name itself, "handler keymap[4]": its word names their
    // kind; the table lies where the model and a word written on it put it.)
    d.banked_code_kind_only = d.banked_decl_flag && !d.banked_word_before_type_name && declarator.find('[') != std::string::npos;
  }
  // A type name whose own inner level is banked keeps it, whatever levels are written above.
  if (d.banked_inner_typedef) d.banked_level_below = true;
  // So for a type name of a near pointer ("nstr *e, g;"): its near word names the pointers "e"
  // points to, and "g" alone is near (the word turns internal data on for it only), unless the
  // word is written for the declaration too ("near nstr *e": "e" is near as well).
  if (d.near_pointer_typedef) {
    d.near_level_below = !declarator.empty() && declarator.front() == '*';
    d.near_decl_flag = !d.near_level_below || d.near_word_before_type_name;
    p.opt.internal_flag = d.near_decl_flag || p.opt.internal_default;
  }
  // The line ends around the declarator stay where they were, so that the lines counted after
  // it (a function's body, read after its header) keep their numbers.
  const std::string_view around(c, static_cast<std::size_t>(end - c));
  const std::size_t first = around.find_first_not_of(" \t\n");
  const std::string lead(first == std::string_view::npos ? around : around.substr(0, first));
  const std::string form =
      banked_rows_below || banked_code_below ? rows_form_banked_inside(d.typedef_declarator, declarator)
                                             : in_form(d.typedef_declarator, declarator);
  const auto line_ends = [](std::string_view t) { return static_cast<std::size_t>(std::count(t.begin(), t.end(), '\n')); };
  const std::string trail(line_ends(around) - line_ends(lead) - line_ends(declarator), '\n');
  const std::string text = lead + form + " " + trail;
  if (!rewrite_section(p, c, end, text)) return false;
  d.typedef_form_written_end = c + lead.size() + form.size();
  return true;
}

bool write_type_name_at(Parser& p, const char* at, bool parameter);

// Whether the word that ends just before `at` (blanks between) is sizeof.
bool after_sizeof(const char* begin, const char* at) {
  const char* k = at;
  while (k > begin && (k[-1] == ' ' || k[-1] == '\t' || k[-1] == '\n')) --k;
  const char* w = k;
  while (w > begin && (name_start(w[-1]) || (w[-1] >= '0' && w[-1] <= '9'))) --w;
  return std::string_view(w, static_cast<std::size_t>(k - w)) == "sizeof";
}

// A type name written out with the abstract declarator after it. A level written above a
// banked pointer type name ("void f(bstr *p)"): the word names the type name's own level and
// is written after its star ("char * banked *p"); the pointer declared is the model's plain one.
// So is a near one's in a cast or sizeof (`level_words`), whose reader takes "char * near *".
std::string type_name_text(const DeclState::typedef_form& form, const std::string& declarator,
                           bool parameter = false, bool level_words = false) {
  std::string written = in_form(form.declarator, declarator);
  const bool level_above = !declarator.empty() && declarator.front() == '*' && !form.declarator.empty() &&
                           form.declarator.front() == '*';
  const std::size_t word = (" " + form.words + " ").find(" banked ");
  if (form.banked_pointer && level_above && word != std::string::npos) {
    written.insert(1, " banked ");
    return form.words.substr(0, word) + form.words.substr(std::min(word + 7, form.words.size())) + " " + written;
  }
  // (So in a cast or sizeof, and in a parameter left unnamed, where no name follows the star:
  // "(brow *)" is "(* banked *)[4]".)
  const bool abstract_level_above = (level_words || parameter) && abstract_star_count(declarator) == 1;
  // A parameter that is a pointer to function returning a banked pointer type name ("bstr
  // (*f)(int)"): the word names the pointer returned and is written behind its star ("char *
  // banked (*f)(int)"); the pointer to function declared is the model's plain one.
  if (parameter && form.banked_pointer && returns_through_pointer(declarator) && word != std::string::npos &&
      !written.empty() && written.front() == '*') {
    written.insert(1, " banked ");
    return form.words.substr(0, word) + form.words.substr(std::min(word + 7, form.words.size())) + " " + written;
  }
  // (A parameter a level above a type name of a banked pointer to function, or two, named or
  // not: "int (*run)(bhandler *)" as "int (*run)(int (* banked *)(int))", "bhandler **s" as
  // "int (* banked **s)(int)"; so a cast or sizeof, "(bhandler *)vp" as "(int (* banked *)(int))vp"
  // and "(bhandler **)vp" as "(int (* banked **)(int))vp".)
  const levels_around_name above = around_name(declarator);
  const int abstract_stars = abstract_star_count(declarator);
  const bool function_pointers_below =
      form.banked_code == 1 && ((parameter && above.stars != 0 && above.stars <= 2 && !above.parameters) ||
                                ((parameter || level_words) && abstract_stars >= 1 && abstract_stars <= 2));
  if ((function_pointers_below || ((parameter || abstract_level_above) && form.banked_rows &&
                                   (rows_level_above(declarator) || abstract_level_above))) &&
      word != std::string::npos) {
    return form.words.substr(0, word) + form.words.substr(std::min(word + 7, form.words.size())) + " " +
           rows_form_banked_inside(form.declarator, declarator);
  }
  const std::size_t near_word = (" " + form.words + " ").find(" near ");
  std::string shape = form.declarator;
  std::erase_if(shape, [](char k) { return k == ' ' || k == '\t' || k == '\n'; });
  if ((level_words || parameter) && level_above && near_word != std::string::npos && shape == "*@") {
    written.insert(1, " near ");
    return form.words.substr(0, near_word) + form.words.substr(std::min(near_word + 5, form.words.size())) + " " +
           written;
  }
  // A parameter, a cast or sizeof of a banked pointer over banked pointers ("typedef banked
  // bstr *blink;") named alone keeps both levels: its words name its own, the word after its
  // first star the one below.
  if ((parameter || level_words) && form.banked_inner && (declarator.empty() || declarator.front() != '*') && !written.empty() &&
      written.front() == '*') {
    written.insert(1, " banked ");
  }
  return form.words + " " + written;
}

// Whether the word that ends just before `at` (blanks between) is struct, union or enum: the
// name at `at` is then a tag, which may be spelt as a type name is.
bool after_tag_keyword(const char* begin, const char* at) {
  const char* k = at;
  while (k > begin && (k[-1] == ' ' || k[-1] == '\t' || k[-1] == '\n')) --k;
  const char* w = k;
  while (w > begin && name_start(w[-1])) --w;
  const std::string_view word(w, static_cast<std::size_t>(k - w));
  return word == "struct" || word == "union" || word == "enum";
}

// Whether a word only qualifies the parameter it stands in (its storage, its kind), naming no
// type: a type name after it still gives the parameter's type.
bool qualifier_word(std::string_view word) {
  return word == "const" || word == "volatile" || word == "register" || word == "auto" || word == "static" ||
         word == "extern" || word == "banked" || word == "far" || word == "near";
}

// Whether a word is one of the words that spell a type ("unsigned char", "struct node"): any
// number of them stand before the name.
bool type_word(std::string_view word) {
  return word == "char" || word == "int" || word == "short" || word == "long" || word == "unsigned" ||
         word == "signed" || word == "float" || word == "double" || word == "void" || word == "struct" ||
         word == "union" || word == "enum";
}

// What has been read of the parameter in one pair of parentheses: whether its type is given
// (a later word is then its name, even one spelt as a type name: "int count" declares count)
// and whether its name or a group is behind (a '(' after it opens a parameter list, not a group
// around the name).
struct parameter_progress {
  bool type_given = false;
  bool name_read = false;
  bool sized = false;  // the parentheses follow sizeof
  bool group = false;  // a group around a parameter's name, in the list of that parameter
  // A list's parameters named so far: each name hides a type name of its spelling in the rest
  // of the list and in the lists inside it ("f(int count, count v)" names no type).
  std::vector<std::string> names;
};

// The type names that begin parameters in the declarator at the cursor ("f(word w, string)")
// written out before the declarator is read, so that the text its parameter lists keep is
// final. A type name spelt word after the parameter's type is its name, which hides the type
// name in the function ("f(char *text)").
bool expand_parameter_types(Parser& p) {
  const char* c = p.cursor();
  // The parentheses open, innermost last, after the declarator itself, whose type is given.
  // Those after sizeof hold a type name that is sizeof's (in a dimension), read as a cast's is,
  // not as a parameter's.
  std::vector<parameter_progress> open{{true, false, false, false, {}}};
  const char* end = declarator_end(c);
  for (const char* k = c; k < end; ++k) {
    if (*k == '(') {
      // A group around a name ("int (*count)(void)") has the type of the parameter it is in.
      const bool group = open.back().type_given && !open.back().name_read;
      open.push_back({group, false, after_sizeof(c, k), group, {}});
      continue;
    }
    if (*k == ')') {
      if (open.size() > 1) open.pop_back();
      open.back().name_read = true;
      continue;
    }
    if (*k == ',' && open.size() > 1) {
      open.back().type_given = open.back().name_read = false;
      continue;
    }
    const bool word_start = name_start(*k) && (k == c || ctc::sep_chk(k[-1]) == 1);
    if (!word_start) continue;
    parameter_progress& now = open.back();
    const std::string_view word(k, identifier_length(k));
    const bool type_name = !after_tag_keyword(c, k) && typedef_name_at(p, k) != nullptr;
    if (qualifier_word(word) || after_tag_keyword(c, k)) {
      // (A tag's word after struct, union or enum: the keyword gave the type.)
    } else if (type_word(word)) {
      now.type_given = true;
    } else if (now.type_given) {
      now.name_read = true;
      // (A name in a group around it is its list's.)
      const auto list = std::find_if(open.rbegin(), open.rend(), [](const parameter_progress& o) { return !o.group; });
      if (open.size() > 1 && list != open.rend()) list->names.emplace_back(word);
    } else {
      now.type_given = true;
    }
    const bool hidden = std::ranges::any_of(open, [word](const parameter_progress& o) {
      return std::ranges::find(o.names, word) != o.names.end();
    });
    if (!type_name || now.name_read || open.size() == 1 || hidden) {
      k += word.size() - 1;
      continue;
    }
    const bool in_sizeof = std::ranges::any_of(open, [](const parameter_progress& o) { return o.sized; });
    if (!write_type_name_at(p, k, !in_sizeof)) return false;
    end = declarator_end(c);  // the text behind moved
  }
  return true;
}

}  // namespace

bool typedef_word_at(const char* c) { return text_starts_with(c, "typedef") && ctc::sep_chk(c[7]) == 1; }

const symbol_entry* typedef_name_at(Parser& p, const char* c) {
  if (p.decl.typedef_forms.empty()) return nullptr;
  const std::size_t n = identifier_length(c);
  if (n == 0 || ctc::sep_chk(c[n]) == 0) return nullptr;
  std::string name(1, prefix_c_name);
  name.append(c, std::min(n, symbol_name_size - 1));
  const symbol_entry* e = newest_entry(p.sym, name);
  if (e == nullptr || e->sy_typedef < 0) return nullptr;
  // A static local of the name, kept under its own prefix, hides the type name in its block
  // as an automatic one does ("static int text;").
  if (p.sym.static_local_names != 0) {
    name[0] = prefix_static_local;
    const symbol_entry* s = newest_entry(p.sym, name);
    if (s != nullptr && (s->sy_qual_flags & qual_flag::string_literal) == 0 && s->sy_scope_level >= e->sy_scope_level) {
      return nullptr;
    }
  }
  return e;
}

namespace {

// The type name whose name stands at `at` written out with the abstract declarator after it.
bool write_type_name_at(Parser& p, const char* at, bool parameter) {
  const symbol_entry* name = typedef_name_at(p, at);
  if (name == nullptr) return true;
  const char* saved = p.cursor();
  p.cursor() = at;
  const bool written = write_typedef_name(p, *name, true, parameter);
  p.cursor() = saved;
  return written;
}

}  // namespace

namespace {

// Whether "banked" or "far" (`near` false), or "near" (`near` true), stands among the
// qualifier and kind words at c.
bool kind_word_follows(const char* c, bool near) {
  for (;;) {
    while (*c == ' ' || *c == '\t' || *c == '\n') ++c;
    const std::size_t n = identifier_length(c);
    const std::string_view word(c, n);
    if (near ? word == "near" : word == "banked" || word == "far") return true;
    if (word != "const" && word != "volatile" && word != "banked" && word != "far" && word != "near") return false;
    c += n;
  }
}

// The kind words ("banked", "far", "near") among the words that open a type name's declarator
// before a star ("near *slot" of "ftrack near *slot"), taken out of it; a qualifier stays where
// it stands. They name the pointer declared, as written before the type name.
std::string take_kind_words_before_star(std::string& declarator) {
  std::string kinds;
  std::string rest;
  std::size_t i = 0;
  for (;;) {
    while (i < declarator.size() && (declarator[i] == ' ' || declarator[i] == '\t' || declarator[i] == '\n')) ++i;
    const std::size_t n = identifier_length(declarator.c_str() + i);
    const std::string_view word(declarator.c_str() + i, n);
    if (word == "banked" || word == "far" || word == "near") {
      kinds += std::string(word) + " ";
    } else if (word == "const" || word == "volatile") {
      rest += std::string(word) + " ";
    } else {
      break;
    }
    i += n;
  }
  if (kinds.empty() || i >= declarator.size() || declarator[i] != '*') return {};
  declarator = rest + declarator.substr(i);
  return kinds;
}

}  // namespace

bool write_typedef_name(Parser& p, const symbol_entry& name, bool type_name, bool parameter) {
  DeclState& d = p.decl;
  const DeclState::typedef_form form = d.typedef_forms[static_cast<std::size_t>(name.sy_typedef)];
  const char* start = p.cursor();
  const char* word_end = start + identifier_length(start);
  std::string text = form.words + " ";
  const char* end = word_end;
  if (type_name) {
    end = declarator_end(word_end);
    std::string declarator = trimmed(std::string_view(word_end, static_cast<std::size_t>(end - word_end)));
    const std::string kinds = take_kind_words_before_star(declarator);
    text = kinds + type_name_text(form, declarator, parameter, !parameter && !d.param_list_mode);
  } else {
    d.typedef_form_pending = true;
    d.typedef_declarator = form.declarator;
    d.banked_pointer_typedef = form.banked_pointer;
    // A kind word written after the type name names the pointer declared as one before it does
    // ("bstr banked *p" as "banked bstr *p").
    d.banked_word_before_type_name = d.banked_decl_flag || kind_word_follows(word_end, false);
    d.near_word_before_type_name = d.near_decl_flag || kind_word_follows(word_end, true);
    d.banked_inner_typedef = form.banked_inner;
    d.banked_typedef_levels = form.banked_levels;
    d.banked_rows_typedef = form.banked_rows;
    d.banked_row_pointers_typedef = form.banked_row_pointers;
    d.banked_code_typedef = form.banked_code;
    d.banked_code_result_stars = form.banked_code_result_stars;
    d.near_pointer_typedef = form.near_pointer;
  }
  if (!rewrite_section(p, start, end, text)) return false;
  p.cursor() = start;
  return true;
}

std::string with_type_names_written(Parser& p, const std::string& text) {
  if (p.decl.typedef_forms.empty()) return text;
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const char k = text[i];
    if (k == '"' || k == '\'') {
      // A quoted constant is copied as it stands.
      std::size_t j = i + 1;
      while (j < text.size() && text[j] != k) j += text[j] == '\\' ? 2 : 1;
      j = std::min(j + 1, text.size());
      out.append(text, i, j - i);
      i = j;
      continue;
    }
    const std::size_t n = identifier_length(text.c_str() + i);
    if (n == 0) {
      out += k;
      ++i;
      continue;
    }
    const bool word_start = i == 0 || ctc::sep_chk(text[i - 1]) == 1 || !(name_start(text[i - 1]) || (text[i - 1] >= '0' && text[i - 1] <= '9'));
    // (A member's name after '.' or "->" is no type name.)
    std::size_t before = i;
    while (before > 0 && (text[before - 1] == ' ' || text[before - 1] == '\t' || text[before - 1] == '\n')) --before;
    const bool member = before > 0 && (text[before - 1] == '.' || (text[before - 1] == '>' && before > 1 && text[before - 2] == '-'));
    const symbol_entry* name = word_start && !member && !after_tag_keyword(text.c_str(), text.c_str() + i)
                                   ? typedef_name_at(p, text.c_str() + i)
                                   : nullptr;
    if (name == nullptr) {
      out.append(text, i, n);
      i += n;
      continue;
    }
    const DeclState::typedef_form& form = p.decl.typedef_forms[static_cast<std::size_t>(name->sy_typedef)];
    const char* after = text.c_str() + i + n;
    const char* end = declarator_end(after);
    out += type_name_text(form, trimmed(std::string_view(after, static_cast<std::size_t>(end - after))), false, true);
    i = static_cast<std::size_t>(end - text.c_str());
  }
  return out;
}

bool take_typedef_form(Parser& p, const std::string& structure_words) {
  DeclState& d = p.decl;
  SymbolTable& t = p.sym;
  p.skip_blanks();
  if (!expand_parameter_types(p) || !apply_pending_form(p)) return false;
  if (!d.typedef_flag) return false;
  // The declarator names the new type name: its first word that is no qualifier.
  const char* c = p.cursor();
  const char* end = declarator_end(c);
  std::string text(c, end);
  std::size_t at = 0;
  std::size_t length = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = identifier_length(text.c_str() + i);
    if (n == 0) {
      ++i;
      continue;
    }
    const std::string word = text.substr(i, n);
    if (word != "const" && word != "volatile" && word != "far" && word != "near" && word != "banked") {
      at = i;
      length = n;
      break;
    }
    i += n;
  }
  p.cursor() = end;
  if (length == 0) {
    report(p.diag, msg::syntax_error);
    return true;
  }
  std::string stored = std::string(1, prefix_c_name) + text.substr(at, length);
  if (stored.size() > symbol_name_size) stored.resize(symbol_name_size);
  if (search_symbol(t, p.diag, stored) && !t.found_symbol->is_goto_label() &&
      t.found_symbol->sy_scope_level == t.block_depth) {
    report(p.diag, msg::redefinition_of_symbol, {stored});
    return true;
  }
  DeclState::typedef_form form;
  // A structure's words keep the declaration's qualifiers and kind word ("typedef banked struct
  // node *ref;" names a banked pointer, as "banked char *" does).
  form.words = structure_words.empty() ? specifier_words(p) : qualifier_words(d) + structure_words;
  form.declarator = trimmed(text.substr(0, at) + "@" + text.substr(at + length));
  std::string shape = form.declarator;
  std::erase_if(shape, [](char k) { return k == ' ' || k == '\t' || k == '\n'; });
  // A level written above a type name of a near pointer ("typedef nstr *nlist;", "typedef near
  // nstr *nlink;"): the near pointers below it are kept by the word behind their star, as if
  // written "char * near *".
  if (d.near_level_below && shape.starts_with("**") && !form.declarator.empty() && form.declarator.front() == '*') {
    form.declarator.insert(1, " near ");
  }
  // So for a banked pointer type name ("typedef bstr *blist;"): the banked pointers below are
  // kept as if written "char * banked *". (With the word before it too, "typedef banked bstr
  // *blink;", both levels are named by banked_inner.)
  if (d.banked_level_below && !d.banked_decl_flag && shape.starts_with("**") && !form.declarator.empty() &&
      form.declarator.front() == '*') {
    form.declarator.insert(1, " banked ");
  }
  // And for a pointer to function returning one ("typedef bstr (*fmt)(int);"): the word names
  // the pointer returned, kept behind its star ("char * banked (*fmt)(int)"); the pointer to
  // function is the model's plain one.
  if (d.banked_result_below && !d.banked_decl_flag && shape.starts_with("*(*@)(") && !form.declarator.empty() &&
      form.declarator.front() == '*') {
    form.declarator.insert(1, " banked ");
  }
  form.banked_pointer = d.banked_decl_flag && shape == "*@";
  form.near_pointer = d.near_decl_flag && !d.banked_decl_flag && shape == "*@";
  // (The words behind inner stars name the levels below; the one before the type the pointer
  // declared: "typedef banked char * banked *T;" is a banked pointer to pointers too.)
  const std::string starred = without_inner_kind_words(shape);
  const std::size_t stars = starred.find_first_not_of('*');
  if (d.banked_decl_flag && stars != std::string::npos && stars >= 2 && starred.substr(stars) == "@") {
    form.banked_levels = static_cast<int>(stars);
  }
  form.structure = !structure_words.empty();
  form.banked_inner = d.banked_level_below && form.banked_levels >= 2;
  form.banked_rows = d.banked_decl_flag && shape.starts_with("(*@)[");
  form.banked_row_pointers = d.banked_decl_flag && shape.starts_with("(**@)[");
  // (Of functions returning a pointer too, "typedef banked char *(*bpicker)(char *);": the stars
  // before the parentheses are the result's, and the word names the pointer to function.)
  const std::size_t result_stars = std::min(shape.find_first_not_of('*'), shape.size());
  if (d.banked_decl_flag && !d.banked_result_below && shape.substr(result_stars).starts_with("(*@)(")) {
    form.banked_code = 1;
    form.banked_code_result_stars = static_cast<int>(result_stars);
  }
  // (A word behind the inner star names the function pointers: "typedef banked bhandler
  // *bslot;", written "banked int (* banked *bslot)(int)", is a banked pointer to them too.)
  if (d.banked_decl_flag && starred.starts_with("(**@)(")) form.banked_code = 2;
  d.typedef_forms.push_back(form);
  clear_name_area(t);
  t.symbol_staging.set_name(stored);
  t.new_symbol = nullptr;
  insert_symbol(t, p.diag);
  symbol_entry* e = t.new_symbol;
  if (e == nullptr) return true;
  e->sy_typedef = static_cast<std::int32_t>(d.typedef_forms.size() - 1);
  e->sy_qual_flags |= qual_flag::referenced;
  if (p.stmt.in_function_flag) {
    d.local_list.push_back(e);
    ++d.block_local_count;
  }
  return true;
}

typedef_declaration take_typedef_declaration(Parser& p) {
  DeclState& d = p.decl;
  typedef_declaration t{d.typedef_flag, d.typedef_form_pending, d.typedef_declarator, {}};
  d.typedef_flag = d.typedef_form_pending = false;
  d.typedef_form_written_at = d.typedef_form_written_end = nullptr;
  return t;
}

int typedef_declarator(Parser& p, const typedef_declaration& t) {
  DeclState& d = p.decl;
  if (!t.declares && !t.form_pending && d.typedef_forms.empty()) return 0;
  d.typedef_flag = t.declares;
  d.typedef_form_pending = t.form_pending;
  d.typedef_declarator = t.form;
  const bool taken = take_typedef_form(p, t.structure_words);
  d.typedef_flag = d.typedef_form_pending = false;
  if (!taken) return 0;
  const char*& c = p.cursor();
  if (p.skip_blanks() == ',') {
    ++c;
    return 1;
  }
  if (*c == ';') ++c;
  else report(p.diag, msg::missing_semicolon);
  return 2;
}

}  // namespace vccpa
