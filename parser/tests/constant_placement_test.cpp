// Initialised constant scalars under the large data model: the definition lies in the constant
// area without a bank entry, so every use reaches it by its own address (no banked mark).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::Listed;
using vccpa_testing::listed_run;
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

// One declaration (after "int f(int a);") compiled under each of the models, and the records
// its placement gives, in order.
struct placement_case {
  std::string declaration;
  std::vector<std::string> models;
  std::vector<std::string> records;
};

void expect_placements(const std::vector<placement_case>& cases) {
  for (const auto& c : cases) {
    for (const std::string& model : c.models) {
      SCOPED_TRACE(model + ": " + c.declaration);
      const Listed l = listed_run("int f(int a);\n" + c.declaration + "\n", {model});
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_TRUE(has_lines_in_order(l.listing, c.records)) << l.listing;
    }
  }
}

// A "const" behind the star of a function pointer declared makes it a constant, as the word
// before a type name of one does ("const handler ops[2]"): it lies in the constant area (not in
// page zero under -i), and a banked table of them under -i is no initialised banked data. A
// "const" between two stars qualifies the pointers reached, and the next declarator of the
// list is not a constant.
TEST(ConstantPlacement, AConstBehindAFunctionPointersStarMakesItAConstant) {
  expect_placements({
      {"int (* const ops[2])(int) = { f, f };", {"-ms", "-md", "-i"}, {"define_const_storage mod=0x02 \"_ops\" \"_f\""}},
      {"static int (* const one)(int) = f;", {"-ms", "-i"}, {"define_const_storage mod=0x02 \"_one\" \"_f\""}},
      {"banked int (* const ops[2])(int) = { f, f };", {"-ms", "-i"},
       {"define_banked_const_storage mod=0x0a \"_ops\" \"_f\""}},
      {"int (* banked const ops[2])(int) = { f, f };", {"-ms", "-i"}, {"define_const_storage mod=0x0a \"_ops\" \"_f\""}},
      {"int (* const a[2])(int) = { f, f }, (*b[2])(int) = { f, f };", {"-ms", "-i"},
       {"define_const_storage mod=0x02 \"_a\" \"_f\"", "define_init_storage mod=0x02 \"_b\" \"_f\""}},
      {"int (* const *pp)(int) = 0;", {"-ms", "-i"}, {"define_init_storage mod=0x02 \"_pp\" \"00\""}},
  });
}

// So does one behind the last star of a data pointer ("char * const msgs[110]"), a table, a
// single one and a block's static, a structure pointer too, before or after a kind word there, as "const char * const"
// does: in the constant area (not page zero under -i, in a bank's constants under -b). Only the
// last star's qualifier is the object's, and each declarator of a list has its own. The pointers
// such a table holds keep their kind: an array parameter "char * const v[]" still reaches
// page-zero pointers under -i (flags 0x81), as "char *v[]" does.
TEST(ConstantPlacement, AConstBehindADataPointersStarMakesItAConstant) {
  expect_placements({
      {"char * const msgs[2] = { \"a\", \"b\" };", {"-ms", "-mc", "-i"},
       {"define_const_storage mod=0x02 \"_msgs\" \"?PTS1\"", "define_const_storage mod=0x02 \"\" \"?PTS2\""}},
      {"char * const msgs[2] = { \"a\", \"b\" };", {"-md", "-b"},
       {"define_banked_const_storage mod=0x0a \"_msgs\" \"?PTS1\""}},
      {"char * const p = \"x\";", {"-ms", "-i"}, {"define_const_storage mod=0x02 \"_p\" \"___STP0\""}},
      {"int g()\n{\n  static char * const s = \"x\";\n  return *s;\n}", {"-ms", "-i"},
       {"define_const_storage mod=0x02 \"?s\" \"?STP0\""}},
      {"char * far const p = \"x\";", {"-ms", "-i"}, {"define_const_storage mod=0x0a \"_p\" \"___STP0\""}},
      {"char * const far p = \"x\";", {"-ms", "-i"}, {"define_const_storage mod=0x0a \"_p\" \"___STP0\""}},
      {"char * const a = \"x\", *b = \"y\";", {"-ms", "-i"},
       {"define_const_storage mod=0x02 \"_a\" \"___STP0\"", "define_init_storage mod=0x02 \"_b\" \"___STP1\""}},
      {"char * const *pp = 0;", {"-ms", "-i"}, {"define_init_storage mod=0x02 \"_pp\" \"00\""}},
      {"struct node { int v; } n1;\nstruct node * const list[2] = { &n1, &n1 }, *cur = &n1;", {"-ms", "-i"},
       {"define_const_storage mod=0x02 \"_list\" \"_n1\"", "define_init_storage mod=0x02 \"_cur\" \"_n1\""}},
      {"struct node { int v; } n1;\nstruct node * const list[2] = { &n1, &n1 };", {"-md", "-b"},
       {"define_banked_const_storage mod=0x0a \"_list\" \"_n1\""}},
      {"struct node { int v; } n1;\nint g()\n{\n  static struct node * const s = &n1;\n  return s->v;\n}", {"-i"},
       {"define_const_storage mod=0x02 \"?s\" \"_n1\""}},
      {"struct node { int v; } n1;\nstruct node * far const head = &n1;", {"-i"},
       {"define_const_storage mod=0x0a \"_head\" \"_n1\""}},
  });
  const std::string listing = records_of("int n(char * const v[])\n{\n  return *v[0];\n}\n", "-i");
  EXPECT_TRUE(has_lines_in_order(listing, {"operand \"+0\" sy_kind=0x50 sy_value_type=0x02 sy_base_type=0x01 "
                                           "sy_struct_flags=0x02 sy_qual_flags=0x10 sy_place_flags=0x81"}))
      << listing;
}

}  // namespace
