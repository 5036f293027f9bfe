// The values calls leave, through vccpa: a returned structure pointer whose member is reached
// at once (also with near pointers under -i, whose value has no class of its own), and a
// returned pointer to function, a code address whatever the data model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::records_of;
using vccpa_testing::Listed;

const std::string bins = "struct bin { int code; int qty; } a, b;\nstruct bin *find(int c);\nint x;\n";

// Under -i a call that returns a structure pointer keeps its value in __oper1: its member is a
// store target, the operand of a compound assignment and of a step, and a value.
TEST(CallResults, AMemberOfAReturnedPointerUnderInternalData) {
  const struct {
    const char* what;
    const char* statement;
    std::vector<std::string> lines;
  } cases[] = {
      {"stored", "  find(1)->qty = 5;\n",
       {"function_call mod=0xf0", "function_return mod=0xf7", "element_addr_9b mod=0x02", "move_oper1_oper2 mod=0x07",
        "st_oper1_oper2_ind mod=0x02"}},
      {"read", "  x = find(2)->qty;\n", {"function_call mod=0xf0", "function_return mod=0xf7", "st_oper1 mod=0x02"}},
      {"compound", "  find(1)->qty += 3;\n", {"function_return mod=0xf7", "oper_add mod=0x12", "st_oper1_oper2_ind mod=0x02"}},
      {"stepped", "  ++find(1)->qty;\n", {"function_return mod=0xf7", "inc_oper1_ind mod=0x02"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(bins + "main()\n{\n" + c.statement + "}\n", {"-i"});
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines));
    // The value is taken, not dropped as a void function's.
    EXPECT_EQ(l.listing.find("function_return_alt"), std::string::npos);
  }
}

// A call's value kept while another call runs (here the inner call of an argument) is stored
// into its temporary by st_oper1 under -i and for a near function: the register-argument
// records write no code.
TEST(CallResults, AValueKeptInATemporaryIsStored) {
  const std::string head = "int add(int a, int b);\nint (*pick(char c))(int, int);\nnear int twice(int v);\nint r;\n";
  const struct {
    const char* what;
    const char* statement;
    std::vector<std::string> options;
    std::vector<std::string> lines;
  } cases[] = {
      {"function pointer under -i", "  r = pick('-')(pick('+')(1, 2), 3);\n", {"-i"},
       {"function_return mod=0xf7", "st_oper1 mod=0x07", "function_return mod=0x02", "st_oper1 mod=0x02",
        "function_return mod=0x02"}},
      {"int under -i", "  r = add(add(1, 2), add(3, 4));\n", {"-i"},
       {"function_return mod=0xf2", "st_oper1 mod=0x02", "function_return mod=0xf2"}},
      {"near function", "  r = add(twice(1), twice(2));\n", {},
       {"function_return mod=0xf2", "st_oper1 mod=0x02", "function_return mod=0xf2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(head + "main()\n{\n" + c.statement + "}\n", c.options);
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines));
    EXPECT_EQ(l.listing.find("reg_funct_arg_c3"), std::string::npos);
    EXPECT_EQ(l.listing.find("reg_funct_arg_c4"), std::string::npos);
  }
}

// A function returning a data pointer returns a constant (0, not found) with its bank byte
// wherever the caller reads the result with one: under the large data models (the caller's
// value is banked there) and under banked data; without a model it is the two-byte value.
TEST(CallResults, AConstantReturnedAsADataPointerBringsItsBankByte) {
  const std::string input = "char *none(void)\n{\n  return 0;\n}\nvoid *nowhere(int c)\n{\n  if (c) return 0;\n  return 0;\n}\n";
  const struct {
    std::vector<std::string> options;
    const char* load;
    const char* result;
  } models[] = {
      {{"-md"}, "ld_oper1_immed mod=0x0a", "load_function_return_value mod=0x07"},
      {{"-ml"}, "ld_oper1_immed mod=0x0a", "load_function_return_value mod=0x07"},
      {{"-i", "-md"}, "ld_oper1_immed mod=0x0a", "load_function_return_value mod=0x07"},
      {{"-b"}, "ld_oper1_immed mod=0x0a", "load_function_return_value mod=0x07"},
      {{}, "ld_oper1_immed mod=0x02", "load_function_return_value mod=0x02"},
  };
  for (const auto& m : models) {
    SCOPED_TRACE(m.options.empty() ? std::string("without a model") : m.options.back());
    const Listed l = listed_run(input, m.options);
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {m.load, m.result, m.load, m.result, m.load, m.result})) << l.listing;
  }
}

// Under -md only data is banked: a pointer to function that a call returns is a two-byte code
// address, so the temporary that keeps it is written as such (a banked mark made it three bytes
// into a two-byte temporary, over the next object of the frame). Where code is banked too (-ml)
// a banked function's result stays a banked code pointer.
TEST(CallResults, AReturnedPointerToFunctionKeepsTheCodeModel) {
  const std::string input =
      "int (*pick(char c))(int, int);\nint (*step)(int, int);\nmain()\n{\n  step = pick('+');\n}\n";
  const std::string kept = "operand \"+0\" sy_kind=0xa8 sy_value_type=0x02 sy_base_type=0x02 sy_qual_flags=0x10";
  const struct {
    const char* model;
    std::string type;
    std::string temporary;
  } models[] = {
      {"-md", "0x07", kept + " opnd_call_flags=0x80"},
      {"-ml", "0x0a", kept + " sy_place_flags=0x10 opnd_call_flags=0x80"},
  };
  for (const auto& m : models) {
    SCOPED_TRACE(m.model);
    const std::string records = records_of(input, m.model);
    EXPECT_TRUE(has_lines_in_order(
        records, {"function_return mod=" + m.type, m.temporary, "st_oper1 mod=" + m.type, m.temporary}))
        << records;
  }
}

// Under the large data model a returned data pointer is a banked (three-byte) value, also where
// the function is not banked (-md): kept in a temporary while the target of a compound
// assignment is read and written, it takes three bytes, and the next temporary (the new value)
// lies past its bank byte.
TEST(CallResults, AReturnedDataPointerKeptInATemporaryTakesThreeBytes) {
  const std::string head = "int *slot(int k);\nlong *lslot(int k);\nint *(*pick)(int);\n";
  const struct {
    const char* what;
    const char* statement;
    const char* frame;
  } cases[] = {
      {"int target", "  *slot(3) += 9;\n", "rv_list args=0 temps=6 locals=0"},
      {"long target", "  *lslot(1) += 70000L;\n", "rv_list args=0 temps=8 locals=0"},
      {"through a function pointer", "  *pick(2) -= 4;\n", "rv_list args=0 temps=6 locals=0"},
  };
  for (const char* model : {"-md", "-ml"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(model) + ", " + c.what);
      const Listed l = listed_run(head + "main()\n{\n" + c.statement + "}\n", {model});
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_TRUE(has_lines_in_order(l.listing, {c.frame, "function_return mod=0x07", "st_oper1 mod=0x07"})) << l.listing;
      EXPECT_NE(l.listing.find("\noperand \"+4\""), std::string::npos) << l.listing;
      EXPECT_EQ(l.listing.find("\noperand \"+2\""), std::string::npos) << l.listing;
    }
  }
}

}  // namespace
