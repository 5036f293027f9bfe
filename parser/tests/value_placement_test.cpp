// Values that must outlive the computation of another operand, through vccpa: a comma's value
// stored through a pointer or into an element, the new value of a stepped element or member
// beside a right operand that reuses __oper1, and the address of a compound assignment's target
// that calls, read twice. The value goes to a temporary first.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::Listed;

const std::string declarations =
    "struct st { int count; int limit; };\nstruct st s;\nstruct st *sp;\n"
    "struct regs { unsigned mode : 3; unsigned level : 5; } bank[3];\n"
    "int a[4], i, j, x, g;\nint *gp;\nint *ip;\nint f();\n";

Listed body(const std::string& statements) {
  return listed_run(declarations + "main()\n{\n" + statements + "}\n");
}

// Statements that compile cleanly, each with records that must stand in its listing in order.
struct Case {
  const char* what;
  const char* statement;
  std::vector<std::string> lines;
};

void check(std::span<const Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = body(c.statement);
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines));
  }
}

TEST(ValuePlacement, ACommaValueStoredThroughAPointerIsKeptInATemporary) {
  const Case cases[] = {
      {"through a global pointer", "  *gp = (0, *ip);\n",
       {"element_load_49 mod=0x02", "operand \"+0\"", "st_oper1 mod=0x02", "operand \"_gp\"", "ld_oper1 mod=0x07",
        "operand \"+0\""}},
      {"through a local pointer", "  int *lp;\n  lp = ip;\n  *lp = (0, *ip);\n",
       {"element_load_49 mod=0x02", "operand \"+0\"", "st_oper1 mod=0x02", "operand \"-2\"", "ld_oper1 mod=0x07",
        "operand \"+0\"", "move_oper1_oper2 mod=0x07", "ld_oper1 mod=0x02", "st_oper1_oper2_ind mod=0x02"}},
      {"into an element", "  a[i] = (g = 1, *ip);\n",
       {"element_load_49 mod=0x02", "operand \"+0\"", "st_oper1 mod=0x02", "operand \"_i\"", "operand \"+0\""}},
  };
  check(cases);
}

TEST(ValuePlacement, TheNewValueOfASteppedElementOrMemberIsKeptBesideTheRightOperand) {
  const Case cases[] = {
      {"an element before an element", "  x = ++a[i] + a[j];\n",
       {"inc_oper1_ind mod=0x02", "ld_oper1_ind mod=0x02", "operand \"+0\"", "st_oper1 mod=0x02", "operand \"_j\"",
        "operand \"+0\"", "oper_add mod=0x32"}},
      {"a member before a member", "  x = ++s.count == s.limit;\n",
       {"inc_oper1_ind mod=0x02", "ld_oper1_ind mod=0x02", "operand \"+0\"", "st_oper1 mod=0x02", "operand \"_s+2\"",
        "operand \"+0\""}},
      {"a member through a pointer before a call", "  x = --sp->count * f();\n",
       {"dec_oper1_ind mod=0x02", "ld_oper1_ind mod=0x02", "operand \"+0\"", "st_oper1 mod=0x02", "operand \"_f\"",
        "function_call", "operand \"+0\""}},
      {"an element before a store through a pointer", "  x = (--a[1]) | (*ip = g);\n",
       {"dec_oper1_ind mod=0x02", "ld_oper1_ind mod=0x02", "operand \"+0\"", "st_oper1 mod=0x02", "operand \"_g\"",
        "operand \"_ip\"", "operand \"+0\""}},
  };
  check(cases);
  // Assigned at once, the new value stays in __oper1.
  const Listed plain = body("  x = ++a[i];\n");
  EXPECT_EQ(plain.listing.find("operand \"+0\""), std::string::npos);
}

// Under -b every structure is banked: ++ and -- of a bit field, as a value beside another
// member, keep the unit's address in a banked pointer temporary (three bytes, bank included)
// through the extraction, the insertion and the new value's extraction.
TEST(ValuePlacement, ABankedBitFieldStepKeepsTheUnitsBank) {
  const std::string head = "struct flags { unsigned bits : 4; unsigned more : 5; } f;\nstruct flags *p;\nint r;\n";
  const struct {
    const char* what;
    const char* statement;
    const char* step;
  } cases[] = {
      {"prefix through a pointer", "  r = ++p->bits + p->more;\n", "inc_oper1 mod=0x02"},
      {"prefix of a named structure", "  r = --f.bits - 1;\n", "dec_oper1 mod=0x02"},
      {"postfix through a pointer", "  r = p->bits++ * 2;\n", "inc_oper1 mod=0x02"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(head + "main()\n{\n" + c.statement + "}\n", {"-b"});
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, {"st_oper1 mod=0x0a", "field_size \"4\"", "extract_field_a0", c.step,
                                               "ld_oper2 mod=0x0a", "field_size \"4\"", "insert_field_a4"}));
  }
  const Listed pre = listed_run(head + "main()\n{\n  r = ++p->bits + p->more;\n}\n", {"-b"});
  EXPECT_TRUE(has_lines_in_order(pre.listing, {"insert_field_a4", "ld_oper1 mod=0x0a", "extract_field_a0",
                                               "field_size \"5\"", "extract_field_a0", "oper_add mod=0x32"}));
}

// The target's structure is addressed once (one call); the field is extracted through the
// kept address, and inserted through it again.
TEST(ValuePlacement, ABitFieldTargetThatCallsIsReachedThroughItsStructuresAddress) {
  const Listed l = body("  bank[f()].level += 4;\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.out, "");
  EXPECT_TRUE(has_lines_in_order(l.listing, {"function_call", "element_load_46 mod=0x07", "operand \"+0\"",
                                             "st_oper1 mod=0x07", "operand \"+0\"", "element_load_47 mod=0x07",
                                             "extract_field_a0", "oper_add mod=0x12", "operand \"+0\"",
                                             "element_load_47 mod=0x07", "insert_field_a4"}));
  EXPECT_EQ(l.listing.find("function_call"), l.listing.rfind("function_call"));
}

}  // namespace

namespace {

// Under -i a one-bit field at bit 0 of a page-zero structure is read and written as any bit
// field: its unit's address, the field's place and the routines' records (the bit-variable
// records write no code).
TEST(ValuePlacement, AOneBitFieldOfAnInternalStructureIsAField) {
  const std::string head = "struct flags { unsigned ready : 1; unsigned more : 5; } f;\nint r;\n";
  const struct {
    const char* what;
    const char* statement;
    const char* field_record;
  } cases[] = {
      {"read", "  r = f.ready;\n", "extract_field_a0"},
      {"written", "  f.ready = 1;\n", "insert_field_a4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(head + "main()\n{\n" + c.statement + "}\n", {"-i"});
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, {"field_start \"0\"", "field_size \"1\"", c.field_record}));
    EXPECT_EQ(l.listing.find("field_reserved_a"), std::string::npos);
  }
}

}  // namespace
