// Banked structures and elements through vccpa: a structure is named by its bank entry, which holds its
// address, so a member of a named structure and an element of a constant index are reached at
// that address plus the offset, never at the entry's name plus the offset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/tests/record_listing.h"
#include "tools/testkit/testkit.h"

namespace {

using vccpa_testing::has_lines_in_order;
using vccpa_testing::listed_run;
using vccpa_testing::code_of;
using vccpa_testing::records_of;
using vccpa_testing::Listed;

TEST(BankedStructures, AMemberOrElementIsReachedFromTheAddressTheEntryHolds) {
  const std::string head = "struct s { int a; int b; unsigned f : 3; } one, many[3];\nint x;\n";
  const struct {
    const char* what;
    const char* statement;
    std::vector<std::string> lines;
  } cases[] = {
      // The structure's operand is the entry, whose content the element record reads.
      {"a member stored", "  one.b = 5;\n",
       {"operand \"2\"", "operand \"_one\"", "element_load_47 mod=0x07", "st_oper1_oper2_ind mod=0xe2"}},
      {"a member read", "  x = one.b;\n", {"operand \"2\"", "operand \"_one\"", "element_load_43 mod=0x02"}},
      {"a bit field stepped", "  x = ++one.f;\n",
       {"operand \"4\"", "operand \"_one\"", "element_load_47 mod=0x07", "st_oper1 mod=0x0a",
        "extract_field_a0", "inc_oper1 mod=0x02", "ld_oper2 mod=0x0a", "insert_field_a4"}},
      {"an element of a constant index", "  x = many[2].b;\n",
       {"operand \"12\"", "operand \"_many\"", "element_load_47 mod=0x07", "element_addr_9a mod=0xe2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Banked by the model, by the word far, and by a user section named with BANK.
    const struct {
      std::vector<std::string> options;
      std::string text;
    } placements[] = {{{"-b"}, head}, {{}, "far " + head}, {{}, ".sname user_section_4 b,BANK\nuser_4 " + head}};
    for (const auto& [options, text] : placements) {
      SCOPED_TRACE(text.substr(0, 12));
      const Listed l = listed_run(text + "main()\n{\n" + c.statement + "}\n", options);
      EXPECT_EQ(l.exit_code, 0);
      EXPECT_EQ(l.out, "");
      const std::string& listing = l.listing;
      EXPECT_TRUE(has_lines_in_order(listing, c.lines));
      EXPECT_EQ(listing.find("+2\""), std::string::npos) << "an offset added to the entry's name";
      EXPECT_EQ(listing.find("+12\""), std::string::npos) << "an offset added to the entry's name";
    }
  }
}

// A table of two-byte pointers kept as a member of a banked structure lies in the structure's
// bank: an element is read as a word through the bank, at a constant index or a variable one
// (plain pointers where code is banked, near ones where data is), also in a function other
// than the one that stored it, where another bank may be mapped.
TEST(BankedStructures, AnElementOfATableOfTwoBytePointersIsReadThroughTheBank) {
  const struct {
    const char* what;
    std::vector<std::string> options;
    std::string head;
  } cases[] = {
      {"plain pointers, banked code", {"-mc"}, "struct s { int n; char *w[2]; };\nbanked struct s one;\nchar *q;\n"},
      {"plain pointers, a far structure", {}, "struct s { int n; char *w[2]; };\nfar struct s one;\nchar *q;\n"},
      {"near pointers, banked by the model", {"-b"},
       "struct s { int n; near char *w[2]; };\nstruct s one;\nnear char *q;\n"},
      {"near pointers, banked data", {"-ml"},
       "typedef near char *nstr;\nstruct s { int n; nstr w[2]; };\nfar struct s one;\nnstr q;\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(c.head + "void get(int i)\n{\n  q = one.w[1];\n  q = one.w[i];\n}\n", c.options);
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, {"operand \"_one\"", "element_load_47 mod=0x07", "element_addr_9a mod=0xe2",
                                               "operand \"_one\"", "element_load_47 mod=0x07",
                                               "move_oper1_oper2 mod=0xe7"}))
        << l.listing;
  }
}

// A member that points to structures steps by the structure's size also where the structure
// is banked or the member is a three-byte pointer: the member's address is parked, the size
// step moves the pointer there, and the value is read through the parked address, all three
// bytes of it.
TEST(BankedStructures, AStructurePointerMemberStepsByTheStructuresSize) {
  const std::string head = "struct t { int x; int y; };\nstruct s { int n; struct t *tp; } one;\nstruct t *q;\n";
  const struct {
    const char* what;
    const char* statement;
    std::vector<std::string> lines;
  } cases[] = {
      {"a statement", "  one.tp++;\n",
       {"operand \"2\"", "operand \"_one\"", "element_load_47 mod=0x07", "ld_oper1 mod=0x07", "operand \"4\"",
        "banked_ptr_inc"}},
      {"the new value", "  q = ++one.tp;\n",
       {"element_load_47 mod=0x07", "st_oper1 mod=0x07", "operand \"4\"", "banked_ptr_inc", "ld_oper1 mod=0x07",
        "ld_oper1_ind mod=0x0a"}},
      {"the old value", "  q = one.tp--;\n",
       {"element_load_47 mod=0x07", "st_oper1 mod=0x07", "ld_oper1_ind mod=0x0a", "ld_oper1 mod=0x07", "operand \"4\"",
        "banked_ptr_dec"}},
      {"in a local structure", "  struct s v;\n  v.tp = q;\n  v.tp++;\n",
       {"st_oper1 mod=0x07", "operand \"4\"", "banked_ptr_inc"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(head + "main()\n{\n" + c.statement + "}\n", {"-b"});
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
    EXPECT_EQ(l.listing.find("inc_oper1_ind"), std::string::npos) << "a step by the member's own type";
    EXPECT_EQ(l.listing.find("dec_oper1_ind"), std::string::npos) << "a step by the member's own type";
  }
}

// An element of an array of structure pointers in banked data moves through its bank: the size
// the step adds carries the bank mark, so the pointer is read and written back through the
// three-byte address of the element.
TEST(BankedStructures, AStructurePointerElementStepsThroughItsBank) {
  const std::string head = "struct s { int a; char b[3]; } arr[4];\nstruct s *tab[3];\nint i;\n";
  for (const char* model : {"-b", "-md", "-ml"}) {
    for (const char* statement : {"  ++tab[1];\n", "  tab[i]++;\n", "  --tab[i];\n", "  arr[0].a = tab[1]++ == 0;\n"}) {
      SCOPED_TRACE(std::string(model) + statement);
      const std::string listing = records_of(head + "main()\n{\n" + statement + "}\n", model);
      const std::size_t step = listing.find("banked_ptr_");
      ASSERT_NE(step, std::string::npos) << listing;
      const std::size_t size = listing.rfind("operand \"5\"", step);
      ASSERT_NE(size, std::string::npos) << listing;
      EXPECT_EQ(listing.substr(size, listing.find('\n', size) - size),
                "operand \"5\" sy_value_type=0x20 sy_place_flags=0x10 opnd_literal_type=0x02");
    }
  }
}

// Banked by default: what each construct leaves in the records, where two of its pieces used to
// disagree about the size of an address.
TEST(BankedStructures, AddressesKeepOneSizeFromStoreToUse) {
  const std::string head =
      "struct s { int a; int b; unsigned f : 3; } one, many[3];\nint arr[4];\nint x, y;\n"
      "struct leaf { int w; };\nstruct node { int id; struct leaf *leaves[3]; } n1;\n"
      "int count(struct s (*r)[3], int n);\nint first(struct s *q, int n);\n"
      "struct s *get() { return 0; }\nstruct s *(*fs[3])();\n";
  const struct {
    const char* what;
    const char* statement;
    std::vector<std::string> lines;
    const char* absent;
  } cases[] = {
      // An element's address parked for a compare goes into its temporary with its bank byte.
      {"element addresses compared", "  if (&many[1] != &many[2]) x = 1;\n",
       {"element_load_47 mod=0x07", "st_oper1 mod=0x0a", "element_load_47 mod=0x07", "st_oper1 mod=0x0a",
        "oper_compare mod=0x0a"},
       "st_oper1 mod=0x07"},
      // An array cast to an integer is its address.
      {"array cast to int", "  x = (int)arr;\n", {"operand \"_arr\"", "ld_oper1_addr mod=0x07", "st_oper1 mod=0x02"},
       "ld_oper1_ind"},
      // The value passed on from a bit field is read back through the unit's three-byte address.
      {"bit field value", "  x = one.f = y;\n",
       {"st_oper1 mod=0x0a", "insert_field_a4", "ld_oper1 mod=0x0a", "extract_field_a0", "operand \"_x\"",
        "st_oper1 mod=0x02"},
       nullptr},
      // Parameters pointing to structures or their rows, known from prototypes, take three bytes.
      {"prototype parameters", "  count(0, 2);\n  first(0, 2);\n",
       {"function_argument mod=0x0a", "operand \"_count\"", "function_argument mod=0x0a", "operand \"_first\""},
       "function_argument mod=0x07"},
      // A member array of pointers takes three bytes an element, as each access steps.
      {"array of pointers member", "  n1.id = 1;\n", {"banked_uninit_block mod=0x01 \"_n1\" dim=11"}, nullptr},
      // An array of pointers to functions returning structure pointers is laid out, stored and read
      // at the code pointer's step (three bytes, code being banked), as one of functions returning
      // int is.
      {"array of structure pointer functions", "  fs[1] = get;\n",
       {"operand \"3\"", "operand \"_fs\"", "element_load_47 mod=0x0a", "operand \"_get\"",
        "st_oper1_oper2_ind mod=0xe7"},
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(head + "main()\n{\n" + c.statement + "}\n", {"-b"});
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
    if (c.absent != nullptr) {
      const std::size_t body = l.listing.find("function_entry \"?TSC1\"");
      EXPECT_EQ(l.listing.find(c.absent, body), std::string::npos) << l.listing;
    }
  }
}

// Where data is banked and code is not (-md), a function pointer member is two bytes, but an
// initialised structure that holds one is still banked data: its values go into the banked
// records, so that the object gets the bank entry its users read it through.
TEST(BankedStructures, AnInitialisedFunctionPointerMemberStaysWithItsBankedObject) {
  const std::string head = "int bump(int x) { return x; }\nstruct ops { int (*fn)(int); int k; };\n";
  const struct {
    const char* what;
    const char* definition;
    std::vector<std::string> lines;
  } cases[] = {
      {"plain", "struct ops one = { bump, 5 };\n",
       {"define_banked_init_storage mod=0x02 \"_one\" \"_bump\"", "define_banked_init_storage mod=0x02 \"\" \"5\""}},
      {"const", "const struct ops one = { bump, 5 };\n",
       {"define_banked_const_storage mod=0x02 \"_one\" \"_bump\"", "define_banked_const_storage mod=0x02 \"\" \"5\""}},
      {"a table", "struct ops one[2] = { { bump, 1 }, { bump, 2 } };\n",
       {"define_banked_init_storage mod=0x02 \"_one\" \"_bump\"", "define_banked_init_storage mod=0x02 \"\" \"1\"",
        "define_banked_init_storage mod=0x02 \"\" \"_bump\"", "define_banked_init_storage mod=0x02 \"\" \"2\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(head + c.definition, {"-md"});
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
    EXPECT_EQ(l.listing.find("define_init_storage"), std::string::npos) << l.listing;
    EXPECT_EQ(l.listing.find("define_const_storage"), std::string::npos) << l.listing;
  }
  // A table of function pointers is no banked data under -md: it follows the code rule.
  const Listed table = listed_run(head + "int (*tab[2])(int) = { bump, bump };\n", {"-md"});
  EXPECT_EQ(table.exit_code, 0);
  EXPECT_TRUE(has_lines_in_order(table.listing, {"define_init_storage mod=0x02 \"_tab\" \"_bump\""})) << table.listing;
}

// A function pointer stored into a member of a structure in banked data (an element of a local
// array or of a file-level one, at an index known only when the program runs) goes through the
// member's address, kept in a temporary with its bank byte: the temporaries area has room for
// the three bytes under every banked data model, also under -md where the function pointer
// itself is two bytes. Without a model the address is two bytes.
TEST(BankedStructures, AFunctionPointerMemberStoredKeepsTheWholeAddressInItsTemporary) {
  const std::string head = "int up(int v) { return v + 1; }\nstruct key { int code; int (*fn)(int); } gk[2];\n";
  const struct {
    const char* what;
    const char* statement;
  } stores[] = {
      {"an element of a local array", "  struct key k[2];\n  k[i].fn = up;\n"},
      {"an element of a file-level array", "  gk[i].fn = up;\n"},
  };
  const struct {
    std::vector<std::string> options;
    const char* temps;
  } models[] = {{{"-md"}, "temps=3"}, {{"-ml"}, "temps=3"}, {{"-b"}, "temps=3"}, {{}, "temps=2"}};
  for (const auto& s : stores) {
    for (const auto& m : models) {
      SCOPED_TRACE(std::string(s.what) + (m.options.empty() ? " without a model" : " under " + m.options.back()));
      const Listed l = listed_run(head + "int f(int i)\n{\n" + s.statement + "  return i;\n}\n", m.options);
      EXPECT_EQ(l.exit_code, 0) << l.out;
      EXPECT_NE(l.listing.find(std::string("rv_list args=2 ") + m.temps + " locals="), std::string::npos) << l.listing;
      EXPECT_TRUE(has_lines_in_order(l.listing, {"st_oper1 mod=0x07", "ld_oper2 mod=0x07"}))
          << l.listing;
    }
  }
}

// The address of a member of banked data kept in a temporary while the other operand is worked
// out ("&sa->l != &sa[0].l") is stored whole, bank byte and all, into its three-byte temporary,
// as the comparison reads it back; without a model it is a two-byte address.
TEST(BankedStructures, AMembersAddressGoesWholeIntoItsTemporary) {
  const std::string input = "struct item { int m; long l; } sa[3];\nint f()\n{\n  return &sa->l != &sa[0].l;\n}\n";
  const struct {
    std::vector<std::string> options;
    const char* temps;
    const char* store;
    const char* element;
    const char* compare;
  } models[] = {
      {{"-md"}, "rv_list args=0 temps=6 locals=0", "st_oper1 mod=0x0a", "element_addr_9b mod=0xe7", "oper_compare mod=0x0a"},
      {{"-ml"}, "rv_list args=0 temps=6 locals=0", "st_oper1 mod=0x0a", "element_addr_9b mod=0xe7", "oper_compare mod=0x0a"},
      {{"-b"}, "rv_list args=0 temps=6 locals=0", "st_oper1 mod=0x0a", "element_addr_9b mod=0xe7", "oper_compare mod=0x0a"},
      {{}, "rv_list args=0 temps=4 locals=0", "st_oper1 mod=0x07", "element_addr_9b mod=0x02", "oper_compare mod=0x02"}};
  for (const auto& m : models) {
    SCOPED_TRACE(m.options.empty() ? std::string("without a model") : m.options.back());
    const Listed l = listed_run(input, m.options);
    EXPECT_EQ(l.exit_code, 0) << l.out;
    EXPECT_TRUE(has_lines_in_order(l.listing, {m.temps, m.store, m.element, m.store, m.compare})) << l.listing;
  }
}

// Where code is banked and data is not (-mc), an initialised structure stays plain data with
// no bank entry, as its users read it at its own address; its function pointer member still
// takes the three bytes of a banked code address. A table of function pointers is banked by
// the code rule.
TEST(BankedStructures, UnderBankedCodeAnInitialisedStructureStaysPlainData) {
  const std::string head = "int bump(int x) { return x; }\nstruct ops { int (*fn)(int); int k; };\n";
  const Listed one = listed_run(head + "struct ops one = { bump, 5 };\n", {"-mc"});
  EXPECT_EQ(one.exit_code, 0);
  EXPECT_TRUE(has_lines_in_order(one.listing, {"define_init_storage mod=0x0a \"_one\" \"_bump\"",
                                               "define_init_storage mod=0x02 \"\" \"5\""}))
      << one.listing;
  EXPECT_EQ(one.listing.find("define_banked_init_storage"), std::string::npos) << one.listing;
  const Listed table = listed_run(head + "int (*tab[2])(int) = { bump, bump };\n", {"-mc"});
  EXPECT_EQ(table.exit_code, 0);
  EXPECT_TRUE(has_lines_in_order(table.listing, {"define_banked_init_storage mod=0x0a \"_tab\" \"_bump\""}))
      << table.listing;
}

// Where data is banked (-md, -ml), a member that points to a structure is a three-byte banked
// pointer also through ".": an element of a constant index reads it whole, and an element of a
// variable index, whose address waits in a temporary, keeps the banked mark on that temporary,
// so that the member's old value is read through the bank.
TEST(BankedStructures, APointerMemberThroughDotIsReadWithItsBankByte) {
  const std::string head =
      "struct t { int a; long b; char c; };\nstruct s { char k; struct t *tp; };\n"
      "struct t ta[4];\nstruct s sa[2];\nstruct t *q;\n";
  const struct {
    const char* what;
    const char* statement;
    std::vector<std::string> lines;
    const char* absent;
  } cases[] = {
      {"an element of a constant index", "  q = sa[1].tp;\n",
       {"operand \"4\"", "element_load_47 mod=0x07", "element_addr_9a mod=0xea"},
       "element_addr_9a mod=0xe7"},
      {"the old value of an element of a variable index", "  int i;\n  i = 1;\n  q = sa[i].tp++;\n",
       {"struct_scale_oper1", "st_oper1 mod=0x0a", "element_load_47 mod=0x07", "st_oper1 mod=0x07",
        "ld_oper1_ind mod=0x0a", "banked_ptr_inc"},
       "ld_oper1_ind mod=0x07"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* model : {"-md", "-ml"}) {
      SCOPED_TRACE(model);
      const Listed l = listed_run(head + "main()\n{\n" + c.statement + "}\n", {model});
      EXPECT_EQ(l.exit_code, 0);
      EXPECT_EQ(l.out, "");
      EXPECT_TRUE(has_lines_in_order(l.listing, c.lines)) << l.listing;
      EXPECT_EQ(l.listing.find(c.absent), std::string::npos) << l.listing;
    }
  }
  // The temporary that holds the element's address is read back as a banked address: the code
  // for the old value reads the pointer through the bank.
  const std::string code = code_of(head + "main()\n{\n  int i;\n  i = 1;\n  q = sa[i].tp++;\n}\n", "-md");
  EXPECT_NE(code.find("jsr\t__banked_oper1_ptr_load"), std::string::npos) << code;
  EXPECT_EQ(code.find("(__oper1),y"), std::string::npos) << code;
}

// A step of banked data, and the banked store its code must call.
struct banked_step {
  const char* what;
  const char* statement;
  const char* store;
};

// Under -md and -ml each step in main() after `head` stores through the bank with `store` and
// never through a plain indirect address.
template <std::size_t N>
void expect_steps_through_the_bank(const std::string& head, const banked_step (&cases)[N]) {
  for (const banked_step& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* model : {"-md", "-ml"}) {
      SCOPED_TRACE(model);
      const std::string code = code_of(head + "main()\n{\n" + c.statement + "}\n", model);
      EXPECT_NE(code.find(c.store), std::string::npos) << code;
      EXPECT_EQ(code.find("(__oper1),y"), std::string::npos) << code;
    }
  }
}

// A postfix step of a member of a banked structure parks the member's address with its bank
// byte: the step through the parked address goes through the bank, for a structure named
// directly, an element of a variable index and a structure a pointer points to.
TEST(BankedStructures, APostfixStepOfAMemberGoesThroughTheBank) {
  const std::string head = "struct list { long pad; int count; char c; long l; } items, arr[3];\nstruct list *p;\nint x;\n";
  const banked_step cases[] = {
      {"an int member as a statement", "  items.count++;\n", "jsr\t__banked_int_store"},
      {"its old value", "  x = items.count--;\n", "jsr\t__banked_int_store"},
      {"a char member", "  items.c++;\n", "jsr\t__banked_char_store"},
      {"a long member", "  items.l--;\n", "jsr\t__banked_long_store"},
      {"an element of a variable index", "  int i;\n  i = 2;\n  x = arr[i].count++;\n", "jsr\t__banked_int_store"},
      {"through a pointer", "  p = arr;\n  x = p->count++;\n", "jsr\t__banked_int_store"},
      {"a char member through a pointer", "  p->c++;\n", "jsr\t__banked_char_store"},
      {"a long member through a pointer", "  p->l--;\n", "jsr\t__banked_long_store"},
  };
  expect_steps_through_the_bank(head, cases);
}

// A temporary that holds a banked address keeps its banked mark (sy_place_flags 0x10) in its
// records, so that it is written and read whole, bank byte and all: in `*o->p++ = c` the old
// value of the pointer member, which the store goes through (the store reaches the pointer's
// own bank, not the structure's); in `find(1)->level /= 3` the member's address, stored and
// then stored through.
TEST(BankedStructures, ATemporaryHoldingABankedAddressKeepsItsMark) {
  const struct {
    const char* what;
    const char* source;
    std::vector<std::string> lines;
  } cases[] = {
      {"the stored-through old value of a pointer member",
       "struct out { char *p; int n; };\nchar c;\nmain()\n{\n  struct out *o;\n  *o->p++ = c;\n}\n",
       {"inc_oper1_ind mod=0x17",
        "operand \"+3\" sy_kind=0x60 sy_value_type=0x02 sy_base_type=0x01 sy_struct_flags=0x10 sy_qual_flags=0x10 "
        "sy_place_flags=0x10 opnd_state=0x20",
        "ld_oper2 mod=0x07", "st_oper1_oper2_ind mod=0xe1"}},
      {"a member's address for a compound assignment",
       "struct channel { char id; unsigned char level; };\nstruct channel channels[3];\nstruct channel *find(int id);\n"
       "main()\n{\n  find(1)->level /= 3;\n}\n",
       {"element_addr_9b mod=0xe7",
        "operand \"+0\" sy_kind=0x64 sy_value_type=0x40 sy_base_type=0x01 sy_struct_flags=0x10 sy_qual_flags=0x10 "
        "sy_place_flags=0x10 opnd_call_flags=0x80",
        "st_oper1 mod=0x0a", "st_oper1_oper2_ind mod=0xe1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* model : {"-md", "-ml", "-b"}) {
      SCOPED_TRACE(model);
      const std::string records = records_of(c.source, model);
      EXPECT_TRUE(has_lines_in_order(records, c.lines)) << records;
    }
  }
}

}  // namespace

namespace {

// A postfix step of an element of banked data parks the element's address with its bank byte,
// and a step whose value is dropped goes through an address that keeps its banked mark: the
// step reaches the element through the bank.
TEST(BankedElements, APostfixStepOfAnElementGoesThroughTheBank) {
  const std::string head = "int ia[4];\nchar ca[4];\nint *p;\nint x;\n";
  const banked_step cases[] = {
      {"an element of a variable index", "  int i;\n  i = 2;\n  ia[i]++;\n", "jsr\t__banked_int_store"},
      {"its old value", "  int i;\n  i = 2;\n  x = ca[i]--;\n", "jsr\t__banked_char_store"},
      {"a negative index through a pointer", "  p[-1]++;\n", "jsr\t__banked_int_store"},
      {"its old value through a pointer", "  x = p[-1]++;\n", "jsr\t__banked_int_store"},
  };
  expect_steps_through_the_bank(head, cases);
}

// A structure pointer in banked data stepped through a pointer to it ("(*pp)++" for
// "struct t **pp") is a step by the structure's size: read through the bank, the size added
// and the sum stored back through the bank, its bank byte with it. No form is refused.
TEST(BankedStructures, AStructurePointerSteppedThroughABankedPointerIsStoredBackThroughTheBank) {
  const std::string head = "struct t { int a; long b; char c; } ta[3];\nstruct t *gp, *old;\nstruct t **gpp;\n";
  const struct {
    const char* what;
    const char* statement;
    const char* step;
  } cases[] = {
      {"a statement", "  (*gpp)++;\n", "oper_add mod=0x1a"},
      {"the new value", "  old = ++(*gpp);\n", "oper_add mod=0x1a"},
      {"the old value", "  old = (*gpp)--;\n", "oper_sub mod=0x1a"},
      {"a decrement statement", "  --(*gpp);\n", "oper_sub mod=0x1a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Listed l = listed_run(head + "main()\n{\n" + c.statement + "}\n", {"-md"});
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(has_lines_in_order(l.listing, {"ld_oper1_oper2_ind mod=0x07", "operand \"7\"", c.step,
                                               "st_oper1_oper2_ind mod=0xea"}))
        << l.listing;
  }
}

// Under -md a function pointer member of a banked structure holds a two-byte code address:
// stored as a word through the structure's bank (a three-byte store ran over the next
// member), and its value read into a two-byte temporary with no banked mark, so that it is
// compared as a word and called directly, not as a banked code pointer.
TEST(BankedStructures, AFunctionPointerMemberUnderBankedDataIsATwoByteCodeAddress) {
  const std::string source =
      "struct dev { int id; void (*notify)(char); };\nstruct dev named;\nvoid note(char c);\n"
      "void f(struct dev *d)\n{\n  named.notify = note;\n  named.notify = 0;\n"
      "  if (d->notify != 0) d->notify('a');\n}\n";
  const std::string value =
      "operand \"+0\" sy_kind=0xf8 sy_value_type=0x02 sy_struct_flags=0x10 sy_qual_flags=0x10 sy_struct_size=4";
  const std::string records = records_of(source, "-md");
  EXPECT_TRUE(has_lines_in_order(records, {"ld_oper1_addr mod=0x07", "st_oper1_oper2_ind mod=0xe2",
                                           "ld_oper1_immed mod=0x02", "st_oper1_oper2_ind mod=0xe2",
                                           "element_load_43 mod=0x02", value, "st_oper1 mod=0x02",
                                           "oper_compare mod=0x02", "element_load_43 mod=0x02", value,
                                           "third_9e mod=0x02", "indirect_funct_call"}))
      << records;
  EXPECT_EQ(records.find("indirect_banked_funct_call"), std::string::npos);
}

// Where code is banked (-b, -ml) a function pointer member of a banked structure is a
// three-byte code pointer stored with all three bytes: a null stored into it is loaded as a
// banked pointer constant, with its bank byte, not left with the bank byte of an earlier value.
TEST(BankedStructures, ANullStoredIntoABankedCodePointerMemberBringsItsBankByte) {
  const std::string source = "struct dev { int id; void (*notify)(char); };\nstruct dev named;\n"
                             "void f(struct dev *d)\n{\n  named.notify = 0;\n  d->notify = 0;\n}\n";
  for (const char* model : {"-b", "-ml"}) {
    SCOPED_TRACE(model);
    const std::string records = records_of(source, model);
    EXPECT_TRUE(has_lines_in_order(records, {"ld_oper1_immed mod=0x0a", "st_oper1_oper2_ind mod=0xe7",
                                             "ld_oper1_immed mod=0x0a", "st_oper1_oper2_ind mod=0xe7"}))
        << records;
  }
}

}  // namespace
