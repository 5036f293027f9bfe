// The kind of a pointer member is fixed where its structure is defined: where the structure's
// object lies decides how the member is reached, not how many bytes the member holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "parser/tests/record_listing.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::Listed;

// A two-byte pointer member of a structure in a bank is its two-byte slot: stored and read as
// a word through the bank, and its value is a two-byte pointer that goes to a plain one as it
// is. A plain member of a banked structure (named, an element, through a banked structure
// pointer) under the models whose plain pointers take two bytes; a "near" member under every
// model, its structure in a bank where data is banked.
TEST(PointerMembers, TwoByteMemberInABankIsAWord) {
  const std::string banked_structures = "struct s { char *p; int k; };\nbanked struct s x;\nbanked struct s arr[3];\n"
                                        "banked struct s *bp;\nchar *q;\n";
  const std::string near_member = "struct s { near char *p; int k; } x;\nnear char *q;\n";
  // (A near pointer to const data is near as the object declared so is.)
  const std::string near_const_member = "struct s { near const char *p; int k; } x;\nnear const char *q;\n";
  const struct {
    const char* what;
    const std::string& declarations;
    std::string access;
    std::vector<std::string> models;
  } cases[] = {
      {"a named banked structure", banked_structures, "x.p", {"-ms", "-mc", "-i"}},
      {"an element of a banked array", banked_structures, "arr[1].p", {"-ms", "-mc", "-i"}},
      {"through a banked structure pointer", banked_structures, "bp->p", {"-ms", "-mc", "-i"}},
      {"a near member", near_member, "x.p", {"-b", "-md", "-ml"}},
      {"a near member pointing to const data", near_const_member, "x.p", {"-md", "-ml"}},
  };
  for (const auto& c : cases) {
    for (const std::string& model : c.models) {
      SCOPED_TRACE(model + ": " + c.what);
      const Listed l =
          listed_run(c.declarations + "main()\n{\n  " + c.access + " = q;\n  q = " + c.access + ";\n}\n", {model});
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
      EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_q\"", "st_oper1_oper2_ind mod=0xe2", "st_oper1 mod=0x02"}))
          << l.listing;
      // Read as a word, not as a three-byte pointer.
      EXPECT_EQ(l.listing.find("element_load_43 mod=0x07"), std::string::npos) << l.listing;
      EXPECT_EQ(l.listing.find("element_addr_9a mod=0xe7"), std::string::npos) << l.listing;
    }
  }
}

// The mirror: a three-byte pointer member of a structure outside the banks is its three-byte
// slot, stored and read whole at the member's address, and its value is a three-byte pointer
// that goes to a banked one as it is. A banked member of a structure in common memory (named,
// local, through a plain structure pointer) and a plain member of a near structure under the
// models whose plain pointers hold a bank byte.
TEST(PointerMembers, ThreeByteMemberOutsideTheBanksIsWhole) {
  const std::string common = "struct vm { int pc; banked int *mem; };\nstruct vm g;\nstruct vm *gp;\nbanked int *q;\n";
  const std::string near_structure = "struct s { char *p; int k; };\nnear struct s n;\nchar *q;\nstruct vm { int pc; };\n";
  const struct {
    const char* what;
    const std::string& declarations;
    std::string access;
    std::vector<std::string> models;
    bool page_zero_structure;
  } cases[] = {
      {"a structure in common memory", common, "g.mem", {"-ms", "-mc", "-i", "-md -i"}, false},
      {"a local structure", common, "l.mem", {"-ms", "-mc", "-i", "-md -i"}, false},
      {"through a plain structure pointer", common, "gp->mem", {"-ms", "-mc", "-i"}, false},
      {"a near structure", near_structure, "n.p", {"-b", "-md", "-ml"}, true},
  };
  for (const auto& c : cases) {
    for (const std::string& model : c.models) {
      SCOPED_TRACE(model + ": " + c.what);
      std::vector<std::string> options;
      for (std::size_t at = 0; at < model.size();) {
        const std::size_t end = std::min(model.find(' ', at), model.size());
        options.push_back(model.substr(at, end - at));
        at = end + 1;
      }
      const Listed l = listed_run(c.declarations + "main()\n{\n  struct vm l;\n  " + c.access + " = q;\n  q = " +
                                      c.access + ";\n}\n",
                                  options);
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
      // Three bytes at the member's address; in page zero (a near structure, or internal data)
      // reached by the page-zero access.
      const bool page_zero = c.page_zero_structure || model.find("-i") != std::string::npos;
      const std::string store = page_zero ? "st_oper1_oper2_ind mod=0xfa" : "st_oper1_oper2_ind mod=0x0a";
      EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_q\"", store, "operand \"_q\"", "st_oper1 mod=0x0a"}))
          << l.listing;
    }
  }
}

// Such a member named directly (a structure in common memory, a local one) is read through its
// address, three bytes: a compare, a step's old value and an argument see its own bank byte,
// not the one the operand register held before.
TEST(PointerMembers, ThreeByteMemberNamedDirectlyIsReadWhole) {
  const std::string declarations =
      "struct vm { int pc; banked int *mem; banked char *name; };\nstruct vm g;\nbanked int memory[4];\n";
  const struct {
    const char* what;
    std::string statement;
  } cases[] = {
      {"compared", "if (g.mem != memory) return 1;"},
      {"compared, local", "if (l.mem != memory) return 1;"},
      {"postfix step's old value", "bq = g.mem++;"},
      {"postfix step's old value, local", "bq = l.mem++;"},
      {"argument", "f(g.mem);"},
  };
  for (const auto& c : cases) {
    for (const std::string model : {"-ms", "-mc"}) {
      SCOPED_TRACE(model + ": " + c.what);
      const Listed l = listed_run(declarations + "int f(banked int *p);\nint main()\n{\n  struct vm l;\n"
                                                 "  banked int *bq;\n  " + c.statement + "\n  return 0;\n}\n",
                                  {model});
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_TRUE(has_lines_in_order(l.listing, {"element_store_45 mod=0x07", "ld_oper1_ind mod=0x0a"})) << l.listing;
      EXPECT_EQ(l.listing.find("element_load_41 mod=0x0a"), std::string::npos) << l.listing;
    }
  }
}

// A member that points to pointers is stepped in place by the pointers it points to, as a
// pointer object of its type is: data pointers of their level's kind (three bytes where data
// is banked), function pointers of the model's size, banked function pointers of three bytes;
// "++", "--", prefix and postfix, through "." and "->". Its value is the pointer stepped.
TEST(PointerMembers, PointerToPointersMemberStepsByThePointersItPointsTo) {
  const std::string declarations = "typedef int (*action)(int);\ntypedef banked int (*bhandler)(int);\n"
                                   "struct panel { int k; char **cp; action *ac; int (**fp)(int); bhandler *bc; } "
                                   "front, *pp;\n";
  const struct {
    std::string model;
    std::string statement;
    std::string step;
  } cases[] = {
      {"-ms", "front.cp++;", "inc_oper1_ind mod=0x27"},
      {"-md", "--pp->cp;", "dec_oper1_ind mod=0x67"},
      {"-ms", "front.ac++;", "inc_oper1_ind mod=0x27"},
      {"-md", "++pp->fp;", "inc_oper1_ind mod=0x27"},
      {"-mc", "front.ac--;", "dec_oper1_ind mod=0x67"},
      {"-mc", "--pp->fp;", "dec_oper1_ind mod=0x67"},
      {"-ms", "pp->bc--;", "dec_oper1_ind mod=0x67"},
      {"-md", "++front.bc;", "inc_oper1_ind mod=0x67"},
      {"-ms", "q = *front.ac++;", "inc_oper1_ind mod=0x27"},
      {"-ms", "q = *++pp->fp;", "inc_oper1_ind mod=0x27"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model + ": " + c.statement);
    const Listed l = listed_run(declarations + "action q;\nmain()\n{\n  " + c.statement + "\n}\n", {c.model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {c.step})) << l.listing;
  }
}

// A table member's initial values take the kind its structure gave the member, the size each
// access to it steps by, not the kind of the place the object lies in: function pointers two
// bytes in a banked structure unless code is banked, plain data pointers two bytes there unless
// data is banked, near ones two bytes under every model, and banked ones three bytes in a
// structure outside the banks, a string literal's address too, under internal data as well;
// the member after the table follows at its own offset.
TEST(PointerMembers, TableMemberInitialisedTakesTheMembersKind) {
  const std::string declarations =
      "int bump(int x) { return x; }\nchar a[2], b[2];\nbanked char one[2], two[2];\nnear char na[2], nb[2];\n"
      "struct ops { int n; int (*fn[2])(int); int k; };\nstruct s { int n; char *v[2]; int k; };\n"
      "struct h { int n; banked char *v[2]; int k; };\nstruct nh { int n; near char *v[2]; int k; };\n"
      "struct bm { int n; banked char *v; far char *w; int k; };\n";
  const std::string fns = "banked struct ops o = { 5, { bump, bump }, 9 };\n";
  const std::string plain = "banked struct s x = { 5, { a, b }, 9 };\n";
  const struct {
    const char* what;
    std::string definition;
    std::vector<std::string> models;
    std::vector<std::string> lines;
  } cases[] = {
      {"function pointers of a banked structure", fns, {"-ms", "-md", "-i"},
       {"define_banked_init_storage mod=0x02 \"_o\" \"5\"", "define_banked_init_storage mod=0x02 \"\" \"_bump\"",
        "define_banked_init_storage mod=0x02 \"\" \"_bump\"", "define_banked_init_storage mod=0x02 \"\" \"9\""}},
      {"function pointers of a banked structure where code is banked", fns, {"-mc", "-b"},
       {"define_banked_init_storage mod=0x0a \"\" \"_bump\"", "define_banked_init_storage mod=0x0a \"\" \"_bump\"",
        "define_banked_init_storage mod=0x02 \"\" \"9\""}},
      {"plain pointers of a banked structure", plain, {"-ms", "-mc", "-i"},
       {"define_banked_init_storage mod=0x02 \"\" \"_a\"", "define_banked_init_storage mod=0x02 \"\" \"_b\"",
        "define_banked_init_storage mod=0x02 \"\" \"9\""}},
      {"plain pointers of a banked structure where data is banked", plain, {"-md", "-b"},
       {"define_banked_init_storage mod=0x0a \"\" \"_a\"", "define_banked_init_storage mod=0x0a \"\" \"_b\"",
        "define_banked_init_storage mod=0x02 \"\" \"9\""}},
      {"banked pointers of a common structure", "struct h g = { 1, { one, two }, 8 };\n", {"-ms", "-mc"},
       {"define_init_storage mod=0x0a \"\" \"_one\"", "define_init_storage mod=0x0a \"\" \"_two\"",
        "define_init_storage mod=0x02 \"\" \"8\""}},
      {"string literals in banked pointers of a common structure", "struct bm t = { 1, \"ab\", \"cd\", 8 };\n",
       {"-ms", "-mc", "-i"},
       {"define_init_storage mod=0x0a \"\" \"?PTS1\"", "define_init_storage mod=0x0a \"\" \"?PTS2\"",
        "define_init_storage mod=0x02 \"\" \"8\""}},
      {"near pointers of a banked structure", "banked struct nh y = { 2, { na, nb }, 7 };\n", {"-ms", "-md", "-b"},
       {"define_banked_init_storage mod=0x02 \"\" \"_na\"", "define_banked_init_storage mod=0x02 \"\" \"_nb\"",
        "define_banked_init_storage mod=0x02 \"\" \"7\""}},
  };
  for (const auto& c : cases) {
    for (const std::string& model : c.models) {
      SCOPED_TRACE(model + ": " + c.what);
      const Listed l = listed_run(declarations + c.definition, {model});
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_EQ(l.out.find("Mismatch"), std::string::npos) << l.out;
      EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
    }
  }
}

// A table of pointers to function pointers in a banked structure lies in the bank: its elements
// are data pointers of the member's kind, stored and read as words in the bank where data and
// code pointers are two bytes, whole where they are three, never at the bank window's address
// alone.
TEST(PointerMembers, TableOfPointersToFunctionPointersInABankedStructureGoesThroughTheBank) {
  const std::string input = "int (*fa[2])(int);\nstruct pp { int n; int (**fp[2])(int); int k; };\nbanked struct pp q;\n"
                            "int (**p)(int);\nmain()\n{\n  q.fp[1] = &fa[1];\n  p = q.fp[0];\n}\n";
  const struct {
    std::string model;
    const char* store;
    const char* read;
  } cases[] = {
      {"-ms", "st_oper1_oper2_ind mod=0xe2", "element_addr_9a mod=0xe2"},
      {"-i", "st_oper1_oper2_ind mod=0xe2", "element_addr_9a mod=0xe2"},
      {"-mc", "st_oper1_oper2_ind mod=0xea", "element_addr_9a mod=0xea"},
      {"-md", "st_oper1_oper2_ind mod=0xea", "element_addr_9a mod=0xea"},
      {"-b", "st_oper1_oper2_ind mod=0xea", "element_addr_9a mod=0xea"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    const Listed l = listed_run(input, {c.model});
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {"element_addr_9b mod=0xe7", c.store, c.read})) << l.listing;
  }
}

}  // namespace
