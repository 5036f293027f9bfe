// Initialised constant scalars under the large data model: the definition lies in the constant
// area without a bank entry, so every use reaches it by its own address (no banked mark).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::records_of;

TEST(ConstantPlacement, AnInitialisedConstantScalarIsReachedWhereItIsDefined) {
  const std::string text =
      "const unsigned int g = 106;\nconst char *q;\nmain()\n{\n  static const int lc = 5;\n  int x;\n"
      "  x = g + lc;\n}\n";
  for (const char* model : {"-md", "-ml"}) {
    SCOPED_TRACE(model);
    const std::string listing = records_of(text, model);
    EXPECT_TRUE(has_lines_in_order(
        listing, {"define_const_storage mod=0x02 \"_g\" \"106\"", "define_banked_uninit_storage mod=0x0a \"_q\"",
                  "define_const_storage mod=0x02 \"?lc\" \"5\"",
                  "operand \"?lc\" sy_value_type=0x02 sy_base_type=0x02 sy_qual_flags=0x18",
                  "operand \"_g\" sy_kind=0x04 sy_value_type=0x02 sy_base_type=0x02 sy_qual_flags=0x18 "
                  "sy_link_flags=0x04"}))
        << listing;
  }
  // Without a value it is reserved in a bank, and reached through its bank entry.
  const std::string listing = records_of("const int z;\nmain()\n{\n  int x;\n  x = z;\n}\n", "-md");
  EXPECT_TRUE(has_lines_in_order(listing, {"define_banked_uninit_const_storage mod=0x02 \"_z\"",
                                           "operand \"_z\" sy_value_type=0x02 sy_base_type=0x02 sy_qual_flags=0x18 "
                                           "sy_place_flags=0x10 sy_link_flags=0x04"}))
      << listing;
}

// An extern declaration of a const scalar is reached by its own address, as its definition with a
// value puts it in the constant area, also where it is used before that definition; a definition
// without a value after such a declaration stays with it in the constant area. An extern const
// array is still reached through its bank entry.
TEST(ConstantPlacement, AnExternConstantScalarIsReachedWhereItsDefinitionPutsIt) {
  const std::string text =
      "extern const int g;\nextern const int z;\nextern const int a[2];\nf()\n{\n  int x;\n  x = g + z;\n"
      "  x = a[1];\n}\nconst int g = 5;\nconst int z;\nconst int a[2] = { 1, 2 };\n";
  for (const char* model : {"-md", "-ml"}) {
    SCOPED_TRACE(model);
    const std::string listing = records_of(text, model);
    EXPECT_TRUE(has_lines_in_order(
        listing, {"operand \"_z\" sy_value_type=0x02 sy_base_type=0x02 sy_qual_flags=0x18 sy_link_flags=0x01",
                  "operand \"_g\" sy_value_type=0x02 sy_base_type=0x02 sy_qual_flags=0x18 sy_link_flags=0x01",
                  "operand \"_a\" sy_kind=0x01 sy_value_type=0x02 sy_base_type=0x02 sy_qual_flags=0x18 "
                  "sy_place_flags=0x10 sy_link_flags=0x01",
                  "define_const_storage mod=0x02 \"_g\" \"5\"", "define_uninit_const_storage mod=0x02 \"_z\"",
                  "define_banked_const_storage mod=0x02 \"_a\" \"1\""}))
        << listing;
    EXPECT_EQ(listing.find("define_banked_uninit_const_storage mod=0x02 \"_z\""), std::string::npos) << listing;
  }
}

}  // namespace
