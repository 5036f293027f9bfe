// Casts and indirections in banked data through vccpa: an array name cast to a pointer stays an
// array of elements, and a temporary that holds an address keeps its bank byte from store to use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/tests/record_listing.h"
#include "tools/testkit/testkit.h"

namespace {

using vccpa_testing::listed_run;
using vccpa_testing::code_of;
using vccpa_testing::has_lines_in_order;
using vccpa_testing::Listed;

// The banked array's address cast to a pointer is held in a banked temporary: indexed, it gives
// the element (a char passed to an int parameter), not an address.
TEST(BankedCasts, AnArrayNameCastThenIndexedIsAnElement) {
  const std::string input =
      "static unsigned char a[3];\nint twice(int v) { return v * 2; }\n"
      "main()\n{\n  int i;\n  i = 1;\n  twice(((unsigned char *)a)[i]);\n  twice(((unsigned char *)a)[2]);\n}\n";
  for (const char* model : {"-md", "-ml", "-b"}) {
    SCOPED_TRACE(model);
    const Listed l = listed_run(input, {model});
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
  }
}

// A temporary that holds the address a store goes through, or a structure's address reached
// by "->", is written and read back with its bank byte.
TEST(BankedCasts, AnAddressHeldInATemporaryKeepsItsBankByte) {
  const struct {
    const char* what;
    const char* head;
    const char* statement;
    const char* kept;
  } cases[] = {
      {"a store through an array name cast", "long words[2];\n", "  *(int *)words = 300;\n",
       "lda\t__oper1_high8\n\t\tsta\t(__stack_ptr),y"},
      {"a store through a cast in place of a unary minus", "int ia[4];\nint k;\n", "  -ia[k];\n",
       "sta\t__oper2_high8\n"},
      {"a member reached from a member's address",
       "struct in { int a; int b; };\nstruct s { int m; struct in inner; };\nstruct s sv;\nint x;\n",
       "  x = (&sv.inner)->b;\n", "lda\t__oper1_high8\n\t\tsta\t(__stack_ptr),y"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* model : {"-md", "-ml"}) {
      SCOPED_TRACE(model);
      const std::string code = code_of(std::string(c.head) + "main()\n{\n" + c.statement + "}\n", model);
      EXPECT_NE(code.find(c.kept), std::string::npos) << code;
    }
  }
}

// A string literal cast to a pointer is an address in common memory, good at any later point
// of the expression: passed before another argument, it is not spilled into a two-byte
// temporary but goes to the banked pointer parameter by address, as the banked kind; assigned
// to a plain pointer (three bytes in a bank), it is stored as the string's own address is,
// with its bank byte.
TEST(BankedCasts, AStringLiteralCastToAPointerStaysAnAddress) {
  const struct {
    const char* what;
    const char* statement;
    std::vector<std::string> lines;
  } cases[] = {
      {"the first of two arguments", "  e((unsigned char *)\"Ma\", 2);\n",
       {"ld_oper1_immed mod=0x02", "function_argument mod=0x02", "ld_oper1_addr mod=0x0a",
        "function_argument mod=0x0a", "banked_funct_call"}},
      {"a const target type, before a variable", "  e((const unsigned char *)\"Ma\", n);\n",
       {"ld_oper1 mod=0x02", "function_argument mod=0x02", "ld_oper1_addr mod=0x0a", "function_argument mod=0x0a",
        "banked_funct_call"}},
      {"assigned to a plain pointer", "  gp = (unsigned char *)\"Ma\";\n",
       {"ld_oper1_addr mod=0x0a", "st_oper1 mod=0x0a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(std::string("const unsigned char *gp;\nint n;\n"
                                            "int e(const unsigned char *src, int k) { return src[1] + k; }\n"
                                            "main()\n{\n") +
                                    c.statement + "}\n",
                                {"-b"});
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
  }
}

// A cast before the value of a pointer object at file level names the object's own type (a
// type name, a pointer to function written out, a kind word): the object's kind decides how the
// value is stored, and a kind word in a type name measured for a dimension names the size of
// the pointer's own level; a cast measured there has its type's size, whatever it converts.
TEST(BankedCasts, CastsInFileLevelPointerValues) {
  const std::string head = "typedef int (*any_fn)(void);\nint get(void) { return 7; }\nint next(int v) { return v + 1; }\n"
                           "char buf[4];\n";
  const struct {
    const char* what;
    const char* option;
    const char* declaration;
    std::vector<std::string> lines;
  } cases[] = {
      {"a table of function pointers", "-ms", "any_fn t[2] = { (any_fn)get, 0 };\n",
       {"define_init_storage mod=0x02 \"_t\" \"_get\"", "define_init_storage mod=0x02 \"\" \"0\""}},
      {"a table of function pointers under banked code", "-mc", "any_fn t[2] = { (any_fn)get, 0 };\n",
       {"define_banked_init_storage mod=0x0a \"_t\" \"_get\"", "define_banked_init_storage mod=0x0a \"\" \"0\""}},
      {"a pointer to function, its type written out", "-ms", "int (*f)(int) = (int (*)(int))next;\n",
       {"define_init_storage mod=0x02 \"_f\" \"_next\""}},
      {"a member, its type written out", "-mc",
       "struct ops { int k; int (*fn)(int); } o = { 1, (int (*)(int))next };\n",
       {"define_init_storage mod=0x02 \"_o\" \"1\"", "define_init_storage mod=0x0a \"\" \"_next\""}},
      {"a banked pointer given an array cast to its kind", "-ms", "banked char *bp = (banked char *)buf;\n",
       {"define_banked_init_storage mod=0x0a \"_bp\" \"_buf\""}},
      {"sizeof(banked char *) as a dimension", "-ms", "char a[sizeof(banked char *)];\n",
       {"uninit_block mod=0x01 \"_a\" dim=3"}},
      {"sizeof(near char *) as a dimension", "-b", "char a[sizeof(near char *)];\n",
       {"banked_uninit_block mod=0x01 \"_a\" dim=2"}},
      {"sizeof a pointer to function pointers under banked code", "-mc", "char a[sizeof(int (**)(int))];\n",
       {"uninit_block mod=0x01 \"_a\" dim=3"}},
      {"sizeof a near pointer to function pointers", "-mc",
       "char a[sizeof(int (** near)(int)) + sizeof(int (** banked)(int))];\n", {"uninit_block mod=0x01 \"_a\" dim=5"}},
      {"sizeof a near pointer to functions under banked code", "-ml", "char a[sizeof(int (* near)(int))];\n",
       {"banked_uninit_block mod=0x01 \"_a\" dim=2"}},
      {"sizeof a function cast to long", "-ms", "char a[sizeof((long)next)];\n", {"uninit_block mod=0x01 \"_a\" dim=4"}},
      {"sizeof an array cast to a char pointer", "-md", "char a[sizeof((char *)buf)];\n",
       {"banked_uninit_block mod=0x01 \"_a\" dim=3"}},
      {"sizeof an int cast to a char pointer", "-b", "int x;\nchar a[sizeof((char *)x)];\n",
       {"banked_uninit_block mod=0x01 \"_a\" dim=3"}},
      {"sizeof an int cast to a banked char pointer", "-ms", "int x;\nchar a[sizeof((banked char *)x)];\n",
       {"uninit_block mod=0x01 \"_a\" dim=3"}},
      {"sizeof a function cast to a function pointer under banked code", "-mc", "char a[sizeof((any_fn)get)];\n",
       {"uninit_block mod=0x01 \"_a\" dim=3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + c.option);
    const Listed l = listed_run(head + c.declaration + "main()\n{\n}\n", {c.option});
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
  }
}

// What a cast to a pointer reads and keeps: a three-byte pointer object in a bank under -b -i
// is loaded whole before it is kept; a function cast to a pointer named banked keeps its bank
// entry's three bytes under banked code, where a two-byte data pointer is refused (as the value
// of a pointer object too, a banked one given the two-byte cast as well, where a three-byte
// one holds it, and measured by sizeof where a
// constant is needed, as in a statement); a table of
// function pointers goes to a void pointer as any object pointer does, refused only where it
// lies in a bank and the void pointer has two bytes; an array in page zero cast to a banked
// pointer goes as its name does.
TEST(BankedCasts, PointerCastsReadAndKeepTheirKinds) {
  const struct {
    const char* what;
    std::vector<std::string> options;
    const char* input;
    const char* out;
    std::vector<std::string> lines;
  } cases[] = {
      {"a void pointer in a bank cast to a char pointer", {"-b", "-i"},
       "void *vp;\nmain()\n{\n  char *c;\n  c = (char *)vp;\n}\n", "",
       {"operand \"_vp\"", "ld_oper1 mod=0x0a", "operand \"+0\"", "st_oper1 mod=0x0a"}},
      {"a function cast to a banked void pointer", {"-mc"},
       "int twice(int x) { return x + x; }\nbanked void *p;\nmain()\n{\n  p = (banked void *)twice;\n}\n", "",
       {"operand \"_twice\"", "ld_oper1_addr mod=0x0a", "st_oper1 mod=0x0a", "operand \"_p\"", "st_oper1 mod=0x0a"}},
      // A function declared banked is reached through its bank entry where code is not banked
      // too: the cast keeps the entry's three bytes (it kept the two of its address, and the bank
      // byte was what the register held).
      {"a banked function cast to a banked void pointer", {"-ms"},
       "banked int twice(int x) { return x + x; }\nbanked void *p;\nmain()\n{\n  p = (banked void *)twice;\n}\n", "",
       {"operand \"_twice\"", "ld_oper1_addr mod=0x0a", "st_oper1 mod=0x0a", "operand \"_p\"", "st_oper1 mod=0x0a"}},
      {"a banked function cast to a banked void pointer", {"-i"},
       "banked int twice(int x) { return x + x; }\nbanked void *p;\nmain()\n{\n  p = (banked void *)twice;\n}\n", "",
       {"operand \"_twice\"", "ld_oper1_addr mod=0x0a", "st_oper1 mod=0x0a", "operand \"_p\"", "st_oper1 mod=0x0a"}},
      // A banked void pointer's value cast to a banked pointer to function is a banked code
      // address, which a banked pointer to function takes as it is, its three bytes kept in a
      // banked temporary (it was refused where code is not banked); cast to a plain one it keeps
      // the two low bytes.
      {"a banked void pointer cast back to a banked pointer to function", {"-ms"},
       "typedef banked int (*cmd)(int);\nbanked void *p;\ncmd f;\nmain()\n{\n  f = (cmd)p;\n  f = (banked int (*)(int))p;\n}\n",
       "", {"operand \"_p\"", "ld_oper1 mod=0x0a", "st_oper1 mod=0x0a", "operand \"_f\"", "st_oper1 mod=0x07"}},
      {"a banked void pointer cast back to a banked pointer to function", {"-md", "-i"},
       "typedef banked int (*cmd)(int);\nbanked void *p;\ncmd f;\nmain()\n{\n  f = (cmd)p;\n}\n",
       "", {"operand \"_p\"", "ld_oper1 mod=0x0a", "st_oper1 mod=0x0a", "operand \"_f\"", "st_oper1 mod=0x07"}},
      {"a banked void pointer cast back to a plain pointer to function", {"-ms"},
       "banked void *p;\nint (*g)(int);\nmain()\n{\n  g = (int (*)(int))p;\n}\n", "",
       {"operand \"_p\"", "ld_oper1 mod=0x0a", "st_oper1 mod=0x02", "operand \"_g\"", "st_oper1 mod=0x02"}},
      // A banked pointer to function's value cast to a two-byte one is refused under every model
      // where that pointer has two bytes, once, in a statement, a block's initializer, passed or
      // returned (it kept the two low bytes under -ms and -i, and a call through them crashed);
      // where code pointers have three bytes the cast keeps them. So is one cast to a two-byte data
      // pointer, as under banked code; a banked data pointer keeps the three bytes.
      {"a banked pointer to function cast to a plain one", {"-ms"},
       "typedef int (*visitor)(int);\ntypedef int (* banked bvisitor)(int);\nbvisitor w;\nmain()\n{\n"
       "  visitor v;\n  v = (visitor)w;\n}\n",
       " : Line #     7 : Banked/Non-Banked Data Mismatch\n : Errors : 1  Warnings : 0\n", {}},
      {"a banked pointer to function cast to a plain one", {"-i"},
       "typedef int (*visitor)(int);\ntypedef int (* banked bvisitor)(int);\nbvisitor w;\nmain()\n{\n"
       "  visitor v;\n  v = (visitor)w;\n}\n",
       " : Line #     7 : Banked/Non-Banked Data Mismatch\n : Errors : 1  Warnings : 0\n", {}},
      {"a banked pointer to function cast to a plain one", {"-md"},
       "typedef int (*visitor)(int);\ntypedef int (* banked bvisitor)(int);\nbvisitor w;\nmain()\n{\n"
       "  visitor v;\n  v = (visitor)w;\n}\n",
       " : Line #     7 : Banked/Non-Banked Data Mismatch\n : Errors : 1  Warnings : 0\n", {}},
      {"a banked pointer to function cast to a plain one", {"-md", "-i"},
       "typedef int (*visitor)(int);\ntypedef int (* banked bvisitor)(int);\nbvisitor w;\nmain()\n{\n"
       "  visitor v;\n  v = (visitor)w;\n}\n",
       " : Line #     7 : Banked/Non-Banked Data Mismatch\n : Errors : 1  Warnings : 0\n", {}},
      {"a banked pointer to function cast to a plain one", {"-mc"},
       "typedef int (*visitor)(int);\ntypedef int (* banked bvisitor)(int);\nbvisitor w;\nmain()\n{\n"
       "  visitor v;\n  v = (visitor)w;\n}\n",
       "", {"operand \"_w\"", "ld_oper1 mod=0x0a", "st_oper1 mod=0x0a"}},
      {"a banked pointer to function cast to a type name written out, as a local's value", {"-ms"},
       "typedef int (* banked bvisitor)(int);\nbvisitor w;\nmain()\n{\n  int (*v)(int) = (int (*)(int))w;\n}\n",
       " : Line #     5 : Banked/Non-Banked Data Mismatch\n : Errors : 1  Warnings : 0\n", {}},
      {"a banked pointer to function cast to a plain one, passed", {"-md"},
       "typedef int (*visitor)(int);\ntypedef int (* banked bvisitor)(int);\nbvisitor w;\nint apply(visitor f);\n"
       "main()\n{\n  apply((visitor)w);\n}\n",
       " : Line #     7 : Banked/Non-Banked Data Mismatch\n : Errors : 1  Warnings : 0\n", {}},
      {"a banked pointer to function cast to a plain one, returned", {"-i"},
       "typedef int (*visitor)(int);\ntypedef int (* banked bvisitor)(int);\nbvisitor w;\n"
       "visitor pick(void)\n{\n  return (visitor)w;\n}\n",
       " : Line #     6 : Banked/Non-Banked Data Mismatch\n : Errors : 1  Warnings : 0\n", {}},
      {"a banked pointer to function cast to a void pointer", {"-ms"},
       "typedef int (* banked bvisitor)(int);\nbvisitor w;\nvoid *p;\nmain()\n{\n  p = (void *)w;\n}\n",
       " : Line #     6 : Banked/Non-Banked Data Mismatch\n : Errors : 1  Warnings : 0\n", {}},
      {"a banked function cast to a void pointer", {"-i"},
       "banked int twice(int x) { return x + x; }\nvoid *p;\nmain()\n{\n  p = (void *)twice;\n}\n",
       " : Line #     5 : Banked/Non-Banked Data Mismatch\n : Errors : 1  Warnings : 0\n", {}},
      // Under large data with -i a void pointer has two bytes: a function declared banked (one
      // returning a pointer too) is refused as under -i (it went as a function of the common
      // code, its bank lost, and a call back through it crashed), in a statement, as an
      // argument and as an initializer; a function of the common code goes as its two bytes.
      // Where the void pointer has three bytes (-md) the banked function keeps its bank entry's
      // bytes (it was given the common bank), and a function of the common code, one returning
      // a pointer too, the common bank.
      {"a banked function cast to a void pointer", {"-md", "-i"},
       "banked int twice(int x) { return x + x; }\nvoid *p;\nmain()\n{\n  p = (void *)twice;\n}\n",
       " : Line #     5 : Banked/Non-Banked Data Mismatch\n : Errors : 1  Warnings : 0\n", {}},
      {"a banked function returning a pointer cast to a void pointer", {"-md", "-i"},
       "banked char *name_of(int x) { return x ? \"a\" : \"b\"; }\nvoid *p;\nmain()\n{\n  p = (void *)name_of;\n}\n",
       " : Line #     5 : Banked/Non-Banked Data Mismatch\n : Errors : 1  Warnings : 0\n", {}},
      {"a banked function cast to a void pointer, passed", {"-md", "-i"},
       "banked int twice(int x) { return x + x; }\nint keep(void *p);\nmain()\n{\n  keep((void *)twice);\n}\n",
       " : Line #     5 : Banked/Non-Banked Data Mismatch\n : Errors : 1  Warnings : 0\n", {}},
      {"a banked function cast to a void pointer as its value", {"-md", "-i"},
       "banked int twice(int x) { return x + x; }\nvoid *p = (void *)twice;\nmain()\n{\n}\n",
       " : Line #     2 : Banked/Non-Banked Data Mismatch\n : Errors : 1  Warnings : 0\n", {}},
      {"a function of the common code cast to a void pointer", {"-md", "-i"},
       "int twice(int x) { return x + x; }\nvoid *p;\nmain()\n{\n  p = (void *)twice;\n}\n", "",
       {"operand \"_twice\"", "ld_oper1_addr mod=0x07"}},
      {"a banked function cast to a three-byte void pointer", {"-md"},
       "banked int twice(int x) { return x + x; }\nvoid *p;\nmain()\n{\n  p = (void *)twice;\n}\n", "",
       {"operand \"_twice\"", "ld_oper1_addr mod=0x0a", "operand \"_p\""}},
      {"a function of the common code cast to a three-byte void pointer", {"-md"},
       "int twice(int x) { return x + x; }\nvoid *p;\nmain()\n{\n  p = (void *)twice;\n}\n", "",
       {"operand \"_twice\"", "ld_oper1_addr mod=0x07", "operand \"_p\""}},
      {"a function returning a pointer cast to a three-byte void pointer", {"-md"},
       "char *name_of(int x) { return x ? \"a\" : \"b\"; }\nvoid *p;\nmain()\n{\n  p = (void *)name_of;\n}\n", "",
       {"operand \"_name_of\"", "ld_oper1_addr mod=0x07", "operand \"_p\""}},
      {"a banked pointer to function cast to a three-byte void pointer", {"-md"},
       "typedef int (* banked bvisitor)(int);\nbvisitor w;\nvoid *p;\nmain()\n{\n  p = (void *)w;\n}\n", "",
       {"operand \"_w\"", "ld_oper1 mod=0x0a", "st_oper1 mod=0x0a"}},
      {"a banked pointer to function cast to a banked void pointer", {"-ms"},
       "typedef int (* banked bvisitor)(int);\nbvisitor w;\nbanked void *p;\nmain()\n{\n  p = (banked void *)w;\n}\n",
       "", {"operand \"_w\"", "ld_oper1 mod=0x0a", "st_oper1 mod=0x0a"}},
      // A call through an element of a table cast to a pointer to function pointers is the value
      // its function returns, returned at once (it was taken for the table's address, "Function
      // Return Value Size Mismatch"), and a data pointer it returns has the kind of the result's
      // level, not that of the function pointers above it ("Banked/Non-Banked Data Mismatch").
      {"a call through an element of a cast table returned at once", {"-ms"},
       "int (*tab[2])(int);\nint h(void)\n{\n  return ((int (**)(int))tab)[1](2);\n}\n", "",
       {"indirect_funct_call", "function_return mod=0x02", "load_function_return_value mod=0x02"}},
      {"a call through the first element of a cast table returned at once", {"-ms"},
       "long (*tab[2])(int);\nlong h(void)\n{\n  return (*(long (**)(int))tab)(2);\n}\n", "",
       {"indirect_funct_call", "function_return mod=0x03", "load_function_return_value mod=0x03"}},
      {"a data pointer returned by a call through a cast table", {"-md"},
       "char *(*ops[1])(int);\nchar *h(int n)\n{\n  return ((char *(**)(int))ops)[0](n);\n}\n", "",
       {"indirect_funct_call", "load_function_return_value mod=0x07"}},
      {"a data pointer returned by a call through a cast table", {"-mc"},
       "char *(*ops[1])(int);\nchar *h(int n)\n{\n  return ((char *(**)(int))ops)[0](n);\n}\n", "",
       {"load_function_return_value mod=0x07"}},
      {"a function cast to a void pointer", {"-mc"},
       "int twice(int x) { return x + x; }\nvoid *p;\nmain()\n{\n  p = (void *)twice;\n}\n",
       " : Line #     5 : Banked/Non-Banked Data Mismatch\n : Errors : 1  Warnings : 0\n", {}},
      {"a table of function pointers given to a void pointer", {"-ms"},
       "typedef int (*getter)(void);\ngetter tab[2];\nvoid *vp;\nmain()\n{\n  vp = tab;\n}\n", "", {}},
      {"a table of function pointers given to a void pointer argument", {"-md"},
       "typedef int (*getter)(void);\ngetter tab[2];\nvoid keep(void *p);\nmain()\n{\n  keep(tab);\n}\n", "", {}},
      {"a table of function pointers in a bank given to a void pointer", {"-mc"},
       "typedef int (*getter)(void);\ngetter tab[2];\nvoid *vp;\nmain()\n{\n  vp = tab;\n}\n",
       " : Line #     6 : Banked/Non-Banked Data Mismatch\n : Errors : 1  Warnings : 0\n", {}},
      {"a function in banked code as a void pointer's value", {"-mc"},
       "int get(void) { return 7; }\nvoid *vp = (void *)get;\nmain()\n{\n}\n",
       " : Line #     2 : Banked/Non-Banked Data Mismatch\n : Errors : 1  Warnings : 0\n", {}},
      // The cast is refused before it meets the object: a banked pointer given it at file
      // level, static in a function or in a block is refused as the assignment is (the file-level
      // and static ones were accepted); cast to the banked pointer the function keeps its bank.
      {"a function cast to a void pointer as a banked pointer's value", {"-mc"},
       "int get(void) { return 7; }\nbanked void *bp = (void *)get;\nmain()\n{\n}\n",
       " : Line #     2 : Banked/Non-Banked Data Mismatch\n : Errors : 1  Warnings : 0\n", {}},
      {"a function cast to a void pointer as a static banked pointer's value", {"-mc"},
       "int get(void) { return 7; }\nmain()\n{\n  static banked void *sp = (void *)get;\n}\n",
       " : Line #     4 : Banked/Non-Banked Data Mismatch\n : Errors : 1  Warnings : 0\n", {}},
      {"a function cast to a void pointer as a local banked pointer's value", {"-mc"},
       "int get(void) { return 7; }\nmain()\n{\n  banked void *lp = (void *)get;\n}\n",
       " : Line #     4 : Banked/Non-Banked Data Mismatch\n : Errors : 1  Warnings : 0\n", {}},
      {"a function cast to a banked void pointer as a banked pointer's value", {"-mc"},
       "int get(void) { return 7; }\nbanked void *bp = (banked void *)get;\nmain()\n{\n}\n", "",
       {"define_banked_init_storage mod=0x0a \"_bp\" \"_get\""}},
      // sizeof of such a cast where a constant is needed is refused as the cast is in a
      // statement (it was measured as a two-byte pointer).
      {"sizeof a function cast to a char pointer as a dimension", {"-mc"},
       "int twice(int x) { return x + x; }\nchar a[sizeof((char *)twice)];\nmain()\n{\n}\n",
       " : Line #     2 : Banked/Non-Banked Data Mismatch\n : Errors : 1  Warnings : 0\n", {}},
      {"sizeof a function cast to a char pointer as a static object's value", {"-mc"},
       "int twice(int x) { return x + x; }\nunsigned n = sizeof((char *)twice);\nmain()\n{\n}\n",
       " : Line #     2 : Banked/Non-Banked Data Mismatch\n : Errors : 1  Warnings : 0\n", {}},
      {"sizeof a function cast to a char pointer as a case label", {"-mc"},
       "int twice(int x) { return x + x; }\nmain()\n{\n  int k;\n  k = 2;\n  switch (k) {\n"
       "  case sizeof((char *)twice): k = 0;\n  }\n}\n",
       " : Line #     7 : Banked/Non-Banked Data Mismatch\n : Errors : 1  Warnings : 0\n", {}},
      {"sizeof a pointer to function's value cast to a void pointer as a dimension", {"-mc"},
       "int (*fp)(int);\nchar a[sizeof((void *)fp) + 1];\nmain()\n{\n}\n",
       " : Line #     2 : Banked/Non-Banked Data Mismatch\n : Errors : 1  Warnings : 0\n", {}},
      {"sizeof a function cast to a banked pointer or a pointer to function pointers as a dimension", {"-mc"},
       "int twice(int x) { return x + x; }\nchar a[sizeof((banked char *)twice) + sizeof((int (**)(int))twice)];\n"
       "main()\n{\n}\n", "", {"uninit_block mod=0x01 \"_a\" dim=6"}},
      {"sizeof a function cast to a char pointer with three bytes as a dimension", {"-ml"},
       "int twice(int x) { return x + x; }\nchar a[sizeof((char *)twice)];\nmain()\n{\n}\n", "",
       {"banked_uninit_block mod=0x01 \"_a\" dim=3"}},
      {"a function in banked code as a three-byte void pointer's value", {"-ml"},
       "int get(void) { return 7; }\nvoid *vp = (void *)get;\nmain()\n{\n}\n", "",
       {"define_banked_init_storage mod=0x0a \"_vp\" \"_get\""}},
      {"an array in page zero cast to a banked pointer", {"-i"},
       "char buf[4];\nmain()\n{\n  banked char *c;\n  c = (banked char *)buf;\n}\n", "",
       {"ld_oper1_immed mod=0x0a", "operand \"_buf\"", "ld_oper1_addr mod=0x07"}},
      {"an array in page zero cast to a banked pointer", {"-md", "-i"},
       "char buf[4];\nmain()\n{\n  banked char *c;\n  c = (banked char *)buf;\n}\n", "",
       {"ld_oper1_immed mod=0x0a", "operand \"_buf\"", "ld_oper1_addr mod=0x07"}},
      // Under large data with -i a plain pointer has two bytes: its value is widened as a
      // two-byte pointer's is where plain pointers have two bytes (was refused).
      {"a two-byte pointer's value cast to a banked pointer", {"-md", "-i"},
       "char buf[4];\nmain()\n{\n  char *p;\n  banked char *c;\n  p = buf;\n  c = (banked char *)p;\n}\n", "",
       {"ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07", "st_oper1 mod=0x0a"}},
      {"a two-byte pointer's value cast to a banked pointer", {"-ms"},
       "char buf[4];\nmain()\n{\n  char *p;\n  banked char *c;\n  p = buf;\n  c = (banked char *)p;\n}\n", "",
       {"ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07", "st_oper1 mod=0x0a"}},
      // Under large data with -i a cast without a kind word names the model's two-byte pointer:
      // the value keeps its two bytes and its levels (a constant was made banked and a pointer's
      // value widened, then refused by a plain pointer, and a pointer to arrays lost its rows).
      {"a constant cast to a structure pointer, a member's element address", {"-md", "-i"},
       "struct uart { unsigned char data; unsigned baud; };\nstruct chip { struct uart port[2]; long ticks; };\n"
       "main()\n{\n  struct uart *u;\n  u = &((struct chip *)0xC100)->port[1];\n}\n", "",
       {"operand \"49408+0\"", "element_store_45 mod=0x07", "element_addr_9b mod=0x02", "ld_oper1 mod=0x07",
        "st_oper1 mod=0x02"}},
      {"a void pointer cast to a structure pointer, its array member", {"-md", "-i"},
       "struct part { char code[6]; int stock; };\nchar *code_of(void *a)\n{\n  char *x = ((struct part *)a)->code;\n"
       "  return x;\n}\n", "",
       {"element_load_47 mod=0x07", "st_oper1 mod=0x02", "ld_oper1 mod=0x07", "load_function_return_value mod=0x07"}},
      // A plain pointer's value widened by a cast to a banked pointer to arrays keeps the rows
      // (it lost them, and the assignment was refused "Operands Have Different Levels of
      // Indirection").
      {"a plain pointer's value cast to a banked pointer to arrays", {"-ms"},
       "char buf[12];\nchar *cp;\nmain()\n{\n  banked char (*p)[4];\n  cp = buf + 4;\n  p = (banked char (*)[4])cp;\n"
       "  p[1][2] = 3;\n}\n", "",
       {"ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07", "st_oper1 mod=0x0a"}},
      // A word behind the star names the pointer to arrays as one before the type does.
      {"a plain pointer's value cast to a pointer to arrays with a word behind the star", {"-ms"},
       "char buf[12];\nchar *cp;\nmain()\n{\n  char (* banked p)[4];\n  cp = buf + 4;\n  p = (char (* banked)[4])cp;\n"
       "  p[1][2] = 3;\n}\n", "",
       {"ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07", "st_oper1 mod=0x0a"}},
      {"a plain pointer's value cast to a pointer to arrays", {"-md", "-i"},
       "char buf[12];\nchar *cp;\nmain()\n{\n  char (*p)[4];\n  cp = buf + 4;\n  p = (char (*)[4])cp;\n}\n", "",
       {"operand \"_cp\"", "ld_oper1 mod=0x07", "st_oper1 mod=0x02"}},
      // A table of pointers to arrays cast to a pointer to pointers to arrays is the table's
      // address, not its first element.
      {"a table of pointers to arrays cast to a pointer to pointers to arrays", {"-ms"},
       "int (*rows[2])[3];\nmain()\n{\n  int (**rp)[3];\n  rp = (int (**)[3])rows;\n}\n", "",
       {"operand \"_rows\"", "ld_oper1_addr mod=0x07"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + c.options.front());
    const Listed l = listed_run(c.input, c.options);
    EXPECT_EQ(l.exit_code, c.out[0] == '\0' ? 0 : 1);
    EXPECT_EQ(l.out, c.out);
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
  }
}

// A level written above a type name of a pointer to arrays in a cast or sizeof ("(brow *)",
// "(row *)"): the model's plain pointer to pointers to those rows, banked ones for a type name
// of a banked pointer to arrays; sizeof measures each level, in a constant expression too, and
// a store through the cast meets the inner level's kind. An array cast to a pointer to rows
// (written out, through a type name of a row or of a pointer to rows, with a kind word at its
// level) measures as that pointer, not as the rows it has no size of.
TEST(BankedCasts, LevelsAboveTypeNamesOfPointersToRows) {
  const std::string grid_fetchers =
      "int grid[3][4];\nint (*row_at(int k))[4] { return &grid[k]; }\nint *cell_at(int k) { return &grid[k][0]; }\n";
  const std::string head =
      "typedef unsigned char (*row)[4];\ntypedef banked unsigned char (*brow)[4];\nbanked unsigned char bg[2][4];\n"
      "void *vp;\nint n;\n";
  const struct {
    std::string what, option, text, out;
    std::vector<std::string> lines;
  } cases[] = {
      {"sizeof of a level above a banked pointer to rows", "-ms", "main()\n{\n  n = sizeof(brow *);\n}\n", "",
       {"operand \"2\"", "operand \"_n\""}},
      {"sizeof of a level above a banked pointer to rows", "-md", "main()\n{\n  n = sizeof(brow *);\n}\n", "",
       {"operand \"3\"", "operand \"_n\""}},
      {"sizeof of a level above a pointer to rows", "-ms", "main()\n{\n  n = sizeof(row *);\n}\n", "",
       {"operand \"2\"", "operand \"_n\""}},
      {"sizeof of the banked pointers to rows it points to", "-ms", "main()\n{\n  n = sizeof(*(brow *)vp);\n}\n", "",
       {"operand \"3\"", "operand \"_n\""}},
      {"sizeof of the pointers to rows it points to", "-ms", "main()\n{\n  n = sizeof(*(row *)vp);\n}\n", "",
       {"operand \"2\"", "operand \"_n\""}},
      {"sizeof of the row they point to", "-ms", "main()\n{\n  n = sizeof(**(brow *)vp);\n}\n", "",
       {"operand \"4\"", "operand \"_n\""}},
      {"sizeof(brow *) and sizeof(row *) as a dimension", "-ms", "char a[sizeof(brow *) + sizeof(row *)];\n", "",
       {"uninit_block mod=0x01 \"_a\" dim=4"}},
      {"a banked table's row stored through a pointer to banked pointers to rows", "-ms",
       "main()\n{\n  *(brow *)vp = bg;\n}\n", "", {}},
      // A word behind the star names the pointer the cast makes, as before the type name.
      {"sizeof of the banked pointers to rows a banked level above reaches", "-ms",
       "main()\n{\n  n = sizeof(*(brow * banked)vp);\n}\n", "", {"operand \"3\"", "operand \"_n\""}},
      {"a banked table's row stored through a banked pointer to banked pointers to rows", "-ms",
       "main()\n{\n  *(brow * banked)vp = bg;\n}\n", "", {}},
      {"a call through a banked pointer to banked function pointers", "-ms",
       "typedef banked int (*bhandler)(int);\nmain()\n{\n  n = (*(bhandler * far)vp)(1);\n}\n", "",
       {"indirect_banked_funct_call", "operand \"_n\""}},
      {"a banked table's row stored through a pointer to plain pointers to rows", "-ms",
       "main()\n{\n  *(row *)vp = bg;\n}\n", " : Line #     8 : Banked/Non-Banked Data Mismatch\n : Errors : 1  Warnings : 0\n",
       {}},
      {"an array cast to a pointer to rows of a type name", "-ms",
       "typedef int step[4];\nint table[8];\nmain()\n{\n  n = sizeof((step *)table);\n}\n", "",
       {"operand \"2\"", "operand \"_n\""}},
      {"an array cast to a pointer to rows of a type name", "-md",
       "typedef int step[4];\nint table[8];\nmain()\n{\n  n = sizeof((step *)table);\n}\n", "",
       {"operand \"3\"", "operand \"_n\""}},
      {"an array cast to a pointer to rows written out", "-ms",
       "char buf[8];\nmain()\n{\n  n = sizeof((int (*)[4])buf);\n}\n", "", {"operand \"2\"", "operand \"_n\""}},
      {"an array cast to a banked pointer to rows", "-ms",
       "char buf[8];\nmain()\n{\n  n = sizeof((int (* banked)[4])buf);\n}\n", "",
       {"operand \"3\"", "operand \"_n\""}},
      {"an array cast to a banked pointer to rows of a type name", "-ms",
       "typedef int step[4];\nint table[8];\nmain()\n{\n  n = sizeof((step * banked)table);\n}\n", "",
       {"operand \"3\"", "operand \"_n\""}},
      {"an array cast to a near pointer to rows", "-md",
       "char buf[8];\nmain()\n{\n  n = sizeof((int (* near)[4])buf);\n}\n", "",
       {"operand \"2\"", "operand \"_n\""}},
      {"a banked array cast to a banked pointer to rows", "-ms",
       "main()\n{\n  n = sizeof((unsigned char (* banked)[2])bg);\n}\n", "", {"operand \"3\"", "operand \"_n\""}},
      {"an array cast to a type name of a pointer to rows", "-ms",
       "int table[8];\nmain()\n{\n  n = sizeof((row)table) + sizeof((brow)table);\n}\n", "",
       {"operand \"5\"", "operand \"_n\""}},
      {"an array cast to a level above a type name of a pointer to rows", "-ms",
       "int table[8];\nmain()\n{\n  n = sizeof((row *)table);\n}\n", "", {"operand \"2\"", "operand \"_n\""}},
      {"an array of two dimensions cast to a pointer to rows of two", "-ms",
       "char grid[2][4];\nmain()\n{\n  n = sizeof((char (*)[2][4])grid);\n}\n", "",
       {"operand \"2\"", "operand \"_n\""}},
      {"an array cast to a pointer to function pointers", "-ms",
       "typedef int (*fn)(int);\nint table[8];\nmain()\n{\n  n = sizeof((fn *)table);\n}\n", "",
       {"operand \"2\"", "operand \"_n\""}},
      {"an array cast to a pointer to function pointers under banked code", "-mc",
       "typedef int (*fn)(int);\nint table[8];\nmain()\n{\n  n = sizeof((fn *)table);\n}\n", "",
       {"operand \"3\"", "operand \"_n\""}},
      // A near word behind the last star of a pointer to function pointers names its own level.
      {"an array cast to a near pointer to function pointers under banked code", "-mc",
       "typedef int (*fn)(int);\nint table[8];\nmain()\n{\n  n = sizeof((fn * near)table);\n}\n", "",
       {"operand \"2\"", "operand \"_n\""}},
      {"a void pointer cast to a near pointer to function pointers written out", "-b",
       "main()\n{\n  n = sizeof((int (** near)(int))vp);\n}\n", "", {"operand \"2\"", "operand \"_n\""}},
      {"a near pointer to function pointers read through", "-md",
       "typedef int (*fn)(int);\nmain()\n{\n  n = ((fn * near)vp)[1](3);\n}\n", "", {"operand \"_n\""}},
      {"a void pointer cast to a banked pointer to rows", "-ms",
       "main()\n{\n  n = sizeof((unsigned char (* banked)[4])vp);\n}\n", "", {"operand \"3\"", "operand \"_n\""}},
      {"a void pointer cast to a pointer to rows of a type name", "-md",
       "typedef int step[4];\nmain()\n{\n  n = sizeof((step *)vp);\n}\n", "", {"operand \"3\"", "operand \"_n\""}},
      {"an array of structures cast to a banked pointer to rows of them", "-ms",
       "struct cell { char k, m; } cs[4];\nmain()\n{\n  n = sizeof((struct cell (* banked)[2])cs);\n}\n", "",
       {"operand \"3\"", "operand \"_n\""}},
      {"an array of structures cast to a near pointer to rows of them", "-b",
       "struct cell { char k, m; } cs[4];\nmain()\n{\n  n = sizeof((struct cell (* near)[2])cs);\n}\n", "",
       {"operand \"2\"", "operand \"_n\""}},
      // A kind word behind the last of two stars names the pointer's own level ("(** banked)[4]"),
      // as it is written for a level above a type name of a pointer to rows ("row * banked").
      {"sizeof of a banked level above a pointer to rows", "-ms", "main()\n{\n  n = sizeof(row * banked);\n}\n", "",
       {"operand \"3\"", "operand \"_n\""}},
      {"a void pointer cast to a banked level above a pointer to rows", "-ms",
       "main()\n{\n  n = sizeof((row * banked)vp);\n}\n", "", {"operand \"3\"", "operand \"_n\""}},
      {"a void pointer cast to a near level above a pointer to rows", "-md",
       "main()\n{\n  n = sizeof((row * near)vp);\n}\n", "", {"operand \"2\"", "operand \"_n\""}},
      {"sizeof of a pointer to pointers to rows, its word behind the last star", "-ms",
       "main()\n{\n  n = sizeof(int (** banked)[4]) + sizeof(int (* near * banked)[4]);\n}\n", "",
       {"operand \"6\"", "operand \"_n\""}},
      {"a void pointer cast to a banked pointer to pointers to rows of a type name", "-ms",
       "typedef int step[4];\nmain()\n{\n  n = sizeof((step ** banked)vp);\n}\n", "",
       {"operand \"3\"", "operand \"_n\""}},
      {"a banked level above a pointer to rows, read through", "-ms",
       "main()\n{\n  n = ((row * banked)vp)[1][0][2];\n}\n", "",
       {"ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07", "st_oper1 mod=0x0a", "element_load_47 mod=0x07", "operand \"_n\""}},
      {"sizeof(row * banked) and a cast to it as a dimension", "-md",
       "char a[sizeof(row * banked) + sizeof((int (** near)[4])vp)];\n", "", {"banked_uninit_block mod=0x01 \"_a\" dim=5"}},
      // A pointer to rows of function pointers: its value steps by their rows, whose elements
      // are called.
      {"the row a void pointer cast to a pointer to rows of function pointers reaches", "-ms",
       "main()\n{\n  n = sizeof(*(int (*(*)[3])(int))vp) + sizeof((int (*(*)[3])(int))vp);\n}\n", "",
       {"operand \"8\"", "operand \"_n\""}},
      {"a function pointer of such a row called", "-ms",
       "main()\n{\n  n = (*(int (*(*)[3])(int))vp)[1](4) + ((int (*(*)[3])(int))vp)[1][2](5);\n}\n", "",
       {"indirect_funct_call", "operand \"6\"", "indirect_funct_call", "operand \"_n\""}},
      // Parentheses around the whole declarator only wrap it.
      {"a void pointer cast to a pointer to rows of pointers in parentheses", "-ms",
       "main()\n{\n  n = sizeof(*(int (*(*)[4]))vp) + sizeof(*(int *(*)[4])vp);\n}\n", "",
       {"operand \"16\"", "operand \"_n\""}},
      // A pointer to functions returning a pointer to rows: a call through it leaves the rows,
      // as through one declared so.
      {"the row a call through a void pointer cast to a pointer to functions returning rows reaches", "-ms",
       "main()\n{\n  n = sizeof(*((int (*(*)(int))[4])vp)(1)) + sizeof(int (*(*)(int))[4]);\n}\n", "",
       {"operand \"10\"", "operand \"_n\""}},
      {"an element of such a row", "-ms", "main()\n{\n  n = ((int (*(*)(int))[4])vp)(1)[2][3];\n}\n", "",
       {"indirect_funct_call", "operand \"16\"", "element_addr_9b mod=0x02", "operand \"6\"", "operand \"_n\""}},
      {"sizeof of a pointer to functions returning rows, its code banked", "-mc",
       "main()\n{\n  n = sizeof(int (*(*)(int))[4]) + sizeof((int (*(*)(int))[4])vp);\n}\n", "",
       {"operand \"6\"", "operand \"_n\""}},
      // One to functions returning a pointer to rows of function pointers: the row's elements
      // are called.
      {"a function pointer of the row a call through such a cast leaves, called", "-ms",
       "main()\n{\n  n = ((int (*(*(*)(int))[2])(int))vp)(0)[1][0](3) + sizeof(*((int (*(*(*)(int))[2])(int))vp)(0));\n}\n",
       "", {"indirect_funct_call", "indirect_funct_call", "operand \"4\"", "operand \"_n\""}},
      // A function named and cast to a pointer to functions of another row shape takes the
      // cast's shape: what a call leaves is indexed as the type's result.
      {"a function returning rows cast to a pointer to functions returning a pointer", "-ms",
       grid_fetchers + "main()\n{\n  int *(*cell)(int);\n  cell = (int *(*)(int))row_at;\n  n = cell(1)[2];\n}\n",
       "", {"indirect_funct_call", "operand \"4\"", "operand \"_n\""}},
      {"a function returning rows cast to its own type", "-ms",
       grid_fetchers + "main()\n{\n  int (*(*fetch)(int))[4];\n  fetch = (int (*(*)(int))[4])row_at;\n}\n", "", {}},
      {"a function returning a pointer cast to a pointer to functions returning rows", "-ms",
       grid_fetchers + "main()\n{\n  int (*(*fetch)(int))[4];\n  fetch = (int (*(*)(int))[4])cell_at;\n}\n", "", {}},
      {"a call of such a cast indexed down to the rows", "-md",
       grid_fetchers + "main()\n{\n  n = ((int (*(*)(int))[4])cell_at)(1)[2][3];\n}\n", "",
       {"operand \"16\"", "operand \"6\"", "operand \"_n\""}},
      {"a function returning rows cast so and given as an argument", "-md",
       grid_fetchers + "int sum(int *(*)(int));\nmain()\n{\n  n = sum((int *(*)(int))row_at);\n}\n", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what + " " + c.option);
    const Listed l = listed_run(head + c.text, {c.option});
    EXPECT_EQ(l.exit_code, c.out.empty() ? 0 : 1);
    EXPECT_EQ(l.out, c.out);
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
  }
}

}  // namespace

// A type name that stands for a near or far pointer is read in a cast or a sizeof of an
// expression as its declaration reads: its kind word names its own pointer.
TEST(BankedCasts, TypeNamesOfNearAndFarPointersInExpressions) {
  const std::string head = "typedef near char *nstr;\ntypedef far char *fstr;\nchar buf[4];\n";
  const struct {
    const char* what;
    const char* option;
    const char* body;
    std::vector<std::string> lines;
  } cases[] = {
      {"sizeof of a near pointer's type name", "-md", "  int n;\n  n = sizeof(nstr);\n", {"operand \"2\""}},
      {"sizeof of a far pointer's type name", "-ms", "  int n;\n  n = sizeof(fstr);\n", {"operand \"3\""}},
      {"a cast to a near pointer's type name", "-md", "  nstr p, q;\n  q = 0;\n  p = (nstr)q;\n",
       {"st_immed mod=0x02", "st_oper1 mod=0x02"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + c.option);
    const Listed l = listed_run(head + "main()\n{\n" + c.body + "}\n", {c.option});
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
  }
}

// A kind word behind a star of a cast's or sizeof's type name names the pointer that star makes,
// as in a declaration: behind the last one the type's own level, behind another the pointers
// it points to; a type name of a banked or near pointer with a level written above it names
// that inner level. A store through the cast meets the level's kind, sizeof measures it, in a
// constant expression too.
TEST(BankedCasts, KindWordsBehindTheStarsOfTypeNames) {
  const std::string head = "typedef banked void *bptr;\ntypedef banked char *bstr;\ntypedef near char *nstr;\n"
                           "banked char bt[4];\nchar ct[4];\nvoid *vp;\nbanked void *bvp;\nint n;\n";
  const struct {
    const char* what;
    const char* option;
    const char* text;  // file level, then the body of main
    const char* out;
    std::vector<std::string> lines;
  } cases[] = {
      {"a banked address stored through a pointer to banked pointers", "-ms",
       "main()\n{\n  *(char * banked *)vp = bt;\n}\n", "", {}},
      {"the same through a type name of a banked pointer", "-ms", "main()\n{\n  *(bstr *)vp = bt;\n}\n", "", {}},
      {"a banked address stored through a pointer to plain pointers", "-ms",
       "main()\n{\n  *(char **)vp = bt;\n}\n",
       " : Line #    11 : Banked/Non-Banked Data Mismatch\n : Errors : 1  Warnings : 0\n", {}},
      {"a banked pointer over banked pointers, its word behind the type name", "-ms",
       "main()\n{\n  *(bptr banked *)bvp = bt;\n}\n", "", {}},
      {"a banked pointer over banked pointers, its word before the type name", "-ms",
       "main()\n{\n  *(banked bptr *)bvp = bt;\n}\n", "", {}},
      {"sizeof of a plain pointer to banked pointers", "-ms", "main()\n{\n  n = sizeof(char * banked *);\n}\n", "",
       {"operand \"2\"", "operand \"_n\""}},
      {"sizeof of a type name with a level above a banked pointer", "-ms",
       "main()\n{\n  n = sizeof(bstr *);\n}\n", "", {"operand \"2\"", "operand \"_n\""}},
      {"sizeof of a pointer whose word stands behind its star", "-ms",
       "main()\n{\n  n = sizeof(char * banked);\n}\n", "", {"operand \"3\"", "operand \"_n\""}},
      {"sizeof of a type name with a level above a near pointer", "-md",
       "main()\n{\n  n = sizeof(nstr *);\n}\n", "", {"operand \"3\"", "operand \"_n\""}},
      {"the near pointers such a type points to", "-md", "main()\n{\n  n = sizeof(*(nstr *)vp);\n}\n", "",
       {"operand \"2\"", "operand \"_n\""}},
      {"sizeof(bstr *) as a dimension", "-ms", "char a[sizeof(bstr *) * 2];\nmain()\n{\n}\n", "",
       {"uninit_block mod=0x01 \"_a\" dim=4"}},
      {"sizeof(char * banked *) and sizeof(char * banked) as a dimension", "-ms",
       "char a[sizeof(char * banked *) + sizeof(char * banked)];\nmain()\n{\n}\n", "",
       {"uninit_block mod=0x01 \"_a\" dim=5"}},
      {"sizeof(nstr *) as a dimension", "-b", "char a[sizeof(nstr *)];\nmain()\n{\n}\n", "",
       {"banked_uninit_block mod=0x01 \"_a\" dim=3"}},
      {"a banked address stored through a pointer to far pointers", "-ms",
       "main()\n{\n  *(char * far *)vp = bt;\n}\n", "", {}},
      {"sizeof of the far pointers a type name points to", "-ms", "main()\n{\n  n = sizeof(*(char * far *)vp);\n}\n",
       "", {"operand \"3\"", "operand \"_n\""}},
      {"sizeof of the pointers behind a middle star", "-ms",
       "main()\n{\n  n = sizeof(*(char ** banked *)vp);\n}\n", "", {"operand \"3\"", "operand \"_n\""}},
      {"sizeof of the pointers below those", "-ms", "main()\n{\n  n = sizeof(**(char ** banked *)vp);\n}\n", "",
       {"operand \"2\"", "operand \"_n\""}},
      {"sizeof of near pointers behind a middle star", "-b",
       "main()\n{\n  n = sizeof(*(char ** near *)vp);\n}\n", "", {"operand \"2\"", "operand \"_n\""}},
      {"sizeof of a near pointer over near pointers", "-md", "main()\n{\n  n = sizeof(near nstr *);\n}\n", "",
       {"operand \"2\"", "operand \"_n\""}},
      // (A word after a structure's tag names the pointer, as one before the type does.)
      {"sizeof of a far structure pointer, its word after the tag", "-ms",
       "struct tag { char k; };\nmain()\n{\n  n = sizeof(struct tag far *);\n}\n", "",
       {"operand \"3\"", "operand \"_n\""}},
      {"sizeof of a near structure pointer, its word after the tag", "-md",
       "struct tag { char k; };\nmain()\n{\n  n = sizeof(struct tag const near *);\n}\n", "",
       {"operand \"2\"", "operand \"_n\""}},
      // Under -b a near pointer to const data is the model's banked pointer, as an object
      // declared so is, whichever way its words stand.
      {"sizeof of a near structure pointer to const under -b", "-b",
       "struct tag { char k; };\nmain()\n{\n  n = sizeof(struct tag const near *);\n}\n", "",
       {"operand \"3\"", "operand \"_n\""}},
      {"sizeof of a near pointer to const under -b", "-b", "main()\n{\n  n = sizeof(near const char *);\n}\n", "",
       {"operand \"3\"", "operand \"_n\""}},
      {"sizeof of a near pointer to a const structure under -b", "-b",
       "struct tag { char k; };\nmain()\n{\n  n = sizeof(near const struct tag *);\n}\n", "",
       {"operand \"3\"", "operand \"_n\""}},
      {"sizeof of a cast to a near pointer to const under -b", "-b",
       "main()\n{\n  n = sizeof((near char const *)vp);\n}\n", "", {"operand \"3\"", "operand \"_n\""}},
      {"sizeof of a near pointer to const under -md", "-md", "main()\n{\n  n = sizeof(near const char *);\n}\n", "",
       {"operand \"2\"", "operand \"_n\""}},
      // So is one whose word stands behind the star, measured, cast and as a dimension.
      {"sizeof of a near pointer to const, its word behind the star, under -b", "-b",
       "main()\n{\n  n = sizeof(const char * near);\n}\n", "", {"operand \"3\"", "operand \"_n\""}},
      {"sizeof of a cast to a near pointer to const, its word behind the star, under -b", "-b",
       "main()\n{\n  n = sizeof((const char * near)vp);\n}\n", "", {"operand \"3\"", "operand \"_n\""}},
      {"sizeof of a near pointer to const, its word behind the star, under -md", "-md",
       "main()\n{\n  n = sizeof(const char * near);\n}\n", "", {"operand \"2\"", "operand \"_n\""}},
      {"sizeof of near pointers to const as a dimension under -b", "-b",
       "char a[sizeof(const char * near) + sizeof(near const char *)];\nmain()\n{\n}\n", "",
       {"banked_uninit_block mod=0x01 \"_a\" dim=6"}},
      {"sizeof of near pointers to const as a dimension under -md", "-md",
       "char a[sizeof(const char * near) + sizeof(near const char *)];\nmain()\n{\n}\n", "",
       {"banked_uninit_block mod=0x01 \"_a\" dim=4"}},
      // A qualifier behind a star of a pointer to function's group qualifies that pointer, before
      // or after its kind word (it was "Missing Right Parenthesis").
      {"sizeof of a pointer to function with a qualifier behind its star", "-ms",
       "main()\n{\n  n = sizeof(int (* const)(int));\n}\n", "", {"operand \"2\"", "operand \"_n\""}},
      {"sizeof of a pointer to function with a qualifier behind its star", "-mc",
       "main()\n{\n  n = sizeof(int (* volatile)(int));\n}\n", "", {"operand \"3\"", "operand \"_n\""}},
      {"sizeof of a far pointer to function with a qualifier after its word", "-ms",
       "main()\n{\n  n = sizeof(int (* far const)(int));\n}\n", "", {"operand \"3\"", "operand \"_n\""}},
      {"sizeof of pointers to function with qualifiers as a dimension", "-ms",
       "char a[sizeof(int (* const banked)(int)) + sizeof(int (* const * const)(int))];\nmain()\n{\n}\n", "",
       {"uninit_block mod=0x01 \"_a\" dim=5"}},
      {"a function called through a cast with a qualifier behind its star", "-ms",
       "int twice(int x) { return x + x; }\nmain()\n{\n  n = ((int (* const)(int))twice)(2);\n}\n", "",
       {"operand \"_twice\"", "operand \"_n\""}},
      {"a banked value cast to a structure pointer with its word after the tag", "-ms",
       "struct tag { char k; };\nstruct tag far *sp;\nmain()\n{\n  sp = (struct tag far *)bvp;\n"
       "  sp = (struct tag banked *)bvp;\n}\n",
       "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + c.option);
    const Listed l = listed_run(head + c.text, {c.option});
    EXPECT_EQ(l.exit_code, c.out[0] == '\0' ? 0 : 1);
    EXPECT_EQ(l.out, c.out);
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
  }
}
