// Declaration forms through vccpa: array parameters of structures, the debug description of
// function pointers, array sizes, structure return values, redefinitions, the words signed,
// register and volatile in parameter lists, qualifiers after a star, empty initializer
// elements, and pointers to arrays.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::Listed;

const std::string no_messages;

// The standard output of a run with one message per listed line, and the totals line.
std::string messages(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += " : " + line + "\n";
  return out + " : Errors : " + std::to_string(lines.size()) + "  Warnings : 0\n";
}

// Runs the source under -C, which must pass without a message, and checks its description
// lines come in this order.
void expect_described(const std::string& source, const std::vector<std::string>& lines) {
  const Listed l = listed_run(source, {"-C"});
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, no_messages);
  EXPECT_TRUE(has_lines_in_order(l.listing, lines));
}

TEST(DeclarationForms, AnArrayParameterOfStructuresIsAPointer) {
  const Listed l = listed_run(
      "struct t { int a; long b; };\nstruct t arr[3];\nstruct t grid[2][3];\n"
      "int g(struct t ta[], int n)\n{\n  return ta->a + ta[1].a + (*ta).a + n;\n}\n"
      "int h(struct t m[][3])\n{\n  return m[1][2].a;\n}\n"
      "main()\n{\n  g(arr, 1);\n  g(&arr[1], 2);\n  h(grid);\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, no_messages);
  // Each array parameter is one pointer argument: g takes 2 + 2 bytes and reads ta->a through
  // it; h takes 2 and steps a row of 3 structures (18 bytes), then 2 structures (12).
  EXPECT_TRUE(has_lines_in_order(l.listing, {"rv_list args=4 temps=2 locals=0", "element_load_43 mod=0x02",
                                             "operand \"6\"", "element_load_47 mod=0x07",
                                             "rv_list args=2 temps=2 locals=0", "operand \"18\"",
                                             "element_load_47 mod=0x07", "operand \"12\""}));
  // Under -C both are described as pointers to the structure, m as a pointer to rows of 3
  // (the marked level 081h and the row's dimension).
  const Listed c = listed_run(
      "struct t { int a; long b; };\nint g(struct t ta[], int n)\n{\n  return ta->a + n;\n}\n"
      "int h(struct t m[][3])\n{\n  return m[1][2].a;\n}\n",
      {"-C"});
  EXPECT_EQ(c.out, no_messages);
  EXPECT_TRUE(has_lines_in_order(
      c.listing, {"local_info \"\\t\\t.local\\t_ta,3,v,ps1,_t,s,d,d,d,d,0+?LSC0+?TSC0+0,00h\\n\"",
                  "local_info \"\\t\\t.local\\t_m,7,v,ps081h,_t,s,d,d,d,d,0+?LSC1+?TSC1+0,03h,00h\\n\""}));
}

// Under -C a pointer to rows counts the levels of the rows' elements in its marked levels
// byte: 081h for rows of chars, 082h for rows of char pointers (a variable, a parameter and a
// member alike), each with the row's dimensions (a parameter's line is that of the body's brace).
TEST(DeclarationForms, APointerToRowsIsDescribedWithItsElementsLevels) {
  expect_described("char *(*pp)[4];\nchar **(*p3)[2][3];\nstruct m { char (*rows)[4]; char *(*rp)[2]; } gm;\n"
                   "int f(char *q[][4])\n{\n  return q[0][1] != 0;\n}\n",
                   {"symbol_info \"\\t\\t.attrib\\t_pp,1,v,pc082h,s,g,f,d,f,d,04h,00h\\n\"",
                    "symbol_info \"\\t\\t.attrib\\t_p3,2,v,pc083h,s,g,f,d,f,d,02h,03h,00h\\n\"",
                    "symbol_info \"\\t\\t.strdef\\t_rows,3,v,pc081h,s,0,g,d,d,d,d,04h,00h\\n\"",
                    "symbol_info \"\\t\\t.strdef\\t_rp,3,v,pc082h,s,2,g,d,d,d,d,02h,00h\\n\"",
                    "local_info \"\\t\\t.local\\t_q,5,v,pc082h,s,f,d,f,d,0+?LSC0+?TSC0+0,04h,00h\\n\""});
}

// "char (*p)[4]" is a pointer (its storage two bytes) that holds the address of rows of 4: it
// is read, not its own address taken, a step moves it 4 bytes, and *p is a row (sizeof 4).
TEST(DeclarationForms, APointerToArraysHoldsTheirAddressAndStepsByARow) {
  const Listed l = listed_run(
      "char m[3][4];\nchar (*gp)[4];\nstruct grid { int n; char (*rows)[4]; } gr;\n"
      "int f(char (*r)[4], int n);\nmain()\n{\n  char (*p)[4] = m;\n  p++;\n  (*p)[1] = 120;\n"
      "  gp = p + 1;\n  m[0][0] = sizeof(*p) + sizeof(p);\n  gr.rows = m;\n  gr.rows++;\n  f(p, 1);\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, no_messages);
  EXPECT_TRUE(has_lines_in_order(l.listing, {// a pointer's storage, not an array's
                                             "define_uninit_storage mod=0x02 \"_gp\"",
                                             // p = m: the address of m into p
                                             "operand \"_m\"", "operand \"-2\"", "ld_oper1_addr mod=0x07",
                                             "st_oper1 mod=0x02",
                                             // p++: p read, 4 added, stored back
                                             "operand \"-2\"", "ld_oper1 mod=0x07", "operand \"4\"",
                                             "oper_add mod=0x12", "operand \"-2\"", "st_oper1 mod=0x07",
                                             // (*p)[1]: the row is the address p holds
                                             "operand \"-2\"", "ld_oper1 mod=0x07", "operand \"1\"",
                                             "element_addr_9b mod=0x02",
                                             // p + 1 is 4 bytes on; sizeof(*p) + sizeof(p) is 6
                                             "operand \"4\"", "oper_add mod=0x02", "operand \"_gp\"",
                                             "operand \"6\"",
                                             // gr.rows++ steps the member by 4 as well
                                             "operand \"4\"", "oper_add mod=0x12", "st_oper1_oper2_ind mod=0x02"}));
  // A row (&m[1], which is m[1] here) goes into one; rows of another type or a char do not.
  const Listed rows = listed_run(
      "char m[3][4];\nint g[2][3];\nint f(char (*r)[4]);\nmain()\n{\n  char (*p)[4];\n  int (*q)[3];\n"
      "  p = &m[1];\n  f(&m[2]);\n  q = m;\n  p = m[1][2];\n  f(g);\n}\n");
  EXPECT_EQ(rows.out, messages({"Line #    10 : Operands of '=' Point to Different Sizes",
                                "Line #    11 : Operands Have Different Levels of Indirection",
                                "Line #    12 : Function Argument #1 Type Mismatch"}));
  // The type name of one, in casts and sizeof: a pointer's value and size.
  const Listed casts = listed_run(
      "char buf[12];\nchar *cp;\nchar (*gp)[4] = (char (*)[4])buf;\nint n = sizeof(char (*)[4]);\nmain()\n{\n"
      "  char (*p)[4];\n  p = (char (*)[4])cp;\n  p = (char (*)[4])buf;\n"
      "  n = sizeof(struct s (*)[3]) + sizeof(char (*)[4]);\n}\n");
  EXPECT_EQ(casts.exit_code, 0);
  EXPECT_EQ(casts.out, no_messages);
  EXPECT_TRUE(has_lines_in_order(casts.listing,
                                 {"define_init_storage mod=0x02 \"_gp\" \"_buf\"",
                                  "define_init_storage mod=0x02 \"_n\" \"2\"", "operand \"_cp\"",
                                  "ld_oper1 mod=0x07", "st_oper1 mod=0x02", "operand \"_buf\"",
                                  "ld_oper1_addr mod=0x07", "st_oper1 mod=0x02", "operand \"4\"", "st_immed mod=0x02"}));
  // A word behind the star names its size, at file level and in an expression: banked 3, near 2.
  for (const auto& [model, storage] : {std::pair<std::string, std::string>{"-ms", "define_init_storage"},
                                        {"-md", "define_banked_init_storage"}}) {
    const Listed sized = listed_run(
        "int n = sizeof(char (* banked)[4]) + sizeof(char (* near)[4]);\nmain()\n{\n"
        "  n = sizeof(char (* far)[4]) * sizeof(struct s (* near)[3]);\n}\n",
        {model});
    EXPECT_EQ(sized.out, no_messages) << model;
    EXPECT_TRUE(has_lines_in_order(sized.listing, {storage + " mod=0x02 \"_n\" \"5\"", "operand \"6\""}))
        << model << sized.listing;
  }
  // Of structures: a row of 3 structures of 3 bytes is 9.
  const Listed s = listed_run(
      "struct cell { char c; int v; };\nstruct cell board[2][3];\nmain()\n{\n  struct cell (*row)[3] = board;\n"
      "  row++;\n  row[1][2].v = 5;\n}\n");
  EXPECT_EQ(s.exit_code, 0);
  EXPECT_EQ(s.out, no_messages);
  EXPECT_TRUE(has_lines_in_order(s.listing, {"operand \"_board\"", "ld_oper1_addr mod=0x07", "st_oper1 mod=0x02",
                                             "ld_oper1 mod=0x07", "operand \"9\"", "oper_add mod=0x12",
                                             "st_oper1 mod=0x07"}));
}

// A pointer to rows is an object of its own: its address (an object's, a local's, a member's, a
// parameter's, one with a kind word) is loaded as an address and goes to a pointer to such
// pointers, assigned and passed, not the rows it holds; a pointer to rows of another length or a
// pointer to ints refuse it.
TEST(DeclarationForms, TheAddressOfAPointerToRowsPointsToSuchPointers) {
  const std::string types = "int m[3][4];\nint (*rb)[4];\nint (**pp)[4];\nstruct sheet { int n; int (*cur)[4]; } s;\n"
                            "int at(int (**q)[4], int i);\nint n;\n";
  const struct {
    const char* what;
    std::string body;
    std::vector<std::string> records;
  } cases[] = {
      {"an object", "  pp = &rb;\n", {"operand \"_rb\"", "ld_oper1_addr mod=0x07", "operand \"_pp\"", "st_oper1 mod=0x02"}},
      {"a local", "  int (*lr)[4];\n  pp = &lr;\n",
       {"operand \"-2\"", "ld_oper1_addr mod=0x07", "operand \"_pp\"", "st_oper1 mod=0x02"}},
      {"a local with a kind word over one of its kind",
       "  int (* banked br)[4];\n  int (* banked *bp)[4];\n  bp = &br;\n",
       {"operand \"-3\"", "ld_oper1_addr mod=0x07", "operand \"-5\"", "st_oper1 mod=0x02"}},
      {"a member", "  pp = &s.cur;\n", {"operand \"_s+2\"", "operand \"_pp\"", "st_oper1 mod=0x02"}},
      {"passed", "  n = at(&rb, 1);\n", {"operand \"_rb\"", "ld_oper1_addr mod=0x07", "function_call"}},
      {"read through again", "  pp = &rb;\n  n = (*pp)[1][2] + pp[0][2][1];\n",
       {"operand \"_rb\"", "ld_oper1_addr mod=0x07", "operand \"_pp\"", "st_oper1 mod=0x02", "operand \"_pp\"",
        "element_load_49 mod=0x07"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(types + "main()\n{\n" + c.body + "}\n");
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, no_messages);
    EXPECT_TRUE(has_lines_in_order(l.listing, c.records)) << l.listing;
  }
  // A parameter's address too.
  const Listed parameter = listed_run(types + "int down(int (*r)[4])\n{\n  return at(&r, 1);\n}\n");
  EXPECT_EQ(parameter.out, no_messages);
  EXPECT_TRUE(has_lines_in_order(parameter.listing, {"ld_oper1_addr mod=0x07", "function_call"})) << parameter.listing;
  const Listed other = listed_run(types + "main()\n{\n  int **ip;\n  ip = &rb;\n}\n");
  EXPECT_EQ(other.out, messages({"Line #    10 : Operands Have Different Levels of Indirection"}));
}

// A pointer to rows left in __oper1 ("(*pp)[i]", "(rb + 1)[i]") waits in a temporary while an
// index that is not a constant is multiplied by the row's size, and is read back from it.
TEST(DeclarationForms, ARowIndexIsMultipliedBesideAPointerToRowsInATemporary) {
  const std::string types = "int m[3][4];\nint (*rb)[4];\nint (**pp)[4];\nint n, i;\n";
  const struct {
    const char* what;
    std::string expression;
    std::vector<std::string> records;
  } cases[] = {
      {"read through a pointer to it", "(*pp)[i][2]",
       {"operand \"_pp\"", "element_load_49 mod=0x07", "operand \"+0\"", "st_oper1 mod=0x07", "operand \"4\"",
        "operand \"_i\"", "oper_mult mod=0x02", "operand \"+0\"", "element_load_48 mod=0x07"}},
      {"stepped", "(rb + 1)[i][2]",
       {"oper_add mod=0x02", "operand \"+0\"", "st_oper1 mod=0x07", "operand \"4\"", "operand \"_i\"",
        "oper_mult mod=0x02", "operand \"+0\"", "element_load_48 mod=0x07"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(types + "main()\n{\n  rb = m;\n  pp = &rb;\n  n = " + c.expression + ";\n}\n");
    EXPECT_EQ(l.out, no_messages);
    EXPECT_TRUE(has_lines_in_order(l.listing, c.records)) << l.listing;
  }
}

// The address of a whole array is a pointer to the array: the array's own address, stepped by
// the array's size, and "*" of it is the array again (its sizeof the array's); an element's
// address stays a pointer to the element.
TEST(DeclarationForms, TheAddressOfAWholeArrayPointsToTheArray) {
  const struct {
    const char* what;
    std::string source;
    std::vector<std::string> records;
  } cases[] = {
      {"stepped by the array's size", "char arr[6];\nchar *p;\nmain()\n{\n  p = (char *)(&arr + 1);\n}\n",
       {"operand \"6\"", "operand \"_arr\"", "ld_oper2_immed mod=0x02", "ld_oper1_addr mod=0x07", "oper_add mod=0x02",
        "operand \"_p\"", "st_oper1 mod=0x02"}},
      {"an array of arrays stepped by its size",
       "int m[2][3];\nchar *p;\nmain()\n{\n  p = (char *)(&m + 1);\n}\n",
       {"operand \"12\"", "operand \"_m\"", "ld_oper2_immed mod=0x02", "ld_oper1_addr mod=0x07", "oper_add mod=0x02",
        "operand \"_p\"", "st_oper1 mod=0x02"}},
      {"the array again through it", "char arr[6];\nint n;\nmain()\n{\n  n = sizeof(*&arr);\n}\n",
       {"operand \"6\"", "operand \"_n\""}},
      {"a pointer's size", "char arr[6];\nint n;\nmain()\n{\n  n = sizeof(&arr);\n}\n", {"operand \"2\"", "operand \"_n\""}},
      {"an array of pointers stepped by its size", "char *names[3];\nchar *p;\nmain()\n{\n  p = (char *)(&names + 1);\n}\n",
       {"operand \"6\"", "operand \"_names\"", "oper_add mod=0x02", "operand \"_p\"", "st_oper1 mod=0x02"}},
      {"an element read through it", "char arr[6];\nchar c;\nmain()\n{\n  c = (*&arr)[2];\n}\n",
       {"operand \"_arr\"", "operand \"2\"", "operand \"_c\""}},
      // The address of a row points to rows, as the array moved to that row does.
      {"a row's address indexed again", "int m[3][4];\nint n;\nmain()\n{\n  n = (&m[1])[1][2];\n}\n",
       {"operand \"_m+8\"", "operand \"8\"", "element_addr_9b mod=0x02", "operand \"4\"", "element_load_43 mod=0x02",
        "operand \"_n\""}},
      {"a row's address is a pointer's size", "int m[3][4];\nint n;\nmain()\n{\n  n = sizeof(&m[1]);\n}\n",
       {"operand \"2\"", "operand \"_n\""}},
      {"a row of a table of function pointers reached through its address",
       "int (*g[3][2])(int);\nint n;\nmain()\n{\n  n = (&g[2])[0][1](5) + (*(&g[1]))[0](4);\n}\n", {"operand \"_n\""}},
      // So does the address of a whole array member, named or through a pointer, in a bank too.
      {"a member array stepped by its size",
       "struct card { char name[6]; char t; } v;\nchar *p;\nmain()\n{\n  p = (char *)(&v.name + 1);\n}\n",
       {"operand \"6\"", "oper_add mod=0x02", "operand \"_p\"", "st_oper1 mod=0x02"}},
      {"a member array of arrays through a pointer stepped by its size",
       "struct card { int m[2][3]; char t; } *c;\nchar *p;\nmain()\n{\n  p = (char *)(&c->m + 1);\n}\n",
       {"operand \"12\"", "oper_add mod=0x02", "operand \"_p\"", "st_oper1 mod=0x02"}},
      {"a member array's address is a pointer's size",
       "struct card { char name[6]; } v;\nint n;\nmain()\n{\n  n = sizeof(&v.name);\n}\n",
       {"operand \"2\"", "operand \"_n\""}},
      {"a banked member array's address is a banked pointer's size",
       "struct card { char name[6]; };\nbanked struct card *bc;\nint n;\nmain()\n{\n  n = sizeof(&bc->name);\n}\n",
       {"operand \"3\"", "operand \"_n\""}},
      {"the member array again through it",
       "struct card { char name[6]; } v;\nint n;\nmain()\n{\n  n = sizeof(*&v.name);\n}\n",
       {"operand \"6\"", "operand \"_n\""}},
      {"an element's address is a pointer to the element",
       "char arr[6];\nchar *p;\nmain()\n{\n  p = &arr[0] + 1;\n  p = &arr[2];\n}\n",
       {"operand \"1\"", "oper_add mod=0x02", "operand \"_p\""}},
      // So does the address of a whole table of function pointers: named, a member, a local, of
      // a type name's elements, of two dimensions.
      {"a table of function pointers' address is a pointer's size",
       "int (*tab[3])(int);\nint n;\nmain()\n{\n  n = sizeof(&tab);\n}\n", {"operand \"2\"", "operand \"_n\""}},
      {"the table of function pointers again through it",
       "int (*tab[3])(int);\nint n;\nmain()\n{\n  n = sizeof(*&tab);\n}\n", {"operand \"6\"", "operand \"_n\""}},
      {"a table of two dimensions of a type name's function pointers is a pointer's size",
       "typedef int (*op)(int);\nop m2[2][3];\nint n;\nmain()\n{\n  n = sizeof(&m2);\n}\n",
       {"operand \"2\"", "operand \"_n\""}},
      {"the table of two dimensions again through it",
       "typedef int (*op)(int);\nop m2[2][3];\nint n;\nmain()\n{\n  n = sizeof(*&m2);\n}\n",
       {"operand \"12\"", "operand \"_n\""}},
      {"a member table of function pointers' address is a pointer's size",
       "struct s { int k; int (*g[2])(int); } m;\nint n;\nmain()\n{\n  n = sizeof(&m.g);\n}\n",
       {"operand \"2\"", "operand \"_n\""}},
      {"the member table again through it",
       "struct s { int k; int (*g[2])(int); } m;\nint n;\nmain()\n{\n  n = sizeof(*&m.g);\n}\n",
       {"operand \"4\"", "operand \"_n\""}},
      {"a local table of function pointers and the table again through its address",
       "int n, k;\nmain()\n{\n  int (*loc[3])(int);\n  n = sizeof(&loc);\n  k = sizeof(*&loc);\n}\n",
       {"operand \"2\"", "operand \"_n\"", "operand \"6\"", "operand \"_k\""}},
      {"a table of function pointers called through its address",
       "int (*tab[3])(int);\nint (*(*pt)[3])(int);\nint n;\nmain()\n{\n  pt = &tab;\n  n = (*&tab)[1](4) + (&tab)[0][2](5);\n}\n",
       {"operand \"_pt\"", "operand \"_n\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(c.source);
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, no_messages);
    EXPECT_TRUE(has_lines_in_order(l.listing, c.records)) << l.listing;
  }
  // Where a pointer to function pointers holds a bank (-mc, -md) the address of a whole table of
  // them has three bytes, as a declared "int (*(*pt)[3])(int)" has, wherever the table lies (a
  // member of a structure in common memory, a local); the table through it keeps its entries'
  // size: three bytes where code is banked, two under -md.
  const struct {
    const char* model;
    const char* expression;
    const char* size;
  } banked_cases[] = {
      {"-mc", "sizeof(&tab)", "3"},   {"-mc", "sizeof(*&tab)", "9"}, {"-mc", "sizeof(&m2)", "3"},
      {"-mc", "sizeof(*&m2)", "18"},  {"-mc", "sizeof(&m.g)", "3"},  {"-mc", "sizeof(*&m.g)", "6"},
      {"-mc", "sizeof(&loc)", "3"},   {"-mc", "sizeof(*&loc)", "9"}, {"-md", "sizeof(&tab)", "3"},
      {"-md", "sizeof(*&tab)", "6"},  {"-md", "sizeof(&m2)", "3"},   {"-md", "sizeof(*&m2)", "12"},
      {"-md", "sizeof(&m2[1])", "3"}, {"-md", "sizeof(&m.g)", "3"},  {"-md", "sizeof(*&m.g)", "4"},
  };
  for (const auto& c : banked_cases) {
    SCOPED_TRACE(std::string(c.model) + " " + c.expression);
    const Listed l = listed_run(std::string("typedef int (*op)(int);\nint (*tab[3])(int);\nop m2[2][3];\n"
                                            "struct s { int k; int (*g[2])(int); } m;\nint n;\nmain()\n{\n"
                                            "  int (*loc[3])(int);\n  loc[0] = 0;\n  n = ") +
                                    c.expression + ";\n}\n",
                                {c.model});
    EXPECT_EQ(l.out, no_messages);
    EXPECT_TRUE(has_lines_in_order(l.listing, {std::string("operand \"") + c.size + "\"", "operand \"_n\""}))
        << l.listing;
  }
  // It goes to a pointer to arrays of its own rows only.
  const Listed other = listed_run(
      "char arr[6];\nint m[2][3];\nint f(char (*r)[6]);\nmain()\n{\n  int (*q)[6];\n  char *p;\n  q = &arr;\n"
      "  p = &arr;\n  f(&m);\n}\n");
  EXPECT_EQ(other.out, messages({"Line #     8 : Operands of '=' Point to Different Sizes",
                                 "Line #     9 : Operands Have Different Levels of Indirection",
                                 "Line #    10 : Function Argument #1 Indirection Mismatch"}));
  // Nor to one of rows of another length, nor do rows of arrays or pointers to rows of another
  // length go to one, assigned or passed to a function defined before.
  const Listed length = listed_run(
      "char arr[6];\nint m[2][3];\nint (*tab[2])[3];\nint f(int (*r)[4])\n{\n  return r[0][1];\n}\n"
      "int g(int (**r)[4])\n{\n  return r[0][0][1];\n}\nmain()\n{\n  char (*r5)[5];\n  int (*q)[4];\n"
      "  int (**pq)[4];\n  r5 = &arr;\n  q = m;\n  pq = tab;\n  f(m);\n  g(tab);\n  q = &m[1];\n}\n");
  EXPECT_EQ(length.out, messages({"Line #    17 : Operands of '=' Point to Different Sizes",
                                  "Line #    18 : Operands of '=' Point to Different Sizes",
                                  "Line #    19 : Operands of '=' Point to Different Sizes",
                                  "Line #    20 : Function Argument #1 Type Mismatch",
                                  "Line #    21 : Function Argument #1 Type Mismatch",
                                  "Line #    22 : Operands of '=' Point to Different Sizes"}));
  // Nor to a function declared before with such a parameter.
  const Listed declared = listed_run(
      "int m[2][3];\nint (*tab[2])[3];\nint f(int (*r)[4]);\nint g(int r[][4]);\nint h(int (**r)[4]);\n"
      "int k(int (*r)[3]);\nmain()\n{\n  f(m);\n  g(m);\n  h(tab);\n  k(m);\n}\n");
  EXPECT_EQ(declared.out, messages({"Line #     9 : Function Argument #1 Type Mismatch",
                                    "Line #    10 : Function Argument #1 Type Mismatch",
                                    "Line #    11 : Function Argument #1 Type Mismatch"}));
  // Nor does an address a pointer of static storage starts with, in the file or a block: it
  // points to rows of the pointer's own lengths (a whole array's, the rows after an array of
  // arrays' first dimension, a table's pointers to rows), unless a cast names its type.
  const std::string objects =
      "char a[6];\nint m[2][3];\nint t[2][3][4];\nint (*tab[2])[3];\nint (*ops[3])(int);\n"
      "struct s { int k; int (*g[3])(int); char row[5]; } st;\ntypedef char line[5];\n";
  const struct {
    const char* declaration;
    bool refused;
  } initialized[] = {
      {"char (*x)[5] = &a;", true},           {"char (*x)[6] = &a;", false},
      {"char (*x)[6] = &a + 1;", false},      {"line *x = &a;", true},
      {"line *x = &st.row;", false},          {"char (*x)[6] = &st.row;", true},
      {"int (*x)[4] = m;", true},             {"int (*x)[3] = m + 1;", false},
      {"int (*x)[2] = m + 1;", true},         {"int (*x)[4] = &m[1];", true},
      {"int (*x)[3] = &m[1];", false},        {"int (*x)[2][3] = &m;", false},
      {"int (*x)[3][3] = &m;", true},         {"int (*x)[4] = t[1];", false},
      {"int (*x)[4][4] = t;", true},          {"int (*x)[3][4] = t;", false},
      {"int (*x)[3] = &t[1][2];", true},      {"int (**x)[4] = tab;", true},
      {"int (**x)[3] = tab;", false},         {"int (*x)[2] = (int (*)[2])m;", false},
      {"int *x = m[1];", false},              {"int (*(*x)[2])(int) = &ops;", true},
      {"int (*(*x)[3])(int) = &ops;", false}, {"int (*(*x)[2])(int) = &st.g;", true},
      {"int (*(*x)[3])(int) = &st.g;", false},
  };
  for (const auto& c : initialized) {
    SCOPED_TRACE(c.declaration);
    const Listed file = listed_run(objects + c.declaration + "\nmain()\n{\n}\n");
    const Listed block = listed_run(objects + "main()\n{\n  static " + c.declaration + "\n  x = 0;\n}\n");
    EXPECT_EQ(file.out, c.refused ? messages({"Line #     8 : Operands of '=' Point to Different Sizes"}) : no_messages);
    EXPECT_EQ(block.out, c.refused ? messages({"Line #    10 : Operands of '=' Point to Different Sizes"}) : no_messages);
  }
  // So does an element of a table of pointers to rows, or a member, in a brace list.
  const struct {
    const char* declaration;
    bool refused;
  } listed[] = {
      {"struct h { int k; char (*r)[5]; } v = { 1, &a };", true},
      {"struct h { int k; char (*r)[6]; } v = { 1, &a };", false},
      {"char (*v[2])[5] = { 0, &a };", true},
      {"char (*v[2])[6] = { &a, &a };", false},
      {"struct h { char (*r[2])[5]; } v = { { 0, &a } };", true},
      {"int (*v[2])[4] = { m, m };", true},
      {"int (*v[2])[3] = { m, m + 1 };", false},
  };
  for (const auto& c : listed) {
    SCOPED_TRACE(c.declaration);
    const Listed l = listed_run(objects + c.declaration + "\nmain()\n{\n}\n");
    EXPECT_EQ(l.out, c.refused ? messages({"Line #     8 : Operands of '=' Point to Different Sizes"}) : no_messages);
  }
}

// A function that returns a pointer to arrays, declared or defined: its value is shaped as a
// pointer to arrays (a first index steps by the row of 8 bytes, a second by an element; sizeof
// of what it points to is the row).
TEST(DeclarationForms, AFunctionReturnsAPointerToArrays) {
  const std::string use = "int x;\nmain()\n{\n  x = row_at(1)[1][2];\n  x = sizeof(*row_at(0));\n}\n";
  const std::string defined = "int (*row_at(int i))[4]\n{\n  return &grid[i];\n}\n";
  const struct {
    const char* what;
    std::string text;
    const char* call = "function_call";
  } forms[] = {
      {"declared", "int grid[3][4];\nint (*row_at(int i))[4];\n" + use + defined},
      {"defined", "int grid[3][4];\n" + defined + use},
      {"declared with blanks and a second declarator",
       "int grid[3][4];\nint y, ( * row_at ( int ) ) [ 2 * 2 ], z;\n" + use + defined},
      // Through a pointer to such functions, which keeps the rows for its call's value.
      {"through a pointer to them", "int grid[3][4];\n" + defined + "int (*(*fetch)(int))[4] = row_at;\n" +
                                        "int x;\nmain()\n{\n  x = fetch(1)[1][2];\n  x = sizeof(*fetch(0));\n}\n",
                                    "indirect_funct_call"},
      {"through a local pointer to them, with blanks",
       "int grid[3][4];\n" + defined + "int x;\nmain()\n{\n  int ( * ( * fetch ) ( int ) ) [ 4 ] = row_at;\n" +
           "  x = fetch(1)[1][2];\n  x = sizeof(*fetch(0));\n}\n",
       "indirect_funct_call"},
      {"through a member pointing to them",
       "int grid[3][4];\n" + defined + "struct layer { char id; int (*(*fetch)(int))[4]; } l;\n" +
           "int x;\nmain()\n{\n  l.fetch = row_at;\n  x = l.fetch(1)[1][2];\n  x = sizeof(*l.fetch(0));\n}\n",
       "indirect_funct_call"},
      {"through a parameter pointing to them, declared without names",
       "int grid[3][4];\n" + defined + "int x;\nint edit(int (*(*)(int))[4]);\n" +
           "int edit(int (*(*fetch)(int))[4])\n{\n  x = fetch(1)[1][2];\n  x = sizeof(*fetch(0));\n}\n" +
           "main()\n{\n  edit(row_at);\n}\n",
       "indirect_funct_call"},
  };
  for (const auto& f : forms) {
    SCOPED_TRACE(f.what);
    const Listed l = listed_run(f.text);
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, {f.call, "function_return mod=0x07", "operand \"8\"",
                                               "element_addr_9b mod=0x02", "operand \"4\"",
                                               "element_load_43 mod=0x02", "st_oper1 mod=0x02", "operand \"8\"",
                                               "st_immed mod=0x02"}));
  }
  // A pointer to such functions takes functions of its own rows only, assigned or passed.
  const Listed other = listed_run(
      "int (*row_at(int i))[4];\nint (*(*fetch)(int))[5];\nint *(*cell)(int);\nint use(int (*(*f)(int))[3]);\n"
      "main()\n{\n  fetch = row_at;\n  cell = row_at;\n  use(row_at);\n}\n");
  EXPECT_EQ(other.out, messages({"Line #     7 : Operands of '=' Point to Different Sizes",
                                 "Line #     8 : Operands of '=' Point to Different Sizes",
                                 "Line #     9 : Function Argument #1 Type Mismatch"}));
  // Two stars before the group: the functions return a pointer to pointers to rows, whose first
  // index steps by a pointer and whose pointers reach the rows.
  const std::string pointers = "int grid[3][4];\nint (*rows[2])[4];\nint (**rows_at(int i))[4]\n{\n  return &rows[i];\n}\n";
  const std::string reach = "  x = fetch(1)[1][0][2];\n  x = sizeof(**fetch(0)) + sizeof(*fetch(0));\n";
  const struct {
    const char* what;
    std::string text;
  } pointer_forms[] = {
      {"an object", pointers + "int (**(*fetch)(int))[4] = rows_at;\nint x;\nmain()\n{\n" + reach + "}\n"},
      {"a local, with blanks", pointers + "int x;\nmain()\n{\n  int ( * * ( * fetch ) ( int ) ) [ 4 ] = rows_at;\n" +
                                   reach + "}\n"},
      {"a member", pointers + "struct layer { char id; int (**(*fetch)(int))[4]; } l;\nint x;\nmain()\n{\n" +
                       "  l.fetch = rows_at;\n  x = l.fetch(1)[1][0][2];\n  x = sizeof(**l.fetch(0)) + sizeof(*l.fetch(0));\n}\n"},
      {"a parameter declared ahead without names", pointers + "int x;\nint edit(int (**(*)(int))[4]);\n" +
                                                        "int edit(int (**(*fetch)(int))[4])\n{\n" + reach + "}\n" +
                                                        "main()\n{\n  edit(rows_at);\n}\n"},
      {"a cast", pointers + "int x;\nvoid *vp;\nmain()\n{\n  int (**(*fetch)(int))[4] = (int (**(*)(int))[4])vp;\n" + reach +
                     "}\n"},
  };
  for (const auto& f : pointer_forms) {
    SCOPED_TRACE(f.what);
    const Listed l = listed_run(f.text);
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, {"indirect_funct_call", "function_return mod=0x07", "operand \"2\"",
                                               "element_addr_9a mod=0x02", "element_load_47 mod=0x07", "operand \"4\"",
                                               "element_load_43 mod=0x02", "operand \"10\"", "st_immed mod=0x02"}))
        << l.listing;
  }
  // Functions of one star less or more, or of other rows, are refused for it.
  const Listed fewer = listed_run(
      "int (*row_at(int i))[4];\nint (**rows_of(int i))[5];\nint (**(*fetch)(int))[4];\nint (*(*cell)(int))[4];\n"
      "int (**rows_at(int i))[4];\nmain()\n{\n  fetch = row_at;\n  fetch = rows_of;\n  cell = rows_at;\n}\n");
  EXPECT_EQ(fewer.out, messages({"Line #     8 : Operands Have Different Levels of Indirection",
                                 "Line #     9 : Operands of '=' Point to Different Sizes",
                                 "Line #    10 : Operands Have Different Levels of Indirection"}));
}

// A function that returns a pointer to rows of function pointers ("int (*(*row_of(int i))[2])(int)"),
// declared, defined, with blanks, banked, or through a type name of the pointer: the call's value
// is a pointer to the rows (an index steps a row of 4 bytes, sizeof of what it points to is the
// row), whose element is called.
TEST(DeclarationForms, AFunctionReturnsAPointerToRowsOfFunctionPointers) {
  const std::string use = "int x;\nmain()\n{\n  x = row_of(1)[1][0](5);\n  x = sizeof(*row_of(0));\n}\n";
  const std::string defined = "int (*(*row_of(int i))[2])(int)\n{\n  return &grid[i];\n}\n";
  const std::string grid = "int (*grid[3][2])(int);\n";
  const struct {
    const char* what;
    std::string text;
  } forms[] = {
      {"declared", grid + "int (*(*row_of(int i))[2])(int);\n" + use + defined},
      {"declared without names", grid + "int (*(*row_of(int))[2])(int);\n" + use + defined},
      {"defined", grid + defined + use},
      {"declared with blanks among other declarators",
       grid + "int y, ( * ( * row_of ( int ) ) [ 1 + 1 ] ) ( int ), z;\n" + use + defined},
      {"banked", grid + "banked int (*(*row_of(int i))[2])(int)\n{\n  return grid + i;\n}\n" + use},
      {"through a type name", grid + "typedef int (*(*page)[2])(int);\npage row_of(int i)\n{\n  return &grid[i];\n}\n" + use},
      // Through a pointer to such functions, which keeps the rows for its call's value.
      {"through a pointer to them", grid + "int (*(*page_of(int i))[2])(int);\nint (*(*(*row_of)(int))[2])(int) = page_of;\n" + use},
      {"through a banked pointer to them, a word behind its star",
       grid + "banked int (*(*page_of(int i))[2])(int);\nint (*(*(* banked row_of)(int))[2])(int);\n"
              "int x;\nmain()\n{\n  row_of = page_of;\n  x = row_of(1)[1][0](5);\n  x = sizeof(*row_of(0));\n}\n"},
      {"through a local pointer to them, with blanks",
       grid + "int (*(*page_of(int i))[2])(int);\nint x;\nmain()\n{\n"
              "  int ( * ( * ( * row_of ) ( int ) ) [ 2 ] ) ( int ) = page_of;\n"
              "  x = row_of(1)[1][0](5);\n  x = sizeof(*row_of(0));\n}\n"},
      {"through a member pointing to them",
       grid + "int (*(*page_of(int i))[2])(int);\nstruct menu { int n; int (*(*(*row_of)(int))[2])(int); } m;\n"
              "int x;\nmain()\n{\n  m.row_of = page_of;\n  x = m.row_of(1)[1][0](5);\n  x = sizeof(*m.row_of(0));\n}\n"},
      {"through a parameter pointing to them",
       grid + "int (*(*page_of(int i))[2])(int);\nint x;\nint press(int (*(*(*row_of)(int))[2])(int))\n{\n"
              "  x = row_of(1)[1][0](5);\n  x = sizeof(*row_of(0));\n}\nmain()\n{\n  press(page_of);\n}\n"},
  };
  for (const auto& f : forms) {
    SCOPED_TRACE(f.what);
    const Listed l = listed_run(f.text);
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    // (A banked one is called through its bank entry.)
    EXPECT_TRUE(has_lines_in_order(l.listing, {"function_return mod=0x07", "operand \"4\"",
                                               "element_addr_9b mod=0x02", "element_load_43 mod=0x02",
                                               "indirect_funct_call", "operand \"4\"", "operand \"_x\"",
                                               "st_immed mod=0x02"}))
        << l.listing;
  }
  // A pointer to such functions takes functions of its own rows only, assigned or passed, and
  // such a function goes to no pointer to functions returning another pointer.
  const Listed other = listed_run(
      "int (*(*three(int i))[3])(int);\nint (**slot(int i))(int);\nint (*(*(*find)(int))[2])(int);\n"
      "int (**(*pick)(int))(int);\nint (*(*two(int i))[2])(int);\nint use(int (*(*(*f)(int))[2])(int));\n"
      "main()\n{\n  find = three;\n  find = slot;\n  pick = two;\n  use(three);\n  find = two;\n  use(two);\n}\n");
  EXPECT_EQ(other.out, messages({"Line #     9 : Operands of '=' Point to Different Sizes",
                                 "Line #    10 : Operands of '=' Point to Different Sizes",
                                 "Line #    11 : Operands of '=' Point to Different Sizes",
                                 "Line #    12 : Function Argument #1 Type Mismatch"}));
}

// A function that returns a pointer to functions returning a function pointer, declared,
// defined, through a type name, or reached through a pointer object of its type: the call's value
// is called twice more, each call's arguments converted by the types its level names (a as the
// char, then widened to the long, then the char and the long of the last), and gives the long.
// So is a chain of four functions, each returning a pointer to the next, wherever a declarator
// goes (a prototype's parameter left unnamed too): one call more, its argument the char.
TEST(DeclarationForms, AFunctionReturnsAPointerToFunctionsThatReturnAFunctionPointer) {
  const std::string kernel = "long k(long v, char c)\n{\n  return v + c;\n}\n";
  const std::string picker = "long (*pick(long n))(long, char)\n{\n  return n ? k : 0;\n}\n";
  const std::string defined = "long (*(*choose(char c))(long))(long, char)\n{\n  return c ? pick : 0;\n}\n";
  const std::string use = "int a;\nlong r;\nmain()\n{\n  r = choose(a)(a)(a, a);\n}\n";
  const std::string typed = "typedef long (*(*picker)(long))(long, char);\n";
  const std::string any = "typedef void (*any_fn)(void);\nany_fn g;\nint a;\nlong r;\nmain()\n{\n  r = ";
  // The chain of four: "chain" returns a pointer to functions such as "choose".
  const std::string three = kernel + picker + defined;
  const std::string chain = "long (*(*(*chain(int i))(char))(long))(long, char)\n{\n  return i ? choose : 0;\n}\n";
  const std::string chain_use = "int a;\nlong r;\nmain()\n{\n  r = chain(a)(a)(a)(a, a);\n}\n";
  const std::string chain_typed = "typedef long (*(*(*(*chain_t)(int))(char))(long))(long, char);\n";
  const struct {
    const char* what;
    std::string text;
    bool four;  // the chain of four functions
  } forms[] = {
      {"declared", kernel + picker + "long (*(*choose(char))(long))(long, char);\n" + use + defined, false},
      {"defined", kernel + picker + defined + use, false},
      {"through a type name", kernel + picker + typed + "picker choose(char c)\n{\n  return c ? pick : 0;\n}\n" + use,
       false},
      {"a pointer object",
       kernel + picker + defined + "long (*(*(*chooser)(char))(long))(long, char) = choose;\n" +
           "int a;\nlong r;\nmain()\n{\n  r = chooser(a)(a)(a, a);\n}\n",
       false},
      {"a pointer object through a type name",
       kernel + picker + defined + "typedef long (*(*(*chooser_t)(char))(long))(long, char);\n" +
           "chooser_t chooser = choose;\nint a;\nlong r;\nmain()\n{\n  r = chooser(a)(a)(a, a);\n}\n",
       false},
      {"a cast written out", three + any + "((long (*(*(*)(char))(long))(long, char))g)(a)(a)(a, a);\n}\n", false},
      {"a cast to a type name",
       three + "typedef long (*(*(*chooser_t)(char))(long))(long, char);\n" + any + "((chooser_t)g)(a)(a)(a, a);\n}\n",
       false},
      {"four, declared", three + "long (*(*(*chain(int))(char))(long))(long, char);\n" + chain_use + chain, true},
      {"four, defined", three + chain + chain_use, true},
      {"four, through a type name",
       three + "typedef long (*(*(*step_t)(char))(long))(long, char);\n" +
           "step_t chain(int i)\n{\n  return i ? choose : 0;\n}\n" + chain_use,
       true},
      {"four, a pointer object",
       three + chain + "long (*(*(*(*f)(int))(char))(long))(long, char) = chain;\nint a;\nlong r;\nmain()\n{\n" +
           "  r = f(a)(a)(a)(a, a);\n}\n",
       true},
      {"four, a pointer object through a type name",
       three + chain + chain_typed + "chain_t f = chain;\nint a;\nlong r;\nmain()\n{\n  r = f(a)(a)(a)(a, a);\n}\n",
       true},
      {"four, a cast written out",
       three + chain + any + "((long (*(*(*(*)(int))(char))(long))(long, char))g)(a)(a)(a)(a, a);\n}\n", true},
      {"four, a cast to a type name", three + chain + chain_typed + any + "((chain_t)g)(a)(a)(a)(a, a);\n}\n", true},
      {"four, a prototype's parameter left unnamed",
       three + chain + "long run(long (*(*(*(*)(int))(char))(long))(long, char), int);\n" +
           "int a;\nlong r;\nmain()\n{\n  r = run(chain, a);\n}\n" +
           "long run(long (*(*(*(*f)(int))(char))(long))(long, char), int a)\n{\n  return f(a)(a)(a)(a, a);\n}\n",
       true},
  };
  for (const auto& f : forms) {
    SCOPED_TRACE(f.what);
    const Listed l = listed_run(f.text);
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    std::vector<std::string> records{"int_oper1_to_char", "move_oper1_reg_funct_arg mod=0x11"};
    if (f.four) records.push_back("indirect_funct_call");
    records.insert(records.end(), {"function_return mod=0x07", "int_oper1_to_long", "function_argument mod=0x03",
                                   "indirect_funct_call", "function_return mod=0x07", "int_oper1_to_char",
                                   "function_argument mod=0x01", "int_oper1_to_long", "function_argument mod=0x03",
                                   "indirect_funct_call", "operand \"5\"", "function_return mod=0x03"});
    EXPECT_TRUE(has_lines_in_order(l.listing, records)) << l.listing;
  }
  // Its size is a pointer to function's, in a constant expression too.
  for (const std::string type :
       {"long (*(*(*)(char))(long))(long, char)", "long (*(*(*(*)(int))(char))(long))(long, char)"}) {
    SCOPED_TRACE(type);
    const Listed size = listed_run("char room[sizeof(" + type + ") + 4];\nint n;\nmain()\n{\n  n = sizeof(room);\n}\n");
    EXPECT_EQ(size.out, "");
    EXPECT_TRUE(has_lines_in_order(size.listing, {"operand \"6\""})) << size.listing;
  }
}

// A function that returns a pointer to pointers to function pointers, written out (with blanks
// too) or through a type name of a level below it, reads as one declarator: declared, called
// (its value indexed twice and called through, 2-byte steps, and "**page(0)" a function
// pointer's size) and defined, the same records each way.
TEST(DeclarationForms, AFunctionReturnsAPointerToPointersToFunctionPointers) {
  const std::string use = "int x;\nmain()\n{\n  x = page(1)[0][1](5);\n  x = sizeof(**page(0));\n}\n";
  const auto program = [&use](const std::string& types, const std::string& declarator) {
    return types + "int (**pages[2])(int);\n" + declarator + ";\n" + use + declarator + "\n{\n  return &pages[k];\n}\n";
  };
  const std::string written = program("", "int (***page(int k))(int)");
  const Listed reference = listed_run(written);
  EXPECT_EQ(reference.exit_code, 0);
  EXPECT_EQ(reference.out, no_messages);
  EXPECT_TRUE(has_lines_in_order(reference.listing,
                                 {"function_call", "function_return mod=0x07", "element_addr_9a mod=0x02",
                                  "element_load_43 mod=0x02", "indirect_funct_call", "function_return mod=0x02",
                                  "operand \"2\"", "st_immed mod=0x02"}))
      << reference.listing;
  const struct {
    const char* what;
    std::string text;
  } forms[] = {
      {"with blanks", program("", "int ( * * * page ( int k ) ) ( int )")},
      {"over a type name of a function pointer", program("typedef int (*slot)(int);\n", "slot **page(int k)")},
      {"over a type name of a pointer to them", program("typedef int (**fpp)(int);\n", "fpp *page(int k)")},
  };
  for (const auto& f : forms) {
    SCOPED_TRACE(f.what);
    const Listed l = listed_run(f.text);
    EXPECT_EQ(l.out, no_messages);
    EXPECT_EQ(l.listing, reference.listing);
  }
  // Returning structure pointers, the value called through reaches a member.
  const Listed s = listed_run(
      "struct reg { int n; int v; } r;\nstruct reg *(**finders[1])(int);\nstruct reg *(***finder(int k))(int);\n"
      "int x;\nmain()\n{\n  x = (*finder(0))[0](1)->v;\n}\n"
      "struct reg *(***finder(int k))(int)\n{\n  return &finders[k];\n}\n");
  EXPECT_EQ(s.out, no_messages);
  EXPECT_TRUE(
      has_lines_in_order(s.listing, {"function_call", "indirect_funct_call", "operand \"2\"", "operand \"_x\""}))
      << s.listing;
}

// A pointer to functions that return a pointer to function pointers, written out (with blanks
// too) or as a level above a type name of a function pointer, reads as one declarator at file
// level, in a block and as a member: a call through it leaves a pointer to function pointers,
// indexed and called through, which comes back as the function called returns it (three bytes
// where code is banked).
TEST(DeclarationForms, APointerToFunctionsMayReturnAPointerToFunctionPointers) {
  const std::string types = "typedef int (*getter)(int);\nint (*table[2])(int);\nint (**pick(int k))(int);\n";
  const auto program = [&types](const std::string& declarator, bool local, const std::string& call) {
    const std::string main_open = "int x;\nmain()\n{\n";
    return local ? types + main_open + "  " + declarator + ";\n  fp = pick;\n  x = " + call + "[0](5);\n}\n"
                 : types + declarator + ";\n" + main_open + "  fp = pick;\n  x = " + call + "[0](5);\n}\n";
  };
  const std::vector<std::string> records{"indirect_funct_call", "function_return mod=0x07", "element_addr_9a mod=0x02",
                                         "indirect_funct_call", "function_return mod=0x02"};
  for (const bool local : {false, true}) {
    SCOPED_TRACE(local ? "in a block" : "at file level");
    const Listed reference = listed_run(program("int (**(*fp)(int))(int)", local, "fp(1)"));
    EXPECT_EQ(reference.out, no_messages);
    EXPECT_TRUE(has_lines_in_order(reference.listing, records)) << reference.listing;
    for (const std::string declarator : {"int ( * * ( * fp ) ( int ) ) ( int )", "getter *(*fp)(int)"}) {
      SCOPED_TRACE(declarator);
      const Listed l = listed_run(program(declarator, local, "fp(1)"));
      EXPECT_EQ(l.out, no_messages);
      EXPECT_EQ(l.listing, reference.listing);
    }
  }
  // A member, written out or through the type name.
  for (const std::string member : {"int (**(*get)(int))(int)", "getter *(*get)(int)"}) {
    SCOPED_TRACE(member);
    const Listed l = listed_run(types + "struct box { int tag; " + member +
                                "; } b;\nint x;\nmain()\n{\n  b.get = pick;\n  x = b.get(1)[0](5);\n}\n");
    EXPECT_EQ(l.out, no_messages);
    EXPECT_TRUE(has_lines_in_order(l.listing, records)) << l.listing;
  }
  // As a prototype's parameter, written out, through the type name or unnamed: a call passes the
  // function, and the definition after it agrees with it.
  for (const std::string parameter : {"int (**(*fp)(int))(int)", "getter *(*fp)(int)", "int (**(*)(int))(int)"}) {
    SCOPED_TRACE(parameter);
    const Listed l = listed_run(types + "int through(" + parameter + ", int v);\nint x;\nmain()\n{\n"
                                "  x = through(pick, 5);\n}\nint through(getter *(*fp)(int), int v)\n{\n"
                                "  return fp(1)[0](v);\n}\n");
    EXPECT_EQ(l.out, no_messages);
    EXPECT_TRUE(has_lines_in_order(l.listing, {"function_call", "indirect_funct_call", "function_return mod=0x07",
                                               "indirect_funct_call"}))
        << l.listing;
  }
  // Where code is banked, what the call leaves is a three-byte pointer, as the function's own
  // call leaves it.
  const std::vector<std::string> banked{"function_return mod=0x0a", "element_addr_9a mod=0xea", "st_oper1 mod=0x0a",
                                        "indirect_banked_funct_call"};
  for (const std::string call : {"fp(1)", "pick(1)"}) {
    SCOPED_TRACE(call);
    const Listed l = listed_run(program("int (**(*fp)(int))(int)", false, call), {"-mc"});
    EXPECT_EQ(l.out, no_messages);
    EXPECT_TRUE(has_lines_in_order(l.listing, banked)) << l.listing;
  }
}

// A pointer to arrays of function pointers, written out (with blanks too), over a type name of
// a function pointer or as a type name of its own, reads as one declarator at file level and in
// a block: indexed by rows ("op[1]" four bytes on), called through, and stepped by a row, which
// holds two-byte code pointers under banked data too. As a member it is indexed by its rows as
// well, and takes the address of a whole table ("&ops").
TEST(DeclarationForms, APointerToArraysOfFunctionPointersStepsByARow) {
  const std::string types = "typedef int (*step_fn)(int);\ntypedef int (*(*row_ref)[2])(int);\n"
                            "int (*ops[2])(int);\nint (*grid[3][2])(int);\n";
  const auto program = [&types](const std::string& declarator, bool local) {
    const std::string body = "  op = grid;\n  x = op[1][0](5);\n  op++;\n}\n";
    return local ? types + "int x;\nmain()\n{\n  " + declarator + ";\n" + body
                 : types + declarator + ";\nint x;\nmain()\n{\n" + body;
  };
  const std::vector<std::string> records{"operand \"4\"", "element_load_47 mod=0x07", "element_load_43 mod=0x02",
                                         "indirect_funct_call", "ld_oper1 mod=0x07", "operand \"4\"",
                                         "oper_add mod=0x12"};
  for (const bool local : {false, true}) {
    SCOPED_TRACE(local ? "in a block" : "at file level");
    const Listed reference = listed_run(program("int (*(*op)[2])(int)", local));
    EXPECT_EQ(reference.out, no_messages);
    EXPECT_TRUE(has_lines_in_order(reference.listing, records)) << reference.listing;
    for (const std::string declarator : {"int ( * ( * op ) [ 2 ] ) ( int )", "step_fn (*op)[2]", "row_ref op"}) {
      SCOPED_TRACE(declarator);
      const Listed l = listed_run(program(declarator, local));
      EXPECT_EQ(l.out, no_messages);
      EXPECT_EQ(l.listing, reference.listing);
    }
    const Listed banked_data = listed_run(program("int (*(*op)[2])(int)", local), {"-md"});
    EXPECT_EQ(banked_data.out, no_messages);
    EXPECT_TRUE(has_lines_in_order(banked_data.listing, {"indirect_funct_call", "operand \"4\"", "oper_add mod=0x1a"}))
        << banked_data.listing;
  }
  for (const std::string member : {"int (*(*row)[2])(int)", "step_fn (*row)[2]"}) {
    SCOPED_TRACE(member);
    const Listed l = listed_run(types + "struct box { int tag; " + member +
                                "; } b;\nint x;\nmain()\n{\n  b.row = &ops;\n  x = b.row[1][0](5);\n}\n");
    EXPECT_EQ(l.out, no_messages);
    EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"4\"", "element_load_47 mod=0x07", "indirect_funct_call"}))
        << l.listing;
  }
  // As a prototype's parameter, named or not: a call passes a table's address and the rows, and
  // the definition after it agrees with it.
  for (const std::string parameter : {"int (*(*op)[2])(int)", "int (*(*)[2])(int)", "step_fn (*op)[2]", "row_ref op"}) {
    SCOPED_TRACE(parameter);
    const Listed l = listed_run(types + "int first(" + parameter + ", int v);\nint x;\nmain()\n{\n  x = first(&ops, 4);\n"
                                "  x = first(grid, 5);\n}\nint first(int (*(*op)[2])(int), int v)\n{\n  return op[0][1](v);\n}\n");
    EXPECT_EQ(l.out, no_messages);
    EXPECT_TRUE(has_lines_in_order(l.listing, {"function_call", "function_call", "element_load_43 mod=0x02",
                                               "indirect_funct_call"}))
        << l.listing;
  }
}

// A row of a table of function pointers of two dimensions is an address of its first element,
// as a row of any table is: its address ("&grid[1]", of a member, of a local table) goes to a
// pointer to such rows, assigned and passed, and the row itself to a pointer to function
// pointers, two-byte addresses of common memory widened where that pointer has three bytes
// (-md); the rows of a table of banked ones, a member too, reach three-byte ones.
TEST(DeclarationForms, ARowOfATableOfFunctionPointersIsAddressedAsARow) {
  const std::string types =
      "int (*grid[3][2])(int);\nint (* banked bgrid[3][2])(int);\n"
      "struct box { int tag; int (*on[3][2])(int); int m[3][2]; } b;\n"
      "struct bbox { int tag; int (* banked on[3][2])(int); } bb;\n"
      "int through(int (*(*r)[2])(int), int v);\nint one(int (**r)(int), int v);\nint x;\n";
  const struct {
    const char* what;
    std::string model;
    std::string body;
    std::string call;
  } cases[] = {
      {"a row's address", "-ms", "  int (*(*op)[2])(int);\n  op = &grid[1];\n  x = (*op)[0](5);\n", "indirect_funct_call"},
      {"a member row's address", "-ms", "  int (*(*op)[2])(int);\n  op = &b.on[1];\n  x = op[0][1](5);\n",
       "indirect_funct_call"},
      {"a local row's address", "-ms",
       "  int (*loc[2][2])(int);\n  int (*(*op)[2])(int);\n  op = &loc[1];\n  x = (*op)[1](5);\n", "indirect_funct_call"},
      {"a row's address passed", "-ms", "  x = through(&grid[2], 5) + through(&b.on[1], 6);\n", "function_call"},
      {"a row widened where data pointers are banked", "-md", "  x = one(grid[2], 5) + one(b.on[1], 6);\n",
       "function_call"},
      {"a row's address where data pointers are banked", "-md",
       "  int (*(*op)[2])(int);\n  op = &grid[1];\n  x = through(&b.on[2], (*op)[0](5));\n", "function_call"},
      {"a row of banked ones", "-ms",
       "  int (* banked (*op)[2])(int);\n  op = &bgrid[1];\n  x = (*op)[0](5);\n", "indirect_banked_funct_call"},
      {"a member row of banked ones", "-ms",
       "  int (* banked *bp)(int);\n  int (* banked (*op)[2])(int);\n  bp = bb.on[2];\n  op = &bb.on[1];\n"
       "  x = bp[1](5) + (*op)[0](5);\n",
       "indirect_banked_funct_call"},
      // (So is a row of a member table of ints: the member names its own structure, not what
      // the row holds.)
      {"a member row of ints", "-ms", "  int (*r)[2];\n  r = &b.m[1];\n  x = (*r)[1];\n", "operand \"_x\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(types + "main()\n{\n" + c.body + "}\n", {c.model});
    EXPECT_EQ(l.out, no_messages);
    EXPECT_TRUE(has_lines_in_order(l.listing, {c.call})) << l.listing;
  }
}

// "banked" after the first star of a pointer to arrays of function pointers names the code
// pointers in its rows: three-byte ones, so a row of two is six bytes and each is called with its
// bank, where code is not banked too; the address of a table of two-byte ones is refused.
TEST(DeclarationForms, AKindWordNamesTheCodePointersInTheRowsOfAPointerToThem) {
  const std::string tables = "int (* banked grid[3][2])(int);\nint (*plain[2])(int);\n";
  const Listed l = listed_run(tables + "int (* banked (*op)[2])(int);\nint x;\nmain()\n{\n  op = grid;\n"
                                       "  x = op[1][0](5);\n  op++;\n}\n");
  EXPECT_EQ(l.out, no_messages);
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"6\"", "element_load_47 mod=0x07", "third_9e mod=0xe0",
                                             "indirect_banked_funct_call", "operand \"6\"", "oper_add mod=0x12"}))
      << l.listing;
  const Listed refused = listed_run(tables + "main()\n{\n  int (* banked (*op)[2])(int) = &plain;\n}\n");
  EXPECT_EQ(refused.out, messages({"Line #     5 : Banked/Non-Banked Data Mismatch"}));
  // So it does in a prototype's parameter, named or not: the definition after it agrees, and a
  // table of two-byte ones is refused as the argument.
  for (const std::string parameter : {"int (* banked (*op)[2])(int)", "int (* banked (*)[2])(int)"}) {
    SCOPED_TRACE(parameter);
    const std::string declared = tables + "int first(" + parameter + ", int v);\nint x;\nmain()\n{\n";
    const std::string definition = "}\nint first(int (* banked (*op)[2])(int), int v)\n{\n  return op[1][0](v);\n}\n";
    const Listed called = listed_run(declared + "  x = first(grid, 5);\n" + definition);
    EXPECT_EQ(called.out, no_messages);
    EXPECT_TRUE(has_lines_in_order(called.listing, {"function_call", "operand \"6\"", "indirect_banked_funct_call"}))
        << called.listing;
    const Listed mismatched = listed_run(declared + "  x = first(&plain, 5);\n" + definition);
    EXPECT_EQ(mismatched.out, messages({"Line #     7 : Function Argument #1 Banked Mismatch"}));
  }
}

// The word "banked" between the first two stars of a pointer to functions returning a pointer to
// function pointers names those function pointers: three-byte ones that a call through what
// it leaves reads with their bank, written out, through a type name, at file level and in a
// block, as a prototype's parameter (named or not) and in a cast; "sizeof" measures such a
// pointer as a pointer to function. Their size must agree with the other side's.
TEST(DeclarationForms, AWordBetweenTheStarsNamesTheFunctionPointersAPointerToFunctionsReaches) {
  const std::string types = "typedef int (* banked *(*bfinder)(int))(int);\nint (* banked bslots[2])(int);\n"
                            "int (* banked *bpick(int k))(int);\nint (**pick(int k))(int);\nint x;\n";
  const std::vector<std::string> banked{"indirect_funct_call", "function_return mod=0x07", "element_addr_9a mod=0x0a",
                                        "indirect_banked_funct_call"};
  const struct {
    const char* what;
    std::string text;
  } forms[] = {
      {"a local", "main()\n{\n  int (* banked *(*fp)(int))(int);\n  fp = bpick;\n  x = fp(1)[0](5);\n}\n"},
      {"at file level", "int (* banked *(*fp)(int))(int) = bpick;\nmain()\n{\n  x = (*fp(1))(5);\n}\n"},
      {"far between the stars", "main()\n{\n  int (* far *(*fp)(int))(int);\n  fp = bpick;\n  x = fp(1)[0](5);\n}\n"},
      {"through the type name", "main()\n{\n  bfinder fp;\n  fp = bpick;\n  x = fp(1)[0](5);\n}\n"},
      {"a cast", "main()\n{\n  int (* banked *(*fp)(int))(int);\n  fp = (int (* banked *(*)(int))(int))bpick;\n"
                 "  x = fp(1)[0](5);\n}\n"},
      {"a prototype's parameter",
       "int through(int (* banked *(*fp)(int))(int), int v);\nmain()\n{\n  x = through(bpick, 5);\n}\n"
       "int through(bfinder fp, int v)\n{\n  return fp(1)[0](v);\n}\n"},
      {"an unnamed parameter",
       "int through(int (* banked *(*)(int))(int), int v);\nmain()\n{\n  x = through(bpick, 5);\n}\n"
       "int through(int (* banked *(*fp)(int))(int), int v)\n{\n  return fp(1)[0](v);\n}\n"},
  };
  for (const auto& f : forms) {
    SCOPED_TRACE(f.what);
    const Listed l = listed_run(types + f.text);
    EXPECT_EQ(l.out, no_messages);
    EXPECT_TRUE(has_lines_in_order(l.listing, banked)) << l.listing;
  }
  // The plain form in a cast, and both in sizeof: a pointer to function's size.
  const Listed cast = listed_run(types + "int n = sizeof(int (* banked *(*)(int))(int));\nmain()\n{\n"
                                         "  int (**(*fp)(int))(int);\n  fp = (int (**(*)(int))(int))pick;\n"
                                         "  x = fp(1)[0](5) + sizeof(int (**(*)(int))(int));\n}\n");
  EXPECT_EQ(cast.out, no_messages);
  EXPECT_TRUE(has_lines_in_order(cast.listing, {"define_init_storage mod=0x02 \"_n\" \"2\"", "indirect_funct_call",
                                                "function_return mod=0x07", "element_addr_9a mod=0x02",
                                                "indirect_funct_call", "operand \"2\""}))
      << cast.listing;
  // Where code is not banked the two kinds of function pointers differ in size: a value that
  // reaches the one is refused for a pointer that reaches the other, as a prototype that names
  // the other is for the definition.
  const Listed mismatched = listed_run(
      types + "int (* banked *(*bf)(int))(int);\nint (**(*pf)(int))(int);\nint (* banked *bs)(int);\n"
              "main()\n{\n  pf = bf;\n  bs = pf(1);\n  x = (*bf(1))(5);\n}\n"
              "int through(int (**(*)(int))(int), int v);\nint through(bfinder fp, int v)\n{\n  return 0;\n}\n");
  EXPECT_EQ(mismatched.out, messages({"Line #    11 : Banked/Non-Banked Data Mismatch",
                                      "Line #    12 : Banked/Non-Banked Data Mismatch",
                                      "Line #    16 : Redefinition of Symbol -> through"}));
}

// A level or two written above a type name of a banked pointer to function, in an object, a
// table, a function's result, a parameter (named or not) and a prototype: the word names the
// function pointers, as if written after the first star; the records are those of the
// declarations written so, under each model.
TEST(DeclarationForms, LevelsAboveABankedFunctionPointerTypeNameAreWrittenAfterItsFirstStar) {
  const std::string handler = "typedef banked int (*handler)(int);\n";
  const std::string use =
      "int x;\nmain()\n{\n  x = (*deeper(row))[1](1) + run(row, 0) + (**pp)(2) + sizeof(*row[0]);\n}\n";
  const std::string through_type_name =
      handler + "handler *row[2];\nhandler **pp;\nint run(handler **, int);\n"
                "handler **deeper(handler **s)\n{\n  return s + 1;\n}\n" + use +
      "int run(handler **s, int k)\n{\n  return (*s)[k](k);\n}\n";
  const std::string written_out =
      handler + "int (* banked *row[2])(int);\nint (* banked **pp)(int);\nint run(int (* banked **)(int), int);\n"
                "int (* banked **deeper(int (* banked **s)(int)))(int)\n{\n  return s + 1;\n}\n" + use +
      "int run(int (* banked **s)(int), int k)\n{\n  return (*s)[k](k);\n}\n";
  for (const std::string model : {"-ms", "-md", "-mc", "-i"}) {
    SCOPED_TRACE(model);
    const Listed typed = listed_run(through_type_name, {model});
    const Listed written = listed_run(written_out, {model});
    EXPECT_EQ(typed.out, no_messages);
    EXPECT_EQ(written.out, no_messages);
    EXPECT_NE(typed.listing, "");
    EXPECT_EQ(typed.listing, written.listing);
  }
}

// A prototype's parameter that is a pointer to functions returning a pointer to function, named
// or not, and one whose functions return such a pointer in turn: the prototype takes as many
// arguments as the definition (which repeats it), and so does a pointer to function declared
// with such a parameter.
TEST(DeclarationForms, APrototypeParameterMayPointToFunctionsReturningAFunctionPointer) {
  const std::string picks = "long dbl(long v)\n{\n  return v * 2;\n}\n"
                            "long (*pick(int k))(long)\n{\n  return k ? dbl : 0;\n}\n"
                            "long (*(*chain(char c))(int))(long)\n{\n  return c ? pick : 0;\n}\n";
  const struct {
    const char* what;
    std::string prototype, definition, call;
  } cases[] = {
      {"unnamed", "long run(long (*(*)(int))(long), int);\n",
       "long run(long (*(*g)(int))(long), int k)\n{\n  return g(k)(k);\n}\n", "run(pick, 3)"},
      {"named", "long run(long (*(*h)(int))(long), int);\n",
       "long run(long (*(*g)(int))(long), int k)\n{\n  return g(k)(k);\n}\n", "run(pick, 3)"},
      {"a chain, unnamed", "long run(long (*(*(*)(char))(int))(long), int);\n",
       "long run(long (*(*(*g)(char))(int))(long), int k)\n{\n  return g(1)(k)(k);\n}\n", "run(chain, 3)"},
      {"in a pointer to function's list",
       "long run(long (*(*g)(int))(long), int k);\nlong (*hold)(long (*(*)(int))(long), int);\n",
       "long run(long (*(*g)(int))(long), int k)\n{\n  return g(k)(k);\n}\n", "(hold = run, hold(pick, 3))"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(picks + c.prototype + "long r;\nmain()\n{\n  r = " + c.call + ";\n}\n" + c.definition);
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, no_messages);
  }
}

// The same for arrays of structures: rows of three 4-byte structures, a member at offset 2.
TEST(DeclarationForms, AFunctionReturnsAPointerToArraysOfStructures) {
  const std::string use = "int x;\nmain()\n{\n  x = row(1)[1][2].w;\n  x = sizeof(*row(0));\n}\n";
  const std::string defined = "struct n (*row(int i))[3]\n{\n  return &t[i];\n}\n";
  const std::string head = "struct n { int id; int w; } t[2][3];\n";
  for (const std::string& text : {head + "struct n (*row(int i))[3];\n" + use + defined, head + defined + use}) {
    const Listed l = listed_run(text);
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, {"function_call", "function_return mod=0x07", "operand \"12\"",
                                               "element_addr_9b mod=0x02", "operand \"8\"",
                                               "element_load_47 mod=0x07", "operand \"2\"", "element_addr_9a mod=0x02",
                                               "st_oper1 mod=0x02", "operand \"12\"", "st_immed mod=0x02"}));
  }
}

TEST(DeclarationForms, AFunctionPointerIsDescribedAsAPointerUnderOptionC) {
  expect_described("long (*gfl)();\nint (*tbl[3])();\nstruct s { int x; long (*mf)(); };\nstruct s sv;\n"
                   "long lf()\n{\n  return 1L;\n}\nmain()\n{\n  long (*lfl)();\n  lfl = lf;\n  sv.mf = lf;\n  gfl = sv.mf;\n}\n",
                   {"symbol_info \"\\t\\t.attrib\\t_gfl,1,v,pl1,s,g,d,d,d,d,00h\\n\"",
                    "symbol_info \"\\t\\t.attrib\\t_tbl,2,v,pi1,s,g,d,d,d,d,03h,00h\\n\"",
                    "symbol_info \"\\t\\t.strdef\\t_mf,3,v,pl1,s,2,g,d,d,d,d,00h\\n\"",
                    "local_info \"\\t\\t.local\\t_lfl,11,v,pl1,s,d,d,d,d,-2+?LSC1+0,00h\\n\""});
}

// A table of pointers to function pointers is described as a table of pointers with two
// levels (each function pointer as a pointer to what it returns), its own dimension after them:
// an object, a banked one (placed 'b'), a member, a local; a parameter of that form is one
// pointer with three levels and no dimension.
TEST(DeclarationForms, ATableOfPointersToFunctionPointersIsDescribedByItsElements) {
  expect_described("int (**ftab[2])(void);\nbanked int (**bft[3])(void);\nstruct holder { int k; int (**slot[2])(void); } h;\n"
                   "int f(int (**t[])(void))\n{\n  int (**lf[3])(void);\n  lf[0] = t[0];\n  return 0;\n}\n",
                   {"symbol_info \"\\t\\t.attrib\\t_ftab,1,v,pi2,s,g,f,d,f,d,02h,00h\\n\"",
                    "symbol_info \"\\t\\t.attrib\\t_bft,2,v,pi2,s,g,b,d,b,d,03h,00h\\n\"",
                    "symbol_info \"\\t\\t.strdef\\t_slot,3,v,pi2,s,2,g,d,d,d,d,02h,00h\\n\"",
                    "local_info \"\\t\\t.local\\t_t,5,v,pi3,s,f,d,f,d,0+?LSC0+?TSC0+0,00h\\n\"",
                    "local_info \"\\t\\t.local\\t_lf,6,v,pi2,s,f,d,f,d,-6+?LSC0+0,03h,00h\\n\""});
}

// The record marks a pointer to arrays by its level count and gives the row's dimensions; a table
// of such pointers has no room for both, so it is described by its own dimension as pointers to
// the rows' elements.
TEST(DeclarationForms, ATableOfPointersToArraysIsDescribedByItsOwnDimension) {
  expect_described("int (*tab[2])[4];\nint (*pr)[4];\n",
                   {"symbol_info \"\\t\\t.attrib\\t_tab,1,v,pi1,s,g,f,d,f,d,02h,00h\\n\"",
                    "symbol_info \"\\t\\t.attrib\\t_pr,2,v,pi081h,s,g,f,d,f,d,04h,00h\\n\""});
  // So is a table of pointers to pointers to arrays: pointers to pointers to the rows' elements.
  expect_described("int (**ptab[2])[4];\nstruct s { int a; };\nstruct s (**stab[3])[4];\n",
                   {"symbol_info \"\\t\\t.attrib\\t_ptab,1,v,pi2,s,g,f,d,f,d,02h,00h\\n\"",
                    "symbol_info \"\\t\\t.attrib\\t_stab,3,v,ps2,_s,s,g,d,d,d,d,03h,00h\\n\""});
}

TEST(DeclarationForms, AnArrayMustHaveElementsAndFitTheAddressSpace) {
  struct Case {
    const char* declaration;
    bool refused;
  };
  const Case cases[] = {
      {"char a[-2];", true},
      {"char a[0];", true},
      {"int a[99999999999];", true},
      {"int b[70000];", true},
      {"int b[40000];", true},
      {"int m[300][200];", true},
      {"char *pa[40000];", true},
      {"struct s { int x; }; struct s sa[40000];", true},
      {"struct s { char m[-1]; };", true},
      {"char c[65535];", false},
      {"int m[300][100];", false},
      {"struct s { int x; }; struct s sa[20000];", false},
      {"extern char e[];", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.declaration);
    const Listed l = listed_run(std::string(c.declaration) + "\n");
    EXPECT_EQ(l.exit_code, c.refused ? 1 : 0);
    EXPECT_EQ(l.out, c.refused ? messages({"Line #     1 : Illegal Array Size"}) : no_messages);
  }
  // A local array with a negative dimension is refused before any frame slot is given out.
  const Listed l = listed_run("main()\n{\n  char a[-2];\n  int x, y;\n  x = 1;\n  y = 2;\n}\n");
  EXPECT_EQ(l.out, messages({"Line #     3 : Illegal Array Size"}));
}

TEST(DeclarationForms, AStructureReturnedByValueIsRefusedAtTheHeader) {
  const Listed l = listed_run(
      "struct s { int a; };\nstruct s g;\nstruct s h()\n{\n}\nstruct s *hp()\n{\n  return &g;\n}\n"
      "int k()\n{\n  return 1;\n}\n");
  EXPECT_EQ(l.out, messages({"Line #     3 : Structures Not Allowed as Function Return Values"}));
}

TEST(DeclarationForms, AStructureDeclaredAgainAsAnIntIsARedefinition) {
  const Listed l = listed_run(
      "struct s { int a; };\nstruct s x;\nint x;\nmain()\n{\n  struct s v;\n  int v;\n  v.a = 1;\n}\n");
  EXPECT_EQ(l.out, messages({"Line #     3 : Redefinition of Symbol -> x", "Line #     7 : Redefinition of Symbol -> v"}));
}

TEST(DeclarationForms, ANameDeclaredAgainAtItsLevelMustKeepItsType) {
  struct Case {
    const char* declarations;
    bool refused;
  };
  const Case cases[] = {
      {"char c; char d; char *c;", true},
      {"int a[3]; int b[2]; int a[5];", true},
      {"extern int a[3]; int a[5];", true},
      {"int m[2][3]; extern int m[][4];", true},
      {"int a[3]; extern char *a;", true},
      {"int *p; int **p;", true},
      {"int a; unsigned a;", true},
      {"int f(); int f;", true},
      {"int (*f)(); int f;", true},
      {"main()\n{\n  int a[3];\n  int a[5];\n}", true},
      {"struct s { int x; };\nstruct s a[3];\nstruct s a[5];", true},
      {"struct s { int x; };\nstruct s *p;\nstruct s **p;", true},
      {"struct s { int x; };\nstruct s a[3];\nextern struct s a[];\nstruct s *p;\nextern struct s *p;", false},
      {"extern int a[]; int a[5];", false},
      {"int a[5]; extern int a[];", false},
      {"int m[2][3]; extern int m[][3];", false},
      {"int x; int x; extern int x;", false},
      {"char *p; extern char *p; char *p;", false},
      {"unsigned u; extern unsigned int u;", false},
      {"int v;\nmain()\n{\n  char *v;\n  {\n    long v[2];\n    v[1] = 0L;\n  }\n  v = 0;\n}", false},
      // A function's parameters keep the lengths of the rows they point to, declared or defined.
      {"int f(int (*t)[3]);\nint f(int (*t)[2])\n{\n  return t[0][1];\n}", true},
      {"int f(int t[][3]);\nint f(int (*t)[2])\n{\n  return t[0][1];\n}", true},
      {"int f(int (*t)[3]);\nint f(int (*t)[2]);", true},
      {"int f(int t[][2][3]);\nint f(int t[][2][4]);", true},
      {"int f(int (*(*t)[2])(int));\nint f(int (*(*t)[3])(int))\n{\n  return 0;\n}", true},
      {"int f(int (*t)[3]);\nint f(int (*t)[3])\n{\n  return t[0][1];\n}", false},
      {"int f(int (*t)[2 + 1]);\nint f(int t[][3])\n{\n  return t[0][1];\n}", false},
      {"int f(int t[4][3]);\nint f(int t[][3]);\nint f(int (*)[3]);", false},
      {"int f(int (*(*t)[2])(int));\nint f(int (*(*t)[2])(int))\n{\n  return 0;\n}", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.declarations);
    const Listed l = listed_run(std::string(c.declarations) + "\n");
    EXPECT_EQ(l.exit_code, c.refused ? 1 : 0);
    EXPECT_EQ(l.out.find("Redefinition of Symbol") != std::string::npos, c.refused) << l.out;
  }
  // The first declaration's storage stands.
  const Listed l = listed_run("int a[3];\nint b[2];\nint a[5];\n");
  EXPECT_EQ(l.out, messages({"Line #     3 : Redefinition of Symbol -> a"}));
}

TEST(DeclarationForms, AFunctionDefinedTwiceIsARedefinition) {
  const Listed l = listed_run(
      "int f();\nint f()\n{\n  return 1;\n}\nstatic int g()\n{\n  return 2;\n}\nint f()\n{\n  return 3;\n}\n"
      "static int g()\n{\n  return 4;\n}\n");
  EXPECT_EQ(l.out, messages({"Line #    10 : Redefinition of Symbol -> f", "Line #    14 : Redefinition of Symbol -> g"}));
  // Declared before and after its one definition, a function is defined once.
  const Listed once = listed_run("int f();\nint f()\n{\n  return 1;\n}\nint f();\nmain()\n{\n  return f();\n}\n");
  EXPECT_EQ(once.exit_code, 0);
  EXPECT_EQ(once.out, no_messages);
}

TEST(DeclarationForms, AStructureIsPassedByItsAddressOnly) {
  const char* const refused[] = {
      "int f(struct s v)\n{\n  return v.a;\n}",
      "int f(int n, struct s v);",
      "int f(int, struct s);",
      "int f(v)\nstruct s v;\n{\n  return v.a;\n}",
  };
  for (const char* header : refused) {
    SCOPED_TRACE(header);
    const Listed l = listed_run(std::string("struct s { int a; };\n") + header + "\n");
    EXPECT_EQ(l.exit_code, 1);
    EXPECT_NE(l.out.find(" : Structures Not Allowed as Function Arguments\n"), std::string::npos) << l.out;
  }
  const Listed l = listed_run(
      "struct s { int a; };\nint g(struct s *, struct s []);\n"
      "int f(struct s *p, struct s v[], struct s m[][2])\n{\n  return p->a + v[1].a + m[1][1].a;\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, no_messages);
}

// A structure inside a function, and an array of them, take their lists as assignments to
// each member.
TEST(DeclarationForms, AStructureInsideAFunctionIsInitializedMemberByMember) {
  const Listed l = listed_run(
      "struct s { int a, b; };\nstruct s g;\nmain()\n{\n  struct s v = {1, 2};\n  struct s w[] = {3, 4, 5};\n"
      "  struct s *p = &g, x = {6};\n  return v.b + w[1].a + p->a + x.a;\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, no_messages);
  // v at -4 takes 1 and 2; w, settled at two elements, at -12 takes 3, 4, 5 and 0; p at -14
  // the address of g; x at -18 takes 6 and 0. Each member is stored at its place in the frame.
  EXPECT_TRUE(has_lines_in_order(
      l.listing, {"rv_list args=0 temps=2 locals=18", "operand \"1\"", "operand \"-4\"", "st_immed mod=0x02",
                  "operand \"2\"", "operand \"-2\"", "operand \"3\"", "operand \"-12\"", "operand \"4\"",
                  "operand \"-10\"", "operand \"5\"", "operand \"-8\"", "operand \"0\"", "operand \"-6\"",
                  "operand \"_g\"", "operand \"-14\"", "operand \"6\"", "operand \"-18\"", "operand \"0\"",
                  "operand \"-16\"", "st_immed mod=0x02"}));
  // A union takes the value of its first member only.
  const Listed u = listed_run("union u { int i; char c; };\nmain()\n{\n  union u x = {1};\n  return x.c;\n}\n");
  EXPECT_EQ(u.exit_code, 0);
  EXPECT_EQ(u.out, no_messages);
  EXPECT_TRUE(has_lines_in_order(u.listing, {"operand \"1\"", "operand \"-2\"", "st_immed mod=0x02"}));
  const std::string store = "st_immed";
  EXPECT_EQ(u.listing.find(store), u.listing.rfind(store));
  // A static one is still data of its own.
  const Listed ok = listed_run(
      "struct s { int a, b; };\nstruct s g;\nmain()\n{\n  static struct s v = {1, 2};\n  struct s *p = &g;\n"
      "  return v.b + p->a;\n}\n");
  EXPECT_EQ(ok.exit_code, 0);
  EXPECT_EQ(ok.out, no_messages);
}

TEST(DeclarationForms, ADeclarationMayNameAnyNumberOfObjects) {
  // Far more records than one statement's buffer holds: each declarator's go out before the
  // next one is read, under -S after the text they come from.
  std::string ints = "int a0";
  std::string structures = "struct s { int a; char b[30]; };\nstruct s structure_object_name_000";
  for (int i = 1; i < 1000; ++i) ints += ", a" + std::to_string(i);
  for (int i = 1; i < 300; ++i) structures += ", structure_object_name_" + std::to_string(1000 + i).substr(1);
  for (const std::string& text : {ints, structures}) {
    const Listed l = listed_run(text + ";\n", {"-S"});
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, no_messages);
    EXPECT_TRUE(has_lines_in_order(
        l.listing, text == ints ? std::vector<std::string>{"pass_through \";int a0,\\n\"", "define_uninit_storage mod=0x02 \"_a0\"",
                                                           "pass_through \"; a1,\\n\"", "define_uninit_storage mod=0x02 \"_a999\"",
                                                           "global \"_a999\""}
                                : std::vector<std::string>{"uninit_block mod=0x01 \"_structure_object_name_000\" dim=32",
                                                           "uninit_block mod=0x01 \"_structure_object_name_299\" dim=32"}));
  }
}

TEST(DeclarationForms, SignedRegisterAndVolatileInParameterLists) {
  const std::string declarations =
      "int g(int, signed char);\nint h(signed char, int);\nint m(register int, volatile char *, signed, unsigned);\n"
      "int d(signed char c, register int r, volatile int v, const volatile int w)\n{\n  return c + r + v + w;\n}\n";
  // Every parameter is entered: right counts pass, wrong counts are reported.
  const Listed good = listed_run(declarations + "main()\n{\n  g(1, 2);\n  h(1, 2);\n  m(1, \"a\", 2, 3);\n  d(1, 2, 3, 4);\n}\n");
  EXPECT_EQ(good.exit_code, 0);
  EXPECT_EQ(good.out, no_messages);
  const Listed bad = listed_run(declarations + "main()\n{\n  g(1);\n  h(1, 2, 3);\n  m(1);\n  d(1);\n}\n");
  EXPECT_EQ(bad.out, messages({"Line #    10 : Incorrect # of Function Arguments",
                               "Line #    11 : Incorrect # of Function Arguments",
                               "Line #    12 : Incorrect # of Function Arguments",
                               "Line #    13 : Incorrect # of Function Arguments"}));
}

TEST(DeclarationForms, APrototypeTakesSpecifiersAfterTheType) {
  const std::string prototype = "int g(char const *s, long unsigned int n, int volatile v);\n";
  // The three parameters are entered with their types: the 1 goes as a long, the string as a
  // pointer.
  const Listed good = listed_run(prototype + "main()\n{\n  g(\"a\", 1, 2);\n}\n");
  EXPECT_EQ(good.exit_code, 0);
  EXPECT_EQ(good.out, no_messages);
  EXPECT_TRUE(has_lines_in_order(good.listing, {"function_argument mod=0x02", "function_argument mod=0x03",
                                                "ld_oper1_addr mod=0x02", "function_argument mod=0x02"}));
  const Listed bad = listed_run(prototype + "main()\n{\n  g(\"a\", 1);\n}\n");
  EXPECT_EQ(bad.out, messages({"Line #     4 : Incorrect # of Function Arguments"}));
  // A pointer to const void is a pointer parameter, not the empty list "(void)".
  const std::string h = "int h(void const *p, int n);\nmain()\n{\n";
  EXPECT_EQ(listed_run(h + "  h(0, 1);\n}\n").out, no_messages);
  EXPECT_EQ(listed_run(h + "  h(0);\n}\n").out, messages({"Line #     4 : Incorrect # of Function Arguments"}));
}

// A parameter of a prototype, or of a pointer to function's list, that points to arrays may
// leave its name out: it is the parameter the named one is, and takes the same arguments.
TEST(DeclarationForms, APointerToArraysParameterMayLeaveItsNameOut) {
  const struct {
    const char* what;
    const char* unnamed;
    const char* named;
  } cases[] = {
      {"a pointer to rows",
       "int pick(unsigned char (*)[4]);\nunsigned char m[3][4];\nmain()\n{\n  return pick(m + 1);\n}\n",
       "int pick(unsigned char (*r)[4]);\nunsigned char m[3][4];\nmain()\n{\n  return pick(m + 1);\n}\n"},
      {"a table of pointers to rows",
       "int pick(unsigned char (*[2])[4]);\nmain()\n{\n  unsigned char (*t[2])[4];\n  return pick(t);\n}\n",
       "int pick(unsigned char (*r[2])[4]);\nmain()\n{\n  unsigned char (*t[2])[4];\n  return pick(t);\n}\n"},
      {"a pointer to pointers to rows",
       "int pick(unsigned char (**)[4]);\nmain()\n{\n  unsigned char (*t[2])[4];\n  return pick(t);\n}\n",
       "int pick(unsigned char (**r)[4]);\nmain()\n{\n  unsigned char (*t[2])[4];\n  return pick(t);\n}\n"},
      {"a pointer to banked pointers to rows",
       "int pick(unsigned char (* banked *)[4]);\nmain()\n{\n  banked unsigned char (*t[2])[4];\n  return pick(t);\n}\n",
       "int pick(unsigned char (* banked *r)[4]);\nmain()\n{\n  banked unsigned char (*t[2])[4];\n"
       "  return pick(t);\n}\n"},
      {"in a pointer to function's list",
       "int first(int (**r)[4]) { return r[1][0][2]; }\nint (*get)(int (**)[4]);\n"
       "main()\n{\n  int (*t[2])[4];\n  get = first;\n  return get(t);\n}\n",
       "int first(int (**r)[4]) { return r[1][0][2]; }\nint (*get)(int (**r)[4]);\n"
       "main()\n{\n  int (*t[2])[4];\n  get = first;\n  return get(t);\n}\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::vector<std::string>& options : {std::vector<std::string>{}, std::vector<std::string>{"-md"}}) {
      const Listed a = listed_run(c.unnamed, options);
      const Listed b = listed_run(c.named, options);
      EXPECT_EQ(a.exit_code, 0);
      EXPECT_EQ(a.out, no_messages);
      EXPECT_EQ(a.listing, b.listing);
    }
  }
}

// So may a prototype's parameter that points to banked function pointers, with a kind word
// between its stars and one behind the last, or through the type name: it is the parameter the
// named one is, the one the definition after the call declares.
TEST(DeclarationForms, APointerToBankedFunctionPointersParameterMayLeaveItsNameOut) {
  const std::string head = "typedef banked int (*handler)(int);\nint inc(int v)\n{\n  return v + 1;\n}\n";
  const std::string call = "main()\n{\n  handler loc[2];\n  loc[1] = inc;\n  return pick(loc);\n}\n";
  const struct {
    const char* what;
    const char* unnamed;
    const char* named;
    const char* definition;
  } cases[] = {
      {"a pointer to banked function pointers", "int pick(int (* banked *)(int));\n",
       "int pick(int (* banked *t)(int));\n", "int pick(int (* banked *t)(int))\n{\n  return t[1](5);\n}\n"},
      {"a banked pointer to banked function pointers", "int pick(int (* banked * banked)(int));\n",
       "int pick(int (* banked * banked t)(int));\n",
       "int pick(int (* banked * banked t)(int))\n{\n  return t[1](5);\n}\n"},
      {"far for banked", "int pick(int (* far * far)(int));\n", "int pick(int (* far * far t)(int));\n",
       "int pick(int (* banked * banked t)(int))\n{\n  return t[1](5);\n}\n"},
      {"a banked pointer through the type name", "int pick(banked handler *);\n",
       "int pick(banked handler *t);\n", "int pick(banked handler *t)\n{\n  return t[1](5);\n}\n"},
  };
  for (const auto& c : cases) {
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{}, std::vector<std::string>{"-mc"}, std::vector<std::string>{"-md"}}) {
      SCOPED_TRACE(std::string(c.what) + (options.empty() ? "" : " " + options[0]));
      const Listed a = listed_run(head + c.unnamed + call + c.definition, options);
      const Listed b = listed_run(head + c.named + call + c.definition, options);
      EXPECT_EQ(a.exit_code, 0);
      EXPECT_EQ(a.out, no_messages);
      EXPECT_EQ(b.out, no_messages);
      EXPECT_EQ(a.listing, b.listing);
    }
  }
}

// So may one of pointers to pointers to function pointers, a star more in the group or a table
// of them, with a kind word between the stars, through a type name, in a pointer to function's
// list and in a cast's: each is the parameter the named one is, the one the definition after the
// call declares (they were refused as another declaration of the function, or the call's
// argument as the wrong level).
TEST(DeclarationForms, APointerToPointersToFunctionPointersParameterMayLeaveItsNameOut) {
  const std::string head = "typedef int (*handler)(int);\nint inc(int v)\n{\n  return v + 1;\n}\n"
                           "handler row[2] = { inc, inc };\nhandler *rows[2] = { row, row };\n"
                           "handler **pages[2] = { rows, rows };\n";
  const struct {
    const char* what;
    const char* unnamed;
    const char* named;
    const char* rest;  // the call and the definition
  } cases[] = {
      {"a table of pointers to function pointer tables", "int run(int (***[])(int), int);\n",
       "int run(int (***t[])(int), int k);\n",
       "main()\n{\n  return run(pages, 1);\n}\nint run(int (***t[])(int), int k)\n{\n  return t[k][1][0](5);\n}\n"},
      {"four stars", "int run(int (****)(int), int);\n", "int run(int (****b)(int), int k);\n",
       "main()\n{\n  return run(pages, 1);\n}\nint run(int (****b)(int), int k)\n{\n  return b[k][1][0](5);\n}\n"},
      {"a kind word between the stars", "int run(int (* banked ***)(int), int);\n",
       "int run(int (* banked ***b)(int), int k);\n",
       "int (* banked brow[1])(int) = { inc };\nint (* banked *brows[1])(int) = { brow };\n"
       "int (* banked **bpages[1])(int) = { brows };\nmain()\n{\n  return run(bpages, 0);\n}\n"
       "int run(int (* banked ***b)(int), int k)\n{\n  return b[k][0][0](5);\n}\n"},
      {"through a type name", "int run(handler ***, int);\n", "int run(handler ***b, int k);\n",
       "main()\n{\n  return run(pages, 1);\n}\nint run(int (****b)(int), int k)\n{\n  return b[k][1][0](5);\n}\n"},
      {"in a pointer to function's list", "int (*get)(int (****)(int), int);\n",
       "int (*get)(int (****b)(int), int k);\n",
       "int run(int (****b)(int), int k)\n{\n  return b[k][1][0](5);\n}\nmain()\n{\n  get = run;\n"
       "  return get(pages, 1);\n}\n"},
      {"in a cast's",
       "int (*get)();\nint n;\nvoid call(void)\n{\n  n = ((int (*)(int (****)(int), int))get)(pages, 1);\n}\n",
       "int (*get)();\nint n;\nvoid call(void)\n{\n  n = ((int (*)(int (****b)(int), int k))get)(pages, 1);\n}\n",
       "int run(int (****b)(int), int k)\n{\n  return b[k][1][0](5);\n}\nmain()\n{\n  get = run;\n"
       "  call();\n  return n;\n}\n"},
  };
  for (const auto& c : cases) {
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{}, std::vector<std::string>{"-mc"}, std::vector<std::string>{"-md"}}) {
      SCOPED_TRACE(std::string(c.what) + (options.empty() ? "" : " " + options[0]));
      const Listed a = listed_run(head + c.unnamed + c.rest, options);
      const Listed b = listed_run(head + c.named + c.rest, options);
      EXPECT_EQ(a.exit_code, 0);
      EXPECT_EQ(a.out, no_messages);
      EXPECT_EQ(b.out, no_messages);
      EXPECT_EQ(a.listing, b.listing);
    }
  }
}

TEST(DeclarationForms, ADeclaratorInParenthesesDeclaresWhatItDeclaresWithout) {
  // The same records, line for line, as the declarations written without the parentheses.
  const char* const pairs[][2] = {
      {"char (*gp);\nint (gi);\nint ((gg)), *(pp);\nint (a)[3];\nint (f)(int x);\nint (*fp)();\n",
       "char *gp;\nint gi;\nint gg, *pp;\nint a[3];\nint f(int x);\nint (*fp)();\n"},
      {"struct s { int a; };\nstruct s (*sp), (sv);\n", "struct s { int a; };\nstruct s *sp, sv;\n"},
      {"main()\n{\n  int (n) = 4, *(q) = &n;\n  return *q;\n}\n", "main()\n{\n  int n = 4, *q = &n;\n  return *q;\n}\n"},
      {"int (g)(int v)\n{\n  return v;\n}\n", "int g(int v)\n{\n  return v;\n}\n"},
      {"int f(char (*p), int (n));\nmain()\n{\n  f(\"a\", 1);\n}\n", "int f(char *p, int n);\nmain()\n{\n  f(\"a\", 1);\n}\n"},
      // Around a pointer to a function or to arrays, only the parentheses that make it one count.
      {"int ((*fp))(int);\nint (*(gp))(int);\nint (((*hp)))(int, int);\nint ((*rp))[3];\nchar (*names[3]);\n"
       "long (*(tab[2]))(long);\n",
       "int (*fp)(int);\nint (*gp)(int);\nint (*hp)(int, int);\nint (*rp)[3];\nchar *names[3];\nlong (*tab[2])(long);\n"},
      {"struct ops { int ((*run))(int); int (*(step))(int); } o;\n",
       "struct ops { int (*run)(int); int (*step)(int); } o;\n"},
      {"int tw(int v);\nmain()\n{\n  int ((*lp))(int), (*(mp))(long);\n  lp = tw;\n  mp = 0;\n  return lp(2);\n}\n",
       "int tw(int v);\nmain()\n{\n  int (*lp)(int), (*mp)(long);\n  lp = tw;\n  mp = 0;\n  return lp(2);\n}\n"},
      {"long tw(long v);\nlong apply(long ((*f))(long), int v);\nmain()\n{\n  apply(tw, 3);\n}\n",
       "long tw(long v);\nlong apply(long (*f)(long), int v);\nmain()\n{\n  apply(tw, 3);\n}\n"},
      // A kind word behind a star inside the parentheses stays with its pointer.
      {"int (*(* banked o3))(int);\nint (*(* far o4))(int);\nint (*(* near o5))(int);\nint (* banked (*o6))(int);\n"
       "main()\n{\n  int (*(* banked lp))(int);\n  return lp[1](2) + o3[0](1) + o5[0](1);\n}\n",
       "int (** banked o3)(int);\nint (** far o4)(int);\nint (** near o5)(int);\nint (* banked *o6)(int);\n"
       "main()\n{\n  int (** banked lp)(int);\n  return lp[1](2) + o3[0](1) + o5[0](1);\n}\n"},
      // Around a pointer to arrays of pointers, and the declarator of a type name.
      {"int *marks[4];\nint (*(*pm)[4]);\nint ((*pr)[2]);\nmain()\n{\n  int (*(*lm)[4]) = &marks;\n  pm = lm;\n"
       "  return *(*pm)[2] + *(*(int (*(*)[4]))pm)[1] + sizeof(int (*(*)[4])) + sizeof(char ((*)));\n}\n",
       "int *marks[4];\nint *(*pm)[4];\nint (*pr)[2];\nmain()\n{\n  int *(*lm)[4] = &marks;\n  pm = lm;\n"
       "  return *(*pm)[2] + *(*(int *(*)[4])pm)[1] + sizeof(int *(*)[4]) + sizeof(char *);\n}\n"},
  };
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair[0]);
    const Listed l = listed_run(pair[0], {"-C"});
    const Listed plain = listed_run(pair[1], {"-C"});
    EXPECT_EQ(l.out, no_messages);
    EXPECT_NE(l.listing, "");
    EXPECT_EQ(l.listing, plain.listing);
  }
}

TEST(DeclarationForms, AParameterWithoutATypeIsNamedByTheWordAtTheCursor) {
  // One line per message, whatever text follows on later lines. (The name left without its type
  // then stands where a declarator's text was expected.)
  const Listed l = listed_run("int f(banked x, int y)\n{\n  return y;\n}\nint g(int, const *p,\n  int z);\n");
  EXPECT_EQ(l.out, messages({"Line #     1 : Argument Type Not Specified ->x", "Line #     1 : Syntax Error",
                             "Line #     6 : Argument Type Not Specified ->*p"}));
}

TEST(DeclarationForms, AnInitializerElementMustHaveAValue) {
  const char* const refused[] = {"int a[3] = {1,,2};", "int a[3] = {,1};", "int b[2][2] = {{1,},{,2}};",
                                 "struct s { int x; int y; } v = {1,,};"};
  for (const char* declaration : refused) {
    SCOPED_TRACE(declaration);
    const Listed l = listed_run(std::string(declaration) + "\n");
    EXPECT_EQ(l.out, messages({"Line #     1 : Syntax Error"}));
    EXPECT_EQ(l.listing, "");
  }
  // A ',' before the closing brace is no empty element.
  const Listed l = listed_run("int a[3] = {1, 2,};\n");
  EXPECT_EQ(l.out, no_messages);
  EXPECT_TRUE(has_lines_in_order(l.listing, {"define_init_storage mod=0x02 \"_a\" \"1\"",
                                             "define_init_storage mod=0x02 \"\" \"2\""}));
}

// (A const behind the last star makes the object a constant, placed with the constants: "p".)
TEST(DeclarationForms, QualifiersAfterAStarQualifyThePointer) {
  expect_described("struct s { int a; };\nstruct s sv;\nchar * const *pp;\nstruct s *const p = &sv;\nchar * volatile vp;\n"
                   "int f(char * const *q, struct s * const r);\n"
                   "main()\n{\n  char * const lp = 0;\n  struct s * const * lpp;\n  pp = &lp;\n  lpp = &p;\n  sv.a = (*lpp)->a;\n}\n",
                   {"symbol_info \"\\t\\t.attrib\\t_pp,3,v,pc2,s,g,f,d,f,d,00h\\n\"",
                    "define_const_storage mod=0x02 \"_p\" \"_sv\"",
                    "symbol_info \"\\t\\t.attrib\\t_p,4,v,ps1,_s,s,g,d,d,d,d,00h\\n\"",
                    "symbol_info \"\\t\\t.attrib\\t_vp,5,v,pc1,s,g,f,d,f,d,00h\\n\""});
}

// A qualifier between the stars of a pointer to function pointers, or after both, qualifies a
// pointer as after any other star: the declaration gives the records it gives without it, as an
// object, a local and a parameter, under the models that size those pointers differently.
TEST(DeclarationForms, QualifiersBetweenTheStarsOfAPointerToFunctionPointers) {
  const struct {
    const char* qualified;
    const char* plain;
  } cases[] = {
      {"int (*const *t)(int)", "int (**t)(int)"},
      {"int (* volatile *t)(int)", "int (**t)(int)"},
      {"int (*const *const t)(int)", "int (**t)(int)"},
      {"long (* const banked *t)(int)", "long (* banked *t)(int)"},
  };
  const auto program = [](const std::string& declarator) {
    return declarator + ";\nint call(" + declarator + ") { return t[0](0); }\nmain()\n{\n  " + declarator +
           ";\n  return (*t)(1) + t[1](2);\n}\n";
  };
  for (const char* model : {"-ms", "-mc", "-md"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(model) + ": " + c.qualified);
      const Listed qualified = listed_run(program(c.qualified), {model});
      const Listed plain = listed_run(program(c.plain), {model});
      EXPECT_EQ(qualified.out, no_messages);
      EXPECT_EQ(qualified.listing, plain.listing);
    }
  }
}

// An extern declaration in an inner block names the file's object to that block's end only;
// then the local it hid, automatic or static, is found again.
TEST(DeclarationForms, AnExternInABlockHidesALocalToTheBlocksEnd) {
  const Listed l = listed_run(
      "int x;\nint s;\nmain()\n{\n  int x;\n  static int s;\n  x = 1;\n  {\n    extern int x;\n"
      "    extern int s;\n    x = 2;\n    s = 3;\n  }\n  x = 4;\n  s = 5;\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, no_messages);
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"1\"", "operand \"-2\"", "operand \"2\"", "operand \"_x\"",
                                             "operand \"3\"", "operand \"_s\"", "operand \"4\"", "operand \"-2\"",
                                             "operand \"5\"", "operand \"?s\""}));
}

// Initialising a const local is no assignment to it: no warning, while a later assignment
// still has one.
TEST(DeclarationForms, AConstLocalIsInitializedWithoutAWarning) {
  const Listed l = listed_run("main()\n{\n  const int k = 4, t[2] = {1, 2};\n  k = t[0];\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, " : Line #     4 : Warning : 'k' Declared as 'const'\n : Errors : 0  Warnings : 1\n");
}

// const and volatile after a structure tag mean what they mean before "struct": the records
// are those of the same program with the words written first, in objects, members,
// prototypes, definitions and locals.
TEST(DeclarationForms, QualifiersAfterAStructureTagMeanWhatTheyMeanBeforeIt) {
  const std::string after =
      "struct s { int a; };\nstruct s const *gp;\nstruct s const cv = {4};\nstruct h { struct s const *m; } hv;\n"
      "int f(struct s const *q);\nint f(struct s const *q)\n{\n  return q->a;\n}\n"
      "main()\n{\n  struct s volatile *lp = 0;\n  return gp->a + f(lp) + cv.a + hv.m->a;\n}\n";
  const std::string before =
      "struct s { int a; };\nconst struct s *gp;\nconst struct s cv = {4};\nstruct h { const struct s *m; } hv;\n"
      "int f(const struct s *q);\nint f(const struct s *q)\n{\n  return q->a;\n}\n"
      "main()\n{\n  volatile struct s *lp = 0;\n  return gp->a + f(lp) + cv.a + hv.m->a;\n}\n";
  for (const std::vector<std::string>& options : {std::vector<std::string>{}, std::vector<std::string>{"-C"}}) {
    const Listed a = listed_run(after, options);
    const Listed b = listed_run(before, options);
    EXPECT_EQ(a.exit_code, 0);
    EXPECT_EQ(a.out, no_messages);
    EXPECT_NE(a.listing, "");
    EXPECT_EQ(a.listing, b.listing);
  }
}

// A union takes the value of its first member; what the member leaves of the union is filled
// with zeros, in an object and in each element of an array.
TEST(DeclarationForms, AUnionIsInitializedByItsFirstMember) {
  const Listed l = listed_run(
      "union u { int i; char c; };\nunion u x = {1};\nunion w { char c; long l; } y = {5};\n"
      "union w a[2] = {{6}};\nunion b { char s[4]; long l; } z = {\"ab\"};\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"define_init_storage mod=0x02 \"_x\" \"1\"",
                                             "define_init_storage mod=0x01 \"_y\" \"5\"", "init_block mod=0x01 \"\" dim=3",
                                             "define_init_storage mod=0x01 \"_a\" \"6\"", "init_block mod=0x01 \"\" dim=3",
                                             "init_block mod=0x01 \"\" dim=1 dim=4",
                                             "define_init_storage mod=0x01 \"_z\" \"\\\"ab\\\",0\"",
                                             "init_block mod=0x01 \"\" dim=1"}));
}

// A structure tag of a block that declares objects is in use: only a tag that declares
// nothing is reported as never used.
TEST(DeclarationForms, ALocalStructureTagThatDeclaresObjectsIsInUse) {
  const Listed used = listed_run(
      "int f(void)\n{\n  struct s { int a; } v;\n  struct s w;\n  union u { int i; char c; } x = {1};\n"
      "  v.a = 1;\n  w.a = 2;\n  return v.a + w.a + x.c;\n}\n");
  EXPECT_EQ(used.exit_code, 0);
  EXPECT_EQ(used.out, no_messages);
  const Listed unused = listed_run("int f(void)\n{\n  struct s { int a; };\n  return 1;\n}\n");
  EXPECT_EQ(unused.out, " : Line #     5 : Warning : 's' Never Used in Function 'f'\n : Errors : 0  Warnings : 1\n");
}

// A table of pointers to arrays of structures has its dimension: its size is its pointers'
// (two bytes each, three where data is banked), what an element points to is a row of four
// structures, and under -C it is described as a table of structure pointers is.
TEST(DeclarationForms, ATableOfPointersToArraysOfStructuresKeepsItsDimension) {
  const std::string head = "struct s { int a; char c; };\nstruct s (*st[2])[4];\nstruct s *sp[2];\nint n, m;\n";
  const struct {
    std::string model, table_size;
  } cases[] = {{"-ms", "4"}, {"-md", "6"}, {"-i", "4"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    const Listed l = listed_run(head + "main()\n{\n  n = sizeof(st);\n  m = sizeof(*st[1]);\n  st[1][0][2].c = 'x';\n}\n",
                                {c.model});
    EXPECT_EQ(l.out, no_messages);
    EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"" + c.table_size + "\"", "operand \"_n\"", "operand \"12\"",
                                               "operand \"_m\""}))
        << l.listing;
  }
  const Listed d = listed_run(head, {"-C"});
  EXPECT_EQ(d.out, no_messages);
  const std::size_t sp = d.listing.find(".attrib\\t_sp,");
  ASSERT_NE(sp, std::string::npos) << d.listing;
  // (The number after the name is the line of the declaration.)
  const std::size_t sp_tail = d.listing.find(",v,", sp);
  const std::string tail = d.listing.substr(sp_tail, d.listing.find('\n', sp) - sp_tail);
  const std::size_t st = d.listing.find(".attrib\\t_st,");
  ASSERT_NE(st, std::string::npos) << d.listing;
  const std::size_t st_tail = d.listing.find(",v,", st);
  EXPECT_EQ(d.listing.substr(st_tail, d.listing.find('\n', st) - st_tail), tail) << d.listing;
}

// A table of pointers to functions returning structure pointers is read as one of functions
// returning any other type: it keeps its dimension (its elements data pointers of the table's
// kind, three bytes where data or code is banked), an element is a pointer to those function
// pointers, and a pointer to such pointers (a local too) takes the table; each call reaches the
// structure's members.
TEST(DeclarationForms, ATableOfPointersToStructurePointerFunctionPointersKeepsItsDimension) {
  const std::string source =
      "struct s { int a; char c; };\nstruct s *(*row[2])(int);\nstruct s *(**st[3])(int);\n"
      "struct s *(***gp)(int);\nint n, m;\nmain()\n{\n  struct s *(***lp)(int);\n  n = sizeof(st);\n"
      "  gp = st;\n  lp = &st[1];\n  m = st[2][1](0)->c + (*lp)[0](1)->a + gp[0][1](2)->a;\n}\n";
  const struct {
    std::string model, table_size;
  } cases[] = {{"-ms", "6"}, {"-md", "9"}, {"-mc", "9"}, {"-ml", "9"}, {"-b", "9"}, {"-i", "6"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    const Listed l = listed_run(source, {c.model});
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, no_messages);
    EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"" + c.table_size + "\"", "operand \"_n\""})) << l.listing;
  }
}

// The type name of a pointer to pointers to function pointers, whatever its functions return
// (an int, a long, a char pointer, a structure pointer), reads in a cast and in sizeof as its
// declaration does: the cast's value is indexed and called through as a declared one is, and
// its size is that of the pointers to function pointers (three bytes where data or code is
// banked). So is a pointer to such functions' pointers, its result's stars before the group.
TEST(DeclarationForms, ACastAndSizeofReadPointersToPointersToFunctionPointers) {
  const struct {
    std::string type, call;  // the type name (with "@" for a declared name), a call through it
  } types[] = {
      {"int (***@)(int)", "[0][1](2)"},
      {"long (***@)(int)", "[0][1](2) > 0"},
      {"char *(***@)(int)", "[0][1](2)[0]"},
      {"struct s *(***@)(int)", "[0][1](2)->a"},
      // (A star more is a level more, in the declaration, the cast and sizeof alike.)
      {"int (****@)(int)", "[0][0][1](2)"},
      {"char *(****@)(int)", "[1][0][1](2)[0]"},
      {"int (*****@)(int)", "[0][1][0][1](2)"},
      {"char *(**@)(int)", "[1](2)[0]"},
      {"struct s *(**@)(int)", "[1](2)->a"},
  };
  const struct {
    std::string model, size;
  } cases[] = {{"-ms", "2"}, {"-md", "3"}, {"-mc", "3"}, {"-ml", "3"}, {"-b", "3"}, {"-i", "2"}};
  for (const auto& t : types) {
    const auto named = [&](const std::string& name) {
      std::string text = t.type;
      return text.replace(text.find('@'), 1, name);
    };
    const std::string source = "struct s { int a; char c; };\nvoid *vp;\nint n, m;\nmain()\n{\n  " + named("p") +
                               ";\n  p = (" + named("") + ")vp;\n  n = sizeof(" + named("") + ");\n  m = ((" +
                               named("") + ")vp)" + t.call + " + p" + t.call + ";\n}\n";
    for (const auto& c : cases) {
      SCOPED_TRACE(c.model + ": " + source);
      const Listed l = listed_run(source, {c.model});
      EXPECT_EQ(l.exit_code, 0);
      EXPECT_EQ(l.out, no_messages);
      EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"" + c.size + "\"", "operand \"_n\""})) << l.listing;
    }
  }
}

}  // namespace
