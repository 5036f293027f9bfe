// A conditional between the null pointer constant and a function (or a pointer to function)
// where code is banked: the choice is a three-byte code pointer, its null three bytes too. A null
// cast to a pointer is a whole pointer in every model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::Listed;

const std::string head =
    "int sq(int x) { return x * x; }\nint (*table[2])(int) = { sq, sq };\nint (*fp)(int);\n";

TEST(BankedCodeChoices, ANullAgainstABankedFunctionIsThreeBytes) {
  const struct {
    const char* what;
    const char* statement;
    std::vector<std::string> lines;
  } cases[] = {
      // The true value's int 0 gives way to a three-byte 0 where the two values meet.
      {"the null first", "  fp = c ? 0 : sq;\n",
       {"label \"?TER1\"", "ld_oper1_immed mod=0x0a", "jump \"?EOI1\"", "ld_oper1_addr mod=0x07",
        "st_oper1 mod=0x07"}},
      {"the null second", "  fp = c ? sq : 0;\n",
       {"ld_oper1_addr mod=0x07", "label \"?MOT1\"", "ld_oper1_immed mod=0x0a", "label \"?EOI1\""}},
      {"an element of a table of pointers to function", "  fp = c < 0 ? 0 : table[c];\n",
       {"label \"?TER1\"", "ld_oper1_immed mod=0x0a", "label \"?MOT1\""}},
  };
  for (const char* model : {"-mc", "-ml"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(model) + ": " + c.what);
      const Listed l = listed_run(head + "main()\n{\n  int c;\n  c = 1;\n" + c.statement + "}\n", {model});
      EXPECT_EQ(l.exit_code, 0);
      EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
      EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
    }
  }
}

// A null cast to a pointer ("(void *)0") is loaded as the pointer it names (not by the type it
// points to): two bytes by default, and three beside a three-byte code pointer, where the two
// values meet, with no refusal. Where data pointers are banked (-b) a constant pointer is banked.
TEST(BankedCodeChoices, ANullCastToAPointerIsAWholePointer) {
  const std::string input = head +
                            "char buf[2];\nchar *p;\nmain()\n{\n  int c;\n  c = 1;\n  fp = c ? (void *)0 : fp;\n"
                            "  fp = c ? fp : (void *)0;\n  p = c ? (char *)0 : buf;\n}\n";
  const struct {
    const char* model;
    std::vector<std::string> lines;
  } cases[] = {
      {nullptr,
       {"label \"?PLC0\"", "ld_oper1_immed mod=0x02", "jump \"?TER1\"", "label \"?MOT3\"", "ld_oper1_immed mod=0x02",
        "label \"?EOI3\"", "label \"?PLC2\"", "ld_oper1_immed mod=0x02", "jump \"?TER5\""}},
      {"-mc",
       {"label \"?TER1\"", "ld_oper1_immed mod=0x0a", "jump \"?EOI1\"", "label \"?MOT3\"", "ld_oper1_immed mod=0x0a",
        "label \"?EOI3\"", "label \"?PLC2\"", "ld_oper1_immed mod=0x02", "jump \"?TER5\""}},
      {"-ml",
       {"label \"?TER1\"", "ld_oper1_immed mod=0x0a", "jump \"?EOI1\"", "label \"?MOT3\"", "ld_oper1_immed mod=0x0a",
        "label \"?EOI3\"", "label \"?PLC2\"", "ld_oper1_immed mod=0x0a", "jump \"?TER5\""}},
      {"-b",
       {"label \"?TER1\"", "ld_oper1_immed mod=0x0a", "jump \"?EOI1\"", "label \"?MOT3\"", "ld_oper1_immed mod=0x0a",
        "label \"?EOI3\"", "label \"?PLC2\"", "ld_oper1_immed mod=0x0a", "jump \"?TER5\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model != nullptr ? c.model : "(default)");
    std::vector<std::string> options;
    if (c.model != nullptr) options.push_back(c.model);
    const Listed l = listed_run(input, options);
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
  }
}

// A function that returns a three-byte code pointer returns a constant (0, NULL or a cast 0)
// with its bank byte, not as a two-byte number.
TEST(BankedCodeChoices, ANullReturnedAsABankedCodePointerIsThreeBytes) {
  const char* const returns[] = {"return 0;", "return (void *)0;", "return (int (*)(int))0;"};
  for (const char* model : {"-mc", "-ml", "-b"}) {
    for (const char* r : returns) {
      SCOPED_TRACE(std::string(model) + ": " + r);
      const Listed l = listed_run(std::string("int (*none(void))(int) { ") + r + " }\n", {model});
      EXPECT_EQ(l.exit_code, 0);
      EXPECT_EQ(l.out, "");
      EXPECT_TRUE(has_lines_in_order(l.listing, {"ld_oper1_immed mod=0x0a", "load_function_return_value mod=0x07"}))
          << l.listing;
    }
  }
}

}  // namespace
