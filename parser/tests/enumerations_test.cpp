// Enumerations through vccpa: the constants stand for their values wherever a number may
// (code, initializers, dimensions, case labels), an enumeration type is int, and the
// constants are never exported.
#include <gtest/gtest.h>

#include <string>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::Listed;

// The values count on from 0, or from the value written before them.
TEST(Enumerations, ConstantsStandForTheirValuesWhereverANumberMay) {
  const Listed l = listed_run(
      "enum color { RED, GREEN = 5, BLUE };\nenum color paint = BLUE;\nint table[BLUE];\n"
      "int pick(enum color c)\n{\n  switch (c) {\n  case GREEN: return 1;\n  }\n  return c + RED;\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"define_init_storage mod=0x02 \"_paint\" \"6\"",
                                             "uninit_block mod=0x02 \"_table\" dim=6", "rv_list args=2 temps=0 locals=0",
                                             "case_list flags=0x00 default=0 5:0", "operand \"0\"", "oper_add mod=0x12"}));
  // Only the objects are exported.
  EXPECT_EQ(l.listing.find("\"_RED\""), std::string::npos);
  EXPECT_EQ(l.listing.find("\"_BLUE\""), std::string::npos);
}

// A list that is not one, and a name declared twice at its level, are reported; a constant of
// an inner block hides an outer one to the block's end.
TEST(Enumerations, MalformedListsAndRedefinitions) {
  const struct {
    const char* input;
    const char* message;
  } cases[] = {
      {"enum e { A, A };\n", "Redefinition of Symbol -> A"},
      {"enum e { A };\nint A;\n", "Redefinition of Symbol -> A"},
      {"enum e { B = };\n", "Syntax Error"},
      {"enum e { C D };\n", "Missing Right Brace"},
      {"enum e { 5 };\n", "Syntax Error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    const Listed l = listed_run(c.input);
    EXPECT_EQ(l.exit_code, 1);
    EXPECT_NE(l.out.find(std::string(" : ") + c.message + "\n"), std::string::npos) << l.out;
  }
  const Listed scoped = listed_run(
      "enum { A = 3 };\nint x;\nmain()\n{\n  {\n    enum { A = 7 };\n    x = A;\n  }\n  x = A;\n}\n");
  EXPECT_EQ(scoped.exit_code, 0);
  EXPECT_EQ(scoped.out, "");
  EXPECT_TRUE(has_lines_in_order(scoped.listing, {"operand \"7\"", "operand \"_x\"", "operand \"3\"", "operand \"_x\""}));
}

}  // namespace
