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

}  // namespace
