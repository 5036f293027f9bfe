// Tests of the directive lines that need symbols or state: .local and .arg, the section
// attributes of .sname, the mode flags, the lookup's matching rule, and directives without
// their operand.
#include "parser/statements/directives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "parser/tests/parser_fixture.h"
#include "parser/tests/record_listing.h"

namespace vccpa {
namespace {

using testing_support::ParserOn;

// The code buffer's bytes as text.
std::string records(const Parser& p) { return std::string(p.io.code_buffer.begin(), p.io.code_buffer.end()); }

// Puts a symbol straight into the table, so a test needs no declarations. The name must carry its
// stored prefix, _ or ?. The reference returned is to the inserted record, not to the staging
// record, which the next call fills again.
symbol_entry& add(Parser& p, std::string_view name, std::int32_t offset, std::uint8_t kind_bits,
                  std::uint8_t struct_bits) {
  clear_name_area(p.sym);
  p.sym.symbol_staging.set_name(name);
  p.sym.symbol_staging.sy_offset = offset;
  p.sym.symbol_staging.sy_kind = kind_bits;
  p.sym.symbol_staging.sy_struct_flags = struct_bits;
  insert_symbol(p.sym, p.diag);
  return *p.sym.new_symbol;
}

// Each name in the list gives one record: the bytes 0x00 0x51, the text of the line, a line feed
// and a NUL. The number after ?LSC is the function number, 3 here and 0 in the parsers that leave
// it unset.
TEST(vccpaDirectives, LocalAndArgWriteVarLinesAndMarkTheirSymbols) {
  ParserOn p("local i, j\n");
  p->stmt.function_number = 3;
  symbol_entry& i = add(*p, "_i", -2, kind::frame_local, 0);
  add(*p, "_j", 4, kind::frame_local, 0);
  // This symbol is not named in the directive, so it must not appear in the records.
  add(*p, "?s", -6, kind::frame_local, 0);
  ASSERT_EQ(lookup_directive(*p), 1);
  // The length is given because a literal read as a C string would end at its first NUL and leave
  // nothing.
  const std::string nul(1, '\0');
  // A local's offset is written with its sign even when positive, so 4 becomes +4.
  EXPECT_EQ(records(*p), std::string("\x00\x51", 2) + "i:\t.var\t-2+?LSC3\n" + nul + std::string("\x00\x51", 2) +
                             "j:\t.var\t+4+?LSC3\n" + nul);
  EXPECT_NE(i.sy_qual_flags & qual_flag::referenced, 0);
  EXPECT_NE(i.sy_link_flags & link_flag::assigned, 0);
  EXPECT_EQ(p.out, "");

  ParserOn a("arg x\n");
  // An argument is a frame local that also has the argument flag. Its offset has no plus sign, and
  // ?TSC is added after ?LSC.
  add(*a, "_x", 2, kind::frame_local, struct_flag::argument);
  ASSERT_EQ(lookup_directive(*a), 1);
  EXPECT_EQ(records(*a), std::string("\x00\x51", 2) + "x:\t.var\t2+?LSC0+?TSC0\n" + nul);

  // A static local is found as ?s and shown without its prefix.
  ParserOn s("local s\n");
  add(*s, "?s", -6, kind::frame_local, 0);
  ASSERT_EQ(lookup_directive(*s), 1);
  EXPECT_EQ(records(*s), std::string("\x00\x51", 2) + "s:\t.var\t-6+?LSC0\n" + nul);
}

// A refused name is still a recognized directive, so the lookup returns 1 and reports the reason.
// In the first case i is a valid local, but the refusal of g ends the list before it.
TEST(vccpaDirectives, LocalAndArgRefuseOtherNames) {
  struct Case {
    std::string_view text;
    std::string message;
  };
  const Case cases[] = {
      {"local g, i\n", "t.c : Line #     1 : Not a Local -> g\n"},
      {"arg i\n", "t.c : Line #     1 : Not a Function Argument -> i\n"},
      {"local nobody\n", "t.c : Line #     1 : Undefined Symbol -> nobody\n"},
  };
  for (const Case& c : cases) {
    ParserOn p(c.text);
    add(*p, "_g", 0, 0, 0);
    // The missing argument flag is what makes ".arg" refuse this one.
    add(*p, "_i", -2, kind::frame_local, 0);
    ASSERT_EQ(lookup_directive(*p), 1) << c.text;
    EXPECT_EQ(p.out, c.message);
    EXPECT_EQ(p.rest(), "\n") << "the rest of the list is ignored";
  }
}

// The digit in the section name picks the slot, here 5. The value 3 has two bits set: the second
// line adds to what the first left there. The attribute words are taken in either case.
TEST(vccpaDirectives, SectionAttributesAccumulate) {
  ParserOn p("sname user_section_5 a,PAGE0\n");
  ASSERT_EQ(lookup_directive(*p), 1);
  // Replaces the input text but keeps the parser, so the attributes from the first line are still
  // there.
  set_section(p->io, "sname user_section_5 b,bank\n");
  ASSERT_EQ(lookup_directive(*p), 1);
  EXPECT_EQ(p->dir.user_section_attrs[5], 3u);
  EXPECT_EQ(p.out, "");
}

TEST(vccpaDirectives, ModeFlagsAndMatching) {
  ParserOn p("asm\n");
  ASSERT_EQ(lookup_directive(*p), 1);
  EXPECT_TRUE(p->dir.asm_mode_flag);
  set_section(p->io, "macstart 1,2\n");
  ASSERT_EQ(lookup_directive(*p), 1);
  EXPECT_TRUE(p->dir.macro_line_flag);
  set_section(p->io, "macend 1,2\n");
  ASSERT_EQ(lookup_directive(*p), 1);
  EXPECT_FALSE(p->dir.macro_line_flag);
  // A directive must match as a whole word in lower case. On no match the lookup returns 0 and
  // leaves the cursor where it was, so the text can still be read as something else.
  for (std::string_view no : {"ASM\n", "asmx\n", "endasm2\n", "Line 3\n", "x\n", "9\n", "\n"}) {
    set_section(p->io, no);
    EXPECT_EQ(lookup_directive(*p), 0) << no;
    EXPECT_EQ(p.rest(), no);
  }
}

TEST(vccpaDirectives, LineWithoutANumberKeepsTheCount) {
  ParserOn p("line\n\n");
  p->diag.line_number = 7;
  ASSERT_EQ(lookup_directive(*p), 1);
  // Both LFs are counted when the blanks are skipped, then one is taken off: the next line is 8.
  EXPECT_EQ(p->diag.line_number, 8);
  EXPECT_EQ(p.rest(), "");
}

TEST(vccpaDirectives, AnOperandIsReadFromTheDirectivesOwnLineOnly) {
  // A directive written without its operand leaves the next line to the statements.
  for (std::string_view bare : {"line", "macstart", "macend", "endinc", "filename", "local", "arg", "optimize",
                                "line \t", "local i,"}) {
    SCOPED_TRACE(bare);
    ParserOn p(std::string(bare) + "\n  x = 5;\n");
    // Needed by the "local i," case, where i must be accepted before the list breaks off at the
    // comma.
    add(*p, "_i", -2, kind::frame_local, 0);
    ASSERT_EQ(lookup_directive(*p), 1);
    EXPECT_EQ(p.out, "");
    const std::string rest(p.rest());
    // If only blanks were left, find_first_not_of would return npos and substr would throw.
    // Clamping to the size gives an empty string, which fails the comparison normally.
    EXPECT_EQ(rest.substr(std::min(rest.size(), rest.find_first_not_of(" \t\n"))), "x = 5;\n");
  }
  // A section name is required, so this one does report, and it stops before the line feed.
  ParserOn s("sname\n  x = 5;\n");
  ASSERT_EQ(lookup_directive(*s), 1);
  EXPECT_EQ(s.out, "t.c : Line #     1 : Illegal Section Name\n");
  EXPECT_EQ(s.rest(), "\n  x = 5;\n");
}

// The same rule through a full run: the store of 5 into _x must still be listed after the bare
// directive.
TEST(vccpaDirectives, ABareDirectiveKeepsTheStatementAfterIt) {
  for (std::string_view bare : {".line", ".macstart", ".macend", ".endinc", ".filename", ".local", ".arg"}) {
    SCOPED_TRACE(bare);
    const vccpa_testing::Listed l =
        vccpa_testing::listed_run("int x;\nf(i)\nint i;\n{\n  int j;\n" + std::string(bare) + "\n  x = 5;\n  j = i;\n}\n");
    EXPECT_EQ(l.exit_code, 0);
    EXPECT_EQ(l.out, "");
    EXPECT_TRUE(vccpa_testing::has_lines_in_order(l.listing, {"operand \"5\"", "operand \"_x\"", "st_immed mod=0x02"}));
  }
}

TEST(vccpaDirectives, ALineDirectiveInsideAnExpressionIsNoMemberNamedSo) {
  // The preprocessor's ".line" with its number may stand inside an expression written over
  // lines; a member named "line" or "lines" after an element or a call is read as a member.
  const struct {
    const char* what;
    std::string source;
    int exit_code;
    const char* out;
  } cases[] = {
      {"a directive numbers the lines after it", "int x;\nf()\n{\n  x = 1 +\n.line 40\n  z;\n}\n", 1,
       "Line #    40 : Undefined Symbol -> z"},
      {"members named line and lines",
       "struct s { int line; int lines; } v[2];\nstruct s *g()\n{\n  return v;\n}\nf()\n{\n  v[1].line = 1;\n"
       "  v[0].lines = v[1].line + g()->lines;\n  return (*g()).line;\n}\n",
       0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const vccpa_testing::Listed l = vccpa_testing::listed_run(c.source);
    EXPECT_EQ(l.exit_code, c.exit_code) << l.out;
    EXPECT_NE(l.out.find(c.out), std::string::npos) << l.out;
  }
}

}  // namespace
}  // namespace vccpa
