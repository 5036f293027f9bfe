// Bit fields, structure copies and member arrays of pointers of banked data through vccpa: the
// addresses they go through keep their bank byte and their banked mark, so that the code
// reaches the bytes through the bank.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/tests/record_listing.h"
#include "tools/testkit/testkit.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::code_of;
using vccpa_testing::Listed;

// The value of an assignment to a field of a banked structure is read back from the unit as
// stored: the unit's address is kept in a three-byte temporary that keeps its banked mark, so
// that the insertion and the extraction both go through the bank.
TEST(BankedBitFields, AFieldsAssignedValueIsReadBackThroughTheBank) {
  const std::string head = "struct B { unsigned l : 3; unsigned h : 4; int s : 3; };\nstruct B b, row[3];\n";
  const struct {
    const char* what;
    const char* statement;
    const char* extraction;
  } cases[] = {
      {"a named structure", "  x = b.h = y;\n", "jsr\t__banked_extract_uns_field"},
      {"an element of a variable index", "  x = row[y].s = y;\n", "jsr\t__banked_extract_signed_field"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* model : {"-md", "-ml", "-b"}) {
      SCOPED_TRACE(model);
      const std::string input = head + "main()\n{\n  int x, y;\n  y = 59;\n" + c.statement + "}\n";
      const Listed l = listed_run(input, {model});
      EXPECT_TRUE(has_lines_in_order(l.listing, {"st_oper1 mod=0x0a", "insert_field_a4", "ld_oper1 mod=0x0a",
                                                 "extract_field_a0"}))
          << l.listing;
      const std::string code = code_of(input, model);
      EXPECT_NE(code.find("jsr\t__banked_insert_field"), std::string::npos) << code;
      EXPECT_NE(code.find(c.extraction), std::string::npos) << code;
      EXPECT_EQ(code.find("_field_indirect"), std::string::npos) << code;
    }
  }
}

// A field of an object declared banked is read through its unit's three-byte address by the
// banked extraction, where the model's other data lies in common memory: the member's record
// keeps the structure's banked mark (a named structure, an element at a constant or a variable
// index, through a banked pointer).
TEST(BankedBitFields, AFieldOfADeclaredBankedStructureIsReadThroughTheBank) {
  const std::string head = "struct B { unsigned l : 3; unsigned h : 4; int s : 3; };\nbanked struct B b, row[3];\n";
  for (const char* statement : {"  x = b.h;\n", "  x = row[2].s;\n", "  x = row[y].h;\n", "  x = bp->s;\n"}) {
    SCOPED_TRACE(statement);
    for (const char* model : {"-ms", "-mc", "-i"}) {
      SCOPED_TRACE(model);
      const std::string input =
          head + "main()\n{\n  int x, y;\n  banked struct B *bp;\n  y = 1;\n  bp = row;\n" + statement + "}\n";
      const std::string code = code_of(input, model);
      EXPECT_NE(code.find("jsr\t__banked_extract_"), std::string::npos) << code;
      EXPECT_EQ(code.find("_field_indirect"), std::string::npos) << code;
    }
  }
}

// A bit field declared char is extracted into, and inserted from, the 16-bit value of its unit
// as one declared int of its sign is: read, stored, compared, stepped and assigned in place, in
// common memory, in a bank and through a banked pointer, its code is that of the int field (as
// a char its value was taken from A, where the extraction leaves nothing, and a char stored
// into it from A as well).
TEST(BankedBitFields, ACharFieldIsReadAndWrittenAsAnIntFieldOfItsSign) {
  const char* const char_fields = "struct R { int id; unsigned char u : 2; signed char s : 3; };\n";
  const char* const int_fields = "struct R { int id; unsigned u : 2; int s : 3; };\n";
  const std::string objects = "struct R r;\nbanked struct R b;\nmain()\n{\n  char d;\n  int i;\n"
                              "  banked struct R *bp;\n  bp = &b;\n  d = 1;\n";
  const struct {
    const char* what;
    const char* statement;
  } cases[] = {
      {"read into an int", "  i = r.u;\n"},
      {"read into a char", "  d = b.s;\n"},
      {"stored from a char", "  r.u = d;\n"},
      {"compared", "  if (r.s != -2) i = 1;\n"},
      {"in an operation", "  i = b.u + d;\n"},
      {"stepped", "  r.u++;\n"},
      {"stepped, its value used", "  d = ++b.s;\n"},
      {"assigned in place", "  b.s += d;\n"},
      {"through a banked pointer, its value used", "  d = bp->u = d;\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* model : {"-ms", "-md", "-i"}) {
      SCOPED_TRACE(model);
      const std::string as_char = code_of(char_fields + objects + c.statement + "}\n", model);
      const std::string as_int = code_of(int_fields + objects + c.statement + "}\n", model);
      EXPECT_NE(as_char.find("_field"), std::string::npos) << as_char;
      EXPECT_EQ(as_char, as_int);
    }
  }
}

// A member array or a structure member of an object declared banked lies in the object's bank
// where the model's data lies in common memory: its address keeps the banked mark, so that an
// element is read through the bank and a structure member is copied by the banked routine.
TEST(BankedMemberArrays, AMemberOfADeclaredBankedStructureIsReachedThroughTheBank) {
  const std::string head =
      "struct pl { int x; };\nstruct e { char n[4]; int v[3]; struct pl p; };\nbanked struct e b, row[3];\n"
      "struct pl c;\n";
  for (const char* model : {"-ms", "-mc", "-i"}) {
    SCOPED_TRACE(model);
    const Listed element = listed_run(head + "main()\n{\n  int x;\n  x = row[1].n[2];\n}\n", {model});
    EXPECT_EQ(element.out, "");
    EXPECT_TRUE(has_lines_in_order(element.listing, {"element_load_47 mod=0x07", "element_addr_9a mod=0xe1"}))
        << element.listing;
    const Listed copy = listed_run(head + "main()\n{\n  b.p = c;\n  c = row[2].p;\n}\n", {model});
    EXPECT_EQ(copy.out, "");
    EXPECT_TRUE(has_lines_in_order(copy.listing, {"operand \"__banked_struct_copy\"", "function_call",
                                                  "operand \"__banked_struct_copy\"", "function_call"}))
        << copy.listing;
    EXPECT_FALSE(has_lines_in_order(copy.listing, {"operand \"__struct_copy\""})) << copy.listing;
  }
}

// An element of a member array of pointers in a banked structure, at a constant index, is a
// three-byte banked pointer (the elements are scaled by three): a structure pointer reached with
// the member's address in __oper1 is read whole, bank byte and all.
TEST(BankedMemberArrays, APointerElementIsReadWithItsBankByte) {
  const std::string head =
      "struct leaf { char tag; int n; };\nstruct node { int id; struct leaf *leaves[3]; char *names[2]; };\n"
      "struct node n2;\nint k;\n";
  for (const char* statement : {"  k = n2.leaves[2]->n;\n", "  k = n2.leaves[0]->tag;\n"}) {
    SCOPED_TRACE(statement);
    for (const char* model : {"-md", "-ml", "-b"}) {
      SCOPED_TRACE(model);
      const Listed l = listed_run(head + "main()\n{\n" + statement + "}\n", {model});
      EXPECT_EQ(l.exit_code, 0);
      EXPECT_EQ(l.out, "");
      EXPECT_TRUE(has_lines_in_order(l.listing, {"element_load_47 mod=0x07", "element_addr_9a mod=0xea"})) << l.listing;
      EXPECT_FALSE(has_lines_in_order(l.listing, {"element_addr_9a mod=0xe7"})) << l.listing;
    }
  }
}

}  // namespace
