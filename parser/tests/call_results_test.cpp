// The values calls leave, through vccpa: a returned structure pointer whose member is reached
// at once (also with near pointers under -i, whose value has no class of its own).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::Listed;

const std::string bins = "struct bin { int code; int qty; } a, b;\nstruct bin *find(int c);\nint x;\n";

// Under -i a call that returns a structure pointer keeps its value in __oper1: its member is a
// store target, the operand of a compound assignment and of a step, and a value.
TEST(CallResults, AMemberOfAReturnedPointerUnderInternalData) {
  const struct {
    const char* what;
    const char* statement;
    std::vector<std::string> lines;
  } cases[] = {
      {"stored", "  find(1)->qty = 5;\n",
       {"function_call mod=0xf0", "function_return mod=0xf7", "element_addr_9b mod=0x02", "move_oper1_oper2 mod=0x07",
        "st_oper1_oper2_ind mod=0x02"}},
      {"read", "  x = find(2)->qty;\n", {"function_call mod=0xf0", "function_return mod=0xf7", "st_oper1 mod=0x02"}},
      {"compound", "  find(1)->qty += 3;\n", {"function_return mod=0xf7", "oper_add mod=0x12", "st_oper1_oper2_ind mod=0x02"}},
      {"stepped", "  ++find(1)->qty;\n", {"function_return mod=0xf7", "inc_oper1_ind mod=0x02"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(bins + "main()\n{\n" + c.statement + "}\n", {"-i"});
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines));
    // The value is taken, not dropped as a void function's.
    EXPECT_EQ(l.listing.find("function_return_alt"), std::string::npos);
  }
}

}  // namespace
