// Structure assignment through vccpa: the records that copy a structure through the two
// addresses, element by element, and the pairs still refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::Listed;

const std::string declarations =
    "struct s { long a; int b; char c; };\nstruct t { int x; };\nstruct s sv, sa[3], *sp;\nstruct t tv;\n"
    "struct s tv2;\n";

Listed body(const std::string& statements, const std::vector<std::string>& options = {}) {
  return listed_run(declarations + "main()\n{\n" + statements + "}\n", options);
}

// sv = sa[1]: both addresses go to pointer temporaries (the element's first, as the index left
// it in __oper1); the seven bytes go as a long at 0, an int at 4 and a char at 6, each read
// through the source's pointer and written through the target's.
TEST(StructureCopy, AStructureIsCopiedElementByElement) {
  const Listed l = body("  sv = sa[1];\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(
      l.listing, {"operand \"_sa+7\"", "element_store_45 mod=0x07", "st_oper1 mod=0x07", "operand \"_sv\"",
                  "ld_oper1_addr mod=0x07", "st_oper1 mod=0x07",
                  // the long at 0
                  "operand \"0\"", "element_load_43 mod=0x03", "st_oper1 mod=0x03", "operand \"0\"",
                  "element_load_47 mod=0x07", "move_oper1_oper2 mod=0x07", "ld_oper1 mod=0x03",
                  "st_oper1_oper2_ind mod=0x03",
                  // the int at 4
                  "operand \"4\"", "element_load_43 mod=0x02", "st_oper1_oper2_ind mod=0x02",
                  // the char at 6
                  "operand \"6\"", "element_load_43 mod=0x01", "st_oper1_oper2_ind mod=0x01"}));
}

// A structure reached through a pointer is copied at the pointer's value, as target and as
// source.
TEST(StructureCopy, StructuresThroughPointersAreCopied) {
  const Listed l = body("  *sp = sv;\n  sv = *sp;\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_sp\"", "ld_oper1 mod=0x07", "operand \"_sv\"",
                                             "ld_oper1_addr mod=0x07", "st_oper1_oper2_ind mod=0x01",
                                             "operand \"_sp\"", "ld_oper1 mod=0x07", "operand \"_sv\"",
                                             "ld_oper1_addr mod=0x07", "st_oper1_oper2_ind mod=0x01"}));
}

// A structure reached through a pointer, as an argument, goes as the pointer's value: the
// address the dialect passes for a structure.
TEST(StructureCopy, AStructureThroughAPointerIsPassedAsItsAddress) {
  const Listed l = listed_run(declarations + "int f(struct s *q) { return q->b; }\nmain()\n{\n  f(*sp);\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_sp\"", "ld_oper1 mod=0x07", "function_argument mod=0x02",
                                             "function_call"}));
}

// ?: between structures chooses an address: a named structure is taken by its address, never
// read as a number, and the choice is copied from.
TEST(StructureCopy, AChoiceBetweenStructuresIsAnAddress) {
  const Listed l = listed_run(declarations + "int i;\nmain()\n{\n  sv = i ? sa[2] : tv2;\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"label \"?PLC0\"", "element_store_45 mod=0x07", "label \"?MOT1\"",
                                             "operand \"_tv2\"", "ld_oper1_addr mod=0x07", "label \"?EOI1\"",
                                             "element_load_43 mod=0x03"}));
}

// A structure whose copy takes more records than one statement's buffer holds has them written
// out as they come, after the statement's source line (-S).
TEST(StructureCopy, ALargeStructureIsCopiedPastTheRecordBuffer) {
  const Listed l = listed_run("struct big { long w[60]; char last; } b1, b2;\nmain()\n{\n  b1 = b2;\n}\n", {"-S"});
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"pass_through \";b1 = b2\\n\"", "operand \"0\"", "operand \"236\"",
                                             "element_load_43 mod=0x03", "operand \"240\"", "element_load_43 mod=0x01",
                                             "st_oper1_oper2_ind mod=0x01"}));
}

// Structures of different types, and banked ones, are still refused.
TEST(StructureCopy, OtherPairsAreRefused) {
  EXPECT_EQ(body("  sv = tv;\n").out,
            " : Line #     8 : Structure -> Structure Copy Not Implemented\n : Errors : 1  Warnings : 0\n");
  EXPECT_EQ(body("  sv = sa[1];\n", {"-b"}).out,
            " : Line #     8 : Structure -> Structure Copy Not Implemented\n : Errors : 1  Warnings : 0\n");
}

}  // namespace
