// The address of a member of a banked structure (an element of a banked array, a frame local
// past the 8-bit offset) kept in a temporary holds its bank byte: it is stored as the three-byte
// pointer it is read back as.
#include <gtest/gtest.h>

#include <string>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::Listed;

TEST(BankedMemberAddresses, AMemberAddressInATemporaryKeepsItsBank) {
  for (const char* model : {"-b", "-md", "-ml"}) {
    SCOPED_TRACE(model);
    const Listed l = listed_run(
        "struct pt { int x; int y; } g[20];\nint bump(int *p) { return *p; }\n"
        "main()\n{\n  int n;\n  n = bump(&g[19].y) + bump(&g[1].y);\n}\n",
        {model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {"element_addr_9b mod=0xe7", "st_oper1 mod=0x0a", "ld_oper1 mod=0x0a",
                                               "function_argument mod=0x0a"}))
        << l.listing;
    EXPECT_EQ(l.listing.find("st_oper1 mod=0x07"), std::string::npos) << l.listing;
  }
}

}  // namespace
