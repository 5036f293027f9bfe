// Pointer values through vccpa: the null pointer constant, the truth value of a pointer, the
// address of a structure used with "->", and an integer added to a pointer literal.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::Listed;

const std::string declarations =
    "struct in { int a; int b; };\nstruct s { int m; struct in inner; int n; };\nstruct s sv, sa[3];\n"
    "int *gp;\nchar *cp;\nint x, i;\nint *ip;\nstruct s *sp;\nint (*fp)();\n";

Listed body(const std::string& statements) { return listed_run(declarations + "main()\n{\n" + statements + "}\n"); }

TEST(PointerValues, ZeroIsTheNullPointerConstant) {
  const Listed l = body("  gp = 0;\n  cp = 0L;\n  cp = '\\0';\n  sp = 0;\n  fp = 0;\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"0\"", "operand \"_gp\"", "st_immed mod=0x02", "operand \"0\"",
                                             "operand \"_cp\"", "st_immed mod=0x02", "operand \"0\"", "operand \"_cp\"",
                                             "st_immed mod=0x02", "operand \"0\"", "operand \"_sp\"", "st_immed mod=0x02",
                                             "operand \"0\"", "operand \"_fp\"", "st_immed mod=0x02"}));
  // Any other number is still no pointer.
  const Listed other = body("  gp = 5;\n");
  EXPECT_EQ(other.out,
            " : Line #    12 : Operands Have Different Levels of Indirection\n"
            " : Line #    12 : Operands of '=' Point to Different Sizes\n : Errors : 2  Warnings : 0\n");
}

TEST(PointerValues, TheTruthValueOfAPointerIsAnInt) {
  const Listed l = body("  x = !gp;\n  x = !gp + 1;\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  // The pointer is loaded and tested as a pointer; the result is stored as an int, and an int
  // is added to it.
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_gp\"", "ld_oper1 mod=0x07", "unary_zero_or_one mod=0x07",
                                             "operand \"_x\"", "st_oper1 mod=0x02", "unary_zero_or_one mod=0x07",
                                             "oper_add mod=0x12", "st_oper1 mod=0x02"}));
}

TEST(PointerValues, TheAddressOfAStructureTakesArrow) {
  const Listed l = body("  x = (&sv)->n;\n  x = (&sa[i])->n;\n  x = (&sv.inner)->b;\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {
                                                // (&sv)->n: sv's address, then the member at offset 6
                                                "operand \"_sv\"", "ld_oper1_addr mod=0x07", "operand \"6\"",
                                                "element_addr_9a mod=0x02",
                                                // (&sa[i])->n: i scaled by the structure's 8 bytes
                                                "operand \"8\"", "struct_scale_oper1", "element_load_46 mod=0x07",
                                                "operand \"6\"", "element_load_43 mod=0x02",
                                                // (&sv.inner)->b: the member structure at _sv+2, b at 2
                                                "operand \"_sv+2\"", "element_store_45 mod=0x07", "operand \"2\"",
                                                "element_load_43 mod=0x02",
                                            }));
}

// &*E is E: the records of &*gp are those of gp, whatever the parentheses and levels.
TEST(PointerValues, TheAddressOfAnIndirectionIsThePointer) {
  const Listed l = body("  ip = &*gp;\n  ip = &(*gp);\n  x = *&*gp;\n  sp = &*sp;\n  gp = &*(ip + 1);\n");
  const Listed plain = body("  ip = gp;\n  ip = gp;\n  x = *gp;\n  sp = sp;\n  gp = (ip + 1);\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_EQ(l.listing, plain.listing);
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_gp\"", "operand \"_ip\"", "ld_oper1 mod=0x07"}));
}

// &**pp leaves the pointer read through pp in __oper1: when another address is loaded before
// the comparison, the pointer waits in a temporary, and the comparison reads it from there.
TEST(PointerValues, TheAddressOfADoubleIndirectionWaitsInATemporary) {
  const Listed l = listed_run("long g;\nlong *p;\nlong **pp;\nmain()\n{\n  if (&**pp != &g) g = 1;\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"element_load_49 mod=0x07", "operand \"+0\"", "st_oper1 mod=0x07",
                                             "ld_oper1_addr mod=0x03", "operand \"+0\"", "oper_compare mod=0x02"}));
}

// An array name (or its address) cast to a pointer and indirected reads or writes the array's
// first element at the array's own address, not through a pointer stored there.
TEST(PointerValues, AnArrayCastToAPointerIsReachedByItsAddress) {
  const Listed l = listed_run("int ia[2];\nint x;\nmain()\n{\n  x = *(int *)ia;\n  x = *(int *)&ia;\n  *(char *)ia = 5;\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_ia\"", "ld_oper1 mod=0x02", "operand \"_x\"", "st_oper1 mod=0x02",
                                             "operand \"_ia\"", "ld_oper1 mod=0x02", "operand \"_x\"", "st_oper1 mod=0x02",
                                             "operand \"_ia\"", "ld_oper1_addr mod=0x07", "st_oper1_oper2_ind mod=0x01"}));
  EXPECT_EQ(l.listing.find("element_load_49"), std::string::npos);
}

// An array cast to a pointer and indexed is its element, widened as one (never its address); cast
// to a structure pointer, its members lie at its own address; an array parameter cast so is the
// address it holds, not a char it points to.
TEST(PointerValues, AnArrayCastToAPointerReachesItsElementsAndMembers) {
  const Listed l = listed_run(
      "struct hdr { unsigned char kind, len; };\nunsigned char a[3];\nint x, i;\n"
      "int f(unsigned char b[]) { return ((struct hdr *)b)->len; }\n"
      "main() { x = ((unsigned char *)a)[i]; x = ((struct hdr *)a)->len; ((struct hdr *)a)->len = 7; }\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {// the parameter's pointer, the member at offset 1 through it
                                             "operand \"1\"", "operand \"+0\"", "element_load_43 mod=0x01",
                                             "char_oper1_to_int", "load_function_return_value mod=0x02",
                                             // a[i] loaded as a char and widened
                                             "operand \"_i\"", "operand \"_a\"", "element_load_42 mod=0x01",
                                             "operand \"_x\"", "char_oper1_to_int", "st_oper1 mod=0x02",
                                             // ->len read and written at _a+1
                                             "operand \"_a+1\"", "element_load_41 mod=0x01", "char_oper1_to_int",
                                             "st_oper1 mod=0x02", "operand \"_a+1\"", "element_store_45 mod=0x07",
                                             "st_oper1_oper2_ind mod=0x01"}))
      << l.listing;
  EXPECT_EQ(l.listing.find("ld_oper1 mod=0x01\nchar_oper1_to_int\noperand \"1\""), std::string::npos);
}

// An address stepped from an array and cast to a pointer ("(char *)(a + 1)", left in __oper1)
// reaches its elements as the array's name cast does: an element is a char value, widened where
// an int takes it (a parameter, an int sum), never the address it was read through. Under every
// model it is accepted; the plain model's records show the char widened.
TEST(PointerValues, AnAddressSteppedFromAnArrayCastThenIndexedIsAnElement) {
  const std::string head =
      "int take(int c) { return c; }\nint a[3];\nnear int na[3];\nstruct f { int k; int v[3]; } fr;\nint x, i;\n"
      "main()\n{\n  int b[3];\n  b[1] = 3;\n";
  const struct {
    const char* what;
    const char* statement;
    std::vector<std::string> lines;
  } cases[] = {
      {"passed to an int parameter", "  take(((char *)(a + 1))[0]);\n",
       {"element_addr_9a mod=0x01", "char_oper1_to_int", "function_argument mod=0x02"}},
      {"of a local array, by a variable index", "  take(((char *)(b + 1))[i]);\n",
       {"ld_oper1_ind mod=0x01", "char_oper1_to_int", "function_argument mod=0x02"}},
      {"through a star", "  take(*(char *)(b + 2));\n", {"char_oper1_to_int", "function_argument mod=0x02"}},
      {"of an array member", "  take(((char *)(fr.v + 1))[0]);\n", {"char_oper1_to_int", "function_argument mod=0x02"}},
      {"of a near array", "  take(((char *)(na + 1))[0]);\n",
       {"element_addr_9a mod=0x01", "char_oper1_to_int", "function_argument mod=0x02"}},
      {"added to, the sum a char", "  x = ((char *)(a + 1))[0] + 1;\n",
       {"element_addr_9a mod=0x01", "oper_add mod=0x11", "char_oper1_to_int", "st_oper1 mod=0x02"}},
      {"assigned to an int", "  x = ((unsigned char *)(a + 2))[1];\n",
       {"element_addr_9a mod=0x01", "char_oper1_to_int", "st_oper1 mod=0x02"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(head + c.statement + "}\n");
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
    // The element read is no address: it is not moved into __oper2 as a pointer would be.
    EXPECT_EQ(l.listing.find("move_oper1_oper2 mod=0x07", l.listing.find(c.lines.front())), std::string::npos)
        << l.listing;
    for (const std::vector<std::string>& options : std::vector<std::vector<std::string>>{
             {"-ms"}, {"-mc"}, {"-md"}, {"-ml"}, {"-b"}, {"-i"}, {"-md", "-i"}}) {
      SCOPED_TRACE(options[0] + (options.size() > 1 ? " " + options[1] : ""));
      const Listed m = listed_run(head + c.statement + "}\n", options);
      EXPECT_EQ(m.exit_code, 0);
      EXPECT_EQ(m.out, "");
    }
  }
}

// An element reached through a pointer to void pointers is a void pointer: it takes and gives
// an int pointer without a message, stored and loaded whole.
TEST(PointerValues, AnElementThroughAVoidPointerPointerIsAVoidPointer) {
  const Listed l = listed_run("int *ip; void **vv;\nmain() { *vv = ip; ip = vv[0]; ip = *vv; }\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_vv\"", "ld_oper1 mod=0x07", "operand \"_ip\"",
                                             "st_oper1_oper2_ind mod=0x02", "operand \"_vv\"", "element_load_43 mod=0x02",
                                             "operand \"_ip\"", "st_oper1 mod=0x02", "element_load_49 mod=0x07",
                                             "operand \"_ip\"", "st_oper1 mod=0x02"}))
      << l.listing;
}

// The sum of an array's name and an index, stored through, is the address the addition left in
// __oper1: the array's own address does not replace it (a local array has no name to take).
TEST(PointerValues, ASumOfAnArrayAndAnIndexIsTheAddressStoredThrough) {
  for (const char* array : {"char ca[4];\n", ""}) {
    const std::string local = *array == '\0' ? "  char ca[4];\n" : "";
    const Listed l = listed_run(std::string(array) + "int i;\nmain()\n{\n" + local + "  *(ca + i) = 5;\n}\n");
    SCOPED_TRACE(local.empty() ? "file level" : "in the frame");
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, {"ld_oper1_addr mod=0x07", "oper_add mod=0x02", "move_oper1_oper2 mod=0x07",
                                               "ld_oper1_immed mod=0x01", "st_oper1_oper2_ind mod=0x01"}))
        << l.listing;
    const std::size_t sum = l.listing.find("oper_add mod=0x02");
    ASSERT_NE(sum, std::string::npos);
    EXPECT_EQ(l.listing.find("ld_oper1_addr", sum), std::string::npos) << "the array's address taken again";
  }
}

TEST(PointerValues, AnIntegerPlusAPointerLiteralIsAPointer) {
  // The integer is scaled by the element (2 + (int *)0x1000 is 0x1004) and the sum keeps the type.
  const Listed l = body("  ip = 2 + (int *)0x1000;\n  ip = (int *)0x1000 + 2;\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"4100\"", "operand \"_ip\"", "st_immed mod=0x02",
                                             "operand \"4100\"", "operand \"_ip\"", "st_immed mod=0x02"}));
}

// A constant cast to a pointer names the address it holds, as an array's name does: a member
// or an element is reached at that address plus its offset (memory-mapped registers, offsetof),
// and what it points to has the type's sign, not the hexadecimal constant's.
TEST(PointerValues, AConstantCastToAPointerNamesTheAddress) {
  const Listed l = body(
      "  x = ((struct s *)0xC100)->n;\n  ((struct s *)0xC100)->inner.b = 5;\n  x = ((char *)0xC100)[3];\n"
      "  x = ((int *)0xC100)[i];\n  ip = &((struct s *)0)->n;\n  x = *(int *)0xC100 < 0;\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"49408+6\"", "element_load_41 mod=0x02", "operand \"_x\"",
                                             "operand \"49408+2\"", "element_store_45 mod=0x07", "operand \"2\"",
                                             "operand \"49408+3\"", "element_load_41 mod=0x01", "operand \"_i\"",
                                             "operand \"49408\"", "scale_oper1 mod=0x02", "element_load_42 mod=0x02",
                                             "operand \"0+6\"", "element_store_45 mod=0x07", "operand \"_ip\"",
                                             "operand \"49408\"", "ld_oper1_addr mod=0x07", "ld_oper1_ind mod=0x02"}));
  // Neither the constant nor the int read through it is unsigned (sy_kind 0x04).
  EXPECT_EQ(l.listing.find("operand \"49408\" sy_kind=0x04"), std::string::npos);
}

// A prototype parameter or a file-level pointer to a structure declared only by "struct d;"
// takes the structure once it is defined: the arguments are checked against it, and members
// are reached through the pointer.
TEST(PointerValues, PointersToAStructureDefinedLater) {
  const std::string text =
      "struct d;\nstruct d *cur;\nint put(struct d *q, int n);\nstruct ops { int (*run)(struct d *q, int n); } o;\n"
      "struct d { int v; int w; };\nstruct d dv;\nstruct in iv;\n";
  const Listed l = listed_run(declarations + text + "main()\n{\n  cur = &dv;\n  x = put(cur, 1) + o.run(&dv, 2);\n"
                                                    "  x = cur->w;\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_cur\"", "operand \"2\"", "element_load_43 mod=0x02",
                                             "operand \"_x\""}));
  const Listed bad = listed_run(declarations + text + "main()\n{\n  put(&iv, 1);\n  o.run(&iv, 2);\n}\n");
  EXPECT_EQ(bad.out,
            " : Line #    19 : Function Argument #1 Structure Mismatch\n"
            " : Line #    20 : Function Argument #1 Structure Mismatch\n : Errors : 2  Warnings : 0\n");
}

// A function that returns a pointer returns 0 as its null pointer, with or without a cast;
// any other number, an int or a pointer to another type is still refused.
TEST(PointerValues, ZeroReturnedAsANullPointer) {
  const Listed l = listed_run(declarations +
                              "char *none() { return 0; }\nstruct s *nothing() { return (struct s *)0; }\n"
                              "struct s *null_s() { return 0L; }\nint main() { return 0; }\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"function_entry \"?TSC0\" \"?LSC0\"", "operand \"0\"", "ld_oper1_immed mod=0x02",
                                             "load_function_return_value mod=0x02", "function_entry \"?TSC1\" \"?LSC1\"",
                                             "operand \"0\"", "ld_oper1_immed mod=0x02",
                                             "load_function_return_value mod=0x02", "function_entry \"?TSC2\" \"?LSC2\"",
                                             "operand \"0\"", "ld_oper1_immed mod=0x02",
                                             "load_function_return_value mod=0x02"}));
  const Listed bad = listed_run(declarations +
                                "char *five() { return 5; }\nchar *number() { return x; }\n"
                                "char *other() { return ip; }\nstruct s *inner() { return &sv.inner; }\n");
  EXPECT_EQ(bad.out,
            " : Line #    10 : Function Return Value Type Mismatch\n"
            " : Line #    11 : Function Return Value Type Mismatch\n"
            " : Line #    12 : Function Return Value Size Mismatch\n"
            " : Line #    13 : Structure Pointers Point to Different Structures\n"
            " : Errors : 4  Warnings : 0\n");
}

// A pointer to void goes into any object pointer and takes any, in assignments, initializers,
// arguments, returns, comparisons and both arms of "?:"; a pointer to a pointer to void, an
// integer or a function pointer does not.
TEST(PointerValues, VoidPointerConvertsToAndFromObjectPointers) {
  const std::string functions =
      "void *vp;\nchar buf[8];\nvoid *first() { return buf; }\nchar *chars(void *q) { return q; }\n"
      "struct s *as_s(void *q) { return q; }\nint same(void *a, int *b) { return a == b; }\n";
  const Listed l = listed_run(declarations + functions +
                              "main()\n{\n  void *lv = gp;\n  int *lp = lv;\n  vp = sa;\n  sp = vp;\n"
                              "  cp = chars(ip);\n  x = same(sp, vp);\n  x = vp != ip;\n  vp = x ? vp : ip;\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_buf\"", "ld_oper1_addr mod=0x07",
                                             "load_function_return_value mod=0x07", "operand \"_sa\"",
                                             "operand \"_vp\"", "ld_oper1_addr mod=0x07", "st_oper1 mod=0x02",
                                             "operand \"_vp\"", "operand \"_sp\"", "ld_oper1 mod=0x07",
                                             "st_oper1 mod=0x02"}));
  const Listed bad = listed_run(declarations +
                                "void *vp;\nvoid **vpp;\nint **ipp;\nint f(void *q) { return q != 0; }\n"
                                "main()\n{\n  x = vp;\n  ipp = vpp;\n  fp = vp;\n  f(x);\n  x = ip == cp;\n}\n");
  EXPECT_EQ(bad.out,
            " : Line #    16 : Operands Have Different Levels of Indirection\n"
            " : Line #    17 : Operands of '=' Point to Different Sizes\n"
            " : Line #    18 : Operands of '=' Point to Different Sizes\n"
            " : Line #    19 : Function Argument #1 Indirection Mismatch\n"
            " : Line #    20 : Pointers Point to Different Sizes\n"
            " : Errors : 5  Warnings : 0\n");
  // A pointer to function pointers, and a table of them, point to objects (the pointers): a
  // pointer to void goes into one and takes one, wherever both have one size.
  const std::string rows =
      "int (*t1[2])(int);\nint (**t2[2])(int);\nvoid *vp;\nint (**pp)(int);\n"
      "void *give(int (**q)(int)) { return q; }\nint (**back(void *q))(int) { return q; }\n";
  const char* const row_bodies[] = {
      "main()\n{\n  vp = t1;\n  pp = vp;\n  vp = pp;\n}\n",
      "main()\n{\n  int (**lq)(int) = vp;\n}\n",
      "main()\n{\n  t2[1] = vp;\n  *t2 = vp;\n}\n",
      "main()\n{\n  pp = back(give(t1));\n  pp = back(t1 + 1);\n}\n",
      "main()\n{\n  int k = 1;\n  pp = k ? vp : pp;\n  pp = k ? pp : vp;\n  vp = k ? t1 : vp;\n}\n",
      "main()\n{\n  return pp == vp;\n}\n",
  };
  for (const std::vector<std::string>& options :
       std::vector<std::vector<std::string>>{{"-ms"}, {"-md"}, {"-ml"}, {"-b"}, {"-i"}, {"-md", "-i"}}) {
    for (const char* b : row_bodies) {
      SCOPED_TRACE(options[0] + (options.size() > 1 ? " " + options[1] : "") + ": " + b);
      const Listed r = listed_run(rows + b, options);
      EXPECT_EQ(r.exit_code, 0) << r.out;
      EXPECT_EQ(r.out, "");
    }
  }
  // A function pointer, alone or as a table's element, still does not take it.
  const Listed code = listed_run(rows + "main()\n{\n  int (*f)(int);\n  f = vp;\n  t1[0] = vp;\n}\n");
  EXPECT_EQ(code.out,
            " : Line #    10 : Operands of '=' Point to Different Sizes\n"
            " : Line #    11 : Operands of '=' Point to Different Sizes\n"
            " : Errors : 2  Warnings : 0\n");
}

// A member that points to void (alone or in an array of them) takes and gives object pointers
// as a variable does, through "." and "->".
TEST(PointerValues, VoidPointerMembersConvertToAndFromObjectPointers) {
  const Listed l = listed_run(declarations +
                              "struct block { void *base; void *marks[2]; } blk, *bp;\nchar buf[8];\nlong *lp;\n"
                              "main()\n{\n  blk.base = buf;\n  cp = blk.base;\n  bp->base = lp;\n  lp = bp->base;\n"
                              "  blk.marks[1] = ip;\n  ip = bp->marks[0];\n  x = blk.base == cp;\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_buf\"", "ld_oper1_addr mod=0x07", "st_oper1 mod=0x02"}));
}

// The difference of two structure pointers counts elements: an int, returned as one.
TEST(PointerValues, StructurePointerDifferenceIsAnInt) {
  const Listed l = listed_run(declarations + "int index_of(struct s *q) { return q - sa; }\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_sa\"", "oper_sub mod=0x02", "operand \"8\"",
                                             "struct_unscale_oper1", "operand \"_q\"",
                                             "load_function_return_value mod=0x02"}));
}

// The difference of two banked pointers is an int as well: compared with a number at once, the
// compare is an int compare, and so is the difference of two banked structure pointers.
TEST(PointerValues, BankedPointerDifferenceIsAnInt) {
  const Listed l = listed_run(
      "struct cell { int v; int w; };\nstruct cell cells[4];\nint values[6];\n"
      "main()\n{\n  struct cell *c;\n  struct cell *d;\n  banked int *p;\n  banked int *q;\n"
      "  c = cells;\n  d = c + 2;\n  p = values;\n  q = p + 4;\n"
      "  if ((d - c) != 2) return 1;\n  if ((q - p) != 4) return 2;\n}\n",
      {"-b"});
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"oper_sub mod=0x0a", "struct_unscale_oper1", "oper_compare mod=0x02",
                                             "oper_sub mod=0x0a", "unscale_oper1 mod=0x02",
                                             "oper_compare mod=0x02"}));
}

// Under -b a plain pointer is a banked pointer: it meets the address of banked data (an array,
// the address of an element, a pointer object placed in a bank) as one, and the two are
// compared as the three-byte addresses they hold. A pointer declared banked is the same kind.
TEST(PointerValues, PlainPointersMeetBankedAddresses) {
  const std::string globals = "int values[4];\nint *cursor;\nmain()\n{\n  int *p;\n  int *q;\n";
  const Listed l = listed_run(globals +
                                  "  p = values;\n  if (p == values) p = 0;\n  if (values > p) p = 0;\n"
                                  "  q = &values[2];\n  if (q == cursor) p = 0;\n  q = cursor;\n}\n",
                              {"-b"});
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_values\"", "oper_compare mod=0x0a", "operand \"_values\"",
                                             "oper_compare mod=0x0a", "operand \"_cursor\"",
                                             "oper_compare mod=0x0a"}));
  const Listed same_kind = listed_run(
      "int values[4];\nmain()\n{\n  banked int *bp;\n  int *p;\n  bp = values;\n  p = values;\n"
      "  if (bp == p) p = 0;\n  p = bp;\n  bp = p;\n}\n",
      {"-b"});
  EXPECT_EQ(same_kind.out, "");
}

// Under -b a banked array, an element's address and a pointer placed in a bank go to a plain
// pointer parameter, itself banked, as three-byte pointers; so does a pointer declared banked.
TEST(PointerValues, BankedAddressesPassedToPlainPointerParameters) {
  const Listed l = listed_run(
      "int values[4];\nint *cursor;\nint f(int *x) { return *x; }\n"
      "main()\n{\n  f(values);\n  f(&values[1]);\n  f(cursor);\n}\n",
      {"-b"});
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_values\"", "ld_oper1_addr mod=0x0a",
                                             "function_argument mod=0x0a", "function_argument mod=0x0a",
                                             "operand \"_cursor\"", "ld_oper1 mod=0x0a",
                                             "function_argument mod=0x0a"}));
  const Listed declared = listed_run(
      "int values[4];\nint f(int *x) { return *x; }\nmain()\n{\n  banked int *bp;\n  bp = values;\n  f(bp);\n}\n",
      {"-b"});
  EXPECT_EQ(declared.out, "");
}


// A ?: between structure pointers is a structure pointer: "->" takes its member, an index counts
// whole structures, and a pointer to structure pointers chosen so is indexed to one.
TEST(PointerValues, AChoiceOfStructurePointersTakesArrow) {
  const Listed l = body("  x = (i ? sp : &sv)->n;\n  x = (i ? sp : sa)[1].n;\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {// the choice, then n at offset 6 from it
                                             "label \"?EOI1\"", "operand \"6\"", "element_addr_9a mod=0x02",
                                             "st_oper1 mod=0x02",
                                             // [1] is 8 bytes on, then n
                                             "label \"?EOI3\"", "operand \"8\"", "element_addr_9b mod=0x02",
                                             "operand \"6\"", "element_addr_9a mod=0x02", "st_oper1 mod=0x02"}));
  const Listed pointers = listed_run(declarations + "struct s **pp, **qq;\nmain()\n{\n  x = (i ? pp : qq)[0]->n;\n}\n");
  EXPECT_EQ(pointers.exit_code, 0);
  EXPECT_EQ(pointers.out, "");
}

// An array of structures not yet indexed is the address of its first element: "->" reaches a
// member of that element as "." does (sa->n is sa[0].n), also for a choice between arrays.
TEST(PointerValues, AnArrayOfStructuresTakesArrow) {
  const Listed l = body("  x = sa->n;\n  x = (i ? sa : &sv)->n;\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_sa+6\"", "element_load_41 mod=0x02", "operand \"_x\"",
                                             "st_oper1 mod=0x02", "label \"?EOI1\"", "operand \"6\"",
                                             "element_addr_9a mod=0x02", "operand \"_x\"", "st_oper1 mod=0x02"}));
}

// An index written before its array or pointer (i[gp], 2[sa].n) is the element the usual order
// names: the records are those of gp[i] and sa[2].n, but for the source line they carry.
TEST(PointerValues, AnIndexBeforeItsArrayNamesTheSameElement) {
  const auto records = [](const std::string& statement) {
    const Listed l = body(statement);
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    std::string kept;
    std::istringstream lines(l.listing);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("pass_through", 0) != 0) kept += line + "\n";
    }
    return kept;
  };
  EXPECT_EQ(records("  x = i[gp];\n  i[gp] += 3;\n  x = 2[sa].n;\n"),
            records("  x = gp[i];\n  gp[i] += 3;\n  x = sa[2].n;\n"));
  // A number read with its minus (-1[gp] is -(gp[1]) in C) is not taken for the index -1.
  const Listed minus = body("  x = -1[gp];\n");
  EXPECT_EQ(minus.out,
            " : Line #    12 : Incorrect Number of Levels of Indirection\n"
            " : Line #    12 : Too Many Array Indexes\n : Errors : 2  Warnings : 0\n");
}

// The address of an unsigned member points to an unsigned object: what is read through it
// divides unsigned, also where a compound assignment's target calls (get(0)->b /= 3 reaches b
// through its address).
TEST(PointerValues, TheAddressOfAnUnsignedMemberPointsToUnsigned) {
  const Listed l = listed_run(
      "struct u { char a; unsigned char b; };\nstruct u uv, *up;\nint x;\n"
      "struct u *get(int i) { return &uv + i; }\nmain()\n{\n  x = *&up->b / 3;\n  get(0)->b /= 3;\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"element_load_47 mod=0x07", "ld_oper1_ind mod=0x01", "oper_uns_div mod=0x01",
                                             "function_call", "element_addr_9b mod=0x02", "ld_oper1_ind mod=0x01",
                                             "oper_uns_div mod=0x01", "st_oper1_oper2_ind mod=0x01"}));
}

// A char pointer cast to a structure pointer is a structure pointer like any other: it
// compares with one, and its difference from one counts structures.
TEST(PointerValues, APointerCastToAStructurePointerComparesWithOthers) {
  const Listed l = body("  x = (struct s *)cp == sp;\n  x = (struct s *)cp - sa;\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_cp\"", "ld_oper2 mod=0x07", "ld_oper1 mod=0x07",
                                             "oper_compare mod=0x02", "set_if_equal mod=0x02", "oper_sub mod=0x02",
                                             "operand \"8\"", "struct_unscale_oper1"}));
}

}  // namespace
