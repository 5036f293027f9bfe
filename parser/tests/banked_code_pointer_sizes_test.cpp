// Pointers to functions under banked code (-mc, -ml): three bytes with the bank byte for sizeof
// of the type written out, in statements and in constant expressions; a pointer to such
// pointers is a data pointer, banked there as a declared one is (the pointers it reaches lie in
// a bank).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::Listed;

const std::string source =
    "char k[] = { sizeof(int (*)(int)), sizeof(int (**)(int)) };\n"
    "main()\n{\n  int n;\n"
    "  n = sizeof(int (*)(int));\n"
    "  n = sizeof(int (**)(char));\n}\n";

TEST(BankedCodePointerSizes, AFunctionPointerTypeTakesThreeBytes) {
  const struct {
    const char* model;
    std::vector<std::string> lines;
  } cases[] = {
      {"-mc",
       {"define_init_storage mod=0x01 \"_k\" \"3\"", "define_init_storage mod=0x01 \"\" \"3\"", "operand \"3\"",
        "operand \"3\""}},
      {"-ml", {"define_banked_init_storage mod=0x01 \"_k\" \"3\"", "operand \"3\""}},
      {"",
       {"define_init_storage mod=0x01 \"_k\" \"2\"", "define_init_storage mod=0x01 \"\" \"2\"", "operand \"2\"",
        "operand \"2\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    const Listed l = *c.model == 0 ? listed_run(source) : listed_run(source, {c.model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
  }
}

// An array of function pointers inside a structure or a union takes the code pointer's size an
// element, as its elements are stored: 3 where code is banked, 2 elsewhere; the member after it
// lies past it.
TEST(BankedCodePointerSizes, AnArrayOfFunctionPointerMembersTakesTheirSize) {
  const std::string aggregates =
      "struct s { int (*fa[2])(int); char c; };\nunion u { char (*fa[2])(int); char c; };\n"
      "main()\n{\n  int n;\n  n = sizeof(struct s);\n  n = sizeof(union u);\n}\n";
  const struct {
    const char* model;
    const char* structure;
    const char* union_size;
  } cases[] = {{"-mc", "7", "6"}, {"-ml", "7", "6"}, {"-b", "7", "6"}, {"", "5", "4"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    const Listed l = *c.model == 0 ? listed_run(aggregates) : listed_run(aggregates, {c.model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {std::string("operand \"") + c.structure + "\"",
                                               std::string("operand \"") + c.union_size + "\""}))
        << l.listing;
  }
}

// The type name of a pointer to rows of function pointers measures as such a pointer declared
// (a data pointer to function pointers: banked where code or data is), and that of a pointer to
// functions returning one as such a pointer declared (a code pointer: banked where code is), in
// statements and in constant expressions.
TEST(BankedCodePointerSizes, TypeNamesOfPointersToRowsOfFunctionPointers) {
  const std::string measured =
      "char k[] = { sizeof(int (*(*)[3])(int)), sizeof(int (*(*(*)(int))[2])(int)) };\n"
      "int (*(*row)[3])(int);\nint (*(*(*find)(int))[2])(int);\n"
      "main()\n{\n  int n;\n"
      "  n = sizeof(int ( * ( * ) [ 3 ] ) ( int ));\n  n = sizeof(row);\n"
      "  n = sizeof(int (*(*(*)(int))[2])(int));\n  n = sizeof(find);\n}\n";
  const struct {
    const char* model;
    const char* rows;  // the pointer to rows
    const char* code;  // the pointer to functions
    const char* storage;  // the initialised table's records, and how they write a size
    const char* low;
  } cases[] = {{"", "2", "2", "define_init_storage", ""},
               {"-mc", "3", "3", "define_init_storage", ""},
               {"-md", "3", "2", "define_banked_init_storage", ""},
               {"-ml", "3", "3", "define_banked_init_storage", ""},
               {"-b", "3", "3", "define_banked_init_storage", ""},
               {"-i", "2", "2", "define_init_storage", ".low."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    const Listed l = *c.model == 0 ? listed_run(measured) : listed_run(measured, {c.model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_EQ(l.out, "");
    const std::string rows = std::string("operand \"") + c.rows + "\"";
    const std::string code = std::string("operand \"") + c.code + "\"";
    EXPECT_TRUE(has_lines_in_order(
        l.listing, {std::string(c.storage) + " mod=0x01 \"_k\" \"" + c.low + c.rows + "\"",
                    std::string(c.storage) + " mod=0x01 \"\" \"" + c.low + c.code + "\"", rows, rows, code, code}))
        << l.listing;
  }
}

}  // namespace
