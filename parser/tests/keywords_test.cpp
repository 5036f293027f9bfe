// Tests of the keyword table and match_keyword in its three modes, and of the specifier handlers.
#include "parser/declarations/keywords.h"

#include <gtest/gtest.h>

#include <string>

#include "parser/tests/parser_fixture.h"

namespace vccpa {
namespace {

using testing_support::ParserOn;

// Keywords are grouped by first letter in one flat table, where a row with an empty name ends a
// group; keyword_index gives a letter's first row, or -1 for a letter without a group. The counts
// hang together: 26 letters less the ten checked for -1 leave 16, and 15 end rows are enough
// because 'p' and 'r' share one. A new keyword changes these numbers too.
TEST(vccpaKeywordTable, FortyNineKeywordsInLetterGroups) {
  int keywords = 0;
  int ends = 0;
  for (const keyword_row& row : keyword_table) (row.kw_name.empty() ? ends : keywords) += 1;
  EXPECT_EQ(keywords, 49);
  EXPECT_EQ(ends, 15);
  for (char letter : std::string("hjkmoqtxyz")) EXPECT_EQ(keyword_index[static_cast<std::size_t>(letter - 'a')], -1) << letter;
  // The 'p' group runs straight on into the 'r' group.
  const int p = keyword_index['p' - 'a'];
  EXPECT_EQ(keyword_table[static_cast<std::size_t>(p)].kw_name, "paged");
  EXPECT_EQ(keyword_table[static_cast<std::size_t>(p) + 1].kw_name, "register");
  // With no end row between them, a search that starts at "paged" reads on into the 'r' rows.
  // Another 'p' keyword would shift where 'r' begins.
  EXPECT_EQ(keyword_index['r' - 'a'], p + 1);
}

// Probe mode asks whether a specifier starts here: the answer is the result alone, and the text
// position and the messages stay as they were, for hits and misses alike.
TEST(vccpaMatchKeyword, ProbeModeAnswersWithoutMoving) {
  struct Case {
    std::string_view text;
    int result;
  };
  // The whole word must match, in lower case, and be followed by a character that can end it. So
  // "int" at the very end of the text gives 0, and so does "int[3]", though type-name mode takes
  // "char[8])".
  const Case cases[] = {
      {"int(", 1},     {"int*p", 1},   {"int x", 1},      {"int\tx", 1},   {"int;", 1},
      {"int,", 1},     {"int:", 1},    {"int{", 1},       {"int)", 1},     {"int\n", 1},
      {"integer", 0},  {"int_x", 0},   {"int1", 0},       {"Int x", 0},    {"INT x", 0},
      {"int", 0},      {"in x", 0},    {"user_3 x", 1},   {"user_16 x", 0}, {"register x", 1},
      {"paged x", 1},  {"return x", 0}, {"sizeof x", 0},  {"typedef x", 1}, {"enum x", 1},
      {"enumerate x", 0},
      {"hello x", 0},  {"1int x", 0},   {"", 0},         {"int[3]", 0},
  };
  for (const Case& c : cases) {
    ParserOn p(c.text);
    p->kw.keyword_probe = true;
    EXPECT_EQ(match_keyword(*p), c.result) << c.text;
    EXPECT_EQ(p.rest(), c.text);
    EXPECT_EQ(p.out, "");
  }
}

// A hit stores the type code and steps over the word and the blanks after it; a miss such as
// "static x" leaves the code at 0 and the text untouched.
TEST(vccpaMatchKeyword, TypeNameModeReadsTypeRowsOnly) {
  struct Case {
    std::string_view text;
    int result;
    int code;
    std::string_view rest;
  };
  // Codes 1 to 5 (char, int, long, float, double) are also the base types of declarations. Short
  // has code 6 here, while "short int x;" is declared with base type 2. The tag of a struct is
  // left in the text, unlike that of an enum.
  const Case cases[] = {
      {"static x", 0, 0, "static x"}, {"unsigned x", 1, 7, "x"}, {"signed x", 0, 0, "signed x"},
      {"int  *x", 1, 2, "*x"},        {"char)", 1, 1, ")"},      {"void)", 1, 10, ")"},
      {"struct s", 1, 8, "s"},        {"banked x", 1, 11, "x"},  {"const x", 1, 9, "x"},
      {"short x", 1, 6, "x"},         {"long x", 1, 3, "x"},     {"double x", 1, 5, "x"},
      {"float x", 1, 4, "x"},         {"extern x", 0, 0, "extern x"},
      // The type of an array ("sizeof(char[8])").
      {"char[8])", 1, 1, "[8])"},
      // An enumeration is an int, its tag stepped over.
      {"enum color)", 1, 2, ")"},     {"enum  color *p", 1, 2, "*p"},
  };
  for (const Case& c : cases) {
    ParserOn p(c.text);
    p->kw.type_name_mode = true;
    EXPECT_EQ(match_keyword(*p), c.result) << c.text;
    EXPECT_EQ(p->kw.type_name_code, c.code) << c.text;
    EXPECT_EQ(p.rest(), c.rest) << c.text;
    EXPECT_EQ(p.out, "");
  }
}

TEST(vccpaMatchKeyword, TypeNameIntIsLongWhenIntClassIsLong) {
  ParserOn p("int)");
  // The class of int is kept in the shared pass state, not in the parser. With class_long the word
  // int gives 3, the code of long, in place of 2.
  pass_support::state().int_class = pass_support::class_long;
  p->kw.type_name_mode = true;
  EXPECT_EQ(match_keyword(*p), 1);
  EXPECT_EQ(p->kw.type_name_code, 3);
}

// What a declaration after its specifiers gives the declared name.
struct DeclCase {
  std::string_view text;
  // One bit per type, 1 << (base_type - 1): a long is 4 with base type 3, a double 16 with base
  // type 5.
  int value_type;
  int base_type;  // the record type of the declaration
  bool is_unsigned;
};

// Symbols are stored with a leading underscore, so x is looked up as "_x". The entry belongs to
// the parser's symbol state: use it while p lives.
const symbol_entry* declared(ParserOn& p, std::string name) {
  return lookup_symbol(p->sym, p->diag, name) ? p->sym.found_symbol : nullptr;
}

// One call reads the declaration through its semicolon, since a type handler goes on into the
// declarator. Where no type is named, as in "unsigned x;" or "const x;", int is taken.
TEST(vccpaSpecifierHandlers, TypeKeywordsSetTheDeclarationType) {
  const DeclCase cases[] = {
      {"char x;", 1, 1, false},         {"int x;", 2, 2, false},          {"long x;", 4, 3, false},
      {"long int x;", 4, 3, false},     {"short int x;", 2, 2, false},    {"unsigned char x;", 1, 1, true},
      {"unsigned x;", 2, 2, true},      {"static x;", 2, 2, false},       {"signed char x;", 1, 1, false},
      {"float x;", 8, 4, false},        {"double x;", 16, 5, false},      {"static char x;", 1, 1, false}, 
      {"register x;", 2, 2, false},     {"const x;", 2, 2, false},        {"unsigned long int x;", 4, 3, true},
  };
  for (const DeclCase& c : cases) {
    ParserOn p(c.text);
    ASSERT_EQ(match_keyword(*p), 1) << c.text;
    const symbol_entry* e = declared(p, "_x");
    ASSERT_NE(e, nullptr) << c.text;
    EXPECT_EQ(e->sy_value_type, c.value_type) << c.text;
    EXPECT_EQ(p->decl.base_type, c.base_type) << c.text;
    // Unsignedness is a bit of sy_kind and leaves the type alone: "unsigned long int" is still 4
    // and 3.
    EXPECT_EQ((e->sy_kind & kind::is_unsigned) != 0, c.is_unsigned) << c.text;
    EXPECT_EQ(p.out, "") << c.text;
    EXPECT_EQ(p.rest(), "") << c.text;
    // The specifiers do not outlive their declaration.
    EXPECT_FALSE(p->decl.unsigned_flag || p->decl.static_flag || p->decl.const_flag || p->decl.banked_decl_flag);
  }
}

TEST(vccpaSpecifierHandlers, SpecifiersAfterTheTypeMeanWhatTheyMeanBeforeIt) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"char const *x;", "const char *x;"},
      {"int const *x;", "const int *x;"},
      {"char const * const x;", "const char * const x;"},
      {"int volatile x;", "volatile int x;"},
      {"long unsigned x;", "unsigned long x;"},
      {"long unsigned int x;", "unsigned long int x;"},
      {"short unsigned int x;", "unsigned short x;"},
      {"char unsigned x;", "unsigned char x;"},
      {"int signed x;", "signed int x;"},
      {"long const unsigned int *x;", "const unsigned long *x;"},
  };
  for (const auto& [after, before] : cases) {
    SCOPED_TRACE(after);
    // The entry the declaration makes; the declaration must be read whole and silently.
    auto entry_of = [](std::string_view text) {
      ParserOn p(text);
      // (volatile, like extern, only sets its flag: the next keyword goes on.)
      while (match_keyword(*p) == 1 && !p.rest().empty()) {
      }
      EXPECT_EQ(p.out, "");
      EXPECT_EQ(p.rest(), "");
      const symbol_entry* e = declared(p, "_x");
      // Returned by value because p, and the symbol state with it, ends with this lambda.
      return e != nullptr ? *e : symbol_entry{};
    };
    const symbol_entry ea = entry_of(after);
    const symbol_entry eb = entry_of(before);
    // If neither spelling declared _x, two equal default entries would pass the comparisons below;
    // a value type other than 0 rules that out.
    EXPECT_NE(eb.sy_value_type, 0);
    EXPECT_EQ(ea.sy_kind, eb.sy_kind);
    EXPECT_EQ(ea.sy_value_type, eb.sy_value_type);
    EXPECT_EQ(ea.sy_base_type, eb.sy_base_type);
    EXPECT_EQ(ea.sy_indirection, eb.sy_indirection);
    EXPECT_EQ(ea.sy_qual_flags, eb.sy_qual_flags);
    EXPECT_EQ(ea.sy_place_flags, eb.sy_place_flags);
  }
}

TEST(vccpaSpecifierHandlers, LongAndShortTakeTheWordIntButNotANameThatBeginsWithIt) {
  ParserOn p("long integer;");
  ASSERT_EQ(match_keyword(*p), 1);
  const symbol_entry* e = declared(p, "_integer");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->sy_value_type, 4);
  ParserOn q("long int*p;");
  ASSERT_EQ(match_keyword(*q), 1);
  e = declared(q, "_p");
  ASSERT_NE(e, nullptr);
  EXPECT_NE(e->sy_kind & kind::pointer, 0);
  // The base type of a pointer's entry uses the bit numbering of sy_value_type, so long is 4 here
  // and not 3.
  EXPECT_EQ(e->sy_base_type, 4);
}

TEST(vccpaSpecifierHandlers, FlagsOfTheStorageAndQualifierKeywords) {
  {
    ParserOn p("extern volatile far near ");
    // These four keywords set flags and stop, so each needs a call of its own.
    for (int i = 0; i < 4; ++i) ASSERT_EQ(match_keyword(*p), 1);
    EXPECT_TRUE(p->decl.extern_flag);
    EXPECT_TRUE(p->decl.volatile_flag);
    EXPECT_TRUE(p->decl.banked_decl_flag);
    EXPECT_TRUE(p->decl.near_decl_flag);
    // The near keyword changes an option as well as declaration flags, so clear_specifiers has to
    // restore the option or it would leak into later declarations.
    EXPECT_TRUE(p->opt.internal_flag);
    EXPECT_TRUE(p->decl.near_function_flag);
    EXPECT_FALSE(p->decl.far_function_flag);
    clear_specifiers(*p);
    EXPECT_FALSE(p->opt.internal_flag);  // back to the command line's choice
    EXPECT_FALSE(p->decl.extern_flag);
  }
  {
    ParserOn p("paged banked ");
    ASSERT_EQ(match_keyword(*p), 1);
    EXPECT_TRUE(p->decl.banked_decl_flag);
  }
  {
    ParserOn p("interrupt ");
    // Set beforehand to show that the interrupt handler drops specifiers read before it.
    p->decl.unsigned_flag = p->decl.static_flag = true;
    ASSERT_EQ(match_keyword(*p), 1);
    EXPECT_TRUE(p->decl.interrupt_flag);
    EXPECT_TRUE(p->decl.func_def_pending);
    EXPECT_EQ(p->decl.ret_class, 0);
    EXPECT_FALSE(p->decl.unsigned_flag);
    EXPECT_FALSE(p->decl.static_flag);
  }
}

TEST(vccpaSpecifierHandlers, RegisterOnlyInsideAFunctionAndNeverUnderOptionR) {
  struct Case {
    bool in_function;
    bool option_r;
    bool request;
  };
  for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
    // extern only sets its flag: the request can be seen before a declarator consumes it.
    ParserOn p("register extern ");
    p->stmt.in_function_flag = c.in_function;
    p->opt.ignore_register_flag = c.option_r;
    // One call covers both words: register reads on into the next specifier, whether or not its
    // request is granted.
    ASSERT_EQ(match_keyword(*p), 1);
    EXPECT_EQ(p->decl.register_request_flag, c.request);
    EXPECT_TRUE(p->decl.extern_flag);
  }
}

TEST(vccpaSpecifierHandlers, UserSectionWithoutTypeReportsAndTakesInt) {
  ParserOn p("user_3 x;");
  // A class of 1 (char) left from before must not be taken for the missing type: x becomes an int,
  // value type 2.
  p->decl.base_class = 1;
  ASSERT_EQ(match_keyword(*p), 1);
  EXPECT_EQ(p.out, "t.c : Line #     1 : Syntax Error or Missing Type Specifier\n");
  const symbol_entry* e = declared(p, "_x");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->sy_value_type, 2);
  EXPECT_EQ(e->sy_section_mask, 1u << 3);
  ParserOn q("user_12 extern ");
  ASSERT_EQ(match_keyword(*q), 1);
  // 0x8C is 0x80 with the section number 12 in the low bits; the symbol entry holds a mask
  // instead, 1 << 3 for user_3.
  EXPECT_EQ(q->decl.user_section_code, 0x8C);
}

TEST(vccpaSpecifierHandlers, ImplicitIntIsLongWhenIntClassIsLong) {
  ParserOn p("static x;");
  pass_support::state().int_class = pass_support::class_long;
  ASSERT_EQ(match_keyword(*p), 1);
  // Class 4 and type 3 are those of a long; with the usual int class "static x;" gives type 2.
  EXPECT_EQ(p->decl.base_class, 4);
  EXPECT_EQ(p->decl.base_type, 3);
}

}  // namespace
}  // namespace vccpa
