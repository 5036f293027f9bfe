// Addresses of locals where every data pointer is banked (-md): a local is banked data, as under
// the large model, so its address goes to a pointer parameter, into a pointer variable and into
// a comparison as a banked address; the code generator gives a frame address the common bank
// byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::Listed;

TEST(LocalAddressesBanked, TheAddressOfALocalIsABankedAddress) {
  const std::string head = "int sum(char *p, int *q);\nint same(char *x, char *y);\n";
  const struct {
    const char* what;
    const char* statement;
    std::vector<std::string> lines;
  } cases[] = {
      {"two arguments, the first parked", "  sum(&c, &n);\n",
       {"ld_oper1_addr mod=0x01", "st_oper1 mod=0x0a", "ld_oper1_addr mod=0x02", "function_argument mod=0x0a",
        "ld_oper1 mod=0x0a", "function_argument mod=0x0a", "function_call"}},
      {"one argument", "  same(cp, &c);\n", {"ld_oper1_addr mod=0x01", "function_argument mod=0x0a"}},
      {"stored into a pointer", "  cp = &c;\n", {"ld_oper1_addr mod=0x01", "st_oper1 mod=0x0a"}},
      {"compared with a pointer", "  n = cp == &c;\n", {"ld_oper1_addr mod=0x01", "oper_compare mod=0x0a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(head + "main()\n{\n  char c;\n  int n;\n  char *cp;\n" + c.statement + "}\n", {"-md"});
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
  }
}

// A local array is banked data too: its name plus a number and an element's address are banked
// addresses that go into a pointer and meet one in a comparison (were refused as a mismatch).
TEST(LocalAddressesBanked, ElementAddressesOfALocalArrayAreBankedAddresses) {
  const struct {
    const char* what;
    const char* statement;
    std::vector<std::string> lines;
  } cases[] = {
      {"the name plus a number stored", "  p = a + 2;\n", {"oper_add mod=0x0a", "st_oper1 mod=0x0a"}},
      {"an element's address stored", "  p = &a[3];\n", {"st_oper1 mod=0x0a"}},
      // At a variable index the element's address is asked for whole, with the common bank byte.
      {"an element's address at a variable index stored", "  p = &a[n];\n",
       {"element_load_46 mod=0x0a", "st_oper1 mod=0x0a"}},
      // A row of a local array of arrays is such an address too, kept whole while the element
      // is indexed from it.
      {"an element's address of an array of arrays at variable indexes stored",
       "  {\n    int m[3][4];\n    p = &m[n][n];\n  }\n",
       {"element_load_46 mod=0x0a", "st_oper1 mod=0x0a", "element_load_48 mod=0x07", "st_oper1 mod=0x0a"}},
      // So is an element of a local array of structures, which its members are reached from.
      {"a member's address of an element of an array of structures stored",
       "  {\n    struct rec { int k; int v; } r[3];\n    p = &r[n].v;\n  }\n",
       {"struct_scale_oper1", "element_load_46 mod=0x0a", "st_oper1 mod=0x0a"}},
      {"the name plus a number compared", "  n = p < a + 6;\n", {"oper_add mod=0x0a", "oper_compare mod=0x0a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(std::string("main()\n{\n  int a[6];\n  int n;\n  int *p;\n") + c.statement + "}\n", {"-md"});
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
  }
}

// Without banked data the address of a local stays a plain two-byte address.
TEST(LocalAddressesBanked, WithoutBankedDataTheAddressStaysPlain) {
  const Listed l = listed_run("int sum(char *p);\nmain()\n{\n  char c;\n  sum(&c);\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_TRUE(has_lines_in_order(l.listing, {"ld_oper1_addr mod=0x01", "function_argument mod=0x02"})) << l.listing;
}

}  // namespace
