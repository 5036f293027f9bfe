// In-process tests of structure definitions (tags, member lists, forward references, fix-ups),
// structure locals, character constants, and the translation of initialised locals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/declarations/keywords.h"
#include "parser/declarations/structures.h"
#include "parser/declarations/symbol_table.h"
#include "parser/expressions/char_constant.h"
#include "parser/tests/parser_fixture.h"

namespace vccpa {
namespace {

using testing_support::ParserOn;

// Run the declarations of the text one statement at a time (keywords only).
void declare_all(ParserOn& f) {
  for (;;) {
    f->skip_blanks();
    if (*f->cursor() == '\0') return;
    ASSERT_EQ(match_keyword(*f), 1) << f.rest();
    f->skip_blanks();
    if (*f->cursor() == ';') ++f->cursor();
  }
}

// The structure tag of the name, else the object.
symbol_entry* find(ParserOn& f, const std::string& name) {
  if (lookup_tag(f->sym, f->diag, name)) return f->sym.found_symbol;
  f->sym.member_lookup = false;
  return search_symbol(f->sym, f->diag, name) ? f->sym.found_symbol : nullptr;
}

symbol_entry* member(ParserOn& f, const symbol_entry& owner, const std::string& name) {
  f->sym.member_scope = owner.sy_member_list;
  f->sym.member_lookup = true;
  return search_symbol(f->sym, f->diag, name) ? f->sym.found_symbol : nullptr;
}

TEST(vccpaStructures, TagsAndMemberLists) {
  ParserOn f("struct s { int a; char b; }; struct t { }; struct u { long l; };");
  declare_all(f);
  EXPECT_EQ(f.out, "");
  const symbol_entry* s = find(f, "_s");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->sy_struct_flags & struct_flag::tag, struct_flag::tag);
  EXPECT_EQ(s->sy_member_count, 2);
  EXPECT_EQ(s->sy_struct_size, 3u);
  const symbol_entry* b = member(f, *s, "_b");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->sy_offset, 2);
  // Each list ends with its end entry; the next list begins one entry after it.
  EXPECT_EQ(s->sy_member_list[2].sy_name[0], member_list_end);
  const symbol_entry* t = find(f, "_t");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->sy_member_list, s->sy_member_list + 3);
  EXPECT_EQ(t->sy_member_list[0].sy_name[0], member_list_end);
  EXPECT_EQ(t->sy_member_count, 0);
  EXPECT_EQ(t->sy_struct_size, 0u);
  const symbol_entry* u = find(f, "_u");
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->sy_member_list, t->sy_member_list + 1);
  EXPECT_EQ(f->sym.block_depth, 0);
  EXPECT_FALSE(f->decl.in_struct_flag);
}

TEST(vccpaStructures, TheEndEntryOfAListNeedsRoomToo) {
  // The last member takes the last free entry: the list's end entry has no room left.
  ParserOn f("struct s { int a; };");
  member_buffer_of(f->sym);
  f->sym.member_cursor = member_buffer_entries - 2;
  ASSERT_EQ(match_keyword(*f), 1);
  EXPECT_EQ(f.out, "Structure Member Buffer Overflow\n");
  EXPECT_TRUE(f->io.system_error_flag);
  EXPECT_EQ(f->sym.member_cursor, member_buffer_entries - 1);
  EXPECT_EQ(f->sym.member_buffer[member_buffer_entries - 1].sy_name[0], member_list_end);
  // One entry less in use: the list and its end entry fit.
  ParserOn g("struct s { int a; };");
  member_buffer_of(g->sym);
  g->sym.member_cursor = member_buffer_entries - 3;
  ASSERT_EQ(match_keyword(*g), 1);
  EXPECT_EQ(g.out, "");
  EXPECT_EQ(g->sym.member_cursor, member_buffer_entries - 1);
}

TEST(vccpaStructures, UnionMembersShareOffsetZero) {
  ParserOn f("union u { int i; char c; long l; };");
  declare_all(f);
  const symbol_entry* u = find(f, "_u");
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->sy_struct_size, 4u);
  for (const char* name : {"_i", "_c", "_l"}) EXPECT_EQ(member(f, *u, name)->sy_offset, 0) << name;
}

TEST(vccpaStructures, MembersOfStructureType) {
  ParserOn f("struct n { int v; struct n *next; }; struct o { struct n inner[2]; struct x *later; char c; };");
  declare_all(f);
  EXPECT_EQ(f.out, "");
  const symbol_entry* n = find(f, "_n");
  ASSERT_NE(n, nullptr);
  const symbol_entry* next = member(f, *n, "_next");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->sy_struct_flags & 0x28, 0x28);
  // A member of the structure's own type has the structure's final size and member count.
  EXPECT_EQ(next->sy_struct_tag, n);
  EXPECT_EQ(next->sy_struct_size, 4u);
  EXPECT_EQ(next->sy_member_count, 2);
  // A defined structure member takes the structure's size; a forward one is a pointer.
  const symbol_entry* o = find(f, "_o");
  ASSERT_NE(o, nullptr);
  const symbol_entry* inner = member(f, *o, "_inner");
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->sy_struct_flags & 0x28, 0x08);
  EXPECT_EQ(inner->sy_struct_size, 4u);
  const symbol_entry* later = member(f, *o, "_later");
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(later->sy_qual_flags & qual_flag::forward_member, qual_flag::forward_member);
  EXPECT_EQ(later->sy_forward_row, 0);
  EXPECT_EQ(later->sy_offset, 8);
  EXPECT_EQ(member(f, *o, "_c")->sy_offset, 10);
  EXPECT_EQ(o->sy_struct_size, 11u);
  EXPECT_EQ(f->structs.forward_struct_count, 1);
  EXPECT_EQ(f->structs.forward_struct_table[0].name, "_x");
}

// A structure defined inside another's member list, tagged or not, is a structure of its own
// (its tag usable afterwards) and the declarators after its '}' are members of its type; the
// enclosing list keeps every member, before and after the inner one, and its own offsets.
TEST(vccpaStructures, AStructureDefinedInsideAMemberList) {
  ParserOn f("struct outer { int kind; struct { int a; char b; } in; struct pt { char x, y; } at[2], *p;"
             " struct outer *up; long tail; };"
             " union reg16 { struct { unsigned char lo, hi; } b; unsigned short w; };");
  declare_all(f);
  EXPECT_EQ(f.out, "");
  const symbol_entry* outer = find(f, "_outer");
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(outer->sy_member_count, 6);
  EXPECT_EQ(outer->sy_struct_size, 2u + 3u + 4u + 2u + 2u + 4u);
  const struct {
    const char* name;
    int offset;
    std::uint32_t size;  // of the member's structure type, 0 for none
  } rows[] = {{"_kind", 0, 0}, {"_in", 2, 3}, {"_at", 5, 2}, {"_p", 9, 2}, {"_up", 11, 17}, {"_tail", 13, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const symbol_entry* m = member(f, *outer, r.name);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->sy_offset, r.offset);
    if (r.size != 0) {
      EXPECT_EQ(m->sy_struct_size, r.size);
    }
  }
  // Members of the inner structures are found through them, not in the enclosing list.
  EXPECT_EQ(member(f, *outer, "_a"), nullptr);
  const symbol_entry* in = member(f, *outer, "_in");
  EXPECT_EQ(member(f, *in, "_b")->sy_offset, 2);
  const symbol_entry* pt = find(f, "_pt");
  ASSERT_NE(pt, nullptr);
  EXPECT_EQ(member(f, *outer, "_at")->sy_member_list, pt->sy_member_list);
  EXPECT_EQ(member(f, *pt, "_y")->sy_offset, 1);
  // A pointer to the enclosing structure names its list where the list ended up.
  EXPECT_EQ(member(f, *outer, "_up")->sy_member_list, outer->sy_member_list);
  const symbol_entry* reg = find(f, "_reg16");
  ASSERT_NE(reg, nullptr);
  EXPECT_EQ(reg->sy_struct_size, 2u);
  const symbol_entry* b = member(f, *reg, "_b");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->sy_offset, 0);
  EXPECT_EQ(member(f, *b, "_hi")->sy_offset, 1);
  EXPECT_EQ(member(f, *reg, "_w")->sy_offset, 0);
}

// "struct b;" declares the tag only, before or after its definition: no entry, no message, and
// the specifiers before it do not reach the next declaration.
TEST(vccpaStructures, ATagDeclaredAloneDeclaresNothingElse) {
  ParserOn f("struct b; static union u; struct a { struct b *p; }; struct b { int x; }; struct b; int n;");
  declare_all(f);
  EXPECT_EQ(f.out, "");
  EXPECT_EQ(f.rest(), "");
  const symbol_entry* b = find(f, "_b");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->sy_struct_size, 2u);
  f->sym.member_lookup = false;
  EXPECT_FALSE(search_symbol(f->sym, f->diag, "_u"));
  ASSERT_TRUE(search_symbol(f->sym, f->diag, "_n"));
  EXPECT_EQ(f->sym.found_symbol->sy_link_flags & link_flag::is_static, 0);
  EXPECT_FALSE(f->decl.union_flag);
}

// Pointers to a structure named before its definition (objects and a function's result here;
// prototype parameters in the run tests) share one forward row and are completed when an expression reaches them; a structure object needs the definition. A structure that only
// such pointers name may stay undefined (an opaque handle).
TEST(vccpaStructures, PointersToAStructureNamedBeforeItsDefinition) {
  ParserOn f("struct d; struct d *gp, *ga[2]; int f(struct d *q); struct ops { int (*run)(struct d *x, int n); };"
             " struct d *make(); struct d { int v; long w; }; struct h; struct h *handle;");
  declare_all(f);
  EXPECT_EQ(f.out, "");
  const symbol_entry* gp = find(f, "_gp");
  ASSERT_NE(gp, nullptr);
  EXPECT_EQ(gp->sy_qual_flags & qual_flag::forward_member, qual_flag::forward_member);
  EXPECT_EQ(gp->sy_struct_flags & 0x28, 0x28);
  EXPECT_EQ(gp->sy_indirection, 1);
  EXPECT_EQ(gp->sy_forward_row, 0);
  const symbol_entry* ga = find(f, "_ga");
  ASSERT_NE(ga, nullptr);
  EXPECT_EQ(ga->sy_forward_row, 0);
  EXPECT_EQ(ga->sy_dim_count, 1);
  const symbol_entry* make = find(f, "_make");
  ASSERT_NE(make, nullptr);
  EXPECT_EQ(make->sy_qual_flags & qual_flag::forward_member, qual_flag::forward_member);
  EXPECT_EQ(make->sy_forward_row, 0);
  EXPECT_EQ(f->structs.forward_struct_count, 2);
  EXPECT_EQ(f->structs.forward_struct_table[0].name, "_d");
  EXPECT_EQ(f->structs.forward_struct_table[1].name, "_h");

  ParserOn object("struct e; struct e v;");
  declare_all(object);
  EXPECT_EQ(object.out, "t.c : Line #     1 : Undefined Symbol -> e\n");
}

// Bit fields without a name take room and enter no member: a width pads the unit, 0 ends it.
TEST(vccpaStructures, UnnamedBitFieldsPadAndEndAUnit) {
  ParserOn f(
      "struct r { unsigned a : 3; unsigned : 2; unsigned b : 4; int : 0; unsigned c : 4; signed : 0; "
      "unsigned d : 15; unsigned : 16; char e; int : 0; };");
  declare_all(f);
  EXPECT_EQ(f.out, "");
  const symbol_entry* r = find(f, "_r");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->sy_member_count, 5);
  struct Field {
    const char* name;
    int offset, start, width;
  };
  const Field fields[] = {{"_a", 0, 0, 3}, {"_b", 0, 5, 4}, {"_c", 2, 0, 4}, {"_d", 4, 0, 15}, {"_e", 8, 0, 0}};
  for (const Field& x : fields) {
    SCOPED_TRACE(x.name);
    const symbol_entry* m = member(f, *r, x.name);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->sy_offset, x.offset);
    EXPECT_EQ(m->sy_field_start, x.start);
    EXPECT_EQ(m->sy_field_width, x.width);
  }
  EXPECT_EQ(r->sy_struct_size, 9u);
  // A width past the unit is refused as for a named field.
  ParserOn g("struct w { unsigned : 17; };");
  declare_all(g);
  EXPECT_NE(g.out.find("Maximum Field Width Exceeded"), std::string::npos);
}

// A structure tag and an object of the same name are two names, as C keeps tags apart: the
// object is declared (no "Multiple Defined Symbol"), and a later "struct s" finds the tag.
TEST(vccpaStructures, ATagAndAnObjectMayShareTheirName) {
  ParserOn f("struct s { int a; char b; } s; struct s *p; int n; struct n { long l; }; struct n m;");
  declare_all(f);
  EXPECT_EQ(f.out, "");
  const symbol_entry* tag = find(f, "_s");
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(tag->sy_struct_flags & struct_flag::tag, struct_flag::tag);
  f->sym.member_lookup = false;
  ASSERT_TRUE(search_symbol(f->sym, f->diag, "_s"));
  const symbol_entry* object = f->sym.found_symbol;
  EXPECT_NE(object, tag);
  EXPECT_EQ(object->sy_struct_flags & struct_flag::structure_typed, struct_flag::structure_typed);
  EXPECT_EQ(object->sy_member_list, tag->sy_member_list);
  EXPECT_EQ(find(f, "_p")->sy_struct_tag, tag);
  const symbol_entry* n = find(f, "_n");
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(find(f, "_m")->sy_struct_tag, n);
  EXPECT_EQ(find(f, "_m")->sy_struct_size, 4u);
  ASSERT_TRUE(search_symbol(f->sym, f->diag, "_n"));
  EXPECT_EQ(f->sym.found_symbol->sy_value_type, pass_support::class_int);
}

TEST(vccpaStructures, EveryOwnTypeMemberTakesTheFinalSize) {
  // More own-type members than the 500 fix-ups a fixed table would hold; the members of
  // another structure's type keep theirs.
  constexpr int count = 501;
  std::string text = "struct m { char a, b, c; }; struct n { struct m *q;";
  for (int i = 0; i < count; ++i) text += " struct n *p" + std::to_string(i) + ";";
  ParserOn f(text + " char tail; };");
  declare_all(f);
  EXPECT_EQ(f.out, "");
  const symbol_entry* n = find(f, "_n");
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->sy_member_count, count + 2);
  EXPECT_EQ(n->sy_struct_size, 2u * (count + 1) + 1);
  for (int i = 0; i < count; ++i) {
    const symbol_entry* p = member(f, *n, "_p" + std::to_string(i));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->sy_struct_size, n->sy_struct_size) << i;
    EXPECT_EQ(p->sy_member_count, n->sy_member_count) << i;
  }
  EXPECT_EQ(member(f, *n, "_q")->sy_struct_size, 3u);
}

TEST(vccpaStructures, PooledStringsInsideAFunction) {
  ParserOn f("static char *p = \"hi\";");
  f->stmt.in_function_flag = true;
  ASSERT_EQ(match_keyword(*f), 1);
  flush_records(f->io, f->diag);
  const std::string nul(1, '\0');
  const std::string records(f->io.output_block.begin(), f->io.output_block.end());
  EXPECT_EQ(records, std::string("\x01\x3E", 2) + "?STP0" + nul + "\"hi\",0" + nul + std::string("\x02\x3E", 2) + "?p" +
                         nul + "?STP0" + nul);
}

TEST(vccpaStructures, StructureLocalsTakeFrameOffsets) {
  ParserOn f("struct s { int a; char b; }; struct s v, *q, w[2];");
  // The definition at file level, the objects inside a function.
  ASSERT_EQ(match_keyword(*f), 1);
  f->skip_blanks();
  f->stmt.in_function_flag = true;
  ASSERT_EQ(match_keyword(*f), 1);
  EXPECT_EQ(f.out, "");
  EXPECT_EQ(find(f, "_v")->sy_offset, -3);
  EXPECT_EQ(find(f, "_q")->sy_offset, -5);
  EXPECT_EQ(find(f, "_w")->sy_offset, -11);
  EXPECT_EQ(find(f, "_w")->sy_kind & (kind::array | kind::frame_local), kind::array | kind::frame_local);
  EXPECT_EQ(f->decl.local_list.size(), 3u);
}

std::vector<std::string>* assignments = nullptr;

// Stands for the expression parser: records the assignment it is given.
void record_assignment(Parser& p) {
  const std::string_view rest = p.io.section_cursor;
  assignments->emplace_back(rest.substr(0, rest.find(';')));
}

TEST(vccpaStructures, InitialisedLocalsBecomeTheirOwnAssignments) {
  struct Row {
    const char* declaration;
    std::vector<std::string> expected;
  };
  const Row rows[] = {
      {"char c, *s = t;", {"s = t"}},
      {"int a = 1, b, c = f(1, 2);", {"a = 1", "c = f(1, 2)"}},
      // A pointer to function: the assignment leaves the declarator's parameter list out.
      {"int (*fp)() = main, x;", {"fp = main"}},
      {"int (*fp)(int, char *(*)(int)) = sub, *(*gp)(int) = (0), x;", {"fp = sub", "gp = (0)"}},
      {"struct s *p, *q = &v;", {"q = &v"}},
      // A scalar's value in braces is assigned without them.
      {"int a = 1, y = { 8 }, b = 2;", {"a = 1", "y =  8 ", "b = 2"}},
      {"int (*fp)() = { main }, x;", {"fp =  main "}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.declaration);
    std::vector<std::string> texts;
    assignments = &texts;
    ParserOn f(std::string("struct s { int a; }; ") + row.declaration + " next");
    ASSERT_EQ(match_keyword(*f), 1);
    f->skip_blanks();
    f->stmt.in_function_flag = true;
    f->init.local_initializer_hook = record_assignment;
    ASSERT_EQ(match_keyword(*f), 1);
    EXPECT_EQ(texts, row.expected);
    EXPECT_EQ(f.rest(), " next");
  }
  // A braced list of more than one value is no value of an assignment: its brace is not closed
  // after the first value.
  std::vector<std::string> texts;
  assignments = &texts;
  for (const char* list : {"int x = {1, 2};", "int x = {1;"}) {
    SCOPED_TRACE(list);
    ParserOn g(list);
    g->stmt.in_function_flag = true;
    g->init.local_initializer_hook = record_assignment;
    ASSERT_EQ(match_keyword(*g), 1);
    EXPECT_EQ(g.out, "t.c : Line #     1 : Missing Right Brace\n");
    EXPECT_TRUE(texts.empty());
  }
}

TEST(vccpaCharacterConstants, AssemblerTexts) {
  struct Row {
    const char* constant;
    const char* text;
    std::size_t length;  // characters consumed
  };
  const Row rows[] = {
      {"'A'", "41h", 3},      {"'a'", "61h", 3},    {"'\\n'", "0ah", 4},   {"'\\t'", "09h", 4},
      {"'\\r'", "0dh", 4},    {"'\\b'", "08h", 4},  {"'\\f'", "0ch", 4},   {"'\\\\'", "5ch", 4},
      {"'\\''", "27h", 4},    {"'\\\"'", "22h", 4}, {"'\\x7f'", "07fh", 6}, {"'\\101'", "101o", 6},
      {"'\\0'", "0o", 4},     {"'\\q'", "'q'", 4},  {"'\\177'", "177o", 6},
      // A char is signed: codes from 128 up are the negative values of their bytes.
      {"'\xE9'", "-23", 3},    {"'\\377'", "-1", 6}, {"'\\xff'", "-1", 6},  {"'\\200'", "-128", 6},
      {"'\\x80'", "-128", 6},
      // C89's bell and vertical tab.
      {"'\\a'", "07h", 4},    {"'\\v'", "0bh", 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.constant);
    ParserOn f(row.constant);
    std::string text;
    const char* end = expression_char_constant_text(*f, f->cursor(), text);
    EXPECT_EQ(text, row.text);
    EXPECT_EQ(static_cast<std::size_t>(end - f->cursor()), row.length);
    EXPECT_EQ(f.out, "");
  }
  // Not closed: the message, and the position of the character found.
  ParserOn f("'ab'");
  std::string text;
  const char* end = expression_char_constant_text(*f, f->cursor(), text);
  EXPECT_EQ(*end, 'b');
  EXPECT_EQ(f.out, "t.c : Line #     1 : Ascii Character Syntax Error\n");
  // A continued line gives no text and counts the line.
  ParserOn g("\\\nx");
  const char* at = g->cursor();
  EXPECT_EQ(escape_text(*g, at), "");
  EXPECT_EQ(*at, 'x');
  EXPECT_EQ(g->diag.line_number, 2);
}

}  // namespace
}  // namespace vccpa
