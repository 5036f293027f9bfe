// Tests of the symbol information lines: each field of .local, .attrib and .strdef, and the
// structure and function lines.
#include "parser/declarations/symbol_info.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "parser/tests/parser_fixture.h"
#include "parser/tests/record_listing.h"

namespace vccpa {
namespace {

using testing_support::ParserOn;

// The text of the one record written, and its code.
struct Written {
  int code;
  std::string text;
};

// The code stands at index 3, and the text runs from index 4 up to, but not including, the last
// byte. A buffer of fewer than five bytes gives code 0 and an empty text, which also keeps the two
// iterators in order. Everything from the front of the buffer to its end is taken as one record,
// so a test that emits twice has to clear the buffer in between.
Written written(const Parser& p) {
  const auto& b = p.io.code_buffer;
  if (b.size() < 5) return {0, ""};
  return {b[3], std::string(b.begin() + 4, b.end() - 1)};
}

struct Case {
  const char* what;
  int line;
  // Gets the parser as well as the entry, because the line also depends on parser state: the
  // function number and the flags for static, for being inside a function and for being inside a
  // structure.
  std::function<void(Parser&, symbol_entry&)> set;
  int code;
  std::string text;  // after "\t\t"
};

TEST(vccpaSymbolInfo, LinesOfTheDocumentedExamples) {
  const Case cases[] = {
      {"local int at -2 in function 3", 12,
       [](Parser& p, symbol_entry& e) {
         e.set_name("_x");
         e.sy_kind = kind::frame_local;
         e.sy_value_type = e.sy_base_type = 2;
         e.sy_offset = -2;
         // The function number becomes part of the frame symbol: offset -2 in function 3 is
         // written as -2+?LSC3+0.
         p.stmt.function_number = 3;
       },
       0x4C, ".local\t_x,12,v,i,s,d,d,d,d,-2+?LSC3+0,00h\n"},
      {"file-level unsigned char array", 5,
       [](Parser&, symbol_entry& e) {
         e.set_name("_buf");
         e.sy_kind = kind::is_unsigned | kind::array;
         e.sy_value_type = e.sy_base_type = 1;
         // 10 is written as 0ah and the 00h behind it ends the list; an entry without dimensions
         // has the 00h alone.
         e.sy_dims[0] = 10;
         e.sy_dim_count = 1;
         e.sy_indirection = 1;
       },
       0x4D, ".attrib\t_buf,5,v,c,u,g,d,d,d,d,0ah,00h\n"},
      {"near char pointer in internal memory", 7,
       [](Parser&, symbol_entry& e) {
         e.set_name("_p");
         e.sy_kind = kind::pointer;
         // Only the base type is set, so a pointer's type letter comes from there: pc1 is p, the c
         // of type 1 and the indirection 1.
         e.sy_base_type = 1;
         e.sy_indirection = 1;
         e.sy_place_flags = place_flag::near_pointer | place_flag::internal;
       },
       0x4D, ".attrib\t_p,7,v,pc1,s,g,i,d,i,d,00h\n"},
      {"structure object", 9,
       [](Parser&, symbol_entry& e) {
         e.set_name("_v");
         // No type is set: the line has s and the name passed to emit_symbol_info where others
         // have a type letter and a sign.
         e.sy_struct_flags = struct_flag::structure_typed;
       },
       0x4D, ".attrib\t_v,9,s,_s,g,d,d,d,d,00h\n"},
      {"pointer to a structure", 9,
       [](Parser&, symbol_entry& e) {
         e.set_name("_q");
         e.sy_kind = kind::pointer;
         e.sy_struct_flags = struct_flag::structure_typed | struct_flag::structure_pointer;
         e.sy_indirection = 1;
         e.sy_place_flags = place_flag::far_pointer;
       },
       0x4D, ".attrib\t_q,9,v,ps1,_s,s,g,f,d,f,d,00h\n"},
      {"bit-field member", 20,
       [](Parser& p, symbol_entry& e) {
         e.set_name("_f");
         e.sy_value_type = e.sy_base_type = 2;
         e.sy_struct_flags = struct_flag::member | struct_flag::bit_field;
         // The offset 2 comes first in the .strdef line, then b with the start 4 and the width 3.
         e.sy_offset = 2;
         e.sy_field_start = 4;
         e.sy_field_width = 3;
         p.decl.in_struct_flag = true;
       },
       0x4D, ".strdef\t_f,20,v,i,s,2,b,4,3,g,d,d,d,d,00h\n"},
      {"static local", 30,
       [](Parser& p, symbol_entry& e) {
         e.set_name("?counter");
         e.sy_value_type = e.sy_base_type = 2;
         p.decl.static_flag = true;
         // Static inside a function gives a .local line with l, whose address is the entry's own
         // name instead of a frame offset. The file-level static below leaves this flag unset and
         // gets .attrib.
         p.stmt.in_function_flag = true;
       },
       0x4C, ".local\t?counter,30,l,i,s,d,d,d,d,?counter,00h\n"},
      {"argument in function 1", 3,
       [](Parser& p, symbol_entry& e) {
         e.set_name("_a");
         e.sy_kind = kind::frame_local | kind::register_variable;
         // An argument's address adds ?TSC1 to the ?LSC1 that a plain local has as well.
         e.sy_struct_flags = struct_flag::argument;
         e.sy_value_type = e.sy_base_type = 4;
         e.sy_offset = 2;
         p.stmt.function_number = 1;
       },
       0x4C, ".local\t_a,3,r,l,s,d,d,d,d,2+?LSC1+?TSC1+0,00h\n"},
      {"empty first dimension ends the list", 1,
       [](Parser&, symbol_entry& e) {
         e.set_name("_e");
         e.sy_value_type = 1;
         // The 0 ends the list at once, so the 5 is not written although the count is 2.
         e.sy_dims = {0, 5};
         e.sy_dim_count = 2;
         e.sy_indirection = 2;
       },
       0x4D, ".attrib\t_e,1,v,c,s,g,d,d,d,d,00h\n"},
      {"ten dimensions end after the tenth", 1,
       [](Parser&, symbol_entry& e) {
         e.set_name("_t");
         e.sy_value_type = 1;
         // With all ten places filled the line stops after 0ah, without a closing 00h.
         e.sy_dims = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
         e.sy_dim_count = 10;
         e.sy_indirection = 10;
       },
       0x4D, ".attrib\t_t,1,v,c,s,g,d,d,d,d,01h,02h,03h,04h,05h,06h,07h,08h,09h,0ah\n"},
      {"static file-level const banked", 2,
       [](Parser& p, symbol_entry& e) {
         e.set_name("_k");
         e.sy_value_type = 16;
         e.sy_qual_flags = qual_flag::is_const;
         e.sy_place_flags = place_flag::banked;
         p.decl.static_flag = true;
       },
       0x4D, ".attrib\t_k,2,v,d,s,s,b,c,b,c,00h\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new parser for each case, so that the buffer holds one record and no flag of an earlier
    // case is left set.
    ParserOn p("");
    // The source is empty, so the line number that follows the name in the output is set by hand.
    p->diag.line_number = c.line;
    symbol_entry e;
    c.set(*p, e);
    emit_symbol_info(*p, e, "_s");
    const Written w = written(*p);
    EXPECT_EQ(w.code, c.code);
    EXPECT_EQ(w.text, "\t\t" + c.text);
  }
}

TEST(vccpaSymbolInfo, NothingForExternDeclarationsAndPlainFunctions) {
  ParserOn p("");
  symbol_entry e;
  e.set_name("_f");
  e.sy_kind = kind::function;
  emit_symbol_info(*p, e, "_f");
  EXPECT_TRUE(p->io.code_buffer.empty());
  symbol_entry x;
  x.set_name("_x");
  // Set only after the first check, so that the empty buffer there is due to the function kind
  // alone. The entry x is given no kind, so here it is the flag that suppresses the line.
  p->decl.extern_flag = true;
  emit_symbol_info(*p, x, "_x");
  EXPECT_TRUE(p->io.code_buffer.empty());
}

TEST(vccpaSymbolInfo, FunctionAndStructureLines) {
  ParserOn p("");
  p->diag.line_number = 2;
  symbol_entry f;
  f.set_name("_f");
  emit_function_attrib(*p, f);
  EXPECT_EQ(written(*p).text, "\t\t.attrib\t_f,2,f,d\n");
  p->io.code_buffer.clear();
  // With both flags set the line ends in i, so near_function counts before banked.
  f.sy_place_flags = place_flag::near_function | place_flag::banked;
  emit_function_attrib(*p, f);
  EXPECT_EQ(written(*p).text, "\t\t.attrib\t_f,2,f,i\n");
  p->io.code_buffer.clear();
  symbol_entry s;
  s.set_name("_s");
  emit_struct_name(*p, s);
  EXPECT_EQ(written(*p).text, "\t\t.strname  _s\n");
  p->io.code_buffer.clear();
  emit_struct_end(*p, s, 7, 3);
  EXPECT_EQ(written(*p).text, "\t\t.strend\t_s,7,3\n");
}

// Each structure is described under a name of its own, which its objects, members, pointers
// and parameters give (a parameter's line is written when the body begins): a structure
// without a tag and one whose tag an earlier definition (in another scope) was described by
// get the tag (if any) with a number after a '?'.
TEST(vccpaSymbolInfo, EachStructureIsDescribedByANameOfItsOwn) {
  // The number after '?' goes up only when one is used: the first pt takes none, so the inner pt
  // gets 3 and wrap's structure 4. The frame offsets follow from the sizes: inner has a long and a
  // char, 5 bytes, and lies at -5; ip takes 2 more, giving -7; wrap takes 5 more, giving -12.
  const vccpa_testing::Listed l = vccpa_testing::listed_run(
      "struct { char pad; int v; } s1;\n"
      "struct { int v; char pad; } s2;\n"
      "struct pt { int x; } g;\n"
      "int f(struct pt *q)\n"
      "{\n"
      "  struct pt { long y; char z; } inner, *ip;\n"
      "  struct { struct pt m; } wrap;\n"
      "  ip = &inner;\n"
      "  wrap.m.y = 0;\n"
      "  return q->x + ip->z;\n"
      "}\n",
      {"-C"});
  ASSERT_EQ(l.exit_code, 0) << l.out;
  // The listing shows tabs and newlines as escapes, so the expected text holds a backslash and a
  // letter instead of the character itself.
  const auto info = [](const char* text) { return "symbol_info \"\\t\\t" + std::string(text) + "\\n\""; };
  const auto local = [](const char* text) { return "local_info \"\\t\\t" + std::string(text) + "\\n\""; };
  EXPECT_TRUE(vccpa_testing::has_lines_in_order(
      l.listing, {info(".strname  _?1"), info(".strend\\t_?1,3,2"), info(".attrib\\t_s1,1,s,_?1,g,d,d,d,d,00h"),
                  info(".strname  _?2"), info(".strend\\t_?2,3,2"), info(".attrib\\t_s2,2,s,_?2,g,d,d,d,d,00h"),
                  info(".strname  _pt"), info(".strend\\t_pt,2,1"), info(".attrib\\t_g,3,s,_pt,g,d,d,d,d,00h"),
                  local(".local\\t_q,5,v,ps1,_pt,s,d,d,d,d,0+?LSC0+?TSC0+0,00h"),
                  info(".strname  _pt?3"), info(".strend\\t_pt?3,5,2"),
                  local(".local\\t_inner,6,s,_pt?3,d,d,d,d,-5+?LSC0+0,00h"),
                  local(".local\\t_ip,6,v,ps1,_pt?3,s,d,d,d,d,-7+?LSC0+0,00h"),
                  info(".strname  _?4"), info(".strdef\\t_m,7,s,_pt?3,0,g,d,d,d,d,00h"),
                  local(".local\\t_wrap,7,s,_?4,d,d,d,d,-12+?LSC0+0,00h")}));
}

}  // namespace
}  // namespace vccpa
