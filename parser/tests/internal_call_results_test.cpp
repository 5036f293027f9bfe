// Under internal data (-i) a called function's returned data pointer has the size of the pointer
// objects, with the large data model too.
#include <gtest/gtest.h>

#include <string>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::Listed;

TEST(InternalCallResults, AReturnedPointerIsAsBigAsThePointerObjects) {
  for (const char* model : {"-md", "-ml"}) {
    SCOPED_TRACE(model);
    const Listed l = listed_run("int v;\nint *f(void) { return &v; }\nmain()\n{\n  return sizeof(f());\n}\n", {"-i", model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"2\"", "ld_oper1_immed mod=0x02", "load_function_return_value mod=0x02"}))
        << l.listing;
  }
}

}  // namespace
