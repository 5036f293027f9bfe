// In-process tests of the records the declarator reader leaves for pointers to functions that
// return a pointer to function: their levels, their function-pointer marks, and the two
// parameter lists (the pointer's own, and the one of the pointer a call through it leaves).
#include <gtest/gtest.h>

#include <string>

#include "parser/declarations/functions.h"
#include "parser/declarations/keywords.h"
#include "parser/declarations/symbol_table.h"
#include "parser/tests/parser_fixture.h"

namespace vccpa {
namespace {

using testing_support::ParserOn;
namespace ps = pass_support;

// Run the declarations of the text one statement at a time (keywords only), each with the
// parameter lists it left pending read after it, as the statement loop does.
void declare_all(ParserOn& f) {
  for (;;) {
    f->skip_blanks();
    if (*f->cursor() == '\0') return;
    ASSERT_EQ(match_keyword(*f), 1) << f.rest();
    if (!f->decl.func_name_stack.empty()) parse_prototypes(*f);
    f->skip_blanks();
    if (*f->cursor() == ';') ++f->cursor();
  }
}

const symbol_entry* object(ParserOn& f, const std::string& name) {
  f->sym.member_lookup = false;
  return search_symbol(f->sym, f->diag, name) ? f->sym.found_symbol : nullptr;
}

// The type classes of a parameter list, one letter each: c char, i int, l long, '?' another.
std::string classes(const symbol_entry* holder) {
  std::string s;
  if (holder == nullptr) return "(none)";
  for (const symbol_entry* e = holder->sy_next_param; e != nullptr && s.size() < 16; e = e->sy_next_param) {
    switch (e->sy_value_type) {
      case ps::class_char: s += 'c'; break;
      case ps::class_int: s += 'i'; break;
      case ps::class_long: s += 'l'; break;
      default: s += '?'; break;
    }
  }
  return s;
}

TEST(DeclaratorRecords, APointerToFunctionsThatReturnAFunctionPointer) {
  ParserOn f(
      "typedef int (*binop)(int, int);"
      " typedef binop (*getter)(char);"
      " binop (*pick)(char);"
      " int (*(*pick2)(long))(int, char);"
      " getter g3;"
      " getter table[2];"
      " int (*plain)(long);"
      " binop get(char c);"
      " int (*get2(long))(char);"
      " int (**slot(char))(long);"
      " int (*rows(int))[4];"
      " int (*(*choose(char))(long))(int, char);"
      " int (*(*(*chooser)(char))(long))(int, char);"
      " typedef int (*(*picker)(long))(int, char);"
      " typedef int (*(*(*chooser_t)(char))(long))(int, char);"
      " picker choose2(char);"
      " chooser_t g4;"
      " int (* banked *bslot(char))(long);"
      " int after;");
  declare_all(f);
  EXPECT_EQ(f.out, "");
  EXPECT_EQ(f.rest(), "");
  constexpr std::uint8_t callable = kind::function | kind::function_pointer;
  const struct {
    const char* name;
    std::uint8_t kinds;        // of function, function_pointer, pointer, array
    int levels;                // sy_indirection
    int dims;
    bool returns_callable;     // sy_returns_function_pointer
    bool returns_pointers;     // sy_returns_function_pointers
    const char* own;           // its own parameters (by its name, as calls look it up)
    const char* returned;      // the parameters of the pointer a call leaves
    const char* then;          // those of the pointer a call through that one leaves in turn
  } forms[] = {
      {"_pick", callable, 2, 0, true, false, "c", "ii", "(none)"},
      {"_pick2", callable, 2, 0, true, false, "l", "ic", "(none)"},
      {"_g3", callable, 2, 0, true, false, "c", "ii", "(none)"},
      {"_table", callable | kind::array, 3, 1, true, false, "c", "ii", "(none)"},
      {"_plain", callable, 1, 0, false, false, "l", "(none)", "(none)"},
      {"_get", kind::function | kind::pointer, 1, 0, true, false, "c", "ii", "(none)"},
      {"_get2", kind::function | kind::pointer, 1, 0, true, false, "l", "c", "(none)"},
      {"_slot", kind::function | kind::pointer, 2, 0, false, true, "c", "l", "(none)"},
      // A function that returns a pointer to rows of 4: the shape of a pointer to arrays.
      {"_rows", kind::function | kind::pointer, 2, 2, false, false, "i", "(none)", "(none)"},
      // A function (or a pointer to functions) that returns a pointer to functions returning a
      // function pointer: a call leaves a pointer that returns one in turn.
      {"_choose", kind::function | kind::pointer, 2, 0, true, false, "c", "l", "ic"},
      {"_chooser", callable, 3, 0, true, false, "c", "l", "ic"},
      {"_choose2", kind::function | kind::pointer, 2, 0, true, false, "c", "l", "ic"},
      {"_g4", callable, 3, 0, true, false, "c", "l", "ic"},
      // A word between a group's stars names the function pointers it points to.
      {"_bslot", kind::function | kind::pointer, 2, 0, false, true, "c", "l", "(none)"},
  };
  for (const auto& form : forms) {
    SCOPED_TRACE(form.name);
    const symbol_entry* e = object(f, form.name);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->sy_kind & (callable | kind::pointer | kind::array), form.kinds);
    EXPECT_EQ(e->sy_indirection, form.levels);
    EXPECT_EQ(e->sy_dim_count, form.dims);
    EXPECT_EQ(e->sy_base_type, ps::class_int);
    EXPECT_EQ(e->sy_returns_function_pointer, form.returns_callable);
    EXPECT_EQ(e->sy_returns_function_pointers, form.returns_pointers);
    EXPECT_EQ(e->sy_prototype, nullptr);  // an object's own list is its own
    EXPECT_EQ(classes(e), form.own);
    EXPECT_EQ(classes(e->sy_returned_prototype), form.returned);
    const symbol_entry* returned = e->sy_returned_prototype;
    EXPECT_EQ(returned != nullptr && returned->sy_returns_function_pointer, std::string(form.then) != "(none)");
    EXPECT_EQ(classes(returned != nullptr ? returned->sy_returned_prototype : nullptr), form.then);
  }
  // The declarators after them are read as before.
  const symbol_entry* after = object(f, "_after");
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->sy_kind, 0);
  EXPECT_EQ(after->sy_value_type, ps::class_int);
}

// A member of the type: its own list is its own (sy_prototype is the member), and the list of
// the pointer a call leaves is kept beside it.
TEST(DeclaratorRecords, AMemberThatReturnsAFunctionPointer) {
  ParserOn f("typedef int (*binop)(int, int); struct m { binop (*pick)(char); long n; } M;");
  declare_all(f);
  EXPECT_EQ(f.out, "");
  f->sym.member_lookup = false;
  ASSERT_TRUE(lookup_tag(f->sym, f->diag, "_m"));
  const symbol_entry* tag = f->sym.found_symbol;
  f->sym.member_scope = tag->sy_member_list;
  f->sym.member_lookup = true;
  ASSERT_TRUE(search_symbol(f->sym, f->diag, "_pick"));
  const symbol_entry* pick = f->sym.found_symbol;
  EXPECT_EQ(pick->sy_kind & (kind::function | kind::function_pointer), kind::function | kind::function_pointer);
  EXPECT_EQ(pick->sy_indirection, 2);
  EXPECT_TRUE(pick->sy_returns_function_pointer);
  EXPECT_EQ(pick->sy_prototype, pick);
  EXPECT_EQ(classes(pick), "c");
  EXPECT_EQ(classes(pick->sy_returned_prototype), "ii");
  f->sym.member_scope = tag->sy_member_list;
  f->sym.member_lookup = true;
  ASSERT_TRUE(search_symbol(f->sym, f->diag, "_n"));
  EXPECT_EQ(f->sym.found_symbol->sy_offset, 2);
}

}  // namespace
}  // namespace vccpa
