// Data pointers under banked data (-b): one size, three bytes with the bank byte, for sizeof of
// a pointer type, a pointer object, a returned pointer and the call's value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::Listed;

const std::string source =
    "struct st { int k; };\n"
    "char *f(char *s)\n{\n  return s;\n}\n"
    "main()\n{\n  char c;\n  char *cp;\n  struct st *sp;\n  int n;\n"
    "  n = sizeof(int *);\n"
    "  n = sizeof(struct st *);\n"
    "  n = sizeof(sp);\n"
    "  cp = &c;\n"
    "  cp = f(cp);\n}\n";

TEST(BankedDataPointers, EveryDataPointerTakesThreeBytes) {
  const Listed l = listed_run(source, {"-b"});
  EXPECT_EQ(l.exit_code, 0) << l.out;
  EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
  const struct {
    const char* what;
    std::vector<std::string> lines;
  } cases[] = {
      {"sizeof of the pointer types and a pointer object", {"operand \"3\"", "operand \"3\"", "operand \"3\""}},
      {"the returned pointer keeps its bank byte", {"ld_oper1 mod=0x0a", "load_function_return_value mod=0x07"}},
      {"the call's value is a banked pointer", {"banked_funct_call", "function_return mod=0x0a", "st_oper1 mod=0x0a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
  }
}

// Without banked data a returned pointer and the call's value stay two bytes.
TEST(BankedDataPointers, WithoutBankedDataAReturnedPointerStaysPlain) {
  const Listed l = listed_run(source);
  EXPECT_EQ(l.exit_code, 0) << l.out;
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"2\"", "operand \"2\"", "operand \"2\""})) << l.listing;
  EXPECT_TRUE(has_lines_in_order(l.listing, {"ld_oper1 mod=0x07", "load_function_return_value mod=0x07"})) << l.listing;
  EXPECT_TRUE(has_lines_in_order(l.listing, {"function_call", "function_return mod=0x07"})) << l.listing;
}

}  // namespace
