// Where pointers of two kinds meet in a program: a banked array, address or pointer given to a
// two-byte pointer is refused where it is assigned, initialised, passed or returned, an address
// of common memory goes as two bytes, declarations of one function must agree on the kinds, a
// typedef of a banked pointer makes a function return one, and a cast widens a plain value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::Listed;

// A banked array or pointer narrowed to a two-byte pointer loses its bank: refused with the
// message of the place of use, under the models whose plain pointers take two bytes.
TEST(PointerKindMeetings, BankedValuesAreNotNarrowed) {
  const struct {
    const char* what;
    std::string source;
    const char* message;
  } cases[] = {
      {"an array name assigned", "banked unsigned char a0[4];\nunsigned char *plain;\nmain()\n{\n  plain = a0;\n}\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"an array name passed",
       "banked unsigned char a0[4];\nvoid put(unsigned char *p, int i, int v);\nmain()\n{\n  put(a0, 2, 9);\n}\n",
       "Line #     5 : Function Argument #1 Banked Mismatch"},
      {"a banked pointer returned", "banked int *bp;\nint *g(void)\n{\n  return bp;\n}\n",
       "Line #     4 : Banked/Non-Banked Data Mismatch"},
      {"an element's address assigned", "banked int b[4];\nmain()\n{\n  int *p;\n  p = &b[1];\n}\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"an array stepped, assigned", "banked int b[4];\nmain()\n{\n  int *p;\n  p = b + 1;\n}\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"an element's address in a local initializer", "banked int b[4];\nmain()\n{\n  int *p = &b[1];\n}\n",
       "Line #     4 : Banked/Non-Banked Data Mismatch"},
      {"an object's address in a file-level initializer", "banked int bx;\nint *p = &bx;\n",
       "Line #     2 : Banked/Non-Banked Data Mismatch"},
      {"an element's address in a file-level initializer", "banked int b[4];\nint *p = &b[1];\n",
       "Line #     2 : Banked/Non-Banked Data Mismatch"},
      {"an address in a table of pointers", "banked int bx;\nint *tab[2] = { 0, &bx };\n",
       "Line #     2 : Banked/Non-Banked Data Mismatch"},
  };
  for (const std::vector<std::string>& model : {std::vector<std::string>{"-ms"}, {"-mc"}, {"-i"}, {"-md", "-i"}}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(model[0] + (model.size() > 1 ? " " + model[1] : "") + ": " + c.what);
      const Listed l = listed_run(c.source, model);
      EXPECT_EQ(l.exit_code, 1) << l.out;
      EXPECT_NE(l.out.find(c.message), std::string::npos) << l.out;
    }
  }
}

// Where data lies in the banks, a near pointer takes no address of banked data, computed or
// written in an initializer.
TEST(PointerKindMeetings, NearPointersTakeNoAddressOfBankedData) {
  const struct {
    const char* what;
    std::string source;
    const char* message;
  } cases[] = {
      {"an element's address assigned", "char buf[4];\nmain()\n{\n  near char *np;\n  np = &buf[1];\n}\n",
       "Line #     5 : Banked/Non-Banked Data Mismatch"},
      {"an element's address in a file-level initializer", "char buf[4];\nnear char *np = &buf[1];\n",
       "Line #     2 : Banked/Non-Banked Data Mismatch"},
  };
  for (const char* model : {"-md", "-b", "-ml"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(model) + ": " + c.what);
      const Listed l = listed_run(c.source, {model});
      EXPECT_EQ(l.exit_code, 1) << l.out;
      EXPECT_NE(l.out.find(c.message), std::string::npos) << l.out;
    }
  }
}

// An address that lies in common memory goes to a two-byte pointer as its two bytes, whatever
// bank mark its computation left on it: a plain member of a banked structure stepped, a string,
// internal data in page zero, a constant object in the constant area, a function cast to a data
// pointer.
TEST(PointerKindMeetings, AddressesOfCommonMemoryGoAsTwoBytes) {
  using runs = std::vector<std::vector<std::string>>;
  const struct {
    const char* what;
    runs options;
    std::string source;
  } cases[] = {
      {"a plain member of a banked structure, stepped", runs{{"-ms"}, {"-mc"}, {"-i"}},
       "struct s { char *p; int k; };\nbanked struct s x;\nmain()\n{\n  char *q;\n  q = x.p + 3;\n  q = x.p;\n}\n"},
      {"a string in a file-level initializer", runs{{"-ms"}, {"-md"}, {"-b"}},
       "near char *np = \"ab\";\nchar *p = \"cd\" + 1;\n"},
      {"internal data stepped", runs{{"-md", "-i"}, {"-ml", "-i"}},
       "char buf[8];\nmain()\n{\n  char *end;\n  end = buf + 4;\n}\n"},
      {"a constant object's address", runs{{"-md", "-i"}},
       "const int neg = -300;\nconst int ctab[3] = {1, 2, 3};\n"
       "main()\n{\n  const int *q;\n  q = &neg;\n  q = ctab + 1;\n}\n"},
      {"a function cast to a void pointer", runs{{"-md", "-i"}},
       "void *saved;\nint twice(int x)\n{\n  return x * 2;\n}\nmain()\n{\n  saved = (void *)twice;\n}\n"},
  };
  for (const auto& c : cases) {
    for (const std::vector<std::string>& options : c.options) {
      SCOPED_TRACE(options[0] + (options.size() > 1 ? " " + options[1] : "") + ": " + c.what);
      const Listed l = listed_run(c.source, options);
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
    }
  }
}

// A function whose type is a typedef of a banked data pointer returns that pointer whole, as
// three bytes, and the call reads three; the word makes no banked function. A pointer to a
// structure the same way.
TEST(PointerKindMeetings, ATypedefOfABankedPointerIsReturnedWhole) {
  const std::string sources[] = {
      "typedef banked char *bstr;\nbanked char t[4];\nbstr at(int i);\nbstr at(int i)\n{\n  return t + i;\n}\n"
      "main()\n{\n  bstr p;\n  p = at(1);\n}\n",
      "struct nd { int k; char c; };\ntypedef banked struct nd *bstr;\nbanked struct nd t[4];\nbstr at(int i);\n"
      "bstr at(int i)\n{\n  return t + i;\n}\nmain()\n{\n  bstr p;\n  p = at(1);\n}\n",
  };
  for (const std::string& source : sources)
  for (const std::vector<std::string>& model : {std::vector<std::string>{"-ms"}, {"-mc"}, {"-i"}, {"-md", "-i"}}) {
    SCOPED_TRACE(model[0] + (model.size() > 1 ? " " + model[1] : "") + ": " + source.substr(0, 12));
    const Listed l = listed_run(source, model);
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {"oper_add mod=0x0a", "function_exit mod=0x02 \"?LSC0\" \"?TSC0\""}))
        << l.listing;
    // (Under -i the function is a near one: the high nibble says so.)
    const bool near = model.back() == "-i";
    EXPECT_TRUE(has_lines_in_order(l.listing, {near ? "function_return mod=0xfa" : "function_return mod=0x0a",
                                               "st_oper1 mod=0x0a"}))
        << l.listing;
    // Where code is not banked the call is a plain one.
    if (model[0] != "-mc") {
      EXPECT_EQ(l.listing.find("banked_funct_call"), std::string::npos) << l.listing;
    }
  }
}

// An explicit cast widens a two-byte pointer's value with the common bank byte (a byte 0 under
// the address) into a three-byte temporary; the assignment then takes it as it is.
TEST(PointerKindMeetings, CastToABankedPointerWidensAPlainValue) {
  const Listed l = listed_run("char *p;\nbanked char *bp;\nmain()\n{\n  bp = (banked char *)p;\n}\n");
  EXPECT_EQ(l.exit_code, 0) << l.out;
  EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
  EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_p\"", "ld_oper1 mod=0x07", "st_oper1 mod=0x0a"}))
      << l.listing;
}

// Two declarations of one function must agree: a parameter's kind, and whether the function
// is banked once it has been called.
TEST(PointerKindMeetings, DeclarationsOfAFunctionAgreeOnKinds) {
  const struct {
    const char* what;
    std::vector<std::string> models;  // where the two declarations give different kinds
    std::string source;
    const char* message;
  } cases[] = {
      {"a plain parameter defined banked", {"-ms", "-mc", "-i"},
       "int g(char *p, int k);\nint g(banked char *p, int k)\n{\n  return k;\n}\n",
       "Line #     2 : Redefinition of Symbol -> g"},
      {"a banked parameter defined plain", {"-ms", "-mc", "-i"},
       "int g(banked char *p, int k);\nint g(char *p, int k)\n{\n  return k;\n}\n",
       "Line #     2 : Redefinition of Symbol -> g"},
      {"a plain function called, then defined banked", {"-ms", "-md", "-i"},
       "int f2(int a);\nmain()\n{\n  f2(1);\n}\nbanked int f2(int a)\n{\n  return a + 2;\n}\n",
       "Line #     6 : Redefinition of Symbol -> f2"},
  };
  for (const auto& c : cases) {
    for (const std::string& model : c.models) {
      SCOPED_TRACE(model + ": " + c.what);
      const Listed l = listed_run(c.source, {model});
      EXPECT_EQ(l.exit_code, 1) << l.out;
      EXPECT_NE(l.out.find(c.message), std::string::npos) << l.out;
    }
  }
  // Declared plain but defined banked before any call: the calls after it are banked ones.
  const Listed l = listed_run("int f2(int a);\nbanked int f2(int a)\n{\n  return a + 2;\n}\n");
  EXPECT_EQ(l.exit_code, 0) << l.out;
}

}  // namespace
