// Tests of the symbol table: hash chains, insertion order, newest-first and first-member
// lookups, the static-local retry, retiring and the member buffer's list ends.
#include "parser/declarations/symbol_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pass_support/compiler_state.h"

namespace vccpa {
namespace {

class vccpaSymbols : public ::testing::Test {
 protected:
  void SetUp() override {
    member_buffer_of(t);
    pass_support::reset_state();
    console.capture = &out;
    d.console = &console;
    d.source_file_name = "t.c";
  }

  symbol_entry& insert(std::string_view name, std::int32_t offset = 0) {
    clear_name_area(t);
    t.symbol_staging.set_name(name);
    t.symbol_staging.sy_offset = offset;
    insert_symbol(t, d);
    return *t.new_symbol;
  }

  std::string out;
  Console console;
  Diagnostics d;
  SymbolTable t;
};

TEST(vccpaSymbolHash, BucketsOfStoredNames) {
  struct Case {
    std::string_view name;
    unsigned bucket;
  };
  const Case cases[] = {{"_a", 0},  {"_c", 2},  {"_e", 4},  {"_f", 5},  {"_buf", 7}, {"_n", 13},
                        {"_p", 15}, {"_s", 18}, {"_v", 21}, {"_w", 22}, {"_x", 23}};
  for (const Case& c : cases) EXPECT_EQ(symbol_hash(c.name), c.bucket) << c.name;
}

TEST(vccpaSymbolHash, ReadsOnlyPositionsZeroOneThreeFiveSevenNine) {
  // Characters 2, 4, 6, 8 and everything past 9 do not count.
  EXPECT_EQ(symbol_hash("_abcdefghij"), symbol_hash("_aXcXeXgXiXXXXXXX"));
  EXPECT_EQ(symbol_hash("_abcdefghij"), symbol_hash(std::string_view("_abcdefghij\0zz", 14)));
}

TEST(vccpaSymbolHash, HighCharactersGiveTheSameBucketOnEveryHost) {
  const std::string name = std::string("_\x80") + "x\xE9" + "y\xFF";  // positions 0, 1, 3, 5
  const int signed_sum = 95 - 128 - 23 - 1;
  EXPECT_EQ(symbol_hash(name), static_cast<unsigned>(signed_sum) & 31u);
}

// Entries of one name retired in any order: the lookup always finds the newest one left.
TEST_F(vccpaSymbols, RetiringAnyEntryOfANameLeavesTheOthersInTheirOrder) {
  symbol_entry& outer = insert("_x", 1);
  t.block_depth = 1;
  symbol_entry& middle = insert("_x", 2);
  t.block_depth = 2;
  symbol_entry& inner = insert("_x", 3);
  std::string name = "_x";
  retire_symbol(t, outer);  // the oldest first
  ASSERT_TRUE(lookup_symbol(t, d, name));
  EXPECT_EQ(t.found_symbol, &inner);
  retire_symbol(t, inner);
  ASSERT_TRUE(lookup_symbol(t, d, name));
  EXPECT_EQ(t.found_symbol, &middle);
  symbol_entry& again = insert("_x", 4);  // a new one after the old ones left
  ASSERT_TRUE(lookup_symbol(t, d, name));
  EXPECT_EQ(t.found_symbol, &again);
  retire_symbol(t, again);
  ASSERT_TRUE(lookup_symbol(t, d, name));
  EXPECT_EQ(t.found_symbol, &middle);
  retire_symbol(t, middle);
  retire_symbol(t, middle);  // twice: nothing more happens
  EXPECT_FALSE(lookup_symbol(t, d, name));
  // The chain keeps them all, in declaration order.
  EXPECT_EQ(t.symbol_hash[symbol_hash("_x")].size(), 4u);
}

TEST_F(vccpaSymbols, NewestMatchWinsAndRetiringUncoversTheOuterEntry) {
  symbol_entry& outer = insert("_x", 1);
  t.block_depth = 1;
  symbol_entry& inner = insert("_x", 2);
  EXPECT_EQ(inner.sy_scope_level, 1);
  std::string name = "_x";
  ASSERT_TRUE(lookup_symbol(t, d, name));
  EXPECT_EQ(t.found_symbol, &inner);
  retire_symbol(t, inner);
  ASSERT_TRUE(lookup_symbol(t, d, name));
  EXPECT_EQ(t.found_symbol, &outer);
  // The chain keeps both, in declaration order.
  const auto& chain = t.symbol_hash[symbol_hash("_x")];
  ASSERT_EQ(chain.size(), 2u);
  EXPECT_EQ(chain[0], &outer);
  EXPECT_EQ(chain[1], &inner);
}

TEST_F(vccpaSymbols, ParametersGetTheBodysDepth) {
  t.block_depth = 0;
  t.param_decl_flag = true;
  EXPECT_EQ(insert("_a").sy_scope_level, 1);
}

TEST_F(vccpaSymbols, StaticLocalFoundByTheRetryLeavesQuestionMarkInTheName) {
  symbol_entry& n = insert("?n");
  std::string name = "_n";
  ASSERT_TRUE(lookup_symbol(t, d, name));
  EXPECT_EQ(t.found_symbol, &n);
  EXPECT_EQ(name, "?n");
  std::string missing = "_m";
  EXPECT_FALSE(lookup_symbol(t, d, missing));
  EXPECT_EQ(missing, "_m");
  EXPECT_EQ(out, "");
}

// The innermost declaration of a name wins whether it is static or automatic: a static local
// hides a global, a parameter or an outer local of its name, and an inner local hides it.
TEST_F(vccpaSymbols, InnermostOfStaticAndOrdinaryDeclarationsWins) {
  struct Step {
    const char* stored;  // inserted at `depth`
    int depth;
  };
  const struct {
    const char* what;
    std::vector<Step> declared;
    std::size_t found;  // index into declared
    const char* name_after;
  } cases[] = {
      {"a static local hides a global", {{"_n", 0}, {"?n", 1}}, 1, "?n"},
      {"a static local hides a parameter", {{"_n", 1}, {"?n", 2}}, 1, "?n"},
      {"a static local hides an outer local", {{"_n", 1}, {"?n", 2}}, 1, "?n"},
      {"an inner local hides a static local", {{"?n", 1}, {"_n", 2}}, 1, "_n"},
      {"an inner local hides a static local hiding a global", {{"_n", 0}, {"?n", 1}, {"_n", 2}}, 2, "_n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SymbolTable fresh;
    std::vector<symbol_entry*> entries;
    for (const Step& s : c.declared) {
      fresh.block_depth = s.depth;
      clear_name_area(fresh);
      fresh.symbol_staging.set_name(s.stored);
      insert_symbol(fresh, d);
      entries.push_back(fresh.new_symbol);
    }
    std::string name = "_n";
    ASSERT_TRUE(lookup_symbol(fresh, d, name));
    EXPECT_EQ(fresh.found_symbol, entries[c.found]);
    EXPECT_EQ(name, c.name_after);
    // Once the innermost is retired, the next one out is found again.
    retire_symbol(fresh, *entries[c.found]);
    name = "_n";
    ASSERT_TRUE(lookup_symbol(fresh, d, name));
    EXPECT_NE(fresh.found_symbol, entries[c.found]);
  }
  {
    SCOPED_TRACE("a string literal's generated name is no static local");
    SymbolTable fresh;
    clear_name_area(fresh);
    fresh.symbol_staging.set_name("_PLC0");
    insert_symbol(fresh, d);
    symbol_entry* global = fresh.new_symbol;
    fresh.block_depth = 1;
    clear_name_area(fresh);
    fresh.symbol_staging.set_name("?PLC0");
    fresh.symbol_staging.sy_qual_flags = qual_flag::string_literal;
    insert_symbol(fresh, d);
    std::string name = "_PLC0";
    ASSERT_TRUE(lookup_symbol(fresh, d, name));
    EXPECT_EQ(fresh.found_symbol, global);
  }
  EXPECT_EQ(out, "");
}

TEST_F(vccpaSymbols, NamesAgreeingInThirtyTwoCharactersAreOne) {
  const std::string a = "_" + std::string(31, 'k') + "tail_one_xxxxxxx";
  const std::string b = "_" + std::string(31, 'k') + "tail_two_yyyyyyy";
  symbol_entry& e = insert(a);
  EXPECT_EQ(e.name().size(), 32u);
  std::string name = b;
  ASSERT_TRUE(lookup_symbol(t, d, name));
  EXPECT_EQ(t.found_symbol, &e);
  EXPECT_TRUE(names_match("_ab", std::string_view("_ab\0c", 5)));
  EXPECT_FALSE(names_match("_ab", "_abc"));
}

TEST_F(vccpaSymbols, IllegalFirstCharacterIsRefused) {
  insert("_ok");
  symbol_entry* before = t.new_symbol;
  for (const char* bad : {"1x", "#x", "\x01x"}) {
    clear_name_area(t);
    t.symbol_staging.set_name(bad);
    insert_symbol(t, d);
    EXPECT_EQ(t.new_symbol, before) << bad;
  }
  for (const char* good : {"$x", "?x", "Ax", "zx", "_x"}) {
    insert(good);
    EXPECT_NE(t.new_symbol, before) << good;
  }
  EXPECT_EQ(error_count(), 3);
  EXPECT_EQ(out.find("t.c : Line #     1 : Illegal Label First Character\n"), 0u);
}

TEST_F(vccpaSymbols, MemberLookupSearchesOneListAndReturnsTheFirstMatch) {
  // Two structures in the member buffer: {a, b, a} and {c}.
  auto put = [&](std::size_t i, std::string_view name) { t.member_buffer[i].set_name(name); };
  put(0, "_a");
  put(1, "_b");
  put(2, "_a");
  t.member_buffer[3].sy_name[0] = member_list_end;
  put(4, "_c");
  t.member_buffer[5].sy_name[0] = member_list_end;
  insert("_c");  // an ordinary name of the same spelling
  t.member_scope = &t.member_buffer[0];
  t.member_lookup = true;
  std::string name = "_a";
  ASSERT_TRUE(lookup_symbol(t, d, name));
  EXPECT_EQ(t.found_symbol, &t.member_buffer[0]);
  EXPECT_FALSE(t.member_lookup);  // cleared on every exit
  // The list ends at its end entry: the next structure's c is not seen, nor the table's.
  t.member_scope = &t.member_buffer[0];
  t.member_lookup = true;
  name = "_c";
  EXPECT_FALSE(lookup_symbol(t, d, name));
  EXPECT_EQ(name, "_c");  // no '?' retry for members
  // A table lookup never sees members.
  name = "_b";
  EXPECT_FALSE(lookup_symbol(t, d, name));
  EXPECT_EQ(out, "");
}

TEST_F(vccpaSymbols, MemberLookupWithoutAStructureIsReported) {
  t.member_scope = nullptr;
  t.member_lookup = true;
  std::string name = "_m";
  EXPECT_FALSE(lookup_symbol(t, d, name));
  EXPECT_EQ(out, "t.c : Line #     1 : Not a Structure Member -> m\n");
}

TEST_F(vccpaSymbols, MemberScopeFollowsStructureTypedNames) {
  symbol_entry& tag = insert("_s");
  tag.sy_struct_flags = struct_flag::tag;
  tag.sy_member_list = &t.member_buffer[0];
  insert("_plain");
  std::string name = "_s";
  ASSERT_TRUE(lookup_tag(t, d, name));
  EXPECT_EQ(t.member_scope, &t.member_buffer[0]);
  // The first plain name forgets the list; later ones leave it.
  t.keep_member_scope = false;
  name = "_plain";
  ASSERT_TRUE(lookup_symbol(t, d, name));
  EXPECT_EQ(t.member_scope, nullptr);
  EXPECT_TRUE(t.keep_member_scope);
  t.member_scope = &t.member_buffer[0];
  ASSERT_TRUE(lookup_symbol(t, d, name));
  EXPECT_EQ(t.member_scope, &t.member_buffer[0]);
}

// C keeps structure tags apart from other names: a tag and an object of one name at one
// level are both found, each by its own lookup, the newest of its kind first.
TEST_F(vccpaSymbols, TagsAndOtherNamesAreKeptApart) {
  symbol_entry& outer_tag = insert("_s");
  outer_tag.sy_struct_flags = struct_flag::tag;
  symbol_entry& object = insert("_s");
  t.block_depth = 1;
  symbol_entry& inner_tag = insert("_s");
  inner_tag.sy_struct_flags = struct_flag::tag;
  std::string name = "_s";
  ASSERT_TRUE(lookup_symbol(t, d, name));
  EXPECT_EQ(t.found_symbol, &object);
  ASSERT_TRUE(lookup_tag(t, d, name));
  EXPECT_EQ(t.found_symbol, &inner_tag);
  retire_symbol(t, inner_tag);
  ASSERT_TRUE(lookup_tag(t, d, name));
  EXPECT_EQ(t.found_symbol, &outer_tag);
  EXPECT_FALSE(t.tag_lookup);  // cleared by the search
  // A static local of the name is found by the retry, never a tag.
  retire_symbol(t, object);
  symbol_entry& local = insert("?s");
  ASSERT_TRUE(lookup_symbol(t, d, name));
  EXPECT_EQ(t.found_symbol, &local);
  retire_symbol(t, local);
  name = "_s";
  EXPECT_FALSE(lookup_symbol(t, d, name));
  EXPECT_EQ(name, "_s");
  EXPECT_FALSE(lookup_tag(t, d, "_t"));
  EXPECT_EQ(out, "");
}

TEST_F(vccpaSymbols, MemberBufferStartsWithAnEmptyListAndEndsWithItsMark) {
  EXPECT_EQ(t.member_buffer.front().sy_name[0], member_list_end);
  EXPECT_EQ(t.member_buffer.size(), member_buffer_entries + 1);
  EXPECT_EQ(t.member_buffer.back().sy_name[0], member_buffer_end);
}

}  // namespace
}  // namespace vccpa
