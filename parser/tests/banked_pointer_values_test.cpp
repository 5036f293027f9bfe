// Values of three-byte pointers in arithmetic and casts: a row address of banked data stepped
// by a number stays in __oper1, whose bank byte the sum keeps (-md), and a pointer to a
// function returning char under banked code (-mc) converts as the three-byte pointer it is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::Listed;

TEST(BankedPointerValues, ARowSteppedByANumberKeepsItsBankInOper1) {
  const struct {
    const char* statement;
  } cases[] = {{"p = grid[0] + 2"}, {"p = 2 + grid[1]"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.statement);
    const Listed l = listed_run(std::string("unsigned char grid[8][8];\nmain()\n{\n  unsigned char *p;\n  ") +
                                    c.statement + ";\n}\n",
                                {"-md"});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    const std::string& records = l.listing;
    // The number goes to __oper2 around the row address; loaded into __oper1 as a banked
    // pointer it would give the sum its own bank byte (0).
    EXPECT_TRUE(has_lines_in_order(records, {"save_oper1_from_oper2_ld mod=0x07", "ld_oper2_immed mod=0x0a",
                                             "restore_oper1_from_oper2_ld mod=0x07", "oper_add mod=0x0a"}))
        << records;
    EXPECT_EQ(records.find("ld_oper1_immed mod=0x0a"), std::string::npos) << records;
  }
}

// A number or an integer variable plus a structure pointer held in a variable ("1 + q",
// "i + q"): the pointer is loaded into __oper1 and the number, scaled, into __oper2, as for
// "q + 1", so that the sum keeps the pointer's bank byte, under each banked data model.
TEST(BankedPointerValues, ANumberPlusAPointerVariableLoadsThePointerIntoOper1) {
  const struct {
    const char* expression;
    std::vector<std::string> lines;
  } cases[] = {
      {"(1 + q)->a", {"ld_oper2_immed mod=0x0a", "ld_oper1 mod=0x07", "oper_add mod=0x0a"}},
      {"(i + q)->a", {"ld_oper2 mod=0x02", "ld_oper1 mod=0x07", "struct_scale_oper2", "oper_add mod=0x0a"}},
  };
  for (const char* model : {"-md", "-ml", "-b"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.expression) + " under " + model);
      const Listed l = listed_run(std::string("struct t { int a; long b; char c; } ta[4];\nint f(struct t *q, int i)\n{\n"
                                              "  return ") +
                                      c.expression + ";\n}\n",
                                  {model});
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
      EXPECT_EQ(l.listing.find("ld_oper1_immed mod=0x0a"), std::string::npos) << l.listing;
      EXPECT_EQ(l.listing.find("ld_oper2 mod=0x07"), std::string::npos) << l.listing;
    }
  }
}

// A three-byte pointer to a function returning char, cast to a three-byte data pointer (-ml),
// goes as its bank and address, not as a char. (Under -mc a data pointer is two bytes and the
// cast is refused.)
TEST(BankedPointerValues, ACharFunctionPointerCastToAVoidPointerIsLoadedWhole) {
  const Listed l = listed_run(
      "char letter(void) { return 'c'; }\nmain()\n{\n  char (*cf)(void);\n  void *p;\n  cf = letter;\n  p = (void *)cf;\n}\n",
      {"-ml"});
  EXPECT_EQ(l.exit_code, 0) << l.out;
  const std::string& records = l.listing;
  EXPECT_TRUE(has_lines_in_order(records, {"ld_oper1 mod=0x0a", "st_oper1 mod=0x0a", "st_oper1 mod=0x0a"})) << records;
  EXPECT_EQ(records.find("ld_oper1 mod=0x01"), std::string::npos) << records;
}

}  // namespace
