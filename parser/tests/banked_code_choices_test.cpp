// A conditional between the null pointer constant and a function (or a pointer to function)
// where code is banked: the choice is a three-byte code pointer, its null three bytes too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::Listed;

const std::string head =
    "int sq(int x) { return x * x; }\nint (*table[2])(int) = { sq, sq };\nint (*fp)(int);\n";

TEST(BankedCodeChoices, ANullAgainstABankedFunctionIsThreeBytes) {
  const struct {
    const char* what;
    const char* statement;
    std::vector<std::string> lines;
  } cases[] = {
      // The true value's int 0 gives way to a three-byte 0 where the two values meet.
      {"the null first", "  fp = c ? 0 : sq;\n",
       {"label \"?TER1\"", "ld_oper1_immed mod=0x0a", "jump \"?EOI1\"", "ld_oper1_addr mod=0x07",
        "st_oper1 mod=0x07"}},
      {"the null second", "  fp = c ? sq : 0;\n",
       {"ld_oper1_addr mod=0x07", "label \"?MOT1\"", "ld_oper1_immed mod=0x0a", "label \"?EOI1\""}},
      {"an element of a table of pointers to function", "  fp = c < 0 ? 0 : table[c];\n",
       {"label \"?TER1\"", "ld_oper1_immed mod=0x0a", "label \"?MOT1\""}},
  };
  for (const char* model : {"-mc", "-ml"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(model) + ": " + c.what);
      const Listed l = listed_run(head + "main()\n{\n  int c;\n  c = 1;\n" + c.statement + "}\n", {model});
      EXPECT_EQ(l.exit_code, 0);
      EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
      EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
    }
  }
}

}  // namespace
