// In-process tests of the declarators inside a member list and inside a function: member
// layout and bit fields, the member buffer's limit, frame and argument offsets of locals and
// parameters.
#include "parser/declarations/data_definitions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/declarations/keywords.h"
#include "parser/tests/parser_fixture.h"
#include "pass_support/compiler_state.h"

namespace vccpa {
namespace {

using testing_support::ParserOn;

// A member list being defined: a tag whose members start at the member cursor.
void open_structure(Parser& p, bool is_union = false, std::uint8_t place = 0) {
  SymbolTable& t = p.sym;
  member_buffer_of(t);
  clear_name_area(t);
  t.symbol_staging.set_name("_s");
  t.symbol_staging.sy_struct_flags = struct_flag::tag;
  t.symbol_staging.sy_place_flags = place;
  insert_symbol(t, p.diag);
  t.current_struct = t.new_symbol;
  t.current_struct->sy_member_list = &t.member_buffer[t.member_cursor];
  p.decl.in_struct_flag = true;
  p.decl.union_flag = is_union;
  p.decl.struct_offset = 0;
  p.decl.bitfield_used_bits = pass_support::state().max_field_width;
}

// Each declaration of the text in turn (one per statement), as the statement loop runs them.
void declare(Parser& p) {
  while (*p.cursor() != '\0') {
    p.skip_blanks();
    if (*p.cursor() == '\0') break;
    ASSERT_EQ(match_keyword(p), 1) << p.cursor();
    while (match_keyword(p) == 1) {
    }
  }
}

const symbol_entry& member(Parser& p, std::size_t i) { return p.sym.member_buffer[i]; }

TEST(vccpaMembers, OffsetsOfAStructureAndOfAUnion) {
  ParserOn s("int a; char b; long c; char *p; char d[3];");
  open_structure(*s);
  declare(*s);
  EXPECT_EQ(s.out, "");
  const std::int32_t offsets[] = {0, 2, 3, 7, 9};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(member(*s, i).sy_offset, offsets[i]) << i;
  EXPECT_EQ(s->decl.struct_offset, 12u);
  EXPECT_EQ(s->sym.current_struct->sy_member_count, 5);
  EXPECT_EQ(member(*s, 5).sy_name[0], member_list_end);
  EXPECT_NE(member(*s, 3).sy_struct_flags & struct_flag::member, 0);
  // Members are not in the hash chains.
  std::string name = "_a";
  EXPECT_FALSE(lookup_symbol(s->sym, s->diag, name));

  ParserOn u("int a; char b; long c;");
  open_structure(*u, true);
  declare(*u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(member(*u, i).sy_offset, 0);
  EXPECT_EQ(u->decl.struct_offset, 4u);
}

TEST(vccpaMembers, BitFieldsOpenUnitsOfTwoBytes) {
  ParserOn s("int a:3, b:14; char c;");
  open_structure(*s);
  declare(*s);
  EXPECT_EQ(s.out, "");
  const symbol_entry& a = member(*s, 0);
  const symbol_entry& b = member(*s, 1);
  EXPECT_EQ(a.sy_offset, 0);
  EXPECT_EQ(a.sy_field_start, 0);
  EXPECT_EQ(a.sy_field_width, 3);
  EXPECT_EQ(b.sy_offset, 2);
  EXPECT_EQ(b.sy_field_start, 0);
  EXPECT_EQ(b.sy_field_width, 14);
  EXPECT_NE(b.sy_struct_flags & struct_flag::bit_field, 0);
  EXPECT_EQ(member(*s, 2).sy_offset, 4);
  EXPECT_EQ(s->decl.struct_offset, 5u);
}

TEST(vccpaMembers, BitFieldMessages) {
  struct Case {
    std::string_view text;
    bool is_union;
    std::uint8_t place;
    std::string message;
  };
  const Case cases[] = {
      {"int a:17;", false, 0, "Maximum Field Width Exceeded\n"},
      {"int a:17;", false, place_flag::internal, "Maximum Field Width Exceeded\n"},  // the plain limit
      {"int a:1;", true, 0, "Unions Containing Bit Fields are Unimplemented\n"},
      {"int a; int a;", false, 0, "Multiple Defined Symbol -> a\n"},
  };
  for (const Case& c : cases) {
    ParserOn s(c.text);
    open_structure(*s, c.is_union, c.place);
    declare(*s);
    EXPECT_EQ(s.out.substr(0, 21 + c.message.size()), "t.c : Line #     1 : " + c.message) << c.text;
  }
}

TEST(vccpaMembers, AFullMemberBufferIsRefusedBeforeAnythingIsWrittenPastIt) {
  ParserOn s("char m;");
  open_structure(*s);
  s->sym.member_cursor = member_buffer_entries - 2;
  declare(*s);
  EXPECT_EQ(s.out, "");
  EXPECT_EQ(s->sym.member_cursor, member_buffer_entries - 1);
  EXPECT_EQ(member(*s, member_buffer_entries - 1).sy_name[0], member_list_end);
  set_section(s->io, "char n;");
  ASSERT_EQ(match_keyword(*s), 1);
  EXPECT_EQ(s.out, "Structure Member Buffer Overflow\n");
  EXPECT_TRUE(s->io.system_error_flag);
  EXPECT_EQ(s->sym.member_buffer.back().sy_name[0], member_buffer_end);
}

TEST(vccpaLocals, FrameOffsetsGrowDownArgumentOffsetsUp) {
  ParserOn f("int i; char c; long l; char *p; int a[3]; static int s; register int r;");
  f->stmt.in_function_flag = true;
  declare(*f);
  EXPECT_EQ(f.out, "");
  struct Expect {
    const char* name;
    std::int32_t offset;
  };
  const Expect locals[] = {{"_i", -2}, {"_c", -3}, {"_l", -7}, {"_p", -9}, {"_a", -15}};
  for (const Expect& x : locals) {
    std::string name = x.name;
    ASSERT_TRUE(lookup_symbol(f->sym, f->diag, name)) << x.name;
    EXPECT_EQ(f->sym.found_symbol->sy_offset, x.offset) << x.name;
    EXPECT_NE(f->sym.found_symbol->sy_kind & kind::frame_local, 0) << x.name;
  }
  std::string s = "_s";
  ASSERT_TRUE(lookup_symbol(f->sym, f->diag, s));
  EXPECT_EQ(s, "?s");  // a static local is found under its own prefix
  EXPECT_EQ(f->decl.local_list.size(), 7u);
  EXPECT_EQ(f->decl.block_local_count, 7);
  EXPECT_FALSE(f->io.code_buffer.empty());  // the static local has its storage records

  ParserOn a("int x; char c; char *q; long v[4];");
  a->stmt.in_function_flag = true;
  a->sym.param_decl_flag = true;
  declare(*a);
  const Expect params[] = {{"_x", 0}, {"_c", 2}, {"_q", 3}, {"_v", 5}};
  for (const Expect& x : params) {
    std::string name = x.name;
    ASSERT_TRUE(lookup_symbol(a->sym, a->diag, name)) << x.name;
    EXPECT_EQ(a->sym.found_symbol->sy_offset, x.offset) << x.name;
    EXPECT_NE(a->sym.found_symbol->sy_struct_flags & struct_flag::argument, 0) << x.name;
  }
  EXPECT_EQ(a->decl.arg_offset, 7);
}

TEST(vccpaLocals, NamesDeclaredAgain) {
  // An inner block's local of the same name hides the outer one, with a warning.
  ParserOn f("int x;");
  f->stmt.in_function_flag = true;
  f->sym.block_depth = 1;
  declare(*f);
  f->sym.block_depth = 2;
  set_section(f->io, "int x;");
  declare(*f);
  EXPECT_EQ(f.out, "t.c : Line #     1 : Warning : Declaration Hides Function Argument\n");
  EXPECT_EQ(f->diag.warning_count, 1);
  // A local named as a static object of the file hides it without a warning: it is no local
  // or argument.
  ParserOn s("static int y;");
  declare(*s);
  s->stmt.in_function_flag = true;
  s->sym.block_depth = 1;
  set_section(s->io, "int y;");
  declare(*s);
  EXPECT_EQ(s.out, "");
  // A parameter declared with another type than the header gave it.
  ParserOn a("int c;");
  a->stmt.in_function_flag = true;
  a->sym.param_decl_flag = true;
  clear_name_area(a->sym);
  a->sym.symbol_staging.set_name("_c");
  a->sym.symbol_staging.sy_value_type = 1;
  insert_symbol(a->sym, a->diag);
  declare(*a);
  EXPECT_EQ(a.out, "t.c : Line #     1 : Redefinition of Function Argument ->c\n");
}

std::vector<std::string>* translated_initializers = nullptr;

// Stands for the expression parser: records the assignment it is given.
void record_initializer(Parser& p) {
  const std::string_view rest = p.io.section_cursor;
  translated_initializers->emplace_back(rest.substr(0, rest.find(';')));
}

TEST(vccpaLocals, InitializersOfLocals) {
  // Each initialised declarator is declared with the others, then translated on its own as an
  // assignment; the cursor ends behind the declaration.
  std::vector<std::string> texts;
  translated_initializers = &texts;
  ParserOn f("int a, b = 2;");
  f->stmt.in_function_flag = true;
  f->init.local_initializer_hook = record_initializer;
  ASSERT_EQ(match_keyword(*f), 1);
  EXPECT_EQ(f.rest(), "");
  EXPECT_EQ(texts, std::vector<std::string>{"b = 2"});
}

// An array or structure inside a function takes its list as one assignment per element, in
// order, zero where the list leaves an element out; a string fills a char array, and an open
// first dimension is settled by the list. Braces left out fill the next elements in order. A
// scalar of a plain type (char, int, long, an ordinary pointer) is assigned under a name of its
// own ("@1", "@2", ...: a local of the frame at the element's place); a pointer to a function
// (as a bit field) is assigned as the element C names.
TEST(vccpaLocals, InitializersOfLocalArraysAndStructures) {
  const struct {
    const char* declaration;
    std::vector<std::string> assignments;
    std::uint32_t first_dimension;  // of the last name declared
  } cases[] = {
      {"int a[3] = {1, n + 1};", {"@1 = 1", "@2 = n + 1", "@3 = 0"}, 3},
      {"int n = 4, a[] = {n, 2};", {"n = 4", "@1 = n", "@2 = 2"}, 2},
      {"char s[] = \"a\\n\";", {"@1 = 97", "@2 = 10", "@3 = 0"}, 3},
      {"char s[2] = \"ab\";", {"@1 = 97", "@2 = 98"}, 2},
      {"int m[2][2] = {{1}, {3, 4}};", {"@1 = 1", "@2 = 0", "@3 = 3", "@4 = 4"}, 2},
      {"int m[][2] = {1, 2, 3};", {"@1 = 1", "@2 = 2", "@3 = 3", "@4 = 0"}, 2},
      {"char w[2][3] = {\"ab\", {'c'}};", {"@1 = 97", "@2 = 98", "@3 = 0", "@4 = 'c'", "@5 = 0", "@6 = 0"}, 2},
      {"char *p[] = {\"x,}\", 0};", {"@1 = \"x,}\"", "@2 = 0"}, 2},
      {"int (*f[2])(int) = {g};", {"f[0] = g", "f[1] = 0"}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.declaration);
    std::vector<std::string> texts;
    translated_initializers = &texts;
    ParserOn f(c.declaration);
    f->stmt.in_function_flag = true;
    f->init.local_initializer_hook = record_initializer;
    ASSERT_EQ(match_keyword(*f), 1);
    EXPECT_EQ(f.rest(), "");
    EXPECT_EQ(f.out, "");
    EXPECT_EQ(texts, c.assignments);
    ASSERT_NE(f->sym.new_symbol, nullptr);
    EXPECT_EQ(f->sym.new_symbol->sy_dims[0], c.first_dimension);
  }
  // A list that does not fit, or is no list, is refused.
  const struct {
    const char* declaration;
    const char* message;
  } refused[] = {
      {"int a[2] = {1, 2, 3};", "t.c : Line #     1 : Too Many Array Initializers\n"},
      {"char s[2] = \"abc\";", "t.c : Line #     1 : Too Many Array Initializers\n"},
      {"int a[2] = 1;", "t.c : Line #     1 : Missing Left Brace\n"},
      {"int a[] = {};", "t.c : Line #     1 : Illegal Null Dimension\n"},
      {"char w[2][3] = {\"abcd;}\", \"e\"};", "t.c : Line #     1 : Too Many Array Initializers\n"},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.declaration);
    ParserOn f(r.declaration);
    f->stmt.in_function_flag = true;
    match_keyword(*f);
    // One message; the input is skipped to the declaration's end.
    EXPECT_EQ(f.out, r.message);
    EXPECT_EQ(f.rest(), "");
  }
}

}  // namespace
}  // namespace vccpa
