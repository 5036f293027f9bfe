// End-to-end tests of declarations at file level: the storage records of each kind of object,
// the export records, and the messages of the declarators and the data definitions.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "parser/tests/vccpa_run_fixture.h"
#include "tools/testkit/testkit.h"

namespace {

using testkit::hex_bytes;

using Result = vccpa_testing::RunResult;

class vccpaDeclarations : public vccpa_testing::VccpaRun {};

using Case = vccpa_testing::RecordCase;

TEST_F(vccpaDeclarations, StorageAndExportRecords) {
  const Case cases[] = {
      {"one uninitialised int", "int x;\n", {}, "02 39 02 3F 5F 78 00 00 51 0A 00 00 55 5F 78 00 00 CF"},
      {"two-dimensional char array", "char buf[10][4];\n", {},
       "01 39 01 3C 5F 62 75 66 00 00 F0 0A 00 00 00 00 F0 04 00 00 00 00 B8 00 51 0A 00 00 55 5F 62 75 66 00 00 CF"},
      {"mixed declarations in bucket order",
       "int n = 0x10;\nconst char c = 65;\nstatic int s;\nextern int e;\n", {},
       "02 3E 5F 6E 00 31 36 00 01 3D 5F 63 00 36 35 00 02 39 02 3F 5F 73 00 00 51 0A 00 00 55 5F 63 00"
       "00 57 5F 65 00 00 55 5F 6E 00 00 CF"},
      {"banked by default", "int x;\n", {"-b"}, "02 39 02 C9 5F 78 00 00 51 0A 00 00 55 5F 78 00 00 CF"},
      {"far declares a banked int", "far int x;\n", {}, "02 39 02 C9 5F 78 00 00 51 0A 00 00 55 5F 78 00 00 CF"},
      {"array in user section 3", "user_3 int a[2];\n", {},
       "02 39 00 BE 02 73 5F 61 00 00 F0 02 00 00 00 00 B8 00 51 0A 00 00 55 5F 61 00 00 CF"},
      {"scalar in user section 3", "user_3 int v = 5;\n", {},
       "00 BE 02 53 5F 76 00 35 00 00 51 0A 00 00 55 5F 76 00 00 CF"},
      {"model d: const excepted from banking when initialised", "const int y = 1;\nconst int z;\n", {"-md"},
       "02 3D 5F 79 00 31 00 02 39 02 CE 5F 7A 00 00 51 0A 00 00 55 5F 79 00 00 55 5F 7A 00 00 CF"},
      {"model d: a pointer to const data is a banked three-byte variable", "const char *cp;\n", {"-md"},
       "02 39 0A C9 5F 63 70 00 00 51 0A 00 00 55 5F 63 70 00 00 CF"},
      // The address of a whole array steps by the array: "&buf + 2" is two arrays past "buf", "_buf+8".
      {"pointer initialised with an address and an offset", "char buf[4];\nchar *p = &buf + 2;\n", {},
       "01 39 01 3C 5F 62 75 66 00 00 F0 04 00 00 00 00 B8 02 3E 5F 70 00 5F 62 75 66 2B 38 00"
       "00 51 0A 00 00 55 5F 62 75 66 00 00 55 5F 70 00 00 CF"},
      // (Two whole arrays past "buf" again: "_buf+8".)
      {"const pointer under -i: a whole address", "char buf[4];\nconst char *p = &buf+2;\n", {"-i"},
       "01 39 01 3C 5F 62 75 66 00 00 F0 04 00 00 00 00 B8 02 3D 5F 70 00 5F 62 75 66 2B 38 00"
       "00 51 0A 00 00 55 5F 62 75 66 00 00 55 5F 70 00 00 CF"},
      {"pointer initialised with a zero constant", "char *p = 0x10;\nchar *q = 0;\n", {},
       "02 3E 5F 70 00 30 31 36 00 02 3E 5F 71 00 30 30 00 00 51 0A 00 00 55 5F 70 00 00 55 5F 71 00 00 CF"},
      {"function pointer initialised with a function", "int main();\nint (*fp)() = main;\n", {},
       "02 3E 5F 66 70 00 5F 6D 61 69 6E 00 00 51 0A 00 00 55 5F 66 70 00 00 56 5F 6D 61 69 6E 00 00 CF"},
      {"a user section named by .sname",
       ".optimize off\n.sname user_section_12 fastram,PAGE0\nuser_12 int v = 5;\n.macstart 1234,5\n.macend 1234,9\n"
       ".asm\n  lda #1\n  .byte 1\n.endasm\n",
       {},
       "00 B9 00 AA 00 BE 00 8C 66 61 73 74 72 61 6D 00 01 00 BE 02 5C 5F 76 00 35 00"
       "00 BE 00 94 09 09 2E 63 5F 73 74 61 72 74 20 20 30 34 64 32 68 2C 35 0A 00"
       "00 BE 00 95 09 09 2E 63 5F 65 6E 64 09 30 34 64 32 68 2C 39 0A 00 00 BA"
       "00 BA 00 51 09 09 6C 64 61 20 23 31 0A 00 00 BA 00 51 09 09 2E 62 79 74 65 20 31 0A 00 00 BA"
       "00 51 0A 00 00 55 5F 76 00 00 CF"},
      {"a prototype alone writes nothing", "int g(int, char *);\n", {}, "00 51 0A 00 00 CF"},
      {"each declarator of a list keeps its own initializer", "int a = 1, b = 2;\n", {},
       "02 3E 5F 61 00 31 00 02 3E 5F 62 00 32 00 00 51 0A 00 00 55 5F 61 00 00 55 5F 62 00 00 CF"},
      {"a constant expression as value", "long l = 1 << 4 | 3;\n", {},
       "03 3E 5F 6C 00 31 39 00 00 51 0A 00 00 55 5F 6C 00 00 CF"},
      {"a negative value is printed signed", "int m = 0 - 1;\n", {},
       "02 3E 5F 6D 00 2D 31 00 00 51 0A 00 00 55 5F 6D 00 00 CF"},
      {"a floating value is kept as text", "float f = 1.5;\n", {},
       "04 3E 5F 66 00 31 2E 35 20 00 00 51 0A 00 00 55 5F 66 00 00 CF"},
      {"extern internal data is declared at the end under -i", "extern int e;\n", {"-i"},
       "00 51 0A 00 00 BD 5F 65 00 00 CF"},
      {"ten dimensions", "char d[1][1][1][1][1][1][1][1][1][2];\n", {},
       "01 39 01 3C 5F 64 00 00 F0 01 00 00 00 00 F0 01 00 00 00 00 F0 01 00 00 00 00 F0 01 00 00 00"
       "00 F0 01 00 00 00 00 F0 01 00 00 00 00 F0 01 00 00 00 00 F0 01 00 00 00 00 F0 01 00 00 00 00 F0 02 00 00 00"
       "00 B8 00 51 0A 00 00 55 5F 64 00 00 CF"},
      {"an extern declaration then the definition", "extern int x;\nint x;\n", {},
       "02 39 02 3F 5F 78 00 00 51 0A 00 00 55 5F 78 00 00 CF"},
      {"a dimension from a constant expression", "char b[2 * 3 + 1];\n", {},
       "01 39 01 3C 5F 62 00 00 F0 07 00 00 00 00 B8 00 51 0A 00 00 55 5F 62 00 00 CF"},
      {"a name longer than 32 characters is cut", "int " + std::string(40, 'n') + ";\n", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string hex = c.par_hex;
    if (std::string(c.what) == "a name longer than 32 characters is cut") {
      std::string n;
      for (int i = 0; i < 31; ++i) n += " 6E";
      hex = "02 39 02 3F 5F" + n + " 00 00 51 0A 00 00 55 5F" + n + " 00 00 CF";
    }
    const Result r = run(c.input, c.options);
    EXPECT_EQ(r.run.out, "");
    EXPECT_EQ(r.run.exit_code, 0);
    ASSERT_TRUE(r.par_exists);
    EXPECT_TRUE(testkit::same_bytes(r.par, hex_bytes(hex)));
  }
}

// Internal data: a pointer object is a whole two-byte address wherever it lives, const data
// keeps its own type, and an extern declaration the file then defines stays defined here.
TEST_F(vccpaDeclarations, InternalDataHasPlainPointersAndTypes) {
  const std::string end = " 00 51 0A 00";
  const Case cases[] = {
      {"a pointer object", "char *gp;\n", {"-i"}, "02 39 02 3F 5F 67 70 00" + end + " 00 55 5F 67 70 00 00 CF"},
      {"a near pointer without -i", "near char *np;\n", {}, "02 39 02 3F 5F 6E 70 00" + end + " 00 55 5F 6E 70 00 00 CF"},
      {"an array of pointers", "int *a[2];\n", {"-i"},
       "02 39 02 3C 5F 61 00 00 F0 02 00 00 00 00 B8" + end + " 00 55 5F 61 00 00 CF"},
      {"a pointer initialised with an address", "char c;\nchar *p = &c;\n", {"-i"},
       "01 39 01 3F 5F 63 00 02 3E 5F 70 00 5F 63 00" + end + " 00 55 5F 63 00 00 55 5F 70 00 00 CF"},
      {"a const int", "const int k = 5;\n", {"-i"}, "02 3D 5F 6B 00 35 00" + end + " 00 55 5F 6B 00 00 CF"},
      {"a const char array", "const char t[3];\n", {"-i"},
       "01 39 01 3A 5F 74 00 00 F0 03 00 00 00 00 B8" + end + " 00 55 5F 74 00 00 CF"},
      {"extern, then defined", "extern int later;\nint later = 9;\n", {"-i"},
       "02 3E 5F 6C 61 74 65 72 00 39 00" + end + " 00 55 5F 6C 61 74 65 72 00 00 CF"},
  };
  expect_records(cases);
}

// A pointer object of a user section named with BANK lies in a bank and is moved by the banked
// routines, three bytes: its records have the banked pointer type (0x0A) under every model that
// leaves it in its section; a section without the attribute keeps the model's two bytes.
TEST_F(vccpaDeclarations, PointersOfABankedUserSectionTakeThreeBytes) {
  const std::string banked_section = ".sname user_section_4 b,BANK\n";
  const std::string named = "00 BE 00 84 62 00 02 ";
  const std::string end = " 00 51 0A 00";
  const Case cases[] = {
      {"a pointer", banked_section + "user_4 char *bp;\n", {},
       named + "02 39 00 BE 0A 64 5F 62 70 00" + end + " 00 55 5F 62 70 00 00 CF"},
      {"a pointer under -i", banked_section + "user_4 char *bp;\n", {"-i"},
       named + "02 39 00 BE 0A 64 5F 62 70 00" + end + " 00 55 5F 62 70 00 00 CF"},
      {"a pointer with a value", banked_section + "user_4 char *ip = 0;\n", {"-mc"},
       named + "00 BE 0A 54 5F 69 70 00 30 30 00" + end + " 00 55 5F 69 70 00 00 CF"},
      {"an array of pointers", banked_section + "user_4 int *a[2];\n", {},
       named + "0A 39 00 BE 0A 74 5F 61 00 00 F0 02 00 00 00 00 B8" + end + " 00 55 5F 61 00 00 CF"},
      // A structure pointer too (its record is a block of the pointer's type).
      {"a structure pointer", banked_section + "struct s { int a; };\nuser_4 struct s *sp;\n", {},
       named + "00 BE 0A 74 5F 73 70 00 00 B8 00 55 5F 73 70 00" + end + " 00 CF"},
      {"a structure pointer under -i", banked_section + "struct s { int a; };\nuser_4 struct s *sp;\n", {"-i"},
       named + "00 BE 0A 74 5F 73 70 00 00 B8 00 55 5F 73 70 00" + end + " 00 CF"},
      {"a pointer of a plain section", ".sname user_section_3 p\nuser_3 char *q;\n", {},
       "00 BE 00 83 70 00 00 02 39 00 BE 02 63 5F 71 00" + end + " 00 55 5F 71 00 00 CF"},
  };
  expect_records(cases);
}

// A constant object of a user section named with BANK lies in that section, where its bank
// entry is, as the section's other objects do (its uses reach it through that entry): its
// records are the section's (0xBE, family + 4), not the constant area's (0x3D, 0x3A), and
// under -md a constant scalar with a value there is banked as a plain one is, not kept in the
// constant area. A section without the attribute leaves a constant in the constant area.
TEST_F(vccpaDeclarations, ConstantObjectsOfABankedUserSectionLieInIt) {
  const std::string banked_section = ".sname user_section_4 b,BANK\n";
  const std::string named = "00 BE 00 84 62 00 02 ";
  const std::string end = " 00 51 0A 00";
  const Case cases[] = {
      {"a scalar with a value", banked_section + "user_4 const int k = 5;\n", {},
       named + "00 BE 02 54 5F 6B 00 35 00" + end + " 00 55 5F 6B 00 00 CF"},
      {"a scalar with a value under -md", banked_section + "user_4 const int k = 5;\n", {"-md"},
       named + "02 C8 5F 6B 00 35 00" + end + " 00 55 5F 6B 00 00 CF"},
      {"a string", banked_section + "user_4 const char t[2] = \"a\";\n", {},
       named + "01 39 00 BE 01 54 5F 74 00 22 61 22 2C 30 00" + end + " 00 55 5F 74 00 00 CF"},
      {"an array without values under -i", banked_section + "user_4 const int w[2];\n", {"-i"},
       named + "02 39 00 BE 02 74 5F 77 00 00 F0 02 00 00 00 00 B8" + end + " 00 55 5F 77 00 00 CF"},
      {"a pointer to constants", banked_section + "user_4 const char *cp;\n", {},
       named + "02 39 00 BE 0A 64 5F 63 70 00" + end + " 00 55 5F 63 70 00 00 CF"},
      {"a scalar of a plain section", ".sname user_section_3 p\nuser_3 const int k = 5;\n", {},
       "00 BE 00 83 70 00 00 02 3D 5F 6B 00 35 00" + end + " 00 55 5F 6B 00 00 CF"},
  };
  expect_records(cases);
}

// A string is never internal data: under -i the strings a table of pointers or a pointer is
// set to are written as constants (0x3D), not into the page-zero data (0x3E); without -i they
// stay initialised data.
TEST_F(vccpaDeclarations, InternalDataKeepsStringsPlain) {
  const struct {
    const char* what;
    const char* input;
    std::vector<std::string> options;
    const char* record;  // the string's storage word and label
  } cases[] = {
      {"a table of pointers", "char *t[] = {\"ab\"};\n", {"-i"}, "01 3D 3F 50 54 53 31 00"},
      {"a pointer", "char *p = \"ab\";\n", {"-i"}, "01 3D 5F 5F 5F 53 54 50"},
      {"a table of pointers without -i", "char *t[] = {\"ab\"};\n", {}, "01 3E 3F 50 54 53 31 00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Result r = run(c.input, c.options);
    EXPECT_EQ(r.run.exit_code, 0) << r.run.out;
    ASSERT_TRUE(r.par_exists);
    const std::string record = hex_bytes(c.record);
    EXPECT_NE(r.par.find(record), std::string::npos) << c.record;
  }
}

// A section named with PAGE0 holds its objects only: the strings its pointers are set to lie
// with the other strings (initialised data, the constants under -i, with a bank entry of their
// own for a banked pointer); a section without the attribute keeps them (0x53: section 3).
TEST_F(vccpaDeclarations, PageZeroSectionsKeepNoStrings) {
  const std::string page_zero = ".sname user_section_5 z,PAGE0\n";
  const struct {
    const char* what;
    std::string input;
    std::vector<std::string> options;
    const char* record;  // the string's record word and label
  } cases[] = {
      {"a pointer", page_zero + "user_5 char *s = \"ab\";\n", {}, "01 3E 5F 5F 5F 53 54 50 30 00"},
      {"a pointer under -i", page_zero + "user_5 char *s = \"ab\";\n", {"-i"}, "01 3D 5F 5F 5F 53 54 50 30 00"},
      {"a table of pointers", page_zero + "user_5 char *t[] = {\"cd\"};\n", {}, "01 3E 3F 50 54 53 31 00"},
      {"a banked pointer", page_zero + "user_5 banked char *b = \"ef\";\n", {}, "01 C8 5F 5F 5F 53 54 50 30 00"},
      {"a pointer of a plain section", ".sname user_section_3 w\nuser_3 char *s = \"ab\";\n", {},
       "00 BE 01 53 5F 5F 5F 53 54 50 30 00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Result r = run(c.input, c.options);
    EXPECT_EQ(r.run.exit_code, 0) << r.run.out;
    ASSERT_TRUE(r.par_exists);
    EXPECT_NE(r.par.find(hex_bytes(c.record)), std::string::npos) << c.record;
  }
}

// Under -i a pointer in page zero and a plain one (const, or a string) hold the same whole
// address: they are assigned, compared and subtracted without a message; a banked one still
// differs.
TEST_F(vccpaDeclarations, InternalAndPlainPointersMeet) {
  const struct {
    const char* what;
    const char* input;
    const char* out;
  } cases[] = {
      {"assigned", "const char *s;\nchar *p;\nint f() { p = s; s = p; return 0; }\n", ""},
      {"compared and subtracted", "const char *s;\nchar *p;\nint f() { if (p == s) return 1; return p - s; }\n", ""},
      {"a string stored", "char *p;\nint f() { p = \"ab\"; return *p; }\n", ""},
      {"stepped by an internal int", "int n;\nint f(const char *s) { s += n; return *s; }\n", ""},
      {"an internal object of a const structure", "const struct s { int a; };\nstruct s x;\nint f() { return x.a; }\n",
       ""},
      {"a pointer to a structure defined later", "struct d;\nstruct d *cur;\nstruct d { int a; };\nint f() { return cur->a; }\n",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Result r = run(c.input, {"-i"});
    EXPECT_EQ(r.run.out, c.out);
    EXPECT_EQ(r.run.exit_code, 0);
  }
  const Result banked = run("banked int *b;\nint *q;\nint f() { b = q; return 0; }\n", {"-i"});
  EXPECT_NE(banked.run.out.find("Banked/Non-Banked Data Mismatch"), std::string::npos) << banked.run.out;
}

// Under -i an initializer of pointer elements, strings or addresses, writes whole addresses.
TEST_F(vccpaDeclarations, InternalPointerTablesHoldWholeAddresses) {
  const char* inputs[] = {"static char *lines[3] = {\"load\", \"list\", 0};\n", "int x;\nint *t[2] = {&x, 0};\n",
                          "char *s = \"ab\";\n"};
  for (const char* input : inputs) {
    SCOPED_TRACE(input);
    const Result r = run(input, {"-i"});
    EXPECT_EQ(r.run.out, "");
    ASSERT_TRUE(r.par_exists);
    EXPECT_EQ(r.par.find(".low."), std::string::npos);
  }
}

// An internal structure's bit fields take the plain units: no message, and the members follow.
TEST_F(vccpaDeclarations, InternalStructureTakesBitFields) {
  const Result r = run("struct f { unsigned a : 3; unsigned b : 5; int n; };\nstruct f v;\nint g() { return v.n; }\n",
                       {"-i"});
  EXPECT_EQ(r.run.out, "");
  EXPECT_EQ(r.run.exit_code, 0);
  EXPECT_TRUE(r.par_exists);
}

// C's tentative definitions: a file-level object declared more than once has one storage
// definition, the initialised one when a declaration has an initializer, wherever it stands; an
// extern declaration of a defined object (in a block too) leaves it defined.
TEST_F(vccpaDeclarations, RepeatedDefinitionsGiveOneStorage) {
  const std::string end = " 00 51 0A 00";
  const Case cases[] = {
      {"initialised in the same declaration", "int x, x = 3;\n", {}, "02 3E 5F 78 00 33 00" + end + " 00 55 5F 78 00 00 CF"},
      {"twice without initializer", "int count; int count;\n", {},
       "02 39 02 3F 5F 63 6F 75 6E 74 00" + end + " 00 55 5F 63 6F 75 6E 74 00 00 CF"},
      {"initialised two declarations later", "int x;\nint y;\nint x = 4;\n", {},
       "02 39 02 3F 5F 79 00 02 3E 5F 78 00 34 00" + end + " 00 55 5F 78 00 00 55 5F 79 00 00 CF"},
      {"initialised first", "int x = 1; int x;\n", {}, "02 3E 5F 78 00 31 00" + end + " 00 55 5F 78 00 00 CF"},
      {"static, initialised later", "static int s; static int s = 5;\n", {}, "02 3E 5F 73 00 35 00" + end + " 00 CF"},
      {"declared extern after its definition", "int x; extern int x;\n", {},
       "02 39 02 3F 5F 78 00" + end + " 00 55 5F 78 00 00 CF"},
  };
  expect_records(cases, ".filename t.c\n");
  {
    SCOPED_TRACE("'x =' inside a string is no initializer of x");
    const Result r = run(".filename t.c\nint x;\nchar *s = \"x = 1\";\n");
    EXPECT_EQ(r.run.out, "");
    ASSERT_TRUE(r.par_exists);
    EXPECT_TRUE(r.par.starts_with(hex_bytes("02 39 02 3F 5F 78 00")));
  }
  {
    SCOPED_TRACE("an extern declaration in a block, before the definition");
    const Result r = run(".filename t.c\nint f() { extern int x; x = 1; return x; }\nint x;\n");
    EXPECT_EQ(r.run.out, "");
    ASSERT_TRUE(r.par_exists);
    // No external_data record (00 57) names _x; one global record does.
    EXPECT_EQ(r.par.find(hex_bytes("00 57 5F 78 00")), std::string::npos);
    EXPECT_NE(r.par.find(hex_bytes("00 55 5F 78 00")), std::string::npos);
  }
}

struct ErrorCase {
  const char* what;
  std::string input;
  std::string out;  // after the header of line 1
};

TEST_F(vccpaDeclarations, Messages) {
  const std::string head = "t.c : Line #     1 : ";
  const ErrorCase cases[] = {
      {"initialised extern", "extern int e = 1;\n", "Can't Initialize an External\n"},
      {"same name, other type", "int a; char a;\n", "Redefinition of Symbol -> a\n"},
      {"function declared over an object", "int a; int a();\n", "Redefinition of Symbol -> a\n"},
      {"function declared with another return type", "int f(); char f();\n",
       "Redefinition of Function Return Value Type\n"},
      {"reserved word as a name", "int while;\n", "Illegal Use of Reserved Keyword -> while\n"},
      {"eleventh dimension", "char d[1][1][1][1][1][1][1][1][1][1][1];\n", "Maximum Dimension Count Exceeded\n"},
      {"missing bracket", "char d[4;\n", "Missing Bracket\n"},
      {"missing semicolon", "int x y;\n", "Missing Semi-Colon\n"},
      // (int (fp)(); is a function fp, as in C.)
      {"function pointer without its star", "int (&fp)();\n", "Syntax Error\n"},
      {"function pointer initialised with an unknown name", "int (*fp)() = nothing;\n", "Undefined Symbol -> nothing\n"},
      {"function pointer initialised with data", "int d; int (*fp)() = d;\n", "Initialization Value Not a Function\n"},
      {"empty inner dimension of an extern array", "extern char d[2][];\n", "Illegal Null Dimension\n"},
      {"banked and internal data", "banked int x;\n", "Internal/External Data Mismatch\n"},
      {"unknown name in a dimension", "char d[n];\n", "Undefined Symbol -> n\n"},
      {"two initialised definitions", "int x = 1; int x = 2;\n", "Multiple Defined Symbol -> x\n"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Result r = run(".filename t.c\n" + c.input, std::string(c.what) == "banked and internal data"
                                                         ? std::vector<std::string>{"-i"}
                                                         : std::vector<std::string>{});
    EXPECT_EQ(r.run.out.substr(0, head.size() + c.out.size()), head + c.out);
    EXPECT_EQ(r.run.exit_code, 1);
    EXPECT_FALSE(r.par_exists);
  }
}

// A function declared twice must be declared alike: the parameters' types, their signs, the
// shapes of function-pointer parameters and the sign of the value, in either order of the
// declaration and the definition. The same declaration repeated, an empty "()" and old-style
// definitions are no conflict.
TEST_F(vccpaDeclarations, ConflictingFunctionDeclarations) {
  struct Conflict {
    const char* what;
    std::string input;
    std::string message;
  };
  const Conflict conflicts[] = {
      {"a prototype after the definition", "int f(int a, int b) { return a + b; }\nint f(int);\n",
       "Redefinition of Symbol -> f"},
      {"a prototype after the definition, a type changed", "int f(int a) { return a; }\nint f(long);\n",
       "Redefinition of Symbol -> f"},
      {"two prototypes", "int f(int);\nint f(long);\n", "Redefinition of Symbol -> f"},
      {"(void), then a parameter", "int f(void);\nint f(int a) { return a; }\n", "Redefinition of Symbol -> f"},
      {"a parameter, then (void)", "int f(int);\nint f(void) { return 0; }\n", "Redefinition of Symbol -> f"},
      {"an unsigned value, then a signed one", "unsigned u1(void);\nint u1(void) { return 1; }\n",
       "Redefinition of Symbol -> u1"},
      {"a signed value, then an unsigned one", "int u2(void);\nunsigned u2(void) { return 1; }\n",
       "Redefinition of Symbol -> u2"},
      {"the sign of the value changed after the definition", "int u3(void) { return 1; }\nunsigned u3(void);\n",
       "Redefinition of Symbol -> u3"},
      {"a pointer value of another sign", "char *p1(void);\nunsigned char *p1(void) { return 0; }\n",
       "Redefinition of Symbol -> p1"},
      {"an unsigned parameter, then a signed one", "int h(unsigned a);\nint h(int a) { return a; }\n",
       "Redefinition of Symbol -> h"},
      {"a signed parameter, then an unsigned one", "int h(long a);\nint h(unsigned long a) { return (int)a; }\n",
       "Redefinition of Symbol -> h"},
      {"a pointer to unsigned after the definition", "int h(char *s) { return *s; }\nint h(unsigned char *);\n",
       "Redefinition of Symbol -> h"},
      {"a function pointer, then an int", "int h(int (*cb)(int));\nint h(int cb) { return cb; }\n",
       "Redefinition of Symbol -> h"},
      {"an int, then a function pointer", "int h(int);\nint h(int (*cb)(int)) { return cb(1); }\n",
       "Redefinition of Symbol -> h"},
      {"a function pointer returning another type", "int h(int (*cb)(int));\nint h(long (*cb)(int)) { return 0; }\n",
       "Redefinition of Symbol -> h"},
      {"a function pointer with another parameter", "int h(int (*cb)(int));\nint h(int (*cb)(long)) { return 0; }\n",
       "Redefinition of Symbol -> h"},
      {"a function pointer returning a structure pointer, then a structure pointer",
       "struct s { int a; };\nint h(struct s *(*cb)(int));\nint h(struct s *cb) { return cb->a; }\n",
       "Redefinition of Symbol -> h"},
      {"a structure pointer, then a function pointer returning one",
       "struct s { int a; };\nint h(struct s *p);\nint h(struct s *(*p)(int)) { return p(1)->a; }\n",
       "Redefinition of Symbol -> h"},
      {"a function pointer returning a structure pointer with another parameter",
       "struct s { int a; };\nint h(struct s *(*cb)(int));\nint h(struct s *(*cb)(long)) { return 0; }\n",
       "Redefinition of Symbol -> h"},
  };
  for (const Conflict& c : conflicts) {
    SCOPED_TRACE(c.what);
    const Result r = run(".filename t.c\n" + c.input);
    EXPECT_NE(r.run.out.find(c.message + "\n"), std::string::npos) << r.run.out;
    EXPECT_EQ(r.run.exit_code, 1);
    EXPECT_FALSE(r.par_exists);
  }
  const std::pair<const char*, std::string> alike[] = {
      {"the same prototype around the definition",
       "int f(int, char *);\nint f(int a, char *s) { return a + *s; }\nint f(int, char *);\n"},
      {"unsigned values", "unsigned u(void);\nunsigned u(void) { return 1; }\nunsigned u(void);\n"},
      {"unsigned parameters written in any order",
       "long h(unsigned long, long unsigned int, unsigned);\nlong h(long unsigned a, unsigned long b, unsigned int c) "
       "{ return a + b + c; }\n"},
      {"a type name of an unsigned type", "typedef unsigned char byte;\nint f(byte);\nint f(byte b) { return b; }\n"},
      {"pointers to unsigned values", "unsigned char *f(unsigned char *);\nunsigned char *f(unsigned char *s) { return s; }\n"},
      {"function-pointer parameters",
       "int h(int (*cb)(int, long), unsigned n);\nint h(int (*cb)(int, long), unsigned n) { return cb(1, 2L) + n; }\n"
       "int h(int (*)(int, long), unsigned);\n"},
      {"an empty list keeps the prototype", "int f(int);\nint f();\nint f(int a) { return a; }\nint f();\n"},
      {"(void) declared and defined", "int f(void);\nint f(void) { return 0; }\nint f(void);\n"},
      {"an old-style definition, then its prototype", "int f(a, b) int a; long b; { return a + (int)b; }\nint f(int, long);\n"},
      {"an old-style definition after its prototype", "int f(int, long);\nint f(a, b) int a; long b; { return a + (int)b; }\n"},
      {"an array parameter and a pointer", "int f(int a[]);\nint f(int *a) { return *a; }\n"},
      {"a structure pointer", "struct s;\nint f(struct s *p);\nstruct s { int a; };\nint f(struct s *p) { return p->a; }\n"},
      {"function pointers returning structure pointers",
       "struct s { int a; };\ntypedef struct s *(*step)(struct s *);\nint h(int k, struct s *(*f)(struct s *), step g);\n"
       "int h(int k, step f, struct s *(*g)(struct s *)) { return g(f(0))->a + k; }\n"
       "int h(int, struct s *(*)(struct s *), step);\n"},
  };
  for (const auto& [what, input] : alike) {
    SCOPED_TRACE(what);
    const Result r = run(".filename t.c\n" + input);
    EXPECT_EQ(r.run.out, "");
    EXPECT_EQ(r.run.exit_code, 0);
    EXPECT_TRUE(r.par_exists);
  }
}

TEST_F(vccpaDeclarations, AttribLineUnderOptionCFollowsTheStorageRecords) {
  dir_.write("t.c", "unsigned char buf[10];\n");
  const Result r = run(".filename t.c\nunsigned char buf[10];\nextern int e;\nint f();\n", {"-C"});
  EXPECT_EQ(r.run.exit_code, 0) << r.run.out;
  const std::string nul(1, '\0');
  const std::string expected = std::string("\x00\x51", 2) + "\t\t.filename\tt.c\n" + nul +
                               hex_bytes("01 39 01 3C 5F 62 75 66 00 00 F0 0A 00 00 00 00 B8") +
                               hex_bytes("00 BE 00 4D") + "\t\t.attrib\t_buf,1,v,c,u,g,d,d,d,d,0ah,00h\n" + nul +
                               hex_bytes("00 51 0A 00 00 57 5F 65 00 00 55 5F 62 75 66 00 00 CF");
  EXPECT_TRUE(testkit::same_bytes(r.par, expected));
}

// The assembler reads a letter after the 'p' of every pointer type and stores it in the debug
// record; a pointer to void and a pointer to a function returning nothing are described as
// pointers to bytes, wherever the name is declared.
TEST_F(vccpaDeclarations, PointersToVoidHaveATargetLetterUnderOptionC) {
  const std::string source =
      "void *vp;\n"
      "void (*steps[2])(void);\n"
      "struct s { char c; void *p; void (*run)(void); };\n"
      "int f(void *a)\n"
      "{\n"
      "    void *l;\n"
      "    void (*t[3])(void);\n"
      "    static void *k;\n"
      "    l = a; k = l; t[0] = 0;\n"
      "    return 0;\n"
      "}\n";
  const struct {
    const char* what;
    const char* record;
    std::string line;
  } cases[] = {
      {"global", "00 BE 00 4D", "\t\t.attrib\t_vp,1,v,pc1,s,g,f,d,f,d,00h\n"},
      {"global array of functions", "00 BE 00 4D", "\t\t.attrib\t_steps,2,v,pc1,s,g,d,d,d,d,02h,00h\n"},
      {"member", "00 BE 00 4D", "\t\t.strdef\t_p,3,v,pc1,s,1,g,d,d,d,d,00h\n"},
      {"member function", "00 BE 00 4D", "\t\t.strdef\t_run,3,v,pc1,s,3,g,d,d,d,d,00h\n"},
      {"argument", "00 BE 00 4C", "\t\t.local\t_a,5,v,pc1,s,f,d,f,d,0+?LSC0+?TSC0+0,00h\n"},
      {"local", "00 BE 00 4C", "\t\t.local\t_l,6,v,pc1,s,f,d,f,d,-2+?LSC0+0,00h\n"},
      {"local array of functions", "00 BE 00 4C", "\t\t.local\t_t,7,v,pc1,s,d,d,d,d,-8+?LSC0+0,03h,00h\n"},
      {"static local", "00 BE 00 4C", "\t\t.local\t?k,8,l,pc1,s,f,d,f,d,?k,00h\n"},
  };
  dir_.write("t.c", source);
  const Result r = run(".filename t.c\n" + source, {"-C"});
  EXPECT_EQ(r.run.exit_code, 0) << r.run.out;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NE(r.par.find(hex_bytes(c.record) + c.line + std::string(1, '\0')), std::string::npos);
  }
}

// A structure object declared again at file level with its type is the same object, as for
// the other types: the file gives the records of the one declaration that defines it (with
// its initializer when one has it), also with the information lines of -C.
TEST_F(vccpaDeclarations, RepeatedStructureObjectsAreOneObject) {
  const std::string types = "struct s { int a; long b; };\nstruct t { char c; };\n";
  const struct {
    const char* what;
    std::string repeated;
    std::string once;
  } cases[] = {
      {"twice without initializer", "struct s x;\nstruct s x;\n", "struct s x;\n\n"},
      {"initialised later", "struct s x;\nstruct s x = {1, 2L};\n", "\nstruct s x = {1, 2L};\n"},
      {"initialised first", "struct s x = {1, 2L};\nstruct s x;\n", "struct s x = {1, 2L};\n\n"},
      {"extern before the definition", "extern struct s x;\nstruct s x;\n", "\nstruct s x;\n"},
      {"extern after the definition", "struct s x;\nextern struct s x;\n", "struct s x;\n\n"},
      {"static", "static struct s x;\nstatic struct s x;\n", "static struct s x;\n\n"},
      {"pointers", "struct s *p;\nstruct s *p;\n", "struct s *p;\n\n"},
      {"arrays", "struct t a[3];\nstruct t a[3];\n", "struct t a[3];\n\n"},
  };
  dir_.write("t.c", "\n");
  for (const auto& c : cases) {
    for (const std::vector<std::string>& options : {std::vector<std::string>{}, std::vector<std::string>{"-C"}}) {
      SCOPED_TRACE(std::string(c.what) + (options.empty() ? "" : " (-C)"));
      const Result once = run(".filename t.c\n" + types + c.once, options);
      const Result repeated = run(".filename t.c\n" + types + c.repeated, options);
      EXPECT_EQ(repeated.run.out, "");
      EXPECT_EQ(repeated.run.exit_code, 0);
      ASSERT_TRUE(repeated.par_exists);
      ASSERT_TRUE(once.par_exists) << once.run.out;
      EXPECT_TRUE(testkit::same_bytes(repeated.par, once.par));
    }
  }
  // Another type, or a second initializer, is still refused.
  const ErrorCase refused[] = {
      {"another structure type", "struct s x; struct t x;\n", "Multiple Defined Symbol -> x\n"},
      {"two initialised definitions", "struct s x = {1}; struct s x = {2};\n", "Multiple Defined Symbol -> x\n"},
      {"a pointer and an object", "struct s x; struct s *x;\n", "Multiple Defined Symbol -> x\n"},
  };
  for (const ErrorCase& c : refused) {
    SCOPED_TRACE(c.what);
    const Result r = run(".filename t.c\n" + types + c.input);
    EXPECT_EQ(r.run.out, "t.c : Line #     3 : " + c.out + "t.c : Errors : 1  Warnings : 0\n");
    EXPECT_EQ(r.run.exit_code, 1);
  }
}

// The locals of a function must fit the 16-bit address space: 65535 bytes are taken, one more
// is reported once, at the declaration that passes the limit, however many follow.
TEST_F(vccpaDeclarations, LocalsOfAFunctionFitTheAddressSpace) {
  const auto function_with = [](const std::string& locals) {
    return ".filename t.c\nstruct s { long a, b; };\nint x;\nvoid f()\n{\n" + locals + "  x = 1;\n}\n";
  };
  const Result fits = run(function_with("  char a[65534];\n  char b;\n  a[0] = b = 1;\n"));
  EXPECT_EQ(fits.run.exit_code, 0) << fits.run.out;
  ASSERT_TRUE(fits.par_exists);
  dir_.write("fits.par", fits.par);
  testkit::RunOptions o;
  o.cwd = dir_.path();
  const auto listing = testkit::run(testkit::program("pardump"), {"fits.par"}, o);
  EXPECT_NE(listing.out.find("rv_list args=0 temps=0 locals=65535\n"), std::string::npos) << listing.out;

  std::string many;
  for (int i = 0; i < 33000; ++i) many += "  char m" + std::to_string(i) + "[65535];\n";
  const struct {
    const char* what;
    std::string locals;
    int line;
  } cases[] = {
      {"one byte more", "  char a[65535];\n  char b;\n", 6},
      {"two arrays", "  int i;\n  char a[40000];\n  long b[8000];\n", 7},
      {"structure arrays", "  struct s v[5000];\n  struct s w[5000];\n", 6},
      {"structure pointer arrays", "  struct s *pa[20000];\n  struct s *pb[20000];\n", 6},
      {"more than the offsets can count", many, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Result r = run(function_with(c.locals));
    char line[16];
    std::snprintf(line, sizeof line, "%6d", c.line);
    EXPECT_EQ(r.run.out, std::string("t.c : Line #") + line +
                             " : Local Variables Exceed 65535 Bytes\nt.c : Errors : 1  Warnings : 0\n");
    EXPECT_EQ(r.run.exit_code, 1);
    EXPECT_FALSE(r.par_exists);
  }
}

TEST_F(vccpaDeclarations, FiftyPendingFunctionNamesEndThePass) {
  std::string input = ".filename t.c\nint f0()";
  for (int i = 1; i < 50; ++i) input += ", f" + std::to_string(i) + "()";
  input += ";\n";
  const Result r = run(input);
  EXPECT_EQ(r.run.out,
            "t.c : Line #     1 : Maximum # of Nested Function Names (50) Exceeded\n");
  EXPECT_EQ(r.run.exit_code, 1);
  EXPECT_FALSE(r.par_exists);
  // 49 are accepted.
  std::string fewer = ".filename t.c\nint f0()";
  for (int i = 1; i < 49; ++i) fewer += ", f" + std::to_string(i) + "()";
  const Result ok = run(fewer + ";\n");
  EXPECT_EQ(ok.run.exit_code, 0) << ok.run.out;
}

}  // namespace
