// Where pointers of two kinds meet in a program: a banked array, address or pointer given to a
// two-byte pointer is refused where it is assigned, initialised, passed or returned, an address
// of common memory goes as two bytes, declarations of one function must agree on the kinds, a
// typedef of a banked pointer makes a function return one, a cast widens a plain value, and a
// choice, a compare or a difference between a banked pointer and a two-byte one takes the
// three-byte kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::Listed;

// A banked array or pointer narrowed to a two-byte pointer loses its bank: refused with the
// message of the place of use, under the models whose plain pointers take two bytes.
TEST(PointerKindMeetings, BankedValuesAreNotNarrowed) {
  const struct {
    const char* what;
    std::string source;
    const char* message;
  } cases[] = {
      {"an array name assigned", "banked unsigned char a0[4];\nunsigned char *plain;\nmain()\n{\n  plain = a0;\n}\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"an array name passed",
       "banked unsigned char a0[4];\nvoid put(unsigned char *p, int i, int v);\nmain()\n{\n  put(a0, 2, 9);\n}\n",
       "Line #     5 : Function Argument #1 Banked Mismatch"},
      {"a banked pointer returned", "banked int *bp;\nint *g(void)\n{\n  return bp;\n}\n",
       "Line #     4 : Banked/Non-Banked Data Mismatch"},
      {"an element's address assigned", "banked int b[4];\nmain()\n{\n  int *p;\n  p = &b[1];\n}\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"an array stepped, assigned", "banked int b[4];\nmain()\n{\n  int *p;\n  p = b + 1;\n}\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"an element's address in a local initializer", "banked int b[4];\nmain()\n{\n  int *p = &b[1];\n}\n",
       "Line #     4 : Banked/Non-Banked Data Mismatch"},
      {"an object's address in a file-level initializer", "banked int bx;\nint *p = &bx;\n",
       "Line #     2 : Banked/Non-Banked Data Mismatch"},
      {"an element's address in a file-level initializer", "banked int b[4];\nint *p = &b[1];\n",
       "Line #     2 : Banked/Non-Banked Data Mismatch"},
      {"an address in a table of pointers", "banked int bx;\nint *tab[2] = { 0, &bx };\n",
       "Line #     2 : Banked/Non-Banked Data Mismatch"},
      // An array member of a banked structure lies in the structure's bank (under -i too).
      {"an array member of a banked structure", "struct sb { int k; char c[4]; };\nbanked struct sb bs;\n"
       "main()\n{\n  char *p;\n  p = bs.c;\n}\n", "Line #     6 : Banked/Non-Banked Data Mismatch"},
      {"an element's address of an array member", "struct sb { int k; char c[4]; };\nbanked struct sb bs;\n"
       "main()\n{\n  char *p;\n  p = &bs.c[1];\n}\n", "Line #     6 : Banked/Non-Banked Data Mismatch"},
      {"an array member in a local initializer", "struct sb { int k; char c[4]; };\nbanked struct sb bs;\n"
       "main()\n{\n  char *p = bs.c;\n}\n", "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"an array member passed", "struct sb { int k; char c[4]; };\nbanked struct sb bs;\nvoid put(char *p);\n"
       "main()\n{\n  put(bs.c);\n}\n", "Line #     6 : Function Argument #1 Banked Mismatch"},
      {"an array member in a choice with a plain pointer", "struct sb { int k; char c[4]; };\nbanked struct sb bs;\n"
       "main()\n{\n  char *p, *q;\n  int c;\n  p = c ? q : bs.c;\n}\n", "Line #     7 : Banked/Non-Banked Data Mismatch"},
      // So does a table of banked pointers kept as such a member: its address, or an element's,
      // given to a two-byte pointer to banked pointers loses the bank (under -i too, where the
      // member's own marks say internal).
      {"a table member of banked pointers", "struct sb { int k; char * banked c[2]; };\nbanked struct sb bs;\n"
       "main()\n{\n  char * banked *p;\n  p = bs.c;\n}\n", "Line #     6 : Banked/Non-Banked Data Mismatch"},
      {"a table member of banked pointers through a banked structure pointer",
       "struct sb { int k; char * banked c[2]; };\nbanked struct sb bs[2];\nmain()\n{\n"
       "  struct sb * banked t = &bs[1];\n  char * banked *p;\n  p = t->c;\n}\n",
       "Line #     7 : Banked/Non-Banked Data Mismatch"},
      {"an element's address of a table member of banked structure pointers",
       "struct node { int k; struct node * banked kids[2]; };\nbanked struct node nodes[3];\nmain()\n{\n"
       "  struct node * banked t = nodes;\n  struct node * banked *kp = &t->kids[1];\n}\n",
       "Line #     6 : Banked/Non-Banked Data Mismatch"},
      {"a table member of banked pointers passed", "struct sb { int k; char * far c[2]; };\nbanked struct sb bs;\n"
       "int first(char * far *p);\nmain()\n{\n  first(bs.c);\n}\n", "Line #     6 : Function Argument #1 Banked Mismatch"},
      // A banked pointer member's value holds the bank of what it points to, wherever the
      // structure lies; so does a result whose typedef names a banked pointer.
      {"a banked pointer member's value", "struct sp { int k; banked char *bp; };\nstruct sp ps;\n"
       "main()\n{\n  char *p;\n  p = ps.bp;\n}\n", "Line #     6 : Banked/Non-Banked Data Mismatch"},
      {"a banked pointer member of a banked structure", "struct sp { int k; banked char *bp; };\n"
       "banked struct sp bs;\nmain()\n{\n  char *p;\n  p = bs.bp;\n}\n",
       "Line #     6 : Banked/Non-Banked Data Mismatch"},
      {"a banked pointer member passed", "struct sp { int k; banked char *bp; };\nstruct sp ps;\n"
       "void put(char *p);\nmain()\n{\n  put(ps.bp);\n}\n", "Line #     6 : Function Argument #1 Banked Mismatch"},
      {"a banked result", "typedef banked char *bcp;\nbcp give(void);\nmain()\n{\n  char *p;\n  p = give();\n}\n",
       "Line #     6 : Banked/Non-Banked Data Mismatch"},
      // So does one whose word stands behind the result's star, assigned, passed or returned.
      {"a banked result written behind its star",
       "char * banked give(void);\nmain()\n{\n  char *p;\n  p = give();\n}\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"a far result written behind its star, passed",
       "char * far give(void);\nvoid put(char *p);\nmain()\n{\n  put(give());\n}\n",
       "Line #     5 : Function Argument #1 Banked Mismatch"},
      {"a banked result written behind its star, returned",
       "char * banked give(void);\nchar *pass(void)\n{\n  return give();\n}\n",
       "Line #     4 : Banked/Non-Banked Data Mismatch"},
      {"a banked structure pointer result written behind its star", "struct item { int id; };\n"
       "struct item * banked find(int k);\nmain()\n{\n  struct item *p;\n  p = find(1);\n}\n",
       "Line #     6 : Banked/Non-Banked Data Mismatch"},
      // A table of a banked structure pointer's type name lies in a bank, as one of a banked
      // char pointer's does: passed to a plain pointer to such pointers it is refused (it went
      // as its two low bytes).
      {"a table of banked structure pointers passed", "struct item { int id; };\ntypedef banked struct item *iref;\n"
       "iref picks[3];\nint second(iref *tab);\nmain()\n{\n  second(picks);\n}\n",
       "Line #     7 : Function Argument #1 Banked Mismatch"},
      {"a banked table of structures passed", "struct item { int id; };\nbanked struct item stock[3];\n"
       "int first(struct item *p);\nmain()\n{\n  first(stock);\n}\n",
       "Line #     6 : Function Argument #1 Banked Mismatch"},
      // A user section named with BANK keeps its pointers whole; one declared banked there, a
      // banked pointer member of a structure there and the banked pointers a pointer there
      // points to hold the bank of what they point to, as they do elsewhere.
      {"a banked pointer of a banked section", ".sname user_section_4 b,BANK\nuser_4 banked char *x;\n"
       "main()\n{\n  char *p;\n  p = x;\n}\n", "Line #     6 : Banked/Non-Banked Data Mismatch"},
      {"a banked pointer member of a structure in a banked section", ".sname user_section_4 b,BANK\n"
       "struct sp { int k; banked char *bp; };\nuser_4 struct sp ps;\nmain()\n{\n  char *p;\n  p = ps.bp;\n}\n",
       "Line #     7 : Banked/Non-Banked Data Mismatch"},
      {"a banked pointer member of a structure element in a banked section, passed",
       ".sname user_section_4 b,BANK\nstruct sp { int k; banked char *bp; };\nuser_4 struct sp ps[2];\n"
       "void put(char *p);\nmain()\n{\n  put(ps[1].bp);\n}\n", "Line #     7 : Function Argument #1 Banked Mismatch"},
      {"a banked pointer member through a structure pointer of a banked section", ".sname user_section_4 b,BANK\n"
       "struct sp { int k; banked char *bp; };\nuser_4 struct sp *sq;\nmain()\n{\n  char *p;\n  p = sq->bp;\n}\n",
       "Line #     7 : Banked/Non-Banked Data Mismatch"},
      {"the banked pointers a pointer of a banked section points to", ".sname user_section_4 b,BANK\n"
       "user_4 char * banked *pp;\nmain()\n{\n  char *p;\n  p = *pp;\n}\n",
       "Line #     6 : Banked/Non-Banked Data Mismatch"},
      // So does a pointer there declared of the model's two-byte kind: it is kept as a banked
      // pointer, and may hold the address of the section's own banked tables.
      {"a plain pointer of a banked section", ".sname user_section_4 b,BANK\nuser_4 char *walk;\n"
       "main()\n{\n  char *p;\n  p = walk;\n}\n", "Line #     6 : Banked/Non-Banked Data Mismatch"},
      {"a plain pointer of a banked section in a local initializer", ".sname user_section_4 b,BANK\n"
       "user_4 char *walk;\nmain()\n{\n  char *p = walk;\n}\n", "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"a plain pointer of a banked section passed", ".sname user_section_4 b,BANK\nuser_4 char *walk;\n"
       "int peek(char *p);\nmain()\n{\n  peek(walk);\n}\n", "Line #     6 : Function Argument #1 Banked Mismatch"},
      {"a plain pointer of a banked section returned", ".sname user_section_4 b,BANK\nuser_4 char *walk;\n"
       "char *back(void)\n{\n  return walk;\n}\n", "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"an element of a table of plain pointers of a banked section", ".sname user_section_4 b,BANK\n"
       "user_4 char *names[2];\nvoid put(char *p);\nmain()\n{\n  put(names[1]);\n}\n",
       "Line #     6 : Function Argument #1 Banked Mismatch"},
      {"a plain structure pointer of a banked section passed", ".sname user_section_4 b,BANK\n"
       "struct pt { int x, y; };\nuser_4 struct pt *cur;\nint sum(struct pt *p);\nmain()\n{\n  sum(cur);\n}\n",
       "Line #     7 : Function Argument #1 Banked Mismatch"},
      {"a pointer to arrays of a banked section", ".sname user_section_4 b,BANK\nuser_4 int (*rows)[2];\n"
       "main()\n{\n  int (*r)[2];\n  r = rows;\n}\n", "Line #     6 : Banked/Non-Banked Data Mismatch"},
      // Its constant objects lie in the section's bank too, not with the constants in common
      // memory: an address computed from one holds that bank, with internal data too.
      {"a constant element's address of a banked section", ".sname user_section_2 p,BANK\n"
       "user_2 const unsigned char ramp[4] = { 10, 20, 30, 40 };\nmain()\n{\n  const unsigned char *p;\n"
       "  p = &ramp[1];\n}\n", "Line #     6 : Banked/Non-Banked Data Mismatch"},
      {"a constant table of a banked section stepped, in a local initializer", ".sname user_section_2 p,BANK\n"
       "user_2 const unsigned char ramp[4] = { 10, 20, 30, 40 };\nmain()\n{\n"
       "  const unsigned char *p = ramp + 2;\n}\n", "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"a constant element's address of a banked section returned", ".sname user_section_2 p,BANK\n"
       "user_2 const unsigned char ramp[4] = { 10, 20, 30, 40 };\n"
       "const unsigned char *ramp_at(int k)\n{\n  return &ramp[k];\n}\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"a constant table of a banked section passed", ".sname user_section_2 p,BANK\n"
       "user_2 const int levels[3] = { 1, 2, 3 };\nint sum(const int *v, int n);\nmain()\n{\n"
       "  sum(levels, 3);\n}\n", "Line #     6 : Function Argument #1 Banked Mismatch"},
      {"a constant object's address of a banked section", ".sname user_section_2 p,BANK\n"
       "user_2 const int limit = 7;\nconst int *lp;\nmain()\n{\n  lp = &limit;\n}\n",
       "Line #     6 : Banked/Non-Banked Data Mismatch"},
      // A cast to a banked pointer names a three-byte value: one that held a bank still holds it
      // (a banked pointer's, a banked array's, a banked void pointer's), and meets a two-byte
      // pointer as the value uncast does.
      {"a banked pointer cast to one, assigned", "banked char *bp;\nmain()\n{\n  char *cp;\n  cp = (banked char *)bp;\n}\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"a banked void pointer cast to a banked structure pointer", "struct tag { char k; };\nbanked void *bvp;\n"
       "main()\n{\n  struct tag *p;\n  p = (banked struct tag *)bvp;\n}\n", "Line #     6 : Banked/Non-Banked Data Mismatch"},
      {"a banked array cast to a banked pointer", "banked char t[4];\nmain()\n{\n  char *cp;\n  cp = (banked char *)t;\n}\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"a banked pointer cast to one in a local initializer",
       "banked char *bp;\nmain()\n{\n  char *cp = (banked char *)bp;\n}\n", "Line #     4 : Banked/Non-Banked Data Mismatch"},
      {"a banked pointer cast to one, passed", "banked char *bp;\nint get(char *p);\nmain()\n{\n  get((banked char *)bp);\n}\n",
       "Line #     5 : Function Argument #1 Banked Mismatch"},
      {"a banked pointer cast to one, returned", "banked char *bp;\nchar *give(void)\n{\n  return (banked char *)bp;\n}\n",
       "Line #     4 : Banked/Non-Banked Data Mismatch"},
      {"a banked pointer cast to one in a choice with a plain pointer", "banked char *bp;\nchar u[4];\n"
       "main()\n{\n  char *cp;\n  int k;\n  cp = k ? (banked char *)bp : u;\n}\n",
       "Line #     7 : Banked/Non-Banked Data Mismatch"},
      {"a banked array cast to a banked pointer in a file-level initializer", "banked char t[4];\nchar *cp = (banked char *)t;\n",
       "Line #     2 : Banked/Non-Banked Data Mismatch"},
      {"a banked parameter cast to a banked pointer", "int f(banked char *pp)\n{\n  char *cp;\n  cp = (banked char *)pp;\n}\n",
       "Line #     4 : Banked/Non-Banked Data Mismatch"},
      // So does a two-byte value a word widened to a banked pointer (a plain pointer's, a plain
      // array's, an element's address, a function's): the cast names a three-byte value, which
      // only a cast to a two-byte pointer narrows, whichever way the word is written.
      {"a plain pointer's value cast to a banked pointer, assigned",
       "void *vp;\nmain()\n{\n  char *cp;\n  cp = (banked char *)vp;\n}\n", "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"a plain pointer's value cast to a far pointer, assigned",
       "char *q;\nmain()\n{\n  char *cp;\n  cp = (far char *)q;\n}\n", "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"a plain pointer's value cast with the word behind the star",
       "void *vp;\nmain()\n{\n  char *cp;\n  cp = (char * banked)vp;\n}\n", "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"a plain pointer's value cast to a banked pointer type name", "typedef banked char *bstr;\nvoid *vp;\n"
       "main()\n{\n  char *cp;\n  cp = (bstr)vp;\n}\n", "Line #     6 : Banked/Non-Banked Data Mismatch"},
      {"a plain array cast to a banked pointer", "char n[4];\nmain()\n{\n  char *cp;\n  cp = (banked char *)n;\n}\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"a plain element's address cast to a banked pointer",
       "char n[4];\nmain()\n{\n  char *cp;\n  cp = (banked char *)&n[1];\n}\n", "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"a function cast to a banked byte pointer", "int inc(int v);\nmain()\n{\n  unsigned char *up;\n"
       "  up = (banked unsigned char *)inc;\n}\n", "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"a widened value stepped", "void *vp;\nmain()\n{\n  char *cp;\n  cp = (banked char *)vp + 1;\n}\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"a widened value in a local initializer", "void *vp;\nmain()\n{\n  char *cp = (banked char *)vp;\n}\n",
       "Line #     4 : Banked/Non-Banked Data Mismatch"},
      {"a widened value passed", "void *vp;\nint get(char *p);\nmain()\n{\n  get((banked char *)vp);\n}\n",
       "Line #     5 : Function Argument #1 Banked Mismatch"},
      {"a widened value passed through a pointer to function",
       "void *vp;\nint (*get)(char *p);\nmain()\n{\n  get((banked char *)vp);\n}\n",
       "Line #     5 : Function Argument #1 Banked Mismatch"},
      {"a widened value in a choice with a plain array", "void *vp;\nchar u[4];\n"
       "main()\n{\n  char *cp;\n  int k;\n  cp = k ? (banked char *)vp : u;\n}\n",
       "Line #     7 : Banked/Non-Banked Data Mismatch"},
      {"a widened value after a comma", "void *vp;\nmain()\n{\n  char *cp;\n  int k;\n  cp = (k++, (banked char *)vp);\n}\n",
       "Line #     6 : Banked/Non-Banked Data Mismatch"},
      // The address of a whole banked array points to the array, in its bank.
      {"a banked array's address assigned to a pointer to arrays",
       "banked char t[6];\nmain()\n{\n  char (*r)[6];\n  r = &t;\n}\n", "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"a banked array's address passed to a pointer to arrays",
       "banked char t[6];\nint sum(char (*r)[6]);\nmain()\n{\n  sum(&t);\n}\n",
       "Line #     5 : Function Argument #1 Banked Mismatch"},
  };
  for (const std::vector<std::string>& model : {std::vector<std::string>{"-ms"}, {"-mc"}, {"-i"}, {"-md", "-i"}}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(model[0] + (model.size() > 1 ? " " + model[1] : "") + ": " + c.what);
      const Listed l = listed_run(c.source, model);
      EXPECT_EQ(l.exit_code, 1) << l.out;
      EXPECT_NE(l.out.find(c.message), std::string::npos) << l.out;
    }
  }
}

// A return meets the result's kind as an assignment to a pointer of that kind does, with the
// same answers under each model: a two-byte pointer's value returned as a banked pointer is
// refused where the model's plain pointers have two bytes, and so is the address of an object
// in page zero (internal data, where -b does not make every pointer banked); an address of
// common memory is widened, and so is an element's address of an array in page zero, as the
// array's name is.
TEST(PointerKindMeetings, ReturnsMeetTheResultAsAssignmentsDo) {
  const struct {
    const char* what;
    std::string declarations;  // the result type is "res"
    std::string value;
    std::vector<std::string> refused_under, accepted_under;
  } cases[] = {
      {"a two-byte pointer's value", "typedef banked char *res;\nchar *p;\n", "p",
       {"-ms", "-mc", "-i", "-md -i", "-ml -i"}, {"-md", "-b", "-b -i"}},
      {"a page-zero object's address", "typedef banked int *res;\nint x;\n", "&x",
       {"-i", "-md -i", "-ml -i"}, {"-ms", "-mc", "-md", "-b", "-b -i"}},
      {"a page-zero element's address", "typedef banked char **res;\nchar *words[4];\nint i;\n", "&words[i]",
       {}, {"-ms", "-mc", "-md", "-b", "-b -i", "-i", "-md -i", "-ml -i"}},
      {"a banked address as a plain result", "typedef char *res;\nbanked char *bp;\n", "bp",
       {"-ms", "-mc", "-i"}, {"-md", "-b"}},
      // A plain pointer's value a word widened to a banked pointer is a banked value too.
      {"a widened value as a plain result", "typedef char *res;\nchar *p;\n", "(banked char *)p",
       {"-ms", "-i", "-md -i"}, {"-md", "-b"}},
      // Objects of a user section lie in their section, not in page zero, under -i too.
      {"a user section object's address", ".sname user_section_3 w\ntypedef banked int *res;\nuser_3 int ux;\n", "&ux",
       {}, {"-ms", "-mc", "-md", "-b", "-i", "-md -i", "-ml -i"}},
      {"a user section structure's address",
       ".sname user_section_3 w\nstruct u { int a; };\ntypedef banked struct u *res;\nuser_3 struct u us;\n", "&us",
       {}, {"-ms", "-mc", "-md", "-b", "-i", "-md -i", "-ml -i"}},
      // Under large data with internal data they lie in their section, outside the banks: their
      // address is a two-byte one, as the model's plain pointers are.
      {"a user section object's address as a plain result", ".sname user_section_3 w\ntypedef int *res;\nuser_3 int ux;\n",
       "&ux", {}, {"-ms", "-mc", "-md", "-b", "-i", "-md -i", "-ml -i"}},
      {"a page-zero section structure's address as a plain result",
       ".sname user_section_5 z,PAGE0\nstruct u { int a; };\ntypedef struct u *res;\nuser_5 struct u us;\n", "&us",
       {}, {"-ms", "-mc", "-md", "-b", "-i", "-md -i", "-ml -i"}},
      // A table of a type name of banked function pointers lies where the model puts other
      // objects (common memory, page zero with internal data, a bank where code or every object
      // is banked): the type name's word names its entries' kind, as one behind the star does.
      // A word written on the table places it in a bank.
      {"an element's address of a table of a banked function pointer type name",
       "typedef banked int (*handler)(int);\ntypedef handler *res;\nhandler keymap[3];\nint i;\n", "&keymap[i]",
       {}, {"-ms", "-mc", "-md", "-ml", "-b", "-i", "-md -i", "-ml -i"}},
      {"an element's address of a table of banked function pointers named behind the star",
       "typedef banked int (*handler)(int);\ntypedef handler *res;\nint (* banked keymap[3])(int);\nint i;\n",
       "&keymap[i]", {}, {"-ms", "-mc", "-md", "-ml", "-b", "-i", "-md -i", "-ml -i"}},
      {"an element's address of a banked table of a banked function pointer type name",
       "typedef banked int (*handler)(int);\ntypedef handler *res;\nbanked handler keymap[3];\nint i;\n", "&keymap[i]",
       {"-ms", "-i", "-md -i"}, {"-mc", "-md", "-ml", "-b"}},
      {"an element's address of a banked table of banked function pointers",
       "typedef banked int (*handler)(int);\ntypedef handler *res;\nbanked int (*keymap[3])(int);\nint i;\n",
       "&keymap[i]", {"-ms", "-i", "-md -i"}, {"-mc", "-md", "-ml", "-b"}},
      // A single banked function pointer lies where the model puts other objects, whichever way
      // its word is written: the word names the pointer's kind, three bytes, not its place. Its
      // address goes to a plain pointer to such pointers, and to a banked one with the common
      // bank byte.
      {"a single object's address of a banked function pointer type name",
       "typedef banked int (*handler)(int);\ntypedef handler *res;\nhandler g;\n", "&g",
       {}, {"-ms", "-mc", "-md", "-ml", "-b", "-i", "-md -i", "-ml -i"}},
      {"a single object's address of that type name given to a banked pointer",
       "typedef banked int (*handler)(int);\ntypedef banked handler *res;\nhandler g;\n", "&g",
       {}, {"-ms", "-mc", "-md", "-ml", "-b", "-i", "-md -i", "-ml -i"}},
      {"a single banked function pointer's address, the word before the type",
       "typedef int (* banked *res)(int);\nbanked int (*g)(int);\n", "&g",
       {}, {"-ms", "-mc", "-md", "-ml", "-b", "-i", "-md -i", "-ml -i"}},
      {"a single banked function pointer's address, the word behind the star",
       "typedef int (* banked *res)(int);\nint (* banked g)(int);\n", "&g",
       {}, {"-ms", "-mc", "-md", "-ml", "-b", "-i", "-md -i", "-ml -i"}},
      {"a single object's address of that type name declared banked",
       "typedef banked int (*handler)(int);\ntypedef handler *res;\nbanked handler g;\n", "&g",
       {}, {"-ms", "-mc", "-md", "-ml", "-b", "-i", "-md -i", "-ml -i"}},
      // So does a single banked data pointer, a structure pointer too, whose word stands behind
      // its star: its address goes to a plain pointer to banked pointers, and to a banked one
      // with the common bank byte (both were refused where objects lie outside the banks). The
      // word before the type still places the object in a bank.
      {"a single banked data pointer's address, the word behind the star",
       "typedef char * banked *res;\nchar * banked cur;\n", "&cur",
       {}, {"-ms", "-mc", "-md", "-ml", "-b", "-i", "-md -i", "-ml -i"}},
      {"a single banked data pointer's address given to a banked pointer, the word behind the star",
       "typedef char * banked * banked res;\nchar * banked cur;\n", "&cur",
       {}, {"-ms", "-mc", "-md", "-ml", "-b", "-i", "-md -i", "-ml -i"}},
      {"a single banked structure pointer's address, the word behind the star",
       "struct node { int v; };\ntypedef struct node * banked *res;\nstruct node * banked head;\n", "&head",
       {}, {"-ms", "-mc", "-md", "-ml", "-b", "-i", "-md -i", "-ml -i"}},
      {"a single banked data pointer's address, the word before the type",
       "typedef char * banked *res;\nbanked char *cur;\n", "&cur",
       {"-ms", "-mc", "-i", "-md -i", "-ml -i"}, {"-md", "-ml", "-b"}},
      // A table of them with the word behind the star lies where the model puts objects too:
      // an element's address and the table stepped go to a plain pointer to banked pointers,
      // and to a banked one with the common bank byte (they were refused where objects lie
      // outside the banks). The word before the type still places the table in a bank.
      {"an element's address of a table of banked data pointers, the word behind the star",
       "typedef char * banked *res;\nchar * banked names[3];\nint i;\n", "&names[i]",
       {}, {"-ms", "-mc", "-md", "-ml", "-b", "-i", "-md -i", "-ml -i"}},
      {"a table of banked data pointers stepped, the word behind the star",
       "typedef char * banked *res;\nchar * banked names[3];\n", "names + 1",
       {}, {"-ms", "-mc", "-md", "-ml", "-b", "-i", "-md -i", "-ml -i"}},
      {"an element's address of such a table given to a banked pointer",
       "typedef char * banked * banked res;\nchar * banked names[3];\n", "&names[2]",
       {}, {"-ms", "-mc", "-md", "-ml", "-b", "-i", "-md -i", "-ml -i"}},
      {"a row of a table of two dimensions of banked data pointers, the word behind the star",
       "typedef char * banked *res;\nchar * banked grid[2][3];\nint i;\n", "grid[i]",
       {}, {"-ms", "-mc", "-md", "-ml", "-b", "-i", "-md -i", "-ml -i"}},
      {"a table of banked structure pointers, the word behind the star",
       "struct node { int v; };\ntypedef struct node * banked *res;\nstruct node * banked heads[2];\n", "heads",
       {}, {"-ms", "-mc", "-md", "-ml", "-b", "-i", "-md -i", "-ml -i"}},
      {"an element's address of a table of banked data pointers, the word before the type",
       "typedef char * banked *res;\nbanked char *names[3];\nint i;\n", "&names[i]",
       {"-ms", "-mc", "-i", "-md -i", "-ml -i"}, {"-md", "-ml", "-b"}},
  };
  const auto options = [](const std::string& model) {
    std::vector<std::string> o;
    for (std::size_t at = 0; at < model.size();) {
      const std::size_t end = std::min(model.find(' ', at), model.size());
      o.push_back(model.substr(at, end - at));
      at = end + 1;
    }
    return o;
  };
  for (const auto& c : cases) {
    for (const bool refused : {true, false}) {
      for (const std::string& model : refused ? c.refused_under : c.accepted_under) {
        SCOPED_TRACE(model + ": " + c.what);
        const Listed assigned =
            listed_run(c.declarations + "main()\n{\n  res r;\n  r = " + c.value + ";\n}\n", options(model));
        const Listed returned =
            listed_run(c.declarations + "res f(void)\n{\n  return " + c.value + ";\n}\n", options(model));
        EXPECT_EQ(assigned.exit_code, refused ? 1 : 0) << assigned.out;
        EXPECT_EQ(returned.exit_code, refused ? 1 : 0) << returned.out;
        EXPECT_EQ(assigned.out.find("Banked/Non-Banked Data Mismatch") != std::string::npos, refused) << assigned.out;
        EXPECT_EQ(returned.out.find("Banked/Non-Banked Data Mismatch") != std::string::npos, refused) << returned.out;
      }
    }
  }
}

// A table declared banked and const lies in its bank like any banked object: an address computed
// from it is refused by a two-byte pointer to const, where the model's pointers have two bytes.
TEST(PointerKindMeetings, BankedConstantTablesAreNotNarrowed) {
  const std::string head = "banked const char t[4] = { 1, 2, 3, 4 };\nconst char *q;\nmain()\n{\n";
  for (const char* model : {"-ms", "-mc", "-i"}) {
    for (const char* value : {"t + 1", "&t[1]", "t"}) {
      SCOPED_TRACE(std::string(model) + ": " + value);
      const Listed l = listed_run(head + "  q = " + value + ";\n}\n", {model});
      EXPECT_EQ(l.exit_code, 1) << l.out;
      EXPECT_NE(l.out.find("Line #     5 : Banked/Non-Banked Data Mismatch"), std::string::npos) << l.out;
    }
  }
}

// Where data lies in the banks, a near pointer takes no address of banked data, computed or
// written in an initializer.
TEST(PointerKindMeetings, NearPointersTakeNoAddressOfBankedData) {
  const struct {
    const char* what;
    std::string source;
    const char* message;
  } cases[] = {
      {"an element's address assigned", "char buf[4];\nmain()\n{\n  near char *np;\n  np = &buf[1];\n}\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"an element's address in a file-level initializer", "char buf[4];\nnear char *np = &buf[1];\n",
       "Line #     2 : Banked/Non-Banked Data Mismatch"},
  };
  for (const char* model : {"-md", "-b", "-ml"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(model) + ": " + c.what);
      const Listed l = listed_run(c.source, {model});
      EXPECT_EQ(l.exit_code, 1) << l.out;
      EXPECT_NE(l.out.find(c.message), std::string::npos) << l.out;
    }
  }
}

// An address that lies in common memory goes to a two-byte pointer as its two bytes, whatever
// bank mark its computation left on it: a plain member of a banked structure stepped, a table
// of banked pointers kept in a structure outside the banks or declared in a function, a string,
// internal data in page zero, a constant object in the constant area, a function cast to a data
// pointer.
TEST(PointerKindMeetings, AddressesOfCommonMemoryGoAsTwoBytes) {
  using runs = std::vector<std::vector<std::string>>;
  // Single banked function pointers of static storage: of the type name, with the word before
  // the type and behind the star, static in a function, and one declared banked.
  const std::string single_code_pointers =
      "typedef banked int (*handler)(int);\nint first(handler *t);\nint take(banked handler *t);\nhandler g;\n"
      "banked int (*w)(int);\nint (* banked s)(int);\nhandler *hp = &g;\nbanked handler *bp = &w;\n"
      "char size[sizeof(g)];\nint run(void)\n{\n  static handler lg;\n  static banked handler bl;\n"
      "  handler *p = &lg;\n  p = &bl;\n  return first(&lg) + take(&bl);\n}\n"
      "main()\n{\n  handler *p = &g;\n  p = &w;\n  p = &s;\n  first(&g);\n  take(&g);\n  return take(&s);\n}\n";
  // Tables of banked data pointers with the word behind the star, at file level and static in
  // a function.
  const std::string tables_behind_the_star =
      "struct node { int v; };\nint first(char * banked *pp);\nchar text[4];\nstruct node pool[2];\n"
      "extern char * banked names[3];\nchar * banked names[3];\nchar * banked words[2] = { \"ab\", text };\n"
      "char * banked grid[2][3];\nstruct node * banked heads[2] = { &pool[1], 0 };\n"
      "char * banked *where = &names[1];\nchar * banked * banked far_ref = words;\nstruct node * banked *hp = heads + 1;\n"
      "int run(int k)\n{\n  static char * banked kept[2];\n  char * banked *p = &kept[k];\n"
      "  return first(kept) + first(&grid[1][k]);\n}\n"
      "main()\n{\n  int k = 1;\n  char * banked *p = &names[k];\n  p = words + 1;\n  p = grid[k];\n"
      "  first(&names[2]);\n  first(k ? &words[1] : p);\n  hp = &heads[k];\n}\n";
  const struct {
    const char* what;
    runs options;
    std::string source;
    std::vector<std::string> records;  // in this order, where given
  } cases[] = {
      // A single banked data pointer of static storage whose word stands behind its star lies
      // where the model puts objects, three bytes outside the banks (at file level, extern, with
      // a value, static in a function, a structure pointer): its address goes to a plain and to
      // a banked pointer to banked pointers, at file level too.
      {"single banked data pointers with the word behind the star", runs{{"-ms"}, {"-mc"}, {"-i"}, {"-md", "-i"}},
       "struct node { int v; };\nint first(char * banked *pp);\nint take(char * banked * banked pp);\n"
       "char text[4];\nextern char * banked cur;\nchar * banked cur;\nchar * banked mark = text;\n"
       "struct node * banked head;\nchar * banked *where = &cur;\nchar * banked * banked far_ref = &mark;\n"
       "struct node * banked *hp = &head;\nint run(void)\n{\n  static char * banked last;\n"
       "  char * banked *p = &last;\n  return first(&last) + take(&last);\n}\n"
       "main()\n{\n  char * banked *p = &cur;\n  p = &mark;\n  first(&cur);\n  take(&mark);\n  hp = &head;\n}\n",
       {"define_uninit_storage mod=0x0a \"_cur\"", "define_init_storage mod=0x0a \"_mark\" \"_text\"",
        "uninit_block mod=0x0a \"_head\"", "define_init_storage mod=0x02 \"_where\" \"_cur\"",
        "define_init_storage mod=0x0a \"_far_ref\" \"_mark\"", "define_init_storage mod=0x02 \"_hp\" \"_head\"",
        "define_uninit_storage mod=0x0a \"?last\""}},
      // Given a string it holds the string's three bytes there, its bank byte the common one,
      // const data too and static in a function (it held two bytes, read as three).
      {"single banked data pointers given a string, the word behind the star", runs{{"-ms"}, {"-mc"}, {"-i"}, {"-md", "-i"}},
       "char * banked greet = \"hi\";\nconst char * banked note = \"ok\";\nint run(void)\n{\n"
       "  static char * banked last = \"ab\";\n  return *last;\n}\n",
       {"define_init_storage mod=0x0a \"_greet\" \"___STP0\"", "define_const_storage mod=0x0a \"_note\" \"___STP1\"",
        "define_init_storage mod=0x0a \"?last\" \"?STP2\""}},
      // A table of them lies where the model puts objects too, three bytes an element (at file
      // level, extern, with a brace list, of two dimensions, of structure pointers, static in a
      // function): an element's address, a row and the table stepped go to a plain and to a
      // banked pointer to banked pointers, at file level too.
      {"tables of banked data pointers with the word behind the star",
       runs{{"-ms"}, {"-mc"}, {"-i"}, {"-md", "-i"}, {"-ml", "-i"}}, tables_behind_the_star,
       {"uninit_block mod=0x0a \"_names\" dim=3", "define_init_storage mod=0x0a \"_words\" \"?PTS1\"",
        "define_init_storage mod=0x0a \"\" \"_text\"", "uninit_block mod=0x0a \"_grid\" dim=2 dim=3",
        "define_init_storage mod=0x0a \"_heads\" \"_pool+2\"", "define_init_storage mod=0x02 \"_where\" \"_names+3\"",
        "define_init_storage mod=0x0a \"_far_ref\" \"_words\"", "define_init_storage mod=0x02 \"_hp\" \"_heads+3\"",
        "uninit_block mod=0x0a \"?kept\" dim=2"}},
      {"tables of banked data pointers with the word behind the star in a bank", runs{{"-md"}, {"-ml"}, {"-b"}},
       tables_behind_the_star,
       {"banked_uninit_block mod=0x0a \"_names\" dim=3", "define_banked_init_storage mod=0x0a \"_words\" \"?PTS1\"",
        "banked_uninit_block mod=0x0a \"_grid\" dim=2 dim=3", "define_banked_init_storage mod=0x0a \"_where\" \"_names+3\"",
        "banked_uninit_block mod=0x0a \"?kept\" dim=2"}},
      {"a plain member of a banked structure, stepped", runs{{"-ms"}, {"-mc"}, {"-i"}},
       "struct s { char *p; int k; };\nbanked struct s x;\nmain()\n{\n  char *q;\n  q = x.p + 3;\n  q = x.p;\n}\n", {}},
      {"a string in a file-level initializer", runs{{"-ms"}, {"-md"}, {"-b"}},
       "near char *np = \"ab\";\nchar *p = \"cd\" + 1;\n", {}},
      {"internal data stepped", runs{{"-md", "-i"}, {"-ml", "-i"}},
       "char buf[8];\nmain()\n{\n  char *end;\n  end = buf + 4;\n}\n", {}},
      {"a constant object's address", runs{{"-md", "-i"}},
       "const int neg = -300;\nconst int ctab[3] = {1, 2, 3};\n"
       "main()\n{\n  const int *q;\n  q = &neg;\n  q = ctab + 1;\n}\n", {}},
      {"a function cast to a void pointer", runs{{"-md", "-i"}},
       "void *saved;\nint twice(int x)\n{\n  return x * 2;\n}\nmain()\n{\n  saved = (void *)twice;\n}\n", {}},
      {"the address of a banked pointer on the frame", runs{{"-ms"}, {"-mc"}, {"-i"}, {"-md", "-i"}},
       "typedef banked char *bstr;\nbanked char out[4];\nvoid put(bstr *c)\n{\n  *c = out;\n}\n"
       "main()\n{\n  bstr cur = out;\n  bstr *pc = &cur;\n  pc = &cur;\n  put(&cur);\n}\n", {}},
      {"a table of banked pointers in a common structure", runs{{"-ms"}, {"-mc"}, {"-i"}, {"-md", "-i"}},
       "struct h { banked char *t[2]; int k; };\nstruct h hold;\nint first(char * banked *pp);\n"
       "main()\n{\n  struct h local;\n  char * banked *pbp;\n  pbp = hold.t;\n  pbp = &hold.t[1];\n"
       "  pbp = local.t;\n  first(hold.t);\n}\n", {}},
      {"a banked pointer over banked pointers as a parameter", runs{{"-ms"}, {"-mc"}, {"-i"}, {"-md", "-i"}},
       "typedef banked char *bstr;\ntypedef banked bstr *blink;\nbanked char out[4];\n"
       "void put(blink c)\n{\n  banked char *p = *c;\n  *c = p + 1;\n}\n"
       "main()\n{\n  bstr cur = out;\n  put(&cur);\n}\n", {}},
      // A banked value cast to a two-byte pointer keeps its two low bytes; a two-byte value
      // widened by a cast to a banked pointer goes to a banked pointer, and back through a cast
      // to a two-byte one.
      {"casts between banked and two-byte pointers", runs{{"-ms"}, {"-mc"}, {"-i"}, {"-md", "-i"}},
       "banked char *bp;\nbanked void *bvp;\nchar n[4];\nint get(char *p);\nmain()\n{\n  char *cp, *q = n;\n"
       "  cp = (char *)bp;\n  cp = (char *)bvp;\n  get((char *)bp);\n  bp = (banked char *)q;\n"
       "  bp = (banked char *)&n[1];\n  cp = (char *)(banked char *)q;\n}\n", {}},
      // A table of banked pointers declared in a function lies on the stack: an element's
      // address (loaded whole, with the common bank byte) and the table stepped go as their two
      // bytes, as the table's name does.
      {"an element's address of a local table of banked pointers", runs{{"-ms"}, {"-mc"}},
       "int first(char * banked *pp);\nmain()\n{\n  banked char *loc[3];\n  char * banked *pp;\n"
       "  pp = &loc[1];\n  pp = loc + 1;\n  first(&loc[1]);\n  first(loc + 1);\n}\n",
       {"element_load_47 mod=0x07", "st_oper1 mod=0x0a", "ld_oper1 mod=0x07", "st_oper1 mod=0x02", "oper_add mod=0x0a",
        "st_oper1 mod=0x02", "element_load_47 mod=0x07", "ld_oper1 mod=0x02", "function_argument mod=0x02",
        "oper_add mod=0x0a", "function_argument mod=0x02"}},
      {"an element's address of a local table of banked pointers, internal data", runs{{"-i"}, {"-md", "-i"}},
       "int first(char * banked *pp);\nmain()\n{\n  banked char *loc[3];\n  char * banked *pp;\n"
       "  int i = 1;\n  pp = &loc[i];\n  first(&loc[1]);\n  first(loc + 1);\n}\n",
       {"element_load_46 mod=0x0a", "st_oper1 mod=0x0a", "ld_oper1 mod=0x07", "st_oper1 mod=0x02",
        "function_argument mod=0xf2", "oper_add mod=0x0a", "function_argument mod=0xf2"}},
      // So does one arm of a choice beside a two-byte pointer to banked pointers, either arm
      // first: the choice is that pointer's kind (the first arm's mark made it a banked value).
      {"an element's address of a local table of banked pointers in a choice", runs{{"-ms"}, {"-mc"}, {"-i"}, {"-md", "-i"}},
       "int first(char * banked *pp);\nchar * banked *pick(int k, char * banked *pp)\n{\n  banked char *t[2];\n"
       "  return k ? &t[1] : pp;\n}\nmain()\n{\n  banked char *loc[3];\n  char * banked *pp;\n  char * banked *q;\n"
       "  int k = 1;\n"
       "  char * banked *r = k ? &loc[1] : pp;\n  q = k ? &loc[1] : pp;\n  q = k ? pp : &loc[2];\n"
       "  q = k ? loc + 1 : pp;\n  first(k ? &loc[1] : pp);\n}\n",
       {}},
      // An element's address of a table of near structure pointers goes as the table stepped
      // does: the table lies in page zero, outside the bank window.
      {"an element's address of a table of near structure pointers", runs{{"-md"}, {"-ml"}, {"-b"}},
       "struct item { int v; };\nnear struct item *t[2];\nmain()\n{\n  int i = 1;\n  struct item * near *q;\n"
       "  q = &t[1];\n  q = &t[i];\n  q = t + 1;\n}\n", {}},
      // A table of banked function pointers kept in a structure in common memory lies there, as
      // the structure does: an element's address goes as the table stepped does.
      {"an element's address of a table of banked function pointers in a common structure",
       runs{{"-ms"}, {"-mc"}, {"-md"}, {"-i"}},
       "typedef banked int (*handler)(int);\nstruct shell { int count; handler slots[3]; } sh;\n"
       "main()\n{\n  int k = 1;\n  handler *slot = &sh.slots[2];\n  handler *step = sh.slots + 2;\n"
       "  slot = &sh.slots[k];\n}\n", {}},
      // So does a local table of them: it lies on the stack, in common memory.
      {"an element's address of a local table of banked function pointers",
       runs{{"-ms"}, {"-mc"}, {"-md"}, {"-i"}, {"-b"}, {"-md", "-i"}},
       "typedef banked int (*handler)(int);\nint first(handler *t);\nmain()\n{\n  handler loc[3];\n"
       "  int k = 1;\n  handler *slot = &loc[2];\n  slot = &loc[k];\n  first(&loc[1]);\n  return first(&loc[k]);\n}\n",
       {}},
      // An arm of a choice too, either arm first: the choice points to the table's three-byte
      // function pointers.
      {"an element's address of a local table of banked function pointers in a choice",
       runs{{"-ms"}, {"-mc"}, {"-md"}, {"-ml"}, {"-i"}, {"-b"}, {"-md", "-i"}},
       "typedef banked int (*handler)(int);\nint first(handler *t);\nmain()\n{\n  handler loc[3];\n"
       "  handler *slot = &loc[0];\n  int k = 1;\n  slot = k ? &loc[1] : slot;\n  slot = k ? slot : &loc[1];\n"
       "  slot = k ? loc + 1 : slot;\n  first(k ? &loc[2] : slot);\n}\n",
       {}},
      // A table of a type name of banked function pointers at file level, or static in a
      // function, lies where the model puts other objects (the type name's word names its
      // entries' kind only), and so does one with the word behind the star: outside the banks
      // it holds three-byte entries, and an element's address goes as a local table's does.
      {"an element's address of a static table of banked function pointers outside the banks",
       runs{{"-ms"}, {"-i"}, {"-md", "-i"}},
       "typedef banked int (*handler)(int);\nint first(handler *t);\nhandler keymap[3];\nint (* banked sk[3])(int);\n"
       "handler *at(int k)\n{\n  return &keymap[k];\n}\nint run(int k)\n{\n  static handler keys[3];\n"
       "  handler *slot = &keys[k];\n  slot = keys + 1;\n  return first(&keys[2]);\n}\n"
       "main()\n{\n  int k = 1;\n  int (* banked *bp)(int);\n  handler *slot = &keymap[2];\n  slot = keymap + k;\n"
       "  slot = k ? &keymap[1] : slot;\n  first(&keymap[1]);\n  first(keymap);\n  bp = &sk[k];\n  first(sk + 1);\n}\n",
       {"uninit_block mod=0x0a \"_keymap\" dim=3", "uninit_block mod=0x0a \"_sk\" dim=3",
        "uninit_block mod=0x0a \"?keys\" dim=3"}},
      // Where code or data is banked (or all objects are) the table lies in a bank, and a plain
      // pointer to such function pointers has three bytes there.
      {"an element's address of a static table of banked function pointers in a bank",
       runs{{"-mc"}, {"-md"}, {"-ml"}, {"-b"}},
       "typedef banked int (*handler)(int);\nint first(handler *t);\nhandler keymap[3];\n"
       "main()\n{\n  int k = 1;\n  handler *slot = &keymap[2];\n  slot = keymap + k;\n  first(&keymap[1]);\n}\n",
       {"banked_uninit_block mod=0x0a \"_keymap\" dim=3"}},
      // A pointer to them of static storage takes such a table's address (its name, stepped,
      // an element's) as its initializer, under every model: it points to three-byte banked
      // code pointers when its initializer is read, as after.
      {"a table of banked function pointers as a static pointer's initializer",
       runs{{"-ms"}, {"-mc"}, {"-md"}, {"-ml"}, {"-b"}, {"-i"}, {"-md", "-i"}},
       "typedef banked int (*handler)(int);\nhandler keymap[3];\nhandler *hp = keymap;\nhandler *h2 = &keymap[2];\n"
       "handler *h3 = keymap + 1;\nint (* banked sk[2])(int);\nint (* banked *sp)(int) = sk;\n"
       "main()\n{\n  static handler *lp = &keymap[1];\n}\n",
       {}},
      // A single one lies where the model puts other objects too, whichever way its word is
      // written (the word names its kind, three bytes): outside the banks its address goes to a
      // plain pointer to such pointers (assigned, as an initializer, passed) and to a banked one.
      {"single banked function pointers of static storage outside the banks", runs{{"-ms"}, {"-i"}, {"-md", "-i"}},
       single_code_pointers,
       {"define_uninit_storage mod=0x0a \"_g\"", "define_uninit_storage mod=0x0a \"_w\"",
        "define_uninit_storage mod=0x0a \"_s\"", "define_init_storage mod=0x02 \"_hp\" \"_g\"",
        "uninit_block mod=0x01 \"_size\" dim=3", "define_uninit_storage mod=0x0a \"?lg\"",
        "define_uninit_storage mod=0x0a \"?bl\""}},
      {"single banked function pointers of static storage in a bank", runs{{"-mc"}, {"-md"}, {"-ml"}, {"-b"}},
       single_code_pointers,
       {"define_banked_uninit_storage mod=0x0a \"_g\"", "define_banked_uninit_storage mod=0x0a \"_w\"",
        "define_banked_uninit_storage mod=0x0a \"_s\"", "define_banked_init_storage mod=0x0a \"_hp\" \"_g\"",
        "define_banked_uninit_storage mod=0x0a \"?lg\"", "define_banked_uninit_storage mod=0x0a \"?bl\""}},
      // A near parameter of a function whose result is "const" (written out or through a type
      // name) is a near pointer as any other, in the definition as in the prototype: a near
      // object's address goes to it.
      {"a near object's address passed beside a const result", runs{{"-md"}, {"-ml"}, {"-b"}, {"-ms"}},
       "typedef const char *ctext;\nnear int sel;\nconst char *pick(near int *k);\nconst char *pick(near int *k)\n{\n  return \"ab\" + *k;\n}\n"
       "ctext name(near int *k)\n{\n  return \"cd\" + *k;\n}\nmain()\n{\n  pick(&sel);\n  name(&sel);\n}\n", {}},
      // An array member of a near structure lies outside the banks with the structure, where
      // data is banked too: the member, an element's address, a member's of an element and the
      // member stepped go to near pointers (assigned and passed).
      {"array members of a near structure", runs{{"-md"}, {"-ml"}, {"-b"}, {"-ms"}, {"-md", "-i"}},
       "struct cell { char ch, at; };\nstruct scr { struct cell row[4]; int w[2]; };\nnear struct scr s;\n"
       "void put(near struct cell *c);\nmain()\n{\n  int k = 1;\n  near struct cell *c;\n  near int *w;\n"
       "  near char *a;\n  c = s.row;\n  c = &s.row[1];\n  c = &s.row[k];\n  c = s.row + 2;\n  w = &s.w[1];\n"
       "  a = &s.row[k].at;\n  put(s.row);\n  put(&s.row[k]);\n}\n", {}},
      // So does one reached through a near structure pointer (or an element of one): the
      // member, stepped, an element's address, passed and assigned.
      {"array members of a near structure reached through a near pointer",
       runs{{"-md"}, {"-ml"}, {"-b"}, {"-ms"}, {"-md", "-i"}},
       "struct scr { char title[6]; int w[2]; };\nnear struct scr s;\nvoid put(near char *t);\n"
       "main()\n{\n  near struct scr *sp = &s;\n  near char *a;\n  near int *w;\n  a = sp->title;\n"
       "  a = sp->title + 2;\n  a = &sp->title[1];\n  w = sp[0].w;\n  put(sp->title);\n  put(sp->title + 1);\n}\n",
       {}},
      {"structure members of a near structure reached through a near pointer",
       runs{{"-md"}, {"-ml"}, {"-b"}, {"-ms"}, {"-md", "-i"}},
       "struct pos { char tag[4]; int x; };\nstruct scr { struct pos at; struct pos marks[2]; };\nnear struct scr s;\n"
       "void put(near char *t);\nmain()\n{\n  near struct scr *sp = &s;\n  near struct pos *p;\n  near int *w;\n"
       "  near char *a;\n  p = &sp->at;\n  a = sp->at.tag;\n  w = &sp->at.x;\n  w = &sp[0].at.x;\n  a = &sp->at.tag[1];\n"
       "  put(sp->at.tag);\n  put(sp->marks[1].tag);\n}\n",
       {}},
      // A plain pointer a user section named with BANK keeps whole holds a bank byte: a cast
      // says it points into common memory (an element of a table of them and a pointer to
      // arrays there too).
      {"plain pointers kept whole in a banked section, cast", runs{{"-ms"}, {"-mc"}, {"-i"}, {"-md", "-i"}},
       ".sname user_section_4 b,BANK\nuser_4 char *q;\nuser_4 char *names[2];\nuser_4 int (*rows)[2];\n"
       "void put(char *p);\nmain()\n{\n  char *p;\n  int (*r)[2];\n  p = (char *)q;\n  p = (char *)names[1];\n"
       "  put((char *)names[0]);\n  r = (int (*)[2])rows;\n}\n", {}},
      // An object on the frame lies on the stack, in common memory, though every object is
      // marked banked where data pointers are: its address (a local's, a parameter's, a
      // member's of a local structure, an element's of a local array or of an array member)
      // goes to a near pointer without its bank byte, assigned, as an initializer, passed, and
      // as a choice of two such addresses.
      // The address of a whole array (of arrays, a member, a local) is a pointer to the array,
      // which takes the kind of the pointer to arrays it goes to as the array's name does.
      {"addresses of whole arrays given to pointers to arrays",
       runs{{"-ms"}, {"-mc"}, {"-md"}, {"-ml"}, {"-b"}, {"-i"}, {"-md", "-i"}},
       "char arr[6];\nint m[2][3];\nstruct rec { int n; char name[4]; } s;\ntypedef char (*row)[6];\n"
       "int sum(char (*r)[6]);\nint corner(int (*t)[2][3]);\nbanked char bt[6];\nmain()\n{\n  row r = &arr;\n"
       "  int (*mp)[2][3];\n  char (*np)[4];\n  banked char (*br)[6];\n  char loc[5];\n  char (*lp)[5];\n"
       "  r = &arr;\n  mp = &m;\n  np = &s.name;\n  lp = &loc;\n  br = &bt;\n  br = &arr;\n  sum(&arr);\n"
       "  corner(&m);\n}\n",
       {}},
      {"addresses of objects on the frame given to near pointers", runs{{"-md"}, {"-ml"}, {"-b"}},
       "struct rec { char tag; char name[4]; };\nint peek(near char *q);\nint f(char c)\n{\n"
       "  near char *p = &c;\n  return *p;\n}\nmain()\n{\n  char a;\n  char arr[3];\n  struct rec r;\n"
       "  near char *p = &a;\n  near struct rec *rp;\n  p = &a;\n  p = &r.tag;\n  p = r.name;\n  p = &r.name[1];\n"
       "  p = &arr[1];\n  rp = &r;\n  peek(&a);\n  peek(&r.tag);\n  peek(r.name + 1);\n  p = a ? &arr[0] : &r.tag;\n}\n",
       {}},
  };
  for (const auto& c : cases) {
    for (const std::vector<std::string>& options : c.options) {
      SCOPED_TRACE(options[0] + (options.size() > 1 ? " " + options[1] : "") + ": " + c.what);
      const Listed l = listed_run(c.source, options);
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
      if (!c.records.empty()) {
        EXPECT_TRUE(has_lines_in_order(l.listing, c.records)) << l.listing;
      }
    }
  }
}

// An address of common memory loaded as a two-byte value ("&x", a member's or a plain array
// element's address, an array member of a named structure or an element's address in it, an
// array stepped by an integer)
// meets a three-byte pointer as the array's name does: widened in __oper1 with the common bank
// byte (a byte 0 under the two bytes) where plain pointers have two bytes. Under -i data at file
// level lies in page zero: "&x" and a member's address there are refused, while an element's
// address of an array there widens as the array's name does.
TEST(PointerKindMeetings, LoadedAddressesOfCommonMemoryWiden) {
  const struct {
    const char* what;
    std::string source;
    const char* refused_under_i;  // the message under -i (nullptr: right there too; "": widened
                                  // from page zero, PageZeroArraysAreWidenedForBankedPointers)
  } cases[] = {
      {"\"&x\" assigned", "char c;\nint x;\nmain()\n{\n  banked char *bp;\n  banked int *ip;\n  bp = &c;\n  ip = &x;\n}\n",
       "Line #     7 : Banked/Non-Banked Data Mismatch"},
      {"a member's address assigned", "struct pr { int a; char b; } s;\nmain()\n{\n  banked int *ip;\n  ip = &s.a;\n}\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"an element's address into a table of far pointers",
       "far int *ptrs[3];\nint nums[3];\nmain()\n{\n  int i;\n  for (i = 0; i < 3; i++) ptrs[i] = &nums[2 - i];\n}\n",
       nullptr},
      {"\"&x\" passed", "int x;\nint put(banked int *p);\nmain()\n{\n  put(&x);\n}\n",
       "Line #     5 : Function Argument #1 Banked Mismatch"},
      {"an array of pointers stepped, passed",
       "char *words[4];\nchar first_of(banked char **pp);\nmain()\n{\n  first_of(words + 3);\n}\n", ""},
      {"an array stepped, assigned", "char names[8];\nmain()\n{\n  banked char *bp;\n  bp = names + 3;\n}\n",
       nullptr},
      {"an array member passed", "struct sc { int n; char name[4]; } s;\nint put(banked char *p);\nmain()\n{\n  put(s.name);\n}\n",
       "Line #     5 : Function Argument #1 Banked Mismatch"},
      {"an array member of pointers passed",
       "struct sc { int n; char *slot[4]; } s;\nint first(banked char **pp);\nmain()\n{\n  first(s.slot);\n}\n",
       "Line #     5 : Function Argument #1 Banked Mismatch"},
      {"an array member's element address assigned",
       "struct sc { int n; char name[6]; } s;\nmain()\n{\n  banked char *bp;\n  bp = &s.name[1];\n}\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"an array member's element address passed, a variable index",
       "struct sc { int n; int score[3]; } s;\nint put(banked int *p);\nmain()\n{\n  int i = 2;\n  put(&s.score[i]);\n}\n",
       "Line #     6 : Function Argument #1 Banked Mismatch"},
      {"\"&x\" in a local initializer", "int x;\nmain()\n{\n  banked int *ip = &x;\n}\n",
       "Line #     4 : Banked/Non-Banked Data Mismatch"},
      {"a local's address assigned", "main()\n{\n  int x;\n  banked int *ip;\n  ip = &x;\n}\n", nullptr},
      {"an element's address of an array of arrays passed, variable indexes",
       "int tab[3][4];\nint put(banked int *p);\nmain()\n{\n  int i = 2, j = 1;\n  put(&tab[i][j]);\n}\n", nullptr},
      {"an element's address of a local array of arrays assigned",
       "main()\n{\n  int tab[3][4];\n  int i = 2;\n  banked int *ip;\n  ip = &tab[i][1];\n}\n", nullptr},
      {"a member's address of a structure element passed",
       "struct pr { int a; char b; } rs[3];\nint put(banked int *p);\nmain()\n{\n  int i = 1;\n  put(&rs[i].a);\n}\n",
       "Line #     6 : Function Argument #1 Banked Mismatch"},
      {"an array member's element address of a structure element assigned",
       "struct sc { int n; char name[4]; } rs[3];\nmain()\n{\n  int i = 1;\n  banked char *bp;\n  bp = &rs[i].name[i];\n}\n",
       "Line #     6 : Banked/Non-Banked Data Mismatch"},
      // A row's address kept in a temporary while a later argument is worked out.
      {"a row's address passed before another argument",
       "char names[5][6];\ntypedef banked char (*brow)[6];\nint put(brow r, int k);\nmain()\n{\n  put(&names[1], 2);\n}\n",
       ""},
      {"a row's address by a variable index passed before another argument",
       "char names[5][6];\ntypedef banked char (*brow)[6];\nint put(brow r, int k);\n"
       "main()\n{\n  int i = 2;\n  put(&names[i], i);\n}\n", ""},
      {"a member's address of a local structure element of an array of arrays assigned",
       "main()\n{\n  struct pr { int a; char b; } rs[2][3];\n  int i = 1;\n  banked int *ip;\n  ip = &rs[i][2].a;\n}\n",
       nullptr},
  };
  for (const char* model : {"-ms", "-mc", "-i"}) {
    // Returned as a banked pointer (the typedef names the result's kind).
    const Listed r = listed_run("typedef banked int *bint;\nint x;\nbint at(void)\n{\n  return &x;\n}\n", {model});
    if (std::string(model) != "-i") {
      EXPECT_EQ(r.exit_code, 0) << r.out;
      EXPECT_TRUE(has_lines_in_order(r.listing, {"ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07", "load_function_return_value mod=0x07"}))
          << r.listing;
    } else {
      EXPECT_EQ(r.exit_code, 1) << r.out;
      EXPECT_NE(r.out.find("Banked/Non-Banked Data Mismatch"), std::string::npos) << r.out;
    }
    // A local's address lies on the stack, in common memory, under -i too.
    const Listed lr = listed_run("typedef banked int *bint;\nbint at(void)\n{\n  int x;\n  return &x;\n}\n", {model});
    EXPECT_EQ(lr.exit_code, 0) << lr.out;
    EXPECT_TRUE(has_lines_in_order(lr.listing, {"ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07", "load_function_return_value mod=0x07"}))
        << lr.listing;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(model) + ": " + c.what);
      const Listed l = listed_run(c.source, {model});
      if (std::string(model) == "-i" && c.refused_under_i != nullptr && *c.refused_under_i == '\0') continue;
      if (std::string(model) == "-i" && c.refused_under_i != nullptr) {
        EXPECT_EQ(l.exit_code, 1) << l.out;
        EXPECT_NE(l.out.find(c.refused_under_i), std::string::npos) << l.out;
        continue;
      }
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
      EXPECT_TRUE(has_lines_in_order(l.listing, {"ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07"})) << l.listing;
    }
  }
}

// The address of an initialised constant scalar (in the constant area, outside the banks, under
// large data too) kept in a temporary while the target's address is worked out is stored there
// widened, bank byte and all: the temporaries area has room for the three bytes where plain
// pointers have them (under -b the constant lies in a bank, its address three bytes already), and
// two bytes elsewhere.
TEST(PointerKindMeetings, AConstantScalarsAddressGoesWholeIntoItsTemporary) {
  const std::string head = "const int frames = 8;\nconst long scale = 70000L;\n";
  const struct {
    const char* what;
    std::string source;
  } stores[] = {
      {"a member through a banked structure pointer",
       "struct lim { const int *limit; int n; };\nvoid f(banked struct lim *s)\n{\n  s->limit = &frames;\n}\n"},
      {"through a pointer parameter", "void f(const int **pp)\n{\n  *pp = &frames;\n}\n"},
      {"a long's address through a pointer parameter", "void f(const long **pp)\n{\n  *pp = &scale;\n}\n"},
      {"an element of a table at a variable index", "const int *slots[3];\nvoid f(int i)\n{\n  slots[i] = &frames;\n}\n"},
  };
  const struct {
    std::vector<std::string> options;
    const char* temps;
    const char* load;  // the constant's address widened (nullptr: loaded by its own type)
    const char* store;
  } models[] = {{{"-md"}, " temps=3 locals=", "ld_oper1_addr mod=0x0a", "st_oper1 mod=0x0a"},
                {{"-ml"}, " temps=3 locals=", "ld_oper1_addr mod=0x0a", "st_oper1 mod=0x0a"},
                {{"-b"}, " temps=3 locals=", nullptr, "st_oper1 mod=0x0a"},
                {{"-md", "-i"}, " temps=2 locals=", nullptr, "st_oper1 mod=0x07"},
                {{}, " temps=2 locals=", nullptr, "st_oper1 mod=0x07"}};
  for (const auto& s : stores) {
    for (const auto& m : models) {
      std::string under = m.options.empty() ? " without a model" : " under";
      for (const std::string& o : m.options) under += " " + o;
      SCOPED_TRACE(s.what + under);
      const Listed l = listed_run(head + s.source, m.options);
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_NE(l.listing.find(m.temps), std::string::npos) << l.listing;
      if (m.load != nullptr) EXPECT_TRUE(has_lines_in_order(l.listing, {m.load, m.store})) << l.listing;
      else EXPECT_TRUE(has_lines_in_order(l.listing, {m.store})) << l.listing;
    }
  }
}

// A row of function pointers is data: a table of them outside the banks (common memory, or page
// zero under -i), stepped by an integer and loaded as two bytes, is widened in __oper1 with the
// common bank byte for a banked pointer to function pointers, as a data array stepped is (under
// banked code the table lies in a bank and the sum keeps its bank). Under large data alone the
// table has no bank entry: it lies in common memory there too, and the sum, in __oper1 or kept
// in a temporary, is widened the same way.
TEST(PointerKindMeetings, FunctionPointerTablesSteppedWidenForBankedPointersToThem) {
  const struct {
    const char* what;
    const char* source;
    bool stepped;  // the table stepped (under large data an element's address has its bank byte)
  } cases[] = {
      {"assigned, stepped by a constant and a variable",
       "int (*fns[3])(void);\nbanked int (**bq)(void);\nmain()\n{\n  int i = 2;\n  bq = fns + 2;\n  bq = fns + i;\n}\n",
       true},
      {"into an element of a banked table of pointers to them",
       "int (*fns[3])(void);\nbanked int (**bt[2])(void);\nmain()\n{\n  bt[1] = fns + 2;\n}\n", true},
      {"in a local initializer", "int (*fns[3])(void);\nmain()\n{\n  banked int (**lq)(void) = fns + 1;\n}\n", true},
      {"in a \"?:\" arm",
       "int (*fns[3])(void);\nbanked int (**bq)(void);\nmain()\n{\n  int i = 1;\n  bq = i ? fns + i : fns;\n}\n", true},
      // An element's address is a known address of the table as the table stepped is.
      {"an element's address assigned, a constant and a variable index",
       "int (*fns[3])(void);\nbanked int (**bq)(void);\nmain()\n{\n  int i = 2;\n  bq = &fns[2];\n  bq = &fns[i];\n}\n",
       false},
      {"an element's address passed",
       "int (*fns[3])(void);\nint take(banked int (**f)(void));\nmain()\n{\n  take(&fns[2]);\n}\n", false},
      {"stepped and passed", "int (*fns[3])(void);\nint take(banked int (**f)(void));\nmain()\n{\n  take(fns + 2);\n}\n",
      true},
      {"an element's address in a local initializer",
       "int (*fns[3])(void);\nmain()\n{\n  int i = 1;\n  banked int (**lq)(void) = &fns[i];\n}\n", false},
      {"an element's address in a \"?:\" arm",
       "int (*fns[3])(void);\nbanked int (**bq)(void);\nmain()\n{\n  int i = 1;\n  bq = i ? &fns[i] : fns;\n}\n",
       false},
  };
  // (Under large data with -i the table lies in page zero: stepped, it is held in two bytes, and
  // a temporary holding it is read back as two and widened, not as three.)
  for (const std::vector<std::string>& model : {std::vector<std::string>{"-ms"}, {"-i"}, {"-md"}, {"-md", "-i"}}) {
    for (const auto& c : cases) {
      if (model == std::vector<std::string>{"-md"} && !c.stepped) continue;
      SCOPED_TRACE(model.front() + (model.size() > 1 ? " " + model.back() : std::string()) + ": " + c.what);
      const Listed l = listed_run(c.source, model);
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_TRUE(has_lines_in_order(l.listing, {"ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07"})) << l.listing;
    }
  }
}

// A function whose result is a typedef of a banked pointer to function pointers is no banked
// function: it returns the three bytes, a table of them outside the banks by its address with
// the common bank byte, stepped or an element's address widened in __oper1, and the call reads
// three.
TEST(PointerKindMeetings, FunctionPointerTablesReturnedThroughATypeNameWiden) {
  const std::string source =
      "typedef banked int (**brow)(void);\nint (*fns[3])(void);\nbrow pick(int i)\n{\n  if (i == 0) return fns;\n"
      "  if (i == 1) return fns + i;\n  return &fns[i];\n}\nmain()\n{\n  brow bq;\n  bq = pick(1);\n}\n";
  for (const char* model : {"-ms", "-i"}) {
    SCOPED_TRACE(model);
    const Listed l = listed_run(source, {model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_EQ(l.listing.find("banked_funct_call"), std::string::npos) << l.listing;
    EXPECT_TRUE(has_lines_in_order(
        l.listing, {"operand \"_fns\"", "ld_oper1_addr mod=0x0a", "oper_add mod=0x02", "ld_oper1_immed mod=0x0a",
                    "ld_oper1 mod=0x07", "load_function_return_value mod=0x07", "ld_oper1_immed mod=0x0a",
                    "ld_oper1 mod=0x07", "load_function_return_value mod=0x07"}))
        << l.listing;
    EXPECT_NE(l.listing.find("function_return mod=0x"), std::string::npos) << l.listing;
    EXPECT_TRUE(l.listing.find("function_return mod=0x0a\n") != std::string::npos ||
                l.listing.find("function_return mod=0xfa\n") != std::string::npos)
        << l.listing;
  }
  // Under large data alone the table has no bank entry: it lies in common memory, its name goes
  // with the bank byte of its address, and the sum, kept as two bytes, is widened (it went with
  // what was left in the high byte). (An element's address there has its bank byte already.)
  const Listed l = listed_run(source, {"-md"});
  EXPECT_EQ(l.exit_code, 0) << l.out;
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_fns\"", "ld_oper1_addr mod=0x0a", "oper_add mod=0x02",
                                             "ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07",
                                             "load_function_return_value mod=0x07"}))
      << l.listing;
}

// A table of a type name of banked function pointers lies outside the banks where the model
// keeps other objects there (common memory, page zero under -i), at file level and static in a
// function: its address, as a three-byte pointer's value (assigned, stepped, an element's,
// compared, passed, in a "?:"), carries the common bank byte wherever it is loaded, never what
// an earlier value left, and an entry reached through such an address stepped is read whole.
// The address of a single one lying there does too.
TEST(PointerKindMeetings, TablesOfBankedCodePointersOutsideTheBanksGoWithTheCommonBank) {
  const std::string head =
      "typedef banked int (*handler)(int);\nhandler keymap[4];\nhandler g;\nint take(banked handler *t);\n"
      "int f(banked handler *bp, int k)\n{\n  static handler keys[3];\n  static handler one;\n";
  const struct {
    const char* what;
    const char* statement;
    const char* table;  // the table's label in the code
    bool read_whole;    // an entry is read through the address in __oper1
  } cases[] = {
      {"the table's name", "  bp = keymap;\n", "_keymap", false},
      {"stepped by a variable", "  bp = keymap + k;\n", "_keymap", false},
      {"stepped by a call's value on the left", "  bp = take(bp) + keymap;\n", "_keymap", false},
      {"an element's address", "  bp = &keymap[2];\n  bp = &keymap[k];\n", "_keymap", false},
      {"compared with a banked pointer", "  k = bp < keymap + 3;\n  k = bp != &keymap[1];\n", "_keymap", false},
      {"passed", "  take(keymap);\n  take(keymap + 1);\n  take(&keymap[k]);\n", "_keymap", false},
      {"in a \"?:\" arm", "  bp = k ? &keymap[1] : bp;\n  bp = k ? keymap : bp;\n", "_keymap", false},
      {"a static table of a function", "  bp = keys + 1;\n  take(&keys[k]);\n  k = bp == keys;\n  bp = &keys[k];\n",
       "?keys", false},
      {"an entry read through the table stepped", "  return (*(k + keymap))(1);\n", "_keymap", true},
      // So does the address of a single one lying there.
      {"a single one's address", "  bp = &g;\n  take(&g);\n  k = bp == &g;\n  bp = k ? &g : bp;\n", "_g", false},
      {"a static single one of a function", "  bp = &one;\n  take(&one);\n", "?one", false},
  };
  const auto count = [](const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  for (const char* model : {"-ms", "-i"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(model) + ": " + c.what);
      const std::string code = vccpa_testing::code_of(head + c.statement + "  return 0;\n}\n", model);
      const std::size_t loads = count(code, std::string("#.low.") + c.table);
      EXPECT_NE(loads, 0u) << code;
      EXPECT_EQ(count(code, std::string("#.high8.") + c.table), loads) << code;
      if (c.read_whole) {
        EXPECT_NE(code.find("__banked_oper1_ptr_load"), std::string::npos) << code;
      }
    }
    // A table on the frame lies in common memory under every model: an element's address by a
    // variable index takes that bank byte, passed and assigned.
    SCOPED_TRACE(std::string(model) + ": a table on the frame");
    const std::string code = vccpa_testing::code_of(
        head + "  handler loc[3];\n  take(&loc[k]);\n  bp = &loc[k];\n  return 0;\n}\n", model);
    EXPECT_EQ(count(code, "adc\t__oper1+1\n\t\tsta\t__oper1+1\n\t\tlda\t#0\n\t\tsta\t__oper1_high8\n"), 2u) << code;
  }
}

// An array's name given to a banked pointer: loaded by its address with the common bank byte,
// or, held as two bytes (an array parameter, assigned, passed on or returned), widened under them; a
// banked pointer less a plain array takes the array's address with the bank byte.
TEST(PointerKindMeetings, ArrayNamesMeetBankedPointers) {
  Listed l;
  for (const char* model : {"-ms", "-mc"}) {
    SCOPED_TRACE(model);
    l = listed_run("char names[8];\nmain()\n{\n  banked char *bp;\n  bp = names;\n}\n", {model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_names\"", "ld_oper1_addr mod=0x0a", "st_oper1 mod=0x0a"}))
        << l.listing;
    l = listed_run("void f(char a[])\n{\n  banked char *bp;\n  bp = a;\n}\n", {model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {"ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07", "st_oper1 mod=0x0a"}))
        << l.listing;
    l = listed_run("char names[8];\nmain()\n{\n  int d;\n  banked char *bp;\n  d = bp - names;\n}\n", {model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {"ld_oper2_addr mod=0x0a", "oper_sub mod=0x0a"})) << l.listing;
  }
  // An array parameter passed on to a banked pointer parameter is widened as it is assigned
  // (it was refused); under -i the argument takes the page-zero call's nibble.
  for (const std::vector<std::string>& model : {std::vector<std::string>{"-ms"}, {"-mc"}, {"-i"}, {"-md", "-i"}}) {
    SCOPED_TRACE(model.front() + (model.size() > 1 ? " " + model.back() : std::string()));
    l = listed_run("int count(banked char *s);\nvoid f(char a[])\n{\n  count(a);\n}\n", model);
    EXPECT_EQ(l.exit_code, 0) << l.out;
    const bool internal = model.back() == "-i";
    EXPECT_TRUE(has_lines_in_order(l.listing, {"ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07",
                                               internal ? "function_argument mod=0xfa" : "function_argument mod=0x0a"}))
        << l.listing;
    // Returned as a banked pointer (a typedef names the result's kind), a row of an array of
    // arrays too: widened under the common bank byte, not with the bank byte __oper1 last held.
    for (const char* source :
         {"typedef banked char *bstr;\nbstr f(char a[])\n{\n  return a;\n}\n",
          "typedef banked char *bstr;\nbstr f(char a[][2])\n{\n  return a[1];\n}\n"}) {
      l = listed_run(source, model);
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_TRUE(has_lines_in_order(l.listing, {"ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07",
                                                 "load_function_return_value mod=0x07"}))
          << source << l.listing;
    }
  }
}

// A function whose type is a typedef of a banked data pointer returns that pointer whole, as
// three bytes, and the call reads three; the word makes no banked function. A pointer to a
// structure the same way, and a banked pointer to banked structure pointers.
TEST(PointerKindMeetings, ATypedefOfABankedPointerIsReturnedWhole) {
  const std::string sources[] = {
      "typedef banked char *bstr;\nbanked char t[4];\nbstr at(int i);\nbstr at(int i)\n{\n  return t + i;\n}\n"
      "main()\n{\n  bstr p;\n  p = at(1);\n}\n",
      "struct nd { int k; char c; };\ntypedef banked struct nd *bstr;\nbanked struct nd t[4];\nbstr at(int i);\n"
      "bstr at(int i)\n{\n  return t + i;\n}\nmain()\n{\n  bstr p;\n  p = at(1);\n}\n",
      "struct nd { int k; banked struct nd *nx; };\ntypedef banked struct nd *bref;\ntypedef banked bref *blink;\n"
      "banked bref links[4];\nblink at(int i)\n{\n  return links + i;\n}\nmain()\n{\n  blink p;\n  p = at(1);\n}\n",
      // (Written out, with the word behind the inner star naming the pointers below.)
      "typedef banked char *bstr;\ntypedef banked char * banked *blines;\nbstr t[4];\nblines at(int i)\n{\n"
      "  return t + i;\n}\nmain()\n{\n  blines p;\n  p = at(1);\n}\n",
      "typedef char far *fstr;\ntypedef char far * far *flines;\nfstr t[4];\nflines at(int i)\n{\n"
      "  return t + i;\n}\nmain()\n{\n  flines p;\n  p = at(1);\n}\n",
      // A banked pointer over banked function pointers, through a type name of the function
      // pointers and written out.
      "typedef banked int (*handler)(int);\ntypedef banked handler *fslot;\nbanked handler t[4];\nfslot at(int i);\n"
      "fslot at(int i)\n{\n  return t + i;\n}\nmain()\n{\n  fslot p;\n  p = at(1);\n}\n",
      "typedef banked int (* banked *fslot)(int);\nbanked int (*t[4])(int);\nfslot at(int i)\n{\n"
      "  return t + i;\n}\nmain()\n{\n  fslot p;\n  p = at(1);\n}\n",
  };
  for (const std::string& source : sources)
  for (const std::vector<std::string>& model : {std::vector<std::string>{"-ms"}, {"-mc"}, {"-i"}, {"-md", "-i"}}) {
    SCOPED_TRACE(model[0] + (model.size() > 1 ? " " + model[1] : "") + ": " + source.substr(0, 12));
    const Listed l = listed_run(source, model);
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {"oper_add mod=0x0a", "function_exit mod=0x02 \"?LSC0\" \"?TSC0\""}))
        << l.listing;
    // (Under -i the function is a near one: the high nibble says so.)
    const bool near = model.back() == "-i";
    EXPECT_TRUE(has_lines_in_order(l.listing, {near ? "function_return mod=0xfa" : "function_return mod=0x0a",
                                               "st_oper1 mod=0x0a"}))
        << l.listing;
    // Where code is not banked the call is a plain one.
    if (model[0] != "-mc") {
      EXPECT_EQ(l.listing.find("banked_funct_call"), std::string::npos) << l.listing;
    }
  }
}

// Where data pointers have three bytes, an address outside the banks (a near table, a constant
// scalar) returned as a three-byte result, plain or declared banked, is loaded with the common
// bank byte under it: its label names no bank, and the byte would otherwise be whatever the
// work before the return left there.
TEST(PointerKindMeetings, AddressesOutsideTheBanksAreReturnedWithTheCommonBank) {
  const std::string sources[] = {
      "near int counts[4];\nint *at(void)\n{\n  return counts;\n}\n",
      "typedef banked int *bint;\nnear int counts[4];\nbint at(void)\n{\n  return counts;\n}\n",
      "const int limit = 9;\nconst int *at(void)\n{\n  return &limit;\n}\n",
  };
  for (const std::string& source : sources) {
    for (const std::string model : {"-md", "-ml"}) {
      SCOPED_TRACE(model + ": " + source);
      const Listed l = listed_run(source, {model});
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_TRUE(has_lines_in_order(l.listing, {"ld_oper1_addr mod=0x0a", "function_exit mod=0x02 \"?LSC0\" \"?TSC0\""}))
          << l.listing;
    }
  }
}

// A result declared near ("near char *f()", or through a typedef of a near pointer) is a
// two-byte near pointer where the model's pointers have three bytes (-b as -md and -ml): a
// near pointer's value is returned as its two bytes and the call reads two, and compares as
// the two it is (with 0, in a condition or a choice), not with a bank byte the call never set.
TEST(PointerKindMeetings, ANearResultIsReturnedAsTwoBytes) {
  const std::string body = "near char w[4];\nRESULT at(near char *l)\n{\n  return l + 1;\n}\n"
                           "main()\n{\n  near char *p;\n  USE}\n";
  const struct {
    std::string use;
    std::vector<std::string> lines;
  } uses[] = {
      {"p = at(w);\n", {"load_function_return_value mod=0x07", "function_return mod=0x07", "st_oper1 mod=0x02"}},
      {"if (at(w) != 0) p = w;\n", {"function_return mod=0x07", "oper_compare mod=0x02"}},
      {"if (at(w)) p = w;\n", {"function_return mod=0x07", "oper_compare mod=0x02"}},
      {"p = at(w) ? w : 0;\n", {"function_return mod=0x07", "oper_compare mod=0x02"}},
  };
  for (const std::string result : {"near char *", "nstr "}) {
    for (const auto& u : uses) {
      std::string source = "typedef near char *nstr;\n" + body;
      source.replace(source.find("RESULT "), 7, result);
      source.replace(source.find("USE"), 3, u.use);
      for (const std::string model : {"-b", "-md", "-ml"}) {
        SCOPED_TRACE(model + ": " + result + u.use);
        const Listed l = listed_run(source, {model});
        EXPECT_EQ(l.exit_code, 0) << l.out;
        EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
        EXPECT_TRUE(has_lines_in_order(l.listing, u.lines)) << l.listing;
        EXPECT_EQ(l.listing.find("oper_compare mod=0x0a"), std::string::npos) << l.listing;
      }
    }
  }
}

// An explicit cast widens a two-byte pointer's value with the common bank byte (a byte 0 under
// the address) into a three-byte temporary; the assignment or the argument then takes it as it
// is. Where plain pointers have three bytes a near pointer's value (a member's too) and a near
// object's address loaded as a value are such two-byte values.
TEST(PointerKindMeetings, CastToABankedPointerWidensAPlainValue) {
  const std::string tail = "banked char *bp;\nint at(banked char *b);\nmain()\n{\n  ";
  const struct {
    std::vector<std::string> model;
    const char* declarations;
    const char* statement;
    std::vector<std::string> lines;  // after the bank byte and the address are loaded
  } cases[] = {
      // (With -i the large data model's plain pointers are two-byte pointers in page zero.)
      {{}, "char *p;\n", "bp = (banked char *)p;", {"operand \"_p\"", "ld_oper1 mod=0x07", "st_oper1 mod=0x0a"}},
      {{"-md", "-i"}, "char *p;\n", "bp = (banked char *)p;",
       {"operand \"_p\"", "ld_oper1 mod=0x07", "st_oper1 mod=0x0a"}},
      {{"-ml", "-i"}, "char *p;\n", "bp = (banked char *)p;",
       {"operand \"_p\"", "ld_oper1 mod=0x07", "st_oper1 mod=0x0a"}},
      {{"-md"}, "near char *np;\n", "bp = (banked char *)np;",
       {"operand \"_np\"", "ld_oper1 mod=0x07", "st_oper1 mod=0x0a"}},
      {{"-ml"}, "near char *np;\n", "bp = (banked char *)np;",
       {"operand \"_np\"", "ld_oper1 mod=0x07", "st_oper1 mod=0x0a"}},
      {{"-b"}, "near char *np;\n", "bp = (banked char *)np;",
       {"operand \"_np\"", "ld_oper1 mod=0x07", "st_oper1 mod=0x0a"}},
      {{"-md"}, "near char *np;\n", "at((banked char *)np);",
       {"operand \"_np\"", "ld_oper1 mod=0x07", "st_oper1 mod=0x0a", "function_argument mod=0x0a"}},
      {{"-md"}, "typedef banked char *bstr;\nnear char *np;\n", "at((bstr)np);",
       {"operand \"_np\"", "ld_oper1 mod=0x07", "st_oper1 mod=0x0a", "function_argument mod=0x0a"}},
      {{"-md"}, "struct tag { near char *name; int n; } t;\n", "bp = (banked char *)t.name;",
       {"ld_oper1 mod=0x07", "st_oper1 mod=0x0a", "operand \"_bp\""}},
      {{"-b"}, "near char one;\n", "bp = (banked char *)&one;",
       {"ld_oper1 mod=0x07", "st_oper1 mod=0x0a", "operand \"_bp\""}},
      {{"-md"}, "near char one;\n", "at((banked char *)&one);",
       {"ld_oper1 mod=0x07", "st_oper1 mod=0x0a", "function_argument mod=0x0a"}},
      // A two-byte pointer to function's value points into the common code where code is not
      // banked: widened as a plain data pointer's is (it was refused), a pointer in page zero
      // under -i too.
      {{}, "int (*fp)(int);\n", "bp = (banked char *)fp;", {"operand \"_fp\"", "ld_oper1 mod=0x07", "st_oper1 mod=0x0a"}},
      {{"-i"}, "int (*fp)(int);\n", "bp = (banked char *)fp;",
       {"operand \"_fp\"", "ld_oper1 mod=0x07", "st_oper1 mod=0x0a"}},
      {{"-md", "-i"}, "int (*fp)(int);\n", "bp = (banked char *)fp;",
       {"operand \"_fp\"", "ld_oper1 mod=0x07", "st_oper1 mod=0x0a"}},
      {{}, "typedef banked char *bstr;\nint (*fp)(int);\n", "at((bstr)fp);",
       {"operand \"_fp\"", "ld_oper1 mod=0x07", "st_oper1 mod=0x0a", "function_argument mod=0x0a"}},
      // So is a function of the common code named (its bank byte was what __oper1 last held).
      {{}, "int inc(int v);\n", "bp = (banked char *)inc;", {"operand \"_inc\"", "ld_oper1_addr mod=0x07", "st_oper1 mod=0x0a"}},
      {{"-i"}, "int inc(int v);\n", "at((banked char *)inc);",
       {"operand \"_inc\"", "ld_oper1_addr mod=0x07", "st_oper1 mod=0x0a", "function_argument mod=0xfa"}},
  };
  for (const auto& c : cases) {
    std::string model;
    for (const std::string& o : c.model) model += o + " ";
    SCOPED_TRACE(model + c.statement);
    const Listed l = listed_run(std::string(c.declarations) + tail + c.statement + "\n}\n", c.model);
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
    std::vector<std::string> lines = {"ld_oper1_immed mod=0x0a"};
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    EXPECT_TRUE(has_lines_in_order(l.listing, lines)) << l.listing;
  }
}

// Where code is not banked a two-byte pointer to function points into the common code: cast to a
// banked one it is widened with the common bank byte (0 loaded as a banked pointer, the address
// over its two low bytes) kept in a three-byte temporary, and stored whole as a function is; given without a cast it is refused, as a data pointer's
// value is. The word may stand behind the star too ("(int (* banked)(int))f").
TEST(PointerKindMeetings, CastToABankedFunctionPointerWidensAPlainOne) {
  const std::string head = "int inc(int v)\n{\n  return v + 1;\n}\nint (*f)(int);\nbanked int (*bf)(int);\n";
  for (const char* model : {"-ms", "-md", "-i"})
  for (const char* cast : {"(banked int (*)(int))", "(int (* banked)(int))"}) {
    SCOPED_TRACE(std::string(model) + ": " + cast);
    const Listed l = listed_run(head + "main()\n{\n  bf = " + cast + "f;\n}\n", {model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {"ld_oper1_immed mod=0x0a", "operand \"_f\"", "ld_oper1 mod=0x07",
                                               "st_oper1 mod=0x0a", "operand \"_bf\"", "ld_oper1 mod=0x07",
                                               "st_oper1 mod=0x07"}))
        << l.listing;
    const Listed bare = listed_run(head + "main()\n{\n  bf = f;\n}\n", {model});
    EXPECT_NE(bare.out.find("Line #     9 : Banked/Non-Banked Data Mismatch"), std::string::npos) << bare.out;
  }
}

// Two declarations of one function must agree: a parameter's kind, and whether the function
// is banked once it has been called.
TEST(PointerKindMeetings, DeclarationsOfAFunctionAgreeOnKinds) {
  const struct {
    const char* what;
    std::vector<std::string> models;  // where the two declarations give different kinds
    std::string source;
    const char* message;
  } cases[] = {
      {"a plain parameter defined banked", {"-ms", "-mc", "-i"},
       "int g(char *p, int k);\nint g(banked char *p, int k)\n{\n  return k;\n}\n",
       "Line #     2 : Redefinition of Symbol -> g"},
      {"a banked parameter defined plain", {"-ms", "-mc", "-i"},
       "int g(banked char *p, int k);\nint g(char *p, int k)\n{\n  return k;\n}\n",
       "Line #     2 : Redefinition of Symbol -> g"},
      {"a plain function called, then defined banked", {"-ms", "-md", "-i"},
       "int f2(int a);\nmain()\n{\n  f2(1);\n}\nbanked int f2(int a)\n{\n  return a + 2;\n}\n",
       "Line #     6 : Redefinition of Symbol -> f2"},
      // The function pointers a parameter points to: two bytes against three where code is not
      // banked.
      {"a pointer to plain function pointers defined over banked ones", {"-ms", "-md", "-i"},
       "int k(int (**)(int), int);\nint k(int (* banked *t)(int), int i)\n{\n  return i;\n}\n",
       "Line #     2 : Redefinition of Symbol -> k"},
      {"a pointer to banked function pointers defined over plain ones", {"-ms", "-md", "-i"},
       "int k(int (* banked *)(int), int);\nint k(int (**t)(int), int i)\n{\n  return i;\n}\n",
       "Line #     2 : Redefinition of Symbol -> k"},
      {"a pointer to pointers to function pointers declared twice", {"-ms", "-md", "-i"},
       "int k(int (***)(int));\nint k(int (* banked **)(int));\n", "Line #     2 : Redefinition of Symbol -> k"},
      // A kind word after the type name of a prototype's parameter names its pointer.
      {"a banked array given to a near parameter declared with the word after its type",
       {"-ms", "-mc", "-md", "-b"}, "int down(char near *s);\nfar char a[4];\nmain()\n{\n  return down(a);\n}\n",
       "Line #     5 : Function Argument #1 Banked Mismatch"},
      // A pointer to function itself: two bytes against three where code is not banked.
      {"a plain pointer to function defined banked", {"-ms", "-md", "-i"},
       "int k(int i, int (*f)(int));\nint k(int i, banked int (*f)(int))\n{\n  return f(i);\n}\n",
       "Line #     2 : Redefinition of Symbol -> k"},
      {"a banked pointer to function defined plain", {"-ms", "-md", "-i"},
       "int k(int i, banked int (*f)(int));\nint k(int i, int (*f)(int))\n{\n  return f(i);\n}\n",
       "Line #     2 : Redefinition of Symbol -> k"},
      {"a pointer to function banked behind its star defined plain", {"-ms", "-md", "-i"},
       "int k(int i, int (* banked f)(int));\nint k(int i, int (*f)(int))\n{\n  return f(i);\n}\n",
       "Line #     2 : Redefinition of Symbol -> k"},
      // The pointer a function returns: a call reads it by the declaration it follows.
      {"a plain result defined banked behind its star", {"-ms", "-mc", "-i"},
       "char *at(int i);\nchar * banked at(int i)\n{\n  return 0;\n}\n", "Line #     2 : Redefinition of Symbol -> at"},
      {"a result of a banked pointer type name defined plain", {"-ms", "-mc", "-i"},
       "typedef banked char *bstr;\nbstr at(int i);\nchar *at(int i)\n{\n  return 0;\n}\n",
       "Line #     3 : Redefinition of Symbol -> at"},
      {"a far result declared again plain", {"-ms", "-mc", "-i"}, "char * far at(int i);\nchar *at(int i);\n",
       "Line #     2 : Redefinition of Symbol -> at"},
      {"a banked structure pointer result declared again plain", {"-ms", "-mc", "-i"},
       "struct item { int id; };\nstruct item * banked find(int k);\nstruct item *find(int k);\n",
       "Line #     3 : Redefinition of Symbol -> find"},
      {"a banked code pointer result defined plain", {"-ms", "-md", "-i"},
       "int (* banked pick(int k))(int);\nint (*pick(int k))(int)\n{\n  return 0;\n}\n",
       "Line #     2 : Redefinition of Symbol -> pick"},
      {"a result over banked function pointers defined over plain ones", {"-ms", "-md", "-i"},
       "int (* banked *slot(int k))(int);\nint (**slot(int k))(int)\n{\n  return 0;\n}\n",
       "Line #     2 : Redefinition of Symbol -> slot"},
  };
  for (const auto& c : cases) {
    for (const std::string& model : c.models) {
      SCOPED_TRACE(model + ": " + c.what);
      const Listed l = listed_run(c.source, {model});
      EXPECT_EQ(l.exit_code, 1) << l.out;
      EXPECT_NE(l.out.find(c.message), std::string::npos) << l.out;
    }
  }
  // Declared plain but defined banked before any call: the calls after it are banked ones.
  const Listed l = listed_run("int f2(int a);\nbanked int f2(int a)\n{\n  return a + 2;\n}\n");
  EXPECT_EQ(l.exit_code, 0) << l.out;
  // Declarations that name one layout, in other words or where the model makes both the same.
  const struct {
    std::vector<std::vector<std::string>> models;
    std::string source;
  } agreeing[] = {
      {{{"-ms"}, {"-mc"}, {"-md"}, {"-b"}, {"-i"}, {"-md", "-i"}},
       "typedef banked int (*handler)(int);\nint h(handler *, int);\nint h(int (* banked *t)(int), int i)\n{\n"
       "  return i;\n}\n"},
      {{{"-mc"}, {"-ml"}, {"-b"}},
       "int k(int (**)(int), int);\nint k(int (* banked *t)(int), int i)\n{\n  return i;\n}\n"},
      {{{"-mc"}, {"-ml"}, {"-b"}},
       "int k(int i, int (*f)(int));\nint k(int i, banked int (*f)(int))\n{\n  return f(i);\n}\n"},
      // (The word behind the one star of a prototype's parameter names the pointer, named or not.)
      {{{"-ms"}, {"-mc"}, {"-md"}, {"-ml"}, {"-b"}, {"-i"}, {"-md", "-i"}},
       "int k(int i, int (* banked f)(int), int (* banked)(int));\n"
       "int k(int i, int (* banked f)(int), banked int (*g)(int))\n{\n  return g(f(i));\n}\n"},
      // (A pointer to functions returning a structure pointer is a code pointer in a prototype too,
      // and a pointer to them a data pointer.)
      {{{"-ms"}, {"-mc"}, {"-md"}, {"-ml"}, {"-b"}, {"-i"}, {"-md", "-i"}},
       "struct n { int v; };\ntypedef struct n *(*step)(struct n *);\nint k(int i, struct n *(*f)(struct n *), step g);\n"
       "int k(int i, step f, struct n *(*g)(struct n *))\n{\n  return g(f(0))->v + i;\n}\n"},
      {{{"-ms"}, {"-mc"}, {"-md"}, {"-ml"}, {"-b"}, {"-i"}, {"-md", "-i"}},
       "struct n { int v; };\ntypedef struct n *(*step)(struct n *);\nstep tab[2];\n"
       "int k(int i, struct n *(**pp)(struct n *), step *q);\nmain()\n{\n  return k(1, tab, tab);\n}\n"
       "int k(int i, step *pp, struct n *(**q)(struct n *))\n{\n  return pp[i](q[0](0))->v;\n}\n"},
      // (A table of function pointers as a parameter is a pointer to them, in a prototype too.)
      {{{"-ms"}, {"-mc"}, {"-md"}, {"-ml"}, {"-b"}, {"-i"}, {"-md", "-i"}},
       "int (*tab[2])(int);\nint m(int (*t[])(int));\nint n(int (*t[2])(int));\nint o(int (**t)(int));\n"
       "main()\n{\n  return m(tab) + n(tab) + o(tab);\n}\nint m(int (**t)(int))\n{\n  return t[1](5);\n}\n"
       "int n(int (*t[])(int))\n{\n  return 0;\n}\nint o(int (*t[4])(int))\n{\n  return 0;\n}\n"},
      // (A kind word after a parameter's type name, in a prototype, a pointer to function's list
      // and the definition.)
      {{{"-ms"}, {"-mc"}, {"-md"}, {"-ml"}, {"-b"}, {"-i"}, {"-md", "-i"}},
       "int g(char far *p, int k);\nint h(char near *, int);\nint g(far char *p, int k)\n{\n  return p[k];\n}\n"
       "int h(near char *p, int k)\n{\n  return p[k];\n}\nmain()\n{\n  char b[2];\n"
       "  int (*up)(char banked *, int);\n  int (*down)(char near *s, int k);\n  up = g;\n  down = h;\n"
       "  return up(b, 1) + down(b, 0) + g(b, 0) + h(b, 1);\n}\n"},
      // (A far structure pointer parameter is a banked one, the word before its tag or after.)
      {{{"-ms"}, {"-mc"}, {"-md"}, {"-ml"}, {"-b"}, {"-i"}, {"-md", "-i"}},
       "struct pt { int x, y; };\nint f(far struct pt *s);\nint g(struct pt far *s);\n"
       "int f(struct pt * far s)\n{\n  return s->y;\n}\nint g(banked struct pt *s)\n{\n  return s->x;\n}\n"
       "far struct pt pts[2];\nmain()\n{\n  int (*h)(struct pt far *);\n  h = f;\n  return f(pts) + g(pts) + h(pts);\n}\n"},
      // (A result named banked behind its star, with the word before a type name of it, or where
      // the model's are banked; a near one as one named near before the type.)
      {{{"-ms"}, {"-mc"}, {"-md"}, {"-ml"}, {"-b"}, {"-i"}, {"-md", "-i"}},
       "typedef banked char *bstr;\nbstr at(int i);\nchar * far at(int i);\nchar * banked at(int i)\n{\n  return 0;\n}\n"
       "near char *nat(int i);\nchar * near nat(int i)\n{\n  return 0;\n}\n"},
      {{{"-md"}, {"-ml"}, {"-b"}}, "char *at(int i);\nchar * banked at(int i)\n{\n  return 0;\n}\n"},
      // (A near pointer to const data, the word behind its star, in the prototype and the
      // definition: the model's banked pointer under -b in both, a near one elsewhere.)
      {{{"-ms"}, {"-mc"}, {"-md"}, {"-ml"}, {"-b"}, {"-i"}, {"-md", "-i"}},
       "int count(const char * near s);\nint first(const char * near, int k);\n"
       "int count(const char * near s)\n{\n  return s[0];\n}\nint first(near const char *s, int k)\n{\n"
       "  return s[k];\n}\n"},
      // (A near pointer to function pointers, the word before the type or behind the last star,
      // named or not.)
      {{{"-ms"}, {"-mc"}, {"-md"}, {"-ml"}, {"-b"}, {"-i"}, {"-md", "-i"}},
       "typedef int (*handler)(int);\nint run(handler * near pc, int v);\nint walk(near handler *, int v);\n"
       "int go(int (** near)(int), int v);\nint run(handler * near pc, int v)\n{\n  return pc[0](v);\n}\n"
       "int walk(near handler *pc, int v)\n{\n  return (*pc)(v);\n}\n"
       "int go(int (** near pc)(int), int v)\n{\n  return pc[1](v);\n}\n"},
  };
  for (const auto& a : agreeing) {
    for (const std::vector<std::string>& options : a.models) {
      SCOPED_TRACE(options[0] + (options.size() > 1 ? " " + options[1] : "") + ": " + a.source);
      const Listed agreed = listed_run(a.source, options);
      EXPECT_EQ(agreed.exit_code, 0) << agreed.out;
    }
  }
}

// A call made while its function's list is unknown (before any declaration of it, or after one
// without a list) has passed each pointer argument in its own form. The list that comes later (a
// definition, old-style too, or a prototype) is a redefinition where a pointer parameter would
// have refused such an argument, or takes it in another form (the call cannot widen it now);
// where the forms agree the calls stand.
TEST(PointerKindMeetings, CallsBeforeTheListHoldItToTheirArguments) {
  using options = std::vector<std::string>;
  const std::vector<options> two_byte_data = {{}, {"-ms"}, {"-mc"}, {"-i"}, {"-md", "-i"}};
  const std::vector<options> three_byte_data = {{"-md"}, {"-ml"}, {"-b"}};
  const std::vector<options> two_byte_code = {{}, {"-ms"}, {"-md"}, {"-i"}, {"-md", "-i"}};
  const std::vector<options> three_byte_code = {{"-mc"}, {"-ml"}, {"-b"}};
  const std::vector<options> every_model = {{}, {"-ms"}, {"-mc"}, {"-md"}, {"-ml"}, {"-b"}, {"-i"}, {"-md", "-i"}};
  const std::string banked_table = "banked char tab[4];\nmain()\n{\n  return peek(tab);\n}\n";
  const std::string banked_function =
      "banked int twice(int v)\n{\n  return v * 2;\n}\nmain()\n{\n  return call(4, twice);\n}\n";
  const struct {
    const char* what;
    std::vector<options> refused;
    std::vector<options> agreeing;
    std::string source;
    const char* message;
  } cases[] = {
      {"a banked table, then a plain parameter", two_byte_data, three_byte_data,
       banked_table + "int peek(char *p)\n{\n  return p[1];\n}\n", "Line #     6 : Redefinition of Symbol -> peek"},
      {"a banked table, then a prototype", two_byte_data, three_byte_data, banked_table + "int peek(char *p);\n",
       "Line #     6 : Redefinition of Symbol -> peek"},
      {"a banked table, then an old-style parameter", two_byte_data, three_byte_data,
       banked_table + "int peek(p)\nchar *p;\n{\n  return p[1];\n}\n", "Line #     8 : Redefinition of Symbol -> peek"},
      {"a banked table after a declaration without a list", two_byte_data, three_byte_data,
       "int peek();\n" + banked_table + "int peek(char *p)\n{\n  return p[1];\n}\n",
       "Line #     7 : Redefinition of Symbol -> peek"},
      {"a plain table, then a banked parameter", two_byte_data, three_byte_data,
       "char buf[4];\nmain()\n{\n  return peek(buf);\n}\nint peek(banked char *p)\n{\n  return p[2];\n}\n",
       "Line #     6 : Redefinition of Symbol -> peek"},
      {"a table of banked pointers, then a pointer to plain ones", two_byte_data, three_byte_data,
       "banked char *names[2];\nmain()\n{\n  return first(names);\n}\nint first(char **pp)\n{\n  return pp[1][0];\n}\n",
       "Line #     6 : Redefinition of Symbol -> first"},
      {"a banked function, then a plain pointer to function", two_byte_code, three_byte_code,
       banked_function + "int call(int k, int (*f)(int))\n{\n  return f(k);\n}\n",
       "Line #     9 : Redefinition of Symbol -> call"},
      // (Where code is not banked the call wrote the banked function's two-byte address.)
      {"a banked function, then a banked pointer to function", two_byte_code, three_byte_code,
       banked_function + "int call(int k, banked int (*f)(int))\n{\n  return f(k);\n}\n",
       "Line #     9 : Redefinition of Symbol -> call"},
      {"a plain function, then a banked pointer to function", two_byte_code, three_byte_code,
       "int twice(int v)\n{\n  return v * 2;\n}\nmain()\n{\n  return call(4, twice);\n}\n"
       "int call(int k, banked int (*f)(int))\n{\n  return f(k);\n}\n",
       "Line #     9 : Redefinition of Symbol -> call"},
      {"arguments of the parameters' own kinds", {}, every_model,
       "char buf[4];\nbanked char tab[4];\nbanked char *bp;\nstruct pt { int x; } pt0;\nint twice(int v)\n{\n"
       "  return v * 2;\n}\nmain()\n{\n  return len(buf) + peek(tab) + peek(bp) + px(&pt0) + call(1, twice);\n}\n"
       "int len(char *s)\n{\n  return s[0];\n}\nint peek(banked char *p)\n{\n  return p[1];\n}\n"
       "int px(struct pt *p)\n{\n  return p->x;\n}\nint call(int k, int (*f)(int))\n{\n  return f(k);\n}\n",
       ""},
  };
  const auto named = [](const options& o) {
    return o.empty() ? std::string("default") : o[0] + (o.size() > 1 ? " " + o[1] : "");
  };
  for (const auto& c : cases) {
    for (const options& o : c.refused) {
      SCOPED_TRACE(named(o) + ": " + c.what);
      const Listed l = listed_run(c.source, o);
      EXPECT_EQ(l.exit_code, 1) << l.out;
      EXPECT_NE(l.out.find(c.message), std::string::npos) << l.out;
    }
    for (const options& o : c.agreeing) {
      SCOPED_TRACE(named(o) + ": " + c.what + " (agreeing)");
      const Listed l = listed_run(c.source, o);
      EXPECT_EQ(l.exit_code, 0) << l.out;
    }
  }
}

// A choice between a banked pointer and a two-byte one is a banked pointer: the two-byte arm goes
// through the one conversion, an address of common memory loaded with the common bank byte
// whether the choice is assigned, passed, returned or initialises; where plain data lies in the
// banks both arms have three bytes already; where it lies in page zero (-i) it is widened too:
// page zero lies outside the bank window, and a banked access reaches it whatever bank it maps.
TEST(PointerKindMeetings, ChoicesTakeTheThreeByteKind) {
  const std::string head = "typedef banked char *bstr;\nchar plain_array[4];\nchar x;\nbanked char bx[2];\nbstr bp;\n"
                           "int take(bstr q);\n";
  const struct {
    const char* what;
    std::string body;
    bool common_address;  // the two-byte arm is an address of common memory outside -i
  } cases[] = {
      {"assigned", "main()\n{\n  int c;\n  bstr p;\n  p = c ? bp : plain_array;\n}\n", true},
      {"the two-byte arm first", "main()\n{\n  int c;\n  bstr p;\n  p = c ? plain_array : bp;\n}\n", true},
      {"passed", "main()\n{\n  int c;\n  take(c ? plain_array : bp);\n}\n", true},
      {"returned", "bstr pick(int c)\n{\n  return c ? bp : plain_array;\n}\n", true},
      {"initialising", "main()\n{\n  int c;\n  bstr q = c ? bp : plain_array;\n}\n", true},
      {"the address of a banked object", "main()\n{\n  int c;\n  bstr p;\n  p = c ? &bx[1] : bp;\n}\n", false},
      // A null beside an address of common memory leaves that address (or the banked null).
      {"an element's address beside a null", "main()\n{\n  int c;\n  bstr p;\n  p = c ? &plain_array[1] : 0;\n}\n",
       false},
      {"a null beside an element's address, returned", "bstr pick(int c)\n{\n  return c ? 0 : &plain_array[2];\n}\n",
       false},
      {"an array cast beside a null, passed", "main()\n{\n  int c;\n  take(c ? (bstr)plain_array : 0);\n}\n", false},
      {"an array cast beside a null, initialising", "main()\n{\n  int c;\n  bstr q = c ? (banked char *)plain_array : 0;\n}\n",
       false},
      // A near array (in page zero) cast to a three-byte pointer is three bytes whatever the
      // model: beside a null it is the banked null, not a two-byte address no bank byte follows.
      {"a near array cast beside a null, returned", "near char nbuf[6];\nbstr pick(int c)\n{\n  return c ? (bstr)nbuf : 0;\n}\n",
       false},
      {"a null beside a near array cast, assigned",
       "near char nbuf[6];\nmain()\n{\n  int c;\n  bstr p;\n  p = c ? 0 : (bstr)nbuf;\n}\n", false},
      {"a near array cast beside a null, passed", "near char nbuf[6];\nmain()\n{\n  int c;\n  take(c ? (bstr)nbuf : 0);\n}\n",
       false},
      {"a near array cast to a plain pointer beside a null, returned",
       "near char nbuf[6];\nchar *pick(int c)\n{\n  return c ? (char *)nbuf : 0;\n}\n", false},
      // A null cast to the banked type is a null of that kind: two of them are its null, and a
      // two-byte pointer's value beside one goes as that cast of it would, widened.
      {"two nulls of the banked type", "main()\n{\n  int c;\n  bstr p;\n  p = c ? (bstr)0 : (bstr)0;\n}\n", false},
      {"two nulls of the banked type, passed", "main()\n{\n  int c;\n  take(c ? (bstr)0 : (bstr)0);\n}\n", false},
      {"a null of the banked type beside a banked pointer", "main()\n{\n  int c;\n  bstr p;\n  p = c ? (bstr)0 : bp;\n}\n",
       false},
      {"a plain pointer's value beside a null of the banked type",
       "char *q;\nmain()\n{\n  int c;\n  bstr p;\n  p = c ? q : (bstr)0;\n}\n", false},
      {"a null of the banked type beside a plain pointer's value, returned",
       "char *q;\nbstr pick(int c)\n{\n  return c ? (bstr)0 : q;\n}\n", false},
      // (Two such nulls hold the common bank byte: a two-byte pointer takes them as either.)
      {"two nulls of the banked type to a plain pointer", "main()\n{\n  int c;\n  char *q = c ? (bstr)0 : (bstr)0;\n}\n",
       false},
  };
  for (const std::string model : {"-ms", "-mc", "-md", "-b", "-i"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(model + ": " + c.what);
      const Listed l = listed_run(head + c.body, {model});
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
      // The false arm is loaded by its address with the bank byte; the true arm, loaded before
      // the other's kind is known, gets the bank byte under its two bytes where the arms meet.
      if (c.common_address && (model == "-ms" || model == "-mc")) {
        const bool first = c.body.find("? plain_array") != std::string::npos;
        EXPECT_TRUE(first ? has_lines_in_order(l.listing, {"label \"?TER1\"", "ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07"})
                          : has_lines_in_order(l.listing, {"operand \"_plain_array\"", "ld_oper1_addr mod=0x0a"}))
            << l.listing;
      }
    }
  }
  // Where every data pointer has three bytes, "&x" is one too.
  for (const char* model : {"-md", "-b"}) {
    SCOPED_TRACE(model);
    const Listed l = listed_run(head + "main()\n{\n  int c;\n  bstr p;\n  p = c ? &x : bp;\n}\n", {model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
  }
  // "&x" beside a null is an address of common memory (in page zero under -i, refused there).
  for (const std::string model : {"-ms", "-mc", "-md", "-b", "-i"}) {
    SCOPED_TRACE(model + ": &x beside a null");
    const Listed l = listed_run(head + "main()\n{\n  int c;\n  bstr p;\n  p = c ? &x : 0;\n}\n", {model});
    EXPECT_EQ(l.exit_code, model == "-i" ? 1 : 0) << l.out;
  }
  // An array in page zero (-i) stepped as the false arm is computed in __oper1 first: the sum
  // is widened there (parked in a temporary), not loaded again by the array's label, which
  // dropped the step; an element's address held in a temporary is widened so as well.
  for (const char* arm : {"plain_array + c", "plain_array + 2", "&plain_array[c]"}) {
    SCOPED_TRACE(arm);
    const Listed l =
        listed_run(head + "main()\n{\n  int c;\n  bstr p;\n  p = c ? bp : " + arm + ";\n}\n", {"-i"});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing,
                                   {"label \"?MOT1\"", "ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07", "label \"?EOI1\""}))
        << l.listing;
    const std::size_t mot = l.listing.find("label \"?MOT1\"");
    EXPECT_EQ(l.listing.find("ld_oper1_addr mod=0x0a", mot), std::string::npos) << l.listing;
  }
  // A two-byte value read from a pointer holds no bank byte the choice could keep.
  for (const std::string model : {"-ms", "-mc", "-i"}) {
    SCOPED_TRACE(model + ": a two-byte pointer's value");
    const Listed l =
        listed_run(head + "char *q;\nmain()\n{\n  int c;\n  bstr p;\n  p = c ? bp : q;\n}\n", {model});
    EXPECT_EQ(l.exit_code, 1) << l.out;
    EXPECT_NE(l.out.find("Line #    12 : Banked/Non-Banked Data Mismatch"), std::string::npos) << l.out;
  }
}

// Each body after the head compiles without a kind mismatch under every model (-md -i too);
// check looks further at the listing of a model.
template <std::size_t N, typename Check>
void expect_accepted_under_every_model(const std::string& head, const char* const (&bodies)[N], Check check) {
  for (const std::vector<std::string>& options : std::vector<std::vector<std::string>>{
           {"-ms"}, {"-mc"}, {"-md"}, {"-ml"}, {"-b"}, {"-i"}, {"-md", "-i"}}) {
    for (const char* body : bodies) {
      SCOPED_TRACE(options[0] + (options.size() > 1 ? " " + options[1] : "") + ": " + body);
      const Listed l = listed_run(head + body, options);
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
      check(options.size() == 1 ? options[0] : options[0] + " " + options[1], l);
    }
  }
}

// A choice between a function of the common code and a banked function (or a banked pointer to
// function) is a banked code address: the common function is loaded whole, with the bank byte
// of the code it lies in, as it is where it is assigned to a banked pointer to function.
TEST(PointerKindMeetings, ChoicesOfCommonAndBankedFunctionsAreBankedCode) {
  const std::string head = "int common_fn(int x)\n{\n  return x + 1;\n}\n"
                           "banked int far_fn(int x)\n{\n  return x * 2;\n}\n"
                           "typedef banked int (*bop)(int);\nbop h;\nint call(bop f, int v);\n";
  const char* const bodies[] = {
      "main()\n{\n  int k;\n  h = k ? common_fn : far_fn;\n}\n",
      "main()\n{\n  int k;\n  h = k ? far_fn : common_fn;\n}\n",
      "main()\n{\n  int k;\n  call(k ? common_fn : far_fn, 1);\n}\n",
      "bop pick(int k)\n{\n  return k ? common_fn : far_fn;\n}\n",
      "main()\n{\n  int k;\n  bop l = k ? far_fn : common_fn;\n}\n",
      "main()\n{\n  int k;\n  h = k ? common_fn : h;\n}\n",
  };
  expect_accepted_under_every_model(head, bodies, [](const std::string& model, const Listed& l) {
    if (model == "-ms") {
      EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_common_fn\"", "ld_oper1_addr mod=0x0a"})) << l.listing;
    }
  });
  // The choice is three bytes: a two-byte pointer to function does not take it.
  const Listed l =
      listed_run(head + "int (*fp)(int);\nmain()\n{\n  int k;\n  fp = k ? common_fn : far_fn;\n}\n", {"-ms"});
  EXPECT_EQ(l.exit_code, 1) << l.out;
  EXPECT_NE(l.out.find("Banked/Non-Banked Data Mismatch"), std::string::npos) << l.out;
}

// A choice between two functions of the common code, or one beside a null, is a code address
// of the common code as either function is: a banked pointer to function takes it widened with
// the common bank wherever it is given one. One between two banked functions (or a banked
// pointer to function) is the banked code address either is, where code is not banked too. A
// plain pointer to function's value in an arm is a value read, which is refused as it is alone.
TEST(PointerKindMeetings, ChoicesOfCommonFunctionsWidenForBankedCodePointers) {
  const std::string head = "int one(int x)\n{\n  return x + 1;\n}\n"
                           "int two(int x)\n{\n  return x * 2;\n}\n"
                           "banked int three(int x)\n{\n  return x * 3;\n}\n"
                           "banked int four(int x)\n{\n  return x * 4;\n}\n"
                           "typedef banked int (*bop)(int);\nbop h;\nint call(bop f, int v);\n";
  const char* const bodies[] = {
      "main()\n{\n  int k;\n  h = k ? three : four;\n}\n",
      "main()\n{\n  int k;\n  bop l = k ? four : three;\n}\n",
      "main()\n{\n  int k;\n  call(k ? three : four, 1);\n}\n",
      "bop pick(int k)\n{\n  return k ? four : three;\n}\n",
      "main()\n{\n  int k;\n  bop l = three;\n  h = k ? l : four;\n}\n",
      "main()\n{\n  int k;\n  h = k ? one : two;\n}\n",
      "main()\n{\n  int k;\n  bop l = k ? one : two;\n}\n",
      "main()\n{\n  int k;\n  banked int (*l)(int);\n  l = k ? two : one;\n}\n",
      "main()\n{\n  int k;\n  call(k ? one : two, 1);\n}\n",
      "bop pick(int k)\n{\n  return k ? one : two;\n}\n",
      "main()\n{\n  int k;\n  h = k ? one : 0;\n}\n",
      "main()\n{\n  int k;\n  bop l = k ? 0 : two;\n}\n",
      "main()\n{\n  int k;\n  call(k ? 0 : one, 1);\n}\n",
      // A banked function beside the null pointer constant: the choice is the banked null.
      "main()\n{\n  int k;\n  h = k ? three : 0;\n}\n",
      "main()\n{\n  int k;\n  h = k ? 0 : four;\n}\n",
      "main()\n{\n  int k;\n  bop l = k ? four : 0;\n}\n",
      "main()\n{\n  int k;\n  call(k ? 0 : three, 1);\n}\n",
      "bop pick(int k)\n{\n  return k ? four : 0;\n}\n",
      "main()\n{\n  int k;\n  bop l = three;\n  h = k ? 0 : l;\n}\n",
      "main()\n{\n  int k;\n  h = k ? three : (bop)0;\n}\n",
      "main()\n{\n  int k;\n  h = k ? (bop)0 : four;\n}\n",
      "main()\n{\n  int k;\n  h = k ? four : (void *)0;\n}\n",
      // Nulls cast to a banked pointer to function are banked code nulls, beside a function of
      // the common code too.
      "main()\n{\n  int k;\n  h = k ? (bop)0 : (bop)0;\n}\n",
      "main()\n{\n  int k;\n  call(k ? (bop)0 : (bop)0, 1);\n}\n",
      "bop pick(int k)\n{\n  return k ? (bop)0 : (bop)0;\n}\n",
      "typedef int (* banked bf)(int);\nmain()\n{\n  int k;\n  bf l = k ? (bf)0 : (bf)0;\n}\n",
      "typedef int (* banked bf)(int);\nmain()\n{\n  int k;\n  bf l;\n  l = k ? one : (bf)0;\n}\n",
      "typedef int (* banked bf)(int);\nmain()\n{\n  int k;\n  call(k ? (bf)0 : two, 1);\n}\n",
      "main()\n{\n  int k;\n  int (*fp)(int) = k ? (bop)0 : (bop)0;\n}\n",
  };
  expect_accepted_under_every_model(head, bodies, [](const std::string&, const Listed&) {});
  const char* const refused[] = {
      "int (*fp)(int);\nmain()\n{\n  int k;\n  h = k ? fp : one;\n}\n",
      "int (*fp)(int);\nmain()\n{\n  int k;\n  bop l = k ? two : fp;\n}\n",
      "int (*fp)(int);\nmain()\n{\n  int k;\n  fp = k ? three : 0;\n}\n",
      "main()\n{\n  int k;\n  int (*fp)(int) = k ? 0 : four;\n}\n",
      "main()\n{\n  int k;\n  int (*fp)(int) = k ? (void *)0 : four;\n}\n",
  };
  for (const char* body : refused) {
    const Listed l = listed_run(head + body, {"-ms"});
    EXPECT_EQ(l.exit_code, 1) << body << l.out;
    EXPECT_NE(l.out.find("Banked/Non-Banked Data Mismatch"), std::string::npos) << body << l.out;
  }
}

// A choice between functions that return pointers is a pointer to such functions: the pointer
// a call through it returns is no function pointer, whatever size the model gives either, so
// a pointer to those functions takes the choice wherever it is given one.
TEST(PointerKindMeetings, ChoicesOfFunctionsReturningPointersGoToPointersToThem) {
  const std::string head = "typedef banked char *bstr;\nstruct pt { int x; };\n"
                           "char *stay(char *s);\nchar *step(char *s);\nstruct pt *first(int k);\n"
                           "struct pt *second(int k);\nbstr far_at(int i);\nbstr far_after(int i);\n"
                           "typedef char *(*mover)(char *);\nint run(char *(*move)(char *), char *s);\n";
  const char* const bodies[] = {
      "main()\n{\n  char *(*f)(char *);\n  int k;\n  f = k ? step : stay;\n}\n",
      "main()\n{\n  char *(*f)(char *);\n  int k;\n  f = k ? step : 0;\n}\n",
      "main()\n{\n  char *(*f)(char *);\n  int k;\n  f = k ? 0 : stay;\n}\n",
      "main()\n{\n  char *(*f)(char *);\n  int k;\n  f = k ? &step : stay;\n}\n",
      "main()\n{\n  char *(*f)(char *), *(*g)(char *);\n  int k;\n  f = k ? g : stay;\n}\n",
      "main()\n{\n  struct pt *(*f)(int);\n  int k;\n  f = k ? second : first;\n}\n",
      "main()\n{\n  bstr (*f)(int);\n  int k;\n  f = k ? far_after : far_at;\n}\n",
      "mover pick(int k)\n{\n  return k ? step : stay;\n}\n",
      "main()\n{\n  int k;\n  char *(*f)(char *) = k ? step : stay;\n}\n",
      "main()\n{\n  int k;\n  run(k ? stay : step, \"ab\");\n}\n",
  };
  expect_accepted_under_every_model(head, bodies, [](const std::string&, const Listed&) {});
}

// A choice beside a banked function is a banked code address whatever the functions return:
// a two-byte pointer to functions returning pointers refuses it, as it refuses the banked
// function itself, at every place of use and whichever arm is banked; where code pointers
// have three bytes it takes it. A banked function returned as a two-byte pointer to function
// is refused as well.
TEST(PointerKindMeetings, ChoicesBesideABankedFunctionReturningAPointerAreBankedCode) {
  const std::string head = "struct pt { int x; };\nchar *near_pick(char *s);\nbanked char *far_pick(char *s);\n"
                           "struct pt *near_at(int k);\nbanked struct pt *far_at(int k);\nint **near_cell(int k);\n"
                           "banked int **far_cell(int k);\nbanked int far_fn(int x);\n"
                           "typedef char *(*picker)(char *);\ntypedef int (*op)(int);\nint run(picker f);\n";
  const char* const mismatch = "Banked/Non-Banked Data Mismatch";
  const struct {
    const char* what;
    const char* body;
    const char* message;
  } cases[] = {
      {"assigned", "main()\n{\n  picker f;\n  int k;\n  f = k ? near_pick : far_pick;\n}\n", mismatch},
      {"the banked arm first", "main()\n{\n  char *(*f)(char *);\n  int k;\n  f = k ? far_pick : near_pick;\n}\n",
       mismatch},
      {"returned", "picker choose(int k)\n{\n  return k ? near_pick : far_pick;\n}\n", mismatch},
      {"passed", "main()\n{\n  int k;\n  run(k ? near_pick : far_pick);\n}\n", "Function Argument #1 Banked Mismatch"},
      {"initialising", "main()\n{\n  int k;\n  picker f = k ? far_pick : near_pick;\n}\n", mismatch},
      {"of structure pointers", "main()\n{\n  struct pt *(*g)(int);\n  int k;\n  g = k ? near_at : far_at;\n}\n",
       mismatch},
      {"of pointers to pointers", "main()\n{\n  int **(*g)(int);\n  int k;\n  g = k ? far_cell : near_cell;\n}\n",
       mismatch},
      {"a banked function returned alone", "picker choose(int k)\n{\n  return far_pick;\n}\n", mismatch},
      {"a banked function returned as a pointer to a function returning int",
       "op choose(int k)\n{\n  return far_fn;\n}\n", mismatch},
  };
  for (const std::vector<std::string>& options :
       std::vector<std::vector<std::string>>{{"-ms"}, {"-md"}, {"-i"}, {"-md", "-i"}, {"-mc"}, {"-ml"}, {"-b"}}) {
    const bool three_byte_code = options[0] == "-mc" || options[0] == "-ml" || options[0] == "-b";
    for (const auto& c : cases) {
      SCOPED_TRACE(options[0] + (options.size() > 1 ? " " + options[1] : "") + ": " + c.what);
      const Listed l = listed_run(head + c.body, options);
      EXPECT_EQ(l.exit_code, three_byte_code ? 0 : 1) << l.out;
      EXPECT_EQ(l.out.find(c.message) != std::string::npos, !three_byte_code) << l.out;
    }
  }
}

// A banked pointer compared with a two-byte address of common memory: the address is loaded
// with the common bank byte and the two compare as three-byte pointers, whichever side it is
// on (an array in page zero too, under -i, and an element's address of one); a two-byte
// pointer's value is refused; 0 is the null pointer.
TEST(PointerKindMeetings, ComparesWidenAnAddressOfCommonMemory) {
  const std::string head = "char plain_array[4];\nchar *q;\nbanked char *bp;\nmain()\n{\n  int c;\n";
  {
    const Listed l = listed_run(head + "  if (bp == plain_array) c = 1;\n}\n", {"-i"});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {"ld_oper2_addr mod=0x0a", "oper_compare mod=0x0a"})) << l.listing;
  }
  for (const std::string model : {"-ms", "-mc"}) {
    SCOPED_TRACE(model);
    Listed l = listed_run(head + "  if (bp == plain_array) c = 1;\n}\n", {model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {"ld_oper2_addr mod=0x0a", "ld_oper1 mod=0x07", "oper_compare mod=0x0a"}))
        << l.listing;
    l = listed_run(head + "  if (plain_array < bp) c = 1;\n}\n", {model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {"ld_oper1_addr mod=0x0a", "oper_compare mod=0x0a"})) << l.listing;
    l = listed_run(head + "  if (bp != 0) c = 1;\n}\n", {model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
  }
  // A plain value cast to a banked pointer meets the array as a banked pointer does: the array's
  // address is loaded with the common bank byte (a sum widened into a banked temporary).
  const struct {
    const char* body;
    std::vector<std::string> lines;
  } cast_sides[] = {
      {"  if ((banked char *)q == plain_array) c = 1;\n}\n", {"ld_oper2_addr mod=0x0a", "oper_compare mod=0x0a"}},
      {"  c = plain_array != (banked char *)q;\n}\n", {"ld_oper1_addr mod=0x0a", "oper_compare mod=0x0a"}},
      {"  if ((banked char *)q < plain_array + 2) c = 1;\n}\n",
       {"ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07", "oper_compare mod=0x0a"}},
  };
  for (const std::string model : {"-ms", "-mc", "-i"}) {
    for (const auto& c : cast_sides) {
      SCOPED_TRACE(model + ": " + c.body);
      const Listed l = listed_run(head + c.body, {model});
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
    }
  }
  const struct {
    const char* what;
    std::vector<std::string> models;
    std::string body;
  } refused[] = {
      {"a two-byte pointer's value", {"-ms", "-mc", "-i"}, "  if (bp == q) c = 1;\n}\n"},
  };
  for (const auto& c : refused) {
    for (const std::string& model : c.models) {
      SCOPED_TRACE(model + ": " + c.what);
      const Listed l = listed_run(head + c.body, {model});
      EXPECT_EQ(l.exit_code, 1) << l.out;
      EXPECT_NE(l.out.find("Line #     7 : Banked/Non-Banked Data Mismatch"), std::string::npos) << l.out;
    }
  }
  // An element's address of an array in page zero, compared or less, widens as the array does.
  for (const char* body : {"  if (bp == &plain_array[1]) c = 1;\n}\n", "  c = &plain_array[c] - bp;\n}\n"}) {
    SCOPED_TRACE(body);
    const Listed l = listed_run(head + body, {"-i"});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {"ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07", "st_oper1 mod=0x0a"}))
        << l.listing;
  }
}

// An address of common memory loaded already as two bytes ("&x", "&s.m", "&a[i]") that a
// banked pointer is compared with or less, on either side: widened with the common bank byte
// (a byte 0 under its two bytes) into a banked temporary, and the two meet as banked pointers.
// Under -i data at file level lies in page zero: "&x" and a member's address there are
// refused, an element's address widens as the array's name does; a local lies on the stack.
TEST(PointerKindMeetings, ComparesWidenALoadedAddressOfCommonMemory) {
  const std::string globals = "char c;\nint arr[4];\nstruct pr { int a; char b; } s;\n";
  const std::string locals = "  char c;\n  int arr[4];\n  struct pr { int a; char b; } s;\n";
  const struct {
    const char* what;
    std::string body;
    const char* operation;
    bool element = false;  // an element's address: widened in page zero too
  } cases[] = {
      {"\"bp == &x\"", "  if (bp == &c) k = 1;\n", "oper_compare mod=0x0a"},
      {"\"&x != bp\"", "  if (&c != bp) k = 1;\n", "oper_compare mod=0x0a"},
      {"a member's address", "  if (ip != &s.a) k = 1;\n", "oper_compare mod=0x0a"},
      {"an assignment's value", "  if ((bp = &c) == &c) k = 1;\n", "oper_compare mod=0x0a"},
      {"a difference", "  k = ip - &arr[0];\n", "oper_sub mod=0x0a", true},
      {"a difference, the address first", "  k = &arr[3] - ip;\n", "oper_sub mod=0x0a", true},
  };
  for (const std::string model : {"-ms", "-mc", "-i"}) {
    for (const bool local : {false, true}) {
      for (const auto& c : cases) {
        SCOPED_TRACE(model + (local ? " (locals): " : ": ") + c.what);
        const std::string source = (local ? "" : globals) + "main()\n{\n  int k;\n  banked char *bp;\n  banked int *ip;\n" +
                                   (local ? locals : "") + c.body + "}\n";
        const Listed l = listed_run(source, {model});
        if (model == "-i" && !local && !c.element) {
          EXPECT_EQ(l.exit_code, 1) << l.out;
          EXPECT_NE(l.out.find("Banked/Non-Banked Data Mismatch"), std::string::npos) << l.out;
          continue;
        }
        EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
        EXPECT_TRUE(has_lines_in_order(l.listing, {"ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07", "st_oper1 mod=0x0a",
                                                   c.operation}))
            << l.listing;
      }
    }
  }
}

// A three-byte value that is no pointer object of its own (a call's result, a pointer stepped,
// what a pointer to pointers points to, a member, an element, a choice) meets a loaded address
// of common memory as a declared banked pointer does: the address is widened with the common
// bank byte, and the two compare or subtract as three-byte pointers, also as a value and in a
// loop's condition. A result computed last is in __oper1, which the widening loads: it goes to
// a banked temporary first.
TEST(PointerKindMeetings, ComparesWidenALoadedAddressMeetingABankedValue) {
  const std::string head =
      "typedef banked char *bstr;\nbstr get(void);\nstruct hb { int n; bstr bp; } hs;\nbstr tab[2];\n"
      "main()\n{\n  int k;\n  int i;\n  char c;\n  char a[4];\n  bstr bp;\n  banked bstr *pp;\n  void *vp;\n";
  const struct {
    const char* what;
    const char* body;
    const char* operation;
    bool parked;
  } cases[] = {
      {"a call's result", "  if (get() == &c) k = 1;\n", "oper_compare mod=0x0a", false},
      {"a call's result after the address", "  if (&c != get()) k = 1;\n", "oper_compare mod=0x0a", true},
      {"a pointer stepped", "  if (bp + 1 == &a[1]) k = 1;\n", "oper_compare mod=0x0a", false},
      {"what a pointer to pointers points to", "  if (*pp == &c) k = 1;\n", "oper_compare mod=0x0a", false},
      {"an element through a pointer to pointers", "  if (&c != pp[i]) k = 1;\n", "oper_compare mod=0x0a", false},
      {"a member", "  if (hs.bp != &c) k = 1;\n", "oper_compare mod=0x0a", false},
      {"an element", "  if (tab[i] == &a[2]) k = 1;\n", "oper_compare mod=0x0a", false},
      {"a choice", "  if ((i ? get() : bp) == &c) k = 1;\n", "oper_compare mod=0x0a", false},
      {"a difference", "  k = get() - &a[0];\n", "oper_sub mod=0x0a", false},
      {"a difference, the address first", "  k = &a[3] - get();\n", "oper_sub mod=0x0a", true},
      {"a compare's value", "  k = get() == &c;\n", "oper_compare mod=0x0a", false},
      {"a loop's condition", "  while (hs.bp != &c) k = 1;\n", "oper_compare mod=0x0a", false},
      {"a side of \"&&\"", "  if (i && tab[1] == &c) k = 1;\n", "oper_compare mod=0x0a", false},
      {"a plain value cast", "  if ((bstr)vp == &c) k = 1;\n", "oper_compare mod=0x0a", false},
      {"a plain value cast after the address", "  if (&a[2] != (bstr)vp) k = 1;\n", "oper_compare mod=0x0a", true},
      {"a plain value cast, less", "  k = (bstr)vp < &a[1];\n", "oper_compare mod=0x0a", false},
      {"a plain value cast, a difference", "  k = (bstr)vp - &a[0];\n", "oper_sub mod=0x0a", false},
  };
  for (const std::string model : {"-ms", "-mc", "-i"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(model + ": " + c.what);
      const Listed l = listed_run(head + c.body + "}\n", {model});
      EXPECT_EQ(l.exit_code, 0) << l.out;
      std::vector<std::string> lines = {"ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07", "st_oper1 mod=0x0a", c.operation};
      // The call's result stored whole before the widening loads the number 0.
      if (c.parked) lines.insert(lines.begin(), "st_oper1 mod=0x0a");
      EXPECT_TRUE(has_lines_in_order(l.listing, lines)) << l.listing;
    }
  }
}

// A function is code wherever it is declared: under -i one known by its prototype only carries
// the near function mark a defined one does, never the page-zero data mark, so that a cast of
// its address reads it as the code address it is (under -b -i widened to three bytes).
TEST(PointerKindMeetings, AFunctionKnownByItsPrototypeIsNoPageZeroData) {
  for (const std::vector<std::string>& model : {std::vector<std::string>{"-i"}, {"-b", "-i"}}) {
    SCOPED_TRACE(model.front() + " " + model.back());
    const Listed l = listed_run(
        "int twice(int x);\nint thrice(int x)\n{\n  return 3 * x;\n}\nvoid *a;\n"
        "main()\n{\n  a = (void *)twice;\n  a = (void *)thrice;\n}\n",
        model);
    EXPECT_EQ(l.exit_code, 0) << l.out;
    // The records of each statement of main, from the function named to the next statement.
    const auto statement_of = [&](const std::string& name) {
      const std::string named = "operand \"" + name + "\"";
      const std::size_t at = l.listing.find(named, l.listing.find("function_entry \"?TSC1\""));
      if (at == std::string::npos) return std::string("(not named)");
      const std::size_t from = at + named.size();
      const std::size_t end = std::min(l.listing.find("reset_operand_number", from), l.listing.find("funct_exit_label", from));
      return l.listing.substr(from, end == std::string::npos ? std::string::npos : end - from);
    };
    EXPECT_EQ(statement_of("_twice"), statement_of("_thrice")) << l.listing;
    if (model.size() == 2) {
      EXPECT_NE(statement_of("_twice").find("st_oper1 mod=0x0a"), std::string::npos) << l.listing;
    }
  }
}

// A member of a structure element of an array in common memory has a known address there
// ("&r[i].p"), but the pointer it holds is a value read: given to a banked pointer where plain
// pointers have two bytes it is refused, whatever the element's address was.
TEST(PointerKindMeetings, PointerMembersOfStructureElementsAreValuesRead) {
  const std::string head = "struct rec { int k; char *p; char *t[2]; };\nstruct rec r[3];\nmain()\n{\n"
                           "  struct rec lr[3];\n  int i = 1;\n  banked char *bp;\n";
  for (const char* statement : {"  bp = r[i].p;\n", "  bp = lr[i].p;\n", "  bp = r[1].p;\n", "  bp = (&r[i])->p;\n",
                                "  bp = r[i].t[i];\n"}) {
    SCOPED_TRACE(statement);
    const Listed l = listed_run(head + statement + "}\n", {"-ms"});
    EXPECT_EQ(l.exit_code, 1) << l.out;
    EXPECT_NE(l.out.find("Line #     8 : Banked/Non-Banked Data Mismatch"), std::string::npos) << l.out;
  }
}

}  // namespace

// Below a pointer's own level the pointers it points to must agree in size with those the
// target points to, or it would step over and read them by the wrong size: a table of banked
// pointers, or of banked code pointers, given to a pointer to two-byte ones is refused with the
// message of the place of use, where the model's plain pointers (or function pointers) take two
// bytes. Where they have the same size, through a cast, or through a void pointer it passes.
// A register pointer meets them as a plain one does. So does a function given to a pointer to
// functions: the pointer it returns (and those below) must have the size a call through that
// pointer reads.
TEST(PointerKindMeetings, LevelsBelowTheOwnAgreeInSize) {
  using runs = std::vector<std::vector<std::string>>;
  const std::string tables = "typedef int (*getter)(void);\nbanked char *bt[2];\nbanked getter btab[2];\n";
  const runs plain_two_bytes{{"-ms"}, {"-mc"}, {"-i"}, {"-md", "-i"}};
  const runs plain_three_bytes{{"-md"}, {"-ml"}, {"-b"}};
  const runs code_two_bytes{{"-ms"}, {"-md"}, {"-i"}, {"-md", "-i"}};
  const runs code_three_bytes{{"-mc"}, {"-ml"}, {"-b"}};
  const struct {
    const char* what;
    std::string body;
    const char* message;  // where refused
    runs refused, accepted;
  } cases[] = {
      {"assigned", "main()\n{\n  banked char **pp;\n  pp = bt;\n}\n",
       "Line #     7 : Banked/Non-Banked Data Mismatch", plain_two_bytes, plain_three_bytes},
      {"assigned to a register pointer", "main()\n{\n  register banked char **rp;\n  rp = bt;\n}\n",
       "Line #     7 : Banked/Non-Banked Data Mismatch", plain_two_bytes, plain_three_bytes},
      {"in a local initializer", "main()\n{\n  banked char **pp = bt;\n}\n",
       "Line #     6 : Banked/Non-Banked Data Mismatch", plain_two_bytes, plain_three_bytes},
      {"in a file-level initializer", "banked char **pp = bt;\n", "Line #     4 : Banked/Non-Banked Data Mismatch",
       plain_two_bytes, plain_three_bytes},
      {"passed", "int first(banked char **pp);\nmain()\n{\n  first(bt);\n}\n",
       "Line #     7 : Function Argument #1 Banked Mismatch", plain_two_bytes, plain_three_bytes},
      {"an element's address passed", "int first(banked char **pp);\nmain()\n{\n  first(&bt[1]);\n}\n",
       "Line #     7 : Function Argument #1 Banked Mismatch", plain_two_bytes, plain_three_bytes},
      {"an arm of a choice", "banked char **pp;\nmain()\n{\n  int c;\n  pp = c ? pp : bt;\n}\n",
       "Line #     8 : Banked/Non-Banked Data Mismatch", plain_two_bytes, plain_three_bytes},
      {"a plain pointer's address to a pointer to banked ones", "char *x;\nmain()\n{\n  char * banked *q;\n  q = &x;\n}\n",
       "Line #     8 : Banked/Non-Banked Data Mismatch", plain_two_bytes, plain_three_bytes},
      {"banked code pointers assigned", "main()\n{\n  banked getter *bgp;\n  bgp = btab;\n}\n",
       "Line #     7 : Banked/Non-Banked Data Mismatch", code_two_bytes, code_three_bytes},
      {"banked code pointers passed", "int call(banked getter *gp);\nmain()\n{\n  call(btab);\n}\n",
       "Line #     7 : Function Argument #1 Banked Mismatch", code_two_bytes, code_three_bytes},
      // The address of a single function pointer member points to the member's own kind.
      {"a banked code pointer member's address assigned",
       "struct hb { banked getter f; } hb;\nmain()\n{\n  getter *gp;\n  gp = &hb.f;\n}\n",
       "Line #     8 : Banked/Non-Banked Data Mismatch", code_two_bytes, code_three_bytes},
      // (Reached through a two-byte structure pointer it lies outside the banks, where that
      // pointer reaches: the three-byte pointers to function pointers of banked code take it
      // widened, FunctionPointerMembersReachedThroughTwoBytePointersWiden.)
      {"a member's address through a two-byte structure pointer",
       "struct box { getter f; };\ngetter *slot(struct box *b)\n{\n  return &b->f;\n}\n"
       "main()\n{\n  struct box *sp;\n  getter *gp;\n  gp = &sp->f;\n}\n",
       "Line #     7 : Banked/Non-Banked Data Mismatch", runs{},
       runs{{"-ms"}, {"-mc"}, {"-md"}, {"-ml"}, {"-b"}, {"-i"}, {"-md", "-i"}}},
      // A function's address points to the pointer it returns, which a call through a pointer
      // to function reads by the size that pointer's result has.
      {"a function returning a banked pointer assigned",
       "char * banked at(int i);\nmain()\n{\n  char *(*f)(int);\n  f = at;\n}\n",
       "Line #     8 : Banked/Non-Banked Data Mismatch", plain_two_bytes, plain_three_bytes},
      {"a function returning a banked pointer in a local initializer",
       "char * banked at(int i);\nmain()\n{\n  char *(*f)(int) = at;\n}\n",
       "Line #     7 : Banked/Non-Banked Data Mismatch", plain_two_bytes, plain_three_bytes},
      {"a function returning a banked pointer in a file-level initializer",
       "char * banked at(int i);\nchar *(*f)(int) = at;\n", "Line #     5 : Banked/Non-Banked Data Mismatch",
       plain_two_bytes, plain_three_bytes},
      {"a function returning a banked structure pointer in a file-level initializer",
       "struct node * banked at(int i);\nstruct node *(*f)(int) = at;\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch", plain_two_bytes, plain_three_bytes},
      {"a function returning a banked pointer passed",
       "char * banked at(int i);\nint use(char *(*f)(int));\nmain()\n{\n  use(at);\n}\n",
       "Line #     8 : Function Argument #1 Banked Mismatch", plain_two_bytes, plain_three_bytes},
      {"a function returning a banked pointer returned",
       "char * banked at(int i);\nchar *(*pick(void))(int)\n{\n  return at;\n}\n",
       "Line #     7 : Banked/Non-Banked Data Mismatch", plain_two_bytes, plain_three_bytes},
      {"a function returning a banked pointer in an arm of a choice",
       "char * banked at(int i);\nchar *(*f)(int);\nmain()\n{\n  int c;\n  f = c ? f : at;\n}\n",
       "Line #     9 : Banked/Non-Banked Data Mismatch", plain_two_bytes, plain_three_bytes},
      {"a function returning a typedef of a banked pointer assigned",
       "typedef char * banked bstr;\nbstr at(int i);\nmain()\n{\n  char *(*f)(int);\n  f = at;\n}\n",
       "Line #     9 : Banked/Non-Banked Data Mismatch", plain_two_bytes, plain_three_bytes},
      {"a function returning a plain pointer to a pointer to functions returning banked ones",
       "char *at(int i);\nmain()\n{\n  char * banked (*f)(int);\n  f = at;\n}\n",
       "Line #     8 : Banked/Non-Banked Data Mismatch", plain_two_bytes, plain_three_bytes},
      {"a function returning a near pointer assigned",
       "char * near at(int i);\nmain()\n{\n  char *(*f)(int);\n  f = at;\n}\n",
       "Line #     8 : Banked/Non-Banked Data Mismatch", plain_three_bytes, plain_two_bytes},
      {"a function returning a pointer to banked function pointers",
       "int (* banked *slot(int k))(int);\nmain()\n{\n  int (**(*pp)(int))(int) = slot;\n}\n",
       "Line #     7 : Banked/Non-Banked Data Mismatch", code_two_bytes, code_three_bytes},      // Brace lists give each pointer to function element the function through the same check.
      {"a function returning a banked pointer in a table's braces",
       "char * banked at(int i);\nchar *(*tab[2])(int) = { 0, at };\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch", plain_two_bytes, plain_three_bytes},
      {"a function returning a banked pointer in a row of a table's braces",
       "char * banked at(int i);\nchar *(*tab[2][2])(int) = { { 0, 0 }, { 0, at } };\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch", plain_two_bytes, plain_three_bytes},
      {"a function returning a banked pointer in a static table's braces",
       "char * banked at(int i);\nmain()\n{\n  static char *(*tab[2])(int) = { at, 0 };\n}\n",
       "Line #     7 : Banked/Non-Banked Data Mismatch", plain_two_bytes, plain_three_bytes},
      {"a function returning a banked pointer in a local table's braces",
       "char * banked at(int i);\nmain()\n{\n  char *(*tab[2])(int) = { at, 0 };\n}\n",
       "Line #     7 : Banked/Non-Banked Data Mismatch", plain_two_bytes, plain_three_bytes},
      {"a function returning a banked pointer for a structure's member",
       "char * banked at(int i);\nstruct v { int n; char *(*find)(int); } sv = { 1, at };\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch", plain_two_bytes, plain_three_bytes},
      {"a function returning a banked pointer for a local structure's member",
       "char * banked at(int i);\nmain()\n{\n  struct v { int n; char *(*find)(int); } sv = { 1, at };\n}\n",
       "Line #     7 : Banked/Non-Banked Data Mismatch", plain_two_bytes, plain_three_bytes},
      {"a function returning a banked pointer for a nested structure's member",
       ("char * banked at(int i);\nstruct in { char *(*find)(int); };\n"
        "struct out { int n; struct in i; } o = { 1, { at } };\n"),
       "Line #     6 : Banked/Non-Banked Data Mismatch", plain_two_bytes, plain_three_bytes},
      {"a function returning a banked pointer in a table of structures",
       "char * banked at(int i);\nstruct op { int n; char *(*find)(int); } ops[2] = { { 1, 0 }, { 2, at } };\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch", plain_two_bytes, plain_three_bytes},
      {"a function returning a banked pointer in a structure's table member",
       "char * banked at(int i);\nstruct t { int n; char *(*finds[2])(int); } tt = { 1, { 0, at } };\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch", plain_two_bytes, plain_three_bytes},
      {"a function returning a banked pointer cast in a table's braces",
       "char * banked at(int i);\nchar *(*tab[2])(int) = { (char *(*)(int))at, 0 };\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch", plain_two_bytes, plain_three_bytes},
      {"a banked pointer's address in a table's braces", "char * banked bp;\nchar **tab[2] = { 0, &bp };\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch", plain_two_bytes, plain_three_bytes},
      {"a banked pointer's address for a structure's member",
       "char * banked bp;\nstruct s { int n; char **q; } sv = { 1, &bp };\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch", plain_two_bytes, plain_three_bytes},
      {"a banked pointer's address in a table of structures",
       "char * banked bp;\nstruct s { int n; char **q; } ss[2] = { { 1, 0 }, { 2, &bp } };\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch", plain_two_bytes, plain_three_bytes},
      {"a plain pointer's address in braces of pointers to banked ones",
       "char *x;\nmain()\n{\n  static char * banked *tab[1] = { &x };\n}\n",
       "Line #     7 : Banked/Non-Banked Data Mismatch", plain_two_bytes, plain_three_bytes},
      {"a function returning a near pointer in a table's braces",
       "char * near at(int i);\nchar *(*tab[2])(int) = { at, 0 };\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch", plain_three_bytes, plain_two_bytes},
  };
  for (const auto& c : cases) {
    for (const std::vector<std::string>& options : c.refused) {
      SCOPED_TRACE(options[0] + (options.size() > 1 ? " " + options[1] : "") + ": " + c.what);
      const Listed l = listed_run(tables + c.body, options);
      EXPECT_EQ(l.exit_code, 1) << l.out;
      EXPECT_NE(l.out.find(c.message), std::string::npos) << l.out;
    }
    for (const std::vector<std::string>& options : c.accepted) {
      SCOPED_TRACE(options[0] + (options.size() > 1 ? " " + options[1] : "") + ": " + c.what + ", same size");
      const Listed l = listed_run(tables + c.body, options);
      EXPECT_EQ(l.exit_code, 0) << l.out;
    }
  }
  const char* const passing[] = {
      "getter ptab[2];\nmain()\n{\n  banked getter *bgp;\n  bgp = ptab;\n}\n",
      "getter ptab[2];\nint call(banked getter *gp);\nmain()\n{\n  call(ptab);\n}\n",
      "main()\n{\n  banked char * banked *bpp;\n  bpp = bt;\n}\n",
      "main()\n{\n  register banked char * banked *rp;\n  rp = bt;\n  (*rp)++;\n  rp[1]--;\n}\n",
      "main()\n{\n  banked char **pp;\n  pp = (banked char **)bt;\n}\n",
      "main()\n{\n  banked getter *bgp;\n  bgp = (banked getter *)btab;\n}\n",
      "banked void *vp;\nmain()\n{\n  banked char **pp;\n  vp = bt;\n  pp = vp;\n}\n",
      "struct box { getter f; } bx;\nmain()\n{\n  getter *gp;\n  gp = &bx.f;\n}\n",
      "struct box { getter f; } bx;\ngetter *slot(void)\n{\n  return &bx.f;\n}\n",
      ("struct box { getter f; } bx;\nmain()\n{\n  struct box lb;\n  getter *gp;\n  int c;\n  gp = c ? &bx.f : &lb.f;\n"
       "  gp = c ? &lb.f : &bx.f;\n}\n"),
      // A pointer to functions takes a function whose result has the kinds its own has.
      "char * banked at(int i);\nmain()\n{\n  char * banked (*f)(int) = at;\n  f = at;\n}\n",
      "typedef char * banked bstr;\nbstr at(int i);\nbstr (*g)(int) = at;\nchar * banked (*f)(int) = at;\n",
      "char * banked at(int i);\nchar * banked (*pick(void))(int)\n{\n  return at;\n}\n",
      "char *pl(int i);\nchar *(*f)(int) = pl;\nmain()\n{\n  char *(*g)(int) = pl;\n  g = f;\n}\n",
      "int (* banked *slot(int k))(int);\nmain()\n{\n  int (* banked *(*pp)(int))(int) = slot;\n}\n",
      ("char * banked at(int i);\nchar * banked next(int i);\nmain()\n{\n  int c;\n  char * banked (*f)(int);\n"
       "  f = c ? f : at;\n  f = c ? at : next;\n  f = c ? at : f;\n}\n"),
      // (A pointer to function pointers returned is three bytes where code is banked, read so
      // through a pointer to such functions as well.)
      "int (**find(int k))(int);\nint run(int (**(*finder)(int))(int));\nmain()\n{\n  run(find);\n}\n",      // Brace lists of pointers to functions whose result has the kinds the functions return.
      ("char * banked at(int i);\nchar * banked (*tab[2])(int) = { at, 0 };\n"
       "struct v { int n; char * banked (*find)(int); } sv = { 1, at };\n"
       "main()\n{\n  static char * banked (*st[1])(int) = { at };\n  char * banked (*lt[2])(int) = { at, &at };\n}\n"),
      ("typedef char * banked bstr;\nbstr at(int i);\nbstr (*tab[2])(int) = { at, at };\n"
       "struct op { int n; bstr (*f)(int); } ops[1] = { { 1, at } };\n"),
      ("char *pl(int i);\nchar *(*tab[2])(int) = { pl, 0 };\nstruct v { int n; char *(*find)(int); } sv = { 1, pl };\n"
       "struct in { char *(*find)(int); };\nstruct out { int n; struct in i; } o = { 1, { &pl } };\n"),
      "int f1(int);\nbanked int bf(int);\nint (*tab[3])(int) = { f1, 0, &f1 };\nint (* banked btab[2])(int) = { bf, f1 };\n",
      ("char * banked bp;\nchar * banked *tab[2] = { 0, &bp };\nstruct s { int n; char * banked *q; } sv = { 1, &bp };\n"
       "char *x;\nchar **pt[1] = { &x };\nchar *names[2] = { \"a\", \"b\" };\nchar **np[1] = { names };\n"),
  };
  for (const std::vector<std::string>& options : runs{{"-ms"}, {"-md"}, {"-mc"}, {"-b"}, {"-i"}, {"-md", "-i"}}) {
    for (const char* body : passing) {
      SCOPED_TRACE(options[0] + (options.size() > 1 ? " " + options[1] : "") + ": " + body);
      const Listed l = listed_run(tables + body, options);
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
    }
  }
}

// A function pointer member reached through a two-byte structure pointer lies where that
// pointer reaches, outside the banks: the member's address ("&sp->f", "&sp[1].f") and a table
// member ("sp->g", stepped, or an element's address) go to a three-byte pointer to function
// pointers (the plain one where code is banked, a banked one where structure pointers have two
// bytes) with the common bank byte, assigned, passed, returned, in an initializer, a choice or
// a compare. A table of
// banked code pointers in a structure outside the banks, named or reached so, is made whole
// where its address is computed (a byte 0 under its two bytes), so that a sum, an element's
// address, a choice and a compare hold the same three bytes.
TEST(PointerKindMeetings, FunctionPointerMembersReachedThroughTwoBytePointersWiden) {
  const std::string head =
      "typedef int (*getter)(void);\nstruct box { int k; getter g[2]; getter f; } bx;\ngetter *gp;\n"
      "banked getter *bq;\nint call(getter *p);\nint call_banked(banked getter *p);\n";
  const std::string main_head = "main()\n{\n  struct box *sp;\n  int i;\n";
  const struct {
    const char* what;
    std::string source;
    std::vector<std::string> lines;  // in this order in the listing
  } cases[] = {
      {"a member's address assigned", main_head + "  gp = &sp->f;\n}\n", {"ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07"}},
      {"a member's address passed", main_head + "  call(&sp->f);\n}\n", {"ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07"}},
      {"a member's address of an element the pointer reaches", main_head + "  gp = &sp[1].f;\n  call(&(sp + 1)->f);\n}\n",
       {"ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07", "ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07"}},
      {"a member's address returned", "getter *slot(struct box *b)\n{\n  return &b->f;\n}\n",
       {"ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07", "load_function_return_value mod=0x07"}},
      {"a table member stepped, assigned", main_head + "  gp = sp->g + 1;\n}\n",
       {"element_load_47 mod=0x07", "ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07", "oper_add mod=0x0a"}},
      {"a table member's element address, a variable index", main_head + "  gp = &sp->g[i];\n}\n",
       {"element_load_47 mod=0x07", "ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07"}},
      {"a table member passed", main_head + "  call(sp->g);\n}\n",
       {"element_load_47 mod=0x07", "ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07"}},
      {"a table member stepped, returned", "getter *at(struct box *b, int i)\n{\n  return b->g + i;\n}\n",
       {"element_load_47 mod=0x07", "ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07", "oper_add mod=0x0a"}},
      {"in a local initializer", main_head + "  getter *lq = &sp->g[1];\n}\n",
       {"element_load_47 mod=0x07", "ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07"}},
      {"an arm of a choice", main_head + "  gp = i ? &sp->g[1] : gp;\n}\n",
       {"element_load_47 mod=0x07", "ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07"}},
      {"compared", main_head + "  if (gp == sp->g + 1) i = 0;\n}\n",
       {"element_load_47 mod=0x07", "ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07", "oper_compare mod=0x0a"}},
      {"a named structure's table in a choice", main_head + "  gp = i ? bx.g + 1 : gp;\n}\n",
       {"element_load_47 mod=0x07", "ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07", "oper_add mod=0x0a"}},
      {"a named structure's table compared", main_head + "  if (gp != &bx.g[i]) i = 0;\n}\n",
       {"element_load_47 mod=0x07", "ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07", "oper_compare mod=0x0a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("-mc: ") + c.what);
    const Listed l = listed_run(head + c.source, {"-mc"});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
  }
  // A banked pointer to function pointers takes them so where structure pointers have two
  // bytes and data lies outside page zero.
  const char* const banked_targets[] = {
      "  bq = &sp->f;\n}\n",
      "  bq = sp->g + 1;\n}\n",
      "  call_banked(&sp->g[0]);\n}\n",
      "  call_banked(&sp->f);\n}\n",
  };
  for (const char* model : {"-ms", "-mc"}) {
    for (const char* body : banked_targets) {
      SCOPED_TRACE(std::string(model) + ": " + body);
      const Listed l = listed_run(head + main_head + body, {model});
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
      EXPECT_TRUE(has_lines_in_order(l.listing, {"ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07"})) << l.listing;
    }
  }
  // A table of banked code pointers in a structure reached so lies in common memory too: a
  // plain pointer over them takes it, as its two bytes where data pointers have two, whole
  // where they have three.
  const std::string keys =
      "typedef banked int (*bhandler)(int);\nstruct keys { int n; bhandler h[2]; } ks;\n"
      "int fire(bhandler *t, int i);\nmain()\n{\n  struct keys *kp;\n  bhandler *t;\n  int i;\n";
  const char* const common_keys[] = {
      "  t = kp->h + 1;\n}\n",
      "  t = i ? &kp->h[0] : t;\n}\n",
      "  fire(kp->h, i);\n}\n",
      "  if (kp->h + 1 != t) i = 0;\n}\n",
  };
  for (const char* model : {"-ms", "-mc", "-md", "-ml", "-b"}) {
    for (const char* body : common_keys) {
      SCOPED_TRACE(std::string(model) + ": " + body);
      const Listed l = listed_run(keys + body, {model});
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
    }
  }
}

// One meeting of a pointer to function pointers with a pointer of the other kind: the program's
// body after a shared head, and the message where the two pointers differ in size.
struct meeting {
  const char* what;
  std::string body;
  const char* message;
};

// Each meeting is refused with its message under the models whose plain pointers to function
// pointers take two bytes, and passes silently where both kinds take three.
template <std::size_t N>
void expect_refused_where_sizes_differ(const std::string& head, const meeting (&cases)[N]) {
  using runs = std::vector<std::vector<std::string>>;
  const runs two_bytes{{"-ms"}, {"-i"}, {"-md", "-i"}};
  const runs three_bytes{{"-mc"}, {"-md"}, {"-ml"}, {"-b"}};
  for (const meeting& c : cases) {
    for (const std::vector<std::string>& options : two_bytes) {
      SCOPED_TRACE(options[0] + (options.size() > 1 ? " " + options[1] : "") + ": " + c.what);
      const Listed l = listed_run(head + c.body, options);
      EXPECT_EQ(l.exit_code, 1) << l.out;
      EXPECT_NE(l.out.find(c.message), std::string::npos) << l.out;
    }
    for (const std::vector<std::string>& options : three_bytes) {
      SCOPED_TRACE(options[0] + ": " + c.what + ", same size");
      const Listed l = listed_run(head + c.body, options);
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
    }
  }
}

// A banked pointer to function pointers holds a data address and its bank byte: given to the
// model's pointer to function pointers it is refused with the message of the place of use where
// that pointer has two bytes, and passes where it has three (code banked, or every data pointer
// banked).
TEST(PointerKindMeetings, BankedPointersToFunctionPointersAreNotNarrowed) {
  using runs = std::vector<std::vector<std::string>>;
  const std::string head = "typedef int (*getter)(void);\nbanked getter *bfpp;\ngetter ptab[2];\n"
                           "struct gs { getter g[2]; };\nbanked struct gs bs;\n";
  const meeting cases[] = {
      {"assigned", "main()\n{\n  getter *fpp;\n  fpp = bfpp;\n}\n", "Line #     9 : Banked/Non-Banked Data Mismatch"},
      {"in a local initializer", "main()\n{\n  getter *fpp = bfpp;\n}\n",
       "Line #     8 : Banked/Non-Banked Data Mismatch"},
      {"in a file-level initializer", "getter *fpp = bs.g;\n", "Line #     6 : Banked/Non-Banked Data Mismatch"},
      {"passed", "int call(getter *gp)\n{\n  return gp != 0;\n}\nmain()\n{\n  call(bfpp);\n}\n",
       "Line #    12 : Function Argument #1 Banked Mismatch"},
      // (The message of a return is given with the line before it.)
      {"returned", "getter *give(void)\n{\n  return bfpp;\n}\n", ": Banked/Non-Banked Data Mismatch"},
      {"an arm of a choice", "main()\n{\n  int c;\n  getter *fpp;\n  fpp = c ? bfpp : ptab;\n}\n",
       "Line #    10 : Banked/Non-Banked Data Mismatch"},
      // A table of function pointers kept as a member of a banked structure lies in its bank:
      // its name and an element's address are addresses in the bank.
      {"an array member of a banked structure assigned", "main()\n{\n  getter *fpp;\n  fpp = bs.g;\n}\n",
       "Line #     9 : Banked/Non-Banked Data Mismatch"},
      {"an element's address of the member assigned", "main()\n{\n  int (**fpp)(void);\n  fpp = &bs.g[1];\n}\n",
       "Line #     9 : Banked/Non-Banked Data Mismatch"},
      {"the member in a local initializer", "main()\n{\n  getter *q = bs.g;\n}\n",
       "Line #     8 : Banked/Non-Banked Data Mismatch"},
      {"the member passed", "int call(getter *gp);\nmain()\n{\n  call(bs.g);\n}\n",
       "Line #     9 : Function Argument #1 Banked Mismatch"},
  };
  expect_refused_where_sizes_differ(head, cases);
  // A two-byte table or pointer of them goes to the banked pointer, and a cast says what is meant.
  const char* const passing[] = {
      "main()\n{\n  getter *fpp;\n  bfpp = ptab;\n  fpp = ptab;\n}\n",
      "main()\n{\n  getter *fpp;\n  fpp = (getter *)bfpp;\n}\n",
      // The member's table reached through a banked pointer keeps the structure's bank.
      "main()\n{\n  int i = 1;\n  bfpp = bs.g;\n  bfpp = &bs.g[1];\n  bfpp = &bs.g[i];\n}\n",
      "main()\n{\n  banked getter *lq = bs.g;\n}\n",
  };
  for (const std::vector<std::string>& options : runs{{"-ms"}, {"-md"}, {"-mc"}, {"-b"}, {"-i"}, {"-md", "-i"}}) {
    for (const char* body : passing) {
      SCOPED_TRACE(options[0] + (options.size() > 1 ? " " + options[1] : "") + ": " + body);
      const Listed l = listed_run(head + body, options);
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
    }
  }
}

// A near pointer to function pointers takes a table of them, or an element's address, only
// where the table lies outside the banks. One at file level lies in a bank where code is banked
// (-mc, -ml, -b): its name is refused, and so is a cast of it to the model's pointer to function
// pointers, which keeps the bank (the cursor would have lost it). A table on the stack lies in
// common memory under every model: its name, a cast of it, an element's address and the table
// stepped go to the near pointer as their two bytes, assigned, passed (to a prototype's
// parameter, the word before the type or behind the last star) and stored in a member.
TEST(PointerKindMeetings, NearPointersToFunctionPointersTakeTablesOutsideTheBanks) {
  const std::string head = "typedef int (*handler)(int);\nhandler tab[2];\nhandler *hp;\n"
                           "int run(handler * near pc);\nint walk(near handler *pc);\n"
                           "struct vm { handler * near pc; };\n";
  const struct {
    const char* what;
    std::string body;
    const char* message;
  } refused[] = {
      {"the table's name", "main()\n{\n  handler * near p;\n  p = tab;\n}\n",
       "Line #    10 : Banked/Non-Banked Data Mismatch"},
      {"the table's name cast", "main()\n{\n  handler * near p;\n  p = (handler *)tab;\n}\n",
       "Line #    10 : Banked/Non-Banked Data Mismatch"},
      {"an element's address cast", "main()\n{\n  handler * near p;\n  p = (handler *)&tab[1];\n}\n",
       "Line #    10 : Banked/Non-Banked Data Mismatch"},
      {"a three-byte pointer's value cast", "main()\n{\n  handler * near p;\n  p = (handler *)hp;\n}\n",
       "Line #    10 : Banked/Non-Banked Data Mismatch"},
      {"the table's name stored in a near member", "main()\n{\n  struct vm m;\n  m.pc = tab;\n}\n",
       "Line #    10 : Banked/Non-Banked Data Mismatch"},
      {"the table's name cast and stored in a near member",
       "main()\n{\n  struct vm m;\n  m.pc = (handler *)tab;\n}\n", "Line #    10 : Banked/Non-Banked Data Mismatch"},
  };
  for (const char* model : {"-mc", "-ml", "-b"}) {
    for (const auto& c : refused) {
      SCOPED_TRACE(std::string(model) + ": " + c.what);
      const Listed l = listed_run(head + c.body, {model});
      EXPECT_EQ(l.exit_code, 1) << l.out;
      EXPECT_NE(l.out.find(c.message), std::string::npos) << l.out;
    }
  }
  const char* const bodies[] = {
      "main()\n{\n  handler loc[3];\n  handler * near p;\n  p = loc;\n  p = (handler *)loc;\n  p = loc + 1;\n}\n",
      "main()\n{\n  int i = 1;\n  handler loc[3];\n  handler * near p;\n  p = &loc[1];\n  p = &loc[i];\n  p = (handler *)loc + 2;\n}\n",
      "main()\n{\n  handler loc[3];\n  return run(loc) + run(&loc[2]) + walk(loc) + walk(&loc[1]);\n}\n",
      "main()\n{\n  handler loc[3];\n  struct vm m;\n  m.pc = &loc[1];\n  m.pc = loc;\n  return m.pc[1](2);\n}\n",
      "main()\n{\n  int k;\n  handler loc[3];\n  handler * near p = k ? loc : &loc[1];\n}\n",
  };
  expect_accepted_under_every_model(head, bodies, [](const std::string&, const Listed&) {});
}

// A pointer to function pointers, a table of them and an entry's address hold data addresses:
// cast to a data pointer they convert as any object pointer does (a two-byte target keeps the
// address's low bytes) under every model, banked code and large data too.
TEST(PointerKindMeetings, PointersToFunctionPointersCastToDataPointers) {
  const std::string head = "typedef int (*action)(int);\naction t0[3];\naction *gc;\n"
                           "struct holder { int n; action *at; };\n";
  const char* const bodies[] = {
      "main()\n{\n  char *a;\n  gc = t0 + 1;\n  a = (char *)gc;\n}\n",
      "main()\n{\n  char *a = (char *)gc;\n}\n",
      "main()\n{\n  return (char *)gc - (char *)t0;\n}\n",
      "main()\n{\n  action *lc = t0;\n  char *a = (char *)lc;\n}\n",
      "main()\n{\n  struct holder h;\n  char *a = (char *)h.at;\n}\n",
      "main()\n{\n  void *v = (void *)gc;\n}\n",
      "main()\n{\n  unsigned char *u;\n  u = (unsigned char *)&t0[2];\n}\n",
      "main()\n{\n  char *a;\n  a = (char *)t0;\n  return a != (char *)&t0[2];\n}\n",
  };
  expect_accepted_under_every_model(head, bodies, [](const std::string&, const Listed&) {});
}

// A table of banked function pointers (in its bank) stepped by an integer computed first, a
// call's value left in __oper1 before the table: the sum is the table stepped as "states + k"
// is, a banked pointer over three-byte banked code pointers, and what it reaches is called
// through with the banked call and its elements' prototype.
TEST(PointerKindMeetings, TablesOfBankedFunctionPointersSteppedByACallsValue) {
  const std::string head = "typedef banked int (*bstate)(int);\nbstate states[3];\nint pick(int k);\n"
                           "banked bstate *cur;\n";
  const char* const stepped[] = {
      "main()\n{\n  cur = pick(1) + states;\n}\n",
      "main()\n{\n  banked bstate *lc = pick(1) + states;\n}\n",
      "main()\n{\n  cur = (*cur)(1) + states;\n}\n",
  };
  expect_accepted_under_every_model(head, stepped, [](const std::string&, const Listed&) {});
  const char* const called[] = {
      "main()\n{\n  return (*(pick(1) + states))(5);\n}\n",
      "main()\n{\n  return (pick(0) + states)[1](5);\n}\n",
  };
  expect_accepted_under_every_model(head, called, [](const std::string&, const Listed& l) {
    EXPECT_EQ(l.out.find("Incorrect # of Function Arguments"), std::string::npos) << l.out;
    EXPECT_NE(l.listing.find("indirect_banked_funct_call"), std::string::npos) << l.listing;
  });
}

TEST(PointerKindMeetings, TwoBytePointersToFunctionPointersAreNotWidened) {
  // The value of a two-byte pointer to function pointers is a value read, as a two-byte char
  // pointer's is: a banked pointer refuses it where the sizes differ.
  const std::string head = "typedef int (*getter)(void);\ngetter *fpp;\nbanked getter *bfpp;\n";
  const meeting cases[] = {
      {"assigned", "main()\n{\n  bfpp = fpp;\n}\n", "Line #     6 : Banked/Non-Banked Data Mismatch"},
      {"in a local initializer", "main()\n{\n  banked getter *l = fpp;\n}\n",
       "Line #     6 : Banked/Non-Banked Data Mismatch"},
      {"passed", "int call(banked getter *gp)\n{\n  return gp != 0;\n}\nmain()\n{\n  call(fpp);\n}\n",
       "Line #    10 : Function Argument #1 Banked Mismatch"},
      {"an arm of a choice", "main()\n{\n  int c;\n  bfpp = c ? bfpp : fpp;\n}\n",
       "Line #     7 : Banked/Non-Banked Data Mismatch"},
      // Stepped, it is still that pointer's two-byte value, not a table's address.
      {"stepped, assigned", "main()\n{\n  bfpp = fpp + 1;\n}\n", "Line #     6 : Banked/Non-Banked Data Mismatch"},
      {"stepped down, assigned", "main()\n{\n  bfpp = fpp - 1;\n}\n", "Line #     6 : Banked/Non-Banked Data Mismatch"},
      {"stepped after, assigned", "main()\n{\n  bfpp = fpp++;\n}\n", "Line #     6 : Banked/Non-Banked Data Mismatch"},
      {"stepped before, assigned", "main()\n{\n  bfpp = ++fpp;\n}\n", "Line #     6 : Banked/Non-Banked Data Mismatch"},
      {"an element's address", "main()\n{\n  bfpp = &fpp[1];\n}\n", "Line #     6 : Banked/Non-Banked Data Mismatch"},
      {"stepped, in a local initializer", "main()\n{\n  banked getter *l = fpp + 1;\n}\n",
       "Line #     6 : Banked/Non-Banked Data Mismatch"},
      {"stepped, passed", "int call(banked getter *gp)\n{\n  return gp != 0;\n}\nmain()\n{\n  call(fpp + 1);\n}\n",
       "Line #    10 : Function Argument #1 Banked Mismatch"},
      {"stepped, an arm of a choice", "main()\n{\n  int c;\n  bfpp = c ? fpp + 1 : bfpp;\n}\n",
       "Line #     7 : Banked/Non-Banked Data Mismatch"},
  };
  expect_refused_where_sizes_differ(head, cases);
}

// A table of banked function pointers declared at file level with the word before its type lies
// in a bank: given to the model's pointer to such pointers (written out or through the type
// name, a parameter of a definition or of a prototype, named or not) it is refused where that
// pointer has two bytes. A banked pointer to them takes it under every model, written out with
// a word behind each star too. One declared through the type name lies where the model puts it
// (common memory): either pointer takes it.
TEST(PointerKindMeetings, BankedTablesOfBankedFunctionPointersMeetPointersToThem) {
  const std::string head = ("typedef banked int (*handler)(int);\nint inc(int v)\n{\n  return v + 1;\n}\n"
                            "banked int (*tab[2])(int);\nhandler htab[2];\n");
  const meeting cases[] = {
      {"passed to a definition's parameter",
       "int f(int (* banked *t)(int))\n{\n  return t[1](5);\n}\nmain()\n{\n  f(tab);\n}\n",
       "Line #    14 : Function Argument #1 Banked Mismatch"},
      {"passed to a prototype's parameter", "int f(int (* banked *t)(int));\nmain()\n{\n  f(tab);\n}\n",
       "Line #    11 : Function Argument #1 Banked Mismatch"},
      {"passed to an unnamed parameter", "int f(int (* banked *)(int));\nmain()\n{\n  f(tab);\n}\n",
       "Line #    11 : Function Argument #1 Banked Mismatch"},
      {"passed to the type name's level above", "int f(handler *t);\nmain()\n{\n  f(tab);\n}\n",
       "Line #    11 : Function Argument #1 Banked Mismatch"},
      {"assigned", "main()\n{\n  handler *t;\n  t = tab;\n}\n", "Line #    11 : Banked/Non-Banked Data Mismatch"},
  };
  expect_refused_where_sizes_differ(head, cases);
  const char* const bodies[] = {
      "int f(banked handler *t);\nint g(banked handler *);\nmain()\n{\n  return f(tab) + g(htab);\n}\n",
      ("int f(int (* banked * banked t)(int));\nint g(int (* banked * banked)(int));\n"
       "main()\n{\n  return f(tab) + g(htab);\n}\n"
       "int f(int (* banked * banked t)(int))\n{\n  return t[1](5);\n}\n"
       "int g(int (* banked * banked t)(int))\n{\n  return t[0](5);\n}\n"),
      "int f(handler *t);\nint g(int (* banked *t)(int));\nmain()\n{\n  return f(htab) + g(htab);\n}\n",
  };
  expect_accepted_under_every_model(head, bodies, [](const std::string&, const Listed&) {});
}

// A void pointer cast to a pointer to banked function pointers, through the type name or written
// out, is the model's plain pointer over those three-byte pointers as a declared one is: an
// element of it is called, in a condition too. A banked void pointer cast to a banked pointer
// over them reaches a table in a bank. Where code is banked a pointer to function pointers has
// three bytes: a two-byte void pointer's value cast to one is widened with the common bank byte.
TEST(PointerKindMeetings, VoidPointersCastToPointersToBankedFunctionPointers) {
  const std::string head = ("typedef banked int (*handler)(int);\ntypedef int (*action)(int);\n"
                            "void *vp;\nbanked void *bvp;\nhandler *hp;\nbanked handler *bhp;\naction *ap;\n"
                            "int take(int v);\n");
  const char* const bodies[] = {
      "main()\n{\n  hp = (handler *)vp;\n}\n",
      "main()\n{\n  hp = (int (* banked *)(int))vp;\n}\n",
      "main()\n{\n  if (((handler *)vp)[1](3) != 4)\n    return 1;\n}\n",
      "main()\n{\n  if (((int (* banked *)(int))vp)[0](3) != 4)\n    return 1;\n}\n",
      "main()\n{\n  if (((action *)vp)[1](3) != 4)\n    return 1;\n}\n",
      "main()\n{\n  while (((int (**)(int))vp)[0](3))\n    ;\n}\n",
      "main()\n{\n  return take((*(action *)vp)(4)) + (*(handler *)vp)(4);\n}\n",
      "main()\n{\n  int k;\n  return k ? (*(action *)vp)(4) : ((handler *)vp)[1](4);\n}\n",
      "main()\n{\n  bhp = (banked handler *)bvp;\n  bhp = (int (* banked * banked)(int))bvp;\n}\n",
      "main()\n{\n  if (((int (* banked * banked)(int))bvp)[1](3) != 4)\n    return 1;\n}\n",
      "main()\n{\n  ap = (action *)vp;\n}\n",
  };
  expect_accepted_under_every_model(head, bodies, [](const std::string&, const Listed&) {});
  for (const char* body : {bodies[0], bodies[1], bodies[10]}) {
    SCOPED_TRACE(std::string("-mc: ") + body);
    const Listed l = listed_run(head + body, {"-mc"});
    EXPECT_TRUE(has_lines_in_order(l.listing, {"ld_oper1_immed mod=0x0a", "operand \"_vp\"", "ld_oper1 mod=0x07",
                                               "st_oper1 mod=0x0a"}))
        << l.listing;
  }
}

// The word "banked" after a declarator's first star belongs to that declarator: the next one of
// the declaration points to the model's plain pointers.
TEST(PointerKindMeetings, TheInnerBankedWordNamesOneDeclarator) {
  for (const char* model : {"-ms", "-mc", "-i"}) {
    SCOPED_TRACE(model);
    const Listed l = listed_run("char * banked *p, **q;\nchar *x;\nmain()\n{\n  q = &x;\n  p = &x;\n}\n", {model});
    EXPECT_EQ(l.exit_code, 1) << l.out;
    EXPECT_EQ(l.out.find("Line #     5"), std::string::npos) << l.out;
    EXPECT_NE(l.out.find("Line #     6 : Banked/Non-Banked Data Mismatch"), std::string::npos) << l.out;
  }
}

// "banked" behind the star of a pointer to function names the function pointers declared, as
// a type name of a banked pointer to function does: a table of them, at file level, on the frame
// or as a member, holds three-byte banked ones that take a banked function under every model;
// so does one to functions that return a pointer. "far" there names them as "banked" does.
// The next declarator of the declaration is the model's plain one.
TEST(PointerKindMeetings, TheBankedWordBehindAFunctionStarNamesThePointers) {
  using runs = std::vector<std::vector<std::string>>;
  const std::string head = "typedef banked int (*handler)(int);\nbanked int sq(int v);\nint n;\n";
  const char* const passing[] = {
      "int (* banked sk[2])(int);\nmain()\n{\n  sk[1] = sq;\n  n = sk[1](5);\n}\n",
      "int (* banked sk[2])(int);\nhandler h;\nmain()\n{\n  h = sk[1];\n  sk[0] = h;\n}\n",
      "main()\n{\n  int (* banked loc[2])(int);\n  loc[1] = sq;\n  n = loc[1](5);\n}\n",
      ("struct box { int k; int (* banked ops[2])(int); };\nstruct box bx;\n"
       "main()\n{\n  bx.ops[1] = sq;\n  n = bx.ops[1](4);\n}\n"),
      "int (* banked fp)(int);\nmain()\n{\n  fp = sq;\n  n = sizeof(fp) == sizeof(handler);\n}\n",
      // Of functions that return a pointer too (the stars before the group are the result's),
      // the word before the type as well, a member and a type name: each takes a banked
      // function and a choice beside one.
      ("char *near_step(char *s);\nbanked char *far_step(char *s);\n"
       "main()\n{\n  char *(* banked f)(char *);\n  banked char *(*g)(char *);\n"
       "  f = far_step;\n  g = n ? near_step : far_step;\n  f = n ? far_step : near_step;\n}\n"),
      ("char *near_step(char *s);\nbanked char *far_step(char *s);\n"
       "struct walker { int k; char *(* banked step)(char *); };\nstruct walker w;\n"
       "typedef char *(* banked stepper)(char *);\nstepper st = far_step;\n"
       "main()\n{\n  w.step = n ? near_step : far_step;\n  st = w.step;\n}\n"),
      ("int **near_cell(int i);\nbanked int **far_cell(int i);\n"
       "main()\n{\n  int **(* banked c)(int);\n  c = n ? far_cell : near_cell;\n}\n"),
      // Of functions that return a structure pointer: an object, a local, a member, a table and
      // a parameter.
      ("struct cell { int v; };\nstruct cell *near_cell(int i);\nbanked struct cell *far_cell(int i);\n"
       "struct cell *(* banked pick)(int);\nstruct shelf { int k; struct cell *(* banked at)(int); };\n"
       "struct shelf sh;\nstruct cell *(* banked ways[2])(int);\n"
       "int use(struct cell *(* banked f)(int)) { return f(0)->v; }\n"
       "main()\n{\n  struct cell *(* banked loc)(int);\n  pick = far_cell;\n  loc = n ? near_cell : far_cell;\n"
       "  sh.at = far_cell;\n  ways[1] = far_cell;\n  n = use(far_cell) + use(pick) + loc(1)->v;\n}\n"),
      // A type name of one as a function's result: the function returns the three bytes and is
      // no banked function by the word; declared before its definition too.
      ("typedef banked char *(*bpicker)(char *);\nchar *near_step(char *s);\nbanked char *far_step(char *s);\n"
       "bpicker later(int k);\nbpicker choose(int k) { if (k) return far_step; return n ? near_step : far_step; }\n"
       "main()\n{\n  bpicker b;\n  b = choose(1);\n  b = later(2);\n  n = *choose(0)(\"ab\");\n}\n"),
      ("struct cell { int v; };\ntypedef banked struct cell *(*cpicker)(int);\n"
       "banked struct cell *far_cell(int i);\ncpicker cell_of(void) { return far_cell; }\n"
       "main()\n{\n  cpicker c;\n  c = cell_of();\n  n = cell_of()(1)->v;\n}\n"),
      // A level written above them, the word between the stars: it takes their addresses.
      ("banked char *far_step(char *s);\nchar *(* banked f)(char *);\nchar *(* banked *pf)(char *);\n"
       "main()\n{\n  pf = &f;\n  *pf = far_step;\n  n = *(*pf)(\"ab\");\n}\n"),
      ("struct cell { int v; };\nbanked struct cell *far_cell(int i);\n"
       "main()\n{\n  struct cell *(* banked c)(int);\n  struct cell *(* banked *pc)(int);\n"
       "  pc = &c;\n  *pc = far_cell;\n  n = (*pc)(1)->v;\n}\n"),
      // The same at file level, static ones, a table and a member of a file-level structure, the
      // word before the type too: the objects lie where the char * forms lie.
      ("struct cell { int v; };\nbanked struct cell *far_cell(int i);\nstruct cell *(* banked c)(int);\n"
       "static struct cell *(* banked sc)(int);\nstruct cell *(* banked ways[2])(int);\n"
       "banked struct cell *(*bc)(int);\nstruct shelf { int k; struct cell *(* banked at)(int); };\n"
       "struct shelf sh;\nstruct cell *(* banked *pc)(int);\n"
       "main()\n{\n  pc = &c;\n  pc = &sc;\n  pc = ways;\n  pc = &sh.at;\n  pc = &bc;\n  *pc = far_cell;\n"
       "  n = pc[0](1)->v;\n}\n"),
      // Given their functions where they are declared: each takes the address of its own kind.
      ("struct cell { int v; };\nstruct cell *near_cell(int i);\nbanked struct cell *far_cell(int i);\n"
       "struct cell *(*plain)(int) = near_cell;\nstruct cell *(* banked pick)(int) = far_cell;\n"
       "struct cell *(* banked both[2])(int) = {near_cell, far_cell};\n"
       "main()\n{\n  n = pick(0)->v + plain(1)->v + both[1](0)->v;\n}\n"),
      // A prototype's parameter of one to functions returning a pointer, named or not, is the
      // three-byte pointer its definition's is.
      ("char *name_of(int i);\nint first(char *(* banked f)(int), int i);\nint second(char *(* banked)(int), int);\n"
       "main()\n{\n  n = first(name_of, 1) + second(name_of, 2);\n}\n"
       "int first(char *(* banked f)(int), int i)\n{\n  return *f(i);\n}\n"
       "int second(char *(* banked f)(int), int i)\n{\n  return f(i)[1];\n}\n"),
      // Of functions that return a pointer to function, or a banked pointer: the word behind the
      // group's star names the pointer declared whatever its functions return (a parameter of a
      // definition and of a prototype, a member, a file-level one, a local).
      ("int (*near_pick(int k))(int);\nbanked int (*far_pick(int k))(int);\n"
       "int use(int (*(* banked f)(int))(int), int v) { return f(1)(v); }\n"
       "int later(int (*(* banked f)(int))(int), int v);\n"
       "struct desk { int k; int (*(* banked pick)(int))(int); };\nstruct desk dk;\n"
       "int (*(* banked at_file)(int))(int) = far_pick;\n"
       "main()\n{\n  int (*(* banked loc)(int))(int);\n  loc = far_pick;\n  dk.pick = far_pick;\n"
       "  loc = near_pick;\n  n = use(near_pick, 1) + use(far_pick, 2) + later(loc, 3) + loc(1)(2) + dk.pick(1)(1);\n}\n"),
      ("char * banked bname(int i);\nbanked char * banked fname(int i);\nchar * banked (* banked lf)(int);\n"
       "main()\n{\n  char * banked (* banked f)(int);\n  f = bname;\n  f = fname;\n  lf = fname;\n"
       "  n = sizeof(f) == sizeof(lf);\n}\n"),
  };
  // "far" there is "banked": each form reads the same with either word.
  const auto spelled_far = [](std::string body) {
    for (std::size_t at = body.find("(* banked "); at != std::string::npos; at = body.find("(* banked ", at)) {
      body.replace(at, 10, "(* far ");
    }
    return body;
  };
  for (const std::vector<std::string>& options :
       runs{{}, {"-ms"}, {"-mc"}, {"-md"}, {"-ml"}, {"-b"}, {"-i"}, {"-md", "-i"}}) {
    for (const char* written : passing) {
      for (const std::string& body : {std::string(written), spelled_far(written)}) {
        std::string shown;
        for (const std::string& o : options) shown += o + " ";
        SCOPED_TRACE(shown + ": " + body);
        const Listed l = listed_run(head + body, options);
        EXPECT_EQ(l.exit_code, 0) << l.out;
        EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
      }
    }
  }
  // The word names its own declarator's pointer only: the next one of the list is two bytes.
  const std::string lists[] = {
      "main()\n{\n  int (* banked a)(int), (*b)(int);\n  a = sq;\n  b = sq;\n}\n",
      ("struct cell { int v; };\nbanked struct cell *far_cell(int i);\n"
       "struct cell *(* banked a)(int), *(*b)(int);\nmain()\n{\n  a = far_cell;\n  b = far_cell;\n}\n"),
  };
  for (const char* model : {"-ms", "-md", "-i"}) {
    for (const std::string& body : {lists[0], lists[1], spelled_far(lists[0]), spelled_far(lists[1])}) {
      SCOPED_TRACE(std::string(model) + ": " + body);
      const Listed l = listed_run(head + body, {model});
      EXPECT_EQ(l.exit_code, 1) << l.out;
      // (The two assignments are the lines before the closing brace, behind the three of the head.)
      const std::size_t first = static_cast<std::size_t>(std::count(body.begin(), body.end(), '\n')) + 1;
      const auto line = [](std::size_t n) {
        const std::string digits = std::to_string(n);
        return "Line #" + std::string(6 - digits.size(), ' ') + digits + " : ";
      };
      EXPECT_EQ(l.out.find(line(first)), std::string::npos) << l.out;
      EXPECT_NE(l.out.find(line(first + 1) + "Banked/Non-Banked Data Mismatch"), std::string::npos) << l.out;
    }
  }
}

// An array in page zero (internal data) goes to a banked pointer with the common bank byte at
// every place of use, as an array of common memory does: page zero lies outside the bank
// window, and a banked access reaches it whatever bank it maps. So does an element's address,
// of a table of structures too; under large data with -i as well.
TEST(PointerKindMeetings, PageZeroArraysAreWidenedForBankedPointers) {
  const std::string head = "typedef banked unsigned char *bbytes;\nunsigned char image[8];\n"
                           "void fill(banked unsigned char *dst, int n);\n";
  const struct {
    const char* what;
    std::string body;
    std::vector<std::string> lines;
  } cases[] = {
      {"assigned", "main()\n{\n  bbytes bp;\n  bp = image;\n}\n", {"operand \"_image\"", "ld_oper1_addr mod=0x0a"}},
      {"passed", "main()\n{\n  fill(image, 8);\n}\n", {"operand \"_image\"", "ld_oper1_addr mod=0x0a"}},
      {"returned", "bbytes at(void)\n{\n  return image;\n}\n", {"operand \"_image\"", "ld_oper1_addr mod=0x0a"}},
      {"in a file-level initializer", "bbytes first = image;\n", {}},
      {"in a local initializer", "main()\n{\n  bbytes bp = image;\n}\n", {"operand \"_image\"", "ld_oper1_addr mod=0x0a"}},
      {"an arm of a choice", "bbytes bq;\nmain()\n{\n  int c;\n  bbytes bp;\n  bp = c ? bq : image;\n}\n",
       {"operand \"_image\"", "ld_oper1_addr mod=0x0a"}},
      // An element's address is loaded as two bytes, then widened as the name is.
      {"an element's address passed", "main()\n{\n  int i = 2;\n  fill(&image[i], 6);\n}\n",
       {"operand \"_image\"", "element_load_46 mod=0x07", "ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07",
        "function_argument mod=0xfa"}},
      {"an element's address returned", "bbytes at(int i)\n{\n  return &image[i + 1];\n}\n",
       {"operand \"_image\"", "element_load_46 mod=0x07", "ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07"}},
      // Stepped by a variable, the sum is still an address of the array in page zero.
      {"stepped by a variable and passed", "main()\n{\n  int i = 2;\n  fill(image + i, 6);\n}\n", {}},
      {"stepped by a variable and compared", "bbytes bq;\nmain()\n{\n  int i = 2;\n  if (bq != image + i) bq = 0;\n}\n",
       {}},
      {"an array of pointers stepped and passed",
       "char *words[4];\nchar first_of(banked char **pp);\nmain()\n{\n  first_of(words + 3);\n}\n",
       {"oper_add mod=0x02", "function_argument mod=0xfa"}},
      {"stepped and compared", "bbytes bq;\nmain()\n{\n  if (bq != image + 2) bq = 0;\n}\n", {}},
      // The sum, left as two bytes, is widened for the parameter, not passed with what was left
      // in the high byte.
      {"stepped by a constant and passed, widened", "main()\n{\n  fill(image + 2, 6);\n}\n",
       {"oper_add mod=0x02", "ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07", "function_argument mod=0xfa"}},
      // A structure element's address of a table there is widened as an int element's is.
      {"a structure element's address assigned",
       "struct pt { int x, y; } pts[3];\nmain()\n{\n  banked struct pt *bp;\n  bp = &pts[2];\n}\n",
       {"operand \"_pts+8\"", "element_store_45 mod=0x07", "ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07",
        "st_oper1 mod=0x0a"}},
      {"a structure element's address by a variable index, in a local initializer",
       "struct pt { int x, y; } pts[3];\nmain()\n{\n  int i = 1;\n  banked struct pt *bp = &pts[i];\n}\n",
       {"operand \"_pts\"", "ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07"}},
      // An element's address of a table of structures there too (it went as two bytes, or was
      // refused), a constant and a variable index.
      {"a structure element's address passed",
       "struct rec { int prio; long stamp; };\nstruct rec plain[3];\n"
       "int by_prio(banked struct rec *a, banked struct rec *b);\nmain()\n{\n  int i = 2;\n"
       "  by_prio(&plain[1], &plain[i]);\n}\n",
       {"element_store_45 mod=0x07", "element_load_46 mod=0x07", "ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07",
        "function_argument mod=0xfa", "ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07", "function_argument mod=0xfa"}},
      {"a row's address passed before another argument",
       "unsigned char rows[3][4];\nint first(banked unsigned char (*r)[4], int n);\n"
       "main()\n{\n  int i = 1;\n  first(&rows[i], 2);\n}\n",
       {"ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07", "function_argument mod=0xfa"}},
      // The table stepped twice: the first sum waits in a temporary of two bytes while the second
      // is made, and is read back as two and widened (under large data it was read as three).
      {"a table of structures stepped for two parameters",
       "struct rec { int prio; long stamp; };\nstruct rec plain[3];\n"
       "int by_prio(banked struct rec *a, banked struct rec *b);\nmain()\n{\n  by_prio(plain + 2, plain + 1);\n}\n",
       {"oper_add mod=0x02", "st_oper1 mod=0x02", "oper_add mod=0x02", "ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07",
        "function_argument mod=0xfa", "ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07", "function_argument mod=0xfa"}},
  };
  for (const std::vector<std::string>& model : {std::vector<std::string>{"-i"}, {"-md", "-i"}}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(model.front() + (model.size() > 1 ? " " + model.back() : std::string()) + ": " + c.what);
      const Listed l = listed_run(head + c.body, model);
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
      if (!c.lines.empty()) {
        EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
      }
    }
  }
}
