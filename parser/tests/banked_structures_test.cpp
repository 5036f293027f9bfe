// Banked structures through vccpa: a structure is named by its bank entry, which holds its
// address, so a member of a named structure and an element of a constant index are reached at
// that address plus the offset, never at the entry's name plus the offset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::Listed;

TEST(BankedStructures, AMemberOrElementIsReachedFromTheAddressTheEntryHolds) {
  const std::string head = "struct s { int a; int b; unsigned f : 3; } one, many[3];\nint x;\n";
  const struct {
    const char* what;
    const char* statement;
    std::vector<std::string> lines;
  } cases[] = {
      // The structure's operand is the entry, whose content the element record reads.
      {"a member stored", "  one.b = 5;\n",
       {"operand \"2\"", "operand \"_one\"", "element_load_47 mod=0x07", "st_oper1_oper2_ind mod=0xe2"}},
      {"a member read", "  x = one.b;\n", {"operand \"2\"", "operand \"_one\"", "element_load_43 mod=0x02"}},
      {"a bit field stepped", "  x = ++one.f;\n",
       {"operand \"4\"", "operand \"_one\"", "element_load_47 mod=0x07", "st_oper1 mod=0x0a",
        "extract_field_a0", "inc_oper1 mod=0x02", "ld_oper2 mod=0x0a", "insert_field_a4"}},
      {"an element of a constant index", "  x = many[2].b;\n",
       {"operand \"12\"", "operand \"_many\"", "element_load_47 mod=0x07", "element_addr_9a mod=0xe2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::vector<std::string>& options : {std::vector<std::string>{"-b"}, std::vector<std::string>{}}) {
      const std::string text = options.empty() ? "far " + head : head;
      const Listed l = listed_run(text + "main()\n{\n" + c.statement + "}\n", options);
      EXPECT_EQ(l.exit_code, 0);
      EXPECT_EQ(l.out, "");
      const std::string& listing = l.listing;
      EXPECT_TRUE(has_lines_in_order(listing, c.lines));
      EXPECT_EQ(listing.find("+2\""), std::string::npos) << "an offset added to the entry's name";
      EXPECT_EQ(listing.find("+12\""), std::string::npos) << "an offset added to the entry's name";
    }
  }
}

// A member that points to structures steps by the structure's size also where the structure
// is banked or the member is a three-byte pointer: the member's address is parked, the size
// step moves the pointer there, and the value is read through the parked address.
TEST(BankedStructures, AStructurePointerMemberStepsByTheStructuresSize) {
  const std::string head = "struct t { int x; int y; };\nstruct s { int n; struct t *tp; } one;\nstruct t *q;\n";
  const struct {
    const char* what;
    const char* statement;
    std::vector<std::string> lines;
  } cases[] = {
      {"a statement", "  one.tp++;\n",
       {"operand \"2\"", "operand \"_one\"", "element_load_47 mod=0x07", "ld_oper1 mod=0x07", "operand \"4\"",
        "banked_ptr_inc"}},
      {"the new value", "  q = ++one.tp;\n",
       {"element_load_47 mod=0x07", "st_oper1 mod=0x07", "operand \"4\"", "banked_ptr_inc", "ld_oper1 mod=0x07",
        "ld_oper1_ind mod=0x07"}},
      {"the old value", "  q = one.tp--;\n",
       {"element_load_47 mod=0x07", "st_oper1 mod=0x07", "ld_oper1_ind mod=0x07", "ld_oper1 mod=0x07", "operand \"4\"",
        "banked_ptr_dec"}},
      {"in a local structure", "  struct s v;\n  v.tp = q;\n  v.tp++;\n",
       {"st_oper1 mod=0x07", "operand \"4\"", "banked_ptr_inc"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(head + "main()\n{\n" + c.statement + "}\n", {"-b"});
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
    EXPECT_EQ(l.listing.find("inc_oper1_ind"), std::string::npos) << "a step by the member's own type";
    EXPECT_EQ(l.listing.find("dec_oper1_ind"), std::string::npos) << "a step by the member's own type";
  }
}

}  // namespace
