// A conditional between pointers to banked data (-md, -ml) is a three-byte pointer: its result
// keeps the bank byte in a temporary of three bytes, its class that of a banked pointer, and
// a null on either side is loaded as three bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::Listed;

const std::string head = "struct e { int key; long weight; } one[2];\nint c;\nstruct e *p, *q, *r;\n";

// The first store after the label where the two values of a choice meet.
std::string first_store_after(const std::string& listing, const std::string& label) {
  const std::size_t at = listing.find("label \"" + label + "\"\n");
  if (at == std::string::npos) return "";
  const std::size_t store = listing.find("st_oper1 mod=", at);
  return store == std::string::npos ? "" : listing.substr(store, listing.find('\n', store) - store);
}

TEST(BankedDataChoices, AChoiceOfBankedPointersIsThreeBytes) {
  const struct {
    const char* what;
    const char* statement;
    std::vector<std::string> lines;
    const char* store;  // the store of the choice into its temporary, or none
  } cases[] = {
      // The member step reads the choice back from its temporary: it is stored whole.
      {"a member stepped", "  (c ? p : q)->weight++;\n", {"label \"?EOI1\"", "operand \"+0\""}, "st_oper1 mod=0x0a"},
      {"the null first", "  r = c ? 0 : p;\n", {"label \"?TER1\"", "ld_oper1_immed mod=0x0a", "label \"?EOI1\""},
       nullptr},
      {"the null second", "  r = c ? p : 0;\n", {"label \"?MOT1\"", "ld_oper1_immed mod=0x0a", "label \"?EOI1\""},
       nullptr},
  };
  for (const char* model : {"-md", "-ml"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(model) + ": " + c.what);
      const Listed l = listed_run(head + "main()\n{\n" + c.statement + "}\n", {model});
      EXPECT_EQ(l.exit_code, 0);
      EXPECT_EQ(l.out, "");
      EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
      if (c.store != nullptr) {
        EXPECT_EQ(first_store_after(l.listing, "?EOI1"), c.store) << l.listing;
      }
    }
  }
}

}  // namespace
