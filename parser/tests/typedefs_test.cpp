// Type names declared by typedef through vccpa: a program that uses them gives the records of
// the same program with each type written out where its name stands; names declared again are
// reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::listed_run;
using vccpa_testing::Listed;

// Each pair is compiled separately and must give the same messages and the same listing, so the
// expected records need not be spelled out. A new case needs a second program that declares
// exactly the same types and keeps the statements alike; any other difference between the two
// would show up in the listing as well.
TEST(Typedefs, ATypeNameDeclaresWhatItsTypeWrittenOutDeclares) {
  // In the cases about hiding, the typedef is shadowed by a parameter or a local of its spelling,
  // and both programs have to treat the word as that object. In the block case, T in the inner
  // block is the char with value 2 while big keeps the type long from the outer T, so T + big adds
  // a char to a long.
  const struct {
    // Describes the pair and is shown when a comparison fails, since the programs themselves are
    // long and differ only in their declarations.
    const char* what;
    // Dimensions of a type name go behind those of the declarator that uses it: line is char[8]
    // and page is line[3], so page is char[3][8] and sizeof(page) is 24. A '*' before a declarator
    // of type line therefore needs parentheses when written out, as in char (*row)[8], because it
    // points to a whole row of 8 and not to a char.
    const char* with_names;
    // A kind word after a '*' belongs to the pointer that this '*' makes, and one at the front
    // belongs to the outermost pointer. So bstr alone is banked char *, but bstr * is char *
    // banked *, with the word moved inward to stay with the pointer it was declared for. Likewise
    // banked brow *walk needs the word twice, once in front for walk and once inside for the
    // pointers it points to. Keep this in mind when writing out a new case, since a word left at
    // the front would describe another pointer.
    const char* written_out;
  } cases[] = {
      {"scalars and pointers",
       "typedef unsigned char byte;\ntypedef byte *bytes;\nbyte b = 200;\nbytes p, q[2];\n"
       "main()\n{\n  byte c = (byte)b;\n  p = q[1];\n  return c + sizeof(byte) + sizeof(bytes);\n}\n",
       "unsigned char b = 200;\nunsigned char *p, *q[2];\n"
       "main()\n{\n  unsigned char c = (unsigned char)b;\n  p = q[1];\n  return c + sizeof(unsigned char) + sizeof(unsigned char *);\n}\n"},
      {"arrays and pointers to their rows",
       "typedef char line[8];\ntypedef line page[3];\npage pg;\nline *row;\nint n = sizeof(page);\n"
       "main()\n{\n  row = pg;\n  row[1][2] = 'x';\n}\n",
       "char pg[3][8];\nchar (*row)[8];\nint n = sizeof(char[3][8]);\n"
       "main()\n{\n  row = pg;\n  row[1][2] = 'x';\n}\n"},
      {"pointers to functions in objects, members and parameters",
       "typedef int (*op)(int);\nint neg(int v) { return -v; }\nop ops[2] = {neg, 0};\nstruct s { op f; } sv;\n"
       "int apply(op f, int v) { return f(v); }\nmain()\n{\n  sv.f = ops[0];\n  return apply(sv.f, 3);\n}\n",
       "int neg(int v) { return -v; }\nint (*ops[2])(int) = {neg, 0};\nstruct s { int (*f)(int); } sv;\n"
       "int apply(int (*f)(int), int v) { return f(v); }\nmain()\n{\n  sv.f = ops[0];\n  return apply(sv.f, 3);\n}\n"},
      {"structures by their tags, and a chain of names",
       "struct pt { int x, y; };\ntypedef struct pt point;\ntypedef point *where;\nwhere at(point *p) { return p; }\n"
       "point origin;\nmain()\n{\n  return at(&origin)->y;\n}\n",
       "struct pt { int x, y; };\nstruct pt *at(struct pt *p) { return p; }\n"
       "struct pt origin;\nmain()\n{\n  return at(&origin)->y;\n}\n"},
      {"functions that return a pointer to function, to function pointers or to rows",
       "typedef int (*binop)(int, int);\ntypedef int row4[4];\nint add(int a, int b) { return a + b; }\nint g[2][4];\n"
       "binop lookup(char c) { return add; }\nrow4 *get_row(int i) { return &g[i]; }\nbinop *slot(int i);\n"
       "main()\n{\n  return lookup('+')(1, 2) + (*get_row(1))[2] + (*slot(0))(3, 4);\n}\n",
       "\n\nint add(int a, int b) { return a + b; }\nint g[2][4];\n"
       "int (*lookup(char c))(int, int) { return add; }\nint (*get_row(int i))[4] { return &g[i]; }\n"
       "int (**slot(int i))(int, int);\n"
       "main()\n{\n  return lookup('+')(1, 2) + (*get_row(1))[2] + (*slot(0))(3, 4);\n}\n"},
      {"a pointer to a structure keeps the kind word and qualifiers",
       "struct pt { int x, y; };\ntypedef banked struct pt *bpt;\ntypedef const struct pt *cpt;\nbanked struct pt pts[2];\n"
       "bpt q;\nint get(bpt p, cpt c) { return p->y + c->x; }\nmain()\n{\n  bpt l;\n  l = q = pts;\n  return get(l, 0);\n}\n",
       "struct pt { int x, y; };\nbanked struct pt pts[2];\n"
       "banked struct pt *q;\nint get(banked struct pt *p, const struct pt *c) { return p->y + c->x; }\n"
       "main()\n{\n  banked struct pt *l;\n  l = q = pts;\n  return get(l, 0);\n}\n"},
      {"a pointer to a type name of a pointer to arrays, as a parameter and a local",
       "typedef unsigned char (*row)[4];\nunsigned char map[3][4];\nrow rows[2];\n"
       "int first(row *tab, int i) { return tab[i][0][1]; }\nmain()\n{\n  row *walk;\n  walk = rows;\n"
       "  return first(walk + 1, 0) + (*walk)[0][3];\n}\n",
       "\nunsigned char map[3][4];\nunsigned char (*rows[2])[4];\n"
       "int first(unsigned char (**tab)[4], int i) { return tab[i][0][1]; }\nmain()\n{\n"
       "  unsigned char (**walk)[4];\n  walk = rows;\n  return first(walk + 1, 0) + (*walk)[0][3];\n}\n"},
      {"a pointer to a type name of a banked pointer to arrays names the pointers it points to",
       "typedef banked unsigned char (*brow)[4];\nbanked unsigned char map[3][4];\nbrow rows[2];\n"
       "int first(banked brow *tab, int i) { return tab[i][0][1]; }\nmain()\n{\n  banked brow *walk;\n"
       "  walk = rows;\n  return first(walk + 1, 0);\n}\n",
       "\nbanked unsigned char map[3][4];\nbanked unsigned char (*rows[2])[4];\n"
       "int first(banked unsigned char (* banked *tab)[4], int i) { return tab[i][0][1]; }\nmain()\n{\n"
       "  banked unsigned char (* banked *walk)[4];\n  walk = rows;\n  return first(walk + 1, 0);\n}\n"},
      {"a typedef of a level above a banked pointer type name keeps the banked pointers below",
       "typedef banked char *bstr;\ntypedef bstr *blist;\nblist e;\nint third(blist v) { return v[1][2]; }\n"
       "main()\n{\n  return third(e) + sizeof(blist);\n}\n",
       "\n\nchar * banked *e;\nint third(char * banked *v) { return v[1][2]; }\n"
       "main()\n{\n  return third(e) + sizeof(char * banked *);\n}\n"},
      {"a pointer to a type name of a pointer to arrays in a prototype before its definition",
       "typedef unsigned char (*row)[4];\ntypedef banked unsigned char (*brow)[4];\nint first(row *tab, int i);\n"
       "int bfirst(brow *t);\nrow rows[2];\nmain()\n{\n  brow b[2];\n  return first(rows, 1) + bfirst(b);\n}\n"
       "int first(row *tab, int i) { return tab[i][0][1]; }\nint bfirst(brow *t) { return t[1][0][2]; }\n",
       "\n\nint first(unsigned char (**tab)[4], int i);\n"
       "int bfirst(unsigned char (* banked *t)[4]);\nunsigned char (*rows[2])[4];\nmain()\n{\n"
       "  banked unsigned char (*b[2])[4];\n  return first(rows, 1) + bfirst(b);\n}\n"
       "int first(unsigned char (**tab)[4], int i) { return tab[i][0][1]; }\n"
       "int bfirst(unsigned char (* banked *t)[4]) { return t[1][0][2]; }\n"},
      {"an unnamed parameter a level above a type name of a banked pointer to arrays",
       "typedef banked unsigned char (*brow)[4];\nint first(brow *t) { return t[1][0][2]; }\nint (*get)(brow *);\n"
       "int pick(brow *);\nmain()\n{\n  brow rows[2];\n  get = first;\n  return get(rows) + pick(rows);\n}\n"
       "int pick(brow *t) { return t[0][1][3]; }\n",
       "\nint first(unsigned char (* banked *t)[4]) { return t[1][0][2]; }\n"
       "int (*get)(unsigned char (* banked *)[4]);\nint pick(unsigned char (* banked *)[4]);\n"
       "main()\n{\n  banked unsigned char (*rows[2])[4];\n  get = first;\n  return get(rows) + pick(rows);\n}\n"
       "int pick(unsigned char (* banked *t)[4]) { return t[0][1][3]; }\n"},
      {"a function returning a level above a type name of a banked pointer to arrays",
       "typedef banked unsigned char (*brow)[4];\nbrow *at(brow *t, int i);\nstruct c { brow *cur; } cv;\n"
       "main()\n{\n  brow rows[2];\n  cv.cur = at(rows, 1);\n  return (*cv.cur)[0][1];\n}\n"
       "brow *at(brow *t, int i) { return t + i; }\n",
       "\nunsigned char (* banked *at(unsigned char (* banked *t)[4], int i))[4];\n"
       "struct c { unsigned char (* banked *cur)[4]; } cv;\n"
       "main()\n{\n  banked unsigned char (*rows[2])[4];\n  cv.cur = at(rows, 1);\n  return (*cv.cur)[0][1];\n}\n"
       "unsigned char (* banked *at(unsigned char (* banked *t)[4], int i))[4] { return t + i; }\n"},
      {"a type name of a pointer to pointers to rows in a table, a prototype and a result",
       "typedef int (**prows)[4];\nint (*rows[2])[4];\nprows tab[2];\nprows at(int i);\nint first(prows t[2]);\n"
       "main()\n{\n  tab[0] = at(1);\n  return first(tab) + sizeof(prows);\n}\n"
       "prows at(int i) { return &rows[i]; }\nint first(prows t[2]) { return t[0][0][0][2]; }\n",
       "\nint (*rows[2])[4];\nint (**tab[2])[4];\nint (**at(int i))[4];\nint first(int (**t[2])[4]);\n"
       "main()\n{\n  tab[0] = at(1);\n  return first(tab) + sizeof(int (**)[4]);\n}\n"
       "int (**at(int i))[4] { return &rows[i]; }\nint first(int (**t[2])[4]) { return t[0][0][0][2]; }\n"},
      {"a parameter pointing to a function returning a banked pointer type name",
       "typedef banked char *bstr;\nint put(bstr (*f)(int), char v);\nmain()\n{\n  return put(0, 1);\n}\n"
       "int put(bstr (*f)(int), char v) { bstr w; w = f(1); *w = v; return 0; }\n",
       "\nint put(char * banked (*f)(int), char v);\nmain()\n{\n  return put(0, 1);\n}\n"
       "int put(char * banked (*f)(int), char v) { banked char *w; w = f(1); *w = v; return 0; }\n"},
      {"a type name of a pointer to function returning a banked pointer type name",
       "typedef banked char *bstr;\ntypedef bstr (*fmt)(int);\nfmt g;\nstruct s { int k; fmt f; } sv;\n"
       "int put(fmt f, char v) { bstr w; w = f(1); *w = v; return 0; }\n"
       "main()\n{\n  fmt l;\n  l = g;\n  sv.f = l;\n  return put(sv.f, 1) + *l(0);\n}\n",
       "\n\nchar * banked (*g)(int);\nstruct s { int k; char * banked (*f)(int); } sv;\n"
       "int put(char * banked (*f)(int), char v) { banked char *w; w = f(1); *w = v; return 0; }\n"
       "main()\n{\n  char * banked (*l)(int);\n  l = g;\n  sv.f = l;\n  return put(sv.f, 1) + *l(0);\n}\n"},
      {"a function returning a type name of a pointer to function returning a banked pointer type name",
       "typedef banked char *bstr;\ntypedef bstr (*fmt)(bstr);\nbanked char t[4];\nbstr skip(bstr s) { return s + 1; }\n"
       "fmt pick(int k) { return skip; }\nmain()\n{\n  fmt l;\n  bstr w;\n  l = pick(1);\n  w = pick(2)(t);\n"
       "  return *l(w);\n}\n",
       "typedef banked char *bstr;\n\nbanked char t[4];\nbstr skip(bstr s) { return s + 1; }\n"
       "char * banked (*pick(int k))(bstr) { return skip; }\nmain()\n{\n"
       "  char * banked (*l)(bstr);\n  bstr w;\n  l = pick(1);\n  w = pick(2)(t);\n"
       "  return *l(w);\n}\n"},
      {"a type name of a pointer to function returning a banked structure pointer type name",
       "struct node { int k; };\ntypedef banked struct node *nref;\ntypedef nref (*chooser)(nref);\n"
       "banked struct node pool[2];\nnref next(nref n) { return n + 1; }\nchooser c;\n"
       "struct s { int k; chooser f; } sv;\nchooser pick(int k) { return next; }\n"
       "main()\n{\n  chooser l;\n  nref w;\n  l = pick(1);\n  sv.f = l;\n  c = sv.f;\n  w = c(pool);\n"
       "  return w->k + pick(0)(pool)->k;\n}\n",
       "struct node { int k; };\ntypedef banked struct node *nref;\n\n"
       "banked struct node pool[2];\nnref next(nref n) { return n + 1; }\nstruct node * banked (*c)(nref);\n"
       "struct s { int k; struct node * banked (*f)(nref); } sv;\n"
       "struct node * banked (*pick(int k))(nref) { return next; }\n"
       "main()\n{\n  struct node * banked (*l)(nref);\n  nref w;\n  l = pick(1);\n  sv.f = l;\n  c = sv.f;\n"
       "  w = c(pool);\n  return w->k + pick(0)(pool)->k;\n}\n"},
      {"a pointer to a type name of a banked pointer to function names the function pointers",
       "typedef banked int (*bhandler)(int);\nbanked bhandler *g;\nint run(banked bhandler *t, int i);\n"
       "int walk(bhandler *t) { return t[1](2); }\nmain()\n{\n  bhandler *l;\n  return run(g, 1) + walk(l);\n}\n",
       "\nbanked int (* banked *g)(int);\nint run(banked int (* banked *t)(int), int i);\n"
       "int walk(int (* banked *t)(int)) { return t[1](2); }\nmain()\n{\n  int (* banked *l)(int);\n"
       "  return run(g, 1) + walk(l);\n}\n"},
      {"a pointer to function whose parameter is a level above a banked pointer to function type name",
       "typedef banked int (*bhandler)(int);\nint first(bhandler *t) { return t[1](2); }\nint (*run)(bhandler *);\n"
       "main()\n{\n  bhandler *l;\n  run = first;\n  return run(l);\n}\n",
       "\nint first(int (* banked *t)(int)) { return t[1](2); }\nint (*run)(int (* banked *)(int));\n"
       "main()\n{\n  int (* banked *l)(int);\n  run = first;\n  return run(l);\n}\n"},
      {"a word behind a pointer type name names the parameter's own pointer, as one before it does",
       "struct pt { int x, y; };\ntypedef near char *nstr;\ntypedef far struct pt *fpt;\nint first(nstr banked *v);\n"
       "int second(fpt near *t) { return t[1]->y; }\nmain()\n{\n  nstr l[2];\n  fpt r[2];\n"
       "  return first(l) + second(r);\n}\nint first(nstr banked *v) { return v[1][0]; }\n",
       "struct pt { int x, y; };\n\n\nint first(char * near * banked v);\n"
       "int second(struct pt * far * near t) { return t[1]->y; }\nmain()\n{\n  near char *l[2];\n"
       "  far struct pt *r[2];\n  return first(l) + second(r);\n}\nint first(char * near * banked v) { return v[1][0]; }\n"},
      {"casts and sizeof of two levels above a type name of a pointer to function",
       "typedef banked int (*bhandler)(int);\ntypedef long (*lfun)(int);\nvoid *vp;\nint n, m;\n"
       "main()\n{\n  bhandler **pp;\n  lfun **lp;\n  pp = (bhandler **)vp;\n  lp = (lfun **)vp;\n"
       "  n = sizeof(bhandler **) + sizeof(lfun **);\n  m = (*pp)[1](2) + ((bhandler **)vp)[0][0](3);\n"
       "  return (*lp)[1](4) + ((lfun **)vp)[0][0](5);\n}\n",
       "\n\nvoid *vp;\nint n, m;\n"
       "main()\n{\n  int (* banked **pp)(int);\n  long (***lp)(int);\n  pp = (int (* banked **)(int))vp;\n"
       "  lp = (long (***)(int))vp;\n  n = sizeof(int (* banked **)(int)) + sizeof(long (***)(int));\n"
       "  m = (*pp)[1](2) + ((int (* banked **)(int))vp)[0][0](3);\n"
       "  return (*lp)[1](4) + ((long (***)(int))vp)[0][0](5);\n}\n"},
      {"a type name of a block, hidden by an object of its name in an inner one",
       "typedef int T;\nmain()\n{\n  typedef long T;\n  T big = 1;\n  {\n    char T = 2;\n    return T + big;\n  }\n}\n",
       "main()\n{\n  long big = 1;\n  {\n    char T = 2;\n    return T + big;\n  }\n}\n"},
      {"type names spelt as the names of parameters, of a prototype and of locals, which hide them there",
       "typedef char *text;\ntypedef int count;\nstruct pr { int a; };\nint twice(int count);\n"
       "int first(char *text) { return text[0]; }\nint twice(int count) { return count * 2; }\n"
       "int field(struct pr *text, const int count) { return text->a + count; }\ntext s = \"hi\";\n"
       "main()\n{\n  count n = 2;\n  int text = 4;\n  {\n    long count = 7;\n    return count + text + first(s) + twice(n);\n  }\n}\n",
       "\n\nstruct pr { int a; };\nint twice(int count);\n"
       "int first(char *text) { return text[0]; }\nint twice(int count) { return count * 2; }\n"
       "int field(struct pr *text, const int count) { return text->a + count; }\nchar *s = \"hi\";\n"
       "main()\n{\n  int n = 2;\n  int text = 4;\n  {\n    long count = 7;\n    return count + text + first(s) + twice(n);\n  }\n}\n"},
      {"type names spelt as the names declared after unsigned and signed",
       "typedef int count;\ntypedef char *text;\nunsigned half(unsigned count);\n"
       "unsigned half(unsigned count) { return count / 2; }\nint back(signed text) { return -text; }\n"
       "main()\n{\n  unsigned count = 8;\n  signed text = 2;\n  return half(count) + back(text);\n}\n",
       "\n\nunsigned half(unsigned count);\n"
       "unsigned half(unsigned count) { return count / 2; }\nint back(signed text) { return -text; }\n"
       "main()\n{\n  unsigned count = 8;\n  signed text = 2;\n  return half(count) + back(text);\n}\n"},
      {"type names spelt as the names of static locals, in a function's block and an inner one",
       "typedef int count;\ntypedef char *text;\nint calls(void) { static int count = 0; return (count) + 1; }\n"
       "main()\n{\n  count n = 1;\n  {\n    static char text[] = \"ab\";\n    return (text[0]) + n + calls();\n  }\n}\n",
       "\n\nint calls(void) { static int count = 0; return (count) + 1; }\n"
       "main()\n{\n  int n = 1;\n  {\n    static char text[] = \"ab\";\n    return (text[0]) + n + calls();\n  }\n}\n"},
      {"type names spelt as the names of pointers to functions, parameters and locals",
       "typedef int count;\ntypedef char *text;\nint twice(int v) { return v * 2; }\n"
       "int apply(int (*count)(int), text t) { return count(t[0]); }\nint (*keep(int (*text)(int)))(int) { return text; }\n"
       "main()\n{\n  int (*count)(int) = twice;\n  return apply(keep(count), \"x\");\n}\n",
       "\n\nint twice(int v) { return v * 2; }\n"
       "int apply(int (*count)(int), char *t) { return count(t[0]); }\nint (*keep(int (*text)(int)))(int) { return text; }\n"
       "main()\n{\n  int (*count)(int) = twice;\n  return apply(keep(count), \"x\");\n}\n"},
  };
  // The two programs need not have the same number of lines: the first pair differs by its two
  // typedef lines. The listings are still expected to be equal, so nothing in them may depend on
  // where a declaration stands in the source.
  for (const auto& c : cases) {
    // Names the failing pair in each message, as the checks below do not stop the loop and several
    // cases can fail in one run.
    SCOPED_TRACE(c.what);
    // Run without -C, unlike the last test here, which asks for the symbol information lines.
    // Those lines carry source line numbers, which would differ wherever the typedef lines have
    // been dropped from the second program.
    const Listed a = listed_run(c.with_names);
    const Listed b = listed_run(c.written_out);
    // Only the first program's exit code is checked; the second is tied to it through the messages
    // and the listing. Without this check, two programs refused with the same message could pass
    // as equal.
    EXPECT_EQ(a.exit_code, 0);
    // Compares the messages, so a warning given for only one of the two spellings counts as a
    // difference too.
    EXPECT_EQ(a.out, b.out);
    // Two empty listings would be equal, so the first one must hold something before the
    // comparison below means anything.
    EXPECT_NE(a.listing, "");
    // The actual test: a type name must leave no trace in the records. A pointer's kind, an
    // array's row size or a function pointer's result type taken wrongly from the type name would
    // change the code for the indexing and the calls in the programs, which is why they use what
    // they declare.
    EXPECT_EQ(a.listing, b.listing);
  }
}

// The clash is found in both orders, typedef before object and object before typedef. The wording
// depends on what is declared second: a structure object gets the Multiple Defined message and not
// the Redefinition one. In the last case the two parameters clash with each other, not with the
// typedef, which the first parameter T only hides.
TEST(Typedefs, ANameDeclaredAgainAtItsLevelIsARedefinition) {
  const struct {
    const char* input;
    // Starts with " : " because no source name is printed in front of it here, and the line number
    // is padded to five places. The argument message has no blank between "->" and the name,
    // unlike the others.
    const char* message;
  } cases[] = {
      {"typedef int T;\ntypedef long T;\n", " : Line #     2 : Redefinition of Symbol -> T\n"},
      {"typedef int T;\nint T;\n", " : Line #     2 : Redefinition of Symbol -> T\n"},
      {"int T;\ntypedef int T;\n", " : Line #     2 : Redefinition of Symbol -> T\n"},
      {"typedef int T;\nstruct s { int a; };\nstruct s T;\n", " : Line #     3 : Multiple Defined Symbol -> T\n"},
      {"typedef int T;\nint f(int T, long T) { return T; }\n", " : Line #     2 : Redefinition of Function Argument ->T\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    // Run without options: only the messages and the exit code matter here, and the listing is not
    // looked at.
    const Listed l = listed_run(c.input);
    // A redefinition has to make the run fail, not merely print a message.
    EXPECT_EQ(l.exit_code, 1);
    // Compares just the beginning, so that further messages caused by the first error do not
    // matter. If the output is shorter than the expected text, substr gives what there is and the
    // comparison fails without throwing.
    EXPECT_EQ(l.out.substr(0, std::string(c.message).size()), c.message);
  }
}

// A parameter's name hides a type name of its spelling in the rest of its list, and in the
// lists inside it: there the word names no type, as an unknown word in its place does not.
TEST(Typedefs, AParametersNameHidesATypeNameInTheRestOfItsList) {
  // The hiding starts after the parameter's name and ends with its own list. So f(count v, int
  // count) is accepted, as the type is used before the name is declared, and in f(int (*g)(int
  // count), count v) the inner count is gone again when v is declared. In f(int *count, int
  // (*g)(count)) the outer name reaches into the inner list, and the word there names no type. The
  // last input shows that a prototype's parameter does not hide the type in later declarations.
  const struct {
    // The same mistake is tried with a body and with a ';' behind the list, because the two are
    // reported differently: f(int count, count v) gives the Syntax Error message as a definition
    // and the Unknown Function Prototype one as a prototype. When the name and its wrong use both
    // stand in the inner list of g, the prototype message appears even though f has a body.
    const char* input;
    // A null pointer marks an accepted input, so it has to be tested before a std::string is made
    // from it.
    const char* message;  // none: accepted
  } cases[] = {
      {"typedef int count;\nint f(int count, count v)\n{\n  return count + v;\n}\n",
       " : Line #     2 : Syntax Error or Missing Type Specifier\n"},
      {"typedef int count;\nint f(int count, count v);\n", " : Line #     2 : Unknown Function Prototype Specification\n"},
      {"typedef int count;\nint f(int *count, int (*g)(count));\n",
       " : Line #     2 : Unknown Function Prototype Specification\n"},
      {"typedef int count;\nint f(int (*count)(int), count v)\n{\n  return v;\n}\n",
       " : Line #     2 : Syntax Error or Missing Type Specifier\n"},
      {"typedef int count;\nint f(int *count, int (*g)(count))\n{\n  return g(*count);\n}\n",
       " : Line #     2 : Syntax Error or Missing Type Specifier\n"},
      {"typedef int count;\nint f(int *count, int (*g)(int, count))\n{\n  return 0;\n}\n",
       " : Line #     2 : Syntax Error or Missing Type Specifier\n"},
      {"typedef int count;\nint f(int *count, int (*g)(int (*h)(count)))\n{\n  return 0;\n}\n",
       " : Line #     2 : Syntax Error or Missing Type Specifier\n"},
      {"typedef int count;\nint f(int (*g)(int count, count))\n{\n  return 0;\n}\n",
       " : Line #     2 : Unknown Function Prototype Specification\n"},
      {"typedef long count;\nlong f(long (*g)(count), int *count)\n{\n  return g(*count);\n}\n", nullptr},
      {"typedef int count;\nint f(int n, int (*g)(count))\n{\n  return g(n);\n}\n", nullptr},
      {"typedef int count;\nint f(count v, int count)\n{\n  return v + count;\n}\n", nullptr},
      {"typedef int count;\nint f(int (*g)(int count), count v)\n{\n  return g(v);\n}\n", nullptr},
      {"typedef int count;\nint f(int n, count v);\nint g(int count);\nint h(count v);\n", nullptr},
  };
  // Refused and accepted inputs share one loop, so an accepted neighbour of a refused form stands
  // in the same table. This guards against hiding too much as well as too little.
  for (const auto& c : cases) {
    // The input itself serves as the description, since these programs are short enough to read in
    // a failure message.
    SCOPED_TRACE(c.input);
    const Listed l = listed_run(c.input);
    // The expected exit code follows from the message: 1 when there is one, 0 for nullptr. The
    // output is added to the failure text, because for an input that should be accepted it tells
    // why it was refused.
    EXPECT_EQ(l.exit_code, c.message != nullptr ? 1 : 0) << l.out;
    // For a refused input only the first message is compared, as one wrong parameter can lead to
    // more. An accepted input must print nothing at all.
    if (c.message != nullptr) EXPECT_EQ(l.out.substr(0, std::string(c.message).size()), c.message);
    else EXPECT_EQ(l.out, "");
  }
}

// A message in the body of a function is reported on its own line, whatever type names its
// header holds (the header's declarator is written out again in the type's form).
TEST(Typedefs, AMessageInAFunctionBodyKeepsItsLineAfterATypeNameInTheHeader) {
  const struct {
    const char* what;
    // Has to end with a newline and may hold several, as in the last case; the expected line
    // number is counted from it.
    const char* header;
  } cases[] = {
      {"a plain result", "char *pick(char *s)\n"},
      {"a type name as the result", "str pick(str s)\n"},
      {"a type name with a kind word as the result", "bstr pick(bstr s)\n"},
      {"a type name as a parameter", "int pick(str s)\n"},
      {"a result on a line of its own, blanks and a blank line after", "str\npick(str s)  \n\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string header = c.header;
    const std::string program = "typedef char *str;\ntypedef banked char *bstr;\n" + header +
                                "{\n  int a;\n  a = 1;\n  undefined_name = 2;\n  return 0;\n}\n";
    const int line = 6 + static_cast<int>(std::count(header.begin(), header.end(), '\n'));
    const Listed l = listed_run(program);
    EXPECT_EQ(l.exit_code, 1);
    // The message takes 53 characters with a five-place number, plus the closing zero, so 64 is
    // enough. A longer symbol name in the program would need a larger buffer, since snprintf cuts
    // the text off and the search would then look for only a part of it.
    char expected[64];
    // %5d pads the number as the messages do, so 7 is written with four blanks before it. The
    // newline at the end makes sure that the name is not just the beginning of a longer one.
    std::snprintf(expected, sizeof expected, " : Line # %5d : Undefined Symbol -> undefined_name\n", line);
    // The message is searched for anywhere in the output, so this check fixes its line number but
    // not its place among other messages.
    EXPECT_NE(l.out.find(expected), std::string::npos) << l.out;
  }
}

// A structure without a tag named by a typedef is described under -C by the name its
// definition was described by, for objects, members and parameters.
TEST(Typedefs, AStructureWithoutATagIsDescribedByItsDefinitionsName) {
  const Listed l = listed_run(
      "typedef struct { char c; } T;\nT b;\nstruct h { T m; } hv;\nint f(T *p)\n{\n  return p->c;\n}\n", {"-C"});
  // An expectation and not an assertion, so the listing is still examined after a failure here and
  // more than one cause can be seen.
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  // The lines have to come in this order: the description first, then its uses as they appear in
  // the source. The doubled backslashes stand for the escapes that the listing shows. In the
  // member's line the 0 after the name is its offset in h, and p is written as ps1, one pointer
  // level to the structure, with its offset 0 built on both ?LSC0 and ?TSC0.
  EXPECT_TRUE(vccpa_testing::has_lines_in_order(
      l.listing, {"symbol_info \"\\t\\t.strname  _?1\\n\"",
                  "symbol_info \"\\t\\t.attrib\\t_b,2,s,_?1,g,d,d,d,d,00h\\n\"",
                  "symbol_info \"\\t\\t.strdef\\t_m,3,s,_?1,0,g,d,d,d,d,00h\\n\"",
                  "local_info \"\\t\\t.local\\t_p,5,v,ps1,_?1,s,d,d,d,d,0+?LSC0+?TSC0+0,00h\\n\""}));
  // Declaring the type name must leave nothing of its own in the listing, so the word may not
  // occur anywhere in it.
  EXPECT_EQ(l.listing.find("typedef"), std::string::npos);
}

}  // namespace
