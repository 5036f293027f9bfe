// Structure assignment through vccpa: the records that copy a structure of one element in
// line and a longer one by the run-time routine, and the pairs still refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::Listed;

const std::string declarations =
    "struct s { long a; int b; char c; };\nstruct t { int x; };\nstruct s sv, sa[3], *sp;\nstruct t tv, ta[3];\n"
    "struct s tv2;\n";

Listed body(const std::string& statements, const std::vector<std::string>& options = {}) {
  return listed_run(declarations + "main()\n{\n" + statements + "}\n", options);
}

// tv = ta[1], a structure of one element: both addresses go to pointer temporaries (the
// element's first, as the index left it in __oper1); its int is read through the source's
// pointer and written through the target's.
TEST(StructureCopy, AStructureOfOneElementIsCopiedInLine) {
  const Listed l = body("  tv = ta[1];\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(
      l.listing, {"operand \"_ta+2\"", "element_store_45 mod=0x07", "st_oper1 mod=0x07", "operand \"_tv\"",
                  "ld_oper1_addr mod=0x07", "st_oper1 mod=0x07", "operand \"0\"", "element_load_43 mod=0x02",
                  "st_oper1 mod=0x02", "operand \"0\"", "element_load_47 mod=0x07", "move_oper1_oper2 mod=0x07",
                  "ld_oper1 mod=0x02", "st_oper1_oper2_ind mod=0x02"}));
  EXPECT_FALSE(has_lines_in_order(l.listing, {"function_call"}));
}

// sv = sa[1], seven bytes: the source's address (in __oper1, as the index left it) is pushed,
// the target's goes to __oper1 and the size to __oper2, and the routine copies; the file
// declares the routine external.
TEST(StructureCopy, ALongerStructureIsCopiedByTheRoutine) {
  const Listed l = body("  sv = sa[1];\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(
      l.listing, {"operand \"_sa+7\"", "element_store_45 mod=0x07", "function_argument mod=0x02",
                  "operand \"_sv\"", "ld_oper1_addr mod=0x07", "operand \"7\"", "ld_oper2_immed mod=0x02",
                  "operand \"__struct_copy\"", "function_call", "external \"__struct_copy\""}));
  EXPECT_FALSE(has_lines_in_order(l.listing, {"element_load_43"}));
}

// A structure reached through a pointer is copied at the pointer's value, as target and as
// source; a target that is not a named structure keeps its address in a temporary (the
// assignment's value), and one already in __oper1 goes there first.
TEST(StructureCopy, StructuresThroughPointersAreCopied) {
  const Listed l = body("  *sp = sv;\n  sv = *sp;\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(
      l.listing, {"operand \"_sp\"", "ld_oper1 mod=0x07", "st_oper1 mod=0x07", "operand \"_sv\"",
                  "ld_oper1_addr mod=0x07", "function_argument mod=0x02", "ld_oper1 mod=0x07",
                  "ld_oper2_immed mod=0x02", "function_call", "operand \"_sp\"", "ld_oper1 mod=0x07",
                  "function_argument mod=0x02", "operand \"_sv\"", "ld_oper1_addr mod=0x07",
                  "ld_oper2_immed mod=0x02", "function_call"}));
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
                                             "function_argument mod=0x02", "function_call"}));
}

// The code of a copy does not grow with the structure: a structure of 306 bytes takes the
// records of one call, the same as one of seven, written after the statement's source line (-S).
TEST(StructureCopy, ALargeStructureTakesTheRecordsOfOneCall) {
  const Listed l = listed_run("struct big { int n; char text[302]; int check; } b1, b2;\nmain()\n{\n  b1 = b2;\n}\n",
                              {"-S"});
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  const std::vector<std::string> copy = {"reset_operand_number",
                                         "operand \"_b2\"",
                                         "dec_operand_number mod=0x01",
                                         "ld_oper1_addr mod=0x07",
                                         "function_argument mod=0x02",
                                         "operand \"_b1\"",
                                         "dec_operand_number mod=0x01",
                                         "ld_oper1_addr mod=0x07",
                                         "operand \"306\"",
                                         "dec_operand_number mod=0x01",
                                         "ld_oper2_immed mod=0x02",
                                         "operand \"__struct_copy\"",
                                         "dec_operand_number mod=0x01",
                                         "function_call"};
  const std::size_t at = l.listing.find("pass_through \";b1 = b2\\n\"\n");
  ASSERT_NE(at, std::string::npos) << l.listing;
  std::vector<std::string> lines;
  std::size_t k = l.listing.find('\n', at) + 1;
  while (lines.size() < copy.size() + 1 && k < l.listing.size()) {
    const std::size_t e = l.listing.find('\n', k);
    lines.push_back(l.listing.substr(k, e - k));
    k = e + 1;
  }
  ASSERT_GT(lines.size(), copy.size());
  for (std::size_t i = 0; i < copy.size(); ++i) EXPECT_EQ(lines[i], copy[i]) << i;
  // The statement ends after the call.
  EXPECT_FALSE(lines[copy.size()].starts_with("operand")) << lines[copy.size()];
}

// Under -i the structures are internal data, reached by their whole address as plain data is:
// they are copied the same way, and a structure through a pointer chosen by ?: is the pointer's
// value (not an element read through it).
TEST(StructureCopy, InternalStructuresAreCopied) {
  const Listed copied = body("  sv = sa[1];\n", {"-i"});
  EXPECT_EQ(copied.exit_code, 0);
  EXPECT_EQ(copied.out, "");
  EXPECT_TRUE(has_lines_in_order(copied.listing, {"operand \"_sv\"", "ld_oper1_addr mod=0x07", "operand \"7\"",
                                                  "ld_oper2_immed mod=0x02", "function_call"}));
  const Listed chosen = listed_run(declarations + "int i;\nmain()\n{\n  sv = i ? tv2 : *sp;\n}\n", {"-i"});
  EXPECT_EQ(chosen.exit_code, 0);
  EXPECT_EQ(chosen.out, "");
  EXPECT_TRUE(has_lines_in_order(chosen.listing, {"label \"?BOL1\"", "operand \"_sp\"", "ld_oper1 mod=0x07",
                                                  "jump \"?MOT1\"", "function_call"}));
  EXPECT_FALSE(has_lines_in_order(chosen.listing, {"element_load_49"}));
}

// Structures of different types are still refused, banked or not.
TEST(StructureCopy, OtherPairsAreRefused) {
  EXPECT_EQ(body("  sv = tv;\n").out,
            " : Line #     8 : Structure -> Structure Copy Not Implemented\n : Errors : 1  Warnings : 0\n");
  EXPECT_EQ(body("  sv = tv;\n", {"-md"}).out,
            " : Line #     8 : Structure -> Structure Copy Not Implemented\n : Errors : 1  Warnings : 0\n");
}

// In banked data every structure, of any size, is copied by the banked routine through the two
// three-byte addresses: the source's is pushed as a banked pointer argument, the target's goes
// to __oper1 and, after the call, to a banked temporary for the assignment's value. A structure
// through a banked pointer is the pointer's three bytes (never an element read through it).
TEST(StructureCopy, BankedStructuresAreCopiedThroughTheirBankedAddresses) {
  for (const char* model : {"-b", "-md", "-ml"}) {
    SCOPED_TRACE(model);
    for (const char* statement : {"  sv = sa[1];\n", "  tv = ta[1];\n"}) {
      SCOPED_TRACE(statement);
      const Listed l = body(statement, {model});
      EXPECT_EQ(l.exit_code, 0);
      EXPECT_EQ(l.out, "");
      EXPECT_TRUE(has_lines_in_order(l.listing, {"function_argument mod=0x0a", "ld_oper1_addr mod=0x07",
                                                 "ld_oper2_immed mod=0x02", "operand \"__banked_struct_copy\"",
                                                 "function_call", "st_oper1 mod=0x0a"}))
          << l.listing;
      EXPECT_TRUE(has_lines_in_order(l.listing, {"external \"__banked_struct_copy\""})) << l.listing;
      EXPECT_FALSE(has_lines_in_order(l.listing, {"operand \"__struct_copy\""})) << l.listing;
    }
    const Listed through = body("  sv = *sp;\n", {model});
    EXPECT_EQ(through.out, "");
    EXPECT_TRUE(has_lines_in_order(through.listing,
                                   {"operand \"_sp\"", "ld_oper1 mod=0x07", "function_argument mod=0x0a", "function_call"}))
        << through.listing;
    EXPECT_FALSE(has_lines_in_order(through.listing, {"element_load_49"})) << through.listing;
  }
}

// A banked structure and one in common memory of the same type copy both ways by the banked
// routine; the common structure's address is widened with the common bank byte: a named one
// loaded by address as a banked pointer, a held one (through a plain pointer, here already in
// __oper1) kept in a temporary and loaded into the low bytes of a three-byte null.
TEST(StructureCopy, ABankedAndACommonStructureAreCopiedBothWays) {
  const std::string banked = "banked struct s bv;\n";
  for (const char* model : {"", "-mc", "-i"}) {
    SCOPED_TRACE(model);
    const std::vector<std::string> options = *model != 0 ? std::vector<std::string>{model} : std::vector<std::string>{};
    const Listed named = listed_run(declarations + banked + "main()\n{\n  bv = sv;\n  sv = bv;\n}\n", options);
    EXPECT_EQ(named.exit_code, 0);
    EXPECT_EQ(named.out, "");
    EXPECT_TRUE(has_lines_in_order(named.listing,
                                   {"operand \"_sv\"", "ld_oper1_addr mod=0x0a", "function_argument mod=0x0a",
                                    "operand \"__banked_struct_copy\"", "function_call", "operand \"_sv\"",
                                    "ld_oper1_addr mod=0x0a", "operand \"__banked_struct_copy\"", "function_call"}))
        << named.listing;
    EXPECT_FALSE(has_lines_in_order(named.listing, {"operand \"__struct_copy\""})) << named.listing;
    const Listed held = listed_run(declarations + banked + "main()\n{\n  *sp = bv;\n}\n", options);
    EXPECT_EQ(held.out, "");
    EXPECT_TRUE(has_lines_in_order(held.listing, {"operand \"_sp\"", "ld_oper1 mod=0x07", "st_oper1 mod=0x07",
                                                  "operand \"0\"", "ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07",
                                                  "operand \"__banked_struct_copy\"", "function_call"}))
        << held.listing;
  }
}

}  // namespace

// A member stored or stepped assigns its local structure: copying it then is no read of an
// unassigned local; a member only read is no assignment.
TEST(StructureCopy, AMemberStoredAssignsItsStructure) {
  const struct {
    const char* what;
    const char* statements;
    bool warned;
  } cases[] = {
      {"a member stored", "w.a = 1; v = w;", false},
      {"a member stepped", "w.a++; v = w;", false},
      {"an element of an array member stored", "w.b[1] = 2; v = w;", false},
      {"a member of a member stored", "w.in.c = 1; v = w;", false},
      {"nothing stored", "v = w;", true},
      {"a member only read", "v.a = w.a; v = w;", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(std::string("struct s { int a; int b[2]; struct { int c; } in; };\nint main()\n{\n"
                                            "  struct s v, w;\n  ") +
                                c.statements + "\n  return v.a;\n}\n");
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out.find("'w' Hasn't Been Assigned a Value") != std::string::npos, c.warned) << l.out;
  }
}

// A local structure or union declared with a structure value takes it by the assignment: the
// records of "struct s v = X;" are those of "struct s v; v = X;" but for the source text.
TEST(StructureCopy, ALocalInitializedFromAStructureIsAssigned) {
  const auto without_source = [](const std::string& listing) {
    std::string kept;
    std::size_t at = 0;
    while (at < listing.size()) {
      const std::size_t end = listing.find('\n', at);
      const std::string line = listing.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
      if (!line.starts_with("pass_through")) kept += line;
      at = end == std::string::npos ? listing.size() : end + 1;
    }
    return kept;
  };
  const struct {
    const char* what;
    const char* declared;
    const char* assigned;
  } cases[] = {
      {"an element", "  struct s v = sa[1];\n", "  struct s v; v = sa[1];\n"},
      {"a structure through a pointer", "  struct s v = *sp;\n", "  struct s v; v = *sp;\n"},
      {"after a list in the declaration", "  struct t w = { 5 }, v = tv;\n", "  struct t w = { 5 }, v; v = tv;\n"},
      {"a union", "  union u lu = uv;\n", "  union u lu; lu = uv;\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string unions = "union u { int i; char c; } uv;\n";
    const Listed d = listed_run(declarations + unions + "main()\n{\n" + c.declared + "}\n");
    const Listed a = listed_run(declarations + unions + "main()\n{\n" + c.assigned + "}\n");
    EXPECT_EQ(d.exit_code, 0);
    EXPECT_EQ(d.out, a.out);
    EXPECT_EQ(without_source(d.listing), without_source(a.listing));
  }
}
