// Code addresses where data is banked and code is not (-md): a function or a pointer to function
// cast to a data pointer becomes a banked pointer with the common bank byte under its two-byte
// address, and a function stored in or passed as a pointer to function stays a two-byte code
// address wherever the pointer is kept (a member of banked data, a function returning a banked
// pointer).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::Listed;

const std::string head =
    "int twice(int x);\nvoid put(char c);\nchar *name(int n);\nvoid send(void (*f)(char)) { f(1); }\n"
    "void *saved;\nstruct ops { char id; void (*run)(char); } table[2];\n";

TEST(CodeAddressesBankedData, CodeAddressesTakeTheirPlaceAmongBankedData) {
  const struct {
    const char* what;
    const char* statement;
    std::vector<std::string> lines;
  } cases[] = {
      // The number 0 as a banked pointer gives the bank byte; the two-byte value replaces the
      // low bytes; the three bytes go on.
      {"a pointer to function cast to a void pointer", "  p = (void *)f;\n",
       {"ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07", "st_oper1 mod=0x0a", "st_oper1 mod=0x0a"}},
      {"a function cast to a void pointer", "  saved = (void *)twice;\n",
       {"ld_oper1_immed mod=0x0a", "ld_oper1_addr mod=0x07", "st_oper1 mod=0x0a"}},
      {"a function returning a banked pointer cast to a void pointer", "  p = (void *)name;\n",
       {"ld_oper1_immed mod=0x0a", "ld_oper1_addr mod=0x07", "st_oper1 mod=0x0a"}},
      // The member holds two bytes: a word stored through the bank.
      {"a function stored in a member of banked data", "  table[1].run = put;\n",
       {"ld_oper1_addr mod=0x07", "st_oper1_oper2_ind mod=0xe2"}},
      // Its address ("&put") is the same two-byte code address, also when it waits in a
      // temporary while the member's address is worked out.
      {"the address of a function stored in a member of banked data", "  table[1].run = &put;\n",
       {"ld_oper1_addr mod=0x07", "st_oper1_oper2_ind mod=0xe2"}},
      {"a function returning a banked pointer stored in a pointer to function", "  g = name;\n",
       {"ld_oper1_addr mod=0x07", "st_oper1 mod=0x02"}},
      // Two bytes of argument, as the parameter takes them.
      {"a member of banked data passed to a pointer-to-function parameter", "  send(table[1].run);\n",
       {"function_argument mod=0x02", "function_call"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(
        head + "main()\n{\n  int (*f)(int);\n  char *(*g)(int);\n  void *p;\n  f = twice;\n" + c.statement + "}\n",
        {"-md"});
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
  }
}

// Where code is banked too (-ml), a function cast to a data pointer keeps its three bytes, read
// from its entry; so it does wherever a data pointer has three bytes, under -b with internal
// data too (-b -i), and the way back to a pointer to function calls through them.
TEST(CodeAddressesBankedData, ABankedFunctionCastToADataPointerKeepsItsBank) {
  const std::vector<std::string> models[] = {{"-ml"}, {"-b"}, {"-b", "-i"}};
  for (const auto& options : models) {
    SCOPED_TRACE(options.back());
    const Listed l = listed_run(
        head + "main()\n{\n  saved = (void *)twice;\n  return ((int (*)(int))saved)(3);\n}\n", options);
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {"ld_oper1_addr mod=0x0a", "st_oper1 mod=0x0a"})) << l.listing;
    EXPECT_NE(l.listing.find("\nindirect_banked_funct_call", l.listing.find("ld_oper1_addr mod=0x0a")), std::string::npos)
        << l.listing;
  }
}

// Where code is not banked, a pointer to function's two bytes cast to a banked data pointer
// point into the common code: widened with the common bank byte (they were refused where plain
// data pointers have two bytes). Cast back to a two-byte pointer to function they are its two
// low bytes, called with a plain call (the banked call read a third byte beside them); under
// large data with -i the cast keeps the three bytes, called with the banked call.
TEST(CodeAddressesBankedData, APlainCodeAddressCastToABankedPointerAndBack) {
  const struct {
    std::vector<std::string> options;
    const char* call;
  } cases[] = {
      {{"-ms"}, "\nindirect_funct_call"},
      {{"-i"}, "\nindirect_funct_call"},
      {{"-md", "-i"}, "third_9e mod=0xe0\nindirect_banked_funct_call"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options.front() + (c.options.size() > 1 ? " " + c.options.back() : ""));
    const Listed l = listed_run(head + "int call(banked char *bp)\n{\n  return ((int (*)(int))bp)(3);\n}\n"
                                       "main()\n{\n  int (*f)(int);\n  f = twice;\n  return call((banked char *)f);\n}\n",
                                c.options);
    EXPECT_EQ(l.exit_code, 0) << l.out;
    const std::size_t call = l.listing.find(c.call, l.listing.find("operand \"_call\""));
    EXPECT_NE(call, std::string::npos) << l.listing;
    EXPECT_EQ(l.listing.find("indirect_banked_funct_call"), l.listing.find("indirect_banked_funct_call", call))
        << l.listing;
    EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_main\"", "ld_oper1_immed mod=0x0a", "ld_oper1 mod=0x07",
                                               "st_oper1 mod=0x0a"}))
        << l.listing;
  }
}

// A pointer to function's value cast to a data pointer is a data pointer: "*" reads the byte
// at the address, as through a pointer object given the cast (it was the address itself, or,
// where code is banked, refused as a function with "Different Levels of Indirection").
TEST(CodeAddressesBankedData, APointerToFunctionCastToADataPointerIsReadThrough) {
  const struct {
    std::vector<std::string> options;
    const char* type;
  } cases[] = {
      {{"-ms"}, "char *"}, {{"-i"}, "char *"}, {{"-md"}, "char *"}, {{"-ml"}, "char *"},
      {{"-ms"}, "banked char *"}, {{"-mc"}, "banked char *"}, {{"-b"}, "banked char *"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options.front() + ": " + c.type);
    const std::string type = c.type;
    const Listed direct =
        listed_run(head + "char c;\nmain()\n{\n  int (*f)(int);\n  " + type + "q;\n  f = twice;\n  c = *(" + type + ")f;\n}\n",
                   c.options);
    const Listed kept = listed_run(
        head + "char c;\nmain()\n{\n  int (*f)(int);\n  " + type + "q;\n  f = twice;\n  q = (" + type + ")f;\n  c = *q;\n}\n",
        c.options);
    EXPECT_EQ(direct.exit_code, 0) << direct.out;
    EXPECT_EQ(kept.exit_code, 0) << kept.out;
    // The byte is read with the record that reads through the pointer kept.
    const std::size_t read = kept.listing.rfind("\n", kept.listing.find("operand \"_c\"") - 1);
    const std::string reader = kept.listing.substr(read + 1, kept.listing.find('\n', read + 1) - read - 1);
    EXPECT_NE(direct.listing.find(reader), std::string::npos) << reader << "\n" << direct.listing;
  }
}

// A function named and cast to a data pointer is its address, as an array named is: "*" and an
// index read the bytes there, and a step adds to the address (they read the word at the
// function as a pointer and went through it where plain data pointers have two bytes).
TEST(CodeAddressesBankedData, AFunctionNamedAndCastToADataPointerIsReadAtItsAddress) {
  const struct {
    const char* expression;
    std::vector<std::string> lines;
  } cases[] = {
      {"*(unsigned char *)twice", {"ld_oper1 mod=0x01"}},
      {"((unsigned char *)twice)[1]", {"element_load_41 mod=0x01"}},
      {"*((char *)twice + 1)", {"ld_oper1_addr mod=0x07", "oper_add mod=0x02", "ld_oper1_ind mod=0x01"}},
      {"*(int *)twice", {"ld_oper1 mod=0x02"}},
  };
  const std::vector<std::string> models[] = {{}, {"-ms"}, {"-i"}};
  for (const auto& options : models) {
    for (const auto& c : cases) {
      SCOPED_TRACE((options.empty() ? std::string("default") : options.front()) + ": " + c.expression);
      const Listed l = listed_run(head + "int c;\nmain()\n{\n  c = " + c.expression + ";\n}\n", options);
      EXPECT_EQ(l.exit_code, 0) << l.out;
      const std::size_t body = l.listing.find("operand \"_main\"");
      ASSERT_NE(body, std::string::npos) << l.listing;
      const std::string main_listing = l.listing.substr(body);
      EXPECT_TRUE(has_lines_in_order(main_listing, c.lines)) << main_listing;
      // Nothing is read through a pointer kept at the function's address.
      EXPECT_EQ(main_listing.find("element_load_49"), std::string::npos) << main_listing;
      EXPECT_EQ(main_listing.find("element_load_43"), std::string::npos) << main_listing;
    }
  }
}

// Without banked data a code address cast to a data pointer is the same two bytes.
TEST(CodeAddressesBankedData, WithoutBankedDataTheCastOnlyRetypes) {
  const Listed l = listed_run(head + "main()\n{\n  int (*f)(int);\n  void *p;\n  f = twice;\n  p = (void *)f;\n}\n");
  EXPECT_EQ(l.exit_code, 0);
  EXPECT_EQ(l.listing.find("ld_oper1_immed"), std::string::npos) << l.listing;
}

}  // namespace
