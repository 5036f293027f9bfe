// Pointers to function declared banked where code is not banked: three-byte code pointers,
// stored, passed and called with their bank byte, and refused by a two-byte pointer to function.
#include <gtest/gtest.h>

#include <string>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::Listed;

const char* const models_without_banked_code[] = {"-ms", "-md", "-i"};

// A banked function's address (its bank entry's three bytes) is stored whole into a pointer
// declared banked, and goes whole to a parameter declared so, from the function and from the
// pointer.
TEST(BankedCodePointers, AreStoredAndPassedAsThreeBytes) {
  const std::string source =
      "banked int sq(int v) { return v * v; }\n"
      "banked int (*bf)(int);\n"
      "int apply(banked int (*f)(int), int v) { return f(v); }\n"
      "main()\n{\n  bf = sq;\n  apply(sq, 2);\n  apply(bf, 2);\n}\n";
  for (const char* model : models_without_banked_code) {
    SCOPED_TRACE(model);
    const Listed l = listed_run(source, {model});
    ASSERT_EQ(l.exit_code, 0) << l.out;
    // (Under -i the argument records carry the page-zero callee's nibble: only the loads are
    // compared.)
    EXPECT_TRUE(has_lines_in_order(l.listing, {"function_entry \"?TSC2\" \"?LSC2\"", "ld_oper1_addr mod=0x07",
                                               "inc_operand_number mod=0x01", "st_oper1 mod=0x07",
                                               "ld_oper1_addr mod=0x0a", "ld_oper1 mod=0x0a"}))
        << l.listing;
  }
}

// A banked function given to a plain pointer to function would lose its bank byte.
TEST(BankedCodePointers, BankedFunctionRefusedByATwoBytePointer) {
  const struct {
    const char* what;
    std::string source;
    const char* message;
  } cases[] = {
      {"assigned to a local",
       "banked int sq(int v) { return v * v; }\nmain()\n{\n  int (*pf)(int);\n  pf = sq;\n}\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"assigned to a file-level pointer",
       "banked int sq(int v) { return v * v; }\nint (*gp)(int);\nmain()\n{\n  gp = sq;\n}\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"a banked pointer assigned to a plain one",
       "banked int (*bf)(int);\nmain()\n{\n  int (*pf)(int);\n  pf = bf;\n}\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"passed", "banked int sq(int v) { return v * v; }\nint call(int (*f)(int), int v);\nmain()\n{\n  call(sq, 3);\n}\n",
       "Line #     5 : Function Argument #1 Banked Mismatch"},
      {"returning a pointer, passed",
       "banked char *next(char *s) { return s + 1; }\nint call(char *(*f)(char *), int v);\nmain()\n{\n"
       "  call(next, 3);\n}\n",
       "Line #     5 : Function Argument #1 Banked Mismatch"},
      {"returning a structure pointer, passed",
       "struct n { int v; };\nint call(int k, struct n *(*f)(struct n *));\n"
       "banked struct n *nx(struct n *p) { return p; }\nmain()\n{\n  call(0, nx);\n}\n",
       "Line #     6 : Function Argument #2 Banked Mismatch"},
      {"a file-level pointer's initializer", "banked int sq(int v) { return v * v; }\nint (*gp)(int) = sq;\n",
       "Line #     2 : Banked/Non-Banked Data Mismatch"},
      {"a table's initializer", "banked int sq(int v) { return v * v; }\nint (*t[2])(int) = { sq, sq };\n",
       "Line #     2 : Banked/Non-Banked Data Mismatch"},
      {"a structure member's initializer",
       "banked int sq(int v) { return v * v; }\nstruct ops { int k; int (*f)(int); } o = { 1, sq };\n",
       "Line #     2 : Banked/Non-Banked Data Mismatch"},
      {"a static local's initializer",
       "banked int sq(int v) { return v * v; }\nmain()\n{\n  static int (*sf)(int) = &sq;\n}\n",
       "Line #     4 : Banked/Non-Banked Data Mismatch"},
  };
  for (const char* model : models_without_banked_code) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(model) + ": " + c.what);
      const Listed l = listed_run(c.source, {model});
      EXPECT_EQ(l.exit_code, 1) << l.out;
      EXPECT_NE(l.out.find(c.message), std::string::npos) << l.out;
    }
  }
  // Where code is banked every pointer to function holds the bank: nothing is refused.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("-mc: ") + c.what);
    const Listed l = listed_run(c.source, {"-mc"});
    EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
  }
}

// A table declared banked holds three-byte entries, as its initializer writes them: a constant
// index steps three bytes an entry, a variable one is scaled as a banked pointer is.
TEST(BankedCodePointers, TableEntriesAreThreeBytesApart) {
  const std::string source =
      "int dbl(int v) { return v * 2; }\n"
      "banked int (*bfa[2])(int) = { dbl, dbl };\n"
      "main()\n{\n  int i;\n  i = 1;\n  bfa[1](5);\n  bfa[i](5);\n}\n";
  for (const char* model : {"-ms", "-md"}) {
    SCOPED_TRACE(model);
    const Listed l = listed_run(source, {model});
    ASSERT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {"define_banked_init_storage mod=0x0a \"\" \"_dbl\"", "operand \"3\"",
                                               "element_load_43 mod=0x07", "st_oper1 mod=0x0a",
                                               "scale_oper1 mod=0x0a", "element_load_42 mod=0x07"}))
        << l.listing;
  }
}

// A function of the common code stored into a three-byte pointer to function is loaded with the
// bank byte of the common code, set before the store: the store writes all three bytes of
// __oper1, whose bank byte still held what an earlier banked call or table address left there.
TEST(BankedCodePointers, CommonFunctionsStoredGetTheCommonBank) {
  const std::string head =
      "typedef banked int (*handler)(int);\nint inc(int v) { return v + 1; }\n"
      "struct slot { int k; handler h; };\nstruct slot slots[2];\nhandler bf;\nhandler bt[2];\n";
  const struct {
    const char* what;
    const char* body;
  } cases[] = {
      {"a file-level pointer", "  bf = inc;\n"},
      {"a cast to one", "  bf = (handler)inc;\n"},
      {"a local", "  handler lf;\n  lf = inc;\n"},
      {"a local's initializer", "  handler lf = inc;\n"},
      {"an element of a table", "  bt[1] = inc;\n"},
      {"a member of a structure element", "  slots[1].h = inc;\n"},
  };
  for (const char* model : models_without_banked_code) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(model) + ": " + c.what);
      const Listed l = listed_run(head + "main()\n{\n" + c.body + "}\n", {model});
      ASSERT_EQ(l.exit_code, 0) << l.out;
      EXPECT_TRUE(has_lines_in_order(l.listing, {"function_entry \"?TSC1\" \"?LSC1\"", "operand \"_inc\"",
                                                 "ld_oper1_addr mod=0x0a"}))
          << l.listing;
    }
  }
}

}  // namespace
