// Where pointers of two kinds meet in a program: a banked array or pointer given to a two-byte
// pointer is refused where it is assigned, passed or returned, declarations of one function
// must agree on the kinds, and a cast widens a plain value.
#include <gtest/gtest.h>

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
  };
  for (const char* model : {"-ms", "-mc", "-i"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(model) + ": " + c.what);
      const Listed l = listed_run(c.source, {model});
      EXPECT_EQ(l.exit_code, 1) << l.out;
      EXPECT_NE(l.out.find(c.message), std::string::npos) << l.out;
    }
  }
}

// An explicit cast widens a two-byte pointer's value with the common bank byte (a byte 0 under
// the address) into a three-byte temporary; the assignment then takes it as it is.
TEST(PointerKindMeetings, CastToABankedPointerWidensAPlainValue) {
  const Listed l = listed_run("char *p;\nbanked char *bp;\nmain()\n{\n  bp = (banked char *)p;\n}\n");
  EXPECT_EQ(l.exit_code, 0) << l.out;
  EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_p\"", "ld_oper1 mod=0x07", "st_oper1 mod=0x0a"}))
      << l.listing;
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
}

}  // namespace
