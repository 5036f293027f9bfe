// Data pointers under banked data (-b) and the large data model: one size, three bytes with the
// bank byte, for sizeof of a pointer type, a pointer object, a returned pointer and the call's
// value; with -i a pointer parameter is the two-byte pointer in page zero.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::Listed;

const std::string source =
    "struct st { int k; };\n"
    "char *f(char *s)\n{\n  return s;\n}\n"
    "main()\n{\n  char c;\n  char *cp;\n  struct st *sp;\n  int n;\n"
    "  n = sizeof(int *);\n"
    "  n = sizeof(struct st *);\n"
    "  n = sizeof(sp);\n"
    "  cp = &c;\n"
    "  cp = f(cp);\n}\n";

TEST(BankedDataPointers, EveryDataPointerTakesThreeBytes) {
  const Listed l = listed_run(source, {"-b"});
  EXPECT_EQ(l.exit_code, 0) << l.out;
  EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
  const struct {
    const char* what;
    std::vector<std::string> lines;
  } cases[] = {
      {"sizeof of the pointer types and a pointer object", {"operand \"3\"", "operand \"3\"", "operand \"3\""}},
      {"the returned pointer keeps its bank byte", {"ld_oper1 mod=0x0a", "load_function_return_value mod=0x07"}},
      {"the call's value is a banked pointer", {"banked_funct_call", "function_return mod=0x0a", "st_oper1 mod=0x0a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
  }
}

// Without banked data a returned pointer and the call's value stay two bytes.
TEST(BankedDataPointers, WithoutBankedDataAReturnedPointerStaysPlain) {
  const Listed l = listed_run(source);
  EXPECT_EQ(l.exit_code, 0) << l.out;
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"2\"", "operand \"2\"", "operand \"2\""})) << l.listing;
  EXPECT_TRUE(has_lines_in_order(l.listing, {"ld_oper1 mod=0x07", "load_function_return_value mod=0x07"})) << l.listing;
  EXPECT_TRUE(has_lines_in_order(l.listing, {"function_call", "function_return mod=0x07"})) << l.listing;
}

// sizeof of a pointer type is the size the model's pointer objects take: three bytes under the
// large data models and under banked data (with -i too, where the objects lie in the banks);
// two with -i under the large data model, whose pointer objects are in page zero, and without
// a model.
TEST(BankedDataPointers, PointerTypesTakeTheSizeOfPointerObjects) {
  const std::string sizes =
      "struct st { int k; };\nmain()\n{\n  int *ip;\n  int n;\n"
      "  n = sizeof(int *);\n  n = sizeof(struct st *);\n  n = sizeof(char *[4]);\n  n = sizeof(ip);\n}\n";
  const struct {
    std::vector<std::string> options;
    const char* pointer;
    const char* four;
  } cases[] = {
      {{"-md"}, "3", "12"}, {{"-ml"}, "3", "12"}, {{"-i", "-b"}, "3", "12"},
      {{"-i", "-md"}, "2", "8"}, {{}, "2", "8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options.empty() ? std::string("no model") : c.options.back());
    const Listed l = listed_run(sizes, c.options);
    EXPECT_EQ(l.exit_code, 0) << l.out;
    const std::string pointer = std::string("operand \"") + c.pointer + "\"";
    EXPECT_TRUE(has_lines_in_order(l.listing, {pointer, pointer, std::string("operand \"") + c.four + "\"", pointer}))
        << l.listing;
  }
}

// With -i under the large data model a data pointer parameter is a two-byte pointer in page
// zero, in a prototype as in a definition: a string literal (its table reached through a bank
// entry) and a page-zero array go to it, as a char pointer and as a pointer to void, as the
// two-byte address, without a mismatch.
TEST(BankedDataPointers, InternalPointerParametersTakeTwoByteAddresses) {
  const std::string calls =
      "int length(char *s);\nchar first(void *v);\nint defined(char *s) { return *s; }\nchar buf[4];\n"
      "main()\n{\n  length(\"hello\");\n  first(buf);\n  first(\"Q\");\n  defined(\"AB\");\n}\n";
  for (const char* model : {"-md", "-ml"}) {
    SCOPED_TRACE(model);
    const Listed l = listed_run(calls, {"-i", model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
    EXPECT_TRUE(has_lines_in_order(
        l.listing, {"operand \"?PLC0\"", "ld_oper1_addr mod=0x02", "function_argument mod=0xf2", "operand \"_length\"",
                    "operand \"_buf\"", "ld_oper1_addr mod=0x02", "function_argument mod=0xf2", "operand \"_first\"",
                    "operand \"?PLC1\"", "ld_oper1_addr mod=0x02", "function_argument mod=0xf2", "operand \"_first\"",
                    "operand \"?PLC2\"", "ld_oper1_addr mod=0x02", "function_argument mod=0xf2",
                    "operand \"_defined\""}))
        << l.listing;
  }
}

// With -i under banked data a pointer parameter declared before its definition is banked as the
// definition makes it, and a returned pointer keeps its bank byte: the same records as without -i.
TEST(BankedDataPointers, InternalDataUnderBankedDataKeepsBankedPointers) {
  const std::string calls = "char arr[4];\nint length(char *s);\nchar *second(void) { return arr + 1; }\n"
                            "main()\n{\n  char *q;\n  length(arr);\n  q = second();\n}\n";
  const Listed l = listed_run(calls, {"-i", "-b"});
  EXPECT_EQ(l.exit_code, 0) << l.out;
  EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
  EXPECT_TRUE(has_lines_in_order(l.listing, {"oper_add mod=0x0a", "operand \"_arr\"", "ld_oper1_addr mod=0x0a",
                                             "function_argument mod=0xfa", "operand \"_length\"",
                                             "function_return mod=0xfa", "st_oper1 mod=0x0a"}))
      << l.listing;
}

// A pointer written near is the dialect's two-byte pointer in every model: under banked data
// too it and the object it points to stay out of the banks, and its storage, sizeof, loads,
// stores and steps are those of a two-byte pointer.
TEST(BankedDataPointers, NearPointersKeepTwoBytesInEveryModel) {
  const std::string near_pointers =
      "near int v;\nnear int *np;\nnear int *tab[2];\nmain()\n{\n  near int *lp;\n  int n;\n"
      "  n = sizeof(np);\n  n = sizeof(lp);\n  n = sizeof(tab);\n  np = &v;\n  lp = np;\n  lp++;\n}\n";
  for (const char* model : {"-b", "-md", "-mc", "-ml", "-ms"}) {
    SCOPED_TRACE(model);
    const Listed l = listed_run(near_pointers, {model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(
        l.listing, {"define_uninit_storage mod=0x02 \"_v\"", "define_uninit_storage mod=0x02 \"_np\"",
                    "uninit_block mod=0x02 \"_tab\" dim=2", "operand \"2\"", "operand \"2\"", "operand \"4\"",
                    "ld_oper1_addr mod=0x02", "st_oper1 mod=0x02", "ld_oper1 mod=0x07", "st_oper1 mod=0x02",
                    "inc mod=0x27"}))
        << l.listing;
    EXPECT_EQ(l.listing.find("banked"), std::string::npos) << l.listing;
  }
}

// A string literal stored in a three-byte pointer (a file-level one, a local, a member) is
// loaded as a banked address, so that the store writes the bank byte of common memory and not
// whatever an earlier value left beside __oper1.
TEST(BankedDataPointers, AStringLiteralStoredInABankedPointerTakesItsBankByte) {
  const struct {
    const char* what;
    const char* statement;
    const char* store;
  } cases[] = {
      {"a file-level pointer", "  gp = \"Ma\";\n", "st_oper1 mod=0x0a"},
      {"a local pointer", "  lp = \"Ma\";\n", "st_oper1 mod=0x0a"},
      {"a member", "  r.name = \"Ma\";\n", "st_oper1_oper2_ind mod=0xea"},
      {"a member through a pointer", "  rp->name = \"Ma\";\n", "st_oper1_oper2_ind mod=0xea"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(std::string("struct rec { int k; const char *name; } r;\nconst char *gp;\n"
                                            "main()\n{\n  const char *lp;\n  struct rec *rp;\n  rp = &r;\n") +
                                    c.statement + "}\n",
                                {"-b"});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"?PLC0\"", "ld_oper1_addr mod=0x0a", c.store}))
        << l.listing;
  }
}

// A string literal passed to a function known by no parameter list, or at a "..." position, goes
// as the banked pointer the function's own parameter is where data pointers take three bytes
// (with the bank byte of common memory), and as the two-byte address it is by default. Large
// data with internal data places the literal in the banks while the function's parameter is a
// plain two-byte pointer: the literal goes as that pointer, without its bank.
TEST(BankedDataPointers, AStringLiteralWithoutAParameterGoesAsABankedPointer) {
  const std::string calls = "int same();\nint count(int n, ...);\n"
                            "main()\n{\n  char w[4];\n  same(w, \"a\");\n  count(1, \"b\");\n}\n";
  const struct {
    std::vector<std::string> options;
    const char* type;
    const char* argument;  // a callee known by no list is near under -i
  } cases[] = {
      {{"-b"}, "mod=0x0a", "mod=0x0a"},
      {{"-b", "-i"}, "mod=0x0a", "mod=0xfa"},
      {{"-md"}, "mod=0x0a", "mod=0x0a"},
      {{"-md", "-i"}, "mod=0x02", "mod=0xf2"},
      {{"-ml", "-i"}, "mod=0x02", "mod=0xf2"},
      {{"-i"}, "mod=0x02", "mod=0xf2"},
      {{}, "mod=0x02", "mod=0x02"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options.empty() ? "default" : c.options[0] + (c.options.size() > 1 ? " " + c.options[1] : ""));
    const Listed l = listed_run(calls, c.options);
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"?PLC0\"", std::string("ld_oper1_addr ") + c.type,
                                               std::string("function_argument ") + c.argument, "operand \"_same\"",
                                               "operand \"?PLC1\"", std::string("ld_oper1_addr ") + c.type,
                                               std::string("function_argument ") + c.argument, "operand \"_count\""}))
        << l.listing;
  }
}

// Where data pointers take three bytes, a near object is not in the banks: its address given to
// a three-byte pointer, or a near pointer's value, is refused, not taken with a made-up bank.
TEST(BankedDataPointers, NearAddressesMeetingBankedPointersAreRefused) {
  const std::string mixed = "near int x;\nnear int *np;\nint *bp;\nmain()\n{\n  bp = &x;\n  bp = np;\n}\n";
  for (const char* model : {"-b", "-md", "-ml"}) {
    SCOPED_TRACE(model);
    const Listed l = listed_run(mixed, {model});
    EXPECT_EQ(l.exit_code, 1) << l.out;
    EXPECT_NE(l.out.find("Line #     6 : Banked/Non-Banked Data Mismatch"), std::string::npos) << l.out;
    EXPECT_NE(l.out.find("Line #     7 : Banked/Non-Banked Data Mismatch"), std::string::npos) << l.out;
  }
}

// A null pointer constant passed to a three-byte pointer parameter takes that pointer's room
// (no register cell), so a char argument after it is pushed where the function reads it; so
// it does where only a prototype is known yet (a plain pointer, or one to banked pointers:
// under large data it went as two bytes).
TEST(BankedDataPointers, ACharAfterANullPointerArgumentIsPushed) {
  const std::string definition = "int tk(char *s, char d)\n{\n  return s ? 1 : d;\n}\n";
  const std::string prototype = "int tk(char *s, char d);\n";
  const std::string inner = "int tk(char * banked *s, char d);\n";
  for (const char* model : {"-b", "-md", "-ml"}) {
    for (const std::string& head : {definition, prototype, inner}) {
      for (const char* null : {"0", "(char *)0"}) {
        SCOPED_TRACE(std::string(model) + " " + null + " after " + head);
        const Listed l = listed_run(head + "main()\n{\n  tk(" + null + ", 44);\n}\n", {model});
        EXPECT_EQ(l.exit_code, 0);
        EXPECT_EQ(l.out, "");
        EXPECT_EQ(l.listing.find("ld_reg_funct_arg_immed"), std::string::npos) << l.listing;
        EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"44\"", "ld_oper1_immed mod=0x01", "function_argument mod=0x01",
                                                   "ld_oper1_immed mod=0x0a", "function_argument mod=0x0a"}))
            << l.listing;
      }
    }
  }
}

// A null pointer constant passed to an array parameter goes as the pointer the parameter is
// (two bytes, or three where the model's are banked), not as one of its elements: the char
// after it is pushed where the function reads it.
TEST(BankedDataPointers, ANullPointerForAnArrayParameterIsThePointer) {
  const std::string program =
      "int arr(char a[], int k, char c)\n{\n  return a ? k : c;\n}\nmain()\n{\n  arr(0, 1, 122);\n}\n";
  for (const auto& [model, pointer] : {std::pair<const char*, const char*>{"-ms", "0x02"}, {"-mc", "0x02"},
                                       {"-i", "0x02"}, {"-b", "0x0a"}, {"-md", "0x0a"}}) {
    SCOPED_TRACE(model);
    const Listed l = listed_run(program, {model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_EQ(l.listing.find("int_oper1_to_char"), std::string::npos) << l.listing;
    EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"122\"", "ld_oper1_immed mod=0x01", "operand \"0\"",
                                               std::string("ld_oper1_immed mod=") + pointer}))
        << l.listing;
  }
}

// The placement rules of near and far objects: the address of a near object given to a
// three-byte pointer is refused, a near array's name goes with the common bank byte; under -i a
// far scalar or initialised far array is refused, a far array without a value lies in its bank.
TEST(BankedDataPointers, NearAndFarObjectsMeetBankedPointersAsTheirPlacementSays) {
  const struct {
    const char* model;
    const char* text;
    const char* message;  // empty: compiled cleanly
  } cases[] = {
      {"-md", "near int n;\nmain()\n{\n  int *p;\n  p = &n;\n  *p = 1;\n}\n", "Banked/Non-Banked Data Mismatch"},
      {"-b", "near int n;\nmain()\n{\n  int *p;\n  p = &n;\n  *p = 1;\n}\n", "Banked/Non-Banked Data Mismatch"},
      {"-md", "near int a[3];\nmain()\n{\n  int *p;\n  p = a;\n  *p = 1;\n}\n", ""},
      {"-b", "near int a[3];\nmain()\n{\n  int *p;\n  p = a;\n  *p = 1;\n}\n", ""},
      {"-i", "far int x;\n", "Internal/External Data Mismatch"},
      {"-i", "far int x = 4;\n", "Internal/External Data Mismatch"},
      {"-i", "far int t[3] = {1, 2, 3};\n", "Internal/External Data Mismatch"},
      {"-i", "far int t[200];\n", ""},
      // So is an initialised table of banked function pointers, but not a constant one.
      {"-i", "int f(int a);\nbanked int (*t[2])(int) = {f, f};\n", "Internal/External Data Mismatch"},
      {"-i", "int f(int a);\nbanked int (* const t[2])(int) = {f, f};\n", ""},
      {"-i", "int f(int a);\ntypedef int (*handler)(int);\nbanked const handler t[2] = {f, f};\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " " + c.text);
    const Listed l = listed_run(c.text, {c.model});
    if (*c.message == '\0') {
      EXPECT_EQ(l.exit_code, 0);
      EXPECT_EQ(l.out, "");
    } else {
      EXPECT_EQ(l.exit_code, 1);
      EXPECT_NE(l.out.find(c.message), std::string::npos) << l.out;
    }
  }
}

}  // namespace

// Under the large data model a structure pointer parameter declared before its definition is
// banked as the definition makes it (a pointer to rows of structures too): the address of a
// banked structure goes to it as three bytes, not as a two-byte pointer that drops the bank.
TEST(BankedDataPointers, LargeDataStructurePointerParametersInPrototypesAreBanked) {
  const std::string calls =
      "struct cell { char c; int v; };\nstruct cell one[3], board[2][3];\nint get(struct cell *c);\n"
      "int rows(struct cell (*r)[3], int n);\nmain()\n{\n  get(&one[1]);\n  rows(board, 2);\n}\n";
  for (const char* model : {"-md", "-ml"}) {
    SCOPED_TRACE(model);
    const Listed l = listed_run(calls, {model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_one\"", "function_argument mod=0x0a", "operand \"_get\"",
                                               "operand \"_board\"", "ld_oper1_addr mod=0x0a",
                                               "function_argument mod=0x0a", "operand \"_rows\""}))
        << l.listing;
  }
}

// Where data pointers take three bytes, a choice between a pointer and 0 is a banked pointer:
// its null is loaded as three bytes and the temporary that holds the choice keeps all three,
// under banked data and under the large data model.
TEST(BankedDataPointers, ChoiceOfAPointerOrNullIsABankedPointer) {
  const std::string choice =
      "struct splitter { char *next; };\nvoid set_next(struct splitter *sp, char *p)\n{\n"
      "  sp->next = *p ? p + 1 : 0;\n}\n";
  for (const char* model : {"-b", "-md", "-ml"}) {
    SCOPED_TRACE(model);
    const Listed l = listed_run(choice, {model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {"label \"?MOT1\"", "operand \"0\"", "ld_oper1_immed mod=0x0a",
                                               "label \"?EOI1\"", "operand \"+0\"", "st_oper1 mod=0x0a"}))
        << l.listing;
  }
}
