// The kind of each pointer level of a declared type: a kind word names the pointer declared,
// the pointers it points to keep the model's plain kind; indexing, "*" and sizeof read the
// level they reach.
#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "parser/declarations/functions.h"
#include "parser/declarations/keywords.h"
#include "parser/declarations/symbol_table.h"
#include "parser/tests/parser_fixture.h"
#include "parser/tests/record_listing.h"

namespace vccpa {
namespace {

using enum pointer_kind_id;
using testing_support::ParserOn;
using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::Listed;

struct model_case {
  std::string_view option;
  bool large_data, large_code, banked_default, internal;
};

constexpr model_case ms{"-ms", false, false, false, false};
constexpr model_case md{"-md", true, false, false, false};
constexpr model_case mc{"-mc", false, true, false, false};
constexpr model_case ml{"-ml", true, true, false, false};
constexpr model_case mb{"-b", false, true, true, false};
constexpr model_case mi{"-i", false, false, false, true};
constexpr model_case mbi{"-b -i", false, true, true, true};

// The entry the declaration of `name` gives under the model; with `last_parameter`, that of
// the last parameter of the function `name`'s prototype. An empty entry when there is none.
symbol_entry declared_entry(std::string_view text, const model_case& m, std::string name, bool last_parameter = false) {
  ParserOn p(text);
  p->opt.large_data_flag = m.large_data;
  p->opt.large_code_flag = m.large_code;
  p->opt.banked_default_flag = m.banked_default;
  p->opt.internal_flag = p->opt.internal_default = m.internal;
  while (!p.rest().empty() && match_keyword(*p) == 1) {
    if (!p->decl.func_name_stack.empty()) parse_prototypes(*p);
  }
  EXPECT_EQ(p.out, "") << text;
  if (!lookup_symbol(p->sym, p->diag, name)) {
    ADD_FAILURE() << "no " << name << " in " << text;
    return symbol_entry{};
  }
  const symbol_entry* e = p->sym.found_symbol;
  while (last_parameter && e->sy_next_param != nullptr) e = e->sy_next_param;
  return *e;
}

// The level kinds the declaration of `name` gives under the model (levels 1 and up; none
// past the pointer levels); with `last_parameter`, those of the last parameter of the
// function `name`'s prototype.
std::vector<known_kind> level_kinds_of(std::string_view text, const model_case& m, std::string name,
                                       bool last_parameter = false, int levels = 3) {
  const symbol_entry e = declared_entry(text, m, std::move(name), last_parameter);
  std::vector<known_kind> kinds;
  for (int level = 1; level <= levels; ++level) kinds.push_back(e.sy_level_kinds.at(level));
  return kinds;
}

TEST(PointerLevelKinds, KindWordNamesTheOutermostLevel) {
  const known_kind none;
  const struct {
    std::string_view text;
    std::string name;
    model_case m;
    std::vector<known_kind> kinds;  // levels 1, 2, 3 (and more where a row names them)
  } cases[] = {
      {"banked char **pp;", "_pp", ms, {data, banked_data, none}},
      {"banked char **pp;", "_pp", mc, {data, banked_data, none}},
      {"banked char **pp;", "_pp", mi, {page_zero_data, banked_data, none}},
      {"banked char **pp;", "_pp", md, {banked_data, banked_data, none}},
      {"far char **pp;", "_pp", ms, {data, banked_data, none}},
      // A qualifier after the word behind a star is read as one before it.
      {"char * far const p;", "_p", ms, {banked_data, none, none}},
      {"char * near volatile p;", "_p", md, {page_zero_data, none, none}},
      {"char * banked const * const pp;", "_pp", ms, {banked_data, data, none}},
      {"char * const banked * const pp;", "_pp", mi, {banked_data, page_zero_data, none}},
      {"char ** banked pp;", "_pp", ms, {data, banked_data, none}},
      // A name in parentheses behind the word is read as the bare name is.
      {"char * banked (x);", "_x", ms, {banked_data, none, none}},
      {"char * far ( x );", "_x", mi, {banked_data, none, none}},
      {"char ** banked ((pp));", "_pp", mc, {data, banked_data, none}},
      {"char * banked (tab)[3];", "_tab", ms, {banked_data, none, none}},
      {"near char **np;", "_np", mb, {banked_data, page_zero_data, none}},
      {"near char **np;", "_np", md, {banked_data, page_zero_data, none}},
      {"near char **np;", "_np", ml, {banked_data, page_zero_data, none}},
      {"near char **np;", "_np", ms, {data, page_zero_data, none}},
      // A near pointer to const data is near as any other (its object lies outside the banks as
      // the word places it), but under -b, where an object declared with const lies in a bank.
      {"near const char *np;", "_np", ms, {page_zero_data, none, none}},
      {"near const char *np;", "_np", md, {page_zero_data, none, none}},
      {"near const char *np;", "_np", ml, {page_zero_data, none, none}},
      {"const near char *np;", "_np", md, {page_zero_data, none, none}},
      {"near const char *np;", "_np", mi, {page_zero_data, none, none}},
      {"near const char *np;", "_np", mb, {banked_data, none, none}},
      // So is one whose word stands behind the star.
      {"const char * near np;", "_np", mb, {banked_data, none, none}},
      {"const char * near np;", "_np", md, {page_zero_data, none, none}},
      // A banked word behind the last star names the pointer declared over a near word before
      // the type, as it does for a structure pointer; the next declarator keeps the near word.
      {"near char * banked p;", "_p", ms, {banked_data, none, none}},
      {"near char * far p;", "_p", md, {banked_data, none, none}},
      {"near int * banked p;", "_p", mi, {banked_data, none, none}},
      {"near struct node * banked p;", "_p", ms, {banked_data, none, none}},
      {"near char * banked p, *q;", "_q", ms, {page_zero_data, none, none}},
      {"near char * banked p, *q;", "_q", mb, {page_zero_data, none, none}},
      // "near" after the first star names level 1, as "banked" there does.
      {"char * near *f;", "_f", ms, {page_zero_data, data, none}},
      {"char * near *f;", "_f", md, {page_zero_data, banked_data, none}},
      {"char * near *f;", "_f", mb, {page_zero_data, banked_data, none}},
      // "far" there is "banked"; a word behind a middle star names the level that star makes.
      {"char * far *f;", "_f", ms, {banked_data, data, none}},
      {"char * far *f;", "_f", md, {banked_data, banked_data, none}},
      {"char * far *f;", "_f", mi, {banked_data, page_zero_data, none}},
      {"char ** banked *p;", "_p", ms, {data, banked_data, data}},
      {"char ** banked *p;", "_p", mb, {banked_data, banked_data, banked_data}},
      {"char ** near *e;", "_e", ms, {data, page_zero_data, data}},
      {"char ** near *e;", "_e", md, {banked_data, page_zero_data, banked_data}},
      {"char * banked * near *e;", "_e", ml, {banked_data, page_zero_data, banked_data}},
      {"char ** far *tab[2];", "_tab", ms, {data, banked_data, data}},
      {"char **pp;", "_pp", mi, {page_zero_data, page_zero_data, none}},
      // Under -b every plain pointer is stored with three bytes, with internal data too.
      {"char **pp;", "_pp", mbi, {banked_data, banked_data, none}},
      {"char ***ppp;", "_ppp", ms, {data, data, data}},
      {"char ***ppp;", "_ppp", md, {banked_data, banked_data, banked_data}},
      {"banked char ***ppp;", "_ppp", ms, {data, data, banked_data}},
      // An array's dimension is a level of its own, with no pointer kind: its elements are
      // the model's plain pointers, or the kind its words name.
      {"char *tab[3];", "_tab", ms, {data, none, none}},
      {"char *tab[3];", "_tab", mb, {banked_data, none, none}},
      {"banked char *banked_tab[3];", "_banked_tab", ms, {banked_data, none, none}},
      {"char **rows[2];", "_rows", mc, {data, data, none}},
      // Structure pointers, pointers to arrays and to function pointers have their levels too.
      {"banked struct node **bpp;", "_bpp", ms, {data, banked_data, none}},
      {"banked struct node **bpp;", "_bpp", md, {banked_data, banked_data, none}},
      {"near struct node **np;", "_np", md, {banked_data, page_zero_data, none}},
      {"struct node ***ppp;", "_ppp", mi, {page_zero_data, page_zero_data, page_zero_data}},
      {"struct node *refs[2];", "_refs", mb, {banked_data, none, none}},
      // A kind word after the tag names the pointer as one before "struct" does.
      {"struct node banked **bpp;", "_bpp", ms, {data, banked_data, none}},
      {"struct node far *fp;", "_fp", mi, {banked_data, none, none}},
      {"struct node near **np;", "_np", md, {banked_data, page_zero_data, none}},
      // So does one after the last star, as for other types.
      {"struct node * banked bp;", "_bp", ms, {banked_data, none, none}},
      {"struct node * far fp;", "_fp", mi, {banked_data, none, none}},
      {"struct node * near np;", "_np", md, {page_zero_data, none, none}},
      {"struct node ** banked bpp;", "_bpp", mc, {data, banked_data, none}},
      {"struct node * banked tab[2];", "_tab", ms, {banked_data, none, none}},
      // A pointer to arrays: its rows are levels of no kind between its elements and itself.
      {"int (*pa)[4];", "_pa", ms, {none, data, none}},
      {"int (*pa)[4];", "_pa", md, {none, banked_data, none}},
      {"int (*pa)[4];", "_pa", mb, {none, banked_data, none}},
      {"int (*pa)[4];", "_pa", mi, {none, page_zero_data, none}},
      {"banked int (*bpa)[4];", "_bpa", ms, {none, banked_data, none}},
      {"banked int (*bpa)[4];", "_bpa", mc, {none, banked_data, none}},
      {"near int (*np)[4];", "_np", ml, {none, page_zero_data, none}},
      // A word behind its star is its own kind, as one before the type is.
      {"unsigned char (* banked row)[4];", "_row", ms, {none, banked_data, none}},
      {"unsigned char (* banked row)[4];", "_row", mi, {none, banked_data, none}},
      {"unsigned char (* far row)[4];", "_row", mc, {none, banked_data, none}},
      {"unsigned char (* near row)[4];", "_row", md, {none, page_zero_data, none}},
      {"int (* banked grid)[3][4];", "_grid", ms, {none, none, banked_data}},
      {"int (*grid)[3][4];", "_grid", ms, {none, none, data}},
      {"char *(*pr)[4];", "_pr", ms, {data, none, data}},
      {"char *(*pr)[4];", "_pr", mb, {banked_data, none, banked_data}},
      // A pointer to function pointers: a data pointer above the model's code pointers.
      {"int (**fpp)(int);", "_fpp", ms, {code, data, none}},
      {"int (**fpp)(int);", "_fpp", md, {code, banked_data, none}},
      {"int (**fpp)(int);", "_fpp", mc, {banked_code, banked_data, none}},
      {"int (**fpp)(int);", "_fpp", ml, {banked_code, banked_data, none}},
      {"int (**fpp)(int);", "_fpp", mb, {banked_code, banked_data, none}},
      {"int (**fpp)(int);", "_fpp", mi, {code, page_zero_data, none}},
      // "banked" between its stars names the function pointers: three-byte banked ones.
      {"int (* banked *t)(int);", "_t", ms, {banked_code, data, none}},
      {"int (* banked *t)(int);", "_t", md, {banked_code, banked_data, none}},
      {"int (* far *t)(int);", "_t", mi, {banked_code, page_zero_data, none}},
      {"banked int (* banked *t)(int);", "_t", ms, {banked_code, banked_data, none}},
      // "near" before the type or behind the last star names a two-byte pointer over them.
      {"near int (**np)(int);", "_np", mc, {banked_code, page_zero_data, none}},
      {"int (** near np)(int);", "_np", mc, {banked_code, page_zero_data, none}},
      {"int (** near np)(int);", "_np", md, {code, page_zero_data, none}},
      {"int (** near np)(int);", "_np", mb, {banked_code, page_zero_data, none}},
      // Tables of them: the table's dimension is a level of no kind above its elements'.
      {"int (**ftab[2])(int);", "_ftab", ms, {code, data, none}},
      {"int (**ftab[2])(int);", "_ftab", md, {code, banked_data, none}},
      {"int (**ftab[2])(int);", "_ftab", mc, {banked_code, banked_data, none}},
      {"int (**ftab[2])(int);", "_ftab", mi, {code, page_zero_data, none}},
      {"banked int (**bftab[2])(int);", "_bftab", ms, {code, banked_data, none}},
      {"int (*tab[2])[4];", "_tab", ms, {none, data, none}},
      {"int (*tab[2])[4];", "_tab", md, {none, banked_data, none}},
      {"int (*tab[2])[4];", "_tab", mi, {none, page_zero_data, none}},
      {"banked int (*btab[2])[4];", "_btab", ms, {none, banked_data, none}},
      // A pointer to pointers to function pointers: its own level above those a table of them
      // holds (banked where code is).
      {"int (***ppp)(void);", "_ppp", ms, {code, data, data}},
      {"int (***ppp)(void);", "_ppp", md, {code, banked_data, banked_data}},
      {"int (***ppp)(void);", "_ppp", mc, {banked_code, banked_data, banked_data}},
      {"int (***ppp)(void);", "_ppp", mi, {code, page_zero_data, page_zero_data}},
      {"banked int (***ppp)(void);", "_ppp", ms, {code, data, banked_data}},
      // One more star, one more level of those pointers; only the lowest is a code pointer.
      {"int (****pppp)(void);", "_pppp", ms, {code, data, data, data}},
      {"int (****pppp)(void);", "_pppp", md, {code, banked_data, banked_data, banked_data}},
      {"int (****pppp)(void);", "_pppp", mc, {banked_code, banked_data, banked_data, banked_data}},
      {"int (****pppp)(void);", "_pppp", mi, {code, page_zero_data, page_zero_data, page_zero_data}},
      {"banked int (****pppp)(void);", "_pppp", ms, {code, data, data, banked_data}},
      {"int (* banked ****p5)(void);", "_p5", ms, {banked_code, data, data, data, data}},
      // A table of pointers to pointers to function pointers: its elements' levels as one's.
      {"int (***t3[2])(void);", "_t3", ms, {code, data, data, none}},
      {"int (***t3[2])(void);", "_t3", md, {code, banked_data, banked_data, none}},
      {"int (***t3[2])(void);", "_t3", mc, {banked_code, banked_data, banked_data, none}},
      {"int (***t3[2])(void);", "_t3", mi, {code, page_zero_data, page_zero_data, none}},
      {"int (****t4[2])(void);", "_t4", md, {code, banked_data, banked_data, banked_data, none}},
      // A pointer to pointers to arrays: its rows, the pointers to them, then its own level.
      {"int (**pp)[4];", "_pp", ms, {none, data, data}},
      {"int (**pp)[4];", "_pp", md, {none, banked_data, banked_data}},
      {"int (**pp)[4];", "_pp", mb, {none, banked_data, banked_data}},
      {"int (**pp)[4];", "_pp", mi, {none, page_zero_data, page_zero_data}},
      {"banked int (**bpp)[4];", "_bpp", ms, {none, data, banked_data}},
      {"char *(**pp)[4];", "_pp", mc, {data, none, data}},
      // A kind word after its first star names the pointers to arrays (a type name of a banked
      // pointer to arrays with a star above it is written so).
      {"int (* banked *pp)[4];", "_pp", ms, {none, banked_data, data}},
      // A table of them: its elements' levels as one's, the table's dimension above.
      {"int (**ptab[2])[4];", "_ptab", ms, {none, data, data}},
      {"int (**ptab[2])[4];", "_ptab", md, {none, banked_data, banked_data}},
      {"int (**ptab[2])[4];", "_ptab", mb, {none, banked_data, banked_data}},
      {"int (**ptab[2])[4];", "_ptab", mi, {none, page_zero_data, page_zero_data}},
      {"banked int (**bptab[2])[4];", "_bptab", ms, {none, data, banked_data}},
      {"int (* banked *ptab[2])[4];", "_ptab", ms, {none, banked_data, data}},
      // A word behind a star belongs to its own declarator, as the star does: the declarators
      // after it (and before it) have the kinds the words before the type and the model give.
      {"char * banked a, *b;", "_a", ms, {banked_data, none, none}},
      {"char * banked a, *b;", "_b", ms, {data, none, none}},
      {"char * banked a, *b;", "_b", mi, {page_zero_data, none, none}},
      {"char * far a, *b, c;", "_b", mc, {data, none, none}},
      {"static char * banked a, *b;", "_b", ms, {data, none, none}},
      {"extern char * banked a, *b;", "_b", mi, {page_zero_data, none, none}},
      {"char *a, * banked b;", "_a", ms, {data, none, none}},
      {"char *a, * banked b;", "_b", ms, {banked_data, none, none}},
      {"char * near a, *b;", "_a", md, {page_zero_data, none, none}},
      {"char * near a, *b;", "_b", md, {banked_data, none, none}},
      {"char * near a, *b;", "_b", mb, {banked_data, none, none}},
      {"char * near a, *b;", "_b", ml, {banked_data, none, none}},
      {"char * banked * a, **b;", "_b", ms, {data, data, none}},
      {"char ** banked a, **b;", "_b", mi, {page_zero_data, page_zero_data, none}},
      {"int (* banked ra)[4], (*rb)[4];", "_rb", ms, {none, data, none}},
      {"int (* near ra)[4], (*rb)[4];", "_rb", md, {none, banked_data, none}},
      {"struct node * banked bp, *q;", "_q", ms, {data, none, none}},
      {"struct node * near np, *q;", "_q", md, {banked_data, none, none}},
      // A word before the type names every declarator.
      {"banked char *a, *b;", "_b", ms, {banked_data, none, none}},
      {"near char *a, *b;", "_b", md, {page_zero_data, none, none}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.m.option) + ": " + std::string(c.text));
    EXPECT_EQ(level_kinds_of(c.text, c.m, c.name, false, static_cast<int>(c.kinds.size())), c.kinds);
  }
}

// A pointer to functions returning a structure pointer, a pointer to pointers to them, a table
// of either and a pointer to pointers to them are read as those returning any other pointer are:
// placed alike, the same levels of the same kinds, the same shape (a table keeps its dimension,
// its elements shaped as pointers to function pointers).
TEST(PointerLevelKinds, FunctionPointerLevelsOverAStructurePointerResultAreThoseOfAnyPointerResult) {
  const struct {
    std::string_view structure, other;  // each declaring _x
  } cases[] = {
      // A pointer to such functions is a code pointer (two bytes where code is not banked).
      {"struct node *(*x)(int);", "char *(*x)(int);"},
      {"struct node *(*x[3])(int);", "char *(*x[3])(int);"},
      {"banked struct node *(*x)(int);", "banked char *(*x)(int);"},
      {"struct node *(**x)(int);", "char *(**x)(int);"},
      {"struct node *(**x[2])(int);", "char *(**x[2])(int);"},
      {"struct node *(***x)(int);", "char *(***x)(int);"},
      {"static struct node *(**x[3])(long);", "static char *(**x[3])(long);"},
      {"banked struct node *(**x[2])(int);", "banked char *(**x[2])(int);"},
  };
  for (const model_case& m : {ms, md, mc, ml, mb, mi, mbi}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(m.option) + ": " + std::string(c.structure));
      const symbol_entry s = declared_entry(c.structure, m, "_x");
      const symbol_entry o = declared_entry(c.other, m, "_x");
      EXPECT_EQ(s.sy_indirection, o.sy_indirection);
      EXPECT_EQ(s.sy_dim_count, o.sy_dim_count);
      EXPECT_EQ(s.sy_dims, o.sy_dims);
      EXPECT_EQ(s.sy_shaped_elements, o.sy_shaped_elements);
      // (A pointer to functions returning a structure pointer is marked a pointer as well: a call
      // through it reaches the structure.)
      EXPECT_EQ(s.sy_kind & (kind::array | kind::function_pointer), o.sy_kind & (kind::array | kind::function_pointer));
      EXPECT_EQ(s.sy_place_flags & place_flag::banked, o.sy_place_flags & place_flag::banked);
      EXPECT_EQ(s.sy_level_kinds, o.sy_level_kinds);
    }
  }
}

// A function's result has the levels its declaration gives: its own level the model's returned
// data pointer (three bytes where data or every pointer is banked, a page-zero pointer under
// -i), a banked one where its type is a typedef of a banked pointer, the levels below it the
// model's plain kind. The banked word before a declarator names the function, not its result;
// a result that is a pointer to functions names no data levels.
TEST(PointerLevelKinds, FunctionResultsHaveTheirLevels) {
  const known_kind none;
  const struct {
    std::string_view text;
    model_case m;
    std::vector<known_kind> kinds;  // levels 1, 2, 3
  } cases[] = {
      {"char *f(void);", ms, {data, none, none}},
      {"char *f(void);", mc, {data, none, none}},
      {"char *f(void);", md, {banked_data, none, none}},
      {"char *f(void);", mb, {banked_data, none, none}},
      {"char *f(void);", mi, {page_zero_data, none, none}},
      {"char *f(void);", mbi, {banked_data, none, none}},
      {"banked char *f(void);", ms, {data, none, none}},
      // "near" names the result, a two-byte near pointer where the model's results are banked
      // too (-b), as it does a near pointer object.
      {"near char *f(void);", mb, {page_zero_data, none, none}},
      {"near char *f(void);", md, {page_zero_data, none, none}},
      {"near char **f(void);", mb, {banked_data, page_zero_data, none}},
      {"near const char *f(void);", mb, {banked_data, none, none}},
      {"near const char *f(void);", md, {page_zero_data, none, none}},
      // A banked word behind the result's last star names it over the near word.
      {"near char * banked f(void);", ms, {banked_data, none, none}},
      {"near char * far f(void);", mi, {banked_data, none, none}},
      {"near const char *f(void);", mi, {page_zero_data, none, none}},
      {"char **f(void);", ms, {data, data, none}},
      {"char **f(void);", md, {banked_data, banked_data, none}},
      {"struct node *f(void);", mi, {page_zero_data, none, none}},
      {"struct node **f(void);", mb, {banked_data, banked_data, none}},
      {"int (*f(int k))(int);", mc, {none, none, none}},
      // A pointer to function returning a banked pointer: the pointer a call through the result
      // returns is banked, the level below the result's own (its own stays unnamed).
      {"char * banked (*f(int k))(int);", ms, {banked_data, none, none}},
      {"char * far (*f(int k))(int);", mi, {banked_data, none, none}},
      {"char * banked (*f(int k))(char * banked);", mc, {banked_data, none, none}},
      {"char * banked (*f(int k))(char * banked);", md, {banked_data, none, none}},
      // A pointer to arrays: its rows are the levels below its own.
      {"int (*f(int k))[4];", ms, {none, data, none}},
      {"int (*f(int k))[4];", md, {none, banked_data, none}},
      {"int (*f(int k))[4];", mi, {none, page_zero_data, none}},
      {"char (*f(int k))[2][3];", mc, {none, none, data}},
      {"banked char (*f(int k))[4];", ms, {none, data, none}},
      // A pointer to pointers to arrays: the model's plain pointers to its rows below its own.
      {"int (**f(int k))[4];", ms, {none, data, data}},
      {"int (**f(int k))[4];", md, {none, banked_data, banked_data}},
      {"int (**f(int k))[4];", mi, {none, page_zero_data, page_zero_data}},
      {"banked int (**f(int k))[4];", ms, {none, data, data}},
      // A pointer to function pointers: the pointers to function below its own level.
      {"int (**f(int k))(int);", ms, {code, data, none}},
      {"int (**f(int k))(int);", md, {code, banked_data, none}},
      {"int (**f(int k))(int);", mc, {banked_code, banked_data, none}},
      {"int (**f(int k))(int);", mi, {code, page_zero_data, none}},
      {"char *(**f(int k))(int);", mb, {none, banked_code, banked_data}},
      // A pointer to pointers to function pointers: the pointers to function pointers between,
      // those a table of them holds (banked where code is).
      {"int (***f(int k))(int);", ms, {code, data, data}},
      {"int (***f(int k))(int);", md, {code, banked_data, banked_data}},
      {"int (***f(int k))(int);", mc, {banked_code, banked_data, banked_data}},
      {"int (***f(int k))(int);", mi, {code, page_zero_data, page_zero_data}},
      {"int (***f(int k))(int);", mb, {banked_code, banked_data, banked_data}},
      // (A star more, a level more of those pointers.)
      {"int (****f(int k))(int);", ms, {code, data, data, data}},
      {"int (****f(int k))(int);", md, {code, banked_data, banked_data, banked_data}},
      {"int (****f(int k))(int);", mc, {banked_code, banked_data, banked_data, banked_data}},
      // A word between the group's stars names the function pointers: banked ones, three bytes
      // where code is not banked too.
      {"int (* banked *f(int k))(int);", ms, {banked_code, data, none}},
      {"int (* far *f(int k))(int);", ms, {banked_code, data, none}},
      {"int (* banked *f(int k))(int);", md, {banked_code, banked_data, none}},
      {"int (* banked *f(int k))(int);", mi, {banked_code, page_zero_data, none}},
      {"int (* banked *f(int k))(int);", mc, {banked_code, banked_data, none}},
      {"int (* banked **f(int k))(int);", ms, {banked_code, data, data}},
      {"int (* far **f(int k))(int);", mi, {banked_code, page_zero_data, page_zero_data}},
      // A word behind a star: the model's plain pointer to pointers of that kind, as an object
      // declared so.
      {"char * far *f(void);", ms, {banked_data, data, none}},
      {"char ** near *f(void);", md, {banked_data, page_zero_data, banked_data}},
      // A word behind the result's last star names the pointer returned, as a type name of a
      // banked or near pointer does.
      {"char * banked f(void);", ms, {banked_data, none, none}},
      {"char * far f(void);", mi, {banked_data, none, none}},
      {"char * near f(void);", mb, {page_zero_data, none, none}},
      {"char * near * banked f(void);", ms, {page_zero_data, banked_data, none}},
      {"int (** banked f(int k))(int);", ms, {code, banked_data, none}},
      {"int (* banked * banked f(int k))(int);", ms, {banked_code, banked_data, none}},
      {"int (* banked * far f(int k))(int);", mi, {banked_code, banked_data, none}},
      {"char (* banked f(int k))[4];", ms, {none, banked_data, none}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.m.option) + ": " + std::string(c.text));
    EXPECT_EQ(level_kinds_of(c.text, c.m, "_f", false, static_cast<int>(c.kinds.size())), c.kinds);
  }
}

// A pointer to function returning a banked pointer type name is the model's code pointer, not a
// banked one: the type name's word names the pointer a call through it returns, the level below
// its own (its own levels stay unnamed, as every pointer to function's do).
TEST(PointerLevelKinds, APointerToFunctionReturningABankedTypeNameNamesItsResult) {
  // The call's value is read as the three bytes the function returns.
  const Listed l = listed_run("typedef banked char *bstr;\nbanked char t[2];\nbstr at(int i) { return t + i; }\n"
                              "bstr (*f)(int);\nmain()\n{\n  bstr w;\n  f = at;\n  w = f(1);\n}\n",
                              {"-ms"});
  EXPECT_EQ(l.exit_code, 0) << l.out;
  EXPECT_TRUE(has_lines_in_order(l.listing, {"indirect_funct_call", "function_return mod=0x0a"})) << l.listing;
}

// A pointer to a type name of a banked pointer to function ("bhandler *t", written "int (*
// banked *t)(int)") steps over three-byte code pointers, calls through them with the banked
// call and stores into them whole, also where it is a two-byte pointer (read and written whole
// at its address) and in a prototype.
TEST(PointerLevelKinds, APointerToBankedFunctionPointersStepsOverThreeBytes) {
  // (A prototype's parameter has the levels of the definition's: its own a plain data pointer.)
  const known_kind none;
  EXPECT_EQ(level_kinds_of("int run(int k, int (* banked *t)(int));", ms, "_run", true),
            (std::vector<known_kind>{banked_code, data, none}));
  const std::string head = "typedef banked int (*bhandler)(int);\nint n, m;\n";
  const struct {
    std::string declaration, model;
    std::string element, call;  // the records that read t[1] and call through it
  } cases[] = {
      {"bhandler *t;\n", "-ms", "element_addr_9a mod=0x0a", "indirect_banked_funct_call"},
      {"bhandler *t;\n", "-i", "element_addr_9a mod=0x0a", "indirect_banked_funct_call mod=0xf0"},
      {"banked bhandler *t;\n", "-ms", "element_load_43 mod=0x07", "indirect_banked_funct_call"},
      {"banked bhandler *t;\n", "-i", "element_load_43 mod=0x07", "indirect_banked_funct_call"},
      // A word behind the last star names the pointer declared as one before the type name does.
      {"bhandler * banked t;\n", "-ms", "element_load_43 mod=0x07", "indirect_banked_funct_call"},
      {"bhandler * far t;\n", "-i", "element_load_43 mod=0x07", "indirect_banked_funct_call"},
      {"bhandler *t;\n", "-md", "element_load_43 mod=0x07", "indirect_banked_funct_call"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model + ": " + c.declaration);
    const Listed l = listed_run(head + c.declaration + "main()\n{\n  n = sizeof(*t);\n  m = t[1](5);\n}\n", {c.model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"3\"", "operand \"_n\"", "operand \"3\"", c.element, c.call,
                                               "operand \"_m\""}))
        << l.listing;
  }
  // Through "*" a two-byte pointer reaches them as an index does: read whole and called with
  // the banked call, and stored into whole, a banked function with its bank entry's three bytes
  // and a function in common code with the common bank byte.
  const std::string fns = "banked int g(int a);\nint h(int a);\nbhandler *t;\n";
  const struct {
    std::string statement, model;
    std::vector<std::string> records;
  } through_star[] = {
      {"m = (*t)(5);", "-ms", {"element_addr_9a mod=0x0a", "indirect_banked_funct_call", "operand \"_m\""}},
      {"m = (*t)(5);", "-i", {"element_addr_9a mod=0x0a", "indirect_banked_funct_call mod=0xf0", "operand \"_m\""}},
      {"*t = g;", "-ms", {"operand \"_g\"", "ld_oper1_addr mod=0x07", "st_oper1_oper2_ind mod=0x0a"}},
      {"*t = g;", "-i", {"operand \"_g\"", "ld_oper1_addr mod=0x07", "st_oper1_oper2_ind mod=0xfa"}},
      {"t[1] = g;", "-ms", {"operand \"_g\"", "ld_oper1_addr mod=0x07", "st_oper1_oper2_ind mod=0x0a"}},
      {"*t = h;", "-ms", {"operand \"_h\"", "ld_oper1_addr mod=0x0a", "st_oper1_oper2_ind mod=0x0a"}},
      {"t[1] = h;", "-i", {"operand \"_h\"", "ld_oper1_addr mod=0x0a", "st_oper1_oper2_ind mod=0xfa"}},
  };
  for (const auto& c : through_star) {
    SCOPED_TRACE(c.model + ": " + c.statement);
    const Listed l = listed_run(head + fns + "main()\n{\n  " + c.statement + "\n}\n", {c.model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, c.records)) << l.listing;
  }
  // A table of them in a bank stepped by an integer moves by three bytes too.
  for (const std::string model : {"-ms", "-md", "-i"}) {
    SCOPED_TRACE(model + ": ops + 2");
    const Listed l = listed_run(head + "banked bhandler ops[3];\nbanked bhandler *b;\nmain()\n{\n  b = ops + 2;\n}\n",
                                {model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {"scale_oper2 mod=0x0a", "oper_add mod=0x0a", "operand \"_b\""}))
        << l.listing;
  }
}

// So is a parameter of that type, in a definition and in a prototype, and one written out with
// the word behind the result's star ("char * banked (*f)(int)", as the type name is written in a
// parameter list): the level below its own is banked, and a call through it in the body reads
// the three bytes returned.
TEST(PointerLevelKinds, AParameterPointingToAFunctionReturningABankedTypeNameNamesItsResult) {
  const known_kind none;
  const std::vector<known_kind> banked_result{banked_data, none, none};
  const std::string bstr = "typedef banked char *bstr;\n";
  // A prototype's last parameter (the type name is written so: Typedefs), and objects.
  EXPECT_EQ(level_kinds_of("int use(char * banked (*f)(int));", mc, "_use", true), banked_result);
  EXPECT_EQ(level_kinds_of("int use(int k, char * far (*f)(int));", mi, "_use", true), banked_result);
  EXPECT_EQ(level_kinds_of("char * banked (*f)(int);", ms, "_f"), banked_result);
  EXPECT_EQ(level_kinds_of("char * far (*f)(int);", md, "_f"), banked_result);
  // (The other declarators of a declaration keep their own result's kind.)
  EXPECT_EQ(level_kinds_of("char * banked (*f)(int), (*g)(int);", ms, "_g"), (std::vector<known_kind>{none, none, none}));
  // So for a structure pointer returned.
  EXPECT_EQ(level_kinds_of("struct node * banked (*f)(int);", ms, "_f"), banked_result);
  EXPECT_EQ(level_kinds_of("struct node * far (*f)(int);", mi, "_f"), banked_result);
  EXPECT_EQ(level_kinds_of("struct node * banked (*f)(int), *(*g)(int);", md, "_g"),
            (std::vector<known_kind>{none, none, none}));
  EXPECT_EQ(level_kinds_of("int use(struct node * banked (*f)(int));", mc, "_use", true), banked_result);
  const struct {
    std::string model, call, value;
  } definitions[] = {
      {"-ms", "indirect_funct_call", "function_return mod=0x0a"},
      {"-mc", "indirect_banked_funct_call", "function_return mod=0x0a"},
      {"-i", "indirect_funct_call mod=0xf0", "function_return mod=0xfa"},
  };
  for (const std::string parameter : {"bstr (*f)(int)", "char * banked (*f)(int)"}) {
    for (const auto& c : definitions) {
      SCOPED_TRACE(c.model + ": " + parameter);
      const Listed l = listed_run(bstr + "int use(" + parameter + ")\n{\n  bstr w;\n  w = f(1);\n  return *w;\n}\n",
                                  {c.model});
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_TRUE(has_lines_in_order(l.listing, {c.call, c.value, "st_oper1 mod=0x0a"})) << l.listing;
    }
  }
}

// A pointer to pointers to such functions (over a type name of the pointer to function, or
// written out with the word behind the result's star; an object, a member, a parameter, a table
// of them, a level more) keeps the banked result below the function pointers' level, and a call
// through "*", an index or "**" reads the three bytes returned.
TEST(PointerLevelKinds, APointerToFunctionPointersReturningABankedPointerNamesTheirResult) {
  const known_kind none;
  const struct {
    std::string text, name;
    model_case m;
    bool last_parameter;
    std::vector<known_kind> kinds;  // levels 1 to 4
  } cases[] = {
      {"char * banked (**gp)(int);", "_gp", ms, false, {banked_data, code, data, none}},
      {"char * far (**gp)(int);", "_gp", mi, false, {banked_data, code, page_zero_data, none}},
      {"char * banked (**gp)(int);", "_gp", mc, false, {banked_data, banked_code, banked_data, none}},
      {"struct node * banked (**gp)(int);", "_gp", ms, false, {banked_data, code, data, none}},
      {"char * banked (***gpp)(int);", "_gpp", ms, false, {banked_data, code, data, data}},
      {"char * banked (**tab[2])(int);", "_tab", ms, false, {banked_data, code, data, none}},
      {"int use(char * banked (**gp)(int));", "_use", ms, true, {banked_data, code, data, none}},
      {"int use(int k, char * far (**gp)(int));", "_use", mi, true, {banked_data, code, page_zero_data, none}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.m.option) + ": " + c.text);
    EXPECT_EQ(level_kinds_of(c.text, c.m, c.name, c.last_parameter, 4), c.kinds);
  }
  const std::string types = "typedef banked char *bstr;\ntypedef bstr (*getter)(int);\n";
  const std::string fns = types + "banked char t[4];\nbstr at(int i) { return t + i; }\ngetter tab[1] = { at };\n";
  const struct {
    std::string declarations, call;
  } calls[] = {
      {"getter *gp = tab;", "w = (*gp)(1);"},
      {"getter *gp = tab;", "w = gp[0](1);"},
      {"getter *gp = tab;", "w = (**gp)(1);"},
      {"char * banked (**gp)(int) = tab;", "w = (*gp)(1);"},
      {"getter *ptab[1];\n  getter **gpp = ptab;", "w = (**gpp)(1);"},
  };
  for (const std::string model : {"-ms", "-i"}) {
    for (const auto& c : calls) {
      SCOPED_TRACE(model + ": " + c.call);
      const Listed l =
          listed_run(fns + "main()\n{\n  bstr w;\n  " + c.declarations + "\n  " + c.call + "\n  return *w;\n}\n", {model});
      EXPECT_EQ(l.exit_code, 0) << l.out;
      const std::string returned = model == "-i" ? "function_return mod=0xfa" : "function_return mod=0x0a";
      EXPECT_TRUE(has_lines_in_order(l.listing, {returned, "operand \"_w\""})) << l.listing;
    }
  }
}

// Type names of near and banked pointers with a level written above them, and the words behind
// the stars, give objects and results their levels: "near" before such a type name (or after
// it, or in a typedef of it) names the pointer declared too; a typedef of a level above a type
// name of a near pointer keeps the near pointers below; a function returning a level above a
// type name of a near or banked pointer returns the model's plain pointer to them; a typedef of
// a banked pointer to function pointers gives a function's result its three bytes. sizeof
// measures the value and the level below it, a cast as the pointer its type names.
TEST(PointerLevelKinds, KindWordsOfPointersToPointersAreReadByTheirLevels) {
  const std::string nstr = "typedef near char *nstr;\n";
  const std::string bstr = "typedef banked char *bstr;\n";
  const std::string fn = "int inc(int v);\n";
  const std::string bf = "typedef banked int (*BF)(int);\n";
  const std::string pf = "typedef int (*PF)(int);\n";
  const struct {
    std::string declarations;
    std::string value;  // a pointer value of the declared type
    std::vector<std::string> models;
    std::string size, below;  // sizeof(value), sizeof(*value)
  } cases[] = {
      {nstr + "near nstr *e;\n", "e", {"-md", "-b", "-ms"}, "2", "2"},
      {nstr + "nstr near *e;\n", "e", {"-ml"}, "2", "2"},
      {nstr + "nstr *e;\n", "e", {"-md"}, "3", "2"},
      {nstr + "typedef near nstr *nlink;\nnlink e;\n", "e", {"-md", "-b"}, "2", "2"},
      {nstr + "typedef nstr *nlist;\nnlist e;\n", "e", {"-b"}, "3", "2"},
      {nstr + "nstr *f(void);\n", "f()", {"-md", "-b"}, "3", "2"},
      {nstr + "nstr *f(void);\n", "f()", {"-ms", "-i"}, "2", "2"},
      // A type name of a near pointer to const data: near, but under -b, an object and a result.
      {"typedef near const char *ncstr;\nncstr e;\n", "e", {"-md", "-ml", "-md -i"}, "2", "1"},
      {"typedef near const char *ncstr;\nncstr f(void);\n", "f()", {"-md", "-ml", "-md -i"}, "2", "1"},
      {"typedef near const char *ncstr;\nncstr e;\n", "e", {"-b"}, "3", "1"},
      {"typedef near const char *ncstr;\nncstr f(void);\n", "f()", {"-b"}, "3", "1"},
      {bstr + "bstr *f(void);\n", "f()", {"-ms", "-mc", "-i"}, "2", "3"},
      {bstr + "bstr *f(void);\n", "f()", {"-md"}, "3", "3"},
      {"typedef banked int (**bfpp)(int);\nbfpp f(int k);\n", "f(0)", {"-ms", "-i", "-md"}, "3", "2"},
      {"typedef banked int (**bfpp)(int);\nbfpp f(int k);\n", "f(0)", {"-mc"}, "3", "3"},
      {"typedef banked int (*handler)(int);\nhandler *f(handler *s);\n", "f(0)", {"-ms", "-i"}, "2", "3"},
      {"typedef banked int (*handler)(int);\nhandler *f(handler *s);\n", "f(0)", {"-md", "-mc", "-b"}, "3", "3"},
      {"typedef banked int (*handler)(int);\nbanked handler *f(int k);\n", "f(0)", {"-ms"}, "2", "3"},
      // A type name of that level keeps both: a banked pointer over banked function pointers.
      {"typedef banked int (*handler)(int);\ntypedef banked handler *fslot;\nfslot f(int k);\n", "f(0)",
       {"-ms", "-i", "-md", "-mc"}, "3", "3"},
      {"typedef banked int (* banked *fslot)(int);\nfslot f(int k);\n", "f(0)", {"-ms", "-i"}, "3", "3"},
      // Two levels above it, and a table of one: the word names the function pointers still.
      {"typedef banked int (*handler)(int);\nhandler **f(handler **s);\n", "*f(0)", {"-ms", "-i"}, "2", "3"},
      {"typedef banked int (*handler)(int);\nhandler **f(handler **s);\n", "*f(0)", {"-md", "-mc"}, "3", "3"},
      {"typedef banked int (*handler)(int);\nhandler **e;\n", "*e", {"-ms", "-i"}, "2", "3"},
      {"typedef banked int (*handler)(int);\nhandler *row[2];\n", "row[1]", {"-ms", "-i"}, "2", "3"},
      {"typedef banked int (*handler)(int);\nhandler *row[2];\n", "row[1]", {"-md", "-b"}, "3", "3"},
      {"char * far *e;\n", "e", {"-ms", "-i"}, "2", "3"},
      {"char ** banked *e;\n", "*e", {"-ms"}, "3", "2"},
      {"char ** near *e;\n", "*e", {"-b"}, "2", "3"},
      {"char ** near *e;\n", "e", {"-b"}, "3", "2"},
      // A cast names its value's level as a declaration does, a null's and a table's kept as
      // its address too.
      {"typedef banked int *bint;\n", "(bint)0", {"-ms", "-mc", "-i", "-md"}, "3", "2"},
      {"typedef banked int *bint;\nint tab[2];\n", "(bint)tab", {"-ms", "-mc", "-i"}, "3", "2"},
      {"int tab[2];\n", "(far char *)tab", {"-ms", "-mc"}, "3", "1"},
      {"int tab[2];\n", "(char * banked)&tab[1]", {"-ms", "-i"}, "3", "1"},
      {"typedef banked int *bint;\n", "(bint *)0", {"-ms", "-i"}, "2", "3"},
      // A function's address cast to a pointer has the bytes of the pointer the cast names,
      // whatever the address it converts (no level below is measured: "" there).
      {fn + bf, "(BF)inc", {"-ms", "-md", "-i", "-md -i", "-mc"}, "3", ""},
      {fn + bf, "(BF)0", {"-ms", "-i"}, "3", ""},
      {fn + pf, "(PF)0", {"-mc", "-b"}, "3", ""},
      {fn + pf, "(PF)0", {"-md", "-md -i"}, "2", ""},
      {fn + pf, "(PF)inc", {"-ml", "-b"}, "3", ""},
      {fn + pf, "(PF)inc", {"-ms", "-md"}, "2", ""},
      {fn, "(char *)inc", {"-md -i", "-i"}, "2", "1"},
      {fn, "(char *)inc", {"-md", "-b"}, "3", "1"},
      {"char buf[4];\n", "(near char *)buf", {"-md", "-ml", "-b"}, "2", "1"},
      {"", "(int (**)(int))0", {"-mc", "-ml"}, "3", "3"},
      {"", "(int (**)(int))0", {"-ms", "-i"}, "2", "2"},
      {"", "(int (**)(int))0", {"-md"}, "3", "2"},
  };
  for (const auto& c : cases) {
    for (const std::string& model : c.models) {
      SCOPED_TRACE(model + ": " + c.declarations);
      std::istringstream words(model);
      const std::vector<std::string> options{std::istream_iterator<std::string>(words), {}};
      const std::string below = c.below.empty() ? "" : "  m = sizeof(*" + c.value + ");\n";
      const Listed l =
          listed_run(c.declarations + "int n, m;\nmain()\n{\n  n = sizeof(" + c.value + ");\n" + below + "}\n", options);
      EXPECT_EQ(l.exit_code, 0) << l.out;
      std::vector<std::string> lines{"operand \"" + c.size + "\"", "operand \"_n\""};
      if (!c.below.empty()) lines.insert(lines.end(), {"operand \"" + c.below + "\"", "operand \"_m\""});
      EXPECT_TRUE(has_lines_in_order(l.listing, lines)) << l.listing;
    }
  }
}

// A kind word behind a star names the pointer of its own declarator only, wherever the list
// stands (at file level, in a block, a block's static, a structure's members, a typedef list),
// with an initializer too: sizeof measures each declarator by its own words.
TEST(PointerLevelKinds, KindWordsBehindAStarStayWithTheirDeclarator) {
  const std::string text = "char text[4];\n";
  const std::string node = "struct node { int k; };\n";
  const struct {
    std::string file, block;  // declarations at file level and in main's block
    std::string value;
    std::vector<std::string> models;
    std::string size;  // sizeof(value)
  } cases[] = {
      {"", "char * banked a, *b;\n", "b", {"-ms", "-mc", "-i", "-md -i"}, "2"},
      {"", "char * banked a, *b;\n", "b", {"-md", "-b"}, "3"},
      {"", "char * far a, *b;\n", "b", {"-ms"}, "2"},
      {"", "char *a, * banked b;\n", "a", {"-ms"}, "2"},
      {"", "char *a, * banked b;\n", "b", {"-ms"}, "3"},
      {"", "static char * banked a, *b;\n", "b", {"-ms", "-i"}, "2"},
      {"", "char * near a, *b;\n", "b", {"-md", "-ml", "-b"}, "3"},
      {"", "char * near a, *b;\n", "a", {"-md"}, "2"},
      {text, "char * banked a = text, *b = text;\n", "b", {"-ms", "-i"}, "2"},
      {text + "char * banked a = text, *b = text;\n", "", "b", {"-ms"}, "2"},
      {"", "char * banked * a, **b;\n", "*b", {"-ms"}, "2"},
      {"", "int (* banked ra)[4], (*rb)[4];\n", "rb", {"-ms", "-i"}, "2"},
      {"int (* near ra)[4], (*rb)[4];\n", "", "rb", {"-md"}, "3"},
      {"struct pair { char * banked first, *second; } pr;\n", "", "pr.second", {"-ms", "-i"}, "2"},
      {"struct pair { char * near first, *second; } pr;\n", "", "pr.second", {"-md", "-b"}, "3"},
      {"typedef char * banked bs, *ps;\nps e;\n", "", "e", {"-ms"}, "2"},
      {"", "typedef char * banked bs, *ps;\nps e;\n", "e", {"-i"}, "2"},
      {node, "struct node * banked h, *t;\n", "t", {"-ms", "-i"}, "2"},
      {node + "struct node * near h, *t;\n", "", "t", {"-md", "-b"}, "3"},
      {"int (* banked f)(int), (*g)(int);\n", "", "g", {"-ms", "-md"}, "2"},
      {"", "int (* near f)(int), (*g)(int);\n", "g", {"-mc", "-b"}, "3"},
      {"char *(* banked f)(int), *(*g)(int);\n", "", "g", {"-ms", "-i"}, "2"},
      // A qualifier after the word is read as one before it.
      {"", "char * banked const a, *b;\n", "a", {"-ms", "-i"}, "3"},
      {"", "char * banked const a, *b;\n", "b", {"-ms", "-i"}, "2"},
      {"", "char * near const a, *b;\n", "a", {"-md", "-b"}, "2"},
      {"int (* far const f)(int) = 0, (*g)(int);\n", "", "f", {"-ms", "-md"}, "3"},
      {"", "int (* banked volatile f)(int), (*g)(int);\n", "g", {"-ms"}, "2"},
      {"struct pair { char * far const first, *second; } pr;\n", "", "pr.first", {"-ms", "-i"}, "3"},
      {"char * far const at(int i);\n", "", "at(1)", {"-ms"}, "3"},
      // A word before the type names every declarator of the list.
      {"", "banked char *a, *b;\n", "b", {"-ms", "-i"}, "3"},
      {"", "near char *a, *b;\n", "b", {"-md", "-b"}, "2"},
  };
  for (const auto& c : cases) {
    for (const std::string& model : c.models) {
      SCOPED_TRACE(model + ": " + c.file + c.block);
      std::istringstream words(model);
      const std::vector<std::string> options{std::istream_iterator<std::string>(words), {}};
      const Listed l = listed_run(c.file + "int n;\nmain()\n{\n" + c.block + "  n = sizeof(" + c.value + ");\n}\n", options);
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"" + c.size + "\"", "operand \"_n\""})) << l.listing;
    }
  }
}

// How a call's value is read under one set of options: the call's record and the one that
// reads its value.
struct returned_whole {
  std::vector<std::string> options;
  std::string call, value;
};

// Each set of options compiles `program` without a message, and its listing holds `before`,
// then the call and the read of its value, then the value stored whole.
void expect_returned_whole(const std::string& program, const std::vector<returned_whole>& cases,
                           const std::vector<std::string>& before) {
  for (const returned_whole& c : cases) {
    SCOPED_TRACE(c.options.front() + (c.options.size() > 1 ? " " + c.options.back() : ""));
    const Listed l = listed_run(program, c.options);
    EXPECT_EQ(l.exit_code, 0) << l.out;
    std::vector<std::string> lines = before;
    lines.insert(lines.end(), {c.call, c.value, "st_oper1 mod=0x0a"});
    EXPECT_TRUE(has_lines_in_order(l.listing, lines)) << l.listing;
  }
}

// A typedef of a banked pointer to arrays as a function's result names the pointer's kind, as
// one of a banked pointer does: the value returned (a parameter of the type) goes as the three
// bytes it is and the call's value is read as three, under every model; the word does not make
// the function banked where code is not.
TEST(PointerLevelKinds, ATypedefOfABankedPointerToArraysIsReturnedWhole) {
  expect_returned_whole("typedef banked unsigned char (*grid)[4];\nbanked unsigned char cells[2][4];\n"
                        "grid pick(grid g) { return g; }\nmain()\n{\n  grid h;\n  h = pick(cells);\n}\n",
                        {
                            {{"-ms"}, "function_call", "function_return mod=0x0a"},
                            {{"-mc"}, "banked_funct_call", "function_return mod=0x0a"},
                            {{"-i"}, "function_call mod=0xf0", "function_return mod=0xfa"},
                            {{"-md", "-i"}, "function_call mod=0xf0", "function_return mod=0xfa"},
                        },
                        {"ld_oper1 mod=0x0a", "function_exit mod=0x02 \"?LSC0\" \"?TSC0\""});
}

// So does a typedef of a banked pointer to pointers to arrays (it points to the model's plain
// pointers to rows: a table of them in common memory is passed with the common bank byte).
TEST(PointerLevelKinds, ATypedefOfABankedPointerToRowPointersIsReturnedWhole) {
  expect_returned_whole("typedef banked int (**brows)[4];\nint (*rows[2])[4];\n"
                        "brows pick(brows g) { return g; }\nmain()\n{\n  brows h;\n  h = pick(rows);\n}\n",
                        {
                            {{"-ms"}, "function_call", "function_return mod=0x0a"},
                            {{"-mc"}, "banked_funct_call", "function_return mod=0x0a"},
                        },
                        {});
}

// So does a typedef of a banked pointer to function pointers: the function returning it is not
// banked where code is not, and the call's value is read as the three bytes returned.
TEST(PointerLevelKinds, ATypedefOfABankedPointerToFunctionPointersIsReturnedWhole) {
  expect_returned_whole("typedef banked int (**bfpp)(int);\nint (*ftab[2])(int);\n"
                        "bfpp pick(bfpp g) { return g; }\nmain()\n{\n  bfpp h;\n  h = pick(ftab);\n}\n",
                        {
                            {{"-ms"}, "function_call", "function_return mod=0x0a"},
                            {{"-mc"}, "banked_funct_call", "function_return mod=0x0a"},
                            {{"-i"}, "function_call mod=0xf0", "function_return mod=0xfa"},
                        },
                        {});
}

// A word behind the last star of a function's result names the pointer it returns, not the
// function: written out so, a prototype, a call before the definition and the definition are
// compiled as they are with the type name of that banked (or near) pointer, under every model.
TEST(PointerLevelKinds, AWordBehindAResultsLastStarNamesThePointerReturned) {
  const struct {
    std::string declarations;
    std::string written, type_name;  // the function's declarator, with its type
    std::string body, use;
  } cases[] = {
      {"typedef banked char *bstr;\nbanked char t[4];\n", "char * banked at(int i)", "bstr at(int i)",
       "{ return t + i; }", "bstr h;\n  h = at(1);"},
      {"typedef banked char *bstr;\nchar t[4];\n", "char * far at(int i)", "bstr at(int i)", "{ return t + i; }",
       "bstr h;\n  h = at(1);"},
      {"near char nb[4];\n", "char * near at(int i)", "near char *at(int i)", "{ return nb + i; }",
       "near char *h;\n  h = at(1);"},
      {"struct node { int v; struct node *n; };\ntypedef banked struct node *ref;\nbanked struct node nodes[2];\n",
       "struct node * banked next(int k)", "ref next(int k)", "{ return &nodes[k]; }", "ref h;\n  h = next(1);"},
      {"typedef banked int (*bop)(int);\nint twice(int v) { return v + v; }\n", "int (* banked pick(int k))(int)",
       "bop pick(int k)", "{ return twice; }", "bop h;\n  h = pick(1);\n  h(2);"},
      {"typedef banked int (**bfpp)(int);\nint (*ftab[2])(int);\n", "int (** banked get(int k))(int)",
       "bfpp get(int k)", "{ return ftab + k; }", "bfpp h;\n  h = get(1);"},
      {"typedef banked int (*bh)(int);\ntypedef banked bh *bslot;\nbh btab[2];\n",
       "int (* banked * banked get(int k))(int)", "bslot get(int k)", "{ return &btab[k]; }",
       "bslot h;\n  h = get(1);\n  (*h)(3);"},
      {"typedef banked unsigned char (*grid)[4];\nbanked unsigned char cells[2][4];\n",
       "unsigned char (* banked row(int k))[4]", "grid row(int k)", "{ return cells + k; }", "grid h;\n  h = row(1);"},
  };
  const std::vector<std::vector<std::string>> models = {{"-ms"}, {"-md"}, {"-mc"}, {"-ml"},
                                                        {"-b"},  {"-i"},  {"-md", "-i"}, {"-b", "-i"}};
  for (const auto& c : cases) {
    const auto program = [&c](const std::string& declarator) {
      return c.declarations + declarator + ";\nmain()\n{\n  " + c.use + "\n}\n" + declarator + "\n" + c.body + "\n";
    };
    for (const auto& options : models) {
      SCOPED_TRACE(options.front() + (options.size() > 1 ? " " + options.back() : "") + ": " + c.written);
      const Listed written = listed_run(program(c.written), options);
      const Listed type_name = listed_run(program(c.type_name), options);
      EXPECT_EQ(written.exit_code, 0) << written.out;
      EXPECT_EQ(type_name.exit_code, 0) << type_name.out;
      EXPECT_EQ(written.listing, type_name.listing);
    }
  }
}

// The word before the type still names the function: "banked char * banked at(int)" is a
// banked function returning a banked pointer, called through the bank switch and its value read
// as three bytes; without that word the function lies in the common code.
TEST(PointerLevelKinds, AWordBeforeTheTypeOfABankedResultMakesABankedFunction) {
  const struct {
    std::string declarator;
    std::string call;
  } cases[] = {
      {"banked char * banked at(int i)", "banked_funct_call"},
      {"far char * far at(int i)", "banked_funct_call"},
      {"char * banked at(int i)", "function_call"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.declarator);
    const Listed l = listed_run("banked char t[4];\n" + c.declarator + ";\nmain()\n{\n  char * banked h;\n  h = at(1);\n}\n" +
                                    c.declarator + "\n{\n  return t + i;\n}\n",
                                {"-ms"});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {c.call, "function_return mod=0x0a", "st_oper1 mod=0x0a"}))
        << l.listing;
  }
}

// A function returning a pointer to function pointers compares the levels below its result as
// an assignment to a pointer of its type does: the address of an element of a table of banked
// function pointers, returned as a pointer to the model's two-byte ones, is refused where data
// pointers have three bytes and code two (it was returned, and the call stepped over and called
// the three-byte entries as two-byte ones).
TEST(PointerLevelKinds, AResultOfPointersToFunctionPointersComparesItsLevels) {
  const std::string program =
      "typedef banked int (*bop)(int);\nbop btab[2];\nint (**slot(int k))(int) { return &btab[k]; }\n"
      "int (*ptab[2])(int);\nint (**plain(int k))(int) { return &ptab[k]; }\n";
  const struct {
    std::string model;
    int exit_code;
  } cases[] = {{"-md", 1}, {"-ml", 0}, {"-b", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    const Listed l = listed_run(program, {c.model});
    EXPECT_EQ(l.exit_code, c.exit_code) << l.out;
    if (c.exit_code != 0) {
      EXPECT_EQ(l.out, " : Line #     3 : Banked/Non-Banked Data Mismatch\n : Errors : 1  Warnings : 0\n");
    }
  }
}

// A function returning a level above a type name of a banked pointer to function takes and
// returns pointers over three-byte function pointers as a parameter of the type does: the
// result's pointers are no plain code pointers (the return and the argument were refused).
TEST(PointerLevelKinds, AResultAboveABankedFunctionPointerTypeNameIsItsParametersType) {
  const std::string program =
      "typedef banked int (*handler)(int);\nhandler *pass(handler *s) { return s + 1; }\n"
      "banked handler *back(handler *s) { return s - 1; }\nhandler *keep(handler *s);\n"
      "main()\n{\n  handler loc[2];\n  handler *h;\n  h = keep(pass(loc));\n  h = back(h);\n  return (*h)(1);\n}\n"
      "handler *keep(handler *s) { return s; }\n";
  for (const std::string model : {"-ms", "-md", "-mc", "-ml", "-b", "-i"}) {
    SCOPED_TRACE(model);
    const Listed l = listed_run(program, {model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
  }
  const Listed l = listed_run(program, {"-md", "-i"});
  EXPECT_EQ(l.exit_code, 0) << l.out;
}

// A call's value is read by its result's levels, as an object of its type is: sizeof(*f()) and
// sizeof(f()[1]) are the size of the level below the result's, and the constant index steps
// over and reads pointers of that kind (three-byte ones whole at their address below a plain
// pointer to banked pointers, and through the bank the value in __oper1 names below a banked
// pointer to them; words in the bank below a banked pointer to the model's plain ones), also
// where a typedef gives the result.
TEST(PointerLevelKinds, CallValuesAreReadByTheResultsLevels) {
  const struct {
    std::string declarations;
    std::vector<std::string> models;
    std::string size;     // sizeof(*f()), sizeof(f()[1])
    std::string element;  // the record that reads f()[1] at the offset given before it
  } cases[] = {
      {"typedef banked char *bstr;\nbstr *f(void);\nbstr q;\n", {"-ms", "-mc", "-i"}, "3", "element_addr_9a mod=0x0a"},
      {"typedef banked char *bstr;\ntypedef banked bstr *blink;\nblink f(void);\nbstr q;\n", {"-ms", "-mc", "-i"},
       "3", "element_addr_9a mod=0xea"},
      {"typedef banked char **bstrv;\nbstrv f(void);\nchar *q;\n", {"-mc"}, "2", "element_addr_9a mod=0xe2"},
      // A pointer to banked function pointers, its word between the stars or through a type name.
      {"typedef banked int (*bh)(int);\nint (* banked *f(void))(int);\nbh q;\n", {"-ms", "-i"}, "3",
       "element_addr_9a mod=0x0a"},
      {"typedef banked int (*bh)(int);\nint (* banked *f(void))(int);\nbh q;\n", {"-md"}, "3",
       "element_addr_9a mod=0xea"},
      {"typedef banked int (*bh)(int);\ntypedef bh *pslot;\npslot f(void);\nbh q;\n", {"-ms", "-i"}, "3",
       "element_addr_9a mod=0x0a"},
      {"typedef banked int (*bh)(int);\ntypedef bh *pslot;\npslot f(void);\nbh q;\n", {"-md"}, "3",
       "element_addr_9a mod=0xea"},
  };
  for (const auto& c : cases) {
    for (const std::string& model : c.models) {
      SCOPED_TRACE(model + ": " + c.declarations);
      const Listed l =
          listed_run(c.declarations + "int n, m;\nmain()\n{\n  n = sizeof(*f());\n  m = sizeof(f()[1]);\n  q = f()[1];\n}\n",
                     {model});
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"" + c.size + "\"", "operand \"_n\"", "operand \"" + c.size +
                                                     "\"", "operand \"_m\"", c.element, "operand \"_q\""}))
          << l.listing;
    }
  }
}

// A prototype's parameter has the levels a definition's declarator gives it: a banked pointer
// type name with a level above it names the inner level (the argument goes as the model's
// plain pointer, where "banked char **" makes it three bytes), and a definition that differs
// from its prototype in the kind of any level is refused.
TEST(PointerLevelKinds, PrototypeParametersHaveTheirLevels) {
  const std::string calls =
      "typedef banked char *bstr;\nint f(bstr *p);\nint g(banked char **p);\nmain()\n{\n  bstr loc[2];\n"
      "  char *ploc[2];\n  f(loc);\n  g(ploc);\n}\n";
  const struct {
    std::string model, plain, banked;  // the argument records of f and g
  } models[] = {{"-ms", "function_argument mod=0x02", "function_argument mod=0x0a"},
                {"-mc", "function_argument mod=0x02", "function_argument mod=0x0a"},
                {"-i", "function_argument mod=0xf2", "function_argument mod=0xfa"}};
  for (const auto& m : models) {
    SCOPED_TRACE(m.model);
    const Listed l = listed_run(calls, {m.model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {m.plain, m.banked})) << l.listing;
    // A table of banked pointers does not go to a pointer to the model's two-byte ones.
    const Listed r = listed_run(
        "typedef banked char *bstr;\nint g(banked char **p);\nmain()\n{\n  bstr loc[2];\n  g(loc);\n}\n", {m.model});
    EXPECT_EQ(r.exit_code, 1) << r.out;
    EXPECT_NE(r.out.find("Line #     6 : Function Argument #1 Banked Mismatch"), std::string::npos) << r.out;
  }
  // A pointer to function pointers is the same pointer in a prototype as in the definition: a
  // page-zero one under -md -i, which a banked one does not go to either way.
  for (const std::string order : {"int call(getter *gp);\n", ""}) {
    const std::string definition = "int call(getter *gp) { return gp[0](); }\n";
    const std::string text = "typedef int (*getter)(void);\nbanked getter btab[2];\n" + order +
                             (order.empty() ? definition : "") + "main()\n{\n  banked getter *bgp;\n  call(bgp);\n}\n" +
                             (order.empty() ? "" : definition);
    SCOPED_TRACE(text);
    const Listed l = listed_run(text, {"-md", "-i"});
    EXPECT_EQ(l.exit_code, 1) << l.out;
    EXPECT_NE(l.out.find("Function Argument #1 Banked Mismatch"), std::string::npos) << l.out;
  }
  const struct {
    std::string text;
    bool refused;
  } definitions[] = {
      {"int g(bstr *p, int k);\nint g(char **p, int k) { return k; }\n", true},
      {"int h(char **p, int k);\nint h(bstr *p, int k) { return k; }\n", true},
      {"int u(bstr *p, int k);\nint u(bstr *p, int k) { return k; }\n", false},
      {"int v(char * banked *p, int k);\nint v(bstr *p, int k) { return k; }\n", false},
      {"int w(char * far *p, int k);\nint w(bstr *p, int k) { return k; }\n", false},
      {"int x(char ** banked *p, int k);\nint x(char ***p, int k) { return k; }\n", true},
      {"int y(char ** near *p, int k);\nint y(char ** near *p, int k) { return k; }\n", false},
      {"int z(char ** banked *p, int k);\nint z(char * banked **p, int k) { return k; }\n", true},
      // A word behind the last star names the parameter's own pointer, named or not.
      {"int a(int k, char * banked s);\nint a(int k, char * banked s) { return s[k]; }\n", false},
      {"int b(char * banked, int k);\nint b(banked char *s, int k) { return s[k]; }\n", false},
      {"int c(int k, char * far s);\nint c(int k, char * banked s) { return s[k]; }\n", false},
      {"int d(int k, char * banked s);\nint d(int k, char *s) { return s[k]; }\n", true},
      {"int e(int k, char *s);\nint e(int k, char * banked s) { return s[k]; }\n", true},
  };
  for (const auto& c : definitions) {
    SCOPED_TRACE(c.text);
    const Listed l = listed_run("typedef banked char *bstr;\n" + c.text, {"-ms"});
    EXPECT_EQ(l.exit_code != 0, c.refused) << l.out;
    EXPECT_EQ(l.out.find("Redefinition of Symbol") != std::string::npos, c.refused) << l.out;
  }
  // So it does under every model: the prototype's parameter has the definition's levels, and
  // a banked pointer goes to it (it was read as the model's plain pointer: the argument was
  // refused, and the definition was taken for another function).
  const known_kind none;
  const struct {
    std::string_view text;
    model_case m;
    std::vector<known_kind> kinds;  // levels 1, 2, 3 of the last parameter
  } words[] = {
      {"int g(int k, char * banked s);", ms, {banked_data, none, none}},
      {"int g(int k, char * banked);", mc, {banked_data, none, none}},
      {"int g(int k, char * far s);", mi, {banked_data, none, none}},
      {"int g(int k, char * banked (s));", mi, {banked_data, none, none}},
      {"int g(int k, char ** banked s);", ms, {data, banked_data, none}},
      {"int g(int k, char * near s);", md, {page_zero_data, none, none}},
      {"int g(int k, char * near);", mb, {page_zero_data, none, none}},
      {"int g(int k, struct node * banked s);", ms, {banked_data, none, none}},
      // A word before a structure pointer's type or behind its tag names the pointer too (a
      // near one keeps two bytes where plain pointers are banked).
      {"int g(int k, near struct node *s);", md, {page_zero_data, none, none}},
      {"int g(int k, near struct node *s);", mb, {page_zero_data, none, none}},
      {"int g(int k, struct node near *s);", md, {page_zero_data, none, none}},
      // A near word of a pointer to const data names the model's banked pointer under -b, as in
      // the definition, before the type or behind the tag; elsewhere a near one.
      {"int g(int k, near const char *s);", mb, {banked_data, none, none}},
      {"int g(int k, near const char *);", mb, {banked_data, none, none}},
      {"int g(int k, near char const *s);", mb, {banked_data, none, none}},
      {"int g(int k, near const struct node *s);", mb, {banked_data, none, none}},
      {"int g(int k, struct node const near *s);", mb, {banked_data, none, none}},
      {"int g(int k, struct node near const *s);", mb, {banked_data, none, none}},
      {"int g(int k, near const char *s);", md, {page_zero_data, none, none}},
      {"int g(int k, const near char *s);", mb, {banked_data, none, none}},
      {"int g(int k, const near char *s);", md, {page_zero_data, none, none}},
      {"int g(int k, struct node const near *s);", md, {page_zero_data, none, none}},
      // So does one behind the last star, named or not.
      {"int g(int k, const char * near s);", mb, {banked_data, none, none}},
      {"int g(int k, const char * near);", mb, {banked_data, none, none}},
      {"int g(int k, char const * near s);", mb, {banked_data, none, none}},
      {"int g(int k, const char * near s);", md, {page_zero_data, none, none}},
      {"int g(int k, const char * near s);", mi, {page_zero_data, none, none}},
      {"int g(int k, struct node banked *s);", ms, {banked_data, none, none}},
      // A group of three stars or four, a table of them, named or not: the function pointers at
      // the bottom, the pointers a table of them holds above, as the definition's parameter has
      // them.
      {"int g(int k, int (****p)(int));", ms, {code, data, data}},
      {"int g(int k, int (****)(int));", ml, {banked_code, banked_data, banked_data}},
      {"int g(int k, int (***p[])(int));", mi, {code, page_zero_data, page_zero_data}},
      {"int g(int k, int (***[2])(int));", mb, {banked_code, banked_data, banked_data}},
      {"int g(int k, int (* banked ***p)(int));", ms, {banked_code, data, data}},
      {"int g(int k, banked int (***p)(int));", ms, {code, data, banked_data}},
      {"int g(int k, int (*** banked p)(int));", mi, {code, page_zero_data, banked_data}},
      {"int g(int k, int (***p[])(int));", md, {code, banked_data, banked_data}},
      // A near pointer to function pointers, its word before the type or behind its last star,
      // named or not: two bytes over the model's code pointers.
      {"int g(int k, near int (**pc)(int));", mc, {banked_code, page_zero_data, none}},
      {"int g(int k, near int (**pc)(int));", md, {code, page_zero_data, none}},
      {"int g(int k, int (** near pc)(int));", mb, {banked_code, page_zero_data, none}},
      {"int g(int k, int (** near pc)(int));", ms, {code, page_zero_data, none}},
      {"int g(int k, int (** near)(int));", ml, {banked_code, page_zero_data, none}},
  };
  for (const auto& c : words) {
    SCOPED_TRACE(std::string(c.m.option) + ": " + std::string(c.text));
    EXPECT_EQ(level_kinds_of(c.text, c.m, "_g", true), c.kinds);
  }
  const std::string passed =
      "banked char *bs;\nint g(int k, char * banked s);\nint h(char * banked, int);\nmain()\n{\n  g(1, bs);\n"
      "  h(bs, 2);\n}\nint g(int k, char * banked s)\n{\n  return s[k];\n}\nint h(char * banked s, int k)\n{\n"
      "  return s[k];\n}\n";
  for (const std::vector<std::string>& model :
       {std::vector<std::string>{"-ms"}, {"-mc"}, {"-md"}, {"-ml"}, {"-b"}, {"-i"}, {"-md", "-i"}}) {
    SCOPED_TRACE(model[0] + (model.size() > 1 ? " " + model[1] : ""));
    const Listed l = listed_run(passed, model);
    EXPECT_EQ(l.exit_code, 0) << l.out;
  }
}

// A function's declarations, in a block too, and its definition give its pointer result one
// size at each level: a near result where plain pointers are banked, or a banked type name's
// where they are not, declared over a plain one is another function (the calls read the
// declaration's bytes, the definition returned the other's). Results alike agree.
TEST(PointerLevelKinds, DeclarationsOfAFunctionGiveItsResultOneSize) {
  const std::string head = "typedef banked char *bstr;\ntypedef near char *nstr;\nchar b[2];\n";
  const struct {
    const char* model;
    const char* text;
    bool refused;
  } cases[] = {
      {"-md", "nstr f(int);\nchar *f(int i) { return 0; }\n", true},
      {"-md", "main()\n{\n  extern nstr f(int);\n  f(0);\n}\nchar *f(int i) { return 0; }\n", true},
      {"-md", "main()\n{\n  extern near char *f(int);\n  f(0);\n}\nchar *f(int i) { return 0; }\n", true},
      {"-md", "char *f(int);\nnstr f(int);\n", true},
      {"-md", "char *f(int i) { return 0; }\nnstr f(int);\n", true},
      {"-b", "nstr f(int);\nchar *f(int i) { return 0; }\n", true},
      {"-ms", "bstr f(int);\nchar *f(int i) { return b; }\n", true},
      {"-ms", "main()\n{\n  extern bstr f(int);\n  f(0);\n}\nchar *f(int i) { return b; }\n", true},
      {"-ms", "char **f(int);\nbstr *f(int i) { return 0; }\n", true},
      {"-ms", "char **f(int);\nchar * banked *f(int i) { return 0; }\n", true},
      {"-md", "main()\n{\n  extern nstr f(int);\n  f(0);\n}\nnstr f(int i) { return 0; }\n", false},
      {"-md", "main()\n{\n  extern bstr f(int);\n  f(0);\n}\nchar *f(int i) { return b; }\n", false},
      {"-ms", "main()\n{\n  extern banked char *f(int);\n  f(0);\n}\nchar *f(int i) { return b; }\n", false},
      {"-i", "nstr f(int);\nchar *f(int i) { return 0; }\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.model) + ": " + c.text);
    const Listed l = listed_run(head + c.text, {c.model});
    EXPECT_EQ(l.exit_code != 0, c.refused) << l.out;
    EXPECT_EQ(l.out.find("Redefinition of Symbol -> f") != std::string::npos, c.refused) << l.out;
  }
}

// An array parameter is a pointer of the kind its frame slot holds, in a prototype as in the
// definition: one declared banked takes a plain table widened (a banked argument record) and a
// banked table, and a prototype and a definition that differ in the kind of any level are
// refused as pointer parameters are.
TEST(PointerLevelKinds, ArrayParametersHaveTheirLevels) {
  const std::string tables = "int tab[3][4];\nbanked int btab[3][4];\nbanked int bv[4];\n";
  const struct {
    std::string model;
    std::string argument;  // the record of the plain table passed to the banked parameter
  } models[] = {{"-ms", "function_argument mod=0x0a"}, {"-mc", "function_argument mod=0x0a"},
                {"-i", "function_argument mod=0xfa"}, {"-md", "function_argument mod=0x0a"}};
  for (const auto& m : models) {
    SCOPED_TRACE(m.model);
    const std::string functions =
        "int f(banked int r[][4], int n);\nint f(banked int r[][4], int n) { return r[n][1]; }\n"
        "int g(banked int v[], int i) { return v[i]; }\n";
    const Listed l = listed_run(tables + functions + "main()\n{\n  f(tab, 1);\n}\n", {m.model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {m.argument})) << l.listing;
    const Listed b = listed_run(tables + functions + "main()\n{\n  f(btab, 1);\n  g(bv, 1);\n}\n", {m.model});
    EXPECT_EQ(b.exit_code, 0) << b.out;
  }
  const struct {
    std::string text, model;
    bool refused;
  } definitions[] = {
      {"int f(int r[][4]);\nint f(banked int r[][4]) { return 0; }\n", "-ms", true},
      {"int f(int r[][4]);\nint f(banked int r[][4]) { return 0; }\n", "-md", false},
      {"int f(banked int r[]);\nint f(banked int *r) { return 0; }\n", "-ms", false},
      // The pointers an array of banked pointers holds are banked ones.
      {"int g(banked char *v[]);\nint g(banked char **v) { return 0; }\n", "-ms", true},
      {"int g(banked char *v[]);\nint g(banked char **v) { return 0; }\n", "-md", false},
      {"int g(banked char *v[]);\nint g(banked char *v[]) { return 0; }\n", "-i", false},
      {"int h(banked int (*rows)[4]);\nint h(int (*rows)[4]) { return 0; }\n", "-ms", true},
      {"int h(banked int (*rows)[4]);\nint h(banked int rows[][4]) { return 0; }\n", "-ms", false},
      // A word behind the star names the pointer as one before the type does.
      {"int h(int (* banked rows)[4]);\nint h(banked int (*rows)[4]) { return 0; }\n", "-ms", false},
      {"int h(int (* banked rows)[4]);\nint h(int (*rows)[4]) { return 0; }\n", "-i", true},
      {"int h(int (* near rows)[4]);\nint h(int (*rows)[4]) { return 0; }\n", "-md", true},
      {"int h(int (* far rows)[4]);\nint h(int (*rows)[4]) { return 0; }\n", "-ml", false},
      // Rows of structures: a pointer to rows, as in the definition.
      {"struct s { int a; };\nint k(struct s r[][2]);\nint k(struct s r[][2]) { return 0; }\n", "-ms", false},
      {"struct s { int a; };\nint k(banked struct s r[][2]);\nint k(banked struct s r[][2]) { return 0; }\n", "-md",
       false},
      // A table of pointers to arrays or to function pointers: a pointer to its elements, in a
      // prototype as in the definition, its elements of the kind its words give.
      {"int t(int (*v[])[4]);\nint t(int (*v[])[4]) { return 0; }\n", "-ms", false},
      {"int t(banked int (*v[2])[4]);\nint t(banked int (*v[2])[4]) { return 0; }\n", "-ms", false},
      {"int t(banked int (*v[])[4]);\nint t(int (*v[])[4]) { return 0; }\n", "-ms", true},
      {"int t(banked int (*v[])[4]);\nint t(int (*v[])[4]) { return 0; }\n", "-md", false},
      {"int u(int (**v[])(void));\nint u(int (**v[])(void)) { return 0; }\n", "-mc", false},
      {"int u(banked int (**v[2])(void));\nint u(banked int (**v[2])(void)) { return 0; }\n", "-i", false},
      // A pointer to pointers to arrays: the pointers to rows of the model's plain kind, or of
      // the kind the word after the first star names (a level above a type name of a pointer to
      // arrays is written so).
      {"typedef unsigned char (*row)[4];\nint r(row *t, int i);\nint r(row *t, int i) { return t[i][0][1]; }\n", "-ms",
       false},
      {"typedef banked unsigned char (*brow)[4];\nint r(brow *t);\nint r(brow *t) { return 0; }\n", "-i", false},
      {"int r(int (**t)[4]);\nint r(int (* banked *t)[4]) { return 0; }\n", "-ms", true},
      {"int r(int (**t)[4]);\nint r(int (* banked *t)[4]) { return 0; }\n", "-md", false},
      {"int r(int (* banked *t)[4]);\nint r(int (**t)[4]) { return 0; }\n", "-mc", true},
      // A word behind the second star names the parameter's own kind, as in the definition, and
      // one behind the star above a type name of such pointers is written so.
      {"int r(int (* banked * banked t)[4]);\nint r(int (* banked * banked t)[4]) { return 0; }\n", "-ms", false},
      {"int r(int (* banked * far)[4]);\nint r(banked int (* banked *t)[4]) { return 0; }\n", "-i", false},
      {"typedef banked unsigned char (*brow)[4];\nint r(brow * banked t);\nint r(brow * banked t) { return 0; }\n",
       "-ms", false},
      {"typedef banked unsigned char (*brow)[4];\nint r(brow * banked t);\nint r(brow *t) { return 0; }\n", "-ms",
       true},
      {"int r(int (* banked * near t)[4]);\nint r(int (* banked * banked t)[4]) { return 0; }\n", "-ms", true},
      // A table of them: a pointer to its elements, as a table of pointers to arrays.
      {"int q(int (**t[2])[4]);\nint q(int (**t[2])[4]) { return 0; }\n", "-ms", false},
      {"int q(int (**t[])[4]);\nint q(int (**t[2])[4]) { return 0; }\n", "-md", false},
      {"int q(banked int (**t[])[4]);\nint q(int (**t[])[4]) { return 0; }\n", "-ms", true},
      {"int q(int (* banked *t[2])[4]);\nint q(int (**t[2])[4]) { return 0; }\n", "-ms", true},
      {"struct s { int a; };\nint q(struct s (**t[2])[4]);\nint q(struct s (**t[2])[4]) { return 0; }\n", "-i",
       false},
      // Pointers to pointers to function pointers, a star more in the group a level more: a
      // table of them is a pointer to its elements, and a kind word names the level it names in
      // the definition. Another count of stars is another type.
      {"int w(int (***t[])(void));\nint w(int (***t[2])(void)) { return 0; }\n", "-ms", false},
      {"int w(int (****t)(void));\nint w(int (***t[])(void)) { return 0; }\n", "-md", false},
      {"typedef int (*handler)(void);\nint w(handler ***);\nint w(int (****t)(void)) { return 0; }\n", "-i", false},
      {"int w(int (* banked ***t)(void));\nint w(int (* banked ***t)(void)) { return 0; }\n", "-ms", false},
      {"int w(banked int (****t)(void));\nint w(banked int (****t)(void)) { return 0; }\n", "-i", false},
      {"int w(int (***t)(void));\nint w(int (****t)(void)) { return 0; }\n", "-ms", true},
      {"int w(int (****t)(void));\nint w(int (***t)(void)) { return 0; }\n", "-mc", true},
      {"int w(int (***t[])(void));\nint w(int (***t)(void)) { return 0; }\n", "-b", true},
      {"int w(int (**t)(void));\nint w(int (***t)(void)) { return 0; }\n", "-ms", true},
      {"int w(int (*t)(void));\nint w(int (**t)(void)) { return 0; }\n", "-md", true},
      {"int w(int *(*t)(void));\nint w(int (*t)(void)) { return 0; }\n", "-ms", true},
      {"int w(int (* banked ***t)(void));\nint w(int (****t)(void)) { return 0; }\n", "-ms", true},
      {"int w(int (* banked ***t)(void));\nint w(int (****t)(void)) { return 0; }\n", "-mc", false},
      {"int w(banked int (****t)(void));\nint w(int (****t)(void)) { return 0; }\n", "-ms", true},
      {"int w(banked int (****t)(void));\nint w(int (****t)(void)) { return 0; }\n", "-md", false},
  };
  for (const auto& c : definitions) {
    SCOPED_TRACE(c.model + ": " + c.text);
    const Listed l = listed_run(c.text, {c.model});
    EXPECT_EQ(l.exit_code != 0, c.refused) << l.out;
    EXPECT_EQ(l.out.find("Redefinition of Symbol") != std::string::npos, c.refused) << l.out;
  }
}

// A table of pointers to arrays or to function pointers given to such a parameter declared in a
// prototype, before the definition: the argument is the table's address, as where the
// definition came first.
// (A pointer to pointers to function pointers, "int (***q)(void)", is such a table parameter; so
// are a table of those and a star more, "int (***t[])(void)", "int (****b)(void)".)
TEST(PointerLevelKinds, TableParametersInAPrototypeTakeTheirTables) {
  const std::string tables = "int (*tab[2])[4];\nbanked int (*btab[2])[4];\nint (**ftab[2])(void);\n"
                             "banked int (**bftab[2])(void);\nint (**ptab[2])[4];\nint (***pages[2])(void);\n";
  const std::string prototypes = "int f(int (*t[])[4], int (**g[2])(void));\n"
                                 "int h(banked int (*t[2])[4], banked int (**g[])(void));\n"
                                 "int k(int (***q)(void));\nint m(int (**t[2])[4]);\n"
                                 "int r(int (***t[])(void), int (****b)(void));\n";
  const std::string calls = "main()\n{\n  f(tab, ftab);\n  h(btab, bftab);\n  k(ftab);\n  k(&ftab[1]);\n  m(ptab);\n"
                            "  r(pages, &pages[1]);\n}\n";
  for (const std::string model : {"-ms", "-mc", "-md", "-ml", "-b", "-i"}) {
    for (const bool defined_first : {false, true}) {
      SCOPED_TRACE(model + (defined_first ? " defined first" : " declared first"));
      const std::string definitions =
          "int f(int (*t[])[4], int (**g[2])(void)) { return t[1][0][2] + (*g[0])(); }\n"
          "int h(banked int (*t[2])[4], banked int (**g[])(void)) { return t[1][0][2] + (*g[0])(); }\n"
          "int k(int (***q)(void)) { return (**q[1])(); }\n"
          "int m(int (**t[2])[4]) { return t[1][0][0][2]; }\n"
          "int r(int (***t[])(void), int (****b)(void)) { return t[1][0][1]() + b[0][1][0](); }\n";
      const std::string text =
          tables + (defined_first ? definitions + calls : prototypes + calls + definitions);
      const Listed l = listed_run(text, {model});
      EXPECT_EQ(l.exit_code, 0) << l.out;
    }
  }
}

// What the compiled code shows of the level below the kind word: sizeof(*pp) and sizeof(pp[1])
// are the plain pointer's size, and the constant index steps over plain pointers, read as words
// in the bank ("banked char **") or whole at their address ("near char **"), also where a
// typedef gives the type.
TEST(PointerLevelKinds, IndexingAndSizeofReadTheLevelBelow) {
  const struct {
    std::string declarations;
    std::vector<std::string> models;
    std::string size;     // sizeof(*pp), sizeof(pp[1])
    std::string element;  // the record that reads pp[1] at the offset given before it
  } cases[] = {
      {"banked char **pp;\nchar *q;\n", {"-ms", "-mc", "-i"}, "2", "element_load_43 mod=0x02"},
      {"banked char **pp;\nchar *q;\n", {"-md"}, "3", "element_load_43 mod=0x07"},
      {"near char **pp;\nchar *q;\n", {"-b", "-md", "-ml"}, "3", "element_addr_9a mod=0x0a"},
      // A type name declared by typedef carries its levels to the names it declares.
      {"typedef char **strv;\nbanked strv pp;\nchar *q;\n", {"-ms", "-i"}, "2", "element_load_43 mod=0x02"},
      {"typedef banked char **bstrv;\nbstrv pp;\nchar *q;\n", {"-mc"}, "2", "element_load_43 mod=0x02"},
      // A type name of a banked pointer with a level written above it names the inner level:
      // the pointer declared is the model's plain one, over three-byte pointers read whole
      // (the declaration's other declarators keep the type name's kind).
      {"typedef banked char *bstr;\nbstr *pp, q;\n", {"-ms", "-mc", "-i"}, "3", "element_addr_9a mod=0x0a"},
      {"typedef banked char *bstr;\nbstr *pp, q;\n", {"-md"}, "3", "element_load_43 mod=0x07"},
      // A typedef of such a level keeps the banked pointers below ("typedef bstr *blist;").
      {"typedef banked char *bstr;\ntypedef bstr *blist;\nblist pp;\nbstr q;\n", {"-ms", "-mc", "-i"}, "3",
       "element_addr_9a mod=0x0a"},
      // So for a type name of a near pointer, and for "near" after the first star: the model's
      // plain (three-byte) pointer over two-byte pointers, read as a word in the bank.
      {"typedef near char *nstr;\nnstr *pp, q;\n", {"-b", "-md", "-ml"}, "2", "element_load_43 mod=0x02"},
      {"typedef char * near *nlist;\nnlist pp;\nnear char *q;\n", {"-b", "-md", "-ml"}, "2", "element_load_43 mod=0x02"},
      {"char * near *pp;\nnear char *q;\n", {"-b", "-md", "-ml"}, "2", "element_load_43 mod=0x02"},
      // Structure pointers are stepped over and read by their own kind as other pointers are.
      {"struct s { int v; };\nbanked struct s **pp;\nstruct s *q;\n", {"-ms", "-mc", "-i"}, "2",
       "element_load_43 mod=0x02"},
      {"struct s { int v; };\nnear struct s **pp;\nstruct s *q;\n", {"-b", "-md", "-ml"}, "3",
       "element_addr_9a mod=0x0a"},
      {"struct s { int v; };\ntypedef banked struct s *ref;\nref *pp, q;\n", {"-ms", "-mc", "-i"}, "3",
       "element_addr_9a mod=0x0a"},
      // The banked word written before such a type name too names the pointer declared, and a
      // typedef of that keeps both levels: a banked pointer over three-byte pointers.
      {"typedef banked char *bstr;\nbanked bstr *pp, q;\n", {"-ms", "-mc", "-i"}, "3", "element_load_43 mod=0x07"},
      // So does one written after the type name.
      {"typedef banked char *bstr;\nbstr banked *pp, q;\n", {"-ms", "-mc", "-i"}, "3", "element_load_43 mod=0x07"},
      {"typedef banked char *bstr;\nbstr const far *pp, q;\n", {"-ms"}, "3", "element_load_43 mod=0x07"},
      // And one behind the star, over a type name of a banked pointer to arrays too; a word
      // behind the star leaves the pointer where the model puts objects, read whole from there.
      {"typedef banked unsigned char (*brow)[4];\nbrow * banked pp, q;\n", {"-ms", "-mc", "-i"}, "3",
       "element_load_47 mod=0x07"},
      {"typedef banked char *bstr;\ntypedef banked bstr *blink;\nblink pp;\nbstr q;\n", {"-ms", "-mc", "-i"}, "3",
       "element_load_43 mod=0x07"},
  };
  for (const auto& c : cases) {
    for (const std::string& model : c.models) {
      SCOPED_TRACE(model + ": " + c.declarations);
      const Listed l =
          listed_run(c.declarations + "int n, m;\nmain()\n{\n  n = sizeof(*pp);\n  m = sizeof(pp[1]);\n  q = pp[1];\n}\n",
                     {model});
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"" + c.size + "\"", "operand \"_n\"", "operand \"" + c.size +
                                                     "\"", "operand \"_m\"", "operand \"" + c.size + "\"", c.element,
                                                 "operand \"_q\""}))
          << l.listing;
    }
  }
}

// A pointer to function of a section named with BANK, and a table of them, lie in the bank but
// keep the code pointer of their declaration: sizeof gives the bytes their storage has, two
// where code is not banked and the pointer was not declared banked.
TEST(PointerLevelKinds, FunctionPointersOfABankedSectionKeepTheirCodeKind) {
  const struct {
    std::string declarations;  // "one", "ops[2]"
    std::vector<std::vector<std::string>> models;
    std::string one, table;
  } cases[] = {
      {"user_4 int (*one)(int);\nuser_4 int (*ops[2])(int);\n", {{"-ms"}, {"-md"}, {"-i"}, {"-md", "-i"}}, "2", "4"},
      {"user_4 int (*one)(int);\nuser_4 int (*ops[2])(int);\n", {{"-mc"}, {"-ml"}, {"-b"}}, "3", "6"},
      {"user_4 banked int (*one)(int);\nuser_4 banked int (*ops[2])(int);\n", {{"-ms"}, {"-md"}}, "3", "6"},
  };
  for (const auto& c : cases) {
    for (const std::vector<std::string>& model : c.models) {
      SCOPED_TRACE(model.front() + ": " + c.declarations);
      const Listed l = listed_run(".sname user_section_4 rom,BANK\n" + c.declarations +
                                      "int n, m, k;\nmain()\n{\n  n = sizeof(one);\n  m = sizeof(ops);\n"
                                      "  k = sizeof(ops[1]);\n}\n",
                                  model);
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"" + c.one + "\"", "operand \"_n\"",
                                                 "operand \"" + c.table + "\"", "operand \"_m\"",
                                                 "operand \"" + c.one + "\"", "operand \"_k\""}))
          << l.listing;
    }
  }
  // An element's address of such a table steps over the two-byte pointers its storage holds:
  // a difference with a pointer to them is unscaled by a word.
  for (const std::vector<std::string>& model : {std::vector<std::string>{"-ms"}, {"-md"}, {"-i"}}) {
    SCOPED_TRACE(model.front() + ": a difference");
    const Listed l = listed_run(".sname user_section_4 rom,BANK\ntypedef int (*handler)(int);\nuser_4 handler ops[3];\n"
                                "int d;\nmain()\n{\n  banked handler *hp;\n  hp = ops;\n  d = &ops[2] - hp;\n}\n",
                                model);
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {"unscale_oper1 mod=0x02", "operand \"_d\""})) << l.listing;
  }
}

// A table of pointers to function pointers, or of pointers to arrays, has its dimension: its
// size is its elements' (data pointers of the table's kind) times their number, and an element
// is read as such a pointer (two bytes folded into the table's address, three through the bank
// where the table lies in one), the row an element points to having its own size.
TEST(PointerLevelKinds, TablesOfPointersToFunctionPointersAndToArraysKeepTheirDimension) {
  const struct {
    std::string model;
    std::string ftab_size, tab_size;  // sizeof(ftab), sizeof(tab)
    std::string ftab_element, tab_element;  // the records that read ftab[1] and tab[1]
  } cases[] = {
      {"-ms", "4", "4", "operand \"_ftab+2\"", "operand \"_tab+2\""},
      {"-i", "4", "4", "operand \"_ftab+2\"", "operand \"_tab+2\""},
      // Under -md both tables lie in a bank and hold banked pointers.
      {"-md", "6", "6", "element_load_43 mod=0x07", "element_load_43 mod=0x07"},
      // Under -mc only the pointers to function pointers are banked.
      {"-mc", "6", "4", "element_load_43 mod=0x07", "operand \"_tab+2\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    const Listed l = listed_run(
        "int (**ftab[2])(int);\nint (*tab[2])[4];\nint (**pp)(int);\nint (*pa)[4];\nint n, m, k;\n"
        "main()\n{\n  n = sizeof(ftab);\n  m = sizeof(tab);\n  k = sizeof(*tab[1]);\n  pp = ftab[1];\n"
        "  pa = tab[1];\n}\n",
        {c.model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    const bool folded_ftab = c.ftab_element.starts_with("operand");
    const bool folded_tab = c.tab_element.starts_with("operand");
    EXPECT_TRUE(has_lines_in_order(
        l.listing, {"operand \"" + c.ftab_size + "\"", "operand \"_n\"", "operand \"" + c.tab_size + "\"",
                    "operand \"_m\"", "operand \"8\"", "operand \"_k\"", c.ftab_element,
                    folded_ftab ? "element_load_41 mod=0x02" : "operand \"_ftab\"", "operand \"_pp\"",
                    c.tab_element, folded_tab ? "element_load_41 mod=0x02" : "operand \"_tab\"", "operand \"_pa\""}))
        << l.listing;
  }
}

// The first element of such a table stepped in place through "*" moves as "tab[0]++" does: a
// pointer to arrays by its row (8 bytes of 4 ints, added to the pointer read through the
// table's address and stored back there by the table's kind), a pointer to function pointers by
// a function pointer (three bytes where code is banked). A pointer to data pointers, an element
// of a table or reached through "*", moves by one of those pointers (three bytes where they
// are banked), not by a char, and is not refused where it steps by three.
TEST(PointerLevelKinds, TableElementSteppedThroughStarMovesByWhatItPointsTo) {
  const struct {
    std::string model;
    std::string statement;
    std::vector<std::string> lines;
  } cases[] = {
      {"-ms", "(*tab)++;", {"operand \"_tab\"", "ld_oper1_addr mod=0x07", "ld_oper1_oper2_ind mod=0x07", "operand \"8\"", "oper_add mod=0x12",
                            "st_oper1_oper2_ind mod=0x02"}},
      {"-md", "--*tab;", {"operand \"_tab\"", "ld_oper1_oper2_ind mod=0x07", "operand \"8\"", "oper_sub mod=0x1a",
                          "st_oper1_oper2_ind mod=0xea"}},
      {"-ms", "(*ftab)++;", {"operand \"_ftab\"", "inc_oper1_ind mod=0x27"}},
      {"-mc", "(*ftab)++;", {"operand \"_ftab\"", "inc_oper1_ind mod=0x67"}},
      {"-ms", "stab[1]++;", {"operand \"_stab+2\"", "inc_oper1_ind mod=0x27"}},
      {"-i", "--stab[1];", {"operand \"_stab+2\"", "dec_oper1_ind mod=0x27"}},
      {"-md", "stab[1]++;", {"operand \"_stab\"", "inc_oper1_ind mod=0x67"}},
      {"-ms", "btab[k]--;", {"operand \"_btab\"", "dec_oper1_ind mod=0x67"}},
      {"-ms", "(*stab)++;", {"operand \"_stab\"", "inc_oper1_ind mod=0x27"}},
      {"-md", "(*ppp)--;", {"operand \"_ppp\"", "dec_oper1_ind mod=0x67"}},
      {"-b", "++*ppp;", {"operand \"_ppp\"", "inc_oper1_ind mod=0x67"}},
      {"-ml", "k = **(*ppp)++;", {"operand \"_ppp\"", "inc_oper1_ind mod=0x67"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model + ": " + c.statement);
    const Listed l = listed_run("int (**ftab[2])(void);\nint (*tab[2])[4];\nchar **stab[2];\nchar * banked *btab[2];\n"
                                "char ***ppp;\nint k;\nmain()\n{\n  " + c.statement + "\n}\n",
                                {c.model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
  }
}

// A pointer of another kind stepped in place and read ("*(*pp)++"): the element is read by its
// own kind (a word in the bank; three bytes whole at their address, from the slot above the
// pointer's, which the postfix step then reloads the pointer from) and moves by a char.
TEST(PointerLevelKinds, ElementSteppedInPlaceIsReadByItsOwnKind) {
  const struct {
    std::string declaration;
    std::vector<std::string> models;
    std::vector<std::string> lines;
  } cases[] = {
      {"banked char **pp;", {"-ms", "-mc", "-i"},
       {"ld_oper1_ind mod=0x02", "st_oper1 mod=0x02", "ld_oper1 mod=0x07", "inc_oper1_ind mod=0x17"}},
      {"near char **pp;", {"-b", "-md", "-ml"},
       {"inc_operand_number mod=0x01\noperand \"0\"\ndec_operand_number mod=0x01\nelement_addr_9a mod=0x0a",
        "st_oper1 mod=0x0a", "ld_oper1 mod=0x07", "inc_oper1_ind mod=0x17"}},
  };
  for (const auto& c : cases) {
    for (const std::string& model : c.models) {
      SCOPED_TRACE(model + ": " + c.declaration);
      const Listed l = listed_run(c.declaration + "\nchar c;\nmain()\n{\n  c = *(*pp)++;\n}\n", {model});
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
    }
  }
}

// A pointer to arrays and a pointer to function pointers convert by their own level: a banked
// one kept in a member of a plain structure takes a banked table's address, and its value goes
// to a two-byte pointer only through a cast.
TEST(PointerLevelKinds, PointersToArraysConvertByTheirOwnLevel) {
  const std::string head =
      "banked int btab[3][4];\nint grid[3][4];\nstruct walker { char tag; banked int (*brow)[4]; };\n"
      "struct walker gw;\nint inc(int v) { return v + 1; }\nint (*ops[2])(int);\n"
      "main()\n{\n"
      "  int (*pa)[4];\n  banked int (*bpa)[4];\n  int (**fpp)(int);\n";
  const struct {
    std::string body, model;
    bool refused;
  } cases[] = {
      {"  gw.brow = btab;\n", "-ms", false},
      {"  gw.brow = btab;\n", "-mc", false},
      {"  gw.brow = btab;\n  pa = gw.brow;\n", "-ms", true},
      {"  gw.brow = btab;\n  pa = gw.brow;\n", "-i", true},
      {"  gw.brow = btab;\n  pa = gw.brow;\n", "-md", false},
      {"  gw.brow = btab;\n  pa = (int (*)[4])gw.brow;\n", "-ms", false},
      {"  bpa = grid;\n  gw.brow = bpa + 1;\n", "-ms", false},
      {"  bpa = btab;\n  pa = bpa;\n", "-ms", true},
      // Stepped, a two-byte pointer to arrays is still its two-byte value.
      {"  pa = grid;\n  bpa = pa + 1;\n", "-ms", true},
      {"  pa = grid;\n  bpa = 1 + pa;\n", "-i", true},
      {"  pa = grid;\n  bpa = pa++;\n", "-mc", true},
      {"  pa = grid;\n  bpa = pa + 1;\n", "-md", false},
      {"  fpp = ops;\n  fpp[1] = inc;\n", "-mc", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model + ": " + c.body);
    const Listed l = listed_run(head + c.body + "}\n", {c.model});
    EXPECT_EQ(l.exit_code != 0, c.refused) << l.out;
    EXPECT_EQ(l.out.find("Banked/Non-Banked Data Mismatch") != std::string::npos, c.refused) << l.out;
  }
}

// A table of pointers to function pointers and one of pointers to arrays have the same levels
// and base type but point to different things: one given for the other, as an argument or in
// an assignment, is refused under every model, as a pointer to another type is; each given for
// its own type passes.
TEST(PointerLevelKinds, PointersToFunctionPointersAreNoPointersToArrays) {
  const std::string head =
      "int one(void) { return 1; }\nint (*fa[3])(void);\nint (**ftab[3])(void);\nint (*tab[3])[4];\n"
      "int first(int (*t[])[4]) { return (*t[0])[0]; }\nint call(int (**t[])(void)) { return (**t[0])(); }\n"
      "main()\n{\n  int (**t)[4];\n  int (***q)(void);\n  int (**pf)(void);\n";
  const struct {
    std::string body, message;  // message: empty where the statement passes
  } cases[] = {
      {"  first(ftab);\n", "Function Argument #1 Type Mismatch"},
      {"  call(tab);\n", "Function Argument #1 Type Mismatch"},
      {"  t = ftab;\n", "Operands of '=' Point to Different Sizes"},
      {"  q = tab;\n", "Operands of '=' Point to Different Sizes"},
      {"  first(tab);\n  call(ftab);\n  t = tab;\n  q = ftab;\n  pf = fa;\n  call(&pf);\n", ""},
  };
  for (const std::string model : {"-ms", "-md", "-mc", "-ml", "-b", "-i"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(model + ": " + c.body);
      const Listed l = listed_run(head + c.body + "}\n", {model});
      if (c.message.empty()) {
        EXPECT_EQ(l.exit_code, 0) << l.out;
      } else {
        EXPECT_NE(l.out.find("Line #    12 : " + c.message), std::string::npos) << l.out;
      }
    }
  }
}


// A structure member that points to pointers to arrays is shaped as one declared alone: read,
// it is indexed over the pointers it points to (of their level's kind) and down the rows, and
// "++" moves it by one of those pointers. So does a member that points to data pointers: "++"
// and "--" move it by one pointer of the kind its level was declared with, not by a char.
TEST(PointerLevelKinds, AMemberPointingToPointersToArraysKeepsItsShape) {
  const struct {
    std::string model;
    std::string statement;
    std::vector<std::string> lines;
  } cases[] = {
      {"-ms", "n = sizeof(w.rp[1]);\n  m = sizeof(*w.rp[1]);", {"operand \"2\"", "operand \"_n\"", "operand \"6\"", "operand \"_m\""}},
      {"-md", "n = sizeof(w.rp[1]);\n  m = sizeof(*w.rp[1]);", {"operand \"3\"", "operand \"_n\"", "operand \"6\"", "operand \"_m\""}},
      {"-ms", "w.rp++;", {"operand \"2\""}},
      {"-md", "w.rp++;", {"operand \"3\""}},
      {"-ms", "w.names++;", {"operand \"_w+4\"", "inc_oper1_ind mod=0x27"}},
      {"-md", "w.names++;", {"operand \"_w\"", "inc_oper1_ind mod=0x67"}},
      {"-ms", "--w.bnames;", {"operand \"_w+6\"", "dec_oper1_ind mod=0x67"}},
      {"-i", "n = *++w.bnames != 0;", {"operand \"_w+6\"", "inc_oper1_ind mod=0x67"}},
      {"-ms", "pw->bnames--;", {"operand \"_pw\"", "dec_oper1_ind mod=0x67"}},
      {"-md", "bw.names++;", {"operand \"_bw\"", "inc_oper1_ind mod=0x67"}},
      {"-ms", "++bw.bnames;", {"operand \"_bw\"", "inc_oper1_ind mod=0x67"}},
      {"-b", "bw.nlist++;", {"operand \"_bw\"", "inc_oper1_ind mod=0x67"}},
      {"-b", "w.longs--;", {"operand \"_w\"", "dec_oper1_ind mod=0x67"}},
      {"-ms", "w.longs--;", {"operand \"_w+10\"", "dec_oper1_ind mod=0x27"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model + ": " + c.statement);
    const Listed l = listed_run(
        "struct view { int k; int (**rp)[3]; char **names; char * banked *bnames; near char **nlist; long **longs; } w, *pw;\n"
        "banked struct view bw;\nint n, m;\nmain()\n{\n  " + c.statement + "\n}\n",
        {c.model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
  }
}

// A structure member that points to function pointers ("action *cursor", "action **menu",
// "int (***ppp)(void)") is a data pointer of the kind an object of its type has: three bytes
// where data or code is banked, read whole and taken by a pointer of its type, and shaped as
// that object is, so that what it points to is read by its level, called through and sized.
TEST(PointerLevelKinds, AMemberPointingToFunctionPointersHasAnObjectsLevels) {
  const struct {
    std::string model;
    std::string statement;
    std::vector<std::string> lines;
  } cases[] = {
      {"-md", "front.cursor = *front.menu;", {"element_load_43 mod=0x0a", "st_oper1 mod=0x0a", "st_oper1_oper2_ind mod=0xea"}},
      {"-md", "n = front.ppp[0][1]();", {"element_load_43 mod=0x0a", "st_oper1 mod=0x0a", "element_load_43 mod=0x07"}},
      {"-ms", "n = front.ppp[0][1]();", {"element_load_41 mod=0x02", "st_oper1 mod=0x02", "element_load_43 mod=0x02"}},
      {"-ms", "n = sizeof(front.menu);\n  n = sizeof(front.cursor);\n  n = sizeof(front.ppp);",
       {"operand \"2\"", "operand \"2\"", "operand \"2\""}},
      {"-md", "n = sizeof(front.menu);\n  n = sizeof(front.cursor);\n  n = sizeof(front.ppp);",
       {"operand \"3\"", "operand \"3\"", "operand \"3\""}},
      {"-mc", "n = sizeof(front.menu);", {"operand \"3\""}},
      // A near one, the word behind its last star or before its type, is two bytes under every
      // model, measured and laid out.
      {"-ms", "n = sizeof(front.pc);\n  n = sizeof(front.npc);\n  n = sizeof(struct panel);",
       {"operand \"2\"", "operand \"2\"", "operand \"10\""}},
      {"-mc", "n = sizeof(front.pc);\n  n = sizeof(front.npc);\n  n = sizeof(struct panel);",
       {"operand \"2\"", "operand \"2\"", "operand \"13\""}},
      {"-md", "n = sizeof(front.pc);\n  n = sizeof(front.npc);\n  n = sizeof(struct panel);",
       {"operand \"2\"", "operand \"2\"", "operand \"13\""}},
      {"-b", "n = sizeof(front.pc);\n  n = sizeof(front.npc);\n  n = sizeof(struct panel);",
       {"operand \"2\"", "operand \"2\"", "operand \"13\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model + ": " + c.statement);
    const Listed l = listed_run("typedef int (*action)(int);\n"
                                "struct panel { action **menu; action *cursor; int (***ppp)(void);\n"
                                "  action * near pc; near action *npc; } front;\n"
                                "int n;\nmain()\n{\n  " + c.statement + "\n}\n",
                                {c.model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
  }
}

// Such members take addresses in a structure's initializer, as objects of their types do (they
// were read as functions and refused): of the kind of their own level, beside a pointer to
// function of the model's size.
TEST(PointerLevelKinds, AMemberPointingToFunctionPointersIsInitialisedWithAnAddress) {
  const struct {
    std::string model;
    std::vector<std::string> lines;
  } cases[] = {
      {"-ms", {"define_init_storage mod=0x02 \"\" \"_bar\"", "define_init_storage mod=0x02 \"\" \"_t0+2\"",
               "define_init_storage mod=0x02 \"\" \"_f\""}},
      {"-md", {"define_banked_init_storage mod=0x0a \"\" \"_bar\"", "define_banked_init_storage mod=0x0a \"\" \"_t0+2\"",
               "define_banked_init_storage mod=0x02 \"\" \"_f\""}},
      {"-mc", {"define_init_storage mod=0x0a \"\" \"_bar\"", "define_init_storage mod=0x0a \"\" \"_t0+3\"",
               "define_init_storage mod=0x0a \"\" \"_f\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    const Listed l = listed_run("typedef int (*action)(int);\nint f(int v) { return v; }\naction t0[2];\naction *bar[2];\n"
                                "struct screen { int id; action **menu; action *cursor; int (*fb)(int); } s = "
                                "{ 7, bar, t0 + 1, f };\n",
                                {c.model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
  }
}

}  // namespace
}  // namespace vccpa
