// Casts and indirections in banked data through vccpa: an array name cast to a pointer stays an
// array of elements, and a temporary that holds an address keeps its bank byte from store to use.
#include <gtest/gtest.h>

#include <string>

#include "parser/tests/record_listing.h"
#include "tools/testkit/testkit.h"

namespace {

using vccpa_testing::listed_run;
using vccpa_testing::code_of;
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

}  // namespace
